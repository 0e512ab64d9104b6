// Every periphery test program runs with a QCoreApplication and with its own
// registry root and applications folder (temporary folders), set before any
// test starts.
#pragma once

#include <QString>

namespace periphery {
QString RegistryRoot();
QString ApplicationsDir();
} // namespace periphery

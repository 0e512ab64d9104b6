// A small HTTPS fetch into memory for the updater's settings files: https
// only, certificate and host name checked, no redirects, only the configured
// host, at most 2 MiB.
#pragma once

#include <QByteArray>
#include <QString>

namespace upwell {

// host may carry a port ("127.0.0.1:8443"); caFile, when not empty, is the
// certificate bundle to trust instead of the system's.
bool FetchConfigFile(const QString &url, const QString &host, const QString &caFile, QByteArray *body);

} // namespace upwell

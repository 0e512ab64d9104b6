// ZIP archives through minizip: one file into a new archive.
#pragma once

#include <QString>

namespace fmplat {

// Writes "<path>.zip" holding the file under its own name (no folders, no
// password). On success stores the archive path in *archive, removes the file
// and returns true; otherwise the file stays and nothing is left half-written.
bool ZipOneFile(const QString &path, QString *archive);

} // namespace fmplat

// ZIP archives through minizip: one file into a new archive.
#pragma once

#include <QString>
#include <functional>

namespace fmplat {

// Writes "<path>.zip" holding the file under its own name (no folders, no
// password). On success stores the archive path in *archive, removes the file
// and returns true; otherwise the file stays and nothing is left half-written.
bool ZipOneFile(const QString &path, QString *archive);

// Result of UnzipAll when the destination is missing or the archive does not exist.
constexpr int kUnzipMissing = 512;
// Result of UnzipAll for an entry that would land outside the destination (an
// absolute name, a ".." part, or a symbolic link); nothing of it is written.
constexpr int kUnzipRefusedEntry = 513;

// Extracts every entry of the archive below the destination folder. Returns 0
// on success, else a minizip result code or one of the codes above.
// progress(i * 100.0 / count) is called after entry i.
int UnzipAll(const QString &archive, const QString &destination,
             const std::function<void(double)> &progress = {});

} // namespace fmplat

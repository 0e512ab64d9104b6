// Whether a program or plug-in file may be run or loaded: only files that no
// other user could have put there or changed.
#pragma once

#include <QString>

namespace fmplat {

// True when path is absolute and names (after resolving links) a regular
// file owned by root or by this process's user, writable by neither group nor
// others, in folders that are all owned by root or this user and writable by
// neither group nor others (a sticky folder such as /tmp excepted). The
// resolved path goes to *resolved.
bool IsTrustedFile(const QString &path, QString *resolved = nullptr);

// IsTrustedFile and executable by this process.
bool IsTrustedProgram(const QString &path, QString *resolved = nullptr);

} // namespace fmplat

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

// Whether a program that root runs (or that polkit or the boot unit names)
// can be swapped by an account other than root: true when path and every
// folder above it, both as written and after resolving links, are owned by
// root and writable by nobody else. A folder every account may write to
// fails, sticky or not (/tmp and /var/tmp: the system empties /tmp at boot,
// and any account may then make the same name again). So does any part on a
// FUSE file system: its owners and modes are whatever the account serving it
// says. With mayBeMissing, the folders of path that do not exist yet are
// left out (root makes them, root-owned); the first one that exists must
// pass. Otherwise *why names the first component that fails and who could
// change it.
bool IsRootOnlyPath(const QString &path, QString *why = nullptr, bool mayBeMissing = false);

// The first component of an absolute path that is a symbolic link now
// (lstat, "/a/b" for "/a/b/c" when b is one) that an account other than root
// could change or swap; empty when none is. A link of root's whose folders
// and target are root's alone (IsRootOnlyPath: an administrator's /home
// leading to /data/home) is not such a link: nobody else can point it
// elsewhere. *resolved gets the path with those links of root's resolved,
// as the kernel spells it (in /proc) when no other link is in it.
QString LinkInPath(const QString &path, QString *resolved = nullptr);

} // namespace fmplat

// Access rights on files and folders: ownership and POSIX access-control
// lists, the counterpart of granting an account rights on a folder.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace fmplat {

// Grants one more user read and write (and, for folders, enter) rights on a
// file or folder through its access-control list; on a folder the same entry
// is made the default that what is created inside inherits. A file system
// without ACLs gets the user as owner instead. Links are never followed.
// False when neither worked.
bool GrantUserAccess(const QString &path, uint32_t uid, uint32_t gid);

// Lets everyone read (and enter) a folder or file without giving any write
// right, for what is loaded from a root-owned program folder.
bool AllowEveryoneToRead(const QString &path);

// Owner and group of a file or folder (the link itself for a link).
bool SetOwner(const QString &path, uint32_t uid, uint32_t gid);
bool GetOwner(const QString &path, uint32_t *uid, uint32_t *gid);

// The users named in a file's access-control list with their rights (bit 4
// read, 2 write, 1 execute); empty when it has none.
struct AclUserEntry {
    uint32_t uid = 0;
    uint16_t rights = 0;
};
QList<AclUserEntry> AclUsers(const QString &path, bool defaultList = false);

} // namespace fmplat

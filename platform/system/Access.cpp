/*
 * Reads and changes the ownership and access rights of one path per call through direct system
 * calls, without descending into folders. Granting turns the path's current mode into a complete
 * access-control list in the kernel's byte form, and listing walks the same 8-byte entries back.
 * Nothing is cached, so a call sees what the path names at that moment.
 */
#include "system/Access.h"

#include <QByteArray>
#include <QFile>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fmplat {

namespace {

// The kernel's extended-attribute form of a POSIX ACL: a 4-byte version (2)
// and 8-byte entries {u16 tag, u16 perm, u32 id}, little-endian.
constexpr quint16 kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclMask = 0x10, kAclOther = 0x20;
// Fills the id field of entries that name no particular user.
constexpr quint32 kAclUndefinedId = 0xFFFFFFFFu;
const char *const kAccessAttr = "system.posix_acl_access";
const char *const kDefaultAttr = "system.posix_acl_default";

// Packs the fields low byte first, whatever the host's byte order: tag 0x02, perm 6, id 1000
// (0x3E8) gives 02 00 06 00 E8 03 00 00.
QByteArray aclEntry(quint16 tag, quint16 perm, quint32 id)
{
    QByteArray e(8, '\0');
    e[0] = static_cast<char>(tag & 0xFF);
    e[1] = static_cast<char>(tag >> 8);
    e[2] = static_cast<char>(perm & 0xFF);
    e[3] = static_cast<char>(perm >> 8);
    for (int i = 0; i < 4; ++i)
        e[4 + i] = static_cast<char>((id >> (8 * i)) & 0xFF);
    return e;
}

// The owner's, group's and others' bits of mode, plus the given rights for one more user.
QByteArray aclGrantingUser(mode_t mode, quint32 uid, quint16 rights)
{
    QByteArray acl;
    acl.append(char(2)).append(char(0)).append(char(0)).append(char(0));
    // The kernel refuses a list whose entries are not in this tag order, so a new kind of entry
    // must go in its place, not at the end.
    acl += aclEntry(kAclUserObj, static_cast<quint16>((mode >> 6) & 7), kAclUndefinedId);
    acl += aclEntry(kAclUser, rights, uid);
    acl += aclEntry(kAclGroupObj, static_cast<quint16>((mode >> 3) & 7), kAclUndefinedId);
    // A list with a named user must have a mask, which caps that user and the group. The union
    // keeps both whole: mode 0750 with rights 6 gives 6 | 5 = 7.
    acl += aclEntry(kAclMask, static_cast<quint16>(rights | ((mode >> 3) & 7)), kAclUndefinedId);
    acl += aclEntry(kAclOther, static_cast<quint16>(mode & 7), kAclUndefinedId);
    return acl;
}

} // namespace

bool GrantUserAccess(const QString &path, uint32_t uid, uint32_t gid)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    // Folders: read, write, enter; files: read and write.
    const QByteArray acl = aclGrantingUser(st.st_mode, uid, S_ISDIR(st.st_mode) ? 7 : 6);
    bool ok = ::lsetxattr(native.constData(), kAccessAttr, acl.constData(), static_cast<size_t>(acl.size()), 0) == 0;
    // Only folders can carry a default list. Trying it on a file would fail and send a finished
    // grant on to the change of owner.
    if (ok && S_ISDIR(st.st_mode))
        ok = ::lsetxattr(native.constData(), kDefaultAttr, acl.constData(), static_cast<size_t>(acl.size()), 0) == 0;
    if (ok)
        return true;
    // A file system without ACLs: the user owns the data instead.
    return ::lchown(native.constData(), uid, gid) == 0;
}

bool AllowEveryoneToRead(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return false;
    // Bits are only added: a 0640 file becomes 0644 and a 0700 folder 0755.
    mode_t wanted = st.st_mode | S_IRGRP | S_IROTH;
    if (S_ISDIR(st.st_mode))
        wanted |= S_IXGRP | S_IXOTH;
    // The file type bits are masked out. Returning here spares a chmod, which would fail for a
    // caller who neither owns the path nor is root.
    if ((wanted & 07777) == (st.st_mode & 07777))
        return true;
    return ::chmod(native.constData(), wanted & 07777) == 0;
}

bool SetOwner(const QString &path, uint32_t uid, uint32_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool GetOwner(const QString &path, uint32_t *uid, uint32_t *gid)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    // Either pointer may be null, and neither target is written when lstat fails.
    if (uid)
        *uid = st.st_uid;
    if (gid)
        *gid = st.st_gid;
    return true;
}

QList<AclUserEntry> AclUsers(const QString &path, bool defaultList)
{
    QList<AclUserEntry> users;
    char buffer[4096];
    const ssize_t n = ::lgetxattr(QFile::encodeName(path).constData(), defaultList ? kDefaultAttr : kAccessAttr,
                                  buffer, sizeof(buffer));
    if (n < 4)
        return users;
    const auto *p = reinterpret_cast<const uchar *>(buffer);
    // Starts behind the version and stops before an incomplete entry. A list with one named user
    // has 4 + 5 * 8 = 44 bytes, with entries at 4, 12, 20, 28 and 36.
    for (ssize_t at = 4; at + 8 <= n; at += 8) {
        const quint16 tag = quint16(p[at] | p[at + 1] << 8);
        if (tag != kAclUser)
            continue;
        AclUserEntry e;
        e.rights = quint16(p[at + 2] | p[at + 3] << 8);
        e.uid = quint32(p[at + 4]) | quint32(p[at + 5]) << 8 | quint32(p[at + 6]) << 16 | quint32(p[at + 7]) << 24;
        users.append(e);
    }
    return users;
}

} // namespace fmplat

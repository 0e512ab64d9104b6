// Special folders and the desktop user's access to the data folders this
// process (running as root) creates.
#include "MFun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "registry/Registry.h"
#include "system/System.h"

namespace reg = fmplat::reg;

namespace {

QString programFolder()
{
    const QString folder = AppGlobals::instance().programFolder;
    return folder.isEmpty() ? ProgramFolder() : folder;
}

// --- POSIX access-control lists, written as the kernel's xattr form ---
constexpr quint16 kAclUserObj = 0x01, kAclUser = 0x02, kAclGroupObj = 0x04, kAclMask = 0x10, kAclOther = 0x20;
constexpr quint32 kAclUndefinedId = 0xFFFFFFFFu;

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
    acl.append(char(2)).append(char(0)).append(char(0)).append(char(0)); // version 2
    acl += aclEntry(kAclUserObj, static_cast<quint16>((mode >> 6) & 7), kAclUndefinedId);
    acl += aclEntry(kAclUser, rights, uid);
    acl += aclEntry(kAclGroupObj, static_cast<quint16>((mode >> 3) & 7), kAclUndefinedId);
    acl += aclEntry(kAclMask, static_cast<quint16>(rights | ((mode >> 3) & 7)), kAclUndefinedId);
    acl += aclEntry(kAclOther, static_cast<quint16>(mode & 7), kAclUndefinedId);
    return acl;
}

void grantUser(const QString &path, quint32 uid, quint32 gid)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || S_ISLNK(st.st_mode))
        return;
    // Folders: read, write, enter; files: read and write.
    const QByteArray acl = aclGrantingUser(st.st_mode, uid, S_ISDIR(st.st_mode) ? 7 : 6);
    bool ok = ::setxattr(native.constData(), "system.posix_acl_access", acl.constData(),
                         static_cast<size_t>(acl.size()), 0) == 0;
    if (ok && S_ISDIR(st.st_mode)) // inherited by what is created inside later
        ok = ::setxattr(native.constData(), "system.posix_acl_default", acl.constData(),
                        static_cast<size_t>(acl.size()), 0) == 0;
    if (!ok) // a file system without ACLs: the desktop user owns the data instead
        if (::chown(native.constData(), uid, gid) != 0)
            return;
}

bool isInsideProgramFolder(const QString &path)
{
    const QString program = QFileInfo(programFolder()).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    return !program.isEmpty() && (target == program || target.startsWith(program + "/"));
}

} // namespace

void MFun::GrantDesktopUserAccess(const QString &path)
{
    QFileInfo info(path);
    if (!info.exists() || !info.isDir() || info.isSymLink())
        return;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return;
    if (isInsideProgramFolder(path)) {
        // Programs and libraries are loaded from the program folder as root: the
        // desktop user may read and enter it, never write to it.
        const mode_t wanted = st.st_mode | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH;
        if ((wanted & 07777) != (st.st_mode & 07777))
            ::chmod(native.constData(), wanted & 07777);
        return;
    }
    // A data folder: the desktop user gets read, write, execute and delete,
    // inherited by everything below it.
    uint32_t uid = 0, gid = 0;
    if (!fmplat::DesktopUser(&uid, &gid) || uid == ::geteuid())
        return;
    grantUser(path, uid, gid);
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (!QFileInfo(entry).isSymLink())
            grantUser(entry, uid, gid);
    }
}

QString MFun::GetDesktopPath()
{
    static QString remembered;
    if (remembered.isEmpty())
        remembered = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return remembered;
}

QString MFun::GetDocumentsPath() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
QString MFun::GetDownloadPath() { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }

QString MFun::GetQQFilesPath()
{
    const QString docs = GetDocumentsPath();
    if (!docs.isEmpty()) {
        const QString candidate = docs + "/Tencent Files";
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    return GetDownloadPath();
}

bool MFun::WeChatFilesUnder(const QString &root, QString &out)
{
    if (root.isEmpty())
        return false;
    QString candidate;
    if (root.compare("MyDocument:", Qt::CaseInsensitive) == 0) {
        const QString docs = GetDocumentsPath();
        if (docs.isEmpty())
            return false;
        candidate = docs + "/WeChat Files";
    } else {
        candidate = root + "/WeChat Files";
    }
    if (!QFileInfo::exists(candidate))
        return false;
    out = candidate;
    return true;
}

static QString roamingFolder()
{
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/..");
}

bool MFun::FindWeChatFilesPath(QString &out)
{
    QFile config(roamingFolder() + "/Tencent/WeChat/All Users/config/3ebffe94.ini");
    if (config.exists() && config.open(QIODevice::ReadOnly)) {
        const QString root = QString::fromUtf8(config.readAll());
        if (WeChatFilesUnder(root, out))
            return true;
    }
    QString saved;
    reg::GetString(reg::Hive::CurrentUser, "Software\\Tencent\\WeChat", "FileSavePath", &saved);
    if (WeChatFilesUnder(saved, out))
        return true;
    return FindXWeChatFilesPath(out);
}

bool MFun::FindXWeChatFilesPath(QString &out)
{
    QDir folder(roamingFolder() + "/Tencent/xwechat/config");
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Unsorted)) {
        if (file.suffix().compare("ini", Qt::CaseInsensitive) != 0)
            continue;
        QFile f(file.absoluteFilePath());
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(f.readAll());
        const QString root = text.compare("MyDocument:", Qt::CaseInsensitive) == 0
                                 ? QDir::cleanPath(GetDocumentsPath() + "/..")
                                 : text;
        if (root.isEmpty())
            continue;
        QString candidate = root + "/xwechat_files";
        if (!QFileInfo::exists(candidate))
            candidate = root + "/Documents/xwechat_files";
        if (QFileInfo::exists(candidate)) {
            out = candidate;
            return true;
        }
    }
    return false;
}

QString MFun::GetWeChatFilesPath()
{
    QString out;
    return FindWeChatFilesPath(out) ? out : QString();
}

QString MFun::GetOfficeTempPath(bool create)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = QDir::cleanPath(data + "/../ri_zived");
    if (create)
        QDir().mkpath(path);
    return path;
}

QString MFun::GetPreviewTempPath() { return QDir::fromNativeSeparators(programFolder() + "/preview_tmp"); }

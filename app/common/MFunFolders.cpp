// Special folders and the desktop user's access to the data folders this
// process (running as root) creates.
#include "MFun.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>


#include "AppGlobals.h"
#include "registry/Registry.h"
#include "system/Access.h"
#include "system/System.h"
#include "user/DesktopUser.h"

namespace reg = fmplat::reg;

namespace {

QString programFolder()
{
    const QString folder = AppGlobals::instance().programFolder;
    return folder.isEmpty() ? ProgramFolder() : folder;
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
    if (isInsideProgramFolder(path)) {
        // Programs and libraries are loaded from the program folder as root: the
        // desktop user may read and enter it, never write to it.
        fmplat::AllowEveryoneToRead(path);
        return;
    }
    // A data folder: the desktop user gets read, write, execute and delete,
    // inherited by everything below it.
    uint32_t uid = 0, gid = 0;
    if (!fmplat::DesktopUser(&uid, &gid) || uid == fmplat::CurrentUserId())
        return;
    fmplat::GrantUserAccess(path, uid, gid);
    QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (!QFileInfo(entry).isSymLink())
            fmplat::GrantUserAccess(entry, uid, gid);
    }
}

// The folders of the desktop user (of this process's own user when none can
// be named), from that user's user-dirs.dirs: a root Veskar never answers
// with root's home.
QString MFun::GetDesktopPath() { return fmplat::DesktopUserOrSelf().userDir("DESKTOP"); }

QString MFun::GetDocumentsPath() { return fmplat::DesktopUserOrSelf().userDir("DOCUMENTS"); }
QString MFun::GetDownloadPath() { return fmplat::DesktopUserOrSelf().userDir("DOWNLOAD"); }

QString MFun::GetQQFilesPath()
{
    const QString docs = GetDocumentsPath();
    if (!docs.isEmpty()) {
        const QString candidate = docs + "/Tencent Files";
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // QQ for Linux keeps its accounts, and the files they received, in its
    // own configuration folder.
    const QString linuxClient = fmplat::DesktopUserOrSelf().configHome + "/QQ";
    if (QFileInfo(linuxClient).isDir())
        return linuxClient;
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

// The messengers' roaming data live in the desktop user's data folder.
static QString roamingFolder() { return fmplat::DesktopUserOrSelf().dataHome; }

// WeChat for Linux: the root its configuration names (as the Windows client
// of the same generation writes it), else "xwechat_files" in the home folder
// (the client's own default) or in the documents folder (where packaged
// builds put it).
static bool findLinuxWeChatFilesPath(QString &out)
{
    const fmplat::DesktopUserInfo user = fmplat::DesktopUserOrSelf();
    if (MFun::FindXWeChatFilesUnder(user.home + "/.xwechat/config", out))
        return true;
    for (const QString &candidate : {user.home + "/xwechat_files", user.userDir("DOCUMENTS") + "/xwechat_files"})
        if (QFileInfo(candidate).isDir()) {
            out = candidate;
            return true;
        }
    return false;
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
    // The places above are the Windows clients'; the Linux client's come last.
    return FindXWeChatFilesPath(out) || findLinuxWeChatFilesPath(out);
}

bool MFun::FindXWeChatFilesPath(QString &out) { return FindXWeChatFilesUnder(roamingFolder() + "/Tencent/xwechat/config", out); }

bool MFun::FindXWeChatFilesUnder(const QString &configFolder, QString &out)
{
    QDir folder(configFolder);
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

// Shared with the engine (which reads the worker's list there) and the
// preview worker (running as the desktop user): that user's folder, and
// folders created for it belong to that user.
QString MFun::GetOfficeTempPath(bool create) { return fmplat::OfficeTempFolder(create); }

QString MFun::GetPreviewTempPath() { return QDir::fromNativeSeparators(programFolder() + "/preview_tmp"); }

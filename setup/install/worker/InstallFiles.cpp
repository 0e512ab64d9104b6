#include "InstallFiles.h"

#include "ArchiveUnpacker.h"
#include "BootUnit.h"
#include "DiskRights.h"
#include "PreviewAccount.h"
#include "CFileVersionInfo.h"
#include "InstallId.h"
#include "profile/Profile.h"
#include "registry/RegKey.h"
#include "shell/Shell.h"
#include "system/Elevation.h"
#include "system/FolderTree.h"
#include "system/Library.h"
#include "system/TrustedFile.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace reg = fmplat::reg;

namespace setup {

namespace {

const QString kUninstallRoot = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
const QString kAppSection = QStringLiteral("AppFileList");
const QString kTmpSection = QStringLiteral("TmpFile");
// Files and folders the product's other programs make later, relative to the program folder.
const char *const kTmpEntries[] = {"\\upwellupdatedfile.txt", "\\upwell.log", "\\default", "\\update"};
// The file-manager extension's files ("Nembra.dll", "Nembra64.dll").
const char *const kExtensionFiles[] = {"libNembra.so", "libNembra64.so"};
// Classes whose "shell\FMDR" verb the product adds.
const char *const kVerbClasses[] = {"CLSID\\{645FF040-5081-101B-9F08-00AA002F954E}", "Drive", "Directory"};

std::mutex g_logLock;
std::function<void(const QString &)> g_log;

void Log(const QString &line)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    if (g_log)
        g_log(line);
    else
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
}

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

bool IsFolderEntry(const QString &path)
{
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ExistsNoFollow(const QString &path)
{
    struct stat st {};
    return ::lstat(Native(path).constData(), &st) == 0;
}

// A folder with everything in it; links inside are removed, not followed,
// and other file systems mounted below are left as they are (and with them
// the folders that hold them).
void RemoveTree(const QString &folder)
{
    fmplat::RemoveFolderTree(folder, [](const QString &path, int error) {
        Log(QStringLiteral("[%1] %2").arg(error).arg(path));
    });
}

// The path with its folder part resolved (the last element stays as it is,
// so a link is judged by where it lies, not where it points).
QString ResolvedParent(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    const QString parent = QFileInfo(info.path()).canonicalFilePath();
    return parent.isEmpty() ? QString() : JoinInstallPath(parent, name);
}

QString CanonicalFolder(const QString &folder)
{
    const QString c = QFileInfo(folder).canonicalFilePath();
    // The root or no folder at all would make every path "inside".
    return c.isEmpty() || c == QLatin1String("/") ? QString() : c;
}

// The exact paths in the desktop user's folders that an install records: its
// shortcuts, its menu folder and the menu's folder when setup made it.
QStringList UserEntries(const InstallNames &names)
{
    QStringList out;
    for (const QString &name : {names.linkName, names.appName}) {
        if (name.trimmed().isEmpty())
            continue;
        const QString menuFolder = QFileInfo(MenuShortcutPath(name)).path();
        out << DesktopShortcutPath(name) << MenuShortcutPath(name) << menuFolder << QFileInfo(menuFolder).path();
    }
    return out;
}

// Removes the recorded entries inside `folder` (or exactly allowed outside);
// counts each entry in the progress.
void RemoveListed(const QString &folder, const InstallNames &names, RemovalProgress *progress, int pauseMs)
{
    const QString ini = JoinInstallPath(folder, names.appDataIni);
    QStringList entries;
    ReadInstalledFileList(ini, &entries);
    if (progress) {
        progress->processed = 0;
        progress->total = entries.size();
    }
    const QString inside = CanonicalFolder(folder);
    const QStringList bootUnit = BootUnitPaths(folder);
    QStringList allowed;
    for (const QString &p : UserEntries(names) + bootUnit)
        allowed << ResolvedParent(p);
    // The polkit action goes only while it names this installation's program.
    const QString policy = fmplat::PolkitPolicyPath(DiskRightsProgram(folder, names.startApp));
    RemoveDiskRightsAction(folder, names.startApp);
    for (const QString &entry : entries) {
        const QString path = entry.startsWith(QLatin1Char('\\')) ? JoinInstallPath(folder, entry)
                                                                  : JoinInstallPath(entry, QString());
        if (path == policy) {
            if (progress)
                ++progress->processed;
            continue;
        }
        const QString resolved = ResolvedParent(path);
        const bool isInside = !inside.isEmpty() && resolved.startsWith(inside + QLatin1Char('/'));
        const bool isShortcut = !resolved.isEmpty() && allowed.contains(resolved);
        if (!ExistsNoFollow(path)) {
            Log(QStringLiteral("missing: %1").arg(path));
        } else if (resolved.isEmpty() || (!isInside && !isShortcut)) {
            Log(QStringLiteral("skipped, outside the installation: %1").arg(path));
        } else if (!isInside && !bootUnit.contains(path)) {
            // The user's folders: with the user's rights and never through a
            // link; a folder goes only when empty.
            if (!fmplat::RemoveDesktopUserEntry(path))
                Log(QStringLiteral("[%1] %2").arg(errno).arg(path));
        } else if (IsFolderEntry(resolved)) {
            if (isInside)
                RemoveTree(resolved);
            else if (::rmdir(Native(resolved).constData()) != 0) // a menu folder goes only when empty
                Log(QStringLiteral("[%1] %2").arg(errno).arg(resolved));
        } else if (::unlink(Native(resolved).constData()) != 0) {
            Log(QStringLiteral("[%1] %2").arg(errno).arg(resolved));
            fmplat::shell::MoveFileDelayed(resolved, QString());
        }
        if (pauseMs > 0)
            ::usleep(static_cast<useconds_t>(pauseMs) * 1000);
        if (progress)
            ++progress->processed;
    }
    QFile::remove(ini);
}

void ReadSection(const QString &ini, const QString &section, QStringList *files, QStringList *rest)
{
    for (int i = 0;; ++i) {
        QString value;
        fmplat::profile::GetString(section, QStringLiteral("F_%1").arg(i), QString(), &value, 260, ini);
        if (value.isEmpty())
            break;
        struct stat st {};
        const bool isFile = !value.startsWith(QLatin1Char('\\')) && ::lstat(Native(value).constData(), &st) == 0 &&
                            !S_ISDIR(st.st_mode);
        (isFile ? files : rest)->append(value);
    }
}

} // namespace

QString JoinInstallPath(const QString &folder, const QString &name)
{
    QString joined = JoinItemPath(folder, name);
    if (joined.size() > 1 && joined.endsWith(QLatin1Char('/')))
        joined.chop(1);
    return joined;
}

void SetRemovalLog(std::function<void(const QString &)> log)
{
    std::lock_guard<std::mutex> lock(g_logLock);
    g_log = std::move(log);
}

void ReadInstalledFileList(const QString &ini, QStringList *out)
{
    QStringList rest;
    ReadSection(ini, kAppSection, out, &rest);
    ReadSection(ini, kTmpSection, out, &rest);
    out->append(rest);
}

bool WriteInstallRecord(const QString &ini, const QStringList &files)
{
    // The same form the profile functions write and read, in one go.
    QByteArray text = "[" + kAppSection.toUtf8() + "]\n";
    for (int i = 0; i < files.size(); ++i)
        text += QStringLiteral("F_%1=%2\n").arg(i).arg(fmplat::profile::EscapeValue(files[i])).toUtf8();
    text += "\n[" + kTmpSection.toUtf8() + "]\n";
    for (int i = 0; i < 4; ++i)
        text += QStringLiteral("F_%1=%2\n")
                    .arg(i)
                    .arg(fmplat::profile::EscapeValue(QString::fromLatin1(kTmpEntries[i])))
                    .toUtf8();
    QSaveFile file(ini);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

QString FindInstalledDir(const QString &regKey)
{
    reg::RegKey key;
    QString icon;
    if (regKey.isEmpty() || key.Open(reg::Hive::LocalMachine, kUninstallRoot + regKey) != reg::kErrorSuccess ||
        key.QueryString(QStringLiteral("DisplayIcon"), &icon) != reg::kErrorSuccess)
        return QString();
    if (icon.size() >= 2 && icon.startsWith(QLatin1Char('"')) && icon.endsWith(QLatin1Char('"')))
        icon = icon.mid(1, icon.size() - 2);
    const QString folder = QFileInfo(icon).path();
    return QFileInfo(folder).isDir() ? folder : QString();
}

namespace {

struct UninstallEntry {
    uint32_t view;
    QString name;
    QString folder; // of its program ("DisplayIcon", else "UninstallString"), as written
};

// Every uninstall entry of the machine, in both registry views.
QList<UninstallEntry> UninstallEntries()
{
    QList<UninstallEntry> out;
    const QString root = kUninstallRoot.chopped(1);
    for (uint32_t view : {reg::kKeyWow64_32Key, reg::kKeyWow64_64Key}) {
        reg::RegKey uninstall;
        if (uninstall.Open(reg::Hive::LocalMachine, root, view) != reg::kErrorSuccess)
            continue;
        QString name;
        for (int i = 0; uninstall.EnumKey(i, &name) == reg::kErrorSuccess; ++i) {
            reg::RegKey entry;
            if (entry.Open(reg::Hive::LocalMachine, root + QLatin1Char('\\') + name, view) != reg::kErrorSuccess)
                continue;
            QString program;
            if (entry.QueryString(QStringLiteral("DisplayIcon"), &program) != reg::kErrorSuccess || program.isEmpty())
                entry.QueryString(QStringLiteral("UninstallString"), &program);
            if (program.size() >= 2 && program.startsWith(QLatin1Char('"')))
                program = program.mid(1, program.indexOf(QLatin1Char('"'), 1) - 1);
            if (!program.isEmpty())
                out.append({view, name, QFileInfo(program).path()});
        }
    }
    return out;
}

} // namespace

QStringList InstalledFolders()
{
    QStringList folders;
    for (const UninstallEntry &e : UninstallEntries())
        if (QFileInfo(e.folder).isDir() && !folders.contains(e.folder))
            folders << e.folder;
    return folders;
}

void DeleteUninstallEntriesFor(const QStringList &folders)
{
    QStringList clean;
    for (const QString &folder : folders)
        clean << QDir::cleanPath(folder);
    for (const UninstallEntry &e : UninstallEntries()) {
        reg::RegKey uninstall;
        if (clean.contains(QDir::cleanPath(e.folder)) &&
            uninstall.Open(reg::Hive::LocalMachine, kUninstallRoot.chopped(1), e.view) == reg::kErrorSuccess)
            uninstall.DeleteSubKey(e.name);
    }
}

bool WriteUninstallEntry(const InstallNames &names, const QString &installPath)
{
    reg::RegKey key;
    if (names.regKey.isEmpty() || key.Create(reg::Hive::LocalMachine, kUninstallRoot + names.regKey) != reg::kErrorSuccess)
        return false;
    const QString exe = JoinInstallPath(installPath, names.startApp);
    // Quoted, so a path with blanks stays one program for whoever runs it.
    const QString uninstaller = QLatin1Char('"') + JoinInstallPath(installPath, names.uninstApp) + QLatin1Char('"');
    bool ok = key.SetString(QStringLiteral("DisplayIcon"), exe) == reg::kErrorSuccess;
    ok = key.SetString(QStringLiteral("UninstallString"), uninstaller) == reg::kErrorSuccess && ok;
    ok = key.SetString(QStringLiteral("Publisher"), names.companyName) == reg::kErrorSuccess && ok;
    ok = key.SetString(QStringLiteral("DisplayName"), names.appName) == reg::kErrorSuccess && ok;
    ok = key.SetString(QStringLiteral("DisplayVersion"), GetFileVersionString(exe)) == reg::kErrorSuccess && ok;
    return ok;
}

void DeleteUninstallEntry(const QString &regKey)
{
    reg::RegKey key;
    if (!regKey.isEmpty() && key.Open(reg::Hive::LocalMachine, kUninstallRoot) == reg::kErrorSuccess)
        key.DeleteSubKey(regKey);
}

QString DesktopShortcutPath(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString();
    return fmplat::shell::ShortcutFilePath(
        JoinInstallPath(fmplat::shell::KnownFolderPath(fmplat::shell::KnownFolder::Desktop), name + ".lnk"));
}

QString MenuShortcutPath(const QString &name)
{
    if (name.trimmed().isEmpty())
        return QString();
    const QString folder = JoinInstallPath(fmplat::shell::KnownFolderPath(fmplat::shell::KnownFolder::Programs), name);
    return fmplat::shell::ShortcutFilePath(JoinInstallPath(folder, name + ".lnk"));
}

namespace {

QString MakeShortcut(const QString &target, const QString &name, const QString &path)
{
    if (path.isEmpty())
        return QString();
    fmplat::shell::Shortcut s;
    s.target = target;
    s.workDir = QFileInfo(target).path();
    s.name = name;
    return fmplat::shell::CreateShortcut(path, s) ? path : QString();
}

} // namespace

QString CreateDesktopShortcut(const QString &target, const QString &name)
{
    return MakeShortcut(target, name, DesktopShortcutPath(name));
}

QString CreateStartMenuShortcut(const QString &target, const QString &name, QStringList *createdFolders)
{
    const QString path = MenuShortcutPath(name);
    if (path.isEmpty())
        return QString();
    const QString folder = QFileInfo(path).path();
    // The menu folder is the desktop user's, also when a root setup makes it;
    // a file or link in its place goes (the entry itself, nothing it points to).
    if (!fmplat::MakeDesktopUserFolder(folder, createdFolders) &&
        (!fmplat::RemoveDesktopUserEntry(folder) || !fmplat::MakeDesktopUserFolder(folder, createdFolders)))
        return QString();
    return MakeShortcut(target, name, path);
}

QString GetFileVersionString(const QString &file)
{
    CFileVersionInfo info;
    if (!info.Create(file))
        return QString();
    return info.GetFileVersion().replace(QLatin1Char(','), QLatin1Char('.'));
}

void ClearOldInstallation(const QString &folder, const InstallNames &names, RemovalProgress *progress)
{
    RemoveListed(folder, names, progress, 0);
}

void RemoveInstallation(const QString &folder, const InstallNames &names, RemovalProgress *progress)
{
    RemoveListed(folder, names, progress, 10);
    RemoveBootUnit(folder); // in case the list lost it
    // The entry goes when it names this installation (another one installed
    // since keeps its own): as spelled, or through links only root could
    // have made; a folder another account controls may lead here by a link
    // and is another entry's business.
    const QString listed = FindInstalledDir(names.regKey);
    if (listed.isEmpty() || QDir::cleanPath(listed) == QDir::cleanPath(folder) ||
        (fmplat::IsRootOnlyPath(listed) &&
         QFileInfo(listed).canonicalFilePath() == QFileInfo(folder).canonicalFilePath()))
        DeleteUninstallEntry(names.regKey);
    // The desktop shortcut, in case the list lost it (never through a link).
    const QString desktop = DesktopShortcutPath(names.appName);
    if (!desktop.isEmpty() && ExistsNoFollow(desktop) && !IsFolderEntry(desktop))
        fmplat::RemoveDesktopUserEntry(desktop);
    for (const char *cls : kVerbClasses) {
        for (uint32_t view : {reg::kKeyWow64_64Key, reg::kKeyWow64_32Key}) {
            reg::RegKey key;
            if (key.Open(reg::Hive::ClassesRoot, QString::fromLatin1(cls) + QStringLiteral("\\shell"), view) ==
                reg::kErrorSuccess)
                key.DeleteTree(QStringLiteral("FMDR"));
        }
    }
    UnregisterShellExtensions(folder);
    ReleasePreviewAccount(folder);
    if (progress)
        progress->finished = 1;
}

void FinishSelfRemoval(const QString &folder, const InstallNames &names)
{
    const QString self = JoinInstallPath(folder, names.uninstApp);
    ::unlink(Native(self).constData());
    const QString canonical = CanonicalFolder(folder);
    if (canonical.isEmpty())
        return;
    if (!names.installDir.isEmpty() && canonical.endsWith(names.installDir, Qt::CaseInsensitive))
        RemoveTree(canonical);
    else
        ::rmdir(Native(canonical).constData());
    // The machine's install identifier goes with its last installation; it
    // is removed last, after every report of this uninstall is out.
    if (NoInstallationLeft())
        RemoveInstallUuid();
}

void UnregisterShellExtensions(const QString &folder)
{
    for (const char *name : kExtensionFiles) {
        const QString path = JoinInstallPath(folder, QString::fromLatin1(name));
        if (!ExistsNoFollow(path))
            continue;
        // Code is run only from a file no other user could have changed.
        if (fmplat::IsTrustedFile(path)) {
            fmplat::Library library;
            if (library.load(path)) {
                using Unregister = int32_t (*)();
                if (auto fn = reinterpret_cast<Unregister>(library.symbol("DllUnregisterServer")))
                    fn();
                library.unload();
            }
        } else {
            Log(QStringLiteral("not unregistered (file others could change): %1").arg(path));
        }
        if (::unlink(Native(path).constData()) != 0)
            fmplat::shell::MoveFileDelayed(path, QString());
    }
}

} // namespace setup

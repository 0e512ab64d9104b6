/*
 * Works out which user stands behind the process and fills in that user's ids and folders from the
 * password database, the environment and user-dirs.dirs. FindDesktopUser picks the uid and
 * describeUser does the filling; starting helpers, choosing the parser's identity and listing the
 * state folders build on these two. In a root process the parser falls back to the preview
 * account, whose folder under /run/fennmark is made and checked first. No result is kept here
 * between calls, so each call looks again.
 */
#include "user/DesktopUser.h"

#include <QProcess>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "system/Process.h"
#include "system/TestSettings.h"
#include "user/GraphicalSession.h"

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fmplat {

namespace {

// Writes *uid only when the whole text is a number that fits, so "1000x" counts like an unset
// variable and ElevatingUser goes on from PKEXEC_UID to SUDO_UID.
bool uidFromEnv(const char *name, uint32_t *uid)
{
    const QByteArray text = qgetenv(name);
    if (text.isEmpty())
        return false;
    bool ok = false;
    const uint value = text.toUInt(&ok);
    if (!ok)
        return false;
    *uid = value;
    return true;
}

// The user's own environment counts only when this process runs as that
// user; a root process has root's environment, never the desktop user's.
QString ownEnvFolder(const char *name, bool self)
{
    if (!self)
        return {};
    const QString value = QFile::decodeName(qgetenv(name));
    // A relative or unset value gives an empty string, which describeUser takes as the cue for its
    // fallback.
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

} // namespace

QString DesktopUserInfo::userDir(const QString &key) const
{
    const QString named = userDirs.value(key);
    if (!named.isEmpty())
        return named;
    static const QMap<QString, QString> defaults = {
        {"DESKTOP", "Desktop"},   {"DOCUMENTS", "Documents"}, {"DOWNLOAD", "Downloads"},
        {"MUSIC", "Music"},       {"PICTURES", "Pictures"},   {"VIDEOS", "Videos"},
        {"TEMPLATES", "Templates"}, {"PUBLICSHARE", "Public"},
    };
    const QString name = defaults.value(key);
    return name.isEmpty() || home.isEmpty() ? QString() : home + "/" + name;
}

QString DesktopUserInfo::existingUserDirOrHome(const QString &key) const
{
    const QString dir = userDir(key);
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : home;
}

QMap<QString, QString> ParseUserDirs(const QByteArray &text, const QString &home)
{
    QMap<QString, QString> dirs;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray name = line.left(eq).trimmed();
        QByteArray value = line.mid(eq + 1).trimmed();
        // The prefix and the suffix are four bytes each. The length check drops names with nothing
        // between them, and "XDG_DIR", where the two overlap. "XDG_DESKTOP_DIR" has 15 bytes, so
        // the key below is the 7 bytes from offset 4, "DESKTOP".
        if (!name.startsWith("XDG_") || !name.endsWith("_DIR") || name.size() <= 8)
            continue;
        // A lone quote mark both starts and ends the value, hence the length check.
        if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
            continue;
        value = value.mid(1, value.size() - 2);
        // The file's own escapes: \" and \\ (nothing else is written by xdg-user-dirs).
        QByteArray unescaped;
        for (int i = 0; i < value.size(); ++i) {
            // Skips the backslash and takes the next byte as it stands; a backslash at the very
            // end has nothing to escape and is kept.
            if (value[i] == '\\' && i + 1 < value.size())
                ++i;
            unescaped.append(value[i]);
        }
        QString path = QString::fromUtf8(unescaped);
        if (path.startsWith("$HOME")) {
            const QString rest = path.mid(5);
            if (!rest.isEmpty() && !rest.startsWith('/'))
                continue; // "$HOMEX" is no folder of home
            path = home + rest;
        } else if (!path.startsWith('/')) {
            continue; // relative paths are not allowed by the format
        }
        // A later line for the same key replaces the earlier one. cleanPath also drops a trailing
        // slash, so "$HOME/" becomes home itself.
        dirs.insert(QString::fromLatin1(name.mid(4, name.size() - 8)), QDir::cleanPath(path));
    }
    return dirs;
}

namespace {

// Fills info for a user from the password database and that user's own
// configuration; the environment counts only for this process's own user.
bool describeUser(uint32_t uid, DesktopUserInfo *info)
{
    struct passwd pw {};
    struct passwd *result = nullptr;
    // The strings in pw point into this buffer, so it has to live until name and home are copied.
    // An unknown uid can give return value 0 with a null result, which is why both are checked.
    std::vector<char> buffer(16384);
    if (getpwuid_r(uid, &pw, buffer.data(), buffer.size(), &result) != 0 || !result)
        return false;
    info->uid = uid;
    info->gid = pw.pw_gid;
    info->name = QString::fromLocal8Bit(pw.pw_name);
    const bool self = uid == ::geteuid();
    // home is settled first because the three fallbacks below it and ParseUserDirs build on it.
    info->home = ownEnvFolder("HOME", self);
    if (info->home.isEmpty())
        info->home = QDir::cleanPath(QFile::decodeName(pw.pw_dir));
    info->configHome = ownEnvFolder("XDG_CONFIG_HOME", self);
    if (info->configHome.isEmpty())
        info->configHome = info->home + "/.config";
    info->dataHome = ownEnvFolder("XDG_DATA_HOME", self);
    if (info->dataHome.isEmpty())
        info->dataHome = info->home + "/.local/share";
    info->stateHome = ownEnvFolder("XDG_STATE_HOME", self);
    if (info->stateHome.isEmpty())
        info->stateHome = info->home + "/.local/state";
    info->runtimeDir = ownEnvFolder("XDG_RUNTIME_DIR", self);
    if (info->runtimeDir.isEmpty())
        info->runtimeDir = QStringLiteral("/run/user/%1").arg(uid);
    // Without this file userDirs stays empty and userDir answers with its defaults. At most 64 KiB
    // are read, whatever the file's size.
    QFile dirs(info->configHome + "/user-dirs.dirs");
    if (dirs.open(QIODevice::ReadOnly))
        info->userDirs = ParseUserDirs(dirs.read(64 * 1024), info->home);
    return true;
}

} // namespace

bool ElevatingUser(uint32_t *uid) { return uidFromEnv("PKEXEC_UID", uid) || uidFromEnv("SUDO_UID", uid); }

bool FindDesktopUser(DesktopUserInfo *out)
{
    uint32_t uid = 0;
    if (!ElevatingUser(&uid)) {
        if (::geteuid() == 0) {
            // Started with su or from a root shell: the person at the display
            // owns the graphical session it belongs to.
            LoginSession session;
            if (!FindGraphicalSession(&session))
                return false;
            uid = session.uid;
        } else {
            uid = ::geteuid();
        }
    }
    // Filled locally first, so *out stays untouched on failure; WorkerStateFolders relies on that
    // when it tests for an empty name.
    DesktopUserInfo info;
    if (!describeUser(uid, &info))
        return false;
    if (out)
        *out = info;
    return true;
}

bool StartDetachedForDesktopUser(const QString &program, const QStringList &arguments)
{
    if (::geteuid() != 0)
        return QProcess::startDetached(program, arguments);
    DesktopUserInfo user;
    if (!FindDesktopUser(&user) || user.uid == 0)
        return false;
    UserLogin login;
    login.uid = user.uid;
    login.gid = user.gid;
    login.name = user.name;
    login.home = user.home;
    login.runtimeDir = user.runtimeDir;
    return StartDetachedAsUser(program, arguments, login);
}

DesktopUserInfo DesktopUserOrSelf()
{
    DesktopUserInfo info;
    if (FindDesktopUser(&info))
        return info;
    if (!describeUser(::geteuid(), &info)) {
        info.uid = ::geteuid();
        info.gid = ::getegid();
        info.home = QDir::homePath();
        info.configHome = info.home + "/.config";
        info.dataHome = info.home + "/.local/share";
    }
    return info;
}

QString PreviewAccountName()
{
    const QString named = TestSettingText(TestSetting::PreviewAccount);
    return named.isEmpty() ? QStringLiteral("_fennmark-preview") : named;
}

QString PreviewAccountFolder(const QString &account) { return QStringLiteral("/run/fennmark/preview-") + account; }

namespace {

// A folder of root's (mode 0755) or of uid (mode 0700) at path, made when
// missing; never through a link, and an existing one must already belong to
// its owner.
bool ensureOwnedFolder(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST is no failure, since the checks below decide about a folder that is already there. A
    // new one starts with no rights for group and others until its owner and mode are set.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // From here on the work goes through the descriptor, so the folder that was checked is the one
    // changed, even if the path is replaced meanwhile. O_NOFOLLOW makes the open fail when the
    // last part of the path is a link.
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
    // A folder someone else made there first is not taken over.
    if (ok && st.st_uid != uid && st.st_uid != 0)
        ok = false;
    // A folder just made by this root process still belongs to root, so for the preview account it
    // is handed over here.
    if (ok && (st.st_uid != uid || st.st_gid != gid))
        ok = ::fchown(fd, uid, gid) == 0;
    // The mask takes in the setuid, setgid and sticky bits too: a folder at 02700 is brought back
    // to 0700.
    if (ok && (st.st_mode & 07777) != mode)
        ok = ::fchmod(fd, mode) == 0;
    ::close(fd);
    return ok;
}

bool accountLogin(const QString &account, UserLogin *out, QString *why)
{
    struct passwd pw {};
    struct passwd *result = nullptr;
    std::vector<char> buffer(16384);
    if (getpwnam_r(account.toLocal8Bit().constData(), &pw, buffer.data(), buffer.size(), &result) != 0 || !result) {
        *why = QStringLiteral("the preview account \"%1\" does not exist").arg(account);
        return false;
    }
    // Either id being 0 is enough to refuse: an ordinary uid in group 0 would still have the
    // rights of root's group.
    if (pw.pw_uid == 0 || pw.pw_gid == 0) {
        *why = QStringLiteral("the preview account \"%1\" has root's rights").arg(account);
        return false;
    }
    // The parent comes first because mkdir makes one level only. It is root's with mode 0755, so
    // the account can pass through it but not add or rename entries there.
    const QString folder = PreviewAccountFolder(account);
    if (!ensureOwnedFolder(QStringLiteral("/run/fennmark"), 0, 0, 0755) ||
        !ensureOwnedFolder(folder, pw.pw_uid, pw.pw_gid, 0700)) {
        *why = QStringLiteral("the preview account's private folder %1 cannot be made").arg(folder);
        return false;
    }
    out->uid = pw.pw_uid;
    out->gid = pw.pw_gid;
    out->name = account;
    out->home = folder;
    out->runtimeDir = folder;
    return true;
}

} // namespace

bool FindParserUser(UserLogin *out, bool *serviceAccount, QString *why)
{
    // accountLogin writes its reason without testing the pointer, so it gets this local one; the
    // caller's why may be null.
    QString reason;
    if (serviceAccount)
        *serviceAccount = false;
    if (::geteuid() != 0) {
        const DesktopUserInfo self = DesktopUserOrSelf();
        out->uid = ::geteuid();
        out->gid = ::getegid();
        out->name = self.name;
        out->home = self.home;
        out->runtimeDir = self.runtimeDir;
        return true;
    }
    DesktopUserInfo desktop;
    if (FindDesktopUser(&desktop) && desktop.uid != 0) {
        out->uid = desktop.uid;
        out->gid = desktop.gid;
        out->name = desktop.name;
        out->home = desktop.home;
        out->runtimeDir = desktop.runtimeDir;
        return true;
    }
    // A root desktop, or none: found data is still never parsed as root.
    if (!accountLogin(PreviewAccountName(), out, &reason)) {
        if (why)
            *why = QStringLiteral("no desktop user other than root, and ") + reason;
        return false;
    }
    if (serviceAccount)
        *serviceAccount = true;
    return true;
}

QList<QPair<QString, uint32_t>> WorkerStateFolders()
{
    QList<QPair<QString, uint32_t>> folders;
    DesktopUserInfo desktop;
    // The order of the two tests matters: FindDesktopUser has to run first to fill desktop. If it
    // fails, only a process that is not root goes on with its own user; a root process skips this
    // entry.
    if (FindDesktopUser(&desktop) || ::geteuid() != 0) {
        if (desktop.name.isEmpty())
            desktop = DesktopUserOrSelf();
        folders.append({desktop.stateHome + "/fennmark", desktop.uid});
    }
    struct passwd pw {};
    struct passwd *result = nullptr;
    std::vector<char> buffer(16384);
    const QString account = PreviewAccountName();
    // An account that does not exist or has uid 0 adds nothing, so a root process without a
    // desktop user may get an empty list.
    if (getpwnam_r(account.toLocal8Bit().constData(), &pw, buffer.data(), buffer.size(), &result) == 0 && result &&
        pw.pw_uid != 0)
        folders.append({PreviewAccountFolder(account) + "/.local/state/fennmark", pw.pw_uid});
    return folders;
}

QString OfficeTempFolder(bool create)
{
    const QString path = DesktopUserOrSelf().dataHome + "/ri_zived";
    if (create)
        MakeDesktopUserFolder(path);
    // The path comes back whether or not the folder could be made, so an answer does not prove
    // that it exists.
    return path;
}

} // namespace fmplat

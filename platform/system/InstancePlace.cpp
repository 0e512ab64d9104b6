#include "InstancePlace.h"

#include "system/System.h"
#include "system/TestSettings.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fmplat {

namespace {

// `parent`/`name`, made with `mode` when missing; empty unless it is then
// `owner`'s and closed to others.
QString subfolder(const QString &parent, const QString &name, mode_t mode, uid_t owner, bool create)
{
    const QString dir = parent + "/" + name;
    if (create)
        ::mkdir(QFile::encodeName(dir).constData(), mode);
    return IsFolderOfAlone(dir, owner) ? dir : QString();
}

QString rootBase()
{
    const QString test = TestSettingPath(TestSetting::InstanceDir);
    return test.isEmpty() ? RunFolderOf(0) : test;
}

// The runtime folder of this process's own user, when it is closed to others.
QString ownRuntimeFolder(uid_t self)
{
    const QString fromEnv = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsFolderOfAlone(fromEnv, self))
        return fromEnv;
    const QString standard = QStringLiteral("/run/user/%1").arg(self);
    return IsFolderOfAlone(standard, self) ? standard : QString();
}

// The user's home as the account database names it (never $HOME, which a
// root process must not take from its caller); empty when unknown.
QString homeOf(uid_t uid)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    struct passwd entry {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return QDir::cleanPath(QFile::decodeName(found->pw_dir));
}

// A place in the user's own home, for a user without a runtime folder:
// "~/.cache/fennmark-<host>", each folder the user's alone, as the runtime
// folder must be. The machine's name keeps apart the places of a home that
// several machines share.
QString homeInstanceFolder(uid_t uid, bool create)
{
    const QString home = homeOf(uid);
    if (home.isEmpty() || home == QLatin1String("/") || !IsFolderOfAlone(home, uid))
        return {};
    const QString cache = subfolder(home, QStringLiteral(".cache"), 0700, uid, create);
    if (cache.isEmpty())
        return {};
    return subfolder(cache, QStringLiteral("fennmark-%1").arg(QSysInfo::machineHostName()), 0700, uid, create);
}

// The user's own places, best first: the runtime folder, the home, the
// temporary folder. A place is that user's alone or not used at all.
QString userInstanceFolder(uid_t self, QString *why, bool create)
{
    if (const QString runtime = ownRuntimeFolder(self); !runtime.isEmpty()) {
        if (const QString dir = subfolder(runtime, QStringLiteral("fennmark"), 0700, self, create); !dir.isEmpty())
            return dir;
    }
    // No session of this user (su, a remote shell, a login without a session
    // manager): a folder in the user's own home, which no other account can
    // take first; else one in the temporary folder, unless another account
    // made that first (then there is no place at all).
    if (const QString dir = homeInstanceFolder(self, create); !dir.isEmpty())
        return dir;
    const QString dir = subfolder(QDir::tempPath(), QStringLiteral("fennmark-%1").arg(self), 0700, self, create);
    if (dir.isEmpty() && why)
        *why = QStringLiteral("no runtime folder of user %1, no folder of that user's alone in its home, and "
                              "%2/fennmark-%1 is not that user's alone")
                   .arg(self)
                   .arg(QDir::tempPath());
    return dir;
}

// The places where the running programs of that user hold a lock (an open
// "fm-lock-" file): a Veskar of the user holds its single-instance block in
// its place, wherever its runtime folder lies ($XDG_RUNTIME_DIR need not be
// /run/user/<uid>, and a start through pkexec learns nothing of the user's
// environment). Only folders of that user's alone count: no other account
// can put a channel there.
QStringList heldPlacesOf(uid_t uid)
{
    QStringList folders;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
    for (const QString &pid : pids) {
        struct stat st {};
        const QString proc = QStringLiteral("/proc/") + pid;
        if (::stat(QFile::encodeName(proc).constData(), &st) != 0 || st.st_uid != uid)
            continue;
        const QDir fds(proc + QStringLiteral("/fd"));
        for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            const QFileInfo target(QFile::symLinkTarget(fds.filePath(fd)));
            if (!target.fileName().startsWith(QLatin1String("fm-lock-")))
                continue;
            const QString folder = target.path();
            if (!folders.contains(folder) && IsFolderOfAlone(folder, uid))
                folders << folder;
        }
    }
    return folders;
}

// Every existing place where an instance of that user's own may listen.
// None when a test build names its own place for root instances: a root
// Veskar of a test then reaches only the test's instances, never a Veskar
// that runs on the machine for the user the test runs under.
QStringList userInstanceFoldersOf(uid_t uid)
{
    QStringList folders;
    if (!TestSettingPath(TestSetting::InstanceDir).isEmpty())
        return folders;
    const QString runtime = QStringLiteral("/run/user/%1").arg(uid);
    if (IsFolderOfAlone(runtime, uid) && IsFolderOfAlone(runtime + QStringLiteral("/fennmark"), uid))
        folders << runtime + QStringLiteral("/fennmark");
    folders << heldPlacesOf(uid);
    if (const QString home = homeInstanceFolder(uid, false); !home.isEmpty())
        folders << home;
    if (const QString temp = QDir::tempPath() + QStringLiteral("/fennmark-%1").arg(uid); IsFolderOfAlone(temp, uid))
        folders << temp;
    folders.removeDuplicates();
    return folders;
}

QString rootInstanceFolder(QString *why, bool create)
{
    uint32_t user = 0;
    if (!DesktopUser(&user, nullptr))
        user = 0; // no desktop user: root's own instance
    const QString base = rootBase();
    if (create)
        ::mkdir(QFile::encodeName(base).constData(), 0755);
    if (!IsFolderOfAlone(base, 0)) {
        if (why)
            *why = base + " is not root's alone";
        return {};
    }
    // Open to every account for reaching the channel: the socket's own rights
    // and the server's check of each peer decide who may talk to it.
    const QString dir = subfolder(base, QStringLiteral("veskar-%1").arg(user), 0755, 0, create);
    if (dir.isEmpty() && why)
        *why = RootInstanceFolderOf(user) + " is not root's alone";
    return dir;
}

} // namespace

QString RootInstanceFolderOf(uint32_t uid) { return rootBase() + QStringLiteral("/veskar-%1").arg(uid); }

QString ElevatedInstanceFolderOfThisUser()
{
    const uid_t self = ::geteuid();
    const QString root = RootInstanceFolderOf(self);
    return self != 0 && IsFolderOfAlone(rootBase(), 0) && IsFolderOfAlone(root, 0) ? root : QString();
}

QStringList OwnInstanceFoldersOfElevatingUser()
{
    uint32_t user = 0;
    if (::geteuid() != 0 || !ElevatingUser(&user) || user == 0)
        return {};
    return userInstanceFoldersOf(user);
}

bool MayServeIn(const QString &folder, uint32_t peer)
{
    if (IsTrustedPeerUser(peer))
        return true;
    // Only its owner (and root) can put a channel in a folder that is the
    // owner's alone.
    return IsFolderOfAlone(folder, peer);
}

QString InstanceFolder(QString *why, bool create)
{
    const uid_t self = ::geteuid();
    return self == 0 ? rootInstanceFolder(why, create) : userInstanceFolder(self, why, create);
}

QStringList InstanceFoldersToReach(bool everyInstance)
{
    QStringList folders;
    const uid_t self = ::geteuid();
    if (const QString root = ElevatedInstanceFolderOfThisUser(); !root.isEmpty())
        folders << root;
    if (const QString own = InstanceFolder(nullptr, false); !own.isEmpty())
        folders << own;
    if (self != 0 || !everyInstance)
        return folders;
    if (IsFolderOfAlone(rootBase(), 0)) {
        const QStringList names = QDir(rootBase()).entryList({QStringLiteral("veskar-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            const QString dir = rootBase() + "/" + name;
            if (!folders.contains(dir) && IsFolderOfAlone(dir, 0))
                folders << dir;
        }
    }
    // The desktop user's own instance (one that started without disk rights)
    // runs from the installation too.
    if (uint32_t user = 0; DesktopUser(&user, nullptr) && user != 0)
        folders << userInstanceFoldersOf(user);
    return folders;
}

ThreadState MainThreadState(int64_t pid)
{
    if (pid <= 0)
        return ThreadState::Gone;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return ThreadState::Gone;
    // "pid (name) S ...": the name may hold blanks and parentheses; the state
    // follows the last ')'.
    const QByteArray stat = f.readAll();
    const int close = stat.lastIndexOf(')');
    if (close < 0 || close + 2 >= stat.size())
        return ThreadState::Gone;
    switch (stat[close + 2]) {
    case 'Z':
    case 'X':
    case 'x': return ThreadState::Gone;
    case 'D': return ThreadState::InKernelWait;
    case 'T':
    case 't': return ThreadState::Stopped;
    default: return ThreadState::Other;
    }
}

} // namespace fmplat

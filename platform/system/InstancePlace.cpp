#include "InstancePlace.h"

#include "system/System.h"
#include "system/TestSettings.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat {

namespace {

// A folder that is a real folder (no link), belongs to `owner` and that no
// other account may change.
bool closedFolderOf(const QString &dir, uid_t owner)
{
    struct stat st {};
    const QByteArray path = QFile::encodeName(dir);
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && ::lstat(path.constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// `parent`/`name`, made with `mode` when missing; empty unless it is then
// `owner`'s and closed to others.
QString subfolder(const QString &parent, const QString &name, mode_t mode, uid_t owner, bool create)
{
    const QString dir = parent + "/" + name;
    if (create)
        ::mkdir(QFile::encodeName(dir).constData(), mode);
    return closedFolderOf(dir, owner) ? dir : QString();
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
    if (closedFolderOf(fromEnv, self))
        return fromEnv;
    const QString standard = QStringLiteral("/run/user/%1").arg(self);
    return closedFolderOf(standard, self) ? standard : QString();
}

QString userInstanceFolder(uid_t self, QString *why, bool create)
{
    if (const QString runtime = ownRuntimeFolder(self); !runtime.isEmpty()) {
        if (const QString dir = subfolder(runtime, QStringLiteral("fennmark"), 0700, self, create); !dir.isEmpty())
            return dir;
    }
    // No session of this user (a remote start, a bare shell): a folder of its
    // own in the temporary folder. One another account made first is not
    // used, and then there is no place at all.
    const QString dir = subfolder(QDir::tempPath(), QStringLiteral("fennmark-%1").arg(self), 0700, self, create);
    if (dir.isEmpty() && why)
        *why = QStringLiteral("no runtime folder of user %1, and %2/fennmark-%1 is not that user's alone")
                   .arg(self)
                   .arg(QDir::tempPath());
    return dir;
}

QString rootInstanceFolder(QString *why, bool create)
{
    uint32_t user = 0;
    if (!DesktopUser(&user, nullptr))
        user = 0; // no desktop user: root's own instance
    const QString base = rootBase();
    if (create)
        ::mkdir(QFile::encodeName(base).constData(), 0755);
    if (!closedFolderOf(base, 0)) {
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

QString InstanceFolder(QString *why, bool create)
{
    const uid_t self = ::geteuid();
    return self == 0 ? rootInstanceFolder(why, create) : userInstanceFolder(self, why, create);
}

QStringList InstanceFoldersToReach(bool everyRootInstance)
{
    QStringList folders;
    const uid_t self = ::geteuid();
    if (self != 0) {
        const QString root = RootInstanceFolderOf(self);
        if (closedFolderOf(rootBase(), 0) && closedFolderOf(root, 0))
            folders << root;
    }
    if (const QString own = InstanceFolder(nullptr, false); !own.isEmpty())
        folders << own;
    if (self == 0 && everyRootInstance && closedFolderOf(rootBase(), 0)) {
        const QStringList names = QDir(rootBase()).entryList({QStringLiteral("veskar-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            const QString dir = rootBase() + "/" + name;
            if (!folders.contains(dir) && closedFolderOf(dir, 0))
                folders << dir;
        }
    }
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

#include "System.h"

#include "user/DesktopUser.h"
#include "system/TestSettings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace fmplat {

bool IsRunningUnderWine()
{
    // Wine maps its ntdll into the process and exports wine_get_version from it;
    // a native Linux process has no such symbol anywhere in its address space.
    return dlsym(RTLD_DEFAULT, "wine_get_version") != nullptr;
}

uint32_t CurrentUserId() { return static_cast<uint32_t>(geteuid()); }

bool PeerUserId(intptr_t socketDescriptor, uint32_t *uid)
{
    if (socketDescriptor < 0 || !uid)
        return false;
    struct ucred cred {};
    socklen_t len = sizeof(cred);
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 ||
        len != sizeof(cred))
        return false;
    *uid = static_cast<uint32_t>(cred.uid);
    return true;
}

bool IsTrustedPeerUser(uint32_t uid) { return uid == 0 || uid == CurrentUserId(); }

bool DesktopUser(uint32_t *uid, uint32_t *gid)
{
    DesktopUserInfo user;
    if (!FindDesktopUser(&user))
        return false;
    if (uid)
        *uid = user.uid;
    if (gid)
        *gid = user.gid;
    return true;
}

static std::mutex g_namedObjectDirLock;
static QString g_namedObjectDir;

static QString namedObjectFileIn(const QString &dir, const QString &kind, const QString &name)
{
    QString safe;
    for (QChar c : name)
        safe += (c.isLetterOrNumber() || c == '_' || c == '-') ? c : QChar('_');
    return dir + "/fm-" + kind + "-" + safe;
}

QString NamedObjectFile(const QString &kind, const QString &name)
{
    const QString test = TestSettingPath(TestSetting::NamedObjectDir);
    QString dir = test.isEmpty() ? QDir::tempPath() : test;
    {
        std::lock_guard lk(g_namedObjectDirLock);
        if (!g_namedObjectDir.isEmpty())
            dir = g_namedObjectDir;
    }
    return namedObjectFileIn(dir, kind, name);
}

QString RunFolderOf(uint32_t uid)
{
    return uid == 0 ? QStringLiteral("/run/fennmark") : QStringLiteral("/run/user/%1/fennmark").arg(uid);
}

bool IsFolderOfAlone(const QString &dir, uint32_t owner)
{
    struct stat st {};
    return !dir.isEmpty() && QDir::isAbsolutePath(dir) && ::lstat(QFile::encodeName(dir).constData(), &st) == 0 &&
           S_ISDIR(st.st_mode) && st.st_uid == owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString PrivateRunFolder()
{
    const QString dir = RunFolderOf(::geteuid());
    ::mkdir(QFile::encodeName(dir).constData(), 0755);
    return IsFolderOfAlone(dir, ::geteuid()) ? dir : QString();
}

QString PrivateNamedObjectFolder()
{
    const QString test = TestSettingPath(TestSetting::NamedObjectDir);
    return test.isEmpty() ? PrivateRunFolder() : test;
}

void SetNamedObjectDir(const QString &dir)
{
    std::lock_guard lk(g_namedObjectDirLock);
    g_namedObjectDir = dir;
}

static QByteArray lockFilePath(const QString &name) { return QFile::encodeName(NamedObjectFile("lock", name)); }
static QByteArray lockFilePathIn(const QString &folder, const QString &name)
{
    return QFile::encodeName(namedObjectFileIn(folder, "lock", name));
}

// A lock's file, read-only (enough for flock), made with `mode` when missing
// and create is set; -1 when it cannot be opened or is no plain file. An
// existing file is opened without O_CREAT: in a sticky folder such as /tmp the
// kernel refuses O_CREAT on another user's file (fs.protected_regular, which
// Debian sets), though reading it is allowed. O_NONBLOCK: a FIFO put in its
// place must not hold the opener until someone writes to it.
static int openLockFile(const QByteArray &path, bool create, mode_t mode = 0644)
{
    constexpr int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.constData(), flags);
    for (int attempt = 0; fd < 0 && errno == ENOENT && create && attempt < 3; ++attempt) {
        fd = ::open(path.constData(), flags | O_CREAT | O_EXCL, mode);
        if (fd < 0 && errno == EEXIST) // another start made it meanwhile
            fd = ::open(path.constData(), flags);
    }
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

static bool lockFileHeld(const QByteArray &path)
{
    const int fd = openLockFile(path, false);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd); // also drops the probe's own lock
    return held;
}

bool IsNamedLockHeld(const QString &name) { return lockFileHeld(lockFilePath(name)); }

bool IsNamedLockHeldIn(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && lockFileHeld(lockFilePathIn(folder, name));
}

bool IsPrivateNamedLockHeld(const QString &name)
{
    const QString test = TestSettingPath(TestSetting::NamedObjectDir);
    if (!test.isEmpty())
        return IsNamedLockHeldIn(test, name);
    for (const uid_t owner : {uid_t(0), ::geteuid()}) {
        const QString folder = RunFolderOf(owner);
        if (IsFolderOfAlone(folder, owner) && IsNamedLockHeldIn(folder, name))
            return true;
    }
    return false;
}

// The descriptors of the locks this process holds, by the lock file's path.
static std::mutex g_heldLock;
static std::map<QByteArray, int> &heldLocks()
{
    static std::map<QByteArray, int> held;
    return held;
}

static bool acquireLockFile(const QByteArray &path, mode_t mode)
{
    const int fd = openLockFile(path, true, mode);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    // The descriptor stays open: the lock lives as long as the process, or
    // until it is released.
    std::lock_guard lk(g_heldLock);
    auto &held = heldLocks();
    if (auto it = held.find(path); it != held.end())
        ::close(it->second);
    held[path] = fd;
    return true;
}

static bool releaseLockFile(const QByteArray &path)
{
    std::lock_guard lk(g_heldLock);
    auto &held = heldLocks();
    const auto it = held.find(path);
    if (it == held.end())
        return false;
    ::close(it->second);
    held.erase(it);
    return true;
}

static int64_t lockFileHolder(const QByteArray &path)
{
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return 0;
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF": the device as hex
    // major:minor, then the inode. A process waiting for the lock has "->"
    // before its type; none waits here (every taker tries without waiting).
    const QString file = QString::asprintf("%02x:%02x:%llu", ::major(st.st_dev), ::minor(st.st_dev),
                                           static_cast<unsigned long long>(st.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return 0;
    // A file of /proc tells no size: it is read to its end, not up to a size.
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(line).simplified().split(' ');
        if (fields.size() >= 6 && fields[1] == QLatin1String("FLOCK") && fields[5] == file)
            return fields[4].toLongLong();
    }
    return 0;
}

static bool breakLockFile(const QByteArray &path) { return ::unlink(path.constData()) == 0 || errno == ENOENT; }

bool AcquireNamedLock(const QString &name) { return acquireLockFile(lockFilePath(name), 0644); }
bool ReleaseNamedLock(const QString &name) { return releaseLockFile(lockFilePath(name)); }
int64_t NamedLockHolder(const QString &name) { return lockFileHolder(lockFilePath(name)); }
bool BreakNamedLock(const QString &name) { return breakLockFile(lockFilePath(name)); }

bool AcquireNamedLockIn(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && acquireLockFile(lockFilePathIn(folder, name), 0600);
}
bool ReleaseNamedLockIn(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && releaseLockFile(lockFilePathIn(folder, name));
}
int64_t NamedLockHolderIn(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? 0 : lockFileHolder(lockFilePathIn(folder, name));
}
bool BreakNamedLockIn(const QString &folder, const QString &name)
{
    return !folder.isEmpty() && breakLockFile(lockFilePathIn(folder, name));
}

} // namespace fmplat

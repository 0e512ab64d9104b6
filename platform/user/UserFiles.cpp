// What a process writes for the desktop user into that user's folders. A
// root process (setup, Veskar through pkexec) must never let the user's
// account steer its writes: a link planted at ~/Desktop or
// ~/.local/share/applications would otherwise send a root-made file into a
// folder of root's and hand it to the user. So every write for another user
// is made with that user's identity and walks the path one component at a
// time with O_NOFOLLOW.
#include "user/DesktopUser.h"

#include "system/FolderTree.h"
#include "system/UniqueFd.h"
#include "storage/FolderVolume.h"
#include "storage/Storage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <pwd.h>
#include <grp.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <poll.h>
#include <climits>
#include <cstring>
#include <vector>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fmplat {

namespace {

// The user whose identity a write takes; none for a plain write.
struct HomeWriter {
    bool asOtherUser = false;
    DesktopUserInfo user;
};

HomeWriter homeWriter()
{
    HomeWriter w;
    if (::geteuid() != 0)
        return w;
    if (!FindDesktopUser(&w.user) || w.user.uid == 0)
        return w;
    w.asOtherUser = true;
    return w;
}

// This thread's file-system identity is the user's while it lives. Linux
// keeps these per thread, and dropping fsuid 0 also drops the file
// capabilities, so the kernel checks the user's own rights.
class UserFsIdentity {
public:
    UserFsIdentity(uint32_t uid, uint32_t gid)
    {
        ::setfsgid(gid);
        ::setfsuid(uid);
        m_ok = static_cast<uint32_t>(::setfsuid(uid)) == uid && static_cast<uint32_t>(::setfsgid(gid)) == gid;
    }
    ~UserFsIdentity()
    {
        ::setfsuid(0);
        ::setfsgid(0);
    }
    UserFsIdentity(const UserFsIdentity &) = delete;
    UserFsIdentity &operator=(const UserFsIdentity &) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = false;
};


// True when path is folder or lies below it (never below "/" as a whole).
bool liesBelow(const QString &path, const QString &folder)
{
    const QString f = QDir::cleanPath(folder);
    return !f.isEmpty() && f != "/" && (path == f || path.startsWith(f + "/"));
}

// Opens folder (absolute, clean) component by component with O_NOFOLLOW,
// from the user's home when it lies there, else from "/"; with create, the
// missing folders are made (listed in *created). -1 when a component is a
// link or no folder, or cannot be opened or made.
int openFolderNoLinks(const QString &folder, const QString &home, bool create, QStringList *created)
{
    QString base = QStringLiteral("/");
    if (liesBelow(folder, home))
        base = QDir::cleanPath(home);
    // The home itself is the account's record, not the user's to steer.
    UniqueFd dir(::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return -1;
    const QString rest = folder == base ? QString() : folder.mid(base == "/" ? 1 : base.size() + 1);
    QString reached = base;
    for (const QString &name : rest.split('/', Qt::SkipEmptyParts)) {
        const QByteArray native = QFile::encodeName(name);
        reached = reached == "/" ? "/" + name : reached + "/" + name;
        int next = ::openat(dir.get(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(dir.get(), native.constData(), 0755) != 0 && errno != EEXIST)
                return -1;
            if (created)
                created->append(reached);
            next = ::openat(dir.get(), native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0)
            return -1; // ELOOP/ENOTDIR: a link or a file where a folder belongs
        dir.reset(next);
    }
    return dir.release();
}

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

bool plainMakeFolder(const QString &clean, QStringList *created)
{
    QStringList missing;
    for (QString p = clean; !p.isEmpty() && p != "/" && !QFileInfo::exists(p); p = QFileInfo(p).path())
        missing.prepend(p);
    if (!QDir().mkpath(clean))
        return false;
    if (created)
        *created += missing;
    return true;
}

} // namespace

bool MakeDesktopUserFolder(const QString &path, QStringList *created)
{
    if (path.isEmpty())
        return false;
    const QString clean = cleanAbsolute(path);
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser)
        return plainMakeFolder(clean, created);
    UserFsIdentity as(w.user.uid, w.user.gid);
    if (!as.ok())
        return false;
    const int fd = openFolderNoLinks(clean, w.user.home, true, created);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool WriteDesktopUserFile(const QString &path, const QByteArray &bytes, unsigned mode, QStringList *created)
{
    const QString clean = cleanAbsolute(path);
    const QString folder = QFileInfo(clean).path();
    const QString name = QFileInfo(clean).fileName();
    if (name.isEmpty())
        return false;
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser) {
        if (!plainMakeFolder(folder, created))
            return false;
        QSaveFile f(clean);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
            return false;
        return ::chmod(QFile::encodeName(clean).constData(), mode) == 0;
    }
    UserFsIdentity as(w.user.uid, w.user.gid);
    if (!as.ok())
        return false;
    UniqueFd dir(openFolderNoLinks(folder, w.user.home, true, created));
    if (dir.get() < 0)
        return false;
    const QByteArray target = QFile::encodeName(name);
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = "." + target + ".new" + QByteArray::number(::getpid()) + "-" + QByteArray::number(attempt);
        fd = ::openat(dir.get(), temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    UniqueFd file(fd);
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // renameat replaces a link at the name itself, never what it points to.
    const bool ok = done == bytes.size() && ::fchmod(fd, mode & 07777) == 0 && ::fsync(fd) == 0 &&
                    ::renameat(dir.get(), temporary.constData(), dir.get(), target.constData()) == 0;
    if (!ok)
        ::unlinkat(dir.get(), temporary.constData(), 0);
    return ok;
}

bool RemoveDesktopUserEntry(const QString &path)
{
    const QString clean = cleanAbsolute(path);
    const QByteArray name = QFile::encodeName(QFileInfo(clean).fileName());
    if (name.isEmpty())
        return false;
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser) {
        struct stat st {};
        const QByteArray native = QFile::encodeName(clean);
        if (::lstat(native.constData(), &st) != 0)
            return errno == ENOENT;
        return (S_ISDIR(st.st_mode) ? ::rmdir(native.constData()) : ::unlink(native.constData())) == 0;
    }
    UserFsIdentity as(w.user.uid, w.user.gid);
    if (!as.ok())
        return false;
    UniqueFd dir(openFolderNoLinks(QFileInfo(clean).path(), w.user.home, false, nullptr));
    if (dir.get() < 0)
        return errno == ENOENT;
    struct stat st {};
    if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT;
    return ::unlinkat(dir.get(), name.constData(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) == 0;
}

int OpenDesktopUserFile(const QString &path, int flags, unsigned mode)
{
    const QString clean = cleanAbsolute(path);
    const QByteArray name = QFile::encodeName(QFileInfo(clean).fileName());
    if (name.isEmpty())
        return -1;
    flags |= O_NOFOLLOW | O_CLOEXEC;
    const bool create = (flags & O_CREAT) != 0;
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser) {
        if (create && !plainMakeFolder(QFileInfo(clean).path(), nullptr))
            return -1;
        return ::open(QFile::encodeName(clean).constData(), flags, mode);
    }
    UserFsIdentity as(w.user.uid, w.user.gid);
    if (!as.ok())
        return -1;
    UniqueFd dir(openFolderNoLinks(QFileInfo(clean).path(), w.user.home, create, nullptr));
    if (dir.get() < 0)
        return -1;
    return ::openat(dir.get(), name.constData(), flags, mode);
}

bool ReadDesktopUserFile(const QString &path, QByteArray *bytes)
{
    bytes->clear();
    // Non-blocking, so that a pipe planted in its place cannot hold the
    // reader; only a plain file is read.
    UniqueFd fd(OpenDesktopUserFile(path, O_RDONLY | O_NONBLOCK, 0));
    struct stat st {};
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes->clear();
            return false;
        }
        if (n == 0)
            return true;
        bytes->append(buffer, int(n));
    }
}

namespace {

// What cannot go stays; the rest goes on.
void removeTree(const QByteArray &path)
{
    RemoveFolderTree(path);
}

bool gone(const QByteArray &path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) != 0 && errno == ENOENT;
}

} // namespace

namespace {

constexpr int kChildHasNoIdentity = 125;

// The user's groups (its own and the supplementary ones), looked up before
// a child takes them: a child of a threaded process must not ask the
// account database.
bool groupsOf(const char *name, gid_t gid, std::vector<gid_t> *groups)
{
    int count = 64;
    groups->assign(static_cast<size_t>(count), 0);
    if (::getgrouplist(name, gid, groups->data(), &count) < 0) {
        groups->resize(size_t(count));
        if (::getgrouplist(name, gid, groups->data(), &count) < 0)
            return false;
    }
    groups->resize(size_t(count));
    return true;
}

// In a child: this user's identity alone, for good; false when any part of
// it could not be taken.
bool takeIdentity(const std::vector<gid_t> &groups, gid_t gid, uid_t uid)
{
    return ::setgroups(groups.size(), groups.data()) == 0 && ::setresgid(gid, gid, gid) == 0 &&
           ::setresuid(uid, uid, uid) == 0 && ::geteuid() != 0;
}

// Runs work in a child process that holds a user's identity alone (the user,
// its group and its supplementary groups, looked up before the child
// starts), so only that user's rights decide what the work may do. The
// child's exit code; -1 when it did not run as that user. Waits for the
// child as long as it runs (runAsUserWithin below has a limit).
int runAsUserInChild(const QByteArray &name, uid_t uid, gid_t gid, const std::function<int()> &work)
{
    std::vector<gid_t> groups;
    if (!groupsOf(name.constData(), gid, &groups))
        return -1;
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (!takeIdentity(groups, gid, uid))
            ::_exit(kChildHasNoIdentity);
        ::_exit(work());
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) == kChildHasNoIdentity)
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

bool RemoveDesktopUserTree(const QString &path)
{
    const QString clean = cleanAbsolute(path);
    if (clean == QLatin1String("/"))
        return false;
    const QByteArray native = QFile::encodeName(clean);
    if (::geteuid() != 0) {
        removeTree(native);
        return gone(native);
    }
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser)
        return false; // root's own rights are never the user's
    runAsUserInChild(QFile::encodeName(w.user.name), w.user.uid, w.user.gid, [&native] {
        removeTree(native);
        return 0;
    });
    return gone(native);
}

namespace {

// Runs work as a user (the identity runAsUserInChild gives) in a grandchild
// of this process, with a time limit, and hands back what it wrote to the
// descriptor it is given. The child in between ends at once, so init
// reaps the grandchild: a grandchild stuck in the kernel on a folder that
// does not answer keeps no thread of this process waiting, and its alarm
// ends it the moment its call comes back. The first byte the work's
// output holds is its result code; -1 when it did not run as that user or
// did not answer in time.
int runAsUserWithin(uid_t uid, const std::function<int(int out)> &work, int limitMs, QByteArray *output)
{
    struct passwd entry {};
    struct passwd *found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found)
        return -1;
    std::vector<gid_t> groups;
    const gid_t gid = found->pw_gid;
    if (!groupsOf(found->pw_name, gid, &groups))
        return -1;
    int pipe[2] = {-1, -1};
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    UniqueFd readEnd(pipe[0]);
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(pipe[1]);
        return -1;
    }
    if (child == 0) {
        if (::fork() != 0)
            ::_exit(0);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGALRM, SIG_DFL);
        ::signal(SIGPIPE, SIG_DFL);
        ::alarm(unsigned(limitMs / 1000 + 2));
        if (!takeIdentity(groups, gid, uid))
            ::_exit(kChildHasNoIdentity);
        ::_exit(work(pipe[1]));
    }
    ::close(pipe[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray bytes;
    for (;;) {
        const qint64 left = limitMs - timer.elapsed();
        struct pollfd ready {readEnd.get(), POLLIN, 0};
        if (left <= 0 || ::poll(&ready, 1, int(left)) <= 0)
            return -1; // no answer in time: the grandchild is left to end by itself
        char chunk[4096];
        const ssize_t n = ::read(readEnd.get(), chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, int(n));
    }
    if (bytes.isEmpty())
        return -1;
    if (output)
        *output = bytes.mid(1);
    return static_cast<unsigned char>(bytes.at(0));
}

void writeAll(int fd, const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= size_t(n);
    }
}

// The block device node (/dev/...) behind a whole mounted file system;
// empty when the mount names none that can be told.
QString deviceNodeOfMount(const MountEntry &mount)
{
    if (mount.source.startsWith(QLatin1String("/dev/")))
        return mount.source;
    const quint64 device = mount.fsType.startsWith(QLatin1String("fuse"))
                               ? FuseDaemonDevice(mount.rawDev, mount.mountPoint)
                               : (major(dev_t(mount.rawDev)) != 0 ? mount.rawDev : 0);
    if (!device)
        return {};
    QFile uevent(QStringLiteral("/sys/dev/block/%1:%2/uevent").arg(major(dev_t(device))).arg(minor(dev_t(device))));
    if (!uevent.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray &line : uevent.readAll().split('\n'))
        if (line.startsWith("DEVNAME="))
            return QStringLiteral("/dev/") + QString::fromUtf8(line.mid(8));
    return {};
}

} // namespace

UserFolderAccess CheckUserFolderAccess(uint32_t uid, const QString &path, QString *resolved)
{
    // A folder's check ends at once; a mount that does not answer may keep
    // it in the kernel for minutes.
    constexpr int kCheckLimitMs = 5000;
    if (resolved)
        resolved->clear();
    if (path.isEmpty())
        return UserFolderAccess::NotReadable;
    const QByteArray native = QFile::encodeName(path);
    QString canonical;
    if (::geteuid() != 0 || uid == 0) {
        if (::geteuid() != 0 && uid != ::geteuid())
            return UserFolderAccess::NotReadable;
        const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return UserFolderAccess::NotReadable;
        ::close(fd);
        canonical = QFileInfo(path).canonicalFilePath();
    } else {
        // The user's own lookup resolves the links and opens the folder: the
        // answer is about the folder that user reaches, nothing else.
        QByteArray reached;
        const int code = runAsUserWithin(uid, [&native](int out) {
            char real[PATH_MAX + 1];
            const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            const char fail = 1;
            if (fd < 0 || !::realpath(native.constData(), real)) {
                writeAll(out, &fail, 1);
                return 1;
            }
            ::close(fd);
            const char ok = 0;
            writeAll(out, &ok, 1);
            writeAll(out, real, std::strlen(real));
            return 0;
        }, kCheckLimitMs, &reached);
        if (code < 0)
            return UserFolderAccess::NoAnswer;
        if (code != 0 || reached.isEmpty())
            return UserFolderAccess::NotReadable;
        canonical = QFile::decodeName(reached);
    }
    if (canonical.isEmpty())
        return UserFolderAccess::NotReadable;
    // The root of a mounted file system: the whole drive.
    for (const MountEntry &mount : MountTable()) {
        if (mount.mountPoint != canonical || mount.root != QLatin1String("/") || uid == 0)
            continue;
        const QByteArray node = QFile::encodeName(deviceNodeOfMount(mount));
        const bool canRead =
            !node.isEmpty() && (::geteuid() != 0 ? ::access(node.constData(), R_OK) == 0
                                                 : runAsUserWithin(uid, [&node](int out) {
                                                       const int fd = ::open(node.constData(), O_RDONLY | O_CLOEXEC);
                                                       const char code = fd < 0 ? 1 : 0;
                                                       writeAll(out, &code, 1);
                                                       return int(code);
                                                   }, kCheckLimitMs, nullptr) == 0);
        if (!canRead)
            return UserFolderAccess::WholeDrive;
    }
    if (resolved)
        *resolved = canonical;
    return UserFolderAccess::Readable;
}

bool UserCanReadFolder(uint32_t uid, const QString &path)
{
    return CheckUserFolderAccess(uid, path) == UserFolderAccess::Readable;
}

bool GiveToDesktopUser(const QString &path)
{
    const HomeWriter w = homeWriter();
    if (!w.asOtherUser)
        return true; // what an ordinary user creates is theirs already
    const QString clean = cleanAbsolute(path);
    QString base;
    if (liesBelow(clean, w.user.home))
        base = w.user.home;
    else if (liesBelow(clean, w.user.runtimeDir))
        base = w.user.runtimeDir;
    else
        return true; // only the user's own folders change hands
    if (clean == QDir::cleanPath(base))
        return ::lchown(QFile::encodeName(clean).constData(), w.user.uid, w.user.gid) == 0;
    // Reached with no link on the way, so the entry changing hands is the one
    // in the user's folder, not one a link leads to.
    UniqueFd dir(openFolderNoLinks(QFileInfo(clean).path(), base, false, nullptr));
    if (dir.get() < 0)
        return false;
    return ::fchownat(dir.get(), QFile::encodeName(QFileInfo(clean).fileName()).constData(), w.user.uid, w.user.gid,
                      AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace fmplat

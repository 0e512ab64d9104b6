/*
 * Starts children by fork and execve, keeps a locked table of their pids and uids, and finds the
 * process behind a local connection. A started child enters the table before the start returns and
 * stays until it is unregistered. The peer lookups do not read the table themselves: a caller
 * passes the registered pids in as candidates, or checks the pid it gets back.
 */
#include "system/ChildProcess.h"
#include "system/ExecVector.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <cerrno>
#include <grp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace fmplat {

namespace {

// Guards g_children, which maps a child's pid to the uid it was registered with.
QMutex g_mutex;
QHash<int64_t, uint32_t> g_children;

} // namespace

int OpenPidFd(int64_t pid)
{
#ifdef SYS_pidfd_open
    const long fd = ::syscall(SYS_pidfd_open, pid_t(pid), 0);
    return fd < 0 ? -1 : int(fd);
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

// True means only that fork worked. A child that cannot drop its rights, change folder or execute
// the program exits with 127 later, and *out is written only on success.
bool StartWatchedChild(const QString &program, const QStringList &arguments, const UserLogin *user,
                       const QStringList &extraVariables, ChildStart *out)
{
    // Both vectors are built before fork, because the child must not allocate: another thread may
    // have held the heap's lock at that moment.
    const ExecVector argv = ExecVector::Command(program, arguments);
    std::vector<QByteArray> environment = ChildEnvironment(user);
    // An unset variable is left out, while one set to nothing is passed on as "NAME=".
    for (const QString &name : extraVariables)
        if (qEnvironmentVariableIsSet(name.toLatin1().constData()))
            environment.push_back(name.toLatin1() + "=" + qgetenv(name.toLatin1().constData()));
    const ExecVector envp(std::move(environment));
    // Only root can change to another user. Otherwise the child keeps this process's ids, and user
    // affects just its environment and starting folder.
    const bool drop = user && ::geteuid() == 0;
    const uid_t uid = drop ? uid_t(user->uid) : ::geteuid();
    const gid_t gid = drop ? gid_t(user->gid) : ::getegid();
    const QByteArray home = user ? QFile::encodeName(user->home) : QByteArray("/");
    const pid_t parent = ::getpid();

    // Held across fork so the child is in the list before anyone can ask.
    QMutexLocker lock(&g_mutex);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        if (drop && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0))
            _exit(127);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The death signal is requested after setuid, since a change of credentials clears it. It
        // misses a parent that ended before the request, which a changed parent pid reveals.
        if (::getppid() != parent)
            _exit(127);
        if (::chdir(home.constData()) != 0 && ::chdir("/") != 0)
            _exit(127);
        ::execve(argv.first(), argv.data(), envp.data());
        // Reached only when execve failed. _exit skips the exit handlers and buffers copied from
        // the parent.
        _exit(127);
    }
    g_children.insert(child, uint32_t(uid));
    lock.unlock();
    out->pid = child;
    out->pidfd = OpenPidFd(child);
    return true;
}

void RegisterChild(int64_t pid, uint32_t uid)
{
    QMutexLocker lock(&g_mutex);
    g_children.insert(pid, uid);
}

// Has to happen before the pid can be reused, or the table would vouch for a stranger. An unknown
// pid is ignored.
void UnregisterChild(int64_t pid)
{
    QMutexLocker lock(&g_mutex);
    g_children.remove(pid);
}

bool IsRegisteredChild(int64_t pid, uint32_t *uid)
{
    QMutexLocker lock(&g_mutex);
    const auto it = g_children.constFind(pid);
    if (it == g_children.constEnd())
        return false;
    if (uid)
        *uid = it.value();
    return true;
}

// Returns a copy in no particular order, which may be outdated as soon as the lock is released.
QList<int64_t> RegisteredChildren()
{
    QMutexLocker lock(&g_mutex);
    return g_children.keys();
}

bool ProcessUid(int64_t pid, uint32_t *uid)
{
    struct stat st {};
    if (::stat(QByteArray("/proc/" + QByteArray::number(qlonglong(pid))).constData(), &st) != 0)
        return false;
    *uid = st.st_uid;
    return true;
}

namespace {

// The inode of the socket 127.0.0.1:peerPort -> 127.0.0.1:localPort from /proc/net/tcp.
quint64 tcpSocketInode(uint16_t localPort, uint16_t peerPort)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return 0;
    // Addresses are in the kernel's byte order as hex: 127.0.0.1 is 0100007F.
    const QByteArray local = "0100007F:" + QByteArray::number(peerPort, 16).toUpper().rightJustified(4, '0');
    // The row sought is the peer's own end, so its local address carries peerPort. With localPort
    // 8080 and peerPort 50000, local ends in C350 and remote in 1F90; port 80 is padded to 0050.
    const QByteArray remote = "0100007F:" + QByteArray::number(localPort, 16).toUpper().rightJustified(4, '0');
    table.readLine(); // heading
    while (!table.atEnd()) {
        // Collapsing the padding puts the columns at fixed indexes: 1 and 2 are the addresses, 9
        // the inode.
        const QList<QByteArray> f = table.readLine().simplified().split(' ');
        if (f.size() > 9 && f[1] == local && f[2] == remote)
            return f[9].toULongLong();
    }
    return 0;
}

} // namespace

int64_t TcpPeerProcess(uint16_t localPort, uint16_t peerPort, const QList<int64_t> &candidates)
{
    const quint64 inode = tcpSocketInode(localPort, peerPort);
    if (!inode)
        return -1;
    const QString wanted = QStringLiteral("socket:[%1]").arg(inode);
    for (int64_t pid : candidates) {
        const QString fdDir = QStringLiteral("/proc/%1/fd").arg(pid);
        // The links lead to sockets, not regular files, so QDir lists them only with the System
        // filter. A folder that cannot be read yields no entries, and the search goes on.
        for (const QString &fd : QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            char target[64] = {};
            const QByteArray link = QFile::encodeName(fdDir + "/" + fd);
            // readlink adds no NUL, hence the explicit length. The wanted text has at most 8 + 20
            // + 1 = 29 characters, so a target cut at 63 cannot match by mistake.
            const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
            if (n > 0 && wanted == QLatin1String(target, int(n)))
                return pid;
        }
    }
    return -1;
}

bool LocalSocketPeer(intptr_t fd, int64_t *pid, uint32_t *uid)
{
    // The kernel recorded these when the connection was made, so they do not follow a descriptor
    // handed to another process later.
    struct ucred cred {};
    socklen_t length = sizeof cred;
    if (::getsockopt(int(fd), SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    *pid = cred.pid;
    *uid = cred.uid;
    return true;
}

} // namespace fmplat

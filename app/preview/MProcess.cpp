/*
 * Starts a helper program as a child and follows it on a watcher thread, which reports 2 for
 * running and 0 for ended. start chooses the user, launches the child and gives its pid and two
 * descriptors to watch. m_pid is shared as an atomic: whoever swaps it to 0 takes over the pid.
 * state only peeks at the child and leaves the reaping to the watcher or, after destruction, to a
 * detached thread.
 */
#include "MProcess.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include "system/ChildProcess.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

namespace {
QMutex g_extraMutex;
QStringList g_extraVariables;
} // namespace

void MProcess::setExtraVariables(const QStringList &names)
{
    QMutexLocker lock(&g_extraMutex);
    g_extraVariables = names;
}

MProcess::MProcess(QObject *parent) : QObject(parent) {}

MProcess::~MProcess()
{
    // The child is not killed here, only let go; a caller that wants it gone calls terminate()
    // first.
    const qint64 pid = m_pid.exchange(0);
    joinWatcher();
    // Not ours to serve any more; it is reaped when it ends so no zombie stays.
    if (pid > 0) {
        fmplat::UnregisterChild(pid);
        std::thread([pid] { ::waitpid(pid_t(pid), nullptr, 0); }).detach();
    }
}

void MProcess::joinWatcher()
{
    if (m_stopfd >= 0) {
        const uint64_t one = 1;
        // Wakes the poll in watch, which has no timeout when there is a pidfd. The descriptor may
        // be closed only after the join, as the watcher still polls it.
        [[maybe_unused]] ssize_t n = ::write(m_stopfd, &one, sizeof one);
    }
    if (m_watcher.joinable())
        m_watcher.join();
    if (m_stopfd >= 0)
        ::close(m_stopfd);
    m_stopfd = -1;
}

bool MProcess::start(const QString &program, const QStringList &arguments, bool asDesktopUser, bool show)
{
    Q_UNUSED(show);
    // A new start waits for the earlier watcher, which has reported the end by then.
    if (m_watcher.joinable()) {
        if (state() == 2)
            return false; // the earlier child still runs
        // Ended or killed: its watcher reaps it, reports the end and returns.
        m_watcher.join();
        if (m_stopfd >= 0)
            ::close(m_stopfd);
        m_stopfd = -1;
    }
    m_lastError = NoError;
    if (!QFileInfo(program).isExecutable()) {
        qDebug().noquote() << "MProcess: not started (missing): " + program;
        m_lastError = ProgramMissing;
        return false;
    }
    fmplat::UserLogin login;
    const fmplat::UserLogin *user = nullptr;
    // Without root rights user stays null and asDesktopUser is not looked at.
    if (::geteuid() == 0) {
        // Whatever a helper parses is outside data: it never runs as root.
        bool serviceAccount = false;
        QString why;
        if (!asDesktopUser || !fmplat::FindParserUser(&login, &serviceAccount, &why)) {
            qDebug().noquote() << "MProcess: not started: " + program + ": " + why;
            m_lastError = NoUser;
            return false;
        }
        if (serviceAccount && !m_serviceAccountAllowed) {
            qDebug().noquote() << "MProcess: not started without a desktop user: " + program;
            m_lastError = NeedsDesktopUser;
            return false;
        }
        user = &login;
    }
    QStringList extra;
    {
        QMutexLocker lock(&g_extraMutex);
        extra = g_extraVariables;
    }
    fmplat::ChildStart child;
    if (!fmplat::StartWatchedChild(program, arguments, user, extra, &child)) {
        m_lastError = StartFailed;
        return false;
    }
    m_stopfd = ::eventfd(0, EFD_CLOEXEC);
    // Stored before the watcher starts: if the child ends at once, the watcher sets m_pid back to
    // 0, and a later store would bring the dead pid back.
    m_pid.store(child.pid);
    m_ended.store(false);
    m_watcher = std::thread(&MProcess::watch, this, child.pid, child.pidfd, m_stopfd);
    return true;
}

void MProcess::watch(qint64 pid, int pidfd, int stopfd)
{
    emit stateChanged(2);
    bool ended = false;
    while (!ended) {
        pollfd fds[2] = {{stopfd, POLLIN, 0}, {pidfd, POLLIN, 0}};
        // Without a pidfd the child is looked at every 100 ms.
        const int n = ::poll(fds, pidfd >= 0 ? 2 : 1, pidfd >= 0 ? -1 : 100);
        if (n < 0 && errno != EINTR)
            break;
        // Asked to stop: leaves without reaping or reporting, even if the child ended at the same
        // moment.
        if (fds[0].revents)
            break;
        if (pidfd >= 0 ? (fds[1].revents != 0) : true) {
            siginfo_t info {};
            // With WNOHANG a running child also gives 0, so si_pid must be compared. WNOWAIT
            // leaves the child unreaped, which keeps its pid from being reused until it is
            // unregistered.
            if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
                ended = true;
        }
    }
    if (ended) {
        // Out of the served list before the pid can be reused, then reaped.
        fmplat::UnregisterChild(pid);
        int status = 0;
        ::waitpid(pid_t(pid), &status, 0);
        qint64 expected = pid;
        // Clears only its own pid; terminate() or the destructor may have taken it already.
        m_pid.compare_exchange_strong(expected, 0);
        m_ended.store(true);
        emit stateChanged(0);
    }
    if (pidfd >= 0)
        ::close(pidfd);
}

int MProcess::state() const
{
    const qint64 pid = m_pid.load();
    if (pid <= 0)
        return 0;
    siginfo_t info {};
    if (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid)
        return 0;
    return 2;
}

bool MProcess::waitForExit(int ms)
{
    // Looks first and then checks the time, so 0 ms still gives one look. With 25 ms it looks at
    // 0, 10, 20 and 30.
    for (int waited = 0;; waited += 10) {
        if (state() == 0)
            return true;
        if (waited >= ms)
            return false;
        ::usleep(10000);
    }
}

void MProcess::terminate()
{
    // The swap makes a second call do nothing. The watcher still reaps the child and reports the
    // end.
    const qint64 pid = m_pid.exchange(0);
    if (pid > 0)
        ::kill(pid_t(pid), SIGKILL);
}

// One watched child program. The child is a direct child of this process
// (fork and execv); as root it runs as the desktop user, never as root, and
// without a desktop user it does not start. A watcher thread waits on the
// child's pidfd and a stop eventfd and reports 2 when the child runs and 0
// when it has ended.
#pragma once

#include <QObject>
#include <QStringList>
#include <atomic>
#include <thread>

class MProcess : public QObject {
    Q_OBJECT
public:
    explicit MProcess(QObject *parent = nullptr);
    // Stops watching (no notification) and forgets the child; the child itself goes on.
    ~MProcess() override;

    enum StartError { NoError, ProgramMissing, NoUser, NeedsDesktopUser, StartFailed };

    // True when the program was started. asDesktopUser: as the desktop user
    // when this process is root (no desktop user: false). show is unused: the
    // helpers have no window of their own at start.
    bool start(const QString &program, const QStringList &arguments, bool asDesktopUser, bool show);
    int state() const;
    // Why the last start failed (NoError after a start).
    StartError lastError() const { return m_lastError; }
    bool hasProcess() const { return m_pid.load() > 0; }
    qint64 processId() const { return m_pid.load(); }
    // True when no child is held or it ends within ms.
    bool waitForExit(int ms);
    // SIGKILL; the child is forgotten at once, the watcher still reports the end.
    void terminate();

    // Environment variables passed on to every child besides the small set.
    static void setExtraVariables(const QStringList &names);

    // Whether a root process may start the program under the preview account
    // when the desktop is root's (or there is none). The preview worker may;
    // the media player, which needs the desktop user's display, may not.
    void setServiceAccountAllowed(bool allowed) { m_serviceAccountAllowed = allowed; }

signals:
    void stateChanged(int state);

private:
    void joinWatcher();
    void watch(qint64 pid, int pidfd, int stopfd);

    bool m_serviceAccountAllowed = true;
    StartError m_lastError = NoError;
    std::atomic<qint64> m_pid{0};
    std::atomic<bool> m_ended{true};
    int m_stopfd = -1;
    std::thread m_watcher;
};

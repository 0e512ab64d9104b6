// Tessivo's server mode: a local socket in the desktop user's runtime folder
// that serves exactly one client, the Veskar that started this worker
// (checked through the kernel's peer credentials). Preview and repair
// requests run on a pool of 10 threads, PDF requests on a thread of their own.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QLocalSocket>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QThread>
#include <QWaitCondition>

#include "PreviewChannel.h"

class QLocalServer;
class QThreadPool;
class QTimer;
class MIODeviceClient;

// The worker's own names (Veskar's supervision has a TaskData of its own).
namespace tessivo {

class TaskData : public QObject {
    Q_OBJECT
public:
    qint32 requestType = 0;
    QByteArray requestPayload;
    qint32 replyType = 0;
    qint32 status = 0;
    QByteArray replyPayload;
    preview::TaskWire request;
    preview::PreviewTaskResponseData response;
    QString suffix;
    MIODeviceClient *client = nullptr;

    bool parseRequest();

signals:
    void taskFinished();
};

// Runs one request to its end on the calling thread and emits taskFinished last.
void RunPreviewTask(TaskData *task);

class TaskHandler {
public:
    virtual ~TaskHandler() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void enqueue(TaskData *task) = 0;
    virtual bool accepts(const QString &suffix) const = 0;
};

class ConCurrencyTaskHandler : public QObject, public TaskHandler {
    Q_OBJECT
public:
    void start() override;
    void stop() override;
    void enqueue(TaskData *task) override;
    bool accepts(const QString &) const override { return true; }

private:
    QThreadPool *m_pool = nullptr;
};

class PDFTaskHandler : public QThread, public TaskHandler {
    Q_OBJECT
public:
    static constexpr int kMaxWaiting = 50;
    void start() override;
    void stop() override;
    void enqueue(TaskData *task) override;
    bool accepts(const QString &suffix) const override;

protected:
    void run() override;

private:
    QMutex m_mutex;
    QWaitCondition m_condition;
    QList<TaskData *> m_tasks;
    bool m_stop = false;
};

// Waits on a pidfd of the parent and an eventfd; emits parentProcessStop when the parent ends.
class ParentProcessMonitor : public QObject {
    Q_OBJECT
public:
    explicit ParentProcessMonitor(qint64 parentPid);
    ~ParentProcessMonitor() override;
    bool isValid() const { return m_pidfd >= 0 && m_stopfd >= 0; }
    void signalStop();

public slots:
    void StartMonitor();

signals:
    void parentProcessStop();

private:
    int m_pidfd = -1;
    int m_stopfd = -1;
};

class WorkServer : public QObject {
    Q_OBJECT
public:
    WorkServer();
    ~WorkServer() override;
    bool init(const QStringList &arguments);
    QString socketPath() const { return m_socketPath; }

public slots:
    void onNewConnection();
    void onRecv();
    void OnTaskFinished();
    void onTimeOut();
    void resetTimer();
    void Stop();
    void onConnectError(QLocalSocket::LocalSocketError socketError);
    void onConnectStateChanged(QLocalSocket::LocalSocketState socketState);

signals:
    void onStartMonitParentProcess();

private:
    void checkTaskLimit();

    QLocalServer *m_server = nullptr;
    QLocalSocket *m_client = nullptr;
    QTimer *m_idleTimer = nullptr;
    QTimer *m_limitTimer = nullptr;
    preview::FrameReader m_received;
    QSet<TaskData *> m_pending;
    QHash<TaskData *, qint64> m_previewStarted; // kPreview tasks and when they were taken on
    QElapsedTimer m_clock;
    int m_running = 0;
    bool m_daemon = false;
    bool m_stopping = false;
    bool m_clientVerified = false;
    qint64 m_parentPid = 0;
    int m_idleMs = 300000;
    qint64 m_taskLimitMs = 300000;
    QString m_socketPath;
    PDFTaskHandler *m_pdfHandler = nullptr;
    ConCurrencyTaskHandler *m_concurrentHandler = nullptr;
    ParentProcessMonitor *m_monitor = nullptr;
    QThread *m_monitorThread = nullptr;
    MIODeviceClient *m_fileClient = nullptr;
};

// The folder that holds the control socket: $XDG_RUNTIME_DIR when it is a
// folder of this user's with mode 0700; empty otherwise.
QString WorkerRuntimeFolder();

} // namespace tessivo

#include "WorkServer.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QThreadPool>
#include <QTimer>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "MFun.h"
#include "MIODeviceClient.h"
#include "PreviewExtensionTable.h"
#include "PreviewImageJob.h"
#include "system/ChildProcess.h"
#include "system/TestSettings.h"

using namespace preview;

namespace tessivo {

QString WorkerRuntimeFolder()
{
    const QString folder = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return {};
    struct stat st {};
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return {};
    return QDir::cleanPath(folder);
}

// ---- TaskData and the task run ----

bool TaskData::parseRequest()
{
    if (!ParseTaskData(requestPayload, &request))
        return false;
    suffix = PathSuffix(request.path);
    return true;
}

void RunPreviewTask(TaskData *task)
{
    QElapsedTimer clock;
    clock.start();
    const TaskWire &r = task->request;
    qInfo().noquote() << "PreviewTask::run start, taskID" << r.taskId << "file size: " << r.fileSize << " path:" << r.path;
    task->response.taskId = r.taskId;
    task->replyType = task->requestType;
    if (r.fileId == 0) {
        task->status = kNoFile;
        qInfo().noquote() << "PreviewTask::run fileID is nullptr taskid:" << r.taskId << " path:" << r.path;
    } else if (r.fileSize == 0) {
        task->status = kNoFile;
        qInfo().noquote() << "PreviewTask::run get file size is 0, taskid:" << r.taskId << " path:" << r.path;
    } else {
        MIOFile file(r.fileId, task->client);
        if (!file.open(QIODevice::ReadOnly)) {
            task->status = kNoFile;
            qInfo().noquote() << "PreviewTask::run file open fail, taskid:" << r.taskId << " path:" << r.path;
        } else {
            PreviewImageJob job(&file, r.path, task->requestType, r.reserved, r.token, r.openId);
            QByteArray png;
            quint32 flags = 0;
            if (job.load() && EncodePng(job.picture, &png)) {
                task->status = kOk;
                flags = job.repaired ? (kPreviewOk | kRepaired) : kPreviewOk;
            } else {
                const int code = job.errorCode;
                const bool office = PreviewExtensionTable::instance().contains(PreviewExtensionTable::Office,
                                                                                task->suffix.toLower());
                if (code == 1 || code == 8 || code == 16 || code == 17 || code == 18)
                    flags = kPreviewFailed;
                else
                    flags = office ? kCorrupted : kPreviewFailed;
                task->status = code == 0 ? kFailed : code;
            }
            file.setRemoteFlags(flags);
            file.close();
            task->response.image = task->status == kOk ? png : QByteArray();
            job.takeRepairedBytes(&task->response.repaired);
        }
    }
    // Every answer names its task, failures included: an answer without the
    // id would leave Veskar waiting for its time limit and then report a time-out.
    task->replyPayload = SerializeTaskResponse(task->response);
    qInfo().noquote() << "PreviewTask::run end, taskID" << r.taskId << " time cost:" << clock.elapsed() << "ms"
                      << " error code:" << task->status << " file path: " << r.path;
    emit task->taskFinished();
}

// ---- handlers ----

void ConCurrencyTaskHandler::start()
{
    if (!m_pool) {
        m_pool = new QThreadPool(this);
        m_pool->setMaxThreadCount(10);
    }
}

void ConCurrencyTaskHandler::stop()
{
    if (m_pool)
        m_pool->waitForDone(5000); // a decoder that hangs must not keep the worker alive
}

void ConCurrencyTaskHandler::enqueue(TaskData *task)
{
    m_pool->start([task] { RunPreviewTask(task); });
}

bool PDFTaskHandler::accepts(const QString &suffix) const { return MatchSuffix(suffix, {QStringLiteral("pdf")}); }

void PDFTaskHandler::start()
{
    m_stop = false;
    QThread::start(QThread::InheritPriority);
}

void PDFTaskHandler::stop()
{
    {
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_condition.wakeAll();
    }
    wait(5000);
}

void PDFTaskHandler::enqueue(TaskData *task)
{
    qInfo() << "office task come";
    TaskData *dropped = nullptr;
    {
        QMutexLocker lock(&m_mutex);
        m_tasks.append(task);
        if (m_tasks.size() > kMaxWaiting)
            dropped = m_tasks.takeFirst();
        m_condition.wakeAll();
    }
    if (dropped) {
        qInfo() << "one task discard";
        // Answered with the type it was asked with, so a repair is not taken for a preview.
        dropped->replyType = dropped->requestType;
        dropped->status = kPdfQueueFull;
        dropped->response.taskId = dropped->request.taskId;
        dropped->replyPayload = SerializeTaskResponse(dropped->response);
        emit dropped->taskFinished();
    }
}

void PDFTaskHandler::run()
{
    while (true) {
        TaskData *task = nullptr;
        {
            QMutexLocker lock(&m_mutex);
            while (m_tasks.isEmpty() && !m_stop)
                m_condition.wait(&m_mutex);
            if (m_stop)
                return;
            task = m_tasks.takeLast(); // newest first
        }
        RunPreviewTask(task);
    }
}

// ---- parent monitor ----

ParentProcessMonitor::ParentProcessMonitor(qint64 parentPid)
{
    // Only the process that really started us counts as the parent.
    if (parentPid <= 0 || ::getppid() != pid_t(parentPid))
        return;
    m_pidfd = fmplat::OpenPidFd(parentPid);
    m_stopfd = ::eventfd(0, EFD_CLOEXEC);
    if (::getppid() != pid_t(parentPid) && m_pidfd >= 0) {
        ::close(m_pidfd);
        m_pidfd = -1;
    }
}

ParentProcessMonitor::~ParentProcessMonitor()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    if (m_stopfd >= 0)
        ::close(m_stopfd);
}

void ParentProcessMonitor::signalStop()
{
    if (m_stopfd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] ssize_t n = ::write(m_stopfd, &one, sizeof one);
    }
}

void ParentProcessMonitor::StartMonitor()
{
    if (!isValid())
        return;
    while (true) {
        pollfd fds[2] = {{m_pidfd, POLLIN, 0}, {m_stopfd, POLLIN, 0}};
        const int n = ::poll(fds, 2, -1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || fds[1].revents)
            return;
        if (fds[0].revents) {
            emit parentProcessStop();
            return;
        }
    }
}

// ---- server ----

WorkServer::WorkServer()
{
    m_pdfHandler = new PDFTaskHandler;
    m_concurrentHandler = new ConCurrencyTaskHandler;
    m_monitorThread = new QThread;
    m_monitorThread->start(QThread::InheritPriority);
    m_clock.start();
}

WorkServer::~WorkServer()
{
    Stop();
    delete m_concurrentHandler;
    delete m_pdfHandler;
    delete m_monitor;
    delete m_monitorThread;
}

namespace {

qint64 settingMs(fmplat::TestSetting setting, qint64 fallback)
{
    bool ok = false;
    const qint64 v = fmplat::TestSettingBytes(setting).toLongLong(&ok);
    return ok && v > 0 ? v : fallback;
}

} // namespace

bool WorkServer::init(const QStringList &arguments)
{
    m_stopping = false;
    quint32 channel = 0;
    for (const QString &a : arguments) {
        if (a.startsWith("-d:"))
            channel = a.mid(3).toUInt();
        else if (a.startsWith("-daemon"))
            m_daemon = true;
        else if (a.startsWith("-p:"))
            m_parentPid = a.mid(3).toLongLong();
    }
    qInfo().noquote() << "Currently" << (m_daemon ? "in" : "NOT in") << "daemon mode";
    if (channel == 0) {
        qCritical() << "client random value is incorrect";
        return false;
    }
    if (m_parentPid <= 0) {
        qInfo() << "get parent pid fail";
        return false;
    }
    m_monitor = new ParentProcessMonitor(m_parentPid);
    if (!m_monitor->isValid()) {
        qInfo() << "open parent fail process";
        return false;
    }
    const QString runtime = WorkerRuntimeFolder();
    if (runtime.isEmpty()) {
        qInfo() << "no private runtime folder: the control channel has no safe place";
        return false;
    }
    // Limits: the idle time before the worker ends itself, and how long one
    // preview may run before the worker gives itself up (setting "preview_task_limit", seconds).
    m_idleMs = int(settingMs(fmplat::TestSetting::IdleMs, 300000));
    qint64 limitMs = 300000;
    const int configured = MFun::GetConfigValue("preview_task_limit").toInt();
    if (configured > 0)
        limitMs = qint64(configured) * 1000;
    m_taskLimitMs = settingMs(fmplat::TestSetting::TaskLimitMs, limitMs);

    m_fileClient = MIODeviceClient::instance();
    m_fileClient->ensureStarted();
    m_pdfHandler->start();
    m_concurrentHandler->start();
    m_monitor->moveToThread(m_monitorThread);
    connect(this, &WorkServer::onStartMonitParentProcess, m_monitor, &ParentProcessMonitor::StartMonitor);
    connect(m_monitor, &ParentProcessMonitor::parentProcessStop, this, &WorkServer::Stop);
    emit onStartMonitParentProcess();

    m_limitTimer = new QTimer(this);
    connect(m_limitTimer, &QTimer::timeout, this, &WorkServer::checkTaskLimit);
    m_limitTimer->start(int(qBound<qint64>(50, m_taskLimitMs / 4, 1000)));

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &WorkServer::onNewConnection);
    m_socketPath = runtime + "/" + ChannelName(channel);
    QLocalServer::removeServer(m_socketPath);
    if (!m_server->listen(m_socketPath) && !m_server->listen(m_socketPath)) {
        qInfo() << "listen server failure";
        return false;
    }
    if (!m_daemon)
        resetTimer();
    return true;
}

void WorkServer::onNewConnection()
{
    qInfo() << "new connection coming";
    if (m_stopping || !m_server || !m_server->hasPendingConnections())
        return;
    QLocalSocket *socket = m_server->nextPendingConnection();
    if (!socket) {
        qInfo() << "get next pendding connection fail";
        return;
    }
    int64_t pid = -1;
    uint32_t uid = 0;
    const bool fromParent = fmplat::LocalSocketPeer(socket->socketDescriptor(), &pid, &uid) && pid == m_parentPid;
    // The first client that is our parent stays the only one.
    if (!fromParent || m_clientVerified) {
        qInfo() << "connection refused, peer pid" << pid;
        socket->abort();
        socket->deleteLater();
        return;
    }
    m_clientVerified = true;
    connect(socket, &QLocalSocket::errorOccurred, this,
            &WorkServer::onConnectError);
    connect(socket, &QLocalSocket::stateChanged, this, &WorkServer::onConnectStateChanged);
    connect(socket, &QLocalSocket::readyRead, this, &WorkServer::onRecv);
    m_client = socket;
}

void WorkServer::onRecv()
{
    if (m_stopping)
        return;
    auto *socket = qobject_cast<QLocalSocket *>(sender());
    if (!socket) {
        qInfo() << "onReadData get nullptr";
        return;
    }
    const QByteArray bytes = socket->readAll();
    qInfo().noquote() << "data come, size:" << bytes.size() << " bytes";
    QList<TaskRequest> requests;
    if (!m_received.receiveRequests(bytes, &requests)) {
        qInfo().noquote() << "data come, size:" << bytes.size() << " bytes, but parse request data fail";
        return;
    }
    qInfo().noquote() << bytes.size() << " bytes, reqData counts:" << requests.size();
    if (!m_daemon && m_idleTimer)
        m_idleTimer->stop();
    for (int i = 0; i < requests.size(); ++i) {
        const TaskRequest &req = requests[i];
        if (req.taskType == kPreview || req.taskType == kFixFile) {
            qInfo().noquote() << "reqData[" << i << "]: type " << (req.taskType == kPreview ? "kPreview" : "kFixFile");
            auto *task = new TaskData;
            m_pending.insert(task);
            ++m_running;
            connect(task, &TaskData::taskFinished, this, &WorkServer::OnTaskFinished);
            task->requestType = req.taskType;
            task->requestPayload = req.payload;
            task->client = m_fileClient;
            if (task->parseRequest()) {
                if (req.taskType == kPreview)
                    m_previewStarted.insert(task, m_clock.elapsed());
                if (m_pdfHandler->accepts(task->suffix))
                    m_pdfHandler->enqueue(task);
                else
                    m_concurrentHandler->enqueue(task);
            } else {
                task->replyType = req.taskType;
                task->status = kBadRequest;
                qInfo() << "PreviewTask::run start, taskID unknow, because parese fail";
                emit task->taskFinished();
            }
        } else if (req.taskType == kQuit) {
            qInfo().noquote() << "reqData[" << i << "]: type kQuit";
            Stop();
            return;
        } else {
            qCritical().noquote() << "reqData[" << i << "]: type unknow, type value:" << req.taskType;
            if (!m_daemon && m_running <= 0)
                resetTimer();
        }
    }
}

void WorkServer::OnTaskFinished()
{
    auto *task = qobject_cast<TaskData *>(sender());
    if (!task || !m_pending.remove(task))
        return;
    m_previewStarted.remove(task);
    if (m_client && m_client->state() == QLocalSocket::ConnectedState) {
        m_client->write(BuildReplyFrame(task->replyType, task->status, task->replyPayload));
        m_client->flush();
    }
    --m_running;
    if (!m_daemon && m_running < 1)
        resetTimer();
    task->deleteLater();
}

void WorkServer::checkTaskLimit()
{
    const qint64 now = m_clock.elapsed();
    for (auto it = m_previewStarted.cbegin(); it != m_previewStarted.cend(); ++it) {
        if (now - it.value() > m_taskLimitMs) {
            // A decoder that does not come back cannot be stopped from outside
            // its thread: the worker gives itself up and Veskar starts a new one.
            qCritical().noquote() << "preview task over its time limit, taskID" << it.key()->request.taskId
                                  << "path:" << it.key()->request.path;
            std::abort();
        }
    }
}

void WorkServer::resetTimer()
{
    if (!m_idleTimer) {
        m_idleTimer = new QTimer(this);
        m_idleTimer->setSingleShot(true);
        connect(m_idleTimer, &QTimer::timeout, this, &WorkServer::onTimeOut);
    }
    m_idleTimer->start(m_idleMs);
}

void WorkServer::onTimeOut()
{
    if (m_client && m_client->state() == QLocalSocket::ConnectedState) {
        m_client->write(BuildReplyFrame(kQuit, 0, {}));
        m_client->flush();
    }
    Stop();
}

void WorkServer::Stop()
{
    m_stopping = true;
    if (m_limitTimer)
        m_limitTimer->stop();
    if (m_concurrentHandler)
        m_concurrentHandler->stop();
    if (m_pdfHandler)
        m_pdfHandler->stop();
    if (m_client) {
        m_client->disconnect(this);
        m_client->close();
        m_client->deleteLater();
        m_client = nullptr;
    }
    if (m_server) {
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
    }
    if (m_monitor)
        m_monitor->signalStop();
    if (m_monitorThread && m_monitorThread->isRunning()) {
        m_monitorThread->quit();
        m_monitorThread->wait();
    }
    QCoreApplication::quit();
}

void WorkServer::onConnectError(QLocalSocket::LocalSocketError socketError)
{
    qInfo() << "connect error:" << socketError;
}

void WorkServer::onConnectStateChanged(QLocalSocket::LocalSocketState socketState)
{
    qInfo() << "Connect status changed:" << socketState;
}

} // namespace tessivo

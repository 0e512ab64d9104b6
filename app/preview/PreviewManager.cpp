/*
 * Sends preview and repair tasks to a separate worker program over a local socket and reports
 * outcomes through onTaskFinish. A task moves from a pending to an in-flight list once it is
 * written, and leaves that by a reply, a timeout or the worker's death. Two schedulers, one for
 * each kind, run the update functions, which call SendTask; that starts the worker, connects and
 * checks the peer as needed. A failure the worker reports is remembered by file id and answered
 * from there until the caches are cleared. The lists own their tasks; m_highest only points into
 * the pending previews.
 */
#include "PreviewManager.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>
#include <atomic>

#include <sys/stat.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "MProcess.h"
#include "PreviewExtensionTable.h"
#include "system/ChildProcess.h"
#include "system/Process.h"
#include "user/DesktopUser.h"

using namespace preview;

namespace {

// Shared by previews and repairs, so a task id names one task across both in-flight lists. The
// first task gets 1000, as fetch_add returns the old value.
std::atomic<qint32> g_nextTaskId{1000};

const char *typeName(qint32 type)
{
    switch (type) {
    case kPreview: return "Preview";
    case kQuit: return "Quit";
    case kFixFile: return "FixFile";
    default: return "unknow";
    }
}

} // namespace

// ---- TaskScheduler ----

TaskScheduler::TaskScheduler(std::function<bool()> tick, QObject *parent)
    : QObject(parent), m_tick(std::move(tick)), m_timer(new QTimer)
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TaskScheduler::onTimeout);
    // Queued, so the tick runs from the event loop and not inside the code that asked for it.
    connect(this, &TaskScheduler::taskListChangedSig, this, &TaskScheduler::updateTaskListImpl, Qt::QueuedConnection);
}

TaskScheduler::~TaskScheduler()
{
    m_timer->disconnect(this);
    m_timer->stop();
    m_timer->deleteLater();
}

void TaskScheduler::updateTaskList()
{
    // Requests made before the queued pass has run share one tick.
    if (m_requested)
        return;
    m_requested = true;
    emit taskListChangedSig();
}

void TaskScheduler::updateTaskListImpl()
{
    // Cleared before the tick, so a request made during it queues another pass.
    m_requested = false;
    const bool again = m_tick();
    if (again && !m_timer->isActive())
        m_timer->start(200);
    else if (!again && m_timer->isActive())
        m_timer->stop();
}

void TaskScheduler::onTimeout() { updateTaskList(); }

// ---- helpers ----

void MapSidecarSuffix(QString &name)
{
    // Both suffixes of a pair have three letters, so only the last three characters change:
    // GX01.THM becomes GX01.JPG and clip.lrv becomes clip.MP4. A name without a listed suffix
    // stays as it is.
    static const char *const pairs[][2] = {{"THM", "JPG"}, {"SCR", "JPG"}, {"LRV", "MP4"}, {"LRF", "MP4"}};
    for (const auto &pair : pairs) {
        const QString from = QStringLiteral(".") + pair[0];
        if (name.endsWith(from, Qt::CaseInsensitive)) {
            name.replace(name.size() - 3, 3, QString::fromLatin1(pair[1]));
            return;
        }
    }
}

RepairedDataCache &RepairedDataCache::instance()
{
    static RepairedDataCache cache;
    return cache;
}

bool RepairedDataCache::add(MFileID fileId, const QByteArray &bytes)
{
    QMutexLocker lock(&m_mutex);
    // Bytes already held for a file are kept, and the entry does not become newer by being added
    // again.
    for (const auto &e : m_entries)
        if (e.first == fileId)
            return true;
    m_entries.append({fileId, QSharedPointer<QByteArray>::create(bytes)});
    // Only the two newest stay: after A, B and C the cache holds B and C. A caller that took A
    // through find keeps its bytes alive by the shared pointer.
    while (m_entries.size() > 2)
        m_entries.removeFirst();
    return true;
}

bool RepairedDataCache::find(MFileID fileId, QSharedPointer<QByteArray> *bytes)
{
    QMutexLocker lock(&m_mutex);
    for (const auto &e : m_entries)
        if (e.first == fileId) {
            *bytes = e.second;
            return true;
        }
    return false;
}

int RepairedDataCache::size()
{
    QMutexLocker lock(&m_mutex);
    return m_entries.size();
}

void RepairedDataCache::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

bool LoadWorkerPicture(const QByteArray &png, QPixmap *out)
{
    QBuffer buffer;
    buffer.setData(png);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    // The size comes from the header, so an oversized picture is turned down before its pixels are
    // decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxWorkerPictureSide || size.height() > kMaxWorkerPictureSide)
        return false;
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    *out = QPixmap::fromImage(image);
    return !out->isNull();
}

QString PreviewRuntimeFolder(QString *why)
{
    fmplat::UserLogin user;
    bool serviceAccount = false;
    QString reason;
    if (!fmplat::FindParserUser(&user, &serviceAccount, &reason)) {
        if (why)
            *why = reason;
        return {};
    }
    const QString folder = user.runtimeDir;
    // Set before the checks, so that each refusal below carries this reason. It is filled on
    // success too, so a caller looks at it only when the result is empty.
    if (why)
        *why = QStringLiteral("the runtime folder %1 of %2 is not a private folder of that user").arg(folder, user.name);
    // The preview account's private folder was made and checked just now.
    if (serviceAccount)
        return folder;
    if (folder.isEmpty())
        return {};
    if (!QFileInfo(folder).isDir()) {
        // A session normally has it; a root process makes it for the user when it does not.
        if (::geteuid() != 0 || !QDir().mkpath(folder))
            return {};
        if (::chown(QFile::encodeName(folder).constData(), user.uid, user.gid) != 0)
            return {};
    }
    struct stat st {};
    // lstat does not follow links, so a symbolic link in place of the folder fails the directory
    // test.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != user.uid)
        return {};
    // 077 covers the group and other bits: mode 0755 gives 055 here and is narrowed to 0700, while
    // 0700 gives 0 and is left alone.
    if ((st.st_mode & 077) != 0 && ::chmod(QFile::encodeName(folder).constData(), 0700) != 0)
        return {};
    return folder;
}

// ---- PreviewManager ----

PreviewManager::PreviewManager(QObject *parent)
    : QObject(parent),
      m_previewScheduler(new TaskScheduler([this] { return updatePreviewTaskList(); }, this)),
      m_fixScheduler(new TaskScheduler([this] { return updateFixTaskList(); }, this))
{
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.elapsed(); };
    m_program = AppGlobals::instance().programFolder + "/Tessivo";
    m_process = new MProcess(this);
    // The watcher reports from its own thread; the queued connection brings the report to this
    // object's thread. It can therefore come some time after the child has ended, a gap SendTask
    // has to allow for.
    connect(m_process, &MProcess::stateChanged, this, &PreviewManager::onWorkerStateChange, Qt::QueuedConnection);
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &PreviewManager::onRecvData);
    connect(m_socket, &QLocalSocket::stateChanged, this, &PreviewManager::onConnStateChanged);
}

PreviewManager::~PreviewManager()
{
    ClearTasks();
    // The socket and the process live on as children until the base destructor; cut off here, they
    // no longer call into a manager that is being taken apart.
    m_socket->disconnect(this);
    m_process->disconnect(this);
}

qint64 PreviewManager::workerPid() const { return m_process->processId(); }

// Handles a file by where it already stands: a remembered outcome is signalled again at once, a
// waiting task moves to the end of the list, one in flight is left alone, and only otherwise a new
// task is made. The end of the list is sent first, so the file asked for last comes first. False
// is returned only for a null object.
bool PreviewManager::AddTask(const PreviewObjPtr &previewObj, bool highestProp, bool longTimeCostPreview)
{
    if (!previewObj)
        return false;
    const quint64 id = previewObj->fileId;
    if (m_previewStatus.contains(id)) {
        emit onTaskFinish(previewObj->fileId, m_previewStatus.value(id), kPreview, {});
        return true;
    }
    for (int i = 0; i < m_pendingPreviews.size(); ++i) {
        TaskData *t = m_pendingPreviews[i];
        if (t->previewObj == previewObj || t->previewObj->isSame(*previewObj)) {
            m_pendingPreviews.move(i, m_pendingPreviews.size() - 1);
            if (highestProp)
                m_highest = t;
            m_previewScheduler->updateTaskList();
            return true;
        }
    }
    for (TaskData *t : qAsConst(m_inFlightPreviews))
        if (t->previewObj == previewObj || t->previewObj->isSame(*previewObj))
            return true;
    auto *task = new TaskData;
    task->taskId = g_nextTaskId.fetch_add(1);
    task->previewObj = previewObj;
    task->sendTime = now();
    task->longTimeCost = longTimeCostPreview;
    m_pendingPreviews.append(task);
    if (highestProp)
        m_highest = task;
    // The front is the task asked for longest ago. Being dropped is not remembered, so the file
    // can be added again later.
    while (m_pendingPreviews.size() > kMaxPending) {
        TaskData *oldest = m_pendingPreviews.takeFirst();
        emit onTaskFinish(oldest->previewObj->fileId, kDropped, kPreview, {});
        // m_highest does not own its task and must not outlive it.
        if (m_highest == oldest)
            m_highest = nullptr;
        delete oldest;
    }
    m_previewScheduler->updateTaskList();
    return true;
}

// Works like AddTask for repairs, but matches by file id alone and returns false when the outcome
// is already known, although it is signalled. A task kept in m_retryList after a damaged preview
// is taken over instead of making a new one.
bool PreviewManager::AddFixTask(const PreviewObjPtr &previewObj)
{
    if (!previewObj)
        return false;
    const quint64 id = previewObj->fileId;
    if (m_repairStatus.contains(id)) {
        emit onTaskFinish(previewObj->fileId, m_repairStatus.value(id), kFixFile, {});
        return false;
    }
    bool placed = false;
    for (int i = 0; i < m_pendingRepairs.size() && !placed; ++i)
        if (m_pendingRepairs[i]->previewObj->fileId == previewObj->fileId) {
            m_pendingRepairs.move(i, m_pendingRepairs.size() - 1);
            placed = true;
        }
    for (int i = 0; i < m_retryList.size() && !placed; ++i)
        if (m_retryList[i]->previewObj->fileId == previewObj->fileId) {
            TaskData *t = m_retryList.takeAt(i);
            t->resent = false;
            m_pendingRepairs.append(t);
            placed = true;
        }
    if (!placed) {
        auto *task = new TaskData;
        task->taskId = g_nextTaskId.fetch_add(1);
        task->previewObj = previewObj;
        task->sendTime = now();
        m_pendingRepairs.append(task);
    }
    m_fixScheduler->updateTaskList();
    return true;
}

void PreviewManager::ClearHighestPriorityTask() { m_highest = nullptr; }

void PreviewManager::ClearPendingTasks()
{
    qDeleteAll(m_pendingPreviews);
    m_pendingPreviews.clear();
    m_highest = nullptr;
}

void PreviewManager::ClearFixFileTask()
{
    qDeleteAll(m_pendingRepairs);
    // Replies that still arrive for these find no task by their id and are ignored.
    qDeleteAll(m_inFlightRepairs);
    qDeleteAll(m_retryList);
    m_pendingRepairs.clear();
    m_inFlightRepairs.clear();
    m_retryList.clear();
    m_repairStatus.clear();
}

void PreviewManager::ClearTasks()
{
    ClearPendingTasks();
    qDeleteAll(m_inFlightPreviews);
    m_inFlightPreviews.clear();
    m_previewStatus.clear();
    m_received.clear();
    ClearFixFileTask();
}

void PreviewManager::Quit()
{
    if (m_process->state() == 2) {
        // Marks the coming end as expected, so onWorkerStateChange neither counts it nor moves
        // tasks in flight back to the pending lists.
        m_quitting = true;
        if (m_socket->state() == QLocalSocket::ConnectedState) {
            m_socket->write(BuildPreviewFrame(kQuit, {}));
            m_socket->flush();
        }
    }
    m_received.clear();
}

void PreviewManager::failAllPending(int code)
{
    // No worker will come any more: every waiting task is answered now.
    for (TaskData *t : qAsConst(m_pendingPreviews)) {
        m_previewStatus.insert(t->previewObj->fileId, code);
        emit onTaskFinish(t->previewObj->fileId, code, kPreview, {});
    }
    for (TaskData *t : qAsConst(m_pendingRepairs)) {
        m_repairStatus.insert(t->previewObj->fileId, code);
        emit onTaskFinish(t->previewObj->fileId, code, kFixFile, {});
    }
    ClearPendingTasks();
    qDeleteAll(m_pendingRepairs);
    m_pendingRepairs.clear();
}

// The peer must be the very process this manager started: its pid is the child's, the pid is
// registered as a child, and it runs as the user recorded at its start.
bool PreviewManager::verifyPeer()
{
    int64_t pid = -1;
    uint32_t uid = 0;
    uint32_t started = 0;
    return fmplat::LocalSocketPeer(m_socket->socketDescriptor(), &pid, &uid) && pid == m_process->processId() &&
           fmplat::IsRegisteredChild(pid, &started) && uid == started;
}

// True only when the frame was written; the caller then moves the task to its in-flight list.
// False means try again at a later tick, or that failAllPending has already answered and deleted
// the waiting tasks, this one included. Callers therefore must not touch the task after false.
bool PreviewManager::SendTask(TaskData *task, qint32 type)
{
    if (m_held)
        return false;
    if (m_process->state() != 2) {
        // A worker that has ended while the watcher's report of its end is
        // still on its way is not replaced yet: the report counts the end
        // and then sends the tasks again, so no start outruns the count.
        if (m_workerStart >= 0)
            return false;
        m_process->waitForExit(1000);
        if (m_restartCount > kMaxRestarts)
            failAllPending(kWorkerDied);
        else if (!StartPreviewWorker())
            failAllPending(kNoWorker); // said once; no start is tried again for these tasks
        // Also after a successful start: the worker needs time to open its socket, so the task
        // goes out at a later tick.
        return false;
    }
    if (m_socket->state() != QLocalSocket::ConnectedState) {
        if (m_socket->state() == QLocalSocket::ConnectingState)
            return false;
        // Counted from the start or from the report that the worker runs, whichever came last. The
        // kill leads to a report of the end, and onWorkerStateChange goes on from there.
        if (m_workerStart >= 0 && now() - m_workerStart >= 20000) {
            qWarning() << "worker did not connect within 20 s; ended";
            m_process->terminate();
            return false;
        }
        m_received.clear();
        qDebug().noquote() << "connectToServer to server:" << m_socketPath;
        // Detached while waitForConnected blocks here, so that onConnStateChanged does not ask for
        // another tick before the peer has been checked.
        disconnect(m_socket, &QLocalSocket::stateChanged, this, &PreviewManager::onConnStateChanged);
        m_socket->connectToServer(m_socketPath, QIODevice::ReadWrite);
        m_socket->waitForConnected(200);
        connect(m_socket, &QLocalSocket::stateChanged, this, &PreviewManager::onConnStateChanged);
        if (m_socket->state() != QLocalSocket::ConnectedState)
            return false;
        // Only the worker this manager started may take the tasks.
        if (!verifyPeer()) {
            qWarning() << "control channel: the peer is not our worker; closed";
            m_socket->abort();
            return false;
        }
    }
    TaskWire record;
    record.taskId = task->taskId;
    record.fileId = qint64(task->previewObj->fileId);
    record.category = task->previewObj->category;
    record.fileSize = qint32(task->previewObj->fileSize);
    record.path = task->previewObj->path;
    MapSidecarSuffix(record.path);
    const qint64 written = m_socket->write(BuildPreviewFrame(type, SerializeTaskData(record)));
    if (written <= 0)
        return false;
    // A written frame shows that the worker came up, so only ends with no send between them add up
    // to the restart limit.
    m_restartCount = 0;
    m_socket->flush();
    qInfo().noquote() << typeName(type) << "task was sent, id:" << task->taskId << "type:" << type
                      << "size:" << written << "file_size" << task->previewObj->fileSize << "path:" << record.path;
    // The timeout runs from here, not from when the task was queued.
    task->sendTime = now();
    return true;
}

// Starts one worker on a fresh channel number and leaves the socket path for SendTask to connect
// to. The number moves on only after a successful start, so each started worker gets a socket name
// of its own.
bool PreviewManager::StartPreviewWorker()
{
    // 0 means not chosen yet. The first number lies between 1000 and 999999999, as the upper bound
    // is exclusive.
    if (m_channel == 0)
        m_channel = QRandomGenerator::system()->bounded(1000u, 1000000000u);
    const quint32 channel = m_channel;
    m_socketPath.clear();
    QString why;
    const QString runtime = PreviewRuntimeFolder(&why);
    if (runtime.isEmpty()) {
        setUnavailable(tr("Previews are off: there is no desktop user to make them as, and no preview account."),
                       "the preview worker does not start: " + why);
        return false;
    }
    m_socketPath = runtime + "/" + ChannelName(channel);
    const QString arguments = QStringLiteral("-d:%1 -t:%2 -p:%3").arg(channel).arg(m_tValue).arg(::getpid());
    // One argv entry per switch: the worker reads them as separate arguments.
    if (!m_process->start(m_program, arguments.split(' '), true, false)) {
        setUnavailable(tr("Previews are off: the preview program could not be started."),
                       "the preview worker does not start: " + m_program + " could not be run");
        return false;
    }
    m_unavailable.clear();
    m_unavailableLogged.clear();
    ++m_channel; // the next worker gets the next number
    // Until the watcher reports it running, the start time counts from now.
    m_workerStart = now();
    return true;
}

void PreviewManager::setUnavailable(const QString &text, const QString &logLine)
{
    m_unavailable = text;
    // Said once: tasks that come later are answered with the same reason
    // without a word more in the log.
    if (m_unavailableLogged != logLine) {
        m_unavailableLogged = logLine;
        qWarning().noquote() << logLine;
    }
}

// One pass over the previews: expire old ones, then send the priority task, then the newest
// waiting ones while there is room. True asks the scheduler for another pass in 200 ms, false lets
// it rest until the next request.
bool PreviewManager::updatePreviewTaskList()
{
    // Backwards, so removing an entry does not shift the ones still to be looked at.
    for (int i = m_inFlightPreviews.size() - 1; i >= 0; --i) {
        TaskData *t = m_inFlightPreviews[i];
        // Sent at 5000 ms, an ordinary preview is given up at the first pass after 25000 and a
        // long one after 65000.
        if (now() - t->sendTime > (t->longTimeCost ? 60000 : 20000)) {
            m_previewStatus.insert(t->previewObj->fileId, kTimeout);
            emit onTaskFinish(t->previewObj->fileId, kTimeout, kPreview, {});
            delete m_inFlightPreviews.takeAt(i);
        }
    }
    auto inFlight = [this] { return m_inFlightPreviews.size() + m_inFlightRepairs.size(); };
    if (m_highest && inFlight() < kMaxInFlight) {
        if (!SendTask(m_highest, kPreview))
            return true;
        m_pendingPreviews.removeOne(m_highest);
        m_inFlightPreviews.append(m_highest);
        m_highest = nullptr;
    }
    while (inFlight() < kMaxInFlight) {
        // Passes go on while a preview is in flight, since only they notice a timeout.
        if (m_pendingPreviews.isEmpty())
            return !m_inFlightPreviews.isEmpty();
        TaskData *t = m_pendingPreviews.last();
        if (!SendTask(t, kPreview))
            return true;
        m_pendingPreviews.removeLast();
        m_inFlightPreviews.append(t);
        if (m_highest == t)
            m_highest = nullptr;
    }
    return true;
}

// The same pass for repairs, without a priority task. A repair has 300000 ms, five minutes, and
// shares the in-flight limit with the previews.
bool PreviewManager::updateFixTaskList()
{
    for (int i = m_inFlightRepairs.size() - 1; i >= 0; --i) {
        TaskData *t = m_inFlightRepairs[i];
        if (now() - t->sendTime > 300000) {
            m_repairStatus.insert(t->previewObj->fileId, kTimeout);
            emit onTaskFinish(t->previewObj->fileId, kTimeout, kFixFile, {});
            delete m_inFlightRepairs.takeAt(i);
        }
    }
    while (m_inFlightPreviews.size() + m_inFlightRepairs.size() < kMaxInFlight) {
        if (m_pendingRepairs.isEmpty())
            return !m_inFlightRepairs.isEmpty();
        TaskData *t = m_pendingRepairs.last();
        if (!SendTask(t, kFixFile))
            return true;
        m_pendingRepairs.removeLast();
        m_inFlightRepairs.append(t);
    }
    return true;
}

void PreviewManager::onRecvData()
{
    const QByteArray bytes = m_socket->readAll();
    QList<TaskResponse> replies;
    // On failure the receive buffer is already emptied and none of this read's replies are used;
    // their tasks end by timeout.
    if (!m_received.receiveResponses(bytes, &replies)) {
        qCritical() << "onReadyRead can't parse response data, data length:" << bytes.size();
        return;
    }
    for (const TaskResponse &reply : qAsConst(replies)) {
        if (reply.status != 0)
            qWarning().noquote() << "onReady task fail, tasktype:" << typeName(reply.taskType) << " code:" << reply.status;
        PreviewTaskResponseData response;
        // ParseTaskResponse refuses a quit notice by its type, which is normal; hence a failed
        // parse is logged below only when the status is a failure too.
        const bool parsed = ParseTaskResponse(reply, &response);
        if (parsed)
            qInfo().noquote() << "onReadyRead PreviewTaskResponseData parse succ, id:" << response.taskId
                              << " type:" << typeName(reply.taskType);
        else if (reply.status != 0)
            qWarning() << "onReadyRead PreviewTaskResponseData parse fail";
        if (reply.taskType == kPreview) {
            // Without a parsed body there is no task id to match, so the task stays in flight
            // until it times out.
            if (parsed)
                onPreviewResponse(response, reply);
        } else if (reply.taskType == kFixFile) {
            if (parsed)
                onFixFileResponse(response, reply);
        } else if (reply.taskType == kQuit) {
            m_quitting = true;
            qInfo() << "worker will quit soon";
        } else {
            qCritical() << "onReadyRead ResponseData tasktype unknow:" << reply.taskType;
        }
    }
    if (m_quitting) {
        m_previewScheduler->updateTaskList();
        m_fixScheduler->updateTaskList();
    }
}

void PreviewManager::onPreviewResponse(const PreviewTaskResponseData &response, const TaskResponse &reply)
{
    TaskData *task = nullptr;
    for (TaskData *t : qAsConst(m_inFlightPreviews))
        if (t->taskId == response.taskId)
            task = t;
    // No match means the task was cleared, timed out or otherwise settled before the reply came.
    if (!task)
        return;
    m_inFlightPreviews.removeOne(task);
    const MFileID id = task->previewObj->fileId;
    if (reply.status != 0) {
        if (reply.status == kNoProgram) {
            QString name = task->previewObj->path;
            // Mapped as in SendTask, so the suffix is the one the worker was given. For plan.DWG,
            // dwg leaves the Shell set.
            MapSidecarSuffix(name);
            const QString suffix = QFileInfo(name).suffix().toLower();
            if (!suffix.isEmpty())
                PreviewExtensionTable::instance().remove(PreviewExtensionTable::Shell, suffix);
        }
        emit onTaskFinish(id, reply.status, reply.taskType, {});
        m_previewStatus.insert(id, reply.status);
        // With these two codes the task is kept for AddFixTask; the retry list takes over
        // ownership and deletes its oldest entries beyond the limit.
        if (reply.status == kPdfDamaged || reply.status == kAwaitOnlineRepair) {
            m_retryList.append(task);
            while (m_retryList.size() > kMaxRetryList)
                delete m_retryList.takeFirst();
        } else {
            delete task;
        }
        return;
    }
    auto picture = QSharedPointer<QPixmap>::create();
    if (!LoadWorkerPicture(response.image, picture.get())) {
        emit onTaskFinish(id, kBadImage, reply.taskType, {});
        m_previewStatus.insert(id, kBadImage);
        delete task;
        return;
    }
    if (!response.repaired.isEmpty()) {
        // Stored before fixFinish, so a receiver of the signal finds the bytes in the cache.
        RepairedDataCache::instance().add(id, response.repaired);
        emit fixFinish(id);
    }
    // Success is not put into m_previewStatus: asking for the file again makes a new preview.
    emit onTaskFinish(id, 0, reply.taskType, picture);
    delete task;
}

// Mirrors onPreviewResponse, but a failed repair is remembered in m_repairStatus and its task is
// not kept for a retry.
void PreviewManager::onFixFileResponse(const PreviewTaskResponseData &response, const TaskResponse &reply)
{
    TaskData *task = nullptr;
    for (TaskData *t : qAsConst(m_inFlightRepairs))
        if (t->taskId == response.taskId)
            task = t;
    if (!task)
        return;
    m_inFlightRepairs.removeOne(task);
    const MFileID id = task->previewObj->fileId;
    delete task;
    if (reply.status != 0) {
        emit onTaskFinish(id, reply.status, reply.taskType, {});
        m_repairStatus.insert(id, reply.status);
        return;
    }
    auto picture = QSharedPointer<QPixmap>::create();
    if (!LoadWorkerPicture(response.image, picture.get())) {
        emit onTaskFinish(id, kBadImage, reply.taskType, {});
        m_repairStatus.insert(id, kBadImage);
        return;
    }
    if (!response.repaired.isEmpty()) {
        RepairedDataCache::instance().add(id, response.repaired);
        emit fixFinish(id);
    }
    emit onTaskFinish(id, 0, reply.taskType, picture);
}

void PreviewManager::onWorkerStateChange(int state)
{
    qInfo() << "woker state changed:" << (state == 2 ? "Running" : "NotRunning");
    if (state == 2) {
        m_workerStart = now();
        return;
    }
    m_workerStart = -1;
    // The worker's last words (its notice that it quits) may still wait in the
    // socket when the watcher's report of its end comes first, as on a busy
    // machine: they are read before the end is judged.
    if (m_socket->state() == QLocalSocket::ConnectedState && !m_socket->waitForReadyRead(0) &&
        m_socket->bytesAvailable() > 0)
        onRecvData();
    if (!m_quitting) {
        ++m_restartCount;
        qCritical() << "worker exit unexpected, maybe crashed, times:" << m_restartCount;
        // A task that was in flight gets one more worker; if that one dies
        // with it too, the task is answered 9 (it may be what kills workers).
        auto settle = [this](QList<TaskData *> &inFlight, QList<TaskData *> &pending, QMap<quint64, int> &cache,
                             qint32 type) {
            for (TaskData *t : qAsConst(inFlight)) {
                // First death: back to the end of the pending list, so it is sent before older
                // tasks. Second death: answered and deleted.
                if (!t->resent) {
                    t->resent = true;
                    pending.append(t);
                    continue;
                }
                cache.insert(t->previewObj->fileId, kWorkerDied);
                emit onTaskFinish(t->previewObj->fileId, kWorkerDied, type, {});
                delete t;
            }
            inFlight.clear();
        };
        settle(m_inFlightPreviews, m_pendingPreviews, m_previewStatus, kPreview);
        settle(m_inFlightRepairs, m_pendingRepairs, m_repairStatus, kFixFile);
        m_previewScheduler->updateTaskList();
        m_fixScheduler->updateTaskList();
    } else {
        qInfo() << "worker exited.";
        m_quitting = false;
        // Tasks still waiting go to a new worker.
        if (!m_pendingPreviews.isEmpty())
            m_previewScheduler->updateTaskList();
        if (!m_pendingRepairs.isEmpty())
            m_fixScheduler->updateTaskList();
    }
    if (m_socket->state() != QLocalSocket::UnconnectedState)
        m_socket->abort();
}

void PreviewManager::onConnStateChanged(QLocalSocket::LocalSocketState state)
{
    // A partial frame from one connection must not be joined to bytes of the next.
    m_received.clear();
    qInfo() << "connect state changed:" << state;
    if (state == QLocalSocket::ConnectedState)
        m_previewScheduler->updateTaskList();
}

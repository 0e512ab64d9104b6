// Veskar's side of the preview worker: two task lists (previews, repairs)
// sent 8 at a time over the control channel, the worker started on demand
// as the desktop user and restarted when it dies, the outcome of every file
// remembered, and every outcome reported through onTaskFinish.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QLocalSocket>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSharedPointer>
#include <QTimer>
#include <functional>

#include "PreviewChannel.h"
#include "krinto/KrintoTypes.h"

class MProcess;

// What the loader asks a preview for: one found file.
struct PreviewObj {
    MFileID fileId = 0;
    qint32 category = 0;
    qint64 fileSize = 0;
    QString path;
    bool isSame(const PreviewObj &other) const { return fileId == other.fileId; }
};
using PreviewObjPtr = QSharedPointer<PreviewObj>;

struct TaskData {
    qint32 taskId = 0;
    PreviewObjPtr previewObj;
    qint64 sendTime = 0; // manager clock, ms
    bool longTimeCost = false;
    bool resent = false; // already given to a second worker after a crash
};

class TaskScheduler : public QObject {
    Q_OBJECT
public:
    TaskScheduler(std::function<bool()> tick, QObject *parent);
    ~TaskScheduler() override;
    void updateTaskList();

signals:
    void taskListChangedSig();

private slots:
    void updateTaskListImpl();
    void onTimeout();

private:
    std::function<bool()> m_tick;
    QTimer *m_timer;
    bool m_requested = false;
};

class PreviewManager : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxInFlight = 8;
    static constexpr int kMaxPending = 200;
    static constexpr int kMaxRestarts = 30;
    static constexpr int kMaxRetryList = 20;

    explicit PreviewManager(QObject *parent = nullptr);
    ~PreviewManager() override;

    bool AddTask(const PreviewObjPtr &previewObj, bool highestProp, bool longTimeCostPreview);
    bool AddFixTask(const PreviewObjPtr &previewObj);
    void ClearHighestPriorityTask();
    void ClearPendingTasks();
    void ClearFixFileTask();
    void ClearTasks();
    void Quit();
    void SetTValue(quint32 v) { m_tValue = v; }

    // For tests and tools: the worker program (default: Tessivo in the program
    // folder) and the clock the in-flight and start limits are measured with.
    void setWorkerProgram(const QString &program) { m_program = program; }
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    // Tests that answer in the worker's place: tasks wait, nothing is sent
    // and no worker is started while held.
    void setHeld(bool held) { m_held = held; }
    quint32 channelNumber() const { return m_channel; }
    int restartCount() const { return m_restartCount; }
    qint64 workerPid() const;
    int pendingPreviewCount() const { return m_pendingPreviews.size(); }
    int pendingRepairCount() const { return m_pendingRepairs.size(); }
    int inFlightCount() const { return m_inFlightPreviews.size() + m_inFlightRepairs.size(); }
    QString socketPath() const { return m_socketPath; }
    // Why no worker could start (a text for the user), empty while one can.
    QString unavailableReason() const { return m_unavailable; }

signals:
    void onTaskFinish(MFileID fileid, int code, int taskType, QSharedPointer<QPixmap> pixmap);
    // A repaired document's bytes are in RepairedDataCache.
    void fixFinish(MFileID fileid);

public slots:
    void onRecvData();
    void onConnStateChanged(QLocalSocket::LocalSocketState state);
    void onWorkerStateChange(int state);

private:
    bool SendTask(TaskData *task, qint32 type);
    bool StartPreviewWorker();
    void setUnavailable(const QString &text, const QString &logLine);
    bool updatePreviewTaskList();
    bool updateFixTaskList();
    void onPreviewResponse(const preview::PreviewTaskResponseData &response, const preview::TaskResponse &reply);
    void onFixFileResponse(const preview::PreviewTaskResponseData &response, const preview::TaskResponse &reply);
    bool verifyPeer();
    void failAllPending(int code);
    qint64 now() const { return m_clock(); }

    preview::FrameReader m_received;
    QMap<quint64, int> m_previewStatus;
    QMap<quint64, int> m_repairStatus;
    QLocalSocket *m_socket = nullptr;
    MProcess *m_process = nullptr;
    QList<TaskData *> m_pendingPreviews;
    QList<TaskData *> m_inFlightPreviews;
    QList<TaskData *> m_pendingRepairs;
    QList<TaskData *> m_inFlightRepairs;
    QList<TaskData *> m_retryList;
    TaskData *m_highest = nullptr;
    quint32 m_channel = 0;
    int m_restartCount = 0;
    bool m_quitting = false;
    bool m_held = false;
    quint32 m_tValue = 0;
    qint64 m_workerStart = -1;
    TaskScheduler *m_previewScheduler;
    TaskScheduler *m_fixScheduler;
    QString m_program;
    QString m_socketPath;
    QString m_unavailable;
    QString m_unavailableLogged;
    std::function<qint64()> m_clock;
    QElapsedTimer m_elapsed;
};

// The picture of a worker's reply: a PNG the worker drew, read with Qt's PNG
// reader only (no format guessing, so no other decoder ever sees it) and only
// up to kMaxWorkerPictureSide pixels a side (previews are at most 900 x 368).
constexpr int kMaxWorkerPictureSide = 4096;
bool LoadWorkerPicture(const QByteArray &png, QPixmap *out);

// "x.THM" -> "x.JPG", "x.SCR" -> "x.JPG", "x.LRV" -> "x.MP4", "x.LRF" -> "x.MP4" (any case).
void MapSidecarSuffix(QString &name);

// The repaired documents waiting for their recovery: at most two, oldest out first.
class RepairedDataCache {
public:
    static RepairedDataCache &instance();
    bool add(MFileID fileId, const QByteArray &bytes);
    bool find(MFileID fileId, QSharedPointer<QByteArray> *bytes);
    int size();
    // Emptied at every scan start: file ids of a new scan name other files.
    void clear();

private:
    QMutex m_mutex;
    QList<QPair<MFileID, QSharedPointer<QByteArray>>> m_entries;
};

// The preview worker's runtime folder: the desktop user's (0700, owned by
// that user; made when missing), or the preview account's private folder
// when the desktop is root's or there is none; empty (with *why) when
// neither can be had.
QString PreviewRuntimeFolder(QString *why = nullptr);

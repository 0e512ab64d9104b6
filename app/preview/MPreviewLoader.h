// The one place through which Veskar's preview tiles get a preview of a found
// file. Text is drawn here on a thread of the loader's own, newest request
// first; pictures, video, documents, raw photos, archives and drawings go to
// the worker Tessivo through PreviewManager, which runs as the desktop user:
// Veskar (root) never hands bytes of a found file to an image decoder.
// Finished previews are kept in a cache of 200; each result reaches only the
// tiles of its own file.
#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QSharedPointer>
#include <condition_variable>
#include <functional>
#include <mutex>

#include "krinto/KrintoTypes.h"

class FileNodeFT;
class PreviewManager;
class QThread;

struct PreviewInfo {
    QString suffix;            // after the sidecar mapping
    qint32 category = 0;       // preview::PreviewCategory
    bool withinSizeLimit = false;
    bool previewable = false;  // within its limit and of a previewable kind
    bool isFolder = false;
    qint64 sizeLimitMB = 0;    // -1: no limit
    qint64 fileSize = 0;
};

// Receives the results of its own file (registered with the loader).
class PreviewResultSink {
public:
    virtual ~PreviewResultSink() = default;
    virtual void onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType,
                                                   QSharedPointer<QPixmap> pixmap) = 0;
};

class MPreviewLoader : public QObject {
    Q_OBJECT
public:
    static constexpr int kCacheSize = 200;
    // How long the program's end waits for a job still running (ms).
    static constexpr int kQuitWaitMs = 3000;

    static MPreviewLoader *instance();
    // The loader when one exists (null after quit): for tiles that go at exit.
    static MPreviewLoader *existing();
    // Program shutdown: tells the preview worker to quit, cancels the queued
    // jobs, stops the loader's thread (waiting at most kQuitWaitMs) and
    // resets it. False when a job is still running, maybe inside an engine
    // read: the engine must then not be released. The return to the home
    // page calls stop and polls releaseFinishedThread instead: it never waits.
    static bool quit();
    // The worker's supervisor (made on first use, on the loader's thread).
    PreviewManager *manager();

    // The facts of a file: its name or path (only the suffix and base name
    // count), its size and whether it is a folder.
    PreviewInfo previewInfo(const QString &path, quint64 size, bool isFolder) const;
    // Per-suffix limits in MiB from the remote configuration ("preview_size_limit").
    void setRemoteSizeLimits(const QMap<QString, qint32> &limits);

    // Queues a preview of node's file (served newest first). Nothing happens while stopped.
    void requestPreview(FileNodeFT *node, MFileID fileId, const PreviewInfo &info, bool highestProp);
    bool findCachedPreview(MFileID fileId, QPixmap *pixmap, int *taskType) const;
    bool addImageCache(MFileID fileId, int taskType, QSharedPointer<QPixmap> pixmap);
    // A sink gets the results of fileId until it is unregistered.
    void registerItem(PreviewResultSink *sink, MFileID fileId);
    void unregisterItem(PreviewResultSink *sink);
    // Queues a repair of a PDF (other files are ignored).
    void addPdfRepairTask(MFileID fileId, const QString &name);
    // A repair the user asked for in the preview window: a PDF as above, or
    // a Word, Excel or PowerPoint document, which the worker sends to the
    // online repair service.
    void addDocumentRepairTask(MFileID fileId, const QString &name);

    void clearFixFileTask();
    void clearHighestPriorityTask();
    // The shown list changed (another folder, a new filter): queued jobs and
    // pending worker tasks of the old list are dropped, their results ignored.
    void clearPendingTasks();
    // True while node's result is still wanted.
    bool isPending(FileNodeFT *node) const;
    // Return to the home page: drops every task, stops the thread at its next
    // job and returns at once (no wait).
    void stop();
    bool releaseFinishedThread();
    bool isThreadRunning() const;
    void reset();

    // Tests: runs on the loader's thread before each job (a slow disk).
    void setJobStartHook(std::function<void(MFileID)> hook) { m_jobStartHook = std::move(hook); }

    // For tests: results delivered to sinks since the start.
    int deliveredCount() const { return m_delivered; }
    int queuedJobCount();

signals:
    // A repaired document's bytes are waiting in RepairedDataCache.
    void fixFinish(quint64 fileId);
    // Every result, local or from the worker (after it reached its sinks).
    void onRemoteTaskFinish(MFileID fileId, int code, int taskType, QSharedPointer<QPixmap> pixmap);
    // Worker thread to GUI thread.
    void onGenPreviewFinishInner(quintptr node, MFileID fileId, bool corrupted, int category, QImage image,
                                 int code);
    void OnCorruptedDetectFinishForRemotePreview(bool corrupted, int category, QString suffix, quintptr node,
                                                 MFileID fileId, bool highestProp);

private slots:
    void onGenPreviewFinishInnerSlot(quintptr node, MFileID fileId, bool corrupted, int category, QImage image,
                                     int code);
    void OnCorruptedDetectFinishForRemotePreviewSlot(bool corrupted, int category, QString suffix, quintptr node,
                                                     MFileID fileId, bool highestProp);
    void onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType, QSharedPointer<QPixmap> pixmap);

private:
    struct Job {
        MFileID fileId;
        FileNodeFT *node;
        bool highestProp;
        PreviewInfo info;
    };
    struct CacheEntry {
        MFileID fileId;
        int taskType;
        QSharedPointer<QPixmap> image;
    };

    MPreviewLoader();
    ~MPreviewLoader() override;
    void workerLoop();
    void runJob(const Job &job);
    void deliver(MFileID fileId, int code, int taskType, const QSharedPointer<QPixmap> &pixmap);
    void ensureThread();
    // True when the thread ended within waitMs (then it is gone).
    bool stopThread(int waitMs);

    std::mutex m_mutex;
    std::condition_variable m_wake;
    QList<Job> m_jobs;
    bool m_stopped = false;
    bool m_loopRunning = false; // under m_mutex: a worker loop takes jobs
    QThread *m_thread = nullptr;
    std::function<void(MFileID)> m_jobStartHook;
    PreviewManager *m_manager = nullptr;
    QList<CacheEntry> m_cache;
    QSet<quintptr> m_pending; // the nodes whose result is still wanted
    QMultiHash<MFileID, PreviewResultSink *> m_sinks;
    QHash<PreviewResultSink *, MFileID> m_sinkFiles;
    QMap<QString, qint32> m_remoteLimits; // lower-case suffix -> MiB
    int m_delivered = 0;
};

// "Text" previews: the first 1 KiB of a text drawn on a transparent 900 x 368 picture.
QImage RenderTextPreview(const QByteArray &head);

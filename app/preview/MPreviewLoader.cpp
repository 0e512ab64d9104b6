/*
 * Answers preview requests for found files. requestPreview lists a job, a thread of the loader's
 * own runs it in runJob, and the outcome travels as a queued signal to the thread the loader
 * object lives on. Text, audio and refusals are answered directly; other kinds become
 * PreviewManager tasks, whose results also arrive by signal. Both ways end in deliver, which calls
 * the sinks registered for the file. The job list and stop flag are shared under m_mutex; the
 * pending set, cache and sink tables have no lock and are used on the receiving side alone. After
 * stop, requests are dropped until reset.
 */
#include "MPreviewLoader.h"

#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutex>
#include <QPainter>
#include <QTextCodec>
#include <QThread>

#include "MIODevice.h"
#include "PreviewChannel.h"
#include "PreviewExtensionTable.h"
#include "PreviewManager.h"
#include "QtHelper.h"
#include "TextEncoding.h"
#include "krinto/Krinto.h"

using namespace preview;

namespace {
// Guards the pointer g_loader alone; the job list inside the loader has a mutex of its own.
QMutex g_mutex;
MPreviewLoader *g_loader = nullptr;
// This id is handled apart from ordinary ones: FileSystemPathOf gives it the path "-", and the
// cache refuses it as it refuses 0.
constexpr MFileID kAllOnes = ~MFileID(0);

bool fileHasManager(MFileID id) { return ManagerOfFile(id) != nullptr; }

QString FileSystemPathOf(MFileID id)
{
    if (id == kAllOnes)
        return QStringLiteral("-");
    IMFileManager *m = ManagerOfFile(id);
    return m ? m->GetFullPath(id) : QString();
}
} // namespace

QImage RenderTextPreview(const QByteArray &head)
{
    const QString text = DecodeTextSample(head);
    // The rectangle below leaves a margin of 10 pixels on each side: 10 + 880 = 890 of 900 across
    // and 10 + 348 = 358 of 368 down. Text that does not fit is cut off.
    QImage image(900, 368, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(QGuiApplication::font());
    painter.setPen(Qt::black);
    painter.drawText(QRect(10, 10, 880, 348), Qt::TextWordWrap, text);
    painter.end();
    return image;
}

MPreviewLoader *MPreviewLoader::instance()
{
    // Taken before the test, so two threads calling at once cannot both create a loader. The first
    // caller's thread becomes the one that receives the queued signals.
    QMutexLocker lock(&g_mutex);
    if (!g_loader)
        g_loader = new MPreviewLoader;
    return g_loader;
}

MPreviewLoader *MPreviewLoader::existing()
{
    QMutexLocker lock(&g_mutex);
    return g_loader;
}

MPreviewLoader::MPreviewLoader()
{
    // Queued signals copy their arguments into an event, which needs these types known to Qt by
    // name.
    qRegisterMetaType<MFileID>("MFileID");
    qRegisterMetaType<QSharedPointer<QPixmap>>("QSharedPointer<QPixmap>");
    // Results of the loader's thread are handed over as QImage (a QPixmap
    // belongs to the GUI thread) and become pictures on arrival.
    connect(this, &MPreviewLoader::onGenPreviewFinishInner, this, &MPreviewLoader::onGenPreviewFinishInnerSlot,
            Qt::QueuedConnection);
    // Queued as well: runJob emits it on the worker thread, while the slot uses m_pending and the
    // manager, which have no lock.
    connect(this, &MPreviewLoader::OnCorruptedDetectFinishForRemotePreview, this,
            &MPreviewLoader::OnCorruptedDetectFinishForRemotePreviewSlot, Qt::QueuedConnection);
}

// After a successful quit there is no thread left, so this returns at once.
MPreviewLoader::~MPreviewLoader() { stopThread(kQuitWaitMs); }

PreviewManager *MPreviewLoader::manager()
{
    if (!m_manager) {
        m_manager = new PreviewManager(this);
        m_manager->SetTValue(1);
        connect(m_manager, &PreviewManager::fixFinish, this, &MPreviewLoader::fixFinish);
        // Queued, so a result is not delivered from inside a call into the manager, such as
        // AddTask, but on a later turn of the event loop.
        connect(m_manager, &PreviewManager::onTaskFinish, this, &MPreviewLoader::onPreviewFinishFromPreviewFactory,
                Qt::QueuedConnection);
    }
    return m_manager;
}

bool MPreviewLoader::quit()
{
    // Held to the end of the function, the wait included: instance() and existing() block
    // meanwhile on other threads, and nothing called from here may use them, since a QMutex is not
    // recursive.
    QMutexLocker lock(&g_mutex);
    if (!g_loader)
        return true;
    // A running worker is asked to end; it also ends on its own with Veskar.
    if (g_loader->m_manager)
        g_loader->m_manager->Quit();
    // Queued jobs are cancelled; the one running may be reading a large file
    // from a slow or failing disk: the program's end waits a moment for it,
    // never without limit. A loop that does not end in time keeps its loader
    // and the engine it reads; the process ends around both.
    {
        std::lock_guard<std::mutex> jobs(g_loader->m_mutex);
        g_loader->m_jobs.clear();
    }
    if (!g_loader->stopThread(kQuitWaitMs)) {
        qWarning() << "preview loader: a job did not end in time; it and the engine are left to the end of the "
                      "process";
        // Only the pointer is dropped. The running job still uses the object's mutex and members,
        // so deleting it now would take them away from under the thread.
        g_loader = nullptr;
        return false;
    }
    g_loader->reset();
    g_loader->deleteLater();
    g_loader = nullptr;
    return true;
}

void MPreviewLoader::setRemoteSizeLimits(const QMap<QString, qint32> &limits)
{
    // The new table replaces the old one. Zero and negative limits are left out, so the built-in
    // limit applies to those suffixes. Keys are lowered because previewInfo looks them up in lower
    // case; of "PDF" and "pdf" the latter wins, as the map yields it last. Jobs already queued
    // keep the limit they were given.
    m_remoteLimits.clear();
    for (auto it = limits.begin(); it != limits.end(); ++it)
        if (it.value() > 0)
            m_remoteLimits.insert(it.key().toLower(), it.value());
}

PreviewInfo MPreviewLoader::previewInfo(const QString &path, quint64 size, bool isFolder) const
{
    PreviewInfo info;
    if (isFolder) {
        info.isFolder = true;
        return info;
    }
    // With neither separator both searches give -1, and the whole string is the name.
    QString name = path.mid(qMax(path.lastIndexOf('/'), path.lastIndexOf('\\')) + 1);
    // Cut at the first dot and before the sidecar mapping can change the name: "a.b.txt" gives "a"
    // here, while the suffix below is cut at the last dot. A name without a dot is kept whole.
    const QString baseName = name.left(name.indexOf('.'));
    MapSidecarSuffix(name);
    const int dot = name.lastIndexOf('.');
    info.suffix = dot < 0 ? QString() : name.mid(dot + 1);
    // A size above the signed maximum is capped, as it would otherwise turn negative and look like
    // an empty file.
    info.fileSize = qint64(qMin<quint64>(size, quint64(std::numeric_limits<qint64>::max())));
    const QString lower = info.suffix.toLower();
    const PreviewExtensionTable &t = PreviewExtensionTable::instance();
    using S = PreviewExtensionTable;
    if (baseName.startsWith("~$") && t.contains(S::Document, lower)) {
        info.category = kCategoryNone; // an Office lock file
    } else {
        // The order decides when a suffix is in several sets: the first match wins, so one in both
        // Text and Document is shown as text. A suffix in no set keeps the initial category.
        const struct {
            S::Set set;
            qint32 category;
        } order[] = {{S::Shell, kCategoryShell}, {S::Text, kCategoryText},         {S::Image, kCategoryImage},
                     {S::Video, kCategoryVideo}, {S::Document, kCategoryDocument}, {S::Raw, kCategoryRaw},
                     {S::Audio, kCategoryAudio}, {S::Archive, kCategoryArchive}};
        for (const auto &o : order)
            if (!lower.isEmpty() && t.contains(o.set, lower)) {
                info.category = o.category;
                break;
            }
    }
    if (info.category == kCategoryVideo || info.category == kCategoryAudio) {
        // Audio and video skip the size test altogether, so remote limits do not count for them
        // and even an empty file passes.
        info.sizeLimitMB = -1;
        info.withinSizeLimit = true;
    } else {
        // In MiB, the first matching rule wins: a remote limit, then the fixed limits by suffix,
        // then the one for raw photos and tiff. The file must be smaller than the limit: for a PDF
        // at 500 that is 524288000 bytes, so 524287999 passes and 524288000 does not.
        qint64 limit = 100;
        if (m_remoteLimits.contains(lower))
            limit = m_remoteLimits.value(lower);
        else if (lower == "pdf")
            limit = 500;
        else if (lower == "psd" || lower == "psb" || lower == "ai")
            limit = 256;
        else if (info.category == kCategoryRaw || lower == "tiff")
            limit = 128;
        info.sizeLimitMB = limit;
        info.withinSizeLimit = info.fileSize > 0 && info.fileSize < limit * 1048576;
    }
    info.previewable = info.withinSizeLimit && info.category != kCategoryNone;
    return info;
}

// The node serves only as a key for m_pending; it is not dereferenced here or in the slots. Two
// requests for one node share one entry, so the second of two local answers is dropped.
void MPreviewLoader::requestPreview(FileNodeFT *node, MFileID fileId, const PreviewInfo &info, bool highestProp)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_jobs.append(Job{fileId, node, highestProp, info});
    }
    // The worker may already have the job by now. Its answer still finds this entry when the
    // caller is on the loader's thread, because the answer waits in that thread's event queue.
    m_pending.insert(quintptr(node));
    // Notifying before a loop exists loses nothing: a new loop tests the list before it sleeps.
    m_wake.notify_one();
    ensureThread();
}

void MPreviewLoader::ensureThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_loopRunning)
            return;
        // Set before the thread starts, so a second request arriving right away does not start
        // another. A loop that missed a stop, because reset() came during its job, still counts as
        // running and goes on with the new jobs.
        m_loopRunning = true;
    }
    // A loop that ended after a stop may still be returning: its thread is
    // let go and deletes itself once finished.
    if (m_thread) {
        if (m_thread->isFinished())
            delete m_thread;
        else
            connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        m_thread = nullptr;
    }
    m_thread = QThread::create([this] { workerLoop(); });
    m_thread->setObjectName("PreviewLoader");
    m_thread->start(QThread::InheritPriority);
}

int MPreviewLoader::queuedJobCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The job being run has left the list and is not counted.
    return m_jobs.size();
}

void MPreviewLoader::workerLoop()
{
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The stop flag is looked at before the list, so a stop leaves the waiting jobs
            // untaken; reset() clears them.
            m_wake.wait(lock, [this] { return m_stopped || !m_jobs.isEmpty(); });
            if (m_stopped) {
                // Cleared under the same lock that showed the stop, so ensureThread does not rely
                // on a loop that is about to return.
                m_loopRunning = false;
                return;
            }
            // With A, B and C queued, C runs first; a D added meanwhile comes before B and A.
            job = m_jobs.takeLast(); // newest first: the tiles on screen now
        }
        // From here on the lock is free, so requests and stops do not wait behind a slow read.
        if (m_jobStartHook)
            m_jobStartHook(job.fileId);
        runJob(job);
    }
}

// Runs on the worker thread and sends at most one signal per job. The order of the tests matters:
// damage is reported ahead of size, so a damaged picture over its limit is answered as damaged.
void MPreviewLoader::runJob(const Job &job)
{
    const QString lower = job.info.suffix.toLower();
    const qint32 category = job.info.category;
    auto local = [&](bool corrupted, const QImage &image, int code) {
        bool stopped;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Read under the lock but emitted outside it. A stop that falls between the two is
            // caught in the slot, because stop() also empties m_pending.
            stopped = m_stopped;
        }
        if (!stopped)
            emit onGenPreviewFinishInner(quintptr(job.node), job.fileId, corrupted, category, image, code);
    };
    // A file without a file manager counts as undamaged.
    if (fileHasManager(job.fileId) && IsFileHeaderCorrupt(job.fileId)) {
        // A damaged PDF still goes to the worker; other damaged files are answered here without a
        // picture.
        if (lower == "pdf")
            emit OnCorruptedDetectFinishForRemotePreview(true, category, job.info.suffix, quintptr(job.node), job.fileId,
                                                         job.highestProp);
        else
            local(true, {}, kDataDamaged);
        return;
    }
    if (!job.info.previewable) {
        // Over its limit (a kind that previews, with bytes): its own answer,
        // so the failure panel can say so. Empty files and other kinds: 13.
        const bool over = category != kCategoryNone && job.info.sizeLimitMB > 0 && job.info.fileSize > 0;
        local(false, {}, over ? kOverSize : kNotSupported);
        return;
    }
    if (category == kCategoryAudio) {
        // Audio has no picture: the answer is kOk with a null image, and the slot tells it from a
        // failed decode by the category.
        local(false, {}, kOk);
        return;
    }
    // Pictures are decoded by the worker only: Veskar runs as root, and an
    // image decoder fed with bytes from a damaged disk may crash or worse.
    // Veskar draws the PNG the worker returns and nothing else.
    if (category == kCategoryImage || category == kCategoryVideo || category == kCategoryDocument ||
        category == kCategoryRaw || category == kCategoryArchive || category == kCategoryShell) {
        emit OnCorruptedDetectFinishForRemotePreview(false, category, job.info.suffix, quintptr(job.node), job.fileId,
                                                     job.highestProp);
        return;
    }
    if (!PreviewExtensionTable::instance().contains(PreviewExtensionTable::Text, lower)) {
        local(false, {}, kNotSupported);
        return;
    }
    QImage image;
    QByteArray head;
    // An unreadable or empty head leaves the image null. The code stays kOk all the same; the file
    // is flagged kPreviewFailed and the slot turns the null image into an empty picture.
    if (QtHelper::ReadFileHead(job.fileId, 1024, &head) && !head.isEmpty())
        image = RenderTextPreview(head);
    if (fileHasManager(job.fileId))
        SetFileFlags(job.fileId, image.isNull() ? kPreviewFailed : kPreviewOk);
    local(false, image, kOk);
}

void MPreviewLoader::onGenPreviewFinishInnerSlot(quintptr node, MFileID fileId, bool, int category, QImage image,
                                                 int code)
{
    if (!m_pending.contains(node))
        return; // cancelled, or answered already
    // Removed before delivery, so a sink that requests the node again from its callback gets a
    // fresh entry.
    m_pending.remove(node);
    // Three outcomes are told apart: a picture, an empty pixmap for a failed decode, and a null
    // pointer for audio, refusals and damaged files.
    QSharedPointer<QPixmap> pixmap;
    if (!image.isNull())
        pixmap = QSharedPointer<QPixmap>::create(QPixmap::fromImage(image));
    else if (code == kOk && category != kCategoryAudio)
        pixmap = QSharedPointer<QPixmap>::create(); // a failed decode is kept as an empty picture
    // Refusals and audio stay out of the cache. A damaged file is entered with a null picture,
    // which a later repair may replace.
    if (code != kNotSupported && code != kOverSize && category != kCategoryAudio)
        addImageCache(fileId, kPreview, pixmap);
    deliver(fileId, code, kPreview, pixmap);
}

void MPreviewLoader::OnCorruptedDetectFinishForRemotePreviewSlot(bool corrupted, int category, QString suffix,
                                                                 quintptr node, MFileID fileId, bool highestProp)
{
    if (!m_pending.contains(node))
        return;
    if (corrupted && suffix.compare("pdf", Qt::CaseInsensitive) != 0) {
        m_pending.remove(node);
        deliver(fileId, kDataDamaged, kPreview, {});
        return;
    }
    // Size and path are looked up here, on the receiving side, and not carried in the job.
    auto obj = PreviewObjPtr::create();
    obj->fileId = fileId;
    obj->category = category;
    obj->fileSize = qint64(QtHelper::GetFileSize(fileId));
    obj->path = FileSystemPathOf(fileId);
    // Drawings and Office documents go through a helper program (LibreOffice
    // takes 12-25 s per document), so they get the long limit.
    const bool longTime = suffix.compare("dwg", Qt::CaseInsensitive) == 0 ||
                          suffix.compare("dxf", Qt::CaseInsensitive) == 0 ||
                          (category == kCategoryDocument && suffix.compare("pdf", Qt::CaseInsensitive) != 0);
    manager()->AddTask(obj, highestProp, longTime);
}

void MPreviewLoader::onPreviewFinishFromPreviewFactory(MFileID fileId, int code, int taskType,
                                                       QSharedPointer<QPixmap> pixmap)
{
    // Worker results are matched by file id, not by m_pending. Failures are passed on but not
    // cached, and the task type is kept so that a repair result can be told from a preview.
    if (code == kOk && pixmap && fileId != kAllOnes)
        addImageCache(fileId, taskType, pixmap);
    deliver(fileId, code, taskType, pixmap);
}

void MPreviewLoader::deliver(MFileID fileId, int code, int taskType, const QSharedPointer<QPixmap> &pixmap)
{
    // Only the tiles of this file hear of it: a result does not walk all tiles.
    const QList<PreviewResultSink *> sinks = m_sinks.values(fileId);
    // The list is a copy, so a sink may register or unregister during its callback. The test in
    // the loop skips a sink that an earlier callback removed or moved to another file, before its
    // pointer is used.
    for (PreviewResultSink *sink : sinks)
        if (m_sinkFiles.value(sink) == fileId) {
            ++m_delivered;
            sink->onPreviewFinishFromPreviewFactory(fileId, code, taskType, pixmap);
        }
    emit onRemoteTaskFinish(fileId, code, taskType, pixmap);
}

// Keeps at most one entry per file and returns true when the file has one afterwards, even if the
// new picture was not taken.
bool MPreviewLoader::addImageCache(MFileID fileId, int taskType, QSharedPointer<QPixmap> pixmap)
{
    if (fileId == 0 || fileId == kAllOnes)
        return false;
    for (CacheEntry &e : m_cache)
        if (e.fileId == fileId) {
            // The first result stays, but a repaired document's picture
            // takes the place of the damaged file's empty one.
            if (taskType == kFixFile && pixmap && !pixmap->isNull() && (!e.image || e.image->isNull())) {
                e.taskType = taskType;
                e.image = pixmap;
            }
            return true;
        }
    m_cache.append(CacheEntry{fileId, taskType, pixmap});
    // The oldest entry by insertion goes when the 201st arrives; a lookup does not renew an entry.
    if (m_cache.size() > kCacheSize)
        m_cache.removeFirst();
    return true;
}

// True means the file has an entry, not that it has a picture: for an empty or null one *pixmap is
// left as it was. Both output pointers may be null.
bool MPreviewLoader::findCachedPreview(MFileID fileId, QPixmap *pixmap, int *taskType) const
{
    if (fileId == 0 || fileId == kAllOnes)
        return false;
    for (const CacheEntry &e : m_cache)
        if (e.fileId == fileId) {
            if (pixmap && e.image && e.image->width() > 0 && e.image->height() > 0)
                *pixmap = *e.image;
            if (taskType)
                *taskType = e.taskType;
            return true;
        }
    return false;
}

void MPreviewLoader::registerItem(PreviewResultSink *sink, MFileID fileId)
{
    // A sink belongs to one file at a time. Without this step it would stay listed under its old
    // file too, and the two tables would disagree.
    unregisterItem(sink);
    m_sinks.insert(fileId, sink);
    m_sinkFiles.insert(sink, fileId);
}

void MPreviewLoader::unregisterItem(PreviewResultSink *sink)
{
    auto it = m_sinkFiles.find(sink);
    if (it == m_sinkFiles.end())
        return;
    // Takes out this pair only; other sinks of the file stay. It must come before the erase, which
    // invalidates the iterator.
    m_sinks.remove(it.value(), sink);
    m_sinkFiles.erase(it);
}

void MPreviewLoader::addPdfRepairTask(MFileID fileId, const QString &name)
{
    if (name.endsWith(".pdf", Qt::CaseInsensitive))
        addDocumentRepairTask(fileId, name);
}

void MPreviewLoader::addDocumentRepairTask(MFileID fileId, const QString &name)
{
    static const QStringList kinds = {"pdf", "doc", "docx", "xls", "xlsx", "ppt", "pptx"};
    if (!fileId || !kinds.contains(QFileInfo(name).suffix().toLower()))
        return;
    auto obj = PreviewObjPtr::create();
    obj->fileId = fileId;
    obj->category = kCategoryDocument;
    obj->fileSize = qint64(QtHelper::GetFileSize(fileId));
    obj->path = FileSystemPathOf(fileId);
    // Repairs pass neither the job list nor m_pending, so dropping the pending previews does not
    // touch their entries here.
    manager()->AddFixTask(obj);
}

void MPreviewLoader::clearFixFileTask() { manager()->ClearFixFileTask(); }
void MPreviewLoader::clearHighestPriorityTask() { manager()->ClearHighestPriorityTask(); }

void MPreviewLoader::clearPendingTasks()
{
    manager()->ClearPendingTasks();
    // The jobs not yet taken belong to the list that was shown before.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.clear();
    }
    // A job already running cannot be recalled; with its node gone from the set, its answer is
    // dropped on arrival.
    m_pending.clear();
}

bool MPreviewLoader::isPending(FileNodeFT *node) const { return m_pending.contains(quintptr(node)); }

// The flag stays set until reset(). Untaken jobs remain in the list until then, and answers
// already in the event queue find no pending node.
void MPreviewLoader::stop()
{
    manager()->ClearTasks();
    m_pending.clear();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_all();
}

// Does nothing while the thread still runs, so it can be polled without blocking.
bool MPreviewLoader::releaseFinishedThread()
{
    if (m_thread && m_thread->isFinished()) {
        m_thread->deleteLater();
        m_thread = nullptr;
    }
    return true;
}

bool MPreviewLoader::isThreadRunning() const { return m_thread && m_thread->isRunning(); }

// Lifts a stop and forgets jobs and pictures, while registered sinks and remote limits stay. No
// thread is started here; the next request does that.
void MPreviewLoader::reset()
{
    manager()->ClearTasks();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.clear();
        m_stopped = false;
    }
    m_pending.clear();
    m_cache.clear();
}

bool MPreviewLoader::stopThread(int waitMs)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the lock so the loop cannot miss it between testing its condition and going to
        // sleep.
        m_stopped = true;
    }
    m_wake.notify_all();
    if (!m_thread)
        return true;
    // On a timeout m_thread is kept, since destroying a QThread that still runs aborts the
    // program.
    if (!m_thread->wait(ulong(waitMs)))
        return false;
    delete m_thread;
    m_thread = nullptr;
    return true;
}

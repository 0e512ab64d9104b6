#include "MCallBack.h"

#include <QMutexLocker>

#include "MKrintoSDK.h"

namespace {
constexpr qint64 kProgressIntervalMs = 100;
} // namespace

bool isSameOrBelowPath(const QString &folder, const QString &path)
{
    if (folder.isEmpty())
        return true;
    if (path.size() < folder.size())
        return false;
    if (path.size() == folder.size())
        return path.compare(folder, Qt::CaseInsensitive) == 0;
    if (!path.startsWith(folder, Qt::CaseInsensitive))
        return false;
    const QChar next = path.at(folder.size());
    return next == QLatin1Char('\\') || next == QLatin1Char('/');
}

MCallBack::MCallBack(MScanEventSink *owner)
    : m_pauseEvent(new MEvent), m_owner(owner), m_currentPath(new QString)
{
    m_clock.start();
    m_lastProgress.store(0);
}

MCallBack::~MCallBack()
{
    delete m_pauseEvent;
    delete m_currentPath.exchange(nullptr);
}

void MCallBack::Reset()
{
    // A left scan may still come back from its disk: it must find its cancel.
    m_cancelled.store(m_left.load());
    {
        QMutexLocker lock(&m_pauseEvent->mutex());
        m_paused.store(false);
    }
    m_pauseEvent->wakeAll();
    m_scanFinished.store(false);
    m_pathFilter.clear();
    m_recycleBinMode = false;
    m_lastProgress.store(m_clock.elapsed());
    if (QString *p = m_currentPath.exchange(nullptr)) {
        p->clear();
        m_currentPath.store(p);
    }
}

void MCallBack::SetPathFilter(const QString &folder)
{
    m_pathFilter = folder;
    if (!m_pathFilter.isEmpty() && (m_pathFilter.endsWith('\\') || m_pathFilter.endsWith('/')))
        m_pathFilter.chop(1);
}

void MCallBack::SetRecycleBinMode(bool on) { m_recycleBinMode = on; }

void MCallBack::SetPaused(bool paused)
{
    // The flag changes under the event's lock, so an engine thread that tested
    // it and is about to wait cannot miss the wake that follows.
    {
        QMutexLocker lock(&m_pauseEvent->mutex());
        m_paused.store(paused);
    }
    if (!paused)
        m_pauseEvent->wakeAll();
}

void MCallBack::Cancel()
{
    {
        QMutexLocker lock(&m_pauseEvent->mutex());
        m_paused.store(false);
        m_cancelled.store(true);
    }
    m_pauseEvent->wakeAll();
}

void MCallBack::Leave()
{
    m_left.store(true);
    Cancel();
}

void MCallBack::waitWhilePaused()
{
    if (!m_paused.load())
        return;
    QMutexLocker lock(&m_pauseEvent->mutex());
    while (m_paused.load())
        m_pauseEvent->condition().wait(&m_pauseEvent->mutex());
}

bool MCallBack::takeProgressSlot()
{
    const qint64 now = m_clock.elapsed();
    qint64 last = m_lastProgress.load();
    if (now - last <= kProgressIntervalMs)
        return false;
    return m_lastProgress.compare_exchange_strong(last, now);
}

// Whether a paused scan may be held in this report. A tree-progress report on
// the way (done below total) comes while the engine holds the lock of the file
// tree, which the window takes to count and list files: waiting there would
// freeze the window until Play, and Play could not be clicked. A read error
// comes from within a read, under that lock or on the window's own thread. The
// scan is held at its next report instead: placing parked records goes on to
// the tree stage's last report, which comes without the lock.
bool isHoldingPoint(qint32 code, const void *data)
{
    if (code == MEvent_DeviceReadError || code == MEvent_UnreadableArea)
        return false;
    const auto *progress = static_cast<const MCallbackProgress *>(data);
    return !(code == MEvent_ScanProgress && progress && progress->stage == MStage_Tree &&
             progress->done < progress->total);
}

qint32 MCallBack::OnEvent(IMDevice *device, qint32 code, void *data)
{
    if (m_eventProbe)
        m_eventProbe(device, code, data);
    if (isHoldingPoint(code, data))
        waitWhilePaused();
    if (!device || !data)
        return -1;
    switch (code) {
    case MEvent_RecordAdded:
        if (m_owner)
            m_owner->AddFileToTempList(*static_cast<const MFileID *>(data));
        break;
    case MEvent_ScanProgress:
    case MEvent_ShadowCopyProgress:
    case MEvent_LoadProgress:
        if (takeProgressSlot() && m_owner) {
            auto *copy = new MCallbackProgress(*static_cast<const MCallbackProgress *>(data));
            if (code == MEvent_LoadProgress)
                copy->stage = MStage_Loading;
            m_owner->OnScanProgress(copy);
        }
        break;
    case MEvent_ScanTypeChosen:
        if (m_owner)
            m_owner->SetScanType(*static_cast<const qint32 *>(data));
        break;
    case MEvent_DeviceReadError:
        if (m_owner)
            m_owner->OnIoError(device, *static_cast<const quint32 *>(data));
        break;
    case MEvent_UnreadableArea:
        if (m_owner)
            m_owner->OnUnreadableArea(device, *static_cast<const MUnreadableArea *>(data));
        break;
    default: // 2 (image writing) and anything unknown
        break;
    }
    return 0;
}

void MCallBack::storeCurrentPath(const QString &path)
{
    QString *p = m_currentPath.exchange(nullptr);
    if (!p)
        return; // the GUI holds it: this path is skipped
    *p = path;
    m_currentPath.store(p);
}

QString MCallBack::TakeCurrentPath()
{
    QString result;
    QString *p = m_currentPath.exchange(nullptr);
    if (!p)
        return result;
    result.swap(*p);
    m_currentPath.store(p);
    return result;
}

bool MCallBack::IsFilteredOut(MFileID id)
{
    IMKrinto *root = MKrintoSDK::root();
    IMFileManager *manager = root ? root->GetFileManagerFromFileID(id) : nullptr;
    if (!manager)
        return false;
    quint32 attribute = 0;
    if (!manager->GetAttribute(id, &attribute))
        attribute = 0;
    if (attribute & MATTR_OFFICE_ITEM)
        return false;
    QString path;
    bool havePath = false;
    if (m_recycleBinMode) {
        path = manager->GetFullPath(id);
        havePath = true;
        storeCurrentPath(path);
        if (!(attribute & MATTR_DELETED_VIEW))
            return true;
    }
    if (!(attribute & MATTR_FOLDER) && manager->GetSize(id) == 0)
        return true;
    if (m_pathFilter.isEmpty())
        return false;
    if (!havePath)
        path = manager->GetFullPath(id);
    storeCurrentPath(path);
    return !isSameOrBelowPath(m_pathFilter, path);
}

bool MCallBack::IsOutsidePathFilter(MFileID id, IMFileManager *manager)
{
    if (m_pathFilter.isEmpty())
        return false;
    if (!manager) {
        IMKrinto *root = MKrintoSDK::root();
        manager = root ? root->GetFileManagerFromFileID(id) : nullptr;
        if (!manager)
            return true;
    }
    return !isSameOrBelowPath(m_pathFilter, manager->GetFullPath(id));
}

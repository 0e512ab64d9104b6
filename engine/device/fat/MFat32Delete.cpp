// The FAT32 deleted-file scan: walks every reachable folder, live and deleted,
// and hands one batch of records per folder to the file manager.
#include <QHash>
#include <QList>
#include <QSet>

#include "device/fat/MByteView.h"
#include "device/fat/MClusterChainReader.h"
#include "device/fat/MFat.h"
#include "device/fat/MFatTable.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "device/MSalvagedRead.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "device/fat/MFatDevice.h"

namespace {

constexpr int kMaxChainAfterFirst = 1000;
constexpr int kMaxProbedClusters = 1000;
constexpr int kMaxLongNameRun = 21;
constexpr quint32 kFat32EndMark = 0x0FFFFFF8;
// At most this much of the folders to walk is read ahead at once.
constexpr quint64 kReadAheadBytes = 1024 * 1024;

struct QueuedFolder {
    quint32 cluster = 0;
    quint32 parentCluster = 0;
    bool deleted = false;
};

class MFat32Delete : public IMScan {
public:
    MFat32Delete(MDevice *device, IMCallback *cb)
        : m_device(device), m_cb(cb), m_manager(static_cast<MFileManager *>(device->GetFileManager())),
          m_clusterSize(device->GetClusterSize()), m_startOffset(device->GetStartOffset()),
          m_sectorSize(device->GetSectorSize())
    {
    }

    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override { return m_device->SaveScanFile(path, m_cb); }

private:
    bool Cancelled() const { return m_cb && m_cb->IsCancelled(); }
    QList<quint64> FolderClusters(const QueuedFolder &folder);
    bool ProbeFollowingCluster(quint32 cluster);
    bool DeletedFolderStillOwnsCluster(const QueuedFolder &folder);
    void ReadFoldersAhead(const QueuedFolder &next);
    void WalkFolder(const QueuedFolder &folder);
    void FinishFolder(const QueuedFolder &folder, QList<MFileRecord *> &records);

    MDevice *m_device;
    IMCallback *m_cb;
    MFileManager *m_manager;
    quint32 m_clusterSize;
    quint64 m_startOffset;
    quint32 m_sectorSize;
    quint32 m_rootCluster = 0;
    MFAT::Volume m_volume;
    QList<QueuedFolder> m_liveQueue;
    QList<QueuedFolder> m_deletedQueue;
    QSet<quint32> m_walked;
    // First clusters of the folders walked next, read together ahead of
    // their walk (ReadFoldersAhead); each goes once its folder was walked.
    QHash<quint64, QByteArray> m_readAhead;
    bool m_reportLive = true;
};

bool MFat32Delete::Run()
{
    const quint8 *boot = m_device->GetBootSectorOverride();
    if (!boot || m_clusterSize == 0 || !m_manager)
        return false;
    const quint64 deviceSize = m_device->GetSize();
    m_rootCluster = MByteView(boot, 512).U32(44);
    m_volume = MFAT::Volume::FromDevice(m_device);
    m_manager->SetRootId(m_rootCluster);
    m_manager->SetCallback(m_cb);
    m_liveQueue.append({m_rootCluster, 0, false});
    const quint64 total = deviceSize > m_startOffset ? (deviceSize - m_startOffset) / m_clusterSize : 0;

    // Live folders are walked before deleted ones, so a cluster that a live
    // folder took over from a deleted one is listed under its owner.
    while (!m_liveQueue.isEmpty() || !m_deletedQueue.isEmpty()) {
        if (Cancelled())
            break;
        const QueuedFolder folder = !m_liveQueue.isEmpty() ? m_liveQueue.takeFirst() : m_deletedQueue.takeFirst();
        if (m_walked.contains(folder.cluster))
            continue;
        m_walked.insert(folder.cluster);
        ReadFoldersAhead(folder);
        WalkFolder(folder);
        m_readAhead.remove(folder.cluster);
    }

    m_manager->WakeTreeBuilder();
    MCallbackProgress progress;
    progress.done = total;
    progress.total = total;
    progress.stage = MStage_ScanPasses;
    if (m_cb)
        m_cb->OnEvent(m_device, 3, &progress);
    return true;
}

// A cluster right after a folder's last known one belongs to that folder when
// it is free in the FAT, does not begin another folder and holds short entries.
bool MFat32Delete::ProbeFollowingCluster(quint32 cluster)
{
    MFatTable *table = MFAT::DeviceFatTable(m_device, 0);
    if (table && table->IsOpen()) {
        quint32 entry = 0;
        if (!MFAT::RawFatEntry(m_device, cluster, &entry) || entry != 0)
            return false;
    }
    QByteArray data(int(m_clusterSize), '\0');
    if (!m_device->ReadCluster(cluster, data.data(), m_clusterSize, 0))
        return false;
    const MByteView view(data.constData(), size_t(data.size()));
    if (view.U8(0) == '.' && view.U8(1) == ' ')
        return false;
    int longRun = 0;
    bool anyShort = false;
    for (size_t offset = 0; view.Has(offset, 32); offset += 32) {
        const MByteView entry = view.Sub(offset, 32);
        if (entry.U8(0) == 0)
            break; // the end of the listing
        if (MFAT::IsLongNamePart(entry)) {
            if (++longRun > kMaxLongNameRun)
                return false;
            continue;
        }
        longRun = 0;
        if (!MFAT::IsValidEntry(entry))
            return false;
        anyShort = true;
    }
    return anyShort;
}

QList<quint64> MFat32Delete::FolderClusters(const QueuedFolder &folder)
{
    QList<quint64> clusters{folder.cluster};
    QSet<quint32> seen{folder.cluster};
    quint32 current = folder.cluster;
    for (;;) {
        const quint32 next = MFAT::LookupFatEntry(m_device, current);
        if (next == 0)
            break;
        if (seen.contains(next))
            break; // a chain that loops back ends where it would repeat
        if (clusters.size() > kMaxChainAfterFirst)
            return {};
        clusters.append(next);
        seen.insert(next);
        current = next;
    }
    // A chain that ends with an end mark is complete. One that ends on a free
    // entry (a deleted folder, or a cleared chain) may go on in the clusters
    // that follow.
    MFatTable *table = MFAT::DeviceFatTable(m_device, 0);
    quint32 lastEntry = 0;
    if (table && table->IsOpen() && MFAT::RawFatEntry(m_device, current, &lastEntry) && lastEntry >= kFat32EndMark &&
        !folder.deleted)
        return clusters;
    if (table && table->IsOpen() && !folder.deleted && lastEntry != 0)
        return clusters;
    for (int probed = 0; probed < kMaxProbedClusters; ++probed) {
        const quint64 candidate = clusters.last() + 1;
        if (candidate > 0xFFFFFFFFULL || seen.contains(quint32(candidate)) ||
            !m_device->IsClusterInRange(candidate) || !ProbeFollowingCluster(quint32(candidate)))
            break;
        clusters.append(candidate);
        seen.insert(quint32(candidate));
    }
    return clusters;
}

// A folder of a few files is one cluster, and each would be one trip to the
// disk (a loop device or a card reader answers each read after a while,
// whatever its size). Before a folder whose first cluster was not read yet
// is walked, its cluster and those of the folders queued after it are read
// in one go: a disk works on them side by side, and the walk finds them in
// memory. Only what was read whole is kept; a cluster that failed is read
// again in its turn, as before, so a bad sector costs what it always did.
void MFat32Delete::ReadFoldersAhead(const QueuedFolder &next)
{
    constexpr int kAheadFolders = 64;
    if (m_readAhead.contains(next.cluster))
        return;
    const int most = int(qBound<quint64>(1, kReadAheadBytes / qMax<quint32>(m_clusterSize, 1), kAheadFolders));
    QList<quint64> clusters{next.cluster};
    for (const QList<QueuedFolder> *queue : {&m_liveQueue, &m_deletedQueue})
        for (const QueuedFolder &folder : *queue) {
            if (clusters.size() >= most)
                break;
            if (!m_walked.contains(folder.cluster) && !m_readAhead.contains(folder.cluster) &&
                !clusters.contains(folder.cluster))
                clusters.append(folder.cluster);
        }
    // A folder alone is read as it always was.
    if (clusters.size() > 1)
        m_device->ReadClustersTogether(clusters, &m_readAhead);
}

// A deleted folder's first cluster may since have become another folder's;
// its ".." entry then names a parent other than the one it was found in.
bool MFat32Delete::DeletedFolderStillOwnsCluster(const QueuedFolder &folder)
{
    if (!folder.deleted)
        return true;
    // Only its first entries tell: a bad sector further in does not.
    QByteArray data = m_readAhead.value(folder.cluster);
    if (data.size() < 512) {
        data = QByteArray(int(qMax<quint32>(m_clusterSize, 512)), '\0');
        MUnreadable unreadable;
        if (!ReadSalvaged(m_device, m_device->ClusterToOffset(folder.cluster), data.data(), quint32(data.size()),
                          &unreadable) ||
            !unreadable.Readable(0, 512))
            return false;
    }
    quint32 parent = 0;
    quint32 own = 0;
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());
    if (!MFAT::ReadDotEntries(bytes, quint32(data.size()), &parent, &own))
        return true; // no dot entries to judge by
    if ((own & 0xFFFF) != (folder.cluster & 0xFFFF))
        return false;
    const quint32 expected = folder.parentCluster == m_rootCluster ? 0 : folder.parentCluster;
    return parent == expected || parent == folder.parentCluster;
}

void MFat32Delete::WalkFolder(const QueuedFolder &folder)
{
    if (!DeletedFolderStillOwnsCluster(folder))
        return;
    const QList<quint64> clusters = FolderClusters(folder);
    if (clusters.isEmpty())
        return;
    MClusterChainReader reader(m_device, clusters, true, &m_readAhead);
    QList<MFileRecord *> records;
    // A live folder's listing is the volume's own: its entries' dates do not
    // decide whether they are entries. A deleted folder's clusters may hold
    // other data by now, and there they still do.
    MFAT::Volume volume = m_volume;
    volume.datesDecide = folder.deleted;
    while (reader.HasData() && !Cancelled()) {
        // Entries on a sector the disk could not read are lost, and so is an
        // entry whose long-name parts run into one; the entries after it
        // are read on (one whose long name was there keeps its short name).
        const quint32 readable = reader.ReadableStretch();
        if (readable == 0)
            break;
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        const int result =
            MFAT::ParseDirEntries(volume, reader.CurrentEntry(), readable, &consumed, &record, m_reportLive);
        if (result == MFAT::ParseNeedMore && reader.CutByUnreadable(readable)) {
            if (!reader.AdvanceBy(readable, false))
                break;
            continue;
        }
        if (result != MFAT::ParseRecord || !record)
            break;
        record->parentId = folder.cluster;
        records.append(record);
        if (!reader.AdvanceBy(consumed, false))
            break;
    }
    FinishFolder(folder, records);
}

void MFat32Delete::FinishFolder(const QueuedFolder &folder, QList<MFileRecord *> &records)
{
    MFAT::FixFat32StartCluster(m_device, records);
    QList<MFileRecord *> batch;
    QList<MFileRecord *> deleted;
    for (MFileRecord *record : records) {
        if (IsFolderRecord(record)) {
            if (record->id != 0 && record->id <= 0xFFFFFFFFULL) {
                const QueuedFolder child{quint32(record->id), folder.cluster, IsDeletedRecord(record)};
                (child.deleted ? m_deletedQueue : m_liveQueue).append(child);
            }
        } else {
            MFAT::ExpandFatChain(m_device, record);
        }
        if (IsDeletedRecord(record))
            deleted.append(record);
        else
            batch.prepend(record);
    }
    batch.append(deleted);
    if (!batch.isEmpty())
        m_manager->PostRecords(batch, folder.deleted ? MPost_Scan : MPost_VolumeTree);
}

} // namespace

IMScan *CreateFat32DeleteScan(IMDevice *device, IMCallback *cb)
{
    if (!device || !device->GetFileManager())
        return nullptr;
    return new MFat32Delete(static_cast<MDevice *>(device), cb);
}

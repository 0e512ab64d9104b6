// The FAT32 deleted-file scan: walks every reachable folder, live and deleted,
// and hands one batch of records per folder to the file manager.
#include <memory>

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
// At most this much of the folders to walk is read ahead at once: from a
// device, where the next piece is read while the walk goes through this one,
// and from an image read through the page cache, where it is read at once.
constexpr quint64 kReadAheadBytes = 256 * 1024;
constexpr quint64 kCachedAheadBytes = 1024 * 1024;
// And at most this many folders.
constexpr int kAheadFolders = 64;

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
    QList<quint64> FirstClustersOf(const QueuedFolder &folder) const;
    QList<quint64> FoldersAhead(const QueuedFolder *next, QHash<quint32, QList<quint64>> *folders, int most) const;
    void ReadFoldersAheadFromCache(const QueuedFolder &next);
    void ReadFoldersAhead(const QueuedFolder &next);
    void DropReadAhead(quint32 folder);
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
    // The first clusters of the folders walked next, read together ahead of
    // their walk (ReadFoldersAhead); each goes once its folder was walked.
    // From a device they lie in the memory of the read that got them.
    QHash<quint64, QByteArray> m_readAhead;
    // The folders whose clusters were asked for (each once), with the
    // clusters asked; and the read still in flight, with its folders.
    QHash<quint32, QList<quint64>> m_asked;
    std::shared_ptr<MClustersInFlight> m_inFlight;
    QSet<quint32> m_inFlightFolders;
    // The read that holds each asked folder's clusters in m_readAhead (its
    // memory), kept until that folder was walked.
    QHash<quint32, std::shared_ptr<MClustersInFlight>> m_heldBy;
    bool m_reportLive = true;
    bool m_throughCache = false; // an image read through the page cache
};

bool MFat32Delete::Run()
{
    const quint8 *boot = m_device->GetBootSectorOverride();
    if (!boot || m_clusterSize == 0 || !m_manager)
        return false;
    const quint64 deviceSize = m_device->GetSize();
    m_rootCluster = MByteView(boot, 512).U32(44);
    m_volume = MFAT::Volume::FromDevice(m_device);
    m_throughCache = ReadsThroughPageCache(m_device);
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
        DropReadAhead(folder.cluster);
    }
    // A read ahead that a stop left in flight ends here, unused; what was
    // read ahead for folders never walked goes before the memory it lies in.
    m_inFlight.reset();
    m_readAhead.clear();
    m_heldBy.clear();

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

// The clusters the walk of `folder` reads first, as the chain reader takes
// them: its first cluster and, for a live folder, the next one in its chain
// with the clusters that follow that one both on the device and in the
// chain, up to the chain reader's reach. A deleted folder has no chain left:
// the walk probes what follows its first cluster one cluster at a time.
QList<quint64> MFat32Delete::FirstClustersOf(const QueuedFolder &folder) const
{
    QList<quint64> clusters{folder.cluster};
    if (folder.deleted || m_clusterSize == 0)
        return clusters;
    const quint32 reach = MClusterChainReader::kAheadBytes / m_clusterSize;
    quint32 current = MFAT::LookupFatEntry(m_device, folder.cluster);
    if (current == 0 || current == folder.cluster)
        return clusters;
    clusters.append(current);
    for (quint32 count = 1; count < reach; ++count) {
        const quint32 next = MFAT::LookupFatEntry(m_device, current);
        if (next != current + 1 || next == folder.cluster)
            break;
        clusters.append(next);
        current = next;
    }
    return clusters;
}

// The clusters of the folders to walk next that were not asked for yet
// (from `next` on, when given; else the first such folder in the queues),
// up to kReadAheadBytes and `most` folders; each folder's own in *folders.
QList<quint64> MFat32Delete::FoldersAhead(const QueuedFolder *next, QHash<quint32, QList<quint64>> *folders,
                                          int most) const
{
    const quint64 budget = m_throughCache ? kCachedAheadBytes : kReadAheadBytes;
    QList<quint64> clusters;
    folders->clear();
    // `next` is marked walked already: it is about to be.
    const auto add = [&](const QueuedFolder &folder) {
        if (folders->size() >= most || quint64(clusters.size()) * m_clusterSize >= budget)
            return false;
        if ((m_walked.contains(folder.cluster) && (!next || folder.cluster != next->cluster)) ||
            m_asked.contains(folder.cluster) || folders->contains(folder.cluster))
            return true;
        // From the cache the chain reader reads the rest at once as well.
        QList<quint64> own = m_throughCache ? QList<quint64>{folder.cluster} : FirstClustersOf(folder);
        // The first folder's clusters always; the others' while they fit.
        if (!folders->isEmpty() && quint64(clusters.size() + own.size()) * m_clusterSize > budget)
            return false;
        clusters.append(own);
        folders->insert(folder.cluster, own);
        return true;
    };
    if (next)
        add(*next);
    for (const QList<QueuedFolder> *queue : {&m_liveQueue, &m_deletedQueue})
        for (const QueuedFolder &folder : *queue)
            if (!add(folder))
                return clusters;
    return clusters;
}

// A folder of a few files is one cluster, and each would be one trip to the
// disk (a loop device or a card reader answers each read after a while,
// whatever its size). Before a folder whose clusters were not asked for yet
// is walked, its first clusters (those the chain reader starts with) and
// those of the folders queued after it are read in one go: a disk works on
// them side by side, and the walk finds them in memory. While the walk goes
// through them, the next folders' clusters are read on a thread of their
// own, so the walk seldom waits for the disk. Only what was read whole is
// kept; a cluster that failed is read again in its turn, as before, so a
// bad sector costs what it always did.
void MFat32Delete::ReadFoldersAhead(const QueuedFolder &next)
{
    if (m_throughCache) {
        ReadFoldersAheadFromCache(next);
        return;
    }
    // Each cluster stays in the read's memory (no copy) until its folder
    // was walked.
    const auto take = [this](const std::shared_ptr<MClustersInFlight> &read, const QSet<quint32> &folders) {
        if (m_device->TakeClustersTogether(read.get(), &m_readAhead, false) > 0)
            for (quint32 folder : folders)
                m_heldBy.insert(folder, read);
    };
    if (m_inFlight && m_inFlightFolders.contains(next.cluster)) {
        take(m_inFlight, m_inFlightFolders);
        m_inFlight.reset();
        m_inFlightFolders.clear();
    }
    // A folder not asked for yet is read now, in one request, and the
    // folders after it are asked for along with it.
    std::shared_ptr<MClustersInFlight> now;
    QHash<quint32, QList<quint64>> folders;
    if (!m_asked.contains(next.cluster)) {
        const QList<quint64> clusters = FoldersAhead(&next, &folders, 1);
        if ((now = m_device->StartClustersTogether(clusters)))
            m_asked.insert(folders);
    }
    if (!m_inFlight) {
        const QList<quint64> clusters = FoldersAhead(nullptr, &folders, kAheadFolders);
        if (!folders.isEmpty() && (m_inFlight = m_device->StartClustersTogether(clusters))) {
            m_asked.insert(folders);
            m_inFlightFolders = QSet<quint32>(folders.keyBegin(), folders.keyEnd());
        }
    }
    if (now)
        take(now, {next.cluster});
}

// From an image read through the page cache a read costs a copy, no wait:
// the first clusters of the folders to walk next are read at once, as
// copies, when the walk reaches the first of them.
void MFat32Delete::ReadFoldersAheadFromCache(const QueuedFolder &next)
{
    if (m_asked.contains(next.cluster))
        return;
    QHash<quint32, QList<quint64>> folders;
    const QList<quint64> clusters = FoldersAhead(&next, &folders, kAheadFolders);
    // A folder alone is read as it always was.
    if (folders.size() > 1) {
        m_device->ReadClustersTogether(clusters, &m_readAhead);
        m_asked.insert(folders);
    }
}

// What was read ahead for a folder goes once it was walked; the folder
// stays asked for.
void MFat32Delete::DropReadAhead(quint32 folder)
{
    m_readAhead.remove(folder);
    const auto asked = m_asked.find(folder);
    if (asked == m_asked.end())
        return;
    for (quint64 cluster : *asked)
        m_readAhead.remove(cluster);
    asked->clear();
    m_heldBy.remove(folder);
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

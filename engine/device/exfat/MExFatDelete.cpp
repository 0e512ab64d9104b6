// The exFAT deleted-file scan: walks every reachable folder, live and deleted,
// in the order of their first clusters, and hands one batch of records per
// folder to the file manager.
#include <map>
#include <QList>
#include <QSet>

#include "device/exfat/MExFat.h"
#include "device/fat/MByteView.h"
#include "device/fat/MClusterChainReader.h"
#include "device/fat/MFatTable.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "device/MSalvagedRead.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

namespace {

constexpr quint32 kRootClusterBudget = 10000;
constexpr int kMaxChainClusters = 200;
constexpr quint32 kExFatEndMark = 0xFFFFFFF8;
constexpr quint32 kMaxFolderBytes = 256u * 1024 * 1024; // exFAT's limit for one folder

struct PendingFolder {
    QList<quint64> clusters;
    bool live = false;
};

class MExFatDel : public IMScan {
public:
    MExFatDel(MDevice *device, IMCallback *cb)
        : m_device(device), m_cb(cb), m_manager(static_cast<MFileManager *>(device->GetFileManager())),
          m_clusterSize(device->GetClusterSize()), m_startOffset(device->GetStartOffset()),
          m_deviceSize(device->GetSize()), m_sectorSize(device->GetSectorSize())
    {
    }

    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override { return m_device->SaveScanFile(path, m_cb); }

private:
    bool Cancelled() const { return m_cb && m_cb->IsCancelled(); }
    bool ReadBitmap();
    QList<quint64> FolderClusters(const MEXFAT::FolderInfo &folder);
    void Queue(const MEXFAT::FolderInfo &folder);
    void WalkFolder(quint32 firstCluster, const QList<quint64> &clusters, bool live);

    MDevice *m_device;
    IMCallback *m_cb;
    MFileManager *m_manager;
    quint32 m_clusterSize;
    quint64 m_startOffset;
    quint64 m_deviceSize;
    quint32 m_sectorSize;
    quint32 m_rootCluster = 0;
    MFatTable m_fat;
    std::map<quint32, PendingFolder> m_pending;
    QSet<quint32> m_walked;
    QByteArray m_bitmap;
};

bool MExFatDel::ReadBitmap()
{
    quint32 first = 0;
    quint64 bytes = 0;
    if (!MEXFAT::FindAllocationBitmap(m_device, &first, &bytes))
        return false;
    const quint64 length = (quint64(quint32(bytes)) + m_clusterSize - 1) / m_clusterSize * m_clusterSize;
    if (length == 0 || length > 0x7FFFFFFFULL)
        return false;
    // A bad sector of the bitmap is no reason to list nothing: the copy
    // keeps what could be read (zeros there), and only a read that could
    // not be made at all ends the scan.
    m_bitmap = QByteArray(int(length), '\0');
    MUnreadable unreadable;
    return ReadSalvaged(m_device, m_device->ClusterToOffset(first), m_bitmap.data(), quint32(length), &unreadable) &&
           unreadable.Bytes() < length;
}

bool MExFatDel::Run()
{
    const quint8 *boot = m_device->GetBootSectorOverride();
    if (!boot || m_clusterSize == 0 || !m_manager)
        return false;
    const MEXFAT::BootSector bs = MEXFAT::BootSector::Parse(MByteView(boot, 512));
    m_sectorSize = bs.VolumeSectorSize(m_sectorSize);
    m_rootCluster = bs.rootCluster;
    if (!ReadBitmap())
        return false;
    m_manager->SetRootId(m_rootCluster);
    m_manager->SetCallback(m_cb);
    const quint64 total = m_deviceSize > m_startOffset ? (m_deviceSize - m_startOffset) / m_clusterSize : 0;
    m_fat.Open(m_device, quint64(m_sectorSize) * bs.fatOffset, quint32(quint64(m_sectorSize) * bs.fatLength),
               MFatTable::Kind::ExFat);

    MEXFAT::FolderInfo root;
    root.firstCluster = m_rootCluster;
    root.clusterCount = kRootClusterBudget;
    Queue(root);
    m_pending[m_rootCluster].live = true;

    while (!m_pending.empty()) {
        if (Cancelled())
            break;
        auto first = m_pending.begin();
        const quint32 cluster = first->first;
        const QList<quint64> clusters = first->second.clusters;
        const bool live = first->second.live;
        m_pending.erase(first);
        if (m_walked.contains(cluster))
            continue;
        m_walked.insert(cluster);
        WalkFolder(cluster, clusters, live);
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

// The clusters of a folder: its FAT chain while the clusters hold directory
// entries, then, where the chain is missing (contiguous data, or a deleted
// folder whose chain was cleared), the clusters that follow, never more than
// the folder's own length.
QList<quint64> MExFatDel::FolderClusters(const MEXFAT::FolderInfo &folder)
{
    if (folder.clusterCount == 0 || folder.firstCluster < 2)
        return {};
    QList<quint64> clusters{folder.firstCluster};
    QSet<quint64> seen{folder.firstCluster};
    quint64 current = folder.firstCluster;
    bool chainEnded = false;
    if (!folder.contiguous) {
        while (quint32(clusters.size()) < folder.clusterCount) {
            quint32 raw = 0;
            if (!m_fat.RawEntry(quint32(current), &raw) || raw >= kExFatEndMark) {
                chainEnded = true;
                break;
            }
            const quint32 next = m_fat.Lookup(quint32(current));
            // A live folder's chain is its own; a deleted one's may lead into
            // clusters that hold something else by now.
            if (next == 0 || seen.contains(next) || (folder.deletedContext && !MEXFAT::IsDirCluster(m_device, next)))
                break;
            if (clusters.size() >= kMaxChainClusters)
                return {};
            clusters.append(next);
            seen.insert(next);
            current = next;
        }
    }
    if (chainEnded && !folder.deletedContext)
        return clusters;
    // Contiguous data, or a chain that is gone: the folder's clusters follow
    // its first one. A live folder's length is trusted (within the largest
    // folder exFAT allows); a deleted one's clusters must still hold entries.
    const quint32 budget = qMin<quint32>(folder.clusterCount, kMaxFolderBytes / m_clusterSize + 1);
    while (quint32(clusters.size()) < budget) {
        const quint64 next = clusters.last() + 1;
        if (seen.contains(next) || !m_device->IsClusterInRange(next) ||
            ((folder.deletedContext || !folder.contiguous) && !MEXFAT::IsDirCluster(m_device, next)))
            break;
        clusters.append(next);
        seen.insert(next);
    }
    return clusters;
}

void MExFatDel::Queue(const MEXFAT::FolderInfo &folder)
{
    const QList<quint64> clusters = FolderClusters(folder);
    if (clusters.isEmpty())
        return;
    auto found = m_pending.find(folder.firstCluster);
    // A live folder keeps a first cluster that a deleted one also names.
    if (found != m_pending.end() && found->second.live && folder.deletedContext)
        return;
    PendingFolder &pending = m_pending[folder.firstCluster];
    pending.clusters = clusters;
    pending.live = !folder.deletedContext;
}

// A live folder's listing is the volume's own: its entries (deleted ones
// included) are placed whatever their dates. A deleted folder's clusters may
// hold other data by now, and there the dates still decide.
void MExFatDel::WalkFolder(quint32 firstCluster, const QList<quint64> &clusters, bool live)
{
    MClusterChainReader reader(m_device, clusters, true);
    if (firstCluster == m_rootCluster && reader.HasData() &&
        !MEXFAT::IsEntryTypeValid(MByteView(reader.CurrentEntry(), reader.BytesLeft()), false))
        reader.AdvanceBy(m_sectorSize, false);
    QList<MFileRecord *> batch;
    QList<MFileRecord *> deleted;
    while (reader.HasData() && !Cancelled()) {
        // Entry sets on a sector the disk could not read, or running into
        // one, are lost; the sets after it are read on.
        const quint32 readable = reader.ReadableStretch();
        if (readable == 0)
            break;
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        bool ranOut = false;
        const int result = MEXFAT::ParseDirEntries(m_clusterSize, reader.CurrentEntry(), readable, &consumed,
                                                   &record, &folder, true, &ranOut);
        if (result != MEXFAT::ParseRecord && ranOut && reader.CutByUnreadable(readable)) {
            if (!reader.AdvanceBy(readable, false))
                break;
            continue;
        }
        if (result != MEXFAT::ParseRecord || !record)
            break;
        record->parentId = firstCluster;
        if (IsFileRecord(record)) {
            // Contiguous data has no FAT chain to follow; its FAT entries may be stale.
            if (!IsContiguous(record))
                m_fat.ExpandChain(record);
        } else if (folder.clusterCount != 0) {
            Queue(folder);
        }
        if (IsDeletedRecord(record))
            deleted.append(record);
        else
            batch.prepend(record);
        if (!reader.AdvanceBy(consumed, false))
            break;
    }
    batch.append(deleted);
    if (!batch.isEmpty())
        m_manager->PostRecords(batch, live ? MPost_VolumeTree : MPost_Scan);
}

} // namespace

IMScan *CreateExFatDeleteScan(IMDevice *device, IMCallback *cb)
{
    if (!device || !device->GetFileManager())
        return nullptr;
    return new MExFatDel(static_cast<MDevice *>(device), cb);
}

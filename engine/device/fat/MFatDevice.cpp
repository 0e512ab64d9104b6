#include "device/fat/MFatDevice.h"

#include "device/fat/MFat.h"
#include "device/fat/MFatStartCluster.h"
#include "device/fat/MFatTable.h"
#include "device/MDevice.h"
#include "filemodel/MFileRecord.h"

namespace {
// Both copies of the table, kept in the device's cache slot.
struct FatTables final : MDeviceCache {
    MFatTable tables[2];
};
constexpr char kFatTablesKey = 0;

MDeviceCache *MakeFatTables() { return new FatTables; }

// Clusters of a deleted file's run looked up when a start cluster is judged.
constexpr quint64 kRateClusters = 4096;

// FAT32, FAT16 (16-bit entries) and exFAT: the kinds whose tables are read.
bool IsFatFamily(qint32 type)
{
    return type == 2 || type == 3 || type == 4;
}
} // namespace

MFatTable *MFAT::DeviceFatTable(MDevice *device, int copy)
{
    if (!device || copy < 0 || copy > 1)
        return nullptr;
    auto *cache = static_cast<FatTables *>(device->Cache(&kFatTablesKey, &MakeFatTables));
    if (!cache)
        return nullptr;
    MFatTable *table = &cache->tables[copy];
    table->OpenFromBootSector(device, copy);
    return table;
}

namespace {
// The copy that can give a cluster's entry: the primary, else the backup,
// which answers only where the primary cannot (it does not open, or a bad
// sector holds the entry): a second lookup of the primary's result would
// give the entry after next. Null when neither can.
MFatTable *TableWithEntry(MDevice *device, quint32 cluster, quint32 *value)
{
    if (!device || !IsFatFamily(device->GetFileSystemType()))
        return nullptr;
    for (int copy = 0; copy < 2; ++copy) {
        MFatTable *table = MFAT::DeviceFatTable(device, copy);
        if (table && table->IsOpen() && table->RawEntry(cluster, value))
            return table;
    }
    return nullptr;
}
} // namespace

quint32 MFAT::LookupFatEntry(MDevice *device, quint32 cluster)
{
    // A table that opens nowhere gives "no next cluster", so a chain walk
    // ends instead of repeating the same cluster. The entry comes from the
    // first copy that can give it, in one look at that copy.
    if (!device || !IsFatFamily(device->GetFileSystemType()))
        return 0;
    for (int copy = 0; copy < 2; ++copy) {
        MFatTable *table = MFAT::DeviceFatTable(device, copy);
        quint32 next = 0;
        const MFatLink link = table && table->IsOpen() ? table->Link(cluster, &next) : MFatLink::Unreadable;
        if (link != MFatLink::Unreadable)
            return link == MFatLink::Next ? next : 0;
    }
    return 0;
}

bool MFAT::RawFatEntry(MDevice *device, quint32 cluster, quint32 *value)
{
    return TableWithEntry(device, cluster, value) != nullptr;
}

void MFAT::ExpandFatChain(MDevice *device, MFileRecord *record) { FollowFatChain(device, record, nullptr); }

void MFAT::FollowFatChain(MDevice *device, MFileRecord *record, MFatChainWalk *walk)
{
    if (walk)
        *walk = MFatChainWalk();
    const qint32 fsType = device ? device->GetFileSystemType() : 0;
    if (!record || !IsFatFamily(fsType))
        return;
    // Contiguous exFAT data carries no FAT chain; its entries may be stale.
    if (fsType == 4 && (record->Attribute & MATTR_CONTIGUOUS))
        return;
    // The second copy is opened (its first window read) only when the first
    // cannot give an entry.
    MFatTable *first = DeviceFatTable(device, 0);
    if (!first || !first->IsOpen()) {
        MFatTable *second = DeviceFatTable(device, 1);
        if (!second || !second->IsOpen())
            return; // no table at all: nothing to follow (and nothing read fails)
    }
    // Each link from the first copy that can give it: a bad sector of one
    // copy costs nothing while the other holds the same entry. Where no
    // copy can give it (both FAT32 copies, exFAT's only one) the chain is
    // not known past it.
    auto link = [device, first](quint32 cluster, quint32 *next) {
        if (first && first->IsOpen()) {
            const MFatLink l = first->Link(cluster, next);
            if (l != MFatLink::Unreadable)
                return l;
        }
        MFatTable *second = DeviceFatTable(device, 1);
        if (second && second->IsOpen())
            return second->Link(cluster, next);
        return MFatLink::Unreadable;
    };
    if (SplitRunAlongChain(record, device->GetClusterSize(), link, walk))
        record->Attribute |= MATTR_FAT_CHAIN_REBUILT;
}

MFAT::StartClusterJudge MFAT::DeviceStartClusterJudge(MDevice *device)
{
    MFAT::StartClusterJudge judge;
    if (!device)
        return judge;
    MFatTable *primary = IsFatFamily(device->GetFileSystemType()) ? DeviceFatTable(device, 0) : nullptr;
    const quint32 stored = device->StoredClusterSize();
    const quint64 clusterSize = stored ? stored : 512;
    // The FAT rules a candidate out: a run that another chain holds cannot
    // be the deleted file's, and a cluster past the table does not exist.
    // Without a table nothing is ruled out.
    if (primary && primary->IsOpen()) {
        judge.ruledOut = [primary, clusterSize](const MFileRecord *record, quint32 candidate) {
            const quint64 limit = primary->ClusterCount() + 2;
            if (candidate < 2 || (limit > 2 && candidate >= limit))
                return true;
            const quint64 size = IsFileRecord(record) ? record->Size : 0;
            const quint64 clusters = qBound<quint64>(1, (size + clusterSize - 1) / clusterSize, kRateClusters);
            for (quint64 k = 0; k < clusters; ++k) {
                const quint64 c = quint64(candidate) + k;
                if (limit > 2 && c >= limit)
                    return true;
                quint32 entry = 0;
                if (!primary->RawEntry(quint32(c), &entry))
                    return k == 0;
                if (entry != 0)
                    return true;
            }
            return false;
        };
    }
    judge.ownDirectory = [device](quint32 candidate) {
        const quint32 cs = device->GetClusterSize();
        if (cs < MFAT::kEntrySize * 2 || !device->IsClusterInRange(candidate))
            return false;
        QByteArray head(int(qMin<quint32>(cs, 512)), '\0');
        if (!device->ReadCluster(candidate, head.data(), quint32(head.size()), 0))
            return false;
        return MFAT::BeginsOwnDirectory(reinterpret_cast<const quint8 *>(head.constData()), quint32(head.size()),
                                        candidate);
    };
    return judge;
}

void MFAT::FixFat32StartCluster(MDevice *device, QList<MFileRecord *> &records)
{
    MFAT::FixStartClusters(records, DeviceStartClusterJudge(device));
}

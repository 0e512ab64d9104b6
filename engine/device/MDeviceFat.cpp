// The device's FAT helpers: next-cluster lookups, chain expansion of records
// and the start-cluster repair of deleted FAT32 entries.
#include <mutex>

#include "fat/MFatStartCluster.h"
#include "fat/MFatTable.h"
#include "MDevice.h"
#include "MFileRecord.h"

namespace {
std::mutex g_tableCreation;

bool IsFatFamily(qint32 type)
{
    return type == 2 || type == 4;
}
} // namespace

MFatTable *MDevice::FatTable(int copy)
{
    if (copy < 0 || copy > 1)
        return nullptr;
    MFatTable *table = nullptr;
    {
        std::lock_guard<std::mutex> guard(g_tableCreation);
        if (!m_fatTables[copy])
            m_fatTables[copy] = new MFatTable;
        table = m_fatTables[copy];
    }
    table->OpenFromBootSector(this, copy);
    return table;
}

quint32 MDevice::LookupFatEntry(quint32 cluster)
{
    if (!IsFatFamily(m_fsType))
        return 0;
    // The backup table answers only when the primary one cannot be opened; a
    // table that opens nowhere gives "no next cluster", so a chain walk ends
    // instead of repeating the same cluster.
    MFatTable *primary = FatTable(0);
    if (primary && primary->IsOpen())
        return primary->Lookup(cluster);
    MFatTable *backup = FatTable(1);
    if (backup && backup->IsOpen())
        return backup->Lookup(cluster);
    return 0;
}

void MDevice::ExpandFatChain(MFileRecord *record)
{
    if (!record || !IsFatFamily(m_fsType))
        return;
    // Contiguous exFAT data carries no FAT chain; its entries may be stale.
    if (m_fsType == 4 && (record->Attribute & MATTR_CONTIGUOUS))
        return;
    for (int copy = 0; copy < 2; ++copy) {
        MFatTable *table = FatTable(copy);
        if (table && table->ExpandChain(record))
            record->Attribute |= MATTR_FAT_CHAIN_REBUILT;
    }
}

void MDevice::FixFat32StartCluster(QList<MFileRecord *> &records)
{
    MFatTable *primary = FatTable(0);
    const bool haveTable = IsFatFamily(m_fsType) && primary && primary->IsOpen();
    // A repair is taken only when the FAT shows that the stored cluster cannot
    // be the file's (it is in use by another chain) while the repaired one is
    // free. Systems that keep the high half on deletion (Linux, Windows NT)
    // leave deleted entries whose low cluster number is genuine.
    auto accept = [primary, haveTable](const MFileRecord *, quint32 original, quint32 repaired) {
        if (!haveTable)
            return false;
        quint32 originalEntry = 0;
        quint32 repairedEntry = 0;
        if (!primary->RawEntry(original, &originalEntry) || !primary->RawEntry(repaired, &repairedEntry))
            return false;
        return originalEntry != 0 && repairedEntry == 0;
    };
    MFAT::FixStartClusters(records, accept);
}

#include "MExfatFormat.h"

#include "MDevice.h"
#include "MFileManager.h"
#include "exfat/MExFat.h"
#include "fat/MClusterChainReader.h"

namespace {
quint32 Le32(const quint8 *p, quint32 at)
{
    return quint32(p[at]) | quint32(p[at + 1]) << 8 | quint32(p[at + 2]) << 16 | quint32(p[at + 3]) << 24;
}
// Directory chains longer than this are cut: a damaged FAT must not walk the
// whole volume as one directory.
constexpr quint32 kMaxDirClusters = 65536;

bool IsSetType(quint8 t)
{
    switch (t) {
    case 0x83: case 0x03: case 0x81: case 0x82: case 0x85: case 0xC0: case 0xC1: case 0x05: case 0x40: case 0x41:
        return true;
    default:
        return false;
    }
}
} // namespace

MExfatFormat::MExfatFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MExfatFormat")
{
    if (device)
        m_found = InitFromDevice();
}

bool MExfatFormat::BeginsEntrySet(const quint8 *sector, quint32 bytes)
{
    if (!sector || bytes < 96)
        return false;
    return IsSetType(sector[0]) && IsSetType(sector[32]) && IsSetType(sector[64]);
}

bool MExfatFormat::InitFromDevice()
{
    MDeviceGeometry own = RelativeGeometry(m_scanned);
    if (m_scanned->GetFileSystemType() == MFS_ExFAT) {
        const quint8 *boot = m_scanned->GetBootSectorOverride();
        QByteArray first(int(qMax<quint32>(m_sectorSize, 512)), '\0');
        if (!boot && m_scanned->Read(0, first.data(), quint32(first.size()), 0, false))
            boot = reinterpret_cast<const quint8 *>(first.constData());
        if (!boot || own.clusterSize == 0 || own.size == 0 || boot[510] != 0x55 || boot[511] != 0xAA)
            return false;
        m_boot = QByteArray(reinterpret_cast<const char *>(boot), 512);
        const quint8 *b = reinterpret_cast<const quint8 *>(m_boot.constData());
        m_fatOffset = quint64(m_sectorSize) * Le32(b, 80);
        m_clusterCount = Le32(b, 92);
        if (m_makeWorkVolume) {
            MFileManager *scannedFm = Manager(m_scanned);
            IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, own.clusterSize, own.startOffset, MFS_ExFAT,
                                         scannedFm ? scannedFm->GetRootId() : 0);
            if (child) {
                child->SetDisplayName(m_scanned->GetDisplayName());
                child->SetBootSectorOverride(b, qint32(m_sectorSize), m_scanned->UsesBackupBootSector());
                quint64 root = 0, serial = 0;
                if (MEXFAT::ReadBootSector(child, &root, &serial))
                    Manager(child)->SetRootId(root);
                m_device = child;
            }
        }
        m_table.Open(m_device, m_fatOffset, m_sectorSize * Le32(b, 84));
        MDeviceGeometry g = RelativeGeometry(m_device);
        g.claimed = 1;
        g.fileSystemType = MFS_ExFAT;
        m_volumes.append(new MDeviceGeometry(g));
        QueueDir(Le32(b, 96), 0);
        m_known = true;
        return true;
    }
    // Elsewhere the geometry would have to be voted from the directories
    // met; that way is not built, so no work volume is made for it.
    return true;
}

bool MExfatFormat::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    // Only the known geometry is handled: directories met where the
    // geometry is unknown are not gathered.
    if (buffer && m_known && buffer->SectorSize())
        ScanKnownVolume(offset, buffer);
    return true;
}

void MExfatFormat::ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer)
{
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    const quint64 heap = m_device->GetStartOffset();
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return;
        }
        const quint64 o = offset + quint64(i) * ss;
        if (o < heap)
            continue;
        const quint64 c = m_device->OffsetToCluster(o);
        if (c == 0 || m_visited.contains(c) || !BeginsEntrySet(buffer->SectorAt(i), ss))
            continue;
        QueueDir(c, 0);
        while (!m_waiting.isEmpty() && !Cancelled()) {
            const QList<quint64> chain = m_waiting.first();
            m_waiting.erase(m_waiting.begin());
            AnalyzeDir(chain);
        }
    }
}

void MExfatFormat::QueueDir(quint64 first, quint32 maxClusters)
{
    if (first < 2 || m_waiting.contains(first) || m_visited.contains(first))
        return;
    const quint32 limit = maxClusters ? qMin(maxClusters, kMaxDirClusters) : kMaxDirClusters;
    auto *device = dynamic_cast<MDevice *>(m_device);
    QList<quint64> chain;
    QSet<quint64> seen;
    quint64 c = first;
    while (c >= 2 && quint32(chain.size()) < limit && !seen.contains(c)) {
        if (m_clusterCount && c >= m_clusterCount + 2)
            break;
        if (c != first && !MEXFAT::IsDirCluster(m_device, c))
            break;
        chain.append(c);
        seen.insert(c);
        quint32 next = device && c <= 0xFFFFFFFFULL ? device->LookupFatEntry(quint32(c)) : 0;
        // A directory written without a FAT chain lies in consecutive clusters.
        if (next == 0 && maxClusters && quint32(chain.size()) < limit)
            next = quint32(c + 1);
        c = next;
        if (Cancelled())
            break;
    }
    if (!chain.isEmpty())
        m_waiting.insert(first, chain);
}

void MExfatFormat::AnalyzeDir(const QList<quint64> &chain)
{
    if (chain.isEmpty())
        return;
    const quint32 clusterSize = m_device->GetClusterSize();
    const quint64 first = chain.first();
    for (quint64 c : chain)
        m_visited.insert(c);
    MClusterChainReader reader(m_device, chain, true);
    QList<MFileRecord *> live, deleted;
    bool cancelled = false;
    int guard = 0;
    while (reader.HasData() && ++guard < 1000000) {
        if (Cancelled()) {
            cancelled = true;
            break;
        }
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int result = MEXFAT::ParseDirEntries(clusterSize, reader.CurrentEntry(), reader.BytesLeft(), &consumed,
                                                   &record, &folder, true);
        if (result != MEXFAT::ParseRecord || !record) {
            if (record)
                record->Release("MExfatFormat::AnalyzeDir", __LINE__);
            break;
        }
        record->parentId = first;
        record->entryOffset = m_device->ClusterToOffset(reader.CurrentCluster());
        if (IsFileRecord(record)) {
            // Contiguous data has no FAT chain to follow.
            if (!IsContiguous(record) && m_table.IsOpen())
                m_table.ExpandChain(record);
        } else if (record->id >= 2) {
            QueueDir(record->id, qMax<quint32>(folder.clusterCount, 1));
        }
        if (IsDeletedRecord(record))
            deleted.append(record);
        else
            live.prepend(record);
        if (consumed == 0 || !reader.AdvanceBy(consumed, false))
            break;
    }
    live.append(deleted);
    if (cancelled) {
        for (MFileRecord *r : live)
            r->Release("MExfatFormat::AnalyzeDir", __LINE__);
        return;
    }
    MFileManager *fm = Manager(m_device);
    if (!fm) {
        for (MFileRecord *r : live)
            r->Release("MExfatFormat::AnalyzeDir", __LINE__);
        return;
    }
    if (!live.isEmpty())
        fm->PostRecords(live, 1);
}

bool MExfatFormat::AnalyzeFinish(bool)
{
    if (MFileManager *fm = Manager(m_device))
        fm->WakeTreeBuilder();
    return true;
}

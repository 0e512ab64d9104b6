#include "MNTFSFormat.h"

#include <cstring>

#include "MFileManager.h"
#include "ntfs/MNTFS.h"

namespace {
constexpr quint32 kRecordBytes = 1024;
constexpr quint64 kRootRecord = 5;

quint32 RecordNumberAt44(const quint8 *record) { return quint32(record[44]) | quint32(record[45]) << 8 | quint32(record[46]) << 16 | quint32(record[47]) << 24; }
} // namespace

MNTFSFormat::MNTFSFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MNTFSFormat")
{
    m_readBuffer.resize(int(4 * m_sectorSize));
    if (!device || device->GetFileSystemType() != MFS_NTFS)
        return;
    MDeviceGeometry own = RelativeGeometry(device);
    if (own.clusterSize == 0 || own.size == 0)
        return;
    if (makeWorkVolume) {
        IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, own.clusterSize, own.startOffset, MFS_NTFS,
                                     kRootRecord);
        if (!child)
            return;
        child->SetDisplayName(device->GetDisplayName());
        if (const quint8 *boot = device->GetBootSectorOverride())
            child->SetBootSectorOverride(boot, qint32(m_sectorSize), device->UsesBackupBootSector());
        own = RelativeGeometry(child);
    } else {
        own.device = device;
    }
    own.claimed = 1;
    own.fileSystemType = MFS_NTFS;
    m_volumes.prepend(new MDeviceGeometry(own));
    m_found = true;
}

bool MNTFSFormat::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    if (!buffer || !m_device)
        return true;
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    if (ss == 0 || count == 0)
        return true;
    const quint32 recordSectors = (kRecordBytes + ss - 1) / ss;
    quint8 record[kRecordBytes];
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return true;
        }
        const quint64 o = offset + quint64(i) * ss;
        const quint8 *sector = buffer->SectorAt(i);
        if (!sector)
            break;
        // The structural test looks at the first 1024 bytes: only sectors
        // whose record lies whole in the buffer are tested in place.
        const bool whole = i + recordSectors <= count;
        if (whole ? !MNTFS::IsFileRecord(sector, kRecordBytes)
                  : std::memcmp(sector, "FILE", 4) != 0) {
            if (ss >= 512)
                CheckBootSector(o, sector, ss);
            continue;
        }
        if (whole) {
            std::memcpy(record, sector, kRecordBytes);
        } else {
            // The record runs past the buffer's end: read it whole.
            if (!m_device->Read(o, m_readBuffer.data(), quint32(m_readBuffer.size()), 0, false))
                break;
            const quint8 *p = reinterpret_cast<const quint8 *>(m_readBuffer.constData());
            if (quint32(m_readBuffer.size()) < kRecordBytes || !MNTFS::IsFileRecord(p, kRecordBytes))
                break;
            std::memcpy(record, p, kRecordBytes);
        }
        if (m_isPartition)
            CheckMftRecord(o, record);
        QList<MFileRecord *> list;
        // No device: runs stay as stored, whatever the cluster size of the
        // volume the record ends up in (they are fitted at hand-over).
        if (!MNTFS::ParseFileRecord(nullptr, record, kRecordBytes, &list) || list.isEmpty()) {
            for (MFileRecord *r : list)
                r->Release("MNTFSFormat::SaveFileInfor", __LINE__);
            continue;
        }
        buffer->Mark(i, qMin<quint32>(recordSectors, count - i), true);
        for (MFileRecord *r : list) {
            r->entryOffset = o;
            const quint64 n = r->id & 0xFFFFFFFFFFFFULL;
            if (n < 24 && n != 2) {
                r->Release("MNTFSFormat::SaveFileInfor", __LINE__);
                continue;
            }
            HandRecord(r, o);
        }
        // The rest of the record is not a record start of its own.
        i += recordSectors - 1;
    }
    return true;
}

void MNTFSFormat::HandRecord(MFileRecord *record, quint64 offset)
{
    if (MDeviceGeometry *g = VolumeAt(offset)) {
        FitToVolume(record, g->clusterSize);
        Post(g->device, record);
        return;
    }
    m_pending.append({record, offset, 0});
}

// Runs count clusters of the volume the record was written in. A volume that
// was formatted again with another cluster size must still read the old
// files: the record's own cluster size (allocated size over its clusters) is
// brought to the volume's when one is a whole multiple of the other's units.
void MNTFSFormat::FitToVolume(MFileRecord *record, quint32 volumeClusterSize)
{
    if (!record || !record->extents || volumeClusterSize == 0)
        return;
    const quint32 own = record->ClusterSizeFromExtents();
    if (own == 0 || own == volumeClusterSize || own % volumeClusterSize != 0)
        return;
    const quint64 factor = own / volumeClusterSize;
    // In the volume's smaller clusters the last old cluster holds clusters
    // past the data; runs end with the data, as the tree builder expects.
    quint64 keep = ~0ULL;
    if (IsFileRecord(record) && record->Size != 0)
        keep = (record->Size + volumeClusterSize - 1) / volumeClusterSize;
    for (MExtentNode *node = record->extents; node; node = node->next) {
        if (node->type != MEXT_RUN || !node->payload)
            continue;
        auto *run = static_cast<MRunPayload *>(node->payload);
        run->start *= factor;
        run->count *= factor;
        run->count = qMin(run->count, keep);
        keep -= run->count;
    }
}

bool MNTFSFormat::CheckBootSector(quint64 offset, const quint8 *sector, quint32 sectorSize)
{
    if (!(m_mode || !m_found) || !sector || sectorSize < 512)
        return false;
    // Cheap tests first: most sectors are not boot sectors.
    if (sector[510] != 0x55 || sector[511] != 0xAA || std::memcmp(sector + 3, "NTFS", 4) != 0)
        return false;
    MDeviceGeometry g;
    if (!MNTFS::VerifyBootSector(m_device, offset, sector, &g))
        return false;
    if (g.size == 0 || g.clusterSize == 0 || HasVolumeStart(g.rangeStart))
        return false;
    IMDevice *child = MakeVolume(g.rangeStart, g.rangeEnd, g.clusterSize, 0, MFS_NTFS, kRootRecord);
    if (!child)
        return false;
    child->SetBootSectorOverride(sector, qint32(sectorSize), false);
    const QString label = MNTFS::GetVolumeName(child);
    if (!label.isEmpty())
        child->SetDisplayName(label);
    MDeviceGeometry made = RelativeGeometry(child);
    made.clusterSize = g.clusterSize;
    made.fileSystemType = MFS_NTFS;
    made.claimed = 1;
    m_volumes.prepend(new MDeviceGeometry(made));
    m_found = true;
    return true;
}

bool MNTFSFormat::CheckMftRecord(quint64 offset, const quint8 *record)
{
    if (!(m_mode || !m_found) || !record || RecordNumberAt44(record) != 0)
        return false;
    quint32 clusterSize = 0;
    quint64 start = 0;
    bool fromMirror = false;
    if (!MNTFS::GetClusterInfor(m_device, offset, &clusterSize, &start, &fromMirror))
        return false;
    if (clusterSize == 0 || start >= m_deviceSize || HasVolumeStart(start))
        return false;
    IMDevice *child = MakeVolume(start, m_deviceSize, clusterSize, 0, MFS_NTFS, kRootRecord);
    if (!child)
        return false;
    MDeviceGeometry made = RelativeGeometry(child);
    made.clusterSize = clusterSize;
    made.fileSystemType = MFS_NTFS;
    made.claimed = 1;
    m_volumes.prepend(new MDeviceGeometry(made));
    return true;
}

void MNTFSFormat::AddFilesToFileManager(bool releaseRest)
{
    QList<MPendingRecord> rest;
    for (const MPendingRecord &p : m_pending) {
        if (MDeviceGeometry *g = VolumeAt(p.offset)) {
            FitToVolume(p.record, g->clusterSize);
            Post(g->device, p.record);
        } else {
            rest.append(p);
        }
    }
    m_pending = rest;
    if (releaseRest)
        ReleasePending("MNTFSFormat::AddFilesToFileManager");
}

bool MNTFSFormat::AnalyzeFinish(bool)
{
    if (!Cancelled())
        AddFilesToFileManager(true);
    else
        ReleasePending("MNTFSFormat::AnalyzeFinish");
    WakeVolumes();
    return true;
}

void MNTFSFormat::Clear()
{
    DropVolumes();
    ReleasePending("MNTFSFormat::Clear");
}

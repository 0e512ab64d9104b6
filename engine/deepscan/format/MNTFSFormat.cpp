#include "deepscan/format/MNTFSFormat.h"

#include <cstring>

#include "filemodel/MFileManager.h"
#include "device/MSalvagedRead.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSRecordHeader.h"

namespace {
constexpr quint32 kRecordBytes = 1024;
constexpr quint64 kRootRecord = 5;
// Pending records whose runs wait for the cluster-size vote.
constexpr quint64 kTagUnsized = 1;
// NTFS clusters reach 2 MiB; a larger quotient is no cluster size.
constexpr quint32 kMaxNtfsClusterSize = 2u << 20;
// The present MFT is read in pieces of this size; its bitmap up to this size
// (a bit per record: 256 Mi records).
constexpr quint64 kChunkBytes = 1u << 20;
constexpr int kMaxMftBitmap = 32 << 20;
// Distinct cluster sizes counted (there are only a dozen powers of two).
constexpr int kMaxVotedSizes = 64;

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
    m_ownClusterSize = own.clusterSize;
    if (makeWorkVolume) {
        // The old volume's records may count clusters of another size than
        // the present boot sector names (a format that chose another one):
        // the work volume counts sectors, so that every record's runs, in
        // the cluster size they were written with, land on whole units.
        IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, m_sectorSize, own.startOffset, MFS_NTFS,
                                     kRootRecord);
        if (!child)
            return;
        child->SetDisplayName(device->GetDisplayName());
        if (const quint8 *boot = device->GetBootSectorOverride())
            child->SetBootSectorOverride(boot, qint32(m_sectorSize), device->UsesBackupBootSector());
        own = RelativeGeometry(child);
        m_readOwnMft = true;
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
        if (buffer->IsUnreadable(i))
            continue;
        if (std::memcmp(sector, "FILE", 4) != 0) {
            if (ss >= 512)
                CheckBootSector(o, sector, ss);
            continue;
        }
        const bool whole = i + recordSectors <= count;
        // A record that reaches into a sector the disk could not read is
        // not one to take (its zeros would pass for its bytes).
        if (whole && buffer->ReadableSectorsFrom(i) < recordSectors)
            continue;
        if (whole) {
            std::memcpy(record, sector, kRecordBytes);
        } else {
            // The record runs past the buffer's end: read it whole.
            if (!m_device->Read(o, m_readBuffer.data(), quint32(m_readBuffer.size()), 0, false) ||
                quint32(m_readBuffer.size()) < kRecordBytes)
                break;
            std::memcpy(record, m_readBuffer.constData(), kRecordBytes);
        }
        // The structural test walks the attribute headers, which may cross
        // the end of the first sector: the update sequence goes back first.
        ntfs::ApplyFixup(record, kRecordBytes);
        if (!MNTFS::IsFileRecord(record, kRecordBytes)) {
            if (!whole)
                break;
            continue;
        }
        if (m_isPartition)
            CheckMftRecord(o, record);
        if (!TakeRecord(record, o))
            continue;
        buffer->Mark(i, qMin<quint32>(recordSectors, count - i), true);
        // The rest of the record is not a record start of its own.
        i += recordSectors - 1;
    }
    return true;
}

bool MNTFSFormat::TakeRecord(quint8 *record, quint64 offset)
{
    QList<MFileRecord *> list;
    // No device: runs stay as stored, whatever the cluster size of the
    // volume the record ends up in (they are fitted at hand-over).
    if (!MNTFS::ParseFileRecord(nullptr, record, kRecordBytes, &list) || list.isEmpty()) {
        for (MFileRecord *r : list)
            r->Release("MNTFSFormat::SaveFileInfor", __LINE__);
        return false;
    }
    for (MFileRecord *r : list) {
        r->entryOffset = offset;
        const quint64 n = r->id & 0xFFFFFFFFFFFFULL;
        if (n < 24 && n != 2) {
            r->Release("MNTFSFormat::SaveFileInfor", __LINE__);
            continue;
        }
        HandRecord(r, offset);
    }
    return true;
}

// The present MFT's clusters are in use, so the deep scan does not read
// them. A format that laid its MFT over the old one wrote only the records
// it uses: the slots its MFT bitmap leaves free still hold the old volume's
// records, as do the clusters it reserved for the MFT to grow into.
void MNTFSFormat::ReadOldRecordsInOwnMft()
{
    if (!m_scanned || m_ownClusterSize == 0)
        return;
    QByteArray boot(int(qMax<quint32>(m_sectorSize, 512)), '\0');
    if (const quint8 *kept = m_scanned->GetBootSectorOverride())
        std::memcpy(boot.data(), kept, 512);
    else if (!m_scanned->Read(0, boot.data(), quint32(boot.size()), 0, false))
        return;
    MExtentNode *mft = nullptr;
    if (!MNTFS::ReadMftDataRuns(m_scanned, reinterpret_cast<const quint8 *>(boot.constData()), &mft))
        return;
    const quint64 cs = m_ownClusterSize;
    // The MFT bitmap: which slots the present volume uses.
    QByteArray inUse;
    QByteArray first(int(kRecordBytes), '\0');
    if (mft->type == MEXT_RUN && mft->payload &&
        m_scanned->Read(static_cast<MRunPayload *>(mft->payload)->start * cs, first.data(), kRecordBytes, 0, false)) {
        quint8 *p = reinterpret_cast<quint8 *>(first.data());
        ntfs::ApplyFixup(p, kRecordBytes);
        MExtentNode *bitmap = nullptr;
        if (MNTFS::FindAttribute(p, kRecordBytes, 0xB0, 0, &bitmap, nullptr, nullptr)) {
            if (bitmap->type == MEXT_RESIDENT) {
                inUse = QByteArray(reinterpret_cast<const char *>(ResidentBytes(bitmap)), ResidentLength(bitmap));
            } else {
                for (MExtentNode *n = bitmap; n && inUse.size() < kMaxMftBitmap; n = n->next) {
                    if (n->type != MEXT_RUN || !n->payload)
                        continue;
                    const auto *run = static_cast<const MRunPayload *>(n->payload);
                    QByteArray part(int(qMin<quint64>(run->count * cs, quint64(kMaxMftBitmap))), '\0');
                    MUnreadable unreadable;
                    if (!ReadSalvaged(m_scanned, run->start * cs, part.data(), quint32(part.size()), &unreadable))
                        break;
                    // Slots whose bits the disk could not give may be the
                    // present volume's: they count as in use.
                    for (const MReadGap &g : unreadable.Stretches())
                        part.replace(int(g.offset), int(g.length), QByteArray(int(g.length), char(0xFF)));
                    inUse += part;
                }
            }
        }
        FreeExtentList(bitmap);
    }
    if (inUse.isEmpty()) {
        FreeExtentList(mft); // without the bitmap every slot may be the present volume's
        return;
    }
    quint64 slot = 0;
    QByteArray chunk;
    for (MExtentNode *n = mft; n && !Cancelled(); n = n->next) {
        if (n->type != MEXT_RUN || !n->payload)
            continue;
        const auto *run = static_cast<const MRunPayload *>(n->payload);
        const quint64 begin = run->start * cs;
        const quint64 bytes = run->count * cs;
        for (quint64 at = 0; at + kRecordBytes <= bytes && !Cancelled(); at += kChunkBytes) {
            const quint64 length = qMin<quint64>(kChunkBytes, bytes - at) / kRecordBytes * kRecordBytes;
            chunk.resize(int(length));
            // A bad sector costs the records it holds, not the chunk's.
            MUnreadable unreadable;
            const bool read = ReadSalvaged(m_scanned, begin + at, chunk.data(), quint32(length), &unreadable);
            for (quint64 k = 0; k < length; k += kRecordBytes, ++slot) {
                const bool used = slot / 8 < quint64(inUse.size()) && (quint8(inUse.at(int(slot / 8))) >> (slot % 8)) & 1;
                if (!read || used || slot < 24 || !unreadable.Readable(k, kRecordBytes))
                    continue;
                quint8 *p = reinterpret_cast<quint8 *>(chunk.data()) + k;
                if (std::memcmp(p, "FILE", 4) != 0)
                    continue;
                ntfs::ApplyFixup(p, kRecordBytes);
                if (MNTFS::IsFileRecord(p, kRecordBytes))
                    TakeRecord(p, begin + at + k);
            }
        }
    }
    FreeExtentList(mft);
}

void MNTFSFormat::HandRecord(MFileRecord *record, quint64 offset)
{
    const quint32 own = OwnClusterSize(record);
    if (own != 0 && m_clusterVotes.size() < kMaxVotedSizes)
        ++m_clusterVotes[own];
    // Runs whose cluster size the record does not tell wait for the vote of
    // the records around them.
    if (own == 0 && HasRuns(record)) {
        m_pending.append({record, offset, kTagUnsized});
        return;
    }
    if (MDeviceGeometry *g = VolumeAt(offset)) {
        FitToVolume(record, g->clusterSize, own);
        Post(g->device, record);
        return;
    }
    m_pending.append({record, offset, 0});
}

bool MNTFSFormat::HasRuns(const MFileRecord *record)
{
    for (const MExtentNode *node = record ? record->extents : nullptr; node; node = node->next) {
        if (node->type == MEXT_RUN)
            return true;
    }
    return false;
}

// The cluster size a record's runs count: its allocated size over its
// clusters, which NTFS keeps whole; 0 when the record does not tell.
quint32 MNTFSFormat::OwnClusterSize(const MFileRecord *record)
{
    if (!record || !record->extents)
        return 0;
    const quint32 own = record->ClusterSizeFromExtents();
    return own <= kMaxNtfsClusterSize ? own : 0;
}

// The cluster size most records voted for, else the scanned volume's own.
quint32 MNTFSFormat::VotedClusterSize() const
{
    quint32 winner = 0;
    int most = 0;
    for (auto it = m_clusterVotes.constBegin(); it != m_clusterVotes.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            winner = it.key();
        }
    }
    return winner ? winner : m_ownClusterSize;
}

// Runs count clusters of the volume the record was written in (`own` bytes
// each). A volume that was formatted again with another cluster size must
// still read the old files: the runs are brought to the volume's units when
// those divide the record's own.
void MNTFSFormat::FitToVolume(MFileRecord *record, quint32 volumeClusterSize, quint32 own)
{
    if (!record || !record->extents || volumeClusterSize == 0)
        return;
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
        if (p.tag == kTagUnsized && !releaseRest) {
            rest.append(p); // the vote is complete only at the end of the read
            continue;
        }
        if (MDeviceGeometry *g = VolumeAt(p.offset)) {
            const quint32 own = p.tag == kTagUnsized ? VotedClusterSize() : OwnClusterSize(p.record);
            FitToVolume(p.record, g->clusterSize, own);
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
    if (m_readOwnMft && !Cancelled())
        ReadOldRecordsInOwnMft();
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

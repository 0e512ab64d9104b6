// The raw search's NTFS sectors: FILE records (which may straddle two
// sectors) become records, INDX blocks are matched with the folder that owns
// them and vote on where the volume starts, and the up-case table together
// with the last $MFT/$MFTMirr pair lets a lost volume's boot sector be
// written again.
#include "deepscan/format/MRawScan.h"

#include <cstring>

#include "device/MBytes.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSBootSector.h"
#include "device/ntfs/MNTFSRecordHeader.h"

namespace {

using MBytes::IsPowerOfTwo;
using MBytes::PutLe;

// The raw search reads FILE records of the common size only; the walk of a
// pending buffer steps by it.
constexpr int kRecordSize = 1024;

// A record written at a position of the MFT starts with its own number at
// byte 44 (NTFS 3.1); the walk over the re-read MFT checks it.
constexpr int kMftRecordsRead = 10;
constexpr int kBitmapRecord = 6;

bool BeginsWith(const quint8 *s, const char *magic) { return std::memcmp(s, magic, 4) == 0; }


// The start of a FILE record as one sector shows it. The shape test of a
// whole record needs its end marker, which a folder's record usually keeps
// in its second half; so besides the whole-sector test, a sector passes when
// its attribute headers are consistent up to the sector's end.
bool BeginsFileRecord(const quint8 *s, quint32 sectorSize)
{
    if (MNTFS::IsFileRecord(s, sectorSize))
        return true;
    ntfs::ByteView v(s, sectorSize);
    ntfs::RecordHeader h;
    quint32 allocated = 0;
    if (!ntfs::ParseRecordHeader(v, &h) || !v.u32(28, &allocated) || allocated != quint32(kRecordSize))
        return false;
    if (h.firstAttribute < 42 || h.firstAttribute >= sectorSize || h.bytesInUse > quint32(kRecordSize))
        return false;
    quint32 at = h.firstAttribute;
    for (int count = 0; count < 64; ++count) {
        quint32 type = 0, length = 0;
        if (!v.u32(at, &type) || !v.u32(at + 4, &length))
            return at + 4 >= sectorSize && count > 0; // the walk runs into the next sector
        if (type == ntfs::kEndMarker)
            return count >= 3;
        // The high half of a length may sit under the update sequence's
        // stride end, as in the whole-record test.
        length &= 0xFFFF;
        if (length < 16 || length % 8 != 0 || at + length >= quint32(kRecordSize))
            return false;
        at += length;
        if (at >= sectorSize)
            return true;
    }
    return false;
}

// A whole FILE record: the shape holds on its restored copy, or, when the
// update sequence does not check out (a torn write), on the bytes as read.
bool IsWholeFileRecord(const QByteArray &record)
{
    QByteArray copy = record;
    auto *p = reinterpret_cast<quint8 *>(copy.data());
    if (ntfs::ApplyFixup(p, size_t(copy.size())) && MNTFS::IsFileRecord(p, quint32(copy.size())))
        return true;
    return MNTFS::IsFileRecord(reinterpret_cast<const quint8 *>(record.constData()), quint32(record.size()));
}

// The first 64 bytes of the up-case table: the 16-bit values 0 to 31.
bool BeginsUpcaseTable(const quint8 *s)
{
    for (int i = 0; i < 32; ++i)
        if (s[2 * i] != i || s[2 * i + 1] != 0)
            return false;
    return true;
}

// "$STANDARD_INFORMATION" in UTF-16: the first attribute name of $AttrDef.
bool BeginsAttrDef(const quint8 *s)
{
    static const char name[] = "$STANDARD_INFORMATION";
    for (int i = 0; i < 21; ++i)
        if (s[2 * i] != quint8(name[i]) || s[2 * i + 1] != 0)
            return false;
    return true;
}

MFileRecord *CopyRecord(const MFileRecord *r)
{
    MFileRecord *c = NewFileRecord();
    c->Name = r->Name;
    c->Size = r->Size;
    c->entryOffset = r->entryOffset;
    c->dataSize = r->dataSize;
    c->DeletedFileCount = r->DeletedFileCount;
    c->Attribute = r->Attribute;
    c->CreateTime = r->CreateTime;
    c->ChangeTime = r->ChangeTime;
    c->extents = CopyExtentList(r->extents);
    c->id = r->id;
    c->parentId = r->parentId;
    return c;
}


} // namespace

bool MRawScan::CheckNtfsSector(quint64 o, const quint8 *sector, bool *found)
{
    const quint32 ss = m_sectorSize;
    const quint64 b = Absolute(o);
    if (BeginsFileRecord(sector, ss)) {
        // A sector that starts a record while the previous one is still
        // waiting for its second half: that half was never written, and the
        // torn record is dropped. Sectors of 1024 bytes or more hold whole
        // records; they are parsed at once.
        m_pendingFile = QByteArray(reinterpret_cast<const char *>(sector), int(ss));
        m_pendingFileOffset = b;
        if (ss >= quint32(kRecordSize))
            ParsePendingFileRecords(found);
        return true;
    }
    if (!m_pendingFile.isEmpty()) {
        m_pendingFile.append(reinterpret_cast<const char *>(sector), int(ss));
        ParsePendingFileRecords(found);
        return true;
    }
    if (BeginsWith(sector, "INDX")) {
        QByteArray copy(reinterpret_cast<const char *>(sector), int(ss)); // the owner lookup edits the entry
        quint64 reference = 0;
        if (MNTFS::IndexOwnerRef(reinterpret_cast<quint8 *>(copy.data()), ss, &reference)) {
            // Owners of blocks whose folder is never read would pile up:
            // the oldest give way.
            if (m_indxOwners.size() >= kMaxVolumeCandidates)
                m_indxOwners.removeFirst();
            m_indxOwners.append({b, reference});
            MatchIndexOwners();
            *found = true;
        }
        return true;
    }
    if (BeginsWith(sector, "RSTR") || BeginsAttrDef(sector)) {
        *found = true;
        return true;
    }
    if (BeginsUpcaseTable(sector)) {
        *found = true;
        StoreNtfsTriple(b);
        return true;
    }
    return false;
}

void MRawScan::ParsePendingFileRecords(bool *found)
{
    const QByteArray bytes = m_pendingFile;
    const quint64 first = m_pendingFileOffset;
    m_pendingFile.clear();
    bool folder = false;
    int at = 0;
    for (; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        QByteArray record = bytes.mid(at, kRecordSize);
        if (!IsWholeFileRecord(record))
            break;
        QList<MFileRecord *> parsed;
        MNTFS::ParseFileRecord(m_device, reinterpret_cast<quint8 *>(record.data()), quint32(kRecordSize), &parsed);
        for (MFileRecord *r : parsed) {
            r->entryOffset = first + quint64(at);
            if (r->id == 0) {
                m_lastRecord0 = m_ntfsRecords.size();
                m_record0Sequence = m_ntfsAppended;
            }
            m_ntfsRecords.append(r);
            ++m_ntfsAppended;
            if (IsFolderRecord(r)) {
                m_ntfsFolders.append(r);
                ++m_waitingIds[r->id];
                folder = true;
            }
        }
    }
    const int rest = bytes.size() - at;
    if (rest > 0 && rest < kRecordSize && BeginsWith(reinterpret_cast<const quint8 *>(bytes.constData()) + at, "FILE")) {
        m_pendingFile = bytes.mid(at);
        m_pendingFileOffset = first + quint64(at);
    }
    if (folder) {
        MatchIndexOwners();
        *found = true;
    }
}

void MRawScan::MatchIndexOwners()
{
    // Every pass drops at least one owner, so the owners bound the passes.
    while (!m_indxOwners.isEmpty()) {
        int owner = -1, folder = -1;
        for (int i = 0; i < m_indxOwners.size() && owner < 0; ++i) {
            const quint64 reference = m_indxOwners.at(i).reference;
            if (!m_waitingIds.contains(reference))
                continue;
            for (int j = 0; j < m_ntfsFolders.size(); ++j) {
                if (m_ntfsFolders.at(j)->id == reference) {
                    folder = j;
                    break;
                }
            }
            if (folder < 0) {
                // The folder left the list when it was handed over.
                m_waitingIds.remove(reference);
                continue;
            }
            owner = i;
        }
        if (owner < 0)
            return;
        const MFileRecord *matched = m_ntfsFolders.at(folder);
        const quint64 indx = m_indxOwners.at(owner).offset;
        const quint32 c = matched->ClusterSizeFromExtents();
        const qint64 r = matched->FirstRunOffset(c);
        for (int j = 0; j <= folder; ++j) {
            auto it = m_waitingIds.find(m_ntfsFolders.at(j)->id);
            if (it != m_waitingIds.end() && --it.value() <= 0)
                m_waitingIds.erase(it);
        }
        m_ntfsFolders.erase(m_ntfsFolders.begin(), m_ntfsFolders.begin() + folder + 1);
        m_indxOwners.erase(m_indxOwners.begin(), m_indxOwners.begin() + owner + 1);
        // Clusters are powers of two of at least a sector; an index whose
        // sizes say otherwise would vote for a geometry that reads garbage.
        if (c < m_sectorSize || !IsPowerOfTwo(c) || r < 0 || quint64(r) > indx)
            continue;
        AddVote(&m_ntfsCandidates, indx - quint64(r), c, indx, MFS_NTFS);
    }
}

void MRawScan::StoreNtfsTriple(quint64 b)
{
    if (m_lastRecord0 < 0 || m_triples.size() >= kMaxCandidates)
        return;
    const quint64 handedOver = m_ntfsAppended - quint64(m_ntfsRecords.size());
    if (m_record0Sequence < handedOver)
        return; // record 0 already went to a volume
    const quint64 index = m_record0Sequence - handedOver;
    if (index + 1 >= quint64(m_ntfsRecords.size()))
        return;
    const MFileRecord *r0 = m_ntfsRecords.at(int(index));
    const MFileRecord *r1 = m_ntfsRecords.at(int(index) + 1);
    if (r0->id != 0 || r1->id != 1 || r0->entryOffset >= b || r1->Size < b - r0->entryOffset)
        return;
    m_triples.append({b, CopyRecord(r0), CopyRecord(r1)});
}

bool MRawScan::NtfsBootSectorFromTriple(const MNtfsTriple &t, MBootCandidate *out) const
{
    const MFileRecord *r0 = t.record0;
    const MFileRecord *r1 = t.record1;
    if (!r0 || !r1 || !r0->extents || !r1->extents)
        return false;
    const quint64 ss = m_sectorSize;
    const quint32 c = r1->ClusterSizeFromExtents();
    // Byte 13 holds the sectors per cluster as NTFS encodes them (clusters
    // above 128 sectors as a power of two); a count without an encoding is
    // no cluster size NTFS has.
    if (c < ss || c % ss != 0 || ntfs::EncodeClusterSectors(quint32(c / ss)) == 0)
        return false;
    const quint64 mirror = ExtentClusterAt(r1->extents, 0);
    const quint64 mft = ExtentClusterAt(r0->extents, 0);
    if (quint64(c) * mirror > r0->entryOffset)
        return false;
    const quint64 v = r0->entryOffset - quint64(c) * mirror;
    if (v % ss != 0 || v / ss > 0xFFFFFFFFULL)
        return false;

    QByteArray mftBytes(kMftRecordsRead * kRecordSize, '\0');
    MUnreadable unreadable;
    if (!ReadDiskSalvaged(v + quint64(c) * mft, mftBytes.data(), quint32(mftBytes.size()), &unreadable))
        return false;
    quint64 bitmapBytes = 0;
    bool haveBitmap = false;
    for (int i = 0; i < kMftRecordsRead && !haveBitmap; ++i) {
        // A record the disk could not give cannot be checked, but only the
        // $Bitmap record is needed; the records around it are read on.
        if (!unreadable.Readable(quint64(i) * kRecordSize, kRecordSize)) {
            if (i == kBitmapRecord)
                break;
            continue;
        }
        QByteArray record = mftBytes.mid(i * kRecordSize, kRecordSize);
        if (!IsWholeFileRecord(record))
            break;
        ntfs::RecordHeader h;
        if (!ntfs::ParseRecordHeader(ntfs::ByteView(reinterpret_cast<const quint8 *>(record.constData()),
                                                    size_t(record.size())),
                                     &h)
            || !h.hasRecordNumber || h.recordNumber != quint32(i))
            break;
        if (i != kBitmapRecord)
            continue;
        QList<MFileRecord *> parsed;
        MNTFS::ParseFileRecord(m_device, reinterpret_cast<quint8 *>(record.data()), quint32(kRecordSize), &parsed);
        for (MFileRecord *r : parsed) {
            if (r->Size > bitmapBytes)
                bitmapBytes = r->Size;
            haveBitmap = true;
            r->Release("MRawScan::NtfsBootSectorFromTriple", __LINE__);
        }
        break;
    }
    if (!haveBitmap || bitmapBytes == 0)
        return false;

    QByteArray sector(int(qMax<quint64>(ss, 512)), '\0');
    auto *p = reinterpret_cast<quint8 *>(sector.data());
    std::memcpy(p + 3, "NTFS", 4);
    PutLe(p, 11, ss, 2);
    p[13] = ntfs::EncodeClusterSectors(quint32(c / ss));
    PutLe(p, 28, v / ss, 4);
    PutLe(p, 40, quint64(c) * bitmapBytes * 8 / ss, 8);
    PutLe(p, 48, mft, 8);
    PutLe(p, 56, mirror, 8);
    p[510] = 0x55;
    p[511] = 0xAA;
    out->offset = v;
    out->bytes = sector;
    return true;
}

void MRawScan::BuildNtfsBootSectors()
{
    for (const MNtfsTriple &t : m_triples) {
        MBootCandidate candidate;
        if (m_boot.size() < kMaxCandidates && NtfsBootSectorFromTriple(t, &candidate))
            m_boot.append(candidate);
    }
    ReleaseNtfsTriples();
}

void MRawScan::ReleaseNtfsTriples()
{
    for (MNtfsTriple &t : m_triples) {
        if (t.record0)
            t.record0->Release("MRawScan::ReleaseNtfsTriples", __LINE__);
        if (t.record1)
            t.record1->Release("MRawScan::ReleaseNtfsTriples", __LINE__);
    }
    m_triples.clear();
}


bool MRawScan::FitNtfsRuns(IMDevice *volume, MFileRecord *record)
{
    const quint32 own = record->ClusterSizeFromExtents();
    const quint64 cs = volume ? volume->GetClusterSize() : 0;
    if (own == 0 || cs == 0 || own == cs)
        return true;
    if (!MNTFS::FitRunsToClusterSize(record, quint32(cs)))
        return false;
    // What its type says its first bytes are must be there.
    const auto *first = record->extents ? static_cast<const MRunPayload *>(record->extents->payload) : nullptr;
    if (!first || record->Size == 0 || first->start == 0 || !Book().Knows(record->Name))
        return true;
    quint64 a = 0, e = 0;
    volume->GetRange(&a, &e);
    QByteArray head(int(m_sectorSize), '\0');
    const quint64 at = a + first->start * cs;
    if (at + m_sectorSize > e || !ReadDisk(at, head.data(), m_sectorSize))
        return false;
    return Book().Fits(record->Name, reinterpret_cast<const quint8 *>(head.constData()), m_sectorSize) != 0;
}

/*
 * Fetches FILE records by number and parses them together with their extension records. Open takes
 * the layout from a boot sector, LoadMftRuns then finds where the MFT lies, and LoadRecord can be
 * used after that. ReadRecord turns a number into a byte position in the MFT, ReadStream follows
 * the runs to the device, and ReadRawRecord restores and parses the bytes. The order of calls
 * matters, because ReadRecord fails while m_mftRuns is empty.
 */
#include "device/ntfs/MNTFSVolume.h"

#include <cstring>
#include <set>

#include "krinto/Krinto.h"

namespace ntfs {

namespace {
// The 1 MiB cap also keeps the int and quint32 casts of the list size in range.
constexpr quint64 kMaxAttributeListBytes = 1 << 20;
// Bounds the number of record reads that one base record can cause.
constexpr size_t kMaxExtensionRecords = 4096;
} // namespace

RecordStatus ReadRawRecord(quint8 *record, size_t size, quint32 position, ParsedRecord *out, bool requireShape)
{
    RecordHeader header;
    if (!ParseRecordHeader(ByteView(record, size), &header))
        return RecordStatus::NotARecord;
    // The buffer must hold the record as it was on disk. This call rewrites the stride ends, so
    // handing in the same buffer again would normally fail the sequence check.
    if (!ApplyFixup(record, size))
        return RecordStatus::Damaged;
    if (requireShape && !HasFileRecordShape(ByteView(record, size))) {
        // Fewer than three whole attributes is a record never filled (or
        // cleared); an attribute that does not fit is damage.
        AttributeWalker walker(ByteView(record, size), header.firstAttribute);
        Attribute a;
        while (walker.next(&a)) {
        }
        return walker.damaged() ? RecordStatus::Damaged : RecordStatus::NotARecord;
    }
    return ParseRecord(ByteView(record, size), position, out) ? RecordStatus::Parsed : RecordStatus::Damaged;
}

bool ParseRawRecord(quint8 *record, size_t size, quint32 position, ParsedRecord *out)
{
    return ReadRawRecord(record, size, position, out) == RecordStatus::Parsed;
}

bool Volume::Open(IMDevice *device)
{
    if (!device)
        return false;
    const quint8 *override = device->GetBootSectorOverride();
    if (!override)
        return false;
    // The view spans 512 bytes, so the override has to be at least that long.
    return Open(device, ByteView(override, 512));
}

bool Volume::Open(IMDevice *device, ByteView bootSector)
{
    BootSector boot;
    if (!device || !ParseBootSector(bootSector, &boot) || !HasUsableGeometry(boot))
        return false;
    // Members change after the checks have passed, so a failed Open keeps the earlier layout.
    m_device = device;
    m_boot = boot;
    m_clusterSize = quint32(boot.clusterSize());
    m_recordSize = EffectiveRecordSize(boot);
    m_startOffset = device->GetStartOffset();
    return true;
}

quint64 Volume::ClusterOffset(quint64 lcn) const
{
    // With 4096-byte clusters and a start offset of 1048576, cluster 4 lies at 1064960.
    return lcn * m_clusterSize + m_startOffset;
}

// Each pass reads up to the end of one run, then searches the list again from its first run. With
// 4096-byte clusters and runs of 1 and 2 clusters, 2048 bytes at position 3072 become 1024 from
// each run. When it fails, the buffer may already be partly filled.
bool Volume::ReadStream(const std::vector<DataRun> &runs, quint64 pos, quint32 length, quint8 *buffer) const
{
    quint64 runStart = 0; // stream byte offset of the current run
    while (length > 0) {
        bool found = false;
        runStart = 0;
        for (const DataRun &r : runs) {
            const quint64 runBytes = r.length * m_clusterSize;
            if (pos >= runStart && pos < runStart + runBytes) {
                const quint64 within = pos - runStart;
                const quint64 avail = runBytes - within;
                const quint32 take = quint32(avail < length ? avail : length);
                if (r.sparse) {
                    memset(buffer, 0, take);
                } else if (!m_device->Read(ClusterOffset(r.lcn) + within, buffer, take, 0, true)) {
                    return false;
                }
                buffer += take;
                pos += take;
                length -= take;
                found = true;
                break;
            }
            runStart += runBytes;
        }
        if (!found)
            return false;
    }
    return true;
}

// The bytes come back as stored, stride ends not yet restored; callers pass them on to
// ParseRawRecord or ReadRawRecord. While m_mftDataSize is 0, the runs alone limit the number.
bool Volume::ReadRecord(quint64 number, QByteArray *record, quint64 *offset) const
{
    const quint64 pos = number * m_recordSize;
    // Numbers past the MFT's data come from damaged references, never from the MFT.
    if (number > (quint64(1) << 48) || (m_mftDataSize != 0 && pos + m_recordSize > m_mftDataSize))
        return false;
    record->resize(int(m_recordSize));
    if (!ReadStream(m_mftRuns, pos, m_recordSize, reinterpret_cast<quint8 *>(record->data())))
        return false;
    // A record can continue in another run when clusters are smaller than records; the offset is
    // that of its first byte.
    if (offset) {
        quint64 runStart = 0;
        for (const DataRun &r : m_mftRuns) {
            const quint64 runBytes = r.length * m_clusterSize;
            if (pos < runStart + runBytes) {
                *offset = ClusterOffset(r.lcn) + (pos - runStart);
                break;
            }
            runStart += runBytes;
        }
    }
    return true;
}

bool Volume::LoadMftRuns()
{
    // $MFTMirr keeps a copy of record 0 for the day the first one is torn.
    ParsedRecord mft;
    bool found = false;
    for (quint64 cluster : {m_boot.mftCluster, m_boot.mftMirrCluster}) {
        QByteArray rec(int(m_recordSize), 0);
        // A copy counts when it parses, is numbered 0 and has non-resident data; otherwise the
        // mirror gets its turn.
        if (m_device->Read(ClusterOffset(cluster), rec.data(), m_recordSize, 0, true)
            && ParseRawRecord(reinterpret_cast<quint8 *>(rec.data()), size_t(rec.size()), 0, &mft)
            && mft.recordNumber == 0 && mft.data.present && !mft.data.resident) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    if (!mft.data.present || mft.data.resident)
        return false;
    std::vector<DataRun> runs;
    // The base record holds the MFT's first piece, which covers the
    // extension records its attribute list names.
    if (!AssembleRuns(mft.data, &runs) || runs.empty())
        return false;
    // ReadRecord works from these two members, so the first piece must be in place before the
    // attribute list can be followed. If following fails, they keep that first piece.
    m_mftRuns = runs;
    m_mftDataSize = mft.data.dataSize;
    if (mft.hasAttributeList) {
        if (!FollowAttributeList(&mft) || !AssembleRuns(mft.data, &runs) || runs.empty())
            return false;
        m_mftRuns = runs;
        m_mftDataSize = mft.data.dataSize;
    }
    return true;
}

// *out is filled before the list is followed, so on false it can hold a record with part of its
// extensions merged.
bool Volume::LoadRecord(quint64 number, ParsedRecord *out) const
{
    QByteArray rec;
    if (!ReadRecord(number, &rec))
        return false;
    if (!ParseRawRecord(reinterpret_cast<quint8 *>(rec.data()), size_t(rec.size()), quint32(number), out))
        return false;
    return FollowAttributeList(out);
}

bool Volume::FollowAttributeList(ParsedRecord *base) const
{
    if (!base->hasAttributeList)
        return true;
    const Stream &list = base->attributeList;
    QByteArray bytes;
    if (list.resident) {
        bytes = list.residentData;
    } else {
        std::vector<DataRun> runs;
        // The size is held against the cap and the mapped clusters before the buffer is sized from
        // it.
        if (!AssembleRuns(list, &runs) || list.dataSize > kMaxAttributeListBytes
            || list.dataSize > TotalClusters(runs) * m_clusterSize)
            return false;
        bytes.resize(int(list.dataSize));
        if (!ReadStream(runs, 0, quint32(list.dataSize), reinterpret_cast<quint8 *>(bytes.data())))
            return false;
    }
    std::vector<AttributeListEntry> entries;
    if (!ParseAttributeList(ByteView(reinterpret_cast<const quint8 *>(bytes.constData()), size_t(bytes.size())),
                            &entries))
        return false;
    std::set<quint64> visited;
    for (const AttributeListEntry &e : entries) {
        if (e.type != kAttrData && e.type != kAttrFileName && e.type != kAttrIndexAllocation)
            continue;
        const quint64 number = e.recordNumber();
        // Several entries can name the same record. Merging it twice would repeat its pieces, and
        // AssembleRuns would then fail on the overlap.
        if (number == base->recordNumber || visited.count(number))
            continue;
        visited.insert(number);
        if (visited.size() > kMaxExtensionRecords)
            return false;
        QByteArray rec;
        ParsedRecord ext;
        if (!ReadRecord(number, &rec)
            || ReadRawRecord(reinterpret_cast<quint8 *>(rec.data()), size_t(rec.size()), quint32(number), &ext, false)
                   != RecordStatus::Parsed)
            return false;
        // An extension record must name this base; and it never carries a list of
        // its own, so following one could only lead in circles.
        if ((ext.header.baseReference & 0xFFFFFFFFFFFFULL) != base->recordNumber || ext.hasAttributeList)
            return false;
        MergeExtension(base, ext);
    }
    return true;
}

} // namespace ntfs

/*
 * Recognises NTFS volumes and turns their file records into engine file records; it also delivers
 * the cluster bitmap, the volume name and records left in the log. A boot sector counts only if a
 * file record turns up where it places the MFT. ParseFileRecord shows the usual path: undo the
 * update sequence, parse, assemble runs in RunsFor, then let MakeFileRecords build one record per
 * usable name, each with its own extent list. Data held inside a record can stay there until
 * ReadInRecordData fetches it.
 */
#include "device/ntfs/MNTFS.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/ntfs/MNTFSBootSector.h"
#include "filemodel/MNTFSDecompress.h"
#include "device/ntfs/MNTFSIndexEntry.h"
#include "device/ntfs/MNTFSVolume.h"
#include "device/MClusterMap.h"
#include "device/MSalvagedRead.h"
#include "filemodel/MTime.h"

using namespace ntfs;

namespace MNTFS {

namespace {

// Bit 0 means in use and bit 1 directory, so 2 is a deleted folder and 3 a live one. Any value
// above 3 is treated as a live file.
quint32 AttributeBitsFromFlags(quint16 flags)
{
    switch (flags) {
    case 0: return MATTR_FILE | MATTR_DELETED;
    case 1: return MATTR_FILE;
    case 2: return MATTR_FOLDER | MATTR_DELETED;
    case 3: return MATTR_FOLDER;
    default: return MATTR_FILE;
    }
}

bool IsUsableName(const FileName &fn)
{
    // Name space 2 is the DOS 8.3 alias of a file that has its long name in another attribute;
    // taking both would list the file twice.
    if (fn.nameSpace == 2 || fn.name.isEmpty())
        return false;
    // Names ending in ".DATA" (case-sensitive) are not listed; kept as the
    // product has always behaved, though it hides such user files.
    return !fn.name.endsWith(QStringLiteral(".DATA"), Qt::CaseSensitive);
}

// Builds a linked list in run order. A sparse run has no cluster of its own and gets start 0; an
// empty vector gives null.
MExtentNode *RunsToExtents(const std::vector<DataRun> &runs)
{
    MExtentNode *head = nullptr;
    MExtentNode **tail = &head;
    for (const DataRun &r : runs) {
        *tail = NewRunNode(r.sparse ? 0 : r.lcn, r.length);
        tail = &(*tail)->next;
    }
    return head;
}

// The list must have at least one node, since the walk starts by reading its next link.
void AppendExtent(MExtentNode *list, MExtentNode *node)
{
    while (list->next)
        list = list->next;
    list->next = node;
}

// Whole clusters are counted for runs, so the result can exceed the real data length; a resident
// node gives its exact length.
quint64 ExtentBytes(const MExtentNode *extents, quint32 clusterSize)
{
    if (!extents)
        return 0;
    if (extents->type == MEXT_RESIDENT)
        return ResidentLength(extents);
    return ExtentRunClusterTotal(extents) * clusterSize;
}

// Reads `length` bytes at a device offset into a zeroed buffer.
bool ReadAt(IMDevice *device, quint64 offset, QByteArray *out, quint32 length)
{
    out->fill(0, int(length));
    return device->Read(offset, out->data(), length, 0, true);
}

// The shape test on a fixed-up copy when the update sequence checks out,
// else on the bytes as they are.
bool LooksLikeFileRecord(const quint8 *bytes, quint32 size)
{
    // ApplyFixup writes into the buffer it is given. The copy keeps the caller's bytes as read,
    // which GetClusterInfor needs because it applies the fixup itself after this test.
    QByteArray copy(reinterpret_cast<const char *>(bytes), int(size));
    quint8 *p = reinterpret_cast<quint8 *>(copy.data());
    if (ApplyFixup(p, size) && HasFileRecordShape(ByteView(p, size)))
        return true;
    return HasFileRecordShape(ByteView(bytes, size));
}

// 0xFFFFFFFF stands for no number, both when the header does not parse and when it carries none.
quint32 RecordNumberOf(const quint8 *record, quint32 size)
{
    RecordHeader h;
    if (!ParseRecordHeader(ByteView(record, size), &h))
        return 0xFFFFFFFF;
    return h.hasRecordNumber ? h.recordNumber : 0xFFFFFFFF;
}

} // namespace

bool CheckBootSector(IMDevice *device, const quint8 *boot, quint32 length)
{
    BootSector b;
    if (!device || !boot || !ParseBootSector(ByteView(boot, length), &b) || !HasUsableGeometry(b))
        return false;
    const quint32 recordSize = EffectiveRecordSize(b);
    const quint64 cs = b.clusterSize();
    // The larger of the two guarantees a whole record in the buffer: 512-byte clusters with
    // 1024-byte records read 1024 bytes, not 512.
    const quint32 readLength = quint32(cs > recordSize ? cs : recordSize);
    // The device can be a whole disk, with the volume behind its hidden sectors (2048 x 512 =
    // 1048576), or the partition itself, with the volume at 0. Without hidden sectors both bases
    // are equal and one try is enough.
    const quint64 bases[2] = {quint64(b.hiddenSectors) * b.bytesPerSector, 0};
    for (int i = 0; i < 2; ++i) {
        if (i == 1 && bases[0] == 0)
            break;
        QByteArray buf;
        if (!ReadAt(device, bases[i] + cs * b.mftCluster, &buf, readLength))
            continue;
        if (LooksLikeFileRecord(reinterpret_cast<const quint8 *>(buf.constData()), recordSize))
            return true;
    }
    return false;
}

// Shared by the primary and the backup path: reads the sector at the offset, checks it and makes
// it the device's boot sector. The three outputs are optional and are written only on success.
static bool InstallBootSector(IMDevice *device, quint64 offset, quint8 fromBackup, quint32 *clusterSize,
                              quint64 *startOffset, quint64 *volumeBytes)
{
    // A reported sector size of 0 or below 512 is raised, because the boot fields need 512 bytes.
    quint32 ss = device->GetSectorSize();
    if (ss < 512)
        ss = 512;
    QByteArray sector;
    if (!ReadAt(device, offset, &sector, ss))
        return false;
    const quint8 *bytes = reinterpret_cast<const quint8 *>(sector.constData());
    if (!CheckBootSector(device, bytes, ss))
        return false;
    BootSector b;
    ParseBootSector(ByteView(bytes, ss), &b);
    // Installed only after the check has passed, so a failed try leaves the device's boot sector
    // alone. ReadBackupBootSector depends on this while it tries several places.
    device->SetBootSectorOverride(bytes, qint32(ss), fromBackup);
    if (clusterSize)
        *clusterSize = quint32(b.clusterSize());
    if (startOffset)
        *startOffset = 0;
    if (volumeBytes)
        *volumeBytes = b.volumeBytes();
    return true;
}

bool ReadBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    return device && InstallBootSector(device, 0, 0, clusterSize, startOffset, volumeBytes);
}

bool ReadBackupBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    // The copy is looked for at the end of the device, which is the volume's end only when the
    // device is a partition.
    if (!device || !device->IsPartition())
        return false;
    const quint32 ss = device->GetSectorSize();
    if (ss == 0 || ss % 512 != 0)
        return false;
    const quint64 size = device->GetSize();
    // Tries the last five sectors, the fifth from the end first; with 512-byte sectors that is
    // size - 2560 up to size - 512. The first one that passes wins.
    for (quint64 i = 5; i >= 1; --i) {
        // On a device shorter than this many sectors the unsigned subtraction below would wrap.
        if (size < i * ss)
            continue;
        if (InstallBootSector(device, size - i * ss, 1, clusterSize, startOffset, volumeBytes))
            return true;
    }
    return false;
}

bool IsFileRecord(const quint8 *record, quint32 size)
{
    return record && HasFileRecordShape(ByteView(record, size));
}

// Hands out the extents of one attribute of the given type, counting occurrences from 0; the
// caller takes over the list. The walk goes on after the match, so *count covers the type in the
// whole record, capped at 255, and *named describes the last one seen, not the one returned.
bool FindAttribute(const quint8 *record, quint32 size, quint32 type, quint8 occurrence, MExtentNode **extents,
                   quint8 *count, bool *named)
{
    *extents = nullptr;
    quint8 seen = 0;
    bool lastNamed = false;
    RecordHeader h;
    if (record && ParseRecordHeader(ByteView(record, size), &h)) {
        AttributeWalker walker(ByteView(record, size), h.firstAttribute);
        Attribute a;
        while (walker.next(&a)) {
            if (a.type != type)
                continue;
            lastNamed = a.isNamed();
            if (seen == occurrence && !*extents) {
                // Non-resident attributes are taken named or not, resident ones only unnamed and
                // with 1 to 4095 bytes. A refused match is still counted, so the result can be
                // false with *count above 0.
                if (a.nonResident) {
                    std::vector<DataRun> runs;
                    if (DecodeRunList(a.runs, &runs))
                        *extents = RunsToExtents(runs);
                } else if (!a.isNamed() && a.value.size() >= 1 && a.value.size() <= 4095) {
                    *extents = NewResidentNode(a.value.data(), quint16(a.value.size()));
                }
            }
            if (seen < 255)
                ++seen;
        }
    }
    if (count)
        *count = seen;
    if (named)
        *named = lastNamed;
    return *extents != nullptr;
}

MExtentNode *DecodeDataRuns(const quint8 *bytes, quint32 length)
{
    std::vector<DataRun> runs;
    DecodeRunList(ByteView(bytes, length), &runs);
    return RunsToExtents(runs);
}

// Appends one record per usable name, so a file with two hard links appears twice, each under its
// own parent. False means nothing was appended. With runsUsable false a non-resident file is still
// listed with its size, but without extents.
bool MakeFileRecords(const ParsedRecord &r, const std::vector<DataRun> &runs, bool runsUsable, quint32 clusterSize,
                     QList<MFileRecord *> *list, bool dataInRecord)
{
    quint32 attribute = AttributeBitsFromFlags(r.header.flags);
    // Record 5 is the volume's root directory, not an entry to list.
    if (r.recordNumber == 5 || ((attribute & MATTR_FILE) && (attribute & MATTR_FOLDER)))
        return false;
    std::vector<const FileName *> names;
    for (const FileName &fn : r.names) {
        if (IsUsableName(fn))
            names.push_back(&fn);
    }
    if (names.empty())
        return false;

    quint64 createTime = 0, changeTime = 0;
    if (r.hasStandardInformation) {
        const StandardInformation &si = r.standardInformation;
        FileTimeToUnix(si.createTime, &createTime);
        FileTimeToUnix(si.modifyTime, &changeTime);
        // These are Windows file attribute bits, where sparse is 0x200; in the data stream's own
        // flags further down it is 0x8000.
        if (si.fileAttributes & 0x4000)
            attribute |= MATTR_ENCRYPTED;
        if (si.fileAttributes & 0x200)
            attribute |= MATTR_SPARSE;
    }

    MExtentNode *extents = nullptr;
    quint64 size = 0, dataSize = 0;
    const bool isFile = attribute & MATTR_FILE;
    if (isFile && r.data.present) {
        const Stream &d = r.data;
        if (d.resident) {
            size = quint64(d.residentData.size());
            // The upper limit matches the quint16 length of a resident node.
            if (size > 0 && size <= 0xFFFF) {
                // Left in the record, the data is only marked by an extent, and dataSize carries a
                // stamp of sequence and flags instead of a length. ReadInRecordData compares that
                // stamp before it hands out bytes.
                if (dataInRecord) {
                    extents = InRecordExtent();
                    dataSize = InRecordStamp(r.header.sequence, r.header.flags);
                } else {
                    extents = NewResidentNode(d.residentData.constData(), quint16(size));
                }
            }
        } else {
            size = d.dataSize;
            dataSize = d.allocatedSize;
            // Only the data stream's own flag says how its clusters are laid
            // out; $STANDARD_INFORMATION's compressed bit alone does not.
            const bool compressed = (d.flags & 0x00FF) && d.compressionUnit != 0 && d.compressionUnit < 16;
            if (compressed)
                attribute |= MATTR_COMPRESSED;
            if (d.flags & 0x4000)
                attribute |= MATTR_ENCRYPTED;
            if (d.flags & 0x8000)
                attribute |= MATTR_SPARSE;
            if (runsUsable && !runs.empty()) {
                // The compression unit is an exponent: 4 means 1 << 4 = 16 clusters. The range
                // test above keeps the shift within bounds.
                std::vector<DataRun> layout = compressed ? SplitAtUnits(runs, quint64(1) << d.compressionUnit) : runs;
                // The runs count the clusters of the volume that wrote the
                // record (its allocated size over them), which need not be
                // the reading volume's: a record an earlier format left.
                quint64 unit = clusterSize;
                quint64 clusters = 0;
                for (const DataRun &run : layout)
                    clusters += run.length;
                // An allocated size of 65536 over 16 clusters gives 4096, whatever the reading
                // volume uses. If the division leaves a rest or the result is no multiple of 512,
                // the volume's own cluster size stands. An allocated size of 0 gives unit 0, which
                // skips the trimming below.
                if (clusters != 0 && d.allocatedSize % clusters == 0 && (d.allocatedSize / clusters) % 512 == 0)
                    unit = d.allocatedSize / clusters;
                // The tree builder refuses files whose runs reach more than one
                // cluster past their data; whole compression units and
                // preallocation do. What lies past the data is never read.
                if (size != 0 && unit != 0) {
                    // The limit is the data rounded up to clusters, plus one: 10000 bytes at 4096
                    // need 3, so 4 are allowed. If the file had 16, dataSize drops to 4 x 4096 =
                    // 16384.
                    layout = TrimRuns(layout, (size + unit - 1) / unit + 1);
                    quint64 kept = 0;
                    for (const DataRun &run : layout)
                        kept += run.length;
                    if (kept < clusters)
                        dataSize = kept * unit; // what the listed runs allocate
                }
                extents = RunsToExtents(layout);
                // Past the initialized size nothing was ever written for this
                // file (preallocation, a file extended by seeking): Windows
                // reads zeros there, whatever the clusters still hold.
                if (extents && d.initializedSize < size)
                    AppendExtent(extents, NewValidNode(d.initializedSize));
            }
        }
        // With runs but no stated size, the file takes the bytes its runs cover; otherwise it
        // would be listed as empty.
        if (size == 0 && extents)
            size = ExtentBytes(extents, clusterSize);
    } else if (!isFile && r.index.present && runsUsable && !runs.empty()) {
        // A folder carries the runs of its index, while its Size stays 0 below.
        dataSize = r.index.allocatedSize;
        extents = RunsToExtents(runs);
    }

    bool grew = false;
    for (size_t i = 0; i < names.size(); ++i) {
        const FileName *fn = names[i];
        MFileRecord *rec = NewFileRecord();
        if (!rec)
            break;
        rec->Name = fn->name;
        rec->id = r.recordNumber;
        // A file reference holds a sequence number in its top 16 bits; the mask drops it, so the
        // parent can be matched by record number.
        rec->parentId = fn->parentReference & 0xFFFFFFFFULL;
        rec->Size = isFile ? size : 0;
        rec->dataSize = dataSize;
        rec->Attribute = attribute;
        rec->CreateTime = createTime;
        rec->ChangeTime = changeTime;
        // Every name gets its own copy; the last one takes the original.
        if (i + 1 == names.size()) {
            rec->extents = extents;
            extents = nullptr;
        } else {
            rec->extents = CopyExtentList(extents);
        }
        list->append(rec);
        grew = true;
    }
    // Null once the last name has taken the list; only a loop that broke off early leaves
    // something to free here.
    FreeExtentList(extents);
    return grew;
}

// Fetches data that MakeFileRecords left inside the file record. The record can have been reused
// since the listing, so number, stamp and data length must all still agree before anything is
// copied. entryOffset must already hold the record's place on the device; MakeFileRecords does not
// set it.
bool ReadInRecordData(IMDevice *device, const MFileRecord *record, quint8 *out, quint32 length)
{
    Volume v;
    if (!device || !record || !out || !IsInRecord(record->extents) || !v.Open(device))
        return false;
    const quint32 rs = v.recordSize();
    std::vector<quint8> bytes(rs);
    if (!device->Read(record->entryOffset, bytes.data(), rs, 0, true))
        return false;
    ParsedRecord r;
    const quint32 number = quint32(record->id & 0xFFFFFFFFULL);
    if (ReadRawRecord(bytes.data(), rs, number, &r) != RecordStatus::Parsed || r.recordNumber != number
        || InRecordStamp(r.header.sequence, r.header.flags) != record->dataSize)
        return false;
    const Stream &d = r.data;
    // The length test comes before the copy, so a short output buffer gets nothing rather than a
    // part.
    if (!d.present || !d.resident || quint64(d.residentData.size()) != record->Size || length < record->Size)
        return false;
    std::memcpy(out, d.residentData.constData(), size_t(d.residentData.size()));
    return true;
}

// Picks the data stream for files and the index for folders. A missing or resident stream is a
// success with no runs; only a failed assembly returns false.
static bool RunsFor(const ParsedRecord &r, std::vector<DataRun> *runs)
{
    const quint32 attribute = AttributeBitsFromFlags(r.header.flags);
    const Stream &s = (attribute & MATTR_FILE) ? r.data : r.index;
    if (!s.present || s.resident)
        return true;
    return AssembleRuns(s, runs);
}

// Restores the update sequence in the caller's buffer, so the bytes can differ afterwards;
// ParseLogFileRecords passes a copy for that reason.
bool ParseFileRecord(IMDevice *device, quint8 *record, quint32 size, QList<MFileRecord *> *list)
{
    if (!record || !list)
        return false;
    // Records copied out of the log may already be restored; parse them as
    // they are when their update sequence does not check out.
    ApplyFixup(record, size);
    ParsedRecord r;
    if (!HasFileRecordShape(ByteView(record, size)) || !ParseRecord(ByteView(record, size), 0, &r))
        return false;
    // A base reference other than 0 marks an extension record, which holds overflow attributes of
    // another file and is no file itself. The mask keeps the 48-bit record number and ignores the
    // sequence above it.
    if (!r.header.hasRecordNumber || (r.header.baseReference & 0xFFFFFFFFFFFFULL) != 0)
        return false;
    std::vector<DataRun> runs;
    const bool usable = RunsFor(r, &runs);
    // Without a device the cluster size is 0, and the unit can then come only from the record's
    // allocated size.
    return MakeFileRecords(r, runs, usable, device ? device->GetClusterSize() : 0, list);
}

bool ReadMftDataRuns(IMDevice *device, const quint8 *boot, MExtentNode **out)
{
    *out = nullptr;
    Volume v;
    // The volume is opened on the sector passed in, of which 512 bytes must be present.
    if (!boot || !v.Open(device, ByteView(boot, 512)) || !v.LoadMftRuns())
        return false;
    *out = RunsToExtents(v.mftRuns());
    return *out != nullptr;
}

// Streams the volume's bitmap, MFT record 6, to the sink in pieces of at most 1 MiB. A piece that
// cannot be read ends the delivery, and true then means that at least one earlier piece arrived.
bool LoadClusterMap(IMDevice *device, MClusterMapSink *sink)
{
    Volume v;
    ParsedRecord r;
    if (!sink || !v.Open(device) || !v.LoadMftRuns() || !v.LoadRecord(6, &r) || r.recordNumber != 6)
        return false;
    std::vector<DataRun> runs;
    if (!r.data.present || r.data.resident || !AssembleRuns(r.data, &runs) || runs.empty())
        return false;
    const quint64 cs = v.clusterSize();
    quint64 length = TotalClusters(runs) * cs;
    // 1 GiB of bitmap already describes 8589934592 clusters; a larger total is refused instead of
    // being read.
    if (length > 0x40000000ULL)
        return false;
    // The runs end on a cluster boundary; bytes past the data size are not part of the bitmap.
    if (r.data.dataSize < length)
        length = r.data.dataSize;
    // A bad sector of the bitmap leaves its clusters unknown, not the rest
    // of the volume: each piece is read salvaging.
    constexpr quint64 kPiece = 1 << 20;
    std::vector<quint8> piece;
    quint64 done = 0;
    bool any = false;
    for (const DataRun &run : runs) {
        for (quint64 within = 0; within < run.length * cs && done < length;) {
            // The smallest of piece limit, rest of the run and rest of the bitmap, so one read
            // never crosses into the next run, which can lie elsewhere.
            const quint32 take = quint32(std::min({kPiece, run.length * cs - within, length - done}));
            piece.assign(take, 0);
            MUnreadable unreadable;
            // A sparse run is not read: its piece stays zero, which marks the clusters as free.
            if (!run.sparse && !ReadSalvaged(device, v.ClusterOffset(run.lcn) + within, piece.data(), take, &unreadable))
                return any;
            // Each bitmap byte stands for eight clusters, so the piece at byte 1048576 starts at
            // cluster 8388608.
            sink->AddBitmapChunk(done * 8, piece.data(), take, unreadable);
            any = true;
            within += take;
            done += take;
        }
    }
    return any;
}

// The label is the unnamed resident name attribute of MFT record 3. An empty string covers both a
// volume without a label and a record that cannot be read or does not fit.
QString GetVolumeName(IMDevice *device)
{
    Volume v;
    QByteArray rec;
    if (!v.Open(device) || !v.LoadMftRuns() || !v.ReadRecord(3, &rec))
        return {};
    quint8 *p = reinterpret_cast<quint8 *>(rec.data());
    RecordHeader h;
    if (!ParseRecordHeader(ByteView(p, size_t(rec.size())), &h) || !ApplyFixup(p, size_t(rec.size()))
        || !HasFileRecordShape(ByteView(p, size_t(rec.size()))) || !h.hasRecordNumber || h.recordNumber != 3)
        return {};
    AttributeWalker walker(ByteView(p, size_t(rec.size())), h.firstAttribute);
    Attribute a;
    while (walker.next(&a)) {
        if (a.type != kAttrVolumeName)
            continue;
        if (a.nonResident || a.isNamed())
            return {};
        return DecodeUtf16(a.value, a.value.size() / 2);
    }
    return {};
}

// Derives cluster size and volume start from file records found at an offset, with no boot sector
// needed. Five records in a row mean the MFT itself; exactly four mean its mirror, which holds
// copies of the first four.
bool GetClusterInfor(IMDevice *device, quint64 offset, quint32 *clusterSize, quint64 *volumeStart, bool *fromMirror)
{
    if (!device)
        return false;
    QByteArray area;
    if (!ReadAt(device, offset, &area, 10 * 512))
        return false;
    quint8 *base = reinterpret_cast<quint8 *>(area.data());
    ParsedRecord first[2];
    int n = 0;
    for (; n < 5; ++n) {
        quint8 *rec = base + n * 1024;
        if (!LooksLikeFileRecord(rec, 1024))
            break;
        if (n < 2) {
            ApplyFixup(rec, 1024);
            // Records 0 and 1 are needed parsed below, and their numbers prove that the offset is
            // the table's beginning and not somewhere inside it.
            if (!ParseRecord(ByteView(rec, 1024), quint32(n), &first[n]) || first[n].recordNumber != quint32(n))
                break;
        }
    }
    if (n != 4 && n != 5)
        return false;
    std::vector<DataRun> runs0, runs1;
    if (!first[0].data.present || first[0].data.resident || !AssembleRuns(first[0].data, &runs0)
        || TotalClusters(runs0) == 0 || first[0].data.allocatedSize == 0)
        return false;
    // The MFT's allocated bytes over its clusters: 262144 / 64 gives 4096.
    const quint64 cs = first[0].data.allocatedSize / TotalClusters(runs0);
    if (cs == 0 || cs % 512 != 0 || cs > 0x200000)
        return false;
    // Record 0 says where the MFT starts. If the records came from the mirror, record 1 has to be
    // asked instead, since it describes the mirror's own place.
    quint64 lcn = runs0.front().lcn;
    if (n == 4) {
        if (!first[1].data.present || first[1].data.resident || !AssembleRuns(first[1].data, &runs1) || runs1.empty())
            return false;
        lcn = runs1.front().lcn;
    }
    // The volume start is the offset less the bytes before that cluster: 3222274048 - 4096 x
    // 786432 = 1048576. A smaller offset would wrap around.
    if (offset < cs * lcn)
        return false;
    *clusterSize = quint32(cs);
    *volumeStart = offset - cs * lcn;
    *fromMirror = n == 4;
    return true;
}

bool IndexOwnerRef(quint8 *record, quint32 size, quint64 *reference)
{
    return record && IndexOwnerReference(record, size, reference);
}

// Searches a copy of the log for whole file records of 1024 bytes and appends what they describe
// to the list. A null map means that the whole buffer was readable.
void ParseLogFileRecords(IMDevice *device, const quint8 *buffer, quint32 length, const MUnreadable *unreadable,
                         QList<MFileRecord *> *list)
{
    if (!buffer || length < 1024)
        return;
    const auto readable = [unreadable](quint64 at, quint64 bytes) {
        return !unreadable || unreadable->Readable(at, bytes);
    };
    const auto restartAt = [&](quint64 at) {
        return at + 4 <= length && readable(at, 4) &&
               qstrnicmp(reinterpret_cast<const char *>(buffer + at), "RSTR", 4) == 0;
    };
    // The log keeps two restart pages; the second tells it is a log when the
    // disk could not give the first.
    if (!restartAt(0) && (readable(0, 4) || !restartAt(4096)))
        return;
    QByteArray copy(1024, 0);
    // Log contents are aligned to 8 bytes, so a record can start at each multiple of 8.
    for (quint64 pos = 8; pos + 1024 <= length; pos += 8) {
        if (!readable(pos, 1024)) {
            // No record is taken from what the disk could not give: the next
            // place to look lies past the first stretch it could not.
            for (const MReadGap &g : unreadable->Stretches()) {
                if (g.offset + g.length > pos) {
                    // Rounds the gap's end up to 8, less the 8 the loop adds: a gap ending at 1030
                    // sets 1024, and the next try is at 1032. As the end lies past pos, the scan
                    // still moves forward.
                    pos = (g.offset + g.length + 7) / 8 * 8 - 8;
                    break;
                }
            }
            continue;
        }
        if (qstrnicmp(reinterpret_cast<const char *>(buffer + pos), "FILE", 4) != 0)
            continue;
        if (!HasFileRecordShape(ByteView(buffer + pos, 1024)))
            continue;
        const quint32 number = RecordNumberOf(buffer + pos, 1024);
        // Numbers 0 to 15 belong to the file system's own metadata files.
        if (number == 0xFFFFFFFF || number <= 15)
            continue;
        // The source is const and the next positions overlap this one, so the fixup must not touch
        // it.
        memcpy(copy.data(), buffer + pos, 1024);
        ParseFileRecord(device, reinterpret_cast<quint8 *>(copy.data()), 1024, list);
    }
}

// Folds the decompressor's result into two values: 0 for success, 0xFFFFFFFF for anything else.
quint32 Decompress(quint8 *destination, quint32 destinationLength, const quint8 *source, quint32 sourceLength)
{
    return MNTFS_Decompress(source, sourceLength, destination, destinationLength, nullptr) == 0 ? 0 : 0xFFFFFFFF;
}

// Tests a sector found at an offset as either the primary boot sector or the backup behind the
// volume, and fills the geometry only when MFT record 0 is found where one of the two readings
// puts it.
bool VerifyBootSector(IMDevice *device, quint64 offset, const quint8 *boot, MDeviceGeometry *geometry)
{
    if (!device || !boot || !geometry)
        return false;
    quint8 s0 = boot[510], s1 = boot[511];
    if (s0 != 0x55 || s1 != 0xAA || qstrnicmp(reinterpret_cast<const char *>(boot + 3), "NTFS", 4) != 0)
        return false;
    const quint32 ss = device->GetSectorSize() ? device->GetSectorSize() : 512;
    BootSector fields;
    ReadBootFields(ByteView(boot, 512), &fields);
    // Sizes are computed with the device's sector size, not the one stated in the boot sector.
    const quint64 cs = quint64(ss) * fields.sectorsPerCluster;
    const quint64 mftCluster = fields.mftCluster;
    const quint64 volumeBytes = quint64(ss) * fields.totalSectors;
    if (cs == 0 || volumeBytes == 0)
        return false;
    auto mftAt = [&](quint64 start) {
        QByteArray rec;
        if (!ReadAt(device, start + cs * mftCluster, &rec, 2 * ss))
            return false;
        const quint8 *p = reinterpret_cast<const quint8 *>(rec.constData());
        // The MFT's first record describes the MFT itself, so the number must be 0; some other
        // file record at this place is no proof.
        return LooksLikeFileRecord(p, 1024) && RecordNumberOf(p, 1024) == 0;
    };
    quint64 start = offset;
    if (!mftAt(start)) {
        if (offset < volumeBytes)
            return false;
        // Read as the backup, the sector follows the volume: at 105905664 with 204799 sectors of
        // 512 bytes the start is 1048576. The test above keeps this from wrapping.
        start = offset - volumeBytes;
        if (!mftAt(start))
            return false;
    }
    MDeviceGeometry g;
    g.device = nullptr;
    g.size = volumeBytes;
    g.rangeStart = start;
    g.rangeEnd = start + volumeBytes;
    g.startOffset = 0;
    g.clusterSize = quint32(cs);
    g.fileSystemType = MFS_NTFS;
    *geometry = g;
    return g.size != 0 && g.rangeEnd != 0 && g.clusterSize != 0;
}

} // namespace MNTFS

// Converts runs counted in the record's own cluster size to the given one. The first loop only
// checks, so a false return leaves the record unchanged.
bool MNTFS::FitRunsToClusterSize(MFileRecord *record, quint32 clusterSize)
{
    const quint64 own = record ? record->ClusterSizeFromExtents() : 0;
    const quint64 cs = clusterSize;
    // Nothing to convert counts as success: no file record, an unknown size on either side, or
    // equal sizes.
    if (!IsFileRecord(record) || own == 0 || cs == 0 || own == cs)
        return true;
    for (const MExtentNode *n = record->extents; n; n = n->next) {
        if (n->type != MEXT_RUN || !n->payload)
            return false;
        const auto *run = static_cast<const MRunPayload *>(n->payload);
        // From 1024 to 4096, start 8 becomes 2, but start 6 lies at byte 6144, inside a cluster,
        // and is refused. Counts must divide evenly too, except the last, because rounding an
        // earlier run would shift all data after it.
        if (run->start * own % cs != 0 || (n->next && run->count * own % cs != 0))
            return false;
    }
    for (MExtentNode *n = record->extents; n; n = n->next) {
        auto *run = static_cast<MRunPayload *>(n->payload);
        run->start = run->start * own / cs;
        // Only the last run can really round up: 5 clusters of 1024 become 2 of 4096.
        run->count = (run->count * own + cs - 1) / cs;
    }
    return true;
}

/*
 * Searches the first part of a device for traces of an NTFS, FAT32 or exFAT volume and sets the
 * device up to be read as that volume. Run walks it sector by sector and offers each readable
 * sector to four probes: a surviving boot sector, MFT records, a pair of FATs, and exFAT
 * structures. The last three gather evidence over several sectors, in the pending list, the
 * m_firstFat group and two offsets held by Run. The first probe that succeeds calls Install with
 * the geometry and a boot sector, found or rebuilt, and ends the search.
 */
#include "device/rebuild/MFixFileSystem.h"

#include <cstring>
#include <vector>

#include "device/MBytes.h"
#include "device/MSalvagedRead.h"
#include "filemodel/MFileRecord.h"
#include "device/fat/MFatTable.h"
#include "device/exfat/MExFat.h"
#include "device/fat/MFat.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSBootSector.h"

namespace {

using MBytes::IsPowerOfTwo;
using MBytes::Log2;
using MBytes::PutLe;



// Sector bytes are folded to upper case and text is not, so text must be given in capitals. The
// caller makes sure that the sector reaches past its end.
bool TextAt(const quint8 *sector, int at, const char *text)
{
    for (int i = 0; text[i]; ++i) {
        char c = char(sector[at + i]);
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c != text[i])
            return false;
    }
    return true;
}



// Cluster 0 is a possible start, so all bits set stands for no answer. A list whose first node is
// not a plain run gets that answer too.
quint64 FirstRunStart(const MExtentNode *list)
{
    if (!list || list->type != MEXT_RUN || !list->payload)
        return ~0ULL;
    return static_cast<const MRunPayload *>(list->payload)->start;
}

// The names of MFT records 0 to 3. MakeNtfsVolume uses the number of pending records as the index
// of the name it expects next.
const char *const kNtfsOrder[] = {"$MFT", "$MFTMirr", "$LogFile", "$Volume"};

} // namespace

MFixFileSystem::MFixFileSystem(IMDevice *device, IMFileManager *fileManager)
    : m_device(device), m_fileManager(fileManager)
{
    // The probes read up to byte 511 of a sector, so a smaller size, or one that is not a power of
    // two, leaves m_sectorSize at its initial value.
    if (device && device->GetSectorSize() >= 512 && IsPowerOfTwo(device->GetSectorSize()))
        m_sectorSize = device->GetSectorSize();
}

MFixFileSystem::~MFixFileSystem() = default;

// There is no null check here, because Run returns before the first read when it has no device.
bool MFixFileSystem::ReadAt(quint64 offset, void *buffer, quint32 length)
{
    // The search works in device offsets: the volume's own start is not known yet.
    return m_device->Read(offset, buffer, length, 0, true);
}

// ---------------------------------------------------------------- signatures

bool MFixFileSystem::IsFat32FatStart(const quint8 *s)
{
    // Entry 0 is the media byte with the reserved bits set, entry 1 the end
    // mark. Windows writes entry 1 as FFFFFFFF, mkfs.fat as 0FFFFFFF: the top
    // four bits of a FAT32 entry are reserved, so both count.
    return s[0] == 0xF8 && s[1] == 0xFF && s[2] == 0xFF && s[3] == 0x0F && s[4] == 0xFF && s[5] == 0xFF
           && s[6] == 0xFF && (s[7] == 0xFF || s[7] == 0x0F);
}

// Byte 3 is FF here and 0F in the FAT32 pattern, so one sector cannot match both.
bool MFixFileSystem::IsExFatFatStart(const quint8 *s)
{
    static const quint8 sig[8] = {0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    return std::memcmp(s, sig, 8) == 0;
}

// Codes 0 to 63 come before the lower-case letters and map to themselves, so a table starts with
// the 16-bit values 0, 1, 2 up to 63. Those 64 values take the 128 bytes asked for.
bool MFixFileSystem::IsUpcaseTableStart(const quint8 *s, quint32 length)
{
    if (length < 128)
        return false;
    const MBytes::Reader table(s, length);
    for (quint32 i = 0; i < 64; ++i)
        if (table.U16(2 * i) != i)
            return false;
    return true;
}

// Directory entries are 32 bytes long: volume label, allocation bitmap and up-case table, in this
// order. TryExFat depends on it when it reads the clusters of the second and third.
bool MFixFileSystem::IsExFatRootStart(const quint8 *s, quint32 length)
{
    return length >= 96 && s[0] == 0x83 && s[32] == 0x81 && s[64] == 0x82;
}

// ---------------------------------------------------------------- boot sectors

QByteArray MFixFileSystem::BuildNtfsBootSector(quint32 sectorSize, quint32 clusterSize, quint64 hiddenSectors,
                                               quint64 totalSectors, quint64 mftCluster, quint64 mftMirrCluster,
                                               quint32 recordSize)
{
    // Fields not written below stay zero. hiddenSectors is cut to 32 bits, the width of its field.
    QByteArray b(512, '\0');
    b.replace(0, 11, QByteArray("\xEB\x52\x90NTFS    ", 11));
    PutLe(b.data(), 11, sectorSize, 2);
    b[13] = char(ntfs::EncodeClusterSectors(clusterSize / sectorSize));
    PutLe(b.data(), 28, quint32(hiddenSectors), 4);
    PutLe(b.data(), 40, totalSectors, 8);
    PutLe(b.data(), 48, mftCluster, 8);
    PutLe(b.data(), 56, mftMirrCluster, 8);
    // Record size as NTFS encodes it: clusters per record, or 2^-n bytes when
    // a record is smaller than a cluster. (Index records likewise, 4096 bytes.)
    auto encode = [&](quint32 bytes) -> quint8 {
        // With 4096-byte clusters, a 4096-byte index record is stored as 1 and a 1024-byte file
        // record as 256 - 10 = 246, which is -10 as a signed byte. With 512-byte clusters the file
        // record is stored as 2.
        if (bytes >= clusterSize)
            return quint8(bytes / clusterSize);
        return quint8(256 - Log2(bytes));
    };
    b[64] = char(encode(recordSize ? recordSize : 1024));
    b[68] = char(encode(4096));
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

QByteArray MFixFileSystem::BuildFat32BootSector(quint32 sectorSize, quint32 clusterSize, quint64 firstFat,
                                                quint64 fatSize, quint64 partitionSize)
{
    QByteArray b(512, '\0');
    b.replace(0, 11, QByteArray("\xEB\x58\x90MSDOS5.0", 11));
    PutLe(b.data(), 11, sectorSize, 2);
    b[13] = char(clusterSize / sectorSize);
    // The distance from device offset 0 to the first FAT becomes the reserved area, so these
    // fields describe a volume that starts where the device does.
    PutLe(b.data(), 14, quint32(firstFat / sectorSize), 2);
    b[16] = char(2);
    // The same media byte that IsFat32FatStart requires at the start of the FAT.
    b[21] = char(0xF8);
    PutLe(b.data(), 24, 63, 2);
    PutLe(b.data(), 26, 255, 2);
    // The field has 32 bits, so a larger sector count is held at its maximum instead of wrapping.
    PutLe(b.data(), 32, quint32(std::min<quint64>(partitionSize / sectorSize, 0xFFFFFFFFu)), 4);
    PutLe(b.data(), 36, quint32(fatSize / sectorSize), 4);
    // The root is written as cluster 2, which is also what TryFat32 passes to MakeFat32Volume.
    PutLe(b.data(), 44, 2, 4);
    PutLe(b.data(), 48, 1, 2);
    b.replace(71, 11, QByteArray("FAT32      ", 11));
    b.replace(82, 8, QByteArray("FAT32   ", 8));
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

QByteArray MFixFileSystem::BuildExFatBootSector(quint32 sectorSize, quint32 clusterSize, quint64 fatStart,
                                                quint64 bitmapOffset, quint64 startOffset, quint64 rootOffset,
                                                quint64 volumeSize)
{
    QByteArray b(512, '\0');
    // The literal is split because E is a hex digit, and \x90 followed directly by it would be
    // read as one longer escape.
    b.replace(0, 11, QByteArray("\xEB\x76\x90" "EXFAT   ", 11));
    // The FAT is taken to reach up to the bitmap, so bitmapOffset must lie after fatStart or the
    // difference wraps; TryExFat checks that first.
    const quint64 fatBytes = bitmapOffset - fatStart;
    // startOffset is where cluster 0 would lie, and the heap begins with cluster 2. A start of
    // 1048576 with 32768-byte clusters puts the heap at 1114112.
    const quint64 heap = startOffset + 2ULL * clusterSize;
    // The FAT's entries give the cluster count (less the two reserved ones
    // where the volume is too small to hold them all).
    quint64 clusters = fatBytes / 4;
    if (volumeSize > heap && (volumeSize - heap) / clusterSize < clusters)
        clusters = (volumeSize - heap) / clusterSize;
    PutLe(b.data(), 72, volumeSize / sectorSize, 8);
    PutLe(b.data(), 80, quint32(fatStart / sectorSize), 4);
    PutLe(b.data(), 84, quint32(fatBytes / sectorSize), 4);
    PutLe(b.data(), 88, quint32(heap / sectorSize), 4);
    PutLe(b.data(), 92, quint32(clusters), 4);
    // The distance is counted from cluster 0, so the quotient is already the cluster number and
    // needs no 2 added.
    PutLe(b.data(), 96, quint32((rootOffset - startOffset) / clusterSize), 4);
    PutLe(b.data(), 104, 0x0100, 2); // revision 1.00
    // Sizes are stored as powers of two: 512-byte sectors give 9, and 32768-byte clusters, 64
    // sectors each, give 6.
    b[108] = char(Log2(sectorSize));
    b[109] = char(Log2(clusterSize / sectorSize));
    b[110] = char(1); // one FAT
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

// ---------------------------------------------------------------- installing

void MFixFileSystem::Install(qint32 type, quint32 clusterSize, quint64 startOffset, const QByteArray &boot,
                             const char *name)
{
    // The current geometry is read first so that the fields not set here keep their values.
    MDeviceGeometry g;
    m_device->GetGeometry(&g);
    g.fileSystemType = type;
    g.clusterSize = clusterSize;
    g.startOffset = startOffset;
    m_device->SetGeometry(g);
    m_device->SetDisplayName(QString::fromLatin1(name));
    m_device->SetBootSectorOverride(boot.constData(), boot.size(), 1);
}

void MFixFileSystem::ReleasePending(QList<PendingRecord> &pending)
{
    // A record in the list still has to be released once. Clearing afterwards makes a second call
    // harmless, and Run depends on that when a probe has already emptied the list.
    for (PendingRecord &p : pending)
        if (p.record)
            p.record->Release("MFixFileSystem::MakeNtfsVolume", __LINE__);
    pending.clear();
}

// ---------------------------------------------------------------- found boot sector

bool MFixFileSystem::CheckFoundBootSector(quint64 offset, const quint8 *s)
{
    // Bytes 510 and 511 are tested whatever the sector size is.
    if (s[510] != 0x55 || s[511] != 0xAA)
        return false;
    const quint32 S = m_sectorSize;
    quint8 probe[8];
    // A surviving copy may be the volume's first sector or its backup; the
    // volume starts where the copy's own layout finds its metadata.
    auto pickStart = [&](std::initializer_list<quint64> backupDistances, auto &&valid) {
        // The found place is tried as the volume start first, then the places a backup distance
        // before it. A distance of 0 or one that reaches before the device is skipped, and if
        // nothing fits, the found place itself is used.
        if (valid(offset))
            return offset;
        for (quint64 d : backupDistances)
            if (d && offset >= d && valid(offset - d))
                return offset - d;
        return offset;
    };
    const MBytes::Reader sector(s, S);
    if (TextAt(s, 3, "NTFS")) {
        ntfs::BootSector boot;
        if (!ntfs::ReadBootFields(sector, &boot))
            return false;
        const quint64 cluster = quint64(S) * boot.sectorsPerCluster;
        // Zero would make the offsets below meaningless, and more than 2 MiB is not accepted as a
        // cluster.
        if (!cluster || cluster > 0x200000)
            return false;
        // Either copy of the MFT's first records places the volume.
        const quint64 mft = boot.mftCluster * cluster, mirror = boot.mftMirrCluster * cluster;
        // The sector count leaves out the backup, which comes right behind: a volume of 1000
        // sectors has its copy at sector 1000, so the start lies 1000 sectors before it.
        const quint64 start = pickStart({boot.totalSectors * S}, [&](quint64 v) {
            return (ReadAt(v + mft, probe, 4) && std::memcmp(probe, "FILE", 4) == 0)
                   || (ReadAt(v + mirror, probe, 4) && std::memcmp(probe, "FILE", 4) == 0);
        });
        Install(1, quint32(cluster), start, QByteArray(reinterpret_cast<const char *>(s), int(S)), "Ntfs");
        return true;
    }
    if (TextAt(s, 82, "FAT32")) {
        const MFAT::BootSector boot = MFAT::BootSector::Parse(sector);
        const quint64 cluster = quint64(S) * boot.sectorsPerCluster;
        if (!cluster || cluster > 0x200000)
            return false;
        const quint64 reserved = boot.reservedSectors, fats = boot.fatCount, perFat = boot.sectorsPerFat32;
        // The FAT must begin where the reserved area ends. A copy at backup sector 6 with 512-byte
        // sectors puts the start 3072 bytes earlier.
        const quint64 start = pickStart({quint64(boot.backupBootSector) * S}, [&](quint64 v) {
            return ReadAt(v + reserved * S, probe, 8) && probe[0] >= 0xF0 && probe[1] == 0xFF && probe[2] == 0xFF
                   && (probe[3] & 0x0F) == 0x0F;
        });
        // Data begins with cluster 2, so the installed start is two clusters before it. For a
        // volume at 0 with 32 reserved sectors, two FATs of 1000 sectors, 512-byte sectors and
        // 4096-byte clusters, data starts at 1040384 and the installed start is 1032192.
        const quint64 dataStart = start + (reserved + fats * perFat) * S;
        // Without this test the subtraction below could wrap below zero.
        if (dataStart < 2 * cluster)
            return false;
        Install(2, quint32(cluster), dataStart - 2 * cluster, QByteArray(reinterpret_cast<const char *>(s), int(S)),
                "Fat32");
        return true;
    }
    if (TextAt(s, 3, "EXFAT")) {
        const MEXFAT::BootSector boot = MEXFAT::BootSector::Parse(sector);
        // The shifts are checked before ClusterSize is used; a sum of 25 is a cluster of 32 MiB.
        if (int(boot.sectorShift) + int(boot.clusterShift) > 25 || boot.sectorShift < 9)
            return false;
        const quint64 cluster = boot.ClusterSize();
        const quint64 fatAt = quint64(boot.fatOffset) * S;
        // exFAT keeps its backup boot region 12 sectors after the main one.
        const quint64 start = pickStart({12ULL * S}, [&](quint64 v) {
            return ReadAt(v + fatAt, probe, 8) && IsExFatFatStart(probe);
        });
        const quint64 heap = start + quint64(boot.heapOffset) * S;
        if (heap < 2 * cluster)
            return false;
        Install(4, quint32(cluster), heap - 2 * cluster, QByteArray(reinterpret_cast<const char *>(s), int(S)),
                "Exfat");
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- NTFS from MFT records

bool MFixFileSystem::TryNtfsRecord(quint64 offset, const quint8 *bytes, quint32 available,
                                   QList<PendingRecord> &pending)
{
    // 32 bytes are needed to reach the size field at 28.
    if (available < 32 || std::memcmp(bytes, "FILE", 4) != 0)
        return false;
    quint32 size = MBytes::Reader(bytes, available).U32(28); // bytes allocated for the record
    // An implausible size does not rule the record out; 1024 is tried instead.
    if (size < 512 || size > 4096 || !IsPowerOfTwo(size))
        size = 1024;
    std::vector<quint8> record(size);
    // The record is worked on as a copy, which leaves the search buffer unchanged for the other
    // probes. The device is read again when the readable part of the buffer ends inside the
    // record.
    if (available >= size)
        std::memcpy(record.data(), bytes, size);
    else if (!ReadAt(offset, record.data(), size))
        return false;
    if (!MNTFS::IsFileRecord(record.data(), size))
        return false;
    QList<MFileRecord *> list;
    if (!MNTFS::ParseFileRecord(m_device, record.data(), size, &list))
        return false;
    bool built = false;
    // Each record in the list is handed over once: MakeNtfsVolume takes it and keeps or releases
    // it, and those left after a volume was built are released here.
    for (MFileRecord *r : list) {
        if (built) {
            r->Release("MFixFileSystem::TryNtfsRecord", __LINE__);
            continue;
        }
        r->entryOffset = offset;
        built = MakeNtfsVolume(pending, offset, r);
    }
    return built;
}

bool MFixFileSystem::MakeNtfsVolume(QList<PendingRecord> &pending, quint64 offset, MFileRecord *record)
{
    if (!record)
        return false;
    // The count of pending records says which name is due: with two held, the next must be
    // $LogFile. Sectors without a FILE record do not get here, so they do not break the sequence.
    const int next = int(pending.size());
    if (next >= 4 || record->Name != QLatin1String(kNtfsOrder[next])) {
        ReleasePending(pending);
        // A new $MFT starts the sequence again rather than being lost with the rest.
        if (record->Name == QLatin1String(kNtfsOrder[0]))
            pending.append({offset, record});
        else
            record->Release("MFixFileSystem::MakeNtfsVolume", __LINE__);
        return false;
    }
    pending.append({offset, record});
    // Four records in order are needed before the layout is worked out.
    if (pending.size() < 4)
        return false;

    bool ok = false;
    do {
        const MFileRecord *mft = pending[0].record;
        const MFileRecord *mirr = pending[1].record;
        // The mirror gives the cluster size: 4096 bytes of data in 1 cluster mean 4096, in 8
        // clusters 512.
        const quint64 clusters = ExtentClusterCount(mirr->extents);
        if (!clusters)
            break;
        const quint64 cluster = mirr->dataSize / clusters;
        const quint64 mirrLcn = FirstRunStart(mirr->extents);
        const quint64 mftLcn = FirstRunStart(mft->extents);
        if (!cluster || cluster % 512 || cluster > 0x200000 || mirrLcn == ~0ULL || mftLcn == ~0ULL)
            break;
        const quint64 found = pending[0].offset;
        quint64 start = ~0ULL;
        // The records are the mirror copy when the up-case table follows them.
        std::vector<quint8> sector(m_sectorSize);
        // The fourth record is taken as 1024 bytes long, so the sector right after it is tested.
        // The comparison comes first to keep the start from wrapping.
        if (found >= cluster * mirrLcn && ReadAt(pending[3].offset + 1024, sector.data(), m_sectorSize)
            && IsUpcaseTableStart(sector.data(), m_sectorSize))
            start = found - cluster * mirrLcn;
        // Formatters that keep the up-case table elsewhere (mkntfs) leave the
        // records to speak for themselves: taken as the MFT or as its mirror,
        // the other copy must then begin with a FILE record where they say.
        auto otherCopyAt = [&](quint64 volumeStart, quint64 lcn) {
            quint8 magic[4];
            return ReadAt(volumeStart + lcn * cluster, magic, 4) && std::memcmp(magic, "FILE", 4) == 0;
        };
        // If both numbers were equal, the other copy would be the record already found and would
        // prove nothing. With 4096-byte clusters, a $MFT record found at 1064960 and mftLcn 4, the
        // volume would start at 1048576, and a FILE record must then stand at mirrLcn counted from
        // there.
        if (start == ~0ULL && mftLcn != mirrLcn) {
            if (found >= cluster * mftLcn && otherCopyAt(found - cluster * mftLcn, mirrLcn))
                start = found - cluster * mftLcn;
            else if (found >= cluster * mirrLcn && otherCopyAt(found - cluster * mirrLcn, mftLcn))
                start = found - cluster * mirrLcn;
        }
        if (start == ~0ULL)
            break;
        const QByteArray boot = BuildNtfsBootSector(m_sectorSize, quint32(cluster),
                                                    m_device->RelativeToAbsolute(0) / m_sectorSize,
                                                    m_device->GetSize() / m_sectorSize, mftLcn, mirrLcn, 1024);
        Install(1, quint32(cluster), start, boot, "Ntfs");
        ok = true;
    } while (false);
    // The breaks above all lead here, so the four records are released whether or not a volume was
    // installed.
    ReleasePending(pending);
    return ok;
}

// ---------------------------------------------------------------- FAT32 from the two FAT copies

bool MFixFileSystem::TryFat32(quint64 offset, const quint8 *sector)
{
    if (!IsFat32FatStart(sector) || m_fatPairTried)
        return false;
    // The first match is just remembered, with 0 meaning none yet. The second completes the pair,
    // and m_fatPairTried then stops further attempts in this search.
    if (!m_firstFat) {
        m_firstFat = offset;
        return false;
    }
    m_secondFat = offset;
    m_fatPairTried = true;
    const quint64 b = m_firstFat, f = m_secondFat;
    // The copies lie back to back, so their distance is the size of one FAT and the data follows
    // the second. Copies at 16384 and 1040384 give a FAT of 1024000 bytes and data at 2064384.
    const quint64 dataStart = f + (f - b);
    const quint32 S = m_sectorSize;

    // The root's entries are taken from the sectors the disk could read.
    std::vector<quint8> root(10 * S);
    MUnreadable unreadable;
    // The first entry must be readable because its attribute byte decides whether this is accepted
    // as the root directory.
    if (!ReadSalvaged(m_device, dataStart, root.data(), quint32(root.size()), &unreadable) ||
        !unreadable.Readable(0, 32))
        return false;
    const quint8 labelAttr = root[11];
    if (labelAttr != 0x08 && labelAttr != 0x22)
        return false;
    quint32 h = 0;
    // Looks for the first live subfolder and takes its start cluster, high half at 20 and low half
    // at 26. Unreadable entries are passed over.
    for (std::size_t e = 32; e + 32 <= root.size(); e += 32) {
        if (!unreadable.Readable(e, 32))
            continue;
        const quint8 *d = root.data() + e;
        if (d[0] == 0x00)
            break; // end of the directory
        // A deleted folder's clusters may hold something else by now.
        if (d[0] == 0xE5 || d[11] == 0x0F || !(d[11] & 0x10))
            continue;
        const MBytes::Reader entry(d, 32);
        h = (quint32(entry.U16(20)) << 16) | entry.U16(26);
        break;
    }
    // Clusters are numbered from 2; a smaller value means no usable folder was found and would
    // make h - 2 wrap.
    if (h < 2)
        return false;
    std::vector<quint8> probe(S);
    // A folder's first entry points to the folder itself, so the right cluster size is the one
    // that leads to an entry holding h. Sizes from one sector up to 32768 are tried; for h = 5 and
    // 4096 bytes the place is dataStart + 12288.
    for (quint64 l = S; l < 0x10000; l *= 2) {
        // A candidate whose sector cannot be read is no answer either way.
        if (!ReadAt(dataStart + l * (h - 2), probe.data(), S))
            continue;
        const MBytes::Reader entry(probe.data(), probe.size());
        const quint32 first = (quint32(entry.U16(20)) << 16) | entry.U16(26);
        if (first == h)
            return MakeFat32Volume(b, f - b, dataStart, 2, quint32(l));
    }
    return false;
}

bool MFixFileSystem::MakeFat32Volume(quint64 firstFat, quint64 fatSize, quint64 dataStart, quint32 rootCluster,
                                     quint32 clusterSize)
{
    // The start lies rootCluster clusters before the data, and the test keeps that subtraction
    // from wrapping.
    if (!clusterSize || dataStart < quint64(rootCluster) * clusterSize)
        return false;
    const QByteArray boot =
        BuildFat32BootSector(m_sectorSize, clusterSize, firstFat, fatSize, m_device->GetSize());
    Install(2, clusterSize, dataStart - quint64(rootCluster) * clusterSize, boot, "Fat32");
    return true;
}

// ---------------------------------------------------------------- exFAT from FAT, up-case table and root

bool MFixFileSystem::TryExFat(quint64 offset, const quint8 *sector, quint64 &fatStart, quint64 &upcaseStart)
{
    // The evidence has to come in rising order: FAT, up-case table, root directory. The first two
    // are stored in the caller's variables, and a later match replaces an earlier one.
    if (IsExFatFatStart(sector)) {
        fatStart = offset;
        return false;
    }
    if (!fatStart)
        return false;
    if (IsUpcaseTableStart(sector, m_sectorSize)) {
        upcaseStart = offset;
        return false;
    }
    if (!upcaseStart || !IsExFatRootStart(sector, m_sectorSize) || upcaseStart <= fatStart || offset <= upcaseStart)
        return false;
    const MBytes::Reader root(sector, m_sectorSize);
    // The first cluster is at byte 20 of an entry; the bitmap's entry starts at 32 and the up-case
    // table's at 64.
    const quint32 bitmapCluster = root.U32(32 + 20);
    const quint32 upcaseCluster = root.U32(64 + 20);
    // The FAT's own length is not known, so all bytes up to the up-case table are opened as the
    // table, rounded down to a multiple of 512.
    const quint64 tableBytes = upcaseStart - fatStart;
    MFatTable table;
    if (tableBytes > 0xFFFFFFFFu || !table.Open(m_device, fatStart, quint32(tableBytes & ~quint64(511))))
        return false;
    const quint32 chain = table.ChainLength(upcaseCluster);
    if (!chain)
        return false;
    // The root is taken to follow the up-case table directly, so the distance divided by the
    // table's chain length is one cluster: 65536 bytes over 2 clusters give 32768. A gap between
    // them usually fails the power-of-two test.
    const quint64 cluster = (offset - upcaseStart) / chain;
    if (cluster < m_sectorSize || !IsPowerOfTwo(cluster) || cluster > (quint64(1) << 25))
        return false;
    if (upcaseStart < cluster * upcaseCluster)
        return false;
    // This is where cluster 0 would lie. An up-case table at 1146880 in cluster 3 with 32768-byte
    // clusters gives 1048576, and a bitmap in cluster 2 is then at 1114112.
    const quint64 start = upcaseStart - cluster * upcaseCluster;
    const quint64 bitmapOffset = start + cluster * bitmapCluster;
    // BuildExFatBootSector takes the difference of these two as the FAT's size, so it must be
    // positive.
    if (bitmapOffset <= fatStart)
        return false;
    const QByteArray boot = BuildExFatBootSector(m_sectorSize, quint32(cluster), fatStart, bitmapOffset, start,
                                                 offset, m_device->GetSize());
    Install(4, quint32(cluster), start, boot, "Exfat");
    return true;
}

// ---------------------------------------------------------------- the search

bool MFixFileSystem::Run()
{
    if (!m_device || !m_fileManager)
        return false;
    const quint32 S = m_sectorSize;
    // Each step holds one sector more than it examines, so a check that looks
    // past the sector it starts at still sees the next step's first bytes.
    std::vector<quint8> buffer(kStep + S);
    // All evidence starts empty, so a second Run does not mix in offsets from the first.
    QList<PendingRecord> pending;
    quint64 exFatStart = 0, upcaseStart = 0;
    m_firstFat = m_secondFat = 0;
    m_fatPairTried = false;
    for (quint32 step = 0; step < kSteps; ++step) {
        const quint64 base = quint64(step) * kStep;
        // A bad sector costs only the evidence it held: the step is read
        // salvaging and its unreadable sectors are passed over.
        MUnreadable unreadable;
        if (!ReadSalvaged(m_device, base, buffer.data(), quint32(buffer.size()), &unreadable)) {
            ReleasePending(pending);
            return false;
        }
        for (quint64 pos = 0; pos < kStep; pos += S) {
            // A probe is given the bytes up to the next unreadable one. At the last 512-byte
            // sector of a step that can be 1024, enough for a common FILE record.
            const quint64 readable = unreadable.ReadableRun(pos, buffer.size());
            if (readable < S)
                continue;
            const quint8 *sector = buffer.data() + pos;
            const quint64 f = base + pos;
            // The first success stops the chain, so a surviving boot sector is preferred to a
            // layout worked out from other traces in the same sector.
            if (CheckFoundBootSector(f, sector)
                || TryNtfsRecord(f, sector, quint32(readable), pending)
                || TryFat32(f, sector)
                || TryExFat(f, sector, exFatStart, upcaseStart)) {
                ReleasePending(pending);
                return true;
            }
        }
    }
    // A sequence of MFT records that was not completed is still held at this point.
    ReleasePending(pending);
    return false;
}

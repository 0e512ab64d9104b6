#include "device/exfat/MExFat.h"

#include <QVector>

#include "device/MSalvagedRead.h"
#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "krinto/Krinto.h"
#include "filemodel/MFileRecord.h"

namespace {

constexpr quint8 kFile = 0x85;
constexpr quint8 kStream = 0xC0;
constexpr quint8 kName = 0xC1;
constexpr quint8 kBitmap = 0x81;
constexpr quint8 kUpcase = 0x82;
constexpr quint8 kLabel = 0x83;
constexpr quint8 kInUse = 0x80;
constexpr quint16 kAttrDirectory = 0x10;
constexpr quint8 kNoFatChain = 0x02;
constexpr quint32 kMaxClusterSize = 0x2000000;
constexpr quint32 kLooseScanLimit = 16;

quint8 TypeAt(const MByteView &entries, quint32 index)
{
    return entries.U8(size_t(index) * MEXFAT::kEntrySize);
}

bool HasEntry(const MByteView &entries, quint32 index)
{
    return entries.Has(size_t(index) * MEXFAT::kEntrySize, MEXFAT::kEntrySize);
}

bool AnyFile(quint8 t) { return (t | kInUse) == kFile; }
bool AnyStream(quint8 t) { return (t | kInUse) == kStream; }
bool AnyName(quint8 t) { return (t | kInUse) == kName; }
bool FileCountOk(quint8 count) { return count >= 2 && count <= 18; }
bool FollowsName(quint8 t) { return t == 0x05 || t == 0x41 || t == 0x85 || t == 0xC1; }

bool IsRecognised(quint8 t)
{
    switch (t) {
    case 0x03: case 0x83: case 0x05: case 0x85: case 0x40: case 0xC0: case 0x41: case 0xC1: case 0x81: case 0x82:
        return true;
    default:
        return false;
    }
}

bool ProbeRoot(IMDevice *device, const MEXFAT::BootSector &boot, quint64 base)
{
    const quint64 bps = boot.BytesPerSector();
    const quint64 cluster = boot.ClusterSize();
    if (cluster == 0 || cluster % 512 != 0 || cluster > kMaxClusterSize || bps * boot.volumeLength == 0)
        return false;
    const quint64 rootStart = base + bps * boot.heapOffset + cluster * boot.rootCluster;
    if (rootStart < 2 * cluster || bps > 0x10000)
        return false;
    // Each sector's first entry tells on its own: one the disk could not
    // read is passed over.
    QByteArray sectors(int(bps * 5), '\0');
    MUnreadable unreadable;
    if (!ReadSalvaged(device, rootStart - 2 * cluster, sectors.data(), quint32(sectors.size()), &unreadable))
        return false;
    const MByteView view(sectors.constData(), size_t(sectors.size()));
    for (quint64 s = 0; s < 5; ++s) {
        if (!unreadable.Readable(s * bps, 2))
            continue;
        const quint8 type = view.U8(s * bps);
        const quint8 count = view.U8(s * bps + 1);
        switch (type) {
        case 0x03: case 0x40: case 0x41: case 0x81: case 0x82: case 0x83: case 0xC0: case 0xC1:
            return true;
        case 0x05: case 0x85:
            if (FileCountOk(count))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

bool ReadSector0(IMDevice *device, quint64 offset, QByteArray *sector)
{
    const quint32 size = qMax<quint32>(device->GetSectorSize(), 512);
    *sector = QByteArray(int(size), '\0');
    return device->Read(offset, sector->data(), size, 0, true);
}

bool Outputs(IMDevice *device, const QByteArray &sector, quint32 *clusterSize, quint64 *startOffset,
             quint64 *volumeBytes)
{
    const MEXFAT::BootSector boot =
        MEXFAT::BootSector::Parse(MByteView(sector.constData(), size_t(sector.size())));
    const quint64 s = boot.VolumeSectorSize(device->GetSectorSize());
    const quint64 cluster = boot.ClusterSize();
    const quint64 heap = s * boot.heapOffset;
    if (cluster == 0 || cluster > kMaxClusterSize || heap < 2 * cluster)
        return false;
    *clusterSize = quint32(cluster);
    *startOffset = heap - 2 * cluster;
    *volumeBytes = s * boot.volumeLength;
    return true;
}

} // namespace

namespace MEXFAT {

BootSector BootSector::Parse(const MByteView &sector)
{
    BootSector boot;
    boot.nameOk = sector.Has(3, 5) && qstrnicmp(reinterpret_cast<const char *>(sector.data() + 3), "EXFAT", 5) == 0;
    boot.partitionOffset = sector.U64(64);
    boot.volumeLength = sector.U64(72);
    boot.fatOffset = sector.U32(80);
    boot.fatLength = sector.U32(84);
    boot.heapOffset = sector.U32(88);
    boot.clusterCount = sector.U32(92);
    boot.rootCluster = sector.U32(96);
    boot.serial = sector.U32(100);
    boot.sectorShift = sector.U8(108);
    boot.clusterShift = sector.U8(109);
    boot.signature = sector.U8(510) == 0x55 && sector.U8(511) == 0xAA;
    return boot;
}

bool CheckBootSector(IMDevice *device, const quint8 *sector)
{
    if (!device || !sector)
        return false;
    const BootSector boot = BootSector::Parse(MByteView(sector, 512));
    const quint64 bps = boot.BytesPerSector();
    if (bps == 0 || bps % 512 != 0 || !boot.signature || !boot.nameOk)
        return false;
    if (boot.partitionOffset != 0 && boot.partitionOffset < (~0ULL / bps) &&
        ProbeRoot(device, boot, bps * boot.partitionOffset))
        return true;
    return ProbeRoot(device, boot, 0);
}

bool ReadBootSector(IMDevice *device, quint64 *rootCluster, quint64 *serial)
{
    QByteArray sector;
    if (!device || !ReadSector0(device, 0, &sector) ||
        !CheckBootSector(device, reinterpret_cast<const quint8 *>(sector.constData())))
        return false;
    const MByteView view(sector.constData(), size_t(sector.size()));
    *rootCluster = view.U32(96);
    *serial = view.U64(96) >> 32;
    device->SetBootSectorOverride(sector.constData(), sector.size(), 0);
    return true;
}

bool ReadPrimaryBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    QByteArray sector;
    if (!device || !ReadSector0(device, 0, &sector) ||
        !CheckBootSector(device, reinterpret_cast<const quint8 *>(sector.constData())))
        return false;
    if (!Outputs(device, sector, clusterSize, startOffset, volumeBytes))
        return false;
    device->SetBootSectorOverride(sector.constData(), sector.size(), 0);
    return true;
}

bool ReadBackupBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    if (!device || !device->IsPartition())
        return false;
    return MFAT::TakeLeadingSector(device, 30, [&](const QByteArray &sector) {
        if (!CheckBootSector(device, reinterpret_cast<const quint8 *>(sector.constData())) ||
            !Outputs(device, sector, clusterSize, startOffset, volumeBytes))
            return false;
        device->SetBootSectorOverride(sector.constData(), sector.size(), 1);
        return true;
    });
}

bool IsEntryTypeValid(const MByteView &entries, bool strict)
{
    if (!HasEntry(entries, 0))
        return false;
    const quint8 t = TypeAt(entries, 0);
    const quint8 count = entries.U8(1);
    if (!IsRecognised(t))
        return false;
    if (AnyFile(t) && !FileCountOk(count))
        return false;
    if (!strict)
        return true;
    const bool has2 = HasEntry(entries, 2);
    if (!has2)
        return false;
    const quint8 n1 = TypeAt(entries, 1);
    const quint8 n2 = TypeAt(entries, 2);
    switch (t) {
    case 0x03: case 0x83:
        return n1 == kBitmap && n2 == kUpcase;
    case 0x05: case 0x85:
        return AnyStream(n1) && AnyName(n2);
    case 0x40: case 0xC0:
        return AnyName(n1) && FollowsName(n2);
    case 0x41: case 0xC1:
        return (AnyName(n1) && FollowsName(n2)) || (AnyFile(n1) && AnyStream(n2));
    case 0x81:
        return n1 == kUpcase && AnyFile(n2);
    case 0x82:
        return AnyFile(n1) && AnyStream(n2);
    default:
        return false;
    }
}

bool IsEntrySet(const MByteView &entries)
{
    if (!HasEntry(entries, 1))
        return false;
    const quint8 t = TypeAt(entries, 0);
    const quint8 count = entries.U8(1);
    if (count > 12 || (t != 0x85 && t != 0x05))
        return false;
    const quint8 stream = t == 0x85 ? kStream : quint8(0x40);
    const quint8 name = t == 0x85 ? kName : quint8(0x41);
    if (TypeAt(entries, 1) != stream)
        return false;
    for (quint32 i = 2; i <= count; ++i) {
        if (!HasEntry(entries, i) || TypeAt(entries, i) != name)
            return false;
    }
    return true;
}

bool IsRootDirStart(const MByteView &entries)
{
    if (!HasEntry(entries, 2))
        return false;
    const quint8 t = TypeAt(entries, 0);
    return (t == 0x03 || t == kLabel) && TypeAt(entries, 1) == kBitmap && TypeAt(entries, 2) == kUpcase;
}

int ParseEntrySet(const quint8 *entries, quint32 bytes, quint32 *consumed, EntrySet *out, bool reportLive,
                  bool *ranOut)
{
    bool ended = false;
    if (!ranOut)
        ranOut = &ended;
    *ranOut = false;
    if (!entries || bytes < kEntrySize)
        return ParseNoRecord;
    const MByteView view(entries, bytes);
    const quint32 count = bytes / kEntrySize;
    quint32 unrecognised = 0;
    for (quint32 i = 0; i < count; ++i) {
        const quint8 type = TypeAt(view, i);
        const quint8 secondaries = view.U8(size_t(i) * kEntrySize + 1);
        if (AnyFile(type) && secondaries == 0)
            continue;
        if (!IsRecognised(type) || (AnyFile(type) && !FileCountOk(secondaries))) {
            // Sixteen of these (free slots, foreign or broken entries) end the folder.
            if (++unrecognised < kLooseScanLimit)
                continue;
            return ParseStop;
        }
        if (!AnyFile(type))
            continue;
        const bool deleted = type == 0x05;
        const quint8 streamType = deleted ? 0x40 : kStream;
        const quint8 nameType = deleted ? 0x41 : kName;
        if (!HasEntry(view, i + 2)) {
            *ranOut = true;
            return ParseStop;
        }
        if (TypeAt(view, i + 1) != streamType || TypeAt(view, i + 2) != nameType)
            continue; // not a well-formed set
        if (!HasEntry(view, i + secondaries)) {
            *ranOut = true;
            return ParseStop;
        }
        const MByteView file = view.Sub(size_t(i) * kEntrySize, kEntrySize);
        const MByteView stream = view.Sub(size_t(i + 1) * kEntrySize, kEntrySize);
        const bool isFolder = file.U16(4) & kAttrDirectory;
        if (!(reportLive || deleted || isFolder))
            continue;

        const quint32 nameLength = stream.U8(3);
        QVector<char16_t> chars;
        for (quint32 n = i + 2; n <= i + secondaries && quint32(chars.size()) < nameLength; ++n) {
            const quint8 t = TypeAt(view, n);
            if (t != 0x41 && t != kName)
                break;
            const size_t base = size_t(n) * kEntrySize;
            for (int c = 0; c < 15; ++c)
                chars.append(char16_t(view.U16(base + 2 + size_t(c) * 2)));
        }
        if (quint32(chars.size()) > nameLength)
            chars.resize(int(nameLength));
        *consumed = (i + secondaries + 1) * kEntrySize;
        EntrySet set;
        set.name = QString::fromUtf16(chars.constData(), chars.size());
        set.folder = isFolder;
        set.deleted = deleted;
        set.contiguous = stream.U8(1) & kNoFatChain;
        set.validLength = stream.U64(8);
        set.firstCluster = stream.U32(20);
        set.dataLength = stream.U64(24);
        set.createTime = MFAT::ExfatTimeToUnix(file.U16(10), file.U16(8), file.U8(22));
        set.changeTime = MFAT::ExfatTimeToUnix(file.U16(14), file.U16(12), file.U8(23));
        *out = set;
        return ParseRecord;
    }
    *ranOut = true;
    return ParseStop;
}

MFileRecord *MakeRecord(const EntrySet &set, quint32 clusterSize, FolderInfo *folder)
{
    if (clusterSize == 0)
        return nullptr;
    MFileRecord *made = NewFileRecord();
    if (!made)
        return nullptr;
    made->Name = set.name;
    made->Attribute = quint32(set.folder ? MATTR_FOLDER : MATTR_FILE) | (set.deleted ? quint32(MATTR_DELETED) : 0u) |
                      (set.contiguous ? quint32(MATTR_CONTIGUOUS) : 0u);
    made->Size = set.folder ? 0 : set.validLength;
    made->CreateTime = set.createTime;
    made->ChangeTime = set.changeTime;
    made->id = set.firstCluster;
    made->dataSize = set.dataLength;
    if (set.folder) {
        if (folder) {
            folder->firstCluster = set.firstCluster;
            folder->clusterCount = quint32(qMin<quint64>(set.dataLength / clusterSize, 0xFFFFFFFFULL));
            folder->deletedContext = set.deleted;
            folder->contiguous = set.contiguous;
        }
    } else {
        made->extents = NewRunNode(set.firstCluster, (set.validLength + clusterSize - 1) / clusterSize);
    }
    return made;
}

int ParseDirEntries(quint32 clusterSize, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, FolderInfo *folder, bool reportLive, bool *ranOut)
{
    *record = nullptr;
    if (ranOut)
        *ranOut = false;
    if (clusterSize == 0)
        return ParseNoRecord;
    EntrySet set;
    const int result = ParseEntrySet(entries, bytes, consumed, &set, reportLive, ranOut);
    if (result != ParseRecord)
        return result;
    *record = MakeRecord(set, clusterSize, folder);
    return *record ? ParseRecord : ParseNoRecord;
}

int ParseDirEntries(IMDevice *device, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, FolderInfo *folder, bool reportLive)
{
    return ParseDirEntries(device ? device->GetClusterSize() : 0, entries, bytes, consumed, record, folder,
                           reportLive);
}

bool IsDirCluster(IMDevice *device, quint64 cluster)
{
    if (!device)
        return false;
    QByteArray sector(int(qMax<quint32>(device->GetSectorSize(), 512)), '\0');
    if (!device->ReadCluster(cluster, sector.data(), quint32(sector.size()), 0))
        return false;
    return IsEntryTypeValid(MByteView(sector.constData(), size_t(sector.size())), false);
}

bool FindAllocationBitmap(IMDevice *device, quint32 *firstCluster, quint64 *bytes)
{
    const quint8 *boot = device ? device->GetBootSectorOverride() : nullptr;
    if (!boot)
        return false;
    const quint32 root = MByteView(boot, 512).U32(96);
    const quint32 s = qMax<quint32>(device->GetSectorSize(), 512);
    QByteArray sectors(int(s * 2), '\0');
    MUnreadable unreadable;
    if (!ReadSalvaged(device, device->ClusterToOffset(root), sectors.data(), s * 2, &unreadable))
        return false;
    const MByteView view(sectors.constData(), size_t(sectors.size()));
    for (quint32 half = 0; half < 2; ++half) {
        for (quint32 e = 0; e < 10; ++e) {
            const size_t offset = size_t(half) * s + size_t(e) * kEntrySize;
            if (!unreadable.Readable(offset, kEntrySize))
                continue; // on a sector the disk could not read
            if (view.U8(offset) == kBitmap) {
                *firstCluster = view.U32(offset + 20);
                *bytes = view.U64(offset + 24);
                return true;
            }
        }
    }
    return false;
}

QString GetVolumeName(IMDevice *device)
{
    if (!device || !device->IsPartition())
        return {};
    const quint8 *boot = device->GetBootSectorOverride();
    if (!boot)
        return {};
    const quint32 root = MByteView(boot, 512).U32(96);
    QByteArray sector(int(qMax<quint32>(device->GetSectorSize(), 512)), '\0');
    if (!device->ReadCluster(root, sector.data(), quint32(sector.size()), 0))
        return {};
    const MByteView entry(sector.constData(), 32);
    if ((entry.U8(0) & 0x7F) != 0x03)
        return {};
    const quint32 count = qMin<quint32>(entry.U8(1), 15);
    QVector<char16_t> chars;
    for (quint32 i = 0; i < count; ++i)
        chars.append(char16_t(entry.U16(2 + i * 2)));
    return QString::fromUtf16(chars.constData(), chars.size());
}

} // namespace MEXFAT

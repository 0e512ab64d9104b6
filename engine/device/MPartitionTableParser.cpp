#include "device/MPartitionTableParser.h"

#include <vector>

#include <QSet>

namespace mpt {
namespace {

quint16 LoadU16(Bytes b, size_t at) { return quint16(b[at] | (b[at + 1] << 8)); }

quint32 LoadU32(Bytes b, size_t at)
{
    return quint32(b[at]) | (quint32(b[at + 1]) << 8) | (quint32(b[at + 2]) << 16) |
           (quint32(b[at + 3]) << 24);
}

quint64 LoadU64(Bytes b, size_t at) { return quint64(LoadU32(b, at)) | (quint64(LoadU32(b, at + 4)) << 32); }

constexpr size_t kSlotTableOffset = 446;
constexpr size_t kSlotSize = 16;
constexpr size_t kGptEntryMinSize = 128;
constexpr size_t kGptNameOffset = 56;
constexpr int kGptNameChars = 36;
// Bounds on what a GPT header may ask us to read; the standard array is 16 KiB.
constexpr quint32 kGptMaxEntries = 4096;
constexpr quint64 kGptMaxArrayBytes = 1024 * 1024;
constexpr quint32 kGptFallbackEntries = 128;

bool FitsOnDisk(quint64 offset, quint64 length, quint64 diskBytes)
{
    return diskBytes == 0 || (offset <= diskBytes && length <= diskBytes - offset);
}

} // namespace

QString PartitionTypeName(int code)
{
    switch (code) {
    case 0: return QStringLiteral("Free space");
    case 1: return QStringLiteral("FAT-12");
    case 4: return QStringLiteral("FAT-16B / FAT-16 / FAT-12");
    case 5: return QStringLiteral("Extended partition");
    // The types cameras, card readers and formatting tools give FAT16
    // volumes of 32 MB and more: a card whose only slot holds one of them
    // is a partitioned card, not a disk without a table.
    case 6: return QStringLiteral("FAT-16");
    case 7: return QStringLiteral("IFS, HPFS, NTFS, exFAT or other");
    case 11: return QStringLiteral("FAT-32");
    case 12: return QStringLiteral("FAT-32X (FAT-32 with LBA)");
    case 14: return QStringLiteral("FAT-16X (FAT-16 with LBA)");
    case 15: return QStringLiteral("Extended partition with LBA");
    case 39: return QStringLiteral("Hidden NTFS (system recovery partition)");
    case 65: return QStringLiteral("Old Linux / Minix, PPC PReP Boot");
    case 66: return QStringLiteral("Old Linux swap, SFS, Windows Dynamic Disk");
    case 67: return QStringLiteral("Old Linux");
    case 99: return QStringLiteral("UNIX");
    case 130: return QStringLiteral("Linux swap, Sun Solaris (old)");
    case 131: return QStringLiteral("Linux");
    case 133: return QStringLiteral("Linux extended");
    case 147: return QStringLiteral("Amoeba, hidden Linux");
    case 148: return QStringLiteral("Amoeba BBT");
    case 165: return QStringLiteral("Hibernation partition");
    case 182: return QStringLiteral("Mirror master - FAT-16 Windows NT partition");
    case 183: return QStringLiteral("Mirror master - NTFS/HPFS Windows NT partition");
    case 194: return QStringLiteral("Hidden Linux");
    case 195: return QStringLiteral("Hidden Linux swap");
    case 198: return QStringLiteral("Mirror slave - FAT-16 Windows NT partition");
    case 199: return QStringLiteral("Mirror slave - NTFS Windows NT partition");
    case 205: return QStringLiteral("Memory dump");
    case 218: return QStringLiteral("Data, not fyle system");
    case 221: return QStringLiteral("Hidden memory dump");
    case 222: return QStringLiteral("Dell utility");
    case 237: return QStringLiteral("Hybrid GPT");
    case 238: return QStringLiteral("GPT");
    case 239: return QStringLiteral("System UEFI partition");
    case 241: return QStringLiteral("MBR");
    case 242: return QStringLiteral("RAW");
    default: return QStringLiteral("unknown");
    }
}

bool IsExtendedType(int type) { return type == 5 || type == 15; }

bool HasBootSignature(Bytes record)
{
    return record.size() >= kMbrSize && record[510] == 0x55 && record[511] == 0xAA;
}

bool ReadMbrSlot(Bytes record, int slot, MbrSlot *out)
{
    if (slot < 0 || slot > 3 || record.size() < kMbrSize)
        return false;
    const size_t at = kSlotTableOffset + size_t(slot) * kSlotSize;
    out->type = record[at + 4];
    out->start = LoadU32(record, at + 8);
    out->count = LoadU32(record, at + 12);
    return true;
}

bool IsProtectiveMbr(Bytes record)
{
    MbrSlot slot;
    return ReadMbrSlot(record, 0, &slot) && slot.type == 0xEE;
}

bool HasRecognisedSlot(Bytes record)
{
    for (int i = 0; i < 4; ++i) {
        MbrSlot slot;
        if (!ReadMbrSlot(record, i, &slot))
            return false;
        const QString name = PartitionTypeName(slot.type);
        if (name != QLatin1String("unknown") && name != QLatin1String("Free space"))
            return true;
    }
    return false;
}

bool ParseGptHeader(Bytes sector, GptHeader *out)
{
    static const char kSignature[8] = {'E', 'F', 'I', ' ', 'P', 'A', 'R', 'T'};
    if (sector.size() < 92)
        return false;
    for (int i = 0; i < 8; ++i)
        if (sector[size_t(i)] != std::uint8_t(kSignature[i]))
            return false;
    const quint32 headerSize = LoadU32(sector, 12);
    if (headerSize < 92 || headerSize > sector.size())
        return false;
    GptHeader h;
    h.entryLba = LoadU64(sector, 72);
    h.entryCount = LoadU32(sector, 80);
    h.entrySize = LoadU32(sector, 84);
    if (h.entryLba < 2 || h.entryCount == 0 || h.entryCount > kGptMaxEntries)
        return false;
    if (h.entrySize < kGptEntryMinSize || h.entrySize % 8 != 0)
        return false;
    if (quint64(h.entryCount) * h.entrySize > kGptMaxArrayBytes)
        return false;
    *out = h;
    return true;
}

bool ParseGptEntry(Bytes entry, int index, int sectorSize, MPartitionInfo *out)
{
    if (entry.size() < kGptEntryMinSize)
        return false;
    bool used = false;
    for (size_t i = 0; i < 8; ++i)
        used = used || entry[i] != 0;
    if (!used)
        return false;
    const quint64 first = LoadU64(entry, 32);
    const quint64 last = LoadU64(entry, 40);
    // The last logical block is inclusive; a last block before the first is no partition.
    if (last < first || last == ~quint64(0))
        return false;
    MPartitionInfo p;
    p.index = index;
    p.sectorSize = sectorSize;
    p.type = kGptTypeCode;
    p.start = first;
    p.end = last + 1;
    p.count = p.end - p.start;
    for (int i = 0; i < kGptNameChars; ++i) {
        const quint16 c = LoadU16(entry, kGptNameOffset + size_t(i) * 2);
        if (c == 0)
            break;
        p.name.append(QChar(c));
    }
    *out = p;
    return true;
}

QList<MPartitionInfo> ReadMbrPartitions(Bytes mbr, const Reader &read, quint32 sectorSize,
                                        quint64 diskBytes)
{
    QList<MPartitionInfo> out;
    if (!HasBootSignature(mbr) || !HasRecognisedSlot(mbr))
        return out;
    const qint32 ss = qint32(sectorSize);
    bool haveExtended = false;
    quint64 base = 0;
    for (int i = 0; i < 4; ++i) {
        MbrSlot slot;
        ReadMbrSlot(mbr, i, &slot);
        if (slot.type == 0)
            continue;
        if (IsExtendedType(slot.type)) {
            haveExtended = true;
            base = slot.start;
            break;
        }
        MPartitionInfo p;
        p.sectorSize = ss;
        p.type = slot.type;
        p.start = slot.start;
        p.count = slot.count;
        p.end = p.start + p.count;
        out.append(p);
    }
    if (!haveExtended)
        return out;

    // The EBR chain comes from the disk itself: a record that points back into
    // the chain, off the disk, or on and on must end the walk, not hang it.
    QSet<quint64> visited{0};
    std::vector<std::uint8_t> record(kMbrSize);
    quint64 sector = base;
    for (int n = 0; n < kMaxLogicalPartitions; ++n) {
        if (visited.contains(sector))
            break;
        visited.insert(sector);
        const quint64 offset = sector * sectorSize;
        if (sector > (~quint64(0)) / sectorSize || !FitsOnDisk(offset, kMbrSize, diskBytes))
            break;
        if (!read(offset, record.data(), kMbrSize) || !HasBootSignature(record))
            break;
        MbrSlot logical, next;
        ReadMbrSlot(record, 0, &logical);
        ReadMbrSlot(record, 1, &next);
        if (logical.type != 0) {
            MPartitionInfo p;
            p.sectorSize = ss;
            p.type = logical.type;
            p.start = sector + logical.start;
            p.count = logical.count;
            p.end = p.start + p.count;
            out.append(p);
        }
        if (!IsExtendedType(next.type))
            break;
        sector = base + next.start;
    }
    return out;
}

QList<MPartitionInfo> ReadGptPartitions(const Reader &read, quint32 sectorSize, quint64 diskBytes)
{
    QList<MPartitionInfo> out;
    // The header and the entry array are addressed in the disk's own logical
    // blocks, so a 4096-byte-sector disk keeps them at 4096 and 8192.
    std::vector<std::uint8_t> headerSector(sectorSize);
    GptHeader header;
    if (!read(sectorSize, headerSector.data(), sectorSize) || !ParseGptHeader(headerSector, &header)) {
        header.entryLba = 2;
        header.entryCount = kGptFallbackEntries;
        header.entrySize = kGptEntryMinSize;
    }
    const quint64 arrayOffset = header.entryLba * sectorSize;
    const quint64 arrayBytes = quint64(header.entryCount) * header.entrySize;
    if (header.entryLba > (~quint64(0)) / sectorSize || !FitsOnDisk(arrayOffset, arrayBytes, diskBytes))
        return out;
    std::vector<std::uint8_t> array(arrayBytes);
    if (!read(arrayOffset, array.data(), quint32(arrayBytes)))
        return out;
    const Bytes all(array);
    for (quint32 i = 0; i < header.entryCount; ++i) {
        MPartitionInfo p;
        if (ParseGptEntry(all.subspan(size_t(i) * header.entrySize, header.entrySize), int(i),
                          qint32(sectorSize), &p))
            out.append(p);
    }
    return out;
}

} // namespace mpt

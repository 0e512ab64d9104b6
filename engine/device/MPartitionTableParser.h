// Parsers for MBR, EBR and GPT records over byte spans. They know nothing of
// devices: the table walker reads through a callback, so every case can be
// tested from exact bytes in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include <QList>
#include <QString>

// One partition of a table, or one volume of the machine.
struct MPartitionInfo {
    qint32 diskNumber = -1;
    qint32 index = 0;        // GPT entry number; 0 for MBR entries
    qint32 sectorSize = 512; // bytes per sector of the sector fields
    qint32 type = 0;         // MBR type byte; 238 for GPT; for a volume its partition style
    quint64 start = 0;       // first sector
    quint64 end = 0;         // end sector, exclusive (start + count)
    quint64 count = 0;       // sectors
    QString drivePath;       // "\\.\D:"; empty without a drive letter
    QString volumePath;      // "\\?\Volume{...}" without the trailing backslash
    QString label;
    QString fileSystemName;
    QString name;            // GPT partition name

    // Byte offsets on the disk; they saturate rather than wrap for sector
    // numbers no disk can hold, so a crafted table cannot alias a real offset.
    quint64 StartByte() const { return ToBytes(start); }
    quint64 EndByte() const { return ToBytes(end); }

private:
    quint64 ToBytes(quint64 sectors) const
    {
        const quint64 ss = sectorSize > 0 ? quint64(sectorSize) : 512;
        return sectors > ~quint64(0) / ss ? ~quint64(0) : sectors * ss;
    }
};

namespace mpt {

using Bytes = std::span<const std::uint8_t>;

inline constexpr quint32 kMbrSize = 512;
inline constexpr int kGptTypeCode = 238;
inline constexpr int kPartitionStyleMbr = 241;
inline constexpr int kPartitionStyleGpt = 238;
inline constexpr int kPartitionStyleRaw = 242;
inline constexpr int kPartitionStyleOther = 255;
// A chain longer than this is taken as damaged: real disks hold far fewer
// logical partitions, and a crafted chain must not keep the walk going.
inline constexpr int kMaxLogicalPartitions = 256;

struct MbrSlot {
    quint8 type = 0;
    quint32 start = 0; // sectors, relative to the record's base
    quint32 count = 0;
};

struct GptHeader {
    quint64 entryLba = 0;
    quint32 entryCount = 0;
    quint32 entrySize = 0;
};

// Reads length bytes at a byte offset of the disk; false when nothing could be read.
using Reader = std::function<bool(quint64 offset, std::uint8_t *buffer, quint32 length)>;

QString PartitionTypeName(int code);
bool IsExtendedType(int type);
bool HasBootSignature(Bytes record);
// Slot 0..3 of an MBR or EBR; false when the record is too short.
bool ReadMbrSlot(Bytes record, int slot, MbrSlot *out);
// True when the record's slot 0 is a protective GPT slot.
bool IsProtectiveMbr(Bytes record);
// Whether any of the four slots holds a recognised, non-empty type.
bool HasRecognisedSlot(Bytes record);
// The GPT header at logical block 1; false when the signature or its fields are not sane.
bool ParseGptHeader(Bytes sector, GptHeader *out);
// One GPT entry; false for an unused or invalid entry.
bool ParseGptEntry(Bytes entry, int index, int sectorSize, MPartitionInfo *out);

// The partitions of a disk whose first sector is mbr (at least 512 bytes).
// sectorSize is the disk's logical sector size; diskBytes bounds every walk
// (0 when unknown). Entries come in table order.
QList<MPartitionInfo> ReadMbrPartitions(Bytes mbr, const Reader &read, quint32 sectorSize,
                                        quint64 diskBytes);
QList<MPartitionInfo> ReadGptPartitions(const Reader &read, quint32 sectorSize, quint64 diskBytes);

} // namespace mpt

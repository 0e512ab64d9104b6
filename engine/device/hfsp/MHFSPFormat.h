// HFS+ on-disk structures, parsed from byte ranges. Everything on an HFS+
// volume is big-endian; each field is read with an explicit big-endian reader
// after a bounds check, so these parsers take any bytes, including garbage
// found in the journal area, without reading outside what they were given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <QString>

#include "device/MBytes.h"

// Seconds since 1904-01-01 00:00:00 UTC -> seconds since 1970-01-01 UTC; 0 for
// any date at or before 1970.
quint64 HfsTimeToUnix(quint64 hfsDate);

namespace MHFSP {

using ByteSpan = std::span<const std::uint8_t>;

constexpr quint16 kSigHfs = 0x4244;   // "BD": plain HFS wrapper
constexpr quint16 kSigHfsPlus = 0x482B; // "H+"
constexpr quint16 kSigHfsX = 0x4858;  // "HX"
constexpr quint32 kAttrJournaled = 0x2000;
constexpr quint64 kHfsEpochToUnix = 2082844800ULL;
constexpr quint32 kVolumeHeaderOffset = 1024;
constexpr quint32 kVolumeHeaderSize = 512;
constexpr quint32 kNodeDescriptorSize = 14;
constexpr quint32 kMaxNodeSize = 0x8000;

// Big-endian reads through the engine's checked reader (device/MBytes.h): a
// field outside the span reads as 0; callers check the range with Has first
// where a short span must end the item.
inline bool Has(ByteSpan s, std::size_t offset, std::size_t length) { return MBytes::Reader(s).Has(offset, length); }
inline quint16 Be16(ByteSpan s, std::size_t o) { return MBytes::Reader(s).Be16(o); }
inline quint32 Be32(ByteSpan s, std::size_t o) { return MBytes::Reader(s).Be32(o); }
inline quint64 Be64(ByteSpan s, std::size_t o) { return MBytes::Reader(s).Be64(o); }

// Reverses the bytes of one field in place (at most 512 bytes): the form the
// engine's other units use when they keep a swapped copy of a structure.
void ByteSwap(std::uint8_t *bytes, std::size_t length);

struct Extent {
    quint32 startBlock = 0;
    quint32 blockCount = 0;
};

struct ForkData {
    quint64 logicalSize = 0;
    quint32 clumpSize = 0;
    quint32 totalBlocks = 0;
    Extent extents[8];
};
constexpr std::size_t kForkDataSize = 80;
bool ParseForkData(ByteSpan s, std::size_t offset, ForkData *out);

struct VolumeHeader {
    quint16 signature = 0;
    quint16 version = 0;
    quint32 attributes = 0;
    quint32 lastMountedVersion = 0;
    quint32 journalInfoBlock = 0;
    quint32 blockSize = 0;
    quint32 totalBlocks = 0;
    quint32 freeBlocks = 0;
    ForkData allocationFile;
    ForkData extentsFile;
    ForkData catalogFile;
    ForkData attributesFile;
};
// Parses 512 bytes of a volume header; false when the signature is none of
// BD/H+/HX or the last-mounted version is none of "10.0", "HFSJ", "FSK!".
bool ParseVolumeHeader(ByteSpan s, VolumeHeader *out);
// Bit 0x2000 of the attributes and a journal info block.
bool IsJournaled(const VolumeHeader &header);

struct NodeDescriptor {
    quint32 forwardLink = 0;
    quint32 backwardLink = 0;
    qint8 kind = 0; // -1 leaf, 0 index, 1 header, 2 map
    quint8 height = 0;
    quint16 numRecords = 0;
};
bool ParseNodeDescriptor(ByteSpan node, NodeDescriptor *out);

struct HeaderRecord {
    quint16 treeDepth = 0;
    quint32 rootNode = 0;
    quint32 leafRecords = 0;
    quint32 firstLeafNode = 0;
    quint32 lastLeafNode = 0;
    quint16 nodeSize = 0;
    quint16 maxKeyLength = 0;
    quint32 totalNodes = 0;
    quint32 freeNodes = 0;
};
// The header record at byte 14 of a B-tree's header node.
bool ParseHeaderRecord(ByteSpan node, HeaderRecord *out);

// The node's last two bytes are 0x00 0x0E: record 0 starts right after the descriptor.
bool HasNodeTrailer(ByteSpan node);
// Offset of record k: the uint16 k places before the node's last one.
bool RecordOffset(ByteSpan node, quint32 index, quint16 *out);

enum : quint16 {
    kCatalogFolder = 1,
    kCatalogFile = 2,
    kCatalogFolderThread = 3,
    kCatalogFileThread = 4,
};

struct CatalogEntry {
    quint16 recordType = 0;
    quint32 parentId = 0;
    QString name;
    quint32 id = 0;
    quint32 createDate = 0;
    quint32 modifyDate = 0;
    quint16 fileMode = 0;
    ForkData dataFork; // files only
};

// Record k of a catalog leaf node as a folder or file record. False when the
// node lacks its trailer, the record offset or key does not fit the node, the
// key length is not 6 + 2 x name length, or the record is of another type.
bool ParseCatalogRecord(ByteSpan node, quint32 index, CatalogEntry *out);

// The volume's allocation bitmap as read: bit n stands for block n, the most
// significant bit of each byte first (the order HFS+ writes it in).
class AllocationBitmap {
public:
    void Append(const std::uint8_t *bytes, std::size_t length) { m_bytes.insert(m_bytes.end(), bytes, bytes + length); }
    void Clear() { m_bytes.clear(); }
    std::size_t ByteCount() const { return m_bytes.size(); }
    // Blocks past the bitmap's end count as free.
    bool IsUsed(quint64 block) const
    {
        const quint64 byte = block / 8;
        return byte < m_bytes.size() && (m_bytes[byte] & (0x80u >> (block % 8)));
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace MHFSP

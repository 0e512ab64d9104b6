/*
 * Turns raw big-endian bytes into HFS+ structures, from the volume header down to single catalog
 * records. Each parser checks its range before reading and returns false on a misfit, so a caller
 * can point it at stale or random bytes. ParseCatalogRecord builds on the smaller ones: trailer,
 * offset table, key, then record body, each step proving the range the next one reads. Nothing
 * here keeps state or touches a device.
 */
#include "device/hfsp/MHFSPFormat.h"

#include <algorithm>

quint64 HfsTimeToUnix(quint64 hfsDate)
{
    // The test keeps the unsigned subtraction from wrapping: a zero date gives 0, while 2082844801
    // gives 1.
    return hfsDate > MHFSP::kHfsEpochToUnix ? hfsDate - MHFSP::kHfsEpochToUnix : 0;
}

namespace MHFSP {

void ByteSwap(std::uint8_t *bytes, std::size_t length)
{
    if (!bytes || length > 512)
        return;
    std::reverse(bytes, bytes + length);
}

bool ParseForkData(ByteSpan s, std::size_t offset, ForkData *out)
{
    if (!out || !Has(s, offset, kForkDataSize))
        return false;
    out->logicalSize = Be64(s, offset);
    out->clumpSize = Be32(s, offset + 8);
    out->totalBlocks = Be32(s, offset + 12);
    // Eight start/count pairs of 8 bytes follow from byte 16; the last ends at 16 + 64 = 80,
    // exactly the size checked above.
    for (std::size_t i = 0; i < 8; ++i) {
        out->extents[i].startBlock = Be32(s, offset + 16 + 8 * i);
        out->extents[i].blockCount = Be32(s, offset + 20 + 8 * i);
    }
    return true;
}

static bool IsKnownMountVersion(quint32 v)
{
    return v == 0x31302E30u /* "10.0" */ || v == 0x4846534Au /* "HFSJ" */ || v == 0x46534B21u /* "FSK!" */;
}

bool ParseVolumeHeader(ByteSpan s, VolumeHeader *out)
{
    if (!out || !Has(s, 0, kVolumeHeaderSize))
        return false;
    const quint16 sig = Be16(s, 0);
    if (sig != kSigHfs && sig != kSigHfsPlus && sig != kSigHfsX)
        return false;
    // Two signature bytes alone match random data easily, so the last-mounted version has to fit
    // as well before anything is stored.
    const quint32 mounted = Be32(s, 8);
    if (!IsKnownMountVersion(mounted))
        return false;
    out->signature = sig;
    out->version = Be16(s, 2);
    out->attributes = Be32(s, 4);
    out->lastMountedVersion = mounted;
    out->journalInfoBlock = Be32(s, 12);
    out->blockSize = Be32(s, 40);
    out->totalBlocks = Be32(s, 44);
    out->freeBlocks = Be32(s, 48);
    // The forks sit 80 bytes apart and the last ends at 352 + 80 = 432, inside the 512 bytes
    // already checked.
    return ParseForkData(s, 112, &out->allocationFile) && ParseForkData(s, 192, &out->extentsFile)
           && ParseForkData(s, 272, &out->catalogFile) && ParseForkData(s, 352, &out->attributesFile);
}

bool IsJournaled(const VolumeHeader &header)
{
    return (header.attributes & kAttrJournaled) && header.journalInfoBlock != 0;
}

bool ParseNodeDescriptor(ByteSpan node, NodeDescriptor *out)
{
    if (!out || !Has(node, 0, kNodeDescriptorSize))
        return false;
    out->forwardLink = Be32(node, 0);
    out->backwardLink = Be32(node, 4);
    out->kind = qint8(node[8]);
    out->height = node[9];
    out->numRecords = Be16(node, 10);
    return true;
}

bool ParseHeaderRecord(ByteSpan node, HeaderRecord *out)
{
    constexpr std::size_t r = kNodeDescriptorSize;
    if (!out || !Has(node, r, 32))
        return false;
    out->treeDepth = Be16(node, r + 0);
    out->rootNode = Be32(node, r + 2);
    out->leafRecords = Be32(node, r + 6);
    out->firstLeafNode = Be32(node, r + 10);
    out->lastLeafNode = Be32(node, r + 14);
    out->nodeSize = Be16(node, r + 18);
    out->maxKeyLength = Be16(node, r + 20);
    out->totalNodes = Be32(node, r + 22);
    out->freeNodes = Be32(node, r + 26);
    return true;
}

bool HasNodeTrailer(ByteSpan node)
{
    return node.size() >= 2 && node[node.size() - 2] == 0x00 && node[node.size() - 1] == 0x0E;
}

bool RecordOffset(ByteSpan node, quint32 index, quint16 *out)
{
    // The table grows backwards from the node's end: record k's entry sits
    // 2 x (k + 1) bytes before it.
    const std::size_t back = 2 * (std::size_t(index) + 1);
    if (!out || back > node.size())
        return false;
    *out = Be16(node, node.size() - back);
    return true;
}

bool ParseCatalogRecord(ByteSpan node, quint32 index, CatalogEntry *out)
{
    const std::size_t size = node.size();
    // Each table entry takes two bytes, so a 4096-byte node can never hold more than 2048 records;
    // larger indices are refused before the table is read.
    if (!out || size == 0 || index >= size / 2 || !HasNodeTrailer(node))
        return false;
    quint16 keyStart = 0;
    // Ten bytes cover the key length (2), parent id (4), name length (2) and the first character
    // (2).
    if (!RecordOffset(node, index, &keyStart) || keyStart == 0 || !Has(node, keyStart, 10))
        return false;
    const quint16 keyLength = Be16(node, keyStart);
    if (keyLength == 0 || !Has(node, keyStart, std::size_t(keyLength) + 2))
        return false;
    const quint16 nameLength = Be16(node, keyStart + 6);
    // The key length leaves out its own two bytes: a name of five characters needs 6 + 2 x 5 = 16.
    // The exact match also keeps the name loop below inside the key checked above.
    if (nameLength < 1 || nameLength > 255 || keyLength != 6 + 2 * nameLength)
        return false;
    // The body follows the key: a key at 14 with length 16 puts it at 14 + 16 + 2 = 32.
    const std::size_t data = std::size_t(keyStart) + keyLength + 2;
    if (!Has(node, data, 2))
        return false;
    const quint16 type = Be16(node, data);
    if (type != kCatalogFolder && type != kCatalogFile)
        return false;
    // Folders: id and dates (20 bytes); files: up to the end of the data fork.
    const std::size_t need = type == kCatalogFolder ? 20 : 88 + kForkDataSize;
    if (!Has(node, data, need))
        return false;

    // Filled locally and moved out at the end, so a false return leaves the caller's entry as it
    // was.
    CatalogEntry e;
    e.recordType = type;
    e.parentId = Be32(node, keyStart + 2);
    e.name.reserve(nameLength);
    for (quint16 i = 0; i < nameLength; ++i)
        e.name.append(QChar(Be16(node, std::size_t(keyStart) + 8 + 2 * std::size_t(i))));
    e.id = Be32(node, data + 8);
    e.createDate = Be32(node, data + 12);
    e.modifyDate = Be32(node, data + 16);
    // A folder is accepted with 20 bytes of body, so its mode can lie past the node's end and then
    // stays 0.
    if (Has(node, data + 42, 2))
        e.fileMode = Be16(node, data + 42);
    if (type == kCatalogFile && !ParseForkData(node, data + 88, &e.dataFork))
        return false;
    *out = std::move(e);
    return true;
}

} // namespace MHFSP

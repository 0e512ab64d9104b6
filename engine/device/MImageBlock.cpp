/*
 * Turns an MImageBlock into its fixed 4096-byte form and back, and finds that form near the end of
 * an image file. Numbers are stored byte by byte, lowest first, so the layout does not depend on
 * the host's byte order. LocateBlockInTail works out where the block starts and leaves the magic
 * check and the parsing to DecodeBlock.
 */
#include "device/MImageBlock.h"

#include <algorithm>
#include <cstring>

namespace mimg {
namespace {

void StoreU32(std::uint8_t *p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

void StoreU64(std::uint8_t *p, quint64 v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

quint32 LoadU32(const std::uint8_t *p)
{
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

quint64 LoadU64(const std::uint8_t *p) { return quint64(LoadU32(p)) | (quint64(LoadU32(p + 4)) << 32); }

// UTF-16LE, cut so that a NUL always fits inside the area.
void StoreText(std::uint8_t *area, quint32 areaBytes, const QString &text)
{
    // One unit is held back for the NUL: the 1024-byte path area takes at most 511 UTF-16 units.
    const int maxChars = int(areaBytes / 2) - 1;
    const int n = std::min<int>(text.size(), maxChars);
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        area[2 * i] = std::uint8_t(c);
        area[2 * i + 1] = std::uint8_t(c >> 8);
    }
}

QString LoadText(const std::uint8_t *area, quint32 areaBytes)
{
    QString out;
    // Stops at the first NUL or at the area's end, so text without a terminator cannot run past
    // it.
    for (quint32 i = 0; i + 1 < areaBytes; i += 2) {
        const ushort c = ushort(area[i] | (area[i + 1] << 8));
        if (c == 0)
            break;
        out.append(QChar(c));
    }
    return out;
}

} // namespace

void EncodeBlock(const MImageBlock &block, std::span<std::uint8_t, kBlockSize> out)
{
    std::uint8_t *b = out.data();
    // StoreText writes no NUL itself; these zeros terminate both texts and fill what is unused.
    std::memset(b, 0, kBlockSize);
    StoreU32(b + 0, kBlockMagic);
    StoreU32(b + 4, quint32(block.kind));
    StoreU64(b + 8, block.size);
    StoreU32(b + 16, block.sectorSize);
    StoreU32(b + 20, block.clusterSize);
    StoreU64(b + 24, block.startOffset);
    StoreU32(b + 32, quint32(block.fileSystemType));
    StoreText(b + kPathOffset, kPathBytes, block.devicePath);
    StoreText(b + kNameOffset, kNameBytes, block.displayName);
}

bool DecodeBlock(std::span<const std::uint8_t> bytes, MImageBlock *out)
{
    if (bytes.size() < kBlockSize)
        return false;
    const std::uint8_t *b = bytes.data();
    if (LoadU32(b) != kBlockMagic)
        return false;
    MImageBlock r;
    r.kind = qint32(LoadU32(b + 4));
    r.size = LoadU64(b + 8);
    r.sectorSize = LoadU32(b + 16);
    r.clusterSize = LoadU32(b + 20);
    r.startOffset = LoadU64(b + 24);
    r.fileSystemType = qint32(LoadU32(b + 32));
    r.devicePath = LoadText(b + kPathOffset, kPathBytes);
    // At most 258 units come back, though up to 1517 may have been stored.
    r.displayName = LoadText(b + kNameOffset, kNameReadBytes);
    if (out)
        *out = r;
    return true;
}

bool LocateBlockInTail(std::span<const std::uint8_t> tail, MImageBlock *out)
{
    if (tail.size() != kTailBytes)
        return false;
    const std::uint8_t *end = tail.data() + kTailBytes;
    if (LoadU32(end - 4) != kTrailerMark)
        return false;
    const quint32 bodyLength = LoadU32(end - 8);
    // A longer body would make the unsigned subtraction below wrap.
    if (bodyLength > kMaxTrailerBody)
        return false;
    // The trailer body begins right after the block.
    const size_t blockAt = kMaxTrailerBody - bodyLength;
    // A 504-byte body puts the block at 3584, and 3584 + 4096 + 504 + 8 gives 8192.
    return DecodeBlock(tail.subspan(blockAt, kBlockSize), out);
}

} // namespace mimg

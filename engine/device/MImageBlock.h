// The engine's disk-image block: 4096 bytes written after the device's bytes,
// found through the image trailer that the disk tools append after it.
//
// Image file layout: device bytes, the block, the trailer body (L bytes),
// u32 L, u32 trailer mark. L + 8 is a multiple of 512 and L is at most 4088,
// so the last 8192 bytes of the file always hold the whole block.
#pragma once

#include <cstdint>
#include <span>

#include <QString>

class MDeviceHandle;
class IMDevice;
class IMCallback;

struct MImageBlock {
    qint32 kind = 0;
    quint64 size = 0;
    quint32 sectorSize = 512;
    quint32 clusterSize = 512;
    quint64 startOffset = 0;
    qint32 fileSystemType = 0;
    QString devicePath;
    QString displayName;
};

namespace mimg {

inline constexpr quint32 kBlockSize = 4096;
inline constexpr quint32 kBlockMagic = 0xFFE0FFEE;
inline constexpr quint32 kTrailerMark = 0x84590134;
inline constexpr quint32 kTailBytes = 8192;
inline constexpr quint32 kMaxTrailerBody = 4088;
inline constexpr quint32 kPathOffset = 36;
inline constexpr quint32 kPathBytes = 1024;
inline constexpr quint32 kNameOffset = 1060;
inline constexpr quint32 kNameBytes = 3036;
// Readers take the display name only from the first 516 bytes of its area.
inline constexpr quint32 kNameReadBytes = 516;

// Fills the 4096 bytes of out with the block (texts cut to fit, NUL-terminated).
void EncodeBlock(const MImageBlock &block, std::span<std::uint8_t, kBlockSize> out);
// Parses a block; false when the magic is missing or the span is short.
bool DecodeBlock(std::span<const std::uint8_t> bytes, MImageBlock *out);
// Finds the block within the last 8192 bytes of an image file.
bool LocateBlockInTail(std::span<const std::uint8_t> tail, MImageBlock *out);

} // namespace mimg

// Looks for the block through the trailer at the end of the open image.
bool ReadImageBlock(MDeviceHandle &handle, MImageBlock *out);

// The image writer behind IMDevice::SaveImage, over the device interface only.
// target is a local file path that must not exist yet. The image is written
// under a temporary name beside it and renamed into place only when it is
// complete; a failed or cancelled save leaves no file at target. A writing
// stopped through the callback (IsCancelled after a chunk) is finished as an
// image of the whole chunks written only when the callback answers
// MEvent_ImageStopped with MImageStop_Keep (a size limit); the block's data
// size is then the bytes written.
inline constexpr quint32 kImageChunkBytes = 32u * 1024 * 1024;
bool SaveDeviceImage(IMDevice *device, const QString &target, IMCallback *cb,
                     quint32 chunkBytes = kImageChunkBytes);

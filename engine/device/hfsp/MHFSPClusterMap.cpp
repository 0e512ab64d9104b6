// The HFS+ allocation file as cluster-map runs (block n = device cluster n).
#include "device/MClusterMap.h"
#include "device/hfsp/MHFSP.h"
#include "device/MSalvagedRead.h"

#include <algorithm>
#include <array>
#include <vector>

namespace MHFSP {

bool LoadHfspClusterMap(IMDevice *device, MClusterMapSink *sink)
{
    VolumeHeader vh;
    if (!device || !sink || !ReadVolumeHeader(device, &vh) || vh.blockSize == 0)
        return false;
    // The sink takes bit 0 of each byte first; HFS+ puts block 0 in bit 7.
    static const auto reversed = [] {
        std::array<quint8, 256> t{};
        for (int i = 0; i < 256; ++i) {
            quint8 r = 0;
            for (int b = 0; b < 8; ++b)
                if (i & (1 << b))
                    r |= quint8(0x80 >> b);
            t[size_t(i)] = r;
        }
        return t;
    }();
    const quint64 wanted = (quint64(vh.totalBlocks) + 7) / 8;
    constexpr quint32 kPieceBlocks = 10;
    std::vector<quint8> piece(std::size_t(vh.blockSize) * kPieceBlocks);
    quint64 bytesDone = 0;
    for (const Extent &e : vh.allocationFile.extents) {
        for (quint32 done = 0; done < e.blockCount && bytesDone < wanted;) {
            const quint32 blocks = std::min(kPieceBlocks, e.blockCount - done);
            quint32 bytes = blocks * vh.blockSize;
            // Bits on a sector the disk could not read leave their blocks
            // unknown; the rest of the bitmap is read on.
            MUnreadable unreadable;
            if (!ReadSalvaged(device, device->GetStartOffset() + (quint64(e.startBlock) + done) * vh.blockSize,
                              piece.data(), bytes, &unreadable))
                return bytesDone != 0;
            bytes = quint32(std::min<quint64>(bytes, wanted - bytesDone));
            for (quint32 i = 0; i < bytes; ++i)
                piece[i] = reversed[piece[i]];
            sink->AddBitmapChunk(bytesDone * 8, piece.data(), bytes, unreadable.Slice(0, bytes));
            bytesDone += bytes;
            done += blocks;
        }
    }
    return bytesDone != 0;
}

} // namespace MHFSP

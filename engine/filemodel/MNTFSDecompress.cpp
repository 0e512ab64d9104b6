/*
 * Unpacks LZNT1 data chunk by chunk. The outer loop reads each chunk header, copies plain chunks
 * itself and hands compressed ones to the token decoder, which sees one chunk at a time, so
 * back-references stay within it.
 */
#include "filemodel/MNTFSDecompress.h"

#include <cstring>

namespace {

constexpr quint32 kChunk = 4096;

// Decodes one compressed chunk's payload into out[0, limit); the chunk's own
// output may not pass 4096 bytes. Returns the bytes produced or -1.
qint64 DecodeCompressedChunk(const quint8 *src, quint32 srcLen, quint8 *out, quint32 limit)
{
    quint32 s = 0, p = 0;
    while (s < srcLen) {
        const quint8 flags = src[s++];
        // Flag bits go from lowest to highest: 0 is a literal byte, 1 a two-byte token. The source
        // may end in mid-group.
        for (int bit = 0; bit < 8 && s < srcLen; ++bit) {
            if (!(flags & (1u << bit))) {
                if (p >= kChunk)
                    return -1;
                if (p < limit)
                    out[p] = src[s];
                ++p;
                ++s;
                continue;
            }
            if (s + 2 > srcLen)
                return -1;
            const quint16 token = quint16(src[s] | (src[s + 1] << 8));
            s += 2;
            if (p == 0)
                return -1;
            // The split of the token moves with the position: at p = 16 it is 4 offset and 12
            // length bits, at p = 17 it is 5 and 11.
            int offsetBits = 4;
            while ((1u << offsetBits) < p)
                ++offsetBits;
            const int lengthBits = 16 - offsetBits;
            const quint32 back = (quint32(token) >> lengthBits) + 1;
            const quint32 length = (token & ((1u << lengthBits) - 1)) + 3;
            if (back > p || p + length > kChunk)
                return -1;
            // Copied byte by byte because source and target may overlap: back 1 with length 5
            // repeats the last byte five times.
            for (quint32 i = 0; i < length; ++i, ++p) {
                if (p < limit)
                    out[p] = p - back < limit ? out[p - back] : 0;
            }
        }
    }
    return p;
}

} // namespace

int MNTFS_Decompress(const quint8 *in, quint32 inLen, quint8 *out, quint32 outLen, quint32 *produced)
{
    quint32 s = 0, o = 0;
    int result = 0;
    while (o < outLen && s + 2 <= inLen) {
        const quint16 header = quint16(in[s] | (in[s + 1] << 8));
        if (header == 0)
            break;
        const quint32 stored = (header & 0x0FFF) + 1;
        if (quint64(s) + 2 + stored > inLen) {
            result = -1;
            break;
        }
        const quint8 *payload = in + s + 2;
        const quint32 room = outLen - o < kChunk ? outLen - o : kChunk;
        if (header & 0x8000) {
            const qint64 got = DecodeCompressedChunk(payload, stored, out + o, room);
            if (got < 0) {
                result = -1;
                break;
            }
            if (quint32(got) < room)
                memset(out + o + got, 0, room - quint32(got));
        } else {
            if (stored != kChunk) {
                result = -1;
                break;
            }
            memcpy(out + o, payload, room);
        }
        // Advances by the full room even after a short chunk, since the rest was zero-filled.
        o += room;
        s += 2 + stored;
    }
    if (produced)
        *produced = o;
    return result;
}

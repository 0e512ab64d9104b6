// Writes "GBSDIF42" patches for tests: the six varint streams of copy-with-add,
// insert and seek steps, with tweaks that break one rule at a time.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>
#include <zlib.h>

namespace patchtest {

inline void PutVarint(QByteArray *out, uint32_t v)
{
    while (v >= 0x80) {
        out->append(char(0x80 | (v & 0x7F)));
        v >>= 7;
    }
    out->append(char(v));
}

inline void PutSigned(QByteArray *out, int64_t s)
{
    PutVarint(out, s >= 0 ? uint32_t(2 * s) : uint32_t(2 * ~s + 1));
}

// One step of a patch: copy `copy` bytes of the old file from `oldPos` (with
// the differences the new file has there), then insert `extra`.
struct Op {
    uint32_t oldPos;
    uint32_t copy;
    QByteArray extra;
};

struct Tweaks {
    QByteArray tag = "GBSDIF42";
    int oldLengthDelta = 0;
    int newLengthDelta = 0;
    uint32_t streamCount = 6;
    QByteArray trailing;
    QByteArray copyStream; // replaces stream 0 when set
    int64_t lastSeek = 0;
};

inline QByteArray Encode(const QByteArray &old, const QByteArray &fresh, const std::vector<Op> &ops, const Tweaks &t = {})
{
    QByteArray streams[6];
    uint32_t zeros = 0;
    int out = 0;
    for (size_t k = 0; k < ops.size(); ++k) {
        const Op &op = ops[k];
        PutVarint(&streams[0], op.copy);
        PutVarint(&streams[1], uint32_t(op.extra.size()));
        int64_t seek = k + 1 < ops.size() ? int64_t(ops[k + 1].oldPos) - int64_t(op.oldPos + op.copy) : t.lastSeek;
        PutSigned(&streams[2], seek);
        for (uint32_t i = 0; i < op.copy; ++i) {
            uint8_t diff = uint8_t(uint8_t(fresh[out + int(i)]) - uint8_t(old[int(op.oldPos + i)]));
            if (diff == 0) {
                ++zeros;
            } else {
                PutVarint(&streams[3], zeros);
                streams[4].append(char(diff));
                zeros = 0;
            }
        }
        out += int(op.copy);
        streams[5] += op.extra;
        out += op.extra.size();
    }
    PutVarint(&streams[3], zeros);
    if (!t.copyStream.isNull())
        streams[0] = t.copyStream;
    QByteArray patch = t.tag;
    PutVarint(&patch, uint32_t(old.size() + t.oldLengthDelta));
    PutVarint(&patch, uint32_t(crc32(0, reinterpret_cast<const Bytef *>(old.data()), uInt(old.size()))));
    PutVarint(&patch, uint32_t(fresh.size() + t.newLengthDelta));
    PutVarint(&patch, 20090218);
    PutVarint(&patch, t.streamCount);
    for (uint32_t i = 0; i < t.streamCount; ++i)
        PutVarint(&patch, uint32_t(i < 6 ? streams[i].size() : 0));
    for (const auto &s : streams)
        patch += s;
    return patch + t.trailing;
}

} // namespace patchtest

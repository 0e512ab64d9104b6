// Little-endian fields of sectors the engine reads and of those it writes in
// memory (boot sectors rebuilt for volumes whose own are gone), and the
// integer helpers their geometry needs.
#pragma once

#include <QtGlobal>

namespace MBytes {

inline quint64 GetLe(const quint8 *p, int at, int bytes)
{
    quint64 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | p[at + i];
    return v;
}

inline void PutLe(void *sector, int at, quint64 v, int bytes)
{
    auto *p = static_cast<quint8 *>(sector);
    for (int i = 0; i < bytes; ++i)
        p[at + i] = quint8(v >> (8 * i));
}

inline bool IsPowerOfTwo(quint64 v) { return v && (v & (v - 1)) == 0; }

// The exponent of a power of two (the floor of its logarithm otherwise).
inline int Log2(quint64 v)
{
    int n = 0;
    while (v > 1) {
        v >>= 1;
        ++n;
    }
    return n;
}

} // namespace MBytes

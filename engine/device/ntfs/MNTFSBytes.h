// Byte access of the NTFS parsers: the engine's checked reader, and the
// variable-width integers of run lists (read after the run's bounds check).
#pragma once

#include <cstddef>
#include <cstdint>
#include <QtGlobal>

#include "device/MBytes.h"

namespace ntfs {

// The engine's checked reader (device/MBytes.h) under the name the NTFS
// parsers use.
using ByteView = MBytes::Reader;

// Little-endian integer of 1 to 8 bytes, unsigned or sign-extended.
inline quint64 ReadUnsignedLE(const quint8 *p, int width)
{
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

inline qint64 ReadSignedLE(const quint8 *p, int width)
{
    quint64 v = ReadUnsignedLE(p, width);
    if (width > 0 && width < 8 && (p[width - 1] & 0x80))
        v |= ~quint64(0) << (width * 8);
    return qint64(v);
}

} // namespace ntfs

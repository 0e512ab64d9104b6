// The engine's one reader of on-disk fields: a checked view over bytes handed
// to a parser, with little- and big-endian reads that never leave the view.
// Also the little-endian writer for sectors the engine builds in memory (boot
// sectors rebuilt for volumes whose own are gone) and the integer helpers
// their geometry needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <QtGlobal>

namespace MBytes {

class Reader {
public:
    Reader() = default;
    Reader(const void *bytes, size_t length)
        : m_data(static_cast<const quint8 *>(bytes)), m_size(bytes ? length : 0)
    {
    }
    explicit Reader(std::span<const std::uint8_t> bytes) : Reader(bytes.data(), bytes.size()) {}

    const quint8 *data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // True when [offset, offset + count) lies inside the view.
    bool Has(size_t offset, size_t count) const { return offset <= m_size && count <= m_size - offset; }
    // A sub-view; empty when the range does not fit.
    Reader Sub(size_t offset, size_t count) const
    {
        return Has(offset, count) ? Reader(m_data + offset, count) : Reader();
    }

    // An unsigned field of 1 to 8 bytes; false (and *out untouched) when it
    // does not fit.
    bool Le(size_t offset, int width, quint64 *out) const { return Read(offset, width, false, out); }
    bool Be(size_t offset, int width, quint64 *out) const { return Read(offset, width, true, out); }

    // Value forms, for fields the caller has checked with Has or for which 0
    // is the right answer when they are missing.
    quint8 U8(size_t offset) const { return quint8(Value(offset, 1, false)); }
    quint16 U16(size_t offset) const { return quint16(Value(offset, 2, false)); }
    quint32 U32(size_t offset) const { return quint32(Value(offset, 4, false)); }
    quint64 U64(size_t offset) const { return Value(offset, 8, false); }
    quint16 Be16(size_t offset) const { return quint16(Value(offset, 2, true)); }
    quint32 Be32(size_t offset) const { return quint32(Value(offset, 4, true)); }
    quint64 Be64(size_t offset) const { return Value(offset, 8, true); }

    // Checked forms, for parsers that stop at the first field that is missing.
    bool u8(size_t offset, quint8 *out) const { return Typed(offset, out, false); }
    bool u16(size_t offset, quint16 *out) const { return Typed(offset, out, false); }
    bool u32(size_t offset, quint32 *out) const { return Typed(offset, out, false); }
    bool u64(size_t offset, quint64 *out) const { return Typed(offset, out, false); }
    bool be16(size_t offset, quint16 *out) const { return Typed(offset, out, true); }
    bool be32(size_t offset, quint32 *out) const { return Typed(offset, out, true); }
    bool be64(size_t offset, quint64 *out) const { return Typed(offset, out, true); }

    // True when the view holds exactly these bytes at offset.
    bool Matches(size_t offset, const void *bytes, size_t count) const
    {
        return Has(offset, count) && (count == 0 || std::memcmp(m_data + offset, bytes, count) == 0);
    }

    // The lower-case spelling the NTFS parsers use.
    bool has(size_t offset, size_t count) const { return Has(offset, count); }
    Reader sub(size_t offset, size_t count) const { return Sub(offset, count); }

private:
    bool Read(size_t offset, int width, bool bigEndian, quint64 *out) const
    {
        if (width < 1 || width > 8 || !Has(offset, size_t(width)))
            return false;
        quint64 v = 0;
        for (int i = 0; i < width; ++i)
            v = v << 8 | m_data[offset + size_t(bigEndian ? i : width - 1 - i)];
        *out = v;
        return true;
    }
    quint64 Value(size_t offset, int width, bool bigEndian) const
    {
        quint64 v = 0;
        return Read(offset, width, bigEndian, &v) ? v : 0;
    }
    template <typename T> bool Typed(size_t offset, T *out, bool bigEndian) const
    {
        quint64 v = 0;
        if (!Read(offset, int(sizeof(T)), bigEndian, &v))
            return false;
        *out = T(v);
        return true;
    }

    const quint8 *m_data = nullptr;
    size_t m_size = 0;
};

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

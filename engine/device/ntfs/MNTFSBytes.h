// A bounded little-endian view over bytes read from an NTFS volume. Every
// read says whether it fitted; nothing here trusts a length it was handed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <QtGlobal>

namespace ntfs {

class ByteView {
public:
    ByteView() = default;
    ByteView(const quint8 *data, size_t size) : m_data(data), m_size(data ? size : 0) {}

    const quint8 *data() const { return m_data; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    // True when [offset, offset + length) lies inside the view.
    bool has(size_t offset, size_t length) const
    {
        return offset <= m_size && length <= m_size - offset;
    }

    bool u8(size_t offset, quint8 *out) const
    {
        if (!has(offset, 1))
            return false;
        *out = m_data[offset];
        return true;
    }
    bool u16(size_t offset, quint16 *out) const
    {
        if (!has(offset, 2))
            return false;
        *out = quint16(m_data[offset] | (quint16(m_data[offset + 1]) << 8));
        return true;
    }
    bool u32(size_t offset, quint32 *out) const
    {
        if (!has(offset, 4))
            return false;
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | m_data[offset + size_t(i)];
        *out = v;
        return true;
    }
    bool u64(size_t offset, quint64 *out) const
    {
        if (!has(offset, 8))
            return false;
        quint64 v = 0;
        for (int i = 7; i >= 0; --i)
            v = (v << 8) | m_data[offset + size_t(i)];
        *out = v;
        return true;
    }

    // A sub-view; empty when the range does not fit.
    ByteView sub(size_t offset, size_t length) const
    {
        if (!has(offset, length))
            return {};
        return ByteView(m_data + offset, length);
    }

private:
    const quint8 *m_data = nullptr;
    size_t m_size = 0;
};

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

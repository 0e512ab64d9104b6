// Little-endian reads over a byte range that was handed to a parser. Every
// read is bounds-checked: a read that would leave the range yields 0, and
// parsers ask Has() first where a short range must end the item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <QtGlobal>

struct MByteView {
    const quint8 *data = nullptr;
    size_t size = 0;

    MByteView() = default;
    MByteView(const void *bytes, size_t length) : data(static_cast<const quint8 *>(bytes)), size(length) {}

    bool Has(size_t offset, size_t count) const { return data && offset <= size && count <= size - offset; }
    MByteView Sub(size_t offset, size_t count) const
    {
        return Has(offset, count) ? MByteView(data + offset, count) : MByteView();
    }
    quint8 U8(size_t offset) const { return Has(offset, 1) ? data[offset] : 0; }
    quint16 U16(size_t offset) const
    {
        return Has(offset, 2) ? quint16(data[offset] | (quint16(data[offset + 1]) << 8)) : 0;
    }
    quint32 U32(size_t offset) const
    {
        if (!Has(offset, 4))
            return 0;
        return quint32(data[offset]) | (quint32(data[offset + 1]) << 8) | (quint32(data[offset + 2]) << 16) |
               (quint32(data[offset + 3]) << 24);
    }
    quint64 U64(size_t offset) const
    {
        return Has(offset, 8) ? (quint64(U32(offset)) | (quint64(U32(offset + 4)) << 32)) : 0;
    }
};

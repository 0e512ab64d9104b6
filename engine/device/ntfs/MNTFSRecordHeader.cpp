/*
 * Judges raw bytes as a FILE record in steps that callers chain: the header is read first, the
 * fixup then restores the stride ends in the buffer, and the shape test walks the attributes. The
 * walk has to come after the fixup, because until then the last two bytes of a 512-byte stride
 * hold the sequence value instead of record data.
 */
#include "device/ntfs/MNTFSRecordHeader.h"

namespace ntfs {

bool ParseRecordHeader(ByteView record, RecordHeader *out)
{
    quint32 magic = 0;
    RecordHeader h;
    if (!record.u32(0, &magic) || magic != kFileMagic)
        return false;
    if (!record.u16(4, &h.usaOffset) || !record.u16(6, &h.usaCount) || !record.u16(16, &h.sequence)
        || !record.u16(20, &h.firstAttribute) || !record.u16(22, &h.flags) || !record.u32(24, &h.bytesInUse)
        || !record.u64(32, &h.baseReference))
        return false;
    if (h.firstAttribute < 24 || h.firstAttribute >= record.size())
        return false;
    // The number sits in bytes 44 to 47, so an update sequence array that begins before 48 would
    // lie over it.
    h.hasRecordNumber = h.usaOffset >= 48 && record.u32(44, &h.recordNumber);
    *out = h;
    return true;
}

bool ApplyFixup(quint8 *record, size_t size)
{
    ByteView view(record, size);
    quint16 usaOffset = 0, usaCount = 0, usn = 0;
    if (!view.u16(4, &usaOffset) || !view.u16(6, &usaCount))
        return false;
    // One array entry is the sequence value and the others stand for one stride each, so 1024
    // bytes need a count of 3.
    if (usaCount < 2 || size % kFixupStride != 0 || size_t(usaCount - 1) * kFixupStride != size)
        return false;
    if (usaOffset < 42 || usaOffset % 2 != 0 || !view.has(usaOffset, size_t(usaCount) * 2))
        return false;
    // The array must not overlap the stride ends it restores.
    if (usaOffset + size_t(usaCount) * 2 > kFixupStride - 2)
        return false;
    view.u16(usaOffset, &usn);
    for (quint16 i = 1; i < usaCount; ++i) {
        const size_t end = size_t(i) * kFixupStride - 2;
        quint16 stored = 0;
        view.u16(end, &stored);
        if (stored != usn)
            return false;
    }
    // Writing starts after all strides have matched, so a torn record is left as it was. For 1024
    // bytes the ends are at 510 and 1022.
    for (quint16 i = 1; i < usaCount; ++i) {
        const size_t end = size_t(i) * kFixupStride - 2;
        record[end] = record[usaOffset + 2 * i];
        record[end + 1] = record[usaOffset + 2 * i + 1];
    }
    return true;
}

bool HasFileRecordShape(ByteView record)
{
    quint32 magic = 0;
    quint16 first = 0;
    if (!record.u32(0, &magic) || magic != kFileMagic || !record.u16(20, &first) || first > 512)
        return false;
    size_t offset = first;
    size_t left = record.size() > offset ? record.size() - offset : 0;
    int count = 0;
    while (left > 0) {
        quint32 type = 0, length = 0;
        if (!record.u32(offset, &type))
            return false;
        if (type == kEndMarker)
            return count >= 3;
        if (!record.u32(offset + 4, &length))
            return false;
        // The low 16 bits alone count as the length; the minimum of 1 below keeps the walk moving.
        length &= 0xFFFF;
        if (length < 1 || length >= record.size() || length >= left)
            return false;
        offset += length;
        left -= length;
        ++count;
    }
    return false;
}

} // namespace ntfs

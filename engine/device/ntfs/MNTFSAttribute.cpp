/*
 * Turns the bytes of a FILE record into attributes, and two kinds of attribute value into fields.
 * AttributeWalker calls ParseAttribute at its current offset and moves on by the length that was
 * parsed; ParseStandardInformation and ParseFileName expect a value view such as the one a
 * resident attribute ends up with. Each parser fills a local first and copies it out on success,
 * so a failed call leaves the caller's struct untouched.
 */
#include "device/ntfs/MNTFSAttribute.h"

#include "device/ntfs/MNTFSRecordHeader.h"

namespace ntfs {

QString DecodeUtf16(ByteView bytes, size_t units)
{
    if (!bytes.has(0, units * 2))
        return {};
    QString s(int(units), Qt::Uninitialized);
    for (size_t i = 0; i < units; ++i) {
        quint16 c = 0;
        bytes.u16(i * 2, &c);
        s[int(i)] = QChar(c);
    }
    return s;
}

bool ParseAttribute(ByteView record, size_t offset, Attribute *out)
{
    Attribute a;
    quint8 nonResident = 0;
    if (!record.u32(offset, &a.type) || !record.u32(offset + 4, &a.length))
        return false;
    // The first 16 bytes are the header part both forms share. The minimum also keeps the walker
    // moving: a length of 0 would bring it back to the same attribute forever.
    if (a.length < 16 || a.length % 8 != 0 || !record.has(offset, a.length))
        return false;
    // From here on offsets count from the attribute's start, so a bad one cannot reach into the
    // next attribute.
    a.bytes = record.sub(offset, a.length);
    const ByteView &b = a.bytes;
    if (!b.u8(8, &nonResident) || !b.u8(9, &a.nameLength) || !b.u16(10, &a.nameOffset) || !b.u16(12, &a.flags)
        || !b.u16(14, &a.id))
        return false;
    a.nonResident = nonResident != 0;
    if (a.nameLength != 0) {
        if (!b.has(a.nameOffset, size_t(a.nameLength) * 2))
            return false;
        a.name = DecodeUtf16(b.sub(a.nameOffset, size_t(a.nameLength) * 2), a.nameLength);
    }
    if (!a.nonResident) {
        if (!b.u32(16, &a.valueLength) || !b.u16(20, &a.valueOffset))
            return false;
        if (!b.has(a.valueOffset, a.valueLength))
            return false;
        a.value = b.sub(a.valueOffset, a.valueLength);
    } else {
        if (!b.u64(16, &a.lowestVcn) || !b.u64(24, &a.highestVcn) || !b.u16(32, &a.runOffset)
            || !b.u16(34, &a.compressionUnit) || !b.u64(40, &a.allocatedSize) || !b.u64(48, &a.dataSize)
            || !b.u64(56, &a.initializedSize))
            return false;
        // Sizes are 48-bit quantities on disk; the top bits are never meaningful.
        a.allocatedSize &= 0xFFFFFFFFFFFFULL;
        a.dataSize &= 0xFFFFFFFFFFFFULL;
        a.initializedSize &= 0xFFFFFFFFFFFFULL;
        // The fixed fields read above end at byte 64, so the mapping pairs cannot start earlier.
        // An offset equal to the length passes and gives an empty run view.
        if (a.runOffset < 64 || a.runOffset > a.length)
            return false;
        a.runs = b.sub(a.runOffset, a.length - a.runOffset);
    }
    *out = a;
    return true;
}

bool AttributeWalker::next(Attribute *out)
{
    if (m_done)
        return false;
    quint32 type = 0;
    // Running off the record before an end marker counts as damage, unlike the marker itself.
    if (!m_record.u32(m_offset, &type)) {
        m_damaged = true;
        m_done = true;
        return false;
    }
    if (type == kEndMarker) {
        m_done = true;
        return false;
    }
    if (!ParseAttribute(m_record, m_offset, out)) {
        m_damaged = true;
        m_done = true;
        return false;
    }
    m_offset += out->length;
    return true;
}

bool ParseStandardInformation(ByteView value, StandardInformation *out)
{
    StandardInformation si;
    if (!value.u64(0, &si.createTime) || !value.u64(8, &si.modifyTime) || !value.u32(32, &si.fileAttributes))
        return false;
    *out = si;
    return true;
}

bool ParseFileName(ByteView value, FileName *out)
{
    FileName fn;
    quint8 length = 0;
    // The length counts UTF-16 units, so the longest name, 255 units, needs 510 bytes from offset
    // 66.
    if (!value.u64(0, &fn.parentReference) || !value.u8(64, &length) || !value.u8(65, &fn.nameSpace))
        return false;
    if (!value.has(66, size_t(length) * 2))
        return false;
    fn.name = DecodeUtf16(value.sub(66, size_t(length) * 2), length);
    *out = fn;
    return true;
}

} // namespace ntfs

// One attribute of a FILE record: its header, its value or run-list bytes,
// and the two value layouts the scan reads ($STANDARD_INFORMATION and
// $FILE_NAME). A walker steps through a record's attributes.
#pragma once

#include <QString>

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

enum AttributeType : quint32 {
    kAttrStandardInformation = 0x10,
    kAttrAttributeList = 0x20,
    kAttrFileName = 0x30,
    kAttrVolumeName = 0x60,
    kAttrData = 0x80,
    kAttrIndexRoot = 0x90,
    kAttrIndexAllocation = 0xA0,
    kAttrBitmap = 0xB0,
};

struct Attribute {
    quint32 type = 0;
    quint32 length = 0;
    bool nonResident = false;
    quint8 nameLength = 0; // in UTF-16 units
    quint16 nameOffset = 0;
    quint16 flags = 0;
    quint16 id = 0;
    // Resident form.
    quint32 valueLength = 0;
    quint16 valueOffset = 0;
    // Non-resident form.
    quint64 lowestVcn = 0;
    quint64 highestVcn = 0;
    quint16 runOffset = 0;
    quint16 compressionUnit = 0; // log2 of clusters per unit; 0 when not compressed
    quint64 allocatedSize = 0;
    quint64 dataSize = 0;
    quint64 initializedSize = 0;

    ByteView bytes; // the whole attribute
    ByteView value; // resident value; empty when it does not fit
    ByteView runs;  // non-resident mapping pairs
    QString name;   // empty for an unnamed attribute

    bool isNamed() const { return nameLength != 0; }
};

// Parses the attribute that starts at `offset` of the record. Fails when the
// header, the name, the value or the run list would leave the attribute, or
// the attribute would leave the record.
bool ParseAttribute(ByteView record, size_t offset, Attribute *out);

// Walks the attributes of one record from its first-attribute offset.
class AttributeWalker {
public:
    AttributeWalker(ByteView record, size_t firstAttribute) : m_record(record), m_offset(firstAttribute) {}
    // Next attribute; false at the end marker or on damage (see damaged()).
    bool next(Attribute *out);
    bool damaged() const { return m_damaged; }

private:
    ByteView m_record;
    size_t m_offset;
    bool m_damaged = false;
    bool m_done = false;
};

struct StandardInformation {
    quint64 createTime = 0; // Windows file times
    quint64 modifyTime = 0;
    quint32 fileAttributes = 0;
};
bool ParseStandardInformation(ByteView value, StandardInformation *out);

struct FileName {
    quint64 parentReference = 0;
    quint8 nameSpace = 0; // 0 POSIX, 1 Win32, 2 DOS, 3 Win32 and DOS
    QString name;
};
// The name is decoded from UTF-16 as stored; nothing is cleaned.
bool ParseFileName(ByteView value, FileName *out);

QString DecodeUtf16(ByteView bytes, size_t units);

} // namespace ntfs

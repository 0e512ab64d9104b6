// $ATTRIBUTE_LIST entries: where the attributes of a file that did not fit in
// its base record live.
#pragma once

#include <vector>

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

struct AttributeListEntry {
    quint32 type = 0;
    quint8 nameLength = 0;
    quint64 lowestVcn = 0;
    quint64 segmentReference = 0; // MFT reference of the record holding the attribute
    quint16 attributeId = 0;

    quint64 recordNumber() const { return segmentReference & 0xFFFFFFFFFFFFULL; }
};

// Parses entries until the bytes end or a zero type. An entry shorter than
// its fixed part, not 8-aligned, running past the end or with a name that
// leaves it makes the list invalid (false).
bool ParseAttributeList(ByteView bytes, std::vector<AttributeListEntry> *out);

} // namespace ntfs

// The FILE record header, its update-sequence fixup and the shape test that
// tells a FILE record from anything else that happens to start with "FILE".
#pragma once

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

constexpr quint32 kFileMagic = 0x454C4946; // "FILE"
constexpr quint32 kEndMarker = 0xFFFFFFFF;
constexpr quint32 kFixupStride = 512;

struct RecordHeader {
    quint16 usaOffset = 0;
    quint16 usaCount = 0;
    quint16 sequence = 0;
    quint16 firstAttribute = 0;
    quint16 flags = 0;
    quint32 bytesInUse = 0;
    quint64 baseReference = 0;
    quint32 recordNumber = 0;
    bool hasRecordNumber = false; // NTFS 3.1 records keep their own number at 44
};

// Magic "FILE" and a first-attribute offset inside the record.
bool ParseRecordHeader(ByteView record, RecordHeader *out);

// Checks and restores the update sequence in place: the array must lie in the
// record, cover it in 512-byte strides, and every stride must end with the
// sequence value (a torn or damaged write otherwise). Touches only the record.
bool ApplyFixup(quint8 *record, size_t size);

// The structural test: magic, first attribute at most 512, then an attribute
// walk where each length lies in [1, record size - 1] and fits in what is left, ending in
// the end marker after at least three attributes.
bool HasFileRecordShape(ByteView record);

} // namespace ntfs

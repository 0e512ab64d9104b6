// One FILE record read into the facts the scan needs: names, times, the
// unnamed data stream, the folder index, and where the attribute list points.
// Pure over bytes; the device-facing code follows attribute lists with it.
#pragma once

#include <QByteArray>
#include <vector>

#include "device/ntfs/MNTFSAttribute.h"
#include "device/ntfs/MNTFSAttributeList.h"
#include "device/ntfs/MNTFSRecordHeader.h"
#include "device/ntfs/MNTFSRunList.h"

namespace ntfs {

// One non-resident piece of a stream (a stream split over records has several).
struct StreamPiece {
    quint64 lowestVcn = 0;
    quint64 highestVcn = 0;
    std::vector<DataRun> runs;
    bool damaged = false; // its run list did not decode
};

struct Stream {
    bool present = false;
    bool resident = false;
    QByteArray residentData;
    quint64 dataSize = 0;      // bytes; from the piece at VCN 0
    quint64 allocatedSize = 0; // bytes; from the piece at VCN 0
    quint64 initializedSize = 0; // bytes ever written; from the piece at VCN 0
    quint16 flags = 0;         // attribute flags (0x00FF compressed, 0x4000 encrypted, 0x8000 sparse)
    quint16 compressionUnit = 0;
    std::vector<StreamPiece> pieces;
};

struct ParsedRecord {
    RecordHeader header;
    quint32 recordNumber = 0;
    bool hasStandardInformation = false;
    StandardInformation standardInformation;
    std::vector<FileName> names; // every $FILE_NAME, in record order
    Stream data;                 // the unnamed $DATA
    Stream index;                // the $I30 $INDEX_ALLOCATION
    bool hasAttributeList = false;
    Stream attributeList;
    quint32 namedDataCount = 0;
};

// Parses a record whose update sequence was already restored. `position` is
// the record's number by its place in the MFT, used when the header keeps
// none. False when the header or any attribute is damaged.
bool ParseRecord(ByteView record, quint32 position, ParsedRecord *out);

// Adds the attributes of an extension record (already parsed) to its base.
void MergeExtension(ParsedRecord *base, const ParsedRecord &extension);

// The stream's runs in VCN order. False when its pieces overlap, leave gaps,
// or their runs disagree with their VCN ranges.
bool AssembleRuns(const Stream &stream, std::vector<DataRun> *out);

} // namespace ntfs

/*
 * Turns the attributes of one fixed-up FILE record into a ParsedRecord, then joins what is spread
 * over several records. ParseRecord passes what the walker finds to AddAttribute, where
 * non-resident streams collect as unordered pieces. MergeExtension appends the pieces of extension
 * records, and AssembleRuns sorts them and checks that they join up, so it has to run after the
 * merging to see the whole stream.
 */
#include "device/ntfs/MNTFSRecordParser.h"

#include <algorithm>

namespace ntfs {

namespace {

void AddStreamAttribute(Stream *stream, const Attribute &a)
{
    if (!a.nonResident) {
        // A resident stream is always whole; a second copy changes nothing.
        if (stream->present)
            return;
        stream->present = true;
        stream->resident = true;
        // QByteArray copies the bytes here, so the stream does not depend on the record buffer
        // afterwards.
        stream->residentData = QByteArray(reinterpret_cast<const char *>(a.value.data()), int(a.value.size()));
        stream->dataSize = a.value.size();
        stream->flags = a.flags;
        return;
    }
    if (stream->present && stream->resident)
        return;
    StreamPiece piece;
    piece.lowestVcn = a.lowestVcn;
    piece.highestVcn = a.highestVcn;
    // A bad run list marks the piece and does not reject the record: names and times stay usable,
    // and AssembleRuns refuses this stream later.
    if (!DecodeRunList(a.runs, &piece.runs))
        piece.damaged = true;
    stream->present = true;
    // The size fields are meaningful in the piece at VCN 0, so later pieces add their runs and
    // leave the sizes alone, whatever order they come in.
    if (a.lowestVcn == 0) {
        stream->dataSize = a.dataSize;
        stream->allocatedSize = a.allocatedSize;
        stream->initializedSize = a.initializedSize;
        stream->flags = a.flags;
        stream->compressionUnit = a.compressionUnit;
    }
    stream->pieces.push_back(std::move(piece));
}

void AddAttribute(ParsedRecord *r, const Attribute &a)
{
    switch (a.type) {
    case kAttrStandardInformation:
        if (!r->hasStandardInformation && !a.nonResident)
            r->hasStandardInformation = ParseStandardInformation(a.value, &r->standardInformation);
        break;
    case kAttrFileName: {
        FileName fn;
        if (!a.nonResident && ParseFileName(a.value, &fn))
            r->names.push_back(fn);
        break;
    }
    case kAttrData:
        // Only the unnamed stream is the file's content; named streams never replace it.
        if (a.isNamed())
            ++r->namedDataCount;
        else
            AddStreamAttribute(&r->data, a);
        break;
    case kAttrIndexAllocation:
        if (a.nonResident && a.name == QStringLiteral("$I30"))
            AddStreamAttribute(&r->index, a);
        break;
    case kAttrAttributeList:
        r->hasAttributeList = true;
        AddStreamAttribute(&r->attributeList, a);
        break;
    default:
        break;
    }
}

} // namespace

bool ParseRecord(ByteView record, quint32 position, ParsedRecord *out)
{
    ParsedRecord r;
    if (!ParseRecordHeader(record, &r.header))
        return false;
    r.recordNumber = r.header.hasRecordNumber ? r.header.recordNumber : position;
    AttributeWalker walker(record, r.header.firstAttribute);
    Attribute a;
    while (walker.next(&a))
        AddAttribute(&r, a);
    // One damaged attribute rejects the whole record, and *out then keeps its earlier content.
    if (walker.damaged())
        return false;
    *out = std::move(r);
    return true;
}

void MergeExtension(ParsedRecord *base, const ParsedRecord &extension)
{
    for (const FileName &fn : extension.names)
        base->names.push_back(fn);
    // A stream is either bytes or runs, so nothing is merged when either side is resident. The
    // pieces may arrive in any order.
    auto mergeStream = [](Stream *into, const Stream &from) {
        if (!from.present || from.resident)
            return;
        if (into->present && into->resident)
            return;
        for (const StreamPiece &p : from.pieces) {
            if (p.lowestVcn == 0) {
                into->dataSize = from.dataSize;
                into->allocatedSize = from.allocatedSize;
                into->initializedSize = from.initializedSize;
                into->flags = from.flags;
                into->compressionUnit = from.compressionUnit;
            }
            into->pieces.push_back(p);
        }
        into->present = true;
    };
    mergeStream(&base->data, extension.data);
    mergeStream(&base->index, extension.index);
    base->namedDataCount += extension.namedDataCount;
}

bool AssembleRuns(const Stream &stream, std::vector<DataRun> *out)
{
    std::vector<const StreamPiece *> pieces;
    for (const StreamPiece &p : stream.pieces)
        pieces.push_back(&p);
    std::sort(pieces.begin(), pieces.end(),
              [](const StreamPiece *a, const StreamPiece *b) { return a->lowestVcn < b->lowestVcn; });
    // The VCN where the following piece must begin: a first piece with runs of 10 and 6 clusters
    // requires a second one with lowestVcn 16. A stream without pieces succeeds with an empty
    // list, which LoadMftRuns tests for.
    quint64 next = 0;
    std::vector<DataRun> runs;
    for (const StreamPiece *p : pieces) {
        if (p->damaged)
            return false;
        // Pieces must follow each other without gap or overlap; each piece's
        // own runs say how far it reaches.
        if (p->lowestVcn != next)
            return false;
        const quint64 clusters = TotalClusters(p->runs);
        runs.insert(runs.end(), p->runs.begin(), p->runs.end());
        next += clusters;
    }
    *out = std::move(runs);
    return true;
}

} // namespace ntfs

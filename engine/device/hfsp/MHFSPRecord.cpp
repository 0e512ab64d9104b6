// Catalog records as engine file records.
#include "filemodel/MFileRecord.h"
#include "device/hfsp/MHFSP.h"

namespace MHFSP {

// Turns one catalog record into a new file record marked deleted, which the caller takes over. On
// false, *out is null if it was given at all. Folders skip the size, bitmap and name tests, and a
// null bitmap turns the in-use test off for files too.
bool AnalyzeNode(ByteSpan node, quint32 index, quint32 *blockSizeEstimate, MFileRecord **out,
                 const AllocationBitmap *bitmap)
{
    if (!out)
        return false;
    *out = nullptr;
    CatalogEntry e;
    if (!ParseCatalogRecord(node, index, &e))
        return false;
    if (e.recordType == kCatalogFile) {
        const ForkData &fork = e.dataFork;
        if (fork.logicalSize == 0)
            return false;
        // A first block that is in use again belongs to another file by now.
        if (bitmap && bitmap->IsUsed(fork.extents[0].startBlock))
            return false;
        if (e.name.compare(QStringLiteral(".DS_Store"), Qt::CaseInsensitive) == 0)
            return false;
    }

    MFileRecord *r = NewFileRecord();
    r->Name = e.name;
    r->parentId = e.parentId;
    r->id = e.id;
    r->CreateTime = HfsTimeToUnix(e.createDate);
    r->ChangeTime = HfsTimeToUnix(e.modifyDate);
    if (e.recordType == kCatalogFolder) {
        r->Attribute = MATTR_FOLDER | MATTR_DELETED;
        r->Size = 0;
    } else {
        const ForkData &fork = e.dataFork;
        r->Attribute = MATTR_FILE | MATTR_DELETED;
        r->Size = fork.logicalSize;
        // Points at the link to fill next, so the runs keep their order and the first one needs no
        // special case.
        MExtentNode **tail = &r->extents;
        for (const Extent &x : fork.extents) {
            if (x.blockCount == 0)
                continue;
            *tail = NewRunNode(x.startBlock, x.blockCount);
            tail = &(*tail)->next;
        }
        // Size over blocks gives the block size when the file ends on a block boundary: 40960 / 10
        // is 4096. With 40000 bytes it is 4000, which fails the 512 test and leaves the caller's
        // value alone.
        if (blockSizeEstimate && fork.totalBlocks) {
            const quint64 estimate = fork.logicalSize / fork.totalBlocks;
            if (estimate && estimate % 512 == 0 && estimate <= 0xFFFFFFFFu)
                *blockSizeEstimate = quint32(estimate);
        }
    }
    *out = r;
    return true;
}

} // namespace MHFSP

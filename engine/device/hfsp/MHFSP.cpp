/*
 * Reads HFS+ structures through a device: the volume header, B-tree header nodes, fork bytes and
 * the catalog's leaf records. The live path starts at the fixed header offset; ReadCatalog takes
 * the catalog's fork from that header and fetches each node through ReadFork. The search path
 * starts from a header or node met at some device offset, and ReadHfsVolumeHeader works back from
 * it to the volume's start, using IsHfsHeaderNode as proof. The functions keep no state between
 * calls; results go to the caller's out parameters and count only when the return is true.
 */
#include "device/hfsp/MHFSP.h"

#include <set>

namespace MHFSP {

bool ReadVolumeHeader(IMDevice *device, VolumeHeader *out)
{
    if (!device || !out)
        return false;
    std::uint8_t sector[kVolumeHeaderSize];
    if (!device->Read(kVolumeHeaderOffset, sector, sizeof sector, 0, true))
        return false;
    return ParseVolumeHeader(ByteSpan(sector, sizeof sector), out);
}

// The three outputs are optional and are written only after every check has passed.
bool CheckVolumeHeader(IMDevice *device, quint32 *blockSize, quint64 *startOffset, quint64 *volumeBytes)
{
    VolumeHeader vh;
    if (!ReadVolumeHeader(device, &vh))
        return false;
    // A block size that is no power of two from 512 up cannot address the volume.
    if (vh.blockSize < 512 || (vh.blockSize & (vh.blockSize - 1)) || vh.totalBlocks == 0)
        return false;
    if (blockSize)
        *blockSize = vh.blockSize;
    if (startOffset)
        *startOffset = 0;
    // The product needs 64 bits: 2,097,152 blocks of 4096 bytes are already 8 GiB.
    if (volumeBytes)
        *volumeBytes = quint64(vh.totalBlocks) * vh.blockSize;
    return true;
}

bool IsHfsHeaderNode(IMDevice *device, quint64 offset)
{
    if (!device)
        return false;
    const quint32 sectorSize = device->GetSectorSize() ? device->GetSectorSize() : 512;
    std::vector<std::uint8_t> sector(sectorSize);
    if (!device->Read(offset, sector.data(), sectorSize, 0, true))
        return false;
    NodeDescriptor nd;
    HeaderRecord hr;
    const ByteSpan s(sector.data(), sector.size());
    if (!ParseNodeDescriptor(s, &nd) || !ParseHeaderRecord(s, &hr))
        return false;
    if (nd.kind != 1 || nd.forwardLink != 0 || nd.numRecords != 3 || nd.height != 0)
        return false;
    // A non-zero multiple of the sector size keeps the second read aligned and at or after the
    // node's own start.
    if (hr.nodeSize == 0 || hr.nodeSize % sectorSize)
        return false;
    // Only the node's last sector is read for the trailer: with 8192-byte nodes and 512-byte
    // sectors, that is offset + 7680.
    if (!device->Read(offset + hr.nodeSize - sectorSize, sector.data(), sectorSize, 0, true))
        return false;
    return HasNodeTrailer(ByteSpan(sector.data(), sector.size()));
}

bool FindHfsNodeSize(IMDevice *device, quint64 offset, quint32 *nodeSize)
{
    if (!device || !nodeSize)
        return false;
    std::vector<std::uint8_t> buf(kMaxNodeSize);
    if (!device->Read(offset, buf.data(), kMaxNodeSize, 0, true))
        return false;
    // Sizes are tried in rising order, so a trailer inside a larger node's span makes the smaller
    // size win.
    for (quint32 size = 512; size <= 16384; size *= 2) {
        if (HasNodeTrailer(ByteSpan(buf.data(), size))) {
            *nodeSize = size;
            return true;
        }
    }
    return false;
}

bool ReadHfsVolumeHeader(IMDevice *device, quint64 offset, const std::uint8_t *header, int length,
                         MDeviceGeometry *out, quint32 *catalogNodeSize)
{
    if (!device || !header || length < int(kVolumeHeaderSize) || !out)
        return false;
    VolumeHeader vh;
    if (!ParseVolumeHeader(ByteSpan(header, kVolumeHeaderSize), &vh) || vh.blockSize == 0)
        return false;
    const quint64 volumeBytes = quint64(vh.totalBlocks) * vh.blockSize;
    // A candidate start is believed only if the first extents of all three trees, counted from it,
    // land on header nodes.
    auto treesAt = [&](quint64 start) {
        for (const ForkData *f : {&vh.extentsFile, &vh.catalogFile, &vh.attributesFile})
            if (!IsHfsHeaderNode(device, start + quint64(f->extents[0].startBlock) * vh.blockSize))
                return false;
        return true;
    };
    quint64 start = 0;
    // Primary copy first: a header found at byte 1,049,600 puts the start at 1,048,576.
    if (offset >= kVolumeHeaderOffset && treesAt(offset - kVolumeHeaderOffset)) {
        start = offset - kVolumeHeaderOffset;
    } else {
        // The alternate header sits 1024 bytes before the volume's end.
        const quint64 end = offset + kVolumeHeaderOffset;
        // The comparison keeps the unsigned subtraction from wrapping. A 1,048,576-byte volume
        // whose alternate header is at 2,096,128 ends at 2,097,152, so it starts at 1,048,576.
        if (end < volumeBytes || !treesAt(end - volumeBytes))
            return false;
        start = end - volumeBytes;
    }
    std::vector<std::uint8_t> node(4096);
    const quint64 catalogAt = start + quint64(vh.catalogFile.extents[0].startBlock) * vh.blockSize;
    HeaderRecord hr;
    if (!device->Read(catalogAt, node.data(), quint32(node.size()), 0, true)
        || !ParseHeaderRecord(ByteSpan(node.data(), node.size()), &hr))
        return false;
    const quint32 sectorSize = device->GetSectorSize() ? device->GetSectorSize() : 512;
    if (hr.nodeSize == 0 || hr.nodeSize % sectorSize)
        return false;
    if (catalogNodeSize)
        *catalogNodeSize = hr.nodeSize;
    out->device = device;
    out->rangeStart = start;
    out->size = volumeBytes;
    out->rangeEnd = start + volumeBytes;
    out->clusterSize = vh.blockSize;
    out->startOffset = 0;
    out->fileSystemType = 5;
    // A header with no blocks is refused only here, after the outputs were filled, so they must
    // not be used on false.
    return out->size != 0 && out->rangeEnd != 0;
}

bool ReadFork(IMDevice *device, quint32 blockSize, const ForkData &fork, quint64 offset, std::uint8_t *buffer,
              quint32 length)
{
    if (!device || !buffer || blockSize == 0)
        return false;
    quint64 forkPos = 0; // fork byte where the current extent begins
    quint32 done = 0;
    for (const Extent &e : fork.extents) {
        if (done == length)
            break;
        const quint64 extentBytes = quint64(e.blockCount) * blockSize;
        const quint64 want = offset + done;
        // Extents before the wanted byte only advance forkPos, so want is never below it here.
        // With 4096-byte blocks and extents of 2 blocks at 100 and 3 at 500, reading 4096 bytes at
        // offset 6144 takes 2048 bytes from 415,744, then 2048 from 2,048,000.
        if (extentBytes && want < forkPos + extentBytes) {
            const quint64 inExtent = want - forkPos;
            const quint64 chunk = std::min<quint64>(length - done, extentBytes - inExtent);
            const quint64 at = quint64(e.startBlock) * blockSize + inExtent;
            if (!device->ReadRelative(at, buffer + done, quint32(chunk), 0))
                return false;
            done += quint32(chunk);
        }
        forkPos += extentBytes;
    }
    // A zero length succeeds without a read; on false the buffer may be partly filled.
    return done == length;
}

// True means the walk could start, not that it finished: callers must look at endedEarly to know
// whether the entries are complete. Results are added to *out, which is not cleared first.
bool ReadCatalog(IMDevice *device, CatalogWalk *out)
{
    if (!device || !out)
        return false;
    VolumeHeader vh;
    if (!ReadVolumeHeader(device, &vh) || vh.blockSize == 0)
        return false;
    // The node size is not known until the header record is parsed, so the first read takes just
    // 512 bytes.
    std::vector<std::uint8_t> header(512);
    HeaderRecord hr;
    if (!ReadFork(device, vh.blockSize, vh.catalogFile, 0, header.data(), quint32(header.size()))
        || !ParseHeaderRecord(ByteSpan(header.data(), header.size()), &hr))
        return false;
    if (hr.nodeSize < 512 || hr.nodeSize > kMaxNodeSize || (hr.nodeSize & (hr.nodeSize - 1)))
        return false;
    // The stricter of the tree's own count and what the fork can hold applies: 1,048,576 bytes of
    // 8192-byte nodes allow numbers below 128 even if the header claims 200.
    const quint64 forkNodes = vh.catalogFile.logicalSize / hr.nodeSize;
    const quint64 nodeLimit = std::min<quint64>(hr.totalNodes, forkNodes);

    std::vector<std::uint8_t> node(hr.nodeSize);
    std::set<quint32> seen;
    quint32 current = hr.firstLeafNode;
    // Node 0 is the header node, so a link of 0 marks the end; an empty tree gives no entries and
    // still returns true.
    while (current != 0) {
        if (current >= nodeLimit || !seen.insert(current).second) {
            out->endedEarly = true; // a link out of the tree or back into it
            break;
        }
        if (!ReadFork(device, vh.blockSize, vh.catalogFile, quint64(current) * hr.nodeSize, node.data(),
                      hr.nodeSize)) {
            out->endedEarly = true;
            break;
        }
        ++out->nodesRead;
        const ByteSpan span(node.data(), node.size());
        NodeDescriptor nd;
        // Kind -1 is a leaf; any other kind means the chain has left the leaf level.
        if (!ParseNodeDescriptor(span, &nd) || nd.kind != -1) {
            out->endedEarly = true;
            break;
        }
        // Only as many records as both the descriptor and the offset table allow.
        const quint32 maxRecords = (hr.nodeSize - kNodeDescriptorSize) / 2;
        const quint32 records = std::min<quint32>(nd.numRecords, maxRecords);
        for (quint32 k = 0; k < records; ++k) {
            quint16 at = 0;
            if (!RecordOffset(span, k, &at) || at < kNodeDescriptorSize || at >= hr.nodeSize) {
                ++out->recordsSkipped;
                continue;
            }
            if (!Has(span, at, 8)) {
                ++out->recordsSkipped;
                continue;
            }
            // The key length does not count its own two bytes, hence the + 2: a record at 14 with
            // a 10-byte key has its type at 26.
            const quint16 keyLength = Be16(span, at);
            if (!Has(span, std::size_t(at) + keyLength + 2, 2)) {
                ++out->recordsSkipped;
                continue;
            }
            const quint16 type = Be16(span, std::size_t(at) + keyLength + 2);
            // Thread records only point back to a folder or file, so they are passed over without
            // counting as skipped.
            if (type == kCatalogFolderThread || type == kCatalogFileThread)
                continue;
            CatalogEntry e;
            if (ParseCatalogRecord(span, k, &e))
                out->entries.push_back(std::move(e));
            else
                ++out->recordsSkipped;
        }
        current = nd.forwardLink;
    }
    return true;
}

} // namespace MHFSP

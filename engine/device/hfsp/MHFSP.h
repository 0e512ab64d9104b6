// The HFS+ reader: functions that take the device they read from. The
// structures themselves are parsed by MHFSPFormat.
#pragma once

#include <vector>

#include "krinto/Krinto.h"
#include "device/hfsp/MHFSPFormat.h"

struct MFileRecord;
class MClusterMapSink;

namespace MHFSP {

// Reads and parses the volume header at byte 1024 of the device. HFS+ puts
// it there whatever the sector size, so this also serves 4K-sector devices.
bool ReadVolumeHeader(IMDevice *device, VolumeHeader *out);

// The device probe: block size, start offset (always 0) and volume bytes.
bool CheckVolumeHeader(IMDevice *device, quint32 *blockSize, quint64 *startOffset, quint64 *volumeBytes);

// A B-tree header node at a device offset (kind 1, height 0, no forward link,
// three records, a node size that is a multiple of the sector size, and the
// node's last sector ending with the trailer).
bool IsHfsHeaderNode(IMDevice *device, quint64 offset);
// The smallest node size from 512 to 16384 whose node at offset ends with the trailer.
bool FindHfsNodeSize(IMDevice *device, quint64 offset, quint32 *nodeSize);
// A volume header found by a search at a device offset (primary, or else the
// alternate copy at the volume's end): the volume's layout as a geometry record.
bool ReadHfsVolumeHeader(IMDevice *device, quint64 offset, const std::uint8_t *header, int length,
                         MDeviceGeometry *out, quint32 *catalogNodeSize = nullptr);

// Reads length bytes at offset within a fork (through its eight extents; the
// extents-overflow file is not read). False when any byte lies outside them.
bool ReadFork(IMDevice *device, quint32 blockSize, const ForkData &fork, quint64 offset, std::uint8_t *buffer,
              quint32 length);

// Walks the live catalog's leaf nodes (first leaf, then the forward links) and
// returns its folder and file records. A node that cannot be read, a link out
// of range or back to a node already seen ends the walk; a record that does
// not parse is skipped. Never follows more links than the tree has nodes.
struct CatalogWalk {
    std::vector<CatalogEntry> entries;
    quint32 nodesRead = 0;
    quint32 recordsSkipped = 0;
    bool endedEarly = false; // a bad link or unreadable node stopped the walk
};
bool ReadCatalog(IMDevice *device, CatalogWalk *out);

// Catalog record k of a node as a file record (attribute 0x50 for a file,
// 0x60 for a folder). With a bitmap, a file whose first block is in use is
// not taken. ".DS_Store" files and files with an empty data fork are never
// taken. blockSizeEstimate (optional) gets logical size / total blocks when
// that is a non-zero multiple of 512.
bool AnalyzeNode(ByteSpan node, quint32 index, quint32 *blockSizeEstimate, MFileRecord **out,
                 const AllocationBitmap *bitmap);

// The allocation file as cluster-map runs: the cluster-map hook of HFS+ for
// callers that want used and free space (the device's own LoadClusterMap
// loads no map for HFS+).
bool LoadHfspClusterMap(IMDevice *device, MClusterMapSink *sink);

} // namespace MHFSP

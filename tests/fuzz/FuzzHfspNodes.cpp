// Fuzz target: HFS+ structures from memory: the volume header, and a B-tree
// node read as a header node and as a catalog leaf, record by record.
#include <cstddef>
#include <cstdint>

#include "device/hfsp/MHFSPFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > MHFSP::kMaxNodeSize * 2)
        return 0;
    const MHFSP::ByteSpan bytes(data, size);
    MHFSP::VolumeHeader header;
    if (MHFSP::ParseVolumeHeader(bytes, &header))
        MHFSP::IsJournaled(header);
    MHFSP::NodeDescriptor descriptor;
    if (!MHFSP::ParseNodeDescriptor(bytes, &descriptor))
        return 0;
    MHFSP::HeaderRecord tree;
    MHFSP::ParseHeaderRecord(bytes, &tree);
    MHFSP::HasNodeTrailer(bytes);
    for (quint32 k = 0; k < descriptor.numRecords && k < 512; ++k) {
        quint16 offset = 0;
        MHFSP::RecordOffset(bytes, k, &offset);
        MHFSP::CatalogEntry entry;
        MHFSP::ParseCatalogRecord(bytes, k, &entry);
    }
    return 0;
}

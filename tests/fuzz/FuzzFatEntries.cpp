// Fuzz target: FAT directory entries from memory, as a folder's cluster or a
// buffer the raw search found: the entry parser alone, and entries becoming
// records on a volume, until the parser stops.
#include <cstddef>
#include <cstdint>

#include "filemodel/MFileRecord.h"
#include "device/fat/MFat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    MFAT::Volume volume;
    volume.clusterSize = 4096;
    volume.deviceSize = 1ULL << 30;
    quint32 offset = 0;
    for (int guard = 0; offset < size && guard < 4096; ++guard) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        const int result = MFAT::ParseDirEntries(volume, data + offset, quint32(size - offset), &consumed, &record,
                                                 true);
        if (record)
            record->Release("FuzzFatEntries", __LINE__);
        if (result != MFAT::ParseRecord || consumed == 0)
            break;
        offset += consumed;
    }
    // The entry parser alone, with no volume to check start clusters against.
    offset = 0;
    for (int guard = 0; offset < size && guard < 4096; ++guard) {
        quint32 consumed = 0;
        MFAT::DirEntry entry;
        if (MFAT::ParseDirEntry(data + offset, quint32(size - offset), &consumed, &entry, true) != MFAT::ParseRecord
            || consumed == 0)
            break;
        offset += consumed;
    }
    quint32 parent = 0, own = 0;
    bool isRoot = false;
    MFAT::ReadDotEntries(data, quint32(size), &parent, &own);
    MFAT::IsDirectoryCluster(data, quint32(size), &isRoot);
    return 0;
}

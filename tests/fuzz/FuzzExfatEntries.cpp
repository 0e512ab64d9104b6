// Fuzz target: exFAT directory entry sets from memory: the type tests, then
// the sets becoming records until the parser stops.
#include <cstddef>
#include <cstdint>

#include "filemodel/MFileRecord.h"
#include "device/exfat/MExFat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const MByteView view(data, size);
    MEXFAT::IsEntryTypeValid(view, true);
    MEXFAT::IsEntrySet(view);
    MEXFAT::IsRootDirStart(view);
    quint32 offset = 0;
    for (int guard = 0; offset < size && guard < 4096; ++guard) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int result = MEXFAT::ParseDirEntries(4096, data + offset, quint32(size - offset), &consumed, &record,
                                                   &folder, true);
        if (record)
            record->Release("FuzzExfatEntries", __LINE__);
        if (result == MEXFAT::ParseStop || consumed == 0)
            break;
        offset += consumed;
    }
    return 0;
}

// Fuzz target: partition tables. The input is the start of a disk: sector 0
// is read as an MBR (following extended chains through the rest of the
// input) and the disk as a GPT disk with 512-byte sectors.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/MPartitionTableParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < mpt::kMbrSize || size > (1u << 20))
        return 0;
    const mpt::Reader read = [data, size](quint64 offset, std::uint8_t *buffer, quint32 length) {
        if (offset > size || length > size - offset)
            return false;
        std::memcpy(buffer, data + offset, length);
        return true;
    };
    const mpt::Bytes mbr(data, mpt::kMbrSize);
    mpt::IsProtectiveMbr(mbr);
    mpt::HasRecognisedSlot(mbr);
    mpt::ReadMbrPartitions(mbr, read, 512, size);
    mpt::ReadGptPartitions(read, 512, size);
    return 0;
}

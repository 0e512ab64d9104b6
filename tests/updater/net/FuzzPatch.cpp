// Fuzz entry of the patch reader: the first byte picks how many of the
// following bytes are the old file; the rest is a decoded patch.
#include "Patch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    size_t oldSize = std::min<size_t>(data[0], size - 1);
    std::vector<uint8_t> old(data + 1, data + 1 + oldSize);
    std::vector<uint8_t> patch(data + 1 + oldSize, data + size);
    std::vector<uint8_t> out;
    upwell::ApplyBinaryPatch(old, patch, &out, 1u << 20);
    upwell::PatchReader reader(patch.data(), patch.size());
    uint32_t v;
    while (reader.Varint(&v)) {
    }
    return 0;
}

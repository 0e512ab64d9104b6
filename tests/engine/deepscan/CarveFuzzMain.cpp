// libFuzzer entry: the carver over a memory buffer.
#include "CarveFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > (1u << 20))
        return 0;
    CarveOneInput(data, size);
    return 0;
}

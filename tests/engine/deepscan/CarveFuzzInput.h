// One carving run over arbitrary bytes, shared by the robustness test and the
// libFuzzer target: the bytes become a device (its size need not be a whole
// number of sectors) and the deep scan carves it with the built-in list.
#pragma once

#include <cstddef>
#include <cstdint>

// Returns the number of carved files.
int CarveOneInput(const uint8_t *data, size_t size);

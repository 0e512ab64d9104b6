// The FAT and exFAT parsers' name for the engine's checked reader
// (device/MBytes.h): a read that would leave the range yields 0, and parsers
// ask Has() first where a short range must end the item.
#pragma once

#include <cstddef>
#include <cstdint>
#include <QtGlobal>

#include "device/MBytes.h"

using MByteView = MBytes::Reader;

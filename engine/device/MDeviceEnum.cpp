// Placeholder until device enumeration lands.
#include "MDeviceEnum.h"
IMDeviceEnum *GetDeviceEnumInstance() { return nullptr; }

// Placeholder until the boot-sector rebuild lands.
#include "MDevice.h"
void MDevice::FixFileSystem() {}

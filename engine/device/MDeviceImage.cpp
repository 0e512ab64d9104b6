// Placeholder until disk-image writing lands.
#include "MDevice.h"
#include "MImageBlock.h"
bool MDevice::SaveImage(QString *, IMCallback *) { return false; }
bool ReadImageBlock(MDeviceHandle &, MImageBlock *) { return false; }

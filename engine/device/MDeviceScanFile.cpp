// Placeholder until saved scans land.
#include "MDevice.h"
bool MDevice::WriteToScanFile(MScanFile *) { return false; }
bool MDevice::SaveScanFile(QString *, IMCallback *) { return false; }

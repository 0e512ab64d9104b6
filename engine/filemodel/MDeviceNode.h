// A device's node in a saved-scan file (its fields, its file manager's records,
// then its child devices' nodes). Reading one back is LoadDeviceNode
// (filemodel/MScanFile.h).
#pragma once

#include <QString>

class IMCallback;
class MDevice;
class MScanFile;

bool WriteDeviceNode(MDevice *device, MScanFile *writer);
// A new saved-scan file at `path` holding the device's node alone.
bool SaveDeviceScanFile(MDevice *device, const QString &path, IMCallback *cb);

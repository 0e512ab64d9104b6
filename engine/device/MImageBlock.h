// The engine's disk-image block: 4096 bytes written after the device's bytes,
// found through the image trailer.
#pragma once

#include <QString>

class MDeviceHandle;

struct MImageBlock {
    qint32 kind = 0;
    quint64 size = 0;
    quint32 sectorSize = 512;
    quint32 clusterSize = 512;
    quint64 startOffset = 0;
    qint32 fileSystemType = 0;
    QString devicePath;
    QString displayName;
};

// Looks for the block through the trailer at the end of the open image.
bool ReadImageBlock(MDeviceHandle &handle, MImageBlock *out);

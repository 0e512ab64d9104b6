#include "device/MBootProbe.h"
#include "device/hfsp/MHFSP.h"

// HFS+ keeps no boot sector to install: the volume header is read where it is.
bool ProbeHfspBoot(IMDevice *device, MProbeResult *out)
{
    quint32 blockSize = 0;
    quint64 startOffset = 0;
    quint64 volumeBytes = 0;
    if (!MHFSP::CheckVolumeHeader(device, &blockSize, &startOffset, &volumeBytes))
        return false;
    if (out) {
        out->clusterSize = blockSize;
        out->startOffset = startOffset;
        out->size = volumeBytes;
    }
    return true;
}

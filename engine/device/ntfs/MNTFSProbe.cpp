// The NTFS boot-sector readers as the device probe asks them.
#include "device/MBootProbe.h"
#include "device/MClusterMap.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSVolume.h"

bool ProbeNtfsBoot(IMDevice *device, MProbeResult *out)
{
    MProbeResult r;
    if (!MNTFS::ReadBootSector(device, &r.clusterSize, &r.startOffset, &r.size))
        return false;
    if (out)
        *out = r;
    return true;
}

bool ProbeNtfsBackupBoot(IMDevice *device, MProbeResult *out)
{
    MProbeResult r;
    if (!MNTFS::ReadBackupBootSector(device, &r.clusterSize, &r.startOffset, &r.size))
        return false;
    if (out)
        *out = r;
    return true;
}

QString ReadNtfsVolumeLabel(IMDevice *device)
{
    return MNTFS::GetVolumeName(device);
}

bool ApplyNtfsBootOverride(IMDevice *device)
{
    ntfs::Volume volume;
    return volume.Open(device);
}

// Kept in this file on purpose: the device links the probe functions, so this
// definition comes along and replaces the device's weak placeholder even when
// the engine is linked from static libraries.
bool LoadNtfsClusterMap(IMDevice *device, MClusterMapSink *sink)
{
    if (!device || !sink)
        return false;
    return MNTFS::LoadClusterMap(device, sink);
}

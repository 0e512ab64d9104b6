// Boot-sector readers as the device probe asks them. Each reader recognises
// its file system from the device's first sector (or a backup copy), reports
// the layout and installs the boot sector as the device's override.
#pragma once

#include <QString>

class IMDevice;

struct MProbeResult {
    quint32 clusterSize = 0;
    quint64 startOffset = 0; // byte offset of cluster 0 within the device
    quint64 size = 0;        // bytes in the volume
};

// Primary boot sector.
bool ProbeNtfsBoot(IMDevice *device, MProbeResult *out);
bool ProbeFat32Boot(IMDevice *device, MProbeResult *out);
bool ProbeExFatBoot(IMDevice *device, MProbeResult *out);
bool ProbeHfspBoot(IMDevice *device, MProbeResult *out);
bool ProbeFat16Boot(IMDevice *device, MProbeResult *out);
// Backup boot sectors.
bool ProbeNtfsBackupBoot(IMDevice *device, MProbeResult *out);
bool ProbeFat32BackupBoot(IMDevice *device, MProbeResult *out);
bool ProbeExFatBackupBoot(IMDevice *device, MProbeResult *out);
// Volume labels read through the installed boot-sector override.
QString ReadNtfsVolumeLabel(IMDevice *device);
QString ReadFat32VolumeLabel(IMDevice *device);
QString ReadExFatVolumeLabel(IMDevice *device);
// Parses the override boot sector with the reader of its type (1, 2 or 4).
bool ApplyNtfsBootOverride(IMDevice *device);
bool ApplyFat32BootOverride(IMDevice *device);
bool ApplyExFatBootOverride(IMDevice *device);

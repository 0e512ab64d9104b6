// Placeholder until the exFAT reader lands: recognises nothing.
#include "MBootProbe.h"
bool ProbeExFatBoot(IMDevice *, MProbeResult *) { return false; }
bool ProbeExFatBackupBoot(IMDevice *, MProbeResult *) { return false; }
QString ReadExFatVolumeLabel(IMDevice *) { return {}; }
bool ApplyExFatBootOverride(IMDevice *) { return false; }

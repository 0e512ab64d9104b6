// Placeholder until the NTFS reader lands: recognises nothing.
#include "MBootProbe.h"
bool ProbeNtfsBoot(IMDevice *, MProbeResult *) { return false; }
bool ProbeNtfsBackupBoot(IMDevice *, MProbeResult *) { return false; }
QString ReadNtfsVolumeLabel(IMDevice *) { return {}; }
bool ApplyNtfsBootOverride(IMDevice *) { return false; }

// Placeholder until the FAT reader lands: recognises nothing.
#include "MBootProbe.h"
bool ProbeFat32Boot(IMDevice *, MProbeResult *) { return false; }
bool ProbeFat16Boot(IMDevice *, MProbeResult *) { return false; }
bool ProbeFat32BackupBoot(IMDevice *, MProbeResult *) { return false; }
QString ReadFat32VolumeLabel(IMDevice *) { return {}; }
bool ApplyFat32BootOverride(IMDevice *) { return false; }

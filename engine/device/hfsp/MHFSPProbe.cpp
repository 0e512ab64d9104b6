// Placeholder until the HFS+ reader lands: recognises nothing.
#include "MBootProbe.h"
bool ProbeHfspBoot(IMDevice *, MProbeResult *) { return false; }

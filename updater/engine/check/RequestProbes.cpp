/*
 * Answers false throughout, so GetUserType leaves its four low bits clear.
 */
#include "RequestProbes.h"

namespace upwell::check {

bool Probe360Safe() { return false; }
bool Probe360Antivirus() { return false; }
bool ProbeRising() { return false; }
bool ProbeTencentPcManager() { return false; }

} // namespace upwell::check

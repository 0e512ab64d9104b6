// The four product probes of the version request's user-type word. upwell
// reports nothing about the security software installed on the machine, so
// each probe answers false; the word keeps its layout for the service.
#pragma once

namespace upwell::check {

bool Probe360Safe();
bool Probe360Antivirus();
bool ProbeRising();
bool ProbeTencentPcManager();

} // namespace upwell::check

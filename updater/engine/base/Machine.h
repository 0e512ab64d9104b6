// What upwell asks of the machine, in one place so tests can stand in for it:
// the clock, the boot time, the program folder and the reboot. The defaults
// are the real ones; a test build (system/TestSetting.h) may point a whole
// upwell process at a test's folders:
//   UpwellProgramDir   - the program folder (default: the executable's folder)
//   UpwellRebootRecord - a file that receives one line per reboot request
//                        instead of asking logind to reboot
// The registry root, volatile root, named-object folder and window bus have
// test settings of the platform layer of their own.
#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace upwell {

struct Machine {
    // Local wall-clock time.
    std::function<QDateTime()> now;
    // When the machine last started (local time).
    std::function<QDateTime()> bootTime;
    // Reboots the machine, closing applications; true when the request went through.
    std::function<bool()> reboot;
    // The program folder, ending in '/'.
    QString programDir;
};

// The process-wide instance, set up from the settings above on first use.
Machine &machine();
// Back to the real machine and the settings (tests call it between cases).
void ResetMachine();

} // namespace upwell

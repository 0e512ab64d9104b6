// The machine's periodic TRIM: on a systemd machine the timer "fstrim.timer"
// runs fstrim over every mounted file system once a week, which tells SSDs
// to wipe the blocks of deleted files. Pausing it while deleted files are
// being recovered keeps those blocks readable. Only the timer's running
// state changes; whether it is enabled at boot stays as the owner set it.
#pragma once

#include <QString>

namespace fmplat {

// True when systemd manages this machine and systemctl answers; otherwise
// *why (when given) says why the timer cannot be paused.
bool PeriodicTrimControllable(QString *why = nullptr);
// Whether the timer is running now; false when the state cannot be read.
bool QueryPeriodicTrim(bool *active);
// Stops or starts the timer; true when systemctl did so.
bool StopPeriodicTrim();
bool StartPeriodicTrim();

} // namespace fmplat

// Starting and ending programs for upwell: the main program Veskar, upwell
// itself, the tray program and the reboot. Programs are started from the
// program folder only, with argument lists (never through a shell).
#pragma once

#include <QString>

#include <atomic>

namespace upwell {

// Flags the update window sets and the engine reads.
extern std::atomic<int> g_exitUiFlag;   // the exit request carries " /exit_ui"
extern std::atomic<int> g_cancelUpdate; // the main program declined to exit

namespace KFunction {
// Starts path with a Windows-style argument text; waits up to waitMs when not 0.
bool RunApp(const QString &path, const QString &arguments, int waitMs);
} // namespace KFunction

// Veskar with "/fromupdate" (flag set) or "/runhide /fromupdate", as the
// desktop user when upwell runs as root; 0, or -1 when it was not started.
int StartMainExe(bool flag);

namespace KHelper {
// Asks a running Veskar to end itself ("/exit", plus " /exit_ui"); 0 or -1.
int NotifyTrevtrayExit();
// Ends every process whose executable is exactly the program folder's
// Veskar (by /proc/<pid>/exe, never by a name inside a path); 0, or -1 when
// a termination failed.
int ExitTrevtray();
// Starts upwell again: "-std -continue", " -autorun" in a silent run,
// " -networkrestart" after a network repair; 0 or -1.
int RestartApp();
// The arguments RestartApp passes, for the current state.
QString RestartArguments();
// Reboots through the machine seam (logind); the request's result.
bool RebootSystem();
QString GetModuleDir();
QString GetModuleName();
} // namespace KHelper

} // namespace upwell

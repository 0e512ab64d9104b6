// Installing files that wait because a program of the installation holds
// them: the programs that run from the program folder are ended first. The
// main program Veskar is asked to end itself through its own command line
// ("Veskar /exit" hands "/exit" to the running instance over its instance
// channel); it either ends or answers with the cancel message, which upwell
// hears on the window bus. Only when it neither ends nor answers within 120 s
// is it ended by force.
#pragma once

#include "system/Processes.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

namespace upwell::run {

// The clock of the long waits (milliseconds). Tests hand in one that runs
// faster than the wall clock.
struct WaitClock {
    std::function<int64_t()> nowMs;
    std::function<void(int ms)> sleep;
};
WaitClock RealWaitClock();
// The clock the run uses; RealWaitClock unless a test replaced it.
WaitClock &RunWaitClock();

inline constexpr int kMainExitWaitMs = 120000;
inline constexpr int kForcedExitWaitMs = 8000;
inline constexpr int kWritablePollMs = 100;

// Waits until path is writable (missing, or not a running program), looking
// every 100 ms for at most timeoutMs; between looks pump() runs and a true
// stop() ends the wait. True when writable.
bool WaitWritable(const QString &path, int timeoutMs, const WaitClock &clock, const std::function<void()> &pump = {},
                  const std::function<bool()> &stop = {});

// The installation's own running programs (fmplat::InstallationProcesses:
// its files by identity, this account's or the desktop user's, never through
// a link), this one excepted.
QList<fmplat::ProcessEntry> GetAllQuarnProcess(const QString &programDir);

// Ends the listed programs so their files can be replaced. With a Veskar
// among them: "/exit" (KHelper::NotifyTrevtrayExit) and a wait of 120 s for
// its file to become writable, listening for the cancel message meanwhile.
// Declined (cancel flag set): 1, and nothing is ended. Otherwise a Veskar
// still running is ended and given 8 s. The other programs are ended
// (each only while it still is one of the installation's own) and given 8 s
// each. *restart is set when Veskar ended (it is started again
// after the update). The number of programs that did not end.
int ExitActiveProcess(const QString &programDir, const QList<fmplat::ProcessEntry> &processes, const WaitClock &clock,
                      bool *restart);

// In group mode, before the group is installed: when the DWORD
// "pellup_lock_modal" under the main program's update key is set, a run with
// a window shows "wait for lock file." and waits for OK; a silent run logs
// and waits (up to 120 s) for the value to clear, never showing the box.
void WaitForLockFile(bool silent, const WaitClock &clock);

// The update configuration's file lists ("name0", "name1", … of the sections
// "rebootfilelist" and "ignorerebootfilelist" in "ressrc/chs/upcfg.dat" of the
// data folder, else of upwell's own folder). A waiting file on the reboot-file
// list is installed only by the next start, never by a running re-update; the
// reboot-file list names the file-manager extension when the file names none.
QStringList LoadRebootFileList(const QString &dataDir);
QStringList LoadIgnoreRebootFileList(const QString &dataDir);

// A file on the ignore-reboot list (read once per process from the data
// folder) never makes anything wait: it is replaced even in group mode. Never
// while the run already demands a restart.
bool IsIgnoredRebootFile(const QString &path);

// Seconds since the machine started (CLOCK_BOOTTIME).
int64_t SecondsSinceBoot();

// A program whose image lies outside the program folder has one of targets
// mapped (its program or a library, as /proc/<pid>/maps shows), files on the
// ignore-reboot list aside. Such a program is never ended by the update: the
// files wait.
bool IsHasOtherProcess(const QString &programDir, const QStringList &targets);

// Files whose being in use never holds a group back: libraries of the
// product that other programs keep loaded, which a rename replaces safely.
inline const QString kIgnoredModules[2] = {QStringLiteral("libKrinto.so"), QStringLiteral("libfmtallix.so")};
// The skin toolkit's data files in the program folder: a waiting one that is
// in use keeps every waiting file for the next start.
inline const QString kSkinDataFiles[2] = {QStringLiteral("skincfg.ini"), QStringLiteral("dpisetting.ini")};

// False when a skin data file among targets is in use.
bool IsDataFileWriteAble(const QStringList &targets);
// True when this upwell maps one of targets (a program or library other than
// the ignored modules): a group that holds it cannot go in now.
bool IsNeedExitPellup(const QStringList &targets);
// In group mode a file may go in with its group: an ignored module, a file
// not in use, or one on the ignore-reboot list.
bool IsWritableForGroup(const QString &target);

} // namespace upwell::run

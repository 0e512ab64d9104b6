// The running programs of an installation that setup and the uninstaller end
// before they change its folder: only the installation's own
// (fmplat::InstallationProcesses), never another account's and never
// through a link another account could change. What is left running, and
// why, is said on standard error, one line each, and kept for the windows to
// show (TakeProgramsLeftRunning).
#pragma once

#include "system/Processes.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace setup {

// A program left running, or a folder whose programs were not looked at.
struct LeftProgram {
    enum class Why {
        OtherAccount,    // it runs as another account
        ReplacedProgram, // its program file was replaced (or removed) while it ran
        NotOwnFile,      // its program is no file of the installation's own
        NotEnded,        // it was the installation's own, but ending it failed
        ThroughLink,     // `program` is a folder reached through a link another account could change
    };
    Why why = Why::OtherAccount;
    QString program; // the program's path; the folder for ThroughLink
    int64_t pid = 0;  // 0 for ThroughLink
};

// Ends the installation's own running programs, never this process. What
// was left running (also said on standard error, and kept for
// TakeProgramsLeftRunning).
QList<LeftProgram> EndInstallationPrograms(const fmplat::InstallationProcesses &installation);
// The same for the installation in folder as it is now.
QList<LeftProgram> EndInstallationPrograms(const QString &folder);

// What every EndInstallationPrograms of this process left running since the
// last call, in order, each program (or folder) only the first time it is
// left; the list is emptied. The windows show it.
QList<LeftProgram> TakeProgramsLeftRunning();

} // namespace setup

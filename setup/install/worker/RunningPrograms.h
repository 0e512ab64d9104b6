// The running programs of an installation that setup and the uninstaller end
// before they change its folder: only the installation's own
// (fmplat::InstallationProcesses), never another account's and never
// through a link. What is left running, and why, is said on standard error,
// one line each.
#pragma once

#include "system/Processes.h"

#include <QString>
#include <QStringList>

namespace setup {

// Ends the installation's own running programs, never this process. The
// lines said about what was left running; empty when nothing was.
QStringList EndInstallationPrograms(const fmplat::InstallationProcesses &installation);
// The same for the installation in folder as it is now.
QStringList EndInstallationPrograms(const QString &folder);

} // namespace setup

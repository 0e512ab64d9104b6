// The disk rights of the installed main program: the polkit action
// "org.fennmark.veskar.run" naming its exact path, so that Veskar, started by
// an ordinary user, asks for administrator rights through pkexec and keeps
// the display (as it does in a development run once
// scripts/setup-desktop.sh installed the action for build/bin). setup writes
// the action when it installs (it runs as root then) and the uninstaller
// removes it; an action that names another program is left alone.
#pragma once

#include <QString>
#include <QStringList>

namespace setup {

// The program path the action names for an installation: the install
// folder's real path followed by the main program's name.
QString DiskRightsProgram(const QString &installPath, const QString &startApp);

// Writes the action (0644, root's) for that program; the path written (for
// the install record), empty when it could not be written (not root).
QStringList InstallDiskRightsAction(const QString &installPath, const QString &startApp);

// Removes the action when it names this installation's program.
void RemoveDiskRightsAction(const QString &installPath, const QString &startApp);

} // namespace setup

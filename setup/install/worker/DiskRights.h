// The disk rights of the installed main program: the installation's own
// polkit action ("org.fennmark.veskar.run.<digits of its path>") naming its
// exact path, so that Veskar, started by an ordinary user, asks for
// administrator rights through pkexec and keeps the display. setup writes the
// action when it installs (it runs as root then), only for a program whose
// path no account but root can change; the uninstaller removes this
// installation's action and leaves every other one alone.
#pragma once

#include <QString>
#include <QStringList>

namespace setup {

// The program path the action names for an installation: the install
// folder's real path followed by the main program's name.
QString DiskRightsProgram(const QString &installPath, const QString &startApp);

// Writes the action (0644, root's) for that program; the path written (for
// the install record), empty when it could not be written (not root) or
// when another account could change the program's path.
QStringList InstallDiskRightsAction(const QString &installPath, const QString &startApp);

// Removes this installation's action (when it names its program).
void RemoveDiskRightsAction(const QString &installPath, const QString &startApp);

// Removes every action of ours in the actions folder that names one of the
// programs (compared as clean paths): found in root's folder, whatever the
// program's folder holds or resolves to now.
void RemoveDiskRightsActionsFor(const QStringList &programs);

} // namespace setup

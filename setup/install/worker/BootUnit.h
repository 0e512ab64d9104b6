// The boot-time unit of an installation: a systemd oneshot service that runs
// "upwell -bootpending" before the display manager starts, so files that
// waited for a restart (upwell's reboot record, root's and mode 0600) are in
// place before anybody logs in. setup writes it and its "enable" link when it
// installs and removes both when it uninstalls; it never asks systemd to
// start or reload anything (the unit matters only at the next boot).
#pragma once

#include <QString>
#include <QStringList>

namespace setup {

// "fennmark-pending-<tag>.service", the tag naming the installation folder
// (fmplat::PathTag), so each installation has a unit of its own.
QString BootUnitName(const QString &installPath);

// Where units go: "/etc/systemd/system" (a test build's FM_SETUP_SYSTEMD_DIR).
// Without the right to write there an install simply makes no unit.
QString BootUnitFolder();

// The unit's text for an installation in installPath; empty when the path
// cannot stand in a unit (not absolute, or with a line break or quote).
QString BootUnitText(const QString &installPath);

// The shell check the unit runs (ExecCondition) before upwell: $1 is the
// program; it ends 0 when only root can change its path.
QString BootUnitRootChainScript();

// The installation's unit file and its link in "multi-user.target.wants",
// in that order.
QStringList BootUnitPaths(const QString &installPath);

// Writes the unit (0644) and its link; the paths made (for the install
// record), empty when there is no unit folder, writing failed, or another
// account than root could change the path of the installation's upwell.
QStringList InstallBootUnit(const QString &installPath);

// Removes the installation's link and unit when the unit is this
// installation's (its command is installPath's upwell).
void RemoveBootUnit(const QString &installPath);

// Removes every unit of ours in the unit folder, and its link, whose command
// is the upwell of one of the folders (as the unit names it): found in
// root's folder, whatever the install folder holds or resolves to now.
void RemoveBootUnitsFor(const QStringList &installPaths);

} // namespace setup

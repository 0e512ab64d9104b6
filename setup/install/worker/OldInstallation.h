// An earlier installation in a folder that accounts other than root can
// change (the old default ~/.local/share/fmdr, or /tmp/fmdr that anybody may
// make again once the system empties /tmp) is moved, never installed over:
// root trusts nothing that folder holds, neither its programs nor its file
// list. What that installation left in root's own places goes, found there
// and never from a list in the folder: its polkit action, its boot unit, its
// uninstall entries and its line in the preview account's list, each only
// when it names the folder exactly as its entry spells it. Its running
// programs are ended: the desktop user's (or root's own) whose program lies
// in that very folder. While a component of the folder is a link that an
// account other than root could change, nothing is ended or removed through
// it; a link of root's alone in the folders above (an administrator's /home
// leading to /data/home) is followed as the system follows it. The folder itself is removed as the desktop user (that
// user's rights alone, no link followed), or left as it is; the new
// installation goes to a folder only root can change.
#pragma once

#include "InstallFiles.h"

#include <QString>

namespace setup {

// Moves the installation out of folder (the folder its uninstall entry
// names). True when the folder is gone afterwards; false when it was left,
// with the reason in *why (every entry of root's is gone either way).
bool MoveAwayUnsafeInstallation(const QString &folder, const InstallNames &names, QString *why);

} // namespace setup

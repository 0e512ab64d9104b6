// The system account previews run under when the desktop is root's own
// ("_fennmark-preview", fmplat::PreviewAccountName): found files are never
// parsed as root, so without it every preview on a root desktop is off. An
// install makes it when the machine has none; each installation that uses it
// is listed in the machine hive, and the last one to go removes the account
// again, but only when an install made it (an account made otherwise stays).
#pragma once

#include <QString>

namespace setup {

// Makes the account when missing (useradd, a system account without home or
// login) and lists the installation as one that uses it. False when the
// account is missing and could not be made.
bool EnsurePreviewAccount(const QString &installPath);

// How an installation is recognised in the list and the uninstall entries:
// by its folder as recorded and as it resolves now (this installation's own
// folder), or as recorded only (a folder another account can change, whose
// resolved form may be another installation's).
enum class PreviewSpelling { AsRecordedOrResolved, AsRecorded };

// Takes the installation off the list; removes the account when no
// installation is left and an install made it. Left means listed, or named
// by any uninstall entry of the machine (an older version lists nothing).
void ReleasePreviewAccount(const QString &installPath,
                           PreviewSpelling spelling = PreviewSpelling::AsRecordedOrResolved);

// True when no installation is left: none listed, and no uninstall entry of
// the machine names an existing folder.
bool NoInstallationLeft();

} // namespace setup

#include "OldInstallation.h"

#include "BootUnit.h"
#include "DiskRights.h"
#include "PreviewAccount.h"
#include "RunningPrograms.h"
#include "system/TrustedFile.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace setup {

bool MoveAwayUnsafeInstallation(const QString &folder, const InstallNames &names, QString *why)
{
    // Everything goes by the folder exactly as its entry spells it. The
    // account may have swapped a part of it for a link since: where that
    // leads now (another installation, /usr/bin) is none of this move's
    // business, so nothing is ended, found or removed through it. A link
    // only root can change is no such swap.
    const QString clean = QDir::cleanPath(folder);
    const QString link = fmplat::LinkInPath(clean);

    // Its programs end first: the desktop user's (and a Veskar polkit started
    // as root) running from that very folder; none while the spelling holds
    // a link another account could change.
    EndInstallationPrograms(clean);

    // What is root's outside the folder, found in root's places by the
    // spelling the entries were written with.
    RemoveDiskRightsActionsFor({JoinInstallPath(clean, names.startApp)});
    RemoveBootUnitsFor({clean});
    DeleteUninstallEntriesFor({clean});
    ReleasePreviewAccount(clean, PreviewSpelling::AsRecorded);

    if (!link.isEmpty()) {
        *why = QStringLiteral("%1 is a link now; nothing is ended or removed through it").arg(link);
        return false;
    }
    // The folder's own files: the desktop user's to remove, never root's.
    if (names.installDir.isEmpty() || QFileInfo(clean).fileName() != names.installDir) {
        *why = QStringLiteral("%1 is not a folder the installer made; it is left as it is").arg(clean);
        return false;
    }
    if (fmplat::RemoveDesktopUserTree(clean))
        return true;
    fmplat::DesktopUserInfo user;
    const bool byUser = ::geteuid() != 0 || (fmplat::FindDesktopUser(&user) && user.uid != 0);
    *why = byUser ? QStringLiteral("%1 holds files the desktop user may not remove; they are left").arg(clean)
                  : QStringLiteral("no desktop user but root is known to remove %1 as; it is left").arg(clean);
    return false;
}

} // namespace setup

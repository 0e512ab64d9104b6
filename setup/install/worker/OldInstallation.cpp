#include "OldInstallation.h"

#include "BootUnit.h"
#include "DiskRights.h"
#include "PreviewAccount.h"
#include "system/Processes.h"
#include "user/DesktopUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace setup {

bool MoveAwayUnsafeInstallation(const QString &folder, const InstallNames &names, QString *why)
{
    // The folder as its entry names it, and where it leads now: the account
    // may have swapped a part of it for a link since.
    QStringList spellings{QDir::cleanPath(folder)};
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (!real.isEmpty() && !spellings.contains(real))
        spellings << real;

    // Its programs end first (a Veskar polkit started as root among them).
    const int64_t self = QCoreApplication::applicationPid();
    for (const QString &f : spellings)
        for (int64_t pid : fmplat::ProcessesUnderFolder(f))
            if (pid != self)
                fmplat::TerminateProcess(pid);

    // What is root's outside the folder, found in root's places.
    QStringList programs;
    for (const QString &f : spellings)
        programs << JoinInstallPath(f, names.startApp);
    RemoveDiskRightsActionsFor(programs);
    RemoveBootUnitsFor(spellings);
    DeleteUninstallEntriesFor(spellings);
    ReleasePreviewAccount(folder);

    // The folder's own files: the desktop user's to remove, never root's.
    const QString clean = spellings.first();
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

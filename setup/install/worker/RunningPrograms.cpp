#include "RunningPrograms.h"

#include <cstdio>

namespace setup {

QStringList EndInstallationPrograms(const fmplat::InstallationProcesses &installation)
{
    QStringList said;
    if (!installation.limit().isEmpty())
        said << QStringLiteral("programs running from %1 are left running: %2")
                    .arg(installation.folder(), installation.limit());
    for (const fmplat::ProcessEntry &p : installation.Running())
        if (!installation.End(p.pid))
            said << QStringLiteral("%1 (process %2) could not be ended").arg(p.image).arg(p.pid);
    for (const fmplat::ProcessEntry &p : installation.LeftRunning())
        said << QStringLiteral("%1 (process %2) is left running: another account's, or not a program of this "
                              "installation's own")
                   .arg(p.image)
                   .arg(p.pid);
    for (const QString &line : said)
        std::fprintf(stderr, "setup: %s\n", qPrintable(line));
    return said;
}

QStringList EndInstallationPrograms(const QString &folder)
{
    return EndInstallationPrograms(fmplat::InstallationProcesses(folder));
}

} // namespace setup

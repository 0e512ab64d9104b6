#include "DiskRights.h"

#include "InstallFiles.h"
#include "system/Elevation.h"
#include "system/TrustedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <sys/stat.h>

namespace setup {

QString DiskRightsProgram(const QString &installPath, const QString &startApp)
{
    QString folder = QFileInfo(installPath).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(installPath);
    return JoinInstallPath(folder, startApp);
}

QStringList InstallDiskRightsAction(const QString &installPath, const QString &startApp)
{
    const QString program = DiskRightsProgram(installPath, startApp);
    // An action for a program another account could swap would hand that
    // account root at the next password prompt.
    QString fault;
    if (!fmplat::IsRootOnlyPath(program, &fault)) {
        std::fprintf(stderr, "setup: no polkit action for %s: %s\n", qPrintable(program), qPrintable(fault));
        return {};
    }
    const QString path = fmplat::PolkitPolicyPath(program);
    const QString folder = QFileInfo(path).path();
    // The actions folder of a system without polkit yet: pkexec installed
    // later finds the action in place.
    QStringList missing;
    for (QString f = folder; f.size() > 1 && !QFileInfo::exists(f); f = QFileInfo(f).path())
        missing.prepend(f);
    if (!QDir().mkpath(folder))
        return {};
    for (const QString &made : missing)
        ::chmod(QFile::encodeName(made).constData(), 0755);
    QSaveFile policy(path);
    if (!policy.open(QIODevice::WriteOnly))
        return {};
    policy.write(fmplat::PolkitPolicyText(program).toUtf8());
    policy.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!policy.commit())
        return {};
    return {path};
}

void RemoveDiskRightsActionsFor(const QStringList &programs)
{
    QStringList clean;
    for (const QString &program : programs)
        clean << QDir::cleanPath(program);
    const QDir actions(QFileInfo(fmplat::PolkitPolicyPath(QStringLiteral("/"))).path());
    const QString pattern = QString::fromLatin1(fmplat::kPolkitActionPrefix) + QStringLiteral(".*.policy");
    for (const QString &name : actions.entryList({pattern}, QDir::Files | QDir::System)) {
        const QString policy = actions.filePath(name);
        // As written: the action names the spelling it was made for, where
        // that leads now does not matter.
        const QString program = fmplat::PolkitActionProgramAsWritten(policy);
        if (!program.isEmpty() && clean.contains(QDir::cleanPath(program)))
            QFile::remove(policy);
    }
}

void RemoveDiskRightsAction(const QString &installPath, const QString &startApp)
{
    const QString program = DiskRightsProgram(installPath, startApp);
    const QString path = fmplat::PolkitPolicyPath(program);
    if (QDir::cleanPath(fmplat::PolkitActionProgram(path)) == program)
        QFile::remove(path);
}

} // namespace setup

#include "BootUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <unistd.h>

#include "system/Elevation.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"

namespace setup {

namespace {

QString Upwell(const QString &installPath) { return QDir::cleanPath(installPath) + QStringLiteral("/upwell"); }

// systemd reads '%' as a specifier and '\' as an escape inside quotes.
QString UnitEscaped(const QString &path)
{
    QString out = path;
    out.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("%%"));
    return out;
}

// The unit's own check before upwell runs as root: the program and every
// folder above it, as written and resolved, are root's and writable by
// nobody else, sticky or not (any account may make a name again in a folder
// open to all once the system emptied it; a link's own mode means nothing).
// A path that fails leaves the unit skipped, with the reason in the journal.
// Plain sh with no single quote, as it stands in quotes.
const char kRootChainScript[] =
    "for p in \"$1\" \"$(readlink -f -- \"$1\")\"; do while :; do "
    "s=$(stat -c \"%u %a %F\" -- \"$p\") || exit 1; set -- $s; "
    "if [ \"$1\" != 0 ]; then echo \"$p does not belong to root\" >&2; exit 1; fi; "
    "if [ \"$3\" != symbolic ] && [ $(( 0$2 & 022 )) -ne 0 ]; then "
    "echo \"$p can be changed by other accounts\" >&2; exit 1; fi; "
    "[ \"$p\" = / ] && break; p=$(dirname -- \"$p\"); done; done";

} // namespace

QString BootUnitRootChainScript() { return QString::fromLatin1(kRootChainScript); }

QString BootUnitFolder()
{
    const QString configured = fmplat::TestSettingPath(fmplat::TestSetting::SystemdUnitDir);
    return configured.isEmpty() ? QStringLiteral("/etc/systemd/system") : configured;
}

QString BootUnitText(const QString &installPath)
{
    if (!QDir::isAbsolutePath(installPath) || installPath.contains(QLatin1Char('\n')) ||
        installPath.contains(QLatin1Char('\r')) || installPath.contains(QLatin1Char('"')))
        return QString();
    const QString dir = UnitEscaped(QDir::cleanPath(installPath));
    QString check = BootUnitRootChainScript();
    check.replace(QLatin1Char('$'), QStringLiteral("$$")).replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QStringLiteral("# Written by the Fennmark installer; removed by its uninstaller.\n"
                          "[Unit]\n"
                          "Description=Fennmark: install program files that waited for a restart\n"
                          "After=local-fs.target\n"
                          "Before=display-manager.service systemd-user-sessions.service\n"
                          "ConditionPathExists=|%1/update/rebootconfig.dat\n"
                          "ConditionPathExists=|%1/update/rebootconfig2.dat\n"
                          "\n"
                          "[Service]\n"
                          "Type=oneshot\n"
                          "ExecCondition=/bin/sh -c '%2' fennmark-pending \"%1/upwell\"\n"
                          "ExecStart=\"%1/upwell\" -bootpending\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=multi-user.target\n")
        .arg(dir, check);
}

QString BootUnitName(const QString &installPath)
{
    return QStringLiteral("fennmark-pending-%1.service").arg(fmplat::PathTag(installPath));
}

QStringList BootUnitPaths(const QString &installPath)
{
    const QString folder = BootUnitFolder();
    if (folder.isEmpty())
        return {};
    const QString name = BootUnitName(installPath);
    return {folder + QLatin1Char('/') + name, folder + QStringLiteral("/multi-user.target.wants/") + name};
}

QStringList InstallBootUnit(const QString &installPath)
{
    const QStringList paths = BootUnitPaths(installPath);
    const QString text = BootUnitText(installPath);
    if (paths.isEmpty() || text.isEmpty())
        return {};
    // A unit that would run, as root, a program another account could swap
    // is never written.
    QString fault;
    if (!fmplat::IsRootOnlyPath(Upwell(installPath), &fault, true)) {
        std::fprintf(stderr, "setup: no boot unit for %s: %s\n", qPrintable(installPath), qPrintable(fault));
        return {};
    }
    QSaveFile unit(paths[0]);
    if (!QDir().mkpath(QFileInfo(paths[0]).path()) || !unit.open(QIODevice::WriteOnly))
        return {};
    unit.write(text.toUtf8());
    unit.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!unit.commit())
        return {};
    QDir().mkpath(QFileInfo(paths[1]).path());
    QFile::remove(paths[1]);
    if (::symlink(QFile::encodeName(QStringLiteral("../") + BootUnitName(installPath)).constData(),
                  QFile::encodeName(paths[1]).constData()) != 0)
        return {paths[0]};
    return paths;
}

namespace {

// Whether the unit file runs the upwell of installPath.
bool UnitRuns(const QString &unitFile, const QString &installPath)
{
    QFile unit(unitFile);
    return unit.open(QIODevice::ReadOnly) &&
           QString::fromUtf8(unit.readAll()).contains(QStringLiteral("ExecStart=\"%1\" -bootpending").arg(UnitEscaped(Upwell(installPath))));
}

void RemoveUnitAndLink(const QString &unitFile)
{
    QFile::remove(QFileInfo(unitFile).path() + QStringLiteral("/multi-user.target.wants/") + QFileInfo(unitFile).fileName());
    QFile::remove(unitFile);
}

} // namespace

void RemoveBootUnit(const QString &installPath)
{
    const QStringList paths = BootUnitPaths(installPath);
    // Another installation's unit stays.
    if (!paths.isEmpty() && UnitRuns(paths[0], installPath))
        RemoveUnitAndLink(paths[0]);
}

void RemoveBootUnitsFor(const QStringList &installPaths)
{
    const QString folder = BootUnitFolder();
    if (folder.isEmpty())
        return;
    const QDir units(folder);
    for (const QString &name : units.entryList({QStringLiteral("fennmark-pending-*.service")}, QDir::Files)) {
        for (const QString &installPath : installPaths) {
            if (UnitRuns(units.filePath(name), installPath)) {
                RemoveUnitAndLink(units.filePath(name));
                break;
            }
        }
    }
}

} // namespace setup

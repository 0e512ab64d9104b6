#include "BootUnit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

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

} // namespace

QString BootUnitFolder()
{
    const QString configured = qEnvironmentVariable("FM_SETUP_SYSTEMD_DIR");
    return configured.isEmpty() ? QStringLiteral("/etc/systemd/system") : configured;
}

QString BootUnitText(const QString &installPath)
{
    if (!QDir::isAbsolutePath(installPath) || installPath.contains(QLatin1Char('\n')) ||
        installPath.contains(QLatin1Char('\r')) || installPath.contains(QLatin1Char('"')))
        return QString();
    const QString dir = UnitEscaped(QDir::cleanPath(installPath));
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
                          "ExecStart=\"%1/upwell\" -bootpending\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=multi-user.target\n")
        .arg(dir);
}

QStringList BootUnitPaths()
{
    const QString folder = BootUnitFolder();
    if (folder.isEmpty())
        return {};
    return {folder + QLatin1Char('/') + QLatin1String(kBootUnitName),
            folder + QStringLiteral("/multi-user.target.wants/") + QLatin1String(kBootUnitName)};
}

QStringList InstallBootUnit(const QString &installPath)
{
    const QStringList paths = BootUnitPaths();
    const QString text = BootUnitText(installPath);
    if (paths.isEmpty() || text.isEmpty())
        return {};
    QSaveFile unit(paths[0]);
    if (!QDir().mkpath(QFileInfo(paths[0]).path()) || !unit.open(QIODevice::WriteOnly))
        return {};
    unit.write(text.toUtf8());
    unit.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!unit.commit())
        return {};
    QDir().mkpath(QFileInfo(paths[1]).path());
    QFile::remove(paths[1]);
    if (::symlink(QFile::encodeName(QStringLiteral("../") + QLatin1String(kBootUnitName)).constData(),
                  QFile::encodeName(paths[1]).constData()) != 0)
        return {paths[0]};
    return paths;
}

void RemoveBootUnit(const QString &installPath)
{
    const QStringList paths = BootUnitPaths();
    if (paths.isEmpty())
        return;
    QFile unit(paths[0]);
    // Another installation's unit stays.
    if (!unit.open(QIODevice::ReadOnly) ||
        !QString::fromUtf8(unit.readAll()).contains(QStringLiteral("ExecStart=\"%1\" -bootpending").arg(UnitEscaped(Upwell(installPath)))))
        return;
    unit.close();
    QFile::remove(paths[1]);
    QFile::remove(paths[0]);
}

} // namespace setup

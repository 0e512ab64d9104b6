/*
 * Works out the version texts of a program folder and stores new ones after an update.
 * GetDisplayVersion reads the main INI file and falls back to the program file's own version,
 * while GetMainVersion reads the channel list. SaveVersionToMainIni copies values from the engine
 * index and the channel list into the main INI file, where GetDisplayVersion finds them on its
 * next call.
 */
#include "Versions.h"

#include "CFileVersionInfo.h"
#include "Helpers.h"
#include "Log.h"
#include "profile/Profile.h"

#include <QFileInfo>

namespace upwell {

namespace prof = fmplat::profile;

namespace {

QString MainIniPath(const QString &programDir) { return AppendSeparator(programDir) + QStringLiteral("ressrc/chs/fmmain.ini"); }

QString ChannelListPath(const QString &programDir) { return AppendSeparator(programDir) + QStringLiteral("ressrc/chs/sarnic.svr"); }

} // namespace

QString GetMainExeVersion(const QString &programDir)
{
    CFileVersionInfo info;
    const QString path = AppendSeparator(programDir) + kMainProgramName;
    if (QFileInfo(path).isFile() && info.Create(path) && !info.GetFileVersion().isEmpty())
        return info.GetFileVersion();
    return QStringLiteral("0.0.0.0");
}

QString GetDisplayVersion(const QString &programDir)
{
    const QString file = MainIniPath(programDir);
    QString v = prof::GetString(QStringLiteral("infos"), QStringLiteral("version"), QString(), file).left(260);
    QString d = prof::GetString(QStringLiteral("DisplayVersions"), QStringLiteral("Version"), QString(), file).left(260);
    const QString m = prof::GetString(QStringLiteral("DisplayVersions"), QStringLiteral("MainVersion"), QString(), file).left(260);
    // One filled value is enough to build the text from the INI file; the program file is asked
    // only when all three are empty.
    if (v.isEmpty() && d.isEmpty() && m.isEmpty())
        return GetMainExeVersion(programDir);
    // With version "2024061215" and display version "2024.0612", the result is "2024.0612.061215"
    // without a main version and "9.2024.12.061215" with main version "9".
    if (v.size() > 6)
        v = v.right(6);
    const QString y = d.left(4);
    const int dot = d.indexOf(QLatin1Char('.'));
    if (m.isEmpty()) {
        if (dot >= 0)
            d = d.mid(dot + 1);
        return QStringLiteral("%1.%2.%3").arg(y, d, v);
    }
    // "2024.0612" shows as "12": the '.' and the month are passed over.
    if (dot >= 0)
        d = d.mid(dot + 3);
    return QStringLiteral("%1.%2.%3.%4").arg(m, y, d, v);
}

QString GetMainVersion(const QString &programDir)
{
    QString file = ChannelListPath(programDir);
    // A list with "0" added to its name takes precedence over the plain one.
    if (QFileInfo::exists(file + QLatin1Char('0')))
        file += QLatin1Char('0');
    const QString version = prof::GetString(QStringLiteral("common"), QStringLiteral("Version"), QString(), file);
    QString main = prof::GetString(QStringLiteral("common"), QStringLiteral("MainVersion"), QString(), file);
    if (!main.isEmpty())
        main += QLatin1Char('.');
    // Lower-casing comes first because the replacement is case-sensitive. "SP5.1" with main
    // version "12" becomes "12.5.1"; without a main version the "sp" is just dropped, giving
    // "5.1".
    return version.toLower().replace(QLatin1String("sp"), main);
}

// The result is 1 on every path, so only the log tells whether anything was written.
int SaveVersionToMainIni(const QString &programDir, const QString &dataDir, const QString &engineIndex)
{
    const QString file = MainIniPath(programDir);
    if (!QFileInfo(file).isFile()) {
        LogPrintf("KUpdater::SaveVersionToMainIni no %s", qUtf8Printable(file));
        return 1;
    }
    const QString index = AppendSeparator(dataDir) + engineIndex + QStringLiteral(".txt");
    if (QFileInfo(index).isFile()) {
        const QString v = prof::GetString(QStringLiteral("info"), QStringLiteral("v"), QString(), index);
        // Only a text of exactly ten characters is taken as a version; otherwise the stored one
        // stays.
        if (v.size() == 10) {
            prof::WriteString(QStringLiteral("infos"), QStringLiteral("version"), v, file);
            LogPrintf("KUpdater::SaveVersionToMainIni version:%s", qUtf8Printable(v));
        }
    }
    const QString list = ChannelListPath(programDir);
    QString last;
    for (const char *key : {"Version", "MainVersion"}) {
        last = prof::GetString(QStringLiteral("Common"), QLatin1String(key), QString(), list);
        // An empty value is not copied, so it cannot wipe the one already stored.
        if (!last.isEmpty())
            prof::WriteString(QStringLiteral("DisplayVersions"), QLatin1String(key), last, file);
    }
    LogPrintf("KUpdater::SaveVersionToMainIni DisplayVersions:%s", qUtf8Printable(last));
    return 1;
}

} // namespace upwell

/*
 * Collects the full paths of replaced files in one shared list and acts on it after an update.
 * AddUpdatedFile fills the list; Notify, UpgradeUninstallRegVersion and RecordUpdatedFile read it
 * without emptying it, so files must be added before those calls, and Clear starts a new round.
 * StartUpdateNotifier runs the version and record steps in turn, then launches a separate program;
 * Notify is not part of it.
 */
#include "Notices.h"

#include "CFileVersionInfo.h"
#include "Log.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "State.h"

#include <QFile>
#include <QFileInfo>

namespace upwell {

KNotifyDefendReload::KNotifyDefendReload()
{
    mainExeVersion = [] {
        CFileVersionInfo info;
        // An empty string stands for failure, and UpgradeUninstallRegVersion then leaves the entry
        // alone.
        return info.Create(State().GetAppDir() + QStringLiteral("Veskar")) ? info.GetFileVersion() : QString();
    };
}

KNotifyDefendReload &KNotifyDefendReload::Instance()
{
    static KNotifyDefendReload n;
    return n;
}

int KNotifyDefendReload::AddUpdatedFile(const QString &fullPath)
{
    m_files.append(fullPath);
    return 0;
}

int KNotifyDefendReload::Notify()
{
    const QString data = State().GetAppDir() + QStringLiteral("data/");
    // The value 2 stands for the rule file, 4 for either data file. A list with defendrule.dat and
    // defenddata2.dat gives 6 and thus "/reloaddefend:6"; repeats add nothing.
    int flags = 0;
    for (const QString &f : m_files) {
        if (!(flags & 2) && f.compare(data + kRuleFile, Qt::CaseInsensitive) == 0)
            flags |= 2;
        else if (!(flags & 4) && (f.compare(data + kDataFiles[0], Qt::CaseInsensitive) == 0 ||
                                  f.compare(data + kDataFiles[1], Qt::CaseInsensitive) == 0))
            flags |= 4;
    }
    if (flags) {
        const QString args = QStringLiteral("/autorun /reloaddefend:%1").arg(flags);
        KFunction::RunApp(State().GetAppDir() + QStringLiteral("Trevtray"), args, 0);
        LogPrintf("KNotifyDefendReload::Notify run trevtray, param:%s", qUtf8Printable(args));
    }
    return 0;
}

int KNotifyDefendReload::UpgradeUninstallRegVersion()
{
    if (m_files.isEmpty()) {
        LogPrintf("KNotifyDefendReload::UpgradeUninstallRegVersion, no version while no file updated.");
        return 0;
    }
    KRegKey key;
    // Opened without creating: an installation that has no uninstall entry does not get one here.
    if (!key.OpenLocalMachine(kUninstallKey, true)) {
        LogPrintf("Update reg version fail, path:%s LRESULT:%d", qUtf8Printable(kUninstallKey), 2);
        return 0;
    }
    const QString version = mainExeVersion ? mainExeVersion() : QString();
    if (version.isEmpty() || version == QLatin1String("0.0.0.0")) {
        LogPrintf("Update reg version fail, get current main exe version fail");
        return 0;
    }
    QString old;
    key.QueryTextValue(QStringLiteral("DisplayVersion"), &old);
    old.truncate(63);
    if (key.SetStringValue(QStringLiteral("DisplayVersion"), version))
        LogPrintf("Update reg version succ, old version:%s new version:%s", qUtf8Printable(old), qUtf8Printable(version));
    else
        LogPrintf("Update reg version fail, old version:%s new version:%s", qUtf8Printable(old), qUtf8Printable(version));
    // 1 means a write was attempted, even if it failed; the 0 returns above come before any write.
    return 1;
}

bool KNotifyDefendReload::RecordUpdatedFile()
{
    const QString dir = State().GetAppDir();
    QFile f(dir + QStringLiteral("upwellupdatedfile.txt"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LogPrintf("KNotifyDefendReload::RecordUpdatedFile open record file failed");
        return false;
    }
    // With the folder /opt/app/, the path /opt/app/data/a.dat is written as data/a.dat; the folder
    // itself is refused by the size test.
    for (const QString &path : m_files) {
        // Only files inside the program folder; a sibling folder that merely
        // shares the name's beginning is not inside it.
        if (path.startsWith(dir, Qt::CaseSensitive) && path.size() > dir.size())
            f.write(path.mid(dir.size()).toUtf8() + "\r\n");
        else
            LogPrintf("KNotifyDefendReload::RecordUpdatedFile invalid file path [%s]", qUtf8Printable(path));
    }
    f.close();
    LogPrintf("KNotifyDefendReload::RecordUpdatedFile successed");
    return true;
}

void StartUpdateNotifier()
{
    KNotifyDefendReload &n = KNotifyDefendReload::Instance();
    n.UpgradeUninstallRegVersion();
    // A record with refused paths, or with none, still counts as written; a record file that
    // cannot be opened stops the launch.
    if (!n.RecordUpdatedFile())
        return;
    const QString notifier = State().GetAppDir() + QStringLiteral("upnotify");
    if (QFileInfo(notifier).isFile())
        KFunction::RunApp(notifier, QString(), 0);
}

} // namespace upwell

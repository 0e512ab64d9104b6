#include "ProcessHelpers.h"

#include "Log.h"
#include "Machine.h"
#include "State.h"
#include "Versions.h"
#include "system/Processes.h"
#include "user/DesktopUser.h"

#include <QFileInfo>

namespace upwell {

std::atomic<int> g_exitUiFlag{0};
std::atomic<int> g_cancelUpdate{0};

namespace KFunction {

bool RunApp(const QString &path, const QString &arguments, int waitMs)
{
    if (fmplat::RunApp(path, arguments, waitMs))
        return true;
    LogPrintf("KFunction::RunApp CreateProcessW error:%d, wait:%d, show:%d, path:%s, cmd:%s", errno, waitMs, 1,
              qUtf8Printable(path), qUtf8Printable(arguments));
    return false;
}

} // namespace KFunction

int StartMainExe(bool flag)
{
    // Veskar belongs to the user at the desktop: a root upwell starts it as
    // that user (Veskar asks for the rights it needs itself), never as root,
    // and starts nothing when it cannot name one.
    const QString program = State().GetAppDir() + kMainProgramName;
    const QStringList args = flag ? QStringList{QStringLiteral("/fromupdate")}
                                  : QStringList{QStringLiteral("/runhide"), QStringLiteral("/fromupdate")};
    const bool ok = QFileInfo(program).isFile() && fmplat::StartDetachedForDesktopUser(program, args);
    const int rc = ok ? 0 : -1;
    LogPrintf("StartMainExe return:%d", rc);
    return rc;
}

namespace KHelper {

QString GetModuleDir() { return machine().programDir; }

QString GetModuleName()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).fileName();
}

int NotifyTrevtrayExit()
{
    const QString main = GetModuleDir() + QStringLiteral("Veskar");
    int rc = -1;
    if (QFileInfo(main).isFile()) {
        QString args = QStringLiteral("/exit");
        if (g_exitUiFlag)
            args += QStringLiteral(" /exit_ui");
        rc = KFunction::RunApp(main, args, 0) ? 0 : -1;
    }
    LogPrintf("KHelper::NotifyTrevtrayExit return:%d", rc);
    return rc;
}

int ExitTrevtray()
{
    // The installation's own Veskar only: its file in the program folder
    // (by device and inode when the folder is root's alone), run by this
    // account or the desktop user's; never another account's, never a
    // program reached through a link.
    const fmplat::InstallationProcesses veskar(State().GetAppDir(), {QStringLiteral("Veskar")});
    int rc = 0;
    for (const fmplat::ProcessEntry &p : veskar.Running()) {
        if (veskar.End(p.pid)) {
            LogPrintf("KHelper::ExitTrevtray TerminateProcess success %s", qUtf8Printable(p.image));
        } else {
            LogPrintf("KHelper::ExitTrevtray TerminateProcess failed, error:%d", errno);
            rc = -1;
        }
    }
    LogPrintf("KHelper::Exittray return %d", rc);
    return rc;
}

QString RestartArguments()
{
    QString args = QStringLiteral("-std -continue");
    if (State().options.silent)
        args += QStringLiteral(" -autorun");
    if (State().networkRestartRequested)
        args += QStringLiteral(" -networkrestart");
    // The session already restarted once for a new channel list (or does so
    // now): the next run must not do it again.
    if (State().channelListChanged || State().options.channelListRestarted)
        args += QStringLiteral(" -trynorestart");
    return args;
}

int RestartApp()
{
    const QString path = State().GetAppDir() + QStringLiteral("upwell");
    const QString args = RestartArguments();
    const int rc = KFunction::RunApp(path, args, 0) ? 0 : -1;
    LogPrintf("KHelper::RestartApp appPath:%s, cmdline:%s, return %d", qUtf8Printable(path), qUtf8Printable(args), rc);
    return rc;
}

bool RebootSystem()
{
    const bool ok = machine().reboot && machine().reboot();
    LogPrintf("KHelper::RebootSystem return:%d", ok);
    return ok;
}

} // namespace KHelper
} // namespace upwell

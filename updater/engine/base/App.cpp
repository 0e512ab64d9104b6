/*
 * Carries one updater run from start to exit code. UpwellMain opens the log, then PrepareRun does
 * the registry bookkeeping, fills the shared State() from the environment and the command line,
 * and tries for the instance lock. Only when that returns 0 does KUpdateApp::Run go to work,
 * through the window or, if the window cannot be set up, by driving the controller itself. Run
 * then reads State().runResult and the restart flags to choose the closing steps.
 */
#include "App.h"

#include "CFileVersionInfo.h"
#include "CmdLine.h"
#include "Log.h"
#include "Machine.h"
#include "Notifier.h"
#include "OptionalLibs.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "State.h"
#include "WinUi.h"
#include "system/System.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace upwell {

// Has to run before the first named lock is taken, so UpwellMain calls it ahead of PrepareRun.
// Without a private folder the current setting stays.
void UseRunFolderForNamedObjects()
{
    const QString dir = fmplat::PrivateNamedObjectFolder();
    if (!dir.isEmpty())
        fmplat::SetNamedObjectDir(dir);
}

namespace {

// Resolves the exe link of the parent under /proc. If the link cannot be read, as for another
// user's process without the needed rights, nothing is logged.
void logParentProcess()
{
    const QString parent = QFileInfo(QStringLiteral("/proc/%1/exe").arg(::getppid())).symLinkTarget();
    if (!parent.isEmpty())
        LogPrintf("parent process:%s", qUtf8Printable(QFileInfo(parent).fileName()));
}

// firstUpdate becomes 1 when the update key cannot be opened or its FirstUpdate value is 0. A key
// that opens but has no such value gives 0.
void registryBookkeeping(int *firstUpdate)
{
    KUpdateState &s = State();
    KHelper::InitUpdateTimeStamp();
    s.ranSinceBoot = KHelper::IsNoRebootSinceUpdate();
    LogPrintf("run after reboot:%d", s.ranSinceBoot);
    QString lastRun;
    KHelper::ReadUpdateString(QStringLiteral("upwell_run_date"), &lastRun);
    // Both sides are text such as 20240305, so a missing or malformed stored date simply counts as
    // not today.
    s.ranToday = lastRun == machine().now().toString(QStringLiteral("yyyyMMdd"));
    LogPrintf("last time pellup run is today:%d", s.ranToday);
    if (!s.ranToday)
        KHelper::SetRunDate();
    KRegKey key;
    uint32_t https = 1;
    // A missing value leaves useHttps as it was; a stored 1 turns it on and any other number turns
    // it off.
    if (key.OpenLocalMachine(kUpdateKey, true) && key.QueryDWORDValue(QStringLiteral("UseHttps"), &https))
        s.useHttps = https == 1;
    KHelper::InitFirstUpdate();
    uint32_t first = 1;
    const bool readable = key.OpenLocalMachine(kUpdateKey, true);
    const bool present = readable && key.QueryDWORDValue(QStringLiteral("FirstUpdate"), &first);
    *firstUpdate = !readable || (present && first == 0);
    LogPrintf("first update:%d", *firstUpdate);
    KHelper::SetUpdateTime();
    KHelper::IncFailTime();
}

} // namespace

int CreateInstanceMutex()
{
    if (fmplat::AcquireNamedLock(kInstanceLockName))
        return 1;
    if (fmplat::IsNamedLockHeld(kInstanceLockName))
        return 0;
    // The fallback 5 keeps an error from being returned as 0, which PrepareRun takes for another
    // running instance.
    return errno ? errno : 5;
}

// A nonzero code from the command line ends the run before the lock is tried.
int PrepareRun(const QString &commandLine)
{
    // Linux counts as a modern system: nothing to pin for old Windows versions.
    logParentProcess();
    int firstUpdate = 0;
    registryBookkeeping(&firstUpdate);
    KEventReporter::Load();
    State().LoadRunEnvironment();
    State().firstUpdate = firstUpdate;
    if (const int rc = ParseCommandLine(commandLine))
        return rc;
    // Owning the lock and failing to create it both go on; only 0 leads to the refusal below.
    if (CreateInstanceMutex() != 0)
        return 0;
    LogPrintf("PrepareRun another upwell runs");
    // A silent second start leaves quietly; otherwise a broadcast message goes out before this
    // process ends.
    if (!State().options.silent) {
        const uint32_t id = RegisteredMessage(kShowUiMessage);
        if (id)
            fmwin::PostMessageW(fmwin::HWND_BROADCAST, id, 0, 0);
    }
    return -1;
}

int KUpdateApp::Run(const QString &commandLine)
{
    KUpdateState &s = State();
    ReportEventText(QStringLiteral("升级模块路径：%1").arg(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()));
    CFileVersionInfo version;
    if (version.Create(nullptr) && !version.GetFileVersion().isEmpty())
        ReportEventText(QStringLiteral("升级模块文件版本：%1(upwell)").arg(version.GetFileVersion()));
    ReportEventText(QStringLiteral("命令行：%1").arg(commandLine));
    int result = 0;
    if (m_ui->InitUi() != 0) {
        s.options.silent = 1;
        s.options.standard = 0;
        // Init, Start and Wait form a chain: the first nonzero code skips the rest and becomes the
        // result.
        result = m_controller->Init();
        if (result == 0)
            result = m_controller->Start();
        if (result == 0)
            result = m_controller->Wait();
        // Without a window the run's result is what the caller gets back.
        if (result == 0)
            result = s.runResult;
        // Nobody else brings back a Veskar that the re-update ended for the
        // files it held: the window would do it at event 29.
        if (s.startMainAfterReupdate)
            StartMainExe(true);
    } else {
        KUpdateNotifier::Instance().Init(s.GetAppDir(), s.options.notifyProgress != 0);
        KHelper::IncManualFailTime();
        // The window gets a plain pointer; the controller stays owned by this object.
        m_ui->SetUpdate(m_controller.get(), s.options.silent);
        m_ui->CreateUi();
        result = m_ui->RunUi();
        const int run = s.runResult;
        if (run == kResultUpdated && s.firstUpdate)
            KHelper::SetFirstRunFlag();
        if (run == kResultUpdated || run == kResultNothingToUpdate)
            KUpdateNotifier::Instance().SetResult(1, uint32_t(s.needReboot.load()));
        else
            KUpdateNotifier::Instance().SetResult(0, 0);
    }
    ReportEventText(QStringLiteral("程序正常退出。"));
    // The fail counts are dropped only after a good result, so a run that fails or ends early does
    // not reach this cleanup.
    if (s.runResult == kResultUpdated || s.runResult == kResultNothingToUpdate)
        KHelper::DeleteFailTimes();
    KEventReporter::Unload();
    if (s.restartSelf) {
        // The successor must be able to take the instance lock.
        fmplat::ReleaseNamedLock(kInstanceLockName);
        KHelper::RestartApp();
    }
    if (s.rebootNow)
        KHelper::RebootSystem();
    return result;
}

int UpwellMain(const QStringList &arguments, std::unique_ptr<IKUpdateUi> ui, std::unique_ptr<IKUpdate> controller)
{
    const QString commandLine = JoinArguments(arguments);
    // Leaves before the log, the crash monitor and the lock are touched.
    if (commandLine.contains(QLatin1String("-initwd")))
        return 0;
    UseRunFolderForNamedObjects();
    const QString programDir = machine().programDir;
    StartCrashMonitor(programDir + QStringLiteral("libkdump.so"));
    Log().Open(programDir + QStringLiteral("upwell.log"));
    Log().Print(QString(69, QLatin1Char('-')));
    int code = 0;
    {
        // The inner block destroys the app, and with it the controller and window, before the log
        // is stopped.
        KUpdateApp app(std::move(ui), std::move(controller));
        code = PrepareRun(commandLine);
        if (code == 0)
            code = app.Run(commandLine);
    }
    Log().Stop();
    return code;
}

} // namespace upwell

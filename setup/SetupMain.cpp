// setup: prints its usage ("-?"), builds an offline installer ("-p"), or
// installs the product with its drawn windows. See install/SetupEntry.h for
// the command line.
#include "CFileVersionInfo.h"
#include "InstallId.h"
#include "InstallWindows.h"
#include "MessageBox.h"
#include "OfflineBuilder.h"
#include "system/Elevation.h"
#include "system/Processes.h"
#include "system/QtForRoot.h"
#include "resource/Resources.h"
#include "RunningPrograms.h"
#include "ServerChoice.h"
#include "SetupArt.h"
#include "SetupEntry.h"
#include "SetupReports.h"
#include "SetupWiring.h"
#include "system/System.h"
#include "UiData.h"
#include "UninstallWindows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

using namespace setup;

namespace {
const char kInstanceName[] = "FM_DR_Setup_202411111542";
// The exit code of a setup that found another one running.
constexpr int kAnotherSetupRuns = 2;

QString ownPath()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QCoreApplication::applicationFilePath() : exe;
}

// The usage records' context, filled once from the command line, the UI data
// and the chosen server group.
void startReports(const StartupState &state, const ServerChoice &servers)
{
    ReportContext c;
    c.reportUrl = ReportUrlFor(Ui().Str("Report_Url"), servers);
    c.installId = [] {
        QString id;
        GetInstallUuid(&id);
        return id;
    };
    c.version = Ui().Str("App_Version");
    c.tid1 = state.tid1;
    c.tid2 = state.tid2;
    c.tryNo = Ui().Int("TryNo");
    c.campaignCode = state.bdId;
    SetReportContext(c);
}

// The remote configuration: an address to open after the install and more
// silent (Tid1, Tid2) pairs. Asked only when the UI data names the service.
AbTestConfig &remoteConfig()
{
    static AbTestConfig config;
    return config;
}

void fetchRemoteConfig(const ServerChoice &servers)
{
    const QString url = ConfigUrlFor(Ui().Str("Config_Url").trimmed(), servers);
    if (url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        FetchAbTestConfig(&remoteConfig(), url);
}

// Installing and uninstalling change the machine (the uninstall entry in the
// machine's registry, the polkit action of the main program, the boot-time
// unit): an ordinary user's setup asks for administrator rights once, through
// pkexec, and ends with the result of the copy that got them. False when
// this process goes on itself (it has the rights); *code is set otherwise.
bool runWithAdministratorRights(const QStringList &args, bool silent, int *code)
{
    if (::geteuid() == 0)
        return false;
    QString why;
    const fmplat::ElevationResult result = fmplat::RunElevatedKeepingDisplay(ownPath(), args, code, &why);
    if (result == fmplat::ElevationResult::Ran)
        return true;
    *code = 1;
    const QString text = Ui().Str("Admin_Rights_Text");
    std::fprintf(stderr, "setup: %s (%s)\n", qPrintable(text), qPrintable(why));
    if (!silent) {
        CMessageBox box;
        box.Show(Ui().Str("App_Name"), text, QString(), Ui().Str("Text_Ok2"), 1);
    }
    return true;
}

// True when the installation's own programs run (fmplat::InstallationProcesses:
// never another account's, never through a link) and the user chose not to
// end them.
bool runningProgramsStop()
{
    const QString folder = Hooks().findInstalledDir();
    if (folder.isEmpty())
        return false;
    const fmplat::InstallationProcesses installation(folder);
    if (installation.Running().isEmpty()) // never this process: the uninstaller runs from there
        return false;
    const UiData &ui = Ui();
    CMessageBox box;
    if (!box.Show(ui.Str("App_Name"), ui.Str("App_Running"), ui.Str("Cancel"), ui.Str("Termination"), 2))
        return true;
    EndInstallationPrograms(installation);
    ShowProgramsLeftRunning();
    return false;
}

// One setup or uninstaller at a time. The lock lies in root's run folder
// (/run/fennmark), which no other account can make or hold anything in: a
// lock in the shared temporary folder would let any account make every
// setup and uninstaller end at once having done nothing. 1 taken, 0 held by
// another, -1 no place for it (said on standard error).
int takeSingleInstanceLock()
{
    const QString folder = fmplat::PrivateNamedObjectFolder();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "setup: %s is not root's alone: no place for setup's lock\n",
                     qPrintable(fmplat::RunFolderOf(0)));
        return -1;
    }
    return fmplat::AcquireNamedLockIn(folder, QString::fromLatin1(kInstanceName)) ? 1 : 0;
}

// Asks every visible window of the other setup (the kit's classes begin
// with "MUI_") to come to the front; how many there were.
int raiseOtherSetupWindows()
{
    std::vector<fmwin::HWND> windows;
    fmwin::EnumWindows(
        [](fmwin::HWND hwnd, fmwin::LPARAM param) -> fmwin::BOOL {
            fmwin::WCHAR name[256];
            const int n = fmwin::GetClassNameW(hwnd, name, 256);
            if (fmwin::IsWindowVisible(hwnd) &&
                QString::fromUtf16(name, n).startsWith(QLatin1String("MUI_"), Qt::CaseInsensitive))
                reinterpret_cast<std::vector<fmwin::HWND> *>(param)->push_back(hwnd);
            return 1;
        },
        reinterpret_cast<fmwin::LPARAM>(&windows));
    for (fmwin::HWND hwnd : windows)
        fmwin::PostMessageW(hwnd, mui::RaiseMessage(), 0, 0);
    return int(windows.size());
}

// Another setup or uninstaller runs: this one changed nothing and says so,
// never a quiet success. Standard error always
// says it; a run with windows also brings the other's windows to the front,
// or says in a box that one runs when the other shows none (a silent run).
int anotherSetupRuns(bool silent)
{
    std::fprintf(stderr, "setup: another setup or uninstaller runs; this one ends without changing anything\n");
    if (!silent && raiseOtherSetupWindows() == 0) {
        CMessageBox box;
        box.Show(Ui().Str("App_Name"), Ui().Str("Setup_Running_Text"), QString(), Ui().Str("Text_Ok2"), 1);
    }
    return kAnotherSetupRuns;
}

int installFlow(const QString &commandLine, bool *installed)
{
    StartupState &state = Startup();
    CInstall first;
    // The folders are checked before anything is touched.
    if (state.silent) {
        first.SetInstallPath(ParseTargetDir(commandLine, Ui().Str("Install_Dir")));
        first.NoteUnsafeInstallation();
    } else {
        if (first.CheckExistingInstallation())
            return 0;
        if (first.existingPath.isEmpty())
            first.ShowModal();
    }
    if (first.flowFlag || first.installPath.isEmpty())
        return first.flowFlag ? 0 : 1;
    if (!first.SettleOnSafeFolder(state.silent != 0))
        return 1;
    if (!first.movedFrom.isEmpty()) {
        first.MoveEarlierInstallation(state.silent != 0);
        if (!state.silent)
            ShowProgramsLeftRunning();
    }
    if (!CreateDirectoryPath(first.installPath)) {
        std::fprintf(stderr, "setup: cannot create the folder %s\n", qPrintable(first.installPath));
        return 1;
    }
    CInstalling page;
    page.progress.installPath = first.installPath;
    page.progress.downloadPhase = 1;
    page.StartWorker();
    WriteInstallIds(first.installPath, state);
    if (state.silent) {
        if (state.silentByList)
            page.ShowModal();
        page.JoinWorker();
    } else {
        page.ShowModal();
        page.JoinWorker();
        ShowProgramsLeftRunning(); // those the worker found in the folder
    }
    const bool ok = page.progress.succeeded;
    *installed = ok;
    if (ok) {
        WriteTryNo(first.installPath, Ui().Int("TryNo"));
        WriteServerIndex(first.installPath, Hooks().serverIndex());
    }
    const QString error = page.progress.Error();
    if (state.silent) {
        Hooks().reportStep(8, ok ? 1 : 2, 0, QString());
        if (!ok)
            std::fprintf(stderr, "setup: %s\n", qPrintable(error));
        else if (int e = 0; !Hooks().runProgram(first.installPath + Ui().Str("Start_App"), &e))
            Hooks().reportStep(7, 5, e, QString());
        return ok ? 0 : 1;
    }
    if (ok && state.launchAfterInstall && !(state.tid1 == 3 && state.tid2 == 1)) {
        Hooks().reportStep(8, 1, 0, QString());
        int e = 0;
        Hooks().runProgram(first.installPath + Ui().Str("Start_App"), &e);
        return 0;
    }
    CInstalled finish(ok, error);
    finish.installPath = first.installPath;
    finish.ShowModal();
    return ok ? 0 : 1;
}

int installAndFinish(const QString &commandLine)
{
    bool installed = false;
    const int code = installFlow(commandLine, &installed);
    if (installed && !remoteConfig().openAfterInstallUrl.isEmpty())
        OpenUrlAfterInstall(remoteConfig().openAfterInstallUrl);
    CFmTallixWrapper::Instance().Uninit();
    return code;
}

// Where setup's windows open: *platform is the Qt platform (empty: the
// session's own choice). A root setup opens them on the X display (Wayland
// desktops run Xwayland; a test build may name another platform); an
// ordinary user's takes the session's, or QT_QPA_PLATFORM. Without a desktop
// only a silent install runs, and it shows nothing (offscreen). False when
// setup has nowhere to show its windows (said on standard error).
bool chooseWindowPlatform(bool root, bool silent, QByteArray *platform)
{
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    bool desktop = x11;
    if (root) {
        *platform = fmplat::QtPlatformForRoot(x11 ? QByteArrayLiteral("xcb") : QByteArray());
    } else {
        *platform = qgetenv("QT_QPA_PLATFORM");
        desktop = desktop || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    }
    if (desktop || !platform->isEmpty())
        return true;
    if (!silent) {
        std::fprintf(stderr, "setup: no desktop session to show the installer in; "
                             "run it from the desktop, or silently with /s d=<folder>\n");
        return false;
    }
    *platform = QByteArrayLiteral("offscreen");
    return true;
}

// Before a root setup's application object: Qt takes no setting from the
// environment and plug-ins only from its own folder.
void confineQt(const QByteArray &platform)
{
    if (const QString note = fmplat::ConfineQtForRoot(platform); !note.isEmpty())
        std::fprintf(stderr, "setup: %s\n", qPrintable(note));
}
} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const QString commandLine = args.join(' ');
    const QString self = argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString();
    // Run as root (through pkexec, sudo or a root shell), setup lets Qt take
    // nothing from its caller: no option of Qt's is accepted, and the
    // application object sees no argument at all (setup reads its own above).
    const bool root = ::geteuid() == 0;
    int qtArgc = argc;
    if (root) {
        if (const QString refusal = fmplat::QtOptionRefusal(args); !refusal.isEmpty()) {
            std::fprintf(stderr, "setup: refusing to run as root: %s\n", qPrintable(refusal));
            return 1;
        }
        qtArgc = std::min(argc, 1);
    }

    switch (ModeOf(commandLine)) {
    case Mode::Usage:
        std::fputs(UsageText().toUtf8().constData(), stdout);
        return 0;
    case Mode::Pack: {
        if (root)
            confineQt(QByteArray());
        QCoreApplication app(qtArgc, argv);
        const QString program = ownPath();
        const PackResult r = PackOfflineInstaller(program, args.mid(1), QFileInfo(program).absolutePath());
        for (const QString &added : r.added)
            std::printf("added %s\n", qPrintable(added));
        for (const QString &problem : r.problems)
            std::fprintf(stderr, "setup -p: %s\n", qPrintable(problem));
        if (!r.added.isEmpty())
            std::printf("wrote %s\n", qPrintable(r.target));
        return r.ok() ? 0 : 1;
    }
    case Mode::Install:
        break;
    }

    QByteArray platform;
    if (!chooseWindowPlatform(root, StartsSilent(commandLine), &platform))
        return 1;
    if (root)
        confineQt(platform);
    else if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    // A widgets application: the folder chooser of the first page is its dialog.
    QApplication app(qtArgc, argv);
    if (root)
        fmplat::KeepQtPluginsInSystemFolder();
    const QString program = ownPath();
    StartupState &state = Startup();
    state.moduleFolder = QFileInfo(program).absolutePath();
    if (StartsSilent(commandLine))
        state.silent = 1;
    ParseSetupCommandLine(commandLine, QFileInfo(self).fileName(), &state);
    if (state.language.isEmpty())
        state.language = GetSetupLanguage(state.moduleFolder);

    RegisterSetupArt();
    RegisterShippedUiData();
    QByteArray document;
    fmplat::res::LoadOwnResource(QStringLiteral("XML"), kUiDataId, kUiDataLanguage, &document);
    CFileVersionInfo version;
    LoadUiData(Ui(), state.language, document, &state, version.Create(nullptr) ? version.GetFileVersion() : QString());

    int elevatedCode = 0;
    if (runWithAdministratorRights(args, state.silent != 0, &elevatedCode))
        return elevatedCode;
    // What root makes here (folders, unpacked programs, the uninstaller) is
    // writable by root alone, whatever umask pkexec passed on.
    ::umask(022);
    if (const int lock = takeSingleInstanceLock(); lock <= 0)
        return lock < 0 ? 1 : anotherSetupRuns(state.silent != 0);
    for (const char *item : {"User_Agreement_Url", "Privacy_Url"})
        Ui().strings[item] = CompleteDocumentAddress(Ui().Str(item), state.language);
    const ServerChoice servers = ChooseRegionByPing(state.moduleFolder);
    Hooks().serverIndex = [index = servers.index] { return index; };
    startReports(state, servers);
    fetchRemoteConfig(servers);
    if (IsSilentByTid(state.tid1, state.tid2, remoteConfig().silentPairs)) {
        state.silent = 1;
        state.silentByList = true;
    }

    if (GetOsVersionClass() <= 1) {
        CMessageBox box;
        box.Show(Ui().Str("App_Name"), Ui().Str("Run_Os_Too_Old_Text"), QString(), Ui().Str("Text_Ok2"), 1);
        return 1;
    }
    // A silent run has nobody to ask: the install worker and the uninstaller end
    // the programs running from the folder themselves.
    if (!state.silent && runningProgramsStop())
        return 0;
    if (IsUninstallerInstance(program, Ui().Str("Uninst_App")))
        return UninstallFlow(QFileInfo(program).absolutePath(), state.silent != 0);
    return installAndFinish(commandLine);
}

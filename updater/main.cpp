// upwell, the updater program.
#include "App.h"
#include "Log.h"
#include "Machine.h"
#include "MainDlg.h"
#include "Updater.h"

#include "WinUi.h"
#include "system/QtForRoot.h"
#include "system/System.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"
#include "tray/TrayQt.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// The run without a window: upwell updates silently and ends with the run's
// result (no desktop session, or the window's data cannot be loaded).
class NoWindowUi : public upwell::IKUpdateUi {
public:
    int OnUpdateEvent(int, uint32_t, uint32_t) override { return 0; }
    int InitUi() override { return -1; }
    void SetUpdate(upwell::IKUpdate *, int) override {}
    int CreateUi() override { return -1; }
    int RunUi() override { return 0; }
};

// A window needs a desktop session a user sees.
bool desktopSession()
{
    if (fmplat::TestSettingBytes(fmplat::TestSetting::WinUiBackend) == "headless" ||
        qgetenv("QT_QPA_PLATFORM") == "offscreen")
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// "upwell -bootpending": only the files that waited for a restart are
// installed (the boot-time unit runs it before anybody logs in). 0 all
// installed or nothing waited, 1 some failed, 2 the record was refused,
// 3 another upwell runs (it installs them itself).
int BootPending()
{
    upwell::UseRunFolderForNamedObjects();
    const QString programDir = upwell::machine().programDir;
    upwell::Log().Open(programDir + QStringLiteral("upwell.log"));
    upwell::LogPrintf("upwell -bootpending");
    int code = 3;
    if (fmplat::AcquireNamedLock(upwell::kInstanceLockName)) {
        const int failed = upwell::run::RunPendingOperations(programDir);
        code = failed < 0 ? 2 : (failed > 0 ? 1 : 0);
        fmplat::ReleaseNamedLock(upwell::kInstanceLockName);
    }
    upwell::Log().Stop();
    return code;
}

// The exit code of a root run refused for the program's path or an option of Qt's.
constexpr int kRefusedAsRoot = 4;

QString OwnProgram()
{
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QStringLiteral("/proc/self/exe") : exe;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Run as root (the boot unit, an elevated update): only from a path no
    // other account could have changed, since it replaces programs root runs,
    // and with nothing for Qt from its caller: no option of Qt's, no setting
    // from the environment, plug-ins from Qt's own folder, and an application
    // object that sees no argument at all (upwell reads its own above).
    int qtArgc = argc;
    if (::geteuid() == 0) {
        QString fault;
        if (fmplat::IsRootOnlyPath(OwnProgram(), &fault))
            fault = fmplat::QtOptionRefusal(arguments);
        if (!fault.isEmpty()) {
            std::fprintf(stderr, "upwell: refusing to run as root: %s\n", qPrintable(fault));
            return kRefusedAsRoot;
        }
        // The window opens on the X display; without one upwell runs without
        // a window (a test build may name the platform).
        const QByteArray platform = qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb";
        if (const QString note = fmplat::ConfineQtForRoot(fmplat::QtPlatformForRoot(platform)); !note.isEmpty())
            std::fprintf(stderr, "upwell: %s\n", qPrintable(note));
        qtArgc = std::min(argc, 1);
    }
    if (arguments.size() == 1 && arguments.first() == QLatin1String("-bootpending"))
        return BootPending();
    std::unique_ptr<QApplication> app;
    std::unique_ptr<fmplat::tray::QtHost> trayHost;
    std::unique_ptr<upwell::IKUpdateUi> ui;
    if (desktopSession()) {
        app = std::make_unique<QApplication>(qtArgc, argv);
        if (::geteuid() == 0)
            fmplat::KeepQtPluginsInSystemFolder();
        // The tray icon of an update in the background; its clicks come back
        // to the window as its callback message.
        trayHost = std::make_unique<fmplat::tray::QtHost>();
        fmplat::tray::SetHost(trayHost.get());
        fmplat::tray::SetCallback([](uint64_t window, uint32_t message, uint32_t id, uint32_t notice) {
            fmwin::PostMessageW(reinterpret_cast<fmwin::HWND>(uintptr_t(window)), message, id, notice);
        });
        auto window = std::make_unique<upwell::PellupMainDlg>();
        // The re-update installs the files an earlier run left waiting,
        // asking a running Veskar to end first (it is started again after).
        window->SetReupdateWork([] {
            upwell::run::KQuarnUpdate reupdate;
            if (reupdate.Init() == 0)
                reupdate.ReupdateFromWindow();
        });
        ui = std::move(window);
    } else {
        ui = std::make_unique<NoWindowUi>();
    }
    const int code = upwell::UpwellMain(arguments, std::move(ui), std::make_unique<upwell::run::KUpdater>());
    fmplat::tray::SetCallback(nullptr);
    fmplat::tray::SetHost(nullptr);
    return code;
}

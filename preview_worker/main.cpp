// Tessivo, the preview worker: turns the bytes of found files into preview
// pictures for Veskar, in a process of its own that runs as the desktop user,
// so that a decoder that crashes or hangs costs this process only.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "MFun.h"
#include "MSubmitDump.h"
#include "PreviewImageJob.h"
#include "WorkServer.h"
#include "PdfRepair.h"
#include "WorkerModes.h"
#include "system/TestSettings.h"

namespace {

// The log goes to the user's state folder: the worker never writes into the program folder.
QString userLogFolder()
{
    QString state = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (state.isEmpty() || !QDir::isAbsolutePath(state))
        state = QDir::homePath() + "/.local/state";
    return state + "/fennmark";
}

void initLogAndSettings(const QStringList &arguments, const QString &programFolder)
{
    SetAppPaths(programFolder);
    AppGlobals &g = AppGlobals::instance();
    bool daemon = false;
    for (const QString &a : arguments)
        daemon = daemon || a.compare("-daemon", Qt::CaseInsensitive) == 0;
    const QString folder = userLogFolder();
    g.logFilePath = folder + (daemon ? "/Tessivo_daemon.log" : "/Tessivo.log");
    const QString level = MFun::GetConfigValue("log");
    if (!level.isEmpty()) {
        g.logLevel = level.toInt();
        if (g.logLevel > 0)
            QDir().mkpath(folder);
    }
    qInstallMessageHandler(LogOutput);
}

// The worker's own ceiling on memory (setting "preview_worker_memory_mb",
// default 8 GiB of address space; 0 lifts it): a decoder that runs away
// fails inside this process. No core files of found data are left behind.
void limitResources()
{
    struct rlimit none {0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
    const QString configured = MFun::GetConfigValue("preview_worker_memory_mb");
    const qint64 mb = configured.isEmpty() ? 8192 : configured.toLongLong();
    if (mb > 0) {
        struct rlimit as {rlim_t(mb) * 1024 * 1024, rlim_t(mb) * 1024 * 1024};
        ::setrlimit(RLIMIT_AS, &as);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bool server = WorkerRunsServer(arguments);
    // The server draws into images only and the conversion draws nothing: neither needs a display.
    if (server || IsConvertStart(arguments))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Plug-ins come from the program folder first (the optional decoders live there).
    const QString plugins = programFolder + "/plugins";
    qputenv("PATH", QFile::encodeName(plugins + ":" + plugins + "/imagemagick:") + qgetenv("PATH"));
    QCoreApplication::addLibraryPath(plugins);
    initLogAndSettings(arguments, programFolder);
    MFun::LoadPreviewExtensions();
    // The worker exists so that decoders may crash: a crash leaves a dump in
    // the user's state folder, which the next Veskar start takes and sends.
    const QString dumps = userLogFolder();
    if (QDir().mkpath(dumps))
        MSubmitDump::InitDump(false, dumps);

    if (RunConvertModeIfAsked(arguments))
        return 0;
    if (!server) {
        RunPlayerMode(arguments);
        return 0;
    }
    limitResources();
    // A fresh private folder for the copies some producers need; gone at exit.
    const QString runtime = tessivo::WorkerRuntimeFolder();
    QTemporaryDir temp((runtime.isEmpty() ? QDir::tempPath() : runtime) + "/tessivo-XXXXXX");
    if (temp.isValid()) {
        QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        SetWorkerTempFolder(temp.path());
    }
    // The PDF repair plug-in beside the program (tests name theirs); trust-checked before it loads.
    const QString plugin = fmplat::TestSettingPath(fmplat::TestSetting::PdfPlugin);
    LoadPdfRepairPlugin(plugin.isEmpty() ? DefaultPdfRepairPluginPath() : plugin);
    {
        tessivo::WorkServer workServer;
        QStringList all = arguments;
        all.prepend(QCoreApplication::applicationFilePath());
        if (workServer.init(all))
            app.exec();
    }
    temp.remove();
    // Task threads that are still stuck in a decoder are not waited for.
    ::_exit(0);
}

// Veskar: start-up in a fixed order, the cases that end it before any window,
// the event loop, and the shutdown of its services in reverse dependency order.
// Every step leaves a "Startup N:" / "Shutdown N:" debug line: before the log
// handler is installed (step 15) these reach standard error, afterwards dr.log.
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QMetaType>
#include <QPixmap>
#include <QSharedMemory>
#include <QSharedPointer>
#include <QSocketNotifier>
#include <QThreadPool>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "AppServices.h"
#include "CmdLineParser.h"
#include "InstanceWindowCommands.h"
#include "MApplication.h"
#include "MFun.h"
#include "MKrintoSDK.h"
#include "MLoadOfficeFile.h"
#include "MLanguage.h"
#include "MMainDialog.h"
#include "MMessageDlg.h"
#include "MMsg.h"
#include "MMsgServer.h"
#include "MPreviewLoader.h"
#include "PreviewItem.h"
#include "MStartDialog.h"
#include "MTrim.h"
#include "QtHelper.h"
#include "RootStart.h"
#include "SdkWrapper.h"
#include "StartUpdater.h"
#include "system/Elevation.h"
#include "MScanDialog.h"
#include "system/System.h"
#include "system/QtForRoot.h"
#include "system/TrustedFile.h"

Q_DECLARE_METATYPE(QSharedPointer<QPixmap>)
Q_DECLARE_METATYPE(QSharedPointer<QSharedMemory>)

namespace {

// How long the shutdown waits for the scans it cancelled, and for the
// engine's release (the closes of its disks).
constexpr int kShutdownScanWaitMs = 5000;

const char *const kSingleInstanceKey = "RE_2024_05_15{BE8672CA-860D-4F88-B7D6-25025CADE6AA}";
// A root Veskar with no display to open its windows on.
constexpr int kExitNoGraphicalSession = 3;
// A Veskar that could make no instance channel a later start would reach.
constexpr int kExitNoInstanceChannel = 4;


// SIGTERM and SIGINT end the event loop, so a session logout or a service
// stop still runs the orderly shutdown (and restores TRIM).
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    ssize_t ignored = ::write(g_signalPipe[1], &byte, 1);
    (void)ignored;
}

void watchTerminationSignals(QObject *owner)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, owner, [](int fd) {
        char byte = 0;
        if (::read(fd, &byte, 1) == 1)
            qDebug().noquote() << QString("Shutdown requested by signal %1").arg(int(byte));
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// A process that ends early leaves no instance socket or shared-memory block
// behind; the orderly shutdown closes the server itself.
struct NamedObjectsCleanup {
    ~NamedObjectsCleanup()
    {
        MMsgServer::instance().Close();
        MFun::ReleaseSingleInstanceBlock();
    }
};

// Without the right to read the machine's disks (why: what reading them
// said), Veskar asks for it once: it runs itself again through pkexec (our
// polkit action keeps the display) and ends with that copy's result. True
// when that copy ran. When it could not (pkexec absent, refused or
// cancelled), this process goes on without disks and the main window says
// why.
// The tool modes need no disks: they run here, without asking. The elevated
// copy gets Veskar's own arguments only.
bool restartWithDiskRights(const QString &why, int *exitCode)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (rootstart::AsksForToolMode(arguments))
        return false;
    QString how;
    const fmplat::ElevationResult result = fmplat::RunElevated(
        QCoreApplication::applicationFilePath(), rootstart::ArgumentsForElevatedCopy(arguments), exitCode, &how);
    if (result == fmplat::ElevationResult::Ran) {
        qDebug().noquote() << QString("The copy started with administrator rights ended with %1").arg(*exitCode);
        return true;
    }
    AppGlobals &g = AppGlobals::instance();
    g.diskRightsMissing = true;
    g.diskRightsAsk = result;
    g.diskRightsReason = why + "; " + how;
    qDebug().noquote() << "Disk rights: " + g.diskRightsReason;
    return false;
}

// A root Veskar reads disks for whoever started it: before the application
// object loads any of Qt's plug-ins it takes only its own arguments, only a
// program no other account could have swapped when polkit started it (polkit
// named this path; an account that can change it could have put anything
// here), and none of Qt's settings from the environment. False with the
// reason on standard error when it must not go on.
bool rootMayStart(int argc, char **argv, bool *noDisplay)
{
    if (::geteuid() != 0)
        return true;
    const bool throughPolkit = qEnvironmentVariableIsSet("PKEXEC_UID");
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString refused = rootstart::RefusedArgument(arguments, throughPolkit);
    if (!refused.isEmpty()) {
        qCritical().noquote() << "Refusing to run as root: " + refused + " is not an argument Veskar takes" +
                                     (throughPolkit ? " when started through polkit" : "");
        return false;
    }
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (QString fault; throughPolkit && !fmplat::IsRootOnlyPath(program, &fault)) {
        qCritical().noquote() << "Refusing to run as root: " + fault;
        return false;
    }
    // Its windows open on the X display (a test build may name another platform).
    const QByteArray platform = fmplat::QtPlatformForRoot(QByteArrayLiteral("xcb"));
    if (const QString note = fmplat::ConfineQtForRoot(platform); !note.isEmpty())
        qWarning().noquote() << note;
    // Without a display Qt would end the process with an abort and a note
    // about plug-ins, which tells a person nothing.
    if (QString why; platform == "xcb" && !fmplat::XDisplayReachable(&why)) {
        qCritical().noquote() << "Veskar needs a graphical session to show its windows, and there is none: " + why +
                                     ". Start Fennmark from the desktop of the user who needs it.";
        *noDisplay = true;
        return false;
    }
    return true;
}

// A later start finds the instance of its user: it hands its command to it
// or brings its window forward; the box below is shown only when that
// instance is alive but answers nothing, and the person decides.
bool waitForRunningInstance()
{
    MLanguage::instance()->addBuiltInTranslations();
    MLanguage::instance()->setLocale(QLocale::system());
    MMessageDlg box(nullptr);
    box.setTitle(QStringLiteral("Fennmark"));
    box.setMessage(QObject::tr("Fennmark is already running, but it is not answering right now. It may be busy "
                               "with a disk that responds slowly. Wait for it, or quit and try again later?"),
                   QObject::tr("Quit"), QObject::tr("Wait"));
    return box.ask();
}

// Why a command of this user's start was not taken by the Veskar that runs
// for the user with administrator rights (its window came forward instead).
// An exit request comes from a program (the updater): a line on standard
// error says it. Files to shred come from a person: a box says it too.
void sayWhyNotTaken(qint32 type)
{
    const bool shred = type == mmsg::kShredTarget;
    qWarning().noquote() << QString("The Fennmark that runs with administrator rights for this user takes no %1 "
                                    "from this user's programs; its window was brought forward")
                                .arg(shred ? "files to shred" : "exit request");
    if (!shred)
        return;
    MLanguage::instance()->addBuiltInTranslations();
    MLanguage::instance()->setLocale(QLocale::system());
    const std::unique_ptr<MMessageDlg> box(MakeShredNotTakenBox());
    box->ask();
}

// One Veskar per desktop user, whoever started it: an ordinary user's start
// hands its command to the Veskar that runs for that user with
// administrator rights (no need to ask for the password again), and, before
// it asks for disk rights itself, to the user's own instance (the elevated
// copy would otherwise become a second Veskar). True when this start ends.
bool handedToInstanceOfThisUser(bool canReadDisks)
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (::geteuid() == 0 || MFun::HasSwitch(arguments, QStringLiteral("Test")) ||
        rootstart::AsksForToolMode(arguments))
        return false;
    qint32 notTaken = 0;
    if (!MFun::HandToInstanceOfThisUser(arguments, !canReadDisks, &notTaken))
        return false;
    if (notTaken != 0)
        sayWhyNotTaken(notTaken);
    return true;
}

// A root start for a user through pkexec or sudo (what the file manager's
// actions run) and that user's own instance, which cannot read disks, are
// one Veskar: the user's own gives way, asking its user first when that
// would end a scan or drop found files. Kept: its window came forward and
// this start ends.
MFun::OwnInstance usersOwnInstance()
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (::geteuid() != 0 || MFun::HasSwitch(arguments, QStringLiteral("Test")) ||
        rootstart::AsksForToolMode(arguments))
        return MFun::OwnInstance::None;
    const MFun::OwnInstance own = MFun::AskOwnInstanceOfElevatingUserToGiveWay();
    if (own == MFun::OwnInstance::Kept)
        qWarning() << "The Fennmark this user opened without administrator rights was kept; its window was brought "
                      "forward and this start ends";
    return own;
}

// No instance channel: a later start could not reach this Veskar and would
// open a second one beside it. Said on standard error and in the log.
int endWithoutChannel(const QString &why)
{
    const QString text = "Fennmark cannot run: " + why + ". A later start could not reach this one.";
    qCritical().noquote() << text;
    InitAppPaths();
    qCritical().noquote() << text;
    return kExitNoInstanceChannel;
}

void step(int n, const char *what) { qDebug().noquote() << QString("Startup %1: %2").arg(n).arg(QLatin1String(what)); }
void down(int n, const char *what) { qDebug().noquote() << QString("Shutdown %1: %2").arg(n).arg(QLatin1String(what)); }

} // namespace

int main(int argc, char **argv)
{
    // 1. The Windows build picks its platform plugin here; on Linux the desktop
    // session (or QT_QPA_PLATFORM set by the caller) chooses it, and a root
    // Veskar chooses the X display itself (rootMayStart).
    step(1, "environment");
    // Without TZ the C library looks at /etc/localtime again on every local
    // time conversion (a file check per call); the engine converts the times
    // of every record it lists. Naming the same default zone once, before any
    // thread starts, keeps the zone and drops that cost.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", ":/etc/localtime");

    step(2, "meta types");
    qRegisterMetaType<QSharedPointer<QPixmap>>("QSharedPointer<QPixmap>");
    // Qt registers the conversion of a shared pointer to a QObject subclass into QObject* with the type.
    qRegisterMetaType<QSharedPointer<QSharedMemory>>("QSharedPointer<QSharedMemory>");

    step(3, "high-DPI attributes");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    if (bool noDisplay = false; !rootMayStart(argc, argv, &noDisplay))
        return noDisplay ? kExitNoGraphicalSession : 1;

    NamedObjectsCleanup cleanup;
    step(4, "application object");
    auto app = std::make_unique<MApplication>(argc, argv);
    if (::geteuid() == 0)
        fmplat::KeepQtPluginsInSystemFolder();
    SetAppPaths(ProgramFolder()); // the services below read the program folder

    step(5, "Wine check");
    if (fmplat::IsRunningUnderWine()) {
        QMessageBox::critical(nullptr, QObject::tr("Error"),
                              QObject::tr("This product does not support running in the Wine environment."),
                              QMessageBox::Ok);
        return 0;
    }

    QString noDiskRights;
    const bool canReadDisks = fmplat::CanReadDisks(&noDiskRights);
    if (handedToInstanceOfThisUser(canReadDisks)) {
        qDebug() << "Exit Msg";
        return MFun::HandOverResult();
    }

    // Before the instance server: the elevated copy must find no first
    // instance in the way.
    int elevatedResult = 0;
    if (!canReadDisks && restartWithDiskRights(noDiskRights, &elevatedResult))
        return elevatedResult;

    step(6, "instance server");
    const bool isServer = MMsgServer::instance().Init();
    if (const QString why = MMsgServer::instance().channelProblem(); !why.isEmpty())
        return endWithoutChannel(why);
    MMsgServer::instance().SetWindowCommands(&InstanceWindowCommands::instance());
    if (isServer && !MFun::HasSwitch("Test"))
        startUpdater(true);

    step(7, "commands for a running instance");
    if (MFun::ParseCommandLine(isServer)) {
        qDebug() << "Exit Msg";
        return MFun::HandOverResult();
    }

    step(8, "command line");
    fm::cmdLine::CmdLineParser::instance().Parse(QCoreApplication::arguments().join(' '));

    step(9, "single instance");
    if (!MFun::AcquireSingleInstanceBlock(QString::fromLatin1(kSingleInstanceKey))) {
        for (;;) {
            const MFun::RunningInstance running = MFun::ReachRunningInstance(QString::fromLatin1(kSingleInstanceKey));
            if (running == MFun::RunningInstance::Shown)
                return 0; // its window comes forward
            if (running == MFun::RunningInstance::Taken)
                break; // it had ended or is stuck in the kernel: this start takes its place
            qDebug() << "Single instance: the running instance does not answer";
            if (!waitForRunningInstance()) {
                qDebug() << "Single instance: quit while the running instance did not answer";
                return 1;
            }
        }
    }
    const MFun::OwnInstance own = usersOwnInstance();
    if (own == MFun::OwnInstance::Kept)
        return 0;

    step(10, "tool modes");
    if (MFun::ScrambleFeatureFile()) {
        qDebug() << "Enc Or Dec File.";
        return 0;
    }
    if (MFun::ConvertIniFile()) {
        qDebug() << "Enc Dec Ini File";
        return 0;
    }

    step(11, "user data store");
    UserDataStore::instance().load();
    step(12, "font");
    QtHelper::SetAppFont();
    step(13, "style sheet");
    app->setStyleSheet(QtHelper::LoadStyleSheets({"://qss/base.qss"}));
    step(14, "translations");
    MLanguage::instance()->addBuiltInTranslations();

    InitAppPaths();
    step(15, "paths, settings and log");
    if (own == MFun::OwnInstance::GaveWay)
        qDebug() << "Single instance: the user's own Fennmark gave way to this one";
    if (AppGlobals::instance().diskRightsMissing)
        qDebug().noquote() << "Disks cannot be read without administrator rights: " +
                                  AppGlobals::instance().diskRightsReason;

    step(16, "language");
    QtHelper::SetLanguageID(QtHelper::GetLanguageID(), false);

    step(17, "crash dumps");
    MSubmitDump::InitDump(true);

    step(18, "engine");
    auto *sdk = new MKrintoSDK;
    if (!sdk->init()) {
        qDebug() << "Init Lib Error!";
        delete sdk;
        return -1;
    }

    step(19, "conversion job");
    if (QThreadPool::globalInstance())
        QThreadPool::globalInstance()->start(new MLoadOfficeFile);

    step(20, "TRIM off");
    MTrim::instance().Disable();

    step(21, "device list");
    SdkWrapper::instance();
    // The thumbnail view and the preview pane show the preview loader's pictures.
    InstallPreviewTiles();

    step(22, "start window");
    MMainDialog *mainWindow = nullptr;
    auto *start = new MStartDialog(&mainWindow, nullptr);
    showStartDialogUnlessScanRequested(start);

    watchTerminationSignals(app.get());
    step(23, "event loop");
    const int result = app->exec();

    down(1, "TRIM restore");
    MTrim::instance().Restore();
    // Before anything that may wait on a disk (a device refresh or a preview
    // read stuck on a disk that does not answer can keep this process from
    // ending for minutes): the next start must find neither the channel nor
    // the block of an instance that no longer serves them.
    down(2, "instance server and single-instance block");
    MMsgServer::instance().Close();
    MFun::ReleaseSingleInstanceBlock();
    down(3, "preview loader");
    const bool engineFree = MPreviewLoader::quit();
    down(4, "device list");
    if (!SdkWrapper::release()) {
        // A device refresh that did not end when asked (a device that does
        // not answer): the engine is not released under it, the process ends.
        qDebug() << "Shutdown: device refresh still running, engine release skipped";
        std::_Exit(result);
    }
    down(5, "engine");
    // A scan stuck in a read of a disk that stopped answering never ends:
    // after a bounded wait the process ends the quick way, as for a stuck
    // refresh (the kernel may hold the ended process until the disk answers).
    if (!MScanDialog::endScansForShutdown(kShutdownScanWaitMs)) {
        qDebug() << "Shutdown: a scan still waits on a disk, engine release skipped";
        std::_Exit(result);
    }
    // A preview job that is still inside an engine read keeps the engine:
    // releasing it under the job would free what the job reads. The release
    // closes the disks, and a close can wait in the kernel as long as a read
    // of a disk that stopped answering: it is waited for a while, then left.
    if (engineFree) {
        if (!sdk->releaseWithin(kShutdownScanWaitMs)) {
            qDebug() << "Shutdown: the engine's release waits on a disk, left behind";
            std::_Exit(result);
        }
        delete sdk;
    }
    down(6, "main window");
    delete mainWindow;
    down(7, "remote configuration");
    CloudConfig::instance()->stop();
    down(8, "conversion tracker");
    ReleaseConversionTracker(ConversionTracker());
    down(9, "application object");
    app.reset();
    return result;
}

// Setup (and its uninstaller) and upwell run as root, and Qt's application
// object loads the plug-ins its command line and its environment name. Run
// as root they take none: an option of Qt's on the command line is refused
// before anything is loaded, and plug-in folders named in the environment are
// not used (the program says so). The plug-in here leaves a mark when it is
// loaded; the same start as an ordinary user loads it, which shows the
// fixture would be noticed.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "FmTestSupport.h"
#include "MarkerPluginFolder.h"
#include "system/QtForRoot.h"

namespace {

constexpr uid_t kUnprivileged = 65534;

struct Ran {
    int exitCode = -1; // -1: did not end by itself
    QByteArray err;
};

// The environment of a start: the test's own, with no display and none of
// Qt's or the windows' settings, plus `env`.
QProcessEnvironment startEnvironment(const QStringList &env)
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const QString &name : e.keys())
        if (name.startsWith(QLatin1String("QT_")))
            e.remove(name);
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "FM_WINUI_BACKEND", "PKEXEC_UID", "SUDO_UID"})
        e.remove(QString::fromLatin1(name));
    for (const QString &pair : env)
        e.insert(pair.section('=', 0, 0), pair.section('=', 1));
    return e;
}

Ran run(const QString &program, const QStringList &args, const QStringList &env, bool asRoot)
{
    QProcess p;
    p.setProcessEnvironment(startEnvironment(env));
    if (asRoot)
        p.start(program, args);
    else
        p.start("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args);
    Ran ran;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    } else if (p.exitStatus() == QProcess::NormalExit) {
        ran.exitCode = p.exitCode();
    }
    ran.err = p.readAllStandardError();
    return ran;
}

bool copyProgram(const QString &from, const QString &to)
{
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                  QFile::ReadOther | QFile::ExeOther);
}

} // namespace

TEST(RootQt, SetupAndUpwellAsRootLoadNoPluginTheirCallerNames)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    // The test builds (the same start-up code as the shipped programs), so a
    // root start that went on changes only the machine places below. The
    // uninstaller is setup under that name, in a folder only root can change
    // (as every program root runs) that every account may read.
    QTemporaryDir programs(fmtest::RootOnlyTemplate("root-qt"));
    ASSERT_TRUE(programs.isValid());
    ::chmod(QFile::encodeName(programs.path()).constData(), 0755);
    const QString setup = fmtest::RootRunnable(FM_SETUP_TEST_HOST), uninstall = programs.filePath("uninstall"),
                  upwell = fmtest::RootRunnable(FM_UPWELL_TEST_HOST);
    ASSERT_FALSE(setup.isEmpty() || upwell.isEmpty());
    ASSERT_TRUE(copyProgram(setup, uninstall));
    // The test builds' machine places, locks and home; setup's install folder
    // lies there too: in the system's temporary folder, which a root setup
    // refuses, so its silent install ends having made its application object
    // and changed nothing.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString places = scratch.path();
    const QStringList testPlaces{"FM_NAMED_OBJECT_DIR=" + places,
                                 "FM_REGISTRY_ROOT=" + places + "/registry",
                                 "FM_REGISTRY_VOLATILE_ROOT=" + places + "/registry-volatile",
                                 "FM_POLKIT_ACTIONS_DIR=" + places + "/polkit-actions",
                                 "FM_SETUP_SYSTEMD_DIR=" + places + "/systemd",
                                 "FM_APPLICATIONS_DIR=" + places + "/applications",
                                 "FM_UPWELL_PROGRAM_DIR=" + places + "/upwell",
                                 "FM_PREVIEW_ACCOUNT=nobody",
                                 "HOME=" + places + "/home"};
    const QStringList setupEnv = testPlaces + QStringList{"FM_SETUP_TEST_WORKER=fail",
                                                          "FM_SETUP_TEST_SERVER_GROUPS=127.0.0.1,,127.0.0.1:9,sv",
                                                          "QT_QPA_PLATFORM=offscreen"};
    // upwell makes its application object only for a window: a display, and
    // a platform that is not offscreen ("-initwd" then ends it at once).
    const QStringList upwellEnv = testPlaces + QStringList{"DISPLAY=:fmtest", "QT_QPA_PLATFORM=minimal"};
    const QStringList qtOptions{"-platformpluginpath", "{plugins}", "-platform", "offscreen"};
    const char *const refusedSetup = "setup: refusing to run as root: -platformpluginpath is an option of Qt's";
    const char *const notUsed = "Qt's settings from the environment are not used by a program running as root: ";

    struct Case {
        const char *what;
        QString program;
        QStringList args; // "{plugins}": the plug-in's folder
        QStringList env;  // "{root}": the folder above it
        int rootExit;     // what the root start ends with
        QByteArray rootSays;
    } cases[] = {
        {"setup, plug-in folder on the command line", setup, QStringList{"/s", "d=" + places} + qtOptions, setupEnv, 1,
         refusedSetup},
        {"uninstaller, plug-in folder on the command line", uninstall, QStringList{"/s"} + qtOptions, setupEnv, 1,
         refusedSetup},
        {"upwell, plug-in folder on the command line", upwell, QStringList{"-initwd"} + qtOptions, upwellEnv, 4,
         "upwell: refusing to run as root: -platformpluginpath is an option of Qt's"},
        {"setup, platform plug-in folder in the environment", setup, {"/s", "d=" + places},
         setupEnv + QStringList{"QT_QPA_PLATFORM_PLUGIN_PATH={plugins}"}, 1,
         QByteArray("setup: ") + notUsed + "QT_QPA_PLATFORM_PLUGIN_PATH"},
        {"setup, plug-in folder in the environment", setup, {"/s", "d=" + places},
         setupEnv + QStringList{"QT_PLUGIN_PATH={root}"}, 1, QByteArray("setup: ") + notUsed + "QT_PLUGIN_PATH"},
        {"upwell, platform plug-in folder in the environment", upwell, {"-initwd"},
         upwellEnv + QStringList{"QT_QPA_PLATFORM_PLUGIN_PATH={plugins}"}, 0,
         QByteArray("upwell: ") + notUsed + "QT_QPA_PLATFORM_PLUGIN_PATH"},
        {"upwell, plug-in folder in the environment", upwell, {"-initwd"},
         upwellEnv + QStringList{"QT_PLUGIN_PATH={root}"}, 0, QByteArray("upwell: ") + notUsed + "QT_PLUGIN_PATH"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        fmtest::MarkerPluginFolder plugin;
        ASSERT_TRUE(plugin.make(FM_MARKER_PLATFORM, QStringLiteral("platforms")));
        const auto fill = [&](QStringList list) {
            list.replaceInStrings(QStringLiteral("{plugins}"), plugin.plugins());
            return list.replaceInStrings(QStringLiteral("{root}"), plugin.root());
        };

        const Ran root = run(c.program, fill(c.args), fill(c.env), true);
        EXPECT_EQ(root.exitCode, c.rootExit) << root.err.constData();
        EXPECT_TRUE(root.err.contains(c.rootSays)) << root.err.constData();
        EXPECT_FALSE(QFileInfo::exists(plugin.mark(0))) << "the plug-in was loaded as root";

        // The control: an ordinary user's start loads it (and Qt, finding no
        // platform in it, ends the program).
        const Ran user = run(c.program, fill(c.args), fill(c.env), false);
        EXPECT_TRUE(QFileInfo::exists(plugin.mark(kUnprivileged))) << user.err.constData();
    }
}

// Qt's options, in the forms Qt reads them, against the switches of the
// programs that run as root (setup's, upwell's), which stay theirs.
TEST(RootQt, QtOptionsAreToldFromTheProgramsOwnSwitches)
{
    struct Case {
        QStringList arguments;
        const char *qtOption; // "": none
    } cases[] = {
        {{"-platformpluginpath", "/tmp/x"}, "-platformpluginpath"},
        {{"/s", "d=/opt", "--platform", "xcb"}, "--platform"},
        {{"-style=fusion"}, "-style=fusion"},
        {{"-stylesheet", "/tmp/a.qss"}, "-stylesheet"},
        {{"-autorun", "-qmljsdebugger=port:1"}, "-qmljsdebugger=port:1"},
        {{"-testability"}, "-testability"},
        {{"-plugin", "evdevtouch"}, "-plugin"},
        {{"-display", ":1"}, "-display"},
        {{"-nograb"}, "-nograb"},
        // setup: silent, folder, identifiers, language, no start after the install
        {{"/s", "-s", "-i", "/i", "d=/srv/-style", "/tid1:8", "/tid2:1", "/Language:de", "-Language:de", "/Test",
          "-Test"},
         ""},
        {{"-p", "a32.7z", "b64.7z", "uidata.xml"}, ""},
        {{"-?"}, ""},
        // upwell: its switches, any case, values after a colon
        {{"-autorun", "-skipcs3", "/continue", "-std", "-lan:/srv/up date", "-filter:data,bin", "-channel:x",
          "-bootpending", "-initwd", "-S", "-fromupdate"},
         ""},
        // Qt's names compare exactly, and only as an option
        {{"-Platform", "/style", "-styles", "platform", "x-style=fusion"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(fmplat::QtOptionIn(c.arguments), QString::fromLatin1(c.qtOption));
        EXPECT_EQ(fmplat::QtOptionRefusal(c.arguments).isEmpty(), !*c.qtOption);
    }
}

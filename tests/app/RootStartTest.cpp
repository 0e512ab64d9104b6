// A Veskar that runs as root loads Qt plug-ins from the system's folders
// only: a plug-in folder named on its command line is refused before the
// application object exists, and plug-in folders or a style named in the
// environment are not used. The plug-ins here leave a mark when they are
// loaded; the same start as an unprivileged user loads them, which shows the
// fixture would be noticed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include "FmTestSupport.h"
#include "MarkerPluginFolder.h"
#include "VeskarProcess.h"

namespace rootstarttest {

constexpr uid_t kUnprivileged = 65534;

using PluginFolder = fmtest::MarkerPluginFolder;

// The folder's Veskar as the unprivileged account: the folder is that
// account's (but for the files named in rootsOwn), and the search path holds
// no pkexec (it goes on without disks).
QProcess *startAsNobody(VeskarFolder &folder, const QStringList &args, QStringList env,
                        const QStringList &rootsOwn = {})
{
    if (fmtest::Run("chown", {"-R", "65534:65534", folder.path()}) != 0)
        return nullptr;
    for (const QString &name : rootsOwn)
        if (fmtest::Run("chown", {"0:0", folder.path(name)}) != 0)
            return nullptr;
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    env << "PATH=" + folder.path("bin");
    return folder.startVia("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups"}, args, env);
}

void endProcess(QProcess *p)
{
    if (p->state() != QProcess::NotRunning) {
        ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
        p->waitForFinished(15000);
    }
}

// The control: the same start by an ordinary user loads the plug-in, so the
// fixture would show a load.
void expectLoadedForAnOrdinaryUser(const char *program, const QStringList &args, const QStringList &env,
                                   const PluginFolder &plugin)
{
    VeskarFolder user;
    ASSERT_TRUE(user.ok());
    ASSERT_TRUE(user.replaceProgram(QString::fromUtf8(program)));
    QProcess *p = startAsNobody(user, args, env);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(fmtest::WaitFor([&] { return QFileInfo::exists(plugin.mark(kUnprivileged)); }, 30000))
        << p->readAllStandardError().constData();
    endProcess(p);
}

} // namespace rootstarttest

using namespace rootstarttest;

TEST(RootStart, QtOptionsOnTheCommandLineAreRefusedBeforeAnyPluginLoads)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    PluginFolder plugin;
    ASSERT_TRUE(plugin.make(FM_MARKER_PLATFORM, "platforms"));
    const QStringList args{"-platformpluginpath", plugin.plugins(), "-platform", "offscreen"};

    // The shipped program, as root.
    VeskarFolder root;
    ASSERT_TRUE(root.ok());
    ASSERT_TRUE(root.replaceProgram(QStringLiteral(FM_SHIPPED_VESKAR)));
    QByteArray err;
    EXPECT_EQ(root.run(args, &err), 1) << err.constData();
    EXPECT_TRUE(err.contains("Refusing to run as root: -platformpluginpath is not an argument Veskar takes"))
        << err.constData();
    EXPECT_FALSE(QFileInfo::exists(plugin.mark(0))) << "the plug-in was loaded as root";
    EXPECT_TRUE(root.log().isEmpty()) << "nothing started: " << root.log().constData();
    // (Qt then finds no platform in it and ends.)
    expectLoadedForAnOrdinaryUser(FM_SHIPPED_VESKAR, args, {}, plugin);
}

TEST(RootStart, QtPluginFoldersAndStyleFromTheEnvironmentAreNotUsed)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    struct Case {
        const char *what;
        const char *library;
        const char *kind;
        QStringList env(const PluginFolder &f) const
        {
            if (QLatin1String(kind) == QLatin1String("platforms"))
                return {"QT_QPA_PLATFORM_PLUGIN_PATH=" + f.plugins()};
            return {"QT_PLUGIN_PATH=" + f.root(), "QT_STYLE_OVERRIDE=fmtestmarker"};
        }
    } cases[] = {
        {"platform plug-in folder", FM_MARKER_PLATFORM, "platforms"},
        {"plug-in folder and style", FM_MARKER_STYLE, "styles"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        PluginFolder plugin;
        ASSERT_TRUE(plugin.make(c.library, QString::fromLatin1(c.kind)));

        // As root (the test build, on the offscreen platform the test names):
        // Veskar comes up on the system's plug-ins.
        VeskarFolder root;
        ASSERT_TRUE(root.ok());
        QProcess *p = root.start({}, c.env(plugin));
        ASSERT_TRUE(root.waitForLog("Main window created")) << p->readAllStandardError().constData();
        endProcess(p);
        EXPECT_FALSE(QFileInfo::exists(plugin.mark(0))) << "the plug-in was loaded as root";
        expectLoadedForAnOrdinaryUser(FM_VESKAR, {}, c.env(plugin), plugin);
    }
}

// The tool modes write the files they name. Started through polkit (whose
// prompt says Veskar only reads disks) a root Veskar runs none of them; an
// unprivileged one runs them itself, without asking for rights it does not
// need; a root shell runs them as before.
TEST(RootStart, ToolModesWriteNothingForACallerThroughPolkit)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    const QByteArray plain = "[General]\none=1\n";
    auto ini = [](VeskarFolder &folder, const QByteArray &text) {
        QFile f(folder.path("other.ini"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
        return folder.path("other.ini");
    };
    auto read = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    VeskarFolder polkit;
    ASSERT_TRUE(polkit.ok());
    const QString refused = ini(polkit, plain);
    QProcess *p = polkit.start({"-encini", refused}, {"PKEXEC_UID=65534"});
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitCode(), 1);
    EXPECT_TRUE(p->readAllStandardError().contains(
        "Refusing to run as root: -encini is not an argument Veskar takes when started through polkit"));
    EXPECT_EQ(read(refused), plain);

    VeskarFolder shell;
    ASSERT_TRUE(shell.ok());
    const QString asRoot = ini(shell, plain);
    EXPECT_EQ(shell.run({"-encini", asRoot}), 0);
    EXPECT_TRUE(read(asRoot).contains("one=37EDSTRING")) << read(asRoot).constData();

    // An ordinary user who cannot read the disk (a loop device, root's): a
    // pkexec on the search path that records being asked is not asked.
    QTemporaryDir images;
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "4M", images.filePath("disk.img")}), 0);
    fmtest::LoopDevice disk(images.filePath("disk.img"));
    ASSERT_TRUE(disk.ok());
    VeskarFolder user;
    ASSERT_TRUE(user.ok());
    const QString own = ini(user, plain);
    const QString calls = user.path("pkexec-calls");
    QFile pkexec(user.path("bin/pkexec"));
    ASSERT_TRUE(pkexec.open(QIODevice::WriteOnly));
    pkexec.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\nexit 3\n").arg(calls).toUtf8());
    pkexec.close();
    pkexec.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                          QFile::ExeOther);
    QProcess *q = startAsNobody(user, {"-encini", own}, {"FM_PHYSICAL_DRIVES=" + disk.node()});
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->waitForFinished(30000));
    EXPECT_EQ(q->exitCode(), 0) << q->readAllStandardError().constData();
    EXPECT_TRUE(read(own).contains("one=37EDSTRING")) << read(own).constData();
    EXPECT_FALSE(QFileInfo::exists(calls)) << read(calls).constData();
}

// An instance that was killed keeps nothing that stops the next start, even
// one of another user in the same temporary folder: a root Veskar killed
// outright, then an unprivileged one runs its tool mode to the end (before,
// the root instance's leftovers made it wait on an "already running" box).
TEST(RootStart, AKilledRootInstanceDoesNotStopAnotherUsersStart)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    const QDir::Filters files = QDir::Files | QDir::System | QDir::Hidden;
    const QStringList before = QDir(folder.path()).entryList(files);
    QProcess *root = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created")) << root->readAllStandardError().constData();
    root->kill();
    ASSERT_TRUE(root->waitForFinished(5000));

    const QByteArray plain = "[General]\none=1\n";
    QFile ini(folder.path("other.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly) && ini.write(plain) == plain.size());
    ini.close();
    // What the root instance made in the folder stays root's.
    QStringList left;
    for (const QString &name : QDir(folder.path()).entryList(files))
        if (!before.contains(name) && name != QLatin1String("other.ini"))
            left << name;
    QProcess *user = startAsNobody(folder, {"-encini", ini.fileName()}, {}, left);
    ASSERT_NE(user, nullptr);
    const bool ended = user->waitForFinished(30000);
    endProcess(user);
    ASSERT_TRUE(ended) << "the start did not end: " << user->readAllStandardError().constData();
    EXPECT_EQ(user->exitCode(), 0) << user->readAllStandardError().constData();
    EXPECT_TRUE(ini.open(QIODevice::ReadOnly) && ini.readAll().contains("one=37EDSTRING"));
}


// Veskar as real processes: start-up and shutdown order, the missing engine,
// single instance across processes (also after kill -9), commands handed to
// the running instance, and the tool modes on real files.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

#include "FmTestSupport.h"
#include "VeskarProcess.h"

namespace {
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QList<int> range(int from, int to)
{
    QList<int> r;
    for (int i = from; i <= to; ++i)
        r << i;
    return r;
}

void terminate(QProcess *p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    p->waitForFinished(15000);
}
} // namespace

TEST(VeskarProcess, MissingEngineEndsWithMinusOne)
{
    struct Case {
        QByteArray ini;
        bool logFile;
        bool onStderr;
    };
    const Case cases[] = {
        {"", false, false},
        {"[General]\nlog=0\n", false, false},
        {"[General]\nlog=1\n", true, false},
        {"[General]\nlog=2\n", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ini.constData());
        VeskarFolder folder(false, c.ini);
        ASSERT_TRUE(folder.ok());
        QByteArray err;
        EXPECT_EQ(folder.run({}, &err), 255); // -1 as the system reports it
        EXPECT_EQ(QFile::exists(folder.path("dr.log")), c.logFile);
        EXPECT_EQ(err.contains("Init Lib Error!"), c.onStderr) << err.constData();
        if (!c.logFile)
            continue;
        // Veskar's test build runs main.cpp's main under the name VeskarMain.
        const QRegularExpression line("(^|\n)D\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\] Init Lib Error!    "
                                      "main\\.cpp:\\d+ int VeskarMain\\(int, char\\*\\*\\)\r\n$");
        EXPECT_TRUE(line.match(QString::fromUtf8(folder.log())).hasMatch()) << folder.log().constData();
        // Nothing after the engine step ran: no TRIM change, no start window.
        EXPECT_FALSE(folder.log().contains("Startup 19"));
        EXPECT_FALSE(folder.log().contains("TRIM guard:"));
    }
}

TEST(VeskarProcess, StartupAndShutdownRunInOrder)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    writeFile(folder.path("fm_user_data.ini"), "[General]\nmine=kept\nlog=0\n");
    QProcess *p = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    terminate(p);
    ASSERT_EQ(p->state(), QProcess::NotRunning);
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0);

    // Steps before the log handler reach standard error; the rest are in dr.log.
    const QByteArray err = p->readAllStandardError();
    EXPECT_EQ(StepNumbers(err, "Startup"), range(1, 14)) << err.constData();
    const QByteArray log = folder.log();
    EXPECT_EQ(StepNumbers(log, "Startup"), range(15, 23)) << log.constData();
    EXPECT_EQ(StepNumbers(log, "Shutdown"), range(1, 9)) << log.constData();
    const int loop = log.indexOf("Startup 23:");
    const int window = log.indexOf("Main window created");
    const int down = log.indexOf("Shutdown 1:");
    EXPECT_LT(loop, window);
    EXPECT_LT(window, down);
    // The TRIM guard ran after the engine came up (no systemd here: reported and left alone).
    EXPECT_LT(log.indexOf("Startup 18:"), log.indexOf("TRIM guard:"));

    // Both settings files are stored encoded; fm_data.ini's "log" won over the user's.
    QSettings user(folder.path("fm_user_data.ini"), QSettings::IniFormat);
    EXPECT_EQ(user.value("log").toString(), "37EDSTRING");
    EXPECT_EQ(user.value("mine").toString(), "6d637672EDSTRING"); // "kept"
    QSettings data(folder.path("fm_data.ini"), QSettings::IniFormat);
    EXPECT_EQ(data.value("log").toString(), "37EDSTRING");
}

TEST(VeskarProcess, SecondStartHandsItsCommandToTheFirst)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QDir().mkpath(folder.path("Photos 2024"));
    QProcess *first = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created"));

    QByteArray err;
    auto handOver = [&](const QString &argument, const QByteArray &logged) {
        return folder.handOver(argument, logged, &err);
    };
    EXPECT_TRUE(handOver("-scan:" + folder.path("Photos 2024"), "Scan target: " + folder.path("Photos 2024").toUtf8()))
        << err.constData();
    EXPECT_FALSE(err.contains("Startup 9:")) << "the second start ends before the single-instance step";

    // A target that is no folder reaches the window, which says it cannot scan it.
    EXPECT_TRUE(handOver("-SCAN:" + folder.path("nothing-here"), "Scan target ignored: " + folder.path("nothing-here").toUtf8()));
    EXPECT_TRUE(folder.waitForLog("Scan target not scanned: Fennmark cannot scan “" + folder.path("nothing-here").toUtf8() +
                                  "”: there is no such folder."))
        << folder.log().constData();

    EXPECT_TRUE(handOver("-shred:$recyclebin", "Shred target: $recyclebin"));

    // A plain second start brings the first to the front and ends.
    EXPECT_EQ(folder.run({}, &err), 0);
    EXPECT_TRUE(err.contains("Startup 9:")) << err.constData();
    EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2"));

    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_EQ(folder.log().count("Main window created"), 1);
    terminate(first);
}

TEST(VeskarProcess, ExitUiEndsTheFirstWithoutPrompt)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QProcess *first = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    QByteArray err;
    EXPECT_EQ(folder.run({"-exit_ui"}, &err), 0);
    EXPECT_TRUE(err.contains("Exit Msg"));
    ASSERT_TRUE(first->waitForFinished(15000));
    EXPECT_EQ(first->exitCode(), 0);
    const QByteArray log = folder.log();
    EXPECT_TRUE(log.contains("MMsgServer: message 8"));
    EXPECT_TRUE(log.contains("Broadcast MMSG_UPDATE_{C1A3FD30-EA2D-44D9-A151-E6F11CF9BF68}"));
    EXPECT_TRUE(log.contains("MMsgServer: exit for the update"));
    EXPECT_FALSE(log.contains("Message box:"));
    EXPECT_FALSE(log.contains("Shutdown 1:")) << "the update exit skips the shutdown sequence";
    // The exit left nothing that blocks the next start.
    QProcess *next = folder.start({});
    EXPECT_TRUE(folder.waitForLog("Main window created", 2));
    EXPECT_EQ(next->state(), QProcess::Running);
    terminate(next);
}

TEST(VeskarProcess, ExitAsksFirstAndFollowsTheAnswer)
{
    for (const char *answer : {"cancel", "ok"}) {
        SCOPED_TRACE(answer);
        VeskarFolder folder;
        ASSERT_TRUE(folder.ok());
        // Only the test host answers boxes; the shipped program waits for a person.
        ASSERT_TRUE(folder.replaceProgram(QStringLiteral(FM_VESKAR_TEST_HOST)));
        QProcess *first = folder.start({}, {QString("FM_TEST_MESSAGE_ANSWER=") + answer});
        ASSERT_TRUE(folder.waitForLog("Main window created"));
        QByteArray err;
        EXPECT_EQ(folder.run({"/exit"}, &err), 0);
        EXPECT_TRUE(err.contains("Exit Msg"));
        ASSERT_TRUE(folder.waitForLog("Message box: update prompt"));
        if (QByteArray(answer) == "ok") {
            ASSERT_TRUE(first->waitForFinished(15000));
            EXPECT_EQ(first->exitCode(), 0);
            EXPECT_TRUE(folder.log().contains("MMsgServer: exit for the update"));
        } else {
            ASSERT_TRUE(folder.waitForLog("MMsgServer: update declined"));
            // Broadcast right after that line is written.
            EXPECT_TRUE(folder.waitForLog("Broadcast MMSG_CANCEL_UPDATE_"));
            EXPECT_EQ(first->state(), QProcess::Running);
            terminate(first);
            EXPECT_EQ(first->exitCode(), 0);
        }
    }
}

// The variable the test host reads means nothing to the shipped program. It
// runs as an ordinary user here: as root it opens its windows on the X
// display alone, and the test has none (the search path holds no pkexec, so
// it goes on without disks).
TEST(VeskarProcess, ShippedProgramNeverAnswersABoxByItself)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(folder.replaceProgram(QStringLiteral(FM_SHIPPED_VESKAR)));
    ASSERT_EQ(fmtest::Run("chown", {"-R", "65534:65534", folder.path()}), 0);
    const QStringList asUser{"--reuid=65534", "--regid=65534", "--clear-groups"};
    const QStringList env{"FM_TEST_MESSAGE_ANSWER=ok", "PATH=" + folder.path("bin")};
    QProcess *first = folder.startVia("setpriv", asUser, {}, env);
    ASSERT_TRUE(folder.waitForLog("Main window created")) << first->readAllStandardError().constData();
    QProcess *exit = folder.startVia("setpriv", asUser, {"/exit"}, env);
    ASSERT_TRUE(exit->waitForFinished(30000));
    EXPECT_EQ(exit->exitCode(), 0);
    ASSERT_TRUE(folder.waitForLog("Message box: update prompt"));
    EXPECT_FALSE(first->waitForFinished(2000)) << "the box waits for a person";
    EXPECT_FALSE(folder.log().contains("MMsgServer: exit for the update"));
    terminate(first);
}

TEST(VeskarProcess, KilledFirstInstanceDoesNotBlockTheNext)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QProcess *first = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    first->kill(); // SIGKILL: no cleanup at all
    ASSERT_TRUE(first->waitForFinished(5000));
    // The socket file is left behind; the single-instance block went with the process.
    EXPECT_TRUE(QFile::exists(folder.instancePlace() + "/RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}"));

    QProcess *next = folder.start({});
    ASSERT_TRUE(folder.waitForLog("Main window created", 2));
    EXPECT_EQ(next->state(), QProcess::Running);
    // ...and it is the instance server now: a third start hands over its target.
    QDir().mkpath(folder.path("d"));
    QByteArray err;
    EXPECT_TRUE(folder.handOver("-scan:" + folder.path("d"), "Scan target: " + folder.path("d").toUtf8(), &err))
        << err.constData();
    terminate(next);
    const QByteArray nextErr = next->readAllStandardError();
    EXPECT_FALSE(nextErr.contains("taken over")) << nextErr.constData();
}

// An instance that answers nothing because it is stopped (SIGSTOP: in the
// field, one that is merely slow) for longer than a start waits for its
// answer is alive: a new start never takes its place. It says so and lets
// the person wait or quit; waiting until the instance answers brings that
// instance's window forward, and it stays the one instance.
TEST(VeskarProcess, AStoppedInstanceIsNeverTakenOver)
{
    struct Case {
        const char *answer; // the box's button: ok waits, cancel quits
        int exitCode;
    } cases[] = {{"ok", 0}, {"cancel", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        VeskarFolder folder;
        ASSERT_TRUE(folder.ok());
        QProcess *first = folder.start({});
        ASSERT_TRUE(folder.waitForLog("Main window created"));
        const pid_t firstPid = static_cast<pid_t>(first->processId());
        ASSERT_EQ(::kill(firstPid, SIGSTOP), 0);

        QProcess *next = folder.start({}, {QStringLiteral("FM_TEST_MESSAGE_ANSWER=") + c.answer});
        QByteArray nextErr;
        const bool boxShown = fmtest::WaitFor(
            [&] {
                next->waitForReadyRead(100);
                nextErr += next->readAllStandardError();
                return nextErr.contains("Message box: Fennmark") || next->state() == QProcess::NotRunning;
            },
            90000);
        // Resumed only now: with "wait" the start asks again, and this time
        // the instance answers.
        ::kill(firstPid, SIGCONT);
        EXPECT_TRUE(boxShown && nextErr.contains("Message box: Fennmark")) << nextErr.constData();
        ASSERT_TRUE(next->waitForFinished(60000));
        nextErr += next->readAllStandardError();
        EXPECT_EQ(next->exitCode(), c.exitCode) << nextErr.constData();
        EXPECT_FALSE(nextErr.contains("taken over")) << nextErr.constData();
        EXPECT_EQ(folder.log().count("Main window created"), 1) << "a second window was made";
        EXPECT_EQ(first->state(), QProcess::Running);
        if (QByteArray(c.answer) == "ok") {
            EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2")) << "the waiting start showed the window";
        }
        // The first is still the instance: a further start hands it its target.
        QDir().mkpath(folder.path("d"));
        QByteArray err;
        EXPECT_TRUE(folder.handOver("-scan:" + folder.path("d"), "Scan target: " + folder.path("d").toUtf8(), &err))
            << err.constData();
        terminate(first);
    }
}

TEST(VeskarProcess, TestSwitchRunsTwoSideBySide)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QProcess *a = folder.start({"-Test"});
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    QProcess *b = folder.start({"/test"});
    ASSERT_TRUE(folder.waitForLog("Main window created", 2));
    EXPECT_EQ(a->state(), QProcess::Running);
    EXPECT_EQ(b->state(), QProcess::Running);
    terminate(a);
    terminate(b);
}

TEST(VeskarProcess, ToolModesOnRealFiles)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    const QString ini = folder.path("other.ini");
    writeFile(ini, QString::fromUtf8("[General]\nname=Grüße\none=1\ncoded=37EDSTRING\n").toUtf8());
    QByteArray err;
    ASSERT_EQ(folder.run({"-encini", ini}, &err), 0);
    EXPECT_TRUE(err.contains("Enc Dec Ini File")) << err.constData();
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value("one").toString(), "37EDSTRING");
        EXPECT_EQ(s.value("coded").toString(), "37EDSTRING");
        EXPECT_TRUE(s.value("name").toString().endsWith("EDSTRING"));
    }
    ASSERT_EQ(folder.run({"/decini", ini}, &err), 0);
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setIniCodec("utf-8");
        EXPECT_EQ(s.value("one").toString(), "1");
        EXPECT_EQ(s.value("coded").toString(), "1");
        EXPECT_EQ(s.value("name").toString(), QString::fromUtf8("Grüße"));
    }

    QByteArray plain = "bmp|Bitmap|424D|0|0\n";
    for (int i = 0; i < 64; ++i)
        plain.append(char(i * 7));
    writeFile(folder.path("sig.txt"), plain);
    ASSERT_EQ(folder.run({"-enc", folder.path("sig.txt"), folder.path("sig.bin")}, &err), 0);
    EXPECT_TRUE(err.contains("Enc Or Dec File.")) << err.constData();
    const QByteArray scrambled = readFile(folder.path("sig.bin"));
    ASSERT_EQ(scrambled.size(), plain.size() + 2);
    EXPECT_TRUE(scrambled.startsWith("\xED\xDD"));
    ASSERT_EQ(folder.run({"/dec", folder.path("sig.bin"), folder.path("back.txt")}, &err), 0);
    EXPECT_EQ(readFile(folder.path("back.txt")), plain);

    // A tool run is no GUI start: no window, and it ends before the log handler exists.
    EXPECT_FALSE(folder.log().contains("Main window created"));
}

TEST(VeskarProcess, FirstStartKeepsItsScanTargetAsStartOption)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QDir().mkpath(folder.path("Old Disk/DCIM"));
    // Forward slashes stay as written on this platform.
    QProcess *first = folder.start({"/Scan:" + folder.path("Old Disk/DCIM")});
    ASSERT_TRUE(folder.waitForLog("Scan target: " + folder.path("Old Disk/DCIM").toUtf8()));
    EXPECT_EQ(folder.log().count("Main window created"), 1);
    EXPECT_EQ(first->state(), QProcess::Running);
    terminate(first);
    EXPECT_EQ(first->exitCode(), 0);
}

namespace {

// A copy of Veskar that runs as `account`: the folder is the account's, and
// so is its runtime folder; PATH holds no pkexec, so it goes on without disks.
QProcess *startAs(VeskarFolder &folder, const fmtest::TestAccount &account, const QStringList &args,
                  QStringList env = {})
{
    const QString owner = QStringLiteral("%1:%2").arg(account.uid()).arg(account.gid());
    if (fmtest::Run("chown", {"-R", owner, folder.path()}) != 0)
        return nullptr;
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    env << "PATH=" + folder.path("bin");
    return folder.startVia("setpriv",
                           {QStringLiteral("--reuid=%1").arg(account.uid()),
                            QStringLiteral("--regid=%1").arg(account.gid()), "--clear-groups"},
                           args, env);
}

// The single-instance block's file of earlier versions, one for the whole
// machine in the shared temporary folder.
const char kOldBlockName[] = "fm-lock-RE_2024_05_15_BE8672CA-860D-4F88-B7D6-25025CADE6AA_";

} // namespace

// Nothing another account makes or holds keeps the desktop user's Veskar
// from starting: not that account's own Veskar, not a lock it holds on the
// file where the block used to be, not a folder it made there. The two
// accounts share the temporary folder, as they share /tmp.
TEST(VeskarProcess, AnotherAccountCannotKeepTheDesktopUserFromStarting)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    FM_REQUIRE_TOOL("flock");
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid());
    fmtest::TestAccount desk("desk", shared.path()), other("other", shared.path());
    ASSERT_TRUE(desk.ok() && other.ok());
    ::chmod(QFile::encodeName(shared.path()).constData(), 01777);
    const QString oldBlock = shared.path() + "/" + kOldBlockName;
    const QStringList sharedTemp{"TMPDIR=" + shared.path()};
    const QStringList asOther{QStringLiteral("--reuid=%1").arg(other.uid()),
                              QStringLiteral("--regid=%1").arg(other.gid()), "--clear-groups"};

    enum class What { Veskar, ReadOnlyLock, Folder };
    const struct Case {
        const char *name;
        What what;
    } cases[] = {
        {"the other account's Veskar runs", What::Veskar},
        {"it holds a read-only lock on the old block's file", What::ReadOnlyLock},
        {"it made a folder at the old block's name", What::Folder},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeskarFolder otherFolder;
        ASSERT_TRUE(otherFolder.ok());
        QProcess holder;
        if (c.what == What::Veskar) {
            QProcess *theirs = startAs(otherFolder, other, {}, sharedTemp);
            ASSERT_NE(theirs, nullptr);
            ASSERT_TRUE(otherFolder.waitForLog("Main window created")) << theirs->readAllStandardError().constData();
        } else if (c.what == What::ReadOnlyLock) {
            holder.start("setpriv", asOther + QStringList{"flock", "--no-fork", "-s", oldBlock, "sleep", "120"});
            ASSERT_TRUE(holder.waitForStarted());
            ASSERT_TRUE(fmtest::WaitFor([&] { return QFile::exists(oldBlock); }, 20000));
        } else {
            ASSERT_EQ(fmtest::Run("setpriv", asOther + QStringList{"mkdir", oldBlock}), 0);
        }

        VeskarFolder mine;
        ASSERT_TRUE(mine.ok());
        QProcess *start = startAs(mine, desk, {}, sharedTemp);
        ASSERT_NE(start, nullptr);
        EXPECT_TRUE(mine.waitForLog("Main window created", 1, 60000)) << start->readAllStandardError().constData();
        EXPECT_EQ(start->state(), QProcess::Running);
        terminate(start);
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished(10000);
        }
        QFile::remove(oldBlock);
        QDir(shared.path()).rmdir(kOldBlockName);
    }
}

// The channel of a root Veskar started for a desktop user lies in root's
// own folder: the desktop user reaches it (a second start of theirs brings
// its window forward, and does no more) but can neither remove nor replace
// it, so root's own commands still reach it and a second root start still
// finds it.
TEST(VeskarProcess, TheDesktopUserReachesButCannotReplaceARootInstancesChannel)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    ASSERT_TRUE(QDir().mkpath(folder.path("home")));
    fmtest::TestAccount desk("deskroot", folder.path("home"));
    ASSERT_TRUE(desk.ok());
    const QString owner = QStringLiteral("%1:%2").arg(desk.uid()).arg(desk.gid());
    // The program folder and the runtime folder are the user's, as they would
    // be for a home installation; the instance places stay root's.
    ASSERT_EQ(fmtest::Run("chown", {"-R", owner, folder.path()}), 0);
    ASSERT_EQ(fmtest::Run("chown", {"0:0", folder.path("instances")}), 0);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    const QStringList forDesk{QStringLiteral("SUDO_UID=%1").arg(desk.uid()), "PATH=" + folder.path("bin")};
    QProcess *root = folder.start({}, forDesk);
    ASSERT_TRUE(folder.waitForLog("Main window created")) << root->readAllStandardError().constData();
    const QString place = folder.path("instances") + QStringLiteral("/veskar-%1").arg(desk.uid());
    const QString channel = place + "/RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}";
    ASSERT_TRUE(QFile::exists(channel));

    const QStringList asDesk{QStringLiteral("--reuid=%1").arg(desk.uid()), QStringLiteral("--regid=%1").arg(desk.gid()),
                             "--clear-groups"};
    EXPECT_NE(fmtest::Run("setpriv", asDesk + QStringList{"rm", "-f", channel}), 0);
    EXPECT_NE(fmtest::Run("setpriv", asDesk + QStringList{"mv", channel, place + "/moved"}), 0);
    EXPECT_NE(fmtest::Run("setpriv", asDesk + QStringList{"touch", place + "/fm-lock-x"}), 0);
    EXPECT_TRUE(QFile::exists(channel));

    // The user's own start brings the root instance's window forward.
    QProcess *mine = folder.startVia("setpriv", asDesk, {}, {"PATH=" + folder.path("bin")});
    ASSERT_TRUE(mine->waitForFinished(60000));
    EXPECT_EQ(mine->exitCode(), 0) << mine->readAllStandardError().constData();
    EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2"));

    // Root's second start finds the first and hands its target over; no
    // second window is made.
    QDir().mkpath(folder.path("d"));
    QProcess *second = folder.start({"-scan:" + folder.path("d")}, forDesk);
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().constData();
    EXPECT_TRUE(folder.waitForLog("Scan target: " + folder.path("d").toUtf8()));
    EXPECT_EQ(folder.log().count("Main window created"), 1);
    EXPECT_EQ(root->state(), QProcess::Running);
    terminate(root);
}

// A root Veskar with no display to show its windows on says so in words and
// ends with a code of its own, instead of Qt's abort.
TEST(VeskarProcess, ARootVeskarWithoutADisplaySaysItNeedsAGraphicalSession)
{
    FM_REQUIRE_ROOT();
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    // No platform named for tests: a root Veskar then opens its windows on X.
    QProcess *p = folder.start({}, {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="});
    ASSERT_TRUE(p->waitForFinished(60000));
    const QByteArray err = p->readAllStandardError();
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << err.constData();
    EXPECT_EQ(p->exitCode(), 3) << err.constData();
    EXPECT_TRUE(err.contains("Veskar needs a graphical session")) << err.constData();
    EXPECT_FALSE(err.contains("platform plugin")) << err.constData();
}

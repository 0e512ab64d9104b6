// The TRIM guard over a stand-in systemctl on PATH that keeps fstrim.timer's
// state in a file: a running timer is stopped while Veskar runs and started
// again at its end, a stopped one is never touched, a run that was killed is
// repaired at the next start (in process and with real Veskar processes
// killed by SIGKILL), and without systemd nothing is called. A volume
// mounted with online discard is named in the log and the disk report.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TsanOptions.h"
#include <csignal>

#include "../VeskarProcess.h"
#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MDeviceInfo.h"
#include "MFun.h"
#include "MTrim.h"

namespace {

// A systemctl that answers is-system-running with the given text and keeps
// the timer's state ("active" or "inactive") in a file; every call is logged.
class FakeSystemctl {
public:
    // The system state goes unquoted into the script, so it has to be a single shell word. The
    // timer's state file is not made here: call setTimer before anything asks is-active, or the
    // script's cat finds no file.
    explicit FakeSystemctl(const QString &folder, const char *systemState = "running") : m_folder(folder)
    {
        QDir().mkpath(bin());
        QFile script(bin() + "/systemctl");
        if (!script.open(QIODevice::WriteOnly))
            return;
        // Each call is logged before the case is entered, so commands the script refuses show up
        // too. The exit status counts as well as the text: with "inactive" in the file, is-active
        // prints it and exits non-zero, and any system state but "running" makes is-system-running
        // fail. The three-argument arg() replaces in one pass, so a folder name holding a %
        // sequence is not expanded again.
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "state='%1'\n"
                                    "echo \"$*\" >> '%2'\n"
                                    "case \"$1\" in\n"
                                    "  is-system-running) echo %3; [ %3 = running ] ;;\n"
                                    "  is-active) s=$(cat \"$state\"); echo \"$s\"; [ \"$s\" = active ] ;;\n"
                                    "  stop) [ \"$2\" = fstrim.timer ] && echo inactive > \"$state\" ;;\n"
                                    "  start) [ \"$2\" = fstrim.timer ] && echo active > \"$state\" ;;\n"
                                    "  *) exit 1 ;;\n"
                                    "esac\n")
                         .arg(statePath(), callsPath(), QString::fromLatin1(systemState))
                         .toUtf8());
        // Closing flushes the buffered text, so the script is complete before anything can run it.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeOther |
                              QFile::ReadOther);
    }
    QString bin() const { return m_folder + "/bin"; }
    QString statePath() const { return m_folder + "/timer-state"; }
    QString callsPath() const { return m_folder + "/calls"; }
    // Only the stand-in's folder and the basic tools the script itself runs.
    QString path() const { return bin() + ":/usr/bin:/bin"; }
    // The ASSERT leaves only this helper: the failure is recorded, but the calling test goes on.
    void setTimer(const char *state)
    {
        QFile f(statePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(state) + "\n");
    }
    // Trimmed because echo and setTimer both end the state with a newline; comparisons with
    // "active" rely on it. Empty when there is no state file.
    QByteArray timer() const
    {
        QFile f(statePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray();
    }
    // The first call creates the log, so an empty result also stands for "systemctl was never
    // run".
    QByteArray calls() const
    {
        QFile f(callsPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    // Only the path: the caller's QTemporaryDir owns the files and has to outlive this object.
    QString m_folder;
};

// A program folder of the test's own, and PATH through the stand-in.
class TrimTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one gets an empty program folder of
    // its own.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        m_savedPath = qgetenv("PATH");
    }
    void TearDown() override { qputenv("PATH", m_savedPath); }
    void usePath(const QString &path) { qputenv("PATH", path.toUtf8()); }
    QTemporaryDir m_dir;
    QByteArray m_savedPath;
};

} // namespace

TEST_F(TrimTest, RunningTimerIsPausedAndStartedAgainStoppedOneIsLeftAlone)
{
    // The saved value is "0" for a timer that was running and "1" for one that was not. With
    // "active" before, Disable leaves "inactive" and "0", and Restore starts the timer; with
    // "inactive" before, "1" is saved and Restore only removes the key.
    struct Case {
        const char *before;
        const char *during;
        const char *saved;
    } cases[] = {{"active", "inactive", "0"}, {"inactive", "inactive", "1"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.before);
        // A new folder for each case, so the call log starts empty. With a shared one, the "start"
        // logged by the active case would fail the check for the inactive case.
        QTemporaryDir tools;
        FakeSystemctl systemctl(tools.path());
        systemctl.setTimer(c.before);
        usePath(systemctl.path());

        MTrim trim;
        trim.Disable();
        EXPECT_TRUE(trim.isReady());
        EXPECT_EQ(systemctl.timer(), QByteArray(c.during));
        EXPECT_EQ(MFun::GetConfigValue("TRIM_NTFS"), QString::fromLatin1(c.saved));

        trim.Restore();
        EXPECT_EQ(systemctl.timer(), QByteArray(c.before));
        EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
        if (QByteArray(c.before) == "inactive") {
            EXPECT_FALSE(systemctl.calls().contains("start")) << "a stopped timer stays stopped";
        }
        // Comparing the whole log shows that the second Restore does not even query the timer.
        const QByteArray callsBefore = systemctl.calls();
        trim.Restore(); // a second Restore changes nothing
        EXPECT_EQ(systemctl.calls(), callsBefore);
        EXPECT_EQ(systemctl.timer(), QByteArray(c.before));
    }
}

TEST_F(TrimTest, WithoutSystemdNothingIsCalledOrSaved)
{
    QTemporaryDir tools;
    // The timer is set to active although systemd is offline: a guard that skipped the system
    // check would stop it and be noticed.
    FakeSystemctl offline(tools.path(), "offline");
    offline.setTimer("active");
    QTemporaryDir empty;
    struct Case {
        const char *what;
        QString path;
    } cases[] = {{"systemctl answers offline", offline.path()}, {"no systemctl at all", empty.path()}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        usePath(c.path);
        MTrim trim;
        trim.Disable();
        EXPECT_FALSE(trim.isReady());
        trim.Restore();
        EXPECT_EQ(offline.timer(), QByteArray("active"));
        EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
    }
    EXPECT_FALSE(offline.calls().contains("stop"));
    EXPECT_FALSE(offline.calls().contains("is-active"));
}

TEST_F(TrimTest, KilledRunIsRepairedAtTheNextStart)
{
    QTemporaryDir tools;
    FakeSystemctl systemctl(tools.path());
    systemctl.setTimer("active");
    usePath(systemctl.path());
    {
        // The scope ends the object without a Restore. The checks below therefore also show that
        // its destructor leaves the timer stopped and the saved state in place.
        MTrim killed;
        killed.Disable(); // no Restore: the process died
    }
    EXPECT_EQ(systemctl.timer(), "inactive");
    EXPECT_EQ(MFun::GetConfigValue("TRIM_NTFS"), "0");

    MTrim next;
    // readState alone starts the timer again, before Disable runs. Without that, Disable would
    // find it inactive, save "1", and the last Restore would leave it stopped for good.
    ASSERT_TRUE(next.readState());
    EXPECT_EQ(systemctl.timer(), "active") << "the saved state went back at once";
    next.Disable();
    EXPECT_EQ(systemctl.timer(), "inactive");
    next.Restore();
    EXPECT_EQ(systemctl.timer(), "active");
    EXPECT_FALSE(MFun::HasConfigValue("TRIM_NTFS"));
}

TEST(TrimProcess, VeskarKilledByTheSystemIsRepairedByItsNextRun)
{
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    QTemporaryDir tools;
    FakeSystemctl systemctl(tools.path());
    systemctl.setTimer("active");
    const QStringList env{"PATH=" + systemctl.path(),
                          QStringLiteral("TSAN_OPTIONS=suppressions=" FM_TSAN_SUPPRESSIONS)};
    auto stateSaved = [&] {
        QSettings user(folder.path("fm_user_data.ini"), QSettings::IniFormat);
        return user.contains("TRIM_NTFS");
    };

    QProcess *first = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    EXPECT_EQ(systemctl.timer(), "inactive");
    EXPECT_TRUE(stateSaved());
    ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
    // SIGKILL cannot be caught, so no shutdown code ran; waiting makes sure the process is gone
    // before the state is read.
    first->waitForFinished(10000);
    EXPECT_EQ(systemctl.timer(), "inactive") << "nobody restored it";

    QProcess *second = folder.start({}, env);
    // Both runs write to the same log, which already holds this line once. Waiting for the second
    // one keeps the test from going on before the new run is up.
    ASSERT_TRUE(folder.waitForLog("Main window created", 2));
    // The timer is inactive both before and after the second start, so only the log shows that it
    // was started in between.
    EXPECT_TRUE(folder.log().contains("fstrim.timer started again"));
    EXPECT_EQ(systemctl.timer(), "inactive") << "paused again for the new run";
    ::kill(static_cast<pid_t>(second->processId()), SIGTERM);
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().right(6000).constData();
    EXPECT_EQ(systemctl.timer(), "active");
    EXPECT_FALSE(stateSaved());
}

// An ext4 volume on a loop disk, mounted with "-o discard": the guard cannot
// change it, so the log and the disk's properties name it.
TEST_F(TrimTest, OnlineDiscardMountIsNamedInTheLogAndTheDiskReport)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    QTemporaryDir work;
    const QString image = work.filePath("discard.img");
    ASSERT_EQ(fmtest::Run("truncate", {"-s", "24M", image}), 0);
    // -F because the target is a plain file, not a block device.
    ASSERT_EQ(fmtest::Run("mkfs.ext4", {"-q", "-F", image}), 0);
    fmtest::LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    const QString point = work.filePath("mnt");
    QDir().mkpath(point);
    ASSERT_EQ(fmtest::Run("mount", {"-o", "discard", loop.node(), point}), 0);
    // Declared after the loop device and the work folder, so it is destroyed before them: the
    // volume is unmounted first, also when an ASSERT leaves the test early.
    struct Unmount {
        QString point;
        ~Unmount() { fmtest::Unmount(point); }
    } unmount{point};
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());

    QTemporaryDir tools;
    FakeSystemctl systemctl(tools.path());
    systemctl.setTimer("active");
    usePath(systemctl.path());
    QByteArray logged;
    // The handler is a plain function pointer, so the lambda cannot capture "logged"; the messages
    // take the way through a file, opened anew and appended to for each one.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        QFile f(QDir::tempPath() + "/fm-trim-test-log");
        if (f.open(QIODevice::Append))
            f.write(text.toUtf8() + "\n");
    });
    // The file's name is fixed and the handler appends, so a line left by an earlier run could
    // otherwise satisfy the check below.
    QFile::remove(QDir::tempPath() + "/fm-trim-test-log");
    MTrim trim;
    trim.Disable();
    trim.Restore();
    // Back to Qt's default handler before the file is read and removed, so that no later message
    // creates it again.
    qInstallMessageHandler(nullptr);
    QFile logFile(QDir::tempPath() + "/fm-trim-test-log");
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    logged = logFile.readAll();
    logFile.remove();
    EXPECT_TRUE(logged.contains(QString(loop.node() + " on " + point + " is mounted with online discard").toUtf8()))
        << logged.constData();

    MDeviceInfo info;
    QList<MVolumeInfo *> volumes;
    MPropertyList properties;
    // Drive 0 is the loop disk, the one entry in FM_PHYSICAL_DRIVES. The volumes handed back are
    // deleted here by the caller.
    info.getDiskProperties(QStringLiteral("\\\\.\\PhysicalDrive0"), &volumes, &properties);
    qDeleteAll(volumes);
    // Stays empty when the report has no such property, and the check for the mount point then
    // fails.
    QString discard;
    for (const auto &p : properties)
        if (p.first == "Online Discard")
            discard = p.second;
    EXPECT_TRUE(discard.contains(point)) << discard.toStdString();
    qunsetenv("FM_PHYSICAL_DRIVES");
}

int main(int argc, char **argv)
{
    // Lives in main so that it spans all tests, the ones that run child processes through QProcess
    // included.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

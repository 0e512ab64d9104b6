// The re-update's side of other programs: a running Veskar (a stand-in that
// answers the instance channel with Veskar's own code) asked to exit, with a
// clock that runs 120 s in a few seconds; the silent wait for the lock file;
// the hot-fix libraries and the rule that decides whether one is loaded.
#include "CheckTestSupport.h"
#include "FileOps.h"
#include "FmTestSupport.h"
#include "Log.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "Reupdate.h"
#include "Updater.h"
#include "UpwellTestEnv.h"
#include "Notices.h"
#include "State.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>
#include <dlfcn.h>
#include <unistd.h>

namespace {

using upwell::run::WaitClock;

// Virtual milliseconds: every sleep moves the clock on at once and lets
// 2 ms of real time pass, so a 120 s wait takes about three seconds.
struct FastClock {
    // Atomic, so that the time can be read from another thread while a wait is running.
    std::atomic<int64_t> now{0};
    std::function<void(int64_t)> onSleep;
    // Both functions keep a pointer to this object, so the FastClock must outlive every WaitClock
    // made from it.
    WaitClock clock()
    {
        return WaitClock{[this] { return now.load(); },
                         [this](int ms) {
                             // The time moves before the hook runs, so onSleep is given the moment
                             // at which the sleep ends. A hook waiting for 5000 therefore acts in
                             // the very sleep that reaches it.
                             now += ms;
                             if (onSleep)
                                 onSleep(now);
                             std::this_thread::sleep_for(std::chrono::milliseconds(2));
                         }};
    }
};

using checktest::ReadFile;

// The stand-in main program runs from the installation's "Veskar" and has
// its instance channel in the test's instance places (UpwellEnv), its
// temporary folder a private one.
class MainProgramTest : public upwelltest::UpwellEnv {
protected:
    // The base class goes first, since prog() and the instance places belong to its environment.
    // What is changed here beyond that is put back in TearDown.
    void SetUp() override
    {
        UpwellEnv::SetUp();
        ASSERT_TRUE(m_tmp.isValid());
        m_oldTmp = qgetenv("TMPDIR");
        set("TMPDIR", m_tmp.path());
        set("QT_QPA_PLATFORM", QStringLiteral("offscreen"));
        // The flag is global to the process, and a test in which Veskar declines leaves it at 1.
        // It is cleared before and after each test so that no other test starts out cancelled.
        upwell::g_cancelUpdate = 0;
        upwell::Log().Open(prog() + "upwell.log");
    }
    void TearDown() override
    {
        if (m_dummy.state() != QProcess::NotRunning) {
            m_dummy.kill();
            m_dummy.waitForFinished();
        }
        upwell::Log().Stop();
        qputenv("TMPDIR", m_oldTmp);
        // An unset variable and an empty one both read as empty bytes. Either way the variable is
        // removed, because an empty TMPDIR is not the same as none.
        if (m_oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        upwell::g_cancelUpdate = 0;
        UpwellEnv::TearDown();
    }

    void StartMainProgram(const char *answer)
    {
        const QString main = prog() + "Veskar";
        ASSERT_TRUE(QFile::copy(QStringLiteral(FM_DUMMY_VESKAR), main));
        QFile::setPermissions(main, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // The bytes are kept so that a test can show later that the program file was not touched.
        m_before = ReadFile(main);
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("FM_TEST_DUMMY_ANSWER", answer);
        m_dummy.setProcessEnvironment(e);
        // Only the error output is passed on to the test's own; standard output stays with the
        // QProcess, where the ready line is read.
        m_dummy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_dummy.start(main, QStringList());
        ASSERT_EQ(fmtest::ReadyLine(&m_dummy), "ready");
        ASSERT_TRUE(upwell::run::FileInUse(main)) << "a running program's file is in use";
    }

    // ExitActiveProcess over what runs from the program folder: the stand-in.
    int EndPrograms(FastClock &clock, bool *restart)
    {
        // Exactly one program may be found, and it must be the child started here; otherwise the
        // result would speak of some other process. value(0) gives a default entry when the list
        // is empty, so that case fails the check instead of reading past the end.
        const auto found = upwell::run::GetAllQuarnProcess(prog());
        EXPECT_EQ(found.size(), 1);
        EXPECT_EQ(found.value(0).pid, m_dummy.processId());
        return upwell::run::ExitActiveProcess(prog(), found, clock.clock(), restart);
    }

    // What the log holds so far (the writer is stopped to flush and reopened).
    QString Log() const
    {
        upwell::Log().Stop();
        const QByteArray raw = ReadFile(prog() + "upwell.log");
        upwell::Log().Open(prog() + "upwell.log");
        // The log is UTF-16, two bytes to a unit, while fromUtf16 wants the length in units: 10
        // bytes are 5 units.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(raw.constData()), raw.size() / 2);
    }

    QProcess m_dummy;
    QByteArray m_before;
    QTemporaryDir m_tmp{QStringLiteral("/tmp/fmvk-XXXXXX")};
    QByteArray m_oldTmp;
};

TEST_F(MainProgramTest, VeskarAskedToExitEndsAndItsFileBecomesWritable)
{
    StartMainProgram("accept");
    FastClock clock;
    bool restart = false;
    EXPECT_EQ(EndPrograms(clock, &restart), 0) << Log().toStdString();
    EXPECT_TRUE(restart) << "Veskar is started again after the update";
    // ExitActiveProcess works on the process itself, not on this QProcess object. The object has
    // to notice the end before its exit status and code mean anything.
    ASSERT_TRUE(m_dummy.waitForFinished(10000));
    EXPECT_EQ(m_dummy.exitStatus(), QProcess::NormalExit) << "it ended itself";
    EXPECT_EQ(m_dummy.exitCode(), 0);
    EXPECT_FALSE(upwell::run::FileInUse(prog() + "Veskar"));
    // Staying below the limit shows that the request ended the program, not the force that follows
    // when the time has run out.
    EXPECT_LT(clock.now.load(), upwell::run::kMainExitWaitMs);
}

TEST_F(MainProgramTest, VeskarThatDeclinesGives1AndNothingIsEnded)
{
    StartMainProgram("decline");
    FastClock clock;
    bool restart = false;
    EXPECT_EQ(EndPrograms(clock, &restart), 1) << Log().toStdString();
    // Restart stays false because the program was not ended, so there is nothing to start again.
    EXPECT_FALSE(restart);
    EXPECT_EQ(upwell::g_cancelUpdate.load(), 1) << "the cancel message arrived over the window bus";
    EXPECT_TRUE(Log().contains("KReupdate::ExitActiveProcess CancelUpdate 1"));
    EXPECT_FALSE(Log().contains("TerminateProcess"));
    // Still running, its file unchanged and still in use.
    EXPECT_FALSE(m_dummy.waitForFinished(1000));
    EXPECT_EQ(m_dummy.state(), QProcess::Running);
    EXPECT_TRUE(upwell::run::FileInUse(prog() + "Veskar"));
    EXPECT_EQ(ReadFile(prog() + "Veskar"), m_before);
}

TEST_F(MainProgramTest, VeskarThatNeitherEndsNorAnswersIn120sIsEnded)
{
    StartMainProgram("ignore");
    FastClock clock;
    bool restart = false;
    EXPECT_EQ(EndPrograms(clock, &restart), 0) << Log().toStdString();
    EXPECT_TRUE(restart);
    // The program must have been given the whole wait before force was used; an earlier end would
    // mean that it was cut short.
    EXPECT_GE(clock.now.load(), upwell::run::kMainExitWaitMs) << "it had its 120 s";
    ASSERT_TRUE(m_dummy.waitForFinished(10000));
    // QProcess reports a process ended by a signal as CrashExit, which tells this end from the
    // voluntary one in the accept test. A restart is asked for in both.
    EXPECT_EQ(m_dummy.exitStatus(), QProcess::CrashExit) << "ended by force";
    EXPECT_TRUE(Log().contains("KHelper::ExitTrevtray TerminateProcess success"));
}

TEST_F(MainProgramTest, ASilentRunWaitsForTheLockFileWithoutABox)
{
    upwell::KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(upwell::kVeskarUpdateKey, false));
    // The wait looks at this registry value: 1 means that the lock file is held, 0 that it has
    // been released.
    ASSERT_TRUE(key.SetDWORDValue("pellup_lock_modal", 1));
    // Held throughout: the wait ends after 120 s (a box would wait forever here).
    FastClock held;
    upwell::run::WaitForLockFile(true, held.clock());
    EXPECT_GE(held.now.load(), upwell::run::kMainExitWaitMs);
    EXPECT_TRUE(Log().contains("wait for lock file.")) << Log().toStdString();
    // Released after 5 s: the wait ends then.
    FastClock released;
    // Plays the other program that lets go of the lock. From 5000 virtual ms on it writes 0
    // through a key of its own, and the waiting code finds the change when it next looks.
    released.onSleep = [](int64_t now) {
        if (now >= 5000) {
            upwell::KRegKey k;
            if (k.OpenLocalMachine(upwell::kVeskarUpdateKey, false))
                k.SetDWORDValue("pellup_lock_modal", 0);
        }
    };
    upwell::run::WaitForLockFile(true, released.clock());
    EXPECT_GE(released.now.load(), 5000);
    // The upper bound leaves room for the interval between two looks, yet is far below the 120 s
    // of the held case, so a wait that missed the release would fail here.
    EXPECT_LT(released.now.load(), 10000);
    EXPECT_TRUE(Log().contains("lock file released"));
}

// ---- the re-update's refusals and order ----

class WaitingFilesTest : public upwelltest::UpwellEnv {
protected:
    // The faults and the in-use path are global settings; left in place they would steer the tests
    // that follow.
    void TearDown() override
    {
        upwell::ResetTestSettings();
        upwelltest::UpwellEnv::TearDown();
    }
    // Puts a new version of each relative path into the reboot record.
    void Wait(upwell::run::KRebootConfigWritter &reboot, const QStringList &paths)
    {
        reboot.Init(prog());
        for (const QString &rel : paths) {
            // The content is made from the path itself, so IsNew can tell an installed file
            // without a list: for "b.dat" it is "new b.dat".
            const QByteArray content = "new " + rel.toUtf8();
            const QString staged = root() + "/staged/" + rel;
            checktest::WriteFile(staged, content);
            upwell::check::IndexItem item;
            // The entry holds the bare file name, while the folder comes in through the target
            // path. CRC and size are taken from the staged file, so the entry describes what is
            // waiting.
            item.fn = QFileInfo(rel).fileName();
            uint32_t crc = 0;
            ASSERT_TRUE(upwell::run::FileCrc(staged, &crc));
            item.c = QString::number(crc);
            item.fs = uint32_t(content.size());
            ASSERT_EQ(reboot.AddRebootBackFile(prog(), staged, prog() + rel, item), 0) << rel.toStdString();
        }
        // Called once, after the last file has been added, so that the record covers the whole
        // list.
        ASSERT_TRUE(reboot.AddRebootFile());
    }
    bool IsNew(const QString &rel) const { return ReadFile(prog() + rel) == "new " + rel.toUtf8(); }
};

TEST_F(WaitingFilesTest, TheUpdateConfigurationGoesInLastAndOnlyAfterEveryOtherWaitingFile)
{
    const QString config = QStringLiteral("ressrc/chs/upcfg.dat");
    struct Case {
        const char *what;
        const char *fault;  // the test settings' faults
        const char *inUse;  // relative path treated as in use, or ""
        bool configGoesIn;
    } cases[] = {{"all go in", "", "", true},
                 {"another file fails", "reupdate:b.dat", "", false},
                 {"another file still waits", "", "bin/a.dat", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with an empty program folder. Files installed by the first case would
        // otherwise make IsNew true in the two that must hold the configuration back.
        QDir(prog()).removeRecursively();
        QDir().mkpath(prog());
        upwell::TestSettings().faults = QString::fromLatin1(c.fault);
        // The setting takes a full path. The empty text is handled apart, since joining it to
        // prog() would name the program folder itself instead of no file.
        upwell::TestSettings().inUse = *c.inUse ? prog() + c.inUse : QString();
        upwell::run::KRebootConfigWritter reboot;
        // The configuration sorts first in the record; it still goes last.
        Wait(reboot, {config, "bin/a.dat", "b.dat"});
        // The list is shared by the whole process and is used below as the record of what went in
        // and in which order, so the entries of the case before must go.
        upwell::KNotifyDefendReload::Instance().Clear();
        upwell::run::InstallWaiting(reboot);
        EXPECT_EQ(IsNew(config), c.configGoesIn);
        const QStringList order = upwell::KNotifyDefendReload::Instance().files();
        if (c.configGoesIn) {
            ASSERT_EQ(order.size(), 3);
            EXPECT_EQ(order.last(), prog() + config);
        } else {
            // When b.dat fails or bin/a.dat is in use, the configuration must be missing from the
            // installed files and still be in the reboot record. Checking both shows that it was
            // put off and not lost.
            EXPECT_FALSE(order.contains(prog() + config));
            EXPECT_TRUE(reboot.ToText().contains(config)) << "it waits for the next start";
        }
    }
}

TEST_F(WaitingFilesTest, ASkinDataFileInUseOrAModuleOfThisUpwellKeepsTheFilesWaiting)
{
    upwell::run::KQuarnUpdate update;
    ASSERT_EQ(update.Init(), 0);
    upwell::run::KRebootConfigWritter reboot;
    Wait(reboot, {"data/skin/skincfg.ini", "bin/c.dat"});
    EXPECT_EQ(update.NeedRebootOutcome(reboot.Waiting()), 0);
    // 9: the skin toolkit's data file is in use.
    upwell::TestSettings().inUse = prog() + "data/skin/skincfg.ini";
    EXPECT_EQ(update.NeedRebootOutcome(reboot.Waiting()), 9);
    // Cleared so that the skin file's 9 cannot be the answer to the checks that follow.
    upwell::TestSettings().inUse.clear();
    // 10: in group mode a waiting file this upwell has loaded (a library it
    // mapped) keeps the group from going in; outside group mode it does not.
    const QString library = prog() + "libhot.so";
    ASSERT_TRUE(QFile::copy(QStringLiteral(FM_TEST_HOTFIX), library));
    // Loading the library maps it into this test process, which takes the place of the running
    // upwell. It has to stay loaded until the outcomes below have been checked.
    void *handle = ::dlopen(QFile::encodeName(library).constData(), RTLD_NOW);
    ASSERT_NE(handle, nullptr);
    upwell::run::KRebootConfigWritter withLibrary;
    Wait(withLibrary, {"libhot.so"});
    EXPECT_TRUE(upwell::run::IsNeedExitPellup({library}));
    EXPECT_EQ(update.NeedRebootOutcome(withLibrary.Waiting()), 0) << "no group";
    // The record and the loaded library are the same as for the 0 above; this flag alone turns the
    // outcome into 10.
    upwell::State().groupUpdate = 1;
    EXPECT_EQ(update.NeedRebootOutcome(withLibrary.Waiting()), 10);
    ::dlclose(handle);
    // This path was not loaded at any time, so the answer does not depend on the library having
    // been closed just before.
    EXPECT_FALSE(upwell::run::IsNeedExitPellup({prog() + "bin/c.dat"}));
}

TEST_F(WaitingFilesTest, AWindowRunWhoseWaitingFilesOnlyARestartInstallsAsksForTheRestart)
{
    // The rows form pairs. Rows one and three wait with the same library and differ in silent
    // alone, giving 0 and 1; rows two and four wait with the same ordinary file and differ in
    // forceReboot alone, again giving 0 and 1.
    struct Case {
        const char *what;
        int silent, forceReboot;
        const char *waiting;
        int compulsory;
    } cases[] = {{"a silent run leaves it to the next start", 1, 0, "libNembra64.so", 0},
                 {"a file the re-update can install", 0, 0, "bin/c.dat", 0},
                 {"a file on the reboot-file list", 0, 0, "libNembra64.so", 1},
                 {"a driver replaced in the run", 0, 1, "bin/c.dat", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(prog()).removeRecursively();
        QDir().mkpath(prog());
        // The reset wipes what the last case left, such as rebootCompulsory, and the program
        // folder and options are then set again. The order matters, as a later reset would undo
        // them.
        upwell::ResetState();
        upwell::State().SetAppDir(prog());
        upwell::State().options.silent = c.silent;
        upwell::State().forceReboot = c.forceReboot;
        upwell::run::KRebootConfigWritter reboot;
        Wait(reboot, {QString::fromLatin1(c.waiting)});
        upwell::run::KQuarnUpdate update;
        ASSERT_EQ(update.Init(), 0);
        // Set after Init and directly before Finish, which is to see a successful run with files
        // still waiting.
        upwell::State().needReboot = 1;
        upwell::State().runResult = 0;
        update.Finish(0);
        EXPECT_EQ(upwell::State().rebootCompulsory, c.compulsory);
    }
}

TEST_F(WaitingFilesTest, AProxyThatKeepsFailingOnAWorkingNetworkIsSwitchedOffForTheNextRuns)
{
    // The address is this machine's own, so the network test can succeed without any outside
    // connection.
    upwell::TestSettings().networkTestHosts = QStringLiteral("127.0.0.1");
    // The limit lies between the two rows: with 20 failed starts on record the proxy method stays
    // at 2, with 21 it is set to 0.
    for (const auto &[failedStarts, method] : {std::pair{20u, 2u}, {21u, 0u}}) {
        SCOPED_TRACE(failedStarts);
        upwell::KRegKey key;
        ASSERT_TRUE(key.OpenLocalMachine(upwell::kUpdateKey, false));
        ASSERT_TRUE(key.SetDWORDValue("Update Proxy Method", 2));
        ASSERT_TRUE(key.SetDWORDValue("pellupFailTime", failedStarts));
        // A failed download alone is not the case wanted here; the state also says that a proxy
        // was in use and that the download through it failed.
        upwell::State().runResult = upwell::kResultDownloadFailed;
        upwell::State().proxyInUse = 1;
        upwell::State().SetProxyDownloadFailed(1);
        upwell::run::KUpdater updater;
        updater.NotifyAfterRun();
        // A result of 0 means that the network works. This is what lets the blame fall on the
        // proxy, so it is checked before the method.
        EXPECT_EQ(upwell::State().networkTestResult, 0) << "this machine answers";
        // 99 is neither of the expected methods, so a query that left the variable alone would be
        // noticed.
        uint32_t now = 99;
        ASSERT_TRUE(key.QueryDWORDValue("Update Proxy Method", &now));
        EXPECT_EQ(now, method);
    }
    upwell::TestSettings().networkTestHosts.clear();
}

// ---- hot-fix libraries ----

class HotfixTest : public upwelltest::UpwellEnv {};

TEST_F(HotfixTest, OnlyATrustedLibraryWithTheExportRuns)
{
    const QString mark = root() + "/mark";
    set("FM_TEST_HOTFIX_MARK", mark);
    struct Case {
        const char *name;
        const char *library; // nullptr: no file
        QFile::Permissions permissions;
        bool otherOwner;
        int expected;
        bool runs;
    };
    // This is mode 755: others may read and run the file, but only its owner may write it. The two
    // writable rows add one bit each and become 775 and 757.
    const QFile::Permissions sound = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const Case cases[] = {
        {"absent", nullptr, sound, false, 0, false},
        {"sound", FM_TEST_HOTFIX, sound, false, 0, true},
        {"group-writable", FM_TEST_HOTFIX, sound | QFile::WriteGroup, false, -1, false},
        {"world-writable", FM_TEST_HOTFIX, sound | QFile::WriteOther, false, -1, false},
        {"owned by another user", FM_TEST_HOTFIX, sound, true, -1, false},
        {"without RZHotFix2", FM_TEST_HOTFIX_NOEXPORT, sound, false, -1, false},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.otherOwner && ::geteuid() != 0) {
            std::printf("[  SKIPPED ] %s: giving a file to another user needs root\n", c.name);
            continue;
        }
        // Each case that runs has a folder of its own, so the "absent" row really finds no file
        // and no row meets the library of another.
        const QString dir = root() + QStringLiteral("/case%1/").arg(n++);
        QDir().mkpath(dir);
        // The library appends to the mark. One left by the "sound" case would make a refused
        // library look as if it had run.
        QFile::remove(mark);
        // Both test libraries are copied under the first name on the hot-fix list, so the missing
        // export, and not an unknown name, is what sets the last row apart.
        const QString name = QString::fromLatin1(upwell::run::kHotfixLibraries[0]);
        if (c.library) {
            ASSERT_TRUE(QFile::copy(QString::fromLatin1(c.library), dir + name));
            ASSERT_TRUE(QFile::setPermissions(dir + name, c.permissions));
            if (c.otherOwner) {
                // The owner changes while the mode stays 755, so ownership is the only ground for
                // the refusal.
                ASSERT_EQ(::chown(QFile::encodeName(dir + name).constData(), 65534, 65534), 0);
            }
        }
        EXPECT_EQ(upwell::run::ExecHotfix(dir, name), c.expected);
        // The result cannot tell an absent library from one that ran, as both give 0; the mark
        // does. RZHotFix2 itself returns 1, which ExecHotfix does not pass on.
        EXPECT_EQ(QFile::exists(mark), c.runs);
        if (c.runs) {
            // The whole file is compared, so a second call would fail here as well: it would add
            // another line.
            EXPECT_EQ(ReadFile(mark), "0 0 0\n") << "called with three zero arguments";
        }
    }
}

} // namespace

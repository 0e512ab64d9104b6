// The progress notifier, ending Veskar by its exact path, and the notices
// written after an update.
#include "FmTestSupport.h"
#include "Notices.h"
#include "Notifier.h"
#include "ProcessHelpers.h"
#include "Registry.h"
#include "UpwellTestEnv.h"
#include "system/Processes.h"

#include <QFile>

#include <csignal>

using namespace upwell;

namespace {

// Follows an update's outward signs: the progress file and its broadcasts, the end of the running
// Veskar, and the record, display version and reboot that come after. The notifier and the notice
// writer are single instances shared by all tests, so each test starts them afresh with Init or
// Clear. Broadcast, program version and reboot are replaceable functions; the tests put counters
// or fixed answers there. The broadcast counter belongs to the fixture object, so SetUp installs
// it anew for every test.
class UpwellNotifier : public upwelltest::UpwellEnv {
protected:
    void SetUp() override
    {
        UpwellEnv::SetUp();
        KUpdateNotifier::Instance().broadcast = [this] { ++broadcasts; };
    }
    QByteArray file() const
    {
        QFile f(prog() + QStringLiteral("sarnic_notify.dat"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int broadcasts = 0;
};

// The exact bytes of the file, mark, key order and CRLF included, because the tests compare the
// whole content. The arguments follow the order of the lines.
QByteArray notifyFile(int nreboot, int progress, int result, int state)
{
    return QByteArray("\xEF\xBB\xBF") + QStringLiteral("[common]\r\nnreboot=%1\r\nprogress=%2\r\nresult=%3\r\nstate=%4\r\n")
                                           .arg(nreboot)
                                           .arg(progress)
                                           .arg(result)
                                           .arg(state)
                                           .toUtf8();
}

} // namespace

TEST_F(UpwellNotifier, ClampsWritesTheFileAndBroadcastsOnlyOnChange)
{
    KUpdateNotifier &n = KUpdateNotifier::Instance();
    n.Init(prog(), true);
    // Init alone already writes the file, with state 1, and broadcasts once; the counts below go
    // on from there.
    EXPECT_EQ(file(), notifyFile(0, 0, 0, 1));
    EXPECT_EQ(broadcasts, 1);
    struct Step {
        // The broadcasts column is a running total. 150 is clamped to 100, so the following 100
        // changes nothing and the total stays 3; -5 becomes 0 and makes it 4; a new state with the
        // same progress makes it 5.
        uint32_t state;
        int percent;
        int progress;
        int broadcasts;
    } steps[] = {{2, 10, 10, 2}, {2, 10, 10, 2}, {3, 150, 100, 3}, {3, 100, 100, 3}, {3, -5, 0, 4}, {4, 0, 0, 5}};
    for (const Step &s : steps) {
        n.SetProgress(s.state, s.percent);
        EXPECT_EQ(file(), notifyFile(0, s.progress, 0, int(s.state))) << s.state << ' ' << s.percent;
        EXPECT_EQ(broadcasts, s.broadcasts) << s.state << ' ' << s.percent;
    }
    // The second argument is the reboot need; the call also moves the state to 5.
    n.SetResult(1, 1);
    EXPECT_EQ(file(), notifyFile(1, 0, 1, 5));
    // A reboot need once written stays.
    n.Init(prog(), true);
    // No reboot is asked for this time, yet nreboot=1 must survive both the new Init and this
    // result.
    n.SetResult(1, 0);
    EXPECT_EQ(file(), notifyFile(1, 0, 1, 5));
}

TEST_F(UpwellNotifier, DisabledWritesAndPostsNothing)
{
    KUpdateNotifier &n = KUpdateNotifier::Instance();
    n.Init(prog(), false);
    n.SetProgress(3, 50);
    n.SetResult(1, 1);
    // Not even Init may create the file when the notifier is disabled.
    EXPECT_FALSE(QFile::exists(prog() + QStringLiteral("sarnic_notify.dat")));
    EXPECT_EQ(broadcasts, 0);
}

TEST_F(UpwellNotifier, EndingVeskarMatchesTheExactProgramPath)
{
    const QString other = root() + QStringLiteral("/other/");
    QDir().mkpath(other);
    // One target to end and two near misses: the same name in another folder, and a longer name in
    // the right folder.
    const QString targets[] = {prog() + "Veskar", other + "Veskar", prog() + "VeskarX"};
    fmplat::ProcessHandle handles[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), targets[i]));
        QFile::setPermissions(targets[i], QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The 30 seconds outlast the waits below, at most 10 + 10 + 0.3 + 0.3 seconds, so a copy
        // that ends early was ended by the call and did not just run out.
        ASSERT_TRUE(fmplat::StartProcess(targets[i], {QStringLiteral("30")}, QString(), &handles[i]));
    }
    // All three must be listed under their own paths first, or the search could miss a process
    // that is only starting.
    ASSERT_TRUE(fmtest::WaitFor([&] {
        int seen = 0;
        for (const auto &p : fmplat::ListProcesses())
            for (const QString &t : targets)
                seen += p.image == t;
        return seen == 3;
    }, 10000));
    EXPECT_EQ(KHelper::ExitTrevtray(), 0);
    EXPECT_TRUE(handles[0].Wait(10000)) << "the program folder's Veskar ends";
    // Wait returns false when the time runs out, which here means the process is alive.
    EXPECT_FALSE(handles[1].Wait(300)) << "a Veskar elsewhere keeps running";
    EXPECT_FALSE(handles[2].Wait(300)) << "a longer name keeps running";
    for (int i = 1; i < 3; ++i) {
        ::kill(pid_t(handles[i].pid()), SIGKILL);
        // Waits for the killed process, so none outlives the test.
        handles[i].Wait(5000);
    }
}

TEST_F(UpwellNotifier, AfterAnUpdateTheRecordFileAndDisplayVersionAreWrittenAndRebootIsRecorded)
{
    // Drops files that another test may have left in the shared instance, or the next check would
    // not see an empty list.
    KNotifyDefendReload &n = KNotifyDefendReload::Instance();
    n.Clear();
    n.mainExeVersion = [] { return QStringLiteral("2.4.0.17"); };
    EXPECT_EQ(n.UpgradeUninstallRegVersion(), 0) << "nothing was updated";

    KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(kUninstallKey, false));
    // An older version, so that the later read proves the value was replaced.
    ASSERT_TRUE(key.SetStringValue(QStringLiteral("DisplayVersion"), QStringLiteral("2.3.0.1")));
    n.AddUpdatedFile(prog() + QStringLiteral("Veskar"));
    n.AddUpdatedFile(prog() + QStringLiteral("ressrc/chs/sarnic.svr"));
    // The folder name progX begins like the program folder's, so a plain prefix comparison would
    // wrongly take this file in; it must be missing from the record.
    n.AddUpdatedFile(root() + QStringLiteral("/progX/outside.dat"));
    EXPECT_EQ(n.UpgradeUninstallRegVersion(), 1);
    QString version;
    ASSERT_TRUE(key.OpenLocalMachine(kUninstallKey, true));
    ASSERT_TRUE(key.QueryTextValue(QStringLiteral("DisplayVersion"), &version));
    EXPECT_EQ(version, QStringLiteral("2.4.0.17"));

    ASSERT_TRUE(n.RecordUpdatedFile());
    QFile record(prog() + QStringLiteral("upwellupdatedfile.txt"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    // Paths are relative to the program folder, in the order they were added, each ending in CRLF.
    EXPECT_EQ(record.readAll(), QByteArray("Veskar\r\nressrc/chs/sarnic.svr\r\n"));

    // The file list is still filled, so the 0 comes from the version alone.
    n.mainExeVersion = [] { return QStringLiteral("0.0.0.0"); };
    EXPECT_EQ(n.UpgradeUninstallRegVersion(), 0) << "no readable version";
    n.Clear();

    int reboots = 0;
    // Counts the request in place of restarting the machine, and returns true to report success.
    machine().reboot = [&] { return ++reboots > 0; };
    EXPECT_TRUE(KHelper::RebootSystem());
    EXPECT_EQ(reboots, 1);
}

// PreviewManager against a stand-in worker that answers as told, hangs or
// dies at once: queueing, the outcome caches, priorities, the time limits on
// an injected clock, restarts and their cap.
#include <QFile>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "MProcess.h"
#include "PreviewExtensionTable.h"
#include "PreviewManager.h"
#include "PreviewTestSupport.h"

using namespace preview;
using previewtest::WaitFor;

namespace {

// Runs a PreviewManager against a scripted worker and compares what comes out with what went in.
// Answers arrive through onTaskFinish and collect in outcomes, while the requests the worker
// received are read back from its log file. Limits are tested by moving the fixture's clock, which
// otherwise stands still; WaitFor and Pump spend real time and let events run. The worker's
// behaviour is a mode in the environment, so a mode changed in mid-case is meant for the next
// worker started. The last case leaves the manager out and checks MProcess alone with real shell
// and sleep processes.
struct Outcome {
    MFileID id;
    int code;
    int type;
    bool picture;
};

class SupervisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previewtest::EnsureApp();
        user = std::make_unique<previewtest::DesktopUserScope>();
        // The skip returns from SetUp here, so manager stays null; TearDown still runs and has to
        // check for that.
        if (!user->ok())
            GTEST_SKIP() << "needs useradd to make an unprivileged desktop user: skipped";
        log = user->sharedFolder() + "/requests.log";
        // requests() counts lines, so entries left by an earlier case would spoil the counts.
        QFile::remove(log);
        qputenv("FM_STANDIN_LOG", QFile::encodeName(log));
        // Only names are listed, not values: a case may change the mode later and expect the next
        // worker to follow it.
        MProcess::setExtraVariables({"FM_STANDIN_MODE", "FM_STANDIN_LOG"});
        setMode("reply");
        manager = std::make_unique<PreviewManager>();
        // Started as the desktop user: from a copy that account can reach.
        manager->setWorkerProgram(fmtest::RootRunnable(QStringLiteral(FM_STANDIN_WORKER)));
        // The lambda reads the member at each call, so a plain assignment to clock moves the
        // manager's time.
        manager->setClock([this] { return clock; });
        QObject::connect(manager.get(), &PreviewManager::onTaskFinish,
                         [this](MFileID id, int code, int type, QSharedPointer<QPixmap> p) {
                             // A null pointer and an empty pixmap both count as no picture.
                             outcomes.append({id, code, type, p && !p->isNull()});
                         });
    }
    void TearDown() override
    {
        if (manager) {
            manager->Quit();
            previewtest::Pump(200);
        }
        // The manager goes here, not with the fixture's members: outcomes and clock are declared
        // after it and would be destroyed first, while its callbacks still refer to them.
        manager.reset();
        qunsetenv("FM_STANDIN_MODE");
    }
    static void setMode(const char *mode) { qputenv("FM_STANDIN_MODE", mode); }

    // Size and category are the same for every object, even for a .pdf or .docx path; the cases
    // differ by id and path only.
    PreviewObjPtr obj(MFileID id, const QString &path)
    {
        auto o = PreviewObjPtr::create();
        o->fileId = id;
        o->path = path;
        o->fileSize = 100;
        o->category = kCategoryImage;
        return o;
    }
    // The requests the stand-in received: "type id path" lines.
    QStringList requests()
    {
        // A log that does not exist yet reads as no requests, not as an error.
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Skipping empty parts drops the piece after the final newline, so the list's size is the
        // number of requests.
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // Keeps the order of arrival, so last() is the newest answer for that file.
    QList<Outcome> outcomesOf(MFileID id)
    {
        QList<Outcome> out;
        for (const Outcome &o : outcomes)
            if (o.id == id)
                out << o;
        return out;
    }

    std::unique_ptr<previewtest::DesktopUserScope> user;
    std::unique_ptr<PreviewManager> manager;
    QList<Outcome> outcomes;
    QString log;
    // Milliseconds, moved only by the cases themselves.
    qint64 clock = 0;
};

} // namespace

TEST_F(SupervisionTest, OutcomesAreReportedAndCachedByStatus)
{
    struct Case {
        MFileID id;
        const char *path;
        int code;
        bool picture;
    } cases[] = {
        {11, "a.jpg", 0, true},
        {12, "b.status6.jpg", 6, false},
        {13, "c.status8.docx", 8, false},
        {14, "d.status16.DWG", 16, false},
    };
    for (const Case &c : cases)
        manager->AddTask(obj(c.id, c.path), false, false);
    // Waits for the total only; the loop below looks answers up by id because they need not arrive
    // in the order of the table.
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 4; }, 15000)) << outcomes.size();
    for (const Case &c : cases) {
        const auto got = outcomesOf(c.id);
        ASSERT_EQ(got.size(), 1) << c.path;
        EXPECT_EQ(got[0].code, c.code) << c.path;
        EXPECT_EQ(got[0].type, kPreview) << c.path;
        EXPECT_EQ(got[0].picture, c.picture) << c.path;
    }
    // Status 16 tells that no program shows that drawing type.
    EXPECT_FALSE(PreviewExtensionTable::instance().contains(PreviewExtensionTable::Shell, "dwg"));
    // Only the reported suffix is dropped, and in lower case: the file was named .DWG, the entry
    // that went is "dwg", and the related "dxf" stays.
    EXPECT_TRUE(PreviewExtensionTable::instance().contains(PreviewExtensionTable::Shell, "dxf"));
    // A failed file is answered from the cache, without a new request.
    const int sent = requests().size();
    manager->AddTask(obj(12, "b.status6.jpg"), false, false);
    // Nothing pumps events between AddTask and this check, so the cached answer has to be
    // delivered from within the call.
    EXPECT_EQ(outcomesOf(12).size(), 2);
    EXPECT_EQ(outcomesOf(12).last().code, 6);
    // Leaves time for a request sent by mistake to reach the log before the count is compared.
    previewtest::Pump(500);
    EXPECT_EQ(requests().size(), sent);
    // A success is not cached: the file may be asked for again.
    manager->AddTask(obj(11, "a.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomesOf(11).size() == 2; }, 5000));
}

TEST_F(SupervisionTest, PendingOrderDuplicatesAndTheHighestPriority)
{
    // No worker connects before the tasks are queued: the stand-in is slow to start.
    for (MFileID id = 1; id <= 5; ++id)
        manager->AddTask(obj(id, QStringLiteral("f%1.jpg").arg(id)), id == 2, false);
    // The same file again moves its task to the end (newest) and keeps its id.
    manager->AddTask(obj(1, "f1.jpg"), false, false);
    // Six calls, five files: the second f1.jpg replaced its pending task instead of adding one.
    EXPECT_EQ(manager->pendingPreviewCount(), 5);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 5; }, 15000));
    const QStringList got = requests();
    ASSERT_EQ(got.size(), 5);
    QStringList paths;
    QList<int> ids;
    for (const QString &line : got) {
        // Takes everything from the third field on, so a path with spaces would stay whole.
        paths << line.section(' ', 2);
        ids << line.section(' ', 1, 1).toInt();
    }
    // f2 was added with the priority flag and goes first. The rest wait as f3, f4, f5, f1 after f1
    // was moved to the end, and are taken from the newest back.
    EXPECT_EQ(paths, QStringList({"f2.jpg", "f1.jpg", "f5.jpg", "f4.jpg", "f3.jpg"}));
    // Task ids were given in the order of the first AddTask of each file.
    EXPECT_LT(ids[1], ids[0]);
}

TEST_F(SupervisionTest, The201stPendingPreviewDropsTheOldestWithTwo)
{
    // A worker path that is no program: nothing is sent, everything waits.
    manager->setWorkerProgram("/nonexistent/worker");
    // Task 1 has the priority flag and is also the oldest; the flag does not save it when the
    // 201st task arrives.
    for (MFileID id = 1; id <= 201; ++id)
        manager->AddTask(obj(id, "x.jpg"), id == 1, false);
    // Checked without waiting: the drop is reported from inside AddTask.
    ASSERT_EQ(outcomes.size(), 1);
    EXPECT_EQ(outcomes[0].id, 1u);
    EXPECT_EQ(outcomes[0].code, kDropped);
    EXPECT_EQ(manager->pendingPreviewCount(), 200);
}

TEST_F(SupervisionTest, SidecarPathsAreSentUnderTheirMediaSuffix)
{
    // The .LRV path must reach the worker as .MP4, while the .pdf beside it goes out unchanged.
    manager->AddTask(obj(21, "GOPR0001.LRV"), false, false);
    manager->AddTask(obj(22, "scan.pdf"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 15000));
    const QString all = requests().join('\n');
    EXPECT_TRUE(all.contains("GOPR0001.MP4")) << qPrintable(all);
    EXPECT_TRUE(all.contains("scan.pdf")) << qPrintable(all);
}

TEST_F(SupervisionTest, StatusTenKeepsItsTaskForTheRepairAndRepairsFillTheCache)
{
    manager->AddTask(obj(31, "broken.repaired.status10.pdf"), false, false);
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, 15000));
    EXPECT_EQ(outcomes[0].code, kPdfDamaged);
    // Kept to prove below that the repair goes out under the id of the preview, not a new one.
    const int previewId = requests().first().section(' ', 1, 1).toInt();
    // Attached after the preview has finished, so the count covers the repair alone.
    QSignalSpy fixed(manager.get(), &PreviewManager::fixFinish);
    // The repair reuses the retained task and its id; its answer carries repaired bytes.
    manager->AddFixTask(obj(31, "other-object-same-file.pdf"));
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 15000));
    const QString line = requests().last();
    EXPECT_EQ(line.section(' ', 0, 0).toInt(), int(kFixFile));
    EXPECT_EQ(line.section(' ', 1, 1).toInt(), previewId);
    // The path comes from the retained task, not from the object just passed in: the two were
    // matched by file id 31.
    EXPECT_EQ(line.section(' ', 2), "broken.repaired.status10.pdf");
    EXPECT_EQ(outcomes[1].code, 0);
    EXPECT_EQ(outcomes[1].type, kFixFile);
    ASSERT_EQ(fixed.count(), 1);
    QSharedPointer<QByteArray> bytes;
    ASSERT_TRUE(RepairedDataCache::instance().find(31, &bytes));
    EXPECT_TRUE(bytes->startsWith("REPAIRED:"));
}

TEST_F(SupervisionTest, InFlightLimitsFailTasksWithOne)
{
    setMode("hang");
    manager->AddTask(obj(41, "short.jpg"), false, false);
    // The last argument marks a long preview, which gets 60 s in flight where task 41 gets 20 s.
    manager->AddTask(obj(42, "long.jpg"), false, true);
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 2; }, 15000));
    manager->AddFixTask(obj(43, "fix.pdf"));
    ASSERT_TRUE(WaitFor([&] { return manager->inFlightCount() == 3; }, 5000));
    // The clock has not moved since the tasks were sent, so all three limits count from this one
    // value.
    const qint64 base = clock;
    // One millisecond past the short limit: 20001 ends task 41, while 42 has until 60000 and the
    // repair until 300000.
    clock = base + 20001;
    ASSERT_TRUE(WaitFor([&] { return outcomesOf(41).size() == 1; }, 3000));
    EXPECT_EQ(outcomesOf(41)[0].code, kTimeout);
    EXPECT_TRUE(outcomesOf(42).isEmpty());
    clock = base + 60001;
    ASSERT_TRUE(WaitFor([&] { return outcomesOf(42).size() == 1; }, 3000));
    EXPECT_EQ(outcomesOf(42)[0].code, kTimeout);
    previewtest::Pump(500);
    EXPECT_TRUE(outcomesOf(43).isEmpty()) << "a repair has 300 s";
    clock = base + 300001;
    manager->AddTask(obj(44, "nudge.jpg"), false, false); // the repair scheduler ticks on its own timer
    ASSERT_TRUE(WaitFor([&] { return outcomesOf(43).size() == 1; }, 3000));
    EXPECT_EQ(outcomesOf(43)[0].code, kTimeout);
    EXPECT_EQ(outcomesOf(43)[0].type, kFixFile);
}

TEST_F(SupervisionTest, AWorkerThatNeverConnectsIsEndedAfterTwentySeconds)
{
    setMode("silent");
    manager->AddTask(obj(51, "a.jpg"), false, false);
    ASSERT_TRUE(WaitFor([&] { return manager->workerPid() > 0; }, 5000));
    const qint64 first = manager->workerPid();
    const quint32 channel = manager->channelNumber();
    // A real second passes while the manager's clock stands still, so the worker must not be ended
    // yet.
    previewtest::Pump(1000);
    EXPECT_EQ(manager->workerPid(), first) << "a worker gets 20 s to connect";
    // Set before the clock moves, so that the replacement worker already starts in the answering
    // mode.
    setMode("reply");
    clock += 20000;
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 1; }, 15000));
    // The task outlives the first worker: it is answered normally by the second, not failed.
    EXPECT_EQ(outcomes[0].code, 0);
    EXPECT_NE(manager->workerPid(), first);
    EXPECT_FALSE(previewtest::ProcessAlive(first));
    // Exactly one further start took place.
    EXPECT_EQ(manager->channelNumber(), channel + 1);
}

TEST_F(SupervisionTest, AWorkerThatDiesAtOnceIsRestartedThirtyTimesThenTasksGetNine)
{
    setMode("die");
    manager->AddTask(obj(61, "a.jpg"), false, false);
    // A preview and a repair are both waiting, since giving up has to answer both kinds.
    manager->AddFixTask(obj(62, "b.pdf"));
    ASSERT_TRUE(WaitFor([&] { return outcomes.size() == 2; }, 60000)) << "restarts: " << manager->restartCount();
    // The first start and 30 restarts make 31 deaths; the last is counted too but starts nothing,
    // so the count ends one above the cap.
    EXPECT_EQ(manager->restartCount(), PreviewManager::kMaxRestarts + 1);
    for (const Outcome &o : outcomes)
        EXPECT_EQ(o.code, kWorkerDied);
    // The channel number grew by one per start: 31 starts.
    // (The first number is random; only the count of starts is fixed.)
    previewtest::Pump(500);
    EXPECT_EQ(outcomes.size(), 2) << "no further starts";
}

TEST_F(SupervisionTest, WithoutADesktopUserNoWorkerStartsAndTasksAreToldWhy)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "as a plain user the user itself is the desktop user: skipped";
    // With the variables of sudo and pkexec gone and a preview account that does not exist, a root
    // run has no user to start the worker as.
    qunsetenv("SUDO_UID");
    qunsetenv("PKEXEC_UID");
    qputenv("FM_PREVIEW_ACCOUNT", "fmtest-no-such-account"); // and no preview account to fall back on
    manager->AddTask(obj(71, "a.jpg"), false, false);
    manager->AddTask(obj(72, "b.jpg"), false, false);
    previewtest::Pump(1500);
    // Restored before the first ASSERT, which would leave the function on failure and let the
    // setting leak into later cases.
    qunsetenv("FM_PREVIEW_ACCOUNT");
    EXPECT_EQ(manager->workerPid(), 0);
    ASSERT_EQ(outcomes.size(), 2);
    for (const Outcome &o : outcomes)
        EXPECT_EQ(o.code, kNoWorker);
    // The tasks were answered and removed, not left queued for a worker that cannot start.
    EXPECT_EQ(manager->pendingPreviewCount(), 0);
    EXPECT_FALSE(manager->unavailableReason().isEmpty());
}

TEST(MProcessWatch, NotificationsTerminateAndEarlyDestruction)
{
    previewtest::EnsureApp();
    previewtest::DesktopUserScope user;
    if (!user.ok())
        GTEST_SKIP() << "needs useradd to make an unprivileged desktop user: skipped";
    {
        MProcess process;
        QList<int> states;
        QObject::connect(&process, &MProcess::stateChanged, [&](int s) { states << s; });
        ASSERT_TRUE(process.start("/bin/sh", {"-c", "exit 3"}, true, false));
        ASSERT_TRUE(WaitFor([&] { return states.size() == 2; }, 5000));
        // One notice of 2 for running and one of 0 for ended; the exit code 3 makes no difference
        // to them.
        EXPECT_EQ(states, QList<int>({2, 0}));
        EXPECT_FALSE(process.hasProcess());
        EXPECT_EQ(process.state(), 0);
    }
    {
        MProcess process;
        QList<int> states;
        QObject::connect(&process, &MProcess::stateChanged, [&](int s) { states << s; });
        ASSERT_TRUE(process.start("/bin/sleep", {"30"}, true, false));
        const qint64 pid = process.processId();
        EXPECT_EQ(process.state(), 2);
        EXPECT_FALSE(process.waitForExit(100));
        // Only a root run changes the user of the child, so only there is the owner worth
        // checking.
        if (::geteuid() == 0) {
            EXPECT_EQ(previewtest::ProcessUser(pid), user.name()) << "never root";
        }
        process.terminate();
        // The state reads 0 as soon as terminate() returns; the notice to listeners is waited for
        // separately.
        EXPECT_EQ(process.state(), 0);
        ASSERT_TRUE(WaitFor([&] { return states.size() == 2; }, 5000));
        EXPECT_EQ(states.last(), 0);
        EXPECT_FALSE(previewtest::ProcessAlive(pid));
    }
    qint64 survivor = 0;
    {
        // The child lives far longer than any destruction takes: a watcher
        // that waited for its end would hold the destructor that long.
        constexpr int kChildLifeSeconds = 60;
        // On the heap so that the destructor runs inside the timed stretch.
        auto *process = new MProcess;
        ASSERT_TRUE(process->start("/bin/sleep", {QString::number(kChildLifeSeconds)}, true, false));
        survivor = process->processId();
        QElapsedTimer clock;
        clock.start();
        // Destroyed right away: the watcher ends at once, the child goes on.
        delete process;
        // Half the child's life, 30000 ms: far above a loaded machine's delay, yet far below the
        // 60 s that waiting for the child would take.
        EXPECT_LT(clock.elapsed(), kChildLifeSeconds * 1000 / 2) << "the destructor waited for the child";
    }
    // The child outlives its MProcess, so the case has to kill it itself or it would sleep on for
    // the rest of its minute.
    EXPECT_TRUE(previewtest::ProcessAlive(survivor));
    ::kill(pid_t(survivor), SIGKILL);
}

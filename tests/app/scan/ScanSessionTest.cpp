// The engine binding and the scan callback against the real engine library:
// offsets, a deleted-file scan of an image partition on a scan thread, the
// folder limit, pause/resume/cancel, and the callback's own rules.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>
#include <thread>

#include "TsanOptions.h"

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MCallBack.h"
#include "UnreadableAreas.h"
#include "MKrintoSDK.h"
#include "MThread.h"
#include "ScanTestSupport.h"
#include "krinto/Krinto.h"

using namespace scantest;

namespace {

const QString kEngine = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");

// The image's NTFS (or FAT32) unit, opened through the engine.
IMDevice *OpenFixture(QString *why)
{
    const QString image = ScanFixtureImage(why);
    return image.isEmpty() ? nullptr : OpenImageUnit(image, why);
}

struct ScanResult {
    QList<MFileID> delivered;
    QHash<MFileID, QString> engine;
};

ScanResult RunScan(IMDevice *device, const QString &filter, MCallBack *cb, RecordingSink *sink,
                   QStringList *takenPaths = nullptr)
{
    MKrintoSDK::root()->Reset();
    sink->clear();
    cb->Reset();
    cb->SetPathFilter(filter);
    ScanRunner runner(Engine::sdk, cb);
    runner.start(device, 1);
    // The GUI side polls the current path while the engine stores it.
    while (!runner.wait(5)) {
        const QString p = cb->TakeCurrentPath();
        if (takenPaths && !p.isEmpty())
            takenPaths->append(p);
    }
    WaitForQuietIntake(sink);
    ScanResult r;
    r.delivered = sink->ids();
    r.engine = EngineFiles(device->GetFileManager());
    return r;
}

QSet<MFileID> toSet(const QList<MFileID> &ids) { return QSet<MFileID>(ids.begin(), ids.end()); }

} // namespace

TEST(EngineBinding, OffsetTableHoldsTheEightFieldsInOrder)
{
    ASSERT_TRUE(Engine::ok);
    const QVector<int> &off = MKrintoSDK::fileInfoOffsets();
    ASSERT_EQ(off.size(), 8);
    IMKrinto *root = MKrintoSDK::root();
    for (int i = 0; i < 8; ++i) {
        QString name = QString::fromLatin1(MKrintoSDK::fieldName(i));
        EXPECT_EQ(off[i], root->GetFileInfoOffset(&name)) << name.toStdString();
        EXPECT_GE(off[i], 0);
    }
    EXPECT_EQ(off[MKrintoSDK::SizeField], off[MKrintoSDK::FileCountField]);
    EXPECT_TRUE(fileNameById(0).isEmpty());
}

TEST(EngineBinding, InitFailsWhenAFieldIsUnknownOrTheEntryIsMissing)
{
    struct Case {
        QString library;
        const char *what;
    } cases[] = {
        {QStringLiteral(FM_SCAN_FAKE_UNKNOWN_FIELD), "engine answers -1 for ChangeTime"},
        {QStringLiteral(FM_SCAN_FAKE_NO_ENTRY), "library without GetKrintoObj"},
        {QStringLiteral("/nonexistent/libKrinto.so"), "no library"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AppGlobals::instance().engineLibraryPath = c.library;
        auto *other = new MKrintoSDK;
        EXPECT_FALSE(other->init());
        delete other;
    }
    // The process's binding is the real one again (the fakes registered themselves while alive).
    auto *again = new MKrintoSDK;
    AppGlobals::instance().engineLibraryPath = kEngine;
    ASSERT_TRUE(again->init());
    delete again;
    delete Engine::sdk;
    Engine::sdk = new MKrintoSDK;
    ASSERT_TRUE(Engine::sdk->init());
}

TEST(EngineBinding, ScanWithoutTargetAndSecondReleaseDoNothing)
{
    AppGlobals::instance().engineLibraryPath = kEngine;
    MKrintoSDK local;
    RecordingSink sink;
    MCallBack cb(&sink);
    local.scan(&cb); // no root, no target
    ASSERT_TRUE(local.init());
    local.scan(&cb); // no target
    EXPECT_EQ(sink.scanTypes.load(), 0);
    // local is the process's binding now; give the role back afterwards.
    local.release();
    local.release();
    EXPECT_EQ(MKrintoSDK::root(), nullptr);
    delete Engine::sdk;
    Engine::sdk = new MKrintoSDK;
    ASSERT_TRUE(Engine::sdk->init());
}

TEST(ScanSession, DeletedFileScanDeliversExactlyTheEngineRecords)
{
    ASSERT_TRUE(Engine::ok);
    QString why;
    IMDevice *device = OpenFixture(&why);
    if (!device)
        GTEST_SKIP() << why.toStdString();
    RecordingSink sink;
    MCallBack cb(&sink);
    const ScanResult all = RunScan(device, QString(), &cb, &sink);

    EXPECT_EQ(sink.lastScanType.load(), 1);
    const QSet<MFileID> delivered = toSet(all.delivered);
    EXPECT_EQ(delivered.size(), all.delivered.size()) << "an id was delivered twice";
    EXPECT_EQ(delivered, toSet(all.engine.keys()));

    // The records are the image's files: every non-empty one, the deleted ones
    // too; the empty file is dropped by the callback.
    QStringList names;
    for (MFileID id : all.delivered) {
        MFileInfo info;
        readFileInfo(&info, id);
        names << *info.name;
        EXPECT_EQ(info.manager, MKrintoSDK::root()->GetFileManagerFromFileID(id));
        EXPECT_EQ(*info.name, fileNameById(id));
        EXPECT_TRUE(*info.attribute & 0x10);
        EXPECT_GT(*info.size, 0u) << info.name->toStdString();
    }
    for (const char *name : {"a.bin", "b.bin", "small.txt", "c.bin", "d.bin", "top.bin"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name), Qt::CaseInsensitive)) << name;
    EXPECT_FALSE(names.contains("empty.txt", Qt::CaseInsensitive));
    // NTFS keeps a deleted file's name; FAT overwrites its first character.
    const bool ntfs = device->GetFileSystemType() == MFS_NTFS;
    EXPECT_TRUE(names.contains(ntfs ? "gone.bin" : "?one.bin", Qt::CaseInsensitive) ||
                names.filter(QRegularExpression("^.one\\.bin$", QRegularExpression::CaseInsensitiveOption)).size() == 1)
        << "deleted file not found: " << names.join('|').toStdString();

    // After a Reset the ids are stale: the binding answers an empty name.
    const MFileID stale = all.delivered.value(0);
    MKrintoSDK::root()->Reset();
    EXPECT_TRUE(fileNameById(stale).isEmpty());
}

TEST(ScanSession, FolderLimitKeepsOnlyThatSubtree)
{
    ASSERT_TRUE(Engine::ok);
    QString why;
    IMDevice *device = OpenFixture(&why);
    if (!device)
        GTEST_SKIP() << why.toStdString();
    RecordingSink sink;
    MCallBack cb(&sink);
    const ScanResult all = RunScan(device, QString(), &cb, &sink);
    QString keep;
    for (const QString &path : all.engine)
        if (path.endsWith("/keep/a.bin", Qt::CaseInsensitive))
            keep = path.left(path.size() - int(strlen("/a.bin")));
    ASSERT_FALSE(keep.isEmpty()) << "no keep/a.bin among the engine's files";
    QStringList expected;
    for (const QString &path : all.engine)
        if (path.startsWith(keep + "/", Qt::CaseInsensitive))
            expected << path;
    expected.sort();
    ASSERT_GE(expected.size(), 3) << expected.join('|').toStdString();

    // Trailing separator and other case behave the same as the plain folder.
    for (const QString &filter : {keep, keep + "/", keep.toUpper()}) {
        SCOPED_TRACE(filter.toStdString());
        QStringList taken;
        const ScanResult limited = RunScan(device, filter, &cb, &sink, &taken);
        EXPECT_EQ(toSet(limited.delivered), toSet(limited.engine.keys()));
        QStringList got;
        for (MFileID id : limited.delivered)
            got << limited.engine.value(id);
        got.sort();
        EXPECT_EQ(got, expected);
        EXPECT_FALSE(got.join('|').contains("Keeper/", Qt::CaseInsensitive));
        for (const QString &p : taken)
            EXPECT_FALSE(p.contains('\0'));
    }
    MKrintoSDK::root()->Reset();
}

TEST(ScanSession, PauseResumeAndCancelOfARealScanNeverHang)
{
    ASSERT_TRUE(Engine::ok);
    QString why;
    IMDevice *device = OpenFixture(&why);
    if (!device)
        GTEST_SKIP() << why.toStdString();
    RecordingSink sink;
    MCallBack cb(&sink);
    for (int i = 0; i < 10; ++i) {
        MKrintoSDK::root()->Reset();
        cb.Reset();
        ScanRunner runner(Engine::sdk, &cb);
        runner.start(device, 1);
        cb.SetPaused(true);
        QThread::msleep(i % 3);
        cb.SetPaused(false);
        cb.SetPaused(true);
        if (i % 2)
            cb.SetPaused(false);
        cb.Cancel();
        ASSERT_TRUE(runner.wait(30000)) << "scan " << i << " hung";
        EXPECT_TRUE(cb.IsCancelled());
        EXPECT_FALSE(cb.IsPaused());
    }
    MKrintoSDK::root()->Reset();
}

// The engine's threads report while the GUI pauses, resumes and cancels.
TEST(ScanCallback, TwoHundredPauseResumeCancelCyclesNeverHang)
{
    RecordingSink sink;
    MCallBack cb(&sink);
    int dummy = 0;
    auto *device = reinterpret_cast<IMDevice *>(&dummy); // never dereferenced for these codes
    for (int cycle = 0; cycle < 200; ++cycle) {
        cb.Reset();
        std::atomic<int> reports{0};
        auto report = [&]() {
            MCallbackProgress progress;
            qint32 type = 1;
            while (!cb.IsCancelled()) {
                cb.OnEvent(device, MEvent_ScanProgress, &progress);
                cb.OnEvent(device, MEvent_ScanTypeChosen, &type);
                reports.fetch_add(1);
            }
        };
        // Joinable threads: a hang shows as the watchdog below, not as a stuck join.
        std::atomic<int> ended{0};
        auto reportAndEnd = [&] {
            report();
            ended.fetch_add(1);
        };
        std::thread scanning(reportAndEnd);
        std::thread builder(reportAndEnd);
        for (int i = 0; i < 20; ++i) {
            cb.SetPaused(true);
            if (i % 4 == 0)
                QThread::yieldCurrentThread();
            cb.SetPaused(false);
        }
        // A resume always releases the reporters: they go on after it.
        cb.SetPaused(true);
        cb.SetPaused(false);
        const int before = reports.load();
        QElapsedTimer t;
        t.start();
        while (reports.load() < before + 2 && t.elapsed() < 10000)
            QThread::yieldCurrentThread();
        const bool resumed = reports.load() >= before + 2;
        if (cycle % 2)
            cb.SetPaused(true); // cancelling a paused scan releases it
        cb.Cancel();
        t.restart();
        while (ended.load() < 2 && t.elapsed() < 10000)
            QThread::msleep(1);
        if (ended.load() < 2) {
            scanning.detach();
            builder.detach();
            FAIL() << "cycle " << cycle << ": cancel did not end the reporters";
        }
        scanning.join();
        builder.join();
        ASSERT_TRUE(resumed) << "cycle " << cycle << ": resume lost";
    }
}

// A paused callback holds the engine only in reports that come with no lock
// the window takes: not in a tree-stage report on the way (it comes under the
// file tree's lock) nor in a read error (it comes from within a read, on any
// thread). Those return while paused; the others wait for the resume.
TEST(ScanCallback, APauseHoldsOnlyReportsThatComeWithoutALock)
{
    RecordingSink sink;
    MCallBack cb(&sink);
    int dummy = 0;
    auto *device = reinterpret_cast<IMDevice *>(&dummy); // never dereferenced for these codes
    struct Case {
        const char *what;
        qint32 code;
        quint32 stage;
        quint64 done;
        quint64 total;
        bool held;
    } cases[] = {
        {"tree stage on the way", MEvent_ScanProgress, MStage_Tree, 0, 5, false},
        {"tree stage on the way, later", MEvent_ScanProgress, MStage_Tree, 4, 5, false},
        {"tree stage's last report", MEvent_ScanProgress, MStage_Tree, 5, 5, true},
        {"another stage on the way", MEvent_ScanProgress, 1, 0, 5, true},
        {"saved-scan load", MEvent_LoadProgress, MStage_Tree, 0, 5, true},
        {"read error", MEvent_DeviceReadError, 0, 0, 0, false},
        {"unreadable area", MEvent_UnreadableArea, 0, 0, 0, false},
        {"found file", MEvent_RecordAdded, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MCallbackProgress progress;
        progress.stage = c.stage;
        progress.done = c.done;
        progress.total = c.total;
        quint32 error = 5;
        MFileID id = 0;
        MUnreadableArea area{4096, 512, 5};
        void *data = c.code == MEvent_DeviceReadError  ? static_cast<void *>(&error)
                     : c.code == MEvent_RecordAdded    ? static_cast<void *>(&id)
                     : c.code == MEvent_UnreadableArea ? static_cast<void *>(&area)
                                                       : static_cast<void *>(&progress);
        EXPECT_EQ(isHoldingPoint(c.code, data), c.held);
        if (c.code == MEvent_RecordAdded)
            continue; // the sink would look the record up
        cb.SetPaused(true);
        std::atomic<bool> returned{false};
        std::thread reporter([&] {
            cb.OnEvent(device, c.code, data);
            returned.store(true);
        });
        if (!c.held) {
            // Returns while the pause lasts; a stuck reporter is let go below.
            QElapsedTimer t;
            t.start();
            while (!returned.load() && t.elapsed() < 30000)
                QThread::msleep(1);
            EXPECT_TRUE(returned.load()) << "held while paused";
        } else {
            QThread::msleep(50);
            EXPECT_FALSE(returned.load()) << "passed a pause";
        }
        cb.SetPaused(false);
        reporter.join();
    }
}

// A failing disk gives the same bad sectors to every read that crosses them:
// the amount the scan names counts each byte once, per medium.
TEST(ScanReadErrors, EachUnreadableByteCountsOnce)
{
    struct Area {
        const char *medium;
        quint64 offset;
        quint64 length;
    };
    const struct {
        const char *what;
        QList<Area> areas;
        quint64 total;
    } cases[] = {
        {"one area", {{"a", 4096, 512}}, 512},
        {"the same area twice", {{"a", 4096, 512}, {"a", 4096, 512}}, 512},
        {"an area inside another", {{"a", 0, 8192}, {"a", 1024, 512}}, 8192},
        {"overlapping areas", {{"a", 0, 4096}, {"a", 2048, 4096}}, 6144},
        {"touching areas", {{"a", 0, 512}, {"a", 512, 512}, {"a", 1024, 512}}, 1536},
        {"apart", {{"a", 0, 512}, {"a", 4096, 512}}, 1024},
        {"one bridging two", {{"a", 0, 512}, {"a", 4096, 512}, {"a", 256, 4096}}, 4608},
        {"same offsets on two media", {{"a", 0, 512}, {"b", 0, 512}}, 1024},
        {"an empty area", {{"a", 0, 0}}, 0},
        {"to the end of the offsets", {{"a", ~quint64(0) - 1024, 4096}, {"a", ~quint64(0) - 2048, 512}}, 1536},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        UnreadableAreas areas;
        for (const Area &a : c.areas)
            areas.add(a.medium, a.offset, a.length);
        EXPECT_EQ(areas.total(), c.total);
        EXPECT_EQ(areas.isEmpty(), c.total == 0);
        areas.clear();
        EXPECT_EQ(areas.total(), 0u);
    }
}

TEST(ScanCallback, PathRule)
{
    struct Case {
        const char *folder;
        const char *path;
        bool below;
    } cases[] = {
        {"", "C:/anything", true},         {"C:/Data", "C:/Data/Sub/x.txt", true},
        {"C:/Data", "C:/Data", true},      {"C:/Data", "c:/data", true},
        {"C:/Data", "C:/Database/x", false}, {"C:/Data", "C:/x.txt", false},
        {"C:\\Data", "C:\\Data\\x", true}, {"C:/Data", "C:/Dat", false},
        {"C:/Data", "C:/DATA/sub", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isSameOrBelowPath(c.folder, c.path), c.below) << c.folder << " " << c.path;

    MCallBack cb(nullptr);
    for (const char *given : {"C:/Data", "C:/Data/", "C:\\Data\\"}) {
        cb.SetPathFilter(given);
        EXPECT_EQ(cb.pathFilter().size(), 7) << given;
    }
    cb.SetPathFilter("");
    EXPECT_TRUE(cb.pathFilter().isEmpty());
}

TEST(ScanCallback, ReportsArePassedOnThinnedAndCopied)
{
    RecordingSink sink;
    MCallBack cb(&sink);
    int dummy = 0;
    auto *device = reinterpret_cast<IMDevice *>(&dummy);
    MCallbackProgress progress;
    progress.done = 5;
    progress.total = 10;
    progress.stage = 1;

    EXPECT_EQ(cb.OnEvent(nullptr, MEvent_ScanProgress, &progress), -1);
    EXPECT_EQ(cb.OnEvent(device, MEvent_ScanProgress, nullptr), -1);

    // Nothing within 100 ms of the construction; then one of two reports 50 ms apart.
    EXPECT_EQ(cb.OnEvent(device, MEvent_ScanProgress, &progress), 0);
    EXPECT_TRUE(sink.progress().isEmpty());
    QThread::msleep(120);
    cb.OnEvent(device, MEvent_ScanProgress, &progress);
    QThread::msleep(50);
    cb.OnEvent(device, MEvent_ShadowCopyProgress, &progress);
    ASSERT_EQ(sink.progress().size(), 1);
    EXPECT_EQ(sink.progress()[0].done, 5u);
    EXPECT_EQ(sink.progress()[0].stage, 1u);

    // A passed-on saved-scan report carries phase 6.
    QThread::msleep(120);
    cb.OnEvent(device, MEvent_LoadProgress, &progress);
    ASSERT_EQ(sink.progress().size(), 2);
    EXPECT_EQ(sink.progress()[1].stage, 6u);
    EXPECT_EQ(progress.stage, 1u) << "the engine's record is not changed";

    // Image progress is ignored; type and read errors reach the receiver.
    QThread::msleep(120);
    cb.OnEvent(device, MEvent_ImageProgress, &progress);
    EXPECT_EQ(sink.progress().size(), 2);
    qint32 type = 8;
    cb.OnEvent(device, MEvent_ScanTypeChosen, &type);
    EXPECT_EQ(sink.lastScanType.load(), 8);
    quint32 error = 2;
    cb.OnEvent(device, MEvent_DeviceReadError, &error);
    EXPECT_EQ(sink.lastError.load(), 2u);
    // An unreadable area reaches the receiver as it is, apart from a loss.
    MUnreadableArea area{1048576, 4096, 5};
    cb.OnEvent(device, MEvent_UnreadableArea, &area);
    ASSERT_EQ(sink.unreadable().size(), 1);
    EXPECT_EQ(sink.unreadable()[0].offset, 1048576u);
    EXPECT_EQ(sink.unreadable()[0].length, 4096u);
    EXPECT_EQ(sink.unreadable()[0].error, 5u);
    EXPECT_EQ(sink.lastError.load(), 2u);
    MFileID id = 1234;
    cb.OnEvent(device, MEvent_RecordAdded, &id);
    EXPECT_EQ(sink.ids(), QList<MFileID>{1234});

    // Reset restarts the thinning clock and clears the flags.
    cb.Cancel();
    cb.SetScanFinished(true);
    cb.SetRecycleBinMode(true);
    cb.Reset();
    EXPECT_FALSE(cb.IsCancelled());
    EXPECT_FALSE(cb.IsScanFinished());
    EXPECT_FALSE(cb.recycleBinMode());
    EXPECT_FALSE(cb.IsSaveCancelled());
    cb.OnEvent(device, MEvent_ScanProgress, &progress);
    EXPECT_EQ(sink.progress().size(), 2);

    // A scan left behind stays cancelled, whatever resets its callback: the
    // engine ends it as soon as its disk answers.
    cb.SetPaused(true);
    cb.Leave();
    EXPECT_TRUE(cb.IsCancelled());
    EXPECT_FALSE(cb.IsPaused()) << "a paused scan that is left must run on to see its cancel";
    cb.Reset();
    EXPECT_TRUE(cb.IsLeft());
    EXPECT_TRUE(cb.IsCancelled()) << "Reset revived a scan that was left behind";
}

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }

// The recovery worker's copy against an engine double: names from the disk
// never leave the time-stamp folder, links planted in the way are not
// followed, taken names are numbered, short files never look complete, and
// the run ends with the right code when the source or the target fails.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "FakeFileManager.h"
#include "FmTestSupport.h"
#include "RecoveryJob.h"

using namespace recoverytest;
using recovery::RecoveryJob;

namespace {

QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

struct Target {
    QTemporaryDir root;
    QString chosen;
    QString savePath;
    Target()
    {
        chosen = root.path() + "/chosen";
        QDir().mkpath(chosen);
        savePath = chosen + "/FMDR/20260101_120000";
    }
    std::unique_ptr<RecoveryJob> job(FakeFileManager *fm, const QList<MFileID> &ids)
    {
        auto j = std::make_unique<RecoveryJob>(ids, savePath, [fm](MFileID id) -> IMFileManager * {
            return fm->records.contains(id) ? fm : nullptr;
        });
        return j;
    }
    // Every regular file below a folder, relative to it, with its bytes.
    static QMap<QString, QByteArray> files(const QString &folder)
    {
        QMap<QString, QByteArray> out;
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
            out.insert(QDir(folder).relativeFilePath(path), f.readAll());
        }
        return out;
    }
};

} // namespace

TEST(RecoveryNames, EachDiskNameBecomesOneSafeComponent)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {"report.pdf", "report.pdf"},
        {"", "_"},
        {".", "_"},
        {"..", "_"},
        {"C:", "C"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"a./../x", "a._.._x"},
        {QString("nul") + QChar(0) + "x", "nul_x"},
        {"tab\there\nline\x7f", "tab_here_line_"},
        {"...", "..."},
        {"über größe.txt", "über größe.txt"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(recovery::cleanComponent(c.in), c.out) << c.in.toStdString();
    EXPECT_EQ(recovery::suffixOf("a.b.c"), "c");
    EXPECT_EQ(recovery::baseOf("a.b.c"), "a");
    EXPECT_EQ(recovery::typeFolderOf("Makefile"), "EmptySuffix");
}

TEST(RecoveryJob, NamesFromTheDiskWriteNothingOutsideTheStampFolder)
{
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layout);
        Target run;
        FakeFileManager fm;
        const MFileID up = fm.add("..", {}, 1, 0x20);
        const MFileID slash = fm.add("/", {}, up, 0x20);
        QList<MFileID> ids;
        for (const QString &name : {QString(".."), QString("a./../x"), QString("../../escape.txt"), QString("/etc/x"),
                                    QString("ctl\x01\x1f.txt"), QString("."), QString()}) {
            ids << fm.add(name, randomBytes(100), slash);
            ids << fm.add(name, randomBytes(50), up);
        }
        const QString marker = run.root.path() + "/marker";
        QFile(marker).open(QIODevice::WriteOnly);
        ::sleep(1); // -newer compares whole seconds on some file systems
        auto job = run.job(&fm, ids);
        job->keepTree = layout == 0;
        job->byType = layout == 1;
        job->run();
        EXPECT_EQ(job->errorCode, 0);
        EXPECT_EQ(job->completedFiles, ids.size());
        QByteArray out;
        ASSERT_EQ(fmtest::Run("find", QStringList{run.root.path(), "-newer", marker}, &out), 0);
        for (const QByteArray &line : out.split('\n')) {
            if (line.isEmpty())
                continue;
            const QString path = QString::fromUtf8(line);
            EXPECT_TRUE(path == run.chosen || path == run.chosen + "/FMDR" || path.startsWith(run.savePath))
                << path.toStdString();
        }
        // Every file is there, byte for byte.
        QList<QByteArray> written = Target::files(run.savePath).values();
        QList<QByteArray> expected;
        for (MFileID id : ids)
            expected << fm.records[id].data;
        std::sort(written.begin(), written.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(written, expected);
    }
}

TEST(RecoveryJob, TakenNamesGetTheFirstFreeNumberBeforeTheSuffix)
{
    Target run;
    FakeFileManager fm;
    QList<MFileID> ids;
    QStringList names = {"a.b.c", "a.b.c", "x.txt", "x.txt", "x.txt", "README", "README", "README"};
    for (const QString &n : names)
        ids << fm.add(n, randomBytes(10 + int(ids.size())));
    auto job = run.job(&fm, ids);
    job->keepTree = false;
    job->run();
    ASSERT_EQ(job->errorCode, 0);
    EXPECT_EQ(job->finalPaths,
              QStringList({"a.b.c", "a_1.c", "x.txt", "x_1.txt", "x_2.txt", "README", "README_1", "README_2"}));
    const auto files = Target::files(run.savePath);
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(files.value(job->finalPaths[i]), fm.records[ids[i]].data) << job->finalPaths[i].toStdString();
    EXPECT_EQ(files.size(), ids.size()); // no temporary file left behind
}

// More files than one synced group holds: every one takes its name, in the
// order the files came, across the groups' ends.
TEST(RecoveryJob, FilesOfManyGroupsAllTakeTheirNamesInOrder)
{
    Target run;
    FakeFileManager fm;
    QList<MFileID> ids;
    QStringList expected;
    for (int i = 0; i < 300; ++i) {
        ids << fm.add("x.txt", randomBytes(1 + i * 7));
        expected << (i ? QStringLiteral("x_%1.txt").arg(i) : QStringLiteral("x.txt"));
    }
    auto job = run.job(&fm, ids);
    job->keepTree = false;
    job->run();
    ASSERT_EQ(job->errorCode, 0);
    EXPECT_EQ(job->completedFiles, ids.size());
    EXPECT_EQ(job->finalPaths, expected);
    const auto files = Target::files(run.savePath);
    EXPECT_EQ(files.size(), ids.size()); // nothing left under an unfinished name
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(files.value(expected[i]), fm.records[ids[i]].data) << expected[i].toStdString();
}

TEST(RecoveryJob, LinksPlantedInTheWayAreNotFollowed)
{
    // FMDR itself a link to a folder elsewhere: nothing lands there.
    {
        Target run;
        QTemporaryDir elsewhere;
        ASSERT_EQ(::symlink(elsewhere.path().toUtf8().constData(), (run.chosen + "/FMDR").toUtf8().constData()), 0);
        FakeFileManager fm;
        auto job = run.job(&fm, {fm.add("a.txt", "secret")});
        job->run();
        EXPECT_GT(job->errorCode, 0);
        EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
    // A link at the target name and at a folder name of the tree.
    {
        Target run;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.path() + "/victim";
        QFile v(victim);
        ASSERT_TRUE(v.open(QIODevice::WriteOnly));
        v.write("keep me");
        v.close();
        ASSERT_TRUE(QDir().mkpath(run.savePath));
        ASSERT_EQ(::symlink(victim.toUtf8().constData(), (run.savePath + "/a.txt").toUtf8().constData()), 0);
        ASSERT_EQ(::symlink(elsewhere.path().toUtf8().constData(), (run.savePath + "/C").toUtf8().constData()), 0);
        FakeFileManager fm;
        const MFileID flat = fm.add("a.txt", "recovered");
        auto job = run.job(&fm, {flat});
        job->keepTree = false;
        job->run();
        EXPECT_EQ(job->errorCode, 0);
        auto tree = run.job(&fm, {fm.add("b.txt", "in tree")});
        tree->keepTree = true; // C:/b.txt, and "C" is a planted link
        tree->run();
        EXPECT_EQ(tree->errorCode, 0);
        QFile check(victim);
        ASSERT_TRUE(check.open(QIODevice::ReadOnly));
        EXPECT_EQ(check.readAll(), QByteArray("keep me"));
        EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"victim"});
        EXPECT_EQ(job->finalPaths, QStringList{"a_1.txt"});
        const auto files = Target::files(run.savePath);
        EXPECT_EQ(files.value("a_1.txt"), QByteArray("recovered"));
        EXPECT_EQ(files.value("InvalidPath/b.txt"), QByteArray("in tree"));
    }
}

TEST(RecoveryJob, CopiesByteExactAroundTheBufferLength)
{
    Target run;
    FakeFileManager fm; // clusters of 4096: buffers of 40960 bytes
    QList<MFileID> ids;
    qint64 total = 0;
    for (int size : {0, 1, 4095, 40959, 40960, 40961, 123457}) {
        ids << fm.add(QString("f%1.bin").arg(size), randomBytes(size));
        total += size;
    }
    auto job = run.job(&fm, ids);
    job->keepTree = false;
    job->byType = true;
    QList<recovery::Progress> reports;
    job->onProgress = [&](const recovery::Progress &p) { reports << p; };
    job->run();
    ASSERT_EQ(job->errorCode, 0);
    EXPECT_EQ(job->completedFiles, ids.size());
    EXPECT_EQ(job->completedBytes, total);
    const auto files = Target::files(run.savePath);
    for (MFileID id : ids)
        EXPECT_EQ(files.value("bin/" + fm.records[id].name), fm.records[id].data) << fm.records[id].name.toStdString();
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last().bytes, total);
    EXPECT_EQ(reports.last().files, ids.size());
    EXPECT_EQ(job->extensions, QSet<QString>{"bin"});
}

TEST(RecoveryJob, ReadFailuresNeverLeaveACompleteLookingFile)
{
    struct Case {
        const char *what;
        quint32 error;
        int code;            // errorCode of the run
        QStringList written; // files present afterwards
        qint64 notStarted;   // chosen files the run never reached
    } cases[] = {
        {"source device gone", 2, 255, {"first.bin"}, 1},
        {"one unreadable stretch", 23, 0, {"first.bin", "third.bin"}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Target run;
        FakeFileManager fm;
        const MFileID first = fm.add("first.bin", randomBytes(5000));
        const MFileID broken = fm.add("broken.bin", randomBytes(200000));
        fm.records[broken].failAt = 100000;
        fm.records[broken].failError = c.error;
        const MFileID third = fm.add("third.bin", randomBytes(3000));
        auto job = run.job(&fm, {first, broken, third});
        job->keepTree = false;
        job->run();
        EXPECT_EQ(job->errorCode, c.code);
        EXPECT_EQ(Target::files(run.savePath).keys(), c.written);
        EXPECT_EQ(job->completedFiles, c.written.size());
        EXPECT_EQ(job->finalPaths, c.written);
        // The file left out is named, by its path on the source.
        EXPECT_EQ(job->failedFiles, QStringList{"C:/broken.bin"});
        EXPECT_EQ(job->notStarted, c.notStarted);
    }
}

// A bad sector costs only itself: a file whose disk cannot give some of its
// sectors is kept with every other byte (zeros only there) under a name that
// says it is not whole, never counted as recovered, and the run goes on. A
// file of which nothing can be read is not kept.
TEST(RecoveryJob, AFileWithUnreadableSectorsKeepsItsReadableBytesUnderANameThatSaysSo)
{
    using Bad = QList<QPair<qint64, qint64>>;
    const struct {
        const char *what;
        QStringList names; // files after "whole.txt", each 700000 bytes
        Bad bad;           // the same stretches in each of them
        QString form;      // the dialog's form of the name (empty: the job's own)
        QStringList kept;  // the names the files were kept under, in order (empty: not kept)
        qint64 unreadable; // bytes of each that could not be read
    } cases[] = {
        {"one stretch in the middle of a read", {"photo.jpg"}, {{300000, 4096}}, {},
         {"photo (incomplete).jpg"}, 4096},
        {"stretches in two reads and at the end", {"photo.jpg"}, {{1000, 512}, {600000, 1024}, {699900, 4096}}, {},
         {"photo (incomplete).jpg"}, 1536 + 100},
        {"a name without an extension", {"README"}, {{0, 512}}, {}, {"README (incomplete)"}, 512},
        {"two of one name", {"a.b.jpg", "a.b.jpg"}, {{4096, 4096}}, {},
         {"a.b (incomplete).jpg", "a_1 (incomplete).jpg"}, 4096},
        {"the form of another language", {"photo.jpg"}, {{4096, 512}}, QStringLiteral("%1 [unvollständig]"),
         {"photo [unvollständig].jpg"}, 512},
        {"nothing of it readable", {"photo.jpg"}, {{0, 700000}}, {}, {}, 700000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Target run;
        FakeFileManager fm;
        QList<MFileID> ids{fm.add("whole.txt", randomBytes(5000))};
        for (const QString &name : c.names) {
            ids << fm.add(name, randomBytes(700000));
            fm.records[ids.last()].bad = c.bad;
        }
        auto job = run.job(&fm, ids);
        job->keepTree = false;
        if (!c.form.isEmpty())
            job->incompleteForm = c.form;
        job->run();
        EXPECT_EQ(job->errorCode, 0) << "an unreadable sector ended the run";
        EXPECT_EQ(job->completedFiles, 1);
        EXPECT_EQ(job->finalPaths, QStringList{"whole.txt"});
        const auto files = Target::files(run.savePath);
        EXPECT_EQ(files.value("whole.txt"), fm.records[ids[0]].data);
        EXPECT_EQ(files.size(), 1 + c.kept.size()) << QStringList(files.keys()).join(", ").toStdString();
        ASSERT_EQ(job->incompleteFiles.size(), c.kept.size());
        for (int i = 0; i < c.kept.size(); ++i) {
            const RecoveryJob::IncompleteFile &kept = job->incompleteFiles[i];
            EXPECT_EQ(kept.savedAs, c.kept[i]);
            EXPECT_EQ(kept.source, "C:/" + c.names[i]);
            EXPECT_EQ(kept.size, 700000);
            EXPECT_EQ(kept.unreadable, c.unreadable);
            QByteArray expected = fm.records[ids[i + 1]].data;
            for (const auto &b : c.bad)
                expected.replace(int(b.first), int(qMin<qint64>(b.second, expected.size() - b.first)),
                                 QByteArray(int(qMin<qint64>(b.second, expected.size() - b.first)), '\0'));
            EXPECT_TRUE(files.value(c.kept[i]) == expected) << "other bytes than the readable ones and zeros";
        }
        // Neither recovered nor left out: named as not whole.
        EXPECT_EQ(job->failedFiles, c.kept.isEmpty() ? QStringList{"C:/photo.jpg"} : QStringList());
        EXPECT_EQ(job->notStarted, 0);
    }
}

TEST(RecoveryJob, StopRemovesTheCurrentFileAndStartsNoOther)
{
    Target run;
    FakeFileManager fm;
    const MFileID done = fm.add("done.bin", randomBytes(1000));
    const MFileID big = fm.add("big.bin", randomBytes(1200000)); // five reads of 256 KiB
    const MFileID later = fm.add("later.bin", randomBytes(1000));
    auto job = run.job(&fm, {done, big, later});
    job->keepTree = false;
    int reads = 0;
    fm.beforeRead = [&](MFileID id, quint64) {
        if (id == big && ++reads == 3)
            job->stop = true;
    };
    QStringList names;
    job->onFileName = [&](const QString &n) { names << n; };
    job->run();
    EXPECT_EQ(job->errorCode, 0);
    EXPECT_EQ(Target::files(run.savePath).keys(), QStringList{"done.bin"});
    EXPECT_EQ(names, QStringList({"done.bin", "big.bin"}));
    EXPECT_EQ(job->completedFiles, 1);
    EXPECT_EQ(job->completedBytes, 1000);
    EXPECT_EQ(job->failedFiles, QStringList{"C:/big.bin"});
    EXPECT_EQ(job->notStarted, 1);
}

// A folder whose name a recovered file already holds goes to "InvalidPath";
// when that name is a file too, to the first free "InvalidPath_<n>". Every
// chosen file is written, and none is reported left out.
TEST(RecoveryJob, AFolderNameHeldByFilesTakesTheFirstFreeStandIn)
{
    struct Case {
        const char *what;
        QStringList rootFiles;   // written first, next to the folder "dup"
        const char *innerPath;   // where dup/inner.txt lands
    } cases[] = {
        {"the name alone taken", {"dup"}, "C/InvalidPath/inner.txt"},
        {"the stand-in taken too", {"dup", "InvalidPath"}, "C/InvalidPath_1/inner.txt"},
        {"two stand-ins taken", {"dup", "InvalidPath", "InvalidPath_1"}, "C/InvalidPath_2/inner.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Target run;
        FakeFileManager fm;
        QList<MFileID> ids;
        for (const QString &name : c.rootFiles)
            ids << fm.add(name, randomBytes(100 + int(ids.size())));
        const MFileID folder = fm.add("dup", {}, 1, 0x20);
        const MFileID inner = fm.add("inner.txt", randomBytes(777), folder);
        ids << inner;
        auto job = run.job(&fm, ids);
        job->keepTree = true;
        job->run();
        EXPECT_EQ(job->errorCode, 0);
        EXPECT_EQ(job->completedFiles, ids.size());
        EXPECT_TRUE(job->failedFiles.isEmpty()) << job->failedFiles.join(',').toStdString();
        EXPECT_EQ(job->notStarted, 0);
        const auto files = Target::files(run.savePath);
        EXPECT_EQ(files.size(), ids.size());
        for (int i = 0; i < c.rootFiles.size(); ++i)
            EXPECT_EQ(files.value("C/" + c.rootFiles[i]), fm.records[ids[i]].data) << c.rootFiles[i].toStdString();
        EXPECT_EQ(files.value(c.innerPath), fm.records[inner].data);
    }
}

TEST(RecoveryJob, AMissingSaveFolderEndsWithCode11)
{
    Target run;
    FakeFileManager fm;
    auto job = std::make_unique<RecoveryJob>(QList<MFileID>{fm.add("a", "x")},
                                             run.root.path() + "/unplugged/FMDR/20260101_120000",
                                             [&fm](MFileID) -> IMFileManager * { return &fm; });
    job->run();
    EXPECT_EQ(job->errorCode, recovery::kSaveFolderGone);
    EXPECT_FALSE(QFileInfo::exists(run.root.path() + "/unplugged"));
    EXPECT_EQ(job->notStarted, 1);
}

// A save folder whose file system is lazily unmounted (umount -l) while the
// recovery writes: every write still succeeds, through the folder's
// descriptor, into a file system that no path reaches any more. The run
// finds that out before it ends and ends with that failure, never "done".
// The mount and the unmount happen in a mount namespace of the run's own
// thread, which goes with the thread.
TEST(RecoveryJob, ASaveFolderUnmountedDuringTheRunEndsItAsUnreachableNotDone)
{
    FM_REQUIRE_ROOT();
    Target run;
    FakeFileManager fm;
    QList<MFileID> ids;
    for (int i = 0; i < 6; ++i)
        ids << fm.add(QStringLiteral("file%1.bin").arg(i), randomBytes(70000 + i));
    QString why;
    int code = -1;
    qint64 opened = 0;
    bool reachable = true;
    std::thread worker([&] {
        const QByteArray chosen = QFile::encodeName(run.chosen);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("fmtest-private", chosen.constData(), "tmpfs", 0, "size=16m") != 0) {
            why = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        auto job = run.job(&fm, ids);
        int started = 0;
        job->onFileName = [&](const QString &) {
            if (++started == 3)
                ::umount2(chosen.constData(), MNT_DETACH);
        };
        job->run();
        code = job->errorCode;
        opened = job->openedFiles;
        reachable = QFileInfo::exists(run.savePath);
    });
    worker.join();
    ASSERT_TRUE(why.isEmpty()) << "no mount of the test's own: " << why.toStdString();
    EXPECT_EQ(opened, ids.size()) << "the writes went on into the detached folder";
    EXPECT_FALSE(reachable);
    EXPECT_EQ(code, recovery::kSaveFolderUnreachable) << "files no path reaches were taken as recovered";
    EXPECT_FALSE(QFileInfo::exists(run.savePath)) << "the test's mount reached the machine";
}

TEST(RecoveryJob, AFullTargetEndsTheRunWithItsErrorAndKeepsNoShortFile)
{
    FM_REQUIRE_ROOT();
    Target run;
    ASSERT_EQ(fmtest::Run("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", run.chosen}), 0);
    FakeFileManager fm;
    const MFileID small = fm.add("small.bin", randomBytes(20000));
    const MFileID huge = fm.add("huge.bin", randomBytes(600000));
    const MFileID after = fm.add("after.bin", randomBytes(10));
    auto job = run.job(&fm, {small, huge, after});
    job->keepTree = false;
    job->run();
    const auto files = Target::files(run.savePath);
    fmtest::Run("umount", {run.chosen});
    EXPECT_EQ(job->errorCode, recovery::kTargetFull);
    EXPECT_EQ(files.keys(), QStringList{"small.bin"});
    EXPECT_EQ(files.value("small.bin"), fm.records[small].data);
    EXPECT_EQ(job->completedFiles, 1);
}

TEST(RecoveryJob, ARepairedDocumentIsWrittenFromItsRepairedBytes)
{
    // The repair finishes before the worker starts to wait: the wait must
    // still see it instead of sitting out its whole time limit.
    Target run;
    FakeFileManager fm;
    const MFileID doc = fm.add("report.pdf", "raw damaged bytes", 1, 0x10 | 0x10000);
    const MFileID plain = fm.add("plain.pdf", "plain bytes", 1, 0x10);
    recovery::FixWaiter waiter;
    QHash<MFileID, QByteArray> cache;
    auto job = run.job(&fm, {doc, plain});
    job->keepTree = false;
    job->fixWaiter = &waiter;
    job->findRepaired = [&](MFileID id) { return cache.value(id); };
    QList<MFileID> requested;
    job->requestRepair = [&](MFileID id, const QString &) {
        requested << id;
        cache.insert(id, QByteArray("%PDF-1.7 repaired and longer than the record"));
        waiter.fixed(id);
        return true;
    };
    job->run();
    EXPECT_EQ(job->errorCode, 0);
    EXPECT_EQ(requested, QList<MFileID>{doc});
    EXPECT_EQ(job->repairWaitTimeouts, 0);
    const auto files = Target::files(run.savePath);
    EXPECT_EQ(files.value("report.pdf"), cache.value(doc));
    EXPECT_EQ(files.value("plain.pdf"), QByteArray("plain bytes"));
    EXPECT_EQ(job->completedBytes, cache.value(doc).size() + 11);
}

TEST(RecoveryJob, ARepairWaitEndsOnlyWithItsOwnFile)
{
    // The wait for one document is not cut short by another file's repair;
    // a repair that ends without bytes, or a file no repair can be queued
    // for, is written from its raw data at once.
    struct Case {
        const char *what;
        bool queued;          // requestRepair could queue a repair
        bool otherFileFirst;  // another file's repair ends before this one's
        bool ownEnds;         // this file's repair ends within the wait
        bool repaired;        // the repair left bytes in the cache
        QByteArray expected;
        int timeouts;
    };
    const QByteArray raw("raw damaged bytes");
    const QByteArray fixedBytes("%PDF-1.4 repaired");
    const Case cases[] = {
        {"own repair after another", true, true, true, true, fixedBytes, 0},
        {"repair failed", true, false, true, false, raw, 0},
        {"nothing queued", false, false, false, false, raw, 0},
        {"only another file ended", true, true, false, false, raw, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Target run;
        FakeFileManager fm;
        const MFileID doc = fm.add("scan.pdf", raw, 1, 0x10 | 0x10000);
        recovery::FixWaiter waiter;
        QHash<MFileID, QByteArray> cache;
        std::thread repairer;
        auto job = run.job(&fm, {doc});
        job->keepTree = false;
        job->fixWaiter = &waiter;
        job->repairWaitMs = 1500;
        job->findRepaired = [&](MFileID id) { return cache.value(id); };
        job->requestRepair = [&](MFileID id, const QString &name) {
            EXPECT_EQ(name, "scan.pdf");
            if (!c.queued)
                return false;
            repairer = std::thread([&, id] {
                if (c.otherFileFirst)
                    waiter.fixed(id + 1000);
                if (!c.ownEnds)
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                if (c.repaired)
                    cache.insert(id, fixedBytes); // before the end is announced, as the manager does
                waiter.fixed(id);
            });
            return true;
        };
        job->run();
        if (repairer.joinable())
            repairer.join();
        EXPECT_EQ(job->errorCode, 0);
        EXPECT_EQ(job->repairWaitTimeouts, c.timeouts);
        EXPECT_EQ(Target::files(run.savePath).value("scan.pdf"), c.expected);
    }
}

TEST(RecoveryJob, WhatRootWritesBelongsToTheOwnerOfTheChosenFolder)
{
    FM_REQUIRE_ROOT();
    Target run;
    ASSERT_EQ(::chown(run.chosen.toUtf8().constData(), 65534, 65534), 0);
    FakeFileManager fm;
    auto job = run.job(&fm, {fm.add("a.txt", "x", fm.add("docs", {}, 1, 0x20))});
    job->run();
    ASSERT_EQ(job->errorCode, 0);
    for (const QString &p : {run.chosen + "/FMDR", run.savePath, run.savePath + "/C/docs", run.savePath + "/C/docs/a.txt"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(p.toUtf8().constData(), &st), 0) << p.toStdString();
        EXPECT_EQ(st.st_uid, 65534u) << p.toStdString();
    }
}

// A run killed while it writes a large file (SIGKILL runs no handler, as a
// power cut) leaves nothing under a name a recovered file could have: the
// file cut short, and the files finished before it whose group was not
// synced yet, keep their unfinished names; a file under its final name holds
// all its bytes. The next run into the same chosen folder removes those
// leftovers, and only those, and writes every file. The large file has no
// extension, so a partial copy under the plain numbered name would pass for
// a second file of that name.
TEST(RecoveryJob, AKilledRunLeavesNothingThatLooksRecoveredAndTheNextRunClearsIt)
{
    Target first;
    FakeFileManager fm;
    const MFileID docs = fm.add("docs", {}, 1, 0x20);
    const MFileID notes = fm.add("notes.txt", randomBytes(3000), docs);
    // A file of the source named like one of the worker's unfinished files.
    const MFileID lookAlike = fm.add(".Unfinished_x_1.fennmark-part", randomBytes(700), docs);
    const MFileID large = fm.add("README", randomBytes(3 << 20), docs); // twelve reads of 256 KiB
    const MFileID after = fm.add("after.bin", randomBytes(5000), docs);
    const QList<MFileID> ids{notes, lookAlike, large, after};

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        auto job = first.job(&fm, ids);
        int reads = 0;
        fm.beforeRead = [&](MFileID id, quint64) {
            if (id == large && ++reads == 5) {
                const char c = 'k';
                if (::write(ready[1], &c, 1) != 1)
                    ::_exit(3);
                for (;;)
                    ::pause();
            }
        };
        job->run();
        ::_exit(2); // never reached: the run waits in the middle of the large file
    }
    ::close(ready[1]);
    char c = 0;
    const ssize_t got = ::read(ready[0], &c, 1);
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the recovery ended before the large file was half written";
    ASSERT_TRUE(WIFSIGNALED(status));

    const QString folder = first.savePath + "/C/docs";
    const QMap<QString, QByteArray> left = Target::files(folder);
    ASSERT_EQ(left.size(), 3) << QStringList(left.keys()).join(", ").toStdString();
    const QMap<QString, MFileID> finalNames{{"notes.txt", notes}, {".Unfinished_x_1.fennmark-part_", lookAlike}};
    QStringList named, unfinished;
    bool cutShort = false;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        if (finalNames.contains(it.key())) {
            EXPECT_EQ(it.value(), fm.records[finalNames.value(it.key())].data) << it.key().toStdString();
            named << it.key();
            continue;
        }
        EXPECT_TRUE(it.key().startsWith('.')) << it.key().toStdString(); // hidden
        EXPECT_TRUE(recovery::isUnfinishedName(it.key())) << it.key().toStdString();
        unfinished << it.key();
        const QByteArray &whole = fm.records[large].data;
        cutShort = cutShort || (it.value().size() > 0 && it.value().size() < whole.size() && whole.startsWith(it.value()));
    }
    EXPECT_TRUE(cutShort) << "no partial copy of the large file under an unfinished name";

    // Things the clean-up must leave: a file of the same form outside any
    // run's folder, a link of that form, and one another run still writes.
    const QString own = first.chosen + "/FMDR/.Unfinished_mine_1.fennmark-part";
    const QString outside = first.root.path() + "/kept";
    const QString link = folder + "/.Unfinished_link_1.fennmark-part";
    const QString busyFolder = first.chosen + "/FMDR/20260101_115900";
    const QString busy = busyFolder + "/.Unfinished_busy_1.fennmark-part";
    QDir().mkpath(busyFolder);
    for (const QString &p : {own, outside, busy}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << p.toStdString();
        f.write("x");
    }
    ASSERT_EQ(::symlink(outside.toUtf8().constData(), link.toUtf8().constData()), 0);
    const int busyFd = ::open(busy.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(busyFd, 0);
    ASSERT_EQ(::flock(busyFd, LOCK_EX), 0);

    Target second;
    second.chosen = first.chosen;
    second.savePath = first.chosen + "/FMDR/20260101_120500";
    auto job = second.job(&fm, ids);
    job->run();
    ::close(busyFd);
    ASSERT_EQ(job->errorCode, 0);
    EXPECT_EQ(job->completedFiles, ids.size());
    EXPECT_EQ(job->removedLeftovers, unfinished.size());
    const QString again = second.savePath + "/C/docs";
    const QMap<QString, QByteArray> written = Target::files(again);
    EXPECT_EQ(written.size(), ids.size()) << QStringList(written.keys()).join(", ").toStdString();
    EXPECT_EQ(written.value("README"), fm.records[large].data);
    EXPECT_EQ(written.value("notes.txt"), fm.records[notes].data);
    EXPECT_EQ(written.value("after.bin"), fm.records[after].data);
    EXPECT_EQ(written.value(".Unfinished_x_1.fennmark-part_"), fm.records[lookAlike].data);

    named << ".Unfinished_link_1.fennmark-part";
    named.sort();
    EXPECT_EQ(QStringList(Target::files(folder).keys()).join(", ").toStdString(), named.join(", ").toStdString());
    for (const QString &p : {own, outside, busy})
        EXPECT_TRUE(QFileInfo::exists(p)) << p.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

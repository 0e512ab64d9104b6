// The shredder's worst faults, driven through the shred page as a user drives
// it (add, tick, "One-Click Shred", confirm, read the summary) on real files,
// loop devices and mounts: a folder on the way swapped for a link after the
// add, a running program's file, a hard-linked file, a file whose FUSE file
// system names none of its bytes as data, a sparse file on a full volume, a
// file that is itself a mount point, and an overwrite whose flush fails. In every case
// a digest of the whole tree around the targets (the canary) shows that
// nothing outside the shredded targets changed.
#include "AppGlobals.h"
#include "FileListAdapter.h"
#include "RecordDataStorage.h"
#include "ShredFixtures.h"
#include "TabPageDestroyFile.h"

#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>

using namespace shredtest;

namespace {

struct Summary {
    QString text;
    QString details;
};

class ShredFault : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = QFileInfo(dir.path()).canonicalFilePath();
        historyFile = std::make_unique<HistoryFile>(base + "/shredhistory.dat");
        RecordDataStorage::instance()->clearRecords();
    }
    void TearDown() override { historyFile.reset(); }

    // Adds the paths on the page, lets `between` change the disk as someone
    // else could, then shreds everything ticked as a user does.
    Summary shredOnPage(TabPageDestroyFile &page, const QStringList &paths, const std::function<void()> &between = {})
    {
        page.show();
        page.addPaths(paths);
        EXPECT_EQ(page.listAdapter()->entryCount(), paths.size());
        if (between)
            between();
        before = treeDigest(base);
        BoxDriver driver;
        QTest::mouseClick(page.findChild<QPushButton *>("startBtn"), Qt::LeftButton);
        EXPECT_TRUE(fmtest::WaitFor([&] { return driver.texts.size() >= 2 && !page.isBusy(); }, 60000));
        after = treeDigest(base);
        return {driver.texts.value(1), driver.details.value(1)};
    }

    // What the history file holds once the run's records are written.
    QByteArray history()
    {
        RecordDataStorage::instance()->waitForSave();
        QFile f(base + "/shredhistory.dat");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The canary: the tree changed exactly where the shredded targets were.
    void expectOnlyGone(const QStringList &shredded)
    {
        QStringList expected;
        for (const QString &path : shredded)
            expected << QDir(base).relativeFilePath(path);
        QStringList changes = treeChanges(before, after);
        changes.removeAll("shredhistory.dat");
        changes.removeAll("+shredhistory.dat");
        changes.sort();
        expected.sort();
        EXPECT_EQ(changes.join(", ").toStdString(), expected.join(", ").toStdString());
    }

    QTemporaryDir dir;
    QString base;
    std::unique_ptr<HistoryFile> historyFile;
    QMap<QString, QByteArray> before;
    QMap<QString, QByteArray> after;
};

} // namespace

// Someone able to rename a folder above a listed file could make the run
// destroy a same-named file anywhere: each target is checked again at the
// start and reached only along the place checked when it was added.
TEST_F(ShredFault, AFolderOnTheWaySwappedAfterTheAddIsRefused)
{
    struct Case {
        const char *name;
        const char *swap; // shell, run in the test's folder between the add and the shred
        const char *reason;
    };
    const QList<Case> cases = {
        {"a link to the program folder", "mv w/dir w/dir.old && ln -s ../prog w/dir",
         "Cannot delete current process directory"},
        {"a link to another folder", "mv w/dir w/dir.old && ln -s ../other w/dir", "changed after it was added"},
        {"another folder of that name", "mv w w.old && mkdir -p w/dir && cp other/victim.txt w/dir/",
         "changed after it was added"},
        {"a link above the parent", "mv w w.old && ln -s other2 w", "changed after it was added"},
    };
    const QString savedProgramFolder = AppGlobals::instance().programFolder;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(base).removeRecursively();
        QDir().mkpath(base);
        AppGlobals::instance().programFolder = base + "/prog";
        writeFile(base + "/w/dir/victim.txt", secret(5000, "CHOSEN-"));
        writeFile(base + "/prog/victim.txt", secret(5000, "PROGRAM-"));
        writeFile(base + "/prog/Veskar", "the program");
        writeFile(base + "/other/victim.txt", secret(5000, "OTHER-"));
        writeFile(base + "/other2/dir/victim.txt", secret(5000, "OTHER2-"));
        TabPageDestroyFile page;
        const Summary s = shredOnPage(page, {base + "/w/dir/victim.txt"},
                                      [&] { ASSERT_EQ(fmtest::Shell(QString("cd '%1' && %2").arg(base, c.swap)), 0); });
        expectOnlyGone({}); // nothing at all was touched
        EXPECT_EQ(s.text.toStdString(), "1 shred targets selected, 0 successfully shredded, 1 not shredded.");
        EXPECT_TRUE(s.details.contains(base + "/w/dir/victim.txt")) << s.details.toStdString();
        EXPECT_TRUE(s.details.contains(c.reason)) << s.details.toStdString();
        EXPECT_EQ(page.listAdapter()->entryCount(), 1); // it stays listed
    }
    AppGlobals::instance().programFolder = savedProgramFolder;
}

// A program that runs from a chosen file keeps it open: the file cannot be
// opened for writing, so it is neither deleted nor called shredded.
TEST_F(ShredFault, AFileARunningProgramHoldsStaysAndIsReportedBusy)
{
    const QString tool = base + "/tools/busy-tool";
    const QString plain = base + "/tools/plain.txt";
    QDir().mkpath(base + "/tools");
    ASSERT_TRUE(QFile::copy("/bin/sleep", tool));
    writeFile(plain, secret(3000));
    QProcess running;
    running.start(tool, {"120"});
    ASSERT_TRUE(running.waitForStarted());

    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {tool, plain});
    running.kill();
    running.waitForFinished();

    expectOnlyGone({plain});
    EXPECT_TRUE(QFileInfo::exists(tool));
    EXPECT_EQ(s.text.toStdString(), "2 shred targets selected, 1 successfully shredded, 1 failed. Please exit the "
                                    "occupied program or restart your computer and try again.");
    EXPECT_TRUE(s.details.contains(tool + "\n")) << s.details.toStdString();
    EXPECT_TRUE(s.details.contains("busy (a running program is using it)")) << s.details.toStdString();
    EXPECT_TRUE(history().contains("busy (a running program is using it)"));
}

// In one run a file a program holds fails and a hard-linked one loses only
// its name: the summary counts them apart, so the linked one is not called
// failed (closing a program would change nothing for it).
TEST_F(ShredFault, ABusyFileAndAHardLinkedOneAreCountedApart)
{
    const QString tool = base + "/tools/busy-tool";
    const QString chosen = base + "/chosen/linked.txt";
    const QString outside = base + "/outside/linked.txt";
    const QString plain = base + "/tools/plain.txt";
    QDir().mkpath(base + "/tools");
    QDir().mkpath(base + "/outside");
    ASSERT_TRUE(QFile::copy("/bin/sleep", tool));
    writeFile(plain, secret(3000));
    writeFile(chosen, secret(3000, "SHARED-"));
    ASSERT_EQ(::link(QFile::encodeName(chosen).constData(), QFile::encodeName(outside).constData()), 0);
    QProcess running;
    running.start(tool, {"120"});
    ASSERT_TRUE(running.waitForStarted());

    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {tool, chosen, plain});
    running.kill();
    running.waitForFinished();

    expectOnlyGone({plain, chosen});
    EXPECT_EQ(s.text.toStdString(), "3 shred targets selected, 1 successfully shredded, 1 failed, 1 not shredded. "
                                    "Please exit the occupied program or restart your computer and try again.");
    EXPECT_TRUE(s.details.contains("busy (a running program is using it)")) << s.details.toStdString();
    EXPECT_TRUE(s.details.contains("other names (hard links) share it")) << s.details.toStdString();
}

// A chosen file with another hard link outside the choice: its data stays
// under that name and only the chosen name goes. Nothing of it is left where
// it was, so the list lets it go and the history keeps it, with the note
// that its data was not overwritten; the summary counts it as not shredded
// (no program to close) and says exactly that (not "still in place").
TEST_F(ShredFault, AHardLinkedFileLosesOnlyItsNameAndLeavesTheListWithANote)
{
    const QString chosen = base + "/chosen/linked.txt";
    const QString outside = base + "/outside/linked.txt";
    const QString note =
        "Only this name was removed: its data was not overwritten because other names (hard links) share it";
    writeFile(chosen, secret(3000, "SHARED-"));
    QDir().mkpath(base + "/outside");
    ASSERT_EQ(::link(QFile::encodeName(chosen).constData(), QFile::encodeName(outside).constData()), 0);
    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {chosen});
    expectOnlyGone({chosen});
    EXPECT_EQ(fmtest::Sha256OfFile(outside), fmtest::Sha256(secret(3000, "SHARED-")));
    EXPECT_EQ(s.text.toStdString(), "1 shred targets selected, 0 successfully shredded, 1 not shredded.");
    EXPECT_EQ(s.details.toStdString(), (chosen + "\n    " + note).toStdString());
    EXPECT_EQ(page.listAdapter()->entryCount(), 0);
    const QByteArray saved = history();
    EXPECT_TRUE(saved.contains(chosen.toUtf8()) && saved.contains(note.toUtf8())) << saved.constData();
}

// A FUSE file system that answers every question about where a file's data
// lies with "a hole" and has no block map: nothing would be written over the
// file, so it is not called shredded. It stays, whole, and stays listed; the
// summary and the history say why.
TEST_F(ShredFault, AFileWhoseFileSystemNamesNoDataStaysWhole)
{
    FM_REQUIRE_ROOT();
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "no /dev/fuse: skipped";
    QTemporaryDir run(fmtest::RunFolderTemplate("shrfuse"));
    const QString point = run.filePath("mnt");
    const QString content = run.filePath("content");
    writeFile(content, secret(20000, "NOEXTENT-"));
    QDir().mkpath(point);
    QProcess server;
    server.start(FM_NOEXTENT_FUSE, {point, content});
    ASSERT_EQ(fmtest::ReadyLine(&server), "ready") << server.readAllStandardError().constData();
    MountGuard guard{point};
    const QString file = point + "/data.bin";
    ASSERT_EQ(QFileInfo(file).size(), 20000);

    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {file});
    EXPECT_TRUE(s.text.startsWith("1 shred targets selected, 0 successfully shredded, 1 failed.")) << s.text.toStdString();
    const QString why = "its file system does not tell where its data lies, so none of it could be overwritten";
    EXPECT_TRUE(s.details.startsWith(file + "\n") && s.details.contains(why)) << s.details.toStdString();
    EXPECT_EQ(fmtest::Sha256OfFile(file), fmtest::Sha256(secret(20000, "NOEXTENT-")));
    EXPECT_EQ(page.listAdapter()->entryCount(), 1);
    EXPECT_TRUE(history().contains(why.toUtf8()));
    ASSERT_TRUE(fmtest::Unmount(point));
    guard.point.clear();
    EXPECT_TRUE(server.waitForFinished(20000));
}

// On a full volume the holes of a sparse file cannot be filled; they hold
// nothing, so only the allocated parts are overwritten, and all of them are.
// A file that ends on a block boundary gets its extra block only if there is
// room: its own bytes are covered either way.
TEST_F(ShredFault, ASparseFileOnAFullVolumeIsOverwrittenWhole)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    Ext4Volume vol("full", "24M", QString(), base + "/mnt");
    ASSERT_TRUE(vol.mounted);
    const QString sparse = vol.mount + "/sparse.bin";
    const QString boundary = vol.mount + "/boundary.bin";
    {
        QFile f(sparse);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const auto &part : {qMakePair(0, QByteArray("SPARSE-A")), qMakePair(1 << 20, QByteArray("SPARSE-B")),
                                 qMakePair((3 << 20) + 100, QByteArray("SPARSE-C"))}) {
            ASSERT_TRUE(f.seek(part.first));
            f.write(secret(9000, part.second));
        }
        ASSERT_TRUE(f.resize(4 << 20)); // ends in a hole
    }
    writeFile(boundary, secret(8192, "BOUNDARY-"));
    writeFile(vol.mount + "/keep.txt", secret(2000, "KEEP-"));
    ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));
    // Fill every block, root's reserve included.
    fmtest::Shell(QString("dd if=/dev/zero of='%1/filler' bs=64k 2>/dev/null; dd if=/dev/zero of='%1/filler2' bs=1k "
                          "2>/dev/null; sync -f '%1'")
                      .arg(vol.mount));
    QByteArray available;
    fmtest::Shell(QString("stat -f -c %a '%1'").arg(vol.mount), &available);
    ASSERT_EQ(available.trimmed(), "0");

    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {sparse, boundary});
    expectOnlyGone({sparse, boundary});
    EXPECT_EQ(s.text.toStdString(), "2 shred targets selected, 2 successfully shredded");
    vol.unmount();
    for (const char *tag : {"SPARSE-A", "SPARSE-B", "SPARSE-C", "BOUNDARY-"}) {
        QByteArray count;
        fmtest::Shell(QString("grep -a -c '%1' '%2'").arg(tag, vol.image), &count);
        EXPECT_EQ(count.trimmed(), "0") << tag << " is still on the volume";
    }
    EXPECT_EQ(fmtest::Shell(QString("grep -a -q KEEP- '%1'").arg(vol.image)), 0);
}

// A file bind-mounted over a listed file after it was added: what lies there
// belongs to another place, so the target is refused and neither the mount's
// source nor the file under it is touched.
TEST_F(ShredFault, AFileThatBecameAMountPointIsRefused)
{
    FM_REQUIRE_ROOT();
    const QString chosen = base + "/chosen/target.txt";
    const QString source = base + "/outside/source.txt";
    writeFile(chosen, secret(5000, "UNDER-"));
    writeFile(source, secret(5000, "OUTSIDE-"));
    MountGuard guard;
    TabPageDestroyFile page;
    const Summary s = shredOnPage(page, {chosen}, [&] {
        ASSERT_EQ(fmtest::Run("mount", {"--bind", source, chosen}), 0);
        guard.point = chosen;
    });
    expectOnlyGone({});
    EXPECT_TRUE(s.details.contains("mount point")) << s.details.toStdString();
    EXPECT_EQ(page.listAdapter()->entryCount(), 1);
    ASSERT_TRUE(fmtest::Unmount(chosen));
    guard.point.clear();
    EXPECT_EQ(fmtest::Sha256OfFile(chosen), fmtest::Sha256(secret(5000, "UNDER-"))); // and the file under the mount
}

namespace {

// The byte ranges a file's data occupies on its device.
QList<QPair<qint64, qint64>> physicalExtents(const QString &path)
{
    QList<QPair<qint64, qint64>> out;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return out;
    QByteArray buffer(sizeof(struct fiemap) + 32 * sizeof(struct fiemap_extent), '\0');
    auto *map = reinterpret_cast<struct fiemap *>(buffer.data());
    map->fm_length = ~0ULL;
    map->fm_flags = FIEMAP_FLAG_SYNC;
    map->fm_extent_count = 32;
    if (::ioctl(fd, FS_IOC_FIEMAP, map) == 0)
        for (quint32 i = 0; i < map->fm_mapped_extents; ++i)
            out << qMakePair(qint64(map->fm_extents[i].fe_physical), qint64(map->fm_extents[i].fe_length));
    ::close(fd);
    return out;
}

} // namespace

// The device under the volume fails to store the overwrite (its backing
// space is gone): the flush fails, so the file was not overwritten for sure.
// It keeps its name and length and is reported failed with the reason.
TEST_F(ShredFault, AFileWhoseOverwriteCannotBeFlushedStays)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    // The volume's image lies on another volume that is then filled: blocks
    // punched out of the image cannot be written back.
    Ext4Volume outer("outer", "64M");
    ASSERT_TRUE(outer.mounted);
    {
        Ext4Volume vol("flaky", "24M", outer.mount, base + "/mnt");
        ASSERT_TRUE(vol.mounted);
        const QString doomed = vol.mount + "/doomed.bin";
        writeFile(doomed, secret(64 << 10, "DOOMED-"));
        writeFile(vol.mount + "/keep.txt", secret(2000, "KEEP-"));
        // The files reach the image through the inner volume's loop device,
        // and the image's blocks on the outer volume, before these are
        // given backing and punched.
        ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));
        ASSERT_TRUE(fmtest::SyncFile(vol.image));
        // Every block of the image gets its backing now (the journal too), so
        // that only the blocks punched below fail to be written.
        ASSERT_EQ(fmtest::Run("fallocate", {"-l", "24M", vol.image}), 0);
        const auto extents = physicalExtents(doomed);
        ASSERT_FALSE(extents.isEmpty());
        {
            const int image = ::open(QFile::encodeName(vol.image).constData(), O_RDWR);
            ASSERT_GE(image, 0);
            for (const auto &e : extents)
                ASSERT_EQ(::fallocate(image, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, e.first, e.second), 0);
            ::close(image);
        }
        fmtest::Shell(QString("dd if=/dev/zero of='%1/filler' bs=64k 2>/dev/null; dd if=/dev/zero of='%1/filler2' bs=1k "
                              "2>/dev/null; sync -f '%1'")
                          .arg(outer.mount));

        TabPageDestroyFile page;
        const Summary s = shredOnPage(page, {doomed});
        QStringList changes = treeChanges(before, after);
        changes.removeAll("shredhistory.dat");
        changes.removeAll("+shredhistory.dat");
        // The page cache may hold the pattern, but the name and the length stay.
        EXPECT_TRUE(changes.isEmpty() || changes == QStringList{"mnt/doomed.bin"}) << changes.join(' ').toStdString();
        EXPECT_EQ(QFileInfo(doomed).size(), 64 << 10);
        EXPECT_EQ(s.text.toStdString(), "1 shred targets selected, 0 successfully shredded, 1 failed. Please exit the "
                                        "occupied program or restart your computer and try again.");
        EXPECT_TRUE(s.details.contains(doomed)) << s.details.toStdString();
        EXPECT_TRUE(s.details.contains("no space left on the volume") || s.details.contains("I/O error on the device"))
            << s.details.toStdString();
        EXPECT_TRUE(history().contains("doomed.bin"));
        EXPECT_EQ(page.listAdapter()->entryCount(), 1);
    }
}

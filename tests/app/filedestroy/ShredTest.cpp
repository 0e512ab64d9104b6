// The shredder on real file systems: an ext4 loop image checked byte for byte
// after unmount, a tree full of traps beside a sibling that must survive, the
// per-target results, and the path check.
#include "FmTestSupport.h"
#include "MShredFile.h"
#include "PathSafeDetect.h"
#include "ShredFixtures.h"
#include "ShredPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <memory>
#include <mutex>

using Item = FileDestroyListItem::Item;
using namespace shredtest;

namespace {

// Makes the application object on first use and returns the same one afterwards. It is left alive
// to the end of the process, so tests may call this in any order.
QCoreApplication *ensureApp()
{
    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so they
    // are static and not locals of the first call.
    static int argc = 1;
    static char name[] = "test_shred";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return QCoreApplication::instance();
}

// One target's outcome as the signals gave it. The outcome is -1 and the note empty when no
// shredOutcome came before the result.
struct Result {
    Item *item;
    int succ;
    int fail;
    int outcome;
    QString note;
};

// Collects each target's outcome and result, in order.
void connectResults(MShredFile &shredder, QList<Result> &results)
{
    // The two signals of one target arrive separately, first the outcome and then the result, so
    // the outcome is parked here. Both lambdas share ownership, because they outlive this
    // function.
    auto outcome = std::make_shared<QPair<int, QString>>(-1, QString());
    QObject::connect(&shredder, &MShredFile::shredOutcome, [outcome](Item *, int o, const QString &note) {
        *outcome = qMakePair(o, note);
    });
    // Joins the parked outcome to the counts and then resets it, so that a target without an
    // outcome of its own cannot inherit the previous one's. The results list is captured by
    // reference and must live as long as the shredder can signal.
    QObject::connect(&shredder, &MShredFile::shredResult, [&results, outcome](Item *item, int s, int f) {
        results << Result{item, s, f, outcome->first, outcome->second};
        *outcome = qMakePair(-1, QString());
    });
}

// Runs one shred in the caller and collects what the shredder reported.
struct ShredRun {
    QList<Result> results;
    QList<ShredReport> reports;
    int finishes = 0;

    // hooks: what the test watches or does between the shredder's steps.
    void run(const QList<Item *> &items, MShredFile::TestHooks hooks = {})
    {
        // A new shredder for each call, so its connections end with the call. A second run on the
        // same ShredRun would append to the lists and not replace them.
        MShredFile shredder;
        std::mutex m;
        // Takes over the report hook, so a caller's own report hook would be lost; the other hooks
        // pass through. The lock keeps the list whole whichever thread reports.
        hooks.report = [&](const ShredReport &r) {
            std::lock_guard<std::mutex> lock(m);
            reports << r;
        };
        MShredFile::setTestHooks(hooks);
        connectResults(shredder, results);
        QObject::connect(&shredder, &MShredFile::shredFinish, [&] { ++finishes; });
        // With false the shred runs in the calling thread and is over on return, so results,
        // reports and finishes can be read at once without an event loop.
        shredder.shred(items, false);
        // The hooks are static and shared by every shredder. They hold references to locals of
        // this call and its caller, so they must be cleared before those go.
        MShredFile::setTestHooks({});
    }
};

// A target as the list makes one: its place recorded now.
Item target(const QString &path)
{
    // The path is resolved at this moment, so a test must create its files first. Whatever happens
    // to the path afterwards is a change the shredder can notice by comparing it with the recorded
    // location.
    Item item;
    item.filePath = path;
    item.fileName = QFileInfo(path).fileName();
    item.location = shredfs::ShredPath::resolve(path);
    return item;
}

// Reads the start of a file from the disk and not from the page cache. Returns an empty array on
// failure and a shorter one when the file ends early, so an exact comparison by the caller fails
// in both cases.
QByteArray directRead(const QString &path, qint64 length)
{
    // O_DIRECT asks for a block-aligned buffer, offset and length. The buffer below is aligned to
    // 4096, the offset is 0, and the caller passes whole multiples of 4096.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECT);
    if (fd < 0)
        return {};
    void *buffer = nullptr;
    if (posix_memalign(&buffer, 4096, static_cast<size_t>(length)) != 0) {
        ::close(fd);
        return {};
    }
    const ssize_t n = ::pread(fd, buffer, static_cast<size_t>(length), 0);
    // The array copies the bytes, so the buffer can be freed right after. A failed read gives -1,
    // which becomes length 0.
    QByteArray data(static_cast<const char *>(buffer), n > 0 ? static_cast<int>(n) : 0);
    free(buffer);
    ::close(fd);
    return data;
}

} // namespace

TEST(Shredder, OverwritesEveryByteOnExt4BeforeDeleting)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    ensureApp();
    Ext4Volume vol("plain");
    ASSERT_TRUE(vol.mounted);
    const QString root = vol.mount + "/a";
    // The sizes sit around the 4096-byte block border, with an empty file and 1 MiB as the
    // extremes. Six sizes in three nested folders make 18 files, and the running number n keeps
    // their names apart.
    const QList<qint64> sizes = {0, 1, 4095, 4096, 4097, 1 << 20};
    QStringList folders = {root, root + "/b", root + "/b/c"};
    int n = 0;
    for (const QString &folder : folders)
        for (qint64 size : sizes)
            writeFile(QString("%1/f%2.txt").arg(folder).arg(n++), secret(size));
    // The secrets must be on the disk before the shred. Data still waiting in memory could be
    // dropped with the deleted file, and the search of the image would then pass without proving
    // an overwrite.
    ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));

    // After each overwrite the disk holds the pattern in every block up to
    // one past the length (the file's page cache is bypassed).
    QStringList checked;
    MShredFile::TestHooks hooks;
    const QByteArray block = MShredFile::overwriteBlock();
    std::mutex m;
    hooks.overwritten = [&](const QString &path, qint64 length) {
        // One block more than the whole blocks in the length: 0 and 4095 give 1, 4096 and 4097
        // give 2, and 1 MiB gives 257. The slack after the end of the file is therefore checked as
        // well.
        const qint64 blocks = length / 4096 + 1;
        const QByteArray onDisk = directRead(path, blocks * 4096);
        std::lock_guard<std::mutex> lock(m);
        // Compares content and length together, so a file that was not extended to the full last
        // block gives a short read and is not counted.
        if (onDisk == block.repeated(static_cast<int>(blocks)))
            checked << path;
    };
    MShredFile shredder;
    MShredFile::setTestHooks(hooks);
    Item item = target(root);
    QList<Result> results;
    connectResults(shredder, results);
    shredder.shred({&item}, false);
    MShredFile::setTestHooks({});

    EXPECT_EQ(checked.size(), folders.size() * sizes.size()) << checked.join('\n').toStdString();
    ASSERT_EQ(results.size(), 1);
    // 18 files and 3 folders: 21 removals, the chosen folder included.
    EXPECT_EQ(results[0].succ, folders.size() * sizes.size() + folders.size());
    EXPECT_EQ(results[0].fail, 0);
    EXPECT_FALSE(QFileInfo::exists(root));
    const QStringList left = QDir(vol.mount).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(left.filter(".shd").isEmpty()) << left.join(' ').toStdString();
    // Unmounting writes out what the file system still holds, so the image searched below is the
    // final state of the volume.
    vol.unmount();

    QByteArray out;
    // The printed count is compared and not the exit status, because grep exits with 1 when it
    // finds nothing, which is the wanted case here.
    fmtest::Shell(QString("grep -c SECRET- '%1'").arg(vol.image), &out);
    EXPECT_EQ(out.trimmed(), "0");
    // The overwriting text must be found. This shows that the search reads the right image and
    // that the zero above means something.
    EXPECT_EQ(fmtest::Shell(QString("grep -q shred_data '%1'").arg(vol.image)), 0);
}

TEST(Shredder, LeavesEverythingOutsideTheChoiceAlone)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    ensureApp();
    Ext4Volume vol("siblings");
    ASSERT_TRUE(vol.mounted);
    const QString chosen = vol.mount + "/chosen";
    const QString sibling = vol.mount + "/sibling";
    writeFile(sibling + "/keep.txt", "sibling data that must stay");
    writeFile(sibling + "/linked.txt", "hard-linked sibling data");
    writeFile(sibling + "/deep/inner.txt", "inner sibling data");
    // The shredder renames a file to "shred" before deleting it, as the swap test further down
    // shows. An entry that already has this name outside the choice must survive.
    writeFile(vol.mount + "/shred", "an entry called shred");
    writeFile(chosen + "/own.txt", secret(5000));
    writeFile(chosen + "/back\\slash|pipe\"quote.txt", secret(10));
    QDir().mkpath(chosen + "/bind");
    // From here the chosen folder is filled with ways out of it: links to a folder and to a file,
    // a second name for a sibling's file, a pipe, a device node and a mount. Following one of the
    // first three or the mount would reach sibling data; opening the pipe could block.
    ASSERT_EQ(::symlink(QFile::encodeName(sibling).constData(), QFile::encodeName(chosen + "/to_folder").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(sibling + "/keep.txt").constData(),
                        QFile::encodeName(chosen + "/to_file").constData()), 0);
    ASSERT_EQ(::link(QFile::encodeName(sibling + "/linked.txt").constData(),
                     QFile::encodeName(chosen + "/hardlink.txt").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(chosen + "/fifo").constData(), 0600), 0);
    ASSERT_EQ(::mknod(QFile::encodeName(chosen + "/node").constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
    ASSERT_EQ(fmtest::Run("mount", {"--bind", sibling, chosen + "/bind"}), 0);

    // What must stay the same for each sibling entry. The hash is empty for entries that are not
    // regular files.
    struct Seen {
        QByteArray sha;
        mode_t mode;
        nlink_t links;
    };
    auto snapshot = [&] {
        QMap<QString, Seen> seen;
        QByteArray listing;
        // find runs inside the sibling folder, so the keys are relative, such as "./linked.txt".
        // The depth limit leaves out the folder itself.
        fmtest::Shell(QString("cd '%1' && find . -mindepth 1 | sort").arg(sibling), &listing);
        for (const QByteArray &rel : listing.split('\n')) {
            // The listing ends with a newline, so the last piece of the split is empty.
            if (rel.isEmpty())
                continue;
            const QString p = sibling + "/" + QString::fromUtf8(rel);
            struct stat st;
            ::lstat(QFile::encodeName(p).constData(), &st);
            seen.insert(QString::fromUtf8(rel), Seen{S_ISREG(st.st_mode) ? fmtest::Sha256OfFile(p) : QByteArray(),
                                                     st.st_mode, st.st_nlink});
        }
        return seen;
    };
    const auto before = snapshot();

    Item item = target(chosen);
    ShredRun run;
    run.run({&item});
    // Unmounted before the checks, so that the test for chosen/bind below sees the mount point's
    // own folder and not the sibling folder mounted on it.
    fmtest::Unmount(chosen + "/bind");

    const auto after = snapshot();
    // The key lists must match before the loop. Indexing a map with a missing key would insert an
    // empty entry and compare against that.
    ASSERT_EQ(before.keys(), after.keys());
    for (const QString &key : before.keys()) {
        EXPECT_EQ(before[key].sha, after[key].sha) << key.toStdString();
        EXPECT_EQ(before[key].mode, after[key].mode) << key.toStdString();
        // The first snapshot was taken with the extra name inside the chosen folder, so linked.txt
        // had 2 links. Removing that name leaves 1, with the data and mode unchanged.
        const nlink_t expectedLinks = key == "./linked.txt" ? before[key].links - 1 : before[key].links;
        EXPECT_EQ(after[key].links, expectedLinks) << key.toStdString();
    }
    ASSERT_EQ(run.results.size(), 1);
    EXPECT_GT(run.results[0].fail, 0); // the mount point
    EXPECT_TRUE(QFileInfo::exists(vol.mount + "/shred"));
    EXPECT_TRUE(QFileInfo::exists(chosen + "/bind")); // the mount point stays
    EXPECT_FALSE(QFileInfo::exists(chosen + "/own.txt"));
    EXPECT_FALSE(QFileInfo::exists(chosen + "/hardlink.txt"));
    // exists() follows a link and would answer for the sibling folder, which stays. isSymLink()
    // asks about the link itself.
    EXPECT_FALSE(QFileInfo(chosen + "/to_folder").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(chosen + "/fifo"));
    EXPECT_FALSE(QFileInfo::exists(chosen + "/node"));
    EXPECT_FALSE(QFileInfo::exists(chosen + "/back\\slash|pipe\"quote.txt"));
}

TEST(Shredder, ReportsEachTargetAsTheListExpects)
{
    ensureApp();
    QTemporaryDir dir;
    const QString base = dir.path();

    {   // An empty list: no result, one finish.
        ShredRun run;
        run.run({});
        // No target means no result, but the finish must still come, or a page waiting for it
        // would stay busy.
        EXPECT_TRUE(run.results.isEmpty());
        EXPECT_EQ(run.finishes, 1);
    }
    {   // a/b/c with one file each: files first, breadth first, then the folders.
        writeFile(base + "/a/fa", "a");
        writeFile(base + "/a/b/fb", "b");
        writeFile(base + "/a/b/c/fc", "c");
        Item item = target(base + "/a");
        ShredRun run;
        run.run({&item});
        ASSERT_EQ(run.results.size(), 1);
        // Three files and three folders. The report below counts 2 subfolders because it leaves
        // out the chosen folder.
        EXPECT_EQ(run.results[0].succ, 6);
        EXPECT_EQ(run.results[0].fail, 0);
        ASSERT_EQ(run.reports.size(), 1);
        EXPECT_EQ(run.reports[0].subfolder_count, 2);
        EXPECT_EQ(run.reports[0].file_count, 3);
        EXPECT_EQ(run.reports[0].result, 1);
        // The report joins the paths with a bar: the target first, then its files, those nearest
        // the top first.
        EXPECT_EQ(run.reports[0].file_path,
                  base + "/a|" + base + "/a/fa|" + base + "/a/b/fb|" + base + "/a/b/c/fc");
        EXPECT_FALSE(QFileInfo::exists(base + "/a"));
    }
    {   // A missing target counts as done.
        Item item = target(base + "/never-there");
        ShredRun run;
        run.run({&item});
        ASSERT_EQ(run.results.size(), 1);
        EXPECT_EQ(run.results[0].succ, 1);
        EXPECT_EQ(run.results[0].fail, 0);
        // The two views differ on purpose: for the list the target is done, with one success and
        // no failure, while the report carries result 0 and the reason.
        EXPECT_EQ(run.reports[0].err_msg, "not exist");
        EXPECT_EQ(run.reports[0].result, 0);
    }
    {   // An empty folder: one removal.
        QDir().mkpath(base + "/empty");
        Item item = target(base + "/empty");
        ShredRun run;
        run.run({&item});
        // value(0) gives a default entry when the list is empty, so a missing result fails the
        // check and does not end the test program.
        EXPECT_EQ(run.results.value(0).succ, 1);
        EXPECT_EQ(run.reports.value(0).subfolder_count, 0);
    }
    // The skip returns from the test, so it stands after the cases that work for any user. They
    // have run and been checked by now.
    if (!fmtest::IsRoot())
        GTEST_SKIP() << "the read-only bind mount case needs root: skipped, runs in CI";
    {   // A file on a read-only bind mount fails, and so do its parents.
        writeFile(base + "/rosrc/t/file", "stays");
        QDir().mkpath(base + "/ro");
        ASSERT_EQ(fmtest::Run("mount", {"--bind", base + "/rosrc", base + "/ro"}), 0);
        ASSERT_EQ(fmtest::Run("mount", {"-o", "remount,ro,bind", base + "/ro"}), 0);
        Item item = target(base + "/ro/t");
        ShredRun run;
        run.run({&item});
        // Unmounted before the first ASSERT, since a failed one returns at once and would leave
        // the mount inside the temporary folder.
        fmtest::Unmount(base + "/ro");
        ASSERT_EQ(run.results.size(), 1);
        EXPECT_EQ(run.results[0].succ, 0);
        // The file fails, and then its folder t, which cannot be removed while the file is in it:
        // two failures and no success.
        EXPECT_EQ(run.results[0].fail, 2);
        EXPECT_EQ(run.results[0].outcome, MShredFile::Failed);
        EXPECT_TRUE(run.results[0].note.contains("/ro/t/file: the volume is read-only"))
            << run.results[0].note.toStdString();
        QFile f(base + "/rosrc/t/file");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "stays");
    }
}

TEST(Shredder, CancelInALargeFileStillDeletesItButDoesNotCallItShredded)
{
    ensureApp();
    struct Case {
        const char *name;
        bool folder; // the large file lies in a chosen folder beside another file
    };
    for (const Case &c : {Case{"file", false}, Case{"folder", true}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // In the file case the large file is the target itself; in the folder case it lies at the
        // top of the target. Files go breadth first, so sub/small.txt is still waiting when the
        // cancel comes.
        const QString chosen = dir.path() + (c.folder ? "/tree" : "/big.bin");
        const QString big = c.folder ? chosen + "/big.bin" : chosen;
        const QString sibling = chosen + "/sub/small.txt"; // a deeper file comes after big.bin
        const QString later = dir.path() + "/later.txt";
        // 8 MiB is 2048 blocks of 4096 bytes, so a cancel at block 10 falls far from the end.
        writeFile(big, secret(8 << 20));
        if (c.folder)
            writeFile(sibling, "small");
        writeFile(later, "later");
        MShredFile shredder;
        MShredFile::TestHooks hooks;
        qint64 lastBlock = -1;
        // Runs between two block writes, so the cancel always comes at the same point. A cancel
        // from a timer could arrive before the first block or after the last.
        hooks.blockWritten = [&](qint64 block) {
            lastBlock = block;
            if (block == 10)
                shredder.cancel();
        };
        MShredFile::setTestHooks(hooks);
        Item a = target(chosen), b = target(later);
        QList<Result> results;
        int finishes = 0;
        connectResults(shredder, results);
        QObject::connect(&shredder, &MShredFile::shredFinish, [&] { ++finishes; });
        shredder.shred({&a, &b}, false);
        MShredFile::setTestHooks({});

        // Blocks count from 0, so eleven were written. The cancel takes effect before the next
        // one.
        EXPECT_EQ(lastBlock, 10);
        EXPECT_FALSE(QFileInfo::exists(big)); // still deleted, as cancelling a shred does
        EXPECT_TRUE(QFileInfo::exists(later));
        // The second target was never begun, and it gets no result at all; its file is still
        // there.
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].item, &a);
        EXPECT_EQ(results[0].outcome, MShredFile::Cancelled);
        EXPECT_EQ(results[0].succ, 0); // cut short: not shredded
        if (c.folder) {
            // The folder and the file not reached stay; the target stays listed.
            EXPECT_TRUE(QFileInfo::exists(sibling));
            // Part of the folder remains, so the target counts as a failure. The single file below
            // is gone, which is why it has neither a success nor a failure.
            EXPECT_EQ(results[0].fail, 1);
            EXPECT_TRUE(results[0].note.contains("part of it remains")) << results[0].note.toStdString();
        } else {
            EXPECT_EQ(results[0].fail, 0);
            EXPECT_TRUE(results[0].note.contains("deleted before it was fully overwritten"))
                << results[0].note.toStdString();
        }
        EXPECT_EQ(finishes, 1);
    }
}

// Whatever changes on the way to a target after it was added, even after
// the page's own check, the shredder refuses it and touches nothing.
TEST(Shredder, RefusesATargetWhosePlaceChangedAfterItWasAdded)
{
    ensureApp();
    // One way to change the place of a target. The change runs inside the shredder's beforeTarget
    // hook, after the location was recorded.
    struct Case {
        const char *name;
        const char *mounted;      // the mount the change makes (needs root), or none
        bool folderTarget;        // the chosen item is the folder "dir" itself
        const char *expected;     // in the note
        std::function<void(const QString &base)> change;
    };
    // An ASSERT in a lambda returns only from the lambda. A failing script is recorded as a
    // failure, but the case still runs on to its clean-up.
    auto run = [](const QString &script) { ASSERT_EQ(fmtest::Shell(script), 0) << script.toStdString(); };
    // The replacements lead to files with the same names, so the path alone looks unchanged. In
    // "file replaced" even the content is the same and only the file behind the name is new. A
    // mount on the target itself is reported as a mount point, while one on an ancestor counts as
    // a changed place.
    const QList<Case> cases = {
        {"ancestor replaced by a link", nullptr, false, "changed after it was added",
         [&](const QString &b) { run(QString("cd '%1' && mv w w.old && ln -s elsewhere w").arg(b)); }},
        {"ancestor replaced by a new folder", nullptr, false, "changed after it was added",
         [&](const QString &b) { run(QString("cd '%1' && mv w w.old && cp -a elsewhere w").arg(b)); }},
        {"parent replaced by a link", nullptr, false, "changed after it was added",
         [&](const QString &b) { run(QString("cd '%1/w' && mv dir dir.old && ln -s ../elsewhere/dir dir").arg(b)); }},
        {"file replaced", nullptr, false, "changed after it was added",
         [&](const QString &b) { run(QString("cd '%1/w/dir' && cp victim.txt v2 && mv -f v2 victim.txt").arg(b)); }},
        {"folder target replaced by a link", nullptr, true, "changed after it was added",
         [&](const QString &b) { run(QString("cd '%1/w' && mv dir dir.old && ln -s ../elsewhere/dir dir").arg(b)); }},
        {"mount over an ancestor", "/w", false, "changed after it was added",
         [&](const QString &b) { run(QString("mount --bind '%1/elsewhere' '%1/w'").arg(b)); }},
        {"file bind-mounted over the target", "/w/dir/victim.txt", false, "mount point",
         [&](const QString &b) { run(QString("mount --bind '%1/elsewhere/dir/victim.txt' '%1/w/dir/victim.txt'").arg(b)); }},
        {"folder bind-mounted over the target", "/w/dir", true, "mount point",
         [&](const QString &b) { run(QString("mount --bind '%1/elsewhere/dir' '%1/w/dir'").arg(b)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Skips the single case with a printed line. GTEST_SKIP would return from the whole test
        // and drop the cases after it.
        if (c.mounted && !fmtest::IsRoot()) {
            std::cout << "[  SKIPPED ] " << c.name << ": needs root (mounts), runs in CI\n";
            continue;
        }
        QTemporaryDir dir;
        // The temporary folder may itself lie behind a link. The resolved path leaves the change
        // made by the case as the only difference.
        const QString base = QFileInfo(dir.path()).canonicalFilePath();
        // Both trees have the same layout but different text, so a write that lands in the wrong
        // tree shows up in the digest.
        writeFile(base + "/w/dir/victim.txt", secret(6000, "CHOSEN-"));
        writeFile(base + "/w/dir/other.txt", secret(100, "CHOSEN-"));
        writeFile(base + "/elsewhere/dir/victim.txt", secret(6000, "ELSEWHERE-"));
        writeFile(base + "/elsewhere/dir/other.txt", secret(100, "ELSEWHERE-"));
        Item item = target(base + (c.folderTarget ? "/w/dir" : "/w/dir/victim.txt"));
        // The recorded location is what the change is measured against. Without it a refusal would
        // prove nothing about the comparison.
        ASSERT_TRUE(item.location.isResolved());

        QMap<QString, QByteArray> before;
        MShredFile::TestHooks hooks;
        // The digest is taken after the change, so the difference at the end holds what the
        // shredder did and not what the script did.
        hooks.beforeTarget = [&](Item *) {
            c.change(base);
            before = treeDigest(base);
        };
        MShredFile::setTestHooks(hooks);
        QList<Result> results;
        MShredFile shredder;
        connectResults(shredder, results);
        shredder.shred({&item}, false);
        MShredFile::setTestHooks({});
        // Taken before the unmount, so both digests look at the tree through the same mounts.
        const QMap<QString, QByteArray> after = treeDigest(base);
        if (c.mounted) {
            EXPECT_TRUE(fmtest::Unmount(base + c.mounted));
        }

        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].outcome, MShredFile::Refused);
        EXPECT_EQ(results[0].succ, 0);
        // A refused target counts as one failure, whether it is a file or a folder with files in
        // it.
        EXPECT_EQ(results[0].fail, 1);
        EXPECT_TRUE(results[0].note.contains(c.expected)) << results[0].note.toStdString();
        EXPECT_EQ(treeChanges(before, after), QStringList()) << c.name;
    }
}

TEST(Shredder, AsyncRunDeliversResultsOnTheCallersThread)
{
    QCoreApplication *app = ensureApp();
    QTemporaryDir dir;
    writeFile(dir.path() + "/x/y.txt", "y");
    // The shredder works with a pointer to this item on another thread, so the item must live
    // until the finish has been seen.
    Item item = target(dir.path() + "/x");
    MShredFile shredder;
    // Both spies are connected before the start, so that a fast shred cannot signal before anyone
    // listens.
    QSignalSpy results(&shredder, &MShredFile::shredResult);
    QSignalSpy finished(&shredder, &MShredFile::shredFinish);
    shredder.shred({&item});
    // The wait runs the event loop, which the results need in order to be delivered from the
    // worker to this thread.
    EXPECT_TRUE(finished.wait(10000));
    app->processEvents();
    ASSERT_EQ(results.size(), 1);
    // Argument 1 is the success count: y.txt and the folder x.
    EXPECT_EQ(results[0][1].toInt(), 2);
    EXPECT_FALSE(shredder.isBusy());
}

TEST(PathSafety, RefusesWhatMustNeverBeShredded)
{
    ensureApp();
    QTemporaryDir dir;
    // Paths are judged after links are resolved. If the temporary folder lay behind a link, the
    // places below would not match unless they were resolved too.
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    PathSafeDetect::Places places;
    places.programFolder = base + "/opt/fennmark/bin";
    places.desktopFolder = base + "/home/ann/Desktop";
    places.homeRoot = base + "/home";
    // A home outside the common home folder, so it can be recognised only from this list. Its
    // subfolder Music must still be allowed.
    places.userHomes = QStringList{base + "/users/bob"};
    QDir().mkpath(base + "/users/bob/Music");
    places.mountRoots = QStringList{"/", base + "/media/usb", base + "/bound.txt"};
    writeFile(base + "/bound.txt", "a file bind mount");
    QDir().mkpath(places.programFolder + "/lang");
    QDir().mkpath(places.desktopFolder);
    QDir().mkpath(base + "/media/usb/$RECYCLE.BIN/S-1");
    QDir().mkpath(base + "/media/usb/System Volume Information");
    QDir().mkpath(base + "/media/usb/photos");
    writeFile(places.desktopFolder + "/note.txt", "n");
    ASSERT_EQ(::symlink("/etc", QFile::encodeName(base + "/to_etc").constData()), 0);
    ASSERT_EQ(::mkfifo(QFile::encodeName(base + "/pipe").constData(), 0600), 0);
    // The check keeps using this local while it is set, so it is taken back below before places
    // goes out of scope.
    PathSafeDetect::setPlacesForTest(&places);

    struct Case {
        QString path;
        QString message; // empty: allowed
    };
    // Refusals stand next to near misses. "/usr/../etc/passwd" is judged as /etc/passwd.
    // "$RECYCLE.BIN" matches whatever its case, but "$Recycle.Bin2" does not, and /opt2 is free
    // although /opt holds the program, so whole names are compared and not beginnings. Some
    // folders are refused only as themselves: a user's home is, its Documents folder is not.
    const QList<Case> cases = {
        {"", ""},
        {"/", "Cannot delete root directory"},
        {"/etc/", "Cannot delete system critical directory (/etc)"},
        {"/usr/../etc/passwd", "Cannot delete system critical directory (/etc)"},
        {base + "/to_etc", "Cannot delete system critical directory (/etc)"},
        {"/lib64", "Cannot delete system critical directory (/lib64)"}, // a link here: judged as itself first
        {"/var/tmp/x", "Cannot delete system critical directory (/var)"},
        {"/dev", "Cannot delete system critical directory (/dev)"},
        {"/dev/null", "Cannot shred a device, pipe or socket"},
        {base + "/home", "Cannot delete users directory"},
        {base + "/home/ann/", "Cannot delete user directory"},
        {base + "/home/ann/Documents", ""},
        {base + "/users/bob", "Cannot delete user directory"},
        {base + "/users/bob/Music", ""},
        {places.desktopFolder, "Cannot delete current user's desktop directory"},
        {places.desktopFolder + "/note.txt", ""},
        {base + "/media/usb", "Cannot delete root directory"},
        {base + "/media/usb/", "Cannot delete root directory"},
        {base + "/bound.txt", "Cannot shred a mount point"},
        {base + "/media/usb/$RECYCLE.BIN/S-1", "Cannot delete protected system directory ($Recycle.Bin)"},
        {base + "/media/usb/$Recycle.Bin2", ""},
        {base + "/media/usb/System Volume Information", "Cannot delete protected system directory (System Volume Information)"},
        {base + "/media/usb/photos/../photos", ""},
        {places.programFolder, "Cannot delete current process directory"},
        {places.programFolder + "/lang", "Cannot delete current process directory"},
        {base + "/opt/fennmark", "Cannot delete directory containing this process"},
        {base + "/opt", "Cannot delete directory containing this process"},
        {base + "/opt2", ""},
        {base + "/pipe", "Cannot shred a device, pipe or socket"},
    };
    PathSafeDetect detect;
    // The loop uses EXPECT and not ASSERT, so one wrong message does not hide the others and the
    // reset after it is always reached.
    for (const Case &c : cases)
        EXPECT_EQ(detect.detect(c.path).toStdString(), c.message.toStdString()) << c.path.toStdString();
    PathSafeDetect::setPlacesForTest(nullptr);

    // The machine's own places: the real mount table names "/" and /proc.
    PathSafeDetect real;
    EXPECT_EQ(real.detect("/proc"), "Cannot delete system critical directory (/proc)");
    EXPECT_FALSE(PathSafeDetect::machinePlaces().mountRoots.isEmpty());
}

namespace {

// A canary: tag repeated to the length, so that every block of it can be
// counted in a volume image.
QByteArray canary(const QByteArray &tag, qint64 length)
{
    // Repeats once more than fits and cuts the rest: for 100000 bytes and a 16-byte tag that is
    // 6251 copies, 100016 bytes, cut to 100000. With 16-byte tags a 4096-byte block holds 256
    // copies. The tag must not be empty, since the length is divided by its size.
    return tag.repeated(static_cast<int>(length / tag.size() + 1)).left(static_cast<int>(length));
}

// How often tag occurs in the file (a volume image, read after unmounting).
int occurrences(const QString &image, const QByteArray &tag)
{
    // Each match is printed on a line of its own and the lines are counted. Counting matching
    // lines would be too low, because a binary image has few line breaks and one line can hold
    // many tags.
    QByteArray out;
    fmtest::Shell(QString("grep -a -o '%1' '%2' | wc -l").arg(QString::fromLatin1(tag), image), &out);
    return out.trimmed().toInt();
}

// Appends at the current end and forces the data onto the volume. Without the fsync the new text
// might never reach a block, and its absence from the image would say nothing. It returns void
// because ASSERT needs that.
void appendTo(const QString &path, const QByteArray &data)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(fd, 0) << qPrintable(path);
    ASSERT_EQ(::write(fd, data.constData(), static_cast<size_t>(data.size())), data.size());
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// An active log grows while it is shredded: what was appended meanwhile is
// overwritten too before the truncate frees it; one that never stops growing
// is left in place, and the note says why.
TEST(Shredder, AFileThatGrowsWhileItIsShreddedIsOverwrittenToItsNewEnd)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    ensureApp();
    struct Case {
        const char *name;
        qint64 length;
        qint64 appended; // per growth
        bool keepsGrowing; // appends again after every pass
    };
    // In the second case 64 KiB fills 16 blocks exactly and the shredder also writes the block
    // after the end. That covers 4096 appended bytes, so 5000 reach past it, and only a new look
    // at the size finds the rest.
    const QList<Case> cases = {
        {"800 KiB appended once to 4,000,000 bytes", 4000000, 800 << 10, false},
        {"more than the tail block appended to a file on a block boundary", 64 << 10, 5000, false},
        {"appended again after every pass", 100000, 5000, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ext4Volume vol("growing", "32M");
        ASSERT_TRUE(vol.mounted);
        const QString log = vol.mount + "/active.log";
        writeFile(log, canary("OLDLOGSECRET-012", c.length));
        ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));

        // The last block of the file as it is now was written: append.
        qint64 size = c.length;
        int growths = 0;
        MShredFile::TestHooks hooks;
        // Appends when the last block has just been written, the latest moment before the end is
        // reached. For 4,000,000 bytes that is block 976; for 100000 it is 24, and after 5000 more
        // bytes it is 25. Without keepsGrowing it acts once.
        hooks.blockWritten = [&](qint64 block) {
            if (block != (size - 1) / 4096 || (growths > 0 && !c.keepsGrowing))
                return;
            appendTo(log, canary("GROWNLOGSECRET-0", c.appended));
            // Must follow each append, since the test for the last block and the final size check
            // both go by it.
            size += c.appended;
            ++growths;
        };
        Item item = target(log);
        ShredRun run;
        run.run({&item}, hooks);
        const QList<Result> &results = run.results;

        ASSERT_EQ(results.size(), 1);
        // Shows that the hook did append. Without growth the checks below would pass for an
        // ordinary shred.
        EXPECT_GE(growths, 1);
        if (c.keepsGrowing) {
            EXPECT_EQ(results[0].outcome, MShredFile::Failed);
            // The hook would go on appending after each pass, so the shredder has to give up by
            // itself for the test to end.
            EXPECT_EQ(results[0].note.toStdString(), "Not shredded, still in place: it grew while it was shredded");
            EXPECT_EQ(QFileInfo(log).size(), size); // neither truncated nor deleted
            continue;
        }
        EXPECT_EQ(results[0].outcome, MShredFile::Shredded) << results[0].note.toStdString();
        EXPECT_FALSE(QFileInfo::exists(log));
        vol.unmount();
        EXPECT_EQ(occurrences(vol.image, "OLDLOGSECRET-012"), 0);
        EXPECT_EQ(occurrences(vol.image, "GROWNLOGSECRET-0"), 0);
    }
}

// FALLOC_FL_ZERO_RANGE turns whole blocks into unwritten extents that keep
// their old bytes on the volume; SEEK_DATA calls them holes. They are
// allocated, so they are overwritten like the rest.
TEST(Shredder, ZeroedRangesKeepTheirBlocksAndAreOverwrittenToo)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    ensureApp();
    struct Case {
        const char *name;
        qint64 length;
        QList<QPair<qint64, qint64>> zeroed; // offset, length
    };
    // The third case mixes edges inside blocks with a range that ends exactly at the end of the
    // file: 921600 plus 127309 is 1048909, which is 1 MiB and 333 bytes.
    const QList<Case> cases = {
        {"the middle of 1 MiB", 1 << 20, {{256 << 10, 512 << 10}}},
        {"the whole file", 300 << 10, {{0, 300 << 10}}},
        {"odd ranges and the end", (1 << 20) + 333, {{5000, 70001}, {200 << 10, 4096}, {900 << 10, (124 << 10) + 333}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Ext4Volume vol("zeroed", "24M");
        ASSERT_TRUE(vol.mounted);
        const QString path = vol.mount + "/zeroed.bin";
        writeFile(path, canary("ZRSECRET-0123456", c.length));
        writeFile(vol.mount + "/keep.txt", canary("ZRKEEP-012345678", 9000));
        {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
            ASSERT_GE(fd, 0);
            // The text must be in allocated blocks on the volume before it is zeroed. Otherwise
            // the zeroed extents would hold no old bytes to find.
            ASSERT_EQ(::fsync(fd), 0);
            for (const auto &z : c.zeroed)
                ASSERT_EQ(::fallocate(fd, FALLOC_FL_ZERO_RANGE, z.first, z.second), 0) << strerror(errno);
            ASSERT_EQ(::fsync(fd), 0);
            // The trap is set: the zeroed range reads as a hole.
            const off_t data = ::lseek(fd, c.zeroed[0].first + 4096, SEEK_DATA);
            // The probe starts one block into the first range, past an edge that may be zeroed in
            // place; for offset 5000 that is 9096. Data found later in the file gives a larger
            // offset, and a file with no data left gives -1.
            EXPECT_TRUE(data < 0 || data > c.zeroed[0].first + 4096) << data;
            ::close(fd);
        }
        ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));
        // The file now reads as zeros in those ranges, yet the old text is still in the image.
        // This has to hold before the shred for the zero after it to count.
        ASSERT_GT(occurrences(vol.image, "ZRSECRET-0123456"), 0);

        Item item = target(path);
        ShredRun run;
        run.run({&item});
        ASSERT_EQ(run.results.size(), 1);
        EXPECT_EQ(run.results[0].outcome, MShredFile::Shredded) << run.results[0].note.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        vol.unmount();
        EXPECT_EQ(occurrences(vol.image, "ZRSECRET-0123456"), 0);
        // The neighbour's text must still be found, which shows both that it was left alone and
        // that the search works.
        EXPECT_GT(occurrences(vol.image, "ZRKEEP-012345678"), 0);
    }
}

// Another file swapped into the target's name during the shred
// (RENAME_EXCHANGE) keeps its name and its data; the overwritten file is
// emptied but not deleted, and the target is not called shredded.
TEST(Shredder, ANameSwappedToAnotherFileDuringTheShredIsLeftToIt)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext4");
    ensureApp();
    struct Case {
        const char *name;
        bool afterRename; // the swap meets the name "shred" (right before the delete), else the target's own name
    };
    for (const Case &c : {Case{"after the flush", false}, Case{"after the rename to shred", true}}) {
        SCOPED_TRACE(c.name);
        Ext4Volume vol("swapped", "24M");
        ASSERT_TRUE(vol.mounted);
        const QString victim = vol.mount + "/victim.txt";
        const QString other = vol.mount + "/other.txt";
        const QByteArray otherData = canary("SWAPKEEP-0123456", 50000);
        writeFile(victim, canary("SWAPSECRET-01234", 70000));
        writeFile(other, otherData);
        ASSERT_TRUE(fmtest::SyncFileSystem(vol.mount));

        // Set by the exchange, and used afterwards both to find the other file and to prove that
        // the swap took place.
        QString swappedInto;
        // Swaps the two names in one step, so at no moment is either missing. Afterwards the file
        // being shredded is reached as other.txt, and the other file by the name the shredder is
        // working with.
        auto exchange = [&](const QString &name) {
            swappedInto = vol.mount + "/" + name;
            ASSERT_EQ(::renameat2(AT_FDCWD, QFile::encodeName(swappedInto).constData(), AT_FDCWD,
                                  QFile::encodeName(other).constData(), RENAME_EXCHANGE),
                      0)
                << strerror(errno);
        };
        // Only one of the hooks is set. The early swap meets the file under its own name,
        // victim.txt; the late one takes the current name from the hook, because the file has been
        // renamed by then.
        MShredFile::TestHooks hooks;
        if (c.afterRename)
            hooks.beforeUnlink = [&](const QString &, const QString &current) { exchange(current); };
        else
            hooks.overwritten = [&](const QString &, qint64) { exchange("victim.txt"); };
        Item item = target(victim);
        ShredRun run;
        run.run({&item}, hooks);
        const QList<Result> &results = run.results;

        ASSERT_FALSE(swappedInto.isEmpty());
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].outcome, MShredFile::Failed);
        EXPECT_EQ(results[0].note.toStdString(), "Not shredded: the name now belongs to another file");
        EXPECT_EQ(fmtest::Sha256OfFile(swappedInto), fmtest::Sha256(otherData)); // untouched where it was put
        // The shredder still holds the file it opened, so the truncate reaches that file under its
        // new name and not the one now found at the old name.
        EXPECT_EQ(QFileInfo(other).size(), 0); // the overwritten file, emptied
        vol.unmount();
        EXPECT_EQ(occurrences(vol.image, "SWAPSECRET-01234"), 0);
        EXPECT_GT(occurrences(vol.image, "SWAPKEEP-0123456"), 0);
    }
}

// A file with other hard links keeps its data under them: only the chosen
// name goes. The target is done (no failure, so the list lets it go), its
// outcome says that the data was not overwritten, and so does its note; a
// folder that went whole around such a file is done the same way.
TEST(Shredder, AHardLinkedFileLosesOnlyItsNameAndItsTargetIsDoneWithANote)
{
    ensureApp();
    const QString reason =
        "its data was not overwritten because other names (hard links) share it; this name was removed";
    // The folder case counts 3 successes: own.txt, sub and the folder itself. The linked file is
    // left out, since its data was not overwritten. The file case therefore has 0.
    struct Case {
        const char *name;
        const char *target; // relative to the test folder
        const char *linked; // the chosen name of the hard-linked file
        int succ;           // files and folders that went whole
        QString note;       // with %1 for the linked file's path
    } cases[] = {
        {"the file itself", "chosen.txt", "chosen.txt", 0,
         "Only this name was removed: its data was not overwritten because other names (hard links) share it"},
        {"a folder holding it", "folder", "folder/sub/linked.txt", 3, "Not completely shredded: %1: " + reason},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString linked = dir.filePath(c.linked);
        const QString elsewhere = dir.filePath("elsewhere.txt");
        writeFile(linked, "shared data");
        if (QString(c.target) == "folder")
            writeFile(dir.filePath("folder/own.txt"), secret(3000));
        // The second name lies outside the chosen target in both cases, so the data stays
        // reachable after the shred and can be compared.
        ASSERT_EQ(::link(QFile::encodeName(linked).constData(), QFile::encodeName(elsewhere).constData()), 0);
        Item item = target(dir.filePath(c.target));
        ShredRun run;
        run.run({&item});
        ASSERT_EQ(run.results.size(), 1);
        EXPECT_EQ(run.results[0].outcome, MShredFile::NameRemoved);
        // No failure although the data survives: the outcome and note carry that fact, and the
        // counts only decide whether the target stays listed.
        EXPECT_EQ(run.results[0].fail, 0);
        EXPECT_EQ(run.results[0].succ, c.succ);
        // replace() leaves a text without %1 as it is, so the same line serves the first case,
        // whose note names no path.
        EXPECT_EQ(run.results[0].note.toStdString(), QString(c.note).replace("%1", linked).toStdString());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(c.target)));
        QFile f(elsewhere);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "shared data");
    }
}

// The shred benchmark shreds its own file (it goes through the same path
// check and recorded place as the page) and reports it next to shred(1).
TEST(ShredBench, ShredsItsOwnFileAndQuotesShredBeside)
{
    FM_REQUIRE_TOOL("shred");
    QTemporaryDir dir;
    QByteArray out;
    // The benchmark runs as a program of its own and works in the temporary folder, so whatever it
    // leaves behind goes with that folder. Its output is shown when a check fails.
    const int rc = fmtest::Run(FM_SHRED_BENCH, {dir.path(), "2"}, &out);
    EXPECT_EQ(rc, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("(result 1 ok, 0 failed)")) << out.toStdString();
    EXPECT_TRUE(out.contains("shred -n1 -u")) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/ours.bin"));
}

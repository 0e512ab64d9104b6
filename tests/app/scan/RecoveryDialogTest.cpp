// The recovery dialogs on the offscreen platform: the save-folder checks on
// real loop disks with kernel, ntfs-3g and exfat-fuse mounts, a read-only
// bind mount and a small tmpfs; the progress window's close prompt; the
// whole recover flow with its error prompts; "View Files" as the desktop user.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <QTextDocumentFragment>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include "FakeFileManager.h"
#include "FinishedBoxSample.h"
#include "RecoveryFlowDriver.h"
#include "FmTestSupport.h"
#include "MMessageDlg.h"
#include "MRecoveryDlg.h"
#include "MRecoveryFinishDlg.h"
#include "MRecoveryFlow.h"
#include "MRecoveryProcessDlg.h"
#include "MLanguage.h"
#include "MScanDialog.h"
#include "QtHelper.h"
#include "MWin.h"
#include "RecoveryJob.h"
#include "SaveFolderCheck.h"

using namespace recoverytest;

namespace {

QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    for (int i = 0; i < n; ++i)
        b[i] = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// A disk image with one partition, attached with its partition node, the
// partition formatted and mounted by the given commands.
class MountedDisk {
public:
    MountedDisk(const QString &dir, const QString &name, const QString &mkfs, const QString &mount)
    {
        image = dir + "/" + name + ".img";
        mountPoint = dir + "/" + name + ".mnt";
        QDir().mkpath(mountPoint);
        if (fmtest::Shell(QString("truncate -s 40M '%1' && echo 'start=2048, type=7' | sfdisk -q '%1'").arg(image)) != 0)
            return;
        loop = std::make_unique<fmtest::LoopDevice>(image, true);
        if (!loop->ok())
            return;
        partition = loop->node() + "p1";
        QByteArray out;
        if (fmtest::Shell(QString(mkfs).arg(partition), &out) != 0 ||
            fmtest::Shell(QString(mount).arg(partition, mountPoint), &out) != 0) {
            error = QString::fromUtf8(out);
            return;
        }
        mounted = true;
    }
    ~MountedDisk()
    {
        if (mounted)
            fmtest::Run("umount", {mountPoint});
        loop.reset();
    }
    bool ok() const { return mounted; }
    QString image, mountPoint, partition, error;
    std::unique_ptr<fmtest::LoopDevice> loop;
    bool mounted = false;
};

// Engine devices as the save-folder check sees them.
std::unique_ptr<FakeDevice> device(const QString &path, qint32 kind, quint64 start = 0, quint64 end = 0)
{
    auto d = std::make_unique<FakeDevice>();
    d->SetName(path);
    d->SetKind(kind);
    if (end)
        d->SetRange(start, end);
    return d;
}

quint64 freeBytes(const QString &path)
{
    struct statvfs s {};
    ::statvfs(path.toUtf8().constData(), &s);
    return quint64(s.f_bavail) * s.f_frsize;
}

} // namespace

TEST(SaveFolderCheck, DevicesAreComparedAsRealBlockDevices)
{
    FM_REQUIRE_ROOT();
    for (const char *t : {"sfdisk", "losetup", "mkfs.ext4", "mkntfs", "ntfs-3g", "mkfs.exfat", "mount.exfat-fuse"})
        FM_REQUIRE_TOOL(t);
    QTemporaryDir dir;
    MountedDisk ext4(dir.path(), "ext4", "mkfs.ext4 -q '%1'", "mount -t ext4 '%1' '%2'");
    MountedDisk ntfs(dir.path(), "ntfs", "mkntfs -F -Q -q '%1' >/dev/null 2>&1", "ntfs-3g '%1' '%2'");
    MountedDisk exfat(dir.path(), "exfat", "mkfs.exfat '%1' >/dev/null", "mount.exfat-fuse '%1' '%2'");
    ASSERT_TRUE(ext4.ok()) << ext4.error.toStdString();
    ASSERT_TRUE(ntfs.ok()) << ntfs.error.toStdString();
    ASSERT_TRUE(exfat.ok()) << exfat.error.toStdString();
    QDir().mkpath(ext4.mountPoint + "/sub/deeper");
    QDir().mkpath(ntfs.mountPoint + "/sub");
    QFile(ext4.mountPoint + "/disk.img").open(QIODevice::WriteOnly);

    auto ext4Partition = device(ext4.partition, 2);
    auto ext4Disk = device(ext4.loop->node(), 1);
    auto ntfsPartition = device(ntfs.partition, 2);
    auto exext4Partition = device(exfat.partition, 2);
    // The partition known by its byte range on the disk node: p1 starts at sector 2048.
    auto ext4ByRange = device(ext4.loop->node(), 2, 2048 * 512, 40 * 1024 * 1024);
    auto beforeP1 = device(ext4.loop->node(), 2, 0, 2048 * 512);
    auto imageOnExt4 = device(ext4.mountPoint + "/disk.img", 9);

    const struct {
        const char *what;
        QString folder;
        IMDevice *source;
        bool same;
    } cases[] = {
        {"folder on the mounted source partition", ext4.mountPoint + "/sub/deeper", ext4Partition.get(), true},
        {"folder on the source disk", ext4.mountPoint, ext4Disk.get(), true},
        {"ntfs-3g mount of the source", ntfs.mountPoint + "/sub", ntfsPartition.get(), true},
        {"exfat-fuse mount of the source", exfat.mountPoint, exext4Partition.get(), true},
        {"partition given by its range", ext4.mountPoint, ext4ByRange.get(), true},
        {"range before the partition", ext4.mountPoint, beforeP1.get(), false},
        {"another loop disk", ntfs.mountPoint, ext4Partition.get(), false},
        {"fuse folder, other source", exfat.mountPoint, ntfsPartition.get(), false},
        {"image source, folder beside the image", ext4.mountPoint, imageOnExt4.get(), false},
        {"folder on no block device", dir.path(), ext4Partition.get(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FolderOnDevice(c.folder, c.source), c.same ? FolderReach::Source : FolderReach::Elsewhere);
        const SaveFolderVerdict v = CheckSaveFolder(c.folder, {c.source}, 1);
        EXPECT_EQ(v.sameSource, c.same);
        EXPECT_EQ(v.ok(), !c.same);
    }
}

// A device name that no device list placed (its disk may be gone, or the
// name may stand for another disk by now) tells nothing about where the
// files come from: any folder is refused, and the dialog says why.
TEST(SaveFolderCheck, ASourceThatCannotBeToldRefusesEveryFolder)
{
    // The machine's own disks are not listed: whatever letters other
    // programs' disks hold, no listing placed the name this case chose.
    const fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    fmtest::ListNoMachineDisks();
    QTemporaryDir dir;
    auto unlisted = device("\\\\.\\Q:", 2);
    EXPECT_FALSE(CheckSaveFolder(dir.path(), {unlisted.get()}, 1).ok());

    MRecoveryDlg::rememberedFolder.clear();
    MRecoveryDlg dialog(false, 1, 1000, nullptr);
    dialog.sourceDevices = {unlisted.get()};
    MRecoveryDlg::folderPicker = [&](QWidget *, const QString &) { return dir.path(); };
    dialog.show();
    dialog.on_RecoverButton_clicked();
    MRecoveryDlg::folderPicker = nullptr;
    EXPECT_TRUE(dialog.findChild<QWidget *>("SameSourceFrame")->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.findChild<QLabel *>("SameSourceText")->text().startsWith("Fennmark cannot tell if this folder"))
        << dialog.findChild<QLabel *>("SameSourceText")->text().toStdString();
    EXPECT_TRUE(dialog.riskyClose);
    EXPECT_FALSE(dialog.accepted);
    // The warning that follows says what is known: that it cannot be told,
    // not that the folder lies on the disk being recovered.
    EXPECT_TRUE(dialog.sourceUnknown);
    auto words = [](bool cannotTell) {
        std::unique_ptr<MMessageDlg> warning(newRiskWarning(nullptr, cannotTell));
        QStringList texts;
        for (QLabel *l : warning->findChildren<QLabel *>())
            texts << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
        return texts.join('\n');
    };
    EXPECT_TRUE(words(true).contains("cannot tell if this folder is on the disk being recovered"));
    EXPECT_FALSE(words(true).contains("Do not save data to this disk partition"));
    EXPECT_TRUE(words(false).contains("Do not save data to this disk partition"));
}

TEST(SaveFolderCheck, ReadOnlyAndFreeSpaceComeFromTheFolderFileSystem)
{
    FM_REQUIRE_ROOT();
    QTemporaryDir dir;
    const QString small = dir.path() + "/small", ro = dir.path() + "/ro", plain = dir.path() + "/plain";
    QDir().mkpath(small);
    QDir().mkpath(ro);
    QDir().mkpath(plain);
    ASSERT_EQ(fmtest::Run("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small}), 0);
    ASSERT_EQ(fmtest::Shell(QString("mount --bind '%1' '%2' && mount -o remount,bind,ro '%2'").arg(plain, ro)), 0);
    const quint64 free = freeBytes(small);
    const SaveFolderVerdict equal = CheckSaveFolder(small, {}, qint64(free));
    const SaveFolderVerdict over = CheckSaveFolder(small, {}, qint64(free) + 1);
    const SaveFolderVerdict readOnly = CheckSaveFolder(ro, {}, 1);
    fmtest::Run("umount", {small});
    fmtest::Run("umount", {ro});
    EXPECT_TRUE(equal.ok());
    EXPECT_EQ(equal.freeSpace, qint64(free));
    EXPECT_TRUE(over.noSpace);
    EXPECT_FALSE(over.ok());
    EXPECT_TRUE(readOnly.readOnly);
    EXPECT_FALSE(readOnly.ok());
}

TEST(SaveFolderDialog, APickedFolderThatFailsShowsItsNoteAndClosesRisky)
{
    FM_REQUIRE_ROOT();
    for (const char *t : {"sfdisk", "losetup", "mkfs.ext4"})
        FM_REQUIRE_TOOL(t);
    QTemporaryDir dir;
    MountedDisk ext4(dir.path(), "ext4", "mkfs.ext4 -q '%1'", "mount -t ext4 '%1' '%2'");
    MountedDisk other(dir.path(), "other", "mkfs.ext4 -q '%1'", "mount -t ext4 '%1' '%2'");
    ASSERT_TRUE(ext4.ok() && other.ok());
    auto source = device(ext4.partition, 2);
    const QString small = dir.path() + "/small", ro = dir.path() + "/ro";
    QDir().mkpath(small);
    QDir().mkpath(ro);
    ASSERT_EQ(fmtest::Run("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small}), 0);
    ASSERT_EQ(fmtest::Shell(QString("mount --bind '%1' '%2' && mount -o remount,bind,ro '%2'").arg(dir.path(), ro)), 0);

    const struct {
        const char *what;
        QString folder;
        QByteArray drives;
        const char *frame;     // the note shown, or null for an accepted folder
        QString note;
    } cases[] = {
        {"source partition, one disk", ext4.mountPoint, ext4.loop->node().toUtf8(), "SameSourceFrame",
         "Save to external storage to prevent file damage. Connect USB/external drive."},
        {"source partition, two disks", ext4.mountPoint, (ext4.loop->node() + ":" + other.loop->node()).toUtf8(),
         "SameSourceFrame",
         "The file cannot be saved to the partition where the source file resides. Select a new location for "
         "saving the file"},
        {"read-only bind mount", ro, {}, "ReadOnlyFrame", {}},
        {"small tmpfs", small, {}, "NoSpaceFrame", {}},
        {"another disk", other.mountPoint, {}, nullptr, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        qputenv("FM_PHYSICAL_DRIVES", c.drives.isEmpty() ? QByteArray("/nonexistent") : c.drives);
        MRecoveryDlg::rememberedFolder.clear();
        MRecoveryDlg dialog(false, 3, 1000000, nullptr);
        dialog.sourceDevices = {source.get()};
        MRecoveryDlg::folderPicker = [&](QWidget *, const QString &) { return c.folder; };
        dialog.show();
        dialog.on_RecoverButton_clicked();
        for (const char *frame : {"SameSourceFrame", "ReadOnlyFrame", "NoSpaceFrame"}) {
            EXPECT_EQ(dialog.findChild<QWidget *>(frame)->isVisibleTo(&dialog), c.frame && !strcmp(frame, c.frame))
                << frame;
        }
        if (!c.note.isEmpty()) {
            EXPECT_EQ(dialog.findChild<QLabel *>("SameSourceText")->text(), c.note);
        }
        EXPECT_EQ(dialog.riskyClose, c.frame != nullptr);
        EXPECT_EQ(dialog.accepted, c.frame == nullptr);
        EXPECT_TRUE(dialog.targetPath().startsWith(c.folder + "/FMDR/"));
        EXPECT_TRUE(QRegularExpression("/FMDR/\\d{8}_\\d{6}$").match(dialog.targetPath()).hasMatch());
    }
    MRecoveryDlg::folderPicker = nullptr;
    fmtest::Run("umount", {small});
    fmtest::Run("umount", {ro});
}

namespace {

struct FlowFixture {
    FakeFileManager fm;
    RecoverRequest request;
    FlowFixture()
    {
        setRecoveryManagerLookup([this](MFileID id) -> IMFileManager * {
            return fm.records.contains(id) ? &fm : nullptr;
        });
    }
    ~FlowFixture() { setRecoveryManagerLookup(nullptr); }
    MFileID add(const QString &name, int size)
    {
        const MFileID id = fm.add(name, randomBytes(size));
        request.chosen.insert(id);
        return id;
    }
};

int countFiles(const QString &folder)
{
    int n = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++n;
    return n;
}

} // namespace

TEST(RecoverFlow, ACompleteRunShowsTheFinishedDialogWithWhatWasWritten)
{
    QTemporaryDir dir;
    FlowFixture fx;
    const MFileID a = fx.add("a.txt", 1234);
    fx.add("b.bin", 99999);
    fx.request.chosen.insert(fx.fm.add("folder", {}, 1, 0x20)); // folders are left out
    fx.request.chosen.insert(MFileID(0xdead));                    // unknown to the engine
    FlowDriver driver(dir.path());
    MRecoveryDlg::rememberedFolder.clear();
    const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.errorCode, 0);
    EXPECT_EQ(out.restoredCount, 2);
    EXPECT_EQ(out.restoredBytes, 1234 + 99999);
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
    EXPECT_EQ(driver.finishTitle, "Recovery completed");
    EXPECT_EQ(out.notRecovered, 0);
    EXPECT_TRUE(driver.finishTexts.filter("Not recovered").isEmpty());
    QFile f(out.savePath + "/C/a.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fx.fm.records[a].data);
}

// A chosen file that could not be written (an unreadable stretch) never
// hides behind "Recovery completed": the dialog says what was left out and
// names it.
TEST(RecoverFlow, ARunThatLeavesAFileOutSaysSoAndNamesIt)
{
    QTemporaryDir dir;
    FlowFixture fx;
    fx.add("good.txt", 3000);
    const MFileID broken = fx.add("broken.bin", 300000);
    fx.fm.records[broken].failAt = 100000;
    fx.fm.records[broken].failError = 23;
    FlowDriver driver(dir.path());
    MRecoveryDlg::rememberedFolder.clear();
    const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.errorCode, 0);
    EXPECT_EQ(out.restoredCount, 1);
    EXPECT_EQ(out.chosenFiles, 2);
    EXPECT_EQ(out.notRecovered, 1);
    EXPECT_EQ(out.failedFiles, QStringList{"C:/broken.bin"});
    EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
    EXPECT_EQ(driver.finishTitle, "Recovery incomplete");
    EXPECT_TRUE(driver.finishTexts.contains("Not recovered: 1 files")) << driver.finishTexts.join("|").toStdString();
    EXPECT_TRUE(driver.finishTexts.join("|").contains("C:/broken.bin")) << driver.finishTexts.join("|").toStdString();
}

// Files the engine lists by name only have no data: the recovery neither
// writes nor counts them, and the finished dialog says why they are missing;
// with nothing but such files chosen, a prompt says so and nothing runs.
TEST(RecoverFlow, FilesListedByNameOnlyAreNotPromisedAndTheDialogSaysWhy)
{
    constexpr quint32 kNameOnly = 0x10 | 0x10000000;
    {
        QTemporaryDir dir;
        FlowFixture fx;
        fx.add("whole.txt", 3000);
        fx.request.chosen.insert(fx.fm.add("ghost.docx", randomBytes(5000), 1, kNameOnly));
        FlowDriver driver(dir.path());
        MRecoveryDlg::rememberedFolder.clear();
        const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
        EXPECT_TRUE(out.ran);
        EXPECT_EQ(out.chosenFiles, 1);
        EXPECT_EQ(out.restoredCount, 1);
        EXPECT_EQ(out.restoredBytes, 3000);
        EXPECT_EQ(out.nameOnlyFiles, 1);
        EXPECT_EQ(countFiles(out.savePath), 1) << "nothing is written for a name";
        EXPECT_EQ(driver.seen, QStringList({"save", "progress", "finish"}));
        EXPECT_EQ(driver.finishTitle, "Recovery incomplete");
        EXPECT_TRUE(driver.finishTexts.join("|").contains("only their names were found"))
            << driver.finishTexts.join("|").toStdString();
    }
    {
        QTemporaryDir dir;
        FlowFixture fx;
        fx.request.chosen.insert(fx.fm.add("ghost.docx", randomBytes(5000), 1, kNameOnly));
        FlowDriver driver(dir.path());
        const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
        EXPECT_FALSE(out.ran);
        EXPECT_EQ(out.nameOnlyFiles, 1);
        EXPECT_EQ(driver.seen, QStringList({"Nothing to recover"}));
        EXPECT_TRUE(driver.messages.join("|").contains("only their names were found"));
        EXPECT_EQ(countFiles(dir.path()), 0);
    }
}

TEST(RecoverFlow, FailuresShowTheirPromptAndNoFinishedDialog)
{
    struct Case {
        const char *what;
        bool needsRoot;
        int code;
        const char *text;
    } cases[] = {
        {"source gone mid-file", false, 255,
         "The disk is read incorrectly, please check whether the device connection is normal."},
        {"target fills mid-file", true, 4,
         "During the recovery process, the target device is abnormal, please select the recovery file path again."},
        // As a save folder unmounted lazily: the run writes on into a folder
        // that its path no longer leads to (here, another folder took its place).
        {"save folder no longer at its path", false, recovery::kSaveFolderUnreachable,
         "but that folder was disconnected during the recovery"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsRoot && !fmtest::IsRoot())
            continue;
        QTemporaryDir dir;
        FlowFixture fx;
        fx.add("first.bin", 1000);
        const MFileID big = fx.add("big.bin", 400000);
        if (c.code == 255) {
            fx.fm.records[big].failAt = 200000;
        } else if (c.code == recovery::kSaveFolderUnreachable) {
            fx.fm.beforeRead = [&](MFileID id, quint64 offset) {
                if (id != big || offset != 0)
                    return;
                const QString fmdr = dir.path() + "/FMDR";
                const QStringList stamps = QDir(fmdr).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
                const QString stamp = stamps.value(0);
                QDir().rename(fmdr, dir.path() + "/moved");
                QDir().mkpath(fmdr + "/" + stamp);
            };
        } else {
            // Room for everything when the folder is checked; another writer
            // takes it while the big file is being copied.
            ASSERT_EQ(fmtest::Run("mount", {"-t", "tmpfs", "-o", "size=1m", "tmpfs", dir.path()}), 0);
            fx.fm.beforeRead = [&](MFileID id, quint64 offset) {
                if (id == big && offset == 0)
                    fmtest::Shell(QString("head -c 900000 /dev/zero > '%1/other-writer'").arg(dir.path()));
            };
        }
        FlowDriver driver(dir.path());
        MRecoveryDlg::rememberedFolder.clear();
        const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
        const int left = countFiles(out.savePath);
        QFile::remove(dir.path() + "/other-writer");
        const bool bigExists = QFile::exists(out.savePath + "/C/big.bin");
        if (c.code != 255)
            fmtest::Run("umount", {dir.path()});
        EXPECT_EQ(out.errorCode, c.code);
        EXPECT_FALSE(driver.seen.contains("finish"));
        EXPECT_TRUE(driver.seen.contains("Restore the error message")) << driver.seen.join(",").toStdString();
        EXPECT_TRUE(driver.messages.join("\n").contains(c.text)) << driver.messages.join("\n").toStdString();
        if (c.code == recovery::kSaveFolderUnreachable) {
            // Where the files went is named; none of them is where the path leads.
            EXPECT_TRUE(driver.messages.join("\n").contains(QDir::toNativeSeparators(out.savePath)));
            EXPECT_EQ(left, 0);
            EXPECT_EQ(countFiles(dir.path() + "/moved"), 2);
            continue;
        }
        EXPECT_FALSE(bigExists);
        EXPECT_LE(left, 1); // at most the complete first file
    }
}

TEST(RecoverFlow, AFolderOnTheSourceShowsTheRiskWarningAndClosingItRecoversNothing)
{
    FM_REQUIRE_ROOT();
    for (const char *t : {"sfdisk", "losetup", "mkfs.ext4"})
        FM_REQUIRE_TOOL(t);
    QTemporaryDir dir;
    MountedDisk ext4(dir.path(), "ext4", "mkfs.ext4 -q '%1'", "mount -t ext4 '%1' '%2'");
    ASSERT_TRUE(ext4.ok());
    FlowFixture fx;
    fx.fm.device.SetName(ext4.partition);
    fx.fm.device.SetKind(2);
    fx.add("a.txt", 10);
    FlowDriver driver(ext4.mountPoint);
    driver.closeRiskWarning = true;
    MRecoveryDlg::rememberedFolder.clear();
    const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
    EXPECT_FALSE(out.ran);
    EXPECT_EQ(driver.seen, QStringList({"save", "Risk Warning"}));
    EXPECT_FALSE(QFileInfo::exists(ext4.mountPoint + "/FMDR"));
}

TEST(RecoveryProgress, TheClosePromptContinuesOrStops)
{
    for (const bool carryOn : {true, false}) {
        SCOPED_TRACE(carryOn ? "Continue recovery" : "Stop recovery");
        QTemporaryDir dir;
        FakeFileManager fm;
        // Thirty reads of 256 KiB, each made slow.
        const MFileID slow = fm.add("slow.bin", randomBytes(262144 * 30));
        const MFileID later = fm.add("later.bin", randomBytes(100));
        fm.beforeRead = [](MFileID, quint64) { QThread::msleep(20); };
        MRecoveryProcessDlg::closePromptAnswer = [carryOn](MRecoveryProcessDlg *) { return carryOn; };
        MRecoveryProcessDlg dialog(nullptr, false, 2, 0, {slow, later}, 262144 * 30 + 100, dir.path() + "/FMDR/x",
                                   nullptr, [&fm](MFileID) -> IMFileManager * { return &fm; });
        dialog.setKeepTree(false);
        int shows = 0;
        QTimer clicker;
        QObject::connect(&clicker, &QTimer::timeout, [&] {
            if (dialog.isVisible() && ++shows == 3)
                dialog.findChild<QPushButton *>("CloseButton")->click();
        });
        clicker.start(50);
        dialog.runModal();
        MRecoveryProcessDlg::closePromptAnswer = nullptr;
        EXPECT_EQ(dialog.errorCode, 0);
        EXPECT_EQ(dialog.restoredCount, carryOn ? 2 : 0);
        EXPECT_EQ(countFiles(dir.path()), carryOn ? 2 : 0);
    }
}

TEST(RecoveryFinished, ShowsTheResultAndViewFilesStartsTheOpenerAsTheDesktopUser)
{
    FM_REQUIRE_ROOT();
    QTemporaryDir dir;
    ::chmod(dir.path().toUtf8().constData(), 0777);
    const QString record = dir.path() + "/opened";
    QFile stub(dir.path() + "/xdg-open");
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    stub.write(QString("#!/bin/sh\necho \"$(id -u) $1\" > '%1'\n").arg(record).toUtf8());
    stub.close();
    ::chmod(stub.fileName().toUtf8().constData(), 0755);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", dir.path().toUtf8() + ":" + oldPath);
    qputenv("SUDO_UID", "65534");
    MRecoveryFinishDlg finish(nullptr);
    finish.setResult(0, 0, "/srv/FMDR/20260101_000000");
    finish.show();
    QApplication::processEvents();
    EXPECT_EQ(finish.findChild<QLabel *>("Count")->text(), "0");
    EXPECT_EQ(finish.findChild<QLabel *>("Path")->toolTip(), "/srv/FMDR/20260101_000000");
    QTest::mouseClick(finish.findChild<QPushButton *>("ViewButton"), Qt::LeftButton);
    EXPECT_EQ(finish.closeReason(), MRecoveryFinishDlg::ViewButton);
    for (int i = 0; i < 100 && !QFile::exists(record); ++i)
        QThread::msleep(50);
    qunsetenv("SUDO_UID");
    qputenv("PATH", oldPath);
    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll().trimmed(), QByteArray("65534 /srv/FMDR/20260101_000000"));
}

// The save path shows whole wherever the dialog has room for it, broken
// after a folder where a line ends, or where the line is full when that
// needs fewer lines (a path of 159 characters shows whole); only a path
// longer than the dialog's lines is cut, at its end. The whole path is its
// tooltip, and the dialog grows to hold every line.
TEST(RecoveryFinished, TheSavePathShowsWholeWhereTheDialogHasRoom)
{
    QString deep = "/media/someone/Backup disk";
    for (int i = 0; i < 12; ++i)
        deep += QString("/a folder with a long name %1").arg(i);
    const QString long159 = "/media/alexandra/Backup disk 2TB/Recovered files/From the camera card of our summer "
                            "holiday at the lake in August 2026/Second attempt, now/FMDR/20261216_185540";
    ASSERT_EQ(long159.size(), 159);
    const struct {
        QString path;
        bool whole;
    } cases[] = {
        {"/srv/FMDR/20261216_185540", true},
        {"/home/someone/Pictures/FMDR/20261216_185540", true},
        {long159, true},
        {deep + "/FMDR/20261216_185540", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        MRecoveryFinishDlg finish(nullptr);
        finish.setResult(2, 4096, c.path);
        finish.adjustSize();
        finish.show();
        QApplication::processEvents();
        auto *path = finish.findChild<QLabel *>("Path");
        ASSERT_TRUE(path);
        const QString shown = path->text();
        const QStringList lines = shown.split('\n');
        EXPECT_LE(lines.size(), MRecoveryFinishDlg::kPathLines) << shown.toStdString();
        for (const QString &line : lines)
            EXPECT_LE(path->fontMetrics().horizontalAdvance(line), path->contentsRect().width()) << line.toStdString();
        EXPECT_GE(path->height(), path->sizeHint().height()) << "lines are cut off below";
        EXPECT_TRUE(finish.rect().contains(QRect(path->mapTo(&finish, QPoint(0, 0)), path->size())));
        EXPECT_EQ(path->toolTip(), c.path);
        if (c.whole) {
            EXPECT_EQ(QString(shown).remove('\n'), "Save path: " + c.path) << shown.toStdString();
        } else {
            // Cut at its end only: what shows is the path's beginning, line after full line.
            EXPECT_EQ(lines.size(), MRecoveryFinishDlg::kPathLines);
            ASSERT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            const QString start = QString(shown).remove('\n').chopped(1);
            EXPECT_TRUE(("Save path: " + c.path).startsWith(start)) << shown.toStdString();
            EXPECT_GT(start.size(), 100) << shown.toStdString();
        }
    }
}

// An earlier run that was interrupted left an unfinished file in its folder:
// the next run removes it, and its finished dialog says how many it removed.
TEST(RecoverFlow, TheFinishedDialogSaysHowManyUnfinishedFilesOfAnEarlierRunItRemoved)
{
    QTemporaryDir dir;
    const QString earlier = dir.path() + "/FMDR/20200101_000000";
    ASSERT_TRUE(QDir().mkpath(earlier));
    const QString leftover = earlier + "/.Unfinished_photo_1.fennmark-part";
    {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half");
    }
    FlowFixture fx;
    fx.add("a.txt", 1234);
    FlowDriver driver(dir.path());
    MRecoveryDlg::rememberedFolder.clear();
    const RecoverOutcome out = recoverChosenFiles(nullptr, fx.request);
    ASSERT_TRUE(out.ran);
    EXPECT_EQ(out.removedLeftovers, 1);
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(driver.finishTitle, "Recovery completed");
    EXPECT_TRUE(driver.finishTexts.contains(
        "Unfinished files of an earlier, interrupted recovery removed from the save folder: 1"))
        << driver.finishTexts.join("|").toStdString();

    // A run with none to remove says nothing of it.
    FlowDriver again(dir.path());
    MRecoveryDlg::rememberedFolder.clear();
    ASSERT_TRUE(recoverChosenFiles(nullptr, fx.request).ran);
    EXPECT_TRUE(again.finishTexts.filter("Unfinished").isEmpty()) << again.finishTexts.join("|").toStdString();
}

// "View Files" that cannot open the folder (no desktop user to open it for,
// or no opener) keeps the dialog and says why and where the files are.
TEST(RecoveryFinished, ViewFilesThatOpensNothingSaysWhyAndStays)
{
    struct Case {
        recoveryui::FolderOpening result;
        const char *says;
    } cases[] = {
        {recoveryui::FolderOpening::NoDesktopUser, "No desktop user is signed in"},
        {recoveryui::FolderOpening::NotStarted, "The folder could not be opened"},
    };
    for (const Case &c : cases) {
        QStringList asked;
        MRecoveryFinishDlg::openFolder = [&](const QString &folder) {
            asked << folder;
            return c.result;
        };
        MRecoveryFinishDlg finish(nullptr);
        finish.setResult(3, 4096, "/srv/FMDR/20260101_000000");
        finish.show();
        QApplication::processEvents();
        QTest::mouseClick(finish.findChild<QPushButton *>("ViewButton"), Qt::LeftButton);
        EXPECT_EQ(asked, QStringList{"/srv/FMDR/20260101_000000"});
        EXPECT_TRUE(finish.isVisible()) << c.says;
        EXPECT_NE(finish.closeReason(), MRecoveryFinishDlg::ViewButton);
        auto *note = finish.findChild<QLabel *>("ViewNote");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(c.says)) << note->text().toStdString();
        EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "the note is not cut";
    }
    MRecoveryFinishDlg::openFolder = recoveryui::openFolderForDesktopUser;
}

namespace {

// Every line of a box's texts can be seen: each shown label has the height
// (and a one-line label the width) its text needs, and lies inside the box,
// or inside the part of a scroll area that can be scrolled to; the box fits
// the screen.
void expectEveryLineShows(QWidget *box)
{
    box->show();
    QApplication::processEvents();
    QTest::qWait(50); // the layouts queued by the first show
    const QRect screen = box->screen()->availableGeometry();
    EXPECT_LE(box->height(), screen.height());
    int shown = 0;
    for (QLabel *l : box->findChildren<QLabel *>()) {
        if (!l->isVisibleTo(box) || l->text().isEmpty())
            continue;
        ++shown;
        SCOPED_TRACE(l->objectName().toStdString() + ": " + l->text().left(60).toStdString());
        if (l->wordWrap()) {
            EXPECT_GE(l->height(), l->heightForWidth(l->width()));
        } else {
            EXPECT_GE(l->height(), l->sizeHint().height());
            EXPECT_GE(l->width(), l->sizeHint().width()) << "cut at its end";
        }
        QScrollArea *area = nullptr;
        for (QWidget *p = l->parentWidget(); p && p != box && !area; p = p->parentWidget())
            area = qobject_cast<QScrollArea *>(p);
        if (area) {
            QWidget *body = area->widget();
            EXPECT_LE(QRect(l->mapTo(body, QPoint(0, 0)), l->size()).bottom(), body->height());
            // What lies below the shown part can be scrolled to.
            EXPECT_GE(area->viewport()->height() + area->verticalScrollBar()->maximum(), body->height());
            EXPECT_TRUE(box->rect().contains(QRect(area->mapTo(box, QPoint(0, 0)), area->size())));
        } else {
            EXPECT_TRUE(box->rect().contains(QRect(l->mapTo(box, QPoint(0, 0)), l->size())));
        }
    }
    EXPECT_GE(shown, 2);
}

struct Language {
    explicit Language(int id)
    {
        MLanguage::instance()->addBuiltInTranslations();
        QtHelper::SetLanguageID(id, false);
    }
    ~Language() { QtHelper::SetLanguageID(1, false); }
};

} // namespace

// The finished box and the two "Disk not responding" boxes show every line
// in English and in German, whose texts are longer: the finished box grows
// up to the screen and its middle scrolls beyond, and names every file.
TEST(BoxesShowEveryLine, TheFinishedBoxAndTheSilentDiskBoxesInEnglishAndGerman)
{
    for (const int language : {1, 6}) {
        SCOPED_TRACE(language == 1 ? "English" : "German");
        Language switched(language);
        std::unique_ptr<MRecoveryFinishDlg> finish(finishsample::FinishedBoxWithTwelve());
        {
            SCOPED_TRACE("finished box");
            EXPECT_EQ(finish->windowTitle(), language == 1 ? "Recovery incomplete" : "Wiederherstellung unvollständig");
            expectEveryLineShows(finish.get());
            // Every file is named, none left to a tooltip.
            const QString names = finish->findChild<QLabel *>("IncompleteNames")->text();
            for (const auto &f : finishsample::TwelveNotReadWhole())
                EXPECT_TRUE(names.contains(f.savedAs)) << f.savedAs.toStdString();
            // The size in the first line is not cut from the text before it.
            auto *size = finish->findChild<QLabel *>("TotalSize");
            auto *before = finish->findChild<QLabel *>("TotalSizeText");
            const QRect a(before->mapTo(finish.get(), QPoint(0, 0)), before->size());
            const QRect b(size->mapTo(finish.get(), QPoint(0, 0)), size->size());
            EXPECT_FALSE(a.intersects(b));
        }
        for (const auto &box : {std::pair<const char *, MMessageDlg *>{"question", MScanDialog::makeSilentDiskQuestion(nullptr)},
                                {"refusal", MScanDialog::makeLeftScanBox(nullptr)}}) {
            SCOPED_TRACE(box.first);
            std::unique_ptr<MMessageDlg> owned(box.second);
            expectEveryLineShows(owned.get());
            // The text starts below the title.
            auto *title = owned->findChild<QLabel *>("Title");
            auto *text = owned->findChild<QLabel *>("Text");
            EXPECT_GE(text->mapTo(owned.get(), QPoint(0, 0)).y(), title->mapTo(owned.get(), QPoint(0, title->height())).y());
        }
    }
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

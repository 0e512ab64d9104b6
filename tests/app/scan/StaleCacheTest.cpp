// A scan and a recovery read the disk, never what the kernel cached of it.
// The disk (64 MiB, MBR, one FAT32 partition) first holds an older volume
// ("OLDVOL") whose files have the names and sizes of the newer ones, and one
// file of its own; its whole-disk node is held open and read once, so its
// page cache holds that volume; then a newer volume ("NEWVOL") with other
// bytes is written through the partition's node, which leaves the whole
// disk's cache as it was (StaleDiskCache). A scan of the disk reads its
// volumes through the disk's node. Through Veskar's own entries (the device
// list, the scan window, "Restore Now"), the scan of the disk lists the
// newer volume and every file of it, nothing of the older, and the recovery
// writes the newer bytes.
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "FmTestSupport.h"
#include "MRecoveryDlg.h"
#include "MScanDialog.h"
#include "RecoveryFlowDriver.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "StaleDiskCache.h"
#include "TsanOptions.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

// $1 the partition's node, $2 a folder: the files of each volume are kept
// in $2/old and $2/new to compare with.
const char *const kOldVolume = R"(
mkfs.vfat -F 32 -n OLDVOL "$1" >/dev/null
mkdir -p "$2/old/DOCS"
head -c 70001 /dev/urandom > "$2/old/PHOTO.JPG"
head -c 300000 /dev/urandom > "$2/old/DOCS/REPORT.PDF"
head -c 4096 /dev/urandom > "$2/old/DOCS/NOTES.TXT"
head -c 5000 /dev/urandom > "$2/old/OLDONLY.BIN"
mcopy -s -i "$1" "$2/old/PHOTO.JPG" "$2/old/DOCS" "$2/old/OLDONLY.BIN" ::/
)";
const char *const kNewVolume = R"(
mkfs.vfat -F 32 -n NEWVOL "$1" >/dev/null
mkdir -p "$2/new/DOCS"
head -c 70001 /dev/urandom > "$2/new/PHOTO.JPG"
head -c 300000 /dev/urandom > "$2/new/DOCS/REPORT.PDF"
head -c 4096 /dev/urandom > "$2/new/DOCS/NOTES.TXT"
head -c 12345 /dev/urandom > "$2/new/NEWONLY.BIN"
mcopy -s -i "$1" "$2/new/PHOTO.JPG" "$2/new/DOCS" "$2/new/NEWONLY.BIN" ::/
)";

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The disk's unit and its FAT32 volume as the device list shows them now.
bool listedTarget(const QString &node, IMDevice **disk, IMDevice **volume)
{
    SdkWrapper *w = SdkWrapper::instance();
    int listed = 0;
    QObject guard;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, &guard, [&] { ++listed; });
    w->refresh();
    if (!fmtest::WaitFor([&] { return listed > 0 && w->isReady(); }, 120000))
        return false;
    *disk = *volume = nullptr;
    for (SdkWrapper::DiskInfo &d : *w->diskList())
        if (d.unit && fmplat::ResolveDevicePath(d.unit->GetPath()) == node)
            for (SdkWrapper::PartitionInfo *p : d.partitions)
                if (p->unit && p->unit->GetFileSystemType() == MFS_FAT32) {
                    *disk = d.unit;
                    *volume = p->unit;
                }
    return *disk && *volume;
}

// Every node of the results with its depth.
void walk(FileSystemMgr *m, const std::function<void(FileNodeFT *, int)> &visit)
{
    QList<QPair<FileNodeFT *, int>> stack;
    for (FileNodeFT *n : *m->topLevelNodes())
        stack.append({n, 0});
    while (!stack.isEmpty()) {
        const auto [node, depth] = stack.takeLast();
        visit(node, depth);
        if (node->children)
            for (FileNodeFT *c : *node->children)
                stack.append({c, depth + 1});
    }
}

} // namespace

TEST(StaleCache, TheScanAndTheRecoveryOfADiskReadItsBytesNotItsCache)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    fmtest::StaleDiskCache disk(64, kOldVolume, kNewVolume);
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    ASSERT_TRUE(disk.diskStale()) << "the whole disk's cache was not stale: the case shows nothing";
    const QString newFiles = disk.files() + "/new";
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", disk.node().toUtf8());

    // The quick scan of the volume (Veskar's "Quick Scan" of a volume on a
    // file-backed disk) goes on to a scan of the whole disk, which reads the
    // volume through the disk's node. It lists the newer volume and every
    // file of it, and nothing of the older one.
    IMDevice *diskUnit = nullptr, *volume = nullptr;
    ASSERT_TRUE(listedTarget(disk.node(), &diskUnit, &volume)) << "the disk's FAT32 volume is not listed";
    MScanDialog window;
    window.show();
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Delete_Deep, TabBtn_QuickScan));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanDevicesList() == QList<IMDevice *>{diskUnit}; }, 300000))
        << "no scan of the whole disk";
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 600000));
    QStringList expected;
    for (QDirIterator it(newFiles, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        expected << QFileInfo(it.next()).fileName();
    expected.sort();
    QStringList volumes, listed;
    walk(window.allFilesManager(), [&](FileNodeFT *node, int depth) {
        const QString name = window.allFilesManager()->nodeName(node);
        if (depth == 0)
            volumes << name;
        if (node->isFolder)
            return;
        if (name == "OLDONLY.BIN" || expected.contains(name))
            listed << name;
        if (expected.contains(name))
            window.setNodeCheckState(node, Qt::Checked);
    });
    listed.sort();
    listed.removeDuplicates();
    EXPECT_EQ(listed.join(", ").toStdString(), expected.join(", ").toStdString());
    EXPECT_TRUE(volumes.join(" ").contains("NEWVOL")) << volumes.join(", ").toStdString();
    EXPECT_FALSE(volumes.join(" ").contains("OLDVOL")) << volumes.join(", ").toStdString();

    QTemporaryDir save(fmtest::RunFolderTemplate("stalesave"));
    {
        FlowDriver driver(save.path());
        MRecoveryDlg::rememberedFolder.clear();
        QTest::mouseClick(window.findChild<QPushButton *>("RecoverButton"), Qt::LeftButton);
        EXPECT_EQ(driver.finishTitle.toStdString(), "Recovery completed");
    }
    QStringList recovered;
    for (QDirIterator it(save.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        const QString name = QFileInfo(path).fileName();
        recovered << name;
        QDirIterator source(newFiles, {name}, QDir::Files, QDirIterator::Subdirectories);
        ASSERT_TRUE(source.hasNext()) << name.toStdString() << " is no file of the newer volume";
        EXPECT_TRUE(fileBytes(path) == fileBytes(source.next())) << name.toStdString() << " holds other bytes";
    }
    recovered.sort();
    recovered.removeDuplicates();
    EXPECT_EQ(recovered.join(", ").toStdString(), expected.join(", ").toStdString());
    window.Exit();
}

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }

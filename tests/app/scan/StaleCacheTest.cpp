// A scan and a recovery read the disk, never what the kernel cached of it.
// The disk (64 MiB, MBR, one FAT32 partition) first holds an older volume
// ("OLDVOL") whose files have the names and sizes of the newer ones, and one
// file of its own; its whole-disk node's page cache is filled with that
// volume and pinned there; then the medium takes a newer volume ("NEWVOL")
// with other bytes, which leaves the whole disk's cache as it was
// (StaleDiskCache). A scan of the disk reads its volumes through the disk's
// node. Through Veskar's own entries (the device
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

// A FAT32 volume made on the partition ($1, a file) and filled with files of
// random bytes, which are kept below $2/<folder> to compare with: the same
// names and sizes in both volumes, and one file of each volume's own.
QString volumeScript(const QString &label, const QString &folder, const QString &ownFile, int ownSize)
{
    return QString(R"(
mkfs.vfat -F 32 -n %1 "$1" >/dev/null
mkdir -p "$2/%2/DOCS"
head -c 70001 /dev/urandom > "$2/%2/PHOTO.JPG"
head -c 300000 /dev/urandom > "$2/%2/DOCS/REPORT.PDF"
head -c 4096 /dev/urandom > "$2/%2/DOCS/NOTES.TXT"
head -c %4 /dev/urandom > "$2/%2/%3"
mcopy -s -i "$1" "$2/%2/PHOTO.JPG" "$2/%2/DOCS" "$2/%2/%3" ::/
)")
        .arg(label, folder, ownFile)
        .arg(ownSize);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(StaleCache, TheScanAndTheRecoveryOfADiskReadItsBytesNotItsCache)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    fmtest::StaleDiskCache disk(64, volumeScript("OLDVOL", "old", "OLDONLY.BIN", 5000),
                                volumeScript("NEWVOL", "new", "NEWONLY.BIN", 12345));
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
    const auto isStaleDisk = [&](const SdkWrapper::DiskInfo &d) {
        return fmplat::ResolveDevicePath(d.unit->GetPath()) == disk.node();
    };
    ASSERT_TRUE(scantest::ListedDiskAndVolume(isStaleDisk, MFS_FAT32, &diskUnit, &volume))
        << "the disk's FAT32 volume is not listed";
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
    scantest::WalkNodes(window.allFilesManager(), [&](FileNodeFT *node, int depth) {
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
        // Every file was written whole; the random bytes under PHOTO.JPG,
        // NOTES.TXT and REPORT.PDF are no picture, text or document, which
        // the box says apart.
        const QString texts = driver.finishTexts.join("|");
        EXPECT_TRUE(texts.contains("Content does not match the file type: 3 files")) << texts.toStdString();
        EXPECT_FALSE(texts.contains("Not read whole") || texts.contains("Not recovered")) << texts.toStdString();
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

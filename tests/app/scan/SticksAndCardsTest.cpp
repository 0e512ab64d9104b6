// Sticks and cards scanned through Veskar's own entries (the device list, the
// scan window), from the format-recovery fixtures (mkfs.vfat, mtools,
// ffmpeg; make_format_fixtures.sh) on read-only loop disks.
// - A FAT16 stick (the volume alone, and behind a partition table): the
//   quick scan of its volume goes on to a scan of the whole disk (the disk is
//   file-backed), which clears the list and lists again what it finds. Every
//   file the quick pass listed is listed again at the same place, with its
//   date.
// - A camera card formatted again with another cluster size: the Format
//   Recovery page's scan of its volume lists the old photos at their place
//   with their bytes, and no name with other bytes.
#include <QApplication>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FmTestSupport.h"
#include "MKrintoSDK.h"
#include "ReformatTruth.h"
#include "MScanDialog.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TsanOptions.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

QString FormatFixture(const QString &name)
{
    const QString dir = fmtest::FixtureDir() + "/" + name;
    return fmtest::MakeFixtureFolderOnce(dir, FM_SOURCE_DIR "/tests/app/scan/make_format_fixture.sh") ? dir : QString();
}

// Every file below the volumes of the all-files tree: its path below its
// volume and its change date as the list shows it.
QHash<QString, QString> ListedFiles(MScanDialog *window)
{
    QHash<QString, QString> out;
    FileSystemMgr *m = window->allFilesManager();
    QStringList path;
    scantest::WalkNodes(m, [&](FileNodeFT *node, int depth) {
        path = path.mid(0, depth);
        path << m->nodeName(node);
        if (node->isFolder || depth == 0)
            return;
        QString created, changed;
        m->nodeTimes(node, &created, &changed, true);
        out.insert(path.mid(1).join('/'), changed);
    });
    return out;
}

struct StickCase {
    const char *image;
    bool table;
};

void PrintTo(const StickCase &c, std::ostream *os) { *os << c.image; }

class Fat16Stick : public ::testing::TestWithParam<StickCase> {};

TEST_P(Fat16Stick, TheWholeDiskPassKeepsEveryFileTheQuickPassListed)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    const QString dir = FormatFixture("app_fat16");
    ASSERT_FALSE(dir.isEmpty());
    // Read-only: the scans must never write, and the cached image stays as made.
    fmtest::LoopDevice loop(dir + "/" + GetParam().image, GetParam().table, true);
    ASSERT_TRUE(loop.ok());
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());
    IMDevice *diskUnit = nullptr, *volume = nullptr;
    const auto isStick = [&](const SdkWrapper::DiskInfo &d) {
        return fmplat::ResolveDevicePath(d.unit->GetPath()) == loop.node();
    };
    ASSERT_TRUE(scantest::ListedDiskAndVolume(isStick, MFS_FAT16, &diskUnit, &volume))
        << "the stick's FAT16 volume is not listed";

    MScanDialog window;
    window.show();
    // What the quick pass listed, taken when the engine goes on to its deep
    // part (every record of the quick pass is in the tree by then).
    QHash<QString, QString> quick;
    QObject::connect(&window, &MScanDialog::scanTypeChange, &window, [&](qint32 type) {
        if (type == ScanType_Delete_Deep && quick.isEmpty())
            quick = ListedFiles(&window);
    });
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Delete_Deep, TabBtn_QuickScan));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanDevicesList() == QList<IMDevice *>{diskUnit}; }, 300000))
        << "no scan of the whole disk";
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 600000));
    ASSERT_GE(quick.size(), 30) << "the quick pass listed too little to show anything";
    const QHash<QString, QString> whole = ListedFiles(&window);
    for (auto it = quick.constBegin(); it != quick.constEnd(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(whole.contains(it.key())) << "gone from the list after the whole-disk pass";
        EXPECT_EQ(whole.value(it.key()).toStdString(), it.value().toStdString());
    }
    window.Exit();
}

// A file's bytes as the engine reads them for the window (empty when it
// cannot read them: a name listed without data).
QByteArray NodeBytes(FileNodeFT *node, quint64 size)
{
    IMFileManager *fm = MKrintoSDK::root()->GetFileManagerFromFileID(node->fileId);
    if (!fm || size == 0 || size > (64u << 20))
        return {};
    // Read as the recovery reads: whole clusters.
    const quint64 cluster = qMax<quint64>(fm->GetDevice()->GetClusterSize(), 512);
    QByteArray data(int((size + cluster - 1) / cluster * cluster), '\0');
    if (!fm->ReadFileData(node->fileId, 0, data.data(), quint32(data.size())))
        return {};
    data.truncate(int(size));
    return data;
}

TEST(ReformattedCard, TheFormatRecoveryPageListsThePhotosAtTheirPlaceWithTheirBytes)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "losetup", "mkfs.vfat", "mcopy", "ffmpeg", "fls", "istat"})
        FM_REQUIRE_TOOL(tool);
    ASSERT_TRUE(scantest::Engine::ok);
    const QString dir = FormatFixture("app_camera");
    ASSERT_FALSE(dir.isEmpty());
    const QList<fmtest::OldFile> photos = fmtest::ReadReformatTruth(dir + "/truth.txt");
    ASSERT_EQ(photos.size(), 10);
    fmtest::LoopDevice loop(dir + "/disk.img", true, true);
    ASSERT_TRUE(loop.ok());
    fmtest::RestoredEnv drives("FM_PHYSICAL_DRIVES");
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());
    IMDevice *diskUnit = nullptr, *volume = nullptr;
    const auto isCard = [&](const SdkWrapper::DiskInfo &d) {
        return fmplat::ResolveDevicePath(d.unit->GetPath()) == loop.node();
    };
    ASSERT_TRUE(scantest::ListedDiskAndVolume(isCard, MFS_FAT32, &diskUnit, &volume));

    MScanDialog window;
    window.show();
    ASSERT_TRUE(window.scanDevices({volume}, ScanType_Format, TabBtn_FormatPartition));
    ASSERT_TRUE(fmtest::WaitFor([&] { return window.scanFinished() && !window.isScanRunning(); }, 600000));
    FileSystemMgr *m = window.allFilesManager();
    QHash<QString, QByteArray> whole; // the old path below a volume: the bytes listed there
    int named = 0;
    QStringList path;
    scantest::WalkNodes(m, [&](FileNodeFT *node, int depth) {
        path = path.mid(0, depth);
        path << m->nodeName(node);
        if (node->isFolder || !path.last().startsWith("IMG_"))
            return;
        ++named;
        MFileInfo info;
        readFileInfo(&info, node->fileId);
        const QByteArray bytes = NodeBytes(node, info.size ? quint64(*info.size) : 0);
        if (bytes.isEmpty())
            return;
        const QByteArray sha = fmtest::Sha256(bytes);
        // Carved copies are named by the carver, not IMG_: every file listed
        // under an old name holds that photo's bytes.
        const QString name = path.last();
        bool right = false;
        for (const fmtest::OldFile &o : photos)
            right = right || (fmtest::OldFileName(o.path) == name.toLower() && o.sha256 == sha);
        EXPECT_TRUE(right) << path.join('/').toStdString() << " lists other bytes";
        whole.insert(path.mid(1).join('/'), sha);
    });
    EXPECT_GE(named, 10);
    for (const fmtest::OldFile &o : photos) {
        SCOPED_TRACE(o.path.toStdString());
        ASSERT_TRUE(o.named) << "the fixture's format overwrote the photo or its folder";
        EXPECT_EQ(whole.value(o.path).toStdString(), o.sha256.toStdString()) << "not at its place with its bytes";
    }
    window.Exit();
}

INSTANTIATE_TEST_SUITE_P(Sticks, Fat16Stick,
                         ::testing::Values(StickCase{"disk.img", true}, StickCase{"img.img", false}),
                         [](const ::testing::TestParamInfo<StickCase> &info) {
                             return std::string(info.param.table ? "with_table" : "without_table");
                         });

} // namespace

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }

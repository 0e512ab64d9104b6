// A FAT16 stick (mkfs.vfat, mtools; the volume alone, and behind a
// partition table) scanned through Veskar's own entries: the quick scan of
// its volume goes on to a scan of the whole disk (the disk is file-backed),
// which clears the list and lists again what it finds. Every file the quick
// pass listed is listed again at the same place, with its date.
#include <QApplication>
#include <QHash>
#include <QTest>

#include <gtest/gtest.h>

#include "FileSystemMgr.h"
#include "FmTestSupport.h"
#include "MScanDialog.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "TsanOptions.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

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
    const QString dir = fmtest::FixtureDir() + "/fat16_stick";
    ASSERT_TRUE(fmtest::MakeFixtureFolderOnce(dir, FM_SOURCE_DIR "/tests/app/scan/make_fat16_stick.sh"));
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

INSTANTIATE_TEST_SUITE_P(Sticks, Fat16Stick,
                         ::testing::Values(StickCase{"disk.img", true}, StickCase{"img.img", false}),
                         [](const ::testing::TestParamInfo<StickCase> &info) {
                             return std::string(info.param.table ? "with_table" : "without_table");
                         });

} // namespace

int main(int argc, char **argv) { return scantest::RunScanTests(argc, argv); }

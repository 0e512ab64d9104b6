// The FAT32 deleted-file scan over real images made by mkfs.vfat and mtools,
// compared with The Sleuth Kit's listing and with the original file bytes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "FatScanHarness.h"
#include "device/MBootProbe.h"

namespace {

// Returns the directory with img.img and the originals under src/, or an empty string when there
// is no fixture.
QString Fat32Fixture()
{
    return fattest::BuildFixture(QStringLiteral("fat32_scan"),
                                 QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_fixture.sh"));
}

IMScan *MakeFat32Scan(IMDevice *device, IMCallback *cb) { return CreateFat32DeleteScan(device, cb); }

// The scan and the fls listing are made once and shared by the tests, which only read them. The
// cancelled scan below makes its own result.
class Fat32Scan : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Neither root nor a mount is needed, because mtools writes into the image file directly.
        // Leaving here keeps s_scan null, which SetUp checks before each test.
        if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy") || !fmtest::HaveTool("fls"))
            return;
        s_dir = new QString(Fat32Fixture());
        if (s_dir->isEmpty())
            return;
        s_scan = new fattest::ScanResult(fattest::ScanImage(*s_dir + "/img.img", MakeFat32Scan));
        // This list must exist before the call below, which fills it with the names that fls shows
        // without a parent folder.
        s_flsOrphans = new QStringList;
        s_fls = new QMap<QString, fattest::Item>(fattest::FlsListing(*s_dir + "/img.img", "fat32", s_flsOrphans));
    }
    static void TearDownTestSuite()
    {
        delete s_scan;
        delete s_fls;
        delete s_flsOrphans;
        delete s_dir;
        s_scan = nullptr;
        s_fls = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        FM_REQUIRE_TOOL("fls");
        ASSERT_TRUE(s_scan && s_scan->ran);
    }

    static QString *s_dir;
    static fattest::ScanResult *s_scan;
    static QMap<QString, fattest::Item> *s_fls;
    static QStringList *s_flsOrphans;
};

QString *Fat32Scan::s_dir = nullptr;
fattest::ScanResult *Fat32Scan::s_scan = nullptr;
QMap<QString, fattest::Item> *Fat32Scan::s_fls = nullptr;
QStringList *Fat32Scan::s_flsOrphans = nullptr;

TEST_F(Fat32Scan, ImageOpensAsFat32)
{
    EXPECT_EQ(s_scan->fileSystemType, 2);
    EXPECT_EQ(s_scan->device->GetClusterSize(), 1024u);
}

TEST_F(Fat32Scan, EveryEntryTheSleuthKitListsIsFoundWithTheSameKindStateAndSize)
{
    ASSERT_FALSE(s_fls->isEmpty());
    QMap<QString, fattest::Item> ours;
    // The two tools can spell one entry differently, so the scan's items are keyed anew by the
    // name fls would use before they are compared.
    for (const fattest::Item &item : s_scan->items)
        ours.insert(fattest::FlsStyleName(item, *s_fls), item);
    for (const fattest::Item &expected : *s_fls) {
        SCOPED_TRACE(expected.path.toStdString());
        ASSERT_TRUE(ours.contains(expected.path));
        // value() returns a copy; binding it to a const reference keeps that copy alive until the
        // end of the loop body.
        const fattest::Item &got = ours.value(expected.path);
        EXPECT_EQ(got.folder, expected.folder);
        EXPECT_EQ(got.deleted, expected.deleted);
        // FAT directory entries record size 0 for folders, so only file sizes are worth comparing.
        if (!expected.folder) {
            EXPECT_EQ(got.size, expected.size);
        }
    }
    // What The Sleuth Kit lists only as parentless 8.3 names (deleted files in
    // the later clusters of a deleted folder) is found in its folder.
    int beyondFls = 0;
    for (auto it = ours.cbegin(); it != ours.cend(); ++it) {
        const fattest::Item &item = it.value();
        if (s_fls->contains(it.key()))
            continue;
        ++beyondFls;
        EXPECT_TRUE(item.deleted && item.path.startsWith(QLatin1String("DelBig/")))
            << "not listed by fls: " << item.path.toStdString();
    }
    // Each extra find should correspond to one of the parentless names, so there can be no more of
    // them than fls reported. More would mean that the scan invents entries.
    EXPECT_LE(beyondFls, s_flsOrphans->size());
    EXPECT_TRUE(s_scan->orphans.isEmpty()) << s_scan->orphans.join(", ").toStdString();
}

// Each name has 23 or 24 characters and takes two long-name entries plus the short one. Thirty
// files and the two dot entries make 92 entries, or 2944 bytes, which is three clusters of 1024.
// Deletion frees the folder's chain in the FAT, so the later clusters have to be found without it.
TEST_F(Fat32Scan, DeletedFilesOfAMultiClusterDeletedFolderKeepTheirFolderAndLongNames)
{
    QFile original(*s_dir + "/src/big");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // All thirty files were filled from this one original, so it is read once.
    const QByteArray bytes = original.readAll();
    for (int n = 1; n <= 30; ++n) {
        const QString path = QStringLiteral("DelBig/empty file number %1.txt").arg(n);
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(s_scan->items.contains(path));
        const fattest::Item item = s_scan->items.value(path);
        EXPECT_TRUE(item.deleted);
        EXPECT_EQ(fattest::ReadAll(s_scan->Manager(), item.id, item.size), bytes);
    }
    EXPECT_TRUE(s_scan->items.value("DelBig").folder);
}

TEST_F(Fat32Scan, DeletedFilesReadBackByteIdentical)
{
    struct Case {
        const char *path;
        const char *original;
    };
    // Deletion overwrites the first byte of a short entry with 0xE5. A file without a long name
    // thus has lost its first letter and lists with a d in its place, as in DHORT.TXT and
    // deadme.txt; names with a long entry come back whole.
    const Case cases[] = {
        {"Docs/low deleted.txt", "low_deleted"},
        {"Docs/Sub Folder/Deleted high file with a long name.dat", "high_del"},
        {"Docs/Ελληνικά διαγραμμένο.txt", "uni_del"},
        {"DelDir/inside deleted folder.txt", "dd1"},
        {"DelDir/Inner/second level file.bin", "dd2"},
        {"DelDir/DHORT.TXT", "dd3"},
        {"deadme.txt", "readme"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        ASSERT_TRUE(s_scan->items.contains(path));
        const fattest::Item item = s_scan->items.value(path);
        EXPECT_TRUE(item.deleted);
        QFile original(*s_dir + "/src/" + c.original);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(fattest::ReadAll(s_scan->Manager(), item.id, item.size), original.readAll());
    }
}

TEST_F(Fat32Scan, LiveFilesAboveCluster0x10000AndFragmentedFilesReadBack)
{
    const struct {
        const char *path;
        const char *original;
        bool fragmented;
    } cases[] = {
        {"Docs/High live file.bin", "high_live", false},
        {"Docs/fragmented file.bin", "frag", true},
        {"Docs/Sub Folder/Deeper/nested.dat", "nested", false},
        {"Ünïcødé файл.txt", "uni_live", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        ASSERT_TRUE(s_scan->items.contains(path));
        const fattest::Item item = s_scan->items.value(path);
        QList<MExtentRun> runs;
        s_scan->Manager()->GetExtents(item.id, &runs);
        ASSERT_FALSE(runs.isEmpty());
        // Guards the fixture: in a single run this file would read back correctly even if its FAT
        // chain were ignored.
        if (c.fragmented) {
            EXPECT_GT(runs.size(), 1);
        }
        QFile original(*s_dir + "/src/" + c.original);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(fattest::ReadAll(s_scan->Manager(), item.id, item.size), original.readAll());
    }
    QList<MExtentRun> highRuns;
    s_scan->Manager()->GetExtents(s_scan->items.value("Docs/Sub Folder/Deleted high file with a long name.dat").id,
                                  &highRuns);
    ASSERT_FALSE(highRuns.isEmpty());
    // A directory entry keeps the upper 16 bits of the first cluster in a separate field. A reader
    // that dropped them would turn 0x10005 into cluster 5 and return other data, so this file has
    // to start at 0x10000 or above.
    EXPECT_GE(highRuns.first().startCluster, 0x10000u);
}

} // namespace

namespace {

// The exFAT tests have a function of the same name; the unnamed namespaces keep the two apart at
// link time. A file without runs gives false.
bool FirstClusterUsed(const fattest::ScanResult &scan, const char *path)
{
    QList<MExtentRun> runs;
    scan.Manager()->GetExtents(scan.items.value(QString::fromUtf8(path)).id, &runs);
    if (runs.isEmpty())
        return false;
    return scan.device->IsClusterUsed(scan.device->ClusterToOffset(runs.first().startCluster));
}

// A FAT entry of zero marks a free cluster. The deleted files are expected to be free, so nothing
// written later to the fixture may reuse their first clusters.
TEST_F(Fat32Scan, ClusterMapFollowsTheFat)
{
    ASSERT_TRUE(s_scan->clusterMapLoaded);
    EXPECT_TRUE(FirstClusterUsed(*s_scan, "Docs/High live file.bin"));
    EXPECT_TRUE(FirstClusterUsed(*s_scan, "Docs/fragmented file.bin"));
    EXPECT_FALSE(FirstClusterUsed(*s_scan, "Docs/Sub Folder/Deleted high file with a long name.dat"));
    EXPECT_FALSE(FirstClusterUsed(*s_scan, "DelDir/inside deleted folder.txt"));
}

} // namespace

namespace {

TEST_F(Fat32Scan, VolumeLabelAndFinalProgress)
{
    EXPECT_EQ(ReadFat32VolumeLabel(s_scan->device.get()), QStringLiteral("FMTEST"));
    EXPECT_EQ(s_scan->callback->progressEvents, 1);
}

// The last argument makes the scan cancel early. It must still finish in order, with its one
// progress event, and the complete shared scan serves as the measure for how many items it missed.
TEST_F(Fat32Scan, ACancelledScanEndsEarlyAndStillReports)
{
    const fattest::ScanResult cancelled = fattest::ScanImage(*s_dir + "/img.img", MakeFat32Scan, 3);
    EXPECT_TRUE(cancelled.ran);
    EXPECT_EQ(cancelled.callback->progressEvents, 1);
    EXPECT_LT(cancelled.items.size(), s_scan->items.size());
}

} // namespace

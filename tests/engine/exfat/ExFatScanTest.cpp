// The exFAT deleted-file scan over a real image made by mkfs.exfat and filled
// through an exfat-fuse mount, compared with The Sleuth Kit's listing and the
// original file bytes.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>

#include "../fat/FatScanHarness.h"
#include "device/fat/MByteView.h"
#include "device/MBootProbe.h"

namespace {

// Building the fixture mounts an image through FUSE, so besides the tools it needs root and the
// /dev/fuse node.
bool HaveExFatTools()
{
    return fmtest::IsRoot() && fmtest::HaveTool("mkfs.exfat") && fmtest::HaveTool("mount.exfat-fuse") &&
           fmtest::HaveTool("fls") && QFile::exists("/dev/fuse");
}

// Returns the directory that holds img.img and, under src/, the original files for the byte
// comparisons. An empty string means there is no fixture.
QString ExFatFixture()
{
    return fattest::BuildFixture(QStringLiteral("exfat_scan"),
                                 QStringLiteral(FM_SOURCE_DIR "/tests/engine/exfat/make_exfat_fixture.sh"));
}

IMScan *MakeExFatScan(IMDevice *device, IMCallback *cb) { return CreateExFatDeleteScan(device, cb); }

// One image build, one scan and one fls listing serve the whole suite. Tests that need a damaged
// volume patch a copy, so the shared image and results stay valid for the tests that run after
// them.
class ExFatScan : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Leaving here keeps the three pointers null. SetUp runs before each test and stops it
        // before the body can dereference them.
        if (!HaveExFatTools())
            return;
        s_dir = new QString(ExFatFixture());
        if (s_dir->isEmpty())
            return;
        s_scan = new fattest::ScanResult(fattest::ScanImage(*s_dir + "/img.img", MakeExFatScan));
        s_fls = new QMap<QString, fattest::Item>(fattest::FlsListing(*s_dir + "/img.img", "exfat"));
    }
    // Deleting null is harmless after an early return above. The pointers go back to null so that
    // a repeated run of the suite cannot mistake freed results for a finished scan.
    static void TearDownTestSuite()
    {
        delete s_scan;
        delete s_fls;
        delete s_dir;
        s_scan = nullptr;
        s_fls = nullptr;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        // The requirements come before the assertion, so an absent tool is reported as that and
        // not as a failed scan.
        FM_REQUIRE_ROOT();
        FM_REQUIRE_TOOL("mkfs.exfat");
        FM_REQUIRE_TOOL("mount.exfat-fuse");
        FM_REQUIRE_TOOL("fls");
        ASSERT_TRUE(s_scan && s_scan->ran);
    }

    static QString *s_dir;
    static fattest::ScanResult *s_scan;
    static QMap<QString, fattest::Item> *s_fls;
};

QString *ExFatScan::s_dir = nullptr;
fattest::ScanResult *ExFatScan::s_scan = nullptr;
QMap<QString, fattest::Item> *ExFatScan::s_fls = nullptr;

TEST_F(ExFatScan, ImageOpensAsExFat)
{
    EXPECT_EQ(s_scan->fileSystemType, 4);
    // The cluster counts expected further down, such as (valid + 4095) / 4096, rest on this size.
    EXPECT_EQ(s_scan->device->GetClusterSize(), 4096u);
}

TEST_F(ExFatScan, EveryEntryTheSleuthKitListsIsFoundWithTheSameKindStateAndSize)
{
    ASSERT_FALSE(s_fls->isEmpty());
    for (const fattest::Item &expected : *s_fls) {
        SCOPED_TRACE(expected.path.toStdString());
        // Indexing a map that is not const inserts a default item for an unknown key, which would
        // alter the shared results. This assertion ends the test before that can happen.
        ASSERT_TRUE(s_scan->items.contains(expected.path));
        const fattest::Item &got = s_scan->items[expected.path];
        EXPECT_EQ(got.folder, expected.folder);
        EXPECT_EQ(got.deleted, expected.deleted);
        // Folder sizes are not compared, because the entry parser gives a folder record size 0 and
        // reports its length as a cluster count.
        if (!expected.folder) {
            EXPECT_EQ(got.size, expected.size);
        }
    }
    // The reverse direction: together with the loop above it makes the two sets of paths equal, so
    // an invented entry fails as surely as a missed one.
    for (const QString &path : s_scan->items.keys())
        EXPECT_TRUE(s_fls->contains(path)) << "not listed by fls: " << path.toStdString();
    EXPECT_TRUE(s_scan->orphans.isEmpty()) << s_scan->orphans.join(", ").toStdString();
}

TEST_F(ExFatScan, FilesReadBackByteIdentical)
{
    const struct {
        const char *path;
        const char *original;
        bool deleted;
    } cases[] = {
        {"Docs/low deleted.txt", "low_deleted", true},
        {"Docs/Ελληνικά διαγραμμένο.txt", "uni_del", true},
        {"DelDir/inside deleted folder.txt", "dd1", true},
        {"DelDir/Inner/second level file.bin", "dd2", true},
        {"Docs/A live file with a rather long name.bin", "live_long", false},
        {"Docs/fragmented file.bin", "frag", false},
        {"Docs/Sub Folder/Deeper/nested.dat", "nested", false},
        {"Ünïcødé файл.txt", "uni_live", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        ASSERT_TRUE(s_scan->items.contains(path));
        const fattest::Item item = s_scan->items.value(path);
        EXPECT_EQ(item.deleted, c.deleted);
        QFile original(*s_dir + "/src/" + c.original);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        EXPECT_EQ(fattest::ReadAll(s_scan->Manager(), item.id, item.size), original.readAll());
    }
    // Without a second run the read-back above would pass even if the FAT chain were never
    // followed, so the fixture has to have really fragmented this file.
    QList<MExtentRun> runs;
    s_scan->Manager()->GetExtents(s_scan->items.value("Docs/fragmented file.bin").id, &runs);
    EXPECT_GT(runs.size(), 1);
}

} // namespace

namespace {

// Byte offsets within the image, except root, which is a cluster number. The FAT entry of cluster
// n is at fat + 4 * n and its data at clusterZero + n * clusterSize.
struct ExLayout {
    quint64 fat = 0;
    quint64 clusterSize = 0;
    quint64 clusterZero = 0;
    quint32 root = 0;
};

// Takes the layout straight from the boot sector, independently of the engine under test. An image
// that cannot be opened gives a layout of zeros.
ExLayout ReadExLayout(const QString &image)
{
    QFile f(image);
    ExLayout l;
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const QByteArray boot = f.read(512);
    const MByteView b(boot.constData(), size_t(boot.size()));
    // exFAT stores both sizes as powers of two: shifts of 9 and 3 give 512-byte sectors and
    // 4096-byte clusters.
    const quint64 sector = 1ULL << b.U8(108);
    l.clusterSize = sector << b.U8(109);
    l.fat = sector * b.U32(80);
    // The cluster heap begins with cluster 2, so two clusters are taken off to let cluster numbers
    // be used unchanged. With 512-byte sectors, 4096-byte clusters and a heap at sector 4096, this
    // is 2097152 - 8192 = 2088960, and cluster 2 lands back on 2097152.
    l.clusterZero = sector * b.U32(88) - 2 * l.clusterSize;
    l.root = b.U32(96);
    return l;
}

// Overwrites bytes in place. ReadWrite matters, since WriteOnly alone would truncate the image. A
// failed assertion returns from this function only; the caller carries on.
void PatchFile(const QString &image, quint64 offset, const QByteArray &bytes)
{
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(offset)));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Little-endian, as FAT entries and cluster fields are stored: 0x7FFFFFF0 becomes F0 FF FF 7F.
QByteArray Le32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Scans on a second thread so that an endless walk over a damaged chain becomes a failure instead
// of a hung test run.
fattest::ScanResult ScanWithDeadline(const QString &image)
{
    auto future = std::async(std::launch::async, [image] { return fattest::ScanImage(image, MakeExFatScan); });
    if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "scan of " << image.toStdString() << " did not end";
        // The destructor of a future from std::async waits for its task, so returning or throwing
        // here would block on the stuck scan. Ending the process at once is the way out, at the
        // cost of the remaining tests.
        std::_Exit(1);
    }
    return future.get();
}

TEST_F(ExFatScan, DamageEndsTheAffectedItemOnly)
{
    const QString clean = *s_dir + "/img.img";
    const ExLayout l = ReadExLayout(clean);
    // A record's id is its first cluster, which gives the place of the folder's entries in the
    // image.
    const quint32 docs = quint32(MFileRecord::FromId(s_scan->items.value("Docs").id)->id);
    QList<MExtentRun> fragRuns;
    s_scan->Manager()->GetExtents(s_scan->items.value("Docs/fragmented file.bin").id, &fragRuns);
    ASSERT_GT(fragRuns.size(), 1);
    const quint32 fragFirst = quint32(fragRuns.first().startCluster);
    // The last cluster of the first fragment, whose FAT entry links to the second one. A run of 5
    // clusters from 100 ends at 104. Overwriting that entry breaks the chain in the middle of the
    // file.
    const quint32 fragFirstRunEnd = quint32(fragRuns.first().startCluster + fragRuns.first().clusterCount - 1);

    struct Case {
        const char *name;
        std::function<void(const QString &)> damage;
        QStringList present;
        QStringList absent;
    };
    // The first case makes the root's FAT entry point to itself, the second leads the file's chain
    // back to its start, and the third sends it far past the end of the volume. The file has to
    // stay listed in each of them.
    const Case cases[] = {
        {"root_chain_loop", [&](const QString &img) { PatchFile(img, l.fat + 4ULL * l.root, Le32(l.root)); },
         {"s0.bin", "Docs/fragmented file.bin", "Docs/Sub Folder/Deeper/nested.dat"}, {}},
        {"file_chain_loop", [&](const QString &img) { PatchFile(img, l.fat + 4ULL * fragFirstRunEnd, Le32(fragFirst)); },
         {"s0.bin", "Docs/fragmented file.bin"}, {}},
        {"file_chain_out_of_range",
         [&](const QString &img) { PatchFile(img, l.fat + 4ULL * fragFirstRunEnd, Le32(0x7FFFFFF0)); },
         {"s0.bin", "Docs/fragmented file.bin"}, {}},
        {"folder_cluster_garbage",
         [&](const QString &img) {
             // Each entry in the first cluster of Docs now starts with type byte 0xA7, so its
             // children are lost, while the entries in the root and in DelDir are untouched and
             // must still appear.
             PatchFile(img, l.clusterZero + docs * l.clusterSize, QByteArray(int(l.clusterSize), char(0xA7)));
         },
         {"s0.bin", "Ünïcødé файл.txt", "DelDir/inside deleted folder.txt"}, {"Docs/fragmented file.bin"}},
        {"stream_cluster_out_of_range",
         [&](const QString &img) {
             QFile f(img);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             f.seek(qint64(l.clusterZero + l.root * l.clusterSize));
             const QByteArray cluster = f.read(qint64(l.clusterSize));
             // Six UTF-16 characters are 12 bytes. The array wraps the literal without copying it.
             const QByteArray name = QByteArray::fromRawData(reinterpret_cast<const char *>(u"s2.bin"), 12);
             const int at = cluster.indexOf(name);
             // The name starts 2 bytes into its entry, and a file and a stream entry of 32 bytes
             // each come before that, so the earliest possible hit is 66.
             ASSERT_GT(at, 64);
             // Steps back from the characters to the name entry, then to the stream entry. A hit
             // at 130 means a name entry at 128 and a stream entry at 96, with its first cluster
             // field at 116.
             const quint64 stream = l.clusterZero + l.root * l.clusterSize + quint64(at - 2 - 32);
             PatchFile(img, stream + 20, Le32(0x7FFFFFF0));
         },
         {"s0.bin", "s4.bin", "Docs/fragmented file.bin"}, {"s2.bin"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString image = fmtest::FixtureDir() + "/exfat_damage_" + c.name + ".img";
        // QFile::copy refuses to overwrite, and a failed assertion below would leave the previous
        // copy behind.
        QFile::remove(image);
        ASSERT_TRUE(QFile::copy(clean, image));
        c.damage(image);
        const fattest::ScanResult scan = ScanWithDeadline(image);
        ASSERT_TRUE(scan.ran);
        for (const QString &path : c.present)
            EXPECT_TRUE(scan.items.contains(path)) << "missing " << path.toStdString();
        for (const QString &path : c.absent)
            EXPECT_FALSE(scan.items.contains(path)) << "still listed " << path.toStdString();
        // The file needs 49152 / 4096 = 12 clusters. Even with a looping or broken chain its runs
        // must add up to exactly that, neither cut short nor repeated.
        if (scan.items.contains("Docs/fragmented file.bin")) {
            QList<MExtentRun> runs;
            scan.Manager()->GetExtents(scan.items.value("Docs/fragmented file.bin").id, &runs);
            quint64 total = 0;
            for (const MExtentRun &run : runs)
                total += run.clusterCount;
            EXPECT_EQ(total, 49152u / l.clusterSize);
        }
        QFile::remove(image);
    }
}

// A preallocated file (a recording cut by power loss, an interrupted copy)
// has a valid data length below its data length; the bytes after the valid
// length are stale. Each case lowers one stream entry's valid data length in
// a copy of the image: the file lists with that size, its runs cover only
// the clusters it needs, and it reads back as exactly the valid bytes.
TEST_F(ExFatScan, ValidDataLengthBelowTheDataLengthIsTheFileSize)
{
    const struct {
        const char *path;
        const char *original;
        quint64 valid;
    } cases[] = {
        {"Docs/fragmented file.bin", "frag", 20000},                     // through its FAT chain, over fragments
        {"Docs/low deleted.txt", "low_deleted", 3000},                   // deleted: one run from its first cluster
        {"Docs/A live file with a rather long name.bin", "live_long", 0}, // nothing written yet
    };
    const QString clean = *s_dir + "/img.img";
    QFile cleanFile(clean);
    ASSERT_TRUE(cleanFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = cleanFile.readAll();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QString path = QString::fromUtf8(c.path);
        // The stream entry sits right before the first name entry, whose
        // 15 characters follow its type and flags bytes.
        const QString leaf = path.section(QLatin1Char('/'), -1).left(15);
        const QByteArray utf16(reinterpret_cast<const char *>(leaf.utf16()), int(leaf.size() * 2));
        qint64 stream = -1;
        // The same characters may also occur elsewhere in the image. A hit counts when it lies 2
        // bytes into a 32-byte slot and the slot before it is a stream entry; masking the in-use
        // bit accepts both 0xC0 (live) and 0x40 (deleted).
        for (int at = bytes.indexOf(utf16); at >= 0 && stream < 0; at = bytes.indexOf(utf16, at + 1)) {
            const int entry = at - 2 - 32;
            if (entry >= 0 && (at - 2) % 32 == 0 && (quint8(bytes[entry]) & 0x7F) == 0x40)
                stream = entry;
        }
        ASSERT_GE(stream, 0);
        QFile original(*s_dir + "/src/" + c.original);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        const QByteArray originalBytes = original.readAll();
        ASSERT_GT(quint64(originalBytes.size()), c.valid);
        // The data length at offset 24 must match the original file, which confirms that the right
        // stream entry was found before it is patched.
        ASSERT_EQ(MByteView(bytes.constData(), size_t(bytes.size())).U64(size_t(stream) + 24),
                  quint64(originalBytes.size()));

        const QString image = fmtest::FixtureDir() + "/exfat_valid_length.img";
        QFile::remove(image);
        ASSERT_TRUE(QFile::copy(clean, image));
        QByteArray valid(8, '\0');
        for (int i = 0; i < 8; ++i)
            valid[i] = char((c.valid >> (8 * i)) & 0xFF);
        // Offset 8 is the valid data length; the data length at 24 keeps its value. The set
        // checksum in the file entry is not recomputed, and the file must be listed all the same.
        PatchFile(image, quint64(stream) + 8, valid);
        const fattest::ScanResult scan = ScanWithDeadline(image);
        ASSERT_TRUE(scan.ran);
        ASSERT_TRUE(scan.items.contains(path));
        const fattest::Item item = scan.items.value(path);
        EXPECT_EQ(item.size, c.valid);
        QList<MExtentRun> runs;
        scan.Manager()->GetExtents(item.id, &runs);
        quint64 clusters = 0;
        for (const MExtentRun &run : runs)
            clusters += run.clusterCount;
        // Rounded up to whole clusters: 20000 bytes need 5, 3000 need 1 and 0 need none.
        EXPECT_EQ(clusters, (c.valid + 4095) / 4096);
        EXPECT_EQ(fattest::ReadAll(scan.Manager(), item.id, item.size), originalBytes.left(int(c.valid)));
        QFile::remove(image);
    }
}

} // namespace

namespace {

// IsClusterUsed takes a byte offset, hence the conversion from the cluster number. A file without
// runs gives false.
bool FirstClusterUsed(const fattest::ScanResult &scan, const char *path)
{
    QList<MExtentRun> runs;
    scan.Manager()->GetExtents(scan.items.value(QString::fromUtf8(path)).id, &runs);
    if (runs.isEmpty())
        return false;
    return scan.device->IsClusterUsed(scan.device->ClusterToOffset(runs.first().startCluster));
}

// A contiguous exFAT file has no valid FAT chain, so the bitmap is what tells whether its clusters
// are allocated. The deleted cases also need their first clusters not to have been reused in the
// fixture.
TEST_F(ExFatScan, ClusterMapFollowsTheAllocationBitmap)
{
    ASSERT_TRUE(s_scan->clusterMapLoaded);
    const struct {
        const char *path;
        bool used;
    } cases[] = {
        {"Ünïcødé файл.txt", true},
        {"s0.bin", true},
        {"Docs/A live file with a rather long name.bin", true},
        {"Docs/low deleted.txt", false},
        {"DelDir/inside deleted folder.txt", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FirstClusterUsed(*s_scan, c.path), c.used) << c.path;
    // Clusters 0 and 1 hold no data and count as used, so empty files stay live.
    EXPECT_TRUE(s_scan->device->IsClusterUsed(s_scan->device->ClusterToOffset(0)));
}

} // namespace

namespace {

TEST_F(ExFatScan, VolumeLabelAndFinalProgress)
{
    EXPECT_EQ(ReadExFatVolumeLabel(s_scan->device.get()), QStringLiteral("FMEXFAT"));
    // Counted over the whole scan, so a second report would fail as well as a missing one.
    EXPECT_EQ(s_scan->callback->progressEvents, 1);
}

} // namespace

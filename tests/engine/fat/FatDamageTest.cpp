// Damaged FAT32 volumes: loops and out-of-range clusters in FAT chains,
// corrupted directories and unreadable tables end the affected item, never
// the scan, and never hang. Also: FAT16 volumes are recognised as such.
#include <chrono>
#include <cstdlib>
#include <future>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "FatScanHarness.h"
#include "device/fat/MByteView.h"
#include "device/MBootProbe.h"
#include "device/fat/MFat.h"
#include "device/fat/MFatDevice.h"
#include <QRegularExpression>

namespace {

// Gives the path of the undamaged image, or an empty string when the fixture could not be built,
// which SetUp turns into a failure. Tests write to copies of this image, because its scan is the
// reference they compare with.
QString CleanImage()
{
    const QString dir = fattest::BuildFixture(QStringLiteral("fat32_scan"),
                                              QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_fixture.sh"));
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/img.img");
}

IMScan *MakeFat32DamageScan(IMDevice *device, IMCallback *cb) { return CreateFat32DeleteScan(device, cb); }

// Runs the scan on its own thread; a scan that does not end within a minute
// fails the test run instead of hanging it.
fattest::ScanResult ScanWithDeadline(const QString &image)
{
    // The path is captured by value, so the scan thread never depends on the caller's string.
    auto future = std::async(std::launch::async, [image] { return fattest::ScanImage(image, MakeFat32DamageScan); });
    if (future.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "scan of " << image.toStdString() << " did not end";
        // Returning here would still hang: the destructor of a future from std::async waits for
        // its thread. Leaving the process at once, without destructors, is what makes the deadline
        // hold.
        std::_Exit(1);
    }
    return future.get();
}

// Byte offsets from the start of the image. clusterZero is where cluster 0 would lie if it
// existed; data starts at cluster 2, so cluster n is at clusterZero + n * clusterSize without a
// further correction.
struct Layout {
    quint64 fat1 = 0;
    quint64 fat2 = 0;
    quint64 clusterSize = 0;
    quint64 clusterZero = 0;
};

// Works the layout out from the boot sector alone, independently of the engine under test. An
// image that cannot be opened gives a layout of zeros.
Layout ReadLayout(const QString &image)
{
    QFile f(image);
    Layout l;
    if (!f.open(QIODevice::ReadOnly))
        return l;
    const QByteArray boot = f.read(512);
    const MByteView b(boot.constData(), size_t(boot.size()));
    const quint64 bps = b.U16(11);
    l.clusterSize = bps * b.U8(13);
    l.fat1 = bps * b.U16(14);
    l.fat2 = l.fat1 + bps * b.U32(36);
    // With 512-byte sectors, 1 sector per cluster, 32 reserved sectors and two FATs of 100
    // sectors, fat1 is 16384 and the data starts at 16384 + 102400 = 118784. Taking off two
    // clusters gives 117760, and cluster 2 lands on 118784 again.
    l.clusterZero = l.fat1 + quint64(b.U8(16)) * bps * b.U32(36) - 2 * l.clusterSize;
    return l;
}

void Patch(const QString &image, quint64 offset, const QByteArray &bytes)
{
    // ReadWrite keeps the rest of the image; WriteOnly alone would truncate it. A failed ASSERT
    // leaves only this helper, so the caller runs on with the failure recorded.
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(offset)));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Encodes in the little-endian order FAT uses, whatever the host's order: 0x0FFFFF00 becomes 00 FF
// FF 0F.
QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// Writes the same value to both FAT copies, so that the damage cannot be made good from the second
// one. Needs a volume with two FATs: with one, fat2 would point into the data area.
void SetFatEntry(const QString &image, const Layout &l, quint32 cluster, quint32 value)
{
    Patch(image, l.fat1 + 4ULL * cluster, U32(value));
    Patch(image, l.fat2 + 4ULL * cluster, U32(value));
}

// Takes the start of the first extent. An item without extents, such as a folder, falls back to
// the id in its file record, which then serves as its start cluster.
quint64 FirstCluster(const fattest::ScanResult &scan, const QString &path)
{
    const fattest::Item item = scan.items.value(path);
    QList<MExtentRun> runs;
    scan.Manager()->GetExtents(item.id, &runs);
    if (!runs.isEmpty())
        return runs.first().startCluster;
    return MFileRecord::FromId(item.id)->id;
}

// Scans the clean image before each test and takes from that scan the cluster numbers the tests
// damage, so no cluster number is fixed in the code. The reference result stays alive for the
// whole test, because some tests also use its device.
class FatDamage : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        clean = CleanImage();
        ASSERT_FALSE(clean.isEmpty());
        layout = ReadLayout(clean);
        reference = std::make_unique<fattest::ScanResult>(fattest::ScanImage(clean, MakeFat32DamageScan));
        ASSERT_TRUE(reference->ran);
        docs = quint32(FirstCluster(*reference, "Docs"));
        subFolder = quint32(FirstCluster(*reference, "Docs/Sub Folder"));
        highLive = quint32(FirstCluster(*reference, "Docs/High live file.bin"));
        // Clusters 0 and 1 hold no data, so a smaller value means the lookup failed. Damage aimed
        // with it would hit the wrong FAT entry.
        ASSERT_GE(docs, 2u);
        ASSERT_GE(subFolder, 2u);
        ASSERT_GE(highLive, 2u);
    }
    QString Copy(const char *name)
    {
        const QString path = fmtest::FixtureDir() + "/fat32_damage_" + name + ".img";
        // QFile::copy does not overwrite, so a copy left by a run that stopped early has to go
        // first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(clean, path));
        return path;
    }

    QString clean;
    Layout layout;
    std::unique_ptr<fattest::ScanResult> reference;
    quint32 docs = 0;
    quint32 subFolder = 0;
    quint32 highLive = 0;
};

TEST_F(FatDamage, DamageEndsTheAffectedItemOnly)
{
    const QString highEntryName = QStringLiteral("Docs/High live file.bin");
    struct Case {
        const char *name;
        std::function<void(const QString &)> damage;
        QStringList present;
        QStringList absent;
    };
    // The folder loop makes the entry of Docs point to itself. 0x0FFFFF00 lies below the
    // end-of-chain marks from 0x0FFFFFF8, so it reads as a next cluster, far past the volume. The
    // file loop links the third cluster back to the first: n, n+1, n+2, n. In these three cases
    // the listed paths must all survive.
    const Case cases[] = {
        {"folder_chain_loop", [&](const QString &img) { SetFatEntry(img, layout, docs, docs); },
         {"s00.bin", highEntryName, "Docs/Sub Folder/Deeper/nested.dat"}, {}},
        {"folder_chain_out_of_range", [&](const QString &img) { SetFatEntry(img, layout, docs, 0x0FFFFF00); },
         {"s00.bin", highEntryName, "Docs/Sub Folder/Deeper/nested.dat"}, {}},
        {"file_chain_loop", [&](const QString &img) { SetFatEntry(img, layout, highLive + 2, highLive); },
         {"s00.bin", highEntryName, "Docs/fragmented file.bin"}, {}},
        {"folder_cluster_garbage",
         [&](const QString &img) {
             // Overwrites the folder's first cluster, entries and all, while its own entry in Docs
             // stays intact. What lay below it can no longer be reached, hence the absent nested
             // file.
             Patch(img, layout.clusterZero + subFolder * layout.clusterSize, QByteArray(int(layout.clusterSize), char(0xA7)));
         },
         {"s00.bin", highEntryName, "Docs/fragmented file.bin"}, {"Docs/Sub Folder/Deeper/nested.dat"}},
        {"entry_cluster_out_of_range",
         [&](const QString &img) {
             // The high half of the start cluster of "High live file.bin" (its short entry, HIGHLI~1BIN).
             QFile f(img);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             f.seek(qint64(layout.clusterZero + docs * layout.clusterSize));
             const QByteArray cluster = f.read(qint64(layout.clusterSize));
             // The 11 name bytes open a directory entry, so the match is also the offset of the
             // entry itself, and its fields can be counted from there.
             const int at = cluster.indexOf("HIGHLI~1BIN");
             ASSERT_GE(at, 0);
             // Bytes 20 and 21 of the entry hold the high half. FF 7F reads as 0x7FFF, which makes
             // the start cluster 0x7FFFxxxx, or 0x0FFFxxxx once the top four bits FAT32 does not
             // use are dropped. Both are far beyond the volume, and the file is expected to
             // disappear from the listing.
             Patch(img, layout.clusterZero + docs * layout.clusterSize + quint64(at) + 20, QByteArray("\xFF\x7F", 2));
         },
         {"s00.bin", "Docs/fragmented file.bin", "Docs/Sub Folder/Deeper/nested.dat"}, {highEntryName}},
        {"both_fats_unreadable",
         [&](const QString &img) {
             // Eight bytes are entries 0 and 1, the ones that show a FAT to be one. The chains
             // behind them stay as they were, so the table is rejected for its start and not for
             // its links.
             Patch(img, layout.fat1, QByteArray(8, '\0'));
             Patch(img, layout.fat2, QByteArray(8, '\0'));
         },
         {"s00.bin", highEntryName, "Docs/Sub Folder"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case damages a fresh copy, so that the damage of one never adds to that of the
        // next.
        const QString image = Copy(c.name);
        c.damage(image);
        const fattest::ScanResult scan = ScanWithDeadline(image);
        ASSERT_TRUE(scan.ran);
        for (const QString &path : c.present)
            EXPECT_TRUE(scan.items.contains(path)) << "missing " << path.toStdString();
        for (const QString &path : c.absent)
            EXPECT_FALSE(scan.items.contains(path)) << "still listed " << path.toStdString();
        QFile::remove(image);
    }
}

TEST_F(FatDamage, AFileChainLoopKeepsTheFilesClusterCount)
{
    const QString image = Copy("loop_count");
    // Following the links would go round three clusters for ever, so the expected length has to
    // come from the file size.
    SetFatEntry(image, layout, highLive + 2, highLive);
    const fattest::ScanResult scan = ScanWithDeadline(image);
    ASSERT_TRUE(scan.items.contains("Docs/High live file.bin"));
    const fattest::Item item = scan.items.value("Docs/High live file.bin");
    EXPECT_EQ(item.size, 70000u);
    QList<MExtentRun> runs;
    scan.Manager()->GetExtents(item.id, &runs);
    quint64 total = 0;
    for (const MExtentRun &run : runs)
        total += run.clusterCount;
    // Rounds up to whole clusters. With 512-byte clusters, (70000 + 511) / 512 = 137, and 137 *
    // 512 = 70144 covers the file where 136 clusters would not.
    EXPECT_EQ(total, (70000 + layout.clusterSize - 1) / layout.clusterSize);
    QFile::remove(image);
}

TEST_F(FatDamage, UnreadableTablesGiveNoNextClusterRatherThanTheClusterItself)
{
    const QString image = Copy("no_fat");
    Patch(image, layout.fat1, QByteArray(8, '\0'));
    Patch(image, layout.fat2, QByteArray(8, '\0'));
    const fattest::ScanResult scan = ScanWithDeadline(image);
    // The volume must still count as FAT32 (type 2) although its FAT start is gone; otherwise the
    // lookup below would test nothing. Its root directory holds files, unlike the empty volume
    // that is refused after the same kind of damage.
    ASSERT_EQ(scan.fileSystemType, 2);
    // 0 can never be a next cluster, so callers can take it as the end. Getting the cluster's own
    // number back would send a chain walk round in place.
    EXPECT_EQ(MFAT::LookupFatEntry(scan.device.get(), docs), 0u);
    // The counterpart on the undamaged volume, where a link is found. It also shows that this
    // file's first clusters are contiguous, which the loops built with highLive + 2 rely on.
    EXPECT_EQ(MFAT::LookupFatEntry(reference->device.get(), highLive), highLive + 1);
    QFile::remove(image);
}

TEST(Fat16Volume, IsRecognisedAsFat16WithItsLayout)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("fsstat");
    // The layout counts in the volume's own sectors, also where they are
    // 4096 bytes and the image file's 512.
    const struct {
        quint32 sectorSize;
        int sectorsPerCluster;
        quint64 megabytes;
    } cases[] = {{512, 4, 16}, {4096, 1, 64}};
    // The cases give about 8192 clusters (16 MiB / 2048) and 16384 (64 MiB / 4096), both within
    // FAT16's range. Their 32768 and 16384 sectors also fit a 16-bit count.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sectorSize);
        const quint32 cluster = c.sectorSize * quint32(c.sectorsPerCluster);
        const QString image = fmtest::FixtureDir() + QStringLiteral("/fat16.img");
        QFile::remove(image);
        ASSERT_EQ(fmtest::Shell(QStringLiteral("truncate -s %2M '%1' && mkfs.vfat -F 16 -S %3 -s %4 -n FAT16VOL '%1' >/dev/null")
                                    .arg(image)
                                    .arg(c.megabytes)
                                    .arg(c.sectorSize)
                                    .arg(c.sectorsPerCluster)),
                  0);
        QByteArray out;
        // fsstat supplies the expected layout, so the engine's figures are checked against an
        // independent reader.
        ASSERT_EQ(fmtest::Run("fsstat", {"-f", "fat16", image}, &out), 0);
        const QString text = QString::fromUtf8(out);
        // Captures the first sector of the cluster area, counted in the volume's sectors; the
        // sector size check below ensures that multiplying by c.sectorSize gives bytes.
        const QRegularExpression area(QStringLiteral("Cluster Area: (\\d+) - "));
        const auto match = area.match(text);
        ASSERT_TRUE(match.hasMatch());
        ASSERT_TRUE(text.contains(QStringLiteral("Sector Size: %1").arg(c.sectorSize)));
        const quint64 firstDataSector = match.captured(1).toULongLong();

        std::unique_ptr<MDevice, fattest::DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
        QString path = image;
        ASSERT_TRUE(device->Open(&path));
        EXPECT_EQ(device->GetFileSystemType(), 3);
        EXPECT_EQ(device->GetClusterSize(), cluster);
        // The start offset is that of the imaginary cluster 0, two clusters before the data. If
        // the data began at sector 100 of 512 bytes with 2048-byte clusters, it would be 51200 -
        // 4096 = 47104.
        EXPECT_EQ(device->GetStartOffset(), firstDataSector * c.sectorSize - 2 * cluster);
        // These volumes keep their sector count in the 16-bit field only.
        EXPECT_EQ(device->GetSize(), c.megabytes * 1024 * 1024);
        MProbeResult probe;
        // The FAT32 probe has to refuse this volume as well as the FAT16 probe accept it, or the
        // type would depend on which is asked first.
        EXPECT_FALSE(ProbeFat32Boot(device.get(), &probe));
        EXPECT_TRUE(ProbeFat16Boot(device.get(), &probe));
        QFile::remove(image);
    }
}

} // namespace

namespace {

TEST_F(FatDamage, VerifiersPlaceAFoundPrimaryOrBackupBootSector)
{
    // Borrowed from the reference scan, which keeps ownership.
    MDevice *device = reference->device.get();
    const quint32 s = device->GetSectorSize();
    QByteArray primary(int(s), '\0');
    QByteArray backup(int(s), '\0');
    ASSERT_TRUE(device->Read(0, primary.data(), s, 0, true));
    // mkfs.vfat puts the backup boot sector at sector 6 by default.
    ASSERT_TRUE(device->Read(6ULL * s, backup.data(), s, 0, true));
    const struct {
        const char *what;
        quint64 offset;
        // A reference to one of the two buffers above, which therefore have to outlive the table.
        const QByteArray &sector;
    } cases[] = {{"primary at 0", 0, primary}, {"backup at sector 6", 6ULL * s, backup}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MDeviceGeometry geometry;
        ASSERT_TRUE(MFAT::VerifyFat32BootSector(device, c.offset, reinterpret_cast<const quint8 *>(c.sector.constData()),
                                                s, &geometry));
        EXPECT_EQ(geometry.fileSystemType, 2);
        // Both cases must give 0. For the backup, found at 6 * 512 = 3072 on 512-byte sectors, the
        // verifier has to step back those six sectors to reach the start of the volume.
        EXPECT_EQ(geometry.rangeStart, 0u);
        EXPECT_EQ(geometry.size, device->GetSize());
        EXPECT_EQ(geometry.clusterSize, device->GetClusterSize());
        EXPECT_EQ(geometry.startOffset, device->GetStartOffset());
    }
    MDeviceGeometry geometry;
    EXPECT_FALSE(MFAT::VerifyFat16BootSector(device, 0, reinterpret_cast<const quint8 *>(primary.constData()), s, &geometry));
    // 100 bytes are less than a boot sector, so the same data that passed above must now be
    // refused.
    EXPECT_FALSE(MFAT::VerifyFat32BootSector(device, 0, reinterpret_cast<const quint8 *>(primary.constData()), 100, &geometry));
}

} // namespace

namespace {

// Windows 9x keeps only the low half of a deleted entry's start cluster; the
// scan borrows the high half from the entries around it when the FAT shows
// that the low cluster belongs to something else.
TEST_F(FatDamage, AStartClusterThatLostItsHighHalfIsRepaired)
{
    const QString image = Copy("cleared_high_half");
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        f.seek(qint64(layout.clusterZero + docs * layout.clusterSize));
        const QByteArray cluster = f.read(qint64(layout.clusterSize));
        // Deletion overwrites the first byte of the short name, so the search uses the ten bytes
        // after it. The entry starts one byte before the match, which is why the match has to lie
        // above 0.
        const int at = cluster.indexOf("_____~1TXT"); // the deleted Greek-named file
        ASSERT_GT(at, 0);
        const quint64 entry = layout.clusterZero + docs * layout.clusterSize + quint64(at - 1);
        // If both bytes were already zero, the patch would change nothing and the test would pass
        // without any repair.
        ASSERT_NE(quint8(cluster.at(at - 1 + 20)) | quint8(cluster.at(at - 1 + 21)), 0) << "fixture has it low already";
        Patch(image, entry + 20, QByteArray(2, '\0'));
    }
    const fattest::ScanResult scan = ScanWithDeadline(image);
    const QString path = QString::fromUtf8("Docs/Ελληνικά διαγραμμένο.txt");
    ASSERT_TRUE(scan.items.contains(path));
    const fattest::Item item = scan.items.value(path);
    QFile original(QFileInfo(clean).path() + "/src/uni_del");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    // Comparing contents shows that the right cluster was found; name and size come from the entry
    // and would match with a wrong cluster too.
    EXPECT_EQ(fattest::ReadAll(scan.Manager(), item.id, item.size), original.readAll());
    // The deleted file with a genuinely low cluster in the same folder is left alone.
    const fattest::Item low = scan.items.value("Docs/low deleted.txt");
    QFile lowOriginal(QFileInfo(clean).path() + "/src/low_deleted");
    ASSERT_TRUE(lowOriginal.open(QIODevice::ReadOnly));
    EXPECT_EQ(fattest::ReadAll(scan.Manager(), low.id, low.size), lowOriginal.readAll());
    QFile::remove(image);
}

} // namespace

namespace {

// A large volume whose deleted files above cluster 65536 lost the high half
// of their start cluster: each is read from the cluster its neighbours'
// high half gives, whether the cluster its low half names is free or held
// by another file.
TEST(FatHighHalf, DeletedFilesAboveCluster65536ComeBackByteIdentical)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString dir = fattest::BuildFixture(
        QStringLiteral("fat32_high_half"), QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_high_fixture.sh"));
    ASSERT_FALSE(dir.isEmpty());
    QFile list(dir + "/cleared.txt");
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    // Skipping empty parts drops the piece after a final line break, which would otherwise count
    // as a file without a name.
    const QStringList cleared = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(cleared.isEmpty());
    for (const char *image : {"inuse.img", "free.img"}) {
        SCOPED_TRACE(image);
        const fattest::ScanResult scan = ScanWithDeadline(dir + QLatin1Char('/') + QLatin1String(image));
        ASSERT_EQ(scan.fileSystemType, 2);
        for (const QString &line : cleared) {
            // Each line holds two columns parted by a tab: the file's name in Photos, then the
            // name of its source under src.
            const QString name = line.section(QLatin1Char('\t'), 0, 0);
            SCOPED_TRACE(name.toStdString());
            const QString path = QStringLiteral("Photos/") + name;
            ASSERT_TRUE(scan.items.contains(path));
            const fattest::Item item = scan.items.value(path);
            EXPECT_TRUE(item.deleted);
            QFile original(dir + "/src/" + line.section(QLatin1Char('\t'), 1, 1));
            ASSERT_TRUE(original.open(QIODevice::ReadOnly));
            const QByteArray expected = original.readAll();
            EXPECT_EQ(item.size, quint64(expected.size()));
            // 0x10000 is the first cluster with a high half other than zero. Cluster 70000 is
            // 0x11170; with its high half cleared it would read as 0x1170, or 4464.
            EXPECT_GE(FirstCluster(scan, path), 0x10000u);
            // Compared inside EXPECT_TRUE, so a mismatch does not print both files' bytes.
            EXPECT_TRUE(fattest::ReadAll(scan.Manager(), item.id, item.size) == expected);
        }
    }
}

} // namespace

namespace {

// A FAT32 volume just made by mkfs.vfat without a label has an empty root
// directory: its boot sector and FAT make it FAT32, and its quick scan runs.
// A FAT that does not start as one does keeps the same boot sector from
// being taken for a volume.
TEST(EmptyFat32Volume, IsRecognisedByItsBootSectorAndFat)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    // Type 0 stands for a volume that was not recognised, and clusterSize is then not checked.
    // With 8 sectors per cluster, 40 MiB holds at most 10240 clusters, under the 65525 at which
    // the count alone means FAT32, so recognition cannot rest on that count.
    const struct {
        const char *what;
        const char *options;
        bool zeroFat;
        qint32 type;
        quint32 clusterSize;
    } cases[] = {
        {"whole device", "-s 1", false, 2, 512},
        {"partition copy naming its hidden sectors", "-s 8 -h 2048", false, 2, 4096},
        {"one FAT", "-s 2 -f 1", false, 2, 1024},
        {"FAT start zeroed", "-s 1", true, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString image = fmtest::FixtureDir() + QStringLiteral("/fat32_empty.img");
        QFile::remove(image);
        // The two-argument form of arg fills both places in one pass, so a percent sign in the
        // path is not taken for a place to fill.
        ASSERT_EQ(fmtest::Shell(QStringLiteral("truncate -s 40M '%1' && mkfs.vfat -F 32 %2 '%1' >/dev/null")
                                    .arg(image, QLatin1String(c.options))),
                  0);
        if (c.zeroFat) {
            // The boot sector is left untouched; only the first 128 entries of each FAT are
            // cleared, so the refusal can come from nothing but the table.
            const Layout l = ReadLayout(image);
            Patch(image, l.fat1, QByteArray(512, '\0'));
            Patch(image, l.fat2, QByteArray(512, '\0'));
        }
        const fattest::ScanResult scan = fattest::ScanImage(image, MakeFat32DamageScan);
        EXPECT_EQ(scan.fileSystemType, c.type);
        if (c.type == 2) {
            EXPECT_EQ(scan.device->GetClusterSize(), c.clusterSize);
            EXPECT_TRUE(scan.ran);
            EXPECT_TRUE(scan.items.isEmpty());
        }
        QFile::remove(image);
    }
}

// A root that holds a file created after today (a camera with a wrong clock,
// a card written in a time zone ahead), even on a date that is no calendar
// date (a damaged root), is still a FAT32 volume when its FAT starts as one
// does, and its files are listed; without that FAT the root's dates decide,
// and they make the root cluster garbage.
TEST(Fat32RootDatedAhead, IsRecognisedWhileItsFatHoldsUp)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const struct {
        const char *what;
        int monthField; // 0: the date as mcopy wrote it
        bool zeroFat;
        qint32 type;
    } cases[] = {
        {"created tomorrow", 0, false, 2},
        {"created tomorrow in month 13", 13, false, 2},
        {"created tomorrow, FAT start zeroed", 0, true, 0},
        {"created tomorrow in month 13, FAT start zeroed", 13, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString image = fmtest::FixtureDir() + QStringLiteral("/fat32_ahead.img");
        QFile::remove(image);
        // AHEAD.TXT is copied first and no label is set, so its entry is the first in the root,
        // where the code below looks for it. The -m option carries over tomorrow's time from the
        // temporary file; the second copy goes without it and gets the current time.
        ASSERT_EQ(fmtest::Shell(QStringLiteral("set -e; export MTOOLS_SKIP_CHECK=1; f=$(mktemp); echo ahead > $f; "
                                               "touch -d \"tomorrow 12:00\" $f; truncate -s 40M '%1'; "
                                               "mkfs.vfat -F 32 -s 1 '%1' >/dev/null; mcopy -m -i '%1' $f ::/AHEAD.TXT; "
                                               "echo today > $f; mcopy -i '%1' $f ::/TODAY.TXT; rm $f")
                                    .arg(image)),
                  0);
        const Layout l = ReadLayout(image);
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(f.seek(44));
        // The four bytes at 44 are the root directory's start cluster. The temporary array lives
        // until the end of the statement, so the view over it is still valid when U32 reads.
        const quint32 rootCluster = MByteView(f.read(4).constData(), 4).U32(0);
        const quint64 root = l.clusterZero + l.clusterSize * rootCluster;
        ASSERT_TRUE(f.seek(qint64(root)));
        const QByteArray entry = f.read(32);
        f.close();
        // Confirms that the first root entry is the expected file before its date is changed.
        // Short names are stored without the dot and padded with spaces to 8 + 3 characters.
        ASSERT_EQ(entry.left(11), QByteArray("AHEAD   TXT"));
        quint16 created = MByteView(entry.constData(), 32).U16(16);
        if (c.monthField) {
            // A FAT date keeps the day in bits 0 to 4, the month in bits 5 to 8 and the years
            // since 1980 above them. For 15 June 2024, 0x58CF, clearing the month leaves 0x580F,
            // and 13 << 5 = 0x1A0 makes it 0x59AF: the same day and year in month 13.
            created = quint16((created & ~0x01E0) | (c.monthField << 5));
            // Offset 16 is the creation date. The value is copied in host byte order, which
            // matches the disk's on a little-endian machine.
            Patch(image, root + 16, QByteArray(reinterpret_cast<const char *>(&created), 2));
        }
        if (c.zeroFat) {
            Patch(image, l.fat1, QByteArray(512, '\0'));
            Patch(image, l.fat2, QByteArray(512, '\0'));
        }
        const fattest::ScanResult scan = fattest::ScanImage(image, MakeFat32DamageScan);
        // The expected type follows zeroFat alone: with a sound FAT start even month 13 is
        // accepted, and without it a valid date of tomorrow is already enough for refusal.
        EXPECT_EQ(scan.fileSystemType, c.type);
        if (c.type == 2) {
            EXPECT_TRUE(scan.items.contains("AHEAD.TXT")) << scan.items.keys().join(", ").toStdString();
            EXPECT_TRUE(scan.items.contains("TODAY.TXT")) << scan.items.keys().join(", ").toStdString();
        }
        QFile::remove(image);
    }
}

} // namespace

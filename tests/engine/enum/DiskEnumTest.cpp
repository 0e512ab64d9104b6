// The device enumerator over real partitioned disks: loop devices over sparse
// images made with sfdisk, compared against what sfdisk reads back.
#include <gtest/gtest.h>

#include <array>

#include <QFile>
#include <QTemporaryDir>

#include "EnumFixtures.h"
#include "QuietCallback.h"
#include "filemodel/MDeleteScans.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "storage/Storage.h"

using namespace enumfix;

namespace {

constexpr quint64 MiB = 1024 * 1024;
constexpr quint64 GiB = 1024 * MiB;

struct ByteRange {
    quint64 start, end;
    bool operator==(const ByteRange &) const = default;
};

std::ostream &operator<<(std::ostream &os, const ByteRange &r)
{
    return os << "[" << r.start << ", " << r.end << ")";
}

std::vector<ByteRange> RangesOf(const QList<Listed> &devices)
{
    std::vector<ByteRange> out;
    for (const Listed &l : devices)
        out.push_back({l.start, l.end});
    std::sort(out.begin(), out.end(), [](auto &a, auto &b) { return a.start < b.start; });
    return out;
}

class DiskEnum : public testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT();
        FM_REQUIRE_TOOL("sfdisk");
        FM_REQUIRE_TOOL("losetup");
        FM_REQUIRE_TOOL("partx");
        ASSERT_TRUE(dir.isValid());
    }

    void TearDown() override
    {
        GetDeviceEnumInstance()->ReleaseAll();
        qunsetenv("FM_PHYSICAL_DRIVES");
        if (!mountPoint.isEmpty())
            fmtest::Unmount(mountPoint);
        loop.reset();
        if (!manualLoop.isEmpty())
            fmtest::Run("losetup", {"-d", manualLoop});
    }

    QString Attach(const QString &image, bool partitions)
    {
        loop = std::make_unique<fmtest::LoopDevice>(image, partitions);
        if (!loop->ok())
            return {};
        if (partitions)
            AddPartitionNodes(loop->node());
        return loop->node();
    }

    QTemporaryDir dir{fmtest::FixtureDir() + "/enum-XXXXXX"};
    std::unique_ptr<fmtest::LoopDevice> loop;
    QString manualLoop;
    QString mountPoint;
};

// GPT: a 1.25 GiB entry holding swap (a file system the engine does not
// read, so no drive letter), a 100 MiB gap, a 1 GiB EFI system entry, a gap
// of exactly 8 MiB, a small entry without a file system, 4 MiB to the end.
const char *kGptScript = "label: gpt\\n"
                         "start=2048, size=2621440, name=\"data\"\\n"
                         "start=2828288, size=2097152, type=U, name=\"EFI system partition\"\\n"
                         "start=4941824, size=131072, name=\"small\"\\n";
constexpr quint64 kGptDiskBytes = (5072896ull + 8192) * 512;

TEST_F(DiskEnum, GptHiddenPartitionAndGapsMatchSfdisk)
{
    const QString image = dir.filePath("gpt.img");
    ASSERT_TRUE(MakeImage(image, kGptDiskBytes, kGptScript));
    const QList<Part> parts = SfdiskParts(image);
    ASSERT_EQ(parts.size(), 3);
    ASSERT_EQ(parts[1].StartByte() - parts[0].EndByte(), 100 * MiB);
    ASSERT_EQ(parts[2].StartByte() - parts[1].EndByte(), 8 * MiB);
    const QString node = Attach(image, true);
    ASSERT_FALSE(node.isEmpty());
    ASSERT_EQ(fmtest::Run("mkswap", {node + "p1"}), 0);

    const QList<Listed> all = ListDevices(node);
    const QString diskPath = QStringLiteral("\\\\.\\PhysicalDrive0");
    const QList<Listed> disks = WithDisplay(all, "Disk 0");
    ASSERT_EQ(disks.size(), 1);
    EXPECT_EQ(disks[0].kind, 1);
    EXPECT_EQ(disks[0].path, diskPath);
    EXPECT_EQ(disks[0].device->GetSize(), kGptDiskBytes);

    // Only the data entry is hidden: the EFI entry is never listed, and the
    // small one, RAW, is listed by its drive letter.
    const QList<Listed> hidden = WithDisplay(all, "HidePartition");
    EXPECT_EQ(RangesOf(hidden), (std::vector<ByteRange>{{parts[0].StartByte(), parts[0].EndByte()}}));
    for (const Listed &l : hidden) {
        EXPECT_TRUE(l.hidden);
        EXPECT_EQ(l.kind, 2);
        EXPECT_EQ(l.path, diskPath);
    }
    // Only the 100 MiB gap is free space; the 8 MiB one is not.
    const QList<Listed> free = WithDisplay(all, "FreeSpace");
    EXPECT_EQ(RangesOf(free), (std::vector<ByteRange>{{parts[0].EndByte(), parts[1].StartByte()}}));
    for (const Listed &l : free)
        EXPECT_EQ(l.fsType, MFS_FreeSpace);
    // (A lettered volume is opened by its own node: its range starts at 0.)
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 1);
    EXPECT_EQ(lettered[0].end - lettered[0].start, parts[2].EndByte() - parts[2].StartByte());
    EXPECT_EQ(all.size(), 4);

    // EnumPartitions gives the same three entries, with sfdisk's byte ranges.
    QList<MPartitionEntry> entries;
    disks[0].device->EnumPartitions(&entries);
    ASSERT_EQ(entries.size(), parts.size());
    for (int i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(entries[i].start, parts[i].StartByte());
        EXPECT_EQ(entries[i].end, parts[i].EndByte());
    }

    // A second refresh adds nothing twice.
    EXPECT_EQ(ListDevices(node).size(), all.size());
}

// MBR: a 1128 MiB primary, 100 MiB gap, an extended partition with a
// 1128 MiB and a 64 MiB logical, 30 MiB of free space after it. The two big
// ones hold swap (no letter, so hidden), the small one nothing (RAW).
const char *kMbrScript = "label: dos\\n"
                         "start=2048, size=2310144, type=c\\n"
                         "start=2516992, size=2662400, type=5\\n"
                         "start=2519040, size=2310144, type=7\\n"
                         "start=4831232, size=131072, type=83\\n";
constexpr quint64 kMbrDiskBytes = 5240832ull * 512;

TEST_F(DiskEnum, MbrPrimaryAndLogicalPartitionsAndGapsMatchSfdisk)
{
    const QString image = dir.filePath("mbr.img");
    ASSERT_TRUE(MakeImage(image, kMbrDiskBytes, kMbrScript));
    const QList<Part> parts = SfdiskParts(image);
    ASSERT_EQ(parts.size(), 4); // primary, extended, two logicals
    const QString node = Attach(image, true);
    ASSERT_FALSE(node.isEmpty());
    ASSERT_EQ(fmtest::Run("mkswap", {node + "p1"}), 0);
    ASSERT_EQ(fmtest::Run("mkswap", {node + "p5"}), 0);

    const QList<Listed> all = ListDevices(node);
    EXPECT_EQ(RangesOf(WithDisplay(all, "HidePartition")),
              (std::vector<ByteRange>{{parts[0].StartByte(), parts[0].EndByte()},
                                      {parts[2].StartByte(), parts[2].EndByte()}}));
    EXPECT_EQ(RangesOf(WithDisplay(all, "FreeSpace")),
              (std::vector<ByteRange>{{parts[0].EndByte(), parts[2].StartByte()},
                                      {parts[3].EndByte(), kMbrDiskBytes}}));
    // The extended partition's own entry is a container, never a volume.
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 1);
    EXPECT_EQ(lettered[0].end - lettered[0].start, parts[3].EndByte() - parts[3].StartByte());
    EXPECT_EQ(all.size(), 6);
}

// Formats a partition and mounts it: FAT32 where the kernel has vfat, else
// exFAT through FUSE.
bool FormatAndMount(const QString &partition, const QString &mountPoint)
{
    if (fmtest::HaveTool("mkfs.vfat") &&
        fmtest::Run("mkfs.vfat", {"-F", "32", "-n", "FMTEST", partition}) == 0 &&
        fmtest::Run("mount", {"-t", "vfat", partition, mountPoint}) == 0)
        return true;
    return fmtest::HaveTool("mkfs.exfat") && fmtest::HaveTool("mount.exfat-fuse") &&
           fmtest::Run("mkfs.exfat", {"-L", "FMTEST", partition}) == 0 &&
           fmtest::Run("mount.exfat-fuse", {partition, mountPoint}) == 0;
}

TEST_F(DiskEnum, MountedPartitionIsListedByItsDriveLetterNotAsHidden)
{
    const QString image = dir.filePath("mbr-mounted.img");
    ASSERT_TRUE(MakeImage(image, kMbrDiskBytes, kMbrScript));
    const QList<Part> parts = SfdiskParts(image);
    ASSERT_EQ(parts.size(), 4);
    const QString node = Attach(image, true);
    ASSERT_FALSE(node.isEmpty());
    const QString target = dir.filePath("mnt");
    QDir().mkpath(target);
    if (!FormatAndMount(node + "p1", target))
        GTEST_SKIP() << "no FAT or exFAT mount available";
    mountPoint = target;
    // The unmounted logical partitions: swap (no letter, hidden) and one
    // without a file system (RAW: listed by its letter after the mounted one).
    ASSERT_EQ(fmtest::Run("mkswap", {node + "p5"}), 0);

    const QList<Listed> all = ListDevices(node);
    // The mounted primary is no hidden partition any more; the logical one still is.
    const QList<Listed> hidden = WithDisplay(all, "HidePartition");
    EXPECT_EQ(RangesOf(hidden), (std::vector<ByteRange>{{parts[2].StartByte(), parts[2].EndByte()}}));
    for (const Listed &l : hidden)
        EXPECT_TRUE(l.hidden);
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), 2);
    EXPECT_EQ(lettered[1].path, "\\\\.\\E:");
    EXPECT_EQ(lettered[1].end - lettered[1].start, parts[3].size * 512);
    EXPECT_TRUE(fmplat::MountPointOfDrive("E:").isEmpty());
    const Listed &volume = lettered[0];
    EXPECT_EQ(volume.path, "\\\\.\\D:");
    EXPECT_EQ(volume.kind, 2);
    EXPECT_FALSE(volume.hidden);
    EXPECT_EQ(volume.end - volume.start, parts[0].size * 512);
    EXPECT_TRUE(volume.display.endsWith("(" + volume.path.mid(4, 2) + ")")) << volume.display.toStdString();
    EXPECT_EQ(QDir(fmplat::MountPointOfDrive(volume.path.mid(4, 2))).canonicalPath(),
              QDir(target).canonicalPath());
    // Its bytes are the partition's: the boot sector of the file system.
    QByteArray boot(512, 0);
    ASSERT_TRUE(volume.device->Read(0, boot.data(), 512, 0, true));
    QFile raw(image);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    raw.seek(qint64(parts[0].StartByte()));
    EXPECT_EQ(boot, raw.read(512));
}

// Unmounted partitions: a 500 MiB FAT32 one (say, unmounted by its user to
// protect it), a RAW one and an exFAT logical one get drive letters after
// the mounted ext2 one, in partition order, and are listed like it; a swap
// partition of 1.07 GiB has none (hidden), a small unmounted ext2 one none
// (not listed). Only the mounted one has a folder path.
const char *kUnmountedScript = "label: dos\\n"
                               "size=500MiB, type=c\\n"
                               "size=64MiB, type=83\\n"
                               "size=32MiB, type=7\\n"
                               "type=5\\n"
                               "size=48MiB, type=7\\n"
                               "size=1100MiB, type=82\\n"
                               "size=16MiB, type=83\\n";

TEST_F(DiskEnum, UnmountedPartitionsGetLettersAfterTheMountedOnes)
{
    for (const char *tool : {"mkfs.vfat", "mcopy", "mkfs.exfat", "mkfs.ext2", "mkswap"})
        FM_REQUIRE_TOOL(tool);
    const QString image = dir.filePath("unmounted.img");
    ASSERT_TRUE(MakeImage(image, 1800 * MiB, kUnmountedScript));
    const QList<Part> parts = SfdiskParts(image);
    ASSERT_EQ(parts.size(), 7); // three primaries, the extended one, three logicals
    const QString node = Attach(image, true);
    ASSERT_FALSE(node.isEmpty());
    const QByteArray photo = QByteArray::fromHex("FFD8FFE000104A464946") + QByteArray(70000, '\x3C') + "\xFF\xD9";
    const QString photoPath = dir.filePath("holiday.jpg");
    {
        QFile f(photoPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(photo);
    }
    ASSERT_EQ(fmtest::Run("mkfs.vfat", {"-F", "32", "-n", "LOSTFAT", node + "p1"}), 0);
    ASSERT_EQ(fmtest::Run("mcopy", {"-i", node + "p1", photoPath, "::holiday.jpg"}), 0);
    ASSERT_EQ(fmtest::Run("mkfs.ext2", {"-q", "-F", node + "p2"}), 0);
    ASSERT_EQ(fmtest::Run("mkfs.exfat", {"-L", "CARD", node + "p5"}), 0);
    ASSERT_EQ(fmtest::Run("mkswap", {node + "p6"}), 0);
    ASSERT_EQ(fmtest::Run("mkfs.ext2", {"-q", "-F", node + "p7"}), 0);
    const QString target = dir.filePath("mnt");
    QDir().mkpath(target);
    const bool mounted = fmtest::Run("mount", {"-o", "ro", node + "p2", target}) == 0;
    if (mounted)
        mountPoint = target;

    const QList<Listed> all = ListDevices(node);
    // Letters: the mounted one first, then the unmounted ones in partition order.
    std::vector<int> order = {0, 2, 4};
    if (mounted)
        order.insert(order.begin(), 1);
    const QList<Listed> lettered = Lettered(all);
    ASSERT_EQ(lettered.size(), int(order.size()));
    for (size_t i = 0; i < order.size(); ++i) {
        const Part &p = parts[order[i]];
        SCOPED_TRACE(lettered[int(i)].path.toStdString());
        EXPECT_EQ(lettered[int(i)].path, QStringLiteral("\\\\.\\%1:").arg(QChar('D' + int(i))));
        EXPECT_EQ(lettered[int(i)].kind, 2);
        EXPECT_FALSE(lettered[int(i)].hidden);
        EXPECT_EQ(lettered[int(i)].end - lettered[int(i)].start, p.size * 512);
    }
    const Listed &fat = lettered[mounted ? 1 : 0];
    EXPECT_EQ(fat.fsType, MFS_FAT32);
    EXPECT_TRUE(fat.display.startsWith("LOSTFAT")) << fat.display.toStdString();
    EXPECT_EQ(lettered.last().fsType, MFS_ExFAT);
    const QString fatDrive = fat.path.mid(4, 2);
    EXPECT_TRUE(fmplat::MountPointOfDrive(fatDrive).isEmpty()) << "an unmounted volume has no folder path";
    EXPECT_EQ(fmplat::LocalPathOfDrivePath(fatDrive + "\\dir"), fatDrive + "\\dir");
    if (mounted) {
        EXPECT_EQ(fmplat::DriveOfLocalPath(target), "D:");
    }
    // Only the 1.07 GiB swap partition is hidden; the small ext2 one is not listed.
    EXPECT_EQ(RangesOf(WithDisplay(all, "HidePartition")),
              (std::vector<ByteRange>{{parts[5].StartByte(), parts[5].EndByte()}}));
    for (const Listed &l : all)
        EXPECT_FALSE(l.start == parts[6].StartByte() && l.end == parts[6].EndByte()) << l.display.toStdString();

    // The listed FAT32 volume is scanned like any other: its file comes back.
    fmtest::QuietCallback cb;
    auto *fm = static_cast<MFileManager *>(fat.device->GetFileManager());
    ASSERT_TRUE(fm);
    fm->SetCallback(&cb);
    IMScan *scan = CreateFat32DeleteScan(fat.device, &cb);
    ASSERT_NE(scan, nullptr);
    scan->Run();
    scan->Release();
    fm->FinishTree();
    MFileID root = 0, child = 0;
    ASSERT_TRUE(fm->GetRoot(&root));
    bool found = false;
    for (bool ok = fm->GetFirstChild(root, &child); ok && child; ok = fm->GetNextSibling(child, &child)) {
        const MFileRecord *r = MFileRecord::FromId(child);
        if (r->Name != "holiday.jpg")
            continue;
        found = true;
        const quint32 cs = fat.device->GetClusterSize();
        QByteArray data(int((r->Size + cs - 1) / cs * cs), 0);
        ASSERT_TRUE(fm->ReadFileData(child, 0, data.data(), quint32(data.size())));
        EXPECT_EQ(data.left(int(r->Size)), photo);
    }
    EXPECT_TRUE(found);
}

// A stick formatted without a partition table and mounted: its volume is
// listed once, by its drive letter, and no whole-disk device is added for it.
TEST_F(DiskEnum, StickWithoutTableIsListedOnceByItsLetter)
{
    const QString image = dir.filePath("stick.img");
    QFile::remove(image);
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(256 * MiB)));
    f.close();
    const QString node = Attach(image, false);
    ASSERT_FALSE(node.isEmpty());
    const QString target = dir.filePath("stick");
    QDir().mkpath(target);
    if (!FormatAndMount(node, target))
        GTEST_SKIP() << "no FAT or exFAT mount available";
    mountPoint = target;

    const QList<Listed> all = ListDevices(node);
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all[0].kind, 1);
    EXPECT_EQ(all[1].kind, 2);
    EXPECT_TRUE(all[1].path.endsWith(':')) << all[1].path.toStdString();
    EXPECT_EQ(all[1].end - all[1].start, 256 * MiB);
    EXPECT_TRUE(WithDisplay(all, "FreeSpace").isEmpty());
}

// A table a damaged or hostile disk might carry: a primary running past the
// disk, one starting past it, and an extended chain whose record points at
// itself with a logical partition running past the disk.
TEST_F(DiskEnum, CraftedTableThroughALoopDeviceGivesAListWithoutHang)
{
    const quint64 diskBytes = 4 * GiB;
    const QString image = dir.filePath("crafted.img");
    QFile::remove(image);
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(qint64(diskBytes)));
    auto record = [](std::initializer_list<std::array<quint32, 3>> table) {
        QByteArray b(512, 0);
        int i = 0;
        for (const auto &s : table) {
            const int at = 446 + 16 * i++;
            b[at + 4] = char(s[0]);
            for (int k = 0; k < 4; ++k) {
                b[at + 8 + k] = char(s[1] >> (8 * k));
                b[at + 12 + k] = char(s[2] >> (8 * k));
            }
        }
        b[510] = char(0x55);
        b[511] = char(0xAA);
        return b;
    };
    const quint32 extBase = 3000000;
    f.seek(0);
    f.write(record({{7, 2048, 0xFFFFFF00u}, {7, 0xF0000000u, 1000}, {5, extBase, 0xFFFFFFFFu}}));
    f.seek(qint64(extBase) * 512);
    f.write(record({{7, 2048, 0xFFFFFFFFu}, {5, 0, 100}}));
    f.close();
    const QString node = Attach(image, false);
    ASSERT_FALSE(node.isEmpty());

    const QList<Listed> all = ListDevices(node);
    for (const Listed &l : all) {
        EXPECT_LT(l.start, l.end) << l.display.toStdString();
        EXPECT_LE(l.end, diskBytes) << l.display.toStdString();
    }
    // Both entries that run past the end are cut at it; the one that starts
    // past it is dropped; the loop yields its logical partition once.
    EXPECT_EQ(RangesOf(WithDisplay(all, "HidePartition")),
              (std::vector<ByteRange>{{2048 * 512, diskBytes}, {(quint64(extBase) + 2048) * 512, diskBytes}}));
    EXPECT_TRUE(WithDisplay(all, "FreeSpace").isEmpty());
}

// 4096-byte logical sectors: the GPT sits at 4096 and its sector numbers
// count 4096-byte blocks.
TEST_F(DiskEnum, FourKibibyteSectorDiskReadsItsGptAtThatSize)
{
    const quint64 diskBytes = 312576ull * 4096;
    const QString image = dir.filePath("gpt4k.img");
    QFile::remove(image);
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(qint64(diskBytes)));
    f.close();
    QByteArray out;
    ASSERT_EQ(fmtest::Run("losetup", {"--find", "--show", "-b", "4096", image}, &out), 0);
    manualLoop = QString::fromUtf8(out).trimmed();
    ASSERT_EQ(fmtest::Shell(QStringLiteral("printf 'label: gpt\\nstart=256, size=281600, name=\"big\"\\n"
                                           "start=307456, size=4096\\n' | sfdisk -q '%1'")
                                .arg(manualLoop)),
              0);
    const QList<Part> parts = SfdiskParts(manualLoop);
    ASSERT_EQ(parts.size(), 2);
    ASSERT_EQ(parts[0].sectorSize, 4096u);

    const QList<Listed> all = ListDevices(manualLoop);
    EXPECT_EQ(RangesOf(WithDisplay(all, "HidePartition")),
              (std::vector<ByteRange>{{parts[0].StartByte(), parts[0].EndByte()}}));
    EXPECT_EQ(RangesOf(WithDisplay(all, "FreeSpace")),
              (std::vector<ByteRange>{{parts[0].EndByte(), parts[1].StartByte()}}));
}

} // namespace

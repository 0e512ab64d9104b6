// The device enumerator over real partitioned disks: loop devices over sparse
// images made with sfdisk, compared against what sfdisk reads back.
#include <gtest/gtest.h>

#include <array>

#include <QFile>
#include <QTemporaryDir>

#include "EnumFixtures.h"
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

// GPT: a 1.25 GiB entry without a file system, a 100 MiB gap, a 1 GiB EFI
// system entry, a gap of exactly 8 MiB, a small entry, 4 MiB to the end.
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

    const QList<Listed> all = ListDevices(node);
    const QString diskPath = QStringLiteral("\\\\.\\PhysicalDrive0");
    const QList<Listed> disks = WithDisplay(all, "Disk 0");
    ASSERT_EQ(disks.size(), 1);
    EXPECT_EQ(disks[0].kind, 1);
    EXPECT_EQ(disks[0].path, diskPath);
    EXPECT_EQ(disks[0].device->GetSize(), kGptDiskBytes);

    // Only the data entry is hidden: the EFI entry is never listed and the
    // small one is under 1 GiB.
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
    EXPECT_EQ(all.size(), 3);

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
// 1128 MiB and a 64 MiB logical, 30 MiB of free space after it.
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

    const QList<Listed> all = ListDevices(node);
    EXPECT_EQ(RangesOf(WithDisplay(all, "HidePartition")),
              (std::vector<ByteRange>{{parts[0].StartByte(), parts[0].EndByte()},
                                      {parts[2].StartByte(), parts[2].EndByte()}}));
    EXPECT_EQ(RangesOf(WithDisplay(all, "FreeSpace")),
              (std::vector<ByteRange>{{parts[0].EndByte(), parts[2].StartByte()},
                                      {parts[3].EndByte(), kMbrDiskBytes}}));
    EXPECT_EQ(all.size(), 5);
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
    // The unmounted logical partition carries a labelled file system: the
    // hidden device is shown by its label.
    const bool labelled = fmtest::HaveTool("mkfs.exfat") &&
                          fmtest::Run("mkfs.exfat", {"-L", "KEEPME", node + "p5"}) == 0;

    const QList<Listed> all = ListDevices(node);
    // The mounted primary is no hidden partition any more; the logical one still is.
    const QList<Listed> hidden = WithDisplay(all, labelled ? "KEEPME" : "HidePartition");
    EXPECT_EQ(RangesOf(hidden), (std::vector<ByteRange>{{parts[2].StartByte(), parts[2].EndByte()}}));
    for (const Listed &l : hidden)
        EXPECT_TRUE(l.hidden);
    QList<Listed> lettered;
    for (const Listed &l : all)
        if (l.path.size() == 6 && l.path.startsWith("\\\\.\\") && l.path.endsWith(':'))
            lettered.append(l);
    ASSERT_EQ(lettered.size(), 1);
    const Listed &volume = lettered[0];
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

// Device objects: opening images and drives, clamped reads, partitions carved
// out of a device, cluster-size rules and display names.
#include "DeviceTestSupport.h"
#include "FmTestSupport.h"
#include "storage/Storage.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstring>
#include <memory>

using namespace devtest;
using namespace fmtest;

namespace {

constexpr int kImageSize = 1 << 20;

class PatternImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath("pattern.img");
        ASSERT_TRUE(WritePatternFile(m_path, kImageSize));
    }
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST_F(PatternImage, UnrecognisedImageOpensAsDiskImage)
{
    DevicePtr device(OpenDevice(m_path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetType(), MDeviceKind_DiskImage);
    EXPECT_TRUE(device->IsDiskImage());
    EXPECT_TRUE(device->IsDisk());
    EXPECT_EQ(device->GetDisplayName(), "DiskImg");
    EXPECT_EQ(device->GetKindLabel(), "Disk");
    EXPECT_EQ(device->GetName(), "NoName");
    EXPECT_EQ(device->GetPath(), m_path);
    EXPECT_EQ(device->GetSize(), quint64(kImageSize));
    EXPECT_EQ(device->GetSectorSize(), 512u);
    EXPECT_EQ(device->GetClusterSize(), 512u);
    EXPECT_EQ(device->GetFileSystemType(), 0);
    EXPECT_TRUE(device->UsesBackupBootSector()) << "no boot sector was recognised";
    EXPECT_EQ(device->GetDiskNumber(), -1);
    quint64 start = 1, end = 0;
    device->GetRange(&start, &end);
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, quint64(kImageSize));
}

TEST(DeviceImage, BlankFileOpensAsDiskImage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("blank.img");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(4 << 20));
    f.close();
    DevicePtr device(OpenDevice(path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetType(), 8);
    EXPECT_EQ(device->GetDisplayName(), "DiskImg");
    EXPECT_EQ(device->GetSize(), quint64(4 << 20));
}

TEST_F(PatternImage, PartitionImageWithoutFileSystemKeepsItsKind)
{
    DevicePtr device(OpenDevice(m_path, MDeviceKind_PartitionImage));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetType(), MDeviceKind_PartitionImage);
    EXPECT_EQ(device->GetKindLabel(), "Partition");
    // The name of type 0 is "Unknown", which is not empty, so it is shown.
    EXPECT_EQ(device->GetDisplayName(), "PartitionImg(Unknown)");
    EXPECT_EQ(device->GetSize(), quint64(kImageSize));
    EXPECT_TRUE(device->UsesBackupBootSector());
}

TEST(DeviceImage, MissingImageDoesNotOpen)
{
    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString path = "/nonexistent/fm/image.img";
    EXPECT_FALSE(device->Open(&path));
    EXPECT_EQ(device->GetLastError(), quint32(ENOENT));
    EXPECT_FALSE(device->Open(nullptr));
    delete device;
}

TEST_F(PatternImage, ClampedReads)
{
    DevicePtr device(OpenDevice(m_path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    struct Case {
        const char *what;
        quint64 offset;
        quint32 length;
        bool result;
        int validBytes; // bytes that must equal the image; the rest of the buffer is checked below
        bool tailZero;  // true: the rest is zero; false: the rest is untouched
    } cases[] = {
        {"inside", 4096, 512, true, 512, false},
        {"ends 100 bytes past the end", kImageSize - 412, 512, true, 412, true},
        {"ends exactly at the end", kImageSize - 512, 512, true, 512, false},
        {"starts at the end", kImageSize, 512, false, 0, false},
        {"starts past the end", kImageSize + 4096, 512, false, 0, false},
        {"huge offset", ~0ull - 10, 512, false, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray buffer(int(c.length), char(0xAA));
        EXPECT_EQ(device->Read(c.offset, buffer.data(), c.length, 0, true), c.result);
        EXPECT_EQ(buffer.left(c.validBytes), PatternBytes(c.offset, c.validBytes));
        const QByteArray rest = buffer.mid(c.validBytes);
        EXPECT_EQ(rest, QByteArray(rest.size(), c.tailZero ? char(0) : char(0xAA)));
    }
    EXPECT_FALSE(device->Read(0, nullptr, 512, 0, true));
}

TEST_F(PatternImage, RelativeAndClusterReadsAddTheStartOffset)
{
    DevicePtr device(OpenDevice(m_path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    device->SetStartOffset(1024);
    device->SetClusterSize(4096);
    ASSERT_EQ(device->GetClusterSize(), 4096u);
    QByteArray buffer(64, 0);
    ASSERT_TRUE(device->ReadRelative(10, buffer.data(), 64, 0));
    EXPECT_EQ(buffer, PatternBytes(1034, 64));
    ASSERT_TRUE(device->ReadCluster(3, buffer.data(), 64, 0));
    EXPECT_EQ(buffer, PatternBytes(3 * 4096 + 1024, 64));
    EXPECT_EQ(device->ClusterToOffset(3), 3u * 4096 + 1024);
    EXPECT_EQ(device->OffsetToCluster(3 * 4096 + 1024 + 4095), 3u);
    EXPECT_FALSE(device->ReadCluster(~0ull / 2, buffer.data(), 64, 0));
}

TEST_F(PatternImage, PartitionsAreFoundAgainAndNamedInOrder)
{
    DevicePtr image(OpenDevice(m_path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(image.get());
    IMDevice *first = image->GetOrCreatePartition(65536, 131072);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetDisplayName(), "Partition1(Unknown)");
    EXPECT_EQ(first->GetType(), MDeviceKind_PartitionImage);
    EXPECT_EQ(first->GetParent(), image.get());
    EXPECT_EQ(first->GetSize(), 65536u);
    EXPECT_EQ(image->GetOrCreatePartition(65536, 131072), first);

    IMDevice *second = image->GetOrCreatePartition(262144, 4ull << 30);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetDisplayName(), "Partition2(Unknown)");
    quint64 start = 0, end = 0;
    second->GetRange(&start, &end);
    EXPECT_EQ(start, 262144u);
    EXPECT_EQ(end, quint64(kImageSize)) << "a partition ends where its parent ends";
    EXPECT_EQ(second->GetSize(), quint64(kImageSize - 262144));
    // Children are linked newest first.
    EXPECT_EQ(image->GetFirstChild(), second);
    EXPECT_EQ(second->GetNextSibling(), first);

    QByteArray buffer(100, 0);
    ASSERT_TRUE(second->Read(0, buffer.data(), 100, 0, true));
    EXPECT_EQ(buffer, PatternBytes(262144, 100));
    EXPECT_EQ(second->RelativeToAbsolute(100), 262244u);

    IMDevice *third = image->CreatePartition(524288, 589824, 4096, 1024, MFS_FAT32);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetDisplayName(), "Partition3(FAT32)");
    EXPECT_EQ(third->GetType(), MDeviceKind_PartitionImage);
    EXPECT_EQ(third->GetClusterSize(), 4096u);
    EXPECT_EQ(third->GetStartOffset(), 1024u);
    EXPECT_EQ(third->GetFileSystemType(), MFS_FAT32);
    EXPECT_TRUE(third->Matches(m_path.toUpper(), 524288, 589824, 4096, 1024));
    EXPECT_FALSE(third->Matches(m_path, 524288, 589824, 512, 1024));
}

TEST(DeviceKinds, PartitionKindFollowsTheParent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("disk.img");
    ASSERT_TRUE(WritePatternFile(path, 65536));
    // A plain file stands in for a drive of each kind here.
    struct Case {
        qint32 parent, child;
    } cases[] = {{1, 2}, {2, 2}, {3, 4}, {4, 4}, {10, 11}, {11, 11}, {8, 9}, {9, 9}, {5, 5}, {6, 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parent);
        MDevice *parent = CreateDevice(c.parent);
        QString p = path;
        ASSERT_TRUE(parent->Open(&p));
        ASSERT_EQ(parent->GetType(), c.parent);
        IMDevice *child = parent->CreatePartition(512, 4096, 512, 0, 0);
        ASSERT_TRUE(child);
        EXPECT_EQ(child->GetType(), c.child);
        delete parent;
    }
}

TEST(DeviceClusterSize, OnlyGrowingMultiplesOf512UpTo1MiB)
{
    struct Case {
        const char *name;
        quint32 from, to, expect;
    } cases[] = {
        {"Partition1(NTFS)", 32768, 4096, 32768},  {"Partition1(NTFS)", 32768, 65536, 65536},
        {"Partition1(NTFS)", 4096, 4096, 4096},    {"Partition1(NTFS)", 4096, 6000, 4096},
        {"Partition1(NTFS)", 4096, 1 << 20, 1 << 20}, {"Partition1(NTFS)", 4096, (1 << 20) + 512, 4096},
        {"Deep", 32768, 4096, 4096},                {"deep", 32768, 512, 512},
        {"Deep", 512, 700, 700},                    {"Deeper", 32768, 4096, 32768},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 %2->%3").arg(c.name).arg(c.from).arg(c.to).toStdString());
        MDevice *device = CreateDevice(MDeviceKind_Partition);
        device->SetDisplayName("Deep");
        device->SetClusterSize(c.from);
        device->SetDisplayName(c.name);
        device->SetClusterSize(c.to);
        EXPECT_EQ(device->GetClusterSize(), c.expect);
        delete device;
    }
}

TEST(DeviceNames, DiskDisplayNameTakesTheNumberAtTheEnd)
{
    EXPECT_EQ(MDevice::DiskDisplayName("\\\\.\\PhysicalDrive12"), "Disk 12");
    EXPECT_EQ(MDevice::DiskDisplayName("\\\\.\\PhysicalDrive0"), "Disk 0");
    EXPECT_EQ(MDevice::FileSystemName(5), "HFSP");
    EXPECT_EQ(MDevice::FileSystemName(8), "FreeSpace");
    EXPECT_EQ(MDevice::FileSystemName(9), "");
}

// The 13th listed drive is "\\.\PhysicalDrive12"; a plain file stands in for it.
TEST(DeviceNames, TwelfthDriveOpensAsDisk12)
{
    QTemporaryDir dir;
    QStringList nodes;
    for (int i = 0; i < 12; ++i)
        nodes << dir.filePath(QString("missing%1").arg(i));
    const QString disk = dir.filePath("disk12.img");
    ASSERT_TRUE(WritePatternFile(disk, 65536));
    nodes << disk;
    ScopedDrives drives(nodes.join(':'));
    DevicePtr device(OpenDevice("\\\\.\\PhysicalDrive12", MDeviceKind_Disk));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetDisplayName(), "Disk 12");
    EXPECT_EQ(device->GetDiskNumber(), 12);
    EXPECT_EQ(device->GetName(), "\\\\.\\PhysicalDrive12");
    EXPECT_EQ(device->GetSize(), 65536u);
    EXPECT_EQ(OpenDevice("\\\\.\\PhysicalDrive3", MDeviceKind_Disk), nullptr);
}

TEST_F(PatternImage, CloneIsAnOpenedChildWithTheSameLayout)
{
    DevicePtr image(OpenDevice(m_path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(image.get());
    RecordingCallback cb;
    static_cast<MFileManager *>(image->GetFileManager())->SetCallback(&cb);
    image->SetStartOffset(2048);
    image->SetAuxValue(77);
    const quint8 boot[4] = {1, 2, 3, 4};
    image->SetBootSectorOverride(boot, 4, 0);
    IMDevice *clone = image->Clone();
    ASSERT_TRUE(clone);
    clone->SetDisplayName("Deep");
    EXPECT_EQ(clone->GetParent(), image.get());
    EXPECT_EQ(image->GetFirstChild(), clone);
    EXPECT_EQ(clone->GetStartOffset(), 2048u);
    EXPECT_EQ(clone->GetAuxValue(), 77u);
    EXPECT_EQ(clone->GetSize(), image->GetSize());
    EXPECT_FALSE(clone->UsesBackupBootSector());
    ASSERT_TRUE(clone->GetBootSectorOverride());
    EXPECT_EQ(std::memcmp(clone->GetBootSectorOverride(), boot, 4), 0);
    EXPECT_EQ(static_cast<MFileManager *>(clone->GetFileManager())->GetCallback(), &cb);
    QByteArray buffer(32, 0);
    ASSERT_TRUE(clone->Read(100, buffer.data(), 32, 0, true));
    EXPECT_EQ(buffer, PatternBytes(100, 32));

    // Releasing the first child drops the clone; the other children stay, unlinked.
    IMDevice *part = image->GetOrCreatePartition(0, 4096);
    ASSERT_TRUE(part);
    IMDevice *newest = image->Clone();
    ASSERT_TRUE(newest);
    image->ReleaseFirstChild();
    EXPECT_EQ(image->GetFirstChild(), nullptr);
    EXPECT_EQ(part->GetParent(), nullptr);
    EXPECT_EQ(clone->GetParent(), nullptr);
    delete static_cast<MDevice *>(part);
    delete static_cast<MDevice *>(clone);
}

TEST(DeviceOverride, EmptyOverrideIsIgnored)
{
    MDevice *device = CreateDevice(MDeviceKind_Partition);
    EXPECT_EQ(device->GetBootSectorOverride(), nullptr);
    EXPECT_TRUE(device->UsesBackupBootSector());
    const quint8 boot[2] = {9, 9};
    device->SetBootSectorOverride(nullptr, 2, 0);
    device->SetBootSectorOverride(boot, 0, 0);
    EXPECT_EQ(device->GetBootSectorOverride(), nullptr);
    EXPECT_TRUE(device->UsesBackupBootSector());
    MDeviceGeometry g;
    g.size = 1000;
    g.rangeStart = 10;
    g.rangeEnd = 1010;
    g.startOffset = 5;
    g.clusterSize = 1024;
    g.fileSystemType = MFS_ExFAT;
    g.auxValue = 9;
    device->SetGeometry(g);
    MDeviceGeometry back;
    device->GetGeometry(&back);
    EXPECT_EQ(back.device, device);
    EXPECT_EQ(back.size, 1000u);
    EXPECT_EQ(back.rangeStart, 10u);
    EXPECT_EQ(back.rangeEnd, 1010u);
    EXPECT_EQ(back.startOffset, 5u);
    EXPECT_EQ(back.clusterSize, 1024u);
    EXPECT_EQ(back.fileSystemType, MFS_ExFAT);
    EXPECT_EQ(back.auxValue, 0u) << "SetGeometry does not take the spare value";
    delete device;
}

// ---------------------------------------------------------------- real drives

TEST(DeviceDrives, LoopDeviceOpensAsPhysicalDrive)
{
    FM_REQUIRE_ROOT();
    const QString image = FixtureDir() + "/device-loop.img";
    ASSERT_TRUE(WritePatternFile(image, 4 << 20));
    LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    ScopedDrives drives("/nonexistent/fm-drive:" + loop.node());
    DevicePtr device(OpenDevice("\\\\.\\PhysicalDrive1", MDeviceKind_Disk));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetType(), MDeviceKind_Disk);
    EXPECT_EQ(device->GetName(), "\\\\.\\PhysicalDrive1");
    EXPECT_EQ(device->GetDisplayName(), "Disk 1");
    EXPECT_EQ(device->GetDiskNumber(), 1);
    EXPECT_EQ(device->GetSize(), quint64(4 << 20));
    EXPECT_EQ(device->GetSectorSize(), 512u);
    EXPECT_EQ(device->GetUsedSize(), device->GetSize());
    QByteArray buffer(4096, 0);
    ASSERT_TRUE(device->Read((4 << 20) - 4096, buffer.data(), 4096, 0, true));
    EXPECT_EQ(buffer, PatternBytes((4 << 20) - 4096, 4096));
}

TEST(DeviceDrives, MountedPartitionOpensWithItsLetterAndLabel)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    FM_REQUIRE_TOOL("mkfs.ext2");
    const QString image = FixtureDir() + "/device-volume.img";
    QFile::remove(image);
    ASSERT_EQ(Shell(QString("truncate -s 16M '%1' && printf 'label: gpt\\nstart=2048, size=16384\\n' | sfdisk -q '%1'")
                        .arg(image)),
              0);
    LoopDevice loop(image, true);
    ASSERT_TRUE(loop.ok());
    const QString part = loop.node() + "p1";
    if (!QFileInfo::exists(part))
        fmtest::Run("partx", {"-a", loop.node()});
    ASSERT_TRUE(QFileInfo::exists(part));
    ASSERT_EQ(fmtest::Run("mkfs.ext2", {"-q", "-F", "-L", "FMVOL", part}), 0);
    QTemporaryDir mountDir;
    ASSERT_EQ(fmtest::Run("mount", {"-o", "ro", part, mountDir.path()}), 0);
    struct Unmount {
        QString dir, node;
        ~Unmount()
        {
            fmtest::Unmount(dir);
            fmtest::Run("partx", {"-d", node});
        }
    } unmount{mountDir.path(), loop.node()};

    ScopedDrives drives(loop.node());
    DevicePtr device(OpenDevice("\\\\.\\D:", MDeviceKind_Partition));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetDisplayName(), "FMVOL(D:)");
    EXPECT_EQ(device->GetDiskNumber(), 0);
    EXPECT_EQ(device->GetSize(), 16384u * 512);
    // ext2 is no file system the engine reads.
    EXPECT_EQ(device->GetFileSystemType(), MFS_ZERO);
    EXPECT_TRUE(device->HasNoFileSystem());
    EXPECT_EQ(device->GetClusterSize(), device->GetSectorSize());
    EXPECT_EQ(device->GetStartOffset(), 0u);
    EXPECT_TRUE(device->UsesBackupBootSector());
    quint64 freeBytes = 0;
    ASSERT_TRUE(fmplat::FreeBytesOfDrive("D:", &freeBytes));
    EXPECT_EQ(device->GetUsedSize(), device->GetSize() - freeBytes);
    EXPECT_GT(device->GetUsedSize(), 0u);
}

// ---------------------------------------------------------------- real file systems

namespace {

// An 8 MiB NTFS volume made by mkntfs, cached in the fixture folder.
QString ntfsVolumeImage()
{
    const QString path = FixtureDir() + "/device-ntfs-volume.img";
    if (QFileInfo(path).size() == 8 << 20)
        return path;
    QFile::remove(path);
    if (Shell(QString("truncate -s 8M '%1' && mkntfs -F -Q -q -c 4096 -L FMNTFS '%1' >/dev/null 2>&1").arg(path)) != 0)
        return {};
    return path;
}

} // namespace

TEST(DeviceImage, NtfsVolumeImageOpensAsPartitionImage)
{
    FM_REQUIRE_TOOL("mkntfs");
    const QString path = ntfsVolumeImage();
    ASSERT_FALSE(path.isEmpty());
    DevicePtr device(OpenDevice(path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    EXPECT_EQ(device->GetType(), MDeviceKind_PartitionImage);
    EXPECT_EQ(device->GetKindLabel(), "Partition");
    EXPECT_EQ(device->GetDisplayName(), "PartitionImg(NTFS)");
    EXPECT_EQ(device->GetFileSystemType(), MFS_NTFS);
    EXPECT_EQ(device->GetClusterSize(), 4096u);
    EXPECT_EQ(device->GetStartOffset(), 0u);
    EXPECT_FALSE(device->UsesBackupBootSector());
    EXPECT_FALSE(device->HasNoFileSystem());
    EXPECT_GE(device->GetSize(), 16383u * 512);
    EXPECT_LE(device->GetSize(), quint64(8 << 20));
    ASSERT_TRUE(device->GetBootSectorOverride());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(device->GetBootSectorOverride()) + 3, 4), "NTFS");
}

// A disk image whose second partition holds the NTFS volume: the partition
// found there is probed and named after its file system.
TEST(DeviceImage, PartitionOfADiskImageIsProbed)
{
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("sfdisk");
    const QString volume = ntfsVolumeImage();
    ASSERT_FALSE(volume.isEmpty());
    QTemporaryDir dir;
    const QString disk = dir.filePath("disk.img");
    ASSERT_EQ(Shell(QString("truncate -s 24M '%1' && printf 'label: dos\\nstart=2048, size=4096, type=83\\n"
                            "start=8192, size=16384, type=7\\n' | sfdisk -q '%1' && "
                            "dd if='%2' of='%1' bs=512 seek=8192 conv=notrunc status=none")
                        .arg(disk, volume)),
              0);
    DevicePtr image(OpenDevice(disk, MDeviceKind_ImageOpening));
    ASSERT_TRUE(image.get());
    ASSERT_EQ(image->GetType(), MDeviceKind_DiskImage);
    IMDevice *empty = image->GetOrCreatePartition(2048 * 512, 6144 * 512);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetDisplayName(), "Partition1(Unknown)");
    EXPECT_TRUE(empty->UsesBackupBootSector());
    IMDevice *ntfs = image->GetOrCreatePartition(8192 * 512, 24576ull * 512);
    ASSERT_TRUE(ntfs);
    EXPECT_EQ(ntfs->GetDisplayName(), "Partition2(NTFS)");
    EXPECT_EQ(ntfs->GetFileSystemType(), MFS_NTFS);
    EXPECT_EQ(ntfs->GetClusterSize(), 4096u);
    EXPECT_FALSE(ntfs->UsesBackupBootSector());
    QByteArray boot(512, 0);
    ASSERT_TRUE(ntfs->ReadRelative(0, boot.data(), 512, 0));
    EXPECT_EQ(boot.mid(3, 4), "NTFS");
}

namespace {

// The trailer the disk tools append after the engine's block: a body of L
// bytes, u32 L and u32 0x84590134, with L + 8 a multiple of 512.
bool appendTrailer(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::Append))
        return false;
    const quint32 bodyLength = 504;
    QByteArray tail(int(bodyLength) + 8, '\0');
    for (int i = 0; i < 4; ++i) {
        tail[int(bodyLength) + i] = char(bodyLength >> (8 * i));
        tail[int(bodyLength) + 4 + i] = char(quint32(0x84590134) >> (8 * i));
    }
    return f.write(tail) == tail.size();
}

} // namespace

// An image the engine wrote of a drive carries its block: opened once the
// disk tools' trailer follows it, kind, size and names come from the block,
// and the block is not part of the device.
TEST_F(PatternImage, SavedImageOpensFromItsBlock)
{
    ScopedDrives drives(m_path);
    DevicePtr source(OpenDevice("\\\\.\\PhysicalDrive0", MDeviceKind_Disk));
    ASSERT_TRUE(source.get());
    ASSERT_EQ(source->GetSize(), quint64(kImageSize));
    RecordingCallback cb;
    QString target = m_dir.filePath("saved.img");
    ASSERT_TRUE(source->SaveImage(&target, &cb));

    {
        // Without the trailer the block is not found: a plain disk image.
        DevicePtr plain(OpenDevice(target, MDeviceKind_ImageOpening));
        ASSERT_TRUE(plain.get());
        EXPECT_EQ(plain->GetDisplayName(), "DiskImg");
        EXPECT_EQ(plain->GetSize(), quint64(QFileInfo(target).size()));
    }
    ASSERT_TRUE(appendTrailer(target));
    DevicePtr saved(OpenDevice(target, MDeviceKind_ImageOpening));
    ASSERT_TRUE(saved.get());
    EXPECT_EQ(saved->GetType(), MDeviceKind_DiskImage);
    EXPECT_EQ(saved->GetSize(), quint64(kImageSize));
    EXPECT_EQ(saved->GetName(), "\\\\.\\PhysicalDrive0") << "the stored name is the source's name";
    EXPECT_EQ(saved->GetDisplayName(), "Disk 0");
    EXPECT_EQ(saved->GetKindLabel(), "Disk");
    QByteArray buffer(1024, char(0xAA));
    ASSERT_TRUE(saved->Read(kImageSize - 512, buffer.data(), 1024, 0, true));
    EXPECT_EQ(buffer.left(512), PatternBytes(kImageSize - 512, 512));
    EXPECT_EQ(buffer.mid(512), QByteArray(512, 0)) << "the block is not device data";
}

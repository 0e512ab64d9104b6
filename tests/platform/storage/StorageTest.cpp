// The Windows device namespace over Linux block devices: drive numbering,
// volume GUID names, drive letters and the queries behind them.
#include "FmTestSupport.h"
#include "SysfsView.h"
#include "storage/Storage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>
#include <sys/stat.h>
#include <sys/statvfs.h>

using namespace fmtest;

namespace {

// Limits the device listing to the given nodes, joined by colons, for one scope. The order of the
// list sets the drive numbers. The destructor unsets the variable rather than putting an older
// value back, so two of these must not overlap.
class ScopedDrives {
public:
    explicit ScopedDrives(const QString &nodes) { qputenv("FM_PHYSICAL_DRIVES", nodes.toUtf8()); }
    ~ScopedDrives() { qunsetenv("FM_PHYSICAL_DRIVES"); }
};

// A sparse image laid out by sfdisk, attached with its partitions. This
// kernel may not parse partition tables itself; partx then adds them.
class PartitionedLoop {
public:
    // Each failed step returns early and leaves the object not ok(), since a constructor cannot
    // use ASSERT; a test has to check ok() before it uses the nodes.
    PartitionedLoop(const QString &name, const QString &layout, quint64 mib)
    {
        m_image = FixtureDir() + "/" + name;
        // truncate keeps the bytes of a file that is already there, so an image left by an earlier
        // run could bring its old table or file systems along. A new file reads as zeros.
        QFile::remove(m_image);
        // The layout is printf's format string: the \\n of the literals below reaches the shell as
        // \n, and printf makes line ends of it. A percent sign or a single quote in a layout would
        // break the command.
        if (Shell(QStringLiteral("truncate -s %1M '%2' && printf '%3' | sfdisk -q '%2'")
                      .arg(mib).arg(m_image, layout)) != 0)
            return;
        m_loop = std::make_unique<LoopDevice>(m_image, true);
        if (!m_loop->ok())
            return;
        if (!QFileInfo::exists(partition(1)))
            fmtest::Run("partx", {"-a", m_loop->node()});
    }
    // The body runs before m_loop is destroyed, so the partitions are dropped while the loop
    // device is still attached.
    ~PartitionedLoop()
    {
        if (m_loop && m_loop->ok())
            fmtest::Run("partx", {"-d", m_loop->node()});
    }
    // Looks for the partition node anew at each call, and for the first one alone; a layout whose
    // second partition is missing still counts as ok.
    bool ok() const { return m_loop && m_loop->ok() && QFileInfo::exists(partition(1)); }
    QString node() const { return m_loop ? m_loop->node() : QString(); }
    // A disk name that ends in a digit takes a "p" before the partition number: /dev/loop3 gives
    // /dev/loop3p1.
    QString partition(int n) const { return QStringLiteral("%1p%2").arg(node()).arg(n); }
    QString image() const { return m_image; }

private:
    QString m_image;
    std::unique_ptr<LoopDevice> m_loop;
};

// Unmounts on scope exit.
class ScopedMount {
public:
    // Declare it after the loop device and the folder it uses: locals are destroyed in reverse
    // order, so the unmount then comes before the folder is removed and the device detached.
    ScopedMount(const QString &node, const QString &dir) : m_dir(dir)
    {
        // Read-only, so that mounting does not change the image. A failure is kept in m_ok instead
        // of failing the test, since a host may lack the file system.
        m_ok = Run("mount", {"-o", "ro", node, dir}) == 0;
    }
    ~ScopedMount()
    {
        if (m_ok)
            Unmount(m_dir);
    }
    bool ok() const { return m_ok; }

private:
    QString m_dir;
    bool m_ok = false;
};

// Resolves symbolic links, so a temporary folder reached through a link compares equal to the path
// the mount is listed under. A path that does not exist gives an empty string, so two missing
// paths would compare equal too.
QString canonicalPath(const QString &p) { return QFileInfo(p).canonicalFilePath(); }

// Starts and sizes are in sectors of 512 bytes: "one" covers 1 MiB to 3 MiB, "two" 4 MiB to 8 MiB.
// That leaves the end of a 16 MiB image free for the backup table GPT keeps there. The uuids are
// fixed because the tests expect them, in upper case, in the volume names.
const QString kGptLayout = QStringLiteral(
    "label: gpt\\n"
    "first-lba: 2048\\n"
    "start=2048, size=4096, uuid=3f2504e0-4f89-41d3-9a0c-0305e82c3301, name=one\\n"
    "start=8192, size=8192, uuid=9a4e1c77-1b2d-4e3f-8a5b-6c7d8e9f0a1b, name=two\\n");
// The same two stretches under a DOS table, which stores no uuid for a partition. The fixed
// label-id gives each newly built image the same disk signature, which the test of stable names
// needs.
const QString kMbrLayout = QStringLiteral(
    "label: dos\\n"
    "label-id: 0x1234abcd\\n"
    "start=2048, size=4096, type=83\\n"
    "start=8192, size=8192, type=83\\n");

} // namespace

TEST(StorageNames, RestrictedDrivesAreNumberedInTheGivenOrder)
{
    // Neither image is ever created: numbering has to work for nodes that are missing. They are
    // given as b, then a, so a listing that sorted by name would fail.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString a = dir.filePath("a.img"), b = dir.filePath("b.img");
    ScopedDrives drives(b + ":" + a);
    const QList<fmplat::DiskInfo> list = fmplat::PhysicalDrives();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].name, "\\\\.\\PhysicalDrive0");
    EXPECT_EQ(list[0].node, b);
    EXPECT_EQ(list[1].name, "\\\\.\\PhysicalDrive1");
    EXPECT_EQ(list[1].node, a);
    // The missing nodes keep their numbers and report no media.
    EXPECT_FALSE(list[0].hasMedia);
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\PhysicalDrive1"), a);
    // Device names are matched without regard to case.
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\physicaldrive0"), b);
    EXPECT_EQ(fmplat::DiskNumberOfDevice("\\\\.\\PhysicalDrive1"), 1);
    // Two drives are listed, so 2 is the first number past the end.
    EXPECT_EQ(fmplat::DiskNumberOfDevice("\\\\.\\PhysicalDrive2"), -1);
}

TEST(StorageNames, UnknownNamesAndImagePathsPassThrough)
{
    // One missing node as the whole list keeps the host's own disks out, so that a real drive 7 or
    // Q: cannot make these names resolve.
    ScopedDrives drives("/nonexistent/fm-disk");
    struct Case {
        QString name;
    } cases[] = {{"\\\\.\\PhysicalDrive7"}, {"/tmp/some image.img"}, {"\\\\.\\Q:"},
                 {"\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\"}, {"relative.img"}};
    for (const Case &c : cases)
        EXPECT_EQ(fmplat::ResolveDevicePath(c.name), c.name) << c.name.toStdString();

    int error = 0;
    // Two ways to the same error: drive 7 is not listed, so its name stays as it is and is no
    // existing path; drive 0 is listed, but its node does not exist.
    EXPECT_EQ(fmplat::OpenReadOnly("\\\\.\\PhysicalDrive7", &error), -1);
    EXPECT_EQ(error, ENOENT);
    error = 0;
    EXPECT_EQ(fmplat::OpenReadOnly("\\\\.\\PhysicalDrive0", &error), -1);
    EXPECT_EQ(error, ENOENT);
    EXPECT_EQ(fmplat::LocalPathOfDrivePath("Q:\\dir\\file"), "Q:\\dir\\file");
    EXPECT_TRUE(fmplat::MountPointOfDrive("Q:").isEmpty());
    quint64 free = 0;
    EXPECT_FALSE(fmplat::FreeBytesOfDrive("Q:", &free));
}

TEST(StorageNames, ImageFileLengthAndSectorSize)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.img");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 12345 is no multiple of 512 (24 sectors and 57 bytes), so a length rounded to sectors would
    // show.
    f.write(QByteArray(12345, 'x'));
    f.close();
    int error = 0;
    const int fd = fmplat::OpenReadOnly(path, &error);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(fmplat::DeviceLength(fd), 12345u);
    EXPECT_EQ(fmplat::SectorSize(fd), 512u);
    ::close(fd);
}

// Whatever the host has, the volume holding "/" must be C: when it is listed.
TEST(StorageHost, RootVolumeIsDriveC)
{
    struct stat root {};
    ASSERT_EQ(::stat("/", &root), 0);
    for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
        struct stat st {};
        // st_rdev is the device a node stands for, st_dev the device a file lies on; they are
        // equal when this volume holds "/". On overlayfs or btrfs, st_dev is a number of the file
        // system's own, no node matches, and the test ends in the skip below.
        if (::stat(v.node.toUtf8().constData(), &st) == 0 && st.st_rdev == root.st_dev) {
            EXPECT_EQ(v.letter, QChar('C'));
            EXPECT_EQ(fmplat::MountPointOfDrive("C:"), "/");
            EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\C:"), v.node);
            EXPECT_EQ(fmplat::DriveOfLocalPath("/usr"), "C:");
            return;
        }
    }
    GTEST_SKIP() << "the root file system is on no listed block device here";
}

TEST(StorageLoop, GptPartitionsBecomeVolumesNamedByTheirPartUuid)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    PartitionedLoop loop("storage-gpt.img", kGptLayout, 16);
    ASSERT_TRUE(loop.ok()) << "loop device with partitions";
    // With this loop device as the whole list, its disk number is 0 and its letters start at D,
    // whatever the host has.
    ScopedDrives drives(loop.node());

    const QList<fmplat::DiskInfo> disks = fmplat::PhysicalDrives();
    ASSERT_EQ(disks.size(), 1);
    EXPECT_EQ(disks[0].node, loop.node());
    EXPECT_EQ(disks[0].size, 16u << 20);
    EXPECT_EQ(disks[0].sectorSize, 512u);
    EXPECT_TRUE(disks[0].hasMedia);
    EXPECT_FALSE(disks[0].usb);

    const QList<fmplat::VolumeInfo> volumes = fmplat::Volumes();
    ASSERT_EQ(volumes.size(), 2);
    struct Expect {
        QString guidName;
        // Bytes from the start of the disk, worked out from the layout's sectors: 2048 * 512 is 1
        // MiB, 8192 * 512 is 4 MiB.
        quint64 start, length;
    } expect[] = {{"\\\\?\\Volume{3F2504E0-4F89-41D3-9A0C-0305E82C3301}\\", 2048 * 512ull, 4096 * 512ull},
                  {"\\\\?\\Volume{9A4E1C77-1B2D-4E3F-8A5B-6C7D8E9F0A1B}\\", 8192 * 512ull, 8192 * 512ull}};
    // In the lower-case lookup below, toLower() also changes the word "Volume", so that is put
    // back: the case of the hex digits is what varies.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(volumes[i].guidName, expect[i].guidName);
        EXPECT_EQ(volumes[i].node, loop.partition(i + 1));
        EXPECT_EQ(volumes[i].start, expect[i].start);
        EXPECT_EQ(volumes[i].length, expect[i].length);
        EXPECT_EQ(volumes[i].diskNumber, 0);
        // Neither holds a file system (RAW): both get letters, in partition
        // order, but no folder path.
        EXPECT_EQ(volumes[i].letter, QChar('D' + i));
        EXPECT_TRUE(volumes[i].mountPoint.isEmpty());
        EXPECT_EQ(fmplat::ResolveDevicePath(QStringLiteral("\\\\.\\%1:").arg(QChar('D' + i))), loop.partition(i + 1));
        EXPECT_TRUE(fmplat::MountPointOfDrive(QStringLiteral("%1:").arg(QChar('D' + i))).isEmpty());
        // The GUID name resolves back, in any case of its hex digits.
        EXPECT_EQ(fmplat::ResolveDevicePath(expect[i].guidName.toLower().replace("volume", "Volume")),
                  loop.partition(i + 1));
        EXPECT_EQ(fmplat::DiskNumberOfVolume(expect[i].guidName), 0);
    }
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\PhysicalDrive0"), loop.node());
    EXPECT_EQ(fmplat::DiskNumberOfDevice(loop.partition(2)), 0);

    int error = 0;
    // Opening by volume name has to reach the partition and not its disk: the length is 4 MiB,
    // where the disk has 16.
    const int fd = fmplat::OpenReadOnly("\\\\?\\Volume{9A4E1C77-1B2D-4E3F-8A5B-6C7D8E9F0A1B}\\", &error);
    ASSERT_GE(fd, 0) << error;
    EXPECT_EQ(fmplat::DeviceLength(fd), 8192 * 512ull);
    EXPECT_EQ(fmplat::SectorSize(fd), 512u);
    ::close(fd);
}

TEST(StorageLoop, MbrVolumesGetStableGeneratedGuids)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    QStringList first;
    for (int attach = 0; attach < 2; ++attach) {
        // Each pass deletes the image and builds it again from the same layout, so a random part
        // in a name would differ between the passes.
        PartitionedLoop loop("storage-mbr.img", kMbrLayout, 16);
        ASSERT_TRUE(loop.ok());
        ScopedDrives drives(loop.node());
        QStringList names;
        for (const fmplat::VolumeInfo &v : fmplat::Volumes())
            names << v.guidName;
        ASSERT_EQ(names.size(), 2);
        EXPECT_NE(names[0], names[1]);
        for (const QString &n : names) {
            // Checks the form of a Windows volume name: upper-case hex digits in groups of
            // 8-4-4-4-12, with the closing backslash. Four backslashes in the literal match one in
            // the name.
            EXPECT_TRUE(QRegularExpression("^\\\\\\\\\\?\\\\Volume\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-"
                                           "[0-9A-F]{4}-[0-9A-F]{12}\\}\\\\$")
                            .match(n)
                            .hasMatch())
                << n.toStdString();
        }
        if (attach == 0)
            first = names;
        else
            EXPECT_EQ(names, first) << "the same disk keeps its volume names when attached again";
    }
}

TEST(StorageLoop, MountedPartitionGetsALetterFromD)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext2");
    PartitionedLoop loop("storage-mount.img", kGptLayout, 16);
    ASSERT_TRUE(loop.ok());
    // Formats the second partition and leaves the first raw, so that the order of letters and the
    // order of partitions differ.
    ASSERT_EQ(fmtest::Run("mkfs.ext2", {"-q", "-F", "-L", "FMDATA", loop.partition(2)}), 0);
    QTemporaryDir dir;
    ScopedMount mount(loop.partition(2), dir.path());
    if (!mount.ok())
        GTEST_SKIP() << "ext2 cannot be mounted here";
    ScopedDrives drives(loop.node());

    const QList<fmplat::VolumeInfo> volumes = fmplat::Volumes();
    ASSERT_EQ(volumes.size(), 2);
    // The restricted list holds no "/", so the first mounted volume is D:;
    // the unmounted RAW one follows.
    EXPECT_EQ(volumes[1].letter, QChar('D'));
    // The list stays in partition order while letters go to mounted volumes first: index 1 is D:
    // and index 0 is E:.
    EXPECT_EQ(volumes[0].letter, QChar('E'));
    EXPECT_TRUE(fmplat::MountPointOfDrive("E:").isEmpty());
    // E: has a letter but no mount point, so there is no local path to translate to and the text
    // comes back unchanged.
    EXPECT_EQ(fmplat::LocalPathOfDrivePath("E:\\lost+found"), "E:\\lost+found");
    EXPECT_EQ(canonicalPath(volumes[1].mountPoint), canonicalPath(dir.path()));
    EXPECT_EQ(volumes[1].fsType, "ext2");
    EXPECT_EQ(volumes[1].label, "FMDATA");

    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\D:"), loop.partition(2));
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\d:"), loop.partition(2));
    EXPECT_EQ(fmplat::DiskNumberOfVolume("\\\\.\\D:"), 0);
    EXPECT_EQ(canonicalPath(fmplat::MountPointOfDrive("D:")), canonicalPath(dir.path()));
    EXPECT_EQ(fmplat::VolumeLabel("\\\\.\\D:\\"), "FMDATA");
    EXPECT_EQ(fmplat::LocalPathOfDrivePath("D:\\lost+found"), QDir(fmplat::MountPointOfDrive("D:")).filePath("lost+found"));
    EXPECT_EQ(fmplat::DriveOfLocalPath(dir.path() + "/lost+found"), "D:");

    quint64 free = 0;
    ASSERT_TRUE(fmplat::FreeBytesOfDrive("D:", &free));
    struct statvfs s {};
    ASSERT_EQ(statvfs(dir.path().toUtf8().constData(), &s), 0);
    // f_bavail counts units of f_frsize and leaves out the blocks reserved for root. mkfs.ext2
    // reserves some by default, so a result based on f_bfree would be too large.
    EXPECT_EQ(free, quint64(s.f_bavail) * s.f_frsize);
    EXPECT_GT(free, 0u);
}

TEST(StorageLoop, DiskWithoutPartitionTableIsOneVolume)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.ext2");
    const QString image = FixtureDir() + "/storage-whole.img";
    QFile::remove(image);
    // The file system starts at byte 0 of the image, with no table before it; the one volume
    // therefore has the disk's own node, start 0 and the full 8 MiB.
    ASSERT_EQ(Shell(QStringLiteral("truncate -s 8M '%1' && mkfs.ext2 -q -F -L WHOLE '%1'").arg(image)), 0);
    LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    ScopedDrives drives(loop.node());
    const QList<fmplat::VolumeInfo> volumes = fmplat::Volumes();
    ASSERT_EQ(volumes.size(), 1);
    EXPECT_EQ(volumes[0].node, loop.node());
    EXPECT_EQ(volumes[0].start, 0u);
    EXPECT_EQ(volumes[0].length, 8u << 20);
    EXPECT_EQ(volumes[0].label, "WHOLE");
    EXPECT_EQ(fmplat::ResolveDevicePath(volumes[0].guidName), loop.node());
}

namespace {

// Makes a new listing at each call, so it shows names as they stand after a disk came or went. A
// node that is not listed gives an empty DiskInfo, whose name matches no expected drive.
fmplat::DiskInfo listedDisk(const QString &node)
{
    for (const fmplat::DiskInfo &d : fmplat::PhysicalDrives())
        if (d.node == node)
            return d;
    return {};
}

// The same for a volume's letter; a null QChar means that the node is not listed or has no letter.
QChar letterOf(const QString &node)
{
    for (const fmplat::VolumeInfo &v : fmplat::Volumes())
        if (v.node == node)
            return v.letter;
    return {};
}

} // namespace

// Loop disks are listed in loop-number order, so disks that sort before one
// come and go as cards are pulled and put in. The disk keeps its number and
// its volume its letter; a new disk takes the lowest number and letter free,
// except those of a disk someone still holds.
TEST(StorageLoop, NamesStayWithTheirDisksWhileOthersComeAndGo)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    QTemporaryDir dir(RunFolderTemplate("names"));
    ASSERT_TRUE(dir.isValid());
    SysfsView view(dir.filePath("sys"));
    ASSERT_TRUE(view.ok());
    RestoredEnv drives("FM_PHYSICAL_DRIVES");
    RestoredEnv sysfs("FM_SYSFS_ROOT");
    // With a list given, numbers would follow its order. This test is about disks the listing
    // finds by itself, so the variable must be unset, and the sysfs view limits what is found to
    // the disks shown in it.
    qunsetenv("FM_PHYSICAL_DRIVES");
    qputenv("FM_SYSFS_ROOT", view.root().toUtf8());
    // Each disk is one FAT volume without a table: one letter per disk.
    auto attach = [&](int i) {
        const QString image = dir.filePath(QStringLiteral("fat%1.img").arg(i));
        if (Shell(QStringLiteral("truncate -s 8M '%1' && mkfs.vfat -n DISK%2 '%1' >/dev/null").arg(image).arg(i)) != 0)
            return std::unique_ptr<LoopDevice>();
        auto loop = std::make_unique<LoopDevice>(image);
        // A disk is shown in the view after it is attached. If either step fails the loop device
        // is dropped again and the caller gets null.
        return loop->ok() && view.Show(loop->node()) ? std::move(loop) : std::unique_ptr<LoopDevice>();
    };
    auto detach = [&](std::unique_ptr<LoopDevice> &loop) {
        // The node's name is copied first because reset() destroys the object that knows it. The
        // wait is needed since the kernel may finish a detach after the call for it has returned.
        const QString node = loop->node();
        loop.reset();
        view.Hide(node);
        EXPECT_TRUE(WaitUntilDetached(node)) << node.toStdString();
    };

    std::vector<std::unique_ptr<LoopDevice>> loops;
    for (int i = 0; i < 3; ++i) {
        loops.push_back(attach(i));
        ASSERT_TRUE(loops.back()) << "losetup";
    }
    // The kernel hands out whichever loop numbers are free, so attach order need not be number
    // order. Comparing numbers, not text, puts loop9 before loop10.
    std::sort(loops.begin(), loops.end(),
              [](const auto &a, const auto &b) { return LoopNumber(a->node()) < LoopNumber(b->node()); });
    // The last of the three has the most to lose: were names given by position, it would drop from
    // drive 2 and F: to drive 0 and D: once the others are gone.
    const QString watched = loops[2]->node();
    const fmplat::DiskInfo first = listedDisk(watched);
    ASSERT_EQ(first.name, "\\\\.\\PhysicalDrive2");
    ASSERT_EQ(letterOf(watched), QChar('F'));
    const QString secondIdentity = listedDisk(loops[1]->node()).identity;
    ASSERT_FALSE(secondIdentity.isEmpty());

    // The two disks before it go; the second one's names are still held.
    fmplat::HoldDeviceIdentity(secondIdentity);
    // From here drive 0 and D: are free, drive 1 and E: are held without a disk, and drive 2 and
    // F: are in use.
    detach(loops[0]);
    detach(loops[1]);
    const fmplat::DiskInfo after = listedDisk(watched);
    EXPECT_EQ(after.name, first.name);
    EXPECT_EQ(after.identity, first.identity);
    EXPECT_EQ(letterOf(watched), QChar('F'));
    EXPECT_EQ(fmplat::ResolveDevicePath(first.name), watched);
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\F:"), watched);
    EXPECT_EQ(fmplat::ResolveDevicePath("\\\\.\\PhysicalDrive1"), "\\\\.\\PhysicalDrive1")
        << "a held name stands for nothing while its disk is away";

    // New disks take the lowest free names: first the unheld ones, then,
    // once let go, the held ones.
    std::unique_ptr<LoopDevice> third = attach(3);
    ASSERT_TRUE(third);
    EXPECT_EQ(listedDisk(third->node()).name, "\\\\.\\PhysicalDrive0");
    EXPECT_EQ(letterOf(third->node()), QChar('D'));
    // Must come before the fourth disk is attached and listed: with drive 1 and E: still held, the
    // lowest free names would be drive 3 and G:.
    fmplat::ReleaseDeviceIdentity(secondIdentity);
    std::unique_ptr<LoopDevice> fourth = attach(4);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(listedDisk(fourth->node()).name, "\\\\.\\PhysicalDrive1");
    EXPECT_EQ(letterOf(fourth->node()), QChar('E'));
    EXPECT_EQ(listedDisk(watched).name, first.name);
    EXPECT_EQ(letterOf(watched), QChar('F'));
}

// A call on a disk that does not return in time (a failing disk, a card
// reader): it fails at its limit and is left to finish on its own, its disk
// counts as not answering (the next call fails at once, another disk's does
// not wait), and when it returns after all, what it got is let go, the disk
// answers again and the answer listeners hear of it.
TEST(StorageCalls, CallThatDoesNotAnswerInTimeIsLeftAndItsLateAnswerIsTold)
{
    // A path that is no block device stands for a disk of its own.
    const QString node = QStringLiteral("/nonexistent/fmtest-slow-disk-%1").arg(::getpid());
    // The mutex guards both release and told. The hanging call uses these locals by reference and
    // outlives RunDeviceCall, so the test has to let it finish before it returns.
    std::mutex mutex;
    std::condition_variable wake;
    bool release = false;
    std::atomic<bool> discarded{false};
    QStringList told;
    const int listener = fmplat::AddDeviceAnswerListener([&](const QString &answered) {
        std::lock_guard<std::mutex> lock(mutex);
        told << answered;
    });
    // Stands for a request stuck in the kernel: it blocks until the test sets release, well past
    // the limit below.
    auto hang = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        wake.wait(lock, [&] { return release; });
    };
    {
        const fmplat::DeviceCallTimeLimit limit(std::chrono::milliseconds(200));
        QElapsedTimer timer;
        timer.start();
        errno = 0;
        EXPECT_FALSE(fmplat::RunDeviceCall(node, hang, [&] { discarded = true; }));
        EXPECT_EQ(errno, ETIMEDOUT);
        // Slightly under the limit of 200 ms, which leaves room for rounding between two clocks.
        EXPECT_GE(timer.elapsed(), 190);
        EXPECT_LT(timer.elapsed(), fmtest::kPatienceMs) << "returns at all";
        EXPECT_FALSE(fmplat::IsDeviceAnswering(node));

        bool ran = false;
        EXPECT_FALSE(fmplat::RunDeviceCall(node, [&] { ran = true; })) << "a disk that does not answer is not asked";
        EXPECT_FALSE(ran);
        // The limit holds for this call too, but its node has no call outstanding, so it runs.
        EXPECT_TRUE(fmplat::RunDeviceCall(node + "-other", [&] { ran = true; }));
        EXPECT_TRUE(ran);
    }
    EXPECT_EQ(fmplat::DeviceCallLimit().count(), 0) << "the limit ends with its scope";
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Set under the mutex that the wait checks it with; otherwise the wake-up could fall
        // between that check and the sleep and be lost.
        release = true;
    }
    wake.notify_all();
    // The late answer arrives on another thread, so told is read under the lock. The values
    // checked after this are not waited for: the discard must have run, and the disk must count as
    // answering, by the time listeners are told.
    EXPECT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> lock(mutex);
        return !told.isEmpty();
    }, 30000));
    fmplat::RemoveDeviceAnswerListener(listener);
    EXPECT_TRUE(discarded);
    EXPECT_TRUE(fmplat::IsDeviceAnswering(node));
    // Exactly one entry: the node is told once, and the "-other" node, whose call came back in
    // time, is not told at all.
    EXPECT_EQ(told, QStringList{node});
}

// Every blocking call of a scan (open, read, measure, close) is watched while
// it runs: one that stays away is found by its node and kind, only among the
// nodes asked about, and its disk counts as not answering until it returns.
// The read watch of old sees reads only.
TEST(StorageCalls, ACallThatStaysAwayIsFoundByItsNodeAndKind)
{
    using fmplat::DeviceCallKind;
    using std::chrono::milliseconds;
    const QString node = QStringLiteral("/nonexistent/fmtest-stalled-%1").arg(::getpid());
    const QString other = node + "-other";
    const struct {
        DeviceCallKind kind;
        const char *name;
    } kinds[] = {{DeviceCallKind::Open, "open"},
                 {DeviceCallKind::Read, "read"},
                 {DeviceCallKind::Query, "query"},
                 {DeviceCallKind::Close, "close"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.name);
        {
            // The watch stands for the call: it counts as running from here to the end of the
            // block, though nothing really blocks.
            const fmplat::DeviceCallWatch watch(node, k.kind);
            fmplat::StalledCall call;
            EXPECT_FALSE(fmplat::StalledDeviceCall(milliseconds(60000), {node}, &call)) << "away for a minute";
            // Longer than the 50 ms asked about next, so from here on the watched call is overdue.
            QThread::msleep(60);
            EXPECT_FALSE(fmplat::StalledDeviceCall(milliseconds(50), {other}, &call)) << "another node's call";
            // Asked before the search that includes this node, because being found is what marks a
            // disk as not answering; a search among other nodes must leave it alone.
            EXPECT_TRUE(fmplat::IsDeviceAnswering(node)) << "marked without being found";
            ASSERT_TRUE(fmplat::StalledDeviceCall(milliseconds(50), {other, node}, &call));
            EXPECT_EQ(call.node, node);
            EXPECT_EQ(call.kind, k.kind);
            // The read watch returns a node name, empty when it finds none: for the kinds open,
            // query and close it has to be empty, for a read it must not be.
            EXPECT_EQ(fmplat::StalledDeviceRead(milliseconds(50), {node}).isEmpty(), k.kind != DeviceCallKind::Read);
            EXPECT_FALSE(fmplat::IsDeviceAnswering(node));
        }
        EXPECT_TRUE(fmplat::IsDeviceAnswering(node)) << "still not answering after the call returned";
        // With a limit of zero a call still under watch would count as overdue at once, so finding
        // none shows that the watch was taken off the list.
        EXPECT_FALSE(fmplat::StalledDeviceCall(milliseconds(0), {node}));
    }
}

// Losing a device during reads: exactly one event 8 with 2 to the file
// manager's callback, silent failures while the device stays away, and reads
// that work again once the same device (same size) is back.
#include "DeviceTestSupport.h"
#include "FmTestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace devtest;
using namespace fmtest;

namespace {

void bindCallback(IMDevice *device, IMCallback *cb)
{
    static_cast<MFileManager *>(device->GetFileManager())->SetCallback(cb);
}

bool readMatches(IMDevice *device, quint64 offset, int length, quint64 patternOffset)
{
    QByteArray buffer(length, 0);
    if (!device->Read(offset, buffer.data(), quint32(length), 0, true))
        return false;
    return buffer == PatternBytes(patternOffset, length);
}

bool makeNode(const QString &path, dev_t dev)
{
    return ::mknod(path.toUtf8().constData(), S_IFBLK | 0600, dev) == 0;
}

} // namespace

// An image file deleted under the reader: the open descriptor still reads the
// (emptied) old file, and the path no longer opens.
TEST(DeviceLoss, DeletedImageFileReportsOnceAndRecovers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("lost.img");
    constexpr int size = 65536;
    ASSERT_TRUE(WritePatternFile(path, size));
    DevicePtr device(OpenDevice(path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    RecordingCallback cb;
    bindCallback(device.get(), &cb);
    IMDevice *part = device->GetOrCreatePartition(4096, 8192);
    ASSERT_TRUE(part);
    RecordingCallback partCb;
    bindCallback(part, &partCb);

    ASSERT_TRUE(readMatches(device.get(), 512, 512, 512));
    ASSERT_TRUE(readMatches(part, 0, 512, 4096));

    auto loseFile = [&] {
        QFile f(path);
        ASSERT_TRUE(f.resize(0));
        ASSERT_TRUE(QFile::remove(path));
    };
    loseFile();
    EXPECT_FALSE(readMatches(device.get(), 512, 512, 512));
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
    EXPECT_TRUE(device->IsLost());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(readMatches(device.get(), 1024, 512, 1024));
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2}) << "later failing reads are silent";
    EXPECT_EQ(device->GetLastError(), quint32(ENOENT));

    // The loss closed the handles of the image's children too: the partition's
    // reads fail without a second report.
    EXPECT_FALSE(readMatches(part, 0, 512, 4096));
    EXPECT_TRUE(partCb.Values(MEvent_DeviceReadError).isEmpty());

    // The same image comes back: reads work again, for the image and its partition.
    ASSERT_TRUE(WritePatternFile(path, size));
    EXPECT_TRUE(readMatches(device.get(), 1024, 512, 1024));
    EXPECT_FALSE(device->IsLost());
    EXPECT_TRUE(readMatches(part, 100, 200, 4196));
    EXPECT_FALSE(static_cast<MDevice *>(part)->IsLost());
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});

    // A second loss is a new loss and is reported again.
    loseFile();
    EXPECT_FALSE(readMatches(device.get(), 512, 512, 512));
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), (QList<quint32>{2, 2}));

    // Something of another size at the same path is not the lost device.
    ASSERT_TRUE(WritePatternFile(path, size / 2));
    EXPECT_FALSE(readMatches(device.get(), 512, 512, 512));
    EXPECT_TRUE(device->IsLost());
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), (QList<quint32>{2, 2}));
}

TEST(DeviceLoss, ReadErrorsOtherThanAMissingPathAreSilent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("short.img");
    ASSERT_TRUE(WritePatternFile(path, 65536));
    DevicePtr device(OpenDevice(path, MDeviceKind_ImageOpening));
    ASSERT_TRUE(device.get());
    RecordingCallback cb;
    bindCallback(device.get(), &cb);
    // The file shrinks but stays: reads past its new end get no bytes.
    QFile f(path);
    ASSERT_TRUE(f.resize(4096));
    EXPECT_FALSE(readMatches(device.get(), 8192, 512, 8192));
    EXPECT_TRUE(cb.Values(MEvent_DeviceReadError).isEmpty());
    EXPECT_FALSE(device->IsLost());
    EXPECT_TRUE(readMatches(device.get(), 0, 512, 0));
}

// A loop device seen through a node of its own: the node is removed while the
// device is emptied, then both come back.
TEST(DeviceLoss, LoopDeviceNodeRemovedAndRestored)
{
    FM_REQUIRE_ROOT();
    const QString image = FixtureDir() + "/device-loss-loop.img";
    constexpr int size = 4 << 20;
    ASSERT_TRUE(WritePatternFile(image, size));
    LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    struct stat st {};
    ASSERT_EQ(::stat(loop.node().toUtf8().constData(), &st), 0);
    QTemporaryDir dir;
    const QString node = dir.filePath("fmdisk");
    ASSERT_TRUE(makeNode(node, st.st_rdev));
    ScopedDrives drives(node);

    DevicePtr device(OpenDevice("\\\\.\\PhysicalDrive0", MDeviceKind_Disk));
    ASSERT_TRUE(device.get());
    ASSERT_EQ(device->GetSize(), quint64(size));
    RecordingCallback cb;
    bindCallback(device.get(), &cb);
    ASSERT_TRUE(readMatches(device.get(), 1 << 20, 4096, 1 << 20));

    ASSERT_TRUE(QFile(image).resize(0));
    ASSERT_EQ(fmtest::Run("losetup", {"-c", loop.node()}), 0);
    ASSERT_TRUE(QFile::remove(node));
    EXPECT_FALSE(readMatches(device.get(), 2 << 20, 4096, 2 << 20));
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
    EXPECT_FALSE(readMatches(device.get(), 3 << 20, 4096, 3 << 20));
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});

    ASSERT_TRUE(WritePatternFile(image, size));
    ASSERT_EQ(fmtest::Run("losetup", {"-c", loop.node()}), 0);
    ASSERT_TRUE(makeNode(node, st.st_rdev));
    EXPECT_TRUE(readMatches(device.get(), 3 << 20, 4096, 3 << 20));
    EXPECT_FALSE(device->IsLost());
    EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
}

// A device-mapper disk removed with --force under the reader (its table turns
// into an error target and its node goes away), then created again.
TEST(DeviceLoss, DeviceMapperDiskRemovedAndRecreated)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("dmsetup");
    if (fmtest::Run("dmsetup", {"targets"}) != 0)
        GTEST_SKIP() << "device-mapper is not available in this kernel: skipped";
    const QString image = FixtureDir() + "/device-loss-dm.img";
    constexpr int size = 4 << 20;
    ASSERT_TRUE(WritePatternFile(image, size));
    LoopDevice loop(image);
    ASSERT_TRUE(loop.ok());
    const QString name = QString("fmtest-loss-%1").arg(::getpid());
    const QString table = QString("0 %1 linear %2 0").arg(size / 512).arg(loop.node());
    auto create = [&] {
        return fmtest::Run("dmsetup", {"create", name, "--table", table}) == 0 && fmtest::Run("dmsetup", {"mknodes", name}) == 0;
    };
    struct Remove {
        QString name;
        ~Remove() { fmtest::Run("dmsetup", {"remove", "--force", name}); }
    } cleanup{name};
    ASSERT_TRUE(create());
    const QString node = "/dev/mapper/" + name;
    ASSERT_TRUE(QFileInfo::exists(node));
    ScopedDrives drives(node);

    {
        DevicePtr device(OpenDevice("\\\\.\\PhysicalDrive0", MDeviceKind_Disk));
        ASSERT_TRUE(device.get());
        ASSERT_EQ(device->GetSize(), quint64(size));
        RecordingCallback cb;
        bindCallback(device.get(), &cb);
        ASSERT_TRUE(readMatches(device.get(), 0, 4096, 0));

        ASSERT_EQ(fmtest::Run("dmsetup", {"remove", "--force", name}), 0);
        fmtest::Run("dmsetup", {"mknodes"});
        EXPECT_FALSE(readMatches(device.get(), 1 << 20, 4096, 1 << 20));
        EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
        EXPECT_FALSE(readMatches(device.get(), 2 << 20, 4096, 2 << 20));
        EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});

        ASSERT_TRUE(create());
        EXPECT_TRUE(readMatches(device.get(), 2 << 20, 4096, 2 << 20));
        EXPECT_FALSE(device->IsLost());
        EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
    }
}

// Several threads reading when the device goes away still give one report.
TEST(DeviceLoss, ConcurrentReadersReportTheLossOnce)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.img");
    constexpr int size = 1 << 20;
    ASSERT_TRUE(WritePatternFile(path, size));
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        DevicePtr device(OpenDevice(path, MDeviceKind_ImageOpening));
        ASSERT_TRUE(device.get());
        RecordingCallback cb;
        bindCallback(device.get(), &cb);
        {
            QFile f(path);
            ASSERT_TRUE(f.resize(0));
            ASSERT_TRUE(QFile::remove(path));
        }
        std::atomic<bool> go{false};
        std::vector<std::thread> readers;
        for (int t = 0; t < 8; ++t) {
            readers.emplace_back([&, t] {
                while (!go.load())
                    std::this_thread::yield();
                QByteArray buffer(4096, 0);
                for (int i = 0; i < 20; ++i)
                    device->Read(quint64(t) * 65536 + quint64(i) * 4096, buffer.data(), 4096, 0, true);
            });
        }
        go.store(true);
        for (auto &r : readers)
            r.join();
        EXPECT_EQ(cb.Values(MEvent_DeviceReadError), QList<quint32>{2});
        ASSERT_TRUE(WritePatternFile(path, size));
    }
}

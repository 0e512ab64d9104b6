// Imaging a real partition of a loop device and opening the image again: the
// bytes are the partition's, and the block restores kind and geometry once
// the client's trailer follows it.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "QuietCallback.h"
#include "../enum/EnumFixtures.h"
#include "ImageTrailer.h"
#include "device/MDevice.h"

using namespace enumfix;

namespace {

constexpr quint64 MiB = 1024 * 1024;

// Records the progress events of a save and can cancel it after a chosen number of questions. With
// cancelAfter = 1 the first IsCancelled call gives 1 > 1, false, and the second 2 > 1, true. The
// default is too high to be reached here.
class Progress : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        if (code == 2) {
            const auto *p = static_cast<MCallbackProgress *>(data);
            done.push_back(p->done);
            total = p->total;
        }
        return 0;
    }
    bool IsCancelled() override { return ++asks > cancelAfter; }
    std::vector<quint64> done;
    quint64 total = 0;
    int asks = 0;
    int cancelAfter = 1 << 30;
};

// SHA-256 over part of a file, read in steps of at most 4 MiB so that large images need not fit in
// memory. The result is empty if the file cannot be opened or positioned, or ends before length
// bytes.
QByteArray HashOfRange(const QString &path, quint64 offset, quint64 length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(offset)))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    while (length > 0) {
        const QByteArray chunk = f.read(qint64(std::min<quint64>(length, 4 * MiB)));
        // Without this check a file that is too short would keep the loop running, as length would
        // stop shrinking.
        if (chunk.isEmpty())
            return {};
        h.addData(chunk);
        length -= quint64(chunk.size());
    }
    return h.result().toHex();
}

// Builds a partitioned image file, attaches it as a loop device and looks up disk and partition
// through the device list. The order matters: each step uses what the one before created.
class ImageRoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT();
        FM_REQUIRE_TOOL("sfdisk");
        FM_REQUIRE_TOOL("losetup");
        FM_REQUIRE_TOOL("partx");
        ASSERT_TRUE(dir.isValid());
        source = dir.filePath("source.img");
        // One 96 MiB partition at 1 MiB, filled with a pattern, or a FAT32
        // file system where mkfs.vfat is present.
        ASSERT_TRUE(MakeImage(source, 128 * MiB, "label: dos\\nstart=2048, size=196608, type=c\\n"));
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray block(int(MiB), 0);
        for (int m = 0; m < 96; ++m) {
            // Marks the first byte of each 512-byte sector with the number of its MiB, from 1 to
            // 96, so data copied from a wrong MiB can be told apart.
            for (int i = 0; i < block.size(); i += 512)
                block[i] = char(m + 1);
            f.seek(qint64((1 + m) * MiB));
            f.write(block);
        }
        // The file is closed, and so written out, before the loop device is attached to it.
        f.close();
        loop = std::make_unique<fmtest::LoopDevice>(source, true);
        ASSERT_TRUE(loop->ok());
        AddPartitionNodes(loop->node());
        if (fmtest::HaveTool("mkfs.vfat"))
            fmtest::Run("mkfs.vfat", {"-F", "32", "-n", "IMGSRC", loop->node() + "p1"});

        const QList<Listed> all = ListDevices(loop->node());
        for (const Listed &l : all)
            if (l.kind == 1)
                disk = dynamic_cast<MDevice *>(l.device);
        ASSERT_NE(disk, nullptr);
        // Sector 2048 is at 1 MiB, and 196608 sectors of 512 bytes are 96 MiB, so the partition
        // ends at 97 MiB.
        partition = disk->GetOrCreatePartition(MiB, 97 * MiB);
        ASSERT_NE(partition, nullptr);
        ASSERT_EQ(partition->GetType(), 2);
    }

    void TearDown() override
    {
        // Devices are released while the loop device still exists; only then is it detached.
        GetDeviceEnumInstance()->ReleaseAll();
        qunsetenv("FM_PHYSICAL_DRIVES");
        loop.reset();
    }

    // Declared first and therefore destroyed last, after the loop device whose backing file lies
    // in it.
    QTemporaryDir dir{fmtest::FixtureDir() + "/image-XXXXXX"};
    QString source;
    std::unique_ptr<fmtest::LoopDevice> loop;
    // Neither pointer is deleted by the fixture. Both are valid until ReleaseAll in TearDown.
    MDevice *disk = nullptr;
    IMDevice *partition = nullptr;
};

TEST_F(ImageRoundTrip, PartitionImageReopensWithTheDevicesGeometry)
{
    QString target = dir.filePath("part.img");
    Progress progress;
    ASSERT_TRUE(partition->SaveImage(&target, &progress));
    // 96 MiB are copied in three chunks of 32 MiB, and each event names the offset where its chunk
    // began, so 96 MiB itself is not reported.
    EXPECT_EQ(progress.done, (std::vector<quint64>{0, 32 * MiB, 64 * MiB}));
    EXPECT_EQ(progress.total, partition->GetSize());

    const quint64 size = partition->GetSize();
    // The image is the partition's bytes followed by one block of 4096 bytes.
    ASSERT_EQ(QFileInfo(target).size(), qint64(size + 4096));
    EXPECT_EQ(HashOfRange(target, 0, size), HashOfRange(source, MiB, size));

    // The trailer body plus its 8 closing bytes must fill whole sectors: 1016 + 8 = 1024.
    ASSERT_TRUE(AppendImageTrailer(target, 1016));
    IMDevice *image = GetDeviceEnumInstance()->OpenImage(nullptr, &target, 7, true);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetType(), 9);
    EXPECT_EQ(image->GetSize(), size);
    EXPECT_EQ(image->GetSectorSize(), partition->GetSectorSize());
    EXPECT_EQ(image->GetClusterSize(), partition->GetClusterSize());
    // The start offset is the partition's place on its disk, although the data in the image file
    // begins at 0.
    EXPECT_EQ(image->GetStartOffset(), partition->GetStartOffset());
    EXPECT_EQ(image->GetFileSystemType(), partition->GetFileSystemType());
    EXPECT_EQ(image->GetName(), partition->GetPath());
    EXPECT_EQ(image->GetDisplayName(), partition->GetDisplayName());
    // Reading the image gives the partition's bytes at their offsets.
    QByteArray a(4096, 0), b(4096, 0);
    ASSERT_TRUE(image->Read(50 * MiB, a.data(), 4096, 0, true));
    ASSERT_TRUE(partition->Read(50 * MiB, b.data(), 4096, 0, true));
    EXPECT_EQ(a, b);
}

TEST_F(ImageRoundTrip, DiskImageKeepsTheDiskKind)
{
    QString target = dir.filePath("disk.img");
    ASSERT_TRUE(disk->SaveImage(&target, nullptr));
    ASSERT_TRUE(AppendImageTrailer(target));
    IMDevice *image = GetDeviceEnumInstance()->OpenImage(nullptr, &target, 7, true);
    ASSERT_NE(image, nullptr);
    // An image of a whole disk opens as kind 8, one of a partition as kind 9.
    EXPECT_EQ(image->GetType(), 8);
    EXPECT_EQ(image->GetSize(), 128 * MiB);
    EXPECT_EQ(image->GetName(), QStringLiteral("\\\\.\\PhysicalDrive0"));
}

TEST_F(ImageRoundTrip, CancelledSaveLeavesNoImageAndRefusesExistingFiles)
{
    QString target = dir.filePath("cancelled.img");
    Progress progress;
    progress.cancelAfter = 1;
    EXPECT_FALSE(partition->SaveImage(&target, &progress));
    // The first chunk's question is answered with no and its event is sent; the second chunk's
    // question cancels, so no event follows for it.
    EXPECT_EQ(progress.done, (std::vector<quint64>{0}));
    // The wildcard also catches helper files that merely start with the target's name.
    const QStringList left = QDir(dir.path()).entryList({"cancelled*"}, QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(",").toStdString();

    // The name of an existing file is refused, its bytes untouched.
    EXPECT_FALSE(partition->SaveImage(&source, nullptr));
    EXPECT_EQ(QFileInfo(source).size(), qint64(128 * MiB));
}

TEST_F(ImageRoundTrip, AnImageCannotBeImagedAgain)
{
    QString target = dir.filePath("first.img");
    ASSERT_TRUE(partition->SaveImage(&target, nullptr));
    // No trailer was appended this time, and the image is opened with 9 instead of the 7 used
    // above.
    IMDevice *image = GetDeviceEnumInstance()->OpenImage(nullptr, &target, 9, true);
    ASSERT_NE(image, nullptr);
    QString second = dir.filePath("second.img");
    EXPECT_FALSE(image->SaveImage(&second, nullptr));
    EXPECT_FALSE(QFile::exists(second));
}

} // namespace

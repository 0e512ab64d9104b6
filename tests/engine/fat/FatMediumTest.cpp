// FAT32 and exFAT volumes read as the medium holds them: volumes of 4096-byte
// sectors from an image file (whose device sectors are 512 bytes) and from
// a 4Kn disk, the backup boot sector found past an unreadable sector among
// the first 30, and the FAT's read windows on a disk that takes another
// medium.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "FailingDisk.h"
#include "FatScanHarness.h"
#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "device/fat/MFatDevice.h"
#include "device/fat/MFatTable.h"

namespace {

IMScan *ListFat32(IMDevice *device, IMCallback *cb) { return CreateFat32DeleteScan(device, cb); }
IMScan *ListExFat(IMDevice *device, IMCallback *cb) { return CreateExFatDeleteScan(device, cb); }

QString SectorFixture()
{
    return fattest::BuildFixture(QStringLiteral("fat_4k_sectors"),
                                 QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_4k_sector_fixture.sh"));
}

QByteArray FileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The live files the fixture script placed, by path, with their originals in src/.
QHash<QString, QString> PlacedFiles()
{
    QHash<QString, QString> placed;
    for (int n = 1; n <= 30; ++n) {
        const QString nn = QString::number(n).rightJustified(2, QLatin1Char('0'));
        QString path;
        if (n < 10)
            path = QStringLiteral("top file %1 with a long name.bin").arg(nn);
        else if (n < 20)
            path = QStringLiteral("Folder One/file %1.dat").arg(nn);
        else
            path = QStringLiteral("Folder One/Second Level/deep file %1.txt").arg(nn);
        if (n != 2 && n != 4) // deleted before the fragmented file took their place
            placed.insert(path, QStringLiteral("f") + nn);
    }
    placed.insert(QStringLiteral("Folder One/fragmented file.bin"), QStringLiteral("frag"));
    placed.insert(QStringLiteral("Folder One/Second Level/nested.dat"), QStringLiteral("nested"));
    return placed;
}

// The volume that fills a disk (as on a card without a partition table), read
// as the engine reads a disk; `drive` keeps the disk's device, its parent.
MDevice *WholeDiskVolume(const QString &node, std::unique_ptr<MDevice, fattest::DeviceDeleter> *drive)
{
    drive->reset(CreateDevice(MDeviceKind_Disk));
    QString path = node;
    if (!(*drive)->Open(&path))
        return nullptr;
    return dynamic_cast<MDevice *>((*drive)->GetOrCreatePartition(0, (*drive)->GetSize()));
}

// Every entry The Sleuth Kit lists is found with its kind, state and size,
// and every live file reads back as its original.
void ExpectListingOf(const fattest::ScanResult &scan, const QString &image, const QString &flsType,
                     const QString &src)
{
    QStringList orphans;
    const QMap<QString, fattest::Item> fls = fattest::FlsListing(image, flsType, &orphans);
    ASSERT_GT(fls.size(), 30);
    QMap<QString, fattest::Item> ours;
    for (const fattest::Item &item : scan.items)
        ours.insert(fattest::FlsStyleName(item, fls), item);
    for (const fattest::Item &expected : fls) {
        SCOPED_TRACE(expected.path.toStdString());
        ASSERT_TRUE(ours.contains(expected.path));
        EXPECT_EQ(ours.value(expected.path).folder, expected.folder);
        EXPECT_EQ(ours.value(expected.path).deleted, expected.deleted);
        if (!expected.folder) {
            EXPECT_EQ(ours.value(expected.path).size, expected.size);
        }
    }
    const QHash<QString, QString> placed = PlacedFiles();
    for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(scan.items.contains(it.key()));
        const fattest::Item &item = scan.items.value(it.key());
        EXPECT_EQ(fattest::ReadAll(scan.Manager(), item.id, item.size), FileBytes(src + "/" + it.value()));
    }
}

} // namespace

// A volume of 4096-byte sectors keeps its layout in those sectors whatever
// the sectors of the disk or image it lies on: read from its image file
// (512-byte device sectors) and from a 4Kn disk, it lists what fls lists and
// its files read back byte for byte.
TEST(FatSectorSize, VolumesOf4096ByteSectorsListFromAnImageAndFromA4KnDisk)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("fls");
    const QString dir = SectorFixture();
    ASSERT_FALSE(dir.isEmpty());
    const struct {
        const char *name;
        const char *image;
        const char *flsType;
        qint32 fsType;
        fattest::ScanMaker make;
        bool onDisk;
    } cases[] = {
        {"FAT32 image file", "fat32.img", "fat32", MFS_FAT32, ListFat32, false},
        {"FAT32 on a 4Kn disk", "fat32.img", "fat32", MFS_FAT32, ListFat32, true},
        {"exFAT image file", "exfat.img", "exfat", MFS_ExFAT, ListExFat, false},
        {"exFAT on a 4Kn disk", "exfat.img", "exfat", MFS_ExFAT, ListExFat, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString image = dir + "/" + c.image;
        if (!QFile::exists(image) || (c.onDisk && !fmtest::IsRoot())) {
            std::printf("[ SKIPPED  ] %s: needs root (loop devices, the exFAT fixture's FUSE mount)\n", c.name);
            continue;
        }
        std::unique_ptr<fmtest::LoopDevice> loop;
        std::unique_ptr<MDevice, fattest::DeviceDeleter> disk;
        fattest::ScanResult scan;
        if (c.onDisk) {
            // The volume fills the disk, as on a card without a partition table.
            loop = std::make_unique<fmtest::LoopDevice>(image, false, true, QString(), 4096);
            ASSERT_TRUE(loop->ok());
            disk.reset(CreateDevice(MDeviceKind_Disk));
            QString node = loop->node();
            ASSERT_TRUE(disk->Open(&node));
            auto *volume = dynamic_cast<MDevice *>(disk->GetOrCreatePartition(0, disk->GetSize()));
            ASSERT_TRUE(volume);
            scan = fattest::ScanDevice(std::unique_ptr<MDevice, fattest::DeviceDeleter>(volume), c.make);
        } else {
            scan = fattest::ScanImage(image, c.make);
        }
        ASSERT_TRUE(scan.ran);
        EXPECT_EQ(scan.fileSystemType, c.fsType);
        EXPECT_EQ(scan.device->GetSectorSize(), c.onDisk ? 4096u : 512u);
        ExpectListingOf(scan, image, c.flsType, dir + "/src");
    }
}

namespace {

// An image's bytes read through the engine's device with chosen 512-byte
// sectors unreadable, in either of the ways a device answers a read that
// meets one: failing the whole read, or returning the bytes before it (the
// device zero-fills the rest).
class DamagedImage {
public:
    enum class Answer { Fails, Short };
    DamagedImage(QByteArray bytes, Answer answer, QList<quint64> badSectors)
        : m_bytes(std::move(bytes)), m_answer(answer), m_bad(std::move(badSectors))
    {
    }
    // A partition image (the backup boot sectors are read of partitions only).
    std::unique_ptr<MDevice, fattest::DeviceDeleter> Open(const QString &name)
    {
        std::unique_ptr<MDevice, fattest::DeviceDeleter> device(CreateDevice(MDeviceKind_PartitionImage));
        MDeviceHandle::Source source;
        source.length = quint64(m_bytes.size());
        source.read = [this](quint64 offset, void *buffer, quint32 length) { return Read(offset, buffer, length); };
        device->Handle().SetSource(std::move(source));
        QString path = name;
        if (!device->Open(&path))
            device.reset();
        return device;
    }

private:
    qint64 Read(quint64 offset, void *buffer, quint32 length) const
    {
        const quint64 end = qMin<quint64>(offset + length, quint64(m_bytes.size()));
        if (offset >= end)
            return 0;
        quint64 good = end;
        for (quint64 bad : m_bad)
            if (bad * 512 < end && bad * 512 + 512 > offset)
                good = qMin(good, qMax(offset, bad * 512));
        if (good < end && (m_answer == Answer::Fails || good == offset))
            return -1;
        std::memcpy(buffer, m_bytes.constData() + offset, size_t(good - offset));
        return qint64(good - offset);
    }
    const QByteArray m_bytes;
    const Answer m_answer;
    const QList<quint64> m_bad;
};

} // namespace

// The backup boot sector is found when the main one is damaged and other
// sectors among the first 30 cannot be read, whether such a sector fails
// the one read of the 30 or cuts it short: the sectors are then read one by
// one, and the volume lists exactly as it does undamaged.
TEST(FatBackupBoot, IsFoundPastUnreadableSectorsAmongTheFirst30)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString fat32 = fattest::BuildFixture(QStringLiteral("fat32_scan"),
                                                QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_fixture.sh"));
    ASSERT_FALSE(fat32.isEmpty());
    const QString image = fat32 + "/img.img";
    const fattest::ScanResult whole = fattest::ScanImage(image, ListFat32);
    ASSERT_TRUE(whole.ran);
    ASSERT_GT(whole.items.size(), 40);
    QByteArray bytes = FileBytes(image);
    const quint16 backupAt = MByteView(bytes.constData(), 512).U16(50);
    ASSERT_EQ(backupAt, 6u); // where mkfs.vfat keeps it
    std::memset(bytes.data(), 0, 512); // the main boot sector, as damage leaves it
    const struct {
        const char *name;
        DamagedImage::Answer answer;
        QList<quint64> bad;
    } cases[] = {
        {"a sector before the backup fails the read", DamagedImage::Answer::Fails, {2}},
        {"a sector before the backup cuts the read short", DamagedImage::Answer::Short, {3}},
        {"sectors on both sides of it fail", DamagedImage::Answer::Fails, {1, 7, 29}},
        {"sectors on both sides of it, short", DamagedImage::Answer::Short, {5, 8}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DamagedImage damaged(bytes, c.answer, c.bad);
        auto device = damaged.Open(image);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->GetFileSystemType(), MFS_FAT32);
        EXPECT_TRUE(device->UsesBackupBootSector());
        const fattest::ScanResult scan = fattest::ScanDevice(std::move(device), ListFat32);
        ASSERT_TRUE(scan.ran);
        EXPECT_EQ(scan.items.keys(), whole.items.keys());
        for (const fattest::Item &item : whole.items) {
            const fattest::Item got = scan.items.value(item.path);
            EXPECT_EQ(got.folder, item.folder) << item.path.toStdString();
            EXPECT_EQ(got.deleted, item.deleted) << item.path.toStdString();
            EXPECT_EQ(got.size, item.size) << item.path.toStdString();
        }
    }
}

// The same on a disk whose sectors answer EIO (a read-only loop device over
// a FUSE file that fails them), read as the engine reads a disk: past the
// page cache, a failing range narrowed to its bad sectors. The volume fills
// the disk, as on a card without a partition table.
TEST(FatBackupBoot, IsFoundOnADiskWhoseSectorsAmongTheFirst30Fail)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString fat32 = fattest::BuildFixture(QStringLiteral("fat32_scan"),
                                                QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_fixture.sh"));
    ASSERT_FALSE(fat32.isEmpty());
    const fattest::ScanResult whole = fattest::ScanImage(fat32 + "/img.img", ListFat32);
    ASSERT_TRUE(whole.ran);
    QTemporaryDir dir(fmtest::RunFolderTemplate(QStringLiteral("fatbad")));
    ASSERT_TRUE(dir.isValid());
    const QString backing = dir.filePath("damaged.img");
    QByteArray bytes = FileBytes(fat32 + "/img.img");
    std::memset(bytes.data(), 0, 512); // the main boot sector, as damage leaves it
    {
        QFile f(backing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    fmtest::FailingDisk::Options options;
    options.bad = {{2 * 512, 512}, {9 * 512, 2 * 512}};
    fmtest::FailingDisk disk(backing, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    std::unique_ptr<MDevice, fattest::DeviceDeleter> drive;
    MDevice *volume = WholeDiskVolume(disk.node(), &drive);
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->GetFileSystemType(), MFS_FAT32);
    EXPECT_TRUE(volume->UsesBackupBootSector());
    const fattest::ScanResult scan =
        fattest::ScanDevice(std::unique_ptr<MDevice, fattest::DeviceDeleter>(volume), ListFat32);
    ASSERT_TRUE(scan.ran);
    EXPECT_EQ(scan.items.keys(), whole.items.keys());
}

namespace {

class LossCounter : public fattest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        if (code == MEvent_DeviceReadError && data)
            losses.append(*static_cast<const quint32 *>(data));
        return 0;
    }
    QList<quint32> losses;
};

// The usable next cluster a FAT32 table (as bytes) gives for a cluster, else 0.
quint32 NextIn(const QByteArray &fat, quint32 cluster)
{
    const quint32 v = MByteView(fat.constData(), size_t(fat.size())).U32(size_t(cluster) * 4) & 0x0FFFFFFF;
    return v >= 2 && v < 0x0FFFFFF8 ? v : 0;
}

} // namespace

// The FAT is read in windows, and where the one-sector cache of before would
// have read again the device is asked whether it still holds its medium: a
// disk that took another medium under a window (a card swapped in its
// reader) gives none of that medium's entries nor more of the old one's,
// and the loss is reported once, as a read reports it.
TEST(FatWindow, ADiskThatTookAnotherMediumIsNoticedUnderTheWindow)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString fat32 = fattest::BuildFixture(QStringLiteral("fat32_scan"),
                                                QStringLiteral(FM_SOURCE_DIR "/tests/engine/fat/make_fat32_fixture.sh"));
    ASSERT_FALSE(fat32.isEmpty());
    QTemporaryDir dir(fmtest::RunFolderTemplate(QStringLiteral("fatwin")));
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath("first.img");
    const QString second = dir.filePath("second.img");
    QByteArray bytes = FileBytes(fat32 + "/img.img");
    const MFAT::BootSector boot = MFAT::BootSector::Parse(MByteView(bytes.constData(), 512));
    const quint64 fatOffset = quint64(boot.bytesPerSector) * boot.reservedSectors;
    const QByteArray fat = bytes.mid(int(fatOffset), int(quint64(boot.bytesPerSector) * boot.sectorsPerFat32));
    ASSERT_LE(fat.size(), int(MFatTable::kWholeTableBytes)); // one window holds all of it
    // Two clusters with a next cluster, their entries in different sectors.
    quint32 c1 = 0, c2 = 0;
    for (quint32 c = 2; c < quint32(fat.size() / 4) && !c2; ++c) {
        if (!NextIn(fat, c))
            continue;
        if (!c1)
            c1 = c;
        else if (c * 4 / 512 != c1 * 4 / 512)
            c2 = c;
    }
    ASSERT_NE(c2, 0u);
    auto writeFile = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    ASSERT_TRUE(writeFile(first, bytes));
    // The other medium: the same volume whose FAT names other next clusters.
    for (quint32 c : {c1, c2}) {
        const quint32 other = NextIn(fat, c) + 1;
        for (int i = 0; i < 4; ++i)
            bytes[int(fatOffset + c * 4 + i)] = char((other >> (8 * i)) & 0xFF);
    }
    ASSERT_TRUE(writeFile(second, bytes));

    fmtest::LoopDevice disk(first, false, true);
    ASSERT_TRUE(disk.ok());
    std::unique_ptr<MDevice, fattest::DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
    QString node = disk.node();
    ASSERT_TRUE(device->Open(&node));
    ASSERT_EQ(device->GetFileSystemType(), MFS_FAT32);
    LossCounter cb;
    static_cast<MFileManager *>(device->GetFileManager())->SetCallback(&cb);
    MFatTable *table = MFAT::DeviceFatTable(device.get(), 0);
    ASSERT_TRUE(table && table->IsOpen());
    EXPECT_EQ(table->Lookup(c1), NextIn(fat, c1));
    EXPECT_EQ(table->Lookup(c2), NextIn(fat, c2)); // from the window read at open

    const int loopFd = ::open(QFile::encodeName(disk.node()).constData(), O_RDONLY | O_CLOEXEC);
    const int secondFd = ::open(QFile::encodeName(second).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(loopFd, 0);
    ASSERT_GE(secondFd, 0);
    const int changed = ::ioctl(loopFd, LOOP_CHANGE_FD, secondFd);
    ::close(secondFd);
    ::close(loopFd);
    ASSERT_EQ(changed, 0) << "LOOP_CHANGE_FD";

    // Each entry lies in another sector than the last one served.
    EXPECT_EQ(table->Lookup(c1), 0u);
    EXPECT_EQ(table->Lookup(c2), 0u);
    EXPECT_EQ(table->Lookup(c1), 0u);
    EXPECT_EQ(cb.losses, QList<quint32>{2});
    EXPECT_TRUE(device->IsLost());
}

// Folders of a few files are one cluster each, between their files' clusters
// (as a copy of a tree lays them out); a listing from a disk reads the
// clusters of the folders it walks next together, ahead of its walk (a
// folder of several clusters with the clusters of its chain the walk reads
// first). What it lists is what it lists from the image file; with a bad
// sector in one folder's first or second cluster (read together with the
// others, then alone), only the entries that sector held are missing, and
// every other folder lists whole.
TEST(FatFolderReadAhead, ManySmallFoldersListFromADiskAsFromTheImageAlsoPastABadFolderSector)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    QTemporaryDir dir(fmtest::RunFolderTemplate(QStringLiteral("fatahead")));
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("folders.img");
    QByteArray out;
    ASSERT_EQ(fmtest::Shell(QStringLiteral(R"SH(set -eu
export MTOOLS_SKIP_CHECK=1
truncate -s 300M '%1/folders.img'
mkfs.vfat -F 32 -s 8 -n AHEAD '%1/folders.img' >/dev/null
mkdir -p '%1/src'
for n in $(seq 1 90); do
  d=$(printf %02d $n)
  mkdir "%1/src/folder $d"
  files="1 2 3"; [ $n = 45 ] && files="$(seq 1 12)"; [ $n = 60 ] && files="$(seq 1 70)"
  for f in $files; do head -c $((n * 100 + f * 1500)) /dev/urandom > "%1/src/folder $d/file $f of folder $d.bin"; done
done
mcopy -s -i '%1/folders.img' '%1/src/'* ::/
mdel -i '%1/folders.img' '::/folder 07/file 2 of folder 07.bin'
)SH").arg(dir.path()), &out), 0) << out.constData();
    const fattest::ScanResult fromImage = fattest::ScanImage(image, ListFat32);
    ASSERT_TRUE(fromImage.ran);
    // The folders and their files, the deleted one too.
    ASSERT_EQ(fromImage.items.size(), 90 + 88 * 3 + 12 + 70);
    const fattest::Item small = fromImage.items.value(QStringLiteral("folder 45"));
    const fattest::Item large = fromImage.items.value(QStringLiteral("folder 60"));
    ASSERT_TRUE(small.folder);
    ASSERT_TRUE(large.folder);
    // The second sector of folder 45's one cluster (its twelve files' entries
    // fill three sectors), and of the second cluster of folder 60 (seventy
    // files' entries fill two clusters and more).
    quint64 smallSector = 0, largeSector = 0;
    {
        std::unique_ptr<MDevice, fattest::DeviceDeleter> volume(CreateDevice(MDeviceKind_ImageOpening));
        QString path = image;
        ASSERT_TRUE(volume->Open(&path));
        smallSector = volume->ClusterToOffset(MFileRecord::FromId(small.id)->id) + 512;
        const quint32 second = MFAT::LookupFatEntry(volume.get(), quint32(MFileRecord::FromId(large.id)->id));
        ASSERT_NE(second, 0u) << "folder 60 is one cluster";
        largeSector = volume->ClusterToOffset(second) + 512;
    }
    const struct {
        const char *name;
        QList<fmtest::FailingDisk::Range> bad;
        QString damagedFolder;
    } cases[] = {
        {"a healthy disk", {}, {}},
        {"a bad sector in one folder's cluster", {{smallSector, 512}}, QStringLiteral("folder 45/")},
        {"a bad sector in the second cluster of a larger folder", {{largeSector, 512}}, QStringLiteral("folder 60/")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fmtest::FailingDisk::Options options;
        options.bad = c.bad;
        fmtest::FailingDisk disk(image, options);
        ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
        std::unique_ptr<MDevice, fattest::DeviceDeleter> drive;
        MDevice *volume = WholeDiskVolume(disk.node(), &drive);
        ASSERT_TRUE(volume);
        const fattest::ScanResult fromDisk =
            fattest::ScanDevice(std::unique_ptr<MDevice, fattest::DeviceDeleter>(volume), ListFat32);
        ASSERT_TRUE(fromDisk.ran);
        int missing = 0;
        for (const fattest::Item &expected : fromImage.items) {
            SCOPED_TRACE(expected.path.toStdString());
            if (!fromDisk.items.contains(expected.path)) {
                ++missing;
                EXPECT_TRUE(!c.bad.isEmpty() && expected.path.startsWith(c.damagedFolder))
                    << "missing from the disk's listing";
                continue;
            }
            const fattest::Item &got = fromDisk.items.value(expected.path);
            EXPECT_EQ(got.folder, expected.folder);
            EXPECT_EQ(got.deleted, expected.deleted);
            EXPECT_EQ(got.size, expected.size);
        }
        // A file whose long name lay on the bad sector keeps its short name.
        int renamed = 0;
        for (const fattest::Item &got : fromDisk.items) {
            if (fromImage.items.contains(got.path))
                continue;
            ++renamed;
            EXPECT_TRUE(!c.bad.isEmpty() && got.path.startsWith(c.damagedFolder) && got.path.contains(QLatin1Char('~')))
                << got.path.toStdString() << " is not in the image's listing";
        }
        EXPECT_LE(renamed, missing);
        EXPECT_EQ(fromDisk.items.size() - renamed + missing, fromImage.items.size());
        if (!c.bad.isEmpty()) {
            EXPECT_GT(missing, 0) << "the bad sector held entries, which cannot have been read";
            EXPECT_LE(missing, 6) << "more was lost than the bad sector's entries";
            EXPECT_GE(disk.failedReads(), 1);
        }
    }
}

// The NTFS scan end to end on images made by mkntfs and filled through
// ntfs-3g, checked against The Sleuth Kit (fls for the listing, icat for the
// bytes of every file).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "FmTestSupport.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSDelete.h"
#include "filemodel/MDeleteScans.h"
#include "filemodel/MScanFile.h"
#include "NtfsImageSupport.h"

using namespace ntfstest;

namespace {

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body,
// before any work is done. The device node is checked as well because an installed ntfs-3g cannot
// mount without it.
#define REQUIRE_NTFS_TOOLS()                                                                                \
    FM_REQUIRE_ROOT();                                                                                      \
    FM_REQUIRE_TOOL("mkntfs");                                                                              \
    FM_REQUIRE_TOOL("ntfs-3g");                                                                             \
    FM_REQUIRE_TOOL("fls");                                                                                 \
    FM_REQUIRE_TOOL("icat");                                                                                \
    FM_REQUIRE_TOOL("python3");                                                                             \
    FM_REQUIRE_TOOL("flock");                                                                               \
    do {                                                                                                    \
        if (!QFile::exists("/dev/fuse"))                                                                    \
            GTEST_SKIP() << "needs FUSE (/dev/fuse) for ntfs-3g: skipped";                                  \
    } while (0)

// Frees the device however the test body is left, including the early return of a failed ASSERT.
struct DeviceDeleter {
    void operator()(MDevice *d) const { delete d; }
};

class NtfsImageTest : public ::testing::TestWithParam<quint32> {};

// Compares the two listings in both directions, so that neither a lost file nor an invented one
// goes unnoticed, and then compares the content of the files that are not empty. The parameter is
// the cluster size in bytes.
TEST_P(NtfsImageTest, ListingAndBytesAgreeWithSleuthKit)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixture(GetParam());
    ASSERT_FALSE(image.isEmpty()) << "fixture could not be built";
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device) << "image does not open as NTFS";
    EXPECT_EQ(device->GetClusterSize(), GetParam());
    EXPECT_EQ(device->ReadVolumeLabel(), QStringLiteral("NtfsTest"));

    ScanCallback cb;
    ScanAndBuild(device.get(), &cb);
    EXPECT_GT(cb.progressEvents.load(), 0);
    EXPECT_EQ(cb.lastDone.load(), cb.lastTotal.load()) << "every MFT cluster read";

    QString error;
    const QHash<QString, Entry> expected = FlsListing(image, &error);
    ASSERT_FALSE(expected.isEmpty()) << error.toStdString();
    IMFileManager *fm = device->GetFileManager();
    const QHash<QString, Entry> got = EngineListing(fm);

    int deletedSeen = 0;
    for (const Entry &want : expected) {
        SCOPED_TRACE(want.path.toStdString());
        auto it = got.find(want.path);
        ASSERT_NE(it, got.end()) << "missing from the engine's tree";
        EXPECT_EQ(it->folder, want.folder);
        EXPECT_EQ(it->deleted, want.deleted);
        if (!want.folder) {
            EXPECT_EQ(it->size, want.size);
        }
        // Entries whose record id does not carry a plain inode number are compared by path, kind,
        // state and size alone.
        if (it->hasInode) {
            EXPECT_EQ(it->inode, want.inode);
        }
        deletedSeen += want.deleted ? 1 : 0;
    }
    // Without this lower bound the loop would also pass on a fixture that had lost its deleted
    // entries.
    EXPECT_GE(deletedSeen, 8) << "the fixture's deleted files and folders are listed";
    for (const Entry &e : got) {
        // Paths that begin with this name are exempt from the reverse check, so the engine may
        // list them although fls does not.
        if (e.path.startsWith(QStringLiteral("NoParentFolder")))
            continue;
        EXPECT_TRUE(expected.contains(e.path)) << "engine lists what fls does not: " << e.path.toStdString();
    }

    // Bytes: every file read through the file manager equals icat's output.
    const quint32 cs = device->GetClusterSize();
    int compared = 0;
    QList<quint64> inodes;
    for (const Entry &want : expected) {
        if (!want.folder && want.size != 0)
            inodes << want.inode;
    }
    const QHash<quint64, QByteArray> reference = IcatHashes(image, inodes);
    for (const Entry &want : expected) {
        if (want.folder || want.size == 0)
            continue;
        SCOPED_TRACE(want.path.toStdString());
        const Entry &e = got.value(want.path);
        // Reads are made in whole clusters and cut back to the file size before hashing, so the
        // bytes after the file's end do not count. With 4096-byte clusters a file of 20000 bytes
        // takes (20000 + 4095) / 4096 = 5 clusters, which is a read of 20480 bytes.
        const quint64 rounded = (want.size + cs - 1) / cs * cs;
        QByteArray data(int(rounded), 0);
        ASSERT_TRUE(fm->ReadFileData(e.id, 0, data.data(), quint32(rounded)));
        data.truncate(int(want.size));
        ASSERT_TRUE(reference.contains(want.inode));
        EXPECT_EQ(fmtest::Sha256(data), reference.value(want.inode));
        ++compared;
    }
    // Guards against a loop that passes because it had little or nothing to compare.
    EXPECT_GE(compared, 80);
}

// Each value has its own fixture, ntfs_4096.img and ntfs_512.img, and gives a test name ending in
// cluster4096 or cluster512.
INSTANTIATE_TEST_SUITE_P(ClusterSizes, NtfsImageTest, ::testing::Values(4096u, 512u),
                         [](const auto &info) { return "cluster" + std::to_string(info.param); });

TEST(NtfsImage, MendsAreVisibleOnTheImage)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixture(4096);
    ASSERT_FALSE(image.isEmpty());
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    ScanCallback cb;
    ScanAndBuild(device.get(), &cb);
    const QHash<QString, Entry> got = EngineListing(device->GetFileManager());

    // The host of a named stream keeps its own (unnamed) content and size.
    ASSERT_TRUE(got.contains("ads_host.bin"));
    EXPECT_EQ(got["ads_host.bin"].size, 20000u);
    // Names as stored, non-ASCII and astral characters included.
    EXPECT_TRUE(got.contains(QString::fromUtf8("emoji_😀.bin")));
    EXPECT_TRUE(got.contains(QString::fromUtf8("日本/ファイル.dat")));
    EXPECT_TRUE(got.contains(QString::fromUtf8("Ordner Ä/Grüße.txt")));
    // Both names of the hard link, one record each, same size.
    ASSERT_TRUE(got.contains("music/song.mp3"));
    ASSERT_TRUE(got.contains("docs/song_link.mp3"));
    EXPECT_EQ(got["music/song.mp3"].size, got["docs/song_link.mp3"].size);
    // Compressed files carry the compressed bit.
    ASSERT_TRUE(got.contains("packed/log.txt"));
    // An Entry does not carry the compressed bit, so the attribute is read from the record behind
    // the id.
    const MFileRecord *packed = MFileRecord::FromId(got["packed/log.txt"].id);
    EXPECT_TRUE(packed->Attribute & MATTR_COMPRESSED);
    // A deleted folder keeps its files beneath it, all marked deleted.
    ASSERT_TRUE(got.contains("gone/inner/third.bin"));
    EXPECT_TRUE(got["gone"].deleted);
    EXPECT_TRUE(got["gone/inner/third.bin"].deleted);
}

} // namespace

namespace {

// Small files keep their data in their FILE record, and the scan keeps no
// copy of it: it is read from the record when asked for, and only while the
// record is still in the state the scan found (a record freed or reused
// since, on a volume in use, gives no data rather than another file's). A
// saved scan holds the bytes as they were.
TEST(NtfsImage, SmallFilesAreReadFromTheirRecordsAsTheyWereFound)
{
    REQUIRE_NTFS_TOOLS();
    // This test edits records in the image, so it works on a private copy; the shared fixture is
    // used by other tests, which may run at the same time.
    const QString image = NtfsFixtureCopy(4096, "ntfs_inrecord.img");
    ASSERT_FALSE(image.isEmpty());
    const QStringList names{"small.txt", "one_byte.txt", "many/file_3.txt"};
    QHash<QString, QByteArray> icat;
    QHash<QString, QString> inode;
    for (const QString &name : names) {
        QByteArray out;
        ASSERT_EQ(fmtest::Run("ifind", {"-f", "ntfs", "-n", name, image}, &out), 0) << name.toStdString();
        // The address may come as "64-128-2", of which only the record number 64 is wanted, both
        // for icat and for the edit script further down.
        inode[name] = QString::fromLatin1(out.trimmed().split('-').first());
        // The reference bytes are taken before the image is edited, so every later comparison is
        // with the content at the time of the scan.
        ASSERT_EQ(fmtest::Run("icat", {"-f", "ntfs", image, inode[name]}, &icat[name]), 0);
    }

    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    ScanCallback cb;
    IMScan *scan = ScanAndBuildKeepingScan(device.get(), &cb);
    ASSERT_TRUE(scan);
    IMFileManager *fm = device->GetFileManager();
    const QHash<QString, Entry> got = EngineListing(fm);
    // Reads up to 4096 bytes and cuts them to the size held in the record. The output is filled
    // even when the read fails, so its content means something only if the result is true.
    auto read = [&](IMFileManager *m, MFileID id, QByteArray *out) {
        QByteArray buf(4096, '\0');
        const bool ok = m->ReadFileData(id, 0, buf.data(), quint32(buf.size()));
        *out = buf.left(int(MFileRecord::FromId(id)->Size));
        return ok;
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(got.contains(name));
        EXPECT_TRUE(IsInRecord(MFileRecord::FromId(got[name].id)->extents)) << "no copy of the data in memory";
        QByteArray bytes;
        ASSERT_TRUE(read(fm, got[name].id, &bytes));
        EXPECT_EQ(bytes, icat[name]);
    }
    QTemporaryDir dir;
    QString saved = dir.filePath("small.dat");
    // The state is saved while the image is still unedited and before the scan is released,
    // because the last part of the test expects the original bytes from this file.
    ASSERT_TRUE(scan->SaveState(&saved));
    scan->Release();

    // small.txt's record is freed since the scan, one_byte.txt's freed and
    // reused (its sequence number moved on); file_3's is as it was.
    const QString edit = QStringLiteral(
        "import struct, sys\n"
        "sys.path.insert(0, sys.argv[1])\n"
        "from ntfs_records import edit_records\n"
        "def flags(value):\n"
        "    def change(rec): struct.pack_into('<H', rec, 22, value)\n"
        "    return change\n"
        "def bump(rec): struct.pack_into('<H', rec, 16, struct.unpack_from('<H', rec, 16)[0] + 1)\n"
        "edit_records(sys.argv[2], [(int(sys.argv[3]), flags(0)), (int(sys.argv[4]), bump)])\n");
    // The script gets the folder of its helper module, the image and the two record numbers as
    // arguments 1 to 4. Writing 0 at offset 22 clears the flags of small.txt's record, the in-use
    // bit among them. Adding 1 at offset 16 changes the sequence number of one_byte.txt's record
    // and leaves its flags alone.
    QByteArray out;
    ASSERT_EQ(fmtest::Run("python3", {"-c", edit, QStringLiteral(FM_SOURCE_DIR "/tests/engine/ntfs"), image,
                                      inode["small.txt"], inode["one_byte.txt"]},
                          &out),
              0)
        << out.constData();
    // The device is still the one opened before the edit and the ids come from the old listing, so
    // this shows that the record is checked at the time of the read. Only many/file_3.txt may
    // still give data.
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        QByteArray bytes;
        const bool unchanged = name == "many/file_3.txt";
        EXPECT_EQ(read(fm, got[name].id, &bytes), unchanged);
        if (unchanged) {
            EXPECT_EQ(bytes, icat[name]);
        }
    }

    // The saved scan keeps the bytes as the scan found them.
    ScanCallback loadCb;
    IMDevice *loaded = LoadFirstDeviceFromScanFile(saved, nullptr, &loadCb);
    ASSERT_TRUE(loaded);
    auto *loadedFm = static_cast<MFileManager *>(loaded->GetFileManager());
    // The loaded records have to be in the tree before it can be listed.
    loadedFm->FinishTree();
    const QHash<QString, Entry> reloaded = EngineListing(loadedFm);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(reloaded.contains(name));
        QByteArray bytes;
        // The id has to come from the reloaded listing, as the loaded device has a file manager
        // and records of its own. For small.txt and one_byte.txt the image no longer gives these
        // bytes, so they can only come from the saved scan.
        ASSERT_TRUE(read(loadedFm, reloaded[name].id, &bytes));
        EXPECT_EQ(bytes, icat[name]);
    }
    loaded->Release();
    // The device is closed before its image is deleted.
    device.reset();
    QFile::remove(image);
}

// Cancels at a known point of the scan, checks that reading stops right there, and then checks
// that the records posted so far still make a usable tree.
TEST(NtfsImage, CancelStopsPromptlyAndKeepsWhatWasFound)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixture(4096);
    ASSERT_FALSE(image.isEmpty());
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    ScanCallback cb;
    fm->SetCallback(&cb);
    // The scan object is built directly instead of through ScanAndBuild, because the test needs
    // its slice size and its statistics.
    MNTFSDelete scan(device.get(), &cb);
    scan.SetSliceBytes(4096); // one cluster per read, so the MFT takes many reads
    // No real count reaches this start value, so the comparison below fails if the cancel
    // condition never came true.
    quint64 readAtCancel = ~quint64(0);
    // Fires at the first cancel query after 24 progress events. The callback latches the answer,
    // so the lambda is not asked again and readAtCancel keeps the count of that moment.
    cb.cancelWhen = [&] {
        if (cb.progressEvents.load() < 24)
            return false;
        readAtCancel = scan.stats().clustersRead;
        return true;
    };
    // A cancelled scan still returns true; only its statistics tell that it was cut short.
    EXPECT_TRUE(scan.Run());
    EXPECT_TRUE(scan.stats().cancelled);
    EXPECT_EQ(scan.stats().clustersRead, readAtCancel) << "no cluster read after the cancel";
    EXPECT_EQ(cb.progressEvents.load(), 24);
    EXPECT_LT(cb.lastDone.load(), cb.lastTotal.load());
    const quint64 posted = scan.stats().recordsPosted;
    EXPECT_GT(posted, 0u);

    // What was posted before the cancel is kept: the tree takes it all.
    cb.cancelWhen = nullptr;
    cb.cancel = false;
    fm->FinishTree();
    QString error;
    const QHash<QString, Entry> expected = FlsListing(image, &error);
    const QHash<QString, Entry> got = EngineListing(fm);
    int matched = 0;
    for (const Entry &e : got) {
        if (expected.contains(e.path))
            ++matched;
    }
    EXPECT_GT(matched, 0);
    // Shows that the cancel came early enough to matter; a scan that had read everything would
    // make the checks above worthless.
    EXPECT_LT(got.size(), expected.size()) << "the cancelled scan did not read the whole MFT";
}

// Damages the records of four files and expects exactly those to disappear, while the scan runs to
// its end and finds all the others.
TEST(NtfsImage, DamagedRecordsAreSkippedOneByOne)
{
    REQUIRE_NTFS_TOOLS();
    const QString pristine = NtfsFixture(4096);
    ASSERT_FALSE(pristine.isEmpty());
    QString error;
    const QHash<QString, Entry> expected = FlsListing(pristine, &error);
    // These paths must exist in the fixture. Their number is repeated in the check of
    // damagedRecords, so a change here needs the same change there.
    const QStringList victims{"docs/report.bin", "many/file_20.txt", "many/file_30.txt", "many/file_31.txt"};
    QStringList args{QStringLiteral(FM_SOURCE_DIR) + "/tests/engine/ntfs/damage_ntfs_image.py"};
    const QString image = fmtest::FixtureDir() + "/ntfs_damaged.img";
    QFile::remove(image);
    ASSERT_TRUE(QFile::copy(pristine, image));
    args << image;
    for (const QString &v : victims) {
        ASSERT_TRUE(expected.contains(v));
        // The script takes the image first and then one record number for each victim, as listed
        // by fls on the undamaged fixture.
        args << QString::number(expected[v].inode);
    }
    QByteArray out;
    ASSERT_EQ(fmtest::Run("python3", args, &out), 0) << out.constData();

    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    ScanCallback cb;
    fm->SetCallback(&cb);
    MNTFSDelete scan(device.get(), &cb);
    EXPECT_TRUE(scan.Run());
    EXPECT_FALSE(scan.stats().cancelled);
    EXPECT_EQ(scan.stats().damagedRecords, 4u);
    EXPECT_EQ(cb.lastDone.load(), cb.lastTotal.load()) << "the scan went on to the end";
    fm->FinishTree();

    const QHash<QString, Entry> got = EngineListing(fm);
    for (const QString &v : victims)
        EXPECT_FALSE(got.contains(v)) << v.toStdString();
    // The expected listing comes from the undamaged image, so everything in it except the victims
    // has to be found.
    for (const Entry &want : expected) {
        if (victims.contains(want.path))
            continue;
        EXPECT_TRUE(got.contains(want.path)) << "lost beside the damage: " << want.path.toStdString();
    }
    QFile::remove(image);
}

} // namespace

namespace {

TEST(NtfsVolume, BackupBootSectorStandsInForAWipedOne)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixtureCopy(4096, "ntfs_noboot.img");
    ASSERT_FALSE(image.isEmpty());
    {
        // The block closes the file, which writes out the zeroed first sector before the device
        // opens the image. ReadWrite mode leaves the rest of the content as it is.
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(512, 0));
    }
    // Backup boot sectors are looked for on partitions only.
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image, MDeviceKind_PartitionImage));
    ASSERT_TRUE(device) << "the backup copy at the volume's end is found";
    EXPECT_TRUE(device->UsesBackupBootSector());
    EXPECT_EQ(device->GetClusterSize(), 4096u);
    ScanCallback cb;
    ScanAndBuild(device.get(), &cb);
    const QHash<QString, Entry> got = EngineListing(device->GetFileManager());
    // A file this deep is reached only if the geometry taken from the backup sector leads the scan
    // to the right records.
    EXPECT_TRUE(got.contains("docs/letters/2024/deep/bottom.bin"));
    QFile::remove(image);
}

TEST(NtfsVolume, ClusterMapFollowsTheBitmap)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixture(4096);
    ASSERT_FALSE(image.isEmpty());
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    ASSERT_TRUE(device->LoadClusterMap());
    QByteArray bitmap;
    // Record 6 of the MFT is $Bitmap, with one bit for each cluster of the volume.
    ASSERT_EQ(fmtest::Run("icat", {image, "6"}, &bitmap), 0);
    const quint64 clusters = device->GetSize() / 4096;
    // The bitmap may be longer than the volume needs, so only a lower bound is checked and the
    // loop stops at the cluster count.
    ASSERT_GE(quint64(bitmap.size()) * 8, clusters);
    quint64 used = 0, mismatches = 0;
    for (quint64 c = 0; c < clusters; ++c) {
        // Bits are counted from the lowest one in each byte: cluster 10 is bit 2 of byte 1.
        const bool bit = (quint8(bitmap[int(c / 8)]) >> (c % 8)) & 1;
        used += bit;
        // IsClusterUsed takes a byte offset on the device, not a cluster number, hence the
        // conversion.
        mismatches += device->IsClusterUsed(device->ClusterToOffset(c)) != bit;
    }
    EXPECT_EQ(mismatches, 0u);
    // A bitmap that is all free or all used could agree with a map that gives one fixed answer, so
    // both kinds of cluster must occur.
    EXPECT_GT(used, 0u);
    EXPECT_LT(used, clusters);
}

TEST(NtfsVolume, MftPositionAndBootSectorVerifier)
{
    REQUIRE_NTFS_TOOLS();
    const QString image = NtfsFixture(4096);
    ASSERT_FALSE(image.isEmpty());
    std::unique_ptr<MDevice, DeviceDeleter> device(OpenNtfsImage(image));
    ASSERT_TRUE(device);
    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray boot = f.read(512);
    // The NTFS boot sector holds the total sector count at offset 40, the cluster of the MFT at 48
    // and the cluster of its mirror at 56, each as a little-endian 64-bit number. Copying them
    // straight into integers relies on a little-endian host.
    quint64 mftCluster = 0, mirrCluster = 0, totalSectors = 0;
    memcpy(&mftCluster, boot.constData() + 48, 8);
    memcpy(&mirrCluster, boot.constData() + 56, 8);
    memcpy(&totalSectors, boot.constData() + 40, 8);

    quint32 cs = 0;
    // Both start with the opposite of the expected result, so a call that succeeds without setting
    // them is noticed.
    quint64 start = 1;
    bool mirror = true;
    // The position is passed in bytes, so the cluster number is multiplied by this fixture's
    // cluster size of 4096.
    ASSERT_TRUE(MNTFS::GetClusterInfor(device.get(), mftCluster * 4096, &cs, &start, &mirror));
    EXPECT_EQ(cs, 4096u);
    EXPECT_EQ(start, 0u);
    EXPECT_FALSE(mirror);
    ASSERT_TRUE(MNTFS::GetClusterInfor(device.get(), mirrCluster * 4096, &cs, &start, &mirror));
    EXPECT_EQ(start, 0u);
    EXPECT_TRUE(mirror);
    // Cluster 3 holds the start of neither the MFT nor its mirror, so no geometry may be derived
    // from it.
    EXPECT_FALSE(MNTFS::GetClusterInfor(device.get(), 4096 * 3, &cs, &start, &mirror));

    MDeviceGeometry g;
    ASSERT_TRUE(MNTFS::VerifyBootSector(device.get(), 0, reinterpret_cast<const quint8 *>(boot.constData()), &g));
    EXPECT_EQ(g.rangeStart, 0u);
    EXPECT_EQ(g.size, totalSectors * 512);
    EXPECT_EQ(g.clusterSize, 4096u);
    EXPECT_EQ(g.fileSystemType, MFS_NTFS);
    // The backup copy sits in the sector after the volume's last one.
    ASSERT_TRUE(f.seek(qint64(totalSectors * 512)));
    const QByteArray backup = f.read(512);
    // The sector is checked at the position where it was found, totalSectors * 512, yet the volume
    // must be reported as starting at 0, not at the backup itself.
    ASSERT_TRUE(MNTFS::VerifyBootSector(device.get(), totalSectors * 512,
                                        reinterpret_cast<const quint8 *>(backup.constData()), &g));
    EXPECT_EQ(g.rangeStart, 0u);
}

} // namespace

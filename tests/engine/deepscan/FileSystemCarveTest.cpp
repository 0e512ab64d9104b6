// Deleted files on real file systems made here (FAT32 with mtools, NTFS with
// ntfs-3g, exFAT with exfat-fuse) are found again by a deep scan of the image.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "FmSamples.h"
#include "FmTestSupport.h"
#include "deepscan/MDeepFactory.h"

namespace {

// Samples whose end the carver knows exactly, so their content can be
// compared; one per family, of at least 2 KiB, since NTFS keeps smaller files
// inside their MFT record where no sector starts with them.
QList<FmSample> ExactSamples()
{
    QList<FmSample> out;
    QSet<QString> exts;
    for (const FmSample &s : FmMakeSamples()) {
        // The first fitting sample of an extension wins; later ones of the same extension are
        // skipped.
        if (s.exact && !exts.contains(s.ext) && s.bytes.size() >= 2048 && s.bytes.size() < 600000) {
            exts.insert(s.ext);
            out.append(s);
        }
    }
    return out;
}

// Carves the image and returns the contents of every carved file.
QSet<QByteArray> CarvedContents(const QString &imagePath)
{
    QSet<QByteArray> out;
    // Has to exist before the scan runs, since it collects the records posted meanwhile. They are
    // read after the scan is released.
    FmRecordCapture cap;
    std::unique_ptr<FmMemDevice> dev(FmMemDevice::OverFile(imagePath));
    // An image that cannot be opened gives an empty set, so the caller's comparisons fail instead
    // of passing unnoticed.
    if (!dev)
        return out;
    FmTestCallback cb;
    IMScan *scan = CreateDeepScan(dev.get(), &cb, 0, 0, {1});
    scan->Run();
    scan->Release();
    for (const MFileRecord *r : cap.files) {
        QByteArray b(int(r->Size), 0);
        // The content is read as one run from the start offset, so a file split into fragments on
        // the volume would not match its sample. Records that are too large or unreadable are left
        // out.
        if (r->Size < 64 * 1024 * 1024 && dev->Read(r->entryOffset, b.data(), quint32(b.size()), 0, true))
            out.insert(b);
    }
    return out;
}

// Compares by content, since the names given on the volume play no part in carving. Extra carved
// files, such as those not deleted, do no harm.
void ExpectDeletedFound(const QString &image, const QList<FmSample> &deleted)
{
    const QSet<QByteArray> carved = CarvedContents(image);
    for (const FmSample &s : deleted)
        EXPECT_TRUE(carved.contains(s.bytes)) << "deleted " << QFileInfo(s.path).fileName().toStdString()
                                              << " not carved back from " << image.toStdString();
}

int Sh(const QString &script) { return fmtest::Shell(script); }

} // namespace

TEST(FileSystemCarve, Fat32DeletedFiles)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("python3");
    // Without the variable, an empty list and no filter, the scan does not depend on settings left
    // by earlier tests.
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    FeatureSetScanFileType({});
    const QList<FmSample> samples = ExactSamples();
    // Guards against a run that passes merely because hardly any samples could be made.
    ASSERT_GE(samples.size(), 10);
    const QString img = fmtest::FixtureDir() + "/deepscan_fat32.img";
    // An old image must go first: truncate to the same size would keep its contents, and files
    // left from an earlier run could be carved in place of the new ones.
    QFile::remove(img);
    // One-sector clusters give 64 MiB / 512 = 131072 clusters, less the overhead, which stays
    // above the 65525 that FAT32 needs. Larger clusters would fall short.
    ASSERT_EQ(Sh(QString("truncate -s 64M %1 && mkfs.vfat -F 32 -s 1 %1 >/dev/null").arg(img)), 0);
    QList<FmSample> deleted;
    for (int i = 0; i < samples.size(); ++i) {
        const QString name = QString("F%1.%2").arg(i).arg(samples[i].ext);
        // mtools writes into the image directly, so this test needs neither a mount nor root.
        ASSERT_EQ(Sh(QString("mcopy -i %1 %2 ::/%3").arg(img, samples[i].path, name)), 0);
        // Every second file is deleted right after its copy, so the test relies on later copies
        // not taking the clusters just freed.
        if (i % 2 == 0) {
            ASSERT_EQ(Sh(QString("mdel -i %1 ::/%2").arg(img, name)), 0);
            deleted.append(samples[i]);
        }
    }
    ExpectDeletedFound(img, deleted);
}

TEST(FileSystemCarve, NtfsDeletedFiles)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("python3");
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    const QList<FmSample> samples = ExactSamples();
    const QString img = fmtest::FixtureDir() + "/deepscan_ntfs.img";
    const QString mnt = fmtest::FixtureDir() + "/deepscan_ntfs_mnt";
    QDir().mkpath(mnt);
    QFile::remove(img);
    // The first -F makes mkntfs accept a plain file instead of a block device, and -f skips
    // zeroing the volume.
    ASSERT_EQ(Sh(QString("truncate -s 64M %1 && mkntfs -F -f -q %1 && ntfs-3g %1 %2").arg(img, mnt)), 0);
    QList<FmSample> deleted;
    for (int i = 0; i < samples.size(); ++i) {
        const QString name = QString("%1/N%2.%3").arg(mnt).arg(i).arg(samples[i].ext);
        ASSERT_EQ(Sh(QString("cp %1 %2").arg(samples[i].path, name)), 0);
        // Files are only noted here. They are removed after the last copy, so no later file can be
        // written over their clusters.
        if (i % 2 == 1)
            deleted.append(samples[i]);
    }
    // Contents must reach the image before the removal; data still held in a cache could be
    // dropped with the file and leave nothing to carve.
    ASSERT_TRUE(fmtest::SyncFileSystem(mnt));
    for (int i = 1; i < samples.size(); i += 2)
        Sh(QString("rm %1/N%2.%3").arg(mnt).arg(i).arg(samples[i].ext));
    ASSERT_EQ(Sh(QString("umount %1").arg(mnt)), 0);
    ExpectDeletedFound(img, deleted);
}

TEST(FileSystemCarve, ExFatDeletedFiles)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("python3");
    qunsetenv("FM_FEATURE_DIR");
    ClearFeatureLists();
    const QList<FmSample> samples = ExactSamples();
    const QString img = fmtest::FixtureDir() + "/deepscan_exfat.img";
    const QString mnt = fmtest::FixtureDir() + "/deepscan_exfat_mnt";
    QDir().mkpath(mnt);
    QFile::remove(img);
    ASSERT_EQ(Sh(QString("truncate -s 64M %1 && mkfs.exfat %1 >/dev/null").arg(img)), 0);
    QList<FmSample> deleted;
    {
        // The block limits the loop device's lifetime: it is gone before the image is scanned
        // below.
        fmtest::LoopDevice loop(img);
        ASSERT_TRUE(loop.ok());
        ASSERT_EQ(Sh(QString("mount.exfat-fuse %1 %2").arg(loop.node(), mnt)), 0);
        for (int i = 0; i < samples.size(); ++i) {
            // The first arg call fills both paths at once, so a percent sign in one path cannot be
            // taken for a placeholder by the other.
            ASSERT_EQ(Sh(QString("cp %1 %2/E%3.%4").arg(samples[i].path, mnt).arg(i).arg(samples[i].ext)), 0);
            if (i % 2 == 0)
                deleted.append(samples[i]);
        }
        // As with NTFS, the copies are flushed before any of them is removed.
        ASSERT_TRUE(fmtest::SyncFileSystem(mnt));
        for (int i = 0; i < samples.size(); i += 2)
            ASSERT_EQ(Sh(QString("rm %1/E%2.%3").arg(mnt).arg(i).arg(samples[i].ext)), 0);
        // What the volume wrote through the loop device, up to its daemon's
        // last write, is in the image.
        ASSERT_TRUE(fmtest::UnmountFuseDisk(mnt, loop.node()));
    }
    ExpectDeletedFound(img, deleted);
}

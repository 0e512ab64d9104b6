// End to end: a partition image whose boot sector (and backup) was zeroed
// opens as RAW; FixFileSystem gives it its file system back, and the ordinary
// deleted-file scan then lists the same files, with the same data, as before
// the damage.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "RebuildFixtures.h"
#include "ScanListing.h"

using namespace rebuildtest;

namespace {

// Both boot sectors zeroed: with its backup intact a volume is not RAW, the
// device probe reads the backup.
class RebuildScan : public ::testing::TestWithParam<const char *> {};

TEST_P(RebuildScan, AScanAfterTheRebuildListsWhatTheIntactVolumeListed)
{
    const QString fs = GetParam();
    const Volume v = MakeVolume(fs);
    if (!v.skipReason.isEmpty())
        GTEST_SKIP() << v.skipReason.toStdString();

    const QByteArray sourceHash = fmtest::Sha256OfFile(v.path);
    // Before the damage.
    scantest::Tree before;
    qint32 type = 0;
    quint32 clusterSize = 0;
    quint64 startOffset = 0;
    {
        MDevice *intact = scantest::OpenPartitionImage(v.path);
        ASSERT_TRUE(intact);
        type = intact->GetFileSystemType();
        clusterSize = intact->GetClusterSize();
        startOffset = intact->GetStartOffset();
        ASSERT_NE(type, 0) << "the intact volume is not recognised";
        ASSERT_TRUE(scantest::ScanTree(intact, &before));
        delete intact;
    }
    for (const TestFile &f : v.files) {
        ASSERT_TRUE(before.count(f.path)) << f.path.toStdString() << " not listed on the intact volume";
        EXPECT_EQ(before[f.path].data, f.data) << f.path.toStdString();
    }

    // The damaged copy: RAW until FixFileSystem.
    const QString damaged = fmtest::FixtureDir() + QStringLiteral("/rebuild_%1_damaged_%2.img")
                                                       .arg(fs)
                                                       .arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(WriteFile(damaged, Zeroed(ReadAll(v.path), {v.backupSector})));
    MDevice *raw = scantest::OpenPartitionImage(damaged);
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->GetFileSystemType(), 0);
    raw->FixFileSystem();
    EXPECT_EQ(raw->GetFileSystemType(), type);
    EXPECT_EQ(raw->GetClusterSize(), clusterSize);
    EXPECT_EQ(raw->GetStartOffset(), startOffset);
    EXPECT_TRUE(raw->UsesBackupBootSector()); // still shown as having had a damaged boot sector
    EXPECT_NE(raw->GetBootSectorOverride(), nullptr);

    scantest::Tree after;
    ASSERT_TRUE(scantest::ScanTree(raw, &after));
    delete raw;
    QFile::remove(damaged);

    // The volume label may come from the rebuilt sector; the files must not change.
    EXPECT_EQ(after, before);
    for (const TestFile &f : v.files)
        EXPECT_EQ(after[f.path].data, f.data) << f.path.toStdString() << " does not read back after the rebuild";
    // The intact image was only ever read.
    EXPECT_EQ(fmtest::Sha256OfFile(v.path), sourceHash);
}

// A partition with a recognised file system is left as it is.
TEST(RebuildFixFileSystem, ARecognisedPartitionIsNotTouched)
{
    const Volume v = MakeVolume("fat32");
    if (!v.skipReason.isEmpty())
        GTEST_SKIP() << v.skipReason.toStdString();
    MDevice *d = scantest::OpenPartitionImage(v.path);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->GetFileSystemType(), 2);
    const QString name = d->GetDisplayName();
    const quint64 start = d->GetStartOffset();
    ASSERT_NE(d->GetBootSectorOverride(), nullptr);
    const QByteArray boot(reinterpret_cast<const char *>(d->GetBootSectorOverride()), 512);
    d->FixFileSystem();
    EXPECT_EQ(d->GetFileSystemType(), 2);
    EXPECT_EQ(d->GetDisplayName(), name);
    EXPECT_EQ(d->GetStartOffset(), start);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(d->GetBootSectorOverride()), 512), boot);
    EXPECT_FALSE(d->UsesBackupBootSector());
    delete d;
}

INSTANTIATE_TEST_SUITE_P(FileSystems, RebuildScan, ::testing::Values("ntfs", "fat32", "exfat"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace

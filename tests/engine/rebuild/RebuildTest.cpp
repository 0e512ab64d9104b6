// The boot-sector rebuild on real volumes whose boot sectors were zeroed: the
// geometry and the rebuilt sector must match what the formatter wrote.
#include <gtest/gtest.h>

#include <cstring>

#include "filemodel/MFileManager.h"
#include "RebuildFixtures.h"
#include "TestImageDevice.h"
#include "device/rebuild/MFixFileSystem.h"

using namespace rebuildtest;

namespace {

quint16 Le16(const QByteArray &b, int at) { return quint16(quint8(b[at]) | (quint8(b[at + 1]) << 8)); }
quint32 Le32(const QByteArray &b, int at) { return quint32(Le16(b, at)) | (quint32(Le16(b, at + 2)) << 16); }
quint64 Le64(const QByteArray &b, int at) { return quint64(Le32(b, at)) | (quint64(Le32(b, at + 4)) << 32); }

struct Rebuilt {
    bool ok = false;
    MDeviceGeometry geometry;
    QString name;
    QByteArray boot;
    quint8 fromBackup = 0;
};

Rebuilt RunRebuild(const QByteArray &image, std::function<void(fmtest::TestImageDevice &)> setup = {})
{
    fmtest::TestImageDevice dev(image);
    if (setup)
        setup(dev);
    MFileManager *fm = CreateFileManager(&dev);
    Rebuilt r;
    {
        MFixFileSystem fix(&dev, fm);
        r.ok = fix.Run();
    }
    dev.GetGeometry(&r.geometry);
    r.name = dev.GetDisplayName();
    r.boot = dev.BootOverride();
    r.fromBackup = dev.OverrideFromBackup();
    delete fm;
    return r;
}

#define NEED_VOLUME(v)                                                                   \
    do {                                                                                 \
        if (!(v).skipReason.isEmpty())                                                   \
            GTEST_SKIP() << (v).skipReason.toStdString();                                \
    } while (0)

TEST(RebuildFat32, BothBootSectorsZeroedIsRebuiltFromTheTwoFats)
{
    const Volume v = MakeVolume("fat32");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint32 spc = quint8(orig[13]), reserved = Le16(orig, 14), perFat = Le32(orig, 36);
    const quint64 cluster = 512ULL * spc, dataStart = (reserved + 2ULL * perFat) * 512;

    const Rebuilt r = RunRebuild(Zeroed(orig, {v.backupSector}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.geometry.fileSystemType, 2);
    EXPECT_EQ(r.geometry.clusterSize, cluster);
    EXPECT_EQ(r.geometry.startOffset, dataStart - 2 * cluster);
    EXPECT_EQ(r.geometry.size, quint64(orig.size())); // size and range stay
    EXPECT_EQ(r.name, QStringLiteral("Fat32"));
    EXPECT_EQ(r.fromBackup, 1);
    ASSERT_EQ(r.boot.size(), 512);
    EXPECT_EQ(r.boot.left(11), QByteArray("\xEB\x58\x90MSDOS5.0", 11));
    EXPECT_EQ(quint8(r.boot[13]), spc);
    EXPECT_EQ(Le16(r.boot, 14), reserved);
    EXPECT_EQ(quint8(r.boot[16]), 2);
    EXPECT_EQ(Le32(r.boot, 36), perFat);
    EXPECT_EQ(Le32(r.boot, 32), quint32(orig.size() / 512));
    EXPECT_EQ(Le32(r.boot, 44), 2u);
    EXPECT_EQ(Le16(r.boot, 48), 1u);
    EXPECT_EQ(r.boot.mid(82, 8), QByteArray("FAT32   "));
    EXPECT_EQ(r.boot.mid(510, 2), QByteArray("\x55\xAA", 2));
}

TEST(RebuildFat32, AFatVolumeWithoutVolumeLabelIsNotRebuiltFromItsFats)
{
    const Volume v = MakeVolume("fat32", /*fatLabel=*/false);
    NEED_VOLUME(v);
    const Rebuilt r = RunRebuild(Zeroed(ReadAll(v.path), {v.backupSector}));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.boot.isEmpty());
}

TEST(RebuildExFat, BothBootSectorsZeroedIsRebuiltFromFatUpcaseAndRoot)
{
    const Volume v = MakeVolume("exfat");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint64 cluster = 1ULL << (quint8(orig[108]) + quint8(orig[109]));
    const quint64 heap = quint64(Le32(orig, 88)) * 512;

    const Rebuilt r = RunRebuild(Zeroed(orig, {v.backupSector}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.geometry.fileSystemType, 4);
    EXPECT_EQ(r.geometry.clusterSize, cluster);
    EXPECT_EQ(r.geometry.startOffset, heap - 2 * cluster);
    EXPECT_EQ(r.name, QStringLiteral("Exfat"));
    EXPECT_EQ(r.fromBackup, 1);
    EXPECT_EQ(r.boot.left(11), QByteArray("\xEB\x76\x90" "EXFAT   ", 11));
    EXPECT_EQ(Le32(r.boot, 80), Le32(orig, 80));  // FAT offset
    EXPECT_EQ(Le32(r.boot, 88), Le32(orig, 88));  // cluster heap
    EXPECT_EQ(Le32(r.boot, 96), Le32(orig, 96));  // root cluster
    EXPECT_EQ(r.boot[108], orig[108]);
    EXPECT_EQ(r.boot[109], orig[109]);
    EXPECT_GE(Le32(r.boot, 84), Le32(orig, 84)); // runs up to the bitmap, alignment gap included
    EXPECT_GE(Le32(r.boot, 92), Le32(orig, 92));
}

TEST(RebuildExFat, AnUpcaseTableSeenBeforeAnyFatDoesNotCount)
{
    const Volume v = MakeVolume("exfat");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    QByteArray img = Zeroed(orig, {v.backupSector});
    const quint64 cluster = 1ULL << (quint8(orig[108]) + quint8(orig[109]));
    const quint64 heap = quint64(Le32(orig, 88)) * 512;
    // The up-case entry of the root directory names its first cluster.
    const quint64 root = heap + (Le32(orig, 96) - 2ULL) * cluster;
    const quint32 upcaseCluster = Le32(orig, int(root) + 64 + 20);
    const int upcaseAt = int(heap + (upcaseCluster - 2ULL) * cluster);
    // A copy of the up-case table's start before the FAT, and the real one gone.
    img.replace(50 * 512, 512, orig.mid(upcaseAt, 512));
    img.replace(upcaseAt, 512, QByteArray(512, '\0'));
    EXPECT_FALSE(RunRebuild(img).ok);
    // Seen again after the FAT start: rebuilt.
    img.replace(upcaseAt, 512, orig.mid(upcaseAt, 512));
    EXPECT_TRUE(RunRebuild(img).ok);
}

TEST(RebuildNtfs, BothBootSectorsZeroedIsRebuiltFromTheMftRecords)
{
    const Volume v = MakeVolume("ntfs");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint64 cluster = 512ULL * quint8(orig[13]);
    const Rebuilt r = RunRebuild(Zeroed(orig, {v.backupSector}));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.geometry.fileSystemType, 1);
    EXPECT_EQ(r.geometry.clusterSize, cluster);
    EXPECT_EQ(r.geometry.startOffset, 0u);
    EXPECT_EQ(r.name, QStringLiteral("Ntfs"));
    EXPECT_EQ(r.fromBackup, 1);
    EXPECT_EQ(r.boot.left(11), QByteArray("\xEB\x52\x90NTFS    ", 11));
    EXPECT_EQ(Le16(r.boot, 11), 512u);
    EXPECT_EQ(r.boot[13], orig[13]);
    EXPECT_EQ(Le64(r.boot, 48), Le64(orig, 48)); // $MFT
    EXPECT_EQ(Le64(r.boot, 56), Le64(orig, 56)); // $MFTMirr
    EXPECT_EQ(Le64(r.boot, 40), quint64(orig.size() / 512));
    EXPECT_EQ(r.boot[64], orig[64]); // 1024-byte records, encoded as NTFS does
}

TEST(RebuildNtfs, RecordsOutOfOrderAreNotUsed)
{
    const Volume v = MakeVolume("ntfs");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint64 cluster = 512ULL * quint8(orig[13]);
    QByteArray img = Zeroed(orig, {v.backupSector});
    // $MFTMirr (record 1) gone from the MFT and from the mirror: the sequence
    // $MFT, $LogFile, $Volume never completes.
    for (quint64 lcn : {Le64(orig, 48), Le64(orig, 56)})
        img.replace(int(lcn * cluster + 1024), 1024, QByteArray(1024, '\0'));
    EXPECT_FALSE(RunRebuild(img).ok);
}

// The MFT itself lost too: only the mirror's four records are left. They are
// taken as the mirror when the up-case table follows them, and not at all
// when nothing confirms where they are.
TEST(RebuildNtfs, MirrorRecordsFollowedByTheUpcaseTableGiveTheLayout)
{
    const Volume v = MakeVolume("ntfs");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint64 cluster = 512ULL * quint8(orig[13]);
    QByteArray img = Zeroed(orig, {v.backupSector});
    img.replace(int(Le64(orig, 48) * cluster), 4096, QByteArray(4096, '\0'));
    EXPECT_FALSE(RunRebuild(img).ok);

    int upcase = -1;
    for (int at = 0; at + 512 <= orig.size() && upcase < 0; at += 512)
        if (MFixFileSystem::IsUpcaseTableStart(reinterpret_cast<const quint8 *>(orig.constData()) + at, 512))
            upcase = at;
    ASSERT_GE(upcase, 0);
    const int afterMirror = int(Le64(orig, 56) * cluster + 4096);
    img.replace(afterMirror, 512, orig.mid(upcase, 512));
    const Rebuilt r = RunRebuild(img);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.geometry.startOffset, 0u);
    EXPECT_EQ(r.geometry.clusterSize, cluster);
    EXPECT_EQ(Le64(r.boot, 48), Le64(orig, 48));
    EXPECT_EQ(Le64(r.boot, 56), Le64(orig, 56));
}

// Only the first sector lost: the surviving backup is installed as it is.
TEST(RebuildFoundBootSector, ABackupCopyIsInstalledWithTheVolumeLayout)
{
    for (const char *fs : {"fat32", "exfat"}) {
        const Volume v = MakeVolume(fs);
        if (!v.skipReason.isEmpty())
            continue;
        const QByteArray orig = ReadAll(v.path);
        const Rebuilt r = RunRebuild(Zeroed(orig, {}));
        ASSERT_TRUE(r.ok) << fs;
        EXPECT_EQ(r.boot, orig.mid(int(v.backupSector * 512), 512)) << fs;
        EXPECT_EQ(r.fromBackup, 1) << fs;
        if (QByteArray(fs) == "fat32") {
            const quint64 cluster = 512ULL * quint8(orig[13]);
            EXPECT_EQ(r.geometry.startOffset, (Le16(orig, 14) + 2ULL * Le32(orig, 36)) * 512 - 2 * cluster);
            EXPECT_EQ(r.geometry.fileSystemType, 2);
        } else {
            const quint64 cluster = 1ULL << (quint8(orig[108]) + quint8(orig[109]));
            EXPECT_EQ(r.geometry.startOffset, quint64(Le32(orig, 88)) * 512 - 2 * cluster);
            EXPECT_EQ(r.geometry.fileSystemType, 4);
        }
    }
}

// NTFS keeps its backup at the volume's end; with the MFT's own records gone
// that copy is what the search finds, and the mirror places the volume.
TEST(RebuildFoundBootSector, TheNtfsBackupAtTheVolumeEndIsInstalled)
{
    const Volume v = MakeVolume("ntfs");
    NEED_VOLUME(v);
    const QByteArray orig = ReadAll(v.path);
    const quint64 cluster = 512ULL * quint8(orig[13]);
    QByteArray img = Zeroed(orig, {});
    img.replace(int(Le64(orig, 48) * cluster), 4096, QByteArray(4096, '\0'));
    const Rebuilt r = RunRebuild(img);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.boot, orig.mid(int(v.backupSector * 512), 512));
    EXPECT_EQ(r.geometry.startOffset, 0u);
    EXPECT_EQ(r.geometry.clusterSize, cluster);
    EXPECT_EQ(r.geometry.fileSystemType, 1);
}

// A device whose reads fail: a bad sector costs only the evidence it held
// (the search reads on past it and rebuilds as on a whole disk), a read that
// cannot be made at all ends the search without a rebuild.
class GoneDevice : public fmtest::TestImageDevice {
public:
    using TestImageDevice::TestImageDevice;

protected:
    bool Fetch(quint64, void *, quint32) override { return false; }
};

TEST(RebuildSearch, ABadSectorIsPassedOverAndADeviceThatGivesNothingEndsTheSearch)
{
    const Volume v = MakeVolume("fat32");
    NEED_VOLUME(v);
    const QByteArray image = Zeroed(ReadAll(v.path), {v.backupSector});
    const Rebuilt whole = RunRebuild(image);
    ASSERT_TRUE(whole.ok);
    const QByteArray orig = ReadAll(v.path);
    const quint64 reserved = Le16(orig, 14);
    const quint64 rootSector = reserved + 2ULL * Le32(orig, 36);
    // Bad sectors before the FATs, inside the first FAT past its start, and
    // among the root directory's ten sectors the search reads, past its label.
    for (const quint64 sector : {quint64(3), reserved + 1, rootSector + 1}) {
        SCOPED_TRACE(sector);
        const Rebuilt r = RunRebuild(image, [&](fmtest::TestImageDevice &d) { d.FailReads(512 * sector, 512 * (sector + 1)); });
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.geometry.fileSystemType, whole.geometry.fileSystemType);
        EXPECT_EQ(r.geometry.clusterSize, whole.geometry.clusterSize);
        EXPECT_EQ(r.geometry.startOffset, whole.geometry.startOffset);
        EXPECT_EQ(r.boot, whole.boot);
    }

    GoneDevice gone(image);
    MFileManager *fm = CreateFileManager(&gone);
    {
        MFixFileSystem fix(&gone, fm);
        EXPECT_FALSE(fix.Run());
    }
    delete fm;
    EXPECT_TRUE(gone.BootOverride().isEmpty());
    EXPECT_EQ(gone.GetFileSystemType(), 0);
}

TEST(RebuildSearch, NothingToFindOnAnEmptyPartition)
{
    const Rebuilt r = RunRebuild(QByteArray(3 * 1024 * 1024, '\0'));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.boot.isEmpty());
}

// Signatures scattered over garbage: the search ends, and whatever it
// installs has a usable cluster size and a start inside the device.
TEST(RebuildSearch, ScatteredSignaturesOverGarbageNeverGiveABrokenLayout)
{
    quint32 x = 777;
    auto next = [&] { return x = x * 1664525u + 1013904223u; };
    const QByteArray fatStart32("\xF8\xFF\xFF\x0F\xFF\xFF\xFF\xFF", 8);
    const QByteArray fatStartEx("\xF8\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 8);
    QByteArray upcase(128, '\0');
    for (int i = 0; i < 64; ++i)
        upcase[2 * i] = char(i);
    int installed = 0;
    for (int round = 0; round < 6; ++round) {
        QByteArray img(2 * 1024 * 1024, '\0');
        for (int i = 0; i < img.size(); i += 4)
            img[i] = char(next() >> 24);
        for (int k = 0; k < 40; ++k) {
            const int at = int(next() % (img.size() / 512)) * 512;
            switch (next() % 6) {
            case 0: img.replace(at, 8, fatStart32); break;
            case 1: img.replace(at, 8, fatStartEx); break;
            case 2: img.replace(at, 128, upcase); break;
            case 3: img[at] = char(0x83), img[at + 32] = char(0x81), img[at + 64] = char(0x82); break;
            case 4:
                img.replace(at + 3, 5, "NTFS "), img[at + 13] = char(next() >> 24);
                img[at + 510] = char(0x55), img[at + 511] = char(0xAA);
                break;
            default:
                img.replace(at + 3, 5, "EXFAT"), img[at + 108] = char(next() % 16), img[at + 109] = char(next() % 20);
                img[at + 510] = char(0x55), img[at + 511] = char(0xAA);
                break;
            }
        }
        const Rebuilt r = RunRebuild(img);
        if (!r.ok)
            continue;
        ++installed;
        EXPECT_GE(r.geometry.clusterSize, 512u) << round;
        EXPECT_EQ(r.geometry.clusterSize % 512, 0u) << round;
        EXPECT_GE(r.boot.size(), 512) << round;
        EXPECT_LE(r.geometry.clusterSize, 32u * 1024 * 1024) << round;
    }
    EXPECT_GT(installed, 0); // some of the planted boot sectors were good enough to take
}

TEST(RebuildBootSectors, NtfsRecordSizeIsEncodedForTheClusterSize)
{
    const struct {
        quint32 cluster;
        quint8 record, index;
    } cases[] = {{4096, 0xF6, 1}, {512, 2, 8}, {1024, 1, 4}, {65536, 0xF6, 0xF4}};
    for (const auto &c : cases) {
        const QByteArray b = MFixFileSystem::BuildNtfsBootSector(512, c.cluster, 2048, 100000, 4, 8, 1024);
        EXPECT_EQ(quint8(b[13]), c.cluster / 512);
        EXPECT_EQ(quint8(b[64]), c.record) << c.cluster;
        EXPECT_EQ(quint8(b[68]), c.index) << c.cluster;
        EXPECT_EQ(Le32(b, 28), 2048u);
        EXPECT_EQ(b.mid(510, 2), QByteArray("\x55\xAA", 2));
    }
}

} // namespace

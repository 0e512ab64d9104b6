// Format recovery over real volumes that were filled with folders and files
// and then formatted again: the old files come back with their names, their
// folders and their exact contents.
#include <gtest/gtest.h>

#include <QSet>

#include "FormatHarness.h"

namespace {

using fmtformat::Found;
using fmtformat::ManifestEntry;

// Where an old file shows up: under its own path, or (when the folder that
// named its top folder is gone) under "<orphans>/Folder_<cluster>/..." with
// the rest of its path intact.
const Found *Locate(const fmtformat::Result &r, const ManifestEntry &e, bool *viaOrphanFolder)
{
    *viaOrphanFolder = false;
    const QString name = e.path.section(QLatin1Char('/'), -1);
    const QString rest = e.path.section(QLatin1Char('/'), 1);
    for (const Found &f : r.items) {
        if (f.folder || f.path.section(QLatin1Char('/'), -1) != name || f.sha256 != e.sha256)
            continue;
        if (f.path == e.path)
            return &f;
        if (e.path.contains(QLatin1Char('/')) && f.path.startsWith(QLatin1String("<orphans>/Folder_")) &&
            f.path.section(QLatin1Char('/'), 2) == rest) {
            *viaOrphanFolder = true;
            return &f;
        }
    }
    return nullptr;
}

TEST(NtfsFormatRecovery, QuickFormatWithAnotherClusterSizeGivesBackTheOldFiles)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("ntfs"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    QFile survivedFile(dir + "/survived.txt");
    ASSERT_TRUE(survivedFile.open(QIODevice::ReadOnly));
    const QStringList survived = QString::fromUtf8(survivedFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(survived.size(), 30);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Format);
    ASSERT_TRUE(r.ran);
    int found = 0;
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        if (!survived.contains(e.path)) {
            // Its data was overwritten by the new format; its record was not.
            bool listed = false;
            for (const Found &f : r.items)
                listed = listed || (!f.folder && f.path == e.path && f.size == e.size);
            EXPECT_TRUE(listed);
            ++found;
            continue;
        }
        bool orphan = false;
        const Found *f = Locate(r, e, &orphan);
        EXPECT_TRUE(f) << "not recovered with its path and contents";
        if (f) {
            ++found;
            EXPECT_EQ(f->size, e.size);
            EXPECT_FALSE(orphan);
        }
    }
    // Every old folder is listed at its old place.
    for (const char *folder : {"Alpha", "Alpha/Inner", "Beta/Deep/Deeper", "Zeta"}) {
        bool listed = false;
        for (const Found &f : r.items)
            listed = listed || (f.folder && f.path == QLatin1String(folder));
        EXPECT_TRUE(listed) << folder;
    }
    EXPECT_EQ(found, manifest.size());
    if (found != manifest.size()) {
        for (const Found &f : r.items)
            std::cerr << f.volume.toStdString() << " : " << f.path.toStdString() << " " << f.size << " "
                      << f.sha256.left(8).constData() << "\n";
    }
}

struct FatCase {
    const char *image;
    const char *lostFolder; // a folder whose directory cluster was overwritten, or null
};

class Fat32FormatRecovery : public ::testing::TestWithParam<FatCase> {};

TEST_P(Fat32FormatRecovery, OldFilesComeBackUnderTheirFoldersWithTheirContents)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("fat32"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/" + GetParam().image, ScanType_Format);
    ASSERT_TRUE(r.ran);
    const QString lost = GetParam().lostFolder ? QString::fromLatin1(GetParam().lostFolder) : QString();
    int recovered = 0;
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        // The new format wrote an empty root over the old one: files of the
        // old root are gone.
        if (!e.path.contains(QLatin1Char('/')))
            continue;
        if (!lost.isEmpty() && e.path.section(QLatin1Char('/'), 0, 0) == lost && e.path.count(QLatin1Char('/')) == 1)
            continue;
        bool orphan = false;
        const Found *f = Locate(r, e, &orphan);
        EXPECT_TRUE(f) << "not recovered with its folders and contents";
        if (f) {
            ++recovered;
            EXPECT_EQ(f->size, e.size);
        }
    }
    EXPECT_GT(recovered, 20);
    // The top folders lost their entries with the old root: each is listed
    // as "Folder_" and its first cluster under the folder of parentless records.
    int folders = 0;
    for (const Found &f : r.items) {
        if (f.folder && f.path.startsWith(QLatin1String("<orphans>/Folder_")) &&
            f.path.count(QLatin1Char('/')) == 1) {
            ++folders;
            bool ok = false;
            EXPECT_GE(f.path.section(QLatin1String("Folder_"), 1).toUInt(&ok), 2u);
            EXPECT_TRUE(ok) << f.path.toStdString();
        }
    }
    EXPECT_EQ(folders, lost.isEmpty() ? 6 : 5);
}

INSTANTIATE_TEST_SUITE_P(Images, Fat32FormatRecovery,
                         ::testing::Values(FatCase{"img.img", nullptr}, FatCase{"damaged.img", "Gamma"}));

TEST(ExfatFormatRecovery, QuickFormatGivesBackTheFilesOfTheOldFolders)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("exfat"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Format);
    ASSERT_TRUE(r.ran);
    int recovered = 0;
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        // The old root was overwritten by the new empty one.
        if (!e.path.contains(QLatin1Char('/')))
            continue;
        // Files of a top folder are listed under that folder's cluster among
        // the parentless records; deeper ones keep their folders.
        const QString name = e.path.section(QLatin1Char('/'), -1);
        const QString rest = e.path.section(QLatin1Char('/'), 1);
        const Found *hit = nullptr;
        for (const Found &f : r.items) {
            if (!f.folder && f.path.startsWith(QLatin1String("<orphans>/")) &&
                (f.path.endsWith(QLatin1Char('/') + rest) || f.path.section(QLatin1Char('/'), -1) == name) &&
                f.sha256 == e.sha256)
                hit = &f;
        }
        EXPECT_TRUE(hit) << "not recovered with its contents";
        if (hit) {
            ++recovered;
            EXPECT_EQ(hit->size, e.size);
            if (e.path.count(QLatin1Char('/')) >= 2) {
                EXPECT_TRUE(hit->path.endsWith(QLatin1Char('/') + rest)) << hit->path.toStdString();
            }
        }
    }
    EXPECT_GT(recovered, 30);
}

TEST(Fat16QuickScan, ListsTheFilesOfTheVolumeWithTheGeometryOfItsBootSector)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("fat16"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Delete);
    ASSERT_TRUE(r.ran);
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        bool orphan = false;
        const Found *f = Locate(r, e, &orphan);
        ASSERT_TRUE(f);
        EXPECT_FALSE(orphan);
        EXPECT_EQ(f->size, e.size);
    }
}

} // namespace

namespace {

// The search way: on a disk whose partition table is gone, NTFS volumes are
// found from their boot sectors (the primary and the backup copy name one
// volume) and FAT32 volumes from theirs; the records go to them.
TEST(FormatSearch, BootSectorsOnADiskWithoutTableMakeOneVolumeEach)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("partx");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("lostdisk"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_DelPartition, -1,
                                                     {MAnalyzer_NtfsFormat, MAnalyzer_FatFormat});
    ASSERT_TRUE(r.ran);
    QSet<QString> all;
    for (const ManifestEntry &e : manifest) {
        const QString top = e.path.section(QLatin1Char('/'), 0, 0);
        if (top != QLatin1String("Alpha") && top != QLatin1String("Beta") && top != QLatin1String("Gamma"))
            continue;
        SCOPED_TRACE(e.path.toStdString());
        QSet<QString> where;
        for (const Found &f : r.items)
            if (!f.folder && f.path == e.path && f.sha256 == e.sha256)
                where.insert(f.volume);
        EXPECT_EQ(where.size(), 1);
        all += where;
    }
    EXPECT_EQ(all.size(), 2) << "one NTFS and one FAT32 volume";
}

} // namespace

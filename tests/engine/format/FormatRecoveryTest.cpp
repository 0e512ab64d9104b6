// Format recovery over real volumes that were filled with folders and files
// and then formatted again: the old files come back with their names, their
// folders and their exact contents.
#include <gtest/gtest.h>

#include <QMap>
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

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

struct NtfsCase {
    const char *fixture;
    const char *what;
};

void PrintTo(const NtfsCase &c, std::ostream *os) { *os << c.what; }

class NtfsFormatRecovery : public ::testing::TestWithParam<NtfsCase> {};

// The old volume's runs count its own clusters, whichever cluster size the
// new format chose: every old file whose MFT record (and the records of its
// folders) survived comes back at its old path, with its old contents where
// the new format left its data alone.
TEST_P(NtfsFormatRecovery, QuickFormatWithAnotherClusterSizeGivesBackTheOldFiles)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("istat");
    const QString dir = fmtformat::BuildFixture(QString::fromLatin1(GetParam().fixture));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    const QStringList survived = ReadLines(dir + "/survived.txt");
    const QStringList records = ReadLines(dir + "/records.txt");
    ASSERT_GE(survived.size(), 25);
    ASSERT_GE(records.size(), 25);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Format);
    ASSERT_TRUE(r.ran);
    int missing = 0;
    QSet<QString> folders;
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        if (!records.contains(e.path))
            continue;
        for (QString folder = e.path.section(QLatin1Char('/'), 0, -2); !folder.isEmpty();
             folder = folder.section(QLatin1Char('/'), 0, -2))
            folders.insert(folder);
        if (!survived.contains(e.path)) {
            // Its data was overwritten by the new format; its record was not.
            bool listed = false;
            for (const Found &f : r.items)
                listed = listed || (!f.folder && f.path == e.path && f.size == e.size);
            EXPECT_TRUE(listed);
            missing += listed ? 0 : 1;
            continue;
        }
        bool orphan = false;
        const Found *f = Locate(r, e, &orphan);
        EXPECT_TRUE(f) << "not recovered with its path and contents";
        missing += f ? 0 : 1;
        if (f) {
            EXPECT_EQ(f->size, e.size);
            EXPECT_FALSE(orphan);
        }
    }
    // Every old folder whose record survived is listed at its old place.
    for (const QString &folder : folders) {
        bool listed = false;
        for (const Found &f : r.items)
            listed = listed || (f.folder && f.path == folder);
        EXPECT_TRUE(listed) << folder.toStdString();
    }
    // A file the new volume holds is no old file.
    EXPECT_TRUE(r.Named(QStringLiteral("written_after_format.bin")).isEmpty());
    if (missing != 0) {
        for (const Found &f : r.items)
            std::cerr << f.volume.toStdString() << " : " << f.path.toStdString() << " " << f.size << " "
                      << f.sha256.left(8).constData() << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(ClusterSizes, NtfsFormatRecovery,
                         ::testing::Values(NtfsCase{"ntfs", "old_4096_new_1024"},
                                           NtfsCase{"ntfsgrow", "old_1024_new_4096_then_written"}),
                         [](const ::testing::TestParamInfo<NtfsCase> &info) { return std::string(info.param.what); });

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
                         ::testing::Values(FatCase{"img.img", nullptr}, FatCase{"damaged.img", "Gamma"},
                                           FatCase{"nolabel.img", nullptr}));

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

struct ExfatGeometryCase {
    const char *fixture;
    const char *what;
};

void PrintTo(const ExfatGeometryCase &c, std::ostream *os) { *os << c.what; }

class ExfatFormatWithAnotherGeometry : public ::testing::TestWithParam<ExfatGeometryCase> {};

// The old directories are read with the cluster size and cluster-heap
// offset of the volume that wrote them, not with those of the new format:
// every old file whose directory entry survived comes back byte-identical,
// at its old path when its folders up to the old root survived too.
TEST_P(ExfatFormatWithAnotherGeometry, OldFilesComeBackWithTheOldVolumesGeometry)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkfs.exfat");
    FM_REQUIRE_TOOL("mount.exfat-fuse");
    FM_REQUIRE_TOOL("blkls");
    const QString dir = fmtformat::BuildFixture(QString::fromLatin1(GetParam().fixture));
    ASSERT_FALSE(dir.isEmpty());
    const QList<ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GE(manifest.size(), 30);
    QMap<QString, int> expect;
    for (const QString &line : ReadLines(dir + "/expect.txt"))
        expect.insert(line.section(QLatin1Char('\t'), 0, 0), line.section(QLatin1Char('\t'), 1, 1).toInt());
    int required = 0;
    for (int e : expect)
        required += e > 0 ? 1 : 0;
    ASSERT_GE(required, 25);
    const fmtformat::Result r = fmtformat::ScanImage(dir + "/img.img", ScanType_Format);
    ASSERT_TRUE(r.ran);
    int missing = 0;
    for (const ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        const int want = expect.value(e.path);
        if (want == 0)
            continue;
        const QString name = e.path.section(QLatin1Char('/'), -1);
        bool atPath = false;
        bool anywhere = false;
        for (const Found &f : r.items) {
            if (f.folder || f.sha256 != e.sha256 || f.size != e.size)
                continue;
            atPath = atPath || f.path == e.path;
            anywhere = anywhere || f.path.section(QLatin1Char('/'), -1) == name;
        }
        EXPECT_TRUE(anywhere) << "not recovered with its name and contents";
        if (want == 2) {
            EXPECT_TRUE(atPath) << "not at its old path";
        }
        missing += (want == 2 ? atPath : anywhere) ? 0 : 1;
    }
    // A file the new volume holds is no old file.
    EXPECT_TRUE(r.Named(QStringLiteral("written_after_format.bin")).isEmpty());
    if (missing != 0) {
        for (const Found &f : r.items)
            std::cerr << f.volume.toStdString() << " : " << f.path.toStdString() << " " << f.size << " "
                      << f.sha256.left(8).constData() << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Geometries, ExfatFormatWithAnotherGeometry,
                         ::testing::Values(ExfatGeometryCase{"exfatgeo", "clusters_4k_to_32k_heap_moved_in"},
                                           ExfatGeometryCase{"exfatgeo2", "clusters_32k_to_4k_heap_moved_in"}),
                         [](const ::testing::TestParamInfo<ExfatGeometryCase> &info) {
                             return std::string(info.param.what);
                         });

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

// The whole-disk pass that follows a quick scan of a stick (scan type 9):
// a FAT16 volume, held by a partition table or filling the disk alone, is
// found from its boot sector and listed as the quick scan listed it: every
// file at its path, with its bytes and its date.
TEST(Fat16WholeDiskPass, ListsEveryFileTheQuickScanListed)
{
    FM_REQUIRE_TOOL("mkfs.vfat");
    FM_REQUIRE_TOOL("mcopy");
    FM_REQUIRE_TOOL("sfdisk");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("fat16"));
    ASSERT_FALSE(dir.isEmpty());
    const fmroot::Result quick = fmroot::Scan(dir + "/img.img", ScanType_Delete);
    ASSERT_TRUE(quick.ran);
    QList<fmroot::Item> listed;
    for (const fmroot::Item &i : quick.items)
        if (!i.folder && !i.carved)
            listed.append(i);
    ASSERT_GE(listed.size(), 30);
    for (const char *image : {"img.img", "disk.img"}) {
        SCOPED_TRACE(image);
        const fmroot::Result whole = fmroot::Scan(dir + "/" + image, ScanType_Raw);
        ASSERT_TRUE(whole.ran);
        for (const fmroot::Item &q : listed) {
            SCOPED_TRACE(q.path.toStdString());
            const QList<fmroot::Item> again = whole.FilesAt(q.path);
            ASSERT_EQ(again.size(), 1);
            EXPECT_EQ(again.first().sha256, q.sha256);
            EXPECT_EQ(again.first().changeTime, q.changeTime);
        }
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

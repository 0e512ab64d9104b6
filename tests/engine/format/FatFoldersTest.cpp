// FAT32 volumes whose root holds deleted folders beside live ones, with start
// clusters below 65536 and above it side by side (make_fat32_folders_fixture.sh:
// mkfs.vfat, mtools, ffmpeg), scanned the way the application scans: the
// quick scan of the volume, the whole-disk scan of a disk holding it (with
// its partition table, without it, without its boot sectors), and the quick
// then deep scan of the volume formatted again over the old one, with the
// same cluster size and with another one.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "FormatHarness.h"

namespace {

struct Written {
    QString path;
    bool deleted = false;
    quint64 size = 0;
    QByteArray sha256;
};

QString Fixture()
{
    return fmtformat::BuildScriptFixture(
        QStringLiteral("fat32_folders"), QStringLiteral(FM_SOURCE_DIR "/tests/engine/format/make_fat32_folders_fixture.sh"));
}

QList<Written> Manifest(const QString &path)
{
    QList<Written> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> p = line.split('\t');
        if (p.size() == 4)
            out.append({QString::fromUtf8(p[0]), p[1] == "1", p[2].toULongLong(), p[3]});
    }
    return out;
}

QSet<QString> Lines(const QString &path)
{
    QSet<QString> out;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty())
                out.insert(QString::fromUtf8(line));
    return out;
}

// The name a written file is listed under: "trail..." cannot be created on
// Windows and gets a numbered one; the other odd names stay as written.
bool ListedAs(const QString &written, const QString &listed)
{
    const QString name = written.section(QLatin1Char('/'), -1);
    const QString folder = written.section(QLatin1Char('/'), 0, -2);
    if (listed.section(QLatin1Char('/'), 0, -2) != folder)
        return false;
    const QString shown = listed.section(QLatin1Char('/'), -1);
    return name.endsWith(QLatin1Char('.')) ? shown.startsWith(QLatin1String("InvalidName_")) : shown == name;
}

// Every written file is listed once at its path (under the name it is listed
// as) on the volume, with the bytes written and the deleted state of its
// entry; nothing else is listed at that path.
void ExpectEveryFileOnceAtItsPath(const fmroot::Result &r, const QList<Written> &manifest)
{
    for (const Written &w : manifest) {
        SCOPED_TRACE(w.path.toStdString());
        QList<fmroot::Item> hits;
        for (const fmroot::Item &i : r.items)
            if (!i.folder && !i.carved && i.sha256 == w.sha256 && ListedAs(w.path, i.path))
                hits.append(i);
        ASSERT_EQ(hits.size(), 1) << "not listed once at its path with its contents";
        EXPECT_EQ(hits.first().size, w.size);
        EXPECT_EQ(hits.first().deleted, w.deleted);
        EXPECT_EQ(hits.first().deletedView, w.deleted) << "the deleted-files view";
        // A second listing of the same entry (another name, a second copy).
        int named = 0;
        for (const fmroot::Item &i : r.items)
            named += !i.folder && !i.carved && i.size == w.size && i.sha256 == w.sha256 ? 1 : 0;
        EXPECT_EQ(named, 1) << "listed more than once";
    }
}

class FatFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        FM_REQUIRE_TOOL("ffmpeg");
        FM_REQUIRE_TOOL("sfdisk");
        m_dir = Fixture();
        ASSERT_FALSE(m_dir.isEmpty());
    }
    QString m_dir;
};

// The quick scan: deleted folders with start clusters below 65536 beside a
// live folder above it come back with their files, whichever candidate of
// their start cluster is free (the one whose "." entry names itself wins);
// deleted files that lost the high half keep borrowing it.
TEST_F(FatFolders, QuickScanListsDeletedFoldersBesideLiveOnesWithTheirFiles)
{
    for (const char *volume : {"vol512", "vol4k"}) {
        SCOPED_TRACE(volume);
        const fmroot::Result r = fmroot::Scan(m_dir + "/" + volume + ".img", ScanType_Delete);
        ASSERT_TRUE(r.ran);
        ExpectEveryFileOnceAtItsPath(r, Manifest(m_dir + "/manifest-" + volume + ".txt"));
    }
}

// The whole-disk scan (type 9, which every scan but the quick ones runs as):
// the volume is listed through its own metadata, so its deleted files are
// marked as in a quick scan, and the directories the raw read meets again
// add no second listing (no file twice, no stray 8.3 name). With the table
// gone the volume is found by its boot sector; with the boot sectors gone
// too, by the votes of its directories.
TEST_F(FatFolders, WholeDiskScanMarksDeletedFilesAndListsEachOnce)
{
    const QList<Written> manifest = Manifest(m_dir + "/manifest-vol512.txt");
    for (const char *disk : {"disk512", "notable512"}) {
        SCOPED_TRACE(disk);
        const fmroot::Result r = fmroot::Scan(m_dir + "/" + disk + ".img", ScanType_Raw);
        ASSERT_TRUE(r.ran);
        ExpectEveryFileOnceAtItsPath(r, manifest);
    }
}

TEST_F(FatFolders, WholeDiskScanWithoutBootSectorsFindsTheDeletedFoldersFiles)
{
    const fmroot::Result r = fmroot::Scan(m_dir + "/noboot512.img", ScanType_Raw);
    ASSERT_TRUE(r.ran);
    for (const Written &w : Manifest(m_dir + "/manifest-vol512.txt")) {
        SCOPED_TRACE(w.path.toStdString());
        bool anywhere = false, atPath = false;
        for (const fmroot::Item &i : r.items) {
            if (i.folder || i.carved || i.sha256 != w.sha256 || i.size != w.size)
                continue;
            anywhere = true;
            atPath = atPath || ListedAs(w.path, i.path);
        }
        EXPECT_TRUE(anywhere) << "not listed with its contents";
        // The first-level folders lie in the root's first cluster; without a
        // FAT the root's later clusters cannot be told from other folders'.
        if (w.path.startsWith(QLatin1String("Low"))) {
            EXPECT_TRUE(atPath) << "not at its path";
        }
    }
}

// Format recovery (the deep part of a quick then deep scan) of the volume
// formatted again: every old file whose directory and data the new format
// left alone is listed with its bytes. With another cluster size the old
// directories are read with the old one (their "." entries and the files'
// contents vote for it), and the old root's files are at their paths again.
struct FormatCase {
    const char *image;
    const char *manifest;
    bool rootReadable; // the new format left the old root directory alone
};

void PrintTo(const FormatCase &c, std::ostream *os) { *os << c.image; }

class FatFoldersFormatted : public FatFolders, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FatFoldersFormatted, OldFilesComeBackWithTheirBytes)
{
    const FormatCase &c = GetParam();
    const fmroot::Result r = fmroot::Scan(m_dir + "/" + c.image + ".img", ScanType_Delete_Deep);
    ASSERT_TRUE(r.ran);
    const QSet<QString> survived = Lines(m_dir + "/survived-" + c.image + ".txt");
    ASSERT_GE(survived.size(), 5);
    for (const Written &w : Manifest(m_dir + "/" + c.manifest)) {
        if (!survived.contains(w.path))
            continue;
        SCOPED_TRACE(w.path.toStdString());
        bool right = false, atPath = false;
        const QString name = w.path.section(QLatin1Char('/'), -1);
        for (const fmroot::Item &i : r.items) {
            if (i.folder || i.carved || i.size != w.size)
                continue;
            const QString shown = i.path.section(QLatin1Char('/'), -1);
            if (shown != name && !(name.endsWith(QLatin1Char('.')) && shown.startsWith(QLatin1String("InvalidName_"))))
                continue;
            EXPECT_EQ(i.sha256, w.sha256) << "listed as " << i.path.toStdString() << " with other bytes";
            right = right || i.sha256 == w.sha256;
            atPath = atPath || ListedAs(w.path, i.path);
        }
        EXPECT_TRUE(right) << "not listed with its contents";
        if (c.rootReadable && w.path.startsWith(QLatin1String("Low"))) {
            EXPECT_TRUE(atPath) << "not at its old path";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, FatFoldersFormatted,
                         ::testing::Values(FormatCase{"fmt512same", "manifest-vol512.txt", false},
                                           FormatCase{"fmt512to4k", "manifest-vol512.txt", true},
                                           FormatCase{"fmt4kto512", "manifest-vol4k.txt", false}),
                         [](const ::testing::TestParamInfo<FormatCase> &info) {
                             return std::string(info.param.image);
                         });

} // namespace

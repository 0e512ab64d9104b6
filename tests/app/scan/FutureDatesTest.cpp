// FAT dates, through the engine as Veskar loads and runs it, on disk images
// whose FAT32 or FAT16 partition was made by mkfs.vfat and filled by mtools
// with the dates a user's devices leave: a file written late on a summer
// evening (FAT keeps local wall time, shown as written), a card whose root
// holds a file dated tomorrow (a camera with a wrong clock), roots whose
// entries carry dates that are no dates or lie decades ahead (the volume and
// every path stay), and a lone boot sector on random bytes (no volume comes
// of it).
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>

#include "FmTestSupport.h"
#include "ScanTestSupport.h"

using namespace scantest;

namespace {

// Puts the zone the program had back when a case ends.
class ZoneOfTheCase {
public:
    ZoneOfTheCase() : m_keep(std::make_unique<fmtest::RestoredEnv>("TZ")) {}
    ~ZoneOfTheCase()
    {
        m_keep.reset();
        tzset();
    }

private:
    std::unique_ptr<fmtest::RestoredEnv> m_keep;
};

// Sets a zone whose clocks run on summer time now: central Europe or eastern
// Australia, one of which always does. Empty when neither is known here.
QByteArray ZoneOnSummerTime()
{
    for (const char *zone : {"Europe/Berlin", "Australia/Sydney"}) {
        qputenv("TZ", zone);
        tzset();
        struct tm now {};
        const time_t t = time(nullptr);
        localtime_r(&t, &now);
        if (now.tm_isdst > 0)
            return zone;
    }
    return {};
}

// Seconds since 1970 of a local wall time, days ahead of today's date.
qint64 LocalWallTime(int daysAhead, int hour, int minute)
{
    struct tm t {};
    const time_t now = time(nullptr);
    localtime_r(&now, &t);
    t.tm_mday += daysAhead;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    t.tm_isdst = -1;
    return qint64(mktime(&t));
}

// The local wall time of a stamp as the file list shows it.
QString WallText(qint64 stamp)
{
    const time_t t = time_t(stamp);
    struct tm parts {};
    localtime_r(&t, &parts);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return QString::fromLatin1(text);
}

// Every expected path (lower case, below the volume; "?" stands for the
// first letter FAT loses with a deletion) is listed once at its
// place, none under the folder of files whose folder is unknown, and nothing
// else is listed. Returns the listed paths, lower case.
QStringList ExpectEveryFileAtItsPath(const QHash<MFileID, QString> &files, const QStringList &expected)
{
    QStringList paths;
    for (const QString &p : files)
        paths << p.toLower();
    const QString listed = paths.join(", ");
    EXPECT_EQ(paths.size(), expected.size()) << listed.toStdString();
    for (const QString &e : expected) {
        const QRegularExpression path(QRegularExpression::wildcardToRegularExpression(QLatin1String("*/") + e));
        const bool atPath = std::any_of(paths.begin(), paths.end(), [&path](const QString &p) {
            return path.match(p).hasMatch() && !p.contains(QLatin1String("noparentfolder"));
        });
        EXPECT_TRUE(atPath) << e.toStdString() << " among " << listed.toStdString();
    }
    return paths;
}

// The files a scan of the unit listed: a quick scan that reads the volume
// as a whole lists them on a volume it makes below the unit (or below the
// unit's copy the scan reads), which is the one holding the most files.
QHash<MFileID, QString> FilesOfTheScan(IMDevice *unit, IMFileManager **manager)
{
    QHash<MFileID, QString> most;
    QList<IMDevice *> devices{unit};
    while (!devices.isEmpty()) {
        IMDevice *d = devices.takeLast();
        for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
            devices.append(c);
        const QHash<MFileID, QString> files = EngineFiles(d->GetFileManager());
        if (d->GetFileManager() && (!*manager || files.size() > most.size())) {
            most = files;
            *manager = d->GetFileManager();
        }
    }
    return most;
}

// Each case runs in a zone on summer time, on a card of its own.
class FutureDates : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
        FM_REQUIRE_TOOL("sfdisk");
        ASSERT_TRUE(Engine::ok);
        zone = ZoneOnSummerTime();
        ASSERT_FALSE(zone.isEmpty());
    }

    const ZoneOfTheCase keepZone;
    QByteArray zone;
    QTemporaryDir dir;
};

} // namespace

TEST_F(FutureDates, AFileWrittenLateOnASummerEveningIsListedByAQuickScan)
{
    const QString image = DatedCard(dir, {{"noon.txt", LocalWallTime(0, 12, 0)},
                                          {"evening.txt", LocalWallTime(0, 23, 30)}});
    QString why;
    const QHash<QString, MFileID> files = ScanFilesByName(image, &why);
    EXPECT_TRUE(files.contains("noon.txt")) << why.toStdString() << " in " << zone.constData();
    EXPECT_TRUE(files.contains("evening.txt")) << QStringList(files.keys()).join(", ").toStdString() << " in "
                                               << zone.constData();
}

TEST_F(FutureDates, ACardWhoseRootHoldsAFileDatedTomorrowIsRecognisedAndAllItsFilesListed)
{
    const qint64 now = qint64(time(nullptr));
    const QString image = DatedCard(dir, {{"IMG_0001.JPG", LocalWallTime(1, 12, 0)},
                                          {"notes.txt", now},
                                          {"DCIM/", now},
                                          {"DCIM/IMG_0002.JPG", now}});
    QString why;
    IMDevice *partition = OpenImageUnit(image, &why, {2});
    ASSERT_TRUE(partition) << why.toStdString(); // FAT32, not "Unknown"
    const QHash<QString, MFileID> files = ScanFilesByName(image, &why);
    for (const char *name : {"img_0001.jpg", "notes.txt", "img_0002.jpg"})
        EXPECT_TRUE(files.contains(name)) << name << " among " << QStringList(files.keys()).join(", ").toStdString();
}

// FAT keeps the wall time the writer saw. Read in the zone it was written in,
// a stamp shows as written, also under summer time (not an hour late, which
// would push a late-evening file into the next day).
TEST_F(FutureDates, AFatTimeWrittenUnderSummerTimeShowsAsWritten)
{
    const qint64 evening = LocalWallTime(0, 23, 30);
    const qint64 morning = LocalWallTime(0, 10, 0);
    const QString image = DatedCard(dir, {{"evening.txt", evening}, {"morning.txt", morning}});
    QString why;
    IMFileManager *manager = nullptr;
    const QHash<MFileID, QString> files = ScanFiles(image, &why, &manager);
    ASSERT_TRUE(manager) << why.toStdString();
    const struct {
        const char *name;
        qint64 stamp;
    } cases[] = {{"evening.txt", evening}, {"morning.txt", morning}};
    for (const auto &c : cases) {
        MFileID found = 0;
        for (auto it = files.begin(); it != files.end(); ++it)
            if (it.value().toLower().endsWith(QLatin1Char('/') + QLatin1String(c.name)))
                found = it.key();
        ASSERT_NE(found, MFileID(0)) << c.name;
        QString created, changed;
        ASSERT_TRUE(manager->FormatDateTimes(found, &created, &changed, true));
        EXPECT_EQ(changed.toStdString(), WallText(c.stamp).toStdString()) << c.name << " in " << zone.constData();
        EXPECT_EQ(created.toStdString(), WallText(c.stamp).toStdString()) << c.name << " in " << zone.constData();
    }
}

// The FAT in front of the root shows a FAT32 volume, whatever dates its root
// entries carry: a damaged root (month 0, day 0, months 13 to 15) or folders
// of a device whose clock ran decades fast. The volume is recognised and
// every file stays at its path.
TEST_F(FutureDates, RootEntriesWithImpossibleOrFarFutureDatesKeepEveryFileAtItsPath)
{
    const qint64 now = qint64(time(nullptr));
    const QStringList expected = {"notes.txt", "dcim/img_0002.jpg", "dcim/img_0003.jpg", "docs/report.pdf",
                                  "docs/deep/a.txt"};
    const struct {
        const char *what;
        quint16 date;
        bool foldersOnly;
    } cases[] = {
        {"month 0", FatDate(2024, 0, 15), false},
        {"day 0", FatDate(2024, 6, 0), false},
        {"month 13 of a year ahead", FatDate(2100, 13, 5), false},
        {"folders in the 2090s", FatDate(2095, 7, 4), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir cardDir;
        const QString image = DatedCard(cardDir, {{"notes.txt", now},
                                                  {"DCIM/", now},
                                                  {"DCIM/IMG_0002.JPG", now},
                                                  {"DCIM/IMG_0003.JPG", now},
                                                  {"Docs/", now},
                                                  {"Docs/report.pdf", now},
                                                  {"Docs/Deep/", now},
                                                  {"Docs/Deep/a.txt", now}});
        PatchRootEntries(image, [&c](uchar *entry) {
            if (!c.foldersOnly || (entry[11] & 0x10))
                SetEntryDates(entry, c.date);
        });
        QString why;
        if (!OpenImageUnit(image, &why, {2})) { // FAT32, not "Unknown"
            ADD_FAILURE() << "no FAT32 volume: " << why.toStdString();
            continue;
        }
        ExpectEveryFileAtItsPath(ScanFiles(image, &why), expected);
    }
}

// A FAT16 card from a device whose clock ran decades fast: the folders in
// its root are dated in the 2090s. The volume's own tree is walked from its
// root, so every file stays at its path (a file deleted in a live folder
// too), whatever the dates, and the folders show their dates as written.
TEST_F(FutureDates, AFat16VolumeWhoseFoldersAreDatedInThe2090sKeepsEveryFileAtItsPath)
{
    const qint64 now = qint64(time(nullptr));
    const QStringList expected = {"notes.txt",       "dcim/img_0002.jpg", "dcim/img_0003.jpg",
                                  "docs/report.pdf", "docs/deep/a.txt",   "docs/?one.txt"};
    const CardVolume cases[] = {{16, 32 * 1024, 4}, {16, 128 * 1024, 16}}; // 2 KiB and 8 KiB clusters
    for (const CardVolume &c : cases) {
        SCOPED_TRACE(c.kib);
        QTemporaryDir cardDir;
        const QString image = DatedCard(cardDir,
                                        {{"notes.txt", now},
                                         {"DCIM/", now},
                                         {"DCIM/IMG_0002.JPG", now},
                                         {"DCIM/IMG_0003.JPG", now},
                                         {"Docs/", now},
                                         {"Docs/report.pdf", now},
                                         {"Docs/gone.txt", now},
                                         {"Docs/Deep/", now},
                                         {"Docs/Deep/a.txt", now},
                                         {"-Docs/gone.txt", now}},
                                        c);
        PatchRootEntries(image, [](uchar *entry) {
            if (entry[11] & 0x10)
                SetEntryDates(entry, FatDate(2095, 7, 4));
        });
        QString why;
        IMDevice *unit = OpenImageUnit(image, &why, {MFS_FAT16});
        ASSERT_TRUE(unit) << why.toStdString(); // FAT16, not "Unknown"
        ScanUnitFiles(image, {MFS_FAT16}, &why);
        IMFileManager *manager = nullptr;
        const QHash<MFileID, QString> files = FilesOfTheScan(unit, &manager);
        ASSERT_TRUE(manager);
        ExpectEveryFileAtItsPath(files, expected);
        // The far date shows as written, in the list's form and the pane's.
        int dated = 0;
        const QHash<MFileID, QString> withFolders = EngineFiles(manager, true);
        for (auto it = withFolders.begin(); it != withFolders.end(); ++it) {
            const QString path = it.value().toLower();
            if (!path.endsWith("/dcim") && !path.endsWith("/docs"))
                continue;
            QString created, changed;
            ASSERT_TRUE(manager->FormatDateTimes(it.key(), &created, &changed, true));
            EXPECT_TRUE(changed.startsWith("2095-07-04 ")) << path.toStdString() << ": " << changed.toStdString();
            ++dated;
        }
        EXPECT_EQ(dated, 2) << QStringList(withFolders.values()).join(", ").toStdString();
    }
}

// A copy of a FAT16 folder's first cluster in a file's data (a disk image
// kept on the card, say) looks like that folder but lies elsewhere: it is no
// part of the volume's tree, so an entry only the copy holds is judged by its
// dates, and one dated in the 2090s is not listed in the folder.
TEST_F(FutureDates, AFat16ClusterThatOnlyLooksLikeAFolderKeepsItsFarDatedEntriesOut)
{
    const qint64 now = qint64(time(nullptr));
    const QString image = DatedCard(dir, {{"notes.txt", now}, {"DCIM/", now}, {"DCIM/IMG_0002.JPG", now}},
                                    {16, 32 * 1024, 4});
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 volume = 2048 * 512;
    ASSERT_TRUE(file.seek(volume));
    const QByteArray boot = file.read(512);
    const auto *b = reinterpret_cast<const uchar *>(boot.constData());
    const auto u16 = [](const uchar *at) { return qint64(at[0] | (at[1] << 8)); };
    const qint64 sector = u16(b + 11), clusterBytes = sector * b[13];
    const qint64 root = volume + (u16(b + 14) + b[16] * u16(b + 22)) * sector;
    const qint64 data = root + u16(b + 17) * 32;
    ASSERT_TRUE(file.seek(root));
    const QByteArray rootEntries = file.read(u16(b + 17) * 32);
    qint64 folderCluster = 0, notesCluster = 0;
    for (int at = 0; at + 32 <= rootEntries.size(); at += 32) {
        const auto *e = reinterpret_cast<const uchar *>(rootEntries.constData() + at);
        if (rootEntries.mid(at, 11) == "DCIM       ")
            folderCluster = u16(e + 26);
        if (rootEntries.mid(at, 11) == "NOTES   TXT")
            notesCluster = u16(e + 26);
    }
    ASSERT_GE(folderCluster, 2);
    ASSERT_GE(notesCluster, 2);
    // The copy of DCIM's cluster, with an entry of its own after the others,
    // over the first cluster of notes.txt.
    ASSERT_TRUE(file.seek(data + (folderCluster - 2) * clusterBytes));
    QByteArray copy = file.read(clusterBytes);
    int end = 0;
    while (end + 32 <= copy.size() && copy.at(end) != 0)
        end += 32;
    ASSERT_LT(end + 32, copy.size());
    QByteArray stray(32, '\0');
    stray.replace(0, 11, "STRAY   TXT");
    auto *e = reinterpret_cast<uchar *>(stray.data());
    e[11] = 0x20;
    SetEntryDates(e, FatDate(2095, 7, 4));
    e[27] = 0x03; // cluster 768, which nothing holds
    e[28] = 100;
    copy.replace(end, 32, stray);
    ASSERT_TRUE(file.seek(data + (notesCluster - 2) * clusterBytes));
    ASSERT_EQ(file.write(copy), copy.size());
    file.close();

    QString why;
    ASSERT_TRUE(OpenImageUnit(image, &why, {MFS_FAT16})) << why.toStdString();
    ScanUnitFiles(image, {MFS_FAT16}, &why);
    IMFileManager *manager = nullptr;
    const QHash<MFileID, QString> files = FilesOfTheScan(OpenImageUnit(image, &why, {MFS_FAT16}), &manager);
    ASSERT_TRUE(manager);
    ExpectEveryFileAtItsPath(files, {"notes.txt", "dcim/img_0002.jpg"});
}

// An exFAT card from a device whose clock ran decades fast: its folders (and
// some files, one of them deleted in a live folder) are dated in the 2090s.
// The volume's own tree is walked from its root, so every file stays at its
// path, whatever the dates, and shows its dates as written.
TEST_F(FutureDates, AnExFatVolumeWhoseFoldersAreDatedInThe2090sKeepsEveryFileAtItsPath)
{
    const QStringList expected = {"notes.txt", "dcim/100canon/img_0001.jpg", "dcim/100canon/img_0002.jpg",
                                  "docs/report.pdf", "docs/deep/a.txt", "docs/gone.txt"};
    const struct {
        quint32 clusterSize;
        quint32 volumeMiB;
    } cases[] = {{4096, 24}, {32768, 72}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clusterSize);
        QTemporaryDir cardDir;
        const QString image = cardDir.filePath("exfat.img");
        QString why;
        if (!MakeExFatCard(image, c.clusterSize, c.volumeMiB, kFarDatedExFatFill, &why)) {
            if (why.startsWith("needs"))
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        IMFileManager *manager = nullptr;
        const QHash<MFileID, QString> files = ScanUnitFiles(image, {MFS_ExFAT}, &why, &manager);
        ASSERT_TRUE(manager) << why.toStdString();
        ExpectEveryFileAtItsPath(files, expected);
        // The far date shows as written, in the list's form and the pane's.
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (!it.value().toLower().endsWith("img_0002.jpg"))
                continue;
            QString created, changed;
            ASSERT_TRUE(manager->FormatDateTimes(it.key(), &created, &changed, true));
            EXPECT_EQ(changed.toStdString(), "2095-07-04 12:00:00") << zone.constData();
        }
    }
}

// A FAT32 boot sector alone, on a disk of random bytes, is no volume: no FAT
// stands in front of its root, and the root's bytes are no directory.
TEST_F(FutureDates, ALoneBootSectorOnRandomBytesGivesNoVolumeWithFiles)
{
    const QString card = DatedCard(dir, {{"notes.txt", qint64(time(nullptr))}});
    QFile source(card);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray table = source.read(512);
    ASSERT_TRUE(source.seek(2048 * 512));
    const QByteArray boot = source.read(512);
    const qint64 size = source.size();
    source.close();

    for (quint32 seed : {82u, 1982u, 20261216u}) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        QByteArray bytes(int(size), '\0');
        random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        bytes.replace(0, 512, table);
        bytes.replace(2048 * 512, 512, boot);
        const QString image = dir.filePath(QStringLiteral("random%1.img").arg(seed));
        QFile out(image);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(bytes), bytes.size());
        out.close();
        QString why;
        EXPECT_FALSE(OpenImageUnit(image, &why, {2}));
        EXPECT_TRUE(ScanFiles(image, &why).isEmpty());
    }
}

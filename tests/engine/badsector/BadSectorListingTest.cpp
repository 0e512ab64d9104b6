// One bad sector in the middle of a file system's metadata costs only the
// records it holds. Volumes made by the file systems' own tools (mkntfs and
// ntfs-3g, mkfs.vfat and mtools, mkfs.exfat and exfat-fuse; HFS+ by the test
// builder) are served from
// a failing disk whose one bad sector is placed, by what fls and istat say
// of the backing file, on a record in the middle of an MFT slice or of a
// folder's cluster run. The engine's quick scan, run through its root object
// as the program runs it, must list every entry The Sleuth Kit lists whose
// record lies in readable sectors, none whose record touches the bad sector,
// and nothing else: no record parsed from the zeros that stand for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QString>
#include <QStringList>

#include "FailingDisk.h"
#include "FatScanHarness.h"
#include "FormatHarness.h"
#include "FmTestSupport.h"
#include "HfsPlusBuilder.h"
#include "RootScanHarness.h"

namespace badsector {
namespace {

struct VolumeCase {
    const char *name;
    const char *kind; // the fixture script's: "ntfs", "fat32" or "exfat"
    quint32 cluster;
    quint32 sector; // the volume's logical sector, and the failing disk's
    // Where the bad sector lies: on a record, on the allocation bitmap, or
    // on the sector of the first FAT that holds the middle of the chain of
    // a file in pieces (and part of folder "many"'s).
    enum Place { Record, Bitmap, Table } place = Record;
};

const VolumeCase kVolumes[] = {
    {"ntfs_4k_clusters", "ntfs", 4096, 512},
    {"ntfs_records_over_two_clusters", "ntfs", 512, 512},
    {"ntfs_4096_byte_sectors", "ntfs", 4096, 4096},
    {"ntfs_allocation_bitmap", "ntfs", 4096, 512, VolumeCase::Bitmap},
    {"fat32_one_sector_clusters", "fat32", 512, 512},
    {"fat32_4k_clusters", "fat32", 4096, 512},
    {"fat32_4096_byte_sectors", "fat32", 4096, 4096},
    {"fat32_first_fat", "fat32", 512, 512, VolumeCase::Table},
    {"exfat_4k_clusters", "exfat", 4096, 512},
    {"exfat_32k_clusters", "exfat", 32768, 512},
    {"exfat_4096_byte_sectors", "exfat", 4096, 4096},
    {"exfat_allocation_bitmap", "exfat", 4096, 512, VolumeCase::Bitmap},
};

struct Span {
    quint64 offset = 0;
    quint64 length = 0;
    bool Touches(quint64 from, quint64 bytes) const { return offset < from + bytes && from < offset + length; }
};

// One entry as The Sleuth Kit lists it, with the bytes of the volume that
// hold its record.
struct Entry {
    quint64 inode = 0;
    QString path;
    bool deleted = false;
    bool folder = false;
    quint64 size = 0;
    QList<Span> record;   // NTFS: the FILE record; FAT: long-name parts and short entry; exFAT: the entry set
    Span primary;         // FAT: the short entry alone
    QByteArray shortName; // FAT: its 8.3 name bytes
    bool Touches(const Span &bad) const
    {
        return std::any_of(record.begin(), record.end(), [&](const Span &s) { return s.Touches(bad.offset, bad.length); });
    }
};

QString Tool(const QString &program, const QStringList &args)
{
    QByteArray out;
    EXPECT_EQ(fmtest::Run(program, args, &out), 0) << program.toStdString() << " " << args.join(' ').toStdString();
    return QString::fromUtf8(out);
}

// The Sleuth Kit's name of the file system.
QString FsType(const VolumeCase &c)
{
    const QByteArray kind(c.kind);
    return kind == "ntfs" ? QStringLiteral("ntfs") : kind == "fat32" ? QStringLiteral("fat") : QStringLiteral("exfat");
}

// "fls -r -p -l": every entry with its inode, path, state and size.
QList<Entry> Listing(const QString &image, const QString &type)
{
    QList<Entry> entries;
    static const QRegularExpression head(QStringLiteral("^(\\S)/(\\S)\\s+(\\*\\s+)?(\\d+)[-:]"));
    for (const QString &line : Tool("fls", {"-r", "-p", "-l", "-f", type, image}).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        const QRegularExpressionMatch m = head.match(fields.value(0));
        if (fields.size() < 7 || !m.hasMatch())
            continue;
        Entry e;
        e.inode = m.captured(4).toULongLong();
        e.path = fields.at(1);
        e.deleted = !m.captured(3).isEmpty();
        e.folder = m.captured(1) == "d";
        e.size = fields.at(6).toULongLong();
        entries.append(e);
    }
    return entries;
}

// The numbers that follow `after` in istat's output, up to the next blank line.
QList<quint64> NumbersAfter(const QString &text, const QString &after)
{
    QList<quint64> numbers;
    const int at = text.indexOf(after);
    if (at < 0)
        return numbers;
    const QStringList lines = text.mid(at + after.size()).split('\n');
    for (int i = 1; i < lines.size() && !lines.at(i).trimmed().isEmpty(); ++i)
        for (const QString &n : lines.at(i).split(' ', Qt::SkipEmptyParts))
            numbers.append(n.toULongLong());
    return numbers;
}

quint64 FieldOf(const QString &text, const QString &label)
{
    const QRegularExpression re(QRegularExpression::escape(label) + QStringLiteral(":? *(\\d+)"));
    return re.match(text).captured(1).toULongLong();
}

QByteArray FileBytes(const QString &path, quint64 offset, quint64 length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(offset)))
        return {};
    return f.read(qint64(length));
}

// NTFS: a record's bytes lie where the MFT's clusters (from istat of
// record 0) put record number x record size.
void PlaceNtfsRecords(const QString &image, QList<Entry> *entries)
{
    const QString stat = Tool("fsstat", {"-f", "ntfs", image});
    const quint64 cs = FieldOf(stat, "Cluster Size");
    const quint64 rs = FieldOf(stat, "Size of MFT Entries");
    const QList<quint64> clusters = NumbersAfter(Tool("istat", {"-f", "ntfs", image, "0"}), "Type: $DATA (128-1)");
    ASSERT_GT(cs, 0u);
    ASSERT_GT(rs, 0u);
    ASSERT_FALSE(clusters.isEmpty());
    for (Entry &e : *entries) {
        for (quint64 at = e.inode * rs; at < (e.inode + 1) * rs;) {
            const quint64 index = at / cs;
            if (index >= quint64(clusters.size()))
                break;
            const quint64 take = std::min(cs - at % cs, (e.inode + 1) * rs - at);
            e.record.append({clusters.at(int(index)) * cs + at % cs, take});
            at += take;
        }
    }
}

// FAT and exFAT: an entry's inode names its short (or file) entry by place,
// counted in 32-byte slots from the data area's first sector; the slots of
// its set are found in its folder's sectors (from istat of the folder).
void PlaceDirectoryEntries(const QString &image, const QString &type, QList<Entry> *entries)
{
    const QString stat = Tool("fsstat", {"-f", type, image});
    const quint64 ss = FieldOf(stat, "Sector Size");
    const quint64 dataArea = FieldOf(stat, "* Data Area");
    ASSERT_GT(ss, 0u);
    ASSERT_GT(dataArea, 0u);
    const quint64 perSector = ss / 32;
    // Folder path -> its stream of sectors.
    QMap<QString, QList<quint64>> folders;
    folders.insert(QString(), NumbersAfter(Tool("istat", {"-f", type, image, "2"}), "Sectors:"));
    for (const Entry &e : *entries)
        if (e.folder && !e.deleted)
            folders.insert(e.path, NumbersAfter(Tool("istat", {"-f", type, image, QString::number(e.inode)}), "Sectors:"));
    for (Entry &e : *entries) {
        // The volume's own entries (label, bitmap, up-case table) are no files.
        if (e.path.startsWith('$') || e.path.contains(QLatin1String("(Volume Label Entry)")))
            continue;
        const quint64 sector = dataArea + (e.inode - 3) / perSector;
        const quint64 offset = sector * ss + (e.inode - 3) % perSector * 32;
        const QString parent = e.path.contains('/') ? e.path.section('/', 0, -2) : QString();
        const QList<quint64> stream = folders.value(parent);
        const int index = stream.indexOf(sector);
        if (index < 0)
            continue; // a deleted folder's entries: not walked by these tests' folders
        // Slot k of the folder's stream.
        const auto slotAt = [&](qint64 k) -> qint64 {
            if (k < 0 || k / qint64(perSector) >= stream.size())
                return -1;
            return qint64(stream.at(int(k / qint64(perSector))) * ss + quint64(k % qint64(perSector)) * 32);
        };
        const qint64 own = qint64(index) * qint64(perSector) + qint64((e.inode - 3) % perSector);
        const QByteArray entry = FileBytes(image, offset, 32);
        ASSERT_EQ(entry.size(), 32);
        e.primary = {offset, 32};
        if (type == "fat") {
            // The size field says the oracle found the entry itself.
            if (!e.folder) {
                const quint64 size = quint64(quint8(entry[28])) | quint64(quint8(entry[29])) << 8 |
                                     quint64(quint8(entry[30])) << 16 | quint64(quint8(entry[31])) << 24;
                EXPECT_EQ(size, e.size) << e.path.toStdString();
            }
            e.shortName = entry.left(11);
            e.record.append(e.primary);
            for (qint64 k = own - 1; slotAt(k) >= 0; --k) {
                const QByteArray part = FileBytes(image, quint64(slotAt(k)), 32);
                if (quint8(part.at(11)) != 0x0F)
                    break;
                e.record.append({quint64(slotAt(k)), 32});
            }
        } else {
            EXPECT_EQ(quint8(entry[0]) & 0x7F, 0x05) << e.path.toStdString() << ": no file entry at its place";
            const int secondaries = quint8(entry[1]);
            for (qint64 k = own; k <= own + secondaries && slotAt(k) >= 0; ++k)
                e.record.append({quint64(slotAt(k)), 32});
        }
    }
}

// The bad sector: on the record of the middle entry of folder "many" (in
// record order), inside the record (its second half where it has one).
Span ChooseBadSector(const QList<Entry> &entries, quint32 sector)
{
    QList<Span> records;
    for (const Entry &e : entries)
        if (e.path.startsWith(QLatin1String("many/")) && !e.record.isEmpty())
            records.append(e.record.first());
    std::sort(records.begin(), records.end(), [](const Span &a, const Span &b) { return a.offset < b.offset; });
    if (records.isEmpty())
        return {};
    const Span middle = records.at(records.size() / 2);
    const quint64 inside = middle.offset + middle.length / 2;
    return {inside / sector * sector, sector};
}

// The bitmap case: the first sector of the allocation bitmap ($Bitmap's
// data, or exFAT's bitmap file), which tells of the clusters the files in
// "many" start in.
Span BitmapSector(const QString &image, const QString &type, const QList<Entry> &entries, quint32 sector)
{
    if (type == "ntfs") {
        const quint64 cs = FieldOf(Tool("fsstat", {"-f", "ntfs", image}), "Cluster Size");
        const QList<quint64> clusters = NumbersAfter(Tool("istat", {"-f", "ntfs", image, "6"}), "Type: $DATA (128-1)");
        return clusters.isEmpty() ? Span{} : Span{clusters.first() * cs, sector};
    }
    for (const Entry &e : entries) {
        if (e.path != QLatin1String("$ALLOC_BITMAP"))
            continue;
        const quint64 ss = FieldOf(Tool("fsstat", {"-f", type, image}), "Sector Size");
        const QList<quint64> sectors = NumbersAfter(Tool("istat", {"-f", type, image, QString::number(e.inode)}), "Sectors:");
        return sectors.isEmpty() ? Span{} : Span{sectors.first() * ss / sector * sector, sector};
    }
    return {};
}

// The table case: the sector of the first FAT that holds the entry of the
// first cluster of the second piece of "other/in pieces.bin" (the second
// FAT holds the same entries).
Span FatSector(const QString &image, const QList<Entry> &entries, quint32 sector)
{
    const QString stat = Tool("fsstat", {"-f", "fat", image});
    const quint64 ss = FieldOf(stat, "Sector Size");
    const quint64 cs = FieldOf(stat, "Cluster Size");
    const quint64 dataArea = FieldOf(stat, "* Data Area");
    const quint64 fat = FieldOf(stat, "* FAT 0");
    for (const Entry &e : entries) {
        if (e.path != QLatin1String("other/in pieces.bin"))
            continue;
        const QList<quint64> sectors = NumbersAfter(Tool("istat", {"-f", "fat", image, QString::number(e.inode)}), "Sectors:");
        if (ss == 0 || cs < ss)
            return {};
        for (int i = 1; i < sectors.size(); ++i) {
            if (sectors.at(i) == sectors.at(i - 1) + 1)
                continue;
            const quint64 cluster = (sectors.at(i) - dataArea) / (cs / ss) + 2;
            return {(fat * ss + cluster * 4) / sector * sector, sector};
        }
    }
    return {};
}

// An 8.3 name as the entry holds it, without its first character (which a
// deleted entry lost), in lower case.
QString ShortNameTail(const QByteArray &name11)
{
    const QString base = QString::fromLatin1(name11.mid(1, 7)).trimmed();
    const QString ext = QString::fromLatin1(name11.mid(8, 3)).trimmed();
    return (ext.isEmpty() ? base : base + '.' + ext).toLower();
}

// What a failure needs to be told apart: what the scan listed under the
// entry's name (in another state, of another size), and which reads of the
// disk failed.
std::string Around(const QMap<QString, fmroot::Item> &ours, const QString &path, const fmtest::FailingDisk &disk)
{
    QStringList lines;
    const QString name = path.section('/', -1);
    for (auto it = ours.begin(); it != ours.end(); ++it)
        if (it.value().path.section('/', -1) == name)
            lines << QStringLiteral("listed as %1").arg(it.key());
    if (lines.isEmpty())
        lines << QStringLiteral("nothing listed of that name");
    for (const fmtest::FailingDisk::Read &r : disk.reads())
        if (r.error)
            lines << QStringLiteral("read %1+%2 failed (%3)").arg(r.offset).arg(r.length).arg(r.error);
    return lines.join(QStringLiteral("; ")).toStdString();
}

class BadSectorListing : public testing::TestWithParam<VolumeCase> {};

TEST_P(BadSectorListing, EveryRecordOnReadableSectorsIsListedAndNoneFromTheBadOne)
{
    FM_REQUIRE_ROOT();
    const VolumeCase &c = GetParam();
    for (const char *tool : {"fls", "istat", "fsstat"})
        FM_REQUIRE_TOOL(tool);
    if (QByteArray(c.kind) == "ntfs") {
        FM_REQUIRE_TOOL("mkntfs");
        FM_REQUIRE_TOOL("ntfs-3g");
    } else if (QByteArray(c.kind) == "fat32") {
        FM_REQUIRE_TOOL("mkfs.vfat");
        FM_REQUIRE_TOOL("mcopy");
    } else {
        FM_REQUIRE_TOOL("mkfs.exfat");
        FM_REQUIRE_TOOL("mount.exfat-fuse");
    }
    const QString dir = fattest::BuildFixture(
        QStringLiteral("bad_sector_%1_%2_%3").arg(c.kind).arg(c.cluster).arg(c.sector),
        QStringLiteral(FM_SOURCE_DIR "/tests/engine/badsector/make_bad_sector_volume.sh"),
        {c.kind, QString::number(c.cluster), QString::number(c.sector)});
    ASSERT_FALSE(dir.isEmpty());
    const QString image = dir + "/img.img";
    const QString type = FsType(c);

    QList<Entry> fls = Listing(image, type);
    ASSERT_GT(fls.size(), 250);
    if (type == "ntfs")
        PlaceNtfsRecords(image, &fls);
    else
        PlaceDirectoryEntries(image, type, &fls);
    if (HasFatalFailure())
        return;
    const Span bad = c.place == VolumeCase::Bitmap ? BitmapSector(image, type, fls, c.sector)
                     : c.place == VolumeCase::Table ? FatSector(image, fls, c.sector)
                                                    : ChooseBadSector(fls, c.sector);
    ASSERT_GT(bad.length, 0u);

    fmtest::FailingDisk::Options options;
    options.bad = {{bad.offset, bad.length}};
    options.sectorSize = c.sector;
    fmtest::FailingDisk disk(image, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const fmroot::Result scan = fmroot::ScanDiskVolume(disk.node(), 1);
    ASSERT_TRUE(scan.ran);
    EXPECT_GT(disk.failedReads(), 0) << "the scan never met the bad sector at " << bad.offset;

    // What the scan listed, by record number and name (NTFS: a folder's
    // record may be the lost one, and its files then have no path), or by
    // path as The Sleuth Kit writes it, state and size (a folder may hold a
    // deleted entry of a live file's name).
    const bool ntfs = type == "ntfs";
    const auto keyOf = [&](quint64 inode, const QString &path, bool folder, bool deleted, quint64 size) {
        if (ntfs)
            return QStringLiteral("%1:%2").arg(inode).arg(path.section('/', -1));
        return QStringLiteral("%1|%2|%3").arg(path).arg(deleted ? "deleted" : "live").arg(folder ? 0 : size);
    };
    QMap<QString, fattest::Item> flsByPath;
    for (const Entry &e : fls)
        flsByPath.insert(e.path, fattest::Item{e.path, e.folder, e.deleted, e.size, 0});
    QMap<QString, fmroot::Item> ours;
    for (fmroot::Item item : scan.items) {
        if (!ntfs)
            item.path = fattest::FlsStyleName(fattest::Item{item.path, item.folder, item.deleted, 0, 0}, flsByPath);
        ours.insert(keyOf(item.id, item.path, item.folder, item.deleted, item.size), item);
    }

    QSet<QString> known;
    int lost = 0;
    int kept = 0;
    for (const Entry &e : fls) {
        const QString name = e.path.section('/', -1);
        if (name.startsWith('$') || e.path.contains(QLatin1String("(Volume Label Entry)")) || (ntfs && e.inode < 24))
            continue;
        const QString key = keyOf(e.inode, e.path, e.folder, e.deleted, e.size);
        known.insert(key);
        if (e.record.isEmpty())
            continue; // not on a folder these tests walk: no verdict
        SCOPED_TRACE(key.toStdString());
        if (!e.Touches(bad)) {
            // Listed, and (FAT, exFAT: by its key) with its state and size:
            // a file whose first cluster an unreadable bitmap would have told
            // of is not taken for deleted.
            ++kept;
            ASSERT_TRUE(ours.contains(key)) << "an entry on readable sectors is not listed; " << Around(ours, e.path, disk);
            const fmroot::Item &item = ours.value(key);
            EXPECT_EQ(item.folder, e.folder);
            if (!e.folder && !(ntfs && e.deleted)) { // a deleted NTFS record keeps the size its record says
                EXPECT_EQ(item.size, e.size);
            }
            if (!e.folder) {
                EXPECT_EQ(item.deleted, e.deleted);
            }
            // A live file reads back as icat reads it: its runs are its own.
            if (!e.folder && !e.deleted) {
                QByteArray data;
                ASSERT_EQ(fmtest::Run("icat", {"-f", type, image, QString::number(e.inode)}, &data), 0);
                EXPECT_EQ(item.sha256, fmtest::Sha256(data)) << "does not read back as icat reads it";
            }
            continue;
        }
        ++lost;
        EXPECT_FALSE(ours.contains(key)) << "listed although its record is on the bad sector";
        if (type == "fat" && !e.primary.Touches(bad.offset, bad.length)) {
            // Its long name was on the bad sector, its short entry was not:
            // it is listed by its short name.
            bool found = false;
            for (auto it = ours.cbegin(); it != ours.cend() && !found; ++it) {
                const QString listed = it->path.section('/', -1);
                found = it->path.section('/', 0, -2) == e.path.section('/', 0, -2) && !it->folder &&
                        it->size == e.size && listed.mid(1).toLower() == ShortNameTail(e.shortName);
                if (found)
                    known.insert(it.key());
            }
            EXPECT_TRUE(found) << "not listed by its short name " << e.shortName.constData();
        }
    }
    EXPECT_EQ(lost > 0, c.place == VolumeCase::Record) << "a record lay on the bad sector, or none did";
    EXPECT_GT(kept, 250);
    // Nothing else: every listed record is one The Sleuth Kit knows.
    for (auto it = ours.cbegin(); it != ours.cend(); ++it)
        EXPECT_TRUE(known.contains(it.key())) << "listed from what no record holds: " << it.key().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Volumes, BadSectorListing, testing::ValuesIn(kVolumes),
                         [](const auto &info) { return std::string(info.param.name); });

// HFS+: the deleted-file scan reads old catalog-node copies in the journal
// in steps of two blocks. A volume from the test builder (its layout checked
// against fls in the builder's own tests) is served with one bad sector amid
// a node copy: every deleted file with a record in a copy on readable
// sectors is listed, none whose every copy touches the bad sector, and no
// other file.
struct HfsCase {
    const char *name;
    quint32 blockSize;
    quint32 nodeSize;
    quint32 blocks;
};

const HfsCase kHfsVolumes[] = {
    {"nodes_of_one_block", 4096, 4096, 1200},
    {"nodes_of_a_whole_step", 4096, 8192, 1200},
    {"nodes_over_two_small_blocks", 2048, 4096, 2400},
};

class BadSectorHfsListing : public testing::TestWithParam<HfsCase> {};

TEST_P(BadSectorHfsListing, EveryNodeCopyOnReadableSectorsIsListedAndNoneFromTheBadOne)
{
    FM_REQUIRE_ROOT();
    const HfsCase &c = GetParam();
    hfstest::HfsPlusBuilder b(c.blockSize, c.blocks);
    b.SetNodeSize(c.nodeSize);
    for (int n = 0; n < 80; ++n) {
        QByteArray data(3000 + 37 * n, char('a' + n % 26));
        b.AddFile(hfstest::HfsPlusBuilder::kRootId,
                  QStringLiteral("deleted file %1 whose name fills its node.bin").arg(n), data, {.deleted = true});
    }
    for (int n = 0; n < 5; ++n)
        b.AddFile(hfstest::HfsPlusBuilder::kRootId, QStringLiteral("live file %1.txt").arg(n), QByteArray(5000, 'L'));
    QTemporaryDir dir(fmtest::RunFolderTemplate(QStringLiteral("badsector-hfs")));
    ASSERT_TRUE(dir.isValid());
    const QString image = dir.filePath("hfs.img");
    QString error;
    ASSERT_TRUE(b.BuildToFile(image, &error)) << error.toStdString();
    const QByteArray bytes = FileBytes(image, 0, quint64(c.blocks) * c.blockSize);

    // Where each deleted file's record copies lie; the bad sector amid the
    // middle one of the copies that hold any.
    QMap<QString, QSet<quint64>> copies;
    QList<quint64> holding;
    for (const hfstest::BuiltItem &it : b.Items()) {
        if (!it.deleted)
            continue;
        copies.insert(it.name, hfstest::JournalCopiesHolding(bytes, b.FirstJournalCopy(), b.NodeSize(), it.name));
        for (quint64 copy : copies.value(it.name))
            if (!holding.contains(copy))
                holding.append(copy);
    }
    std::sort(holding.begin(), holding.end());
    ASSERT_GE(holding.size(), 3);
    const quint64 copyStart = b.FirstJournalCopy() + holding.at(holding.size() / 2) * b.NodeSize();
    const Span bad{(copyStart + b.NodeSize() / 2) / 512 * 512, 512};

    fmtest::FailingDisk::Options options;
    options.bad = {{bad.offset, bad.length}};
    fmtest::FailingDisk disk(image, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const fmroot::Result scan = fmroot::ScanDiskVolume(disk.node(), 1);
    ASSERT_TRUE(scan.ran);
    EXPECT_GT(disk.failedReads(), 0) << "the scan never met the bad sector at " << bad.offset;

    QSet<QString> listed;
    for (const fmroot::Item &item : scan.items)
        if (!item.folder)
            listed.insert(item.path.section('/', -1));
    QSet<QString> expected;
    int lost = 0;
    for (auto it = copies.cbegin(); it != copies.cend(); ++it) {
        bool readable = false;
        for (quint64 copy : it.value()) {
            const quint64 start = b.FirstJournalCopy() + copy * b.NodeSize();
            readable = readable || !bad.Touches(start, b.NodeSize());
        }
        if (readable)
            expected.insert(it.key());
        else
            ++lost;
    }
    EXPECT_GT(lost, 0) << "no file had its only copy on the bad sector";
    EXPECT_GT(expected.size(), lost) << "the files around the bad sector are kept";
    EXPECT_EQ(listed, expected);
}

INSTANTIATE_TEST_SUITE_P(Volumes, BadSectorHfsListing, testing::ValuesIn(kHfsVolumes),
                         [](const auto &info) { return std::string(info.param.name); });

// The search for lost volumes over a disk whose NTFS volume lost its table
// and boot sectors, with one bad sector in the middle of one file's MFT
// record: the volume comes back (from its INDX blocks' votes) with every
// other file whole, and that file is listed nowhere under its name.
TEST(BadSectorRawSearch, ALostVolumeComesBackWithEveryFileButTheOneOnTheBadSector)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("ntfs-3g");
    FM_REQUIRE_TOOL("sfdisk");
    const QString dir = fmtformat::BuildFixture(QStringLiteral("ntfsgone"));
    ASSERT_FALSE(dir.isEmpty());
    const QList<fmtformat::ManifestEntry> manifest = fmtformat::ReadManifest(dir + "/manifest.txt");
    ASSERT_GT(manifest.size(), 40);
    const QString image = dir + "/img.img";
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The file's FILE record: the 1024-byte block that begins "FILE" and
    // holds its name (its folder's INDX block holds the name too).
    const fmtformat::ManifestEntry target = manifest.at(manifest.size() / 2);
    const QString name = target.path.section('/', -1);
    const QByteArray utf16(reinterpret_cast<const char *>(name.utf16()), int(name.size() * 2));
    qint64 record = -1;
    for (qsizetype at = bytes.indexOf(utf16); at >= 0 && record < 0; at = bytes.indexOf(utf16, at + 1))
        if (bytes.mid(at / 1024 * 1024, 4) == "FILE")
            record = at / 1024 * 1024;
    ASSERT_GE(record, 0) << "no FILE record holds " << name.toStdString();

    fmtest::FailingDisk::Options options;
    options.bad = {{quint64(record) + 512, 512}};
    fmtest::FailingDisk disk(image, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const fmroot::Result scan = fmroot::ScanDisk(disk.node(), ScanType_Raw);
    ASSERT_TRUE(scan.ran);
    EXPECT_GT(disk.failedReads(), 0);

    for (const fmtformat::ManifestEntry &e : manifest) {
        SCOPED_TRACE(e.path.toStdString());
        bool listed = false, whole = false;
        for (const fmroot::Item &i : scan.items) {
            if (i.folder || i.carved || i.path.section('/', -1) != e.path.section('/', -1))
                continue;
            listed = true;
            whole = whole || (i.path == e.path && i.size == e.size && i.sha256 == e.sha256);
        }
        if (e.path == target.path)
            EXPECT_FALSE(listed) << "listed although its record is on the bad sector";
        else
            EXPECT_TRUE(whole);
    }
}

} // namespace
} // namespace badsector

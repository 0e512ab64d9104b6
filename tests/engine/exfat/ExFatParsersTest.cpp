// The exFAT readers on crafted bytes: entry types, entry sets and the
// entry-set parser.
#include <gtest/gtest.h>
#include <QByteArray>
#include <ctime>

#include "FmTestSupport.h"
#include "device/exfat/MExFat.h"
#include "device/fat/MFat.h"
#include "device/fat/MByteView.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MTime.h"

namespace {

void Put16(QByteArray &e, int at, quint16 v)
{
    e[at] = char(v & 0xFF);
    e[at + 1] = char(v >> 8);
}

QByteArray Entry(quint8 type)
{
    QByteArray e(32, '\0');
    e[0] = char(type);
    return e;
}

// A file entry set: file, stream and name entries; `deleted` clears the in-use bits.
QByteArray EntrySet(const QString &name, bool folder, quint32 firstCluster, quint64 length, bool deleted = false,
                    quint8 flags = 0x01)
{
    const quint8 clear = deleted ? 0x7F : 0xFF;
    const int nameEntries = (name.size() + 14) / 15;
    QByteArray file = Entry(0x85 & clear);
    file[1] = char(1 + nameEntries);
    Put16(file, 4, folder ? 0x10 : 0x20);
    Put16(file, 8, 0x6C00);  // 13:32:00
    Put16(file, 10, 0x5A21); // 2025-01-01
    Put16(file, 12, 0x6C00);
    Put16(file, 14, 0x5A21);
    QByteArray stream = Entry(0xC0 & clear);
    stream[1] = char(flags);
    stream[3] = char(name.size());
    for (int i = 0; i < 8; ++i) {
        stream[8 + i] = char((length >> (8 * i)) & 0xFF);
        stream[24 + i] = char((length >> (8 * i)) & 0xFF);
    }
    for (int i = 0; i < 4; ++i)
        stream[20 + i] = char((firstCluster >> (8 * i)) & 0xFF);
    QByteArray out = file + stream;
    for (int n = 0; n < nameEntries; ++n) {
        QByteArray e = Entry(0xC1 & clear);
        for (int c = 0; c < 15 && n * 15 + c < name.size(); ++c)
            Put16(e, 2 + 2 * c, name.at(n * 15 + c).unicode());
        out.append(e);
    }
    return out;
}

struct Parsed {
    int result = 0;
    quint32 consumed = 0;
    MFileRecord *record = nullptr;
    MEXFAT::FolderInfo folder;
    ~Parsed()
    {
        if (record)
            record->Release(__func__, __LINE__);
    }
};

void Parse(const QByteArray &bytes, Parsed *p, quint32 clusterSize = 4096)
{
    p->result = MEXFAT::ParseDirEntries(clusterSize, reinterpret_cast<const quint8 *>(bytes.constData()),
                                        quint32(bytes.size()), &p->consumed, &p->record, &p->folder, true);
}

quint64 FirstRunCount(const MFileRecord *r)
{
    return r->extents ? static_cast<const MRunPayload *>(r->extents->payload)->count : ~0ULL;
}

TEST(ExFatEntries, DeletedAndLiveSetsBecomeRecords)
{
    const struct {
        bool deleted;
        quint32 attribute;
    } cases[] = {{true, MATTR_FILE | MATTR_DELETED}, {false, MATTR_FILE}};
    for (const auto &c : cases) {
        Parsed p;
        const QByteArray set = EntrySet(QStringLiteral("Quarterly report 2024.xlsx"), false, 0x1234, 10000, c.deleted);
        Parse(set, &p);
        ASSERT_EQ(p.result, 0);
        EXPECT_EQ(p.record->Name, QStringLiteral("Quarterly report 2024.xlsx"));
        EXPECT_EQ(p.record->Attribute, c.attribute);
        EXPECT_EQ(p.record->id, 0x1234u);
        EXPECT_EQ(p.record->Size, 10000u);
        EXPECT_EQ(FirstRunCount(p.record), 3u);
        EXPECT_EQ(p.consumed, quint32(set.size()));
        DateTimeFields when{0, 32, 13, 1, 1, 2025};
        quint64 t = 0;
        when.ToTime(&t);
        EXPECT_EQ(p.record->CreateTime, t);
        EXPECT_EQ(p.record->ChangeTime, t);
    }
}

// The entry-set parser needs no volume; the cluster size only matters to the
// record made from the set.
TEST(ExFatEntries, EntrySetParserNeedsNoVolume)
{
    const QByteArray bytes = EntrySet(QStringLiteral("holiday video.mp4"), false, 10, 5000000, true, 0x03);
    MEXFAT::EntrySet set;
    quint32 consumed = 0;
    ASSERT_EQ(MEXFAT::ParseEntrySet(reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()),
                                    &consumed, &set, true),
              MEXFAT::ParseRecord);
    EXPECT_EQ(set.name, QStringLiteral("holiday video.mp4"));
    EXPECT_TRUE(set.deleted);
    EXPECT_TRUE(set.contiguous);
    EXPECT_FALSE(set.folder);
    EXPECT_EQ(set.firstCluster, 10u);
    EXPECT_EQ(set.validLength, 5000000u);
    EXPECT_EQ(consumed, quint32(bytes.size()));

    EXPECT_EQ(MEXFAT::MakeRecord(set, 0, nullptr), nullptr) << "no cluster size, no record";
    MFileRecord *r = MEXFAT::MakeRecord(set, 32768, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Attribute, quint32(MATTR_FILE | MATTR_DELETED | MATTR_CONTIGUOUS));
    EXPECT_EQ(FirstRunCount(r), 153u); // 5000000 bytes on 32 KiB clusters
    r->Release(__func__, __LINE__);
}

TEST(ExFatEntries, FlagsFoldersAndEmptyFiles)
{
    Parsed contiguous;
    Parse(EntrySet(QStringLiteral("a.bin"), false, 9, 100, false, 0x03), &contiguous);
    ASSERT_EQ(contiguous.result, 0);
    EXPECT_TRUE(contiguous.record->Attribute & MATTR_CONTIGUOUS); // no FAT chain

    Parsed chained;
    Parse(EntrySet(QStringLiteral("a.bin"), false, 9, 100, false, 0x01), &chained);
    EXPECT_FALSE(chained.record->Attribute & MATTR_CONTIGUOUS);

    Parsed empty;
    Parse(EntrySet(QStringLiteral("empty.txt"), false, 0, 0), &empty);
    ASSERT_EQ(empty.result, 0);
    EXPECT_EQ(FirstRunCount(empty.record), 0u);

    Parsed folder;
    Parse(EntrySet(QStringLiteral("Photos"), true, 40, 3 * 4096, true, 0x03), &folder);
    ASSERT_EQ(folder.result, 0);
    EXPECT_EQ(folder.record->Attribute, quint32(MATTR_FOLDER | MATTR_DELETED | MATTR_CONTIGUOUS));
    EXPECT_EQ(folder.record->Size, 0u);
    EXPECT_EQ(folder.record->extents, nullptr);
    EXPECT_EQ(folder.folder.firstCluster, 40u);
    EXPECT_EQ(folder.folder.clusterCount, 3u);
    EXPECT_TRUE(folder.folder.deletedContext);

    Parsed emptyFolder;
    Parse(EntrySet(QStringLiteral("Nothing"), true, 41, 0), &emptyFolder);
    EXPECT_EQ(emptyFolder.folder.clusterCount, 0u);
}

TEST(ExFatEntries, BrokenSetsAndRunsOfUnusedEntries)
{
    // A name entry interrupted by a stream entry: the name keeps what was read.
    QByteArray interrupted = EntrySet(QStringLiteral("A name that spans two entries.txt"), false, 9, 100);
    interrupted[32 * 3] = char(0xC0);
    Parsed p1;
    Parse(interrupted, &p1);
    ASSERT_EQ(p1.result, 0);
    EXPECT_EQ(p1.record->Name, QStringLiteral("A name that spa"));

    // Sixteen unused entries before a set: the parse gives up before it.
    Parsed p2;
    Parse(QByteArray(16 * 32, '\0') + EntrySet(QStringLiteral("late.txt"), false, 9, 1), &p2);
    EXPECT_EQ(p2.result, 1);
    Parsed p3;
    Parse(QByteArray(15 * 32, '\0') + EntrySet(QStringLiteral("late.txt"), false, 9, 1), &p3);
    EXPECT_EQ(p3.result, 0);

    // A set that runs past the bytes asks for more; one whose stream entry is
    // missing is passed over.
    const QByteArray set = EntrySet(QStringLiteral("cut.txt"), false, 9, 1);
    Parsed p4;
    Parse(set.left(64), &p4);
    EXPECT_EQ(p4.result, 1);
    QByteArray noStream = set;
    noStream[32] = char(0x20);
    Parsed p5;
    Parse(noStream + EntrySet(QStringLiteral("next.txt"), false, 10, 1), &p5);
    ASSERT_EQ(p5.result, 0);
    EXPECT_EQ(p5.record->Name, QStringLiteral("next.txt"));

    // A secondary count out of range is no set.
    QByteArray badCount = set;
    badCount[1] = char(19);
    Parsed p6;
    Parse(badCount, &p6);
    EXPECT_NE(p6.result, 0);
    Parsed p7;
    Parse(QByteArray(16, 'x'), &p7);
    EXPECT_EQ(p7.result, -1);
}

// A parse that stops because its bytes ended says so, apart from one that
// stops at the entries themselves: a walk whose bytes a bad sector cut short
// reads on after that sector only in the first case.
TEST(ExFatEntries, AStopTellsWhetherTheBytesRanOut)
{
    const QByteArray set = EntrySet(QStringLiteral("cut short.txt"), false, 9, 1);
    const struct {
        const char *what;
        QByteArray bytes;
        int result;
        bool ranOut;
    } cases[] = {
        {"a whole set", set, 0, false},
        {"a set cut after its stream entry", set.left(64), 1, true},
        {"a set cut after its file entry", set.left(32), 1, true},
        {"free entries up to the end", QByteArray(8 * 32, '\0'), 1, true},
        {"sixteen unused entries", QByteArray(16 * 32, '\0') + set, 1, false},
    };
    for (const auto &c : cases) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        bool ranOut = !c.ranOut;
        const int result = MEXFAT::ParseDirEntries(4096, reinterpret_cast<const quint8 *>(c.bytes.constData()),
                                                   quint32(c.bytes.size()), &consumed, &record, &folder, true, &ranOut);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(ranOut, c.ranOut) << c.what;
        if (record)
            record->Release(__func__, __LINE__);
    }
}

TEST(ExFatEntries, EntryTypeTests)
{
    const QByteArray set = EntrySet(QStringLiteral("x.txt"), false, 9, 1);
    const QByteArray root = Entry(0x83) + Entry(0x81) + Entry(0x82) + set;
    const struct {
        const char *what;
        QByteArray bytes;
        bool loose;
        bool strict;
    } cases[] = {
        {"file set", set, true, true},
        {"label, bitmap, up-case", root, true, true},
        {"bitmap then up-case then file", root.mid(32), true, true},
        {"up-case then file", root.mid(64), true, true},
        {"stream then name then end", set.mid(32) + Entry(0x00), true, false},
        {"label followed by a file", Entry(0x83) + set, true, false},
        {"unknown type", Entry(0x20) + set, false, false},
        {"unused", QByteArray(96, '\0'), false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const MByteView view(c.bytes.constData(), size_t(c.bytes.size()));
        EXPECT_EQ(MEXFAT::IsEntryTypeValid(view, false), c.loose);
        EXPECT_EQ(MEXFAT::IsEntryTypeValid(view, true), c.strict);
    }
    EXPECT_TRUE(MEXFAT::IsEntrySet(MByteView(set.constData(), size_t(set.size()))));
    EXPECT_TRUE(MEXFAT::IsRootDirStart(MByteView(root.constData(), size_t(root.size()))));
    EXPECT_FALSE(MEXFAT::IsRootDirStart(MByteView(set.constData(), size_t(set.size()))));
}

} // namespace

namespace {

TEST(ExFatRawSearch, CollectorCarriesASetAcrossBuffers)
{
    const QByteArray one = EntrySet(QStringLiteral("first.txt"), false, 9, 10);
    const QByteArray two = EntrySet(QStringLiteral("second.txt"), false, 10, 10);
    MEXFAT::EntryCollector collector;
    // Nothing collected yet: the first entry must pass the strict test.
    const QByteArray loose = two.mid(32);
    EXPECT_FALSE(collector.Add(reinterpret_cast<const quint8 *>(loose.constData()), loose.size()));
    const QByteArray first = one + two.left(64); // the second set's name entry is in the next buffer
    ASSERT_TRUE(collector.Add(reinterpret_cast<const quint8 *>(first.constData()), first.size()));
    EXPECT_EQ(collector.ByteArrayDataOrNull(), one);
    const QByteArray rest = two.mid(64) + one;
    ASSERT_TRUE(collector.Add(reinterpret_cast<const quint8 *>(rest.constData()), rest.size()));
    EXPECT_EQ(collector.ByteArrayDataOrNull(), one + two + one);
    EXPECT_FALSE(collector.Add(reinterpret_cast<const quint8 *>(rest.constData()), 40));
    collector.ClearEntryBuffers();
    EXPECT_TRUE(collector.ByteArrayDataOrNull().isEmpty());
}

} // namespace

// An exFAT stamp whose offset byte is marked valid is read in that offset,
// whatever the local zone; without the mark it is local wall time, as on FAT.
TEST(ExFatEntries, TimesWithAnOffsetAreReadInThatOffset)
{
    const quint16 date = quint16(((2025 - 1980) << 9) | (1 << 5) | 1);
    const quint16 time = quint16((13 << 11) | (32 << 5));
    const quint64 utc = 1735738320ULL; // 2025-01-01 13:32:00 UTC
    struct Zone {
        struct Reread {
            ~Reread() { tzset(); }
        } reread;                   // gone last: reads the zone keep put back
        fmtest::RestoredEnv keep{"TZ"};
        Zone() { qputenv("TZ", "Australia/Sydney"), tzset(); } // summer in January: UTC+11
    };
    const Zone zone;
    const struct {
        quint8 offset;
        quint64 expected;
    } cases[] = {
        {0x00, utc - 11 * 3600},                  // no offset: the local wall time
        {0x08, utc - 11 * 3600},                  // a value without the valid mark counts as none
        {0x80, utc},                              // UTC
        {0x80 | 8, utc - 2 * 3600},               // UTC+2
        {0x80 | (0x80 - 20), utc + 5 * 3600},     // UTC-5
        {0x80 | 0x3F, utc - 63 * 15 * 60},        // the far east end: +15:45
    };
    for (const auto &c : cases)
        EXPECT_EQ(MFAT::ExfatTimeToUnix(date, time, c.offset), c.expected) << int(c.offset);
    EXPECT_EQ(MFAT::ExfatTimeToUnix(0, time, 0x80), 0u); // no date: no stamp
}

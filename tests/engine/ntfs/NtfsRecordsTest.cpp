// From FILE record bytes to the engine's file records.
#include <gtest/gtest.h>

#include "filemodel/MFileRecord.h"
#include "device/ntfs/MNTFS.h"
#include "device/MSalvagedRead.h"
#include "device/ntfs/MNTFSRecordParser.h"
#include "NtfsRecordBuilder.h"

using namespace ntfs;
using namespace ntfstest;

namespace {

constexpr quint64 k2020 = 132223104000000000ULL; // 2020-01-01 00:00:00 as a Windows file time
// The same moment on the Unix scale: (132223104000000000 - 116444736000000000) / 10000000 =
// 1577836800. Tests write k2020 and expect this value, so the two must change together.
constexpr quint64 kUnix2020 = 1577836800ULL;

// Owns the records a test received and frees them when the scope ends, also after a failed ASSERT.
// A copy would hold the same pointers and free them a second time, so it is handed on by pointer.
// Assigning a new list frees nothing, so fill it only while it is empty.
struct Made {
    QList<MFileRecord *> records;
    ~Made()
    {
        for (MFileRecord *r : records) {
            FreeExtentList(r->extents);
            // Leaves no pointer to the freed nodes for the two calls below.
            r->extents = nullptr;
            IsRegisteredRecord(r, true);
            delete r;
        }
    }
};

// Parses a built record as the log reader does (no device: sizes come from
// the record alone) and makes its file records.
bool Make(QByteArray record, Made *out)
{
    QList<MFileRecord *> list;
    // The record came in by value, so data() gives a buffer of this function's own, and writes by
    // the parser do not reach the caller's array.
    const bool grew = MNTFS::ParseFileRecord(nullptr, reinterpret_cast<quint8 *>(record.data()),
                                             quint32(record.size()), &list);
    // Handed over before the result is looked at, so records are freed even where the parser
    // returned false.
    out->records = list;
    return grew;
}

// The smallest attribute set for an ordinary file. The modified time lies 60 seconds after the
// created one (60 × 10,000,000 units of 100 ns), so a mix-up of the two fields shows. The value
// "data" is 4 bytes long, which the size checks rely on, and parent 5 is the root folder's record
// number.
std::vector<QByteArray> Basic(const QString &name, quint64 parent = 5)
{
    return {StandardInfo(k2020, k2020 + 10000000ULL * 60), FileNameAttr(parent, name), Resident(0x80, "data")};
}

// In the record header, flag bit 0 means in use and bit 1 means folder. A clear bit 0 must
// therefore give the deleted bit: 2 is a deleted folder, 3 a live one. The value 9 adds bit 3 to
// an in-use file, and that bit must change nothing here.
struct FlagCase {
    quint16 flags;
    quint32 bits;
};

class FlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FlagsTest, GiveFileFolderAndDeletedBits)
{
    Made m;
    ASSERT_TRUE(Make(FileRecord(70, GetParam().flags, Basic("x.bin")), &m));
    ASSERT_EQ(m.records.size(), 1);
    // Masked to the three bits under test, so other attribute bits cannot fail the case, while a
    // missing or extra one of these three does.
    EXPECT_EQ(m.records[0]->Attribute & (MATTR_FILE | MATTR_FOLDER | MATTR_DELETED), GetParam().bits);
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagsTest,
                         ::testing::Values(FlagCase{0, MATTR_FILE | MATTR_DELETED}, FlagCase{1, MATTR_FILE},
                                           FlagCase{2, MATTR_FOLDER | MATTR_DELETED}, FlagCase{3, MATTR_FOLDER},
                                           FlagCase{9, MATTR_FILE}));

// The parent reference packs a 16-bit sequence number (3) above a 48-bit record number (0x40), and
// only the latter may reach parentId. The name has letters outside ASCII, so reading its UTF-16
// units as single bytes would not give the expected text.
TEST(Records, FieldsOfAnOrdinaryFile)
{
    Made m;
    ASSERT_TRUE(Make(FileRecord(70, 1, Basic(QString::fromUtf8("Grüße.txt"), 0x0003000000000040ULL)), &m));
    ASSERT_EQ(m.records.size(), 1);
    const MFileRecord *r = m.records[0];
    EXPECT_EQ(r->Name, QString::fromUtf8("Grüße.txt"));
    EXPECT_EQ(r->id, 70u);
    EXPECT_EQ(r->parentId, 0x40u) << "sequence number dropped";
    EXPECT_EQ(r->Size, 4u);
    EXPECT_EQ(r->CreateTime, kUnix2020);
    EXPECT_EQ(r->ChangeTime, kUnix2020 + 60);
    ASSERT_NE(r->extents, nullptr);
    EXPECT_EQ(r->extents->type, MEXT_RESIDENT);
    EXPECT_EQ(ResidentLength(r->extents), 4);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(ResidentBytes(r->extents)), 4), QByteArray("data"));
}

TEST(Records, NamesAndLinks)
{
    {
        // The DOS name stands first in the record, so simply taking the first name would fail
        // here.
        Made m; // Win32 and DOS names: only the long one.
        ASSERT_TRUE(Make(FileRecord(70, 1, {StandardInfo(k2020, k2020), FileNameAttr(5, "LONGFI~1.TXT", 2),
                                            FileNameAttr(5, "long file name.txt", 1), Resident(0x80, "d")}),
                         &m));
        ASSERT_EQ(m.records.size(), 1);
        EXPECT_EQ(m.records[0]->Name, QStringLiteral("long file name.txt"));
    }
    {
        Made m; // Two hard links in two folders: two records, one id.
        ASSERT_TRUE(Make(FileRecord(70, 1, {StandardInfo(k2020, k2020), FileNameAttr(64, "a.txt", 0),
                                            FileNameAttr(65, "b.txt", 0), Resident(0x80, "d")}),
                         &m));
        ASSERT_EQ(m.records.size(), 2);
        EXPECT_EQ(m.records[0]->id, m.records[1]->id);
        EXPECT_EQ(m.records[0]->parentId, 64u);
        EXPECT_EQ(m.records[1]->parentId, 65u);
    }
    {
        Made m; // The root folder never becomes a record.
        // Flags 3 and complete attributes make this an otherwise ordinary folder, so the refusal
        // has to come from its being record 5.
        EXPECT_FALSE(Make(FileRecord(5, 3, Basic(".")), &m));
    }
    {
        Made m; // An extension record (base reference set) yields nothing of its own.
        // The base reference names record 70 with sequence number 1. Name and data are present, so
        // nothing but that reference sets this record apart from an ordinary file.
        EXPECT_FALSE(Make(FileRecord(90, 1, Basic("ext.bin"), 1024, 0x0001000000000046ULL), &m));
    }
}

// The created time is exactly the Unix epoch, 116444736000000000, and gives 0 by plain conversion.
// The modified time, 1000, lies far before it: an unsigned subtraction would wrap to a huge date,
// so it has to be held at 0.
TEST(Records, TimesBefore1970StayZero)
{
    Made m;
    ASSERT_TRUE(Make(FileRecord(70, 1, {StandardInfo(116444736000000000ULL, 1000), FileNameAttr(5, "old.txt"),
                                        Resident(0x80, "d")}),
                     &m));
    EXPECT_EQ(m.records[0]->CreateTime, 0u);
    EXPECT_EQ(m.records[0]->ChangeTime, 0u);
}

// Undoes the update sequence, then parses. The order matters: FileRecord leaves the sequence value
// in bytes 510-511 and 1022-1023 and keeps the real bytes in the array at offset 48. EXPECT is
// used because ASSERT needs a function that returns void.
ParsedRecord Parsed(QByteArray record)
{
    ParsedRecord p;
    ApplyFixup(reinterpret_cast<quint8 *>(record.data()), size_t(record.size()));
    EXPECT_TRUE(ParseRecord(ByteView(reinterpret_cast<const quint8 *>(record.constData()), size_t(record.size())),
                            0, &p));
    return p;
}

// In the run bytes 11 05 40, the first byte says one length byte and one offset byte follow: 5
// clusters at 0x40, or 5 × 4096 = 20480 bytes. The hidden stream differs in start, count and size,
// so any value taken from it would show.
TEST(Records, UnnamedStreamGivesExtentsWhateverTheNamedOnesAre)
{
    // Unnamed non-resident data first, then a named non-resident stream: the
    // file's runs and size are the unnamed stream's.
    const ParsedRecord p = Parsed(FileRecord(
        70, 1,
        {StandardInfo(k2020, k2020), FileNameAttr(5, "host.bin"), NonResident(0x80, Hex("11 05 40"), 0, 4, 20480, 20000),
         NonResident(0x80, Hex("11 08 70"), 0, 7, 32768, 30000, "hidden")}));
    std::vector<DataRun> runs;
    ASSERT_TRUE(AssembleRuns(p.data, &runs));
    QList<MFileRecord *> list;
    ASSERT_TRUE(MNTFS::MakeFileRecords(p, runs, true, 4096, &list));
    // Takes the records over at once, so a failing ASSERT below still frees them.
    Made m;
    m.records = list;
    const MFileRecord *r = list[0];
    EXPECT_EQ(r->Size, 20000u);
    EXPECT_EQ(r->dataSize, 20480u);
    ASSERT_NE(r->extents, nullptr);
    EXPECT_EQ(static_cast<MRunPayload *>(r->extents->payload)->start, 0x40u);
    EXPECT_EQ(static_cast<MRunPayload *>(r->extents->payload)->count, 5u);
    EXPECT_EQ(r->extents->next, nullptr);
}

// The attribute states a data size of 0 but maps 3 clusters (11 03 40), so the size has to come
// out as 3 × 4096 = 12288.
TEST(Records, SizeFromRunsWhenDataSizeIsZero)
{
    const ParsedRecord p = Parsed(FileRecord(
        70, 1, {StandardInfo(k2020, k2020), FileNameAttr(5, "z.bin"), NonResident(0x80, Hex("11 03 40"), 0, 2, 12288, 0)}));
    std::vector<DataRun> runs;
    ASSERT_TRUE(AssembleRuns(p.data, &runs));
    QList<MFileRecord *> list;
    ASSERT_TRUE(MNTFS::MakeFileRecords(p, runs, true, 4096, &list));
    Made m;
    m.records = list;
    EXPECT_EQ(list[0]->Size, 3u * 4096);
}

// Unit shift 4 means 2^4 = 16 clusters a unit. The runs read: 3 clusters at 0x40, 13 sparse ones
// (01 0D carries no offset byte), then 16 at 0x40 + 0x10 = 0x50, since the sparse run does not
// move the base. That is 32 clusters, VCN 0 to 31, with the second unit starting at VCN 16. The
// 70000 bytes touch 18 clusters; 19 are kept, so the last run is cut to 19 - 16 = 3.
TEST(Records, CompressedRunsStartEachUnitAndStopAfterTheData)
{
    // 40,000 bytes compressed in units of 16 clusters: unit 0 stored in 3
    // clusters (+13 sparse); the allocation reaches a whole unit further than
    // the data needs.
    const ParsedRecord p = Parsed(FileRecord(
        70, 1,
        {StandardInfo(k2020, k2020, 0x800), FileNameAttr(5, "packed.txt"),
         NonResident(0x80, Hex("11 03 40 01 0D 11 10 10"), 0, 31, 131072, 70000, {}, 0x0001, 4)}));
    std::vector<DataRun> runs;
    ASSERT_TRUE(AssembleRuns(p.data, &runs));
    QList<MFileRecord *> list;
    ASSERT_TRUE(MNTFS::MakeFileRecords(p, runs, true, 4096, &list));
    Made m;
    m.records = list;
    const MFileRecord *r = list[0];
    EXPECT_TRUE(r->Attribute & MATTR_COMPRESSED);
    std::vector<std::pair<quint64, quint64>> got;
    for (const MExtentNode *n = r->extents; n; n = n->next)
        got.emplace_back(static_cast<MRunPayload *>(n->payload)->start, static_cast<MRunPayload *>(n->payload)->count);
    // ceil(70000 / 4096) + 1 = 19 clusters kept.
    const std::vector<std::pair<quint64, quint64>> want{{0x40, 3}, {0, 13}, {0x50, 3}};
    // The sparse run stays in the list with start 0. Dropping it would move the second unit from
    // cluster 16 of the file to cluster 3.
    EXPECT_EQ(got, want);
}

TEST(Records, CompressedBitNeedsTheDataStreamsFlag)
{
    // $STANDARD_INFORMATION says compressed, but the (resident) data is not.
    Made m;
    ASSERT_TRUE(Make(FileRecord(70, 1, {StandardInfo(k2020, k2020, 0x800), FileNameAttr(5, "r.txt"),
                                        Resident(0x80, "plain")}),
                     &m));
    EXPECT_FALSE(m.records[0]->Attribute & MATTR_COMPRESSED);
}

// The fourth argument picks among attributes of one type, counted from 0 in record order: 0 is the
// named resident "s1", 1 the unnamed run list. The count covers both, even when the call returns
// false.
TEST(Records, FindAttributeAndDecodeDataRuns)
{
    QByteArray rec = FileRecord(70, 1, {StandardInfo(k2020, k2020), FileNameAttr(5, "f"),
                                        Resident(0x80, "first", "s1"), NonResident(0x80, Hex("21 10 00 01"), 0, 15, 65536, 65536)});
    // FindAttribute gets the bytes as const, so the update sequence has to be undone beforehand.
    ApplyFixup(reinterpret_cast<quint8 *>(rec.data()), size_t(rec.size()));
    MExtentNode *ext = nullptr;
    quint8 count = 0;
    // Starts as true so that the false expected below can only have been written by the call.
    bool named = true;
    EXPECT_FALSE(MNTFS::FindAttribute(reinterpret_cast<const quint8 *>(rec.constData()), 1024, 0x80, 0, &ext, &count,
                                      &named))
        << "a named resident attribute yields nothing";
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(named) << "tells about the last attribute of the type";
    ASSERT_TRUE(MNTFS::FindAttribute(reinterpret_cast<const quint8 *>(rec.constData()), 1024, 0x80, 1, &ext, &count,
                                     &named));
    // In 21 10 00 01 the offset takes two bytes, low byte first: 0x10 clusters at 0x0100.
    EXPECT_EQ(static_cast<MRunPayload *>(ext->payload)->start, 0x100u);
    EXPECT_EQ(static_cast<MRunPayload *>(ext->payload)->count, 0x10u);
    // No file record owns this list, so the test frees it itself.
    FreeExtentList(ext);
    EXPECT_TRUE(MNTFS::IsFileRecord(reinterpret_cast<const quint8 *>(rec.constData()), 1024));
}

TEST(Records, LogFileRecordsNeedRestartPageAndNumbersAbove15)
{
    QByteArray log(8192, 0);
    log.replace(0, 4, "RSTR");
    log.replace(1024, 1024, FileRecord(12, 1, Basic("low.bin")));
    // Offset 3000 is no multiple of 512, so a search that tried only sector starts would miss this
    // record.
    log.replace(3000, 1024, FileRecord(40, 1, Basic("kept.bin")));
    QList<MFileRecord *> list;
    MNTFS::ParseLogFileRecords(nullptr, reinterpret_cast<const quint8 *>(log.constData()), quint32(log.size()), nullptr, &list);
    Made m;
    m.records = list;
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0]->Name, QStringLiteral("kept.bin"));

    // The records stay as they were and only the first signature changes, so the empty result is
    // due to the missing restart page.
    QByteArray notLog = log;
    notLog.replace(0, 4, "RCRD");
    QList<MFileRecord *> none;
    MNTFS::ParseLogFileRecords(nullptr, reinterpret_cast<const quint8 *>(notLog.constData()), quint32(notLog.size()),
                               nullptr, &none);
    EXPECT_TRUE(none.isEmpty());
}

// FILE records kept in a log the disk could not read whole: none is taken
// from unreadable bytes, the others are, and where the first restart page
// could not be read the second tells it is a log.
TEST(Records, LogFileRecordsOnUnreadableBytesAreNotTaken)
{
    // Restart pages stand at 0 and 4096. The first record covers 8192 to 9215, the second 12000 to
    // 13023, and the ranges in the cases are offset and length in these bytes.
    QByteArray log(16384, 0);
    log.replace(0, 4, "RSTR");
    log.replace(4096, 4, "RSTR");
    log.replace(8192, 1024, FileRecord(40, 1, Basic("early.bin")));
    log.replace(12000, 1024, FileRecord(41, 1, Basic("late.bin")));
    const struct {
        const char *what;
        QList<QPair<quint64, quint64>> unreadable;
        QStringList names;
    } cases[] = {
        {"all read", {}, {"early.bin", "late.bin"}},
        {"the first record's last sector", {{8704, 512}}, {"late.bin"}},
        {"a page between them", {{9216, 2560}}, {"early.bin", "late.bin"}},
        {"the second record's first bytes", {{11776, 512}}, {"early.bin"}},
        {"the first restart page", {{0, 4096}}, {"early.bin", "late.bin"}},
        {"both restart pages", {{0, 8192}}, {}},
    };
    for (const auto &c : cases) {
        MUnreadable unreadable;
        QByteArray bytes = log;
        for (const auto &[offset, length] : c.unreadable) {
            unreadable.Add(offset, length);
            // A range is both reported and zeroed, so the parser finds no leftover data where the
            // disk gave none. Each case starts from a fresh copy of the log.
            bytes.replace(int(offset), int(length), QByteArray(int(length), '\0'));
        }
        QList<MFileRecord *> list;
        MNTFS::ParseLogFileRecords(nullptr, reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()),
                                   &unreadable, &list);
        Made m;
        m.records = list;
        QStringList names;
        for (const MFileRecord *r : list)
            names << r->Name;
        EXPECT_EQ(names, c.names) << c.what;
    }
}

} // namespace

// Byte-level tests of the NTFS units: each case states the bytes that show it.
#include <gtest/gtest.h>

#include <cstring>

#include <QFile>

#include "FmTestSupport.h"

#include "device/ntfs/MNTFSAttributeList.h"
#include "device/ntfs/MNTFSBootSector.h"
#include "filemodel/MNTFSDecompress.h"
#include "device/ntfs/MNTFSIndexEntry.h"
#include "device/ntfs/MNTFSRecordHeader.h"
#include "device/ntfs/MNTFSRecordParser.h"
#include "device/ntfs/MNTFSRunList.h"
#include "NtfsRecordBuilder.h"

using namespace ntfs;
using namespace ntfstest;

namespace {

// The view borrows the array's bytes. A temporary, as in View(Hex(...)), lives only to the end of
// the full expression, so such a view must not be stored.
ByteView View(const QByteArray &b)
{
    return ByteView(reinterpret_cast<const quint8 *>(b.constData()), size_t(b.size()));
}

// ---- Run lists -------------------------------------------------------------

struct RunCase {
    // For an invalid list, runs holds what was decoded before the fault: pair_past_end is refused,
    // yet its first run is still expected in the output.
    const char *name;
    const char *hex;
    bool valid;
    std::vector<DataRun> runs;
};

class RunListTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunListTest, Decodes)
{
    const RunCase &c = GetParam();
    std::vector<DataRun> runs;
    EXPECT_EQ(DecodeRunList(View(Hex(c.hex)), &runs), c.valid);
    // Must stop the test on a mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].lcn, c.runs[i].lcn) << i;
        EXPECT_EQ(runs[i].length, c.runs[i].length) << i;
        EXPECT_EQ(runs[i].sparse, c.runs[i].sparse) << i;
    }
}

// The low digit of a header byte counts the length bytes, the high digit the offset bytes, both
// little-endian. "21 18 34 56" is thus 0x18 clusters at 0x5634. A high digit of 0 means sparse and
// leaves the position alone: after a run at 0x20 and a hole, offset 08 gives 0x28. In
// before_cluster_zero, 0x10 - 0x20 falls below zero and the list is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunListTest,
    ::testing::Values(
        RunCase{"single", "21 18 34 56 00", true, {{0x5634, 0x18, false}}},
        // Second offset is relative to the first run's start; 0xF0 is -16.
        RunCase{"relative_negative", "11 30 60 11 10 F0 00", true, {{0x60, 0x30, false}, {0x50, 0x10, false}}},
        RunCase{"sparse_keeps_position", "11 04 20 01 0C 11 02 08 00", true,
                {{0x20, 4, false}, {0, 12, true}, {0x28, 2, false}}},
        RunCase{"three_byte_length", "23 00 00 01 00 10 00", true, {{0x1000, 0x10000, false}}},
        RunCase{"no_terminator_whole_pairs", "11 04 20", true, {{0x20, 4, false}}},
        RunCase{"pair_past_end", "11 04 20 22 10", false, {{0x20, 4, false}}},
        RunCase{"zero_length_field", "10 20 00", false, {}},
        RunCase{"zero_length_value", "11 00 20 00", false, {}},
        RunCase{"before_cluster_zero", "11 04 10 11 04 E0 00", false, {{0x10, 4, false}}},
        RunCase{"empty", "00", true, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RunList, SplitAtUnitsCutsEveryUnitBoundary)
{
    // 21 real clusters (a plain unit and 5 stored clusters of the next one), then 11 sparse.
    const std::vector<DataRun> runs{{100, 21, false}, {0, 11, true}, {0, 16, true}};
    // Units are counted from the start of the list, holes included: 21 clusters give 16 + 5, the
    // 11 sparse ones fill the second unit up to 32, and the last hole is a unit of its own.
    // Adjacent holes on either side of a boundary must stay apart.
    const std::vector<DataRun> split = SplitAtUnits(runs, 16);
    ASSERT_EQ(split.size(), 4u);
    EXPECT_EQ(split[0].lcn, 100u);
    EXPECT_EQ(split[0].length, 16u);
    EXPECT_EQ(split[1].lcn, 116u);
    EXPECT_EQ(split[1].length, 5u);
    EXPECT_TRUE(split[2].sparse);
    EXPECT_EQ(split[2].length, 11u);
    EXPECT_TRUE(split[3].sparse);
    EXPECT_EQ(split[3].length, 16u);
}

TEST(RunList, TrimRunsKeepsTheFirstClusters)
{
    const std::vector<DataRun> runs{{100, 4, false}, {0, 12, true}, {300, 16, false}};
    struct Case {
        quint64 keep;
        std::vector<quint64> lengths;
    };
    // Sparse clusters count towards the limit like real ones: keeping 17 takes 4 + 12 and one
    // cluster of the third run. Zero gives an empty list, and a limit above the total of 32
    // changes nothing.
    for (const Case &c : {Case{0, {}}, Case{3, {3}}, Case{4, {4}}, Case{5, {4, 1}}, Case{17, {4, 12, 1}},
                          Case{100, {4, 12, 16}}}) {
        const std::vector<DataRun> got = TrimRuns(runs, c.keep);
        std::vector<quint64> lengths;
        for (const DataRun &r : got)
            lengths.push_back(r.length);
        EXPECT_EQ(lengths, c.lengths) << c.keep;
    }
}

// Run lists whose later offsets are two-byte negative numbers, written into
// a file record of a volume made by mkntfs: the clusters they decode to are
// the ones The Sleuth Kit's istat lists for that record. The low byte of each
// negative offset has its top bit clear, so only the sign of the high byte
// makes the offset negative.
TEST(RunList, TwoByteNegativeOffsetsDecodeToTheClustersIstatLists)
{
    FM_REQUIRE_TOOL("mkntfs");
    FM_REQUIRE_TOOL("istat");
    // The record is written over number 20, which must lie inside the table mkntfs lays out; the
    // offset computed below also takes records to be 1024 bytes and the table to be contiguous
    // that far.
    constexpr quint32 kCluster = 4096, kRecord = 20;
    const QString clean = fmtest::FixtureDir() + QStringLiteral("/ntfs_runlist_clean.img");
    QFile::remove(clean);
    {
        QFile f(clean);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 16 MiB is 4096 clusters of 4096 bytes, enough to hold the highest cluster the cases
        // below name.
        ASSERT_TRUE(f.resize(16 << 20));
    }
    QByteArray output;
    ASSERT_EQ(fmtest::Run(QStringLiteral("mkntfs"), {"-F", "-Q", "-q", "-c", QString::number(kCluster), clean}, &output), 0)
        << output.toStdString();
    QFile cleanFile(clean);
    ASSERT_TRUE(cleanFile.open(QIODevice::ReadOnly));
    const QByteArray boot = cleanFile.read(512);
    cleanFile.close();
    quint64 mftCluster = 0;
    // Bytes 48 to 55 of the boot sector give the first cluster of the file table, little-endian;
    // the plain copy relies on a host of the same byte order.
    std::memcpy(&mftCluster, boot.constData() + 48, 8);

    // The expected positions, worked out: 0x400 - 256 = 0x300; 0xC00 - 897 = 0x87F; 0x200 + 0x400
    // = 0x600, then 0x600 - 511 = 0x401. The offset bytes "7F FC" read as 0xFC7F, which is -897 as
    // a signed 16-bit number.
    const struct {
        const char *what;
        const char *hex;
    } cases[] = {
        {"back 256", "21 10 00 04 21 08 00 FF 00"},
        {"back 897", "21 08 00 0C 21 08 7F FC 00"},
        {"forward, then back 511", "21 04 00 02 21 04 00 04 21 04 01 FE 00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray runList = Hex(c.hex);
        std::vector<DataRun> runs;
        ASSERT_TRUE(DecodeRunList(View(runList), &runs));
        // istat prints one number per cluster, so the runs are spread out the same way. Sparse
        // runs are not treated apart, as none of the cases has one.
        std::vector<quint64> decoded;
        for (const DataRun &r : runs)
            for (quint64 k = 0; k < r.length; ++k)
                decoded.push_back(r.lcn + k);

        const QString image = fmtest::FixtureDir() + QStringLiteral("/ntfs_runlist.img");
        QFile::remove(image);
        // Each case starts from the untouched volume, so a record written by an earlier case
        // cannot answer for it.
        ASSERT_TRUE(QFile::copy(clean, image));
        const quint64 bytes = quint64(decoded.size()) * kCluster;
        // The closing zero byte is left off, as in the other run lists handed to NonResident in
        // these tests. The highest VCN is one less than the cluster count: 24 clusters in the
        // first case give 0 to 23 and 98304 bytes.
        const QByteArray record =
            FileRecord(kRecord, 1,
                       {StandardInfo(132223104000000000ULL, 132223104000000000ULL), FileNameAttr(5, "runs.bin"),
                        NonResident(0x80, runList.left(runList.size() - 1), 0, decoded.size() - 1, bytes, bytes)});
        {
            // Opened without Truncate to keep the rest of the volume. The block closes the file,
            // and so flushes it, before istat opens the image.
            QFile f(image);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            ASSERT_TRUE(f.seek(qint64(mftCluster * kCluster + kRecord * 1024)));
            ASSERT_EQ(f.write(record), record.size());
        }
        ASSERT_EQ(fmtest::Run(QStringLiteral("istat"), {"-f", "ntfs", image, QString::number(kRecord)}, &output), 0)
            << output.toStdString();
        // The numbers below the $DATA line, up to the next attribute.
        std::vector<quint64> listed;
        bool inData = false;
        // A "Type:" line opens an attribute and switches collecting on or off, so cluster numbers
        // printed for other attributes are not mixed in. Order matters too, as the two vectors are
        // compared whole.
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("Type:")) {
                inData = line.contains("$DATA");
                continue;
            }
            if (!inData)
                continue;
            for (const QByteArray &word : line.simplified().split(' '))
                if (!word.isEmpty())
                    listed.push_back(word.toULongLong());
        }
        EXPECT_EQ(decoded, listed) << output.toStdString();
        QFile::remove(image);
    }
    QFile::remove(clean);
}

// ---- Boot sector -----------------------------------------------------------

QByteArray BootSectorBytes(quint16 bps, quint8 spc, quint8 recordByte = 0xF6)
{
    // A boot sector that passes the checks unless the arguments spoil it. The default record byte
    // 0xF6 is -10 as a signed byte, meaning records of 2^10 = 1024 bytes.
    QByteArray b(512, 0);
    b.replace(0, 3, Hex("EB5290"));
    b.replace(3, 8, "NTFS    ");
    Put16(b, 11, bps);
    b[13] = char(spc);
    Put64(b, 40, 131071);
    Put64(b, 48, 4);
    Put64(b, 56, 8191);
    b[64] = char(recordByte);
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

struct BootCase {
    const char *name;
    QByteArray bytes;
    // Parsing and usable geometry are separate answers: cluster_size_zero parses but is not
    // usable. When parses is false, the fields after it are not looked at.
    bool parses;
    bool usable;
    quint64 clusterSize;
    quint32 recordSize;
};

class BootSectorTest : public ::testing::TestWithParam<BootCase> {};

TEST_P(BootSectorTest, Checks)
{
    const BootCase &c = GetParam();
    BootSector b;
    ASSERT_EQ(ParseBootSector(View(c.bytes), &b), c.parses);
    if (!c.parses)
        return;
    EXPECT_EQ(HasUsableGeometry(b), c.usable);
    EXPECT_EQ(b.clusterSize(), c.clusterSize);
    EXPECT_EQ(EffectiveRecordSize(b), c.recordSize);
}

// Works on its own copy, so one base array can serve many cases. Replacing as many bytes as are
// put in keeps every later offset in place.
QByteArray With(QByteArray b, int at, const QByteArray &bytes)
{
    b.replace(at, bytes.size(), bytes);
    return b;
}

// The upper limit is inclusive: 4096 sectors of 512 bytes make exactly 2 MiB and are usable, while
// 4096 sectors of 4096 bytes make 16 MiB and are not. A record byte of 0 names no size, and the
// effective size falls back to 1024.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootSectorTest,
    ::testing::Values(
        BootCase{"plain_4k", BootSectorBytes(512, 8), true, true, 4096, 1024},
        BootCase{"lower_case_magic", With(BootSectorBytes(512, 8), 3, "ntfs"), true, true, 4096, 1024},
        BootCase{"no_signature", With(BootSectorBytes(512, 8), 510, Hex("0000")), false, false, 0, 0},
        BootCase{"other_magic", With(BootSectorBytes(512, 8), 3, "FAT3"), false, false, 0, 0},
        BootCase{"sector_size_zero", BootSectorBytes(0, 8), false, false, 0, 0},
        BootCase{"sector_size_520", BootSectorBytes(520, 8), false, false, 0, 0},
        BootCase{"cluster_size_zero", BootSectorBytes(512, 0), true, false, 0, 1024},
        // Above 64 KiB the count is stored as a negative power of two: 0xF4 = 2^12 sectors.
        BootCase{"negative_cluster_encoding", BootSectorBytes(512, 0xF4), true, true, 2097152ull, 1024},
        BootCase{"cluster_over_2mib", BootSectorBytes(4096, 0xF4), true, false, 16777216ull, 1024},
        BootCase{"record_size_4k", BootSectorBytes(4096, 1, 0xF4), true, true, 4096, 4096},
        BootCase{"record_size_garbage", BootSectorBytes(512, 8, 0x00), true, true, 4096, 1024}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Update sequence -------------------------------------------------------

TEST(Fixup, RestoresEveryStride)
{
    QByteArray body(1024, 0);
    QByteArray r = FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), Resident(0x80, "x")});
    // Before the fixup the stride ends hold the sequence value.
    EXPECT_EQ(quint8(r[510]), 0x03);
    EXPECT_EQ(quint8(r[1022]), 0x03);
    ASSERT_TRUE(ApplyFixup(reinterpret_cast<quint8 *>(r.data()), size_t(r.size())));
    // The fixup puts back the bytes that the sequence value had displaced at the end of each
    // 512-byte stride; in this record they were zeros.
    EXPECT_EQ(quint8(r[510]), 0x00);
    EXPECT_EQ(quint8(r[1022]), 0x00);
}

struct FixupCase {
    const char *name;
    // Offset in the finished record at which bytes overwrites what was there, before any fixup is
    // applied.
    int at;
    QByteArray bytes;
};

class FixupDamageTest : public ::testing::TestWithParam<FixupCase> {};

TEST_P(FixupDamageTest, Refuses)
{
    const FixupCase &c = GetParam();
    QByteArray r = FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), Resident(0x80, "x")});
    r.replace(c.at, c.bytes.size(), c.bytes);
    // QByteArray shares its buffer until written; the non-const data() call below detaches r, so
    // this copy keeps the old bytes.
    const QByteArray before = r;
    EXPECT_FALSE(ApplyFixup(reinterpret_cast<quint8 *>(r.data()), size_t(r.size())));
    EXPECT_EQ(r, before) << "a refused record is left as it was";
}

// Offset 4 holds the position of the update sequence array and offset 6 its count, which is 3 for
// a 1024-byte record: the sequence value and one word per stride. In torn_second_sector the first
// stride is sound, so both ends have to be checked before either is restored, or the record would
// come back changed.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixupDamageTest,
    ::testing::Values(FixupCase{"torn_second_sector", 1022, Hex("0400")},
                      FixupCase{"torn_first_sector", 510, Hex("FFFF")},
                      FixupCase{"array_past_record", 4, Hex("F003")},
                      FixupCase{"count_not_matching_size", 6, Hex("0400")},
                      FixupCase{"count_zero", 6, Hex("0000")},
                      FixupCase{"odd_array_offset", 4, Hex("3100")}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Record shape ----------------------------------------------------------

struct ShapeCase {
    const char *name;
    QByteArray record;
    bool ok;
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTest, Tests)
{
    EXPECT_EQ(HasFileRecordShape(View(GetParam().record)), GetParam().ok);
}

// The result of ApplyFixup is not checked: a record it refuses comes back with the sequence values
// still in the stride ends.
QByteArray Fixed(QByteArray r)
{
    ApplyFixup(reinterpret_cast<quint8 *>(r.data()), size_t(r.size()));
    return r;
}

// The smallest record here that passes the shape test; dropping its data attribute is enough to
// fail. The damaged cases below are made from copies of it.
const QByteArray kThree = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), Resident(0x80, "x")}));

// Numbers are little-endian: "1002" puts the first attribute at 0x210 = 528, past 512. A length of
// zero would keep a walk over the attributes on the same spot, and 0x400 from offset 56 leaves the
// 1024-byte record.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShapeTest,
    ::testing::Values(
        ShapeCase{"three_attributes", kThree, true},
        ShapeCase{"two_attributes", Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a")})), false},
        ShapeCase{"bad_magic", With(kThree, 0, "BAAD"), false},
        ShapeCase{"first_attribute_past_512", With(kThree, 20, Hex("1002")), false},
        // The first attribute starts at 56; its length field at 60.
        ShapeCase{"attribute_length_zero", With(kThree, 60, Hex("00000000")), false},
        ShapeCase{"attribute_length_past_record", With(kThree, 60, Hex("00040000")), false},
        ShapeCase{"no_end_marker", [] {
                      // The end marker becomes the header of one more attribute, type 0x10 and
                      // length 0x100, so a walk goes on past the old end and meets no marker
                      // there. The search takes the first FFFFFFFF, which holds only while no
                      // earlier attribute contains those bytes.
                      QByteArray r = kThree;
                      const int end = r.indexOf(Hex("FFFFFFFF"));
                      r.replace(end, 4, Hex("10000000"));
                      r.replace(end + 4, 4, Hex("00010000"));
                      return r;
                  }(),
                  false}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- Attributes and record parsing ------------------------------------------

TEST(Attribute, RefusesValuePastAttribute)
{
    // One bad attribute refuses the whole record, even though the two before it are sound.
    QByteArray a = Resident(0x80, "hello");
    Put32(a, 16, 200); // value length beyond the attribute
    QByteArray r = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), a}));
    ParsedRecord p;
    EXPECT_FALSE(ParseRecord(View(r), 40, &p));
}

TEST(Attribute, RefusesNamePastAttribute)
{
    QByteArray a = Resident(0x80, "hello", "s");
    // Byte 9 is the name length in UTF-16 units: 60 of them need 120 bytes, while this attribute
    // carries a one-letter name.
    a[9] = char(60);
    QByteArray r = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), a}));
    ParsedRecord p;
    EXPECT_FALSE(ParseRecord(View(r), 40, &p));
}

TEST(Attribute, RefusesRunListOffsetOutsideAttribute)
{
    QByteArray a = NonResident(0x80, Hex("21 08 00 10"), 0, 7, 32768, 30000);
    // Offset 32 holds where the run list starts inside the attribute; 0x200 points far beyond this
    // short one.
    Put16(a, 32, 0x200);
    QByteArray r = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, "a"), a}));
    ParsedRecord p;
    EXPECT_FALSE(ParseRecord(View(r), 40, &p));
}

TEST(FileName, KeepsNamesAsStored)
{
    // Separators, outer spaces and an unpaired surrogate are all kept: the parser hands on the
    // stored UTF-16 units and leaves any cleaning to later code.
    const QString names[] = {QString::fromUtf8("Ünïcødé ✓.txt"), QStringLiteral("a/b\\c"), QStringLiteral("  x  "),
                             QString(QChar(0xD800)) + "half"};
    for (const QString &name : names) {
        QByteArray r = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), FileNameAttr(5, name), Resident(0x80, "x")}));
        ParsedRecord p;
        ASSERT_TRUE(ParseRecord(View(r), 40, &p));
        ASSERT_EQ(p.names.size(), 1u);
        EXPECT_EQ(p.names[0].name, name);
    }
}

TEST(FileName, RefusesNameLongerThanValue)
{
    QByteArray v(66, 0);
    // Byte 64 is the name length in characters and the name starts at byte 66. Here it claims 20
    // characters, 40 bytes, where only "ab" follows. Unlike a broken attribute header, this drops
    // just the name and the record still parses.
    v[64] = char(20);
    QByteArray r = Fixed(FileRecord(40, 1, {StandardInfo(0, 0), Resident(0x30, v + Utf16("ab")), Resident(0x80, "x")}));
    ParsedRecord p;
    ASSERT_TRUE(ParseRecord(View(r), 40, &p));
    EXPECT_TRUE(p.names.empty());
}

TEST(RecordParser, UnnamedStreamWinsOverNamedOnes)
{
    // Named stream first, unnamed second, and a named non-resident one after.
    QByteArray r = Fixed(FileRecord(
        40, 1,
        {StandardInfo(0, 0), FileNameAttr(5, "two.bin"), Resident(0x80, "named-first", "ads"),
         NonResident(0x80, Hex("11 08 40"), 0, 7, 32768, 30000),
         NonResident(0x80, Hex("11 02 70"), 0, 1, 8192, 8000, "big")}));
    ParsedRecord p;
    ASSERT_TRUE(ParseRecord(View(r), 40, &p));
    ASSERT_TRUE(p.data.present);
    // The unnamed stream is non-resident, the named one before it resident, so this fails if the
    // first data attribute were simply taken. The size and the run at 0x40 rule out the later
    // named stream.
    EXPECT_FALSE(p.data.resident);
    EXPECT_EQ(p.data.dataSize, 30000u);
    std::vector<DataRun> runs;
    ASSERT_TRUE(AssembleRuns(p.data, &runs));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].lcn, 0x40u);
    EXPECT_EQ(p.namedDataCount, 2u);
}

TEST(RecordParser, AssemblesPiecesInVcnOrderAndRefusesGaps)
{
    Stream s;
    s.present = true;
    // Each piece starts with its lowest and highest VCN. They are stored in the wrong order on
    // purpose: 8 to 11 first, then 0 to 7, so the runs must come out as 100, then 300.
    s.pieces.push_back({8, 11, {{300, 4, false}}, false});
    s.pieces.push_back({0, 7, {{100, 8, false}}, false});
    std::vector<DataRun> runs;
    ASSERT_TRUE(AssembleRuns(s, &runs));
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].lcn, 100u);
    EXPECT_EQ(runs[1].lcn, 300u);

    Stream gap = s;
    // The other piece ends at VCN 7, so starting at 9 leaves cluster 8 covered by nothing.
    gap.pieces[0].lowestVcn = 9;
    EXPECT_FALSE(AssembleRuns(gap, &runs));
    Stream twice = s;
    twice.pieces.push_back(s.pieces[1]); // the same piece listed again
    EXPECT_FALSE(AssembleRuns(twice, &runs));
}

// ---- Attribute lists -------------------------------------------------------

TEST(AttributeList, ParsesEntries)
{
    std::vector<AttributeListEntry> entries;
    // A file reference keeps the record number in its low 48 bits and a sequence number in the top
    // 16: 0x0002000000000041 is record 0x41, which recordNumber() must return without the 2.
    const QByteArray bytes = ListEntry(0x10, 0, 0x0001000000000040ULL) + ListEntry(0x80, 0, 0x0002000000000041ULL)
                             + ListEntry(0x80, 0x200, 0x0002000000000042ULL);
    ASSERT_TRUE(ParseAttributeList(View(bytes), &entries));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].recordNumber(), 0x41u);
    EXPECT_EQ(entries[2].lowestVcn, 0x200u);
}

TEST(AttributeList, RefusesBrokenEntries)
{
    std::vector<AttributeListEntry> entries;
    EXPECT_FALSE(ParseAttributeList(View(ListEntry(0x80, 0, 0x41, 30)), &entries)) << "length not 8-aligned";
    QByteArray tooLong = ListEntry(0x80, 0, 0x41);
    // Offset 4 is the entry's own length. Set to 64 it reaches past the only entry in the list;
    // set to 8 below, it would not even cover the fixed fields.
    Put16(tooLong, 4, 64);
    EXPECT_FALSE(ParseAttributeList(View(tooLong), &entries)) << "entry runs past the list";
    QByteArray shortEntry = ListEntry(0x80, 0, 0x41);
    Put16(shortEntry, 4, 8);
    EXPECT_FALSE(ParseAttributeList(View(shortEntry), &entries)) << "entry shorter than its fixed part";
}

// ---- LZNT1 -------------------------------------------------------------------

QByteArray Chunk(bool compressed, const QByteArray &payload)
{
    // The low 12 bits of the header hold the payload size less one, and the top bit marks
    // compression: 9 compressed bytes give 0xB008. The payload must have 1 to 4096 bytes, as an
    // empty one would set every bit of the header.
    QByteArray h(2, 0);
    Put16(h, 0, quint16((compressed ? 0xB000 : 0x3000) | (payload.size() - 1)));
    return h + payload;
}

TEST(Lznt1, LiteralsAndBackReferenceZeroFillTheChunk)
{
    // "abc" as literals, then a back-reference of length 6 at distance 3: "abcabcabc".
    // Position 3 gives 4 offset bits: token = (3 - 1) << 12 | (6 - 3).
    const QByteArray src = Chunk(true, Hex("08 61 62 63 03 20"));
    // Filled with a value other than zero, so both the zero fill up to 4096 and the untouched
    // second half can be told from the starting state.
    QByteArray out(8192, char(0x7F));
    quint32 produced = 0;
    ASSERT_EQ(MNTFS_Decompress(reinterpret_cast<const quint8 *>(src.constData()), quint32(src.size()),
                               reinterpret_cast<quint8 *>(out.data()), 8192, &produced),
              0);
    EXPECT_EQ(produced, 4096u);
    EXPECT_EQ(out.left(9), QByteArray("abcabcabc"));
    EXPECT_EQ(out.mid(9, 4096 - 9), QByteArray(4096 - 9, 0));
    EXPECT_EQ(out.mid(4096), QByteArray(4096, char(0x7F))) << "nothing written past the decoded chunk";
}

TEST(Lznt1, PlainChunkThenCompressedChunk)
{
    QByteArray plain(4096, 0);
    // The cast keeps the low byte only, giving a pattern that changes from byte to byte, so
    // shifted or missing data does not compare equal.
    for (int i = 0; i < 4096; ++i)
        plain[i] = char(i * 7);
    const QByteArray src = Chunk(false, plain) + Chunk(true, Hex("00 41 42 43 44 45 46 47 48"));
    QByteArray out(8192, 0);
    quint32 produced = 0;
    ASSERT_EQ(MNTFS_Decompress(reinterpret_cast<const quint8 *>(src.constData()), quint32(src.size()),
                               reinterpret_cast<quint8 *>(out.data()), 8192, &produced),
              0);
    // The second chunk holds eight literals, announced by the flag byte 00, yet counts as a full
    // 4096 bytes of output.
    EXPECT_EQ(produced, 8192u);
    EXPECT_EQ(out.left(4096), plain);
    EXPECT_EQ(out.mid(4096, 8), QByteArray("ABCDEFGH"));
}

struct BadLzCase {
    const char *name;
    QByteArray src;
};

class Lznt1BadTest : public ::testing::TestWithParam<BadLzCase> {};

TEST_P(Lznt1BadTest, Fails)
{
    const QByteArray &src = GetParam().src;
    QByteArray out(8192, 0);
    // The produced count may be left out by passing nullptr; only the return value tells success
    // from failure here.
    EXPECT_NE(MNTFS_Decompress(reinterpret_cast<const quint8 *>(src.constData()), quint32(src.size()),
                               reinterpret_cast<quint8 *>(out.data()), 8192, nullptr),
              0);
}

// A flag bit of 1 marks a reference, lowest bit first, so 01 starts a chunk with one while there
// is no output to copy from. A plain chunk must hold exactly 4096 bytes. The header "FF B0" is
// 0xB0FF and promises 256 payload bytes, but two follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, Lznt1BadTest,
    ::testing::Values(BadLzCase{"plain_chunk_of_4095", Chunk(false, QByteArray(4095, 'x'))},
                      BadLzCase{"back_reference_at_position_0", Chunk(true, Hex("01 00 00"))},
                      // Two literals, then a reference 16 back (offset field 15).
                      BadLzCase{"reference_before_chunk_start", Chunk(true, Hex("04 61 62 00 F0"))},
                      BadLzCase{"stored_length_past_source", Hex("FF B0 00 61")},
                      // A literal, then a reference of 4098 + 3 bytes: past the chunk end.
                      BadLzCase{"output_past_chunk_end", Chunk(true, Hex("02 61 FF 0F"))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Lznt1, StopsAtZeroHeaderAndFullDestination)
{
    // The zero header ends the data, so the chunk with "C" behind it must not be decoded: 4096
    // bytes are produced and the byte after them keeps its 0x55.
    const QByteArray src = Chunk(true, Hex("00 41 42")) + Hex("0000") + Chunk(true, Hex("00 43"));
    QByteArray out(8192, char(0x55));
    quint32 produced = 0;
    ASSERT_EQ(MNTFS_Decompress(reinterpret_cast<const quint8 *>(src.constData()), quint32(src.size()),
                               reinterpret_cast<quint8 *>(out.data()), 8192, &produced),
              0);
    EXPECT_EQ(produced, 4096u);
    EXPECT_EQ(out.at(4096), char(0x55));
    // A destination smaller than a chunk takes what fits.
    QByteArray small(100, 0);
    // Running out of room is not an error: the call still returns 0, and produced reports the 100
    // bytes written.
    ASSERT_EQ(MNTFS_Decompress(reinterpret_cast<const quint8 *>(src.constData()), quint32(src.size()),
                               reinterpret_cast<quint8 *>(small.data()), 100, &produced),
              0);
    EXPECT_EQ(produced, 100u);
    EXPECT_EQ(small.left(2), QByteArray("AB"));
}

// ---- Index records ---------------------------------------------------------

TEST(IndexEntry, OwnerIsTheFirstEntrysParent)
{
    QByteArray r(4096, 0);
    r.replace(0, 4, "INDX");
    Put32(r, 24, 40); // entries start at 24 + 40 = 64
    const int e = 64;
    // The entry's own file reference, record 0x50, differs from the parent reference at offset 16,
    // record 0x23, so a read of the wrong field is noticed.
    Put64(r, e, 0x0003000000000050ULL);
    Put16(r, e + 8, 104);
    Put64(r, e + 16, 0x0007000000000023ULL);
    // Name length in characters. The name starts at byte 82 of the entry, so ten characters need
    // 82 + 20 = 102 bytes, and the entry length of 104 is just enough.
    r[e + 80] = char(10);
    quint64 ref = 0;
    ASSERT_TRUE(IndexOwnerReference(reinterpret_cast<quint8 *>(r.data()), size_t(r.size()), &ref));
    EXPECT_EQ(ref, 0x23u);
    // The call writes to the buffer it is given: this byte held the 3 of the sequence number and
    // is zero afterwards. The refused cases below are therefore copied from the changed record.
    EXPECT_EQ(quint8(r[e + 6]), 0);

    QByteArray shortEntry = r;
    Put16(shortEntry, e + 8, 96); // < 82 + 2 * 10
    EXPECT_FALSE(IndexOwnerReference(reinterpret_cast<quint8 *>(shortEntry.data()), 4096, &ref));
    QByteArray late = r;
    // The entries now start at 24 + 480 = 504, with only 8 bytes left before 512.
    Put32(late, 24, 480); // entry would end past byte 512
    EXPECT_FALSE(IndexOwnerReference(reinterpret_cast<quint8 *>(late.data()), 4096, &ref));
    QByteArray noMagic = r;
    noMagic.replace(0, 4, "FILE");
    EXPECT_FALSE(IndexOwnerReference(reinterpret_cast<quint8 *>(noMagic.data()), 4096, &ref));
}

} // namespace

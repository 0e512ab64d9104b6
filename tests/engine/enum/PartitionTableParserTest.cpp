// The MBR/EBR/GPT parsers on exact bytes: layouts, 64-bit arithmetic, the
// end of a GPT entry, other sector sizes, and crafted tables that point off
// the disk or in circles.
#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "FmTestSupport.h"
#include "device/MPartitionTable.h"
#include "device/MPartitionTableParser.h"
#include "MemoryDevice.h"
#include "TableBytes.h"

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_partitionParserTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

// A sparse disk: records placed at byte offsets, zeros elsewhere.
struct SparseDisk {
    quint64 size;
    std::map<quint64, tb::Bytes> records{};
    int reads = 0;
    quint64 highestRead = 0;

    mpt::Reader Reader()
    {
        return [this](quint64 offset, std::uint8_t *buffer, quint32 length) {
            ++reads;
            highestRead = std::max(highestRead, offset + length);
            if (offset >= size)
                return false;
            std::fill(buffer, buffer + length, 0);
            for (const auto &[at, bytes] : records) {
                for (quint64 o = std::max(at, offset); o < std::min<quint64>(at + bytes.size(), offset + length); ++o)
                    buffer[o - offset] = bytes[o - at];
            }
            return true;
        };
    }
};

struct Range {
    quint64 start, end;
    bool operator==(const Range &) const = default;
};

std::vector<Range> Ranges(const QList<MPartitionInfo> &entries)
{
    std::vector<Range> out;
    for (const auto &e : entries) {
        EXPECT_EQ(e.end, e.start + e.count);
        out.push_back({e.start, e.end});
    }
    return out;
}

constexpr quint64 kDisk = 8ull << 40; // 8 TiB, so 32-bit sector fields never leave it

TEST(MbrParser, PrimaryExtendedAndLogicalInTableOrder)
{
    // Slots [7, 15, 7]: the first partition and the logicals of the
    // extended one; the slot after the extended one is not read.
    SparseDisk disk{kDisk};
    const tb::Bytes mbr = tb::Record({{7, 2048, 2048}, {15, 10000, 100000}, {7, 200000, 1000}});
    disk.records[10000 * 512] = tb::Record({{7, 2048, 4096}, {5, 20000, 30000}});
    disk.records[30000 * 512] = tb::Record({{0x83, 63, 500}});
    const auto entries = mpt::ReadMbrPartitions(mbr, disk.Reader(), 512, kDisk);
    const std::vector<Range> expected{{2048, 4096}, {12048, 16144}, {30063, 30563}};
    EXPECT_EQ(Ranges(entries), expected);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].type, 7);
    EXPECT_EQ(entries[2].type, 0x83);
    for (const auto &e : entries)
        EXPECT_EQ(e.index, 0);
}

TEST(MbrParser, SectorFieldsAreSixtyFourBitOnceAdded)
{
    SparseDisk disk{kDisk};
    const tb::Bytes mbr = tb::Record({{7, 4000000000u, 1000000000u}, {5, 1000000, 5000000}});
    disk.records[1000000ull * 512] = tb::Record({{7, 2048, 4096}});
    const auto entries = mpt::ReadMbrPartitions(mbr, disk.Reader(), 512, kDisk);
    const std::vector<Range> expected{{4000000000ull, 5000000000ull}, {1002048, 1006144}};
    EXPECT_EQ(Ranges(entries), expected);
}

// A disk image partitioned by sfdisk with three logical partitions: every
// one is listed where sfdisk itself says it lies. Each boot record of the
// chain names the next by its offset from the extended partition's start,
// which only the third record tells apart from an offset from the record
// before it.
TEST(MbrParser, ThreeLogicalPartitionsOfAnSfdiskChain)
{
    FM_REQUIRE_TOOL("sfdisk");
    const QString image = fmtest::FixtureDir() + QStringLiteral("/ebr_three_logicals.img");
    {
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_TRUE(f.resize(64 << 20));
    }
    const QString script = image + QStringLiteral(".sfdisk");
    {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("label: dos\n"
                "start=2048, size=8192, type=7\n"
                "start=10240, type=5\n"
                "start=12288, size=4096, type=83\n"
                "start=18432, size=6144, type=7\n"
                "start=26624, size=2048, type=b\n");
    }
    QByteArray output;
    ASSERT_EQ(fmtest::Run(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sfdisk -q \"$0\" < \"$1\""), image, script},
                          &output),
              0)
        << output.toStdString();
    ASSERT_EQ(fmtest::Run(QStringLiteral("sfdisk"), {QStringLiteral("--json"), image}, &output), 0);
    std::vector<Range> expected;
    for (const QJsonValue &v :
         QJsonDocument::fromJson(output).object().value("partitiontable").toObject().value("partitions").toArray()) {
        const QJsonObject p = v.toObject();
        const int type = p.value("type").toString().toInt(nullptr, 16);
        if (type == 5 || type == 15)
            continue; // the extended partition itself is no entry
        const quint64 start = quint64(p.value("start").toDouble());
        expected.push_back({start, start + quint64(p.value("size").toDouble())});
    }
    ASSERT_EQ(expected.size(), 4u) << output.toStdString();

    QFile f(image);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray mbrBytes = f.read(512);
    const tb::Bytes mbr(mbrBytes.begin(), mbrBytes.end());
    const mpt::Reader read = [&f](quint64 offset, std::uint8_t *buffer, quint32 length) {
        return f.seek(qint64(offset)) && f.read(reinterpret_cast<char *>(buffer), length) == qint64(length);
    };
    const auto entries = mpt::ReadMbrPartitions(mbr, read, 512, quint64(f.size()));
    EXPECT_EQ(Ranges(entries), expected);
    f.close();
    QFile::remove(image);
    QFile::remove(script);
}

TEST(MbrParser, TablesWithoutRecognisedSlotsGiveNothing)
{
    SparseDisk disk{kDisk};
    EXPECT_TRUE(mpt::ReadMbrPartitions(tb::Record({}), disk.Reader(), 512, kDisk).isEmpty());
    // 0x9F is no type this reader knows.
    EXPECT_TRUE(mpt::ReadMbrPartitions(tb::Record({{0x9F, 2048, 100}}), disk.Reader(), 512, kDisk).isEmpty());
    EXPECT_TRUE(mpt::ReadMbrPartitions(tb::Record({{7, 2048, 100}}, false), disk.Reader(), 512, kDisk).isEmpty());
}

// A card whose only slot holds one of the FAT16 types lists its partition.
TEST(MbrParser, ASingleFat16SlotOfEveryCommonTypeIsAPartition)
{
    SparseDisk disk{kDisk};
    for (const int type : {4, 6, 14}) {
        const auto entries = mpt::ReadMbrPartitions(tb::Record({{std::uint8_t(type), 2048, 65536}}), disk.Reader(),
                                                    512, kDisk);
        ASSERT_EQ(entries.size(), 1) << "type " << type;
        EXPECT_EQ(entries[0].type, type);
        EXPECT_EQ(entries[0].start, 2048u);
        EXPECT_EQ(entries[0].count, 65536u);
    }
}

struct ChainCase {
    const char *name;
    // EBR sector -> next-record start field (relative to the extended base 1000), -1 for none.
    std::vector<std::pair<quint64, long long>> chain;
    size_t expectedLogicals;
};

class EbrChainGuard : public testing::TestWithParam<ChainCase> {};

TEST_P(EbrChainGuard, EndsWithoutHangOrReadsOffTheDisk)
{
    const ChainCase &c = GetParam();
    const quint64 diskBytes = 64ull << 20; // 131072 sectors
    SparseDisk disk{diskBytes};
    for (const auto &[sector, next] : c.chain) {
        if (next >= 0)
            disk.records[sector * 512] = tb::Record({{0x83, 1, 10}, {5, quint32(next), 10}});
        else
            disk.records[sector * 512] = tb::Record({{0x83, 1, 10}});
    }
    const tb::Bytes mbr = tb::Record({{0x83, 1, 100}, {5, 1000, 100000}});
    const auto entries = mpt::ReadMbrPartitions(mbr, disk.Reader(), 512, diskBytes);
    EXPECT_EQ(size_t(entries.size()), 1 + c.expectedLogicals);
    EXPECT_LE(disk.highestRead, diskBytes);
    EXPECT_LE(disk.reads, mpt::kMaxLogicalPartitions);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, EbrChainGuard,
    testing::Values(
        ChainCase{"SelfLoop", {{1000, 0}}, 1},
        ChainCase{"TwoRecordCycle", {{1000, 500}, {1500, 0}}, 2},
        ChainCase{"CycleBackToMiddle", {{1000, 100}, {1100, 200}, {1200, 100}}, 3},
        ChainCase{"NextRecordPastTheDisk", {{1000, 4000000}}, 1},
        ChainCase{"NextRecordAtTheDiskEnd", {{1000, 131071 - 1000 + 1}}, 1},
        ChainCase{"MissingFirstRecord", {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MbrParser, EndlessForwardChainIsCut)
{
    // Every record points to the next one: a disk-sized chain must stop at
    // the logical-partition bound rather than read the whole disk.
    SparseDisk disk{kDisk};
    for (quint32 i = 0; i < 5000; ++i)
        disk.records[(1000ull + i) * 512] = tb::Record({{0x83, 1, 1}, {5, i + 1, 1}});
    const tb::Bytes mbr = tb::Record({{5, 1000, 100000}});
    const auto entries = mpt::ReadMbrPartitions(mbr, disk.Reader(), 512, kDisk);
    EXPECT_EQ(entries.size(), mpt::kMaxLogicalPartitions);
}

TEST(MbrParser, ExtendedSlotPointingAtTheMbrReadsNothingAgain)
{
    SparseDisk disk{kDisk};
    const tb::Bytes mbr = tb::Record({{7, 2048, 100}, {5, 0, 100}});
    disk.records[0] = mbr;
    const auto entries = mpt::ReadMbrPartitions(mbr, disk.Reader(), 512, kDisk);
    EXPECT_EQ(entries.size(), 1);
    EXPECT_EQ(disk.reads, 0);
}

// GPT at a given sector size: protective MBR, header at LBA 1, entries at LBA 2.
SparseDisk GptDisk(quint32 ss, quint64 sizeBytes, const std::vector<tb::Bytes> &entries)
{
    SparseDisk disk{sizeBytes};
    disk.records[0] = tb::Record({{0xEE, 1, 0xFFFFFFFF}});
    disk.records[ss] = tb::GptHeader(ss, 2);
    tb::Bytes array;
    for (const auto &e : entries)
        array.insert(array.end(), e.begin(), e.end());
    array.resize(128 * 128, 0);
    disk.records[2ull * ss] = array;
    return disk;
}

TEST(GptParser, UsedEntriesWithNamesAndInclusiveLastBlock)
{
    SparseDisk disk = GptDisk(512, 4ull << 30,
                              {tb::GptEntry(true, 2048, 206847, u"EFI system partition"),
                               tb::GptEntry(false, 206848, 300000), // unused: skipped
                               tb::GptEntry(true, 206848, 2303999, u"data")});
    const auto entries = mpt::ReadGptPartitions(disk.Reader(), 512, disk.size);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].index, 0);
    EXPECT_EQ(entries[1].index, 2);
    EXPECT_EQ(entries[0].name, QStringLiteral("EFI system partition"));
    EXPECT_EQ(entries[1].name, QStringLiteral("data"));
    EXPECT_EQ(entries[0].type, 238);
    // 100 MiB from the first to the last block inclusive.
    EXPECT_EQ(entries[0].EndByte() - entries[0].StartByte(), 100ull << 20);
    const std::vector<Range> expected{{2048, 206848}, {206848, 2304000}};
    EXPECT_EQ(Ranges(entries), expected);
}

TEST(GptParser, FourKibibyteSectorsReadAtTheirOwnBlockSize)
{
    SparseDisk disk = GptDisk(4096, 2ull << 30, {tb::GptEntry(true, 256, 25855, u"four-k")});
    const auto entries = mpt::ReadGptPartitions(disk.Reader(), 4096, disk.size);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].sectorSize, 4096);
    EXPECT_EQ(entries[0].StartByte(), 1ull << 20);
    EXPECT_EQ(entries[0].EndByte(), 101ull << 20);
    EXPECT_EQ(entries[0].name, QStringLiteral("four-k"));
}

TEST(GptParser, NameStopsAtThirtySixCharacters)
{
    const std::u16string longName(40, u'x');
    SparseDisk disk = GptDisk(512, 1ull << 30, {tb::GptEntry(true, 34, 100, longName)});
    const auto entries = mpt::ReadGptPartitions(disk.Reader(), 512, disk.size);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].name.size(), 36);
}

TEST(GptParser, BadEntriesAndHeadersEndWithoutCrash)
{
    // Last block before the first, and a last block of all ones, are no partitions.
    SparseDisk bad = GptDisk(512, 1ull << 30,
                             {tb::GptEntry(true, 5000, 4000), tb::GptEntry(true, 34, ~0ull),
                              tb::GptEntry(true, 34, 99)});
    EXPECT_EQ(mpt::ReadGptPartitions(bad.Reader(), 512, bad.size).size(), 1);

    // A header whose entry array lies past the disk reads nothing past it.
    SparseDisk off = GptDisk(512, 1ull << 20, {});
    off.records[512] = tb::GptHeader(512, 1ull << 40);
    EXPECT_TRUE(mpt::ReadGptPartitions(off.Reader(), 512, off.size).isEmpty());
    EXPECT_LE(off.highestRead, off.size);

    // An absurd entry count is not trusted: the standard array at LBA 2 is read instead.
    SparseDisk huge = GptDisk(512, 1ull << 30, {tb::GptEntry(true, 34, 99)});
    huge.records[512] = tb::GptHeader(512, 2, 0x7FFFFFFF, 128);
    EXPECT_EQ(mpt::ReadGptPartitions(huge.Reader(), 512, huge.size).size(), 1);
    EXPECT_LE(huge.highestRead, 2 * 512 + 128 * 128);

    // No header signature: the standard layout is still read.
    SparseDisk noHeader = GptDisk(512, 1ull << 30, {tb::GptEntry(true, 34, 99)});
    noHeader.records[512] = tb::Bytes(512, 0);
    EXPECT_EQ(mpt::ReadGptPartitions(noHeader.Reader(), 512, noHeader.size).size(), 1);
}

TEST(GptParser, HeaderMovesTheEntryArray)
{
    SparseDisk disk{1ull << 30};
    disk.records[512] = tb::GptHeader(512, 40, 4, 256);
    tb::Bytes array;
    for (int i = 0; i < 4; ++i) {
        tb::Bytes e = tb::GptEntry(i == 3, 2048, 4095, u"moved");
        e.resize(256, 0);
        array.insert(array.end(), e.begin(), e.end());
    }
    disk.records[40 * 512] = array;
    const auto entries = mpt::ReadGptPartitions(disk.Reader(), 512, disk.size);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].index, 3);
    EXPECT_EQ(entries[0].start, 2048u);
}

TEST(PartitionTypeNames, KnownAndUnknownCodes)
{
    EXPECT_EQ(mpt::PartitionTypeName(7), QStringLiteral("IFS, HPFS, NTFS, exFAT or other"));
    EXPECT_EQ(mpt::PartitionTypeName(218), QStringLiteral("Data, not fyle system"));
    EXPECT_EQ(mpt::PartitionTypeName(0), QStringLiteral("Free space"));
    EXPECT_EQ(mpt::PartitionTypeName(2), QStringLiteral("unknown"));
}

// The table reader on a device: signature check, GPT flag from the first slot.
TEST(PartitionTableOnDevice, ReadsThroughTheDeviceAtItsSectorSize)
{
    MemoryDevice mbrDisk(1, 64ull << 20);
    mbrDisk.Put(0, tb::Record({{0x0C, 2048, 8192}, {0x83, 10240, 4096}}));
    MPartitionTable t;
    ASSERT_TRUE(t.Open(&mbrDisk));
    EXPECT_FALSE(t.IsGpt());
    QList<MPartitionInfo> entries;
    t.GetPartitions(&entries);
    EXPECT_EQ(Ranges(entries), (std::vector<Range>{{2048, 10240}, {10240, 14336}}));

    MemoryDevice gpt(1, 2ull << 30, 4096);
    gpt.Put(0, tb::Record({{0xEE, 1, 0xFFFFFFFF}}));
    gpt.Put(4096, tb::GptHeader(4096, 2));
    gpt.Put(8192, tb::GptEntry(true, 256, 511, u"x"));
    MPartitionTable g;
    ASSERT_TRUE(g.Open(&gpt));
    EXPECT_TRUE(g.IsGpt());
    entries.clear();
    g.GetPartitions(&entries);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].StartByte(), 1ull << 20);
    EXPECT_EQ(entries[0].EndByte(), 2ull << 20);

    MemoryDevice blank(1, 64ull << 20);
    MPartitionTable b;
    EXPECT_FALSE(b.Open(&blank));
    entries.clear();
    b.GetPartitions(&entries);
    EXPECT_TRUE(entries.isEmpty());
}

} // namespace

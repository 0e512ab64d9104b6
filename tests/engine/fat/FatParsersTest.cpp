// The FAT readers on crafted bytes: table style and lookups, chain walks,
// the chain reader's window, directory entries, long names and the repair of
// start clusters.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <QByteArray>
#include <QList>
#include <QStringList>

#include "FatMemoryDevice.h"
#include "device/fat/MByteView.h"
#include "device/fat/MClusterChainReader.h"
#include "device/fat/MFat.h"
#include "device/fat/MFatStartCluster.h"
#include "device/fat/MFatTable.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MTime.h"

namespace {

QByteArray Hex(const char *hex) { return QByteArray::fromHex(hex); }

QList<MRunPayload> Runs(const MFileRecord *r)
{
    QList<MRunPayload> out;
    for (const MExtentNode *n = r->extents; n; n = n->next)
        if (n->type == MEXT_RUN)
            out.append(*static_cast<const MRunPayload *>(n->payload));
    return out;
}

MFileRecord *FileWithRun(quint64 start, quint64 count)
{
    MFileRecord *r = NewFileRecord();
    r->Attribute = MATTR_FILE;
    r->extents = NewRunNode(start, count);
    return r;
}

void Free(MFileRecord *r) { r->Release(__func__, __LINE__); }

// ---------------------------------------------------------------- FAT table

TEST(FatTableStyle, RecognisesWhatStartsAFatAndNothingElse)
{
    const struct {
        const char *first8;
        bool ok;
        bool fat32;
        bool exfat;
    } cases[] = {
        {"f8ffff0fffffffff", true, true, false},  // the classic FAT32 start
        {"f8ffff0fffffff0f", true, true, false},  // mkfs.vfat writes entry 1 as 0x0FFFFFFF
        {"f8ffff0fffffff07", true, true, false},  // clean-shutdown flag cleared (volume dirty)
        {"f0ffff0fffffff0f", true, true, false},  // removable-media descriptor
        {"f8ffffffffffffff", true, false, true},  // exFAT
        {"f8ffff0f00000000", false, false, false}, // entry 1 is no end mark
        {"00000000ffffff0f", false, false, false},
        {"f5ffff0fffffff0f", false, false, false}, // no media descriptor
        {"0000000000000000", false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first8);
        const QByteArray bytes = Hex(c.first8);
        bool fat32 = false;
        bool exfat = false;
        EXPECT_EQ(MFatTable::DetectStyle(reinterpret_cast<const quint8 *>(bytes.constData()), &fat32, &exfat), c.ok);
        EXPECT_EQ(fat32, c.fat32);
        EXPECT_EQ(exfat, c.exfat);
    }
}

class FatTableTest : public ::testing::Test {
protected:
    static constexpr quint64 kFat = 0x1000;
    FatTableTest() : device(1 << 20, 512, 0x4000, 2)
    {
        device.PutU32(kFat, 0x0FFFFFF8);
        device.PutU32(kFat + 4, 0x0FFFFFFF);
        Link({{10, 11}, {11, 20}, {20, 21}, {21, 0x0FFFFFFF}}); // fragmented chain
        Link({{30, 31}, {31, 30}});                             // loop
        Link({{40, 5000}, {50, 1}, {60, 0x0FFFFFF7}, {70, 0xF0000047}});
        Link({{80, 81}, {81, 82}, {82, 0x0FFFFFF8}});
    }
    void Link(std::initializer_list<std::pair<quint32, quint32>> links)
    {
        for (const auto &l : links)
            device.PutU32(kFat + 4 * l.first, l.second);
    }
    FatMemoryDevice device;
};

TEST_F(FatTableTest, LookupFiltersEveryValueThatIsNoNextCluster)
{
    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, 4096));
    EXPECT_TRUE(table.IsFat32Style());
    const struct {
        quint32 cluster;
        quint32 next;
    } cases[] = {
        {10, 11}, {11, 20}, {21, 0}, // end mark
        {40, 0},                     // beyond the device's clusters (2048)
        {50, 0},                     // reserved value 1
        {60, 0},                     // bad-cluster mark
        {70, 0x47},                  // the reserved high nibble is not part of the number
        {99, 0},                     // free
        {2000, 0},                   // past the table's 1024 entries
    };
    for (const auto &c : cases)
        EXPECT_EQ(table.Lookup(c.cluster), c.next) << "cluster " << c.cluster;
}

TEST_F(FatTableTest, ChainLengthCountsClustersAndTakesLoopsAsZero)
{
    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, 4096));
    EXPECT_EQ(table.ChainLength(10), 4u);
    EXPECT_EQ(table.ChainLength(80), 3u);
    EXPECT_EQ(table.ChainLength(30), 0u);
    EXPECT_EQ(table.ChainLength(0), 0u);
    EXPECT_EQ(table.ChainLength(99), 1u);
}

TEST_F(FatTableTest, ExpandChainSplitsFragmentedFilesAndKeepsTheClusterCount)
{
    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, 4096));
    const struct {
        quint64 start;
        quint64 count;
        bool split;
        QList<std::pair<quint64, quint64>> runs;
    } cases[] = {
        {10, 4, true, {{10, 2}, {20, 2}}},
        {80, 3, false, {{80, 3}}},            // contiguous chain
        {100, 3, false, {{100, 3}}},          // deleted file: entries cleared
        {10, 6, true, {{10, 2}, {20, 4}}},    // chain ends early: the rest follows contiguously
        {30, 5, true, {{30, 2}, {30, 2}, {30, 1}}}, // a loop ends at the record's own count
        {10, 1, false, {{10, 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        MFileRecord *r = FileWithRun(c.start, c.count);
        EXPECT_EQ(table.ExpandChain(r), c.split);
        QList<std::pair<quint64, quint64>> got;
        for (const MRunPayload &run : Runs(r))
            got.append({run.start, run.count});
        EXPECT_EQ(got, c.runs);
        Free(r);
    }
}

// A link on a sector no read can give is no end of the chain: the runs end
// with the clusters the chain gave, and the record says that what lies past
// them is not known. A table whose first sector cannot be read opens when
// its kind is known from the boot sector, and gives the links of its other
// sectors.
TEST_F(FatTableTest, ALinkThatCannotBeReadEndsWhatIsKnownNotTheChain)
{
    for (quint32 c = 120; c < 135; ++c)
        Link({{c, c + 1}});
    Link({{135, 0x0FFFFFFF}, {200, 201}, {201, 0x0FFFFFFF}});
    device.FailReads(kFat + 512, kFat + 1024); // entries 128 to 255

    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, 4096));
    MFileRecord *r = FileWithRun(120, 16);
    MFatChainWalk walk;
    EXPECT_FALSE(table.ExpandChain(r, &walk));
    EXPECT_TRUE(walk.unreadable);
    EXPECT_FALSE(walk.whole);
    EXPECT_EQ(walk.clusters, 9u); // 120 to 128: the entry of 128 is on the bad sector
    EXPECT_TRUE(r->Attribute & MATTR_CHAIN_UNREAD);
    QList<std::pair<quint64, quint64>> got;
    for (const MRunPayload &run : Runs(r))
        got.append({run.start, run.count});
    EXPECT_EQ(got, (QList<std::pair<quint64, quint64>>{{120, 9}}));
    EXPECT_EQ(ExtentKnownLength(r->extents), 9u * 512);
    Free(r);

    // A whole chain on readable sectors says so.
    MFileRecord *whole = FileWithRun(10, 4);
    EXPECT_TRUE(table.ExpandChain(whole, &walk));
    EXPECT_TRUE(walk.whole);
    EXPECT_EQ(ExtentKnownLength(whole->extents), ~0ULL);
    Free(whole);

    device.FailReads(kFat, kFat + 512); // the table's first sector
    MFatTable detected;
    EXPECT_FALSE(detected.Open(&device, kFat, 4096));
    MFatTable told;
    ASSERT_TRUE(told.Open(&device, kFat, 4096, MFatTable::Kind::Fat32));
    EXPECT_TRUE(told.IsFat32Style());
    quint32 next = 0;
    EXPECT_EQ(told.Link(200, &next), MFatLink::Next);
    EXPECT_EQ(next, 201u);
    EXPECT_EQ(told.Link(201, &next), MFatLink::End);
    EXPECT_EQ(told.Link(10, &next), MFatLink::Unreadable);
}

// A FAT16 table (16-bit entries, as the boot sector says) gives its chains
// as a FAT32 one does: a fragmented file splits, the bad-cluster mark and
// the end marks end a chain, and a table whose start is no FAT16 start does
// not open.
TEST(Fat16Table, ChainsOfSixteenBitEntriesSplitAFragmentedFile)
{
    constexpr quint64 kFat = 0x1000;
    FatMemoryDevice device(1 << 20, 512, 0x4000, MFS_FAT16);
    auto put = [&](quint32 cluster, quint16 value) {
        device.bytes[int(kFat + 2 * cluster)] = char(value & 0xFF);
        device.bytes[int(kFat + 2 * cluster + 1)] = char(value >> 8);
    };
    put(0, 0xFFF8);
    put(1, 0xFFFF);
    for (const auto &link : {std::pair<quint32, quint16>{10, 11}, {11, 300}, {300, 301}, {301, 0xFFFF}, {40, 41},
                             {41, 0xFFF7}, {50, 0xFFF8}})
        put(link.first, link.second);
    MFatTable detected;
    EXPECT_FALSE(detected.Open(&device, kFat, 4096)) << "16-bit entries taken for a FAT of another kind";
    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, 4096, MFatTable::Kind::Fat16));
    EXPECT_TRUE(table.IsFat16Style());
    EXPECT_EQ(table.Lookup(11), 300u); // its entry lies past the first sector
    EXPECT_EQ(table.Lookup(41), 0u);   // bad cluster
    EXPECT_EQ(table.Lookup(50), 0u);   // end mark
    EXPECT_EQ(table.ChainLength(10), 4u);
    MFileRecord *r = FileWithRun(10, 4);
    MFatChainWalk walk;
    EXPECT_TRUE(table.ExpandChain(r, &walk));
    EXPECT_TRUE(walk.whole);
    QList<std::pair<quint64, quint64>> got;
    for (const MRunPayload &run : Runs(r))
        got.append({run.start, run.count});
    EXPECT_EQ(got, (QList<std::pair<quint64, quint64>>{{10, 2}, {300, 2}}));
    Free(r);

    put(0, 0x1234);
    MFatTable notFat16;
    EXPECT_FALSE(notFat16.Open(&device, kFat, 4096, MFatTable::Kind::Fat16));
}

TEST_F(FatTableTest, ATableThatDoesNotOpenAnswersNothing)
{
    const struct {
        const char *why;
        quint64 offset;
        quint32 bytes;
    } cases[] = {
        {"no FAT signature", 0x2000, 4096},
        {"length not a multiple of 512", kFat, 4000},
        {"empty", kFat, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        MFatTable table;
        EXPECT_FALSE(table.Open(&device, c.offset, c.bytes));
        EXPECT_FALSE(table.Open(&device, kFat, 4096)); // the first result stands
        EXPECT_EQ(table.Lookup(10), 0u);
        EXPECT_EQ(table.ChainLength(10), 0u);
        MFileRecord *r = FileWithRun(10, 4);
        EXPECT_FALSE(table.ExpandChain(r));
        EXPECT_EQ(Runs(r).size(), 1);
        Free(r);
    }
}

TEST_F(FatTableTest, TheExFatBackupTableNeverOpens)
{
    device.fsType = 4;
    QByteArray boot(512, '\0');
    boot[80] = 8;  // FAT offset in sectors
    boot[84] = 8;  // FAT length in sectors
    device.SetBootSectorOverride(boot.constData(), boot.size(), 0);
    device.PutU32(kFat, 0xFFFFFFF8);
    device.PutU32(kFat + 4, 0xFFFFFFFF);
    MFatTable primary;
    MFatTable backup;
    EXPECT_TRUE(primary.OpenFromBootSector(&device, 0));
    EXPECT_TRUE(primary.IsExFatStyle());
    EXPECT_FALSE(backup.OpenFromBootSector(&device, 1));
    EXPECT_EQ(primary.Lookup(10), 11u);
}

// A table larger than the read-whole limit is read in windows: a chain that
// crosses them (up to the last entry of a table whose size is no multiple of
// the window) reads as it lies, and a damaged sector inside a window costs
// only the entries it holds, which read as no next cluster.
TEST(FatTableWindows, ChainsCrossWindowsAndADamagedSectorCostsOnlyItsEntries)
{
    // Clusters up to 2^21 lie inside the device; its bytes end after the table.
    class LargeDevice : public FatMemoryDevice {
    public:
        using FatMemoryDevice::FatMemoryDevice;
        quint64 GetSize() override { return quint64(1) << 30; }
    };
    constexpr quint64 kFat = 0x1000;
    constexpr quint32 kWindow = MFatTable::kWindowBytes;
    const quint32 fatBytes = 3 * kWindow + 4096;
    ASSERT_GT(fatBytes, MFatTable::kWholeTableBytes);
    ASSERT_NE(fatBytes % kWindow, 0u);
    LargeDevice device(kFat + fatBytes + 4096, 512, 0, 2);
    device.PutU32(kFat, 0x0FFFFFF8);
    device.PutU32(kFat + 4, 0x0FFFFFFF);
    const quint32 a = 10;                           // window 0
    const quint32 b = 2 * kWindow / 4 + 7;          // window 2
    const quint32 c = fatBytes / 4 - 1;             // the table's last entry, in the short last window
    const quint32 d = kWindow / 4 + 3;              // window 1, its first sector
    const quint32 e = (kWindow + 10 * 512) / 4 + 5; // window 1, the sector that is damaged below
    for (const auto &link : {std::pair<quint32, quint32>{a, b}, {b, c}, {c, d}, {d, e}, {e, 0x0FFFFFFF}})
        device.PutU32(kFat + 4ULL * link.first, link.second);

    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, fatBytes));
    EXPECT_EQ(table.ChainLength(a), 5u);
    MFileRecord *r = FileWithRun(a, 5);
    EXPECT_TRUE(table.ExpandChain(r));
    QList<quint64> starts;
    for (const MRunPayload &run : Runs(r))
        starts.append(run.start);
    EXPECT_EQ(starts, (QList<quint64>{a, b, c, d, e}));
    Free(r);
    EXPECT_EQ(table.Lookup(fatBytes / 4), 0u); // past the table

    device.FailReads(kFat + kWindow + 10 * 512, kFat + kWindow + 11 * 512);
    MFatTable damaged;
    ASSERT_TRUE(damaged.Open(&device, kFat, fatBytes));
    const struct {
        quint32 cluster;
        quint32 next;
    } cases[] = {{a, b}, {b, c}, {c, d}, {d, e}, {e, 0}};
    for (const auto &k : cases)
        EXPECT_EQ(damaged.Lookup(k.cluster), k.next) << "cluster " << k.cluster;
}

// A table up to the read-whole limit is read once, when it is opened: no
// lookup reads the device again.
TEST(FatTableWindows, ASmallTableIsReadWholeOnce)
{
    constexpr quint64 kFat = 0x1000;
    const quint32 fatBytes = 64 * 1024;
    FatMemoryDevice device(1 << 20, 512, 0, 2);
    device.PutU32(kFat, 0x0FFFFFF8);
    device.PutU32(kFat + 4, 0x0FFFFFFF);
    for (quint32 cluster = 2; cluster < 1000; ++cluster)
        device.PutU32(kFat + 4ULL * cluster, cluster * 7 % 1500 + 2);
    MFatTable table;
    ASSERT_TRUE(table.Open(&device, kFat, fatBytes));
    const int readsAtOpen = device.reads;
    for (int cluster = 999; cluster >= 2; cluster -= 13)
        EXPECT_EQ(table.Lookup(quint32(cluster)), quint32(cluster) * 7 % 1500 + 2);
    EXPECT_EQ(device.reads, readsAtOpen);
}

// ---------------------------------------------------------------- chain reader

TEST(ClusterChainReader, WindowAdvanceAndExtend)
{
    FatMemoryDevice device(64 * 512, 512, 0, 2);
    for (quint32 c = 0; c < 64; ++c)
        device.bytes[int(c * 512)] = char(c);
    MClusterChainReader reader(&device, {5, 6, 9}, true);
    ASSERT_TRUE(reader.HasData());
    EXPECT_EQ(reader.CurrentEntry()[0], 5);
    EXPECT_EQ(reader.BytesLeft(), 1024u);
    EXPECT_FALSE(MClusterChainReader(&device, {5, 6, 9}, true).Advance(512, false)); // a whole unit fails

    ASSERT_TRUE(reader.Advance(480, false));
    ASSERT_TRUE(reader.Advance(32, false)); // into the second unit: moved, not re-read
    EXPECT_EQ(reader.CurrentEntry()[0], 6);
    EXPECT_EQ(reader.CurrentCluster(), 6u);
    ASSERT_TRUE(reader.AdvanceBy(512, false));
    EXPECT_EQ(reader.CurrentEntry()[0], 9);
    EXPECT_EQ(reader.BytesLeft(), 512u);
    ASSERT_TRUE(reader.Advance(480, false));

    MClusterChainReader extended = reader;
    EXPECT_FALSE(reader.Advance(32, false)); // past the last entry of the last unit
    EXPECT_FALSE(reader.HasData());
    ASSERT_TRUE(extended.Advance(32, true)); // loads the next consecutive cluster
    EXPECT_EQ(extended.CurrentCluster(), 10u);
    EXPECT_EQ(extended.CurrentEntry()[0], 10);

    EXPECT_FALSE(MClusterChainReader(&device, {}, true).HasData());
}

// A bad sector in a folder's clusters: the reader says how far the readable
// bytes reach from the position, moves past the sector, and reads the
// clusters after it (side by side in one piece, or scattered) as before.
TEST(ClusterChainReader, ABadSectorIsSteppedOverAndTheUnitsAfterItAreRead)
{
    const struct {
        const char *what;
        quint32 clusterSize;
        QList<quint64> units;
        quint64 badUnit;   // which unit holds the bad sector
        quint32 badWithin; // its offset in that unit
    } cases[] = {
        {"one-sector clusters side by side", 512, {5, 6, 7, 8, 9}, 7, 0},
        {"a sector amid clusters side by side", 2048, {5, 6, 7, 8}, 6, 1024},
        {"scattered clusters", 2048, {5, 9, 12, 20}, 12, 512},
        {"the first unit's first sector", 2048, {5, 6}, 5, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        FatMemoryDevice device(64 * 2048, c.clusterSize, 0, 2);
        for (int i = 0; i < device.bytes.size(); i += 32)
            device.bytes[i] = char(1 + (i / 32) % 250); // each entry's first byte tells where it lies
        const quint64 bad = device.ClusterOffset(c.badUnit) + c.badWithin;
        device.FailReads(bad, bad + 512);
        MClusterChainReader reader(&device, c.units, true);
        // Walk as a folder walk does, noting every entry the reader gives.
        QList<quint64> seen;
        while (reader.HasData()) {
            const quint32 stretch = reader.ReadableStretch();
            if (stretch == 0)
                break;
            for (quint32 k = 0; k < stretch; k += 32)
                seen.append(quint64(quint8(reader.CurrentEntry()[k])));
            EXPECT_EQ(reader.CutByUnreadable(stretch), stretch < reader.BytesLeft());
            if (!reader.AdvanceBy(stretch, false))
                break;
        }
        QList<quint64> expected;
        for (quint64 unit : c.units)
            for (quint32 k = 0; k < c.clusterSize; k += 32) {
                const quint64 offset = device.ClusterOffset(unit) + k;
                if (offset < bad || offset >= bad + 512)
                    expected.append(quint64(quint8(device.bytes[int(offset)])));
            }
        EXPECT_EQ(seen, expected);
    }
}

// ---------------------------------------------------------------- entries

// A 32-byte short entry: 11 name bytes, attribute, start cluster and size.
QByteArray ShortEntry(const char *name11, quint8 attr, quint32 start, quint32 size, quint16 date = 0x5A21,
                      quint16 time = 0x6C00)
{
    QByteArray e(32, '\0');
    std::memcpy(e.data(), name11, 11);
    e[11] = char(attr);
    auto put16 = [&e](int at, quint16 v) {
        e[at] = char(v & 0xFF);
        e[at + 1] = char(v >> 8);
    };
    put16(14, time);
    put16(16, date);
    put16(18, date);
    put16(20, quint16(start >> 16));
    put16(22, time);
    put16(24, date);
    put16(26, quint16(start & 0xFFFF));
    for (int i = 0; i < 4; ++i)
        e[28 + i] = char((size >> (8 * i)) & 0xFF);
    return e;
}

// Long-name parts for `name` (ASCII), last part first as on disk.
QByteArray LongParts(const QString &name, const QByteArray &shortEntry, bool deleted = false)
{
    const quint8 sum = MFAT::ShortNameChecksum(reinterpret_cast<const quint8 *>(shortEntry.constData()));
    const int parts = (name.size() + 12) / 13;
    QByteArray out;
    static const int kOffsets[13] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
    for (int p = parts; p >= 1; --p) {
        QByteArray e(32, '\0');
        e[0] = char(deleted ? 0xE5 : (p | (p == parts ? 0x40 : 0)));
        e[11] = 0x0F;
        e[13] = char(sum);
        for (int i = 0; i < 13; ++i) {
            const int index = (p - 1) * 13 + i;
            quint16 c = index < name.size() ? name.at(index).unicode() : (index == name.size() ? 0 : 0xFFFF);
            e[kOffsets[i]] = char(c & 0xFF);
            e[kOffsets[i] + 1] = char(c >> 8);
        }
        out.append(e);
    }
    return out;
}

MFAT::Volume TestVolume(quint32 clusterSize = 4096)
{
    MFAT::Volume v;
    v.clusterSize = clusterSize;
    v.deviceSize = 1ULL << 32;
    return v;
}

int Parse(const QByteArray &bytes, MFileRecord **record, quint32 *consumed, quint32 clusterSize = 4096)
{
    return MFAT::ParseDirEntries(TestVolume(clusterSize), reinterpret_cast<const quint8 *>(bytes.constData()),
                                 quint32(bytes.size()), consumed, record, true);
}

TEST(FatEntries, Validity)
{
    QByteArray deletedGarbage = ShortEntry("\xE5\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A", 0x00, 0, 0xFFFFFFFF);
    const struct {
        const char *what;
        QByteArray entry;
        bool valid;
    } cases[] = {
        {"file", ShortEntry("REPORT  DOC", 0x20, 7, 100), true},
        {"file at cluster 0 with a size", ShortEntry("REPORT  DOC", 0x20, 0, 100), false},
        {"file with a cluster and no size", ShortEntry("REPORT  DOC", 0x20, 7, 0), false},
        {"empty file", ShortEntry("EMPTY   TXT", 0x20, 0, 0), true},
        {"deleted, whatever its fields", deletedGarbage, true},
        {"size of all ones", ShortEntry("REPORT  DOC", 0x20, 7, 0xFFFFFFFF), false},
        {"folder", ShortEntry("PHOTOS     ", 0x10, 9, 0), true},
        {"folder with an extension", ShortEntry("PHOTOS  201", 0x10, 9, 0), true},
        {"folder with a size", ShortEntry("PHOTOS     ", 0x10, 9, 10), false},
        {"folder without a cluster", ShortEntry("PHOTOS     ", 0x10, 0, 0), false},
        {"free slot", QByteArray(32, '\0'), false},
        {"bad time (minute 60)", ShortEntry("REPORT  DOC", 0x20, 7, 100, 0x5A21, quint16((10 << 11) | (60 << 5))), false},
        {"bad date (day 0)", ShortEntry("REPORT  DOC", 0x20, 7, 100, 0x5A20), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MFAT::IsValidEntry(MByteView(c.entry.constData(), 32)), c.valid) << c.what;
    // In a recognised volume's own tree dates and times do not decide: only
    // the entries refused for them change.
    for (const auto &c : cases) {
        const bool byDate = QByteArray(c.what).startsWith("bad ");
        EXPECT_EQ(MFAT::IsValidEntry(MByteView(c.entry.constData(), 32), false), c.valid || byDate) << c.what;
    }
}

// The tree walk of a recognised volume lists entries whatever their dates;
// the parser for other bytes (the raw search) still passes them over.
TEST(FatEntries, OnlyTheVolumesOwnTreeListsEntriesWithImpossibleDates)
{
    const QByteArray listing = ShortEntry("DCIM       ", 0x10, 9, 0, quint16((44 << 9) | (0 << 5) | 15)) +
                               ShortEntry("NOTES   TXT", 0x20, 12, 100, quint16((44 << 9) | (6 << 5) | 0)) +
                               QByteArray(64, '\0');
    for (bool datesDecide : {true, false}) {
        MFAT::Volume volume = TestVolume();
        volume.datesDecide = datesDecide;
        QStringList names;
        quint32 offset = 0;
        for (int guard = 0; guard < 8; ++guard) {
            quint32 consumed = 0;
            MFileRecord *record = nullptr;
            const int result = MFAT::ParseDirEntries(volume, reinterpret_cast<const quint8 *>(listing.constData()) + offset,
                                                     quint32(listing.size()) - offset, &consumed, &record, true);
            if (result != MFAT::ParseRecord)
                break;
            names << record->Name;
            Free(record);
            offset += consumed;
        }
        EXPECT_EQ(names, datesDecide ? QStringList() : QStringList({"DCIM", "NOTES.TXT"})) << datesDecide;
    }
}

// A stored stamp that is no calendar date or no clock time converts to no
// date (0), on FAT and on exFAT with or without its offset, instead of to a
// neighbouring real one; every real one converts to itself.
TEST(FatEntries, StampsThatAreNoCalendarDatesAreNoDates)
{
    const auto date = [](int year, int month, int day) { return quint16(((year - 1980) << 9) | (month << 5) | day); };
    const auto time = [](int hour, int minute, int second) {
        return quint16((hour << 11) | (minute << 5) | (second / 2));
    };
    const struct {
        const char *what;
        quint16 date, time;
        bool real;
    } cases[] = {
        {"2100-00-00", date(2100, 0, 0), time(0, 0, 0), false},
        {"month 0", date(2024, 0, 5), time(12, 0, 0), false},
        {"day 0", date(2024, 5, 0), time(12, 0, 0), false},
        {"month 13", date(2024, 13, 1), time(12, 0, 0), false},
        {"31 April", date(2024, 4, 31), time(12, 0, 0), false},
        {"29 February 2023", date(2023, 2, 29), time(12, 0, 0), false},
        {"30 February 2024", date(2024, 2, 30), time(12, 0, 0), false},
        {"24 o'clock", date(2024, 5, 5), time(24, 0, 0), false},
        {"minute 60", date(2024, 5, 5), time(12, 60, 0), false},
        {"second 60", date(2024, 5, 5), time(12, 0, 60), false},
        {"29 February 2024", date(2024, 2, 29), time(23, 59, 58), true},
        {"31 December 2107", date(2107, 12, 31), time(0, 0, 0), true},
        {"1 January 1980", date(1980, 1, 1), time(0, 0, 0), true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const int y = 1980 + (c.date >> 9), mo = (c.date >> 5) & 0x0F, d = c.date & 0x1F;
        const int h = c.time >> 11, mi = (c.time >> 5) & 0x3F, sec = 2 * (c.time & 0x1F);
        quint64 local = 0, utc = 0;
        DateTimeFields{sec, mi, h, d, mo, y}.ToTime(&local);
        DateTimeFields{sec, mi, h, d, mo, y}.ToTimeWithOffset(0, &utc);
        EXPECT_EQ(MFAT::FatTimeToUnix(c.date, c.time), c.real ? local : 0u);
        EXPECT_EQ(MFAT::ExfatTimeToUnix(c.date, c.time, 0), c.real ? local : 0u);
        EXPECT_EQ(MFAT::ExfatTimeToUnix(c.date, c.time, 0x80), c.real ? utc : 0u);
    }
}

// ---------------------------------------------------------------- boot sector and root probe

namespace {
// A small FAT32 volume: one-sector clusters, 32 reserved sectors, two FATs of
// one sector each (sectors 32 and 33), the root at cluster 2 (sector 34).
std::unique_ptr<FatMemoryDevice> Fat32Volume(const QByteArray &fatStart, const QByteArray &root)
{
    auto device = std::make_unique<FatMemoryDevice>(4096 * 512, 512, 0, 0);
    QByteArray boot(512, '\0');
    auto put = [&boot](int at, quint32 v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            boot[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put(11, 512, 2);
    put(13, 1, 1);
    put(14, 32, 2);
    put(16, 2, 1);
    put(21, 0xF8, 1);
    put(32, 4096, 4);
    put(36, 1, 4);
    put(44, 2, 4);
    put(50, 6, 2);
    std::memcpy(boot.data() + 82, "FAT32   ", 8);
    put(510, 0xAA55, 2);
    device->Put(0, boot);
    device->Put(32 * 512, fatStart);
    device->Put(33 * 512, fatStart);
    device->Put(34 * 512, root);
    return device;
}
} // namespace

// A FAT that starts as a formatter writes one shows a FAT32 volume whatever
// its root's entries say; without it the root's dates decide, and a root
// with dates that are no calendar dates, or lie ahead, is no root.
TEST(FatBootSector, TheFatInFrontOfTheRootDecidesWhateverTheRootsDates)
{
    const QByteArray fat = Hex("f8ffff0fffffff0fffffff0f");
    const QByteArray noFat = Hex("0102030405060708090a0b0c");
    const auto rootDated = [](quint16 date) {
        return ShortEntry("CARD       ", 0x08, 0, 0, date) + ShortEntry("DCIM       ", 0x10, 3, 0, date) +
               ShortEntry("NOTES   TXT", 0x20, 4, 100, date);
    };
    const quint16 good = quint16((44 << 9) | (5 << 5) | 17);
    const quint16 monthZero = quint16((44 << 9) | (0 << 5) | 17);
    const quint16 dayZero = quint16((44 << 9) | (5 << 5) | 0);
    const quint16 month13Ahead = quint16((120 << 9) | (13 << 5) | 5);
    const quint16 in2095 = quint16((115 << 9) | (7 << 5) | 4);
    const struct {
        const char *what;
        QByteArray fat;
        QByteArray root;
        bool recognised;
    } cases[] = {
        {"plausible dates, no FAT", noFat, rootDated(good), true},
        {"month 0, FAT", fat, rootDated(monthZero), true},
        {"month 0, no FAT", noFat, rootDated(monthZero), false},
        {"day 0, FAT", fat, rootDated(dayZero), true},
        {"day 0, no FAT", noFat, rootDated(dayZero), false},
        {"month 13 of 2100, FAT", fat, rootDated(month13Ahead), true},
        {"2095, FAT", fat, rootDated(in2095), true},
        {"2095, no FAT", noFat, rootDated(in2095), false},
        {"empty root, FAT", fat, QByteArray(64, '\0'), true},
        {"empty root, no FAT", noFat, QByteArray(64, '\0'), false},
    };
    for (const auto &c : cases) {
        auto device = Fat32Volume(c.fat, c.root);
        const auto *sector = reinterpret_cast<const quint8 *>(device->bytes.constData());
        EXPECT_EQ(MFAT::CheckBootSector32(device.get(), sector), c.recognised) << c.what;
    }
}

TEST(FatEntries, ShortNames)
{
    const struct {
        QByteArray entry;
        const char *name;
    } cases[] = {
        {ShortEntry("REPORT  DOC", 0x20, 7, 100), "REPORT.DOC"},
        {ShortEntry("\xE5" "EPORT  DOC", 0x20, 7, 100), "DEPORT.DOC"},
        {ShortEntry("README     ", 0x20, 7, 100), "README"},
        {ShortEntry("\x05" "BC     TXT", 0x20, 7, 100), "\xCF\x83" "BC.TXT"}, // 0x05 stands for 0xE5 (CP437: σ)
        {ShortEntry("CAF\x82    TXT", 0x20, 7, 100), "CAF\xC3\xA9.TXT"},     // CP437 0x82 is é
        {ShortEntry("        TXT", 0x20, 7, 100), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MFAT::ShortName(MByteView(c.entry.constData(), 32)).toStdString(), std::string(c.name));

    QByteArray lower = ShortEntry("README  TXT", 0x20, 7, 100);
    lower[12] = 0x18; // base and extension stored lower-case
    EXPECT_EQ(MFAT::ShortName(MByteView(lower.constData(), 32)), QStringLiteral("readme.txt"));
}

TEST(FatEntries, ShortNameCodePageIsASetting)
{
    const QByteArray entry = ShortEntry("\x9B" "AB     TXT", 0x20, 7, 100);
    EXPECT_EQ(MFAT::ShortName(MByteView(entry.constData(), 32)), QString::fromUtf8("\xC2\xA2" "AB.TXT")); // ¢
    MFAT::SetShortNameCodePage("IBM 850");
    EXPECT_EQ(MFAT::ShortName(MByteView(entry.constData(), 32)), QString::fromUtf8("\xC3\xB8" "AB.TXT")); // ø
    MFAT::SetShortNameCodePage("no such code page");
    EXPECT_EQ(MFAT::ShortNameCodePage(), QByteArray("CP437"));
    MFAT::SetShortNameCodePage("CP437");
}

TEST(FatEntries, LongNamesAreAssembledFromTheirParts)
{
    const QByteArray shortEntry = ShortEntry("LONGFI~1TXT", 0x20, 7, 100);
    const QString name = QStringLiteral("A long file name that needs three parts.txt");
    const QByteArray live = LongParts(name, shortEntry) + shortEntry;
    MFileRecord *r = nullptr;
    quint32 consumed = 0;
    ASSERT_EQ(Parse(live, &r, &consumed), 0);
    EXPECT_EQ(r->Name, name);
    EXPECT_EQ(consumed, quint32(live.size()));
    Free(r);

    // Parts whose checksum belongs to another short entry are not taken.
    QByteArray stale = LongParts(QStringLiteral("Something else.txt"), ShortEntry("OTHER   TXT", 0x20, 8, 1)) + shortEntry;
    ASSERT_EQ(Parse(stale, &r, &consumed), 0);
    EXPECT_EQ(r->Name, QStringLiteral("LONGFI~1.TXT"));
    Free(r);

    // A deleted entry keeps its long name; UTF-16 outside ASCII comes through.
    QByteArray deletedShort = shortEntry;
    deletedShort[0] = char(0xE5);
    const QString greek = QString::fromUtf8("Ελληνικά.txt");
    QByteArray deleted = LongParts(greek, shortEntry, true) + deletedShort;
    ASSERT_EQ(Parse(deleted, &r, &consumed), 0);
    EXPECT_EQ(r->Name, greek);
    EXPECT_TRUE(IsDeletedRecord(r));
    Free(r);
}

// A live entry's long name counts its parts up from 1 (directly before the
// short entry) to the part marked last. Parts that carry the right checksum
// but come in another order, or lack the part marked last, make no trusted
// name: the entry keeps its short name rather than a garbled long one.
TEST(FatEntries, LongNamePartsOutOfOrderGiveTheShortName)
{
    const QByteArray shortEntry = ShortEntry("LONGFI~1TXT", 0x20, 7, 100);
    const QString name = QStringLiteral("A long name that needs three parts.txt");
    const QByteArray parts = LongParts(name, shortEntry); // on disk: part 3 (marked last), 2, 1
    ASSERT_EQ(parts.size(), 3 * 32);
    const QByteArray p3 = parts.mid(0, 32), p2 = parts.mid(32, 32), p1 = parts.mid(64, 32);
    QByteArray p2MarkedLast = p2;
    p2MarkedLast[0] = char(0x42);
    const struct {
        const char *what;
        QByteArray entries;
        QString expected;
    } cases[] = {
        {"in order", p3 + p2 + p1 + shortEntry, name},
        {"first two swapped", p3 + p1 + p2 + shortEntry, QStringLiteral("LONGFI~1.TXT")},
        {"last part in the middle", p2 + p3 + p1 + shortEntry, QStringLiteral("LONGFI~1.TXT")},
        {"reversed", p1 + p2 + p3 + shortEntry, QStringLiteral("LONGFI~1.TXT")},
        {"part marked last missing", p2 + p1 + shortEntry, QStringLiteral("LONGFI~1.TXT")},
        {"only the first part", p1 + shortEntry, QStringLiteral("LONGFI~1.TXT")},
        {"two parts, the second marked last", p2MarkedLast + p1 + shortEntry, name.left(26)},
    };
    for (const auto &c : cases) {
        MFileRecord *r = nullptr;
        quint32 consumed = 0;
        ASSERT_EQ(Parse(c.entries, &r, &consumed), 0) << c.what;
        EXPECT_EQ(r->Name, c.expected) << c.what;
        EXPECT_EQ(consumed, quint32(c.entries.size())) << c.what;
        Free(r);
    }
}

TEST(FatEntries, ParserRecordsAndStops)
{
    MFileRecord *r = nullptr;
    quint32 consumed = 0;

    // A file of 5000 bytes on 4096-byte clusters: one run of 2 clusters.
    ASSERT_EQ(Parse(ShortEntry("REPORT  DOC", 0x20, 0x51234, 5000), &r, &consumed), 0);
    EXPECT_EQ(r->id, 0x51234u);
    EXPECT_EQ(r->Size, 5000u);
    EXPECT_EQ(r->Attribute, quint32(MATTR_FILE));
    ASSERT_EQ(Runs(r).size(), 1);
    EXPECT_EQ(Runs(r).first().start, 0x51234u);
    EXPECT_EQ(Runs(r).first().count, 2u);
    DateTimeFields expected{58, 29, 15, 1, 1, 2025};
    quint64 t = 0;
    expected.ToTime(&t);
    Free(r);
    ASSERT_EQ(Parse(ShortEntry("REPORT  DOC", 0x20, 7, 1, 0x5A21, 0x7BBD), &r, &consumed), 0);
    EXPECT_EQ(r->ChangeTime, t); // 15:29:58 local standard time
    Free(r);

    // A folder gets size 0 and no extents; a deleted one is marked.
    ASSERT_EQ(Parse(ShortEntry("\xE5" "HOTOS     ", 0x10, 9, 0), &r, &consumed), 0);
    EXPECT_EQ(r->Attribute, quint32(MATTR_FOLDER | MATTR_DELETED));
    EXPECT_EQ(r->extents, nullptr);
    Free(r);

    // Eight invalid entries stop the parse; fewer are passed over.
    QByteArray junk;
    for (int i = 0; i < 7; ++i)
        junk.append(ShortEntry("REPORT  DOC", 0x20, 0, 100));
    ASSERT_EQ(Parse(junk + ShortEntry("GOOD    TXT", 0x20, 7, 1), &r, &consumed), 0);
    EXPECT_EQ(r->Name, QStringLiteral("GOOD.TXT"));
    EXPECT_EQ(consumed, 8u * 32);
    Free(r);
    EXPECT_EQ(Parse(junk + QByteArray(32, '\0') + ShortEntry("GOOD    TXT", 0x20, 7, 1), &r, &consumed), -1);

    // A start cluster outside the device makes the entry invalid.
    MFAT::Volume small = TestVolume();
    small.deviceSize = 4096 * 100;
    const QByteArray outside = ShortEntry("FAR     BIN", 0x20, 0x0FFFFFF0, 10) + ShortEntry("NEAR    BIN", 0x20, 8, 10);
    ASSERT_EQ(MFAT::ParseDirEntries(small, reinterpret_cast<const quint8 *>(outside.constData()), 64, &consumed, &r, true), 0);
    EXPECT_EQ(r->Name, QStringLiteral("NEAR.BIN"));
    Free(r);

    // Bytes that end before an entry is complete ask for more.
    EXPECT_EQ(Parse(LongParts(QStringLiteral("pending name.txt"), ShortEntry("PENDIN~1TXT", 0x20, 7, 1)), &r, &consumed), 1);
    EXPECT_EQ(Parse(QByteArray(16, 'x'), &r, &consumed), -1);
}

// The entry parser needs no volume: a start cluster no small volume could
// hold is still the entry's own fact; the volume only matters to the record.
TEST(FatEntries, EntryParserNeedsNoVolume)
{
    const QByteArray shortEntry = ShortEntry("QUARTE~1DOC", 0x20, 0x0FFFFFF0, 70000);
    const QByteArray bytes = LongParts(QStringLiteral("Quarterly report.doc"), shortEntry) + shortEntry;
    MFAT::DirEntry entry;
    quint32 consumed = 0;
    ASSERT_EQ(MFAT::ParseDirEntry(reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()),
                                  &consumed, &entry, true),
              MFAT::ParseRecord);
    EXPECT_EQ(entry.name, QStringLiteral("Quarterly report.doc"));
    EXPECT_EQ(entry.startCluster, 0x0FFFFFF0u);
    EXPECT_EQ(entry.size, 70000u);
    EXPECT_FALSE(entry.folder);
    EXPECT_FALSE(entry.deleted);
    EXPECT_EQ(consumed, quint32(bytes.size()));

    // A predicate that refuses the start cluster passes the entry over.
    EXPECT_EQ(MFAT::ParseDirEntry(reinterpret_cast<const quint8 *>(bytes.constData()), quint32(bytes.size()),
                                  &consumed, &entry, true, [](quint32) { return false; }),
              MFAT::ParseNeedMore);

    // Record making: 70000 bytes on 4096-byte clusters are one run of 18.
    MFileRecord *r = MFAT::MakeRecord(entry, 4096);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, entry.name);
    EXPECT_EQ(r->Attribute, quint32(MATTR_FILE));
    ASSERT_EQ(Runs(r).size(), 1);
    EXPECT_EQ(Runs(r).first().start, 0x0FFFFFF0u);
    EXPECT_EQ(Runs(r).first().count, 18u);
    Free(r);
}

TEST(FatEntries, OverlongNamesStopTheFolder)
{
    const QByteArray shortEntry = ShortEntry("LONGFI~1TXT", 0x20, 7, 100);
    MFileRecord *r = nullptr;
    quint32 consumed = 0;
    // 255 characters is the longest name FAT allows; it must be read.
    ASSERT_EQ(Parse(LongParts(QString(255, QLatin1Char('n')), shortEntry) + shortEntry, &r, &consumed), 0);
    EXPECT_EQ(r->Name.size(), 255);
    Free(r);
    // 21 parts of names found on a damaged disk end the folder.
    QByteArray tooMany = LongParts(QString(270, QLatin1Char('n')), shortEntry);
    EXPECT_EQ(Parse(tooMany + shortEntry, &r, &consumed), -1);
}

TEST(FatEntries, DotEntries)
{
    QByteArray dir = ShortEntry(".          ", 0x10, 0x1234, 0) + ShortEntry("..         ", 0x10, 2, 0);
    dir.resize(512);
    quint32 parent = 0;
    quint32 own = 0;
    ASSERT_TRUE(MFAT::ReadDotEntries(reinterpret_cast<const quint8 *>(dir.constData()), 512, &parent, &own));
    EXPECT_EQ(own, 0x1234u);
    EXPECT_EQ(parent, 2u);
    EXPECT_FALSE(MFAT::ReadDotEntries(reinterpret_cast<const quint8 *>(dir.constData()), 256, &parent, &own));
}

// ---------------------------------------------------------------- start-cluster repair

struct Listing {
    QList<MFileRecord *> records;
    MFileRecord *Add(const char *name, quint64 cluster, bool deleted, bool folder = false)
    {
        MFileRecord *r = folder ? NewFileRecord() : FileWithRun(cluster, 1);
        r->Name = QString::fromLatin1(name);
        r->id = cluster;
        r->Attribute = quint32(folder ? MATTR_FOLDER : MATTR_FILE) | (deleted ? quint32(MATTR_DELETED) : 0u);
        records.append(r);
        return r;
    }
    ~Listing()
    {
        for (MFileRecord *r : records)
            Free(r);
    }
};

TEST(FatStartCluster, DeletedEntriesBorrowTheHighHalfOfTheirNeighbours)
{
    Listing l;
    l.Add(".", 0x51000, false, true);
    MFileRecord *dotdot = l.Add("..", 2, false, true);
    MFileRecord *a = l.Add("A", 0x51234, false);
    MFileRecord *b = l.Add("B", 0x1000, true);
    MFileRecord *lowLive = l.Add("C", 0x2000, false);
    MFileRecord *empty = l.Add("E", 0, true);
    QList<MFileRecord *> records = l.records;
    MFAT::FixStartClusters(records, {});
    EXPECT_EQ(records, (QList<MFileRecord *>{a, b, lowLive, empty}));
    EXPECT_FALSE(IsRegisteredRecord(dotdot, false));
    EXPECT_EQ(b->id, 0x51000u);
    EXPECT_EQ(Runs(b).first().start, 0x51000u);
    EXPECT_EQ(lowLive->id, 0x2000u); // live entries are never changed
    EXPECT_EQ(empty->id, 0u);        // an empty file has no cluster to repair
    l.records = records;
}

TEST(FatStartCluster, FirstDeletedEntryTakesTheNextHighHalfAndLoneDotDotIsDropped)
{
    Listing l;
    MFileRecord *first = l.Add("X", 0x1234, true);
    l.Add("Y", 0x51000, false);
    l.Add("Z", 0x52000, false);
    MFileRecord *strayDotDot = l.Add("..", 7, false, true);
    QList<MFileRecord *> records = l.records;
    MFAT::FixStartClusters(records, {});
    EXPECT_EQ(first->id, 0x51234u);
    EXPECT_EQ(records.size(), 3);
    EXPECT_FALSE(records.contains(strayDotDot));
    l.records = records;

    Listing low;
    MFileRecord *d = low.Add("D", 0x1234, true);
    low.Add("L", 0x3000, false);
    QList<MFileRecord *> lowRecords = low.records;
    MFAT::FixStartClusters(lowRecords, {});
    EXPECT_EQ(d->id, 0x1234u);

    // The judge chooses among the candidates: the remembered high half (the
    // entry before) unless it is ruled out, then the entry after, then the
    // stored cluster; the stored cluster also when all are ruled out. A
    // deleted folder takes the candidate whose cluster holds its own "."
    // entry, wherever that candidate stands in the order.
    const struct {
        const char *what;
        bool folder;
        std::function<bool(quint32)> ruledOut;
        std::function<bool(quint32)> ownDirectory;
        quint64 expected;
    } choices[] = {
        {"nothing known", false, {}, {}, 0x51234},
        {"nothing ruled out", false, [](quint32) { return false; }, {}, 0x51234},
        {"remembered half ruled out", false, [](quint32 c) { return c == 0x51234; }, {}, 0x61234},
        {"both neighbours ruled out", false, [](quint32 c) { return c != 0x1234; }, {}, 0x1234},
        {"all ruled out", false, [](quint32) { return true; }, {}, 0x1234},
        {"a file ignores dot entries", false, {}, [](quint32 c) { return c == 0x1234; }, 0x51234},
        {"folder: stored cluster names itself", true, {}, [](quint32 c) { return c == 0x1234; }, 0x1234},
        {"folder: the entry after's half names itself", true, {}, [](quint32 c) { return c == 0x61234; }, 0x61234},
        {"folder: dot entry beats the FAT", true, [](quint32 c) { return c == 0x1234; },
         [](quint32 c) { return c == 0x1234; }, 0x1234},
        {"folder without its dot entry: as a file", true, [](quint32 c) { return c == 0x51234; },
         [](quint32) { return false; }, 0x61234},
    };
    for (const auto &choice : choices) {
        Listing judged;
        judged.Add("H", 0x51000, false);
        MFileRecord *k = judged.Add("K", 0x1234, true, choice.folder);
        judged.Add("N", 0x61000, false);
        QList<MFileRecord *> judgedRecords = judged.records;
        MFAT::StartClusterJudge judge;
        if (choice.ruledOut)
            judge.ruledOut = [&choice](const MFileRecord *, quint32 c) { return choice.ruledOut(c); };
        judge.ownDirectory = choice.ownDirectory;
        MFAT::FixStartClusters(judgedRecords, judge);
        EXPECT_EQ(k->id, choice.expected) << choice.what;
        if (!choice.folder) {
            EXPECT_EQ(Runs(k).first().start, choice.expected) << choice.what;
        }
    }
}

} // namespace

namespace {

// ---------------------------------------------------------------- raw search

TEST(FatRawSearch, PlausibleDirectoriesAndTheCollector)
{
    FatMemoryDevice device(1 << 20, 512, 0, 2);
    const QByteArray shortEntry = ShortEntry("LONGFI~1TXT", 0x20, 7, 100);
    const QByteArray named = LongParts(QStringLiteral("A long file name.txt"), shortEntry) + shortEntry;
    const QByteArray plain = ShortEntry("ONE     TXT", 0x20, 8, 10) + ShortEntry("TWO     TXT", 0x20, 9, 10) +
                             ShortEntry("THREE   TXT", 0x20, 10, 10);
    const QByteArray wrongSum = LongParts(QStringLiteral("A long file name.txt"), ShortEntry("X       TXT", 0x20, 1, 1)) + shortEntry;
    const QByteArray tooBig = ShortEntry("ONE     TXT", 0x20, 8, 600000) + ShortEntry("TWO     TXT", 0x20, 9, 600000) +
                              ShortEntry("THREE   TXT", 0x20, 10, 10);
    const struct {
        const char *what;
        QByteArray bytes;
        bool looks;
    } cases[] = {
        {"long name and its short entry", named, true},
        {"short entries", plain, true},
        {"checksum of another entry", wrongSum, false},
        {"sizes beyond the device", tooBig, false},
        {"two entries only", plain.left(64), false},
        {"not whole entries", plain.left(90), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MFAT::LooksLikeDirectory(&device, reinterpret_cast<const quint8 *>(c.bytes.constData()), c.bytes.size()),
                  c.looks)
            << c.what;

    // Long-name parts at the end of one buffer wait for their short entry.
    MFAT::EntryCollector collector;
    const QByteArray parts = LongParts(QStringLiteral("Carried over name.txt"), ShortEntry("CARRIE~1TXT", 0x20, 11, 5));
    const QByteArray first = plain + parts;
    ASSERT_TRUE(collector.Add(&device, reinterpret_cast<const quint8 *>(first.constData()), first.size()));
    EXPECT_EQ(collector.ByteArrayDataOrNull(), plain);
    const QByteArray second = ShortEntry("CARRIE~1TXT", 0x20, 11, 5) + plain;
    ASSERT_TRUE(collector.Add(&device, reinterpret_cast<const quint8 *>(second.constData()), second.size()));
    EXPECT_EQ(collector.ByteArrayDataOrNull(), plain + parts + second);
    collector.ClearEntryBuffers();
    EXPECT_TRUE(collector.ByteArrayDataOrNull().isEmpty());
}

} // namespace

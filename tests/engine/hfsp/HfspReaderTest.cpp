// The HFS+ structures and the live-catalog reader, on exact bytes, on images
// from the test builder (checked with fls) and on a volume made by macOS.
#include <gtest/gtest.h>

#include <QFile>

#include "FmTestSupport.h"
#include "HfsPlusBuilder.h"
#include "HfspTestUtil.h"
#include "device/hfsp/MHFSP.h"
#include "device/MBootProbe.h"
#include "TestImageDevice.h"

using namespace MHFSP;
using hfstest::HfsPlusBuilder;

namespace {

// QByteArray::fromHex skips characters that are not hex digits, and adjacent literals join, so a
// record can be written field by field.
QByteArray FromHex(const char *hex) { return QByteArray::fromHex(QByteArray(hex)); }

ByteSpan Span(const QByteArray &b) { return ByteSpan(reinterpret_cast<const std::uint8_t *>(b.constData()), b.size()); }

// HFS+ stores its numbers big-endian, so the high byte goes first: 14 at 510 becomes 00 at 510 and
// 0E at 511.
void PutBe16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

// A 512-byte leaf node holding one folder record "docs" (id 0x11, parent 2)
// at offset 14 and the offset table {14, free space}.
QByteArray FolderNode()
{
    // The layout other tests rely on: the node descriptor fills bytes 0 to 13, so the key length
    // is at 14, the parent at 16, the name length at 20, the name at 22 and the record type at 30.
    // The tests below damage these offsets directly.
    QByteArray node(512, '\0');
    const QByteArray record = FromHex(
        "000e" "00000002" "0004" "0064006f00630073" // key: length 14, parent 2, "docs"
        "0001" "0000" "00000000" "00000011"         // folder, flags, valence, id 0x11
        "c6b7ec80" "c6b93e00"                        // create, modify (HFS+ dates)
        "0000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000");
    // Descriptor fields: kind -1 marks a leaf, height 1 is the leaf level, and the record count at
    // 10 is 1.
    node[8] = char(0xFF);
    node[9] = char(1);
    PutBe16(node, 10, 1);
    node.replace(14, record.size(), record);
    // The offset table grows backwards from the node's end: entry k sits at 512 - 2 * (k + 1), so
    // record 0 is at 510 and the free space entry at 508.
    PutBe16(node, 510, 14);
    PutBe16(node, 508, 14 + record.size());
    return node;
}

TEST(HfsTime, ConvertsFrom1904AndClampsEarlierDates)
{
    // 2082844800 is the number of seconds from 1904 to 1970. Anything up to it gives 0 instead of
    // wrapping below zero; 3786912000 - 2082844800 = 1704067200, the start of 2024 in UTC.
    const struct {
        quint64 hfs;
        quint64 unix;
    } cases[] = {{0, 0}, {2082844800ULL, 0}, {2082844801ULL, 1}, {3786912000ULL, 1704067200ULL}};
    for (const auto &c : cases)
        EXPECT_EQ(HfsTimeToUnix(c.hfs), c.unix) << c.hfs;
}

TEST(HfsCatalogRecord, ParsesAFolderRecordFromExactBytes)
{
    const QByteArray node = FolderNode();
    CatalogEntry e;
    ASSERT_TRUE(ParseCatalogRecord(Span(node), 0, &e));
    EXPECT_EQ(e.recordType, kCatalogFolder);
    EXPECT_EQ(e.parentId, 2u);
    EXPECT_EQ(e.id, 0x11u);
    EXPECT_EQ(e.name, QStringLiteral("docs"));
    EXPECT_EQ(e.createDate, 0xC6B7EC80u);
    EXPECT_EQ(HfsTimeToUnix(e.createDate), 1251097600ULL); // 2009-08-24 07:06:40 UTC
    EXPECT_EQ(HfsTimeToUnix(e.modifyDate), 1251097600ULL + 86400);
}

TEST(HfsCatalogRecord, RejectsRecordsThatDoNotFitTheirNode)
{
    // Each case breaks one rule. Entry 0 must hold 14, the size of the descriptor, so 16 there is
    // refused. Offset 506 leaves 6 bytes. "docs" needs key length 6 + 2 * 4 = 14, not 16. With
    // name length 0 the key length 6 is consistent, so only the empty name can be the reason.
    // Index 256 would put its entry at 512 - 514 = -2, before the node.
    const struct {
        const char *what;
        std::function<void(QByteArray &)> damage;
        quint32 index;
    } cases[] = {
        {"no trailer", [](QByteArray &n) { PutBe16(n, 510, 16); }, 0},
        {"record offset 0", [](QByteArray &n) { PutBe16(n, 508, 0); }, 1},
        {"offset past the node", [](QByteArray &n) { PutBe16(n, 508, 0xFFF0); }, 1},
        {"offset leaves under 10 bytes", [](QByteArray &n) { PutBe16(n, 508, 506); }, 1},
        {"key length is not 6 + 2 x name length", [](QByteArray &n) { PutBe16(n, 14, 16); }, 0},
        {"name length 0", [](QByteArray &n) { PutBe16(n, 20, 0), PutBe16(n, 14, 6); }, 0},
        {"key longer than the node", [](QByteArray &n) { PutBe16(n, 14, 0xFFFE); }, 0},
        {"thread record type", [](QByteArray &n) { PutBe16(n, 30, 3); }, 0},
        {"index past half the node", [](QByteArray &) {}, 256},
    };
    for (const auto &c : cases) {
        // A fresh node for each case, so that damage does not add up and a refusal has a single
        // cause.
        QByteArray node = FolderNode();
        c.damage(node);
        CatalogEntry e;
        EXPECT_FALSE(ParseCatalogRecord(Span(node), c.index, &e)) << c.what;
    }
}

// A record near the node's end: a folder needs 20 bytes of data, a file its
// whole data fork (168 bytes); what does not fit is not read.
TEST(HfsCatalogRecord, RecordDataMustFitBeforeTheNodeEnd)
{
    // The key of "a.txt" takes 18 bytes with its length field. A folder at 452 ends at 452 + 18 +
    // 20 = 490 and fits; a file there would end at 638. A file at 326 ends at exactly 512 and is
    // taken, and one at 328 ends 2 bytes too late.
    const struct {
        quint16 type;
        int at;
        bool ok;
    } cases[] = {{1, 452, true}, {2, 452, false}, {2, 512 - 186, true}, {2, 512 - 184, false}};
    for (const auto &c : cases) {
        QByteArray node = FolderNode();
        const QByteArray key = FromHex("0010" "00000002" "0005" "0061002e007400780074"); // "a.txt"
        node.replace(c.at, key.size(), key);
        PutBe16(node, c.at + 18, c.type);
        // The record becomes entry 1 while the node's record count stays 1 and entry 0 keeps its
        // 14. The parser is thus expected to go by the offset table and the node's end, not by the
        // count or by the next entry: the file at 326 is accepted although the entry after it says
        // 426.
        PutBe16(node, 508, quint16(c.at));
        PutBe16(node, 506, quint16(c.at + 100)); // free space entry, clear of the record's first bytes
        CatalogEntry e;
        EXPECT_EQ(ParseCatalogRecord(Span(node), 1, &e), c.ok) << c.type << " at " << c.at;
    }
}

// Garbage found in a journal: whatever a node holds, a record is only taken
// when its key is well formed and everything read lies inside the node.
TEST(HfsCatalogRecord, RandomNodesNeverYieldMalformedRecords)
{
    // A fixed seed and wrapping 32-bit arithmetic give the same nodes on every run, so a failure
    // can be repeated.
    quint32 x = 12345;
    auto next = [&] { return x = x * 1103515245u + 12345u; };
    int accepted = 0;
    for (int round = 0; round < 300; ++round) {
        QByteArray node = FolderNode();
        // Scramble a random share of the bytes, keeping the trailer most of the time.
        const int changes = int(next() % 400);
        // The index stays within 0 to 509, so the entry for record 0 at 510 keeps its 14; without
        // it the parser would refuse the node. The value comes from the higher bits because the
        // low bits of such a generator repeat quickly.
        for (int i = 0; i < changes; ++i)
            node[int(next() % 510)] = char(next() >> 16);
        // 256 two-byte entries fill a 512-byte node, so this tries each index whose entry can lie
        // inside it, whatever the record count says.
        for (quint32 k = 0; k < 256; ++k) {
            CatalogEntry e;
            if (!ParseCatalogRecord(Span(node), k, &e))
                continue;
            ++accepted;
            // The key length is read again from the raw bytes, so the checks below do not depend
            // on what the parser reported about itself.
            quint16 at = 0;
            ASSERT_TRUE(RecordOffset(Span(node), k, &at));
            const quint16 keyLength = quint16((quint8(node[at]) << 8) | quint8(node[at + 1]));
            EXPECT_EQ(keyLength, 6 + 2 * e.name.size());
            EXPECT_GE(e.name.size(), 1);
            EXPECT_LE(e.name.size(), 255);
            EXPECT_TRUE(e.recordType == kCatalogFolder || e.recordType == kCatalogFile);
            // The record's end is its offset, the 2-byte length field, the key and the data read
            // for its type. The sum is done in int, so a large key length cannot wrap and pass.
            EXPECT_LE(at + keyLength + 2 + (e.recordType == kCatalogFolder ? 20 : 168), node.size());
        }
    }
    EXPECT_GT(accepted, 0); // the unscrambled records still come through
}

TEST(HfsVolumeHeader, AcceptsOnlyKnownSignaturesAndMountVersions)
{
    HfsPlusBuilder b;
    QByteArray img;
    ASSERT_TRUE(b.Build(&img));
    // The volume header lies 1024 bytes into the volume and is 512 bytes long. Offset 0 holds the
    // signature and offset 8 the version of the last mounting system; the replacements keep the
    // length, so the rest of the header stays valid.
    const QByteArray vh = img.mid(1024, 512);
    const struct {
        quint32 at;
        QByteArray bytes;
        bool ok;
    } cases[] = {
        {0, "H+", true}, {0, "HX", true}, {0, "BD", true}, {0, "H-", false},
        {8, "10.0", true}, {8, "HFSJ", true}, {8, "FSK!", true}, {8, "8.10", false},
    };
    for (const auto &c : cases) {
        QByteArray h = vh;
        h.replace(c.at, c.bytes.size(), c.bytes);
        VolumeHeader out;
        EXPECT_EQ(ParseVolumeHeader(Span(h), &out), c.ok) << c.bytes.constData();
    }
    VolumeHeader out;
    ASSERT_TRUE(ParseVolumeHeader(Span(vh), &out));
    EXPECT_EQ(out.blockSize, 4096u);
    EXPECT_EQ(out.totalBlocks, 512u);
    EXPECT_TRUE(IsJournaled(out));
    // One byte short of a full header is refused even though the signature and version are intact.
    EXPECT_FALSE(ParseVolumeHeader(Span(vh.left(511)), &out));
}

TEST(HfsVolumeHeader, JournaledNeedsTheAttributeBitAndAJournalInfoBlock)
{
    // 0x2000 is the journal bit. 0x2100 shows that other bits do not matter, and the last case
    // that the bit alone is not enough without a block to find the journal through.
    const struct {
        quint32 attributes, journalInfoBlock;
        bool journaled;
    } cases[] = {{0x2000, 5, true}, {0x2100, 5, true}, {0x0100, 5, false}, {0x2000, 0, false}};
    for (const auto &c : cases) {
        VolumeHeader vh;
        vh.attributes = c.attributes;
        vh.journalInfoBlock = c.journalInfoBlock;
        EXPECT_EQ(IsJournaled(vh), c.journaled) << std::hex << c.attributes << " " << c.journalInfoBlock;
    }
}

TEST(HfsAllocationBitmap, BlockZeroIsTheMostSignificantBit)
{
    AllocationBitmap bm;
    // 0x80 sets the top bit of byte 0, which is block 0; 0x01 sets the lowest bit of byte 1, which
    // is block 8 + 7 = 15.
    const std::uint8_t bytes[] = {0x80, 0x01};
    bm.Append(bytes, 2);
    EXPECT_TRUE(bm.IsUsed(0));
    for (int b = 1; b < 15; ++b)
        EXPECT_FALSE(bm.IsUsed(b)) << b;
    EXPECT_TRUE(bm.IsUsed(15));
    EXPECT_FALSE(bm.IsUsed(16)); // past the bitmap: free
}

TEST(HfsProbe, ReportsBlockSizeAndVolumeBytes)
{
    HfsPlusBuilder b(4096, 600);
    QByteArray img;
    ASSERT_TRUE(b.Build(&img));
    fmtest::TestImageDevice dev(img);
    MProbeResult r;
    ASSERT_TRUE(ProbeHfspBoot(&dev, &r));
    EXPECT_EQ(r.clusterSize, 4096u);
    EXPECT_EQ(r.startOffset, 0u);
    EXPECT_EQ(r.size, 600u * 4096u);
    EXPECT_EQ(dev.GetBootSectorOverride(), nullptr); // HFS+ installs no boot sector

    fmtest::TestImageDevice zeros(QByteArray(64 * 1024, '\0'));
    EXPECT_FALSE(ProbeHfspBoot(&zeros, &r));
}

// Builds, writes and lists an image with fls; the catalog reader must list the same.
void ExpectCatalogMatchesFls(HfsPlusBuilder &b, const QString &name)
{
    const QString path = fmtest::FixtureDir() + "/" + name;
    QString error;
    ASSERT_TRUE(b.BuildToFile(path, &error)) << error.toStdString();
    hfstest::Listing fls, ours, built;
    ASSERT_TRUE(hfstest::FlsListing(path, &fls, &error)) << error.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    fmtest::TestImageDevice dev(f.readAll());
    CatalogWalk walk;
    ASSERT_TRUE(ReadCatalog(&dev, &walk));
    EXPECT_FALSE(walk.endedEarly);
    EXPECT_EQ(walk.recordsSkipped, 0u);
    ours = hfstest::CatalogListing(walk.entries);
    // What the builder was asked for (live items only).
    std::map<quint32, const hfstest::BuiltItem *> byId;
    // Items name their parent by id only, so the paths are put together through this map.
    for (const auto &it : b.Items())
        byId[it.id] = &it;
    for (const auto &it : b.Items()) {
        if (it.deleted)
            continue;
        QString p = it.name;
        // Climbs to the root folder, id 2, putting each parent in front: photo.jpg becomes
        // deep/photo.jpg, then docs/deep/photo.jpg. Each parent on the way must be among the
        // builder's items, as an unknown id would give a null pointer here.
        for (quint32 parent = it.parentId; parent != 2; parent = byId[parent]->parentId)
            p = byId[parent]->name + '/' + p;
        built[p] = {it.folder, it.folder ? 0 : quint64(it.data.size())};
    }
    // The builder is checked against fls first, so a wrong image can be told apart from a wrong
    // reader.
    EXPECT_EQ(fls, built) << "fls disagrees with what the builder was asked to write";
    EXPECT_EQ(ours, fls);
}

TEST(HfsBuilderImage, FlsListsWhatWasBuiltAndTheCatalogReaderAgrees)
{
    FM_REQUIRE_TOOL("fls");
    HfsPlusBuilder b(4096, 400);
    const quint32 docs = b.AddFolder(2, "docs");
    const quint32 deep = b.AddFolder(docs, "deep");
    b.AddFile(2, "readme.txt", QByteArray("hello hfs+\n"));
    b.AddFile(docs, "Report.pdf", QByteArray(9000, 'r'));
    // 20000 bytes take five blocks of 4096, enough to be split into three fragments. The empty
    // file and the deleted one below cover a size of 0 and an item that neither listing may show.
    b.AddFile(deep, "photo.jpg", QByteArray(20000, 'p'), {.fragments = 3});
    b.AddFile(deep, "empty.dat", QByteArray());
    b.AddFile(docs, "gone.txt", QByteArray(3000, 'g'), {.deleted = true});
    ExpectCatalogMatchesFls(b, "hfs_builder_small.img");
}

TEST(HfsBuilderImage, SmallBlocksWithNodesSpanningSeveralBlocks)
{
    FM_REQUIRE_TOOL("fls");
    HfsPlusBuilder b(512, 6000);
    const quint32 docs = b.AddFolder(2, "docs");
    b.AddFile(docs, "keep.txt", QByteArray(2000, 'k'));
    b.AddFile(2, "split.bin", QByteArray(9000, 's'), {.fragments = 4});
    ExpectCatalogMatchesFls(b, "hfs_builder_512.img");
}

TEST(HfsBuilderImage, ManyFilesSpreadOverSeveralLeavesUnderAnIndexNode)
{
    FM_REQUIRE_TOOL("fls");
    HfsPlusBuilder b(4096, 1200);
    const quint32 music = b.AddFolder(2, "music");
    // The sizes run from 100 to 2283 and no two are equal, so a record matched with the wrong name
    // shows up as a size difference.
    for (int i = 0; i < 60; ++i)
        b.AddFile(i % 2 ? music : 2, QStringLiteral("track_%1.mp3").arg(i, 3, 10, QLatin1Char('0')),
                  QByteArray(100 + 37 * i, char('a' + i % 26)));
    ExpectCatalogMatchesFls(b, "hfs_builder_many.img");
    // Valid only after the helper has built the image. With a single leaf the walk would never
    // follow a link and the test would prove little.
    EXPECT_GT(b.CatalogLeafNodes(), 1u);
}

TEST(HfsSampleVolume, ProbeAndCatalogAgreeWithFls)
{
    const QString path = fmtest::SharedData("hfsplus.raw");
    if (path.isEmpty())
        GTEST_SKIP() << "hfsplus.raw not found in the shared data folder: skipped";
    FM_REQUIRE_TOOL("fls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    fmtest::TestImageDevice dev(f.readAll());
    MProbeResult r;
    ASSERT_TRUE(ProbeHfspBoot(&dev, &r));
    EXPECT_EQ(r.clusterSize, 4096u);
    // The file is the bare volume, with nothing before or after it, so both sizes must agree.
    EXPECT_EQ(r.size, quint64(f.size()));
    VolumeHeader vh;
    ASSERT_TRUE(ReadVolumeHeader(&dev, &vh));
    EXPECT_FALSE(IsJournaled(vh)); // this volume keeps no journal

    CatalogWalk walk;
    ASSERT_TRUE(ReadCatalog(&dev, &walk));
    EXPECT_FALSE(walk.endedEarly);
    hfstest::Listing fls;
    QString error;
    ASSERT_TRUE(hfstest::FlsListing(path, &fls, &error)) << error.toStdString();
    EXPECT_EQ(hfstest::CatalogListing(walk.entries), fls);
    // Two empty listings would also be equal; this known file shows that there was something to
    // compare.
    EXPECT_TRUE(fls.count("a_directory/a_file"));
}

// Leaf links that loop or leave the tree end the walk, never the process.
TEST(HfsCatalogWalk, BadLinksAndOffsetsEndTheItemNotTheWalk)
{
    HfsPlusBuilder b(4096, 1200);
    for (int i = 0; i < 60; ++i)
        b.AddFile(2, QStringLiteral("f%1.bin").arg(i, 3, 10, QLatin1Char('0')), QByteArray(10, 'z'));
    QByteArray clean;
    ASSERT_TRUE(b.Build(&clean));
    // Leaf 2 needs a leaf after it, otherwise cutting its forward link would lose no records.
    ASSERT_GE(b.CatalogLeafNodes(), 3u);
    VolumeHeader vh;
    ASSERT_TRUE(ParseVolumeHeader(Span(clean.mid(1024, 512)), &vh));
    const int catalogAt = int(vh.catalogFile.extents[0].startBlock) * 4096;
    // Node 0 is the tree's header node and node 1 the first leaf, so leaf 2 starts two nodes in;
    // node and block are both 4096 bytes here.
    const int leaf2 = catalogAt + 2 * 4096;

    fmtest::TestImageDevice cleanDev(clean);
    CatalogWalk all;
    ASSERT_TRUE(ReadCatalog(&cleanDev, &all));
    ASSERT_EQ(all.entries.size(), 61u); // 60 files and the root

    // The forward link is the big-endian number in bytes 0 to 3 of a node, so byte 3 = 1 points to
    // node 1, and 0x7F in byte 0 to a node far outside the tree. Bad links end the walk early. Bad
    // offsets cost only that leaf's records, and an inflated count costs none.
    const struct {
        const char *what;
        std::function<void(QByteArray &)> damage;
        bool endsEarly;
        bool losesRecords;
    } cases[] = {
        {"leaf 2 links back to leaf 1", [&](QByteArray &img) { img[leaf2 + 3] = 1, img[leaf2 + 2] = 0; }, true, true},
        {"leaf 2 links to itself", [&](QByteArray &img) { img[leaf2 + 3] = 2, img[leaf2 + 2] = 0; }, true, true},
        {"leaf 2 links past the tree", [&](QByteArray &img) { img[leaf2] = char(0x7F); }, true, true},
        {"every record offset of leaf 2 out of range",
         [&](QByteArray &img) {
             // Sets the high byte of the last 40 table entries, which makes each offset at least
             // 0xF000 = 61440, far past the 4096-byte node.
             for (int k = 0; k < 40; ++k)
                 img[leaf2 + 4096 - 2 * (k + 1)] = char(0xF0);
         },
         false, true},
        {"record count of leaf 2 far beyond the table", [&](QByteArray &img) { img[leaf2 + 10] = char(0x7F); }, false,
         false},
    };
    for (const auto &c : cases) {
        QByteArray img = clean;
        c.damage(img);
        fmtest::TestImageDevice dev(img);
        CatalogWalk walk;
        ASSERT_TRUE(ReadCatalog(&dev, &walk)) << c.what;
        EXPECT_EQ(walk.endedEarly, c.endsEarly) << c.what;
        if (c.losesRecords)
            EXPECT_LT(walk.entries.size(), all.entries.size()) << c.what;
        else
            EXPECT_EQ(hfstest::CatalogListing(walk.entries), hfstest::CatalogListing(all.entries)) << c.what;
        // Leaf 1 is read before the damage is met, so its records must survive in each case.
        EXPECT_GT(walk.entries.size(), 0u) << c.what;
        // A loop that was followed would read more nodes than there are leaves.
        EXPECT_LE(walk.nodesRead, b.CatalogLeafNodes()) << c.what;
    }
}

TEST(HfsFoundHeader, GeometryFromAVolumeHeaderFoundInsideALargerDevice)
{
    HfsPlusBuilder b(4096, 300);
    b.AddFile(2, "x.bin", QByteArray(100, 'x'));
    QByteArray img;
    ASSERT_TRUE(b.Build(&img));
    const int pad = 1 << 20;
    // The volume starts 1 MiB in and has 64 KiB behind it, so neither its start nor its end
    // coincides with the device's.
    QByteArray disk = QByteArray(pad, '\0') + img + QByteArray(65536, '\0');
    fmtest::TestImageDevice dev(disk);
    const QByteArray vh = img.mid(1024, 512);
    const auto *bytes = reinterpret_cast<const std::uint8_t *>(vh.constData());

    // The same header bytes are offered at both places HFS+ keeps them: 1024 bytes after the start
    // and 1024 before the end. Only the position tells them apart, and both must lead to the same
    // volume start and size.
    for (quint64 headerAt : {quint64(pad + 1024), quint64(pad) + img.size() - 1024}) {
        MDeviceGeometry g;
        quint32 nodeSize = 0;
        ASSERT_TRUE(ReadHfsVolumeHeader(&dev, headerAt, bytes, 512, &g, &nodeSize)) << headerAt;
        EXPECT_EQ(g.rangeStart, quint64(pad));
        EXPECT_EQ(g.size, quint64(img.size()));
        EXPECT_EQ(g.rangeEnd, quint64(pad) + img.size());
        EXPECT_EQ(g.clusterSize, 4096u);
        EXPECT_EQ(g.fileSystemType, 5);
        EXPECT_EQ(nodeSize, 4096u);
    }
    MDeviceGeometry g;
    // The header bytes are good, but the device holds no header at this offset, so they must not
    // be taken for a volume.
    EXPECT_FALSE(ReadHfsVolumeHeader(&dev, pad + 5000, bytes, 512, &g));

    VolumeHeader parsed;
    ASSERT_TRUE(ParseVolumeHeader(Span(vh), &parsed));
    const quint64 catalog = pad + quint64(parsed.catalogFile.extents[0].startBlock) * 4096;
    EXPECT_TRUE(IsHfsHeaderNode(&dev, catalog));
    EXPECT_FALSE(IsHfsHeaderNode(&dev, catalog + 4096));
    quint32 size = 0;
    // The node size is recorded in the header node, not in a leaf, so starting from a leaf it has
    // to be found by other means than reading a field there.
    ASSERT_TRUE(FindHfsNodeSize(&dev, catalog + 4096, &size)); // the first leaf node
    EXPECT_EQ(size, 4096u);
}

} // namespace

// The HFS+ deleted-file scan on journaled images from the test builder: what
// it finds in old catalog-node copies, what it leaves out, and how it copes
// with damaged nodes and unreadable journal steps.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QFile>
#include <QSet>

#include "QuietCallback.h"
#include "FmTestSupport.h"
#include "HfsLargeFork.h"
#include "HfsPlusBuilder.h"
#include "filemodel/MFileRecord.h"
#include "device/hfsp/MHFSP.h"
#include "device/hfsp/MHFSPDelete.h"
#include "HfspTestUtil.h"
#include "device/MClusterMap.h"
#include "ScanListing.h"
#include "TestImageDevice.h"

using hfstest::BuiltItem;
using hfstest::FileOptions;
using hfstest::HfsPlusBuilder;

namespace {

// Collects what a scan sends to its client, so a test can look at it after the run. The mutex and
// the atomics allow calls from more than one thread; the tests read progress without the lock,
// which is sound only once Run has returned. Setting cancelled before the run makes the first
// IsCancelled question answer true.
class RecordingCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        std::lock_guard<std::mutex> lock(m);
        // A scan progress event without data is skipped. The report is stored by value, so it
        // stays readable when the sender's own object is gone.
        if (code == MEvent_ScanProgress && data)
            progress.push_back(*static_cast<MCallbackProgress *>(data));
        return 0;
    }
    bool IsCancelled() override { return cancelled.load(); }
    void SetScanFinished(bool f) override { finished = f; }
    bool IsScanFinished() override { return finished.load(); }

    std::mutex m;
    std::vector<MCallbackProgress> progress;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
};

// A copy of the record fields the tests compare. It is needed because the sink releases the
// MFileRecord as soon as it has been read.
struct Found {
    QString name;
    quint32 parentId = 0;
    quint64 size = 0;
    quint32 attribute = 0;
    quint64 createTime = 0, changeTime = 0;
    // Pairs of first block and block count, in the order of the record's extent list, which is
    // also the order in which ReadRuns joins the data.
    std::vector<std::pair<quint64, quint64>> runs;
};

// Runs the scan over an image and collects what it reports, by id (the same
// record can come once per node copy; all copies must agree).
struct ScanResult {
    // A later copy of the same id replaces the earlier one, so byId.size() can be smaller than
    // posted.
    std::map<quint64, Found> byId;
    int posted = 0;
    // Set when two copies with one id differ in name or size. Runs, attribute and times are not
    // compared. Once set it stays set.
    bool disagreement = false;
};

// Installs a sink, runs the scan to its end and returns the copied records. It fits volumes with
// 4096-byte blocks only; a test with another block size has to set up the device and the sink
// itself.
ScanResult RunScan(fmtest::TestImageDevice &dev, RecordingCallback &cb)
{
    ScanResult out;
    dev.SetClusterSize(4096);
    auto *scan = new MHFSPDelete(&dev, &cb);
    // The sink writes into the local out by reference, so it may be called only while this
    // function is still active.
    scan->SetRecordSink([&](MFileRecord *r) {
        Found f;
        f.name = r->Name;
        f.parentId = quint32(r->parentId);
        f.size = r->Size;
        f.attribute = r->Attribute;
        f.createTime = r->CreateTime;
        f.changeTime = r->ChangeTime;
        // Extents form a linked list whose payload is a MRunPayload. An empty fork has a null head
        // and leaves runs empty.
        for (MExtentNode *n = r->extents; n; n = n->next) {
            auto *p = static_cast<MRunPayload *>(n->payload);
            f.runs.emplace_back(p->start, p->count);
        }
        ++out.posted;
        // The comparison has to come before the assignment to byId below, which overwrites the
        // earlier copy it is compared with.
        auto it = out.byId.find(r->id);
        if (it != out.byId.end() && (it->second.name != f.name || it->second.size != f.size))
            out.disagreement = true;
        out.byId[r->id] = f;
        // The sink gives back the record it was handed. This must be the last use of r; everything
        // needed later is in f or out by now.
        r->Release("test", __LINE__);
    });
    EXPECT_FALSE(scan->Run()); // the scan's result is false by design
    scan->Release();
    return out;
}

// Builds text for failure messages in the form "name(id) ", in ascending id order because byId is
// a sorted map.
std::string Names(const ScanResult &r)
{
    std::string out;
    for (const auto &[id, f] : r.byId)
        out += f.name.toStdString() + "(" + std::to_string(id) + ") ";
    return out;
}

// Reads the runs as whole 4096-byte blocks, joins them in list order and cuts the result to the
// file's size. A 3000-byte file in one block reads 4096 bytes and keeps the first 3000. The chunk
// length is cast to int, so this is for small test files, not for the 4 GiB fork.
QByteArray ReadRuns(fmtest::TestImageDevice &dev, const Found &f)
{
    QByteArray data;
    for (auto [start, count] : f.runs) {
        QByteArray chunk(int(count * 4096), '\0');
        // A failed read is reported here but does not stop the loop, so the caller's comparison
        // with the expected bytes still runs.
        EXPECT_TRUE(dev.ReadCluster(start, chunk.data(), quint32(chunk.size()), 0));
        data += chunk;
    }
    return data.left(int(f.size));
}

// Repeatable file contents from a linear congruential generator. The multiplier of the start value
// is odd, so different seeds give different start states, and data read from another file's blocks
// shows up as a mismatch.
QByteArray Pattern(int size, int seed)
{
    QByteArray b(size, '\0');
    quint32 x = 0x9E3779B9u * quint32(seed + 1);
    for (int i = 0; i < size; ++i) {
        // The arithmetic is unsigned on purpose: it wraps modulo 2^32, which is well defined.
        x = x * 1664525u + 1013904223u;
        // The top byte is taken because the low bits of such a generator repeat after very short
        // periods.
        b[i] = char(x >> 24);
    }
    return b;
}

// Keeps the builder next to the image it made, since the builder's items (ids, extents, dates,
// data) are the expected values the tests compare with. The volume has 800 blocks of 4096 bytes.
// The folder ids stay 0 until MakeVolume fills them.
struct Volume {
    HfsPlusBuilder b{4096, 800};
    quint32 docs = 0, old = 0;
    QByteArray image;
};

// Live files, deleted files (plain, fragmented, in a deleted folder), and the
// cases the scan must leave out.
void MakeVolume(Volume &v, bool journaled = true)
{
    HfsPlusBuilder &b = v.b;
    b.SetJournaled(journaled);
    // Folders come first because the ids returned here are the parents of the files added below.
    // Parent 2 is the root folder.
    v.docs = b.AddFolder(2, "docs");
    v.old = b.AddFolder(2, "old", /*deleted=*/true);
    b.AddFile(2, "live.txt", Pattern(5000, 1));
    b.AddFile(v.docs, "report.pdf", Pattern(12000, 2));
    b.AddFile(v.docs, "gone.txt", Pattern(3000, 3), {.deleted = true});
    b.AddFile(v.docs, "photo.jpg", Pattern(30000, 4), {.deleted = true, .fragments = 3});
    // The fixed creation date gives a known result: 3786912060 less the 2082844800 seconds between
    // the 1904 and 1970 epochs is 1704067260 in Unix time.
    b.AddFile(v.old, "inner.doc", Pattern(9000, 5), {.deleted = true, .createDate = 3786912000u + 60});
    // Deleted as well, but its first block is marked in use again, so the scan has to leave it out
    // although its old record is intact.
    b.AddFile(v.docs, "reused.bin", Pattern(6000, 6), {.deleted = true, .reuseFirstBlock = true});
    b.AddFile(v.docs, ".ds_store", Pattern(4000, 7), {.deleted = true});
    b.AddFile(v.docs, "empty.dat", QByteArray(), {.deleted = true});
    // Eleven blocks in eleven fragments, one block each: three extents more than a catalog record
    // has room for.
    b.AddFile(2, "scattered.bin", Pattern(11 * 4096, 8), {.deleted = true, .fragments = 11});
    QString error;
    // ASSERT macros return from the function they stand in, which is why this helper returns void.
    // A failure leaves MakeVolume, not the test that called it.
    ASSERT_TRUE(b.Build(&v.image, &error)) << error.toStdString();
}

// Returns the first item with exactly this name, or null. The pointer leads into the builder's own
// list, so use it only while the builder lives and gets no further items.
const BuiltItem *ItemNamed(const HfsPlusBuilder &b, const QString &name)
{
    for (const auto &it : b.Items())
        if (it.name == name)
            return &it;
    return nullptr;
}

TEST(HfsDeleteScan, ListsDeletedFilesFromOldNodeCopiesAndReadsThemBack)
{
    Volume v;
    MakeVolume(v);
    fmtest::TestImageDevice dev(v.image);
    RecordingCallback cb;
    const ScanResult r = RunScan(dev, cb);
    EXPECT_FALSE(r.disagreement);

    for (const char *name : {"gone.txt", "photo.jpg", "inner.doc"}) {
        const BuiltItem *it = ItemNamed(v.b, name);
        ASSERT_TRUE(it);
        // The lookup goes by catalog id, not by name, so a record with the right name under a
        // wrong id fails here.
        ASSERT_TRUE(r.byId.count(it->id)) << name << "; found: " << Names(r);
        const Found &f = r.byId.at(it->id);
        EXPECT_EQ(f.name, it->name);
        EXPECT_EQ(f.parentId, it->parentId) << name;
        EXPECT_EQ(f.size, quint64(it->data.size())) << name;
        // Files are reported as 0x50 and folders as 0x60. Both contain 0x40, the bit the tree test
        // below checks on deleted files.
        EXPECT_EQ(f.attribute, 0x50u) << name;
        // HFS+ counts seconds from 1904, the record from 1970. For inner.doc, 3786912060 must come
        // out as 1704067260.
        EXPECT_EQ(f.createTime, it->createDate - 2082844800ULL) << name;
        EXPECT_EQ(f.changeTime, it->modifyDate - 2082844800ULL) << name;
        // Checked before the read, so that a missing or extra run is told apart from wrong bytes.
        ASSERT_EQ(f.runs.size(), it->extents.size()) << name;
        EXPECT_EQ(ReadRuns(dev, f), it->data) << name << " does not read back byte-identical";
    }
    // Folders come as well, always marked deleted; they give the files their place.
    for (quint32 folder : {v.docs, v.old}) {
        // docs was not deleted and is still expected, unlike the live files, which must not
        // appear.
        ASSERT_TRUE(r.byId.count(folder));
        EXPECT_EQ(r.byId.at(folder).attribute, 0x60u);
        EXPECT_EQ(r.byId.at(folder).size, 0u);
        EXPECT_TRUE(r.byId.at(folder).runs.empty());
    }
    // Left out: live files (first block in use), a first block in use again,
    // .DS_Store in any case, and an empty data fork.
    for (const char *name : {"live.txt", "report.pdf", "reused.bin", ".ds_store", "empty.dat"})
        EXPECT_FALSE(r.byId.count(ItemNamed(v.b, name)->id)) << name;
}

// Blocks smaller than a node: every node copy spans several two-block steps
// and is read on its own from where it begins.
TEST(HfsDeleteScan, NodesLargerThanTheTwoBlockStepAreReadWhole)
{
    HfsPlusBuilder b(512, 6000);
    const quint32 docs = b.AddFolder(2, "docs");
    b.AddFile(docs, "keep.txt", Pattern(2000, 11));
    // 7000 bytes need 14 blocks of 512, split here over two extents.
    b.AddFile(docs, "lost.txt", Pattern(7000, 12), {.deleted = true, .fragments = 2});
    QByteArray img;
    ASSERT_TRUE(b.Build(&img));
    fmtest::TestImageDevice dev(img);
    // RunScan would set the cluster size to 4096, so this test makes its own device setup and sink
    // for 512-byte blocks.
    dev.SetClusterSize(512);
    RecordingCallback cb;
    ScanResult r;
    auto *scan = new MHFSPDelete(&dev, &cb);
    scan->SetRecordSink([&](MFileRecord *rec) {
        Found f;
        f.name = rec->Name;
        f.size = rec->Size;
        for (MExtentNode *n = rec->extents; n; n = n->next)
            f.runs.emplace_back(static_cast<MRunPayload *>(n->payload)->start, static_cast<MRunPayload *>(n->payload)->count);
        r.byId[rec->id] = f;
        rec->Release("test", __LINE__);
    });
    scan->Run();
    scan->Release();
    const BuiltItem *lost = ItemNamed(b, "lost.txt");
    ASSERT_TRUE(r.byId.count(lost->id)) << Names(r);
    EXPECT_EQ(r.byId.at(lost->id).size, 7000u);
    EXPECT_EQ(r.byId.at(lost->id).runs.size(), 2u);
    EXPECT_FALSE(r.byId.count(ItemNamed(b, "keep.txt")->id));
}

TEST(HfsDeleteScan, ReportsOnlyTheEightExtentsOfTheCatalogRecord)
{
    Volume v;
    MakeVolume(v);
    fmtest::TestImageDevice dev(v.image);
    RecordingCallback cb;
    const ScanResult r = RunScan(dev, cb);
    const BuiltItem *it = ItemNamed(v.b, "scattered.bin");
    // Makes sure the builder really produced eleven extents; with eight or fewer, the checks below
    // would prove nothing.
    ASSERT_EQ(it->extents.size(), 11u);
    ASSERT_TRUE(r.byId.count(it->id));
    const Found &f = r.byId.at(it->id);
    // An HFS+ catalog record stores the first eight extents of a fork; further ones live in the
    // extents overflow file. The scan reports what the record holds.
    ASSERT_EQ(f.runs.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f.runs[i].first, it->extents[i].startBlock);
        EXPECT_EQ(f.runs[i].second, it->extents[i].blockCount);
    }
    // The size stays that of the whole file, 45056 bytes, although the eight runs cover only 8 *
    // 4096 = 32768.
    EXPECT_EQ(f.size, quint64(it->data.size()));
}

// A deleted file of 4 GiB + 1,234 bytes, from a node copy written byte by
// byte into the journal: its size and extents come through whole.
TEST(HfsDeleteScan, AForkOfFourGibibytesKeepsItsSizeAndExtents)
{
    HfsPlusBuilder b(4096, 800);
    b.AddFolder(2, "docs");
    // The hand-made node has to be exactly one node long, so it is built with the builder's own
    // node size.
    b.AddJournalNode(hfstest::LargeForkLeafNode(int(b.NodeSize())));
    QByteArray img;
    ASSERT_TRUE(b.Build(&img));
    fmtest::TestImageDevice dev(img);
    RecordingCallback cb;
    const ScanResult r = RunScan(dev, cb);
    ASSERT_TRUE(r.byId.count(hfstest::kLargeForkId)) << Names(r);
    const Found &f = r.byId.at(hfstest::kLargeForkId);
    EXPECT_EQ(f.name, QStringLiteral("big.mov"));
    EXPECT_EQ(f.parentId, hfstest::kLargeForkParent);
    // 4 GiB + 1,234 is 4294968530, which does not fit in 32 bits; a size cut to 32 bits would
    // arrive as 1234.
    EXPECT_EQ(f.size, hfstest::kLargeForkSize);
    EXPECT_EQ(f.attribute, 0x50u);
    // The count is asserted first because the loop below indexes the expected table by the number
    // of runs found.
    ASSERT_EQ(f.runs.size(), std::size(hfstest::kLargeForkExtents));
    for (std::size_t i = 0; i < f.runs.size(); ++i) {
        EXPECT_EQ(f.runs[i].first, hfstest::kLargeForkExtents[i].start) << i;
        EXPECT_EQ(f.runs[i].second, hfstest::kLargeForkExtents[i].count) << i;
    }
}

TEST(HfsDeleteScan, AVolumeWithoutJournalYieldsNothing)
{
    Volume v;
    MakeVolume(v, /*journaled=*/false);
    fmtest::TestImageDevice dev(v.image);
    RecordingCallback cb;
    const ScanResult r = RunScan(dev, cb);
    EXPECT_EQ(r.posted, 0);
    // Not even the closing report is sent: without a journal the scan ends before it reports
    // progress.
    EXPECT_TRUE(cb.progress.empty());
}

TEST(HfsDeleteScan, ProgressEndsWithAFullWindow)
{
    Volume v;
    MakeVolume(v);
    fmtest::TestImageDevice dev(v.image);
    RecordingCallback cb;
    RunScan(dev, cb);
    ASSERT_GE(cb.progress.size(), 2u);
    // The window is 4 GiB counted in blocks: 4294967296 / 4096 = 1048576, far more than the 800
    // blocks of the volume. Progress is therefore not measured against the volume's size.
    const quint64 window = (quint64(1) << 32) / 4096;
    EXPECT_EQ(cb.progress.back().done, window);
    EXPECT_EQ(cb.progress.back().total, window);
    EXPECT_EQ(cb.progress.back().stage, 1u);
    // Reports must grow strictly up to the one before the last. The last is left out because it
    // jumps to the full window and was checked above.
    for (std::size_t i = 1; i + 1 < cb.progress.size(); ++i)
        EXPECT_GT(cb.progress[i].done, cb.progress[i - 1].done);
}

// Damaged copies: offsets out of range, pointing into the offset table, keys
// that claim the whole node. The damaged items go; the rest of the node and
// the scan go on.
TEST(HfsDeleteScan, DamagedNodeCopiesEndTheItemNotTheScan)
{
    // Each case edits one whole node in place. The last one overwrites the first 12 bytes, which
    // in an HFS+ node hold both links, kind, height and record count.
    const struct {
        const char *what;
        std::function<void(QByteArray &)> damage;
    } cases[] = {
        {"every offset past the node",
         [](QByteArray &n) {
             // Record offsets are two-byte big-endian values stored backwards from the node's end:
             // offset k is at size - 2 * (k + 1). Starting at k = 1 leaves the first record's
             // offset intact. The value written is 0xFFF0, or 65520.
             for (int k = 1; k < 12; ++k)
                 n[n.size() - 2 * (k + 1)] = char(0xFF), n[n.size() - 2 * (k + 1) + 1] = char(0xF0);
         }},
        {"offsets into the offset table",
         [](QByteArray &n) {
             // Points the records at size - 4, which is the slot of offset 1 itself. In a node of
             // 4096 bytes that is 4092, stored as 0x0F 0xFC.
             for (int k = 1; k < 12; ++k)
                 n[n.size() - 2 * (k + 1)] = char((n.size() - 4) >> 8), n[n.size() - 2 * (k + 1) + 1] = char(n.size() - 4);
         }},
        {"key lengths of 0xFFFF",
         [](QByteArray &n) {
             for (int k = 1; k < 12; ++k) {
                 // Reads the record's offset back from the table; a record starts with its
                 // two-byte key length, which is what gets overwritten.
                 const int at = (quint8(n[n.size() - 2 * (k + 1)]) << 8) | quint8(n[n.size() - 2 * (k + 1) + 1]);
                 // Unused slots can hold zero or any other value, so only offsets that leave room
                 // for two bytes inside the node are written to.
                 if (at > 0 && at + 1 < n.size())
                     n[at] = char(0xFF), n[at + 1] = char(0xFF);
             }
         }},
        {"record count and links garbage", [](QByteArray &n) { n.replace(0, 12, QByteArray(12, char(0xFF))); }},
    };
    for (const auto &c : cases) {
        Volume v;
        // Damage the first old copy; a second, clean volume tells what a clean scan finds.
        v.b.SetOldNodeHook([&](int index, QByteArray &node) {
            // Only the first old copy is damaged; the other copies stay as built.
            if (index == 0)
                c.damage(node);
        });
        // The hook has to be set before this call, because the image is built inside MakeVolume.
        MakeVolume(v);
        fmtest::TestImageDevice dev(v.image);
        RecordingCallback cb;
        const ScanResult r = RunScan(dev, cb);
        EXPECT_FALSE(r.disagreement) << c.what;
        // Damage may cost records, but a record that does come must still have a valid attribute
        // and a name.
        for (const auto &[id, f] : r.byId) {
            EXPECT_TRUE(f.attribute == 0x50u || f.attribute == 0x60u) << c.what;
            EXPECT_FALSE(f.name.isEmpty()) << c.what;
        }
        // The live copy later in the journal is still read.
        EXPECT_TRUE(r.byId.count(v.docs)) << c.what << "; found: " << Names(r);
        // The scan reached its end: the last progress report is the full window.
        ASSERT_FALSE(cb.progress.empty()) << c.what;
        EXPECT_EQ(cb.progress.back().done, cb.progress.back().total) << c.what;
    }
}

// An unreadable sector of the journal costs the node copies it holds: the
// walk reads on past it, files whose records lie in other copies are still
// found, and the final report comes as ever.
TEST(HfsDeleteScan, AnUnreadableSectorCostsOnlyTheNodeCopiesItHolds)
{
    HfsPlusBuilder b(4096, 1200);
    // Names of 56 or 57 characters take 112 or 114 bytes each in UTF-16, so sixty records spread
    // over several nodes and one bad sector cannot hit them all.
    for (int n = 0; n < 60; ++n)
        b.AddFile(2, QStringLiteral("deleted file %1 with a name long enough to fill nodes.bin").arg(n),
                  Pattern(3000, n), {.deleted = true});
    b.AddFile(2, "live.txt", Pattern(5000, 99));
    QByteArray image;
    QString error;
    ASSERT_TRUE(b.Build(&image, &error)) << error.toStdString();
    // The builder gives a block number here, while FirstJournalCopy is used as a byte offset; the
    // ranges below are in bytes.
    const quint64 jib = quint64(b.JournalInfoBlock()) * 4096;
    const quint64 firstCopy = b.FirstJournalCopy();
    struct Case {
        const char *what;
        quint64 from, to;
    };
    // Ranges are half open: to is the first byte that reads again. The two sector cases cover 512
    // bytes each.
    const Case cases[] = {
        {"the journal info block", jib, jib + 4096},
        {"a sector amid the second node copy", firstCopy + b.NodeSize() + 2048, firstCopy + b.NodeSize() + 2560},
        {"the last sector of the first copy", firstCopy + b.NodeSize() - 512, firstCopy + b.NodeSize()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new device for each case, so the failing range of the previous case does not carry
        // over.
        fmtest::TestImageDevice dev(image);
        dev.FailReads(c.from, c.to);
        RecordingCallback cb;
        const ScanResult r = RunScan(dev, cb);
        EXPECT_FALSE(r.disagreement);
        int lost = 0;
        for (const BuiltItem &it : b.Items()) {
            if (!it.deleted || it.folder)
                continue;
            bool readable = false;
            // A record can lie in several copies of its node. One copy entirely outside the bad
            // range is enough for the file to count as findable.
            for (quint64 copy : hfstest::JournalCopiesHolding(image, firstCopy, b.NodeSize(), it.name)) {
                const quint64 start = firstCopy + copy * b.NodeSize();
                // A copy is readable if it starts at or after the range's end or ends at or before
                // its start. In the second case the first copy ends 2048 bytes before the range
                // and counts, while the second copy contains it and does not.
                readable = readable || start >= c.to || start + b.NodeSize() <= c.from;
            }
            // Holds in both directions: a file with a readable copy must be found, and one without
            // must not be.
            EXPECT_EQ(r.byId.count(it.id) != 0, readable) << it.name.toStdString();
            lost += readable ? 0 : 1;
        }
        // Losing the journal info block must cost no file at all, while either sector within the
        // copies must cost at least one.
        EXPECT_EQ(lost != 0, c.from >= firstCopy) << "the bad sector held no copy's record, or one off the copies did";
        EXPECT_LT(lost, 60);
        ASSERT_FALSE(cb.progress.empty());
        EXPECT_EQ(cb.progress.back().done, cb.progress.back().total);
    }
}

TEST(HfsDeleteScan, ACancelledScanStopsAtOnce)
{
    Volume v;
    MakeVolume(v);
    fmtest::TestImageDevice dev(v.image);
    RecordingCallback cb;
    // Set before the run, so that the scan's first question is already answered with true.
    cb.cancelled = true;
    const ScanResult r = RunScan(dev, cb);
    EXPECT_EQ(r.posted, 0);
}

// Through the real device, file manager and tree builder: the deleted files
// land in their folders with the names and sizes fls lists for the same
// volume before the deletion, and read back byte-identical.
TEST(HfsDeleteScan, DeletedFilesLandInTheirFoldersAndReadBack)
{
    FM_REQUIRE_TOOL("fls");
    Volume v;
    MakeVolume(v);
    // The process id in the name keeps test processes running side by side from overwriting each
    // other's image.
    const QString path = fmtest::FixtureDir() + QStringLiteral("/hfs_scan_%1.img").arg(QCoreApplication::applicationPid());
    {
        // The inner scope closes the file, and so flushes it, before the device opens it by path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(v.image) == v.image.size());
    }
    // The same volume as it was before the deletion, for fls to list.
    Volume beforeDeletion;
    {
        HfsPlusBuilder &b = beforeDeletion.b;
        // Items are added again in their old order, so the new volume hands out the same ids and
        // the stored parent ids still fit. The deleted option is left off, which makes the files
        // live for fls.
        for (const BuiltItem &it : v.b.Items()) {
            if (it.folder)
                b.AddFolder(it.parentId, it.name);
            else if (it.extents.size() <= 8)
                b.AddFile(it.parentId, it.name, it.data, {.fragments = int(it.extents.size())});
            else
                b.AddFolder(2, "placeholder_" + it.name); // keeps the ids in step
        }
    }
    const QString beforePath = path + ".before";
    ASSERT_TRUE(beforeDeletion.b.BuildToFile(beforePath));
    hfstest::Listing fls;
    QString error;
    ASSERT_TRUE(hfstest::FlsListing(beforePath, &fls, &error)) << error.toStdString();
    QFile::remove(beforePath);

    MDevice *device = scantest::OpenPartitionImage(path);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->GetFileSystemType(), 5);
    EXPECT_EQ(device->GetClusterSize(), 4096u);
    scantest::Tree tree;
    ASSERT_TRUE(scantest::ScanTree(device, &tree));
    // The tree keeps its own copy of the file contents, so the device can go before the
    // comparisons. The image file is removed only after the device.
    delete device;
    QFile::remove(path);

    for (const char *name : {"gone.txt", "photo.jpg", "inner.doc"}) {
        const BuiltItem *it = ItemNamed(v.b, name);
        // Of the three files only inner.doc has the deleted folder as its parent, so it must still
        // land under old/.
        const QString where = it->parentId == v.docs ? "docs/" : "old/";
        const QString p = where + name;
        ASSERT_TRUE(fls.count(p)) << p.toStdString();
        ASSERT_TRUE(tree.count(p)) << p.toStdString() << " not in the scanned tree";
        EXPECT_EQ(tree[p].size, fls[p].size) << p.toStdString();
        EXPECT_TRUE(tree[p].attribute & 0x40) << p.toStdString();
        EXPECT_EQ(tree[p].data, it->data) << p.toStdString() << " does not read back byte-identical";
    }
    EXPECT_TRUE(tree.count("docs") && tree["docs"].folder);
    for (const char *p : {"live.txt", "docs/report.pdf", "docs/reused.bin", "docs/.ds_store", "docs/empty.dat"})
        EXPECT_FALSE(tree.count(p)) << p;
}

// The catalog record as a file record, alone: the block-size estimate is
// logical size / total blocks when that is a whole multiple of 512.
TEST(HfsAnalyzeNode, FileRecordFieldsAndBlockSizeEstimate)
{
    // 8192 bytes in two blocks give 4096, as do 4096 bytes in one. 5000 bytes in two blocks give
    // 2500, which is not a multiple of 512, so no estimate is written.
    const struct {
        int size;
        quint32 estimate; // 0: none written
    } cases[] = {{8192, 4096}, {5000, 0}, {4096, 4096}};
    for (const auto &c : cases) {
        HfsPlusBuilder b;
        b.AddFile(2, "one.bin", QByteArray(c.size, 'o'), {.fragments = 1});
        QByteArray img;
        ASSERT_TRUE(b.Build(&img));
        std::vector<const BuiltItem *> items{&b.Items()[0]};
        const QByteArray node = b.MakeLeafNode(items);
        // The span only points at the node's bytes; node must stay alive and unchanged while it is
        // used.
        const MHFSP::ByteSpan span(reinterpret_cast<const std::uint8_t *>(node.constData()), node.size());
        int files = 0;
        // Tries as many indexes as two-byte offsets could fit in the node, far beyond the real
        // record count. Indexes without a record must simply return false.
        for (quint32 k = 0; k < quint32(node.size()) / 2; ++k) {
            MFileRecord *r = nullptr;
            // Reset in each round, so a 0 afterwards means that this call wrote no estimate.
            quint32 estimate = 0;
            if (!MHFSP::AnalyzeNode(span, k, &estimate, &r, nullptr))
                continue;
            if (r->Attribute == 0x50) {
                ++files;
                EXPECT_EQ(r->Name, QStringLiteral("one.bin"));
                EXPECT_EQ(r->Size, quint64(c.size));
                EXPECT_EQ(r->parentId, 2u);
                EXPECT_EQ(r->id, b.Items()[0].id);
                EXPECT_EQ(estimate, c.estimate) << c.size;
                ASSERT_TRUE(r->extents);
                EXPECT_EQ(static_cast<MRunPayload *>(r->extents->payload)->start, b.Items()[0].extents[0].startBlock);
                EXPECT_EQ(r->extents->next, nullptr);
            }
            r->Release("test", __LINE__);
        }
        EXPECT_EQ(files, 1) << c.size;
    }
}

TEST(HfsClusterMap, AllocationFileBecomesRunsInBlockOrder)
{
    Volume v;
    MakeVolume(v);
    fmtest::TestImageDevice dev(v.image);
    MClusterRunList runs;
    MClusterMapSink sink(&runs, 0, 4096, 512);
    ASSERT_TRUE(MHFSP::LoadHfspClusterMap(&dev, &sink));
    int cursor = 0;
    // Takes a block number and turns it into a byte offset for the lookup. The cursor is shared by
    // all lookups, which jump back and forth, so the answer must not depend on their order.
    auto used = [&](quint64 block) { return ClusterRunIsUsed(runs, 512, &cursor, block * 4096) != 0; };
    EXPECT_TRUE(used(0));       // volume header
    EXPECT_TRUE(used(800 - 1)); // alternate volume header
    for (const BuiltItem &it : v.b.Items()) {
        if (it.folder || it.extents.empty())
            continue;
        // A deleted file's first block is free unless the builder marked it as used again.
        const bool expectUsed = !it.deleted || it.firstBlockReused;
        EXPECT_EQ(used(it.extents.front().startBlock), expectUsed) << it.name.toStdString();
    }
    quint64 sectors = 0;
    for (const MClusterRun &r : runs)
        sectors += r.length;
    // Run lengths are in 512-byte sectors, eight to a block: 800 * 8 = 6400. Free runs count as
    // well as used ones.
    EXPECT_EQ(sectors, 800u * 8); // exactly the volume's blocks
}

} // namespace

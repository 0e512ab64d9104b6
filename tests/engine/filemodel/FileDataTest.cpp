#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "MemDevice.h"
#include "TestCallback.h"
#include "TreeHelpers.h"
#include "filemodel/MNTFSDecompress.h"

namespace {
constexpr int kCluster = 512;

QByteArray Pattern(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i / kCluster) * 13 + (i * 7) % 256);
    return bytes;
}

MExtentNode *ExtentRuns(std::initializer_list<std::pair<quint64, quint64>> runs)
{
    MExtentNode *head = nullptr;
    MExtentNode **tail = &head;
    for (auto [s, c] : runs) {
        *tail = NewRunNode(s, c);
        tail = &(*tail)->next;
    }
    return head;
}

QByteArray Clusters(const QByteArray &disk, quint64 start, quint64 count)
{
    return disk.mid(int(start * kCluster), int(count * kCluster));
}

// One LZNT1 chunk of 4096 bytes of `c`: a literal and one back-reference.
QByteArray RepeatChunk(char c)
{
    QByteArray chunk;
    chunk.append(char(0x03)).append(char(0xB0)); // compressed, 6 bytes in all
    chunk.append(char(0x02));                     // token 0 literal, token 1 reference
    chunk.append(c);
    chunk.append(char(0xFC)).append(char(0x0F)); // offset 1, length 4095
    return chunk;
}

struct Data {
    QByteArray disk = Pattern(64 * kCluster);
    MemDevice device{disk};
    TestCallback cb;
    MFileManager manager{&device};
    MFileRecord *record = NewFileRecord();
    Data() { manager.SetCallback(&cb); }
    ~Data() { record->Release(__func__, __LINE__); }
    MFileID Id() const { return record->ToId(); }
};
} // namespace

TEST(FileData, RunListReadsWithOffsetsAndLengths)
{
    Data d;
    d.record->Attribute = MATTR_FILE;
    d.record->extents = ExtentRuns({{10, 2}, {40, 1}, {5, 2}});
    const QByteArray file = Clusters(d.disk, 10, 2) + Clusters(d.disk, 40, 1) + Clusters(d.disk, 5, 2);
    struct Case {
        quint64 offset;
        quint32 length;
        bool ok;
    } cases[] = {
        {0, 5 * kCluster, true},   {0, kCluster, true},          {kCluster, 2 * kCluster, true},
        {100, 2 * kCluster, true}, {3 * kCluster, kCluster, true}, {4 * kCluster, kCluster, true},
        {0, 100, false},
    };
    for (const Case &c : cases) {
        QByteArray buf(int(c.length), char(0x5A));
        EXPECT_EQ(d.manager.ReadFileData(d.Id(), c.offset, buf.data(), c.length), c.ok) << c.offset << "+" << c.length;
        if (c.ok) {
            EXPECT_EQ(buf, file.mid(int(c.offset), int(c.length))) << c.offset << "+" << c.length;
        }
    }
    // Past the last run: true, the rest of the buffer untouched.
    QByteArray buf(8 * kCluster, char(0x5A));
    EXPECT_TRUE(d.manager.ReadFileData(d.Id(), 0, buf.data(), quint32(buf.size())));
    EXPECT_EQ(buf.left(5 * kCluster), file);
    EXPECT_EQ(buf.mid(5 * kCluster), QByteArray(3 * kCluster, char(0x5A)));
}

TEST(FileData, ResidentDataIgnoresOffsetAndNeedsRoom)
{
    Data d;
    d.record->Attribute = MATTR_FILE;
    const QByteArray content = Pattern(300);
    d.record->extents = NewResidentNode(content.constData(), 300);
    QByteArray big(4096, '\0');
    EXPECT_TRUE(d.manager.ReadFileData(d.Id(), 1000, big.data(), 4096));
    EXPECT_EQ(big.left(300), content);
    QByteArray small(200, '\0');
    EXPECT_FALSE(d.manager.ReadFileData(d.Id(), 0, small.data(), 200));
}

TEST(FileData, SparseHolesReadAsZeros)
{
    Data d;
    d.record->Attribute = MATTR_FILE | MATTR_SPARSE;
    d.record->extents = ExtentRuns({{10, 1}, {0, 2}, {20, 1}});
    QByteArray buf(4 * kCluster, char(0x5A));
    ASSERT_TRUE(d.manager.ReadFileData(d.Id(), 0, buf.data(), quint32(buf.size())));
    EXPECT_EQ(buf, Clusters(d.disk, 10, 1) + QByteArray(2 * kCluster, '\0') + Clusters(d.disk, 20, 1));
}

TEST(FileData, CompressedUnitThenPlainUnit)
{
    Data d;
    // Unit 1: one stored cluster holding two LZNT1 chunks, 15 sparse clusters
    // (16 x 512 = 8192 bytes expanded). Unit 2: 16 plain clusters.
    QByteArray stored = RepeatChunk('A') + RepeatChunk('B');
    stored.append(QByteArray(kCluster - stored.size(), '\0'));
    QByteArray probe(8192, '\0');
    quint32 produced = 0;
    ASSERT_EQ(MNTFS_Decompress(reinterpret_cast<const quint8 *>(stored.constData()), quint32(stored.size()),
                               reinterpret_cast<quint8 *>(probe.data()), 8192, &produced),
              0);
    d.device.Bytes().replace(30 * kCluster, kCluster, stored);
    d.record->Attribute = MATTR_FILE | MATTR_COMPRESSED;
    d.record->extents = ExtentRuns({{30, 1}, {0, 15}, {40, 16}});
    const QByteArray expected = QByteArray(4096, 'A') + QByteArray(4096, 'B') + Clusters(d.device.Bytes(), 40, 16);

    QByteArray all(32 * kCluster, '\0');
    ASSERT_TRUE(d.manager.ReadFileData(d.Id(), 0, all.data(), quint32(all.size())));
    EXPECT_EQ(all, expected);
    struct Case {
        quint64 offset;
        quint32 length;
    } cases[] = {{4096, 512}, {7680, 1024}, {8192, 512}, {8192 + 1024, 2048}, {512, 8192}};
    for (const Case &c : cases) {
        QByteArray buf(int(c.length), '\0');
        ASSERT_TRUE(d.manager.ReadFileData(d.Id(), c.offset, buf.data(), c.length)) << c.offset;
        EXPECT_EQ(buf, expected.mid(int(c.offset), int(c.length))) << c.offset;
    }
    QByteArray odd(100, '\0');
    EXPECT_FALSE(d.manager.ReadFileData(d.Id(), 0, odd.data(), 100));
}

TEST(FileData, BrokenCompressedUnitFails)
{
    Data d;
    d.device.Bytes().replace(30 * kCluster, 4, QByteArray("\xff\xbf\x00\x00", 4)); // chunk claims 4098 bytes
    d.record->Attribute = MATTR_FILE | MATTR_COMPRESSED;
    d.record->extents = ExtentRuns({{30, 1}, {0, 15}});
    QByteArray buf(16 * kCluster, '\0');
    EXPECT_FALSE(d.manager.ReadFileData(d.Id(), 0, buf.data(), quint32(buf.size())));
}

// A bad sector costs only itself: ReadFileData refuses a request that holds
// one; the salvaging read gives the rest of the request as it is, zeros only
// in the bad sector, and counts the file's bytes it lost. A compressed unit
// with a bad sector is not expanded from damaged bytes: all of it is zeros
// and counted.
TEST(FileData, TheSalvagingReadKeepsEveryByteButTheBadSectorsAndCountsThem)
{
    QByteArray stored = RepeatChunk('A') + RepeatChunk('B');
    stored.append(QByteArray(kCluster - stored.size(), '\0'));
    const struct {
        const char *what;
        std::initializer_list<std::pair<quint64, quint64>> runs;
        quint32 attribute;
        quint64 size;         // the record's size
        quint64 badCluster;   // the one cluster of the disk that cannot be read
        quint64 offset;       // the request, in bytes of the file
        quint32 length;
        quint64 zeroFrom, zeroBytes; // what the request then holds as zeros (offsets in it)
        quint64 unreadable;
    } cases[] = {
        {"a bad sector in the middle of a run", {{10, 8}}, MATTR_FILE, 8 * kCluster, 13, 0, 8 * kCluster,
         3 * kCluster, kCluster, kCluster},
        {"a bad sector in the second run", {{10, 2}, {20, 4}}, MATTR_FILE, 6 * kCluster, 21, kCluster, 4 * kCluster,
         2 * kCluster, kCluster, kCluster},
        {"a bad sector past the file's size", {{10, 4}}, MATTR_FILE, 2 * kCluster + 100, 13, 0, 4 * kCluster,
         3 * kCluster, kCluster, 0},
        {"a compressed unit with a bad sector", {{30, 1}, {0, 15}, {40, 16}}, MATTR_FILE | MATTR_COMPRESSED,
         32 * kCluster, 30, 0, 32 * kCluster, 0, 16 * kCluster, 16 * kCluster},
        {"a compressed unit read from its middle", {{30, 1}, {0, 15}, {40, 16}}, MATTR_FILE | MATTR_COMPRESSED,
         32 * kCluster, 30, 4096, 8 * kCluster + 4096, 0, 4096, 4096},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Data d;
        d.device.Bytes().replace(30 * kCluster, kCluster, stored);
        const QByteArray expandedUnit = QByteArray(4096, 'A') + QByteArray(4096, 'B');
        // The file as the disk holds it when every sector reads.
        QByteArray file;
        for (auto [start, count] : c.runs)
            file += start == 30 ? expandedUnit : start == 0 ? QByteArray() : Clusters(d.device.Bytes(), start, count);
        d.device.FailReads(c.badCluster * kCluster, c.badCluster * kCluster + kCluster);
        d.record->Attribute = c.attribute;
        d.record->Size = c.size;
        d.record->extents = ExtentRuns(c.runs);

        QByteArray strict(int(c.length), char(0x5A));
        EXPECT_FALSE(d.manager.ReadFileData(d.Id(), c.offset, strict.data(), c.length));
        QByteArray salvaged(int(c.length), char(0x5A));
        MReadLoss loss;
        ASSERT_TRUE(d.manager.ReadFileDataSalvaged(d.Id(), c.offset, salvaged.data(), c.length, &loss));
        QByteArray expected = file.mid(int(c.offset), int(c.length));
        expected.replace(int(c.zeroFrom), int(c.zeroBytes), QByteArray(int(c.zeroBytes), '\0'));
        EXPECT_EQ(salvaged, expected);
        EXPECT_EQ(loss.unreadable, c.unreadable);
        // Where in the file the lost bytes lie.
        if (c.unreadable == 0) {
            EXPECT_TRUE(loss.ranges.isEmpty());
        } else {
            ASSERT_EQ(loss.ranges.size(), 1);
            EXPECT_EQ(loss.ranges[0].offset, c.offset + c.zeroFrom);
            EXPECT_EQ(loss.ranges[0].length, c.unreadable);
        }
    }
}

// A run list whose chain could not be read past some point (a known
// length), or whose later part is a guess: the strict read refuses the
// unknown bytes and gives the rest, the salvaging read gives zeros there and
// counts them as unplaced, and it counts the guessed bytes it gives.
TEST(FileData, BytesPastAChainThatCouldNotBeReadAreRefusedAndGuessedOnesAreCounted)
{
    Data d;
    d.record->Attribute = MATTR_FILE | MATTR_CHAIN_UNREAD;
    d.record->Size = 5 * kCluster - 100;
    d.record->extents = ExtentRuns({{10, 2}, {20, 1}});
    AppendExtentNode(&d.record->extents, NewKnownNode(3 * kCluster));
    const QByteArray known = Clusters(d.disk, 10, 2) + Clusters(d.disk, 20, 1);
    const struct {
        quint64 offset;
        quint32 length;
        bool strict;       // the strict read succeeds
        quint64 unplaced;  // bytes the salvaging read counts as not placed
    } cases[] = {
        {0, 3 * kCluster, true, 0},
        {kCluster, kCluster, true, 0},
        {0, 5 * kCluster, false, 2 * kCluster - 100},
        {2 * kCluster, 2 * kCluster, false, kCluster},
        {4 * kCluster, kCluster, false, kCluster - 100}, // past the size counts nothing
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.length));
        QByteArray strict(int(c.length), char(0x5A));
        EXPECT_EQ(d.manager.ReadFileData(d.Id(), c.offset, strict.data(), c.length), c.strict);
        QByteArray salvaged(int(c.length), char(0x5A));
        MReadLoss loss;
        ASSERT_TRUE(d.manager.ReadFileDataSalvaged(d.Id(), c.offset, salvaged.data(), c.length, &loss));
        EXPECT_EQ(loss.unplaced, c.unplaced);
        EXPECT_EQ(loss.unreadable, c.unplaced);
        const QByteArray expected = (known + QByteArray(2 * kCluster, '\0')).mid(int(c.offset), int(c.length));
        EXPECT_EQ(salvaged, expected);
        if (c.strict) {
            EXPECT_EQ(strict, expected);
        }
    }

    // Guessed from the second cluster on: every byte is given, those from
    // there on (below the size) are counted.
    Data g;
    g.record->Attribute = MATTR_FILE | MATTR_CHAIN_GUESSED;
    g.record->Size = 3 * kCluster - 10;
    g.record->extents = ExtentRuns({{30, 3}});
    AppendExtentNode(&g.record->extents, NewGuessedNode(kCluster));
    QByteArray buf(3 * kCluster, '\0');
    MReadLoss loss;
    ASSERT_TRUE(g.manager.ReadFileDataSalvaged(g.Id(), 0, buf.data(), 3 * kCluster, &loss));
    EXPECT_EQ(buf, Clusters(g.disk, 30, 3));
    EXPECT_EQ(loss.guessed, quint64(2 * kCluster - 10));
    EXPECT_EQ(loss.unreadable, 0u);
    EXPECT_TRUE(g.manager.ReadFileData(g.Id(), 0, buf.data(), 3 * kCluster));
}

TEST(FileData, LocationSlots)
{
    // Reading unsaved-Office sources is the Office lister's to test (it limits
    // them to its conversion folder); here only the location slots.
    Data d;
    d.record->extents = NewPathNode("/tmp/src.docx");
    quint64 v = 0;
    EXPECT_FALSE(d.manager.GetFirstClusterOffset(d.Id(), &v));
    EXPECT_TRUE(d.manager.GetFirstExtentLength(d.Id(), &v));
    EXPECT_EQ(v, 1u);

    FreeExtentList(d.record->extents);
    d.record->extents = ExtentRuns({{12, 3}, {50, 1}});
    d.device.SetStartOffset(1024);
    EXPECT_TRUE(d.manager.GetFirstClusterOffset(d.Id(), &v));
    EXPECT_EQ(v, 1024u + 12 * kCluster);
    EXPECT_TRUE(d.manager.GetFirstExtentLength(d.Id(), &v));
    EXPECT_EQ(v, 3u);
    QList<MExtentRun> runs{MExtentRun{1, 1}};
    d.manager.GetExtents(d.Id(), &runs);
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[1].startCluster, 12u);
    EXPECT_EQ(runs[2].clusterCount, 1u);
}

TEST(FileData, HeaderCheckVerdictsAreCached)
{
    Data d;
    MFileID root = 0;
    d.manager.GetRoot(&root); // takes the cluster size
    struct Case {
        const char *name;
        quint64 size;
        bool zeroHead;
        bool corrupt;
        quint32 bit;
    } cases[] = {
        {"readme", 10, false, false, MATTR_HEADER_OK},
        {"empty.txt", 0, false, false, MATTR_HEADER_OK},
        {"zeros.jpg", 10, true, true, MATTR_HEADER_BAD},
        // The carving core knows no signature for this extension here: fits.
        {"data.xyz", 10, false, false, MATTR_HEADER_OK},
    };
    for (const Case &c : cases) {
        MFileRecord *r = NewFileRecord();
        r->Name = c.name;
        r->Size = c.size;
        r->Attribute = MATTR_FILE;
        r->extents = ExtentRuns({{quint64(c.zeroHead ? 60 : 10), 1}});
        if (c.zeroHead)
            d.device.Bytes().replace(60 * kCluster, kCluster, QByteArray(kCluster, '\0'));
        const int readsBefore = d.device.Reads();
        EXPECT_EQ(d.manager.IsHeaderCorrupt(r->ToId()), c.corrupt) << c.name;
        EXPECT_TRUE(r->Attribute & c.bit) << c.name;
        const int readsAfter = d.device.Reads();
        EXPECT_EQ(d.manager.IsHeaderCorrupt(r->ToId()), c.corrupt) << c.name;
        EXPECT_EQ(d.device.Reads(), readsAfter) << c.name << ": second check reads nothing";
        if (c.size == 0 || !QString(c.name).contains('.')) {
            EXPECT_EQ(readsAfter, readsBefore) << c.name << ": nothing to read";
        }
        r->Release(__func__, __LINE__);
    }
    // A freed record counts as corrupt.
    MFileRecord *gone = NewFileRecord();
    const MFileID goneId = gone->ToId();
    gone->Release(__func__, __LINE__);
    EXPECT_TRUE(d.manager.IsHeaderCorrupt(goneId));
    d.manager.Clear();
}

// A header check needs only the carving core's signatures: it adds no
// record to the checked volume's tree and never asks the volume's scan
// callback. The preview loader checks headers on its own thread long after
// the scan, when the callback's owner may have freed it; a tree builder
// started then called into whatever lay at the old address. ctest runs each
// case in a process of its own, so this check is the one that makes the
// process-wide core.
TEST(FileData, AHeaderCheckLeavesTheTreeAndTheScanCallbackAlone)
{
    struct Tripwire : TestCallback {
        std::atomic<int> asked{0};
        bool IsCancelled() override { return ++asked, false; }
        bool IsScanFinished() override { return ++asked, true; }
    };
    QByteArray disk = Pattern(64 * kCluster);
    // A JPEG head at cluster 10.
    disk.replace(10 * kCluster, 4, QByteArray("\xFF\xD8\xFF\xE0", 4));
    MemDevice device{disk};
    Tripwire cb;
    MFileManager manager{&device};
    device.SetFileManager(&manager); // as every device the engine makes
    manager.SetCallback(&cb);
    MFileID root = 0;
    manager.GetRoot(&root);
    cb.SetScanFinished(true);
    const std::string before = Listing(manager).join('\n').toStdString();
    MFileRecord *photo = NewFileRecord();
    photo->Name = "photo.jpg";
    photo->Size = 1000;
    photo->Attribute = MATTR_FILE;
    photo->extents = ExtentRuns({{10, 2}});
    manager.IsHeaderCorrupt(photo->ToId());
    manager.WaitTreeBuilder();
    EXPECT_EQ(Listing(manager).join('\n').toStdString(), before);
    EXPECT_EQ(cb.asked.load(), 0);
    EXPECT_TRUE(cb.Events(MEvent_RecordAdded).empty());
    photo->Release(__func__, __LINE__);
    manager.Clear();
}

// A file named as text is judged as text in whatever script and encoding it
// was written, and only by its own bytes: what its last cluster holds past
// its end is another file's. Binary bytes under a text name are not text.
TEST(FileData, TextFilesInAnyScriptPassTheHeaderCheck)
{
    struct Case {
        const char *name;
        QByteArray head;
        bool corrupt;
    } cases[] = {
        {"english", QByteArray("Minutes of the meeting\r\nPresent: all\r\n"), false},
        {"chinese utf-8", QString::fromUtf8("会议记录\n出席：全体成员\n").toUtf8(), false},
        {"russian cp1251", QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0\r\n"), false},
        {"utf-16 with its mark", QByteArray("\xff\xfeH\0i\0\r\0\n\0", 10), false},
        {"binary", QByteArray("\x01\x9c\x00\x7f\x13\x88\x02\x00\x10garbage", 17), true},
        {"a jpeg head", QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11), true},
    };
    for (const Case &c : cases) {
        // The file's bytes at cluster 10, and binary bytes after them in
        // the same cluster.
        QByteArray disk = Pattern(64 * kCluster);
        QByteArray cluster(kCluster, '\x01');
        cluster.replace(0, c.head.size(), c.head);
        disk.replace(10 * kCluster, kCluster, cluster);
        MemDevice device{disk};
        MFileManager manager{&device};
        device.SetFileManager(&manager);
        MFileID root = 0;
        manager.GetRoot(&root);
        MFileRecord *r = NewFileRecord();
        r->Name = "notes.txt";
        r->Size = quint64(c.head.size());
        r->Attribute = MATTR_FILE;
        r->extents = ExtentRuns({{10, 1}});
        EXPECT_EQ(manager.IsHeaderCorrupt(r->ToId()), c.corrupt) << c.name;
        r->Release(__func__, __LINE__);
        manager.Clear();
    }
}

TEST(FileData, NullAndEmptyRecords)
{
    Data d;
    QByteArray buf(512, '\0');
    EXPECT_FALSE(d.manager.ReadFileData(0, 0, buf.data(), 512));
    EXPECT_FALSE(d.manager.ReadFileData(d.Id(), 0, buf.data(), 512)); // no extents
    EXPECT_TRUE(d.manager.IsHeaderCorrupt(0));
}

/*
 * Checks how bitmap bytes turn into runs of used, free or unknown clusters, and how those runs are
 * queried. A sink appends runs to a list the caller owns, and the tests compare that list as text.
 * Lookups then search the same list with a cursor the caller keeps between calls, and a second
 * list collects just the free runs. The last test covers a separate store that answers single bits
 * from appended chunks, with no runs involved.
 */
#include <gtest/gtest.h>

#include "device/MClusterMap.h"

namespace {
// Prints each run as offset+length:state, the offset in bytes and the length in sectors. Four used
// clusters of 4096 bytes thus read "0+32:1", and the next run starts at 16384.
QString Describe(const MClusterRunList &runs)
{
    QStringList parts;
    for (const MClusterRun &r : runs)
        parts << QString("%1+%2:%3").arg(r.offset).arg(r.length).arg(r.used);
    return parts.join(' ');
}
} // namespace

TEST(ClusterMap, BitmapBytesBecomeRuns)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        quint32 clusterSize;
        // Byte offset of cluster 0, added to each run: with 1024 and 512-byte clusters, cluster 1
        // lies at 1536.
        quint64 startOffset;
        const char *runs;
    } cases[] = {
        {"0x0F with 8 sectors per cluster", QByteArray(1, char(0x0F)), 4096, 0, "0+32:1 16384+32:0"},
        {"whole bytes merge", QByteArray("\xff\xff\x00", 3), 512, 0, "0+16:1 8192+8:0"},
        {"bit order", QByteArray(1, char(0x02)), 512, 1024, "1024+1:0 1536+1:1 2048+6:0"},
        {"mixed then full", QByteArray("\x80\xff", 2), 512, 0, "0+7:0 3584+9:1"},
    };
    for (const Case &c : cases) {
        MClusterRunList runs;
        MClusterMapSink sink(&runs, c.startOffset, c.clusterSize, 512);
        sink.AddBitmapChunk(0, reinterpret_cast<const quint8 *>(c.bytes.constData()), quint32(c.bytes.size()));
        EXPECT_EQ(Describe(runs), QString(c.runs)) << c.what;
    }
}

// Runs merge only within one call: both chunks are fully used and adjacent, yet the second starts
// its own run at cluster 8, byte 4096.
TEST(ClusterMap, ChunksAreNotMergedAcrossCalls)
{
    MClusterRunList runs;
    MClusterMapSink sink(&runs, 0, 512, 512);
    const quint8 full = 0xFF;
    sink.AddBitmapChunk(0, &full, 1);
    sink.AddBitmapChunk(8, &full, 1);
    EXPECT_EQ(Describe(runs), "0+8:1 4096+8:1");
}

TEST(ClusterMap, LookupUsesCursorAndSearch)
{
    MClusterRunList runs;
    MClusterMapSink sink(&runs, 4096, 512, 512);
    // The explicit size keeps the zero bytes, where a plain C string would end.
    const QByteArray bitmap("\xff\x00\xff\x00\x0f\xf0", 6);
    sink.AddBitmapChunk(0, reinterpret_cast<const quint8 *>(bitmap.constData()), quint32(bitmap.size()));
    ASSERT_EQ(runs.size(), 7); // 0x0F then 0xF0: the two free halves merge
    int cursor = 0;
    EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, 0), 0) << "before the first run";
    EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, 4096 + 48 * 512), 0) << "after the last run";
    // Ascending queries move the cursor one run at a time.
    cursor = 0;
    quint64 lastCursor = 0;
    for (quint64 cluster = 0; cluster < 48; ++cluster) {
        const quint8 byte = quint8(bitmap[int(cluster / 8)]);
        const quint8 expected = (byte >> (cluster % 8)) & 1;
        // The extra 100 bytes ask from inside a cluster, which must answer like its start.
        EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, 4096 + cluster * 512 + 100), expected) << cluster;
        EXPECT_GE(quint64(cursor), lastCursor);
        EXPECT_LE(quint64(cursor), lastCursor + 1);
        lastCursor = quint64(cursor);
    }
    // A jump back is answered by the search.
    EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, 4096 + 2 * 512), 1);
    // Cluster 2 lies in the first run, clusters 0 to 7, so the cursor returns to index 0.
    EXPECT_EQ(cursor, 0);
    MClusterRunList freeRuns;
    GetFreeRuns(runs, &freeRuns);
    EXPECT_EQ(Describe(freeRuns), "8192+8:0 16384+8:0 22528+8:0");
}

// Bitmap bytes on sectors the disk could not read give clusters of unknown
// state: asked, they are not free (no live file is called deleted for
// them), and they are no free run either.
TEST(ClusterMap, UnreadableBitmapBytesGiveClustersOfUnknownState)
{
    MClusterRunList runs;
    MClusterMapSink sink(&runs, 0, 512, 512);
    const QByteArray bitmap("\x00\x00\xff\xff\x0f\x00", 6);
    MUnreadable unreadable;
    unreadable.Add(1, 2); // bytes 1 and 2: clusters 8 to 23
    sink.AddBitmapChunk(0, reinterpret_cast<const quint8 *>(bitmap.constData()), quint32(bitmap.size()), unreadable);
    // Bytes 1 and 2 hold 0x00 and 0xFF, but both count as unknown, so their values neither extend
    // the free run before them nor the used run after them.
    EXPECT_EQ(Describe(runs), "0+8:0 4096+16:2 12288+12:1 18432+12:0");
    EXPECT_TRUE(sink.AnyKnown());
    int cursor = 0;
    for (quint64 cluster : {8, 15, 23})
        EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, cluster * 512), MCluster_Unknown) << cluster;
    EXPECT_EQ(ClusterRunIsUsed(runs, 512, &cursor, 7 * 512), MCluster_Free);
    MClusterRunList freeRuns;
    GetFreeRuns(runs, &freeRuns);
    EXPECT_EQ(Describe(freeRuns), "0+8:0 18432+12:0");

    MClusterRunList none;
    MClusterMapSink blind(&none, 0, 512, 512);
    blind.AddUnknown(0, 48);
    EXPECT_FALSE(blind.AnyKnown()) << "a map that knows nothing is none";
}

TEST(ClusterMap, BitmapChunkList)
{
    MBitmapChunkList list;
    const quint8 a[] = {0x01, 0x80};
    const quint8 b[] = {0x02};
    ASSERT_TRUE(list.AppendChunk(a, 2));
    ASSERT_TRUE(list.AppendChunk(b, 1));
    // Neither 0 nor 1, so the first check fails if the call leaves the output untouched.
    quint8 bit = 9;
    EXPECT_TRUE(list.GetBit(0, &bit));
    EXPECT_EQ(bit, 1);
    EXPECT_TRUE(list.GetBit(15, &bit));
    EXPECT_EQ(bit, 1);
    // Bits are numbered across chunks: 17 is bit 1 of the third byte, which is the whole second
    // chunk.
    EXPECT_TRUE(list.GetBit(17, &bit));
    EXPECT_EQ(bit, 1);
    EXPECT_TRUE(list.GetBit(16, &bit));
    EXPECT_EQ(bit, 0);
    // Three bytes hold bits 0 to 23, so 24 is the first one past the end.
    EXPECT_FALSE(list.GetBit(24, &bit));
    EXPECT_EQ(bit, 0);
    list.Clear();
    EXPECT_FALSE(list.GetBit(0, &bit));
}

// The carving core over memory buffers: matching, pending candidates, end
// checks, emission with names, ids, folders and size limits.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "deepscan/MDeep.h"

namespace {

// Signatures of this test only: custom.txt plus a filter on their extensions.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("FM_FEATURE_DIR", m_dir.path().toUtf8());
        ClearFeatureLists();
        QFile f(m_dir.filePath("custom.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[NODE]\nEXNAME=aaa\nMIN=0\nHEAD={0,41}\nHEAD={1,41}\nHEAD={2,41}\n[NODE_END]\n"
                "[NODE]\nEXNAME=bbb\nMIN=0\nHEAD={0,42}\nHEAD={1,42}\n[NODE_END]\n"
                "[NODE]\nEXNAME=ccc\nMIN=0\nHEAD={0,42}\nHEAD={1,42}\nHEAD={2,43}\n[NODE_END]\n"
                "[NODE]\nEXNAME=far\nMIN=0\nHEAD={0,46}\nHEAD={1000,46}\n[NODE_END]\n"
                "[NODE]\nEXNAME=png\nMIN=0\nHEAD={0,89}\nHEAD={1,50}\n[NODE_END]\n");
        f.close();
        FeatureSetScanFileType({"aaa", "bbb", "ccc", "far", "png"});
        SetDeepIdCounter(100);
    }
    void TearDown() override
    {
        SetCarveSizeLimits(nullptr);
        FeatureSetScanFileType({});
        ClearFeatureLists();
        qunsetenv("FM_FEATURE_DIR");
    }
    QTemporaryDir m_dir;
};

void Put(MAnalyzeBuffer &b, quint32 sector, const QByteArray &bytes, int at = 0)
{
    memcpy(b.SectorAt(sector) + at, bytes.constData(), size_t(bytes.size()));
}

// A sector that looks like the last one of a file: data first, zeros at the end.
void EndLike(MAnalyzeBuffer &b, quint32 sector)
{
    memset(b.SectorAt(sector), 0, 512);
    Put(b, sector, "DATA");
}

} // namespace

TEST_F(CoreTest, FirstNodeOfTheBucketWinsAndUserNodesComeFirst)
{
    FmRecordCapture cap;
    FmMemDevice dev(QByteArray(64 * 512, 0));
    MDeepCommon core(&dev);
    MAnalyzeBuffer b(512, 64);
    memset(b.SectorAt(0), 0x11, 64 * 512); // nothing here looks like the end of a file
    Put(b, 0, "BBC");                      // matches bbb (first in the list) and ccc
    Put(b, 4, "\x89PNG");
    Put(b, 8, "AAA");
    EndLike(b, 12);
    QList<MDeepCandidate *> out;
    core.Analyze(0, &b, &out);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out[0]->ext, "bbb");
    EXPECT_EQ(out[1]->ext, "png"); // the user's "png" node comes before the built-in one
    EXPECT_EQ(b.UsedCount(), 3u);
    EXPECT_TRUE(b.IsUsed(0) && b.IsUsed(4) && b.IsUsed(8));
    core.Finish(false);
    ASSERT_EQ(cap.folders.size(), 5u); // one per extension, ids in list order
    EXPECT_EQ(cap.folders[0]->Name, "aaa");
    EXPECT_EQ(cap.folders[0]->id, 101u);
    EXPECT_EQ(cap.folders[4]->id, 105u);
    EXPECT_EQ(cap.folders[0]->Attribute, quint32(MATTR_FOLDER));
    // At sector 12 the one before last (png) ends where aaa starts, and aaa
    // ends after the word "DATA"; bbb never got a size and is dropped.
    ASSERT_EQ(cap.files.size(), 2u);
    const MFileRecord *png = cap.fileAt(4 * 512);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Size, 4u * 512);
    EXPECT_EQ(png->parentId, cap.folderId("png"));
    EXPECT_EQ(png->Attribute, 0x1C10u); // its PNG walk failed: unverified
    EXPECT_EQ(png->Name, QString("4_%1.png").arg(png->id));
    EXPECT_GT(png->id, 105u);
    const MFileRecord *aaa = cap.fileAt(8 * 512);
    ASSERT_NE(aaa, nullptr);
    EXPECT_EQ(aaa->Size, 4u * 512 + 8);
    EXPECT_EQ(aaa->Attribute, 0x1410u);
}

TEST_F(CoreTest, ThreeCandidatesWithoutAnEnd)
{
    FmRecordCapture cap;
    FmMemDevice dev(QByteArray(64 * 512, 0));
    MDeepCommon core(&dev);
    MAnalyzeBuffer b(512, 64);
    memset(b.SectorAt(0), 0x11, 64 * 512);
    Put(b, 2, "AAA");
    Put(b, 5, "BBB");
    Put(b, 9, "AAA");
    EndLike(b, 20);
    b.SectorAt(20)[300] = 0x11; // and the last word is zero
    core.Analyze(0, &b, nullptr);
    ASSERT_EQ(core.Pending().size(), 3u);
    EXPECT_EQ(core.Pending()[0]->size, 0u);
    EXPECT_EQ(core.Pending()[1]->size, 4u * 512);
    EXPECT_EQ(core.Pending()[2]->size, 11u * 512 + 304);
    core.Finish(false);
    ASSERT_EQ(cap.files.size(), 2u);
    EXPECT_EQ(cap.fileAt(2 * 512), nullptr);
}

TEST_F(CoreTest, SizeLimitsAndNaming)
{
    struct Case {
        quint64 min, max, size, want;
    } cases[] = {{0, 100, 150, 60}, {0, 100, 99, 99}, {50, 100, 40, 50}, {50, 0, 40, 40}, {0, 7, 7, 4}};
    for (const Case &c : cases) {
        FmRecordCapture cap;
        SetCarveSizeLimits([&](const QString &ext) {
            return ext == "aaa" ? std::make_pair(c.min, c.max) : std::make_pair(quint64(0), quint64(0));
        });
        FmMemDevice dev(QByteArray(4096 * 512, 0));
        MDeepCommon core(&dev);
        MAnalyzeBuffer b(512, 4096);
        memset(b.SectorAt(0), 0x11, 4096 * 512);
        Put(b, 2048, "AAA");
        Put(b, 2049, "BB");
        core.Analyze(0, &b, nullptr);
        // Size A directly: the finder is not involved here.
        const_cast<MDeepCandidate *>(core.Pending()[0].get())->size = c.size;
        core.Finish(false);
        ASSERT_EQ(cap.files.size(), 1u);
        EXPECT_EQ(cap.files[0]->Size, c.want) << c.size << " " << c.min << " " << c.max;
        EXPECT_TRUE(cap.files[0]->Name.startsWith("2048_")) << cap.files[0]->Name.toStdString();
        EXPECT_TRUE(cap.files[0]->Name.endsWith(".aaa"));
        QList<MExtentRun> runs;
        ASSERT_NE(cap.files[0]->extents, nullptr);
        EXPECT_EQ(static_cast<MRunPayload *>(cap.files[0]->extents->payload)->start, 2048u);
        EXPECT_EQ(static_cast<MRunPayload *>(cap.files[0]->extents->payload)->count, (c.want + 511) / 512);
    }
}

TEST_F(CoreTest, PendingListIsFlushedAfterTwentyCandidates)
{
    FmRecordCapture cap;
    FmMemDevice dev(QByteArray(128 * 512, 0));
    MDeepCommon core(&dev);
    MAnalyzeBuffer b(512, 128);
    memset(b.SectorAt(0), 0, 128 * 512);
    for (int i = 0; i < 22; ++i)
        Put(b, quint32(i * 2), "AAA"); // each looks like an end for the one before
    EndLike(b, 50);
    core.Analyze(0, &b, nullptr);
    // At candidate 21's sector 21 were pending: all but the newest were posted.
    EXPECT_EQ(cap.files.size(), 20u);
    ASSERT_EQ(core.Pending().size(), 2u);
    EXPECT_EQ(core.Pending()[1]->size, 8u * 512 + 8);
    core.Finish(false);
    EXPECT_EQ(cap.files.size(), 22u);
}

TEST_F(CoreTest, PatternBytesBeyondTheBufferAreNotRead)
{
    FmRecordCapture cap;
    FmMemDevice dev(QByteArray(8 * 512, 0));
    MDeepCommon core(&dev);
    MAnalyzeBuffer b(512, 4);
    memset(b.SectorAt(0), 0, 4 * 512);
    Put(b, 0, "F");
    b.SectorAt(0)[1000] = 'F';
    Put(b, 3, "F"); // its byte 1000 would lie past the buffer
    QList<MDeepCandidate *> out;
    core.Analyze(0, &b, &out);
    ASSERT_EQ(out.size(), 1);
    EXPECT_EQ(out[0]->start, 0u);
}

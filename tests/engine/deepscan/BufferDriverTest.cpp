// The read buffer and the deep-scan driver: reads, progress, cancel, free runs,
// analyzer creation and hand-over.
#include <gtest/gtest.h>

#include <QStringList>

#include "FmCarveTestSupport.h"
#include "FmMemDevice.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "FmTestSupport.h"

namespace {

// Images only: no disk of the machine is listed.
[[maybe_unused]] const bool g_bufferDriverTestHasNoMachineDisks = fmtest::ListNoMachineDisks();

constexpr quint64 MiB = 1024 * 1024;

// An analyzer that writes what it is asked into a shared log.
struct Log {
    QStringList calls;
    QList<quint64> offsets;
    QList<quint32> counts;
    QList<quint64> unreadable; // device offsets of the sectors a buffer said it could not read
    bool claimAll = false;
};
Log *g_log = nullptr;

class RecAnalyzer final : public IAnalyze {
public:
    explicit RecAnalyzer(QString name) : m_name(std::move(name)) {}
    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *b) override
    {
        g_log->calls << m_name + ":buf";
        g_log->offsets << offset;
        g_log->counts << b->SectorCount();
        for (quint32 i = 0; i < b->SectorCount(); ++i)
            if (m_name == "A" && b->IsUnreadable(i))
                g_log->unreadable << offset + quint64(i) * b->SectorSize();
        if (g_log->claimAll && m_name == "A")
            b->Mark(0, b->SectorCount(), true);
        return true;
    }
    bool AnalyzeFinish(bool) override { g_log->calls << m_name + ":finish"; return true; }
    void Release() override { delete this; }
    void Clear() override { g_log->calls << m_name + ":clear"; }
    void SetMode(int m) override { g_log->calls << m_name + QString(":mode%1").arg(m); }
    bool IsKind(int) override { return false; }

private:
    QString m_name;
};

IAnalyze *MakeA(IMDevice *, IMCallback *, bool) { return new RecAnalyzer("A"); }
IAnalyze *MakeB(IMDevice *, IMCallback *, bool) { return new RecAnalyzer("B"); }

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The engine's own analyzers hold ids 2 and 3 from the program's
        // start; these test analyzers take the ids for a while.
        g_log = &log;
        m_saved[0] = RegisteredDeepAnalyzer(2);
        m_saved[1] = RegisteredDeepAnalyzer(3);
        RegisterDeepAnalyzer(2, MakeA);
        RegisterDeepAnalyzer(3, MakeB);
    }
    void TearDown() override
    {
        RegisterDeepAnalyzer(2, m_saved[0]);
        RegisterDeepAnalyzer(3, m_saved[1]);
        g_log = nullptr;
    }
    Log log;
    MAnalyzerMaker m_saved[2] = {nullptr, nullptr};
};

IMScan *MakeScan(IMDevice *dev, IMCallback *cb, QList<int> ids, int type = 9, int mode = 0)
{
    return CreateDeepScan(dev, cb, type, mode, ids);
}

} // namespace

TEST(AnalyzeBuffer, MarkCountsAndBounds)
{
    MAnalyzeBuffer b(512, 8);
    EXPECT_EQ(b.Mark(5, 10, true), 3u);
    EXPECT_TRUE(b.IsUsed(5) && b.IsUsed(7));
    EXPECT_FALSE(b.IsUsed(4));
    EXPECT_EQ(b.UsedCount(), 3u);
    EXPECT_EQ(b.Mark(9, 2, true), 2u); // past the count: starts at 0
    EXPECT_TRUE(b.IsUsed(0) && b.IsUsed(1));
    EXPECT_EQ(b.Mark(0, 0, true), 0u);
    EXPECT_EQ(b.Mark(5, 1, true), 1u); // counted twice
    EXPECT_EQ(b.UsedCount(), 6u);
    EXPECT_EQ(b.Mark(5, 1, false), 1u);
    EXPECT_EQ(b.UsedCount(), 5u);
    b.Reset();
    EXPECT_EQ(b.UsedCount(), 0u);
    EXPECT_FALSE(b.IsUsed(6));
    EXPECT_EQ(b.SetCount(3), 3u);
    EXPECT_TRUE(b.IsUsed(3)); // beyond the count counts as used
    EXPECT_EQ(b.SectorAt(3), nullptr);
    EXPECT_EQ(b.ValidBytes(), 3u * 512);
    EXPECT_EQ(b.CapacityBytes(), 8u * 512);
    EXPECT_EQ(b.SetCount(100), 8u);
    b.Mark(0, 8, true);
    EXPECT_TRUE(b.IsFull());
}

// Which sectors of a piece the disk could not read, and how far the
// readable ones reach from a sector: what a record starting there may span.
TEST(AnalyzeBuffer, UnreadableSectorsAndTheReadableRunFromEach)
{
    MAnalyzeBuffer b(512, 16);
    MUnreadable u;
    u.Add(3 * 512 + 100, 300); // within sector 3
    u.Add(8 * 512, 2 * 512);   // sectors 8 and 9
    b.SetUnreadable(u);
    b.SetCount(12);
    const quint32 readable[] = {3, 2, 1, 0, 4, 3, 2, 1, 0, 0, 2, 1};
    for (quint32 i = 0; i < 12; ++i) {
        EXPECT_EQ(b.IsUnreadable(i), readable[i] == 0) << i;
        EXPECT_EQ(b.ReadableSectorsFrom(i), readable[i]) << i;
    }
    EXPECT_EQ(b.ReadableSectorsFrom(12), 0u) << "past the count";
    b.SetUnreadable(MUnreadable());
    EXPECT_EQ(b.ReadableSectorsFrom(0), 12u);
}

TEST(AnalyzeBuffer, CopyTailPutsTheLastFullSectorInFront)
{
    MAnalyzeBuffer b(512, 4);
    memset(b.SectorAt(3), 0x5A, 512);
    b.SetCount(2); // the tail is sector capacity - 1 whatever the count
    b.CopyTail();
    EXPECT_EQ(b.PrefixSector()[0], 0x5A);
    EXPECT_EQ(b.PrefixSector()[511], 0x5A);
    EXPECT_EQ(b.SectorAt(0) - b.PrefixSector(), 512);
}

TEST(AnalyzeBuffer, BufferSizing)
{
    // 4 MiB, and never fewer than 1024 sectors; grown by whole clusters.
    EXPECT_EQ(DeepBufferSectors(512, 8), 8192u);
    EXPECT_EQ(DeepBufferSectors(4096, 1), 1024u);
    EXPECT_EQ(DeepBufferSectors(8192, 1), 1024u);
    EXPECT_EQ(DeepBufferSectors(512, 0), 8192u);
    EXPECT_EQ(DeepBufferSectors(512, 3) * 512u >= 4 * MiB, true);
    EXPECT_EQ((DeepBufferSectors(512, 3) - 1024) % 3, 0u);
    EXPECT_EQ(RoundUpToMultiple(10, 0), 10u);
    EXPECT_EQ(RoundUpToMultiple(12, 4), 12u);
    EXPECT_EQ(RoundUpToMultiple(13, 4), 16u);
}

TEST_F(DriverTest, TwentyMiBDeviceReadsFiveBuffersAndReportsOnlyTheEnd)
{
    FmMemDevice dev(QByteArray(int(20 * MiB), 1));
    dev.SetClusterSize(4096);
    FmTestCallback cb;
    IMScan *scan = MakeScan(&dev, &cb, {2, 4, 7});
    ASSERT_TRUE(scan->Run());
    scan->Release();
    EXPECT_EQ(log.offsets, (QList<quint64>{0, 4 * MiB, 8 * MiB, 12 * MiB, 16 * MiB}));
    EXPECT_EQ(dev.store().reads.load(), 5u);
    const quint64 total = 20 * MiB / 512;
    EXPECT_EQ(cb.progress, (QList<QPair<quint64, quint64>>{{total, total}}));
    EXPECT_EQ(log.calls.first(), "A:mode0");
    EXPECT_EQ(log.calls.last(), "A:finish");
}

// The analyzers learn which sectors of each piece the disk could not read
// (and only those), whichever spare area the piece was read into.
TEST_F(DriverTest, AnalyzersAreToldWhichSectorsOfAPieceAreUnreadable)
{
    for (const quint64 bad : {quint64(512), 9 * MiB + 4096, 16 * MiB + 7 * 512}) {
        SCOPED_TRACE(bad);
        log = Log();
        FmMemDevice dev(QByteArray(int(20 * MiB), 1));
        dev.SetClusterSize(4096);
        dev.FailReads(bad + 100, bad + 600); // two sectors
        FmTestCallback cb;
        IMScan *scan = MakeScan(&dev, &cb, {2});
        ASSERT_TRUE(scan->Run());
        scan->Release();
        EXPECT_EQ(log.offsets, (QList<quint64>{0, 4 * MiB, 8 * MiB, 12 * MiB, 16 * MiB}));
        EXPECT_EQ(log.unreadable, (QList<quint64>{bad, bad + 512}));
    }
}

TEST_F(DriverTest, ProgressEverySixthBuffer)
{
    FmMemDevice dev(QByteArray(int(100 * MiB), 1));
    dev.SetClusterSize(4096);
    FmTestCallback cb;
    IMScan *scan = MakeScan(&dev, &cb, {});
    scan->Run();
    scan->Release();
    const quint64 total = 100 * MiB / 512;
    // 25 buffers of 8192 sectors: events after the 6th, 12th, 18th and 24th,
    // then the final one.
    EXPECT_EQ(cb.progress, (QList<QPair<quint64, quint64>>{{6 * 8192, total},
                                                          {12 * 8192, total},
                                                          {18 * 8192, total},
                                                          {24 * 8192, total},
                                                          {total, total}}));
    EXPECT_EQ(dev.store().reads.load(), 25u); // no analyzer: still reads to the end
}

TEST_F(DriverTest, CancelBeforeTheFirstBufferAndWithinOneBuffer)
{
    {
        FmMemDevice dev(QByteArray(int(20 * MiB), 1));
        FmTestCallback cb;
        cb.cancelled = true;
        IMScan *scan = MakeScan(&dev, &cb, {2});
        scan->Run();
        scan->Release();
        EXPECT_EQ(dev.store().reads.load(), 0u);
        EXPECT_EQ(log.calls, (QStringList{"A:mode0", "A:clear", "A:finish"}));
        ASSERT_EQ(cb.progress.size(), 1);
        EXPECT_EQ(cb.progress[0].first, cb.progress[0].second);
    }
    log = Log();
    {
        FmMemDevice dev(QByteArray(int(64 * MiB), 1));
        FmTestCallback cb;
        dev.store().onRead = [&](quint64 offset) {
            if (offset == 16 * MiB)
                cb.cancelled = true;
        };
        IMScan *scan = MakeScan(&dev, &cb, {2});
        scan->Run();
        scan->Release();
        // The read at 16 MiB (the fifth) cancels. The scan sees it before it
        // takes a sixth piece, and its reader is never more than its spares
        // ahead of the pieces taken: how far it got meanwhile depends on
        // which thread ran first.
        EXPECT_GE(dev.store().reads.load(), 5u);
        EXPECT_LE(dev.store().reads.load(), 5u + MAnalyzeBuffer::kSpares);
        EXPECT_EQ(log.calls.mid(log.calls.size() - 2), (QStringList{"A:clear", "A:finish"}));
    }
}

TEST_F(DriverTest, FreeRunModeReadsOnlyFreeRuns)
{
    FmMemDevice dev(QByteArray(int(40 * MiB), 1));
    // used 0-1 MiB, free 1 MiB + 1536 bytes (3 sectors), used, free 20 MiB, used rest
    dev.setClusterMap({{0, 2048, 1}, {1 * MiB, 3, 0}, {1 * MiB + 1536, 2045, 1},
                       {2 * MiB, quint32(20 * MiB / 512), 0}, {22 * MiB, quint32(18 * MiB / 512), 1}});
    QList<quint64> reads;
    dev.store().onRead = [&](quint64 offset) { reads << offset; };
    FmTestCallback cb;
    IMScan *scan = MakeScan(&dev, &cb, {2});
    scan->Run();
    scan->Release();
    EXPECT_EQ(reads, (QList<quint64>{1 * MiB, 2 * MiB, 6 * MiB, 10 * MiB, 14 * MiB, 18 * MiB}));
    EXPECT_EQ(log.counts, (QList<quint32>{3, 8192, 8192, 8192, 8192, 8192}));
    EXPECT_TRUE(dev.freedMap);
    ASSERT_FALSE(cb.progress.isEmpty());
    EXPECT_EQ(cb.progress.last().first, 40 * MiB / 512);
}

TEST_F(DriverTest, AFullyClaimedBufferIsNotHandedOn)
{
    log.claimAll = true;
    FmMemDevice dev(QByteArray(int(8 * MiB), 1));
    FmTestCallback cb;
    IMScan *scan = MakeScan(&dev, &cb, {2, 3});
    scan->Run();
    scan->Release();
    EXPECT_FALSE(log.calls.contains("B:buf"));
    EXPECT_TRUE(log.calls.contains("B:finish"));
}

TEST_F(DriverTest, CarverClonesAndReusesADeepChild)
{
    FmRecordCapture capture;
    FmTestCallback cb;
    {
        FmMemDevice dev(QByteArray(int(1 * MiB), 0));
        auto *scan = static_cast<MDeep *>(MakeScan(&dev, &cb, {1, 8}));
        scan->Run();
        EXPECT_NE(scan->RawSearchDevice(), nullptr);
        EXPECT_EQ(dev.childCount(), 2);
        EXPECT_EQ(dev.GetFirstChild()->GetDisplayName(), "Deep");
        scan->Release();
    }
    {
        FmMemDevice dev(QByteArray(int(1 * MiB), 0));
        IMDevice *old = dev.Clone();
        old->SetDisplayName("dEEp");
        old->SetClusterSize(65536);
        auto *scan = static_cast<MDeep *>(MakeScan(&dev, &cb, {1, 8}));
        scan->Run();
        EXPECT_EQ(scan->RawSearchDevice(), nullptr);
        EXPECT_EQ(dev.childCount(), 1);
        EXPECT_EQ(old->GetClusterSize(), 512u);
        EXPECT_EQ(scan->Analyzers().size(), 1);
        scan->Release();
    }
    {
        FmMemDevice dev(QByteArray(int(1 * MiB), 0));
        dev.failClone = true;
        auto *scan = static_cast<MDeep *>(MakeScan(&dev, &cb, {1, 8}));
        scan->Run();
        EXPECT_TRUE(scan->Analyzers().isEmpty());
        scan->Release();
    }
}

TEST_F(DriverTest, StateBytesRoundTrip)
{
    FmMemDevice dev(QByteArray(int(1 * MiB), 0));
    FmTestCallback cb;
    auto *scan = static_cast<MDeep *>(MakeScan(&dev, &cb, {1, 8}));
    scan->SetSectorsDone(77);
    SetDeepIdCounter(4242);
    const QByteArray state = scan->StateBytes();
    ASSERT_EQ(state.size(), 94);
    scan->Release();
    MDeep *back = MakeDeepFromState(state, &dev, &cb);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->AnalyzerIds(), (QList<int>{1, 8}));
    EXPECT_EQ(back->SectorsDone(), 77u);
    EXPECT_EQ(DeepIdCounter(), 4242u);
    EXPECT_EQ(NextDeepId(), 4243u);
    back->Release();
}

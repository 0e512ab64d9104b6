// Reads that their reader gives up part way (block::ReadStop): on a disk that
// answers every request late, a stopped read asks for nothing more than the
// request under way; a stop that never comes changes no byte and no
// unreadable stretch of what the read gives.
#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "storage/BlockCalls.h"

#include <QFile>
#include <atomic>
#include <optional>
#include <cerrno>
#include <thread>
#include <unistd.h>

using namespace fmtest;
namespace block = fmplat::block;

namespace readstop {
namespace {

constexpr quint64 KiB = 1024;

bool Flag(void *context) { return static_cast<std::atomic<bool> *>(context)->load(); }

// A read of the node as a scan makes it, under a stop when `stop` is set.
struct Result {
    int64_t got = 0;
    int error = 0;
    block::Spans bad;
    QByteArray bytes;
};
Result ReadNode(const QString &path, quint64 offset, quint32 length, std::atomic<bool> *stop, block::ReadPace *pace)
{
    Result r;
    const int fd = block::OpenReadOnly(QFile::encodeName(path).constData());
    if (fd < 0) {
        r.got = -2;
        r.error = errno;
        return r;
    }
    const block::NodeInfo node = block::Describe(fd);
    block::AlignedBytes memory = block::AllocateAligned(length);
    {
        std::optional<block::ReadStop> scope;
        if (stop)
            scope.emplace(&Flag, stop, pace);
        r.got = block::ReadAt(fd, node, offset, memory.get(), length, &r.error, &r.bad);
    }
    r.bytes = QByteArray(reinterpret_cast<const char *>(memory.get()), int(length));
    ::close(fd);
    return r;
}

// The reads of a disk that a read of [from, ...) asked for: pieces of 64 KiB
// or more from `from` on. A listing of the machine's disks that another
// program runs meanwhile reads this disk too, but only where a file
// system's marks lie (small reads, larger ones only in its first 516 KiB),
// so these are this test's own.
int PiecesFrom(const FailingDisk &disk, quint64 from)
{
    int n = 0;
    for (const FailingDisk::Read &r : disk.reads())
        n += r.offset >= from && r.length >= 64 * KiB ? 1 : 0;
    return n;
}

TEST(ReadStop, AStoppedReadOfASlowDiskAsksForNothingAfterTheRequestUnderWay)
{
    FM_REQUIRE_ROOT();
    FailingDisk::Options options;
    options.readDelayMs = 200; // each request of the disk: 3 MiB would take 24 of them
    FailingDisk disk(4096 * KiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    constexpr quint64 kFrom = 1024 * KiB;

    std::atomic<bool> stop{false};
    block::ReadPace pace;
    Result result;
    std::thread reader([&] { result = ReadNode(disk.node(), kFrom, 3072 * KiB, &stop, &pace); });
    ASSERT_TRUE(WaitFor([&] { return PiecesFrom(disk, kFrom) >= 3; }, 30000)) << "the read did not begin";
    stop = true;
    const int asked = PiecesFrom(disk, kFrom);
    reader.join();
    EXPECT_EQ(result.got, -1);
    EXPECT_EQ(result.error, ECANCELED);
    EXPECT_TRUE(result.bad.empty()) << "what a stop left unread was listed as unreadable";
    // The request under way when the stop came may still be answered; no
    // other is asked for.
    EXPECT_LE(PiecesFrom(disk, kFrom), asked + 1);
    EXPECT_LT(PiecesFrom(disk, kFrom), 24) << "the whole read was made";

    // A stop that came before the read: nothing reaches the medium.
    disk.ClearReads();
    const Result early = ReadNode(disk.node(), kFrom, 1024 * KiB, &stop, &pace);
    EXPECT_EQ(early.got, -1);
    EXPECT_EQ(early.error, ECANCELED);
    EXPECT_EQ(PiecesFrom(disk, kFrom), 0);
}

TEST(ReadStop, AStopThatNeverComesChangesNoByteAndNoUnreadableStretch)
{
    FM_REQUIRE_ROOT();
    FailingDisk::Options options;
    options.bad = {{1536 * KiB + 3 * 512, 512}, {2560 * KiB, 64 * KiB}};
    FailingDisk disk(4096 * KiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const struct {
        const char *name;
        bool device; // the loop device (direct reads), else its backing file (buffered)
        quint64 offset;
        quint32 length;
    } cases[] = {
        {"a healthy stretch in many pieces", true, 0, 1536 * KiB},
        {"pieces across two unreadable areas", true, 1024 * KiB, 2048 * KiB},
        {"unaligned, through the bounce buffer", true, 1536 * KiB + 100, 300 * KiB + 7},
        {"past the node's end", true, 3584 * KiB, 1024 * KiB},
        {"an image file", false, 512 * KiB + 3, 3 * 1024 * KiB},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = c.device ? disk.node() : disk.backing();
        std::atomic<bool> never{false};
        block::ReadPace pace; // from the smallest piece on: the most pieces
        const Result plain = ReadNode(path, c.offset, c.length, nullptr, nullptr);
        const Result stoppable = ReadNode(path, c.offset, c.length, &never, &pace);
        ASSERT_GE(plain.got, 0);
        EXPECT_EQ(stoppable.got, plain.got);
        EXPECT_EQ(stoppable.error, plain.error);
        EXPECT_TRUE(stoppable.bytes == plain.bytes) << "the pieces read other bytes";
        ASSERT_EQ(stoppable.bad.size(), plain.bad.size());
        for (size_t i = 0; i < plain.bad.size(); ++i) {
            EXPECT_EQ(stoppable.bad[i].offset, plain.bad[i].offset);
            EXPECT_EQ(stoppable.bad[i].length, plain.bad[i].length);
        }
        if (c.device) {
            EXPECT_TRUE(plain.bytes.left(int(plain.got)) == disk.salvaged(c.offset, quint64(plain.got)))
                << "the plain read is not the medium's";
        }
    }
}

} // namespace
} // namespace readstop

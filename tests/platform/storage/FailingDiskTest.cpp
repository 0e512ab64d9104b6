// The failing-disk fixture itself: a direct read of its loop device that
// touches a bad range fails with EIO as a medium error does, every other
// gives the backing file's bytes, and each read that reached the medium is
// in its log, whatever the device's logical sector size.
#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "storage/BlockCalls.h"

#include <QElapsedTimer>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using namespace fmtest;
namespace block = fmplat::block;

namespace {

constexpr quint64 KiB = 1024;
constexpr quint64 kBase = 1536 * KiB;

// One raw direct read of the node: its bytes, or the errno it failed with.
struct RawRead {
    QByteArray bytes;
    int error = 0;
};
RawRead DirectRead(const QString &node, quint64 offset, quint64 length)
{
    RawRead out;
    const int fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_DIRECT | O_CLOEXEC);
    if (fd < 0) {
        out.error = errno;
        return out;
    }
    block::AlignedBytes memory = block::AllocateAligned(size_t(length));
    const ssize_t n = ::pread(fd, memory.get(), size_t(length), off_t(offset));
    out.error = n < 0 ? errno : 0;
    if (n > 0)
        out.bytes = QByteArray(reinterpret_cast<const char *>(memory.get()), int(n));
    ::close(fd);
    return out;
}

class FailingDiskFixture : public testing::TestWithParam<unsigned> {};

TEST_P(FailingDiskFixture, FailsReadsThatTouchABadRangeAndLogsWhatReachedTheMedium)
{
    FM_REQUIRE_ROOT();
    const unsigned sector = GetParam();
    FailingDisk::Options options;
    // Away from the places a probe of another program might read (the
    // first and last few hundred KiB), so that no such read fails here.
    options.bad = {{kBase + 100 * KiB + 3 * 512, 512}, {kBase + 300 * KiB, 8 * KiB}};
    options.errorDelayMs = 50;
    options.sectorSize = sector;
    FailingDisk disk(4096 * KiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();

    const struct {
        quint64 offset;
        quint64 length;
        bool fails;
    } cases[] = {
        {0, 64 * KiB, false},
        {kBase + 96 * KiB, 8 * KiB, true},   // holds the bad sector
        {kBase + 104 * KiB, 4 * KiB, false}, // just after it
        {kBase + 296 * KiB, 4 * KiB, false}, // just before the bad area
        {kBase + 304 * KiB, 8 * KiB, true},  // its second half and the next good sectors
        {kBase + 512 * KiB, 512 * KiB, false},
        {3584 * KiB, 512 * KiB, false},      // to the end
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "read of " << c.length << " bytes at " << c.offset);
        disk.ClearReads();
        QElapsedTimer timer;
        timer.start();
        const RawRead got = DirectRead(disk.node(), c.offset, c.length);
        const QList<FailingDisk::Read> reads = disk.reads();
        ASSERT_FALSE(reads.isEmpty()) << "the read did not reach the medium";
        if (c.fails) {
            EXPECT_EQ(got.error, EIO);
            EXPECT_GE(disk.failedReads(), 1);
            EXPECT_GE(timer.elapsed(), options.errorDelayMs) << "the error came before the drive's delay";
        } else {
            EXPECT_EQ(got.error, 0) << strerror(got.error);
            EXPECT_TRUE(got.bytes == disk.medium(c.offset, c.length)) << "bytes other than the backing file's";
            EXPECT_EQ(disk.failedReads(), 0);
            // Every byte of the range read reached the medium.
            quint64 covered = c.offset;
            for (bool grew = true; grew;) {
                grew = false;
                for (const FailingDisk::Read &r : reads)
                    if (r.offset <= covered && r.offset + r.length > covered) {
                        covered = r.offset + r.length;
                        grew = true;
                    }
            }
            EXPECT_GE(covered, c.offset + c.length);
        }
    }
    // The sectors the fixture calls unreadable are those of the bad ranges.
    EXPECT_EQ(disk.unreadableBytes(kBase + 96 * KiB, 8 * KiB), sector);
    EXPECT_EQ(disk.unreadableBytes(0, 4096 * KiB), quint64(sector + 8 * KiB));
    const QByteArray salvaged = disk.salvaged(kBase + 96 * KiB, 8 * KiB);
    const quint64 bad = (kBase + 100 * KiB + 3 * 512) / sector * sector - (kBase + 96 * KiB);
    EXPECT_EQ(salvaged.mid(int(bad), int(sector)), QByteArray(int(sector), '\0'));
    EXPECT_EQ(salvaged.left(int(bad)), disk.medium(kBase + 96 * KiB, bad));
}

INSTANTIATE_TEST_SUITE_P(SectorSizes, FailingDiskFixture, testing::Values(512u, 4096u),
                         [](const auto &info) { return "sector" + std::to_string(info.param); });

} // namespace

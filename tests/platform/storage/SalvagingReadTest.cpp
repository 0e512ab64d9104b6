// Reads of a disk with unreadable sectors (the failing-disk fixture): a
// read gives every readable byte of its range, zeros in each unreadable
// logical sector, and exactly those sectors as its unreadable stretches,
// at little cost of failed reads (each costs a drive its error time), in
// this process and through the device-call helper alike.
#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "storage/BlockCalls.h"
#include "storage/Storage.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

using namespace fmtest;
namespace block = fmplat::block;

namespace salvaging {
namespace {

constexpr quint64 KiB = 1024;
constexpr quint64 MiB = 1024 * KiB;
// Away from the places another program's probe of a new disk reads.
constexpr quint64 kBase = 2 * MiB;

struct SalvageCase {
    const char *name;
    QList<FailingDisk::Range> bad; // from kBase
    quint64 offset;                // from kBase
    quint64 length;
    int misalign;                  // bytes the buffer lies past a page boundary
};

const SalvageCase kCases[] = {
    {"one sector in the middle", {{300 * KiB, 512}}, 0, 1 * MiB, 0},
    {"a 4 KiB spot and a 64 KiB area", {{100 * KiB, 4 * KiB}, {700 * KiB, 64 * KiB}}, 0, 1 * MiB, 0},
    {"several spots in one piece", {{10 * KiB, 512}, {24 * KiB, 1024}, {40 * KiB, 4 * KiB}}, 0, 256 * KiB, 0},
    {"a bad area of 1 MiB inside a long read", {{1 * MiB, 1 * MiB}}, 0, 4 * MiB, 0},
    {"the read starts and ends inside bad areas", {{0, 8 * KiB}, {120 * KiB, 16 * KiB}}, 4 * KiB, 124 * KiB, 0},
    {"an unaligned read through the bounce buffer", {{64 * KiB + 512, 512}}, 100, 200 * KiB, 3},
    {"every sector of the range unreadable", {{0, 64 * KiB}}, 8 * KiB, 32 * KiB, 0},
};

struct ReadSetup {
    SalvageCase c;
    unsigned sector;
    bool helper; // read through the device-call helper (a listing's reads)
};

std::vector<ReadSetup> AllSetups()
{
    std::vector<ReadSetup> out;
    for (const SalvageCase &c : kCases)
        for (unsigned sector : {512u, 4096u})
            for (bool helper : {false, true})
                out.push_back({c, sector, helper});
    return out;
}

class SalvagingRead : public testing::TestWithParam<ReadSetup> {};

TEST_P(SalvagingRead, GivesEveryReadableByteAndExactlyTheUnreadableSectors)
{
    FM_REQUIRE_ROOT();
    const ReadSetup &p = GetParam();
    FailingDisk::Options options;
    for (const FailingDisk::Range &r : p.c.bad)
        options.bad.append({kBase + r.offset, r.length});
    options.sectorSize = p.sector;
    FailingDisk disk(8 * MiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const quint64 offset = kBase + p.c.offset;
    if (p.helper)
        UseRootRunnableDeviceHelper();
    std::optional<fmplat::DeviceCallTimeLimit> limit;
    if (p.helper)
        limit.emplace(std::chrono::milliseconds(kPatienceMs));

    int fd = -1;
    quint64 length = 0;
    ASSERT_TRUE(fmplat::LimitedOpen(disk.node(), &fd, &length)) << strerror(errno);
    const block::NodeInfo node = block::Describe(fd);
    EXPECT_TRUE(node.block && node.direct);
    EXPECT_EQ(node.sectorSize, p.sector);
    block::AlignedBytes memory = block::AllocateAligned(size_t(p.c.length) + size_t(p.c.misalign));
    char *buffer = reinterpret_cast<char *>(memory.get()) + p.c.misalign;
    std::memset(buffer, 0xA5, size_t(p.c.length)); // nothing of it may stay
    disk.ClearReads();
    qint64 done = -1;
    block::Spans bad;
    const bool made = fmplat::LimitedRead(disk.node(), fd, node, offset, buffer, quint32(p.c.length), &done, &bad);
    const int error = errno;
    ::close(fd);
    ASSERT_TRUE(made) << strerror(error);
    EXPECT_EQ(done, qint64(p.c.length));
    EXPECT_EQ(error, EIO);
    EXPECT_TRUE(QByteArray(buffer, int(p.c.length)) == disk.salvaged(offset, p.c.length))
        << "bytes other than the medium's, or other than zeros where it could not be read";

    // The stretches listed are exactly the unreadable sectors of the range.
    quint64 listed = 0;
    quint64 lastEnd = 0;
    for (const block::Span &span : bad) {
        EXPECT_GE(span.offset, offset);
        EXPECT_LE(span.end(), offset + p.c.length);
        EXPECT_GT(span.offset, lastEnd == 0 ? 0 : lastEnd - 1) << "stretches overlap or are out of order";
        EXPECT_EQ(disk.unreadableBytes(span.offset, span.length), span.length)
            << "a readable byte listed as unreadable at " << span.offset;
        listed += span.length;
        lastEnd = span.end();
    }
    EXPECT_EQ(listed, disk.unreadableBytes(offset, p.c.length));

    // A failed read costs the drive's error time: each unreadable stretch
    // costs a few, never one per sector of it. (The helper reads in pieces
    // its frames carry, each found out on its own. The loop device asks
    // once more for what follows the part of a failing read that came.)
    if (!p.helper) {
        EXPECT_LE(disk.failedReads(), 2 + 16 * int(p.c.bad.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SalvagingRead, testing::ValuesIn(AllSetups()), [](const auto &info) {
    std::string name;
    for (const char *c = info.param.c.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_sector" + std::to_string(info.param.sector) + (info.param.helper ? "_helper" : "");
});

TEST(SalvagingRead, AHealthyReadListsNothingAndAsksTheNodeNothing)
{
    FM_REQUIRE_ROOT();
    FailingDisk disk(4 * MiB, {});
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const int fd = block::OpenReadOnly(QFile::encodeName(disk.node()).constData());
    ASSERT_GE(fd, 0);
    const block::NodeInfo node = block::Describe(fd);
    block::AlignedBytes memory = block::AllocateAligned(MiB);
    int error = -1;
    block::Spans bad{{1, 1}};
    EXPECT_EQ(block::ReadAt(fd, node, kBase, memory.get(), quint32(MiB), &error, &bad), qint64(MiB));
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(bad.empty());
    EXPECT_TRUE(QByteArray(reinterpret_cast<const char *>(memory.get()), int(MiB)) == disk.medium(kBase, MiB));
    // Past the end: what is there, then nothing.
    EXPECT_EQ(block::ReadAt(fd, node, 4 * MiB - 4096, memory.get(), 64 * 1024, &error, &bad), 4096);
    EXPECT_EQ(error, 0);
    ::close(fd);
}

} // namespace
} // namespace salvaging

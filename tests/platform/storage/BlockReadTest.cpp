// Every byte read from a disk is the medium's own: reads and probes of a
// loop disk whose nodes cache what the disk held before (StaleDiskCache)
// return what its medium holds now, for any buffer, offset and length. The
// reads' caches are pinned, so a read through them gives the old bytes
// whatever else on the machine drops; the probes, which must drop the
// caches themselves, are made right after their cache was found stale.
#include "FmTestSupport.h"
#include "StaleDiskCache.h"
#include "storage/BlockCalls.h"

#include <QFile>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace fmtest;
namespace block = fmplat::block;

namespace {

constexpr qint64 MiB = 1024 * 1024;

// A 16 MiB disk whose partition holds other random bytes on the medium than
// in the whole disk's cache.
const char *const kOldBytes =
    "head -c 15M /dev/urandom > \"$2/old\"; dd if=\"$2/old\" of=\"$1\" bs=1M conv=notrunc status=none";
const char *const kNewBytes =
    "head -c 15M /dev/urandom > \"$2/new\"; dd if=\"$2/new\" of=\"$1\" bs=1M conv=notrunc status=none";

struct ReadCase {
    const char *name;
    qint64 offset;     // from the disk's start, or back from its end
    bool fromEnd;
    qint64 length;
    int misalign;      // bytes the buffer lies past a page boundary
    qint64 expected;   // bytes read; -1: all of them
};

const ReadCase kReads[] = {
    {"aligned megabytes", MiB, false, 4 * MiB, 0, -1},
    {"one sector", MiB + 7 * 512, false, 512, 0, -1},
    {"offset and length inside sectors", MiB + 100, false, 1000, 0, -1},
    {"an odd tail", 2 * MiB, false, 64 * 1024 + 17, 0, -1},
    {"a buffer one byte off", 2 * MiB, false, 256 * 1024, 1, -1},
    {"nothing aligned, several bounce pieces", MiB + 3, false, 3 * MiB + 5, 7, -1},
    {"an odd head, the rest straight into the buffer", MiB + 100, false, 2 * MiB, 100, -1},
    {"the disk's last bytes", 1000, true, 4096, 0, 1000},
};

class BlockReads : public testing::TestWithParam<ReadCase> {};

TEST_P(BlockReads, ReturnTheMediumsBytesPastAStaleCache)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    const ReadCase &c = GetParam();
    StaleDiskCache disk(16, kOldBytes, kNewBytes);
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    ASSERT_TRUE(disk.diskStale()) << "the whole disk's cache was not stale: the case shows nothing";
    const qint64 offset = c.fromEnd ? disk.bytes() - c.offset : c.offset;
    const qint64 expected = c.expected < 0 ? c.length : c.expected;
    disk.ClearReads();

    const int fd = block::OpenReadOnly(QFile::encodeName(disk.node()).constData());
    ASSERT_GE(fd, 0);
    block::AlignedBytes memory = block::AllocateAligned(size_t(c.length + c.misalign));
    ASSERT_TRUE(memory);
    std::memset(memory.get(), 0xA5, size_t(c.length + c.misalign));
    int error = 0;
    const int64_t got = block::ReadAt(fd, quint64(offset), memory.get() + c.misalign, quint32(c.length), &error);
    ::close(fd);
    EXPECT_EQ(error, 0) << strerror(error);
    ASSERT_EQ(got, expected);
    const QByteArray read(reinterpret_cast<const char *>(memory.get()) + c.misalign, int(got));
    EXPECT_TRUE(read == disk.medium(offset, expected)) << "bytes other than the medium's";
    EXPECT_TRUE(disk.ReadsCover(offset, expected)) << "the bytes did not all come from reads of the medium";
    EXPECT_TRUE(disk.diskStale()) << "the cache the read passed no longer holds the old bytes";
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockReads, testing::ValuesIn(kReads), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// A descriptor of the disk opened elsewhere, without O_DIRECT, reads past
// the cache too; an image file is read as a file, through its own cache.
TEST(BlockRead, ADescriptorOpenedElsewhereReadsTheMediumAndAFileStaysBuffered)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    StaleDiskCache disk(16, kOldBytes, kNewBytes);
    ASSERT_TRUE(disk.ok()) << disk.why().toStdString();
    ASSERT_TRUE(disk.diskStale());
    const int plain = ::open(QFile::encodeName(disk.node()).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(plain, 0);
    QByteArray bytes(3 * int(MiB), '\0');
    int error = 0;
    disk.ClearReads();
    EXPECT_EQ(block::ReadAt(plain, quint64(MiB + 5), bytes.data(), quint32(bytes.size()), &error), bytes.size());
    EXPECT_TRUE(bytes == disk.medium(MiB + 5, bytes.size()));
    EXPECT_TRUE(disk.ReadsCover(MiB + 5, bytes.size()));
    // At the disk's end there is nothing more, and no error.
    EXPECT_EQ(block::ReadAt(plain, quint64(disk.bytes()), bytes.data(), 512, &error), 0);
    EXPECT_EQ(error, 0);
    ::close(plain);

    const int file = block::OpenReadOnly(QFile::encodeName(disk.image()).constData());
    ASSERT_GE(file, 0);
    EXPECT_EQ(::fcntl(file, F_GETFL) & O_DIRECT, 0);
    EXPECT_EQ(block::ReadAt(file, quint64(MiB + 5), bytes.data(), quint32(bytes.size()), &error), bytes.size());
    ::close(file);
    EXPECT_TRUE(bytes == disk.medium(MiB + 5, bytes.size()));
}

// libblkid reads through the node's cache: a probe of a partition whose
// cache holds the old volume (a new one on the medium) finds the new one,
// and the partition table of a disk whose cache holds the old table (a new
// one on the medium) is the new.
TEST(BlockProbe, FindsWhatTheMediumHoldsPastStaleCaches)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"sfdisk", "mkfs.vfat"})
        FM_REQUIRE_TOOL(tool);
    StaleDiskCache volume(40, "mkfs.vfat -F 32 -n OLDVOL \"$1\" >/dev/null",
                          "mkfs.vfat -F 32 -n NEWVOL \"$1\" >/dev/null", StaleDiskCache::kPartition,
                          StaleDiskCache::Hold::Droppable);
    ASSERT_TRUE(volume.ok()) << volume.why().toStdString();
    block::ProbeResult p;
    ASSERT_TRUE(volume.WhileStale(StaleDiskCache::kPartition, [&] {
        p = block::Probe(QFile::encodeName(volume.partition()).constData());
    })) << "the partition's cache was not stale: the case shows nothing";
    EXPECT_EQ(p.type, "vfat");
    EXPECT_EQ(p.label, "NEWVOL");

    StaleDiskCache table(16, "", "printf 'label: gpt\\nstart=2048, size=4096\\nstart=8192\\n' | sfdisk -q \"$3\"",
                         StaleDiskCache::kDisk, StaleDiskCache::Hold::Droppable);
    ASSERT_TRUE(table.ok()) << table.why().toStdString();
    block::TableLayout layout;
    ASSERT_TRUE(table.WhileStale(StaleDiskCache::kDisk,
                                 [&] { layout = block::Layout(QFile::encodeName(table.node()).constData()); }))
        << "the whole disk's cache was not stale: the case shows nothing";
    EXPECT_TRUE(layout.opened);
    EXPECT_EQ(layout.style, 1); // GPT
    EXPECT_EQ(layout.count, 2);
}

// The probes of one listing drop a disk's cache once between them (the
// disk's own, or the first of a partition's, which reads its table entry
// through the disk): those of the next listing drop it again, so a table
// changed on the medium behind a cache the last listing filled is read anew.
TEST(BlockProbe, EachListingReadsTheDisksTableFromTheMedium)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("sfdisk");
    StaleDiskCache table(16, "", "printf 'label: dos\\nstart=2048, type=83\\n' | sfdisk -q \"$3\"",
                         StaleDiskCache::kDisk, StaleDiskCache::Hold::Droppable);
    ASSERT_TRUE(table.ok()) << table.why().toStdString();
    const QByteArray disk = QFile::encodeName(table.node());
    const QByteArray partition = QFile::encodeName(table.partition());
    const int cached = ::open(disk.constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(cached, 0);
    // The first partition's type byte in the MBR.
    constexpr qint64 kTypeAt = 446 + 4;
    const auto typeInCache = [&] {
        char type = 0;
        return ::pread(cached, &type, 1, kTypeAt) == 1 ? quint8(type) : -1;
    };
    // Fills the disk's cache with what the medium holds, then writes
    // `type` to the medium alone; true when the cache still holds the old
    // type right after.
    const auto staleAgain = [&](quint8 type) {
        QByteArray all(int(table.bytes()), '\0');
        if (::pread(cached, all.data(), size_t(all.size()), 0) != all.size())
            return false;
        const int file = ::open(QFile::encodeName(table.image()).constData(), O_WRONLY | O_CLOEXEC);
        const bool written = file >= 0 && ::pwrite(file, &type, 1, kTypeAt) == 1 && ::fsync(file) == 0;
        if (file >= 0)
            ::close(file);
        return written && typeInCache() != type && table.medium(kTypeAt, 1) == QByteArray(1, char(type));
    };
    struct Step {
        quint8 type;       // written to the medium before the listing
        uint64_t listing;  // the listing the probes belong to
        bool partitionFirst;
        const char *expected;
    };
    const Step steps[] = {
        {0x83, 0, true, "0x83"},        // the fixture's table
        {0x07, 7001, true, "0x7"},
        {0x0c, 7002, false, "0xc"},
        {0x83, 7003, true, "0x83"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.listing);
        block::ProbeResult p;
        block::TableLayout layout;
        const auto probe = [&] {
            if (step.partitionFirst) {
                block::ProbeAndLayout(partition.constData(), &p, nullptr, step.listing);
                block::ProbeAndLayout(disk.constData(), nullptr, &layout, step.listing);
            } else {
                block::ProbeAndLayout(disk.constData(), nullptr, &layout, step.listing);
                block::ProbeAndLayout(partition.constData(), &p, nullptr, step.listing);
            }
        };
        // The probes follow right after the cache was found stale: another
        // program's listing may have dropped it since the last try.
        bool probed = false;
        if (step.listing == 0) {
            probed = table.WhileStale(StaleDiskCache::kDisk, probe);
        } else {
            for (int attempt = 0; attempt < 20 && !probed; ++attempt)
                if (staleAgain(step.type)) {
                    probe();
                    probed = true;
                }
        }
        ASSERT_TRUE(probed) << "the disk's cache could not be made stale: the case shows nothing";
        EXPECT_EQ(p.partType, step.expected);
        EXPECT_EQ(layout.style, 0); // MBR
        EXPECT_EQ(layout.count, 1);
        EXPECT_EQ(typeInCache(), step.type) << "the listing left the disk's cache stale";
    }
    ::close(cached);
}

} // namespace

// Several ranges read at once (block::ReadTogether, or started with
// block::StartTogether while the caller reads the same node on, then waited
// for): each piece is the medium's bytes whole, or not read at all (a bad
// sector in it, the node's end, a range a direct read cannot take), for a
// disk read past the cache and for an image file read through it alike.
#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "storage/BlockCalls.h"

#include <QFile>
#include <unistd.h>
#include <vector>

using namespace fmtest;
namespace block = fmplat::block;

namespace readtogether {
namespace {

constexpr quint64 KiB = 1024;

TEST(ReadTogether, EachPieceIsTheMediumsWholeOrNotRead)
{
    FM_REQUIRE_ROOT();
    FailingDisk::Options options;
    options.bad = {{1536 * KiB + 512, 512}};
    FailingDisk disk(2048 * KiB, options);
    ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
    const struct {
        quint64 offset;
        quint32 length;
        bool fromDisk;  // read whole from the disk
        bool fromFile;  // read whole from its image file
    } pieces[] = {
        {0, 4 * KiB, true, true},
        {1024 * KiB, 64 * KiB, true, true},
        {1536 * KiB, 4 * KiB, false, true},        // holds the bad sector
        {100 * KiB + 7, 4 * KiB, false, true},      // not aligned for a direct read
        {2044 * KiB, 8 * KiB, false, false},       // past the node's end
        {12 * KiB, 4 * KiB, true, true},
    };
    for (const bool device : {true, false}) {
        for (const bool started : {false, true}) {
            SCOPED_TRACE(device ? "the disk" : "its image file");
            SCOPED_TRACE(started ? "started, the caller reading on" : "read together");
            const int fd = block::OpenReadOnly(QFile::encodeName(device ? disk.node() : disk.backing()).constData());
            ASSERT_GE(fd, 0);
            const block::NodeInfo node = block::Describe(fd);
            block::AlignedBytes memory = block::AllocateAligned(std::size(pieces) * 64 * KiB);
            std::vector<block::Piece> asked;
            for (size_t i = 0; i < std::size(pieces); ++i) {
                block::Piece piece;
                piece.offset = pieces[i].offset;
                piece.length = pieces[i].length;
                piece.buffer = memory.get() + i * 64 * KiB;
                asked.push_back(piece);
            }
            if (started) {
                int finished = 0;
                std::unique_ptr<block::TogetherReads> reads =
                    block::StartTogether(fd, node, asked.data(), asked.size(), [&finished] { ++finished; });
                // The node serves its other reads meanwhile.
                QByteArray meanwhile(int(8 * KiB), '\0');
                int error = 0;
                EXPECT_EQ(block::ReadAt(fd, node, 512 * KiB, meanwhile.data(), quint32(meanwhile.size()), &error),
                          qint64(meanwhile.size()));
                EXPECT_TRUE(meanwhile == disk.medium(512 * KiB, 8 * KiB));
                reads->Wait();
                EXPECT_EQ(finished, 1) << "told once that every piece was read";
            } else {
                block::ReadTogether(fd, node, asked.data(), asked.size());
            }
            ::close(fd);
            for (size_t i = 0; i < std::size(pieces); ++i) {
                SCOPED_TRACE(testing::Message() << pieces[i].length << " bytes at " << pieces[i].offset);
                const bool whole = device ? pieces[i].fromDisk : pieces[i].fromFile;
                if (!whole) {
                    EXPECT_EQ(asked[i].got, -1);
                    EXPECT_NE(asked[i].error, 0);
                    continue;
                }
                ASSERT_EQ(asked[i].got, qint64(pieces[i].length));
                EXPECT_TRUE(QByteArray(static_cast<const char *>(asked[i].buffer), int(pieces[i].length)) ==
                            disk.medium(pieces[i].offset, pieces[i].length));
            }
        }
    }
}

} // namespace
} // namespace readtogether

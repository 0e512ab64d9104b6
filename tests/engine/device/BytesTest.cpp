// The engine's checked reader: fields that fit read in either byte order,
// fields that reach past the view read as absent (false, or 0 in the value
// forms), and sub-views never widen the view they come from.
#include <gtest/gtest.h>

#include <array>

#include "device/MBytes.h"

namespace {

const std::array<quint8, 9> kBytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09};

TEST(BytesReader, FieldsReadInBothOrdersUpToTheLastByte)
{
    const MBytes::Reader r(kBytes.data(), kBytes.size());
    struct Case {
        size_t offset;
        int width;
        bool fits;
        quint64 le, be;
    } cases[] = {
        {0, 1, true, 0x01, 0x01},
        {0, 2, true, 0x0201, 0x0102},
        {5, 4, true, 0x09080706, 0x06070809},          // ends on the last byte
        {1, 8, true, 0x0908070605040302, 0x0203040506070809},
        {6, 4, false, 0, 0},                           // one byte past the end
        {9, 1, false, 0, 0},                           // starts at the end
        {size_t(-2), 4, false, 0, 0},                  // an offset that wraps
        {0, 9, false, 0, 0},                           // wider than a field
        {0, 0, false, 0, 0},
    };
    for (const Case &c : cases) {
        quint64 le = 0xDEAD, be = 0xDEAD;
        EXPECT_EQ(r.Le(c.offset, c.width, &le), c.fits) << c.offset << "/" << c.width;
        EXPECT_EQ(r.Be(c.offset, c.width, &be), c.fits) << c.offset << "/" << c.width;
        EXPECT_EQ(le, c.fits ? c.le : 0xDEAD) << "a missing field leaves the output alone";
        EXPECT_EQ(be, c.fits ? c.be : 0xDEAD);
    }
    EXPECT_EQ(r.U32(5), 0x09080706u);
    EXPECT_EQ(r.U32(6), 0u);
    EXPECT_EQ(r.Be16(7), 0x0809u);
    EXPECT_EQ(r.Be16(8), 0u);
    quint16 v = 7;
    EXPECT_FALSE(r.u16(8, &v));
    EXPECT_EQ(v, 7);
}

TEST(BytesReader, SubViewsAndMatchesStayInside)
{
    const MBytes::Reader r(kBytes.data(), kBytes.size());
    const MBytes::Reader tail = r.Sub(6, 3);
    ASSERT_EQ(tail.size(), 3u);
    EXPECT_EQ(tail.U16(1), 0x0908);
    EXPECT_EQ(tail.U32(0), 0u) << "a sub-view does not reach back into its parent";
    EXPECT_TRUE(r.Sub(6, 4).empty());
    EXPECT_TRUE(r.Sub(size_t(-1), 2).empty());

    EXPECT_TRUE(r.Matches(7, "\x08\x09", 2));
    EXPECT_FALSE(r.Matches(7, "\x08\x09\x00", 3)) << "bytes past the end never match";
    EXPECT_FALSE(r.Matches(0, "\x01\x03", 2));
    EXPECT_TRUE(r.Matches(9, "", 0));

    const MBytes::Reader none(nullptr, 64);
    EXPECT_TRUE(none.empty()) << "no bytes, whatever length is claimed";
    EXPECT_EQ(none.U8(0), 0);
}

TEST(BytesReader, WrittenFieldsReadBack)
{
    quint8 sector[16] = {};
    MBytes::PutLe(sector, 3, 0x1122334455667788ull, 8);
    MBytes::PutLe(sector, 12, 0xAABBCCDDu, 4);
    const MBytes::Reader r(sector, sizeof sector);
    EXPECT_EQ(r.U64(3), 0x1122334455667788ull);
    EXPECT_EQ(r.Be32(12), 0xDDCCBBAAu);
    EXPECT_EQ(r.U8(2), 0) << "nothing written before the field";
    EXPECT_EQ(r.U8(11), 0) << "nothing written after it";
}

} // namespace

// The helper behind every reader of many records in one piece: which bytes
// of a buffer a salvaging read could not give, and the questions a reader
// asks of them before it takes a record.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "MemDeviceBase.h"
#include "device/MSalvagedRead.h"

namespace {

QString Describe(const MUnreadable &u)
{
    QStringList parts;
    for (const MReadGap &g : u.Stretches())
        parts << QStringLiteral("%1+%2").arg(g.offset).arg(g.length);
    return parts.join(' ');
}

MUnreadable Of(std::initializer_list<std::pair<quint64, quint64>> stretches)
{
    MUnreadable u;
    for (const auto &[offset, length] : stretches)
        u.Add(offset, length);
    return u;
}

} // namespace

TEST(Unreadable, StretchesStaySortedAndMergeWhereTheyMeet)
{
    const struct {
        const char *what;
        MUnreadable u;
        const char *stretches;
        quint64 bytes;
    } cases[] = {
        {"apart, added out of order", Of({{1024, 512}, {0, 512}}), "0+512 1024+512", 1024},
        {"touching", Of({{0, 512}, {512, 512}}), "0+1024", 1024},
        {"overlapping and swallowed", Of({{512, 512}, {0, 2048}, {4096, 1}}), "0+2048 4096+1", 2049},
        {"bridging two", Of({{0, 512}, {1024, 512}, {256, 1024}}), "0+1536", 1536},
        {"empty length", Of({{100, 0}}), "", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Describe(c.u), QString(c.stretches)) << c.what;
        EXPECT_EQ(c.u.Bytes(), c.bytes) << c.what;
        EXPECT_EQ(c.u.IsEmpty(), c.bytes == 0) << c.what;
    }
}

TEST(Unreadable, AReaderAsksRecordByRecord)
{
    const MUnreadable u = Of({{1024, 512}, {4096, 1024}});
    const struct {
        quint64 begin, length;
        bool readable;
        quint64 run;  // ReadableRun(begin, 8192)
        quint64 next; // NextReadable(begin)
    } cases[] = {
        {0, 1024, true, 1024, 0},        // ends where the stretch begins
        {0, 1025, false, 1024, 0},       // takes in its first byte
        {1024, 1, false, 0, 1536},       // inside
        {1535, 2, false, 0, 1536},       // its last byte
        {1536, 2560, true, 2560, 1536},  // between the two
        {4000, 200, false, 96, 4000},
        {5120, 3072, true, 3072, 5120},  // after the last
        {8000, 0, true, 192, 8000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.begin << "+" << c.length);
        EXPECT_EQ(u.Readable(c.begin, c.length), c.readable);
        EXPECT_EQ(u.ReadableRun(c.begin, 8192), c.run);
        EXPECT_EQ(u.NextReadable(c.begin), c.next);
    }
    EXPECT_EQ(u.ReadableRun(0, 512), 512u) << "the limit counts";
    EXPECT_EQ(Describe(u.Slice(1280, 3072)), QString("0+256 2816+256"));
    MUnreadable carried = u;
    carried.DropFront(1280); // a reader moved its last 6912 bytes to the front
    EXPECT_EQ(Describe(carried), QString("0+256 2816+1024"));
    carried.DropFront(4000);
    EXPECT_TRUE(carried.IsEmpty());
}

// Stretches land where the buffer lies in the caller's larger one; a read
// that cannot be made at all marks its whole range.
TEST(Unreadable, ReadSalvagedMarksTheDevicesUnreadableSectorsInTheBuffer)
{
    QByteArray bytes(64 * 1024, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7 + 1);
    fmtest::MemDeviceBase device(bytes);
    device.SetRange(0, quint64(bytes.size()));
    device.FailReads(8192 + 100, 8192 + 700); // two sectors: 8192 and 8704

    QByteArray buffer(4096 + 8192, char(0x5A));
    MUnreadable u;
    ASSERT_TRUE(ReadSalvaged(&device, 4096, buffer.data() + 4096, 8192, &u, 4096));
    EXPECT_EQ(Describe(u), QString("8192+1024"));
    EXPECT_EQ(buffer.mid(4096, 4096), bytes.mid(4096, 4096));
    EXPECT_EQ(buffer.mid(8192, 1024), QByteArray(1024, '\0'));
    EXPECT_EQ(buffer.mid(9216, 3072), bytes.mid(9216, 3072));
    EXPECT_EQ(buffer.left(4096), QByteArray(4096, char(0x5A))) << "bytes before the buffer were touched";

    MUnreadable past;
    QByteArray out(512, char(0x5A));
    EXPECT_FALSE(ReadSalvaged(&device, quint64(bytes.size()), out.data(), 512, &past, 1024));
    EXPECT_EQ(Describe(past), QString("1024+512"));
    EXPECT_EQ(out, QByteArray(512, '\0'));
}

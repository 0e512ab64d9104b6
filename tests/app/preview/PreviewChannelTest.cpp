// The control channel's frames and bodies, the text-encoding guess, the
// sidecar suffix mapping, the repaired-data cache and the picture fitting:
// pure functions both programs build on.
#include <QImage>

#include <gtest/gtest.h>

#include "PreviewChannel.h"
#include "PreviewExtensionTable.h"
#include "PreviewImageJob.h"
#include "PreviewManager.h"
#include "TextEncoding.h"

using namespace preview;

namespace {

// The channel tests build frames, by hand or with the senders' own builders, feed them to a
// FrameReader and compare what comes out, including the bytes it still holds. A frame is a
// little-endian length of 3, "THL", a little-endian body length and the body, so its header takes
// 11 bytes. Most tests walk a table whose case name or input is printed on failure. The later
// tests call the helpers directly; the repaired-data cache and the extension table among them are
// single instances shared by the whole process.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// The file id needs more than 32 bits and the path has a letter outside ASCII, so a narrowed
// integer or a lossy text conversion shows in the comparison. The token is left unset.
TaskWire sampleTask()
{
    TaskWire t;
    t.taskId = 1234;
    t.fileId = 0x1122334455667788LL;
    t.category = kCategoryText;
    t.fileSize = 4096;
    t.path = QString::fromUtf8("C:/fotos/ärger.txt");
    t.reserved = 0;
    return t;
}

// Wraps a task response as the payload of a successful preview reply: the inner layer carries task
// id and image, the outer one type, status and payload count.
QByteArray replyFrame(qint32 id, const QByteArray &image)
{
    PreviewTaskResponseData d;
    d.taskId = id;
    d.image = image;
    return BuildReplyFrame(kPreview, 0, SerializeTaskResponse(d));
}

} // namespace

// Compared with literal bytes, because a round trip would still pass if builder and parser changed
// together. The header's 11 bytes are followed by a body of 8: the task type and a payload count
// of zero.
TEST(PreviewChannel, QuitRequestIsTheNineteenByteFrame)
{
    EXPECT_EQ(BuildPreviewFrame(kQuit, {}), hex("03000000" "54484c" "08000000" "51140000" "00000000"));
}

TEST(PreviewChannel, TaskRequestRoundTripsThroughTheWorkersParse)
{
    const TaskWire sent = sampleTask();
    FrameReader reader;
    QList<TaskRequest> requests;
    ASSERT_TRUE(reader.receiveRequests(BuildPreviewFrame(kPreview, SerializeTaskData(sent)), &requests));
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].taskType, kPreview);
    TaskWire got;
    // Parsing has two steps: the reader only separates type and payload, and the payload's fields
    // are read here.
    ASSERT_TRUE(ParseTaskData(requests[0].payload, &got));
    EXPECT_EQ(got.taskId, sent.taskId);
    EXPECT_EQ(got.fileId, sent.fileId);
    EXPECT_EQ(got.category, sent.category);
    EXPECT_EQ(got.fileSize, sent.fileSize);
    EXPECT_EQ(got.path, sent.path);
    EXPECT_TRUE(got.token.isEmpty());
    EXPECT_EQ(reader.buffered(), 0);
}

TEST(PreviewChannel, AFrameSplitAtEveryByteIsDeliveredOnceComplete)
{
    const QByteArray frame = replyFrame(77, "PNGDATA");
    // Both ends are included: cut 0 makes the first read empty, and a cut at the full size makes
    // the second one empty.
    for (int cut = 0; cut <= frame.size(); ++cut) {
        FrameReader reader;
        QList<TaskResponse> first;
        QList<TaskResponse> second;
        ASSERT_TRUE(reader.receiveResponses(frame.left(cut), &first)) << cut;
        ASSERT_TRUE(reader.receiveResponses(frame.mid(cut), &second)) << cut;
        const QList<TaskResponse> all = first + second;
        ASSERT_EQ(all.size(), 1) << "cut at " << cut;
        // The reply must come out of the read that brings its last byte, which is the first read
        // only when nothing was cut off.
        EXPECT_EQ(cut == frame.size() ? first.size() : second.size(), 1) << cut;
        PreviewTaskResponseData d;
        ASSERT_TRUE(ParseTaskResponse(all[0], &d));
        EXPECT_EQ(d.taskId, 77);
        EXPECT_EQ(d.image, QByteArray("PNGDATA"));
        EXPECT_EQ(reader.buffered(), 0);
    }
}

TEST(PreviewChannel, SplitCases)
{
    const QByteArray a = BuildPreviewFrame(kPreview, "abc");
    // An empty payload still leaves a body of 8 bytes, type and count, so this frame is 19 bytes
    // long.
    const QByteArray b = BuildPreviewFrame(kFixFile, "");
    struct Case {
        const char *name;
        QByteArray buffer;
        // False means the stream was refused; the reader then delivers no bodies and keeps no
        // bytes, even if a good frame came before the bad one.
        bool ok;
        int bodies;
        // Bytes still held for the next read. Below 11 the header is incomplete and nothing in it
        // is checked, which is why ten wrong bytes are kept; with the eleventh, magic and length
        // are judged at once. A length of 0x8000000 is the largest one waited for.
        int tail;
    } cases[] = {
        {"empty", {}, true, 0, 0},
        {"ten bytes wait unchecked even with a wrong magic", QByteArray(10, 'x'), true, 0, 10},
        {"two frames in one read", a + b, true, 2, 0},
        {"frame and 1 byte", a + b.left(1), true, 1, 1},
        {"frame and 10 bytes", a + b.left(10), true, 1, 10},
        {"frame and 11 bytes of the next", a + b.left(11), true, 1, 11},
        {"length 0x8000000 is awaited", hex("03000000" "54484c" "00000008"), true, 0, 11},
        {"length 0x8000001 is refused", hex("03000000" "54484c" "01000008"), false, 0, 0},
        {"magic length not 3", hex("04000000" "54484c" "00000000"), false, 0, 0},
        {"magic not THL", hex("03000000" "54484d" "00000000"), false, 0, 0},
        {"good frame then bad magic", a + hex("03000000" "585858" "00000000"), false, 0, 0},
    };
    for (const Case &c : cases) {
        // A new reader for each case, since a held tail would be put before the next case's bytes.
        FrameReader reader;
        QList<TaskRequest> bodies;
        EXPECT_EQ(reader.receiveRequests(c.buffer, &bodies), c.ok) << c.name;
        EXPECT_EQ(bodies.size(), c.bodies) << c.name;
        EXPECT_EQ(reader.buffered(), c.tail) << c.name;
    }
}

// Here the frame header is right and the body is broken, so the error is found only after the
// frame is complete. In the last case the count promises 5 bytes and 2 follow.
TEST(PreviewChannel, MalformedReplyBodiesSpoilTheWholeBufferAndTheTail)
{
    struct Case {
        const char *name;
        QByteArray body;
    } cases[] = {
        {"3 bytes", hex("505014")},
        {"no status", hex("50140000")},
        {"no payload count", hex("50140000" "00000000")},
        {"negative count", hex("50140000" "00000000" "ffffffff")},
        {"count beyond the body", hex("50140000" "00000000" "05000000" "0102")},
    };
    for (const Case &c : cases) {
        QByteArray frame;
        AppendInt32(&frame, 3);
        frame.append("THL");
        // The true body size, so that the header passes and only the body can be at fault.
        AppendInt32(&frame, c.body.size());
        frame.append(c.body);
        FrameReader reader;
        QList<TaskResponse> replies;
        // A good reply arriving in two reads; the bad frame follows its second part.
        const QByteArray good = replyFrame(1, "ok");
        // Five bytes are less than a header, so they are held back as the tail that the next read
        // completes.
        ASSERT_TRUE(reader.receiveResponses(good.left(5), &replies)) << c.name;
        EXPECT_FALSE(reader.receiveResponses(good.mid(5) + frame, &replies)) << c.name;
        EXPECT_EQ(reader.buffered(), 0) << c.name;
        // The good reply was complete in the same read, yet it is withheld too: a failed read
        // delivers nothing.
        EXPECT_TRUE(replies.isEmpty()) << c.name;
        // The stream is used again from the next read on.
        ASSERT_TRUE(reader.receiveResponses(good, &replies)) << c.name;
        EXPECT_EQ(replies.size(), 1) << c.name;
    }
}

// The reader hands over a quit reply like other replies, with its type; only the second step,
// ParseTaskResponse, turns it down.
TEST(PreviewChannel, QuitReplyParsesButIsNoTaskResponse)
{
    FrameReader reader;
    QList<TaskResponse> replies;
    ASSERT_TRUE(reader.receiveResponses(BuildReplyFrame(kQuit, 0, "anything"), &replies));
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0].taskType, kQuit);
    PreviewTaskResponseData d;
    EXPECT_FALSE(ParseTaskResponse(replies[0], &d));
}

TEST(PreviewChannel, PayloadStringsOfCountZeroAreEmptyAndNegativeCountsFail)
{
    QByteArray payload;
    AppendInt32(&payload, 5);
    AppendInt64(&payload, 9);
    AppendInt32(&payload, 0);
    AppendInt32(&payload, 10);
    AppendInt32(&payload, 0); // empty path
    AppendInt32(&payload, 0);
    AppendInt32(&payload, 0);
    AppendInt32(&payload, 0);
    TaskWire t;
    ASSERT_TRUE(ParseTaskData(payload, &t));
    EXPECT_TRUE(t.path.isEmpty());
    // A copy, so that poking into it leaves payload intact for the last check.
    QByteArray bad = payload;
    // The path's count follows integers of 4, 8, 4 and 4 bytes, so it starts at offset 20.
    PokeInt32(bad.data() + 20, -1);
    EXPECT_FALSE(ParseTaskData(bad, &t));
    // One byte less leaves the last integer incomplete, which must fail rather than read past the
    // end.
    EXPECT_FALSE(ParseTaskData(payload.left(payload.size() - 1), &t));
}

// Only the first 256 bytes decide. In the case cut at byte 256, 252 letters and a two-byte
// character fill 254 bytes, so just two bytes of the next three-byte character are seen; such a
// cut end does not count against UTF-8. A UTF-8 mark before plain ASCII does not make the text
// UTF-8.
TEST(TextEncoding, Cases)
{
    const QByteArray utf8 = QString::fromUtf8("数据恢复").toUtf8();
    struct Case {
        const char *name;
        QByteArray sample;
        int expected;
    } cases[] = {
        {"empty", {}, kEncodingAscii},
        {"ascii", "plain text", kEncodingAscii},
        {"high bytes only past 256", QByteArray(256, 'a') + utf8, kEncodingAscii},
        {"UTF-8 mark then ascii", hex("efbbbf") + "abc", kEncodingAscii},
        {"B0 A1 is GBK", "ab" + hex("b0a1") + "cd", kEncodingGbk},
        {"UTF-8 text", "x " + utf8, kEncodingUtf8},
        {"ten UTF-8 sequences then garbage", QString::fromUtf8("ééééééééééé").toUtf8().left(20) + hex("ff"),
         kEncodingUtf8},
        {"UTF-8 cut at byte 256", QByteArray(252, 'a') + QString::fromUtf8("é").toUtf8() + utf8, kEncodingUtf8},
        {"UTF-16LE fullwidth", hex("fffe" "01ff" "0cff"), kEncodingUtf16Le},
        {"UTF-16BE fullwidth", hex("feff" "ff01" "ff0c"), kEncodingUtf16Be},
        {"two bytes are inspected from the first", hex("ff01"), kEncodingUtf16Be},
        {"nothing fits", hex("ffffffff"), kEncodingUnknown},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DetectTextEncoding(c.sample), c.expected) << c.name;
    EXPECT_EQ(TextEncodingCodecName(kEncodingGbk), QByteArray("GBK"));
}

// Upper and lower case both match, and the new suffix is written in capitals. Only the last suffix
// counts, and a name without a dot stays as it is.
TEST(PreviewHelpers, SidecarSuffixes)
{
    const char *cases[][2] = {{"A.THM", "A.JPG"}, {"b.scr", "b.JPG"}, {"c.LRV", "c.MP4"}, {"d.lrf", "d.MP4"},
                              {"e.pdf", "e.pdf"}, {"THM", "THM"}, {"x.thm.txt", "x.thm.txt"}};
    for (const auto &c : cases) {
        QString name = QString::fromLatin1(c[0]);
        MapSidecarSuffix(name);
        EXPECT_EQ(name, QString::fromLatin1(c[1])) << c[0];
    }
}

TEST(PreviewHelpers, RepairedCacheKeepsTwoAndTheFirstBytes)
{
    RepairedDataCache &cache = RepairedDataCache::instance();
    cache.add(1, "one");
    cache.add(2, "two");
    // A second add under a known key does not replace the bytes, so the first ones are found
    // below.
    cache.add(2, "two again");
    QSharedPointer<QByteArray> bytes;
    ASSERT_TRUE(cache.find(2, &bytes));
    EXPECT_EQ(*bytes, QByteArray("two"));
    // The third key pushes out key 1, which is both the oldest added and the one not looked up;
    // the test does not tell these two rules apart.
    cache.add(3, "three");
    EXPECT_FALSE(cache.find(1, &bytes));
    EXPECT_TRUE(cache.find(3, &bytes));
    EXPECT_EQ(cache.size(), 2);
}

// Pictures are scaled to a height of 368, small ones upwards too, unless the width would pass 900.
// 1280 x 800 gives 1280 * 368 / 800 = 588.8, cut to 588. 2000 x 100 would become 7360 wide, so the
// width is held at 900 and the height becomes 45.
TEST(PreviewHelpers, PicturesFitThePreviewBox)
{
    const int cases[][4] = {{1280, 800, 588, 368}, {100, 50, 736, 368}, {2000, 100, 900, 45}, {368, 368, 368, 368}};
    for (const auto &c : cases) {
        QImage image(c[0], c[1], QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QImage fitted = FitPreviewBox(image);
        EXPECT_EQ(fitted.size(), QSize(c[2], c[3])) << c[0] << "x" << c[1];
    }
}

// Characters other than ASCII letters and digits are dropped, not treated as ends, so "a/b\c"
// becomes "abc"; the rest is cut to eight. The result may be empty, and no path separator
// survives.
TEST(PreviewHelpers, TempSuffixesFromDisksStayShortAndPlain)
{
    const char *cases[][2] = {{"docx", "docx"}, {"../../etc", "etc"}, {"a/b\\c", "abc"},
                              {"verylongsuffix", "verylong"}, {"", ""}, {"ü-ß", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(SafeTempSuffix(QString::fromUtf8(c[0])), QString::fromLatin1(c[1])) << c[0];
    EXPECT_EQ(PathSuffix("C:/a.b/name.TXT"), "TXT");
    // The dot belongs to the folder, so the file has no suffix.
    EXPECT_EQ(PathSuffix("C:/a.b/noname"), "");
}

// One suffix may belong to several kinds, as pdf and svg do, so a caller cannot take the first
// match as the only one. The lookup also finds a suffix given in capitals.
TEST(PreviewExtensions, OverlapsAndDefaults)
{
    PreviewExtensionTable &t = PreviewExtensionTable::instance();
    EXPECT_TRUE(t.contains(PreviewExtensionTable::Document, "pdf"));
    EXPECT_TRUE(t.contains(PreviewExtensionTable::Pdf, "pdf"));
    EXPECT_TRUE(t.contains(PreviewExtensionTable::Image, "svg"));
    EXPECT_TRUE(t.contains(PreviewExtensionTable::Raw, "svg"));
    EXPECT_TRUE(t.contains(PreviewExtensionTable::Shell, "DWG"));
    EXPECT_FALSE(t.contains(PreviewExtensionTable::Office, "wps"));
}

// The hex view over real sources: image files opened by the engine (a few
// bytes, a few KiB, a sparse 2 TiB file) and files found by an engine scan of
// NTFS images that ntfs-3g filled, with icat as the oracle of their bytes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "FmTestSupport.h"
#include "MHex.h"
#include "ScanTestSupport.h"

using namespace scantest;

namespace {

// Random bytes of the given size from head(1), made once per size.
QString RandomImage(qint64 size)
{
    const QString path = fmtest::FixtureDir() + QString("/hexview_%1.img").arg(size);
    // The bytes go to a .tmp name first and are renamed after head succeeds, so an interrupted run
    // never leaves a short file under the final name, which later runs would reuse as complete.
    if (!QFile::exists(path))
        fmtest::Shell(QString("head -c %1 /dev/urandom > '%2.tmp' && mv '%2.tmp' '%2'").arg(size).arg(path));
    // The shell's result is not looked at: the existence of the file decides, and a null string
    // tells the caller that it could not be made.
    return QFile::exists(path) ? path : QString();
}

// Reads the expected bytes through QFile, independently of the view. Near the end of the file the
// result is shorter than `length`; callers use its size to split a screen into data and zero fill.
// A failed open or seek gives an empty array.
QByteArray FileBytes(const QString &path, qint64 offset, qint64 length)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
        return {};
    return f.read(length);
}

// The engine's device of an image file: the whole file as a disk or partition image.
IMDevice *ImageDevice(const QString &path)
{
    IMKrinto *root = MKrintoSDK::root();
    QString p = path;
    // OpenImage takes a pointer to a non-const string, hence the local copy. Its result is not
    // used: whether the image was opened shows in the device list below, and a path without a
    // match there gives nullptr.
    root->OpenImage(nullptr, &p);
    QList<IMDevice *> *units = nullptr;
    root->GetDeviceList(nullptr, &units, false);
    for (IMDevice *d : units ? *units : QList<IMDevice *>())
        if (d->IsImage() && QFileInfo(d->GetPath()) == QFileInfo(path))
            return d;
    return nullptr;
}

// Once the view's thread has read the bytes of the screen (the view shows
// none before).
bool Shown(const MHex &hex)
{
    // qWaitFor keeps the event loop running while it polls, and returns at once if no read is
    // pending. After 30 seconds it gives up and returns false.
    return QTest::qWaitFor([&] { return !hex.readPending(); }, 30000);
}

// Sizes the view so that exactly `lines` rows fit below the header.
void ShowWithLines(MHex &hex, int lines)
{
    hex.resize(900, 400);
    hex.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hex));
    // The difference between the widget's and the viewport's height is what frame and scroll bars
    // take, so it is added to the wanted viewport height. Half a line of slack keeps the target
    // clear of the point where the count of whole rows changes: for 30 lines it is the header plus
    // 30.5 line heights. A resize can itself change what the viewport gets, so the sum is repeated
    // up to three times.
    for (int i = 0; i < 3 && hex.visibleLines() != lines; ++i) {
        const int target = hex.headerHeight() + lines * hex.lineHeight() + hex.lineHeight() / 2;
        hex.resize(900, hex.height() + target - hex.viewport()->height());
        QApplication::processEvents();
    }
    // A fatal failure returns from this helper only; the calling test goes on to its own checks.
    ASSERT_EQ(hex.visibleLines(), lines);
    ASSERT_TRUE(Shown(hex));
}

// Joins the rows on screen, 16 bytes each, including the zero fill behind the end of the data.
// Callers cut or check that tail themselves.
QByteArray ShownBytes(const MHex &hex)
{
    EXPECT_TRUE(Shown(hex));
    QByteArray all;
    for (int u = 0; u < hex.visibleLines(); ++u)
        all += hex.rowBytes(u);
    return all;
}

void SendMouse(MHex &hex, QEvent::Type type, const QPoint &at, Qt::MouseButton button)
{
    // Qt reports in buttons() the state after the event, so a release carries no held button while
    // a press and a move carry the given one. The event goes to the viewport, whose coordinates
    // the cell rectangles use.
    QMouseEvent e(type, at, button, type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button),
                  Qt::NoModifier);
    QApplication::sendEvent(hex.viewport(), &e);
}

// Both positions must be on screen, since the events are aimed at the centres of their cells.
void Drag(MHex &hex, qint64 from, qint64 to)
{
    SendMouse(hex, QEvent::MouseButtonPress, hex.hexCellRect(from).center(), Qt::LeftButton);
    SendMouse(hex, QEvent::MouseMove, hex.hexCellRect(to).center(), Qt::LeftButton);
    SendMouse(hex, QEvent::MouseButtonRelease, hex.hexCellRect(to).center(), Qt::LeftButton);
}

// Darkest grey level inside a rectangle of the view's picture.
int Darkest(const QImage &image, const QRect &r)
{
    // Starts at white, so an empty rectangle gives 255. QRect's right() and bottom() are the last
    // pixels inside, hence the <= in both loops.
    int darkest = 255;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    return darkest;
}

// A macro and not a function, because ASSERT_TRUE has to return from the test itself to keep it
// from using an engine that is not there.
#define REQUIRE_ENGINE() ASSERT_TRUE(Engine::ok) << "the engine library did not load"

struct SizeCase {
    qint64 size;
    int lines;
    int barMaximum;
    const char *firstOffset;
    const char *lastOffsetAtEnd;
};

TEST(HexView, OffsetsBarRangeAndBytesFollowTheSourceSize)
{
    REQUIRE_ENGINE();
    // With 16 bytes a line, the bar's maximum is the rounded-up line count less the lines on
    // screen. 5000 bytes make 313 lines, so 12 visible ones leave 301, and the last line starts at
    // 312 * 16 = 4992 = 0x1380. 600 bytes make 38 lines, fewer than 40, so the bar stays at 0 and
    // the last row on screen is labelled 39 * 16 = 0x270. The offsets have as many digits as the
    // size in hex: 600 is 0x258, three digits; 4096 is 0x1000, four.
    const SizeCase cases[] = {
        {4096, 30, 226, "0000", "0FF0"},
        // Less than a screen (an image holds at least one sector).
        {600, 40, 0, "000", "270"},
        {5000, 12, 301, "0000", "1380"},
    };
    for (const SizeCase &c : cases) {
        SCOPED_TRACE(c.size);
        const QString image = RandomImage(c.size);
        ASSERT_FALSE(image.isEmpty());
        // Taken before the engine opens the image, so the comparison at the end of the loop covers
        // opening, reading and scrolling.
        const QByteArray before = fmtest::Sha256OfFile(image);
        IMDevice *device = ImageDevice(image);
        ASSERT_NE(device, nullptr);
        MHex hex;
        ASSERT_TRUE(hex.SetDevice(device));
        ShowWithLines(hex, c.lines);
        EXPECT_EQ(hex.dataSize(), c.size);
        EXPECT_EQ(hex.verticalScrollBar()->minimum(), 0);
        EXPECT_EQ(hex.verticalScrollBar()->maximum(), c.barMaximum);
        EXPECT_EQ(hex.offsetText(0), QString(c.firstOffset));
        EXPECT_EQ(ShownBytes(hex).left(int(c.size)), FileBytes(image, 0, std::min<qint64>(c.size, c.lines * 16)));

        hex.verticalScrollBar()->setValue(hex.verticalScrollBar()->maximum());
        ASSERT_TRUE(Shown(hex));
        EXPECT_EQ(hex.offsetText(c.lines - 1), QString(c.lastOffsetAtEnd));
        const QByteArray shown = ShownBytes(hex);
        // At the end of the data this read comes back short. For 5000 bytes the first line is 301
        // at offset 4816, so 184 of the 192 bytes on screen are data and the other 8 must be
        // zeros.
        const QByteArray expected = FileBytes(image, hex.firstLine() * 16, c.lines * 16);
        EXPECT_EQ(shown.left(expected.size()), expected);
        EXPECT_EQ(shown.mid(expected.size()), QByteArray(shown.size() - expected.size(), '\0'));
        EXPECT_EQ(fmtest::Sha256OfFile(image), before) << "the view changed its source";
    }
}

TEST(HexView, BytesAtAndBeyondTheEndAreGrey)
{
    REQUIRE_ENGINE();
    const QString image = RandomImage(600);
    ASSERT_FALSE(image.isEmpty());
    MHex hex;
    ASSERT_TRUE(hex.SetDevice(ImageDevice(image)));
    ShowWithLines(hex, 40);
    const QImage shot = hex.viewport()->grab().toImage();
    // Byte 599 is the last one of the file: its digits are dark; from 600 on
    // the cells show grey zeros only.
    EXPECT_LT(Darkest(shot, hex.hexCellRect(599)), 100);
    for (qint64 pos : {600, 601, 607, 608, 630})
        EXPECT_GE(Darkest(shot, hex.hexCellRect(pos)), 150) << pos;
}

// A sparse 2 TiB image with random sectors at its start and at its end.
QString HugeImage(QString *why)
{
    const QString path = fmtest::FixtureDir() + "/hexview_2T.img";
    if (QFile::exists(path))
        return path;
    // truncate sets the full length without storing data, and conv=notrunc keeps it when dd
    // writes. 2 TiB are 4294967296 sectors of 512 bytes, so the second dd fills the last 8 of
    // them, and the first one fills sectors 1 to 4 and leaves sector 0 a hole. iflag=fullblock
    // matters because a read from a pipe may return less than a block.
    const QString script = QString(R"(set -eu
img='%1'; rm -f "$img.tmp"
truncate -s 2T "$img.tmp"
head -c 2048 /dev/urandom | dd iflag=fullblock of="$img.tmp" bs=512 seek=1 conv=notrunc status=none
head -c 4096 /dev/urandom | dd iflag=fullblock of="$img.tmp" bs=512 seek=$((4294967296 - 8)) conv=notrunc status=none
mv "$img.tmp" "$img")").arg(path);
    QByteArray out;
    // A failure here says something about the file system and not about the view, so the caller
    // skips the test with this text. The partial file is removed.
    if (fmtest::Run("sh", {"-c", script}, &out) != 0) {
        *why = "needs a file system that holds a sparse 2 TiB file: " + QString::fromUtf8(out);
        QFile::remove(path + ".tmp");
        return QString();
    }
    return path;
}

TEST(HexView, TwoTebibytesScaleTheBarAndReadOnlyTheLinesShown)
{
    REQUIRE_ENGINE();
    QString why;
    const QString image = HugeImage(&why);
    if (image.isEmpty())
        GTEST_SKIP() << why.toStdString();
    IMDevice *device = ImageDevice(image);
    ASSERT_NE(device, nullptr);
    ASSERT_EQ(device->GetSectorSize(), 512u);
    MHex hex;
    ASSERT_TRUE(hex.SetDevice(device));
    ShowWithLines(hex, 40);
    const qint64 lastFirst = 137438953472LL - 40;
    EXPECT_EQ(hex.maxFirstLine(), lastFirst);
    EXPECT_EQ(hex.verticalScrollBar()->maximum(), 2147483647);

    const struct {
        int bar;
        qint64 firstLine;
    } positions[] = {{1, 64}, {1000, 64000}, {2147483647, lastFirst}, {0, 0}};
    for (const auto &p : positions) {
        hex.verticalScrollBar()->setValue(p.bar);
        ASSERT_TRUE(Shown(hex));
        EXPECT_EQ(hex.firstLine(), p.firstLine) << p.bar;
        EXPECT_EQ(hex.offsetText(0), QString("%1").arg(p.firstLine * 16, 11, 16, QChar('0')).toUpper());
        // 40 lines are 640 bytes. Rounding outwards to whole sectors may add less than one sector
        // at either end, so 1664 is a generous limit.
        EXPECT_LE(hex.lastReadLength(), 40 * 16 + 2 * 512) << "read more than the lines on screen";
    }

    // The last screen shows the image's last bytes; Down stays there.
    hex.verticalScrollBar()->setValue(2147483647);
    EXPECT_EQ(ShownBytes(hex), FileBytes(image, lastFirst * 16, 40 * 16));
    QTest::keyClick(&hex, Qt::Key_Down);
    EXPECT_EQ(hex.firstLine(), lastFirst);
    QTest::keyClick(&hex, Qt::Key_PageDown);
    EXPECT_EQ(hex.firstLine(), lastFirst);
    // Keys move by single lines although a step of the bar is worth 64 here, so the first line
    // cannot be worked out from the bar's value alone.
    QTest::keyClick(&hex, Qt::Key_Up);
    EXPECT_EQ(hex.firstLine(), lastFirst - 1);

    // Line 63 starts at 1,008, inside the second sector: the read starts at
    // that sector and covers whole sectors.
    hex.setPos(1008);
    ASSERT_TRUE(Shown(hex));
    EXPECT_EQ(hex.firstLine(), 63);
    EXPECT_EQ(hex.lastReadOffset(), 512);
    EXPECT_EQ(hex.lastReadLength() % 512, 0);
    EXPECT_GE(hex.lastReadOffset() + hex.lastReadLength(), 1008 + 40 * 16);
    // Bytes 1008 to 1647 lie within the random sectors 1 to 4 (512 to 2559), so the comparison is
    // with real data and not with the zeros of a hole.
    EXPECT_EQ(ShownBytes(hex), FileBytes(image, 1008, 40 * 16));
}

// A fresh view for each test on 4096 bytes: 256 lines, 40 of them on screen, so 216 is the last
// possible first line. A fatal failure in SetUp keeps the test body from running.
class HexOnImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Engine::ok);
        image = RandomImage(4096);
        ASSERT_FALSE(image.isEmpty());
        ASSERT_TRUE(hex.SetDevice(ImageDevice(image)));
        ShowWithLines(hex, 40);
    }
    QString image;
    MHex hex;
};

TEST_F(HexOnImage, SetPosPlacesTheCursorAndScrollsItsLineToTheTop)
{
    hex.setPos(1000);
    ASSERT_TRUE(Shown(hex));
    EXPECT_EQ(hex.cursorLine(), 62);
    EXPECT_EQ(hex.cursorTextColumn(), 8);
    // Byte 1000 is 62 * 16 + 8, the ninth of its line. Two digits and a blank per byte, starting
    // at column 1, would put it at 25; the expected 26 accounts for one extra blank before the
    // ninth byte.
    EXPECT_EQ(hex.cursorHexColumn(), 26);
    EXPECT_EQ(hex.firstLine(), 62);
    EXPECT_EQ(hex.hexRowText(0).mid(26, 2), FileBytes(image, 1000, 1).toHex().toUpper());
    QTest::keyClick(&hex, Qt::Key_Down);
    EXPECT_EQ(hex.firstLine(), 63);
    EXPECT_EQ(hex.verticalScrollBar()->value(), 63) << "the bar follows the keys";

    hex.setPos(32); // first byte of a row: its first digit, column 1
    EXPECT_EQ(hex.cursorHexColumn(), 1);
    EXPECT_EQ(hex.cursorTextColumn(), 0);
}

TEST_F(HexOnImage, PagingKeysStayWithinTheData)
{
    // A page is the 40 lines on screen, so 10 goes to 50 and back. 200 + 40 would be 240 and is
    // cut to 216; Up at 0 and Down at 216 change nothing.
    const struct {
        int from;
        int key;
        qint64 to;
    } steps[] = {
        {10, Qt::Key_PageDown, 50}, {50, Qt::Key_PageUp, 10}, {0, Qt::Key_Up, 0},
        {0, Qt::Key_Down, 1},       {216, Qt::Key_Down, 216}, {200, Qt::Key_PageDown, 216},
    };
    for (const auto &s : steps) {
        hex.verticalScrollBar()->setValue(s.from);
        QTest::keyClick(&hex, Qt::Key(s.key));
        EXPECT_EQ(hex.firstLine(), s.to) << s.from << " key " << s.key;
        ASSERT_TRUE(Shown(hex));
        EXPECT_EQ(hex.rowBytes(0), FileBytes(image, s.to * 16, 16));
    }
}

TEST_F(HexOnImage, MarksAreCutAroundANewMark)
{
    struct Add {
        qint64 pos, length;
        QColor background;
    };
    struct Expected {
        qint64 start, length;
        int added; // index of the Add whose colours it keeps
    };
    const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    // Positions are half-open ranges. In the first case green 150 to 160 splits red 100 to 200
    // into 50 bytes before it and 40 after. In the third, green 140 to 170 shortens red to 40
    // bytes and moves blue's start from 160 to 170. A covered mark disappears, and marks that only
    // touch stay whole. The expected order is by position, not by time of adding.
    const struct {
        QList<Add> adds;
        QList<Expected> marks;
    } cases[] = {
        {{{100, 100, red}, {150, 10, green}}, {{100, 50, 0}, {150, 10, 1}, {160, 40, 0}}},
        {{{100, 100, red}, {100, 100, green}}, {{100, 100, 1}}},
        {{{100, 50, red}, {160, 50, blue}, {140, 30, green}}, {{100, 40, 0}, {140, 30, 2}, {170, 40, 1}}},
        {{{100, 10, red}, {90, 30, green}}, {{90, 30, 1}}},
        {{{100, 10, red}, {110, 10, green}}, {{100, 10, 0}, {110, 10, 1}}},
    };
    for (const auto &c : cases) {
        hex.clearMarks();
        for (const Add &a : c.adds)
            hex.addMark(a.pos, a.length, Qt::black, a.background);
        QList<Expected> got;
        for (const MHex::Mark &m : hex.marks()) {
            // The view stores the background with alpha 125, so the colours are matched without
            // alpha. A mark that matches no added colour keeps -1 and fails the comparison below.
            int from = -1;
            for (int i = 0; i < c.adds.size(); ++i)
                if (c.adds[i].background.rgb() == m.background.rgb())
                    from = i;
            EXPECT_EQ(m.background.alpha(), 125);
            got.append({m.start, m.length, from});
        }
        ASSERT_EQ(got.size(), c.marks.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].start, c.marks[i].start);
            EXPECT_EQ(got[i].length, c.marks[i].length);
            EXPECT_EQ(got[i].added, c.marks[i].added);
        }
    }
}

TEST_F(HexOnImage, DraggingForwardSelectsInclusiveRangesAndBackwardNothing)
{
    Drag(hex, 10, 20);
    EXPECT_TRUE(hex.hasSelection());
    EXPECT_EQ(hex.selectionStart(), 10);
    EXPECT_EQ(hex.selectionEnd(), 20);
    const QImage shot = hex.viewport()->grab().toImage();
    const QRect b19 = hex.hexCellRect(19), b20 = hex.hexCellRect(20);
    // The blank between two selected pairs carries the selection; the one after the last does not.
    const QPoint between(b19.right() + 1 + b19.width() / 4, b19.center().y());
    const QPoint after(b20.right() + 1 + b20.width() / 4, b20.center().y());
    EXPECT_NE(shot.pixel(between), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(after), qRgb(255, 255, 255));
    EXPECT_NE(shot.pixel(hex.textCellRect(15).topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(hex.textCellRect(21).topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));

    // The earlier selection of 10 to 20 must be gone as well, not just left unextended.
    Drag(hex, 20, 10);
    EXPECT_FALSE(hex.hasSelection());
}

TEST_F(HexOnImage, ClicksPlaceTheCursorHighlightLinesAndRightClickClearsThem)
{
    const QRect cell = hex.hexCellRect(37);
    SendMouse(hex, QEvent::MouseButtonPress, cell.center(), Qt::LeftButton);
    SendMouse(hex, QEvent::MouseButtonRelease, cell.center(), Qt::LeftButton);
    EXPECT_EQ(hex.cursorLine(), 2);
    EXPECT_EQ(hex.cursorTextColumn(), 5);

    // A blank between two pairs removes the cursor and places none.
    const QPoint blank(cell.right() + 1 + cell.width() / 4, cell.center().y());
    SendMouse(hex, QEvent::MouseButtonPress, blank, Qt::LeftButton);
    SendMouse(hex, QEvent::MouseButtonRelease, blank, Qt::LeftButton);
    EXPECT_EQ(hex.cursorLine(), -1);

    // The offset column toggles the line's highlight.
    const QPoint offset(hex.hexCellRect(48).left() / 2, hex.hexCellRect(48).center().y());
    SendMouse(hex, QEvent::MouseButtonPress, offset, Qt::LeftButton);
    SendMouse(hex, QEvent::MouseButtonRelease, offset, Qt::LeftButton);
    EXPECT_TRUE(hex.highlightedLines().contains(3));
    hex.setPos(40);
    SendMouse(hex, QEvent::MouseButtonPress, offset, Qt::RightButton);
    SendMouse(hex, QEvent::MouseButtonRelease, offset, Qt::RightButton);
    EXPECT_TRUE(hex.highlightedLines().isEmpty());
    EXPECT_EQ(hex.cursorLine(), 2) << "a right click keeps the cursor";
}

// NTFS images filled through ntfs-3g, one per cluster size; the files are
// compared with what icat reads from the same image.
const char *const kNtfsScript = R"(set -eu
img=$1; cluster=$2; work=$(mktemp -d); mnt=$work/mnt; mkdir -p "$mnt"
cleanup() { mountpoint -q "$mnt" && umount "$mnt" || true; rm -rf "$work"; }
trap cleanup EXIT
rm -f "$img.tmp"; truncate -s 16M "$img.tmp"
mkntfs -F -Q -q -s 512 -c "$cluster" -L HexView "$img.tmp" >/dev/null 2>&1
ntfs-3g "$img.tmp" "$mnt"
head -c 12000 /dev/urandom > "$mnt/big.bin"
head -c 5003 /dev/urandom > "$mnt/odd.bin"
head -c 600 /dev/urandom > "$mnt/small.bin"
head -c 20000 /dev/urandom > "$mnt/prealloc.bin"
umount "$mnt"
# Preallocated: only its first 6007 bytes were ever written.
python3 "$3" "$img.tmp" prealloc.bin=6007
mv "$img.tmp" "$img"
)";

// ifind turns the name into an inode number, which ends in a newline and is trimmed before icat
// gets it. Failure of either tool gives an empty array, which the caller rejects.
QByteArray Icat(const QString &image, const QString &name)
{
    QByteArray inode;
    if (fmtest::Run("ifind", {"-f", "ntfs", "-n", name, image}, &inode) != 0)
        return {};
    QByteArray bytes;
    if (fmtest::Run("icat", {"-f", "ntfs", image, QString::fromLatin1(inode.trimmed())}, &bytes) != 0)
        return {};
    return bytes;
}

TEST(HexView, FoundFilesShowTheBytesIcatReads)
{
    REQUIRE_ENGINE();
    FM_REQUIRE_ROOT();
    for (const char *tool : {"mkntfs", "ntfs-3g", "icat", "ifind", "python3"})
        FM_REQUIRE_TOOL(tool);
    const struct {
        int cluster;
        const char *name;
        int lines;
        bool resident; // data kept inside the file record
    } cases[] = {
        {4096, "big.bin", 30, false}, {4096, "odd.bin", 7, false}, {512, "big.bin", 9, false},
        {512, "small.bin", 4, true},  {1024, "odd.bin", 5, false}, {4096, "prealloc.bin", 40, false},
        {1024, "prealloc.bin", 11, false},
    };
    QString lastImage;
    QHash<QString, MFileID> ids;
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1 with %2-byte clusters").arg(c.name).arg(c.cluster).toStdString());
        const QString image = fmtest::FixtureDir() + QString("/hexview_ntfs_prealloc_c%1.img").arg(c.cluster);
        QByteArray out;
        if (!QFile::exists(image)) {
            // Behind `sh -c script` the first argument becomes $0, so the extra "sh" is needed for
            // image, cluster size and Python helper to arrive as $1, $2 and $3.
            const QString lower = QStringLiteral(FM_SOURCE_DIR) + "/tests/engine/ntfs/set_initialized_size.py";
            ASSERT_EQ(fmtest::Run("sh", {"-c", kNtfsScript, "sh", image, QString::number(c.cluster), lower}, &out), 0)
                << out.toStdString();
        }
        // Neighbouring cases on the same image share one scan. A change of image resets the engine
        // and scans again, and the ids of the former scan are dropped with it. The sink, callback
        // and runner live in this block only, so the scan and its intake are waited out here.
        if (image != lastImage) {
            QString why;
            IMDevice *unit = OpenImageUnit(image, &why);
            ASSERT_NE(unit, nullptr) << why.toStdString();
            MKrintoSDK::root()->Reset();
            RecordingSink sink;
            MCallBack cb(&sink);
            ScanRunner runner(Engine::sdk, &cb);
            runner.start(unit, 1);
            while (!runner.wait(20)) {
            }
            WaitForQuietIntake(&sink);
            ids.clear();
            // The engine's map goes from id to path; it is turned round to look files up by bare
            // name. The files written by the script have different names, so none replaces
            // another.
            const QHash<MFileID, QString> files = EngineFiles(unit->GetFileManager());
            for (auto it = files.begin(); it != files.end(); ++it)
                ids.insert(QFileInfo(it.value()).fileName(), it.key());
            lastImage = image;
        }
        ASSERT_TRUE(ids.contains(c.name));
        const QByteArray oracle = Icat(image, c.name);
        ASSERT_FALSE(oracle.isEmpty());
        if (c.resident && fmtest::HaveTool("istat")) {
            QByteArray inode, stat;
            fmtest::Run("ifind", {"-f", "ntfs", "-n", c.name, image}, &inode);
            fmtest::Run("istat", {"-f", "ntfs", image, QString::fromLatin1(inode.trimmed())}, &stat);
            ASSERT_TRUE(stat.contains("Resident   size: 600")) << stat.toStdString();
        }

        MHex hex;
        ASSERT_TRUE(hex.SetFileID(ids.value(c.name)));
        EXPECT_EQ(hex.unitSize(), c.cluster);
        ShowWithLines(hex, c.lines);
        ASSERT_EQ(hex.dataSize(), oracle.size());
        // Every screen from the top to the end, by pages.
        for (qint64 line = 0;; line = std::min(line + c.lines, hex.maxFirstLine())) {
            hex.verticalScrollBar()->setValue(int(line));
            ASSERT_EQ(hex.firstLine(), line);
            const QByteArray shown = ShownBytes(hex);
            const QByteArray expected = oracle.mid(int(line * 16), shown.size());
            EXPECT_EQ(shown.left(expected.size()).toHex(), expected.toHex()) << "first line " << line;
            EXPECT_EQ(shown.mid(expected.size()), QByteArray(shown.size() - expected.size(), '\0'));
            // The step is cut to the last possible first line, so the final screen may overlap the
            // one before. odd.bin has 5003 bytes, that is 313 lines; with 7 on screen the loop
            // visits 0, 7 and so on to 301, then 306, and ends. Checking before leaving makes sure
            // that the last screen is compared too.
            if (line >= hex.maxFirstLine())
                break;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform name while QApplication is constructed, so it has to be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-hexview-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Engine);
    // GoogleTest owns the Engine environment and sets it up and tears it down within this call,
    // while the QApplication still exists.
    return RUN_ALL_TESTS();
}

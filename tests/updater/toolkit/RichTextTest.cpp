// Rich text: the line breaker with a fixed-width measure, the gap, and both
// rich-text controls with the platform's text measurement and injected input.
#include "ControlTestSupport.h"
#include "VxLayout.h"
#include "VxRichText.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;
using tktest::TestHost;

namespace {

// Every character 10 pixels wide and 12 high.
void FixedWidth(const char16_t *, int n, float *w, float *h)
{
    *w = 10.0f * float(n);
    *h = 12.0f;
}

// Drops the rectangles, so that a whole break result can be compared with a list of strings in one
// step.
std::vector<WString> Texts(const std::vector<RichFragment> &pieces)
{
    std::vector<WString> out;
    for (const RichFragment &p : pieces)
        out.push_back(p.text);
    return out;
}

} // namespace

TEST(ToolkitRichText, RunsBreakBetweenCharacters)
{
    // 20 pixels hold exactly two characters of the fixed measure.
    const FloatRect bounds{0, 0, 20, 100};
    float x = 0, y = 0;
    // The breaks ignore word boundaries: "abc" is cut after "ab", and the space stays with "c" as
    // a character like the others. BreakRun also moves the x and y passed to it, so that a
    // following run can go on from there.
    const auto pieces = BreakRun(u"abc def", &x, &y, bounds, 16, 0, false, FixedWidth);
    EXPECT_EQ(Texts(pieces), (std::vector<WString>{u"ab", u"c ", u"de", u"f"}));
    // Lines are 16 apart, not the measured 12: piece 1 is on the second line at 16, piece 3 on the
    // fourth at 3 * 16 = 48.
    EXPECT_EQ(pieces[1].rect.top, 16.0f);
    EXPECT_EQ(pieces[3].rect.top, 48.0f);
    EXPECT_EQ(x, 10.0f) << "after the last piece the cursor stands behind it";
    // A character wider than the whole line: alone, clipped, then a new line.
    float nx = 0, ny = 0;
    // The characters are 10 wide and the line only 6. Each still takes a line of its own, so two
    // lines of 10 leave y at 20.
    const auto narrow = BreakRun(u"xy", &nx, &ny, FloatRect{0, 0, 6, 50}, 10, 0, false, FixedWidth);
    ASSERT_EQ(narrow.size(), 2u);
    EXPECT_EQ(narrow[0].rect.right, 6.0f);
    EXPECT_EQ(ny, 20.0f);
    // An area of width 0 still ends (one character per line).
    float zx = 0, zy = 0;
    // One character is taken per line even when none fits. Without that the loop would make no
    // progress and never finish.
    EXPECT_EQ(BreakRun(u"abc", &zx, &zy, FloatRect{0, 0, 0, 50}, 10, 0, false, FixedWidth).size(), 3u);
}

TEST(ToolkitRichText, OffsetWrapsOverTheLinesItFills)
{
    // The line is 100 wide and starts at x = 100, so offsets have to be reckoned from the left
    // bound and not from zero.
    const FloatRect bounds{100, 0, 200, 500};
    float x = 110, y = 0;
    // The cursor is 10 into the line: 10 + 250 = 260 fills two lines of 100 and leaves 60, so y =
    // 2 * 20 and x = 100 + 60.
    AdvanceOffset(250, &x, &y, bounds, 20);
    EXPECT_EQ(y, 40.0f);
    EXPECT_EQ(x, 160.0f);
    float zx = 5, zy = 7;
    // Left equals right here, so no number of lines could use up the offset. The cursor has to
    // come back unchanged.
    AdvanceOffset(250, &zx, &zy, FloatRect{5, 0, 5, 0}, 20);
    EXPECT_EQ(zx, 5.0f) << "a line of width 0 moves nothing";
    EXPECT_EQ(zy, 7.0f);
}

TEST(ToolkitRichText, Richtext2ClicksOnlyWhenReleasedOnTheRun)
{
    // A host window for the notices; the control comes from the toolkit's creator.
    TestHost host("<dlg/>", 300, 60);
    Layout l(R"(<dlg><richtext2 id="1" pos="0,0,300,60">
        <text id="7" notifymsg="1">Open the log</text><break/><text>plain</text></richtext2></dlg>)",
             300, 60, host.hwnd, &VxToolkitCreator::Instance());
    auto *rich = l.ById<CVxRichText2Wnd>(1);
    ASSERT_NE(rich, nullptr);
    Surface s(300, 60);
    // Painted before the fragments are read, because the mouse points below are taken from their
    // rectangles.
    l.Paint(s.dc);
    // The break counts as an object of its own, so the second text is at index 2.
    ASSERT_EQ(rich->Objects().size(), 3u);
    const RichFragment &run = rich->Objects()[0]->fragments.at(0);
    const RichFragment &second = rich->Objects()[2]->fragments.at(0);
    EXPECT_EQ(second.rect.left, 0.0f) << "a break starts the next run at the left edge";
    EXPECT_GT(second.rect.top, run.rect.top);
    const LPARAM on = fmwin::MAKELPARAM(int(run.rect.left) + 3, int(run.rect.top) + 3);
    // This point has to miss the first run, wherever the font puts that run's right and bottom
    // edges.
    const LPARAM off = fmwin::MAKELPARAM(250, 50);
    // Drops what was sent earlier, so that only notices caused by the input below are counted.
    host.notices.clear();
    rich->SendMessage(fmwin::WM_MOUSEMOVE, 0, on);
    rich->SendMessage(fmwin::WM_LBUTTONDOWN, 0, on);
    rich->SendMessage(fmwin::WM_LBUTTONUP, 0, off);
    EXPECT_TRUE(host.Take(kNotifyRichClick).empty()) << "released outside the pressed run";
    EXPECT_EQ(rich->Objects()[0]->state & 2u, 0u);
    // The same press again, now released on the run. It also shows that the abandoned press does
    // not block a later click.
    rich->SendMessage(fmwin::WM_LBUTTONDOWN, 0, on);
    rich->SendMessage(fmwin::WM_LBUTTONUP, 0, on);
    ASSERT_EQ(host.Take(kNotifyRichClick).size(), 1u);
    // Take is called twice for the same code, so it picks out matching notices without removing
    // them. The first field is the id of the text, 7.
    EXPECT_EQ(host.Take(kNotifyRichClick)[0].fields[0], 7);
    EXPECT_FALSE(host.Take(kNotifyRichHover).empty());
}

TEST(ToolkitRichText, MarkupBreaksAndSplitsLongWords)
{
    // At 60 pixels wide the long word cannot fit on one line, so it has to be cut within the word.
    Layout l(R"(<dlg><richtext id="1" pos="0,0,60,200">one<br/>two <b>Averyveryverylongword</b></richtext></dlg>)",
             60, 200);
    auto *rich = l.ById<CVxRichText>(1);
    ASSERT_NE(rich, nullptr);
    Surface s(60, 200);
    l.Paint(s.dc);
    const auto &pieces = rich->Pieces();
    // The fixed indexes below need these entries: "one", "two" and at least two parts of the long
    // word.
    ASSERT_GE(pieces.size(), 4u);
    EXPECT_EQ(pieces[0].text, u"one");
    EXPECT_EQ(pieces[1].text, u"two");
    EXPECT_EQ(pieces[1].at.x, 0) << "br starts the next text at the left margin";
    EXPECT_GT(pieces[1].at.y, pieces[0].at.y);
    WString joined;
    // From index 2 on, the pieces belong to the long word. Joining them shows any lost or doubled
    // character, while the number of parts is left to the font.
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        joined += pieces[i].text;
        EXPECT_LE(pieces[i].at.x, 60);
    }
    EXPECT_EQ(joined, u"Averyveryverylongword") << "the word is split between characters, nothing lost";
    EXPECT_GT(pieces.size(), 3u);
}

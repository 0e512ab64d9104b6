// The display controls and the containers: layouts loaded from small XML
// fixtures, painted into probed surfaces, and driven by injected mouse input.
#include "ControlTestSupport.h"
#include "VxControls.h"
#include "VxDpi.h"
#include "VxStyle.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;
using tktest::TestHost;

namespace {

// Checks that display controls and containers draw, measure and answer the mouse as their XML
// attributes ask. Most tests load a layout, paint it on a white surface and probe single pixels or
// count matching ones in a rectangle; the others send measuring messages, hit tests or clicks
// through a host. Flat, strongly coloured pictures from the suite setup make each probe name the
// frame or tile that was drawn. Skins, styles and images live in process-wide pools, so tests that
// add to them clear them again.
constexpr QRgb kRed = 0xFFE03030u, kGreen = 0xFF30B040u, kBlue = 0xFF3050E0u;
// The colour of an unskinned progress fill. It has no alpha byte, because Surface::rgb gives
// 24-bit values; for the same reason the colours above are masked with 0xFFFFFF when compared.
constexpr QRgb kFill = 0x426190u;

// "red" and "band" use the same 40 x 40 picture, but "band" keeps 4 px at each side as separate
// edge pieces.
const char kSkins[] = R"(<skins>
  <png name="red" src="7201"/>
  <png name="strip3" src="7202" subwidth="30"/>
  <png name="tile" src="7203"/>
  <png name="band" src="7201" margin_left="4" margin_right="4"/>
</skins>)";

// The pictures and skins are made once and only read by the tests, so the tests can run in any
// order.
class ToolkitControls : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString dir = tktest::UseProgramFolder("controls");
        QImage red(40, 40, QImage::Format_ARGB32);
        red.fill(kRed);
        tktest::SaveImage(red, dir + "/7201.png", "PNG");
        // Three 30 px frames, red, green and blue, so the colour found gives the frame index.
        tktest::SaveImage(tktest::Strip(30, 10, {kRed, kGreen, kBlue}), dir + "/7202.png", "PNG");
        tktest::SaveImage(tktest::Strip(20, 10, {kGreen}), dir + "/7203.png", "PNG");
        // The same strip under a plain file name, for the control that loads by path and not
        // through a skin.
        tktest::SaveImage(tktest::Strip(30, 10, {kRed, kGreen, kBlue}), dir + "/frames90.png", "PNG");
        VxDpi::Reset();
        // Cleared before the skins are registered, so that no picture kept from another suite is
        // used.
        VxPngPool::Instance().Clear();
        tktest::UseSkins(kSkins);
    }
};

// Right and bottom are exclusive, so rectangles that share an edge never count a pixel twice. The
// test gets a 24-bit colour.
int CountPixels(const Surface &s, const RECT &r, const std::function<bool(QRgb)> &test)
{
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            n += test(s.rgb(x, y)) ? 1 : 0;
    return n;
}

// All three channels must be low. The progress fill 0x426190 fails on green and blue, so it is
// never taken for dark text.
bool Dark(QRgb c) { return qRed(c) < 0x50 && qGreen(c) < 0x50 && qBlue(c) < 0x50; }
// The gap between the two limits leaves the blended edge pixels of text out of both counts.
bool White(QRgb c) { return qRed(c) > 0xE0 && qGreen(c) > 0xE0 && qBlue(c) > 0xE0; }

} // namespace

TEST_F(ToolkitControls, ProgressRangeIsNormalisedAndTheBarFills)
{
    // The first bar has its limits the wrong way round and a value beyond both; the second has an
    // empty range.
    Layout l(R"(<dlg><progress id="1" pos="10,10,210,30" min="100" max="0" value="150"/>
                     <progress id="2" pos="10,40,210,60" min="7" max="7" value="7" showpercent="1"/></dlg>)",
             240, 80);
    Surface s(240, 80);
    l.Paint(s.dc);
    auto *full = l.ById<CVxProgress>(1);
    ASSERT_NE(full, nullptr);
    // The limits are swapped to 0 and 100, and then 150 is clamped to 100.
    EXPECT_EQ(full->Min(), 0);
    EXPECT_EQ(full->Max(), 100);
    EXPECT_EQ(full->Value(), 100);
    EXPECT_EQ(s.rgb(14, 20), kFill);
    EXPECT_EQ(s.rgb(205, 20), kFill) << "a full bar reaches the right inset";
    auto *empty = l.ById<CVxProgress>(2);
    // With min, max and value all 7 there is no range to divide by; the bar counts as empty, not
    // full.
    EXPECT_EQ(empty->PercentText(0), u"0%");
    EXPECT_EQ(CountPixels(s, RECT{10, 40, 210, 60}, [](QRgb c) { return c == kFill; }), 0);
}

TEST_F(ToolkitControls, AnEmptySkinnedBarDrawsNothingOfItsFill)
{
    // A band skin with edge pieces: at 0 its edges must not show as a mark.
    // (The band's picture is 40 px high, as the bars.)
    Layout l(R"(<dlg><progress id="1" pos="0,0,200,40" max="100" value="0" posskin="band"/>
                     <progress id="2" pos="0,50,200,90" max="100" value="50" posskin="band"/></dlg>)",
             200, 90);
    Surface s(200, 90);
    l.Paint(s.dc);
    // The mask drops the alpha byte, which a probed pixel does not have.
    auto red = [](QRgb c) { return c == (kRed & 0xFFFFFFu); };
    // Two edge pieces of 4 px would leave a red mark 8 px wide if they were drawn at value 0.
    EXPECT_EQ(CountPixels(s, RECT{0, 0, 200, 40}, red), 0) << "no stray mark at the left end";
    EXPECT_GT(CountPixels(s, RECT{0, 50, 100, 90}, red), 0) << "half a bar is drawn";
    // Half of 200 px ends at 100; the count starts at 101 so that rounding at the boundary does
    // not matter.
    EXPECT_EQ(CountPixels(s, RECT{101, 50, 200, 90}, red), 0);
}

TEST_F(ToolkitControls, MeasuredTextUsesTheStylesFont)
{
    // The style pool is emptied before and after, so the class "big" is the only one here and does
    // not reach later tests.
    VxStylePool::Instance().Clear();
    ASSERT_TRUE(VxStylePool::Instance().AddStylesFromText(R"(<style><class name="big" font="0c00"/></style>)"));
    Layout l(R"(<dlg><text id="1" layout_width="-1" layout_height="-1">Measure me</text>
                     <text id="2" layout_width="-1" layout_height="-1" class="big">Measure me</text></dlg>)",
             300, 100);
    // Each SIZE starts as the room available and is overwritten with the room the text wants.
    SIZE plain{300, 100}, big{300, 100};
    l.ById(1)->SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&plain));
    l.ById(2)->SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&big));
    // Only the order of the sizes is checked, because the exact widths depend on the installed
    // fonts.
    EXPECT_GT(big.cx, plain.cx) << "the larger style font is wider";
    EXPECT_GT(big.cy, plain.cy);
    VxStylePool::Instance().Clear();
}

TEST_F(ToolkitControls, PercentTextIsDarkOnTheTrackAndLightOnTheFill)
{
    Layout l(R"(<dlg><progress id="1" pos="0,0,200,24" value="45" max="100" showpercent="1"/>
                     <progressex id="2" pos="0,30,200,54" value="45" max="100" extendtext=" MB"/></dlg>)",
             200, 60);
    Surface s(200, 60);
    l.Paint(s.dc);
    EXPECT_EQ(l.ById<CVxProgress>(1)->PercentText(45), u"45%");
    // The extended bar adds its extendtext after the percent sign, with the leading space kept.
    EXPECT_EQ(l.ById<CVxProgress>(2)->PercentText(45), u"45% MB");
    // The fill ends at 2 + 196 * 0.45 = 90; the centred text straddles it.
    const RECT overFill{60, 3, 90, 21}, overTrack{91, 3, 140, 21};
    // Rows 3 to 20 stay clear of the bar's upper and lower edges, so a light border cannot be
    // counted as text.
    EXPECT_GT(CountPixels(s, overFill, White), 0) << "text over the fill in the background colour";
    EXPECT_EQ(CountPixels(s, overFill, Dark), 0) << "no dark text over the fill";
    EXPECT_GT(CountPixels(s, overTrack, Dark), 0) << "text over the track is dark";
}

TEST_F(ToolkitControls, ImagesClipFrameAndTile)
{
    // The full path of the strip saved by the suite setup; it has to match the folder name given
    // there.
    const QString frames = QStringLiteral(FM_FIXTURE_DIR "/upwell_toolkit/controls/frames90.png");
    const std::string xml = R"(<dlg>
        <img id="1" pos="0,0,30,30" skin="red" cliptype="2" clipparam="0,0,10,10"/>
        <img id="2" pos="40,0,70,30" skin="red"/>
        <storageimage id="3" pos="80,0,110,10" subwidth="30" sub="5" filepath=")" +
                            frames.toStdString() + R"("/>
        <imgbg id="4" pos="120,0" cx="15" cy="10" skin="tile" fill="1"/>
        <imgbg id="5" pos="140,0" cx="45" cy="10" skin="tile" fill="1"/>
        <img id="6" pos="0,40" skin="strip3" sub="1"/></dlg>)";
    Layout l(xml.c_str(), 200, 60);
    Surface s(200, 60);
    l.Paint(s.dc);
    // The clip rectangle is 10 x 10 from the control's corner: (5, 5) is inside, while (15, 5) and
    // (5, 15) each leave it on one side.
    EXPECT_EQ(s.rgb(5, 5), kRed & 0xFFFFFFu);
    EXPECT_EQ(s.rgb(15, 5), 0xFFFFFFu) << "outside the clip rectangle";
    EXPECT_EQ(s.rgb(5, 15), 0xFFFFFFu);
    EXPECT_EQ(s.rgb(50, 20), kRed & 0xFFFFFFu) << "cliptype 0 draws the whole control";
    // The frame number wraps round instead of drawing nothing, and frame 2 is blue.
    EXPECT_EQ(s.rgb(95, 5), kBlue & 0xFFFFFFu) << "frame 5 mod 3 = 2";
    // The tile is 20 px wide and the control 15, so not even one whole tile fits.
    EXPECT_EQ(CountPixels(s, RECT{120, 0, 135, 10}, [](QRgb c) { return c != 0xFFFFFFu; }), 0)
        << "a tile wider than the control draws nothing";
    // 45 px hold two whole tiles, x 140 to 180. The last 5 px stay white, which the probe at 182
    // checks.
    EXPECT_EQ(s.rgb(150, 5), kGreen & 0xFFFFFFu) << "two tiles fit";
    EXPECT_EQ(s.rgb(182, 5), 0xFFFFFFu) << "the partial third tile is left out";
    // An image without a size takes its skin's frame size; frame 1 is green.
    EXPECT_EQ(l.ById(6)->Rect().width(), 30);
    EXPECT_EQ(l.ById(6)->Rect().height(), 10);
    // Control 6 starts at y = 40, so this probe is inside its single 30 x 10 frame.
    EXPECT_EQ(s.rgb(10, 45), kGreen & 0xFFFFFFu);
}

TEST_F(ToolkitControls, MemoryImagesComeFromTheIdTable)
{
    QImage blue(8, 8, QImage::Format_ARGB32);
    blue.fill(kBlue);
    // The table now owns the bitmap, and the layouts name it by the number 7.
    VxImageTable::Instance().Adopt(7, std::make_unique<plus::Bitmap>(blue));
    Layout l(R"(<dlg><memimage id="1" pos="0,0,20,20" mempointer="7"/>
                     <memimage id="2" pos="30,0,50,20" mempointer="12345678"/>
                     <memimage id="3" pos="60,0,100,20" mempointer="7" adaptwindow="1"/></dlg>)",
             120, 30);
    Surface s(120, 30);
    l.Paint(s.dc);
    EXPECT_EQ(s.rgb(10, 10), kBlue & 0xFFFFFFu);
    EXPECT_EQ(CountPixels(s, RECT{30, 0, 50, 20}, [](QRgb c) { return c != 0xFFFFFFu; }), 0)
        << "an unknown id draws nothing (never read as an address)";
    // Fitted: an 8 x 8 image is never enlarged; centred in 40 x 20.
    EXPECT_EQ(s.rgb(80, 10), kBlue & 0xFFFFFFu);
    // The 8 px image sits at x 76 to 84 in the 40 px control, so 80 is blue and 62 is still
    // background.
    EXPECT_EQ(s.rgb(62, 10), 0xFFFFFFu);
    const plus::Bitmap borrowed(blue);
    VxImageTable::Instance().Lend(8, &borrowed);
    // Release reports whether it freed something: false for a lent image, true for an adopted one,
    // whose id is then unknown.
    EXPECT_FALSE(VxImageTable::Instance().Release(8)) << "a borrowed image stays the program's";
    EXPECT_TRUE(VxImageTable::Instance().Release(7));
    EXPECT_EQ(VxImageTable::Instance().Find(7), nullptr);
    // The lent pointer refers to a local bitmap, so it has to leave the table before the function
    // ends.
    VxImageTable::Instance().Clear();
}

TEST_F(ToolkitControls, FindChildPrefersDirectChildrenAndFloatTakesTheClick)
{
    Layout l(R"(<dlg>
        <dlg id="10" pos="0,0,100,100"><text id="5" pos="0,0,10,10">grandchild</text></dlg>
        <text id="5" pos="0,0,10,10">child</text>
        <text id="20" width="60" height="60" float="1">floating</text>
        <text id="21" width="80" height="80">later</text>
        <text id="22" width="90" height="90" transparent="1">see-through</text>
        <dlg id="30" pos="100,0,160,50" onlydrawchild="1"><text id="31" pos="0,0,-0,-0">inner</text></dlg>
        <dlgbtn id="40" pos="0,110,80,140"><text id="41" pos="0,0,-0,-0">OK</text></dlgbtn></dlg>)",
             200, 150);
    // The grandchild comes first in the XML, so a plain depth-first search would have found the
    // wrong one.
    EXPECT_EQ(l.root->FindChildByCmdID(5)->InnerText(), u"child");
    // The point lies in containers and texts 10, 20, 21 and 22 alike; only the float flag lifts 20
    // above the later ones.
    EXPECT_EQ(l.root->HitTest(POINT{30, 30}), l.ById(20)->Handle()) << "float wins over a later non-float";
    // Text 20 ends at 60, so the point is in 21 and 22; the later 22 is transparent and gives way
    // to 21.
    EXPECT_EQ(l.root->HitTest(POINT{70, 70}), l.ById(21)->Handle()) << "transparent children are skipped";
    EXPECT_EQ(l.root->HitTest(POINT{110, 10}), l.ById(30)->Handle()) << "onlydrawchild is never descended";
    EXPECT_EQ(l.root->HitTest(POINT{10, 120}), l.ById(40)->Handle()) << "a dlgbtn answers for its text";
    // A point outside the root gives handle 0.
    EXPECT_EQ(l.root->HitTest(POINT{300, 300}), 0u);
    // Children of an onlydrawchild container are still drawn.
    Surface s(200, 150);
    l.Paint(s.dc);
    // Ignored by the hit test above, the inner text must still leave dark pixels.
    EXPECT_GT(CountPixels(s, RECT{100, 0, 160, 50}, Dark), 0);
}

TEST_F(ToolkitControls, DialogButtonClickReportsTheButton)
{
    TestHost host(R"(<dlg><dlgbtn id="40" pos="10,10,90,40"><text id="41" pos="0,0,-0,-0">OK</text></dlgbtn></dlg>)",
                  120, 60);
    // The text covers the whole button, so this click lands on the text and has to be reported for
    // its parent.
    host.Click(30, 20);
    // Stops the test before the index below when no click was recorded.
    ASSERT_EQ(host.clicks.size(), 1u);
    EXPECT_EQ(host.clicks[0], host.layout.ById(40)->Handle());
}

TEST_F(ToolkitControls, TabsSkipHiddenPagesAndObeyAVeto)
{
    TestHost host(R"(<dlg><tabctrl id="50" pos="0,0,300,200" tabwidth="60" tabheight="20" tabspacing="4" cursel="0">
        <tab title="zero" hide="1"><text id="60">p0</text></tab>
        <tab title="one" hide="1"><text id="61">p1</text></tab>
        <tab title="two"><text id="62">p2</text></tab>
        <tab title="three"><text id="63" pos="0,0,-0,-0">p3</text></tab></tabctrl></dlg>)",
                  300, 200);
    auto *tabs = host.layout.ById<CVxTabCtrl>(50);
    ASSERT_NE(tabs, nullptr);
    // Tab 0 is asked for, but 0 and 1 are hidden, so the selection moves on to the first visible
    // tab.
    EXPECT_EQ(tabs->CurSel(), 2);
    RECT r2, r3;
    ASSERT_TRUE(tabs->GetTabRect(2, &r2));
    ASSERT_TRUE(tabs->GetTabRect(3, &r3));
    EXPECT_EQ(r2.left, 0) << "hidden tabs leave no gap";
    // One tab width plus the spacing: 60 + 4 = 64.
    EXPECT_EQ(r3.left, 64);
    // The pages begin below the strip, which is as high as tabheight.
    EXPECT_EQ(tabs->Frame().top, 20);
    // A veto of notice 5 changes nothing.
    host.answer = [](UINT code, LPARAM record) {
        // The handler sets cancel in the sender's own record, and the control reads it after the
        // notice returns.
        if (code == kNotifyTabSelChanging)
            reinterpret_cast<VxNmTab *>(record)->cancel = 1;
    };
    // The mouse is moved there first and the notices are cleared after it, so a redraw caused by
    // hovering is not mistaken for one caused by the press.
    host.Move(70, 10);
    host.notices.clear();
    host.Press(70, 10);
    EXPECT_EQ(tabs->CurSel(), 2);
    ASSERT_EQ(host.Take(kNotifyTabSelChanging).size(), 1u);
    // The fields are the control's id, the tab asked for, the current tab and the cancel flag. The
    // new index comes before the old one, the other way round from the slider's record.
    EXPECT_EQ(host.Take(kNotifyTabSelChanging)[0].fields, (std::vector<std::int32_t>{50, 3, 2, 0}));
    EXPECT_TRUE(host.Take(kNotifyInvalidateRect).empty()) << "no redraw after a veto";
    host.answer = nullptr;
    // The same point is used again with no handler in place, so the veto alone explains the
    // earlier result.
    host.Click(70, 10);
    EXPECT_EQ(tabs->CurSel(), 3);
    // Exactly one page changes place with the other: the new one is shown and the old one hidden.
    EXPECT_TRUE(tabs->GetTab(3)->IsVisible(false));
    EXPECT_FALSE(tabs->GetTab(2)->IsVisible(false));
    EXPECT_EQ(tabs->GetTab(3)->Rect().top, 20) << "the new page fills the frame";
    // A point below the strip goes through the selected page to its text.
    EXPECT_EQ(host.layout.root->HitTest(POINT{100, 100}), host.layout.ById(63)->Handle());
    // x = 250 is beyond the last visible tab, which ends at 124, yet the empty part of the strip
    // still answers.
    EXPECT_EQ(host.layout.root->HitTest(POINT{250, 10}), tabs->Handle()) << "the strip belongs to the control";
    // The valid indexes are 0 to 3; a larger one is refused.
    EXPECT_FALSE(tabs->SetCurSel(9));
}

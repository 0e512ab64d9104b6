// DPI scaling: the settings file, the scale chosen from the supported rates,
// scaled positions, pre-scaled pictures and font heights.
#include "ToolkitTestSupport.h"
#include "VxDpi.h"
#include "VxWindow.h"

#include <tinyxml.h>

using namespace vx;

namespace {

// Each scaling test writes a dpisetting.ini into its own program folder, puts a DPI into
// FM_WINUI_DPI, resets VxDpi and then reads back the scale, the stored control positions, the
// pictures found or the font heights. VxDpi, the PNG pool, the font pool and the environment
// variable are shared by the whole process, so a setup holds until the next one replaces it. For
// that reason these tests unset the variable as their last step. The final test is independent of
// this and checks the pixels of glow text.
class TestControl : public CVxWindow {
public:
    VX_DECLARE_CLASS("ctl")
};

// A program folder whose dpisetting.ini holds the given lines, the screen at dpi.
void Configure(const QString &name, const QByteArray &settings, int dpi)
{
    const QString dir = tktest::UseProgramFolder(name);
    // The section header is added here, so callers pass only the key lines, each ended by a
    // newline.
    tktest::WriteFile(dir + "/ressrc/chs/dpisetting.ini", "[basesetting]\n" + settings);
    qputenv("FM_WINUI_DPI", QByteArray::number(dpi));
    // Reset comes after the file and the variable are in place, so that VxDpi works from the new
    // setup and not from the previous case.
    VxDpi::Reset();
}

// The stored position numbers of an aware control loaded with "pos".
std::pair<int, int> StoredPosition(const char *pos)
{
    // The child refers to its parent by handle, so the parent is declared first and destroyed
    // last.
    TestControl parent;
    parent.SetDpiAware(true);
    TestControl c;
    c.SetParent(parent.Handle());
    EXPECT_TRUE(c.DpiAware()) << "the flag comes from the parent";
    // The parent must be set before this call, because the numbers are scaled as the attribute is
    // stored: at scale 1.5 "10,20" is kept as 15 and 30.
    c.SetAttribute("pos", pos, 1);
    return {c.PositionComponent(0).value, c.PositionComponent(1).value};
}

TEST(ToolkitDpi, SwitchModeAndRateGiveTheScale)
{
    // 144 / 96 gives 1.5. The process list is split at '|', and upwelltest is the entry that
    // stands for this test program.
    Configure("dpi144", "switch=1\nmode=2\nsupportprocess=Trevtray|upwelltest\n", 144);
    EXPECT_TRUE(VxDpi::Instance().IsEnabled());
    EXPECT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.5f);
    EXPECT_EQ(StoredPosition("10,20"), std::make_pair(15, 30));
    EXPECT_EQ(VxDpi::Instance().ScaleIfAware(false, 10), 10);
    {
        DpiAwarenessScope scope(true);
        EXPECT_TRUE(scope.Entered()) << "mode 2 enters the per-thread scope";
        EXPECT_EQ(DpiAwarenessScope::CurrentContext(), -4);
    }
    EXPECT_EQ(DpiAwarenessScope::CurrentContext(), 0);

    // Only the switch differs from the case above, so the unscaled 10 and 20 are due to it alone.
    Configure("dpi144off", "switch=0\nmode=2\nsupportprocess=upwelltest\n", 144);
    EXPECT_FALSE(VxDpi::Instance().IsEnabled());
    EXPECT_EQ(StoredPosition("10,20"), std::make_pair(10, 20));

    Configure("dpi120", "switch=1\nsupportprocess=upwelltest\n", 120);
    // 120 / 96 is 1.25, but without a supportrate line the scale falls to the supported 1.2.
    // Position 21 then becomes 25.2 and is stored as 25.
    EXPECT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.2f);
    EXPECT_EQ(StoredPosition("21,25"), std::make_pair(25, 30)) << "truncated, not rounded";

    Configure("dpi168", "switch=1\nsupportrate=1.0|1.25|2.0\nsupportprocess=upwelltest\n", 168);
    // 168 / 96 is 1.75. The rate 2.0 is closer, yet 1.25 is taken: the highest listed rate that
    // does not exceed the measured one.
    EXPECT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.25f);

    // A program that is not listed measures nothing: 96 DPI.
    Configure("unsupported", "switch=1\nsupportprocess=Trevtray\n", 144);
    EXPECT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.0f);

    // Debug mode forces scaling on with its own DPI.
    Configure("debug", "debug=1\ndebugdpi=192\nsupportprocess=upwelltest\n", 96);
    EXPECT_TRUE(VxDpi::Instance().IsEnabled());
    // debugdpi replaces the 96 from the environment. 192 / 96 is 2.0, which the default rates
    // bring down to 1.5.
    EXPECT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.5f);

    // No settings file: scaling off.
    tktest::UseProgramFolder("nofile");
    // Configure is bypassed here because it would write a settings file, so the reset has to be
    // done by hand.
    VxDpi::Reset();
    EXPECT_FALSE(VxDpi::Instance().IsEnabled());
    qunsetenv("FM_WINUI_DPI");
}

TEST(ToolkitDpi, PreScaledPicturesTakeTheNearestFolderWithinReach)
{
    const QImage picture = tktest::Strip(4, 4, {0xFF00FF00u});
    Configure("prescaled15", "switch=1\nsupportprocess=upwelltest\n", 144);
    tktest::SaveImage(picture, VxResourceSettings::Instance().ProgramFolder() + "/ressrc/chs/dpiimg/1.2/upwell/31306_1.2.png", "PNG");
    double scale = 0;
    plus::Image *image = VxPngPool::Instance().GetDpiPng(31306, &scale);
    ASSERT_NE(image, nullptr) << "difference 0.3 is within 0.5";
    // The rate is held as a float; 1.2f widened to double differs from the literal 1.2 by more
    // than EXPECT_DOUBLE_EQ tolerates.
    EXPECT_DOUBLE_EQ(scale, double(1.2f));

    // The reach depends on the current scale: 0.5 at scale 1.5, but only 0.2 at scale 1.2. The
    // same distance of 0.3 therefore fails here.
    Configure("prescaled12", "switch=1\nsupportprocess=upwelltest\n", 120);
    tktest::SaveImage(picture, VxResourceSettings::Instance().ProgramFolder() + "/ressrc/chs/dpiimg/1.5/upwell/31307_1.5.png", "PNG");
    EXPECT_EQ(VxPngPool::Instance().GetDpiPng(31307, &scale), nullptr) << "difference 0.3 is beyond 0.2";

    // The exact folder wins.
    tktest::SaveImage(picture, VxResourceSettings::Instance().ProgramFolder() + "/ressrc/chs/dpiimg/1.2/upwell/31308_1.2.png", "PNG");
    ASSERT_NE(VxPngPool::Instance().GetDpiPng(31308, &scale), nullptr);
    EXPECT_DOUBLE_EQ(scale, double(1.2f));
    VxPngPool::Instance().Clear();
    qunsetenv("FM_WINUI_DPI");
}

TEST(ToolkitDpi, FontCodesGiveHeightsCachedApartForAwareControls)
{
    Configure("fonts", "switch=1\nsupportprocess=upwelltest\n", 144);
    VxFontPool &pool = VxFontPool::Instance();
    pool.SetDefaultFont(pool.Face(), -12); // fonts made at another scale go
    // The high byte of the code is added to the default size and the low byte holds style bits.
    // 0x0200 gives 12 + 2 = 14, and an aware control gets 14 * 1.5 = 21. Heights are negative
    // because LOGFONT uses the sign to mean character height.
    HFONT aware = pool.GetFont(0x0200, true);
    HFONT plain = pool.GetFont(0x0200, false);
    ASSERT_NE(aware, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_NE(aware, plain);
    LOGFONTW lf;
    ASSERT_TRUE(GetObjectW(aware, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -21);
    ASSERT_TRUE(GetObjectW(plain, sizeof lf, &lf));
    EXPECT_EQ(lf.lfHeight, -14);
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(pool.GetFont(0x0200, false), plain) << "cached";

    // The high byte is signed: 0xFE is -2, so 0xFE00 gives 12 - 2 = 10.
    struct Case {
        std::uint16_t code;
        int height;
        int weight;
        int italic;
        int underline;
    } cases[] = {{0x0004, -12, FW_BOLD, 0, 0}, {0xFE00, -10, FW_NORMAL, 0, 0}, {0x0003, -12, FW_NORMAL, 1, 1}};
    for (const Case &c : cases) {
        ASSERT_TRUE(GetObjectW(pool.GetFont(c.code, false), sizeof lf, &lf));
        EXPECT_EQ(lf.lfHeight, c.height) << c.code;
        EXPECT_EQ(lf.lfWeight, c.weight) << c.code;
        EXPECT_EQ(lf.lfItalic, c.italic) << c.code;
        EXPECT_EQ(lf.lfUnderline, c.underline) << c.code;
    }
    qunsetenv("FM_WINUI_DPI");
}

} // namespace

namespace {

TEST(ToolkitText, GlowTextDrawsAHaloAroundTheText)
{
    tktest::Surface s(160, 40, 0xFFFFFFFFu);
    SelectObject(s.dc, VxFontPool::Instance().GetFont(0x0800, false));
    SetTextColor(s.dc, RGB(255, 255, 255));
    EXPECT_EQ(DrawGlowText(s.dc, u"Halo", RECT{0, 0, 160, 40}, DT_SINGLELINE | DT_CENTER | DT_VCENTER, 0), 1);
    // Background and text are both white, so a pixel with red below 128 can only come from the
    // halo.
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x)
            dark += qRed(s.px(x, y)) < 128;
    EXPECT_GT(dark, 20) << "white text on white shows only through its halo";
    EXPECT_EQ(DrawGlowText(s.dc, u"x", RECT{0, 0, 10, 0}, 0, 0), 1) << "the rectangle grows by a pixel";
    EXPECT_EQ(DrawGlowText(s.dc, u"x", RECT{0, 0, 0, -2}, 0, 0), 0) << "no canvas, nothing drawn";
    EXPECT_FALSE(LoadDwmFunctions());
}

} // namespace

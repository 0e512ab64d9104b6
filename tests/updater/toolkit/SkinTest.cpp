// Skins: the registry, every kind drawn per state (probed pixel by pixel), and
// a sheet of all of them at scale 1.0 and 1.5 for a person to look at.
#include "ToolkitTestSupport.h"
#include "VxDpi.h"
#include "VxImageSkin.h"
#include "VxSkin.h"
#include "VxWindow.h"

#include <tinyxml.h>

#include <QPainter>

using namespace vx;
using tktest::Surface;

namespace {

// Every colour is written with alpha 0xFF because Surface::px is compared with the alpha byte
// included; the checks that go through rgb() use six-digit values instead. kSkinMagenta is the
// colour that the "bar" skin, declared with mode="mask", leaves unpainted.
constexpr QRgb kSkinRed = 0xFFE03030u, kSkinGreen = 0xFF30B040u, kSkinBlue = 0xFF3050E0u, kGrey = 0xFF606060u,
               kSkinMagenta = 0xFFFF00FFu;

// Loaded twice: by the suite as 60000.xml and again by the sheet test from memory. The order
// matters, because the second "grad" (red to red) must come after the first for the duplicate rule
// to show. The unknown kind and the nameless png are there to prove that such entries do not make
// the load fail.
const char kSkins[] = R"(<?xml version="1.0" encoding="utf-8"?>
<skins>
  <!-- test skins made from the pictures below -->
  <imglst name="strip" src="7101" subwidth="30"/>
  <imglst name="strip_stretched" src="7101" subwidth="30" stretch-x="45" stretch-y="15"/>
  <imglst name="strip_half" src="7101" subwidth="30" stretch-x="45"/>
  <imgframe name="frame" src="7103" left="4" top="4" crbg="FFF4D6"/>
  <imgframe name="frame_middle" src="7103" left="4" top="4" part="middle"/>
  <imghorzex name="bar" src="7104" left="4" subwidth="20" mode="mask"/>
  <button name="btn" bg="F0F0F0" border="2060C0"/>
  <button name="btn_flat" useborder="0"/>
  <gradation name="grad" from="2050A0" to="FFFFFF" size="20" direction="vert"/>
  <gradation name="grad_h" from="20A050" to="FFFFFF"/>
  <png name="frames" src="7105" subwidth="22"/>
  <png name="tiles" src="7106" margin_left="3" margin_right="3" middle_tile="1"/>
  <png name="panel" src="7107" margin_left="6" margin_right="6" margin_top="6" margin_bottom="6"/>
  <png name="sides" src="7107" margin_left="6" margin_right="6"/>
  <png name="mirrored" src="7106" flip="1"/>
  <jpg name="photo" src="7108"/>
  <skinpng name="skinpng" src="7109" subwidth="22" alpha="160"/>
  <skinjpg name="skinjpg" src="7108"/>
  <gradation name="grad" from="FF0000" to="FF0000"/>
  <unknownkind name="nothing"/>
  <png src="7105"/>
</skins>)";

// Pictures of the test skins, written into the program folder.
void WritePictures(const QString &dir)
{
    // Three frames side by side make 90 columns, so with subwidth 30 frame k starts at column 30 *
    // k.
    tktest::SaveImage(tktest::Strip(30, 10, {kSkinRed, kSkinGreen, kSkinBlue}), dir + "/7101.bmp", "BMP");
    // A 9 x 9 frame: a 4-pixel grey border around one light pixel.
    QImage frame(9, 9, QImage::Format_RGB32);
    frame.fill(kGrey);
    // With left="4" and top="4" the 9 x 9 picture splits into 4 + 1 + 4, so this single pixel is
    // the whole middle. The "frame" test expects crbg in its place, which a copy of this light
    // pixel would not give.
    frame.setPixel(4, 4, 0xFFF8F8F8u);
    // The dark top row differs from the grey border, so a probe can tell whether row 0 of the
    // picture was drawn.
    for (int i = 0; i < 9; ++i)
        frame.setPixel(i, 0, 0xFF202020u);
    tktest::SaveImage(frame, dir + "/7103.bmp", "BMP");
    // Four 20-pixel state frames of a bar; magenta corners are transparent.
    QImage bar = tktest::Strip(20, 8, {kGrey, kSkinGreen, kSkinBlue, 0xFFB0B0B0u});
    for (int f = 0; f < 4; ++f) {
        bar.setPixel(f * 20, 0, kSkinMagenta);
        bar.setPixel(f * 20 + 19, 0, kSkinMagenta);
        // Column 1 lies inside the 4-pixel left part. Finding it still at x = 1 in a wide bar
        // shows that the part is copied and not stretched.
        for (int y = 0; y < 8; ++y)
            bar.setPixel(f * 20 + 1, y, 0xFF101010u);
    }
    tktest::SaveImage(bar, dir + "/7104.bmp", "BMP");
    // Three 22-pixel frames with alpha.
    QImage frames = tktest::Strip(22, 12, {kSkinRed, kSkinGreen, kSkinBlue});
    // The last row of all three frames (3 * 22 = 66 columns) becomes fully transparent. Tests that
    // read solid colours stay within rows 0 to 10.
    for (int x = 0; x < 66; ++x)
        frames.setPixel(x, 11, 0x00000000u);
    tktest::SaveImage(frames, dir + "/7105.png", "PNG");
    tktest::SaveImage(frames, dir + "/7109.png", "PNG");
    // 20 x 10: red cap, 14 columns coded by their x, blue cap.
    QImage tiles(20, 10, QImage::Format_ARGB32);
    // The caps take 3 columns at each end. Between them the red value names the source column,
    // from 3 * 12 = 36 up to 16 * 12 = 192, so one probed pixel tells exactly which column was
    // copied.
    for (int x = 0; x < 20; ++x)
        for (int y = 0; y < 10; ++y)
            tiles.setPixel(x, y, x < 3 ? kSkinRed : x >= 17 ? kSkinBlue : qRgb(x * 12, 200, 100));
    tktest::SaveImage(tiles, dir + "/7106.png", "PNG");
    // 24 x 24 panel: a 6-pixel dark border, light inside, rounded by transparency.
    QImage panel(24, 24, QImage::Format_ARGB32);
    panel.fill(0xFF304060u);
    for (int y = 6; y < 18; ++y)
        for (int x = 6; x < 18; ++x)
            panel.setPixel(x, y, 0xFFE8EEF8u);
    // The four corner pixels become transparent, so a probe there sees the background if alpha is
    // respected.
    panel.setPixel(0, 0, 0);
    panel.setPixel(23, 0, 0);
    panel.setPixel(0, 23, 0);
    panel.setPixel(23, 23, 0);
    tktest::SaveImage(panel, dir + "/7107.png", "PNG");
    QImage photo(40, 20, QImage::Format_RGB32);
    // Red runs from 40 to 235 and green from 90 to 204, so neither overflows a byte. Blue stays at
    // 160 everywhere, which gives the lossy JPEG a value that can be checked with a tolerance at
    // any position.
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            photo.setPixel(x, y, qRgb(40 + x * 5, 90 + y * 6, 160));
    tktest::SaveImage(photo, dir + "/7108.jpg", "JPG");
}

class ToolkitSkin : public ::testing::Test {
protected:
    // The order counts: the program folder is set first, then the pictures and the skin list are
    // written into it, and only then is the registry loaded. The DPI settings and the picture pool
    // are process-wide, so both are reset before the load to keep earlier suites from affecting
    // this one.
    static void SetUpTestSuite()
    {
        const QString dir = tktest::UseProgramFolder("skins");
        WritePictures(dir);
        tktest::WriteFile(dir + "/60000.xml", kSkins);
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        ASSERT_TRUE(VxSkinRegistry::Instance().LoadSkinResources());
    }
    // A missing name fails the test but does not stop it, so a null pointer can still be returned;
    // a test that must stop adds its own ASSERT. The skin is looked up in the shared registry and
    // must not be deleted by the caller, unlike the ones the tests make with CreateSkin.
    CVxSkinBase *skin(const char *name)
    {
        CVxSkinBase *s = VxSkinRegistry::Instance().FindSkin(name);
        EXPECT_NE(s, nullptr) << name;
        return s;
    }
};

TEST_F(ToolkitSkin, RegistryKeepsTheFirstOfANameAndSkipsTheUnknown)
{
    // An entry of an unknown kind looks the same to a caller as a name that was never declared:
    // both give null.
    EXPECT_EQ(VxSkinRegistry::Instance().FindSkin("nothing"), nullptr);
    EXPECT_EQ(VxSkinRegistry::Instance().FindSkin("undeclared"), nullptr);
    CVxSkinBase *grad = skin("grad");
    ASSERT_NE(grad, nullptr);
    Surface s(10, 100);
    grad->Draw(s.dc, RECT{0, 0, 10, 100}, 0);
    // The first "grad" starts with red 0x20, which is below 0x40. The second would give 0xFF here.
    EXPECT_LT(qRed(s.px(5, 0)), 0x40) << "the first \"grad\" (blue to white) is the one used";
    // A document whose only skin is a duplicate still counts as loaded. The existing object stays
    // in place, so this call does not disturb the tests that draw "grad" later.
    EXPECT_TRUE(VxSkinRegistry::Instance().AddSkinsFromText("<skins><png name=\"grad\" src=\"1\"/></skins>"));
    EXPECT_TRUE(VxSkinRegistry::Instance().FindSkin("grad")->IsClass("gradation")) << "also across documents";
    EXPECT_FALSE(VxSkinRegistry::Instance().AddSkinsFromText("<skins><png"));
    // Kind names are case-sensitive: "png" creates a skin in the tests below, while "PNG" gives
    // null.
    EXPECT_EQ(VxSkinRegistry::CreateSkin("PNG"), nullptr);
}

TEST_F(ToolkitSkin, ParseColorAndParseHex)
{
    // The digits are read in pairs. "G4" is not a number and yields 0 for green, without touching
    // "12" before it or "56" after it.
    const COLORREF c = ParseColor("12G456");
    EXPECT_EQ(GetRValue(c), 0x12);
    EXPECT_EQ(GetGValue(c), 0);
    EXPECT_EQ(GetBValue(c), 0x56);
    EXPECT_EQ(ParseColor("FF8000"), RGB(255, 128, 0));
    // Missing digits count as 0, so "FF" is pure red and an empty text is black.
    EXPECT_EQ(ParseColor("FF"), RGB(255, 0, 0));
    EXPECT_EQ(ParseColor(""), 0u);
    EXPECT_EQ(ParseHex("0c00", -1), 0x0C00u);
    EXPECT_EQ(ParseHex("zz", -1), 0u);
    // The second argument limits how many characters are read, and -1 reads the whole text. With
    // 2, "12345" is cut to "12".
    EXPECT_EQ(ParseHex("12345", 2), 0x12u);
}

TEST_F(ToolkitSkin, ImageListDrawsTheFrameOfTheState)
{
    CVxSkinBase *strip = skin("strip");
    Surface s(100, 20);
    // The rectangle is wider than a frame, but the frame is drawn at its natural 30 x 10 at the
    // top left. Column 30 therefore keeps the white background.
    strip->Draw(s.dc, RECT{0, 0, 100, 20}, 2);
    EXPECT_EQ(s.px(0, 0), kSkinBlue) << "state 2: source columns 60..89";
    EXPECT_EQ(s.px(29, 9), kSkinBlue);
    EXPECT_EQ(s.px(30, 0), 0xFFFFFFFFu);
    EXPECT_FALSE(strip->IgnoreState());
    // The size reported is that of one frame, not of the 90-pixel strip.
    EXPECT_EQ(strip->GetSkinSize(nullptr).cx, 30);

    Surface t(100, 20);
    skin("strip_stretched")->Draw(t.dc, RECT{0, 0, 100, 20}, 1);
    EXPECT_EQ(t.px(44, 14), kSkinGreen) << "stretched to 45 x 15";
    EXPECT_EQ(t.px(45, 0), 0xFFFFFFFFu);
    Surface u(100, 20);
    // Stretching needs both stretch-x and stretch-y. With one of them alone the frame keeps its 30
    // columns, so x = 30 is untouched.
    skin("strip_half")->Draw(u.dc, RECT{0, 0, 100, 20}, 0);
    EXPECT_EQ(u.px(29, 0), kSkinRed) << "only stretch-x: natural size";
    EXPECT_EQ(u.px(30, 0), 0xFFFFFFFFu);
}

TEST_F(ToolkitSkin, FrameSkinsCutTheirBitmap)
{
    // The black background lets a probe tell pixels the skin painted from those it left alone.
    Surface s(40, 30, 0xFF000000u);
    skin("frame")->Draw(s.dc, RECT{0, 0, 40, 30}, 0);
    EXPECT_EQ(s.px(0, 0), 0xFF202020u) << "top-left corner";
    EXPECT_EQ(s.px(20, 2), kGrey) << "top border stretched";
    EXPECT_EQ(s.px(20, 15), 0xFFFFF4D6u) << "centre filled with crbg";
    EXPECT_EQ(s.px(39, 29), kGrey);
    Surface m(40, 30, 0xFF000000u);
    skin("frame_middle")->Draw(m.dc, RECT{0, 0, 40, 30}, 0);
    // Row 0 shows the plain grey and not the dark 0x202020 of the picture's top row, so the side
    // borders are taken from below the top part and stretched over the full height.
    EXPECT_EQ(m.px(1, 0), kGrey) << "\"middle\": the side borders cover the whole height, no top";
    EXPECT_EQ(m.px(20, 15), 0xFF000000u) << "no crbg: the centre stays";

    Surface h(30, 10, 0xFF000000u);
    // The state is a bit value here, not a frame number: 0x02 selects frame 2 (source columns 40
    // to 59) and 0x10 selects frame 3 (columns 60 to 79). The 10-pixel rectangle is narrower than
    // subwidth, so drawing runs past its right edge to x = 19.
    skin("bar")->Draw(h.dc, RECT{0, 0, 10, 8}, 0x02);
    EXPECT_EQ(h.px(19, 4), kSkinBlue) << "narrower than the bitmap: drawn 20 wide, pushed frame";
    EXPECT_EQ(h.px(0, 0), 0xFF000000u) << "mask colour transparent";
    Surface w(60, 10, 0xFF000000u);
    skin("bar")->Draw(w.dc, RECT{0, 0, 60, 8}, 0x10);
    EXPECT_EQ(w.px(30, 4), 0xFFB0B0B0u) << "disabled frame stretched";
    EXPECT_EQ(w.px(1, 4), 0xFF101010u);
    EXPECT_EQ(skin("bar")->GetSkinSize(nullptr).cy, 8);
}

TEST_F(ToolkitSkin, ButtonAndGradation)
{
    CVxSkinBase *btn = skin("btn");
    Surface d(40, 20);
    btn->Draw(d.dc, RECT{0, 0, 40, 20}, 0x10);
    EXPECT_EQ(d.px(20, 10), 0xFFF0F0F0u) << "disabled: only bg";
    EXPECT_EQ(d.px(0, 10), 0xFF2060C0u) << "and the border";
    Surface n(40, 20);
    btn->Draw(n.dc, RECT{0, 0, 40, 20}, 0);
    EXPECT_NE(n.px(20, 17), 0xFFF0F0F0u) << "enabled: a gradient";
    // From the outside in, an enabled button is one pixel of border, then bg, then the gradient.
    // The probe at x = 1 hits the bg ring.
    EXPECT_EQ(n.px(1, 10), 0xFFF0F0F0u) << "the bg ring between border and gradient";
    Surface flat(40, 20);
    // With useborder="0" neither the border nor the ring is drawn, so the gradient already starts
    // at (0, 0).
    skin("btn_flat")->Draw(flat.dc, RECT{0, 0, 40, 20}, 0x02);
    EXPECT_EQ(flat.px(0, 0), 0xFFCECECEu) << "no border: the pushed gradient fills the rectangle";

    Surface g(10, 100);
    skin("grad")->Draw(g.dc, RECT{0, 0, 10, 100}, 0);
    EXPECT_EQ(g.rgb(5, 0), 0x2050A0u);
    // Red rises from 0x20 to 0xFF over the 20 rows given by size. Row 18 is at about 32 + 223 * 18
    // / 20 = 233, above the limit of 0xE0 (224). From row 20 on the colour stays at "to", however
    // tall the rectangle is.
    EXPECT_GT(qRed(g.px(5, 18)), 0xE0) << "the gradient reaches \"to\" within 20 pixels";
    EXPECT_EQ(g.rgb(5, 20), 0xFFFFFFu);
    EXPECT_EQ(g.rgb(5, 99), 0xFFFFFFu);
}

TEST_F(ToolkitSkin, PngFramesMarginsAndTiles)
{
    CVxSkinBase *frames = skin("frames");
    Surface s(30, 15);
    // The frame number is the state modulo the frame count: 4 % 3 = 1. State -1 is a case of its
    // own and means frame 0.
    frames->Draw(s.dc, RECT{0, 0, 30, 15}, 4);
    EXPECT_EQ(s.px(5, 5), kSkinGreen) << "state 4 of three frames is frame 1";
    Surface t(30, 15);
    frames->Draw(t.dc, RECT{0, 0, 30, 15}, -1);
    EXPECT_EQ(t.px(5, 5), kSkinRed) << "state -1 is frame 0";
    EXPECT_EQ(t.px(23, 5), 0xFFFFFFFFu) << "one frame wide";
    EXPECT_EQ(t.px(5, 11), 0xFFFFFFFFu) << "transparent row";
    EXPECT_EQ(frames->GetSkinSize(nullptr).cx, 22);

    // 20-pixel picture, margins 3 and 3, drawn 27 wide: one 14-pixel tile and a 7-pixel remainder.
    Surface tiles(30, 10);
    skin("tiles")->Draw(tiles.dc, RECT{0, 0, 27, 10}, 0);
    EXPECT_EQ(tiles.px(2, 5), kSkinRed);
    EXPECT_EQ(tiles.px(3, 5), qRgb(3 * 12, 200, 100)) << "tile starts at source column 3";
    EXPECT_EQ(tiles.px(16, 5), qRgb(16 * 12, 200, 100));
    EXPECT_EQ(tiles.px(17, 5), qRgb(3 * 12, 200, 100)) << "remainder starts again at column 3";
    // The middle is 27 - 3 - 3 = 21 wide. The full tile covers x = 3 to 16 and the remainder x =
    // 17 to 23, so x = 23 shows source column 3 + (23 - 17) = 9. The right cap follows at 24 and
    // is not cut.
    EXPECT_EQ(tiles.px(23, 5), qRgb(9 * 12, 200, 100)) << "remainder is 7 wide";
    EXPECT_EQ(tiles.px(24, 5), kSkinBlue);

    // Left/right margins keep the picture's height in a taller rectangle.
    Surface sides(60, 40);
    // The picture is 24 high and no top or bottom margin is given, so only the width is stretched.
    // Row 30 of the 40-pixel rectangle stays white.
    skin("sides")->Draw(sides.dc, RECT{0, 0, 60, 40}, 0);
    EXPECT_EQ(sides.px(30, 10), 0xFFE8EEF8u);
    EXPECT_EQ(sides.px(30, 30), 0xFFFFFFFFu) << "nothing below the picture's height";
    EXPECT_EQ(sides.px(59, 12), 0xFF304060u);

    // DrawEx: nine-grid pieces over the whole rectangle; corners stay 6 pixels.
    Surface panel(60, 40);
    skin("panel")->DrawEx(panel.dc, RECT{0, 0, 60, 40}, 0, false, 255);
    EXPECT_EQ(panel.px(0, 0), 0xFFFFFFFFu) << "transparent corner pixel";
    EXPECT_EQ(panel.px(3, 20), 0xFF304060u);
    EXPECT_EQ(panel.px(30, 20), 0xFFE8EEF8u);
    // The right border covers x = 54 to 59 and the bottom border y = 34 to 39, so this probe lies
    // in the bottom-right corner piece.
    EXPECT_EQ(panel.px(57, 37), 0xFF304060u);
    EXPECT_EQ(panel.px(30, 37), 0xFF304060u);

    Surface mirror(20, 10);
    skin("mirrored")->Draw(mirror.dc, RECT{0, 0, 20, 10}, 0);
    // The blue cap from source columns 17 to 19 lands at x = 0 to 2.
    EXPECT_EQ(mirror.px(0, 5), kSkinBlue) << "\"flip\" mirrors";
    EXPECT_EQ(mirror.px(19, 5), kSkinRed);
}

TEST_F(ToolkitSkin, PngDrawExTakesStateMinusOneAsFrameZero)
{
    // release() hands the skin to the test, which deletes it at the end. A skin made this way must
    // go through Load and then Prepare before it is drawn.
    CVxSkinBase *frames = VxSkinRegistry::CreateSkin("png").release();
    TiXmlDocument doc;
    doc.Parse("<png name=\"x\" src=\"7105\" subwidth=\"22\"/>");
    frames->Load(doc.RootElement());
    ASSERT_TRUE(frames->Prepare());
    Surface s(44, 12);
    // Draw would keep the frame 22 pixels wide and leave x = 40 empty. DrawEx doubles it to 44, so
    // x = 40 is still inside frame 0. State 5 wraps to 5 % 3 = 2, the blue frame.
    frames->DrawEx(s.dc, RECT{0, 0, 44, 12}, -1, false, 255);
    EXPECT_EQ(s.px(40, 5), kSkinRed) << "frame 0 stretched over the rectangle";
    frames->DrawEx(s.dc, RECT{0, 0, 44, 12}, 5, false, 255);
    EXPECT_EQ(s.px(40, 5), kSkinBlue);
    delete frames;
}

TEST_F(ToolkitSkin, PngGrayAndAlphaParts)
{
    CVxSkinBase *frames = VxSkinRegistry::CreateSkin("png").release();
    TiXmlDocument doc;
    // Without subwidth the picture is a single 66-pixel frame, and the source rectangles passed
    // below pick the coloured parts out of it. They end at row 11 to leave out the transparent
    // row.
    doc.Parse("<png name=\"x\" src=\"7105\"/>");
    frames->Load(doc.RootElement());
    ASSERT_TRUE(frames->Prepare());
    // Red 0xE03030 in grey: (30 * 224 + 59 * 48 + 11 * 48) / 100 = 100.
    Surface s(60, 60);
    frames->DrawGray(s.dc, RECT{0, 0, 20, 20}, RECT{0, 0, 22, 11});
    EXPECT_EQ(s.px(10, 10), 0xFF646464u);
    // A later, larger call shows the grey picture made the first time, stretched.
    frames->DrawGray(s.dc, RECT{20, 20, 60, 60}, RECT{44, 0, 66, 11});
    // The second call asks for the blue part, whose grey would be (30 * 48 + 59 * 80 + 11 * 224) /
    // 100 = 86, or 0x56. Getting 0x64 again shows that the grey picture is kept in the skin
    // object, so a different source part needs a new object.
    EXPECT_EQ(s.px(40, 40), 0xFF646464u) << "the first call fixed the source part";
    Surface a(22, 11, 0xFF000000u);
    // Over black, blending leaves only the skin's share: 224 * 128 / 255 is about 112, which is
    // 0xE0 / 2.
    frames->DrawAlpha(a.dc, RECT{0, 0, 22, 11}, RECT{44, 0, 66, 11}, 128);
    EXPECT_NEAR(qBlue(a.px(5, 5)), 0xE0 / 2, 2) << "the blue frame at half alpha";
    delete frames;
}

TEST_F(ToolkitSkin, PngFitAndNineGrid)
{
    CVxSkinBase *panel = VxSkinRegistry::CreateSkin("png").release();
    TiXmlDocument doc;
    // The picture is 24 wide, so a wanted width of 48 doubles it. Its 6-pixel border becomes 12,
    // which is why the nine-grid call passes margins of 12.
    doc.Parse("<png name=\"x\" src=\"7107\" wantimgwidth=\"48\"/>");
    panel->Load(doc.RootElement());
    ASSERT_TRUE(panel->Prepare());
    // Scaled to 48 x 48: corners of 12 kept, the middle stretched.
    Surface s(100, 80);
    panel->DrawNineGrid(s.dc, 0, RECT{0, 0, 100, 80}, 12, 12, 12, 12, 255);
    EXPECT_EQ(s.px(5, 40), 0xFF304060u);
    EXPECT_EQ(s.px(50, 40), 0xFFE8EEF8u);
    EXPECT_EQ(s.px(94, 74), 0xFF304060u);
    Surface f(100, 80);
    panel->DrawFit(f.dc, RECT{0, 0, 100, 80}, 0, 1);
    EXPECT_EQ(f.px(50, 40), 0xFFE8EEF8u) << "fit mode 1 stretches over the whole rectangle";
    // Here the border is stretched along with the rest: it is a quarter of the picture, so it
    // covers 25 of the 100 columns and x = 97 lies well inside it.
    EXPECT_EQ(f.px(97, 40), 0xFF304060u) << "the right border reaches the right edge";
    delete panel;
}

TEST_F(ToolkitSkin, JpgAndFileSkins)
{
    Surface s(40, 20);
    skin("photo")->Draw(s.dc, RECT{0, 0, 40, 20}, 0);
    // JPEG is lossy, so the constant blue of 160 is only expected within 12.
    EXPECT_NEAR(qBlue(s.px(10, 10)), 160, 12);
    Surface a(30, 15, 0xFF000000u);
    CVxSkinBase *file = skin("skinpng");
    file->Draw(a.dc, RECT{0, 0, 30, 15}, 2);
    EXPECT_NEAR(qBlue(a.px(5, 5)), (0xE0 * 160) / 255, 2) << "blue frame at alpha 160 over black";
    // The cast is not checked at run time. It relies on "skinpng" creating a CVxNormalSkin.
    EXPECT_EQ(static_cast<CVxNormalSkin *>(file)->Alpha(), 160);
    EXPECT_EQ(file->GetSkinSize(nullptr).cx, 22);
}

TEST_F(ToolkitSkin, ControlPaintsItsSkinAndGdiplusTextWithAlpha254)
{
    // The style pool is shared by the whole process, so it is emptied before and after this test.
    VxStylePool::Instance().Clear();
    ASSERT_TRUE(VxStylePool::Instance().AddStylesFromText(
        R"(<style><class name="boxed" skin="frame"/><class name="plus" gdiplus="1" crtext="000000" textmode="24"/></style>)"));
    struct Ctl : CVxWindow {
        VX_DECLARE_CLASS("ctl")
    };
    Ctl boxed;
    boxed.SetAttribute("class", "boxed", 1);
    boxed.SetRect(RECT{0, 0, 40, 20});
    // The surface starts fully transparent, so any alpha found later was put there by the control.
    Surface s(40, 20, 0);
    EXPECT_TRUE(boxed.RedrawRegion(s.dc, nullptr));
    EXPECT_EQ(s.px(0, 0), 0xFF202020u) << "the style's skin is painted";
    EXPECT_EQ(s.px(20, 10), 0xFFFFF4D6u);
    EXPECT_FALSE(boxed.NeedRedrawOnStateChange()) << "a frame without state frames looks the same in every state";

    Ctl text;
    text.SetAttribute("class", "plus", 1);
    // The default style already has a text alpha of 254, so only an explicit 255 can show that the
    // value is lowered.
    text.SetAttribute("alphatxt", "255", 1);
    text.SetRect(RECT{0, 0, 120, 30});
    text.SetInnerText(u"████");
    Surface t(120, 30, 0);
    EXPECT_TRUE(text.RedrawRegion(t.dc, nullptr));
    int maxAlpha = 0;
    // Antialiased glyph edges have lower alpha, so the maximum over the surface is what shows the
    // alpha used for the text itself.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 120; ++x)
            maxAlpha = std::max(maxAlpha, qAlpha(t.px(x, y)));
    EXPECT_EQ(maxAlpha, 254) << "alpha 255 is drawn as 254";
    VxStylePool::Instance().Clear();
}

// --- The sheet ---

struct SheetRow {
    // Serves both as the name looked up in the registry and as the row's label.
    const char *skin;
    int width, height;
    // One cell is drawn per state. Each scale has room for four cells, so a row may not list more
    // than four states.
    std::vector<int> states;
};

// No pixels are compared here. The test fails only if the 1.5 scale is not picked up, the skins do
// not load, a named skin is missing or the picture cannot be saved.
TEST_F(ToolkitSkin, SheetOfEveryKindAtBothScales)
{
    const SheetRow rows[] = {
        {"strip", 30, 10, {-1, 0, 1, 2}},           {"frame", 60, 30, {0}},
        {"bar", 70, 8, {0, 0x01, 0x02, 0x10}},       {"btn", 70, 24, {0, 0x01, 0x02, 0x10}},
        {"grad", 70, 40, {0}},                       {"grad_h", 70, 24, {0}},
        {"frames", 22, 12, {-1, 0, 1, 2}},           {"panel", 70, 40, {0}},
        {"tiles", 60, 10, {0}},                      {"photo", 40, 20, {0}},
        {"skinpng", 22, 12, {0, 1, 2}},              {"skinjpg", 40, 20, {0}},
    };
    // The largest sample, 70 x 40, becomes 105 x 60 at scale 1.5. It fits a 120-pixel cell, and
    // with the 18 pixels kept for its label it needs 78 of the 84-pixel row. Larger entries in the
    // table need larger values here.
    const int rowHeight = 84, labelWidth = 90, cell = 120;
    QImage sheet(labelWidth + 2 * 4 * cell + 20, 40 + rowHeight * int(std::size(rows)), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFFAFAFAu);
    Dc dc(&sheet);
    SetBkMode(&dc, TRANSPARENT);
    auto label = [&](const QString &text, int x, int y) {
        const WString w = text.toStdU16String();
        RECT r{x, y, x + 400, y + 16};
        DrawTextW(&dc, w.c_str(), int(w.size()), &r, DT_SINGLELINE | DT_LEFT);
    };
    // Scale 1.5 through the DPI settings, as a 144-DPI screen gives it.
    tktest::WriteFile(VxResourceSettings::Instance().ProgramFolder() + "/ressrc/chs/dpisetting.ini",
                      "[basesetting]\nswitch=1\nsupportprocess=upwelltest\n");
    // The ini file and the variable must both be in place before Reset, so that the next
    // Instance() call picks them up. The scale is then 144 / 96 = 1.5, and it stays in force
    // during both passes of the loop.
    qputenv("FM_WINUI_DPI", "144");
    VxDpi::Reset();
    ASSERT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.5f);
    label(QStringLiteral("scale 1.0"), labelWidth, 8);
    label(QStringLiteral("scale 1.5"), labelWidth + 4 * cell + 10, 8);
    for (int scaleIndex = 0; scaleIndex < 2; ++scaleIndex) {
        const double scale = scaleIndex ? 1.5 : 1.0;
        // Each scale gets its own skin objects (their canvases are made once).
        VxSkinRegistry registry;
        // The same text can be loaded for each pass because the names only have to be unique
        // within one registry. The local registry also leaves the shared one untouched.
        ASSERT_TRUE(registry.AddSkinsFromText(kSkins));
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const SheetRow &row = rows[i];
            const int top = 30 + rowHeight * int(i);
            if (scaleIndex == 0)
                label(QString::fromLatin1(row.skin), 6, top + 18);
            CVxSkinBase *s = registry.FindSkin(row.skin);
            ASSERT_NE(s, nullptr) << row.skin;
            for (std::size_t k = 0; k < row.states.size(); ++k) {
                // The 1.5 half starts 4 * 120 + 10 = 490 pixels further right. Its fourth cell
                // begins at 90 + 490 + 360 = 940, inside the 1070-pixel sheet.
                const int left = labelWidth + scaleIndex * (4 * cell + 10) + int(k) * cell;
                label(QStringLiteral("state %1").arg(row.states[k]), left, top);
                const int y = top + 18;
                const RECT rc{left, y, left + int(row.width * scale), y + int(row.height * scale)};
                // Controls paint "png" skins through DrawEx (scaled by the DPI
                // at 1.5); the other kinds are drawn into the scaled rectangle.
                if (s->IsClass("png"))
                    s->DrawEx(&dc, rc, row.states[k], scaleIndex == 1, 255);
                else
                    s->Draw(&dc, rc, row.states[k]);
            }
        }
    }
    const QString out = QStringLiteral(FM_BINARY_DIR "/screenshots/skin_sheet.png");
    // QImage::save does not create folders, so the path has to exist first.
    QDir().mkpath(QFileInfo(out).absolutePath());
    ASSERT_TRUE(sheet.save(out));
    // The variable is removed before Reset so that later tests do not read 144 DPI again.
    qunsetenv("FM_WINUI_DPI");
    VxDpi::Reset();
}

} // namespace

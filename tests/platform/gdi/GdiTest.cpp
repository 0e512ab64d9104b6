// Drawing layer: blits, blending, gradients, regions and clipping with Windows'
// arithmetic, GDI+ images, and text layout against its own measures.
#include "Gdi.h"
#include "GdiPlus.h"
#include "GdiTestSupport.h"
#include "Text.h"
#include "TextLayout.h"

#include "FmTestSupport.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace fmgdi;

namespace {

// A memory context with its own 32-bit surface; cleans up after itself.
struct Surface {
    // Created by its initialiser before the constructor body runs, which already needs the context
    // to select the bitmap into.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = nullptr;
    HGDIOBJ old = nullptr;
    // Keeps the bitmap that was selected before, so that the destructor can put it back.
    Surface(int w, int h, int bpp = 32)
    {
        bmp = CreateDIBSection(w, h, bpp, nullptr);
        old = SelectObject(dc, bmp);
    }
    // The order matters: the bitmap has to leave the context before it is deleted, and the context
    // goes last.
    ~Surface()
    {
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    // Direct access to the pixels, in device coordinates and past any clip region or viewport
    // origin.
    QImage &img() { return bmp->image; }
    // Returns a device pixel as 0xAARRGGBB. It handles 24-bit and 32-bit surfaces only, since
    // anything that is not BGR888 is read as four bytes per pixel, and it does not check the
    // coordinates.
    uint32_t px(int x, int y) const
    {
        const QImage &i = bmp->image;
        if (i.format() == QImage::Format_BGR888) {
            // 24-bit rows store blue, green, red; the missing alpha is reported as 255 so that
            // results compare like 32-bit ones.
            const uchar *p = i.constScanLine(y) + 3 * x;
            return 0xFF000000u | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
        }
        return reinterpret_cast<const uint32_t *>(i.constScanLine(y))[x];
    }
    // Fills the surface from its real top left corner by setting the origin to 0,0 for the moment
    // and then restoring it. A clip region that is set still applies.
    void fill(COLORREF c)
    {
        HBRUSH b = CreateSolidBrush(c);
        RECT r{0, 0, bmp->image.width(), bmp->image.height()};
        POINT org;
        SetViewportOrgEx(dc, 0, 0, &org);
        FillRect(dc, &r, b);
        SetViewportOrgEx(dc, org.x, org.y, nullptr);
        DeleteObject(b);
    }
};

uint32_t argb(int a, int r, int g, int b) { return (uint32_t(a) << 24) | (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b); }
// Picks one channel out of 0xAARRGGBB: shift 0 is blue, 8 green, 16 red and 24 alpha.
int ch(uint32_t v, int shift) { return int((v >> shift) & 0xFF); }
// Rounds to the nearest integer, with halves going away from zero.
int rnd(double v) { return int(std::lround(v)); }

} // namespace

// --- AlphaBlend -------------------------------------------------------------

struct BlendCase {
    const char *name;
    uint32_t src; // premultiplied source pixel
    uint32_t dst;
    // From 0 to 255; the test narrows it to a BYTE.
    int constantAlpha;
    bool perPixel;
};

class GdiAlphaBlendArithmetic : public ::testing::TestWithParam<BlendCase> {};

// Blends one flat colour over another and recomputes each channel, alpha included. The expected
// values round the source and destination terms separately before adding, so an implementation
// that rounds only the sum can be off by one.
TEST_P(GdiAlphaBlendArithmetic, MatchesTheBlendFormula)
{
    const BlendCase c = GetParam();
    Surface src(4, 4), dst(4, 4);
    src.img().fill(c.src);
    dst.img().fill(c.dst);
    BLENDFUNCTION bf{AC_SRC_OVER, 0, BYTE(c.constantAlpha), BYTE(c.perPixel ? AC_SRC_ALPHA : 0)};
    ASSERT_TRUE(AlphaBlend(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 4, 4, bf));
    const double sca = c.constantAlpha / 255.0;
    for (int shift : {0, 8, 16, 24}) {
        const int s = ch(c.src, shift), d = ch(c.dst, shift);
        int expected;
        if (c.perPixel) {
            // The constant scales the source alpha first, and the destination keeps the rest. In
            // per_pixel_and_constant, 128 at 200/255 gives 100; green is then 78 from the source
            // plus 200 * 155 / 255 = 122, together 200.
            const int sa = rnd(ch(c.src, 24) * sca);
            const int sc = shift == 24 ? sa : rnd(s * sca);
            expected = std::min(255, sc + rnd(d * (255 - sa) / 255.0));
        } else {
            // For constant_half, blue is 25 from the source plus 127 from the destination, 152.
            // The source's alpha plays no part in the weights.
            expected = rnd(s * sca) + rnd(d * (255 - c.constantAlpha) / 255.0);
        }
        EXPECT_EQ(ch(dst.px(2, 2), shift), expected) << c.name << " channel shift " << shift;
    }
}

// Covers both ends of the constant and of the per-pixel alpha, where rounding must leave source or
// destination exact. The names become part of the test names, so they must be unique and limited
// to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, GdiAlphaBlendArithmetic,
    ::testing::Values(BlendCase{"constant_half", argb(255, 200, 100, 50), argb(255, 0, 0, 255), 128, false},
                      BlendCase{"constant_full", argb(255, 200, 100, 50), argb(255, 9, 9, 9), 255, false},
                      BlendCase{"constant_zero", argb(255, 200, 100, 50), argb(255, 9, 8, 7), 0, false},
                      BlendCase{"per_pixel", argb(128, 64, 32, 0), argb(255, 255, 255, 255), 255, true},
                      BlendCase{"per_pixel_and_constant", argb(128, 64, 100, 10), argb(255, 30, 200, 255), 200, true},
                      BlendCase{"transparent_source", argb(0, 0, 0, 0), argb(255, 1, 2, 3), 255, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(GdiAlphaBlend, SourceReachingPastTheBitmapIsRefusedAndTheClippedSourceStretches)
{
    // Source column x carries red x * 20, so the red value of a drawn pixel tells which column it
    // came from.
    Surface src(10, 1), dst(8, 2);
    for (int x = 0; x < 10; ++x)
        src.img().setPixel(x, 0, argb(255, x * 20, 0, 0));
    dst.img().fill(argb(255, 0, 0, 255));
    const BLENDFUNCTION bf{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Columns 6..13 do not exist: nothing is drawn.
    EXPECT_FALSE(AlphaBlend(dst.dc, 0, 0, 8, 1, src.dc, 6, 0, 8, 1, bf));
    EXPECT_EQ(dst.px(0, 0), argb(255, 0, 0, 255));
    // Clipped to the 4 available columns, the source spreads over all 8.
    const int sw = std::min(8, 10 - 6);
    ASSERT_TRUE(AlphaBlend(dst.dc, 0, 0, 8, 1, src.dc, 6, 0, sw, 1, bf));
    // Four columns over eight pixels means two pixels each: x 0 and 1 show column 6 (120), x 6 and
    // 7 show column 9 (180).
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(ch(dst.px(x, 0), 16), (6 + x / 2) * 20) << "column " << x;
    EXPECT_EQ(dst.px(0, 1), argb(255, 0, 0, 255)) << "below the destination";
    // A destination hanging over the left edge draws its visible part.
    ASSERT_TRUE(AlphaBlend(dst.dc, -2, 1, 4, 1, src.dc, 0, 0, 4, 1, bf));
    // The two hidden columns are skipped, not squeezed in: the first visible pixel shows source
    // column 2, 2 * 20 = 40.
    EXPECT_EQ(ch(dst.px(0, 1), 16), 40);
    EXPECT_EQ(ch(dst.px(1, 1), 16), 60);
}

// --- Mask draw ------------------------------------------------------------

class GdiMaskDraw : public ::testing::TestWithParam<int> {};

// The transparent-colour draw: a 1-bit mask from the mask colour, the colour
// bitmap blacked out under it, then SRCAND of the mask and SRCPAINT of the colours.
TEST_P(GdiMaskDraw, MaskedPixelsStayUntouched)
{
    // The key must not occur among the colours meant to be drawn, or those pixels would vanish as
    // well.
    const COLORREF key = RGB(255, 0, 255);
    const int w = 6, h = 4;
    Surface dst(w, h, GetParam());
    // Every destination pixel gets a colour of its own, so a result shifted by a row or column
    // cannot pass.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(dst.dc, x, y, RGB(x * 40, y * 60, 90));
    Surface colour(w, h, 32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            SetPixel(colour.dc, x, y, (x + y) % 2 ? key : RGB(10, 200, 30 + x));
    Surface mask(w, h, 1);
    // The copy into the 1-bit mask compares with the source's background colour: key pixels become
    // 1, the others 0.
    SetBkColor(colour.dc, key);
    ASSERT_TRUE(BitBlt(mask.dc, 0, 0, w, h, colour.dc, 0, 0, SRCCOPY));
    // Mask 0 now expands to white and 1 to black, so the AND blackens the key pixels and keeps the
    // others. Black is what leaves the destination alone in the final OR.
    SetTextColor(colour.dc, RGB(255, 255, 255));
    SetBkColor(colour.dc, RGB(0, 0, 0));
    ASSERT_TRUE(BitBlt(colour.dc, 0, 0, w, h, mask.dc, 0, 0, SRCAND));
    // On the destination the expansion is reversed: 1 gives white and preserves the pixel, 0 gives
    // black and clears it for the colour to come.
    SetTextColor(dst.dc, RGB(0, 0, 0));
    SetBkColor(dst.dc, RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, w, h, mask.dc, 0, 0, SRCAND));
    ASSERT_TRUE(BitBlt(dst.dc, 0, 0, w, h, colour.dc, 0, 0, SRCPAINT));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Odd positions held the key and must show the original background; even ones must
            // show the drawn colour exactly.
            const COLORREF expected = (x + y) % 2 ? RGB(x * 40, y * 60, 90) : RGB(10, 200, 30 + x);
            EXPECT_EQ(GetPixel(dst.dc, x, y), expected) << x << "," << y;
        }
    }
}

// The depth applies to the destination only; the colour surface stays 32-bit and the mask 1-bit.
INSTANTIATE_TEST_SUITE_P(Depths, GdiMaskDraw, ::testing::Values(32, 24));

// The two mono pixels are widened to four, each repeated once. Bit 0 takes the destination's text
// colour and bit 1 its background colour, the source context's own colours having no say.
TEST(GdiBitBlt, OneBitSourceTakesTheDestinationColoursAndStretchPicksNearestPixels)
{
    Surface mono(2, 1, 1), dst(4, 1);
    SetPixel(mono.dc, 1, 0, RGB(255, 255, 255));
    SetTextColor(dst.dc, RGB(1, 2, 3));
    SetBkColor(dst.dc, RGB(4, 5, 6));
    ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 1, mono.dc, 0, 0, 2, 1, SRCCOPY));
    EXPECT_EQ(GetPixel(dst.dc, 0, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dst.dc, 1, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dst.dc, 2, 0), RGB(4, 5, 6));
    EXPECT_EQ(GetPixel(dst.dc, 3, 0), RGB(4, 5, 6));
    // Inverts each channel: 1, 2, 3 becomes 254, 253, 252.
    ASSERT_TRUE(PatBlt(dst.dc, 0, 0, 4, 1, DSTINVERT));
    EXPECT_EQ(GetPixel(dst.dc, 0, 0), RGB(254, 253, 252));
}

// --- GradientFill ----------------------------------------------------------

struct GradientCase {
    // Size in pixels along the gradient; the other side is fixed at 3.
    int length;
    bool vertical;
    COLORREF from, to;
};

class GdiGradientEnds : public ::testing::TestWithParam<GradientCase> {};

// Draws one gradient inside a 5 pixel margin and checks that both end colours are exact, that the
// margin is untouched and that red never turns back on the way.
TEST_P(GdiGradientEnds, FirstAndLastPixelsCarryTheEndColours)
{
    const GradientCase c = GetParam();
    const int w = c.vertical ? 3 : c.length, h = c.vertical ? c.length : 3;
    // The extra ten pixels and the moved origin leave a margin of five on each side, where stray
    // drawing would show.
    Surface s(w + 10, h + 10);
    SetViewportOrgEx(s.dc, 5, 5, nullptr);
    TRIVERTEX v[2];
    v[0].x = 0;
    v[0].y = 0;
    // COLOR16 holds the 8-bit value in its high byte, so 250 becomes 0xFA00.
    v[0].Red = COLOR16(GetRValue(c.from) << 8);
    v[0].Green = COLOR16(GetGValue(c.from) << 8);
    v[0].Blue = COLOR16(GetBValue(c.from) << 8);
    v[0].Alpha = 0xFF00;
    // The right and bottom edges are exclusive, so the last pixel drawn is at w - 1, h - 1, and
    // that one must already have the full end colour.
    v[1].x = w;
    v[1].y = h;
    v[1].Red = COLOR16(GetRValue(c.to) << 8);
    v[1].Green = COLOR16(GetGValue(c.to) << 8);
    v[1].Blue = COLOR16(GetBValue(c.to) << 8);
    v[1].Alpha = 0xFF00;
    GRADIENT_RECT r{0, 1};
    ASSERT_TRUE(GradientFill(s.dc, v, 2, &r, 1, c.vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H));
    EXPECT_EQ(GetPixel(s.dc, 0, 0), c.from);
    EXPECT_EQ(GetPixel(s.dc, w - 1, h - 1), c.to);
    // Nothing outside the rectangle, which sits at the viewport origin.
    EXPECT_EQ(s.px(4, 5), 0u);
    // First column to the right of the rectangle, on its last row; new surfaces start at zero.
    EXPECT_EQ(s.px(5 + w, 5 + h - 1), 0u);
    // Channels move monotonically from one end to the other.
    int last = GetRValue(c.from);
    for (int i = 1; i < c.length; ++i) {
        const int red = GetRValue(GetPixel(s.dc, c.vertical ? 1 : i, c.vertical ? i : 1));
        // The direction depends on the case: red must not fall when it ends higher than it
        // started, and must not rise otherwise. Equal neighbours are fine, as a long gradient
        // repeats values.
        EXPECT_TRUE(GetRValue(c.to) >= GetRValue(c.from) ? red >= last : red <= last) << i;
        last = red;
    }
}

// Length 2 has nothing but its two end pixels, 256 has room for one pixel per red level, and 301
// must repeat levels.
INSTANTIATE_TEST_SUITE_P(Sizes, GdiGradientEnds,
                         ::testing::Values(GradientCase{2, false, RGB(0, 0, 0), RGB(255, 255, 255)},
                                           GradientCase{7, false, RGB(250, 10, 3), RGB(3, 200, 250)},
                                           GradientCase{256, true, RGB(0, 128, 255), RGB(255, 127, 0)},
                                           GradientCase{301, true, RGB(17, 34, 51), RGB(204, 221, 238)}));

// --- Regions and clipping -------------------------------------------------

TEST(GdiRegions, CombineOffsetAndHitTest)
{
    // The squares overlap from 5 to 10, so 7,7 lies in both, 2,2 only in the first and 12,12 only
    // in the second. The result region must already exist, because CombineRgn replaces the
    // contents of a region it is given.
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15), out = CreateRectRgn(0, 0, 0, 0);
    struct { int mode, type; bool at7, at2, at12; } cases[] = {
        {RGN_AND, SIMPLEREGION, true, false, false},
        {RGN_OR, COMPLEXREGION, true, true, true},
        {RGN_XOR, COMPLEXREGION, false, true, true},
        {RGN_DIFF, COMPLEXREGION, false, true, false},
        {RGN_COPY, SIMPLEREGION, true, true, false},
    };
    for (const auto &c : cases) {
        // The return value tells the shape of the result: AND leaves the 5 by 5 overlap, a plain
        // rectangle, while OR, XOR and DIFF leave shapes that need several.
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.type) << c.mode;
        EXPECT_EQ(bool(PtInRegion(out, 7, 7)), c.at7) << c.mode;
        EXPECT_EQ(bool(PtInRegion(out, 2, 2)), c.at2) << c.mode;
        EXPECT_EQ(bool(PtInRegion(out, 12, 12)), c.at12) << c.mode;
    }
    // A region minus itself is empty, which has a type of its own.
    EXPECT_EQ(CombineRgn(out, a, a, RGN_DIFF), NULLREGION);
    // Moves the second square from 5..15 to 15..25 across, in place.
    EXPECT_EQ(OffsetRgn(b, 10, 0), SIMPLEREGION);
    RECT box;
    EXPECT_EQ(GetRgnBox(b, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 15);
    EXPECT_EQ(box.right, 25);
    EXPECT_FALSE(PtInRegion(b, 25, 10)) << "right and bottom edges lie outside";
    for (HRGN r : {a, b, out})
        DeleteObject(r);
}

TEST(GdiClipping, HonoursTheViewportOrigin)
{
    Surface s(40, 40);
    SetViewportOrgEx(s.dc, 10, 20, nullptr);
    // Logical clip rectangles move with the origin.
    EXPECT_EQ(IntersectClipRect(s.dc, 0, 0, 5, 5), SIMPLEREGION);
    // The box comes back in logical units: left is 0, although the clip begins at device column
    // 10.
    RECT box;
    GetClipBox(s.dc, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.bottom, 5);
    // Saves the 5 by 5 clip together with the origin at 10,20; both are changed below and must
    // return.
    const int level = SaveDC(s.dc);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    // Far larger than the surface at any origin used here, so only the clip limits what gets
    // painted.
    RECT all{-100, -100, 100, 100};
    FillRect(s.dc, &all, white);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(s.px(x, y) == 0xFFFFFFFFu, x >= 10 && x < 15 && y >= 20 && y < 25) << x << "," << y;
    // Regions are in device units: the origin does not move them.
    HRGN corner = CreateRectRgn(0, 0, 3, 3);
    SelectClipRgn(s.dc, corner);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(s.dc, &all, red);
    // Logical -10,-20 is device 0,0. It lies outside the earlier clip, so the new region has
    // replaced that clip instead of being intersected with it.
    EXPECT_EQ(GetPixel(s.dc, -10, -20), RGB(255, 0, 0));
    EXPECT_EQ(s.px(3, 3), 0u);
    // The white painted earlier is still there, since the red fill was confined to the corner.
    EXPECT_EQ(s.px(12, 22), 0xFFFFFFFFu);
    // RestoreDC brings back the earlier clip and origin.
    SetViewportOrgEx(s.dc, 0, 0, nullptr);
    ASSERT_TRUE(RestoreDC(s.dc, level));
    POINT org;
    GetViewportOrgEx(s.dc, &org);
    EXPECT_EQ(org.x, 10);
    GetClipBox(s.dc, &box);
    EXPECT_EQ(box.right, 5);
    // A negative level counts back from the latest save, and the only one was used up above.
    EXPECT_FALSE(RestoreDC(s.dc, -1)) << "nothing left to restore";
    DeleteObject(corner);
    DeleteObject(white);
    DeleteObject(red);
}

TEST(GdiObjects, SelectedObjectsAreNotDeletedAndStockObjectsStay)
{
    Surface s(2, 2);
    HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
    HGDIOBJ old = SelectObject(s.dc, b);
    // The refused delete must also leave the brush intact, which the successful delete after
    // deselecting it confirms.
    EXPECT_FALSE(DeleteObject(b));
    SelectObject(s.dc, old);
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_FALSE(DeleteObject(GetStockObject(BLACK_BRUSH)));
    Surface other(2, 2);
    EXPECT_EQ(SelectObject(other.dc, s.bmp), nullptr) << "a bitmap lives in one context";
}

// --- GDI+ images ------------------------------------------------------------

TEST(GdiPlus, ColourMatrixHalvingAlphaMatchesProbes)
{
    using namespace fmgdi::plus;
    Bitmap src(2, 1, PixelFormat32bppARGB);
    // This pixel starts half transparent, so the matrix has to scale its alpha and not simply set
    // it to one half.
    src.SetPixel(0, 0, Color(255, 200, 100, 50));
    src.SetPixel(1, 0, Color(128, 10, 220, 30));
    // The target is premultiplied while the source is not, so drawing has to convert between the
    // two.
    Bitmap canvas(2, 1, PixelFormat32bppPARGB);
    Graphics g(&canvas);
    g.Clear(Color(255, 255, 255, 255));
    ColorMatrix cm;
    cm.m[3][3] = 0.5f;
    ImageAttributes attr;
    attr.SetColorMatrix(&cm);
    ASSERT_EQ(g.DrawImage(&src, RectF{0, 0, 2, 1}, 0, 0, 2, 1, &attr), Ok);
    const int probes[2][4] = {{255, 200, 100, 50}, {128, 10, 220, 30}};
    for (int x = 0; x < 2; ++x) {
        Color got;
        canvas.GetPixel(x, 0, &got);
        // Halving 255 rounds to 128, and 200 over white then gives 200 * 128 / 255 + 127, about
        // 227. The second pixel ends with alpha 64, so its 220 becomes about 246.
        const double a = std::lround(probes[x][0] * 0.5) / 255.0;
        for (int c = 1; c < 4; ++c) {
            const int expected = rnd(probes[x][c] * a + 255 * (1 - a));
            // One level of tolerance covers rounding in the premultiplied canvas. Channel 1 is red
            // at shift 16, channel 3 blue at shift 0.
            EXPECT_NEAR(ch(got.argb, 24 - 8 * c), expected, 1) << "pixel " << x << " channel " << c;
        }
    }
}

TEST(GdiPlus, LinesAndArcsOfOneFigureAreJoinedIntoOneShape)
{
    using namespace fmgdi::plus;
    // A rounded rectangle made of four lines and four arcs, and one made of
    // arcs only: both fill as one shape, centre and edges included.
    for (bool withLines : {true, false}) {
        Bitmap bmp(60, 40);
        bmp.image().fill(Qt::white);
        GraphicsPath path;
        // The corner radius is r, and d is the side of the square box each arc is cut from.
        const qreal r = 8, d = 16, x = 5, y = 5, w = 50, h = 30;
        if (withLines)
            path.AddLine(x + r, y, x + w - r, y);
        // Angles run clockwise from three o'clock, so 270 plus 90 is the top right corner. The
        // segments follow the outline clockwise, each starting where the previous line ended;
        // without lines the path has to bridge the gaps itself.
        path.AddArc({x + w - d, y, d, d}, 270, 90);
        if (withLines)
            path.AddLine(x + w, y + r, x + w, y + h - r);
        path.AddArc({x + w - d, y + h - d, d, d}, 0, 90);
        if (withLines)
            path.AddLine(x + w - r, y + h, x + r, y + h);
        path.AddArc({x, y + h - d, d, d}, 90, 90);
        if (withLines)
            path.AddLine(x, y + h - r, x, y + r);
        path.AddArc({x, y, d, d}, 180, 90);
        path.CloseFigure();
        {
            // The inner scope ends the Graphics before the pixels are read.
            Graphics g(&bmp);
            g.FillPath(SolidBrush(Color(0xFF0000FFu)), path);
        }
        // The centre and a point near the middle of each side: these would stay white if every arc
        // were filled as a shape of its own.
        for (const QPoint p : {QPoint(30, 20), QPoint(30, 7), QPoint(7, 20), QPoint(52, 20), QPoint(30, 33)})
            EXPECT_EQ(bmp.image().pixelColor(p), QColor(Qt::blue)) << withLines << " " << p.x() << "," << p.y();
        EXPECT_EQ(bmp.image().pixelColor(5, 5), QColor(Qt::white)); // outside the rounded corner
        // A new figure after CloseFigure does not join the old one.
        GraphicsPath two;
        two.AddLine(0, 0, 10, 0);
        two.CloseFigure();
        two.AddLine(20, 20, 30, 20);
        const QPainterPath &q = two.path();
        // Guards the index below, which would go negative on a shorter path.
        ASSERT_GE(q.elementCount(), 2);
        // The last two elements must be a move to 20,20 and a line to 30,20. Had the figures been
        // joined, a line would lead to 20,20 instead.
        EXPECT_TRUE(q.elementAt(q.elementCount() - 2).isMoveTo());
        EXPECT_EQ(QPointF(q.elementAt(q.elementCount() - 2)), QPointF(20, 20));
    }
}

TEST(GdiPlus, RotateFlipOfAThreeFrameStripMatchesProbes)
{
    using namespace fmgdi::plus;
    // Three 4x3 frames side by side, each with its own colour and a marker at its top-left.
    const int fw = 4, h = 3, w = 3 * fw;
    // Builds a new strip on each call, because RotateFlip works in place and the untouched one
    // serves as the reference.
    auto strip = [&] {
        auto b = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int f = x / fw;
                const bool marker = x % fw == 0 && y == 0;
                b->SetPixel(x, y, marker ? Color(255, 255, 255, 255) : Color(255, f == 0 ? 200 : 0, f == 1 ? 200 : 0, f == 2 ? 200 : 0));
            }
        return b;
    };
    auto original = strip();
    for (int type = 0; type < 8; ++type) {
        auto b = strip();
        ASSERT_EQ(b->RotateFlip(RotateFlipType(type)), Ok);
        // Odd types include a quarter or three-quarter turn, which swaps width and height.
        const bool turned = type & 1;
        ASSERT_EQ(int(b->GetWidth()), turned ? h : w) << type;
        // Where (x, y) lands: turn clockwise by quarter turns, then mirror left-right.
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int px = x, py = y, cw = w, chh = h;
                // One clockwise quarter turn takes x, y in a w by h image to h - 1 - y, x in an h
                // by w one. For type 1 the top right pixel 11,0 of the 12 by 3 strip lands at
                // 2,11.
                for (int q = 0; q < (type & 3); ++q) {
                    const int nx = chh - 1 - py, ny = px;
                    px = nx;
                    py = ny;
                    std::swap(cw, chh);
                }
                // The mirroring uses the width after the turns: for type 5 that same pixel moves
                // on from 2,11 to 0,11.
                if (type & 4)
                    px = cw - 1 - px;
                Color want, got;
                original->GetPixel(x, y, &want);
                b->GetPixel(px, py, &got);
                ASSERT_EQ(got.argb, want.argb) << "type " << type << " at " << x << "," << y;
            }
        }
    }
}

TEST(GdiPlus, LockBitsWritesBackOnlyInWriteMode)
{
    using namespace fmgdi::plus;
    Bitmap b(4, 4, PixelFormat32bppARGB);
    Rect r{1, 1, 2, 2};
    BitmapData data;
    ASSERT_EQ(b.LockBits(&r, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    BitmapData second;
    // A bitmap holds one lock at a time, so a second request fails until the first is released.
    EXPECT_EQ(b.LockBits(&r, ImageLockModeRead, PixelFormat32bppARGB, &second), WrongState);
    auto *row = static_cast<uint32_t *>(data.Scan0);
    // Scan0 points at the first locked pixel, 1,1, so entry 1 of this row is bitmap pixel 2,1.
    row[1] = 0xFF112233u;
    ASSERT_EQ(b.UnlockBits(&data), Ok);
    Color c;
    b.GetPixel(2, 1, &c);
    EXPECT_EQ(c.argb, 0xFF112233u);
    // A null rectangle locks the whole bitmap, here converted to 24 bits.
    ASSERT_EQ(b.LockBits(nullptr, ImageLockModeRead, PixelFormat24bppRGB, &data), Ok);
    // One stride plus two pixels of three bytes is pixel 2,1 again; its first byte is the blue of
    // 0x112233.
    EXPECT_EQ(static_cast<uint8_t *>(data.Scan0)[data.Stride + 2 * 3], 0x33) << "24-bit rows are blue, green, red";
    static_cast<uint8_t *>(data.Scan0)[0] = 0x7F;
    ASSERT_EQ(b.UnlockBits(&data), Ok);
    b.GetPixel(0, 0, &c);
    // Pixel 0,0 was never set, so it must still be zero despite the write into the buffer.
    EXPECT_EQ(c.argb, 0u) << "a read lock changes nothing";
}

// --- Text -----------------------------------------------------------------

class GdiTextTest : public ::testing::Test {
protected:
    // The white fill is what the ink checks rely on, and the transparent mode keeps text
    // backgrounds from touching it.
    void SetUp() override
    {
        LOGFONTW lf;
        lf.lfHeight = -14;
        font = CreateFontIndirectW(&lf);
        old = SelectObject(s.dc, font);
        s.fill(RGB(255, 255, 255));
        SetBkMode(s.dc, TRANSPARENT);
    }
    // Runs while the surface still exists, so the font can be taken out of the context before it
    // is deleted.
    void TearDown() override
    {
        SelectObject(s.dc, old);
        DeleteObject(font);
    }
    // Ink: any pixel that is no longer white.
    bool inkOutside(const RECT &r)
    {
        for (int y = 0; y < s.img().height(); ++y)
            for (int x = 0; x < s.img().width(); ++x)
                if (s.px(x, y) != 0xFFFFFFFFu && !(x >= r.left && x < r.right && y >= r.top && y < r.bottom))
                    return true;
        return false;
    }
    // Reads without bounds checks, so the rectangle must lie within the surface. Right and bottom
    // are exclusive.
    bool inkInside(const RECT &r)
    {
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                if (s.px(x, y) != 0xFFFFFFFFu)
                    return true;
        return false;
    }
    // A member, so each test gets a blank surface of its own.
    Surface s{400, 300};
    HFONT font = nullptr;
    HGDIOBJ old = nullptr;
};

// A negative height gives the character size, a positive one the height of the whole line cell,
// which also includes internal leading.
TEST_F(GdiTextTest, LogFontHeightsGivePixelSizeOrCellHeight)
{
    for (int h : {-14, 14, -12, 20}) {
        LOGFONTW lf;
        lf.lfHeight = h;
        HFONT f = CreateFontIndirectW(&lf);
        HGDIOBJ prev = SelectObject(s.dc, f);
        TEXTMETRICW tm;
        ASSERT_TRUE(GetTextMetricsW(s.dc, &tm));
        if (h < 0) {
            EXPECT_EQ(f->font.pixelSize(), -h);
            // Cell height less internal leading is the character size, so this checks the metrics
            // against the request as well as the font.
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -h);
        } else if (h == 14) {
            EXPECT_EQ(tm.tmHeight, h);
        } else {
            // Whole-pixel sizes reach the nearest cell height.
            EXPECT_NEAR(tm.tmHeight, h, 1);
        }
        SelectObject(s.dc, prev);
        DeleteObject(f);
    }
}

struct WrapCase {
    const char *name;
    const char16_t *text;
    int width;
};

// GdiTextTest already derives from the Test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class GdiCalcRect : public GdiTextTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(GdiCalcRect, GivesTheRectangleTheDrawFillsWithNoInkOutside)
{
    const WrapCase c = GetParam();
    // One pixel tall, so the height that comes back must have been measured, not kept from the
    // input.
    RECT r{20, 30, 20 + c.width, 31};
    const UINT fmt = DT_WORDBREAK | DT_NOPREFIX;
    const int h = DrawTextW(s.dc, c.text, -1, &r, fmt | DT_CALCRECT);
    EXPECT_EQ(h, r.bottom - r.top);
    EXPECT_LE(r.right - r.left, c.width) << "the words fit the width";
    TEXTMETRICW tm;
    GetTextMetricsW(s.dc, &tm);
    EXPECT_GT(h, tm.tmHeight) << "the text wraps";
    // Lines are stacked at exactly one cell height, without external leading between them.
    EXPECT_EQ(h % tm.tmHeight, 0);
    // Drawing into the measured rectangle must break the lines the same way. DT_NOCLIP matters
    // here: with clipping, text that overran would be cut off and the check for ink outside could
    // not fail.
    EXPECT_EQ(DrawTextW(s.dc, c.text, -1, &r, fmt | DT_NOCLIP), h);
    EXPECT_TRUE(inkInside(r));
    EXPECT_FALSE(inkOutside(r));
}

// The Chinese text has no blanks and must break between characters. The line feed case is given
// ample width, so its breaks come from the line ends, with the CR LF pair included.
INSTANTIATE_TEST_SUITE_P(
    Texts, GdiCalcRect,
    ::testing::Values(WrapCase{"latin", u"Recovered files are written to the folder you choose, never to the scanned disk.", 150},
                      WrapCase{"cjk_without_blanks", u"数据恢复软件可以从损坏的磁盘中找回丢失的文件和照片", 120},
                      WrapCase{"mixed", u"扫描完成：找到 1234 个文件，其中 56 个可以完整恢复。", 100},
                      WrapCase{"line_feeds", u"First line\nSecond line\r\nThird", 300}),
    [](const auto &info) { return std::string(info.param.name); });

// Without DT_EDITCONTROL a word is kept whole and the rectangle grows past 60. With it the word is
// split among lines, so the rectangle keeps to the width and becomes taller instead.
TEST_F(GdiTextTest, AWordWiderThanTheRectangleWidensItUnlessEditControlBreaksIt)
{
    const char16_t *word = u"Supercalifragilisticexpialidocious";
    RECT r{0, 0, 60, 1};
    DrawTextW(s.dc, word, -1, &r, DT_WORDBREAK | DT_CALCRECT);
    EXPECT_GT(r.right, 60);
    RECT e{0, 0, 60, 1};
    DrawTextW(s.dc, word, -1, &e, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT);
    EXPECT_LE(e.right, 60);
    EXPECT_GT(e.bottom, r.bottom);
}

struct EllipsisCase {
    const char *name;
    UINT flag;
    const char16_t *text;
};

class GdiEllipses : public GdiTextTest, public ::testing::WithParamInterface<EllipsisCase> {};

TEST_P(GdiEllipses, EachModeFitsTheRectangle)
{
    const EllipsisCase c = GetParam();
    RECT r{10, 10, 160, 40};
    // Measuring overwrites the rectangle it is given, so it works on a copy and the draw below
    // still has the full one.
    RECT calc = r;
    DrawTextW(s.dc, c.text, -1, &calc, DT_SINGLELINE | c.flag | DT_CALCRECT);
    EXPECT_LE(calc.right, r.right);
    // DT_NOCLIP again, so that only the shortening can keep the ink inside.
    DrawTextW(s.dc, c.text, -1, &r, DT_SINGLELINE | DT_VCENTER | c.flag | DT_NOCLIP);
    EXPECT_TRUE(inkInside(r));
    EXPECT_FALSE(inkOutside(r));

    const text::Measure m(font->font, true);
    const QString full = fromWide(c.text, -1);
    // Pixels cannot show where the text was cut, so the shortening is repeated as a string with
    // the same font and the same 150 pixel width.
    const QString shown = text::elide(full, m, 150, c.flag == DT_PATH_ELLIPSIS ? text::Ellipsis::Path
                                                     : c.flag == DT_WORD_ELLIPSIS ? text::Ellipsis::Word
                                                                                  : text::Ellipsis::End);
    EXPECT_LE(m.width(shown), 150);
    EXPECT_TRUE(shown.contains(QStringLiteral("...")));
    if (c.flag == DT_PATH_ELLIPSIS) {
        // Path mode cuts in the middle and has to keep the last component whole, with its
        // backslash.
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\\report-2026.docx"))) << shown.toStdString();
    } else if (c.flag == DT_WORD_ELLIPSIS) {
        // Once the three dots are removed, the rest must be followed by a blank in the full text,
        // which means that the cut fell at the end of a word.
        EXPECT_TRUE(full.startsWith(shown.chopped(3) + QLatin1Char(' '))) << shown.toStdString();
    } else {
        // End mode may cut inside a word, so any leading part of the text will do.
        EXPECT_TRUE(full.startsWith(shown.chopped(3)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, GdiEllipses,
    ::testing::Values(EllipsisCase{"end", DT_END_ELLIPSIS, u"The scan found far more files than this line can show"},
                      EllipsisCase{"word", DT_WORD_ELLIPSIS, u"The scan found far more files than this line can show"},
                      EllipsisCase{"path", DT_PATH_ELLIPSIS, u"D:\\Users\\someone\\Documents\\Projects\\report-2026.docx"},
                      EllipsisCase{"end_cjk", DT_END_ELLIPSIS, u"数据恢复软件可以从损坏的磁盘中找回丢失的文件和照片"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GdiTextTest, EditControlShowsOnlyWholeLinesAndEndsTheLastWithAnEllipsis)
{
    TEXTMETRICW tm;
    GetTextMetricsW(s.dc, &tm);
    const char16_t *text = u"one two three four five six seven eight nine ten eleven twelve thirteen fourteen";
    const int lines = 2;
    // Room for two and a half lines, so a third would be only half visible.
    RECT r{0, 0, 90, lines * tm.tmHeight + tm.tmHeight / 2};
    const UINT fmt = DT_WORDBREAK | DT_EDITCONTROL | DT_END_ELLIPSIS | DT_NOCLIP;
    // The returned height covers just the two whole lines, not the leftover half.
    EXPECT_EQ(DrawTextW(s.dc, text, -1, &r, fmt), lines * tm.tmHeight);
    // As clipping is off, a third line would leave ink below this rectangle.
    RECT whole{0, 0, 90, lines * tm.tmHeight};
    EXPECT_FALSE(inkOutside(whole)) << "no partly visible third line";
    RECT last{0, tm.tmHeight, 90, lines * tm.tmHeight};
    EXPECT_TRUE(inkInside(last));
    // Measuring counts every line, whatever the rectangle's height.
    RECT calc{0, 0, 90, 1};
    EXPECT_GT(DrawTextW(s.dc, text, -1, &calc, DT_WORDBREAK | DT_EDITCONTROL | DT_CALCRECT), lines * tm.tmHeight);
}

TEST_F(GdiTextTest, PrefixAndTabStopFlags)
{
    SIZE plain, amp;
    GetTextExtentPoint32W(s.dc, u"Save", 4, &plain);
    RECT r{0, 0, 300, 50};
    DrawTextW(s.dc, u"&Save", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.right, plain.cx) << "the prefix character takes no room";
    RECT n{0, 0, 300, 50};
    // With DT_NOPREFIX the ampersand is an ordinary character, so the width must match all five.
    DrawTextW(s.dc, u"&Save", -1, &n, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
    GetTextExtentPoint32W(s.dc, u"&Save", 5, &amp);
    EXPECT_EQ(n.right, amp.cx);
    // With DT_TABSTOP the second byte is the tab length, so 0x0800 is not
    // DT_NOPREFIX: the '&' is still a prefix.
    auto render = [&](UINT fmt) {
        // Each picture starts from white, or the comparison would see the previous text too.
        s.fill(RGB(255, 255, 255));
        RECT box{0, 0, 300, 50};
        DrawTextW(s.dc, u"&Save", -1, &box, fmt);
        return s.img().copy(0, 0, 300, 50);
    };
    const QImage prefixed = render(DT_SINGLELINE);
    EXPECT_EQ(render(DT_SINGLELINE | DT_TABSTOP | 0x0800), prefixed);
    // Guards against an empty pass: the two kinds of rendering must differ for the equality above
    // to mean something.
    EXPECT_NE(render(DT_SINGLELINE | DT_NOPREFIX), prefixed);
}

TEST_F(GdiTextTest, TextOutAndShadowTextDrawWhereAsked)
{
    SIZE ext;
    ASSERT_TRUE(GetTextExtentPoint32W(s.dc, u"Ab", 2, &ext));
    SetTextColor(s.dc, RGB(0, 0, 0));
    ASSERT_TRUE(TextOutW(s.dc, 50, 60, u"Ab", 2));
    // One column more than the measured width is allowed on the right; the other sides are exact.
    RECT box{50, 60, 50 + ext.cx + 1, 60 + ext.cy};
    EXPECT_TRUE(inkInside(box));
    EXPECT_FALSE(inkOutside(box));
    s.fill(RGB(255, 255, 255));
    RECT r{100, 100, 200, 130};
    // The return value is the text height, so a positive number means that something was laid out.
    EXPECT_GT(DrawShadowText(s.dc, u"Shadow", 6, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER, RGB(0, 0, 0),
                             RGB(255, 0, 0), 2, 2),
              0);
    bool red = false;
    // The search reaches five pixels past the rectangle because the shadow is moved by two in each
    // direction.
    for (int y = 100; y < 135; ++y)
        for (int x = 100; x < 205; ++x)
            red = red || (ch(s.px(x, y), 16) > 200 && ch(s.px(x, y), 8) < 100);
    EXPECT_TRUE(red) << "the shadow shows";
}

TEST(GdiFontConfig, ShippedFileMapsTheLayoutFaceNames)
{
    const QString conf = QStringLiteral(FM_PROGRAM_DIR "/fonts.conf");
    ASSERT_TRUE(QFile::exists(conf));
    for (const char *face : {"微软雅黑", "宋体", "Microsoft YaHei", "SimSun"}) {
        QByteArray out;
        // Points fontconfig at the shipped file for this one command and prints the family it
        // would choose. A zero exit alone proves little, as fc-match falls back to some font for
        // an unknown name.
        ASSERT_EQ(fmtest::Shell(QStringLiteral("FONTCONFIG_FILE='%1' fc-match -f '%{family}' '%2'").arg(conf, QString::fromUtf8(face)), &out), 0);
        const QString family = QString::fromUtf8(out);
        // Any of these families will do, because the match depends on which of them is installed.
        EXPECT_TRUE(family.contains(QStringLiteral("Noto Sans CJK")) || family.contains(QStringLiteral("Noto Serif CJK")) ||
                    family.contains(QStringLiteral("WenQuanYi Micro Hei")))
            << face << " -> " << family.toStdString();
    }
}

int main(int argc, char **argv)
{
    // As in the self test, fonts are pinned before the application object exists and so before
    // text is measured.
    gditest::pinFonts();
    // Font metrics and text drawing need a running QGuiApplication, so it must outlive the tests.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The result becomes the exit code, which is nonzero when a test fails.
    return RUN_ALL_TESTS();
}

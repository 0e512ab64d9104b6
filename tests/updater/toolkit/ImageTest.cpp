// Frames, draw modes, scaled canvases and alpha blending of the image types.
#include "ToolkitTestSupport.h"

using namespace vx;
using tktest::Surface;

namespace {

// The tests build small strips of solid-coloured frames, draw or scale them through CVxImage,
// CVxBitmap and AlphaBlendBitmap, and read single pixels back to see which source column landed
// where. A Surface starts out white unless a colour is given, so a white pixel there means nothing
// was drawn. Bitmaps and regions created by a test are deleted by it after their last use, while
// those handed out by a pool stay with the pool. The last test works on image files in a program
// folder instead.
constexpr QRgb kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kMagenta = 0xFFFF00FFu;

// A 24-bit bitmap of three 30-pixel frames: red, green, blue.
HBITMAP Strip24()
{
    // The section's image is replaced by the strip in BGR888, the byte order of 24-bit DIBs. The
    // caller owns the handle and must pass it to DeleteObject.
    HBITMAP b = CreateDIBSection(90, 10, 24, nullptr);
    b->image = tktest::Strip(30, 10, {kRed, kGreen, kBlue}).convertToFormat(QImage::Format_BGR888);
    return b;
}

TEST(ToolkitImage, DrawCopiesOneFrameTheWholeBitmapOrNothing)
{
    HBITMAP strip = Strip24();
    CVxImage image;
    image.bitmap = strip;
    image.frameWidth = 30;
    {
        Surface s(120, 20);
        EXPECT_TRUE(image.Draw(s.dc, 5, 5, 2));
        EXPECT_EQ(s.rgb(5, 5), 0x0000FFu) << "columns 60..89 are the blue frame";
        // The last pixel of the frame: 5 + 29 across and 5 + 9 down.
        EXPECT_EQ(s.rgb(34, 14), 0x0000FFu);
        EXPECT_EQ(s.rgb(35, 5), 0xFFFFFFu) << "exactly one frame wide";
        EXPECT_EQ(s.rgb(5, 15), 0xFFFFFFu) << "as high as the bitmap";
    }
    {
        Surface s(120, 20);
        // Frame -1 stands for the whole bitmap, so all 90 columns are copied and column 90 stays
        // white.
        EXPECT_TRUE(image.Draw(s.dc, 0, 0, -1));
        EXPECT_EQ(s.rgb(0, 0), 0xFF0000u);
        EXPECT_EQ(s.rgb(45, 0), 0x00FF00u);
        EXPECT_EQ(s.rgb(89, 9), 0x0000FFu);
        EXPECT_EQ(s.rgb(90, 0), 0xFFFFFFu);
    }
    {
        Surface s(120, 20);
        image.frameWidth = 0;
        EXPECT_FALSE(image.Draw(s.dc, 0, 0, 0));
        EXPECT_EQ(s.rgb(0, 0), 0xFFFFFFu) << "frame width 0 draws only frame -1";
    }
    {
        Surface s(120, 20);
        image.frameWidth = 30;
        image.drawMode = 2;
        // The strip has only 24 bits per pixel, so mode 2 refuses it before touching the surface.
        EXPECT_FALSE(image.Draw(s.dc, 0, 0, 0)) << "per-pixel alpha needs 32 bits";
        EXPECT_EQ(s.rgb(0, 0), 0xFFFFFFu);
    }
    DeleteObject(strip);
}

TEST(ToolkitImage, MaskModeLeavesTheMaskColourUntouched)
{
    HBITMAP b = CreateDIBSection(20, 10, 24, nullptr);
    b->image = tktest::Strip(10, 10, {kMagenta, kGreen}).convertToFormat(QImage::Format_BGR888);
    CVxImage image;
    image.bitmap = b;
    // Mode 1 decides by colour, as a 24-bit bitmap carries no alpha. The test sets no mask colour,
    // so magenta is the one a new CVxImage uses.
    image.drawMode = 1;
    Surface s(40, 20, 0xFF336699u);
    EXPECT_TRUE(image.Draw(s.dc, 0, 0, -1));
    EXPECT_EQ(s.rgb(3, 3), 0x336699u) << "the magenta half is transparent";
    EXPECT_EQ(s.rgb(13, 3), 0x00FF00u);
    // The same through a stretched part.
    Surface t(60, 20, 0xFF336699u);
    // The 20x10 source is doubled to 40x20, which moves the colour border from column 10 to column
    // 20. Column 5 is therefore still masked and column 30 is green.
    EXPECT_TRUE(image.StretchPart(t.dc, 0, 0, 40, 20, 0, 0, 20, 10, -1));
    EXPECT_EQ(t.rgb(5, 15), 0x336699u);
    EXPECT_EQ(t.rgb(30, 15), 0x00FF00u);
    DeleteObject(b);
}

TEST(ToolkitImage, PerPixelAlphaBlendsWithEachPixelsAlpha)
{
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, 0xFF0000FFu); // opaque blue
    img.setPixel(1, 0, 0x80FF0000u); // half red
    HBITMAP b = BitmapFromImage(img);
    CVxImage image;
    image.bitmap = b;
    image.drawMode = 2;
    // Each of the two pixels is a frame of its own, so they can be drawn one at a time.
    image.frameWidth = 1;
    Surface s(4, 1, 0xFFFFFFFFu);
    EXPECT_TRUE(image.Draw(s.dc, 0, 0, 0));
    EXPECT_TRUE(image.Draw(s.dc, 1, 0, 1));
    EXPECT_EQ(s.rgb(0, 0), 0x0000FFu);
    const QRgb half = s.rgb(1, 0);
    EXPECT_EQ(qRed(half), 255);
    // Alpha 0x80 is 128 of 255. Green is 0 in the source and 255 below it, leaving 255 * 127 / 255
    // = 127, with a tolerance of 1 for rounding. Red is 255 on both sides and stays so.
    EXPECT_NEAR(qGreen(half), 127, 1);
    EXPECT_EQ(s.rgb(2, 0), 0xFFFFFFu);
    // Mode 2 has no part copies.
    EXPECT_FALSE(image.DrawPart(s.dc, 0, 0, 1, 1, 0, 0, 0));
    DeleteObject(b);
}

TEST(ToolkitImage, CreateScaledKeepsFramesApart)
{
    plus::Bitmap strip(tktest::Strip(30, 10, {kRed, kGreen, kBlue}));
    CVxBitmap canvas;
    // The third argument is the frame width in the source. 90 / 30 makes three frames, and 90 *
    // 1.5 = 135 gives each of them 45 pixels.
    ASSERT_TRUE(canvas.CreateScaled(1.5, &strip, 30));
    EXPECT_EQ(canvas.width, 135);
    EXPECT_EQ(canvas.height, 15);
    // Each frame fills its own 45 pixels without bleeding into its neighbour.
    auto colourAt = [&](int x) { return canvas.GetPixel(x, 7) & 0xFFFFFFu; };
    EXPECT_EQ(colourAt(0), 0xFF0000u);
    // Columns 44 and 45, like 89 and 90, are the two sides of a frame border. Smoothing across the
    // whole strip would mix the colours there, so exact values show that each frame is scaled by
    // itself.
    EXPECT_EQ(colourAt(44), 0xFF0000u);
    EXPECT_EQ(colourAt(45), 0x00FF00u);
    EXPECT_EQ(colourAt(89), 0x00FF00u);
    EXPECT_EQ(colourAt(90), 0x0000FFu);
    EXPECT_EQ(colourAt(134), 0x0000FFu);

    // Four frames of 10 at 1.3: 52 is rounded up to a multiple of four.
    plus::Bitmap four(tktest::Strip(10, 4, {kRed, kGreen, kBlue, kRed}));
    // 40 * 1.3 is 52, which divides into four frames of 13.
    ASSERT_TRUE(canvas.CreateScaled(1.3, &four, 10));
    EXPECT_EQ(canvas.width, 52);
    plus::Bitmap three(tktest::Strip(10, 4, {kRed, kGreen, kBlue}));
    // The canvas is reused: a new CreateScaled replaces the old content, and the width goes from
    // 52 to 39, three frames of 13.
    ASSERT_TRUE(canvas.CreateScaled(1.3, &three, 10));
    EXPECT_EQ(canvas.width, 39) << "trunc(39.0) is already a multiple of three";

    EXPECT_EQ(canvas.GetPixel(0, 0) & 0xFFFFFFu, 0xFF0000u) << "(0, 0) is the top-left pixel";
    // Column canvas.width is the first one outside. Reading there gives 0, and the write at column
    // -1 below must be ignored.
    EXPECT_EQ(canvas.GetPixel(canvas.width, 0), 0u);
    canvas.SetPixel(-1, 0, 5);
    EXPECT_TRUE(canvas.CreateScaled(2.0, nullptr, 0)) << "without an image the canvas stays";
}

TEST(ToolkitImage, AlphaBlendBitmapClipsTheSourceAndStretchesTheRest)
{
    plus::Bitmap strip(tktest::Strip(10, 10, {kRed, kGreen}));
    CVxBitmap canvas;
    ASSERT_TRUE(canvas.CreateFromImage(&strip));
    Surface s(40, 10);
    // Source 10..29 reaches past the 20-pixel canvas: 10..19 (green) over all 40 pixels.
    EXPECT_TRUE(AlphaBlendBitmap(s.dc, 0, 0, 40, 10, canvas, 10, 0, 20, 10, 255));
    EXPECT_EQ(s.rgb(0, 5), 0x00FF00u);
    EXPECT_EQ(s.rgb(39, 5), 0x00FF00u);
    Surface t(40, 10);
    // The source starts at column 25 of a 20-pixel canvas, so nothing is left to copy. That counts
    // as success and leaves the surface white.
    EXPECT_TRUE(AlphaBlendBitmap(t.dc, 0, 0, 40, 10, canvas, 25, 0, 5, 10, 255)) << "entirely outside";
    EXPECT_EQ(t.rgb(0, 5), 0xFFFFFFu);
}

TEST(ToolkitImage, ClearRegionBlanksOnlyTheRegion)
{
    plus::Bitmap strip(tktest::Strip(10, 10, {kRed, kGreen}));
    CVxBitmap canvas;
    ASSERT_TRUE(canvas.CreateFromImage(&strip));
    // A region excludes its right and bottom edges, so columns 5 to 14 are blanked and column 15
    // keeps its green.
    HRGN region = CreateRectRgn(5, 0, 15, 10);
    canvas.ClearRegion(region);
    DeleteObject(region);
    EXPECT_EQ(canvas.GetPixel(4, 4), 0xFFFF0000u);
    // Blanked means 0 in all four channels, alpha included, so the pixel becomes fully transparent
    // and not opaque black.
    EXPECT_EQ(canvas.GetPixel(5, 4), 0u);
    EXPECT_EQ(canvas.GetPixel(14, 4), 0u);
    EXPECT_EQ(canvas.GetPixel(15, 4), 0xFF00FF00u);
}

TEST(ToolkitImage, PoolsCacheByIdAndRetryMissingOnes)
{
    // The pools keep what they hold for the life of the process: each run of
    // this test (--gtest_repeat) takes ids no earlier run used.
    static std::uint32_t run = 0;
    // The counter is raised first, so the runs start at 7010, 7020 and so on. The test uses id + 1
    // to id + 3, which keeps the blocks of ten from overlapping.
    const std::uint32_t id = 7000 + 10 * ++run;
    const QString dir = tktest::UseProgramFolder("pools");
    // This lookup has to come before the file exists: it proves that a miss is not remembered once
    // the file appears.
    EXPECT_EQ(VxBmpPool::Instance().Get(id + 1), nullptr);
    tktest::SaveImage(tktest::Strip(5, 5, {kRed}), dir + QStringLiteral("/%1.bmp").arg(id + 1), "BMP");
    HBITMAP found = VxBmpPool::Instance().Get(id + 1);
    ASSERT_NE(found, nullptr) << "a missing bitmap is looked for again";
    EXPECT_EQ(found->bitsPerPixel(), 24);
    // The same handle comes back, so it belongs to the pool. Deleting it here would leave the pool
    // with a dead handle.
    EXPECT_EQ(VxBmpPool::Instance().Get(id + 1), found);

    tktest::SaveImage(tktest::Strip(5, 5, {kRed}), dir + "/a.png", "PNG");
    tktest::SaveImage(tktest::Strip(5, 5, {kBlue}), dir + "/b.png", "PNG");
    CVxBitmap first, second;
    ASSERT_TRUE(VxSkinPool::Instance().LoadImage(id + 2, "a.png", first, kTypePng));
    // The name b.png is not looked at, since id + 2 is already loaded. The second canvas is
    // therefore filled with the red picture, not the blue one.
    ASSERT_TRUE(VxSkinPool::Instance().LoadImage(id + 2, "b.png", second, kTypePng));
    EXPECT_EQ(first.GetPixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(second.GetPixel(2, 2), 0xFFFF0000u) << "the id alone is the key";
    CVxBitmap none;
    EXPECT_FALSE(VxSkinPool::Instance().LoadImage(id + 3, "missing.png", none, kTypePng));
}

} // namespace

// Draws one sheet with every kind of drawing the layer offers and writes it
// as a PNG (the path is the first argument), for a person to look at.
#include "Gdi.h"
#include "GdiPlus.h"
#include "GdiTestSupport.h"
#include "Text.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <string>

using namespace fmgdi;

namespace {

// Paints one 800 by 470 sheet through the layer's calls, each helper filling its own area under a
// small grey caption, and saves it as an image; nothing is compared here. The helpers share one
// device context, so a setting left behind by one carries on into the next. The caption helper
// leaves its grey text colour selected, so text that needs another colour must set it afterwards.
// The entry point makes text backgrounds transparent, runs the helpers in turn and reports a
// failed save through the exit code.
void label(HDC dc, int x, int y, const char16_t *text)
{
    RECT r{x, y, x + 500, y + 18};
    SetTextColor(dc, RGB(60, 60, 60));
    DrawTextW(dc, text, -1, &r, DT_SINGLELINE | DT_NOPREFIX);
}

void gradients(HDC dc)
{
    label(dc, 20, 10, u"GradientFill (horizontal, vertical)");
    TRIVERTEX v[2];
    // Vertex channels are 16 bits wide with the 8-bit value in the high byte, so red runs from
    // 0x2000 (32) to 0xF000 (240) across the 220 columns.
    v[0] = {20, 30, 0x2000, 0x6000, 0xC000, 0xFF00};
    v[1] = {240, 70, 0xF000, 0xF800, 0xFF00, 0xFF00};
    GRADIENT_RECT r{0, 1};
    GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_H);
    v[0] = {20, 80, 0xFF00, 0xA000, 0x2000, 0xFF00};
    v[1] = {240, 120, 0x6000, 0x1000, 0x4000, 0xFF00};
    GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
}

void blends(HDC dc)
{
    label(dc, 270, 10, u"AlphaBlend: constant 25/50/75/100 %, per pixel");
    HDC opaque = CreateCompatibleDC(dc);
    HBITMAP solid = CreateDIBSection(40, 40, 32, nullptr);
    HGDIOBJ oldSolid = SelectObject(opaque, solid);
    solid->image.fill(qRgb(200, 30, 60));
    HDC mem = CreateCompatibleDC(dc);
    HBITMAP bmp = CreateDIBSection(40, 40, 32, nullptr);
    HGDIOBJ old = SelectObject(mem, bmp);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            // Alpha climbs from 0 in column 0 through 130 in column 20 to 255 in column 39. The
            // colours are premultiplied because AC_SRC_ALPHA expects that form.
            const int a = 255 * x / 39;
            bmp->image.setPixel(x, y, qPremultiply(qRgba(200, 30, 60, a)));
        }
    HBRUSH stripes = CreateSolidBrush(RGB(30, 120, 200));
    // The bars span y 30 to 120 but the blended squares only 55 to 95, so bare bar stays visible
    // above and below each square for comparison.
    for (int i = 0; i < 5; ++i) {
        RECT r{270 + i * 50, 30, 270 + i * 50 + 40, 120};
        FillRect(dc, &r, stripes);
    }
    // Out of 255 these are about 25, 50, 75 and 100 %. The final 0 in BLENDFUNCTION leaves the
    // source's own alpha out of the blend.
    const BYTE alphas[] = {64, 128, 192, 255};
    for (int i = 0; i < 4; ++i)
        AlphaBlend(dc, 270 + i * 50, 55, 40, 40, opaque, 0, 0, 40, 40, BLENDFUNCTION{AC_SRC_OVER, 0, alphas[i], 0});
    // The old bitmap goes back first because a bitmap must not be selected in a context when it is
    // deleted.
    SelectObject(opaque, oldSolid);
    DeleteObject(solid);
    DeleteDC(opaque);
    AlphaBlend(dc, 470, 55, 40, 40, mem, 0, 0, 40, 40, BLENDFUNCTION{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteObject(stripes);
    DeleteDC(mem);
}

void maskDraw(HDC dc)
{
    label(dc, 540, 10, u"Mask draw (magenta is transparent)");
    const COLORREF key = RGB(255, 0, 255);
    HDC colour = CreateCompatibleDC(dc), mask = CreateCompatibleDC(dc);
    HBITMAP cb = CreateDIBSection(60, 60, 32, nullptr), mb = CreateDIBSection(60, 60, 1, nullptr);
    HGDIOBJ oc = SelectObject(colour, cb), om = SelectObject(mask, mb);
    HBRUSH keyBrush = CreateSolidBrush(key), green = CreateSolidBrush(RGB(40, 170, 80));
    RECT all{0, 0, 60, 60};
    FillRect(colour, &all, keyBrush);
    SelectObject(colour, green);
    // Without an outline the disc holds nothing but green; a pen of another colour would leave a
    // ring around it.
    SelectObject(colour, GetStockObject(NULL_PEN));
    Ellipse(colour, 5, 5, 55, 55);
    SetBkColor(colour, key);
    // A copy into a 1-bit bitmap turns pixels equal to the source's background colour into 1 and
    // the rest into 0. The magenta surround becomes 1 and the disc 0, which works only while the
    // magenta is still there.
    BitBlt(mask, 0, 0, 60, 60, colour, 0, 0, SRCCOPY);
    // For the 1-bit source, 0 now expands to white and 1 to black, so the AND keeps the disc and
    // blackens the surround.
    SetTextColor(colour, RGB(255, 255, 255));
    SetBkColor(colour, RGB(0, 0, 0));
    BitBlt(colour, 0, 0, 60, 60, mask, 0, 0, SRCAND);
    HBRUSH check = CreateSolidBrush(RGB(230, 230, 230));
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            if ((i + j) % 2) {
                // The checks cover 540 to 620 by 30 to 110, ten pixels more on each side than the
                // 60 by 60 picture, so the background can be seen through its corners.
                RECT r{540 + i * 10, 30 + j * 10, 550 + i * 10, 40 + j * 10};
                FillRect(dc, &r, check);
            }
    // Here the mask expands the other way round: the AND keeps the sheet around the disc and
    // blackens a hole, into which the OR then puts the green.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    BitBlt(dc, 550, 40, 60, 60, mask, 0, 0, SRCAND);
    BitBlt(dc, 550, 40, 60, 60, colour, 0, 0, SRCPAINT);
    SelectObject(colour, oc);
    SelectObject(mask, om);
    for (HGDIOBJ o : {HGDIOBJ(cb), HGDIOBJ(mb), HGDIOBJ(keyBrush), HGDIOBJ(green), HGDIOBJ(check)})
        DeleteObject(o);
    DeleteDC(colour);
    DeleteDC(mask);
}

void clipping(HDC dc)
{
    label(dc, 20, 140, u"Elliptic clip region, viewport origin moved");
    const int saved = SaveDC(dc);
    // The region is in device units, so it stays where it is when the origin moves next.
    HRGN ellipse = CreateEllipticRgn(20, 160, 240, 250);
    SelectClipRgn(dc, ellipse);
    SetViewportOrgEx(dc, 20, 160, nullptr);
    HBRUSH a = CreateSolidBrush(RGB(250, 200, 60)), b = CreateSolidBrush(RGB(90, 60, 160));
    for (int i = 0; i < 11; ++i) {
        // Logical 0,0 is now device 20,160, and eleven stripes of 20 by 90 exactly cover the
        // ellipse's 220 by 90 box.
        RECT r{i * 20, 0, i * 20 + 20, 90};
        FillRect(dc, &r, i % 2 ? a : b);
    }
    // Brings back both the clip and the origin; otherwise the later drawing would be shifted and
    // cut to the ellipse.
    RestoreDC(dc, saved);
    DeleteObject(ellipse);
    DeleteObject(a);
    DeleteObject(b);
}

void texts(HDC dc)
{
    LOGFONTW lf;
    // A negative height asks for a 14 pixel character size rather than a 14 pixel line cell.
    lf.lfHeight = -14;
    HFONT font = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    label(dc, 270, 140, u"DT_CALCRECT | DT_WORDBREAK, then drawn in it");
    HBRUSH frame = CreateSolidBrush(RGB(200, 80, 80));
    // Must follow the caption, which has just set its own grey.
    SetTextColor(dc, RGB(20, 20, 20));
    const char16_t *samples[] = {u"Recovered files go to the folder you choose, never to the scanned disk.",
                                 u"数据恢复软件可以从损坏的磁盘中找回丢失的文件和照片"};
    int x = 270;
    for (const char16_t *s : samples) {
        // One pixel tall on purpose: DT_CALCRECT sets the real height, and the frame then shows
        // whether the drawn text fits what was measured.
        RECT r{x, 160, x + 130, 161};
        DrawTextW(dc, s, -1, &r, DT_WORDBREAK | DT_CALCRECT);
        FrameRect(dc, &r, frame);
        DrawTextW(dc, s, -1, &r, DT_WORDBREAK);
        x += 150;
    }
    label(dc, 20, 270, u"Ellipsis: end, word, path");
    const struct { UINT flag; const char16_t *text; } lines[] = {
        {DT_END_ELLIPSIS, u"The scan found far more files than this line can show"},
        {DT_WORD_ELLIPSIS, u"The scan found far more files than this line can show"},
        {DT_PATH_ELLIPSIS, u"D:\\Users\\someone\\Documents\\Projects\\report-2026.docx"}};
    int y = 290;
    for (const auto &l : lines) {
        RECT r{20, y, 205, y + 22};
        FrameRect(dc, &r, frame);
        DrawTextW(dc, l.text, -1, &r, DT_SINGLELINE | DT_VCENTER | l.flag);
        y += 28;
    }
    RECT shadow{270, 290, 560, 330};
    HBRUSH sky = CreateSolidBrush(RGB(90, 140, 210));
    FillRect(dc, &shadow, sky);
    DeleteObject(sky);
    label(dc, 270, 270, u"DrawShadowText, TextOutW");
    DrawShadowText(dc, u"Scanning finished", UINT(-1), &shadow, DT_SINGLELINE | DT_VCENTER | DT_CENTER, RGB(255, 255, 255),
                   RGB(40, 40, 90), 2, 2);
    // TextOutW takes an explicit length and does no prefix handling, so the ampersand should
    // appear as a character.
    const std::u16string out = u"&Recover (TextOutW keeps the prefix)";
    SetTextColor(dc, RGB(20, 20, 20));
    TextOutW(dc, 270, 340, out.c_str(), int(out.size()));
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteObject(frame);
}

void gdiPlus(HDC dc)
{
    using namespace fmgdi::plus;
    label(dc, 20, 380, u"GDI+: 3-frame strip RotateFlip 0..7, colour matrix, path, string");
    Bitmap strip(30, 10, PixelFormat32bppARGB);
    Graphics sg(&strip);
    const Color colours[] = {Color(255, 220, 60, 60), Color(255, 60, 180, 60), Color(255, 60, 90, 220)};
    for (int f = 0; f < 3; ++f) {
        sg.FillRectangle(SolidBrush(colours[f]), RectF{qreal(f * 10), 0, 10, 10});
        // The white corner marks each frame's top left, making turns and mirrorings tell apart.
        sg.FillRectangle(SolidBrush(Color(255, 255, 255, 255)), RectF{qreal(f * 10), 0, 3, 3});
    }
    Graphics g(dc);
    g.SetSmoothingMode(SmoothingModeAntiAlias);
    for (int t = 0; t < 8; ++t) {
        // RotateFlip changes the bitmap in place, so every type starts from a fresh copy.
        auto copy = strip.Clone(Rect{0, 0, 30, 10}, PixelFormat32bppARGB);
        copy->RotateFlip(RotateFlipType(t));
        g.DrawImage(copy.get(), RectF{qreal(20 + t * 40), 400, qreal(copy->GetWidth()), qreal(copy->GetHeight())});
    }
    ColorMatrix half;
    // Scales alpha by one half. The strip covers only the upper 20 of the 30 dark rows, leaving
    // bare background below it to compare with.
    half.m[3][3] = 0.5f;
    ImageAttributes attr;
    attr.SetColorMatrix(&half);
    g.FillRectangle(SolidBrush(Color(255, 30, 30, 30)), RectF{360, 400, 60, 30});
    g.DrawImage(&strip, RectF{360, 400, 60, 20}, 0, 0, 30, 10, &attr);
    // These are the upper left, upper right and lower left corners; the fourth follows as 490,440,
    // giving a slanted strip.
    const PointF skew[3] = {{440, 400}, {500, 410}, {430, 430}};
    g.DrawImage(&strip, skew, 3, 0, 0, 30, 10);
    GraphicsPath pie;
    // Angles run clockwise from three o'clock, so this starts at the top and ends at 160 degrees,
    // leaving the gap at the upper left.
    pie.AddPie(RectF{520, 390, 60, 60}, -90, 250);
    g.FillPath(LinearGradientBrush(RectF{520, 390, 60, 60}, Color(255, 250, 180, 40), Color(255, 200, 40, 40),
                                   LinearGradientModeVertical),
               pie);
    g.DrawPath(Pen(Color(255, 80, 20, 20), 1.5), pie);
    StringFormat fmt;
    fmt.SetAlignment(StringAlignmentCenter);
    fmt.SetLineAlignment(StringAlignmentCenter);
    fmt.SetTrimming(StringTrimmingEllipsisCharacter);
    fmt.SetFormatFlags(StringFormatFlagsLineLimit);
    const RectF box{600, 390, 170, 60};
    g.DrawRectangle(Pen(Color(255, 200, 80, 80)), box);
    g.DrawString(QStringLiteral("GDI+ string, centred, trimmed with an ellipsis when it runs long"),
                 Font(QStringLiteral("微软雅黑"), 14), box, &fmt, SolidBrush(Color(255, 20, 20, 120)));
}

} // namespace

int main(int argc, char **argv)
{
    gditest::pinFonts();
    QGuiApplication app(argc, argv);
    // The default path is joined from adjacent literals, so FM_BINARY_DIR must itself be a string
    // literal.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FM_BINARY_DIR "/screenshots/gdi_selftest.png");
    QImage sheet(800, 470, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    Dc dc(&sheet);
    SetBkMode(&dc, TRANSPARENT);
    gradients(&dc);
    blends(&dc);
    maskDraw(&dc);
    clipping(&dc);
    texts(&dc);
    gdiPlus(&dc);
    // Saving does not create folders; if this fails, the save below reports it.
    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!sheet.save(out, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}

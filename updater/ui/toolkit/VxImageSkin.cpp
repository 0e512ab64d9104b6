/*
 * Draws picture skins from pieces: one state frame, or edges kept in size around a stretched or
 * tiled middle. SetAttribute fills the geometry, Prepare then fetches the picture, and the drawing
 * methods do nothing until that has succeeded. The "png" and "jpg" classes borrow their image from
 * a pool, while the file-backed classes load into a canvas of their own. The "png" class turns its
 * borrowed image in place, so flipBefore and flipAfter have to enclose the drawing. Canvases are
 * built on first use and kept, and a "src" changed after a successful Prepare is not picked up.
 */
#include "VxImageSkin.h"

#include "VxDpi.h"
#include "VxResources.h"

#include "profile/Profile.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace {

// A null on either side counts as no match, so attribute names can be passed on unchecked.
bool is(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

// Ties an attribute name to the field it sets. The pointer aims into a live skin, so tables are
// built inside the call that uses them.
struct IntAttribute {
    const char *name;
    int *field;
};

// Stores the value in the field of the first matching entry. An unknown name changes nothing and
// answers false, which lets the caller try its next table.
bool setInt(const IntAttribute *table, std::size_t count, const char *name, const char *value)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (is(name, table[i].name)) {
            *table[i].field = DecimalValue(value);
            return true;
        }
    }
    return false;
}

plus::RectF rectF(int x, int y, int w, int h) { return plus::RectF{qreal(x), qreal(y), qreal(w), qreal(h)}; }

// The grey of every non-zero pixel, alpha kept.
void makeGray(CVxBitmap &canvas)
{
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const std::uint32_t p = canvas.GetPixel(x, y);
            // A pixel that is zero in all four channels would come out as zero anyway.
            if (!p)
                continue;
            const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // The weights add up to 100, so the grey cannot exceed 255 and needs no clamping. Pure
            // red gives 30 * 255 / 100 = 76, and white stays 255.
            const std::uint32_t grey = (30 * r + 59 * g + 11 * b) / 100;
            canvas.SetPixel(x, y, (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey);
        }
    }
}

// The rotate-flip that cancels the given one. Only the plain quarter turns, 1 (90 degrees) and 3
// (270 degrees), need their opposite; the half turn and the mirrored types 4 to 7 undo themselves
// when applied twice.
int undoType(int type) { return type == 1 ? 3 : type == 3 ? 1 : type; }

// The pieces of a state-frame or margin skin, each blended from the canvas
// (picture size IW x IH) with alpha. A file skin ("skinpng"/"skinjpg") cuts
// its side pieces and stretched middle to the full height; "png" keeps the
// picture's height for a left/right split, and fit mode 1 (DrawFit) stretches
// the frame or the middle over the whole rectangle.
enum class PieceRules { Png, PngFit, FileSkin };

// A frame width takes priority: one frame is drawn and the margins are ignored. Otherwise the left
// or top edge comes first, then the middle, then the right or bottom edge. IW and IH must describe
// the canvas as it was built, after any turn and scaling, because the right and bottom pieces are
// measured back from them.
void drawStatePieces(HDC dc, const RECT &rc, int state, const CVxBitmap &canvas, int IW, int IH,
                     const VxImageGeometry &g, int alpha, PieceRules rules)
{
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int W = r - l, H = b - t;
    auto piece = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
        AlphaBlendBitmap(dc, dx, dy, dw, dh, canvas, sx, sy, sw, sh, alpha);
    };
    const bool file = rules == PieceRules::FileSkin;
    const bool stretchAll = rules == PieceRules::PngFit;
    const int F = g.frameWidth ? g.frameWidth : IW;
    if (g.frameWidth) {
        const int n = IW / F;
        // The state wraps around the number of frames. With a picture 120 wide and frames of 30, n
        // is 4, so state 5 shows frame 1 from x = 30. The unsigned type keeps the index from going
        // negative: state -1 gives frame 3 here.
        std::uint32_t k = std::uint32_t(state);
        // n is 0 when the frame is wider than the picture, and a modulo by it would be a division
        // by zero.
        if (n > 0)
            k %= std::uint32_t(n);
        if (stretchAll)
            piece(l, t, W, H, F * int(k), 0, F, IH);
        else
            piece(l, t, F, IH, F * int(k), 0, F, IH);
        return;
    }
    const int LM = g.marginLeft, RM = g.marginRight, TM = g.marginTop, BM = g.marginBottom;
    const int sideHeight = file ? H : std::min(H, IH);
    // A left margin wins over a top margin: the top strip is drawn only when there is no left one.
    // The right and bottom margins are paired the same way below.
    if (LM > 0)
        piece(l, t, LM, sideHeight, g.left, g.top, LM, H);
    else if (TM > 0)
        piece(l, t, W, TM, g.left, g.top, W, TM);
    if (TM > 0 || BM > 0) {
        // The source is no larger than the destination, so a big picture is cropped instead of
        // shrunk. With F = 100 and side margins of 10, a rectangle 60 wide takes 40 source pixels
        // for 40 on screen, while one 200 wide stretches 80 over 180.
        piece(l + LM, t + TM, W - RM - LM, H - BM - TM, g.left + LM, g.top + TM, std::min(F, W) - RM - LM,
              std::min(IH, H) - BM - TM);
    } else if (g.middleTile) {
        const int tile = IW - RM - LM;
        int space = W - LM - RM;
        // The loop below steps by the tile width, so a width of zero or less would never use up
        // the space.
        if (tile > 0 && space > 0) {
            int x = l + LM;
            for (; space >= tile; space -= tile, x += tile)
                piece(x, t, tile, H, g.left + LM, g.top, tile, H);
            // The last tile is cut, not squeezed. A picture 50 wide with margins of 10 has a tile
            // of 30; over a rectangle 120 wide, three whole tiles cover 90 of the 100 pixels and
            // the last 10 show the tile's left part.
            if (space > 0)
                piece(x, t, space, H, g.left + LM, g.top, space, H);
        }
    } else if (file) {
        piece(l + LM, t, W - RM - LM, H, g.left + LM, g.top, std::min(W, F - RM - LM), std::min(H, IH - g.top));
    } else if (stretchAll) {
        piece(l + LM, t, W, H, g.left + LM, g.top, std::min(F, W) - RM - LM, H);
    } else {
        piece(l + LM, t, W - RM - LM, std::min(H, IH), g.left + LM, g.top, std::min(F, W) - RM - LM, H);
    }
    if (RM > 0)
        piece(r - RM, t, RM, sideHeight, F - RM, g.top, RM, H);
    else if (BM > 0)
        piece(l, b - BM, W, BM, g.left, IH - BM, W, BM);
}

} // namespace

// Builds its table from this object's own fields at each call. A false answer means the name is
// not a shared one, and the skin goes on to its own attributes.
bool VxImageGeometry::Set(const char *name, const char *value)
{
    const IntAttribute table[] = {{"src", &source},
                                  {"subwidth", &frameWidth},
                                  {"left", &left},
                                  {"top", &top},
                                  {"margin_left", &marginLeft},
                                  {"margin_right", &marginRight},
                                  {"margin_top", &marginTop},
                                  {"margin_bottom", &marginBottom},
                                  {"middle_tile", &middleTile},
                                  {"flip", &flip}};
    return setInt(table, std::size(table), name, value);
}


// --- png ---

HRESULT CVxPngSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // The base class has first claim on a name, then the shared geometry, then this class's own
    // table. Only a name that all three refuse gives E_FAIL.
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (m_g.Set(name, value))
        return S_OK;
    const IntAttribute table[] = {{"fliptype", &m_flipType}, {"wantimgwidth", &m_wantWidth}};
    return setInt(table, std::size(table), name, value) ? S_OK : E_FAIL;
}

// Only the normal image decides success; the pre-scaled one may be null, and DrawEx checks for
// that. After a failure m_prepared stays false, so the next call asks the pool again.
bool CVxPngSkin::Prepare()
{
    if (m_prepared)
        return true;
    m_image = VxPngPool::Instance().GetPng(m_g.source);
    m_dpiImage = VxPngPool::Instance().GetDpiPng(m_g.source, &m_dpiScale);
    m_prepared = m_image != nullptr;
    return m_prepared;
}

// The size of one state frame if a frame width is set, else of the whole picture, in unscaled
// pixels. out may be null.
SIZE CVxPngSkin::GetSkinSize(SIZE *out)
{
    SIZE s;
    if (m_image) {
        s.cx = m_g.frameWidth ? m_g.frameWidth : LONG(m_image->GetWidth());
        s.cy = LONG(m_image->GetHeight());
    }
    if (out)
        *out = s;
    return s;
}

// Turns the pooled image in place and notes the turn in m_appliedType for flipAfter. With fullType
// the "fliptype" value applies, otherwise just the mirroring of "flip". The whole-skin methods
// pass true; those that take a source rectangle pass false, so a quarter turn does not upset their
// coordinates.
void CVxPngSkin::flipBefore(bool fullType)
{
    // "flip" overrides "fliptype" by overwriting it.
    if (m_g.flip)
        m_flipType = plus::RotateNoneFlipX;
    m_appliedType = fullType ? m_flipType : (m_g.flip ? int(plus::RotateNoneFlipX) : 0);
    // Values outside 1 to 7 are no turn at all, and the recorded 0 makes flipAfter leave the image
    // alone.
    if (m_appliedType > 0 && m_appliedType <= 7)
        m_image->RotateFlip(plus::RotateFlipType(m_appliedType));
    else
        m_appliedType = 0;
}

// Must follow each flipBefore. The pool hands out the same image for the same id, so a turn left
// in place would show up in the next drawing and in other skins using that picture.
void CVxPngSkin::flipAfter(bool)
{
    if (m_appliedType)
        m_image->RotateFlip(plus::RotateFlipType(undoType(m_appliedType)));
    m_appliedType = 0;
}

void CVxPngSkin::Draw(HDC dc, const RECT &rect, int state)
{
    if (!m_prepared || !m_image)
        return;
    // The turn is needed even when the canvas already exists, because the width and height passed
    // below are read from the turned image. A quarter turn makes a 40 x 20 picture 20 x 40.
    flipBefore(true);
    if (!m_canvas.handle)
        m_canvas.CreateFromImage(m_image);
    drawStatePieces(dc, rect, state, m_canvas, int(m_image->GetWidth()), int(m_image->GetHeight()), m_g, 255,
                    PieceRules::Png);
    flipAfter(true);
}

// Leaves the image turned, so the caller has to call flipAfter(true) when it is done with the
// image's size.
double CVxPngSkin::fitCanvas()
{
    // Taken before the turn, so "wantimgwidth" refers to the width of the unturned picture: 100
    // wanted from 200 gives 0.5. Without the attribute the factor is 1.
    const double factor = m_wantWidth ? double(m_wantWidth) / m_image->GetWidth() : 1.0;
    flipBefore(true);
    if (!m_canvas.handle)
        m_canvas.CreateScaled(factor, m_image, 0);
    return factor;
}

void CVxPngSkin::DrawFit(HDC dc, const RECT &rect, int state, int fitMode)
{
    if (!m_prepared || !m_image)
        return;
    const double factor = fitCanvas();
    drawStatePieces(dc, rect, state, m_canvas, int(m_image->GetWidth() * factor), int(m_image->GetHeight() * factor),
                    m_g, 255, fitMode == 1 ? PieceRules::PngFit : PieceRules::Png);
    flipAfter(true);
}

// Draws up to nine pieces: corners keep their size, edges stretch along one direction and the
// centre along both. Margins of zero drop their pieces.
void CVxPngSkin::DrawEx(HDC dc, const RECT &rc, int state, bool scaleByDpi, int alpha)
{
    if (!m_prepared || !m_image)
        return;
    double s = 1.0;
    plus::Image *picture = m_image;
    int F = m_g.frameWidth;
    if (scaleByDpi) {
        s = VxDpi::Instance().GetScale();
        // GetScale answers a float and the stored scale is a double, so both are compared as
        // floats; 1.2 held as a float and as a double would not be equal.
        if (m_dpiImage && s != 1.0 && float(s) == float(m_dpiScale)) {
            picture = m_dpiImage;
            F = int(m_g.frameWidth * m_dpiScale);
            // The chosen picture is already at this scale, so the canvas must not be scaled a
            // second time.
            s = 1.0;
        }
    }
    if (!m_canvas.handle)
        m_canvas.CreateScaled(s, picture, F);
    // Frames are counted on the source picture, and the canvas is then divided by that count. A
    // picture 120 wide with frames of 30 has 4; on a canvas 180 wide each is 45, so state 2 covers
    // x = 90 to 135. The minimum of 1 protects the modulo and the division below.
    const int n = F != 0 ? std::max(1, int(picture->GetWidth()) / F) : 1;
    // State -1 means the first frame here, where the plain modulo would pick another one for most
    // frame counts.
    const int k = state == -1 ? 0 : int(std::uint32_t(state) % std::uint32_t(n));
    const int FW = m_canvas.width / n;
    const int CH = m_canvas.height;
    int LM = m_g.marginLeft, RM = m_g.marginRight, TM = m_g.marginTop, BM = m_g.marginBottom, left = m_g.left, top = m_g.top;
    if (scaleByDpi) {
        // Fractions are dropped: a margin of 5 at scale 1.5 becomes 7.
        LM = int(LM * s);
        RM = int(RM * s);
        TM = int(TM * s);
        BM = int(BM * s);
        left = int(left * s);
        top = int(top * s);
    }
    // The origin offset moves only the left edge of the frame; the right edge stays at the frame
    // boundary, so the right-hand pieces are cut from there.
    const int x0 = left + k * FW, x1 = (k + 1) * FW;
    const int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int W = r - l, H = b - t;
    auto piece = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
        AlphaBlendBitmap(dc, dx, dy, dw, dh, m_canvas, sx, sy, sw, sh, alpha);
    };
    const int middleHeight = CH - top - TM - BM;
    if (LM > 0) {
        if (TM > 0)
            piece(l, t, LM, TM, x0, top, LM, TM);
        if (BM > 0)
            piece(l, b - BM, LM, BM, x0, CH - BM, LM, BM);
        piece(l, t + TM, LM, H - TM - BM, x0, top + TM, LM, middleHeight);
    }
    if (RM > 0) {
        if (TM > 0)
            piece(r - RM, t, RM, TM, x1 - RM, top, RM, TM);
        if (BM > 0)
            piece(r - RM, b - BM, RM, BM, x1 - RM, CH - BM, RM, BM);
        piece(r - RM, t + TM, RM, H - TM - BM, x1 - RM, top + TM, RM, middleHeight);
    }
    const int WM = W - LM - RM, SM = x1 - x0 - RM - LM;
    if (TM > 0)
        piece(l + LM, t, WM, TM, x0 + LM, top, SM, TM);
    if (BM > 0)
        piece(l + LM, b - BM, WM, BM, x0 + LM, CH - BM, SM, BM);
    piece(l + LM, t + TM, WM, H - TM - BM, x0 + LM, top + TM, SM, middleHeight);
}

// The caller's four margins replace those from the attributes.
void CVxPngSkin::DrawNineGrid(HDC dc, int state, const RECT &rect, int left, int top, int right, int bottom,
                              int alpha)
{
    if (!m_prepared || !m_image)
        return;
    const double factor = fitCanvas();
    const int F = m_g.frameWidth;
    // Frames are counted on the scaled canvas, so "subwidth" is measured in pixels after
    // "wantimgwidth" is applied. A canvas 100 wide with frames of 25 has 4, and state 6 takes
    // frame 2, x = 50 to 75.
    const int frames = F > 0 ? std::max(1, m_canvas.width / F) : 1;
    const int k = int(std::uint32_t(state) % std::uint32_t(frames));
    const int w = F > 0 ? F : int(m_image->GetWidth() * factor);
    const int h = int(m_image->GetHeight() * factor);
    const RECT source{F * k, 0, F * k + w, h};
    DrawNineGridAlpha(dc, rect, m_canvas, source, left, top, right, bottom, alpha);
    flipAfter(true);
}

// Neither checks the image nor turns it; both are up to the caller. The source part is stretched
// to the destination's size.
void CVxPngSkin::drawFrom(plus::Graphics &g, const RECT &d, const RECT &s, const plus::ImageAttributes *a)
{
    g.DrawImage(m_image, rectF(d.left, d.top, d.width(), d.height()), s.left, s.top, s.width(), s.height(), a);
}

void CVxPngSkin::DrawPart(HDC dc, const RECT &dest, const RECT &source)
{
    if (!m_prepared || !m_image)
        return;
    // The source rectangle is applied to the mirrored image, so with "flip" set its left edge
    // counts from the picture's original right edge.
    flipBefore(false);
    plus::Graphics g(dc);
    drawFrom(g, dest, source, nullptr);
    flipAfter(false);
}

// Unlike DrawOnGraphics, this ignores "flip" and draws the image as the pool holds it.
void CVxPngSkin::DrawGdiplus(plus::Graphics *g, const RECT &dest, const RECT &source, const plus::ImageAttributes *a)
{
    if (m_prepared && m_image && g)
        drawFrom(*g, dest, source, a);
}

void CVxPngSkin::DrawOnGraphics(plus::Graphics *g, const RECT &dest, const RECT &source)
{
    if (!m_prepared || !m_image || !g)
        return;
    flipBefore(false);
    drawFrom(*g, dest, source, nullptr);
    flipAfter(false);
}

// points must hold three entries. GDI+ takes them as the upper-left, upper-right and lower-left
// corners of a parallelogram, so the part can be slanted or rotated.
void CVxPngSkin::DrawPoints(HDC dc, const POINT *points, const RECT &s)
{
    if (!m_prepared || !m_image || !points)
        return;
    flipBefore(false);
    const plus::PointF p[3] = {{qreal(points[0].x), qreal(points[0].y)},
                               {qreal(points[1].x), qreal(points[1].y)},
                               {qreal(points[2].x), qreal(points[2].y)}};
    plus::Graphics g(dc);
    g.DrawImage(m_image, p, 3, s.left, s.top, s.width(), s.height());
    flipAfter(false);
}

bool CVxPngSkin::renderPart(CVxBitmap &target, const RECT &dest, const RECT &source)
{
    // Creation comes before the turn, so this early return leaves nothing to undo.
    if (!target.Create(dest.width(), dest.height()))
        return false;
    flipBefore(false);
    {
        // The inner block ends the graphics and then the DC before the caller reads the bitmap's
        // pixels.
        CanvasDc canvas(target.handle);
        plus::Graphics g(canvas.dc());
        drawFrom(g, RECT{0, 0, dest.width(), dest.height()}, source, nullptr);
    }
    flipAfter(false);
    return true;
}

// Renders the part at its final size first, then blends the result with one alpha for the whole.
void CVxPngSkin::DrawAlpha(HDC dc, const RECT &dest, const RECT &source, int alpha)
{
    CVxBitmap scratch;
    // The order of the tests matters: renderPart uses m_image without checking it.
    if (!m_prepared || !m_image || !renderPart(scratch, dest, source))
        return;
    AlphaBlendBitmap(dc, dest.left, dest.top, dest.width(), dest.height(), scratch, 0, 0, scratch.width,
                     scratch.height, alpha);
}

void CVxPngSkin::DrawGray(HDC dc, const RECT &dest, const RECT &source)
{
    if (!m_prepared || !m_image)
        return;
    if (!m_grayValid) {
        // If no canvas can be made, m_grayValid stays false and the next call tries again.
        if (!renderPart(m_gray, dest, source))
            return;
        makeGray(m_gray);
        m_grayValid = true;
    }
    AlphaBlendBitmap(dc, dest.left, dest.top, dest.width(), dest.height(), m_gray, 0, 0, dest.width(),
                     dest.height(), 255);
}

// Draws whole tiles only and leaves the rest of the rectangle untouched: a picture 30 wide in a
// rectangle of 100 is drawn three times, with 10 pixels left over.
void CVxPngSkin::Tile(HDC dc, const RECT &rect)
{
    if (!m_prepared || !m_image)
        return;
    const int w = int(m_image->GetWidth()), h = int(m_image->GetHeight());
    // A size of zero would keep the loops below from advancing.
    if (w <= 0 || h <= 0)
        return;
    flipBefore(false);
    plus::Graphics g(dc);
    for (int x = rect.left; x + w <= rect.right; x += w)
        for (int y = rect.top; y + h <= rect.bottom; y += h)
            g.DrawImage(m_image, rectF(x, y, w, h), 0, 0, w, h);
    flipAfter(false);
}

// Mirrors whatever "flip" and "fliptype" say. Flipping a second time restores the pooled image,
// after the inner block has closed the graphics.
void CVxPngSkin::DrawMirrored(HDC dc, const RECT &rect)
{
    if (!m_prepared || !m_image)
        return;
    m_image->RotateFlip(plus::RotateNoneFlipX);
    {
        plus::Graphics g(dc);
        g.DrawImage(m_image, rectF(rect.left, rect.top, rect.width(), rect.height()));
    }
    m_image->RotateFlip(plus::RotateNoneFlipX);
}

// --- jpg ---

HRESULT CVxJpgSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    // This skin has its own short table, without top and bottom margins, tiling or flipping.
    const IntAttribute table[] = {{"src", &m_source},   {"subwidth", &m_frameWidth},      {"left", &m_left},
                                  {"top", &m_top},      {"margin_left", &m_marginLeft}, {"margin_right", &m_marginRight}};
    return setInt(table, std::size(table), name, value) ? S_OK : E_FAIL;
}

// A failed fetch leaves m_prepared false, so a later call asks the pool again.
bool CVxJpgSkin::Prepare()
{
    if (m_prepared)
        return true;
    m_image = VxJpgPool::Instance().Get(m_source);
    return m_prepared = m_image != nullptr;
}

SIZE CVxJpgSkin::GetSkinSize(SIZE *out)
{
    SIZE s;
    if (m_image) {
        s.cx = m_frameWidth ? m_frameWidth : LONG(m_image->GetWidth());
        s.cy = LONG(m_image->GetHeight());
    }
    if (out)
        *out = s;
    return s;
}

void CVxJpgSkin::Draw(HDC dc, const RECT &rc, int state)
{
    if (!m_prepared || !m_image)
        return;
    const int IW = int(m_image->GetWidth()), IH = int(m_image->GetHeight());
    const int F = m_frameWidth ? m_frameWidth : IW;
    const int l = rc.left, t = rc.top, r = rc.right, W = rc.width(), H = rc.height();
    plus::Graphics g(dc);
    auto piece = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sw, int sh) {
        // Pieces with an empty or negative side are skipped, for example the middle when the
        // margins fill the rectangle.
        if (dw > 0 && dh > 0 && sw > 0 && sh > 0)
            g.DrawImage(m_image, rectF(dx, dy, dw, dh), sx, sy, sw, sh);
    };
    if (m_frameWidth) {
        // The state is not wrapped here, so it has to be a valid frame index: state 2 with frames
        // of 30 starts at x = 60.
        piece(l, t, F, IH, F * state, 0, F, IH);
        return;
    }
    const int LM = m_marginLeft, RM = m_marginRight;
    if (LM > 0)
        piece(l, t, LM, H, m_left, m_top, LM, H);
    // The source width is capped at the destination's, so a picture wider than the rectangle is
    // cropped and a narrower one is stretched.
    piece(l + LM, t, W - RM - LM, H, m_left + LM, m_top, std::min(F, W) - RM - LM, H);
    if (RM > 0)
        piece(r - RM, t, RM, H, F - RM, m_top, RM, H);
}

void CVxJpgSkin::DrawPart(HDC dc, const RECT &dest, const RECT &s)
{
    if (!m_prepared || !m_image)
        return;
    plus::Graphics g(dc);
    g.DrawImage(m_image, rectF(dest.left, dest.top, dest.width(), dest.height()), s.left, s.top, s.width(), s.height());
}

// Greys the colours while drawing, so the pooled image stays as it is and no grey copy is kept.
void CVxJpgSkin::DrawGray(HDC dc, const RECT &dest, const RECT &s)
{
    if (!m_prepared || !m_image)
        return;
    plus::ColorMatrix m;
    for (int out = 0; out < 3; ++out) {
        // Rows are the input channels and columns the outputs. Giving all three outputs the same
        // weights makes them equal, and as the weights add up to 1, white stays white.
        m.m[0][out] = 0.3f;
        m.m[1][out] = 0.59f;
        m.m[2][out] = 0.11f;
    }
    plus::ImageAttributes attributes;
    attributes.SetColorMatrix(&m);
    plus::Graphics g(dc);
    g.DrawImage(m_image, rectF(dest.left, dest.top, dest.width(), dest.height()), s.left, s.top, s.width(), s.height(),
                &attributes);
}

// --- skinpng / skinjpg ---

HRESULT CVxNormalSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (m_g.Set(name, value))
        return S_OK;
    if (is(name, "alpha")) {
        m_alpha = DecimalValue(value);
        return S_OK;
    }
    if (is(name, "file")) {
        m_file = value ? value : "";
        return S_OK;
    }
    // The class test keeps the key to "skinpng", although the code is shared with "skinjpg".
    if (is(name, "extern_alpha_key") && IsClass("skinpng")) {
        m_alphaKey = value ? value : "";
        return S_OK;
    }
    return E_FAIL;
}

// Refuses the key before the base classes see it and passes everything else on.
HRESULT CVxNormalJPGSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // "skinjpg" has no alpha key.
    if (is(name, "extern_alpha_key"))
        return E_FAIL;
    return CVxNormalSkin::SetAttribute(name, value, loading);
}

// Answers true even when the picture could not be loaded. The outcome is kept in m_prepared, which
// the drawing methods test, and a later call tries the load again.
bool CVxNormalSkin::PrepareFrom(const char *type, bool useAlphaKey)
{
    if (m_prepared)
        return true;
    m_prepared = VxSkinPool::Instance().LoadImage(m_g.source, m_file, m_canvas, type);
    if (useAlphaKey && !m_alphaKey.empty()) {
        const QString ini = VxResourceSettings::Instance().ProgramFolder() + QStringLiteral("/data/skin/skincfg.ini");
        // Replaces the value of the "alpha" attribute, whichever order the attributes came in,
        // because it is read at Prepare time.
        m_alpha = fmplat::profile::GetInt(QStringLiteral("alpha"), QString::fromStdString(m_alphaKey), 255, ini);
    }
    return true;
}

SIZE CVxNormalSkin::GetSkinSize(SIZE *out)
{
    SIZE s;
    if (m_canvas.handle) {
        s.cx = m_g.frameWidth ? m_g.frameWidth : m_canvas.width;
        s.cy = m_canvas.height;
    }
    if (out)
        *out = s;
    return s;
}

void CVxNormalSkin::Draw(HDC dc, const RECT &rc, int state)
{
    if (m_prepared && m_canvas.handle)
        drawStatePieces(dc, rc, state, m_canvas, m_canvas.width, m_canvas.height, m_g, m_alpha, PieceRules::FileSkin);
}

// Uses the caller's alpha in place of the skin's own; DrawPart comes through here with m_alpha.
// The source rectangle is in canvas pixels.
void CVxNormalSkin::DrawAlpha(HDC dc, const RECT &d, const RECT &s, int alpha)
{
    if (m_prepared && m_canvas.handle)
        AlphaBlendBitmap(dc, d.left, d.top, d.width(), d.height(), m_canvas, s.left, s.top, s.width(), s.height(),
                         alpha);
}

// Partial tiles at the right and bottom are left out, and the skin's alpha applies to each tile.
void CVxNormalSkin::Tile(HDC dc, const RECT &rect)
{
    if (!m_prepared || !m_canvas.handle)
        return;
    const int w = m_canvas.width, h = m_canvas.height;
    for (int x = rect.left; x + w <= rect.right; x += w)
        for (int y = rect.top; y + h <= rect.bottom; y += h)
            AlphaBlendBitmap(dc, x, y, w, h, m_canvas, 0, 0, w, h, m_alpha);
}

// The grey copy covers the whole canvas, so one copy serves any source rectangle. It is made at
// the first call, and m_canvas keeps its colours for the other methods.
void CVxNormalSkin::DrawGray(HDC dc, const RECT &d, const RECT &s)
{
    if (!m_prepared || !m_canvas.handle)
        return;
    if (!m_grayValid) {
        if (!m_gray.Create(m_canvas.width, m_canvas.height))
            return;
        CopyBitmap(m_gray, m_canvas.width, m_canvas.height, m_canvas, m_canvas.width, m_canvas.height);
        makeGray(m_gray);
        m_grayValid = true;
    }
    AlphaBlendBitmap(dc, d.left, d.top, d.width(), d.height(), m_gray, s.left, s.top, s.width(), s.height(), m_alpha);
}

} // namespace vx

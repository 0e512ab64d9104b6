/*
 * Paints toolkit controls whose look goes beyond a plain window, using GDI+ for the shapes and
 * skins for the images. Attribute setters offer a name to the base class first and look at their
 * own names only when it refuses. Most of the painting starts from WM_PAINT, whose wParam carries
 * the target HDC here; those handlers set m_handled and pass other messages to a base class. The
 * image frame and the dialog button are reached through the virtual Paint and OnPaint instead.
 */
#include "VxShapes.h"

#include "VxBitmap.h"
#include "VxDpi.h"
#include "VxSkin.h"

#include <algorithm>

namespace vx {

using namespace attr;

namespace {
// Alpha is clamped before the cast to a byte, so 300 becomes 255 and -5 becomes 0 instead of
// wrapping round.
plus::Color Argb(int alpha, COLORREF c)
{
    return plus::Color(BYTE(std::clamp(alpha, 0, 255)), BYTE(GetRValue(c)), BYTE(GetGValue(c)), BYTE(GetBValue(c)));
}
} // namespace

// --- rundrect ---

HRESULT CVxRoundRect::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // A result of zero or more means the base class took the name, so a name known to both never
    // reaches the fields below.
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"rndwidht", &m_rndWidth}, {"rndheight", &m_rndHeight}}, name, value) ? S_OK : E_FAIL;
}

void CVxRoundRect::RoundPath(plus::GraphicsPath *path, int w, int h) const
{
    // The arcs run clockwise from the top right corner, and GDI+ joins the end of one to the start
    // of the next with a straight line, which makes the sides. Changing their order would cross
    // the outline. The extra 1 keeps the right and bottom arcs inside the rect: with r = 100 and w
    // = 5 the box spans 89 to 99.
    const qreal l = m_rect.left, t = m_rect.top, r = m_rect.right, b = m_rect.bottom, dw = 2 * w, dh = 2 * h;
    path->AddArc(plus::RectF{r - dw - 1, t, dw, dh}, 270, 90);
    path->AddArc(plus::RectF{r - dw - 1, b - dh - 1, dw, dh}, 0, 90);
    path->AddArc(plus::RectF{l, b - dh - 1, dw, dh}, 90, 90);
    path->AddArc(plus::RectF{l, t, dw, dh}, 180, 90);
    path->CloseFigure();
}

BOOL CVxRoundRect::RedrawRegion(HDC dc, HRGN region)
{
    // A null region means no limit, so the control is painted.
    if (region && !RectInRegion(region, &m_rect))
        return 0;
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    // The hook is asked first with 1, and a zero answer skips the control's own painting. The
    // second call, with 0, comes only after that painting has been done.
    if (!m_paintHook || m_paintHook->NotifyPaint(this, dc, m_rect, 1)) {
        SendMessage(fmwin::WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
        if (m_paintHook)
            m_paintHook->NotifyPaint(this, dc, m_rect, 0);
    }
    EndTextPaint(dc, &ctx);
    return 1;
}

BOOL CVxRoundRect::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    plus::GraphicsPath path;
    RoundPath(&path, m_rndWidth, m_rndHeight);
    // With no background colour set the shape is filled white.
    const COLORREF bg = m_crbg != CLR_INVALID ? m_crbg : RGB(0xFF, 0xFF, 0xFF);
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    g.FillPath(plus::SolidBrush(Argb(Style()->alphabg, bg)), path);
    return 1;
}

HRESULT CVxRoundRectPath::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxRoundRect::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "crline")) {
        m_line = ParseColor(Text(value));
        return S_OK;
    }
    return SetInt({{"bdrawbg", &m_drawBg}, {"crlinealpha", &m_lineAlpha}, {"linesize", &m_lineSize}}, name, value)
               ? S_OK
               : E_FAIL;
}

BOOL CVxRoundRectPath::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    // This goes straight to CVxWindow; CVxRoundRect's handler treats only WM_PAINT itself, so
    // nothing is lost by passing it over.
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    g.SetSmoothingMode(plus::SmoothingModeAntiAlias);
    plus::GraphicsPath path;
    // An arc needs a box with some width and height, so a radius below 1 falls back to a plain
    // rectangle. The radii are scaled here, while the filled base control uses them as given.
    if (m_rndWidth < 1 || m_rndHeight < 1)
        path.AddRectangle(plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())});
    else
        RoundPath(&path, ScaleValue(m_rndWidth), ScaleValue(m_rndHeight));
    const COLORREF bg = GetBackgroundColour();
    // The fill goes first because the outline is centred on the path, and its inner half would
    // otherwise be covered.
    if (m_drawBg && bg != CLR_INVALID)
        g.FillPath(plus::SolidBrush(Argb(Style()->alphabg, bg)), path);
    g.DrawPath(plus::Pen(Argb(m_lineAlpha, m_line), ScaleValue(m_lineSize)), path);
    return 1;
}

// --- expendimg ---

HRESULT CVxExpendImg::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin")) {
        m_skin = Text(value);
        return S_OK;
    }
    return SetInt({{"skinalpha", &m_skinAlpha},
                   {"margin_left", &m_left},
                   {"margin_right", &m_right},
                   {"margin_top", &m_top},
                   {"margin_bottom", &m_bottom},
                   {"stretch", &m_stretch}},
                  name, value)
               ? S_OK
               : E_FAIL;
}

void CVxExpendImg::Paint(HDC dc)
{
    // Builds the whole picture off screen from nine pieces and then blends it once, so that
    // m_skinAlpha fades it evenly.
    CVxSkinBase *skin = Skin(m_skin);
    const int W = m_rect.width(), H = m_rect.height();
    if (!skin || W <= 0 || H <= 0)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    const int sw = s.cx, sh = s.cy;
    if (sw <= 0 || sh <= 0)
        return;
    const int l = m_left, r = m_right, t = m_top, b = m_bottom;
    // Lower-case margins count skin pixels and upper-case ones the same margins scaled for the
    // screen. Sources use the first kind and targets the second.
    const int L = ScaleValue(l), R = ScaleValue(r), T = ScaleValue(t), B = ScaleValue(b);
    // The skin once at its own size, then the pieces onto the control's size.
    HDC src = CreateCompatibleDC(nullptr);
    HBITMAP srcBits = CreateDIBSection(sw, sh, 32, nullptr);
    HGDIOBJ oldSrc = SelectObject(src, srcBits);
    skin->DrawPart(src, RECT{0, 0, sw, sh}, RECT{0, 0, sw, sh});
    HDC dst = CreateCompatibleDC(nullptr);
    HBITMAP dstBits = CreateDIBSection(W, H, 32, nullptr);
    HGDIOBJ oldDst = SelectObject(dst, dstBits);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    auto piece = [&](int dx, int dy, int dw, int dh, int sx, int sy, int sWidth, int sHeight) {
        // The source clipped to the canvas.
        sWidth = std::min(sWidth, sw - sx);
        sHeight = std::min(sHeight, sh - sy);
        // Pieces that come out empty or negative, as when the margins are wider than the control,
        // are dropped here.
        if (dw > 0 && dh > 0 && sWidth > 0 && sHeight > 0 && sx >= 0 && sy >= 0)
            AlphaBlend(dst, dx, dy, dw, dh, src, sx, sy, sWidth, sHeight, blend);
    };
    // The middle of the source is limited by the control's size. For a skin 100 wide with margins
    // of 10, a control 60 wide takes 40 source pixels, so the middle is cropped and not squeezed;
    // a control 300 wide takes all 80 and stretches them.
    const int midW = std::min(sw, W) - l - r, midH = std::min(sh, H) - t - b;
    // A corner exists only where both of its margins are set.
    if (l && t)
        piece(0, 0, L, T, 0, 0, l, t);
    if (r && t)
        piece(W - R, 0, R, T, sw - r, 0, r, t);
    if (l && b)
        piece(0, H - B, L, B, 0, sh - b, l, b);
    if (r && b)
        piece(W - R, H - B, R, B, sw - r, sh - b, r, b);
    if (l)
        piece(0, T, L, H - T - B, 0, t, l, midH);
    if (r)
        piece(W - R, T, R, H - T - B, sw - r, t, r, midH);
    if (t)
        piece(L, 0, W - L - R, T, l, 0, midW, t);
    if (b)
        piece(L, H - B, W - L - R, B, l, sh - b, midW, b);
    // m_stretch changes the centre piece only: it then takes the full inner area of the skin, even
    // when the control is smaller. The edges keep the cropped middle in both cases.
    if (m_stretch)
        piece(L, T, W - L - R, H - T - B, l, t, sw - l - r, sh - t - b);
    else
        piece(L, T, W - L - R, H - T - B, l, t, midW, midH);
    const BLENDFUNCTION onto{AC_SRC_OVER, 0, BYTE(std::clamp(m_skinAlpha, 0, 255)), AC_SRC_ALPHA};
    AlphaBlend(dc, m_rect.left, m_rect.top, W, H, dst, 0, 0, W, H, onto);
    SelectObject(dst, oldDst);
    DeleteObject(dstBits);
    DeleteDC(dst);
    SelectObject(src, oldSrc);
    DeleteObject(srcBits);
    DeleteDC(src);
}

BOOL CVxExpendImg::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    Paint(reinterpret_cast<HDC>(wParam));
    return 1;
}

// --- shadowtext ---

HRESULT CVXShadowText::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"hovershadow", &m_hoverShadow}}, name, value) ? S_OK : E_FAIL;
}

BOOL CVXShadowText::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_NCCALCSIZE) {
        // The base class measures first, and then 4 is added each way unless four positions were
        // given: 50 x 14 becomes 54 x 18. The paint code below centres the text under the same
        // condition.
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam); size && m_posCount != 4) {
            size->cx += 4;
            size->cy += 4;
        }
        return 1;
    }
    // The glow is drawn only while hovering. NeedRedrawOnStateChange answers 1 while m_hoverShadow
    // is set, which fits the change of look.
    if (message != fmwin::WM_PAINT || m_text.empty() || !m_hoverShadow || !(m_state & kStateHover))
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    HDC dc = reinterpret_cast<HDC>(wParam);
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    // A text format of zero means the control has none of its own, and the style's is used.
    UINT format = m_textFormat ? m_textFormat : Style()->textmode;
    if (m_posCount != 4)
        format |= DT_CENTER | DT_VCENTER;
    DrawGlowText(dc, m_text, m_rect, format, Style()->gditxtrndhit);
    EndTextPaint(dc, &ctx);
    return 1;
}

// --- imgex2 ---

HRESULT CVxImageEx2::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxImageEx::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"stretch", &m_stretch}, {"topdraw", &m_topDraw}}, name, value) ? S_OK : E_FAIL;
}

void CVxImageEx2::Paint(HDC dc)
{
    CVxSkinBase *skin = Skin();
    if (!skin)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    // Frames lie side by side, so with a frame width of 20 and m_sub 2 the source runs from 40 to
    // 60. m_topDraw skips rows at the top and is capped at the skin's height, so a large value
    // gives an empty source, not an inverted one.
    RECT source{s.cx * m_sub, std::min<LONG>(s.cy, m_topDraw), s.cx * m_sub + s.cx, s.cy};
    RECT dest = m_rect;
    // Without stretching, source and target are cut to the size they share, so pixels are copied
    // one to one from the top left corner.
    if (!m_stretch) {
        const int w = std::min<int>(source.width(), dest.width()), h = std::min<int>(source.height(), dest.height());
        source.right = source.left + w;
        source.bottom = source.top + h;
        dest.right = dest.left + w;
        dest.bottom = dest.top + h;
    }
    skin->DrawAlpha(dc, dest, source, std::clamp(m_alpha, 0, 255));
}

// --- hrex ---

BOOL CVxLineEx::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxLine::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    // The control's own colour comes first, then the style's, and black if neither is set.
    const COLORREF c = m_crbg != CLR_INVALID ? m_crbg : Style()->crbg;
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    // The line joins two opposite corners of the rect, so it is level only when top and bottom are
    // equal.
    g.DrawLine(plus::Pen(Argb(Style()->alphabg, c == CLR_INVALID ? 0 : c), m_size), m_rect.left, m_rect.top,
               m_rect.right, m_rect.bottom);
    return 1;
}

// --- dlgbtnEx2 ---

void CVxDlgBtnEx2::OnPaint(HDC dc)
{
    const std::string &name = Style()->skin;
    // Without a skin name CVxWindow paints the button, and CVxDialogButton's painting isn't
    // called. A name that finds no skin draws nothing.
    if (name.empty()) {
        CVxWindow::OnPaint(dc);
        return;
    }
    if (CVxSkinBase *skin = Skin(name))
        skin->DrawEx(dc, m_rect, SkinState(), DpiAware(), 255);
}

} // namespace vx

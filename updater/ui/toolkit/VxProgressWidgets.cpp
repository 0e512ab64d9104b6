/*
 * Draws progress bars that creep towards a target percentage. Setting "progresspos" stores the
 * target and calls the derived class's Step, which advances the bar rectangle and any decorations;
 * WM_PAINT then calls Paint, which only draws what Step computed. There is no timer here, so the
 * animation moves once for each time the attribute is set. Bar, light and head rectangles are
 * relative to the widget and are shifted by its position when painted.
 */
#include "VxProgressWidgets.h"

#include "VxControls.h"
#include "VxSkin.h"

#include <algorithm>

namespace vx {

using namespace attr;

namespace {

// AARRGGBB without prefix; a character that is not a hexadecimal digit gives 0.
std::uint32_t Argb(const char *value) { return ParseHex(Text(value), -1); }

bool SetArgb(std::initializer_list<std::pair<const char *, std::uint32_t *>> table, const char *name,
             const char *value)
{
    for (const auto &[n, field] : table)
        if (Is(name, n)) {
            *field = Argb(value);
            return true;
        }
    return false;
}

SIZE SkinSize(const std::string &name)
{
    SIZE s;
    if (CVxSkinBase *skin = Skin(name))
        skin->GetSkinSize(&s);
    return s;
}

RECT Moved(const RECT &r, int dx, int dy) { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

void DrawSkin(const std::string &name, HDC dc, const RECT &r)
{
    if (CVxSkinBase *skin = Skin(name))
        skin->Draw(dc, r, 0);
}

} // namespace

HRESULT CVxProgressWidget::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "progresspos")) {
        m_target = StrToInt(Text(value));
        // Steps even if the target is unchanged, so repeating the same value lets the bar catch
        // up.
        Step();
        return S_OK;
    }
    return SetWidgetAttribute(name, value);
}

BOOL CVxProgressWidget::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxDialog::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    Paint(reinterpret_cast<HDC>(wParam));
    if (result)
        *result = 0;
    return 1;
}

// The bar's final rectangle for the target, relative to the widget: at 50 percent of a 200 pixel
// width, right is 100. It relies on Step having clamped m_target to 0..100.
RECT CVxProgressWidget::FullBar(int height) const
{
    const float p = float(m_target) / 100.0f;
    return RECT{0, 0, LONG(float(m_rect.width()) * p), LONG(float(height) * 1.0f)};
}

RECT CVxProgressWidget::BarOnWindow(int dx, int dy) const { return Moved(m_bar, dx, dy); }

void CVxProgressWidget::FillGradient(plus::Graphics &g, const RECT &bar, std::uint32_t start, std::uint32_t end) const
{
    // The colours run from just left of the top-left corner to the bottom-right corner, so the
    // blend is slightly diagonal on a tall bar and practically horizontal on a one-pixel one.
    plus::LinearGradientBrush brush(plus::PointF{qreal(bar.left - 1), qreal(bar.top)},
                                    plus::PointF{qreal(bar.right), qreal(bar.bottom)}, plus::Color(start),
                                    plus::Color(end));
    g.FillRectangle(brush, plus::RectF{qreal(bar.left), qreal(bar.top), qreal(bar.width()), qreal(bar.height())});
}

// --- vxprogress ---

HRESULT KVxProgress::SetWidgetAttribute(const char *name, const char *value)
{
    if (Is(name, "vxskin") || Is(name, "skin")) {
        (Is(name, "skin") ? m_stripeSkin : m_bgSkin) = Text(value);
        return S_OK;
    }
    if (Is(name, "lightskin") || Is(name, "lightadd"))
        return S_OK; // accepted without effect
    return SetInt({{"fgadd", &m_add}}, name, value) ? S_OK : E_FAIL;
}

void KVxProgress::Step()
{
    m_target = std::clamp(m_target, 0, 100);
    // Counts from 0 down to -10 and restarts at 0, shifting the stripes one pixel left per step.
    m_stripe = m_stripe > -10 ? m_stripe - 1 : 0;
    const RECT full = FullBar(m_rect.height());
    m_bar.left = full.left;
    m_bar.top = full.top;
    m_bar.bottom = full.bottom;
    // Growth is gradual and capped: with fgadd 7 and a final edge of 100, 95 becomes 100, not 102.
    // A lowered target takes effect at once.
    if (m_bar.right < full.right)
        m_bar.right = std::min(m_bar.right + m_add, full.right);
    else
        m_bar.right = full.right;
}

void KVxProgress::Paint(HDC dc)
{
    DrawSkin(m_bgSkin, dc, m_rect);
    CVxSkinBase *stripe = Skin(m_stripeSkin);
    if (!stripe || m_bar.width() <= 0 || m_bar.height() <= 0)
        return;
    const RECT bar = BarOnWindow(m_rect.left, m_rect.top);
    SIZE s;
    stripe->GetSkinSize(&s);
    // A tile without width would keep the drawing loop below from ever advancing.
    if (s.cx <= 0 || s.cy <= 0)
        return;
    plus::Graphics g(dc);
    plus::GraphicsPath path;
    // A rounded rectangle with 3 x 3 corner ellipses.
    const qreal l = bar.left, t = bar.top, r = bar.right, b = bar.bottom, d = 3;
    path.AddArc(plus::RectF{l, t, d, d}, 180, 90);
    path.AddArc(plus::RectF{r - d, t, d, d}, 270, 90);
    path.AddArc(plus::RectF{r - d, b - d, d, d}, 0, 90);
    path.AddArc(plus::RectF{l, b - d, d, d}, 90, 90);
    path.CloseFigure();
    // Trims the tiles to the rounded shape, including the parts that stick out left, right and
    // below the bar.
    g.SetClip(path);
    const plus::ImageAttributes attributes;
    // The zero or negative m_stripe starts the first tile at or before the bar's left edge, so no
    // gap opens there as the stripes move.
    for (int x = bar.left + m_stripe; x < bar.right; x += s.cx)
        stripe->DrawGdiplus(&g, RECT{x, bar.top, x + s.cx, bar.top + s.cy}, RECT{0, 0, s.cx, s.cy}, &attributes);
}

// --- the gradient bars ---

HRESULT CVxGradientProgress::SetGradientAttribute(const char *name, const char *value)
{
    if (SetArgb({{"startcolor", &m_start}, {"endcolor", &m_end}, {"bgcolor", &m_bg}}, name, value))
        return S_OK;
    if (Is(name, "lightskin")) {
        m_lightSkin = Text(value);
        return S_OK;
    }
    return SetInt({{"add", &m_add}}, name, value) ? S_OK : E_FAIL;
}

HRESULT KOptimizedLightProgress::SetWidgetAttribute(const char *name, const char *value)
{
    // The shared gradient names come first; only a name refused there is compared with the class's
    // own.
    if (SetGradientAttribute(name, value) >= 0)
        return S_OK;
    return SetInt({{"lightskin_adjust", &m_lightAdjust}}, name, value) ? S_OK : E_FAIL;
}

void KOptimizedLightProgress::Step()
{
    m_target = std::clamp(m_target, 0, 100);
    const RECT full = FullBar(1);
    m_bar.left = full.left;
    m_bar.top = full.top;
    m_bar.bottom = full.bottom;
    const SIZE light = SkinSize(m_lightSkin);
    // Leaves room for the light after the bar. With a final edge of 200, an adjustment of 4 and a
    // light 30 wide, the goal is 166 and the light then covers 170..200.
    const int goal = full.right - m_lightAdjust - light.cx;
    if (m_bar.right >= goal)
        m_bar.right = goal;
    else
        m_bar.right = std::min<LONG>(m_bar.right + m_add, goal);
    // The goal is negative while the target is too small for the light to fit, so the bar stays
    // empty.
    m_bar.right = std::max<LONG>(m_bar.right, 0);
    if (Skin(m_lightSkin)) {
        const int a = m_lightAdjust + m_bar.right;
        m_light = RECT{a, 0, a + light.cx, light.cy};
    }
}

void KOptimizedLightProgress::Paint(HDC dc)
{
    // The bar is one pixel high and sits on the widget's vertical middle, like the background
    // line.
    const int m = m_rect.top + m_rect.height() / 2;
    {
        // The inner scope ends the GDI+ object before the skin draws on the same device context.
        plus::Graphics g(dc);
        g.FillRectangle(plus::SolidBrush(plus::Color(m_bg)),
                        plus::RectF{qreal(m_rect.left), qreal(m), qreal(m_rect.width() - 6), 1});
        if (m_bar.width() > 0 && m_bar.height() > 0)
            FillGradient(g, BarOnWindow(m_rect.left, m), m_start, m_end);
    }
    DrawSkin(m_lightSkin, dc, Moved(m_light, m_rect.left, m_rect.top));
}

// --- vxcolorprogress ---

HRESULT KColorProgress::SetWidgetAttribute(const char *name, const char *value)
{
    if (SetGradientAttribute(name, value) >= 0)
        return S_OK;
    if (Is(name, "headskin")) {
        m_headSkin = Text(value);
        return S_OK;
    }
    if (Is(name, "bg_height"))
        return S_OK; // accepted without effect
    return SetInt({{"light_add", &m_lightAdd}, {"color_height", &m_colorHeight}}, name, value) ? S_OK : E_FAIL;
}

void KColorProgress::Step()
{
    m_target = std::clamp(m_target, 0, 100);
    // A color_height of zero means the widget's full height.
    const RECT full = FullBar(m_colorHeight ? m_colorHeight : m_rect.height());
    m_bar.left = full.left;
    m_bar.top = full.top;
    m_bar.bottom = full.bottom;
    if (m_bar.right < full.right)
        m_bar.right += m_add;
    else
        m_bar.right = full.right;
    m_bar.right = std::max<LONG>(m_bar.right, 0);
    // Completion skips the remaining steps and fills the bar at once.
    if (m_target == 100)
        m_bar.right = full.right;
    if (Skin(m_lightSkin)) {
        const int lw = SkinSize(m_lightSkin).cx;
        int x = m_light.left;
        // The light sweeps right until it reaches the bar's end, then restarts one light width
        // before the bar's left edge. Its right edge is cut at the bar's end, so it narrows there,
        // and Paint skips it once no width is left.
        if (x < m_bar.right)
            x += m_lightAdd;
        else
            x = m_bar.left - lw;
        m_light = RECT{x, m_bar.top, std::min<LONG>(x + lw, m_bar.right), m_bar.bottom};
    }
    if (Skin(m_headSkin)) {
        const int hw = SkinSize(m_headSkin).cx;
        // The head is attached to the bar's right end and shrinks while the bar is shorter than
        // it: a head 20 wide on a bar of 12 covers 0..12.
        m_head = RECT{std::max<LONG>(m_bar.left, m_bar.right - hw), m_bar.top, m_bar.right, m_bar.bottom};
    }
}

void KColorProgress::Paint(HDC dc)
{
    {
        plus::Graphics g(dc);
        g.FillRectangle(plus::SolidBrush(plus::Color(m_bg)),
                        plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())});
        if (m_bar.width() > 0 && m_bar.height() > 0)
            FillGradient(g, BarOnWindow(m_rect.left, m_rect.top), m_start, m_end);
    }
    // The light goes over the gradient and the head over both, so this order must stay.
    if (m_light.width() > 0)
        DrawSkin(m_lightSkin, dc, Moved(m_light, m_rect.left, m_rect.top));
    if (m_head.width() > 0)
        DrawSkin(m_headSkin, dc, Moved(m_head, m_rect.left, m_rect.top));
}

} // namespace vx

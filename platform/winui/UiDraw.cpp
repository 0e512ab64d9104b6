/*
 * Draws rectangles and text into a device context and measures text with the same font and format
 * flags, so that a window can be sized before it is painted. Fonts are cached by pixel size under
 * a lock and shared by their users; the brushes and the measuring context live only for one call.
 */
#include "UiDraw.h"

#include "Text.h"

#include <map>
#include <mutex>

namespace fmwin::detail {

fmgdi::HFONT uiFont(int pixels)
{
    static std::mutex lock;
    static std::map<int, fmgdi::HFONT> fonts;
    std::lock_guard lk(lock);
    fmgdi::HFONT &f = fonts[pixels];
    if (!f) {
        fmgdi::LOGFONTW lf;
        // A negative height asks for the character height and not for the taller line cell.
        lf.lfHeight = -pixels;
        const std::u16string face = u"微软雅黑";
        std::copy(face.begin(), face.end(), lf.lfFaceName);
        f = fmgdi::CreateFontIndirectW(&lf);
        if (f)
            f->stock = true; // kept for the process
    }
    return f;
}

// QRect::right() is one less than left plus width, while RECT wants the edge after the last pixel:
// x 10 with width 5 gives right 15.
static RECT toRect(const QRect &r) { return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

void fillRect(HDC dc, const QRect &r, fmgdi::COLORREF c)
{
    fmgdi::HBRUSH b = fmgdi::CreateSolidBrush(c);
    const RECT rc = toRect(r);
    fmgdi::FillRect(dc, &rc, b);
    fmgdi::DeleteObject(b);
}

void frameRect(HDC dc, const QRect &r, fmgdi::COLORREF c)
{
    fmgdi::HBRUSH b = fmgdi::CreateSolidBrush(c);
    const RECT rc = toRect(r);
    fmgdi::FrameRect(dc, &rc, b);
    fmgdi::DeleteObject(b);
}

void drawText(HDC dc, const QString &s, const QRect &r, UINT format, fmgdi::COLORREF c)
{
    const std::u16string w = s.toStdU16String();
    RECT rc = toRect(r);
    fmgdi::SetTextColor(dc, c);
    fmgdi::DrawTextW(dc, w.c_str(), int(w.size()), &rc, format);
}

QSize measureText(const QString &s, int pixels, int maxWidth, UINT format)
{
    HDC dc = fmgdi::CreateCompatibleDC(nullptr);
    fmgdi::SelectObject(dc, uiFont(pixels));
    const std::u16string w = s.toStdU16String();
    RECT r{0, 0, maxWidth, 1};
    fmgdi::DrawTextW(dc, w.c_str(), int(w.size()), &r, format | fmgdi::DT_CALCRECT);
    fmgdi::DeleteDC(dc);
    return QSize(r.right - r.left, r.bottom - r.top);
}

} // namespace fmwin::detail

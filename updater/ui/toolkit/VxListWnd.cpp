/*
 * Implements a scrolling list: items stacked along one axis, a scroll bar of its own, and the
 * routing of mouse input to them. Mouse messages enter through the list, which shifts the point
 * into its own coordinates and passes it to the child under it; an item repeats this for its
 * controls. Relayout measures the items, gives the bar its range and ends in Position, which also
 * serves dragging, the wheel and the bar's change messages. Items and bar live in a hidden message
 * window whose notifications the list translates or forwards to the real host. Coordinates are
 * relative to the direct parent at each level, so scrolling an item leaves its controls'
 * rectangles untouched.
 */
#include "VxListWnd.h"

#include "VxBitmap.h"
#include "VxButtons.h"
#include "VxControls.h"
#include "VxOwnerEvent.h"

#include "shell/Shell.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstdlib>

namespace vx {

using attr::Is;
using attr::Text;

namespace {

POINT PointOf(LPARAM l) { return POINT{fmwin::GET_X_LPARAM(l), fmwin::GET_Y_LPARAM(l)}; }

// A point packed into a WPARAM the way the tracking messages carry it.
POINT PointOfWord(WPARAM w) { return POINT{short(w & 0xFFFF), short((w >> 16) & 0xFFFF)}; }
// Each coordinate keeps 16 bits with its sign: (-2, 5) packs to 0x0005FFFE, and PointOfWord gives
// (-2, 5) back. The 32-bit cast keeps a negative y from filling the upper half of a 64-bit WPARAM.
WPARAM WordOfPoint(POINT p) { return WPARAM(std::uint32_t(fmwin::MAKELPARAM(p.x, p.y))); }

bool Empty(const RECT &r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT &a, const RECT &b)
{
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
    // Rectangles that do not overlap give all zeros rather than inverted edges.
    return Empty(r) ? RECT{} : r;
}

RECT Offset(RECT r, LONG dx, LONG dy)
{
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return r;
}

// a / b rounded away from zero; 0 when b is 0.
int DivideAway(long long a, long long b)
{
    if (b == 0)
        return 0;
    const long long q = a / b;
    // 7 / 2 gives 4 and -7 / 2 gives -4, so a remainder is never lost to zero; exact quotients
    // stay as they are.
    return int(a % b == 0 ? q : (a < 0) != (b < 0) ? q - 1 : q + 1);
}

SIZE AskSize(CVxWindow *w)
{
    SIZE s;
    w->SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&s));
    return s;
}

// With flags 0 a list item places its controls anew even at an unchanged size; with kPlaceDirect
// it does so when its size differs or an earlier placement is still pending.
void PlaceDirect(CVxWindow *w, int x, int y, int cx, int cy, UINT flags)
{
    fmwin::WINDOWPOS pos;
    pos.x = x;
    pos.y = y;
    pos.cx = cx;
    pos.cy = cy;
    pos.flags = flags;
    w->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

// A region moved by (dx, dy); null stays null. The caller deletes it.
HRGN MovedRegion(HRGN region, int dx, int dy)
{
    if (!region)
        return nullptr;
    // CombineRgn needs an existing region as its destination, hence the empty one created first.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(copy, region, nullptr, RGN_COPY);
    OffsetRgn(copy, dx, dy);
    return copy;
}

// A rounded rectangle whose corner arcs have diameter d (d 0: plain rectangle).
void RoundedRectPath(plus::GraphicsPath *path, qreal l, qreal t, qreal r, qreal b, qreal d)
{
    if (d <= 0) {
        path->AddRectangle(plus::RectF{l, t, r - l, b - t});
        return;
    }
    // The diameter is cut to the shorter side, so a 10 by 40 rectangle asked for 16 gets arcs of
    // 10 and becomes a capsule.
    d = std::min({d, r - l, b - t});
    // The arcs run clockwise from the top left; the path joins each to the next with a straight
    // line, so changing their order would cross the outline.
    path->AddArc(plus::RectF{l, t, d, d}, 180, 90);
    path->AddArc(plus::RectF{r - d, t, d, d}, 270, 90);
    path->AddArc(plus::RectF{r - d, b - d, d, d}, 0, 90);
    path->AddArc(plus::RectF{l, b - d, d, d}, 90, 90);
    path->CloseFigure();
}

// Only web addresses are handed to the shell from a layout.
void OpenHref(const WString &href)
{
    // Blanks around the address are removed before the scheme is tested; an address with another
    // scheme, or none, is dropped silently.
    const QString address = ToQString(href).trimmed();
    if (!address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) &&
        !address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return;
    fmplat::shell::ShellExecute(QStringLiteral("open"), address, QString(), QString());
}

// The list's notice about an item or the bar (control null), or an item's
// about one of its controls, sent to `to` on behalf of the host window.
void SendListEvent(HWND to, HWND host, const CVxWindow *list, int event, int index, const CVxWindow *item,
                   const CVxWindow *control)
{
    // The item must not be null, while list and control may be. The record lives on the stack and
    // is sent synchronously, so a receiver that wants to keep it has to copy it.
    if (!fmwin::IsWindow(to))
        return;
    VxNmListEvent record;
    record.hdr.hwndFrom = host;
    record.hdr.idFrom = std::uintptr_t(-1);
    record.hdr.code = kNotifyListEvent;
    record.listId = list ? list->CommandId() : 0;
    record.event = event;
    record.index = index;
    record.listTag = list ? list->GetObjectClass() : nullptr;
    record.itemId = item->CommandId();
    record.itemTag = item->GetObjectClass();
    if (control) {
        record.controlId = control->CommandId();
        record.controlTag = control->GetObjectClass();
        // The check fields are filled for check boxes; for other controls they keep the defaults
        // of the record.
        if (const auto *check = dynamic_cast<const CVxCheckBox *>(control)) {
            record.checkState = check->Checked() ? 1 : 0;
            record.checkId = check->UniqueId();
        }
    }
    fmwin::SendMessageW(to, fmwin::WM_NOTIFY, WPARAM(-1), reinterpret_cast<LPARAM>(&record));
}

} // namespace

// --- routing of hover, press and tracking to direct children ---

void VxChildMouseRouter::RouteMove(WPARAM wParam, POINT p)
{
    // A pressed child receives the moves wherever the pointer is, which is what keeps a scroll bar
    // drag going outside the bar.
    if (CVxWindow *pressed = Pressed()) {
        pressed->SendMessage(fmwin::WM_MOUSEMOVE, wParam, PointParam(p));
        return;
    }
    CVxWindow *hit = ChildAt(p.x, p.y);
    CVxWindow *hovered = Hovered();
    if (!hit) {
        if (hovered) {
            // A disabled child gets neither the state change nor the leave message, but its owner
            // is still told through OnChildEvent.
            if (!hovered->IsDisabled(true)) {
                ChangeState(hovered, 0, kStateHover);
                hovered->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
            }
            // Cleared before OnHoverChanged, because an item's tooltip is read from Hovered() and
            // must now fall back to the item's own text.
            m_hovered = 0;
            OnChildEvent(hovered, kListLeave);
            OnHoverChanged(nullptr);
        }
        return;
    }
    const bool enabled = !hit->IsDisabled(true);
    if (enabled)
        hit->SendMessage(fmwin::WM_MOUSEMOVE, wParam, PointParam(p));
    // Runs for each move over a child, before the test for an unchanged hover, so an item can
    // report moves inside one control.
    OnChildMoved(hit);
    if (hit == hovered)
        return;
    if (hovered) {
        if (!hovered->IsDisabled(true)) {
            ChangeState(hovered, 0, kStateHover);
            hovered->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
        }
        // The old child's leave is reported before the new child's hover, so a receiver does not
        // see two hovered children at once.
        OnChildEvent(hovered, kListLeave);
    }
    OnChildEvent(hit, kListHover);
    if (enabled)
        ChangeState(hit, kStateHover, 0);
    // Stored before OnHoverChanged for the same reason as above: the item looks up the tooltip
    // through Hovered().
    m_hovered = hit->Handle();
    OnHoverChanged(hit);
}

void VxChildMouseRouter::RouteLButtonDown(WPARAM wParam, POINT p)
{
    CVxWindow *hit = ChildAt(p.x, p.y);
    // A disabled child is not recorded as pressed, so its release cannot become a click either.
    if (!hit || hit->IsDisabled(true))
        return;
    m_pressed = hit->Handle();
    ChangeState(hit, kStatePushed, 0);
    hit->SendMessage(fmwin::WM_LBUTTONDOWN, wParam, PointParam(p));
    OnChildEvent(hit, kListLButtonDown);
}

void VxChildMouseRouter::RouteLButtonUp(WPARAM wParam, POINT p)
{
    CVxWindow *pressed = Pressed();
    // Forgotten before messages go out, so a handler that causes further mouse routing no longer
    // finds a press in progress.
    m_pressed = 0;
    if (!pressed)
        return;
    ChangeState(pressed, 0, kStatePushed);
    pressed->SendMessage(fmwin::WM_LBUTTONUP, wParam, PointParam(p));
    // A click needs press and release over the same child. BeforeClick can still withhold the
    // event, as items do for controls that carry a link.
    if (ChildAt(p.x, p.y) == pressed) {
        if (BeforeClick(pressed))
            OnChildEvent(pressed, kListClick);
        return;
    }
    // Released elsewhere: no click, the pressed child is left.
    ChangeState(pressed, 0, kStateHover);
    pressed->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
    // With the hover forgotten, a later move over this child counts as a new entry and reports
    // hover again.
    if (m_hovered == pressed->Handle())
        m_hovered = 0;
    OnChildEvent(pressed, kListLeave);
}

// Unlike the left button, the right one also reaches disabled children and sets no pushed state.
void VxChildMouseRouter::RouteRButtonDown(WPARAM wParam, POINT p)
{
    CVxWindow *hit = ChildAt(p.x, p.y);
    if (!hit)
        return;
    m_rpressed = hit->Handle();
    hit->SendMessage(fmwin::WM_RBUTTONDOWN, wParam, PointParam(p));
    OnChildEvent(hit, kListRButtonDown);
}

void VxChildMouseRouter::RouteRButtonUp(WPARAM wParam, POINT p)
{
    // The child is looked up again by handle, so one that went away between press and release
    // gives null and no click.
    CVxWindow *pressed = Lookup(m_rpressed);
    m_rpressed = 0;
    if (pressed && ChildAt(p.x, p.y) == pressed) {
        pressed->SendMessage(fmwin::WM_RBUTTONUP, wParam, PointParam(p));
        OnChildEvent(pressed, kListRClick);
    }
}

void VxChildMouseRouter::RouteDblClick(WPARAM wParam, POINT p)
{
    if (CVxWindow *hit = ChildAt(p.x, p.y)) {
        hit->SendMessage(fmwin::WM_LBUTTONDBLCLK, wParam, PointParam(p));
        OnChildEvent(hit, kListDblClick);
    }
}

void VxChildMouseRouter::RouteLeave()
{
    CVxWindow *hovered = Hovered(), *pressed = Pressed();
    // The handles are dropped first and the two children kept in locals. If both are set, each
    // loses its state, but one leave event is reported, for the pressed child in preference to the
    // hovered one. Tracking is ended separately by RouteTracking.
    m_hovered = m_pressed = m_rpressed = 0;
    if (hovered) {
        ChangeState(hovered, 0, kStateHover);
        hovered->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
    }
    ChangeState(pressed, 0, kStatePushed);
    if (CVxWindow *last = pressed ? pressed : hovered)
        OnChildEvent(last, kListLeave);
}

// Returns true when the message was consumed. The origin turns the parent's coordinates into local
// ones: for an item at (0, 60), the point (10, 75) becomes (10, 15).
bool VxChildMouseRouter::Route(UINT message, WPARAM wParam, LPARAM lParam, POINT origin, LRESULT *result)
{
    // Tracking messages go first because they carry their point in wParam, while the code below
    // reads it from lParam.
    if (RouteTracking(message, wParam, origin, result))
        return true;
    if (result)
        *result = 0;
    const POINT p{fmwin::GET_X_LPARAM(lParam) - origin.x, fmwin::GET_Y_LPARAM(lParam) - origin.y};
    switch (message) {
    case fmwin::WM_MOUSEMOVE:
        RouteMove(wParam, p);
        return true;
    case fmwin::WM_LBUTTONDOWN:
        RouteLButtonDown(wParam, p);
        return true;
    case fmwin::WM_LBUTTONUP:
        RouteLButtonUp(wParam, p);
        return true;
    case fmwin::WM_RBUTTONDOWN:
        RouteRButtonDown(wParam, p);
        return true;
    case fmwin::WM_RBUTTONUP:
        RouteRButtonUp(wParam, p);
        return true;
    case fmwin::WM_LBUTTONDBLCLK:
        RouteDblClick(wParam, p);
        return true;
    case fmwin::WM_MOUSELEAVE:
        RouteLeave();
        return true;
    default:
        return false;
    }
}

void VxChildMouseRouter::SetHoverCursor() const
{
    CVxWindow *h = Hovered();
    if (h && !h->IsDisabled(true))
        h->OnSetCursor();
    else
        SetCurrentCursor(kCursorArrow);
}

// Passes tracking on to one direct child at a time and remembers it in m_tracked. A tracking
// message counts as consumed even when no child is there to take it; the answer is then 0.
bool VxChildMouseRouter::RouteTracking(UINT message, WPARAM wParam, POINT origin, LRESULT *result)
{
    const VxTrackMessages &t = VxTrackMessages::Get();
    if (!t.Is(message))
        return false;
    LRESULT r = 0;
    CVxWindow *tracked = Tracked();
    if (message == t.track) {
        POINT p = PointOfWord(wParam);
        p.x -= origin.x;
        p.y -= origin.y;
        CVxWindow *hit = ChildAt(p.x, p.y);
        // When the pointer has moved to another child or to empty space, the old one is released
        // before the new one starts.
        if (tracked && tracked != hit)
            tracked->SendMessage(t.release, 0, 0);
        m_tracked = hit ? hit->Handle() : 0;
        if (hit)
            r = hit->SendMessage(t.track, WordOfPoint(p), 0);
    } else if (tracked) {
        // Cleared before sending, so the child counts as untracked while it handles the message. A
        // release passes wParam unchanged; an end carries a point and needs the shift.
        m_tracked = 0;
        if (message == t.release) {
            r = tracked->SendMessage(t.release, wParam, 0);
        } else {
            POINT p = PointOfWord(wParam);
            p.x -= origin.x;
            p.y -= origin.y;
            r = tracked->SendMessage(t.end, WordOfPoint(p), 0);
        }
    }
    if (result)
        *result = r;
    return true;
}

// --- the scroll bar ---

HRESULT CVxWindowScollBar::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // The bar's own names are tried once the base class has refused. The setters just store
    // values, and a new width or height takes effect when the list next measures the bar.
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    const struct {
        const char *name;
        std::uint32_t *field;
    } colours[] = {{"color_bar", &m_colour}, {"color_bar_hv", &m_hoverColour}, {"color_bar_border", &m_borderColour}};
    for (const auto &c : colours)
        if (Is(name, c.name)) {
            *c.field = ParseHex(Text(value), -1);
            return S_OK;
        }
    if (Is(name, "barwidth") || Is(name, "barheight")) {
        (Is(name, "barwidth") ? m_barWidth : m_barHeight) = std::max(0, ScaleValue(StrToInt(Text(value))));
        return S_OK;
    }
    return attr::SetInt({{"permanent_hide", &m_permanentHide}, {"rectanglebar", &m_rectangleBar}}, name, value)
               ? S_OK
               : E_FAIL;
}

// Gives the bar's handle for a hit and 0 otherwise. Right and bottom edges are outside, and m_hit
// is 2 pixels wider than the bar on each long side.
std::uint32_t CVxWindowScollBar::HitTest(POINT pt) const
{
    if (!Shown())
        return 0;
    return pt.x >= m_hit.left && pt.x < m_hit.right && pt.y >= m_hit.top && pt.y < m_hit.bottom ? m_handle : 0;
}

int CVxWindowScollBar::BarLength() const { return m_horizontal ? m_rect.width() : m_rect.height(); }

int CVxWindowScollBar::ThumbStart() const { return m_horizontal ? m_thumb.left : m_thumb.top; }

// Page and total are pixels along the scroll axis. A page of 200 and a total of 500 give a range
// of 300, and a position of 350 left from longer content is pulled back to 300. Content that fits
// gives position 0 and a hidden bar.
void CVxWindowScollBar::SetRange(int page, int total)
{
    m_page = page;
    m_total = total;
    m_range = total - page;
    m_pos = std::clamp(m_pos, 0, std::max(0, m_range));
    if (m_range > 0) {
        // Must come before UpdateThumb, which returns at once while Shown() is false.
        ModifyState(0, kStateHidden);
        UpdateThumb();
    } else {
        m_range = 0;
        ModifyState(kStateHidden, 0);
    }
}

int CVxWindowScollBar::PositionToPixels(int position) const
{
    // The thumb can travel over the bar length less its own. With a bar of 200, a thumb of 80 and
    // a range of 300, position 150 lies at 120 * 150 / 300 = 60 pixels.
    return DivideAway((long long)(BarLength() - m_thumbLength) * position, m_range);
}

int CVxWindowScollBar::PixelsToPosition(int pixels) const
{
    // The inverse, also rounded away from zero: in the same example one pixel is 300 / 120 = 2.5
    // and becomes 3 positions. A thumb as long as the bar makes the divisor 0, and DivideAway
    // answers 0.
    return DivideAway((long long)pixels * m_range, BarLength() - m_thumbLength);
}

void CVxWindowScollBar::UpdateThumb()
{
    // The total is a divisor in both calculations below, so 0 has to stop here.
    if (!Shown() || m_total == 0)
        return;
    if (m_horizontal)
        CalcThumbHorizontal();
    else
        CalcThumbVertical();
}

void CVxWindowScollBar::CalcThumbVertical()
{
    // The thumb's share of the bar equals the page's share of the content: 200 * 200 / 500 = 80.
    // Very long content would leave too little to grab, so 20 is the minimum. The length comes
    // first because PositionToPixels uses it.
    m_thumbLength = std::max(20, int((long long)BarLength() * m_page / m_total));
    m_thumb.top = m_rect.top + PositionToPixels(m_pos);
    m_thumb.bottom = m_thumb.top + m_thumbLength;
}

void CVxWindowScollBar::CalcThumbHorizontal()
{
    m_thumbLength = std::max(20, int((long long)BarLength() * m_page / m_total));
    m_thumb.left = m_rect.left + PositionToPixels(m_pos);
    m_thumb.right = m_thumb.left + m_thumbLength;
}

void CVxWindowScollBar::SetPosition(int position)
{
    // A position out of range is ignored, not clamped, so callers clamp beforehand. The list is
    // not notified; whoever calls this has to move the items as well.
    if (position < 0 || position > m_range)
        return;
    m_pos = position;
    UpdateThumb();
}

void CVxWindowScollBar::ScrollBy(int pixels)
{
    if (m_horizontal)
        ScrollByHorizontal(pixels);
    else
        ScrollByVertical(pixels);
}

void CVxWindowScollBar::ScrollByVertical(int pixels)
{
    const int start = m_thumb.top;
    // The thumb may not leave the bar. The inner max keeps the upper bound from dropping below the
    // lower one, which std::clamp requires, when the thumb is longer than the bar.
    pixels = std::clamp(pixels, int(m_rect.top) - start, std::max(0, int(m_rect.bottom) - m_thumbLength - start));
    const int old = m_pos;
    m_pos = std::clamp(m_pos + PixelsToPosition(pixels), 0, m_range);
    // The thumb is placed from the rounded position, not from the pixels asked for, so the two
    // always agree. With a bar of 200, a thumb of 80 and a range of 300, a move of 10 pixels from
    // the top gives position 25, which maps back to 10.
    m_thumb.top = m_rect.top + PositionToPixels(m_pos);
    m_thumb.bottom = m_thumb.top + m_thumbLength;
    // The signed change travels in an unsigned WPARAM and the list casts it back through intptr_t.
    // A change of 0 is sent too, and the list ignores it.
    Notify(kMsgScrollPosChanged, WPARAM(std::intptr_t(m_pos - old)));
}

void CVxWindowScollBar::ScrollByHorizontal(int pixels)
{
    const int start = m_thumb.left;
    // Same steps as the vertical case, with left and right in place of top and bottom.
    pixels = std::clamp(pixels, int(m_rect.left) - start, std::max(0, int(m_rect.right) - m_thumbLength - start));
    const int old = m_pos;
    m_pos = std::clamp(m_pos + PixelsToPosition(pixels), 0, m_range);
    m_thumb.left = m_rect.left + PositionToPixels(m_pos);
    m_thumb.right = m_thumb.left + m_thumbLength;
    Notify(kMsgScrollPosChanged, WPARAM(std::intptr_t(m_pos - old)));
}

void CVxWindowScollBar::Notify(UINT message, WPARAM wParam)
{
    if (CVxWindow *list = Parent())
        list->SendMessage(message, wParam, 0);
}

void CVxWindowScollBar::OnPlaced(const fmwin::WINDOWPOS *pos)
{
    if (!pos)
        return;
    m_rect = RECT{pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy};
    // Across the bar, the hit area grows by 2 pixels on each side and the thumb shrinks by 2. A
    // vertical bar from x 188 to 200 is hit from 186 to 202 and draws its thumb from 190 to 198.
    // UpdateThumb then sets the extent along the bar.
    m_hit = m_track = m_thumb = m_rect;
    if (m_horizontal) {
        m_hit.top -= 2;
        m_hit.bottom += 2;
        m_thumb.top += 2;
        m_thumb.bottom -= 2;
    } else {
        m_hit.left -= 2;
        m_hit.right += 2;
        m_thumb.left += 2;
        m_thumb.right -= 2;
    }
    m_track = m_hit;
    UpdateThumb();
}

void CVxWindowScollBar::Paint(HDC dc)
{
    if (m_permanentHide || !dc || m_thumbLength <= 0)
        return;
    // Along the axis the thumb keeps 2 pixels from the bar's ends.
    const int barStart = m_horizontal ? m_rect.left : m_rect.top;
    const int barEnd = m_horizontal ? m_rect.right : m_rect.bottom;
    int start = ThumbStart(), end = start + m_thumbLength;
    // In a bar from 0 to 200, a thumb at 0 to 80 is painted from 2 to 82, and one at 120 to 200
    // from 120 to 198. These are local values; m_thumb keeps the true place for hit tests and
    // dragging.
    if (start == barStart) {
        start += 2;
        end += 2;
    }
    end = std::min(end, barEnd - 2);
    const int a = m_horizontal ? m_thumb.top : m_thumb.left;
    const int b = m_horizontal ? m_thumb.bottom : m_thumb.right;
    const int thickness = b - a;
    if (thickness <= 0 || end - 1 <= start)
        return;
    // A line along the middle with a pen as wide as the thumb: round caps give
    // a capsule over [start, end - 1], square ones a rectangle.
    auto rectOf = [&](qreal s, qreal e) {
        return m_horizontal ? plus::RectF{s, qreal(a), e - s, qreal(thickness)}
                            : plus::RectF{qreal(a), s, qreal(thickness), e - s};
    };
    const plus::RectF body = rectOf(start, end - 1);
    const std::uint32_t colour = (m_state & (kStateHover | kStatePushed)) ? m_hoverColour : m_colour;
    plus::Graphics g(dc);
    g.SetSmoothingMode(plus::SmoothingModeAntiAlias);
    plus::GraphicsPath shape;
    RoundedRectPath(&shape, body.X, body.Y, body.X + body.Width, body.Y + body.Height,
                    m_rectangleBar ? 0 : thickness);
    g.FillPath(plus::SolidBrush(plus::Color(colour)), shape);
    // The top byte is the alpha, so a fully transparent border colour skips the outline.
    if (m_borderColour >> 24) {
        plus::GraphicsPath border;
        // Dividing and multiplying by 2 makes the corner diameter even: a thickness of 7 gives 6.
        RoundedRectPath(&border, body.X, body.Y, body.X + body.Width, body.Y + body.Height,
                        m_rectangleBar ? 0 : thickness / 2 * 2);
        g.DrawPath(plus::Pen(plus::Color(m_borderColour), 1), border);
    }
}

BOOL CVxWindowScollBar::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    const POINT pt = PointOf(lParam);
    auto done = [&] {
        m_handled = 1;
        if (result)
            *result = 0;
        return 1;
    };
    switch (message) {
    case fmwin::WM_NCCALCSIZE:
        // Both extents are reported; the list uses the width for a vertical bar and the height for
        // a horizontal one.
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam)) {
            size->cx = m_barWidth;
            size->cy = m_barHeight;
        }
        return done();
    case fmwin::WM_WINDOWPOSCHANGED:
        OnPlaced(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        return done();
    case fmwin::WM_PAINT:
        Paint(reinterpret_cast<HDC>(wParam));
        return done();
    case fmwin::WM_LBUTTONDOWN: {
        // Undoes the 2-pixel inset of the painted thumb, so the grip spans the full thickness of
        // the bar.
        RECT grip = m_thumb;
        if (m_horizontal) {
            grip.top -= 2;
            grip.bottom += 2;
        } else {
            grip.left -= 2;
            grip.right += 2;
        }
        const bool onThumb = pt.x >= grip.left && pt.x < grip.right && pt.y >= grip.top && pt.y < grip.bottom;
        if (onThumb) {
            m_dragMode = 1;
            m_dragPoint = pt;
        } else {
            // A press beside the thumb brings its nearer end to the pointer: with the thumb at 0
            // to 80, a press at 150 scrolls by 70 pixels. Mode 2 also keeps later moves from
            // dragging.
            m_dragMode = 2;
            const int at = Along(pt), start = ThumbStart(), end = start + m_thumbLength;
            if (at >= end)
                ScrollBy(at - end);
            else if (at < start)
                ScrollBy(at - start);
        }
        Notify(kMsgScrollBarButton, fmwin::WM_LBUTTONDOWN);
        return done();
    }
    case fmwin::WM_MOUSEMOVE:
        if (m_dragMode == 1) {
            const int moved = Along(pt) - Along(m_dragPoint);
            // The reference point advances with each move, so ScrollBy receives the step since the
            // last message and not the whole distance.
            m_dragPoint = pt;
            if (moved)
                ScrollBy(moved);
        }
        return done();
    case fmwin::WM_LBUTTONUP:
        m_dragMode = 0;
        Notify(kMsgScrollBarButton, fmwin::WM_LBUTTONUP);
        return done();
    case fmwin::WM_MOUSELEAVE:
        m_dragMode = 0;
        return done();
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- the item ---

CVxListWnd *CVxListItem::List() const { return dynamic_cast<CVxListWnd *>(Parent()); }

CVxWindow *CVxListItem::Lookup(std::uint32_t handle) const { return ChildByHandle(handle); }

HRESULT CVxListItem::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "height") || Is(name, "width")) {
        int &field = Is(name, "height") ? m_height : m_width;
        const int n = std::max(0, ScaleValue(StrToInt(Text(value))));
        const bool changed = n != field;
        field = n;
        // Another extent shifts the items that follow, so the list is laid out again. While
        // loading, this is left to the list's later layout.
        if (changed && !loading)
            if (CVxListWnd *list = List())
                list->Relayout(0);
        return S_OK;
    }
    if (Is(name, "viewvisible")) {
        // Position sets this on each pass to tell the item whether it lies in view; OnPlaced reads
        // it.
        m_viewVisible = StrToInt(Text(value));
        return S_OK;
    }
    return E_FAIL;
}

WString CVxListItem::GetToolTip() const
{
    // The text of the hovered control wins over the item's own.
    if (CVxWindow *h = Hovered())
        return h->GetToolTip();
    return CVxDialog::GetToolTip();
}

void CVxListItem::OnSetCursor() { SetHoverCursor(); }

CVxWindow *CVxListItem::ChildFromPoint(int x, int y) const
{
    // With m_onlyDrawChild set, the controls are painted but are no mouse targets, so the router
    // finds nothing under the pointer.
    return m_onlyDrawChild ? nullptr : ChildUnder(POINT{x, y});
}

void CVxListItem::RepositionChild(CVxWindow *child)
{
    if (!child)
        return;
    const VxStyle *style = Style();
    // The area starts at the style's margins, not at m_rect.left and top, because controls are
    // placed relative to the item.
    child->PlaceIn(RECT{style->xMargin, style->yMargin, m_rect.width() - style->xMargin,
                        m_rect.height() - style->yMargin});
}

void CVxListItem::OnPlaced(const fmwin::WINDOWPOS *pos)
{
    if (!pos)
        return;
    // Compared before m_rect is overwritten. A change of place alone, as in scrolling, leaves the
    // controls where they are inside the item.
    const bool resized = pos->cx != m_rect.width() || pos->cy != m_rect.height();
    m_rect = RECT{pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy};
    if (!(pos->flags & kPlaceDirect) || resized)
        m_layoutNeeded = true;
    // Items out of view put off placing their controls: the flag stays set until a placement
    // arrives while the item is visible. This keeps long lists cheap to lay out.
    if (m_layoutNeeded && m_viewVisible) {
        m_layoutNeeded = false;
        for (auto &child : m_children)
            RepositionChild(child.get());
    }
}

void CVxListItem::SendToolTip()
{
    // The local string keeps the text alive during the synchronous send; the receiver must not
    // hold on to the pointer.
    const WString tip = GetToolTip();
    if (fmwin::IsWindow(m_host))
        fmwin::SendMessageW(m_host, kMsgSetToolTip, reinterpret_cast<WPARAM>(tip.c_str()), 0);
}

void CVxListItem::OnHoverChanged(CVxWindow *) { SendToolTip(); }

void CVxListItem::OnChildMoved(CVxWindow *child) { OnChildEvent(child, 0); }

bool CVxListItem::BeforeClick(CVxWindow *child)
{
    // A control with a link opens it instead of reporting a click, so the host gets no kItemClick
    // for it.
    if (child->Href().empty())
        return true;
    OpenHref(child->Href());
    return false;
}

// Translates the router's events into the item's own codes and reports them with the item's index.
// Event 0 stands for a move, as sent by OnChildMoved.
void CVxListItem::OnChildEvent(CVxWindow *child, int event)
{
    int code = 0;
    switch (event) {
    case 0:
        code = kItemMouseMove;
        break;
    case kListClick:
        code = kItemClick;
        break;
    case kListLButtonDown:
        code = kItemLButtonDown;
        break;
    case kListRClick:
        code = kItemRClick;
        break;
    case kListRButtonDown:
        code = kItemRButtonDown;
        break;
    case kListLeave:
        code = kItemLeave;
        break;
    case kListDblClick:
        code = kItemDblClick;
        break;
    default:
        return; // an item reports no hover of its controls
    }
    // A control without a command id could not be told apart by the receiver, so it is not
    // reported.
    if (!child || child->CommandId() == 0)
        return;
    CVxListWnd *list = List();
    const int index = list ? int(list->SendMessage(kMsgItemIndex, m_handle, 0)) : -1;
    // In a list, m_host is the list's message window, which forwards the record to the real host;
    // that host is therefore named as the sender. Without a list, the item's own host serves as
    // both and the index is -1.
    SendListEvent(m_host, list ? list->Host() : m_host, list, code, index, this, child);
}

void CVxListItem::PaintDirect(HDC dc, HRGN localRegion)
{
    const RECT saved = m_rect;
    // The caller has put the item's corner at the origin of the DC, so the item paints itself at
    // 0,0 for the moment. m_rect has to be restored at the end, or hit tests and scrolling would
    // use the wrong place.
    m_rect = RECT{0, 0, saved.width(), saved.height()};
    OnPaint(dc);
    // A hook that answers false to the first call, with 1, suppresses text, controls and the
    // closing call with 0; the background is already painted by then.
    if (!m_paintHook || m_paintHook->NotifyPaint(this, dc, m_rect, 1)) {
        OnTextPaint(dc);
        for (auto &child : m_children)
            if (!(child->State() & kStateHidden))
                child->RedrawRegion(dc, localRegion);
        if (m_paintHook)
            m_paintHook->NotifyPaint(this, dc, m_rect, 0);
    }
    m_rect = saved;
}

void CVxListItem::PaintBuffered(HDC dc, HRGN localRegion)
{
    const int w = m_rect.width(), h = m_rect.height();
    if (w <= 0 || h <= 0)
        return;
    CVxBitmap canvas;
    if (!canvas.Create(w, h))
        return;
    {
        CanvasDc buffer(canvas.handle);
        // What the target already shows is copied in first, so parts the item leaves unpainted
        // keep it when the bitmap is copied back.
        BitBlt(buffer.dc(), 0, 0, w, h, dc, m_rect.left, m_rect.top, SRCCOPY);
        SetBkMode(buffer.dc(), TRANSPARENT);
        PaintDirect(buffer.dc(), localRegion);
    }
    BlitBitmap(m_rect.left, m_rect.top, dc, w, h, canvas);
}

BOOL CVxListItem::RedrawRegion(HDC dc, HRGN region)
{
    if (Empty(m_rect) || (region && !RectInRegion(region, &m_rect)))
        return 0;
    const int saved = SaveDC(dc);
    // The shift comes before the clip call, whose rectangle is given in the shifted coordinates.
    OffsetViewportOrgEx(dc, m_rect.left, m_rect.top, nullptr);
    IntersectClipRect(dc, 0, 0, m_rect.width(), m_rect.height());
    // The controls test their item-local rectangles against the region, so it must move as well:
    // for an item at (0, 60), a region from y 50 to 100 becomes -10 to 40.
    HRGN local = MovedRegion(region, -m_rect.left, -m_rect.top);
    PaintDirect(dc, local);
    if (local)
        DeleteObject(local);
    RestoreDC(dc, saved);
    return 1;
}

BOOL CVxListItem::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    auto done = [&](LRESULT r) {
        m_handled = 1;
        if (result)
            *result = r;
        return 1;
    };
    // Mouse and tracking messages end here; the wheel is not among them and is handled below.
    if (Route(message, wParam, lParam, POINT{m_rect.left, m_rect.top}, result)) {
        m_handled = 1;
        return 1;
    }
    switch (message) {
    case fmwin::WM_NCCALCSIZE:
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam)) {
            // The list takes the extent along its scroll axis from this and gives the item its own
            // full content size across.
            size->cx = std::max(0, m_width);
            size->cy = std::max(0, m_height);
        }
        return done(0);
    case fmwin::WM_WINDOWPOSCHANGED:
        OnPlaced(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        return done(0);
    case fmwin::WM_MOUSEWHEEL:
        // The wheel scrolls the list rather than the item, and the list's answer is returned.
        if (CVxListWnd *list = List())
            return done(list->SendMessage(message, wParam, lParam));
        return done(0);
    case fmwin::WM_DESTROY:
        // The remembered handles are dropped before the base class handles the destruction, so
        // routing no longer refers to controls that are going away.
        m_hovered = m_pressed = m_rpressed = m_tracked = 0;
        return CVxDialog::ProcessMessage(host, message, wParam, lParam, result);
    default:
        return CVxDialog::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- the list ---

CVxListWnd::CVxListWnd()
{
    // The callback is set before the window is created, so its first messages already reach
    // ProcessMsg. The window stays hidden and serves as the container of items and bar.
    m_msgWnd.SetCallback(this);
    if (HWND w = m_msgWnd.Create(nullptr))
        fmwin::ShowWindow(w, fmwin::SW_HIDE);
}

CVxListWnd::~CVxListWnd()
{
    // Items and bar go before the window that contains them, and the callback is cleared before
    // DestroyWindow, so the messages of its destruction do not reach a half-destroyed list.
    DestroyChildren();
    m_bar.reset();
    m_msgWnd.SetCallback(nullptr);
    if (HWND w = m_msgWnd.Window())
        fmwin::DestroyWindow(w);
}

CVxWindow *CVxListWnd::Lookup(std::uint32_t handle) const
{
    if (!handle)
        return nullptr;
    // The bar is not in m_children, so its handle has to be compared separately.
    if (m_bar && m_bar->Handle() == handle)
        return m_bar.get();
    return ChildByHandle(handle);
}

// Counts hidden items too, so the index fits m_children. m_firstVisible and m_lastVisible count
// just the items that were laid out and can differ from it.
int CVxListWnd::ItemIndex(std::uint32_t handle) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->Handle() == handle)
            return int(i);
    return -1;
}

HRESULT CVxListWnd::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    // The tag name from which CreateScrollBar makes the bar, and by which its styling element is
    // found.
    if (Is(name, "scrollclass")) {
        m_scrollClass = Text(value);
        return S_OK;
    }
    return attr::SetInt({{"layout", &m_layout},
                         {"externline", &m_externLine},
                         {"showscrollbar", &m_showScrollBar},
                         {"scrollbymousewhell", &m_wheelScroll},
                         {"scrollbymousedragmove", &m_dragScroll},
                         {"wheelmove", &m_wheelMove},
                         {"poschild_while_hide", &m_posChildWhileHide}},
                        name, value)
               ? S_OK
               : E_FAIL;
}

void CVxListWnd::SetContainer(HWND host)
{
    // The children keep the message window as their container.
    CVxWindow::SetContainer(host);
}

std::unique_ptr<CVxWindow> CVxListWnd::CreateChild(const char *tag)
{
    // The creator chain is asked first, so a program can supply its own kind of item; the built-in
    // classes step in when it gives none.
    if (std::unique_ptr<CVxWindow> made = CreateChildByTag(tag))
        return made;
    if (Is(tag, "listitem")) {
        auto item = std::make_unique<CVxListItem>();
        item->SetCreator(m_creator);
        return item;
    }
    // The list's own bar, also when the creator chain does not know it.
    if (Is(tag, "listscrollbar"))
        return std::make_unique<CVxWindowScollBar>();
    return nullptr;
}

BOOL CVxListWnd::Load(const TiXmlElement *element)
{
    // The bar is made after this because its class, direction and visibility come from the list's
    // attributes.
    const BOOL ok = CVxDialog::Load(element);
    CreateScrollBar();
    if (element)
        LoadScrollBarElement(element->FirstChildElement());
    return ok;
}

void CVxListWnd::CreateScrollBar()
{
    m_bar.reset();
    std::unique_ptr<CVxWindow> made = CreateChild(m_scrollClass.c_str());
    // Anything but a CVxWindowScollBar is discarded and the list works without a bar, so m_bar can
    // be null throughout. The release and reset pair passes ownership on, so the object is freed
    // once.
    if (auto *bar = dynamic_cast<CVxWindowScollBar *>(made.get())) {
        made.release();
        m_bar.reset(bar);
    }
    if (!m_bar)
        return;
    // The parent link is how the bar's Notify reaches the list.
    m_bar->SetParent(m_handle);
    m_bar->SetContainer(m_msgWnd.Window());
    m_bar->SetHorizontal(m_layout == 1);
    m_bar->SetPermanentHide(m_showScrollBar == 0);
    m_bar->ModifyState(kStateHidden, 0); // shown by SetRange once the items do not fit
}

// A child element named like the scroll class styles the bar ("barwidth",
// "color_bar", ...); the item list itself takes only items.
void CVxListWnd::LoadScrollBarElement(const TiXmlElement *first)
{
    if (!m_bar)
        return;
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement())
        if (Is(e->Value(), m_scrollClass.c_str())) {
            // The qualified call runs this very base version instead of an override. The first
            // matching element is used and later ones are ignored.
            m_bar->CVxObject::Load(e);
            break;
        }
}

BOOL CVxListWnd::LoadChildren(const TiXmlElement *first)
{
    // Drops the items of an earlier load, together with the remembered mouse handles and drag
    // state.
    SendMessage(fmwin::WM_DESTROY, 0, 0);
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        std::unique_ptr<CVxWindow> child = CreateChild(e->Value());
        // Other elements, such as the one styling the bar, are skipped without an error.
        if (!dynamic_cast<CVxListItem *>(child.get()))
            continue;
        child->SetParent(m_handle);
        child->SetContainer(m_msgWnd.Window());
        child->Load(e);
        m_children.push_back(std::move(child));
    }
    return 1;
}

// The list takes ownership; the returned pointer stays valid as long as the list keeps the item. A
// null item changes nothing.
CVxListItem *CVxListWnd::AddItem(std::unique_ptr<CVxListItem> item)
{
    if (!item)
        return nullptr;
    CVxListItem *added = item.get();
    added->SetParent(m_handle);
    added->SetContainer(m_msgWnd.Window());
    m_children.push_back(std::move(item));
    Relayout(1);
    return added;
}

SIZE CVxListWnd::GetContentSize() const
{
    SIZE total;
    for (const auto &child : m_children) {
        // Must be the same test as in Position, or the bar's range would not match the length the
        // items really take up.
        if ((child->State() & kStateHidden) && !m_posChildWhileHide)
            continue;
        const SIZE s = AskSize(child.get());
        total.cx += s.cx;
        total.cy += s.cy;
    }
    return total;
}

// A nonzero flag makes the items place their controls anew even if their size is unchanged; 0
// suits scrolling and plain moves.
void CVxListWnd::Relayout(int flag)
{
    if (m_layout == 1)
        RelayoutHorizontal(flag);
    else
        RelayoutVertical(flag);
}

void CVxListWnd::RelayoutVertical(int flag)
{
    const int W = m_rect.width(), H = m_rect.height();
    int s = 0;
    if (m_bar) {
        s = AskSize(m_bar.get()).cx;
        // Placed before SetRange, which computes the thumb from the bar's length. For a list 200
        // wide and a bar 12 wide, it covers x 188 to 200.
        PlaceDirect(m_bar.get(), W - s, 0, s, H, kPlaceDirect);
    }
    const int total = GetContentSize().cy;
    m_contentLength = total;
    if (m_bar)
        m_bar->SetRange(H, total);
    m_content = RECT{0, 0, W, total};
    // Known only after SetRange has shown or hidden the bar. The items then give up its width, 200
    // - 12 = 188, unless externline lets them run beneath it.
    if (m_externLine == 0 && BarShown())
        m_content.right = W - s;
    // m_content was just reset to 0, so the full scroll position is applied; SetRange has already
    // clamped it.
    Position(-ScrollPosition(), flag);
}

void CVxListWnd::RelayoutHorizontal(int flag)
{
    // The vertical case turned around: the bar takes a strip at the bottom, and widths add up to
    // the content length.
    const int W = m_rect.width(), H = m_rect.height();
    int s = 0;
    if (m_bar) {
        s = AskSize(m_bar.get()).cy;
        PlaceDirect(m_bar.get(), 0, H - s, W, s, kPlaceDirect);
    }
    const int total = GetContentSize().cx;
    m_contentLength = total;
    if (m_bar)
        m_bar->SetRange(W, total);
    m_content = RECT{0, 0, total, H};
    if (m_externLine == 0 && BarShown())
        m_content.bottom = H - s;
    Position(-ScrollPosition(), flag);
}

// Moves the content by shift pixels from where it is now, a negative shift towards the start, and
// gives each item its place. Scrolling code must change the bar by the opposite amount, or the two
// drift apart: with the content at -100, a shift of -25 leads to -125 and belongs to position 125.
void CVxListWnd::Position(int shift, int flag)
{
    const bool horizontal = m_layout == 1;
    m_content = horizontal ? Offset(m_content, shift, 0) : Offset(m_content, 0, shift);
    const int view = horizontal ? m_rect.width() : m_rect.height();
    int at = horizontal ? m_content.left : m_content.top;
    int index = 0;
    m_firstVisible = m_lastVisible = -1;
    for (auto &child : m_children) {
        if ((child->State() & kStateHidden) && !m_posChildWhileHide)
            continue;
        const SIZE s = AskSize(child.get());
        const int length = horizontal ? s.cx : s.cy;
        // Touching the edge counts as visible: in a view of 300, an item at 300 is visible and one
        // at 301 is not.
        const bool visible = !(at + length < 0 || at > view);
        // Set before the item is placed, because its OnPlaced decides by this value whether to
        // arrange its controls now.
        child->SetAttribute("viewvisible", visible ? "1" : "0", 1);
        if (visible) {
            if (m_firstVisible < 0)
                m_firstVisible = index;
            m_lastVisible = index;
        }
        const UINT flags = flag ? 0 : kPlaceDirect;
        if (horizontal)
            PlaceDirect(child.get(), at, m_content.top, length, m_content.height(), flags);
        else
            PlaceDirect(child.get(), m_content.left, at, m_content.width(), length, flags);
        at += length;
        ++index;
    }
    NotifyInvalidateRect(m_rect);
}

void CVxListWnd::SetScrollPos(int position, bool relayout)
{
    // A position out of range is ignored by the bar. Without relayout the items stay put until the
    // next one.
    if (m_bar)
        m_bar->SetPosition(position);
    if (relayout)
        Relayout(0);
}

void CVxListWnd::EnsureIndexVisible(int index, bool relayout)
{
    if (index >= 0 && index < int(m_children.size()))
        EnsureItemVisible(m_children[std::size_t(index)].get(), relayout);
}

void CVxListWnd::EnsureItemVisible(CVxWindow *item, bool relayout)
{
    // Scrolls the item to the start of the view, even if it is already visible, as far as the
    // range allows. The item's rectangle comes from the last layout, so that must be up to date.
    if (item)
        ScrollTo(m_layout == 1 ? item->Rect().left : item->Rect().top, relayout);
}

void CVxListWnd::ScrollTo(int contentOffset, bool relayout)
{
    if (!m_bar)
        return;
    const int origin = m_layout == 1 ? m_content.left : m_content.top;
    // Item rectangles include the current scroll shift, so the content's origin is taken off: with
    // the content at -100, an item at 50 has the offset 150.
    const int target = std::clamp(contentOffset - origin, 0, ScrollRange());
    if (target == ScrollPosition())
        return;
    m_bar->SetPosition(target);
    if (relayout)
        Relayout(0);
}

void CVxListWnd::ScrollByDelta(int pixels)
{
    if (!m_bar)
        return;
    // Positive pixels go towards the start: position 100 and 30 pixels give 70.
    m_bar->SetPosition(std::clamp(ScrollPosition() - pixels, 0, ScrollRange()));
    Relayout(0);
}

bool CVxListWnd::ReorderItems(const std::vector<int> &indices)
{
    // Another count is refused before anything is moved. The caller has to lay out the list again
    // after a reorder.
    if (indices.size() != m_children.size())
        return false;
    std::vector<std::unique_ptr<CVxWindow>> ordered;
    ordered.reserve(m_children.size());
    // A moved item leaves null behind, so a repeated index is skipped: {2, 2, 0} applied to A, B,
    // C takes C and A here, and B follows below.
    for (int i : indices)
        if (i >= 0 && i < int(m_children.size()) && m_children[std::size_t(i)])
            ordered.push_back(std::move(m_children[std::size_t(i)]));
    // Items no index named keep their relative order after the named ones,
    // so a wrong list never destroys an item.
    for (auto &rest : m_children)
        if (rest)
            ordered.push_back(std::move(rest));
    m_children = std::move(ordered);
    return true;
}

CVxWindow *CVxListWnd::ChildFromPoint(int x, int y) const
{
    // The bar is tested first because its hit area can overlap the items.
    if (m_bar && m_bar->HitTest(POINT{x, y}))
        return m_bar.get();
    return ChildUnder(POINT{x, y});
}

POINT CVxListWnd::Local(LPARAM lParam) const
{
    const POINT p = PointOf(lParam);
    return POINT{p.x - m_rect.left, p.y - m_rect.top};
}

void CVxListWnd::OnChildEvent(CVxWindow *child, int event)
{
    if (!child)
        return;
    const bool bar = child == m_bar.get();
    // Item events are shifted by kListItemEventBase, which tells them apart from the bar's, whose
    // index is -1.
    SendListEvent(m_host, m_host, this, bar ? event : event + kListItemEventBase,
                  bar ? -1 : ItemIndex(child->Handle()), child, nullptr);
}

void CVxListWnd::OnHoverChanged(CVxWindow *child)
{
    if (!child || !fmwin::IsWindow(m_host))
        return;
    const WString tip = child->GetToolTip();
    fmwin::SendMessageW(m_host, kMsgSetToolTip, reinterpret_cast<WPARAM>(tip.c_str()), 0);
}

void CVxListWnd::OnSetCursor() { SetHoverCursor(); }

void CVxListWnd::EndChildTracking()
{
    // Once the content moves, the item under the pointer loses hover and press, so the drag cannot
    // end in a click on it.
    RouteLeave();
}

bool CVxListWnd::DragMove(POINT p)
{
    const int c = m_layout == 1 ? p.x - m_dragPoint.x : p.y - m_dragPoint.y;
    const int pos = ScrollPosition(), range = ScrollRange();
    int e;
    // The shift is cut at either end. At position 10, a drag of 30 towards the end of the screen
    // axis gives 10 and position 0; at position 190 of 200, a drag of -30 gives -10 and position
    // 200.
    if (c <= 0)
        e = pos - c >= range ? pos - range : c;
    else
        e = pos - c < 0 ? pos : c;
    // At an end nothing moves; false lets the message go on as an ordinary move, and m_dragPoint
    // stays where it was.
    if (e == 0 || !m_bar)
        return false;
    EndChildTracking();
    m_dragMoved = true;
    // SetPosition sends no change message, so Position is called here and the content moves once.
    m_bar->SetPosition(pos - e);
    Position(e, 0);
    m_dragPoint = p;
    return true;
}

LRESULT CVxListWnd::OnWheel(WPARAM wParam, LPARAM)
{
    if (!m_wheelScroll)
        return 1;
    if (!BarShown())
        return 0;
    const int delta = short((wParam >> 16) & 0xFFFF);
    // Without wheelmove, each full 120 of the delta counts 65 pixels: 240 gives 130. A wheelmove
    // value is used as it is, whatever the size of the delta.
    const int step = m_wheelMove ? m_wheelMove : (std::abs(delta) / 120) * 65;
    const int pos = ScrollPosition(), range = ScrollRange();
    int e;
    if (delta > 0)
        e = pos - step < 0 ? pos : step;
    else
        e = pos + step >= range ? pos - range : -step;
    // Answers 0 when nothing moved and 1 when the content scrolled.
    if (e == 0)
        return 0;
    m_bar->SetPosition(pos - e);
    Position(e, 0);
    return 1;
}

void CVxListWnd::OnPlaced(const fmwin::WINDOWPOS *pos)
{
    const RECT before = m_rect;
    OnPlace(pos);
    const bool resized = before.width() != m_rect.width() || before.height() != m_rect.height();
    // Laid out on each placement; the items' controls are arranged anew if the list's size
    // changed.
    Relayout(resized ? 1 : 0);
}

// Turns a repaint request from inside the list into one in the host's coordinates, in two shifts:
// from item to list, then from list to host.
LRESULT CVxListWnd::ForwardInvalidate(const VxNmInvalidate *record)
{
    CVxWindow *requester = record ? VxWindowRegistry::Instance().GetWindow(record->handle) : nullptr;
    CVxWindow *child = requester;
    // Climbs from the requester to the direct child of this list that holds it; a requester
    // outside the list ends at null and is ignored.
    while (child && child->Parent() != this)
        child = child->Parent();
    if (!child)
        return 0;
    RECT r;
    if (child == requester || child == m_bar.get()) {
        r = child->Rect();
    } else {
        const RECT asked = Empty(record->rect) ? requester->Rect() : record->rect;
        const RECT &c = child->Rect();
        // The asked rectangle is relative to the item and is cropped to it first: 10,10,40,30 in
        // an item at (0, 60) becomes 10,70,40,90 in the list.
        r = Offset(Intersect(asked, RECT{0, 0, c.width(), c.height()}), c.left, c.top);
    }
    // Parts scrolled out of view are cut off; if nothing remains, the host is not asked to
    // repaint.
    r = Intersect(r, RECT{0, 0, m_rect.width(), m_rect.height()});
    if (Empty(r))
        return 0;
    return NotifyInvalidateRect(Offset(r, m_rect.left, m_rect.top));
}

LRESULT CVxListWnd::ProcessMsg(UINT message, WPARAM wParam, LPARAM lParam, BOOL *handled)
{
    if (message == fmwin::WM_NOTIFY) {
        const auto *hdr = reinterpret_cast<const VxNmHdr *>(lParam);
        if (hdr && hdr->code == kNotifyInvalidateRect)
            return ForwardInvalidate(reinterpret_cast<const VxNmInvalidate *>(lParam));
        // Other notifications, among them the items' control events, go on unchanged to the real
        // host.
        return fmwin::IsWindow(m_host) ? fmwin::SendMessageW(m_host, message, wParam, lParam) : 0;
    }
    if (message == kMsgSetToolTip || message == kMsgGetHostWindow || message == kMsgIsLayered)
        return fmwin::IsWindow(m_host) ? fmwin::SendMessageW(m_host, message, wParam, lParam) : 0;
    if (handled)
        *handled = 0;
    return 0;
}

BOOL CVxListWnd::RedrawRegion(HDC dc, HRGN region)
{
    const int W = m_rect.width(), H = m_rect.height();
    if (W <= 0 || H <= 0 || (region && !RectInRegion(region, &m_rect)))
        return 0;
    CVxBitmap canvas;
    if (!canvas.Create(W, H))
        return 0;
    // The region handed to items and bar is list-local, like their rectangles, and limited to the
    // list's own area.
    HRGN local = CreateRectRgn(0, 0, W, H);
    if (region) {
        HRGN moved = MovedRegion(region, -m_rect.left, -m_rect.top);
        CombineRgn(local, local, moved, RGN_AND);
        DeleteObject(moved);
    }
    {
        CanvasDc buffer(canvas.handle);
        HDC mem = buffer.dc();
        // The host's background is copied in first so that it shows through where the list paints
        // nothing.
        BitBlt(mem, 0, 0, W, H, dc, m_rect.left, m_rect.top, SRCCOPY);
        SetBkMode(mem, TRANSPARENT);
        SelectClipRgn(mem, local);
        // Background and text at list-local coordinates.
        const RECT saved = m_rect;
        m_rect = RECT{0, 0, W, H};
        OnPaint(mem);
        OnTextPaint(mem);
        m_rect = saved;
        for (auto &child : m_children)
            if (!(child->State() & kStateHidden))
                child->RedrawRegion(mem, local);
        // Painted after the items, so the bar lies on top where they run beneath it.
        if (BarShown())
            m_bar->RedrawRegion(mem, local);
        SelectClipRgn(mem, nullptr);
    }
    DeleteObject(local);
    BlitBitmap(m_rect.left, m_rect.top, dc, W, H, canvas);
    return 1;
}

BOOL CVxListWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    auto done = [&](LRESULT r) {
        m_handled = 1;
        if (result)
            *result = r;
        return 1;
    };
    const POINT p = Local(lParam);
    // While a drag moves the content, the items do not see the move; when it cannot move, the
    // message is routed as usual.
    if (message == fmwin::WM_MOUSEMOVE && m_dragArmed && DragMove(p))
        return done(0);
    // This merely arms the drag. The press still goes on to the item, so a press without movement
    // can end as a click.
    if (message == fmwin::WM_LBUTTONDOWN && m_dragScroll && (!m_bar || ChildFromPoint(p.x, p.y) != m_bar.get())) {
        m_dragArmed = true;
        m_dragMoved = false;
        m_dragPoint = p;
    }
    if (message == fmwin::WM_LBUTTONUP || message == fmwin::WM_MOUSELEAVE) {
        const bool moved = m_dragArmed && m_dragMoved;
        m_dragArmed = m_dragMoved = false;
        // DragMove has already taken back the press, so the release passes on as a move and just
        // updates the hover.
        if (moved && message == fmwin::WM_LBUTTONUP)
            message = fmwin::WM_MOUSEMOVE; // the content moved: the release is no click
    }
    if (Route(message, wParam, lParam, POINT{m_rect.left, m_rect.top}, result)) {
        m_handled = 1;
        return 1;
    }
    switch (message) {
    case fmwin::WM_WINDOWPOSCHANGED:
        OnPlaced(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        return done(0);
    case fmwin::WM_DESTROY:
        m_hovered = m_pressed = m_rpressed = m_tracked = 0;
        m_dragArmed = m_dragMoved = false;
        DestroyChildren();
        return done(0);
    case fmwin::WM_MOUSEWHEEL:
        return done(OnWheel(wParam, lParam));
    case kMsgScrollPosChanged: {
        const int change = int(std::intptr_t(wParam));
        // The bar has already stored its new position, so the items follow by the opposite amount
        // and the bar is not set again.
        if (change != 0)
            Position(-change, 0);
        return done(0);
    }
    case kMsgScrollBarButton:
        return done(0);
    case kMsgItemIndex:
        return done(ItemIndex(std::uint32_t(wParam)));
    default:
        return CVxDialog::ProcessMessage(host, message, wParam, lParam, result);
    }
}

} // namespace vx

/*
 * Routes mouse messages from a container dialog to its direct children and reports them to a
 * listener, then builds a slider on that routing by being its own listener. The dialog remembers
 * the hovered, left-pressed and right-pressed child as handles and looks them up again for each
 * message, treating a failed lookup as no child. The slider turns presses, clicks, drags and wheel
 * turns into SetValue calls, which place the thumb and fill before telling the value listener. The
 * line, gradient and status button controls stand apart from this and mainly add painting or state
 * handling.
 */
#include "VxOwnerEvent.h"

#include "VxControls.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

using attr::Is;
using attr::SetInt;
using attr::Text;

namespace {
POINT PointOfEvent(LPARAM l) { return POINT{fmwin::GET_X_LPARAM(l), fmwin::GET_Y_LPARAM(l)}; }
} // namespace

// The text's length decides, not its value: "FF8800" becomes 0xFFFF8800, while "00FF8800" has
// eight characters and keeps its zero alpha.
std::uint32_t ParseArgbOrRgb(const char *text)
{
    const char *t = Text(text);
    const std::uint32_t v = ParseHex(t, -1);
    return std::strlen(t) >= 8 ? v : (0xFF000000u | (v & 0xFFFFFFu));
}

// --- owner-event dialog ---

CVxWindow *CVxOwnerEventDlg::Child(std::uint32_t handle) const { return ChildByHandle(handle); }

CVxWindow *CVxOwnerEventDlg::ChildAt(POINT pt) const { return ChildUnder(pt); }

void CVxOwnerEventDlg::ChangeState(CVxWindow *child, std::uint32_t add, std::uint32_t remove)
{
    ChangeChildState(child, add, remove);
}

// Ends the hover of a child. A disabled child receives neither the state change nor WM_MOUSELEAVE,
// but the listener is told in both cases. Null is accepted, so callers can pass a lookup result
// directly.
void CVxOwnerEventDlg::Leave(CVxWindow *child)
{
    if (!child)
        return;
    if (!child->IsDisabled(true)) {
        ChangeState(child, 0, kStateHover);
        child->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
    }
    if (m_listener)
        m_listener->OnChildLeave(this, child);
}

WString CVxOwnerEventDlg::GetToolTip() const
{
    if (CVxWindow *h = HoveredChild())
        return h->GetToolTip();
    return CVxDialog::GetToolTip();
}

void CVxOwnerEventDlg::OnSetCursor()
{
    CVxWindow *h = HoveredChild();
    // A disabled child does not choose the cursor; the dialog's own handling applies over it.
    if (h && !h->IsDisabled(true))
        h->OnSetCursor();
    else
        CVxDialog::OnSetCursor();
}

BOOL CVxOwnerEventDlg::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    const POINT pt = PointOfEvent(lParam);
    // Common exit for consumed messages: marks the message handled, stores the result if the
    // caller wants one, and supplies the return value.
    auto done = [&](LRESULT r) {
        m_handled = 1;
        if (result)
            *result = r;
        return 1;
    };
    switch (message) {
    case fmwin::WM_MOUSEMOVE: {
        // A pressed child receives the moves wherever the pointer is, and hover tracking pauses
        // until the button is released. This is what lets the slider's thumb follow a drag beyond
        // its own rectangle.
        if (CVxWindow *pressed = Child(m_pressed)) {
            pressed->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildMouseMove(this, pressed, pt);
            return done(0);
        }
        CVxWindow *hit = ChildAt(pt);
        CVxWindow *hovered = Child(m_hovered);
        if (!hit) {
            Leave(hovered);
            m_hovered = 0;
            return done(0);
        }
        // A disabled child receives no moves, yet it still becomes m_hovered below, so the
        // previous child is left properly.
        if (!hit->IsDisabled(true)) {
            hit->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildMouseMove(this, hit, pt);
        }
        if (hit == hovered)
            return done(0);
        // The old child is left before m_hovered changes, so a listener calling HoveredChild()
        // from OnChildLeave still gets the old one.
        Leave(hovered);
        m_hovered = hit->Handle();
        if (!hit->IsDisabled(true)) {
            ChangeState(hit, kStateHover, 0);
            // The local string outlives the message because SendMessageW returns only after the
            // host has processed it. The host must copy the text if it wants to keep it.
            const WString tip = hit->GetToolTip();
            if (fmwin::IsWindow(m_host))
                fmwin::SendMessageW(m_host, kMsgSetToolTip, reinterpret_cast<WPARAM>(tip.c_str()), 0);
            if (m_listener)
                m_listener->OnChildHover(this, hit, pt);
        }
        return done(0);
    }
    case fmwin::WM_LBUTTONDOWN: {
        CVxWindow *hit = ChildAt(pt);
        // A press on a disabled child is consumed but not recorded, so the matching button up
        // finds nothing to click.
        if (hit && !hit->IsDisabled(true)) {
            m_pressed = hit->Handle();
            ChangeState(hit, kStatePushed, 0);
            hit->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildLButtonDown(this, hit, pt);
        }
        return done(0);
    }
    case fmwin::WM_LBUTTONUP: {
        CVxWindow *pressed = Child(m_pressed);
        // Cleared before the child and listener are called, so code they run no longer sees a
        // press in progress.
        m_pressed = 0;
        if (pressed) {
            ChangeState(pressed, 0, kStatePushed);
            pressed->SendMessage(message, wParam, lParam);
            // A click needs press and release over the same child. A release elsewhere ends the
            // hover and reports a leave instead, which the slider relies on to finish a drag.
            if (ChildAt(pt) == pressed) {
                if (m_listener)
                    m_listener->OnChildClick(this, pressed, pt);
            } else {
                ChangeState(pressed, 0, kStateHover);
                pressed->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
                // The handle is compared first, because the hover may belong to a different child
                // than the press.
                if (m_hovered == pressed->Handle())
                    m_hovered = 0;
                if (m_listener)
                    m_listener->OnChildLeave(this, pressed);
            }
        }
        return done(0);
    }
    case fmwin::WM_RBUTTONDOWN:
        if (CVxWindow *hit = ChildAt(pt)) {
            // Remembered only to match the release; a right press sets no pushed state.
            m_rpressed = hit->Handle();
            hit->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildRButtonDown(this, hit, pt);
        }
        return done(0);
    case fmwin::WM_RBUTTONUP: {
        CVxWindow *pressed = Child(m_rpressed);
        m_rpressed = 0;
        // A right release elsewhere is dropped silently: unlike the left button, it reports no
        // leave.
        if (pressed && ChildAt(pt) == pressed) {
            pressed->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildRClick(this, pressed, pt);
        }
        return done(0);
    }
    case fmwin::WM_LBUTTONDBLCLK:
        // No press is recorded here, so the button up that ends a double click does not report a
        // second OnChildClick.
        if (CVxWindow *hit = ChildAt(pt)) {
            hit->SendMessage(message, wParam, lParam);
            if (m_listener)
                m_listener->OnChildDblClick(this, hit, pt);
        }
        return done(0);
    case fmwin::WM_MOUSEWHEEL: {
        CVxWindow *hovered = Child(m_hovered);
        if (!hovered)
            return done(0);
        const LRESULT r = hovered->SendMessage(message, wParam, lParam);
        if (m_listener)
            m_listener->OnChildWheel(this, hovered, short(wParam >> 16), wParam & 0xFFFF, pt);
        // The child decides whether the wheel was consumed, so one it ignores can still be used by
        // others, such as the slider's own ProcessMessage.
        m_handled = hovered->MessageHandled() ? 1 : 0;
        if (result)
            *result = r;
        return 1;
    }
    case fmwin::WM_MOUSELEAVE: {
        // All three children are looked up before the handles are reset, since they are still
        // needed to choose whom to report.
        CVxWindow *hovered = Child(m_hovered), *pressed = Child(m_pressed), *rpressed = Child(m_rpressed);
        if (hovered) {
            ChangeState(hovered, 0, kStateHover);
            hovered->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
        }
        ChangeState(pressed, 0, kStatePushed);
        m_hovered = m_pressed = m_rpressed = 0;
        // The listener gets a single leave even when several children were involved, with the
        // right-pressed child taking precedence over the left-pressed one, and that over the
        // hovered one.
        CVxWindow *last = rpressed ? rpressed : pressed ? pressed : hovered;
        if (last && m_listener)
            m_listener->OnChildLeave(this, last);
        return done(0);
    }
    default:
        return CVxDialog::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- slider view ---

CVxWindow *CVxSliderViewEx::Part(int id) const
{
    // The parts are recognised by command id: 1 decreases, 2 increases, 3 is the track, 4 the fill
    // and 5 the thumb. The first child with the id wins, and a missing part gives null, which
    // callers must check.
    for (const auto &c : m_children)
        if (c->CommandId() == id)
            return c.get();
    return nullptr;
}

BOOL CVxSliderViewEx::Load(const TiXmlElement *element)
{
    const BOOL ok = CVxDialog::Load(element);
    // Done after the base load, when the children read from the element can be found.
    if (CVxWindow *fill = Part(4))
        fill->SetAttribute("transparent", "1", 1);
    m_loaded = true;
    return ok;
}

HRESULT CVxSliderViewEx::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    const int n = StrToInt(Text(value));
    if (Is(name, "current_value")) {
        // Clamped against the maximum known at this moment, so max_value must precede
        // current_value in the element when the value exceeds the default 100: 150 placed before a
        // max_value of 200 ends up as 100. Loading skips the repositioning, but a value listener
        // that is already set is still called.
        SetValue(n, !loading, kReasonAttribute);
        return S_OK;
    }
    if (Is(name, "max_value")) {
        // At least 1, because RepositionChildren divides by m_max.
        const int max = std::max(1, n);
        const bool changed = max != m_max;
        m_max = max;
        if (changed && !loading) {
            RepositionChildren();
            NotifyInvalidateRect(m_rect);
        }
        return S_OK;
    }
    return SetInt({{"step_value", &m_step}, {"enable_mousewhell", &m_wheel}}, name, value) ? S_OK : E_FAIL;
}

// The single way the value changes. Input is clamped to 0..m_max first, so at the maximum a
// further increase counts as unchanged: it returns false and notifies nobody. The children are
// moved before the listener runs, so it sees the new layout.
bool CVxSliderViewEx::SetValue(int value, bool redraw, int reason)
{
    value = std::clamp(value, 0, m_max);
    if (value == m_value)
        return false;
    m_value = value;
    if (redraw) {
        RepositionChildren();
        NotifyInvalidateRect(m_rect);
    }
    if (m_valueListener)
        m_valueListener->OnValueChanged(this, value, reason);
    return true;
}

void CVxSliderViewEx::RepositionChildren()
{
    // The base layout comes first; the value-dependent edges are then set on top of its
    // rectangles.
    CVxDialog::RepositionChildren();
    CVxWindow *track = Part(3), *thumb = Part(5), *fill = Part(4);
    // Without a track there is no scale to place anything on, so the thumb and fill are hidden.
    if (!track) {
        for (CVxWindow *w : {thumb, fill})
            if (w)
                w->ModifyState(kStateHidden, 0);
        return;
    }
    const RECT tr = track->Rect();
    // Pixels from the track's left edge to the value. With a track at 10, 200 wide, and value 25
    // of 100, f is 50; a thumb 20 wide goes to 50..70, centred on 60. The cap at 1.0 matters after
    // max_value was lowered below the current value, which is not clamped then.
    const double f = std::min(double(m_value) / double(m_max), 1.0) * double(tr.width());
    if (thumb) {
        RECT r = thumb->Rect();
        const int w = r.width();
        r.left = LONG(double(tr.left) + f - double(w) / 2);
        r.right = r.left + w;
        thumb->SetRect(r);
    }
    if (fill) {
        RECT r = fill->Rect();
        r.right = LONG(double(r.left) + f);
        fill->SetRect(r);
    }
}

// The inverse of the placement above: on a track at 10, 200 wide, with maximum 100, x = 60 gives
// 25. Positions off the track give results outside the range, such as -5 for x = 0, and SetValue
// clamps them. Without a usable track the current value is returned, so the SetValue that follows
// changes nothing.
int CVxSliderViewEx::ValueAt(int x) const
{
    CVxWindow *track = Part(3);
    if (!track || track->Rect().width() <= 0)
        return m_value;
    const RECT tr = track->Rect();
    return int(double(x - tr.left) / double(tr.right - tr.left) * m_max);
}

void CVxSliderViewEx::OnChildLButtonDown(CVxOwnerEventDlg *, CVxWindow *child, POINT pt)
{
    // Pressing the thumb starts a drag without changing the value; pressing the track jumps
    // straight to the pointer.
    if (child->CommandId() == 5) {
        m_dragging = true;
        m_dragStart = pt;
        if (m_valueListener)
            m_valueListener->OnDragStarted(this);
    } else if (child->CommandId() == 3) {
        SetValue(ValueAt(pt.x), true, kReasonTrack);
    }
}

void CVxSliderViewEx::OnChildClick(CVxOwnerEventDlg *, CVxWindow *child, POINT)
{
    switch (child->CommandId()) {
    case 2:
        SetValue(m_value + m_step, true, kReasonIncrease);
        break;
    case 1:
        SetValue(m_value - m_step, true, kReasonDecrease);
        break;
    case 5:
        // A release over the thumb ends the drag here, a release elsewhere in OnChildLeave. The
        // flag ensures one OnDragEnded for each start.
        if (m_dragging) {
            m_dragging = false;
            if (m_valueListener)
                m_valueListener->OnDragEnded(this);
        }
        break;
    default:
        break;
    }
}

void CVxSliderViewEx::OnChildLeave(CVxOwnerEventDlg *, CVxWindow *child)
{
    if (child->CommandId() == 5 && m_dragging) {
        m_dragging = false;
        if (m_valueListener)
            m_valueListener->OnDragEnded(this);
    }
}

void CVxSliderViewEx::OnChildMouseMove(CVxOwnerEventDlg *, CVxWindow *child, POINT pt)
{
    // Moves are also reported for a thumb that is merely hovered, so both the drag flag and the
    // pushed state are required.
    if (child->CommandId() == 5 && m_dragging && (child->State() & kStatePushed))
        SetValue(ValueAt(pt.x), true, kReasonDrag);
}

BOOL CVxSliderViewEx::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_MOUSEWHEEL)
        return CVxOwnerEventDlg::ProcessMessage(host, message, wParam, lParam, result);
    // The hovered child is offered the wheel first. The base also marks the message handled when
    // no child is hovered, so m_handled alone does not show that a child used it.
    CVxOwnerEventDlg::ProcessMessage(host, message, wParam, lParam, result);
    if (m_handled && HoveredChild())
        return 1;
    const int delta = short(wParam >> 16);
    // Turning the wheel towards the user (negative delta) raises the value. Only the sign counts:
    // a delta of -240 still moves one step.
    const bool changed = m_wheel && SetValue(delta < 0 ? m_value + m_step : m_value - m_step, true, kReasonWheel);
    // At either end of the range nothing changes, so the wheel is left unhandled.
    m_handled = changed ? 1 : 0;
    return 1;
}

// --- line ---

HRESULT CVxLineViewEx::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "linecolor")) {
        m_line = ParseArgbOrRgb(value);
        return S_OK;
    }
    if (Is(name, "hover_linecolor") || Is(name, "push_linecolor")) {
        // The flag records that the colour was given, so a state without its own colour falls back
        // to the next choice in CurrentColour.
        const bool hover = Is(name, "hover_linecolor");
        (hover ? m_hoverLine : m_pushLine) = ParseArgbOrRgb(value);
        (hover ? m_hoverSet : m_pushSet) = true;
        return S_OK;
    }
    return SetInt({{"dashstyle", &m_dash}, {"startcap", &m_startCap}, {"endcap", &m_endCap}, {"vertical", &m_vertical}},
                  name, value)
               ? S_OK
               : E_FAIL;
}

std::uint32_t CVxLineViewEx::CurrentColour() const
{
    // Pushed is tested before hover because a pressed control usually has both states.
    if (m_pushSet && (m_state & kStatePushed))
        return m_pushLine;
    if (m_hoverSet && (m_state & kStateHover))
        return m_hoverLine;
    return m_line;
}

BOOL CVxLineViewEx::NeedRedrawOnStateChange()
{
    // A state change is visible only if a given state colour differs from the normal one, unless
    // the base already wants the redraw.
    return CVxWindow::NeedRedrawOnStateChange() || (m_hoverSet && m_hoverLine != m_line) ||
           (m_pushSet && m_pushLine != m_line);
}

BOOL CVxLineViewEx::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return 1;
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    const plus::Color colour(CurrentColour());
    // The pen is as thick as the rectangle's short side and centred on it, so the stroke fills the
    // area: with top 10 and height 3, y is 11 and the pen 3 wide.
    if (m_vertical) {
        const qreal x = m_rect.left + m_rect.width() / 2;
        g.DrawLine(plus::Pen(colour, m_rect.width()), x, m_rect.top, x, m_rect.bottom - 1);
    } else {
        const qreal y = m_rect.top + m_rect.height() / 2;
        g.DrawLine(plus::Pen(colour, m_rect.height()), m_rect.left, y, m_rect.right - 1, y);
    }
    return 1;
}

// --- gradient ---

HRESULT LinearGradientCtrl::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    // Any alpha digits are stripped, since the separate alpha attribute applies to both colours.
    if (Is(name, "startcolor") || Is(name, "stopcolor")) {
        (Is(name, "startcolor") ? m_start : m_stop) = ParseHex(Text(value), -1) & 0xFFFFFFu;
        return S_OK;
    }
    return SetInt({{"alpha", &m_alpha}, {"angle", &m_angle}}, name, value) ? S_OK : E_FAIL;
}

BOOL LinearGradientCtrl::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    if (m_rect.width() <= 0 || m_rect.height() <= 0)
        return 1;
    // The gradient line through the centre at the angle, spanning the rectangle.
    const double a = double(m_angle) * M_PI / 180.0;
    const double cx = m_rect.left + m_rect.width() / 2.0, cy = m_rect.top + m_rect.height() / 2.0;
    // Half the rectangle's extent along the gradient direction. For 200 x 100 it is 100 at 0
    // degrees, 50 at 90 and about 106 at 45, so both end colours fall on the rectangle's edge or
    // corners.
    const double half = (std::abs(std::cos(a)) * m_rect.width() + std::abs(std::sin(a)) * m_rect.height()) / 2.0;
    const plus::PointF p1{cx - std::cos(a) * half, cy - std::sin(a) * half};
    const plus::PointF p2{cx + std::cos(a) * half, cy + std::sin(a) * half};
    // Clamped before the shift so that an out-of-range value cannot wrap into a different alpha.
    const std::uint32_t alpha = std::uint32_t(std::clamp(m_alpha, 0, 255)) << 24;
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    g.FillRectangle(plus::LinearGradientBrush(p1, p2, plus::Color(alpha | m_start), plus::Color(alpha | m_stop)),
                    plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())});
    return 1;
}

// --- sync-status button ---

std::uint32_t CVxSyncStatusDlgBtn::ModifyState(std::uint32_t add, std::uint32_t remove)
{
    // Direct children receive the same change first; their return values are dropped and the
    // button's own is returned.
    for (auto &c : m_children)
        c->ModifyState(add, remove);
    return CVxDialogButton::ModifyState(add, remove);
}

} // namespace vx

/*
 * Implements the toolkit's clickable and picture widgets: image and skin buttons, lines, check and
 * radio boxes, frame images, icons and a slider. Attributes go to the base class first and are
 * tried here when it rejects them. Window messages then drive each widget: the size query adjusts
 * the size the base computed, painting draws skin frames into the context passed in wParam, and
 * mouse messages change state. Button groups and radio boxes share their checked state through
 * VxWindowRegistry, and the slider reports movement to its host window, which can refuse it.
 */
#include "VxButtons.h"

#include "VxDpi.h"
#include "VxSkin.h"

#include <tinyxml.h>

#include <algorithm>

namespace vx {

using namespace attr;

namespace {

// The right and bottom edges are outside, so a point on the border between two touching rectangles
// belongs to just one of them.
bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The base answer with each non-zero dimension of the skin's frame replaced.
void FrameSize(CVxSkinBase *skin, SIZE *size, const std::function<int(int)> &scale)
{
    // A zero dimension in the skin leaves the caller's value alone, so a missing skin or an empty
    // one keeps the size measured before.
    if (!skin || !size)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    if (s.cx)
        size->cx = scale(s.cx);
    if (s.cy)
        size->cy = scale(s.cy);
}

int Identity(int n) { return n; }

} // namespace

// --- imgbtn ---

void CVxImageBtnWnd::Paint(HDC dc)
{
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    int state = SkinState();
    // Once a member of the group is checked, the frame depends on this button's own bits alone: 2
    // for checked or pushed, 1 for hover, otherwise 0. Until then the SkinState() value stands.
    if (!m_group.empty() && VxWindowRegistry::Instance().IsGroupChecked(m_group))
        state = (m_state & (kStateChecked | kStatePushed)) ? 2 : (m_state & kStateHover) ? 1 : 0;
    if (CVxSkinBase *skin = Skin(m_skin))
        skin->DrawEx(dc, m_rect, state, DpiAware(), 255);
    if (CVxSkinBase *ico = Skin(m_ico)) {
        SIZE s;
        ico->GetSkinSize(&s);
        const int x = m_rect.left + (m_rect.width() - s.cx) / 2;
        // An m_icoTop below 1 centres the icon vertically; other values are a distance from the
        // top edge. A 16 pixel icon in a button 40 high is centred at offset 12.
        const int y = m_icoTop < 1 ? m_rect.top + (m_rect.height() - s.cy) / 2 : m_rect.top + m_icoTop;
        ico->DrawEx(dc, RECT{x, y, x + s.cx, y + s.cy}, 0, DpiAware(), 255);
        // The mask covers the whole button and is drawn after the icon, so it lies on top of it
        // until the button is hovered or checked.
        if (!(m_state & (kStateHover | kStateChecked)))
            if (CVxSkinBase *mask = Skin(m_mask))
                mask->DrawEx(dc, m_rect, 0, DpiAware(), 255);
    }
    if (!m_caption.empty()) {
        RECT calc{0, 0, 0, 0};
        // DT_CALCRECT measures the text without drawing it; the height sets the caption's
        // rectangle and the width decides whether it must grow.
        DrawTextW(dc, m_caption.c_str(), int(m_caption.size()), &calc, DT_CALCRECT | DT_SINGLELINE);
        RECT r{m_rect.left, m_rect.top + m_captionTop, m_rect.right, m_rect.top + m_captionTop + calc.height()};
        if (calc.width() > r.width()) {
            // A caption wider than the button spreads evenly beyond both sides, rounded up so that
            // it fits: text of 51 in a button of 40 grows by 6 on each side, to 52.
            const int grow = (calc.width() - r.width() + 1) / 2;
            r.left -= grow;
            r.right += grow;
        }
        VxFontPool::Instance().DrawTextCentered(dc, m_caption.c_str(), int(m_caption.size()), r);
    }
    EndTextPaint(dc, &ctx);
}

BOOL CVxImageBtnWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        Paint(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    if (message == fmwin::WM_LBUTTONUP) {
        m_handled = 1;
        // Clicking the checked button unchecks it, so a group of image buttons can end up with
        // none checked, unlike a group of radio boxes. The release position is not tested.
        if (!m_group.empty()) {
            if (m_state & kStateChecked)
                ModifyState(0, kStateChecked);
            else
                VxWindowRegistry::Instance().CheckInGroup(this, m_group);
        }
        return 1;
    }
    return CVxImageWnd::ProcessMessage(host, message, wParam, lParam, result);
}

// --- skinbtn ---

HRESULT CVxSkinBtnWnd::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin")) {
        m_skin = Text(value);
        return S_OK;
    }
    return E_FAIL;
}

// A skin set on the element itself wins over the one from its style.
std::string CVxSkinBtnWnd::SkinName() const { return m_skin.empty() ? Style()->skin : m_skin; }

BOOL CVxSkinBtnWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (CVxSkinBase *skin = Skin(SkinName()))
            skin->DrawEx(dc, m_rect, SkinState(), DpiAware(), 255);
        // The text is painted with m_border at 0, and the real value is put back right after, so
        // the change is not seen outside this call.
        const std::uint32_t border = m_border;
        m_border = 0;
        OnTextPaint(dc);
        m_border = border;
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        SIZE *size = reinterpret_cast<SIZE *>(lParam);
        if (size && m_posCount != 4) {
            // The raw frame size is put in first and both dimensions are scaled together
            // afterwards; scaling inside FrameSize as well would scale the skin's size twice.
            FrameSize(Skin(SkinName()), size, Identity);
            size->cx = ScaleValue(size->cx);
            size->cy = ScaleValue(size->cy);
        }
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

// --- hr ---

HRESULT CVxLine::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "style")) {
        // The index in this table is passed to CreatePen as the pen style, so the order must match
        // PS_SOLID (0) to PS_DASHDOTDOT (4).
        static const char *const styles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot"};
        for (int i = 0; i < 5; ++i)
            if (Is(value, styles[i])) {
                m_penStyle = i;
                return S_OK;
            }
        return E_FAIL;
    }
    return SetInt({{"size", &m_size}}, name, value) ? S_OK : E_FAIL;
}

BOOL CVxLine::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    HDC dc = reinterpret_cast<HDC>(wParam);
    // The element's own colour comes first, then the style's; when neither is set the line is
    // black.
    const COLORREF colour = m_crbg != CLR_INVALID ? m_crbg : Style()->crbg;
    HPEN pen = CreatePen(m_penStyle, m_size, colour == CLR_INVALID ? 0 : colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, m_rect.left, m_rect.top, nullptr);
    // The line runs from the top left to the bottom right corner, so it is level only when the
    // rectangle has no height.
    LineTo(dc, m_rect.right, m_rect.bottom);
    // The pen must be out of the context before it is deleted.
    SelectObject(dc, old);
    DeleteObject(pen);
    return 1;
}

// --- check and radio boxes ---

CVxChoiceBox::CVxChoiceBox(const char *skin, const char *skinCheck, int boxSize, int spacing, bool radio,
                           bool yaheiShift)
    : m_skinName(skin), m_skinCheck(skinCheck), m_boxSize(boxSize), m_spacing(spacing), m_radio(radio),
      m_yaheiShift(yaheiShift)
{
}

CVxChoiceBox::~CVxChoiceBox()
{
    // The registry was given this object's pointer, so it has to be withdrawn before the object
    // goes away.
    if (m_inGroup)
        VxWindowRegistry::Instance().RemoveFromGroup(this, m_group);
}

BOOL CVxChoiceBox::Load(const TiXmlElement *element)
{
    const BOOL ok = CVxWindow::Load(element);
    // Registration waits until the base has loaded the element, so that a group name set during
    // loading is already in m_group. The flag keeps a second Load from registering the box twice.
    if (m_radio && !m_inGroup) {
        VxWindowRegistry::Instance().AddToGroup(this, m_group);
        m_inGroup = true;
    }
    return ok;
}

HRESULT CVxChoiceBox::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin") || Is(name, "skin_check")) {
        (Is(name, "skin") ? m_skinName : m_skinCheck) = Text(value);
        return S_OK;
    }
    // Radio and check boxes know different names: "checkbox_size" fails on a radio box, and
    // "group" or "radiobox_size" fails on a check box.
    if (m_radio) {
        if (Is(name, "group")) {
            m_group = Text(value);
            return S_OK;
        }
        return SetInt({{"check", &m_check}, {"radiobox_size", &m_boxSize}, {"text_spacing", &m_spacing}}, name, value)
                   ? S_OK
                   : E_FAIL;
    }
    return SetInt({{"check", &m_check},
                   {"checkbox_size", &m_boxSize},
                   {"checkbox_sizeH", &m_boxHeight},
                   {"text_spacing", &m_spacing},
                   {"unique_id", &m_uniqueId}},
                  name, value)
               ? S_OK
               : E_FAIL;
}

RECT CVxChoiceBox::BoxRect() const
{
    // ScaleValue is not callable on a const object, hence the cast.
    auto *self = const_cast<CVxChoiceBox *>(this);
    const int w = self->ScaleValue(m_boxSize);
    if (m_radio) {
        int top = m_rect.top + (m_rect.height() - w) / 2;
        if (m_yaheiShift && VxFontPool::Instance().IsYaHeiFace())
            ++top;
        return RECT{m_rect.left, top, m_rect.left + w, top + w};
    }
    const int h = self->ScaleValue(m_boxHeight < 1 ? m_boxSize : m_boxHeight);
    // A check box of 16 in a row 20 high is centred with 2 pixels above it; one of 24 is cut to
    // the row's height instead. A radio box stays square and is centred in either case.
    if (h < m_rect.height()) {
        const int top = m_rect.top + (m_rect.height() - h) / 2;
        return RECT{m_rect.left, top, m_rect.left + w, top + h};
    }
    return RECT{m_rect.left, m_rect.top, m_rect.left + w, m_rect.bottom};
}

void CVxChoiceBox::OnButtonUp(POINT pt)
{
    // A radio box is checked wherever the button is released and is not unchecked by a click. A
    // check box toggles, but only when the release lies inside it, so dragging away cancels the
    // click.
    if (m_radio) {
        VxWindowRegistry::Instance().CheckInGroup(this, m_group);
        NotifyInvalidateRect(m_rect);
    } else if (Contains(m_rect, pt)) {
        // Both arguments are evaluated before the call, so they see the same old state and exactly
        // one of them carries the checked bit.
        ModifyState(Checked() ? 0 : kStateChecked, Checked() ? kStateChecked : 0);
        NotifyInvalidateRect(m_rect);
    }
}

BOOL CVxChoiceBox::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    // Painting and measuring share this indent; if they differed, the text would no longer fit the
    // width reserved for it.
    const int indent = ScaleValue(m_spacing + m_boxSize);
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (CVxSkinBase *skin = Skin(Checked() ? m_skinCheck : m_skinName))
            skin->DrawEx(dc, BoxRect(), SkinState(), DpiAware(), 255);
        // OnTextPaint takes no rectangle or format, so the members are changed for the call and
        // restored afterwards. Leaving the shifted m_rect in place would move the text further
        // right with each repaint.
        const RECT saved = m_rect;
        const UINT savedFormat = m_textFormat;
        m_rect.left += indent;
        // DT_BOTTOM is removed because it would compete with the vertical centring added here.
        m_textFormat = (Style()->textmode | DT_VCENTER) & ~UINT(DT_BOTTOM);
        const std::uint32_t force = m_forceUpdateStyle;
        m_forceUpdateStyle = 0;
        OnTextPaint(dc);
        m_forceUpdateStyle = force;
        m_textFormat = savedFormat;
        m_rect = saved;
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // A position with all four edges fixes the size; otherwise the box and
        // its gap come before the text.
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam); size && m_posCount != 4) {
            size->cx += indent;
            // The row is at least as tall as the box, even when the text is lower.
            size->cy = std::max<LONG>(size->cy, ScaleValue(m_boxHeight < 1 ? m_boxSize : m_boxHeight));
        }
        return 1;
    }
    if (message == fmwin::WM_LBUTTONUP) {
        m_handled = 1;
        OnButtonUp(POINT{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)});
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

// --- frame images ---

HRESULT CVxFrameImage::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin")) {
        m_skin = Text(value);
        return S_OK;
    }
    return SetInt({{"sub", &m_sub}, {"alpha", &m_alpha}}, name, value) ? S_OK : E_FAIL;
}

// The qualifier is needed: inside this class a plain Skin finds this member and hides the lookup
// by name.
CVxSkinBase *CVxFrameImage::Skin() const { return attr::Skin(m_skin); }

BOOL CVxFrameImage::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        Paint(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // Four given edges already fix the size, so the skin must not change it.
        if (m_posCount == 4)
            return 1;
        // ScaledSize() decides whether the skin's size is scaled for the display or taken in raw
        // pixels.
        if (ScaledSize())
            FrameSize(Skin(), reinterpret_cast<SIZE *>(lParam), [this](int n) { return ScaleValue(n); });
        else
            FrameSize(Skin(), reinterpret_cast<SIZE *>(lParam), Identity);
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

void CVxImageEx::Paint(HDC dc)
{
    // Here alpha runs from 0 to 255, and values outside that range are clamped.
    if (CVxSkinBase *skin = Skin())
        skin->DrawEx(dc, m_rect, m_sub, DpiAware(), std::clamp(m_alpha, 0, 255));
}

HRESULT CVxImageRotale::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxFrameImage::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"angle", &m_angle}}, name, value) ? S_OK : E_FAIL;
}

void CVxImageRotale::Paint(HDC dc)
{
    CVxSkinBase *skin = Skin();
    if (!skin)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    // m_sub selects the frame: with frames 20 wide, frame 2 covers columns 40 to 60.
    const RECT source{s.cx * m_sub, 0, s.cx * (m_sub + 1), s.cy};
    // Without rotation the part is drawn directly and no GDI+ context is set up.
    if (m_angle == 0) {
        skin->DrawPart(dc, m_rect, source);
        return;
    }
    const int w = m_rect.width(), h = m_rect.height();
    plus::Graphics g(dc);
    // The origin moves to the middle of the widget before the rotation, so the picture turns about
    // its centre and not about the window's corner.
    g.TranslateTransform(m_rect.left + w / 2, m_rect.top + h / 2);
    g.RotateTransform(m_angle);
    // The rectangle is laid around the new origin. Adding w to -w / 2 keeps odd sizes whole: a
    // width of 25 runs from -12 to 13.
    skin->DrawGdiplus(&g, RECT{-w / 2, -h / 2, -w / 2 + w, -h / 2 + h}, source, nullptr);
    g.ResetTransform();
}

HRESULT CVxImgGray::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxFrameImage::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"gray", &m_gray}}, name, value) ? S_OK : E_FAIL;
}

void CVxImgGray::Paint(HDC dc)
{
    CVxSkinBase *skin = Skin();
    if (!skin)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    // The source is the first frame, whatever "sub" says; "alpha" has no effect here either.
    const RECT source{0, 0, s.cx, s.cy};
    if (m_gray)
        skin->DrawGray(dc, m_rect, source);
    else
        skin->DrawPart(dc, m_rect, source);
}

HRESULT CVxImgbtnsized::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxFrameImage::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skinmid")) {
        m_skinMid = Text(value);
        return S_OK;
    }
    return SetInt({{"left", &m_left}}, name, value) ? S_OK : E_FAIL;
}

void CVxImgbtnsized::Paint(HDC dc)
{
    // Pushed takes precedence over hover, and both layers use the same frame number so that they
    // change together.
    const int state = (m_state & kStatePushed) ? 2 : (m_state & kStateHover) ? 1 : 0;
    if (CVxSkinBase *skin = Skin())
        skin->Draw(dc, m_rect, state);
    // The middle skin is drawn over the first one, inset by m_left on both sides: in a widget 200
    // wide with m_left 30 it covers 30 to 170.
    if (CVxSkinBase *mid = attr::Skin(m_skinMid))
        mid->Draw(dc, RECT{m_rect.left + m_left, m_rect.top, m_rect.right - m_left, m_rect.bottom}, state);
}

// --- storageimageex ---

HRESULT CVxStorageImageEx::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxStorageImage::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"alpha", &m_alpha}}, name, value) ? S_OK : E_FAIL;
}

BOOL CVxStorageImageEx::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxStorageImage::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    plus::ImageAttributes attributes;
    plus::ColorMatrix m;
    // This alpha is a percentage, unlike the 0 to 255 of the frame images. Entry [3][3] of the
    // matrix scales the picture's own alpha: 50 gives 0.5, values above 100 count as 1 and
    // negative ones as 0.
    m.m[3][3] = std::min(1.0f, float(std::max(0, m_alpha)) / 100.0f);
    attributes.SetColorMatrix(&m);
    PaintFile(reinterpret_cast<HDC>(wParam), &attributes);
    return 1;
}

// --- hicon ---

CVxHIcon::~CVxHIcon()
{
    // The image is released only with "autodel" set to 1; otherwise it stays in the table for
    // whoever put it there.
    if (m_autoDel == 1 && m_imageId)
        VxImageTable::Instance().Release(m_imageId);
}

HRESULT CVxHIcon::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "handle")) {
        const int id = StrToInt(Text(value));
        // The image being replaced is released under the same rule as in the destructor. Setting
        // the same id again must not release it, since it stays in use.
        if (m_autoDel == 1 && m_imageId && m_imageId != id)
            VxImageTable::Instance().Release(m_imageId);
        m_imageId = id;
        return S_OK;
    }
    return SetInt({{"autodel", &m_autoDel}}, name, value) ? S_OK : E_FAIL;
}

BOOL CVxHIcon::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    // With no id, or one the table does not know, nothing is drawn, yet the message still counts
    // as handled.
    if (const plus::Bitmap *icon = m_imageId ? VxImageTable::Instance().Find(m_imageId) : nullptr) {
        plus::Graphics g(reinterpret_cast<HDC>(wParam));
        g.DrawImage(icon, plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())},
                    0, 0, icon->GetWidth(), icon->GetHeight());
    }
    return 1;
}

// --- slider ---

HRESULT VxSlider::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "sliderpos")) {
        // Setting the position from outside clamps it to 0 to 100 and moves the thumb without
        // notifying the host; notifications come from dragging and clicking.
        const int p = std::clamp(StrToInt(Text(value)), 0, 100);
        if (p != m_pos) {
            m_pos = p;
            PlaceThumb();
        }
        return S_OK;
    }
    if (Is(name, "skinbg") || Is(name, "skin")) {
        (Is(name, "skin") ? m_skin : m_skinBg) = Text(value);
        return S_OK;
    }
    return SetInt({{"bgleftmargin", &m_bgLeft},
                   {"bgrightmargin", &m_bgRight},
                   {"bgtopmargin", &m_bgTop},
                   {"bgbottommargin", &m_bgBottom}},
                  name, value)
               ? S_OK
               : E_FAIL;
}

int VxSlider::ThumbWidth() const
{
    if (CVxSkinBase *skin = Skin(m_skin)) {
        SIZE s;
        skin->GetSkinSize(&s);
        return s.cx;
    }
    // Without a thumb skin a width of 10 keeps the slider's arithmetic and hit testing working.
    return 10;
}

int VxSlider::PercentAt(int left) const
{
    // The thumb's left edge can travel over the width minus the thumb. With a width of 210 and a
    // thumb of 10, an edge 51 pixels in gives 51 * 100 / 200 = 25 percent. A slider no wider than
    // its thumb answers 0, which avoids dividing by zero.
    const int span = m_rect.width() - ThumbWidth();
    return span > 0 ? (left - m_rect.left) * 100 / span : 0;
}

void VxSlider::PlaceThumb()
{
    const int w = ThumbWidth();
    // This is the reverse of PercentAt, with rounding: in the same slider, 25 percent puts the
    // edge at 50, so a thumb dragged to 51 shifts by a pixel when it is placed anew.
    const int left = m_rect.left + (m_rect.width() - w) * m_pos / 100;
    m_thumb = RECT{left, m_rect.top, left + w, m_rect.bottom};
}

LRESULT VxSlider::Notify(UINT code, int oldPos, int newPos)
{
    VxNmSlider record;
    record.hdr.hwndFrom = m_host;
    record.hdr.code = code;
    record.id = m_id;
    record.oldPos = oldPos;
    record.newPos = newPos;
    if (fmwin::IsWindow(m_host))
        fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
    return record.result;
}

bool VxSlider::MoveThumbTo(int left)
{
    const int w = m_thumb.width();
    // The inner max keeps the upper bound from falling below the lower one when the slider is
    // narrower than the thumb; std::clamp is undefined for such a range.
    left = std::clamp<int>(left, m_rect.left, std::max<int>(m_rect.left, m_rect.right - w));
    const int oldPercent = PercentAt(m_thumb.left), newPercent = PercentAt(left);
    const RECT before = m_thumb;
    m_thumb.left = left;
    m_thumb.right = left + w;
    // The host is asked only when the whole percentage changes; smaller moves go through silently.
    // During the call the thumb is already at its new place while m_pos still has the old value,
    // and a non-zero answer puts the thumb back.
    if (oldPercent != newPercent && Notify(kNotifySliderMoving, oldPercent, newPercent) != 0) {
        m_thumb = before;
        return false;
    }
    m_pos = newPercent;
    return true;
}

std::uint32_t VxSlider::ModifyState(std::uint32_t add, std::uint32_t remove)
{
    const std::uint32_t old = CVxWindow::ModifyState(add, remove);
    // A drag ends here, when a call removes exactly the pushed bit and adds nothing, and not in
    // the button-up message. The flag is cleared before the host is notified, so a nested call
    // cannot report the release twice.
    if (m_dragging && add == 0 && remove == kStatePushed) {
        m_dragging = false;
        NotifyInvalidateRect(m_rect);
        Notify(kNotifySliderReleased, m_pos, m_pos);
    }
    return old;
}

void VxSlider::Paint(HDC dc)
{
    if (CVxSkinBase *bg = Skin(m_skinBg))
        bg->Draw(dc, RECT{m_rect.left + m_bgLeft, m_rect.top + m_bgTop, m_rect.right - m_bgRight, m_rect.bottom - m_bgBottom},
                 0);
    // While dragging, the thumb shows frame 2 even if the pointer has left it.
    if (CVxSkinBase *thumb = Skin(m_skin))
        thumb->Draw(dc, m_thumb, m_dragging ? 2 : m_overThumb ? 1 : 0);
}

BOOL VxSlider::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    switch (message) {
    case fmwin::WM_PAINT:
        m_handled = 1;
        Paint(reinterpret_cast<HDC>(wParam));
        return 1;
    case fmwin::WM_WINDOWPOSCHANGED:
        // The base handles the new position first; the thumb is then placed from m_rect and m_pos,
        // which keeps the percentage when the slider is resized.
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        PlaceThumb();
        return 1;
    case fmwin::WM_LBUTTONDOWN:
        m_handled = 1;
        m_dragging = true;
        // Pressing on the thumb remembers where it was gripped, so it does not jump under the
        // pointer. Pressing beside it centres the thumb on the pointer, and half its width becomes
        // the grip: a press at x 100 with a thumb of 10 asks for a left edge of 95.
        if (Contains(m_thumb, pt))
            m_grab = pt.x - m_thumb.left;
        else {
            m_grab = m_thumb.width() / 2;
            MoveThumbTo(pt.x - m_thumb.width() / 2);
        }
        NotifyInvalidateRect(m_rect);
        return 1;
    case fmwin::WM_MOUSEMOVE:
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        m_overThumb = Contains(m_thumb, pt);
        if (m_dragging) {
            const int before = m_thumb.left;
            MoveThumbTo(pt.x - m_grab);
            // A move that was refused, or clamped at the end of the track, leaves the thumb where
            // it was and needs no repaint.
            if (m_thumb.left != before)
                NotifyInvalidateRect(m_rect);
        }
        return 1;
    case fmwin::WM_MOUSELEAVE:
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // Leaving clears the hover mark only; m_dragging is untouched, so a drag can go on when
        // the pointer returns.
        m_overThumb = false;
        NotifyInvalidateRect(m_rect);
        return 1;
    case fmwin::WM_LBUTTONUP:
        m_handled = 1;
        return 1;
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

} // namespace vx

/*
 * Implements the windowless control: a rectangle inside a host window that has its own handle,
 * state bits, text and message procedure but no HWND. Load reads an element's attributes and finds
 * a first size; a container then places the control through PlaceIn, which sends
 * WM_WINDOWPOSCHANGED, and OnPlace asks for the size with WM_NCCALCSIZE. RedrawRegion paints the
 * background first and then the text through WM_PAINT. Parents are kept as handles and styles as
 * class names, both looked up at each use, so a destroyed parent reads as none and a reloaded
 * style takes effect at the next call.
 */
#include "VxWindow.h"

#include "VxDpi.h"
#include "VxSkin.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vx {

namespace {

bool isWindowName(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }
// One cursor per thread; OnSetCursor writes it and the host's thread reads it back through
// CurrentCursor.
thread_local int t_cursor = kCursorArrow;

} // namespace

int CurrentCursor() { return t_cursor; }
void SetCurrentCursor(int cursor) { t_cursor = cursor; }

// --- Layout parameters ---

HRESULT VxWin::VxLayoutParam::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxObject::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    // Names outside the prefix are refused before any table is searched.
    if (!name || std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
        return E_FAIL;
    // Without an owner there is no DPI setting to follow, so the number stays as written.
    auto scale = [&](int n) { return owner ? owner->ScaleValue(n) : n; };
    const struct {
        const char *name;
        int *field;
    } scaled[] = {{"layout_margin_left", &marginLeft}, {"layout_margin_right", &marginRight},
                  {"layout_margin_top", &marginTop},   {"layout_margin_bottom", &marginBottom},
                  {"layout_min_width", &minWidth},     {"layout_max_width", &maxWidth},
                  {"layout_min_height", &minHeight},   {"layout_max_height", &maxHeight},
                  {"layout_place_holder", &placeHolder}};
    int *field = nullptr;
    int stored = 0;
    for (const auto &s : scaled) {
        if (isWindowName(name, s.name)) {
            field = s.field;
            stored = scale(StrToInt(value));
        }
    }
    if (isWindowName(name, "layout_float")) {
        field = &isFloat;
        stored = StrToInt(value);
    } else if (isWindowName(name, "layout_width") || isWindowName(name, "layout_height")) {
        // -1 and -2 are modes, not lengths: OnCalcSize takes -1 as the measured text and -2 as the
        // size offered. They must not be scaled, since at a scale of 2 a -1 would turn into -2.
        // Other negative numbers become 0.
        field = isWindowName(name, "layout_width") ? &width : &height;
        stored = value ? std::atoi(value) : 0;
        if (stored != -1 && stored != -2)
            stored = std::max(0, scale(stored));
    }
    if (!field)
        return E_FAIL;
    // The parent is asked for a new layout only for a real change after loading; while loading,
    // the placement still follows.
    const bool changed = *field != stored;
    *field = stored;
    if (changed && !loading && owner)
        owner->NotifyInvalidate();
    return S_OK;
}

// --- Registry ---

VxWindowRegistry &VxWindowRegistry::Instance()
{
    // Living on past the end of the program lets controls with static lifetime still unregister in
    // their destructors.
    static VxWindowRegistry *registry = new VxWindowRegistry; // never destroyed
    return *registry;
}

// Counting up before use gives each control a new number. 0 is kept free for "no window", as
// Parent and HitTest use it.
std::uint32_t VxWindowRegistry::Register(CVxWindow *control)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const std::uint32_t handle = ++m_counter;
    m_windows[handle] = control;
    return handle;
}

void VxWindowRegistry::Unregister(std::uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_windows.erase(handle);
}

// Null for a handle that was removed. The lock covers the lookup only, so the caller must know
// that the control stays alive while the pointer is used.
CVxWindow *VxWindowRegistry::GetWindow(std::uint32_t handle)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    auto it = m_windows.find(handle);
    return it == m_windows.end() ? nullptr : it->second;
}

// Groups hold plain pointers and the base destructor takes out only the handle, so a control has
// to leave its groups before it is destroyed.
void VxWindowRegistry::AddToGroup(CVxWindow *control, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    m_groups[name].push_back(control);
}

void VxWindowRegistry::RemoveFromGroup(CVxWindow *control, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    std::vector<CVxWindow *> &list = m_groups[name];
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

// Makes control the one checked member of the group; null unchecks the whole group. Only members
// that lose their check are reported for repainting, the newly checked one is left to the caller.
void VxWindowRegistry::CheckInGroup(CVxWindow *control, const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    if (control)
        control->ModifyState(kStateChecked, 0);
    for (CVxWindow *other : m_groups[name]) {
        if (other == control || !(other->State() & kStateChecked))
            continue;
        other->ModifyState(0, kStateChecked);
        // This call looks up the parents in the registry again on the same thread, which is why
        // the mutex has to be recursive.
        other->NotifyInvalidateRect(other->Rect());
    }
}

// Asking for an unknown group creates it empty and answers false.
bool VxWindowRegistry::IsGroupChecked(const std::string &name)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    for (CVxWindow *w : m_groups[name])
        if (w->State() & kStateChecked)
            return true;
    return false;
}

// --- CVxWindow ---

CVxWindow::CVxWindow() : m_layout(this) { m_handle = VxWindowRegistry::Instance().Register(this); }

// From here on the handle resolves to null, so children that still store it simply find no parent.
CVxWindow::~CVxWindow() { VxWindowRegistry::Instance().Unregister(m_handle); }

CVxWindow *CVxWindow::Parent() const { return m_parent ? VxWindowRegistry::Instance().GetWindow(m_parent) : nullptr; }

// Not null: an unknown class gives the default style.
const VxStyle *CVxWindow::Style() const { return VxStylePool::Instance().FindStyle(m_class); }

// Asks for a new placement, not for a repaint. Without a container as parent nothing happens.
void CVxWindow::NotifyInvalidate()
{
    CVxWindow *parent = Parent();
    if (parent && parent->IsContainer())
        parent->RepositionChild(this);
}

// The cast cuts towards zero: 5 at a scale of 1.5 is 7.5 and becomes 7.
int CVxWindow::ScaleValue(int n)
{
    if (m_dpiAware && VxDpi::Instance().IsEnabled())
        return int(float(n) * VxDpi::Instance().GetScale());
    return n;
}

// Not an exact inverse because both directions cut: 7 at 1.5 comes back as 4, not 5.
int CVxWindow::UnscaleValue(int n)
{
    if (m_dpiAware && VxDpi::Instance().IsEnabled())
        return int(float(n) / VxDpi::Instance().GetScale());
    return n;
}

// Reads two or four components separated by commas. Each may carry, in this order, '|' for the
// centre, '-' for the far edge and 'w' or 'h' for a size, followed by a number. A null or empty
// value changes nothing.
bool CVxWindow::ParsePosition(const char *value)
{
    if (!value || !*value)
        return true;
    VxPosComponent parsed[4];
    int count = 0;
    const char *p = value;
    int raw[4] = {};
    bool widthForm[4] = {}, heightForm[4] = {};
    while (count < 4) {
        VxPosComponent &c = parsed[count];
        if (*p == '|') {
            c.centre = true;
            ++p;
        }
        if (*p == '-') {
            c.farEdge = true;
            ++p;
        }
        if (*p == 'w') {
            widthForm[count] = true;
            ++p;
        }
        if (*p == 'h') {
            heightForm[count] = true;
            ++p;
        }
        // A leading '-' was consumed above as the far-edge mark, so it is not part of the number.
        raw[count] = StrToInt(p);
        c.value = raw[count];
        ++count;
        const char *comma = std::strchr(p, ',');
        if (!comma)
            break;
        p = comma + 1;
    }
    // One or three components drop the position altogether, and Load then goes by the "width" and
    // "height" attributes.
    if (count != 2 && count != 4) {
        m_posCount = 0;
        return true;
    }
    // "10,5,w100,h20" becomes the edges 10, 5, 110 and 25. In a pair of two components the size
    // marks have no effect.
    if (count == 4) {
        // A width or height form adds the first (second) component's number as written.
        if (widthForm[2])
            parsed[2].value = raw[2] + raw[0];
        if (heightForm[3])
            parsed[3].value = raw[3] + raw[1];
    }
    // A position replaces sizes from attributes. If the fixed or full flags stayed, OnPlace would
    // use them to overwrite the size that follows from the position.
    m_sizeFlags &= ~(kSizeFixedWidth | kSizeFullWidth | kSizeFixedHeight | kSizeFullHeight);
    m_sizeFlags |= kSizeAutoWidth | kSizeAutoHeight;
    for (int i = 0; i < count; ++i) {
        // Scaled after the sums, so a right edge of 110 at 1.5 is 165 and is cut only once.
        parsed[i].value = ScaleValue(parsed[i].value);
        m_pos[i] = parsed[i];
    }
    m_posCount = count;
    return true;
}

// Tries the base class, then the control's own names, and at last the layout parameters. Both 0
// and 1 are success to callers that test for >= 0; an unknown word for an alignment fails and
// keeps the old one.
HRESULT CVxWindow::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxObject::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    const char *v = value ? value : "";
    if (isWindowName(name, "class")) {
        m_class = v;
        return 0;
    }
    if (isWindowName(name, "id")) {
        m_id = StrToInt(v);
        return 1;
    }
    if (isWindowName(name, "alphatxt")) {
        // "-1" becomes 0xFFFFFFFF, the value that OnTextPaint reads as "use the style's alpha".
        m_textAlpha = std::uint32_t(StrToInt(v));
        return 0;
    }
    if (isWindowName(name, "crbg")) {
        m_crbg = ParseColor(v);
        return 1;
    }
    if (isWindowName(name, "crtext")) {
        m_crtext = ParseColor(v);
        return 1;
    }
    if (isWindowName(name, "font")) {
        m_fontCode = std::uint16_t(ParseHex(v, -1));
        return 1;
    }
    if (isWindowName(name, "href")) {
        m_href = Utf8ToWide(v);
        return 1;
    }
    if (isWindowName(name, "tip")) {
        m_tip = Utf8ToWide(v);
        return 1;
    }
    if (isWindowName(name, "valign")) {
        if (isWindowName(v, "top"))
            m_valign = kVAlignTop;
        else if (isWindowName(v, "middle"))
            m_valign = kVAlignMiddle;
        else if (isWindowName(v, "bottom"))
            m_valign = kVAlignBottom;
        else
            return E_FAIL;
        return 0;
    }
    if (isWindowName(name, "align")) {
        if (isWindowName(v, "left"))
            m_align = kAlignLeft;
        else if (isWindowName(v, "center"))
            m_align = kAlignCenter;
        else if (isWindowName(v, "right"))
            m_align = kAlignRight;
        else
            return E_FAIL;
        return 0;
    }
    if (isWindowName(name, "pos")) {
        // An empty value keeps the present position and triggers no layout.
        if (*v) {
            ParsePosition(v);
            if (!loading)
                NotifyInvalidate();
        }
        return 1;
    }
    const struct {
        const char *name;
        std::uint32_t *field;
        HRESULT result;
    } flags[] = {{"transparent", &m_transparent, 1},     {"headacceptlbtndownmsg", &m_headAcceptLButtonDown, 1},
                 {"userdata", &m_userData, 1},           {"notify", &m_notify, 1},
                 {"forceupdatestyle", &m_forceUpdateStyle, 0}, {"autofixtextrect", &m_autoFixTextRect, 0},
                 {"border", &m_border, 0},               {"correctdrawbg", &m_correctDrawBg, 0}};
    for (const auto &f : flags) {
        if (isWindowName(name, f.name)) {
            *f.field = std::uint32_t(StrToInt(v));
            return f.result;
        }
    }
    // Gets the original value, which may be null, and not the replaced v.
    return m_layout.SetAttribute(name, value, loading);
}

BOOL CVxWindow::Load(const TiXmlElement *element)
{
    if (!element)
        return 0;
    const TiXmlNode *first = element->FirstChild();
    // Only the first child node counts, so text behind a child element is not taken. Markers are
    // expanded here once; a string table loaded later does not change the text.
    m_text = first && first->ToText() ? ExpandStringMarkers(Utf8ToWide(first->Value())) : WString();
    // Cleared before the attributes are read, because a "pos" among them sets the automatic flags
    // that must survive.
    m_sizeFlags = 0;
    CVxObject::Load(element);
    const char *show = element->Attribute("show");
    if (show && *show)
        SetVisible(StrToInt(show) != 0);
    // A valid position settles the size by itself, so "width", "height" and "float" are not looked
    // at.
    if (m_posCount == 2 || m_posCount == 4)
        return 1;
    // Sorts one size attribute into three cases: "full" waits for the placement, a number above 0
    // is fixed, and a missing, zero or negative one is automatic. The right and bottom edges hold
    // plain lengths here until OnPlace sets the real origin.
    auto sizeRule = [&](const char *attr, LONG *edge, int *fixed, std::uint32_t fixedFlag, std::uint32_t autoFlag,
                        std::uint32_t fullFlag) {
        const char *text = element->Attribute(attr);
        const int n = text ? StrToInt(text) : 0;
        if (n == 0 && text && std::strcmp(text, "full") == 0) {
            *edge = 0;
            m_sizeFlags |= fullFlag;
        } else if (n > 0) {
            *edge = n;
            *fixed = n;
            m_sizeFlags |= fixedFlag;
        } else {
            *edge = 0;
            m_sizeFlags |= autoFlag;
        }
    };
    sizeRule("width", &m_rect.right, &m_fixedWidth, kSizeFixedWidth, kSizeAutoWidth, kSizeFullWidth);
    sizeRule("height", &m_rect.bottom, &m_fixedHeight, kSizeFixedHeight, kSizeAutoHeight, kSizeFullHeight);
    // The measurement depends on class, font and layout parameters, so it comes after the
    // attributes. With "width" fixed and "height" automatic only the height is taken from it.
    if (m_sizeFlags & (kSizeAutoWidth | kSizeAutoHeight)) {
        SIZE size;
        SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&size));
        if (m_sizeFlags & kSizeAutoWidth)
            m_rect.right = size.cx;
        if (m_sizeFlags & kSizeAutoHeight)
            m_rect.bottom = size.cy;
    }
    const char *floating = element->Attribute("float");
    m_sizeFlags |= floating && StrToInt(floating) != 0 ? kSizeFloating : kSizeNotFloating;
    return 1;
}

void CVxWindow::OnSetCursor() { t_cursor = Style()->cursor; }

// Removal is applied last, so a bit named in both arguments ends up cleared. Nothing is repainted;
// the old state is returned so that the caller can compare.
std::uint32_t CVxWindow::ModifyState(std::uint32_t add, std::uint32_t remove)
{
    const std::uint32_t old = m_state;
    m_state = (m_state | add) & ~remove;
    return old;
}

// Left and top belong to the control, right and bottom do not, so neighbours that share an edge
// are not both hit. With edges 0 and 10, x = 10 misses. The hidden state is not considered.
std::uint32_t CVxWindow::HitTest(POINT pt) const
{
    return pt.x >= m_rect.left && pt.x < m_rect.right && pt.y >= m_rect.top && pt.y < m_rect.bottom ? m_handle : 0;
}

// A skin that ignores the state does not settle the question, since the text may still change its
// font or colour with hover or push.
BOOL CVxWindow::NeedRedrawOnStateChange()
{
    const VxStyle *style = Style();
    if (!style->skin.empty()) {
        CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin(style->skin);
        if (skin && !skin->IgnoreState())
            return 1;
    }
    return style->crhover != CLR_INVALID || style->hoverfont != 0 || style->crbghover != CLR_INVALID ||
           style->crpush != CLR_INVALID || style->pushfont != 0;
}

// Disabled outranks pushed and pushed outranks hover, so a control that is both pushed and hovered
// gives 2. These are the frame numbers of a skin picture.
int CVxWindow::SkinState() const
{
    if (m_state & kStateDisabled)
        return 3;
    if (m_state & kStatePushed)
        return 2;
    if (m_state & kStateHover)
        return 1;
    return 0;
}

// The area children are placed in. Margins are taken off both sides without a limit, so edges 10
// and 110 with a margin of 8 give 18 and 102.
RECT CVxWindow::GetContentRect() const
{
    const VxStyle *style = Style();
    RECT r = m_rect;
    r.left += style->xMargin;
    r.right -= style->xMargin;
    r.top += style->yMargin;
    r.bottom -= style->yMargin;
    return r;
}

// With low 100, size 400 and value 20 the result is 120 from the near edge, 480 from the far edge,
// 320 from the centre, and 280 from the centre with the far mark.
int CVxWindow::Resolve(const VxPosComponent &c, int low, int size) const
{
    if (c.centre)
        return low + size / 2 + (c.farEdge ? -c.value : c.value);
    if (c.farEdge)
        return low + size - c.value;
    return low + c.value;
}

void CVxWindow::PlaceIn(const RECT &content)
{
    fmwin::WINDOWPOS pos;
    pos.x = m_posCount >= 2 ? Resolve(m_pos[0], content.left, content.width()) : content.left;
    pos.y = m_posCount >= 2 ? Resolve(m_pos[1], content.top, content.height()) : content.top;
    // The whole content size is offered, not what remains behind the origin; OnPlace and
    // OnCalcSize decide how much of it the control takes. Components three and four are resolved
    // there against this size.
    pos.cx = content.width();
    pos.cy = content.height();
    pos.flags = 0;
    SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void CVxWindow::RepositionChild(CVxWindow *child)
{
    if (child)
        child->PlaceIn(GetContentRect());
}

// A direct call that bypasses the message queue. Afterwards m_handled tells whether ProcessMessage
// knew the message, which a result of 0 alone does not show.
LRESULT CVxWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    m_handled = 0;
    LRESULT result = 0;
    ProcessMessage(nullptr, message, wParam, lParam, &result);
    return result;
}

void CVxWindow::SetParent(std::uint32_t parentHandle)
{
    m_parent = parentHandle;
    // Copied once and not followed later. It has to be set before Load, because ParsePosition and
    // the layout attributes scale while they are read.
    if (CVxWindow *parent = Parent())
        m_dpiAware = parent->m_dpiAware;
}

void CVxWindow::GetRect(RECT *out) const
{
    if (out)
        *out = m_rect;
}

void CVxWindow::SetVisible(bool show)
{
    // True when the wanted and the present state agree; returning here saves the parent a needless
    // layout.
    if (show == !(m_state & kStateHidden))
        return;
    ModifyState(show ? 0 : kStateHidden, show ? kStateHidden : 0);
    NotifyChildChanged("show");
}

// With deep, a hidden ancestor hides the control too, though its own bit is untouched and counts
// again when the ancestor is shown.
bool CVxWindow::IsVisible(bool deep) const
{
    if (m_state & kStateHidden)
        return false;
    if (deep)
        for (const CVxWindow *p = Parent(); p; p = p->Parent())
            if (p->m_state & kStateHidden)
                return false;
    return true;
}

bool CVxWindow::IsDisabled(bool deep) const
{
    if (m_state & kStateDisabled)
        return true;
    if (deep)
        for (const CVxWindow *p = Parent(); p; p = p->Parent())
            if (p->m_state & kStateDisabled)
                return true;
    return false;
}

// Takes the text as it is, without expanding markers. An automatic size is measured again from the
// same left and top, and the parent is told. Four position components fix the edges, so the text
// cannot change the size there. Repainting is up to the caller.
int CVxWindow::SetInnerText(const WString &text)
{
    m_text = text;
    if ((m_sizeFlags & (kSizeAutoWidth | kSizeAutoHeight)) && m_posCount != 4) {
        SIZE size;
        SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&size));
        if (m_sizeFlags & kSizeAutoWidth)
            m_rect.right = m_rect.left + size.cx;
        if (m_sizeFlags & kSizeAutoHeight)
            m_rect.bottom = m_rect.top + size.cy;
        NotifyChildChanged("text");
    }
    return 0;
}

void CVxWindow::NotifyChildChanged(const char *name)
{
    CVxWindow *parent = Parent();
    if (parent && parent->IsContainer())
        parent->OnChildChanged(this, name);
}

LRESULT CVxWindow::NotifyInvalidateRect(const RECT &rect)
{
    // A control that is hidden, itself or through an ancestor, or has no live host needs no
    // repaint, and the host is not bothered.
    if (!IsVisible(true) || !fmwin::IsWindow(m_host))
        return 0;
    VxNmInvalidate record;
    record.hdr.idFrom = std::uintptr_t(m_id);
    record.hdr.code = kNotifyInvalidateRect;
    record.handle = m_handle;
    record.rect = rect;
    // Sending, unlike posting, returns only after the host is done, so the record may live on the
    // stack.
    return fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, WPARAM(m_id), reinterpret_cast<LPARAM>(&record));
}

// The control's own code comes before its style's. With neither, force false returns the font
// cached last, possibly null, so that MeasureText can ask the ancestors; force true fetches the
// pool's font for code 0.
HFONT CVxWindow::GetFont(bool force)
{
    const std::uint16_t code = m_fontCode ? m_fontCode : Style()->font;
    if (code == 0 && !force)
        return m_font;
    m_font = VxFontPool::Instance().GetFont(code, m_dpiAware && VxDpi::Instance().IsEnabled());
    return m_font;
}

COLORREF CVxWindow::GetBackgroundColour() const
{
    const VxStyle *style = Style();
    COLORREF c = m_crbg != CLR_INVALID ? m_crbg : style->crbg;
    // A hover colour of the style beats even the colour set on the control itself.
    if ((m_state & kStateHover) && style->crbghover != CLR_INVALID)
        c = style->crbghover;
    return c;
}

BOOL CVxWindow::RedrawRegion(HDC dc, HRGN region)
{
    // A null region means that everything is to be painted.
    if (region && !RectInRegion(region, &m_rect))
        return 0;
    OnPaint(dc);
    // The hook is called with 1 before the text and with 0 after it. If it answers false to the
    // first call, the text and the second call are skipped, but the background is already drawn.
    if (m_paintHook && !m_paintHook->NotifyPaint(this, dc, m_rect, 1))
        return 1;
    SendMessage(fmwin::WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
    if (m_paintHook)
        m_paintHook->NotifyPaint(this, dc, m_rect, 0);
    return 1;
}

void CVxWindow::OnPaint(HDC dc)
{
    // Rectangle also fills its inside with the brush selected in dc, so it has to come before the
    // skin or colour that may cover it.
    if (m_border)
        Rectangle(dc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    const VxStyle *style = Style();
    if (!style->skin.empty()) {
        // A skin name that nobody declared falls through to the background colour.
        if (CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin(style->skin)) {
            // With "correctdrawbg" the skin gets a frame number from 0 to 3, otherwise the raw
            // state bits, which "imghorzex" and "button" decode themselves.
            const int state = m_correctDrawBg ? SkinState() : int(m_state);
            skin->DrawEx(dc, m_rect, state, m_dpiAware != 0, 255);
            return;
        }
    }
    const COLORREF bg = GetBackgroundColour();
    // No colour means transparent: what lies below stays visible.
    if (bg == CLR_INVALID)
        return;
    // This way honours the style's "alphabg"; FillRect below is opaque.
    if (style->bggdiplus) {
        plus::Graphics g(dc);
        g.FillRectangle(plus::SolidBrush(plus::Color(BYTE(style->alphabg), BYTE(GetRValue(bg)), BYTE(GetGValue(bg)),
                                                     BYTE(GetBValue(bg)))),
                        plus::RectF{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()),
                                    qreal(m_rect.height())});
    } else {
        HBRUSH brush = CreateSolidBrush(bg);
        FillRect(dc, &m_rect, brush);
        DeleteObject(brush);
    }
}

// Prepares dc for the text and notes in ctx each setting it changes, so that EndTextPaint restores
// exactly those. Each call needs its matching EndTextPaint with the same dc and ctx.
void CVxWindow::BeginTextPaint(HDC dc, VxTextPaintContext *ctx)
{
    const VxStyle *style = Style();
    ctx->rect = m_rect;
    ctx->rect.left += style->xMargin;
    ctx->rect.right -= style->xMargin;
    ctx->rect.top += style->yMargin;
    ctx->rect.bottom -= style->yMargin;
    // Over a skin the text must not fill its character cells, or it would cover the picture.
    if (!style->skin.empty()) {
        ctx->modeSet = true;
        ctx->oldMode = SetBkMode(dc, TRANSPARENT);
    }
    const COLORREF bg = m_crbg != CLR_INVALID ? m_crbg : style->crbg;
    if (bg != CLR_INVALID) {
        ctx->bkSet = true;
        ctx->oldBk = SetBkColor(dc, bg);
    }
    HFONT font = GetFont(true);
    COLORREF colour = m_crtext != CLR_INVALID ? m_crtext : style->crtext;
    // A disabled ancestor counts as well, and hover and push have no effect then.
    if (IsDisabled(true)) {
        if (style->crdisabled != CLR_INVALID)
            colour = style->crdisabled;
    } else {
        // Push beats hover for font and colour separately. If the style has "crpush" and
        // "hoverfont" but no "pushfont", a pushed and hovered control uses the push colour with
        // the hover font.
        bool pushFont = false, pushColour = false;
        if (m_state & kStatePushed) {
            if (style->pushfont) {
                font = VxFontPool::Instance().GetFont(style->pushfont, m_dpiAware && VxDpi::Instance().IsEnabled());
                pushFont = true;
            }
            if (style->crpush != CLR_INVALID) {
                colour = style->crpush;
                pushColour = true;
            }
        }
        if (m_state & kStateHover) {
            if (style->hoverfont && !pushFont)
                font = VxFontPool::Instance().GetFont(style->hoverfont, m_dpiAware && VxDpi::Instance().IsEnabled());
            if (style->crhover != CLR_INVALID && !pushColour)
                colour = style->crhover;
        }
    }
    if (font) {
        ctx->fontSelected = true;
        ctx->oldFont = SelectObject(dc, font);
    }
    if (colour != CLR_INVALID) {
        ctx->colourSet = true;
        ctx->oldColour = SetTextColor(dc, colour);
    }
}

void CVxWindow::EndTextPaint(HDC dc, VxTextPaintContext *ctx)
{
    if (ctx->fontSelected)
        SelectObject(dc, ctx->oldFont);
    if (ctx->colourSet)
        SetTextColor(dc, ctx->oldColour);
    if (ctx->modeSet)
        SetBkMode(dc, ctx->oldMode);
    if (ctx->bkSet)
        SetBkColor(dc, ctx->oldBk);
}

void CVxWindow::OnTextPaint(HDC dc)
{
    if (m_text.empty() || !dc)
        return;
    const VxStyle *style = Style();
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    // The format is taken from the style at the first paint and then kept. After a change of class
    // the old format stays in use unless "forceupdatestyle" is set.
    if (m_textFormat == 0 || m_forceUpdateStyle)
        m_textFormat = style->textmode;
    const UINT format = m_textFormat;
    if (m_border)
        Rectangle(dc, m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    RECT &r = ctx.rect;
    VxFontPool &fonts = VxFontPool::Instance();
    // Moves the text up for the YaHei face unless the style switches this off with exactly 1.
    // Vertically centred text is left where it is.
    if (fonts.IsYaHeiFace() && style->yhresizedisable != 1) {
        LOGFONTW lf;
        HFONT current = static_cast<HFONT>(GetCurrentObject(dc, GdiObject::Kind::Font));
        const int base = m_dpiAware ? VxDpi::Instance().ScaleIfAware(true, fonts.DefaultHeight()) : fonts.DefaultHeight();
        // The difference between the default height and the height of the selected font; with -12
        // and -16 it is 4. It is 0 when the font cannot be read.
        const int d = current && GetObjectW(current, sizeof lf, &lf) ? base - lf.lfHeight : 0;
        const int absDefault = std::abs(fonts.DefaultHeight());
        if (format & DT_BOTTOM) {
            const int topBefore = r.top;
            // A difference of 4 moves the rectangle up by 2 * 4 + 2 = 10.
            r.top -= 2 * d + 2;
            r.bottom -= 2 * d + 2;
            // Keeps the moved rectangle tall enough: with a default height of 12 and a difference
            // of 4 it is at least 28 high and ends at least 19 below the old top.
            if (m_autoFixTextRect) {
                if (r.bottom - r.top < absDefault + 3 * d + 4)
                    r.bottom = r.top + absDefault + 3 * d + 4;
                r.bottom = std::max<LONG>(r.bottom, topBefore + absDefault + d + 3);
            }
        } else if (!(format & DT_VCENTER)) {
            r.top -= 3 * d + 3;
            r.bottom -= 3 * d + 3;
        }
    }
    if (style->gdiplus) {
        // The control's own alpha comes first, then the style's; 255 and above are lowered to 254.
        std::uint32_t alpha = m_textAlpha != 0xFFFFFFFFu ? m_textAlpha : std::uint32_t(style->alphatxt);
        if (alpha >= 255)
            alpha = 254;
        // Read back from dc, so the colour that BeginTextPaint chose for the state applies to GDI+
        // too.
        const COLORREF tc = GetTextColor(dc);
        plus::StringFormat sf;
        if (format & DT_CENTER)
            sf.SetAlignment(plus::StringAlignmentCenter);
        if (format & DT_VCENTER)
            sf.SetLineAlignment(plus::StringAlignmentCenter);
        // Later tests override earlier ones and the DrawText flags: 0x1 wins over 0x2 horizontally
        // and 0x8 over 0x4 vertically, so a value of 0x3 centres the text.
        if (style->textmodeex & 0x20)
            sf.SetFormatFlags(plus::StringFormatFlagsLineLimit);
        if (style->textmodeex & 0x2)
            sf.SetAlignment(plus::StringAlignmentFar);
        if (style->textmodeex & 0x1)
            sf.SetAlignment(plus::StringAlignmentCenter);
        if (style->textmodeex & 0x4)
            sf.SetLineAlignment(plus::StringAlignmentCenter);
        if (style->textmodeex & 0x8)
            sf.SetLineAlignment(plus::StringAlignmentFar);
        SetTrimmingFromDrawText(sf, format);
        plus::Graphics g(dc);
        g.SetTextRenderingHint(style->gditxtrndhit);
        std::unique_ptr<plus::Font> font = fonts.CreateGdiplusFont(dc, nullptr);
        if (font) {
            g.DrawString(ToQString(m_text), *font,
                         plus::RectF{qreal(r.left), qreal(r.top), qreal(r.width()), qreal(r.height())}, &sf,
                         plus::SolidBrush(plus::Color(BYTE(alpha), BYTE(GetRValue(tc)), BYTE(GetGValue(tc)),
                                                      BYTE(GetBValue(tc)))));
        }
    } else if (!style->shadow ||
               !DrawShadowText(dc, m_text.c_str(), UINT(m_text.size()), &r, format, GetTextColor(dc), style->crshadow,
                               2, 2)) {
        // Reached without a shadow and also when DrawShadowText reports failure, so the text still
        // appears.
        DrawTextW(dc, m_text.c_str(), int(m_text.size()), &r, format);
    }
    EndTextPaint(dc, &ctx);
}

// Returns the size of the text without margins, or zero for empty text. The limits come from the
// layout parameters and from either the offered size or the present rectangle. Nothing visible is
// drawn.
SIZE CVxWindow::MeasureText(bool withinIncoming, SIZE incoming)
{
    SIZE out;
    if (m_text.empty())
        return out;
    const VxStyle *style = Style();
    // A memory DC with a one-pixel bitmap is enough to measure with, and it needs no window.
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP surface = CreateDIBSection(1, 1, 32, nullptr);
    HGDIOBJ oldBitmap = SelectObject(dc, surface);
    // The font the control paints with: its own font code or its style's.
    HFONT font = GetFont(false);
    // Without a font of its own the control measures with the nearest ancestor's cached font; the
    // pool's default is the last resort.
    for (CVxWindow *p = Parent(); !font && p; p = p->Parent())
        font = p->m_font;
    if (m_state & kStateHover) {
        std::uint16_t hover = style->hoverfont;
        for (CVxWindow *p = Parent(); !hover && p; p = p->Parent())
            hover = p->Style()->hoverfont;
        if (hover)
            font = VxFontPool::Instance().GetFont(hover, m_dpiAware && VxDpi::Instance().IsEnabled());
    }
    if (!font)
        font = VxFontPool::Instance().GetFont(0, false);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT box = m_rect;
    if (withinIncoming) {
        box.right = box.left + incoming.cx;
        box.bottom = box.top + incoming.cy;
    }
    box.left += style->xMargin;
    box.right -= style->xMargin;
    box.top += style->yMargin;
    box.bottom -= style->yMargin;
    // The alignment flags only move the text inside a box. They are dropped because just the
    // extent is wanted.
    UINT format = style->textmode & ~(DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM);
    // Wrapped text may grow downwards, so the height is practically unlimited.
    if (format & DT_WORDBREAK)
        box.bottom = 0x7FFF;
    const VxWin::VxLayoutParam &lp = m_layout;
    auto pick = [&](int layoutSize, int incomingSize, int boxSize) {
        // A layout size of 0 or more is used as it is, -2 takes the offered size, and the
        // remaining case, -1, takes the box. With 300 offered and a box of 120, -2 gives 300 and
        // -1 gives 120.
        return layoutSize >= 0 ? layoutSize : layoutSize == -2 ? incomingSize : boxSize;
    };
    if (style->gdipluscalctxt) {
        const CVxWindow *parent = Parent();
        const RECT area = parent ? parent->m_rect : box;
        qreal w = pick(lp.width, incoming.cx, area.width());
        qreal h = pick(lp.height, incoming.cy, area.height());
        // The maximum is applied last and wins over a larger minimum: 50 and 40 give 40.
        w = std::min<qreal>(std::max<qreal>(w, lp.minWidth), lp.maxWidth);
        h = std::min<qreal>(std::max<qreal>(h, lp.minHeight), lp.maxHeight);
        plus::Graphics g(dc);
        plus::Font gfont(dc, font);
        plus::StringFormat sf;
        plus::RectF bounds;
        g.MeasureString(ToQString(m_text), gfont, plus::RectF{0, 0, w, h}, &sf, &bounds);
        // Rounded up so that the last fraction of a pixel is not cut off: 10.2 becomes 11.
        out.cx = LONG(std::ceil(bounds.Width));
        out.cy = LONG(std::ceil(bounds.Height));
    } else {
        RECT calc{0, 0, 0, 0};
        int w = pick(lp.width, incoming.cx, box.width());
        int h = pick(lp.height, incoming.cy, box.height());
        w = std::min(std::max(w, lp.minWidth), lp.maxWidth);
        h = std::min(std::max(h, lp.minHeight), lp.maxHeight);
        calc.right = w;
        calc.bottom = h;
        // DT_CALCRECT draws nothing and only adjusts the rectangle to the text.
        DrawTextW(dc, m_text.c_str(), int(m_text.size()), &calc, format | DT_CALCRECT);
        out.cx = calc.width();
        out.cy = calc.height();
    }
    // The old objects go back first, because a bitmap still selected into a DC cannot be deleted.
    // The font belongs to the pool and is not deleted here.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(surface);
    DeleteDC(dc);
    return out;
}

// The answer to WM_NCCALCSIZE: size holds the space offered on entry and the size wanted on
// return. Four position components come first, then two layout sizes that need no measuring, and
// only then the text.
LRESULT CVxWindow::OnCalcSize(WPARAM wParam, SIZE *size)
{
    if (!size)
        return 0;
    const SIZE incoming = *size;
    const VxWin::VxLayoutParam &lp = m_layout;
    if (m_posCount == 4) {
        const int W = incoming.cx, H = incoming.cy;
        // "10,10,-10,-10" in an offer of 200 by 100 gives edges 10 and 190, 10 and 90, so the size
        // is 180 by 80. Only the near edges are held inside the offer.
        const int x1 = std::clamp(Resolve(m_pos[0], 0, W), 0, std::max(0, W));
        const int x2 = Resolve(m_pos[2], 0, W);
        const int y1 = std::clamp(Resolve(m_pos[1], 0, H), 0, std::max(0, H));
        const int y2 = Resolve(m_pos[3], 0, H);
        size->cx = x2 - x1;
        size->cy = y2 - y1;
        return 0;
    }
    // Neither side depends on the text, so the measuring is saved. A side of -2 keeps the offered
    // value that size already holds. The minimum and maximum are not applied on this way.
    if (lp.width != -1 && lp.height != -1) {
        if (lp.width >= 0)
            size->cx = lp.width;
        if (lp.height >= 0)
            size->cy = lp.height;
        return 0;
    }
    const SIZE text = MeasureText(wParam != 0, incoming);
    const VxStyle *style = Style();
    // MeasureText took the margins off its box, so they are added again on both sides.
    SIZE answer{text.cx + 2 * style->xMargin, text.cy + 2 * style->yMargin};
    if (lp.width >= 0)
        answer.cx = lp.width;
    else if (lp.width == -2)
        answer.cx = incoming.cx;
    if (lp.height >= 0)
        answer.cy = lp.height;
    else if (lp.height == -2)
        answer.cy = incoming.cy;
    answer.cx = std::min(std::max<LONG>(answer.cx, lp.minWidth), lp.maxWidth);
    answer.cy = std::min(std::max<LONG>(answer.cy, lp.minHeight), lp.maxHeight);
    *size = answer;
    return 0;
}

// Turns the offered area into the final rectangle. The origin is taken over as given; the size
// comes from WM_NCCALCSIZE, and the fixed and full flags from Load overrule that answer.
void CVxWindow::OnPlace(const fmwin::WINDOWPOS *pos)
{
    if (!pos)
        return;
    // The caller has already worked out the rectangle, so no size is asked for.
    if (pos->flags & kPlaceDirect) {
        m_rect = RECT{pos->x, pos->y, pos->x + pos->cx, pos->y + pos->cy};
        return;
    }
    const int width = m_rect.width(), height = m_rect.height();
    // Moved to the new origin before measuring, because OnCalcSize and MeasureText may read
    // m_rect.
    m_rect = RECT{pos->x, pos->y, pos->x + width, pos->y + height};
    SIZE size{pos->cx, pos->cy};
    // wParam 1 makes MeasureText use the offered size as its box and not the present rectangle.
    SendMessage(fmwin::WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&size));
    m_rect = RECT{pos->x, pos->y, pos->x + size.cx, pos->y + size.cy};
    // "full" takes the whole offered width, but not less than 0.
    if (m_sizeFlags & kSizeFullWidth)
        m_rect.right = std::max(m_rect.left, pos->x + pos->cx);
    else if (m_sizeFlags & kSizeFixedWidth)
        m_rect.right = m_rect.left + m_fixedWidth;
    if (m_sizeFlags & kSizeFullHeight)
        m_rect.bottom = std::max(m_rect.top, pos->y + pos->cy);
    else if (m_sizeFlags & kSizeFixedHeight)
        m_rect.bottom = m_rect.top + m_fixedHeight;
}

void CVxWindow::OnMouseNotice(UINT message, POINT point)
{
    const bool move = message == fmwin::WM_MOUSEMOVE;
    // Bit 1 of "notify" asks for moves and bit 2 for the pointer leaving; the host receives them
    // as kinds 3 and 4. The listener below is told regardless of these bits.
    if ((move && (m_notify & 1)) || (!move && (m_notify & 2))) {
        VxNmWindow record;
        record.hdr.hwndFrom = m_host;
        record.hdr.code = kNotifyWindow;
        record.id = m_id;
        record.kind = move ? 3 : 4;
        // A top-level host has no control id of its own.
        fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
    }
    if (m_listener)
        m_listener->OnControlMessage(message, this, m_rect, move ? point : POINT{});
}

// Routes a message to its handler. The return value is 1 in either case; callers learn from
// m_handled whether the message was known, and result may be null.
BOOL CVxWindow::ProcessMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    LRESULT r = 0;
    m_handled = 1;
    switch (message) {
    case fmwin::WM_CREATE:
        r = 1;
        break;
    case fmwin::WM_DESTROY:
        break;
    case fmwin::WM_PAINT:
        // wParam carries the DC to draw on. Only the text is drawn here, since RedrawRegion has
        // already painted the background.
        OnTextPaint(reinterpret_cast<HDC>(wParam));
        break;
    case fmwin::WM_SHOWWINDOW:
        SetVisible(wParam != 0);
        break;
    case fmwin::WM_WINDOWPOSCHANGED:
        OnPlace(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        break;
    case fmwin::WM_NCCALCSIZE:
        r = OnCalcSize(wParam, reinterpret_cast<SIZE *>(lParam));
        break;
    case fmwin::WM_MOUSEMOVE:
        // The macros keep the sign, so a point left of or above the client area stays negative.
        OnMouseNotice(message, POINT{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)});
        break;
    case fmwin::WM_MOUSELEAVE:
        OnMouseNotice(message, POINT{});
        break;
    case fmwin::WM_LBUTTONDOWN:
    case fmwin::WM_LBUTTONUP:
        // Button messages go to the listener alone; "notify" has no bit for them here.
        if (m_listener)
            m_listener->OnControlMessage(message, this, m_rect,
                                         POINT{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)});
        break;
    default:
        m_handled = 0;
        break;
    }
    if (result)
        *result = r;
    return 1;
}

} // namespace vx

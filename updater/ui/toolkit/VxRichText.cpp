/*
 * Lays out and paints three rich text controls, one from a flat list of text, break and offset
 * objects and two from a nested markup tree. All share BreakRun, which cuts a run into pieces that
 * fit the lines, and AdvanceOffset, which moves the pen across a gap. The first control keeps its
 * fragments until m_relayout asks for new ones. The other two walk the tree at each paint, record
 * the link rectangles during the first drawing walk and draw the links last. Mouse handling tests
 * the kept rectangles, so nothing can be hit before the first paint.
 */
#include "VxRichText.h"

#include "VxControls.h"
#include "VxDpi.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <strings.h>

namespace vx {

using attr::Is;
using attr::SetInt;
using attr::Text;

namespace {

// The right and bottom edges are outside, so of two pieces that touch at x = 30 only the right one
// contains 30.
bool Contains(const FloatRect &r, float x, float y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
bool Contains(const RECT &r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// The vertical extent of a piece of height h in a line from top to bottom.
void PlaceVertically(FloatRect *r, float h, UINT textMode, bool gdiplus)
{
    // Bottom is tested before centre, and top is what remains. A piece 12 high in a line from 0 to
    // 20 lands at 8 to 20 for bottom, 4 to 16 for centre and 0 to 12 for top; GDI+ centring widens
    // the piece to 3.5 to 16.
    const float H = r->bottom - r->top;
    if (H != 0 && h < H) {
        if (textMode & DT_BOTTOM) {
            r->top = r->bottom - h;
        } else if (textMode & DT_VCENTER) {
            r->top = r->top + std::trunc((H - h) * 0.5f) - (gdiplus ? 0.5f : 0.0f);
            r->bottom = r->top + h + (gdiplus ? 0.5f : 0.0f);
        } else {
            r->bottom = r->top + h;
        }
    } else {
        // A piece as tall as the line or taller starts at the line's top and may hang below it; a
        // line without height takes the piece's height.
        r->bottom = r->top + h;
    }
}

} // namespace

// Cuts between any two characters, not at word ends, and leaves the pen in x and y for the next
// run. Example: bounds 0 to 50, characters 10 wide, pen at 20, seven characters. Three fit (20 to
// 50) and fill the line exactly, so the pen wraps; the other four go to 0 to 40 on the next line
// and the pen stops at 40.
std::vector<RichFragment> BreakRun(const WString &text, float *x, float *y, const FloatRect &bounds, float lineHeight,
                                   UINT textMode, bool gdiplus, const MeasureFn &measure)
{
    std::vector<RichFragment> out;
    const int length = int(text.size());
    int pos = 0;
    auto newLine = [&] {
        *y += lineHeight;
        *x = bounds.left;
    };
    while (pos < length) {
        int n = length - pos;
        // Tries the whole rest first and drops one character at a time until it fits. Each length
        // is measured anew, so nothing relies on widths adding up, but a long run costs many
        // measurements.
        for (;;) {
            float w = 0, h = 0;
            measure(text.c_str() + pos, n, &w, &h);
            FloatRect r{*x, *y, *x + w, *y + lineHeight};
            PlaceVertically(&r, h, textMode, gdiplus);
            r.right = *x + w;
            if (r.right > bounds.right) {
                if (n > 1) {
                    --n;
                    continue;
                }
                // A single character at the line's start, or one as wide as the line, is put out
                // even though it does not fit. Wrapping would gain no room, and the loop would
                // never end.
                if (w >= bounds.width() || *x <= bounds.left) {
                    // One character wider than the line: alone, clipped.
                    r.right = bounds.right;
                    out.push_back({r, text.substr(std::size_t(pos), 1)});
                    newLine();
                    break;
                }
                // The character has room on a fresh line, so the search starts over there with the
                // whole rest. The pen is then at the left edge, so this branch cannot follow
                // itself.
                newLine();
                n = length - pos;
                continue;
            }
            out.push_back({r, text.substr(std::size_t(pos), std::size_t(n))});
            // A piece that ends exactly at the right edge wraps at once, so the next run starts on
            // the new line.
            if (r.right == bounds.right)
                newLine();
            else
                *x += w;
            break;
        }
        // Every way out of the inner loop has added a piece of at least one character, so the
        // position moves forward and the outer loop ends.
        pos += int(out.back().text.size());
    }
    return out;
}

void AdvanceOffset(int length, float *x, float *y, const FloatRect &bounds, float lineHeight)
{
    const float W = bounds.width();
    if (W <= 0)
        return; // no line to wrap over
    // A pen left of the bounds counts as standing on the edge. Example with left 10, width 100,
    // pen at 40 and length 250: a is 30, 280 / 100 gives k = 2, so y moves two lines down and x
    // becomes 10 + 250 + 30 - 200 = 90.
    const float a = std::max(*x - bounds.left, 0.0f);
    const float k = std::trunc((float(length) + a) / W);
    *y += k * lineHeight;
    *x = bounds.left + float(length) + a - k * W;
}

// --- the drawing adapter of a run: GDI, or GDI+ when the style asks ---

namespace {

// Selects an object's font and text colour for the look its state calls for, and puts the old ones
// back when destroyed. It must therefore not outlive the drawing context. Layout uses it to
// measure and Paint to draw.
class RichGraphics {
public:
    RichGraphics(HDC dc, const VxStyle *style, std::uint32_t state, bool dpi) : m_dc(dc), m_style(style)
    {
        VxFontPool &fonts = VxFontPool::Instance();
        // Font 0 stands unless the branch for the state picks another; the disabled look does not.
        HFONT font = fonts.GetFont(0, dpi);
        COLORREF text = style->crtext;
        // Bit 0x10 is the disabled look and wins over the others. Bits 1 and 2, set by ChangeState
        // for hover and press, share one look. A missing disabled or hover colour falls back to
        // the normal one.
        if (state & 0x10) {
            text = style->crdisabled != CLR_INVALID ? style->crdisabled : style->crtext;
            m_bg = style->crbg;
        } else if (state & 0x3) {
            text = style->crhover != CLR_INVALID ? style->crhover : style->crtext;
            if (style->hoverfont)
                font = fonts.GetFont(style->hoverfont, dpi);
            m_bg = style->crbghover != CLR_INVALID ? style->crbghover : style->crbg;
        } else {
            if (style->font)
                font = fonts.GetFont(style->font, dpi);
            m_bg = style->crbg;
        }
        // A style without a text colour draws in black, so SetTextColor is not given the marker
        // value.
        if (text == CLR_INVALID)
            text = 0;
        m_gdiplus = style->gdiplus != 0;
        if (m_gdiplus && (state & 0x13))
            m_bg = CLR_INVALID; // GDI+ fills only the normal look's background
        m_oldFont = SelectObject(dc, font);
        m_oldColour = SetTextColor(dc, text);
        m_text = text;
        if (m_gdiplus)
            m_font = std::make_unique<plus::Font>(dc, font);
    }
    ~RichGraphics()
    {
        SelectObject(m_dc, m_oldFont);
        SetTextColor(m_dc, m_oldColour);
    }
    void Measure(const char16_t *s, int n, float *w, float *h)
    {
        if (m_gdiplus) {
            plus::Graphics g(m_dc);
            plus::StringFormat sf;
            plus::RectF bounds;
            // The layout rectangle is far larger than a line so that GDI+ does not wrap while
            // measuring; BreakRun does the wrapping.
            g.MeasureString(QString::fromUtf16(s, n), *m_font, plus::RectF{0, 0, 10000, 10000}, &sf, &bounds);
            *w = float(bounds.Width);
            *h = float(bounds.Height);
            return;
        }
        SIZE size;
        GetTextExtentPoint32W(m_dc, s, n, &size);
        *w = float(size.cx);
        *h = float(size.cy);
    }
    void Fill(const FloatRect &r)
    {
        if (m_bg == CLR_INVALID)
            return;
        // Right and bottom are rounded up so that the fill covers a partly used pixel: a piece
        // ending at 20.3 is filled up to 21. The GDI+ branch below keeps the fractions.
        const RECT ir{LONG(r.left), LONG(r.top), LONG(std::ceil(r.right)), LONG(std::ceil(r.bottom))};
        if (m_gdiplus) {
            plus::Graphics g(m_dc);
            g.FillRectangle(plus::SolidBrush(plus::Color(BYTE(m_style->alphabg), BYTE(GetRValue(m_bg)),
                                                         BYTE(GetGValue(m_bg)), BYTE(GetBValue(m_bg)))),
                            plus::RectF{r.left, r.top, r.width(), r.bottom - r.top});
            return;
        }
        HBRUSH brush = CreateSolidBrush(m_bg);
        FillRect(m_dc, &ir, brush);
        DeleteObject(brush);
    }
    void Draw(const WString &text, const FloatRect &r)
    {
        if (m_gdiplus) {
            plus::Graphics g(m_dc);
            plus::StringFormat sf;
            const UINT mode = m_style->textmode;
            if (mode & DT_CENTER)
                sf.SetAlignment(plus::StringAlignmentCenter);
            if (mode & DT_VCENTER)
                sf.SetLineAlignment(plus::StringAlignmentCenter);
            if (mode & DT_SINGLELINE)
                sf.SetFormatFlags(plus::StringFormatFlagsLineLimit);
            SetTrimmingFromDrawText(sf, mode);
            // An alphatxt of 255 is drawn as 254; smaller values pass unchanged.
            const int alpha = std::min(m_style->alphatxt, 254);
            g.DrawString(ToQString(text), *m_font, plus::RectF{r.left, r.top, r.width(), r.bottom - r.top}, &sf,
                         plus::SolidBrush(plus::Color(BYTE(alpha), BYTE(GetRValue(m_text)), BYTE(GetGValue(m_text)),
                                                      BYTE(GetBValue(m_text)))));
            return;
        }
        RECT ir{LONG(r.left), LONG(r.top), LONG(r.right), LONG(r.bottom)};
        DrawTextW(m_dc, text.c_str(), int(text.size()), &ir, m_style->textmode);
    }
    bool GdiPlus() const { return m_gdiplus; }

private:
    HDC m_dc;
    const VxStyle *m_style;
    COLORREF m_bg = CLR_INVALID, m_text = 0;
    bool m_gdiplus = false;
    HGDIOBJ m_oldFont = nullptr;
    COLORREF m_oldColour = 0;
    std::unique_ptr<plus::Font> m_font;
};

} // namespace

// --- richtext2 ---

BOOL CVxRichText2Wnd::Load(const TiXmlElement *element)
{
    if (!CVxWindow::Load(element))
        return 0;
    // The WM_DESTROY branch empties m_objects and clears the hover and pressed pointers into it,
    // so loading a second time does not add to the old objects.
    SendMessage(fmwin::WM_DESTROY, 0, 0);
    for (const TiXmlElement *e = element->FirstChildElement(); e; e = e->NextSiblingElement()) {
        auto o = std::make_unique<Object>();
        if (Is(e->Value(), "text"))
            o->kind = Kind::Text;
        else if (Is(e->Value(), "break"))
            o->kind = Kind::Break;
        else if (Is(e->Value(), "offset"))
            o->kind = Kind::Offset;
        else
            continue;
        // GetText returns null when the element's first child is not text; the object's text then
        // stays empty.
        if (e->GetText())
            o->text = Utf8ToWide(e->GetText());
        // "id" and "notifymsg" are taken on each kind of object, "class" and "adjust" on text,
        // "length" on offsets. An attribute that does not suit the kind is ignored without an
        // error.
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const char *n = a->Name();
            if (Is(n, "class") && o->kind == Kind::Text)
                o->styleName = a->Value();
            else
                SetInt({{"id", &o->id}, {"notifymsg", &o->notifyMsg}}, n, a->Value()) ||
                    (o->kind == Kind::Text && SetInt({{"adjust", &o->adjust}}, n, a->Value())) ||
                    (o->kind == Kind::Offset && SetInt({{"length", &o->length}}, n, a->Value()));
        }
        m_objects.push_back(std::move(o));
    }
    m_relayout = true;
    return 1;
}

HRESULT CVxRichText2Wnd::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"checkdcvieworg", &m_checkViewOrg}, {"broadcaststate", &m_broadcast}}, name, value) ? S_OK
                                                                                                        : E_FAIL;
}

void CVxRichText2Wnd::SetObjectText(Object *object, const WString &text)
{
    object->text = text;
    // The old fragments go at once, so the mouse cannot hit the old text's place. New ones appear
    // at the next paint, which this method does not ask for.
    object->fragments.clear();
    m_relayout = true;
}

const VxStyle *CVxRichText2Wnd::ObjectStyle(const Object &o) const
{
    return VxStylePool::Instance().FindStyle(o.styleName);
}

bool CVxRichText2Wnd::HasStateLooks(const Object &o) const
{
    if (o.kind != Kind::Text)
        return false;
    const VxStyle *s = ObjectStyle(o);
    // A look counts as different only when both values are set. With a hover colour but no normal
    // text colour, for instance, the colours make no difference here. The result decides whether
    // the object reacts to the mouse and whether a state change repaints.
    auto differs = [](auto a, auto b, auto unset) { return a != unset && b != unset && a != b; };
    return differs(s->crhover, s->crtext, CLR_INVALID) || differs(s->hoverfont, s->font, std::uint16_t(0)) ||
           differs(s->crbghover, s->crbg, CLR_INVALID);
}

float CVxRichText2Wnd::LineHeight()
{
    // m_current is set only while Layout or Paint runs; at other times a style is looked up here.
    const VxStyle *s = m_current ? m_current : VxStylePool::Instance().FindStyle(std::string());
    return float(ScaleValue(s->linespacing));
}

void CVxRichText2Wnd::Layout(HDC dc)
{
    m_current = Style();
    const FloatRect bounds{float(m_rect.left + m_current->xMargin), float(m_rect.top + m_current->yMargin),
                           float(m_rect.right - m_current->xMargin), float(m_rect.bottom - m_current->yMargin)};
    // One pen runs through all objects in order, so each text continues where the one before it
    // ended. A change in one object can move all that follow, which is why the layout is redone as
    // a whole.
    float x = bounds.left, y = bounds.top;
    const float L = LineHeight();
    const bool dpi = DpiAware() && VxDpi::Instance().IsEnabled();
    for (auto &o : m_objects) {
        switch (o->kind) {
        case Kind::Break:
            y += L;
            x = bounds.left;
            break;
        case Kind::Offset:
            AdvanceOffset(o->length, &x, &y, bounds, L);
            break;
        case Kind::Text: {
            const VxStyle *style = ObjectStyle(*o);
            RichGraphics g(dc, style, o->state, dpi);
            // RichGraphics::Draw cuts the left edge down to a whole pixel for GDI. Rounding the
            // pen up first, say from 20.4 to 21, keeps the run from touching the text before it.
            if (!g.GdiPlus()) {
                x = std::ceil(x);
                if (x >= bounds.right)
                    x = bounds.left;
            }
            o->fragments = BreakRun(o->text, &x, &y, bounds, L, style->textmode, g.GdiPlus(),
                                    [&g](const char16_t *s, int n, float *w, float *h) { g.Measure(s, n, w, h); });
            // Applied after the line breaking, so it shifts this object's fragments down (up when
            // negative) without moving the pen or the objects that follow.
            const float shift = float(dpi ? ScaleValue(o->adjust) : o->adjust);
            for (RichFragment &f : o->fragments) {
                f.rect.top += shift;
                f.rect.bottom += shift;
            }
            break;
        }
        }
    }
    m_current = nullptr;
    m_relayout = false;
}

void CVxRichText2Wnd::Paint(HDC dc)
{
    // Measuring needs a drawing context, so layout waits until a paint supplies one.
    if (m_relayout)
        Layout(dc);
    const int saved = SaveDC(dc);
    m_current = Style();
    HRGN region = CreateRectRgn(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    POINT origin;
    // Clip regions count in device coordinates, while m_rect is relative to the viewport origin.
    // With the origin at (100, 40), a control at (10, 10) has to be clipped at (110, 50).
    if (m_checkViewOrg && GetViewportOrgEx(dc, &origin))
        OffsetRgn(region, origin.x, origin.y);
    // RGN_AND can only narrow the caller's clip, and RestoreDC below brings the old one back.
    ExtSelectClipRgn(dc, region, RGN_AND);
    const bool dpi = DpiAware() && VxDpi::Instance().IsEnabled();
    for (auto &o : m_objects) {
        if (o->kind != Kind::Text || o->fragments.empty())
            continue;
        // Built from the state of the moment, so a hover or press shows through a repaint alone,
        // with the fragments kept.
        RichGraphics g(dc, ObjectStyle(*o), o->state, dpi);
        for (const RichFragment &f : o->fragments) {
            g.Fill(f.rect);
            g.Draw(f.text, f.rect);
        }
    }
    m_current = nullptr;
    RestoreDC(dc, saved);
    DeleteObject(region);
}

CVxRichText2Wnd::Object *CVxRichText2Wnd::HitObject(POINT pt)
{
    for (auto &o : m_objects) {
        // Objects that neither notify nor change their look are passed over, so plain text counts
        // as empty space. Where fragments overlap, the earlier object wins.
        if (!o->NotifyMsg() && !HasStateLooks(*o))
            continue;
        for (const RichFragment &f : o->fragments)
            if (Contains(f.rect, float(pt.x), float(pt.y)))
                return o.get();
    }
    return nullptr;
}

void CVxRichText2Wnd::Notify(const Object &o, UINT code)
{
    if (!o.NotifyMsg() || !fmwin::IsWindow(m_host))
        return;
    VxNmRichText record;
    record.hdr.hwndFrom = m_host;
    record.hdr.idFrom = std::uintptr_t(-1);
    record.hdr.code = code;
    record.objectId = o.id;
    // The record is on the stack and the call waits for the host's handler. The -1 stands in both
    // wParam and idFrom; the object is named by objectId.
    fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, WPARAM(-1), reinterpret_cast<LPARAM>(&record));
}

void CVxRichText2Wnd::ChangeState(Object *o, std::uint32_t add, std::uint32_t remove)
{
    // Null is allowed, so the message branches can pass a failed hit or an empty m_hover straight
    // in.
    if (!o)
        return;
    const std::uint32_t before = o->state;
    o->state = (o->state | add) & ~remove;
    // A repaint is asked for only when the bits changed and the style shows it; it covers the
    // whole control, not just the object's fragments.
    if (before != o->state && HasStateLooks(*o))
        NotifyInvalidateRect(m_rect);
}

void CVxRichText2Wnd::OnSetCursor()
{
    if (m_hover)
        SetCurrentCursor(ObjectStyle(*m_hover)->cursor);
    else
        CVxWindow::OnSetCursor();
}

BOOL CVxRichText2Wnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    auto done = [&] {
        m_handled = 1;
        if (result)
            *result = 0;
        return 1;
    };
    switch (message) {
    case fmwin::WM_PAINT:
        Paint(reinterpret_cast<HDC>(wParam));
        return done();
    case fmwin::WM_MOUSEMOVE: {
        // While the button is held on an object, moves change no hover state; tracking resumes
        // after the release or when the mouse leaves.
        if (m_pressed)
            return done();
        Object *hit = HitObject(pt);
        if (hit) {
            // The hover notice is sent for each move over the object, not just on entry, so the
            // host must cope with repeats. The state bit is set on entry only.
            Notify(*hit, kNotifyRichHover);
            if (hit != m_hover)
                ChangeState(hit, 1, 0);
        }
        // In broadcast mode a move anywhere in the control gives the other objects the hover
        // notice and look too, even when none is hit.
        if (m_broadcast)
            for (auto &o : m_objects)
                if (o.get() != hit) {
                    Notify(*o, kNotifyRichHover);
                    ChangeState(o.get(), 1, 0);
                }
        // Broadcast mode skips this, so its objects keep the hover look until the mouse leaves the
        // control.
        if (m_hover && m_hover != hit && !m_broadcast) {
            Notify(*m_hover, kNotifyRichLeave);
            ChangeState(m_hover, 0, 1);
        }
        m_hover = hit;
        return done();
    }
    case fmwin::WM_LBUTTONDOWN:
        m_pressed = HitObject(pt);
        ChangeState(m_pressed, 2, 0);
        return done();
    case fmwin::WM_LBUTTONUP:
        if (m_pressed) {
            Object *pressed = m_pressed;
            // A click needs press and release over the same object; releasing elsewhere only ends
            // the pressed look.
            if (HitObject(pt) == pressed)
                Notify(*pressed, kNotifyRichClick);
            m_pressed = nullptr;
            ChangeState(pressed, 0, 2);
        }
        return done();
    case fmwin::WM_MOUSELEAVE:
        // The looks are reset here without a notice; kNotifyRichLeave comes from a mouse move off
        // the object.
        ChangeState(m_pressed, 0, 2);
        ChangeState(m_hover, 0, 1);
        if (m_broadcast)
            for (auto &o : m_objects)
                ChangeState(o.get(), 0, 1);
        m_pressed = m_hover = nullptr;
        return done();
    case fmwin::WM_WINDOWPOSCHANGED: {
        const RECT before = m_rect;
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // Fragments hold window coordinates, so a pure move needs a new layout as much as a new
        // size does.
        if (before.left != m_rect.left || before.top != m_rect.top || before.right != m_rect.right ||
            before.bottom != m_rect.bottom)
            m_relayout = true;
        return done();
    }
    case fmwin::WM_DESTROY:
        m_objects.clear();
        // Both point into m_objects and would dangle once it is cleared.
        m_pressed = m_hover = nullptr;
        return done();
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- richtext: the markup walker ---

struct CVxRichText::Walk {
    HDC dc = nullptr;
    bool draw = false;     // false: measuring pass
    bool record = false;   // links are recorded (first layout)
    // The pen travels through nested elements by reference, while font and alignment are passed by
    // value and end with their element.
    int x = 0, y = 0;
    int left = 0, right = 0; // the text area's left edge and right limit
    int lineSpacing = 0, spacing = 0;
    // The rightmost edge reached so far, from which Paint works out where centred text starts.
    int endX = 0;
};

BOOL CVxRichText::Load(const TiXmlElement *element)
{
    if (!CVxWindow::Load(element))
        return 0;
    // A deep copy, children included: each paint walks it again, possibly long after the loaded
    // document is gone.
    m_content = std::make_unique<TiXmlElement>(*element);
    m_links.clear();
    m_laidOut = false;
    return 1;
}

HRESULT CVxRichText::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "defaultfont")) {
        m_defaultFont = std::uint16_t(ParseHex(Text(value), -1));
        return S_OK;
    }
    if (Is(name, "linkclass")) {
        m_linkClass = Text(value);
        return S_OK;
    }
    return SetInt({{"forcecursor", &m_forceCursor}, {"adjustpos", &m_adjustPos}, {"autoadjustyahei", &m_autoYaHei}},
                  name, value)
               ? S_OK
               : E_FAIL;
}

void CVxRichText::PlaceText(const WString &text, Walk &w, std::uint16_t font, int valign)
{
    HFONT f = VxFontPool::Instance().GetFont(font, DpiAware() && VxDpi::Instance().IsEnabled());
    HGDIOBJ old = SelectObject(w.dc, f);
    int shift = 0;
    if (valign != 0) {
        // Raise text in a larger size so that it lines up with the base size.
        SIZE big, base;
        GetTextExtentPoint32W(w.dc, u"X", 1, &big);
        // The low byte holds the style flags and the high byte the size set by "s"; masking the
        // high byte off gives the base size in the same style.
        SelectObject(w.dc, VxFontPool::Instance().GetFont(std::uint16_t(font & 0xFF), DpiAware()));
        GetTextExtentPoint32W(w.dc, u"X", 1, &base);
        SelectObject(w.dc, f);
        const int d = big.cy - base.cy;
        // If the larger X is 30 high and the base X 18, d is 12: centred text rises 6 pixels,
        // bottom text 12.
        shift = valign == 1 ? d / 2 : valign == 2 ? d : 0;
    }
    float fx = float(w.x), fy = float(w.y);
    // BreakRun reads only left and right from the bounds; the line height is passed separately.
    const FloatRect bounds{float(w.left), float(w.y), float(w.right), float(w.y + w.lineSpacing)};
    std::vector<RichFragment> pieces =
        BreakRun(text, &fx, &fy, bounds, float(w.lineSpacing), 0, false, [&](const char16_t *s, int n, float *pw, float *ph) {
            SIZE size;
            GetTextExtentPoint32W(w.dc, s, n, &size);
            *pw = float(size.cx);
            *ph = float(size.cy);
        });
    for (const RichFragment &p : pieces) {
        const POINT at{LONG(p.rect.left), LONG(p.rect.top) - shift};
        // The measuring pass has the same breaks and pen moves but puts out nothing; it leaves
        // only endX behind.
        if (w.draw) {
            TextOutW(w.dc, at.x, at.y, p.text.c_str(), int(p.text.size()));
            m_pieces.push_back({at, p.text});
        }
        w.endX = std::max(w.endX, int(p.rect.right));
    }
    // Spacing follows only a run that produced a piece, so empty text does not move the pen.
    w.x = int(fx) + (pieces.empty() ? 0 : w.spacing);
    w.y = int(fy);
    SelectObject(w.dc, old);
}

void CVxRichText::WalkNodes(const TiXmlElement *parent, Walk &w, std::uint16_t font, int valign)
{
    // Depth-first walk in document order. Elements without a case of their own change nothing, but
    // their children are still walked.
    for (const TiXmlNode *node = parent->FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlText *t = node->ToText()) {
            PlaceText(Utf8ToWide(t->Value()), w, font, valign);
            continue;
        }
        const TiXmlElement *e = node->ToElement();
        if (!e)
            continue;
        const char *name = e->Value();
        // Tag names match in upper or lower case.
        auto named = [&](const char *n) { return strcasecmp(name, n) == 0; };
        std::uint16_t f = font;
        int v = valign;
        COLORREF oldColour = CLR_INVALID;
        if (named("br")) {
            w.x = w.left;
            w.y += w.lineSpacing;
            continue;
        }
        if (named("o")) {
            float fx = float(w.x), fy = float(w.y);
            // Only left and right matter for the wrapping, so top and bottom of this rectangle are
            // zero.
            AdvanceOffset(int(ParseHex(Text(e->Attribute("offset")), -1)), &fx, &fy,
                          FloatRect{float(w.left), 0, float(w.right), 0}, float(w.lineSpacing));
            w.x = int(fx);
            w.y = int(fy);
            continue;
        }
        // A link is placed as one piece and not broken. It is not drawn here: Paint draws it from
        // m_links after the walk, so its colour can follow the mouse.
        if (named("a")) {
            const WString text = Utf8ToWide(e->GetText() ? e->GetText() : "");
            HGDIOBJ old = SelectObject(w.dc, VxFontPool::Instance().GetFont(f, DpiAware()));
            SIZE size;
            GetTextExtentPoint32W(w.dc, text.c_str(), int(text.size()), &size);
            SelectObject(w.dc, old);
            // With the right limit at 200, a link 50 wide at x = 170 moves to the next line. One
            // that already starts at the left edge stays, however wide, and Paint's clip cuts it
            // off.
            if (w.x + size.cx > w.right && w.x > w.left) {
                w.x = w.left;
                w.y += w.lineSpacing;
            }
            // Recorded in one walk only; repeating it at each paint would add the same links
            // again. The order in m_links gives the index that m_hover and m_pressed hold.
            if (w.record) {
                Link link;
                link.rect = RECT{w.x, w.y, w.x + size.cx, w.y + size.cy};
                link.id = StrToInt(Text(e->Attribute("id")));
                link.text = text;
                link.font = f;
                if (const char *c = e->Attribute("color"))
                    link.colour = ParseColor(c);
                if (const char *c = e->Attribute("hover_color"))
                    link.hoverColour = ParseColor(c);
                m_links.push_back(link);
            }
            w.endX = std::max(w.endX, int(w.x + size.cx));
            w.x += size.cx + w.spacing;
            continue;
        }
        // "b", "i" and "u" add a flag to the low byte, so bold inside italic gives 4 | 1 = 5. "s"
        // replaces the high byte and keeps the flags: a parsed size of 14 turns 5 into 0x0E05.
        if (const std::uint16_t flag = FontFlag(name))
            f |= flag;
        else if (named("s"))
            f = std::uint16_t((f & 0xFF) | ((ParseHex(Text(e->Attribute("size")), -1) & 0xFF) << 8));
        else if (named("g")) {
            const char *a = Text(e->Attribute("align"));
            // The values PlaceText expects: 1 raises by half the height difference, 2 by all of
            // it, 0 not at all.
            v = Is(a, "c") ? 1 : Is(a, "b") ? 2 : 0;
        } else if (named("c") && w.draw) {
            oldColour = SetTextColor(w.dc, ParseColor(Text(e->Attribute("color"))));
        }
        WalkNodes(e, w, f, v);
        // CLR_INVALID marks that this element set no colour; otherwise the colour from before it
        // returns, so nested colours unwind in order.
        if (oldColour != CLR_INVALID)
            SetTextColor(w.dc, oldColour);
    }
}

RECT CVxRichText::TextArea() const
{
    const VxStyle *style = Style();
    return RECT{m_rect.left + style->xMargin, m_rect.top + style->yMargin, m_rect.right - style->xMargin,
                m_rect.bottom - style->yMargin};
}

std::uint16_t CVxRichText::FontFlag(const char *tag)
{
    // The font pool's flags: italic 1, underline 2, bold 4.
    return strcasecmp(tag, "b") == 0 ? 4 : strcasecmp(tag, "i") == 0 ? 1 : strcasecmp(tag, "u") == 0 ? 2 : 0;
}

void CVxRichText::Paint(HDC dc)
{
    if (!m_content)
        return;
    const VxStyle *style = Style();
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    const int saved = SaveDC(dc);
    const RECT area = TextArea();
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    SetBkMode(dc, TRANSPARENT);
    Walk w;
    w.dc = dc;
    w.left = area.left;
    w.right = area.right;
    w.lineSpacing = style->linespacing;
    w.spacing = style->spacing;
    int startX = area.left;
    if (style->textmode & DT_CENTER) {
        // Copied before draw and record are set, so this walk neither draws nor records links.
        Walk measure = w;
        measure.x = area.left;
        measure.y = area.top;
        WalkNodes(m_content.get(), measure, m_defaultFont, 0);
        // endX is a window coordinate. With the area from 10 to 210 and text ending at 110, the
        // start is 10 + (210 - 110) / 2 = 60. Only the first line starts there; "br" and wraps go
        // back to the left edge.
        startX = area.left + (area.right - measure.endX) / 2;
    }
    w.draw = true;
    // The first drawing walk after Load or ForgetLayout records the links; later paints reuse
    // them.
    w.record = !m_laidOut;
    w.x = startX;
    w.y = area.top;
    m_pieces.clear();
    WalkNodes(m_content.get(), w, m_defaultFont, 0);
    m_laidOut = true;
    // The links, in their colours.
    const VxStyle *linkStyle = VxStylePool::Instance().FindStyle(m_linkClass);
    for (int i = 0; i < int(m_links.size()); ++i) {
        const Link &l = m_links[std::size_t(i)];
        // The hovered link takes its own hover colour, else the style's, else the base colour
        // chosen here. For the others, a colour given in the markup beats the style's, also in the
        // disabled state.
        COLORREF c = IsDisabled(true) ? linkStyle->crdisabled : linkStyle->crtext;
        if (i == m_hover)
            c = l.hoverColour != CLR_INVALID ? l.hoverColour : linkStyle->crhover != CLR_INVALID ? linkStyle->crhover : c;
        else if (l.colour != CLR_INVALID)
            c = l.colour;
        // When no colour is set anywhere, the link keeps the context's current text colour.
        const COLORREF old = SetTextColor(dc, c == CLR_INVALID ? GetTextColor(dc) : c);
        HGDIOBJ oldFont = SelectObject(dc, VxFontPool::Instance().GetFont(l.font, DpiAware()));
        TextOutW(dc, l.rect.left, l.rect.top, l.text.c_str(), int(l.text.size()));
        SelectObject(dc, oldFont);
        SetTextColor(dc, old);
    }
    RestoreDC(dc, saved);
    EndTextPaint(dc, &ctx);
}

int CVxRichText::LinkAt(POINT pt) const
{
    for (int i = 0; i < int(m_links.size()); ++i)
        if (Contains(m_links[std::size_t(i)].rect, pt))
            return i;
    return -1;
}

void CVxRichText::OnSetCursor()
{
    SetCurrentCursor(m_forceCursor || m_hover >= 0 ? kCursorHand : kCursorArrow);
}

void CVxRichText::InvalidateLink(int i)
{
    if (i >= 0 && i < int(m_links.size()))
        NotifyInvalidateRect(m_links[std::size_t(i)].rect);
}

void CVxRichText::ClickLink(int i)
{
    VxNmCommand record;
    record.hdr.hwndFrom = m_host;
    record.hdr.code = kNotifyRichClick;
    // The index is used unchecked: the caller must pass one that LinkAt has just returned.
    record.cmdId = std::uint32_t(m_links[std::size_t(i)].id);
    record.itemClass = "richtext";
    // The notice goes to the container's parent, or to the container itself when it has none.
    HWND target = fmwin::GetParent(m_host);
    fmwin::SendMessageW(target ? target : m_host, fmwin::WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
}

void CVxRichText::ForgetLayout()
{
    m_links.clear();
    m_laidOut = false;
}

BOOL CVxRichText::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    switch (message) {
    case fmwin::WM_PAINT:
        m_handled = 1;
        Paint(reinterpret_cast<HDC>(wParam));
        return 1;
    case fmwin::WM_MOUSEMOVE: {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        const int hit = LinkAt(pt);
        if (hit != m_hover) {
            // Both the link left and the link entered are repainted. InvalidateLink ignores -1, so
            // neither has to exist.
            InvalidateLink(m_hover);
            InvalidateLink(hit);
            m_hover = hit;
        }
        return 1;
    }
    case fmwin::WM_LBUTTONDOWN:
        m_handled = 1;
        // Takes the link found by the last mouse move, not the point of this message.
        m_pressed = m_hover;
        return 1;
    case fmwin::WM_LBUTTONUP:
        m_handled = 1;
        // The link may have been forgotten since the press, so it is looked up again. This also
        // proves the index valid for ClickLink.
        if (m_pressed >= 0 && m_pressed == LinkAt(pt) && fmwin::IsWindow(m_host))
            ClickLink(m_pressed);
        m_pressed = -1;
        return 1;
    case fmwin::WM_MOUSELEAVE:
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        InvalidateLink(m_hover);
        m_hover = -1;
        return 1;
    case fmwin::WM_WINDOWPOSCHANGED:
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // Link rectangles are window coordinates and go stale with any new place. m_hover and
        // m_pressed are indexes into the dropped list, so they are reset with it.
        ForgetLayout();
        m_hover = m_pressed = -1;
        return 1;
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// --- richtextex ---

struct CVxRichTextEx::Walk {
    HDC dc = nullptr;
    bool draw = false;   // false: measuring pass
    bool record = false; // links are recorded (first layout)
    // Kept as fractions because GDI+ measures in fractions; rounding after each run would add up
    // along a line.
    float x = 0, y = 0;
    float left = 0, right = 0; // the text area's left edge and right limit
    float lineSpacing = 0;     // the wraps' advance (unscaled)
    float breakSpacing = 0;    // the advance of "br" (scaled)
    float spacing = 0;
    float endX = 0;
};

namespace {

// GDI+ text in the context's font and text colour; the text colour with alpha 254.
struct RichPlusText {
    // Without a font handle the font comes from the context, so the wanted one must be selected
    // before this object is made.
    explicit RichPlusText(HDC dc) : graphics(dc), font(dc, nullptr)
    {
        format.SetLineAlignment(plus::StringAlignmentCenter);
    }
    QSizeF Measure(const char16_t *text, int n)
    {
        plus::RectF bounds;
        graphics.MeasureString(QString::fromUtf16(text, n), font, plus::RectF{0, 0, 100000, 100000}, &format, &bounds);
        return QSizeF(bounds.Width, bounds.Height);
    }
    void Draw(const WString &text, const FloatRect &r, COLORREF colour)
    {
        const plus::SolidBrush brush(plus::Color(254, BYTE(GetRValue(colour)), BYTE(GetGValue(colour)), BYTE(GetBValue(colour))));
        graphics.DrawString(ToQString(text), font, plus::RectF{r.left, r.top, r.width(), r.bottom - r.top}, &format, brush);
    }
    plus::Graphics graphics;
    plus::Font font;
    plus::StringFormat format;
};

} // namespace

void CVxRichTextEx::PlaceText(const WString &text, Walk &w, std::uint16_t font)
{
    HGDIOBJ old = SelectObject(w.dc, VxFontPool::Instance().GetFont(font, DpiAware() && VxDpi::Instance().IsEnabled()));
    {
        // The inner block ends this object before the old font is selected back.
        RichPlusText plusText(w.dc);
        const FloatRect bounds{w.left, w.y, w.right, w.y + w.lineSpacing};
        std::vector<RichFragment> pieces =
            BreakRun(text, &w.x, &w.y, bounds, w.lineSpacing, 0, true, [&](const char16_t *t, int n, float *pw, float *ph) {
                const QSizeF size = plusText.Measure(t, n);
                *pw = float(size.width());
                *ph = float(size.height());
            });
        for (const RichFragment &p : pieces) {
            // The colour is read from the context at each piece, since that is where an enclosing
            // "c" element put it.
            if (w.draw)
                plusText.Draw(p.text, p.rect, GetTextColor(w.dc));
            w.endX = std::max(w.endX, p.rect.right);
        }
        if (!pieces.empty())
            w.x += w.spacing;
    }
    SelectObject(w.dc, old);
}

void CVxRichTextEx::PlacePicture(const TiXmlElement *e, Walk &w)
{
    const QString path = QString::fromLocal8Bit(Text(e->Attribute("src")));
    // The file is requested in each walk, so a centred paint asks for it twice.
    const std::unique_ptr<plus::Bitmap> picture = path.isEmpty() ? nullptr : plus::Bitmap::FromFile(path);
    if (!picture || picture->GetWidth() == 0 || picture->GetHeight() == 0)
        return; // a picture that does not load takes no room
    float width = float(picture->GetWidth()), height = float(picture->GetHeight());
    // Too tall a picture shrinks to the line with its proportions kept, and is scaled for the
    // display afterwards. At a line spacing of 16, a picture 64 by 32 becomes 32 by 16, and 48 by
    // 24 if ScaleValue adds half.
    if (w.lineSpacing > 0 && height > w.lineSpacing) {
        width = width * w.lineSpacing / height;
        height = w.lineSpacing;
    }
    width = float(ScaleValue(int(std::lround(width))));
    height = float(ScaleValue(int(std::lround(height))));
    if (w.x + width > w.right && w.x > w.left) {
        w.x = w.left;
        w.y += w.lineSpacing;
    }
    const FloatRect at{w.x, w.y, w.x + width, w.y + height};
    if (w.draw) {
        plus::Graphics g(w.dc);
        g.SetInterpolationMode(plus::InterpolationModeHighQuality);
        g.DrawImage(picture.get(), plus::RectF{at.left, at.top, width, height});
        m_pictures.push_back({at, path});
    }
    // No spacing follows a picture, unlike text and links.
    w.x += width;
    w.endX = std::max(w.endX, w.x);
}

void CVxRichTextEx::WalkNodes(const TiXmlElement *parent, Walk &w, std::uint16_t font)
{
    // The font flags and "c" work here as in CVxRichText. "s" and "g" have no case, so their
    // children simply keep the font they inherit.
    for (const TiXmlNode *node = parent->FirstChild(); node; node = node->NextSibling()) {
        if (const TiXmlText *t = node->ToText()) {
            PlaceText(Utf8ToWide(t->Value()), w, font);
            continue;
        }
        const TiXmlElement *e = node->ToElement();
        if (!e)
            continue;
        const char *name = e->Value();
        auto named = [&](const char *n) { return strcasecmp(name, n) == 0; };
        std::uint16_t f = font;
        COLORREF oldColour = CLR_INVALID;
        if (named("br")) {
            w.x = w.left;
            w.y += w.breakSpacing;
            continue;
        }
        if (named("img")) {
            PlacePicture(e, w);
            continue;
        }
        if (named("o")) {
            AdvanceOffset(int(ParseHex(Text(e->Attribute("offset")), -1)), &w.x, &w.y, FloatRect{w.left, 0, w.right, 0},
                          w.lineSpacing);
            continue;
        }
        if (named("a")) {
            const WString text = Utf8ToWide(e->GetText() ? e->GetText() : "");
            HGDIOBJ old = SelectObject(w.dc, VxFontPool::Instance().GetFont(f, DpiAware()));
            QSizeF size;
            {
                RichPlusText plusText(w.dc);
                size = plusText.Measure(text.c_str(), int(text.size()));
            }
            SelectObject(w.dc, old);
            // The link moves to the next line whole, unless it already stands at the left edge.
            if (w.x + float(size.width()) > w.right && w.x > w.left) {
                w.x = w.left;
                w.y += w.lineSpacing;
            }
            if (w.record) {
                LinkEx link;
                link.rect = FloatRect{w.x, w.y, w.x + float(size.width()), w.y + float(size.height())};
                link.id = StrToInt(Text(e->Attribute("id")));
                link.text = text;
                m_linksEx.push_back(link);
            }
            w.endX = std::max(w.endX, w.x + float(size.width()));
            w.x += float(size.width()) + w.spacing;
            continue;
        }
        if (const std::uint16_t flag = FontFlag(name))
            f |= flag;
        else if (named("c") && w.draw)
            oldColour = SetTextColor(w.dc, ParseColor(Text(e->Attribute("color"))));
        WalkNodes(e, w, f);
        if (oldColour != CLR_INVALID)
            SetTextColor(w.dc, oldColour);
    }
}

void CVxRichTextEx::Paint(HDC dc)
{
    if (!m_content)
        return;
    const VxStyle *style = Style();
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    const int saved = SaveDC(dc);
    const RECT area = TextArea();
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    Walk w;
    w.dc = dc;
    w.left = float(area.left);
    w.right = float(area.right);
    w.lineSpacing = float(style->linespacing);
    w.breakSpacing = float(ScaleValue(style->linespacing));
    w.spacing = float(style->spacing);
    float startX = w.left;
    if (style->textmode & DT_CENTER) {
        Walk measure = w;
        // endX starts at the left edge here, so content without any width is centred as zero wide.
        measure.x = measure.endX = w.left;
        measure.y = float(area.top);
        WalkNodes(m_content.get(), measure, m_defaultFont);
        // Half the free room goes to the left: with the area from 10 to 210 and text ending at
        // 110, the text is 100 wide and starts at 10 + (200 - 100) * 0.5 = 60.
        startX = w.left + (w.right - w.left - (measure.endX - w.left)) * 0.5f;
    }
    w.draw = true;
    // Links are kept from the first drawing walk, while m_pictures is refilled at each paint.
    w.record = !m_laidOutEx;
    w.x = w.endX = startX;
    w.y = float(area.top);
    m_pictures.clear();
    WalkNodes(m_content.get(), w, m_defaultFont);
    m_laidOutEx = true;
    // The links, in the link style's colours.
    const VxStyle *linkStyle = VxStylePool::Instance().FindStyle(m_linkClass);
    for (int i = 0; i < int(m_linksEx.size()); ++i) {
        const LinkEx &l = m_linksEx[std::size_t(i)];
        COLORREF c = IsDisabled(true) ? linkStyle->crdisabled : linkStyle->crtext;
        // The hover colour also replaces the disabled one; if the style sets none, the colour
        // chosen above stays.
        if (i == m_hover && linkStyle->crhover != CLR_INVALID)
            c = linkStyle->crhover;
        if (c == CLR_INVALID)
            c = GetTextColor(dc);
        HGDIOBJ oldFont = SelectObject(dc, VxFontPool::Instance().GetFont(m_defaultFont, DpiAware()));
        {
            RichPlusText plusText(dc);
            plusText.Draw(l.text, l.rect, c);
        }
        SelectObject(dc, oldFont);
    }
    RestoreDC(dc, saved);
    EndTextPaint(dc, &ctx);
}

int CVxRichTextEx::LinkAt(POINT pt) const
{
    for (int i = 0; i < int(m_linksEx.size()); ++i) {
        const FloatRect &r = m_linksEx[std::size_t(i)].rect;
        if (float(pt.x) >= r.left && float(pt.x) < r.right && float(pt.y) >= r.top && float(pt.y) < r.bottom)
            return i;
    }
    return -1;
}

void CVxRichTextEx::InvalidateLink(int i)
{
    if (i < 0 || i >= int(m_linksEx.size()))
        return;
    const FloatRect &r = m_linksEx[std::size_t(i)].rect;
    NotifyInvalidateRect(RECT{LONG(r.left), LONG(r.top), LONG(r.right), LONG(r.bottom)});
}

void CVxRichTextEx::ClickLink(int i)
{
    // To the container window itself, not its parent.
    const int containerId = fmwin::GetDlgCtrlID(m_host);
    VxNmCommand record;
    record.hdr.hwndFrom = m_host;
    // The container's control id goes into both idFrom and wParam; the link's own id is in cmdId.
    record.hdr.idFrom = std::uintptr_t(containerId);
    record.hdr.code = kNotifyRichClick;
    record.cmdId = std::uint32_t(m_linksEx[std::size_t(i)].id);
    record.itemClass = "richtextex";
    fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, WPARAM(containerId), reinterpret_cast<LPARAM>(&record));
}

void CVxRichTextEx::ForgetLayout()
{
    m_linksEx.clear();
    m_pictures.clear();
    // Cleared together with the links, so that the next paint records them at their new places.
    m_laidOutEx = false;
}

} // namespace vx

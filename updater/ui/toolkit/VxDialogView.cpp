/*
 * Builds skinned dialogs from an XML layout whose header, body and footer are control trees drawn
 * onto one off-screen canvas. VxViewCore holds what the two kinds of view share: loading and
 * laying out the parts, collecting dirty areas, painting, and routing the mouse to controls by
 * handle. VxDialogWindow is a window of its own that sends the resulting notices to itself and can
 * run a modal loop; CVxDialogView is a child that sends them to its frame, VxDialogHost. Window
 * messages enter through VxWindowSlot::Proc, which finds the object behind the window and calls
 * its WindowProc. A layout has to be loaded before the window is created, and the parts take up
 * space and input only after RunLayout has placed them.
 */
#include "VxDialogView.h"
#include "VxXml.h"

#include "VxControls.h"
#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"
#include "VxStyle.h"

#include "shell/Shell.h"

#include <tinyxml.h>

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace vx {

namespace {

// The three kinds of window have a class name each but share VxWindowSlot::Proc; the object passed
// at creation decides which WindowProc runs.
const char16_t kDialogClass[] = u"VxDialogViewEx";
const char16_t kViewClass[] = u"VxDialogView";
const char16_t kHostClass[] = u"VxDialogHost";

void RegisterClassOnce(const char16_t *name, fmwin::WNDPROC proc)
{
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    wc.hCursor = fmwin::LoadCursorW(nullptr, fmwin::MAKEINTRESOURCEW(fmwin::IDC_ARROW));
    fmwin::RegisterClassExW(&wc); // a second registration is refused and changes nothing
}

// The range takes in the wheel but not WM_MOUSELEAVE, which is why VxDialogHost tests for that
// message separately.
bool IsMouseMessage(UINT m) { return m >= 0x200 && m <= 0x20E; }
bool IsKeyMessage(UINT m) { return m >= 0x100 && m <= 0x109; }

// Exact, case-sensitive match through attr::Is, so a null tag is in no list.
bool TagIn(const char *tag, std::initializer_list<const char *> list)
{
    for (const char *t : list)
        if (attr::Is(tag, t))
            return true;
    return false;
}

// Header controls that take a press themselves instead of moving the window.
bool PressInteractive(const char *tag, bool selfContained)
{
    // The two lists differ: a self-contained window also spares "dlgbtnEx2", "radio", "imgradio"
    // and "listwnd", while only the child view spares "richtext". A tag missing here makes a press
    // on that header control move the window, unless the control itself accepts header presses.
    if (selfContained)
        return TagIn(tag, {"button", "imgbtn", "dlgbtn", "dlgbtnEx2", "tabctrl", "link", "skinbtn", "imgbtnsized",
                           "check", "radio", "slider", "imgradio", "listwnd"});
    return TagIn(tag, {"button", "imgbtn", "dlgbtn", "tabctrl", "link", "skinbtn", "imgbtnsized", "check", "slider",
                       "richtext"});
}

// Each list here is a subset of the matching one in PressInteractive. On a resizable window, a
// double click on a header control whose tag is missing toggles between maximised and restored.
bool DblClickInteractive(const char *tag, bool selfContained)
{
    if (selfContained)
        return TagIn(tag, {"button", "imgbtn", "dlgbtn", "tabctrl", "link", "skinbtn", "imgbtnsized", "slider",
                           "check", "listwnd"});
    return TagIn(tag, {"button", "imgbtn", "dlgbtn", "tabctrl", "link", "skinbtn", "imgbtnsized", "slider", "check"});
}

// Null counts as not enabled, so callers can pass the result of a lookup directly.
bool Enabled(const CVxWindow *c) { return c && !(c->State() & kStateDisabled); }

// An href is opened only when it is a web address; anything else (a file,
// a program, another scheme) is refused.
void OpenHref(const WString &href)
{
    const QString text = ToQString(href).trimmed();
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The scheme alone is not enough: "http:page" parses as a URL but has no host, and is dropped.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return;
    // What is opened is the text rebuilt from the parsed URL, not the raw attribute.
    fmplat::shell::ShellExecute(QStringLiteral("open"), url.toString(), QString(), QString());
}

// Leaves *out untouched and returns false when the attribute is missing or has no digit after
// optional blanks and one sign, so the caller's preset value acts as the default. "full" or "-"
// changes nothing; only the first digit is checked here and the rest is left to StrToInt.
bool ReadInt(const TiXmlElement *e, const char *name, int *out)
{
    const char *v = e->Attribute(name);
    if (!v)
        return false;
    const char *p = v;
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return false; // non-numeric: the default stays
    *out = StrToInt(v);
    return true;
}

// Missing or non-numeric reads as 0; callers treat any other number as set.
int Flag(const TiXmlElement *e, const char *name)
{
    int v = 0;
    ReadInt(e, name, &v);
    return v;
}

RECT WorkArea()
{
    // The preset rectangle is what callers get if the query does not fill in another one.
    RECT r{0, 0, 1920, 1040};
    fmwin::SystemParametersInfoW(fmwin::SPI_GETWORKAREA, 0, &r, 0);
    return r;
}

// Maximise and restore of a resizable top-level window (the window layer
// leaves the system commands to the window): the work area, and back to the
// rectangle it had. TRUE when the command was one of them.
BOOL SizeCommand(HWND hwnd, WPARAM command, bool resizable, RECT *saved)
{
    // The low four bits of a system command are not part of the command, so they are masked off:
    // the 0xF032 that OnLButtonDblClk sends becomes 0xF030, and 0xF122 becomes 0xF120.
    const WPARAM c = command & 0xFFF0;
    if (c != SC_MAXIMIZE && c != SC_RESTORE)
        return 0;
    const auto style = fmwin::GetWindowLongPtrW(hwnd, fmwin::GWL_STYLE);
    if (c == SC_MAXIMIZE) {
        // A window that is already maximised must not get past here: its present rectangle would
        // overwrite the saved one and a restore would have nothing to go back to.
        if (!resizable || (style & kWsMaximize))
            return 1;
        fmwin::GetWindowRect(hwnd, saved);
        // This style bit is the only record of the maximised state; the restore branch and the
        // header double click both read it.
        fmwin::SetWindowLongPtrW(hwnd, fmwin::GWL_STYLE, style | fmwin::LONG_PTR(kWsMaximize));
        const RECT wa = WorkArea();
        fmwin::SetWindowPos(hwnd, nullptr, wa.left, wa.top, wa.width(), wa.height(), fmwin::SWP_NOZORDER);
        return 1;
    }
    // *saved holds a rectangle only after a maximise, so a restore without the bit is answered as
    // handled and the window stays where it is.
    if (!(style & kWsMaximize))
        return 1;
    fmwin::SetWindowLongPtrW(hwnd, fmwin::GWL_STYLE, style & ~fmwin::LONG_PTR(kWsMaximize));
    fmwin::SetWindowPos(hwnd, nullptr, saved->left, saved->top, saved->width(), saved->height(), fmwin::SWP_NOZORDER);
    return 1;
}

// The client size of a WM_SIZE; false when minimised or without width (nothing to lay out).
bool NewClientSize(WPARAM type, LPARAM size, int *w, int *h)
{
    *w = fmwin::LOWORD(std::uintptr_t(size));
    *h = fmwin::HIWORD(std::uintptr_t(size));
    // Both outputs are written even when the result is false. Only the width is tested, so a size
    // with zero height still passes.
    return type != kSizeMinimized && *w > 0;
}

} // namespace

// Draws eight joined lines around the outermost pixels, cutting each corner by three. For 100 x 50
// the top edge runs from x 3 to 96, the right edge lies at x 99 from y 3 to 46, and the ninth
// point repeats the first to close the outline.
void PaintCutCornerBorder(HDC dc, int w, int h)
{
    static const plus::Pen pen(plus::Color(0x6E000000u), 1.0); // made once per process
    const plus::PointF pts[9] = {{3, 0}, {qreal(w - 4), 0}, {qreal(w - 1), 3}, {qreal(w - 1), qreal(h - 4)},
                                 {qreal(w - 4), qreal(h - 1)}, {3, qreal(h - 1)}, {0, qreal(h - 4)}, {0, 3}, {3, 0}};
    plus::Graphics g(dc);
    for (int i = 0; i < 8; ++i)
        g.DrawLine(pen, pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y);
}

// --- Window glue --------------------------------------------------------------------

LRESULT VxWindowSlot::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The window's user data holds the VxWindowSlot pointer. Because it travels through a void
    // pointer, the code that creates a window must cast to VxWindowSlot before passing itself; a
    // pointer to the derived class could point to a different address.
    auto *self = reinterpret_cast<VxWindowSlot *>(fmwin::GetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA));
    // The object is attached at WM_NCCREATE, before CreateWindowExW returns, so messages sent
    // during creation already reach WindowProc with m_hWnd set.
    if (!self && message == fmwin::WM_NCCREATE) {
        self = static_cast<VxWindowSlot *>(reinterpret_cast<const fmwin::CREATESTRUCTW *>(lParam)->lpCreateParams);
        fmwin::SetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA, reinterpret_cast<fmwin::LONG_PTR>(self));
        if (self)
            self->m_hWnd = hwnd;
    }
    // Reached by messages that arrive before WM_NCCREATE and by those that arrive after
    // VxDialogHost::Destroy has cleared the pointer.
    if (!self)
        return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
    // The last message of a window ends here and never reaches WindowProc. m_hWnd is cleared only
    // if it still names this window, so a handle the object has since taken on is not lost.
    if (message == fmwin::WM_NCDESTROY) {
        fmwin::SetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA, 0);
        if (self->m_hWnd == hwnd)
            self->m_hWnd = nullptr;
        return 0;
    }
    return self->WindowProc(message, wParam, lParam);
}

// A mode of 1 moves the window, any other non-zero mode is the hit code of the edge or corner
// being dragged, and 0 means idle. The capture keeps the moves coming when the pointer leaves the
// window.
void VxWindowDrag::Start(HWND hwnd, int how)
{
    fmwin::GetCursorPos(&start);
    fmwin::GetWindowRect(hwnd, &rect);
    mode = how;
    fmwin::SetCapture(hwnd);
}

// Returns 1 when it has used the message for a running drag, and the caller must then stop
// handling it. Without a drag, or for messages other than a move or a left button release, it
// returns 0 and does nothing.
BOOL VxWindowDrag::Follow(HWND hwnd, UINT message, int minWidth, int minHeight)
{
    if (!mode || (message != fmwin::WM_MOUSEMOVE && message != fmwin::WM_LBUTTONUP))
        return 0;
    POINT now;
    // The pointer is read in screen coordinates, because the client coordinates in the message
    // shift as the window moves under the pointer.
    fmwin::GetCursorPos(&now);
    const int dx = now.x - start.x, dy = now.y - start.y;
    // Each step starts from the rectangle saved by Start and applies the whole distance, so no
    // error adds up and a window held at its minimum size picks up the pointer again at the right
    // place.
    RECT r = rect;
    if (mode == 1) {
        fmwin::SetWindowPos(hwnd, nullptr, r.left + dx, r.top + dy, 0, 0,
                            fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE);
    } else {
        const LRESULT e = mode;
        // At least one pixel remains even without a minimum, so edges cannot cross. Only the
        // dragged edge gives way: with left 100, right 500, a minimum of 300 and a pull of +250,
        // left becomes min(350, 200) = 200 and right stays at 500.
        const int mw = std::max(minWidth, 1), mh = std::max(minHeight, 1);
        if (e == HTLEFT || e == HTTOPLEFT || e == HTBOTTOMLEFT)
            r.left = std::min<int>(r.left + dx, r.right - mw);
        if (e == HTRIGHT || e == HTTOPRIGHT || e == HTBOTTOMRIGHT)
            r.right = std::max<int>(r.right + dx, r.left + mw);
        if (e == HTTOP || e == HTTOPLEFT || e == HTTOPRIGHT)
            r.top = std::min<int>(r.top + dy, r.bottom - mh);
        if (e == HTBOTTOM || e == HTBOTTOMLEFT || e == HTBOTTOMRIGHT)
            r.bottom = std::max<int>(r.bottom + dy, r.top + mh);
        fmwin::SetWindowPos(hwnd, nullptr, r.left, r.top, r.width(), r.height(),
                            fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE);
    }
    // The release also applies its own position above before the drag ends.
    if (message == fmwin::WM_LBUTTONUP) {
        mode = 0;
        // Another window may have taken the capture during the drag; it is then left alone.
        if (fmwin::GetCapture() == hwnd)
            fmwin::ReleaseCapture();
    }
    return 1;
}

// --- VxViewCore ----------------------------------------------------------------

VxViewCore::VxViewCore(bool selfContained) : m_self(selfContained)
{
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SetCreator(&m_creator);
}

// The controls are told to tear down while the registry, the creator and the other members they
// may use still exist. The tip is destroyed here only if the window's own destruction has not
// already taken it, and the dirty region is a GDI handle this object owns.
VxViewCore::~VxViewCore()
{
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SendMessage(fmwin::WM_DESTROY, 0, 0);
    if (m_tip && fmwin::IsWindow(m_tip))
        fmwin::DestroyWindow(m_tip);
    if (m_dirty)
        DeleteObject(m_dirty);
}

// The creator matters while tags are turned into controls, so set it before loading the layout.
void VxViewCore::SetControlCreator(IVxControlCreator *creator)
{
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SetCreator(creator);
}

// A bad id or a missing resource returns before anything is reset, so the present layout survives;
// a resource that is found but does not parse has already replaced it.
BOOL VxViewCore::LoadLayoutResource(int id)
{
    QByteArray text;
    if (id <= 0 || !GetResourceData(std::uint32_t(id), &text, "xml"))
        return 0;
    return LoadLayout(text.constData());
}

// Resets the state of the previous layout first, then reads the attributes of "layer" and loads
// the three parts. On a parse error or another root element the function returns 0 with m_loaded
// and the three part flags false, so hit tests, item lookups and painting pass over the parts.
BOOL VxViewCore::LoadLayout(const char *text)
{
    m_loaded = false;
    m_fullHeader = false;
    m_style = 0x80090000u;
    m_exStyle = kWsExControlParent;
    m_resizable = m_holdSize = m_child = false;
    m_movable = true;
    m_headerLoaded = m_bodyLoaded = m_footerLoaded = false;
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SendMessage(fmwin::WM_DESTROY, 0, 0);
    // The stored handles belong to controls of the old layout.
    ClearRouting();

    TiXmlDocument doc;
    ParseXmlText(&doc, text, text ? std::strlen(text) : 0);
    const TiXmlElement *layer = doc.RootElement();
    if (doc.Error() || !layer || std::strcmp(layer->Value(), "layer") != 0) {
        InvalidateAll();
        return 0;
    }
    const char *frame = layer->Attribute("frame");
    m_frame = frame ? frame : "";
    const char *title = layer->Attribute("title");
    m_title = ExpandStringMarkers(Utf8ToWide(title ? title : ""));
    // ReadInt leaves its target alone when an attribute is absent, so without these zeros a size
    // from the previous layout would carry over.
    m_width = m_height = m_minWidth = m_minHeight = m_dpiAware = 0;
    ReadInt(layer, "width", &m_width);
    ReadInt(layer, "height", &m_height);
    ReadInt(layer, "dpiaware", &m_dpiAware);
    // Only width and height are scaled; the minimum sizes read below are kept as written.
    if (m_dpiAware) {
        m_width = VxDpi::Instance().ScaleIfAware(true, m_width);
        m_height = VxDpi::Instance().ScaleIfAware(true, m_height);
    }
    ReadInt(layer, "min_width", &m_minWidth);
    ReadInt(layer, "min_height", &m_minHeight);
    if (Flag(layer, "appwin"))
        m_exStyle |= kWsExAppWindow;
    if (m_self && Flag(layer, "layered"))
        m_exStyle |= kWsExLayered;
    // A child layout takes back the layered bit set just above. Its "holdsize", "resize",
    // "noborder" and "nomove" attributes are not read, so it keeps the defaults from the top of
    // the function.
    if (Flag(layer, "child")) {
        m_child = true;
        m_exStyle &= ~kWsExLayered;
        // From the base style: 0x80090000 masked with 0x7FF7FFFF leaves 0x00010000, and the OR
        // makes it 0x46010000.
        m_style = (m_style & 0x7FF7FFFFu) | 0x46000000u;
    } else {
        m_holdSize = Flag(layer, "holdsize") != 0;
        m_resizable = Flag(layer, "resize") != 0;
        // Traced from 0x80090000: a resizable layout ends with 0x800F0000, a fixed one loses
        // 0x10000, gains 0x20000 and ends with 0x800A0000.
        if (m_resizable)
            m_style |= 0x70000u;
        else
            m_style = (m_style & ~0x10000u) | 0x20000u;
        m_exStyle |= Flag(layer, "noborder") ? 0x88u : 0x300u;
        m_movable = Flag(layer, "nomove") == 0;
    }

    bool headerFull = false;
    struct Part {
        const char *name;
        CVxDialog *root;
        bool *loaded;
    } parts[] = {{"header", &m_header, &m_headerLoaded},
                 {"footer", &m_footer, &m_footerLoaded},
                 {"body", &m_body, &m_bodyLoaded}};
    // A part whose element is missing or does not load keeps its flag at false, and the rest of
    // the class skips it.
    for (Part &part : parts) {
        const TiXmlElement *e = layer->FirstChildElement(part.name);
        part.root->SetDpiAware(m_dpiAware != 0);
        if (!e || !part.root->Load(e))
            continue;
        *part.loaded = true;
        const char *heightText = e->Attribute("height");
        const int h = heightText ? StrToInt(heightText) : 0;
        char pos[64];
        // The height becomes a position string in which a minus sign counts from the far edge. A
        // height of 40 gives the header "0,0,-0,40" and the footer "0,-40,-0,-0"; the body spans
        // everything and RunLayout narrows it to the space between them.
        if (part.root == &m_header) {
            headerFull = heightText && QString::fromUtf8(heightText).trimmed().compare(QLatin1String("full"), Qt::CaseInsensitive) == 0;
            std::snprintf(pos, sizeof pos, "0,0,-0,%d", h);
        } else if (part.root == &m_footer) {
            std::snprintf(pos, sizeof pos, "0,-%d,-0,-0", h);
        } else {
            std::snprintf(pos, sizeof pos, "0,0,-0,-0");
        }
        part.root->SetAttribute("pos", pos, 0);
    }
    // A header with height "full" covers the whole window only in a self-contained layout where
    // neither body nor footer was loaded; otherwise the position set in the loop stays.
    if (m_self && headerFull && m_headerLoaded && !m_bodyLoaded && !m_footerLoaded) {
        m_fullHeader = true;
        m_header.SetAttribute("pos", "0,0,-0,-0", 0);
    }
    m_loaded = true;
    // A layout loaded into an existing window is connected and placed at once. Without a window
    // this is left to the function that creates it.
    if (m_hWnd && fmwin::IsWindow(m_hWnd)) {
        for (CVxDialog *root : {&m_header, &m_body, &m_footer})
            root->SetContainer(m_hWnd);
        RunLayout();
        ClearRouting();
    }
    return 1;
}

// Places the parts by sending each one a window position. Header and footer go first because the
// body gets what they leave over. Does nothing without a window or while the client area has no
// width.
void VxViewCore::RunLayout()
{
    if (!m_hWnd || !fmwin::IsWindow(m_hWnd))
        return;
    RECT client;
    fmwin::GetClientRect(m_hWnd, &client);
    if (client.width() <= 0)
        return;
    m_layoutPending = false;
    fmwin::WINDOWPOS pos;
    pos.x = client.left;
    pos.y = client.top;
    pos.cx = client.width();
    pos.cy = client.height();
    pos.flags = fmwin::SWP_SHOWWINDOW;
    int headerBottom = 0;
    if (m_headerLoaded) {
        // Each part gets its own copy, so a change made while one handles the message does not
        // reach the next.
        fmwin::WINDOWPOS p = pos;
        m_header.SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&p));
        headerBottom = m_header.Rect().bottom;
    }
    int footerTop = 0, footerBottom = 0;
    // The footer is placed twice: the first pass finds its height, the second moves it to the
    // bottom. In a client area 600 high, a footer that first lands at 0 to 40 gets y = 0 + 600 -
    // 40 = 560 and a height of 40.
    if (m_footerLoaded) {
        fmwin::WINDOWPOS p = pos;
        m_footer.SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&p));
        const RECT f = m_footer.Rect();
        p = pos;
        p.y = f.top + client.bottom - f.bottom;
        p.cy = f.bottom - f.top;
        m_footer.SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&p));
        footerTop = m_footer.Rect().top;
        footerBottom = m_footer.Rect().bottom;
    }
    if (m_bodyLoaded) {
        fmwin::WINDOWPOS p = pos;
        p.y = headerBottom;
        // With a header ending at 30 and a footer from 560 to 600 in a client height of 600, the
        // body gets 560 + 600 - 30 - 600 = 530 and so ends at 560, where the footer starts.
        p.cy = m_footerLoaded ? footerTop + client.bottom - headerBottom - footerBottom : client.bottom - headerBottom;
        m_body.SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&p));
    }
    InvalidateAll();
    if (m_self)
        m_listeners.NotifyAll();
    AfterLayout();
}

// The class remembers controls by handle and looks them up again after sending messages, because a
// handler may have destroyed them or loaded another layout. Callers must expect null.
CVxWindow *VxViewCore::Control(std::uint32_t handle) const
{
    return handle ? VxWindowRegistry::Instance().GetWindow(handle) : nullptr;
}

// Asks header, body and footer in that order and the first part that reports a hit wins. inHeader
// may be null; it is false when nothing is hit.
CVxWindow *VxViewCore::ControlAt(POINT pt, bool *inHeader)
{
    if (inHeader)
        *inHeader = false;
    struct {
        CVxDialog *root;
        bool loaded;
    } roots[] = {{&m_header, m_headerLoaded}, {&m_body, m_bodyLoaded}, {&m_footer, m_footerLoaded}};
    for (auto &r : roots) {
        if (!r.loaded)
            continue;
        if (const std::uint32_t h = r.root->HitTest(pt)) {
            if (inHeader)
                *inHeader = r.root == &m_header;
            return Control(h);
        }
    }
    return nullptr;
}

// Searches header, body, footer; when an id occurs in more than one part, the earlier part wins.
CVxWindow *VxViewCore::FindItem(int id)
{
    struct {
        CVxDialog *root;
        bool loaded;
    } roots[] = {{&m_header, m_headerLoaded}, {&m_body, m_bodyLoaded}, {&m_footer, m_footerLoaded}};
    for (auto &r : roots)
        if (r.loaded)
            if (CVxWindow *c = r.root->FindChildByCmdID(id))
                return c;
    return nullptr;
}

BOOL VxViewCore::ShowItem(int id, BOOL show)
{
    CVxWindow *c = FindItem(id);
    if (!c)
        return 0;
    c->SendMessage(fmwin::WM_SHOWWINDOW, show ? 1 : 0, 0);
    // The visibility test is off here, since a control that has just been hidden would fail it and
    // its old picture would stay on the canvas.
    InvalidateItem(c, 0);
    return 1;
}

BOOL VxViewCore::IsItemVisible(int id)
{
    CVxWindow *c = FindItem(id);
    return c && c->IsVisible(false) ? 1 : 0;
}

BOOL VxViewCore::EnableItem(int id, BOOL enable)
{
    CVxWindow *c = FindItem(id);
    if (!c)
        return 0;
    // Disabling also takes away the hover state, because the mouse routing does not change the
    // state of disabled controls and the highlight would stay.
    if (enable)
        c->ModifyState(0, kStateDisabled);
    else
        c->ModifyState(kStateDisabled, kStateHover);
    InvalidateItem(c, 1);
    return 1;
}

BOOL VxViewCore::SetItemText(int id, const WString &text)
{
    CVxWindow *c = FindItem(id);
    if (!c)
        return 0;
    // Invalidated before and after the change: the new text may give the control another
    // rectangle, and both the old and the new area need repainting. SetItemAttribute does the
    // same.
    InvalidateItem(c, 1);
    c->SetInnerText(text);
    InvalidateItem(c, 1);
    return 1;
}

BOOL VxViewCore::SetItemAttribute(int id, const char *name, const char *value)
{
    CVxWindow *c = FindItem(id);
    if (!c || !name)
        return 0;
    InvalidateItem(c, 1);
    // A null value is passed on as an empty string; a null name is refused above.
    c->SetAttribute(name, value ? value : "", 1);
    InvalidateItem(c, 1);
    return 1;
}

BOOL VxViewCore::SetItemAttribute(int id, const char *name, const WString &value)
{
    return SetItemAttribute(id, name, WideToUtf8(value).c_str());
}

BOOL VxViewCore::SetItemIntAttribute(int id, const char *name, int n)
{
    // The longest int, -2147483648, takes 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return SetItemAttribute(id, name, text);
}

// Returns 1 for any control that exists, even if it is hidden and nothing is redrawn.
BOOL VxViewCore::RedrawItem(int id)
{
    CVxWindow *c = FindItem(id);
    if (!c)
        return 0;
    if (c->IsVisible(true) && fmwin::IsWindow(c->Host()))
        c->NotifyInvalidateRect(c->Rect());
    return 1;
}

void VxViewCore::InvalidateItem(CVxWindow *control, BOOL onlyVisible)
{
    if (!control || (onlyVisible && !control->IsVisible(true)))
        return;
    InvalidateRect(control->Rect());
}

// Adds the rectangle to m_dirty, which PaintInto later uses as its clip; invalidating the window
// only makes a WM_PAINT arrive. It also works before there is a window. Empty rectangles are
// ignored.
void VxViewCore::InvalidateRect(const RECT &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    HRGN r = CreateRectRgnIndirect(&rect);
    // The first region is kept as m_dirty itself; later ones are merged into it and deleted, so
    // exactly one handle is owned at a time.
    if (!m_dirty) {
        m_dirty = r;
    } else {
        CombineRgn(m_dirty, m_dirty, r, RGN_OR);
        DeleteObject(r);
    }
    m_isDirty = true;
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::InvalidateRect(m_hWnd, &rect, 0);
}

// The flag outranks m_dirty: the next PaintInto throws the region away and redraws the whole
// canvas.
void VxViewCore::InvalidateAll()
{
    m_fullRepaint = true;
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::InvalidateRect(m_hWnd, nullptr, 0);
}

void VxViewCore::SetState(CVxWindow *control, std::uint32_t add, std::uint32_t remove)
{
    if (!control)
        return;
    const std::uint32_t old = control->ModifyState(add, remove);
    // ModifyState returns the previous state, so setting a bit that is already set costs no
    // repaint, nor does a change on a control that looks the same in both states.
    if (old != control->State() && control->NeedRedrawOnStateChange())
        InvalidateItem(control, 1);
}

// Sends a WM_NOTIFY to this window when it is self-contained, otherwise to the parent. Pass the
// control while it exists; with a null control the record carries id instead, as the leave notices
// do. The call returns only after the handler has run, so any control pointer held by the caller
// may be stale afterwards.
void VxViewCore::Notify(UINT code, CVxWindow *control, std::uint32_t id)
{
    VXNMCOMMAND record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = m_self ? kVxSelfNotifyId : std::uintptr_t(kVxDialogViewId);
    record.hdr.code = code;
    record.uCmdID = control ? std::uint32_t(control->CommandId()) : id;
    if (control && (code == VXNM_COMMAND || code == VXNM_LBUTTONDBLCLK))
        record.szItemClass = control->GetObjectClass();
    HWND target = m_self ? m_hWnd : fmwin::GetParent(m_hWnd);
    fmwin::SendMessageW(target, fmwin::WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// Takes id and class name instead of a control, which also serves OK and Cancel, where no control
// is involved and the class is null.
void VxViewCore::NotifyCommand(std::uint32_t id, const char *cls)
{
    VXNMCOMMAND record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = m_self ? kVxSelfNotifyId : std::uintptr_t(kVxDialogViewId);
    record.hdr.code = VXNM_COMMAND;
    record.uCmdID = id;
    record.szItemClass = cls;
    HWND target = m_self ? m_hWnd : fmwin::GetParent(m_hWnd);
    fmwin::SendMessageW(target, fmwin::WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
}

// The capture and tracking flags are not part of this; creating or destroying a window resets them
// separately.
void VxViewCore::ClearRouting()
{
    m_hover = m_pressed = m_rpressed = m_tracked = 0;
}

void VxViewCore::CreateToolTip()
{
    if (m_tip && fmwin::IsWindow(m_tip))
        fmwin::DestroyWindow(m_tip);
    m_tip = fmwin::CreateWindowExW(fmwin::WS_EX_TOPMOST, fmwin::TOOLTIPS_CLASSW, nullptr, fmwin::WS_POPUP,
                                   fmwin::CW_USEDEFAULT, fmwin::CW_USEDEFAULT, fmwin::CW_USEDEFAULT,
                                   fmwin::CW_USEDEFAULT, m_hWnd, nullptr, nullptr, nullptr);
    if (!m_tip)
        return;
    fmwin::TOOLINFOW ti;
    ti.hwnd = m_hWnd;
    ti.uId = 1;
    // One tool spans the largest area instead of one per control, so a resize needs no update;
    // OnMouseMove switches the text as the hovered control changes.
    RECT r{0, 0, 0x7FFF, 0x7FFF};
    ti.rect = r;
    m_tipText.clear();
    ti.lpszText = m_tipText.data();
    fmwin::SendMessageW(m_tip, fmwin::TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    fmwin::SendMessageW(m_tip, fmwin::TTM_ACTIVATE, 1, 0);
    // Setting a maximum width is also what makes a tooltip honour line breaks in its text.
    fmwin::SendMessageW(m_tip, fmwin::TTM_SETMAXTIPWIDTH, 0, 5000);
}

void VxViewCore::SetToolTipText(const WString &text)
{
    if (!m_tip || text == m_tipText)
        return;
    // The text is stored first because the structure points into m_tipText. The window and id 1
    // must match the tool added in CreateToolTip, or the update finds nothing.
    m_tipText = text;
    fmwin::TOOLINFOW ti;
    ti.hwnd = m_hWnd;
    ti.uId = 1;
    ti.lpszText = m_tipText.data();
    fmwin::SendMessageW(m_tip, fmwin::TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
}

// Asks for a full repaint even when the size is unchanged, and a new bitmap has lost the old
// picture anyway.
void VxViewCore::ResizeCanvas(int w, int h)
{
    if (m_canvas.width != w || m_canvas.height != h || !m_canvas.handle) {
        m_canvas.Destroy();
        m_canvas.Create(w, h);
    }
    m_fullRepaint = true;
}

// Called by PaintInto after the parts are drawn; the core itself has no border.
void VxViewCore::DrawBorder(HDC) {}

void VxViewCore::Present(HDC target)
{
    if (target)
        m_canvas.BlitTo(target);
}

// Redraws the canvas if something is dirty, then hands the whole canvas to Present. When nothing
// is dirty, for example after the window was uncovered, the finished picture is just shown again.
void VxViewCore::PaintInto(HDC target)
{
    RECT client{0, 0, 0, 0};
    if (m_hWnd)
        fmwin::GetClientRect(m_hWnd, &client);
    const int w = client.width(), h = client.height();
    // Leaves before the flags are cleared, so a repaint asked for while the client area is empty
    // is still pending later.
    if (w <= 0 || h <= 0)
        return;
    if (m_canvas.width != w || m_canvas.height != h || !m_canvas.handle)
        ResizeCanvas(w, h);
    if (m_fullRepaint && m_dirty) {
        DeleteObject(m_dirty);
        m_dirty = nullptr;
    }
    const bool full = m_fullRepaint;
    if (full || (m_isDirty && m_dirty)) {
        HDC mem = CreateCompatibleDC(nullptr);
        HGDIOBJ oldBitmap = SelectObject(mem, m_canvas.handle);
        // On a partial repaint only a layered window is wiped first: its pixels carry alpha, and
        // translucent drawing would add up on the old picture. The other windows paint over what
        // is there.
        const bool layered = (fmwin::GetWindowLongPtrW(m_hWnd, fmwin::GWL_EXSTYLE) & kWsExLayered) != 0;
        if (full)
            m_canvas.Clear();
        else if (layered)
            m_canvas.ClearRegion(m_dirty);
        HGDIOBJ oldFont = nullptr;
        if (HFONT font = VxFontPool::Instance().DefaultFont())
            oldFont = SelectObject(mem, font);
        SetBkMode(mem, TRANSPARENT);
        if (!full)
            SelectClipRgn(mem, m_dirty);
        // The frame skin lies at the bottom; header, body and footer are drawn over it in that
        // order.
        if (!m_frame.empty())
            if (CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin(m_frame))
                skin->DrawEx(mem, client, 0, m_dpiAware != 0, 255);
        HRGN region = full ? nullptr : m_dirty;
        if (m_headerLoaded)
            m_header.RedrawRegion(mem, region);
        if (m_bodyLoaded)
            m_body.RedrawRegion(mem, region);
        if (m_footerLoaded)
            m_footer.RedrawRegion(mem, region);
        // The clip is lifted first, since the border runs around the whole window and not just the
        // dirty part.
        SelectClipRgn(mem, nullptr);
        DrawBorder(mem);
        if (m_dirty) {
            DeleteObject(m_dirty);
            m_dirty = nullptr;
        }
        if (oldFont)
            SelectObject(mem, oldFont);
        // The bitmap has to be out of this device context before the canvas can be selected into
        // another one.
        SelectObject(mem, oldBitmap);
        DeleteDC(mem);
    }
    Present(target);
    m_fullRepaint = false;
    m_isDirty = false;
}

// Passes no target, yet the derived Present functions may still update the screen: a layered
// window is refreshed and a child view copies itself to its frame. The result refers to the member
// canvas, so the next paint changes it.
const CVxBitmap &VxViewCore::PaintNow()
{
    m_fullRepaint = true;
    PaintInto(nullptr);
    return m_canvas;
}

BOOL VxViewCore::OnSetCursor()
{
    CVxWindow *h = Control(m_hover);
    // Returning 0 leaves the cursor of embedded real windows to the default handling.
    if (h && (attr::Is(h->GetObjectClass(), "realwnd") || attr::Is(h->GetObjectClass(), "realwnd2")))
        return 0;
    int cursor = fmwin::IDC_ARROW;
    if (h && Enabled(h)) {
        // The control reports its choice through the toolkit's current cursor. It is cleared first
        // so that a control that chooses nothing gets the arrow and not the previous control's
        // cursor.
        SetCurrentCursor(0);
        h->OnSetCursor();
        if (CurrentCursor())
            cursor = CurrentCursor();
    }
    // Resize edges come last and override whatever the control chose.
    switch (m_hitCode) {
    case HTLEFT:
    case HTRIGHT: cursor = fmwin::IDC_SIZEWE; break;
    case HTTOP:
    case HTBOTTOM: cursor = fmwin::IDC_SIZENS; break;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: cursor = fmwin::IDC_SIZENWSE; break;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: cursor = fmwin::IDC_SIZENESW; break;
    default: break;
    }
    fmwin::HCURSOR c = fmwin::LoadCursorW(nullptr, fmwin::MAKEINTRESOURCEW(cursor));
    fmwin::SetCursor(c ? c : fmwin::LoadCursorW(nullptr, fmwin::MAKEINTRESOURCEW(fmwin::IDC_ARROW)));
    return 1;
}

// For a child view the frame window is its parent, so the whole dialog moves and not just the
// view.
void VxViewCore::StartSystemMove()
{
    fmwin::SendMessageW(FrameWindow(), fmwin::WM_SYSCOMMAND, SC_DRAGMOVE, 0);
}

void VxViewCore::OnMouseMove(WPARAM wParam, LPARAM lParam)
{
    // Leave tracking works once per request; OnMouseLeave clears the flag so that the next move
    // asks again.
    if (!m_tracking) {
        fmwin::TRACKMOUSEEVENT tme;
        tme.dwFlags = fmwin::TME_LEAVE;
        tme.hwndTrack = InputWindow();
        fmwin::TrackMouseEvent(&tme);
        m_tracking = true;
    }
    // While a control is pressed it gets all moves, even outside its rectangle, and hover does not
    // change until the release.
    if (CVxWindow *pressed = Control(m_pressed)) {
        pressed->SendMessage(fmwin::WM_MOUSEMOVE, wParam, lParam);
        return;
    }
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    // On the resize rim no control counts as under the pointer, so the hovered one is left in the
    // branch below.
    CVxWindow *under = m_hitCode == fmwin::HTCLIENT ? ControlAt(pt) : nullptr;
    if (under) {
        const std::uint32_t handle = under->Handle();
        const bool enabled = Enabled(under);
        if (enabled)
            under->SendMessage(fmwin::WM_MOUSEMOVE, wParam, lParam);
        // Disabled controls are reported too, though they got no message. The handle is looked up
        // again because the message may have removed the control.
        Notify(VXNM_MOUSEMOVE, Control(handle), 0);
        if (handle != m_hover) {
            if (CVxWindow *old = Control(m_hover)) {
                // The id is read before the messages, since the control may be gone by the time
                // the notice is sent.
                const int oldId = old->CommandId();
                if (Enabled(old)) {
                    SetState(old, 0, kStateHover);
                    old->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
                }
                Notify(VXNM_MOUSELEAVE, nullptr, std::uint32_t(oldId));
            }
            CVxWindow *now = Control(handle);
            if (now && Enabled(now))
                SetState(now, kStateHover, 0);
            // A disabled control is also remembered as hovered, without the hover state, so its
            // tooltip still shows.
            m_hover = now ? handle : 0;
            if (now)
                SetToolTipText(now->GetToolTip());
        }
    } else if (CVxWindow *old = Control(m_hover)) {
        const int oldId = old->CommandId();
        if (Enabled(old)) {
            SetState(old, 0, kStateHover);
            old->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
        }
        m_hover = 0;
        Notify(VXNM_MOUSELEAVE, nullptr, std::uint32_t(oldId));
    }
}

void VxViewCore::OnLButtonDown(WPARAM wParam, LPARAM lParam)
{
    // The rim has no non-client area of its own, so the press is sent on as WM_NCLBUTTONDOWN with
    // the stored hit code, and WindowProc starts the resize from there.
    if (m_self && m_resizable && m_hitCode >= HTLEFT && m_hitCode <= HTBOTTOMRIGHT) {
        POINT sp;
        fmwin::GetCursorPos(&sp);
        fmwin::SendMessageW(m_hWnd, WM_NCLBUTTONDOWN, WPARAM(m_hitCode), fmwin::MAKELPARAM(sp.x, sp.y));
        return;
    }
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    bool inHeader = false;
    CVxWindow *c = ControlAt(pt, &inHeader);
    // A press on a passive header control drags the window. It is used up here even when the
    // window is minimised or may not move, so such a control gets no button message and no notice.
    if (c && inHeader && !PressInteractive(c->GetObjectClass(), m_self) && !c->GetHeadAcceptLButtonDown() && !m_child) {
        fmwin::SetFocus(m_hWnd);
        const bool minimised = (fmwin::GetWindowLongPtrW(FrameWindow(), fmwin::GWL_STYLE) & kWsMinimize) != 0;
        if (!minimised && m_movable)
            StartSystemMove();
        return;
    }
    // A press while another button already holds the capture is ignored, which keeps one press
    // paired with one release.
    if (!c || !Enabled(c) || m_capture)
        return;
    // The capture brings the release here even when the pointer has left the window.
    fmwin::SetCapture(InputWindow());
    m_capture = true;
    m_hover = m_pressed = c->Handle();
    SetState(c, kStatePushed, 0);
    c->SendMessage(fmwin::WM_LBUTTONDOWN, wParam, lParam);
    // The pressed handler may have destroyed the control, hence the new lookup.
    Notify(VXNM_LBUTTONDOWN, Control(m_pressed), 0);
}

// Decides whether a press becomes a click. The pressed control always gets its release if it still
// exists, but a link or a command follows only when the pointer is still over the same control.
void VxViewCore::OnLButtonUp(WPARAM wParam, LPARAM lParam)
{
    fmwin::SetFocus(m_hWnd);
    if (fmwin::GetCapture() == InputWindow())
        fmwin::ReleaseCapture();
    m_capture = false;
    CVxWindow *pressed = Control(m_pressed);
    // The press began on no control, was ended by a mouse leave, or its control has gone.
    if (!pressed) {
        m_pressed = 0;
        return;
    }
    const std::uint32_t handle = pressed->Handle();
    SetState(pressed, 0, kStatePushed);
    pressed->SendMessage(fmwin::WM_LBUTTONUP, wParam, lParam);
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    // Tested after the release message, so a control that moved or vanished in its handler is
    // judged by its new place.
    CVxWindow *under = ControlAt(pt);
    pressed = Control(handle);
    if (!pressed) {
        m_pressed = 0;
        return;
    }
    const int id = pressed->CommandId();
    if (!under || under->Handle() != handle) {
        // Released elsewhere: the press is abandoned, never a click.
        SetState(pressed, 0, kStateHover);
        pressed->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
        m_pressed = 0;
        if (m_hover == handle)
            m_hover = 0;
        if (id)
            Notify(VXNM_MOUSELEAVE, nullptr, std::uint32_t(id));
        return;
    }
    // Cleared before the handlers run: one that opens a dialog or pumps messages would otherwise
    // find the control still pressed.
    m_pressed = 0;
    // A link address replaces the command: even a control with an id sends no notice then.
    if (!pressed->Href().empty()) {
        OpenHref(pressed->Href());
        return;
    }
    if (id) {
        // The class name is copied, so the record stays valid if the handler destroys the control.
        const std::string cls = pressed->GetObjectClass();
        NotifyCommand(std::uint32_t(id), cls.c_str());
    }
}

void VxViewCore::OnLButtonDblClk(WPARAM wParam, LPARAM lParam)
{
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    bool inHeader = false;
    CVxWindow *c = ControlAt(pt, &inHeader);
    if (c && inHeader && !DblClickInteractive(c->GetObjectClass(), m_self) && !c->GetHeadAcceptLButtonDown() &&
        m_resizable) {
        const bool zoomed = (fmwin::GetWindowLongPtrW(FrameWindow(), fmwin::GWL_STYLE) & kWsMaximize) != 0;
        // The masked values are the restore and maximise commands that SizeCommand handles; the
        // frame receives them, not the child view.
        fmwin::SendMessageW(FrameWindow(), fmwin::WM_SYSCOMMAND, zoomed ? 0xF122 : 0xF032, 0);
        return;
    }
    fmwin::SetFocus(m_hWnd);
    if (!c || !Enabled(c))
        return;
    const std::uint32_t handle = c->Handle();
    c->SendMessage(fmwin::WM_LBUTTONDBLCLK, wParam, lParam);
    if (CVxWindow *still = Control(handle))
        Notify(VXNM_LBUTTONDBLCLK, still, 0);
}

void VxViewCore::OnRButtonDown(WPARAM wParam, LPARAM lParam)
{
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    CVxWindow *c = ControlAt(pt);
    if (!c || !Enabled(c))
        return;
    // Stored apart from m_pressed, so a right press never leads to the click handling of
    // OnLButtonUp.
    m_rpressed = c->Handle();
    fmwin::SetCapture(InputWindow());
    m_capture = true;
    c->SendMessage(fmwin::WM_RBUTTONDOWN, wParam, lParam);
    Notify(VXNM_RBUTTONDOWN, Control(m_rpressed), 0);
}

void VxViewCore::OnRButtonUp(WPARAM wParam, LPARAM lParam)
{
    if (!m_rpressed)
        return;
    if (fmwin::GetCapture() == InputWindow())
        fmwin::ReleaseCapture();
    m_capture = false;
    const std::uint32_t handle = m_rpressed;
    m_rpressed = 0;
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    CVxWindow *c = ControlAt(pt);
    // When released over anything else the right click is dropped, and the control gets neither
    // the release message nor a notice.
    if (c && c->Handle() == handle) {
        c->SendMessage(fmwin::WM_RBUTTONUP, wParam, lParam);
        if (CVxWindow *still = Control(handle))
            Notify(VXNM_RBUTTONUP, still, 0);
    }
}

void VxViewCore::OnMouseLeave()
{
    m_tracking = false;
    m_capture = false;
    CVxWindow *hover = Control(m_hover);
    CVxWindow *pressed = Control(m_pressed);
    // The notice names the pressed control first, then the hovered one; with neither it is still
    // sent, with id 0.
    std::uint32_t id = pressed ? std::uint32_t(pressed->CommandId()) : hover ? std::uint32_t(hover->CommandId()) : 0;
    if (hover) {
        SetState(hover, 0, kStateHover);
        hover->SendMessage(fmwin::WM_MOUSELEAVE, 0, 0);
    }
    // Looked up again, because the leave message above may have destroyed the pressed control as
    // well.
    if ((pressed = Control(m_pressed)))
        SetState(pressed, 0, kStatePushed);
    m_hover = m_pressed = 0;
    Notify(VXNM_MOUSELEAVE, nullptr, id);
}

// Follows a dragged pointer across the controls. The point is packed into the two words of wParam;
// when it reaches another control, the former one gets a release before the new one is told.
void VxViewCore::OnTrackMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const VxTrackMessages &tm = VxTrackMessages::Get();
    if (message == tm.track) {
        const POINT pt{fmwin::LOWORD(wParam), fmwin::HIWORD(wParam)};
        CVxWindow *c = ControlAt(pt);
        const std::uint32_t handle = c ? c->Handle() : 0;
        if (handle != m_tracked)
            if (CVxWindow *old = Control(m_tracked))
                old->SendMessage(tm.release, 0, 0);
        m_tracked = handle;
        if (CVxWindow *now = Control(handle))
            now->SendMessage(tm.track, wParam, 0);
        return;
    }
    // Any message of the group other than track ends the tracking and goes to the control that was
    // last under the pointer.
    if (CVxWindow *t = Control(m_tracked))
        t->SendMessage(message, wParam, lParam);
    m_tracked = 0;
}

// Returns 1 when the message is used up, with the answer in result; on 0 the caller passes the
// message on.
BOOL VxViewCore::CoreMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result)
{
    result = 0;
    // These message numbers are looked up through VxTrackMessages and cannot be case labels, so
    // they are tested before the switch.
    if (VxTrackMessages::Get().Is(message)) {
        OnTrackMessage(message, wParam, lParam);
        return 1;
    }
    switch (message) {
    case fmwin::WM_NOTIFY: {
        const auto *hdr = reinterpret_cast<const VxNmHdr *>(lParam);
        if (hdr && hdr->code == kNotifyInvalidateRect) {
            InvalidateRect(reinterpret_cast<const VxNmInvalidate *>(lParam)->rect);
            return 1;
        }
        return 0;
    }
    case fmwin::WM_MOUSEMOVE: OnMouseMove(wParam, lParam); return 1;
    case fmwin::WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); return 1;
    case fmwin::WM_LBUTTONUP: OnLButtonUp(wParam, lParam); return 1;
    case fmwin::WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); return 1;
    case fmwin::WM_RBUTTONDOWN: OnRButtonDown(wParam, lParam); return 1;
    case fmwin::WM_RBUTTONUP: OnRButtonUp(wParam, lParam); return 1;
    case fmwin::WM_MOUSELEAVE: OnMouseLeave(); return 1;
    case fmwin::WM_MOUSEWHEEL:
        // The wheel goes to the control under the pointer, not to the focus, and is used up even
        // when there is none.
        if (CVxWindow *h = Control(m_hover))
            result = h->SendMessage(message, wParam, lParam);
        return 1;
    case fmwin::WM_SETCURSOR: result = OnSetCursor(); return result != 0;
    // Nothing is erased, because the canvas covers the whole client area; erasing would only
    // flicker.
    case fmwin::WM_ERASEBKGND: result = 1; return 1;
    default: return 0;
    }
}

void VxViewCore::ShowRealWindows(bool show)
{
    if (m_headerLoaded)
        m_header.ShowRealWindows(show);
    if (m_bodyLoaded)
        m_body.ShowRealWindows(show);
    if (m_footerLoaded)
        m_footer.ShowRealWindows(show);
}

// The tip does not watch the window by itself, so mouse messages have to be handed to it for its
// timing to work.
void VxViewCore::RelayToTip(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_tip || !IsMouseMessage(message))
        return;
    fmwin::MSG relay;
    relay.hwnd = m_hWnd;
    relay.message = message;
    relay.wParam = wParam;
    relay.lParam = lParam;
    fmwin::SendMessageW(m_tip, fmwin::TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
}

BOOL VxViewCore::PaintMessage(UINT message, WPARAM wParam)
{
    if (message == fmwin::WM_PAINT) {
        fmwin::PAINTSTRUCT ps;
        HDC dc = fmwin::BeginPaint(m_hWnd, &ps);
        PaintInto(dc);
        fmwin::EndPaint(m_hWnd, &ps);
        return 1;
    }
    // A print request brings its device context in wParam and gets a full picture, whatever was
    // dirty.
    if (message == WM_PRINT) {
        m_fullRepaint = true;
        PaintInto(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    return 0;
}

// Until m_created is set only the canvas follows the size, and the code that creates the window
// runs the layout later. With layoutAlways the layout runs again even if the size is unchanged.
void VxViewCore::OnClientSize(int w, int h, bool layoutAlways)
{
    if (layoutAlways || m_canvas.width != w || m_canvas.height != h) {
        ResizeCanvas(w, h);
        if (m_created)
            RunLayout();
    }
    InvalidateAll();
}

// Clears only what belonged to the window. The loaded layout stays, so the window can be created
// again without parsing it anew.
void VxViewCore::OnWindowDestroy()
{
    ShowRealWindows(false);
    m_canvas.Destroy();
    m_created = false;
    m_tip = nullptr; // goes with its owner
    ClearRouting();
    m_tracking = m_capture = false;
    m_drag.mode = 0;
}

// --- VxDialogWindow (self-contained) ------------------------------------------------

VxDialogWindow::VxDialogWindow() : CVxViewImpl<VxDialogWindow>(true) {}

// Done here and not left to the base class, because the window's last messages need this class's
// WindowProc.
VxDialogWindow::~VxDialogWindow()
{
    // The window goes through its own WM_DESTROY (the shadow and the tip go with it).
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

bool VxDialogWindow::PaintsLayered() const
{
    // The live window style is read, not m_exStyle, so a change made after creation counts.
    if (m_child || !m_hWnd)
        return false;
    return (fmwin::GetWindowLongPtrW(m_hWnd, fmwin::GWL_EXSTYLE) & kWsExLayered) != 0;
}

LRESULT VxDialogWindow::BorderHitTest(POINT c) const
{
    if (!m_resizable || m_child)
        return fmwin::HTCLIENT;
    RECT r;
    fmwin::GetClientRect(m_hWnd, &r);
    // The rim is four pixels wide. Corners are tested before edges, or a corner could never be
    // reached: in a 300 x 200 client area (2, 2) is the top left corner, (2, 100) the left edge
    // and (296, 100) the right edge.
    const int b = 4;
    const bool left = c.x < r.left + b, right = c.x >= r.right - b, top = c.y < r.top + b, bottom = c.y >= r.bottom - b;
    if (top && left)
        return HTTOPLEFT;
    if (top && right)
        return HTTOPRIGHT;
    if (bottom && left)
        return HTBOTTOMLEFT;
    if (bottom && right)
        return HTBOTTOMRIGHT;
    if (top)
        return HTTOP;
    if (bottom)
        return HTBOTTOM;
    if (left)
        return HTLEFT;
    if (right)
        return HTRIGHT;
    return fmwin::HTCLIENT;
}

bool VxDialogWindow::InBorderZone() const { return m_hitCode != fmwin::HTCLIENT; }

void VxDialogWindow::PaintBorder(HDC dc)
{
    RECT r;
    fmwin::GetClientRect(m_hWnd, &r);
    PaintCutCornerBorder(dc, r.width(), r.height());
}

void VxDialogWindow::DrawBorder(HDC dc)
{
    if (m_paintBorder && !m_child)
        PaintBorder(dc);
}

void VxDialogWindow::Present(HDC target)
{
    // Called for windows that are not layered too, and before the canvas is shown, so changes made
    // to it there become visible.
    OnBeforeLayeredUpdate(m_canvas);
    if (PaintsLayered())
        UpdateLayeredFromBitmap(m_canvas, m_hWnd, target, m_layerAlpha);
    else if (target)
        m_canvas.BlitTo(target);
    if (m_shadow.Window() && m_shadow.Shown())
        m_shadow.Refresh(m_hWnd);
}

// Creates the window hidden and fully laid out; showing it is up to the caller, such as DoModal.
// Returns null when the layout or the window cannot be made, or when the window was destroyed
// while handling WM_INITDIALOG.
HWND VxDialogWindow::CreateFromLayout(HWND owner)
{
    if (!m_loaded && !LoadLayoutResource(m_layoutId))
        return nullptr;
    // One object has one window, so an earlier one goes first.
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    const int w = std::max(m_width, m_minWidth), h = std::max(m_height, m_minHeight);
    // Stays in force until the function returns, because a window takes its DPI awareness from the
    // thread at the moment it is created.
    DpiAwarenessScope dpi(m_dpiAware != 0);
    RegisterClassOnce(kDialogClass, &VxWindowSlot::Proc);
    ClearRouting();
    m_tracking = m_capture = false;
    m_hitCode = fmwin::HTCLIENT;
    HWND hwnd = fmwin::CreateWindowExW(GetExStyle(), kDialogClass, m_title.c_str(), GetStyle() & ~fmwin::WS_VISIBLE,
                                       0, 0, w, h, owner, nullptr, nullptr,
                                       static_cast<VxWindowSlot *>(this));
    if (!hwnd) {
        m_hWnd = nullptr;
        return nullptr;
    }
    m_hWnd = hwnd;
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SetContainer(hwnd);
    CreateToolTip();
    if (m_dirty) {
        DeleteObject(m_dirty);
        m_dirty = nullptr;
    }
    m_firstShowPaint = true;
    if (m_createShadow && !m_child)
        m_shadow.Create(hwnd);
    // Set before WM_INITDIALOG, so that a handler that resizes the window already gets a layout.
    m_created = true;
    m_foregroundOnShow = true;
    fmwin::SendMessageW(hwnd, WM_INITDIALOG, 0, 0);
    if (!fmwin::IsWindow(hwnd))
        return nullptr;
    OnAfterInitDialog();
    m_layoutPending = true;
    RunLayout();
    // Only after the layout, so that embedded real windows appear at their final place.
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->ShowRealWindows(true);
    OnCreated();
    return hwnd;
}

void VxDialogWindow::PlaceWindow(HWND owner, BOOL keep)
{
    if (keep || !m_hWnd)
        return;
    if (!owner)
        owner = fmwin::GetParent(m_hWnd);
    RECT ref = WorkArea();
    // A hidden or minimised owner has no useful place, so the work area is used instead. A 400 x
    // 300 window in a 1920 x 1040 work area starting at 0, 0 is put at 760, 370.
    if (owner && fmwin::IsWindowVisible(owner) &&
        !(fmwin::GetWindowLongPtrW(owner, fmwin::GWL_STYLE) & kWsMinimize))
        fmwin::GetWindowRect(owner, &ref);
    RECT r;
    fmwin::GetWindowRect(m_hWnd, &r);
    const int x = ref.left + (ref.width() - r.width()) / 2;
    const int y = ref.top + (ref.height() - r.height()) / 2;
    fmwin::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0,
                        fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE);
}

// Disables the owner, creates, centres and shows the window, and pumps messages until EndDialog is
// called or the window is gone. Returns the code given to EndDialog, or 0 when creation failed or
// the window was closed without one.
int VxDialogWindow::DoModal(HWND owner)
{
    if (!owner)
        owner = fmwin::GetForegroundWindow();
    bool disabledOwner = false;
    // An owner that is already disabled is left alone and not enabled afterwards; whoever disabled
    // it, perhaps an outer dialog, still relies on that.
    if (owner && fmwin::IsWindow(owner) && !(fmwin::GetWindowLongPtrW(owner, fmwin::GWL_STYLE) & fmwin::WS_DISABLED)) {
        fmwin::EnableWindow(owner, 0);
        disabledOwner = true;
    }
    // Reset before creation, so that an EndDialog called during WM_INITDIALOG is not lost.
    m_end = false;
    m_endCode = 0;
    if (!CreateFromLayout(owner)) {
        if (disabledOwner)
            fmwin::EnableWindow(owner, 1);
        return 0;
    }
    PlaceWindow(owner, 0);
    if (m_foregroundOnShow && !m_end) { // a dialog ended during WM_INITDIALOG never shows
        // With the lock timeout at zero the system does not hold back the SetForegroundWindow
        // below.
        fmwin::SystemParametersInfoW(fmwin::SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 0);
        fmwin::ShowWindow(m_hWnd, fmwin::SW_SHOW);
        if (m_shadow.Window())
            m_shadow.Refresh(m_hWnd);
        fmwin::SetForegroundWindow(m_hWnd);
        // A layered window shows only what has been pushed to it, so a paint is asked for
        // explicitly.
        if (PaintsLayered())
            fmwin::PostMessageW(m_hWnd, fmwin::WM_PAINT, 0, 0);
    }
    RunModalLoop();
    m_end = false;
    const int code = m_endCode;
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                            fmwin::SWP_NOSIZE | fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE |
                                fmwin::SWP_HIDEWINDOW);
    // The owner is enabled before the dialog is destroyed; with a disabled owner the system would
    // activate some other window.
    if (disabledOwner && fmwin::IsWindow(owner)) {
        fmwin::EnableWindow(owner, 1);
        // The owner comes forward only if the dialog was in front or nothing was, so another
        // program the user switched to is not covered.
        if (fmwin::GetForegroundWindow() == m_hWnd || !fmwin::GetForegroundWindow())
            fmwin::SetForegroundWindow(owner);
    }
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    return code;
}

// Only marks the end; DoModal destroys the window after its loop. The empty message wakes
// GetMessageW, which would otherwise wait for the next input. It goes to the calling thread's
// queue, so call this on the dialog's thread.
void VxDialogWindow::EndDialog(int code)
{
    m_endCode = code;
    m_end = true;
    fmwin::PostMessageW(nullptr, fmwin::WM_NULL, 0, 0);
}

void VxDialogWindow::RunModalLoop()
{
    for (;;) {
        fmwin::MSG peek;
        // WM_QUIT is only looked at and stays in the queue, so the loop outside sees it and ends
        // too.
        if (fmwin::PeekMessageW(&peek, nullptr, 0, 0, fmwin::PM_NOREMOVE) && peek.message == fmwin::WM_QUIT)
            break;
        // Tested before waiting: if the dialog ended during the last message, GetMessageW might
        // block with nothing left to arrive.
        if (m_end || !m_hWnd || !fmwin::IsWindow(m_hWnd))
            break;
        fmwin::MSG msg;
        const BOOL got = fmwin::GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1)
            continue;
        if (got == 0) {
            fmwin::PostQuitMessage(int(msg.wParam)); // for the loop outside
            break;
        }
        if (!RouteDialogMessage(&msg)) {
            fmwin::TranslateMessage(&msg);
            fmwin::DispatchMessageW(&msg);
        }
    }
}

// Gives keyboard and mouse messages to the focus window before they are dispatched. Returns 1 when
// one was used up; it is then neither translated nor dispatched, so Return and Escape produce no
// WM_CHAR.
BOOL VxDialogWindow::RouteDialogMessage(fmwin::MSG *msg)
{
    if (!msg || !(IsKeyMessage(msg->message) || IsMouseMessage(msg->message)))
        return 0;
    HWND focus = fmwin::GetFocus();
    if (focus && focus != m_hWnd) {
        // The focus window, or the direct child of this window that holds it, may take it.
        HWND target = focus;
        // Climbs from the focus to the window directly below this one. If the focus is not inside
        // this window, the climb ends at its topmost ancestor.
        for (HWND p = fmwin::GetParent(focus); p && p != m_hWnd; p = fmwin::GetParent(p))
            target = p;
        if (fmwin::SendMessageW(target, WM_FORWARDMSG, 0, reinterpret_cast<LPARAM>(msg)) == 1)
            return 1;
    } else if (focus == m_hWnd) {
        if (fmwin::SendMessageW(m_hWnd, WM_FORWARDMSG, 0, reinterpret_cast<LPARAM>(msg)) == 1)
            return 1;
    }
    // The dialog keys of this window or its children: Return and Escape
    // become the OK and Cancel commands.
    bool ours = false;
    // Climbs only through child windows: a popup stops the search, so keys typed in a window
    // merely owned by this one are not taken as its OK or Cancel.
    for (HWND w = msg->hwnd; w && !ours; w = (fmwin::GetWindowLongPtrW(w, fmwin::GWL_STYLE) & kWsChild) ? fmwin::GetParent(w) : nullptr)
        ours = w == m_hWnd;
    if (msg->message == fmwin::WM_KEYDOWN && ours) {
        if (msg->wParam == VK_RETURN) {
            fmwin::SendMessageW(m_hWnd, fmwin::WM_COMMAND, fmwin::IDOK, 0);
            return 1;
        }
        if (msg->wParam == VK_ESCAPE) {
            fmwin::SendMessageW(m_hWnd, fmwin::WM_COMMAND, fmwin::IDCANCEL, 0);
            return 1;
        }
    }
    return 0;
}

// The order matters: the rim test comes before the message map so that m_hitCode is fresh for
// handlers, the map can take a message before the built-in handling, and a running drag comes
// before the controls.
LRESULT VxDialogWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Kept in a local because m_hWnd may be cleared while a handler destroys the window.
    const HWND hwnd = m_hWnd;
    LRESULT result = 0;
    // Painting notices of the controls go to the dirty region first.
    if (message == fmwin::WM_NOTIFY) {
        const auto *hdr = reinterpret_cast<const VxNmHdr *>(lParam);
        if (hdr && hdr->code == kNotifyInvalidateRect) {
            CoreMessage(message, wParam, lParam, result);
            return 0;
        }
    }
    // The window layer reports no hit codes: judge the rim from the pointer.
    if ((IsMouseMessage(message) || message == fmwin::WM_SETCURSOR) && !m_capture && fmwin::GetCapture() != hwnd) {
        POINT sp;
        // WM_SETCURSOR carries no position and the wheel carries screen coordinates, so both ask
        // for the pointer. The others are relative to the client area, which starts at the
        // window's corner because WM_NCCALCSIZE leaves no frame.
        if (message == fmwin::WM_SETCURSOR || message == fmwin::WM_MOUSEWHEEL) {
            fmwin::GetCursorPos(&sp);
        } else {
            RECT wr;
            fmwin::GetWindowRect(hwnd, &wr);
            sp = POINT{wr.left + fmwin::GET_X_LPARAM(lParam), wr.top + fmwin::GET_Y_LPARAM(lParam)};
        }
        fmwin::SendMessageW(hwnd, fmwin::WM_NCHITTEST, 0, fmwin::MAKELPARAM(sp.x, sp.y));
    }
    if (ProcessWindowMessage(hwnd, message, wParam, lParam, result))
        return result;
    RelayToTip(message, wParam, lParam);
    if (m_shadow.Window())
        m_shadow.ProcessOwnerMessage(hwnd, message, wParam, lParam);
    if (PaintMessage(message, wParam))
        return 0;
    switch (message) {
    case fmwin::WM_NCHITTEST: {
        RECT wr;
        fmwin::GetWindowRect(hwnd, &wr);
        const POINT c{fmwin::GET_X_LPARAM(lParam) - wr.left, fmwin::GET_Y_LPARAM(lParam) - wr.top};
        // The code is remembered for the cursor, hover and press handling, while the answer is
        // always the client area, so mouse messages keep arriving as client messages.
        m_hitCode = BorderHitTest(c);
        return fmwin::HTCLIENT;
    }
    case fmwin::WM_SIZE: {
        int w = 0, h = 0;
        if (!NewClientSize(wParam, lParam, &w, &h))
            return 0;
        // A layout that may not be resized gives the maximised state back and is centred instead.
        if (wParam == kSizeMaximized && !m_resizable) {
            fmwin::SetWindowLongPtrW(hwnd, fmwin::GWL_STYLE,
                                     fmwin::GetWindowLongPtrW(hwnd, fmwin::GWL_STYLE) & ~fmwin::LONG_PTR(kWsMaximize));
            PlaceWindow(nullptr, 0);
            return 0;
        }
        // Setting the size brings another WM_SIZE; that one matches the layout, skips this branch
        // and reaches OnClientSize, so the correction runs once.
        if (m_holdSize && m_width && m_height && (w != m_width || h != m_height)) {
            // The layer moves windows without asking WM_WINDOWPOSCHANGING: pin the size here.
            fmwin::SetWindowPos(hwnd, nullptr, 0, 0, m_width, m_height,
                                fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE);
            return 0;
        }
        OnClientSize(w, h, false);
        return 0;
    }
    case fmwin::WM_SHOWWINDOW:
        // The first show of a layered window paints at once; later shows find the picture already
        // there.
        if (wParam && m_firstShowPaint) {
            m_firstShowPaint = false;
            if (PaintsLayered())
                fmwin::SendMessageW(hwnd, fmwin::WM_PAINT, 0, 0);
        }
        return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCPAINT: return 0;
    case fmwin::WM_NCCALCSIZE: {
        // The whole window is client area; the size keeps the layout's bounds.
        if (auto *r = reinterpret_cast<RECT *>(lParam)) {
            int w = std::max<int>(r->width(), m_minWidth), h = std::max<int>(r->height(), m_minHeight);
            if (m_holdSize && m_width && m_height) {
                w = m_width;
                h = m_height;
            }
            r->right = r->left + w;
            r->bottom = r->top + h;
        }
        return 0;
    }
    case fmwin::WM_WINDOWPOSCHANGING:
        if (auto *p = reinterpret_cast<fmwin::WINDOWPOS *>(lParam); p && m_holdSize && m_width && m_height) {
            p->cx = m_width;
            p->cy = m_height;
        }
        return 0;
    case WM_GETDLGCODE: return 0x85;
    case fmwin::WM_SETFOCUS: return 0;
    case fmwin::WM_COMMAND:
        // OK and Cancel only become a command notice without a class. Nothing is closed here; the
        // handler of the notice has to call EndDialog.
        if (fmwin::LOWORD(wParam) == fmwin::IDOK || fmwin::LOWORD(wParam) == fmwin::IDCANCEL) {
            NotifyCommand(std::uint32_t(fmwin::LOWORD(wParam)), nullptr);
            return 0;
        }
        return 0;
    case fmwin::WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == 0xF010 && m_movable) {
            m_drag.Start(hwnd, 1); // a system move: follow the pointer until the button goes up
            return 0;
        }
        // Has to come before SizeCommand, which would answer this command without moving anything.
        if ((wParam & 0xFFF0) == SC_MAXIMIZE && !m_resizable) {
            PlaceWindow(nullptr, 0);
            return 0;
        }
        if (SizeCommand(hwnd, wParam, m_resizable, &m_restoreRect))
            return 0;
        return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCLBUTTONDOWN:
        if (m_resizable && wParam >= WPARAM(HTLEFT) && wParam <= WPARAM(HTBOTTOMRIGHT))
            m_drag.Start(hwnd, int(wParam));
        return 0;
    case WM_VX_SETTOOLTIP:
        SetToolTipText(wParam ? WString(reinterpret_cast<const char16_t *>(wParam)) : WString());
        return 0;
    case WM_VX_GETWINDOW:
        if (auto *out = reinterpret_cast<HWND *>(lParam))
            *out = hwnd;
        return 1;
    case WM_VX_ISLAYERED: return PaintsLayered() ? 1 : 0;
    // Destroys the window directly. A modal loop notices that the window is gone, and DoModal
    // returns 0 unless EndDialog was called earlier.
    case fmwin::WM_CLOSE: fmwin::DestroyWindow(hwnd); return 0;
    case fmwin::WM_DESTROY: OnWindowDestroy(); return 0;
    default: break;
    }
    // During a drag the moves and the release stop here, so no control is hovered or clicked by
    // them.
    if (m_drag.Follow(hwnd, message, m_minWidth, m_minHeight))
        return 0;
    if (CoreMessage(message, wParam, lParam, result))
        return result;
    return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
}

// --- CVxDialogView (child view) ---------------------------------------------------

CVxDialogView::CVxDialogView() : CVxViewImpl<CVxDialogView>(false) {}

CVxDialogView::~CVxDialogView() { Destroy(); }

void CVxDialogView::Destroy()
{
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

HWND CVxDialogView::FrameWindow() const { return m_hWnd ? fmwin::GetParent(m_hWnd) : nullptr; }

// An existing window is returned as it is and rect is ignored. No layout runs here; the frame
// calls RunLayout, or the next WM_SIZE does.
HWND CVxDialogView::Create(HWND parent, const RECT &rect)
{
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        return m_hWnd;
    RegisterClassOnce(kViewClass, &VxWindowSlot::Proc);
    // The view's own styles are fixed. Those read from the layout are meant for the frame and used
    // in VxDialogHost::Create.
    HWND hwnd = fmwin::CreateWindowExW(kWsExControlParent, kViewClass, m_title.c_str(), 0x52010000u, rect.left,
                                       rect.top, rect.width(), rect.height(), parent, nullptr, nullptr,
                                       static_cast<VxWindowSlot *>(this));
    if (!hwnd)
        return nullptr;
    m_hWnd = hwnd;
    for (CVxDialog *root : {&m_header, &m_body, &m_footer})
        root->SetContainer(hwnd);
    CreateToolTip();
    m_created = true;
    return hwnd;
}

void CVxDialogView::DrawBorder(HDC dc)
{
    const HWND parent = FrameWindow();
    // Only a view whose frame is a top-level window draws the border; inside another child window
    // it would be a line in the middle of a dialog.
    if (!m_paintBorder || !parent || (fmwin::GetWindowLongPtrW(parent, fmwin::GWL_STYLE) & kWsChild))
        return;
    PaintCutCornerBorder(dc, m_canvas.width, m_canvas.height);
}

void CVxDialogView::Present(HDC target)
{
    if (target)
        m_canvas.BlitTo(target);
    // The window layer shows top-level surfaces only: the view's picture
    // goes onto its frame's surface at the view's place.
    const HWND parent = FrameWindow();
    if (!parent)
        return;
    RECT vr, pr;
    fmwin::GetWindowRect(m_hWnd, &vr);
    fmwin::GetWindowRect(parent, &pr);
    if (HDC dc = fmwin::GetDC(parent)) {
        BlitBitmap(vr.left, vr.top, dc, m_canvas.width, m_canvas.height, m_canvas);
        fmwin::ReleaseDC(parent, dc);
    }
    // The frame's shadow is refreshed from here, since it is the view that has just changed the
    // frame's picture.
    if (m_shadowRef && m_shadowRef->Window() && m_shadowRef->Shown())
        m_shadowRef->Refresh(parent);
}

LRESULT CVxDialogView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hwnd = m_hWnd;
    LRESULT result = 0;
    const HWND parent = FrameWindow();
    RelayToTip(message, wParam, lParam);
    if (PaintMessage(message, wParam))
        return 0;
    // The frame sees every mouse message first: the window layer delivers
    // the pointer to it and it hands the messages on to the view.
    switch (message) {
    // These go straight to the frame. A wheel turn on the frame arrives as WM_VSCROLL and is sent
    // back up as one, where the frame's message map can take it.
    case fmwin::WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        return parent ? fmwin::SendMessageW(parent, message, wParam, lParam) : 0;
    case fmwin::WM_KEYDOWN:
    case fmwin::WM_KEYUP:
    case fmwin::WM_CHAR:
        // Keys the view does not use go to its frame (Return, Escape).
        return parent ? fmwin::SendMessageW(parent, message, wParam, lParam) : 0;
    case fmwin::WM_SIZE: {
        int w = 0, h = 0;
        if (!NewClientSize(wParam, lParam, &w, &h))
            return 0;
        OnClientSize(w, h, true);
        return 0;
    }
    case WM_GETDLGCODE: return 0x85;
    case fmwin::WM_SETCURSOR:
        // Never to the default procedure: that would ask the frame, which asks the view.
        return OnSetCursor();
    case fmwin::WM_DESTROY: OnWindowDestroy(); return 0;
    default: break;
    }
    if (message == fmwin::WM_NOTIFY) {
        // Of the notices only the invalidate request is used up here.
        if (CoreMessage(message, wParam, lParam, result))
            return result;
        // Other notices of the controls go on to the frame.
        return parent ? fmwin::SendMessageW(parent, message, wParam, lParam) : 0;
    }
    if (CoreMessage(message, wParam, lParam, result))
        return result;
    return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
}

// --- VxDialogHost (frame of a view) ------------------------------------------------------

VxDialogHost::VxDialogHost() = default;

VxDialogHost::~VxDialogHost() { Destroy(); }

// Destroys the view first, while its parent still exists, then the frame. Can be called again
// without effect.
void VxDialogHost::Destroy()
{
    m_view.Destroy();
    if (m_hWnd && fmwin::IsWindow(m_hWnd)) {
        // Detaching the object first keeps the frame's last messages away from WindowProc. The
        // shadow therefore has to be told about the destruction by hand, and m_hWnd has to be
        // cleared below, since Proc no longer does it.
        fmwin::SetWindowLongPtrW(m_hWnd, fmwin::GWLP_USERDATA, 0);
        m_shadow.ProcessOwnerMessage(m_hWnd, fmwin::WM_DESTROY, 0, 0);
        fmwin::DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

// Creates the frame from the styles of the view's layout, then the view inside it, and returns the
// frame hidden. If the view cannot be created, the frame is destroyed again and the result is
// null.
HWND VxDialogHost::Create(HWND parent)
{
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        return m_hWnd;
    if (!m_view.LayoutLoaded() && !m_view.LoadLayoutResource(m_layoutId))
        return nullptr;
    // The frame starts at the layout's minimum size, or at zero; the real size follows after
    // WM_INITDIALOG.
    const int w = m_view.MinWidth() > 0 ? m_view.MinWidth() : 0;
    const int h = m_view.MinHeight() > 0 ? m_view.MinHeight() : 0;
    DpiAwarenessScope dpi(m_view.DpiAwareLayout());
    RegisterClassOnce(kHostClass, &VxWindowSlot::Proc);
    const DWORD style = m_view.LayoutStyle() ? m_view.LayoutStyle() : 0x56000000u;
    HWND hwnd = fmwin::CreateWindowExW(m_view.LayoutExStyle(), kHostClass, m_view.Title().c_str(),
                                       style & ~fmwin::WS_VISIBLE, 0, 0, w, h, parent, nullptr, nullptr,
                                       static_cast<VxWindowSlot *>(this));
    if (!hwnd)
        return nullptr;
    m_hWnd = hwnd;
    if (m_shadowEnabled && !(style & kWsChild)) {
        m_shadow.Create(hwnd);
        // The view gets only a pointer; the shadow belongs to the frame.
        m_view.SetShadow(&m_shadow);
    }
    m_view.Destroy();
    RECT none{0, 0, w, h};
    if (!m_view.Create(hwnd, none)) {
        fmwin::DestroyWindow(hwnd);
        m_hWnd = nullptr;
        return nullptr;
    }
    fmwin::SendMessageW(hwnd, WM_INITDIALOG, 0, 0);
    m_view.ShowRealWindows(true);
    if (m_view.LayoutWidth() && m_view.LayoutHeight())
        ResizeClient(m_view.LayoutWidth(), m_view.LayoutHeight());
    // Run explicitly, because the resize above is skipped without a layout size and may not change
    // anything.
    m_view.RunLayout();
    return hwnd;
}

BOOL VxDialogHost::ResizeClient(int width, int height)
{
    if (!m_hWnd)
        return 0;
    RECT wr, cr;
    fmwin::GetWindowRect(m_hWnd, &wr);
    fmwin::GetClientRect(m_hWnd, &cr);
    // What the frame adds around its client area is measured and put on top. With a window of 410
    // x 330 around a client area of 400 x 300, a request for 500 x 200 makes the window 510 x 230.
    const int dw = wr.width() - cr.width(), dh = wr.height() - cr.height();
    return fmwin::MoveWindow(m_hWnd, wr.left, wr.top, width + dw, height + dh, 1);
}

void VxDialogHost::Centre()
{
    if (!m_hWnd)
        return;
    RECT ref = WorkArea();
    const HWND owner = fmwin::GetParent(m_hWnd);
    if (owner && fmwin::IsWindowVisible(owner))
        fmwin::GetWindowRect(owner, &ref);
    RECT r;
    fmwin::GetWindowRect(m_hWnd, &r);
    fmwin::SetWindowPos(m_hWnd, nullptr, ref.left + (ref.width() - r.width()) / 2,
                        ref.top + (ref.height() - r.height()) / 2, 0, 0,
                        fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER | fmwin::SWP_NOACTIVATE);
}

LRESULT VxDialogHost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND hwnd = m_hWnd;
    LRESULT result = 0;
    if (m_shadowEnabled && m_shadow.Window())
        switch (message) {
        case fmwin::WM_DESTROY:
        case fmwin::WM_MOVE:
        case fmwin::WM_SIZE:
        case fmwin::WM_PAINT:
        case fmwin::WM_SHOWWINDOW:
        case WM_WININICHANGE:
        case kWmMoving:
        case kWmExitSizeMove: m_shadow.ProcessOwnerMessage(hwnd, message, wParam, lParam); break;
        default: break;
        }
    // Tells whether the message map took the latest message. It is set after the map returns, so
    // messages nested inside a handler do not spoil the outcome of the outer one.
    m_handled = false;
    if (ProcessWindowMessage(hwnd, message, wParam, lParam, result)) {
        m_handled = true;
        return result;
    }
    const HWND view = m_view.Window();
    switch (message) {
    case fmwin::WM_SIZE: {
        if (wParam == kSizeMinimized)
            return 0;
        if (wParam == kSizeMaximized && !m_view.Resizable()) {
            fmwin::SetWindowLongPtrW(hwnd, fmwin::GWL_STYLE,
                                     fmwin::GetWindowLongPtrW(hwnd, fmwin::GWL_STYLE) & ~fmwin::LONG_PTR(kWsMaximize));
            Centre();
            return 0;
        }
        if (view) {
            RECT cr;
            fmwin::GetClientRect(hwnd, &cr);
            // The view always fills the client area; this move gives it a WM_SIZE, and that runs
            // its layout.
            fmwin::MoveWindow(view, 0, 0, cr.width(), cr.height(), 1);
        }
        return 0;
    }
    case fmwin::WM_SETFOCUS:
        if (view)
            fmwin::SetFocus(view);
        return 0;
    case fmwin::WM_SETCURSOR:
        // The pointer is over the view (the layer asks the frame): its control decides.
        if (view && fmwin::LOWORD(std::uintptr_t(lParam)) == int(fmwin::HTCLIENT))
            return fmwin::SendMessageW(view, message, wParam, lParam);
        return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_NCACTIVATE:
    case fmwin::WM_ERASEBKGND: return 1;
    case fmwin::WM_PAINT: {
        // The view's picture was put on this surface when it painted.
        fmwin::PAINTSTRUCT ps;
        HDC dc = fmwin::BeginPaint(hwnd, &ps);
        if (view && m_view.Canvas().handle)
            m_view.Canvas().BlitTo(dc);
        fmwin::EndPaint(hwnd, &ps);
        // Lets the view paint what it still has pending, after its last finished picture has been
        // shown.
        if (view)
            fmwin::UpdateWindow(view);
        return 0;
    }
    // Closing never destroys the frame here. It becomes Cancel, and the code that receives the
    // notice decides.
    case fmwin::WM_CLOSE: fmwin::SendMessageW(hwnd, fmwin::WM_COMMAND, fmwin::IDCANCEL, 0); return 0;
    case fmwin::WM_COMMAND:
        if (fmwin::LOWORD(wParam) == fmwin::IDOK || fmwin::LOWORD(wParam) == fmwin::IDCANCEL) {
            VXNMCOMMAND record;
            record.hdr.hwndFrom = hwnd;
            // The record carries the view's id, so OK and Cancel reach the same handler as a click
            // on a control with that command.
            record.hdr.idFrom = kVxDialogViewId;
            record.hdr.code = VXNM_COMMAND;
            record.uCmdID = std::uint32_t(fmwin::LOWORD(wParam));
            fmwin::SendMessageW(hwnd, fmwin::WM_NOTIFY, kVxDialogViewId, reinterpret_cast<LPARAM>(&record));
        }
        return 0;
    case fmwin::WM_KEYDOWN:
        // A disabled frame, for instance one behind a modal dialog, ignores Return and Escape. The
        // keys come from the view, which forwards them.
        if (!(fmwin::GetWindowLongPtrW(hwnd, fmwin::GWL_STYLE) & fmwin::WS_DISABLED)) {
            if (wParam == VK_ESCAPE)
                fmwin::SendMessageW(hwnd, fmwin::WM_COMMAND, fmwin::IDCANCEL, 0);
            else if (wParam == VK_RETURN)
                fmwin::SendMessageW(hwnd, fmwin::WM_COMMAND, fmwin::IDOK, 0);
        }
        return 0;
    case fmwin::WM_MOUSEWHEEL: {
        // The upper word is signed, hence the cast: a turn of -120 is stored as 0xFF88 and would
        // otherwise read as 65416, a turn in the other direction.
        const int delta = int(std::int16_t(fmwin::HIWORD(wParam)));
        if (view)
            fmwin::SendMessageW(view, WM_VSCROLL, delta > 0 ? 2 : 3, 0);
        return 0;
    }
    case fmwin::WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == 0xF010) {
            m_drag.Start(hwnd, 1); // a system move: follow the pointer until the button goes up
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_MAXIMIZE && !m_view.Resizable()) {
            Centre();
            return 0;
        }
        if (SizeCommand(hwnd, wParam, m_view.Resizable(), &m_restoreRect))
            return 0;
        return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
    case fmwin::WM_DESTROY: m_view.Destroy(); return 0;
    default: break;
    }
    // The window layer routes the pointer to top-level windows only: the
    // view (which fills the client area) gets the frame's mouse messages.
    if (view && (IsMouseMessage(message) || message == fmwin::WM_MOUSELEAVE)) {
        // A drag of the frame has the first claim on the pointer. The zero minimums become one
        // pixel inside Follow.
        if (m_drag.Follow(hwnd, message, 0, 0))
            return 0;
        // The coordinates need no conversion, because the view sits at 0, 0 of the frame's client
        // area.
        return fmwin::SendMessageW(view, message, wParam, lParam);
    }
    return fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace vx

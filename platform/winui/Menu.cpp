// Popup menus drawn by this layer. TrackPopupMenuEx shows the menu as a
// topmost window that holds the mouse capture and the keyboard focus, and runs
// a modal loop that still dispatches every other message of the thread.
// A test's answer hook (SetMenuAnswerHook) answers without showing anything.
#include "UiDraw.h"
#include "WinUiPrivate.h"

#include "Text.h"

#include <atomic>
#include <mutex>
#include <set>
#include <vector>

namespace fmwin {

// Keeps menus as heap objects whose pointer is the handle, with a locked set recording which
// handles are live, and shows one as a modal popup. TrackPopupMenuEx copies the items into a
// MenuState on its own stack, computes a rectangle for each and attaches the state to the window
// through GWLP_USERDATA. From then on menuProc turns mouse and key messages into a hot index for
// paint and finally into a chosen id and the done flag that stops the loop. The state dies with
// the call, so it is detached before the window is destroyed.
struct Menu {
    struct Item {
        UINT flags;
        UINT_PTR id;
        QString text;
    };
    std::vector<Item> items;
};

namespace {

std::mutex g_menuLock;
std::set<HMENU> g_menus;

// Looks the pointer up without dereferencing it, so a null or already destroyed handle can be
// tested.
bool valid(HMENU m)
{
    std::lock_guard lk(g_menuLock);
    return g_menus.count(m) > 0;
}

// Measuring and painting share kGutter, kRightPad and kMenuTextPx; they must stay in step or text
// is cut short.
constexpr int kItemH = 26, kSeparatorH = 9, kGutter = 28, kRightPad = 24, kMenuTextPx = 13, kMinWidth = 120;
constexpr UINT kVkReturn = 0x0D, kVkEscape = 0x1B, kVkUp = 0x26, kVkDown = 0x28;

// items and rects are parallel: index i is the same row in both, and hot is such an index or -1. A
// chosen of 0 means dismissed, so a reportable item needs a nonzero id.
struct MenuState {
    std::vector<Menu::Item> items;
    std::vector<QRect> rects; // client rectangles of the items
    int hot = -1;
    bool done = false;
    UINT_PTR chosen = 0;
    bool rightButton = false;
};

bool selectable(const Menu::Item &i) { return !(i.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)); }

// Gives -1 for separators, disabled rows and the margins, so callers need no selectable check of
// their own.
int itemAt(const MenuState &st, const QPoint &p)
{
    for (size_t i = 0; i < st.rects.size(); ++i)
        if (st.rects[i].contains(p))
            return selectable(st.items[i]) ? int(i) : -1;
    return -1;
}

void paint(HWND h, MenuState &st)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    const QRect all(0, 0, rc.right, rc.bottom);
    detail::fillRect(dc, all, fmgdi::RGB(252, 252, 252));
    fmgdi::HGDIOBJ oldFont = fmgdi::SelectObject(dc, detail::uiFont(kMenuTextPx));
    fmgdi::SetBkMode(dc, fmgdi::TRANSPARENT);
    for (size_t i = 0; i < st.items.size(); ++i) {
        const Menu::Item &it = st.items[i];
        const QRect r = st.rects[i];
        if (it.flags & MF_SEPARATOR) {
            detail::fillRect(dc, QRect(r.left() + kGutter, r.center().y(), r.width() - kGutter - 6, 1),
                             fmgdi::RGB(215, 215, 215));
            continue;
        }
        if (int(i) == st.hot)
            detail::fillRect(dc, r.adjusted(2, 1, -2, -1), fmgdi::RGB(218, 232, 250));
        const bool grayed = it.flags & (MF_GRAYED | MF_DISABLED);
        const fmgdi::COLORREF ink = grayed ? fmgdi::RGB(160, 160, 160) : fmgdi::RGB(30, 30, 30);
        // The tick takes the row's ink, so a checked but disabled item gets a grey one.
        if (it.flags & MF_CHECKED) {
            // A tick drawn with two strokes in the gutter.
            fmgdi::HPEN pen = fmgdi::CreatePen(0, 2, ink);
            fmgdi::HGDIOBJ oldPen = fmgdi::SelectObject(dc, pen);
            const int cx = r.left() + kGutter / 2, cy = r.center().y();
            fmgdi::MoveToEx(dc, cx - 5, cy, nullptr);
            fmgdi::LineTo(dc, cx - 2, cy + 3);
            fmgdi::LineTo(dc, cx + 5, cy - 4);
            // The pen has to leave the DC before it is deleted.
            fmgdi::SelectObject(dc, oldPen);
            fmgdi::DeleteObject(pen);
        }
        detail::drawText(dc, it.text, QRect(r.left() + kGutter, r.top(), r.width() - kGutter - kRightPad, r.height()),
                         fmgdi::DT_SINGLELINE | fmgdi::DT_VCENTER | fmgdi::DT_END_ELLIPSIS | fmgdi::DT_EXPANDTABS, ink);
    }
    detail::frameRect(dc, all, fmgdi::RGB(160, 160, 160));
    fmgdi::SelectObject(dc, oldFont);
    EndPaint(h, &ps);
}

void setHot(HWND h, MenuState &st, int hot)
{
    if (hot == st.hot)
        return;
    st.hot = hot;
    InvalidateRect(h, nullptr, 0);
}

void choose(MenuState &st, int i)
{
    st.done = true;
    st.chosen = i >= 0 ? st.items[size_t(i)].id : 0;
}

// The next selectable item from `from` in direction step, wrapping; -1 for none.
int step(const MenuState &st, int from, int dir)
{
    // Starting from -1, down begins at row 0 and up at the last row. With 4 rows, down from 3
    // gives (3+1+4)%4 = 0 and up from 0 gives (0-1+4)%4 = 3. The n tries end on the starting row
    // itself, so a lone selectable item keeps the highlight.
    const int n = int(st.items.size());
    int i = from;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (dir > 0 ? 0 : n - 1) : (i + dir + n) % n;
        if (selectable(st.items[size_t(i)]))
            return i;
    }
    return -1;
}

LRESULT menuProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // Null until the state is attached and again after it is detached; messages of window creation
    // and destruction take the default path.
    auto *st = reinterpret_cast<MenuState *>(GetWindowLongPtrW(h, GWLP_USERDATA));
    if (!st)
        return DefWindowProcW(h, m, w, l);
    RECT rc;
    GetClientRect(h, &rc);
    const QPoint p(GET_X_LPARAM(l), GET_Y_LPARAM(l));
    // With the mouse captured, presses beyond the popup arrive here too, with client coordinates
    // that may be negative or past its size.
    const bool inside = QRect(0, 0, rc.right, rc.bottom).contains(p);
    switch (m) {
    case WM_PAINT: paint(h, *st); return 0;
    case WM_MOUSEMOVE: setHot(h, *st, itemAt(*st, p)); return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (!inside)
            choose(*st, -1); // a press elsewhere dismisses the menu
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        // The right button picks an item only if the caller passed TPM_RIGHTBUTTON.
        if (m == WM_RBUTTONUP && !st->rightButton)
            return 0;
        if (const int i = itemAt(*st, p); i >= 0)
            choose(*st, i);
        return 0;
    case WM_KEYDOWN:
        switch (UINT(w)) {
        case kVkUp: setHot(h, *st, step(*st, st->hot, -1)); break;
        case kVkDown: setHot(h, *st, step(*st, st->hot, 1)); break;
        case kVkReturn:
            if (st->hot >= 0)
                choose(*st, st->hot);
            break;
        case kVkEscape: choose(*st, -1); break;
        default: break;
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Once done is set this must not run choose again, which would reset the chosen id to 0.
        if (!st->done)
            choose(*st, -1); // someone else took the mouse
        return 0;
    default: return DefWindowProcW(h, m, w, l);
    }
}

std::atomic<MenuAnswerHook> g_menuAnswerHook{nullptr};
} // namespace

HMENU CreatePopupMenu()
{
    auto *m = new Menu;
    std::lock_guard lk(g_menuLock);
    g_menus.insert(m);
    return m;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text)
{
    if (!valid(menu))
        return 0;
    // A separator drops the id and text it was given.
    menu->items.push_back({flags, (flags & MF_SEPARATOR) ? 0 : id, (flags & MF_SEPARATOR) ? QString() : fmgdi::fromWide(text, -1)});
    return 1;
}

int GetMenuItemCount(HMENU menu) { return valid(menu) ? int(menu->items.size()) : -1; }

BOOL DestroyMenu(HMENU menu)
{
    {
        std::lock_guard lk(g_menuLock);
        // Erasing first makes a second destroy of the same handle return 0 instead of deleting
        // twice.
        if (!g_menus.erase(menu))
            return 0;
    }
    delete menu;
    return 1;
}

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT *)
{
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

void SetMenuAnswerHook(MenuAnswerHook hook) { g_menuAnswerHook = hook; }

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, const TPMPARAMS *)
{
    if (!valid(menu) || menu->items.empty() || (owner && !IsWindow(owner)))
        return 0;
    MenuState st;
    // The popup works on this copy, so changing or destroying the menu while the loop dispatches
    // messages does not affect it.
    st.items = menu->items;
    st.rightButton = flags & TPM_RIGHTBUTTON;
    // Turns the choice into the return value: 0 for a dismissal, the id itself with TPM_RETURNCMD,
    // otherwise 1. The command is posted, not sent, so the owner handles it from a later message,
    // and it carries the low 16 bits of the id: 0x12345 arrives as 0x2345.
    auto finish = [&]() -> BOOL {
        if (!st.chosen)
            return 0;
        if (flags & TPM_RETURNCMD)
            return BOOL(st.chosen);
        if (owner)
            PostMessageW(owner, WM_COMMAND, st.chosen & 0xFFFF, 0);
        return 1;
    };

    UINT_PTR answer = 0;
    if (const MenuAnswerHook hook = g_menuAnswerHook.load(); hook && hook(&answer)) {
        // An answer that matches no selectable item leaves chosen at 0 and counts as a dismissal.
        for (const auto &it : st.items)
            if (selectable(it) && it.id == answer)
                st.chosen = it.id;
        return finish();
    }

    static const bool registered = [] {
        WNDCLASSEXW wc;
        wc.lpfnWndProc = menuProc;
        wc.lpszClassName = u"#32768";
        wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW));
        return RegisterClassExW(&wc) != 0;
    }();
    (void)registered;

    // Lay the items out and measure them.
    int width = kMinWidth, top = 3;
    // Rows are stacked from y = 3 and get their width once the widest text is known. Item,
    // separator, item start at 3, 29 and 38 and end at 64, for a window height of 67. A 100 px
    // text needs 100+28+24 = 152; a 60 px one falls back to the minimum of 120.
    for (const auto &it : st.items) {
        const int h = (it.flags & MF_SEPARATOR) ? kSeparatorH : kItemH;
        if (!(it.flags & MF_SEPARATOR))
            width = std::max(width, detail::measureText(it.text, kMenuTextPx, 100000, fmgdi::DT_SINGLELINE | fmgdi::DT_EXPANDTABS).width() + kGutter + kRightPad);
        st.rects.emplace_back(0, top, 0, h);
        top += h;
    }
    width = std::min(width, 600);
    for (QRect &r : st.rects)
        r.setWidth(width);
    const QSize size(width, top + 3);

    // Aligned to the point, then turned round where the work area ends.
    QPoint at(x, y);
    if (flags & TPM_RIGHTALIGN)
        at.rx() -= size.width();
    else if (flags & TPM_CENTERALIGN)
        at.rx() -= size.width() / 2;
    if (flags & TPM_BOTTOMALIGN)
        at.ry() -= size.height();
    else if (flags & TPM_VCENTERALIGN)
        at.ry() -= size.height() / 2;
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // With x = 1900, a width of 152 and a work area ending at 1920, the menu would reach 2052, so
    // it opens leftwards from 1748.
    if (at.x() + size.width() > work.right)
        at.setX(x - size.width());
    if (at.y() + size.height() > work.bottom)
        at.setY(y - size.height());
    // Clamping to the left and top comes last, so a menu too large for the area still shows its
    // beginning.
    at.setX(std::max(int(work.left), at.x()));
    at.setY(std::max(int(work.top), at.y()));

    HWND popup = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, u"#32768", u"", WS_POPUP, at.x(), at.y(),
                                 size.width(), size.height(), nullptr, nullptr, nullptr, nullptr);
    if (!popup)
        return 0;
    SetWindowLongPtrW(popup, GWLP_USERDATA, LONG_PTR(&st));
    const HWND oldFocus = GetFocus();
    ShowWindow(popup, SW_SHOWNA);
    UpdateWindow(popup);
    SetFocus(popup);
    SetCapture(popup);
    MSG msg;
    bool quit = false;
    while (!st.done) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            quit = true; // for the loop outside: dismiss and hand it on
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // Set for the quit path, where it may still be false, so that the capture change caused by the
    // release is not taken for another dismissal.
    st.done = true;
    if (GetCapture() == popup)
        ReleaseCapture();
    SetWindowLongPtrW(popup, GWLP_USERDATA, 0);
    DestroyWindow(popup);
    // A handler run by the loop may have destroyed the window that had the focus.
    if (oldFocus && IsWindow(oldFocus))
        SetFocus(oldFocus);
    if (quit) {
        // A quitting thread reports no command. Posting the quit again with its exit code lets the
        // caller's own loop end as well.
        st.chosen = 0;
        PostQuitMessage(int(msg.wParam));
    }
    return finish();
}

} // namespace fmwin

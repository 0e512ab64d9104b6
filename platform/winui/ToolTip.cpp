// The tool-tip control: a topmost window without activation that shows a
// tool's text below the pointer (or at a tracked point), drawn with the
// drawing layer. Its state lives with the window; it runs on the thread that
// made it, like every window.
#include "UiDraw.h"
#include "WinUiPrivate.h"

#include "Text.h"

#include <map>
#include <mutex>
#include <vector>

namespace fmwin {

namespace {

// A tool is known by the pair of hwnd and id. With TTF_IDISHWND the id is itself the handle of the
// tool's window and rect plays no part in finding it.
struct Tool {
    UINT flags;
    HWND hwnd;
    UINT_PTR id;
    QRect rect;
    QString text;
};

// Made at WM_NCCREATE, erased at WM_NCDESTROY and guarded by g_tipLock in between.
struct TipState {
    std::vector<Tool> tools;
    bool active = true;
    // Zero or less means no limit: the text is not wrapped.
    int maxWidth = -1;
    int initialMs = 500, autopopMs = 5000;
    int hot = -1;          // the tool under the pointer
    bool popped = false;   // hidden by the pop delay until the pointer leaves the tool
    bool tracking = false; // shown at trackPos by TTM_TRACKACTIVATE
    // Both are screen positions; cursor is the pointer at the last relayed message.
    QPoint trackPos, cursor;
    // The text on screen; empty while the tip is hidden, which is how the other functions test for
    // a visible tip.
    QString shown;
};

constexpr UINT_PTR kInitialTimer = 1, kAutopopTimer = 2;
constexpr int kPadX = 6, kPadY = 4, kTextPx = 12, kBelowPointer = 20;
constexpr fmgdi::COLORREF kBack = fmgdi::RGB(250, 250, 250), kEdge = fmgdi::RGB(150, 150, 150),
                          kInk = fmgdi::RGB(45, 45, 45);

std::mutex g_tipLock;
std::map<HWND, TipState> g_tips;

// Runs f on the tip's state under the lock; false when hwnd is no tip.
template <typename F> bool withState(HWND h, F f)
{
    // The mutex is not recursive, so f must not call withState again or anything that sends a
    // message to a tip. That is why the handlers copy what they need out of the state and show,
    // hide or set timers only after this returns.
    std::lock_guard lk(g_tipLock);
    auto it = g_tips.find(h);
    if (it == g_tips.end())
        return false;
    f(it->second);
    return true;
}

const UINT kFormat = fmgdi::DT_NOPREFIX | fmgdi::DT_EXPANDTABS;

UINT formatFor(int maxWidth) { return maxWidth > 0 ? kFormat | fmgdi::DT_WORDBREAK : kFormat; }

void hide(HWND h)
{
    // Both timers stop first, so a pending delay cannot bring the tip back after it was hidden.
    // The hot tool and the popped mark are left as they are.
    KillTimer(h, kInitialTimer);
    KillTimer(h, kAutopopTimer);
    withState(h, [](TipState &s) { s.shown.clear(); });
    ShowWindow(h, SW_HIDE);
}

// Shows text with its top-left corner at the screen point, kept on the work area.
void showAt(HWND h, const QString &text, QPoint at, bool autopop)
{
    // Callers rely on this: a tool that is gone or has no text leads to a hidden tip and not to an
    // empty box.
    if (text.isEmpty()) {
        hide(h);
        return;
    }
    int maxWidth = -1, autopopMs = 0;
    withState(h, [&](TipState &s) {
        maxWidth = s.maxWidth;
        autopopMs = s.autopopMs;
        s.shown = text;
    });
    // Without a limit the text gets 100000 pixels, wide enough that its width comes from the text
    // alone.
    const QSize textSize = detail::measureText(text, kTextPx, maxWidth > 0 ? maxWidth : 100000, formatFor(maxWidth));
    // The padding is added on both sides, plus one pixel of edge on each: text of 50 by 15 gives a
    // tip of 50 + 12 + 2 = 64 by 15 + 8 + 2 = 25.
    const QSize size(textSize.width() + 2 * kPadX + 2, textSize.height() + 2 * kPadY + 2);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // With a right edge of 1920 and a width of 64, a wish for x = 1900 becomes 1856. The lower
    // bound is applied last, so a tip larger than the work area keeps its top-left corner visible.
    at.setX(std::max(int(work.left), std::min(at.x(), int(work.right) - size.width())));
    at.setY(std::max(int(work.top), std::min(at.y(), int(work.bottom) - size.height())));
    SetWindowPos(h, HWND_TOPMOST, at.x(), at.y(), size.width(), size.height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
    // Setting the position asks for a repaint only when the size changes or the tip was hidden; a
    // new text of the same size would otherwise stay undrawn.
    InvalidateRect(h, nullptr, 0);
    UpdateWindow(h);
    // A pop delay left from an earlier text must not cut this one short; a tracked tip passes
    // autopop as false and gets no new delay.
    KillTimer(h, kAutopopTimer);
    if (autopop && autopopMs > 0)
        SetTimer(h, kAutopopTimer, UINT(autopopMs), nullptr);
}

void paint(HWND h)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    const QRect all(0, 0, rc.right, rc.bottom);
    QString text;
    int maxWidth = -1;
    withState(h, [&](TipState &s) {
        text = s.shown;
        maxWidth = s.maxWidth;
    });
    detail::fillRect(dc, all, kBack);
    detail::frameRect(dc, all, kEdge);
    fmgdi::HGDIOBJ old = fmgdi::SelectObject(dc, detail::uiFont(kTextPx));
    fmgdi::SetBkMode(dc, fmgdi::TRANSPARENT);
    // The inset is the padding plus the one-pixel edge, matching the size that showAt computed, so
    // the text gets the width it was measured with.
    detail::drawText(dc, text, all.adjusted(kPadX + 1, kPadY + 1, -kPadX - 1, -kPadY - 1), formatFor(maxWidth), kInk);
    // The shared font is taken out of the device context before EndPaint deletes that context.
    fmgdi::SelectObject(dc, old);
    EndPaint(h, &ps);
}

int findTool(const TipState &s, HWND hwnd, UINT_PTR id)
{
    for (size_t i = 0; i < s.tools.size(); ++i)
        if (s.tools[i].hwnd == hwnd && s.tools[i].id == id)
            return int(i);
    return -1;
}

// The tool a relayed mouse message is over; -1 for none.
int toolAt(const TipState &s, const MSG &m)
{
    // The position in lParam is relative to the window that got the message, just as the tool's
    // rectangle is.
    const QPoint p(GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam));
    for (size_t i = 0; i < s.tools.size(); ++i) {
        const Tool &t = s.tools[i];
        if (t.flags & TTF_IDISHWND) {
            if (reinterpret_cast<HWND>(t.id) == m.hwnd)
                return int(i);
        } else if (t.hwnd == m.hwnd && t.rect.contains(p)) {
            // Where rectangles overlap, the tool that was added first wins.
            return int(i);
        }
    }
    return -1;
}

void relay(HWND h, const MSG &m)
{
    bool hideNow = false, startTimer = false;
    int initialMs = 0;
    withState(h, [&](TipState &s) {
        // A tracked tip is placed by its owner, so pointer messages change nothing until tracking
        // ends.
        if (s.tracking)
            return;
        s.cursor = QPoint(m.pt.x, m.pt.y);
        const int at = s.active ? toolAt(s, m) : -1;
        const bool press = m.message == WM_LBUTTONDOWN || m.message == WM_RBUTTONDOWN;
        // Moves within the hot tool do not get in here, so the initial delay counts from entering
        // the tool and is not restarted by each move. This also keeps a tip that timed out from
        // coming back while the pointer rests on its tool.
        if (press || m.message == WM_MOUSELEAVE || at != s.hot) {
            hideNow = !s.shown.isEmpty();
            if (at != s.hot)
                s.popped = false;
            s.hot = press || m.message == WM_MOUSELEAVE ? -1 : at;
            if (press)
                s.popped = true; // a press ends the tip until the pointer moves to another tool
            startTimer = s.hot >= 0 && !s.popped;
            initialMs = s.initialMs;
        }
    });
    // Hiding must come before the timer is set, because hide kills the initial timer as well. Both
    // happen outside withState, since they reach back into the tip.
    if (hideNow)
        hide(h);
    if (startTimer)
        SetTimer(h, kInitialTimer, UINT(std::max(initialMs, 10)), nullptr);
}

LRESULT tipProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    const auto *ti = reinterpret_cast<const TOOLINFOW *>(l);
    switch (m) {
    case WM_NCCREATE: {
        std::lock_guard lk(g_tipLock);
        g_tips[h] = TipState{};
        return 1;
    }
    case WM_NCDESTROY: {
        std::lock_guard lk(g_tipLock);
        g_tips.erase(h);
        return 0;
    }
    case WM_PAINT: paint(h); return 0;
    case WM_NCHITTEST: return HTNOWHERE;
    case WM_TIMER:
        // Timers here repeat until they are killed, so this makes both delays fire once.
        KillTimer(h, w);
        if (w == kInitialTimer) {
            QString text;
            QPoint at;
            withState(h, [&](TipState &s) {
                // The pointer may have left or the tool may have been removed since the timer was
                // set; the text then stays empty and showAt hides the tip.
                if (s.hot >= 0 && size_t(s.hot) < s.tools.size() && s.active) {
                    text = s.tools[size_t(s.hot)].text;
                    at = s.cursor + QPoint(0, kBelowPointer);
                }
            });
            showAt(h, text, at, true);
        } else if (w == kAutopopTimer) {
            // The hot tool is kept and only marked, so the pointer has to leave the tool before
            // its tip can show again.
            withState(h, [](TipState &s) { s.popped = true; });
            hide(h);
        }
        return 0;
    case TTM_ACTIVATE:
        withState(h, [&](TipState &s) { s.active = w != 0; });
        if (!w)
            hide(h);
        return 0;
    case TTM_SETDELAYTIME: {
        // Only the low word counts and it is signed, so 0xFFFF reads as -1 and restores the
        // default.
        const int ms = std::int16_t(l & 0xFFFF);
        withState(h, [&](TipState &s) {
            if (w == TTDT_INITIAL)
                s.initialMs = ms < 0 ? 500 : ms;
            else if (w == TTDT_AUTOPOP)
                s.autopopMs = ms < 0 ? 5000 : ms;
            else if (w == TTDT_AUTOMATIC) {
                // The automatic setting derives both delays from one number: 400 gives 400 ms
                // before showing and 4000 ms until the tip pops.
                s.initialMs = ms < 0 ? 500 : ms;
                s.autopopMs = ms < 0 ? 5000 : ms * 10;
            }
        });
        return 0;
    }
    case TTM_SETMAXTIPWIDTH: {
        int old = -1;
        withState(h, [&](TipState &s) {
            old = s.maxWidth;
            s.maxWidth = int(l);
        });
        return old;
    }
    case TTM_ADDTOOLW:
        if (!ti)
            return 0;
        return withState(h, [&](TipState &s) {
            Tool t{ti->uFlags, ti->hwnd, ti->uId, fmgdi::toQRect(ti->rect), fmgdi::fromWide(ti->lpszText, -1)};
            // Adding a known pair of window and id replaces that tool in place, so the indexes of
            // the others, and with them hot, stay valid.
            const int at = findTool(s, t.hwnd, t.id);
            if (at >= 0)
                s.tools[size_t(at)] = t;
            else
                s.tools.push_back(t);
        });
    case TTM_DELTOOLW:
        if (ti)
            withState(h, [&](TipState &s) {
                const int at = findTool(s, ti->hwnd, ti->uId);
                if (at >= 0) {
                    // Erasing moves the later tools down by one, so hot could name a different
                    // tool; it is cleared and the next relayed message finds it again.
                    s.tools.erase(s.tools.begin() + at);
                    s.hot = -1;
                }
            });
        return 0;
    case TTM_NEWTOOLRECTW:
        if (ti)
            withState(h, [&](TipState &s) {
                const int at = findTool(s, ti->hwnd, ti->uId);
                if (at >= 0)
                    s.tools[size_t(at)].rect = fmgdi::toQRect(ti->rect);
            });
        return 0;
    case TTM_UPDATETIPTEXTW: {
        if (!ti)
            return 0;
        bool redraw = false, shown = false;
        QString text = fmgdi::fromWide(ti->lpszText, -1);
        withState(h, [&](TipState &s) {
            const int at = findTool(s, ti->hwnd, ti->uId);
            if (at < 0)
                return;
            s.tools[size_t(at)].text = text;
            shown = !s.shown.isEmpty();
            // A new text for a tool whose tip is not on screen is only stored.
            redraw = shown && (at == s.hot || s.tracking);
        });
        if (redraw) {
            RECT r;
            GetWindowRect(h, &r);
            // The tip keeps its present corner and does not jump to the pointer; only its size
            // follows the new text.
            showAt(h, text, QPoint(r.left, r.top), false);
        }
        return 0;
    }
    case TTM_RELAYEVENT:
        if (const auto *msg = reinterpret_cast<const MSG *>(l))
            relay(h, *msg);
        return 0;
    case TTM_TRACKPOSITION: {
        const QPoint at(GET_X_LPARAM(l), GET_Y_LPARAM(l));
        bool move = false;
        QString text;
        withState(h, [&](TipState &s) {
            s.trackPos = at;
            // While tracking is off the point is only remembered, and TTM_TRACKACTIVATE uses it
            // later.
            move = s.tracking;
            text = s.shown;
        });
        if (move)
            showAt(h, text, at, false);
        return 0;
    }
    case TTM_TRACKACTIVATE: {
        QString text;
        QPoint at;
        bool found = false;
        withState(h, [&](TipState &s) {
            s.tracking = w != 0;
            const int i = ti ? findTool(s, ti->hwnd, ti->uId) : -1;
            if (i >= 0) {
                found = true;
                text = s.tools[size_t(i)].text;
            }
            // The owner may set the point before or after switching tracking on, since it is read
            // from the state here and applied at once by TTM_TRACKPOSITION there.
            at = s.trackPos;
        });
        if (w && found)
            showAt(h, text, at, false);
        else if (!w)
            hide(h);
        return 0;
    }
    case TTM_POP:
        hide(h);
        return 0;
    case TTM_POPUP: {
        QString text;
        QPoint at;
        withState(h, [&](TipState &s) {
            if (s.hot >= 0 && size_t(s.hot) < s.tools.size()) {
                text = s.tools[size_t(s.hot)].text;
                at = s.cursor + QPoint(0, kBelowPointer);
            }
        });
        // Shows the hot tool's tip without waiting for the initial delay; with no hot tool the
        // empty text hides the tip.
        showAt(h, text, at, true);
        return 0;
    }
    default:
        return DefWindowProcW(h, m, w, l);
    }
}

} // namespace

void detail::registerBuiltinClasses()
{
    WNDCLASSEXW wc;
    wc.lpfnWndProc = tipProc;
    wc.lpszClassName = TOOLTIPS_CLASSW;
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW));
    RegisterClassExW(&wc);
}

} // namespace fmwin

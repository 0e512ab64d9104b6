/*
 * Implements the window, message, painting and input calls of the Win32 interface inside the
 * process, with QImage surfaces for the pixels. Windows sit in one map under g_lock, and each
 * thread that uses messages has a ThreadQueue with its own lock for posted messages, sent
 * messages, timers and the quit flag. A send to another thread's window goes into that thread's
 * inbox and runs when the thread next takes messages or waits in a send of its own. Window
 * procedures are called with no lock held, because they call back into these functions. Finished
 * surfaces go to the native layer for display, and handles of other processes are passed to the
 * bus.
 */
#include "WinUi.h"
#include "WinUiPrivate.h"

#include "Text.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <atomic>
#include <functional>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <unistd.h>

namespace fmwin {

using Clock = std::chrono::steady_clock;

struct ThreadQueue;

// One job for another thread's window. Sender and target share ownership, so either may let go
// first: a sender that gives up leaves the target with a valid object.
struct SentMessage {
    HWND hwnd;
    UINT msg;
    WPARAM w;
    LPARAM l;
    // When set, the sender waits on this queue's condition variable for done.
    std::shared_ptr<ThreadQueue> sender; // null when onReply answers instead
    bool done = false; // under the sender's lock
    LRESULT result = 0;
    std::function<LRESULT()> run;            // instead of the window procedure
    std::function<void(LRESULT)> onReply;    // instead of waking a sender
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT ms;
    TIMERPROC proc;
    // When the next WM_TIMER may be made; the message does not exist before a thread asks for one.
    Clock::time_point due;
};

// The mutex guards the members below it. Other threads reach the queue through the windows it
// serves, so it may outlive its thread for a moment.
struct ThreadQueue {
    std::mutex m;
    std::condition_variable cv;
    std::deque<MSG> posted;
    std::deque<std::shared_ptr<SentMessage>> inbox;
    std::vector<Timer> timers;
    bool quit = false;
    int quitCode = 0;
    // Cleared when the thread ends; from then on posting and sending to this queue fail.
    bool alive = true;
    ~ThreadQueue();
};

// Guarded by g_lock. The address of this object is the window's handle, so a handle can come back
// for a new window once the old one is destroyed.
struct Window {
    QString className, text;
    WNDPROC proc = nullptr;
    // Weak, so that a window does not keep the queue of a finished thread; messages to it then
    // find no queue and fail.
    std::weak_ptr<ThreadQueue> queue;
    DWORD style = 0, exStyle = 0;
    QRect rect;
    HWND parent = nullptr;
    HWND owner = nullptr; // of a top-level window; destroyed with it
    int id = 0;           // a child's control id
    LONG_PTR userData = 0;
    bool visible = false;
    // One request for WM_MOUSELEAVE; it is cleared when the leave is reported and must be asked
    // for again.
    bool trackLeave = false;
    QImage surface;
    // The part that waits for repainting, relative to the window's own corner. WM_PAINT is made
    // for as long as it is not empty and the window is visible.
    QRegion update;
    bool erase = false;
    // A higher number is nearer the top.
    uint64_t zorder = 0;
    // A running number that is not reused, which orders windows by age and tells apart two that
    // had the same address.
    uint64_t created = 0;
    HCURSOR cursor = nullptr;
};

namespace {

// This lock and a queue's lock are not held together: functions that need both copy what they want
// under one, release it and then take the other. Keeping to that rules out a deadlock between
// them. It is not recursive either, so nothing called under it may take it again.
std::mutex g_lock; // windows, classes, capture, focus, hover
std::map<HWND, std::unique_ptr<Window>> g_windows;
std::map<QString, WNDCLASSEXW> g_classes;
HWND g_capture = nullptr;
HWND g_focus = nullptr;
HWND g_hover = nullptr;
HWND g_active = nullptr;
uint64_t g_created = 0;
// Written under g_lock, read by every queue while it makes a message.
std::atomic<int> g_cursorX{0}, g_cursorY{0};
QPoint cursorPos() { return QPoint(g_cursorX.load(), g_cursorY.load()); }
void setCursorPos(const QPoint &p)
{
    g_cursorX = p.x();
    g_cursorY = p.y();
}
uint64_t g_zcounter = 0;
ATOM g_nextAtom = 0xC000;

std::shared_ptr<ThreadQueue> &threadQueueSlot()
{
    thread_local std::shared_ptr<ThreadQueue> queue;
    return queue;
}


// Ends the thread's queue with the thread: waiting senders get 0.
struct QueueReaper {
    ~QueueReaper()
    {
        auto &q = threadQueueSlot();
        if (!q)
            return;
        std::deque<std::shared_ptr<SentMessage>> pending;
        {
            // Clearing alive and emptying the inbox happen under one lock, so a send is either in
            // the list answered below or sees that the queue has ended.
            std::lock_guard lk(q->m);
            q->alive = false;
            pending.swap(q->inbox);
        }
        // Answered after the lock is gone, because a reply locks the sender's queue.
        for (auto &s : pending)
            reply(s, 0);
    }
    static void reply(const std::shared_ptr<SentMessage> &s, LRESULT result);
};

std::shared_ptr<ThreadQueue> myQueue()
{
    auto &q = threadQueueSlot();
    if (!q) {
        q = std::make_shared<ThreadQueue>();
        // Made after the queue's slot, so it runs before the slot goes.
        thread_local QueueReaper reaper;
        (void)reaper;
    }
    return q;
}

Window *find(HWND hwnd)
{
    // The caller must hold g_lock, and the pointer is good only while it does; after a window
    // procedure has run, the window has to be looked up again.
    auto it = g_windows.find(hwnd);
    return it == g_windows.end() ? nullptr : it->second.get();
}

std::shared_ptr<ThreadQueue> queueOf(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    // Null for an unknown handle and also when the thread that made the window has ended.
    return w ? w->queue.lock() : nullptr;
}

WNDPROC procOf(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    return w ? w->proc : nullptr;
}

LRESULT callProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    // The procedure is fetched under the lock and called without it. A handle that no longer
    // exists gives 0.
    const WNDPROC proc = procOf(hwnd);
    return proc ? proc(hwnd, msg, w, l) : 0;
}

void reply(const std::shared_ptr<SentMessage> &s, LRESULT result)
{
    // The callback runs on the thread that handled the message, and nobody is woken.
    if (s->onReply) {
        s->onReply(result);
        return;
    }
    // The waiting sender tests done under this same lock, so it cannot miss the change between its
    // test and its sleep.
    std::lock_guard lk(s->sender->m);
    s->done = true;
    s->result = result;
    s->sender->cv.notify_all();
}

// Runs every message other threads sent to this thread's windows.
void serveSent(ThreadQueue &q)
{
    for (;;) {
        // Messages are taken one at a time with the lock released before each runs, since a
        // procedure may send messages itself and come back into this function for the rest of the
        // inbox.
        std::shared_ptr<SentMessage> s;
        {
            std::lock_guard lk(q.m);
            if (q.inbox.empty())
                return;
            s = q.inbox.front();
            q.inbox.pop_front();
        }
        // The window may have been destroyed while the message waited; the sender still gets an
        // answer, which is 0.
        if (s->run)
            reply(s, IsWindow(s->hwnd) ? s->run() : 0);
        else
            reply(s, IsWindow(s->hwnd) ? callProc(s->hwnd, s->msg, s->w, s->l) : 0);
    }
}

void QueueReaper::reply(const std::shared_ptr<SentMessage> &s, LRESULT result) { fmwin::reply(s, result); }

bool matches(const MSG &m, HWND hwnd, UINT min, UINT max)
{
    if (hwnd && m.hwnd != hwnd)
        return false;
    // Both limits at 0 mean no filter; otherwise the range includes both ends.
    return (min == 0 && max == 0) || (m.message >= min && m.message <= max);
}

DWORD tickCount()
{
    // The count is cut to 32 bits and wraps round after about 49 days, so times should be compared
    // by their difference.
    return DWORD(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

MSG makeMsg(HWND hwnd, UINT message, WPARAM w, LPARAM l)
{
    MSG m;
    m.hwnd = hwnd;
    m.message = message;
    m.wParam = w;
    m.lParam = l;
    m.time = tickCount();
    const QPoint cursor = cursorPos();
    m.pt = {cursor.x(), cursor.y()};
    return m;
}

bool postTo(const std::shared_ptr<ThreadQueue> &q, const MSG &m)
{
    // A missing queue is a normal case: the window is unknown or its thread has ended.
    if (!q)
        return false;
    std::lock_guard lk(q->m);
    if (!q->alive)
        return false;
    q->posted.push_back(m);
    q->cv.notify_all();
    return true;
}

// One step of GetMessage/PeekMessage without waiting. Next timer due in *wait.
bool takeMessage(ThreadQueue &q, MSG *out, HWND hwnd, UINT min, UINT max, bool remove, Clock::duration *wait)
{
    // The order is fixed: sent messages run first, then come posted ones, the quit flag, timers
    // and last painting. Sent messages run even when the caller only peeks or filters for
    // something else.
    serveSent(q);
    {
        std::lock_guard lk(q.m);
        for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
            // The first match in posting order is taken; messages that do not match stay where
            // they are.
            if (matches(*it, hwnd, min, max)) {
                *out = *it;
                if (remove)
                    q.posted.erase(it);
                return true;
            }
        }
        // Quitting waits until no posted message matches, so what was posted before
        // PostQuitMessage is still delivered. The flag disregards the filter.
        if (q.quit) {
            *out = makeMsg(nullptr, WM_QUIT, WPARAM(q.quitCode), 0);
            if (remove)
                q.quit = false;
            return true;
        }
        // One hour stands for no timer at all; the loop below shortens it to the next due time.
        const auto now = Clock::now();
        *wait = std::chrono::hours(1);
        for (Timer &t : q.timers) {
            // Missed periods do not pile up. A 100 ms timer that is looked at 350 ms late gives
            // one message, and its next one is due 100 ms after that moment.
            if (t.due <= now && matches(makeMsg(t.hwnd, WM_TIMER, 0, 0), hwnd, min, max)) {
                *out = makeMsg(t.hwnd, WM_TIMER, t.id, LPARAM(t.proc));
                if (remove)
                    t.due = now + std::chrono::milliseconds(t.ms);
                return true;
            }
            *wait = std::min<Clock::duration>(*wait, t.due - now);
        }
    }
    // WM_PAINT last, for a visible window of this thread with something to repaint.
    std::lock_guard lk(g_lock);
    // Nothing is removed here: the message comes again until BeginPaint or ValidateRect empties
    // the update region.
    for (auto &[h, w] : g_windows) {
        if (w->visible && !w->update.isEmpty() && w->queue.lock().get() == &q &&
            matches(makeMsg(h, WM_PAINT, 0, 0), hwnd, min, max)) {
            *out = makeMsg(h, WM_PAINT, 0, 0);
            return true;
        }
    }
    return false;
}


void ensureSurface(Window &w)
{
    const QSize size = w.rect.size().expandedTo(QSize(1, 1));
    // A new size means a new, fully transparent image and the loss of the old pixels, so a caller
    // that resizes must have the window painted again. The size is at least 1 by 1, because an
    // empty QImage cannot be drawn on.
    if (w.surface.size() != size) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(0);
        w.surface = img;
    }
}

} // namespace

ThreadQueue::~ThreadQueue() = default;

ATOM RegisterClassExW(const WNDCLASSEXW *wc)
{
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    std::lock_guard lk(g_lock);
    const QString name = fmgdi::fromWide(wc->lpszClassName, -1);
    // A second registration under the same name fails and leaves the first class in place.
    if (g_classes.count(name))
        return 0;
    g_classes[name] = *wc;
    return g_nextAtom++;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int w, int h,
                     HWND parent, void *menu, void *, void *param)
{
    static std::once_flag builtins;
    // Done before g_lock is taken, because registering a class takes that lock itself.
    std::call_once(builtins, [] { detail::registerBuiltinClasses(); });
    if (x == CW_USEDEFAULT)
        x = y = 0;
    if (w == CW_USEDEFAULT)
        w = h = 0;
    auto win = std::make_unique<Window>();
    // The object's address serves as the handle and stays the same when ownership moves into the
    // map below.
    HWND hwnd = win.get();
    {
        std::lock_guard lk(g_lock);
        auto it = g_classes.find(fmgdi::fromWide(className, -1));
        if (it == g_classes.end() || (parent && !find(parent)))
            return nullptr;
        win->className = it->first;
        win->proc = it->second.lpfnWndProc;
        win->cursor = it->second.hCursor;
        win->text = fmgdi::fromWide(title, -1);
        // The window belongs to the calling thread, whose queue is made here if it has none yet.
        win->queue = myQueue();
        // Visibility is kept in its own field; the style bit only leads to the ShowWindow call at
        // the end, after the creation messages.
        win->style = style & ~WS_VISIBLE;
        win->exStyle = exStyle;
        win->rect = QRect(x, y, std::max(0, w), std::max(0, h));
        // A popup's "parent" is its owner: it stays a top-level window.
        if (style & WS_CHILD) {
            win->parent = parent;
            win->id = int(reinterpret_cast<std::uintptr_t>(menu));
        } else {
            win->owner = parent;
        }
        win->zorder = ++g_zcounter;
        win->created = ++g_created;
        ensureSurface(*win);
        // From here on the handle is known to the other functions, which the creation messages
        // below depend on.
        g_windows[hwnd] = std::move(win);
    }
    CREATESTRUCTW cs;
    cs.lpCreateParams = param;
    cs.hwndParent = parent;
    cs.x = x;
    cs.y = y;
    cs.cx = w;
    cs.cy = h;
    cs.style = LONG(style);
    cs.dwExStyle = exStyle;
    if (!(style & WS_CHILD))
        callProc(hwnd, WM_GETMINMAXINFO, 0, 0);
    // The procedure can refuse the window here by returning 0, and at WM_CREATE by returning -1.
    // In both cases the half-made window is destroyed and the caller gets null.
    if (!callProc(hwnd, WM_NCCREATE, 0, LPARAM(&cs))) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    RECT client{x, y, x + w, y + h};
    callProc(hwnd, WM_NCCALCSIZE, 0, LPARAM(&client));
    if (callProc(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow(hwnd);
        return nullptr;
    }
    callProc(hwnd, WM_SIZE, 0, MAKELPARAM(w, h));
    callProc(hwnd, WM_MOVE, 0, MAKELPARAM(x, y));
    if (!parent)
        detail::bus::ensureListening();
    // Showing comes last, so the procedure has handled WM_CREATE and knows its size before it is
    // asked to paint.
    if (style & WS_VISIBLE)
        ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

BOOL DestroyWindow(HWND hwnd)
{
    // Also ends the recursion for a child that some handler destroyed in the meantime.
    if (!IsWindow(hwnd))
        return 0;
    // The window hears WM_DESTROY before its children and owned windows go, and WM_NCDESTROY after
    // them, as its last message.
    callProc(hwnd, WM_DESTROY, 0, 0);
    std::vector<HWND> children;
    {
        // Only handles are collected under the lock; destroying a child runs its procedure and
        // changes the map.
        std::lock_guard lk(g_lock);
        for (auto &[h, w] : g_windows)
            if (w->parent == hwnd || w->owner == hwnd)
                children.push_back(h);
    }
    for (HWND c : children)
        DestroyWindow(c);
    callProc(hwnd, WM_NCDESTROY, 0, 0);
    uint64_t generation = 0;
    {
        std::lock_guard lk(g_lock);
        // The creation number must be read while the window is still in the map; the native layer
        // uses it to remove exactly this window.
        if (Window *w = find(hwnd))
            generation = w->created;
    }
    detail::native::destroy(hwnd, generation);
    std::shared_ptr<ThreadQueue> q;
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd))
            q = w->queue.lock();
        // No global slot may keep a handle that could later stand for a different window.
        for (HWND *slot : {&g_capture, &g_focus, &g_hover, &g_active})
            if (*slot == hwnd)
                *slot = nullptr;
        g_windows.erase(hwnd);
    }
    if (q) {
        // Left-over messages and timers would otherwise reach a later window that gets the same
        // address.
        std::lock_guard lk(q->m);
        std::erase_if(q->posted, [&](const MSG &m) { return m.hwnd == hwnd; });
        std::erase_if(q->timers, [&](const Timer &t) { return t.hwnd == hwnd; });
    }
    return 1;
}

BOOL IsWindow(HWND hwnd)
{
    {
        // Our own windows are answered from the map without going through the bus.
        std::lock_guard lk(g_lock);
        if (find(hwnd))
            return 1;
    }
    return detail::bus::remote(hwnd) && detail::bus::remoteAction(hwnd, detail::bus::Action::IsWindow);
}

BOOL IsWindowVisible(HWND hwnd)
{
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd))
            return w->visible;
    }
    const auto *r = detail::bus::remote(hwnd);
    return r && r->visible;
}

static void activate(HWND hwnd)
{
    {
        std::lock_guard lk(g_lock);
        // Set before the message goes out, so a handler that asks for the foreground window
        // already gets this one.
        g_active = hwnd;
    }
    callProc(hwnd, WM_ACTIVATE, 1, 0);
    SetFocus(hwnd);
}

// Above every window of its band (topmost windows stay above the others).
static void raiseZ(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    if (Window *w = find(hwnd))
        w->zorder = ++g_zcounter;
}

// Directly below `above` in the z-order of top-level windows: the windows
// are numbered again in their order with hwnd moved under `above`.
static bool placeUnder(HWND hwnd, HWND above)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd), *a = find(above);
    // Only two different top-level windows can be ordered against each other; a child is refused.
    if (!w || !a || w->parent || a->parent || hwnd == above)
        return false;
    std::vector<std::pair<uint64_t, Window *>> order;
    for (auto &[h, win] : g_windows)
        if (!win->parent && h != hwnd)
            order.emplace_back(win->zorder, win.get());
    std::sort(order.begin(), order.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
    // With A, B and C from bottom to top, moving A under C leaves B and C in the list; B gets 1, A
    // gets 2 and C gets 3. The counter ends at the highest number given, so the next window raised
    // still lands on top.
    g_zcounter = 0;
    for (auto &[z, win] : order) {
        if (win == a)
            w->zorder = ++g_zcounter;
        win->zorder = ++g_zcounter;
    }
    return true;
}

static void sendPosChange(HWND hwnd, const QRect &r, UINT flags)
{
    WINDOWPOS pos;
    pos.hwnd = hwnd;
    pos.x = r.x();
    pos.y = r.y();
    pos.cx = r.width();
    pos.cy = r.height();
    pos.flags = flags;
    callProc(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&pos));
    callProc(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&pos));
}

BOOL ShowWindow(HWND hwnd, int cmd)
{
    QRect r;
    bool was = false;
    {
        std::lock_guard lk(g_lock);
        Window *w = find(hwnd);
        if (!w)
            return 0;
        was = w->visible;
        r = w->rect;
    }
    const bool show = cmd != SW_HIDE;
    // Nothing happens when the visibility is already as asked: no messages, no change of order and
    // no activation.
    if (show == was)
        return was;
    // Sent while the old visibility still holds. The handler may destroy the window, which is why
    // it is looked up again below.
    callProc(hwnd, WM_SHOWWINDOW, show, 0);
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd)) {
            w->visible = show;
            if (show) {
                // Showing a window also brings it to the top, and its whole area has to be
                // painted.
                w->zorder = ++g_zcounter;
                w->update = QRegion(QRect(QPoint(0, 0), w->rect.size()));
                w->erase = true;
            }
        }
    }
    bool layered = false, topmost = false;
    uint64_t generation = 0;
    auto kind = detail::native::Kind::Window;
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd)) {
            generation = w->created;
            layered = w->exStyle & WS_EX_LAYERED;
            topmost = w->exStyle & WS_EX_TOPMOST;
            // The class name is tested before the transparent style, so a tip or menu that carries
            // this style is still treated as a tip or menu.
            if (w->className == QLatin1String("tooltips_class32"))
                kind = detail::native::Kind::Tip;
            else if (w->className == QLatin1String("#32768"))
                kind = detail::native::Kind::Menu;
            else if (w->exStyle & WS_EX_TRANSPARENT)
                kind = detail::native::Kind::Overlay;
        }
    }
    // Only top-level windows get a window on the display.
    if (detail::isLocalTopLevel(hwnd))
        detail::native::show(hwnd, generation, r, layered, show, kind, topmost);
    sendPosChange(hwnd, r, show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    // Two of the commands show a window without taking the activation from the present one.
    if (show && cmd != SW_SHOWNOACTIVATE && cmd != SW_SHOWNA)
        activate(hwnd);
    if (!show) {
        std::lock_guard lk(g_lock);
        if (g_active == hwnd)
            g_active = nullptr;
    }
    return was;
}

BOOL SetWindowPos(HWND hwnd, HWND after, int x, int y, int w, int h, UINT flags)
{
    const bool toTop = !(flags & SWP_NOZORDER) && (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST);
    if (detail::bus::remote(hwnd)) {
        // Another process's window: it can be brought up, nothing else.
        if (!toTop && !(flags & SWP_SHOWWINDOW))
            return 0;
        return detail::bus::remoteAction(hwnd, detail::bus::Action::Raise);
    }
    QRect r;
    {
        std::lock_guard lk(g_lock);
        Window *win = find(hwnd);
        if (!win)
            return 0;
        // The style bit is kept even while the window is hidden; ShowWindow reads it when it hands
        // the window to the native layer.
        if (!(flags & SWP_NOZORDER) && after == HWND_TOPMOST)
            win->exStyle |= WS_EX_TOPMOST;
        if (!(flags & SWP_NOZORDER) && after == HWND_NOTOPMOST)
            win->exStyle &= ~WS_EX_TOPMOST;
        r = win->rect;
        if (!(flags & SWP_NOMOVE))
            r.moveTo(x, y);
        if (!(flags & SWP_NOSIZE))
            r.setSize(QSize(std::max(0, w), std::max(0, h)));
        // A plain move keeps the surface and asks for no repaint; only a new size replaces the
        // pixels.
        const bool resized = r.size() != win->rect.size();
        win->rect = r;
        if (resized) {
            ensureSurface(*win);
            win->update = QRegion(QRect(QPoint(0, 0), r.size()));
        }
    }
    // A child has no window in the native layer, so the call finds nothing to move there.
    detail::native::setGeometry(hwnd, r);
    if (toTop) {
        raiseZ(hwnd);
        detail::native::raise(hwnd, false);
    } else if (!(flags & SWP_NOZORDER) && after != HWND_BOTTOM && placeUnder(hwnd, after) &&
               detail::isLocalTopLevel(hwnd) && detail::isLocalTopLevel(after)) {
        // Reached only after placeUnder, called in the condition above, has changed the order in
        // our own list; the display is then brought in line with it.
        detail::native::stackUnder(hwnd, after);
    }
    sendPosChange(hwnd, r, flags);
    if (!(flags & SWP_NOSIZE))
        callProc(hwnd, WM_SIZE, 0, MAKELPARAM(r.width(), r.height()));
    if (!(flags & SWP_NOMOVE))
        callProc(hwnd, WM_MOVE, 0, MAKELPARAM(r.x(), r.y()));
    // Showing comes after the geometry is stored, so a native window made by it starts at the
    // right place and size.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return 1;
}

int GetDlgCtrlID(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    const Window *win = find(hwnd);
    return win && win->parent ? win->id : 0;
}

HWND GetDlgItem(HWND parent, int id)
{
    std::lock_guard lk(g_lock);
    HWND best = nullptr;
    uint64_t first = 0;
    // The map is ordered by address, so among children with the same id the one created first is
    // picked by its number, which keeps the answer stable.
    for (const auto &[hwnd, win] : g_windows)
        if (win->parent == parent && parent && win->id == id && (!best || win->created < first)) {
            best = hwnd;
            first = win->created;
        }
    return best;
}

// A null second handle is the same as HWND_TOP, so without SWP_NOZORDER each move would also raise
// the window.
BOOL MoveWindow(HWND hwnd, int x, int y, int w, int h, BOOL) { return SetWindowPos(hwnd, nullptr, x, y, w, h, SWP_NOZORDER); }

BOOL GetWindowRect(HWND hwnd, RECT *rect)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w || !rect)
        return 0;
    *rect = RECT{w->rect.left(), w->rect.top(), w->rect.left() + w->rect.width(), w->rect.top() + w->rect.height()};
    return 1;
}

BOOL GetClientRect(HWND hwnd, RECT *rect)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w || !rect)
        return 0;
    *rect = RECT{0, 0, w->rect.width(), w->rect.height()};
    return 1;
}

HWND GetParent(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    // A top-level window has no parent here, so its owner is returned in that place.
    return w ? (w->parent ? w->parent : w->owner) : nullptr;
}

BOOL GetCursorPos(POINT *p)
{
    if (!p)
        return 0;
    const QPoint c = cursorPos();
    *p = {c.x(), c.y()};
    return 1;
}

LONG_PTR GetWindowLongPtrW(HWND hwnd, int index)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    // The visible bit is not stored in style but added from the visible field.
    case GWL_STYLE: return LONG_PTR(w->style | (w->visible ? WS_VISIBLE : 0));
    case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return LONG_PTR(w->proc);
    default: return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    // The visible bit is dropped from the new value, so only ShowWindow changes visibility.
    case GWL_STYLE: return LONG_PTR(std::exchange(w->style, DWORD(value) & ~WS_VISIBLE));
    case GWL_EXSTYLE: return LONG_PTR(std::exchange(w->exStyle, DWORD(value)));
    case GWLP_USERDATA: return std::exchange(w->userData, value);
    // The next message uses the new procedure; the returned old one lets the caller pass on what
    // it does not handle.
    case GWLP_WNDPROC: return LONG_PTR(std::exchange(w->proc, reinterpret_cast<WNDPROC>(value)));
    default: return 0;
    }
}

BOOL SetWindowTextW(HWND hwnd, LPCWSTR text)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w)
        return 0;
    w->text = fmgdi::fromWide(text, -1);
    return 1;
}

QString windowText(HWND hwnd)
{
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd))
            return w->text;
    }
    const auto *r = detail::bus::remote(hwnd);
    return r ? r->title : QString();
}

static QString classNameOf(HWND hwnd)
{
    {
        std::lock_guard lk(g_lock);
        if (Window *w = find(hwnd))
            return w->className;
    }
    const auto *r = detail::bus::remote(hwnd);
    return r ? r->className : QString();
}

std::vector<detail::TopWindow> detail::localTopLevel()
{
    std::vector<TopWindow> out;
    std::vector<std::pair<uint64_t, size_t>> order;
    std::lock_guard lk(g_lock);
    for (auto &[h, w] : g_windows) {
        if (w->parent)
            continue;
        // Topmost windows first, then by their place in the z-order.
        order.emplace_back((w->exStyle & WS_EX_TOPMOST ? (uint64_t(1) << 63) : 0) | w->zorder, out.size());
        out.push_back(TopWindow{h, w->className, w->text, w->visible});
    }
    std::sort(order.begin(), order.end(), std::greater<>());
    std::vector<TopWindow> sorted;
    for (auto &[z, i] : order)
        sorted.push_back(out[i]);
    return sorted;
}

bool detail::isLocalTopLevel(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    return w && !w->parent;
}

static std::vector<HWND> allTopLevel()
{
    std::vector<HWND> out;
    for (const auto &t : detail::localTopLevel())
        out.push_back(t.hwnd);
    for (HWND h : detail::bus::remoteTopLevel())
        out.push_back(h);
    return out;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM param)
{
    if (!proc)
        return 0;
    // The list is fixed before the first call and no lock is held, so the callback may create or
    // destroy windows. The first 0 it returns ends the run.
    for (HWND h : allTopLevel())
        if (!proc(h, param))
            return 0;
    return 1;
}

HWND FindWindowExW(HWND parent, HWND after, LPCWSTR className, LPCWSTR title)
{
    const QString cls = fmgdi::fromWide(className, -1), ttl = fmgdi::fromWide(title, -1);
    // A null class name or title matches anything; class names are compared without regard to
    // case, titles exactly.
    auto matches = [&](HWND h) {
        return (!className || classNameOf(h).compare(cls, Qt::CaseInsensitive) == 0) && (!title || windowText(h) == ttl);
    };
    std::vector<HWND> candidates;
    if (parent) {
        std::vector<std::pair<uint64_t, HWND>> children;
        {
            std::lock_guard lk(g_lock);
            for (auto &[h, w] : g_windows)
                if (w->parent == parent)
                    children.emplace_back(w->created, h);
        }
        // Children are searched in the order they were created.
        std::sort(children.begin(), children.end());
        for (auto &[c, h] : children)
            candidates.push_back(h);
    } else {
        // Our own windows answer without asking the other processes.
        for (const auto &t : detail::localTopLevel())
            candidates.push_back(t.hwnd);
        if (!after) {
            for (HWND h : candidates)
                if (matches(h))
                    return h;
            // These have all been tested already, so only the windows of other processes remain.
            // With a start handle they stay in the list, since the search has to find that handle
            // first.
            candidates.clear();
        }
        for (HWND h : detail::bus::remoteTopLevel())
            candidates.push_back(h);
    }
    // With a start handle the search begins at the window after it; if that handle is not in the
    // list, the result is null.
    bool seen = !after;
    for (HWND h : candidates) {
        if (!seen) {
            seen = h == after;
            continue;
        }
        if (matches(h))
            return h;
    }
    return nullptr;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title) { return FindWindowExW(nullptr, nullptr, className, title); }

static int copyOut(const QString &s, LPWSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    // One place is kept for the closing zero: "hello" in a buffer of 4 gives "hel" and the result
    // 3.
    const std::u16string w = s.left(size - 1).toStdU16String();
    std::copy(w.begin(), w.end(), buffer);
    buffer[w.size()] = 0;
    return int(w.size());
}

int GetClassNameW(HWND hwnd, LPWSTR buffer, int size) { return copyOut(classNameOf(hwnd), buffer, size); }

int GetWindowTextW(HWND hwnd, LPWSTR buffer, int size) { return copyOut(windowText(hwnd), buffer, size); }

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD *processId)
{
    DWORD pid = 0;
    {
        std::lock_guard lk(g_lock);
        if (find(hwnd))
            pid = DWORD(::getpid());
    }
    if (!pid)
        if (const auto *r = detail::bus::remote(hwnd))
            pid = r->pid;
    if (processId)
        *processId = pid;
    // The result only says whether the window is known: 1 if so, else 0. It does not tell threads
    // apart.
    return pid ? 1 : 0;
}

BOOL SetForegroundWindow(HWND hwnd)
{
    if (detail::bus::remote(hwnd))
        return detail::bus::remoteAction(hwnd, detail::bus::Action::Foreground);
    if (!IsWindow(hwnd))
        return 0;
    // The order and the display change during this call, while activation on another thread's
    // window may follow later.
    raiseZ(hwnd);
    detail::native::raise(hwnd, true);
    // Activation runs on the window's own thread, as its messages expect.
    if (queueOf(hwnd) == myQueue())
        activate(hwnd);
    else
        detail::sendAsync(hwnd, [hwnd] { activate(hwnd); return LRESULT(1); }, [](LRESULT) {});
    return 1;
}

HWND GetForegroundWindow()
{
    std::lock_guard lk(g_lock);
    return g_active;
}

BOOL BringWindowToTop(HWND hwnd)
{
    // The zero position and size are ignored because of the flags; only the order changes.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    bool wasDisabled = false;
    {
        std::lock_guard lk(g_lock);
        Window *w = find(hwnd);
        if (!w)
            return 0;
        wasDisabled = w->style & WS_DISABLED;
        w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
    }
    // A message goes out only when the state really changes; the result tells whether the window
    // was disabled before.
    if (wasDisabled == !enable)
        return wasDisabled;
    callProc(hwnd, WM_ENABLE, enable, 0);
    return wasDisabled;
}

// --- Painting --------------------------------------------------------------

BOOL InvalidateRect(HWND hwnd, const RECT *rect, BOOL erase)
{
    std::shared_ptr<ThreadQueue> q;
    {
        std::lock_guard lk(g_lock);
        Window *w = find(hwnd);
        if (!w)
            return 0;
        const QRect all(QPoint(0, 0), w->rect.size());
        // The rectangle is cut to the window, and null means all of it. Areas add up until the
        // next painting.
        w->update += rect ? fmgdi::toQRect(*rect).intersected(all) : all;
        w->erase = w->erase || erase;
        q = w->queue.lock();
    }
    // Wakes the window's thread so that it looks for WM_PAINT. No lock is held here, so a wake-up
    // can be missed, but GetMessageW sleeps for 50 ms at most and then looks again.
    if (q)
        q->cv.notify_all();
    return 1;
}

BOOL ValidateRect(HWND hwnd, const RECT *rect)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w)
        return 0;
    w->update = rect ? w->update.subtracted(fmgdi::toQRect(*rect)) : QRegion();
    return 1;
}

BOOL UpdateWindow(HWND hwnd)
{
    bool needed = false;
    {
        std::lock_guard lk(g_lock);
        Window *w = find(hwnd);
        if (!w)
            return 0;
        // Paints during this call without going through the queue, and only if something waits and
        // the window is visible.
        needed = w->visible && !w->update.isEmpty();
    }
    if (needed)
        callProc(hwnd, WM_PAINT, 0, 0);
    return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT *ps)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w || !ps)
        return nullptr;
    ensureSurface(*w);
    // Allocated here and deleted by EndPaint, so the two calls must come in pairs.
    auto *dc = new fmgdi::Dc(&w->surface);
    const QRect box = w->update.boundingRect();
    // The clip and the reported rectangle are taken before the region is emptied. Emptying it here
    // and not in EndPaint means that an area invalidated during painting leads to another
    // WM_PAINT.
    dc->state.clip = w->update;
    ps->hdc = dc;
    ps->fErase = w->erase;
    // QRect::right() and bottom() name the last pixel inside: a box covering pixels 0 to 9 gives
    // 10 in the RECT.
    ps->rcPaint = box.isEmpty() ? RECT{} : RECT{box.left(), box.top(), box.right() + 1, box.bottom() + 1};
    w->update = QRegion();
    w->erase = false;
    return dc;
}

static void presentSurface(HWND hwnd)
{
    if (!detail::native::enabled())
        return;
    // The image is a copy, so the GUI thread can draw it later while the window's own thread
    // paints on.
    const QImage img = headless::surface(hwnd);
    if (!img.isNull())
        detail::native::present(hwnd, img);
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT *ps)
{
    if (!ps)
        return 0;
    // Drawing ends before the surface is copied for the display.
    delete ps->hdc;
    presentSurface(hwnd);
    return 1;
}

HDC GetDC(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    if (!w)
        return nullptr;
    ensureSurface(*w);
    // Unlike BeginPaint this sets no clip and leaves the update region alone. ReleaseDC deletes
    // the object and also brings the result to the display.
    return new fmgdi::Dc(&w->surface);
}

int ReleaseDC(HWND hwnd, HDC dc)
{
    delete dc;
    presentSurface(hwnd);
    return dc ? 1 : 0;
}

static BOOL updateLayered(HWND hwnd, const POINT *pos, const SIZE *size, HDC src, const POINT *srcPos,
                          const fmgdi::BLENDFUNCTION *blend)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    // Only a window with the layered style takes its pixels this way.
    if (!w || !(w->exStyle & WS_EX_LAYERED))
        return 0;
    if (pos)
        w->rect.moveTo(pos->x, pos->y);
    if (size)
        w->rect.setSize(QSize(size->cx, size->cy));
    ensureSurface(*w);
    if (src && src->surface()) {
        const QPoint from = srcPos ? QPoint(srcPos->x, srcPos->y) : QPoint();
        // The part has the size of the window; where it reaches beyond the source, the copy is
        // filled with transparent pixels.
        QImage part = src->surface()->copy(QRect(from, w->rect.size())).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const int alpha = blend ? blend->SourceConstantAlpha : 255;
        if (alpha < 255) {
            for (int y = 0; y < part.height(); ++y) {
                auto *row = reinterpret_cast<uint32_t *>(part.scanLine(y));
                for (int x = 0; x < part.width(); ++x) {
                    uint32_t out = 0;
                    // All four bytes are scaled alike because the colours are already multiplied
                    // by alpha. Adding 127 rounds to the nearest value: 255 at alpha 128 gives
                    // (32640 + 127) / 255 = 128.
                    for (int s = 0; s < 32; s += 8)
                        out |= uint32_t((((row[x] >> s) & 0xFF) * uint32_t(alpha) + 127) / 255) << s;
                    row[x] = out;
                }
            }
        }
        w->surface = part;
    }
    // The surface is complete as given, so a waiting WM_PAINT is no longer needed.
    w->update = QRegion();
    return 1;
}

BOOL UpdateLayeredWindow(HWND hwnd, HDC, const POINT *pos, const SIZE *size, HDC src, const POINT *srcPos,
                         fmgdi::COLORREF, const fmgdi::BLENDFUNCTION *blend, DWORD)
{
    if (!updateLayered(hwnd, pos, size, src, srcPos, blend))
        return 0;
    RECT r;
    GetWindowRect(hwnd, &r);
    // The display window gets its new place and size before the pixels, which are drawn to fit it.
    detail::native::setGeometry(hwnd, fmgdi::toQRect(r));
    presentSurface(hwnd);
    return 1;
}

// --- Messages --------------------------------------------------------------

void detail::postKey(UINT vk, bool down)
{
    // Keys go to the focus window; without one they are dropped.
    if (const HWND target = GetFocus())
        PostMessageW(target, down ? WM_KEYDOWN : WM_KEYUP, vk, down ? 1 : LPARAM(0xC0000001u));
}

void detail::postLocalBroadcast(UINT msg, WPARAM w, LPARAM l)
{
    std::vector<std::pair<HWND, std::shared_ptr<ThreadQueue>>> tops;
    {
        std::lock_guard lk(g_lock);
        for (auto &[h, win] : g_windows)
            if (!win->parent)
                tops.emplace_back(h, win->queue.lock());
    }
    // Posting takes each queue's lock, so it happens after g_lock is released.
    for (auto &[h, q] : tops)
        postTo(q, makeMsg(h, msg, w, l));
}

LRESULT SendMessageW(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    if (hwnd == HWND_BROADCAST) {
        std::vector<HWND> tops;
        {
            std::lock_guard lk(g_lock);
            for (auto &[h, win] : g_windows)
                if (!win->parent)
                    tops.push_back(h);
        }
        // The windows are asked one after another, each answer awaited before the next send;
        // windows created meanwhile are not included.
        for (HWND h : tops)
            SendMessageW(h, msg, w, l);
        return 0;
    }
    if (detail::bus::remote(hwnd))
        return detail::bus::remoteSend(hwnd, msg, w, l);
    const auto target = queueOf(hwnd);
    if (!target)
        return 0;
    const auto self = myQueue();
    // On the window's own thread a send is a direct call that overtakes whatever is still queued.
    if (target == self)
        return callProc(hwnd, msg, w, l);
    auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, msg, w, l, self, false, 0, {}, {}});
    // The GUI thread keeps the display going for other threads' windows.
    const bool display = detail::native::enabled();
    {
        std::lock_guard lk(target->m);
        if (!target->alive)
            return 0;
        // Checking alive and adding to the inbox under one lock ensures that the message is either
        // served or answered by the reaper.
        target->inbox.push_back(sent);
        target->cv.notify_all();
    }
    for (;;) {
        // While waiting, this thread goes on answering messages sent to it. If the target's
        // procedure sends one back here, both threads would otherwise wait for each other for
        // ever.
        serveSent(*self);
        if (display)
            detail::native::processEvents();
        std::unique_lock lk(self->m);
        if (sent->done)
            return sent->result;
        if (!self->inbox.empty())
            continue;
        // The time limit matters: it lets the loop notice a destroyed window, and lets the GUI
        // thread handle display events.
        self->cv.wait_for(lk, std::chrono::milliseconds(display ? 5 : 20), [&] { return sent->done || !self->inbox.empty(); });
        if (sent->done)
            return sent->result;
        // Released before g_lock and the target's lock are taken below, so that no two locks are
        // held at once.
        lk.unlock();
        // A target that went away answers nothing: give up with 0.
        if (!IsWindow(hwnd))
            return 0;
        std::lock_guard tl(target->m);
        if (!target->alive)
            return 0;
    }
}

BOOL PostMessageW(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    if (hwnd == HWND_BROADCAST) {
        detail::postLocalBroadcast(msg, w, l);
        detail::bus::broadcast(msg, w, l);
        return 1;
    }
    // Without a window the message goes to the calling thread's own queue and can be taken only by
    // that thread.
    if (!hwnd)
        return postTo(myQueue(), makeMsg(nullptr, msg, w, l));
    if (detail::bus::remote(hwnd))
        return detail::bus::remotePost(hwnd, msg, w, l);
    return postTo(queueOf(hwnd), makeMsg(hwnd, msg, w, l));
}

// Returns without waiting. Both functions run on the window's thread, first run and then done with
// its result; when false is returned neither has been accepted.
bool detail::sendAsync(HWND hwnd, std::function<LRESULT()> run, std::function<void(LRESULT)> done)
{
    const auto target = queueOf(hwnd);
    if (!target)
        return false;
    auto sent = std::make_shared<SentMessage>(SentMessage{hwnd, 0, 0, 0, nullptr, false, 0, {}, {}});
    sent->run = std::move(run);
    sent->onReply = std::move(done);
    std::lock_guard lk(target->m);
    if (!target->alive)
        return false;
    target->inbox.push_back(sent);
    target->cv.notify_all();
    return true;
}

void detail::serveOwnSent()
{
    serveSent(*myQueue());
    detail::native::processEvents();
}

void PostQuitMessage(int code)
{
    auto q = myQueue();
    std::lock_guard lk(q->m);
    // A flag and not a queued message: two calls before the flag is taken give one WM_QUIT with
    // the later code.
    q->quit = true;
    q->quitCode = code;
    q->cv.notify_all();
}

// Mouse input asks the window under the pointer for its cursor first, as
// the system does when the thread takes the message.
static void askForCursor(const MSG &m)
{
    // The range test relies on the move and the left and right button messages having neighbouring
    // numbers. During a capture the cursor stays as it is.
    if (!m.hwnd || m.message < WM_MOUSEMOVE || m.message > WM_RBUTTONUP || GetCapture())
        return;
    callProc(m.hwnd, WM_SETCURSOR, WPARAM(m.hwnd), MAKELPARAM(int(HTCLIENT), int(m.message)));
}

BOOL GetMessageW(MSG *msg, HWND hwnd, UINT min, UINT max)
{
    // A null pointer gives -1, which counts as true in a loop that only tests for non-zero.
    if (!msg)
        return -1;
    const auto q = myQueue();
    for (;;) {
        Clock::duration wait;
        if (takeMessage(*q, msg, hwnd, min, max, true, &wait)) {
            askForCursor(*msg);
            return msg->message != WM_QUIT;
        }
        // With real windows the display's events arrive here too: look at
        // them often instead of sleeping long.
        const bool display = detail::native::enabled();
        if (display) {
            detail::native::processEvents();
            detail::native::checkGuiThread();
        }
        // Something may have arrived after takeMessage released the lock, and its wake-up would
        // already be over; so this is tested again before sleeping.
        std::unique_lock lk(q->m);
        if (!q->inbox.empty() || !q->posted.empty() || q->quit)
            continue;
        // The sleep ends at the next timer or at the limit, whichever comes first. The limit is
        // needed because areas to repaint and events of the display are not covered by the test
        // above.
        q->cv.wait_for(lk, std::min<Clock::duration>(wait, std::chrono::milliseconds(display ? 5 : 50)));
    }
}

BOOL PeekMessageW(MSG *msg, HWND hwnd, UINT min, UINT max, UINT remove)
{
    if (!msg)
        return 0;
    Clock::duration wait;
    // Display events become posted messages here, so input that has just arrived is seen by the
    // look that follows.
    detail::native::processEvents();
    if (!takeMessage(*myQueue(), msg, hwnd, min, max, remove & PM_REMOVE, &wait))
        return 0;
    if (remove & PM_REMOVE)
        askForCursor(*msg);
    return 1;
}

BOOL TranslateMessage(const MSG *msg)
{
    if (!msg || msg->message != WM_KEYDOWN)
        return 0;
    const UINT vk = UINT(msg->wParam);
    const bool printable = (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || vk == ' ' || vk == 0x0D;
    if (!printable)
        return 0;
    // Key codes of letters are upper case, so 'A' (0x41) becomes 'a' (0x61). Bit 30 of lParam
    // keeps the capital, and it is removed from the character message.
    const WPARAM ch = (vk >= 'A' && vk <= 'Z' && !(msg->lParam & 0x40000000)) ? WPARAM(vk - 'A' + 'a') : WPARAM(vk);
    // The character is read before anything already queued (the key's release).
    const auto q = queueOf(msg->hwnd);
    if (!q)
        return 0;
    std::lock_guard lk(q->m);
    q->posted.push_front(makeMsg(msg->hwnd, WM_CHAR, ch, msg->lParam & ~LPARAM(0x40000000)));
    q->cv.notify_all();
    return 1;
}

LRESULT DispatchMessageW(const MSG *msg)
{
    if (!msg)
        return 0;
    // A timer with a callback bypasses the window procedure; takeMessage put the callback's
    // address into lParam.
    if (msg->message == WM_TIMER && msg->lParam) {
        reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        return 0;
    }
    if (!msg->hwnd)
        return 0;
    return callProc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProcW(HWND hwnd, UINT msg, WPARAM w, LPARAM l)
{
    switch (msg) {
    case WM_SETCURSOR: {
        // The parent may decide first; else the class's cursor in the client area.
        HWND parent = nullptr;
        {
            std::lock_guard lk(g_lock);
            if (Window *win = find(hwnd))
                parent = win->parent;
        }
        if (parent && SendMessageW(parent, WM_SETCURSOR, w, l))
            return 1;
        if (LOWORD(std::uintptr_t(l)) != HTCLIENT)
            return 0;
        HCURSOR cursor = nullptr;
        {
            std::lock_guard lk(g_lock);
            if (Window *win = find(hwnd))
                cursor = win->cursor;
        }
        if (cursor)
            SetCursor(cursor);
        return 0;
    }
    case WM_NCCREATE: return 1;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // Painting nothing still empties the update region; without this pair WM_PAINT would be
        // made again and again.
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_NCHITTEST: return HTCLIENT;
    default: return 0;
    }
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT ms, TIMERPROC proc)
{
    // A timer without a window belongs to the calling thread, so it must also be killed from
    // there.
    std::shared_ptr<ThreadQueue> q = hwnd ? queueOf(hwnd) : myQueue();
    if (!q)
        return 0;
    ms = std::max(ms, 10u);
    std::lock_guard lk(q->m);
    // Setting a timer that exists changes its period and callback and starts its wait anew,
    // without adding a second one.
    for (Timer &t : q->timers) {
        if (t.hwnd == hwnd && t.id == id) {
            t.ms = ms;
            t.proc = proc;
            t.due = Clock::now() + std::chrono::milliseconds(ms);
            return id ? id : 1;
        }
    }
    q->timers.push_back(Timer{hwnd, id, ms, proc, Clock::now() + std::chrono::milliseconds(ms)});
    // Wakes the thread, which may be sleeping towards a later time than this timer needs.
    q->cv.notify_all();
    return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id)
{
    std::shared_ptr<ThreadQueue> q = hwnd ? queueOf(hwnd) : myQueue();
    if (!q)
        return 0;
    std::lock_guard lk(q->m);
    const auto n = std::erase_if(q->timers, [&](const Timer &t) { return t.hwnd == hwnd && t.id == id; });
    // Due timers are turned into messages only when they are taken, so what is removed here are
    // WM_TIMER messages that were posted by hand.
    std::erase_if(q->posted, [&](const MSG &m) { return m.hwnd == hwnd && m.message == WM_TIMER && m.wParam == id; });
    return n > 0;
}

// --- Input state -------------------------------------------------------------

HWND SetCapture(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    if (!find(hwnd))
        return nullptr;
    return std::exchange(g_capture, hwnd);
}

BOOL ReleaseCapture()
{
    HWND old;
    bool leave = false;
    {
        std::lock_guard lk(g_lock);
        old = std::exchange(g_capture, nullptr);
        // The pointer may have left while captured: the leave arrives now.
        if (Window *w = find(old)) {
            if (w->trackLeave && !w->rect.contains(cursorPos())) {
                w->trackLeave = false;
                leave = true;
                if (g_hover == old)
                    g_hover = nullptr;
            }
        }
    }
    if (old) {
        // Sent after the lock is released; the window first learns that the capture is over and
        // then, through its queue, that the pointer is gone.
        SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
        if (leave)
            PostMessageW(old, WM_MOUSELEAVE, 0, 0);
    }
    return 1;
}

HWND GetCapture()
{
    std::lock_guard lk(g_lock);
    return g_capture;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT *tme)
{
    if (!tme)
        return 0;
    std::lock_guard lk(g_lock);
    Window *w = find(tme->hwndTrack);
    if (!w)
        return 0;
    // Cancelling works only together with the leave flag; on its own it leaves the request as it
    // was.
    if (tme->dwFlags & TME_CANCEL)
        w->trackLeave = w->trackLeave && !(tme->dwFlags & TME_LEAVE);
    else if (tme->dwFlags & TME_LEAVE)
        w->trackLeave = true;
    return 1;
}

HWND SetFocus(HWND hwnd)
{
    HWND old;
    {
        std::lock_guard lk(g_lock);
        if (hwnd && !find(hwnd))
            return nullptr;
        // The focus moves before the messages go out, so both handlers already see the new state.
        // Null is allowed and takes the focus from everyone.
        old = std::exchange(g_focus, hwnd);
    }
    if (old == hwnd)
        return old;
    if (old)
        SendMessageW(old, WM_KILLFOCUS, WPARAM(hwnd), 0);
    if (hwnd)
        SendMessageW(hwnd, WM_SETFOCUS, WPARAM(old), 0);
    return old;
}

HWND GetFocus()
{
    std::lock_guard lk(g_lock);
    return g_focus;
}

// --- Cursors -----------------------------------------------------------------

struct CursorShape {
    int id;
    Qt::CursorShape shape;
};

namespace {

// The addresses of these entries are the cursor handles, so the table has to stay in place for the
// life of the process.
const CursorShape kCursors[] = {
    {IDC_ARROW, Qt::ArrowCursor},        {IDC_IBEAM, Qt::IBeamCursor},         {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},        {IDC_UPARROW, Qt::UpArrowCursor},     {IDC_SIZENWSE, Qt::SizeFDiagCursor},
    {IDC_SIZENESW, Qt::SizeBDiagCursor}, {IDC_SIZEWE, Qt::SizeHorCursor},      {IDC_SIZENS, Qt::SizeVerCursor},
    {IDC_SIZEALL, Qt::SizeAllCursor},    {IDC_NO, Qt::ForbiddenCursor},        {IDC_HAND, Qt::PointingHandCursor},
    {IDC_APPSTARTING, Qt::BusyCursor},   {IDC_HELP, Qt::WhatsThisCursor},
};

std::atomic<HCURSOR> g_cursor{nullptr};

} // namespace

HCURSOR LoadCursorW(void *instance, LPCWSTR name)
{
    const auto id = std::uintptr_t(name);
    // A value above 0xFFFF is a pointer to a name and not a number made by MAKEINTRESOURCEW.
    if (instance || id > 0xFFFF)
        return nullptr; // only the system's own cursors
    for (const CursorShape &c : kCursors)
        if (std::uintptr_t(c.id) == id)
            return &c;
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    const HCURSOR old = g_cursor.exchange(cursor);
    // The display hears only of a real change. No cursor at all is shown as a blank one.
    if (old != cursor)
        detail::native::setCursor(cursor ? int(cursor->shape) : int(Qt::BlankCursor));
    return old;
}

HCURSOR GetCursor() { return g_cursor.load(); }

// --- System settings ---------------------------------------------------------

BOOL SystemParametersInfoW(UINT action, UINT, void *pv, UINT)
{
    switch (action) {
    case SPI_SETFOREGROUNDLOCKTIMEOUT:
        return 1; // a machine-wide setting: accepted, not applied
    case SPI_GETFOREGROUNDLOCKTIMEOUT:
        if (!pv)
            return 0;
        *static_cast<DWORD *>(pv) = 200000; // the system's usual value
        return 1;
    case SPI_GETWORKAREA: {
        if (!pv)
            return 0;
        // Used when there is no GUI application or screen to ask.
        QRect area(0, 0, 1920, 1040);
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); app && app->primaryScreen())
            area = app->primaryScreen()->availableGeometry();
        *static_cast<RECT *>(pv) = RECT{area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
        return 1;
    }
    default:
        return 0;
    }
}

UINT GetDpiForWindow(HWND hwnd) { return IsWindow(hwnd) ? UINT(fmgdi::dpiSetting()) : 0; }

// --- Headless backend --------------------------------------------------------

namespace headless {

QImage surface(HWND hwnd)
{
    std::lock_guard lk(g_lock);
    Window *w = find(hwnd);
    // A deep copy made under the lock, so the caller can read it while the window goes on drawing.
    // An unknown window gives a null image.
    return w ? w->surface.copy() : QImage();
}

bool saveSurface(HWND hwnd, const QString &path)
{
    const QImage img = surface(hwnd);
    return !img.isNull() && img.save(path, "PNG");
}

namespace {

HWND windowAt(const QPoint &p)
{
    HWND best = nullptr;
    uint64_t z = 0;
    // The caller holds g_lock. Only top-level windows are considered, so input over a child goes
    // to the window that contains it.
    for (auto &[h, w] : g_windows) {
        // A tip is never under the pointer: it shows beside it; nor is a
        // transparent window (a drop shadow).
        if (!w->parent && w->visible && w->rect.contains(p) && w->zorder >= z &&
            w->className != QLatin1String("tooltips_class32") && !(w->exStyle & WS_EX_TRANSPARENT)) {
            best = h;
            z = w->zorder;
        }
    }
    return best;
}

} // namespace

void injectMouse(Mouse what, int x, int y)
{
    HWND target = nullptr, left = nullptr;
    QPoint client;
    {
        std::lock_guard lk(g_lock);
        setCursorPos(QPoint(x, y));
        const HWND under = windowAt(cursorPos());
        // A capture takes the input wherever the pointer is, so the position within the window may
        // be negative.
        target = g_capture ? g_capture : under;
        // Leaving is judged by the window under the pointer; a captured
        // window hears of it when the capture ends.
        if (!g_capture && g_hover != under) {
            // Only a window that asked for it is told of the leave, once per request. The message
            // is posted further down, after the lock is released.
            if (Window *old = find(g_hover); old && old->trackLeave) {
                old->trackLeave = false;
                left = g_hover;
            }
            g_hover = under;
        }
        if (Window *w = find(target))
            client = cursorPos() - w->rect.topLeft();
        else
            target = nullptr;
    }
    if (left)
        PostMessageW(left, WM_MOUSELEAVE, 0, 0);
    if (!target)
        return;
    // The order must match that of the Mouse values, which serve as the index.
    static const UINT ids[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP};
    const WPARAM keys = what == Mouse::LeftDown ? MK_LBUTTON : what == Mouse::RightDown ? MK_RBUTTON : 0;
    PostMessageW(target, ids[int(what)], keys, MAKELPARAM(client.x(), client.y()));
}

void injectWheel(int x, int y, int delta)
{
    HWND target;
    {
        std::lock_guard lk(g_lock);
        setCursorPos(QPoint(x, y));
        // The wheel goes to the focus window even if the pointer is elsewhere, and to the window
        // under the pointer only when there is no focus.
        target = g_focus ? g_focus : windowAt(cursorPos());
    }
    // The delta sits in the high word as a signed 16-bit number: 120 gives 0x00780000 and -120
    // gives 0xFF880000. Unlike the other mouse messages, this one carries the screen position.
    if (target)
        PostMessageW(target, WM_MOUSEWHEEL, WPARAM(uint32_t(delta & 0xFFFF) << 16), MAKELPARAM(x, y));
}

int cursorId()
{
    const HCURSOR c = g_cursor.load();
    // The number is 0 while no cursor is set.
    return c ? c->id : 0;
}

void injectKey(UINT vk, QChar)
{
    // Only the key messages are posted; the character comes from TranslateMessage in the thread's
    // own loop, so the second argument is not used.
    detail::postKey(vk, true);
    detail::postKey(vk, false);
}

} // namespace headless

} // namespace fmwin

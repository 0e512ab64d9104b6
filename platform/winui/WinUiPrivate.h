// Between the window core, the local bus that links the product's processes
// and the real windows on the display.
#pragma once

#include "WinUi.h"

#include <functional>
#include <vector>

namespace fmwin::detail {

// Window classes of this layer: the tool tip and the popup menu.
void registerBuiltinClasses();

// Posts to this process's top-level windows only.
void postLocalBroadcast(UINT msg, WPARAM w, LPARAM l);

// A key going down or up, to the focus window.
void postKey(UINT vk, bool down);

// This process's top-level windows, the topmost first.
struct TopWindow {
    HWND hwnd;
    QString className, title;
    bool visible;
};
std::vector<TopWindow> localTopLevel();
bool isLocalTopLevel(HWND hwnd);

// Runs `run` on the thread of hwnd's window as a sent message would run, and
// hands its result to `done` there (0 when the window or its thread goes
// first). False when hwnd has no living thread.
bool sendAsync(HWND hwnd, std::function<LRESULT()> run, std::function<void(LRESULT)> done);

// Serves the messages other threads sent to this thread's windows.
void serveOwnSent();

// Real windows on the display (xcb) for the programs' top-level windows: a
// QWindow with a QBackingStore that shows the window's surface and turns the
// display's input into window messages. Off on the offscreen platform, without
// a QGuiApplication, and with a test build's FM_WINUI_BACKEND=headless. Called from any
// thread: the work is handed to the GUI thread, which must run events
// (GetMessageW, PeekMessageW or a Qt event loop) for it to happen.
namespace native {
// An overlay (a window that is never under the pointer) takes no input,
// no focus and no place in the task bar.
enum class Kind { Window, Tip, Menu, Overlay };
bool enabled();
// `generation` tells a window from a later one made at the same address.
void show(HWND hwnd, quint64 generation, const QRect &rect, bool layered, bool visible, Kind kind, bool topmost);
void setGeometry(HWND hwnd, const QRect &rect);
void present(HWND hwnd, const QImage &surface);
void raise(HWND hwnd, bool activate);
// hwnd directly below `above` (both shown top-level windows of this process).
void stackUnder(HWND hwnd, HWND above);
void destroy(HWND hwnd, quint64 generation);
void setCursor(int shape); // a Qt::CursorShape, on every window of ours
// Runs the display's pending events when called on the GUI thread.
void processEvents();
// On another thread: warns once when work handed to the GUI thread has
// waited for seconds (the GUI thread runs no events, so windows of other
// threads neither show nor get input until it does).
void checkGuiThread();
} // namespace native

namespace bus {
void ensureListening();
void broadcast(UINT msg, WPARAM w, LPARAM l);

// A top-level window of another of the product's processes, as it was when
// it was last listed.
struct Remote {
    QByteArray socket;
    quint64 id = 0;
    quint32 pid = 0;
    QString className, title;
    bool visible = false;
};
// Null for a handle that is no window of another process.
const Remote *remote(HWND hwnd);
// Lists the top-level windows of the product's other processes (of this user
// or root) and gives each a handle here.
std::vector<HWND> remoteTopLevel();
BOOL remotePost(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
LRESULT remoteSend(HWND hwnd, UINT msg, WPARAM w, LPARAM l);
enum class Action { IsWindow = 1, Raise = 2, Foreground = 3 };
BOOL remoteAction(HWND hwnd, Action what);
} // namespace bus

} // namespace fmwin::detail

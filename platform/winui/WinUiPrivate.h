// Between the window core and the local bus that links the product's processes.
#pragma once

#include "WinUi.h"

namespace fmwin::detail {

// Posts to this process's top-level windows only.
void postLocalBroadcast(UINT msg, WPARAM w, LPARAM l);

// A key going down or up, to the focus window.
void postKey(UINT vk, bool down);

// Real windows on the display (xcb) for the programs' top-level windows: a
// QWindow with a QBackingStore that shows the window's surface and turns the
// display's input into window messages. Off on the offscreen platform, without
// a QGuiApplication, and with FM_WINUI_BACKEND=headless.
namespace native {
bool enabled();
void show(HWND hwnd, const QRect &rect, bool layered, bool visible);
void setGeometry(HWND hwnd, const QRect &rect);
void present(HWND hwnd, const QImage &surface);
void destroy(HWND hwnd);
// Runs the display's pending events when called on the GUI thread.
void processEvents();
} // namespace native

namespace bus {
void ensureListening();
void broadcast(UINT msg, WPARAM w, LPARAM l);
} // namespace bus

} // namespace fmwin::detail

/*
 * Connects a native window to a C++ object by keeping the object's pointer in the window's user
 * data, which Proc reads for each message and passes on to ProcessWindowMessage and the callback.
 * Messages the callback leaves unhandled get the default processing. A separate listener list
 * tolerates removals and additions while it is notifying.
 */
#include "VxMsgWnd.h"

#include <algorithm>

namespace vx {

namespace {
const char16_t kMsgWndClass[] = u"VxMsgWndClass";
}

CVxMsgWnd::~CVxMsgWnd()
{
    // The window belongs to its owner; only stop routing to this object.
    if (m_hwnd && fmwin::IsWindow(m_hwnd))
        fmwin::SetWindowLongPtrW(m_hwnd, fmwin::GWLP_USERDATA, 0);
}

HWND CVxMsgWnd::Create(HWND parent)
{
    static bool registered = false;
    if (!registered) {
        fmwin::WNDCLASSEXW wc;
        wc.lpfnWndProc = &CVxMsgWnd::Proc;
        wc.lpszClassName = kMsgWndClass;
        fmwin::RegisterClassExW(&wc);
        registered = true;
    }
    // The last argument reaches Proc as lpCreateParams during WM_NCCREATE, which is how the window
    // learns its object.
    m_hwnd = fmwin::CreateWindowExW(0, kMsgWndClass, u"", fmwin::WS_POPUP, 0, 0, 0, 0, parent, nullptr, nullptr, this);
    return m_hwnd;
}

BOOL CVxMsgWnd::ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result, DWORD mapId)
{
    if (mapId != 0 || !m_callback)
        return 0;
    BOOL handled = 1;
    const LRESULT r = m_callback->ProcessMsg(message, wParam, lParam, &handled);
    if (result)
        *result = r;
    return handled;
}

LRESULT CVxMsgWnd::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == fmwin::WM_NCCREATE) {
        const auto *cs = reinterpret_cast<const fmwin::CREATESTRUCTW *>(lParam);
        if (cs)
            fmwin::SetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA, reinterpret_cast<fmwin::LONG_PTR>(cs->lpCreateParams));
    }
    // Null for messages that arrive before WM_NCCREATE, and again after WM_NCDESTROY; both then
    // take the default path.
    auto *self = reinterpret_cast<CVxMsgWnd *>(fmwin::GetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA));
    LRESULT result = 0;
    const BOOL handled = self && self->ProcessWindowMessage(hwnd, message, wParam, lParam, &result, 0);
    // Unlinking comes after the callback has seen this final message, so Window() still answers
    // inside it.
    if (message == fmwin::WM_NCDESTROY && self) {
        fmwin::SetWindowLongPtrW(hwnd, fmwin::GWLP_USERDATA, 0);
        self->m_hwnd = nullptr;
    }
    return handled ? result : fmwin::DefWindowProcW(hwnd, message, wParam, lParam);
}

void VxLayoutListenerList::Remove(IVxLayoutListener *listener)
{
    auto it = std::find(m_items.begin(), m_items.end(), listener);
    if (it == m_items.end())
        return;
    // Erasing here would shift the entries under the index of a running NotifyAll.
    if (m_depth > 0)
        *it = nullptr;
    else
        m_items.erase(it);
}

void VxLayoutListenerList::NotifyAll()
{
    ++m_depth;
    // Listeners added during the pass wait for the next one. Indexing survives a reallocation by
    // Add, which iterators would not.
    const std::size_t n = m_items.size();
    for (std::size_t i = 0; i < n; ++i)
        if (IVxLayoutListener *l = m_items[i])
            l->OnLayoutDone();
    // Only the outermost of nested passes compacts the list.
    if (--m_depth == 0)
        m_items.erase(std::remove(m_items.begin(), m_items.end(), nullptr), m_items.end());
}

} // namespace vx

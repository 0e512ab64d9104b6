// Small pieces the toolkit's real windows share: a hidden window that hands
// every message to a callback object, and the list of layout listeners a view
// notifies after a layout pass (safe against changes during the pass).
#pragma once

#include "VxBase.h"

#include <vector>

namespace vx {

class IProcessMsgBack {
public:
    virtual ~IProcessMsgBack() = default;
    // handled arrives TRUE; a callback that leaves it so consumes the message.
    virtual LRESULT ProcessMsg(UINT message, WPARAM wParam, LPARAM lParam, BOOL *handled) = 0;
};

class CVxMsgWnd {
public:
    CVxMsgWnd() = default;
    ~CVxMsgWnd();
    CVxMsgWnd(const CVxMsgWnd &) = delete;
    CVxMsgWnd &operator=(const CVxMsgWnd &) = delete;

    // Creates the hidden window; the owner destroys it with DestroyWindow.
    HWND Create(HWND parent = nullptr);
    void SetCallback(IProcessMsgBack *callback) { m_callback = callback; }
    HWND Window() const { return m_hwnd; }
    // The message map: FALSE (not handled) for another map id or without a callback.
    BOOL ProcessWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result, DWORD mapId);

private:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND m_hwnd = nullptr;
    IProcessMsgBack *m_callback = nullptr;
};

class IVxLayoutListener {
public:
    virtual ~IVxLayoutListener() = default;
    virtual void OnLayoutDone() = 0;
};

class VxLayoutListenerList {
public:
    void Add(IVxLayoutListener *listener) { m_items.push_back(listener); }
    // During a pass the entry becomes null and is dropped when the pass ends.
    void Remove(IVxLayoutListener *listener);
    void NotifyAll();
    bool Empty() const { return m_items.empty(); }
    std::size_t Size() const { return m_items.size(); }

private:
    std::vector<IVxLayoutListener *> m_items;
    int m_depth = 0;
};

} // namespace vx

// The drop shadow of a top-level toolkit window: a real layered pop-up window
// owned by it, "size" pixels larger on every side, that follows the owner's
// moves and sizes, hides while the owner is minimised or hidden, and is
// painted from the "dlg_shadow" skin (or by the owner's paint hook).
#pragma once

#include "VxWindow.h"

namespace vx {

// Window-layer values the shadow watches that the layer has no names for.
constexpr DWORD kWsMinimize = 0x20000000u;
constexpr WPARAM kSizeMinimized = 1;
constexpr UINT kWmMoving = 0x0216, kWmExitSizeMove = 0x0232;

class IShadowPaintHook {
public:
    virtual ~IShadowPaintHook() = default;
    // False when the hook painted the shadow itself.
    virtual BOOL PaintShadow(HDC dc, const RECT &rect) = 0;
};

class CShadowWnd {
public:
    CShadowWnd() = default;
    CShadowWnd(const CShadowWnd &) = delete;
    CShadowWnd &operator=(const CShadowWnd &) = delete;

    void Create(HWND owner);
    // The owner passes its messages through; true for the watched ones (and
    // for every message before Create).
    BOOL ProcessOwnerMessage(HWND owner, UINT message, WPARAM wParam, LPARAM lParam);
    void Refresh(HWND owner);

    void SetSize(int size) { m_size = size; }
    void SetPaintHook(IShadowPaintHook *hook) { m_hook = hook; }
    HWND Window() const { return m_shadow; }
    bool Shown() const { return m_shown; }

private:
    void Repaint();
    void PaintDefault(HDC dc, const RECT &rect);
    void Hide();
    void ShowUnderOwner();
    bool OwnerRect(RECT *rect) const;

    HWND m_owner = nullptr;
    HWND m_shadow = nullptr;
    bool m_created = false;
    int m_size = 4;
    bool m_enabled = false, m_shown = false, m_ownerVisible = false;
    WPARAM m_lastSizeType = 0;
    bool m_dirty = false;
    IShadowPaintHook *m_hook = nullptr;
};

} // namespace vx

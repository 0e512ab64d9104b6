// Controls that stand for something outside the drawn controls: the
// placeholders of a real child window of the container ("realwnd",
// "realwnd2", and "realwndex", which asks its host first), and an icon
// loaded from the program's pictures or the system's ("icon").
//
// The window layer gives a child window its place, size and visibility, but
// shows only the surfaces of top-level windows: a real child window follows
// its placeholder everywhere (moved, shown, hidden, asked to paint), and a
// host that wants it seen draws its surface, as the dialog views do.
#pragma once

#include "VxWindow.h"

#include <memory>

namespace vx {

// VXNM_REALWND_MOVED: a placeholder moved its real window. The record after
// the header: the control's command id and the new rectangle.
constexpr UINT VXNM_REALWND_MOVED = 2;
struct VxNmRealWndMoved {
    VxNmHdr hdr;
    std::int32_t cmdId = 0;
    RECT rect;
};

// What "realwndex" asks its host with WM_APP+503: the host writes its own
// handle into the first field.
struct VxRealWndHostQuery {
    HWND host = nullptr;
    std::int32_t left = 0, top = 0;
    HWND window = nullptr; // always null
    RECT rect;
};

class CVxRealWnd : public CVxWindow {
public:
    VX_DECLARE_CLASS("realwnd")
    BOOL NeedRedrawOnStateChange() override { return 0; }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    // The child of the container window whose control id is this control's.
    HWND RealWindow() const;
    // The container shows or hides the real windows of its page.
    void ShowRealWindow(bool show);

protected:
    // Moves the real window to the control's rectangle and says so (notice 2);
    // false when the rectangle did not change.
    bool Follow(const fmwin::WINDOWPOS *pos);
    void ShowLikeThePlaceholder(bool show);
};

class CVxRealWnd2 : public CVxRealWnd {
public:
    VX_DECLARE_CLASS("realwnd2")
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
};

class CVxRealWndEx : public CVxRealWnd {
public:
    VX_DECLARE_CLASS("realwndex")
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    void OnNotify(UINT, WPARAM, LPARAM) override {}

private:
    // The container answers WM_APP+504: non-zero when it paints layered.
    bool HostIsLayered() const;
};

class CVxIconWnd : public CVxWindow {
public:
    VX_DECLARE_CLASS("icon")
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    // Whether an icon is loaded (for tests and tools).
    bool HasIcon() const { return m_icon != nullptr; }

private:
    // Loads the icon "src" names when it is not the one loaded.
    void Reload();

    int m_src = -1, m_oem = 0, m_size = 16;
    int m_loaded = -1;
    std::unique_ptr<plus::Bitmap> m_icon;
};

} // namespace vx

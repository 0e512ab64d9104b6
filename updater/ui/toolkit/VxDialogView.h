// Real windows that host a layout of drawn controls.
//
// A layout document ("layer" root with optional "header", "body" and
// "footer" elements) is loaded into three root containers; the window paints
// them into one client-sized off-screen bitmap (a layered window presents it
// with one update), finds the control under the pointer, keeps the hover,
// pressed and right-pressed controls, and tells its application class what
// happened through one WM_NOTIFY record, VXNMCOMMAND.
//
// Two kinds:
// - CVxDialogViewImplEx<T>: a self-contained top-level dialog that can run
//   modally (DoModal / EndDialog). Message boxes and pop-ups derive from it;
//   their notices arrive as WM_NOTIFY with id kVxSelfNotifyId in their
//   ProcessWindowMessage override.
// - CVxDialogView, a child window (id 1000) hosting the layout, inside its
//   top-level frame CVxDialogImpl<T, CVxDialogView>, which owns the drop
//   shadow; notices arrive at the frame as WM_NOTIFY with id 1000.
#pragma once

#include "VxContainer.h"
#include "VxBitmap.h"
#include "VxMsgWnd.h"
#include "VxShadow.h"
#include "VxCreators.h"
#include "VxTrackMessages.h"

#include <memory>
#include <string>

namespace vx {

// --- Notices and messages -------------------------------------------------

constexpr UINT VXNM_COMMAND = 1, VXNM_MOUSEMOVE = 3, VXNM_MOUSELEAVE = 4, VXNM_LBUTTONDOWN = 7,
               VXNM_LBUTTONDBLCLK = 8, VXNM_RBUTTONDOWN = 9, VXNM_RBUTTONUP = 13;

struct VXNMCOMMAND {
    VxNmHdr hdr;
    std::uint32_t uCmdID = 0;
    const char *szItemClass = nullptr; // the control's tag for VXNM_COMMAND and VXNM_LBUTTONDBLCLK
};

// The notice id of a self-contained dialog (to itself: -1, the id a control
// without a window of its own reports) and the view's control id.
constexpr std::uintptr_t kVxSelfNotifyId = ~std::uintptr_t(0); // -1
constexpr int kVxDialogViewId = 1000;

// Private messages of the self-contained dialog.
constexpr UINT WM_VX_SETTOOLTIP = fmwin::WM_APP + 501;  // wParam: const char16_t * text
constexpr UINT WM_VX_GETWINDOW = fmwin::WM_APP + 503;   // lParam: HWND * to fill; answers 1
constexpr UINT WM_VX_ISLAYERED = fmwin::WM_APP + 504;   // 1 when the window paints layered
// A message offered to the focus window inside a modal loop (lParam: MSG *); 1 consumes it.
constexpr UINT WM_FORWARDMSG = 0x037F;

// Window-layer values the dialogs use that the layer has no names for.
constexpr UINT WM_INITDIALOG = 0x0110, WM_GETDLGCODE = 0x0087, WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
               WM_NCLBUTTONDOWN = 0x00A1, WM_NCPAINT = 0x0085, WM_NCACTIVATE = 0x0086, WM_PRINT = 0x0317,
               WM_WININICHANGE = 0x001A;
constexpr WPARAM SC_DRAGMOVE = 0xF012, SC_MAXIMIZE = 0xF030, SC_RESTORE = 0xF120;
constexpr LRESULT HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15,
                  HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17;
constexpr UINT VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_CONTROL = 0x11;
constexpr DWORD kWsChild = 0x40000000u, kWsPopup = 0x80000000u, kWsMaximize = 0x01000000u,
                kWsExLayered = 0x00080000u, kWsExAppWindow = 0x00040000u, kWsExControlParent = 0x00010000u;
constexpr WPARAM kSizeMaximized = 2;

// Draws the cut-corner frame line (colour 0x6E000000) around a w x h client.
void PaintCutCornerBorder(HDC dc, int w, int h);

// --- Window glue ------------------------------------------------------------------

// The object behind a window of these classes: one window procedure finds it
// from the window's user data (set from the creation parameter) and hands
// every message to its WindowProc.
class VxWindowSlot {
public:
    virtual ~VxWindowSlot() = default;

protected:
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    HWND m_hWnd = nullptr;
};

// A system move or size that follows the pointer with the mouse captured
// (the window layer has none of its own).
struct VxWindowDrag {
    int mode = 0; // 0 none, 1 move, else the hit code of the edge being dragged
    POINT start{};
    RECT rect{};
    void Start(HWND hwnd, int how);
    // Follows a move; the button's release ends the drag. TRUE when a drag took the message.
    BOOL Follow(HWND hwnd, UINT message, int minWidth, int minHeight);
};

// --- The shared view core ---------------------------------------------------

// Roots, layout parsing, the layout pass, painting, invalidation, mouse
// routing and the item helpers of both kinds.
class VxViewCore : public VxWindowSlot {
public:
    VxViewCore(bool selfContained);
    virtual ~VxViewCore();
    VxViewCore(const VxViewCore &) = delete;
    VxViewCore &operator=(const VxViewCore &) = delete;

    // Parses a layout (UTF-8 text); FALSE for bad XML or a root other than "layer".
    BOOL LoadLayout(const char *text);
    // Loads the layout resource (type "xml") of the given id.
    BOOL LoadLayoutResource(int id);
    bool LayoutLoaded() const { return m_loaded; }

    // Item helpers: by control id in header, body, footer.
    CVxWindow *FindItem(int id);
    BOOL ShowItem(int id, BOOL show);
    BOOL IsItemVisible(int id);
    BOOL EnableItem(int id, BOOL enable);
    BOOL SetItemText(int id, const WString &text);
    BOOL SetItemText(int id, const char16_t *text) { return SetItemText(id, WString(text ? text : u"")); }
    BOOL SetItemAttribute(int id, const char *name, const char *value);
    BOOL SetItemAttribute(int id, const char *name, const WString &value);
    BOOL SetItemIntAttribute(int id, const char *name, int n);
    BOOL SetItemSkin(int id, const char *skin) { return SetItemAttribute(id, "skin", skin); }
    BOOL RedrawItem(int id);
    void InvalidateItem(CVxWindow *control, BOOL onlyVisible);
    void InvalidateRect(const RECT &rect);
    void InvalidateAll();

    // Layout listeners, told after every layout pass.
    void AddLayoutListener(IVxLayoutListener *listener) { m_listeners.Add(listener); }
    void RemoveLayoutListener(IVxLayoutListener *listener) { m_listeners.Remove(listener); }
    void RunLayout();

    HWND Window() const { return m_hWnd; }
    CVxDialog &Header() { return m_header; }
    CVxDialog &Body() { return m_body; }
    CVxDialog &Footer() { return m_footer; }
    bool HeaderLoaded() const { return m_headerLoaded; }
    bool BodyLoaded() const { return m_bodyLoaded; }
    bool FooterLoaded() const { return m_footerLoaded; }
    bool FullHeader() const { return m_fullHeader; }
    const WString &Title() const { return m_title; }
    const std::string &FrameSkin() const { return m_frame; }
    int LayoutWidth() const { return m_width; }
    int LayoutHeight() const { return m_height; }
    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }
    bool DpiAwareLayout() const { return m_dpiAware != 0; }
    bool Resizable() const { return m_resizable; }
    bool HoldSize() const { return m_holdSize; }
    bool Movable() const { return m_movable; }
    bool ChildLayout() const { return m_child; }
    // The style and extended style the layout asks for.
    DWORD LayoutStyle() const { return m_style; }
    DWORD LayoutExStyle() const { return m_exStyle; }
    void SetPaintBorder(bool on) { m_paintBorder = on; }
    bool PaintsBorder() const { return m_paintBorder; }
    void SetControlCreator(IVxControlCreator *creator);

    // Routing state (handles of toolkit controls; 0 for none).
    std::uint32_t HoverControl() const { return m_hover; }
    std::uint32_t PressedControl() const { return m_pressed; }
    std::uint32_t RightPressedControl() const { return m_rpressed; }
    std::uint32_t TrackedControl() const { return m_tracked; }
    // The text the tool tip shows for the hovered control.
    const WString &ToolTipText() const { return m_tipText; }
    // The off-screen picture of the client area (valid after a paint).
    const CVxBitmap &Canvas() const { return m_canvas; }
    // Paints the client area into the canvas now (full repaint) and answers it.
    const CVxBitmap &PaintNow();
    // Shows or hides the real child windows of the loaded roots.
    void ShowRealWindows(bool show);

protected:
    // The control under a client point: header, body, footer.
    CVxWindow *ControlAt(POINT pt, bool *inHeader = nullptr);
    CVxWindow *Control(std::uint32_t handle) const;
    void SetState(CVxWindow *control, std::uint32_t add, std::uint32_t remove);
    // Sends a notice (self-contained: to itself, id kVxSelfNotifyId; view: to its parent, id 1000).
    void Notify(UINT code, CVxWindow *control, std::uint32_t id = 0);
    void NotifyCommand(std::uint32_t id, const char *cls);
    // Handles what both kinds share; FALSE when the message is not one of them.
    BOOL CoreMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
    // Painting into the canvas and presenting it.
    void PaintInto(HDC target);
    void ResizeCanvas(int w, int h);
    virtual void Present(HDC target);
    virtual void DrawBorder(HDC dc);
    virtual void AfterLayout() {}
    // Mouse routing of both kinds.
    void OnMouseMove(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(WPARAM wParam, LPARAM lParam);
    void OnLButtonUp(WPARAM wParam, LPARAM lParam);
    void OnLButtonDblClk(WPARAM wParam, LPARAM lParam);
    void OnRButtonDown(WPARAM wParam, LPARAM lParam);
    void OnRButtonUp(WPARAM wParam, LPARAM lParam);
    void OnMouseLeave();
    BOOL OnSetCursor();
    void OnTrackMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ClearRouting();
    // The window that a header press moves and a header double click maximises.
    virtual HWND FrameWindow() const { return m_hWnd; }
    // The window that holds the capture and hears the pointer leave.
    virtual HWND InputWindow() const { return m_hWnd; }
    virtual bool InBorderZone() const { return false; }
    void CreateToolTip();
    void SetToolTipText(const WString &text);
    void StartSystemMove();
    // Window-procedure pieces both kinds share.
    void RelayToTip(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL PaintMessage(UINT message, WPARAM wParam);
    void OnClientSize(int w, int h, bool layoutAlways);
    void OnWindowDestroy();

    bool m_self;
    CVxControlCreator m_creator;
    CVxDialog m_header, m_body, m_footer;
    bool m_headerLoaded = false, m_bodyLoaded = false, m_footerLoaded = false, m_fullHeader = false;
    bool m_loaded = false, m_created = false, m_layoutPending = false, m_fullRepaint = true;
    bool m_resizable = false, m_holdSize = false, m_movable = true, m_paintBorder = true, m_child = false;
    WString m_title;
    std::string m_frame;
    int m_width = 0, m_height = 0, m_minWidth = 0, m_minHeight = 0, m_dpiAware = 0;
    DWORD m_style = 0x80090000u, m_exStyle = kWsExControlParent;
    CVxBitmap m_canvas;
    HRGN m_dirty = nullptr;
    bool m_isDirty = false;
    std::uint32_t m_hover = 0, m_pressed = 0, m_rpressed = 0, m_tracked = 0;
    bool m_tracking = false, m_capture = false;
    LRESULT m_hitCode = fmwin::HTCLIENT;
    HWND m_tip = nullptr;
    WString m_tipText;
    VxLayoutListenerList m_listeners;
    int m_layerAlpha = 255;
    VxWindowDrag m_drag;
    RECT m_restoreRect{};
};

template <class T> class CVxViewImpl : public VxViewCore {
public:
    explicit CVxViewImpl(bool selfContained) : VxViewCore(selfContained) {}
};

// --- The self-contained dialog ------------------------------------------------

class VxDialogWindow : public CVxViewImpl<VxDialogWindow> {
public:
    VxDialogWindow();
    ~VxDialogWindow() override;

    // Loads the layout resource unless loaded, creates the window (hidden) and answers it.
    HWND CreateFromLayout(HWND owner);
    // Creates, shows and runs the window modally; the EndDialog code (0 when it ended otherwise).
    int DoModal(HWND owner = nullptr);
    void EndDialog(int code);
    virtual void RunModalLoop();
    virtual void PlaceWindow(HWND owner, BOOL keep);
    virtual DWORD GetStyle() const { return m_style; }
    virtual DWORD GetExStyle() const { return m_exStyle; }
    virtual BOOL UpdateBlurRegion() { return 1; }
    virtual void PaintBorder(HDC dc);
    // Hooks: before the layered update, after WM_INITDIALOG, at the end of creation.
    virtual void OnBeforeLayeredUpdate(const CVxBitmap &) {}
    virtual void OnAfterInitDialog() {}
    virtual void OnCreated() {}
    // The application's message map: TRUE when it handled the message (result set).
    virtual BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT &) { return 0; }
    // Dialog-message routing of the modal loop; TRUE when the message was taken.
    BOOL RouteDialogMessage(fmwin::MSG *msg);

    void SetLayoutResourceId(int id) { m_layoutId = id; }
    int LayoutResourceId() const { return m_layoutId; }
    void SetLayerAlpha(int alpha) { m_layerAlpha = alpha; }
    void SetCreateShadow(bool on) { m_createShadow = on; }
    // Glass frames need a desktop compositor interface this platform does not
    // offer: asking for one changes nothing and composition counts as off.
    void SetUseGlassFrame(bool on) { m_useGlass = on; }
    BOOL EnableGlassFrame() { return 0; }
    static BOOL IsDwmCompositionEnabled() { return 0; }
    CShadowWnd &Shadow() { return m_shadow; }
    bool IsModalEnded() const { return m_end; }
    bool PaintsLayered() const;
    IVxControlCreator &ControlCreator() { return m_creator; }
    CVxControlCreator &Creator() { return m_creator; }
    LRESULT HitCode() const { return m_hitCode; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Present(HDC target) override;
    void DrawBorder(HDC dc) override;
    bool InBorderZone() const override;
    LRESULT BorderHitTest(POINT client) const;

    int m_layoutId = 0;
    bool m_end = false;
    int m_endCode = 0;
    bool m_createShadow = true, m_foregroundOnShow = false, m_firstShowPaint = false, m_useGlass = false;
    CShadowWnd m_shadow;
};

template <class T> class CVxDialogViewImplEx : public VxDialogWindow {
public:
    T *App() { return static_cast<T *>(this); }
};

// A self-contained dialog used as it is: a layout id and the notices to a callback.
class CVxDialogViewEx : public CVxDialogViewImplEx<CVxDialogViewEx> {
public:
    explicit CVxDialogViewEx(int layoutId = 0) { m_layoutId = layoutId; }
};

// --- The child view and its frame ---------------------------------------------

class CVxDialogView : public CVxViewImpl<CVxDialogView> {
public:
    CVxDialogView();
    ~CVxDialogView() override;
    // Creates the view as a child of parent with id 1000.
    HWND Create(HWND parent, const RECT &rect);
    void Destroy();
    void SetShadow(CShadowWnd *shadow) { m_shadowRef = shadow; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Present(HDC target) override;
    void DrawBorder(HDC dc) override;
    HWND FrameWindow() const override;
    HWND InputWindow() const override { return FrameWindow(); }

private:
    CShadowWnd *m_shadowRef = nullptr;
};

// The top-level frame of a view: takes the window attributes from the
// view's layout, owns the shadow, turns Return/Escape/close into commands
// and hands the view's notices to ProcessWindowMessage (WM_NOTIFY id 1000).
class VxDialogHost : public VxWindowSlot {
public:
    VxDialogHost();
    ~VxDialogHost() override;
    VxDialogHost(const VxDialogHost &) = delete;
    VxDialogHost &operator=(const VxDialogHost &) = delete;

    HWND Create(HWND parent);
    void Destroy();
    BOOL ResizeClient(int width, int height);
    CVxDialogView &View() { return m_view; }
    HWND Window() const { return m_hWnd; }
    CShadowWnd &Shadow() { return m_shadow; }
    void SetShadowEnabled(bool on) { m_shadowEnabled = on; }
    void SetLayoutResourceId(int id) { m_layoutId = id; }
    int LayoutResourceId() const { return m_layoutId; }
    void Centre();
    // The application's message map: TRUE when it handled the message (result set).
    virtual BOOL ProcessWindowMessage(HWND, UINT, WPARAM, LPARAM, LRESULT &) { return 0; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    CVxDialogView m_view;
    int m_layoutId = 0;
    CShadowWnd m_shadow;
    bool m_shadowEnabled = true;
    bool m_handled = false;
    VxWindowDrag m_drag;
    RECT m_restoreRect{};
};

template <class T, class TView = CVxDialogView> class CVxDialogImpl : public VxDialogHost {
public:
    T *App() { return static_cast<T *>(this); }
};

} // namespace vx

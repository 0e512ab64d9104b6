// Controls the program's creator makes by tag: a container that routes the
// mouse to its children and reports their events to an owner object, the
// slider built on it from children with fixed ids, a GDI+ line with hover and
// push colours, a gradient rectangle at an angle, and a dialog button whose
// state changes reach its children.
#pragma once

#include "VxContainer.h"

namespace vx {

// The private message that tells the host the tool tip of the hovered child;
// wParam: const char16_t * text, as the dialogs' WM_VX_SETTOOLTIP (the same
// message) and the list window send it.
constexpr UINT kMsgSetToolTip = fmwin::WM_APP + 501;

class CVxOwnerEventDlg : public CVxDialog {
public:
    VX_DECLARE_CLASS("ownereventdlg")
    class IChildCtrlEventListener {
    public:
        virtual ~IChildCtrlEventListener() = default;
        virtual void OnChildLButtonDown(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildClick(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildRButtonDown(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildRClick(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildHover(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildLeave(CVxOwnerEventDlg *, CVxWindow *) {}
        virtual void OnChildWheel(CVxOwnerEventDlg *, CVxWindow *, int, WPARAM, POINT) {}
        virtual void OnChildDblClick(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
        virtual void OnChildMouseMove(CVxOwnerEventDlg *, CVxWindow *, POINT) {}
    };

    void SetListener(IChildCtrlEventListener *listener) { m_listener = listener; }
    WString GetToolTip() const override;
    void OnSetCursor() override;
    // The dialog routes the mouse to its children itself, so the view's hit
    // test stops at the dialog.
    std::uint32_t HitTest(POINT point) const override { return CVxWindow::HitTest(point); }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    CVxWindow *HoveredChild() const { return Child(m_hovered); }

protected:
    CVxWindow *ChildAt(POINT pt) const;
    CVxWindow *Child(std::uint32_t handle) const;
    void ChangeState(CVxWindow *child, std::uint32_t add, std::uint32_t remove);
    void Leave(CVxWindow *child);

    std::uint32_t m_hovered = 0, m_pressed = 0, m_rpressed = 0;
    IChildCtrlEventListener *m_listener = nullptr;
};

class CVxSliderViewEx : public CVxOwnerEventDlg, public CVxOwnerEventDlg::IChildCtrlEventListener {
public:
    VX_DECLARE_CLASS("sliderviewex")
    class IValueListener {
    public:
        virtual ~IValueListener() = default;
        virtual void OnValueChanged(CVxSliderViewEx *, int value, int reason) = 0;
        virtual void OnDragStarted(CVxSliderViewEx *) {}
        virtual void OnDragEnded(CVxSliderViewEx *) {}
    };
    enum Reason { kReasonAttribute = 0, kReasonTrack, kReasonDecrease, kReasonIncrease, kReasonDrag, kReasonWheel };

    CVxSliderViewEx() { SetListener(this); }
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    void RepositionChildren() override;

    void SetValueListener(IValueListener *listener) { m_valueListener = listener; }
    int Value() const { return m_value; }
    int Maximum() const { return m_max; }
    bool SetValue(int value, bool redraw, int reason);

    void OnChildLButtonDown(CVxOwnerEventDlg *, CVxWindow *child, POINT pt) override;
    void OnChildClick(CVxOwnerEventDlg *, CVxWindow *child, POINT pt) override;
    void OnChildLeave(CVxOwnerEventDlg *, CVxWindow *child) override;
    void OnChildMouseMove(CVxOwnerEventDlg *, CVxWindow *child, POINT pt) override;

private:
    int ValueAt(int x) const;
    CVxWindow *Part(int id) const;

    int m_max = 100, m_value = 0, m_step = 1, m_wheel = 1;
    bool m_dragging = false;
    POINT m_dragStart;
    bool m_loaded = false;
    IValueListener *m_valueListener = nullptr;
};

class CVxLineViewEx : public CVxWindow {
public:
    VX_DECLARE_CLASS("lineviewex")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL NeedRedrawOnStateChange() override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    std::uint32_t CurrentColour() const;

private:
    int m_dash = 0, m_startCap = 0, m_endCap = 0;
    std::uint32_t m_line = 0xFF000000u, m_hoverLine = 0xFF000000u, m_pushLine = 0xFF000000u;
    bool m_hoverSet = false, m_pushSet = false;
    int m_vertical = 0;
};

class LinearGradientCtrl : public CVxWindow {
public:
    VX_DECLARE_CLASS("lineargradient")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    std::uint32_t m_start = 0, m_stop = 0;
    int m_alpha = 255, m_angle = 0;
};

class CVxSyncStatusDlgBtn : public CVxDialogButton {
public:
    VX_DECLARE_CLASS("syncstatusbtn")
    std::uint32_t ModifyState(std::uint32_t add, std::uint32_t remove) override;
    BOOL NeedRedrawOnStateChange() override { return 1; }
};

// Eight digits AARRGGBB; fewer are RRGGBB and opaque.
std::uint32_t ParseArgbOrRgb(const char *text);

} // namespace vx

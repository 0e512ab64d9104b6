// Containers: controls that own an ordered list of child controls, create
// them from their element's children, place them, paint them after
// themselves, find the child under the mouse and pass visibility and mouse
// movement on. "dlg" is the general container, "dlgbtn" one that reacts to
// the mouse as one piece, "tabctrl" a strip of tabs over the frame that shows
// the selected "tab" page.
#pragma once

#include "VxWindow.h"

#include <memory>
#include <vector>

namespace vx {

// Makes controls for tags the built-in table does not know (extended controls).
class IVxControlCreator {
public:
    virtual ~IVxControlCreator() = default;
    virtual std::unique_ptr<CVxWindow> CreateControl(const char *tag) = 0;
};

// Notices of the tab control (WM_NOTIFY to the container window).
constexpr UINT kNotifyTabSelChanging = 5, kNotifyTabHoverChange = 10;
struct VxNmTab {
    VxNmHdr hdr;
    std::int32_t id = 0;
    std::int32_t newIndex = 0;
    std::int32_t oldIndex = 0;
    std::int32_t cancel = 0; // the owner sets it to veto a selection change
};

// A container's state change of a child: the bits change, and the child is
// redrawn when they changed and its look depends on them.
void ChangeChildState(CVxWindow *child, std::uint32_t add, std::uint32_t remove);

class CVxContainerWnd : public CVxWindow {
public:
    BOOL IsContainer() const override { return 1; }
    virtual CVxWindow *FindChildByCmdID(int id) = 0;
    virtual void RepositionChildren() = 0;
    virtual void ShowRealWindows(bool show) = 0;
};

class CVxPanel : public CVxContainerWnd {};

class CVxDialog : public CVxPanel {
public:
    VX_DECLARE_CLASS("dlg")
    ~CVxDialog() override;
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void OnNotify(UINT a, WPARAM b, LPARAM c) override;
    void SetContainer(HWND host) override;
    std::uint32_t HitTest(POINT point) const override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    CVxWindow *FindChildByCmdID(int id) override;
    void RepositionChildren() override;
    void ShowRealWindows(bool show) override;
    virtual BOOL LoadChildren(const TiXmlElement *first);
    std::unique_ptr<CVxWindow> CreateChildByTag(const char *tag);

    void SetCreator(IVxControlCreator *creator) { m_creator = creator; }
    const std::vector<std::unique_ptr<CVxWindow>> &Children() const { return m_children; }
    // Takes a control made by the program; it is placed at the next reposition.
    CVxWindow *AddChild(std::unique_ptr<CVxWindow> child);
    int OnlyDrawChild() const { return m_onlyDrawChild; }
    // The direct child with a handle; null when none.
    CVxWindow *ChildByHandle(std::uint32_t handle) const;
    // The direct child under a point of the children's coordinates, searched
    // from the last to the first, skipping hidden and mouse-transparent ones.
    CVxWindow *ChildUnder(POINT point) const;

protected:
    void DestroyChildren();
    std::vector<std::unique_ptr<CVxWindow>> m_children;
    int m_onlyDrawChild = 0;
    IVxControlCreator *m_creator = nullptr;
};

class CVxDialogButton : public CVxDialog {
public:
    VX_DECLARE_CLASS("dlgbtn")
    BOOL Load(const TiXmlElement *element) override;
};

class CVxTab : public CVxDialog {
public:
    VX_DECLARE_CLASS("tab")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    const WString &Title() const { return m_title; }
    int Hidden() const { return m_hide; }

private:
    WString m_title;
    int m_hide = 0;
};

class CVxTabCtrl : public CVxContainerWnd {
public:
    VX_DECLARE_CLASS("tabctrl")
    ~CVxTabCtrl() override;
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void SetContainer(HWND host) override;
    void OnSetCursor() override;
    std::uint32_t HitTest(POINT point) const override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    CVxWindow *FindChildByCmdID(int id) override;
    void RepositionChildren() override {}
    void RepositionChild(CVxWindow *) override {}
    void ShowRealWindows(bool show) override;

    BOOL LoadTabs(const TiXmlElement *first);
    BOOL SetCurSel(int index);
    int CurSel() const { return m_cursel; }
    int Hover() const { return m_hover; }
    CVxTab *GetTab(int index) const;
    BOOL GetTabRect(int index, RECT *rect) const;
    const RECT &Frame() const { return m_frame; }
    int TabCount() const { return int(m_tabs.size()); }

private:
    SIZE TabSkinSize() const;
    RECT PageArea(const RECT &r) const;
    void DestroyTabs();
    int TabAt(POINT point) const;
    LRESULT SendTabNotice(UINT code, int newIndex, int oldIndex, bool *cancelled);
    void PaintStrip(HDC dc);
    void DrawTitle(HDC dc, const WString &title, RECT r);
    void OnPlaceFrame(const fmwin::WINDOWPOS *pos);

    std::vector<std::unique_ptr<CVxTab>> m_tabs;
    int m_hover = -1, m_cursel = 0;
    int m_tabSpacing = 0, m_tabPos = 0, m_framePos = 0, m_tabWidth = 0, m_tabHeight = 0, m_vertFont = 0;
    std::string m_tabSkin, m_frameSkin, m_iconSkin, m_splitterSkin;
    RECT m_frame;
    int m_iconX = 0, m_iconY = 0, m_textX = 0, m_textY = 0;
    int m_tabAlign = 0;
    COLORREF m_tabText = CLR_INVALID;
    HFONT m_selFont = nullptr;
};

// A button made of a plain control that always repaints on hover and press.
class CVxButton : public CVxWindow {
public:
    VX_DECLARE_CLASS("button")
    BOOL NeedRedrawOnStateChange() override { return 1; }
};

} // namespace vx

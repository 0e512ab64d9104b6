// The scrolling list: "listwnd" stacks its "listitem" children one after the
// other (top to bottom, or left to right with "layout" 1), shows a thin
// "listscrollbar" when they do not fit, scrolls by wheel, by the bar and
// optionally by dragging the content, tracks hover and press of its items and
// of the controls inside them and reports those events to the host window.
//
// Coordinates: the list's children (items and bar) live in list-local
// coordinates (0, 0 is the list's top left corner), an item's controls in
// item-local ones. Every mouse message a control gets carries a point in the
// coordinates of its own rectangle. The children's "container" is a hidden
// message window owned by the list: it turns their redraw requests into the
// list's own and passes their other notices on to the real host window.
#pragma once

#include "VxContainer.h"
#include "VxMsgWnd.h"
#include "VxTrackMessages.h"

#include <memory>
#include <vector>

namespace vx {

// Private messages between the list, its items and its scroll bar, and from
// the children to the host window.
constexpr UINT kMsgScrollPosChanged = fmwin::WM_APP + 502; // bar -> list: wParam = position change
constexpr UINT kMsgGetHostWindow = fmwin::WM_APP + 503;    // passed on to the host
constexpr UINT kMsgIsLayered = fmwin::WM_APP + 504;        // passed on to the host
constexpr UINT kMsgItemIndex = fmwin::WM_APP + 506;        // item -> list: index of the item handle in wParam
constexpr UINT kMsgScrollBarButton = fmwin::WM_APP + 507;  // bar -> list: wParam 0x201 down, 0x202 up

// The list's notice to the host (WM_NOTIFY, wParam -1, idFrom -1).
constexpr UINT kNotifyListEvent = 14;
struct VxNmListEvent {
    VxNmHdr hdr;
    std::int32_t listId = 0;
    std::int32_t event = 0;
    std::int32_t index = -1;
    const char *listTag = nullptr;
    std::int32_t itemId = 0;
    const char *itemTag = nullptr;
    std::int32_t controlId = 0;
    const char *controlTag = nullptr;
    std::int32_t checkState = 0;
    std::int32_t checkId = 0;
};
// Events of the list about its children: the scroll bar's codes; an item's
// are the same plus kListItemEventBase.
enum VxListEvent {
    kListClick = 1,
    kListLButtonDown = 2,
    kListRClick = 3,
    kListRButtonDown = 4,
    kListHover = 5,
    kListLeave = 6,
    kListDblClick = 7,
};
constexpr int kListItemEventBase = 20;
// Events of an item about its controls.
enum VxItemEvent {
    kItemMouseMove = 101,
    kItemLButtonDown = 102,
    kItemClick = 103,
    kItemRButtonDown = 104,
    kItemRClick = 105,
    kItemLeave = 106,
    kItemDblClick = 107,
};

class CVxListWnd;

// Hover, press, right press and pointer tracking of a container's direct
// children, shared by the list (for its items and bar) and the item (for its
// controls). Points arrive in the coordinates of the owner's children.
class VxChildMouseRouter {
public:
    virtual ~VxChildMouseRouter() = default;
    CVxWindow *Hovered() const { return Lookup(m_hovered); }
    CVxWindow *Pressed() const { return Lookup(m_pressed); }
    CVxWindow *Tracked() const { return Lookup(m_tracked); }

protected:
    // The child under a point of the children's coordinates.
    virtual CVxWindow *ChildAt(int x, int y) = 0;
    // Tells the host about a child's event (kListHover ... kListDblClick).
    virtual void OnChildEvent(CVxWindow *child, int event) = 0;
    // A left click that ended on the child it started on; false when the
    // owner handled it itself (an item's "href") and no event is to be sent.
    virtual bool BeforeClick(CVxWindow *) { return true; }
    // The hover moved onto a child (or off every child).
    virtual void OnHoverChanged(CVxWindow *child) = 0;
    // The pointer moved over a child (every move, not only the first).
    virtual void OnChildMoved(CVxWindow *) {}
    virtual CVxWindow *Lookup(std::uint32_t handle) const = 0;

    // The routing itself.
    void RouteMove(WPARAM wParam, POINT local);
    void RouteLButtonDown(WPARAM wParam, POINT local);
    void RouteLButtonUp(WPARAM wParam, POINT local);
    void RouteRButtonDown(WPARAM wParam, POINT local);
    void RouteRButtonUp(WPARAM wParam, POINT local);
    void RouteDblClick(WPARAM wParam, POINT local);
    void RouteLeave();
    // The tracking messages and the mouse messages above, with points in the
    // owner's parent's coordinates (origin: the owner's corner); false for
    // any other message.
    bool Route(UINT message, WPARAM wParam, LPARAM lParam, POINT origin, LRESULT *result);
    // Track, release or end; answers false for any other message.
    bool RouteTracking(UINT message, WPARAM wParam, POINT offset, LRESULT *result);
    // The hovered child's cursor when it is enabled, else the arrow.
    void SetHoverCursor() const;
    static void ChangeState(CVxWindow *child, std::uint32_t add, std::uint32_t remove)
    {
        ChangeChildState(child, add, remove);
    }
    static LPARAM PointParam(POINT p) { return fmwin::MAKELPARAM(p.x, p.y); }

    std::uint32_t m_hovered = 0, m_pressed = 0, m_rpressed = 0, m_tracked = 0;
};

// The list's scroll bar: a thin thumb over a track along the list's far edge.
class CVxWindowScollBar : public CVxWindow {
public:
    VX_DECLARE_CLASS("listscrollbar")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    std::uint32_t HitTest(POINT point) const override;
    BOOL NeedRedrawOnStateChange() override { return 1; }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

    virtual void SetRange(int page, int total);
    virtual void ScrollBy(int pixels);
    virtual void ScrollByHorizontal(int pixels);
    virtual void ScrollByVertical(int pixels);
    virtual void UpdateThumb();
    virtual void CalcThumbHorizontal();
    virtual void CalcThumbVertical();
    virtual int PixelsToPosition(int pixels) const;
    virtual int PositionToPixels(int position) const;
    // Accepted only within 0..range.
    void SetPosition(int position);

    int Range() const { return m_range; }
    int Position() const { return m_pos; }
    int Page() const { return m_page; }
    int Total() const { return m_total; }
    int ThumbLength() const { return m_thumbLength; }
    const RECT &ThumbRect() const { return m_thumb; }
    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    bool PermanentHide() const { return m_permanentHide != 0; }
    void SetPermanentHide(bool hide) { m_permanentHide = hide ? 1 : 0; }
    // Shown: not hidden, not permanently hidden.
    bool Shown() const { return !(m_state & kStateHidden) && !m_permanentHide; }
    int BarWidth() const { return m_barWidth; }
    int BarHeight() const { return m_barHeight; }
    int DragMode() const { return m_dragMode; }
    std::uint32_t BarColour() const { return m_colour; }
    std::uint32_t HoverColour() const { return m_hoverColour; }
    std::uint32_t BorderColour() const { return m_borderColour; }

private:
    int BarLength() const;
    int ThumbStart() const; // along the axis, in the bar's coordinates
    int Along(POINT p) const { return m_horizontal ? p.x : p.y; }
    void Notify(UINT message, WPARAM wParam);
    void OnPlaced(const fmwin::WINDOWPOS *pos);
    void Paint(HDC dc);

    int m_range = 0, m_pos = 0, m_page = 0, m_total = 0, m_thumbLength = 0;
    int m_dragMode = 0;
    POINT m_dragPoint;
    int m_barWidth = 11, m_barHeight = 11;
    RECT m_hit, m_track, m_thumb;
    int m_permanentHide = 0;
    bool m_horizontal = false;
    std::uint32_t m_colour = 0x32000000u, m_hoverColour = 0x64000000u, m_borderColour = 0;
    int m_rectangleBar = 0;
};

// One row (or column) of a list: a container whose controls live in its own
// coordinates and are laid out only while it is in view.
class CVxListItem : public CVxDialog, protected VxChildMouseRouter {
public:
    VX_DECLARE_CLASS("listitem")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    std::uint32_t HitTest(POINT point) const override { return CVxWindow::HitTest(point); }
    WString GetToolTip() const override;
    void OnSetCursor() override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    void RepositionChild(CVxWindow *child) override;

    // Background, own drawing and controls at the item's local coordinates,
    // without moving the context's origin (the caller has moved it).
    virtual void PaintDirect(HDC dc, HRGN localRegion);
    // The same into a bitmap of the item's size, copied to the item's place.
    virtual void PaintBuffered(HDC dc, HRGN localRegion);
    virtual LRESULT Reserved(WPARAM, LPARAM) { return 0; }
    // The control under an item-local point; none with "onlydrawchild".
    virtual CVxWindow *ChildFromPoint(int x, int y) const;

    int ItemHeight() const { return m_height; }
    int ItemWidth() const { return m_width; }
    int ViewVisible() const { return m_viewVisible; }
    bool LayoutPending() const { return m_layoutNeeded; }
    using VxChildMouseRouter::Hovered;
    using VxChildMouseRouter::Pressed;
    using VxChildMouseRouter::Tracked;

protected:
    CVxWindow *ChildAt(int x, int y) override { return ChildFromPoint(x, y); }
    void OnChildEvent(CVxWindow *child, int event) override;
    bool BeforeClick(CVxWindow *child) override;
    void OnHoverChanged(CVxWindow *child) override;
    void OnChildMoved(CVxWindow *child) override;
    CVxWindow *Lookup(std::uint32_t handle) const override;

private:
    CVxListWnd *List() const;
    void OnPlaced(const fmwin::WINDOWPOS *pos);
    void SendToolTip();

    int m_height = 0, m_width = 0, m_viewVisible = 0;
    bool m_layoutNeeded = true;
};

class CVxListWnd : public CVxDialog, public IProcessMsgBack, protected VxChildMouseRouter {
public:
    VX_DECLARE_CLASS("listwnd")
    CVxListWnd();
    ~CVxListWnd() override;

    BOOL Load(const TiXmlElement *element) override;
    BOOL LoadChildren(const TiXmlElement *first) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void SetContainer(HWND host) override;
    // The list routes the mouse to its children itself.
    std::uint32_t HitTest(POINT point) const override { return CVxWindow::HitTest(point); }
    void OnSetCursor() override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    void RepositionChildren() override { Relayout(1); }
    void RepositionChild(CVxWindow *) override { Relayout(1); }

    // IProcessMsgBack: what the children send to their container.
    LRESULT ProcessMsg(UINT message, WPARAM wParam, LPARAM lParam, BOOL *handled) override;

    virtual LRESULT OnWheel(WPARAM wParam, LPARAM lParam);
    // The items in the order of the indices given (one per item); false
    // and nothing changed for a list of another length.
    virtual bool ReorderItems(const std::vector<int> &indices);
    virtual void SetScrollPos(int position, bool relayout);
    virtual void EnsureIndexVisible(int index, bool relayout);
    virtual void EnsureItemVisible(CVxWindow *item, bool relayout);
    virtual void ScrollTo(int contentOffset, bool relayout);
    virtual void ScrollByDelta(int pixels);
    virtual void Relayout(int flag);
    virtual void RelayoutVertical(int flag);
    virtual void RelayoutHorizontal(int flag);
    virtual std::unique_ptr<CVxWindow> CreateChild(const char *tag);
    virtual SIZE GetContentSize() const;
    // The child under a list-local point: the visible bar first, then the items.
    virtual CVxWindow *ChildFromPoint(int x, int y) const;

    // Appends an item made by the program and lays the list out again.
    CVxListItem *AddItem(std::unique_ptr<CVxListItem> item);
    CVxWindowScollBar *ScrollBar() const { return m_bar.get(); }
    int ItemIndex(std::uint32_t handle) const;
    int FirstVisible() const { return m_firstVisible; }
    int LastVisible() const { return m_lastVisible; }
    const RECT &ContentRect() const { return m_content; }
    int ContentLength() const { return m_contentLength; }
    bool HorizontalLayout() const { return m_layout == 1; }
    HWND MessageWindow() const { return m_msgWnd.Window(); }
    using VxChildMouseRouter::Hovered;
    using VxChildMouseRouter::Pressed;
    using VxChildMouseRouter::Tracked;

protected:
    CVxWindow *ChildAt(int x, int y) override { return ChildFromPoint(x, y); }
    void OnChildEvent(CVxWindow *child, int event) override;
    void OnHoverChanged(CVxWindow *child) override;
    CVxWindow *Lookup(std::uint32_t handle) const override;

private:
    POINT Local(LPARAM lParam) const;
    void CreateScrollBar();
    void Position(int shift, int flag);
    int ScrollPosition() const { return m_bar ? m_bar->Position() : 0; }
    int ScrollRange() const { return m_bar ? m_bar->Range() : 0; }
    bool BarShown() const { return m_bar && m_bar->Shown(); }
    void OnPlaced(const fmwin::WINDOWPOS *pos);
    bool DragMove(POINT local);
    void EndChildTracking();
    LRESULT ForwardInvalidate(const VxNmInvalidate *record);
    void LoadScrollBarElement(const TiXmlElement *element);

    std::string m_scrollClass = "listscrollbar";
    std::unique_ptr<CVxWindowScollBar> m_bar;
    int m_layout = 0;
    int m_externLine = 1, m_showScrollBar = 1, m_wheelScroll = 1, m_dragScroll = 0, m_wheelMove = 0,
        m_posChildWhileHide = 1;
    RECT m_content;
    int m_contentLength = 0;
    int m_firstVisible = -1, m_lastVisible = -1;
    bool m_dragArmed = false, m_dragMoved = false;
    POINT m_dragPoint;
    CVxMsgWnd m_msgWnd;
};

} // namespace vx

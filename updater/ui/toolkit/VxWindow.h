// The drawn control base of the toolkit. Controls are not windows: each owns a
// rectangle in its host window's client coordinates, is laid out by its
// container from its "pos" text or its size rules, paints a background layer
// (border, skin or colour) and its text, and takes messages through
// ProcessMessage. The control registry maps handles to controls and keeps the
// named groups of the radio boxes.
#pragma once

#include "VxObject.h"
#include "VxStyle.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace vx {

class CVxWindow;

// State bits.
constexpr std::uint32_t kStateHover = 0x01, kStatePushed = 0x02, kStateChecked = 0x04, kStateHidden = 0x08,
                        kStateDisabled = 0x10;
// Size flags.
constexpr std::uint32_t kSizeFixedWidth = 0x001, kSizeAutoWidth = 0x002, kSizeFullWidth = 0x004,
                        kSizeFixedHeight = 0x010, kSizeAutoHeight = 0x020, kSizeFullHeight = 0x040,
                        kSizeNotFloating = 0x100, kSizeFloating = 0x200;
// Alignments of "valign" and "align".
constexpr std::uint32_t kVAlignTop = 0, kVAlignMiddle = 0x1000, kVAlignBottom = 0x2000;
constexpr std::uint32_t kAlignLeft = 0, kAlignCenter = 0x4000, kAlignRight = 0x8000;
// WINDOWPOS flag: the rectangle is set directly (linear layout).
constexpr UINT kPlaceDirect = 0x200;

// Notices to the host window (WM_NOTIFY).
struct VxNmHdr {
    HWND hwndFrom = nullptr;
    std::uintptr_t idFrom = 0;
    UINT code = 0;
};
constexpr UINT kNotifyInvalidateRect = 1000;
constexpr UINT kNotifyWindow = 6;
struct VxNmInvalidate {
    VxNmHdr hdr;
    std::uint32_t handle = 0;
    RECT rect;
};
struct VxNmWindow {
    VxNmHdr hdr;
    std::int32_t id = 0;
    const char *name = "wnd";
    int kind = 0; // 3 mouse move, 4 mouse leave
};

// The re-layout and DPI interface every control offers its layout parameters.
namespace VxWin {

class IVxWindow {
public:
    virtual ~IVxWindow() = default;
    virtual void NotifyInvalidate() = 0;
    virtual int ScaleValue(int n) = 0;
    virtual int UnscaleValue(int n) = 0;
};

// Sizes, limits, margins, place holding and floating ("layout_" attributes).
// Widths and heights: >= 0 pixels, -1 measured from the content, -2 the size
// the parent offers.
class VxLayoutParam : public CVxObject {
public:
    VX_DECLARE_CLASS("VxLayoutParam")
    explicit VxLayoutParam(IVxWindow *owner = nullptr) : owner(owner) {}
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

    IVxWindow *owner;
    std::string prefix = "layout_";
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int width = -1, height = -1;
    int minWidth = 0, maxWidth = 2147483647, minHeight = 0, maxHeight = 2147483647;
    int placeHolder = 0;
    int isFloat = 0;
};

} // namespace VxWin

class IVxWindowPaintHook {
public:
    virtual ~IVxWindowPaintHook() = default;
    // phase 1 before the text (false ends this control's painting), 0 after it.
    virtual BOOL NotifyPaint(CVxWindow *window, HDC dc, const RECT &rect, int phase) = 0;
};

class IVxMessageListener {
public:
    virtual ~IVxMessageListener() = default;
    virtual void OnControlMessage(UINT message, CVxWindow *control, const RECT &rect, POINT point) = 0;
};

// One component of a position: centre-relative, from the far edge, number.
struct VxPosComponent {
    bool centre = false;
    bool farEdge = false;
    int value = 0;
};

// The text paint context that BeginTextPaint records for EndTextPaint.
struct VxTextPaintContext {
    bool colourSet = false;
    COLORREF oldColour = 0;
    bool fontSelected = false;
    HGDIOBJ oldFont = nullptr;
    bool modeSet = false;
    int oldMode = 0;
    bool bkSet = false;
    COLORREF oldBk = 0;
    RECT rect;
};

class CVxWindow : public CVxObject, public VxWin::IVxWindow {
public:
    CVxWindow();
    ~CVxWindow() override;
    CVxWindow(const CVxWindow &) = delete;
    CVxWindow &operator=(const CVxWindow &) = delete;

    // CVxObject
    BOOL Load(const TiXmlElement *element) override;
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

    // IVxWindow
    void NotifyInvalidate() override;
    int ScaleValue(int n) override;
    int UnscaleValue(int n) override;

    virtual WString GetToolTip() const { return m_tip; }
    virtual BOOL GetHeadAcceptLButtonDown() const { return m_headAcceptLButtonDown; }
    virtual void OnNotify(UINT, WPARAM, LPARAM) {}
    virtual void OnSetCursor();
    virtual std::uint32_t ModifyState(std::uint32_t add, std::uint32_t remove);
    virtual void SetContainer(HWND host) { m_host = host; }
    virtual std::uint32_t HitTest(POINT point) const;
    virtual BOOL NeedRedrawOnStateChange();
    virtual BOOL IsContainer() const { return 0; }
    virtual BOOL RedrawRegion(HDC dc, HRGN region);
    virtual void OnPaint(HDC dc);
    virtual BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result);

    // Container side (overridden by the containers): place a child in this
    // control's content box, and hear that a child's text or visibility changed.
    virtual void RepositionChild(CVxWindow *child);
    virtual void OnChildChanged(CVxWindow *, const char *) {}
    // The content box: the rectangle reduced by the style's "x-margin" and "y-margin".
    RECT GetContentRect() const;

    // Requests, each through ProcessMessage.
    LRESULT SendMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void SetParent(std::uint32_t parentHandle);
    void GetRect(RECT *out) const;
    void SetVisible(bool show);
    bool IsVisible(bool deep) const;
    bool IsDisabled(bool deep) const;
    int SetInnerText(const WString &text);
    void NotifyChildChanged(const char *name);
    LRESULT NotifyInvalidateRect(const RECT &rect);
    HFONT GetFont(bool force);
    COLORREF GetBackgroundColour() const;
    void BeginTextPaint(HDC dc, VxTextPaintContext *context);
    void EndTextPaint(HDC dc, VxTextPaintContext *context);
    // The placement a container gives this control inside a content box: the
    // origin resolved from the position, the box's size offered.
    void PlaceIn(const RECT &content);
    // The usual skin state: 3 disabled, 2 pushed, 1 hovered, 0.
    int SkinState() const;

    // Fields other classes read.
    std::uint32_t Handle() const { return m_handle; }
    std::uint32_t ParentHandle() const { return m_parent; }
    CVxWindow *Parent() const;
    HWND Host() const { return m_host; }
    int CommandId() const { return m_id; }
    const RECT &Rect() const { return m_rect; }
    void SetRect(const RECT &rect) { m_rect = rect; }
    std::uint32_t SizeFlags() const { return m_sizeFlags; }
    const WString &InnerText() const { return m_text; }
    std::uint32_t State() const { return m_state; }
    const VxStyle *Style() const;
    const std::string &ClassName() const { return m_class; }
    int PositionCount() const { return m_posCount; }
    const VxPosComponent &PositionComponent(int i) const { return m_pos[i]; }
    bool DpiAware() const { return m_dpiAware != 0; }
    void SetDpiAware(bool aware) { m_dpiAware = aware ? 1 : 0; }
    std::uint16_t FontCode() const { return m_fontCode; }
    std::uint32_t Transparent() const { return m_transparent; }
    std::uint32_t VAlign() const { return m_valign; }
    std::uint32_t Align() const { return m_align; }
    const WString &Href() const { return m_href; }
    std::uint32_t UserData() const { return m_userData; }
    std::uint32_t TextAlpha() const { return m_textAlpha; }
    bool MessageHandled() const { return m_handled != 0; }
    VxWin::VxLayoutParam &LayoutParam() { return m_layout; }
    const VxWin::VxLayoutParam &LayoutParam() const { return m_layout; }
    void SetPaintHook(IVxWindowPaintHook *hook) { m_paintHook = hook; }
    void SetMessageListener(IVxMessageListener *listener) { m_listener = listener; }
    int FixedWidth() const { return m_fixedWidth; }
    int FixedHeight() const { return m_fixedHeight; }

protected:
    // Message handlers of the base; each sets the message-handled flag.
    void OnTextPaint(HDC dc);
    LRESULT OnCalcSize(WPARAM wParam, SIZE *size);
    void OnPlace(const fmwin::WINDOWPOS *pos);
    void OnMouseNotice(UINT message, POINT point);
    SIZE MeasureText(bool withinIncoming, SIZE incoming);
    int Resolve(const VxPosComponent &c, int low, int size) const;
    bool ParsePosition(const char *value);

    std::uint32_t m_handle = 0;
    std::uint32_t m_parent = 0;
    HWND m_host = nullptr;
    int m_id = 0;
    RECT m_rect;
    std::uint32_t m_sizeFlags = 0;
    WString m_text;
    int m_fixedWidth = 0;
    int m_fixedHeight = 0;
    std::uint32_t m_state = 0;
    std::uint32_t m_valign = 0;
    std::uint32_t m_align = 0;
    WString m_href;
    std::uint32_t m_transparent = 0;
    WString m_tip;
    std::string m_class;
    COLORREF m_crbg = CLR_INVALID;
    COLORREF m_crtext = CLR_INVALID;
    HFONT m_font = nullptr;
    std::uint16_t m_fontCode = 0;
    UINT m_textFormat = 0;
    std::uint32_t m_textAlpha = 0xFFFFFFFFu;
    std::uint32_t m_userData = 0;
    int m_posCount = 0;
    VxPosComponent m_pos[4];
    IVxWindowPaintHook *m_paintHook = nullptr;
    IVxMessageListener *m_listener = nullptr;
    std::uint32_t m_forceUpdateStyle = 0;
    std::uint32_t m_autoFixTextRect = 1;
    std::uint32_t m_border = 0;
    std::uint32_t m_dpiAware = 0;
    std::uint32_t m_headAcceptLButtonDown = 0;
    std::uint32_t m_correctDrawBg = 0;
    VxWin::VxLayoutParam m_layout;
    std::uint32_t m_handled = 0;
    std::uint32_t m_notify = 0;
};

// The process-wide control registry: handles to controls and named groups,
// all under one re-entrant lock.
class VxWindowRegistry {
public:
    static VxWindowRegistry &Instance();
    std::uint32_t Register(CVxWindow *control);
    void Unregister(std::uint32_t handle);
    CVxWindow *GetWindow(std::uint32_t handle);
    void AddToGroup(CVxWindow *control, const std::string &name);
    void RemoveFromGroup(CVxWindow *control, const std::string &name);
    void CheckInGroup(CVxWindow *control, const std::string &name);
    bool IsGroupChecked(const std::string &name);

private:
    std::recursive_mutex m_lock;
    std::uint32_t m_counter = 0;
    std::unordered_map<std::uint32_t, CVxWindow *> m_windows;
    std::unordered_map<std::string, std::vector<CVxWindow *>> m_groups;
};

// The cursor the last OnSetCursor asked for (the view shows it).
int CurrentCursor();
// Controls that choose their cursor by what lies under the pointer set it here.
void SetCurrentCursor(int cursor);

} // namespace vx

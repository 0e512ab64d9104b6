/*
 * Turns layout XML into a tree of controls that share one host window, and runs the containers
 * that hold them. A panel creates its children by tag, then passes placement, visibility, hit
 * tests and drawing down to them. The tab control keeps a list of such panels as pages, draws the
 * strip of tabs itself and sends painting and hits inside its frame to the selected page. Both own
 * their children and destroy them on WM_DESTROY, which loading also sends first so that a reload
 * starts empty. Parent and host must be set on a child before it loads, since it hands the host on
 * to its own children.
 */
#include "VxContainer.h"
#include "VxRealWnd.h"

#include "VxButtons.h"
#include "VxRichText.h"
#include "VxDpi.h"
#include "VxSkin.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace vx {

using attr::Is;
using attr::Skin;

namespace {

// Returns the new control as a base pointer, so the table entries below need no conversion of
// their own.
template <class T> std::unique_ptr<CVxWindow> make() { return std::make_unique<T>(); }

} // namespace

// Changes state bits on a child and repaints it when that matters: the state must really differ
// and the class must ask for redraws. A null child is ignored.
void ChangeChildState(CVxWindow *child, std::uint32_t add, std::uint32_t remove)
{
    if (!child)
        return;
    // The return value serves as the state before the change, so adding a bit that is already set
    // invalidates nothing.
    const std::uint32_t before = child->ModifyState(add, remove);
    if (before != child->State() && child->NeedRedrawOnStateChange())
        child->NotifyInvalidateRect(child->Rect());
}

// --- CVxDialog ---

CVxDialog::~CVxDialog() { DestroyChildren(); }

// Sends WM_DESTROY to the children while all of them still exist, then frees them. Nested
// containers thus empty themselves before their own parent lets go of them. With no children it
// does nothing, so a repeated call is fine.
void CVxDialog::DestroyChildren()
{
    for (auto &child : m_children)
        child->SendMessage(fmwin::WM_DESTROY, 0, 0);
    m_children.clear();
}

// The attributes are read before the children are created. If the base class refuses the element,
// the children are left as they were.
BOOL CVxDialog::Load(const TiXmlElement *element)
{
    if (!CVxWindow::Load(element))
        return 0;
    return LoadChildren(element->FirstChildElement());
}

// The base class sees the attribute first; a name it accepts never reaches the code below. E_FAIL
// tells a derived class that the name is still free to be handled there.
HRESULT CVxDialog::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "onlydrawchild")) {
        m_onlyDrawChild = StrToInt(value ? value : "");
        return S_OK;
    }
    return E_FAIL;
}

// Looks the tag up in the built-in table first, so a creator cannot replace a built-in control.
// Other tags go to the creator; without one the result is null, and LoadChildren skips that
// element together with all below it.
std::unique_ptr<CVxWindow> CVxDialog::CreateChildByTag(const char *tag)
{
    using Maker = std::function<std::unique_ptr<CVxWindow>(CVxDialog *)>;
    // Built once and shared by all panels, which is why the entries take the panel as an argument
    // instead of capturing it.
    static const struct {
        const char *tag;
        Maker make;
    } table[] = {
        {"dlg",
         [](CVxDialog *self) -> std::unique_ptr<CVxWindow> {
             // The creator is handed over here, before Load runs, because the nested panel creates
             // its own children during Load and may meet the same custom tags.
             auto d = std::make_unique<CVxDialog>();
             d->SetCreator(self->m_creator);
             return d;
         }},
        {"text", [](CVxDialog *) { return make<CVxStatic>(); }},
        {"button", [](CVxDialog *) { return make<CVxButton>(); }},
        {"img", [](CVxDialog *) { return make<CVxImageWnd>(); }},
        {"imgbg", [](CVxDialog *) { return make<CVxImageBg>(); }},
        {"scrollimg", [](CVxDialog *) { return make<CVxImageScroll>(); }},
        {"progress", [](CVxDialog *) { return make<CVxProgress>(); }},
        {"progressex", [](CVxDialog *) { return make<CVxProgressEx>(); }},
        {"imgbtn", [](CVxDialog *) { return make<CVxImageBtnWnd>(); }},
        {"skinbtn", [](CVxDialog *) { return make<CVxSkinBtnWnd>(); }},
        {"realwnd", [](CVxDialog *) { return make<CVxRealWnd>(); }},
        {"realwnd2", [](CVxDialog *) { return make<CVxRealWnd2>(); }},
        {"hr", [](CVxDialog *) { return make<CVxLine>(); }},
        {"check", [](CVxDialog *) { return make<CVxCheckBox>(); }},
        {"icon", [](CVxDialog *) { return make<CVxIconWnd>(); }},
        {"tabctrl", [](CVxDialog *) { return make<CVxTabCtrl>(); }},
        {"radio", [](CVxDialog *) { return make<CVxRadioBox>(); }},
        {"customradio", [](CVxDialog *) { return make<CVxSelfDefineRadioBox>(); }},
        {"richtext", [](CVxDialog *) { return make<CVxRichText>(); }},
        {"link", [](CVxDialog *) { return make<CVxLink>(); }},
        {"memimage", [](CVxDialog *) { return make<CVxMemoryImage>(); }},
        {"storageimage", [](CVxDialog *) { return make<CVxStorageImage>(); }},
        {"storageimageex", [](CVxDialog *) { return make<CVxStorageImageEx>(); }},
        {"imgbtnsized", [](CVxDialog *) { return make<CVxImgbtnsized>(); }},
        {"imggray", [](CVxDialog *) { return make<CVxImgGray>(); }},
        {"imgex", [](CVxDialog *) { return make<CVxImageEx>(); }},
        {"imgrotale", [](CVxDialog *) { return make<CVxImageRotale>(); }},
        {"slider", [](CVxDialog *) { return make<VxSlider>(); }},
        {"dlgbtn",
         [](CVxDialog *self) -> std::unique_ptr<CVxWindow> {
             // Needs the creator before Load for the same reason as "dlg" above.
             auto d = std::make_unique<CVxDialogButton>();
             d->SetCreator(self->m_creator);
             return d;
         }},
        {"hicon", [](CVxDialog *) { return make<CVxHIcon>(); }},
    };
    for (const auto &entry : table)
        if (Is(tag, entry.tag))
            return entry.make(this);
    return m_creator ? m_creator->CreateControl(tag) : nullptr;
}

// Replaces the present children with those of the element list; a null list just empties the
// panel. Document order becomes drawing order, so a later sibling lies on top.
BOOL CVxDialog::LoadChildren(const TiXmlElement *first)
{
    // Arrives at DestroyChildren through ProcessMessage.
    SendMessage(fmwin::WM_DESTROY, 0, 0);
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        std::unique_ptr<CVxWindow> child = CreateChildByTag(e->Value());
        if (!child)
            continue;
        // Parent and host come before Load: a child container passes its own host on to the
        // grandchildren it creates there.
        child->SetParent(m_handle);
        child->SetContainer(m_host);
        // The result is not looked at, so a child stays in the tree even when its Load returns 0.
        child->Load(e);
        m_children.push_back(std::move(child));
    }
    return 1;
}

// Takes ownership of a control made in code and puts it on top of the others. The child must not
// be null. The returned pointer is borrowed: it stays valid when further children are added, but
// ends with WM_DESTROY or a reload.
CVxWindow *CVxDialog::AddChild(std::unique_ptr<CVxWindow> child)
{
    child->SetParent(m_handle);
    child->SetContainer(m_host);
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

// Searches the direct children, not deeper levels. Handle 0 is what a hit test returns for a miss,
// so it never matches a child.
CVxWindow *CVxDialog::ChildByHandle(std::uint32_t handle) const
{
    if (!handle)
        return nullptr;
    for (const auto &c : m_children)
        if (c->Handle() == handle)
            return c.get();
    return nullptr;
}

// Finds the topmost direct child at the point. The walk runs backwards because the last child is
// painted last; hidden and transparent children let the point through.
CVxWindow *CVxDialog::ChildUnder(POINT pt) const
{
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const CVxWindow &c = **it;
        if ((c.State() & kStateHidden) || c.Transparent())
            continue;
        // Naming the base class bypasses the override, so a container answers for its own area and
        // not through its descendants.
        if (c.CVxWindow::HitTest(pt))
            return it->get();
    }
    return nullptr;
}

void CVxDialog::OnNotify(UINT a, WPARAM b, LPARAM c)
{
    for (auto &child : m_children)
        child->OnNotify(a, b, c);
}

// The children received their own host when they were added, so a change has to be repeated down
// the tree.
void CVxDialog::SetContainer(HWND host)
{
    CVxWindow::SetContainer(host);
    for (auto &child : m_children)
        child->SetContainer(host);
}

// Returns the handle of the deepest control hit, the panel's own handle if no child claims the
// point, or 0 outside the panel. With m_onlyDrawChild set the children are skipped and the panel
// acts as a single target.
std::uint32_t CVxDialog::HitTest(POINT pt) const
{
    if (!CVxWindow::HitTest(pt))
        return 0;
    if (!m_onlyDrawChild) {
        // Two passes, each from top to bottom: floating children win over the rest whatever their
        // order. A floating child listed first is hit before an ordinary one listed last.
        for (const bool floating : {true, false}) {
            for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
                const CVxWindow &c = **it;
                if ((c.State() & kStateHidden) || c.Transparent())
                    continue;
                if (((c.SizeFlags() & kSizeFloating) != 0) != floating)
                    continue;
                if (const std::uint32_t hit = c.HitTest(pt))
                    return hit;
            }
        }
    }
    return m_handle;
}

// Draws the panel itself, then its visible children in list order. If the base class returns 0 the
// children are not drawn either.
BOOL CVxDialog::RedrawRegion(HDC dc, HRGN region)
{
    if (!CVxWindow::RedrawRegion(dc, region))
        return 0;
    // Opened after the early return above, so that each BeginTextPaint meets its EndTextPaint.
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    for (auto &child : m_children)
        if (!(child->State() & kStateHidden))
            child->RedrawRegion(dc, region);
    EndTextPaint(dc, &ctx);
    return 1;
}

// Checks all direct children before going into any container. If id 5 belongs to the last direct
// child and also to a control inside the first panel, the direct child is returned.
CVxWindow *CVxDialog::FindChildByCmdID(int id)
{
    for (auto &child : m_children)
        if (child->CommandId() == id)
            return child.get();
    // The cast relies on IsContainer being true just for classes derived from CVxContainerWnd.
    for (auto &child : m_children)
        if (child->IsContainer())
            if (CVxWindow *found = static_cast<CVxContainerWnd *>(child.get())->FindChildByCmdID(id))
                return found;
    return nullptr;
}

void CVxDialog::RepositionChildren()
{
    for (auto &child : m_children)
        RepositionChild(child.get());
}

// Brings the real windows below this panel in line with the tree, since skipping a hidden child in
// RedrawRegion does not hide a window of its own. One is shown if the caller asks for it, the
// panel is visible and the child is not hidden; nested containers receive the combined answer, so
// a hidden panel hides all real windows inside it.
void CVxDialog::ShowRealWindows(bool show)
{
    const bool visible = IsVisible(true);
    for (auto &child : m_children) {
        const bool w = show && visible && !(child->State() & kStateHidden);
        if (child->IsContainer())
            static_cast<CVxContainerWnd *>(child.get())->ShowRealWindows(w);
        else if (child->IsClass("realwnd") || child->IsClass("realwnd2"))
            static_cast<CVxRealWnd *>(child.get())->ShowRealWindow(w);
    }
}

BOOL CVxDialog::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    m_handled = 1;
    switch (message) {
    case fmwin::WM_WINDOWPOSCHANGED:
        // The panel takes its own new place before its children are laid out again.
        OnPlace(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        RepositionChildren();
        return 1;
    case fmwin::WM_DESTROY:
        DestroyChildren();
        return 1;
    // Nothing is drawn here; RedrawRegion paints the children.
    case fmwin::WM_PAINT:
        return 1;
    case fmwin::WM_SHOWWINDOW:
        // Must come before ShowRealWindows, which asks IsVisible and would otherwise see the old
        // state.
        SetVisible(wParam != 0);
        ShowRealWindows(wParam != 0);
        return 1;
    case fmwin::WM_MOUSEMOVE: {
        const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
        // Goes to each visible child under the point, not just the topmost, so overlapping
        // children all get the move.
        for (auto &child : m_children)
            if (!(child->State() & kStateHidden) && child->CVxWindow::HitTest(pt))
                child->SendMessage(message, wParam, lParam);
        return 1;
    }
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

// Makes the whole panel one target whose children are drawn but not hit. The flag is set after the
// load, so an "onlydrawchild" of 0 in the layout cannot undo it.
BOOL CVxDialogButton::Load(const TiXmlElement *element)
{
    const BOOL ok = CVxDialog::Load(element);
    m_onlyDrawChild = 1;
    return ok;
}

HRESULT CVxTab::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "title")) {
        // Kept as UTF-16, the form in which DrawTitle measures and draws it.
        m_title = Utf8ToWide(value ? value : "");
        return S_OK;
    }
    if (Is(name, "hide")) {
        m_hide = StrToInt(value ? value : "");
        return S_OK;
    }
    return E_FAIL;
}

// --- CVxTabCtrl ---

CVxTabCtrl::~CVxTabCtrl() { DestroyTabs(); }

// Works like DestroyChildren for the pages. m_cursel keeps its value, but GetTab then returns null
// for it, so painting and hit tests find no page.
void CVxTabCtrl::DestroyTabs()
{
    for (auto &tab : m_tabs)
        tab->SendMessage(fmwin::WM_DESTROY, 0, 0);
    m_tabs.clear();
}

// The attributes go first because LoadTabs needs the "cursel" given by the layout.
BOOL CVxTabCtrl::Load(const TiXmlElement *element)
{
    if (!CVxWindow::Load(element))
        return 0;
    return LoadTabs(element->FirstChildElement());
}

HRESULT CVxTabCtrl::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    const char *v = value ? value : "";
    // Holds addresses of this object's fields, so unlike the tag table it cannot be static. The
    // flag marks lengths that are converted by ScaleValue once, here; the others are stored as
    // written.
    const struct {
        const char *name;
        int *field;
        bool scaled;
    } ints[] = {{"cursel", &m_cursel, false},   {"tabwidth", &m_tabWidth, true}, {"tabheight", &m_tabHeight, true},
                {"tabpos", &m_tabPos, false},   {"tabspacing", &m_tabSpacing, false},
                {"vertfont", &m_vertFont, false}, {"framepos", &m_framePos, false},
                {"icon-x", &m_iconX, true},     {"icon-y", &m_iconY, true},      {"text-x", &m_textX, true},
                {"text-y", &m_textY, true}};
    for (const auto &i : ints)
        if (Is(name, i.name)) {
            *i.field = i.scaled ? ScaleValue(StrToInt(v)) : StrToInt(v);
            return S_OK;
        }
    // Just the names are stored; the skins are looked up each time they are measured or drawn.
    const struct {
        const char *name;
        std::string *field;
    } skins[] = {{"tabskin", &m_tabSkin}, {"frameskin", &m_frameSkin}, {"iconskin", &m_iconSkin},
                 {"splitterskin", &m_splitterSkin}};
    for (const auto &s : skins)
        if (Is(name, s.name)) {
            *s.field = v;
            return S_OK;
        }
    if (Is(name, "tabtext")) {
        m_tabText = ParseColor(v);
        return S_OK;
    }
    if (Is(name, "Selfont")) {
        m_selFont = VxFontPool::Instance().GetFont(std::uint16_t(ParseHex(v, -1)), false);
        return S_OK;
    }
    // An unknown word is refused and the present alignment stays.
    if (Is(name, "tabalign")) {
        if (Is(v, "top"))
            m_tabAlign = 0;
        else if (Is(v, "left"))
            m_tabAlign = 1;
        else
            return E_FAIL;
        return S_OK;
    }
    return E_FAIL;
}

// Rebuilds the pages from the "tab" elements and settles which one is selected. Other elements are
// skipped and use up no index.
BOOL CVxTabCtrl::LoadTabs(const TiXmlElement *first)
{
    SendMessage(fmwin::WM_DESTROY, 0, 0);
    int count = -1, firstShown = -1;
    bool need = true;
    for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
        if (!Is(e->Value(), "tab"))
            continue;
        auto tab = std::make_unique<CVxTab>();
        ++count;
        tab->SetParent(m_handle);
        tab->SetContainer(m_host);
        tab->Load(e);
        // Applied after Load so that it overrides a position in the page's own element; all pages
        // share the frame that OnPlaceFrame computes.
        tab->SetAttribute("pos", "0,0,-0,-0", 1);
        const bool show = need && !tab->Hidden();
        tab->SendMessage(fmwin::WM_SHOWWINDOW, show, 0);
        if (show) {
            firstShown = count;
            // Index 0 moves on to the first tab that is not hidden: with tab 0 hidden and tab 1
            // not, the selection becomes 1.
            if (m_cursel == 0)
                m_cursel = count;
            need = false;
        }
        m_tabs.push_back(std::move(tab));
    }
    // A later index from the layout that names a hidden tab falls back to the first one not
    // hidden. If all are hidden the index is kept.
    if (CVxTab *sel = GetTab(m_cursel); sel && sel->Hidden() && firstShown >= 0 && m_cursel > 0)
        m_cursel = firstShown;
    return 1;
}

// The one range check for tab indexes. The -1 of "no hover" and an index beyond the end both give
// null, which callers use as "no such tab".
CVxTab *CVxTabCtrl::GetTab(int index) const
{
    return index >= 0 && index < int(m_tabs.size()) ? m_tabs[std::size_t(index)].get() : nullptr;
}

SIZE CVxTabCtrl::TabSkinSize() const
{
    SIZE s;
    if (CVxSkinBase *skin = Skin(m_tabSkin))
        skin->GetSkinSize(&s);
    return s;
}

// Computes a tab's place in the strip; returns 0 for an index without a tab. Hidden tabs before it
// take no room. Example for a top strip with width 80, spacing 4 and tabpos 10: tab 2 with tab 1
// hidden has n = 1, so it starts 1 * 84 + 10 = 94 px from the left edge and ends at 174.
BOOL CVxTabCtrl::GetTabRect(int index, RECT *rect) const
{
    if (!GetTab(index) || !rect)
        return 0;
    const SIZE s = TabSkinSize();
    RECT r{m_rect.left, m_rect.top, m_rect.left + (m_tabWidth ? m_tabWidth : s.cx),
           m_rect.top + (m_tabHeight ? m_tabHeight : s.cy)};
    int n = 0;
    for (int i = 0; i < index; ++i)
        if (!m_tabs[std::size_t(i)]->Hidden())
            ++n;
    if (m_tabAlign == 0) {
        const int dx = n * (m_tabSpacing + m_tabWidth) + m_tabPos;
        r.left += dx;
        r.right += dx;
    } else {
        const int dy = n * (m_tabSpacing + m_tabHeight) + m_tabPos;
        r.top += dy;
        r.bottom += dy;
    }
    *rect = r;
    return 1;
}

// Cuts the strip off the given rectangle, at the top or at the left. The frame position shifts the
// cut: with tabs 30 high and a framepos of -1 the page area starts 29 px down and overlaps the
// strip by one pixel.
RECT CVxTabCtrl::PageArea(const RECT &r) const
{
    const SIZE s = TabSkinSize();
    RECT area = r;
    if (m_tabAlign == 0)
        area.top += m_framePos + (m_tabHeight ? m_tabHeight : s.cy);
    else
        area.left += (m_tabWidth ? m_tabWidth : s.cx) + m_framePos;
    return area;
}

void CVxTabCtrl::OnPlaceFrame(const fmwin::WINDOWPOS *pos)
{
    // Has to run first, because PageArea below works from m_rect.
    OnPlace(pos);
    const VxStyle *style = Style();
    m_frame = PageArea(m_rect);
    // The margins come off both sides: an area 300 wide with an xMargin of 5 leaves a frame of
    // 290.
    m_frame.left += style->xMargin;
    m_frame.right -= style->xMargin;
    m_frame.top += style->yMargin;
    m_frame.bottom -= style->yMargin;
    fmwin::WINDOWPOS framePos;
    framePos.x = m_frame.left;
    framePos.y = m_frame.top;
    framePos.cx = m_frame.width();
    framePos.cy = m_frame.height();
    framePos.flags = pos ? pos->flags : 0;
    // All pages are placed, including those not selected. The record lives on the stack, so a page
    // must not keep the pointer after the message.
    for (auto &tab : m_tabs)
        tab->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&framePos));
}

// Sends a tab notice to the host and waits for the answer. The owner replies by writing into the
// record, so cancel is read after the call. Callers that pass null for cancelled offer no veto. If
// the host is not a window nothing is sent and the result is 0.
LRESULT CVxTabCtrl::SendTabNotice(UINT code, int newIndex, int oldIndex, bool *cancelled)
{
    VxNmTab record;
    record.hdr.hwndFrom = m_host;
    record.hdr.code = code;
    record.id = m_id;
    record.newIndex = newIndex;
    record.oldIndex = oldIndex;
    LRESULT r = 0;
    if (fmwin::IsWindow(m_host))
        r = fmwin::SendMessageW(m_host, fmwin::WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&record));
    if (cancelled)
        *cancelled = record.cancel != 0;
    return r;
}

// Switches pages after asking the owner. Returns 0 on a veto or an index without a tab, and 1 if
// the tab is or already was selected. The notice goes out before these checks, so the owner may
// also be asked about the current tab or an invalid index.
BOOL CVxTabCtrl::SetCurSel(int index)
{
    bool cancelled = false;
    SendTabNotice(kNotifyTabSelChanging, index, m_cursel, &cancelled);
    if (cancelled)
        return 0;
    if (index == m_cursel)
        return 1;
    if (!GetTab(index))
        return 0;
    RECT r;
    // Both tabs need repainting, as they swap their selected and normal looks.
    if (GetTabRect(m_cursel, &r))
        NotifyInvalidateRect(r);
    if (GetTabRect(index, &r))
        NotifyInvalidateRect(r);
    // May be null, as the old index need not name a tab.
    if (CVxTab *old = GetTab(m_cursel))
        old->SendMessage(fmwin::WM_SHOWWINDOW, 0, 0);
    m_cursel = index;
    CVxTab *tab = GetTab(index);
    tab->SendMessage(fmwin::WM_SHOWWINDOW, 1, 0);
    // Lays the new page out in the current frame once it is visible.
    fmwin::WINDOWPOS pos;
    pos.x = m_frame.left;
    pos.y = m_frame.top;
    pos.cx = m_frame.width();
    pos.cy = m_frame.height();
    pos.flags = 0;
    tab->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    NotifyInvalidateRect(m_frame);
    return 1;
}

// Finds the tab that a click at the point would switch to, or -1. The selected tab is skipped, so
// it gets neither a click nor a hover. Right and bottom edges are exclusive, so tabs that touch
// never both match.
int CVxTabCtrl::TabAt(POINT pt) const
{
    for (int i = 0; i < TabCount(); ++i) {
        RECT r;
        if (m_tabs[std::size_t(i)]->Hidden() || i == m_cursel || !GetTabRect(i, &r))
            continue;
        if (pt.x >= r.left && pt.x < r.right && pt.y >= r.top && pt.y < r.bottom)
            return i;
    }
    return -1;
}

void CVxTabCtrl::SetContainer(HWND host)
{
    CVxWindow::SetContainer(host);
    for (auto &tab : m_tabs)
        tab->SetContainer(host);
}

// The hand stands for a tab that can be switched to, since m_hover is filled from TabAt.
void CVxTabCtrl::OnSetCursor() { SetCurrentCursor(m_hover != -1 ? kCursorHand : kCursorArrow); }

// Points in the strip or the margins belong to the control itself, which handles the tab clicks.
// Points in the frame are answered by the selected page, or by the control if there is none.
std::uint32_t CVxTabCtrl::HitTest(POINT pt) const
{
    if (!CVxWindow::HitTest(pt))
        return 0;
    const bool inFrame = pt.x >= m_frame.left && pt.x < m_frame.right && pt.y >= m_frame.top && pt.y < m_frame.bottom;
    if (!inFrame)
        return m_handle;
    const CVxTab *sel = GetTab(m_cursel);
    return sel ? sel->HitTest(pt) : m_handle;
}

// The selected page is drawn after the control and so lies over it; the other pages are not
// painted.
BOOL CVxTabCtrl::RedrawRegion(HDC dc, HRGN region)
{
    if (!CVxWindow::RedrawRegion(dc, region))
        return 0;
    if (CVxTab *sel = GetTab(m_cursel); sel && !sel->Hidden())
        sel->RedrawRegion(dc, region);
    return 1;
}

// Searches all pages, selected or not, one after another. Everything inside tab 0 is therefore
// checked before the id of tab 1 itself.
CVxWindow *CVxTabCtrl::FindChildByCmdID(int id)
{
    for (auto &tab : m_tabs) {
        if (tab->CommandId() == id)
            return tab.get();
        if (CVxWindow *found = tab->FindChildByCmdID(id))
            return found;
    }
    return nullptr;
}

// Real windows on the pages that are not selected are told to hide, whatever the caller asks.
void CVxTabCtrl::ShowRealWindows(bool show)
{
    for (int i = 0; i < TabCount(); ++i)
        m_tabs[std::size_t(i)]->ShowRealWindows(i == m_cursel ? show : false);
}

// Draws a title across the tab or, with m_vertFont set, as a column of single characters. The text
// offsets move the whole box without shrinking it.
void CVxTabCtrl::DrawTitle(HDC dc, const WString &title, RECT r)
{
    r.left += m_textX;
    r.right += m_textX;
    r.top += m_textY;
    r.bottom += m_textY;
    const VxStyle *style = Style();
    // Plain text is drawn if the style has no shadow and also if DrawShadowText reports failure,
    // so the title still appears.
    auto draw = [&](const char16_t *s, int n, RECT *box, UINT format) {
        if (!style->shadow || !DrawShadowText(dc, s, UINT(n), box, format, GetTextColor(dc), style->crshadow, 2, 2))
            DrawTextW(dc, s, n, box, format);
    };
    if (!m_vertFont) {
        draw(title.c_str(), int(title.size()), &r, 0x88A5);
        return;
    }
    // One character per line, the column centred in the tab.
    std::vector<SIZE> sizes;
    int widest = 0, total = 0;
    for (char16_t ch : title) {
        RECT calc{0, 0, 0, 0};
        DrawTextW(dc, &ch, 1, &calc, DT_CALCRECT | DT_SINGLELINE);
        SIZE s{calc.width(), calc.height()};
        sizes.push_back(s);
        widest = std::max<int>(widest, s.cx);
        total += s.cy;
    }
    // The code below reads sizes[0], which an empty title does not have.
    if (sizes.empty())
        return;
    const int n = int(sizes.size());
    RECT box;
    box.left = (r.left + r.right) / 2 - widest / 2;
    // n - 1 counts the 1 px gaps between characters. Three characters of 14 px make 42 + 2 = 44,
    // so in a tab from 30 to 130 the column starts at 80 - 22 = 58.
    box.top = (r.top + r.bottom) / 2 - (n - 1 + total) / 2;
    box.right = box.left + sizes[0].cx;
    box.bottom = box.top + sizes[0].cy;
    for (int i = 0; i < n; ++i) {
        // A copy is passed, so box remains the running position whatever the draw call does to its
        // rectangle.
        RECT cell = box;
        draw(&title[std::size_t(i)], 1, &cell, 0x25);
        box.top += sizes[std::size_t(i)].cy + 1;
        box.bottom += sizes[std::size_t(i)].cy + 1;
    }
}

// Paints the frame first, then the splitters and unselected tabs, and the selected tab last so
// that it lies over its neighbours. Text colour, font and background mode are put back, because
// others draw with the same device context.
void CVxTabCtrl::PaintStrip(HDC dc)
{
    CVxSkinBase *tabSkin = Skin(m_tabSkin), *iconSkin = Skin(m_iconSkin), *splitter = Skin(m_splitterSkin);
    SIZE iconSize, splitSize;
    if (iconSkin)
        iconSkin->GetSkinSize(&iconSize);
    if (splitter)
        splitter->GetSkinSize(&splitSize);
    if (CVxSkinBase *frame = Skin(m_frameSkin))
        frame->DrawEx(dc, PageArea(m_rect), 0, DpiAware(), 255);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // The tab colour comes first, then the control's own text colour, then the style's. If none is
    // set, the colour already in the device context stays.
    COLORREF colour = m_tabText != CLR_INVALID ? m_tabText : m_crtext != CLR_INVALID ? m_crtext : Style()->crtext;
    const COLORREF oldColour = GetTextColor(dc);
    if (colour != CLR_INVALID)
        SetTextColor(dc, colour);
    auto drawTab = [&](int i, int state) {
        RECT r;
        GetTabRect(i, &r);
        if (tabSkin)
            tabSkin->DrawEx(dc, r, state, DpiAware(), 255);
        if (iconSkin) {
            // Only the icon size is scaled here, as the offsets were scaled when read. The tab
            // index picks the icon's frame, so hidden tabs still count.
            const RECT ir{r.left + m_iconX, r.top + m_iconY, r.left + m_iconX + ScaleValue(iconSize.cx),
                          r.top + m_iconY + ScaleValue(iconSize.cy)};
            iconSkin->DrawEx(dc, ir, i, DpiAware(), 255);
        }
        DrawTitle(dc, m_tabs[std::size_t(i)]->Title(), r);
    };
    // Counts the visible tabs not yet passed. A splitter needs another tab after it, so three
    // visible tabs get two.
    int remaining = 0;
    for (auto &tab : m_tabs)
        remaining += tab->Hidden() ? 0 : 1;
    for (int i = 0; i < TabCount(); ++i) {
        if (m_tabs[std::size_t(i)]->Hidden())
            continue;
        RECT r;
        GetTabRect(i, &r);
        if (splitter && remaining > 1) {
            RECT s;
            if (m_tabAlign == 0) {
                // Centres the splitter in the gap: a tab ending at 100 with spacing 6 gives mid =
                // 103, and a splitter 2 px wide covers 102 to 104.
                const int gapLeft = r.right, gapRight = r.right + m_tabSpacing;
                const int mid = (gapLeft + gapRight) / 2;
                s = RECT{mid - splitSize.cx / 2, r.top, mid - splitSize.cx / 2 + splitSize.cx, r.bottom};
            } else {
                // Starts at the tab's lower edge and is cut to the gap if the skin is taller.
                s = RECT{r.left, r.bottom, r.right, r.bottom + std::min<int>(m_tabSpacing, splitSize.cy)};
            }
            splitter->DrawEx(dc, s, -1, DpiAware(), 255);
        }
        --remaining;
        if (i != m_cursel)
            drawTab(i, i == m_hover ? 1 : 0);
    }
    if (CVxTab *sel = GetTab(m_cursel); sel && !sel->Hidden()) {
        // The style's hover colour is used for the selected tab; a tab under the mouse changes
        // just its skin state.
        if (Style()->crhover != CLR_INVALID)
            SetTextColor(dc, Style()->crhover);
        HGDIOBJ oldFont = m_selFont ? SelectObject(dc, m_selFont) : nullptr;
        drawTab(m_cursel, 2);
        if (m_selFont)
            SelectObject(dc, oldFont);
    }
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
}

BOOL CVxTabCtrl::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    m_handled = 1;
    // Meaningful for mouse messages alone; for WM_WINDOWPOSCHANGED lParam is a pointer and pt is
    // not used.
    const POINT pt{fmwin::GET_X_LPARAM(lParam), fmwin::GET_Y_LPARAM(lParam)};
    switch (message) {
    case fmwin::WM_WINDOWPOSCHANGED:
        OnPlaceFrame(reinterpret_cast<const fmwin::WINDOWPOS *>(lParam));
        return 1;
    case fmwin::WM_PAINT:
        PaintStrip(reinterpret_cast<HDC>(wParam));
        return 1;
    case fmwin::WM_DESTROY:
        DestroyTabs();
        return 1;
    case fmwin::WM_SHOWWINDOW:
        SetVisible(wParam != 0);
        // The selected page follows the control's visibility; the others are already hidden.
        if (CVxTab *sel = GetTab(m_cursel))
            sel->SendMessage(message, wParam, lParam);
        return 1;
    case fmwin::WM_LBUTTONDOWN: {
        const int i = TabAt(pt);
        if (i >= 0)
            SetCurSel(i);
        return 1;
    }
    case fmwin::WM_MOUSEMOVE: {
        const int i = TabAt(pt);
        RECT r;
        if (i >= 0 && GetTabRect(i, &r))
            NotifyInvalidateRect(r);
        if (i != m_hover) {
            // With m_hover at -1 GetTabRect returns 0 and nothing is invalidated.
            if (GetTabRect(m_hover, &r))
                NotifyInvalidateRect(r);
            // Sent before m_hover changes, because the record carries both the new and the old
            // index.
            SendTabNotice(kNotifyTabHoverChange, i, m_hover, nullptr);
            m_hover = i;
        }
        return 1;
    }
    case fmwin::WM_MOUSELEAVE:
        // Clears the hover when the mouse leaves, and tells the owner just if a tab was hovered.
        if (m_hover != -1) {
            RECT r;
            if (GetTabRect(m_hover, &r))
                NotifyInvalidateRect(r);
            SendTabNotice(kNotifyTabHoverChange, -1, m_hover, nullptr);
            m_hover = -1;
        }
        return 1;
    default:
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
}

} // namespace vx

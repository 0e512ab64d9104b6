/*
 * Places a container's children in a single row or column, clips what they paint, and turns tag
 * names into controls. A layout pass walks the children, asks those that take part for their size
 * with WM_NCCALCSIZE, derives each place from the rectangle of the child placed before, and sends
 * it with WM_WINDOWPOSCHANGED. Attribute changes and child changes lead back to that same pass.
 * The drawable view answers paint and size requests from a reference-counted object. The creator
 * passes itself to several containers it makes, so that tags nested in them can be resolved as
 * well.
 */
#include "VxLayout.h"
#include "VxRealWnd.h"

#include "VxControls.h"
#include "VxListWnd.h"
#include "VxProgressWidgets.h"
#include "VxOwnerEvent.h"
#include "VxRichText.h"
#include "VxShapes.h"

#include <tinyxml.h>

namespace vx {

using attr::Is;

namespace VxWin {

// The base class sees the name first. The 0 and 1 returned for the layout's own integers are both
// non-negative, so a caller testing for >= 0 takes either as handled; an unknown name gives
// E_FAIL.
HRESULT VxLinearLayout::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxDialog::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    const int n = StrToInt(attr::Text(value));
    const struct {
        const char *name;
        int *field;
        bool relayout;
    } fields[] = {{"layout_orientation", &m_orientation, true}, {"layout_reverse", &m_reverse, true},
                  {"layout_space", &m_space, true},             {"clip_region", &m_clip, false},
                  {"wrap_content", &m_wrapContent, false}};
    for (const auto &f : fields) {
        if (!Is(name, f.name))
            continue;
        // Compared before the write, so that storing the same value again costs no pass.
        const bool changed = *f.field != n;
        *f.field = n;
        if (f.relayout && changed && !loading)
            RepositionChildren();
        return f.relayout ? 0 : 1;
    }
    return E_FAIL;
}

void VxLinearLayout::RepositionChildren()
{
    // Asks for the rectangle as it stands before the pass, which can move an edge of m_rect when
    // the content is wrapped.
    NotifyInvalidateRect(m_rect);
    Pass();
}

void VxLinearLayout::RepositionChild(CVxWindow *child)
{
    // A child's place depends on those before it, so a single child cannot be placed alone and the
    // whole pass runs.
    if (child)
        Pass();
}

void VxLinearLayout::OnChildChanged(CVxWindow *child, const char *)
{
    if (child)
        RepositionChildren();
}

// Each place is measured from the previous child's Rect(), so that child must have taken its own
// place first. With L.left 0, space 4, margins 2 left and 3 right, and widths 30 and 50, the first
// child gets x 2 and ends at 32, and the second gets 32 + 3 + 4 + 2 = 41.
void VxLinearLayout::Pass()
{
    if (m_orientation != 0 && m_orientation != 1)
        return;
    ++m_passes;
    const bool row = m_orientation == 0;
    const bool reverse = m_reverse != 0;
    RECT &L = m_rect;
    int acc = 0;
    CVxWindow *prev = nullptr;
    const int count = int(m_children.size());
    for (int k = 0; k < count; ++k) {
        // In reverse the last child is placed first, at the far edge, so the order seen on screen
        // stays that of m_children.
        CVxWindow *child = m_children[std::size_t(reverse ? count - 1 - k : k)].get();
        const VxLayoutParam &lp = child->LayoutParam();
        // A floating child is placed by the base class and does not become prev, so it takes no
        // room in the line.
        if (lp.isFloat == 1) {
            CVxDialog::RepositionChild(child);
            continue;
        }
        if ((child->State() & kStateHidden) && lp.placeHolder != 1)
            continue;
        SIZE size{L.width(), L.height()};
        child->SendMessage(fmwin::WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&size));
        const VxLayoutParam *pp = prev ? &prev->LayoutParam() : nullptr;
        const RECT pr = prev ? prev->Rect() : RECT{};
        int x, y;
        if (row) {
            // The edge the stacking starts from stays fixed and the opposite one moves out, so
            // places already given remain valid. L refers to m_rect, so this resizes the layout
            // itself.
            if (m_wrapContent) {
                acc += lp.marginLeft + lp.marginRight + m_space + size.cx;
                if (reverse)
                    L.left = L.right - acc;
                else
                    L.right = L.left + acc;
            }
            y = L.top + lp.marginTop;
            // Reverse example: with L.right 200, space 4, margins 2 left and 3 right, a child 50
            // wide gets 200 - 50 - 3 = 147, and the next, 30 wide, gets 147 - 4 - 2 - 30 - 3 =
            // 108.
            x = reverse ? (prev ? pr.left - m_space - pp->marginLeft : L.right) - size.cx - lp.marginRight
                        : (prev ? pr.right + pp->marginRight + m_space : L.left) + lp.marginLeft;
        } else {
            if (m_wrapContent) {
                acc += lp.marginTop + lp.marginBottom + m_space + size.cy;
                if (reverse)
                    L.top = L.bottom - acc;
                else
                    L.bottom = L.top + acc;
            }
            x = L.left + lp.marginLeft;
            y = reverse ? (prev ? pr.top - m_space - pp->marginTop : L.bottom) - size.cy - lp.marginBottom
                        : (prev ? pr.bottom + pp->marginBottom + m_space : L.top) + lp.marginTop;
        }
        fmwin::WINDOWPOS pos;
        pos.x = x;
        pos.y = y;
        pos.cx = size.cx;
        pos.cy = size.cy;
        pos.flags = kPlaceDirect;
        child->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
        prev = child;
    }
}

BOOL VxLinearLayout::RedrawRegion(HDC dc, HRGN region)
{
    if (!m_clip)
        return CVxDialog::RedrawRegion(dc, region);
    if (m_rect.width() <= 0 || m_rect.height() <= 0 || (region && !RectInRegion(region, &m_rect)))
        return 0;
    HRGN clip = CreateRectRgn(m_rect.left, m_rect.top, m_rect.right, m_rect.bottom);
    if (region)
        CombineRgn(clip, clip, region, RGN_AND);
    const int saved = SaveDC(dc);
    // Clip regions are in device units, while the children test against logical ones, so two
    // regions are needed. With a viewport origin of (10, 20), a logical 0,0,100,50 becomes
    // 10,20,110,70 on the device. List items shift that origin when they paint.
    HRGN deviceClip = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(deviceClip, clip, nullptr, RGN_COPY);
    POINT origin;
    if (GetViewportOrgEx(dc, &origin) && (origin.x || origin.y))
        OffsetRgn(deviceClip, origin.x, origin.y);
    ExtSelectClipRgn(dc, deviceClip, RGN_AND);
    const BOOL drawn = CVxDialog::RedrawRegion(dc, clip);
    RestoreDC(dc, saved);
    DeleteObject(deviceClip);
    DeleteObject(clip);
    return drawn;
}

} // namespace VxWin

VxDrawableView::~VxDrawableView()
{
    if (m_drawable)
        m_drawable->Release();
}

void VxDrawableView::SetDrawable(VxDrawable *drawable)
{
    // The new reference is taken before the old one is dropped: setting the same object again goes
    // from 1 to 2 and back to 1 instead of reaching 0 and deleting it.
    if (drawable)
        drawable->AddRef();
    if (m_drawable)
        m_drawable->Release();
    m_drawable = drawable;
}

BOOL VxDrawableView::NeedRedrawOnStateChange()
{
    if (m_drawable && m_drawable->GetStateCount() > 1)
        return 1;
    return CVxWindow::NeedRedrawOnStateChange();
}

BOOL VxDrawableView::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        if (m_drawable)
            m_drawable->Draw(reinterpret_cast<HDC>(wParam), this);
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        // The drawable's size replaces the one the base class computed, except when m_posCount is
        // 4.
        if (SIZE *size = reinterpret_cast<SIZE *>(lParam); size && m_drawable && m_posCount != 4)
            *size = m_drawable->GetSize();
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

VxToolkitCreator &VxToolkitCreator::Instance()
{
    static VxToolkitCreator creator;
    return creator;
}

// Returns null for a tag it does not know, which lets the caller try something else.
std::unique_ptr<CVxWindow> VxToolkitCreator::CreateControl(const char *tag)
{
    if (Is(tag, "listwnd") || Is(tag, "listitem")) {
        std::unique_ptr<CVxDialog> d;
        if (Is(tag, "listwnd"))
            d = std::make_unique<CVxListWnd>();
        else
            d = std::make_unique<CVxListItem>();
        d->SetCreator(this);
        return d;
    }
    if (Is(tag, "listscrollbar"))
        return std::make_unique<CVxWindowScollBar>();
    if (Is(tag, "linearlayout")) {
        auto layout = std::make_unique<VxWin::VxLinearLayout>();
        layout->SetCreator(this);
        return layout;
    }
    if (Is(tag, "drawableview"))
        return std::make_unique<VxDrawableView>();
    if (Is(tag, "ownereventdlg") || Is(tag, "sliderviewex") || Is(tag, "syncstatusbtn")) {
        std::unique_ptr<CVxDialog> d;
        if (Is(tag, "ownereventdlg"))
            d = std::make_unique<CVxOwnerEventDlg>();
        else if (Is(tag, "sliderviewex"))
            d = std::make_unique<CVxSliderViewEx>();
        else
            d = std::make_unique<CVxSyncStatusDlgBtn>();
        d->SetCreator(this);
        return d;
    }
    if (Is(tag, "rundrect"))
        return std::make_unique<CVxRoundRect>();
    if (Is(tag, "rundrectpath"))
        return std::make_unique<CVxRoundRectPath>();
    if (Is(tag, "expendimg"))
        return std::make_unique<CVxExpendImg>();
    if (Is(tag, "shadowtext"))
        return std::make_unique<CVXShadowText>();
    if (Is(tag, "imgex2"))
        return std::make_unique<CVxImageEx2>();
    if (Is(tag, "hrex"))
        return std::make_unique<CVxLineEx>();
    if (Is(tag, "dlgbtnEx2"))
        return std::make_unique<CVxDlgBtnEx2>(); // made without a creator: only built-in tags inside
    if (Is(tag, "lineviewex"))
        return std::make_unique<CVxLineViewEx>();
    if (Is(tag, "lineargradient"))
        return std::make_unique<LinearGradientCtrl>();
    if (Is(tag, "richtext2"))
        return std::make_unique<CVxRichText2Wnd>();
    if (Is(tag, "realwndex"))
        return std::make_unique<CVxRealWndEx>();
    if (Is(tag, "richtextex"))
        return std::make_unique<CVxRichTextEx>();
    if (Is(tag, "vxprogress"))
        return std::make_unique<KVxProgress>();
    if (Is(tag, "vxoptimizedlightprogress"))
        return std::make_unique<KOptimizedLightProgress>();
    if (Is(tag, "vxcolorprogress"))
        return std::make_unique<KColorProgress>();
    return nullptr;
}

} // namespace vx

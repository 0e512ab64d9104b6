/*
 * Drives a click-through layered pop-up from the messages of its owner window. Create makes the
 * pop-up once, ProcessOwnerMessage then chooses between hiding, moving and repainting it, and
 * Refresh works the state out again from the owner's style bits. Repaint draws into a 32-bit
 * bitmap and hands over pixels, place and size in one call, so the pop-up needs no paint handler.
 * m_shown gates the moves and the repaint after a drag, while m_dirty carries a repaint over to
 * the owner's next WM_PAINT.
 */
#include "VxShadow.h"

#include "VxSkin.h"

namespace vx {

namespace {

const char16_t kClassName[] = u"VxShadowWndClass";

void RegisterShadowClass()
{
    static bool registered = false;
    if (registered)
        return;
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = &fmwin::DefWindowProcW;
    wc.lpszClassName = kClassName;
    fmwin::RegisterClassExW(&wc);
    registered = true;
}

} // namespace

void CShadowWnd::Create(HWND owner)
{
    if (m_created)
        return;
    RegisterShadowClass();
    // The pop-up starts hidden with no size, and Repaint gives it both size and place. With the
    // two extended styles mouse clicks go through it to the window below.
    if (!m_shadow)
        m_shadow = fmwin::CreateWindowExW(fmwin::WS_EX_LAYERED | fmwin::WS_EX_TRANSPARENT, kClassName, u"", fmwin::WS_POPUP, 0,
                                          0, 0, 0, owner, nullptr, nullptr, nullptr);
    if (!m_owner)
        m_owner = owner;
    m_enabled = true;
    m_created = true;
}

bool CShadowWnd::OwnerRect(RECT *rect) const
{
    // An empty rectangle counts as a failure, so callers hide the shadow for it.
    return fmwin::GetWindowRect(m_owner, rect) && rect->width() > 0 && rect->height() > 0;
}

void CShadowWnd::ShowUnderOwner()
{
    if (!m_shadow)
        return;
    fmwin::ShowWindow(m_shadow, fmwin::SW_SHOWNA);
    // Shown last, it would cover its owner: it goes right under it.
    fmwin::SetWindowPos(m_shadow, m_owner, 0, 0, 0, 0, fmwin::SWP_NOMOVE | fmwin::SWP_NOSIZE | fmwin::SWP_NOACTIVATE);
}

void CShadowWnd::Hide()
{
    if (m_shadow)
        fmwin::ShowWindow(m_shadow, fmwin::SW_HIDE);
}

BOOL CShadowWnd::ProcessOwnerMessage(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (!m_created)
        return 1;
    switch (message) {
    case fmwin::WM_DESTROY:
        Hide();
        if (m_shadow)
            fmwin::DestroyWindow(m_shadow);
        m_shadow = nullptr;
        m_owner = nullptr;
        // Clearing this lets Create build a new pop-up for another owner.
        m_created = false;
        return 1;
    case fmwin::WM_SETTINGCHANGE:
        // Other wParam values end here; these three re-place the shadow just as a move does.
        if (wParam != 0 && wParam != 24 && wParam != 47)
            return 1;
        [[fallthrough]];
    case fmwin::WM_MOVE:
        if (m_shown) {
            RECT r;
            if (!OwnerRect(&r)) {
                Hide();
                m_shown = false;
            } else if (m_shadow) {
                // A move keeps the painted bitmap. An owner at 100, 50 with m_size 4 puts the
                // shadow at 96, 46.
                fmwin::SetWindowPos(m_shadow, m_owner, r.left - m_size, r.top - m_size, 0, 0,
                                    fmwin::SWP_NOSIZE | fmwin::SWP_NOACTIVATE);
            }
        }
        return 1;
    case fmwin::WM_SIZE: {
        if (wParam == kSizeMinimized) {
            Hide();
            m_shown = false;
            m_lastSizeType = wParam;
            return 1;
        }
        RECT r;
        if (!OwnerRect(&r)) {
            Hide();
            m_shown = false;
            return 1;
        }
        if (fmwin::GetWindowLongPtrW(m_owner, fmwin::GWL_STYLE) & fmwin::WS_VISIBLE) {
            m_ownerVisible = true;
            // Coming out of hiding, the shadow is painted before it is shown, so old pixels don't
            // appear. If it is already shown and the kind of sizing changes, as from restored to
            // maximised, the repaint waits for WM_PAINT.
            if (!m_shown) {
                m_shown = true;
                Repaint();
                ShowUnderOwner();
            } else if (wParam != m_lastSizeType) {
                m_dirty = true;
            } else {
                // A new size of the same kind: the shadow follows at once.
                Repaint();
            }
        }
        m_lastSizeType = wParam;
        return 1;
    }
    case fmwin::WM_PAINT:
        if (m_dirty) {
            Repaint();
            m_dirty = false;
        }
        return 1;
    case fmwin::WM_SHOWWINDOW:
        // Only hiding is handled here. The shadow comes back through WM_SIZE or Refresh.
        if (!wParam && m_enabled) {
            Hide();
            m_shown = false;
            m_ownerVisible = false;
        }
        return 1;
    case kWmMoving:
        return 1;
    case kWmExitSizeMove:
        if (m_shown)
            Repaint();
        return 1;
    default:
        return 0;
    }
}

void CShadowWnd::Refresh(HWND owner)
{
    if (!m_owner)
        m_owner = owner;
    m_shown = false;
    m_ownerVisible = false;
    const auto style = fmwin::GetWindowLongPtrW(m_owner, fmwin::GWL_STYLE);
    if (style & fmwin::WS_VISIBLE) {
        m_ownerVisible = true;
        if (!(style & kWsMinimize))
            m_shown = true;
    }
    if (m_shown) {
        Repaint();
        ShowUnderOwner();
    } else {
        Hide();
    }
}

void CShadowWnd::PaintDefault(HDC dc, const RECT &d)
{
    CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin("dlg_shadow");
    if (!skin)
        return;
    SIZE s;
    skin->GetSkinSize(&s);
    // The corner size c comes from the skin's width alone and serves for the height too. A skin 18
    // wide gives c = 8, and the edges are stretched from the one-pixel strip at 8. The middle
    // isn't drawn.
    const int sw = s.cx, sh = s.cy, c = (sw - 2) / 2;
    if (c <= 0)
        return;
    auto part = [&](int dl, int dt, int dr, int db, int sl, int st, int sr, int sb) {
        if (dr > dl && db > dt)
            skin->DrawPart(dc, RECT{dl, dt, dr, db}, RECT{sl, st, sr, sb});
    };
    part(d.left, d.top, d.left + c, d.top + c, 0, 0, c, c);
    part(d.right - c, d.top, d.right, d.top + c, sw - c, 0, sw, c);
    part(d.left, d.bottom - c, d.left + c, d.bottom, 0, sh - c, c, sh);
    part(d.right - c, d.bottom - c, d.right, d.bottom, sw - c, sh - c, sw, sh);
    part(d.left + c, d.top, d.right - c, d.top + c, c, 0, c + 1, c);
    part(d.left + c, d.bottom - c, d.right - c, d.bottom, c, sh - c, c + 1, sh);
    part(d.left, d.top + c, d.left + c, d.bottom - c, 0, c, c, c + 1);
    part(d.right - c, d.top + c, d.right, d.bottom - c, sw - c, c, sw, c + 1);
}

void CShadowWnd::Repaint()
{
    if (!m_shadow)
        return;
    RECT owner;
    if (!fmwin::GetWindowRect(m_owner, &owner))
        return;
    // An owner of 200 x 100 with m_size 4 needs a bitmap of 208 x 108.
    const int w = owner.width() + 2 * m_size, h = owner.height() + 2 * m_size;
    if (w <= 0 || h <= 0)
        return;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(w, h, 32, nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, w, h};
    if (!m_hook || m_hook->PaintShadow(dc, all))
        PaintDefault(dc, all);
    const POINT at{owner.left - m_size, owner.top - m_size};
    const SIZE size{w, h};
    const POINT source{0, 0};
    // The constant alpha of 255 leaves the fading to each pixel's own alpha.
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    fmwin::UpdateLayeredWindow(m_shadow, nullptr, &at, &size, dc, &source, 0, &blend, fmwin::ULW_ALPHA);
    // GDI won't delete a bitmap that is still selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

} // namespace vx

#include "Tray.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace upwell {

namespace tray = fmplat::tray;
using vx::RECT;
using vx::SIZE;

KSystemTray::~KSystemTray() = default;

tray::IconRecord KSystemTray::FillRecord() const
{
    tray::IconRecord r;
    r.window = uint64_t(reinterpret_cast<uintptr_t>(window));
    r.id = id;
    r.flags = flags;
    r.callbackMessage = callbackMessage;
    r.icon = icon;
    if (!tip.isEmpty())
        r.tip = tip.left(127);
    if (!balloonText.isEmpty())
        r.balloonText = balloonText.left(255);
    if (!balloonTitle.isEmpty())
        r.balloonTitle = balloonTitle.left(63);
    return r;
}

bool KSystemTray::Add()
{
    m_added = tray::NotifyIcon(tray::kAdd, FillRecord());
    return m_added;
}

bool KSystemTray::Remove()
{
    if (!m_added)
        return true;
    m_added = false;
    return tray::NotifyIcon(tray::kDelete, FillRecord());
}

bool KSystemTray::Refresh()
{
    if (m_added)
        return tray::NotifyIcon(tray::kModify, FillRecord());
    return Add();
}

bool KTrayIconLocator::FindToolbar(const KSystemTray &tray) const
{
    return tray.IsAdded();
}

int KTrayIconLocator::ButtonCount(const KSystemTray &tray) const
{
    return FindToolbar(tray) ? 1 : 0;
}

bool KTrayIconLocator::FindButton(const KSystemTray &tray, int index, const QString &expectedText, RECT *rect,
                                  tray::Edge *edge) const
{
    if (index != 0 || !tray.IsAdded() || tray.FillRecord().tip != expectedText)
        return false;
    QRect r;
    tray::Edge e = tray::Edge::Bottom;
    if (!tray::IconPlace(uint64_t(reinterpret_cast<uintptr_t>(tray.window)), tray.id, &r, &e) || r.isEmpty())
        return false;
    if (rect)
        *rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    if (edge)
        *edge = e;
    return true;
}

bool KTrayIconLocator::Locate(const KSystemTray &tray, RECT *rect, tray::Edge *edge) const
{
    const QString tip = tray.FillRecord().tip;
    for (int i = 0, n = ButtonCount(tray); i < n; ++i)
        if (FindButton(tray, i, tip, rect, edge))
            return true;
    return false;
}

RECT TaskbarFromEdge(tray::Edge edge, SIZE screen, const RECT &workArea)
{
    switch (edge) {
    case tray::Edge::Right:
        return RECT{std::clamp(workArea.right, 1, std::max(1, screen.cx - 1)), 0, screen.cx, screen.cy};
    case tray::Edge::Left:
        return RECT{0, 0, std::max(workArea.left, 1), screen.cy};
    case tray::Edge::Top:
        return RECT{0, 0, screen.cx, std::clamp(workArea.top, 1, std::max(1, screen.cy - 1))};
    case tray::Edge::Bottom:
        break;
    }
    return RECT{0, std::clamp(workArea.bottom, 0, std::max(0, screen.cy - 1)), screen.cx, screen.cy};
}

KTrayPopPlace PlaceTrayPop(const RECT &icon, SIZE pop, SIZE screen, const RECT *taskbar, const RECT &workArea)
{
    KTrayPopPlace place;
    const bool known = icon.right > icon.left && icon.bottom > icon.top;
    if (!known) {
        place.x = workArea.right - pop.cx;
        place.y = workArea.bottom - pop.cy;
    } else if (taskbar && taskbar->right - taskbar->left < screen.cx) {
        place.y = icon.top - 84;
        if (taskbar->left > 0) {
            place.x = icon.left - pop.cx;
            place.skin = kTrayPopSkinRight;
        } else {
            place.x = icon.right;
            place.skin = kTrayPopSkinLeft;
        }
    } else if (taskbar && taskbar->bottom < screen.cy) {
        place.x = icon.left - 224;
        place.y = icon.bottom;
        place.skin = kTrayPopSkinTop;
    } else {
        place.x = icon.left - 224;
        place.y = icon.top - pop.cy + 30;
    }
    // Keep the whole pop-up on the screen.
    place.x = std::max(0, std::min(place.x, screen.cx - pop.cx));
    place.y = std::max(0, std::min(place.y, screen.cy - pop.cy));
    return place;
}

SIZE ScreenSize()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); app && app->primaryScreen()) {
        const QRect g = app->primaryScreen()->geometry();
        return SIZE{g.width(), g.height()};
    }
    return SIZE{1920, 1080};
}

RECT ScreenWorkArea()
{
    RECT area{0, 0, 1920, 1040};
    fmwin::SystemParametersInfoW(fmwin::SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// --- KUpdateTrayPop -------------------------------------------------------------------

KUpdateTrayPop::KUpdateTrayPop() : CVxDialogViewEx(kLayoutId)
{
    SetPaintBorder(false);
    SetCreateShadow(false);
}

KUpdateTrayPop::~KUpdateTrayPop()
{
    Destroy();
}

fmwin::HWND KUpdateTrayPop::Create()
{
    return CreateFromLayout(nullptr);
}

void KUpdateTrayPop::Destroy()
{
    if (m_hWnd && fmwin::IsWindow(m_hWnd))
        fmwin::DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

void KUpdateTrayPop::ShowAt(const RECT &icon, const RECT *taskbar)
{
    if (!m_hWnd)
        return;
    RECT r;
    fmwin::GetWindowRect(m_hWnd, &r);
    const SIZE pop{r.right - r.left, r.bottom - r.top};
    const KTrayPopPlace place = PlaceTrayPop(icon, pop, ScreenSize(), taskbar, ScreenWorkArea());
    m_skin = place.skin;
    SetItemSkin(kIdBackground, place.skin);
    fmwin::MoveWindow(m_hWnd, place.x, place.y, pop.cx, pop.cy, 1);
    InvalidateAll();
}

void KUpdateTrayPop::Popup(const KSystemTray &tray, int hideAfterMs)
{
    if (!m_hWnd && !Create())
        return;
    RECT icon{0, 0, 0, 0};
    fmplat::tray::Edge edge = fmplat::tray::Edge::Bottom;
    if (KTrayIconLocator().Locate(tray, &icon, &edge)) {
        const RECT taskbar = TaskbarFromEdge(edge, ScreenSize(), ScreenWorkArea());
        ShowAt(icon, &taskbar);
    } else {
        ShowAt(icon, nullptr);
    }
    fmwin::SetTimer(m_hWnd, kTimerHide, fmwin::UINT(std::max(hideAfterMs, 0)), nullptr);
    fmwin::ShowWindow(m_hWnd, fmwin::SW_SHOWNOACTIVATE);
}

void KUpdateTrayPop::Hide()
{
    if (m_hWnd)
        fmwin::ShowWindow(m_hWnd, fmwin::SW_HIDE);
}

bool KUpdateTrayPop::IsShown() const
{
    return m_hWnd && fmwin::IsWindowVisible(m_hWnd);
}

vx::BOOL KUpdateTrayPop::ProcessWindowMessage(vx::HWND hwnd, vx::UINT message, vx::WPARAM wParam, vx::LPARAM lParam,
                                              vx::LRESULT &result)
{
    result = 0;
    if (message == vx::WM_INITDIALOG) {
        result = 1;
        return 1;
    }
    if (message == fmwin::WM_TIMER && wParam == kTimerHide) {
        fmwin::KillTimer(hwnd, kTimerHide);
        Hide();
        return 1;
    }
    if (message != fmwin::WM_NOTIFY || !lParam)
        return 0;
    const auto *nm = reinterpret_cast<const vx::VXNMCOMMAND *>(lParam);
    if (nm->hdr.idFrom != vx::kVxSelfNotifyId || nm->hdr.code != vx::VXNM_COMMAND)
        return 0;
    if (nm->uCmdID == uint32_t(kIdClose)) {
        Hide();
        return 1;
    }
    if (nm->uCmdID == uint32_t(kIdBody)) {
        Hide();
        if (clickRestores && mainWindow)
            fmwin::PostMessageW(mainWindow, kMsgRestore, 0, 0);
        return 1;
    }
    return 0;
}

void KUpdateTrayPop::PaintBorder(vx::HDC dc)
{
    VxDialogWindow::PaintBorder(dc);
}

} // namespace upwell

#include "Tray.h"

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

} // namespace upwell

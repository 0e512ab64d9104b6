/*
 * Keeps a map from (window, id) to a QSystemTrayIcon and its callback message, and turns add,
 * modify and delete into changes of that map. When an icon signals a click, its entry is looked up
 * again and the result goes to Notify, so a message number changed by a later modify is the one
 * sent. The host owns the icons and deletes them on kDelete or in its destructor.
 */
#include "tray/TrayQt.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QSystemTrayIcon>

namespace fmplat::tray {

QtHost::QtHost() = default;

QtHost::~QtHost()
{
    for (Icon &i : m_icons)
        delete i.icon;
}

void QtHost::set(Icon &icon, const IconRecord &r)
{
    // Only parts whose flag is set are taken over, so a modify may carry just a new tip and leave
    // the rest as it was.
    if (r.flags & kFlagMessage)
        icon.callbackMessage = r.callbackMessage;
    if ((r.flags & kFlagIcon) && !r.icon.isEmpty()) {
        QPixmap pixmap;
        if (pixmap.loadFromData(r.icon))
            icon.icon->setIcon(QIcon(pixmap));
    }
    if (r.flags & kFlagTip)
        icon.icon->setToolTip(r.tip);
    if ((r.flags & kFlagInfo) && !r.balloonText.isEmpty())
        icon.icon->showMessage(r.balloonTitle, r.balloonText);
}

bool QtHost::Apply(uint32_t operation, const IconRecord &r)
{
    const QPair<uint64_t, uint32_t> key(r.window, r.id);
    if (operation == kDelete) {
        auto it = m_icons.find(key);
        if (it == m_icons.end())
            return false;
        delete it->icon;
        m_icons.erase(it);
        return true;
    }
    if (operation == kModify) {
        auto it = m_icons.find(key);
        if (it == m_icons.end())
            return false;
        set(*it, r);
        return true;
    }
    if (m_icons.contains(key) || !QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    Icon icon;
    icon.icon = new QSystemTrayIcon();
    set(icon, r);
    // The lambdas outlive this call, so they capture copies of the key rather than the reference
    // r.
    const uint64_t window = r.window;
    const uint32_t id = r.id;
    QObject::connect(icon.icon, &QSystemTrayIcon::activated, [this, window, id](QSystemTrayIcon::ActivationReason why) {
        const uint32_t message = m_icons.value(qMakePair(window, id)).callbackMessage;
        const uint32_t notice = why == QSystemTrayIcon::DoubleClick ? kLButtonDblClk
                                : why == QSystemTrayIcon::Context   ? kRButtonUp
                                                                    : kLButtonUp;
        Notify(window, message, id, notice);
    });
    QObject::connect(icon.icon, &QSystemTrayIcon::messageClicked, [this, window, id] {
        Notify(window, m_icons.value(qMakePair(window, id)).callbackMessage, id, kBalloonUserClick);
    });
    icon.icon->show();
    m_icons.insert(key, icon);
    return true;
}

bool QtHost::Place(uint64_t window, uint32_t id, QRect *rect, Edge *edge)
{
    const auto it = m_icons.constFind(qMakePair(window, id));
    if (it == m_icons.constEnd())
        return false;
    const QRect r = it->icon->geometry();
    QScreen *screen = QGuiApplication::screenAt(r.center());
    if (r.isEmpty() || !screen)
        return false;
    // The distances are listed in the order of Edge, so the index casts straight to it. On a
    // 1920x1080 screen at the origin, a 24x24 icon at (1800, 1050) gives 6, 1050, 1800 and 96:
    // index 0, Bottom. A tie keeps the earlier edge.
    const QRect s = screen->geometry();
    // The panel lies along the screen edge the icon is nearest to.
    const int distances[] = {s.bottom() - r.bottom(), r.top() - s.top(), r.left() - s.left(), s.right() - r.right()};
    int nearest = 0;
    for (int i = 1; i < 4; ++i)
        if (distances[i] < distances[nearest])
            nearest = i;
    if (rect)
        *rect = r;
    if (edge)
        *edge = static_cast<Edge>(nearest);
    return true;
}

} // namespace fmplat::tray

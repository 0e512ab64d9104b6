#include "MWinFrameBase.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

namespace {
struct Overlay {
    QPointer<QWidget> widget;
    QSet<const void *> requesters;
};
QHash<QWidget *, Overlay> &overlays()
{
    static QHash<QWidget *, Overlay> map;
    return map;
}
} // namespace

void MWinFrameBase::setDarkened(QWidget *window, const void *requester, bool on)
{
    if (!window)
        return;
    Overlay &o = overlays()[window];
    if (on)
        o.requesters.insert(requester);
    else
        o.requesters.remove(requester);
    if (!o.requesters.isEmpty()) {
        if (!o.widget) {
            o.widget = new QWidget(window);
            o.widget->setStyleSheet("background-color: rgba(0, 0, 0, 96);");
            o.widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
        o.widget->setGeometry(window->rect());
        o.widget->raise();
        o.widget->show();
    } else {
        delete o.widget.data();
        overlays().remove(window);
    }
}

bool MWinFrameBase::isDarkened(QWidget *window)
{
    return overlays().contains(window) && !overlays()[window].requesters.isEmpty();
}

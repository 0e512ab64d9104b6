/*
 * Swallows Return and Enter presses aimed at push buttons by reporting them as handled, and
 * signals mouse releases before passing them on for normal delivery.
 */
#include "MApplication.h"

#include <QKeyEvent>
#include <QPushButton>

bool MApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QPushButton *>(receiver))
            return true;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        emit mouseButtonRelease(receiver, event);
    }
    return QApplication::notify(receiver, event);
}

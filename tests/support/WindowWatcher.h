// Calls a handler once for every top-level window that shows while the
// watcher lives: caught by its Show event (so a window that comes and goes
// between two polls is still seen) and by a poll every 20 ms (for windows
// already up when the watcher started). A window is handled again only if
// it is a new one at a freed address. Tests use it to answer modal boxes.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

class WindowWatcher : public QObject {
public:
    explicit WindowWatcher(std::function<void(QWidget *)> onWindow) : m_onWindow(std::move(onWindow))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    handle(w);
        });
        m_timer.start(20);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget *>(object)->isWindow())
            handle(static_cast<QWidget *>(object));
        return false;
    }

private:
    void handle(QWidget *w)
    {
        if (m_seen.contains(w))
            return;
        m_seen.insert(w);
        // A window made later may get the address of one that is gone.
        connect(w, &QObject::destroyed, this, [this, w] { m_seen.remove(w); });
        m_onWindow(w);
    }
    std::function<void(QWidget *)> m_onWindow;
    QTimer m_timer;
    QSet<QWidget *> m_seen;
};

#include "WinUiPrivate.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include <map>
#include <memory>

namespace fmwin::detail::native {

namespace {

UINT virtualKey(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return UINT(key);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Tab: return 0x09;
    case Qt::Key_Backspace: return 0x08;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Delete: return 0x2E;
    default: return 0;
    }
}

class SurfaceWindow : public QWindow {
public:
    SurfaceWindow(HWND hwnd, bool layered) : m_hwnd(hwnd), m_store(this)
    {
        setFlags(Qt::Window | Qt::FramelessWindowHint);
        if (layered) {
            QSurfaceFormat f = format();
            f.setAlphaBufferSize(8);
            setFormat(f);
        }
    }

    void present(const QImage &img)
    {
        m_image = img;
        paint();
    }

protected:
    void exposeEvent(QExposeEvent *) override { paint(); }

    void mouseMoveEvent(QMouseEvent *e) override { inject(headless::Mouse::Move, e); }
    void mousePressEvent(QMouseEvent *e) override
    {
        inject(e->button() == Qt::RightButton ? headless::Mouse::RightDown : headless::Mouse::LeftDown, e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        inject(e->button() == Qt::RightButton ? headless::Mouse::RightUp : headless::Mouse::LeftUp, e);
    }
    void wheelEvent(QWheelEvent *e) override
    {
        const QPoint g = e->globalPosition().toPoint();
        headless::injectWheel(g.x(), g.y(), e->angleDelta().y());
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (const UINT vk = virtualKey(e->key()))
            postKey(vk, true);
    }
    void keyReleaseEvent(QKeyEvent *e) override
    {
        if (const UINT vk = virtualKey(e->key()))
            postKey(vk, false);
    }
    bool event(QEvent *e) override
    {
        // Leaving to the desktop: the pointer is over none of our windows.
        if (e->type() == QEvent::Leave && !GetCapture())
            headless::injectMouse(headless::Mouse::Move, -32768, -32768);
        return QWindow::event(e);
    }

private:
    void inject(headless::Mouse what, QMouseEvent *e)
    {
        const QPoint g = e->globalPos();
        headless::injectMouse(what, g.x(), g.y());
    }

    void paint()
    {
        if (!isExposed() || m_image.isNull())
            return;
        const QRect area(QPoint(0, 0), size());
        m_store.resize(size());
        m_store.beginPaint(area);
        {
            QPainter p(m_store.paintDevice());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(area, Qt::transparent);
            p.drawImage(0, 0, m_image);
        }
        m_store.endPaint();
        m_store.flush(area);
    }

    HWND m_hwnd;
    QBackingStore m_store;
    QImage m_image;
};

std::map<HWND, std::unique_ptr<SurfaceWindow>> &windows()
{
    static std::map<HWND, std::unique_ptr<SurfaceWindow>> all;
    return all;
}

bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

SurfaceWindow *find(HWND hwnd)
{
    auto it = windows().find(hwnd);
    return it == windows().end() ? nullptr : it->second.get();
}

} // namespace

bool enabled()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()) || !onGuiThread())
        return false;
    if (qgetenv("FM_WINUI_BACKEND") == "headless")
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void show(HWND hwnd, const QRect &rect, bool layered, bool visible)
{
    if (!enabled())
        return;
    SurfaceWindow *w = find(hwnd);
    if (!w) {
        if (!visible)
            return;
        auto made = std::make_unique<SurfaceWindow>(hwnd, layered);
        w = made.get();
        windows()[hwnd] = std::move(made);
    }
    w->setGeometry(rect);
    w->setVisible(visible);
}

void setGeometry(HWND hwnd, const QRect &rect)
{
    if (SurfaceWindow *w = enabled() ? find(hwnd) : nullptr)
        w->setGeometry(rect);
}

void present(HWND hwnd, const QImage &surface)
{
    if (SurfaceWindow *w = enabled() ? find(hwnd) : nullptr)
        w->present(surface);
}

void destroy(HWND hwnd)
{
    if (onGuiThread())
        windows().erase(hwnd);
}

void processEvents()
{
    if (enabled())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace fmwin::detail::native

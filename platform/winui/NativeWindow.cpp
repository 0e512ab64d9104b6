/*
 * Puts windows of the HWND layer on a real display, each backed by a QWindow kept in a map under
 * its handle. Calls that change a window pack their work into onGui, which runs it at once on the
 * GUI thread or queues it there, so the map and the QWindows need no lock. Pixels come in as a
 * QImage through present and reach the screen through a backing store. Qt input goes the other
 * way, into the headless inject functions and postKey, so real and injected input take the same
 * path. Handles can be reused, so show and destroy carry a generation number that tells an old
 * window from a new one at the same address.
 */
#include "WinUiPrivate.h"
#include "system/TestSettings.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QThread>
#include <QWindow>

#include <QCursor>
#include <QMetaObject>

#include <xcb/xcb.h>

#include <cstdlib>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace fmwin::detail::native {

namespace {

// Letters and digits need no table, since Qt and the virtual-key codes both use the upper-case
// ASCII value: Qt::Key_A is 0x41 and passes through unchanged. The result 0 means the key has no
// mapping here, and the key handlers then drop it.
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
    SurfaceWindow(bool layered, Kind kind, bool topmost) : m_store(this)
    {
        // Tips and menus never take the focus from the window they belong to;
        // the keys a menu reads reach it through the focus of this layer.
        Qt::WindowFlags flags = kind == Kind::Window ? Qt::Window | Qt::FramelessWindowHint
                                                     : Qt::ToolTip | Qt::FramelessWindowHint;
        if (kind == Kind::Overlay)
            flags |= Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
        if (topmost)
            flags |= Qt::WindowStaysOnTopHint;
        setFlags(flags);
        // The format counts only if it is set before the platform window exists, hence here and
        // not at the first show. Without an alpha channel the transparent parts of the image could
        // not show what lies behind.
        if (layered) {
            QSurfaceFormat f = format();
            f.setAlphaBufferSize(8);
            setFormat(f);
        }
    }

    void present(const QImage &img)
    {
        // The image is kept so that a later expose event can draw again without asking the
        // window's owner for its pixels.
        m_image = img;
        paint();
    }

protected:
    void exposeEvent(QExposeEvent *) override { paint(); }

    void mouseMoveEvent(QMouseEvent *e) override { inject(headless::Mouse::Move, e); }
    void mousePressEvent(QMouseEvent *e) override
    {
        // Only the right button is told apart; a press of any other button is passed on as the
        // left one, and the release below follows the same rule so that the pairs match.
        inject(e->button() == Qt::RightButton ? headless::Mouse::RightDown : headless::Mouse::LeftDown, e);
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        inject(e->button() == Qt::RightButton ? headless::Mouse::RightUp : headless::Mouse::LeftUp, e);
    }
    void wheelEvent(QWheelEvent *e) override
    {
        // The layer keeps the pointer in screen coordinates, so the global position is passed and
        // not the one within this QWindow.
        const QPoint g = e->globalPosition().toPoint();
        headless::injectWheel(g.x(), g.y(), e->angleDelta().y());
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        // postKey sends the key to the window holding the focus of this layer, which need not be
        // the one behind this QWindow.
        if (const UINT vk = virtualKey(e->key()))
            postKey(vk, true);
    }
    void keyReleaseEvent(QKeyEvent *e) override
    {
        if (const UINT vk = virtualKey(e->key()))
            postKey(vk, false);
    }
    // The far point lies outside ordinary window rectangles, so injectMouse finds nothing under
    // the pointer and posts the leave message to the hovered window. During a capture this is
    // skipped, because the capturing window learns of the leave in ReleaseCapture.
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
        // An image that arrives before the window is exposed is not lost: it waits in m_image
        // until exposeEvent calls here again.
        if (!isExposed() || m_image.isNull())
            return;
        const QRect area(QPoint(0, 0), size());
        m_store.resize(size());
        m_store.beginPaint(area);
        {
            // The inner scope ends the painter before endPaint, which must not run while a painter
            // is active on the device.
            QPainter p(m_store.paintDevice());
            // Source mode replaces the pixels together with their alpha. Blending would leave the
            // previous frame visible through the transparent parts, and the fill would change
            // nothing.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(area, Qt::transparent);
            p.drawImage(0, 0, m_image);
        }
        m_store.endPaint();
        m_store.flush(area);
    }

    QBackingStore m_store;
    QImage m_image;
};

// Touched on the GUI thread only. Emptied while the application object goes,
// before the display connection does, for windows the program left open.
struct Entry {
    // Taken from the window's creation counter, so a higher number means a newer window.
    quint64 generation;
    std::unique_ptr<SurfaceWindow> window;
};

std::map<HWND, Entry> &windows()
{
    // The post routine is registered once, on the first call, and runs while the application
    // object is being destroyed; the map itself lives longer but is empty by then.
    static std::map<HWND, Entry> all;
    static const bool cleanup = [] {
        qAddPostRoutine([] { all.clear(); });
        return true;
    }();
    (void)cleanup;
    return all;
}

// The last shape asked for, kept so that a window made later starts with it.
int g_shape = Qt::ArrowCursor; // GUI thread

bool onGuiThread()
{
    // Also false when there is no application object, in which case onGui drops the work.
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

SurfaceWindow *find(HWND hwnd)
{
    auto it = windows().find(hwnd);
    return it == windows().end() ? nullptr : it->second.window.get();
}

using Clock = std::chrono::steady_clock;
std::atomic<int> g_pending{0};
// The moment the number of waiting jobs rose from 0, in clock ticks; 0 means that nothing waits.
std::atomic<Clock::rep> g_pendingSince{0};
std::atomic<bool> g_warned{false};

// Windows of other threads: their work is queued to the GUI thread in the
// order it was asked for, and runs when that thread next runs events.
void onGui(std::function<void()> work)
{
    // Work from the GUI thread runs before the call returns, and so ahead of jobs that other
    // threads have already queued.
    if (onGuiThread()) {
        work();
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    if (g_pending++ == 0)
        g_pendingSince = Clock::now().time_since_epoch().count();
    // The count drops only after the job has run, so a job that is still waiting or running keeps
    // checkGuiThread's clock going.
    QMetaObject::invokeMethod(app, [work = std::move(work)] {
        work();
        if (--g_pending == 0)
            g_pendingSince = 0;
    }, Qt::QueuedConnection);
}

// Whether a compositing manager runs on the X display: without one the
// transparent parts of a window show black, so an overlay (a drop shadow)
// would draw a dark frame instead of a shadow. Asked on each show (a
// compositor may start or stop); the connection stays open.
bool compositing()
{
    static xcb_connection_t *connection = nullptr;
    static int screen = 0;
    static bool tried = false;
    // The connection is tried once per process; a failure is remembered and later calls answer
    // false without trying again.
    if (!tried) {
        tried = true;
        if (qgetenv("DISPLAY").isEmpty())
            return false;
        connection = xcb_connect(nullptr, &screen);
        if (xcb_connection_has_error(connection)) {
            // xcb_connect returns an object even when it fails, and that object still has to be
            // released.
            xcb_disconnect(connection);
            connection = nullptr;
        }
    }
    if (!connection)
        return false;
    // A compositing manager owns a selection named after its screen, for instance _NET_WM_CM_S0 on
    // screen 0. The atom is only looked up, not created: if no client ever made it, there is no
    // owner to ask for.
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(screen);
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return false;
    bool owned = false;
    if (atom->atom != XCB_ATOM_NONE) {
        xcb_get_selection_owner_reply_t *owner =
            xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom), nullptr);
        owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
    }
    std::free(atom);
    return owned;
}

} // namespace

bool enabled()
{
    // Read once, so changing the setting after the first call has no effect.
    static const bool headlessSetting = fmplat::TestSettingBytes(fmplat::TestSetting::WinUiBackend) == "headless";
    if (headlessSetting || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void show(HWND hwnd, quint64 generation, const QRect &rect, bool layered, bool visible, Kind kind, bool topmost)
{
    if (!enabled())
        return;
    onGui([=] {
        // With generation 7 stored, a late call carrying 5 is ignored, while one carrying 9 first
        // removes the old QWindow and then makes its own.
        auto it = windows().find(hwnd);
        if (it != windows().end() && it->second.generation > generation)
            return; // late work of a window gone before a newer one took its address
        if (it != windows().end() && it->second.generation < generation)
            windows().erase(it);
        SurfaceWindow *w = find(hwnd);
        if (!w) {
            // Hiding a window that has no QWindow creates nothing, and an overlay on X without a
            // compositor stays unmade until a later show finds one.
            if (!visible || (kind == Kind::Overlay && QGuiApplication::platformName() == QLatin1String("xcb") && !compositing()))
                return;
            auto made = std::make_unique<SurfaceWindow>(layered, kind, topmost);
            w = made.get();
            w->setCursor(QCursor(Qt::CursorShape(g_shape)));
            windows()[hwnd] = Entry{generation, std::move(made)};
            // What was painted before the window was made shows at once.
            const QImage img = headless::surface(hwnd);
            if (!img.isNull())
                w->present(img);
        }
        // The geometry is set before the window becomes visible, so it does not appear in one
        // place and then jump to another.
        w->setGeometry(rect);
        w->setVisible(visible);
    });
}

void setGeometry(HWND hwnd, const QRect &rect)
{
    if (!enabled())
        return;
    onGui([=] {
        if (SurfaceWindow *w = find(hwnd))
            w->setGeometry(rect);
    });
}

void present(HWND hwnd, const QImage &surface)
{
    if (!enabled())
        return;
    // Images for a window without a QWindow are dropped here; show fetches the current surface
    // when it makes one.
    onGui([=] {
        if (SurfaceWindow *w = find(hwnd))
            w->present(surface);
    });
}

void raise(HWND hwnd, bool activate)
{
    if (!enabled())
        return;
    onGui([=] {
        if (SurfaceWindow *w = find(hwnd)) {
            w->raise();
            if (activate)
                w->requestActivate();
        }
    });
}

void stackUnder(HWND hwnd, HWND above)
{
    if (!enabled())
        return;
    onGui([=] {
        // The display stacks by raising: hwnd first, then the one above it.
        SurfaceWindow *w = find(hwnd), *a = find(above);
        if (w && a) {
            w->raise();
            a->raise();
        }
    });
}

void destroy(HWND hwnd, quint64 generation)
{
    if (!QCoreApplication::instance())
        return;
    onGui([=] {
        auto it = windows().find(hwnd);
        // Only the exact generation is removed, so a late destroy of an old window leaves a newer
        // one at the same address alone.
        if (it != windows().end() && it->second.generation == generation)
            windows().erase(it);
    });
}

void setCursor(int shape)
{
    if (!enabled())
        return;
    onGui([=] {
        g_shape = shape;
        for (auto &[h, e] : windows())
            e.window->setCursor(QCursor(Qt::CursorShape(shape)));
    });
}

void checkGuiThread()
{
    // Read once into a local, because the GUI thread may set it back to 0 between the test and the
    // subtraction.
    const Clock::rep since = g_pendingSince.load();
    if (onGuiThread() || !since || g_warned)
        return;
    // The exchange lets a single thread print the warning even when several get here together.
    if (Clock::now() - Clock::time_point(Clock::duration(since)) > std::chrono::seconds(3) && !g_warned.exchange(true))
        qWarning("fmwin: the GUI thread has run no events for 3 s; windows of other threads neither show nor get "
                 "input until it runs GetMessageW, PeekMessageW or a Qt event loop");
}

void processEvents()
{
    // Limited to about 5 ms, since message loops call this on every round and must get back to
    // their own queue.
    if (enabled() && onGuiThread())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace fmwin::detail::native

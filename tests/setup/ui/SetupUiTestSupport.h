// Shared by setup's window tests: a Qt Gui application on the offscreen
// platform (windows stay in memory, input is injected), the pictures and the
// shipped English texts, and a message pump.
#pragma once

#include "InstallWindows.h"
#include "SetupArt.h"
#include "UiData.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>

namespace setuptest {

inline void ensureApp()
{
    static QGuiApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_setup_ui";
        static char *argv[] = {name, nullptr};
        auto *a = new QGuiApplication(argc, argv);
        setup::RegisterSetupArt();
        size_t size = 0;
        const char *data = setup::ShippedUiData(&size);
        setup::LoadUiData(setup::Ui(), QStringLiteral("en"), QByteArray(data, int(size)), nullptr, QString());
        return a;
    }();
    (void)app;
}

// Serves messages for ms milliseconds, or until done holds.
inline bool pump(int ms, const std::function<bool()> &done = {})
{
    QElapsedTimer t;
    t.start();
    fmwin::MSG msg;
    while (t.elapsed() < ms) {
        while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE)) {
            fmwin::TranslateMessage(&msg);
            fmwin::DispatchMessageW(&msg);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (done && done())
            return true;
    }
    return !done;
}

// Screen position of a content point of a window.
inline QPoint screenPoint(const mui::MUIWin &win, int contentX, int contentY)
{
    fmwin::RECT r{};
    fmwin::GetWindowRect(win.hwnd, &r);
    return {int(r.left) + win.marginLeft + contentX, int(r.top) + win.marginTop + contentY};
}

inline void mouse(fmwin::headless::Mouse what, const QPoint &p)
{
    fmwin::headless::injectMouse(what, p.x(), p.y());
    pump(30);
}

// The centre of a control on the screen.
inline QPoint centreOf(const mui::IMUIChild &c)
{
    return screenPoint(*c.owner, c.x + c.width / 2, c.y + c.height / 2);
}

inline void click(const mui::IMUIChild &c)
{
    const QPoint p = centreOf(c);
    mouse(fmwin::headless::Mouse::Move, p);
    mouse(fmwin::headless::Mouse::LeftDown, p);
    mouse(fmwin::headless::Mouse::LeftUp, p);
}

} // namespace setuptest

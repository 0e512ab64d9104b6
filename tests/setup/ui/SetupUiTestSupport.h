// Shared by setup's window tests: a Qt Gui application on the offscreen
// platform (windows stay in memory, input is injected), the pictures and the
// shipped English texts, and a message pump.
#pragma once

#include "InstallWindows.h"
#include "SetupArt.h"
#include "UiData.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <chrono>
#include <functional>
#include <thread>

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

// Queues a click on a control without serving it: for a helper window's
// timer, whose clicks the loop that runs (a modal box's) serves.
inline void clickQueued(const mui::IMUIChild &c)
{
    const QPoint p = centreOf(c);
    fmwin::headless::injectMouse(fmwin::headless::Mouse::Move, p.x(), p.y());
    fmwin::headless::injectMouse(fmwin::headless::Mouse::LeftDown, p.x(), p.y());
    fmwin::headless::injectMouse(fmwin::headless::Mouse::LeftUp, p.x(), p.y());
}

inline void click(const mui::IMUIChild &c)
{
    const QPoint p = centreOf(c);
    mouse(fmwin::headless::Mouse::Move, p);
    mouse(fmwin::headless::Mouse::LeftDown, p);
    mouse(fmwin::headless::Mouse::LeftUp, p);
}

// A stand-in worker (test builds only) that walks the progress page through a
// download and an unpacking without installing anything; succeed says how it ends.
inline void RunTestWorker(setup::InstallProgress &progress, fmwin::HWND page, bool succeed, int stepMs)
{
    const auto pause = [stepMs] { std::this_thread::sleep_for(std::chrono::milliseconds(stepMs)); };
    fmwin::PostMessageW(page, setup::kMsgDownloadStarts, 0, 0);
    for (int i = 0; i <= 20; ++i) {
        if (progress.OnProgress(i * 5.0, 100.0)) {
            progress.SetError(setup::Ui().Str("Download_Install_Package_Fail_Text"));
            progress.finished = 1;
            return;
        }
        pause();
    }
    progress.downloadPhase = 0;
    progress.unpackPhase = 1;
    fmwin::PostMessageW(page, setup::kMsgUnpackStarts, 0, 0);
    for (unsigned p = 0; p <= 100; p += 10) {
        progress.unpackPercent = p;
        pause();
    }
    if (succeed)
        progress.succeeded = 1;
    else
        progress.SetError(setup::Ui().Str("Unzip_Fail_Text_Code") + QStringLiteral("2"));
    progress.finished = 1;
}

} // namespace setuptest

// Windows on an X display (Xvfb): what a window paints shows on the screen,
// and the display's mouse and key events arrive as messages in order.
#include "WinUi.h"

#include "../gdi/GdiTestSupport.h"

#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace fmwin;

namespace {

std::vector<UINT> g_log;
std::vector<LPARAM> g_params;

LRESULT paintingProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(h, &ps);
        fmgdi::HBRUSH red = fmgdi::CreateSolidBrush(fmgdi::RGB(220, 20, 30));
        RECT all{0, 0, 120, 80};
        fmgdi::FillRect(dc, &all, red);
        EndPaint(h, &ps);
        fmgdi::DeleteObject(red);
        g_log.push_back(m);
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_KEYUP:
        g_log.push_back(m);
        g_params.push_back(l);
        return 0;
    default:
        return DefWindowProcW(h, m, w, l);
    }
}

template <typename Pred> bool pumpUntil(Pred done, int ms = 5000)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (done())
            return true;
        QTest::qWait(10);
    }
    return done();
}

QWindow *shownWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TEST(WinUiXcb, PaintShowsOnScreenAndInputArrivesInOrder)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    WNDCLASSEXW wc;
    wc.lpfnWndProc = paintingProc;
    wc.lpszClassName = u"Painter";
    ASSERT_NE(RegisterClassExW(&wc), 0);
    HWND hwnd = CreateWindowExW(0, u"Painter", u"xcb", WS_POPUP | WS_VISIBLE, 50, 60, 120, 80, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    QWindow *win = shownWindow();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    const bool painted = pumpUntil([] {
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, 1, 1).toImage();
        return !shot.isNull() && shot.pixel(0, 0) == qRgb(220, 20, 30);
    });
    EXPECT_TRUE(painted) << "the window's surface is on the screen";
    g_log.clear();
    g_params.clear();
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(10, 15));
    QTest::keyClick(win, Qt::Key_A);
    pumpUntil([] { return g_log.size() >= 5; });
    EXPECT_EQ(g_log, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    ASSERT_FALSE(g_params.empty());
    EXPECT_EQ(GET_X_LPARAM(g_params[0]), 10);
    EXPECT_EQ(GET_Y_LPARAM(g_params[0]), 15);
    DestroyWindow(hwnd);
    EXPECT_EQ(shownWindow(), nullptr);
}

int main(int argc, char **argv)
{
    // Without a display, run again inside a private X server.
    if (const int rc = gditest::rerunUnderXvfb(argc, argv, "800x600x24"); rc >= 0)
        return rc;
    gditest::pinFonts();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

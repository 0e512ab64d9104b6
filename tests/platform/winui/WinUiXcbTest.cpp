// Windows on an X display (Xvfb): what a window paints shows on the screen,
// and the display's mouse and key events arrive as messages in order.
#include "WinUi.h"

#include "../gdi/GdiTestSupport.h"
#include "WinUiTestSupport.h"

#include <QTemporaryDir>

#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace fmwin;

namespace {

// Messages paintingProc handled, in order of arrival. WM_PAINT goes into g_log only, so an index
// in g_params matches one in g_log only while no paint has been logged since both were cleared.
std::vector<UINT> g_log;
std::vector<LPARAM> g_params;

// Fills the whole client area with one colour. It must run from WM_PAINT: the BeginPaint and
// EndPaint pair marks the area as drawn, and without it the paint request would stay pending.
void paintIn(HWND h, fmgdi::COLORREF colour)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    fmgdi::HBRUSH brush = fmgdi::CreateSolidBrush(colour);
    RECT all;
    GetClientRect(h, &all);
    fmgdi::FillRect(dc, &all, brush);
    EndPaint(h, &ps);
    fmgdi::DeleteObject(brush);
}

LRESULT paintingProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_PAINT: {
        paintIn(h, fmgdi::RGB(220, 20, 30));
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

// Drains this thread's message queue, tests the condition, then lets Qt run events, until the
// condition holds or the time is up. Messages are handled before the first test, so even a
// condition that is true at once gets one drain. The condition is tried once more after the
// deadline, and that result is returned.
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

// Gives the first visible top-level window, so the answer is only definite while a test shows a
// single one; null when none is visible.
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
    winuitest::registerOnce(u"Painter", paintingProc);
    // The window covers x 50 to 169 and y 60 to 139, so the screen pixel (100, 100) read below
    // lies inside it.
    HWND hwnd = CreateWindowExW(0, u"Painter", u"xcb", WS_POPUP | WS_VISIBLE, 50, 60, 120, 80, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    QWindow *win = shownWindow();
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    const bool painted = pumpUntil([] {
        // Window id 0 means the root window: the pixel is read back from the display, not from the
        // window's own buffer. Painting is asynchronous, hence the polling.
        const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, 1, 1).toImage();
        return !shot.isNull() && shot.pixel(0, 0) == qRgb(220, 20, 30);
    });
    EXPECT_TRUE(painted) << "the window's surface is on the screen";
    // Drops the paints logged so far. They would spoil the exact comparison below, and g_params[0]
    // has to belong to the button press.
    g_log.clear();
    g_params.clear();
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(10, 15));
    QTest::keyClick(win, Qt::Key_A);
    // Five messages are due: two for the click and three for the key, as TranslateMessage in the
    // pump adds WM_CHAR to the key press. The result is ignored because the comparison that
    // follows shows what did arrive.
    pumpUntil([] { return g_log.size() >= 5; });
    EXPECT_EQ(g_log, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    ASSERT_FALSE(g_params.empty());
    EXPECT_EQ(GET_X_LPARAM(g_params[0]), 10);
    EXPECT_EQ(GET_Y_LPARAM(g_params[0]), 15);
    DestroyWindow(hwnd);
    EXPECT_EQ(shownWindow(), nullptr);
}

namespace {

// Written on the worker's thread and read on the GUI thread. workerProc stores the id before it
// raises the count, so a reader that sees one click also sees the thread that took it.
std::atomic<std::thread::id> g_clickThread;
std::atomic<int> g_clicks{0};

LRESULT workerProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_PAINT:
        paintIn(h, fmgdi::RGB(20, 40, 200));
        return 0;
    case WM_LBUTTONUP:
        g_clickThread = std::this_thread::get_id();
        ++g_clicks;
        return 0;
    // Ends the worker: destroying the window happens on the thread that owns it, and the quit
    // message makes its GetMessageW loop return 0 so that the thread can be joined.
    case WM_CLOSE:
        DestroyWindow(h);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(h, m, w, l);
    }
}

QWindow *windowAt(const QPoint &p)
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->geometry().contains(p))
            return w;
    return nullptr;
}

// An empty grab gives 0, which cannot equal a colour made by qRgb, since that sets the alpha byte
// to 255. A failed grab therefore just counts as not painted yet.
QRgb screenPixel(int x, int y)
{
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage();
    return shot.isNull() ? 0 : shot.pixel(0, 0);
}

} // namespace

namespace {

// A stand-in compositing manager: it owns the display's "_NET_WM_CM_S<n>"
// selection while it lives.
class FakeCompositor {
public:
    FakeCompositor()
    {
        int screen = 0;
        m_c = xcb_connect(nullptr, &screen);
        // After a failed connection no selection is taken, but the object returned by xcb still
        // has to be released, which the destructor does in either case.
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_setup_t *setup = xcb_get_setup(m_c);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        // Steps from the first root to the default screen of the display; screen 0 needs no step.
        for (int i = 0; i < screen; ++i)
            xcb_screen_next(&it);
        m_window = xcb_generate_id(m_c);
        // Never mapped: the window exists only because a selection needs a window as its owner.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, it.data->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(name.size()), name.c_str()), nullptr);
        if (atom) {
            xcb_set_selection_owner(m_c, m_window, atom->atom, XCB_CURRENT_TIME);
            std::free(atom);
        }
        xcb_flush(m_c);
        // A reply arrives only after the server has handled the earlier requests of this
        // connection. Without this round trip an overlay made right after the constructor could
        // still find the selection unowned.
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); // the server did it
    }
    ~FakeCompositor() { xcb_disconnect(m_c); } // the selection goes with the connection

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_window = 0;
};

int shownWindows()
{
    int n = 0;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        n += w->isVisible() ? 1 : 0;
    return n;
}

} // namespace

TEST(WinUiXcb, ATransparentOverlayShowsOnlyWhereTheDisplayComposites)
{
    // Without a compositing manager a window's transparent pixels show
    // black: a drop shadow would be a dark frame, so it is not put on the
    // screen. With one it is, and it takes no input.
    winuitest::registerOnce(u"Painter", paintingProc);
    auto overlay = [] {
        return CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, u"Painter", u"", WS_POPUP | WS_VISIBLE, 40, 40, 200,
                               120, nullptr, nullptr, nullptr, nullptr);
    };
    HWND plain = overlay();
    ASSERT_TRUE(plain);
    pumpUntil([] { return true; }); // this thread's messages and the display's events, once
    // The window layer's own state says visible although Qt shows no window: the two are separate,
    // and callers still see the style they asked for.
    EXPECT_TRUE(IsWindowVisible(plain));
    EXPECT_EQ(shownWindows(), 0) << "nothing on a display that does not composite";
    DestroyWindow(plain);
    {
        FakeCompositor compositor;
        HWND shadow = overlay();
        ASSERT_TRUE(shadow);
        ASSERT_TRUE(pumpUntil([] { return shownWindows() == 1; }));
        QWindow *w = shownWindow();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->flags() & Qt::WindowTransparentForInput);
        EXPECT_TRUE(w->flags() & Qt::WindowDoesNotAcceptFocus);
        DestroyWindow(shadow);
        pumpUntil([] { return shownWindows() == 0; });
    }
}

TEST(WinUiXcb, AWorkerThreadsWindowShowsAndGetsItsInputOnItsOwnThread)
{
    winuitest::registerOnce(u"WorkerPainter", workerProc);
    // Set by the worker once its window exists, and needed here as the address for the closing
    // message.
    std::atomic<HWND> made{nullptr};
    std::thread::id workerId;
    std::thread worker([&] {
        made = CreateWindowExW(0, u"WorkerPainter", u"worker", WS_POPUP | WS_VISIBLE, 300, 300, 100, 80, nullptr,
                               nullptr, nullptr, nullptr);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    });
    workerId = worker.get_id();
    // The GUI thread runs events; the worker's window is made and painted there.
    EXPECT_TRUE(pumpUntil([] { return screenPixel(350, 340) == qRgb(20, 40, 200); }))
        << "the worker's window is on the screen";
    // The point is the middle of the worker's window: 300 + 50 across and 300 + 40 down.
    QWindow *win = windowAt(QPoint(350, 340));
    ASSERT_NE(win, nullptr);
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_TRUE(pumpUntil([] { return g_clicks.load() == 1; }));
    EXPECT_EQ(g_clickThread.load(), workerId) << "input reaches the window's own thread";
    // Posted rather than destroyed from here, because a window can only be destroyed by the thread
    // that created it.
    PostMessageW(made, WM_CLOSE, 0, 0);
    // No events run here during the join, so the disappearance of the real window is awaited by
    // pumping afterwards.
    worker.join();
    EXPECT_TRUE(pumpUntil([] { return windowAt(QPoint(350, 340)) == nullptr; })) << "its real window goes with it";
}

TEST(WinUiXcb, TheClassCursorShowsOverTheWindow)
{
    winuitest::registerOnce(u"HandOnScreen", DefWindowProcW, LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_HAND)));
    HWND hwnd = CreateWindowExW(0, u"HandOnScreen", u"hand", WS_POPUP | WS_VISIBLE, 500, 100, 80, 80, nullptr,
                                nullptr, nullptr, nullptr);
    QWindow *win = nullptr;
    ASSERT_TRUE(pumpUntil([&] { return (win = windowAt(QPoint(520, 120))) != nullptr; }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    QTest::mouseMove(win, QPoint(30, 30));
    EXPECT_TRUE(pumpUntil([&] { return win->cursor().shape() == Qt::PointingHandCursor; }));
    EXPECT_EQ(headless::cursorId(), IDC_HAND);
    DestroyWindow(hwnd);
}

TEST(WinUiXcb, APopupMenuOnTheScreenAnswersAClick)
{
    winuitest::registerOnce(u"MenuOwner", DefWindowProcW);
    HWND owner = CreateWindowExW(0, u"MenuOwner", u"owner", WS_POPUP | WS_VISIBLE, 50, 300, 200, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 21, u"Keep");
    AppendMenuW(menu, MF_STRING, 22, u"Exit");
    // Clicked on the screen from inside the menu's own loop.
    SetTimer(nullptr, 5, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        // TrackPopupMenuEx below does not return until the menu is answered, so the click comes
        // from a timer its loop dispatches. Each tick looks for a window of the menu class and
        // gives up until the next one while the popup is not yet exposed.
        HWND popup = FindWindowW(u"#32768", nullptr);
        QWindow *w = nullptr;
        RECT r{};
        if (popup) {
            GetWindowRect(popup, &r);
            // The owner's window is visible too, so the popup's Qt window is recognised by its top
            // left corner.
            for (QWindow *t : QGuiApplication::topLevelWindows())
                if (t->isVisible() && t->geometry().topLeft() == QPoint(r.left, r.top))
                    w = t;
        }
        if (!w || !w->isExposed())
            return;
        // Stopped before the click, so that no further tick can click a second time.
        KillTimer(nullptr, id);
        QTest::mouseMove(w, QPoint(30, 3 + 26 + 13));
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(30, 3 + 26 + 13));
    });
    // With TPM_RETURNCMD the call returns the id of the chosen item, here 22 for the second one,
    // and 0 would mean that nothing was chosen.
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 120, 350, owner, nullptr), 22);
    DestroyMenu(menu);
    DestroyWindow(owner);
}

TEST(WinUiXcb, AnotherProcessRaisesAndSendsToOurSetupWindowsOnTheScreen)
{
    // Also switches this process to the peer's bus folder, so it has to be made before the
    // enumeration and to outlive the calls to the peer.
    peer::Started started(QStringLiteral(FM_BINARY_DIR "/fixtures/winui-bus-XXXXXX"));
    ASSERT_TRUE(started.ready) << started.out.toStdString();
    QProcess &other = started.process;
    QByteArray &out = started.out;
    peer::Found found;
    EnumWindows(peer::collectSetupWindows, LPARAM(&found));
    // Of the peer's three windows one qualifies: "mui_hidden" has the prefix but is not visible,
    // and "FmOther" is visible but has another class.
    ASSERT_EQ(found.windows.size(), 1u);
    // Forgets earlier output, which may already hold an activation line from the start of the
    // peer.
    out.clear();
    EXPECT_TRUE(SetForegroundWindow(found.windows.front()));
    EXPECT_TRUE(peer::waitForLine(other, "activated Setup", &out)) << out.toStdString();
    EXPECT_EQ(SendMessageW(found.windows.front(), peer::kTriple, 5, 0), 15);
    winuitest::registerOnce(u"FmAsked", peer::askedProc);
    // Has to exist before the next send, as the peer finds it by its class name.
    HWND asked = CreateWindowExW(0, u"FmAsked", u"asked", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    // A nested send: the peer gets 2, sends it back to the window above, which answers 20, and
    // returns 20 + 1. This thread must serve that inner call while it waits for the outer one, or
    // both sides would block.
    EXPECT_EQ(SendMessageW(found.windows.front(), peer::kAskBack, 2, 0), 21);
    DestroyWindow(asked);
    PostMessageW(found.windows.front(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(other.waitForFinished(10000));
    // Closing the window ends the peer's loop with 0; its 20 second timer would end it with 3.
    EXPECT_EQ(other.exitCode(), 0);
}

namespace {

QByteArray g_warnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings += text.toUtf8() + '\n';
}

} // namespace

TEST(WinUiXcb, AWorkerWindowWaitingForABusyGuiThreadIsReportedLoudly)
{
    winuitest::registerOnce(u"Waiting", DefWindowProcW);
    g_warnings.clear();
    const QtMessageHandler old = qInstallMessageHandler(keepWarning);
    // The GUI thread only waits here: it runs no events while the worker's loop runs.
    std::thread worker([] {
        HWND h = CreateWindowExW(0, u"Waiting", u"waiting", WS_POPUP | WS_VISIBLE, 10, 10, 40, 40, nullptr, nullptr,
                                 nullptr, nullptr);
        // Keeps the loop alive for 3.5 seconds, so the warning has to appear within that time.
        SetTimer(nullptr, 1, 3500, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(0); });
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0))
            DispatchMessageW(&msg);
        DestroyWindow(h);
    });
    worker.join();
    qInstallMessageHandler(old);
    EXPECT_TRUE(g_warnings.contains("GUI thread has run no events")) << g_warnings.toStdString();
    // The condition never holds, so this pumps for the full 200 ms.
    pumpUntil([] { return false; }, 200); // the queued work runs now and ends with the window gone
    EXPECT_EQ(windowAt(QPoint(20, 20)), nullptr);
}

int main(int argc, char **argv)
{
    // Without a display, run again inside a private X server.
    if (const int rc = gditest::rerunUnderXvfb(argc, argv, "800x600x24"); rc >= 0)
        return rc;
    gditest::pinFonts();
    // Has to be set before the application object is made, which picks its platform plugin then.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    // Branches off before OwnBus is made: the peer must keep the bus folder inherited from the
    // test that started it, or the two processes would not find each other's windows.
    if (argc > 1 && std::strcmp(argv[1], "--peer-windows") == 0)
        return peer::run();
    ::testing::InitGoogleTest(&argc, argv);
    const winuitest::OwnBus bus;
    return RUN_ALL_TESTS();
}

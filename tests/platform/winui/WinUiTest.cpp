// Windows and message queues on the headless backend: message order, sends
// across threads during nested modal loops, quitting one loop at a time,
// timers, capture, mouse leave and layered surfaces.
#include "WinUi.h"

#include "../gdi/GdiTestSupport.h"
#include "FmTestSupport.h"
#include "WinUiTestSupport.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using namespace fmwin;

namespace {

// Exercises the Windows-style windowing calls on the headless backend. Window procedures defined
// here note what they receive in file-scope variables; a test injects input, drains its queue and
// compares those variables with the expected result. Calls that block in a loop of their own, such
// as a message box or a menu, are answered by a thread timer set just before the call, whose
// callback runs inside that loop. The same executable also plays the other process in the bus
// tests: main picks a role from the first argument and otherwise runs the tests. The variables
// outlive each test, so a test empties or sets them before relying on them.
std::mutex g_logLock;
std::vector<UINT> g_log;
// Entry i is the lParam of the message at entry i of g_log. Both vectors are pushed to and cleared
// together under g_logLock, which keeps the indexes in step.
std::vector<LPARAM> g_params;

// Messages missing from this list are not recorded, so the tests can compare whole sequences
// without naming every message. Adding one here changes the expected sequence wherever that
// message arrives.
const std::vector<UINT> kInteresting = {WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                        WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_ACTIVATE,
                                        WM_SETFOCUS, WM_PAINT, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
                                        WM_KEYDOWN, WM_CHAR, WM_KEYUP, WM_MOUSELEAVE, WM_CAPTURECHANGED, WM_TIMER};

// Records first and acts afterwards, so a message caused by the handling, such as
// WM_CAPTURECHANGED from ReleaseCapture, lands in the log after the one that caused it. Everything
// still goes on to DefWindowProcW.
LRESULT CALLBACK_recorder(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (std::find(kInteresting.begin(), kInteresting.end(), m) != kInteresting.end()) {
        // The lock ends with this block, before the calls below. ReleaseCapture can enter this
        // procedure again on the same thread, and std::mutex must not be locked twice by one
        // thread.
        std::lock_guard lk(g_logLock);
        g_log.push_back(m);
        g_params.push_back(l);
    }
    // A request for WM_MOUSELEAVE is used up once the message is delivered, so each move asks
    // again; otherwise a second visit of the pointer would end without one.
    if (m == WM_MOUSEMOVE) {
        TRACKMOUSEEVENT t;
        t.dwFlags = TME_LEAVE;
        t.hwndTrack = h;
        TrackMouseEvent(&t);
    }
    if (m == WM_LBUTTONDOWN)
        SetCapture(h);
    if (m == WM_LBUTTONUP)
        ReleaseCapture();
    return DefWindowProcW(h, m, w, l);
}

using winuitest::registerOnce;

// Handles what is queued now and returns instead of waiting. TranslateMessage is what turns a key
// press into WM_CHAR. A WM_QUIT in the queue is taken out like any other message and does not end
// the loop early.
void pump()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Returns the recorded messages and leaves both vectors empty. A test that needs the lParams has
// to copy g_params before calling this.
std::vector<UINT> takeLog()
{
    std::lock_guard lk(g_logLock);
    g_params.clear();
    return std::exchange(g_log, {});
}

// The default style includes WS_VISIBLE, so creating the window also shows it; a test that passes
// WS_POPUP alone gets a window that stays hidden. The window has neither parent nor owner.
HWND makeWindow(const char16_t *cls, int x, int y, int w, int h, DWORD style = WS_POPUP | WS_VISIBLE, DWORD ex = 0)
{
    return CreateWindowExW(ex, cls, u"test", style, x, y, w, h, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

TEST(WinUiMessages, CreationShowMouseAndKeysArriveInOrder)
{
    registerOnce(u"Recorder", CALLBACK_recorder);
    // Drops what earlier tests with the same recorder left behind, since the comparison below is
    // exact.
    takeLog();
    HWND hwnd = makeWindow(u"Recorder", 100, 100, 200, 100);
    ASSERT_NE(hwnd, nullptr);
    pump();
    EXPECT_EQ(takeLog(), (std::vector<UINT>{WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_SIZE, WM_MOVE,
                                            WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_ACTIVATE,
                                            WM_SETFOCUS, WM_PAINT}));
    // The window's corner is at (100, 100), so the screen point (110, 120) must arrive as client
    // point (10, 20) in the first lParam.
    headless::injectMouse(headless::Mouse::Move, 110, 120);
    headless::injectMouse(headless::Mouse::LeftDown, 110, 120);
    headless::injectMouse(headless::Mouse::LeftUp, 110, 120);
    headless::injectKey('A');
    pump();
    std::vector<LPARAM> params;
    {
        // Copied before takeLog, which clears g_params.
        std::lock_guard lk(g_logLock);
        params = g_params;
    }
    // WM_CAPTURECHANGED follows the button release because the recorder gives up the capture while
    // handling it. No WM_MOUSELEAVE is expected, as the pointer stays inside the window.
    EXPECT_EQ(takeLog(), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_CAPTURECHANGED, WM_KEYDOWN,
                                            WM_CHAR, WM_KEYUP}));
    ASSERT_FALSE(params.empty());
    EXPECT_EQ(GET_X_LPARAM(params[0]), 10) << "client coordinates";
    EXPECT_EQ(GET_Y_LPARAM(params[0]), 20);
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
}

namespace {

// Written by the handler of WM_APP + 1, so the test can tell which thread ran a message that the
// worker sent.
std::atomic<std::thread::id> g_ranOn;
std::atomic<int> g_innerResult{0};
std::atomic<bool> g_outerGoesOn{false};

// Plays one scenario in four steps. WM_APP + 2 starts a worker and a nested loop; the worker's
// send is answered by WM_APP + 1 on the window's thread; WM_APP + 3 quits the nested loop; WM_APP
// + 4 then quits the outer one with code 7.
LRESULT modalProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    switch (m) {
    case WM_APP + 1:
        g_ranOn = std::this_thread::get_id();
        return LRESULT(w * 2);
    case WM_APP + 2: {
        // A modal loop inside a message handler, as a message box runs one.
        std::thread worker([h] {
            // Blocks the worker until the window's thread, waiting in GetMessageW below, has run
            // the handler: 21 comes back as 42. The message that ends the nested loop is posted
            // after that, so the loop cannot stop before the send is answered.
            g_innerResult = int(SendMessageW(h, WM_APP + 1, 21, 0));
            PostMessageW(h, WM_APP + 3, 0, 0);
        });
        MSG msg;
        // Ends when GetMessageW takes WM_QUIT and returns 0. That quit is used up here, so the
        // outer loop does not see it.
        while (GetMessageW(&msg, nullptr, 0, 0))
            DispatchMessageW(&msg);
        // A std::thread that is still joinable when destroyed terminates the program. The worker
        // has already posted its last message by now, so the wait is short.
        worker.join();
        // Posted after the nested loop has ended, so it is the outer loop that dispatches it; this
        // shows the first quit did not stop both.
        PostMessageW(h, WM_APP + 4, 0, 0);
        return 0;
    }
    case WM_APP + 3:
        PostQuitMessage(0);
        return 0;
    case WM_APP + 4:
        g_outerGoesOn = true;
        PostQuitMessage(7);
        return 0;
    default:
        return DefWindowProcW(h, m, w, l);
    }
}

} // namespace

TEST(WinUiMessages, WorkerSendRunsOnTheWindowThreadDuringANestedLoopAndQuitEndsOnlyThatLoop)
{
    registerOnce(u"Modal", modalProc);
    HWND hwnd = makeWindow(u"Modal", 0, 0, 10, 10, WS_POPUP);
    PostMessageW(hwnd, WM_APP + 2, 0, 0);
    MSG msg;
    // The first message starts the nested loop inside this DispatchMessageW. When this loop ends,
    // msg holds the quit that ended it: code 7 from WM_APP + 4, not code 0 from the nested one.
    while (GetMessageW(&msg, nullptr, 0, 0))
        DispatchMessageW(&msg);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 7u) << "the outer loop ends on its own quit";
    EXPECT_TRUE(g_outerGoesOn);
    EXPECT_EQ(g_innerResult, 42);
    EXPECT_EQ(g_ranOn.load(), std::this_thread::get_id());
    DestroyWindow(hwnd);
}

namespace {

// With w = 5, WM_APP + 1 answers 6 and WM_APP + 5 answers 106. For the second, the handler waits
// inside its own send, so its thread has to serve incoming sends meanwhile.
LRESULT echoProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_APP + 1)
        return LRESULT(w + 1);
    if (m == WM_APP + 5) // forwards to another thread's window and answers its result
        return SendMessageW(reinterpret_cast<HWND>(l), WM_APP + 1, w, 0) + 100;
    return DefWindowProcW(h, m, w, l);
}

} // namespace

TEST(WinUiMessages, TwoThreadsSendingToEachOthersWindowsNeverDeadlock)
{
    registerOnce(u"Echo", echoProc);
    std::promise<HWND> aWin, bWin;
    auto aWinF = aWin.get_future().share(), bWinF = bWin.get_future().share();
    std::atomic<int> finished{0};
    // Each side makes its window on its own thread, publishes the handle and then waits for the
    // other's. Handles are exchanged before the first send, so neither side addresses a window
    // that does not exist yet.
    auto side = [&finished](std::promise<HWND> &mine, std::shared_future<HWND> theirs) {
        HWND own = makeWindow(u"Echo", 0, 0, 10, 10, WS_POPUP);
        mine.set_value(own);
        const HWND other = theirs.get();
        int ok = 0;
        for (int i = 0; i < 300; ++i) {
            // Both directions at once, and a send that comes back to this thread.
            if (SendMessageW(other, WM_APP + 1, WPARAM(i), 0) == i + 1)
                ++ok;
            if (SendMessageW(other, WM_APP + 5, WPARAM(i), LPARAM(own)) == i + 101)
                ++ok;
        }
        // Serve the other side until it is done too.
        ++finished;
        while (finished < 2) {
            MSG msg;
            // PeekMessageW also runs messages sent from the other thread and returns at once when
            // there are none. A GetMessageW here could sleep for good after the other side's last
            // send and miss the change of the counter.
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&msg);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return ok;
    };
    // std::launch::async gives each side a thread of its own, and with it a message queue of its
    // own.
    auto a = std::async(std::launch::async, side, std::ref(aWin), bWinF);
    auto b = std::async(std::launch::async, side, std::ref(bWin), aWinF);
    ASSERT_EQ(a.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "deadlock";
    ASSERT_EQ(b.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "deadlock";
    // 300 rounds with two sends each; a send counts if its answer is i + 1, or i + 101 for the one
    // that is forwarded back.
    EXPECT_EQ(a.get(), 600);
    EXPECT_EQ(b.get(), 600);
}

// The parameter is true when the owning thread ends without calling DestroyWindow, and false when
// it destroys the window and stays alive.
class WinUiGoneTarget : public ::testing::TestWithParam<bool> {};

// The owner never reads its queue; then either its thread ends or it destroys
// the window and lives on. The waiting sender gets 0 either way.
TEST_P(WinUiGoneTarget, SendReturnsZeroInsteadOfWaitingForever)
{
    const bool threadEnds = GetParam();
    registerOnce(u"Echo", echoProc);
    std::promise<HWND> made;
    auto madeF = made.get_future();
    // The first promise tells the owner that the send is about to start. The second keeps the
    // owner's thread alive in the destroyed case until the sender's outcome is known.
    std::promise<void> sending, finished;
    auto finishedF = finished.get_future().share();
    std::thread owner([&] {
        HWND hwnd = makeWindow(u"Echo", 0, 0, 10, 10, WS_POPUP);
        made.set_value(hwnd);
        sending.get_future().wait();
        // The signal comes just before the send, so this pause gives the send time to be waiting
        // when its target disappears. The owner reads no messages in the meantime.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!threadEnds) {
            DestroyWindow(hwnd);
            // With the thread still running, the sender can be released by the destruction of the
            // window alone and not by the end of the thread.
            finishedF.wait();
        }
    });
    const HWND hwnd = madeF.get();
    auto result = std::async(std::launch::async, [&] {
        sending.set_value();
        return SendMessageW(hwnd, WM_APP + 1, 1, 0);
    });
    // Kept in a variable instead of asserted here: the owner must first be released and joined,
    // because leaving the test with a joinable thread would terminate the program.
    const bool ready = result.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    finished.set_value();
    owner.join();
    ASSERT_TRUE(ready) << "the sender hangs";
    // echoProc would have answered 2 for this message, so 0 shows that the handler did not answer
    // it.
    EXPECT_EQ(result.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, WinUiGoneTarget, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "thread_ends" : "window_destroyed"; });

TEST(WinUiMessages, TimerTicksEveryHundredMilliseconds)
{
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND hwnd = makeWindow(u"Recorder", 0, 0, 10, 10, WS_POPUP);
    takeLog();
    // For a timer that belongs to a window, the id passed in is the one returned, and WM_TIMER
    // carries it in wParam.
    ASSERT_EQ(SetTimer(hwnd, 9, 100, nullptr), 9u);
    const auto start = std::chrono::steady_clock::now();
    int ticks = 0;
    MSG msg;
    while (ticks < 3 && GetMessageW(&msg, nullptr, 0, 0)) {
        if (msg.message == WM_TIMER) {
            EXPECT_EQ(msg.wParam, 9u);
            ++ticks;
        }
        DispatchMessageW(&msg);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Three ticks take about 300 ms; the 5 ms less allow for rounding and for the clock being read
    // after the timer was set. There is no upper limit, as a busy machine may deliver ticks late.
    EXPECT_GE(elapsed, std::chrono::milliseconds(295));
    EXPECT_TRUE(KillTimer(hwnd, 9));
    // No tick may be left in the queue once the timer has been stopped.
    EXPECT_FALSE(PeekMessageW(&msg, hwnd, WM_TIMER, WM_TIMER, PM_REMOVE));
    DestroyWindow(hwnd);
}

TEST(WinUiInput, CaptureKeepsTheMouseAndEachLeaveGivesOneMouseLeave)
{
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND hwnd = makeWindow(u"Recorder", 100, 100, 200, 100);
    pump();
    takeLog();
    using headless::Mouse;
    headless::injectMouse(Mouse::Move, 150, 150);
    headless::injectMouse(Mouse::LeftDown, 150, 150); // the handler captures
    pump();
    // The window covers x 100 to 300 and y 100 to 200, so this point lies outside and reaches the
    // window through its capture alone.
    headless::injectMouse(Mouse::Move, 500, 500);
    headless::injectMouse(Mouse::LeftUp, 500, 500); // released outside: still ours
    pump();
    std::vector<LPARAM> params;
    {
        std::lock_guard lk(g_logLock);
        params = g_params;
    }
    // The leave comes last: it is held back while the window has the capture, although the pointer
    // went outside earlier.
    EXPECT_EQ(takeLog(), (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP,
                                            WM_CAPTURECHANGED, WM_MOUSELEAVE}));
    ASSERT_GE(params.size(), 4u);
    // Entry 3 is the button release: screen x 500 less the window's left edge 100 gives 400,
    // beyond the client width of 200.
    EXPECT_EQ(GET_X_LPARAM(params[3]), 400);
    EXPECT_EQ(GetCapture(), nullptr);

    // In and out twice without capture: one leave each time.
    for (int round = 0; round < 2; ++round) {
        // Each round moves twice inside and twice outside. The inside moves are the ones received,
        // 2 x 2 = 4, and the second outside move must not bring another leave, so two rounds give
        // 2.
        headless::injectMouse(Mouse::Move, 150, 150);
        pump();
        headless::injectMouse(Mouse::Move, 160, 150);
        pump();
        headless::injectMouse(Mouse::Move, 10, 10);
        headless::injectMouse(Mouse::Move, 12, 10);
        pump();
    }
    const auto log = takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), WM_MOUSELEAVE), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), WM_MOUSEMOVE), 4);
    DestroyWindow(hwnd);
}

namespace {

// Windows that received a button press, in order of arrival; pressAt empties it before each try.
std::vector<HWND> g_pressed;

LRESULT pressProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_LBUTTONDOWN)
        g_pressed.push_back(h);
    return DefWindowProcW(h, m, w, l);
}

} // namespace

TEST(WinUiInput, APressGoesToTheTopWindowUnlessItIsTransparentOrPlacedUnderAnother)
{
    registerOnce(u"Presses", pressProc);
    // In screen coordinates the owner spans x 100 to 300, the transparent window 90 to 310 and the
    // third 150 to 350. So x = 120 lies in the first two, x = 200 in all three and x = 320 in the
    // third alone.
    HWND owner = makeWindow(u"Presses", 100, 100, 200, 100);
    // Shown after the owner, both cover it.
    HWND shadow = CreateWindowExW(WS_EX_LAYERED | WS_EX_TRANSPARENT, u"Presses", u"", WS_POPUP | WS_VISIBLE, 90, 90,
                                  220, 120, owner, nullptr, nullptr, nullptr);
    HWND other = makeWindow(u"Presses", 150, 100, 200, 100);
    ASSERT_TRUE(owner && shadow && other);
    pump();
    // Makes a full click, so no button stays down between tries, and returns the window that got
    // the press, or null if none did.
    auto pressAt = [](int x, int y) {
        g_pressed.clear();
        headless::injectMouse(headless::Mouse::Move, x, y);
        headless::injectMouse(headless::Mouse::LeftDown, x, y);
        headless::injectMouse(headless::Mouse::LeftUp, x, y);
        pump();
        return g_pressed.empty() ? nullptr : g_pressed.back();
    };
    EXPECT_EQ(pressAt(120, 150), owner) << "the transparent window lets the press through";
    EXPECT_EQ(pressAt(200, 150), other) << "the window shown last is on top";
    // The second argument names the window to be placed directly behind. The flags keep position
    // and size, so the four zeros are ignored.
    ASSERT_TRUE(SetWindowPos(other, owner, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(pressAt(200, 150), owner) << "placed under the owner";
    EXPECT_EQ(pressAt(320, 150), other) << "where the owner is not, it is still reached";
    ASSERT_TRUE(SetWindowPos(other, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_EQ(pressAt(200, 150), other);
    // The owned window goes before its owner, because destroying an owner also destroys the
    // windows it owns and the handle would then be stale.
    for (HWND h : {other, shadow, owner})
        DestroyWindow(h);
}

TEST(WinUiLayered, SavedSurfaceEqualsItsCanvas)
{
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND hwnd = makeWindow(u"Recorder", 0, 0, 10, 10, WS_POPUP | WS_VISIBLE, WS_EX_LAYERED);
    HDC mem = fmgdi::CreateCompatibleDC(nullptr);
    fmgdi::HBITMAP canvas = fmgdi::CreateDIBSection(64, 32, 32, nullptr);
    fmgdi::HGDIOBJ old = fmgdi::SelectObject(mem, canvas);
    // Gives neighbouring pixels different colours and alphas, so a swapped channel, a shifted row
    // or a lost alpha shows up. Red reaches 63 * 4 = 252 and green 31 * 8 = 248, within a byte;
    // alpha wraps at 256 and starts at 0, fully transparent.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            canvas->image.setPixel(x, y, qPremultiply(qRgba(x * 4, y * 8, 100, (x * 7 + y * 3) % 256)));
    POINT pos{30, 40}, src{0, 0};
    SIZE size{64, 32};
    // A constant alpha of 255 changes nothing, which leaves each pixel's own alpha as the one that
    // counts.
    fmgdi::BLENDFUNCTION blend{fmgdi::AC_SRC_OVER, 0, 255, fmgdi::AC_SRC_ALPHA};
    // This call also moves and resizes the window, which was made 10 x 10 at the origin: left
    // becomes 30 and right 30 + 64 = 94.
    ASSERT_TRUE(UpdateLayeredWindow(hwnd, nullptr, &pos, &size, mem, &src, 0, &blend, ULW_ALPHA));
    RECT r;
    GetWindowRect(hwnd, &r);
    EXPECT_EQ(r.left, 30);
    EXPECT_EQ(r.right, 94);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("layered.png"));
    ASSERT_TRUE(headless::saveSurface(hwnd, png));
    const QImage saved(png);
    // The loaded picture is brought to the canvas's premultiplied format first, since images in
    // different formats do not compare as equal.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_ARGB32_Premultiplied), canvas->image);
    // A bitmap must not be deleted while it is selected into a device context, so the former one
    // is put back first.
    fmgdi::SelectObject(mem, old);
    fmgdi::DeleteObject(canvas);
    fmgdi::DeleteDC(mem);
    DestroyWindow(hwnd);
}

TEST(WinUiSettings, ForegroundLockTimeOutIsAcceptedAndDpiComesFromTheSetting)
{
    // Asks for a timeout of 0. The call reports success, yet the value read back below is still
    // 200000.
    EXPECT_TRUE(SystemParametersInfoW(SPI_SETFOREGROUNDLOCKTIMEOUT, 0, nullptr, 3));
    DWORD timeout = 0;
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETFOREGROUNDLOCKTIMEOUT, 0, &timeout, 0));
    EXPECT_EQ(timeout, 200000u) << "setting it changed nothing";
    RECT work;
    EXPECT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_GT(work.right - work.left, 0);
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND hwnd = makeWindow(u"Recorder", 0, 0, 10, 10, WS_POPUP);
    // An empty setting and 9000 both give 96, while 144 is taken as it is.
    for (auto [setting, dpi] : {std::pair{"", 96u}, {"144", 144u}, {"9000", 96u}}) {
        // The window stays the same while the setting changes, so the value has to be read afresh
        // on each query; the device context is also fetched after the change.
        qputenv("FM_WINUI_DPI", setting);
        EXPECT_EQ(GetDpiForWindow(hwnd), dpi) << setting;
        HDC dc = GetDC(hwnd);
        EXPECT_EQ(fmgdi::GetDeviceCaps(dc, fmgdi::LOGPIXELSY), int(dpi));
        ReleaseDC(hwnd, dc);
    }
    qunsetenv("FM_WINUI_DPI");
    DestroyWindow(hwnd);
}

namespace {

// The virtual key that answerBox presses. It is set before the timer starts, because MessageBoxW
// does not return until the key has been handled.
UINT g_boxKey = 0;

// Runs inside the message box's loop: keeps a picture of the box and answers it.
void answerBox(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND box = FindWindowW(u"FmMessageBox", nullptr);
    // The timer keeps running when the box is not there yet, so the next tick tries again.
    if (!box)
        return;
    // Stopped before the key is injected, so one box gets one answer. The id comes from the
    // callback, because a timer without a window gets an id chosen by the system instead of the 77
    // asked for.
    KillTimer(nullptr, id);
    headless::saveSurface(box, QStringLiteral(FM_BINARY_DIR "/screenshots/winui_messagebox.png"));
    headless::injectMouse(headless::Mouse::Move, 0, 0);
    headless::injectKey(g_boxKey);
}

} // namespace

TEST(WinUiMessageBox, KeysAnswerTheDrawnBoxAndTheSettingAnswersWithoutIt)
{
    QDir().mkpath(QStringLiteral(FM_BINARY_DIR "/screenshots"));
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND owner = makeWindow(u"Recorder", 0, 0, 600, 400);
    pump();
    // 0x1B is Escape and 0x0D is Return. Escape answers IDCANCEL where there is a Cancel button,
    // and IDOK on a box that has OK alone.
    struct { UINT type; UINT key; int answer; } cases[] = {
        {MB_YESNO, 'N', IDNO}, {MB_YESNOCANCEL, 0x1B, IDCANCEL}, {MB_OKCANCEL, 0x0D, IDOK}, {MB_OK, 0x1B, IDOK}};
    for (const auto &c : cases) {
        g_boxKey = c.key;
        // Has to be set before MessageBoxW, which blocks. Without a window the timer belongs to
        // this thread, so the box's own loop delivers its ticks.
        SetTimer(nullptr, 77, 20, answerBox);
        EXPECT_EQ(MessageBoxW(owner, u"The recovered files could not all be written. Do you want to try the remaining files again on another disk?",
                              u"Recovery", c.type),
                  c.answer)
            << c.type;
        EXPECT_FALSE(GetWindowLongPtrW(owner, GWL_STYLE) & WS_DISABLED) << "the owner works again";
    }
    EXPECT_EQ(FindWindowW(u"FmMessageBox", nullptr), nullptr);
    // 7 is IDNO, which a yes-no box offers; the box with OK alone does not offer it and answers
    // IDOK instead.
    qputenv("FM_WINUI_MESSAGEBOX_ANSWER", "7");
    EXPECT_EQ(MessageBoxW(owner, u"text", u"caption", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBoxW(owner, u"text", u"caption", MB_OK), IDOK) << "an answer the box does not offer";
    qunsetenv("FM_WINUI_MESSAGEBOX_ANSWER");
    DestroyWindow(owner);
}

// --- Two processes over the local bus ---------------------------------------

namespace {

// Registered numbers are handed out at run time, so these stay 0 until registerBusIds has run in
// the process.
UINT g_broadcastId, g_allowedId, g_quitId;

// Runs in the receiving process and prints lines such as "got id 77" or "got allowed 6", which the
// test reads from that process's output.
LRESULT busProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == g_broadcastId || m == g_allowedId) {
        std::printf("got %s %d\n", m == g_broadcastId ? "id" : "allowed", int(w));
        // Output to a pipe is buffered in blocks; without the flush the waiting test would not see
        // the line in time.
        std::fflush(stdout);
    }
    if (m == g_quitId)
        PostQuitMessage(0);
    return DefWindowProcW(h, m, w, l);
}

// Both the test and the receiving process call this, and get equal numbers for equal names. The
// sender spells the second name in capitals, which must give the same number too.
void registerBusIds()
{
    g_broadcastId = RegisterWindowMessageW(u"FM_TEST_BROADCAST");
    g_allowedId = RegisterWindowMessageW(u"fm_test_allowed");
    g_quitId = RegisterWindowMessageW(u"FM_TEST_QUIT");
}

// The other process: a window that reports the registered messages it gets.
int busReceiver()
{
    registerBusIds();
    // Admits this one message from processes of other users; the broadcast id is left out on
    // purpose, as the test expects it to be refused.
    ChangeWindowMessageFilter(g_allowedId, MSGFLT_ADD);
    registerOnce(u"BusReceiver", busProc);
    HWND hwnd = makeWindow(u"BusReceiver", 0, 0, 10, 10, WS_POPUP);
    // Ends the process after 20 seconds with code 3, so it does not live on if the test stops
    // early. A normal quit gives code 0.
    SetTimer(hwnd, 1, 20000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(3); });
    // Printed once the window exists, so a broadcast sent after this line has a receiver. The
    // number lets the test compare it with its own.
    std::printf("ready %u\n", g_broadcastId);
    std::fflush(stdout);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0))
        DispatchMessageW(&msg);
    return int(msg.wParam);
}

// The result is the process's exit code: 0 if the message was registered and posted. It says
// nothing about delivery, and a broadcast that the receiver refuses still gives 0.
int busSender(const char *name, int value)
{
    const std::u16string wide = QString::fromUtf8(name).toStdU16String();
    const UINT id = RegisterWindowMessageW(wide.c_str());
    return id && PostMessageW(HWND_BROADCAST, id, WPARAM(value), 0) ? 0 : 1;
}

} // namespace

TEST(WinUiBus, RegisteredNumbersAndBroadcastsReachAnotherProcessAndOtherUsersAreFiltered)
{
    // Outside the checkout in a root run: nobody sends into it below, and the
    // checkout may lie in a home of mode 0700.
    const fmtest::RestoredEnv ownBus("FM_WINUI_BUS_DIR");
    QTemporaryDir bus(fmtest::RootOnlyTemplate(QStringLiteral("winuibus")));
    ASSERT_TRUE(bus.isValid());
    ::chmod(QFile::encodeName(bus.path()).constData(), 01777);
    // Set before the receiver starts, because a child process inherits the environment as it is at
    // that moment and both must use the same bus folder.
    qputenv("FM_WINUI_BUS_DIR", QFile::encodeName(bus.path()));
    QProcess receiver;
    // Starts this same program again; with the argument below, main runs busReceiver instead of
    // the tests.
    receiver.setProgram(QCoreApplication::applicationFilePath());
    receiver.setArguments({QStringLiteral("--bus-receive")});
    receiver.start();
    ASSERT_TRUE(receiver.waitForStarted());
    QByteArray out;
    ASSERT_TRUE(peer::waitForLine(receiver, "ready", &out)) << out.toStdString();
    registerBusIds();
    EXPECT_NE(g_broadcastId, 0u);
    EXPECT_TRUE(out.contains("ready " + QByteArray::number(g_broadcastId))) << "one name, one number in both";
    EXPECT_EQ(RegisterWindowMessageW(u"fm_test_broadcast"), g_broadcastId) << "names compare without case";

    ASSERT_TRUE(PostMessageW(HWND_BROADCAST, g_broadcastId, 77, 0));
    EXPECT_TRUE(peer::waitForLine(receiver, "got id 77", &out)) << out.toStdString();

    if (::geteuid() == 0) {
        // A peer of another user: refused for an id the window did not allow.
        // A copy nobody can run (fmtest::RootRunnable).
        const QString self = fmtest::RootRunnable(QCoreApplication::applicationFilePath());
        ASSERT_FALSE(self.isEmpty());
        const QStringList asNobody = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                      QStringLiteral("--clear-groups"), self, QStringLiteral("--bus-send")};
        EXPECT_EQ(QProcess::execute(QStringLiteral("setpriv"), asNobody + QStringList{QStringLiteral("FM_TEST_BROADCAST"), QStringLiteral("5")}), 0);
        EXPECT_EQ(QProcess::execute(QStringLiteral("setpriv"), asNobody + QStringList{QStringLiteral("FM_TEST_ALLOWED"), QStringLiteral("6")}), 0);
        EXPECT_TRUE(peer::waitForLine(receiver, "got allowed 6", &out)) << out.toStdString();
        // The refused 5 was sent before the allowed 6. Once 6 has been reported, 5 would have been
        // printed already, so no further waiting is needed to show that it was dropped.
        EXPECT_FALSE(out.contains("got id 5")) << out.toStdString();
    } else {
        std::printf("another user's peer not tried: needs root to run as nobody\n");
    }
    // The receiver's loop ends through PostQuitMessage(0); exit code 3 would mean that its timer
    // ended it.
    PostMessageW(HWND_BROADCAST, g_quitId, 0, 0);
    ASSERT_TRUE(receiver.waitForFinished(10000));
    EXPECT_EQ(receiver.exitCode(), 0);
}

// --- Other processes' windows over the bus ------------------------------------

namespace {

// Run as another user: how many setup windows it can see.
int busList()
{
    peer::Found found;
    // The collector receives its result object through the LPARAM. Only the count is printed, and
    // the test compares that text with "0".
    EnumWindows(peer::collectSetupWindows, LPARAM(&found));
    std::printf("%d\n", int(found.windows.size()));
    return 0;
}

} // namespace

TEST(WinUiBus, AnotherProcessFindsRaisesPostsAndSendsToSetupWindows)
{
    // The bus folder and this program lie where nobody, who lists windows
    // below, can reach them: the checkout may be in a home of mode 0700.
    peer::Started started(fmtest::RootOnlyTemplate(QStringLiteral("winuibus")));
    ASSERT_TRUE(started.ready) << started.out.toStdString();
    QProcess &other = started.process;
    QByteArray &out = started.out;

    // A window of our own that must be listed first and not be taken for setup's.
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND own = makeWindow(u"Recorder", 0, 0, 10, 10);
    pump();
    peer::Found found;
    ASSERT_TRUE(EnumWindows(peer::collectSetupWindows, LPARAM(&found)));
    ASSERT_EQ(found.windows.size(), 1u) << "only the visible MUI_ window of the other process";
    const HWND setup = found.windows.front();
    EXPECT_EQ(windowText(setup), QStringLiteral("Setup"));
    DWORD pid = 0;
    EXPECT_TRUE(GetWindowThreadProcessId(setup, &pid));
    EXPECT_EQ(qint64(pid), other.processId());
    EXPECT_TRUE(IsWindow(setup));

    // Found by class (without case) and by title, across the process boundary.
    EXPECT_EQ(FindWindowW(u"mui_0X5581", nullptr), setup);
    EXPECT_EQ(FindWindowW(nullptr, u"Setup"), setup);
    EXPECT_EQ(FindWindowW(nullptr, u"setup"), nullptr) << "titles compare exactly";
    EXPECT_EQ(FindWindowW(u"Recorder", nullptr), own) << "our own windows come first";
    EXPECT_TRUE(SetForegroundWindow(own));
    EXPECT_EQ(GetForegroundWindow(), own);
    const HWND hidden = FindWindowExW(nullptr, nullptr, u"MUI_HIDDEN", nullptr);
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(FindWindowExW(nullptr, hidden, u"MUI_HIDDEN", nullptr), nullptr) << "only after the one given";
    // The other process lists the topmost first: the last shown, then the hidden one, then setup's.
    EXPECT_EQ(FindWindowExW(nullptr, hidden, nullptr, nullptr), setup);
    WCHAR cls[8];
    // Eight units hold seven characters and the closing zero, so the name is cut to "MUI_0x5" and
    // 7 is returned.
    EXPECT_EQ(GetClassNameW(setup, cls, 8), 7) << "cut to the buffer, with its zero";
    EXPECT_EQ(QString::fromUtf16(cls), QStringLiteral("MUI_0x5"));

    // Raised and brought to the front the way a second setup does it.
    out.clear();
    // Making a window topmost and then taking that back leaves it above the ordinary windows
    // without keeping it there for good.
    EXPECT_TRUE(SetWindowPos(setup, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW));
    EXPECT_TRUE(SetWindowPos(setup, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW));
    EXPECT_TRUE(SetForegroundWindow(setup));
    EXPECT_TRUE(peer::waitForLine(other, "activated Setup", &out)) << out.toStdString();

    EXPECT_EQ(SendMessageW(setup, peer::kTriple, 14, 0), 42) << "runs in the other process and answers";
    registerOnce(u"FmAsked", peer::askedProc);
    HWND asked = makeWindow(u"FmAsked", 0, 0, 10, 10, WS_POPUP);
    EXPECT_EQ(SendMessageW(setup, peer::kAskBack, 4, 0), 41) << "the waiting sender serves the other side's send";
    DestroyWindow(asked);
    // A post returns before the message is handled, so the line printed by the other process
    // serves as the proof of arrival.
    EXPECT_TRUE(PostMessageW(setup, peer::kReport, 5, 0));
    EXPECT_TRUE(peer::waitForLine(other, "got post 5", &out)) << out.toStdString();

    if (::geteuid() == 0) {
        // Another user may not even list our windows.
        QProcess nobody;
        nobody.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                 QStringLiteral("--clear-groups"),
                                                 fmtest::RootRunnable(QCoreApplication::applicationFilePath()),
                                                 QStringLiteral("--bus-list")});
        ASSERT_TRUE(nobody.waitForFinished(20000));
        EXPECT_EQ(nobody.readAllStandardOutput().trimmed(), QByteArray("0"));
    } else {
        std::printf("another user's listing not tried: needs root to run as nobody\n");
    }

    PostMessageW(setup, WM_CLOSE, 0, 0);
    ASSERT_TRUE(other.waitForFinished(10000));
    EXPECT_EQ(other.exitCode(), 0);
    // The process is gone: its handles are no windows, and a send answers 0.
    EXPECT_FALSE(IsWindow(setup));
    EXPECT_EQ(SendMessageW(setup, peer::kTriple, 1, 0), 0);
    EXPECT_FALSE(PostMessageW(setup, peer::kReport, 1, 0));
    // Emptied so the handle found earlier is not counted as a window that still exists.
    found.windows.clear();
    EnumWindows(peer::collectSetupWindows, LPARAM(&found));
    EXPECT_TRUE(found.windows.empty());
    DestroyWindow(own);
}

// --- Cursors ------------------------------------------------------------------

namespace {

// Answers WM_SETCURSOR itself near its left edge, as a sizing border does.
LRESULT edgeProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    if (m == WM_SETCURSOR) {
        POINT p;
        RECT r;
        GetWindowRect(h, &r);
        GetCursorPos(&p);
        // For a window whose left edge is at 500, x from 500 to 503 gets the sizing cursor.
        // Returning 1 says the cursor has been set; elsewhere DefWindowProcW applies the cursor of
        // the window class.
        if (p.x - r.left < 4) {
            SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_SIZEWE)));
            return 1;
        }
    }
    return DefWindowProcW(h, m, w, l);
}

} // namespace

TEST(WinUiCursor, TheWindowUnderThePointerChoosesItsCursor)
{
    EXPECT_EQ(LoadCursorW(nullptr, MAKEINTRESOURCEW(12345)), nullptr) << "not a standard cursor";
    EXPECT_EQ(LoadCursorW(reinterpret_cast<void *>(1), MAKEINTRESOURCEW(IDC_HAND)), nullptr) << "a program's own cursor";
    const HCURSOR handCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_HAND));
    ASSERT_NE(handCursor, nullptr);
    registerOnce(u"HandWindow", edgeProc, handCursor);
    registerOnce(u"Recorder", CALLBACK_recorder); // no class cursor
    HWND hand = makeWindow(u"HandWindow", 500, 500, 100, 100);
    pump();
    struct { int x, y, cursor; } cases[] = {{550, 550, IDC_HAND}, {501, 550, IDC_SIZEWE}, {560, 520, IDC_HAND}};
    for (const auto &c : cases) {
        // Starts each case from the arrow, so a cursor left by the case before cannot make the
        // check pass.
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(IDC_ARROW)));
        headless::injectMouse(headless::Mouse::Move, c.x, c.y);
        pump();
        EXPECT_EQ(headless::cursorId(), c.cursor) << c.x << "," << c.y;
    }
    const HCURSOR before = GetCursor();
    // SetCursor returns the cursor it replaces; null means no cursor, which the backend reports as
    // 0.
    EXPECT_EQ(SetCursor(nullptr), before);
    EXPECT_EQ(headless::cursorId(), 0);
    DestroyWindow(hand);
}

// --- Tool tips ----------------------------------------------------------------

namespace {

// While this is null, relayProc passes nothing on. The test sets it back to null after destroying
// the tip, so later mouse messages are not sent to a dead handle.
HWND g_tip = nullptr;

// Hands every mouse message to the tip first, as the toolkit's windows do.
LRESULT relayProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // The range takes in moves, buttons and the wheel; WM_MOUSELEAVE has a number outside it and
    // is tested separately.
    if (g_tip && ((m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) || m == WM_MOUSELEAVE)) {
        MSG msg;
        msg.hwnd = h;
        msg.message = m;
        msg.wParam = w;
        msg.lParam = l;
        GetCursorPos(&msg.pt);
        // A send returns after the tip has handled it, so the pointer to the local msg stays valid
        // for as long as it is used.
        SendMessageW(g_tip, TTM_RELAYEVENT, 0, LPARAM(&msg));
    }
    return DefWindowProcW(h, m, w, l);
}

QImage tipImage() { return headless::surface(g_tip); }

// Looks for one dark pixel as a sign of drawn text. The outer 3 pixels are skipped so the frame
// does not count; an image of 6 pixels or less in either direction has no inside and gives false.
bool inkInside(const QImage &img)
{
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x)
            if (qGray(img.pixel(x, y)) < 120)
                return true;
    return false;
}

} // namespace

TEST(WinUiToolTip, ShowsTheToolsTextBelowThePointerAndHidesOnAPress)
{
    QDir().mkpath(QStringLiteral(FM_BINARY_DIR "/screenshots"));
    registerOnce(u"Relay", relayProc);
    HWND owner = makeWindow(u"Relay", 100, 100, 400, 200);
    g_tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, nullptr, nullptr);
    ASSERT_NE(g_tip, nullptr);
    EXPECT_EQ(GetParent(g_tip), owner) << "its owner";
    std::u16string text = u"Scan the whole disk again";
    TOOLINFOW ti;
    ti.hwnd = owner;
    ti.uId = 1;
    // Covers the left half of the 400-pixel-wide window, in client coordinates. Screen point (150,
    // 150) is client (50, 50) and hits the tool; (350, 150) is client (250, 50) and misses it.
    ti.rect = RECT{0, 0, 200, 200};
    ti.lpszText = text.data();
    ASSERT_TRUE(SendMessageW(g_tip, TTM_ADDTOOLW, 0, LPARAM(&ti)));
    SendMessageW(g_tip, TTM_SETDELAYTIME, TTDT_INITIAL, 60);
    pump();

    headless::injectMouse(headless::Mouse::Move, 150, 150);
    pump();
    EXPECT_FALSE(IsWindowVisible(g_tip)) << "not before the initial delay";
    // The delay runs on a timer that needs this thread's message loop, so the condition drains the
    // queue on every try.
    ASSERT_TRUE(fmtest::WaitFor([] { pump(); return IsWindowVisible(g_tip) != 0; }, 5000));
    RECT r;
    GetWindowRect(g_tip, &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 170) << "below the pointer";
    const QImage shot = tipImage();
    ASSERT_TRUE(headless::saveSurface(g_tip, QStringLiteral(FM_BINARY_DIR "/screenshots/winui_tooltip.png")));
    EXPECT_EQ(shot.pixel(0, 0), qRgb(150, 150, 150)) << "its frame";
    EXPECT_TRUE(inkInside(shot)) << "its text";
    EXPECT_GT(shot.width(), 100);

    headless::injectMouse(headless::Mouse::LeftDown, 150, 150);
    headless::injectMouse(headless::Mouse::LeftUp, 150, 150);
    pump();
    EXPECT_FALSE(IsWindowVisible(g_tip)) << "a press hides it";

    // Moving into the other half (no tool) shows nothing.
    headless::injectMouse(headless::Mouse::Move, 350, 150);
    pump();
    // More than twice the 60 ms delay, so a tip that was wrongly started would be visible by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    pump();
    EXPECT_FALSE(IsWindowVisible(g_tip));

    // At a point given by the program, at once, and wrapped to the widest line allowed.
    SendMessageW(g_tip, TTM_SETMAXTIPWIDTH, 0, 120);
    std::u16string longer = u"The recovered files go to the folder you choose, never to the disk being scanned";
    ti.lpszText = longer.data();
    SendMessageW(g_tip, TTM_UPDATETIPTEXTW, 0, LPARAM(&ti));
    // The position is given before the tip is activated, so it appears there at once, without
    // pointer, delay or pumping.
    SendMessageW(g_tip, TTM_TRACKPOSITION, 0, MAKELPARAM(300, 400));
    SendMessageW(g_tip, TTM_TRACKACTIVATE, 1, LPARAM(&ti));
    EXPECT_TRUE(IsWindowVisible(g_tip));
    GetWindowRect(g_tip, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 400);
    EXPECT_LE(r.right - r.left, 120 + 14);
    EXPECT_GT(r.bottom - r.top, 3 * 14) << "several lines";
    ASSERT_TRUE(headless::saveSurface(g_tip, QStringLiteral(FM_BINARY_DIR "/screenshots/winui_tooltip_wrapped.png")));
    SendMessageW(g_tip, TTM_TRACKACTIVATE, 0, LPARAM(&ti));
    EXPECT_FALSE(IsWindowVisible(g_tip));
    DestroyWindow(g_tip);
    g_tip = nullptr;
    DestroyWindow(owner);
}

// --- Popup menus --------------------------------------------------------------

namespace {

// The steps run in order inside the menu's loop and get the menu's screen rectangle. The flag
// survives from case to case, as the tests replace the steps alone, so the picture is taken once.
struct MenuInput {
    std::vector<std::function<void(const RECT &)>> steps;
    bool saved = false;
};
MenuInput g_menuInput;

// Runs inside the menu's loop: one picture, then the case's input.
void driveMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND menu = FindWindowW(u"#32768", nullptr);
    // The menu is not open yet; the timer goes on and the next tick looks again.
    if (!menu)
        return;
    // Stopped before the steps run, so they are played once for each menu.
    KillTimer(nullptr, id);
    if (!g_menuInput.saved) {
        headless::saveSurface(menu, QStringLiteral(FM_BINARY_DIR "/screenshots/winui_menu.png"));
        g_menuInput.saved = true;
    }
    RECT r;
    GetWindowRect(menu, &r);
    for (auto &step : g_menuInput.steps)
        step(r);
}

// Items: "Open" 10, separator, "Recover" 11 (checked), "Shred" 12 (grayed), "Exit" 9002.
HMENU sampleMenu()
{
    // The caller owns the menu and has to destroy it. The separator counts as an item, which makes
    // five.
    HMENU m = CreatePopupMenu();
    AppendMenuW(m, MF_STRING, 10, u"Open");
    AppendMenuW(m, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(m, MF_STRING | MF_CHECKED, 11, u"Recover");
    AppendMenuW(m, MF_STRING | MF_GRAYED, 12, u"Shred");
    AppendMenuW(m, MF_STRING, 9002, u"Exit");
    return m;
}

// Screen point of the middle of item `row` (items are 26 high after a 3-pixel
// top, a separator 9).
std::function<void(const RECT &)> click(int y)
{
    // The argument is a distance in pixels from the top of the menu window, not a row number. It
    // is captured by value because the step runs after this function has returned.
    return [y](const RECT &r) {
        headless::injectMouse(headless::Mouse::Move, r.left + 40, r.top + y);
        headless::injectMouse(headless::Mouse::LeftDown, r.left + 40, r.top + y);
        headless::injectMouse(headless::Mouse::LeftUp, r.left + 40, r.top + y);
    };
}

std::function<void(const RECT &)> key(UINT vk)
{
    return [vk](const RECT &) { headless::injectKey(vk); };
}

} // namespace

TEST(WinUiMenu, TrackPopupMenuAnswersTheChosenItem)
{
    QDir().mkpath(QStringLiteral(FM_BINARY_DIR "/screenshots"));
    registerOnce(u"Recorder", CALLBACK_recorder);
    HWND owner = makeWindow(u"Recorder", 0, 0, 600, 400);
    pump();
    HMENU menu = sampleMenu();
    EXPECT_EQ(GetMenuItemCount(menu), 5);
    // Middles of the rows, measured from the menu's top: Open 16, Recover 51 (after the 9-pixel
    // separator), Shred 77 and Exit 103.
    const int open = 3 + 13, recover = 3 + 26 + 9 + 13, shred = recover + 26, exitRow = shred + 26;
    // In the key cases 0x28 is Down and 0x26 is Up. Three times Down goes from Open to Recover
    // and, past the grayed Shred, to Exit, so Return answers 9002.
    struct Case {
        const char *what;
        std::vector<std::function<void(const RECT &)>> steps;
        BOOL answer;
    } cases[] = {
        {"click on an item", {click(recover)}, 11},
        {"click on the first item", {click(open)}, 10},
        {"a grayed item does not answer; Escape then dismisses", {click(shred), key(0x1B)}, 0},
        {"a press outside dismisses", {[](const RECT &r) { headless::injectMouse(headless::Mouse::LeftDown, r.right + 50, r.top); }}, 0},
        {"keys skip the separator and the grayed item", {key(0x28), key(0x28), key(0x28), key(0x0D)}, 9002},
        {"up from nothing wraps to the last", {key(0x26), key(0x0D)}, 9002},
        {"the last item by click", {click(exitRow)}, 9002},
    };
    for (auto &c : cases) {
        g_menuInput.steps = c.steps;
        // Set before the call below, which blocks until the menu closes; the menu's own loop
        // delivers the tick.
        SetTimer(nullptr, 78, 20, driveMenu);
        EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 200, 150, owner, nullptr), c.answer) << c.what;
        EXPECT_EQ(FindWindowW(u"#32768", nullptr), nullptr) << "the menu window is gone";
        EXPECT_EQ(GetCapture(), nullptr);
        EXPECT_EQ(GetFocus(), owner) << "the focus goes back";
    }

    // Without TPM_RETURNCMD the owner hears of the choice through WM_COMMAND.
    g_menuInput.steps = {click(recover)};
    SetTimer(nullptr, 78, 20, driveMenu);
    EXPECT_TRUE(TrackPopupMenu(menu, 0, 200, 150, 0, owner, nullptr));
    MSG msg;
    // The choice is posted to the owner, not sent, so it is still in the queue to be taken out
    // here. The low word of wParam holds the item's id.
    ASSERT_TRUE(PeekMessageW(&msg, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(LOWORD(msg.wParam), 11);

    // Near the bottom right of the work area it opens up and to the left.
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The given point becomes the menu's bottom right corner, as there are just 5 pixels left on
    // either side. The checks run while the menu is open, and Escape then closes it with the
    // answer 0.
    g_menuInput.steps = {[&](const RECT &r) {
        EXPECT_EQ(r.right, work.right - 5);
        EXPECT_EQ(r.bottom, work.bottom - 5);
        headless::injectKey(0x1B);
    }};
    SetTimer(nullptr, 78, 20, driveMenu);
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, work.right - 5, work.bottom - 5, owner, nullptr), 0);

    // A quit that arrives while it is open dismisses it and reaches the loop outside.
    g_menuInput.steps = {[](const RECT &) { PostQuitMessage(4); }};
    SetTimer(nullptr, 78, 20, driveMenu);
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 10, 10, owner, nullptr), 0);
    // The menu's loop must not use up the quit: it is still there afterwards, with its code 4.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 4u);

    // Static, so the hook's lambda can read it without a capture.
    static UINT_PTR s_answer = 0;
    SetMenuAnswerHook([](UINT_PTR *id) {
        *id = s_answer;
        return true;
    });
    // No timer is set from here on, because the hook answers in place of a user.
    s_answer = 9002;
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 10, 10, owner, nullptr), 9002);
    s_answer = 12;
    EXPECT_EQ(TrackPopupMenuEx(menu, TPM_RETURNCMD, 10, 10, owner, nullptr), 0) << "a grayed item cannot be chosen";
    // Taken out again so later menus are not answered by this test's hook.
    SetMenuAnswerHook(nullptr);
    EXPECT_TRUE(DestroyMenu(menu));
    // A handle that has been destroyed is refused from then on, both here and when adding an item.
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_FALSE(AppendMenuW(menu, MF_STRING, 1, u"x"));
    DestroyWindow(owner);
}

// --- Folder chooser -----------------------------------------------------------

// The test's own answer to the folder chooser; null: no answer.
static const char *g_chooserAnswer = nullptr;

// Returning false means there is no answer and the chooser has to find another way. An empty
// string is an answer too, and stands for a cancel.
static bool answerChooser(QString *answer)
{
    if (!g_chooserAnswer)
        return false;
    *answer = QString::fromUtf8(g_chooserAnswer);
    return true;
}

TEST(WinUiFolderChooser, TheTestsHookAnswersAndWithoutAQApplicationItIsCancelled)
{
    SetFolderAnswerHook(answerChooser);
    WCHAR name[MAX_PATH];
    WCHAR path[MAX_PATH];
    BROWSEINFOW info;
    info.pszDisplayName = name;
    info.lpszTitle = u"Select the installation folder";
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_NEWDIALOGSTYLE;
    // A slash at the end is dropped, except for the root, which remains "/" both as path and as
    // name.
    struct { const char *setting; const char16_t *path, *name; } cases[] = {
        {"/home/anna/Programs/", u"/home/anna/Programs", u"Programs"},
        {"/", u"/", u"/"},
        {"", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        g_chooserAnswer = c.setting;
        PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
        if (!c.path) {
            EXPECT_EQ(item, nullptr) << "an empty answer is a cancel";
            continue;
        }
        ASSERT_NE(item, nullptr) << c.setting;
        ASSERT_TRUE(SHGetPathFromIDListW(item, path));
        EXPECT_EQ(std::u16string(path), std::u16string(c.path));
        EXPECT_EQ(std::u16string(name), std::u16string(c.name));
        ILFree(item);
    }
    // 301 characters do not fit the 260 of MAX_PATH: the chooser still gives an item, but turning
    // it into a path fails. The string is a named variable because g_chooserAnswer keeps a bare
    // pointer into it.
    const std::string tooLong = "/" + std::string(300, 'a');
    g_chooserAnswer = tooLong.c_str();
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&info);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(SHGetPathFromIDListW(item, path)) << "does not fit MAX_PATH";
    ILFree(item);
    g_chooserAnswer = nullptr;
    EXPECT_EQ(SHBrowseForFolderW(&info), nullptr) << "no QApplication: nothing can be asked";
}

int main(int argc, char **argv)
{
    // The helper roles return before the test framework is set up, so a child process does not run
    // the tests itself. Their result becomes the exit code that the parent checks.
    if (argc > 1 && std::strcmp(argv[1], "--peer-windows") == 0)
        return peer::run();
    if (argc > 1 && std::strcmp(argv[1], "--bus-list") == 0)
        return busList();

    if (argc > 1 && std::strcmp(argv[1], "--bus-receive") == 0)
        return busReceiver();
    // Needs both the message name and the value, so it is chosen with at least three arguments.
    if (argc > 3 && std::strcmp(argv[1], "--bus-send") == 0)
        return busSender(argv[2], std::atoi(argv[3]));
    gditest::pinFonts();
    // Deliberately not a QApplication: the folder chooser test relies on there being none, so that
    // an unanswered chooser counts as cancelled.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Has to live until RUN_ALL_TESTS returns, as the tests run while it exists.
    const winuitest::OwnBus bus;
    return RUN_ALL_TESTS();
}

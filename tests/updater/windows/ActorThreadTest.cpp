// The window's worker thread: the callback runs on another thread, Stop from
// inside the callback refuses, the message loop ends on Stop, and a second
// Start waits for Stop.
#include "ActorThread.h"

#include "WinUi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

using namespace upwell;

namespace {

// Counts the runs and notes the thread they ran on. ranOn is a plain member written by the worker,
// so the tests read it only after Stop has returned.
struct Callback : IActorCallBack {
    std::function<void(KActorThread *)> run;
    std::atomic<int> runs{0};
    std::thread::id ranOn;
    void OnActorRun(KActorThread *thread) override
    {
        ranOn = std::this_thread::get_id();
        ++runs;
        // Some tests leave run unset, and calling an empty std::function would throw on the
        // worker.
        if (run)
            run(thread);
    }
};

} // namespace

TEST(UpwellActorThread, RunsTheCallbackOnItsOwnThreadAndStops)
{
    Callback cb;
    KActorThread thread(&cb);
    ASSERT_EQ(thread.Start(), vx::S_OK);
    // The callback returns at once and may be over by now. Start refuses all the same, because the
    // object holds its thread until Stop takes it away.
    EXPECT_EQ(thread.Start(), vx::E_FAIL) << "a second start while the thread exists";
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    // Stop follows Start directly, yet the count is exact: a stop request does not skip the
    // callback, and Stop returns after it has run.
    EXPECT_EQ(cb.runs, 1);
    EXPECT_NE(cb.ranOn, std::this_thread::get_id());
    EXPECT_FALSE(thread.HasThread());
    // Stopped, it starts again.
    ASSERT_EQ(thread.Start(), vx::S_OK);
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    EXPECT_EQ(cb.runs, 2);
}

TEST(UpwellActorThread, StopFromInsideTheCallbackFailsAndKeepsTheThread)
{
    Callback cb;
    // Both flags start with the opposite of what is expected, so a callback that never ran fails
    // the test. They are declared before the thread, as the callback writes to them by reference
    // and they must outlive it.
    std::atomic<vx::HRESULT> inner{vx::S_OK};
    std::atomic<bool> stillHeld{false};
    cb.run = [&](KActorThread *t) {
        inner = t->Stop();
        stillHeld = t->HasThread();
    };
    KActorThread thread(&cb);
    ASSERT_EQ(thread.Start(), vx::S_OK);
    // The refused inner Stop does not use up the stop: the call from the owning thread still ends
    // the worker.
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    EXPECT_EQ(inner.load(), vx::E_FAIL);
    EXPECT_TRUE(stillHeld);
}

TEST(UpwellActorThread, StopCutsALongCallbackThatWatchesTheStopEvent)
{
    // A Stop that did not cut the callback's wait would last the whole wait.
    constexpr int kWaitMs = 60000;
    Callback cb;
    // Stop may come before the worker reaches this wait or during it, so a stop request has to
    // hold until the wait begins.
    cb.run = [](KActorThread *t) { t->WaitForStop(kWaitMs); };
    KActorThread thread(&cb);
    ASSERT_EQ(thread.Start(), vx::S_OK);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kWaitMs / 2));
}

TEST(UpwellActorThread, TheMessageLoopServesPostsUntilStop)
{
    // The callback makes a window on the worker; messages posted to it are
    // handled by the worker's loop until Stop ends the loop.
    static std::atomic<int> handled{0};
    static std::atomic<std::thread::id> handledOn;
    struct Proc {
        static fmwin::LRESULT Run(fmwin::HWND h, fmwin::UINT m, fmwin::WPARAM w, fmwin::LPARAM l)
        {
            if (m == fmwin::WM_APP + 7) {
                handledOn = std::this_thread::get_id();
                ++handled;
                return 0;
            }
            return fmwin::DefWindowProcW(h, m, w, l);
        }
    };
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = &Proc::Run;
    wc.lpszClassName = u"ActorLoopTestWindow";
    fmwin::RegisterClassExW(&wc);
    std::atomic<fmwin::HWND> window{nullptr};
    Callback cb;
    cb.run = [&](KActorThread *) {
        window = fmwin::CreateWindowExW(0, u"ActorLoopTestWindow", u"", fmwin::WS_POPUP, 0, 0, 1, 1, nullptr,
                                        nullptr, nullptr, nullptr);
    };
    // The second argument asks for the message loop, which starts after the callback has returned.
    KActorThread thread(&cb, true);
    ASSERT_EQ(thread.Start(), vx::S_OK);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The worker creates the window, so its handle turns up some time after Start. Both waits of
    // this test share the one deadline of 10 seconds.
    while (!window && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(window.load());
    // The counter is static and would keep its value if the test were repeated in the same
    // process.
    handled = 0;
    fmwin::PostMessageW(window, fmwin::WM_APP + 7, 0, 0);
    fmwin::PostMessageW(window, fmwin::WM_APP + 7, 0, 0);
    while (handled < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(handled, 2);
    EXPECT_FALSE(thread.Finished()) << "the loop keeps the thread alive";
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    EXPECT_TRUE(thread.Finished());
    EXPECT_NE(handledOn.load(), std::this_thread::get_id());
}

TEST(UpwellActorThread, WithoutCallbackTheThreadEndsAtOnce)
{
    // Without a callback the thread still has to be started and stopped like any other.
    KActorThread thread(nullptr);
    ASSERT_EQ(thread.Start(), vx::S_OK);
    EXPECT_EQ(thread.Stop(), vx::S_OK);
    EXPECT_TRUE(thread.Finished());
}

/*
 * Runs a callback on a worker thread, optionally followed by a message loop, and lets other
 * threads stop it. Start launches Body, which calls the callback, pumps messages until WM_QUIT and
 * then sets m_finished. Stop sets m_stop, asks the loop to quit, waits for m_finished and joins. A
 * finished thread stays joinable, so Stop must come before another Start.
 */
#include "ActorThread.h"

#include <chrono>

namespace upwell {

using namespace fmwin;

void KManualEvent::Set()
{
    std::lock_guard lk(m_mutex);
    m_set = true;
    m_cv.notify_all();
}

void KManualEvent::Reset()
{
    std::lock_guard lk(m_mutex);
    m_set = false;
}

bool KManualEvent::IsSet() const
{
    std::lock_guard lk(m_mutex);
    return m_set;
}

// A negative ms waits without limit, and 0 just polls. The predicate absorbs spurious wakeups, and
// a timeout returns the flag's current value.
bool KManualEvent::Wait(int ms) const
{
    std::unique_lock lk(m_mutex);
    if (ms < 0) {
        m_cv.wait(lk, [this] { return m_set; });
        return true;
    }
    return m_cv.wait_for(lk, std::chrono::milliseconds(ms), [this] { return m_set; });
}

namespace {

const char16_t kLoopWindowClass[] = u"KActorThreadLoop";

void RegisterLoopClass()
{
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSEXW wc;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = kLoopWindowClass;
        RegisterClassExW(&wc);
    });
}

} // namespace

KActorThread::KActorThread(IActorCallBack *callBack, bool runMessageLoop)
    : m_callBack(callBack), m_runMessageLoop(runMessageLoop)
{
}

// Blocks until the callback returns when run on another thread, because Stop has no overall time
// limit.
KActorThread::~KActorThread()
{
    if (Stop() != vx::S_OK) {
        // Destroyed by its own callback: the thread ends by itself.
        std::lock_guard lk(m_mutex);
        if (m_thread.joinable())
            m_thread.detach();
    }
}

bool KActorThread::HasThread() const
{
    std::lock_guard lk(m_mutex);
    return m_thread.joinable();
}

bool KActorThread::OnWorkerThread() const
{
    std::lock_guard lk(m_mutex);
    return m_thread.joinable() && std::this_thread::get_id() == m_threadId;
}

vx::HRESULT KActorThread::Start()
{
    // Held until m_threadId is stored, so a callback that calls OnWorkerThread at once waits here
    // and sees the right id.
    std::lock_guard lk(m_mutex);
    if (m_thread.joinable())
        return vx::E_FAIL;
    m_stop.Reset();
    m_finished.Reset();
    m_quitAsked = false;
    m_loopWindow = nullptr;
    try {
        m_thread = std::thread([this] { Body(); });
    } catch (const std::system_error &) {
        return vx::E_FAIL;
    }
    m_threadId = m_thread.get_id();
    return vx::S_OK;
}

void KActorThread::Body()
{
    if (!m_callBack) {
        m_finished.Set();
        return;
    }
    const bool loop = m_runMessageLoop;
    HWND window = nullptr;
    if (loop) {
        RegisterLoopClass();
        window = CreateWindowExW(0, kLoopWindowClass, u"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        m_loopWindow = window;
    }
    m_callBack->OnActorRun(this);
    if (loop) {
        // A Stop that came before the window existed left only the flag.
        if (m_quitAsked)
            PostQuitMessage(0);
        MSG msg;
        // Ends on WM_QUIT (0) and on an error (-1).
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        m_loopWindow = nullptr;
        if (window)
            DestroyWindow(window);
    }
    m_finished.Set();
}

vx::HRESULT KActorThread::Stop()
{
    m_stop.Set();
    std::thread ended;
    for (;;) {
        {
            std::lock_guard lk(m_mutex);
            if (!m_thread.joinable())
                break;
            if (m_runMessageLoop) {
                m_quitAsked = true;
                if (HWND window = m_loopWindow.load())
                    PostMessageW(window, WM_QUIT, 0, 0);
            }
            // A thread cannot join itself. The stop flag and quit request are already set by this
            // point, so they still take effect after E_FAIL.
            if (std::this_thread::get_id() == m_threadId)
                return vx::E_FAIL;
        }
        // Each 200 ms timeout repeats the pass and posts WM_QUIT again.
        if (m_finished.Wait(200)) {
            std::lock_guard lk(m_mutex);
            // Moving the thread out under the lock leaves one caller to join it; a concurrent Stop
            // finds it not joinable.
            ended = std::move(m_thread);
            break;
        }
    }
    if (ended.joinable())
        ended.join();
    std::lock_guard lk(m_mutex);
    m_threadId = std::thread::id();
    return vx::S_OK;
}

} // namespace upwell

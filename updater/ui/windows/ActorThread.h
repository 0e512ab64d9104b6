// A worker thread for the update window: it calls one callback object and,
// when asked, runs a message loop of its own afterwards until WM_QUIT. The
// window starts it, stops it before each new start and at its end; the
// callback runs on the worker and reaches windows only by sending or posting
// messages.
#pragma once

#include "VxBase.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace upwell {

class KActorThread;

class IActorCallBack {
public:
    virtual ~IActorCallBack() = default;
    // Runs on the worker thread; thread is the object that runs it.
    virtual void OnActorRun(KActorThread *thread) = 0;
};

// A manual-reset event: signalled until reset; waits return at once while set.
class KManualEvent {
public:
    void Set();
    void Reset();
    bool IsSet() const;
    // True when the event was (or became) signalled within ms milliseconds
    // (a negative ms waits without limit).
    bool Wait(int ms) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    bool m_set = false;
};

class KActorThread {
public:
    explicit KActorThread(IActorCallBack *callBack = nullptr, bool runMessageLoop = false);
    // Stops the thread (waits for it) unless the object is destroyed on the
    // worker itself, which then leaves the thread to end on its own.
    ~KActorThread();
    KActorThread(const KActorThread &) = delete;
    KActorThread &operator=(const KActorThread &) = delete;

    void SetCallBack(IActorCallBack *callBack) { m_callBack = callBack; }
    void SetRunMessageLoop(bool run) { m_runMessageLoop = run; }

    // S_OK, or E_FAIL when a thread already exists or cannot be started.
    vx::HRESULT Start();
    // Signals the stop event, ends the message loop and waits for the thread
    // in 200 ms steps; S_OK, or E_FAIL when called on the worker itself
    // (nothing is released then).
    vx::HRESULT Stop();

    // For the callback: whether Stop was asked, and a wait for it.
    bool StopRequested() const { return m_stop.IsSet(); }
    bool WaitForStop(int ms) const { return m_stop.Wait(ms); }
    // True while a thread handle is held (the thread may have finished).
    bool HasThread() const;
    // True once the callback (and loop) of the current thread returned.
    bool Finished() const { return m_finished.IsSet(); }
    bool OnWorkerThread() const;

private:
    void Body();

    IActorCallBack *m_callBack = nullptr;
    std::atomic<bool> m_runMessageLoop{false};
    mutable std::mutex m_mutex; // guards m_thread and m_threadId
    std::thread m_thread;
    std::thread::id m_threadId;
    KManualEvent m_stop;     // asked to stop
    KManualEvent m_finished; // the thread body returned
    // The worker's hidden window that takes the loop's WM_QUIT (this window
    // layer posts to windows, not to thread ids).
    std::atomic<fmwin::HWND> m_loopWindow{nullptr};
    std::atomic<bool> m_quitAsked{false};
};

} // namespace upwell

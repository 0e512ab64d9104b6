// A thread of its own for the engine calls of one part of a window that may
// wait on a disk: the hex view's reads, the sector viewer's partition table
// and disk properties, the preview file server's reads. A failing drive
// retries each read for seconds and a card reader can hang for good; made on
// the GUI thread, such a call freezes the window, so the part posts it here
// and gets the result back as an event of its own thread, in the order the
// calls were posted.
//
// A worker whose owner goes while a call still waits in the kernel is left
// behind, not waited for: the calls queued behind it are dropped, and until
// the one under way has come back the worker holds the devices (no listing
// frees the unit it reads) and counts as engine work that is still running
// (waitForLeftBehind): no scan resets the engine under it and the shutdown
// does not release the engine under it. Its result reaches nobody.
#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QDeadlineTimer;
class QThread;

class EngineWorker : public QObject {
    Q_OBJECT
public:
    explicit EngineWorker(const QString &name, QObject *parent = nullptr);
    // Leaves a call under way behind (see above); an idle thread ends here.
    ~EngineWorker() override;
    EngineWorker(const EngineWorker &) = delete;
    EngineWorker &operator=(const EngineWorker &) = delete;

    // Runs `call` on the worker's thread, then `done` with its result on
    // this object's thread (never once this object has gone).
    template <class Result>
    void post(std::function<Result()> call, std::function<void(const Result &)> done)
    {
        auto result = std::make_shared<Result>();
        postJob([call = std::move(call), result] { *result = call(); },
                [done = std::move(done), result] { done(*result); });
    }
    // Calls posted whose result has not been handed back yet.
    int pending() const { return m_pending; }

    // Waits (handling no events) until the calls of every worker left behind
    // have come back, or the deadline passes: false then, a call still waits.
    static bool waitForLeftBehind(QDeadlineTimer deadline);

private:
    struct Core;
    class Keeper;
    void postJob(std::function<void()> job, std::function<void()> done);

    std::shared_ptr<Core> m_core;
    QThread *m_thread = nullptr;
    int m_pending = 0;
};

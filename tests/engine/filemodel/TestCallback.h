// A scan callback for tests: records events with the thread they came from.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "krinto/Krinto.h"

// Keeps a log of scan events and answers the engine's questions from flags the test sets. OnEvent
// appends under the mutex and Events filters under the same mutex, so both may run on different
// threads; the flags are atomics and need no lock.
class TestCallback : public IMCallback {
public:
    struct Event {
        qint32 code;
        MFileID id;
        MCallbackProgress progress;
        std::thread::id thread;
    };

    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        // The id stays 0 unless the code is MEvent_RecordAdded. For codes not tested below, data
        // is never dereferenced.
        Event e{code, 0, {}, std::this_thread::get_id()};
        if (code == MEvent_RecordAdded)
            e.id = *static_cast<MFileID *>(data);
        else if (code == MEvent_ScanProgress || code == MEvent_LoadProgress)
            e.progress = *static_cast<MCallbackProgress *>(data);
        std::lock_guard<std::mutex> lock(mutex);
        events.push_back(e);
        return 0;
    }
    bool IsCancelled() override { return cancelled.load(); }
    bool IsFilteredOut(MFileID) override { return filterAll.load(); }
    bool IsPaused() override { return false; }
    bool IsSaveCancelled() override { return saveCancelled.load(); }
    void SetScanFinished(bool f) override { finished = f; }
    bool IsScanFinished() override { return finished.load(); }

    std::vector<Event> Events(qint32 code)
    {
        // Matches are copied out in arrival order, so the caller can inspect them while more
        // events come in.
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Event> out;
        for (const Event &e : events)
            if (e.code == code)
                out.push_back(e);
        return out;
    }

    std::atomic<bool> cancelled{false};
    std::atomic<bool> filterAll{false};
    std::atomic<bool> saveCancelled{false};
    std::atomic<bool> finished{false};
    std::mutex mutex;
    std::vector<Event> events;
};

// Queries that touch a device (open it, read its partition table) can wait
// for minutes on a disk that does not answer: a failing disk, a card reader
// in trouble. Such a query runs on a thread of its own and is waited for up
// to a time limit; one that has not come back by then is left to itself (it
// works on copies of what it was given) and its answer is dropped. Callers
// run off the GUI thread: they wait up to the limit.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace devicequery {

// How long one device query is waited for: FM_PROBE_TIME_LIMIT_MS (the
// listing's own probe limit), 4000 ms by default.
int timeLimitMs();

// Runs query on a thread of its own; its answer, or nothing when it did not
// come back within limitMs.
template <class T>
std::optional<T> run(std::function<T()> query, int limitMs = timeLimitMs())
{
    struct Shared {
        std::mutex mutex;
        std::condition_variable done;
        std::optional<T> answer;
    };
    auto shared = std::make_shared<Shared>();
    std::thread([shared, query = std::move(query)]() {
        T answer = query();
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->answer = std::move(answer);
        shared->done.notify_all();
    }).detach();
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->done.wait_for(lock, std::chrono::milliseconds(limitMs), [&] { return shared->answer.has_value(); });
    return shared->answer;
}

} // namespace devicequery

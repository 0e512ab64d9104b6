// Calls that touch a device while the machine's devices are listed, with a
// time limit: a failing disk or a card reader can keep a read, an open or
// even a length query in the kernel for minutes, and nothing that lists the
// machine may wait for that.
#include "storage/DeviceCalls.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"

#include <cerrno>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>

namespace fmplat {

namespace {

// The limit of the calls this thread makes through RunDeviceCall; 0: none.
thread_local std::chrono::milliseconds t_callLimit{0};

struct CallJob {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    bool marked = false; // its disk counts as not answering until it returns
    std::function<void()> call;
    std::function<void()> discard;
};

} // namespace

namespace detail {

bool isStuck(const QString &diskKey)
{
    DeviceCallState &state = deviceCallState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.stuck.value(diskKey) > 0;
}

void markStuck(const QString &diskKey)
{
    DeviceCallState &state = deviceCallState();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        ++state.stuck[diskKey];
    }
    deviceListingChanged();
}

void markAnswered(const QString &diskKey, const QString &node)
{
    DeviceCallState &state = deviceCallState();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        const auto it = state.stuck.find(diskKey);
        if (it != state.stuck.end() && --*it > 0)
            return;
        if (it != state.stuck.end())
            state.stuck.erase(it);
    }
    deviceListingChanged();
    std::lock_guard<std::mutex> lock(state.listening);
    for (const auto &listener : std::as_const(state.listeners))
        listener(node);
}

} // namespace detail

std::chrono::milliseconds DeviceProbeTimeLimit()
{
    bool ok = false;
    const int ms = TestSettingInt(TestSetting::ProbeTimeLimitMs, &ok);
    return std::chrono::milliseconds(ok && ms > 0 ? ms : 4000);
}

DeviceCallTimeLimit::DeviceCallTimeLimit(std::chrono::milliseconds limit) : m_previous(t_callLimit)
{
    t_callLimit = limit;
}

DeviceCallTimeLimit::~DeviceCallTimeLimit() { t_callLimit = m_previous; }

std::chrono::milliseconds DeviceCallLimit() { return t_callLimit; }

bool RunDeviceCall(const QString &node, const std::function<void()> &call, const std::function<void()> &discard)
{
    if (t_callLimit.count() <= 0) {
        call();
        return true;
    }
    return RunDeviceCallWithin(t_callLimit, node, call, discard);
}

bool RunDeviceCallWithin(std::chrono::milliseconds limit, const QString &node, const std::function<void()> &call,
                         const std::function<void()> &discard)
{
    // A disk that did not answer a call is not asked again until it has.
    const QString disk = detail::diskKeyOfNode(node);
    if (detail::isStuck(disk)) {
        errno = ETIMEDOUT;
        return false;
    }
    auto job = std::make_shared<CallJob>();
    job->call = call;
    job->discard = discard;
    std::thread([job, disk, node] {
        job->call();
        bool late = false, marked = false;
        {
            std::lock_guard<std::mutex> lock(job->mutex);
            job->finished = true;
            late = job->abandoned;
            marked = job->marked;
        }
        job->done.notify_all();
        if (!late)
            return;
        // Nobody waits for this answer any more: what the call got is let go,
        // and the disk counts as answering again.
        if (job->discard)
            job->discard();
        if (marked)
            detail::markAnswered(disk, node);
    }).detach();

    std::unique_lock<std::mutex> lock(job->mutex);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Waited for in short steps, so that a cancelled listing stops waiting.
    while (!job->finished) {
        const auto now = std::chrono::steady_clock::now();
        const bool cancelled = DeviceListingCancelled();
        if (now >= deadline || cancelled) {
            // Given up on for a shutdown, the disk is not held against.
            job->abandoned = true;
            job->marked = !cancelled;
            if (job->marked)
                detail::markStuck(disk);
            errno = ETIMEDOUT;
            return false;
        }
        job->done.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(50)));
    }
    return true;
}

bool IsDeviceAnswering(const QString &node)
{
    return !detail::isStuck(detail::diskKeyOfNode(node));
}

int AddDeviceAnswerListener(std::function<void(const QString &node)> listener)
{
    detail::DeviceCallState &state = detail::deviceCallState();
    std::lock_guard<std::mutex> lock(state.listening);
    const int id = state.nextListener++;
    state.listeners.insert(id, std::move(listener));
    return id;
}

void RemoveDeviceAnswerListener(int id)
{
    detail::DeviceCallState &state = detail::deviceCallState();
    std::lock_guard<std::mutex> lock(state.listening);
    state.listeners.remove(id);
}

} // namespace fmplat

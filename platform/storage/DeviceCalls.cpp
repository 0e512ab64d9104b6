// Calls that touch a device while the machine's devices are listed, with a
// time limit: a failing disk or a card reader can keep a read, an open or
// even a length query in the kernel for minutes, and nothing that lists the
// machine may wait for that.
#include "storage/BlockCalls.h"
#include "storage/DeviceCalls.h"
#include "storage/DeviceHelper.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"

#include <QFile>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <thread>
#include <vector>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>

namespace fmplat {

namespace {

// The limit of the calls this thread makes through RunDeviceCall; 0: none.
thread_local std::chrono::milliseconds t_callLimit{0};
// The helper process that makes them while the outermost limit lives: one
// per refresh, started by its first call.
thread_local std::shared_ptr<detail::DeviceHelper> t_callHelper;
thread_local bool t_callHelperTried = false;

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

DeviceCallTimeLimit::~DeviceCallTimeLimit()
{
    t_callLimit = m_previous;
    if (t_callLimit.count() > 0)
        return;
    // The outermost limit ends: its helper ends once it answered everything
    // (a call stuck in the kernel keeps it, and only it, waiting).
    if (t_callHelper)
        t_callHelper->Finish();
    t_callHelper.reset();
    t_callHelperTried = false;
}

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

namespace {

enum class HelperCall { Answered, NotInTime, NoHelper };

// One request to this thread's helper under the thread's limit.
HelperCall callHelper(const QString &node, const devcall::Request &request, int fd, devcall::Answer *answer,
                      int *answerFd)
{
    if (!t_callHelperTried) {
        t_callHelperTried = true;
        t_callHelper = detail::DeviceHelper::Start();
    }
    if (!t_callHelper)
        return HelperCall::NoHelper;
    const QString disk = detail::diskKeyOfNode(node);
    // Marked only when the limit passed: a call given up on for a shutdown
    // does not count against its disk. The flag is read by the late answer.
    auto marked = std::make_shared<std::atomic<bool>>(false);
    bool cancelled = false;
    const auto deadline = std::chrono::steady_clock::now() + t_callLimit;
    if (detail::CallDeviceHelper(t_callHelper, request, fd, deadline, answer, answerFd,
                                 [marked, disk, node] {
                                     if (marked->load())
                                         detail::markAnswered(disk, node);
                                 },
                                 &cancelled))
        return HelperCall::Answered;
    if (errno != ETIMEDOUT) {
        // The helper is gone: the next call starts another.
        t_callHelper.reset();
        t_callHelperTried = false;
        return HelperCall::NoHelper;
    }
    if (!cancelled) {
        marked->store(true);
        detail::markStuck(disk);
    }
    errno = ETIMEDOUT;
    return HelperCall::NotInTime;
}

} // namespace

bool LimitedOpen(const QString &node, int *fd, quint64 *length)
{
    *fd = -1;
    *length = 0;
    const QByteArray path = QFile::encodeName(node);
    if (t_callLimit.count() > 0) {
        if (detail::isStuck(detail::diskKeyOfNode(node))) {
            errno = ETIMEDOUT;
            return false;
        }
        devcall::Request request;
        request.op = devcall::Op::Open;
        request.path = path.toStdString();
        devcall::Answer answer;
        int got = -1;
        switch (callHelper(node, request, -1, &answer, &got)) {
        case HelperCall::Answered:
            if (got < 0) {
                errno = answer.error ? answer.error : EIO;
                return false;
            }
            *fd = got;
            *length = answer.value;
            return true;
        case HelperCall::NotInTime:
            return false;
        case HelperCall::NoHelper: {
            struct Opened {
                int fd = -1;
                int error = 0;
                quint64 length = 0;
            };
            auto opened = std::make_shared<Opened>();
            if (!RunDeviceCall(
                    node,
                    [opened, path] {
                        opened->fd = block::OpenReadOnly(path.constData());
                        opened->error = errno;
                        if (opened->fd >= 0)
                            opened->length = block::DeviceBytes(opened->fd);
                    },
                    [opened] {
                        if (opened->fd >= 0)
                            ::close(opened->fd);
                    }))
                return false;
            *fd = opened->fd;
            *length = opened->length;
            errno = opened->error;
            return *fd >= 0;
        }
        }
    }
    *fd = block::OpenReadOnly(path.constData());
    if (*fd < 0)
        return false;
    *length = block::DeviceBytes(*fd);
    return true;
}

bool LimitedRead(const QString &node, int fd, quint64 offset, void *buffer, quint32 length, qint64 *done)
{
    *done = -1;
    if (t_callLimit.count() <= 0) {
        int error = 0;
        *done = block::ReadAt(fd, offset, buffer, length, &error);
        errno = error;
        return *done >= 0;
    }
    // In pieces the helper's frames can carry; every piece under the limit.
    quint32 got = 0;
    int error = 0;
    while (got < length) {
        if (detail::isStuck(detail::diskKeyOfNode(node))) {
            error = ETIMEDOUT;
            break;
        }
        const quint32 piece = std::min<quint32>(length - got, devcall::kMaxRead);
        devcall::Request request;
        request.op = devcall::Op::Read;
        request.offset = offset + got;
        request.length = piece;
        devcall::Answer answer;
        const HelperCall call = callHelper(node, request, fd, &answer, nullptr);
        if (call == HelperCall::NotInTime) {
            error = ETIMEDOUT;
            break;
        }
        if (call == HelperCall::NoHelper) {
            // Read on a thread of this process, into a buffer of the call's
            // own: one that does not answer in time may still write later.
            auto own = std::make_shared<std::vector<char>>(piece);
            auto result = std::make_shared<std::pair<qint64, int>>(-1, 0);
            const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
            if (copy < 0 || !RunDeviceCall(node, [own, result, copy, at = offset + got, piece] {
                    result->first = block::ReadAt(copy, at, own->data(), piece, &result->second);
                    ::close(copy);
                })) {
                error = copy < 0 ? errno : ETIMEDOUT;
                break;
            }
            answer.error = result->second;
            answer.data.assign(own->data(), size_t(std::max<qint64>(result->first, 0)));
        }
        const quint32 n = quint32(std::min<size_t>(answer.data.size(), piece));
        std::memcpy(static_cast<char *>(buffer) + got, answer.data.data(), n);
        got += n;
        if (answer.error) {
            error = answer.error;
            break;
        }
        if (n < piece)
            break; // the end of the device
    }
    *done = got == 0 && error ? -1 : qint64(got);
    errno = error;
    return *done >= 0;
}

quint64 LimitedQuery(DeviceQuery query, const QString &node, int fd, quint64 fallback)
{
    const auto direct = [query](int descriptor) -> quint64 {
        switch (query) {
        case DeviceQuery::SeekEnd:
            return block::SeekEnd(descriptor);
        case DeviceQuery::DeviceBytes:
            return block::DeviceBytes(descriptor);
        case DeviceQuery::SectorSize:
            return block::SectorSize(descriptor);
        }
        return 0;
    };
    if (t_callLimit.count() <= 0)
        return direct(fd);
    if (detail::isStuck(detail::diskKeyOfNode(node)))
        return fallback;
    devcall::Request request;
    request.op = query == DeviceQuery::SeekEnd       ? devcall::Op::SeekEnd
                 : query == DeviceQuery::DeviceBytes ? devcall::Op::DeviceBytes
                                                     : devcall::Op::SectorSize;
    devcall::Answer answer;
    switch (callHelper(node, request, fd, &answer, nullptr)) {
    case HelperCall::Answered:
        return answer.value;
    case HelperCall::NotInTime:
        return fallback;
    case HelperCall::NoHelper:
        break;
    }
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return fallback;
    auto result = std::make_shared<quint64>(fallback);
    if (!RunDeviceCall(node, [result, direct, copy] {
            *result = direct(copy);
            ::close(copy);
        }))
        return fallback;
    return *result;
}

namespace detail {

bool LimitedLayout(const QString &node, std::chrono::milliseconds limit, DiskLayout *out)
{
    const DeviceCallTimeLimit scope(limit);
    if (detail::isStuck(detail::diskKeyOfNode(node))) {
        errno = ETIMEDOUT;
        return false;
    }
    const QByteArray path = QFile::encodeName(node);
    devcall::Request request;
    request.op = devcall::Op::Layout;
    request.path = path.toStdString();
    devcall::Answer answer;
    switch (callHelper(node, request, -1, &answer, nullptr)) {
    case HelperCall::Answered:
        out->opened = answer.error == 0;
        out->count = int(std::min<quint64>(answer.value, 1u << 16));
        out->style = answer.data.size() == 2 ? int(uint8_t(answer.data[0])) - 1 : -1;
        out->dynamic = answer.data.size() == 2 && answer.data[1] != 0;
        return true;
    case HelperCall::NotInTime:
        return false;
    case HelperCall::NoHelper:
        break;
    }
    auto layout = std::make_shared<block::TableLayout>();
    if (!RunDeviceCall(node, [layout, path] { *layout = block::Layout(path.constData()); }))
        return false;
    out->opened = layout->opened;
    out->style = layout->style;
    out->count = layout->count;
    out->dynamic = layout->dynamic;
    return true;
}

} // namespace detail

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

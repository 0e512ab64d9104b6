// Calls that touch a device while the machine's devices are listed, with a
// time limit: a failing disk or a card reader can keep a read, an open or
// even a length query in the kernel for minutes, and nothing that lists the
// machine may wait for that. Under a limit every such call goes to the
// listing's device-call helper, and the helper's survey of a node (one
// request: open, measure, probe, and the areas the listing reads) answers
// most of them without another exchange.
#include "storage/BlockCalls.h"
#include "storage/DeviceCalls.h"
#include "storage/DeviceHelper.h"
#include "storage/DeviceMemory.h"
#include "storage/Storage.h"
#include "system/TestSettings.h"

#include <QFile>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <vector>

namespace fmplat {

namespace {

// The limit of the calls this thread makes through RunDeviceCall; 0: none.
thread_local std::chrono::milliseconds t_callLimit{0};
// The helper session of the outermost limit: one per refresh.
thread_local detail::HelperSession *t_session = nullptr;
// The survey (its call's serial) that served this thread's last LimitedRead (0: none).
thread_local quint64 t_readFromSurvey = 0;

// A helper that fails is started again at most once per listing.
constexpr int kMaxHelperStarts = 2;
// How long a helper left with nothing to do waits for the next listing.
constexpr auto kSpareLife = std::chrono::seconds(60);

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

bool isNodeStuck(const QString &node)
{
    DeviceCallState &state = deviceCallState();
    {
        // Mostly no disk hangs: then the node's disk (sysfs) is not looked up.
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.stuck.isEmpty())
            return false;
    }
    return isStuck(diskKeyOfNode(node));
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

// ---------------------------------------------------------------- session

HelperSession *HelperSession::OfThread() { return t_session; }

quint64 HelperSession::nextSerial()
{
    static std::atomic<quint64> serial{0};
    return ++serial;
}

namespace {

// A helper starts in a few milliseconds, but its first probes are slow: its
// threads have yet to make their memory and find their functions. The helper
// a listing leaves with nothing to do serves the next listing of this
// process, if one comes within kSpareLife; one that still works on a call
// (a disk that keeps it in the kernel) is never kept.
void keepSpare(const std::shared_ptr<DeviceHelper> &helper)
{
    DeviceCallState &state = deviceCallState();
    std::shared_ptr<DeviceHelper> replaced;
    {
        std::lock_guard<std::mutex> lock(state.spareMutex);
        replaced = std::move(state.spare);
        state.spare = helper;
        state.spareSince = std::chrono::steady_clock::now();
    }
    if (replaced && replaced != helper)
        replaced->Finish();
}

// The spare helper, when it is idle, recent and runs the program a start
// would run now; a spare that is none of these ends.
std::shared_ptr<DeviceHelper> takeSpare()
{
    DeviceCallState &state = deviceCallState();
    std::shared_ptr<DeviceHelper> spare;
    std::chrono::steady_clock::time_point since;
    {
        std::lock_guard<std::mutex> lock(state.spareMutex);
        spare = std::move(state.spare);
        since = state.spareSince;
    }
    if (!spare)
        return nullptr;
    if (std::chrono::steady_clock::now() - since < kSpareLife && spare->Idle() &&
        spare->ProgramSetting() == DeviceHelper::CurrentProgramSetting())
        return spare;
    spare->Finish();
    return nullptr;
}

} // namespace

HelperSession::~HelperSession()
{
    std::vector<std::shared_ptr<DeviceHelper>> started;
    std::shared_ptr<DeviceHelper> last;
    QHash<QString, std::shared_ptr<HelperCall>> surveys;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        started.swap(m_started);
        last = std::move(m_helper);
        surveys.swap(m_surveys);
    }
    for (const auto &call : std::as_const(surveys))
        letGo(*call);
    // Each helper ends once it answered everything (a call stuck in the
    // kernel keeps it, and only it, waiting); the one that has nothing left
    // to do waits for the next listing.
    for (const auto &helper : started) {
        if (helper == last && helper->Idle())
            keepSpare(helper);
        else
            helper->Finish();
    }
}

void HelperSession::letGo(HelperCall &call)
{
    std::lock_guard<std::mutex> lock(call.mutex);
    call.abandoned = true;
    if (call.fd >= 0) {
        ::close(call.fd);
        call.fd = -1;
    }
}

std::shared_ptr<DeviceHelper> HelperSession::helperLocked()
{
    if (m_helper && !m_helper->Gone())
        return m_helper;
    m_helper.reset();
    if (int(m_started.size()) >= kMaxHelperStarts)
        return nullptr;
    if (m_started.empty())
        m_helper = takeSpare();
    if (!m_helper)
        m_helper = DeviceHelper::Start();
    if (!m_helper)
        return nullptr;
    m_started.push_back(m_helper);
    ++m_generation;
    return m_helper;
}

namespace {

// A call on `node` ran out of time: the helper it is stuck in keeps a note
// of its disk's medium (DeviceMemory.h) until it returns, so that listings
// of other programs do not wait for the disk either.
void leaveSilentNote(const std::shared_ptr<DeviceHelper> &helper, uint32_t id, const QString &node)
{
    const QString identity = helper && id ? diskIdentityOfNode(node) : QString();
    const QString folder = identity.isEmpty() ? QString() : DeviceMemoryFolder();
    if (folder.isEmpty())
        return;
    const QString name = SilentNoteName(identity);
    const int fd = CreateSilentNote(folder, name);
    if (fd < 0)
        return;
    const QByteArray path = QFile::encodeName(folder + '/' + name);
    // The lock stays with the helper's copy of the descriptor.
    if (!helper->SendNote(path.toStdString(), id, fd))
        ::unlink(path.constData());
    ::close(fd);
}

// A frame of a call's answer, on the helper's reader thread.
void takeFrame(const std::shared_ptr<HelperCall> &call, int generation, devcall::Answer &answer, int fd, bool lost)
{
    std::unique_lock<std::mutex> lock(call->mutex);
    if (call->generation != generation || call->finished) {
        // An answer of a helper the call no longer waits for (it was sent again).
        if (fd >= 0)
            ::close(fd);
        return;
    }
    if (lost) {
        call->lost = true;
        const bool late = call->abandoned && call->marked;
        lock.unlock();
        call->changed.notify_all();
        // Nothing of its disk hangs in a helper that went away.
        if (late)
            markAnswered(call->disk, call->node);
        return;
    }
    // A survey's area: in a frame of its own, or the last one in the last frame.
    if (!call->abandoned && call->request.op == devcall::Op::Survey && !answer.data.empty()) {
        call->areas.push_back({answer.offset, call->areaBytes.size(), answer.data.size()});
        call->areaBytes += answer.data;
    }
    if (answer.more) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    call->finished = true;
    call->answer = std::move(answer);
    if (call->abandoned) {
        if (fd >= 0)
            ::close(fd);
    } else {
        call->fd = fd;
    }
    const bool late = call->abandoned && call->marked;
    lock.unlock();
    if (call->onAnswer)
        call->onAnswer(*call);
    call->changed.notify_all();
    if (late)
        markAnswered(call->disk, call->node);
}

} // namespace

bool HelperSession::sendLocked(const std::shared_ptr<HelperCall> &call)
{
    // A helper that cannot be sent to is gone: the next one is asked, where
    // the session may start one.
    for (int attempt = 0; attempt < kMaxHelperStarts; ++attempt) {
        const std::shared_ptr<DeviceHelper> helper = helperLocked();
        if (!helper)
            return false;
        int generation = 0;
        {
            std::lock_guard<std::mutex> lock(call->mutex);
            call->generation = generation = m_generation;
            call->lost = false;
            call->finished = false;
            call->areas.clear();
            call->areaBytes.clear(); // the room stays
        }
        countRequest(call->node);
        uint32_t id = 0;
        if (helper->Send(
                call->request, call->sendFd,
                [call, generation](devcall::Answer &answer, int fd, bool lost) {
                    takeFrame(call, generation, answer, fd, lost);
                },
                &id)) {
            std::lock_guard<std::mutex> lock(call->mutex);
            call->helper = helper;
            call->helperId = id;
            return true;
        }
    }
    return false;
}

std::shared_ptr<HelperCall> HelperSession::Send(const QString &node, devcall::Request request, int fd,
                                                std::function<void(HelperCall &)> onAnswer)
{
    static std::atomic<quint64> calls{0};
    auto call = std::make_shared<HelperCall>();
    call->serial = ++calls;
    call->request = std::move(request);
    // Room for a survey's areas, made by the caller's thread (whose heap
    // grows in larger steps than the reader's would, frame after frame).
    if (call->request.op == devcall::Op::Survey) {
        size_t expected = 0;
        if (call->request.flags & devcall::kSurveyEdges)
            expected = size_t(devcall::kSurveyHeadSectors + devcall::kSurveyTailSectors) * 512;
        for (const devcall::Region &region : call->request.regions)
            expected += region.length;
        call->areaBytes.reserve(expected);
    }
    call->sendFd = fd;
    call->node = node;
    call->onAnswer = std::move(onAnswer);
    call->sent = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!sendLocked(call)) {
        std::lock_guard<std::mutex> callLock(call->mutex);
        call->lost = true;
    }
    return call;
}

HelperSession::Outcome HelperSession::Wait(const std::shared_ptr<HelperCall> &call,
                                           std::chrono::steady_clock::time_point deadline)
{
    std::unique_lock<std::mutex> lock(call->mutex);
    for (;;) {
        if (call->finished)
            return Outcome::Answered;
        if (call->lost) {
            // Its helper went away: the next one is asked, where there may be one.
            lock.unlock();
            bool sent = false;
            {
                std::lock_guard<std::mutex> sessionLock(m_mutex);
                sent = sendLocked(call);
            }
            lock.lock();
            if (!sent) {
                call->lost = true;
                return Outcome::Unreachable;
            }
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        const bool cancelled = DeviceListingCancelled();
        if (now >= deadline || cancelled) {
            call->abandoned = true;
            // Given up on for a shutdown, the disk is not held against.
            if (!cancelled && !call->marked) {
                // Named when first needed: finding a node's disk reads sysfs.
                if (call->disk.isEmpty())
                    call->disk = diskKeyOfNode(call->node);
                call->marked = true;
                const QString disk = call->disk;
                const std::shared_ptr<DeviceHelper> helper = call->helper.lock();
                const uint32_t id = call->helperId;
                const QString node = call->node;
                lock.unlock();
                markStuck(disk);
                leaveSilentNote(helper, id, node);
            }
            return Outcome::NotInTime;
        }
        call->changed.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(50)));
    }
}

void HelperSession::Prestart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    helperLocked();
}

void HelperSession::KeepSurvey(const QString &node, const std::shared_ptr<HelperCall> &call)
{
    std::shared_ptr<HelperCall> replaced;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        replaced = m_surveys.value(node);
        m_surveys.insert(node, call);
    }
    // The survey it replaces lets go of its descriptor (now or when it comes).
    if (replaced && replaced != call)
        letGo(*replaced);
}

std::shared_ptr<HelperCall> HelperSession::SurveyOf(const QString &node) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_surveys.value(node);
}

} // namespace detail

namespace detail {

void countRequest(const QString &node)
{
    DeviceCallState &state = deviceCallState();
    ++state.requests;
    std::lock_guard<std::mutex> lock(state.countMutex);
    ++state.requestsOf[node];
}

void countMiss(const QString &node)
{
    DeviceCallState &state = deviceCallState();
    ++state.misses;
    std::lock_guard<std::mutex> lock(state.countMutex);
    ++state.missesOf[node];
}

} // namespace detail

namespace {

quint64 countOf(const QHash<QString, quint64> &counts, const QStringList &nodes)
{
    std::lock_guard<std::mutex> lock(detail::deviceCallState().countMutex);
    quint64 sum = 0;
    for (const QString &node : nodes)
        sum += counts.value(node);
    return sum;
}

} // namespace

quint64 DeviceHelperRequests() { return detail::deviceCallState().requests.load(); }

quint64 DeviceHelperRequests(const QStringList &nodes) { return countOf(detail::deviceCallState().requestsOf, nodes); }

quint64 DeviceHelperMisses() { return detail::deviceCallState().misses.load(); }

quint64 DeviceHelperMisses(const QStringList &nodes) { return countOf(detail::deviceCallState().missesOf, nodes); }

void EndSpareDeviceHelper()
{
    detail::DeviceCallState &state = detail::deviceCallState();
    std::shared_ptr<detail::DeviceHelper> spare;
    {
        std::lock_guard<std::mutex> lock(state.spareMutex);
        spare = std::move(state.spare);
    }
    if (spare)
        spare->Finish();
}

std::chrono::milliseconds DeviceProbeTimeLimit()
{
    bool ok = false;
    const int ms = TestSettingInt(TestSetting::ProbeTimeLimitMs, &ok);
    return std::chrono::milliseconds(ok && ms > 0 ? ms : 1000);
}

DeviceCallTimeLimit::DeviceCallTimeLimit(std::chrono::milliseconds limit) : m_previous(t_callLimit)
{
    if (t_callLimit.count() <= 0 && limit.count() > 0 && !t_session)
        t_session = new detail::HelperSession;
    t_callLimit = limit;
}

DeviceCallTimeLimit::~DeviceCallTimeLimit()
{
    t_callLimit = m_previous;
    if (t_callLimit.count() > 0)
        return;
    // The outermost limit ends, and with it its helper session.
    delete t_session;
    t_session = nullptr;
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

// The survey of a node this session holds or makes now (a node the listing
// did not survey, such as an image file opened during a refresh); null with
// errno set when it did not answer in time or no helper could be reached.
std::shared_ptr<detail::HelperCall> surveyOf(const QString &node, bool fresh = false)
{
    detail::HelperSession *session = t_session;
    std::shared_ptr<detail::HelperCall> call = fresh ? nullptr : session->SurveyOf(node);
    if (!call) {
        // A disk that did not answer a call is not asked again until it has.
        if (detail::isNodeStuck(node)) {
            errno = ETIMEDOUT;
            return nullptr;
        }
        devcall::Request request;
        request.op = devcall::Op::Survey;
        request.path = QFile::encodeName(node).toStdString();
        request.flags = devcall::kSurveyEdges;
        call = session->Send(node, std::move(request));
        session->KeepSurvey(node, call);
    }
    switch (session->Wait(call, call->sent + t_callLimit)) {
    case detail::HelperSession::Outcome::Answered:
        return call;
    case detail::HelperSession::Outcome::NotInTime:
        errno = ETIMEDOUT;
        return nullptr;
    case detail::HelperSession::Outcome::Unreachable:
        break;
    }
    // The listing says the device could not be read, as for one that does
    // not answer; its calls are not made here instead.
    errno = ETIMEDOUT;
    return nullptr;
}

// One request to this thread's helper under the thread's limit: the answer,
// or false with errno ETIMEDOUT (not in time, or no helper to ask).
bool askHelper(const QString &node, devcall::Request request, int fd, devcall::Answer *answer)
{
    detail::HelperSession *session = t_session;
    const std::shared_ptr<detail::HelperCall> call = session->Send(node, std::move(request), fd);
    if (session->Wait(call, call->sent + t_callLimit) != detail::HelperSession::Outcome::Answered) {
        errno = ETIMEDOUT;
        return false;
    }
    std::lock_guard<std::mutex> lock(call->mutex);
    *answer = call->answer;
    if (call->fd >= 0) {
        ::close(call->fd);
        call->fd = -1;
    }
    return true;
}

// Whether what a survey read is of the medium an open descriptor of its
// node reaches now: a node may have taken another medium since (a loop
// device bound to another file), and then the survey is not its.
bool surveyHolds(const detail::HelperCall &call, int fd)
{
    return call.answer.diskSeq == 0 || DiskSequence(fd) == call.answer.diskSeq;
}

// Bytes a survey read: the read [offset, offset + length) served whole from
// one area (up to the node's end); -1 when no area holds it. They are the
// medium's the survey read: whether the node still holds it is the caller's
// question after the read (LimitedRead).
qint64 fromSurvey(detail::HelperCall &call, quint64 offset, void *buffer, quint32 length)
{
    std::lock_guard<std::mutex> lock(call.mutex);
    const quint64 bytes = call.answer.value ? call.answer.value : call.answer.endOffset;
    if (bytes != 0 && offset >= bytes)
        return 0;
    const quint64 wanted = bytes != 0 ? std::min<quint64>(length, bytes - offset) : length;
    for (const detail::HelperCall::Area &area : call.areas) {
        if (area.offset > offset || offset - area.offset + wanted > area.size)
            continue;
        std::memcpy(buffer, call.areaBytes.data() + area.at + (offset - area.offset), size_t(wanted));
        return qint64(wanted);
    }
    return -1;
}

} // namespace

bool LimitedOpen(const QString &node, int *fd, quint64 *length, OpenedFacts *facts)
{
    *fd = -1;
    *length = 0;
    if (t_callLimit.count() <= 0) {
        {
            const DeviceCallWatch watch(node, DeviceCallKind::Open);
            *fd = block::OpenReadOnly(QFile::encodeName(node).constData());
        }
        if (*fd < 0)
            return false;
        const DeviceCallWatch watch(node, DeviceCallKind::Query);
        *length = block::DeviceBytes(*fd);
        if (facts) {
            facts->node = block::Describe(*fd);
            facts->diskSeq = DiskSequence(*fd);
        }
        return true;
    }
    // A survey made before its node took another medium is made again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::shared_ptr<detail::HelperCall> call = surveyOf(node, attempt > 0);
        if (!call)
            return false;
        std::lock_guard<std::mutex> lock(call->mutex);
        if (call->fd < 0) {
            errno = call->answer.error ? call->answer.error : EIO;
            return false;
        }
        // The survey keeps its descriptor for the other opens of the listing.
        *fd = ::fcntl(call->fd, F_DUPFD_CLOEXEC, 0);
        if (*fd < 0)
            return false;
        const quint64 seq = DiskSequence(*fd);
        if (call->answer.diskSeq == 0 || seq == call->answer.diskSeq) {
            *length = call->answer.value;
            if (facts) {
                // What the survey learnt of the node: a block device (it has a
                // sequence number) read past the cache where the helper could
                // switch its descriptor (which this one shares) so.
                if (call->answer.diskSeq != 0) {
                    facts->node.block = true;
                    facts->node.direct = (::fcntl(*fd, F_GETFL) & O_DIRECT) != 0;
                    facts->node.sectorSize = call->answer.sectorSize ? call->answer.sectorSize : 512;
                } else {
                    facts->node = block::Describe(*fd);
                }
                facts->diskSeq = seq;
                facts->survey = call->serial;
            }
            return true;
        }
        ::close(*fd);
        *fd = -1;
    }
    errno = ENXIO;
    return false;
}

quint64 LimitedReadFromSurvey() { return t_readFromSurvey; }

bool LimitedRead(const QString &node, int fd, const block::NodeInfo &info, quint64 offset, void *buffer,
                 quint32 length, qint64 *done, block::Spans *bad)
{
    *done = -1;
    bad->clear();
    t_readFromSurvey = 0;
    if (t_callLimit.count() <= 0) {
        int error = 0;
        *done = block::ReadAt(fd, info, offset, buffer, length, &error, bad);
        errno = error;
        return *done >= 0;
    }
    if (const std::shared_ptr<detail::HelperCall> survey = t_session->SurveyOf(node)) {
        bool answered = false;
        {
            std::lock_guard<std::mutex> lock(survey->mutex);
            answered = survey->finished;
        }
        if (answered) {
            const qint64 got = fromSurvey(*survey, offset, buffer, length);
            if (got >= 0) {
                *done = got;
                errno = 0;
                t_readFromSurvey = survey->serial;
                return true;
            }
        }
    }
    // In pieces the helper's frames can carry; every piece under the limit.
    detail::countMiss(node);
    auto *out = static_cast<char *>(buffer);
    quint32 got = 0;
    int error = 0;
    bool stopped = false;
    while (got < length) {
        if (detail::isNodeStuck(node)) {
            error = ETIMEDOUT;
            stopped = true;
            break;
        }
        const quint32 piece = std::min<quint32>(length - got, devcall::kMaxRead);
        devcall::Request request;
        request.op = devcall::Op::Read;
        request.offset = offset + got;
        request.length = piece;
        devcall::Answer answer;
        if (!askHelper(node, request, fd, &answer)) {
            error = ETIMEDOUT;
            stopped = true;
            break;
        }
        const quint32 n = quint32(std::min<size_t>(answer.data.size(), piece));
        std::memcpy(out + got, answer.data.data(), n);
        // The spans lie within the bytes answered, in order (the helper's
        // answers are checked so when they arrive).
        bad->insert(bad->end(), answer.bad.begin(), answer.bad.end());
        if (answer.error && error == 0)
            error = answer.error;
        got += n;
        if (answer.error && !block::IsMediumError(answer.error)) {
            stopped = true;
            break;
        }
        if (n < piece)
            break; // the end of the device
    }
    if (stopped && got < length && (got > 0 || !bad->empty())) {
        // As block::ReadAt says: an error that is no medium's ends the read, and the rest is listed.
        std::memset(out + got, 0, length - got);
        bad->push_back({offset + got, quint64(length - got)});
        got = length;
    }
    *done = got == 0 && error ? -1 : qint64(got);
    errno = error;
    return *done >= 0;
}

bool LimitedRead(const QString &node, int fd, quint64 offset, void *buffer, quint32 length, qint64 *done)
{
    block::Spans bad;
    return LimitedRead(node, fd, block::Describe(fd), offset, buffer, length, done, &bad);
}

quint64 LimitedQuery(DeviceQuery query, const QString &node, int fd, quint64 fallback, quint64 surveyed)
{
    if (t_callLimit.count() <= 0) {
        const DeviceCallWatch watch(node, DeviceCallKind::Query);
        switch (query) {
        case DeviceQuery::SeekEnd:
            return block::SeekEnd(fd);
        case DeviceQuery::DeviceBytes:
            return block::DeviceBytes(fd);
        case DeviceQuery::SectorSize:
            return block::SectorSize(fd);
        }
        return 0;
    }
    if (const std::shared_ptr<detail::HelperCall> survey = t_session->SurveyOf(node)) {
        std::lock_guard<std::mutex> lock(survey->mutex);
        // A descriptor this survey handed out reads its medium; any other is
        // asked whether it does.
        if (survey->finished && survey->answer.error == 0 &&
            ((surveyed != 0 && surveyed == survey->serial) || surveyHolds(*survey, fd))) {
            switch (query) {
            case DeviceQuery::SeekEnd:
                return survey->answer.endOffset;
            case DeviceQuery::DeviceBytes:
                return survey->answer.value;
            case DeviceQuery::SectorSize:
                return survey->answer.sectorSize ? survey->answer.sectorSize : 512;
            }
        }
    }
    if (detail::isNodeStuck(node))
        return fallback;
    detail::countMiss(node);
    devcall::Request request;
    request.op = query == DeviceQuery::SeekEnd       ? devcall::Op::SeekEnd
                 : query == DeviceQuery::DeviceBytes ? devcall::Op::DeviceBytes
                                                     : devcall::Op::SectorSize;
    devcall::Answer answer;
    return askHelper(node, request, fd, &answer) ? answer.value : fallback;
}

void CloseDevice(const QString &node, int fd)
{
    if (fd < 0)
        return;
    if (t_callLimit.count() > 0) {
        ::close(fd);
        return;
    }
    const DeviceCallWatch watch(node, DeviceCallKind::Close);
    ::close(fd);
}

namespace detail {

bool LimitedLayout(const QString &node, std::chrono::milliseconds limit, DiskLayout *out)
{
    const DeviceCallTimeLimit scope(limit);
    if (detail::isNodeStuck(node)) {
        errno = ETIMEDOUT;
        return false;
    }
    devcall::Request request;
    request.op = devcall::Op::Layout;
    request.path = QFile::encodeName(node).toStdString();
    devcall::Answer answer;
    if (!askHelper(node, request, -1, &answer))
        return false;
    out->opened = answer.error == 0;
    out->count = int(std::min<quint64>(answer.value, 1u << 16));
    out->style = answer.data.size() == 2 ? int(uint8_t(answer.data[0])) - 1 : -1;
    out->dynamic = answer.data.size() == 2 && answer.data[1] != 0;
    return true;
}

} // namespace detail

bool IsDeviceAnswering(const QString &node)
{
    return !detail::isNodeStuck(node);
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

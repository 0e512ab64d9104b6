// fmdevcall: the device calls that may block in the kernel, in a process of
// their own. The storage layer starts one for a listing (and for a refresh
// of the engine) with a SOCK_SEQPACKET socket as its standard input (its
// first process only forks the helper and ends), sends
// requests (storage/DeviceHelperFrames.h) and waits for each answer only up
// to its time limit. A disk that never answers keeps a thread of this
// process in the kernel, and with it this process, instead of the program
// that asked: that one leaves this process behind and ends when it likes.
//
// Requests are served side by side by a few threads (a listing surveys all
// its devices at once): as many as kParallel at a time. A thread whose call
// has not returned for kStale counts as stuck in the kernel, and another
// takes its place, up to kMaxThreads; so one disk that does not answer holds
// up no other, and a listing of many devices starts no thread per request.
// A helper with nothing left to do may serve the caller's next listing too.
// The process ends when its peer closes the socket, or, when it keeps a
// note that a disk does not answer (devcall::Op::Note: a request of its ran
// past its caller's limit), once that request has returned: the note, in
// the user's private run folder, is locked for as long as this process
// keeps it, and removed then (storage/DeviceMemory.h).
#include "storage/BlockCalls.h"
#include "storage/DeviceHelperFrames.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <deque>
#include <linux/fs.h>
#include <list>
#include <malloc.h>
#include <map>
#include <mutex>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace devcall = fmplat::devcall;
namespace block = fmplat::block;
using Clock = std::chrono::steady_clock;

constexpr int kSocket = 0;
// As many calls at a time as the machine has cores (at least a few).
const int kParallel = std::max(4, int(std::thread::hardware_concurrency()));
constexpr int kMaxThreads = 64;
constexpr auto kStale = std::chrono::milliseconds(300);
// Room in the socket for a listing's answers (about 30 KiB a device), so
// that a thread sends its frames and goes on while the caller is busy; the
// system's limit (net.core.wmem_max) applies.
constexpr int kSendBuffer = 4 << 20;

// Each frame is one message of the socket, sent whole or not at all: threads
// send side by side, and one request's frames keep their order as one thread
// sends them all.
void sendAnswer(const devcall::Answer &answer, int fd = -1)
{
    const std::string frame = devcall::encodeAnswer(answer);
    devcall::sendFrame(kSocket, frame, fd, 0);
}

// Reads one area of an open node into frames of the survey's answer (each
// at most kMaxRead bytes); nothing is sent past the node's end. The last
// piece of the last area is not sent but left in *last, for the answer's
// last frame to carry (one frame less per survey).
void sendArea(uint32_t id, int fd, const block::NodeInfo &node, uint64_t offset, uint64_t length, uint64_t bytes,
              devcall::Answer *last)
{
    if (bytes != 0)
        length = offset >= bytes ? 0 : std::min<uint64_t>(length, bytes - offset);
    while (length > 0) {
        devcall::Answer area;
        area.id = id;
        area.more = true;
        area.offset = offset;
        area.data.resize(size_t(std::min<uint64_t>(length, devcall::kMaxRead)));
        int error = 0;
        block::Spans bad;
        int64_t got = block::ReadAt(fd, node, offset, area.data.data(), uint32_t(area.data.size()), &error, &bad);
        // A survey serves only bytes the medium gave: an area ends where
        // its first unreadable stretch begins, and a read of the rest is
        // the helper's own.
        if (!bad.empty())
            got = int64_t(bad.front().offset - offset);
        area.error = error;
        area.data.resize(got < 0 ? 0 : size_t(got));
        area.value = area.data.size();
        const bool ends = area.data.empty() || !bad.empty();
        offset += area.data.size();
        length -= area.data.size();
        // Nothing read is nothing to serve.
        if (!area.data.empty()) {
            if (!last->data.empty())
                sendAnswer(*last);
            *last = std::move(area);
        }
        if (ends)
            return;
    }
}

// Everything a listing needs of one node, in one exchange (devcall::Op::Survey).
void survey(const devcall::Request &request, devcall::Answer *answer, int *handed)
{
    const char *path = request.path.c_str();
    const bool probing = request.flags & devcall::kSurveyProbe;
    const bool layingOut = request.flags & devcall::kSurveyLayout;
    // The node is opened once: a probe's descriptor serves the rest.
    block::Opened opened;
    if (probing || layingOut) {
        block::ProbeResult p;
        block::TableLayout t;
        block::ProbeAndLayout(path, probing ? &p : nullptr, layingOut ? &t : nullptr, request.offset, &opened);
        answer->texts[0] = p.type;
        answer->texts[1] = p.label;
        answer->texts[2] = p.partUuid;
        answer->texts[3] = p.partType;
        answer->texts[4] = p.ptUuid;
        answer->tableStyle = t.style;
        answer->tableCount = uint32_t(t.count < 0 ? 0 : t.count);
        answer->tableDynamic = t.dynamic;
    }
    // One open that learns what the answer tells of the node.
    if (opened.fd < 0)
        opened.fd = block::OpenDescribed(path, &opened.node, &opened.bytes);
    const block::NodeInfo node = opened.node;
    const uint64_t bytes = opened.bytes;
    *handed = opened.fd;
    if (*handed < 0) {
        answer->error = errno;
        return;
    }
    const int fd = *handed;
    answer->value = bytes;
    answer->sectorSize = node.sectorSize;
    // A device's end and a file's lie at their length.
    answer->endOffset = bytes;
    // The medium the areas are read from: a node may take another one (a
    // loop device bound to another file) while the listing runs.
    uint64_t seq = 0;
    if (node.block && ::ioctl(fd, BLKGETDISKSEQ, &seq) == 0)
        answer->diskSeq = seq;
    devcall::Answer last;
    if (request.flags & devcall::kSurveyEdges) {
        const uint64_t head = uint64_t(devcall::kSurveyHeadSectors) * answer->sectorSize;
        const uint64_t tail = uint64_t(devcall::kSurveyTailSectors) * answer->sectorSize;
        sendArea(request.id, fd, node, 0, head, bytes, &last);
        if (bytes > head)
            sendArea(request.id, fd, node, std::max(bytes - tail, head), tail, bytes, &last);
    }
    for (const devcall::Region &region : request.regions)
        sendArea(request.id, fd, node, region.offset, region.length, bytes, &last);
    // The last area travels in the answer's last frame.
    answer->offset = last.offset;
    answer->data = std::move(last.data);
}

void serve(devcall::Request request, int fd)
{
    devcall::Answer answer;
    answer.id = request.id;
    int handed = -1;
    switch (request.op) {
    case devcall::Op::Probe: {
        const block::ProbeResult p = block::Probe(request.path.c_str());
        answer.texts[0] = p.type;
        answer.texts[1] = p.label;
        answer.texts[2] = p.partUuid;
        answer.texts[3] = p.partType;
        answer.texts[4] = p.ptUuid;
        break;
    }
    case devcall::Op::Open:
        handed = block::OpenReadOnly(request.path.c_str());
        if (handed < 0)
            answer.error = errno;
        else
            answer.value = block::DeviceBytes(handed);
        break;
    case devcall::Op::Read: {
        answer.data.resize(request.length);
        int error = 0;
        const int64_t got = block::ReadAt(fd, request.offset, answer.data.data(), request.length, &error, &answer.bad);
        answer.offset = request.offset;
        answer.error = error;
        answer.data.resize(got < 0 ? 0 : size_t(got));
        answer.value = answer.data.size();
        break;
    }
    case devcall::Op::SeekEnd:
        answer.value = block::SeekEnd(fd);
        break;
    case devcall::Op::DeviceBytes:
        answer.value = block::DeviceBytes(fd);
        break;
    case devcall::Op::SectorSize:
        answer.value = block::SectorSize(fd);
        break;
    case devcall::Op::Layout: {
        const block::TableLayout t = block::Layout(request.path.c_str());
        answer.error = t.opened ? 0 : errno;
        answer.value = uint64_t(t.count < 0 ? 0 : t.count);
        answer.data = {char(t.style + 1), char(t.dynamic ? 1 : 0)};
        break;
    }
    case devcall::Op::Survey:
        survey(request, &answer, &handed);
        break;
    case devcall::Op::Note:
        break; // kept by the pool, never served
    }
    sendAnswer(answer, handed);
    if (handed >= 0)
        ::close(handed);
    if (fd >= 0)
        ::close(fd);
}

struct Job {
    devcall::Request request;
    int fd = -1;
};

// A note that a request ran past its caller's time limit (devcall::Op::Note):
// removed, and its lock let go, once the request has returned.
struct Note {
    int fd = -1;
    std::string path;
};

void releaseNote(const Note &note)
{
    // Only the file the caller locked: a note made anew under the name since stays.
    struct stat held {}, named {};
    if (::fstat(note.fd, &held) == 0 && ::stat(note.path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
        held.st_ino == named.st_ino)
        ::unlink(note.path.c_str());
    ::close(note.fd);
}

// The threads that serve requests, and the requests waiting for one.
class Pool {
public:
    void add(Job job)
    {
        bool wakeWatch = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_notes.emplace(job.request.id, std::vector<Note>());
            // The watch is woken only from its sleep with nothing to watch;
            // while it watches it looks again by itself.
            wakeWatch = m_queue.empty() && !m_watching;
            m_queue.push_back(std::move(job));
            growLocked();
        }
        // Woken after the lock is let go: the thread woken takes it at once.
        m_work.notify_one();
        if (wakeWatch)
            m_tick.notify_one();
    }

    // Keeps a note while the request it names has not returned; lets go of
    // it at once when that one is answered (or was never asked).
    void keepNote(uint32_t id, Note note)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_notes.find(id);
            if (it != m_notes.end()) {
                it->second.push_back(std::move(note));
                return;
            }
        }
        releaseNote(note);
    }

    // Returns once no request that has a note is left: a helper whose
    // caller went away stays while it keeps a disk's note (its call is stuck
    // in the kernel), so that other programs' listings know the disk does
    // not answer; it ends when that call returns.
    void waitForNotedRequests()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_noted.wait(lock, [this] {
            return std::none_of(m_notes.begin(), m_notes.end(),
                                [](const auto &entry) { return !entry.second.empty(); });
        });
    }

    // Watches for threads that went stale while requests wait: their places
    // are taken by new ones. A helper waiting for its next listing sleeps.
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_watching = false;
            m_tick.wait(lock, [this] { return !m_queue.empty(); });
            m_watching = true;
            m_tick.wait_for(lock, kStale / 2);
            growLocked();
        }
    }

private:
    void growLocked()
    {
        if (m_queue.empty() || m_idle >= int(m_queue.size()) || m_threads >= kMaxThreads)
            return;
        const auto now = Clock::now();
        const int live = int(std::count_if(m_busy.begin(), m_busy.end(),
                                           [now](Clock::time_point since) { return now - since < kStale; }));
        if (live + m_idle >= kParallel)
            return;
        ++m_threads;
        ++m_idle;
        std::thread([this] { work(); }).detach();
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return !m_queue.empty(); });
            Job job = std::move(m_queue.front());
            m_queue.pop_front();
            --m_idle;
            const auto slot = m_busy.insert(m_busy.end(), Clock::now());
            const uint32_t id = job.request.id;
            lock.unlock();
            serve(std::move(job.request), job.fd);
            lock.lock();
            m_busy.erase(slot);
            ++m_idle;
            const auto notes = m_notes.find(id);
            if (notes != m_notes.end()) {
                const std::vector<Note> held = std::move(notes->second);
                m_notes.erase(notes);
                lock.unlock();
                for (const Note &note : held)
                    releaseNote(note);
                lock.lock();
                if (!held.empty())
                    m_noted.notify_all();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work; // the serving threads wait here
    std::condition_variable m_tick; // the watch waits here
    std::condition_variable m_noted; // an ending helper waits here for its noted requests
    std::deque<Job> m_queue;
    std::list<Clock::time_point> m_busy; // when each busy thread took its request
    std::map<uint32_t, std::vector<Note>> m_notes; // requests not returned yet, and their notes
    int m_threads = 0;
    int m_idle = 0;
    bool m_watching = false; // the watch looks by itself every kStale / 2
};

} // namespace

int main()
{
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(kSocket, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET)
        return 2; // started by hand: there is nobody to answer
    // Only the program that started us may ask (the peer of our own socket pair).
    ucred peer{};
    length = sizeof peer;
    if (::getsockopt(kSocket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        return 2;
    // Whoever started us reaps our first process and goes on: the helper is
    // its child, which init takes over, so nobody waits for a helper that a
    // disk keeps in the kernel.
    const pid_t helper = ::fork();
    if (helper < 0)
        return 2;
    if (helper > 0)
        ::_exit(0);
    std::signal(SIGPIPE, SIG_IGN);
    // Each survey's frames are allocated and freed by the serving threads:
    // their heaps keep what they grew to instead of handing it back to the
    // kernel after every frame (a helper lives for a listing or a few).
    ::mallopt(M_TRIM_THRESHOLD, 64 << 20);
    ::mallopt(M_TOP_PAD, 1 << 20);
    ::setsockopt(kSocket, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    static Pool pool; // threads still in the kernel at the end use it
    std::thread([] { pool.watch(); }).detach();
    std::vector<char> buffer(devcall::kMaxFrame + 1);
    for (;;) {
        devcall::ReceivedFrame got = devcall::receiveFrame(kSocket, buffer);
        if (got.size <= 0)
            break;
        // The descriptor that came with a frame, -1 when none; any more are closed.
        const int fd = got.fds.empty() ? -1 : got.fds.front();
        for (size_t i = 1; i < got.fds.size(); ++i)
            ::close(got.fds[i]);
        devcall::Request request;
        const bool valid = !got.truncated && devcall::decodeRequest(buffer.data(), size_t(got.size), &request) &&
                           (devcall::opNeedsDescriptor(request.op) ? fd >= 0 : fd < 0);
        if (!valid) {
            // A peer that sends nonsense is not ours: nothing more is answered.
            if (fd >= 0)
                ::close(fd);
            break;
        }
        if (request.op == devcall::Op::Note) {
            pool.keepNote(uint32_t(request.offset), Note{fd, request.path});
            continue;
        }
        pool.add(Job{std::move(request), fd});
    }
    // Threads still in the kernel end with the process (a read that waits
    // for a page can be), unless a note of their disk is kept.
    pool.waitForNotedRequests();
    ::_exit(0);
}

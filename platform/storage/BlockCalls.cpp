#include "storage/BlockCalls.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <climits>
#include <condition_variable>
#include <deque>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <blkid/blkid.h>

#include "storage/FatLabel.h"

namespace fmplat::block {

namespace {

// Opens read-only without waiting; only a regular file or a block device is
// kept, with blocking reads for files. -1 with errno set.
int openNode(const char *path, struct stat *st)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    // Checked on the descriptor itself: the path may have been swapped since
    // anyone looked at it.
    if (::fstat(fd, st) != 0 || !(S_ISREG(st->st_mode) || S_ISBLK(st->st_mode))) {
        const int error = S_ISDIR(st->st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        errno = error;
        return -1;
    }
    // Reads of a block device do not depend on the flag; those of a file on
    // a network or FUSE mount might, so files read as usual.
    if (S_ISREG(st->st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Linux keeps one page cache per block-device node: a write through a
// partition's node or a mounted volume neither updates nor drops what the
// whole disk's node cached (nor the reverse), for as long as anyone holds
// that node open. A block device is therefore read past the cache (O_DIRECT).
// True when the descriptor reads that way from now on.
bool readDirectly(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ((flags & O_DIRECT) || ::fcntl(fd, F_SETFL, flags | O_DIRECT) == 0);
}

} // namespace

int OpenReadOnly(const char *path)
{
    struct stat st {};
    const int fd = openNode(path, &st);
    // A device that refuses direct reads is still opened: ReadAt drops the
    // cached range before each of its reads instead.
    if (fd >= 0 && S_ISBLK(st.st_mode))
        readDirectly(fd);
    return fd;
}

namespace {

// What OpenDescribed learns of a descriptor openNode gave, `st` its stat.
void describeOpened(int fd, const struct stat &st, NodeInfo *node, uint64_t *bytes)
{
    *node = NodeInfo{};
    *bytes = 0;
    if (S_ISREG(st.st_mode)) {
        *bytes = uint64_t(st.st_size);
        return;
    }
    // The flags openNode gave it, with direct reads (see readDirectly).
    node->block = true;
    node->direct = ::fcntl(fd, F_SETFL, O_NONBLOCK | O_DIRECT) == 0;
    int sector = 0;
    if (::ioctl(fd, BLKSSZGET, &sector) == 0 && sector > 0)
        node->sectorSize = uint32_t(sector);
    if (::ioctl(fd, BLKGETSIZE64, bytes) != 0)
        *bytes = 0;
}

} // namespace

int OpenDescribed(const char *path, NodeInfo *node, uint64_t *bytes)
{
    struct stat st {};
    const int fd = openNode(path, &st);
    if (fd >= 0)
        describeOpened(fd, st, node, bytes);
    return fd;
}

uint64_t DeviceBytes(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return 0;
    if (S_ISREG(st.st_mode))
        return uint64_t(st.st_size);
    uint64_t bytes = 0;
    if (S_ISBLK(st.st_mode) && ::ioctl(fd, BLKGETSIZE64, &bytes) == 0)
        return bytes;
    return 0;
}

uint64_t SeekEnd(int fd)
{
    const off_t end = ::lseek(fd, 0, SEEK_END);
    return end < 0 ? 0 : uint64_t(end);
}

uint32_t SectorSize(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode))
        return 512;
    int size = 0;
    if (::ioctl(fd, BLKSSZGET, &size) != 0 || size <= 0)
        return 512;
    return uint32_t(size);
}

AlignedBytes AllocateAligned(size_t bytes, bool zeroed)
{
    constexpr size_t kPage = 4096;
    const size_t rounded = (std::max<size_t>(bytes, 1) + kPage - 1) / kPage * kPage;
    auto *p = static_cast<uint8_t *>(std::aligned_alloc(kPage, rounded));
    if (p && zeroed)
        std::memset(p, 0, rounded);
    return AlignedBytes(p);
}

namespace {

thread_local ReadStop *t_readStop = nullptr;

// Memory for direct reads: aligned for any device (a page, or the sector
// when it is larger), reused by the thread that reads.
class Bounce {
public:
    char *get(size_t bytes, size_t alignment)
    {
        if (bytes > m_size || alignment > m_alignment) {
            std::free(m_data);
            bytes = (bytes + alignment - 1) / alignment * alignment;
            m_data = static_cast<char *>(std::aligned_alloc(alignment, bytes));
            m_size = m_data ? bytes : 0;
            m_alignment = m_data ? alignment : 0;
        }
        return m_data;
    }
    ~Bounce() { std::free(m_data); }

private:
    char *m_data = nullptr;
    size_t m_size = 0;
    size_t m_alignment = 0;
};
thread_local Bounce t_bounce;

// The largest piece read through the bounce buffer at once.
constexpr size_t kBouncePiece = size_t(1) << 20;

// The state of one read: the first error met, whether an error that is no
// medium's stopped it (and which), and the stretches found unreadable.
struct ReadState {
    int error = 0;
    bool stopped = false;
    int stopError = 0;
    bool cancelled = false; // its reader gave it up (ReadStop)
    Spans bad;

    void fail(int e)
    {
        cancelled = cancelled || e == ECANCELED;
        if (error == 0)
            error = e;
    }
    void stop(int e)
    {
        fail(e);
        stopped = true;
        stopError = e;
    }
    // [from, to) is unreadable: zeros where the caller's bytes go, and listed.
    void unreadable(uint64_t from, uint64_t to, char *zeros)
    {
        if (from >= to)
            return;
        std::memset(zeros, 0, size_t(to - from));
        if (!bad.empty() && bad.back().end() == from)
            bad.back().length += to - from;
        else
            bad.push_back({from, to - from});
    }
};

// One read as the kernel gives it: [offset, offset + length) into out,
// short reads retried. The bytes read from the start, up to the end of the
// node or the first error (its errno in *error, else 0). Under a ReadStop
// in pieces, ECANCELED when it stopped the read.
uint64_t readPlain(int fd, uint64_t offset, char *out, uint64_t length, int *error)
{
    *error = 0;
    uint64_t done = 0;
    ReadStop *stop = ReadStop::Current();
    while (done < length) {
        size_t want = size_t(std::min<uint64_t>(length - done, size_t(1) << 30));
        std::chrono::steady_clock::time_point started;
        if (stop) {
            if (stop->Stopped()) {
                *error = ECANCELED;
                break;
            }
            want = size_t(stop->Piece(want));
            started = std::chrono::steady_clock::now();
        }
        const ssize_t n = ::pread(fd, out + done, want, off_t(offset + done));
        if (stop && n > 0)
            stop->Took(uint64_t(n), want,
                       std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (n > 0) {
            done += uint64_t(n);
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        *error = errno;
        break;
    }
    return done;
}

// Reads [lo, hi) into out (out[0] is byte lo). A range that fails with a
// medium error is read again in pieces; the piece that fails is read
// sector by sector up to its first unreadable sector, and the end of that
// unreadable stretch is found as a rescue tool's first pass finds it: by
// single sectors ever further ahead (8 KiB, then twice as far each time)
// until one reads, then back from there (in pieces while the gap is wide,
// then sector by sector) to the last that does not. A failing read costs a
// drive its own error time (often far more than a good read), so the
// search asks for few of them: an isolated bad spot costs three or four, a
// bad area one more per doubling of its length; no sector found unreadable
// is read again. The sectors between the first and the last unreadable
// sector of a stretch are taken as unreadable with them, as a rescue
// tool's first pass leaves them (bad areas are contiguous; reading each
// would cost an error time apiece): two bad spots closer together than the
// first of them is long, or than 8 KiB, count as one stretch. Sector boundaries are counted from the node's
// start, so a stretch is whole logical sectors within [lo, hi). Returns
// the bytes covered: hi - lo, or fewer at the end of the node or where an
// error that is no medium's stopped the read (state.stopped).
uint64_t readSalvaging(int fd, uint64_t lo, uint64_t hi, char *out, uint32_t sector, ReadState &state)
{
    const uint64_t s = sector;
    const uint64_t piece = std::max<uint64_t>(64 * 1024 / s, 1) * s;
    const auto down = [s](uint64_t at) { return at / s * s; };
    // One read of [from, to) clipped to [lo, hi): 1 read whole, 0 the node
    // ended within it (*ended: where), -1 a medium error, -2 another error
    // (the read stops).
    uint64_t ended = 0;
    const auto attempt = [&](uint64_t from, uint64_t to) -> int {
        from = std::max(from, lo);
        to = std::min(to, hi);
        int error = 0;
        const uint64_t got = readPlain(fd, from, out + (from - lo), to - from, &error);
        if (error == 0) {
            ended = from + got;
            return got == to - from ? 1 : 0;
        }
        if (IsMediumError(error)) {
            state.fail(error);
            return -1;
        }
        state.stop(error);
        return -2;
    };

    int error = 0;
    const uint64_t first = readPlain(fd, lo, out, hi - lo, &error);
    if (error == 0)
        return first;
    if (!IsMediumError(error)) {
        state.stop(error);
        return first;
    }
    state.fail(error);
    uint64_t at = lo + first;
    bool failed = true; // [at, hi) is known to hold an unreadable sector
    while (at < hi) {
        // The next piece, ending on a piece boundary of the node; one known
        // to fail is not read again whole.
        const uint64_t pieceEnd = std::min(hi, down(at) / piece * piece + piece);
        int r = failed && pieceEnd == hi ? -1 : attempt(at, pieceEnd);
        failed = false;
        if (r == 0)
            return ended - lo; // the node's end
        if (r == -2)
            return at - lo;
        if (r == 1) {
            at = pieceEnd;
            continue;
        }
        // The piece's first unreadable sector.
        uint64_t x = at;
        for (; x < pieceEnd; x = down(x) + s) {
            r = attempt(x, down(x) + s);
            if (r != 1)
                break;
        }
        if (r == 0)
            return ended - lo;
        if (r == -2)
            return x - lo;
        if (x >= pieceEnd) {
            at = pieceEnd; // a failure that did not come again
            continue;
        }
        const uint64_t runStart = x;
        x = down(x);
        // Ahead in single sectors ever further until one reads (or the
        // range or the node ends there).
        uint64_t lastBad = x;
        uint64_t good = hi;
        for (uint64_t step = std::max<uint64_t>(8 * 1024 / s, 1) * s; x + step < hi; step *= 2) {
            r = attempt(x + step, x + step + s);
            if (r == -2)
                return runStart - lo;
            if (r != -1) {
                good = x + step;
                break;
            }
            lastBad = x + step;
        }
        // Back from there to the last sector that does not read: in pieces
        // while the gap is wide, then sector by sector.
        while (good > lastBad + s) {
            const uint64_t from = good - lastBad > piece ? good - piece : good - s;
            r = attempt(from, good);
            if (r == -2)
                return runStart - lo;
            if (r == -1)
                lastBad = from; // the stretch reaches into [from, good)
            else
                good = from;
        }
        const uint64_t runEnd = std::min(hi, lastBad + s);
        state.unreadable(runStart, runEnd, out + (runStart - lo));
        at = runEnd;
    }
    return hi - lo;
}

// Reads through the thread's bounce buffer, in pieces, and copies out the
// requested bytes (zeros where they were unreadable); the bytes covered,
// as readSalvaging counts.
uint64_t readBounced(int fd, uint64_t offset, char *out, uint64_t length, uint32_t sector, ReadState &state)
{
    const size_t alignment = std::max<size_t>(sector, 4096);
    uint64_t done = 0;
    while (done < length && !state.stopped) {
        const uint64_t at = offset + done;
        const uint64_t start = at / sector * sector;
        const uint64_t end = std::min<uint64_t>((offset + length + sector - 1) / sector * sector,
                                                start + std::max<uint64_t>(kBouncePiece, sector));
        char *bounce = t_bounce.get(size_t(end - start), alignment);
        if (!bounce) {
            state.stop(ENOMEM);
            break;
        }
        const uint64_t got = readSalvaging(fd, start, end, bounce, sector, state);
        if (got <= at - start)
            break;
        const uint64_t n = std::min<uint64_t>(got - (at - start), length - done);
        std::memcpy(out + done, bounce + (at - start), size_t(n));
        done += n;
        if (got < end - start)
            break;
    }
    return done;
}

// A direct read of any range: straight into the caller's memory where it,
// the offset and the length allow, else the unaligned head and the odd tail
// (each one aligned piece) and, for a buffer the device cannot take, all of
// it through the bounce buffer.
uint64_t readDirect(int fd, uint64_t offset, char *buffer, uint64_t length, uint32_t sector, ReadState &state)
{
    const uint64_t head = std::min<uint64_t>((sector - offset % sector) % sector, length);
    const uint64_t middle = (length - head) / sector * sector;
    // The kernel asks memory aligned for the device's DMA (at most a page,
    // mostly 512 bytes); a device that wants more refuses and is given the
    // bounce buffer below.
    const bool memoryAligned = (reinterpret_cast<uintptr_t>(buffer) + head) % std::min<uint32_t>(sector, 4096) == 0;
    // Small reads take one piece through the bounce buffer: one system call.
    if (!memoryAligned || (middle < kBouncePiece / 16 && (head || middle != length)))
        return readBounced(fd, offset, buffer, length, sector, state);
    uint64_t done = 0;
    if (head) {
        done = readBounced(fd, offset, buffer, head, sector, state);
        if (done < head || state.stopped)
            return done;
    }
    ReadState middleState;
    const uint64_t got = readSalvaging(fd, offset + head, offset + head + middle, buffer + head, sector, middleState);
    if (middleState.stopped && middleState.error == EINVAL && middleState.bad.empty()) {
        // The device wants its memory aligned more strictly than to the sector.
        return head + readBounced(fd, offset + head, buffer + head, length - head, sector, state);
    }
    state.fail(middleState.error);
    state.cancelled = state.cancelled || middleState.cancelled;
    state.stopped = middleState.stopped;
    state.stopError = middleState.stopError;
    state.bad.insert(state.bad.end(), middleState.bad.begin(), middleState.bad.end());
    done += got;
    if (got < middle || done == length || state.stopped)
        return done;
    return done + readBounced(fd, offset + done, buffer + done, length - done, sector, state);
}

// A direct read cannot reach into the last logical sector of a node that
// ends within it (a device whose byte size is no multiple of its sector
// size): the kernel cuts such a read at the node's end, which leaves it
// unaligned, and refuses it whole (EINVAL). A read refused so is made again
// up to the node's last whole sector, so every sector before it is read;
// the bytes after it, which no read of the node can give (a buffered one
// fails with EIO), are listed unreadable with that error.
uint64_t readDirectWithinNode(int fd, uint64_t offset, char *buffer, uint64_t length, uint32_t sector,
                              ReadState &state)
{
    uint64_t done = readDirect(fd, offset, buffer, length, sector, state);
    if (!state.stopped || state.stopError != EINVAL)
        return done;
    const uint64_t bytes = DeviceBytes(fd);
    const uint64_t whole = bytes / sector * sector;
    if (bytes % sector == 0 || offset + length <= whole || offset + done > whole)
        return done; // refused for another reason
    // The refusal is no error of the read: nothing else stopped it.
    if (state.error == EINVAL)
        state.error = 0;
    state.stopped = false;
    state.stopError = 0;
    const uint64_t at = offset + done;
    if (at < whole) {
        done += readDirect(fd, at, buffer + done, whole - at, sector, state);
        if (state.stopped || offset + done < whole)
            return done;
    }
    const uint64_t held = std::min(offset + length, bytes);
    if (offset + done < held) {
        state.fail(EIO);
        state.unreadable(offset + done, held, buffer + done);
        done = held - offset;
    }
    return done;
}

} // namespace

ReadStop::ReadStop(bool (*stopped)(void *context), void *context, ReadPace *pace)
    : m_stopped(stopped), m_context(context), m_pace(pace), m_previous(t_readStop)
{
    t_readStop = this;
}

ReadStop::~ReadStop() { t_readStop = m_previous; }

ReadStop *ReadStop::Current() { return t_readStop; }

uint64_t ReadStop::Piece(uint64_t wanted) const
{
    return std::min(wanted, std::max(m_pace->piece, kMinPiece));
}

void ReadStop::Took(uint64_t bytes, uint64_t asked, double seconds)
{
    constexpr uint64_t kMaxPiece = uint64_t(1) << 30;
    uint64_t piece = std::max(m_pace->piece, kMinPiece);
    if (seconds > kPieceSeconds) {
        // As much as the node gives in the time of a piece, in whole minimal
        // pieces (which keeps pieces aligned for any sector size).
        const double fits = double(bytes) * kPieceSeconds / seconds;
        piece = std::max<uint64_t>(uint64_t(fits) / kMinPiece * kMinPiece, kMinPiece);
    } else if (seconds < kPieceSeconds / 4 && asked >= piece) {
        piece = std::min(piece * 2, kMaxPiece);
    }
    m_pace->piece = piece;
}

bool IsMediumError(int error)
{
    // EIO: what most drivers (and a loop device on a failing file) give;
    // ENODATA: a medium error a SCSI or ATA disk reports; EILSEQ: a failed
    // integrity check; EREMOTEIO: a target's error.
    return error == EIO || error == ENODATA || error == EILSEQ || error == EREMOTEIO;
}

NodeInfo Describe(int fd)
{
    NodeInfo node;
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return node;
    node.block = S_ISBLK(st.st_mode);
    if (!node.block)
        return node;
    node.sectorSize = SectorSize(fd);
    // A descriptor opened elsewhere reads past the cache too.
    node.direct = readDirectly(fd);
    return node;
}

int64_t ReadAt(int fd, const NodeInfo &node, uint64_t offset, void *buffer, uint32_t length, int *error, Spans *bad)
{
    auto *out = static_cast<char *>(buffer);
    ReadState state;
    uint64_t done = 0;
    if (node.block && node.direct) {
        done = readDirectWithinNode(fd, offset, out, length, node.sectorSize, state);
    } else {
        // A file's own cache is coherent with the file. A device that
        // refuses direct reads has the range dropped from its cache first
        // (pages someone holds locked or mapped stay).
        if (node.block)
            ::posix_fadvise(fd, off_t(offset), off_t(length), POSIX_FADV_DONTNEED);
        done = readSalvaging(fd, offset, offset + length, out, node.block ? node.sectorSize : 512, state);
    }
    if (state.cancelled) {
        // Given up by its reader: no byte of it is the caller's, and what it
        // did not read is not the medium's fault.
        *error = ECANCELED;
        if (bad)
            bad->clear();
        return -1;
    }
    *error = state.error;
    if (state.stopped) {
        // An error that is no medium's ends the read: nothing after it was read.
        if (done == 0 && state.bad.empty())
            return -1;
        state.unreadable(offset + done, offset + length, out + done);
        done = length;
    }
    if (bad) {
        // Pieces read through the bounce buffer reach past the range: only
        // what lies in it is the caller's.
        bad->clear();
        for (const Span &span : state.bad) {
            const uint64_t from = std::max(span.offset, offset), to = std::min(span.end(), offset + done);
            if (from >= to)
                continue;
            if (!bad->empty() && bad->back().end() == from)
                bad->back().length += to - from;
            else
                bad->push_back({from, to - from});
        }
    }
    return int64_t(done);
}

int64_t ReadAt(int fd, uint64_t offset, void *buffer, uint32_t length, int *error, Spans *bad)
{
    return ReadAt(fd, Describe(fd), offset, buffer, length, error, bad);
}

namespace {

// One piece read on its own.
void readPieceAlone(int fd, Piece &piece)
{
    int error = 0;
    const uint64_t got = readPlain(fd, piece.offset, static_cast<char *>(piece.buffer), piece.length, &error);
    piece.got = got == piece.length ? int64_t(got) : -1;
    piece.error = got == piece.length ? 0 : error ? error : ENODATA;
}

} // namespace

struct TogetherReads::Job {
    int fd = -1;
    NodeInfo node;
    Piece *pieces = nullptr;
    size_t count = 0;
    std::function<void()> finished;
    std::atomic<size_t> next{0};      // the next piece to take
    std::atomic<size_t> completed{0}; // pieces read (or refused)
    std::mutex mutex;
    std::condition_variable allRead;
    bool done = false;

    bool Claimable() const { return next.load() < count; }
    // Reads the pieces no one took yet, one at a time.
    void Work()
    {
        for (size_t i = next++; i < count; i = next++) {
            Piece &p = pieces[i];
            if (node.block && node.direct &&
                (p.length == 0 || p.offset % node.sectorSize || p.length % node.sectorSize ||
                 reinterpret_cast<uintptr_t>(p.buffer) % std::min<uint32_t>(node.sectorSize, 4096))) {
                p.got = -1;
                p.error = EINVAL; // a direct read would refuse it
            } else {
                readPieceAlone(fd, p);
            }
            if (completed.fetch_add(1) + 1 == count)
                Finish();
        }
    }
    void Finish()
    {
        if (finished)
            finished();
        std::lock_guard<std::mutex> lock(mutex);
        done = true;
        allRead.notify_all();
    }
};

namespace {

// Threads kept for reads together, as many as kReaders at most, started as
// reads need them and kept for the life of the process (never destroyed:
// they wait for work until the process ends).
class ReaderPool {
public:
    static constexpr size_t kReaders = 8;
    static ReaderPool &Get()
    {
        static ReaderPool *pool = new ReaderPool;
        return *pool;
    }
    void Add(const std::shared_ptr<TogetherReads::Job> &job)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(job);
        for (size_t wanted = std::min(job->count, kReaders); m_threads < wanted; ++m_threads) {
            try {
                std::thread(&ReaderPool::Loop, this).detach();
            } catch (const std::system_error &) {
                break; // fewer readers: the caller reads what they leave
            }
        }
        // As many readers as there are pieces.
        if (job->count >= m_threads)
            m_work.notify_all();
        else
            for (size_t i = 0; i < job->count; ++i)
                m_work.notify_one();
    }

private:
    void Loop()
    {
        for (;;) {
            std::shared_ptr<TogetherReads::Job> job;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_work.wait(lock, [this] {
                    while (!m_jobs.empty() && !m_jobs.front()->Claimable())
                        m_jobs.pop_front();
                    return !m_jobs.empty();
                });
                job = m_jobs.front();
            }
            job->Work();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<std::shared_ptr<TogetherReads::Job>> m_jobs;
    size_t m_threads = 0;
};

} // namespace

TogetherReads::~TogetherReads() { Wait(); }

void TogetherReads::Wait()
{
    if (!m_job)
        return;
    // The pieces no reader took yet are read here.
    m_job->Work();
    std::unique_lock<std::mutex> lock(m_job->mutex);
    m_job->allRead.wait(lock, [this] { return m_job->done; });
}

std::unique_ptr<TogetherReads> StartTogether(int fd, const NodeInfo &node, Piece *pieces, size_t count,
                                             std::function<void()> finished)
{
    auto reads = std::unique_ptr<TogetherReads>(new TogetherReads);
    auto job = std::make_shared<TogetherReads::Job>();
    job->fd = fd;
    job->node = node;
    job->pieces = pieces;
    job->count = count;
    job->finished = std::move(finished);
    reads->m_job = job;
    if (count == 0) {
        job->Finish();
    } else if (!(node.block && node.direct)) {
        // Out of the cache: nothing to wait for side by side.
        job->Work();
    } else {
        // Readers kept for it read the pieces side by side, so the device
        // has them in flight together. (Linux native asynchronous I/O would
        // need no threads, but the end of its context waits for a grace
        // period of the kernel, tens of milliseconds: more than the reads
        // it saves.)
        ReaderPool::Get().Add(job);
    }
    return reads;
}

void ReadTogether(int fd, const NodeInfo &node, Piece *pieces, size_t count)
{
    StartTogether(fd, node, pieces, count)->Wait();
}

namespace {

// Asks the kernel to read, all at once and without waiting, what a probe of
// libblkid is about to read of a device whose cache was just dropped: the
// pages its superblock and label checks look at, at fixed places from the
// start (up to 4 MiB in) and from the end, counted from the end itself and
// from the end rounded down to 64 KiB (RAID) and 256 KiB (pool labels); on
// a device of 32 MiB or more it reads the first 256 KiB whole, and from
// 64 MiB on the two pool labels at each end, 512 KiB each. Of a disk read
// for its partition table: the first 64 KiB. libblkid reads each of its
// fifty-odd areas alone and asks the kernel not to read ahead: one disk
// request after another, each a wait on the disk, where these requests go
// to the disk together; asking only for what it reads keeps a small device
// from being read five times over. What is read is what the medium holds
// now; anything else libblkid reads comes as before.
void readAheadForProbe(int fd, bool tableOnly)
{
    uint64_t bytes = 0;
    if (::ioctl(fd, BLKGETSIZE64, &bytes) != 0 || bytes == 0)
        return;
    const auto ahead = [&](uint64_t offset, uint64_t length) {
        if (offset < bytes)
            ::posix_fadvise(fd, off_t(offset), off_t(std::min(length, bytes - offset)), POSIX_FADV_WILLNEED);
    };
    // An area `distance` bytes before `end`, when the device reaches back that far.
    const auto beforeEnd = [&](uint64_t end, uint64_t distance, uint64_t length) {
        if (end >= distance)
            ahead(end - distance, length);
    };
    constexpr uint64_t kKiB = 1024, kMiB = 1024 * kKiB, kPage = 4 * kKiB;
    if (tableOnly) {
        ahead(0, 64 * kKiB);
        return;
    }
    ahead(0, bytes >= 32 * kMiB ? (bytes >= 64 * kMiB ? 516 : 256) * kKiB : 20 * kKiB);
    for (uint64_t at : {28 * kKiB, 60 * kKiB})
        ahead(at, 8 * kKiB);
    for (uint64_t at : {128 * kKiB, 256 * kKiB, 512 * kKiB, 1 * kMiB, 2 * kMiB, 4 * kMiB})
        ahead(at, kPage);
    beforeEnd(bytes, 12 * kKiB, 12 * kKiB);
    // Bytes before the end where Debian 12's libblkid (2.38) looks at a few bytes.
    for (uint64_t distance : {32256, 130560, 131072, 131584, 204288, 302592, 345600, 376320, 466432, 486912, 498688,
                              507392, 3087 * 512})
        beforeEnd(bytes, distance, 512);
    beforeEnd(bytes / (64 * kKiB) * (64 * kKiB), 64 * kKiB, kPage);
    if (bytes >= 64 * kMiB)
        beforeEnd(bytes / (256 * kKiB) * (256 * kKiB), 512 * kKiB, 512 * kKiB);
}

// Drops what the cache holds of disk `fd` (device `dev`), unless a probe of
// the same listing (not 0) already did: its pages were read from the medium
// since the listing began. A disk is marked only once its drop is done, so
// a probe that finds the mark reads nothing older.
void dropDiskCache(int fd, dev_t dev, uint64_t listing)
{
    static std::mutex mutex;
    static std::unordered_map<dev_t, uint64_t> dropped; // a disk -> the listing it was last dropped for
    if (listing != 0) {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = dropped.find(dev);
        if (it != dropped.end() && it->second == listing)
            return;
    }
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    if (listing != 0) {
        std::lock_guard<std::mutex> lock(mutex);
        dropped[dev] = listing;
    }
}

// A descriptor for libblkid, which reads at any offset and length and so
// cannot read past the cache: the node's cached pages are dropped first, and
// for a partition, whose table entry libblkid reads through its disk's node,
// the disk's as well. -1 with errno set.
// Whether a block device is a partition, and then its disk's number and
// node, from sysfs: a partition's folder holds a "partition" file and lies
// in its disk's folder. (libblkid's lookup of the whole disk also asks each
// device whether it is a device-mapper one, which no listed node is.)
bool diskOfPartition(dev_t dev, dev_t *disk, std::string *node)
{
    char link[64];
    std::snprintf(link, sizeof link, "/sys/dev/block/%u:%u", major(dev), minor(dev));
    char own[PATH_MAX];
    if (!::realpath(link, own) || ::access((std::string(own) + "/partition").c_str(), F_OK) != 0)
        return false;
    const std::string folder(own);
    const std::string parent = folder.substr(0, folder.rfind('/'));
    const int fd = ::open((parent + "/dev").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    unsigned diskMajor = 0, diskMinor = 0;
    if (n <= 0 || std::sscanf(text, "%u:%u", &diskMajor, &diskMinor) != 2)
        return false;
    *disk = makedev(diskMajor, diskMinor);
    *node = "/dev/" + parent.substr(parent.rfind('/') + 1);
    return *disk != dev;
}

int openForProbe(const char *path, uint64_t listing)
{
    struct stat st {};
    const int fd = openNode(path, &st);
    if (fd < 0 || !S_ISBLK(st.st_mode))
        return fd;
    dev_t disk = 0;
    std::string diskNode;
    const bool partition = diskOfPartition(st.st_rdev, &disk, &diskNode);
    if (partition)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    else
        dropDiskCache(fd, st.st_rdev, listing);
    readAheadForProbe(fd, false);
    if (partition) {
        struct stat diskStat {};
        const int diskFd = openNode(diskNode.c_str(), &diskStat);
        if (diskFd >= 0) {
            if (S_ISBLK(diskStat.st_mode) && diskStat.st_rdev == disk) {
                dropDiskCache(diskFd, disk, listing);
                readAheadForProbe(diskFd, true);
            }
            ::close(diskFd);
        }
    }
    return fd;
}

// Reads [offset, offset + length) of a probe's descriptor as libblkid does
// (through the cache dropped when it was opened); false unless all of it came.
bool readForProbe(int fd, uint64_t offset, std::vector<uint8_t> *out, size_t length)
{
    out->assign(length, 0);
    size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, out->data() + got, length - got, off_t(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += size_t(n);
    }
    return true;
}

// The type and label of a FAT volume whose probe failed on a read: its boot
// sector, then the label entry of its root folder where that can be read.
void probeFatPastErrors(int fd, ProbeResult *p)
{
    std::vector<uint8_t> boot;
    fat::BootFacts facts;
    if (!readForProbe(fd, 0, &boot, 512) || !fat::ParseBootSector(boot.data(), boot.size(), &facts))
        return;
    p->type = "vfat";
    p->label = facts.label;
    std::vector<uint8_t> root;
    bool found = false;
    if (facts.rootBytes > 0 && readForProbe(fd, facts.rootOffset, &root, facts.rootBytes)) {
        const std::string label = fat::RootFolderLabel(root.data(), root.size(), &found);
        if (found)
            p->label = label;
    }
}

ProbeResult probeOpen(int fd, bool superblocks, bool partitions)
{
    ProbeResult p;
    blkid_probe pr = blkid_new_probe();
    if (!pr || blkid_probe_set_device(pr, fd, 0, 0) != 0) {
        if (pr)
            blkid_free_probe(pr);
        return p;
    }
    blkid_probe_enable_superblocks(pr, superblocks ? 1 : 0);
    if (superblocks)
        blkid_probe_set_superblocks_flags(pr, BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    blkid_probe_enable_partitions(pr, partitions ? 1 : 0);
    if (partitions)
        blkid_probe_set_partitions_flags(pr, BLKID_PARTS_ENTRY_DETAILS);
    const int probed = blkid_do_safeprobe(pr);
    if (probed == 0) {
        const auto value = [pr](const char *name, std::string *out) {
            const char *v = nullptr;
            if (blkid_probe_lookup_value(pr, name, &v, nullptr) == 0 && v)
                *out = v;
        };
        value("TYPE", &p.type);
        value("LABEL", &p.label);
        value("PART_ENTRY_UUID", &p.partUuid);
        value("PART_ENTRY_TYPE", &p.partType);
        value("PTUUID", &p.ptUuid);
        for (char &c : p.partType)
            c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    blkid_free_probe(pr);
    // libblkid gives up on the whole device when one of the areas its file
    // system probes look at cannot be read (a FAT's first sectors, say), its
    // partition entry included: that is read on its own, and a FAT volume
    // still names itself and its label in its boot sector.
    if (probed < 0 && superblocks) {
        if (partitions)
            p = probeOpen(fd, false, true);
        probeFatPastErrors(fd, &p);
    }
    return p;
}

bool isLdmPartition(blkid_partition part)
{
    if (blkid_partition_get_type(part) == 0x42)
        return true;
    const char *type = blkid_partition_get_type_string(part);
    if (!type)
        return false;
    std::string lower(type);
    for (char &c : lower)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "5808c8aa-7e8f-42e0-85d2-e1e90434cfb3" || lower == "af9b60a0-1431-4f62-bc68-3311714a69ad";
}

TableLayout layoutOpen(int fd)
{
    TableLayout t;
    t.opened = true;
    if (blkid_probe pr = blkid_new_probe()) {
        if (blkid_probe_set_device(pr, fd, 0, 0) == 0) {
            blkid_probe_enable_partitions(pr, 1);
            blkid_probe_enable_superblocks(pr, 0);
            blkid_partlist list = blkid_probe_get_partitions(pr);
            blkid_parttable table = list ? blkid_partlist_get_table(list) : nullptr;
            if (table) {
                const std::string type = blkid_parttable_get_type(table);
                t.style = type == "dos" ? 0 : type == "gpt" ? 1 : 3;
                t.count = blkid_partlist_numof_partitions(list);
                for (int i = 0; i < t.count; ++i)
                    if (blkid_partition part = blkid_partlist_get_partition(list, i))
                        t.dynamic = t.dynamic || isLdmPartition(part);
            } else {
                t.style = 2;
            }
        }
        blkid_free_probe(pr);
    }
    return t;
}

} // namespace

void ProbeAndLayout(const char *path, ProbeResult *probe, TableLayout *layout, uint64_t listing, Opened *opened)
{
    const int fd = openForProbe(path, listing);
    if (fd < 0)
        return;
    if (probe)
        *probe = probeOpen(fd, true, true);
    if (layout)
        *layout = layoutOpen(fd);
    struct stat st {};
    if (!opened || ::fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    // The same descriptor, from now on reading past the cache.
    opened->fd = fd;
    describeOpened(fd, st, &opened->node, &opened->bytes);
}

ProbeResult Probe(const char *path, bool superblocks, bool partitions)
{
    ProbeResult p;
    const int fd = openForProbe(path, 0);
    if (fd < 0)
        return p;
    p = probeOpen(fd, superblocks, partitions);
    ::close(fd);
    return p;
}

TableLayout Layout(const char *path)
{
    TableLayout t;
    ProbeAndLayout(path, nullptr, &t);
    return t;
}

bool IsRegularFile(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

void ReadAhead(int fd, uint64_t offset, uint64_t length)
{
    if (IsRegularFile(fd))
        ::posix_fadvise(fd, off_t(offset), off_t(length), POSIX_FADV_WILLNEED);
}

} // namespace fmplat::block

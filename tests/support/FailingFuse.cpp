// A disk with unreadable areas, for tests: a FUSE file system, spoken
// straight over /dev/fuse, that serves a backing file read-only as its one
// file "disk.img" and answers EIO (the medium error a failing drive gives)
// for every read that touches a chosen byte range, after a chosen delay (a
// drive's own time to give up on a sector). A loop device attached to that
// file is a disk whose reads fail there the way the kernel reports a bad
// sector. Reads are served past the page cache (direct I/O), so each read
// the loop device makes reaches this program as it was made, and each is
// written to the log before it is answered: "<offset> <length> <errno>",
// one line per read (errno 0 for a good read), so a test sees exactly what
// reached the medium. The log file may be emptied while this runs. A range
// given as "slow:MS:OFFSET+LENGTH" is no bad range: every read that touches
// it is answered with its bytes, MS milliseconds late (a drive that reads
// that area with trouble, or a card reader on a slow bus). A slow medium
// answers every read late (a drive that retries each request for seconds):
// with DELAY_MS:SLOW_FILE each read is answered as many milliseconds after
// it came (and was logged) as SLOW_FILE says when it comes (none while the
// file is missing or empty).
//
//   fm_failing_fuse MOUNTPOINT BACKING_FILE LOG_FILE DELAY_MS[:SLOW_FILE] [OFFSET+LENGTH | slow:MS:OFFSET+LENGTH ...]
//
// Prints "ready" on stdout once mounted. When this program ends (any
// signal) the kernel aborts the connection. Needs root.
#include "FuseServer.h"

#include <chrono>
#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <string>
#include <thread>

namespace {

struct Range {
    unsigned long long offset;
    unsigned long long length;
};

bool parseRange(const char *text, Range *out)
{
    char *end = nullptr;
    errno = 0;
    out->offset = std::strtoull(text, &end, 10);
    if (errno || end == text || *end != '+')
        return false;
    const char *second = end + 1;
    out->length = std::strtoull(second, &end, 10);
    return !errno && end != second && *end == '\0' && out->length > 0;
}

bool touches(const Range &range, unsigned long long offset, unsigned long long length)
{
    return offset < range.offset + range.length && range.offset < offset + length;
}

bool touchesBad(const std::vector<Range> &bad, unsigned long long offset, unsigned long long length)
{
    for (const Range &range : bad)
        if (touches(range, offset, length))
            return true;
    return false;
}

struct SlowRange {
    Range range;
    std::chrono::milliseconds delay;
};

// "slow:MS:OFFSET+LENGTH"
bool parseSlowRange(const char *text, SlowRange *out)
{
    static const char kPrefix[] = "slow:";
    if (std::strncmp(text, kPrefix, sizeof kPrefix - 1) != 0)
        return false;
    const char *ms = text + sizeof kPrefix - 1;
    char *end = nullptr;
    errno = 0;
    const unsigned long delay = std::strtoul(ms, &end, 10);
    if (errno || end == ms || *end != ':')
        return false;
    out->delay = std::chrono::milliseconds(delay);
    return parseRange(end + 1, &out->range);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: fm_failing_fuse MOUNTPOINT BACKING_FILE LOG_FILE DELAY_MS[:SLOW_FILE] "
                             "[OFFSET+LENGTH | slow:MS:OFFSET+LENGTH ...]\n");
        return 2;
    }
    const int backing = ::open(argv[2], O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (backing < 0 || ::fstat(backing, &st) != 0) {
        std::perror("fm_failing_fuse: backing file");
        return 1;
    }
    const unsigned long long size = (unsigned long long)st.st_size;
    const int log = ::open(argv[3], O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log < 0) {
        std::perror("fm_failing_fuse: log file");
        return 1;
    }
    char *delays = nullptr;
    const auto delay = std::chrono::milliseconds(std::strtoul(argv[4], &delays, 10));
    const std::string slowFile = delays && *delays == ':' ? std::string(delays + 1) : std::string();
    // The delay of every read, as the slow file says now.
    const auto everyRead = [&slowFile] {
        char text[32] = {};
        const int fd = slowFile.empty() ? -1 : ::open(slowFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return std::chrono::milliseconds(0);
        const ssize_t n = ::read(fd, text, sizeof text - 1);
        ::close(fd);
        return std::chrono::milliseconds(n > 0 ? std::strtoul(text, nullptr, 10) : 0);
    };
    std::vector<Range> bad;
    std::vector<SlowRange> slow;
    for (int i = 5; i < argc; ++i) {
        SlowRange late{};
        if (parseSlowRange(argv[i], &late)) {
            slow.push_back(late);
            continue;
        }
        Range range{};
        if (!parseRange(argv[i], &range)) {
            std::fprintf(stderr, "fm_failing_fuse: not a range OFFSET+LENGTH: %s\n", argv[i]);
            return 2;
        }
        bad.push_back(range);
    }
    fmfuse::Server server("fm_failing_fuse");
    if (!server.mount(argv[1], MS_NOSUID | MS_NODEV | MS_RDONLY, 4096))
        return 1;
    std::vector<char> data;
    return server.serve([&](const fmfuse::Request &r) {
        if (r.in.opcode != FUSE_READ)
            return fmfuse::AnswerOneFile(server, r, "disk.img", size, FOPEN_DIRECT_IO);
        const auto read = r.arg<fuse_read_in>();
        const unsigned long long offset = read.offset;
        const unsigned long long length =
            offset >= size ? 0 : std::min<unsigned long long>(read.size, size - offset);

        // A read the loop device cuts short would be taken as the end of
        // the medium: a read that touches a bad range fails whole.
        int error = touchesBad(bad, offset, length) ? EIO : 0;
        ssize_t got = 0;
        if (!error) {
            data.resize(size_t(length));
            got = length ? ::pread(backing, data.data(), size_t(length), off_t(offset)) : 0;
            if (got != ssize_t(length))
                error = EIO;
        }
        char line[64];
        const int n = std::snprintf(line, sizeof line, "%llu %u %d\n", offset, read.size, error);
        if (::write(log, line, size_t(n)) != n)
            std::perror("fm_failing_fuse: log");
        // Logged before the wait: a test sees each read as it was asked for.
        std::this_thread::sleep_for(everyRead());
        if (error) {
            std::this_thread::sleep_for(delay);
            server.reply(r.in, error);
        } else {
            for (const SlowRange &late : slow)
                if (touches(late.range, offset, length)) {
                    std::this_thread::sleep_for(late.delay);
                    break;
                }
            server.reply(r.in, 0, data.data(), size_t(length));
        }
        return true;
    });
}

// A device that never answers, for tests: a FUSE file system, spoken
// straight over /dev/fuse, that holds one read-only file "disk.img" of the
// given size and never answers a read of it. A loop device attached to that
// file is a disk whose every read hangs, as a failing disk's can. When this
// program ends (any signal but SIGUSR1), the kernel aborts the
// connection and the hung reads fail, so the loop device can be detached
// and the folder unmounted. SIGUSR1 makes it answer after all, as a disk
// that was only slow: every read waiting and every later one gets its bytes.
// Without an image the file holds zeros; given one, it holds the image's
// bytes (zeros past its end), and only a read that touches the bytes from
// STALL_FROM to STALL_TO (the end when not given) waits (until SIGUSR1), as
// a disk that stops answering in the middle of a scan. SIGUSR2 moves that
// stretch to the two numbers written in the file MOUNTPOINT.stall ("FROM
// TO"; FROM equal to TO: none), also after SIGUSR1: the reads waiting
// outside it are answered, those inside it and every later one there wait
// (a disk that answered once and stalls again).
//
//   fm_stuck_fuse MOUNTPOINT SIZE_BYTES [IMAGE [STALL_FROM [STALL_TO]]]
//
// The same program plays another program that held a disk whose reads hang:
// it reads the disk ahead, closes it while that read is still in flight and
// opens it again. Its last close (or that open) waits in the kernel for the
// read, holding the disk's open lock, so every other open of the disk
// waits as well, until the disk answers.
//
//   fm_stuck_fuse --hold NODE
//
// A folder that never answers (a network share or a disk that stopped
// answering, as a file manager's folder may be): the mount point can be
// looked at (owner, mode), but every open of it or of anything in it waits
// until this program ends.
//
//   fm_stuck_fuse --stuck-folder MOUNTPOINT
//
// Another program that reads a disk ahead and closes it at once, while
// another opener keeps the disk open (so its close is not the last): the
// pages it asked for stay in flight until the disk answers, and the last
// close of the disk waits for them.
//
//   fm_stuck_fuse --read-ahead NODE OFFSET LENGTH
//
// Prints "ready" on stdout once mounted. Needs root.
#include "FuseServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

unsigned long long g_size = 0;
volatile sig_atomic_t g_answer = 0;
volatile sig_atomic_t g_restall = 0;
unsigned long long g_stallFrom = 0, g_stallTo = ~0ULL;
int g_image = -1; // the bytes to answer with; zeros without

// The reads waiting for an answer, until SIGUSR1.
struct PendingRead {
    fuse_in_header in;
    unsigned long long offset;
    unsigned size;
};
std::vector<PendingRead> g_pending;

void answerRead(fmfuse::Server &server, const PendingRead &read)
{
    const unsigned long long left = read.offset < g_size ? g_size - read.offset : 0;
    std::vector<char> bytes(left < read.size ? size_t(left) : size_t(read.size), 0);
    if (g_image >= 0 && !bytes.empty() && ::pread(g_image, bytes.data(), bytes.size(), off_t(read.offset)) < 0) {
        server.reply(read.in, EIO);
        return;
    }
    server.reply(read.in, 0, bytes.data(), bytes.size());
}

int holdOpens(const char *node)
{
    const int fd = ::open(node, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(node);
        return 1;
    }
    ::posix_fadvise(fd, 0, 1 << 20, POSIX_FADV_WILLNEED);
    ::close(fd);
    const int again = ::open(node, O_RDONLY | O_CLOEXEC);
    if (again >= 0)
        ::close(again);
    return 0;
}

int readAhead(const char *node, const char *offset, const char *length)
{
    const int fd = ::open(node, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(node);
        return 1;
    }
    const int error = ::posix_fadvise(fd, off_t(std::strtoull(offset, nullptr, 10)),
                                      off_t(std::strtoull(length, nullptr, 10)), POSIX_FADV_WILLNEED);
    ::close(fd);
    if (error != 0) {
        std::fprintf(stderr, "posix_fadvise: %s\n", std::strerror(error));
        return 1;
    }
    return 0;
}

bool inStall(unsigned long long offset, unsigned size)
{
    return !(offset + size <= g_stallFrom || offset >= g_stallTo);
}

// The stretch written next to the mount point ("FROM TO").
void readStall(const char *mountPoint)
{
    const std::string path = std::string(mountPoint) + ".stall";
    FILE *f = std::fopen(path.c_str(), "r");
    if (!f)
        return;
    unsigned long long from = 0, to = 0;
    if (std::fscanf(f, "%llu %llu", &from, &to) == 2) {
        g_stallFrom = from;
        g_stallTo = to;
    }
    std::fclose(f);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return holdOpens(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--stuck-folder") == 0) {
        fmfuse::Server server("fm_stuck_fuse");
        if (!server.mount(argv[2], MS_NOSUID | MS_NODEV | MS_RDONLY, 4096))
            return 1;
        return server.serve([&](const fmfuse::Request &r) {
            if (r.in.opcode == FUSE_OPENDIR || r.in.opcode == FUSE_OPEN)
                return true; // never answered
            return fmfuse::AnswerOneFile(server, r, "disk.img", 0, 0);
        });
    }
    if (argc == 5 && std::strcmp(argv[1], "--read-ahead") == 0)
        return readAhead(argv[2], argv[3], argv[4]);
    if (argc < 3 || argc > 6) {
        std::fprintf(stderr, "usage: fm_stuck_fuse MOUNTPOINT SIZE_BYTES [IMAGE [STALL_FROM [STALL_TO]]]\n");
        return 2;
    }
    g_size = std::strtoull(argv[2], nullptr, 10);
    // Without an image every read waits.
    unsigned long long &stallFrom = g_stallFrom, &stallTo = g_stallTo;
    if (argc >= 4) {
        g_image = ::open(argv[3], O_RDONLY | O_CLOEXEC);
        if (g_image < 0) {
            std::perror(argv[3]);
            return 1;
        }
        stallFrom = argc >= 5 ? std::strtoull(argv[4], nullptr, 10) : ~0ULL;
        stallTo = argc >= 6 ? std::strtoull(argv[5], nullptr, 10) : ~0ULL;
    }
    fmfuse::Server server("fm_stuck_fuse");
    if (!server.mount(argv[1], MS_NOSUID | MS_NODEV | MS_RDONLY, 4096))
        return 1;
    // No SA_RESTART: the signal ends the wait for the next request.
    struct sigaction answer {};
    answer.sa_handler = [](int) { g_answer = 1; };
    ::sigaction(SIGUSR1, &answer, nullptr);
    struct sigaction restall {};
    restall.sa_handler = [](int) { g_restall = 1; };
    ::sigaction(SIGUSR2, &restall, nullptr);
    const char *mountPoint = argv[1];
    auto answerPending = [&] {
        if (g_restall) {
            g_restall = 0;
            g_answer = 0;
            readStall(mountPoint);
            std::vector<PendingRead> still;
            for (const PendingRead &read : g_pending) {
                if (inStall(read.offset, read.size))
                    still.push_back(read);
                else
                    answerRead(server, read);
            }
            g_pending.swap(still);
        }
        if (!g_answer)
            return;
        for (const PendingRead &read : g_pending)
            answerRead(server, read);
        g_pending.clear();
    };
    return server.serve([&](const fmfuse::Request &r) {
        if (r.in.opcode != FUSE_READ)
            return fmfuse::AnswerOneFile(server, r, "disk.img", g_size, FOPEN_KEEP_CACHE);
        // Not answered until SIGUSR1: the whole point.
        const auto read = r.arg<fuse_read_in>();
        g_pending.push_back({r.in, read.offset, read.size});
        if (!inStall(read.offset, read.size)) {
            answerRead(server, g_pending.back());
            g_pending.pop_back();
        }
        answerPending();
        return true;
    }, answerPending);
}

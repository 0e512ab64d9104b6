// A device that never answers, for tests: a FUSE file system, spoken
// straight over /dev/fuse, that holds one read-only file "disk.img" of the
// given size and never answers a read of it. A loop device attached to that
// file is a disk whose every read hangs, as a failing disk's can. When this
// program ends (any signal but SIGUSR1), the kernel aborts the connection
// and the hung reads fail, so the loop device can be detached and the folder
// unmounted. SIGUSR1 makes it answer after all, as a disk that was only slow:
// every read waiting and every later one gets zeros.
//
//   fm_stuck_fuse MOUNTPOINT SIZE_BYTES
//
// Prints "ready" on stdout once mounted. Needs root.
#include "FuseServer.h"

#include <csignal>
#include <cstdlib>

namespace {

unsigned long long g_size = 0;
volatile sig_atomic_t g_answer = 0;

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
    const std::vector<char> zeros(left < read.size ? size_t(left) : size_t(read.size), 0);
    server.reply(read.in, 0, zeros.data(), zeros.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fm_stuck_fuse MOUNTPOINT SIZE_BYTES\n");
        return 2;
    }
    g_size = std::strtoull(argv[2], nullptr, 10);
    fmfuse::Server server("fm_stuck_fuse");
    if (!server.mount(argv[1], MS_NOSUID | MS_NODEV | MS_RDONLY, 4096))
        return 1;
    // No SA_RESTART: the signal ends the wait for the next request.
    struct sigaction answer {};
    answer.sa_handler = [](int) { g_answer = 1; };
    ::sigaction(SIGUSR1, &answer, nullptr);
    auto answerPending = [&] {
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
        answerPending();
        return true;
    }, answerPending);
}

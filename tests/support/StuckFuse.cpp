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
#include <linux/fuse.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

int g_fuse = -1;
unsigned long long g_size = 0;
volatile sig_atomic_t g_answer = 0;

struct PendingRead {
    fuse_in_header in;
    unsigned long long offset;
    unsigned size;
};
std::vector<PendingRead> g_pending;
constexpr unsigned long long kRootNode = FUSE_ROOT_ID;
constexpr unsigned long long kFileNode = 2;

void reply(const fuse_in_header &in, int error, const void *payload, size_t size)
{
    fuse_out_header out{};
    out.len = unsigned(sizeof out + (error ? 0 : size));
    out.error = -error;
    out.unique = in.unique;
    std::vector<char> buffer(out.len);
    std::memcpy(buffer.data(), &out, sizeof out);
    if (!error && size)
        std::memcpy(buffer.data() + sizeof out, payload, size);
    if (::write(g_fuse, buffer.data(), buffer.size()) < 0 && errno != ENOENT)
        std::perror("fm_stuck_fuse: write");
}

void fillAttr(unsigned long long node, fuse_attr *attr)
{
    std::memset(attr, 0, sizeof *attr);
    attr->ino = node;
    if (node == kRootNode) {
        attr->mode = S_IFDIR | 0755;
        attr->nlink = 2;
    } else {
        attr->mode = S_IFREG | 0444;
        attr->nlink = 1;
        attr->size = g_size;
        attr->blocks = (g_size + 511) / 512;
    }
    attr->blksize = 4096;
}

void answerRead(const PendingRead &read)
{
    const unsigned long long left = read.offset < g_size ? g_size - read.offset : 0;
    const std::vector<char> zeros(left < read.size ? size_t(left) : size_t(read.size), 0);
    reply(read.in, 0, zeros.data(), zeros.size());
}

void answerPending()
{
    for (const PendingRead &read : g_pending)
        answerRead(read);
    g_pending.clear();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fm_stuck_fuse MOUNTPOINT SIZE_BYTES\n");
        return 2;
    }
    g_size = std::strtoull(argv[2], nullptr, 10);
    g_fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (g_fuse < 0) {
        std::perror("fm_stuck_fuse: /dev/fuse");
        return 1;
    }
    const std::string options = "fd=" + std::to_string(g_fuse) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
    if (::mount("fm_stuck_fuse", argv[1], "fuse.fm_stuck_fuse", MS_NOSUID | MS_NODEV | MS_RDONLY,
                options.c_str()) != 0) {
        std::perror("fm_stuck_fuse: mount");
        return 1;
    }
    // No SA_RESTART: the signal ends the wait for the next request.
    struct sigaction answer {};
    answer.sa_handler = [](int) { g_answer = 1; };
    ::sigaction(SIGUSR1, &answer, nullptr);
    std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 1024 * 1024);
    bool announced = false;
    for (;;) {
        if (g_answer)
            answerPending();
        const ssize_t n = ::read(g_fuse, buffer.data(), buffer.size());
        if (n < 0) {
            if (errno == EINTR || errno == ENOENT)
                continue;
            if (errno == ENODEV) // unmounted
                return 0;
            std::perror("fm_stuck_fuse: read");
            return 1;
        }
        if (size_t(n) < sizeof(fuse_in_header))
            continue;
        fuse_in_header in;
        std::memcpy(&in, buffer.data(), sizeof in);
        const char *payload = buffer.data() + sizeof in;
        switch (in.opcode) {
        case FUSE_INIT: {
            fuse_init_in init;
            std::memcpy(&init, payload, sizeof init < size_t(n) - sizeof in ? sizeof init : size_t(n) - sizeof in);
            fuse_init_out out{};
            out.major = FUSE_KERNEL_VERSION;
            out.minor = init.minor < FUSE_KERNEL_MINOR_VERSION ? init.minor : FUSE_KERNEL_MINOR_VERSION;
            out.max_readahead = init.max_readahead;
            out.max_write = 4096;
            out.max_background = 16;
            out.congestion_threshold = 12;
            reply(in, 0, &out, sizeof out);
            if (!announced) {
                announced = true;
                std::printf("ready\n");
                std::fflush(stdout);
            }
            break;
        }
        case FUSE_LOOKUP: {
            if (in.nodeid != kRootNode || std::strcmp(payload, "disk.img") != 0) {
                reply(in, ENOENT, nullptr, 0);
                break;
            }
            fuse_entry_out out{};
            out.nodeid = kFileNode;
            out.entry_valid = 3600;
            out.attr_valid = 3600;
            fillAttr(kFileNode, &out.attr);
            reply(in, 0, &out, sizeof out);
            break;
        }
        case FUSE_GETATTR: {
            fuse_attr_out out{};
            out.attr_valid = 3600;
            fillAttr(in.nodeid, &out.attr);
            reply(in, 0, &out, sizeof out);
            break;
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
            fuse_open_out out{};
            out.fh = in.nodeid;
            out.open_flags = FOPEN_KEEP_CACHE;
            reply(in, 0, &out, sizeof out);
            break;
        }
        case FUSE_READ: {
            // Not answered until SIGUSR1: the whole point.
            fuse_read_in read{};
            std::memcpy(&read, payload, sizeof read < size_t(n) - sizeof in ? sizeof read : size_t(n) - sizeof in);
            g_pending.push_back({in, read.offset, read.size});
            if (g_answer)
                answerPending();
            break;
        }
        case FUSE_READDIR:
            reply(in, 0, nullptr, 0);
            break;
        case FUSE_STATFS: {
            fuse_statfs_out out{};
            out.st.bsize = 4096;
            out.st.frsize = 4096;
            out.st.namelen = 255;
            reply(in, 0, &out, sizeof out);
            break;
        }
        case FUSE_ACCESS:
        case FUSE_FLUSH:
        case FUSE_RELEASE:
        case FUSE_RELEASEDIR:
        case FUSE_FSYNC:
            reply(in, 0, nullptr, 0);
            break;
        case FUSE_FORGET:
        case FUSE_BATCH_FORGET:
        case FUSE_INTERRUPT:
            break; // no answer is expected (an interrupted read stays unanswered too)
        case FUSE_DESTROY:
            reply(in, 0, nullptr, 0);
            return 0;
        default:
            reply(in, ENOSYS, nullptr, 0);
            break;
        }
    }
}

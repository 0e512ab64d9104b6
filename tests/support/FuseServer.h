// The wire of the tests' own FUSE file systems, spoken straight over
// /dev/fuse (no libfuse): the mount, the request loop, the handshake and the
// requests every such file system answers alike. A file system program
// answers the rest. Needs root.
#pragma once

#include <linux/fuse.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fmfuse {

// The attributes of a node: a folder, or a file of the given size whose
// bytes all take room.
inline void FillAttr(fuse_attr *attr, unsigned long long node, unsigned mode, unsigned links, unsigned long long size)
{
    std::memset(attr, 0, sizeof *attr);
    attr->ino = node;
    attr->mode = mode;
    attr->nlink = links;
    attr->size = size;
    attr->blocks = (size + 511) / 512;
    attr->blksize = 4096;
}

// One request: its header and what follows it.
struct Request {
    fuse_in_header in;
    const char *payload;
    size_t size;

    // The request's fixed argument (zeros past what arrived).
    template <typename T>
    T arg() const
    {
        T value{};
        std::memcpy(&value, payload, std::min(sizeof value, size));
        return value;
    }
};

class Server {
public:
    explicit Server(const char *name) : m_name(name) {}

    // Mounts the file system "fuse.<name>" on point; false (said on stderr)
    // when that fails.
    bool mount(const char *point, unsigned long flags, unsigned maxWrite)
    {
        m_maxWrite = maxWrite;
        m_fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (m_fd < 0) {
            std::perror((m_name + ": /dev/fuse").c_str());
            return false;
        }
        const std::string options = "fd=" + std::to_string(m_fd) + ",rootmode=40000,user_id=0,group_id=0,allow_other";
        if (::mount(m_name.c_str(), point, ("fuse." + m_name).c_str(), flags, options.c_str()) != 0) {
            std::perror((m_name + ": mount").c_str());
            return false;
        }
        return true;
    }

    void reply(const fuse_in_header &in, int error, const void *payload = nullptr, size_t size = 0)
    {
        fuse_out_header out{};
        out.len = unsigned(sizeof out + (error ? 0 : size));
        out.error = -error;
        out.unique = in.unique;
        std::vector<char> buffer(out.len);
        std::memcpy(buffer.data(), &out, sizeof out);
        if (!error && size)
            std::memcpy(buffer.data() + sizeof out, payload, size);
        if (::write(m_fd, buffer.data(), buffer.size()) < 0 && errno != ENOENT)
            std::perror((m_name + ": write").c_str());
    }

    // Answers requests until the file system is unmounted (0) or the device
    // fails (1). Prints "ready" on stdout after the handshake. The handshake,
    // forgets and interrupts (never answered), flushes, syncs, releases,
    // access checks and statfs are answered here; everything else goes to
    // handle, which returns false for what it does not know (answered
    // ENOSYS). `beforeRead` runs before each wait for a request, also when a
    // signal ended the last one.
    int serve(const std::function<bool(const Request &)> &handle,
              const std::function<void()> &beforeRead = {})
    {
        std::vector<char> buffer(FUSE_MIN_READ_BUFFER + 1024 * 1024);
        bool announced = false;
        for (;;) {
            if (beforeRead)
                beforeRead();
            const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
            if (n < 0) {
                if (errno == EINTR || errno == ENOENT)
                    continue;
                if (errno == ENODEV) // unmounted
                    return 0;
                std::perror((m_name + ": read").c_str());
                return 1;
            }
            if (size_t(n) < sizeof(fuse_in_header))
                continue;
            Request r{};
            std::memcpy(&r.in, buffer.data(), sizeof r.in);
            r.payload = buffer.data() + sizeof r.in;
            r.size = size_t(n) - sizeof r.in;
            switch (r.in.opcode) {
            case FUSE_INIT: {
                const auto init = r.arg<fuse_init_in>();
                fuse_init_out out{};
                out.major = FUSE_KERNEL_VERSION;
                out.minor = std::min<uint32_t>(init.minor, FUSE_KERNEL_MINOR_VERSION);
                out.max_readahead = init.max_readahead;
                out.max_write = m_maxWrite;
                out.max_background = 16;
                out.congestion_threshold = 12;
                reply(r.in, 0, &out, sizeof out);
                if (!announced) {
                    announced = true;
                    std::printf("ready\n");
                    std::fflush(stdout);
                }
                break;
            }
            case FUSE_STATFS: {
                fuse_statfs_out out{};
                out.st.bsize = 4096;
                out.st.frsize = 4096;
                out.st.namelen = 255;
                reply(r.in, 0, &out, sizeof out);
                break;
            }
            case FUSE_ACCESS:
            case FUSE_FLUSH:
            case FUSE_RELEASE:
            case FUSE_RELEASEDIR:
            case FUSE_FSYNC:
            case FUSE_FSYNCDIR:
                reply(r.in, 0);
                break;
            case FUSE_FORGET:
            case FUSE_BATCH_FORGET:
            case FUSE_INTERRUPT:
                break; // no answer is expected
            case FUSE_DESTROY:
                reply(r.in, 0);
                return 0;
            default:
                if (!handle(r))
                    reply(r.in, ENOSYS);
                break;
            }
        }
    }

private:
    std::string m_name;
    int m_fd = -1;
    unsigned m_maxWrite = 4096;
};

// The tree of a file system that holds one read-only file in its root: its
// lookups, attributes, opens and listing are answered here (true); `open`
// are the flags the file's opens get (FOPEN_*). False for any other request.
inline bool AnswerOneFile(Server &server, const Request &r, const char *name, unsigned long long size,
                          unsigned openFlags)
{
    constexpr unsigned long long kRoot = FUSE_ROOT_ID, kFile = 2;
    const auto fill = [&](unsigned long long node, fuse_attr *attr) {
        if (node == kRoot)
            FillAttr(attr, node, S_IFDIR | 0755, 2, 0);
        else
            FillAttr(attr, node, S_IFREG | 0444, 1, size);
    };
    switch (r.in.opcode) {
    case FUSE_LOOKUP: {
        if (r.in.nodeid != kRoot || std::strcmp(r.payload, name) != 0) {
            server.reply(r.in, ENOENT);
            return true;
        }
        fuse_entry_out out{};
        out.nodeid = kFile;
        out.entry_valid = 3600;
        out.attr_valid = 3600;
        fill(kFile, &out.attr);
        server.reply(r.in, 0, &out, sizeof out);
        return true;
    }
    case FUSE_GETATTR: {
        fuse_attr_out out{};
        out.attr_valid = 3600;
        fill(r.in.nodeid, &out.attr);
        server.reply(r.in, 0, &out, sizeof out);
        return true;
    }
    case FUSE_OPEN:
    case FUSE_OPENDIR: {
        fuse_open_out out{};
        out.fh = r.in.nodeid;
        out.open_flags = r.in.opcode == FUSE_OPEN ? openFlags : 0;
        server.reply(r.in, 0, &out, sizeof out);
        return true;
    }
    case FUSE_READDIR:
        server.reply(r.in, 0);
        return true;
    default:
        return false;
    }
}

} // namespace fmfuse

// A file system whose data has no place, for tests: a FUSE file system,
// spoken straight over /dev/fuse, that holds one writable file "data.bin"
// (its content read from a file at start) and answers every question about
// where that file's data lies with "a hole" (SEEK_DATA finds nothing, and
// there is no block map), as some FUSE file systems do. Reads, writes,
// truncation, renames and the removal of the file work as on any file
// system; creating other files is not supported.
//
//   fm_noextent_fuse MOUNTPOINT CONTENT_FILE
//
// Prints "ready" on stdout once mounted. When this program ends (any
// signal) the kernel aborts the connection. Needs root.
#include "FuseServer.h"

#include <sys/stat.h>

namespace {

constexpr unsigned long long kRootNode = FUSE_ROOT_ID;
constexpr unsigned long long kFileNode = 2;
std::string g_name = "data.bin"; // empty once the file was removed
std::vector<char> g_data;

// The file takes room for its data, wherever that lies.
void fillAttr(unsigned long long node, fuse_attr *attr)
{
    if (node == kRootNode)
        fmfuse::FillAttr(attr, node, S_IFDIR | 0755, 2, 0);
    else
        fmfuse::FillAttr(attr, node, S_IFREG | 0644, g_name.empty() ? 0 : 1, g_data.size());
}

void replyAttr(fmfuse::Server &server, const fuse_in_header &in, unsigned long long node)
{
    fuse_attr_out out{};
    fillAttr(node, &out.attr);
    server.reply(in, 0, &out, sizeof out);
}

// A rename inside the root: the one file may take another free name.
int renameFile(const char *names, size_t length, unsigned flags)
{
    const char *from = names;
    const size_t fromLength = strnlen(from, length);
    if (fromLength + 1 >= length)
        return EINVAL;
    const char *to = from + fromLength + 1;
    if (g_name.empty() || g_name != from)
        return ENOENT;
    if (g_name == to)
        return (flags & RENAME_NOREPLACE) ? EEXIST : 0;
    if (flags & ~unsigned(RENAME_NOREPLACE))
        return EINVAL;
    g_name = to;
    return 0;
}

bool readContent(const char *path)
{
    FILE *content = std::fopen(path, "rb");
    if (!content)
        return false;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, content)) > 0)
        g_data.insert(g_data.end(), chunk, chunk + n);
    std::fclose(content);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fm_noextent_fuse MOUNTPOINT CONTENT_FILE\n");
        return 2;
    }
    if (!readContent(argv[2])) {
        std::perror("fm_noextent_fuse: content");
        return 1;
    }
    fmfuse::Server server("fm_noextent_fuse");
    if (!server.mount(argv[1], MS_NOSUID | MS_NODEV, 128 * 1024))
        return 1;
    return server.serve([&](const fmfuse::Request &r) {
        switch (r.in.opcode) {
        case FUSE_LOOKUP:
            if (r.in.nodeid != kRootNode || g_name.empty() || g_name != r.payload) {
                server.reply(r.in, ENOENT);
            } else {
                fuse_entry_out out{};
                out.nodeid = kFileNode;
                fillAttr(kFileNode, &out.attr);
                server.reply(r.in, 0, &out, sizeof out);
            }
            return true;
        case FUSE_GETATTR:
            replyAttr(server, r.in, r.in.nodeid);
            return true;
        case FUSE_SETATTR: {
            const auto set = r.arg<fuse_setattr_in>();
            if (r.in.nodeid == kFileNode && (set.valid & FATTR_SIZE))
                g_data.resize(set.size, '\0');
            replyAttr(server, r.in, r.in.nodeid);
            return true;
        }
        case FUSE_OPEN:
        case FUSE_OPENDIR: {
            fuse_open_out out{};
            out.fh = r.in.nodeid;
            out.open_flags = FOPEN_DIRECT_IO; // every read and write reaches this program
            server.reply(r.in, 0, &out, sizeof out);
            return true;
        }
        case FUSE_READ: {
            const auto read = r.arg<fuse_read_in>();
            const size_t from = std::min<size_t>(read.offset, g_data.size());
            const size_t count = std::min<size_t>(read.size, g_data.size() - from);
            server.reply(r.in, 0, g_data.data() + from, count);
            return true;
        }
        case FUSE_WRITE: {
            const auto write = r.arg<fuse_write_in>();
            const size_t count = std::min<size_t>(write.size, r.size - std::min(r.size, sizeof write));
            if (g_data.size() < write.offset + count)
                g_data.resize(write.offset + count, '\0');
            std::memcpy(g_data.data() + write.offset, r.payload + sizeof write, count);
            fuse_write_out out{};
            out.size = unsigned(count);
            server.reply(r.in, 0, &out, sizeof out);
            return true;
        }
        case FUSE_LSEEK: {
            // Nothing of the file is data: SEEK_DATA finds none, and the
            // hole begins wherever one asks.
            const auto seek = r.arg<fuse_lseek_in>();
            if (seek.whence == SEEK_DATA || seek.offset >= g_data.size()) {
                server.reply(r.in, ENXIO);
            } else {
                fuse_lseek_out out{};
                out.offset = seek.offset;
                server.reply(r.in, 0, &out, sizeof out);
            }
            return true;
        }
        case FUSE_UNLINK:
            if (r.in.nodeid != kRootNode || g_name.empty() || g_name != r.payload) {
                server.reply(r.in, ENOENT);
            } else {
                g_name.clear();
                server.reply(r.in, 0);
            }
            return true;
        case FUSE_RENAME:
            server.reply(r.in, r.size > sizeof(fuse_rename_in)
                                   ? renameFile(r.payload + sizeof(fuse_rename_in), r.size - sizeof(fuse_rename_in), 0)
                                   : EINVAL);
            return true;
        case FUSE_RENAME2: {
            const auto args = r.arg<fuse_rename2_in>();
            server.reply(r.in, r.size > sizeof args
                                   ? renameFile(r.payload + sizeof args, r.size - sizeof args, args.flags)
                                   : EINVAL);
            return true;
        }
        case FUSE_READDIR:
            server.reply(r.in, 0);
            return true;
        default:
            return false; // CREATE, MKNOD, MKDIR, xattrs, ioctls: not here
        }
    });
}

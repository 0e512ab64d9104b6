#include "storage/BlockCalls.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <blkid/blkid.h>

namespace fmplat::block {

int OpenReadOnly(const char *path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    // Checked on the descriptor itself: the path may have been swapped since
    // anyone looked at it.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISREG(st.st_mode) || S_ISBLK(st.st_mode))) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
        ::close(fd);
        errno = error;
        return -1;
    }
    // Reads of a block device do not depend on the flag; those of a file on
    // a network or FUSE mount might, so files read as usual.
    if (S_ISREG(st.st_mode))
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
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

int64_t ReadAt(int fd, uint64_t offset, void *buffer, uint32_t length, int *error)
{
    *error = 0;
    uint32_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, static_cast<char *>(buffer) + done, length - done, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            break;
        }
        if (n == 0)
            break;
        done += uint32_t(n);
    }
    return done == 0 && *error ? -1 : int64_t(done);
}

ProbeResult Probe(const char *path, bool superblocks, bool partitions)
{
    ProbeResult p;
    blkid_probe pr = blkid_new_probe_from_filename(path);
    if (!pr)
        return p;
    blkid_probe_enable_superblocks(pr, superblocks ? 1 : 0);
    if (superblocks)
        blkid_probe_set_superblocks_flags(pr, BLKID_SUBLKS_LABEL | BLKID_SUBLKS_TYPE);
    blkid_probe_enable_partitions(pr, partitions ? 1 : 0);
    if (partitions)
        blkid_probe_set_partitions_flags(pr, BLKID_PARTS_ENTRY_DETAILS);
    if (blkid_do_safeprobe(pr) == 0) {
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
    return p;
}

namespace {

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

} // namespace

TableLayout Layout(const char *path)
{
    TableLayout t;
    const int fd = OpenReadOnly(path);
    if (fd < 0)
        return t;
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
    ::close(fd);
    return t;
}

} // namespace fmplat::block

#include "storage/BlockCalls.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <blkid/blkid.h>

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

bool isBlockDevice(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISBLK(st.st_mode);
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

AlignedBytes AllocateAligned(size_t bytes)
{
    constexpr size_t kPage = 4096;
    const size_t rounded = (std::max<size_t>(bytes, 1) + kPage - 1) / kPage * kPage;
    auto *p = static_cast<uint8_t *>(std::aligned_alloc(kPage, rounded));
    if (p)
        std::memset(p, 0, rounded);
    return AlignedBytes(p);
}

namespace {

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

// Reads [offset, offset + length) of a device opened with O_DIRECT into
// `out`; offset, length and out are aligned for it. The bytes read from the
// start: fewer at the end of the device, or before the first sector that
// failed (*error set). A direct read that fails gives nothing of its range,
// where a buffered one gave the bytes before the failing page: a failing
// range is read again in halves until that sector is found.
uint64_t readAligned(int fd, uint64_t offset, char *out, uint64_t length, uint32_t sector, int *error)
{
    uint64_t done = 0;
    while (done < length) {
        const size_t want = size_t(std::min<uint64_t>(length - done, size_t(1) << 30));
        const ssize_t n = ::pread(fd, out + done, want, off_t(offset + done));
        if (n > 0) {
            done += uint64_t(n);
            if (uint64_t(n) % sector != 0)
                break; // the end of the device
            continue;
        }
        if (n == 0)
            break;
        if (errno == EINTR)
            continue;
        const uint64_t left = length - done;
        if (errno == EINVAL || left <= sector) {
            *error = errno;
            break;
        }
        const uint64_t half = left / 2 / sector * sector;
        const uint64_t got = readAligned(fd, offset + done, out + done, half, sector, error);
        done += got;
        if (got < half)
            break;
        // The first half was read: what failed lies in the rest, which the
        // next round reads (in halves again when it fails).
    }
    return done;
}

// Reads through the thread's bounce buffer, in pieces, and copies out the
// requested bytes; the count copied, as readAligned counts.
uint64_t readBounced(int fd, uint64_t offset, char *out, uint64_t length, uint32_t sector, int *error)
{
    const size_t alignment = std::max<size_t>(sector, 4096);
    uint64_t done = 0;
    while (done < length && *error == 0) {
        const uint64_t at = offset + done;
        const uint64_t start = at / sector * sector;
        const uint64_t end = std::min<uint64_t>((offset + length + sector - 1) / sector * sector,
                                                start + std::max<uint64_t>(kBouncePiece, sector));
        char *bounce = t_bounce.get(size_t(end - start), alignment);
        if (!bounce) {
            *error = ENOMEM;
            break;
        }
        const uint64_t got = readAligned(fd, start, bounce, end - start, sector, error);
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
uint64_t readDirect(int fd, uint64_t offset, char *buffer, uint64_t length, uint32_t sector, int *error)
{
    const uint64_t head = std::min<uint64_t>((sector - offset % sector) % sector, length);
    const uint64_t middle = (length - head) / sector * sector;
    // The kernel asks memory aligned for the device's DMA (at most a page,
    // mostly 512 bytes); a device that wants more refuses and is given the
    // bounce buffer below.
    const bool memoryAligned = (reinterpret_cast<uintptr_t>(buffer) + head) % std::min<uint32_t>(sector, 4096) == 0;
    // Small reads take one piece through the bounce buffer: one system call.
    if (!memoryAligned || (middle < kBouncePiece / 16 && (head || middle != length)))
        return readBounced(fd, offset, buffer, length, sector, error);
    uint64_t done = 0;
    if (head) {
        done = readBounced(fd, offset, buffer, head, sector, error);
        if (done < head)
            return done;
    }
    const uint64_t got = readAligned(fd, offset + head, buffer + head, middle, sector, error);
    if (got < middle && *error == EINVAL) {
        // The device wants its memory aligned more strictly than to the sector.
        *error = 0;
        return head + readBounced(fd, offset + head, buffer + head, length - head, sector, error);
    }
    done += got;
    if (got < middle || done == length)
        return done;
    return done + readBounced(fd, offset + done, buffer + done, length - done, sector, error);
}

uint64_t readBuffered(int fd, uint64_t offset, char *buffer, uint64_t length, int *error)
{
    uint64_t done = 0;
    while (done < length) {
        const ssize_t n = ::pread(fd, buffer + done, size_t(length - done), off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            *error = errno;
            break;
        }
        if (n == 0)
            break;
        done += uint64_t(n);
    }
    return done;
}

} // namespace

int64_t ReadAt(int fd, uint64_t offset, void *buffer, uint32_t length, int *error)
{
    *error = 0;
    auto *out = static_cast<char *>(buffer);
    uint64_t done = 0;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0 && (flags & O_DIRECT)) {
        done = readDirect(fd, offset, out, length, SectorSize(fd), error);
    } else if (isBlockDevice(fd) && readDirectly(fd)) {
        // A descriptor opened elsewhere reads past the cache too.
        done = readDirect(fd, offset, out, length, SectorSize(fd), error);
    } else {
        // A file's own cache is coherent with the file. A device that
        // refuses direct reads has the range dropped from its cache first
        // (pages someone holds locked or mapped stay).
        if (flags >= 0 && isBlockDevice(fd))
            ::posix_fadvise(fd, off_t(offset), off_t(length), POSIX_FADV_DONTNEED);
        done = readBuffered(fd, offset, out, length, error);
    }
    return done == 0 && *error ? -1 : int64_t(done);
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

void ProbeAndLayout(const char *path, ProbeResult *probe, TableLayout *layout, uint64_t listing)
{
    const int fd = openForProbe(path, listing);
    if (fd < 0)
        return;
    if (probe)
        *probe = probeOpen(fd, true, true);
    if (layout)
        *layout = layoutOpen(fd);
    ::close(fd);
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

// The calls that touch a block device or an image file and may block in the
// kernel for as long as the device does not answer: opening, measuring,
// reading and probing. Plain C++ (no Qt), so the device-call helper process
// (devicehelper/) runs exactly the code the storage layer would run itself.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fmplat::block {

// Every byte read from a block device is the medium's own: Linux keeps one
// page cache per node, and a write through a partition's node or a mounted
// volume does not refresh what the whole disk's node cached. Devices are
// read past the cache (O_DIRECT, aligned to the logical sector size); files
// through their own cache, which is coherent with them.
//
// Opens read-only without waiting (O_NONBLOCK: a pipe would wait for a
// writer, an empty card reader would refuse); only a regular file or a
// block device is kept, with blocking reads for files, direct ones for
// devices. -1 with errno set (EISDIR for a folder, ENODEV for anything else
// that is neither).
int OpenReadOnly(const char *path);
// Byte length of an open block device (BLKGETSIZE64) or file; 0 when unknown.
uint64_t DeviceBytes(int fd);
// The offset of the end (lseek), as an image file's length is measured.
uint64_t SeekEnd(int fd);
// Logical sector size of a block device; 512 for files and on failure.
uint32_t SectorSize(int fd);
// A stretch of a node, in bytes from its start.
struct Span {
    uint64_t offset = 0;
    uint64_t length = 0;
    uint64_t end() const { return offset + length; }
};
using Spans = std::vector<Span>;

// What a descriptor's node is, learned once when it is opened, so that its
// reads ask nothing of it: a block device (read past the cache, aligned to
// its logical sector size) or a regular file (read through its own cache).
struct NodeInfo {
    bool block = false;
    bool direct = false;      // the descriptor reads past the cache (O_DIRECT)
    uint32_t sectorSize = 512;
};
// Learns what the node of `fd` is; a block device's descriptor opened
// elsewhere is switched to direct reads here.
NodeInfo Describe(int fd);
// Opens as OpenReadOnly does and learns in the same go what Describe and
// DeviceBytes would ask of the descriptor: each fact asked once.
int OpenDescribed(const char *path, NodeInfo *node, uint64_t *bytes);
// An errno that a failing medium gives for a read (a sector it cannot
// read), as opposed to a device that is gone or a read it refuses.
bool IsMediumError(int error);
// Reads [offset, offset + length) of a node described by `node`, retrying
// short reads, with any buffer, offset and length (a device's reads are
// aligned here; a bounce buffer takes what the caller's memory cannot).
// A range a failing medium cannot read is narrowed to its unreadable
// logical sectors, and every sector after them is still read: each
// unreadable stretch is zeros in the buffer and listed in *bad (in order,
// offsets on the node, clipped to the range), and *error is the first
// error met. A device's reads never reach past its end: of a last logical
// sector that the node ends within, which the kernel gives no read, the
// bytes are listed unreadable (EIO). Returns the bytes of the range the
// node holds (fewer only at its end), readable or listed; -1 with *error set when the read could not
// be made (a node that is gone, a read refused). An error of that kind
// after some bytes stops the read: the rest of the range is listed too.
int64_t ReadAt(int fd, const NodeInfo &node, uint64_t offset, void *buffer, uint32_t length, int *error,
               Spans *bad = nullptr);
// The same for a descriptor whose node was not described (Describe first).
int64_t ReadAt(int fd, uint64_t offset, void *buffer, uint32_t length, int *error, Spans *bad = nullptr);

// Reads that their reader may give up part way. A read of a block device
// cannot be interrupted once the kernel has it, and a failing drive may
// take seconds for each request it retries: a scan stopped meanwhile would
// wait for the whole read (an 8 MiB read is 64 requests of a loop device).
// While a ReadStop lives on a thread, ReadAt on that thread reads in pieces
// that each take the node about kPieceSeconds, and asks `stopped` before
// each of them; once it answers true the read ends before its next piece
// and fails with ECANCELED: nothing of it counts as read, and nothing as
// unreadable. The pieces grow while the node answers quickly (a healthy
// disk is read in pieces as large as the read asks) and shrink, down to
// kMinPiece (one request of any disk), while it answers slowly; `pace`
// keeps what was learned from one read to the next (one per reading thread).
struct ReadPace {
    uint64_t piece = 0; // bytes of the next piece (0: not learned yet, kMinPiece)
};
class ReadStop {
public:
    static constexpr uint64_t kMinPiece = 128 * 1024;
    static constexpr double kPieceSeconds = 0.25;

    ReadStop(bool (*stopped)(void *context), void *context, ReadPace *pace);
    ~ReadStop();
    ReadStop(const ReadStop &) = delete;
    ReadStop &operator=(const ReadStop &) = delete;

    // The stop of this thread's reads, null when there is none.
    static ReadStop *Current();
    bool Stopped() const { return m_stopped(m_context); }
    // Bytes of the next piece, at most `wanted`.
    uint64_t Piece(uint64_t wanted) const;
    // A piece of `bytes` came in `seconds`.
    void Took(uint64_t bytes, uint64_t asked, double seconds);

private:
    bool (*m_stopped)(void *);
    void *m_context;
    ReadPace *m_pace;
    ReadStop *m_previous;
};

// Several ranges of a node read at once: a block device read past the cache
// is given them side by side (a few threads read them), so a disk works on
// them together and the reader waits for about one of them, not for each in
// turn; where the node is read through the cache (an image) they are read
// in turn. Each piece is read whole or not at all: `got` is its length,
// or -1 with `error` set (an unreadable sector, the node's end, a range not
// aligned for a direct read). Nothing is salvaged here: a caller reads a
// piece that failed as it reads anything else (ReadAt).
struct Piece {
    uint64_t offset = 0;
    uint32_t length = 0;
    void *buffer = nullptr;
    int64_t got = -1;
    int error = 0;
};
void ReadTogether(int fd, const NodeInfo &node, Piece *pieces, size_t count);
// The same read started without waiting for it: the process's readers (a
// few threads kept for it, started at the first such read: a thread costs
// more to start than a read of a few clusters takes) read a device's pieces
// side by side while the caller works on; pieces read through the cache are
// read here, in turn, before StartTogether returns. Wait() waits for every
// piece (the caller reads those no reader took yet); `finished` (may be
// empty) runs once the last piece was read, on the thread that read it. The
// descriptor and the pieces must stay until Wait() returned; the destructor
// waits as well.
class TogetherReads {
public:
    ~TogetherReads();
    void Wait();
    struct Job;

private:
    friend std::unique_ptr<TogetherReads> StartTogether(int, const NodeInfo &, Piece *, size_t,
                                                        std::function<void()>);
    std::shared_ptr<Job> m_job;
};
std::unique_ptr<TogetherReads> StartTogether(int fd, const NodeInfo &node, Piece *pieces, size_t count,
                                             std::function<void()> finished = {});

// Zeroed memory that a device reads into directly (aligned to a page, which
// covers any logical sector size up to it); null when it cannot be had.
struct AlignedFree {
    void operator()(void *p) const { std::free(p); }
};
using AlignedBytes = std::unique_ptr<uint8_t[], AlignedFree>;
// Memory that a read fills before anyone looks at it may come unzeroed
// (`zeroed` false): a page the process never touched costs a fault where it
// is first written, and a direct read takes it in the kernel for far less.
AlignedBytes AllocateAligned(size_t bytes, bool zeroed = true);

// What libblkid finds on a node (superblocks and the partition entry), read
// after the node's cached pages (and its disk's) were dropped.
struct ProbeResult {
    std::string type;
    std::string label;
    std::string partUuid;
    std::string partType; // "0x5" (MBR) or a GPT type GUID, lower case
    std::string ptUuid;
};
ProbeResult Probe(const char *path, bool superblocks = true, bool partitions = true);

// A disk's partition table: its style (0 MBR, 1 GPT, 2 none, 3 another kind,
// -1 unread), its entries, and whether one is a Logical Disk Manager's
// (MBR 0x42, the GPT LDM types).
struct TableLayout {
    bool opened = false;
    int style = -1;
    int count = 0;
    bool dynamic = false;
};
TableLayout Layout(const char *path);

// Both of a node (either may be null), from one open of it and one drop of
// its cache and its disk's. `listing` is the caller's number of the listing
// the probe belongs to (0: none): a disk's cache is dropped once per
// listing, by the first probe of the disk or of one of its partitions, so
// that probes of one disk running side by side do not drop what the others
// are reading.
// With `opened`, the node's descriptor is not closed but handed out there,
// described as OpenDescribed describes it (its reads from then on direct).
struct Opened {
    int fd = -1;
    NodeInfo node;
    uint64_t bytes = 0;
};
void ProbeAndLayout(const char *path, ProbeResult *probe, TableLayout *layout, uint64_t listing = 0,
                    Opened *opened = nullptr);

// Whether the descriptor is a regular file, read through its own page cache
// (an image), where the kernel can read ahead for a reader; a device is not.
bool IsRegularFile(int fd);
// Asks the kernel to read [offset, offset + length) of a regular file into
// its cache now, without waiting, for a read that follows; nothing for a
// device (its reads go past the cache).
void ReadAhead(int fd, uint64_t offset, uint64_t length);

} // namespace fmplat::block

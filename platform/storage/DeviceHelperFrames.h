// The frames between the storage layer and its device-call helper process
// (devicehelper/fmdevcall): one request or one answer per SOCK_SEQPACKET
// message, every field read with its bounds checked, every length capped.
// A descriptor travels beside a frame (SCM_RIGHTS): the one a read works on,
// the one an open or a survey hands back. Plain C++, for the helper as much
// as the layer. The magic numbers name the layout: a helper of another build
// refuses these frames (and ends) rather than misreading them.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <vector>

#include "storage/BlockCalls.h"

namespace fmplat::devcall {

constexpr uint32_t kRequestMagic = 0x33514446; // "FDQ3"
constexpr uint32_t kAnswerMagic = 0x34414446;  // "FDA4"
constexpr uint32_t kMaxPath = 4096;
constexpr uint32_t kMaxRead = 64 * 1024;
constexpr uint32_t kMaxText = 1024;
// A survey reads at most this many areas (a GPT disk's 128 partitions, each
// at its start and its end, and the disk's own two).
constexpr uint32_t kMaxRegions = 260;
// What a survey reads at each edge of its node, in its sectors: at the
// start the boot sector and the backups a probe looks for among the first
// thirty, a GPT header and its entries; at the end the backups kept there.
constexpr uint32_t kSurveyHeadSectors = 34;
constexpr uint32_t kSurveyTailSectors = 8;
// A read's unreadable stretches: no more than a read of kMaxRead bytes in
// 512-byte sectors can hold apart.
constexpr uint32_t kMaxBadSpans = kMaxRead / 512 / 2;
// Room for the largest frame: an answer with kMaxRead bytes, its fixed
// fields and its unreadable stretches, or five texts; a request with a path
// and every region.
constexpr uint32_t kMaxFrame = kMaxRead + 128 + 4 + kMaxBadSpans * 16;
static_assert(kMaxPath + kMaxRegions * 12 + 64 < kMaxFrame, "a survey request fits a frame");
static_assert(5 * (kMaxText + 4) + 128 < kMaxFrame, "an answer with five texts fits a frame");

enum class Op : uint8_t {
    Probe = 1,       // path: blkid's findings
    Open = 2,        // path: a read-only descriptor (beside the answer) and its DeviceBytes
    Read = 3,        // descriptor, offset, length: the bytes
    SeekEnd = 4,     // descriptor: the offset of its end
    DeviceBytes = 5, // descriptor: its byte length
    SectorSize = 6,  // descriptor: its logical sector size
    Layout = 7,      // path: the partition table's style, entries and LDM mark
    // path: everything a listing needs of one node in one exchange. The
    // answer is one frame per area read (`more` set, `offset` and `data`),
    // then a last frame with the open descriptor beside it, the node's
    // length (`value`), sector size and end, and as the flags ask, blkid's
    // findings (`texts`) and the partition table's layout; the last area
    // read travels in that frame (`offset` and `data`).
    Survey = 8,
    // path: a note file, beside it its descriptor (locked), `offset` the id
    // of an earlier request that ran past its caller's time limit: the
    // helper keeps the descriptor, and with it the lock, while that request
    // has not returned, then removes the note. No answer.
    Note = 9,
};

inline bool opNeedsPath(Op op)
{
    return op == Op::Probe || op == Op::Open || op == Op::Layout || op == Op::Survey || op == Op::Note;
}
inline bool opNeedsDescriptor(Op op) { return !opNeedsPath(op) || op == Op::Note; }
inline bool isKnownOp(uint8_t op) { return op >= 1 && op <= 9; }

// What a survey does besides opening and measuring its node.
enum SurveyFlag : uint8_t {
    kSurveyProbe = 1,  // blkid's findings, as Op::Probe
    kSurveyLayout = 2, // the partition table's layout, as Op::Layout
    kSurveyEdges = 4,  // the node's first and last sectors (kSurveyHeadSectors, kSurveyTailSectors)
};

struct Region {
    uint64_t offset = 0;
    uint32_t length = 0;
};

struct Request {
    uint32_t id = 0;
    Op op = Op::Probe;
    uint64_t offset = 0;         // a read's; a survey's: the caller's number of its listing (0: none)
    uint32_t length = 0;
    std::string path;
    uint8_t flags = 0;           // a survey's SurveyFlag
    std::vector<Region> regions; // a survey's areas to read besides its edges (each at most kMaxRead)
};

struct Answer {
    uint32_t id = 0;
    int32_t error = 0;   // errno of the call, 0 when it succeeded
    uint64_t value = 0;  // bytes read, a length, a sector size
    std::string data;    // the bytes read
    std::string texts[5]; // a probe's type, label, partition UUID, partition type, table UUID
    bool more = false;   // another frame of the same answer follows (a survey's areas)
    uint64_t offset = 0; // where `data` lies on the node (a read's, a survey's area)
    uint32_t sectorSize = 0;  // a survey's: the node's logical sector size
    uint64_t endOffset = 0;   // a survey's: the offset of the node's end (lseek)
    uint64_t diskSeq = 0;     // a survey's: the kernel's sequence number of the medium read (0: none)
    int32_t tableStyle = -1;  // a survey's layout: as block::TableLayout
    uint32_t tableCount = 0;
    bool tableDynamic = false;
    // A read's: the stretches of `data` the medium could not give (zeros
    // there), as offsets on the node (block::ReadAt's): each inside `data`,
    // none empty, in order, none overlapping another.
    std::vector<fmplat::block::Span> bad;
};

// Whether the unreadable stretches of an answer are ones a read could give:
// each of at least one byte, within [offset, offset + data size) (checked
// without wrapping), in order and apart from each other.
inline bool spansFitData(const Answer &a)
{
    const uint64_t size = a.data.size();
    if (a.offset > UINT64_MAX - size)
        return a.bad.empty();
    uint64_t from = a.offset;
    const uint64_t end = a.offset + size;
    for (const fmplat::block::Span &span : a.bad) {
        if (span.length == 0 || span.offset < from || span.offset >= end || span.length > end - span.offset)
            return false;
        from = span.offset + span.length;
    }
    return true;
}

// Whether an answer is one the helper could give to `request`: a read's
// bytes no more than asked, from where they were asked; an answer to
// anything else carries no unreadable stretches (its frames' bytes, a
// survey's areas, are all the medium's).
inline bool answerFitsRequest(const Request &request, const Answer &a)
{
    if (request.op != Op::Read)
        return a.bad.empty();
    return a.offset == request.offset && a.data.size() <= request.length;
}

class FrameWriter {
public:
    void u8(uint8_t v) { m_bytes.push_back(char(v)); }
    void u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(char((v >> (8 * i)) & 0xFF));
    }
    void u64(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(char((v >> (8 * i)) & 0xFF));
    }
    void text(const std::string &t)
    {
        u32(uint32_t(t.size()));
        m_bytes += t;
    }
    const std::string &bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

class FrameReader {
public:
    FrameReader(const char *data, size_t size) : m_data(data), m_size(size) {}
    bool u8(uint8_t *v)
    {
        if (m_size - m_at < 1)
            return false;
        *v = uint8_t(m_data[m_at++]);
        return true;
    }
    bool u32(uint32_t *v)
    {
        uint64_t wide = 0;
        if (!number(4, &wide))
            return false;
        *v = uint32_t(wide);
        return true;
    }
    bool u64(uint64_t *v) { return number(8, v); }
    bool text(std::string *t, uint32_t limit)
    {
        uint32_t n = 0;
        if (!u32(&n) || n > limit || m_size - m_at < n)
            return false;
        t->assign(m_data + m_at, n);
        m_at += n;
        return true;
    }
    bool atEnd() const { return m_at == m_size; }

private:
    bool number(int bytes, uint64_t *v)
    {
        if (m_size - m_at < size_t(bytes))
            return false;
        uint64_t out = 0;
        for (int i = 0; i < bytes; ++i)
            out |= uint64_t(uint8_t(m_data[m_at + size_t(i)])) << (8 * i);
        m_at += size_t(bytes);
        *v = out;
        return true;
    }
    const char *m_data;
    size_t m_size;
    size_t m_at = 0;
};

inline std::string encodeRequest(const Request &r)
{
    FrameWriter w;
    w.u32(kRequestMagic);
    w.u32(r.id);
    w.u8(uint8_t(r.op));
    w.u64(r.offset);
    w.u32(r.length);
    w.text(r.path);
    w.u8(r.flags);
    w.u32(uint32_t(r.regions.size()));
    for (const Region &region : r.regions) {
        w.u64(region.offset);
        w.u32(region.length);
    }
    return w.bytes();
}

// False for anything but a well-formed request: a known operation, a path
// that is absolute, holds no NUL and fits, a read no longer than kMaxRead, a
// survey's areas no more than kMaxRegions of at most kMaxRead each, known
// flags.
inline bool decodeRequest(const char *data, size_t size, Request *out)
{
    FrameReader r(data, size);
    uint32_t magic = 0, regions = 0;
    uint8_t op = 0;
    if (!r.u32(&magic) || magic != kRequestMagic || !r.u32(&out->id) || !r.u8(&op) || !isKnownOp(op) ||
        !r.u64(&out->offset) || !r.u32(&out->length) || !r.text(&out->path, kMaxPath) || !r.u8(&out->flags) ||
        !r.u32(&regions) || regions > kMaxRegions)
        return false;
    out->regions.clear();
    for (uint32_t i = 0; i < regions; ++i) {
        Region region;
        if (!r.u64(&region.offset) || !r.u32(&region.length) || region.length > kMaxRead)
            return false;
        out->regions.push_back(region);
    }
    if (!r.atEnd())
        return false;
    out->op = Op(op);
    if (opNeedsPath(out->op) &&
        (out->path.empty() || out->path[0] != '/' || out->path.find('\0') != std::string::npos))
        return false;
    if (out->op != Op::Survey && (out->flags != 0 || !out->regions.empty()))
        return false;
    if ((out->flags & ~uint8_t(kSurveyProbe | kSurveyLayout | kSurveyEdges)) != 0)
        return false;
    return out->op != Op::Read || out->length <= kMaxRead;
}

inline std::string encodeAnswer(const Answer &a)
{
    FrameWriter w;
    w.u32(kAnswerMagic);
    w.u32(a.id);
    w.u32(uint32_t(a.error));
    w.u64(a.value);
    w.text(a.data);
    for (const std::string &t : a.texts)
        w.text(t.size() > kMaxText ? t.substr(0, kMaxText) : t);
    w.u8(a.more ? 1 : 0);
    w.u64(a.offset);
    w.u32(a.sectorSize);
    w.u64(a.endOffset);
    w.u64(a.diskSeq);
    w.u32(uint32_t(a.tableStyle));
    w.u32(a.tableCount);
    w.u8(a.tableDynamic ? 1 : 0);
    const size_t spans = std::min<size_t>(a.bad.size(), kMaxBadSpans);
    w.u32(uint32_t(spans));
    for (size_t i = 0; i < spans; ++i) {
        w.u64(a.bad[i].offset);
        w.u64(a.bad[i].length);
    }
    return w.bytes();
}

// False for anything but a well-formed answer: every field and text within
// its limits, and unreadable stretches that fit its bytes (spansFitData).
inline bool decodeAnswer(const char *data, size_t size, Answer *out)
{
    FrameReader r(data, size);
    uint32_t magic = 0, error = 0;
    if (!r.u32(&magic) || magic != kAnswerMagic || !r.u32(&out->id) || !r.u32(&error) || !r.u64(&out->value) ||
        !r.text(&out->data, kMaxRead))
        return false;
    out->error = int32_t(error);
    for (std::string &t : out->texts)
        if (!r.text(&t, kMaxText))
            return false;
    uint8_t more = 0, dynamic = 0;
    uint32_t style = 0;
    if (!r.u8(&more) || more > 1 || !r.u64(&out->offset) || !r.u32(&out->sectorSize) || !r.u64(&out->endOffset) ||
        !r.u64(&out->diskSeq) || !r.u32(&style) || !r.u32(&out->tableCount) || !r.u8(&dynamic) || dynamic > 1)
        return false;
    out->more = more != 0;
    out->tableStyle = int32_t(style);
    out->tableDynamic = dynamic != 0;
    uint32_t spans = 0;
    if (!r.u32(&spans) || spans > kMaxBadSpans)
        return false;
    out->bad.resize(spans);
    for (fmplat::block::Span &span : out->bad)
        if (!r.u64(&span.offset) || !r.u64(&span.length))
            return false;
    return r.atEnd() && spansFitData(*out);
}

// Sends one frame, with fd beside it when fd >= 0; sendmsg's result, retried
// on EINTR.
inline ssize_t sendFrame(int socket, const std::string &frame, int fd, int flags)
{
    iovec io{const_cast<char *>(frame.data()), frame.size()};
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    if (fd >= 0) {
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        cmsghdr *c = CMSG_FIRSTHDR(&msg);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
    }
    ssize_t sent = -1;
    do {
        sent = ::sendmsg(socket, &msg, flags | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

struct ReceivedFrame {
    ssize_t size = -1;      // recvmsg's result: 0 at the end, < 0 on an error
    bool truncated = false; // the frame or its descriptors did not fit
    std::vector<int> fds;   // every descriptor that came with it (the caller closes them)
};

// Receives one frame into buffer, retried on EINTR.
inline ReceivedFrame receiveFrame(int socket, std::vector<char> &buffer)
{
    ReceivedFrame got;
    iovec io{buffer.data(), buffer.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 4)] = {};
    msghdr msg{};
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    do {
        got.size = ::recvmsg(socket, &msg, MSG_CMSG_CLOEXEC);
    } while (got.size < 0 && errno == EINTR);
    if (got.size <= 0)
        return got;
    got.truncated = (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) != 0;
    for (cmsghdr *c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
            continue;
        const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
        for (size_t i = 0; i < count; ++i) {
            int fd = -1;
            std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof fd);
            got.fds.push_back(fd);
        }
    }
    return got;
}

} // namespace fmplat::devcall

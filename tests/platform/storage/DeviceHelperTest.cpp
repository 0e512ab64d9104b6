// The device-call helper (fmdevcall) and its frames: what it answers, that
// bytes and descriptors come back whole, and that anything malformed ends
// the conversation rather than being acted on.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "storage/DeviceHelperFrames.h"
#include "storage/Storage.h"

namespace devcall = fmplat::devcall;

namespace {

std::string validRequest(devcall::Op op, const std::string &path, uint32_t length = 0)
{
    devcall::Request r;
    r.id = 7;
    r.op = op;
    r.path = path;
    r.length = length;
    return devcall::encodeRequest(r);
}

} // namespace

TEST(DeviceHelperFrames, RequestsRoundTripAndMalformedOnesAreRefused)
{
    devcall::Request back;
    const std::string good = validRequest(devcall::Op::Probe, "/dev/loop3");
    ASSERT_TRUE(devcall::decodeRequest(good.data(), good.size(), &back));
    EXPECT_EQ(back.id, 7u);
    EXPECT_EQ(back.op, devcall::Op::Probe);
    EXPECT_EQ(back.path, "/dev/loop3");

    std::string badMagic = good;
    badMagic[0] ^= 0x55;
    std::string badOp = good;
    badOp[8] = char(99);
    std::string longerLength = good;
    longerLength[21] = char(0x7F); // the path's length claims more than the frame holds
    const std::string relative = validRequest(devcall::Op::Open, "dev/loop3");
    const std::string withNul = validRequest(devcall::Op::Open, std::string("/dev/loop3\0/x", 13));
    const std::string noPath = validRequest(devcall::Op::Probe, "");
    const std::string noteWithoutFile = validRequest(devcall::Op::Note, "");
    const std::string hugeRead = validRequest(devcall::Op::Read, "", devcall::kMaxRead + 1);
    const std::string tooLongPath = validRequest(devcall::Op::Open, "/" + std::string(devcall::kMaxPath, 'a'));
    const struct {
        const char *name;
        std::string frame;
    } cases[] = {
        {"wrong magic", badMagic},
        {"unknown operation", badOp},
        {"path length past the frame", longerLength},
        {"relative path", relative},
        {"path with NUL", withNul},
        {"no path", noPath},
        {"a note that names no file", noteWithoutFile},
        {"read longer than a frame carries", hugeRead},
        {"path longer than the limit", tooLongPath},
        {"trailing bytes", good + "x"},
        {"cut short", good.substr(0, good.size() - 1)},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(devcall::decodeRequest(c.frame.data(), c.frame.size(), &back)) << c.name;

    devcall::Answer a;
    a.id = 3;
    a.error = EIO;
    a.value = 5;
    a.data = std::string("ab\0cd", 5);
    a.texts[0] = "vfat";
    a.texts[4] = std::string(devcall::kMaxText + 10, 'x'); // cut to the limit
    const std::string answer = devcall::encodeAnswer(a);
    devcall::Answer read;
    ASSERT_TRUE(devcall::decodeAnswer(answer.data(), answer.size(), &read));
    EXPECT_EQ(read.error, EIO);
    EXPECT_EQ(read.data, a.data);
    EXPECT_EQ(read.texts[0], "vfat");
    EXPECT_EQ(read.texts[4].size(), devcall::kMaxText);
    EXPECT_FALSE(devcall::decodeAnswer(answer.data(), answer.size() - 1, &read));
}

// A read's unreadable stretches are checked by value as they arrive: a
// frame whose stretches lie outside its bytes, are empty, overlap, come out
// of order or wrap past 2^64 is refused as a malformed one is; and an
// answer is taken only for a read it could answer (its offset, no more
// bytes than asked; no stretches in any other answer).
TEST(DeviceHelperFrames, UnreadableStretchesAreCheckedByValue)
{
    using Spans = std::vector<fmplat::block::Span>;
    constexpr uint64_t kAt = 1 << 20;
    const auto read = [](uint64_t offset, size_t bytes, const Spans &bad) {
        devcall::Answer a;
        a.id = 9;
        a.error = EIO;
        a.offset = offset;
        a.data.assign(bytes, '\0');
        a.value = bytes;
        a.bad = bad;
        return a;
    };
    const struct {
        const char *name;
        devcall::Answer answer;
        bool accepted;
    } cases[] = {
        {"two stretches inside", read(kAt, 8192, {{kAt, 512}, {kAt + 4096, 1024}}), true},
        {"one stretch that is all the bytes", read(kAt, 4096, {{kAt, 4096}}), true},
        {"stretches that touch", read(kAt, 4096, {{kAt, 512}, {kAt + 512, 512}}), true},
        {"no bytes, no stretches", read(kAt, 0, {}), true},
        {"a stretch before the bytes", read(kAt, 4096, {{kAt - 512, 512}}), false},
        {"a stretch past the bytes", read(kAt, 4096, {{kAt + 3584, 1024}}), false},
        {"a stretch after the bytes", read(kAt, 4096, {{kAt + 4096, 512}}), false},
        {"an empty stretch", read(kAt, 4096, {{kAt + 512, 0}}), false},
        {"overlapping stretches", read(kAt, 8192, {{kAt, 1024}, {kAt + 512, 1024}}), false},
        {"stretches out of order", read(kAt, 8192, {{kAt + 4096, 512}, {kAt, 512}}), false},
        {"a length that wraps", read(kAt, 4096, {{kAt + 512, UINT64_MAX - 255}}), false},
        {"a stretch on bytes that wrap", read(UINT64_MAX - 100, 4096, {{UINT64_MAX - 50, 10}}), false},
    };
    for (const auto &c : cases) {
        const std::string frame = devcall::encodeAnswer(c.answer);
        devcall::Answer back;
        EXPECT_EQ(devcall::decodeAnswer(frame.data(), frame.size(), &back), c.accepted) << c.name;
    }

    devcall::Request asked;
    asked.op = devcall::Op::Read;
    asked.offset = kAt;
    asked.length = 8192;
    EXPECT_TRUE(devcall::answerFitsRequest(asked, read(kAt, 8192, {{kAt + 512, 512}})));
    EXPECT_FALSE(devcall::answerFitsRequest(asked, read(kAt + 4096, 4096, {{kAt + 4096, 512}})))
        << "an answer for another place";
    EXPECT_FALSE(devcall::answerFitsRequest(asked, read(kAt, 8704, {}))) << "more bytes than asked";
    devcall::Request open;
    open.op = devcall::Op::Open;
    EXPECT_TRUE(devcall::answerFitsRequest(open, read(0, 0, {})));
    EXPECT_FALSE(devcall::answerFitsRequest(open, read(0, 4096, {{0, 512}}))) << "stretches in an answer to no read";
}

// The calls a refresh makes, through the helper: an open hands a working
// descriptor back, reads larger than one frame come back whole, and one
// helper serves a whole limit's scope.
TEST(DeviceHelper, LimitedCallsGoThroughOneHelperAndGiveTheFilesBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("disk.img");
    QByteArray bytes(300 * 1024 + 77, Qt::Uninitialized);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131 + i / 4096) & 0xFF);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    fmtest::UseRootRunnableDeviceHelper();
    const quint64 started = fmplat::DeviceHelperStarts();
    {
        const fmplat::DeviceCallTimeLimit limit(std::chrono::milliseconds(20000));
        int fd = -1;
        quint64 length = 0;
        ASSERT_TRUE(fmplat::LimitedOpen(path, &fd, &length)) << std::strerror(errno);
        EXPECT_EQ(length, quint64(bytes.size()));
        QByteArray got(bytes.size() - 1000, '\0');
        qint64 done = -1;
        ASSERT_TRUE(fmplat::LimitedRead(path, fd, 1000, got.data(), quint32(got.size()), &done));
        EXPECT_EQ(done, got.size());
        EXPECT_TRUE(got == bytes.mid(1000)) << "the bytes differ";
        // Past the end: what is there, then nothing.
        ASSERT_TRUE(fmplat::LimitedRead(path, fd, quint64(bytes.size()) - 10, got.data(), 100, &done));
        EXPECT_EQ(done, 10);
        EXPECT_EQ(fmplat::LimitedQuery(fmplat::DeviceQuery::SeekEnd, path, fd, 0), quint64(bytes.size()));
        EXPECT_EQ(fmplat::LimitedQuery(fmplat::DeviceQuery::SectorSize, path, fd, 0), 512u);
        // The descriptor is this process's own: it reads here too.
        char first = 0;
        EXPECT_EQ(::pread(fd, &first, 1, 0), 1);
        EXPECT_EQ(first, bytes[0]);
        ::close(fd);
        errno = 0;
        EXPECT_FALSE(fmplat::LimitedOpen(dir.path(), &fd, &length)) << "a folder is no device";
        EXPECT_EQ(errno, EISDIR);
    }
    EXPECT_EQ(fmplat::DeviceHelperStarts(), started + 1) << "one helper per limit";
}

// The helper acts on nothing malformed: the first bad request ends it, and
// started by hand (no socket) it does nothing at all.
TEST(DeviceHelper, TheHelperEndsAtTheFirstMalformedRequest)
{
    int sockets[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(sockets[1], 0);
        ::execl(FM_PROGRAM_DIR "/fmdevcall", "fmdevcall", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    ::close(sockets[1]);
    // A good request is answered.
    const std::string probe = validRequest(devcall::Op::Probe, "/nonexistent-fm-helper-node");
    ASSERT_EQ(::send(sockets[0], probe.data(), probe.size(), 0), ssize_t(probe.size()));
    std::string buffer(devcall::kMaxFrame, '\0');
    timeval wait{60, 0};
    ::setsockopt(sockets[0], SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const ssize_t n = ::recv(sockets[0], buffer.data(), buffer.size(), 0);
    ASSERT_GT(n, 0);
    devcall::Answer answer;
    ASSERT_TRUE(devcall::decodeAnswer(buffer.data(), size_t(n), &answer));
    EXPECT_EQ(answer.id, 7u);
    EXPECT_TRUE(answer.texts[0].empty());
    // A relative path to open is refused: the helper ends without answering.
    const std::string bad = validRequest(devcall::Op::Open, "etc/shadow");
    ASSERT_EQ(::send(sockets[0], bad.data(), bad.size(), 0), ssize_t(bad.size()));
    EXPECT_EQ(::recv(sockets[0], buffer.data(), buffer.size(), 0), 0) << "the helper answered a malformed request";
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status));
    ::close(sockets[0]);

    // Without its socket it does nothing.
    QByteArray out;
    EXPECT_EQ(fmtest::Run(FM_PROGRAM_DIR "/fmdevcall", {}, &out, 60000), 2);
}

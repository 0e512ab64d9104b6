// fmdevcall: the device calls that may block in the kernel, in a process of
// their own. The storage layer starts one per listing (and one per refresh
// of the engine) with a SOCK_SEQPACKET socket as its standard input, sends
// requests (storage/DeviceHelperFrames.h) and waits for each answer only up
// to its time limit. A disk that never answers keeps a thread of this
// process in the kernel, and with it this process, instead of the program
// that asked: that one leaves this process behind and ends when it likes.
//
// Every request runs on a thread of its own, so one disk that does not answer
// holds up no other. The process ends when its peer closes the socket.
#include "storage/BlockCalls.h"
#include "storage/DeviceHelperFrames.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace devcall = fmplat::devcall;
namespace block = fmplat::block;

constexpr int kSocket = 0;
std::mutex g_sending;

void sendAnswer(const devcall::Answer &answer, int fd = -1)
{
    const std::string frame = devcall::encodeAnswer(answer);
    std::lock_guard<std::mutex> lock(g_sending);
    devcall::sendFrame(kSocket, frame, fd, 0);
}

void serve(devcall::Request request, int fd)
{
    devcall::Answer answer;
    answer.id = request.id;
    int handed = -1;
    switch (request.op) {
    case devcall::Op::Probe: {
        const block::ProbeResult p = block::Probe(request.path.c_str());
        answer.texts[0] = p.type;
        answer.texts[1] = p.label;
        answer.texts[2] = p.partUuid;
        answer.texts[3] = p.partType;
        answer.texts[4] = p.ptUuid;
        break;
    }
    case devcall::Op::Open:
        handed = block::OpenReadOnly(request.path.c_str());
        if (handed < 0)
            answer.error = errno;
        else
            answer.value = block::DeviceBytes(handed);
        break;
    case devcall::Op::Read: {
        answer.data.resize(request.length);
        int error = 0;
        const int64_t got = block::ReadAt(fd, request.offset, answer.data.data(), request.length, &error);
        answer.error = error;
        answer.data.resize(got < 0 ? 0 : size_t(got));
        answer.value = answer.data.size();
        break;
    }
    case devcall::Op::SeekEnd:
        answer.value = block::SeekEnd(fd);
        break;
    case devcall::Op::DeviceBytes:
        answer.value = block::DeviceBytes(fd);
        break;
    case devcall::Op::SectorSize:
        answer.value = block::SectorSize(fd);
        break;
    case devcall::Op::Layout: {
        const block::TableLayout t = block::Layout(request.path.c_str());
        answer.error = t.opened ? 0 : errno;
        answer.value = uint64_t(t.count < 0 ? 0 : t.count);
        answer.data = {char(t.style + 1), char(t.dynamic ? 1 : 0)};
        break;
    }
    }
    sendAnswer(answer, handed);
    if (handed >= 0)
        ::close(handed);
    if (fd >= 0)
        ::close(fd);
}

} // namespace

int main()
{
    int type = 0;
    socklen_t length = sizeof type;
    if (::getsockopt(kSocket, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_SEQPACKET)
        return 2; // started by hand: there is nobody to answer
    // Only the program that started us may ask (the peer of our own socket pair).
    ucred peer{};
    length = sizeof peer;
    if (::getsockopt(kSocket, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid())
        return 2;
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<char> buffer(devcall::kMaxFrame + 1);
    for (;;) {
        devcall::ReceivedFrame got = devcall::receiveFrame(kSocket, buffer);
        if (got.size <= 0)
            break;
        // The descriptor that came with a frame, -1 when none; any more are closed.
        const int fd = got.fds.empty() ? -1 : got.fds.front();
        for (size_t i = 1; i < got.fds.size(); ++i)
            ::close(got.fds[i]);
        devcall::Request request;
        const bool valid = !got.truncated && devcall::decodeRequest(buffer.data(), size_t(got.size), &request) &&
                           (devcall::opNeedsDescriptor(request.op) ? fd >= 0 : fd < 0);
        if (!valid) {
            // A peer that sends nonsense is not ours: nothing more is answered.
            if (fd >= 0)
                ::close(fd);
            break;
        }
        std::thread(serve, std::move(request), fd).detach();
    }
    // Threads still in the kernel end with the process; nothing waits for them.
    ::_exit(0);
}

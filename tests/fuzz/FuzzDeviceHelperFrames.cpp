// Fuzz target: the frames between the storage layer and its device-call
// helper (storage/DeviceHelperFrames.h), the helper's one parser of bytes
// from another process. Each input is read as a request (what the helper
// takes from its caller) and as an answer (what the caller takes from the
// helper), directly and after a trip through a SOCK_SEQPACKET pair as the two
// exchange them. What a decoder accepts keeps within its limits and is a
// frame's only encoding: encoding it again gives back the same bytes. An
// accepted answer's unreadable stretches lie within its bytes, in order and
// apart, counted in wide numbers that cannot wrap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "storage/DeviceHelperFrames.h"

namespace {

using namespace fmplat::devcall;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

void decodeBoth(const char *data, size_t size)
{
    const std::string bytes(data, size);
    Request request;
    if (decodeRequest(data, size, &request)) {
        check(isKnownOp(uint8_t(request.op)));
        check(request.path.size() <= kMaxPath);
        if (opNeedsPath(request.op))
            check(!request.path.empty() && request.path[0] == '/' && request.path.find('\0') == std::string::npos);
        check(request.op != Op::Read || request.length <= kMaxRead);
        check(encodeRequest(request) == bytes);
    }
    Answer answer;
    if (decodeAnswer(data, size, &answer)) {
        check(answer.data.size() <= kMaxRead);
        for (const std::string &text : answer.texts)
            check(text.size() <= kMaxText);
        unsigned __int128 from = answer.offset;
        const unsigned __int128 end = from + answer.data.size();
        for (const fmplat::block::Span &span : answer.bad) {
            check(span.length > 0 && span.offset >= from && span.offset + (unsigned __int128)span.length <= end);
            from = span.offset + (unsigned __int128)span.length;
        }
        // The read it answers: at its offset, for its bytes.
        Request read;
        read.op = Op::Read;
        read.offset = answer.offset;
        read.length = uint32_t(answer.data.size());
        check(answerFitsRequest(read, answer));
        check(encodeAnswer(answer) == bytes);
    }
}

// The input as one frame through a socket pair, received as the helper and
// the layer receive theirs: a frame longer than their buffer is marked cut.
void throughSocket(const char *data, size_t size)
{
    int pair[2];
    if (size == 0 || ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        return;
    const std::string frame(data, size);
    if (sendFrame(pair[0], frame, -1, MSG_DONTWAIT) == ssize_t(size)) {
        std::vector<char> buffer(kMaxFrame);
        const ReceivedFrame got = receiveFrame(pair[1], buffer);
        check(got.fds.empty());
        check(got.truncated == (size > kMaxFrame));
        if (!got.truncated) {
            check(got.size == ssize_t(size));
            decodeBoth(buffer.data(), size_t(got.size));
        }
    }
    ::close(pair[0]);
    ::close(pair[1]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 2 * size_t(kMaxFrame))
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    decodeBoth(bytes, size);
    throughSocket(bytes, size);
    return 0;
}

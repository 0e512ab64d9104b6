// Inside the storage services: the device-call helper process (fmdevcall)
// as the layer sees it. A listing, or a refresh of the engine, starts one
// (HelperSession, DeviceCalls.h), sends it every call that may block on a
// device and waits for each answer only up to its time limit. A call that did not answer in time is left to
// the helper: the caller goes on, and the helper, stuck in the kernel in
// its stead, is left behind (double-forked, so nothing here has to reap it).
#pragma once

#include "storage/DeviceHelperFrames.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include <QString>

namespace fmplat::detail {

class DeviceHelper : public std::enable_shared_from_this<DeviceHelper> {
public:
    // The answer to one request, on the helper's reader thread: `fd` is the
    // descriptor that came with it (an open's; the callee owns it), `lost`
    // true when the helper went away without answering. An answer of several
    // frames (a survey's) calls it once per frame, the last with `more` false.
    // The answer is the callee's to take (move from).
    using Done = std::function<void(devcall::Answer &answer, int fd, bool lost)>;

    // A new helper process; null when its program is missing, not one only
    // root (or this user) could have put there, or could not be started.
    static std::shared_ptr<DeviceHelper> Start();
    ~DeviceHelper();
    DeviceHelper(const DeviceHelper &) = delete;
    DeviceHelper &operator=(const DeviceHelper &) = delete;

    // Sends a request (with `fd` beside it when >= 0; it stays the caller's);
    // false when the helper is gone. *id: the request's number in this helper.
    bool Send(devcall::Request request, int fd, Done done, uint32_t *id = nullptr);
    // Hands the helper a locked note file to keep while request `id` has
    // not returned (devcall::Op::Note); `fd` stays the caller's.
    bool SendNote(const std::string &path, uint32_t id, int fd);
    // No more requests: the helper ends as soon as every request sent is
    // answered; one stuck in the kernel keeps it, on its own.
    void Finish();

    // True once the helper went away, answered nonsense (a malformed frame,
    // or one that does not fit its request) or could not be sent to.
    bool Gone();
    // Up, not finished, and with no request unanswered: another listing may use it.
    bool Idle();
    // What chose its program when it started (a test names its own; empty
    // for the program folder's), and what would choose it now.
    QString ProgramSetting() const { return m_setting; }
    static QString CurrentProgramSetting();

    // Helpers started so far in this process (tests and benchmarks count them).
    static quint64 StartCount();

private:
    explicit DeviceHelper(int socket);
    void readAnswers();
    void closeWhenIdleLocked();

    // A request waiting for its answer: what was asked (its operation and,
    // for a read, where and how much; the answer must fit it) and who waits.
    struct Pending {
        devcall::Request asked;
        Done done;
    };

    std::mutex m_mutex;
    QString m_setting;
    int m_socket = -1;
    std::map<uint32_t, Pending> m_pending;
    uint32_t m_nextId = 1;
    bool m_finished = false;
    bool m_gone = false;
};

} // namespace fmplat::detail

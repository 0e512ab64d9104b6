// Inside the storage services: which disks do not answer, and who is told
// when one does after all; the conversation of a listing with the
// device-call helper. Storage.cpp keeps this state with the rest of the
// process's device state; DeviceCalls.cpp runs the time-limited calls.
#pragma once

#include "storage/DeviceHelper.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QHash>
#include <QMap>
#include <QString>

#include <sys/types.h>

namespace fmplat::detail {

struct DeviceCallState {
    std::mutex mutex;
    QHash<QString, int> stuck; // disk -> its probes and calls that did not return in time
    // Held while the listeners are called and while one is added or removed:
    // a listener removed is never called after.
    std::mutex listening;
    QMap<int, std::function<void(const QString &)>> listeners;
    int nextListener = 1;
    // Requests sent to device-call helpers, and those that fetched what a survey did not hold,
    // in all and per node asked about.
    std::atomic<quint64> requests{0};
    std::atomic<quint64> misses{0};
    std::mutex countMutex;
    QHash<QString, quint64> requestsOf;
    QHash<QString, quint64> missesOf;
    // The helper the last listing left with nothing to do, for the next one
    // (HelperSession): its threads have probed before and answer faster.
    std::mutex spareMutex;
    std::shared_ptr<DeviceHelper> spare;
    std::chrono::steady_clock::time_point spareSince;
};

// One per process (Storage.cpp).
DeviceCallState &deviceCallState();
// Counts a request sent about `node`, or one that fetched what its survey did not hold.
void countRequest(const QString &node);
void countMiss(const QString &node);
// The next lookup by name lists the machine again (Storage.cpp).
void deviceListingChanged();

// The whole disk a node or a device number lies on ("d:8:16"); a path that
// is no block device stands for itself.
QString diskKeyOfNode(const QString &node);
// The identity of the medium of the whole disk a node lies on, in the
// listing's form; empty for a path that is no block device.
QString diskIdentityOfNode(const QString &node);
QString diskKeyOfDevice(dev_t dev);
bool isStuck(const QString &diskKey);
// Whether the disk that holds a node does not answer.
bool isNodeStuck(const QString &node);
// A probe or a call on the disk did not return in time.
void markStuck(const QString &diskKey);
// It returned after all: once nothing else of that disk hangs, the disk
// answers again, the next listing takes it and the listeners hear of `node`.
void markAnswered(const QString &diskKey, const QString &node);
// Reads a disk's partition table within `limit` (in the device-call helper);
// false when it did not answer in time, its disk does not answer or the
// helper could not be reached, *opened false when the disk could not be
// opened.
struct DiskLayout {
    bool opened = false;
    int style = -1;
    int count = 0;
    bool dynamic = false;
};
bool LimitedLayout(const QString &node, std::chrono::milliseconds limit, DiskLayout *out);

// One request to the device-call helper and what came back: the frames of
// its answer (a survey's areas, then its last frame with any descriptor).
struct HelperCall {
    std::mutex mutex;
    std::condition_variable changed;
    devcall::Request request;
    int sendFd = -1; // the caller's, sent beside the request (a read's); it stays the caller's
    QString node;
    QString disk;    // diskKeyOfNode, once the call's disk is marked as not answering
    std::chrono::steady_clock::time_point sent;
    int generation = 0; // the helper it went to
    quint64 serial = 0; // a number no other call of the process has
    std::weak_ptr<DeviceHelper> helper; // that helper, and the request's number there
    uint32_t helperId = 0;
    bool finished = false;
    bool lost = false;      // the helper went away before the last frame
    bool abandoned = false; // nobody takes the answer any more: a descriptor that comes is closed
    bool marked = false;    // its disk counts as not answering until it returns
    devcall::Answer answer; // the last frame
    int fd = -1;            // the descriptor beside it (the call's until taken)
    // A survey's areas (the last one comes in the last frame): where each
    // lies on the node, and its bytes, one after the other in one buffer
    // (kept for the listing, so grown once rather than once a frame).
    struct Area {
        uint64_t offset = 0;
        size_t at = 0;
        size_t size = 0;
    };
    std::vector<Area> areas;
    std::string areaBytes;
    // Runs on the helper's reader thread when the last frame came, also
    // after nobody waits for it any more (a late answer).
    std::function<void(HelperCall &)> onAnswer;
};

// One listing's conversation with the device-call helper: a refresh under a
// DeviceCallTimeLimit (the thread's session) or a listing of this layer. The
// helper is started with the first request and started again at most once
// when it fails (ends, answers nonsense); after that nothing more is asked,
// and no call of a device is made in this process instead. What the
// surveys of the listing found serves the reads, opens and measures of the
// devices it lists.
class HelperSession {
public:
    HelperSession() = default;
    ~HelperSession();
    HelperSession(const HelperSession &) = delete;
    HelperSession &operator=(const HelperSession &) = delete;

    // The session of this thread while a DeviceCallTimeLimit lives on it.
    static HelperSession *OfThread();
    // A number no other session of the process has: what the session listed
    // answers the lookups made under it.
    quint64 Serial() const { return m_serial; }

    enum class Outcome { Answered, NotInTime, Unreachable };
    // Sends a request about `node`; the call is lost at once when no helper
    // can be reached.
    std::shared_ptr<HelperCall> Send(const QString &node, devcall::Request request, int fd = -1,
                                     std::function<void(HelperCall &)> onAnswer = {});
    // Waits for the whole answer up to `deadline` (in short steps; at once
    // when the listing is cancelled); a call whose helper went away is sent
    // to the next one where the session may start it. NotInTime marks the
    // call's disk as not answering until the answer comes (unless the
    // listing was cancelled).
    Outcome Wait(const std::shared_ptr<HelperCall> &call, std::chrono::steady_clock::time_point deadline);

    // Starts the helper now (where the session may), so that it is up by
    // the time the listing has read what the system tells of its devices.
    void Prestart();

    // Surveys of this session by node: every open, read and measure of a
    // node the session surveyed is answered from its survey where it can.
    void KeepSurvey(const QString &node, const std::shared_ptr<HelperCall> &call);
    std::shared_ptr<HelperCall> SurveyOf(const QString &node) const;

private:
    // Nobody takes the call's answer any more: its descriptor is closed.
    static void letGo(HelperCall &call);
    std::shared_ptr<DeviceHelper> helperLocked();
    bool sendLocked(const std::shared_ptr<HelperCall> &call);

    const quint64 m_serial = nextSerial();
    static quint64 nextSerial();
    mutable std::mutex m_mutex;
    std::shared_ptr<DeviceHelper> m_helper;
    std::vector<std::shared_ptr<DeviceHelper>> m_started;
    int m_generation = 0;
    QHash<QString, std::shared_ptr<HelperCall>> m_surveys;
};

} // namespace fmplat::detail

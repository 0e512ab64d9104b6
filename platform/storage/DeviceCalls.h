// Inside the storage services: which disks do not answer, and who is told
// when one does after all. Storage.cpp keeps this state with the rest of the
// process's device state; DeviceCalls.cpp runs the time-limited calls.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>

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
};

// One per process (Storage.cpp).
DeviceCallState &deviceCallState();
// The next lookup by name lists the machine again (Storage.cpp).
void deviceListingChanged();

// The whole disk a node or a device number lies on ("d:8:16"); a path that
// is no block device stands for itself.
QString diskKeyOfNode(const QString &node);
QString diskKeyOfDevice(dev_t dev);
bool isStuck(const QString &diskKey);
// A probe or a call on the disk did not return in time.
void markStuck(const QString &diskKey);
// It returned after all: once nothing else of that disk hangs, the disk
// answers again, the next listing takes it and the listeners hear of `node`.
void markAnswered(const QString &diskKey, const QString &node);
// Reads a disk's partition table within `limit` (in the device-call helper
// where there is one); false when it did not answer in time or its disk
// does not answer, *opened false when the disk could not be opened.
struct DiskLayout {
    bool opened = false;
    int style = -1;
    int count = 0;
    bool dynamic = false;
};
bool LimitedLayout(const QString &node, std::chrono::milliseconds limit, DiskLayout *out);

} // namespace fmplat::detail

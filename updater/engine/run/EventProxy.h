// The one event channel of the update engine: every part of a run reports its
// progress here and each registered listener (the update window, a test's
// recorder) receives every event, in one order, on the raising thread.
#pragma once

#include "UpdateUi.h"

#include <QString>
#include <cstdint>
#include <mutex>
#include <vector>

namespace upwell {

// Passed by address in parameter 1 of events 8 and 16; valid during the call.
struct KUpdateFileEvent {
    QString address;
    QString localPath;
    int result = 0;
    uint32_t size = 0;
};

class KUpdateEventProxy : public IKUpdateEvent {
public:
    static KUpdateEventProxy &Instance();
    void AddListener(IKUpdateEvent *listener);
    // 0 when one entry of the listener was removed, -1 when none was left.
    int RemoveListener(IKUpdateEvent *listener);
    int OnUpdateEvent(int event, uint32_t param1, uint32_t param2) override;

private:
    std::recursive_mutex m_lock;
    std::vector<IKUpdateEvent *> m_listeners;
};

// Shorthand: raise an event through the process-wide proxy.
void RaiseEvent(int event, uint32_t param1 = 0, uint32_t param2 = 0);
// Raise event 8 or 16 with a file record. A pointer does not fit the 32-bit
// parameter on this 64-bit build, so parameter 1 is 0 and a listener reads the
// record through CurrentFileEvent() during the call (same thread).
void RaiseFileEvent(int event, const KUpdateFileEvent &record);
const KUpdateFileEvent *CurrentFileEvent();

} // namespace upwell

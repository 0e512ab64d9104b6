// Callbacks for tests and benchmarks that let a scan run undisturbed:
// nothing is cancelled, filtered out or paused, and events are ignored.
// A test that watches something derives from one and overrides that.
#pragma once

#include <atomic>

#include "krinto/Krinto.h"

namespace fmtest {

class QuietCallback : public IMCallback {
public:
    qint32 OnEvent(IMDevice *, qint32, void *) override { return 0; }
    bool IsCancelled() override { return false; }
    bool IsFilteredOut(MFileID) override { return false; }
    bool IsPaused() override { return false; }
    bool IsSaveCancelled() override { return false; }
    void SetScanFinished(bool) override {}
    bool IsScanFinished() override { return false; }
};

// Remembers what the scan last said of its end, as the tree builders ask.
class FinishTrackingCallback : public QuietCallback {
public:
    void SetScanFinished(bool f) override { finished = f; }
    bool IsScanFinished() override { return finished.load(); }
    std::atomic<bool> finished{false};
};

} // namespace fmtest

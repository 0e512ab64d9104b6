// The window's stand-in of upwell's test build: the tests that script
// upwell's start and end use it in place of the window.
#pragma once

#include "UpdateUi.h"

#include <QString>

namespace upwell {

// Driven by a script (FM_UPWELL_STANDIN of the test build), a comma-separated
// list: "result=N" (the run's result and quit code), "restart",
// "networkrestart", "reboot", "reupdatedone", "wait" (stay until the
// registered message "FM_UPWELL_STANDIN_QUIT" arrives, 30 s at most),
// "updated=<relative path>" (a replaced file). It prints what it receives
// ("show", "cancel") on standard output. Without the setting there is no
// window and InitUi fails.
class StandInUi : public IKUpdateUi {
public:
    explicit StandInUi(QString script);
    int OnUpdateEvent(int event, uint32_t param1, uint32_t param2) override;
    int InitUi() override;
    void SetUpdate(IKUpdate *update, int silent) override;
    int CreateUi() override;
    int RunUi() override;

private:
    IKUpdate *m_update = nullptr;
    QString m_script;
};

} // namespace upwell

#include "UpdateUi.h"

#include "Log.h"
#include "State.h"
#include "WinUi.h"

namespace upwell {

using namespace fmwin;

uint32_t RegisteredMessage(const QString &name)
{
    return RegisterWindowMessageW(reinterpret_cast<const char16_t *>(name.utf16()));
}

int AbsentUpdate::Init()
{
    LogPrintf("KUpdater::Init no update engine in this build");
    // Nothing was updated: the failure counters must not be cleared.
    State().runResult = -1;
    return -1;
}

} // namespace upwell

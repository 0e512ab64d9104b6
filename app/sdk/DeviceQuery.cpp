#include "DeviceQuery.h"

#include <QtGlobal>

namespace devicequery {

int timeLimitMs()
{
    bool ok = false;
    const int limit = qEnvironmentVariableIntValue("FM_PROBE_TIME_LIMIT_MS", &ok);
    return ok && limit > 0 ? limit : 4000;
}

} // namespace devicequery

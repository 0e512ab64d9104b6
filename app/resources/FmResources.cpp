#include "FmResources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initVeskarResources() { Q_INIT_RESOURCE(veskar_resources); }

void FmInitResources()
{
    static std::once_flag once;
    std::call_once(once, initVeskarResources);
}

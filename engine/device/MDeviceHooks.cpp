#include "device/MDeviceHooks.h"

namespace {
// Constant-initialised, so a hook set during another unit's start-up stays set.
constinit MDeviceHooks g_hooks;
} // namespace

void SetDeviceHooks(const MDeviceHooks &hooks) { g_hooks = hooks; }

const MDeviceHooks &DeviceHooks() { return g_hooks; }

const MFileSystemReader &FileSystemReader(qint32 type)
{
    static constexpr MFileSystemReader kNone;
    return type >= 0 && type < MDeviceHooks::kFileSystemSlots ? g_hooks.fileSystems[type] : kNone;
}

#include "filemodel/MFileModelHooks.h"

namespace {
// Constant-initialised, so a hook set during another unit's start-up stays set.
constinit MFileModelHooks g_hooks;
} // namespace

void SetFileModelHooks(const MFileModelHooks &hooks) { g_hooks = hooks; }

const MFileModelHooks &FileModelHooks() { return g_hooks; }

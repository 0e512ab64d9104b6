// Compiled into libKrinto.so and into every program that links the engine's
// areas as a whole (krinto_static): installs the hooks between the areas as the
// program or library starts, before main and before any engine thread runs.
#include "exports/MEngineWiring.h"

namespace {
[[maybe_unused]] const bool g_installed = (InstallEngineHooks(), true);
} // namespace

// Puts the engine's areas together. An area that needs a call of a higher one
// declares a hook table of its own (device/MDeviceHooks.h,
// filemodel/MFileModelHooks.h); this unit, at the top where every area is
// visible, fills them in.
#pragma once

// Installs every hook table; calling it again installs the same calls.
void InstallEngineHooks();

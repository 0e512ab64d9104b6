// Registered messages to every program of the product on the desktop (the
// updater's window, the preview worker): the window bus of the platform layer
// carries them between processes.
#pragma once

#include <QString>

// Posts a registered window message (both parameters 0) to every top-level
// window of the desktop's programs that listen on the window bus.
void PostToAllTopLevelWindows(const QString &messageName);

// Finds a top-level window of the X display by its title and the process that
// owns it (_NET_WM_PID): the media player's window is embedded only when it
// belongs to the player child Veskar started, never another client's window
// that happens to carry the same title.
#pragma once

#include <QString>
#include <QtGlobal>

namespace playerhost {

// The X window id, or 0 when none matches (or the display is not X11).
quint32 FindWindowOfProcess(const QString &title, qint64 pid);

} // namespace playerhost

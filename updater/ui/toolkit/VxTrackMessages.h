// The three registered pointer-tracking messages (track, release, end). A
// real child window that wants drawn controls to follow the pointer sends
// track with a client point, then release or end; dialogs and lists forward
// them to the control under the point. The program registers them once at
// start-up (Register) before any window exists; every window and control
// compares incoming message numbers with them.
#pragma once

#include "VxBase.h"

namespace vx {

struct VxTrackMessages {
    UINT track = 0, release = 0, end = 0;
    static const VxTrackMessages &Get();
    static void Register() { (void)Get(); }
    bool Is(UINT message) const { return message != 0 && (message == track || message == release || message == end); }
};

} // namespace vx

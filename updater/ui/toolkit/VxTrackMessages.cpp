/*
 * Get registers the three message strings on its first call and returns the same filled struct
 * from then on, so later comparisons need no registration.
 */
#include "VxTrackMessages.h"

namespace vx {

const VxTrackMessages &VxTrackMessages::Get()
{
    static const VxTrackMessages messages = [] {
        VxTrackMessages m;
        m.track = fmwin::RegisterWindowMessageW(u"{879E1625-CDD7-4B72-8508-9A7439119531}");
        m.release = fmwin::RegisterWindowMessageW(u"{1DEA2E97-090F-4143-8447-CED7DD4370E3}");
        m.end = fmwin::RegisterWindowMessageW(u"{2F67C679-31BC-4c33-B56B-8ADD55417C11}");
        return m;
    }();
    return messages;
}

} // namespace vx

// Between the window core and the local bus that links the product's processes.
#pragma once

#include "WinUi.h"

namespace fmwin::detail {

// Posts to this process's top-level windows only.
void postLocalBroadcast(UINT msg, WPARAM w, LPARAM l);

namespace bus {
void ensureListening();
void broadcast(UINT msg, WPARAM w, LPARAM l);
} // namespace bus

} // namespace fmwin::detail

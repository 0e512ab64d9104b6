// The carving analyzer (id 1): see MDeepCommon.h.
#pragma once
#include "deepscan/MDeepCommon.h"

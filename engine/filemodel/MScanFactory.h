// The process-wide scan factory.
#pragma once

#include "krinto/Krinto.h"

IMScanFactory *GetScanFactoryInstance();

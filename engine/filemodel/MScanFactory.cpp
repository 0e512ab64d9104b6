// Placeholder until the scan factory lands.
#include "MScanFactory.h"
IMScanFactory *GetScanFactoryInstance() { return nullptr; }

// Placeholder until the HFS+ deleted-file scan lands.
#include "MDeleteScans.h"
IMScan *CreateHfspDeleteScan(IMDevice *, IMCallback *) { return nullptr; }

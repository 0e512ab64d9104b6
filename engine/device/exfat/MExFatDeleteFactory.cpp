// Placeholder until the exFAT deleted-file scan lands.
#include "MDeleteScans.h"
IMScan *CreateExFatDeleteScan(IMDevice *, IMCallback *) { return nullptr; }

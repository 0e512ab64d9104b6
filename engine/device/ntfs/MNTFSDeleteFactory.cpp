// Placeholder until the NTFS deleted-file scan lands.
#include "MDeleteScans.h"
IMScan *CreateNtfsDeleteScan(IMDevice *, IMCallback *) { return nullptr; }

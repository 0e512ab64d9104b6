// Placeholder until the FAT32 deleted-file scan lands.
#include "MDeleteScans.h"
IMScan *CreateFat32DeleteScan(IMDevice *, IMCallback *) { return nullptr; }

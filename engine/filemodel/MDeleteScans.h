// The deleted-file scans the scan factory makes, one per file system.
// Each returns null when it cannot be made for the device. Each file system's
// area defines its own; only the areas above them (the scan factory in
// deepscan, the hooks the engine's top installs) call them.
#pragma once

#include "krinto/Krinto.h"

IMScan *CreateNtfsDeleteScan(IMDevice *device, IMCallback *cb);   // MNTFSDelete
IMScan *CreateFat32DeleteScan(IMDevice *device, IMCallback *cb);  // MFat32_Delete
IMScan *CreateExFatDeleteScan(IMDevice *device, IMCallback *cb);  // MExFatDel
IMScan *CreateHfspDeleteScan(IMDevice *device, IMCallback *cb);   // MHFSPDelete

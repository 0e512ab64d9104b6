#include "MDeleteScans.h"
#include "MNTFSDelete.h"

IMScan *CreateNtfsDeleteScan(IMDevice *device, IMCallback *cb)
{
    if (!device)
        return nullptr;
    return new MNTFSDelete(device, cb);
}

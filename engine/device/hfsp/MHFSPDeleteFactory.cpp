/*
 * Creates the HFS+ deleted-file scan for a device; without a device there is none.
 */
#include "filemodel/MDeleteScans.h"
#include "device/hfsp/MHFSPDelete.h"

IMScan *CreateHfspDeleteScan(IMDevice *device, IMCallback *cb)
{
    if (!device)
        return nullptr;
    return new MHFSPDelete(device, cb);
}

/*
 * Builds the NTFS delete scan on the heap; a missing device gives null.
 */
#include "filemodel/MDeleteScans.h"
#include "device/ntfs/MNTFSDelete.h"

IMScan *CreateNtfsDeleteScan(IMDevice *device, IMCallback *cb)
{
    if (!device)
        return nullptr;
    return new MNTFSDelete(device, cb);
}

/*
 * Hands a device to the image writer, and finds an image's block from its last bytes alone.
 */
#include "device/MDevice.h"
#include "device/MDeviceHandle.h"
#include "device/MImageBlock.h"
#include "storage/Storage.h"

bool MDevice::SaveImage(QString *path, IMCallback *cb)
{
    if (!path)
        return false;
    return SaveDeviceImage(this, fmplat::LocalPathOfDrivePath(*path), cb);
}

bool ReadImageBlock(MDeviceHandle &handle, MImageBlock *out)
{
    const quint64 length = handle.Length();
    // Keeps the unsigned subtraction below from wrapping; a length of exactly kTailBytes is
    // refused too.
    if (length <= mimg::kTailBytes)
        return false;
    std::uint8_t tail[mimg::kTailBytes];
    // A short read fails as well, so no uninitialised tail bytes get parsed.
    if (handle.ReadAt(length - mimg::kTailBytes, tail, mimg::kTailBytes) != qint64(mimg::kTailBytes))
        return false;
    return mimg::LocateBlockInTail(tail, out);
}

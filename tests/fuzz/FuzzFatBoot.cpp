// Fuzz target: the start of a FAT16 or FAT32 volume from memory: the boot
// sector tests, the root probe behind them (the FAT's first entries, the root
// folder's first cluster), the layouts handed to the device, the verifiers
// for sectors found by format recovery, and the volume label read through
// the installed boot sector.
#include <cstddef>
#include <cstdint>

#include <QByteArray>

#include "MemDeviceBase.h"
#include "device/fat/MFat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 512 || size > (1u << 20))
        return 0;
    fmtest::MemDeviceBase device(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    MFAT::CheckBootSector32(&device, data);
    quint32 clusterSize = 0;
    quint64 startOffset = 0, volumeBytes = 0;
    if (MFAT::ReadBootSector32(&device, &clusterSize, &startOffset, &volumeBytes)) {
        device.SetClusterSize(clusterSize);
        device.SetStartOffset(startOffset);
        MFAT::GetVolumeName(&device);
    }
    MFAT::ReadBackupBootSector32(&device, &clusterSize, &startOffset, &volumeBytes);
    MFAT::ReadBootSector16(&device, &clusterSize, &startOffset, &volumeBytes);
    MDeviceGeometry geometry;
    MFAT::VerifyFat16BootSector(&device, 0, data, 512, &geometry);
    MFAT::VerifyFat32BootSector(&device, 0, data, 512, &geometry);
    // A sector found further in (the backup copy of a FAT32 boot sector).
    if (size >= 7 * 512)
        MFAT::VerifyFat32BootSector(&device, 6 * 512, data + 6 * 512, 512, &geometry);
    return 0;
}

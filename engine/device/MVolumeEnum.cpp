#include "device/MVolumeEnum.h"

#include "device/MDevice.h"
#include "storage/Storage.h"

namespace {

// Optical drives are neither fixed nor removable disks and are not listed.
bool IsOpticalVolume(const fmplat::VolumeInfo &v)
{
    const QString type = v.fsType.toLower();
    return v.node.startsWith(QLatin1String("/dev/sr")) || type == QLatin1String("iso9660") ||
           type == QLatin1String("udf");
}

} // namespace

bool MVolumeEnum::Enumerate(IMCallback *, QList<IMDevice *> *devices)
{
    if (!devices)
        return true;
    const QList<fmplat::VolumeInfo> volumes = Listing().volumes;
    for (char letter = 'C'; letter <= 'Z' && !fmplat::DeviceListingCancelled(); ++letter) {
        const fmplat::VolumeInfo *volume = nullptr;
        for (const fmplat::VolumeInfo &v : volumes) {
            if (v.letter == QLatin1Char(letter)) {
                volume = &v;
                break;
            }
        }
        // A volume whose probe did not answer in time waits for a later
        // refresh rather than holding this one up with its own reads.
        if (!volume || !volume->hasMedia || !volume->responsive || !fmplat::IsDeviceAnswering(volume->node) ||
            IsOpticalVolume(*volume))
            continue;
        const QString path = QStringLiteral("\\\\.\\%1:").arg(QLatin1Char(letter));
        // The device's own open is the only one: a volume that does not open is released.
        if (DeviceListHasName(*devices, path))
            continue;
        MDevice *device = CreateDevice(m_kind);
        if (!device)
            continue;
        device->Handle().SetPath(path);
        device->Handle().Bind(volume->node, volume->identity, volume->diskNumber, volume->label);
        QString openPath = path;
        if (device->Open(&openPath))
            devices->append(device);
        else
            device->Release();
    }
    return true;
}

// An engine client that scans one image file the way a client does: it lists
// the machine's devices (FM_PHYSICAL_DRIVES names them), opens the image,
// scans it raw and ends. It prints "scanned" and returns 0 when the scan ran.
// With --disks after the image it prints before that, for each disk of its
// listing, a line "disk <node> answering|not-answering asked <requests to
// the device-call helper about it>", for each volume "volume <node> <label>",
// and "probes <blkid probes this process made>".
#include "QuietCallback.h"
#include "exports/MKrintoSDK.h"
#include "storage/Storage.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool disks = argc == 3 && std::strcmp(argv[2], "--disks") == 0;
    if (argc != 2 && !disks)
        return 2;
    krinto::MKrintoSDK *root = krinto::MKrintoSDK::Instance();
    fmtest::QuietCallback cb;
    QList<IMDevice *> *devices = nullptr;
    root->GetDeviceList(&cb, &devices, true);
    if (disks) {
        for (const fmplat::DiskInfo &disk : fmplat::PhysicalDrives())
            std::printf("disk %s %s asked %llu\n", qPrintable(disk.node),
                        disk.responsive ? "answering" : "not-answering",
                        static_cast<unsigned long long>(fmplat::DeviceHelperRequests({disk.node})));
        for (const fmplat::VolumeInfo &volume : fmplat::Volumes())
            std::printf("volume %s %s\n", qPrintable(volume.node), qPrintable(volume.label));
        std::printf("probes %llu\n", static_cast<unsigned long long>(fmplat::DeviceProbeCount()));
    }
    QString path = QString::fromLocal8Bit(argv[1]);
    if (!root->OpenImage(nullptr, &path))
        return 3;
    root->GetDeviceList(&cb, &devices, false);
    IMDevice *image = nullptr;
    for (IMDevice *d : *devices)
        if (d->GetPath() == path)
            image = d;
    if (!image)
        return 4;
    root->Reset();
    root->Scan(image, 9, &cb);
    root->Release(nullptr);
    std::printf("scanned\n");
    return 0;
}

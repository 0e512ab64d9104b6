// Device-list benchmark: attaches N = 0, 8, 32 and 64 small loop devices (a
// partition table with a FAT volume and a RAW partition, an empty disk, a
// FAT volume without a table, a table with one RAW partition, in turn) and
// prints the time of one device list through the engine's root object
// (GetKrintoObj()->GetDeviceList with a refresh, nothing known of the
// devices before) beside the time of probing each of the same block
// devices (disks and partitions) once with `blkid -p`, one run per device
// (blkid -p given many devices stops at the first it finds nothing on). The
// list should grow linearly with N and stay within 3x the blkid pass.
//
//   device_list_bench [N ...]        (needs root, losetup, sfdisk, mkfs.vfat)
//
// Every loop device is detached before the next N and at the end.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>

#include "LoopDeviceSet.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!fmtest::IsRoot()) {
        std::fprintf(stderr, "device_list_bench needs root (loop devices)\n");
        return 2;
    }
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {0, 8, 32, 64};
    IMKrinto *root = GetKrintoObj();
    if (!root)
        return 1;
    std::printf("%6s %8s %14s %14s %8s %14s\n", "N", "devices", "engine list ms", "blkid -p ms", "ratio",
                "probes/device");
    int worst = 0;
    for (int n : sizes) {
        double engineMs = 0, blkidMs = 0;
        quint64 probes = 0;
        int devices = 0;
        {
            fmtest::LoopDeviceSet set(QStringLiteral("/var/tmp/fm_bench_device_list"), n);
            if (!set.ok()) {
                std::fprintf(stderr, "could not attach %d loop devices\n", n);
                return 1;
            }
            devices = int(set.nodes().size());
            // With no device the list holds nothing of the machine either:
            // the fixed cost of a listing.
            qputenv("FM_PHYSICAL_DRIVES", n > 0 ? set.disks().join(':').toUtf8() : QByteArray("/nonexistent-fm-bench"));

            // blkid -p stops at the first device it finds nothing on (an
            // empty disk), so each device gets a run of its own.
            QElapsedTimer timer;
            timer.start();
            for (const QString &node : set.nodes()) {
                QProcess blkid;
                blkid.start(QStringLiteral("blkid"), {QStringLiteral("-p"), node});
                blkid.waitForFinished(60000);
            }
            blkidMs = double(timer.nsecsElapsed()) / 1e6;

            fmplat::ForgetDevice(QString());
            const quint64 before = fmplat::DeviceProbeCount();
            QList<IMDevice *> *list = nullptr;
            timer.restart();
            root->GetDeviceList(nullptr, &list, true);
            engineMs = double(timer.nsecsElapsed()) / 1e6;
            probes = fmplat::DeviceProbeCount() - before;
            if (!list || list->size() < n)
                std::fprintf(stderr, "only %lld devices listed for %d disks\n", list ? qint64(list->size()) : 0LL, n);
            // The devices go before their loop devices do.
            GetEnumObject()->ReleaseAll();
        }
        // Without devices there is nothing to compare with: the ratios are "-".
        const bool comparable = devices > 0 && blkidMs > 0;
        const double ratio = comparable ? engineMs / blkidMs : 0;
        if (comparable)
            std::printf("%6d %8d %14.1f %14.1f %8.2f %14.2f\n", n, devices, engineMs, blkidMs, ratio,
                        double(probes) / devices);
        else
            std::printf("%6d %8d %14.1f %14.1f %8s %14s\n", n, devices, engineMs, blkidMs, "-", "-");
        if (n == sizes.last() && ratio > 3.0)
            worst = 1;
        std::fflush(stdout);
    }
    qunsetenv("FM_PHYSICAL_DRIVES");
    if (worst)
        std::printf("the engine's list took more than 3x the blkid pass at N = %d\n", sizes.last());
    return worst;
}

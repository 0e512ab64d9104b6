// Sector-viewer benchmark: opens the viewer in file mode on a 4 GiB found
// file and prints the peak memory the opening adds and how long the GUI
// thread is held (construction, first show and the switch between the three
// list kinds), next to the limits of 200 MB and one second.
//
//   device_view_bench [IMAGE]
//
// IMAGE (default /var/tmp/fm_bench_device_view/ntfs_4g_file.img) is built
// once by make_device_view_image.sh (needs root, mkntfs and ntfs-3g): an NTFS
// volume with 512-byte sectors and 4 KiB clusters holding "big.bin" of 4 GiB.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>

#include "AppGlobals.h"
#include "BenchImage.h"
#include "MDeviceView.h"
#include "MKrintoSDK.h"
#include "QuietCallback.h"
#include "krinto/Krinto.h"

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
qint64 statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts a new peak: the kernel sets VmHWM back to the present VmRSS.
bool resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

MFileID findFile(IMFileManager *manager, const QString &name)
{
    MFileID root = 0;
    if (!manager || !manager->GetRoot(&root) || !root)
        return 0;
    QList<MFileID> pending{root};
    while (!pending.isEmpty()) {
        const MFileID id = pending.takeLast();
        if (manager->GetName(id) == name)
            return id;
        QList<MFileID> children;
        manager->GetChildren(id, &children);
        pending += children;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-bench");
    QApplication app(argc, argv);
    const QString image = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral("/var/tmp/fm_bench_device_view/ntfs_4g_file.img");
    QDir().mkpath(QFileInfo(image).path());
    if (!bench::EnsureImage(image, QStringLiteral(FM_SOURCE_DIR "/bench/device_view/make_device_view_image.sh"),
                            "root, mkntfs, ntfs-3g"))
        return 1;
    MKrintoSDK sdk;
    IMDevice *unit = bench::EngineUnitOf(&sdk, image);
    if (!unit)
        return 1;
    fmtest::FinishTrackingCallback cb;
    QThread *scan = QThread::create([&] {
        sdk.setScanTarget(unit, ScanType_Delete);
        sdk.scan(&cb);
    });
    scan->start();
    scan->wait();
    delete scan;
    const MFileID id = findFile(unit->GetFileManager(), QStringLiteral("big.bin"));
    if (!id) {
        std::fprintf(stderr, "the scan found no big.bin\n");
        return 1;
    }
    const quint64 size = unit->GetFileManager()->GetSize(id);

    app.processEvents();
    const bool peakReset = resetPeak();
    const qint64 before = statusKb("VmRSS");
    QElapsedTimer clock;
    clock.start();
    auto *view = new MDeviceView(nullptr, id);
    view->show();
    app.processEvents();
    const double openSeconds = clock.nsecsElapsed() / 1e9;
    const qint64 rows = view->adapter()->rowCount();
    const qint64 openPeak = statusKb("VmHWM");

    // The longest single switch between the list kinds (sectors last, the largest).
    double longestSwitch = 0;
    for (int kind : {1, 2, 0}) {
        clock.restart();
        view->showDataType()->setCurrentIndex(kind);
        app.processEvents();
        longestSwitch = std::max(longestSwitch, clock.nsecsElapsed() / 1e9);
    }
    const qint64 peak = statusKb("VmHWM");
    delete view;
    app.processEvents();

    // The same again, with fonts and pictures already loaded: what the list costs.
    clock.restart();
    view = new MDeviceView(nullptr, id);
    view->show();
    app.processEvents();
    const double againSeconds = clock.nsecsElapsed() / 1e9;
    delete view;

    std::printf("image %s: big.bin, %llu bytes, %lld rows in \"All sectors\"\n", qPrintable(image),
                static_cast<unsigned long long>(size), static_cast<long long>(rows));
    if (!peakReset)
        std::printf("(the kernel refused to reset the peak: the figures include the scan's)\n");
    std::printf("opening (construction, first show): %.3f s, peak memory +%.1f MB (limits: 1 s, 200 MB)\n",
                openSeconds, (openPeak - before) / 1024.0);
    std::printf("longest switch of the list kind:    %.3f s, peak memory +%.1f MB over all switches\n",
                longestSwitch, (peak - before) / 1024.0);
    std::printf("second opening (warm):              %.3f s\n", againSeconds);
    return 0;
}

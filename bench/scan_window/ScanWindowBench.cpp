// Feeds the 100,000-file NTFS image of bench/ntfs_scan through the scan
// window on the offscreen platform and prints: the longest stall of the GUI
// event loop while results flow in (goal: under 200 ms), the time until every
// node is placed next to the engine's own scan of the same image, and the
// window's node counts next to the records the engine delivered.
// usage: scan_window_bench [IMAGE]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cstdio>

#include "AppGlobals.h"
#include "BenchImage.h"
#include "MKrintoSDK.h"
#include "MScanDialog.h"
#include "QuietCallback.h"
#include "krinto/Krinto.h"

namespace {

// Counts the records the engine hands over, and when the last one came.
class CountingCallback : public fmtest::FinishTrackingCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *) override
    {
        if (code == MEvent_RecordAdded) {
            records.fetch_add(1);
            lastNs.store(clock.nsecsElapsed());
        }
        return 0;
    }
    QElapsedTimer clock;
    std::atomic<qint64> records{0};
    std::atomic<qint64> lastNs{0};
};

int fileNodes(FileSystemMgr *m)
{
    int n = 0;
    QList<FileNodeFT *> stack = *m->topLevelNodes();
    while (!stack.isEmpty()) {
        FileNodeFT *node = stack.takeLast();
        n += !node->isFolder;
        if (node->children)
            stack += *node->children;
    }
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-bench");
    QApplication app(argc, argv);
    const QString image = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral(FM_FIXTURE_DIR "/ntfs_bench_105k.img");
    if (!bench::EnsureImage(image, QStringLiteral(FM_SOURCE_DIR "/bench/ntfs_scan/make_bench_image.sh"),
                            "root, mkntfs, ntfs-3g"))
        return 1;
    MKrintoSDK sdk;
    IMDevice *unit = bench::EngineUnitOf(&sdk, image);
    if (!unit)
        return 1;

    // The engine alone: the same quick scan on a thread, records only counted.
    CountingCallback cb;
    cb.clock.start();
    QThread *engineOnly = QThread::create([&] {
        sdk.setScanTarget(unit, 1);
        sdk.scan(&cb);
    });
    engineOnly->start();
    engineOnly->wait();
    const double engineReturn = cb.clock.nsecsElapsed() / 1e9;
    qint64 seen = -1;
    while (seen != cb.records.load()) { // the tree builder may still deliver
        seen = cb.records.load();
        QThread::msleep(300);
    }
    const double engineLast = cb.lastNs.load() / 1e9;
    delete engineOnly;

    // The window: the event loop's longest gap while results flow in.
    MScanDialog window;
    window.resize(1274, 854);
    window.show();
    QElapsedTimer clock, gap;
    qint64 longest = 0;
    QTimer probe;
    probe.setInterval(5);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.restart());
    });
    bool ended = false;
    double allPlaced = 0;
    int lastCount = -1;
    QObject::connect(&window, &MScanDialog::scanEndHandled, [&] { ended = true; });
    clock.start();
    gap.start();
    probe.start();
    window.scanDevices({unit}, 1, TabBtn_QuickScan);
    while (!ended) {
        app.processEvents(QEventLoop::AllEvents, 20);
        if (window.foundFileCount() != lastCount) {
            lastCount = window.foundFileCount();
            allPlaced = clock.nsecsElapsed() / 1e9;
        }
        QThread::msleep(1);
    }
    const double endHandled = clock.nsecsElapsed() / 1e9;
    probe.stop();

    std::printf("image: %s\n", qPrintable(image));
    std::printf("engine only  : scan returned after %.3f s, last record delivered at %.3f s, %lld records\n",
                engineReturn, engineLast, (long long)cb.records.load());
    std::printf("scan window  : last file placed at %.3f s, end shown at %.3f s (includes the 600 ms quiet check)\n",
                allPlaced, endHandled);
    std::printf("event loop   : longest stall %lld ms (goal: under 200 ms)\n", (long long)longest);
    std::printf("nodes        : %d file nodes in the all-files tree, %d found files shown, %d nodes in the "
                "deleted tree, %lld records delivered by the engine alone (folders included)\n",
                fileNodes(window.allFilesManager()), window.foundFileCount(), window.deletedManager()->nodeCount(),
                (long long)cb.records.load());
    return 0;
}

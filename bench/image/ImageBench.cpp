// Imaging speed: the engine's SaveImage (as the image page calls it) of a
// 1 GiB loop device filled with random bytes, next to
// `dd iflag=direct bs=4M conv=fsync` of the same device into the same
// folder: both read the medium past the device's page cache (the engine
// always does), from a backing file the page cache holds after the first
// pass. Each is run twice, alternating. Needs root (loop devices).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "FmTestSupport.h"
#include "QuietCallback.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
constexpr double MiB = 1024.0 * 1024.0;

double Rate(quint64 bytes, qint64 ms) { return ms > 0 ? bytes / MiB / (ms / 1000.0) : 0; }
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!fmtest::IsRoot()) {
        std::printf("image bench: needs root (loop devices)\n");
        return 0;
    }
    QTemporaryDir dir(QStringLiteral(FM_BINARY_DIR "/image-bench-XXXXXX"));
    const QString source = dir.filePath("source.img");
    if (fmtest::Shell(QString("head -c 1G /dev/urandom > '%1'").arg(source)) != 0)
        return 1;
    fmtest::LoopDevice loop(source);
    if (!loop.ok())
        return 1;
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());

    scantest::Engine engine;
    engine.SetUp();
    SdkWrapper *w = SdkWrapper::instance();
    bool listed = false;
    QObject::connect(w, &SdkWrapper::onDeviceListUpdated, [&] { listed = true; });
    w->refresh();
    QElapsedTimer wait;
    wait.start();
    while (!listed && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    IMDevice *disk = nullptr;
    if (SdkWrapper::DiskList *disks = w->diskList())
        for (const SdkWrapper::DiskInfo &d : *disks)
            if (fmplat::ResolveDevicePath(d.unit->GetPath()) == loop.node())
                disk = d.unit;
    if (!disk) {
        std::printf("image bench: the loop disk is not listed\n");
        return 1;
    }
    const quint64 size = disk->GetSize();
    std::printf("image bench: %s, %.0f MiB\n", qPrintable(loop.node()), size / MiB);
    for (int pass = 1; pass <= 2; ++pass) {
        QString target = dir.filePath(QStringLiteral("engine%1.img").arg(pass));
        fmtest::QuietCallback quiet;
        QElapsedTimer t;
        t.start();
        const bool ok = disk->SaveImage(&target, &quiet);
        const qint64 engineMs = t.elapsed();
        QFile::remove(target);

        const QString ddTarget = dir.filePath(QStringLiteral("dd%1.img").arg(pass));
        t.restart();
        const int dd = fmtest::Shell(QString("dd if='%1' of='%2' iflag=direct bs=4M conv=fsync status=none").arg(loop.node(), ddTarget));
        const qint64 ddMs = t.elapsed();
        QFile::remove(ddTarget);
        std::printf("pass %d: SaveImage %s %.1f MB/s (%lld ms); dd iflag=direct bs=4M conv=fsync %s %.1f MB/s (%lld ms)\n", pass,
                    ok ? "ok" : "FAILED", Rate(size, engineMs) * MiB / 1e6, static_cast<long long>(engineMs),
                    dd == 0 ? "ok" : "FAILED", Rate(size, ddMs) * MiB / 1e6, static_cast<long long>(ddMs));
    }
    engine.TearDown();
    return 0;
}

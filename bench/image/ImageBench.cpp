// Imaging, as the image page has the engine do it (SaveImage of a listed disk):
// 1. Speed: a healthy 2 GiB loop device filled with random bytes, next to
//    `dd iflag=direct bs=4M conv=fsync` of the same device into the same
//    folder: both read the medium past the device's page cache (the engine
//    always does), from a backing file the page cache holds after the first
//    pass. Each is run twice, alternating. Goal: 0.9 of dd's rate or more.
// 2. A failing disk (the tests' failing-disk fixture): 1 GiB with 64
//    scattered unreadable 4 KiB spots and one unreadable 1 MiB area, each
//    failing read answered after 20 ms (a drive's own error time): bytes
//    rescued and wall time of the engine's image next to GNU ddrescue's
//    first pass without retries (`ddrescue -n`) of the same device. Goal:
//    every readable sector rescued, in no more than ddrescue -n's time.
// Needs root (loop devices, FUSE) and ddrescue (package gddrescue).
//
//   image_bench [healthy|failing]   (both when none is named)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "FailingDisk.h"
#include "FmTestSupport.h"
#include "QuietCallback.h"
#include "ScanTestSupport.h"
#include "SdkWrapper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
constexpr double MiB = 1024.0 * 1024.0;

double Rate(quint64 bytes, qint64 ms) { return ms > 0 ? bytes / MiB / (ms / 1000.0) : 0; }

// The listed disk of a loop node (the engine set up, the node named as the
// machine's only drive); null when it is not listed.
IMDevice *ListedDisk(const QString &node)
{
    qputenv("FM_PHYSICAL_DRIVES", node.toUtf8());
    SdkWrapper *w = SdkWrapper::instance();
    bool listed = false;
    const QMetaObject::Connection c = QObject::connect(w, &SdkWrapper::onDeviceListUpdated, [&] { listed = true; });
    w->refresh();
    QElapsedTimer wait;
    wait.start();
    while (!listed && wait.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QObject::disconnect(c);
    if (SdkWrapper::DiskList *disks = w->diskList())
        for (const SdkWrapper::DiskInfo &d : *disks)
            if (fmplat::ResolveDevicePath(d.unit->GetPath()) == node)
                return d.unit;
    return nullptr;
}

// Hears how many bytes of an image are zeros for want of the disk's.
class UnreadCounter : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        if (code == MEvent_ImageUnreadBytes)
            unread = static_cast<MCallbackProgress *>(data)->done;
        return 0;
    }
    quint64 unread = 0;
};

// Bytes a ddrescue map file counts as rescued ('+').
quint64 RescuedByMap(const QString &map)
{
    QFile f(map);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    quint64 rescued = 0;
    bool status = false; // the first data line is the current position and status
    for (const QByteArray &raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (!status) {
            status = true;
            continue;
        }
        const QList<QByteArray> f3 = line.simplified().split(' ');
        if (f3.size() >= 3 && f3[2] == "+")
            rescued += f3[1].toULongLong(nullptr, 0);
    }
    return rescued;
}

// The failing-disk figures.
int FailingDiskBench(const QTemporaryDir &dir)
{
    constexpr quint64 kBytes = 1024ull * 1024 * 1024;
    fmtest::FailingDisk::Options options;
    options.errorDelayMs = 20;
    // 64 spots of 4 KiB spread over the disk (one in each 16 MiB, at a
    // place of its own in it), and a 1 MiB area in the middle.
    quint64 seed = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 64; ++i) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        const quint64 within = (seed >> 20) % (16 * 1024 * 1024 - 8192) / 512 * 512;
        options.bad.append({quint64(i) * 16 * 1024 * 1024 + within, 4096});
    }
    options.bad.append({kBytes / 2 + 300 * 1024 + 512, 1024 * 1024});
    fmtest::FailingDisk disk(kBytes, options);
    if (!disk.ok()) {
        std::printf("image bench: no failing disk: %s\n", qPrintable(disk.error()));
        return 1;
    }
    const quint64 unreadable = disk.unreadableBytes(0, kBytes);
    IMDevice *unit = ListedDisk(disk.node());
    if (!unit) {
        std::printf("image bench: the failing disk is not listed\n");
        return 1;
    }
    std::printf("failing disk: %s, 1 GiB, 65 unreadable stretches, %llu bytes unreadable, 20 ms per failed read\n",
                qPrintable(disk.node()), static_cast<unsigned long long>(unreadable));
    for (int pass = 1; pass <= 2; ++pass) {
        QString target = dir.filePath(QStringLiteral("failing%1.img").arg(pass));
        UnreadCounter counter;
        disk.ClearReads();
        QElapsedTimer t;
        t.start();
        const bool ok = unit->SaveImage(&target, &counter);
        const qint64 engineMs = t.elapsed();
        const int engineFailed = disk.failedReads();
        bool exact = ok;
        QFile image(target);
        if (exact && image.open(QIODevice::ReadOnly))
            for (quint64 at = 0; at < kBytes && exact; at += 64 * 1024 * 1024)
                exact = image.read(64 * 1024 * 1024) == disk.salvaged(at, 64 * 1024 * 1024);
        image.close();
        QFile::remove(target);

        const QString out = dir.filePath(QStringLiteral("ddrescue%1.img").arg(pass));
        const QString map = dir.filePath(QStringLiteral("ddrescue%1.map").arg(pass));
        // ddrescue reads through the device's page cache: from the medium,
        // as the engine does, only when the cache holds nothing of it.
        fmtest::Run(QStringLiteral("blockdev"), {QStringLiteral("--flushbufs"), disk.node()});
        disk.ClearReads();
        t.restart();
        // Its image is synced to its disk as the engine's is (and dd's with conv=fsync).
        const int dd = fmtest::Shell(QString("ddrescue -n -q '%1' '%2' '%3' && sync '%2'").arg(disk.node(), out, map));
        const qint64 ddMs = t.elapsed();
        const int ddFailed = disk.failedReads();
        const quint64 ddRescued = RescuedByMap(map);
        QFile::remove(out);
        QFile::remove(map);
        std::printf("pass %d: engine %s, rescued %llu of %llu readable bytes (%s), %lld ms, %d failed reads; "
                    "ddrescue -n %s, rescued %llu, %lld ms, %d failed reads\n",
                    pass, ok ? "ok" : "FAILED", static_cast<unsigned long long>(kBytes - counter.unread),
                    static_cast<unsigned long long>(kBytes - unreadable),
                    exact ? "image equals the medium but its unreadable sectors" : "IMAGE DIFFERS",
                    static_cast<long long>(engineMs), engineFailed, dd == 0 ? "ok" : "FAILED",
                    static_cast<unsigned long long>(ddRescued), static_cast<long long>(ddMs), ddFailed);
    }
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!fmtest::IsRoot()) {
        std::printf("image bench: needs root (loop devices)\n");
        return 0;
    }
    const QString part = app.arguments().value(1);
    QTemporaryDir dir(QStringLiteral(FM_BINARY_DIR "/image-bench-XXXXXX"));
    scantest::Engine engine;
    if (part == QLatin1String("failing")) {
        engine.SetUp();
        const int rc = FailingDiskBench(dir);
        engine.TearDown();
        return rc;
    }
    const QString source = dir.filePath("source.img");
    if (fmtest::Shell(QString("head -c 2G /dev/urandom > '%1'").arg(source)) != 0)
        return 1;
    fmtest::LoopDevice loop(source);
    if (!loop.ok())
        return 1;
    qputenv("FM_PHYSICAL_DRIVES", loop.node().toUtf8());

    engine.SetUp();
    IMDevice *disk = ListedDisk(loop.node());
    if (!disk) {
        std::printf("image bench: the loop disk is not listed\n");
        return 1;
    }
    const quint64 size = disk->GetSize();
    std::printf("image bench: %s, %.0f MiB\n", qPrintable(loop.node()), size / MiB);
    // A shared machine's load moves each figure: five passes, and the median ratio.
    std::vector<double> ratios;
    for (int pass = 1; pass <= 5; ++pass) {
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
        std::printf("pass %d: SaveImage %s %.1f MB/s (%lld ms); dd iflag=direct bs=4M conv=fsync %s %.1f MB/s (%lld ms); "
                    "ratio %.2f\n",
                    pass, ok ? "ok" : "FAILED", Rate(size, engineMs) * MiB / 1e6, static_cast<long long>(engineMs),
                    dd == 0 ? "ok" : "FAILED", Rate(size, ddMs) * MiB / 1e6, static_cast<long long>(ddMs),
                    engineMs > 0 ? double(ddMs) / double(engineMs) : 0.0);
        ratios.push_back(engineMs > 0 ? double(ddMs) / double(engineMs) : 0.0);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("healthy disk: median rate of SaveImage to dd's %.2f (goal 0.9 or more)\n", ratios[ratios.size() / 2]);
    QFile::remove(source);
    if (part != QLatin1String("healthy")) {
        if (!fmtest::HaveTool(QStringLiteral("ddrescue")))
            std::printf("image bench: no ddrescue (package gddrescue): the failing disk is left out\n");
        else if (FailingDiskBench(dir) != 0)
            return 1;
    }
    engine.TearDown();
    return 0;
}

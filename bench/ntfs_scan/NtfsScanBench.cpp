// Benchmark: the NTFS deleted-file scan over an image with more than 100,000
// files, next to The Sleuth Kit's `fls -r -p` on the same image. Both run as
// processes of their own, measured from outside the same way (fastest of
// three runs; the whole process's peak memory, VmHWM at its exit): a quick
// scan with its folder tree, as the application runs it, against fls. The
// goal is a peak at most twice fls's, at no less speed. Also prints the
// memory per record beyond the scan of an empty volume of the same size.
//
// usage: ntfs_scan_bench [IMAGE]   (built once with make_bench_image.sh when missing)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <vector>

#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "QuietCallback.h"
#include "device/ntfs/MNTFSDelete.h"
#include "MeasuredRun.h"

namespace {

using BenchCallback = fmtest::FinishTrackingCallback;

// The fastest of three runs (the peak is the same each time).
fmbench::Measured Best(const QStringList &command)
{
    fmbench::Measured best;
    for (int i = 0; i < 3; ++i) {
        const fmbench::Measured m = fmbench::RunMeasured(command);
        if (!m.ok)
            return m;
        if (i == 0 || m.seconds < best.seconds)
            best = m;
    }
    return best;
}

// The measured child: a quick scan of the image with its folder tree built,
// as the application runs it; prints the linked record count last.
int ScanChild(const QString &image)
{
    MDevice *device = CreateDevice(7);
    QString path = image;
    if (!device->Open(&path) || device->GetFileSystemType() != MFS_NTFS)
        return 1;
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    BenchCallback cb;
    fm->SetCallback(&cb);
    device->LoadClusterMap();
    MNTFSDelete scan(device, &cb);
    scan.Run();
    fm->FinishTree();
    std::printf("%llu\n", (unsigned long long)fm->LinkedCount());
    std::fflush(stdout);
    // The process ends here: its peak is what the scan needed.
    std::_Exit(0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--scan-child")
        return ScanChild(QString::fromLocal8Bit(argv[2]));
    QString image = argc > 1 ? QString::fromLocal8Bit(argv[1])
                             : QStringLiteral(FM_FIXTURE_DIR "/ntfs_bench_105k.img");
    if (!QFile::exists(image)) {
        std::printf("building %s (once) ...\n", qPrintable(image));
        std::fflush(stdout);
        const QString script = QStringLiteral(FM_SOURCE_DIR "/bench/ntfs_scan/make_bench_image.sh");
        if (QProcess::execute("/bin/sh", {script, image}) != 0) {
            std::fprintf(stderr, "image build failed (needs root, mkntfs, ntfs-3g)\n");
            return 1;
        }
    }
    // The baseline: an empty volume of the same size, scanned the same way.
    const QString empty = image + ".empty";
    if (!QFile::exists(empty)) {
        const QString make = QString("truncate -s %1 '%2' && mkntfs -F -Q -q -s 512 -c 4096 '%2' >/dev/null 2>&1")
                                 .arg(QFileInfo(image).size())
                                 .arg(empty);
        if (QProcess::execute("/bin/sh", {"-c", make}) != 0) {
            std::fprintf(stderr, "empty volume build failed (needs mkntfs)\n");
            return 1;
        }
    }

    MDevice *device = CreateDevice(7);
    QString path = image;
    if (!device->Open(&path) || device->GetFileSystemType() != MFS_NTFS) {
        std::fprintf(stderr, "%s does not open as NTFS\n", qPrintable(image));
        return 1;
    }
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    BenchCallback cb;
    fm->SetCallback(&cb);

    QElapsedTimer timer;
    timer.start();
    MNTFSDelete scan(device, &cb);
    scan.Run();
    const double scanSeconds = timer.nsecsElapsed() / 1e9;
    fm->FinishTree();
    const double totalSeconds = timer.nsecsElapsed() / 1e9;
    const MNTFSDelete::Stats &s = scan.stats();

    const QString self = QCoreApplication::applicationFilePath();
    const fmbench::Measured engine = Best({self, "--scan-child", image});
    const fmbench::Measured emptyRun = Best({self, "--scan-child", empty});
    const fmbench::Measured fls = Best({"fls", "-r", "-p", image});

    std::printf("image: %s (%llu MFT records, %llu listed)\n", qPrintable(image),
                (unsigned long long)s.recordSlots, (unsigned long long)s.recordsPosted);
    std::printf("in process  : scan %.3f s, with tree build %.3f s; %llu records linked\n", scanSeconds,
                totalSeconds, (unsigned long long)fm->LinkedCount());
    if (engine.ok) {
        std::printf("engine      : %.3f s = %.0f records/s; peak %ld KiB%s (quick scan with its tree, whole process)\n",
                    engine.seconds, s.recordSlots / engine.seconds, engine.peakKb,
                    engine.peakExact ? "" : " (rusage: counts the bench's own pages)");
    } else {
        std::printf("engine      : the measured child failed\n");
    }
    if (fls.ok) {
        std::printf("fls -r -p   : %.3f s = %.0f records/s (%ld lines); peak %ld KiB%s\n", fls.seconds,
                    s.recordSlots / fls.seconds, fls.lines, fls.peakKb,
                    fls.peakExact ? "" : " (rusage: counts the bench's own pages)");
    } else {
        std::printf("fls -r -p   : not available\n");
    }
    if (engine.ok && fls.ok && fls.peakKb > 0)
        std::printf("peak ratio  : %.2f x fls (goal: at most 2); time ratio %.2f x fls\n",
                    double(engine.peakKb) / double(fls.peakKb), engine.seconds / fls.seconds);
    if (engine.ok && emptyRun.ok) {
        const quint64 linked = engine.output.trimmed().split('\n').last().toULongLong()
            - emptyRun.output.trimmed().split('\n').last().toULongLong();
        std::printf("empty volume: peak %ld KiB\n", emptyRun.peakKb);
        if (linked)
            std::printf("per record  : %.0f bytes beyond the empty volume over %llu records\n",
                        double(engine.peakKb - emptyRun.peakKb) * 1024.0 / double(linked),
                        (unsigned long long)linked);
    }
    fm->Clear();
    delete device;
    return 0;
}

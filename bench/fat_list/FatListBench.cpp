// Benchmark: listing a FAT32 volume of 20,000 files (and 2,000 deleted ones)
// from its image file and from a read-only loop device of the same image,
// as the quick scan lists it (the cluster map, the deleted-file scan, the
// folder tree), next to The Sleuth Kit's `fls -r -p` on the same two.
// Every leg runs as a process of its own, measured from outside the same
// way, FM_BENCH_ROUNDS times (default 5) in turn; each leg's fastest and
// median wall time are printed. A loop device is read as a disk is, past
// the page cache (O_DIRECT), so each read is a trip to the device; the
// reads each listing made are counted from outside (strace's count of
// pread64 calls, one run each, apart from the timed runs).
// The engine's children also time their listing alone (from the open to
// the folder tree), apart from the start and end of the process.
// Goals: from the device in at most 1.1 times the time from the file, and
// at most a tenth of 2,490 reads (the count before the FAT was read in
// windows). Needs root (loop devices) and, for the counts, strace.
//
// usage: fat_list_bench [IMAGE]   (built once with make_fat_list_image.sh when missing)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "MeasuredRun.h"
#include "QuietCallback.h"
#include "device/MDevice.h"
#include "filemodel/MDeleteScans.h"
#include "filemodel/MFileManager.h"

namespace {

// The measured child: the quick scan's listing of the volume at `path` (an
// image file or a device node, opened as the engine opens an image);
// prints the linked record count.
int ListChild(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString p = path;
    if (!device->Open(&p) || device->GetFileSystemType() != MFS_FAT32)
        return 1;
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    fmtest::FinishTrackingCallback cb;
    fm->SetCallback(&cb);
    device->LoadClusterMap();
    IMScan *scan = CreateFat32DeleteScan(device, &cb);
    scan->Run();
    scan->Release();
    cb.finished = true;
    fm->FinishTree();
    // The listing alone (open to tree), then the count.
    std::printf("%.6f\n%llu\n", double(timer.nsecsElapsed()) / 1e9, (unsigned long long)fm->LinkedCount());
    std::fflush(stdout);
    std::_Exit(0);
}

QByteArray Run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// pread64 calls of one run of the command, from strace's summary; -1 without strace.
long CountReads(const QStringList &command)
{
    const QString summary = QCoreApplication::applicationDirPath() + "/fat_list_bench.strace";
    QProcess p;
    p.start("strace", QStringList{"-f", "-qq", "-c", "-e", "trace=pread64,preadv,preadv2", "-o", summary} + command);
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        return -1;
    QFile f(summary);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long calls = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "% time seconds usecs/call calls [errors] syscall"
        if (fields.size() >= 5 && fields.last().startsWith("pread"))
            calls += fields.at(3).toLong();
    }
    f.remove();
    return calls;
}

struct Leg {
    const char *name;
    QStringList command;
    std::vector<double> seconds;
    std::vector<double> listing; // the engine's listing alone, as it timed itself
    QByteArray output;
    long reads = -1;
    bool failed = false;
};

double Fastest(const std::vector<double> &v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--list-child")
        return ListChild(QString::fromLocal8Bit(argv[2]));
    const QString image = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                   : QStringLiteral(FM_FIXTURE_DIR "/fat_list_bench_20k.img");
    if (!QFile::exists(image)) {
        std::printf("building %s (once) ...\n", qPrintable(image));
        std::fflush(stdout);
        const QString script = QStringLiteral(FM_SOURCE_DIR "/bench/fat_list/make_fat_list_image.sh");
        if (QProcess::execute("/bin/sh", {script, image}) != 0) {
            std::fprintf(stderr, "image build failed (needs mkfs.vfat, mtools, python3)\n");
            return 1;
        }
    }
    const QString node = QString::fromUtf8(Run("losetup", {"--find", "--show", "-r", image})).trimmed();
    if (node.isEmpty()) {
        std::fprintf(stderr, "no loop device (needs root)\n");
        return 1;
    }
    // The image is read once so the file legs find it cached, as a loop
    // device's backing file is.
    QProcess::execute("sh", {"-c", QString("cat '%1' > /dev/null").arg(image)});
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<Leg> legs{
        {"engine, image file ", {self, "--list-child", image}, {}, {}, {}, -1, false},
        {"engine, loop device", {self, "--list-child", node}, {}, {}, {}, -1, false},
        {"fls -r -p, image   ", {"fls", "-r", "-p", "-f", "fat32", image}, {}, {}, {}, -1, false},
        {"fls -r -p, device  ", {"fls", "-r", "-p", "-f", "fat32", node}, {}, {}, {}, -1, false},
    };
    const int rounds = qMax(1, qEnvironmentVariableIsSet("FM_BENCH_ROUNDS")
                                   ? qEnvironmentVariableIntValue("FM_BENCH_ROUNDS") : 5);
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d:", round);
        for (Leg &leg : legs) {
            if (leg.failed)
                continue;
            const fmbench::Measured m = fmbench::RunMeasured(leg.command);
            if (!m.ok) {
                leg.failed = true;
                continue;
            }
            leg.seconds.push_back(m.seconds);
            leg.output = m.output;
            const QList<QByteArray> lines = m.output.trimmed().split('\n');
            if (lines.size() == 2)
                leg.listing.push_back(lines.first().toDouble());
            std::printf("  %.3f s", m.seconds);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    for (Leg &leg : legs)
        if (!leg.failed)
            leg.reads = CountReads(leg.command);
    Run("losetup", {"-d", node});

    std::printf("image: %s (device %s)\n", qPrintable(image), qPrintable(node));
    for (const Leg &leg : legs) {
        if (leg.failed) {
            std::printf("%s: failed or not available\n", leg.name);
            continue;
        }
        const bool engine = leg.command.size() > 1 && leg.command.at(1) == "--list-child";
        std::printf("%s: fastest %.3f s, median %.3f s, %ld reads (pread64)%s%s\n", leg.name, Fastest(leg.seconds),
                    Median(leg.seconds), leg.reads, engine ? ", records linked " : "",
                    engine ? leg.output.trimmed().split('\n').last().constData() : "");
        if (!leg.listing.empty())
            std::printf("%s  the listing alone: fastest %.3f s, median %.3f s\n", leg.name, Fastest(leg.listing),
                        Median(leg.listing));
    }
    if (!legs[0].failed && !legs[1].failed)
        std::printf("engine device / file: fastest %.2f, median %.2f (goal: at most 1.1); device reads %ld "
                    "(goal: at most 249)\n",
                    Fastest(legs[1].seconds) / Fastest(legs[0].seconds), Median(legs[1].seconds) / Median(legs[0].seconds),
                    legs[1].reads);
    if (!legs[0].listing.empty() && !legs[1].listing.empty())
        std::printf("the listing alone, device / file: fastest %.2f, median %.2f (goal: at most 1.1)\n",
                    Fastest(legs[1].listing) / Fastest(legs[0].listing), Median(legs[1].listing) / Median(legs[0].listing));
    if (!legs[2].failed && !legs[3].failed)
        std::printf("fls device / file: fastest %.2f, median %.2f\n", Fastest(legs[3].seconds) / Fastest(legs[2].seconds),
                    Median(legs[3].seconds) / Median(legs[2].seconds));
    return 0;
}

// Raw-search benchmark.
//
//   bench_rawsearch [DIR]
//
// Builds (once, as root) two 1 GiB disk images in DIR (default
// /var/tmp/fm_bench_rawsearch) holding NTFS, FAT32 and exFAT partitions of
// 1,000 files each: one whose partition table is zeroed, one whose boot
// sectors are zeroed as well. For each image, page-cached, it prints:
//   - the engine's raw search (scan type 9: carving and the lost-volume
//     search): seconds, MB/s, the volumes it made and how many of the
//     1,000 files each lists with its name and folder, peak memory;
//   - the same read with carving alone, to show what the search adds;
//   - TestDisk (`testdisk /log /cmd IMAGE partition_i386,analyze,search`):
//     seconds and the partitions it proposes.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanState.h"
#include "QuietCallback.h"

namespace {

using BenchCallback = fmtest::QuietCallback;

long PeakRssMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// Files listed as FolderNN/fileNN.bin below the volume's root.
int CountBenchFiles(MFileManager *fm, MFileID folder, const QString &prefix, int depth)
{
    if (depth > 8)
        return 0;
    int n = 0;
    MFileID child = 0;
    if (!fm->GetFirstChild(folder, &child))
        return 0;
    static const QRegularExpression name(QStringLiteral("^Folder\\d\\d/file\\d\\d\\.bin$"));
    for (int guard = 0; child && guard < 1000000; ++guard) {
        const MFileRecord *r = MFileRecord::FromId(child);
        const QString path = prefix.isEmpty() ? r->Name : prefix + QLatin1Char('/') + r->Name;
        if (IsFolderRecord(r))
            n += CountBenchFiles(fm, child, path, depth + 1);
        else if (name.match(path).hasMatch())
            ++n;
        MFileID next = 0;
        if (!fm->GetNextSibling(child, &next))
            break;
        child = next;
    }
    return n;
}

struct Run {
    double seconds = 0;
    QStringList volumes;
};

Run RunEngine(const QString &image, const QList<int> &analyzers)
{
    Run out;
    SetCurrentScanType(ScanType_Raw);
    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString path = image;
    if (!device->Open(&path)) {
        delete device;
        return out;
    }
    BenchCallback cb;
    static_cast<MFileManager *>(device->GetFileManager())->SetCallback(&cb);
    MDeepPlan plan = PlanDeepScan(ScanType_Raw, device->GetFileSystemType());
    IMScan *scan = CreateDeepScan(device, &cb, plan.deepType, plan.analyzerMode, analyzers);
    QElapsedTimer t;
    t.start();
    scan->Run();
    out.seconds = t.nsecsElapsed() / 1e9;
    IMDevice *raw = static_cast<MDeep *>(scan)->RawSearchDevice();
    for (IMDevice *v = raw ? raw->GetFirstChild() : nullptr; v; v = v->GetNextSibling()) {
        auto *fm = static_cast<MFileManager *>(v->GetFileManager());
        fm->FinishTree();
        MFileID root = 0;
        const int files = fm->GetRoot(&root) ? CountBenchFiles(fm, root, QString(), 0) : 0;
        quint64 a = 0, e = 0;
        v->GetRange(&a, &e);
        out.volumes << QStringLiteral("%1@%2MiB:%3/1000").arg(MDevice::FileSystemName(v->GetFileSystemType())).arg(a >> 20).arg(files);
    }
    scan->Release();
    delete device;
    return out;
}

Run RunTestDisk(const QString &image)
{
    Run out;
    QTemporaryDir tmp;
    QProcess p;
    p.setWorkingDirectory(tmp.path());
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("testdisk"), {"/log", "/cmd", image, "partition_i386,analyze,search"});
    if (!p.waitForFinished(600000))
        return out;
    out.seconds = t.nsecsElapsed() / 1e9;
    QFile log(tmp.path() + "/testdisk.log");
    if (!log.open(QIODevice::ReadOnly))
        return out;
    // The partitions of the last proposal: lines like " 1 * HPFS - NTFS  0 32 33 ...".
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split('\n');
    const int last = lines.lastIndexOf(QStringLiteral("interface_write()"));
    static const QRegularExpression entry(QStringLiteral("^ \\d [*PLEDR] (.+?)\\s{2,}"));
    for (int i = last + 1; last >= 0 && i < lines.size(); ++i) {
        const auto m = entry.match(lines[i]);
        if (m.hasMatch())
            out.volumes << m.captured(1).trimmed();
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/var/tmp/fm_bench_rawsearch");
    if (QProcess::execute("bash", {FM_SOURCE_DIR "/bench/rawsearch/make_raw_bench_image.sh", dir}) != 0) {
        std::fprintf(stderr, "building the images failed (needs root, ntfs-3g, mtools, exfat-fuse)\n");
        return 1;
    }
    const bool haveTestDisk = QProcess::execute("sh", {"-c", "command -v testdisk >/dev/null"}) == 0;
    for (const char *name : {"table.img", "noboot.img"}) {
        const QString image = dir + QLatin1Char('/') + QLatin1String(name);
        const double mb = QFileInfo(image).size() / 1e6;
        QProcess::execute("sh", {"-c", "cat '" + image + "' >/dev/null"});
        std::printf("== %s (%.0f MB, page-cached)\n", name, mb);
        const Run search = RunEngine(image, {MAnalyzer_Carve, MAnalyzer_RawSearch});
        std::printf("%-22s %7.2f s %8.0f MB/s  peak %ld MiB  volumes: %s\n", "engine raw search", search.seconds,
                    mb / search.seconds, PeakRssMiB(), qPrintable(search.volumes.join(QStringLiteral(", "))));
        const Run carve = RunEngine(image, {MAnalyzer_Carve});
        std::printf("%-22s %7.2f s %8.0f MB/s\n", "engine carving only", carve.seconds, mb / carve.seconds);
        if (haveTestDisk) {
            const Run td = RunTestDisk(image);
            std::printf("%-22s %7.2f s %8.0f MB/s  partitions: %s\n", "testdisk search", td.seconds,
                        td.seconds > 0 ? mb / td.seconds : 0.0, qPrintable(td.volumes.join(QStringLiteral(", "))));
        } else {
            std::printf("testdisk not installed: no peer figures\n");
        }
    }
    return 0;
}

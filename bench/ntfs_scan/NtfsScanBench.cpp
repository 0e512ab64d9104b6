// Benchmark: the NTFS deleted-file scan over an image with more than 100,000
// files, next to The Sleuth Kit's `fls -r -p` on the same image. Prints MFT
// records per second, and the peak memory of a quick scan (with its folder
// tree) and of fls, both measured from outside as separate processes, with
// the memory per record beyond the scan of an empty volume of the same size.
//
// usage: ntfs_scan_bench [IMAGE]   (built once with make_bench_image.sh when missing)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "QuietCallback.h"
#include "device/ntfs/MNTFSDelete.h"

namespace {

using BenchCallback = fmtest::FinishTrackingCallback;

// Runs a program with its output counted line by line and reports its wall
// time, output lines and peak memory as the kernel accounts it (wait4), so
// the engine and fls are measured the same way, from outside.
bool RunMeasured(const QStringList &command, double *seconds, long *lines, long *rssKb, QByteArray *lastLine = nullptr)
{
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        close(pipefd[1]);
        std::vector<QByteArray> args;
        for (const QString &a : command)
            args.push_back(QFile::encodeName(a));
        std::vector<char *> argv;
        for (QByteArray &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    char buffer[65536];
    long count = 0;
    QByteArray tail;
    ssize_t n;
    while ((n = read(pipefd[0], buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            count += buffer[i] == '\n';
        tail.append(buffer, int(n));
        if (tail.size() > 4096)
            tail = tail.right(4096);
    }
    close(pipefd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    *seconds = timer.nsecsElapsed() / 1e9;
    *lines = count;
    *rssKb = usage.ru_maxrss;
    if (lastLine)
        *lastLine = tail.trimmed().split('\n').last();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    double engineSeconds = 0, emptySeconds = 0;
    long engineLines = 0, engineRss = 0, emptyLines = 0, emptyRss = 0;
    QByteArray linkedText, emptyLinkedText;
    const bool engineOk =
        RunMeasured({self, "--scan-child", image}, &engineSeconds, &engineLines, &engineRss, &linkedText);
    const bool emptyOk =
        RunMeasured({self, "--scan-child", empty}, &emptySeconds, &emptyLines, &emptyRss, &emptyLinkedText);
    double flsSeconds = 0;
    long flsLines = 0, flsRss = 0;
    const bool flsOk = RunMeasured({"fls", "-r", "-p", image}, &flsSeconds, &flsLines, &flsRss);

    std::printf("image: %s\n", qPrintable(image));
    std::printf("engine scan : %llu MFT records (%llu listed) in %.3f s = %.0f records/s; with tree build %.3f s "
                "= %.0f records/s; %llu records linked\n",
                (unsigned long long)s.recordSlots, (unsigned long long)s.recordsPosted, scanSeconds,
                s.recordSlots / scanSeconds, totalSeconds, s.recordSlots / totalSeconds,
                (unsigned long long)fm->LinkedCount());
    if (engineOk && emptyOk) {
        const quint64 linked = linkedText.toULongLong() - emptyLinkedText.toULongLong();
        std::printf("engine peak : %ld KiB for the quick scan with its tree (empty volume: %ld KiB)\n", engineRss,
                    emptyRss);
        if (linked)
            std::printf("per record  : %.0f bytes beyond the empty volume over %llu records\n",
                        double(engineRss - emptyRss) * 1024.0 / double(linked), (unsigned long long)linked);
    } else {
        std::printf("engine peak : the measured child failed\n");
    }
    if (flsOk)
        std::printf("fls -r -p   : %ld lines in %.3f s = %.0f records/s (same MFT); peak %ld KiB\n", flsLines,
                    flsSeconds, s.recordSlots / flsSeconds, flsRss);
    else
        std::printf("fls -r -p   : not available\n");
    fm->Clear();
    delete device;
    return 0;
}

// Benchmark: the NTFS deleted-file scan over an image with more than 100,000
// files, next to The Sleuth Kit's `fls -r -p` on the same image. Prints MFT
// records per second and peak memory (maxrss) of both.
//
// usage: ntfs_scan_bench [IMAGE]   (built once with make_bench_image.sh when missing)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "MDevice.h"
#include "MFileManager.h"
#include "QuietCallback.h"
#include "MNTFSDelete.h"

namespace {

using BenchCallback = fmtest::FinishTrackingCallback;

long MaxRssKb(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Runs fls and reports its wall time, output lines and peak memory.
bool RunFls(const QString &image, double *seconds, long *lines, long *rssKb)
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
        const QByteArray path = QFile::encodeName(image);
        execlp("fls", "fls", "-r", "-p", path.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(pipefd[1]);
    char buffer[65536];
    long count = 0;
    ssize_t n;
    while ((n = read(pipefd[0], buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            count += buffer[i] == '\n';
    }
    close(pipefd[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    *seconds = timer.nsecsElapsed() / 1e9;
    *lines = count;
    *rssKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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
    const long engineRss = MaxRssKb(RUSAGE_SELF);
    const MNTFSDelete::Stats &s = scan.stats();

    double flsSeconds = 0;
    long flsLines = 0, flsRss = 0;
    const bool flsOk = RunFls(image, &flsSeconds, &flsLines, &flsRss);

    std::printf("image: %s\n", qPrintable(image));
    std::printf("engine scan : %llu MFT records (%llu listed) in %.3f s = %.0f records/s; with tree build %.3f s "
                "= %.0f records/s; %llu records linked; peak RSS %ld KiB\n",
                (unsigned long long)s.recordSlots, (unsigned long long)s.recordsPosted, scanSeconds,
                s.recordSlots / scanSeconds, totalSeconds, s.recordSlots / totalSeconds,
                (unsigned long long)fm->LinkedCount(), engineRss);
    if (flsOk)
        std::printf("fls -r -p   : %ld lines in %.3f s = %.0f records/s (same MFT); peak RSS %ld KiB\n", flsLines,
                    flsSeconds, s.recordSlots / flsSeconds, flsRss);
    else
        std::printf("fls -r -p   : not available\n");
    fm->Clear();
    delete device;
    return 0;
}

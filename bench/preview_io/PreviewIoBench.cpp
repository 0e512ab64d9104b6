// Data-channel benchmark.
//
//   bench_preview_io [DIR]
//
// Builds (once) a FAT32 image in DIR (default /var/tmp/fm_bench_preview_io)
// holding one 200 MiB file, scans it with the engine, serves it with
// MIODeviceServer on 127.0.0.1:3765 and reads it whole through MIOFile (the
// worker's client, 16 MiB per request), three times page-cached. Next to it:
// dd reading the same bytes of the image (the file's clusters are
// contiguous in a fresh image) with 16 MiB blocks.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MIODevice.h"
#include "MIODeviceClient.h"
#include "MIODeviceServer.h"
#include "ScanTestSupport.h"
#include "system/ChildProcess.h"

namespace {

// 200 MiB is 209715200 bytes, the figure the image script passes to head; the two must change
// together, since dd is told to read this many bytes from the file's start.
constexpr qint64 kFileSize = 200LL * 1024 * 1024;

// Returns the path of the image, or an empty string when the script fails, which main takes as the
// signal to stop.
QString makeImage(const QString &dir)
{
    const QString image = dir + "/preview_io_fat32.img";
    // Existence alone decides reuse: the script builds under a .tmp name and renames last, so a
    // build that broke off leaves nothing under this name. After a change to the script, the old
    // image must be deleted by hand.
    if (QFile::exists(image))
        return image;
    QDir().mkpath(dir);
    // The image path arrives as $1, which spares quoting it inside the script. mkfs.vfat counts in
    // KiB, so 262144 makes a 256 MiB volume, with room for the 200 MiB file and the FATs.
    const QString script = R"(set -eu
img=$1; w=$(mktemp -d); trap 'rm -rf "$w"' EXIT
head -c 209715200 /dev/urandom > "$w/big.bin"
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 262144 >/dev/null
MTOOLS_SKIP_CHECK=1 mcopy -i "$img.tmp" "$w/big.bin" ::/big.bin
mv "$img.tmp" "$img"
)";
    QByteArray out;
    // The second "sh" fills $0, so that image lands in $1.
    if (fmtest::Run("sh", {"-c", script, "sh", image}, &out) != 0) {
        std::fprintf(stderr, "image script failed: %s\n", out.constData());
        return {};
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-bench-drive");
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/var/tmp/fm_bench_preview_io");
    const QString image = makeImage(dir);
    if (image.isEmpty())
        return 1;
    scantest::Engine engine;
    engine.SetUp();
    QString why;
    IMDevice *device = engine.ok ? scantest::OpenImageUnit(image, &why) : nullptr;
    if (!device) {
        std::fprintf(stderr, "engine: %s\n", qPrintable(why));
        return 1;
    }
    scantest::RecordingSink sink;
    MCallBack cb(&sink);
    scantest::ScanRunner runner(scantest::Engine::sdk, &cb);
    runner.start(device, 1);
    runner.wait(600000);
    scantest::WaitForQuietIntake(&sink);
    MFileID id = 0;
    const auto files = scantest::EngineFiles(device->GetFileManager());
    // The comparison ignores case because FAT keeps short names in upper case. With no match id
    // stays 0, which the check below rejects.
    for (auto it = files.begin(); it != files.end(); ++it)
        if (it.value().endsWith("big.bin", Qt::CaseInsensitive))
            id = it.key();
    quint64 firstByte = 0;
    if (!id || !device->GetFileManager()->GetFirstClusterOffset(id, &firstByte)) {
        std::fprintf(stderr, "the scan did not list big.bin\n");
        return 1;
    }

    // The engine read alone (what the server does per request), for comparison.
    for (int round = 1; round <= 2; ++round) {
        MIODevice direct(id);
        direct.open(QIODevice::ReadOnly);
        QByteArray buffer(16 * 1024 * 1024, Qt::Uninitialized);
        QElapsedTimer clock;
        clock.start();
        qint64 got = 0;
        qint64 n = 0;
        // Ends on 0 (end of file) as well as on -1 (error), so a read that broke off shows only as
        // a byte count below 209715200.
        while ((n = direct.read(buffer.data(), buffer.size())) > 0)
            got += n;
        const qint64 ms = clock.elapsed();
        // MB are decimal here: 209715200 bytes in 100 ms print as 2097.2 MB/s. A time of 0 ms
        // prints 0.0 instead of dividing by zero.
        std::printf("engine read round %d: %lld bytes in %lld ms = %.1f MB/s\n", round, static_cast<long long>(got),
                    static_cast<long long>(ms), ms ? got / 1e6 / (ms / 1000.0) : 0.0);
    }

    MIODeviceServer server;
    if (!server.start(iodata::kDefaultPort)) {
        std::fprintf(stderr, "port 3765 is taken\n");
        return 1;
    }
    fmplat::RegisterChild(::getpid(), ::geteuid()); // this process is its own client
    // The server answers on this (the main) thread; the reader runs on another.
    std::printf("file: 200 MiB on FAT32 (%s)\n", qPrintable(image));
    for (int round = 1; round <= 3; ++round) {
        qint64 got = 0;
        qint64 ms = 0;
        // The lambda writes got and ms by reference without a lock; this thread reads them only
        // once the reader has finished. If the open fails, both stay 0 and the round prints 0
        // bytes.
        QThread *reader = QThread::create([&] {
            MIODeviceClient *client = MIODeviceClient::instance();
            client->ensureStarted();
            MIOFile file(qint64(id), client);
            if (!file.open(QIODevice::ReadOnly))
                return;
            QElapsedTimer clock;
            clock.start();
            QByteArray buffer(16 * 1024 * 1024, Qt::Uninitialized);
            qint64 n = 0;
            while ((n = file.read(buffer.data(), buffer.size())) > 0)
                got += n;
            ms = clock.elapsed();
        });
        reader->start();
        // Waiting with QThread::wait() would block the event loop the server answers from, and the
        // reader would hang on its first request. Each call handles events for at most about 10 ms
        // before the thread is checked again.
        while (!reader->isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        delete reader;
        std::printf("iodata round %d: %lld bytes in %lld ms = %.1f MB/s\n", round, static_cast<long long>(got),
                    static_cast<long long>(ms), ms ? got / 1e6 / (ms / 1000.0) : 0.0);
    }
    for (int round = 1; round <= 3; ++round) {
        QElapsedTimer clock;
        // Started before the process is, so dd's time includes its launch.
        clock.start();
        QProcess dd;
        // The two flags make skip and count bytes rather than 16 MiB blocks: the file need not
        // start on a block boundary, and its length is 12.5 blocks.
        dd.start("dd", {"if=" + image, "of=/dev/null", "bs=16M", "iflag=skip_bytes,count_bytes",
                        QStringLiteral("skip=%1").arg(firstByte), QStringLiteral("count=%1").arg(kFileSize)});
        dd.waitForFinished(600000);
        const qint64 ms = clock.elapsed();
        std::printf("dd round %d: %lld bytes in %lld ms = %.1f MB/s\n", round, static_cast<long long>(kFileSize),
                    static_cast<long long>(ms), ms ? kFileSize / 1e6 / (ms / 1000.0) : 0.0);
    }
    // The server reads through the engine, so it stops first.
    server.stop();
    engine.TearDown();
    return 0;
}

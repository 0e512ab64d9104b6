// Hex-search benchmark.
//
//   bench_hexsearch [DIR]
//
// Makes (once) a 1 GiB image of pseudo-random bytes in DIR (default
// /var/tmp/fm_bench_hexsearch) that never holds the pattern, reads it once to
// have it page-cached, then prints the forward search's MB/s over the whole
// image (no match: every byte compared), through the engine's device with
// 512-byte sectors as the sector viewer reads it, next to
// `LC_ALL=C grep -c -aF PATTERN IMAGE` on the same file.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>

#include "MFindHex.h"
#include "device/MDevice.h"

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/var/tmp/fm_bench_hexsearch");
    QDir().mkpath(dir);
    const QString image = dir + "/random_1g.img";
    const qint64 size = 1LL << 30;
    const QByteArray pattern = "fennmark-needle-\x01\x02";
    if (QFile(image).size() != size) {
        QFile f(image);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        QRandomGenerator rng(42);
        QByteArray chunk(1 << 20, 0);
        for (qint64 done = 0; done < size; done += chunk.size()) {
            rng.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
            f.write(chunk);
        }
    }
    QProcess::execute("sh", {"-c", QString("cat '%1' > /dev/null").arg(image)});

    MDevice *device = CreateDevice(MDeviceKind_ImageOpening);
    QString path = image;
    if (!device->Open(&path)) {
        std::printf("the engine did not open %s\n", qPrintable(image));
        return 1;
    }
    HexSearch search;
    search.total = qint64(device->GetSize());
    search.unit = int(device->GetSectorSize());
    search.pattern = pattern;
    search.start = 0;
    search.forward = true;
    search.read = [device](qint64 position, char *destination, int length) {
        return device->Read(quint64(position), destination, quint32(length), 0, true);
    };
    QElapsedTimer t;
    t.start();
    const qint64 hit = search.run();
    const double ours = t.nsecsElapsed() / 1e9;

    t.restart();
    QProcess grep;
    grep.setProcessEnvironment([] {
        auto e = QProcessEnvironment::systemEnvironment();
        e.insert("LC_ALL", "C");
        return e;
    }());
    grep.start("grep", {"-c", "-aF", QString::fromLatin1(pattern), image});
    grep.waitForFinished(-1);
    const double theirs = t.nsecsElapsed() / 1e9;
    const double mb = double(size) / 1e6;
    std::printf("image %s, %lld bytes, pattern of %d bytes, no match\n", qPrintable(image), size, int(pattern.size()));
    std::printf("hex search (engine device, 512-byte sectors): %.2f s, %.0f MB/s, result %lld\n", ours, mb / ours,
                hit);
    std::printf("LC_ALL=C grep -c -aF:                          %.2f s, %.0f MB/s, count %s\n", theirs, mb / theirs,
                grep.readAllStandardOutput().trimmed().constData());
    device->Release();
    return 0;
}

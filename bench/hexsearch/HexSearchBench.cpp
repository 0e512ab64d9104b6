// Hex-search benchmark.
//
//   bench_hexsearch [DIR]
//
// Makes (once) a 1 GiB image of pseudo-random bytes in DIR (default
// /var/tmp/fm_bench_hexsearch) that never holds the pattern, reads it once to
// have it page-cached, then prints the forward search's MB/s over the whole
// image (no match: every byte compared), through the engine's device with
// 512-byte sectors as the sector viewer reads it, next to
// `LC_ALL=C grep -c -aF PATTERN IMAGE` on the same file. Each runs
// FM_BENCH_ROUNDS times (default 5), in turn; every round is printed, then
// the fastest and the median of each and their ratio (goal: at most 1).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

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
    search.read = HexSearch::deviceReader(device);
    const auto grepOnce = [&](QByteArray *count) {
        QElapsedTimer t;
        t.start();
        QProcess grep;
        grep.setProcessEnvironment([] {
            auto e = QProcessEnvironment::systemEnvironment();
            e.insert("LC_ALL", "C");
            return e;
        }());
        grep.start("grep", {"-c", "-aF", QString::fromLatin1(pattern), image});
        grep.waitForFinished(-1);
        *count = grep.readAllStandardOutput().trimmed();
        return t.nsecsElapsed() / 1e9;
    };
    const int rounds = qMax(1, qEnvironmentVariableIsSet("FM_BENCH_ROUNDS")
                                   ? qEnvironmentVariableIntValue("FM_BENCH_ROUNDS") : 5);
    std::vector<double> ours, theirs;
    qint64 hit = -2;
    QByteArray count;
    for (int round = 1; round <= rounds; ++round) {
        QElapsedTimer t;
        t.start();
        hit = search.run();
        ours.push_back(t.nsecsElapsed() / 1e9);
        theirs.push_back(grepOnce(&count));
        std::printf("round %d: hex search %.3f s, grep %.3f s\n", round, ours.back(), theirs.back());
        std::fflush(stdout);
    }
    const auto fastest = [](std::vector<double> v) { return *std::min_element(v.begin(), v.end()); };
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double mb = double(size) / 1e6;
    std::printf("image %s, %lld bytes, pattern of %d bytes, no match; %lld-byte reads\n", qPrintable(image), size,
                int(pattern.size()), search.blockBytes() + search.overlap());
    std::printf("hex search (engine device, 512-byte sectors): fastest %.3f s (%.0f MB/s), median %.3f s, result %lld\n",
                fastest(ours), mb / fastest(ours), median(ours), hit);
    std::printf("LC_ALL=C grep -c -aF:                          fastest %.3f s (%.0f MB/s), median %.3f s, count %s\n",
                fastest(theirs), mb / fastest(theirs), median(theirs), count.constData());
    std::printf("hex search / grep: fastest %.2f, median %.2f (goal: at most 1)\n", fastest(ours) / fastest(theirs),
                median(ours) / median(theirs));
    device->Release();
    return 0;
}

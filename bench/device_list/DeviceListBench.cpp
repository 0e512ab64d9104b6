// Device-list benchmark: attaches N = 0, 32, 64 and 128 small idle loop
// devices (a partition table with a FAT volume and a RAW partition, an
// empty disk, a FAT volume without a table, a table with one RAW partition,
// in turn) and prints the time of one device list through the engine's root
// object (GetKrintoObj()->GetDeviceList with a refresh, nothing known of the
// devices before) beside the time of probing each of the same block devices
// (disks and partitions) once with `blkid -p`, one run per device (blkid -p
// given many devices stops at the first it finds nothing on); the cost of
// each extra device over the list of none; and the requests sent to the
// device-call helper, those of them a survey did not answer, and the helpers
// started, per listing. "list ms" is the median of kListings listings, each
// served by the helper the one before left (a running program's refresh);
// "cold ms" is one listing that starts its helper (a program's first). The
// engine opens the first 50 disks (MDiskEnum::kMaxDrives); the storage
// layer lists and probes them all.
// Goal: at most 0.1 of the blkid pass and at most 2 ms per extra device.
//
// With --stress, every figure is taken again while `stress-ng --cpu <cores>`
// runs beside both. With --stuck, it also times an engine client that lists
// the machine and quick-scans a small image file, once with no disk, then
// with a disk whose reads never answer as the machine's one disk: the first
// such client waits out the probe's limit, the ones after it (new
// processes each) find that disk noted and wait for nothing.
//
// With --client, it instead runs a new engine client (fm_image_scan_client:
// it lists the machine, then quick-scans a 50-MiB image) beside 64 idle loop
// devices: the system calls per device node its listing costs, counted with
// `strace -f -c` (the client and its device-call helper) against the same
// client with no devices, and the time of that scan against the same scan
// without the listing, on a quiet machine and beside `stress-ng --cpu 8`.
// Goal: at most 40 calls per idle node, and at most 1.5 times the scan
// without the listing.
//
//   device_list_bench [--stress] [--stuck] [N ...]
//   device_list_bench --client
//       (needs root, losetup, sfdisk, mkfs.vfat; stress-ng for --stress and
//        --client, strace for --client, /dev/fuse for --stuck)
//
// Every loop device is detached before the next N and at the end.
#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <vector>
#include <cstdio>

#include "LoopDeviceSet.h"
#include "StuckDisk.h"
#include "device/MDiskEnum.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

// Listings per figure; the median is taken.
constexpr int kListings = 5;

struct Figures {
    double engineMs = 0;
    double coldMs = 0;
    double blkidMs = 0;
    quint64 requests = 0;
    quint64 misses = 0;
    quint64 starts = 0;
    int devices = 0;
    int listed = 0;
};

bool measure(IMKrinto *root, int n, Figures *out)
{
    fmtest::LoopDeviceSet set(QStringLiteral("/var/tmp/fm_bench_device_list"), n);
    if (!set.ok()) {
        std::fprintf(stderr, "could not attach %d loop devices\n", n);
        return false;
    }
    out->devices = int(set.nodes().size());
    // With no device the list holds nothing of the machine either: the
    // fixed cost of a listing.
    qputenv("FM_PHYSICAL_DRIVES", n > 0 ? set.disks().join(':').toUtf8() : QByteArray("/nonexistent-fm-bench"));

    QElapsedTimer timer;
    timer.start();
    for (const QString &node : set.nodes()) {
        QProcess blkid;
        blkid.start(QStringLiteral("blkid"), {QStringLiteral("-p"), node});
        blkid.waitForFinished(60000);
    }
    out->blkidMs = double(timer.nsecsElapsed()) / 1e6;

    // A program's first listing starts the device-call helper, whose first
    // probes are slow; later listings find the helper the last one left.
    fmplat::EndSpareDeviceHelper();
    fmplat::ForgetDevice(QString());
    {
        QList<IMDevice *> *list = nullptr;
        timer.restart();
        root->GetDeviceList(nullptr, &list, true);
        out->coldMs = double(timer.nsecsElapsed()) / 1e6;
        GetEnumObject()->ReleaseAll();
    }
    // A listing beside other work varies from one to the next by more than
    // the cost of the devices: the median of a few, each from nothing.
    std::vector<double> times;
    for (int round = 0; round < kListings; ++round) {
        fmplat::ForgetDevice(QString());
        const quint64 requests = fmplat::DeviceHelperRequests();
        const quint64 misses = fmplat::DeviceHelperMisses();
        const quint64 starts = fmplat::DeviceHelperStarts();
        QList<IMDevice *> *list = nullptr;
        timer.restart();
        root->GetDeviceList(nullptr, &list, true);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        out->requests = fmplat::DeviceHelperRequests() - requests;
        out->misses = fmplat::DeviceHelperMisses() - misses;
        out->starts = fmplat::DeviceHelperStarts() - starts;
        out->listed = list ? int(list->size()) : 0;
        // The next listing makes its devices anew.
        GetEnumObject()->ReleaseAll();
    }
    std::sort(times.begin(), times.end());
    out->engineMs = times[times.size() / 2];
    // The engine lists the first MDiskEnum::kMaxDrives disks (the storage
    // layer surveys them all).
    if (out->listed < std::min(n, int(MDiskEnum::kMaxDrives)))
        std::fprintf(stderr, "only %d devices listed for %d disks\n", out->listed, n);
    // The devices go before their loop devices do.
    GetEnumObject()->ReleaseAll();
    return true;
}

// Lists and measures each N; false when a figure misses its goal at the last N.
bool table(IMKrinto *root, const QList<int> &sizes, const char *title, bool *failed)
{
    std::printf("%s\n", title);
    std::printf("%6s %8s %11s %11s %7s %12s %9s %7s %7s %11s %7s %12s\n", "N", "devices", "list ms", "blkid -p ms",
                "ratio", "ms/extra dev", "requests", "misses", "starts", "cold ms", "ratio", "ms/extra dev");
    double baseMs = -1, coldBaseMs = -1;
    bool met = true;
    for (int n : sizes) {
        Figures f;
        if (!measure(root, n, &f)) {
            *failed = true;
            return false;
        }
        if (n == 0) {
            baseMs = f.engineMs;
            coldBaseMs = f.coldMs;
        }
        const bool comparable = f.devices > 0 && f.blkidMs > 0;
        const double ratio = comparable ? f.engineMs / f.blkidMs : 0;
        const double perDevice = n > 0 && baseMs >= 0 ? (f.engineMs - baseMs) / n : 0;
        char ratioText[32] = "-", perText[32] = "-";
        if (comparable)
            std::snprintf(ratioText, sizeof ratioText, "%.3f", ratio);
        if (n > 0 && baseMs >= 0)
            std::snprintf(perText, sizeof perText, "%.2f", perDevice);
        char coldRatioText[32] = "-", coldPerText[32] = "-";
        if (comparable)
            std::snprintf(coldRatioText, sizeof coldRatioText, "%.3f", f.coldMs / f.blkidMs);
        if (n > 0 && coldBaseMs >= 0)
            std::snprintf(coldPerText, sizeof coldPerText, "%.2f", (f.coldMs - coldBaseMs) / n);
        std::printf("%6d %8d %11.1f %11.1f %7s %12s %9llu %7llu %7llu %11.1f %7s %12s\n", n, f.devices, f.engineMs,
                    f.blkidMs, ratioText, perText, static_cast<unsigned long long>(f.requests),
                    static_cast<unsigned long long>(f.misses), static_cast<unsigned long long>(f.starts), f.coldMs,
                    coldRatioText, coldPerText);
        std::fflush(stdout);
        if (n > 0 && (ratio > 0.1 || (baseMs >= 0 && perDevice > 2.0)))
            met = false;
    }
    return met;
}

// Seconds of one run of the image-scan client with `drives` as the machine's disks.
double clientSeconds(const QString &image, const QString &drives)
{
    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FM_PHYSICAL_DRIVES"), drives);
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer timer;
    timer.start();
    client.start(QStringLiteral(FM_IMAGE_SCAN_CLIENT), {image});
    if (!client.waitForFinished(300000) || client.exitCode() != 0) {
        client.kill();
        client.waitForFinished();
        return -1;
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

// What one run of the image-scan client (and the device-call helper it
// starts) asks the kernel, counted by `strace -f -c`: the total and the
// count of each call.
bool clientCalls(const QString &image, const QString &drives, quint64 *total, QMap<QString, quint64> *byCall)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("calls.txt"));
    QProcess strace;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FM_PHYSICAL_DRIVES"), drives);
    strace.setProcessEnvironment(env);
    strace.setProcessChannelMode(QProcess::MergedChannels);
    strace.start(QStringLiteral("strace"), {QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), out,
                                            QStringLiteral(FM_IMAGE_SCAN_CLIENT), image});
    if (!strace.waitForFinished(300000) || strace.exitCode() != 0)
        return false;
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // "% time  seconds  usecs/call  calls  errors  syscall"; the last line is the total.
    *total = 0;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5 || !fields[0].contains('.'))
            continue;
        bool ok = false;
        const quint64 calls = fields[3].toULongLong(&ok);
        if (!ok)
            continue;
        const QString name = QString::fromLatin1(fields.last());
        if (name == QLatin1String("total"))
            *total = calls;
        else
            byCall->insert(name, calls);
    }
    return *total > 0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// A new engine client's quick scan of a small image, beside n idle loop
// devices: the system calls per device node the listing costs (the client
// with the devices against the client with none), and the time of the scan
// as it is (the client lists the devices first) against the same scan
// without the listing, median of kClientRuns runs each.
constexpr int kClientRuns = 7;

bool clientFigures(int n, bool stress)
{
    QTemporaryDir dir(QStringLiteral("/var/tmp/fm_bench_client_XXXXXX"));
    const QString image = dir.filePath(QStringLiteral("small.img"));
    if (fmtest::Shell(QStringLiteral("truncate -s 50M '%1' && mkfs.vfat -n SMALL '%1' >/dev/null").arg(image)) != 0) {
        std::fprintf(stderr, "could not make the image\n");
        return false;
    }
    fmtest::LoopDeviceSet set(QStringLiteral("/var/tmp/fm_bench_device_list"), n);
    if (!set.ok()) {
        std::fprintf(stderr, "could not attach %d loop devices\n", n);
        return false;
    }
    QProcess load;
    if (stress) {
        load.start(QStringLiteral("stress-ng"),
                   {QStringLiteral("--cpu"), QStringLiteral("8"), QStringLiteral("--quiet")});
        if (!load.waitForStarted()) {
            std::fprintf(stderr, "stress-ng did not start\n");
            return false;
        }
        QThread::msleep(1000);
    }
    // Idle: udev's own probes of the new devices are over.
    fmtest::Run(QStringLiteral("udevadm"), {QStringLiteral("settle")}, nullptr, 60000);
    const QString drives = set.disks().join(':');
    const QString none = QStringLiteral("/nonexistent-fm-bench");
    const int nodes = int(set.nodes().size());
    // The first client to list the new devices reads them; the ones after
    // find them idle (nothing happened to them since).
    quint64 first = 0, with = 0, without = 0;
    QMap<QString, quint64> firstCalls, withCalls, withoutCalls;
    // A probe that ran out of time (a loaded machine, slowed down further by
    // strace) is made again by the next client: one more client lists them
    // before the idle figure is taken.
    if (!clientCalls(image, drives, &first, &firstCalls) || clientSeconds(image, drives) < 0 ||
        !clientCalls(image, drives, &with, &withCalls) || !clientCalls(image, none, &without, &withoutCalls)) {
        std::fprintf(stderr, "strace of the image-scan client failed\n");
        if (stress)
            load.kill();
        return false;
    }
    const double perNode = (double(with) - double(without)) / nodes;
    std::printf("image-scan client with %d idle loop devices (%d nodes)%s: %.1f system calls per node "
                "(%llu in all, %llu without devices); the first to list them: %.1f per node\n",
                n, nodes, stress ? " beside stress-ng --cpu 8" : "", perNode, static_cast<unsigned long long>(with), static_cast<unsigned long long>(without),
                (double(first) - double(without)) / nodes);
    QList<QPair<qint64, QString>> extra;
    for (auto it = withCalls.constBegin(); it != withCalls.constEnd(); ++it)
        extra.append({qint64(it.value()) - qint64(withoutCalls.value(it.key())), it.key()});
    std::sort(extra.begin(), extra.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList top;
    for (int i = 0; i < extra.size() && i < 8; ++i)
        top << QStringLiteral("%1 %2").arg(extra[i].second).arg(double(extra[i].first) / nodes, 0, 'f', 1);
    std::printf("  per node: %s\n", qPrintable(top.join(QStringLiteral(", "))));

    std::vector<double> asIs, bare;
    for (int run = 0; run < kClientRuns; ++run) {
        asIs.push_back(clientSeconds(image, drives));
        bare.push_back(clientSeconds(image, none));
    }
    if (stress) {
        load.terminate();
        if (!load.waitForFinished(10000)) {
            load.kill();
            load.waitForFinished();
        }
    }
    const double a = median(asIs), b = median(bare);
    const double ratio = b > 0 ? a / b : 0;
    std::printf("  quick scan of a 50-MiB image%s: %.3f s as it is, %.3f s without the listing: %.2fx\n",
                stress ? " beside stress-ng --cpu 8" : "", a, b, ratio);
    std::fflush(stdout);
    return a > 0 && b > 0 && perNode <= 40 && ratio <= 1.5;
}

bool stuckFigures()
{
    QTemporaryDir dir(QStringLiteral("/var/tmp/fm_bench_stuck_XXXXXX"));
    const QString image = dir.filePath(QStringLiteral("small.img"));
    if (fmtest::Shell(QStringLiteral("truncate -s 6M '%1' && mkfs.vfat -n SMALL '%1' >/dev/null").arg(image)) != 0) {
        std::fprintf(stderr, "could not make the image\n");
        return false;
    }
    const double without = clientSeconds(image, QStringLiteral("/nonexistent-fm-bench"));
    fmtest::StuckDisk stuck(dir.filePath(QStringLiteral("stuck")), 24 << 20);
    if (!stuck.ok()) {
        std::fprintf(stderr, "no stuck disk: %s\n", qPrintable(stuck.error()));
        return false;
    }
    // The first client waits out the probe's limit for the disk; the ones
    // after it find the note its helper keeps and wait for nothing.
    const double first = clientSeconds(image, stuck.node());
    std::vector<double> later;
    for (int run = 0; run < kClientRuns; ++run)
        later.push_back(clientSeconds(image, stuck.node()));
    const double next = median(later);
    std::printf("image-scan client: %.2f s without a disk; with one that never answers: %.2f s the first "
                "(%+.2f s), %.2f s each after it (median of %d, %+.2f s)\n",
                without, first, first - without, next, kClientRuns, next - without);
    return without >= 0 && first >= 0 && next >= 0 && first - without <= 1.5 && next - without <= 0.5;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!fmtest::IsRoot()) {
        std::fprintf(stderr, "device_list_bench needs root (loop devices)\n");
        return 2;
    }
    QList<int> sizes;
    bool stress = false, stuck = false, client = false;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--stress"))
            stress = true;
        else if (arg == QLatin1String("--stuck"))
            stuck = true;
        else if (arg == QLatin1String("--client"))
            client = true;
        else
            sizes << arg.toInt();
    }
    if (client) {
        // Only the client's figures: 64 idle devices, quiet, then beside the load.
        const bool quiet = clientFigures(64, false);
        const bool loaded = clientFigures(64, true);
        if (!quiet || !loaded)
            std::printf("a figure missed its goal (40 system calls per node, 1.5x the scan without the listing)\n");
        return quiet && loaded ? 0 : 1;
    }
    if (sizes.isEmpty())
        sizes = {0, 32, 64, 128};
    if (!sizes.contains(0))
        sizes.prepend(0); // the base each extra device is measured against
    IMKrinto *root = GetKrintoObj();
    if (!root)
        return 1;
    bool failed = false;
    bool met = table(root, sizes, "quiet machine", &failed);
    if (stress && !failed) {
        const int cores = QThread::idealThreadCount();
        QProcess load;
        load.start(QStringLiteral("stress-ng"), {QStringLiteral("--cpu"), QString::number(cores), QStringLiteral("--quiet")});
        if (!load.waitForStarted()) {
            std::fprintf(stderr, "stress-ng did not start\n");
            return 1;
        }
        QThread::msleep(1000);
        const QString title = QStringLiteral("beside stress-ng --cpu %1").arg(cores);
        met = table(root, sizes, title.toUtf8().constData(), &failed) && met;
        load.terminate();
        if (!load.waitForFinished(10000)) {
            load.kill();
            load.waitForFinished();
        }
    }
    if (stuck && !failed)
        met = stuckFigures() && met;
    qunsetenv("FM_PHYSICAL_DRIVES");
    if (failed)
        return 1;
    if (!met)
        std::printf("a figure missed its goal (0.1 of the blkid pass, 2 ms per extra device, 1.5 s for a stuck disk)\n");
    return met ? 0 : 1;
}

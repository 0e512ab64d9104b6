// Direct reads: the engine reads disks past the kernel's page cache (O_DIRECT,
// in large aligned pieces), so what it reads is the medium's own. This
// benchmark shows what that costs, on a loop disk whose backing file is
// page-cached (a disk faster than most real ones, so any overhead shows):
//
//   bench_direct_read [IMAGE [GIB]]
//
// Builds (once) an image of GIB GiB (default 2): noise with zeroed gaps and
// a JPEG-like header every few MiB for the carver to follow. Then, per round
// (FM_BENCH_ROUNDS, default 5):
//   - `dd if=DISK iflag=direct bs=1M of=/dev/null`, and the same buffered
//     (the loop disk's own cache dropped first, as a disk not read before);
//   - the deep scan's driver without analyzers (its reading alone) and with
//     the signature carving (analyzer 1, records posted and the folder tree
//     built), reading as the product reads, and the same over a buffered
//     descriptor of the same disk (the read path before direct reads: pread
//     through the page cache);
//   - a whole-disk image (SaveImage) into a file beside IMAGE, direct and
//     buffered the same way, next to `dd iflag=direct bs=1M conv=fsync` of
//     the disk into the same folder.
// Goals: the deep scan's reading at least 0.9 of dd's direct read, the image
// at least 0.9 of dd's direct copy, and every direct leg no slower than the
// same leg read buffered; the carving scan is shown against dd as well, its
// own work included. Each leg's fastest round and its median are printed.
// Needs root (loop devices).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "FmTestSupport.h"
#include "QuietCallback.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "device/MImageBlock.h"
#include "filemodel/MFileManager.h"
#include "krinto/Krinto.h"
#include "storage/BlockCalls.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

double Seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

bool BuildImage(const QString &path, quint64 bytes)
{
    QFile f(path + ".tmp");
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    quint64 state = 0x9E3779B97F4A7C15ull;
    QByteArray chunk(int(MiB), '\0');
    for (quint64 at = 0; at < bytes; at += MiB) {
        auto *p = reinterpret_cast<quint64 *>(chunk.data());
        for (int i = 0; i < chunk.size() / 8; ++i) {
            state ^= state << 13;
            state ^= state >> 7;
            state ^= state << 17;
            p[i] = state;
        }
        // A zeroed gap in every eighth MiB, a JPEG start every fourth.
        if ((at / MiB) % 8 == 3)
            std::memset(chunk.data(), 0, chunk.size() / 2);
        if ((at / MiB) % 4 == 1) {
            static const char jpeg[] = "\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01";
            std::memcpy(chunk.data() + 4096, jpeg, sizeof jpeg - 1);
        }
        if (f.write(chunk) != chunk.size())
            return false;
    }
    f.close();
    return QFile::rename(path + ".tmp", path);
}

// A disk device of the engine on the loop node; `buffered`: read through a
// descriptor of its own with plain pread (the page cache), as before.
struct Disk {
    MDevice *device = nullptr;
    int fd = -1;
    ~Disk()
    {
        delete device;
        if (fd >= 0)
            ::close(fd);
    }
};

// The loop disk's own cache is dropped: every leg starts with a disk nobody read.
void DropCache(const QString &node) { fmtest::Run("blockdev", {"--flushbufs", node}); }

bool OpenDisk(const QString &node, bool buffered, Disk *disk)
{
    DropCache(node);
    disk->device = CreateDevice(MDeviceKind_Disk);
    if (buffered) {
        disk->fd = ::open(QFile::encodeName(node).constData(), O_RDONLY | O_CLOEXEC);
        if (disk->fd < 0)
            return false;
        MDeviceHandle::Source source;
        source.length = fmplat::block::DeviceBytes(disk->fd);
        const int fd = disk->fd;
        source.read = [fd](quint64 offset, void *buffer, quint32 length) -> qint64 {
            const ssize_t n = ::pread(fd, buffer, length, off_t(offset));
            return n;
        };
        disk->device->Handle().SetSource(std::move(source));
    }
    QString path = node;
    return disk->device->Open(&path);
}

// The deep scan's driver with the given analyzers (none: its reading alone).
double ScanSeconds(const QString &node, bool buffered, const QList<int> &analyzers, int *files)
{
    Disk disk;
    if (!OpenDisk(node, buffered, &disk))
        return -1;
    fmtest::FinishTrackingCallback cb;
    QElapsedTimer t;
    t.start();
    IMScan *scan = CreateDeepScan(disk.device, &cb, 0, 0, analyzers);
    scan->Run();
    scan->Release();
    *files = 0;
    for (IMDevice *c = disk.device->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetDisplayName().compare(QLatin1String("Deep"), Qt::CaseInsensitive) == 0) {
            auto *fm = static_cast<MFileManager *>(c->GetFileManager());
            cb.finished = true;
            fm->FinishTree();
            *files = int(fm->LinkedCount());
        }
    return Seconds(t);
}

double ImageSeconds(const QString &node, bool buffered, const QString &target)
{
    QFile::remove(target);
    Disk disk;
    if (!OpenDisk(node, buffered, &disk))
        return -1;
    fmtest::QuietCallback cb;
    QElapsedTimer t;
    t.start();
    const bool ok = SaveDeviceImage(disk.device, target, &cb);
    const double s = Seconds(t);
    QFile::remove(target);
    return ok ? s : -1;
}

double ShellSeconds(const QString &script)
{
    QElapsedTimer t;
    t.start();
    return fmtest::Shell(script) == 0 ? Seconds(t) : -1;
}

// One leg's times over the rounds: the fastest, and the median (the machine
// may be busy with other work, which slows some rounds of some legs).
struct Leg {
    explicit Leg(const char *n) : name(n) {}
    const char *name;
    std::vector<double> times;
    double last = -1;
    void take(double s)
    {
        last = s;
        if (s > 0)
            times.push_back(s);
    }
    double best() const { return times.empty() ? -1 : *std::min_element(times.begin(), times.end()); }
    double median() const
    {
        if (times.empty())
            return -1;
        std::vector<double> t = times;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (!fmtest::IsRoot()) {
        std::printf("direct-read bench: needs root (loop devices)\n");
        return 0;
    }
    const QStringList args = app.arguments();
    const QString image = args.size() > 1 ? args[1] : QDir::tempPath() + "/fm_bench_direct_read.img";
    const quint64 gib = args.size() > 2 ? args[2].toULongLong() : 2;
    if (QFileInfo(image).size() != qint64(gib * 1024 * MiB)) {
        std::printf("building %s (%llu GiB)...\n", qPrintable(image), gib);
        std::fflush(stdout);
        if (!BuildImage(image, gib * 1024 * MiB))
            return 1;
    }
    fmtest::LoopDevice loop(image);
    if (!loop.ok())
        return 1;
    const QString node = loop.node();
    const double bytes = double(QFileInfo(image).size());
    // The backing file stays page-cached: the loop disk is as fast as memory allows.
    fmtest::Shell(QString("cat '%1' >/dev/null").arg(image));
    const QString target = QFileInfo(image).absolutePath() + "/fm_bench_direct_read_target.img";

    const int rounds = qMax(1, qEnvironmentVariableIsSet("FM_BENCH_ROUNDS")
                                   ? qEnvironmentVariableIntValue("FM_BENCH_ROUNDS") : 5);
    Leg ddDirect("dd iflag=direct bs=1M"), ddBuffered("dd bs=1M (buffered)");
    Leg readDirect("deep scan's reading, direct"), readBuffered("deep scan's reading, buffered");
    Leg carveDirect("deep scan, direct"), carveBuffered("deep scan, buffered");
    Leg ddCopy("dd iflag=direct bs=1M conv=fsync");
    Leg imageDirect("image, direct"), imageBuffered("image, buffered");
    int filesDirect = 0, filesBuffered = 0;
    for (int round = 1; round <= rounds; ++round) {
        ddDirect.take(ShellSeconds(QString("dd if=%1 iflag=direct bs=1M of=/dev/null status=none").arg(node)));
        DropCache(node);
        ddBuffered.take(ShellSeconds(QString("dd if=%1 bs=1M of=/dev/null status=none").arg(node)));
        int none = 0;
        readDirect.take(ScanSeconds(node, false, {}, &none));
        readBuffered.take(ScanSeconds(node, true, {}, &none));
        carveDirect.take(ScanSeconds(node, false, {1}, &filesDirect));
        carveBuffered.take(ScanSeconds(node, true, {1}, &filesBuffered));
        QFile::remove(target);
        ddCopy.take(ShellSeconds(
            QString("dd if=%1 iflag=direct bs=1M of='%2' conv=fsync status=none").arg(node, target)));
        QFile::remove(target);
        imageDirect.take(ImageSeconds(node, false, target));
        imageBuffered.take(ImageSeconds(node, true, target));
        std::printf("round %d: dd direct %.2f s, buffered %.2f s; reading direct %.2f s, buffered %.2f s; "
                    "scan direct %.2f s, buffered %.2f s; dd copy %.2f s, image direct %.2f s, buffered %.2f s\n",
                    round, ddDirect.last, ddBuffered.last, readDirect.last, readBuffered.last, carveDirect.last,
                    carveBuffered.last, ddCopy.last, imageDirect.last, imageBuffered.last);
        std::fflush(stdout);
    }

    std::printf("\n%s, %.2f GiB, %d rounds:          fastest             median\n", qPrintable(node),
                bytes / (1024.0 * MiB), rounds);
    for (const Leg *leg : {&ddDirect, &ddBuffered, &readDirect, &readBuffered, &carveDirect, &carveBuffered,
                           &ddCopy, &imageDirect, &imageBuffered}) {
        if (leg->times.empty())
            std::printf("%-36s failed\n", leg->name);
        else
            std::printf("%-36s %6.0f MB/s %5.2f s  %6.0f MB/s %5.2f s\n", leg->name, bytes / 1e6 / leg->best(),
                        leg->best(), bytes / 1e6 / leg->median(), leg->median());
    }
    std::printf("carved records: %d direct, %d buffered\n", filesDirect, filesBuffered);
    std::printf("ratios of the medians (of the fastest rounds):\n");
    const auto ratio = [](const Leg &a, const Leg &b, const char *what) {
        if (a.times.empty() || b.times.empty())
            return;
        std::printf("%-50s %.2f (%.2f)\n", what, b.median() / a.median(), b.best() / a.best());
    };
    ratio(readDirect, ddDirect, "deep scan's reading direct / dd direct read");
    ratio(readDirect, readBuffered, "deep scan's reading direct / buffered");
    ratio(carveDirect, ddDirect, "deep scan direct / dd direct read (with carving)");
    ratio(carveDirect, carveBuffered, "deep scan direct / buffered");
    ratio(imageDirect, ddCopy, "image direct / dd direct copy");
    ratio(imageDirect, imageBuffered, "image direct / buffered");
    std::printf("goals: the reading and the image at least 0.9 of dd direct, every direct leg at least 1 of its "
                "buffered one\n");
    return 0;
}

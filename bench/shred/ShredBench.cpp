// Shredding speed: the shredder over a 1 GiB file (overwrite, flush to disk,
// truncate, rename, delete) next to `shred -n1 -u` of a file of the same size
// in the same folder (random bytes), and `shred -n0 -z -u` (one pass of zeros). Each file is written and flushed first, so both tools
// overwrite allocated blocks. The shredder's file goes onto its list as the
// shred page puts it there: through the path check, with its place recorded.
// usage: shred_bench [FOLDER] [MiB]
#include "MShredFile.h"
#include "PathSafeDetect.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <unistd.h>

namespace {

bool makeFile(const QString &path, qint64 mib)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray chunk(1 << 20, 'x');
    for (qint64 i = 0; i < mib; ++i)
        if (f.write(chunk) != chunk.size())
            return false;
    f.flush();
    ::fsync(f.handle());
    return true;
}

double mbPerSecond(qint64 mib, qint64 ms) { return ms > 0 ? mib * 1048576.0 / 1e6 / (ms / 1000.0) : 0; }

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(FM_FIXTURE_DIR "/shred_bench");
    const qint64 mib = argc > 2 ? QString::fromLocal8Bit(argv[2]).toLongLong() : 1024;
    QDir().mkpath(folder);
    const QString ours = folder + "/ours.bin";
    const QString peer = folder + "/peer.bin";

    if (!makeFile(ours, mib)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(ours));
        return 1;
    }
    FileDestroyListItem::Item item;
    item.filePath = ours;
    item.fileName = QFileInfo(ours).fileName();
    const QString refusal = PathSafeDetect().detect(ours, &item.location);
    if (!refusal.isEmpty()) {
        std::fprintf(stderr, "%s: %s (choose a folder the shred page accepts)\n", qPrintable(ours), qPrintable(refusal));
        QFile::remove(ours);
        return 1;
    }
    MShredFile shredder;
    int succ = 0, fail = 0;
    QString note;
    QObject::connect(&shredder, &MShredFile::shredOutcome,
                     [&](FileDestroyListItem::Item *, int, const QString &n) { note = n; });
    QObject::connect(&shredder, &MShredFile::shredResult, [&](FileDestroyListItem::Item *, int s, int f) {
        succ = s;
        fail = f;
    });
    QElapsedTimer t;
    t.start();
    shredder.shred({&item}, false);
    const qint64 oursMs = t.elapsed();
    if (succ != 1 || fail != 0)
        std::fprintf(stderr, "not shredded: %s\n", qPrintable(note));

    if (!makeFile(peer, mib)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(peer));
        return 1;
    }
    t.restart();
    const int rc = QProcess::execute("shred", {"-n1", "-u", peer});
    const qint64 peerMs = t.elapsed();

    // The same file once more for one pass of zeros, a constant pattern like ours.
    if (!makeFile(peer, mib))
        return 1;
    t.restart();
    const int rcZero = QProcess::execute("shred", {"-n0", "-z", "-u", peer});
    const qint64 zeroMs = t.elapsed();

    std::printf("file: %lld MiB in %s\n", static_cast<long long>(mib), qPrintable(folder));
    std::printf("Veskar shredder : %6lld ms  %7.1f MB/s  (result %d ok, %d failed)\n", static_cast<long long>(oursMs),
                mbPerSecond(mib, oursMs), succ, fail);
    std::printf("shred -n1 -u    : %6lld ms  %7.1f MB/s  (exit %d)\n", static_cast<long long>(peerMs),
                mbPerSecond(mib, peerMs), rc);
    std::printf("shred -n0 -z -u : %6lld ms  %7.1f MB/s  (exit %d)\n", static_cast<long long>(zeroMs),
                mbPerSecond(mib, zeroMs), rcZero);
    return succ == 1 && fail == 0 && rc == 0 && rcZero == 0 ? 0 : 1;
}

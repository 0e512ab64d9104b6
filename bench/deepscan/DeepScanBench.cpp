// Deep-scan benchmark: the engine's carving next to PhotoRec's, each
// carving the same page-cached image and writing every file it carved.
//
//   bench_deepscan [IMAGE [GIB]]
//
// Builds (once) an image of at least GIB GiB (default 2) holding sample files
// of every family, from under 1 KiB to several MiB (made by LibreOffice,
// GIMP, ffmpeg, the compressors and Python): each round places every sample
// between noise and zeroed gaps, then packs the small ones back to back on
// sector boundaries. It reads the image once so it is page-cached, then, for
// the same image and in one run:
//   - `cat IMAGE >/dev/null`: MB/s
//   - the engine, as a process of its own (`bench_deepscan --engine IMAGE
//     OUT`): the deep scan's signature carving (analyzer 1, records posted
//     to the "Deep" clone's file manager and its folder tree built, as the
//     application scans), then every carved file written below OUT by the
//     recovery worker itself, in its by-type layout (read through the file
//     manager, created exclusively under an unfinished name, synced, and
//     renamed when complete)
//   - PhotoRec (`photorec /d OUT /cmd IMAGE partition_none,fileopt,everything,
//     enable,options,paranoid,wholespace,search`), when installed; PhotoRec
//     syncs nothing, so a `sync -f` of its folder's file system right after
//     it counts in its wall time, as the recovery worker's syncs count in
//     the engine's
// Both are measured from outside the same way: wall time and the process's
// peak memory. Every file either wrote is then compared with the samples: a
// file is byte-identical when it equals a sample placed on the image (counted
// at most as often as that sample was placed). Per family: files placed, and
// for each tool the files it wrote with that extension and those
// byte-identical to a sample of the family.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

#include "FmSamples.h"
#include "MeasuredRun.h"
#include "QuietCallback.h"
#include "RecoveryJob.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepCommon.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

namespace {

constexpr quint64 MiB = 1024 * 1024;

struct Placement {
    quint64 sector;
    int sample;
};

using BenchCallback = fmtest::QuietCallback;

// xorshift noise: fast enough that building the image is bound by the disk.
void FillNoise(QByteArray *b, quint64 *state)
{
    auto *p = reinterpret_cast<quint64 *>(b->data());
    for (int i = 0; i < b->size() / 8; ++i) {
        quint64 x = *state;
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        *state = x;
        p[i] = x;
    }
}

bool BuildImage(const QString &path, const QList<FmSample> &samples, quint64 minBytes, QList<Placement> *placed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    quint64 state = 0x9E3779B97F4A7C15ull;
    QRandomGenerator rng(5);
    quint64 pos = 0;
    QByteArray noise;
    auto writeNoise = [&](int sectors) {
        noise.resize(sectors * 512);
        FillNoise(&noise, &state);
        f.write(noise);
        pos += quint64(noise.size());
    };
    auto writeSample = [&](int i) {
        placed->append({pos / 512, i});
        const QByteArray &b = samples[i].bytes;
        f.write(b);
        pos += quint64(b.size());
        const int tail = int((512 - pos % 512) % 512); // the rest of the last sector
        f.write(QByteArray(tail, 0));
        pos += quint64(tail);
    };
    QList<int> small;
    for (int i = 0; i < samples.size(); ++i)
        if (samples[i].bytes.size() < 64 * 1024)
            small << i;
    writeNoise(64);
    while (pos < minBytes) {
        // Spaced: noise before every file, a zeroed gap after it.
        for (int i = 0; i < samples.size() && pos < minBytes; ++i) {
            writeNoise(1 + int(rng.bounded(16)));
            writeSample(i);
            const int gap = 512 * (1 + int(rng.bounded(8)));
            f.write(QByteArray(gap, 0));
            pos += quint64(gap);
        }
        // Packed: the small files back to back, each on the sector after the
        // one before, in an order that changes from round to round.
        writeNoise(8);
        for (int k = small.size() - 1; k > 0; --k)
            small.swapItemsAt(k, int(rng.bounded(k + 1)));
        for (int i : small)
            writeSample(i);
    }
    writeNoise(64);
    return true;
}

bool SavePlacements(const QString &path, const QList<Placement> &placed)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray text;
    for (const Placement &p : placed)
        text += QByteArray::number(p.sector) + ' ' + QByteArray::number(p.sample) + '\n';
    return f.write(text) == text.size();
}

QList<Placement> LoadPlacements(const QString &path)
{
    QList<Placement> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            out.append({parts[0].toULongLong(), parts[1].toInt()});
    }
    return out;
}

struct Tool {
    int files = 0, identical = 0;
};

struct Family {
    int placed = 0;
    Tool engine, photorec;
};

double Seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

// User and system time of this process so far.
double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The engine's run in its own process: carve, then write every carved file.
int EngineChild(const QString &image, const QString &out)
{
    MDevice *dev = CreateDevice(7);
    QString p = image;
    if (!dev->Open(&p)) {
        fprintf(stderr, "cannot open %s\n", qPrintable(image));
        return 1;
    }
    fmtest::FinishTrackingCallback cb;
    QElapsedTimer t;
    t.start();
    IMScan *scan = CreateDeepScan(dev, &cb, 0, 0, {1});
    scan->Run();
    scan->Release();
    IMDevice *clone = nullptr;
    for (IMDevice *c = dev->GetFirstChild(); c; c = c->GetNextSibling())
        if (c->GetDisplayName().compare(QLatin1String("Deep"), Qt::CaseInsensitive) == 0)
            clone = c;
    if (!clone)
        return 1;
    auto *fm = static_cast<MFileManager *>(clone->GetFileManager());
    cb.finished = true;
    fm->FinishTree();
    const double carveSec = Seconds(t);
    const double carveCpu = CpuSeconds();
    const long carvePeakKb = fmbench::HighWaterKb(getpid());

    // Every carved file, written by the recovery worker itself (each file
    // synced before it takes its final name, as a recovery does).
    t.restart();
    QList<MFileID> ids;
    MFileID root = 0, folder = 0;
    fm->GetRoot(&root);
    for (bool ok = fm->GetFirstChild(root, &folder); ok && folder; ok = fm->GetNextSibling(folder, &folder)) {
        const MFileRecord *f = MFileRecord::FromId(folder);
        if (!(f->Attribute & MATTR_FOLDER) || f->id == MID_NO_PARENT)
            continue;
        MFileID file = 0;
        for (bool more = fm->GetFirstChild(folder, &file); more && file; more = fm->GetNextSibling(file, &file))
            if (MFileRecord::FromId(file)->Attribute & MATTR_FILE)
                ids << file;
    }
    recovery::RecoveryJob job(ids, out + "/FMDR/bench", [fm](MFileID) -> IMFileManager * { return fm; });
    job.keepTree = false;
    job.byType = true;
    job.run();
    const qint64 files = job.completedFiles, bytes = job.completedBytes;
    const double writeSec = Seconds(t);
    printf("carve %.3f\ncarvecpu %.3f\ncarvepeak %ld\nwrite %.3f\nfiles %lld\nbytes %lld\n", carveSec, carveCpu,
           carvePeakKb, writeSec, qlonglong(files), qlonglong(bytes));
    fflush(stdout);
    // The process ends here: the figures are the run's.
    std::_Exit(0);
}

// The files below a folder, by content: sample index (or -1) and extension.
struct Written {
    int sample = -1;
    QString ext;
};

QList<Written> Judge(const QString &folder, const QHash<QByteArray, int> &sampleByHash)
{
    QList<Written> out;
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        if (files.fileName() == QLatin1String("report.xml") || !f.open(QIODevice::ReadOnly))
            continue;
        Written w;
        w.ext = QFileInfo(files.fileName()).suffix().toLower();
        w.sample = sampleByHash.value(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256), -1);
        out.append(w);
    }
    return out;
}

// Counts files per family (by extension) and byte-identical ones per family
// (by sample), each sample at most as often as it was placed.
void Tally(const QList<Written> &written, const QList<FmSample> &samples, const QHash<int, int> &placedBySample,
           QMap<QString, Family> *families, Tool Family::*tool, Tool *total)
{
    QHash<int, int> used;
    for (const Written &w : written) {
        const QString family = families->contains(w.ext) ? w.ext : QStringLiteral("(other)");
        ++((*families)[family].*tool).files;
        ++total->files;
        if (w.sample >= 0 && used[w.sample] < placedBySample.value(w.sample)) {
            ++used[w.sample];
            ++((*families)[samples[w.sample].ext].*tool).identical;
            ++total->identical;
        }
    }
}

void PrintTable(const QMap<QString, Family> &families, bool withPhotorec)
{
    printf("\n%-8s %7s | %-17s | %-17s\n", "", "", "engine", withPhotorec ? "photorec" : "");
    printf("%-8s %7s | %8s %8s | %8s %8s\n", "family", "placed", "files", "ident.", "files", "ident.");
    Family total;
    int behind = 0;
    for (auto it = families.cbegin(); it != families.cend(); ++it) {
        const Family &f = it.value();
        total.placed += f.placed;
        const bool fewer = withPhotorec && f.engine.identical < f.photorec.identical;
        behind += fewer;
        printf("%-8s %7d | %8d %8d | %8d %8d%s\n", qPrintable(it.key()), f.placed, f.engine.files, f.engine.identical,
               f.photorec.files, f.photorec.identical, fewer ? "  <" : "");
    }
    if (withPhotorec)
        printf("families where the engine has fewer byte-identical files than PhotoRec: %d\n", behind);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QLatin1String("--engine"))
        return EngineChild(args[2], args[3]);
    const QString image = args.size() > 1 ? args[1] : QDir::tempPath() + "/fm_bench_deepscan.img";
    const quint64 gib = args.size() > 2 ? args[2].toULongLong() : 2;
    const QList<FmSample> samples = FmMakeSamples(true);
    QCryptographicHash setHash(QCryptographicHash::Sha256);
    for (const FmSample &smp : samples)
        setHash.addData(smp.bytes);
    // The image is made again whenever the samples change.
    const QString placementsPath = image + "." + setHash.result().toHex().left(16) + ".placements";
    if (samples.isEmpty()) {
        fprintf(stderr, "no samples (python3 missing?)\n");
        return 1;
    }
    QHash<QByteArray, int> sampleByHash;
    for (int i = 0; i < samples.size(); ++i)
        sampleByHash.insert(QCryptographicHash::hash(samples[i].bytes, QCryptographicHash::Sha256), i);

    QList<Placement> placed = LoadPlacements(placementsPath);
    if (placed.isEmpty() || QFileInfo(image).size() < qint64(gib * 1024 * MiB)) {
        placed.clear();
        printf("building %s (%llu GiB)...\n", qPrintable(image), gib);
        fflush(stdout);
        if (!BuildImage(image, samples, gib * 1024 * MiB, &placed) || !SavePlacements(placementsPath, placed))
            return 1;
    }
    const quint64 size = quint64(QFileInfo(image).size());
    QHash<int, int> placedBySample;
    QMap<QString, Family> families;
    for (const Placement &pl : placed) {
        ++placedBySample[pl.sample];
        ++families[samples[pl.sample].ext].placed;
    }
    printf("image: %s, %.2f GiB, %d files placed (%d samples)\n", qPrintable(image), double(size) / (1024 * MiB),
           int(placed.size()), int(samples.size()));

    // Page-cache the image, then time a plain sequential read.
    QProcess::execute("sh", {"-c", "cat '" + image + "' >/dev/null"});
    QElapsedTimer t;
    t.start();
    QProcess::execute("sh", {"-c", "cat '" + image + "' >/dev/null"});
    const double catSec = Seconds(t);
    printf("%-9s %6.0f MB/s\n", "cat", double(size) / 1e6 / catSec);
    fflush(stdout);

    // The engine and PhotoRec in turn, each writing into a fresh folder
    // beside the image, `rounds` times; the fastest round of each counts
    // (the machine may be busy with other work meanwhile).
    const int rounds = qMax(1, qEnvironmentVariableIsSet("FM_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("FM_BENCH_ROUNDS") : 3);
    const bool havePhotorec = QProcess::execute("sh", {"-c", "command -v photorec >/dev/null"}) == 0;
    const QString engineOut = image + "_engine";
    const QString photorecOut = image + "_photorec";
    fmbench::Measured engine, photorec;
    double carveSec = 0, carveCpuSec = 0, writeSec = 0;
    long carvePeakKb = 0;
    std::vector<double> carveRounds;
    for (int round = 0; round < rounds; ++round) {
        QProcess::execute("sh", {"-c", "rm -rf '" + engineOut + "' && mkdir -p '" + engineOut + "' && sync -f '" + engineOut + "'"});
        const fmbench::Measured e =
            fmbench::RunMeasured({QCoreApplication::applicationFilePath(), "--engine", image, engineOut});
        if (!e.ok) {
            fprintf(stderr, "the engine's run failed\n");
            return 1;
        }
        double carve = 0, carveCpu = 0, write = 0;
        long peak = 0;
        for (const QByteArray &line : e.output.split('\n')) {
            if (line.startsWith("carve "))
                carve = line.mid(6).toDouble();
            else if (line.startsWith("carvecpu "))
                carveCpu = line.mid(9).toDouble();
            else if (line.startsWith("carvepeak "))
                peak = line.mid(10).toLong();
            else if (line.startsWith("write "))
                write = line.mid(6).toDouble();
        }
        printf("round %d: engine   %6.2f s wall, %6.2f s CPU (carve %.2f s, %.2f s CPU, peak %ld MiB; write %.2f s)\n",
               round + 1, e.seconds, e.cpuSeconds, carve, carveCpu, peak / 1024, write);
        carveRounds.push_back(carve);
        if (round == 0 || e.seconds < engine.seconds) {
            engine = e;
            writeSec = write;
        }
        if (round == 0 || carve < carveSec) {
            carveSec = carve;
            carveCpuSec = carveCpu;
            carvePeakKb = peak;
        }
        if (!havePhotorec)
            continue;
        QProcess::execute("sh", {"-c", "rm -rf '" + photorecOut + "' '" + photorecOut + ".'* && mkdir -p '"
                                           + photorecOut + "' && sync -f '" + photorecOut + "'"});
        // PhotoRec numbers its folders: OUT.1, OUT.2, ...
        fmbench::Measured p = fmbench::RunMeasured(
            {"photorec", "/d", photorecOut + "/", "/cmd", image,
             "partition_none,fileopt,everything,enable,options,paranoid,wholespace,search"});
        QElapsedTimer synced;
        synced.start();
        // Only the file system it wrote to (syncfs), as the recovery worker
        // syncs only its own files: a machine-wide sync would also wait for
        // other disks.
        QProcess::execute("sync", {"-f", photorecOut});
        const double syncSec = Seconds(synced);
        p.seconds += syncSec;
        printf("round %d: photorec %6.2f s wall (sync after it %.2f s), %6.2f s CPU\n", round + 1, p.seconds,
               syncSec, p.cpuSeconds);
        if (round == 0 || p.seconds < photorec.seconds)
            photorec = p;
        fflush(stdout);
    }
    Tool engineTotal, photorecTotal;
    Tally(Judge(engineOut, sampleByHash), samples, placedBySample, &families, &Family::engine, &engineTotal);
    if (havePhotorec) {
        QDirIterator dirs(QFileInfo(photorecOut).dir().path(), {QFileInfo(photorecOut).fileName() + "*"}, QDir::Dirs);
        while (dirs.hasNext())
            Tally(Judge(dirs.next(), sampleByHash), samples, placedBySample, &families, &Family::photorec,
                  &photorecTotal);
    }

    printf("\nfastest of %d rounds, carving and writing every carved file:\n", rounds);
    printf("%-9s %6.0f MB/s  %6.2f s (%.2f s CPU; carve %.2f s = %.0f MB/s, write %.2f s)  %5d files  "
           "%5d byte-identical  peak %ld MiB\n",
           "engine", double(size) / 1e6 / engine.seconds, engine.seconds, engine.cpuSeconds, carveSec,
           double(size) / 1e6 / carveSec, writeSec, engineTotal.files, engineTotal.identical, engine.peakKb / 1024);
    if (havePhotorec)
        printf("%-9s %6.0f MB/s  %6.2f s (%.2f s CPU)  %5d files  %5d byte-identical  peak %ld MiB\n", "photorec",
               double(size) / 1e6 / photorec.seconds, photorec.seconds, photorec.cpuSeconds, photorecTotal.files,
               photorecTotal.identical, photorec.peakKb / 1024);
    else
        printf("%-9s not installed (package testdisk)\n", "photorec");
    std::sort(carveRounds.begin(), carveRounds.end());
    printf("carving alone: fastest %.2f s (%.2f s CPU, peak %ld MiB), median %.2f s, slowest %.2f s\n", carveSec,
           carveCpuSec, carvePeakKb / 1024, carveRounds[carveRounds.size() / 2], carveRounds.back());
    if (havePhotorec)
        printf("peak memory / PhotoRec's: %.2f (goal: at most 1)\n", double(engine.peakKb) / double(photorec.peakKb));
    if (havePhotorec)
        printf("engine time / PhotoRec time: %.2f wall, %.2f CPU (goal: at most 1)\n",
               engine.seconds / photorec.seconds, engine.cpuSeconds / photorec.cpuSeconds);
    PrintTable(families, havePhotorec);
    return 0;
}

// Deep-scan benchmark.
//
//   bench_deepscan [IMAGE [GIB]]
//
// Builds (once) an image of at least GIB GiB (default 2) holding sample files
// of every family, from under 1 KiB to several MiB (made by LibreOffice,
// GIMP, ffmpeg, the compressors and Python): each round places every sample
// between noise and zeroed gaps, then packs the small ones back to back on
// sector boundaries. It reads the image once so it is page-cached, then
// prints for the same image:
//   - `cat IMAGE >/dev/null`: MB/s
//   - the engine's deep scan (signature carving, analyzer 1): MB/s, files
//     carved, byte-identical files, peak memory
//   - PhotoRec (`photorec /d OUT /cmd IMAGE partition_none,fileopt,everything,
//     enable,options,paranoid,wholespace,search`), when installed: MB/s, files,
//     byte-identical files
//   - per family: files placed, and carved byte-identical with their exact
//     size by the engine and by PhotoRec.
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
#include <sys/resource.h>

#include "FmSamples.h"
#include "QuietCallback.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepCommon.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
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

struct Family {
    int placed = 0, engine = 0, photorec = 0;
};

// Files placed and carved byte-identical with their exact size, per family.
void PrintFamilies(const QMap<QString, Family> &families, bool withPhotorec)
{
    printf("\n%-8s %8s %8s %9s\n", "family", "placed", "engine", withPhotorec ? "photorec" : "");
    Family total;
    int fewer = 0;
    for (auto it = families.cbegin(); it != families.cend(); ++it) {
        const Family &f = it.value();
        total.placed += f.placed;
        total.engine += f.engine;
        total.photorec += f.photorec;
        const bool behind = withPhotorec && f.engine < f.photorec;
        fewer += behind;
        if (withPhotorec)
            printf("%-8s %8d %8d %9d%s\n", qPrintable(it.key()), f.placed, f.engine, f.photorec, behind ? "  <" : "");
        else
            printf("%-8s %8d %8d\n", qPrintable(it.key()), f.placed, f.engine);
    }
    printf("%-8s %8d %8d %9s\n", "total", total.placed, total.engine,
           withPhotorec ? qPrintable(QString::number(total.photorec)) : "");
    if (withPhotorec)
        printf("families where the engine has fewer than PhotoRec: %d\n", fewer);
}

double Seconds(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e9; }

long PeakRssKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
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
    QHash<quint64, int> sampleAtSector;
    for (const Placement &p : placed)
        sampleAtSector.insert(p.sector, p.sample);
    printf("image: %s, %.2f GiB, %d files placed (%d samples)\n", qPrintable(image), double(size) / (1024 * MiB),
           int(placed.size()), int(samples.size()));

    // Page-cache the image, then time a plain sequential read.
    QProcess::execute("sh", {"-c", "cat '" + image + "' >/dev/null"});
    QElapsedTimer t;
    t.start();
    QProcess::execute("sh", {"-c", "cat '" + image + "' >/dev/null"});
    const double catSec = Seconds(t);
    printf("%-10s %8.0f MB/s\n", "cat", double(size) / 1e6 / catSec);
    fflush(stdout);

    // The engine's deep scan on its own image device.
    std::vector<std::pair<quint64, quint64>> carved;
    carved.reserve(size_t(placed.size()) * 2);
    SetCarveRecordSink([&](IMFileManager *, MFileRecord *r, int) {
        if (r->Attribute & MATTR_FILE)
            carved.emplace_back(r->entryOffset, r->Size);
        IsRegisteredRecord(r, true);
        FreeExtentList(r->extents);
        delete r;
    });
    MDevice *dev = CreateDevice(7);
    QString p = image;
    if (!dev->Open(&p)) {
        fprintf(stderr, "cannot open %s\n", qPrintable(image));
        return 1;
    }
    BenchCallback cb;
    const long rssBefore = PeakRssKiB();
    t.restart();
    IMScan *scan = CreateDeepScan(dev, &cb, 0, 0, {1});
    scan->Run();
    const double carveSec = Seconds(t);
    scan->Release();
    SetCarveRecordSink(nullptr);

    int identical = 0;
    QMap<QString, Family> families;
    for (const Placement &pl : placed)
        ++families[samples[pl.sample].ext].placed;
    QFile in(image);
    in.open(QIODevice::ReadOnly);
    for (const auto &[start, len] : carved) {
        auto it = sampleAtSector.find(start / 512);
        if (it == sampleAtSector.end() || quint64(samples[*it].bytes.size()) != len)
            continue;
        in.seek(qint64(start));
        if (in.read(qint64(len)) == samples[*it].bytes) {
            ++identical;
            ++families[samples[*it].ext].engine;
        }
    }
    printf("%-10s %8.0f MB/s  %7d files carved  %7d byte-identical  peak memory %ld MiB (%ld MiB before)\n",
           "engine", double(size) / 1e6 / carveSec, int(carved.size()), identical, PeakRssKiB() / 1024,
           rssBefore / 1024);
    fflush(stdout);
    dev->Release();

    // PhotoRec on the same image.
    const bool havePhotorec = QProcess::execute("sh", {"-c", "command -v photorec >/dev/null"}) == 0;
    if (!havePhotorec) {
        printf("%-10s not installed (package testdisk)\n", "photorec");
        PrintFamilies(families, false);
        return 0;
    }
    const QString out = image + "_photorec";
    QProcess::execute("sh", {"-c", "rm -rf '" + out + "' && mkdir -p '" + out + "'"});
    t.restart();
    QProcess pr;
    pr.setProcessChannelMode(QProcess::MergedChannels);
    pr.start("photorec", {"/d", out + "/", "/cmd", image,
                          "partition_none,fileopt,everything,enable,options,paranoid,wholespace,search"});
    pr.waitForFinished(-1);
    const double prSec = Seconds(t);
    int prFiles = 0, prIdentical = 0;
    QHash<int, int> prBySample;
    QHash<int, int> placedBySample;
    for (const Placement &pl : placed)
        ++placedBySample[pl.sample];
    QDirIterator it(QFileInfo(out).dir().path(), {QFileInfo(out).fileName() + "*"}, QDir::Dirs);
    while (it.hasNext()) {
        QDirIterator files(it.next(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            if (!f.open(QIODevice::ReadOnly) || files.fileName() == "report.xml")
                continue;
            ++prFiles;
            const auto hit = sampleByHash.constFind(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256));
            // A copy counts once per placement of its sample.
            if (hit != sampleByHash.constEnd() && prBySample[*hit] < placedBySample.value(*hit)) {
                ++prBySample[*hit];
                ++prIdentical;
                ++families[samples[*hit].ext].photorec;
            }
        }
    }
    printf("%-10s %8.0f MB/s  %7d files carved  %7d byte-identical\n", "photorec", double(size) / 1e6 / prSec, prFiles,
           prIdentical);
    PrintFamilies(families, true);
    return 0;
}

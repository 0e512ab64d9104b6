// Benchmark: recovering about 1 GiB of files from an NTFS image through the
// engine and the recovery worker, next to `cp -r` of the same files from the
// image's read-only ntfs-3g mount and to `icat` of each file, all into the
// same target file system. Prints MB/s of each. Each copy runs
// FM_BENCH_ROUNDS times (default 3), after one warm-up round that puts the
// image in the page cache for all three; the fastest round of each is the
// figure (the machine may be busy with other work meanwhile). A leg
// that did not copy every file (a peer that failed or is missing) prints why
// instead of a figure: a time without the work is no speed.
//
// icat is started once per file, directly (no shell), with its output sent
// to the file: a shell command line for 2,200 files would exceed Linux's
// limit for a single argument (128 KiB) once the image path is long.
//
// usage: recovery_bench [IMAGE] [TARGET_FOLDER]
//   (the image is built once with make_recovery_image.sh when missing; the
//   target defaults to a folder beside the image)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MCallBack.h"
#include "MKrintoSDK.h"
#include "RecoveryJob.h"
#include "ScanTestSupport.h"
#include "krinto/Krinto.h"

namespace {

int sh(const QString &script, QByteArray *out = nullptr) { return fmtest::Shell(script, out, 3600000); }

double mbPerSecond(qint64 bytes, qint64 ns) { return ns > 0 ? double(bytes) / 1e6 / (double(ns) / 1e9) : 0; }

// One leg's result: a figure, or why there is none.
struct Leg {
    double mbs = 0;
    QString failure;
};

void printLeg(const char *label, const Leg &leg, const QString &extra = QString())
{
    if (leg.failure.isEmpty())
        std::printf("%s %8.1f MB/s%s\n", label, leg.mbs, qPrintable(extra));
    else
        std::printf("%s not measured: %s\n", label, qPrintable(leg.failure));
}

struct IcatFile {
    QString inode;
    QString name;
};

// Total size of the regular files below a folder.
qint64 bytesBelow(const QString &folder)
{
    QByteArray out;
    if (sh(QString("find '%1' -type f -printf '%s\\n' | awk '{s += $1} END {print s + 0}'").arg(folder), &out) != 0)
        return -1;
    return out.trimmed().toLongLong();
}

// icat of each file into the folder, one process per file and no shell
// between; the first failure ends the leg.
Leg icatEach(const QString &image, const QList<IcatFile> &files, const QString &folder, qint64 bytes)
{
    Leg leg;
    QElapsedTimer t;
    t.start();
    for (const IcatFile &f : files) {
        QProcess icat;
        icat.setStandardOutputFile(folder + "/" + f.name);
        icat.start(QStringLiteral("icat"), {image, f.inode});
        if (!icat.waitForStarted()) {
            leg.failure = "icat could not be started (" + icat.errorString() + ")";
            return leg;
        }
        icat.waitForFinished(-1);
        if (icat.exitStatus() != QProcess::NormalExit || icat.exitCode() != 0) {
            leg.failure = QString("icat failed on %1 (exit %2): %3")
                              .arg(f.inode)
                              .arg(icat.exitCode())
                              .arg(QString::fromLocal8Bit(icat.readAllStandardError()).trimmed());
            return leg;
        }
    }
    fmtest::SyncFileSystem(folder);
    const qint64 elapsed = t.nsecsElapsed();
    const qint64 copied = bytesBelow(folder);
    if (copied != bytes)
        leg.failure = QString("icat wrote %1 bytes of %2").arg(copied).arg(bytes);
    else
        leg.mbs = mbPerSecond(bytes, elapsed);
    return leg;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-bench-drive");
    const QString image = argc > 1 ? argv[1] : QStringLiteral(FM_FIXTURE_DIR "/recovery_bench.img");
    const QString target = argc > 2 ? argv[2] : QFileInfo(image).absolutePath() + "/recovery_bench_target";
    QDir().mkpath(QFileInfo(image).absolutePath());
    if (!QFile::exists(image)) {
        std::printf("building %s ...\n", qPrintable(image));
        if (sh(QString("sh '%1/bench/recovery/make_recovery_image.sh' '%2'").arg(FM_SOURCE_DIR, image)) != 0)
            return 1;
    }

    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    MKrintoSDK sdk;
    if (!sdk.init())
        return 2;
    QString why;
    IMDevice *device = scantest::OpenImageUnit(image, &why);
    if (!device) {
        std::printf("%s\n", qPrintable(why));
        return 3;
    }
    scantest::RecordingSink sink;
    MCallBack cb(&sink);
    scantest::ScanRunner runner(&sdk, &cb);
    runner.start(device, 1);
    runner.wait(-1);
    scantest::WaitForQuietIntake(&sink);
    IMFileManager *fm = device->GetFileManager();
    QList<MFileID> ids;
    qint64 bytes = 0;
    const QHash<MFileID, QString> files = scantest::EngineFiles(fm);
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString p = QString(it.value()).replace('\\', '/');
        if (p.contains("/big/") || p.contains("/small/")) {
            ids << it.key();
            bytes += qint64(fm->GetSize(it.key()));
        }
    }
    std::printf("%lld files, %.1f MB\n", qlonglong(ids.size()), double(bytes) / 1e6);

    QByteArray listing;
    const int flsExit = sh(QString("fls -r -p -F '%1' | grep -P '\\t(big|small)/'").arg(image), &listing);
    QList<IcatFile> icatFiles;
    for (const QByteArray &line : listing.split('\n')) {
        // "r/r 64-128-1:\tbig/b1.bin"
        const int colon = line.indexOf(':');
        const int space = line.indexOf(' ');
        if (colon < 0 || space < 0)
            continue;
        const QByteArray inode = line.mid(space + 1, colon - space - 1).split('-').first();
        icatFiles << IcatFile{QString::fromLatin1(inode), QString::fromLatin1(inode)};
    }
    QString icatMissing;
    if (flsExit != 0 || icatFiles.size() != ids.size())
        icatMissing = QString("fls listed %1 of the %2 files (exit %3)").arg(icatFiles.size()).arg(ids.size()).arg(flsExit);

    const int rounds = qMax(1, qEnvironmentVariableIsSet("FM_BENCH_ROUNDS")
                                   ? qEnvironmentVariableIntValue("FM_BENCH_ROUNDS") : 3);
    Leg ours, cp, icat;
    // The fastest round of a leg counts; a round that failed is the figure
    // only when none succeeded.
    const auto keep = [](Leg *best, const Leg &leg, int round) {
        if (round == 1 || (leg.failure.isEmpty() && (!best->failure.isEmpty() || leg.mbs > best->mbs)))
            *best = leg;
    };
    for (int round = 0; round <= rounds; ++round) {
        Leg oursRound, cpRound, icatRound;
        sh(QString("rm -rf '%1'; mkdir -p '%1'").arg(target));
        QElapsedTimer t;
        t.start();
        recovery::RecoveryJob job(ids, target + "/FMDR/bench");
        job.run();
        fmtest::SyncFileSystem(target);
        if (job.errorCode || job.completedFiles != ids.size())
            oursRound.failure = QString("the recovery ended with code %1 after %2 of %3 files")
                                    .arg(job.errorCode)
                                    .arg(job.completedFiles)
                                    .arg(ids.size());
        else
            oursRound.mbs = mbPerSecond(job.completedBytes, t.nsecsElapsed());

        sh(QString("rm -rf '%1'; mkdir -p '%1/cp' '%1/mnt'").arg(target));
        if (sh(QString("ntfs-3g -o ro '%1' '%2/mnt'").arg(image, target)) != 0) {
            cpRound.failure = "ntfs-3g could not mount the image";
        } else {
            t.restart();
            const int cpExit = sh(QString("cp -r '%1/mnt/big' '%1/mnt/small' '%1/cp/'").arg(target));
            fmtest::SyncFileSystem(target + "/cp");
            const qint64 elapsed = t.nsecsElapsed();
            sh(QString("umount '%1/mnt'").arg(target));
            const qint64 copied = bytesBelow(target + "/cp");
            if (cpExit != 0 || copied != bytes)
                cpRound.failure =
                    QString("cp ended with exit %1 after %2 of %3 bytes").arg(cpExit).arg(copied).arg(bytes);
            else
                cpRound.mbs = mbPerSecond(bytes, elapsed);
        }

        sh(QString("rm -rf '%1'; mkdir -p '%1/icat'").arg(target));
        if (!icatMissing.isEmpty())
            icatRound.failure = icatMissing;
        else
            icatRound = icatEach(image, icatFiles, target + "/icat", bytes);
        if (round == 0)
            continue; // the warm-up
        std::printf("round %d: recovery worker %.1f MB/s, cp %.1f MB/s, icat %.1f MB/s\n", round, oursRound.mbs,
                    cpRound.mbs, icatRound.mbs);
        std::fflush(stdout);
        keep(&ours, oursRound, round);
        keep(&cp, cpRound, round);
        keep(&icat, icatRound, round);
    }
    sh(QString("rm -rf '%1'").arg(target));
    std::printf("fastest of %d rounds:\n", rounds);
    printLeg("recovery worker:", ours);
    printLeg("cp from ntfs-3g:", cp);
    printLeg("icat per file:  ", icat, QString("  (%1 files)").arg(icatFiles.size()));
    if (ours.failure.isEmpty() && cp.failure.isEmpty())
        std::printf("recovery worker time / cp time: %.2f (goal: at most 1)\n", cp.mbs / ours.mbs);
    sdk.release();
    return 0;
}

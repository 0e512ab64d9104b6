// Benchmark: recovering about 1 GiB of files from an NTFS image through the
// engine and the recovery worker, next to `cp -r` of the same files from the
// image's read-only ntfs-3g mount and to `icat` of each file, all into the
// same target file system. Prints MB/s of each. Each copy runs twice; the
// second (warm page cache of the image for all three) is the figure.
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
    sh(QString("fls -r -p -F '%1' | grep -E '/(big|small)/'").arg(image), &listing);
    QStringList icatScript;
    for (const QByteArray &line : listing.split('\n')) {
        // "r/r 64-128-1:\tbig/b1.bin"
        const int colon = line.indexOf(':');
        const int space = line.indexOf(' ');
        if (colon < 0 || space < 0)
            continue;
        const QByteArray inode = line.mid(space + 1, colon - space - 1).split('-').first();
        icatScript << QString("icat '%1' %2 > \"$t/%2\"").arg(image, QString::fromLatin1(inode));
    }

    double ours = 0, cp = 0, icat = 0;
    for (int round = 0; round < 2; ++round) {
        sh(QString("rm -rf '%1'; mkdir -p '%1'").arg(target));
        QElapsedTimer t;
        t.start();
        recovery::RecoveryJob job(ids, target + "/FMDR/bench");
        job.run();
        sh("sync");
        ours = mbPerSecond(job.completedBytes, t.nsecsElapsed());
        if (job.errorCode || job.completedFiles != ids.size())
            std::printf("recovery ended with code %d after %lld files\n", job.errorCode, qlonglong(job.completedFiles));

        sh(QString("rm -rf '%1'; mkdir -p '%1/cp' '%1/mnt'").arg(target));
        sh(QString("ntfs-3g -o ro '%1' '%2/mnt'").arg(image, target));
        t.restart();
        sh(QString("cp -r '%1/mnt/big' '%1/mnt/small' '%1/cp/' && sync").arg(target));
        cp = mbPerSecond(bytes, t.nsecsElapsed());
        sh(QString("umount '%1/mnt'").arg(target));

        sh(QString("rm -rf '%1'; mkdir -p '%1/icat'").arg(target));
        t.restart();
        sh(QString("t='%1/icat'; %2; sync").arg(target, icatScript.join("; ")));
        icat = mbPerSecond(bytes, t.nsecsElapsed());
    }
    sh(QString("rm -rf '%1'").arg(target));
    std::printf("recovery worker: %8.1f MB/s\n", ours);
    std::printf("cp from ntfs-3g: %8.1f MB/s\n", cp);
    std::printf("icat per file:   %8.1f MB/s  (%lld files)\n", icat, qlonglong(icatScript.size()));
    sdk.release();
    return 0;
}

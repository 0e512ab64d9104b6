// Re-format benchmark.
//
//   bench_reformat [DIR] [CASE...]
//
// Builds (once, as root) the re-formatted volumes of the format-recovery
// fixtures in DIR (default /var/tmp/fm_bench_reformat): FAT32 formatted
// again with larger clusters (fat32up) and smaller ones (fat32down), as
// exFAT (fat32exfat) and as NTFS (fat32ntfs), exFAT with larger clusters
// (exfatup), NTFS with larger clusters (ntfsup) and a camera card
// (DIR/100CANON, ten photos) formatted again with 32 KiB clusters (camera).
// Each image's truth.txt (The Sleuth Kit's view of the old volume) says
// which old files were fragmented, whose data and whose naming directory
// survived the format.
//
// Each image is scanned as the Format Recovery page scans a volume (the
// engine's root object, scan type 3), and every old file counts once:
//   identical  listed under its name with its exact bytes
//   wrong      listed under its name with other bytes (not fragmented)
//   frag guess listed under its name with other bytes, fragmented: after a
//              format its chain is a guess
//   no data    listed under its name without data
//   missing    not listed under its name
// "named" compares the identical files with those whose folder and data
// survived; "carved" counts old files a carved (unnamed) file holds exactly;
// "whole" the old files the engine lists with their exact bytes either way,
// which is what PhotoRec's count is compared with.
// PhotoRec (`photorec /d OUT /cmd IMAGE partition_none,fileopt,everything,
// enable,options,paranoid,wholespace,search`, package testdisk) runs on the
// same image; its column counts old files one of its files holds exactly.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>

#include "ReformatTruth.h"
#include "RootScanHarness.h"

namespace {

const char *const kCases[] = {"fat32up", "fat32down", "fat32exfat", "fat32ntfs", "exfatup", "ntfsup", "camera"};

using Old = fmtest::OldFile;

QString BaseName(const QString &path) { return fmtest::OldFileName(path); }

struct Row {
    int files = 0, survived = 0, namedExpected = 0;
    int identical = 0, wrong = 0, fragGuess = 0, noData = 0, missing = 0, namedBack = 0, carved = 0;
    int anyIdentical = 0; // named or carved: what the user can get back whole
    int photorec = -1; // -1: not run
};

Row Judge(const QList<Old> &truth, const fmroot::Result &r)
{
    Row row;
    QMultiHash<QString, const fmroot::Item *> named;
    QSet<QByteArray> carved;
    for (const fmroot::Item &i : r.items) {
        if (i.folder)
            continue;
        if (i.carved)
            carved.insert(i.sha256);
        else
            named.insert(BaseName(i.path), &i);
    }
    QMultiHash<QString, const Old *> sameName;
    for (const Old &o : truth)
        sameName.insert(BaseName(o.path), &o);
    for (const Old &o : truth) {
        ++row.files;
        row.survived += o.data ? 1 : 0;
        row.namedExpected += o.named ? 1 : 0;
        row.carved += carved.contains(o.sha256) ? 1 : 0;
        bool identical = false, other = false, listed = false;
        for (const fmroot::Item *i : named.values(BaseName(o.path))) {
            listed = true;
            if (i->sha256 == o.sha256 && i->size == o.size) {
                identical = true;
                continue;
            }
            if (i->sha256.isEmpty() || i->noData)
                continue;
            // Bytes that are another old file's of the same name are that file's.
            bool someones = false;
            for (const Old *s : sameName.values(BaseName(o.path)))
                someones = someones || (s->sha256 == i->sha256 && s->size == i->size);
            other = other || !someones;
        }
        row.anyIdentical += identical || carved.contains(o.sha256) ? 1 : 0;
        if (identical) {
            ++row.identical;
            row.namedBack += o.named ? 1 : 0;
        } else if (other) {
            ++(o.fragmented ? row.fragGuess : row.wrong);
        } else if (listed) {
            ++row.noData;
        } else {
            ++row.missing;
        }
    }
    return row;
}

int PhotoRecIdentical(const QString &image, const QList<Old> &truth)
{
    QTemporaryDir out(image + "_photorec_XXXXXX");
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral("photorec"),
            {"/log", "/d", out.path() + "/recup", "/cmd", image,
             "partition_none,fileopt,everything,enable,options,paranoid,wholespace,search"});
    if (!p.waitForFinished(1800000))
        return -1;
    QSet<QByteArray> found;
    for (QDirIterator it(out.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            found.insert(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
    }
    int n = 0;
    for (const Old &o : truth)
        n += found.contains(o.sha256) ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/var/tmp/fm_bench_reformat");
    QStringList cases;
    for (int i = 2; i < argc; ++i)
        cases << QString::fromLocal8Bit(argv[i]);
    if (cases.isEmpty())
        for (const char *c : kCases)
            cases << QLatin1String(c);
    const bool havePhotorec = QProcess::execute("sh", {"-c", "command -v photorec >/dev/null"}) == 0;
    if (!havePhotorec)
        std::printf("photorec not installed (Debian package testdisk): no peer column\n");
    std::printf("%-11s %5s %5s | %5s %5s %5s %5s %5s %5s | %-9s %5s | %8s %6s\n", "case", "old", "data", "ident",
                "wrong", "frag", "nodat", "miss", "carvd", "named", "whole", "photorec", "peer");
    std::fflush(stdout);
    int failing = 0;
    for (const QString &c : cases) {
        const QString folder = dir + QLatin1Char('/') + c;
        if (!QFile::exists(folder + "/done")
            && QProcess::execute("bash", {FM_SOURCE_DIR "/tests/engine/format/make_format_fixtures.sh", folder, c})
                   != 0) {
            std::fprintf(stderr, "%s: building the image failed (needs root, mtools, exfat-fuse, ntfs-3g, ffmpeg, "
                                 "sleuthkit)\n",
                         qPrintable(c));
            ++failing;
            continue;
        }
        const QList<Old> truth = fmtest::ReadReformatTruth(folder + "/truth.txt");
        const QString image = folder + "/img.img";
        Row row = Judge(truth, fmroot::Scan(image, ScanType_Format));
        if (havePhotorec)
            row.photorec = PhotoRecIdentical(image, truth);
        const bool behind = row.photorec >= 0 && row.anyIdentical < row.photorec;
        std::printf("%-11s %5d %5d | %5d %5d %5d %5d %5d %5d | %4d/%-4d %5d | %8s %6s\n", qPrintable(c), row.files,
                    row.survived, row.identical, row.wrong, row.fragGuess, row.noData, row.missing, row.carved,
                    row.namedBack, row.namedExpected, row.anyIdentical,
                    row.photorec < 0 ? "-" : qPrintable(QString::number(row.photorec)), behind ? "behind" : "ok");
        std::fflush(stdout);
        failing += row.wrong != 0 || behind ? 1 : 0;
    }
    std::printf("\nold: old files; data: their bytes still on the image; ident: listed under their name with their "
                "bytes;\nwrong: under their name with other bytes; frag: the same for a fragmented file (a guessed "
                "chain);\nnodat: under their name without data; miss: not under their name; carvd: held by a carved "
                "file;\nnamed: identical ones of those whose folder and data survived; whole: old files the engine lists "
                "with their\nexact bytes, named or carved; photorec: old files a PhotoRec file holds.\n");
    return failing == 0 ? 0 : 2;
}

// Dovrant: the picture of a document's first page, made by LibreOffice
// headless. "Dovrant -i <document>" writes a bitmap beside the document named
// like it with its last suffix replaced by ".bmp" (a.docx -> a.bmp), or an
// empty marker with ".enc" in that place when the document is
// password-protected (an OOXML name over a compound-file body; found without
// LibreOffice). Without a trustworthy LibreOffice it ends at once and writes
// nothing.
//
// Every run has its own LibreOffice profile and output folder in a fresh
// temporary folder, so several runs at once never share a lock file; a late
// conversion is ended with its process group (fmplat::office::Convert).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "DovrantRules.h"
#include "office/LibreOffice.h"

namespace {

// A termination request (the worker's watchdog) takes the conversion's group with it.
void onTerminate(int)
{
    const int group = fmplat::office::RunningConversionGroup();
    if (group > 0)
        ::kill(-group, SIGKILL);
    ::_exit(dovrant::kExitLate);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 || std::string(argv[1]) != "-i") {
        std::fprintf(stderr, "usage: Dovrant -i <document>\n");
        return dovrant::kExitUsage;
    }
    std::signal(SIGTERM, onTerminate);
    const QString document = QFileInfo(QFile::decodeName(argv[2])).absoluteFilePath();
    const QString bitmap = dovrant::OutputPath(document, QStringLiteral(".bmp"));
    const QString marker = dovrant::OutputPath(document, QStringLiteral(".enc"));
    if (bitmap.isEmpty() || !QFileInfo(document).isFile())
        return dovrant::kExitUsage;

    if (dovrant::LooksEncrypted(document)) {
        QFile m(marker);
        return m.open(QIODevice::WriteOnly) ? dovrant::kExitEncrypted : dovrant::kExitNothing;
    }
    const QString soffice = fmplat::office::FindLibreOffice();
    if (soffice.isEmpty())
        return dovrant::kExitNoOffice;
    QTemporaryDir work(QDir::tempPath() + "/dovrant-XXXXXX");
    if (!work.isValid())
        return dovrant::kExitNothing;
    const fmplat::office::Conversion run =
        fmplat::office::Convert(soffice, document, QStringLiteral("png"), work.path(), dovrant::LimitMs());
    QImage page;
    if (run.produced.isEmpty() || !page.load(run.produced, "PNG"))
        return run.ended ? dovrant::kExitNothing : dovrant::kExitLate;
    const QString part = bitmap + ".part";
    QFile::remove(part);
    QFile::remove(bitmap);
    if (!page.save(part, "BMP") || !QFile::rename(part, bitmap)) {
        QFile::remove(part);
        return dovrant::kExitNothing;
    }
    return dovrant::kExitBitmap;
}

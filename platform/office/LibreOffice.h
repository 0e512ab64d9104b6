// LibreOffice headless as a converter: found only where no other user can have
// changed it, started by argv (never through a shell) in a process group of
// its own with a private profile per run, and ended with that whole group when
// it is late, so that no other process of the same name is ever touched.
#pragma once

#include <QString>
#include <QStringList>

namespace fmplat::office {

// The soffice program: a test build's FM_DOVRANT_SOFFICE when set (tests point it at a
// missing file or a stand-in), else the Debian places; only a file that passes
// IsTrustedProgram. Empty when there is none.
QString FindLibreOffice();

struct Conversion {
    bool ended = false;  // soffice ended by itself before the deadline
    QString produced;    // the converted file in the output folder ("" none)
};

// Converts input into format ("png", "docx", "xlsx", "pptx" ...) inside a
// fresh private folder in workFolder, which the caller removes. The input is
// copied in under a plain name of ours first, so names from a damaged disk
// never reach soffice's command line. limitMs bounds the whole run.
Conversion Convert(const QString &soffice, const QString &input, const QString &format, const QString &workFolder,
                   qint64 limitMs);

// A suffix from outside made plain for a file name of ours: ASCII letters and
// digits only, at most 8 of them ("" when nothing is left).
QString PlainFileSuffix(const QString &suffix);

// The process group of the conversion that is running now (0 when none); a
// signal handler may kill it.
int RunningConversionGroup();

} // namespace fmplat::office

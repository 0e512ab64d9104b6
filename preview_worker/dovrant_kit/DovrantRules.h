// The rules of the page-picture helper Dovrant, apart from its process work so
// that tests can check them directly.
#pragma once

#include <QString>

namespace dovrant {

// Exit codes (the worker reads the files the helper leaves, the codes are for logs and tests).
constexpr int kExitBitmap = 0;
constexpr int kExitUsage = 1;
constexpr int kExitEncrypted = 2;
constexpr int kExitNoOffice = 3;
constexpr int kExitLate = 4;
constexpr int kExitNothing = 5;

// The document's path with its last suffix replaced by replacement
// ("/t/a.docx", ".bmp" -> "/t/a.bmp"); empty when the name has no suffix or
// starts with its only dot.
QString OutputPath(const QString &document, const QString &replacement);

// An OOXML name (.docx, .xlsx, .pptx, any case) over a compound-file body:
// the form in which a password-protected OOXML document is stored.
bool LooksEncrypted(const QString &document);

// The suffix made plain for a file name of ours: ASCII letters and digits only, at most 8.
QString PlainSuffix(const QString &suffix);

// The LibreOffice program to run: FM_DOVRANT_SOFFICE when set (tests point it
// at a missing file or a stand-in), else the Debian places; only a file that
// passes fmplat::IsTrustedProgram. Empty when there is none.
QString FindOffice();

// How long the conversion may take (milliseconds): 25 s, well inside the
// worker's 30 s wait; FM_DOVRANT_LIMIT_MS may only shorten it.
qint64 LimitMs();

} // namespace dovrant

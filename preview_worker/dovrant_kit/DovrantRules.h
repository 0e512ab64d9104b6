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

// How long the conversion may take (milliseconds): 25 s, inside the worker's
// 30 s wait; a test build's FM_DOVRANT_LIMIT_MS changes it (tests on a loaded
// machine, which lengthen the worker's wait as well through
// FM_TESSIVO_HELPER_WAIT_MS).
qint64 LimitMs();

} // namespace dovrant

// Office documents to first-page pictures, and PDF pages to pictures.
//
// Office documents: the first 512 bytes are checked against what the suffix
// promises (a zip for OOXML, a compound file for the older formats), so that
// password-protected and mislabelled files are told apart before anything
// runs; then the helper program Dovrant (bin/dovrant_kit/Dovrant, LibreOffice
// headless) writes a bitmap beside the document. PDF pages render through
// poppler-qt5 at one pixel per point on white, under one lock shared by every
// caller, since the PDF library is not entered by two threads at once here.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

class MOfficePreviewThread;

// What the Office path produced (written through an out-parameter).
namespace office {
constexpr int kNothing = 1;   // cannot be opened, content does not match the suffix, or no file came out
constexpr int kConverted = 2; // accepted, or converted
constexpr int kEncrypted = 3; // password-protected
constexpr int kTimedOut = 4;  // the helper or its LibreOffice did not end in time, is missing or may not be run
constexpr int kRefused = 6;   // Office automation refused (its thread is not ready)
} // namespace office

class MOfficeLoader : public QObject {
public:
    static MOfficeLoader *instance();

    // The content check: true exactly when it sets outcome to kConverted. A
    // ".vsdx"/".vsd" returns false at once and leaves outcome untouched.
    bool checkRealType(const QString &path, int &outcome);
    // The picture's path (".bmp" from the helper) or empty; produced is false
    // when the suffix belongs to no Office group.
    QString convertToImage(const QString &path, bool &produced, int &outcome);
    // Runs the helper on path; its bitmap's path when one exists, else empty.
    QString runHelper(const QString &path, int &outcome);
    bool renderPdfFile(const QString &path, QImage &picture, int page);
    bool renderPdfData(const QByteArray &data, QImage &picture, int page);
    // The helper is the only converter of the preview path: the worker starts no
    // Office thread, so the fallback below stays off.
    static bool helperOnly() { return true; }
    // The conversion fallback behind the helper (MOfficeAutomation.h): started on
    // request; convertToImage uses it when the helper yields nothing.
    void startOfficeThread();
    void release();
    QString automationConvert(const QString &path, int kind, int &outcome);

    // The helper program: bin/dovrant_kit/Dovrant beside this program by default.
    static QString helperPath();
    static void setHelperPath(const QString &path);
    // How many times the helper was started in this process.
    static int helperStarts();
    // The helper's wait: 100 waits of 300 ms (a test build's
    // FM_TESSIVO_HELPER_WAIT_MS sets the total for tests on a loaded machine).
    static constexpr int kHelperWaits = 100;
    static constexpr int kHelperWaitMs = 300;

private:
    MOfficeLoader() = default;
    MOfficePreviewThread *m_officeThread = nullptr;
};

// The Office producer's entry: true when picture holds the page (outcome kConverted).
bool MakeOfficePreview(const QString &path, int &outcome, QImage &picture, int page);
// One page of PDF bytes, rendered at one pixel per point on white.
bool RenderPdfDataPage(const QByteArray &data, QImage &picture, int page);
// A PDF that opens only with its user password (poppler reads it as locked).
bool PdfDataIsLocked(const QByteArray &data);
// The number of entries of a zip file (-1 when it is no readable zip).
int ZipEntryCount(const QString &path);

// The document producers of PreviewImageJob: Office documents become their
// first page's picture through MOfficeLoader, PDF files render through
// poppler, and damaged PDF files are repaired by the decoder plug-in
// (automatically within the size the settings allow, or on request).
#include <QDebug>
#include <QFile>

#include <atomic>

#include "DocumentRepairClient.h"
#include "MFun.h"
#include "MOfficeLoader.h"
#include "PdfRepair.h"
#include "PreviewChannel.h"
#include "PreviewExtensionTable.h"
#include "PreviewImageJob.h"

namespace {
std::atomic<const PdfRepairOps *> g_pdfOps{nullptr};

// Reply codes for the Office outcomes.
qint32 officeCode(int outcome, bool havePicture)
{
    // Success needs both the conversion and a picture: kConverted with a null page still answers
    // 6, as does any outcome not listed.
    switch (outcome) {
    case office::kConverted: return havePicture ? 0 : 6;
    case office::kEncrypted: return 8;
    case office::kTimedOut: return 1;
    case 5: return 17;
    case office::kRefused: return 18;
    default: return 6;
    }
}
} // namespace

// The pointer is stored, not the struct, so the caller's operations must outlive every use; the
// atomic lets jobs on other threads read it during a change.
void SetPdfRepairOps(const PdfRepairOps *ops) { g_pdfOps.store(ops); }
const PdfRepairOps *InstalledPdfRepairOps() { return g_pdfOps.load(); }

bool PreviewImageJob::loadDocument()
{
    const bool pdf = PathSuffix(path).compare("pdf", Qt::CaseInsensitive) == 0;
    const bool fix = requestType == preview::kFixFile;
    if (pdf)
        return fix ? fixPdf() : previewPdf();
    return fix ? fixOfficeDocument() : loadOfficeDocument();
}

bool PreviewImageJob::loadOfficeDocument()
{
    const QString copy = writeTempFile();
    if (copy.isEmpty()) {
        errorCode = 4;
        return false;
    }
    // Starting at kNothing matters because a callee may leave outcome untouched, as checkRealType
    // does for .vsd; the reply is then 6.
    int outcome = office::kNothing;
    QImage page;
    MakeOfficePreview(copy, outcome, page, 0);
    // The copy goes before the outcome is examined, so a failed conversion leaves no file behind
    // either.
    QFile::remove(copy);
    errorCode = officeCode(outcome, !page.isNull());
    if (errorCode != 0)
        return false;
    picture = page;
    return true;
}

bool PreviewImageJob::fixOfficeDocument()
{
    QByteArray bytes;
    QString name;
    if (!repair::RepairDocument(token, openId, path, data, &bytes, &name)) {
        qInfo().noquote() << "fix doc file failed " << path;
        errorCode = 12;
        return false;
    }
    // The repaired document previews under its own name (its suffix chooses the temporary copy's).
    data = bytes;
    const QString original = path;
    path = name;
    // A failure here replaces the code that loadOfficeDocument set with 12.
    if (!loadOfficeDocument()) {
        qInfo().noquote() << "fix doc load file failed " << original;
        errorCode = 12;
        return false;
    }
    // Kept only once the repaired document has given a picture, so takeRepairedBytes yields
    // nothing for an Office document that could not be shown.
    repairedData = bytes;
    qInfo().noquote() << "fix doc file success " << original;
    return true;
}

bool PreviewImageJob::loadPdf()
{
    if (data.isEmpty()) {
        qDebug().noquote() << "loadPDFImage buf is empty, filepath:" << path;
        return false;
    }
    QImage page;
    if (!RenderPdfDataPage(data, page, 0) || page.isNull())
        return false;
    picture = page;
    return true;
}

bool PreviewImageJob::previewPdf()
{
    // A password-protected PDF is whole: it says so, it is neither failed nor damaged.
    if (!data.isEmpty() && PdfDataIsLocked(data)) {
        errorCode = 8;
        return false;
    }
    if (!pdfNeedsRepair())
        return loadPdf();
    const qint64 limitMiB = MFun::GetConfigValue("auto_pdf_repair_size").toLongLong();
    // With a limit of 20 the bound is 20971520 bytes: a file of exactly that size is repaired, one
    // byte more answers 10. A limit that does not parse reads as 0, which shuts out every
    // non-empty file.
    if (MFun::GetConfigValue("auto_pdf_repair").toInt() == 0 || limitMiB * 1048576 < qint64(data.size())) {
        qInfo().noquote() << "pdf file corrupted " << path;
        errorCode = 10;
        return false;
    }
    if (!repairPdf())
        return false;
    // repaired stands for mended bytes that also rendered, not for the repair alone.
    repaired = loadPdf();
    return repaired;
}

bool PreviewImageJob::fixPdf()
{
    if (!repairPdf()) {
        qInfo().noquote() << "fix pdf file failed " << path;
        errorCode = 12;
        return false;
    }
    qInfo().noquote() << "fix pdf file successed " << path;
    repaired = loadPdf();
    return repaired;
}

bool PreviewImageJob::pdfNeedsRepair() const
{
    const PdfRepairOps *ops = InstalledPdfRepairOps();
    return ops && ops->needsRepair && ops->needsRepair(data);
}

bool PreviewImageJob::repairPdf()
{
    const PdfRepairOps *ops = InstalledPdfRepairOps();
    if (!ops || !ops->repair)
        return false;
    QByteArray mended;
    if (!ops->repair(data, &mended) || mended.isEmpty())
        return false;
    // Two holders for the same bytes: repairedData serves takeRepairedBytes, while data is
    // replaced so that the following loadPdf draws the mended document.
    repairedData = mended;
    data = mended;
    return true;
}

// The damage check and repair of PDF files. They come from a decoder
// plug-in; without one no PDF counts as damaged and no repair succeeds.
#pragma once

#include <QByteArray>
#include <QString>

struct PdfRepairOps {
    // True when the bytes are a damaged PDF that a repair could mend.
    bool (*needsRepair)(const QByteArray &data) = nullptr;
    // The mended document's bytes in *repaired; false when nothing could be mended.
    bool (*repair)(const QByteArray &data, QByteArray *repaired) = nullptr;
};

// Installs (or, with null, removes) the operations; the plug-in loader calls it once.
void SetPdfRepairOps(const PdfRepairOps *ops);
// The installed operations, or null without a plug-in.
const PdfRepairOps *InstalledPdfRepairOps();

// Loads a repair plug-in (a shared library exporting
// "bool fm_pdf_needs_repair(const char *data, long long size)" and
// "bool fm_pdf_repair(const char *data, long long size, char **out, long long *outSize)"
// plus "void fm_pdf_free(char *)") and installs its operations. Only a file
// that fmplat::IsTrustedFile accepts is loaded. False when nothing was installed.
bool LoadPdfRepairPlugin(const QString &path);
// The plug-in's place beside the worker: plugins/fm_pdfrepair.so.
QString DefaultPdfRepairPluginPath();

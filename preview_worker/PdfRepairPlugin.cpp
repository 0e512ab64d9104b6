/*
 * Binds a repair library to the two hooks of PdfRepairOps. LoadPdfRepairPlugin looks up three
 * exported functions, keeps them in the globals and installs wrappers that turn a QByteArray into
 * pointer and length. The globals must be set before the hooks are installed, since the wrappers
 * call them unchecked.
 */
#include <QCoreApplication>
#include <QDebug>

#include "PdfRepair.h"
#include "system/Library.h"
#include "system/TrustedFile.h"

namespace {

using NeedsFn = bool (*)(const char *, long long);
using RepairFn = bool (*)(const char *, long long, char **, long long *);
using FreeFn = void (*)(char *);

NeedsFn g_needs = nullptr;
RepairFn g_repair = nullptr;
FreeFn g_free = nullptr;

bool pluginNeedsRepair(const QByteArray &data) { return g_needs(data.constData(), data.size()); }

bool pluginRepair(const QByteArray &data, QByteArray *repaired)
{
    char *out = nullptr;
    long long size = 0;
    const bool ok = g_repair(data.constData(), data.size(), &out, &size);
    if (ok && out && size > 0 && size <= 0x7fffffffLL)
        *repaired = QByteArray(out, int(size));
    // The buffer belongs to the plug-in, so its own free function releases it, after the bytes are
    // copied and also when the repair reports failure.
    if (out)
        g_free(out);
    return ok && !repaired->isEmpty();
}

} // namespace

QString DefaultPdfRepairPluginPath() { return QCoreApplication::applicationDirPath() + "/plugins/fm_pdfrepair.so"; }

bool LoadPdfRepairPlugin(const QString &path)
{
    // Both are static because SetPdfRepairOps keeps the bare pointer and the function pointers
    // lead into the loaded library.
    static fmplat::Library library;
    static PdfRepairOps ops;
    if (InstalledPdfRepairOps())
        return true;
    QString real;
    if (!fmplat::IsTrustedFile(path, &real) || !library.load(real))
        return false;
    g_needs = reinterpret_cast<NeedsFn>(library.symbol("fm_pdf_needs_repair"));
    g_repair = reinterpret_cast<RepairFn>(library.symbol("fm_pdf_repair"));
    g_free = reinterpret_cast<FreeFn>(library.symbol("fm_pdf_free"));
    if (!g_needs || !g_repair || !g_free) {
        qInfo().noquote() << "pdf repair plug-in lacks its functions:" << real;
        return false;
    }
    ops.needsRepair = pluginNeedsRepair;
    ops.repair = pluginRepair;
    SetPdfRepairOps(&ops);
    qInfo().noquote() << "pdf repair plug-in loaded:" << real;
    return true;
}

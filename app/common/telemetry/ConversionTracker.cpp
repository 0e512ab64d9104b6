#include "ConversionTracker.h"

#include <QFile>

#include "AppGlobals.h"
#include "system/Library.h"

namespace {
const char16_t *w(const QString &s) { return reinterpret_cast<const char16_t *>(s.utf16()); }
}

ConversionTrackerHolder &ConversionTracker()
{
    static ConversionTrackerHolder holder;
    return holder;
}

bool LoadConversionTracker(ConversionTrackerHolder &holder)
{
    // A later show of the main window reuses the tracker of an earlier one, so
    // only one is ever held and released.
    if (holder.tracker)
        return true;
    const QString folder = AppGlobals::instance().programFolder.isEmpty() ? ProgramFolder()
                                                                          : AppGlobals::instance().programFolder;
    const QString path = folder + "/libuetdata64.so";
    if (!QFile::exists(path))
        return false;
    // One library for the process, loaded at the first show and kept.
    static fmplat::Library library;
    holder.libraryLoaded = library.load(path);
    if (!holder.libraryLoaded)
        return false;
    auto create = reinterpret_cast<FmCreateTrackerInstance>(library.symbol("CreateInstance"));
    if (!create)
        return false; // the library stays loaded
    create(&kConversionTrackerClsid, &holder.tracker);
    if (!holder.tracker)
        return false;
    holder.tracker->Initialise(w(QStringLiteral("Fennmark")), w(QStringLiteral("FM0TAG00000001")), 10000001);
    return true;
}

void TrackConversionEvent(ConversionTrackerHolder &holder, const QString &t1, const QString &t2, const QString &t3,
                          double number, const QString &t4)
{
    if (holder.tracker)
        holder.tracker->Track(w(t1), w(t2), w(t3), number, w(t4));
}

void ReleaseConversionTracker(ConversionTrackerHolder &holder)
{
    if (!holder.tracker)
        return;
    holder.tracker->Release(1);
    holder.tracker = nullptr; // the library stays loaded until the process ends
}

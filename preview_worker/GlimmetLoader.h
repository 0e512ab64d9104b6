// The operation table of the optional decoder plug-in (libGlimmet.so, placed
// beside the worker by whoever has one; this project does not ship it). The
// plug-in exports `extern "C" GlimmetLoader *GetLoader()`; the worker calls
// only the operations at positions 5, 7, 8, 9 and 10 of the table. The others
// hold their places.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

class GlimmetLoader {
public:
    virtual ~GlimmetLoader() = default;                                                       // 1 (and 2)
    virtual void reserved3() {}                                                                // 3
    virtual void reserved4() {}                                                                // 4
    virtual bool decodeRaw(const QString &path, const uchar *data, quint32 size, QImage *out) = 0; // 5
    virtual void reserved6() {}                                                                // 6
    virtual bool decodeJxl(const uchar *data, quint32 size, QImage *out) = 0;                  // 7
    virtual bool repairPdf(const QByteArray &in, QByteArray *out) = 0;                         // 8
    virtual bool pdfIsDamaged(const QByteArray &in) = 0;                                       // 9
    virtual QStringList supportedSuffixes() = 0;                                               // 10
};

using GetLoaderFunction = GlimmetLoader *(*)();

// The plug-in's loader, or null when the plug-in is absent or unfit. Loaded
// from the worker's own folder by absolute path, and only when the file is
// owned by root and not writable by group or others (so no user can put code
// into the worker). A failed load is tried again on the next call.
GlimmetLoader *LoadImagePlugin();
// Tests point the worker at another file (empty: the program folder's).
void SetImagePluginPath(const QString &absolutePath);
// Why a file is not fit to load as code ("" when it is fit).
QString ImagePluginUnfitReason(const QString &absolutePath);

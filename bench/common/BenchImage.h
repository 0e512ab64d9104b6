// What the benchmarks over the engine share: their image, built once by a
// script beside them, and the engine's NTFS unit of it.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QString>

#include <cstdio>

#include "AppGlobals.h"
#include "MKrintoSDK.h"
#include "krinto/Krinto.h"

namespace bench {

// Builds the image with `script` (IMAGE as its argument) unless it is there.
inline bool EnsureImage(const QString &image, const QString &script, const char *needs)
{
    if (QFile::exists(image))
        return true;
    std::printf("building %s (once) ...\n", qPrintable(image));
    std::fflush(stdout);
    if (QProcess::execute("/bin/sh", {script, image}) != 0) {
        std::fprintf(stderr, "image build failed (needs %s)\n", needs);
        return false;
    }
    return true;
}

// The engine's NTFS unit of an image: the image itself when it is a
// partition image, else the first NTFS partition of the disk image.
inline IMDevice *OpenNtfsImage(const QString &image)
{
    QString path = image;
    if (!MKrintoSDK::root()->OpenImage(nullptr, &path))
        return nullptr;
    QList<IMDevice *> *units = nullptr;
    MKrintoSDK::root()->GetDeviceList(nullptr, &units, true);
    for (IMDevice *d : units ? *units : QList<IMDevice *>()) {
        if (d->IsImage() && !d->IsDisk() && d->GetFileSystemType() == MFS_NTFS &&
            QFileInfo(d->GetPath()) == QFileInfo(image))
            return d;
        if (d->GetType() == 7 && QFileInfo(d->GetName()) == QFileInfo(image))
            for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
                if (c->GetFileSystemType() == MFS_NTFS)
                    return c;
    }
    return nullptr;
}

// Loads the program folder's engine into `sdk` and answers the NTFS unit of
// the image; null, with the reason printed, when either fails.
inline IMDevice *EngineUnitOf(MKrintoSDK *sdk, const QString &image)
{
    AppGlobals::instance().engineLibraryPath = QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so");
    if (!sdk->init()) {
        std::fprintf(stderr, "engine not loaded\n");
        return nullptr;
    }
    IMDevice *unit = OpenNtfsImage(image);
    if (!unit)
        std::fprintf(stderr, "%s does not open as NTFS\n", qPrintable(image));
    return unit;
}

} // namespace bench

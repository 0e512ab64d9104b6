// Runs a scan of an image file through the real device, scan plan and deep
// scan, and lists what every device of the tree (the image and the volumes
// the scan made below it) holds, with each file's contents.
#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include "QuietCallback.h"
#include "FmTestSupport.h"
#include "RootScanHarness.h"
#include "krinto/Krinto.h"
#include "deepscan/MDeep.h"
#include "deepscan/MDeepFactory.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanState.h"

namespace fmtformat {

class Callback : public fmtest::QuietCallback {
public:
    bool IsCancelled() override { return cancelAfter >= 0 && ++queries > cancelAfter; }
    void SetScanFinished(bool f) override { finished = f; }
    bool IsScanFinished() override { return finished; }
    qint64 cancelAfter = -1;
    qint64 queries = 0;
    bool finished = false;
};

struct Found {
    QString path;      // below the volume's root; orphans start with "<orphans>/"
    bool folder = false;
    quint64 size = 0;
    QByteArray sha256; // files only
    QString volume;    // display name of the device that lists it
};

// A device's destruction releases only its newest child; the older ones stay
// alive by the device tree's rule. A test frees the whole tree so that every
// volume's file manager (and the records in it) goes too.
using DeviceDeleter = fmroot::DeviceTreeDeleter;

struct Result {
    std::unique_ptr<MDevice, DeviceDeleter> device;
    std::unique_ptr<Callback> callback;
    bool ran = false;
    int volumes = 0; // devices below the image
    QList<Found> items;
    QList<Found> Named(const QString &name) const
    {
        QList<Found> out;
        for (const Found &f : items)
            if (f.path.section(QLatin1Char('/'), -1) == name)
                out.append(f);
        return out;
    }
};

inline void AppendFound(const fmroot::Result &listed, Result *out)
{
    for (const fmroot::Item &i : listed.items) {
        Found f;
        f.path = i.path;
        f.folder = i.folder;
        f.size = i.size;
        f.volume = i.volume;
        // A file that cannot be read shows as empty.
        if (!f.folder)
            f.sha256 = i.sha256.isEmpty() ? QCryptographicHash::hash({}, QCryptographicHash::Sha256).toHex() : i.sha256;
        out->items.append(f);
    }
}

// What one folder of a file manager lists, with each file's contents.
inline void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, const QString &volume, Result *out,
                 int depth)
{
    fmroot::Result listed;
    fmroot::Walk(fm, folder, prefix, volume, &listed, depth);
    AppendFound(listed, out);
}

// What the device and the volumes below it list.
inline void Collect(IMDevice *device, Result *out, int depth)
{
    fmroot::Result listed;
    fmroot::Collect(device, &listed, depth);
    AppendFound(listed, out);
    const std::function<int(IMDevice *)> below = [&below](IMDevice *d) {
        int n = 0;
        for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
            n += 1 + below(c);
        return n;
    };
    out->volumes += below(device);
}

// Opens the image and runs the scan the factory plans for the scan type;
// `only` (when not empty) replaces the planned analyzer ids.
inline Result ScanImage(const QString &imagePath, qint32 scanType, qint64 cancelAfter = -1,
                        const QList<int> &only = {})
{
    Result result;
    SetCurrentScanType(scanType);
    result.device.reset(CreateDevice(MDeviceKind_ImageOpening));
    QString path = imagePath;
    if (!result.device->Open(&path))
        return result;
    result.callback = std::make_unique<Callback>();
    result.callback->cancelAfter = cancelAfter;
    static_cast<MFileManager *>(result.device->GetFileManager())->SetCallback(result.callback.get());
    MDeepPlan plan = PlanDeepScan(scanType, result.device->GetFileSystemType());
    if (!plan.made)
        return result;
    if (!only.isEmpty())
        plan.analyzers = only;
    IMScan *scan = CreateDeepScan(result.device.get(), result.callback.get(), plan.deepType, plan.analyzerMode,
                                  plan.analyzers);
    if (!scan)
        return result;
    scan->Run();
    scan->Release();
    result.ran = true;
    result.callback->cancelAfter = -1;
    Collect(result.device.get(), &result, 0);
    return result;
}

struct ManifestEntry {
    QString path;
    quint64 size;
    QByteArray sha256;
};

inline QList<ManifestEntry> ReadManifest(const QString &path)
{
    QList<ManifestEntry> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split('\t');
        if (parts.size() == 3)
            out.append({QString::fromUtf8(parts[0]), parts[1].toULongLong(), parts[2]});
    }
    return out;
}

// Builds (once, cached in the build tree) the fixture folder `name` with
// `script` (given the folder and `args`).
inline QString BuildScriptFixture(const QString &name, const QString &script, const QStringList &args = {})
{
    return fmtest::BuildScriptFixture(name, script, args);
}

// A fixture of make_format_fixtures.sh of the given kind.
inline QString BuildFixture(const QString &kind)
{
    return BuildScriptFixture(QStringLiteral("format_") + kind,
                              QStringLiteral(FM_SOURCE_DIR "/tests/engine/format/make_format_fixtures.sh"), {kind});
}

} // namespace fmtformat

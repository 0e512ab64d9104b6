// Runs a scan of an image file through the real device, scan plan and deep
// scan, and lists what every device of the tree (the image and the volumes
// the scan made below it) holds, with each file's contents.
#pragma once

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

struct DeviceDeleter {
    // A device's destruction releases only its newest child; the older ones
    // stay alive by the device tree's rule. A test frees the whole tree so
    // that every volume's file manager (and the records in it) goes too.
    static void DeleteTree(MDevice *d)
    {
        QList<MDevice *> children;
        for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
            if (auto *child = dynamic_cast<MDevice *>(c))
                children.append(child);
        for (MDevice *child : children)
            DeleteTree(child);
        delete d;
    }
    void operator()(MDevice *d) const { DeleteTree(d); }
};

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

inline QByteArray ReadContents(IMFileManager *fm, MFileID id, quint64 size)
{
    const quint64 cluster = qMax<quint64>(fm->GetDevice()->GetClusterSize(), 512);
    const quint64 rounded = (size + cluster - 1) / cluster * cluster;
    if (size == 0 || rounded > 64u * 1024 * 1024)
        return {};
    QByteArray data(int(rounded), '\0');
    if (!fm->ReadFileData(id, 0, data.data(), quint32(rounded)))
        return {};
    data.truncate(int(size));
    return data;
}

inline void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, const QString &volume, Result *out,
                 int depth)
{
    if (depth > 64)
        return;
    MFileID child = 0;
    if (!fm->GetFirstChild(folder, &child))
        return;
    int guard = 0;
    while (child && ++guard < 100000) {
        const MFileRecord *r = MFileRecord::FromId(child);
        const bool noParent = r->id == MID_NO_PARENT;
        const QString name = noParent ? QStringLiteral("<orphans>") : r->Name;
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        if (!noParent) {
            Found f;
            f.path = path;
            f.folder = IsFolderRecord(r);
            f.size = f.folder ? 0 : r->Size;
            f.volume = volume;
            if (!f.folder)
                f.sha256 = QCryptographicHash::hash(ReadContents(fm, child, r->Size), QCryptographicHash::Sha256)
                               .toHex();
            out->items.append(f);
        }
        if (IsFolderRecord(r))
            Walk(fm, child, path, volume, out, depth + 1);
        MFileID next = 0;
        if (!fm->GetNextSibling(child, &next))
            break;
        child = next;
    }
}

inline void Collect(IMDevice *device, Result *out, int depth)
{
    auto *fm = static_cast<MFileManager *>(device->GetFileManager());
    if (fm) {
        fm->FinishTree();
        MFileID root = 0;
        if (fm->GetRoot(&root))
            Walk(fm, root, QString(), device->GetDisplayName(), out, 0);
    }
    if (depth > 4)
        return;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
        ++out->volumes;
        Collect(c, out, depth + 1);
    }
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

// Builds (once, cached in the build tree) a fixture of the given kind.
inline QString BuildFixture(const QString &kind)
{
    const QString dir = fmtest::FixtureDir() + QStringLiteral("/format_") + kind;
    QLockFile lock(dir + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return {};
    if (QFile::exists(dir + QStringLiteral("/done")))
        return dir;
    QByteArray out;
    if (fmtest::Run(QStringLiteral("bash"),
                    {QStringLiteral(FM_SOURCE_DIR "/tests/engine/format/make_format_fixtures.sh"), dir, kind},
                    &out) != 0) {
        ADD_FAILURE() << "fixture " << kind.toStdString() << " failed: " << out.constData();
        return {};
    }
    return dir;
}

} // namespace fmtformat

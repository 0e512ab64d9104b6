// Runs a deleted-file scan over an image file through the real device and
// file manager, and lists the resulting folder tree next to The Sleuth Kit's
// listing of the same image, for the FAT32 and exFAT scan tests.
#pragma once

#include <functional>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMap>
#include <QString>
#include <QStringList>

#include "QuietCallback.h"
#include "FmTestSupport.h"
#include "krinto/Krinto.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MScanState.h"

namespace fattest {

class QuietCallback : public fmtest::QuietCallback {
public:
    qint32 OnEvent(IMDevice *, qint32 code, void *data) override
    {
        // Stage 1 is the scan pass; the tree builder reports stage 2.
        if (code == 3 && data && static_cast<const MCallbackProgress *>(data)->stage == 1)
            ++progressEvents;
        return 0;
    }
    bool IsCancelled() override { return cancelAfter >= 0 && ++cancelQueries > cancelAfter; }
    void SetScanFinished(bool finished) override { scanFinished = finished; }
    bool IsScanFinished() override { return scanFinished; }

    int progressEvents = 0;
    int cancelAfter = -1;
    int cancelQueries = 0;
    bool scanFinished = false;
};

struct Item {
    QString path;
    bool folder = false;
    bool deleted = false;
    quint64 size = 0;
    MFileID id = 0;
};

struct DeviceDeleter {
    void operator()(MDevice *device) const { delete device; }
};

// An opened image and the tree its scan produced.
struct ScanResult {
    std::unique_ptr<MDevice, DeviceDeleter> device;
    std::unique_ptr<QuietCallback> callback;
    bool ran = false;
    bool clusterMapLoaded = false;
    qint32 fileSystemType = 0;
    QMap<QString, Item> items; // by path below the root, "/"-separated
    QStringList orphans;       // paths below "NoParentFolder"
    IMFileManager *Manager() const { return device ? device->GetFileManager() : nullptr; }
};

inline void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, ScanResult *out, bool orphan)
{
    MFileID child = 0;
    if (!fm->GetFirstChild(folder, &child))
        return;
    while (child) {
        const MFileRecord *r = MFileRecord::FromId(child);
        const QString path = prefix.isEmpty() ? r->Name : prefix + QLatin1Char('/') + r->Name;
        const bool isNoParent = r->id == MID_NO_PARENT;
        if (!isNoParent) {
            Item item{path, IsFolderRecord(r), IsDeletedRecord(r), IsFileRecord(r) ? r->Size : 0, child};
            if (orphan)
                out->orphans.append(path);
            else
                out->items.insert(path, item);
        }
        if (IsFolderRecord(r))
            Walk(fm, child, isNoParent ? QString() : path, out, orphan || isNoParent);
        MFileID next = 0;
        if (!fm->GetNextSibling(child, &next))
            break;
        child = next;
    }
}

// Builds (once, cached in the build tree) the fixture that `script` makes in
// FixtureDir()/name (with `args` after that folder).
inline QString BuildFixture(const QString &name, const QString &script, const QStringList &args = {})
{
    return fmtest::BuildScriptFixture(name, script, args);
}

using ScanMaker = std::function<IMScan *(IMDevice *, IMCallback *)>;

inline ScanResult ScanDevice(std::unique_ptr<MDevice, DeviceDeleter> device, const ScanMaker &make,
                             int cancelAfter = -1);

inline ScanResult ScanImage(const QString &imagePath, const ScanMaker &make, int cancelAfter = -1)
{
    std::unique_ptr<MDevice, DeviceDeleter> device(CreateDevice(MDeviceKind_ImageOpening));
    QString path = imagePath;
    if (!device->Open(&path))
        return {};
    return ScanDevice(std::move(device), make, cancelAfter);
}

// The scan of a device opened already.
inline ScanResult ScanDevice(std::unique_ptr<MDevice, DeviceDeleter> device, const ScanMaker &make, int cancelAfter)
{
    ScanResult result;
    SetCurrentScanType(1);
    SetDeletedMarksEnabled(true);
    result.device = std::move(device);
    result.fileSystemType = result.device->GetFileSystemType();
    // As the scan operation does before a delete scan: the builder marks a
    // record deleted when the map says its first cluster is free.
    result.clusterMapLoaded = result.device->LoadClusterMap();
    result.callback = std::make_unique<QuietCallback>();
    result.callback->cancelAfter = cancelAfter;
    auto *fm = static_cast<MFileManager *>(result.device->GetFileManager());
    fm->SetCallback(result.callback.get());
    IMScan *scan = make(result.device.get(), result.callback.get());
    if (!scan)
        return result;
    result.ran = scan->Run();
    scan->Release();
    result.callback->cancelAfter = -1;
    fm->FinishTree();
    MFileID root = 0;
    if (fm->GetRoot(&root))
        Walk(fm, root, QString(), &result, false);
    return result;
}

// The Sleuth Kit's view: "fls -l -r -p" without its virtual files.
inline QMap<QString, Item> FlsListing(const QString &imagePath, const QString &type, QStringList *orphans = nullptr)
{
    QMap<QString, Item> items;
    QByteArray out;
    if (fmtest::Run("fls", {"-l", "-r", "-p", "-f", type, imagePath}, &out) != 0)
        return items;
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 7)
            continue;
        const QString head = fields.at(0);
        const QString name = fields.at(1);
        if (orphans && name.startsWith(QLatin1String("$OrphanFiles/")))
            orphans->append(name);
        if (head.startsWith(QLatin1String("v/v")) || head.startsWith(QLatin1String("V/V")) ||
            name.startsWith(QLatin1String("$OrphanFiles")) || name.contains(QLatin1String("(Volume Label Entry)")) ||
            name.startsWith(QLatin1Char('$')))
            continue;
        Item item;
        item.path = name;
        item.folder = head.startsWith(QLatin1String("d/d"));
        item.deleted = head.contains(QLatin1Char('*'));
        item.size = fields.at(6).toULongLong();
        items.insert(name, item);
    }
    return items;
}

// A deleted entry that kept only its short name has lost its first character:
// the engine names it with "D", The Sleuth Kit with "_".
inline QString FlsStyleName(const Item &ours, const QMap<QString, Item> &fls)
{
    if (fls.contains(ours.path) || !ours.deleted)
        return ours.path;
    const int slash = ours.path.lastIndexOf(QLatin1Char('/'));
    QString alt = ours.path;
    alt[slash + 1] = QLatin1Char('_');
    return fls.contains(alt) ? alt : ours.path;
}

inline QByteArray ReadAll(IMFileManager *fm, MFileID id, quint64 size)
{
    // Reads go by whole clusters.
    const quint64 cluster = fm->GetDevice()->GetClusterSize();
    const quint64 rounded = cluster ? (size + cluster - 1) / cluster * cluster : size;
    QByteArray data(int(rounded), '\0');
    if (size && !fm->ReadFileData(id, 0, data.data(), quint32(rounded)))
        return {};
    data.truncate(int(size));
    return data;
}

} // namespace fattest

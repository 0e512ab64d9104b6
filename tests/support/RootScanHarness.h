// Scans an image file the way the application does, through the engine's
// root object with the client's scan type (1 quick, 8 quick then deep, 9 the
// whole disk), and lists what every device of the tree holds: each file
// with its deleted state and its contents as the file manager reads them.
// For tests that link the whole engine (krinto_static).
#pragma once

#include <atomic>
#include <memory>
#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QString>

#include "FmTestSupport.h"
#include "QuietCallback.h"
#include "device/MDevice.h"
#include "exports/MKrintoSDK.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"

namespace fmroot {

class Callback : public fmtest::QuietCallback {
public:
    void SetScanFinished(bool f) override { finished = f; }
    bool IsScanFinished() override { return finished.load(); }
    std::atomic<bool> finished{false};
};

struct Item {
    QString volume;    // display name of the device that lists it
    QString path;      // below the device's root; orphans start with "<orphans>/"
    bool folder = false;
    bool deleted = false;     // attribute 0x40
    bool deletedView = false; // attribute 0x2000000: in the client's deleted-files view
    bool noData = false;      // listed without data
    bool carved = false;
    quint64 id = 0;           // the record's id (its low 48 bits: the record's number or first cluster)
    quint64 size = 0;
    quint64 changeTime = 0;
    QByteArray sha256;        // files only; empty when the data cannot be read
};

struct DeviceTreeDeleter {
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
    // The callback outlives the devices: their tree builders may ask it
    // until they go.
    std::unique_ptr<Callback> callback;
    std::unique_ptr<MDevice, DeviceTreeDeleter> image;
    bool ran = false;
    QList<Item> items;

    // Files (not carved) at this path on any device.
    QList<Item> FilesAt(const QString &path) const
    {
        QList<Item> out;
        for (const Item &i : items)
            if (!i.folder && !i.carved && i.path == path)
                out.append(i);
        return out;
    }
    // Files (not carved) of this name anywhere.
    QList<Item> FilesNamed(const QString &name) const
    {
        QList<Item> out;
        for (const Item &i : items)
            if (!i.folder && !i.carved && i.path.section(QLatin1Char('/'), -1) == name)
                out.append(i);
        return out;
    }
};

inline QByteArray Contents(IMFileManager *fm, MFileID id, quint64 size, bool *ok)
{
    *ok = false;
    const quint64 cluster = qMax<quint64>(fm->GetDevice()->GetClusterSize(), 512);
    const quint64 rounded = (size + cluster - 1) / cluster * cluster;
    if (rounded > 256u * 1024 * 1024)
        return {};
    QByteArray data(int(rounded), '\0');
    if (size != 0 && !fm->ReadFileData(id, 0, data.data(), quint32(rounded)))
        return {};
    *ok = true;
    data.truncate(int(size));
    return data;
}

inline void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, const QString &volume, Result *out,
                 int depth)
{
    MFileID child = 0;
    if (depth > 64 || !fm->GetFirstChild(folder, &child))
        return;
    for (int guard = 0; child && guard < 1000000; ++guard) {
        const MFileRecord *r = MFileRecord::FromId(child);
        const bool noParent = r->id == MID_NO_PARENT;
        const QString name = noParent ? QStringLiteral("<orphans>") : r->Name;
        const QString path = prefix.isEmpty() ? name : prefix + QLatin1Char('/') + name;
        if (!noParent) {
            Item i;
            i.volume = volume;
            i.path = path;
            i.folder = IsFolderRecord(r);
            i.deleted = r->Attribute & MATTR_DELETED;
            i.deletedView = r->Attribute & MATTR_DELETED_VIEW;
            i.noData = r->Attribute & MATTR_NO_DATA;
            i.carved = r->Attribute & MATTR_CARVED;
            i.id = r->id & 0xFFFFFFFFFFFFULL;
            i.changeTime = r->ChangeTime;
            if (!i.folder) {
                i.size = r->Size;
                bool ok = false;
                const QByteArray data = Contents(fm, child, r->Size, &ok);
                if (ok)
                    i.sha256 = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
            }
            out->items.append(i);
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
    if (auto *fm = static_cast<MFileManager *>(device->GetFileManager())) {
        fm->FinishTree();
        MFileID root = 0;
        if (fm->GetRoot(&root))
            Walk(fm, root, QString(), device->GetDisplayName(), out, 0);
    }
    if (depth > 6)
        return;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
        Collect(c, out, depth + 1);
}

// Runs the scan on `target` (the opened device `top` or one of its
// children) through the root object and lists the device tree.
inline Result ScanTarget(Result result, IMDevice *target, qint32 scanType);

// Opens the image, picks its partition `volume` (table order) when one is
// given, runs the scan and lists the device tree.
inline Result Scan(const QString &imagePath, qint32 scanType, int volume = -1)
{
    fmtest::ListNoMachineDisks(); // the image alone, never the machine's disks
    Result result;
    result.callback = std::make_unique<Callback>();
    result.image.reset(CreateDevice(MDeviceKind_ImageOpening));
    QString path = imagePath;
    if (!result.image->Open(&path))
        return result;
    IMDevice *target = result.image.get();
    if (volume >= 0) {
        QList<MPartitionEntry> entries;
        result.image->EnumPartitions(&entries);
        if (volume >= entries.size())
            return result;
        target = result.image->GetOrCreatePartition(entries[volume].start, entries[volume].end);
        if (!target)
            return result;
    }
    return ScanTarget(std::move(result), target, scanType);
}

// A disk node (a loop device) scanned as the program scans a disk picked
// for a search of lost volumes (`asVolume` false), or taken whole as one
// volume, as a stick without a partition table is listed.
inline Result ScanDisk(const QString &node, qint32 scanType, bool asVolume = false)
{
    fmtest::ListNoMachineDisks();
    Result result;
    result.callback = std::make_unique<Callback>();
    result.image.reset(CreateDevice(MDeviceKind_Disk));
    QString path = node;
    if (!result.image->Open(&path))
        return result;
    IMDevice *target = asVolume ? result.image->GetOrCreatePartition(0, result.image->GetSize()) : result.image.get();
    if (!target)
        return result;
    return ScanTarget(std::move(result), target, scanType);
}

inline Result ScanDiskVolume(const QString &node, qint32 scanType) { return ScanDisk(node, scanType, true); }

inline Result ScanTarget(Result result, IMDevice *target, qint32 scanType)
{
    krinto::MKrintoSDK *root = krinto::MKrintoSDK::Instance();
    root->Scan(target, scanType, result.callback.get());
    // The scan object the root keeps goes before the devices it read.
    root->Release(nullptr);
    result.callback->SetScanFinished(true);
    target->BuildFileTrees();
    result.ran = true;
    Collect(result.image.get(), &result, 0);
    return result;
}

} // namespace fmroot

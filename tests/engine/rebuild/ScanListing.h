// Runs a device's deleted-file scan through the real device, file manager and
// tree builder, and lists the tree it builds: path -> {size, data read back}.
#pragma once

#include <atomic>
#include <map>

#include <QByteArray>
#include <QString>

#include "filemodel/MDeleteScans.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "QuietCallback.h"

namespace scantest {

using Callback = fmtest::FinishTrackingCallback;

struct Entry {
    bool folder = false;
    quint64 size = 0;
    quint32 attribute = 0;
    QByteArray data; // files: what ReadFileData gives back, cut to the size
    bool operator==(const Entry &o) const { return folder == o.folder && size == o.size && data == o.data; }
};
using Tree = std::map<QString, Entry>;

inline IMScan *CreateDeleteScan(IMDevice *device, IMCallback *cb)
{
    switch (device->GetFileSystemType()) {
    case 1: return CreateNtfsDeleteScan(device, cb);
    case 2: return CreateFat32DeleteScan(device, cb);
    case 4: return CreateExFatDeleteScan(device, cb);
    case 5: return CreateHfspDeleteScan(device, cb);
    default: return nullptr;
    }
}

inline void Walk(IMFileManager *fm, MFileID folder, const QString &prefix, quint32 clusterSize, Tree *out)
{
    MFileID child = 0;
    if (!fm->GetFirstChild(folder, &child))
        return;
    while (child) {
        Entry e;
        fm->GetAttribute(child, &e.attribute);
        e.folder = e.attribute & 0x20;
        const QString path = prefix + fm->GetName(child);
        if (e.folder) {
            Walk(fm, child, path + "/", clusterSize, out);
        } else {
            e.size = fm->GetSize(child);
            if (e.size && e.size < 64 * 1024 * 1024 && clusterSize) {
                QByteArray buf(int((e.size + clusterSize - 1) / clusterSize * clusterSize), '\0');
                if (fm->ReadFileData(child, 0, buf.data(), quint32(buf.size())))
                    e.data = buf.left(int(e.size));
            }
        }
        (*out)[path] = e;
        MFileID next = 0;
        if (!fm->GetNextSibling(child, &next))
            break;
        child = next;
    }
}

// Scans the device once (cluster map first, as a quick scan does) and lists the tree.
inline bool ScanTree(MDevice *device, Tree *out)
{
    Callback cb;
    auto *fm = dynamic_cast<MFileManager *>(device->GetFileManager());
    if (!fm)
        return false;
    fm->SetCallback(&cb);
    device->LoadClusterMap();
    IMScan *scan = CreateDeleteScan(device, &cb);
    if (!scan)
        return false;
    scan->Run();
    scan->Release();
    fm->FinishTree();
    MFileID root = 0;
    if (!fm->GetRoot(&root))
        return false;
    Walk(fm, root, QString(), device->GetClusterSize(), out);
    fm->SetCallback(nullptr);
    return true;
}

// A partition image opened as the engine opens one.
inline MDevice *OpenPartitionImage(const QString &path)
{
    MDevice *d = CreateDevice(9);
    QString p = path;
    if (!d->Open(&p)) {
        delete d;
        return nullptr;
    }
    return d;
}

} // namespace scantest

// A device's node in a saved-scan file: written for the device (MDevice's
// WriteToScanFile comes here through MDeviceHooks), read back by
// LoadDeviceNode, which finds the device again (or re-opens its image) and lets
// its file manager load the records.
#include "filemodel/MDeviceNode.h"

#include "device/MDevice.h"
#include "device/MDeviceEnum.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MScanFile.h"

#include <QDebug>

bool WriteDeviceNode(MDevice *device, MScanFile *writer)
{
    if (!device || !writer || !writer->BeginNode(MNode_Device))
        return false;
    quint64 rangeStart = 0, rangeEnd = 0;
    device->GetRange(&rangeStart, &rangeEnd);
    writer->WriteU32(quint32(device->GetFileSystemType()));
    writer->WriteString(device->GetPath());
    writer->WriteU8(device->m_removable ? 1 : 0);
    writer->WriteU8(device->m_opened ? 1 : 0);
    writer->WriteU32(quint32(device->GetType()));
    writer->WriteU64(device->GetSize());
    writer->WriteU64(rangeStart);
    writer->WriteU64(rangeEnd);
    writer->WriteU64(device->GetStartOffset());
    writer->WriteU32(device->StoredClusterSize());
    writer->WriteU32(device->GetAuxValue());
    writer->WriteU32(0);
    writer->WriteU8(0);
    writer->WriteU32(device->GetSectorSize());
    writer->WriteString(device->m_storedName);
    writer->WriteString(device->m_kindLabel);
    writer->WriteString(device->GetDisplayName());
    writer->WriteU32(device->ChildCount());
    if (auto *files = static_cast<MFileManager *>(device->GetFileManager()))
        files->WriteToScanFile(writer);
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling()) {
        c->WriteToScanFile(writer);
        if (writer->IsSaveCancelled())
            break;
    }
    writer->EndNode();
    return true;
}

bool SaveDeviceScanFile(MDevice *device, const QString &path, IMCallback *cb)
{
    MScanFile file(path, cb);
    if (!file.Open(true))
        return false;
    const bool written = WriteDeviceNode(device, &file);
    return file.Commit() && written;
}

namespace {
struct DeviceFields {
    quint32 fsType = 0;
    QString path;
    quint8 removable = 0;
    quint8 opened = 0;
    quint32 kind = 0;
    quint64 size = 0, rangeStart = 0, rangeEnd = 0, startOffset = 0;
    quint32 clusterSize = 0, aux = 0, reserved32 = 0;
    quint8 reserved8 = 0;
    quint32 sectorSize = 0;
    QString storedName, kindLabel, displayName;
    quint32 childCount = 0;
};

bool ReadFields(MScanFile *r, DeviceFields *f)
{
    return r->ReadU32(&f->fsType) && r->ReadString(&f->path) && r->ReadU8(&f->removable) && r->ReadU8(&f->opened)
        && r->ReadU32(&f->kind) && r->ReadU64(&f->size) && r->ReadU64(&f->rangeStart) && r->ReadU64(&f->rangeEnd)
        && r->ReadU64(&f->startOffset) && r->ReadU32(&f->clusterSize) && r->ReadU32(&f->aux)
        && r->ReadU32(&f->reserved32) && r->ReadU8(&f->reserved8) && r->ReadU32(&f->sectorSize)
        && r->ReadString(&f->storedName) && r->ReadString(&f->kindLabel) && r->ReadString(&f->displayName)
        && r->ReadU32(&f->childCount);
}

IMDevice *FindOrOpenDevice(IMDeviceEnum *devices, IMCallback *enumCb, IMDevice *parent, const DeviceFields &f,
                           MScanFile *reader)
{
    const bool image = f.kind >= 7 && f.kind <= 9;
    QString path = f.path;
    if (image) {
        if (!devices)
            return nullptr;
        if (!parent)
            devices->CloseImage(&path);
        IMDevice *device = devices->OpenImage(nullptr, &path, qint32(f.kind), true);
        if (!device)
            return nullptr;
        MDeviceGeometry g;
        g.device = device;
        g.size = f.size;
        g.rangeStart = f.rangeStart;
        g.rangeEnd = f.rangeEnd;
        g.startOffset = f.startOffset;
        g.clusterSize = f.clusterSize;
        g.fileSystemType = qint32(f.fsType);
        device->SetGeometry(g);
        if (parent) {
            devices->Remove(device);
            parent->AddChild(device);
        } else {
            device->ClearFileManagers();
        }
        return device;
    }
    if (parent)
        return parent->CreatePartition(f.rangeStart, f.rangeEnd, f.clusterSize, f.startOffset, qint32(f.fsType));
    if (!devices)
        return nullptr;
    // The saved device is looked up among the machine's devices as they are
    // now; one listing answers every lookup of the load.
    if (reader->BeginDeviceListing())
        devices->Refresh(enumCb);
    IMDevice *device = devices->Find(&path, f.rangeStart, f.rangeEnd, f.clusterSize, f.startOffset);
    if (device) {
        device->ClearFileManagers();
        return device;
    }
    qWarning().noquote() << QStringLiteral("The saved scan \"%1\" names the device \"%2\" (%3, bytes %4 to %5), "
                                           "which is not attached to this machine now: its files are not loaded.")
                                .arg(reader->Path(), f.path, f.displayName)
                                .arg(f.rangeStart)
                                .arg(f.rangeEnd);
    return nullptr;
}
} // namespace

IMDevice *LoadDeviceNode(IMCallback *enumCb, IMDevice *parent, MScanFile *reader, IMCallback *recordCb)
{
    if (!reader || !reader->EnterNode(MNode_Device))
        return nullptr;
    DeviceFields f;
    IMDevice *device = nullptr;
    if (ReadFields(reader, &f))
        device = FindOrOpenDevice(GetDeviceEnumInstance(), enumCb, parent, f, reader);
    if (device) {
        device->SetDisplayName(f.displayName);
        if (recordCb) {
            auto *manager = static_cast<MFileManager *>(device->GetFileManager());
            if (manager) {
                manager->SetCallback(recordCb);
                manager->LoadFromScanFile(reader);
            }
            // Child device nodes follow the records; EnterNode refuses one that
            // is not framed inside this node or nests too deep.
            QList<IMDevice *> children;
            for (quint32 i = 0; i < f.childCount; ++i) {
                IMDevice *child = LoadDeviceNode(enumCb, device, reader, recordCb);
                if (!child)
                    break;
                children.append(child);
            }
            // Each child was linked in front of the ones before it; linking them
            // again from the last gives the saved order back, so the first child
            // is again the newest carving clone, as after the scan.
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                device->AddChild(*it);
        }
    }
    reader->LeaveNode();
    return device;
}

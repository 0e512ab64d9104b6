#include "SaveFolderCheck.h"

#include "SdkWrapper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

bool FolderOnDevice(const QString &folder, IMDevice *device)
{
    if (!device || device->IsImage())
        return false;
    fmplat::BlockPlace place;
    if (!fmplat::BlockPlaceOfPath(folder, &place))
        return false;
    fmplat::BlockPlace source;
    const QString node = fmplat::ResolveDevicePath(device->GetPath());
    if (!fmplat::BlockPlaceOfNode(node, &source))
        return false;
    if (device->IsDisk())
        return place.disk == source.disk;
    if (source.device != source.disk)
        return place.device == source.device; // a partition node of its own
    // A partition known by its range on a whole-disk node.
    quint64 start = 0, end = 0;
    device->GetRange(&start, &end);
    if (place.disk != source.disk)
        return false;
    if (end <= start)
        return true;
    return place.start < end && start < place.start + place.length;
}

SaveFolderVerdict CheckSaveFolder(const QString &folder, const QSet<IMDevice *> &sources, qint64 neededBytes)
{
    SaveFolderVerdict verdict;
    for (IMDevice *device : sources)
        if (FolderOnDevice(folder, device)) {
            verdict.sameSource = true;
            return verdict;
        }
    fmplat::FileSystemState state;
    if (!fmplat::QueryFileSystem(folder, &state))
        return verdict;
    verdict.readOnly = state.readOnly;
    if (verdict.readOnly)
        return verdict;
    verdict.spaceKnown = true;
    verdict.freeSpace = qint64(qMin<quint64>(state.freeBytes, quint64(INT64_MAX)));
    verdict.noSpace = verdict.freeSpace < neededBytes;
    return verdict;
}

int MachineDiskCount()
{
    if (SdkWrapper *wrapper = SdkWrapper::instance())
        if (auto *disks = wrapper->diskList())
            return int(disks->size());
    return int(fmplat::PhysicalDrives().size());
}

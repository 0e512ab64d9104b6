#include "SaveFolderCheck.h"

#include "SdkWrapper.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

FolderReach FolderOnDevice(const QString &folder, IMDevice *device)
{
    if (!device || device->IsImage())
        return FolderReach::Elsewhere;
    return FolderReachesPlace(folder, deviceplace::Of(device));
}

SaveFolderVerdict CheckSaveFolder(const QString &folder, const QSet<IMDevice *> &sources, qint64 neededBytes)
{
    SaveFolderVerdict verdict;
    for (IMDevice *device : sources) {
        switch (FolderOnDevice(folder, device)) {
        case FolderReach::Source: verdict.sameSource = true; return verdict;
        case FolderReach::Unknown: verdict.sourceUnknown = true; break;
        case FolderReach::Elsewhere: break;
        }
    }
    if (verdict.sourceUnknown)
        return verdict;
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

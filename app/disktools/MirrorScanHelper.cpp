#include "MirrorScanHelper.h"

#include "MirrorTrailer.h"
#include "krinto/Krinto.h"

namespace {
bool InsideDiskImage(IMDevice *unit)
{
    IMDevice *parent = unit->GetParent();
    return parent && parent != unit && parent->IsDiskImage();
}
} // namespace

MirrorScanHelper::MirrorScanHelper(QObject *parent) : QObject(parent) {}

SdkWrapper::StorageUnitBase *MirrorScanHelper::findImageUnit(const QString &path)
{
    SdkWrapper *sdk = SdkWrapper::instance();
    if (!sdk)
        return nullptr;
    // A partition image stands alone; the partitions inside a disk image
    // belong to the disk record, which is what is scanned.
    if (auto *list = sdk->imagePartitionList())
        for (SdkWrapper::PartitionInfo &p : *list)
            if (p.unit && !InsideDiskImage(p.unit) && mirror::IsSameImageFile(p.unit->GetPath(), path))
                return &p;
    if (auto *list = sdk->imageDiskList())
        for (SdkWrapper::DiskInfo &d : *list)
            if (d.unit && mirror::IsSameImageFile(d.unit->GetPath(), path))
                return &d;
    return nullptr;
}

bool MirrorScanHelper::tryScan(const QString &path)
{
    SdkWrapper::StorageUnitBase *unit = findImageUnit(path);
    if (!unit)
        return false;
    if (unit->unit->IsPartition() || !unit->isDisk())
        emit onClickPartitions({static_cast<const SdkWrapper::PartitionInfo *>(unit)}, ScanType_Raw);
    else
        emit onClickDisk(static_cast<const SdkWrapper::DiskInfo *>(unit), ScanType_Raw);
    return true;
}

void MirrorScanHelper::onScanBackup(QString path)
{
    if (tryScan(path) || m_loading)
        return;
    SdkWrapper *sdk = SdkWrapper::instance();
    if (!sdk)
        return;
    m_loading = true;
    m_pending = path;
    m_connection = connect(sdk, &SdkWrapper::loadImageFinished, this, &MirrorScanHelper::onImageLoaded);
    sdk->loadImage(path);
}

void MirrorScanHelper::onImageLoaded(bool)
{
    disconnect(m_connection);
    m_loading = false;
    const QString path = std::exchange(m_pending, QString());
    if (!path.isEmpty())
        tryScan(path);
}

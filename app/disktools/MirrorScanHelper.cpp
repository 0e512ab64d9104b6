/*
 * Starts a raw scan of a disk or partition image given by its path. An image that is already
 * loaded is scanned at once; another is loaded first, and onImageLoaded then tries the scan again.
 * One load is awaited at a time: m_pending holds its path, and m_loading turns away further loads
 * until onImageLoaded clears it.
 */
#include "MirrorScanHelper.h"

#include "MirrorTrailer.h"
#include "krinto/Krinto.h"

MirrorScanHelper::MirrorScanHelper(QObject *parent) : QObject(parent) {}

SdkWrapper::StorageUnitBase *MirrorScanHelper::findImageUnit(const QString &path)
{
    SdkWrapper *sdk = SdkWrapper::instance();
    if (!sdk)
        return nullptr;
    // A disk image is scanned whole: its partitions, listed with the same
    // file path, belong to the disk record. Only a partition image stands
    // alone.
    if (auto *list = sdk->imageDiskList())
        for (SdkWrapper::DiskInfo &d : *list)
            if (d.unit && mirror::IsSameImageFile(d.unit->GetPath(), path))
                return &d;
    if (auto *list = sdk->imagePartitionList())
        for (SdkWrapper::PartitionInfo &p : *list)
            if (p.unit && mirror::IsSameImageFile(p.unit->GetPath(), path))
                return &p;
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
    // Connected before the load begins, so that a result that comes during the call itself is
    // caught as well.
    m_connection = connect(sdk, &SdkWrapper::loadImageFinished, this, &MirrorScanHelper::onImageLoaded);
    m_refusal = connect(sdk, &SdkWrapper::loadImageRefused, this, &MirrorScanHelper::imageRefused);
    sdk->loadImage(path);
}

void MirrorScanHelper::onImageLoaded(bool)
{
    disconnect(m_connection);
    disconnect(m_refusal);
    m_loading = false;
    // The state is cleared before the scan, so that a slot of its signals can already ask for
    // another image.
    const QString path = std::exchange(m_pending, QString());
    if (!path.isEmpty())
        tryScan(path);
}

#include "device/MDiskEnum.h"

#include <cerrno>

#include "device/MDevice.h"
#include "device/MDeviceHandle.h"
#include "device/MPartitionTable.h"
#include "storage/Storage.h"

namespace {

bool IsReservedName(const QString &name)
{
    return name.compare(QLatin1String("Microsoft reserved partition"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("EFI system partition"), Qt::CaseInsensitive) == 0;
}

} // namespace

qint32 MDiskEnum::PartitionKind() const { return m_kind == 10 ? 11 : 2; }

bool MDiskEnum::Enumerate(IMCallback *, QList<IMDevice *> *devices)
{
    if (!devices)
        return true;
    // The drives of the refresh's listing: nothing is opened to find out
    // which numbers exist, and each disk is bound to the node and medium the
    // listing names, never to what its name may mean later.
    const fmplat::DeviceListing listing = Listing();
    for (const fmplat::DiskInfo &drive : listing.disks) {
        if (fmplat::DeviceListingCancelled())
            break;
        if (drive.number < 0 || drive.number >= kMaxDrives)
            continue;
        const QString path = QStringLiteral("\\\\.\\PhysicalDrive%1").arg(drive.number);
        if (DeviceListHasName(*devices, path))
            continue;
        MDevice *disk = CreateDevice(m_kind);
        if (!disk)
            continue;
        disk->Handle().SetPath(path);
        disk->Handle().Bind(drive.node, drive.identity, drive.number);
        // A disk that did not answer in time is listed as the listing knows
        // it, and neither opened nor read: its table and volumes come with
        // the refresh that finds it answering.
        if (!drive.responsive || !fmplat::IsDeviceAnswering(drive.node)) {
            ListNotAnswering(disk, drive, listing, devices);
            continue;
        }
        QString openPath = path;
        if (!disk->Open(&openPath)) {
            if (disk->Handle().LastError() == ETIMEDOUT)
                ListNotAnswering(disk, drive, listing, devices);
            else
                disk->Release();
            continue;
        }
        devices->append(disk);
        const qsizetype listed = devices->size();
        AddPartitions(disk, devices, listing);
        // It stopped answering while its table was read: what came of that
        // is not trusted, and a later refresh reads it again.
        if (!fmplat::IsDeviceAnswering(drive.node)) {
            while (devices->size() > listed)
                devices->takeLast()->Release();
            ListNotAnswering(disk, drive, listing, devices, false);
        }
    }
    return true;
}

void MDiskEnum::ListNotAnswering(MDevice *disk, const fmplat::DiskInfo &drive, const fmplat::DeviceListing &listing,
                                 QList<IMDevice *> *devices, bool append)
{
    disk->ListNotAnswering(drive.size, drive.sectorSize, drive.removable);
    if (append)
        devices->append(disk);
    // The pages that offer partitions show the disk too, as one unit of its
    // whole size that says it does not answer (a scan of it asks first): a
    // slow disk is never missing from a page because its probe ran out of
    // time. Volumes listed from it before stay as they were; then they show it.
    for (IMDevice *listed : std::as_const(*devices)) {
        auto *md = dynamic_cast<MDevice *>(listed);
        if (listed == disk || !md || md->IsDisk())
            continue;
        const QString identity = md->Handle().Identity();
        if (identity == drive.identity)
            return;
        for (const fmplat::VolumeInfo &v : listing.volumes)
            if (v.identity == identity && v.diskIdentity == drive.identity)
                return;
    }
    MDevice *whole = CreateDevice(PartitionKind());
    if (!whole)
        return;
    whole->Handle().SetPath(disk->GetName());
    whole->Handle().BindLike(disk->Handle());
    whole->ListNotAnswering(drive.size, drive.sectorSize, drive.removable);
    whole->SetDisplayName(QStringLiteral("NotResponding"));
    whole->SetFileSystemType(MFS_Unknown);
    devices->append(whole);
}

void MDiskEnum::AddPartitions(MDevice *disk, QList<IMDevice *> *devices, const fmplat::DeviceListing &listing)
{
    MPartitionTable table;
    table.SetListing(&listing);
    QList<MPartitionInfo> entries;
    const quint64 diskBytes = disk->GetSize();
    if (table.Open(disk))
        table.GetPartitions(&entries);
    entries = MPartitionTable::EntriesOnDisk(entries, diskBytes);
    if (diskBytes == 0 || entries.isEmpty()) {
        AddWholeDiskDevice(disk, table, devices, listing);
        return;
    }
    quint64 previousEnd = 0;
    for (const MPartitionInfo &entry : entries) {
        const quint64 start = entry.StartByte();
        const quint64 end = qMin(entry.EndByte(), diskBytes);
        if (entry.drivePath.isEmpty() && end - start >= kHiddenMinBytes && !IsReservedName(entry.name)) {
            IMDevice *hidden = disk->GetOrCreatePartition(disk->RelativeToAbsolute(start),
                                                          disk->RelativeToAbsolute(end));
            if (hidden) {
                hidden->SetHidden(true);
                hidden->SetDisplayName(entry.label.isEmpty() ? QStringLiteral("HidePartition")
                                                             : entry.label);
                devices->append(hidden);
                hidden->SetParent(nullptr);
            }
        }
        if (start > previousEnd && start - previousEnd > kGapMinBytes)
            AddFreeSpace(disk, previousEnd, start, devices);
        previousEnd = end;
    }
    if (diskBytes > previousEnd && diskBytes - previousEnd > kGapMinBytes)
        AddFreeSpace(disk, previousEnd, diskBytes, devices);
}

void MDiskEnum::AddFreeSpace(MDevice *disk, quint64 start, quint64 end, QList<IMDevice *> *devices)
{
    IMDevice *gap = disk->CreatePartition(disk->RelativeToAbsolute(start), disk->RelativeToAbsolute(end),
                                          disk->GetSectorSize(), 0, MFS_FreeSpace);
    if (!gap)
        return;
    gap->SetDisplayName(QStringLiteral("FreeSpace"));
    devices->append(gap);
    gap->SetParent(nullptr);
}

void MDiskEnum::AddWholeDiskDevice(MDevice *disk, const MPartitionTable &table,
                                   QList<IMDevice *> *devices, const fmplat::DeviceListing &listing)
{
    // A disk with no usable table (or no media): one device for all of it,
    // unless the volume that begins at its first sector has a drive letter
    // (the volume source lists that one).
    MPartitionInfo volume;
    const bool haveVolume = table.FindVolume(disk->GetDiskNumber(), 0, &volume);
    if (haveVolume && !volume.drivePath.isEmpty())
        return;
    QString path = disk->GetName();
    const fmplat::VolumeInfo *listed = nullptr;
    if (haveVolume && volume.count > 0 && !volume.volumePath.isEmpty()) {
        for (const fmplat::VolumeInfo &v : listing.volumes)
            if (v.guidName.compare(volume.volumePath + QLatin1Char('\\'), Qt::CaseInsensitive) == 0)
                listed = &v;
        if (listed)
            path = volume.volumePath;
    }
    MDevice *device = CreateDevice(PartitionKind());
    if (!device)
        return;
    // Bound to the disk, or to the volume the listing names, as they are now.
    device->Handle().SetPath(path);
    if (listed)
        device->Handle().Bind(listed->node, listed->identity, listed->diskNumber, listed->label);
    else
        device->Handle().BindLike(disk->Handle());
    if (!device->Open(&path)) {
        device->Release();
        return;
    }
    if (table.HeadUnreadable()) {
        // Its reads fail where its table would be: not free space, which
        // would say the disk is healthy and empty, but a disk that cannot
        // be read (a scan of it still reads what it can).
        device->SetDisplayName(QStringLiteral("Unreadable"));
        device->SetFileSystemType(MFS_Unknown);
    } else if (disk->GetSize() != 0) {
        device->SetDisplayName(QStringLiteral("FreeSpace"));
        device->SetFileSystemType(MFS_FreeSpace);
    } else {
        device->SetDisplayName(QStringLiteral("NonMedia"));
        device->SetHidden(true);
    }
    devices->append(device);
}

/*
 * Answers questions about disks and volumes from what fmplat reports, turning it into
 * Windows-style names and property pairs. On an MDeviceInfo object loadVolumes must run first: it
 * builds the owned volume list and keeps the unit, from which getDiskProperties takes partitions
 * and getVolumeProperties finds a drive. The static functions use none of that state. Volumes
 * appended to a caller's list are new objects the caller must delete, while those behind volumes()
 * stay owned here.
 */
#include "MDeviceInfo.h"

#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {
const QString kPhysicalDrive = QStringLiteral("\\\\.\\PhysicalDrive");

// The name Windows gives the file system that libblkid names.
QString windowsFileSystemName(const QString &blkid)
{
    if (blkid == "ntfs")
        return QStringLiteral("NTFS");
    if (blkid == "vfat")
        return QStringLiteral("FAT32");
    if (blkid == "exfat")
        return QStringLiteral("exFAT");
    if (blkid == "refs")
        return QStringLiteral("ReFS");
    // Other names are only upper-cased: "ext4" shows as "EXT4", and an empty name stays empty.
    return blkid.toUpper();
}

bool volumeOfLetter(QChar letter, fmplat::VolumeInfo *out)
{
    for (const fmplat::VolumeInfo &v : fmplat::Volumes())
        if (!v.letter.isNull() && v.letter == letter.toUpper()) {
            *out = v;
            return true;
        }
    return false;
}
} // namespace

// A QObject cannot be copied, so only the data fields are taken over and the target keeps its own
// parent. The copy constructor goes through here too: a new field left out would be lost in every
// copy.
MVolumeInfo &MVolumeInfo::operator=(const MVolumeInfo &o)
{
    rootPath = o.rootPath;
    label = o.label;
    diskNumber = o.diskNumber;
    start = o.start;
    length = o.length;
    fileSystem = o.fileSystem;
    style = o.style;
    return *this;
}

MDeviceInfo::MDeviceInfo(QObject *parent) : QObject(parent) {}

MDeviceInfo::~MDeviceInfo() { qDeleteAll(m_volumes); }

QString MDeviceInfo::busTypeName(int busType)
{
    // Indexed by the bus number itself, so the order must stay: 7 gives "Usb", 17 gives "Nvme".
    // The bound below is the last index and has to grow with the table.
    static const char *const names[] = {"Unknown", "Scsi", "Atapi", "Ata",  "1394",    "Ssa",     "Fibre",
                                        "Usb",     "RAID", "Scsi",  "Sas",  "Sata",    "Sd",      "Mmc",
                                        "Virtual", "FileBackedVirtual", "Spaces", "Nvme", "SCM", "Ufs", "Max"};
    if (busType < 0 || busType > 20)
        return QStringLiteral("Unknown");
    return QString::fromLatin1(names[busType]);
}

QStringList MDeviceInfo::logicalDriveStrings()
{
    QStringList roots;
    for (const fmplat::VolumeInfo &v : fmplat::Volumes())
        if (!v.letter.isNull())
            roots.append(QString(v.letter) + ":\\");
    roots.sort();
    return roots;
}

// Frees the previous entries, so pointers taken from volumes() before this call dangle afterwards.
// The unit is only borrowed and must stay alive while getDiskProperties may use it.
bool MDeviceInfo::loadVolumes(IMDevice *unit)
{
    qDeleteAll(m_volumes);
    m_volumes.clear();
    m_unit = unit;
    for (const QString &root : logicalDriveStrings()) {
        auto *v = new MVolumeInfo;
        v->rootPath = root;
        fmplat::VolumeInfo info;
        if (volumeOfLetter(root.at(0), &info)) {
            v->label = info.label;
            v->fileSystem = windowsFileSystemName(info.fsType);
        }
        readVolumeExtent(root, v);
        m_volumes.append(v);
    }
    return !m_volumes.isEmpty();
}

bool MDeviceInfo::readVolumeExtent(const QString &drive, MVolumeInfo *volume)
{
    if (drive.isEmpty() || !volume)
        return false;
    fmplat::VolumeInfo info;
    if (!volumeOfLetter(drive.at(0), &info))
        return false;
    volume->start = info.start;
    volume->length = info.length;
    if (info.diskNumber >= 0) {
        fmplat::DiskProperties disk;
        if (fmplat::QueryDiskProperties(QStringLiteral("\\\\.\\PhysicalDrive%1").arg(info.diskNumber), &disk))
            volume->style = disk.partitionStyle == 0 ? 0 : disk.partitionStyle == 1 ? 1 : 2;
    }
    // Without a known disk the start and length set above remain, but the result is false and
    // diskNumber stays as it was.
    if (info.diskNumber < 0)
        return false;
    if (volume->diskNumber == -1)
        volume->diskNumber = info.diskNumber;
    return true;
}

bool MDeviceInfo::getDiskProperties(const QString &diskPath, QList<MVolumeInfo *> *volumes, MPropertyList *properties)
{
    if (!diskPath.startsWith(kPhysicalDrive))
        return false;
    const QString numberText = diskPath.mid(kPhysicalDrive.size());
    const int diskNumber = numberText.toInt();
    fmplat::DiskProperties disk;
    if (!fmplat::QueryDiskProperties(diskPath, &disk))
        return false;
    if (properties) {
        properties->append({QStringLiteral("Disk Number"), numberText});
        properties->append({QStringLiteral("Product ID"), disk.productId});
        properties->append({QStringLiteral("Serial Number"), disk.serial});
        properties->append({QStringLiteral("Product Revision"), disk.revision});
        properties->append({QStringLiteral("Bus"), busTypeName(disk.busType)});
        // Volumes of this disk that trim freed blocks at once: deleted data
        // there is gone on an SSD, whatever the TRIM guard does.
        QStringList discarding;
        for (const fmplat::DiscardMount &m : fmplat::OnlineDiscardMounts())
            if (m.diskNumber == diskNumber)
                discarding.append(m.source + " on " + m.mountPoint);
        if (!discarding.isEmpty())
            properties->append({QStringLiteral("Online Discard"), discarding.join("; ")});
    }
    // With a negative style no partitions are added, and the result depends on what the caller's
    // list already held. The properties above have been handed over all the same.
    if (disk.partitionStyle < 0)
        return volumes && !volumes->isEmpty();
    if (properties && disk.partitionCount > 0) {
        static const char *const styles[] = {"MBR", "GPT", "RAW"};
        properties->append({QStringLiteral("Partition Table"),
                            disk.partitionStyle <= 2 ? QString::fromLatin1(styles[disk.partitionStyle])
                                                     : QStringLiteral("Unknown")});
    }
    if (m_unit && volumes) {
        QList<MPartitionEntry> entries;
        m_unit->EnumPartitions(&entries);
        for (const MPartitionEntry &e : entries) {
            auto *v = new MVolumeInfo;
            v->diskNumber = diskNumber;
            v->start = e.start;
            v->length = e.end > e.start ? e.end - e.start : 0;
            v->style = e.type;
            // A partition that is also a loaded volume, matched by disk and start offset, takes
            // over its root path, label and file system. Its style then changes from the
            // partition-type byte to the 0 to 2 code.
            for (const MVolumeInfo *loaded : m_volumes)
                if (loaded->diskNumber == diskNumber && loaded->start == e.start)
                    *v = *loaded;
            volumes->append(v);
        }
    }
    return volumes && !volumes->isEmpty();
}

bool MDeviceInfo::getVolumeProperties(const QString &volume, QList<MVolumeInfo *> *volumes, MPropertyList *properties)
{
    // Both spellings end up as the stored root: "\\.\D:" becomes "\\.\D:\", whose last three
    // characters are "D:\", just as for "D:".
    const QString root = (volume + "\\").right(3);
    const MVolumeInfo *found = nullptr;
    for (const MVolumeInfo *v : m_volumes)
        if (v->rootPath.compare(root, Qt::CaseInsensitive) == 0)
            found = v;
    if (!found)
        return false;
    if (volumes)
        volumes->append(new MVolumeInfo(*found));
    // Only the disk's properties are wanted here. The partitions go into a throwaway list, whose
    // entries belong to this function and must be freed.
    QList<MVolumeInfo *> scratch;
    getDiskProperties(kPhysicalDrive + QString::number(static_cast<quint32>(found->diskNumber)), &scratch, properties);
    qDeleteAll(scratch);
    return true;
}

namespace {
// Whether a device name is on a USB removable disk, and whether it has a
// length (a volume with one, or a disk with a medium). Only what sysfs says:
// a removable disk without a medium refuses to be opened (ENOMEDIUM), and it
// is exactly the disk this asks about.
bool usbRemovable(const QString &devicePath, const QList<fmplat::VolumeInfo> &volumes,
                  const QList<fmplat::DiskInfo> &disks, bool *hasLength)
{
    if (devicePath.isEmpty())
        return false;
    int number = -1;
    for (const fmplat::VolumeInfo &v : volumes) {
        const bool named = (!v.letter.isNull() && devicePath.compare(QStringLiteral("\\\\.\\") + v.letter + ":",
                                                                     Qt::CaseInsensitive) == 0) ||
                           devicePath.compare(v.guidName, Qt::CaseInsensitive) == 0 ||
                           devicePath + "\\" == v.guidName;
        if (!named)
            continue;
        // A volume with a length ends the search before its disk is looked at, so true here says
        // nothing about USB. The caller keeps only names without a length and drops this one.
        if (v.length > 0) {
            *hasLength = true;
            return true;
        }
        number = v.diskNumber;
    }
    if (number < 0 && devicePath.startsWith(kPhysicalDrive, Qt::CaseInsensitive))
        number = devicePath.mid(kPhysicalDrive.size()).toInt();
    for (const fmplat::DiskInfo &disk : disks) {
        if (number < 0 || disk.number != number)
            continue;
        if (!disk.usb || !disk.removable)
            return false;
        *hasLength = disk.size > 0;
        return true;
    }
    return false;
}
} // namespace

void MDeviceInfo::volumeNamePairs(QList<QPair<QString, QString>> *out)
{
    for (const fmplat::VolumeInfo &v : fmplat::Volumes()) {
        QString name = v.guidName;
        if (name.endsWith('\\'))
            name.chop(1);
        out->append({name, v.letter.isNull() ? QString() : QStringLiteral("\\\\.\\") + v.letter + ":"});
    }
}

void MDeviceInfo::usbRemovableDevicePaths(QStringList *out)
{
    const QList<fmplat::VolumeInfo> volumes = fmplat::Volumes();
    const QList<fmplat::DiskInfo> disks = fmplat::PhysicalDrives();
    auto empty = [&](const QString &path) {
        bool hasLength = true;
        return usbRemovable(path, volumes, disks, &hasLength) && !hasLength;
    };
    QList<QPair<QString, QString>> pairs;
    volumeNamePairs(&pairs);
    for (const auto &pair : pairs) {
        // The letter name is preferred. A volume without a letter has an empty one, which
        // usbRemovable refuses, so it is listed by its guidName instead.
        if (empty(pair.second))
            out->append(pair.second);
        else if (empty(pair.first))
            out->append(pair.first);
    }
    // Numbers with no disk in the snapshot are passed over without opening a device. A disk
    // without a medium can be listed here as well as under its volume's name; numbers from 50 up
    // are not looked at.
    for (int i = 0; i < 50; ++i) {
        const QString path = kPhysicalDrive + QString::number(i);
        if (empty(path))
            out->append(path);
    }
}

bool MDeviceInfo::isReadOnlyVolume(const QString &root)
{
    // Takes "D:" from "D:\". False also covers a drive with no mount point and a failed query, so
    // it does not prove the volume writable.
    const QString point = fmplat::MountPointOfDrive(root.left(2));
    if (point.isEmpty())
        return false;
    fmplat::FileSystemState state;
    return fmplat::QueryFileSystem(point, &state) && state.readOnly;
}

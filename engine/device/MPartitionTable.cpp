/*
 * Reads the first bytes of a disk, decides between MBR and GPT, and gives a table entry that
 * matches a volume of the machine that volume's paths, label and file system. Open does the
 * reading and takes a snapshot of the volumes; GetPartitions then parses the entries and looks
 * them up through FindVolume. A listing given with SetListing must therefore be set before Open,
 * and the device must outlive the calls to GetPartitions, which go back to it.
 */
#include "device/MPartitionTable.h"

#include "device/MDevice.h"
#include "krinto/Krinto.h"
#include "storage/Storage.h"

namespace {

// The names Windows reports for the file systems blkid recognises.
QString WindowsFileSystemName(const QString &blkidType)
{
    const QString t = blkidType.toLower();
    if (t == QLatin1String("ntfs"))
        return QStringLiteral("NTFS");
    if (t == QLatin1String("vfat"))
        return QStringLiteral("FAT32");
    if (t == QLatin1String("exfat"))
        return QStringLiteral("exFAT");
    if (t == QLatin1String("hfsplus"))
        return QStringLiteral("HFS+");
    return blkidType.toUpper();
}

} // namespace

bool MPartitionTable::Open(IMDevice *device)
{
    m_device = device;
    m_valid = false;
    m_gpt = false;
    m_headUnreadable = false;
    if (!device)
        return false;
    m_diskNumber = device->GetDiskNumber();
    // Volumes are matched with the disk by its medium as well as by its
    // number: the number is the disk's only while the device holds it.
    const auto *disk = dynamic_cast<MDevice *>(device);
    m_diskIdentity = disk ? disk->Handle().Identity() : QString();
    // FindVolume divides by this, so a device that reports 0 is treated as having 512-byte
    // sectors.
    m_sectorSize = device->GetSectorSize() ? device->GetSectorSize() : 512;
    // Only a listed disk has volumes of the machine's listing on it: an image
    // file lists nothing, so opening one touches no disk of the machine.
    if (m_diskNumber >= 0) {
        ListVolumes();
    } else {
        m_volumes.clear();
        m_volumeStartBytes.clear();
        m_volumeDiskIdentities.clear();
    }
    m_head.assign(kHeadBytes, 0);
    // A bad sector among those of the head costs only itself: the table's
    // own sector must come, the others (GPT entries) read as zeros where
    // they could not be read, and list nothing there.
    MReadGaps gaps;
    if (!device->ReadSalvaging(0, m_head.data(), kHeadBytes, true, &gaps))
        return false;
    for (const MReadGap &gap : gaps.ranges) {
        // With 512-byte sectors, a gap at 0 ends here, while one at 1024 leaves the table usable.
        if (gap.offset < m_sectorSize) {
            m_headUnreadable = true;
            return false;
        }
    }
    if (!mpt::HasBootSignature(m_head))
        return false;
    m_gpt = mpt::IsProtectiveMbr(m_head);
    m_valid = true;
    return true;
}

bool MPartitionTable::ReadDisk(quint64 offset, std::uint8_t *buffer, quint32 length)
{
    return m_device && m_device->Read(offset, buffer, length, 0, true);
}

void MPartitionTable::GetPartitions(QList<MPartitionInfo> *out)
{
    if (!out || !m_valid)
        return;
    const mpt::Reader reader = [this](quint64 offset, std::uint8_t *buffer, quint32 length) {
        return ReadDisk(offset, buffer, length);
    };
    const quint64 diskBytes = m_device->GetSize();
    QList<MPartitionInfo> entries = m_gpt
        ? mpt::ReadGptPartitions(reader, m_sectorSize, diskBytes)
        : mpt::ReadMbrPartitions(m_head, reader, m_sectorSize, diskBytes);
    for (MPartitionInfo &entry : entries) {
        entry.diskNumber = m_diskNumber;
        MPartitionInfo volume;
        // An entry without a volume stays in the result as parsed, with only the disk number set.
        if (!FindVolume(entry.diskNumber, entry.start, &volume))
            continue;
        entry.diskNumber = volume.diskNumber;
        entry.type = m_gpt ? mpt::kPartitionStyleGpt : mpt::kPartitionStyleMbr;
        entry.drivePath = volume.drivePath;
        entry.volumePath = volume.volumePath;
        entry.label = volume.label;
        entry.fileSystemName = volume.fileSystemName;
    }
    out->append(entries);
}

QList<MPartitionInfo> MPartitionTable::EntriesOnDisk(const QList<MPartitionInfo> &entries, quint64 diskBytes)
{
    QList<MPartitionInfo> out;
    for (const MPartitionInfo &e : entries) {
        // An entry whose end is not past its start, as a wrapped sum would give, goes too. One
        // that begins inside the disk but ends beyond it is kept uncut.
        if (e.count == 0 || e.StartByte() >= diskBytes || e.EndByte() <= e.StartByte())
            continue;
        out.append(e);
    }
    return out;
}

bool MPartitionTable::FindVolume(qint32 diskNumber, quint64 startSector, MPartitionInfo *out) const
{
    // Keeps the product below from overflowing: with 512-byte sectors the highest start accepted
    // is 2^55 - 1. A disk number below 0 matches nothing.
    if (diskNumber < 0 || startSector > ~quint64(0) / m_sectorSize)
        return false;
    const quint64 startByte = startSector * m_sectorSize;
    for (int i = 0; i < m_volumes.size(); ++i) {
        // The identities decide only for this table's own disk and only when both are known;
        // otherwise number and start are enough.
        const bool sameMedium = diskNumber != m_diskNumber || m_diskIdentity.isEmpty() ||
                                m_volumeDiskIdentities[i].isEmpty() || m_volumeDiskIdentities[i] == m_diskIdentity;
        // Sector 2048 of 512 bytes becomes byte 1048576, which also matches a volume listed as
        // starting at sector 256 of 4096 bytes.
        if (m_volumes[i].diskNumber == diskNumber && m_volumeStartBytes[i] == startByte && sameMedium) {
            if (out)
                *out = m_volumes[i];
            return true;
        }
    }
    return false;
}

void MPartitionTable::ListVolumes()
{
    m_volumes.clear();
    m_volumeStartBytes.clear();
    m_volumeDiskIdentities.clear();
    const fmplat::DeviceListing listing = m_listing ? *m_listing : fmplat::CurrentDeviceListing();
    const QList<fmplat::DiskInfo> &disks = listing.disks;
    for (const fmplat::VolumeInfo &v : listing.volumes) {
        MPartitionInfo e;
        e.type = mpt::kPartitionStyleOther;
        if (!v.letter.isNull())
            e.drivePath = QStringLiteral("\\\\.\\%1:").arg(v.letter);
        e.volumePath = v.guidName;
        if (e.volumePath.endsWith(QLatin1Char('\\')))
            e.volumePath.chop(1);
        e.label = v.label;
        e.fileSystemName = v.fsType.isEmpty() ? QString() : WindowsFileSystemName(v.fsType);
        e.diskNumber = v.diskNumber;
        for (const fmplat::DiskInfo &d : disks) {
            if (d.number == v.diskNumber && d.sectorSize > 0)
                e.sectorSize = qint32(d.sectorSize);
        }
        // The division drops any remainder; matching uses the byte start kept below instead.
        e.start = v.start / quint64(e.sectorSize);
        e.count = v.length / quint64(e.sectorSize);
        e.end = e.start + e.count;
        // The three lists grow together, since FindVolume reads them with one index.
        m_volumes.append(e);
        m_volumeStartBytes.append(v.start);
        m_volumeDiskIdentities.append(v.diskIdentity);
    }
}

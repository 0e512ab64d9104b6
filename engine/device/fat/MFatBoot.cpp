// FAT16 and FAT32 boot sectors: the tests that recognise them, the layout they
// hand to the device, and the verifiers for sectors found by format recovery.
#include <cstring>
#include <ctime>
#include <QByteArray>

#include "device/MSalvagedRead.h"
#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "device/MDevice.h"
#include "krinto/Krinto.h"

namespace {

bool TextAt(const MByteView &sector, size_t offset, const char *text)
{
    if (!sector.Has(offset, 5))
        return false;
    return qstrnicmp(reinterpret_cast<const char *>(sector.data() + offset), text, 5) == 0;
}

int TodayKey()
{
    struct tm now {};
    const time_t t = time(nullptr);
    localtime_r(&t, &now);
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

// The start of a FAT32 FAT: entry 0 carries the media byte of the boot sector
// in its low byte with the other 20 bits of its cluster field set, entry 1 is
// an end-of-chain mark, and the root cluster's entry ends its chain or names a
// next cluster inside the volume. A formatter writes the first two and the
// root's chain; files added later leave them as they are.
bool FatStartsLikeFat32(IMDevice *device, const MFAT::BootSector &boot, quint8 media, quint64 base)
{
    if (boot.fatCount == 0 || boot.sectorsPerFat32 == 0 || boot.reservedSectors == 0 || boot.rootCluster < 2)
        return false;
    const quint64 fat = base + quint64(boot.bytesPerSector) * boot.reservedSectors;
    const quint64 rootEntryAt = fat + quint64(boot.rootCluster) * 4;
    if (quint64(boot.rootCluster) * 4 >= quint64(boot.bytesPerSector) * boot.sectorsPerFat32)
        return false;
    QByteArray first(512, '\0');
    if (!device->Read(fat, first.data(), 512, 0, true))
        return false;
    const MByteView view(first.constData(), 512);
    const quint32 entry0 = view.U32(0) & 0x0FFFFFFF;
    const quint32 entry1 = view.U32(4) & 0x0FFFFFFF;
    // Entry 1 keeps the clean-shutdown and no-error flags in bits 27 and 26.
    if (entry0 != (0x0FFFFF00u | media) || (entry1 | 0x0C000000u) < 0x0FFFFFF8)
        return false;
    QByteArray rootEntry(512, '\0');
    const quint64 rootSector = rootEntryAt - rootEntryAt % 512;
    if (!device->Read(rootSector, rootEntry.data(), 512, 0, true))
        return false;
    const quint32 next = MByteView(rootEntry.constData(), 512).U32(size_t(rootEntryAt - rootSector)) & 0x0FFFFFFF;
    const quint64 clusters = quint64(boot.sectorsPerFat32) * boot.bytesPerSector / 4;
    return next >= 0x0FFFFFF8 || (next >= 2 && next < clusters);
}

// A date field as a calendar date: month 1-12, day 1-31 (years from 1980 on
// are all the field can hold).
bool IsCalendarDate(quint16 date)
{
    const int month = (date / 32) % 16;
    const int day = date % 32;
    return month >= 1 && month <= 12 && day >= 1;
}

// Whether the root cluster's first entries carry creation dates a root could
// hold: calendar dates from 1949-10-01 up to today. At least one entry must be
// there; at most four are asked.
bool RootDatesPlausible(const MByteView &view)
{
    const int today = TodayKey();
    int good = 0;
    for (size_t offset = 0; view.Has(offset, 32) && good < 4; offset += 32) {
        if (view.U64(offset) == 0)
            break;
        const MByteView entry = view.Sub(offset, 32);
        if (MFAT::IsLongNamePart(entry))
            continue;
        const quint16 date = entry.U16(16);
        const int key = (1980 + date / 512) * 10000 + ((date / 32) % 16) * 100 + date % 32;
        if (!IsCalendarDate(date) || key < 19491001 || key > today)
            return false;
        ++good;
    }
    return good > 0;
}

// One root-directory probe. A FAT in front of the root that starts as a
// formatter writes a FAT32 FAT is the volume's own evidence: the volume is
// then recognised whatever its root entries say (an empty root, dates a
// damaged root or a camera with a wrong clock left there), since the files
// are still reachable through it. Without that evidence (a stray boot
// sector, a candidate of the raw search) the root's dates decide, and
// clusters of garbage fail on them.
bool ProbeRoot(IMDevice *device, const MFAT::BootSector &boot, quint8 media, quint64 base)
{
    const quint64 clusterSize = quint64(boot.bytesPerSector) * boot.sectorsPerCluster;
    if (clusterSize == 0 || clusterSize % 512 != 0 || clusterSize > 0x10000)
        return false;
    if (quint64(boot.bytesPerSector) * boot.totalSectors == 0)
        return false;
    const quint64 fatArea = quint64(boot.bytesPerSector) *
                            (quint64(boot.fatCount) * boot.sectorsPerFat32 + boot.reservedSectors);
    const quint64 rootOffset = base + fatArea + clusterSize * boot.rootCluster;
    if (rootOffset < 2 * clusterSize)
        return false;
    // The root's entries up to a sector the disk could not read tell as well.
    QByteArray cluster(int(clusterSize), '\0');
    MUnreadable unreadable;
    if (ReadSalvaged(device, rootOffset - 2 * clusterSize, cluster.data(), quint32(clusterSize), &unreadable)) {
        const quint64 readable = unreadable.ReadableRun(0, clusterSize);
        if (readable >= MFAT::kEntrySize && RootDatesPlausible(MByteView(cluster.constData(), size_t(readable))))
            return true;
    }
    return FatStartsLikeFat32(device, boot, media, base);
}

bool ReadSector(IMDevice *device, quint64 offset, QByteArray *sector)
{
    const quint32 size = qMax<quint32>(device->GetSectorSize(), 512);
    *sector = QByteArray(int(size), '\0');
    return device->Read(offset, sector->data(), size, 0, true);
}

// Both FAT copies start the same way, and a FAT's start is not a run of equal bytes.
bool FatCopiesAgree(IMDevice *device, quint64 fat1, quint64 fat2)
{
    QByteArray first;
    QByteArray second;
    if (!ReadSector(device, fat1, &first) || !ReadSector(device, fat2, &second))
        return false;
    if (std::memcmp(first.constData(), first.constData() + 32, 32) == 0)
        return false;
    return first == second;
}

// The volume's layout in its own sectors, whatever the device's are.
bool FillGeometry(const MFAT::BootSector &boot, quint32 deviceSectorSize, quint64 start, qint32 type,
                  MDeviceGeometry *out)
{
    const quint32 sectorSize = MFAT::VolumeSectorSize(boot, deviceSectorSize);
    MFAT::Layout layout;
    const bool ok = type == 2 ? MFAT::Fat32Layout(boot, sectorSize, &layout)
                              : MFAT::Fat16Layout(boot, sectorSize, &layout);
    if (!ok)
        return false;
    *out = MDeviceGeometry();
    out->size = quint64(sectorSize) * boot.totalSectors;
    out->rangeStart = start;
    out->rangeEnd = start + out->size;
    out->clusterSize = layout.clusterSize;
    out->startOffset = layout.startOffset;
    out->fileSystemType = type;
    return out->size != 0 && out->rangeEnd != 0 && out->clusterSize != 0;
}

} // namespace

namespace MFAT {

BootSector BootSector::Parse(const MByteView &sector)
{
    BootSector boot;
    boot.bytesPerSector = sector.U16(11);
    boot.sectorsPerCluster = sector.U8(13);
    boot.reservedSectors = sector.U16(14);
    boot.fatCount = sector.U8(16);
    boot.rootEntries = sector.U16(17);
    boot.sectorsPerFat16 = sector.U16(22);
    boot.hiddenSectors = sector.U32(28);
    boot.totalSectors = sector.U32(32);
    // Small volumes keep their size in the 16-bit field and leave the 32-bit one 0.
    if (boot.totalSectors == 0)
        boot.totalSectors = sector.U16(19);
    boot.sectorsPerFat32 = sector.U32(36);
    boot.rootCluster = sector.U32(44);
    boot.backupBootSector = sector.U16(50);
    boot.signature = sector.U8(510) == 0x55 && sector.U8(511) == 0xAA;
    boot.fat16Text = TextAt(sector, 54, "FAT16");
    boot.fat32Text = TextAt(sector, 82, "FAT32");
    return boot;
}

quint32 VolumeSectorSize(const BootSector &boot, quint32 deviceSectorSize)
{
    switch (boot.bytesPerSector) {
    case 512: case 1024: case 2048: case 4096:
        return boot.bytesPerSector;
    default:
        return deviceSectorSize;
    }
}

bool Fat32Layout(const BootSector &boot, quint32 sectorSize, Layout *out)
{
    const quint64 cluster = quint64(sectorSize) * boot.sectorsPerCluster;
    const quint64 dataStart =
        quint64(sectorSize) * (quint64(boot.fatCount) * boot.sectorsPerFat32 + boot.reservedSectors);
    if (cluster == 0 || cluster > 0xFFFFFFFFULL || dataStart < 2 * cluster)
        return false;
    out->clusterSize = quint32(cluster);
    out->startOffset = dataStart - 2 * cluster;
    out->volumeBytes = quint64(sectorSize) * boot.totalSectors;
    return true;
}

bool Fat16Layout(const BootSector &boot, quint32 sectorSize, Layout *out)
{
    const quint64 cluster = quint64(sectorSize) * boot.sectorsPerCluster;
    const quint64 dataStart =
        quint64(sectorSize) * (quint64(boot.sectorsPerFat16) * boot.fatCount + boot.reservedSectors) +
        quint64(boot.rootEntries) * 32;
    if (cluster == 0 || cluster > 0xFFFFFFFFULL || dataStart < 2 * cluster)
        return false;
    out->clusterSize = quint32(cluster);
    out->startOffset = dataStart - 2 * cluster;
    out->volumeBytes = quint64(sectorSize) * boot.totalSectors;
    return true;
}

bool CheckBootSector32(IMDevice *device, const quint8 *sector)
{
    if (!device || !sector)
        return false;
    const BootSector boot = BootSector::Parse(MByteView(sector, 512));
    if (boot.bytesPerSector == 0 || boot.bytesPerSector % 512 != 0 || !boot.signature || !boot.fat32Text)
        return false;
    const quint64 hiddenBase = quint64(boot.hiddenSectors) * boot.bytesPerSector;
    const quint8 media = sector[21];
    return ProbeRoot(device, boot, media, hiddenBase) || (hiddenBase != 0 && ProbeRoot(device, boot, media, 0));
}

static bool InstallFat32(IMDevice *device, const QByteArray &sector, quint8 fromBackup, quint32 *clusterSize,
                         quint64 *startOffset, quint64 *volumeBytes)
{
    const BootSector boot = BootSector::Parse(MByteView(sector.constData(), size_t(sector.size())));
    Layout layout;
    if (!Fat32Layout(boot, VolumeSectorSize(boot, device->GetSectorSize()), &layout))
        return false;
    *clusterSize = layout.clusterSize;
    *startOffset = layout.startOffset;
    *volumeBytes = layout.volumeBytes;
    device->SetBootSectorOverride(sector.constData(), sector.size(), fromBackup);
    return true;
}

bool ReadBootSector32(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    QByteArray sector;
    if (!device || !ReadSector(device, 0, &sector))
        return false;
    if (!CheckBootSector32(device, reinterpret_cast<const quint8 *>(sector.constData())))
        return false;
    return InstallFat32(device, sector, 0, clusterSize, startOffset, volumeBytes);
}

bool ReadBackupBootSector32(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    if (!device || !device->IsPartition())
        return false;
    return TakeLeadingSector(device, 30, [&](const QByteArray &sector) {
        return CheckBootSector32(device, reinterpret_cast<const quint8 *>(sector.constData())) &&
               InstallFat32(device, sector, 1, clusterSize, startOffset, volumeBytes);
    });
}

bool TakeLeadingSector(IMDevice *device, quint32 count, const std::function<bool(const QByteArray &sector)> &take)
{
    const quint32 sectorSize = qMax<quint32>(device->GetSectorSize(), 512);
    QByteArray run(int(count * sectorSize), '\0');
    // One read serves every sector only when all of its bytes came back: a
    // read that failed or stopped short at a damaged sector (the rest of it
    // zeros) would hide the sectors after that one, where the backup copy
    // may lie. Then each sector is read alone, and an unreadable one costs
    // only itself.
    const bool whole = ReadEveryByte(device, 0, run.data(), quint32(run.size()));
    for (quint32 index = 0; index < count; ++index) {
        QByteArray sector;
        if (whole)
            sector = run.mid(int(index * sectorSize), int(sectorSize));
        else if (!ReadSector(device, quint64(index) * sectorSize, &sector))
            continue;
        if (take(sector))
            return true;
    }
    return false;
}

bool ReadBootSector16(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes)
{
    QByteArray sector;
    if (!device || !ReadSector(device, 0, &sector))
        return false;
    const BootSector boot = BootSector::Parse(MByteView(sector.constData(), size_t(sector.size())));
    if (!boot.signature || !boot.fat16Text)
        return false;
    Layout layout;
    if (!Fat16Layout(boot, VolumeSectorSize(boot, device->GetSectorSize()), &layout))
        return false;
    *clusterSize = layout.clusterSize;
    *startOffset = layout.startOffset;
    *volumeBytes = layout.volumeBytes;
    // Kept as FAT32's is: the format analyzer that lists a FAT16 volume and
    // the raw search that scans it again read their layout from it.
    device->SetBootSectorOverride(sector.constData(), sector.size(), 0);
    return true;
}

bool VerifyFat16BootSector(IMDevice *device, quint64 offset, const quint8 *sector, quint32 length,
                           MDeviceGeometry *out)
{
    if (!device || !sector || !out || length != device->GetSectorSize())
        return false;
    const BootSector boot = BootSector::Parse(MByteView(sector, length));
    if (!boot.signature || !boot.fat16Text)
        return false;
    const quint64 s = VolumeSectorSize(boot, device->GetSectorSize());
    if (!FatCopiesAgree(device, offset + s * boot.reservedSectors,
                        offset + s * (quint64(boot.reservedSectors) + boot.sectorsPerFat16)))
        return false;
    return FillGeometry(boot, device->GetSectorSize(), offset, 3, out);
}

bool VerifyFat32BootSector(IMDevice *device, quint64 offset, const quint8 *sector, quint32 length,
                           MDeviceGeometry *out)
{
    if (!device || !sector || !out || length != device->GetSectorSize())
        return false;
    const BootSector found = BootSector::Parse(MByteView(sector, length));
    if (!found.signature || !found.fat32Text)
        return false;
    const quint64 s = VolumeSectorSize(found, device->GetSectorSize());
    QByteArray second;
    if (ReadSector(device, offset + s * found.backupBootSector, &second)) {
        const BootSector backup = BootSector::Parse(MByteView(second.constData(), size_t(second.size())));
        if (backup.signature && backup.fat32Text)
            return FillGeometry(backup, device->GetSectorSize(), offset, 2, out);
    }
    // The found sector is itself the backup copy.
    const quint64 backupBytes = s * found.backupBootSector;
    if (offset < backupBytes)
        return false;
    const quint64 start = offset - backupBytes;
    if (!FatCopiesAgree(device, start + s * found.reservedSectors,
                        start + s * (quint64(found.reservedSectors) + found.sectorsPerFat32)))
        return false;
    return FillGeometry(found, device->GetSectorSize(), start, 2, out);
}

QString GetVolumeName(IMDevice *device)
{
    if (!device || !device->IsPartition())
        return {};
    const quint8 *boot = device->GetBootSectorOverride();
    if (!boot)
        return {};
    const quint32 root = MByteView(boot, 512).U32(44);
    QByteArray sector(int(qMax<quint32>(device->GetSectorSize(), 512)), '\0');
    if (!device->ReadCluster(root, sector.data(), quint32(sector.size()), 0))
        return {};
    const MByteView entry(sector.constData(), 32);
    const quint8 attr = entry.U8(11);
    if (attr != 0x08 && attr != 0x22)
        return {};
    return DecodeShortNameBytes(QByteArray(sector.constData(), 11)).trimmed();
}

} // namespace MFAT

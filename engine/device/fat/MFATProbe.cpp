// The FAT entries of the device's file-system probe.
#include "device/fat/MByteView.h"
#include "device/fat/MFat.h"
#include "krinto/Krinto.h"
#include "device/MBootProbe.h"
#include "device/MClusterMap.h"
#include "device/MSalvagedRead.h"
#include "storage/BlockCalls.h"

bool ProbeFat32Boot(IMDevice *device, MProbeResult *out)
{
    MProbeResult result;
    if (!out || !MFAT::ReadBootSector32(device, &result.clusterSize, &result.startOffset, &result.size))
        return false;
    *out = result;
    return true;
}

bool ProbeFat16Boot(IMDevice *device, MProbeResult *out)
{
    MProbeResult result;
    if (!out || !MFAT::ReadBootSector16(device, &result.clusterSize, &result.startOffset, &result.size))
        return false;
    *out = result;
    return true;
}

bool ProbeFat32BackupBoot(IMDevice *device, MProbeResult *out)
{
    MProbeResult result;
    if (!out || !MFAT::ReadBackupBootSector32(device, &result.clusterSize, &result.startOffset, &result.size))
        return false;
    *out = result;
    return true;
}

QString ReadFat32VolumeLabel(IMDevice *device)
{
    return MFAT::GetVolumeName(device);
}

bool ApplyFat32BootOverride(IMDevice *device)
{
    if (!device || !device->GetBootSectorOverride())
        return false;
    const MFAT::BootSector boot = MFAT::BootSector::Parse(MByteView(device->GetBootSectorOverride(), 512));
    MFAT::Layout layout;
    return boot.signature && boot.fat32Text && boot.bytesPerSector != 0 && boot.bytesPerSector % 512 == 0 &&
           MFAT::Fat32Layout(boot, MFAT::VolumeSectorSize(boot, device->GetSectorSize()), &layout);
}

// The FAT32 allocation bitmap for the device's cluster map: one bit per FAT
// entry, set when the entry is not 0, read a piece of the table at a time.
bool LoadFat32ClusterMap(IMDevice *device, MClusterMapSink *sink)
{
    const quint8 *boot = device ? device->GetBootSectorOverride() : nullptr;
    if (!boot || !sink)
        return false;
    const MFAT::BootSector fields = MFAT::BootSector::Parse(MByteView(boot, 512));
    const quint64 sectorSize = MFAT::VolumeSectorSize(fields, device->GetSectorSize());
    const quint64 fatOffset = sectorSize * fields.reservedSectors;
    const quint64 fatBytes = sectorSize * fields.sectorsPerFat32;
    constexpr quint64 kPiece = 1 << 20; // a multiple of 32 entries, so pieces start on whole bitmap bytes
    // Memory a disk reads into directly (no bounce buffer between), filled
    // whole by each read: unreadable sectors come as zeros, and a read that
    // cannot be made at all leaves zeros too.
    const fmplat::block::AlignedBytes table = fmplat::block::AllocateAligned(size_t(qMin(kPiece, fatBytes)), false);
    if (!table)
        return false;
    QByteArray bitmap;
    bool any = false;
    for (quint64 done = 0; done < fatBytes; done += kPiece) {
        const quint64 length = qMin(kPiece, fatBytes - done);
        // A bad sector of the table leaves its entries' clusters unknown; the
        // rest of the table is read on.
        MUnreadable unreadable;
        if (!ReadSalvaged(device, fatOffset + done, table.get(), quint32(length), &unreadable))
            return any;
        const MByteView entries(table.get(), size_t(length));
        const quint64 count = length / 4;
        const quint64 bytes = (count + 7) / 8;
        // The last piece is padded with free clusters to a whole sector.
        const quint64 padded = sectorSize ? (bytes + sectorSize - 1) / sectorSize * sectorSize : bytes;
        bitmap = QByteArray(int(done + length >= fatBytes ? padded : bytes), '\0');
        for (quint64 i = 0; i < count; ++i) {
            if (entries.U32(size_t(i) * 4) != 0)
                bitmap[int(i / 8)] = char(quint8(bitmap[int(i / 8)]) | (1u << (i % 8)));
        }
        MUnreadable unknown; // bitmap bytes whose entries were on those sectors
        for (const MReadGap &g : unreadable.Stretches()) {
            const quint64 firstEntry = g.offset / 4, endEntry = (g.offset + g.length + 3) / 4;
            unknown.Add(firstEntry / 8, (endEntry + 7) / 8 - firstEntry / 8);
        }
        sink->AddBitmapChunk(done / 4, reinterpret_cast<const quint8 *>(bitmap.constData()), quint32(bitmap.size()),
                             unknown);
        any = true;
    }
    return any;
}

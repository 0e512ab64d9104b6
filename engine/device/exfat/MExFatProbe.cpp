// The exFAT entries of the device's file-system probe.
#include "device/exfat/MExFat.h"
#include "device/fat/MByteView.h"
#include "krinto/Krinto.h"
#include "device/MBootProbe.h"
#include "device/MClusterMap.h"
#include "device/MSalvagedRead.h"

bool ProbeExFatBoot(IMDevice *device, MProbeResult *out)
{
    MProbeResult result;
    if (!out || !MEXFAT::ReadPrimaryBootSector(device, &result.clusterSize, &result.startOffset, &result.size))
        return false;
    *out = result;
    return true;
}

bool ProbeExFatBackupBoot(IMDevice *device, MProbeResult *out)
{
    MProbeResult result;
    if (!out || !MEXFAT::ReadBackupBootSector(device, &result.clusterSize, &result.startOffset, &result.size))
        return false;
    *out = result;
    return true;
}

QString ReadExFatVolumeLabel(IMDevice *device)
{
    return MEXFAT::GetVolumeName(device);
}

bool ApplyExFatBootOverride(IMDevice *device)
{
    if (!device || !device->GetBootSectorOverride())
        return false;
    const MEXFAT::BootSector boot = MEXFAT::BootSector::Parse(MByteView(device->GetBootSectorOverride(), 512));
    const quint64 bps = boot.BytesPerSector();
    return boot.signature && boot.nameOk && bps != 0 && bps % 512 == 0 && boot.ClusterSize() != 0;
}

// The exFAT allocation bitmap for the device's cluster map. Its bit 0 stands
// for cluster 2, the first cluster of the heap; the map is handed on from
// cluster 0 with clusters 0 and 1 (which hold no data, like FAT32's reserved
// entries) marked used, so an empty file (first cluster 0) is not taken for
// a deleted one.
bool LoadExFatClusterMap(IMDevice *device, MClusterMapSink *sink)
{
    quint32 first = 0;
    quint64 bytes = 0;
    if (!sink || !MEXFAT::FindAllocationBitmap(device, &first, &bytes) || first < 2)
        return false;
    const quint32 clusterSize = device->GetClusterSize();
    if (clusterSize == 0 || bytes == 0)
        return false;
    constexpr quint64 kPiece = 1 << 20;
    const quint64 piece = qMax<quint64>(kPiece / clusterSize, 1) * clusterSize;
    quint8 carry = 0x03; // clusters 0 and 1
    bool carryUnknown = false;
    for (quint64 done = 0; done < bytes; done += piece) {
        const quint64 length = qMin(piece, bytes - done);
        QByteArray chunk(int(length), '\0');
        // A bad sector of the bitmap leaves its clusters unknown; the rest of
        // the bitmap is read on.
        MUnreadable unreadable;
        if (!ReadSalvaged(device, device->GetStartOffset() + quint64(first) * clusterSize + done, chunk.data(),
                          quint32(length), &unreadable))
            return done != 0;
        const bool last = done + length >= bytes;
        QByteArray shifted(int(length) + (last ? 1 : 0), '\0');
        for (quint64 i = 0; i < length; ++i) {
            const quint8 b = quint8(chunk.at(int(i)));
            shifted[int(i)] = char(quint8((b << 2) | carry));
            carry = quint8(b >> 6);
        }
        if (last)
            shifted[int(length)] = char(carry);
        // Each shifted byte holds two bits of the byte before it.
        MUnreadable shiftedUnreadable;
        if (carryUnknown)
            shiftedUnreadable.Add(0, 1);
        for (const MReadGap &g : unreadable.Stretches())
            shiftedUnreadable.Add(g.offset, qMin<quint64>(g.length + 1, quint64(shifted.size()) - g.offset));
        carryUnknown = !unreadable.Readable(length - 1, 1);
        sink->AddBitmapChunk(done * 8, reinterpret_cast<const quint8 *>(shifted.constData()),
                             quint32(shifted.size()), shiftedUnreadable);
    }
    return true;
}

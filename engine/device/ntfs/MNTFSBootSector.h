// The NTFS boot sector: the fields the engine uses and the checks it trusts
// them by. The quick scan, format recovery, the raw search and the rebuild
// of lost volumes all read boot sectors here, and the writers of boot
// sectors encode the cluster size here.
#pragma once

#include "device/ntfs/MNTFSBytes.h"

namespace ntfs {

struct BootSector {
    quint16 bytesPerSector = 0;
    quint32 sectorsPerCluster = 0; // decoded (a byte above 0x80 is 2^(256 - byte))
    quint32 hiddenSectors = 0;
    quint64 totalSectors = 0;
    quint64 mftCluster = 0;
    quint64 mftMirrCluster = 0;
    quint32 recordSize = 0; // bytes per FILE record, decoded from byte 64

    quint64 clusterSize() const { return quint64(bytesPerSector) * sectorsPerCluster; }
    quint64 volumeBytes() const { return quint64(bytesPerSector) * totalSectors; }
};

// Byte 13: sectors per cluster. Up to 0x80 it is the count itself; above it
// the count is 2^(256 - byte), the form of clusters of 128 KiB and more on
// 512-byte sectors. 0 when the byte decodes to no usable count.
quint32 DecodeClusterSectors(quint8 raw);
// The byte 13 that stands for a sector count (a power of two up to 2^30); 0
// when the count has no encoding.
quint8 EncodeClusterSectors(quint32 sectors);

// The fields alone, without judging them (the sector must hold the first 72
// bytes). For callers with their own acceptance rules.
bool ReadBootFields(ByteView sector, BootSector *out);

// Signature 0x55AA at 510, "NTFS" at 3 (any case), bytes per sector a non-zero
// multiple of 512. Fills every field it can read.
bool ParseBootSector(ByteView sector, BootSector *out);

// Cluster size non-zero, a multiple of 512 and at most 2 MiB; volume not empty.
bool HasUsableGeometry(const BootSector &boot);

// The FILE record size the volume uses: the boot sector's value when it is a
// power of two from 512 to 4096 bytes, else the usual 1024.
quint32 EffectiveRecordSize(const BootSector &boot);

} // namespace ntfs

/*
 * Decodes an NTFS boot sector in stages that can be used separately. ReadBootFields only extracts
 * and decodes, ParseBootSector puts the signature, name and sector-size tests before and after it,
 * and HasUsableGeometry and EffectiveRecordSize judge the result afterwards. A sector that parses
 * can still have a cluster size of 0, so the geometry needs its own check before anything divides
 * by it.
 */
#include "device/ntfs/MNTFSBootSector.h"

namespace ntfs {

namespace {

bool IsNtfsMagic(ByteView sector)
{
    static const char magic[] = "NTFS";
    for (size_t i = 0; i < 4; ++i) {
        quint8 c = 0;
        if (!sector.u8(3 + i, &c))
            return false;
        if (c >= 'a' && c <= 'z')
            c = quint8(c - 'a' + 'A');
        if (c != quint8(magic[i]))
            return false;
    }
    return true;
}

// Byte 64: a positive value counts clusters per record, a negative one
// gives the record size as 2^-value bytes.
quint32 DecodeRecordSize(quint8 raw, quint64 clusterSize)
{
    if (raw == 0)
        return 0;
    if (raw < 0x80) {
        const quint64 size = quint64(raw) * clusterSize;
        // The 64 KiB cap is tested in 64 bits, before narrowing; 2 clusters of 4096 bytes give
        // 8192.
        return size <= 0x10000 ? quint32(size) : 0;
    }
    // 0xF6 is 246, so the shift is 10 and the record 1024 bytes.
    const int shift = 256 - raw;
    return shift < 31 ? (1u << shift) : 0;
}

} // namespace

quint32 DecodeClusterSectors(quint8 raw)
{
    if (raw <= 0x80)
        return raw;
    // 0xF8 gives a shift of 8, so 256 sectors; 0x81 to 0xE1 would shift by 31 or more and give 0.
    const int shift = 256 - raw;
    return shift < 31 ? (1u << shift) : 0;
}

quint8 EncodeClusterSectors(quint32 sectors)
{
    if (sectors <= 0x80)
        return quint8(sectors);
    // The loop below ends only on an exact power of two; a count such as 384 would never match.
    if ((sectors & (sectors - 1)) != 0)
        return 0;
    int shift = 0;
    while ((1u << shift) != sectors)
        ++shift;
    return quint8(256 - shift);
}

bool ReadBootFields(ByteView sector, BootSector *out)
{
    quint8 spc = 0, recRaw = 0;
    BootSector b;
    if (!sector.u16(11, &b.bytesPerSector) || !sector.u8(13, &spc) || !sector.u32(28, &b.hiddenSectors)
        || !sector.u64(40, &b.totalSectors) || !sector.u64(48, &b.mftCluster) || !sector.u64(56, &b.mftMirrCluster)
        || !sector.u8(64, &recRaw))
        return false;
    b.sectorsPerCluster = DecodeClusterSectors(spc);
    // Must follow the line above, since clusterSize() multiplies by sectorsPerCluster.
    b.recordSize = DecodeRecordSize(recRaw, b.clusterSize());
    *out = b;
    return true;
}

bool ParseBootSector(ByteView sector, BootSector *out)
{
    quint8 sig0 = 0, sig1 = 0;
    BootSector b;
    if (!sector.u8(510, &sig0) || !sector.u8(511, &sig1) || sig0 != 0x55 || sig1 != 0xAA)
        return false;
    if (!IsNtfsMagic(sector))
        return false;
    if (!ReadBootFields(sector, &b) || b.bytesPerSector == 0 || b.bytesPerSector % 512 != 0)
        return false;
    *out = b;
    return true;
}

bool HasUsableGeometry(const BootSector &boot)
{
    const quint64 cs = boot.clusterSize();
    return cs != 0 && cs % 512 == 0 && cs <= 0x200000 && boot.volumeBytes() != 0;
}

quint32 EffectiveRecordSize(const BootSector &boot)
{
    const quint32 r = boot.recordSize;
    // 8192 is a power of two but out of range, so it becomes 1024 as well.
    if (r >= 512 && r <= 4096 && (r & (r - 1)) == 0)
        return r;
    return 1024;
}

} // namespace ntfs

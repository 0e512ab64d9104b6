// An IMDevice over bytes in memory, for the FAT and exFAT parser tests that
// hand crafted tables and directories to the readers. The geometry is in
// public fields so a test can bend it between reads.
#pragma once

#include <cstring>
#include <QByteArray>

#include "MemDeviceBase.h"

// Serves device reads by copying from one zero-filled byte array, which a test fills through Put
// and PutU32 first. The geometry getters and ClusterOffset use the same public fields, so a
// changed field or setter call takes effect at the next call.
class FatMemoryDevice : public fmtest::MemDeviceBase {
public:
    FatMemoryDevice(quint64 size, quint32 clusterSize, quint64 startOffset, qint32 fsType)
        : bytes(int(size), '\0'), clusterSize(clusterSize), startOffset(startOffset), fsType(fsType)
    {
        m_displayName = QStringLiteral("memory");
        m_kindLabel = QStringLiteral("Partition");
    }

    // The data must fit inside the size given at construction, since the array does not grow.
    void Put(quint64 offset, const QByteArray &data) { std::memcpy(bytes.data() + offset, data.constData(), data.size()); }
    // Stores the lowest byte first, as FAT entries lie on disk: 0x0FFFFFF8 becomes F8 FF FF 0F.
    void PutU32(quint64 offset, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[int(offset) + i] = char((v >> (8 * i)) & 0xFF);
    }
    // Cluster 0 lies at startOffset itself: with 2048-byte clusters and start 0, cluster 5 is at
    // 10240.
    quint64 ClusterOffset(quint64 cluster) const { return cluster * clusterSize + startOffset; }

    QByteArray bytes;
    quint32 clusterSize;
    quint64 startOffset;
    qint32 fsType;
    quint32 sectorSize = 512;
    QByteArray boot;
    int reads = 0;

    quint64 GetSize() override { return quint64(bytes.size()); }
    quint32 GetSectorSize() override { return sectorSize; }
    quint32 GetClusterSize() override { return clusterSize; }
    void SetClusterSize(quint32 size) override { clusterSize = size; }
    quint64 GetStartOffset() override { return startOffset; }
    void SetStartOffset(quint64 offset) override { startOffset = offset; }
    qint32 GetFileSystemType() override { return fsType; }
    void SetFileSystemType(qint32 type) override { fsType = type; }
    void SetBootSectorOverride(const void *buffer, qint32 length, quint8) override
    {
        if (buffer && length > 0)
            boot = QByteArray(static_cast<const char *>(buffer), length);
    }
    // The pointer goes into boot, so it holds only until boot is next changed.
    const quint8 *GetBootSectorOverride() override
    {
        return boot.isEmpty() ? nullptr : reinterpret_cast<const quint8 *>(boot.constData());
    }
    bool UsesBackupBootSector() override { return false; }

protected:
    void OnRead(quint64) override { ++reads; }
    // The range must end within bytes, even where a subclass reports a larger GetSize.
    bool Fetch(quint64 at, void *out, quint32 n) override
    {
        std::memcpy(out, bytes.constData() + at, n);
        return true;
    }
};

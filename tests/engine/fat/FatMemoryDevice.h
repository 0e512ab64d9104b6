// An IMDevice over bytes in memory, for the FAT and exFAT parser tests that
// hand crafted tables and directories to the readers.
#pragma once

#include <cstring>
#include <QByteArray>

#include "krinto/Krinto.h"

class FatMemoryDevice : public IMDevice {
public:
    FatMemoryDevice(quint64 size, quint32 clusterSize, quint64 startOffset, qint32 fsType)
        : bytes(int(size), '\0'), clusterSize(clusterSize), startOffset(startOffset), fsType(fsType) {}

    void Put(quint64 offset, const QByteArray &data) { std::memcpy(bytes.data() + offset, data.constData(), data.size()); }
    void PutU32(quint64 offset, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            bytes[int(offset) + i] = char((v >> (8 * i)) & 0xFF);
    }
    quint64 ClusterOffset(quint64 cluster) const { return cluster * clusterSize + startOffset; }

    QByteArray bytes;
    quint32 clusterSize;
    quint64 startOffset;
    qint32 fsType;
    quint32 sectorSize = 512;
    QByteArray boot;
    int reads = 0;

    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        ++reads;
        const quint64 size = quint64(bytes.size());
        if (!buffer || offset >= size)
            return false;
        if (offset + length > size) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            length = quint32(size - offset);
        }
        std::memcpy(buffer, bytes.constData() + offset, length);
        return true;
    }
    bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32) override
    {
        return Read(offset + startOffset, buffer, length, 0, true);
    }
    bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32) override
    {
        return Read(ClusterOffset(cluster), buffer, length, 0, true);
    }
    bool Open(QString *) override { return true; }
    bool Close() override { return true; }
    bool CanWrite() override { return false; }
    IMDevice *Clone() override { return nullptr; }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    void Release() override {}
    bool Reopen() override { return true; }
    qint32 GetType() override { return 9; }
    QString GetName() override { return QStringLiteral("memory"); }
    QString GetDisplayName() override { return QStringLiteral("memory"); }
    void SetDisplayName(QString) override {}
    quint64 GetSize() override { return quint64(bytes.size()); }
    quint64 GetUsedSize() override { return GetSize(); }
    quint32 GetSectorSize() override { return sectorSize; }
    quint32 GetClusterSize() override { return clusterSize; }
    void SetClusterSize(quint32 size) override { clusterSize = size; }
    quint64 GetStartOffset() override { return startOffset; }
    void SetStartOffset(quint64 offset) override { startOffset = offset; }
    quint32 GetAuxValue() override { return 0; }
    void SetAuxValue(quint32) override {}
    void GetRange(quint64 *start, quint64 *end) override { *start = 0; *end = GetSize(); }
    void SetRange(quint64, quint64) override {}
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return QStringLiteral("Partition"); }
    qint32 GetFileSystemType() override { return fsType; }
    IMDevice *GetParent() override { return nullptr; }
    IMDevice *GetFirstChild() override { return nullptr; }
    IMDevice *GetNextSibling() override { return nullptr; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return QStringLiteral("memory"); }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override { return nullptr; }
    bool IsPartition() override { return true; }
    bool IsDisk() override { return false; }
    bool IsImage() override { return true; }
    bool IsPartitionImage() override { return true; }
    bool IsDiskImage() override { return false; }
    void SetGeometry(const MDeviceGeometry &) override {}
    void GetGeometry(MDeviceGeometry *) override {}
    void SetParent(IMDevice *) override {}
    void AddChild(IMDevice *) override {}
    void SetNextSibling(IMDevice *) override {}
    bool HasNoFileSystem() override { return false; }
    quint64 ClusterToOffset(quint64 cluster) override { return ClusterOffset(cluster); }
    quint64 OffsetToCluster(quint64 offset) override { return (offset - startOffset) / clusterSize; }
    void SetBootSectorOverride(const void *buffer, qint32 length, quint8) override
    {
        if (buffer && length > 0)
            boot = QByteArray(static_cast<const char *>(buffer), length);
    }
    const quint8 *GetBootSectorOverride() override
    {
        return boot.isEmpty() ? nullptr : reinterpret_cast<const quint8 *>(boot.constData());
    }
    bool UsesBackupBootSector() override { return false; }
    bool LoadClusterMap() override { return false; }
    void FreeClusterMap() override {}
    bool IsClusterUsed(quint64) override { return false; }
    const MClusterRunList &GetClusterMap() override { return runs; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return -1; }
    bool IsHidden() override { return false; }
    void SetHidden(bool) override {}
    void SetFileSystemType(qint32 type) override { fsType = type; }
    quint64 RelativeToAbsolute(quint64 offset) override { return offset; }
    void GetReadSpeed(quint64 *b, quint64 *n) override { *b = 0; *n = 0; }
    quint32 GetLastError() override { return 0; }

private:
    MClusterRunList runs;
};

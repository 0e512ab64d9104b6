// A test-only device over bytes in memory: a partition image whose cluster 0
// is at startOffset. Enough of IMDevice for the file model.
#pragma once

#include <atomic>
#include <cstring>
#include <memory>
#include <QByteArray>

#include "krinto/Krinto.h"

class MemDevice : public IMDevice {
public:
    explicit MemDevice(QByteArray bytes, quint32 clusterSize = 512, qint32 fsType = 0)
        : m_bytes(std::make_shared<QByteArray>(std::move(bytes))), m_clusterSize(clusterSize), m_fsType(fsType)
    {
    }

    bool Open(QString *) override { return true; }
    bool Close() override { return true; }
    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        m_reads->fetch_add(1);
        const quint64 size = quint64(m_bytes->size());
        if (!buffer || offset >= size)
            return false;
        if (offset + length > size) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            length = quint32(size - offset);
        }
        std::memcpy(buffer, m_bytes->constData() + offset, length);
        return true;
    }
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32) override
    {
        return Read(offset + m_startOffset, buffer, length, 0, true);
    }
    bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32) override
    {
        return Read(cluster * m_clusterSize + m_startOffset, buffer, length, 0, true);
    }
    IMDevice *Clone() override
    {
        return new MemDevice(*this); // the caller (the file manager's reader) owns it
    }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    void Release() override {}
    bool Reopen() override { return true; }
    qint32 GetType() override { return m_kind; }
    QString GetName() override { return m_name; }
    QString GetDisplayName() override { return m_displayName; }
    void SetDisplayName(QString name) override { m_displayName = name; }
    quint64 GetSize() override { return quint64(m_bytes->size()); }
    quint64 GetUsedSize() override { return GetSize(); }
    quint32 GetSectorSize() override { return 512; }
    quint32 GetClusterSize() override { return m_clusterSize; }
    void SetClusterSize(quint32 size) override { m_clusterSize = size; }
    quint64 GetStartOffset() override { return m_startOffset; }
    void SetStartOffset(quint64 offset) override { m_startOffset = offset; }
    quint32 GetAuxValue() override { return 0; }
    void SetAuxValue(quint32) override {}
    void GetRange(quint64 *start, quint64 *end) override
    {
        if (start)
            *start = 0;
        if (end)
            *end = GetSize();
    }
    void SetRange(quint64, quint64) override {}
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return {}; }
    qint32 GetFileSystemType() override { return m_fsType; }
    IMDevice *GetParent() override { return nullptr; }
    IMDevice *GetFirstChild() override { return nullptr; }
    IMDevice *GetNextSibling() override { return nullptr; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return m_name; }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override { return nullptr; }
    bool IsPartition() override { return m_kind == 2 || m_kind == 9; }
    bool IsDisk() override { return m_kind == 1 || m_kind == 8; }
    bool IsImage() override { return m_kind == 8 || m_kind == 9; }
    bool IsPartitionImage() override { return m_kind == 9; }
    bool IsDiskImage() override { return m_kind == 8; }
    void SetGeometry(const MDeviceGeometry &) override {}
    void GetGeometry(MDeviceGeometry *) override {}
    void SetParent(IMDevice *) override {}
    void AddChild(IMDevice *) override {}
    void SetNextSibling(IMDevice *) override {}
    bool HasNoFileSystem() override { return false; }
    quint64 ClusterToOffset(quint64 cluster) override { return cluster * m_clusterSize + m_startOffset; }
    quint64 OffsetToCluster(quint64 offset) override { return (offset - m_startOffset) / m_clusterSize; }
    void SetBootSectorOverride(const void *, qint32, quint8) override {}
    const quint8 *GetBootSectorOverride() override { return nullptr; }
    bool UsesBackupBootSector() override { return false; }
    bool LoadClusterMap() override { return !m_map.isEmpty(); }
    void FreeClusterMap() override { m_map.clear(); }
    bool IsClusterUsed(quint64 offset) override
    {
        for (const MClusterRun &r : m_map)
            if (offset >= r.offset && offset < r.offset + quint64(r.length) * 512)
                return r.used;
        return false;
    }
    const MClusterRunList &GetClusterMap() override { return m_map; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return -1; }
    bool IsHidden() override { return false; }
    void SetHidden(bool) override {}
    void SetFileSystemType(qint32 type) override { m_fsType = type; }
    quint64 RelativeToAbsolute(quint64 offset) override { return offset; }
    void GetReadSpeed(quint64 *b, quint64 *n) override { *b = *n = 0; }
    quint32 GetLastError() override { return 0; }

    QByteArray &Bytes() { return *m_bytes; }
    void SetName(const QString &name) { m_name = name; }
    void SetKind(qint32 kind) { m_kind = kind; }
    void SetMap(const MClusterRunList &map) { m_map = map; }
    int Reads() const { return m_reads->load(); }

private:
    MemDevice(const MemDevice &o)
        : IMDevice(), m_bytes(o.m_bytes), m_reads(o.m_reads), m_clusterSize(o.m_clusterSize), m_fsType(o.m_fsType),
          m_startOffset(o.m_startOffset), m_kind(o.m_kind), m_name(o.m_name), m_displayName(o.m_displayName)
    {
    }
    std::shared_ptr<QByteArray> m_bytes;
    std::shared_ptr<std::atomic<int>> m_reads = std::make_shared<std::atomic<int>>(0);
    quint32 m_clusterSize;
    qint32 m_fsType;
    quint64 m_startOffset = 0;
    qint32 m_kind = 9;
    QString m_name = QStringLiteral("/tmp/mem.img");
    QString m_displayName = QStringLiteral("MemDisk");
    MClusterRunList m_map;
};

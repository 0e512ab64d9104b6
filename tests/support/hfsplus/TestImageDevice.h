// An IMDevice over bytes in memory, for parser and scan tests that must not
// depend on the real device object. Reads follow the device's rules: offsets
// are relative to the range start, a clamped read that crosses the end
// zero-fills the buffer first, and a read at or past the end fails.
#pragma once

#include <cstring>
#include <utility>

#include <QByteArray>

#include "krinto/Krinto.h"

namespace fmtest {

class TestImageDevice : public IMDevice {
public:
    explicit TestImageDevice(QByteArray bytes, quint32 sectorSize = 512)
        : m_bytes(std::move(bytes)), m_sectorSize(sectorSize)
    {
        m_size = quint64(m_bytes.size());
        m_rangeEnd = m_size;
    }

    // Reads touching [begin, end) fail, as a bad sector would.
    void FailReads(quint64 begin, quint64 end) { m_failBegin = begin, m_failEnd = end; }
    void SetFileManager(IMFileManager *fm) { m_fileManager = fm; }
    quint64 ReadCount() const { return m_reads; }
    QByteArray BootOverride() const { return m_override; }
    quint8 OverrideFromBackup() const { return m_overrideBackup; }
    const QByteArray &Bytes() const { return m_bytes; }

    bool Open(QString *) override { return true; }
    bool Close() override { return true; }
    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        ++m_reads;
        if (!buffer)
            return false;
        const quint64 at = offset + m_rangeStart;
        if (at >= m_rangeEnd)
            return false;
        quint32 n = length;
        if (at + length > m_rangeEnd) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            n = quint32(m_rangeEnd - at);
        }
        if (at < m_failEnd && at + n > m_failBegin)
            return false;
        std::memcpy(buffer, m_bytes.constData() + at, n);
        return true;
    }
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32) override
    {
        return Read(offset + m_startOffset, buffer, length, 0, true);
    }
    bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32) override
    {
        return Read(cluster * GetClusterSize() + m_startOffset, buffer, length, 0, true);
    }
    IMDevice *Clone() override { return nullptr; }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    void Release() override {}
    bool Reopen() override { return true; }
    qint32 GetType() override { return 9; }
    QString GetName() override { return QStringLiteral("test-image"); }
    QString GetDisplayName() override { return m_displayName; }
    void SetDisplayName(QString name) override { m_displayName = name; }
    quint64 GetSize() override { return m_size; }
    quint64 GetUsedSize() override { return m_size; }
    quint32 GetSectorSize() override { return m_sectorSize; }
    quint32 GetClusterSize() override { return m_clusterSize ? m_clusterSize : m_sectorSize; }
    void SetClusterSize(quint32 size) override { m_clusterSize = size; }
    quint64 GetStartOffset() override { return m_startOffset; }
    void SetStartOffset(quint64 offset) override { m_startOffset = offset; }
    quint32 GetAuxValue() override { return m_aux; }
    void SetAuxValue(quint32 value) override { m_aux = value; }
    void GetRange(quint64 *start, quint64 *end) override
    {
        if (start)
            *start = m_rangeStart;
        if (end)
            *end = m_rangeEnd;
    }
    void SetRange(quint64 start, quint64 end) override { m_rangeStart = start, m_rangeEnd = end; }
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return QStringLiteral("Partition"); }
    qint32 GetFileSystemType() override { return m_fsType; }
    IMDevice *GetParent() override { return nullptr; }
    IMDevice *GetFirstChild() override { return nullptr; }
    IMDevice *GetNextSibling() override { return nullptr; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return GetName(); }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override { return m_fileManager; }
    bool IsPartition() override { return true; }
    bool IsDisk() override { return false; }
    bool IsImage() override { return true; }
    bool IsPartitionImage() override { return true; }
    bool IsDiskImage() override { return false; }
    void SetGeometry(const MDeviceGeometry &g) override
    {
        m_size = g.size;
        m_rangeStart = g.rangeStart;
        m_rangeEnd = g.rangeEnd;
        m_startOffset = g.startOffset;
        m_clusterSize = g.clusterSize;
        m_fsType = g.fileSystemType;
    }
    void GetGeometry(MDeviceGeometry *g) override
    {
        g->device = this;
        g->size = m_size;
        g->rangeStart = m_rangeStart;
        g->rangeEnd = m_rangeEnd;
        g->startOffset = m_startOffset;
        g->clusterSize = GetClusterSize();
        g->auxValue = m_aux;
        g->fileSystemType = m_fsType;
    }
    void SetParent(IMDevice *) override {}
    void AddChild(IMDevice *) override {}
    void SetNextSibling(IMDevice *) override {}
    bool HasNoFileSystem() override { return m_fsType == 0; }
    quint64 ClusterToOffset(quint64 cluster) override { return cluster * GetClusterSize() + m_startOffset; }
    quint64 OffsetToCluster(quint64 offset) override { return (offset - m_startOffset) / GetClusterSize(); }
    void SetBootSectorOverride(const void *buffer, qint32 length, quint8 fromBackup) override
    {
        if (!buffer || length <= 0)
            return;
        m_override = QByteArray(static_cast<const char *>(buffer), length);
        m_overrideBackup = fromBackup;
    }
    const quint8 *GetBootSectorOverride() override
    {
        return m_override.isEmpty() ? nullptr : reinterpret_cast<const quint8 *>(m_override.constData());
    }
    bool UsesBackupBootSector() override { return m_overrideBackup != 0; }
    bool LoadClusterMap() override { return false; }
    void FreeClusterMap() override {}
    bool IsClusterUsed(quint64) override { return false; }
    const MClusterRunList &GetClusterMap() override { return m_map; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return -1; }
    bool IsHidden() override { return false; }
    void SetHidden(bool) override {}
    void SetFileSystemType(qint32 type) override { m_fsType = type; }
    quint64 RelativeToAbsolute(quint64 offset) override { return offset + m_rangeStart; }
    void GetReadSpeed(quint64 *bytes, quint64 *ns) override { *bytes = 0, *ns = 0; }
    quint32 GetLastError() override { return 0; }

private:
    QByteArray m_bytes;
    quint32 m_sectorSize;
    quint32 m_clusterSize = 0;
    quint64 m_size = 0;
    quint64 m_rangeStart = 0;
    quint64 m_rangeEnd = 0;
    quint64 m_startOffset = 0;
    quint32 m_aux = 0;
    qint32 m_fsType = 0;
    QString m_displayName;
    QByteArray m_override;
    quint8 m_overrideBackup = 1;
    IMFileManager *m_fileManager = nullptr;
    MClusterRunList m_map;
    quint64 m_failBegin = 0, m_failEnd = 0;
    quint64 m_reads = 0;
};

} // namespace fmtest

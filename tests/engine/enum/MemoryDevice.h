// An IMDevice over bytes held in memory, for units that only read through the
// device interface (partition tables, the image writer). Unwritten bytes read
// as the pattern function gives them (zeros by default), so large sparse
// disks cost nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "krinto/Krinto.h"

class MemoryDevice : public IMDevice {
public:
    MemoryDevice(qint32 kind, quint64 size, quint32 sectorSize = 512)
        : kind(kind), size(size), sectorSize(sectorSize) {}

    // Places bytes at a byte offset (regions must not overlap).
    void Put(quint64 offset, const std::vector<std::uint8_t> &bytes) { regions[offset] = bytes; }

    qint32 kind;
    quint64 size;
    quint32 sectorSize;
    quint32 clusterSize = 4096;
    quint64 startOffset = 0;
    qint32 fsType = 0;
    qint32 diskNumber = -1;
    QString path = QStringLiteral("\\\\.\\PhysicalDrive9");
    QString displayName = QStringLiteral("Disk 9");
    std::function<std::uint8_t(quint64)> pattern = [](quint64) { return std::uint8_t(0); };
    // Reads that touch [failFrom, failTo) fail.
    quint64 failFrom = 0, failTo = 0;
    int closeCount = 0;
    int readCount = 0;

    bool Read(quint64 offset, void *buffer, quint32 length, qint32, bool clamp) override
    {
        ++readCount;
        if (!buffer || offset >= size)
            return false;
        if (offset + length > size) {
            if (!clamp)
                return false;
            std::memset(buffer, 0, length);
            length = quint32(size - offset);
        }
        if (offset < failTo && offset + length > failFrom)
            return false;
        auto *out = static_cast<std::uint8_t *>(buffer);
        for (quint32 i = 0; i < length; ++i)
            out[i] = pattern(offset + i);
        for (const auto &[at, bytes] : regions) {
            const quint64 from = std::max(at, offset);
            const quint64 to = std::min<quint64>(at + bytes.size(), offset + length);
            for (quint64 o = from; o < to; ++o)
                out[o - offset] = bytes[o - at];
        }
        return true;
    }

    bool Open(QString *) override { return true; }
    bool Close() override { ++closeCount; return true; }
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 o, void *b, quint32 l, qint32) override { return Read(o + startOffset, b, l, 0, true); }
    bool ReadCluster(quint64 c, void *b, quint32 l, qint32) override { return Read(c * clusterSize + startOffset, b, l, 0, true); }
    IMDevice *Clone() override { return nullptr; }
    bool SaveImage(QString *, IMCallback *) override { return false; }
    IMDevice *CreatePartition(quint64, quint64, quint32, quint64, qint32) override { return nullptr; }
    IMDevice *GetOrCreatePartition(quint64, quint64) override { return nullptr; }
    void Release() override {}
    bool Reopen() override { return true; }
    qint32 GetType() override { return kind; }
    QString GetName() override { return path; }
    QString GetDisplayName() override { return displayName; }
    void SetDisplayName(QString n) override { displayName = n; }
    quint64 GetSize() override { return size; }
    quint64 GetUsedSize() override { return size; }
    quint32 GetSectorSize() override { return sectorSize; }
    quint32 GetClusterSize() override { return clusterSize; }
    void SetClusterSize(quint32 s) override { clusterSize = s; }
    quint64 GetStartOffset() override { return startOffset; }
    void SetStartOffset(quint64 o) override { startOffset = o; }
    quint32 GetAuxValue() override { return 0; }
    void SetAuxValue(quint32) override {}
    void GetRange(quint64 *s, quint64 *e) override { if (s) *s = 0; if (e) *e = size; }
    void SetRange(quint64, quint64) override {}
    QString GetFileSystemName(QString *, qint32) override { return {}; }
    QString GetKindLabel() override { return {}; }
    qint32 GetFileSystemType() override { return fsType; }
    IMDevice *GetParent() override { return nullptr; }
    IMDevice *GetFirstChild() override { return nullptr; }
    IMDevice *GetNextSibling() override { return nullptr; }
    void ClearFileManagers() override {}
    bool WriteToScanFile(MScanFile *) override { return false; }
    bool SaveScanFile(QString *, IMCallback *) override { return false; }
    QString GetPath() override { return path; }
    bool Matches(QString, quint64, quint64, quint32, quint64) override { return false; }
    IMFileManager *GetFileManager() override { return nullptr; }
    bool IsPartition() override { return kind == 2 || kind == 4 || kind == 6 || kind == 9 || kind == 11; }
    bool IsDisk() override { return kind == 1 || kind == 3 || kind == 5 || kind == 8 || kind == 10; }
    bool IsImage() override { return kind == 8 || kind == 9; }
    bool IsPartitionImage() override { return kind == 9; }
    bool IsDiskImage() override { return kind == 8; }
    void SetGeometry(const MDeviceGeometry &) override {}
    void GetGeometry(MDeviceGeometry *) override {}
    void SetParent(IMDevice *) override {}
    void AddChild(IMDevice *) override {}
    void SetNextSibling(IMDevice *) override {}
    bool HasNoFileSystem() override { return false; }
    quint64 ClusterToOffset(quint64 c) override { return c * clusterSize + startOffset; }
    quint64 OffsetToCluster(quint64 o) override { return (o - startOffset) / clusterSize; }
    void SetBootSectorOverride(const void *, qint32, quint8) override {}
    const quint8 *GetBootSectorOverride() override { return nullptr; }
    bool UsesBackupBootSector() override { return false; }
    bool LoadClusterMap() override { return false; }
    void FreeClusterMap() override {}
    bool IsClusterUsed(quint64) override { return false; }
    const MClusterRunList &GetClusterMap() override { return map; }
    void BuildFileTrees() override {}
    void FixFileSystem() override {}
    void EnumPartitions(QList<MPartitionEntry> *) override {}
    qint32 GetDiskNumber() override { return diskNumber; }
    bool IsHidden() override { return false; }
    void SetHidden(bool) override {}
    void SetFileSystemType(qint32 t) override { fsType = t; }
    quint64 RelativeToAbsolute(quint64 o) override { return o; }
    void GetReadSpeed(quint64 *b, quint64 *n) override { if (b) *b = 0; if (n) *n = 0; }
    quint32 GetLastError() override { return 0; }

private:
    std::map<quint64, std::vector<std::uint8_t>> regions;
    MClusterRunList map;
};

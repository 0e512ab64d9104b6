// An IMDevice over bytes held in memory, for units that only read through the
// device interface (partition tables, the image writer). Unwritten bytes read
// as the pattern function gives them (zeros by default), so large sparse
// disks cost nothing. The geometry is in public fields a test sets directly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "MemDeviceBase.h"

class MemoryDevice : public fmtest::MemDeviceBase {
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

    bool Close() override { ++closeCount; return true; }
    qint32 GetType() override { return kind; }
    QString GetName() override { return path; }
    QString GetDisplayName() override { return displayName; }
    void SetDisplayName(QString n) override { displayName = n; }
    quint64 GetSize() override { return size; }
    quint32 GetSectorSize() override { return sectorSize; }
    quint32 GetClusterSize() override { return clusterSize; }
    void SetClusterSize(quint32 s) override { clusterSize = s; }
    quint64 GetStartOffset() override { return startOffset; }
    void SetStartOffset(quint64 o) override { startOffset = o; }
    qint32 GetFileSystemType() override { return fsType; }
    void SetFileSystemType(qint32 t) override { fsType = t; }
    qint32 GetDiskNumber() override { return diskNumber; }

protected:
    void OnRead(quint64) override { ++readCount; }
    bool Fetch(quint64 offset, void *buffer, quint32 length) override
    {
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

private:
    std::map<quint64, std::vector<std::uint8_t>> regions;
};

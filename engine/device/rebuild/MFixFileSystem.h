// The boot-sector rebuild of a RAW partition: searches the partition's first
// 2 GiB for what is left of an NTFS, FAT32 or exFAT volume (a surviving boot
// sector, the first MFT records, the two FAT copies, the exFAT FAT, up-case
// table and root directory), gives the device that volume's geometry and
// installs a boot sector, found or rebuilt, as the device's boot-sector
// override. Nothing is ever written to the device itself.
#pragma once

#include <QByteArray>
#include <QList>

#include "krinto/Krinto.h"

struct MFileRecord;

class MFixFileSystem {
public:
    struct PendingRecord {
        quint64 offset = 0;
        MFileRecord *record = nullptr;
    };

    MFixFileSystem(IMDevice *device, IMFileManager *fileManager);
    ~MFixFileSystem();
    MFixFileSystem(const MFixFileSystem &) = delete;
    MFixFileSystem &operator=(const MFixFileSystem &) = delete;

    // True when a volume was found and installed on the device.
    bool Run();

    // One step each, on the sector at a device offset.
    bool CheckFoundBootSector(quint64 offset, const quint8 *sector);
    bool TryNtfsRecord(quint64 offset, const quint8 *bytes, quint32 available, QList<PendingRecord> &pending);
    bool MakeNtfsVolume(QList<PendingRecord> &pending, quint64 offset, MFileRecord *record);
    bool TryFat32(quint64 offset, const quint8 *sector);
    bool MakeFat32Volume(quint64 firstFat, quint64 fatSize, quint64 dataStart, quint32 rootCluster,
                         quint32 clusterSize);
    bool TryExFat(quint64 offset, const quint8 *sector, quint64 &fatStart, quint64 &upcaseStart);

    // Rebuilt boot sectors (512 bytes, 0x55 0xAA at 510).
    static QByteArray BuildNtfsBootSector(quint32 sectorSize, quint32 clusterSize, quint64 hiddenSectors,
                                          quint64 totalSectors, quint64 mftCluster, quint64 mftMirrCluster,
                                          quint32 recordSize);
    static QByteArray BuildFat32BootSector(quint32 sectorSize, quint32 clusterSize, quint64 firstFat,
                                           quint64 fatSize, quint64 partitionSize);
    static QByteArray BuildExFatBootSector(quint32 sectorSize, quint32 clusterSize, quint64 fatStart,
                                           quint64 bitmapOffset, quint64 startOffset, quint64 rootOffset,
                                           quint64 volumeSize);

    // Signatures at the start of a sector.
    static bool IsFat32FatStart(const quint8 *sector);
    static bool IsExFatFatStart(const quint8 *sector);
    static bool IsUpcaseTableStart(const quint8 *sector, quint32 length);
    static bool IsExFatRootStart(const quint8 *sector, quint32 length);

    static constexpr quint64 kStep = 1024 * 1024;
    static constexpr quint32 kSteps = 2048;

private:
    void Install(qint32 type, quint32 clusterSize, quint64 startOffset, const QByteArray &boot, const char *name);
    void ReleasePending(QList<PendingRecord> &pending);
    bool ReadAt(quint64 offset, void *buffer, quint32 length);

    IMDevice *m_device;
    IMFileManager *m_fileManager; // kept for the records' owner; not used by the search
    quint32 m_sectorSize = 512;
    quint64 m_firstFat = 0;
    quint64 m_secondFat = 0;
    bool m_fatPairTried = false;
};

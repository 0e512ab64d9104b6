// Rebuilds the file lists of FAT volumes from the directory sectors met in the
// deep scan's read. On a FAT volume whose boot sector the device keeps, the
// geometry is known and directory sectors are listed under the folder that
// owns them; elsewhere directory entries are collected blind and handed to the
// volumes found from boot sectors or inferred from "." entries.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>

#include "device/fat/MFatTable.h"
#include "deepscan/format/MFormatCommon.h"

class MFat32Format final : public MFormatBase {
public:
    MFat32Format(IMDevice *device, IMCallback *callback, bool makeWorkVolume);
    ~MFat32Format() override;

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override;
    bool IsKind(int id) override { return id == MAnalyzer_FatFormat; }

    bool InitFromDevice();
    void ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void ScanUnknownVolume(quint64 offset, IMAnalyzeBuffer *buffer);
    void MapClusterChain(quint32 firstCluster);
    void HandleFiles();
    bool FindVolume(quint64 offset, const quint8 *sector, quint32 sectorSize);
    void AssignPending(bool byRange);

    bool KnownGeometry() const { return m_known; }
    static constexpr quint64 kNoTag = 0xEFFFFFFFFFFFFFFFULL;
    // A search over raw sectors makes at most this many volumes: a disk full
    // of boot-sector look-alikes must not grow the device tree without end.
    static constexpr int kMaxVolumes = 64;

private:
    struct DotSample {
        quint32 parent;
        quint32 own;
        quint64 offset;
    };
    struct FolderSector {
        quint64 offset;
        quint32 parent;
    };
    // Parses the directory entries from `sector` to the buffer's end; returns
    // the bytes consumed. Records go to `out` with parent `folder` unless the
    // cluster owner map knows better (useOwners: the known-geometry way,
    // which also keeps the "." and ".." records: the start-cluster repair
    // tells one directory's entries from the next by them, and frees them).
    quint32 ParseRun(quint64 o, const quint8 *sector, quint32 bytes, quint64 folder, bool useOwners,
                     QList<MFileRecord *> *out);
    void NoteDirectory(quint64 o, const quint8 *sector, quint32 ss, quint64 *folder, bool map);
    bool InRootChain(quint64 o);
    quint64 VolumeTag(const MDeviceGeometry &g) const { return g.rangeStart + g.startOffset; }
    void AddVolume(const MDeviceGeometry &g, bool fromBoot);

    QByteArray m_boot;
    QList<DotSample> m_samples;
    quint64 m_tag = kNoTag;
    QSet<quint64> m_folderIds;
    QMap<quint64, FolderSector> m_folderSectors;
    QHash<quint32, quint32> m_clusterOwner;
    QSet<quint64> m_rootSectors; // first root-directory sectors of FAT32 boot sectors met (search way)
    quint32 m_fatOffset = 0;
    quint64 m_rootStart = 0; // FAT16 root directory region (scanned-device offsets)
    quint64 m_rootEnd = 0;
    quint32 m_clusterSize = 0;
    bool m_known = false;
    bool m_fat32 = false;
    MFatTable m_table;
    QList<MFileRecord *> m_collected;
    int m_made = 0;
};

// The engine's exFAT reader: boot sectors, directory entry sets and the
// helpers the device, the deleted-file scan and format recovery share.
#pragma once

#include <QByteArray>
#include <QString>
#include "device/fat/MByteView.h"

class IMDevice;
struct MFileRecord;

namespace MEXFAT {

constexpr quint32 kEntrySize = 32;

struct BootSector {
    quint64 partitionOffset = 0; // sectors
    quint64 volumeLength = 0;    // sectors
    quint32 fatOffset = 0;       // sectors
    quint32 fatLength = 0;       // sectors
    quint32 heapOffset = 0;      // sectors
    quint32 clusterCount = 0;    // clusters in the heap
    quint32 rootCluster = 0;
    quint32 serial = 0;
    quint8 sectorShift = 0;
    quint8 clusterShift = 0;
    bool signature = false;
    bool nameOk = false; // "EXFAT" at 3
    quint64 BytesPerSector() const { return sectorShift < 16 ? (1ULL << sectorShift) : 0; }
    quint64 ClusterSize() const
    {
        return clusterShift < 26 ? BytesPerSector() << clusterShift : 0;
    }
    static BootSector Parse(const MByteView &sector);
    // The volume's own sector size (512 to 4096 bytes), which its offsets
    // and lengths count in whatever the medium's sector is; the device's
    // when the field holds none of these.
    quint32 VolumeSectorSize(quint32 deviceSectorSize) const
    {
        return sectorShift >= 9 && sectorShift <= 12 ? quint32(1) << sectorShift : deviceSectorSize;
    }
};

// The folder part of a parsed entry set.
struct FolderInfo {
    quint32 firstCluster = 0;
    quint32 clusterCount = 0;
    bool deletedContext = false;
    bool contiguous = false;
};

bool CheckBootSector(IMDevice *device, const quint8 *sector);
bool ReadBootSector(IMDevice *device, quint64 *rootCluster, quint64 *serial);
bool ReadPrimaryBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);
bool ReadBackupBootSector(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);

// `entries` starts at the entry to test; strict mode also looks at the two entries after it.
bool IsEntryTypeValid(const MByteView &entries, bool strict);
bool IsEntrySet(const MByteView &entries);
bool IsRootDirStart(const MByteView &entries);

enum ParseResult : int { ParseRecord = 0, ParseStop = 1, ParseNoRecord = -1 };

// One file or folder entry set as it stands on disk.
struct EntrySet {
    QString name;
    bool folder = false;
    bool deleted = false;
    bool contiguous = false; // the stream keeps no FAT chain
    quint64 validLength = 0;
    quint64 dataLength = 0;
    quint32 firstCluster = 0;
    quint64 createTime = 0; // Unix seconds
    quint64 changeTime = 0;
};
// Bytes in, entry out: the next well-formed file or folder entry set of a
// run of directory entries. ParseRecord fills *out and *consumed. *ranOut,
// when given, tells a ParseStop that came because the bytes ended (before a
// set did) from one that came of the entries themselves.
int ParseEntrySet(const quint8 *entries, quint32 bytes, quint32 *consumed, EntrySet *out, bool reportLive,
                  bool *ranOut = nullptr);
// The record an entry set stands for on a volume with clusters of
// clusterSize; a folder's cluster run goes to *folder when given.
MFileRecord *MakeRecord(const EntrySet &set, quint32 clusterSize, FolderInfo *folder);
// Both in one.
int ParseDirEntries(quint32 clusterSize, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, FolderInfo *folder, bool reportLive, bool *ranOut = nullptr);
int ParseDirEntries(IMDevice *device, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, FolderInfo *folder, bool reportLive);

// Raw search: collects entry sets from buffers read anywhere on a disk.
class EntryCollector {
public:
    bool Add(const quint8 *entries, int bytes);
    void ClearEntryBuffers();
    QByteArray ByteArrayDataOrNull() const { return m_collected; }

private:
    QByteArray m_collected;
    QByteArray m_heldBack; // a set that ran past the previous buffer's end
};

// A cluster holds directory entries when its first entry passes the loose type test.
bool IsDirCluster(IMDevice *device, quint64 cluster);

// The allocation bitmap's first cluster and length in bytes, from the root directory.
bool FindAllocationBitmap(IMDevice *device, quint32 *firstCluster, quint64 *bytes);
QString GetVolumeName(IMDevice *device);

} // namespace MEXFAT

// The engine's reader of FAT boot sectors and FAT directory entries. The
// functions take the device they read from; the byte-level parts also come in
// forms that take a plain byte range and a volume description, so they can be
// tested and fuzzed from memory.
#pragma once

#include <functional>
#include <QByteArray>
#include <QList>
#include <QString>

#include "krinto/KrintoTypes.h"
#include "device/fat/MByteView.h"

class IMDevice;
struct MFileRecord;

namespace MFAT {

// What the entry parser needs to know about the volume it reads.
struct Volume {
    quint32 clusterSize = 0;
    quint64 deviceSize = 0;
    std::function<bool(quint64 cluster)> clusterInRange; // empty: every cluster is in range
    // Whether an entry's dates and times take part in telling it from
    // garbage. Not for a recognised volume's own tree, walked from its root
    // through its folders: there a damaged or far-future date is still the
    // entry's date, and the file stays at its path.
    bool datesDecide = true;
    static Volume FromDevice(IMDevice *device);
};

// Fields of a FAT boot sector the engine reads.
struct BootSector {
    quint16 bytesPerSector = 0;
    quint8 sectorsPerCluster = 0;
    quint16 reservedSectors = 0;
    quint8 fatCount = 0;
    quint16 rootEntries = 0;
    quint16 sectorsPerFat16 = 0;
    quint32 hiddenSectors = 0;
    quint32 totalSectors = 0; // the 32-bit field, or the 16-bit one when that is 0
    quint32 sectorsPerFat32 = 0;
    quint32 rootCluster = 0;
    quint16 backupBootSector = 0;
    bool signature = false; // 0x55 0xAA at 510
    bool fat16Text = false; // "FAT16" at 54
    bool fat32Text = false; // "FAT32" at 82
    static BootSector Parse(const MByteView &sector);
};

// The volume's own sector size: the boot sector's bytes per sector (512,
// 1024, 2048 or 4096), which the volume's layout counts in whatever the
// medium's sector is (a 4096-byte-sector volume copied into an image file,
// or onto a disk of 512-byte sectors); the device's when the field holds
// none of these.
quint32 VolumeSectorSize(const BootSector &boot, quint32 deviceSectorSize);

// Layout a probe hands to the device, with S the volume's sector size.
struct Layout {
    quint32 clusterSize = 0;
    quint64 startOffset = 0;
    quint64 volumeBytes = 0;
};
bool Fat32Layout(const BootSector &boot, quint32 sectorSize, Layout *out);
bool Fat16Layout(const BootSector &boot, quint32 sectorSize, Layout *out);

// Code page of 8.3 short names: a name Qt knows ("IBM 850", "windows-1252",
// "Shift_JIS", ...) or "CP437" (the default). The environment variable
// FM_FAT_CODEPAGE (a user's setting, docs/settings.md) sets the starting value.
void SetShortNameCodePage(const QByteArray &name);
QByteArray ShortNameCodePage();
QString DecodeShortNameBytes(const QByteArray &bytes);

// Boot sectors.
bool CheckBootSector32(IMDevice *device, const quint8 *sector);
bool ReadBootSector32(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);
bool ReadBackupBootSector32(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);
// Hands the device's first `count` sectors to `take` in order until it
// takes one (returns true); true then. They are read as one piece (while the
// machine is listed, one read of its survey instead of one a sector), and
// one by one unless every byte of that piece came back (a damaged sector
// among them).
bool TakeLeadingSector(IMDevice *device, quint32 count, const std::function<bool(const QByteArray &sector)> &take);
bool ReadBootSector16(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *volumeBytes);
bool VerifyFat16BootSector(IMDevice *device, quint64 offset, const quint8 *sector, quint32 length,
                           MDeviceGeometry *out);
bool VerifyFat32BootSector(IMDevice *device, quint64 offset, const quint8 *sector, quint32 length,
                           MDeviceGeometry *out);

// Directory entries (32 bytes each).
constexpr quint32 kEntrySize = 32;
quint32 StartCluster(const MByteView &entry);
bool IsLongNamePart(const MByteView &entry);
bool IsValidEntry(const MByteView &entry, bool datesDecide = true);
bool IsDateTimeValid(const MByteView &entry);
QString ShortName(const MByteView &entry);
quint8 ShortNameChecksum(const quint8 *name11);
// The long name of the entry at index `entry`, from the long-name parts that
// directly precede it in `entries`; empty when there is none. Sets *tooLong
// when the name exceeds 260 characters.
QString LongNameBefore(const MByteView &entries, quint32 entry, bool *tooLong);
quint64 FatTimeToUnix(quint16 date, quint16 time);
// An exFAT stamp with its UTC-offset byte (from the same file entry).
quint64 ExfatTimeToUnix(quint16 date, quint16 time, quint8 utcOffset);

// Parse results.
enum ParseResult : int { ParseRecord = 0, ParseNeedMore = 1, ParseStop = -1 };

// One file or folder entry as it stands on disk, with its long name.
struct DirEntry {
    QString name;
    bool folder = false;
    bool deleted = false;
    quint32 startCluster = 0;
    quint32 size = 0;
    quint64 createTime = 0; // Unix seconds
    quint64 changeTime = 0;
};
// Bytes in, entry out: the next file or folder entry of a run of directory
// entries (long-name parts and labels skipped, at most a few invalid entries
// passed over). startOk, when given, rejects entries whose start cluster
// cannot belong to the volume. ParseRecord fills *out and *consumed.
int ParseDirEntry(const quint8 *entries, quint32 bytes, quint32 *consumed, DirEntry *out, bool reportLive,
                  const std::function<bool(quint32 startCluster)> &startOk = {}, bool datesDecide = true);
// The record an entry stands for on a volume with clusters of clusterSize.
MFileRecord *MakeRecord(const DirEntry &entry, quint32 clusterSize);
// Both in one: the record of the next entry that lies inside the volume.
int ParseDirEntries(const Volume &volume, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, bool reportLive);
int ParseDirEntries(IMDevice *device, const quint8 *entries, quint32 bytes, quint32 *consumed,
                    MFileRecord **record, bool reportLive);
bool ReadDotEntries(const quint8 *entries, quint32 bytes, quint32 *parentCluster, quint32 *ownCluster);
bool IsDirectoryCluster(const quint8 *entries, quint32 bytes, bool *isRoot);
// Whether the bytes begin a directory's first cluster whose "." entry names
// `cluster` itself (followed by its ".." entry).
bool BeginsOwnDirectory(const quint8 *entries, quint32 bytes, quint32 cluster);

// Raw search: whether a buffer read anywhere on a disk looks like directory
// entries of this volume, and the collector of such buffers.
bool LooksLikeDirectory(IMDevice *device, const quint8 *entries, int bytes);
// The same with the bounds a start cluster and the sizes must meet given
// (entries of a volume whose geometry is not the device's).
bool LooksLikeDirectory(quint64 clusterSize, quint64 deviceSize, const quint8 *entries, int bytes);
class EntryCollector {
public:
    // Takes a buffer that looks like directory entries; false when it does not.
    bool Add(IMDevice *device, const quint8 *entries, int bytes);
    bool Add(quint64 clusterSize, quint64 deviceSize, const quint8 *entries, int bytes);
    void ClearEntryBuffers();
    // The collected entries, or an empty array when nothing was collected.
    QByteArray ByteArrayDataOrNull() const { return m_collected; }

private:
    QByteArray m_collected;
    QByteArray m_heldBack; // trailing long-name parts waiting for their short entry
};

// Whole-volume helpers.
bool LoadClusterMap(IMDevice *device);
QString GetVolumeName(IMDevice *device);

} // namespace MFAT

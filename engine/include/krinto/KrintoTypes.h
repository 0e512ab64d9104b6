// Value types that cross the engine library boundary.
#pragma once

#include <cstdint>
#include <QList>
#include <QString>
#include <QStringList>

class IMDevice;
class IMFileManager;

// A file id is the address of the engine's record, valid while its manager holds it.
using MFileID = quint64;

enum MDeviceKind : qint32 {
    MDeviceKind_Disk = 1,
    MDeviceKind_Partition = 2,
    MDeviceKind_ImageOpening = 7,
    MDeviceKind_DiskImage = 8,
    MDeviceKind_PartitionImage = 9,
    MDeviceKind_ServiceDisk = 10,
    MDeviceKind_ServicePartition = 11,
};

enum MFileSystemType : qint32 {
    MFS_Unknown = 0,
    MFS_NTFS = 1,
    MFS_FAT32 = 2,
    MFS_FAT16 = 3,
    MFS_ExFAT = 4,
    MFS_HFSP = 5,
    MFS_APFS = 6,
    MFS_ZERO = 7,
    MFS_FreeSpace = 8,
};

enum MScanType : qint32 {
    ScanType_Unknow = 0,
    ScanType_Delete = 1,
    ScanType_Deep = 2,
    ScanType_Format = 3,
    ScanType_Feature = 4,
    ScanType_DelPartition = 5,
    ScanType_FileSystemChange = 6,
    ScanType_ZeroPartition = 7,
    ScanType_Delete_Deep = 8,
    ScanType_Raw = 9,
    SCanType_ExScan = 10,
};

// Callback event codes (IMCallback::OnEvent).
enum MCallbackEvent : qint32 {
    MEvent_RecordAdded = 1,
    MEvent_ImageProgress = 2,
    MEvent_ScanProgress = 3,
    MEvent_ShadowCopyProgress = 5,
    MEvent_LoadProgress = 6,
    MEvent_ScanTypeChosen = 7,
    MEvent_DeviceReadError = 8,
    // Asked once when a disk image's writing was stopped (IsCancelled) before
    // the device's end; data is an MCallbackProgress with the bytes written.
    // The answer MImageStop_Keep finishes an image of those bytes (a size
    // limit was reached); any other answer discards the file.
    MEvent_ImageStopped = 9,
    // Sent once before a disk image is finished when some of its bytes could
    // not be read and were written as zeros; data is an MCallbackProgress
    // with those bytes (done) and the bytes imaged (total).
    MEvent_ImageUnreadBytes = 10,
    // A read of a scan met sectors the medium could not give (it answered
    // with an error such as EIO), while the device itself is still there;
    // data is an MUnreadableArea. A gone device is event 8 instead. The same
    // area may be reported again by a later read that meets it.
    MEvent_UnreadableArea = 11,
};

enum : qint32 { MImageStop_Keep = 1 };

// What a salvaging read (IMDevice::ReadSalvaging) could not read: each
// stretch (its offset counted as the read's offset is, its length) is zeros
// in the buffer; bytes is their sum. Every other byte of the range is the
// medium's.
struct MReadGap {
    quint64 offset = 0;
    quint64 length = 0;
};
struct MReadGaps {
    QList<MReadGap> ranges;
    quint64 bytes = 0;
};

// What a progress report measures (MCallbackProgress::stage).
enum MProgressStage : quint32 {
    MStage_Image = 0,      // writing a disk image
    MStage_ScanPasses = 1, // the scan passes over a volume
    MStage_Tree = 2,       // building folder trees; listing shadow copies
    MStage_SavedScan = 4,  // writing or reading a saved scan
    MStage_Loading = 6,    // a saved scan being loaded, as the scan window shows it
    MStage_Office = 7,     // listing unsaved Office documents
};

// Data of events 2, 3, 5 and 6.
struct MCallbackProgress {
    quint64 done = 0;
    quint64 total = 0;
    quint32 stage = MStage_Image; // an MProgressStage
};

// Data of event 11: bytes a read could not get, as offset and length on the
// medium the device reads from (the whole disk's node or the image file, not
// the partition), and the error the medium answered with. The medium of a
// disk is the disk itself, of a volume its disk (IMDevice::GetDiskNumber),
// of an image's device the image file: an area met through a volume and
// through its disk comes with the same offset.
struct MUnreadableArea {
    quint64 offset = 0;
    quint64 length = 0;
    quint32 error = 0;
};

// What IMFileManager::ReadFileDataSalvaged could not read of a request.
struct MReadLoss {
    quint64 unreadable = 0; // bytes of the file (below its size) in the request left as zeros
    quint32 error = 0;      // the medium's error for the first of them (2: the device is gone)
    // Where those bytes lie: stretches as offsets from the file's start, in
    // order, apart from each other; their lengths sum to `unreadable`.
    QList<MReadGap> ranges;
    // Of the unreadable bytes, those whose place on the disk is not known:
    // the file's cluster chain could not be read up to them
    // (MATTR_CHAIN_UNREAD). They always form the file's tail.
    quint64 unplaced = 0;
    // Bytes of the file in the request that were read from a place the
    // engine guessed and cannot check (MATTR_CHAIN_GUESSED): given, not zeros.
    quint64 guessed = 0;
};

// Bits of a file record's attribute (IMFileManager::GetAttribute and the
// record's "Attribute" field).
enum : quint32 {
    MATTR_COMPRESSED = 0x2,
    MATTR_ENCRYPTED = 0x4,
    MATTR_SPARSE = 0x8,
    MATTR_FILE = 0x10,
    MATTR_FOLDER = 0x20,
    MATTR_DELETED = 0x40,
    MATTR_CONTIGUOUS = 0x80,
    MATTR_SHADOW_COPY = 0x200,
    MATTR_CARVED = 0x400,
    MATTR_CARVED_UNCHECKED = 0x800,
    MATTR_HEADER_OK = 0x1000,
    MATTR_HEADER_BAD = 0x2000,
    MATTR_PREVIEW_FAILED = 0x4000,
    MATTR_PREVIEW_MADE = 0x8000,
    MATTR_PREVIEW_REPAIRED = 0x10000,
    MATTR_OFFICE_ITEM = 0x20000,
    MATTR_OFFICE_TOP = 0x40000,
    MATTR_FAT_CHAIN_REBUILT = 0x80000,
    // A link of the file's FAT chain could not be read in any copy of the
    // table: from there on its data's place is not known. ReadFileData fails
    // for those bytes, ReadFileDataSalvaged gives zeros and counts them.
    MATTR_CHAIN_UNREAD = 0x100000,
    // The file's data after its first piece was taken as lying in one piece
    // because no table gives its chain (a re-formatted volume): a guess
    // nothing can check. The bytes are read from there, and
    // ReadFileDataSalvaged counts them as guessed.
    MATTR_CHAIN_GUESSED = 0x200000,
    MATTR_RECYCLE_DELETED = 0x1000000,
    MATTR_DELETED_VIEW = 0x2000000,
    MATTR_NO_PARENT_FOLDER = 0x4000000,
    MATTR_ROOT = 0x8000000,
    // Format recovery found the entry but no geometry that places its data:
    // listed with its name and size, its data cannot be read.
    MATTR_NO_DATA = 0x10000000,
    // Read from a recognised volume's own directory tree (walked from its
    // root through its live folders): its dates are shown as stored, however
    // far ahead they lie. Kept in saved scans with the other bits.
    MATTR_VOLUME_TREE = 0x20000000,
};


// What a device reports and takes as its layout (IMDevice::SetGeometry/GetGeometry).
struct MDeviceGeometry {
    IMDevice *device = nullptr;
    quint64 size = 0;
    quint64 rangeStart = 0;
    quint64 rangeEnd = 0;
    quint64 startOffset = 0;
    quint32 clusterSize = 0;
    quint32 auxValue = 0;
    quint32 reserved = 0;
    quint32 claimed = 0;
    qint32 fileSystemType = 0;
};

// One entry of a partition table as IMDevice::EnumPartitions hands it out.
struct MPartitionEntry {
    quint8 type = 0;
    quint64 start = 0; // byte offset on the disk
    quint64 end = 0;   // exclusive byte offset
};

// One run of a record's data as IMFileManager::GetExtents hands it out (16 bytes).
struct MExtentRun {
    quint64 startCluster = 0;
    quint64 clusterCount = 0;
};
static_assert(sizeof(MExtentRun) == 16);

// One stretch of a device's cluster map.
struct MClusterRun {
    quint64 offset = 0; // byte offset within the device
    quint32 length = 0; // in sectors
    quint8 used = 0;    // an MClusterState
};
// What a cluster map says of a stretch. Unknown: the part of the allocation
// bitmap that tells was on sectors the disk could not read; such clusters
// are not taken for free (no file there is called deleted for it), and a
// deep scan reads them as it reads free ones.
enum MClusterState : quint8 { MCluster_Free = 0, MCluster_Used = 1, MCluster_Unknown = 2 };
using MClusterRunList = QList<MClusterRun>;

// Fixed names of the scan types, used in log lines.
inline const char *ScanTypeName(qint32 type)
{
    static const char *const names[] = {
        "ScanType_Unknow", "ScanType_Delete", "ScanType_Deep", "ScanType_Format",
        "ScanType_Feature", "ScanType_DelPartition", "ScanType_FileSystemChange",
        "ScanType_ZeroPartition", "ScanType_Delete_Deep", "ScanType_Raw", "SCanType_ExScan"};
    return (type >= 0 && type <= 10) ? names[type] : names[0];
}

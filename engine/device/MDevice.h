// The engine's device object: a disk, a volume, an image file, or a partition
// carved out of one of these. Every byte the engine reads comes through here.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>

#include "krinto/Krinto.h"
#include "device/MDeviceHandle.h"
#include "device/MDeviceHooks.h"

class MDeviceCache;
class MDeviceFiles;

struct MClustersInFlight;

class MDevice : public IMDevice {
public:
    explicit MDevice(qint32 kind);
    ~MDevice() override;

    // IMDevice
    bool Open(QString *path) override;
    bool Close() override;
    bool Read(quint64 offset, void *buffer, quint32 length, qint32 unused, bool clamp) override;
    bool CanWrite() override { return false; }
    bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32 unused) override;
    bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32 unused) override;
    IMDevice *Clone() override;
    bool SaveImage(QString *path, IMCallback *cb) override;
    IMDevice *CreatePartition(quint64 start, quint64 end, quint32 clusterSize, quint64 startOffset,
                              qint32 fsType) override;
    IMDevice *GetOrCreatePartition(quint64 start, quint64 end) override;
    void Release() override;
    bool Reopen() override;
    qint32 GetType() override { return m_kind; }
    QString GetName() override;
    QString GetDisplayName() override { return m_displayName; }
    void SetDisplayName(QString name) override;
    quint64 GetSize() override { return m_size; }
    quint64 GetUsedSize() override;
    quint32 GetSectorSize() override { return m_sectorSize; }
    quint32 GetClusterSize() override;
    void SetClusterSize(quint32 size) override;
    quint64 GetStartOffset() override { return m_startOffset; }
    void SetStartOffset(quint64 offset) override { m_startOffset = offset; }
    quint32 GetAuxValue() override { return m_auxValue; }
    void SetAuxValue(quint32 value) override { m_auxValue = value; }
    void GetRange(quint64 *start, quint64 *end) override;
    void SetRange(quint64 start, quint64 end) override;
    QString GetFileSystemName(QString *out, qint32 type) override;
    QString GetKindLabel() override { return m_kindLabel; }
    qint32 GetFileSystemType() override { return m_fsType; }
    IMDevice *GetParent() override { return m_parent; }
    IMDevice *GetFirstChild() override { return m_firstChild; }
    IMDevice *GetNextSibling() override { return m_nextSibling; }
    void ClearFileManagers() override;
    bool WriteToScanFile(MScanFile *writer) override;
    bool SaveScanFile(QString *path, IMCallback *cb) override;
    QString GetPath() override { return m_path; }
    bool Matches(QString path, quint64 start, quint64 end, quint32 clusterSize,
                 quint64 startOffset) override;
    IMFileManager *GetFileManager() override;
    bool IsPartition() override { return IsPartitionKind(m_kind); }
    bool IsDisk() override { return IsDiskKind(m_kind); }
    bool IsImage() override { return m_kind == 8 || m_kind == 9; }
    bool IsPartitionImage() override { return m_kind == 9; }
    bool IsDiskImage() override { return m_kind == 8; }
    void SetGeometry(const MDeviceGeometry &geometry) override;
    void GetGeometry(MDeviceGeometry *geometry) override;
    void SetParent(IMDevice *parent) override;
    void AddChild(IMDevice *child) override;
    void SetNextSibling(IMDevice *sibling) override { m_nextSibling = static_cast<MDevice *>(sibling); }
    bool HasNoFileSystem() override { return m_noFileSystem; }
    quint64 ClusterToOffset(quint64 cluster) override;
    quint64 OffsetToCluster(quint64 offset) override;
    void SetBootSectorOverride(const void *buffer, qint32 length, quint8 fromBackup) override;
    const quint8 *GetBootSectorOverride() override;
    bool UsesBackupBootSector() override { return m_backupFlag != 0; }
    bool LoadClusterMap() override;
    void FreeClusterMap() override;
    bool IsClusterUsed(quint64 offset) override;
    // The run list itself, for the thread that loads and frees the map (the
    // scan thread); other threads ask HasClusterMap and IsClusterUsed.
    const MClusterRunList &GetClusterMap() override { return m_clusterMap; }
    void BuildFileTrees() override;
    void FixFileSystem() override;
    void EnumPartitions(QList<MPartitionEntry> *out) override;
    qint32 GetDiskNumber() override { return m_diskNumber; }
    bool IsHidden() override { return m_hidden; }
    void SetHidden(bool hidden) override { m_hidden = hidden; }
    void SetFileSystemType(qint32 type) override { m_fsType = type; }
    quint64 RelativeToAbsolute(quint64 offset) override { return offset + m_rangeStart; }
    void GetReadSpeed(quint64 *bytes, quint64 *nanoseconds) override;
    quint32 GetLastError() override;
    bool ReadSalvaging(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps) override;

    // Engine-internal operations.
    // The read under Read and ReadSalvaging: the bytes of the range the
    // medium holds (before any zeros a clamped read puts past the range
    // end), every unreadable sector zeros and listed in *gaps (offsets as
    // the read's offset counts them, sorted); -1 where the read could not
    // be made (a gone device among them), the buffer then zeros. The rest
    // of a read the medium's end cuts short is zeros too, never what the
    // buffer held before. *wanted: the length read after the clamp and an
    // image's data end cut it.
    qint64 ReadWithGaps(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps,
                        quint32 *wanted = nullptr);
    // Clusters read at once (the folders a listing walks next, one trip to
    // the disk for all of them): each cluster that lies wholly in the device
    // and was read whole goes into *out; one that failed, or lies past the
    // device's or the medium's end, is left out, and is read as anything
    // else is when its turn comes (salvaging, reporting what it cannot
    // read). Returns how many went in.
    int ReadClustersTogether(const QList<quint64> &clusters, QHash<quint64, QByteArray> *out);
    // The same read going on while the caller works on (a listing walks the
    // folders it read before while the next ones come): StartClustersTogether
    // asks for the clusters and returns at once (null when nothing could be
    // asked for: they are read as anything else is); TakeClustersTogether
    // waits for that read and puts what it got into *out as
    // ReadClustersTogether does: copies, or with `copy` false the read's own
    // memory (the caller then keeps the read while it uses them, which saves
    // a disk's worth of copies). A read started and never taken is waited for
    // and dropped when the last reference goes. Clusters read so were checked
    // against the medium as any read is, once the read ended.
    std::shared_ptr<MClustersInFlight> StartClustersTogether(const QList<quint64> &clusters);
    int TakeClustersTogether(MClustersInFlight *read, QHash<quint64, QByteArray> *out, bool copy = true);
    // Whether bytes read earlier are still the medium's the device reads
    // now: not lost, its handle open on the node that holds the same medium
    // (no I/O). A reader that keeps what it read asks this where it would
    // otherwise have read again; false means: read again, and the read
    // notices what changed (and reports a lost device as a read does).
    bool HoldsSameMedium() const { return !m_lost.load() && m_handle.HoldsSameMedium(); }
    // Tells the scan's callback of each stretch a read could not get.
    void ReportUnreadable(const fmplat::block::Spans &bad, quint32 error);
    static bool IsDiskKind(qint32 kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 8 || kind == 10; }
    static bool IsPartitionKind(qint32 kind) { return kind == 2 || kind == 4 || kind == 6 || kind == 9 || kind == 11; }
    static QString FileSystemName(qint32 type);
    // "Disk " and the drive number at the end of a disk path ("\\.\PhysicalDrive12" -> "Disk 12").
    static QString DiskDisplayName(const QString &path);
    // A copy of the device on its own handle that is linked nowhere: readers on
    // other threads use one without touching the device tree the scan thread
    // changes.
    MDevice *CloneUnlinked();
    void ReleaseFirstChild();
    void RemoveChild(MDevice *child);
    bool ApplyBootSectorOverride();
    bool IsClusterInRange(quint64 cluster);
    bool IsOffsetInRange(quint64 offset);
    // Bytes the medium really holds from the range start (the partition, image
    // file or drive as it is now); 0 when the medium's length is unknown.
    quint64 MediumLength();
    // Whether a cluster map is loaded; safe while the scan thread loads or frees it.
    bool HasClusterMap() const;
    QString ReadVolumeLabel();
    void LoadVolumeLabel();
    qint32 BootSectorOverrideLength() const { return m_bootOverride.size(); }
    // A disk that did not answer while the machine was listed: listed with
    // what the listing knew (its size and sector size from sysfs) and not
    // opened or read; the refresh that finds it answering lists it anew.
    void ListNotAnswering(quint64 size, quint32 sectorSize, bool removable);
    bool IsNotAnswering() const { return m_notAnswering; }
    MDeviceHandle &Handle() { return m_handle; }
    const MDeviceHandle &Handle() const { return m_handle; }
    bool IsLost() const { return m_lost; }
    // Keeps a device carved from this one that is listed on its own, outside
    // the tree (a partition of an opened disk image): it has no parent, and
    // it is released with this device unless it goes earlier.
    void Adopt(MDevice *device);
    // The device that releases this one: its parent, or the device that
    // adopted or retired it; null for a device the enumerator releases.
    MDevice *Owner() const { return m_parent ? m_parent : m_retiredBy; }
    // Where the device bytes of an image file end on its handle (the engine
    // block and the trailer follow); 0 for devices that are no image.
    quint64 ImageDataEnd() const { return m_imageDataEnd; }
    // The cluster size as stored (0 until set; GetClusterSize answers the
    // sector size then) and the child count a loaded node announced.
    quint32 StoredClusterSize() const { return m_clusterSize; }
    quint32 ChildCount() const { return m_childCount; }
    // The one cache an area above keeps with this device (the FAT tables,
    // device/fat/MFatDevice.h), made by `make` on first use and destroyed with
    // the device. `key` names the area: null when another area made the cache.
    MDeviceCache *Cache(const void *key, MDeviceCache *(*make)());

    // Fields other engine units set directly while building a device.
    QString m_storedName;
    QString m_kindLabel;
    bool m_removable = false;
    bool m_opened = false;

private:
    // The pieces and memory of a read of clusters together, its descriptor taken; not started.
    std::shared_ptr<MClustersInFlight> PlanClustersTogether(const QList<quint64> &clusters);
    friend struct MClustersInFlight;
    void KeepSpareMemory(size_t capacity, fmplat::block::AlignedBytes memory);
    fmplat::block::AlignedBytes SpareMemory(size_t bytes, size_t *capacity);
    friend class MDeviceEnum;
    friend MDevice *CreateDevice(qint32 kind);
    bool OpenImageGeometry();
    bool OpenDeviceGeometry();
    void ReportLoss(quint32 error);
    void MarkDescendantsLost();
    bool IsSameDeviceLength(quint64 length);
    MDevice *TopLevel();

    MDeviceFiles *m_fileManager = nullptr;
    MDevice *m_parent = nullptr;
    MDevice *m_nextSibling = nullptr;
    MDevice *m_firstChild = nullptr;
    // Devices carved from this one that live outside the tree: children
    // ReleaseFirstChild unlinked and adopted ones. Released with this device
    // (or earlier by whoever releases one of them).
    QList<MDevice *> m_retired;
    MDevice *m_retiredBy = nullptr;
    qint32 m_diskNumber = -1;
    MDeviceHandle m_handle;
    QString m_path;
    qint32 m_kind = 0;
    quint64 m_size = 0;
    quint64 m_rangeStart = 0;
    quint64 m_rangeEnd = 0;
    quint64 m_startOffset = 0;
    // No read of an image file goes past this handle offset (0: no bound).
    quint64 m_imageDataEnd = 0;
    quint32 m_clusterSize = 512;
    quint32 m_auxValue = 0;
    quint32 m_reserved32 = 0;
    quint8 m_reserved8 = 0;
    qint32 m_fsType = 0;
    quint32 m_sectorSize = 512;
    QString m_displayName;
    quint32 m_childCount = 0;
    bool m_deep = false;
    bool m_noFileSystem = false;
    QByteArray m_bootOverride;
    quint8 m_backupFlag = 1;
    bool m_hidden = false;
    bool m_notAnswering = false;
    std::atomic<bool> m_lost{false};
    std::atomic<quint64> m_readBytes{0};
    std::atomic<quint64> m_readNanos{0};
    // Memory of reads of clusters together that ended, kept for the next
    // ones: memory a process never touched costs a fault per page.
    std::mutex m_spareMemoryLock;
    std::vector<std::pair<size_t, fmplat::block::AlignedBytes>> m_spareMemory;
    QElapsedTimer m_speedTimer;
    quint64 m_lastWindowBytes = 0;
    quint64 m_lastWindowNanos = 0;
    // The tree builders read the map while the scan thread loads and frees it.
    mutable std::shared_mutex m_clusterMapLock;
    MClusterRunList m_clusterMap;
    quint64 m_clusterMapStartOffset = 0;
    quint32 m_clusterMapClusterSize = 0;
    int m_clusterMapCursor = 0;
    std::mutex m_cacheLock;
    const void *m_cacheKey = nullptr;
    std::unique_ptr<MDeviceCache> m_cache;
    quint8 m_overrideParseState = 0;
};

// Factory: a device of the given kind with its file manager.
MDevice *CreateDevice(qint32 kind);

// Asks the boot-sector readers in order; see the device docs.
// Bytes a device's medium really holds (MDevice::MediumLength; for other
// devices their range or size); 0 when unknown.
quint64 MediumLengthOf(IMDevice *device);
// Whether the device has a cluster map loaded (MDevice::HasClusterMap; for
// other devices their run list is not empty).
bool DeviceHasClusterMap(IMDevice *device);
// True when a read at offset (device-relative) lies past the end of what the
// medium holds now: a walk over the device can stop there.
bool IsPastMediumEnd(IMDevice *device, quint64 offset);
// A clamped read that is true only when every byte of the range came from
// the medium: the engine's device tells how many came before the first it
// could not read (and a piece past the range end counts as not read); for
// any other device a read that succeeds is taken as whole. For readers that
// keep what they read as a whole, and read smaller pieces when this fails.
bool ReadEveryByte(IMDevice *device, quint64 offset, void *buffer, quint32 length);
// Whether what a reader kept from earlier reads of the device may still be
// used: MDevice::HoldsSameMedium; other devices cannot tell, and say yes.
bool HoldsSameMedium(IMDevice *device);
// Whether the device's bytes come through the page cache of an image file,
// which the kernel reads ahead when asked (ReadAheadOf, device-relative);
// false for a disk, read past the cache, and for devices other than the
// engine's.
bool ReadsThroughPageCache(IMDevice *device);
void ReadAheadOf(IMDevice *device, quint64 offset, quint64 length);
bool ProbeFileSystem(IMDevice *device, quint32 *clusterSize, quint64 *startOffset, quint64 *size,
                     qint32 *type, quint8 *backup);

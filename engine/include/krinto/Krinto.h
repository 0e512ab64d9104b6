// The engine's library interface: every client includes this header. The order
// of the virtual functions in each interface is its slot order and is part of
// the interface; never reorder, insert or remove a virtual function.
#pragma once

#include "KrintoTypes.h"

class MScanFile;

// Implemented by the client; the engine reports through it and asks it whether to stop.
// Called from several engine threads at once, so every slot must be safe to call
// concurrently and return quickly:
// - the thread that called Scan, LoadScan, GetDeviceList, LoadDeviceFromScanFile,
//   SaveScanState or IMDevice::SaveImage: every slot (the scan passes' records and
//   progress, device read errors, image-writing progress, saved-scan load
//   progress, SetScanFinished, IsSaveCancelled while saving);
// - a folder-tree builder thread per file manager: OnEvent 1 (record linked) and
//   3 (tree progress, stage 2), IsCancelled, IsScanFinished, IsFilteredOut;
// - the shadow-copy listing threads: OnEvent 5, IsCancelled, IsPaused,
//   SetScanFinished (they end before Scan returns);
// - the unsaved-Office listing thread: OnEvent 3 (stage 7), IsCancelled.
// Records the listings find reach OnEvent 1 through the tree builders.
// A client may hold a pausing thread inside OnEvent, but not in every report:
// a tree-progress report whose done is below its total comes while the builder
// holds its file manager's tree lock, which every reader of that manager takes,
// and a device read error comes from within a read (under that lock, or on
// whichever thread read, the client's own included). The last tree-progress
// report of a pass (done == total) and the record reports come without a lock.
// No engine thread calls a callback after IMKrinto::Release or IMKrinto::Reset
// has returned: the client may destroy its callback then.
class IMCallback {
public:
    virtual ~IMCallback() = default;                                              // 0
    virtual qint32 OnEvent(IMDevice *device, qint32 code, void *data) = 0;       // 1
    virtual bool IsCancelled() = 0;                                               // 2
    virtual bool IsFilteredOut(MFileID record) = 0;                               // 3
    virtual bool IsPaused() = 0;                                                  // 4
    virtual bool IsSaveCancelled() = 0;                                           // 5
    virtual void SetScanFinished(bool finished) = 0;                              // 6
    virtual bool IsScanFinished() = 0;                                            // 7
};

class IMDevice {
public:
    virtual ~IMDevice() = default;                                                // 0
    virtual bool Open(QString *path) = 0;                                         // 1
    virtual bool Close() = 0;                                                     // 2
    virtual bool Read(quint64 offset, void *buffer, quint32 length, qint32 unused, bool clamp) = 0; // 3
    virtual bool CanWrite() = 0;                                                  // 4
    virtual bool ReadRelative(quint64 offset, void *buffer, quint32 length, qint32 unused) = 0; // 5
    virtual bool ReadCluster(quint64 cluster, void *buffer, quint32 length, qint32 unused) = 0; // 6
    virtual IMDevice *Clone() = 0;                                                // 7
    virtual bool SaveImage(QString *path, IMCallback *cb) = 0;                    // 8
    virtual IMDevice *CreatePartition(quint64 start, quint64 end, quint32 clusterSize,
                                      quint64 startOffset, qint32 fsType) = 0;    // 9
    virtual IMDevice *GetOrCreatePartition(quint64 start, quint64 end) = 0;       // 10
    virtual void Release() = 0;                                                   // 11
    virtual bool Reopen() = 0;                                                    // 12
    virtual qint32 GetType() = 0;                                                 // 13
    virtual QString GetName() = 0;                                                // 14
    virtual QString GetDisplayName() = 0;                                         // 15
    virtual void SetDisplayName(QString name) = 0;                                // 16
    virtual quint64 GetSize() = 0;                                                // 17
    virtual quint64 GetUsedSize() = 0;                                            // 18
    virtual quint32 GetSectorSize() = 0;                                          // 19
    virtual quint32 GetClusterSize() = 0;                                         // 20
    virtual void SetClusterSize(quint32 size) = 0;                                // 21
    virtual quint64 GetStartOffset() = 0;                                         // 22
    virtual void SetStartOffset(quint64 offset) = 0;                              // 23
    virtual quint32 GetAuxValue() = 0;                                            // 24
    virtual void SetAuxValue(quint32 value) = 0;                                  // 25
    virtual void GetRange(quint64 *start, quint64 *end) = 0;                      // 26
    virtual void SetRange(quint64 start, quint64 end) = 0;                        // 27
    virtual QString GetFileSystemName(QString *out, qint32 type) = 0;             // 28
    virtual QString GetKindLabel() = 0;                                           // 29
    virtual qint32 GetFileSystemType() = 0;                                       // 30
    virtual IMDevice *GetParent() = 0;                                            // 31
    virtual IMDevice *GetFirstChild() = 0;                                        // 32
    virtual IMDevice *GetNextSibling() = 0;                                       // 33
    virtual void ClearFileManagers() = 0;                                         // 34
    virtual bool WriteToScanFile(MScanFile *writer) = 0;                          // 35
    virtual bool SaveScanFile(QString *path, IMCallback *cb) = 0;                 // 36
    virtual QString GetPath() = 0;                                                // 37
    virtual bool Matches(QString path, quint64 start, quint64 end, quint32 clusterSize,
                         quint64 startOffset) = 0;                                // 38
    virtual IMFileManager *GetFileManager() = 0;                                  // 39
    virtual bool IsPartition() = 0;                                               // 40
    virtual bool IsDisk() = 0;                                                    // 41
    virtual bool IsImage() = 0;                                                   // 42
    virtual bool IsPartitionImage() = 0;                                          // 43
    virtual bool IsDiskImage() = 0;                                               // 44
    virtual void SetGeometry(const MDeviceGeometry &geometry) = 0;                // 45
    virtual void GetGeometry(MDeviceGeometry *geometry) = 0;                      // 46
    virtual void SetParent(IMDevice *parent) = 0;                                 // 47
    virtual void AddChild(IMDevice *child) = 0;                                   // 48
    virtual void SetNextSibling(IMDevice *sibling) = 0;                           // 49
    virtual bool HasNoFileSystem() = 0;                                           // 50
    virtual quint64 ClusterToOffset(quint64 cluster) = 0;                         // 51
    virtual quint64 OffsetToCluster(quint64 offset) = 0;                          // 52
    virtual void SetBootSectorOverride(const void *buffer, qint32 length, quint8 fromBackup) = 0; // 53
    virtual const quint8 *GetBootSectorOverride() = 0;                            // 54
    virtual bool UsesBackupBootSector() = 0;                                      // 55
    virtual bool LoadClusterMap() = 0;                                            // 56
    virtual void FreeClusterMap() = 0;                                            // 57
    virtual bool IsClusterUsed(quint64 offset) = 0;                               // 58
    virtual const MClusterRunList &GetClusterMap() = 0;                           // 59
    virtual void BuildFileTrees() = 0;                                            // 60
    virtual void FixFileSystem() = 0;                                             // 61
    virtual void EnumPartitions(QList<MPartitionEntry> *out) = 0;                 // 62
    virtual qint32 GetDiskNumber() = 0;                                           // 63
    virtual bool IsHidden() = 0;                                                  // 64
    virtual void SetHidden(bool hidden) = 0;                                      // 65
    virtual void SetFileSystemType(qint32 type) = 0;                              // 66
    virtual quint64 RelativeToAbsolute(quint64 offset) = 0;                       // 67
    virtual void GetReadSpeed(quint64 *bytes, quint64 *nanoseconds) = 0;          // 68
    virtual quint32 GetLastError() = 0;                                           // 69
    // Read fails when any byte of the range could not be read. This read
    // gives what could: every readable byte, zeros in each unreadable
    // sector, and those sectors in *gaps (null: not wanted), also the rest
    // of a medium that ends before the device's size. False only where Read
    // fails for another reason (no buffer, an offset past the range end, a
    // device that is gone); GetLastError tells the first error met.
    virtual bool ReadSalvaging(quint64 offset, void *buffer, quint32 length, bool clamp, MReadGaps *gaps) = 0; // 70
};

class IMDeviceEnum {
public:
    virtual bool Refresh(IMCallback *cb) = 0;                                     // 0
    virtual bool ConnectService(IMCallback *cb, QString *host, qint32 port) = 0;  // 1
    virtual bool StartService(QString *host, qint32 port) = 0;                    // 2
    virtual IMDevice *OpenImage(void *unused, QString *path, qint32 kind, bool forceNew) = 0; // 3
    virtual bool GetDevices(QList<IMDevice *> **out, bool rebuild) = 0;           // 4
    virtual bool Contains(QString *path) = 0;                                     // 5
    virtual IMDevice *Find(QString *path, quint64 start, quint64 end, quint32 clusterSize,
                           quint64 startOffset) = 0;                              // 6
    virtual IMDevice *FindByPath(const QList<IMDevice *> &list, QString *path) = 0; // 7
    virtual bool Remove(IMDevice *device) = 0;                                    // 8
    virtual void CloseImage(QString *path) = 0;                                   // 9
    virtual void ReleaseAll() = 0;                                                // 10
protected:
    ~IMDeviceEnum() = default;
};

class IMFileManager {
public:
    virtual QString GetFullPath(MFileID id) = 0;                                  // 0
    virtual QString GetName(MFileID id) = 0;                                      // 1
    virtual void SetName(MFileID id, QString name) = 0;                           // 2
    virtual QString GetParentPath(MFileID id) = 0;                                // 3
    virtual QString GetSavePath(MFileID id) = 0;                                  // 4
    virtual quint64 GetSize(MFileID id) = 0;                                      // 5
    virtual bool ReadFileData(MFileID id, quint64 offset, void *buffer, quint32 length) = 0; // 6
    virtual bool GetFirstClusterOffset(MFileID id, quint64 *out) = 0;             // 7
    virtual bool GetFirstExtentLength(MFileID id, quint64 *out) = 0;              // 8
    virtual bool GetRoot(MFileID *out) = 0;                                       // 9
    virtual bool GetParent(MFileID id, MFileID *out) = 0;                         // 10
    virtual bool GetFirstChild(MFileID id, MFileID *out) = 0;                     // 11
    virtual bool GetNextSibling(MFileID id, MFileID *out) = 0;                    // 12
    virtual void Clear() = 0;                                                     // 13
    virtual IMDevice *GetDevice() = 0;                                            // 14
    virtual bool GetAttribute(MFileID id, quint32 *out) = 0;                      // 15
    virtual bool SetAttribute(MFileID id, quint32 bits) = 0;                      // 16
    virtual bool ClearAttribute(MFileID id, quint32 bits) = 0;                    // 17
    virtual bool GetTimes(MFileID id, quint64 *create, quint64 *change) = 0;      // 18
    virtual bool FormatDates(MFileID id, QString *create, QString *change, bool yearFirst) = 0; // 19
    virtual bool FormatDateTimes(MFileID id, QString *create, QString *change, bool yearFirst) = 0; // 20
    virtual void GetFiles(MFileID folder, QList<MFileID> *out) = 0;               // 21
    virtual quint64 GetFileCount(MFileID id, bool deleted) = 0;                   // 22
    virtual void SetSize(MFileID id, quint64 size) = 0;                           // 23
    virtual void AddCountToParents(MFileID start, qint64 n, bool deleted) = 0;    // 24
    virtual quint64 NextId() = 0;                                                 // 25
    virtual quint64 GetId(MFileID id) = 0;                                        // 26
    virtual quint64 GetParentId(MFileID id) = 0;                                  // 27
    virtual void GetChildren(MFileID folder, QList<MFileID> *out) = 0;            // 28
    virtual void GetExtents(MFileID id, QList<MExtentRun> *inOut) = 0;            // 29
    virtual bool IsValidRecord(MFileID id) = 0;                                   // 30
    virtual bool IsHeaderCorrupt(MFileID id) = 0;                                 // 31
    virtual QString GetSourcePath(MFileID id) = 0;                                // 32
    virtual ~IMFileManager() = default;                                           // 33
    // ReadFileData for a file on a failing disk: where the device cannot read
    // some sectors of the request, the buffer holds the bytes that were read
    // and zeros only in those sectors, and *loss says how many of the file's
    // bytes (below its size) that was, and the medium's error. False where
    // ReadFileData fails for another reason, and when the device is gone
    // (loss->error is then 2).
    virtual bool ReadFileDataSalvaged(MFileID id, quint64 offset, void *buffer, quint32 length,
                                      MReadLoss *loss) = 0;                       // 34
};

class IMScan {
public:
    virtual ~IMScan() = default;                                                  // 0
    virtual bool Run() = 0;                                                       // 1
    virtual void Release() = 0;                                                   // 2
    virtual bool SaveState(QString *path) = 0;                                    // 3
};

class IMScanFactory {
public:
    virtual IMScan *CreateLoad(QString *path, IMCallback *cb) = 0;                // 0
    virtual IMScan *CreateScan(IMDevice *device, IMCallback *cb, qint32 scanType, qint32 unused) = 0; // 1
    virtual void Release(IMScan *scan) = 0;                                       // 2
    virtual quint32 GetSavedScanType(QString *pathArgument, IMCallback *cb) = 0;  // 3
protected:
    ~IMScanFactory() = default;
};

// The root object. No virtual destructor: the engine owns it for the whole process.
class IMKrinto {
public:
    virtual bool GetDeviceList(IMCallback *cb, QList<IMDevice *> **out, bool refresh) = 0; // 0
    virtual void LoadScan(QString *path, IMCallback *cb) = 0;                     // 1
    virtual void Scan(IMDevice *device, qint32 scanType, IMCallback *cb) = 0;     // 2
    virtual bool OpenImage(void *unused, QString *path) = 0;                      // 3
    virtual bool CloseImage(QString *path) = 0;                                   // 4
    virtual bool SaveScanState(QString *path, void *arg2, void *arg3) = 0;        // 5
    virtual IMDevice *LoadDeviceFromScanFile(QString *path, IMCallback *enumCb, IMCallback *recordCb) = 0; // 6
    virtual IMFileManager *GetFileManagerFromFileID(MFileID id) = 0;              // 7
    virtual bool MakeFeature(QString *sampleFolder, QStringList *extensions, qint32 recursive) = 0; // 8
    virtual bool SetScanFileType(QStringList *extensions) = 0;                    // 9
    virtual bool GetDeepTypeList(QList<QStringList> *out, bool builtIn, bool reload) = 0; // 10
    virtual void Release(void *unused) = 0;                                       // 11
    virtual void SaveFeature(QString *path) = 0;                                  // 12
    virtual void Reset() = 0;                                                     // 13
    virtual qint32 GetCurrentScanType() = 0;                                      // 14
    virtual qint32 GetFileInfoOffset(QString *fieldName) = 0;                     // 15
    virtual void StopOffice() = 0;                                                // 16
protected:
    ~IMKrinto() = default;
};

// C-linkage exports of libKrinto.
extern "C" {
typedef IMKrinto *(*GetKrintoObjFn)();
IMKrinto *GetKrintoObj();
IMDeviceEnum *GetEnumObject();
IMScanFactory *GetScanFactory();
bool GetFileManagerFromFileID(MFileID id, IMFileManager **out);
bool SetScanFileType(QStringList *extensions);
void GetAllExNameList(QList<QStringList> *out);
void GetDeepType(QList<QStringList> *out, bool builtIn);
bool MakeFeature(QString *sampleFolder, QStringList *extensions, qint32 recursive);
void SaveFeature(QString *path);
bool MouseKey(qint32 a, qint32 b, qint32 c, qint32 d);
bool DeviceSeriverStop();
}

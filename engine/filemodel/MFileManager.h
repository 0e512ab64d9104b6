// One file manager per device: owns every record found on it and links them
// into one folder tree through its tree-builder thread.
#pragma once

#include <memory>

#include <QList>
#include <QString>

#include "krinto/Krinto.h"
#include "device/MDeviceHooks.h"
#include "filemodel/MFileRecord.h"

class MUnreadable;
class MScanFile;

// Kinds of posted records.
enum MPostKind : int {
    MPost_Scan = 1,
    // Read from a recognised volume's own directory tree, walked from its
    // root through its live folders (their deleted entries included): placed
    // at its path whatever its dates, and marked MATTR_VOLUME_TREE so that its
    // dates show as stored.
    MPost_VolumeTree = 2,
    MPost_SavedScan = 5,
    MPost_ShadowCopy = 6,
    MPost_OfficeItem = 7,
};

class MFileManager : public MDeviceFiles {
public:
    explicit MFileManager(IMDevice *device);
    ~MFileManager() override;

    // IMFileManager
    QString GetFullPath(MFileID id) override;
    QString GetName(MFileID id) override;
    void SetName(MFileID id, QString name) override;
    QString GetParentPath(MFileID id) override;
    QString GetSavePath(MFileID id) override;
    quint64 GetSize(MFileID id) override;
    bool ReadFileData(MFileID id, quint64 offset, void *buffer, quint32 length) override;
    bool ReadFileDataSalvaged(MFileID id, quint64 offset, void *buffer, quint32 length, MReadLoss *loss) override;
    bool GetFirstClusterOffset(MFileID id, quint64 *out) override;
    bool GetFirstExtentLength(MFileID id, quint64 *out) override;
    bool GetRoot(MFileID *out) override;
    bool GetParent(MFileID id, MFileID *out) override;
    bool GetFirstChild(MFileID id, MFileID *out) override;
    bool GetNextSibling(MFileID id, MFileID *out) override;
    void Clear() override;
    IMDevice *GetDevice() override;
    bool GetAttribute(MFileID id, quint32 *out) override;
    bool SetAttribute(MFileID id, quint32 bits) override;
    bool ClearAttribute(MFileID id, quint32 bits) override;
    bool GetTimes(MFileID id, quint64 *create, quint64 *change) override;
    bool FormatDates(MFileID id, QString *create, QString *change, bool yearFirst) override;
    bool FormatDateTimes(MFileID id, QString *create, QString *change, bool yearFirst) override;
    void GetFiles(MFileID folder, QList<MFileID> *out) override;
    quint64 GetFileCount(MFileID id, bool deleted) override;
    void SetSize(MFileID id, quint64 size) override;
    void AddCountToParents(MFileID start, qint64 n, bool deleted) override;
    quint64 NextId() override;
    quint64 GetId(MFileID id) override;
    quint64 GetParentId(MFileID id) override;
    void GetChildren(MFileID folder, QList<MFileID> *out) override;
    void GetExtents(MFileID id, QList<MExtentRun> *inOut) override;
    bool IsValidRecord(MFileID id) override;
    bool IsHeaderCorrupt(MFileID id) override;
    QString GetSourcePath(MFileID id) override;

    // Engine-internal.
    void PostRecord(MFileRecord *record, int kind);
    void PostRecords(const QList<MFileRecord *> &records, int kind);
    void WakeTreeBuilder() override;
    void FinishTree() override;
    void CloseReaders() override;
    void WaitTreeBuilder();
    void SetCallback(IMCallback *cb) override;
    IMCallback *GetCallback() const override;
    // Keeps what records of this manager read their data from (a shadow-copy
    // store with its device) for as long as the records are listed: Clear and
    // the manager's end let it go.
    void HoldSource(std::shared_ptr<void> source);
    void SetRootId(quint64 id);
    quint64 GetRootId() const;
    bool WriteToScanFile(MScanFile *writer);
    bool LoadFromScanFile(MScanFile *reader);

    // Removes a record from the manager's maps before it is freed (the release rule).
    void DetachRecord(MFileRecord *record);
    // The builder thread's work (MBuildTree): place one record, and the final pass.
    void PlaceRecord(MFileRecord *record, int kind);
    void RunFinalPass();
    // Number of records linked into the tree (root and parentless folder included).
    quint64 LinkedCount() const;

    // Special records (MRecycle.cpp), called by the placing steps under the tree lock.
    bool HoldRecycleRecord(MFileRecord *record);
    bool MoveRecycleData(const QString &key);
    void FinishRecyclePairs();
    void RenameFragment(MFileRecord *record);
    void ApplyPhotoDate(MFileRecord *record);
    bool PlaceShadowCopyPath(MFileRecord *record);
    bool TakeLogRecords(MFileRecord *record, MFileRecord **replacement);
    bool ReadLogFile(MFileID id, quint8 *out, quint32 length, MUnreadable *unreadable);
    void PlaceLeftLogRecords();

private:
    struct Impl;
    // Callers of these hold d->tree.
    void MakeRootLocked(quint64 rootId);
    void FreeAllLocked();
    void RegisterRecord(MFileRecord *record);
    void AddAlias(quint64 key, quint64 alias);
    MFileRecord *FindParent(quint64 parentId);
    // datesDecide: whether an implausible change time drops the record (not
    // for records of a volume's own tree, nor for a saved scan's records,
    // which passed when they were first placed).
    bool Validate(MFileRecord *record, bool datesDecide = true);
    bool IsNtfsMetadata(const MFileRecord *record);
    void DropParkedMetadata();
    bool SettleDuplicate(MFileRecord *record);
    bool LinkUnder(MFileRecord *record, MFileRecord *folder);
    void Park(MFileRecord *record);
    bool PlaceLocked(MFileRecord *record, int kind);
    void ReportLinkedFiles();
    void SendTreeProgress(quint64 done, quint64 total, bool force);
    IMDevice *Reader();
    // ReadFileData, and with `loss` its salvaging form.
    bool ReadData(MFileID id, quint64 offset, void *buffer, quint32 length, MReadLoss *loss);
    Impl *d;
};

// Makes the file manager of a new device (used by CreateDevice).
MFileManager *CreateFileManager(IMDevice *device);

// Lets the tree builders of a device and of the devices below it link every
// record posted so far (FinishTree on each), and returns when they have.
void FinishDeviceTrees(IMDevice *device);

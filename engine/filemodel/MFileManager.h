// One file manager per device: owns every record found on it and links them
// into one folder tree through its tree-builder thread.
#pragma once

#include <QList>
#include <QString>

#include "krinto/Krinto.h"
#include "MFileRecord.h"

class MScanFile;

// Kinds of posted records.
enum MPostKind : int {
    MPost_Scan = 1,
    MPost_SavedScan = 5,
    MPost_ShadowCopy = 6,
    MPost_OfficeItem = 7,
};

class MFileManager : public IMFileManager {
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
    void WakeTreeBuilder();
    void FinishTree();
    void WaitTreeBuilder();
    void SetCallback(IMCallback *cb);
    IMCallback *GetCallback() const;
    void SetRootId(quint64 id);
    quint64 GetRootId() const;
    bool WriteToScanFile(MScanFile *writer);
    bool LoadFromScanFile(MScanFile *reader);

private:
    struct Impl;
    Impl *d;
};

// Makes the file manager of a new device (used by CreateDevice).
MFileManager *CreateFileManager(IMDevice *device);

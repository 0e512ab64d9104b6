// Placeholder until the file model lands: an empty manager.
#include "MFileManager.h"

struct MFileManager::Impl { IMDevice *device = nullptr; IMCallback *cb = nullptr; quint64 rootId = MID_ROOT; quint64 nextId = MID_MADE_UP_BASE; };

MFileManager::MFileManager(IMDevice *device) : d(new Impl) { d->device = device; }
MFileManager::~MFileManager() { delete d; }
QString MFileManager::GetFullPath(MFileID id) { return {}; }
QString MFileManager::GetName(MFileID id) { return {}; }
void MFileManager::SetName(MFileID id, QString name) {}
QString MFileManager::GetParentPath(MFileID id) { return {}; }
QString MFileManager::GetSavePath(MFileID id) { return {}; }
quint64 MFileManager::GetSize(MFileID id) { return 0; }
bool MFileManager::ReadFileData(MFileID id, quint64 offset, void *buffer, quint32 length) { return false; }
bool MFileManager::GetFirstClusterOffset(MFileID id, quint64 *out) { return false; }
bool MFileManager::GetFirstExtentLength(MFileID id, quint64 *out) { return false; }
bool MFileManager::GetRoot(MFileID *out) { return false; }
bool MFileManager::GetParent(MFileID id, MFileID *out) { return false; }
bool MFileManager::GetFirstChild(MFileID id, MFileID *out) { return false; }
bool MFileManager::GetNextSibling(MFileID id, MFileID *out) { return false; }
void MFileManager::Clear() {}
IMDevice * MFileManager::GetDevice() { return d->device; }
bool MFileManager::GetAttribute(MFileID id, quint32 *out) { return false; }
bool MFileManager::SetAttribute(MFileID id, quint32 bits) { return false; }
bool MFileManager::ClearAttribute(MFileID id, quint32 bits) { return false; }
bool MFileManager::GetTimes(MFileID id, quint64 *create, quint64 *change) { return false; }
bool MFileManager::FormatDates(MFileID id, QString *create, QString *change, bool yearFirst) { return false; }
bool MFileManager::FormatDateTimes(MFileID id, QString *create, QString *change, bool yearFirst) { return false; }
void MFileManager::GetFiles(MFileID folder, QList<MFileID> *out) {}
quint64 MFileManager::GetFileCount(MFileID id, bool deleted) { return 0; }
void MFileManager::SetSize(MFileID id, quint64 size) {}
void MFileManager::AddCountToParents(MFileID start, qint64 n, bool deleted) {}
quint64 MFileManager::NextId() { return ++d->nextId; }
quint64 MFileManager::GetId(MFileID id) { return 0; }
quint64 MFileManager::GetParentId(MFileID id) { return 0; }
void MFileManager::GetChildren(MFileID folder, QList<MFileID> *out) {}
void MFileManager::GetExtents(MFileID id, QList<MExtentRun> *inOut) {}
bool MFileManager::IsValidRecord(MFileID id) { return false; }
bool MFileManager::IsHeaderCorrupt(MFileID id) { return false; }
QString MFileManager::GetSourcePath(MFileID id) { return {}; }
void MFileManager::PostRecord(MFileRecord *record, int kind) {}
void MFileManager::PostRecords(const QList<MFileRecord *> &records, int kind) {}
void MFileManager::WakeTreeBuilder() {}
void MFileManager::FinishTree() {}
void MFileManager::WaitTreeBuilder() {}
void MFileManager::SetCallback(IMCallback *cb) { d->cb = cb; }
IMCallback * MFileManager::GetCallback() const { return d->cb; }
void MFileManager::SetRootId(quint64 id) {}
quint64 MFileManager::GetRootId() const { return d->rootId; }
bool MFileManager::WriteToScanFile(MScanFile *writer) { return false; }
bool MFileManager::LoadFromScanFile(MScanFile *reader) { return false; }
MFileManager *CreateFileManager(IMDevice *device) { return new MFileManager(device); }

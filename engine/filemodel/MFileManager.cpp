// The file manager: the records of one device, their folder tree and the
// client's view of them. Placement lives in MTreePlace.cpp, data reads in
// MFileData.cpp, saved-scan records in MFileManagerScan.cpp.
#include "filemodel/MFileManager.h"

#include <functional>

#include <algorithm>
#include <atomic>
#include <QDir>

#include "filemodel/MFileManagerImpl.h"
#include "filemodel/MTime.h"

namespace {
// The id is turned into its record with no check, so callers reject 0 first; those that may hold
// an outdated id also ask IsRegisteredRecord.
MFileRecord *Rec(MFileID id) { return MFileRecord::FromId(id); }

// Attribute words are changed by the builder and by the client's threads; the
// layout is fixed, so the word is updated through an atomic view of it.
quint32 LoadRecordAttr(const MFileRecord *r)
{
    // Relaxed order is enough because only the word itself must be read whole; it says nothing
    // about the state of the record's other fields.
    return std::atomic_ref<const quint32>(r->Attribute).load(std::memory_order_relaxed);
}
} // namespace

MFileManager::MFileManager(IMDevice *device) : d(new Impl)
{
    d->device = device;
    d->stopwatch.start();
    // The builder is made last, so the manager it is given already has its device set.
    d->builder = std::make_unique<MBuildTree>(this);
}

MFileManager::~MFileManager()
{
    // The order matters: with the callback cleared first, nobody who asks for it during the
    // teardown gets the client's, and the builder goes while the Impl it works on still exists.
    d->cb = nullptr;
    d->builder.reset();
    // The current reader is also in this list, as are those Clear let go of, so each clone is
    // deleted here once and d->reader needs no delete of its own.
    for (IMDevice *reader : d->ownedReaders)
        delete reader;
    delete d;
}

MFileManager *CreateFileManager(IMDevice *device) { return new MFileManager(device); }

QString MFileManager::GetFullPath(MFileID id)
{
    if (!id)
        return {};
    // The lock is held for the whole walk because the builder may be linking records meanwhile.
    // Names run from the root down: a.txt in docs under a root named E: gives E:, docs and a.txt
    // joined by the platform's separator.
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    QStringList parts;
    for (const MFileRecord *r = Rec(id); r; r = r->parent)
        parts.prepend(r->Name);
    return parts.join(QDir::separator());
}

QString MFileManager::GetName(MFileID id)
{
    if (!id)
        return {};
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    return Rec(id)->Name;
}

void MFileManager::SetName(MFileID id, QString name)
{
    if (!id)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    Rec(id)->Name = name;
}

// The record's own name is left out and every ancestor adds a trailing slash, always '/' whatever
// the platform: a.txt in docs under E: gives "E:/docs/". The root itself, having no parent, gives
// an empty path.
QString MFileManager::GetParentPath(MFileID id)
{
    if (!id)
        return {};
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    QString path;
    for (const MFileRecord *r = Rec(id)->parent; r; r = r->parent)
        path.prepend(r->Name + QLatin1Char('/'));
    return path;
}

QString MFileManager::GetSavePath(MFileID id)
{
    QString path = GetParentPath(id);
    // Makes a drive-like root usable as a folder name: "C:/docs/" becomes "C/docs/". Only the
    // first colon goes, and one at position 0 stays, as does a path without any (indexOf gives
    // -1).
    const int colon = path.indexOf(QLatin1Char(':'));
    if (colon > 0)
        path.remove(colon, 1);
    return path;
}

// For a file this is its length in bytes; for a folder the same field holds the file count that
// AddCountToParents keeps.
quint64 MFileManager::GetSize(MFileID id)
{
    if (!id)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    return Rec(id)->Size;
}

bool MFileManager::GetRoot(MFileID *out)
{
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    // The root is made on demand, so a manager that is new or was just cleared gets a fresh root
    // and NoParentFolder on the first call.
    if (!d->root)
        MakeRootLocked(MID_ROOT);
    if (out)
        *out = d->root ? d->root->ToId() : 0;
    return d->root != nullptr;
}

bool MFileManager::GetParent(MFileID id, MFileID *out)
{
    if (!id || !out)
        return false;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    MFileRecord *p = Rec(id)->parent;
    *out = p ? p->ToId() : 0;
    return p != nullptr;
}

bool MFileManager::GetFirstChild(MFileID id, MFileID *out)
{
    if (!id || !out)
        return false;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    MFileRecord *c = Rec(id)->firstChild;
    *out = c ? c->ToId() : 0;
    return c != nullptr;
}

bool MFileManager::GetNextSibling(MFileID id, MFileID *out)
{
    // Cleared before id is checked, so *out is 0 even for a zero id; GetParent and GetFirstChild
    // leave *out untouched in that case.
    if (out)
        *out = 0;
    if (!id || !out)
        return false;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    MFileRecord *s = Rec(id)->nextSibling;
    *out = s ? s->ToId() : 0;
    return s != nullptr;
}

void MFileManager::Clear()
{
    // The builder's round ends first: nothing queued from the records being
    // dropped is placed afterwards, and its thread no longer asks the client's
    // callback once the caller (Reset, a reload) has returned.
    if (d->builder)
        d->builder->Stop();
    {
        std::lock_guard<std::recursive_mutex> lock(d->tree);
        {
            std::lock_guard<std::mutex> readerLock(d->readerMutex);
            // Only the current pointer is dropped. The clone stays in ownedReaders until the
            // destructor, so a thread still reading through it keeps a live device, and the next
            // Reader() call makes a new clone.
            d->reader = nullptr;
        }
        FreeAllLocked();
    }
    // The sources go after the records that read from them, outside the tree
    // lock: the last hold of a store releases its device and that device's
    // own manager.
    std::vector<std::shared_ptr<void>> sources;
    {
        std::lock_guard<std::mutex> lock(d->sourceMutex);
        // The swap moves the holds into the local vector, which is destroyed after sourceMutex is
        // released too, so a source's destructor never runs under that lock.
        sources.swap(d->sources);
    }
}

void MFileManager::HoldSource(std::shared_ptr<void> source)
{
    if (!source)
        return;
    std::lock_guard<std::mutex> lock(d->sourceMutex);
    // The same source may be offered many times, once per record for instance; it is compared by
    // pointer and held once, until Clear.
    if (std::find(d->sources.begin(), d->sources.end(), source) == d->sources.end())
        d->sources.push_back(std::move(source));
}

IMDevice *MFileManager::GetDevice() { return d->device; }

bool MFileManager::GetAttribute(MFileID id, quint32 *out)
{
    // The attribute calls do not take the tree lock. They rely on the register instead, so an id
    // that is no longer registered gives false and *out stays as it was.
    if (!id || !IsRegisteredRecord(Rec(id), false))
        return false;
    if (out)
        *out = LoadRecordAttr(Rec(id));
    return true;
}

bool MFileManager::SetAttribute(MFileID id, quint32 bits)
{
    if (!id || !IsRegisteredRecord(Rec(id), false))
        return false;
    // One atomic step, so bits set by another thread at the same moment are not lost: 0x1 with
    // bits 0x4 becomes 0x5.
    std::atomic_ref<quint32>(Rec(id)->Attribute).fetch_or(bits, std::memory_order_relaxed);
    return true;
}

bool MFileManager::ClearAttribute(MFileID id, quint32 bits)
{
    if (!id || !IsRegisteredRecord(Rec(id), false))
        return false;
    // The mask is inverted so only the named bits go: 0x7 with bits 0x2 leaves 0x5.
    std::atomic_ref<quint32>(Rec(id)->Attribute).fetch_and(~bits, std::memory_order_relaxed);
    return true;
}

bool MFileManager::GetTimes(MFileID id, quint64 *create, quint64 *change)
{
    if (!id)
        return false;
    const MFileRecord *r = Rec(id);
    // A time of 0 means unknown. With only one of the two known the call still succeeds, and the
    // other is handed out as 0.
    if (r->CreateTime == 0 && r->ChangeTime == 0)
        return false;
    if (create)
        *create = r->CreateTime;
    if (change)
        *change = r->ChangeTime;
    return true;
}

namespace {
// Both times of a record as texts of one form; false when both are unknown.
// A record of a volume's own tree shows its dates as stored.
bool FormatTimes(MFileManager *manager, MFileID id, QString *create, QString *change, bool yearFirst,
                 QString (*format)(quint64, bool, bool))
{
    quint64 c = 0, m = 0;
    quint32 attribute = 0;
    if (!manager->GetTimes(id, &c, &m))
        return false;
    // The result can be ignored: if the record is not registered, attribute stays 0 and the dates
    // are formatted as for a record outside a volume's own tree.
    manager->GetAttribute(id, &attribute);
    const bool asStored = attribute & MATTR_VOLUME_TREE;
    if (create)
        *create = format(c, yearFirst, asStored);
    if (change)
        *change = format(m, yearFirst, asStored);
    return true;
}
} // namespace

bool MFileManager::FormatDates(MFileID id, QString *create, QString *change, bool yearFirst)
{
    return FormatTimes(this, id, create, change, yearFirst, &FormatDate);
}

bool MFileManager::FormatDateTimes(MFileID id, QString *create, QString *change, bool yearFirst)
{
    return FormatTimes(this, id, create, change, yearFirst, &FormatDateTime);
}

void MFileManager::GetFiles(MFileID folder, QList<MFileID> *out)
{
    if (!out)
        return;
    out->clear();
    if (!folder)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    const MFileRecord *f = Rec(folder);
    if (!IsFolderRecord(f))
        return;
    for (const MFileRecord *c = f->firstChild; c; c = c->nextSibling) {
        if (IsFileRecord(c))
            out->append(c->ToId());
    }
}

// With id 0 the deleted flag is ignored and the number of registered records is returned.
// Otherwise id should be a folder, since a file's Size is bytes and not a count.
quint64 MFileManager::GetFileCount(MFileID id, bool deleted)
{
    if (!id)
        return RegisteredRecordCount();
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    const MFileRecord *r = Rec(id);
    return deleted ? r->DeletedFileCount : r->Size;
}

void MFileManager::SetSize(MFileID id, quint64 size)
{
    if (!id)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    Rec(id)->Size = size;
}

void MFileManager::AddCountToParents(MFileID start, qint64 n, bool deleted)
{
    if (!start)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    // The walk starts at the given record itself, not at its parent, and goes up to the root.
    for (MFileRecord *r = Rec(start); r; r = r->parent) {
        // A negative n takes files away: the cast wraps and so does the unsigned sum, so 5 plus
        // quint64(-1) gives 4. Deleted files count in both totals, so Size covers them too.
        r->Size += quint64(n);
        if (deleted)
            r->DeletedFileCount += quint64(n);
    }
}

// fetch_add returns the value before the step, hence the + 1: with the counter at 41 the caller
// gets 42. Being atomic, it never gives two threads the same number.
quint64 MFileManager::NextId() { return d->nextId.fetch_add(1) + 1; }

quint64 MFileManager::GetId(MFileID id)
{
    if (!id)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    return Rec(id)->id;
}

quint64 MFileManager::GetParentId(MFileID id)
{
    if (!id)
        return 0;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    return Rec(id)->parentId;
}

void MFileManager::GetChildren(MFileID folder, QList<MFileID> *out)
{
    if (!out)
        return;
    out->clear();
    if (!folder)
        return;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    const MFileRecord *f = Rec(folder);
    if (!IsFolderRecord(f))
        return;
    // Files keep the order of the sibling chain, while folders are put in front one by one and so
    // come out reversed: A/, x, B/, y gives B/, A/, x, y. A folder whose count is 0 is left out.
    for (const MFileRecord *c = f->firstChild; c; c = c->nextSibling) {
        if (IsFileRecord(c))
            out->append(c->ToId());
        else if (IsFolderRecord(c) && c->Size != 0)
            out->prepend(c->ToId());
    }
}

bool MFileManager::IsValidRecord(MFileID id) { return id && IsRegisteredRecord(Rec(id), false); }

QString MFileManager::GetSourcePath(MFileID) { return {}; }

// This and the next calls pass straight to the builder, which exists from the constructor to the
// destructor, so no null check is needed.
void MFileManager::PostRecord(MFileRecord *record, int kind) { d->builder->Post(record, kind); }

void MFileManager::PostRecords(const QList<MFileRecord *> &records, int kind) { d->builder->Post(records, kind); }

void MFileManager::WakeTreeBuilder() { d->builder->Wake(); }

void MFileManager::FinishTree() { d->builder->Finish(); }

void MFileManager::WaitTreeBuilder() { d->builder->WaitIdle(); }

// The pointer is atomic, so it may be changed while another thread fetches it. The manager does
// not own the callback.
void MFileManager::SetCallback(IMCallback *cb) { d->cb = cb; }

IMCallback *MFileManager::GetCallback() const { return d->cb.load(); }

quint64 MFileManager::LinkedCount() const { return d->linkedCount.load(); }

void MFileManager::SetRootId(quint64 id)
{
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    // The old id must leave both maps before the new one is entered, or a lookup of the old id
    // would still find the root. Passing the present id again is harmless: it is taken out and put
    // back.
    auto placed = d->placedFolderById.find(d->rootId);
    if (placed != d->placedFolderById.end()) {
        d->placedFolderById.erase(placed);
        d->folderById.erase(d->rootId);
    }
    if (!d->root) {
        MakeRootLocked(id);
        return;
    }
    d->rootId = id;
    d->root->id = id;
    d->placedFolderById[id] = d->root;
    d->folderById[id] = d->root;
    // NoParentFolder hangs below the root, so its parentId has to follow. Other records keep the
    // parentId they have.
    if (d->noParent)
        d->noParent->parentId = id;
}

quint64 MFileManager::GetRootId() const
{
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    return d->rootId;
}

// The caller holds the tree lock. Any existing tree is freed first, so ids handed out from it are
// no longer valid afterwards.
void MFileManager::MakeRootLocked(quint64 rootId)
{
    if (d->root)
        FreeAllLocked();
    d->placedFolderById.clear();
    d->fileById.clear();
    d->folderById.clear();
    d->waitingByParentId.clear();
    d->orphanFolderById.clear();
    d->aliasIdsById.clear();
    d->aliasKeysByAlias.clear();
    d->rootId = rootId;
    // Taken once, when the root is made; IsHeaderCorrupt uses this copy and treats 0 as a bad
    // header.
    d->clusterSize = d->device ? d->device->GetClusterSize() : 0;

    MFileRecord *root = NewFileRecord();
    QString name = d->device ? d->device->GetDisplayName() : QString();
    if (d->device && d->device->IsPartition()) {
        const QString devName = d->device->GetName();
        // Six characters with this four-character prefix leave a drive letter and its colon:
        // "\\.\E:" gives "E:". A longer name, such as that of a physical drive, keeps the display
        // name.
        if (devName.size() == 6 && devName.startsWith(QLatin1String("\\\\.\\")))
            name = devName.mid(4);
    }
    root->Name = name;
    root->Attribute = MATTR_ROOT | MATTR_FOLDER;
    root->id = rootId;
    root->FileManager = this;
    d->root = root;
    // The root is entered in both maps; SetRootId looks for it in the placed map and then removes
    // it from both.
    d->folderById[rootId] = root;
    d->placedFolderById[rootId] = root;

    MFileRecord *noParent = NewFileRecord();
    noParent->Name = QStringLiteral("NoParentFolder");
    noParent->Attribute = MATTR_NO_PARENT_FOLDER | MATTR_FOLDER;
    noParent->id = MID_NO_PARENT;
    noParent->parentId = rootId;
    noParent->FileManager = this;
    d->noParent = noParent;
    d->folderById[MID_NO_PARENT] = noParent;
    d->placedFolderById[MID_NO_PARENT] = noParent;

    // Starts at 2 for the root and NoParentFolder made here.
    d->linkedCount = 2;
    LinkUnder(noParent, root);
}

void MFileManager::FreeAllLocked()
{
    // Every record the manager knows: the maps and everything linked below the
    // root (a record replaced in a map under its id may still be linked).
    std::set<MFileRecord *> all;
    // One record can sit in several maps at once; gathering pointers in a set makes sure each is
    // deleted a single time.
    for (auto &e : d->fileById)
        all.insert(e.second);
    for (auto &e : d->folderById)
        all.insert(e.second);
    for (auto &e : d->orphanFolderById)
        all.insert(e.second);
    for (auto &e : d->placedFolderById)
        all.insert(e.second);
    for (auto &e : d->discardCandidates)
        all.insert(e.first);
    for (auto &e : d->waitingByParentId)
        for (MFileRecord *r : e.second)
            all.insert(r);
    for (auto &e : d->logRecordsById)
        for (MFileRecord *r : e.second)
            all.insert(r);
    // A pair may have only one of its halves so far, so each is tested on its own.
    for (auto &e : d->recyclePairByKey) {
        if (e.second.index)
            all.insert(e.second.index);
        if (e.second.data)
            all.insert(e.second.data);
    }
    d->recyclePairByKey.clear();
    // Kept apart from `all`, which already holds the mapped records: testing against `all` would
    // skip them and miss children that no map knows.
    std::set<MFileRecord *> walked;
    std::vector<MFileRecord *> stack;
    if (d->root)
        stack.push_back(d->root);
    while (!stack.empty()) {
        MFileRecord *r = stack.back();
        stack.pop_back();
        // A record reached twice is not walked again, so even links that form a loop come to an
        // end. The explicit stack keeps deep folder trees from exhausting the call stack.
        if (!walked.insert(r).second)
            continue;
        all.insert(r);
        for (MFileRecord *c = r->firstChild; c; c = c->nextSibling)
            stack.push_back(c);
    }
    // Every pointer and map is emptied before the first delete, so nothing in the manager refers
    // to a freed record.
    d->root = nullptr;
    d->noParent = nullptr;
    d->fileById.clear();
    d->folderById.clear();
    d->orphanFolderById.clear();
    d->placedFolderById.clear();
    d->discardCandidates.clear();
    d->waitingByParentId.clear();
    d->logRecordsById.clear();
    d->metadataFolderIds.clear();
    d->aliasIdsById.clear();
    d->aliasKeysByAlias.clear();
    d->linkedFiles.clear();
    for (MFileRecord *r : all) {
        r->parent = r->nextSibling = r->firstChild = nullptr;
        // Called with true here, unlike the plain checks elsewhere, and before the delete, since
        // IsValidRecord and the attribute calls depend on the register to turn down ids of dropped
        // records.
        IsRegisteredRecord(r, true);
        r->FileManager = nullptr;
        FreeExtentList(r->extents);
        delete r;
    }
}

// Takes the record out of the lookups only: it is not deleted, and its parent, sibling and child
// links stay as they are. The record must not be null.
void MFileManager::DetachRecord(MFileRecord *record)
{
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    record->FileManager = nullptr;
    if (IsFolderRecord(record)) {
        auto it = d->folderById.find(record->id);
        // Another record may have taken over this id in the map; the entry is removed only when it
        // is this very record. The same test guards the other maps below.
        if (it != d->folderById.end() && it->second == record)
            d->folderById.erase(it);
        d->discardCandidates.erase(record);
        auto orphan = d->orphanFolderById.find(record->id);
        if (orphan != d->orphanFolderById.end() && orphan->second == record)
            d->orphanFolderById.erase(orphan);
        auto placed = d->placedFolderById.find(record->id);
        if (placed != d->placedFolderById.end() && placed->second == record)
            d->placedFolderById.erase(placed);
    } else {
        auto it = d->fileById.find(record->id);
        if (it != d->fileById.end() && it->second == record)
            d->fileById.erase(it);
    }
    // This map is keyed by the parent's id, not the record's own, and holds the records waiting
    // for that parent.
    auto waiting = d->waitingByParentId.find(record->parentId);
    if (waiting != d->waitingByParentId.end())
        waiting->second.removeAll(record);
    d->linkedFiles.erase(std::remove(d->linkedFiles.begin(), d->linkedFiles.end(), record),
                         d->linkedFiles.end());
}

void FinishDeviceTrees(IMDevice *device)
{
    // Device trees are shallow; the depth bound keeps a damaged link from
    // recursing without end.
    std::function<void(IMDevice *, int)> finish = [&finish](IMDevice *d, int depth) {
        // The starting device has depth 0, so levels 0 to 64 are visited and anything deeper is
        // left alone.
        if (!d || depth > 64)
            return;
        // A device without a file manager, or with one of another class, is passed over, but its
        // children are still visited. A device's own tree is finished before those of its
        // children.
        if (auto *manager = dynamic_cast<MFileManager *>(d->GetFileManager()))
            manager->FinishTree();
        for (IMDevice *c = d->GetFirstChild(); c; c = c->GetNextSibling())
            finish(c, depth + 1);
    };
    finish(device, 0);
}

// The folder-tree builder's placement of records: checks, duplicates, linking,
// parking and the final pass. Runs on the builder thread under the tree lock.
#include <QDir>

#include "device/MDevice.h"
#include "filemodel/MFileManagerImpl.h"
#include "filemodel/MFilterConfig.h"
#include "filemodel/MScanState.h"
#include "filemodel/MTime.h"
#include "filemodel/MFileModelHooks.h"

namespace {
bool IsRunList(const MExtentNode *list) { return list && list->type == MEXT_RUN && list->payload; }
const MRunPayload *Run(const MExtentNode *node) { return static_cast<const MRunPayload *>(node->payload); }

bool ClusterInRange(IMDevice *device, quint64 cluster)
{
    quint64 start = 0, end = 0;
    device->GetRange(&start, &end);
    if (end == 0)
        end = device->GetSize();
    return device->ClusterToOffset(cluster) < end;
}

// Whether the device (or, for a disk, one of its partitions) holds a cluster
// map; without one every cluster reads as free, which says nothing. Only disks
// look at their children: a partition's children are clones made meanwhile.
bool HasClusterMap(IMDevice *device)
{
    if (!device)
        return false;
    if (DeviceHasClusterMap(device))
        return true;
    if (!device->IsDisk())
        return false;
    for (IMDevice *c = device->GetFirstChild(); c; c = c->GetNextSibling())
        if (DeviceHasClusterMap(c))
            return true;
    return false;
}

bool IsRunConsistent(const MFileRecord *r)
{
    if (!IsRunList(r->extents) || r->dataSize == 0)
        return false;
    const quint64 clusters = ExtentRunClusterTotal(r->extents);
    return clusters != 0 && (r->dataSize / clusters) % 512 == 0;
}

bool BeginsWithRecycleName(const QString &name)
{
    return name.startsWith(QLatin1String("$R"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("$I"), Qt::CaseInsensitive);
}

// The name rule of merged records: dst takes src's name when src's name is a
// real one and dst's is a metadata name or older.
void TakeNameByRule(MFileRecord *dst, const MFileRecord *src)
{
    if (!src->Name.startsWith(QLatin1Char('$'))
        && (dst->Name.startsWith(QLatin1Char('$')) || dst->ChangeTime < src->ChangeTime))
        dst->Name = src->Name;
}
} // namespace

void MFileManager::PlaceRecord(MFileRecord *record, int kind)
{
    if (!record)
        return;
    {
        std::lock_guard<std::recursive_mutex> lock(d->tree);
        PlaceLocked(record, kind);
    }
    ReportLinkedFiles();
}

void MFileManager::ReportLinkedFiles()
{
    std::vector<MFileRecord *> files;
    {
        std::lock_guard<std::recursive_mutex> lock(d->tree);
        files.swap(d->linkedFiles);
    }
    IMCallback *cb = d->cb.load();
    if (!cb)
        return;
    for (MFileRecord *r : files) {
        MFileID id = r->ToId();
        cb->OnEvent(d->device, MEvent_RecordAdded, &id);
    }
}

bool MFileManager::PlaceLocked(MFileRecord *p, int kind)
{
    auto drop = [p] {
        p->Release(__func__, __LINE__);
        return false;
    };
    if (!d->root)
        MakeRootLocked(MID_ROOT);
    // A folder is recreated by its name when it is recovered: names Windows
    // cannot create, and the renames of the filter settings, are repaired
    // here. A shadow-copy record's name is still a path (its parts become
    // folders below); the dot entries are no names and validation drops them.
    if (kind != MPost_ShadowCopy && p->Name != QLatin1String(".") && p->Name != QLatin1String(".."))
        MFilterConfig::Instance().RepairFolderName(p);

    IMDevice *device = d->device;
    if (IsFileRecord(p)) {
        // Data without a place is damage, unless format recovery says so:
        // such a file is listed by name and size and reads nothing.
        if (p->Size != 0 && !p->extents && !(p->Attribute & MATTR_NO_DATA))
            return drop();
        if (device && p->Size >= device->GetSize())
            return drop();
        if (device && IsRunList(p->extents)) {
            quint64 total = 0;
            for (const MExtentNode *n = p->extents; n; n = n->next) {
                if (n->type != MEXT_RUN || !n->payload)
                    continue;
                const MRunPayload *run = Run(n);
                // The run's end is exclusive: its last cluster must lie on the
                // device, so a file ending in the volume's last cluster stays.
                const quint64 last = run->count ? run->start + run->count - 1 : run->start;
                if (!ClusterInRange(device, run->start) || !ClusterInRange(device, last))
                    return drop();
                total += run->count;
            }
            const quint64 cs = d->clusterSize;
            if (cs && total > (p->Size + cs - 1) / cs + 1)
                return drop();
        }
        // FAT32 and exFAT files found as one run are followed through the FAT;
        // every device the engine makes is an MDevice.
        const qint32 fs = device ? device->GetFileSystemType() : 0;
        if ((fs == MFS_FAT32 || fs == MFS_ExFAT) && IsRunList(p->extents) && !p->extents->next)
            if (const auto expand = FileModelHooks().expandFatChain)
                expand(static_cast<MDevice *>(device), p);
        RenameFragment(p);
        if (!FileTypeListed(p->Name))
            return drop();
        p->id |= MID_FILE_TAG;
    }
    if (kind == MPost_ShadowCopy && !PlaceShadowCopyPath(p))
        return drop();

    // A record keeps the deleted state its entry gave, whatever the scan
    // type: a whole-disk scan lists volumes through their own metadata too,
    // and carved records never carry the mark. The cluster map adds it only
    // in a quick scan, whose map belongs to the volume being listed.
    if (DeletedMarksEnabled() && kind != MPost_SavedScan && IsRunList(p->extents) && device
        && HasClusterMap(device)) {
        if (!device->IsClusterUsed(device->ClusterToOffset(Run(p->extents)->start)))
            p->Attribute |= MATTR_DELETED;
    }
    if (IsFileRecord(p) && (p->Attribute & MATTR_DELETED))
        p->Attribute |= MATTR_DELETED_VIEW;

    if (p->parentId == MID_ASK_NO_PARENT)
        p->parentId = MID_NO_PARENT;

    MFileRecord *logged = nullptr;
    if (TakeLogRecords(p, &logged))
        return logged ? PlaceLocked(logged, kind) : false;

    if (kind == MPost_VolumeTree)
        p->Attribute |= MATTR_VOLUME_TREE;
    if (IsNtfsMetadata(p) || !Validate(p, kind != MPost_VolumeTree && kind != MPost_SavedScan))
        return drop();

    if (d->fileById.count(p->id) || d->folderById.count(p->id)) {
        if (!SettleDuplicate(p))
            return false;
    }
    RegisterRecord(p);
    if (HoldRecycleRecord(p))
        return true;

    MFileRecord *parent = FindParent(p->parentId);
    if (!parent) {
        Park(p);
        return true;
    }
    return LinkUnder(p, parent);
}

// NTFS keeps files of its own: the reserved records ("$MFT", "$Extend", ...)
// and everything below "$Extend", such as the transaction log of
// "$Extend/$RmMetadata/$TxfLog", whose records lie beyond the reserved range.
// None of them is a user's file; the folders are remembered so that their
// contents are known as metadata too, also when they come from the log file.
bool MFileManager::IsNtfsMetadata(const MFileRecord *p)
{
    if (!d->device || d->device->GetFileSystemType() != MFS_NTFS)
        return false;
    const bool reserved = (p->id & 0xFFFFFFFFFFFFULL) <= 30 && p->Name.startsWith(QLatin1Char('$'));
    if (!reserved && !d->metadataFolderIds.count(p->parentId))
        return false;
    if (IsFolderRecord(p))
        d->metadataFolderIds.insert(p->id);
    return true;
}

// Records parked before their metadata folder arrived are metadata as well.
void MFileManager::DropParkedMetadata()
{
    for (bool changed = true; changed;) {
        changed = false;
        for (auto it = d->orphanFolderById.begin(); it != d->orphanFolderById.end();) {
            if (!d->metadataFolderIds.count(it->second->parentId)) {
                ++it;
                continue;
            }
            d->metadataFolderIds.insert(it->first);
            d->discardCandidates[it->second] = true;
            it = d->orphanFolderById.erase(it);
            changed = true;
        }
    }
    for (auto it = d->waitingByParentId.begin(); it != d->waitingByParentId.end();) {
        if (!d->metadataFolderIds.count(it->first)) {
            ++it;
            continue;
        }
        for (MFileRecord *r : it->second)
            if (IsFileRecord(r))
                d->discardCandidates[r] = true;
        it = d->waitingByParentId.erase(it);
    }
}

namespace {
// Whether a name holds a control character other than CR and LF: file
// systems refuse those in names (Linux tools can write CR and LF onto NTFS),
// while bytes of file data read as an entry are full of them.
bool HoldsOtherControls(const QString &name)
{
    for (QChar ch : name) {
        const ushort u = ch.unicode();
        if ((u < 0x20 || u == 0x7F) && u != '\r' && u != '\n')
            return true;
    }
    return false;
}

// Whether a file name breaks the checks that keep carved garbage out of the
// tree: a CR or LF; or, past a "." that is not the first character, nothing,
// more than 10 characters, or anything but a-z and 0-9.
bool FileNameRefused(const QString &name)
{
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return true;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    if (dot == name.size() - 1)
        return true;
    const QString suffix = name.mid(dot + 1);
    if (suffix.size() > 10)
        return true;
    for (QChar ch : suffix) {
        const QChar c = ch.toLower();
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return true;
    }
    return false;
}
} // namespace

bool MFileManager::Validate(MFileRecord *p, bool datesDecide)
{
    const bool carved = p->Attribute & MATTR_CARVED;
    // No file system stores a character 0 in a name: such a name was read
    // from bytes that are no directory entry.
    if (p->Name.contains(QChar(0)))
        return false;
    // A file system may hold names the other checks refuse ("trail...",
    // "x.jpg_old", "report.backup2024", a name with a line feed, all written
    // by Linux tools onto FAT, exFAT and NTFS): a file from a file system's
    // own entries is listed under the name the folder repair gives it (or
    // its own, where that one can be created). Carved names, which the
    // carver makes up, are held to the checks, and so are names with other
    // control characters, which no file system holds.
    const bool heldToChecks = carved || HoldsOtherControls(p->Name);
    if (!heldToChecks && IsFileRecord(p) && !IsFolderRecord(p) && FileNameRefused(p->Name))
        MFilterConfig::Instance().RepairFileName(p);
    const QString &name = p->Name;
    if (IsFileRecord(p) && IsFolderRecord(p))
        return false;
    if (p->id == d->rootId)
        return false;
    if (d->device && d->device->GetFileSystemType() == MFS_NTFS && (p->id & 0xFFFFFFFFFFFFULL) <= 30
        && name.startsWith(QLatin1Char('$')))
        return false;
    if (datesDecide && !IsPlausibleDate(p->ChangeTime))
        return false;
    if (d->device && p->Size >= d->device->GetSize())
        return false;
    if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
        return false;
    if (name.isEmpty())
        return false;
    if (BeginsWithRecycleName(name))
        return true;
    if (name == QLatin1String("."))
        return false;
    if (name.size() > 260)
        return false;
    if (name.startsWith(QLatin1Char('.')) && p->Size == 4096)
        return false;
    if (heldToChecks && IsFileRecord(p) && FileNameRefused(name))
        return false;
    if (MFilterConfig::Instance().IsFilteredOut(p))
        return false;
    return p->parentId != p->id;
}

// Returns whether p is kept (possibly with a new id).
bool MFileManager::SettleDuplicate(MFileRecord *p)
{
    if (IsFolderRecord(p)) {
        auto logged = d->logRecordsById.find(p->id);
        if (logged != d->logRecordsById.end()) {
            const QList<MFileRecord *> list = logged->second;
            d->logRecordsById.erase(logged);
            for (MFileRecord *s : list) {
                TakeNameByRule(p, s);
                s->Release(__func__, __LINE__);
            }
        }
        auto found = d->folderById.find(p->id);
        if (found == d->folderById.end()) {
            // The id belongs to a file: the folder gets an id of its own, and
            // records that name the old id as parent still find it.
            const quint64 oldId = p->id;
            p->id = NextId();
            AddAlias(p->id, oldId);
            return true;
        }
        MFileRecord *s = found->second;
        if (s->Name != p->Name || s->parentId != p->parentId)
            TakeNameByRule(s, p);
        p->Release(__func__, __LINE__);
        return false;
    }
    auto found = d->fileById.find(p->id);
    if (found == d->fileById.end()) {
        p->id = NextId();
        return true;
    }
    MFileRecord *s = found->second;
    if (s->Name != p->Name || s->Size != p->Size || s->parentId != p->parentId
        || IsRunConsistent(s) != IsRunConsistent(p)) {
        p->id = NextId();
        return true;
    }
    p->Release(__func__, __LINE__);
    return false;
}

void MFileManager::RegisterRecord(MFileRecord *p)
{
    if (IsFileRecord(p))
        d->fileById[p->id] = p;
    else
        d->folderById[p->id] = p;
    p->FileManager = this;
}

void MFileManager::AddAlias(quint64 key, quint64 alias)
{
    d->aliasIdsById[key].insert(alias);
    d->aliasKeysByAlias[alias].insert(key);
}

MFileRecord *MFileManager::FindParent(quint64 parentId)
{
    auto placed = d->placedFolderById.find(parentId);
    if (placed != d->placedFolderById.end())
        return placed->second;
    auto keys = d->aliasKeysByAlias.find(parentId);
    if (keys == d->aliasKeysByAlias.end())
        return nullptr;
    for (quint64 key : keys->second) {
        auto folder = d->placedFolderById.find(key);
        if (folder != d->placedFolderById.end())
            return folder->second;
    }
    return nullptr;
}

// Returns whether p ended up linked (false: merged into a same-name folder or
// filtered out by the client, and freed).
bool MFileManager::LinkUnder(MFileRecord *p, MFileRecord *f)
{
    if (IsFolderRecord(p)) {
        for (MFileRecord *c = f->firstChild; c && !IsFileRecord(c); c = c->nextSibling) {
            if (IsFolderRecord(c) && c->Name == p->Name) {
                AddAlias(c->id, p->id);
                p->parent = nullptr;
                p->nextSibling = nullptr;
                p->Release(__func__, __LINE__);
                return false;
            }
        }
    }

    p->parentId = f->id;
    p->nextSibling = nullptr;
    p->parent = f;

    // Deleted view: the deepest ancestor in the view passes its word on.
    if (!(p->Attribute & MATTR_DELETED_VIEW)) {
        quint32 carried = 0;
        std::vector<const MFileRecord *> path;
        for (const MFileRecord *a = f; a; a = a->parent)
            path.push_back(a);
        for (auto it = path.rbegin(); it != path.rend(); ++it)
            if ((*it)->Attribute & MATTR_DELETED_VIEW)
                carried = (*it)->Attribute;
        if (carried) {
            p->Attribute |= MATTR_DELETED_VIEW;
            if (carried & MATTR_RECYCLE_DELETED)
                p->Attribute |= MATTR_RECYCLE_DELETED | MATTR_DELETED;
        }
    }

    if (IsFileRecord(p)) {
        IMCallback *cb = d->cb.load();
        if (cb && cb->IsFilteredOut(p->ToId())) {
            p->parent = nullptr;
            p->Release(__func__, __LINE__);
            return false;
        }
    }

    if (!f->firstChild) {
        f->firstChild = p;
    } else if (IsFolderRecord(p) || IsFileRecord(f->firstChild)) {
        p->nextSibling = f->firstChild;
        f->firstChild = p;
    } else {
        MFileRecord *last = f->firstChild;
        while (last->nextSibling && IsFolderRecord(last->nextSibling))
            last = last->nextSibling;
        p->nextSibling = last->nextSibling;
        last->nextSibling = p;
        ApplyPhotoDate(p);
    }
    ++d->linkedCount;

    if (IsFileRecord(p)) {
        const bool deleted = p->Attribute & MATTR_DELETED;
        for (MFileRecord *r = f; r; r = r->parent) {
            ++r->Size;
            if (deleted)
                ++r->DeletedFileCount;
        }
        d->linkedFiles.push_back(p);
    } else {
        d->placedFolderById[p->id] = p;
    }
    return true;
}

void MFileManager::Park(MFileRecord *p)
{
    ++d->parkedCount;
    if (IsFolderRecord(p)) {
        d->orphanFolderById[p->id] = p;
        if (!d->waitingByParentId.count(p->parentId))
            d->waitingByParentId[p->parentId].append(p);
    } else {
        d->waitingByParentId[p->parentId].append(p);
    }
}

void MFileManager::SendTreeProgress(quint64 done, quint64 total, bool force)
{
    if (!force && done != total && d->stopwatch.elapsed() < 1000)
        return;
    d->stopwatch.restart();
    IMCallback *cb = d->cb.load();
    if (!cb)
        return;
    MCallbackProgress progress;
    progress.done = done;
    progress.total = total;
    progress.stage = MStage_Tree;
    cb->OnEvent(d->device, MEvent_ScanProgress, &progress);
}

// Places everything still parked. It runs to the end also after a cancel: the
// parked records were found, and placing them reads nothing from the disk.
//
// Its reports on the way (done below total) come while the tree lock is held,
// so a client must not wait in them; the last one comes after the lock is let
// go. A paused scan is held there, and its window can still take the lock to
// count and list files meanwhile.
void MFileManager::RunFinalPass()
{
    quint64 total = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(d->tree);
        if (!d->root) {
            d->parkedCount = 0;
            return;
        }
        total = quint32(d->parkedCount + 1);
        quint64 done = 0;
        if (total != 0)
            SendTreeProgress(0, total, false);
        PlaceLeftLogRecords();
        DropParkedMetadata();
        auto count = [&] {
            ++done;
            if (done % 100 == 0 && done < total)
                SendTreeProgress(done, total, false);
        };

        // Orphan folders nothing waits for are dropped.
        for (auto it = d->orphanFolderById.begin(); it != d->orphanFolderById.end();) {
            if (!d->waitingByParentId.count(it->first)) {
                d->discardCandidates[it->second] = true;
                it = d->orphanFolderById.erase(it);
                count();
            } else {
                ++it;
            }
        }

        // Parents that never appeared get a made-up folder below NoParentFolder.
        std::vector<quint64> missing;
        for (auto &e : d->waitingByParentId)
            if (!d->folderById.count(e.first) && !FindParent(e.first))
                missing.push_back(e.first);
        for (quint64 id : missing) {
            MFileRecord *folder = NewFileRecord();
            folder->Name = QStringLiteral("Folder_") + QString::number(id);
            folder->Attribute = MATTR_FOLDER;
            folder->id = id;
            folder->parentId = MID_NO_PARENT;
            folder->FileManager = this;
            d->folderById[id] = folder;
            LinkUnder(folder, d->noParent);
        }

        // Parked folders, walking up to the top of each parked chain first; a
        // loop of parent ids is cut where it is found.
        while (!d->orphanFolderById.empty()) {
            MFileRecord *p = d->orphanFolderById.begin()->second;
            std::set<quint64> seen;
            for (;;) {
                const quint64 pid = p->parentId;
                if (!seen.insert(pid).second) {
                    p->parentId = MID_NO_PARENT;
                    break;
                }
                auto up = d->orphanFolderById.find(pid);
                if (up == d->orphanFolderById.end() || up->second == p)
                    break;
                p = up->second;
            }
            d->orphanFolderById.erase(p->id);
            MFileRecord *parent = FindParent(p->parentId);
            if (!parent) {
                DetachRecord(p);
                p->parentId = MID_NO_PARENT;
                RegisterRecord(p);
                parent = d->noParent;
            }
            LinkUnder(p, parent);
            count();
        }

        FinishRecyclePairs();

        for (auto &e : d->waitingByParentId) {
            const QList<MFileRecord *> list = e.second;
            for (MFileRecord *p : list) {
                if (!IsFileRecord(p))
                    continue;
                MFileRecord *parent = FindParent(p->parentId);
                if (!parent) {
                    p->parentId = MID_NO_PARENT;
                    parent = d->noParent;
                }
                LinkUnder(p, parent);
                count();
            }
        }

        for (auto &e : std::map<MFileRecord *, bool>(d->discardCandidates))
            e.first->Release(__func__, __LINE__);
        d->discardCandidates.clear();
        d->orphanFolderById.clear();
        d->waitingByParentId.clear();
        d->aliasIdsById.clear();
        d->aliasKeysByAlias.clear();
        d->parkedCount = 0;
    }
    SendTreeProgress(total, total, true);
    ReportLinkedFiles();
}

// The file manager's part of a saved scan: one head node, one node per record
// (every record before its children) and the end-of-records node.
#include "filemodel/MFileManagerImpl.h"
#include "filemodel/MScanFile.h"

#include <functional>
#include <vector>

namespace {
constexpr quint8 kExtentEnd = 0xEF;

bool IsRunListNode(const MExtentNode *list) { return list && list->type == MEXT_RUN; }

// `readData` reads a record's whole data (for data kept in its FILE record,
// which a saved scan holds as resident bytes).
bool WriteRecord(MScanFile *w, const MFileRecord *r, const std::function<QByteArray(const MFileRecord *)> &readData)
{
    bool ok = w->BeginNode(MNode_Record) && w->WriteString(r->Name) && w->WriteU64(r->Size) && w->WriteU64(r->id)
        && w->WriteU64(r->parentId) && w->WriteU32(r->Attribute) && w->WriteU64(r->CreateTime)
        && w->WriteU64(r->ChangeTime);
    if (ok && IsInRecord(r->extents)) {
        // Unreadable now: saved without data, as a record whose data is gone.
        const QByteArray data = readData(r);
        if (!data.isEmpty())
            ok = w->WriteU8(MEXT_RESIDENT) && w->WriteU16(quint16(data.size())) && w->Write(data.constData(), quint32(data.size()));
    }
    for (const MExtentNode *n = r->extents; ok && n; n = n->next) {
        if (n->type == MEXT_RUN && n->payload) {
            const auto *run = static_cast<const MRunPayload *>(n->payload);
            ok = w->WriteU8(MEXT_RUN) && w->WriteU64(run->start) && w->WriteU64(run->count);
        } else if (n->type == MEXT_RESIDENT) {
            const quint16 len = ResidentLength(n);
            ok = w->WriteU8(MEXT_RESIDENT) && w->WriteU16(len) && (len == 0 || w->Write(ResidentBytes(n), len));
            break;
        }
    }
    ok = ok && w->WriteU8(kExtentEnd);
    // The valid length, the known length and where a guess begins follow the
    // extents, where a reader that does not know them never looks (it leaves
    // the node at the end marker).
    for (const quint8 type : {quint8(MEXT_VALID), quint8(MEXT_KNOWN), quint8(MEXT_GUESSED)}) {
        const quint64 length = type == MEXT_VALID ? ExtentValidLength(r->extents)
                               : type == MEXT_KNOWN ? ExtentKnownLength(r->extents)
                                                    : ExtentGuessedFrom(r->extents);
        if (ok && length != ~0ULL)
            ok = w->WriteU8(type) && w->WriteU64(length);
    }
    return w->EndNode() && ok;
}

// A record, its following siblings each followed by its subtree, then the
// first record's subtree. Iterative, so a deep tree cannot exhaust the stack.
// Returns false once the client cancels the save.
bool WriteSiblings(MScanFile *w, const MFileRecord *first,
                   const std::function<QByteArray(const MFileRecord *)> &readData)
{
    struct Frame {
        const MFileRecord *first;
        const MFileRecord *cursor;
        bool started;
    };
    std::vector<Frame> stack;
    if (first)
        stack.push_back({first, nullptr, false});
    while (!stack.empty()) {
        Frame &f = stack.back();
        if (!f.started) {
            f.started = true;
            WriteRecord(w, f.first, readData);
            f.cursor = f.first->nextSibling;
        } else if (w->IsSaveCancelled()) {
            // Back from a sibling and its subtree.
            return false;
        }
        if (f.cursor) {
            const MFileRecord *s = f.cursor;
            WriteRecord(w, s, readData);
            f.cursor = s->nextSibling;
            if (s->firstChild)
                stack.push_back({s->firstChild, nullptr, false});
            continue;
        }
        const MFileRecord *child = f.first->firstChild;
        stack.pop_back();
        if (child)
            stack.push_back({child, nullptr, false});
    }
    return true;
}

// Reads one record node's fields; false when the node does not hold a whole
// record or names an extent type the file never holds.
bool ReadRecord(MScanFile *r, MFileRecord *rec)
{
    if (!r->ReadString(&rec->Name) || !r->ReadU64(&rec->Size) || !r->ReadU64(&rec->id) || !r->ReadU64(&rec->parentId)
        || !r->ReadU32(&rec->Attribute) || !r->ReadU64(&rec->CreateTime) || !r->ReadU64(&rec->ChangeTime))
        return false;
    MExtentNode **tail = &rec->extents;
    for (;;) {
        quint8 type = 0;
        if (!r->ReadU8(&type))
            return false;
        if (type == kExtentEnd)
            break;
        if (type == MEXT_RUN) {
            quint64 start = 0, count = 0;
            if (!r->ReadU64(&start) || !r->ReadU64(&count))
                return false;
            *tail = NewRunNode(start, count);
            tail = &(*tail)->next;
        } else if (type == MEXT_RESIDENT) {
            quint16 len = 0;
            if (!r->ReadU16(&len))
                return false;
            QByteArray bytes(len, '\0');
            if (len && !r->Read(bytes.data(), len))
                return false;
            FreeExtentList(rec->extents);
            rec->extents = NewResidentNode(bytes.constData(), len);
            tail = &rec->extents->next;
        } else {
            return false;
        }
    }
    // The lengths after the extents, in the order they are written; what a
    // later writer may add after them is left alone.
    while (r->Position() < r->Limit()) {
        quint8 type = 0;
        quint64 length = 0;
        if (!r->ReadU8(&type) || (type != MEXT_VALID && type != MEXT_KNOWN && type != MEXT_GUESSED)
            || !r->ReadU64(&length))
            break;
        if (!IsRunListNode(rec->extents))
            continue;
        *tail = type == MEXT_VALID ? NewValidNode(length)
                : type == MEXT_KNOWN ? NewKnownNode(length)
                                     : NewGuessedNode(length);
        tail = &(*tail)->next;
    }
    return true;
}
} // namespace

bool MFileManager::WriteToScanFile(MScanFile *writer)
{
    if (!writer)
        return false;
    std::lock_guard<std::recursive_mutex> lock(d->tree);
    if (!writer->BeginNode(MNode_ManagerHead) || !writer->WriteU64(d->rootId) || !writer->WriteU64(d->linkedCount)
        || !writer->EndNode())
        return false;
    auto readData = [this](const MFileRecord *r) {
        QByteArray data(int(qMin<quint64>(r->Size, 0xFFFF)), '\0');
        if (data.isEmpty() || !ReadFileData(r->ToId(), 0, data.data(), quint32(data.size())))
            return QByteArray();
        return data;
    };
    const bool complete = WriteSiblings(writer, d->root, readData);
    if (!complete || writer->IsSaveCancelled())
        return false;
    return writer->BeginNode(MNode_EndOfRecords) && writer->EndNode();
}

bool MFileManager::LoadFromScanFile(MScanFile *reader)
{
    if (!reader)
        return false;
    quint64 rootId = 0, count = 0;
    if (!reader->EnterNode(MNode_ManagerHead))
        return false;
    const bool headOk = reader->ReadU64(&rootId) && reader->ReadU64(&count);
    reader->LeaveNode();
    if (!headOk)
        return false;
    SetRootId(rootId);

    IMCallback *cb = d->cb.load();
    const quint64 total = reader->ExpectedTotal();
    bool ok = true;
    for (;;) {
        MNodeHeader h;
        if (!reader->ReadNodeHeader(MNode_Record, &h))
            break;
        reader->Seek(h.start);
        if (!reader->EnterNode(MNode_Record)) {
            // A record node that claims to end past its device node or to be
            // shorter than its header: the rest of this device's records cannot
            // be trusted to be framed, so the load of them ends here.
            ok = false;
            break;
        }
        MFileRecord *rec = NewFileRecord();
        const bool read = ReadRecord(reader, rec);
        reader->LeaveNode();
        if (!read) {
            rec->Release(__func__, __LINE__);
            continue;
        }
        const bool isFolder = IsFolderRecord(rec);
        if (isFolder)
            rec->Size = 0;
        else
            reader->AddLoaded();
        PostRecord(rec, MPost_SavedScan);
        if (cb && cb->IsCancelled())
            break;
        if (cb && !isFolder && total != 0 && reader->LoadedCount() % 100 == 0) {
            MCallbackProgress progress;
            progress.done = reader->LoadedCount();
            progress.total = total;
            progress.stage = MStage_SavedScan;
            cb->OnEvent(d->device, MEvent_LoadProgress, &progress);
        }
    }
    WakeTreeBuilder();
    if (cb && total != 0) {
        MCallbackProgress progress;
        progress.done = total;
        progress.total = total;
        progress.stage = MStage_SavedScan;
        cb->OnEvent(d->device, MEvent_LoadProgress, &progress);
    }
    if (!ok)
        return false;
    MNodeHeader end;
    if (!reader->EnterNode(MNode_EndOfRecords, &end))
        return false;
    reader->LeaveNode();
    return true;
}

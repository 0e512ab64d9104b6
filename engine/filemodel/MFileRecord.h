// The engine's file record and its extent list. The client reads some fields
// in place at the offsets GetFileInfoOffset reports, so the layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <QString>

#include "krinto/KrintoTypes.h"

class IMFileManager;
class MFileManager;

// Attribute bits: MATTR_* in krinto/KrintoTypes.h, which clients read too.

// Reserved record ids of a file manager.
constexpr quint64 MID_ROOT = 0xE000000000000000ULL;
constexpr quint64 MID_NO_PARENT = 0xE010000000000000ULL;
constexpr quint64 MID_MADE_UP_BASE = 0xE020000000000000ULL;
constexpr quint64 MID_ASK_NO_PARENT = 0xE080000000000000ULL;
constexpr quint64 MID_FILE_TAG = 0xE100000000000000ULL;

// Extent list node types.
enum : quint8 {
    MEXT_RUN = 1,      // payload: u64 start cluster, u64 cluster count
    MEXT_RESIDENT = 2, // payload: u16 length, then the bytes
    MEXT_SNAPSHOT = 3, // payload: i32 snapshot number
    MEXT_PATH = 4,     // payload: u32 length, then UTF-8 path bytes
    // payload: u64 bytes of the data that were ever written (NTFS keeps this
    // "initialized size" apart from the file size). Last in a run list, and
    // only when it is below the file size: what lies past it reads as zeros.
    MEXT_VALID = 5,
    // no payload: the data is the resident unnamed $DATA value of the NTFS
    // FILE record at the record's entryOffset, as it was when the scan read
    // it (dataSize holds that record's state, see InRecordStamp); read
    // through the NTFS reader, never held in memory. One shared node.
    MEXT_INRECORD = 6,
    // payload: u64 bytes of the data whose place is known. Last in a run
    // list (with MATTR_CHAIN_UNREAD): a FAT chain link could not be read, so
    // the runs end there and what lies past is not known to be the file's.
    MEXT_KNOWN = 7,
    // payload: u64 the byte from which the data's place is a guess (with
    // MATTR_CHAIN_GUESSED): the runs take the data as lying in one piece
    // where no table gives the chain. Last in a run list.
    MEXT_GUESSED = 8,
};

struct MExtentNode {
    MExtentNode *next = nullptr;
    quint8 type = 0;
    void *payload = nullptr; // owned for types 1 to 4
};

struct MRunPayload {
    quint64 start;
    quint64 count;
};

struct MFileRecord {
    IMFileManager *FileManager = nullptr; // 0
    QString Name;                         // 8
    quint64 Size = 0;                     // 16: file size, or FileCount of a folder
    quint64 entryOffset = 0;              // 24
    quint64 dataSize = 0;                 // 32
    quint64 DeletedFileCount = 0;         // 40
    quint32 Attribute = 0;                // 48
    quint64 CreateTime = 0;               // 56
    quint64 ChangeTime = 0;               // 64
    MExtentNode *extents = nullptr;       // 72
    MFileRecord *parent = nullptr;        // 80
    MFileRecord *nextSibling = nullptr;   // 88
    MFileRecord *firstChild = nullptr;    // 96
    quint64 id = 0;                       // 104
    quint64 parentId = MID_ROOT;          // 112

    // Frees the record by the engine's one rule: unregister; when it was registered
    // and is not linked anywhere, detach it from its manager and free it.
    bool Release(const char *function, int line);

    quint32 ClusterSizeFromExtents() const;
    qint64 FirstRunOffset(quint32 clusterSize) const;

    // Records come from slabs of equal slots (MFileRecord.cpp): no allocator
    // header per record, and the registry is a bit per slot.
    static void *operator new(std::size_t size);
    static void operator delete(void *p, std::size_t size) noexcept;

    static MFileRecord *FromId(MFileID id) { return reinterpret_cast<MFileRecord *>(id); }
    MFileID ToId() const { return reinterpret_cast<MFileID>(this); }
};

static_assert(offsetof(MFileRecord, Name) == 8);
static_assert(offsetof(MFileRecord, Size) == 16);
static_assert(offsetof(MFileRecord, DeletedFileCount) == 40);
static_assert(offsetof(MFileRecord, Attribute) == 48);
static_assert(offsetof(MFileRecord, CreateTime) == 56);
static_assert(offsetof(MFileRecord, ChangeTime) == 64);

inline bool IsFileRecord(const MFileRecord *r) { return r && (r->Attribute & MATTR_FILE); }
inline bool IsFolderRecord(const MFileRecord *r) { return r && (r->Attribute & MATTR_FOLDER); }
inline bool IsDeletedRecord(const MFileRecord *r) { return r && (r->Attribute & MATTR_DELETED); }
inline bool IsContiguous(const MFileRecord *r) { return r && (r->Attribute & MATTR_CONTIGUOUS); }

// The process-wide registry of live records.
MFileRecord *NewFileRecord();
bool IsRegisteredRecord(const MFileRecord *record, bool remove);
quint64 RegisteredRecordCount();

// Extent helpers.
MExtentNode *NewRunNode(quint64 start, quint64 count);
MExtentNode *NewExtentNode(quint8 type, quint32 length);
MExtentNode *CopyExtentList(const MExtentNode *list);
void FreeExtentList(MExtentNode *list);
// A record whose data no known geometry places: its extents go and a file
// with a size is marked MATTR_NO_DATA (listed by name, reads fail).
void MarkNoData(MFileRecord *record);
quint64 ExtentRunClusterTotal(const MExtentNode *list);
quint64 ExtentClusterCount(const MExtentNode *list);
quint64 ExtentClusterAt(const MExtentNode *list, quint64 index);
void ScaleRuns(MExtentNode *list, quint64 a, quint64 b, quint64 c);
// Resident payload access (type 2): length and bytes.
quint16 ResidentLength(const MExtentNode *node);
const quint8 *ResidentBytes(const MExtentNode *node);
// Convenience makers and readers for the byte payloads.
MExtentNode *NewResidentNode(const void *bytes, quint16 length);
MExtentNode *NewPathNode(const QString &path);
MExtentNode *NewSnapshotNode(qint32 snapshot);
MExtentNode *NewValidNode(quint64 length);
// The shared MEXT_INRECORD node (FreeExtentList and CopyExtentList leave it
// as it is).
MExtentNode *InRecordExtent();
inline bool IsInRecord(const MExtentNode *list) { return list && list->type == MEXT_INRECORD; }
// What dataSize of an MEXT_INRECORD record holds: the FILE record's sequence
// number and flags when the scan read it, so a record freed or reused since
// (on a volume still in use) is never read as this file's data.
constexpr quint64 InRecordStamp(quint16 sequence, quint16 flags)
{
    return (quint64(1) << 63) | (quint64(flags) << 16) | sequence;
}
// The valid length a run list ends with; ~0 (all valid) when it has none.
quint64 ExtentValidLength(const MExtentNode *list);
// The bytes whose place is known (MEXT_KNOWN) and the byte from which the
// place is a guess (MEXT_GUESSED); ~0 when the list has no such node.
MExtentNode *NewKnownNode(quint64 length);
MExtentNode *NewGuessedNode(quint64 from);
quint64 ExtentKnownLength(const MExtentNode *list);
quint64 ExtentGuessedFrom(const MExtentNode *list);
// Appends `node` at the end of the list.
void AppendExtentNode(MExtentNode **list, MExtentNode *node);
QString ExtentPath(const MExtentNode *node);       // type 4, empty otherwise
qint32 ExtentSnapshot(const MExtentNode *node);    // type 3, -1 otherwise

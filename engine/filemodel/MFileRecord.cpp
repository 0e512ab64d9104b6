/*
 * Gives file records their storage, tells registered records from stray pointers, and builds,
 * copies, reads and frees the extent lists that say where a record's data lies. NewFileRecord
 * takes a slot and registers it; Release unregisters the record and, if it has no tree links,
 * detaches it from its manager, frees its extents and gives the slot back. One mutex guards slabs
 * and registration together, while the extent functions take no lock, so callers must keep a list
 * from changing during use. Functions that count or locate clusters judge a list by its first
 * node, so a run list must begin with a run.
 */
#include "filemodel/MFileRecord.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <new>
#include <vector>

// Records live in slabs of equal slots: a scan makes hundreds of thousands of
// them, and a slot costs only the record's own bytes (no allocator header),
// while the registry of live records is one bit per slot instead of a hash
// node per record. A slab goes back to the system when its last record goes.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A slot not handed out is poisoned, so a record used after it was freed is
// still caught under AddressSanitizer.
#define FM_SLOT_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define FM_SLOT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define FM_SLOT_POISON(p, n) ((void)(p), (void)(n))
#define FM_SLOT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr quint32 kSlotsPerSlab = 2048;
// The slot size doubles as the test, in operator new and delete, for whether an object belongs in
// a slab at all. A slot must also be able to hold one pointer, because a freed slot stores the
// free-list link in its own first bytes.
constexpr size_t kSlotBytes = sizeof(MFileRecord);

// One block of 2048 slots. Slots below `used` are either live or on the free list; those above it
// have never been handed out, so a new slab needs no free list prepared.
struct Slab {
    char *base = nullptr;
    quint32 used = 0;      // slots handed out at least once (bump pointer)
    quint32 live = 0;      // slots allocated now
    void *freeList = nullptr;
    // Bit i % 64 of word i / 64 stands for slot i, so 2048 slots take 32 words; slot 130 is bit 2
    // of word 2.
    std::vector<quint64> registered = std::vector<quint64>(kSlotsPerSlab / 64, 0);
    bool HasRoom() const { return freeList || used < kSlotsPerSlab; }
};

// The members do no locking of their own: whoever calls Find, Bit or SetBit, or touches a slab,
// holds `mutex`. registeredCount must change together with the bits.
struct Slabs {
    std::mutex mutex;
    std::map<quintptr, Slab *> byEnd; // keyed by the slab's end address
    quint64 registeredCount = 0;
    Slab *current = nullptr; // the slab new records come from

    // The slab holding an address and the slot index; null when none does
    // (any pointer may be asked about: ids come from clients).
    Slab *Find(const void *p, quint32 *index)
    {
        const auto a = reinterpret_cast<quintptr>(p);
        // Keys are end addresses, so the first key above the address names the only slab that
        // could hold it. An address equal to one slab's end is outside that slab and is looked for
        // in the next.
        auto it = byEnd.upper_bound(a);
        if (it == byEnd.end())
            return nullptr;
        Slab *slab = it->second;
        const auto base = reinterpret_cast<quintptr>(slab->base);
        // The base test rejects addresses in the gap below the slab, the remainder test pointers
        // into the middle of a slot. The slot may still be free or unused.
        if (a < base || (a - base) % kSlotBytes != 0)
            return nullptr;
        *index = quint32((a - base) / kSlotBytes);
        return slab;
    }
    static bool Bit(const Slab *s, quint32 i) { return (s->registered[i / 64] >> (i % 64)) & 1; }
    static void SetBit(Slab *s, quint32 i, bool on)
    {
        const quint64 mask = quint64(1) << (i % 64);
        s->registered[i / 64] = on ? (s->registered[i / 64] | mask) : (s->registered[i / 64] & ~mask);
    }
};

Slabs &Store()
{
    // Never destroyed: records may still be freed during static destruction.
    static Slabs *const slabs = new Slabs;
    return *slabs;
}

} // namespace

void *MFileRecord::operator new(std::size_t size)
{
    // An object of another size, such as one of a derived class, would not fit the slots. operator
    // delete makes the same test, so both must agree on who owns the memory.
    if (size != kSlotBytes)
        return ::operator new(size);
    Slabs &s = Store();
    std::lock_guard<std::mutex> lock(s.mutex);
    Slab *slab = s.current && s.current->HasRoom() ? s.current : nullptr;
    // The walk over all slabs happens only when the current one is full or gone; the slab it finds
    // becomes current, so the next allocations skip the walk.
    if (!slab) {
        for (auto &e : s.byEnd)
            if (e.second->HasRoom()) {
                slab = e.second;
                break;
            }
    }
    if (!slab) {
        slab = new Slab;
        slab->base = static_cast<char *>(std::malloc(kSlotBytes * kSlotsPerSlab));
        if (!slab->base) {
            delete slab;
            throw std::bad_alloc();
        }
        s.byEnd[reinterpret_cast<quintptr>(slab->base) + kSlotBytes * kSlotsPerSlab] = slab;
        FM_SLOT_POISON(slab->base, kSlotBytes * kSlotsPerSlab);
    }
    s.current = slab;
    void *slot;
    if (slab->freeList) {
        slot = slab->freeList;
        // The slot must be unpoisoned before the next line, which reads the free-list link stored
        // inside it.
        FM_SLOT_UNPOISON(slot, kSlotBytes);
        slab->freeList = *static_cast<void **>(slot);
    } else {
        slot = slab->base + kSlotBytes * slab->used++;
        FM_SLOT_UNPOISON(slot, kSlotBytes);
    }
    ++slab->live;
    return slot;
}

void MFileRecord::operator delete(void *p, std::size_t size) noexcept
{
    if (!p)
        return;
    if (size != kSlotBytes) {
        ::operator delete(p);
        return;
    }
    Slabs &s = Store();
    std::lock_guard<std::mutex> lock(s.mutex);
    quint32 index = 0;
    Slab *slab = s.Find(p, &index);
    if (!slab)
        return;
    // Release has already cleared the bit by now; this covers a registered record deleted
    // directly, and testing the bit first keeps the count from dropping twice.
    if (Slabs::Bit(slab, index)) {
        Slabs::SetBit(slab, index, false);
        --s.registeredCount;
    }
    *static_cast<void **>(p) = slab->freeList;
    // The link was written into the slot just before this, which has to happen while the slot is
    // still unpoisoned.
    slab->freeList = p;
    FM_SLOT_POISON(p, kSlotBytes);
    // An emptied slab is freed only while another exists, so making and freeing a single record
    // over and over does not request and return a whole slab each time.
    if (--slab->live == 0 && s.byEnd.size() > 1) {
        s.byEnd.erase(reinterpret_cast<quintptr>(slab->base) + kSlotBytes * kSlotsPerSlab);
        // Without this reset the next operator new would ask a deleted slab whether it has room.
        if (s.current == slab)
            s.current = nullptr;
        // Poison left on the block would make later, unrelated uses of the same memory look like
        // errors.
        FM_SLOT_UNPOISON(slab->base, kSlotBytes * kSlotsPerSlab);
        std::free(slab->base);
        delete slab;
    }
}

MFileRecord *NewFileRecord()
{
    auto *record = new MFileRecord;
    Slabs &s = Store();
    // Taken only after the record is made: operator new locks the same mutex, which is not
    // recursive. The bit is set after construction, so a half-built record never counts as
    // registered.
    std::lock_guard<std::mutex> lock(s.mutex);
    quint32 index = 0;
    if (Slab *slab = s.Find(record, &index)) {
        Slabs::SetBit(slab, index, true);
        ++s.registeredCount;
    }
    return record;
}

// Works from the address alone and never reads the record, so a stale pointer can be asked about.
// Slots are reused, so true means that a registered record lives there now. With `remove`, the
// test and the unregistering are one step under the lock, and only one of two competing callers
// gets true.
bool IsRegisteredRecord(const MFileRecord *record, bool remove)
{
    Slabs &s = Store();
    std::lock_guard<std::mutex> lock(s.mutex);
    quint32 index = 0;
    Slab *slab = s.Find(record, &index);
    if (!slab || index >= slab->used || !Slabs::Bit(slab, index))
        return false;
    if (remove) {
        Slabs::SetBit(slab, index, false);
        --s.registeredCount;
    }
    return true;
}

quint64 RegisteredRecordCount()
{
    Slabs &s = Store();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.registeredCount;
}

#include <cstring>

#include "filemodel/MFileManager.h"

bool MFileRecord::Release(const char *function, int line)
{
    (void)function;
    (void)line;
    // Unregistering comes first, so a second Release of the same pointer returns false before any
    // field is read. A record that still has a parent, sibling or child loses its registration
    // here but keeps its memory.
    const bool wasRegistered = IsRegisteredRecord(this, true);
    if (wasRegistered && !parent && !nextSibling && !firstChild) {
        // The manager's maps must forget the record while its fields are still intact; afterwards
        // they would hold a dangling pointer.
        if (FileManager)
            static_cast<MFileManager *>(FileManager)->DetachRecord(this);
        FreeExtentList(extents);
        extents = nullptr;
        delete this;
    }
    return wasRegistered;
}

static bool IsFilledRunList(const MExtentNode *list) { return list && list->type == MEXT_RUN && list->payload; }

// Derives the size by division: 40960 bytes over 10 clusters gives 4096. A quotient that is not a
// multiple of 512, such as 40960 / 3 = 13653, gives 0 for unknown. Resident data counts as one
// cluster.
quint32 MFileRecord::ClusterSizeFromExtents() const
{
    if (!extents || dataSize == 0)
        return 0;
    const quint64 clusters = ExtentClusterCount(extents);
    if (clusters == 0)
        return 0;
    const quint64 quotient = dataSize / clusters;
    if (quotient % 512 != 0 || quotient > 0xFFFFFFFFULL)
        return 0;
    return quint32(quotient);
}

qint64 MFileRecord::FirstRunOffset(quint32 clusterSize) const
{
    if (!IsFilledRunList(extents))
        return -1;
    if (clusterSize == 0) {
        const quint64 clusters = ExtentRunClusterTotal(extents);
        if (dataSize == 0 || clusters == 0 || (dataSize / clusters) % 512 != 0)
            return -1;
        return 0;
    }
    // A run starting at cluster 100 with 4096-byte clusters gives byte offset 409600.
    return qint64(static_cast<const MRunPayload *>(extents->payload)->start * clusterSize);
}

// A node and its payload are one allocation: the payload follows the node.
namespace {
// `payload` points into the node's own block and must never be freed separately; it stays unset
// when there are no payload bytes.
MExtentNode *AllocNode(quint8 type, size_t payloadBytes)
{
    void *block = ::operator new(sizeof(MExtentNode) + payloadBytes);
    auto *node = new (block) MExtentNode;
    node->type = type;
    if (payloadBytes)
        node->payload = reinterpret_cast<char *>(node) + sizeof(MExtentNode);
    return node;
}

// Only resident and path nodes use `length`; the others have a fixed size. Five resident bytes
// take 7 with the length in front, and an empty one takes none, so its payload is null. Resident
// data is capped at 0xFFFF because its length field is 16 bits wide.
size_t PayloadBytes(quint8 type, quint32 length)
{
    switch (type) {
    case MEXT_RUN:
        return sizeof(MRunPayload);
    case MEXT_RESIDENT:
        return length == 0 ? 0 : size_t(qMin<quint32>(length, 0xFFFF)) + 2;
    case MEXT_SNAPSHOT:
        return sizeof(qint32);
    case MEXT_VALID:
    case MEXT_KNOWN:
    case MEXT_GUESSED:
        return sizeof(quint64);
    case MEXT_PATH:
        return length == 0 ? 0 : size_t(length) + 4;
    default:
        return 0;
    }
}

// Data kept in the FILE record the scan found it in: one shared node that
// carries nothing, since the record's own fields say where (entryOffset) and
// which state of the FILE record it was (dataSize). Never freed or copied.
MExtentNode g_inRecordNode{nullptr, MEXT_INRECORD, nullptr};
} // namespace

MExtentNode *NewRunNode(quint64 start, quint64 count)
{
    MExtentNode *node = AllocNode(MEXT_RUN, sizeof(MRunPayload));
    *static_cast<MRunPayload *>(node->payload) = MRunPayload{start, count};
    return node;
}

// Byte payloads keep their length in front (u16 for resident data, u32 for a
// path), as the saved-scan file stores them.
MExtentNode *NewExtentNode(quint8 type, quint32 length)
{
    if (type == MEXT_INRECORD)
        return &g_inRecordNode;
    const size_t bytes = PayloadBytes(type, length);
    MExtentNode *node = AllocNode(type, bytes);
    if (bytes)
        std::memset(node->payload, 0, bytes);
    if (type == MEXT_RESIDENT && bytes) {
        const quint16 n = quint16(bytes - 2);
        std::memcpy(node->payload, &n, 2);
    } else if (type == MEXT_PATH && bytes) {
        std::memcpy(node->payload, &length, 4);
    }
    return node;
}

MExtentNode *InRecordExtent() { return &g_inRecordNode; }

// The size comes from the length stored in the payload, since PayloadBytes with length 0 would
// report nothing for resident data or a path. The link to the next node is left for CopyExtentList
// to set.
static MExtentNode *CopyNode(const MExtentNode *src)
{
    if (src == &g_inRecordNode)
        return &g_inRecordNode;
    size_t bytes = 0;
    if (src->payload) {
        switch (src->type) {
        case MEXT_RESIDENT:
            bytes = size_t(ResidentLength(src)) + 2;
            break;
        case MEXT_PATH: {
            quint32 n = 0;
            std::memcpy(&n, src->payload, 4);
            bytes = size_t(n) + 4;
            break;
        }
        default:
            bytes = PayloadBytes(src->type, 0);
            break;
        }
    }
    MExtentNode *node = AllocNode(src->type, bytes);
    if (bytes)
        std::memcpy(node->payload, src->payload, bytes);
    return node;
}

MExtentNode *CopyExtentList(const MExtentNode *list)
{
    MExtentNode *head = nullptr;
    MExtentNode **tail = &head;
    for (const MExtentNode *node = list; node; node = node->next) {
        *tail = CopyNode(node);
        tail = &(*tail)->next;
    }
    return head;
}

void FreeExtentList(MExtentNode *list)
{
    while (list && list != &g_inRecordNode) {
        // Read before the node is destroyed. The destructor is called by hand because the node was
        // placed in raw memory, and the one delete takes the payload with it.
        MExtentNode *next = list->next;
        list->~MExtentNode();
        ::operator delete(list);
        list = next;
    }
}

// Adds up the run counts and skips other nodes, so runs of 8 and 4 clusters followed by a
// valid-length node give 12. A list that does not begin with a filled run gives 0.
quint64 ExtentRunClusterTotal(const MExtentNode *list)
{
    if (!IsFilledRunList(list))
        return 0;
    quint64 total = 0;
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type == MEXT_RUN && node->payload)
            total += static_cast<const MRunPayload *>(node->payload)->count;
    }
    return total;
}

quint64 ExtentClusterCount(const MExtentNode *list)
{
    if (list && list->type == MEXT_RESIDENT)
        return 1;
    return ExtentRunClusterTotal(list);
}

quint64 ExtentClusterAt(const MExtentNode *list, quint64 index)
{
    if (!IsFilledRunList(list))
        return 0;
    quint64 before = 0;
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type != MEXT_RUN || !node->payload)
            return 0;
        const auto *run = static_cast<const MRunPayload *>(node->payload);
        if (before + run->count >= index)
            return run->start + (index - before);
        before += run->count;
    }
    return 0;
}

// Replaces each start by (a + b * start) / c in whole numbers and leaves the counts alone. With a
// = 1048576, b = 4096 and c = 512, start 10 becomes 1089536 / 512 = 2128.
void ScaleRuns(MExtentNode *list, quint64 a, quint64 b, quint64 c)
{
    if (c == 0)
        return;
    for (MExtentNode *node = list; node; node = node->next) {
        if (node->type == MEXT_RESIDENT)
            return;
        if (node->type == MEXT_RUN && node->payload) {
            auto *run = static_cast<MRunPayload *>(node->payload);
            run->start = (a + b * run->start) / c;
        }
    }
}

quint16 ResidentLength(const MExtentNode *node)
{
    if (!node || node->type != MEXT_RESIDENT || !node->payload)
        return 0;
    quint16 n = 0;
    std::memcpy(&n, node->payload, 2);
    return n;
}

// The pointer leads into the node, past the two length bytes, and is valid only as long as the
// node. Empty resident data has no payload and gives null.
const quint8 *ResidentBytes(const MExtentNode *node)
{
    if (!node || node->type != MEXT_RESIDENT || !node->payload)
        return nullptr;
    return static_cast<const quint8 *>(node->payload) + 2;
}

MExtentNode *NewResidentNode(const void *bytes, quint16 length)
{
    MExtentNode *node = NewExtentNode(MEXT_RESIDENT, length);
    if (length && node->payload)
        std::memcpy(static_cast<quint8 *>(node->payload) + 2, bytes, length);
    return node;
}

// The stored length counts UTF-8 bytes, not characters: a single "é" is stored as length 2 and
// takes 6 payload bytes.
MExtentNode *NewPathNode(const QString &path)
{
    const QByteArray utf8 = path.toUtf8();
    MExtentNode *node = NewExtentNode(MEXT_PATH, quint32(utf8.size()));
    if (!utf8.isEmpty() && node->payload)
        std::memcpy(static_cast<quint8 *>(node->payload) + 4, utf8.constData(), size_t(utf8.size()));
    return node;
}

MExtentNode *NewSnapshotNode(qint32 snapshot)
{
    MExtentNode *node = NewExtentNode(MEXT_SNAPSHOT, 4);
    *static_cast<qint32 *>(node->payload) = snapshot;
    return node;
}

namespace {
MExtentNode *NewLengthNode(quint8 type, quint64 value)
{
    MExtentNode *node = NewExtentNode(type, 8);
    *static_cast<quint64 *>(node->payload) = value;
    return node;
}

// All bits set means that the list has no such node, which keeps 0 usable as a real length. The
// saved-scan writer relies on this value to leave the entry out. The first matching node wins.
quint64 LengthOf(const MExtentNode *list, quint8 type)
{
    for (const MExtentNode *node = list; node; node = node->next) {
        if (node->type == type && node->payload)
            return *static_cast<const quint64 *>(node->payload);
    }
    return ~0ULL;
}
} // namespace

quint64 ExtentValidLength(const MExtentNode *list) { return LengthOf(list, MEXT_VALID); }

MExtentNode *NewValidNode(quint64 length) { return NewLengthNode(MEXT_VALID, length); }

MExtentNode *NewKnownNode(quint64 length) { return NewLengthNode(MEXT_KNOWN, length); }

MExtentNode *NewGuessedNode(quint64 from) { return NewLengthNode(MEXT_GUESSED, from); }

quint64 ExtentKnownLength(const MExtentNode *list) { return LengthOf(list, MEXT_KNOWN); }

quint64 ExtentGuessedFrom(const MExtentNode *list) { return LengthOf(list, MEXT_GUESSED); }

// Takes ownership of `node` and walks to the end through the link pointers, so an empty list needs
// no special case. The list must not be the shared in-record node, whose link belongs to every
// record using it.
void AppendExtentNode(MExtentNode **list, MExtentNode *node)
{
    while (*list)
        list = &(*list)->next;
    *list = node;
}

// Looks at this one node and does not search the list, so the caller passes the path node itself;
// another type gives an empty string.
QString ExtentPath(const MExtentNode *node)
{
    if (!node || node->type != MEXT_PATH || !node->payload)
        return {};
    quint32 n = 0;
    std::memcpy(&n, node->payload, 4);
    return QString::fromUtf8(reinterpret_cast<const char *>(node->payload) + 4, int(n));
}

qint32 ExtentSnapshot(const MExtentNode *node)
{
    if (!node || node->type != MEXT_SNAPSHOT || !node->payload)
        return -1;
    return *static_cast<const qint32 *>(node->payload);
}

void MarkNoData(MFileRecord *record)
{
    FreeExtentList(record->extents);
    record->extents = nullptr;
    // Only a file with a size is flagged: an empty file has no data to miss, and a folder's size
    // says nothing about content.
    if (IsFileRecord(record) && record->Size != 0)
        record->Attribute |= MATTR_NO_DATA;
}

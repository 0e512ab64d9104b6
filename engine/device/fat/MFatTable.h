// Reader of one copy of a 32-bit-entry file allocation table (FAT32 or
// exFAT): next-cluster lookups, chain lengths, and the rebuild of a file's
// single start run into the run list of its chain.
//
// The table is read in windows worth a device round trip (the whole table
// when it is small, else pieces of kWindowBytes along the table, the last
// two kept), not a sector at a time: on a card reader each read is a trip
// over the bus. What a window holds was read from the medium in one piece,
// every byte of it; where the one-sector cache of before would have read
// again (an entry in another sector than the last one served), the device is
// asked whether it still holds the same medium, and the window is read again
// when it does not, which lets that read find the change. A window that
// cannot be read whole (a damaged sector in it) is read sector by sector, so
// a bad sector costs only the entries it holds.
#pragma once

#include <mutex>
#include <thread>
#include <vector>
#include <QByteArray>
#include <QtGlobal>

#include "filemodel/MFileRecord.h"
#include "krinto/KrintoTypes.h"
#include "storage/BlockCalls.h"

class IMDevice;
struct MFileRecord;

// One link of a FAT chain: the next cluster, the chain's end (an end mark,
// or a free, bad or out-of-range entry), or an entry that could not be read.
enum class MFatLink { Next, End, Unreadable };

// How a record's chain walk went.
struct MFatChainWalk {
    quint64 clusters = 0;    // clusters the chain gave, the start included
    bool whole = false;      // it gave every cluster the record's size needs
    bool unreadable = false; // it stopped at a link no table could give
};

// Splits a record's single run {start, count} along a chain whose links
// `link` gives (the next cluster after `cluster` in *next). A chain that
// ends early is taken as lying in one piece after its last cluster, so the
// record keeps its cluster count. A link that cannot be read is no end: the
// runs stop at the clusters the chain gave, the record gets
// MATTR_CHAIN_UNREAD and an MEXT_KNOWN node with the bytes they hold
// (clusterSize each). Nothing is done for a record that is not one run of
// more than one cluster. True when the record now has more than one run.
template <typename LinkOf>
bool SplitRunAlongChain(MFileRecord *record, quint32 clusterSize, LinkOf link, MFatChainWalk *walk = nullptr);

class MFatTable {
public:
    MFatTable() = default;
    ~MFatTable();
    MFatTable(const MFatTable &) = delete;
    MFatTable &operator=(const MFatTable &) = delete;

    // What the caller knows of the table's kind: its first entries decide
    // (Detect), or the volume's boot sector says (a table whose first
    // sector cannot be read then still opens: only the entries on it are
    // unreadable).
    // A FAT16 table (16-bit entries) is never detected from its bytes, whose
    // start an exFAT table's may look like: the boot sector says it is one.
    enum class Kind { Detect, Fat32, ExFat, Fat16 };
    // A table is opened at most once; later calls return the first result.
    bool Open(IMDevice *device, quint64 fatOffset, quint32 fatBytes, Kind kind = Kind::Detect);
    bool OpenFromBootSector(IMDevice *device, int copyIndex);

    // The usable next cluster after `cluster`, else 0 (free, end, bad, out of range).
    quint32 Lookup(quint32 cluster);
    // The entry as stored (FAT32: high four bits masked), or false when it cannot be read.
    bool RawEntry(quint32 cluster, quint32 *value);
    // Clusters in the chain from start, start included; 0 for an unusable start or a loop.
    quint32 ChainLength(quint32 startCluster);
    // Splits a record's single run along its chain (SplitRunAlongChain);
    // true when it now has more than one run.
    bool ExpandChain(MFileRecord *record, MFatChainWalk *walk = nullptr);
    // The link after `cluster` in this copy of the table.
    MFatLink Link(quint32 cluster, quint32 *next);

    bool IsOpen();
    bool IsFat32Style() const { return m_fat32Style; }
    bool IsExFatStyle() const { return m_exFatStyle; }
    bool IsFat16Style() const { return m_fat16Style; }
    quint64 ClusterCount() const { return m_clusterCount; }

    // Decides the table style from its first eight bytes; false when they do not start a FAT.
    static bool DetectStyle(const quint8 *first8, bool *fat32Style, bool *exFatStyle);

    // Tables up to this size are read whole; larger ones in windows of kWindowBytes.
    static constexpr quint32 kWholeTableBytes = 512 * 1024;
    static constexpr quint32 kWindowBytes = 256 * 1024;

private:
    struct Window {
        quint64 index = ~0ULL; // table bytes [index * size, ...) it holds; all ones: none
        quint32 length = 0;
        quint64 lastUse = 0;
        fmplat::block::AlignedBytes bytes;
    };
    bool OpenLocked(IMDevice *device, quint64 fatOffset, quint32 fatBytes, Kind kind);
    bool ReadEntryLocked(quint32 cluster, quint32 *value);
    const quint8 *EntryInWindow(quint64 position);
    const quint8 *EntryInSector(quint64 position);
    void DropWindows();
    quint32 LookupLocked(quint32 cluster);
    MFatLink LinkLocked(quint32 cluster, quint32 *next);
    bool IsUsable(quint32 value) const;

    std::mutex m_lock;
    IMDevice *m_device = nullptr;
    bool m_fat32Style = false;
    bool m_exFatStyle = false;
    bool m_fat16Style = false;
    quint32 m_entryBytes = 4;
    quint64 m_fatOffset = 0;
    quint32 m_fatBytes = 0;
    QByteArray m_sector;   // the sector read alone, for a window that cannot be read whole
    quint32 m_sectorSize = 0;
    quint32 m_windowBytes = 0;
    Window m_windows[2];
    quint64 m_uses = 0;
    std::vector<quint64> m_unreadableWindows;
    // Sectors (device offsets) that could not be read: not asked of the
    // disk again, each failed read costing the drive its error time.
    std::vector<quint64> m_unreadableSectors;
    // The table sector of the last entry served to each thread that looks
    // up entries (a listing's walk and its tree builder go through the
    // table side by side): a lookup of another sector than its thread's
    // last one is where a one-sector cache would have read again.
    struct LastSector {
        std::thread::id thread;
        quint64 sector = ~0ULL;
        quint64 lastUse = 0;
    };
    LastSector m_lastSectors[4];
    quint64 &LastSectorOfThisThread();
    quint32 m_clusterSize = 0;
    bool m_opened = false;
    bool m_failed = true;
    quint32 m_maxChain = 0;
    qint32 m_copyIndex = 0;
    quint64 m_cachedOffset = ~0ULL;
    quint64 m_clusterCount = 0;
};

template <typename LinkOf>
bool SplitRunAlongChain(MFileRecord *record, quint32 clusterSize, LinkOf link, MFatChainWalk *walk)
{
    MFatChainWalk local;
    MFatChainWalk &w = walk ? *walk : local;
    w = MFatChainWalk();
    if (!record)
        return false;
    MExtentNode *head = record->extents;
    if (!head || head->type != MEXT_RUN || head->next || !head->payload) {
        w.whole = true; // nothing (more) to follow
        return false;
    }
    auto *run = static_cast<MRunPayload *>(head->payload);
    const quint64 count = run->count;
    w.clusters = count ? 1 : 0;
    if (count <= 1) {
        w.whole = true;
        return false;
    }
    run->count = 1;
    MExtentNode *currentNode = head;
    MRunPayload *current = run;
    quint64 previous = run->start;
    while (w.clusters < count && previous <= 0xFFFFFFFFULL) {
        quint32 next = 0;
        const MFatLink l = link(quint32(previous), &next);
        if (l == MFatLink::Unreadable) {
            w.unreadable = true;
            break;
        }
        if (l != MFatLink::Next)
            break;
        if (quint64(next) == previous + 1) {
            current->count += 1;
        } else {
            MExtentNode *node = NewRunNode(next, 1);
            currentNode->next = node;
            currentNode = node;
            current = static_cast<MRunPayload *>(node->payload);
        }
        previous = next;
        ++w.clusters;
    }
    w.whole = w.clusters == count;
    if (w.unreadable) {
        // The chain goes on, but where is not known: nothing past the
        // clusters it gave is taken as the file's.
        record->Attribute |= MATTR_CHAIN_UNREAD;
        currentNode->next = NewKnownNode(w.clusters * clusterSize);
    } else {
        // A chain that ends early is taken as contiguous after its last
        // cluster, so the record keeps its cluster count.
        current->count += count - w.clusters;
    }
    return head->next != nullptr && head->next->type == MEXT_RUN;
}

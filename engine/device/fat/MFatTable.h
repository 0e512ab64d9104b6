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
#include <vector>
#include <QByteArray>
#include <QtGlobal>

#include "storage/BlockCalls.h"

class IMDevice;
struct MFileRecord;

class MFatTable {
public:
    MFatTable() = default;
    ~MFatTable();
    MFatTable(const MFatTable &) = delete;
    MFatTable &operator=(const MFatTable &) = delete;

    // A table is opened at most once; later calls return the first result.
    bool Open(IMDevice *device, quint64 fatOffset, quint32 fatBytes);
    bool OpenFromBootSector(IMDevice *device, int copyIndex);

    // The usable next cluster after `cluster`, else 0 (free, end, bad, out of range).
    quint32 Lookup(quint32 cluster);
    // The entry as stored (FAT32: high four bits masked), or false when it cannot be read.
    bool RawEntry(quint32 cluster, quint32 *value);
    // Clusters in the chain from start, start included; 0 for an unusable start or a loop.
    quint32 ChainLength(quint32 startCluster);
    // Splits a record's single run along its chain; true when it now has more than one run.
    bool ExpandChain(MFileRecord *record);
    // Whether every entry of the chain from start (at most `count` clusters)
    // can be read: false where a bad sector holds one, which would end the
    // chain there.
    bool ChainReadable(quint32 startCluster, quint64 count);

    bool IsOpen();
    bool IsFat32Style() const { return m_fat32Style; }
    bool IsExFatStyle() const { return m_exFatStyle; }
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
    bool OpenLocked(IMDevice *device, quint64 fatOffset, quint32 fatBytes);
    bool ReadEntryLocked(quint32 cluster, quint32 *value);
    const quint8 *EntryInWindow(quint64 position);
    const quint8 *EntryInSector(quint64 position);
    void DropWindows();
    quint32 LookupLocked(quint32 cluster);
    bool IsUsable(quint32 value) const;

    std::mutex m_lock;
    IMDevice *m_device = nullptr;
    bool m_fat32Style = false;
    bool m_exFatStyle = false;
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
    quint64 m_lastSector = ~0ULL; // the table sector of the last entry served
    quint32 m_clusterSize = 0;
    bool m_opened = false;
    bool m_failed = true;
    quint32 m_maxChain = 0;
    qint32 m_copyIndex = 0;
    quint64 m_cachedOffset = ~0ULL;
    quint64 m_clusterCount = 0;
};

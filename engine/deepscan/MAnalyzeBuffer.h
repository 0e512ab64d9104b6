// The deep scan's read buffer: sectors of one large read, the marks analyzers
// put on the sectors they claimed, and one carried-over sector in front of
// sector 0 so an analyzer can look one sector back across a buffer boundary.
#pragma once

#include <QtGlobal>
#include <memory>

#include "device/MSalvagedRead.h"
#include "storage/BlockCalls.h"

// Slot order is fixed; no virtual destructor by design (owners delete the
// concrete type).
class IMAnalyzeBuffer {
public:
    virtual quint8 *SectorAt(quint32 i) = 0;                       // 0
    virtual quint32 ValidBytes() = 0;                              // 1
    virtual quint32 CapacityBytes() = 0;                           // 2
    virtual quint32 SectorSize() = 0;                              // 3
    virtual quint32 SectorCount() = 0;                             // 4
    virtual quint32 SetCount(quint32 n) = 0;                       // 5
    virtual quint32 UsedCount() = 0;                               // 6
    virtual bool IsUsed(quint32 i) = 0;                            // 7
    virtual quint32 Mark(quint32 first, quint32 n, bool used) = 0; // 8
    virtual void Reset() = 0;                                      // 9
    virtual bool IsFull() = 0;                                     // 10
    virtual void CopyTail() = 0;                                   // 11
    // Whether sector i is zeros because the disk could not read it: an
    // analyzer takes nothing from such a sector (nor from a record that
    // reaches into one).
    virtual bool IsUnreadable(quint32 i) = 0;                      // 12
    // The sectors from `first` on (up to the count) that the disk could read
    // before the first it could not: what a run of records starting there
    // may span.
    virtual quint32 ReadableSectorsFrom(quint32 first) = 0;       // 13

protected:
    ~IMAnalyzeBuffer() = default;
};

class MAnalyzeBuffer final : public IMAnalyzeBuffer {
public:
    MAnalyzeBuffer(quint32 sectorSize, quint32 capacity);
    ~MAnalyzeBuffer() = default;
    MAnalyzeBuffer(const MAnalyzeBuffer &) = delete;
    MAnalyzeBuffer &operator=(const MAnalyzeBuffer &) = delete;

    quint8 *SectorAt(quint32 i) override;
    quint32 ValidBytes() override { return m_count * m_sectorSize; }
    quint32 CapacityBytes() override { return m_capacity * m_sectorSize; }
    quint32 SectorSize() override { return m_sectorSize; }
    quint32 SectorCount() override { return m_count; }
    quint32 SetCount(quint32 n) override;
    quint32 UsedCount() override { return m_usedCount; }
    bool IsUsed(quint32 i) override;
    quint32 Mark(quint32 first, quint32 n, bool used) override;
    void Reset() override;
    bool IsFull() override { return m_usedCount == m_count; }
    void CopyTail() override;
    bool IsUnreadable(quint32 i) override;
    quint32 ReadableSectorsFrom(quint32 first) override;
    // What of the sectors the disk could not read (bytes from sector 0),
    // for the piece they hold now.
    void SetUnreadable(const MUnreadable &unreadable) { m_unreadable = unreadable; }

    // The carried-over sector in front of sector 0.
    const quint8 *PrefixSector() const { return m_prefix; }

    // Spare areas of the same size, which the deep scan reads the next
    // pieces of a disk into while the analyzers look at this one; null when
    // one cannot be had. One keeps the disk as busy as two did (each costs
    // a piece, 4 MiB); an image file needs none (the kernel reads it ahead).
    static constexpr size_t kSpares = 1;
    quint8 *SpareSectors(size_t spare);
    // A spare area becomes the buffer's sectors (taking over the
    // carried-over sector) and the buffer's own that spare.
    void TakeSpare(size_t spare);

private:
    quint32 m_sectorSize;
    quint32 m_count;
    quint32 m_capacity;
    // (capacity + 1) sectors, prefix first, placed so that sector 0 begins on
    // a page: a disk reads into it directly, past the page cache.
    fmplat::block::AlignedBytes m_storage;
    quint8 *m_prefix = nullptr;
    fmplat::block::AlignedBytes m_spareStorage[kSpares];
    quint8 *m_sparePrefix[kSpares] = {};
    std::unique_ptr<quint8[]> m_usedMap; // capacity bytes
    MUnreadable m_unreadable;
    quint32 m_usedCount = 0;
};

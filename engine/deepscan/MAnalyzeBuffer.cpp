/*
 * Lays out one aligned block as padding, the carried-over sector and then the sectors, and
 * addresses everything from the carried-over sector's pointer. Spare areas share that layout, so a
 * filled one becomes current by swapping pointers, without copying its sectors. Marks belong to
 * the current piece: the scan calls Reset before SetCount, while the old count still covers the
 * old marks.
 */
#include "deepscan/MAnalyzeBuffer.h"

#include <cstring>
#include <new>
#include <utility>

namespace {
constexpr size_t kPage = 4096;
// Whole pages with room for one sector: 512 gives 4096, so the prefix starts at 3584 and sector 0
// at 4096.
size_t LeadBytes(quint32 sectorSize) { return (size_t(sectorSize) + kPage - 1) / kPage * kPage; }

fmplat::block::AlignedBytes Area(quint32 sectorSize, quint32 capacity)
{
    return fmplat::block::AllocateAligned(LeadBytes(sectorSize) + size_t(capacity) * sectorSize);
}
} // namespace

MAnalyzeBuffer::MAnalyzeBuffer(quint32 sectorSize, quint32 capacity)
    : m_sectorSize(sectorSize), m_count(capacity), m_capacity(capacity), m_storage(Area(sectorSize, capacity)),
      m_usedMap(new quint8[capacity]())
{
    if (!m_storage)
        throw std::bad_alloc();
    m_prefix = m_storage.get() + LeadBytes(sectorSize) - sectorSize;
}

quint8 *MAnalyzeBuffer::SpareSectors(size_t spare)
{
    if (spare >= kSpares)
        return nullptr;
    // Allocated on first request and then kept; after a failure the next call tries again.
    if (!m_spareStorage[spare]) {
        m_spareStorage[spare] = Area(m_sectorSize, m_capacity);
        if (!m_spareStorage[spare])
            return nullptr;
        m_sparePrefix[spare] = m_spareStorage[spare].get() + LeadBytes(m_sectorSize) - m_sectorSize;
    }
    return m_sparePrefix[spare] + m_sectorSize;
}

void MAnalyzeBuffer::TakeSpare(size_t spare)
{
    if (spare >= kSpares || !m_spareStorage[spare])
        return;
    // Copied before the swap, or the new sector 0 would follow a stale sector.
    std::memcpy(m_sparePrefix[spare], m_prefix, m_sectorSize);
    std::swap(m_storage, m_spareStorage[spare]);
    std::swap(m_prefix, m_sparePrefix[spare]);
}

quint8 *MAnalyzeBuffer::SectorAt(quint32 i)
{
    if (i >= m_count)
        return nullptr;
    return m_prefix + (size_t(i) + 1) * m_sectorSize;
}

quint32 MAnalyzeBuffer::SetCount(quint32 n)
{
    m_count = qMin(n, m_capacity);
    return m_count;
}

bool MAnalyzeBuffer::IsUsed(quint32 i)
{
    // A sector out of range reads as used, so it does not look free.
    if (i >= m_count)
        return true;
    return m_usedMap[i] == 1;
}

quint32 MAnalyzeBuffer::Mark(quint32 first, quint32 n, bool used)
{
    if (first >= m_count)
        first = 0;
    n = qMin(n, m_count);
    // Summed in 64 bits so it cannot wrap: with count 1024, first 1000 and n 100 mark 24 sectors.
    const quint32 m = (quint64(first) + n <= m_count) ? n : m_count - first;
    if (m == 0)
        return 0;
    // Counted, not deduplicated: marking a sector twice counts it twice, and
    // IsFull compares the count only.
    if (used)
        m_usedCount += m;
    else
        m_usedCount -= m;
    std::memset(m_usedMap.get() + first, used ? 1 : 0, m);
    return m;
}

void MAnalyzeBuffer::Reset()
{
    m_usedCount = 0;
    std::memset(m_usedMap.get(), 0, m_count);
}

void MAnalyzeBuffer::CopyTail()
{
    if (m_capacity == 0)
        return;
    std::memcpy(m_prefix, m_prefix + size_t(m_capacity) * m_sectorSize, m_sectorSize);
}

bool MAnalyzeBuffer::IsUnreadable(quint32 i)
{
    return !m_unreadable.Readable(quint64(i) * m_sectorSize, m_sectorSize);
}

quint32 MAnalyzeBuffer::ReadableSectorsFrom(quint32 first)
{
    if (first >= m_count)
        return 0;
    const quint64 from = quint64(first) * m_sectorSize;
    // The division drops a partly readable last sector.
    return quint32(m_unreadable.ReadableRun(from, quint64(m_count) * m_sectorSize) / m_sectorSize);
}

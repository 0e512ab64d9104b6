#include "device/MSalvagedRead.h"

#include <algorithm>
#include <cstring>

#include "krinto/Krinto.h"

void MUnreadable::Add(quint64 begin, quint64 length)
{
    if (length == 0)
        return;
    quint64 end = begin + length < begin ? ~quint64(0) : begin + length;
    // Stretches that touch or overlap the new one are merged into it.
    int i = 0;
    while (i < m_stretches.size() && m_stretches.at(i).offset + m_stretches.at(i).length < begin)
        ++i;
    int j = i;
    while (j < m_stretches.size() && m_stretches.at(j).offset <= end) {
        begin = std::min(begin, m_stretches.at(j).offset);
        end = std::max(end, m_stretches.at(j).offset + m_stretches.at(j).length);
        ++j;
    }
    m_stretches.erase(m_stretches.begin() + i, m_stretches.begin() + j);
    m_stretches.insert(i, MReadGap{begin, end - begin});
}

quint64 MUnreadable::Bytes() const
{
    quint64 sum = 0;
    for (const MReadGap &g : m_stretches)
        sum += g.length;
    return sum;
}

bool MUnreadable::Readable(quint64 begin, quint64 length) const
{
    if (length == 0)
        return true;
    const quint64 end = begin + length < begin ? ~quint64(0) : begin + length;
    for (const MReadGap &g : m_stretches) {
        if (g.offset >= end)
            break;
        if (g.offset + g.length > begin)
            return false;
    }
    return true;
}

quint64 MUnreadable::ReadableRun(quint64 begin, quint64 limit) const
{
    if (limit <= begin)
        return 0;
    for (const MReadGap &g : m_stretches) {
        if (g.offset + g.length <= begin)
            continue;
        if (g.offset <= begin)
            return 0;
        return std::min(g.offset, limit) - begin;
    }
    return limit - begin;
}

quint64 MUnreadable::NextReadable(quint64 begin) const
{
    for (const MReadGap &g : m_stretches) {
        if (g.offset > begin)
            break;
        if (g.offset + g.length > begin)
            return g.offset + g.length;
    }
    return begin;
}

MUnreadable MUnreadable::Slice(quint64 begin, quint64 length) const
{
    MUnreadable part;
    const quint64 end = begin + length;
    for (const MReadGap &g : m_stretches) {
        const quint64 from = std::max(g.offset, begin);
        const quint64 to = std::min(g.offset + g.length, end);
        if (from < to)
            part.m_stretches.append(MReadGap{from - begin, to - from});
    }
    return part;
}

void MUnreadable::DropFront(quint64 bytes)
{
    QList<MReadGap> kept;
    for (const MReadGap &g : m_stretches) {
        const quint64 end = g.offset + g.length;
        if (end <= bytes)
            continue;
        const quint64 from = std::max(g.offset, bytes);
        kept.append(MReadGap{from - bytes, end - from});
    }
    m_stretches = kept;
}

bool ReadSalvaged(IMDevice *device, quint64 offset, void *buffer, quint32 length, MUnreadable *unreadable, quint64 at)
{
    MReadGaps gaps;
    const bool read = device && buffer && device->ReadSalvaging(offset, buffer, length, true, &gaps);
    if (!read) {
        if (buffer)
            std::memset(buffer, 0, length);
        if (unreadable)
            unreadable->Add(at, length);
        return false;
    }
    if (unreadable) {
        for (const MReadGap &g : gaps.ranges) {
            // Stretches are counted as the read's offset is; only what lies
            // in the range is this buffer's.
            if (g.offset + g.length <= offset || g.offset >= offset + length)
                continue;
            const quint64 from = std::max(g.offset, offset);
            const quint64 to = std::min(g.offset + g.length, offset + length);
            unreadable->Add(at + (from - offset), to - from);
        }
    }
    return true;
}

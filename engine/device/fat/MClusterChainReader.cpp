#include "device/fat/MClusterChainReader.h"

#include <algorithm>
#include <cstring>

#include "device/MDevice.h"
#include "krinto/Krinto.h"
#include "storage/BlockCalls.h"

MClusterChainReader::MClusterChainReader(IMDevice *device, const QList<quint64> &units, bool clusterMode,
                                         const QHash<quint64, QByteArray> *readBefore)
    : m_device(device), m_readBefore(clusterMode ? readBefore : nullptr), m_clusterMode(clusterMode)
{
    if (!device || units.isEmpty())
        return;
    m_unitSize = clusterMode ? device->GetClusterSize() : device->GetSectorSize();
    if (m_unitSize == 0)
        return;
    m_units = units;
    m_window = QByteArray(int(m_unitSize) * 2, '\0');
    m_total = qint64(m_units.size()) * m_unitSize;
    m_position = 0;
    Load();
}

quint64 MClusterChainReader::OffsetOf(int index) const
{
    const quint64 unit = m_units.at(index);
    return m_clusterMode ? m_device->ClusterToOffset(unit) : unit * m_unitSize;
}

// Reads the units from `index` on that follow each other on the device, as
// many as fit kAheadBytes, salvaging; false when there is no second one or
// no read could be made at all.
bool MClusterChainReader::ReadAhead(int index)
{
    int count = 1;
    while (index + count < m_units.size() && quint64(count + 1) * m_unitSize <= kAheadBytes &&
           m_units.at(index + count) == m_units.at(index + count - 1) + 1)
        ++count;
    if (count < 2)
        return false;
    if (!m_ahead || m_ahead.use_count() > 1) {
        fmplat::block::AlignedBytes bytes = fmplat::block::AllocateAligned(kAheadBytes);
        if (!bytes)
            return false;
        m_ahead = std::shared_ptr<quint8>(bytes.release(), fmplat::block::AlignedFree());
    }
    m_aheadCount = 0;
    m_aheadUnreadable.Clear();
    if (!ReadSalvaged(m_device, OffsetOf(index), m_ahead.get(), quint32(count) * m_unitSize, &m_aheadUnreadable))
        return false;
    m_aheadFirst = index;
    m_aheadCount = count;
    return true;
}

void MClusterChainReader::ReadUnit(int index, int half)
{
    char *target = m_window.data() + qint64(half) * m_unitSize;
    MUnreadable &unreadable = m_halfUnreadable[half];
    if (m_readBefore) {
        const auto before = m_readBefore->constFind(m_units.at(index));
        if (before != m_readBefore->constEnd() && before->size() == qint64(m_unitSize)) {
            std::memcpy(target, before->constData(), m_unitSize);
            unreadable.Clear();
            return;
        }
    }
    if (m_unitSize <= kAheadBytes / 2 &&
        ((index >= m_aheadFirst && index < m_aheadFirst + m_aheadCount) || ReadAhead(index))) {
        const quint64 from = quint64(index - m_aheadFirst) * m_unitSize;
        std::memcpy(target, m_ahead.get() + from, m_unitSize);
        unreadable = m_aheadUnreadable.Slice(from, m_unitSize);
        return;
    }
    unreadable.Clear();
    ReadSalvaged(m_device, OffsetOf(index), target, m_unitSize, &unreadable);
}

MUnreadable MClusterChainReader::WindowUnreadable() const
{
    MUnreadable window = m_halfUnreadable[0];
    if (m_secondLoaded)
        for (const MReadGap &g : m_halfUnreadable[1].Stretches())
            window.Add(g.offset + m_unitSize, g.length);
    return window;
}

void MClusterChainReader::Load()
{
    const int target = int(m_position / m_unitSize);
    if (m_valid && target == m_index)
        return;
    if (target >= m_units.size()) {
        m_valid = false;
        return;
    }
    if (m_valid && target == m_index + 1 && m_secondLoaded) {
        std::memmove(m_window.data(), m_window.constData() + m_unitSize, m_unitSize);
        m_halfUnreadable[0] = m_halfUnreadable[1];
    } else if (m_valid && target == m_index - 1) {
        std::memmove(m_window.data() + m_unitSize, m_window.constData(), m_unitSize);
        m_halfUnreadable[1] = m_halfUnreadable[0];
        ReadUnit(target, 0);
        m_index = target;
        m_secondLoaded = true;
        m_valid = true;
        return;
    } else {
        ReadUnit(target, 0);
    }
    m_secondLoaded = false;
    if (target + 1 < m_units.size()) {
        ReadUnit(target + 1, 1);
        m_secondLoaded = true;
    }
    m_index = target;
    m_valid = true;
}

const quint8 *MClusterChainReader::CurrentEntry() const
{
    if (!m_valid)
        return nullptr;
    const qint64 inWindow = m_position - qint64(m_index) * m_unitSize;
    return reinterpret_cast<const quint8 *>(m_window.constData()) + inWindow;
}

quint32 MClusterChainReader::BytesLeft() const
{
    if (!m_valid || m_position >= m_total)
        return 0;
    const qint64 loaded = (m_secondLoaded ? 2 : 1) * qint64(m_unitSize);
    const qint64 left = loaded + qint64(m_index) * m_unitSize - m_position;
    return left > 0 ? quint32(left) : 0;
}

quint64 MClusterChainReader::CurrentCluster() const
{
    return m_valid ? m_units.at(m_index) : 0;
}

void MClusterChainReader::ExtendChain()
{
    if (m_units.isEmpty())
        return;
    m_units.append(m_units.last() + 1);
    m_total = qint64(m_units.size()) * m_unitSize;
}

bool MClusterChainReader::Advance(quint32 bytes, bool extend)
{
    if (m_unitSize == 0 || bytes >= m_unitSize) {
        m_valid = false;
        return false;
    }
    m_position += bytes;
    if (m_position >= m_total) {
        if (extend) {
            ExtendChain();
            Load();
            return m_valid;
        }
        m_position = m_total - 1;
        m_valid = false;
        return false;
    }
    Load();
    return m_valid;
}

bool MClusterChainReader::AdvanceBy(quint64 bytes, bool extend)
{
    if (m_unitSize == 0)
        return false;
    const quint32 step = m_unitSize > 32 ? m_unitSize - 32 : 1;
    while (bytes > 0) {
        const quint32 now = quint32(qMin<quint64>(bytes, step));
        if (!Advance(now, extend))
            return false;
        bytes -= now;
    }
    return true;
}

quint32 MClusterChainReader::ReadableBytesLeft() const
{
    const quint32 left = BytesLeft();
    if (left == 0)
        return 0;
    const quint64 inWindow = quint64(m_position - qint64(m_index) * m_unitSize);
    return quint32(WindowUnreadable().ReadableRun(inWindow, inWindow + left));
}

bool MClusterChainReader::SkipUnreadable()
{
    while (m_valid) {
        const quint64 inWindow = quint64(m_position - qint64(m_index) * m_unitSize);
        const quint64 loaded = (m_secondLoaded ? 2u : 1u) * quint64(m_unitSize);
        const quint64 next = std::min(WindowUnreadable().NextReadable(inWindow), loaded);
        if (next == inWindow)
            return true;
        m_position = qint64(m_index) * m_unitSize + qint64(next);
        if (m_position >= m_total) {
            m_position = m_total - 1;
            m_valid = false;
            return false;
        }
        Load();
    }
    return false;
}

quint32 MClusterChainReader::ReadableStretch()
{
    while (m_valid) {
        const quint32 readable = ReadableBytesLeft();
        if (readable > 0 || BytesLeft() == 0)
            return readable;
        if (!SkipUnreadable())
            return 0;
    }
    return 0;
}

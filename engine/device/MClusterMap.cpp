/*
 * Turns pieces of an allocation bitmap into a list of runs, each an offset, a length in sectors
 * and a state, and answers for a byte offset whether its run is in use. A file-system reader feeds
 * the sink in LoadClusterMap, which gathers the runs in a local list and then moves them into the
 * device. Lookups try the run that answered last before they search by halves, so the runs must
 * come in ascending order without overlap. A device with no map of its own passes the question to
 * the child whose range holds the offset. The map and its cursor are shared between threads under
 * m_clusterMapLock.
 */
#include "device/MClusterMap.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>

#include "device/MDevice.h"
#include "device/MDeviceHooks.h"

// Runs are closed at the end of each call, so two pieces that meet in the same state give two
// neighbouring runs. With 4096-byte clusters and 512-byte sectors, the single byte 0x0F for
// cluster 0 gives a used run of 32 sectors at m_startOffset and a free one of 32 sectors 16384
// bytes further on.
void MClusterMapSink::AddBitmapChunk(quint64 firstCluster, const quint8 *bytes, quint32 count)
{
    if (!m_runs || !bytes || count == 0 || m_sectorSize == 0)
        return;
    // A cluster smaller than a sector would divide to 0 and give empty runs, so it counts as one
    // sector.
    const quint64 sectorsPerCluster = qMax<quint64>(1, m_clusterSize / m_sectorSize);
    quint64 offset = firstCluster * m_clusterSize + m_startOffset;
    quint64 length = 0; // sectors in the open run
    quint8 state = 0;
    bool open = false;
    auto add = [&](quint8 used, quint64 sectors) {
        if (open && used != state) {
            m_runs->append(MClusterRun{offset, quint32(qMin<quint64>(length, 0xFFFFFFFFULL)), state});
            offset += length * m_sectorSize;
            length = 0;
        }
        // A run's length is 32 bits of sectors: a longer stretch is cut in pieces.
        if (length && length + sectors > 0xFFFFFFFFULL) {
            // The cut comes before the new sectors are added, so they open the next piece in the
            // same state and no cluster is split here.
            m_runs->append(MClusterRun{offset, quint32(length), state});
            offset += length * m_sectorSize;
            length = 0;
        }
        state = used;
        open = true;
        length += sectors;
    };
    for (quint32 i = 0; i < count; ++i) {
        const quint8 b = bytes[i];
        // Eight equal bits go in with one call; the runs come out the same as bit by bit.
        if (b == 0x00 || b == 0xFF) {
            add(b == 0xFF ? 1 : 0, 8 * sectorsPerCluster);
            continue;
        }
        for (int bit = 0; bit < 8; ++bit)
            add((b >> bit) & 1, sectorsPerCluster);
    }
    if (open && length)
        m_runs->append(MClusterRun{offset, quint32(length), state});
    // Set for free clusters as well as used ones: what counts is that the bitmap was readable.
    m_anyKnown = true;
}

void MClusterMapSink::AddBitmapChunk(quint64 firstCluster, const quint8 *bytes, quint32 count,
                                     const MUnreadable &unreadable)
{
    // Walks the piece in alternating stretches. With bytes 100 to 199 unreadable, bytes 0 to 99
    // are decoded, 800 clusters from firstCluster + 800 become unknown, and decoding resumes at
    // byte 200.
    quint64 at = 0;
    while (at < count) {
        const quint64 readable = unreadable.ReadableRun(at, count);
        if (readable) {
            AddBitmapChunk(firstCluster + at * 8, bytes + at, quint32(readable));
            at += readable;
            continue;
        }
        const quint64 next = std::min<quint64>(unreadable.NextReadable(at), count);
        AddUnknown(firstCluster + at * 8, (next - at) * 8);
        at = next;
    }
}

// Leaves m_anyKnown alone, so LoadClusterMap drops a map made of nothing but unknown runs.
void MClusterMapSink::AddUnknown(quint64 firstCluster, quint64 count)
{
    if (!m_runs || count == 0 || m_sectorSize == 0)
        return;
    const quint64 sectorsPerCluster = qMax<quint64>(1, m_clusterSize / m_sectorSize);
    quint64 offset = firstCluster * m_clusterSize + m_startOffset;
    quint64 sectors = count * sectorsPerCluster;
    while (sectors) {
        // The cut may fall inside a cluster, which lookups by byte offset don't mind: 0x100000000
        // sectors become a run of 0xFFFFFFFF and one of 1.
        const quint64 now = qMin<quint64>(sectors, 0xFFFFFFFFULL);
        m_runs->append(MClusterRun{offset, quint32(now), MCluster_Unknown});
        offset += now * m_sectorSize;
        sectors -= now;
    }
}

quint8 ClusterRunIsUsed(const MClusterRunList &runs, quint32 sectorSize, int *cursor, quint64 offset)
{
    if (runs.isEmpty())
        return 0;
    auto answers = [&](int i) {
        const MClusterRun &r = runs.at(i);
        // Subtracting first avoids an overflow of the run's end, and the cast keeps the product in
        // 64 bits.
        return offset >= r.offset && offset - r.offset < quint64(r.length) * sectorSize;
    };
    int at = *cursor;
    if (at >= 0 && at < runs.size() && answers(at))
        return runs.at(at).used;
    // Ascending queries that leave one run land in the next one, which saves the search.
    if (at + 1 >= 0 && at + 1 < runs.size() && answers(at + 1)) {
        *cursor = at + 1;
        return runs.at(at + 1).used;
    }
    *cursor = 0;
    int lower = 0, upper = runs.size() - 1;
    while (lower <= upper) {
        const int middle = lower + (upper - lower) / 2;
        const MClusterRun &r = runs.at(middle);
        if (offset < r.offset) {
            upper = middle - 1;
        } else if (offset - r.offset >= quint64(r.length) * sectorSize) {
            lower = middle + 1;
        } else {
            *cursor = middle;
            return r.used;
        }
    }
    return 0;
}

void GetFreeRuns(const MClusterRunList &runs, MClusterRunList *out)
{
    if (!out)
        return;
    for (const MClusterRun &r : runs)
        if (r.used == MCluster_Free)
            out->append(r);
}

bool MBitmapChunkList::AppendChunk(const quint8 *bytes, quint32 length)
{
    try {
        m_chunks.append(QByteArray(reinterpret_cast<const char *>(bytes), int(length)));
    } catch (const std::bad_alloc &) {
        return false;
    }
    m_total += length;
    return true;
}

// Walks the chunks, taking each one's size off the byte index. After a first chunk of 1024 bytes,
// bit 8195 is byte 1024, so it is bit 3 of the second chunk's byte 0.
bool MBitmapChunkList::GetBit(quint64 n, quint8 *bit) const
{
    quint64 byte = n / 8;
    if (bit)
        *bit = 0;
    if (byte >= m_total)
        return false;
    for (const QByteArray &chunk : m_chunks) {
        if (byte < quint64(chunk.size())) {
            if (bit)
                *bit = (quint8(chunk.at(int(byte))) >> (n % 8)) & 1;
            return true;
        }
        byte -= quint64(chunk.size());
    }
    return false;
}

bool MDevice::LoadClusterMap()
{
    if (HasClusterMap())
        return true;
    // The runs are read without the lock (that reads the volume) and put in
    // place under it, so a reader sees either no map or the whole one.
    const quint64 startOffset = m_startOffset;
    const quint32 clusterSize = GetClusterSize();
    MClusterRunList runs;
    MClusterMapSink sink(&runs, startOffset, clusterSize, m_sectorSize);
    if (const auto load = FileSystemReader(m_fsType).loadClusterMap)
        load(this, &sink);
    // A bitmap the disk could not read at all says nothing.
    if (!sink.AnyKnown())
        runs.clear();
    std::unique_lock<std::shared_mutex> lock(m_clusterMapLock);
    // Another thread may have put its map in place during the read; that one stays and this one is
    // dropped.
    if (m_clusterMap.isEmpty()) {
        m_clusterMapStartOffset = startOffset;
        m_clusterMapClusterSize = clusterSize;
        // Lookups store the cursor while they hold just the shared lock, so every access to it is
        // atomic.
        std::atomic_ref<int>(m_clusterMapCursor).store(0, std::memory_order_relaxed);
        m_clusterMap = std::move(runs);
    }
    return !m_clusterMap.isEmpty();
}

void MDevice::FreeClusterMap()
{
    {
        std::unique_lock<std::shared_mutex> lock(m_clusterMapLock);
        m_clusterMap.clear();
        std::atomic_ref<int>(m_clusterMapCursor).store(0, std::memory_order_relaxed);
    }
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling)
        c->FreeClusterMap();
}

bool MDevice::HasClusterMap() const
{
    std::shared_lock<std::shared_mutex> lock(m_clusterMapLock);
    return !m_clusterMap.isEmpty();
}

bool DeviceHasClusterMap(IMDevice *device)
{
    if (auto *md = dynamic_cast<MDevice *>(device))
        return md->HasClusterMap();
    return device && !device->GetClusterMap().isEmpty();
}

bool MDevice::IsClusterUsed(quint64 offset)
{
    {
        std::shared_lock<std::shared_mutex> lock(m_clusterMapLock);
        if (!m_clusterMap.isEmpty()) {
            // The scan thread and the tree builder both ask; the cursor is only a
            // hint, so each caller works on its own copy of it.
            std::atomic_ref<int> shared(m_clusterMapCursor);
            int cursor = shared.load(std::memory_order_relaxed);
            const quint8 used = ClusterRunIsUsed(m_clusterMap, m_sectorSize, &cursor, offset);
            shared.store(cursor, std::memory_order_relaxed);
            // Any state but free answers true, so clusters of unknown state count as used.
            return used != 0;
        }
    }
    for (MDevice *c = m_firstChild; c; c = c->m_nextSibling) {
        if (!c->HasClusterMap())
            continue;
        // The child expects an offset from its own start: with a child that begins at 1048576,
        // offset 1052672 is asked as 4096.
        if (offset >= c->m_rangeStart && offset < c->m_rangeEnd)
            return c->IsClusterUsed(offset - c->m_rangeStart);
    }
    return false;
}

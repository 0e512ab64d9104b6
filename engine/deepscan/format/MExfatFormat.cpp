#include "deepscan/format/MExfatFormat.h"

#include <limits>

#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "device/exfat/MExFat.h"
#include "device/fat/MByteView.h"
#include "device/fat/MClusterChainReader.h"
#include "device/fat/MFatDevice.h"

namespace {
// Directory chains longer than this are cut: a damaged FAT must not walk the
// whole volume as one directory.
constexpr quint32 kMaxDirClusters = 65536;

bool IsSetType(quint8 t)
{
    switch (t) {
    case 0x83: case 0x03: case 0x81: case 0x82: case 0x85: case 0xC0: case 0xC1: case 0x05: case 0x40: case 0x41:
        return true;
    default:
        return false;
    }
}
} // namespace

MExfatFormat::MExfatFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MExfatFormat")
{
    if (device)
        m_found = InitFromDevice();
}

bool MExfatFormat::BeginsEntrySet(const quint8 *sector, quint32 bytes)
{
    if (!sector || bytes < 96)
        return false;
    const MByteView entries(sector, bytes);
    return IsSetType(entries.U8(0)) && IsSetType(entries.U8(MEXFAT::kEntrySize)) &&
           IsSetType(entries.U8(2 * MEXFAT::kEntrySize));
}

bool MExfatFormat::InitFromDevice()
{
    MDeviceGeometry own = RelativeGeometry(m_scanned);
    // Format recovery over an exFAT volume reads directories that an earlier
    // volume left in the free clusters of the present one. That earlier
    // volume may have had another cluster size and cluster-heap offset, and
    // its FAT is gone: its directories are gathered and vote for their own
    // geometry as on any other device. The present geometry stands in only
    // when no vote becomes clear. The deep pass over the volume's own file
    // list (no work volume) reads its deleted entries with its own geometry.
    const bool exfat = m_scanned->GetFileSystemType() == MFS_ExFAT;
    if (exfat && m_makeWorkVolume && own.clusterSize != 0 && own.size != 0) {
        m_ownBase = own.startOffset;
        m_ownClusterSize = own.clusterSize;
    }
    if (exfat && !m_makeWorkVolume) {
        const quint8 *boot = m_scanned->GetBootSectorOverride();
        QByteArray first(int(qMax<quint32>(m_sectorSize, 512)), '\0');
        if (!boot && m_scanned->Read(0, first.data(), quint32(first.size()), 0, false))
            boot = reinterpret_cast<const quint8 *>(first.constData());
        if (!boot || own.clusterSize == 0 || own.size == 0)
            return false;
        const MEXFAT::BootSector b = MEXFAT::BootSector::Parse(MByteView(boot, 512));
        if (!b.signature)
            return false;
        m_boot = QByteArray(reinterpret_cast<const char *>(boot), 512);
        m_fatOffset = quint64(m_sectorSize) * b.fatOffset;
        m_clusterCount = b.clusterCount;
        m_table.Open(m_device, m_fatOffset, m_sectorSize * b.fatLength);
        MDeviceGeometry g = RelativeGeometry(m_device);
        g.claimed = 1;
        g.fileSystemType = MFS_ExFAT;
        m_volumes.append(new MDeviceGeometry(g));
        QueueDir(b.rootCluster, 0);
        m_known = true;
        return true;
    }
    // Elsewhere a work volume stands in for the device: it covers the whole
    // device and its cluster n is sector n of the device (cluster 0 at the
    // device's own start), so that records rebased to sector units read the
    // old files' data through it. Its root id stays the manager's default
    // until the old root directory is recognised.
    const quint64 clusterZero = own.rangeStart; // 0: counted from the device's start
    IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, m_sectorSize, clusterZero, 0, MID_ROOT);
    if (!child) {
        // Without it the rebuilt tree would have to go into the device's own
        // one, mixed with its current file system: the search stays off and
        // the device is left as it was.
        qWarning("MExfatFormat: no work volume over %s; the exFAT search is skipped",
                 qUtf8Printable(m_scanned->GetDisplayName()));
        return false;
    }
    child->SetDisplayName(m_scanned->GetDisplayName());
    m_device = child;
    m_search = true;
    return true;
}

MExfatFormat::~MExfatFormat() { ReleaseGathered("MExfatFormat::~MExfatFormat"); }

bool MExfatFormat::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    if (!buffer || buffer->SectorSize() == 0)
        return true;
    if (m_known)
        ScanKnownVolume(offset, buffer);
    else if (m_search)
        SearchBuffer(offset, buffer);
    return true;
}

void MExfatFormat::ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer)
{
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    const quint64 heap = m_device->GetStartOffset();
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return;
        }
        const quint64 o = offset + quint64(i) * ss;
        if (o < heap)
            continue;
        const quint64 c = m_device->OffsetToCluster(o);
        if (c == 0 || m_visited.contains(c) || !BeginsEntrySet(buffer->SectorAt(i), ss))
            continue;
        QueueDir(c, 0);
        while (!m_waiting.isEmpty() && !Cancelled()) {
            const QList<quint64> chain = m_waiting.first();
            m_waiting.erase(m_waiting.begin());
            AnalyzeDir(chain);
        }
    }
}

void MExfatFormat::QueueDir(quint64 first, quint32 maxClusters)
{
    if (first < 2 || m_waiting.contains(first) || m_visited.contains(first))
        return;
    const quint32 limit = maxClusters ? qMin(maxClusters, kMaxDirClusters) : kMaxDirClusters;
    auto *device = dynamic_cast<MDevice *>(m_device);
    QList<quint64> chain;
    QSet<quint64> seen;
    quint64 c = first;
    while (c >= 2 && quint32(chain.size()) < limit && !seen.contains(c)) {
        if (m_clusterCount && c >= m_clusterCount + 2)
            break;
        if (c != first && !MEXFAT::IsDirCluster(m_device, c))
            break;
        chain.append(c);
        seen.insert(c);
        quint32 next = device && c <= 0xFFFFFFFFULL ? MFAT::LookupFatEntry(device, quint32(c)) : 0;
        // A directory written without a FAT chain lies in consecutive clusters.
        if (next == 0 && maxClusters && quint32(chain.size()) < limit)
            next = quint32(c + 1);
        c = next;
        if (Cancelled())
            break;
    }
    if (!chain.isEmpty())
        m_waiting.insert(first, chain);
}

void MExfatFormat::AnalyzeDir(const QList<quint64> &chain)
{
    if (chain.isEmpty())
        return;
    const quint32 clusterSize = m_device->GetClusterSize();
    const quint64 first = chain.first();
    for (quint64 c : chain)
        m_visited.insert(c);
    MClusterChainReader reader(m_device, chain, true);
    QList<MFileRecord *> live, deleted;
    bool cancelled = false;
    int guard = 0;
    while (reader.HasData() && ++guard < 1000000) {
        if (Cancelled()) {
            cancelled = true;
            break;
        }
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int result = MEXFAT::ParseDirEntries(clusterSize, reader.CurrentEntry(), reader.BytesLeft(), &consumed,
                                                   &record, &folder, true);
        if (result != MEXFAT::ParseRecord || !record) {
            if (record)
                record->Release("MExfatFormat::AnalyzeDir", __LINE__);
            break;
        }
        record->parentId = first;
        record->entryOffset = m_device->ClusterToOffset(reader.CurrentCluster());
        if (IsFileRecord(record)) {
            // Contiguous data has no FAT chain to follow.
            if (!IsContiguous(record) && m_table.IsOpen())
                m_table.ExpandChain(record);
        } else if (record->id >= 2) {
            QueueDir(record->id, qMax<quint32>(folder.clusterCount, 1));
        }
        if (IsDeletedRecord(record))
            deleted.append(record);
        else
            live.prepend(record);
        if (consumed == 0 || !reader.AdvanceBy(consumed, false))
            break;
    }
    live.append(deleted);
    if (cancelled) {
        for (MFileRecord *r : live)
            r->Release("MExfatFormat::AnalyzeDir", __LINE__);
        return;
    }
    MFileManager *fm = Manager(m_device);
    if (!fm) {
        for (MFileRecord *r : live)
            r->Release("MExfatFormat::AnalyzeDir", __LINE__);
        return;
    }
    if (!live.isEmpty())
        fm->PostRecords(live, 1);
}

bool MExfatFormat::AnalyzeFinish(bool)
{
    if (m_search) {
        // Directories gathered since the last vote get one more; on an exFAT
        // volume what no vote placed is read with the volume's own geometry
        // (a format that kept it); elsewhere it is released: it has no
        // parent and no data to show.
        if (!Cancelled()) {
            VoteAndFlush(true);
            if (!m_haveGeometry && m_ownClusterSize != 0)
                Flush(m_ownBase, m_ownClusterSize);
        }
        ReleaseGathered("MExfatFormat::AnalyzeFinish");
    }
    if (MFileManager *fm = Manager(m_device))
        fm->WakeTreeBuilder();
    return true;
}

// ---------------------------------------------------------------- search way

void MExfatFormat::SearchBuffer(quint64 offset, IMAnalyzeBuffer *buffer)
{
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    if (ss != m_sectorSize)
        return; // sector numbers must count the same sectors as the device's reads
    const quint64 first = offset / ss;
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled())
            return;
        if (!BeginsEntrySet(buffer->SectorAt(i), ss))
            continue;
        const quint64 s = first + i;
        // A directory longer than a sector begins an entry set in each of
        // its sectors: only the first of such a run starts a directory.
        if (m_hasLastHit && s == m_lastHit + 1) {
            m_lastHit = s;
            continue;
        }
        m_lastHit = s;
        m_hasLastHit = true;
        quint32 used = 1;
        CollectDir(s, &used);
        MarkFree(buffer, i, used);
    }
}

// Claims sectors for this analyzer; sectors already claimed are skipped, as
// the buffer counts a sector marked twice twice and would call itself full.
void MExfatFormat::MarkFree(IMAnalyzeBuffer *buffer, quint32 first, quint32 count)
{
    const quint32 total = buffer->SectorCount();
    const quint32 end = count > total - first ? total : first + count;
    quint32 i = first;
    while (i < end) {
        if (buffer->IsUsed(i)) {
            ++i;
            continue;
        }
        quint32 j = i;
        while (j < end && !buffer->IsUsed(j))
            ++j;
        buffer->Mark(i, j - i, true);
        i = j;
    }
}

bool MExfatFormat::CollectDir(quint64 s, quint32 *sectorsUsed)
{
    if (!m_device || m_gathered.contains(s))
        return false;
    const quint32 ss = m_device->GetSectorSize();
    const quint32 deviceCluster = m_device->GetClusterSize();
    if (ss < MEXFAT::kEntrySize * 3 || deviceCluster == 0)
        return false;
    const quint64 maxSectors = qMax<quint64>(kMaxDirBytes / ss, 1);
    MClusterChainReader reader(m_device, QList<quint64>{s, s + 1}, false);
    if (reader.HasData()) {
        const MByteView start(reader.CurrentEntry(), reader.BytesLeft());
        if (MEXFAT::IsRootDirStart(start) && m_rootDirSectors.size() < kMaxRootDirs)
            m_rootDirSectors.append(s);
    }
    QList<MFileRecord *> list;
    quint64 firstId = 0;
    quint64 stopped = s;
    quint64 units = 2; // sectors in the reader's list: s and s + 1
    while (reader.HasData()) {
        if (Cancelled())
            break;
        const quint64 here = reader.CurrentCluster();
        if (here < s || here - s >= maxSectors || m_gatheredRecords + list.size() >= kMaxGatheredRecords)
            break;
        stopped = here;
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int result = MEXFAT::ParseDirEntries(deviceCluster, reader.CurrentEntry(), reader.BytesLeft(),
                                                   &consumed, &record, &folder, true);
        if (result != MEXFAT::ParseRecord || !record) {
            if (record)
                record->Release("MExfatFormat::CollectDir", __LINE__);
            break;
        }
        record->entryOffset = here * ss;
        list.append(record);
        if (firstId == 0 && record->id != 0)
            firstId = record->id;
        if (IsFolderRecord(record) && folder.clusterCount != 0 && !m_folders.contains(folder.firstCluster) &&
            m_folders.size() < kMaxFolders) {
            FolderSeen f;
            f.firstCluster = folder.firstCluster;
            f.size = folder.clusterCount;
            f.deleted = folder.deletedContext ? 1 : 0;
            f.contiguous = folder.contiguous ? 1 : 0;
            m_folders.insert(folder.firstCluster, f);
            if (m_smallestFolder == 0 || f.size < m_smallestFolder)
                m_smallestFolder = f.size;
        }
        if (consumed == 0)
            break;
        // The reader's window holds the sector after the current one only
        // when that sector is already in its list: an entry set that crosses
        // a sector border must find its next sector there.
        const quint64 need = (here - s) + 2 + (consumed + ss - 1) / ss;
        while (units < need) {
            reader.ExtendChain();
            ++units;
        }
        if (!reader.AdvanceBy(consumed, true))
            break;
    }
    if (list.isEmpty())
        return false;
    const quint64 used = stopped - s + 1;
    *sectorsUsed = quint32(qMin<quint64>(used, 0xFFFFFFFFULL));
    m_gathered.insert(s, list);
    m_gatheredRecords += list.size();
    if (firstId != 0 && (m_firstIds.contains(s) || m_firstIds.size() < kMaxFirstIds))
        m_firstIds.insert(s, firstId);
    VoteAndFlush(false);
    return true;
}

bool MExfatFormat::InferGeometry(quint64 *base, quint32 *clusterSize)
{
    if (m_folders.size() < 3 || !m_device || Cancelled())
        return false;
    const quint64 deviceCluster = m_device->GetClusterSize();
    const quint64 ss = m_sectorSize;
    // Every directory fills at least one cluster.
    const quint64 cluster = quint64(m_smallestFolder) * deviceCluster;
    if (cluster == 0 || cluster > kMaxClusterSize)
        return false;

    // Each directory is taken to be the folder with the largest first cluster
    // below its first record's id, and votes for the base that makes it so.
    const quint64 lowestFolder = m_folders.firstKey();
    QMap<quint64, int> votes;
    int step = 0;
    for (auto it = m_firstIds.constBegin(); it != m_firstIds.constEnd(); ++it) {
        if ((++step & 1023) == 0 && Cancelled())
            return false;
        auto below = m_folders.lowerBound(it.value());
        if (below == m_folders.constBegin())
            continue;
        --below;
        const quint64 c = below.key();
        if (c == lowestFolder)
            continue;
        const quint64 at = it.key();
        if (at > std::numeric_limits<quint64>::max() / ss)
            continue;
        const quint64 start = at * ss;
        const quint64 span = cluster * c; // cluster <= 32 MiB, c < 2^32: no overflow
        if (span > start)
            continue; // cluster 0 would lie before the device
        ++votes[start - span];
    }
    if (Cancelled())
        return false;
    quint64 winner = 0;
    int most = 0;
    for (auto it = votes.constBegin(); it != votes.constEnd(); ++it) {
        if (it.value() > most) {
            most = it.value();
            winner = it.key();
        }
    }
    if (most <= 5)
        return false;
    *base = winner;
    *clusterSize = quint32(cluster);
    return true;
}

void MExfatFormat::VoteAndFlush(bool force)
{
    if (m_gathered.isEmpty())
        return;
    const int known = m_firstIds.size();
    const bool due = force || known <= kVoteEveryDirectoryUpTo || known >= m_lastVoteSize + m_lastVoteSize / 16;
    if (due) {
        m_lastVoteSize = known;
        quint64 base = 0;
        quint32 cluster = 0;
        m_haveGeometry = InferGeometry(&base, &cluster);
        if (m_haveGeometry) {
            m_voteBase = base;
            m_voteClusterSize = cluster;
        }
    }
    // Between votes the last clear one stands.
    if (m_haveGeometry)
        Flush(m_voteBase, m_voteClusterSize);
}

void MExfatFormat::Flush(quint64 base, quint32 clusterSize)
{
    MFileManager *fm = Manager(m_device);
    const quint64 ss = m_sectorSize;
    const quint64 deviceCluster = m_device ? m_device->GetClusterSize() : 0;
    if (!fm || clusterSize == 0 || deviceCluster == 0)
        return;
    // The old root directory names the work volume's root, so that its files
    // and folders are listed at the top again: the first directory that
    // starts like a root and lies on a cluster border of the voted volume.
    for (int k = 0; !m_rootIdSet && k < m_rootDirSectors.size(); ++k) {
        const quint64 at = m_rootDirSectors.at(k) * ss;
        if (at < base || (at - base) % clusterSize != 0 || (at - base) / clusterSize < 2)
            continue;
        fm->SetRootId((at - base) / clusterSize);
        m_rootIdSet = true;
    }
    for (auto it = m_gathered.begin(); it != m_gathered.end();) {
        const quint64 at = it.key() * ss;
        QList<MFileRecord *> list = it.value();
        it = m_gathered.erase(it);
        m_gatheredRecords -= list.size();
        if (at < base) {
            // A directory in front of the voted volume cannot belong to it.
            for (MFileRecord *r : list)
                r->Release("MExfatFormat::Flush", __LINE__);
            continue;
        }
        const quint64 parent = (at - base) / clusterSize;
        for (MFileRecord *r : list) {
            r->parentId = parent;
            for (MExtentNode *n = r->extents; n; n = n->next) {
                if (n->type != MEXT_RUN || !n->payload)
                    continue;
                auto *run = static_cast<MRunPayload *>(n->payload);
                // Parsed starts are 32-bit clusters and the voted base lies on
                // the device: the sum cannot overflow.
                run->start = (base + quint64(clusterSize) * run->start) / deviceCluster;
            }
        }
        fm->PostRecords(list, 1);
    }
}

void MExfatFormat::ReleaseGathered(const char *why)
{
    for (QList<MFileRecord *> &list : m_gathered) {
        for (MFileRecord *r : list)
            r->Release(why, __LINE__);
    }
    m_gathered.clear();
    m_gatheredRecords = 0;
}

#include "deepscan/format/MExfatFormat.h"

#include <algorithm>
#include <limits>

#include <QPair>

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
    // geometry as on any other device, the present geometry being one of the
    // candidates. The deep pass over the volume's own file list (no work
    // volume) walks the volume's own tree through its FAT first.
    const bool exfat = m_scanned->GetFileSystemType() == MFS_ExFAT;
    if (exfat && own.clusterSize != 0 && own.size != 0) {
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
        m_table.Open(m_device, m_fatOffset, m_sectorSize * b.fatLength, MFatTable::Kind::ExFat);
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
    // The volume's own tree first: its folders are read through its FAT with
    // its own geometry, and nothing met in the read repeats them.
    if (!m_ownTreeWalked) {
        m_ownTreeWalked = true;
        while (!m_waiting.isEmpty() && !Cancelled()) {
            const QList<quint64> chain = m_waiting.first();
            m_waiting.erase(m_waiting.begin());
            AnalyzeDir(chain);
        }
    }
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    if (ss != m_sectorSize)
        return;
    const quint64 heap = m_device->GetStartOffset();
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return;
        }
        if (!BeginsEntrySet(buffer->SectorAt(i), ss))
            continue;
        const quint64 o = offset + quint64(i) * ss;
        if (o >= heap && m_visited.contains(m_device->OffsetToCluster(o)))
            continue;
        // Any other directory may be the volume's own deleted one or one an
        // earlier volume wrote with another geometry: gathered, and placed by
        // the geometry that its files and the folders vote for.
        GatherAt(o / ss, i, buffer);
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
        // Sets on a sector the disk could not read, or cut short by one, are
        // lost; the sets after it are read on.
        const quint32 readable = reader.ReadableStretch();
        if (readable == 0)
            break;
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        bool ranOut = false;
        const int result = MEXFAT::ParseDirEntries(clusterSize, reader.CurrentEntry(), readable, &consumed, &record,
                                                   &folder, true, &ranOut);
        if (result != MEXFAT::ParseRecord && ranOut && reader.CutByUnreadable(readable)) {
            if (!reader.AdvanceBy(readable, false))
                break;
            continue;
        }
        if (result != MEXFAT::ParseRecord || !record) {
            if (record)
                record->Release("MExfatFormat::AnalyzeDir", __LINE__);
            break;
        }
        record->parentId = first;
        record->entryOffset = m_device->ClusterToOffset(reader.CurrentCluster());
        if (IsFileRecord(record)) {
            // Contiguous data has no FAT chain to follow. Where the table
            // does not give the whole chain, the rest is a guess.
            if (!IsContiguous(record)) {
                MFatChainWalk walk;
                if (m_table.IsOpen())
                    m_table.ExpandChain(record, &walk);
                if (!walk.whole && !walk.unreadable)
                    MarkChainGuessed(record, qMax<quint64>(walk.clusters, 1) * clusterSize);
            }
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
    if (m_search || m_known) {
        // Directories gathered since the last clear vote are placed by the
        // geometry they support; what none places is listed without data
        // when the device is an exFAT volume whose old names mean something,
        // and released elsewhere (no parent, no data, maybe no directory).
        if (!Cancelled())
            FinalVote();
        ReleaseGathered("MExfatFormat::AnalyzeFinish");
    }
    if (MFileManager *fm = Manager(m_device))
        fm->WakeTreeBuilder();
    if (MFileManager *fm = m_workVolume ? Manager(m_workVolume) : nullptr)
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
        if (BeginsEntrySet(buffer->SectorAt(i), ss))
            GatherAt(first + i, i, buffer);
    }
}

void MExfatFormat::GatherAt(quint64 s, quint32 i, IMAnalyzeBuffer *buffer)
{
    // A directory longer than a sector begins an entry set in each of its
    // sectors: only the first of such a run starts a directory.
    if (m_hasLastHit && s == m_lastHit + 1) {
        m_lastHit = s;
        return;
    }
    m_lastHit = s;
    m_hasLastHit = true;
    quint32 used = 1;
    CollectDir(s, &used);
    MarkFree(buffer, i, used);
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
    // Entries are read sector by sector and their runs counted in sectors:
    // the geometry that turns them into clusters is voted later.
    const quint32 ss = m_device->GetSectorSize();
    const quint32 deviceCluster = ss;
    if (ss < MEXFAT::kEntrySize * 3)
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
        // A gathered run ends at a sector the disk could not read: what
        // follows it is taken from its own sectors, if they look like entries.
        const quint32 readable = reader.ReadableBytesLeft();
        if (readable == 0)
            break;
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int result = MEXFAT::ParseDirEntries(deviceCluster, reader.CurrentEntry(), readable, &consumed,
                                                   &record, &folder, true);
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
    // Gathered directories count their folders' sizes in sectors.
    const quint64 deviceCluster = m_sectorSize;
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
        TakeFolderVote();
    }
    // Between votes the last clear one stands.
    if (m_haveGeometry)
        Flush(m_voteBase, m_voteClusterSize);
}

void MExfatFormat::TakeFolderVote()
{
    quint64 base = 0;
    quint32 cluster = 0;
    m_haveGeometry = InferGeometry(&base, &cluster);
    if (m_haveGeometry) {
        m_voteBase = base;
        m_voteClusterSize = cluster;
    }
}

bool MExfatFormat::ReadRootTables(quint64 rootSector, quint64 *bitmapLength, quint64 *upcaseCluster,
                                  quint64 *upcaseLength)
{
    const quint64 ss = m_sectorSize;
    QByteArray sector(int(ss), '\0');
    if (!m_scanned->Read(rootSector * ss, sector.data(), quint32(ss), 0, true))
        return false;
    const MByteView view(sector.constData(), size_t(sector.size()));
    *bitmapLength = *upcaseCluster = *upcaseLength = 0;
    for (quint32 at = 0; at + MEXFAT::kEntrySize <= ss && at < 8 * MEXFAT::kEntrySize; at += MEXFAT::kEntrySize) {
        if (view.U8(at) == 0x81)
            *bitmapLength = view.U64(at + 24);
        if (view.U8(at) == 0x82) {
            *upcaseCluster = view.U32(at + 20);
            *upcaseLength = view.U64(at + 24);
        }
    }
    return *upcaseCluster >= 2 && *upcaseLength != 0;
}

void MExfatFormat::Flush(quint64 base, quint32 clusterSize)
{
    const MGeometryCandidate voted{base, clusterSize};
    // A directory of the volume's own (deleted since) is told from the
    // earlier volume's by its files: the geometry under which more of them
    // begin with their type's signature places it.
    QList<MGeometryCandidate> supported{voted};
    const MGeometryCandidate own{m_ownBase, m_ownClusterSize};
    if (m_ownClusterSize != 0 && !(own == voted))
        supported.append(own);
    for (auto it = m_gathered.begin(); it != m_gathered.end();) {
        const quint64 sector = it.key();
        QList<MFileRecord *> list = it.value();
        it = m_gathered.erase(it);
        m_gatheredRecords -= list.size();
        FlushDirectory(sector, list, ChooseFor(list, supported, voted));
    }
}

MGeometryCandidate MExfatFormat::ChooseFor(const QList<MFileRecord *> &list, const QList<MGeometryCandidate> &supported,
                                           const MGeometryCandidate &global)
{
    if (supported.size() < 2)
        return global;
    const QList<MFileProbe> probes = Probes(list, kDirectoryProbes);
    if (probes.isEmpty())
        return global;
    MGeometryCandidate best = global;
    int most = Book().Tally(m_scanned, global, probes).matches;
    for (const MGeometryCandidate &g : supported) {
        if (g == global)
            continue;
        const int matches = Book().Tally(m_scanned, g, probes).matches;
        if (matches > most) {
            most = matches;
            best = g;
        }
    }
    return best;
}

void MExfatFormat::FinalVote()
{
    if (m_gathered.isEmpty())
        return;
    // The folders' vote, when it is clear, places every directory whose
    // files do not speak for another supported geometry.
    TakeFolderVote();
    QList<MFileRecord *> all;
    for (const QList<MFileRecord *> &list : m_gathered)
        all += list;
    const QList<MFileProbe> probes = Probes(all, kVoteProbes);
    QList<MGeometryCandidate> supported;
    MGeometryCandidate global;
    bool haveGlobal = false;
    if (m_haveGeometry) {
        global = {m_voteBase, m_voteClusterSize};
        haveGlobal = true;
        supported.append(global);
    }
    int best = 0;
    for (const MGeometryCandidate &g : GeometryCandidates(all)) {
        if (Cancelled())
            return;
        const int score = Support(g, probes);
        if (score == 0)
            continue;
        if (!supported.contains(g))
            supported.append(g);
        // Candidates come with the volume's own geometry first: a tie keeps it.
        if (!m_haveGeometry && score > best) {
            best = score;
            global = g;
            haveGlobal = true;
        }
    }
    const bool namesMatter = m_ownClusterSize != 0;
    for (auto it = m_gathered.begin(); it != m_gathered.end();) {
        const quint64 sector = it.key();
        QList<MFileRecord *> list = it.value();
        it = m_gathered.erase(it);
        m_gatheredRecords -= list.size();
        if (haveGlobal) {
            FlushDirectory(sector, list, ChooseFor(list, supported, global));
        } else if (namesMatter) {
            // No geometry any vote supports: the names are listed, and no
            // byte is read with a guess.
            FlushWithoutData(list);
        } else {
            for (MFileRecord *r : list)
                r->Release("MExfatFormat::FinalVote", __LINE__);
        }
    }
}

int MExfatFormat::Support(const MGeometryCandidate &g, const QList<MFileProbe> &probes)
{
    if (g.clusterSize == 0)
        return 0;
    const quint64 ss = m_sectorSize;
    // Files whose first cluster begins with their type's signature.
    int score = Book().Tally(m_scanned, g, probes).matches;
    // The volume's own geometry, known from its boot sector and no guess:
    // directories that lie in the cluster right before their first file's
    // data under it (as formats write a folder and then its files) say that
    // the volume kept its geometry. Two must agree.
    if (IsOwn(g)) {
        int adjacent = 0;
        for (auto it = m_firstIds.constBegin(); it != m_firstIds.constEnd(); ++it) {
            if (it.value() >= 3 && it.value() <= (~0ULL - g.base) / g.clusterSize
                && it.key() * ss == g.base + (it.value() - 1) * g.clusterSize)
                ++adjacent;
        }
        if (adjacent >= 2)
            score += adjacent;
    }
    // An old root directory names its up-case table, whose first values
    // (0, 1, 2, 3, ...) are the same on every volume. (Not for the volume's
    // own geometry: the present volume keeps its own table in the same
    // cluster as formats place it, old root or not.)
    for (const quint64 rootSector : IsOwn(g) ? QList<quint64>() : m_rootDirSectors) {
        quint64 bitmapLength = 0, upcase = 0, upcaseLength = 0;
        quint8 head[16] = {};
        if (!ReadRootTables(rootSector, &bitmapLength, &upcase, &upcaseLength)
            || upcase > (~0ULL - g.base) / g.clusterSize
            || !m_scanned->Read(g.base + upcase * g.clusterSize, head, sizeof head, 0, false))
            continue;
        bool identity = true;
        for (int k = 0; k < 8 && identity; ++k)
            identity = head[2 * k] == k && head[2 * k + 1] == 0;
        if (identity)
            ++score;
    }
    return score;
}

QList<MFileProbe> MExfatFormat::Probes(const QList<MFileRecord *> &records, int limit)
{
    QList<MFileProbe> probes;
    const MSignatureBook &book = Book();
    for (const MFileRecord *r : records) {
        if (probes.size() >= limit)
            break;
        if (IsFileRecord(r) && r->id >= 2 && r->Size != 0 && book.Knows(r->Name))
            probes.append({r->Name, r->id});
    }
    return probes;
}

MSignatureBook &MExfatFormat::BookRef()
{
    if (!m_book)
        m_book = std::make_unique<MSignatureBook>();
    return *m_book;
}

QList<MGeometryCandidate> MExfatFormat::GeometryCandidates(const QList<MFileRecord *> &all)
{
    QList<MGeometryCandidate> out;
    auto add = [&out](quint64 base, quint64 cluster) {
        const MGeometryCandidate g{base, quint32(cluster)};
        if (cluster != 0 && cluster <= kMaxClusterSize && !out.contains(g))
            out.append(g);
    };
    const quint64 ss = m_sectorSize;
    if (m_ownClusterSize != 0)
        add(m_ownBase, m_ownClusterSize);
    if (m_haveGeometry)
        add(m_voteBase, m_voteClusterSize);
    QList<quint64> sizes;
    if (m_ownClusterSize != 0)
        sizes.append(m_ownClusterSize);
    const quint64 folderCluster = quint64(m_smallestFolder) * ss;
    if (folderCluster != 0 && folderCluster <= kMaxClusterSize && !sizes.contains(folderCluster))
        sizes.append(folderCluster);
    QList<MGeometryCandidate> rootGuesses;
    // An old root directory lists the allocation bitmap and the up-case
    // table; formats place the root in the cluster after the table, and the
    // bitmap's length tells the cluster size of a volume filling the device.
    for (const quint64 rootSector : m_rootDirSectors) {
        quint64 bitmapLength = 0, upcaseCluster = 0, upcaseLength = 0;
        if (!ReadRootTables(rootSector, &bitmapLength, &upcaseCluster, &upcaseLength))
            continue;
        QList<quint64> rootSizes = sizes;
        if (bitmapLength != 0) {
            const quint64 perCluster = m_deviceSize / (bitmapLength * 8);
            quint64 p = ss;
            while (p * 2 <= perCluster && p * 2 <= kMaxClusterSize)
                p *= 2;
            if (!rootSizes.contains(p))
                rootSizes.append(p);
        }
        for (const quint64 c : rootSizes) {
            const quint64 root = upcaseCluster + (upcaseLength + c - 1) / c;
            if (rootSector * ss >= root * c && c <= kMaxClusterSize)
                rootGuesses.append({rootSector * ss - root * c, quint32(c)});
        }
    }
    // The folders' vote below its threshold, and directories taken to lie
    // in the cluster before their first file's data: the most common bases.
    QMap<QPair<quint64, quint64>, int> guesses;
    for (auto it = m_firstIds.constBegin(); it != m_firstIds.constEnd(); ++it) {
        if (it.value() < 3)
            continue;
        for (const quint64 c : sizes) {
            const quint64 at = it.key() * ss;
            const quint64 span = (it.value() - 1) * c;
            if (span <= at)
                ++guesses[{at - span, c}];
        }
    }
    QList<QPair<int, QPair<quint64, quint64>>> ranked;
    for (auto it = guesses.constBegin(); it != guesses.constEnd(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<MGeometryCandidate> guessed;
    for (int k = 0; k < ranked.size() && k < 4; ++k)
        guessed.append({ranked.at(k).second.first, quint32(ranked.at(k).second.second)});
    for (int k = rootGuesses.size() - 1; k >= 0; --k)
        guessed.prepend(rootGuesses.at(k));
    // Such guesses are near the truth rather than on it (a file written a few
    // clusters after its folder, a root placed after other structures): the
    // clusters around each are tried with a few of the files, and those that
    // any file's contents confirm join the candidates.
    const QList<MFileProbe> few = Probes(all, kWindowProbes);
    for (const MGeometryCandidate &g : guessed) {
        add(g.base, g.clusterSize);
        for (int k = -kWindowClusters; k <= kWindowClusters && !few.isEmpty(); ++k) {
            if (k == 0 || Cancelled())
                continue;
            const qint64 shift = qint64(k) * qint64(g.clusterSize);
            if (shift < 0 && quint64(-shift) > g.base)
                continue;
            const MGeometryCandidate moved{quint64(qint64(g.base) + shift), g.clusterSize};
            if (!out.contains(moved) && Book().Tally(m_scanned, moved, few).matches > 0)
                add(moved.base, moved.clusterSize);
        }
    }
    return out;
}

IMDevice *MExfatFormat::TargetFor(const MGeometryCandidate &g)
{
    if (m_search || IsOwn(g))
        return m_device;
    if (!m_workVolume && !m_workVolumeTried) {
        m_workVolumeTried = true;
        const MDeviceGeometry own = RelativeGeometry(m_scanned);
        m_workVolume = MakeVolume(own.rangeStart, own.rangeEnd, m_sectorSize, own.rangeStart, 0, MID_ROOT);
        if (m_workVolume)
            m_workVolume->SetDisplayName(m_scanned->GetDisplayName());
    }
    return m_workVolume;
}

void MExfatFormat::FlushDirectory(quint64 sector, QList<MFileRecord *> list, const MGeometryCandidate &g)
{
    IMDevice *target = TargetFor(g);
    MFileManager *fm = target ? Manager(target) : nullptr;
    const quint64 ss = m_sectorSize;
    const quint64 at = sector * ss;
    const quint64 unit = target ? target->GetClusterSize() : 0;
    const quint64 zero = target ? target->GetStartOffset() : 0;
    if (!fm || g.clusterSize == 0 || unit == 0 || at < g.base) {
        // A directory in front of the geometry's cluster 0 cannot belong to it.
        for (MFileRecord *r : list)
            r->Release("MExfatFormat::FlushDirectory", __LINE__);
        return;
    }
    // The old root directory names the work volume's root, so that its files
    // and folders are listed at the top again: the first directory that
    // starts like a root and lies on a cluster border of the voted volume.
    if (target != m_scanned) {
        for (int k = 0; !m_rootIdSet && k < m_rootDirSectors.size(); ++k) {
            const quint64 root = m_rootDirSectors.at(k) * ss;
            if (root < g.base || (root - g.base) % g.clusterSize != 0 || (root - g.base) / g.clusterSize < 2)
                continue;
            fm->SetRootId((root - g.base) / g.clusterSize);
            m_rootIdSet = true;
        }
    }
    const quint64 parent = (at - g.base) / g.clusterSize;
    QList<MFileRecord *> placed;
    for (MFileRecord *r : list) {
        r->parentId = parent;
        bool fits = true;
        for (MExtentNode *n = r->extents; n; n = n->next) {
            if (n->type != MEXT_RUN || !n->payload)
                continue;
            auto *run = static_cast<MRunPayload *>(n->payload);
            // Parsed starts are 32-bit clusters and the voted base lies on
            // the device: the sum cannot overflow. The target counts its own
            // clusters from its cluster 0 (its own geometry: the same
            // clusters; the work volume: sectors).
            const quint64 offset = g.base + quint64(g.clusterSize) * run->start;
            if (offset < zero || (offset - zero) % unit != 0) {
                fits = false;
                break;
            }
            run->start = (offset - zero) / unit;
            run->count = (run->count * ss + unit - 1) / unit;
        }
        // No table of the old volume gives the chain: past the first
        // cluster, the data is where a file in one piece would be.
        if (fits)
            MarkChainGuessed(r, g.clusterSize);
        if (fits)
            placed.append(r);
        else
            r->Release("MExfatFormat::FlushDirectory", __LINE__);
    }
    if (!placed.isEmpty())
        fm->PostRecords(placed, 1);
}

void MExfatFormat::FlushWithoutData(QList<MFileRecord *> list)
{
    IMDevice *target = TargetFor({});
    MFileManager *fm = target ? Manager(target) : nullptr;
    for (MFileRecord *r : list) {
        if (!fm) {
            r->Release("MExfatFormat::FlushWithoutData", __LINE__);
            continue;
        }
        ListWithoutData(r);
        r->parentId = MID_ASK_NO_PARENT;
    }
    if (fm && !list.isEmpty())
        fm->PostRecords(list, 1);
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

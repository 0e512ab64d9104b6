// Which volume takes a FAT32 or exFAT directory run the raw read met, and at
// which geometry its files are read.
//
// A directory run's records are cluster numbers of the volume that wrote
// them. Read at another volume's geometry (a re-format with another cluster
// size, another data start, another file system) they name other bytes, so
// a volume takes a run only when the run proves it was written with that
// volume's geometry:
// - FAT: a directory's "." entry names its own cluster, which the volume
//   puts where the run was found; a root lies at the volume's root cluster;
// - exFAT: a folder entry somewhere names the cluster the volume puts where
//   the run was found (the root: the volume's root cluster);
// - either: folders the run names begin, under the volume's geometry, with
//   their own directory; or the run's files begin, under it, with the
//   signature of their type (the tally the format analyzers keep).
// A structural proof is not taken when the run's files clearly say no.
//
// Runs that no volume proves wait for the end of the read. There the
// geometries their own evidence fixes (two "." entries give the cluster size
// and cluster 0's place; a folder entry and the run it names give one
// equation per cluster size) are ranked by the same evidence and by their
// files' contents; the best one that the contents support becomes a volume
// and takes the runs it proves. What no geometry proves is listed by name
// without data, unless a volume's own scan listed it already.
#include "deepscan/format/MRawScan.h"

#include <algorithm>

#include "device/MDevice.h"
#include "device/fat/MFat.h"
#include "filemodel/MFileManager.h"

namespace {

bool IsDotRun(const MDirCandidate *dir) { return dir && !dir->root; }

quint64 FirstDataCluster(const MFileRecord *r)
{
    const MExtentNode *n = r->extents;
    if (!n || n->type != MEXT_RUN || !n->payload)
        return 0;
    return static_cast<const MRunPayload *>(n->payload)->start;
}

} // namespace

bool MRawScan::DataOverwritten(IMDevice *volume, const MFileRecord *record)
{
    if (!IsFileRecord(record) || record->Size == 0 || !volume)
        return false;
    const MVolumeGrid g = GridOf(volume);
    for (const MExtentNode *n = record->extents; n; n = n->next) {
        if (n->type != MEXT_RUN || !n->payload)
            continue;
        const auto *run = static_cast<const MRunPayload *>(n->payload);
        const quint64 from = g.base + run->start * g.clusterSize;
        const quint64 to = from + run->count * g.clusterSize;
        for (IMDevice *present : m_found) {
            // A volume whose boot sector the disk holds is the file system
            // there now: what it uses is its own.
            if (!present->GetBootSectorOverride() || present->GetClusterSize() == 0)
                continue;
            const MVolumeGrid p = GridOf(present);
            if (to <= p.start || from >= p.end)
                continue;
            // In front of its clusters lie its FATs (its boot region).
            const quint64 front = present->GetFileSystemType() == MFS_NTFS ? p.start + m_sectorSize
                                                                            : p.base + 2 * p.clusterSize;
            if (from < front)
                return true;
            if (!m_mapTried.contains(present)) {
                m_mapTried.insert(present);
                if (!DeviceHasClusterMap(present) && present->LoadClusterMap())
                    m_mapped.insert(present);
            }
            if (!DeviceHasClusterMap(present))
                continue;
            // One look per cluster of the present volume, and at the last byte.
            const quint64 last = qMin(to, p.end) - 1;
            for (quint64 o = from;;) {
                if (present->IsClusterUsed(o - p.start))
                    return true;
                if (o == last)
                    break;
                o = qMin(last, o + p.clusterSize);
            }
        }
    }
    return false;
}

MSignatureBook &MRawScan::Book()
{
    if (!m_book)
        m_book = std::make_unique<MSignatureBook>();
    return *m_book;
}

bool MRawScan::Compatible(IMDevice *volume, quint32 type) const
{
    const qint32 fs = volume ? volume->GetFileSystemType() : 0;
    if (type == MFS_FAT32)
        return fs == MFS_FAT32 || fs == MFS_FAT16;
    return fs == qint32(type);
}

MVolumeGrid MRawScan::GridOf(IMDevice *volume) const
{
    MVolumeGrid g;
    g.volume = volume;
    volume->GetRange(&g.start, &g.end);
    g.base = g.start + volume->GetStartOffset();
    g.clusterSize = volume->GetClusterSize();
    g.rootCluster = 2;
    const quint8 *boot = volume->GetBootSectorOverride();
    if (boot && volume->GetFileSystemType() == MFS_FAT32)
        g.rootCluster = MBytes::Reader(boot, 512).U32(44);
    else if (boot && volume->GetFileSystemType() == MFS_ExFAT)
        g.rootCluster = MBytes::Reader(boot, 512).U32(96);
    else if (volume->GetFileSystemType() == MFS_FAT16)
        g.rootCluster = 0; // a fixed region before the clusters
    return g;
}

const MDirCandidate *MRawScan::FatDirAt(quint64 offset) const
{
    // Candidates are appended as the disk is read front to back.
    const auto it = std::lower_bound(m_fatDirs.begin(), m_fatDirs.end(), offset,
                                     [](const MDirCandidate &d, quint64 o) { return d.offset < o; });
    return it != m_fatDirs.end() && it->offset == offset ? &*it : nullptr;
}

QList<MDirRun> MRawScan::SplitRuns(QList<MFileRecord *> *records, quint32 type)
{
    QList<MDirRun> runs;
    for (MFileRecord *r : std::as_const(*records)) {
        const quint64 at = type == MFS_ExFAT ? m_exfatRunOf.take(r) : r->entryOffset;
        if (runs.isEmpty() || runs.last().offset != at)
            runs.append({at, {}});
        runs.last().records.append(r);
    }
    records->clear();
    return runs;
}

MContentTally MRawScan::RunTally(const MVolumeGrid &g, const QList<MFileRecord *> &records, int limit)
{
    QList<MFileProbe> probes;
    for (const MFileRecord *r : records) {
        if (probes.size() >= limit)
            break;
        const quint64 first = FirstDataCluster(r);
        if (IsFileRecord(r) && r->Size != 0 && first >= 2 && Book().Knows(r->Name))
            probes.append({r->Name, first});
    }
    quint64 diskStart = 0, diskEnd = 0;
    m_disk->GetRange(&diskStart, &diskEnd);
    if (probes.isEmpty() || g.base < diskStart)
        return {};
    return Book().Tally(m_disk, {g.base - diskStart, quint32(g.clusterSize)}, probes);
}

bool MRawScan::FoldersConfirm(const MVolumeGrid &g, quint32 type, const MDirRun &run)
{
    int checked = 0;
    for (const MFileRecord *r : run.records) {
        if (!IsFolderRecord(r) || r->id < 2 || r->id > 0xFFFFFFFFULL || checked >= kFolderChecks)
            continue;
        const quint64 at = g.base + r->id * g.clusterSize;
        if (at >= g.end)
            continue;
        ++checked;
        if (type == MFS_ExFAT) {
            if (m_exfatRunStarts.contains(at))
                return true;
            continue;
        }
        QByteArray sector(int(m_sectorSize), '\0');
        if (ReadDisk(at, sector.data(), m_sectorSize)
            && MFAT::BeginsOwnDirectory(reinterpret_cast<const quint8 *>(sector.constData()), m_sectorSize,
                                        quint32(r->id)))
            return true;
    }
    return false;
}

bool MRawScan::RunFits(const MVolumeGrid &g, quint32 type, const MDirRun &run, quint64 *directory)
{
    *directory = 0;
    if (g.clusterSize == 0 || run.offset < g.start || run.offset >= g.end || run.offset < g.base
        || (run.offset - g.base) % g.clusterSize != 0)
        return false; // a directory begins on a cluster border of its volume
    const quint64 cluster = (run.offset - g.base) / g.clusterSize;
    bool structural = false;
    if (type == MFS_FAT32) {
        const MDirCandidate *dir = FatDirAt(run.offset);
        if (IsDotRun(dir)) {
            // A "." entry names its own cluster: anywhere else, another
            // geometry wrote it.
            if (cluster != dir->cluster)
                return false;
            *directory = dir->cluster;
            // On a volume whose geometry its boot sector or five agreeing
            // directories gave, that settles it.
            if (!m_inferred.contains(g.volume))
                return true;
            structural = true;
        } else if (g.rootCluster != 0 && cluster == g.rootCluster) {
            *directory = cluster;
            structural = dir != nullptr; // a root's label where the root lies
        }
    } else {
        if (cluster == g.rootCluster && m_exfatRootRuns.contains(run.offset))
            structural = true;
        else if (m_exfatFolderIds.contains(cluster) && !m_exfatRootRuns.contains(run.offset))
            structural = true; // a folder entry names this very cluster
        else if (!m_exfatRootRuns.contains(run.offset)) {
            // A directory written right before its first file's data: the
            // file's cluster number says where the run lies.
            for (const MFileRecord *r : run.records) {
                if (FirstDataCluster(r) >= 2) {
                    structural = FirstDataCluster(r) == cluster + 1;
                    break;
                }
            }
        }
        *directory = cluster;
    }
    structural = structural || FoldersConfirm(g, type, run);
    const MContentTally tally = RunTally(g, run.records, kRunProbes);
    if (structural)
        return !(tally.checked >= 2 && tally.matches * 2 < tally.checked);
    if (tally.matches >= 1 && tally.matches * 2 > tally.checked)
        return true;
    *directory = 0;
    return false;
}

MVolumeGrid MRawScan::ProvingGrid(quint32 type, const MDirRun &run, quint64 *directory)
{
    // The innermost volume that proves the run: a volume found inside
    // another one's range is the more specific.
    MVolumeGrid best;
    quint64 bestDirectory = 0;
    for (IMDevice *v : m_found) {
        if (!Compatible(v, type))
            continue;
        const MVolumeGrid g = GridOf(v);
        quint64 dir = 0;
        if ((!best.volume || g.start >= best.start) && RunFits(g, type, run, &dir)) {
            best = g;
            bestDirectory = dir;
        }
    }
    *directory = bestDirectory;
    return best;
}

void MRawScan::TakeRun(const MVolumeGrid &g, quint32 type, const MDirRun &run, quint64 directory)
{
    // The directory the volume's root lies in lists its records in the root.
    const quint64 parent = directory != 0 && directory == g.rootCluster ? 0 : directory;
    for (MFileRecord *r : run.records)
        Take(g.volume, r, type, parent);
}

void MRawScan::OfferRuns(quint32 type, QList<MFileRecord *> *records, QSet<IMDevice *> *took)
{
    QList<MFileRecord *> *waiting = type == MFS_ExFAT ? &m_exfatWaiting : &m_fatWaiting;
    for (const MDirRun &run : SplitRuns(records, type)) {
        quint64 directory = 0;
        const MVolumeGrid g = Cancelled() ? MVolumeGrid{} : ProvingGrid(type, run, &directory);
        if (g.volume) {
            TakeRun(g, type, run, directory);
            took->insert(g.volume);
            continue;
        }
        // A volume found later may prove it; the waiting runs keep their order.
        for (MFileRecord *r : run.records) {
            waiting->append(r);
            if (type == MFS_ExFAT)
                m_exfatRunOf.insert(r, run.offset);
        }
    }
}

void MRawScan::HandOverRuns(quint32 type, bool final)
{
    QSet<IMDevice *> took;
    OfferRuns(type, RecordsOf(type), &took);
    if (final) {
        // Volumes found after a run was first looked at get their chance.
        QList<MFileRecord *> again;
        again.swap(type == MFS_ExFAT ? m_exfatWaiting : m_fatWaiting);
        OfferRuns(type, &again, &took);
        if (!Cancelled())
            PlaceWaitingRuns(type);
        for (IMDevice *v : m_found) {
            if (!Compatible(v, type))
                continue;
            if (MFileManager *fm = Manager(v)) {
                fm->WakeTreeBuilder();
                fm->FinishTree();
            }
        }
    } else {
        for (IMDevice *v : took)
            if (MFileManager *fm = Manager(v))
                fm->WakeTreeBuilder();
    }
}

QList<MGeometryCandidate> MRawScan::WaitingGeometries(quint32 type, const QList<MDirRun> &runs) const
{
    QList<MGeometryCandidate> out;
    const quint64 ss = m_sectorSize;
    const quint64 largest = type == MFS_ExFAT ? quint64(32) << 20 : 128 * ss;
    auto add = [&out](quint64 base, quint64 cluster) {
        const MGeometryCandidate g{base, quint32(cluster)};
        if (!out.contains(g))
            out.append(g);
    };
    QHash<QPair<quint64, quint64>, int> votes;
    if (type == MFS_FAT32) {
        // Two directories' "." entries: two equations for the cluster size
        // and cluster 0's place.
        QList<MDirCandidate> dots;
        for (const MDirRun &run : runs) {
            const MDirCandidate *dir = FatDirAt(run.offset);
            if (dir)
                dots.append(*dir);
        }
        for (int i = 0; i < dots.size(); ++i) {
            for (int j = i + 1; j < dots.size() && j <= i + 4; ++j) {
                const MDirCandidate &a = dots.at(i), &b = dots.at(j);
                if (a.root || b.root || b.cluster == a.cluster)
                    continue;
                const bool up = b.cluster > a.cluster;
                const quint64 clusters = up ? b.cluster - a.cluster : a.cluster - b.cluster;
                const quint64 bytes = b.offset - a.offset; // dots are in reading order
                if (!up || bytes % clusters != 0)
                    continue;
                const quint64 m = bytes / clusters;
                if (m < ss || m > largest || (m & (m - 1)) != 0 || quint64(b.cluster) * m > b.offset)
                    continue;
                ++votes[{b.offset - quint64(b.cluster) * m, m}];
            }
        }
        // A lone directory (or a root at cluster 2) gives one candidate per
        // cluster size; the files' contents tell which one holds.
        for (int k = 0, lone = 0; k < dots.size() && lone < 4; ++k, ++lone) {
            const quint64 c = dots.at(k).root ? 2 : dots.at(k).cluster;
            for (quint64 m = ss; m <= largest; m *= 2)
                if (c * m <= dots.at(k).offset)
                    ++votes[{dots.at(k).offset - c * m, m}];
        }
    } else {
        // A folder entry names the first cluster of its directory, which is
        // one of the runs: each pairing gives one candidate per cluster size,
        // and the right geometry gathers a vote from every surviving folder.
        // A directory also tends to lie in the cluster before its first
        // file's data.
        QList<quint64> folders(m_exfatFolderIds.begin(), m_exfatFolderIds.end());
        std::sort(folders.begin(), folders.end());
        folders = folders.mid(0, 128);
        for (int k = 0; k < runs.size() && k < 128; ++k) {
            const quint64 o = runs.at(k).offset;
            QList<quint64> clusters = folders;
            for (const MFileRecord *r : runs.at(k).records) {
                if (FirstDataCluster(r) >= 3) {
                    clusters.append(FirstDataCluster(r) - 1);
                    break;
                }
            }
            for (quint64 f : clusters) {
                if (f < 2)
                    continue;
                for (quint64 m = ss; m <= largest; m *= 2)
                    if (f * m <= o)
                        ++votes[{o - f * m, m}];
            }
        }
    }
    QList<QPair<int, QPair<quint64, quint64>>> ranked;
    for (auto it = votes.constBegin(); it != votes.constEnd(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (int k = 0; k < ranked.size() && out.size() < kGeometryCandidates; ++k)
        add(ranked.at(k).second.first, ranked.at(k).second.second);
    return out;
}

int MRawScan::GeometryScore(quint32 type, const MGeometryCandidate &c, const QList<MDirRun> &runs)
{
    quint64 rangeStart = 0, rangeEnd = 0;
    m_device->GetRange(&rangeStart, &rangeEnd);
    if (c.clusterSize == 0 || c.base < rangeStart || c.base >= rangeEnd)
        return 0;
    // Runs it places: "." entries where they name (FAT), or directories
    // where a folder entry names their cluster (exFAT). Two of them fix the
    // geometry only as well as the pair that made it; three or more agree
    // on their own.
    int placed = 0;
    for (const MDirRun &run : runs) {
        if (run.offset < c.base || (run.offset - c.base) % c.clusterSize != 0)
            continue;
        const quint64 cluster = (run.offset - c.base) / c.clusterSize;
        if (type == MFS_FAT32) {
            const MDirCandidate *dir = FatDirAt(run.offset);
            placed += IsDotRun(dir) && dir->cluster == cluster ? 1 : 0;
        } else {
            placed += m_exfatFolderIds.contains(cluster) ? 1 : 0;
        }
    }
    MVolumeGrid g;
    g.base = c.base;
    g.clusterSize = c.clusterSize;
    QList<MFileRecord *> all;
    for (const MDirRun &run : runs)
        all += run.records;
    const MContentTally tally = RunTally(g, all, kGeometryProbes);
    // The files' contents must not speak against it, and something beyond
    // the equations that made it must speak for it.
    if (tally.checked >= 2 && tally.matches * 2 < tally.checked)
        return 0;
    if (tally.matches == 0 && placed < 3)
        return 0;
    return (placed >= 3 ? placed : 0) + 2 * tally.matches;
}

IMDevice *MRawScan::VolumeWithGeometry(quint32 type, const MGeometryCandidate &c, const QList<MDirRun> &runs)
{
    for (IMDevice *v : m_found) {
        const MVolumeGrid g = GridOf(v);
        if (Compatible(v, type) && g.base == c.base && g.clusterSize == c.clusterSize)
            return v;
    }
    quint64 rangeStart = 0, rangeEnd = 0;
    m_device->GetRange(&rangeStart, &rangeEnd);
    if (c.base < rangeStart || c.base >= rangeEnd)
        return nullptr;
    // The old root: a run that begins like one (exFAT) or lies at cluster 2.
    quint64 root = 2;
    for (const MDirRun &run : runs) {
        if (type == MFS_ExFAT && m_exfatRootRuns.contains(run.offset) && run.offset >= c.base
            && (run.offset - c.base) % c.clusterSize == 0) {
            root = (run.offset - c.base) / c.clusterSize;
            break;
        }
    }
    IMDevice *v = MakeFoundVolume(c.base, rangeEnd, c.clusterSize, type, root);
    if (v)
        m_inferred.insert(v);
    return v;
}

void MRawScan::PlaceWaitingRuns(quint32 type)
{
    QList<MFileRecord *> *waiting = type == MFS_ExFAT ? &m_exfatWaiting : &m_fatWaiting;
    QList<MDirRun> runs = SplitRuns(waiting, type);
    // Each round places one old volume; a disk formatted more than once
    // may hold several.
    for (int round = 0; round < 4 && !runs.isEmpty() && !Cancelled(); ++round) {
        MGeometryCandidate chosen;
        int best = 0;
        for (const MGeometryCandidate &c : WaitingGeometries(type, runs)) {
            if (Cancelled())
                break;
            const int score = GeometryScore(type, c, runs);
            if (score > best) {
                best = score;
                chosen = c;
            }
        }
        IMDevice *v = best > 0 ? VolumeWithGeometry(type, chosen, runs) : nullptr;
        if (!v)
            break;
        const MVolumeGrid g = GridOf(v);
        QList<MDirRun> rest;
        int taken = 0;
        for (const MDirRun &run : runs) {
            quint64 directory = 0;
            if (RunFits(g, type, run, &directory)) {
                TakeRun(g, type, run, directory);
                ++taken;
            } else {
                rest.append(run);
            }
        }
        runs = rest;
        if (taken == 0)
            break;
    }
    ListRunsWithoutData(type, runs);
}

void MRawScan::ListRunsWithoutData(quint32 type, const QList<MDirRun> &runs)
{
    IMDevice *names = nullptr;
    for (const MDirRun &run : runs) {
        for (MFileRecord *r : run.records) {
            // What a volume's own scan listed is there with its data.
            if (ListedByAnyOwnScan(type, r)) {
                r->Release("MRawScan::ListRunsWithoutData", __LINE__);
                continue;
            }
            if (!names && !Cancelled()) {
                // A volume of sectors holds the names; nothing on it is read
                // with a cluster size.
                quint64 start = 0, end = 0;
                m_device->GetRange(&start, &end);
                names = m_device->CreatePartition(start, end, m_sectorSize, 0, 0);
                if (names) {
                    names->SetDisplayName(m_disk ? m_disk->GetDisplayName() : QString());
                    if (MFileManager *fm = Manager(names)) {
                        fm->SetCallback(m_callback);
                        fm->SetRootId(MID_ROOT);
                    }
                }
            }
            if (!names) {
                r->Release("MRawScan::ListRunsWithoutData", __LINE__);
                continue;
            }
            ParentFromDirCandidates(r, type);
            const QSet<quint64> &folders = type == MFS_FAT32 ? m_fatFolderIds : m_exfatFolderIds;
            if (!folders.contains(r->parentId))
                r->parentId = MID_ROOT;
            ListWithoutData(r);
            Post(names, r);
        }
    }
    if (MFileManager *fm = names ? Manager(names) : nullptr) {
        fm->WakeTreeBuilder();
        fm->FinishTree();
    }
}

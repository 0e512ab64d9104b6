/*
 * Turns buffers of scanned sectors into file records and posts them to volume devices, by one of
 * two ways that InitFromDevice picks through m_known. With a known geometry, records gather in
 * m_collected, are repaired and reduced to one per start cluster by HandleFiles, while directories
 * written with another geometry wait in m_foreign for PlaceForeignRuns. Without one, records wait
 * in m_pending, each with its offset and the m_tag current when it was read, until AssignPending
 * matches them to an entry of m_volumes. SaveFileInfor feeds the buffers in, and AnalyzeFinish
 * must come last: it settles what still waits and releases the rest.
 */
#include "deepscan/format/MFat32Format.h"

#include <algorithm>

#include <QMap>
#include <cstring>

#include "device/MDevice.h"
#include "device/fat/MFat.h"
#include "filemodel/MFileManager.h"
#include "device/fat/MFatDevice.h"
#include "device/fat/MFatStartCluster.h"

namespace {
bool IsDotName(const QString &name) { return name == QLatin1String(".") || name == QLatin1String(".."); }
} // namespace

MFat32Format::MFat32Format(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MFat32Format")
{
    // One sector per cluster holds until a boot sector gives the real size.
    m_clusterSize = m_sectorSize;
    if (device)
        m_found = InitFromDevice();
}

MFat32Format::~MFat32Format()
{
    ReleaseForeign("MFat32Format::~MFat32Format");
    for (MFileRecord *r : m_collected)
        r->Release("MFat32Format::~MFat32Format", __LINE__);
    m_collected.clear();
}

// Sets up the known way when the device is FAT32 or FAT16, else the search way. False means a FAT
// device without usable boot sector or geometry, or whose work volume could not be made; m_known
// then stays false, so later buffers go through ScanUnknownVolume.
bool MFat32Format::InitFromDevice()
{
    const qint32 fs = m_scanned->GetFileSystemType();
    MDeviceGeometry own = RelativeGeometry(m_scanned);
    // A FAT16 volume keeps its boot sector just as a FAT32 one does: its own
    // geometry lists its files, where a blind search would list nothing.
    if (fs == MFS_FAT32 || fs == MFS_FAT16) {
        const quint8 *boot = m_scanned->GetBootSectorOverride();
        // At least 512 bytes, so that the signature bytes at 510 and 511 exist. The array must
        // live as long as boot, which may point into it.
        QByteArray first(int(qMax<quint32>(m_sectorSize, 512)), '\0');
        // A device whose probe kept no boot sector still has it at its start.
        if (!boot && m_scanned->Read(0, first.data(), quint32(first.size()), 0, false) &&
            quint8(first[510]) == 0x55 && quint8(first[511]) == 0xAA)
            boot = reinterpret_cast<const quint8 *>(first.constData());
        if (!boot || own.clusterSize == 0 || own.size == 0)
            return false;
        // Kept as a copy because boot may point into the local array; InRootChain parses it again
        // later.
        m_boot = QByteArray(reinterpret_cast<const char *>(boot), 512);
        const MFAT::BootSector b = MFAT::BootSector::Parse(MByteView(m_boot.constData(), size_t(m_boot.size())));
        m_fat32 = fs == MFS_FAT32;
        const quint32 rootCluster = m_fat32 ? b.rootCluster : 0;
        if (m_makeWorkVolume) {
            IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, own.clusterSize, own.startOffset, fs, rootCluster);
            if (!child)
                return false;
            child->SetDisplayName(m_scanned->GetDisplayName());
            child->SetBootSectorOverride(boot, qint32(m_sectorSize), m_scanned->UsesBackupBootSector());
            m_device = child;
            // The child has its own view of the range, so the geometry is taken anew from it
            // before it is stored in m_volumes.
            own = RelativeGeometry(child);
        } else {
            own.device = m_scanned;
        }
        own.auxValue = rootCluster;
        own.claimed = 1;
        own.fileSystemType = fs;
        m_volumes.append(new MDeviceGeometry(own));
        // A boot sector with zero sectors per cluster would give 0 here; the device's own cluster
        // size, checked above to be nonzero, then takes its place.
        m_clusterSize = quint32(b.sectorsPerCluster) * m_sectorSize;
        if (m_clusterSize == 0)
            m_clusterSize = own.clusterSize;
        m_tag = VolumeTag(own);
        m_known = true;
        if (!m_fat32) {
            // FAT16 keeps its root directory in a fixed region before the
            // data area, counted from the volume start.
            const quint64 first = quint64(b.reservedSectors) + quint64(b.fatCount) * b.sectorsPerFat16;
            m_rootStart = own.rangeStart + first * m_sectorSize;
            m_rootEnd = m_rootStart + quint64(b.rootEntries) * MFAT::kEntrySize;
        }
        if (m_fat32) {
            // Needs m_device and m_fat32 already set: the chain is looked up through the one, and
            // without the other the walk stops after one cluster. The root's clusters in the map
            // are what InRootChain tests.
            MapClusterChain(rootCluster);
            m_fatOffset = quint32(b.reservedSectors) * m_sectorSize;
            m_table.Open(m_device, m_fatOffset, m_sectorSize * b.sectorsPerFat32, MFatTable::Kind::Fat32);
        }
        return true;
    }
    // Elsewhere a work volume with cluster n = sector n stands in for the
    // device. When it cannot be made the device itself is read; the records
    // then only reach volumes found during the read.
    IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, m_sectorSize, 0, 0, 0);
    if (child) {
        child->SetDisplayName(m_scanned->GetDisplayName());
        m_device = child;
    }
    return true;
}

// Returns true also for a buffer it cannot use. The test for a zero sector size protects the
// divisions by it in both scan ways.
bool MFat32Format::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    if (!buffer || !m_device || buffer->SectorSize() == 0)
        return true;
    if (m_known)
        ScanKnownVolume(offset, buffer);
    else
        ScanUnknownVolume(offset, buffer);
    return true;
}

// Walks the entries until the parser yields no record or less than one entry is left. The caller
// owns the records appended to out, and turns the returned byte count into sectors to skip.
quint32 MFat32Format::ParseRun(quint64 o, const quint8 *sector, quint32 bytes, quint64 folder, bool useOwners,
                               QList<MFileRecord *> *out, bool keepDots, bool anyGeometry, bool datesDecide)
{
    MFAT::Volume volume = MFAT::Volume::FromDevice(m_device);
    volume.datesDecide = datesDecide;
    if (anyGeometry) {
        // Another volume's entries: a cluster is never smaller than a
        // sector, which is the loosest bound their start clusters must meet.
        volume.clusterSize = m_sectorSize;
        volume.deviceSize = m_deviceSize;
        volume.clusterInRange = {};
    }
    quint32 pos = 0;
    while (pos + MFAT::kEntrySize <= bytes) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        const int r = MFAT::ParseDirEntries(volume, sector + pos, bytes - pos, &consumed, &record, true);
        // A parse that consumed nothing would repeat at the same place without end, so it stops
        // the run just as a failed one does.
        if (r != MFAT::ParseRecord || !record || consumed == 0) {
            if (record)
                record->Release("MFat32Format::ParseRun", __LINE__);
            break;
        }
        // One record can take several entries, the long-name pieces first and the short entry
        // last; the offset kept is that of the last. Example: o = 65536, pos = 64 and consumed =
        // 96 give 65536 + 64 + 96 - 32 = 65664.
        const quint64 entryAt = o + pos + consumed - MFAT::kEntrySize;
        // Advanced before the dot test, so that a skipped "." entry does not come up again.
        pos += consumed;
        if (IsDotName(record->Name) && !keepDots) {
            record->Release("MFat32Format::ParseRun", __LINE__);
            continue;
        }
        record->entryOffset = entryAt;
        quint64 parent = folder;
        if (useOwners) {
            // Looked up per entry and not per run: a run may cross into a cluster that belongs to
            // another directory. An entry whose cluster is not in the map keeps the caller's
            // folder.
            const quint64 cluster = m_device->OffsetToCluster(entryAt);
            if (cluster != 0 && cluster <= 0xFFFFFFFFULL) {
                auto it = m_clusterOwner.constFind(quint32(cluster));
                if (it != m_clusterOwner.constEnd())
                    parent = it.value();
            }
        }
        record->parentId = parent;
        out->append(record);
    }
    return pos;
}

// Works out which folder the sector begins and stores it in *folder. When the sector starts no
// directory, *folder is left alone, so a continuation sector stays with the folder met before it.
void MFat32Format::NoteDirectory(quint64 o, const quint8 *sector, quint32 ss, quint64 *folder, bool map)
{
    bool isRoot = false;
    if (!MFAT::IsDirectoryCluster(sector, ss, &isRoot))
        return;
    if (isRoot) {
        MFileManager *fm = Manager(m_device);
        *folder = fm ? fm->GetRootId() : 0;
        m_folderSectors.insert(*folder, {o, 0});
        return;
    }
    quint32 parent = 0, own = 0;
    // Equal numbers, such as both zero, do not describe a subdirectory and its parent.
    if (MFAT::ReadDotEntries(sector, ss, &parent, &own) && parent != own) {
        *folder = own;
        if (map)
            MapClusterChain(own);
        m_folderSectors.insert(own, {o, parent});
    }
}

// Lists the directories in one buffer. Each sector is first tested for being a directory, then its
// run is given an owner: own runs go to m_collected, others to m_foreign.
void MFat32Format::ScanKnownVolume(quint64 offset, IMAnalyzeBuffer *buffer)
{
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    // Compared at the end: a buffer that adds nothing while records wait is taken as the end of a
    // batch, and the batch is posted.
    const int before = m_collected.size();
    quint64 folder = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return;
        }
        const quint64 o = offset + quint64(i) * ss;
        const quint8 *sector = buffer->SectorAt(i);
        if (!sector)
            break;
        // Entries are taken up to a sector the disk could not read, and on
        // after it; none from it.
        const quint32 readable = buffer->ReadableSectorsFrom(i) * ss;
        if (readable == 0)
            continue;
        quint32 bytes = (count - i) * ss;
        bool isRoot = false;
        // The region is half open: a sector at m_rootEnd already belongs to the data area.
        const bool fixedRoot = o >= m_rootStart && o < m_rootEnd;
        const bool rootChain = !fixedRoot && InRootChain(o);
        if (!fixedRoot && !rootChain && !MFAT::IsDirectoryCluster(sector, ss, &isRoot))
            continue;
        quint32 used = 0;
        // DirectoryOwner also changes m_context and m_foreignDots, so it is asked only for FAT32
        // sectors outside the root chain. On FAT16 each directory counts as the volume's own.
        const Owner owner = fixedRoot || rootChain || !m_fat32 ? Owner::Own : DirectoryOwner(o, sector, ss, isRoot);
        if (!fixedRoot)
            bytes = RunBytes(buffer, i, count, ss);
        bytes = qMin(bytes, readable);
        if (owner != Owner::Own) {
            ForeignRun run;
            run.offset = o;
            run.undecided = owner == Owner::Undecided;
            quint32 parent = 0, own = 0;
            run.startsDir = isRoot || (MFAT::ReadDotEntries(sector, ss, &parent, &own) && parent != own);
            // The cap is tested before the run, so the last run taken may pass it. Beyond it used
            // stays 0 and the scan moves on by a single sector.
            if (m_foreignRecords < kMaxForeignRecords)
                used = ParseRun(o, sector, bytes, 0, false, &run.records, true, true);
            m_foreignRecords += run.records.size();
            if (!run.records.isEmpty())
                m_foreign.append(run);
        } else {
            if (fixedRoot) {
                // The root directory's place is known: its first sector need
                // not look like one (a label entry without a date, an empty root).
                MFileManager *fm = Manager(m_device);
                folder = fm ? fm->GetRootId() : 0;
                if (o == m_rootStart)
                    m_folderSectors.insert(folder, {o, 0});
                // Cut at the region's end, or the first data clusters would be read as root
                // entries.
                bytes = quint32(qMin<quint64>(qMin(bytes, readable), m_rootEnd - o));
            } else if (rootChain) {
                MFileManager *fm = Manager(m_device);
                folder = fm ? fm->GetRootId() : 0;
            } else {
                NoteDirectory(o, sector, ss, &folder, true);
            }
            const int first = m_collected.size();
            // In a directory proved to be the volume's own, a bad date does not end the run;
            // elsewhere it does.
            const bool ownFolder = fixedRoot || rootChain || StartsOwnDirectory(o, sector, ss);
            used = ParseRun(o, sector, bytes, folder, true, &m_collected, true, false, !ownFolder);
            // Only the records this run added, from index first on, are anchored. The dot entries
            // among them are freed later, which OwnTree allows for because it looks up only
            // surviving records.
            if (!m_fat32 && ownFolder)
                for (int k = first; k < m_collected.size(); ++k)
                    m_anchored.insert(m_collected.at(k));
        }
        // Rounded up to whole sectors, at least one. Example: 1056 bytes used with 512-byte
        // sectors give 3, so i grows by 2 here and by 1 in the loop header.
        const quint32 sectors = qMax<quint32>((used + ss - 1) / ss, 1);
        if (used)
            buffer->Mark(i, qMin(sectors, count - i), true);
        // The sectors just parsed are not parsed again from their middle.
        i += sectors - 1;
    }
    if (before >= 1 && m_collected.size() == before)
        HandleFiles();
}

bool MFat32Format::StartsOwnDirectory(quint64 o, const quint8 *sector, quint32 ss) const
{
    quint32 parent = 0, own = 0;
    // Data clusters are numbered from 2 in FAT, so a lower number cannot name a directory's own
    // cluster.
    return MFAT::ReadDotEntries(sector, ss, &parent, &own) && parent != own && own >= 2 &&
           m_device->ClusterToOffset(own) == o;
}

quint32 MFat32Format::RunBytes(IMAnalyzeBuffer *buffer, quint32 i, quint32 count, quint32 ss)
{
    // Starts after sector i, so the directory that begins there does not end its own run. The
    // result is at least one sector; example: i = 4 and a next directory at 12 give 8 sectors,
    // 4096 bytes of 512 each.
    quint32 j = i + 1;
    for (; j < count; ++j) {
        quint32 parent = 0, own = 0;
        const quint8 *next = buffer->SectorAt(j);
        if (next && MFAT::ReadDotEntries(next, ss, &parent, &own) && parent != own)
            break;
    }
    return (j - i) * ss;
}

// Only a "." entry or a root label changes m_context; the answers for continuation sectors leave
// it as it was, so one stray sector does not change the owner of those after it.
MFat32Format::Owner MFat32Format::DirectoryOwner(quint64 o, const quint8 *sector, quint32 ss, bool isRoot)
{
    const quint64 cs = m_device->GetClusterSize();
    const quint64 zero = m_device->GetStartOffset();
    quint32 parent = 0, own = 0;
    if (MFAT::ReadDotEntries(sector, ss, &parent, &own) && parent != own) {
        // A directory's "." entry names its own cluster: the volume's own
        // geometry puts that cluster where the entry was found, or another
        // volume wrote it.
        const bool foreign = m_device->ClusterToOffset(own) != o;
        // Each misplaced "." entry is a pair of cluster number and offset, the raw material from
        // which ForeignCandidates computes geometries.
        if (foreign && m_foreignDots.size() < kMaxForeignRecords)
            m_foreignDots.append({own, o});
        m_context = foreign ? Owner::Foreign : Owner::Own;
        return m_context;
    }
    if (isRoot) {
        // The volume's own root lies in its root chain, tested before.
        m_context = Owner::Foreign;
        return m_context;
    }
    // A sector that continues a directory: off the volume's cluster grid it
    // is another volume's; on it, a cluster the volume's own chains hold is
    // its own, and any other continues the directory met last (with none
    // met yet, the geometry voted at the end tells).
    if (o < zero || cs == 0 || (o - zero) % cs != 0)
        return Owner::Foreign;
    const quint64 c = m_device->OffsetToCluster(o);
    if (c <= 0xFFFFFFFFULL && m_clusterOwner.contains(quint32(c)))
        return Owner::Own;
    return m_context;
}

// Created on first use, then kept for the life of the object.
MSignatureBook &MFat32Format::Book()
{
    if (!m_book)
        m_book = std::make_unique<MSignatureBook>();
    return *m_book;
}

// Lists possible geometries, each a place of cluster 0 and a cluster size, without duplicates. The
// order counts: PlaceForeignRuns keeps the earlier of two equal scores, so the pairs' answers come
// before the guesses from single directories.
QList<MGeometryCandidate> MFat32Format::ForeignCandidates() const
{
    QList<MGeometryCandidate> out;
    const quint64 ss = m_sectorSize;
    // 128 sectors, the largest power of two that FAT's one-byte sectors-per-cluster field can
    // hold.
    const quint64 largest = 128 * ss;
    auto add = [&out](quint64 base, quint64 cluster) {
        const MGeometryCandidate g{base, quint32(cluster)};
        if (!out.contains(g))
            out.append(g);
    };
    // Two directories met one after the other give the cluster size and the
    // place of cluster 0 they agree on; the pairs' most common answers are
    // asked (each costs a read per file probed).
    QHash<QPair<quint64, quint64>, int> pairs;
    for (int k = 1; k < m_foreignDots.size(); ++k) {
        const DotPlace &a = m_foreignDots.at(k - 1), &b = m_foreignDots.at(k);
        if (b.cluster == a.cluster || b.offset == a.offset)
            continue;
        const bool up = b.cluster > a.cluster;
        const quint64 clusters = up ? b.cluster - a.cluster : a.cluster - b.cluster;
        // A higher cluster number must lie at a higher offset; a pair that runs the other way
        // cannot come from one geometry.
        if ((b.offset > a.offset) != up)
            continue;
        const quint64 bytes = up ? b.offset - a.offset : a.offset - b.offset;
        if (bytes % clusters != 0)
            continue;
        // Example: cluster 10 at 1089536 and cluster 14 at 1105920 are 16384 bytes and 4 clusters
        // apart, so m = 4096 and cluster 0 lies at 1105920 - 14 * 4096 = 1048576.
        const quint64 m = bytes / clusters;
        // The size must be a power of two between one sector and the largest cluster, and cluster
        // 0 must not fall before offset 0, where the unsigned subtraction below would wrap.
        if (m < ss || m > largest || (m & (m - 1)) != 0 || quint64(b.cluster) * m > b.offset)
            continue;
        ++pairs[{b.offset - quint64(b.cluster) * m, m}];
    }
    QList<QPair<int, QPair<quint64, quint64>>> ranked;
    for (auto it = pairs.constBegin(); it != pairs.constEnd(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int k = 0; k < ranked.size() && k < kPairCandidates; ++k)
        add(ranked.at(k).second.first, ranked.at(k).second.second);
    // A lone directory gives one candidate per cluster size; its files'
    // contents say which one holds.
    for (int k = 0; k < m_foreignDots.size() && k < 4; ++k) {
        const DotPlace &d = m_foreignDots.at(k);
        // With 512-byte sectors this tries eight sizes, 512 to 65536, and drops those that would
        // put cluster 0 before the device's start.
        for (quint64 m = ss; m <= largest; m *= 2)
            if (quint64(d.cluster) * m <= d.offset)
                add(d.offset - quint64(d.cluster) * m, m);
    }
    return out;
}

// Votes for one geometry for all held-back runs, makes a volume with it and posts the records
// there. Runs that prove to be the volume's own go back through HandleFiles.
void MFat32Format::PlaceForeignRuns()
{
    if (m_foreign.isEmpty())
        return;
    QList<MFileProbe> probes;
    for (const ForeignRun &run : m_foreign) {
        for (const MFileRecord *r : run.records) {
            // A probe needs contents to look at: a nonempty file with a valid start cluster and a
            // name whose type the signature book knows.
            if (probes.size() < kForeignProbes && IsFileRecord(r) && r->Size != 0 && r->id >= 2 && Book().Knows(r->Name))
                probes.append({r->Name, r->id});
        }
    }
    // What speaks for a geometry: three or more "." entries it puts where
    // they were found, and files whose first cluster begins with their
    // type's signature under it.
    MGeometryCandidate chosen;
    int best = 0;
    for (const MGeometryCandidate &g : ForeignCandidates()) {
        // Leaving here keeps the runs in m_foreign, where AnalyzeFinish finds and releases them.
        if (Cancelled())
            return;
        int placed = 0;
        for (const DotPlace &d : m_foreignDots)
            placed += d.offset == g.base + quint64(d.cluster) * g.clusterSize ? 1 : 0;
        // One or two placed entries prove nothing, since a candidate is computed from one or two
        // of them and fits those by construction. Example: 2 placed and 5 matches score 5, while 4
        // placed and 5 matches score 9.
        const int score = (placed >= 3 ? placed : 0) + Book().Tally(m_scanned, g, probes).matches;
        if (score > best) {
            best = score;
            chosen = g;
        }
    }
    // From here on this list alone holds the records. With m_foreign emptied, ReleaseForeign
    // cannot release them a second time.
    const QList<ForeignRun> runs = m_foreign;
    m_foreign.clear();
    m_foreignRecords = 0;
    IMDevice *volume = nullptr;
    if (best > 0 && chosen.base < m_deviceSize)
        volume = MakeVolume(chosen.base, m_deviceSize, chosen.clusterSize, 0, MFS_FAT32, 2);
    MFAT::StartClusterJudge judge;
    if (volume) {
        const MGeometryCandidate g = chosen;
        IMDevice *scanned = m_scanned;
        const quint32 ss = m_sectorSize;
        // Tells whether a candidate start cluster holds a directory that names itself, by reading
        // its first sector at the voted place. Cluster numbers below 2 are refused before any
        // read.
        judge.ownDirectory = [g, scanned, ss](quint32 candidate) {
            QByteArray head(int(ss), '\0');
            const quint64 at = g.base + quint64(candidate) * g.clusterSize;
            return candidate >= 2 && scanned->Read(at, head.data(), ss, 0, false)
                   && MFAT::BeginsOwnDirectory(reinterpret_cast<const quint8 *>(head.constData()), ss, candidate);
        };
    } else {
        // No geometry any vote supports: the names are listed, no byte is
        // read with a guess. A volume of sectors holds them.
        const MDeviceGeometry own = RelativeGeometry(m_scanned);
        volume = MakeVolume(own.rangeStart, own.rangeEnd, m_sectorSize, own.rangeStart, 0, MID_ROOT);
    }
    if (volume) {
        volume->SetDisplayName(m_scanned->GetDisplayName());
        ++m_made;
    }
    quint64 directory = 0;
    bool ownAgain = false;
    for (ForeignRun run : runs) {
        // A run nothing placed before: another volume's when it lies on the
        // voted geometry's cluster grid, else the volume's own after all.
        if (run.undecided && !(best > 0 && volume && run.offset >= chosen.base
                               && (run.offset - chosen.base) % chosen.clusterSize == 0)) {
            for (MFileRecord *r : run.records)
                r->parentId = 0;
            m_collected += run.records;
            ownAgain = true;
            continue;
        }
        MFAT::FixStartClusters(run.records, judge); // also frees the dot entries
        const bool placed = volume && best > 0 && run.offset >= chosen.base;
        // The cluster number is the folder id that the entries get as parent. Example: offset
        // 1089536 with base 1048576 and 4096-byte clusters gives 10. A run that starts no
        // directory stays with the one before it, unless there is none yet.
        if (placed && (run.startsDir || directory == 0))
            directory = (run.offset - chosen.base) / chosen.clusterSize;
        for (MFileRecord *r : run.records) {
            if (!volume) {
                r->Release("MFat32Format::PlaceForeignRuns", __LINE__);
                continue;
            }
            if (placed) {
                r->parentId = directory;
                // ParseRun took one sector as a cluster for these entries, so the length is
                // counted anew, rounded up. Example: 10000 bytes in 4096-byte clusters give 3.
                // Only a single run is changed this way.
                if (r->extents && !r->extents->next && r->extents->type == MEXT_RUN && r->extents->payload)
                    static_cast<MRunPayload *>(r->extents->payload)->count =
                        (r->Size + chosen.clusterSize - 1) / chosen.clusterSize;
            } else {
                ListWithoutData(r);
                r->parentId = MID_ASK_NO_PARENT;
            }
            SettleFatChain(volume, r);
            Post(volume, r);
        }
    }
    if (ownAgain)
        HandleFiles();
}

bool MFat32Format::InRootChain(quint64 o)
{
    // The root cluster number sits in bytes 44 to 47 of a FAT32 boot sector, hence the 48.
    if (!m_fat32 || m_boot.size() < 48)
        return false;
    const quint32 root = MFAT::BootSector::Parse(MByteView(m_boot.constData(), size_t(m_boot.size()))).rootCluster;
    const quint64 cluster = m_device->OffsetToCluster(o);
    if (cluster < 2 || cluster > 0xFFFFFFFFULL || o < m_device->GetStartOffset())
        return false;
    auto it = m_clusterOwner.constFind(quint32(cluster));
    // MapClusterChain stores a chain's first cluster as the owner of each of its clusters, so the
    // root's chain is the one whose value is the root cluster.
    return it != m_clusterOwner.constEnd() && it.value() == root;
}

// Records for each cluster of the chain that it belongs to the directory starting at first. Zero
// ends the walk; when m_device is not an MDevice, only the first cluster is mapped.
void MFat32Format::MapClusterChain(quint32 first)
{
    quint32 c = first;
    // A chain cannot be longer than the volume has clusters; a loop shows up
    // as a cluster met twice.
    while (c != 0) {
        if (m_clusterOwner.contains(c)) {
            // Empties the whole map, not just this chain. ParseRun then falls back on the folder
            // its caller passes.
            m_clusterOwner.clear();
            return;
        }
        m_clusterOwner.insert(c, first);
        if (!m_fat32)
            return;
        auto *device = dynamic_cast<MDevice *>(m_device);
        c = device ? MFAT::LookupFatEntry(device, c) : 0;
    }
}

// Posts the collected records, one for each start cluster, after repairing those clusters. The
// repair must come first, because the records are grouped by id, which for them is the start
// cluster.
void MFat32Format::HandleFiles()
{
    if (m_collected.isEmpty())
        return;
    // Also frees the "." and ".." records the directories gave.
    if (auto *device = dynamic_cast<MDevice *>(m_device))
        MFAT::FixFat32StartCluster(device, m_collected);
    else
        MFAT::FixStartClusters(m_collected, {});
    QList<MFileRecord *> records;
    records.swap(m_collected);
    QMap<quint64, QList<MFileRecord *>> groups;
    QList<MFileRecord *> survivors;
    for (MFileRecord *r : records) {
        if (IsFolderRecord(r))
            m_folderIds.insert(r->id);
        // Empty files share cluster 0; each of them is a file of its own.
        if (r->id == 0)
            survivors.append(r);
        else
            groups[r->id].append(r);
    }
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        // The last live record wins, or the last of all when each is deleted. Example: live A,
        // deleted B and live C on cluster 50 leave C.
        MFileRecord *keep = nullptr;
        for (MFileRecord *r : it.value()) {
            if (!IsDeletedRecord(r))
                keep = r;
        }
        if (!keep)
            keep = it.value().last();
        for (MFileRecord *r : it.value()) {
            if (r != keep)
                r->Release("MFat32Format::HandleFiles", __LINE__);
        }
        survivors.append(keep);
    }
    const QSet<const MFileRecord *> tree = OwnTree(survivors);
    // The set holds bare pointers, some to records already released. Left in place, a new record
    // at an old address would pass for an anchored one.
    m_anchored.clear();
    for (MFileRecord *r : survivors) {
        SettleFatChain(m_device, r);
        Post(m_device, r, tree.contains(r) ? MPost_VolumeTree : MPost_Scan);
    }
}

// Finds the records reachable from the root through live folders. Empty when nothing is anchored,
// as on FAT32, where ScanKnownVolume anchors no record.
QSet<const MFileRecord *> MFat32Format::OwnTree(const QList<MFileRecord *> &records)
{
    QSet<const MFileRecord *> tree;
    if (m_anchored.isEmpty())
        return tree;
    // The set outlives the batch: files posted later can still join through a folder reached in an
    // earlier one.
    if (m_treeFolders.isEmpty()) {
        MFileManager *fm = Manager(m_device);
        m_treeFolders.insert(fm ? fm->GetRootId() : 0);
    }
    // A live folder listed in a folder of the tree joins it; the walk goes
    // on until no folder joins, so the order of the records does not matter.
    for (bool grew = true; grew;) {
        grew = false;
        for (const MFileRecord *r : records) {
            if (tree.contains(r) || !m_anchored.contains(r) || !m_treeFolders.contains(r->parentId))
                continue;
            tree.insert(r);
            // A deleted folder is itself part of the tree but does not open it to its contents.
            // Each further pass needs a folder not yet in the set, so the loop ends.
            if (IsFolderRecord(r) && !IsDeletedRecord(r) && r->id != 0 && !m_treeFolders.contains(r->id)) {
                m_treeFolders.insert(r->id);
                grew = true;
            }
        }
    }
    return tree;
}

// Collects entries with no geometry to check them against. Nothing is posted at once; each record
// waits in m_pending until its volume is known.
void MFat32Format::ScanUnknownVolume(quint64 offset, IMAnalyzeBuffer *buffer)
{
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    quint64 folder = 0;
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return;
        }
        const quint64 o = offset + quint64(i) * ss;
        const quint8 *sector = buffer->SectorAt(i);
        if (!sector)
            break;
        const quint32 readable = buffer->ReadableSectorsFrom(i) * ss;
        if (readable == 0)
            continue;
        // Comes before the parsing because it may set m_tag and m_rootSectors, both used for this
        // very sector.
        FindVolume(o, sector, ss);
        bool isRoot = false;
        if (m_rootSectors.contains(o)) {
            // The root directory of a volume whose boot sector was met: its
            // first sector need not look like a directory (a label without
            // a date).
            MFileManager *fm = Manager(m_device);
            folder = fm ? fm->GetRootId() : 0;
            m_folderSectors.insert(folder, {o, 0});
        } else if (MFAT::IsDirectoryCluster(sector, ss, &isRoot)) {
            NoteDirectory(o, sector, ss, &folder, false);
        } else {
            continue;
        }
        QList<MFileRecord *> found;
        const quint32 used = ParseRun(o, sector, readable, folder, false, &found);
        for (MFileRecord *r : found) {
            if (IsFolderRecord(r))
                m_folderIds.insert(r->id);
            else if (m_table.IsOpen())
                m_table.ExpandChain(r);
            // From here m_pending holds the record, until AssignPending posts it or ReleasePending
            // frees it.
            m_pending.append({r, o, m_tag});
        }
        const quint32 sectors = qMax<quint32>((used + ss - 1) / ss, 1);
        if (used)
            buffer->Mark(i, qMin(sectors, count - i), true);
        i += sectors - 1;
    }
    // True when the buffer starts on a multiple of 1 GiB (the low 30 bits are zero). Only matches
    // by tag are made at this point; matching by range waits for a root directory or the end.
    if ((offset & 0x3FFFFFFFULL) == 0)
        AssignPending(false);
}

// Makes a volume for a geometry unless one is already known at the same place. Zero sizes and a
// full count of volumes end it without a new one.
void MFat32Format::AddVolume(const MDeviceGeometry &g, bool fromBoot)
{
    for (MDeviceGeometry *v : m_volumes) {
        const bool same = v->rangeStart == g.rangeStart || (g.rangeStart != 0 && v->startOffset == g.rangeStart) ||
                          (g.startOffset != 0 && (v->rangeStart == g.startOffset || v->startOffset == g.startOffset));
        if (!same)
            continue;
        if (fromBoot && !v->claimed && v->device) {
            v->claimed = 1;
            MDeviceGeometry moved = g;
            moved.device = v->device;
            moved.rangeStart += m_base;
            moved.rangeEnd += m_base;
            v->device->SetGeometry(moved);
        }
        return;
    }
    if (g.clusterSize == 0 || g.size == 0 || m_made >= kMaxVolumes)
        return;
    IMDevice *child = MakeVolume(g.rangeStart, g.rangeEnd, g.clusterSize, g.startOffset, g.fileSystemType, 0);
    if (!child)
        return;
    ++m_made;
    MDeviceGeometry made = RelativeGeometry(child);
    made.clusterSize = g.clusterSize;
    made.startOffset = g.startOffset;
    made.fileSystemType = g.fileSystemType;
    made.claimed = 1;
    int at = 0;
    // Keeps the list ordered by falling range start. AssignPending takes the first match, so where
    // ranges overlap the volume starting nearest before the entry wins: with starts 500 and 100,
    // an entry at 600 goes to the one at 500.
    while (at < m_volumes.size() && m_volumes.at(at)->rangeStart > made.rangeStart)
        ++at;
    m_volumes.insert(at, new MDeviceGeometry(made));
    m_found = true;
}

// Looks for a volume in two ways: a verified boot sector, or the distances between "." entries.
// Returns true only when a volume was added, but may change m_tag, the samples and the pending
// list even when it returns false.
bool MFat32Format::FindVolume(quint64 o, const quint8 *sector, quint32 ss)
{
    if (!(m_mode || !m_found) || !sector || ss < 512)
        return false;
    if (MFAT::BootSector::Parse(MByteView(sector, ss)).signature) {
        MDeviceGeometry g;
        if (MFAT::VerifyFat32BootSector(m_device, o, sector, ss, &g) ||
            MFAT::VerifyFat16BootSector(m_device, o, sector, ss, &g)) {
            // Set also when the volume is already listed, so that records read from here on carry
            // its tag.
            m_tag = VolumeTag(g);
            if (g.fileSystemType == MFS_FAT32 && m_rootSectors.size() < kMaxVolumes) {
                const quint32 root = MFAT::BootSector::Parse(MByteView(sector, ss)).rootCluster;
                if (root >= 2)
                    m_rootSectors.insert(g.rangeStart + g.startOffset + quint64(root) * g.clusterSize);
            }
            const int before = m_volumes.size();
            AddVolume(g, true);
            return m_volumes.size() > before;
        }
    }
    bool isRoot = false;
    if (!MFAT::IsDirectoryCluster(sector, ss, &isRoot))
        return false;
    if (isRoot) {
        // A root directory means that another volume may begin here. Records read after it no
        // longer carry the former tag, and those waiting are handed out now, by tag first.
        m_tag = kNoTag;
        AssignPending(false);
        AssignPending(true);
        return false;
    }
    quint32 parent = 0, own = 0;
    if (!m_isPartition || !MFAT::ReadDotEntries(sector, ss, &parent, &own))
        return false;
    m_samples.append({parent, own, o});
    if (m_samples.size() < 6)
        return false;
    // Three overlapping triples must agree on one cluster size and one
    // position of cluster 0.
    quint64 size = 0, base = 0;
    bool ok = true;
    for (int t = 0; t < 3 && ok; ++t) {
        const DotSample &a = m_samples.at(t), &m = m_samples.at(t + 1), &b = m_samples.at(t + 2);
        // Clusters must rise strictly, which also keeps the divisions below from dividing by zero,
        // and offsets must not fall, or the unsigned differences would wrap.
        if (m.own == a.own || m.own == b.own || m.own < a.own || b.own < m.own || m.offset < a.offset ||
            b.offset < m.offset) {
            ok = false;
            break;
        }
        // Example: clusters 10, 14 and 20 at 1089536, 1105920 and 1130496 give 16384 / 4 = 4096
        // and 24576 / 6 = 4096. The sizes agree, and cluster 0 lies at 1105920 - 14 * 4096 =
        // 1048576.
        const quint64 e1 = (m.offset - a.offset) / (m.own - a.own);
        const quint64 e2 = (b.offset - m.offset) / (b.own - m.own);
        if (e1 != e2 || e1 == 0 || e1 % 512 != 0 || e1 > 0xFFFFFFFFULL || quint64(m.own) * e1 > m.offset) {
            ok = false;
            break;
        }
        const quint64 d = m.offset - quint64(m.own) * e1;
        if (t == 0) {
            size = e1;
            base = d;
        } else if (e1 != size || d != base) {
            ok = false;
        }
    }
    // Dropped whether they agreed or not: the next attempt needs six new entries.
    m_samples.clear();
    if (!ok)
        return false;
    // Equal to VolumeTag of the geometry built below, whose startOffset is 0; AssignPending relies
    // on that equality.
    m_tag = base;
    MDeviceGeometry g;
    g.rangeStart = base;
    g.size = m_deviceSize;
    g.rangeEnd = base + m_deviceSize;
    g.startOffset = 0;
    g.clusterSize = quint32(size);
    g.fileSystemType = MFS_FAT32;
    const int before = m_volumes.size();
    AddVolume(g, false);
    return m_volumes.size() > before;
}

// Hands waiting records to the volumes found, by equal tag or by the range that holds the entry's
// offset. Records without a match stay in the list for a later call.
void MFat32Format::AssignPending(bool byRange)
{
    if (m_pending.isEmpty() || m_volumes.isEmpty())
        return;
    const quint64 deviceCluster = m_device->GetClusterSize() ? m_device->GetClusterSize() : m_sectorSize;
    QList<MPendingRecord> rest;
    for (const MPendingRecord &p : m_pending) {
        MDeviceGeometry *target = nullptr;
        for (MDeviceGeometry *g : m_volumes) {
            const bool match = byRange ? (g->rangeStart <= p.offset && p.offset < g->rangeEnd)
                                       : (p.tag == VolumeTag(*g));
            if (match && g->device) {
                target = g;
                break;
            }
        }
        if (!target) {
            rest.append(p);
            continue;
        }
        if (target->clusterSize && target->clusterSize != deviceCluster) {
            for (MExtentNode *node = p.record->extents; node; node = node->next) {
                if (node->type != MEXT_RUN || !node->payload)
                    continue;
                auto *run = static_cast<MRunPayload *>(node->payload);
                // The run was counted in the reading device's clusters and is converted to the
                // target's, rounded up. Example: 20 clusters of 512 bytes are 10240 bytes, or 3
                // clusters of 4096.
                run->count = (run->count * deviceCluster + target->clusterSize - 1) / target->clusterSize;
            }
        }
        SettleFatChain(target->device, p.record);
        Post(target->device, p.record);
    }
    m_pending = rest;
}

// Posts what still waits, unless the scan was cancelled; the releasing below happens in both
// cases. HandleFiles goes first because it fills m_folderIds, which the loop over folder sectors
// reads.
bool MFat32Format::AnalyzeFinish(bool)
{
    if (!Cancelled()) {
        if (m_known) {
            HandleFiles();
            PlaceForeignRuns();
        }
        for (auto it = m_folderSectors.constBegin(); it != m_folderSectors.constEnd(); ++it) {
            if (it.key() == 0 || m_folderIds.contains(it.key()))
                continue;
            MFileRecord *r = NewFileRecord();
            if (!r)
                break;
            r->Name = QStringLiteral("Folder_%1").arg(it.key());
            r->id = it.key();
            r->Attribute = MATTR_FOLDER;
            r->parentId = MID_ASK_NO_PARENT;
            r->entryOffset = it.value().offset;
            m_pending.append({r, it.value().offset, m_tag});
        }
        // The exact match by tag comes first; the range then takes what is left.
        AssignPending(false);
        AssignPending(true);
    }
    m_folderSectors.clear();
    m_folderIds.clear();
    m_anchored.clear();
    m_treeFolders.clear();
    ReleaseForeign("MFat32Format::AnalyzeFinish");
    for (MFileRecord *r : m_collected)
        r->Release("MFat32Format::AnalyzeFinish", __LINE__);
    m_collected.clear();
    // Records that no volume claimed end here.
    ReleasePending("MFat32Format::AnalyzeFinish");
    WakeVolumes();
    return true;
}

void MFat32Format::ReleaseForeign(const char *why)
{
    for (ForeignRun &run : m_foreign)
        for (MFileRecord *r : run.records)
            r->Release(why, __LINE__);
    m_foreign.clear();
    // Reset together with the list, so that the cap on held-back records counts from zero again.
    m_foreignRecords = 0;
}

// Drops the volumes and the waiting records. Both scan ways call it when they see a cancel, and
// then return at once because the lists they were filling are gone.
void MFat32Format::Clear()
{
    ReleaseForeign("MFat32Format::Clear");
    DropVolumes();
    ReleasePending("MFat32Format::Clear");
    for (MFileRecord *r : m_collected)
        r->Release("MFat32Format::Clear", __LINE__);
    m_collected.clear();
    m_anchored.clear();
    m_treeFolders.clear();
}

#include "deepscan/format/MRawScan.h"

#include <cstring>

#include "device/MBytes.h"
#include "device/MDevice.h"
#include "filemodel/MFileManager.h"
#include "device/MPartitionTable.h"
#include "deepscan/MScanFactory.h"
#include "device/exfat/MExFat.h"
#include "device/fat/MFat.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSBootSector.h"

namespace {
using MBytes::IsPowerOfTwo;
bool Recognised(qint32 fs) { return fs != 0 && fs != MFS_ZERO && fs != MFS_FreeSpace; }

// The first eight bytes of a FAT32 FAT: media entry 0x0FFFFFF8, then the
// end-of-chain entry of cluster 1, which Windows writes as 0xFFFFFFFF and
// mkfs.vfat as 0x0FFFFFFF.
bool BeginsFat32(const quint8 *s)
{
    static const quint8 media[4] = {0xF8, 0xFF, 0xFF, 0x0F};
    if (std::memcmp(s, media, 4) != 0 || s[4] != 0xFF || s[5] != 0xFF || s[6] != 0xFF)
        return false;
    return s[7] == 0xFF || s[7] == 0x0F;
}

// The first sixteen bytes of an exFAT or FAT16 FAT.
bool BeginsFat16OrExfat(const quint8 *s)
{
    if (s[0] != 0xF8)
        return false;
    for (int i = 1; i < 16; ++i)
        if (s[i] != 0xFF)
            return false;
    return true;
}

} // namespace

MRawScan::MRawScan(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MRawScan")
{
    m_disk = device;
    for (int guard = 0; m_disk && m_disk->GetParent() && guard < 64; ++guard)
        m_disk = m_disk->GetParent();
}

MRawScan::~MRawScan() { ReleaseAll(); }

bool MRawScan::DiskOffset(quint64 absolute, quint32 bytes, quint64 *offset) const
{
    if (!m_disk)
        return false;
    quint64 start = 0, end = 0;
    m_disk->GetRange(&start, &end);
    if (absolute < start || absolute - start + bytes > m_disk->GetSize())
        return false;
    *offset = absolute - start;
    return true;
}

bool MRawScan::ReadDisk(quint64 absolute, void *out, quint32 bytes) const
{
    quint64 offset = 0;
    return DiskOffset(absolute, bytes, &offset) && m_disk->Read(offset, out, bytes, 0, false);
}

bool MRawScan::ReadDiskSalvaged(quint64 absolute, void *out, quint32 bytes, MUnreadable *unreadable) const
{
    quint64 offset = 0;
    return DiskOffset(absolute, bytes, &offset) && ReadSalvaged(m_disk, offset, out, bytes, unreadable);
}

void MRawScan::ScanVolume(IMDevice *volume)
{
    if (auto *d = dynamic_cast<MDevice *>(volume))
        d->LoadVolumeLabel();
    IMScanFactory *factory = GetScanFactoryInstance();
    IMScan *scan = factory ? factory->CreateScan(volume, m_callback, ScanType_Delete, 0) : nullptr;
    if (!scan)
        return;
    if (m_callback)
        m_callback->SetScanFinished(false);
    // A FAT16 volume is listed by a deep scan of its own, which starts the
    // carved-file numbering afresh: the carving around this search goes on
    // with its own numbers.
    const quint64 carvedIds = DeepIdCounter();
    scan->Run();
    SetDeepIdCounter(qMax(carvedIds, DeepIdCounter()));
    if (m_callback)
        m_callback->SetScanFinished(true);
    scan->Release();
    if (MFileManager *fm = Manager(volume))
        fm->FinishTree();
    m_quickScanned.insert(volume);
}

bool MRawScan::ListedByOwnScan(IMDevice *volume, const MFileRecord *record)
{
    if (!IsFileRecord(record) || !m_quickScanned.contains(volume))
        return false;
    auto listed = m_listedFiles.find(volume);
    if (listed == m_listedFiles.end()) {
        // Taken once, before any raw record reaches the volume: its tree
        // then holds what its own scan found, and nothing is linked into it
        // meanwhile (the scan's tree was finished).
        // A FAT16 volume's scan lists its files on a work volume below it.
        QSet<QPair<quint64, quint64>> files;
        QList<IMDevice *> lists{volume};
        for (IMDevice *c = volume->GetFirstChild(); c && lists.size() < 8; c = c->GetNextSibling())
            lists.append(c);
        for (IMDevice *device : lists) {
            IMFileManager *fm = device->GetFileManager();
            MFileID root = 0;
            QList<MFileID> folders;
            if (fm && fm->GetRoot(&root))
                folders.append(root);
            while (!folders.isEmpty()) {
                MFileID child = 0;
                for (bool more = fm->GetFirstChild(folders.takeLast(), &child); more && child;
                     more = fm->GetNextSibling(child, &child)) {
                    const MFileRecord *r = MFileRecord::FromId(child);
                    if (IsFolderRecord(r))
                        folders.append(child);
                    else
                        files.insert({r->id & ~MID_FILE_TAG, r->Size});
                }
            }
        }
        listed = m_listedFiles.insert(volume, files);
    }
    return listed->contains({record->id, record->Size});
}

bool MRawScan::ListedByAnyOwnScan(quint32 type, const MFileRecord *record)
{
    for (IMDevice *v : m_found)
        if (Compatible(v, type) && ListedByOwnScan(v, record))
            return true;
    return false;
}

bool MRawScan::VolumeStructuresAt(quint64 start, const quint8 *b, qint32 type, quint64 clusterSize) const
{
    quint8 head[8] = {};
    const quint64 ss = m_sectorSize;
    const MBytes::Reader sector(b, 512);
    switch (type) {
    case MFS_NTFS: { // $MFT's first record
        ntfs::BootSector boot;
        return ntfs::ReadBootFields(sector, &boot) && ReadDisk(start + boot.mftCluster * clusterSize, head, 8)
               && std::memcmp(head, "FILE", 4) == 0;
    }
    case MFS_FAT32: // the first FAT, after the reserved sectors
        return ReadDisk(start + ss * MFAT::BootSector::Parse(sector).reservedSectors, head, 8) && head[0] == b[21]
               && head[1] == 0xFF && head[2] == 0xFF && head[3] == 0x0F;
    case MFS_FAT16: // the same with 16-bit entries
        return ReadDisk(start + ss * MFAT::BootSector::Parse(sector).reservedSectors, head, 8) && head[0] == b[21]
               && head[1] == 0xFF && head[3] >= 0x7F;
    case MFS_ExFAT: // the first FAT at its sector offset
        return ReadDisk(start + ss * MEXFAT::BootSector::Parse(sector).fatOffset, head, 8) && head[0] == 0xF8
               && head[1] == 0xFF && head[2] == 0xFF && head[3] == 0xFF && head[4] == 0xFF && head[5] == 0xFF
               && head[6] == 0xFF && head[7] == 0xFF;
    default:
        return false;
    }
}

bool MRawScan::SkipListed(quint64 start, quint64 size) const
{
    for (IMDevice *s : m_skip) {
        quint64 a = 0, b = 0;
        s->GetRange(&a, &b);
        if (a == start && s->GetSize() == size)
            return true;
    }
    return false;
}

bool MRawScan::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    if (!buffer || !m_device || buffer->SectorSize() < 512)
        return true;
    if (!m_started) {
        m_started = true;
        ScanExistingPartitions();
    }
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    bool found = false;
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled())
            return true;
        const quint8 *s = buffer->SectorAt(i);
        if (!s)
            continue;
        if (buffer->IsUnreadable(i)) {
            // Nothing is taken from a sector the disk could not read, and a
            // record whose first half came before it is torn.
            m_pendingFile.clear();
            continue;
        }
        const quint64 o = offset + quint64(i) * ss;
        if (CheckBootSector(o, s)) {
            found = true;
            continue;
        }
        if (CheckNtfsSector(o, s, &found))
            continue;
        if (CheckFatDirectory(o, s, &found))
            continue;
        CheckExfatDirectory(o, s, &found);
    }
    if (!found || Cancelled())
        return true;
    BuildBootSectors();
    MountFoundVolumes();
    CreateVolumes(MFS_ExFAT);
    CreateVolumes(MFS_FAT32);
    CreateVolumes(MFS_NTFS);
    if (!m_found.isEmpty()) {
        HandOverRecords(MFS_NTFS, false);
        HandOverRecords(MFS_ExFAT, false);
        HandOverRecords(MFS_FAT32, false);
    }
    return true;
}

bool MRawScan::CheckBootSector(quint64 o, const quint8 *s)
{
    const quint32 ss = m_sectorSize;
    // FAT16 (sticks and cards up to 4 GB) is found as the others are; a
    // 12-bit FAT is not read.
    if (s[510] == 0x55 && s[511] == 0xAA
        && (std::memcmp(s + 3, "NTFS", 4) == 0 || std::memcmp(s + 82, "FAT3", 4) == 0
            || std::memcmp(s + 3, "EXFA", 4) == 0 || std::memcmp(s + 54, "FAT16", 5) == 0)) {
        if (m_boot.size() < kMaxCandidates)
            m_boot.append({Absolute(o), QByteArray(reinterpret_cast<const char *>(s), int(ss))});
        return true;
    }
    if (BeginsFat32(s)) {
        if (m_fat32Starts.size() < kMaxVolumeCandidates)
            m_fat32Starts.append(Absolute(o));
        return true;
    }
    return BeginsFat16OrExfat(s);
}

void MRawScan::ScanExistingPartitions()
{
    QList<IMDevice *> fresh;
    MPartitionTable table;
    QList<MPartitionInfo> entries;
    if (table.Open(m_device))
        table.GetPartitions(&entries);
    if (entries.isEmpty() && m_isPartition && m_device->GetBootSectorOverride()) {
        quint64 start = 0, end = 0;
        m_device->GetRange(&start, &end);
        if (IMDevice *v = m_device->GetOrCreatePartition(start, end)) {
            v->SetDisplayName(m_device->GetDisplayName());
            if (MFileManager *fm = Manager(v))
                fm->SetCallback(m_callback);
            fresh.append(v);
        }
    }
    const quint64 ss = table.SectorSize() ? table.SectorSize() : m_sectorSize;
    for (const MPartitionInfo &e : entries) {
        IMDevice *v = m_device->GetOrCreatePartition(m_base + ss * e.start, m_base + ss * e.end);
        if (!v)
            continue;
        if (!Recognised(v->GetFileSystemType()))
            continue; // a child of the work device; it lists nothing
        if (MFileManager *fm = Manager(v))
            fm->SetCallback(m_callback);
        // The probe that recognised it read its boot sector.
        if (v->GetBootSectorOverride())
            fresh.append(v);
        else
            m_skip.append(v);
    }
    for (IMDevice *v : fresh) {
        if (Cancelled())
            break;
        ScanVolume(v);
        m_found.append(v);
    }
    if (m_callback)
        m_callback->SetScanFinished(false);
}

void MRawScan::BuildBootSectors()
{
    // A listed partition whose boot sector fails is a volume we cannot tell
    // apart from a lost one: writing boot sectors then would risk a second,
    // wrong volume over the same clusters.
    if (!m_skip.isEmpty())
        return;
    BuildExfatBootSectors();
    BuildFat32BootSectors();
    BuildNtfsBootSectors();
}

namespace {
// What a boot sector says of its volume, read by the text it carries.
struct BootGeometry {
    qint32 marker = 0;        // the file system its text names
    quint64 start = 0;        // from the hidden-sectors / partition-offset field
    quint64 length = 0;
    quint64 clusterSize = 0;
    quint64 startOffset = 0;  // cluster 0, from the volume start
    quint64 backup = 0;       // where the copy of this sector lies, from the start
};

// Each file system's boot sector is read by its own parser; the sizes count
// the device's sectors, as the search found the sector on this device.
bool ReadGeometry(const quint8 *b, quint64 ss, BootGeometry *g)
{
    const MBytes::Reader sector(b, 512);
    if (std::memcmp(b + 3, "NTFS", 4) == 0) {
        ntfs::BootSector boot;
        if (!ntfs::ReadBootFields(sector, &boot))
            return false;
        g->marker = MFS_NTFS;
        g->start = ss * boot.hiddenSectors;
        g->length = ss * boot.totalSectors;
        g->clusterSize = ss * boot.sectorsPerCluster;
        g->backup = g->length; // the sector after the counted ones
    } else if (std::memcmp(b + 82, "FAT3", 4) == 0) {
        const MFAT::BootSector boot = MFAT::BootSector::Parse(sector);
        g->marker = MFS_FAT32;
        g->start = ss * boot.hiddenSectors;
        g->length = ss * boot.totalSectors;
        g->clusterSize = ss * boot.sectorsPerCluster;
        const quint64 dataStart = ss * (quint64(boot.fatCount) * boot.sectorsPerFat32 + boot.reservedSectors);
        if (dataStart < 2 * g->clusterSize)
            return false;
        g->startOffset = dataStart - 2 * g->clusterSize;
        g->backup = ss * boot.backupBootSector;
    } else if (std::memcmp(b + 3, "EXFA", 4) == 0) {
        const MEXFAT::BootSector boot = MEXFAT::BootSector::Parse(sector);
        if (boot.sectorShift > 12 || boot.clusterShift > 25)
            return false;
        g->marker = MFS_ExFAT;
        g->start = ss * boot.partitionOffset;
        g->length = ss * boot.volumeLength;
        g->clusterSize = boot.ClusterSize();
        const quint64 heap = ss * boot.heapOffset;
        if (heap < 2 * g->clusterSize)
            return false;
        g->startOffset = heap - 2 * g->clusterSize;
        g->backup = 12 * ss;
    } else if (std::memcmp(b + 54, "FAT16", 5) == 0) {
        const MFAT::BootSector boot = MFAT::BootSector::Parse(sector);
        MFAT::Layout layout;
        if (boot.bytesPerSector == 0 || boot.bytesPerSector % 512 != 0
            || !MFAT::Fat16Layout(boot, quint32(ss), &layout))
            return false;
        g->marker = MFS_FAT16;
        g->start = ss * boot.hiddenSectors;
        g->length = layout.volumeBytes;
        g->clusterSize = layout.clusterSize;
        g->startOffset = layout.startOffset;
        g->backup = 0; // FAT16 keeps no copy
    } else {
        return false;
    }
    return g->clusterSize != 0 && g->clusterSize <= 0xFFFFFFFFULL && g->length != 0
           && g->start + g->length > g->start;
}

// Points the sector's start field at where the volume really lies.
void SetStartField(QByteArray *sector, qint32 marker, quint64 start, quint64 ss)
{
    if (marker == MFS_ExFAT)
        MBytes::PutLe(sector->data(), 64, start / ss, 8);
    else
        MBytes::PutLe(sector->data(), 28, start / ss, 4);
}
} // namespace

void MRawScan::MountFoundVolumes()
{
    QList<IMDevice *> fresh;
    const quint64 ss = m_sectorSize;
    const bool partitionWithFs = m_isPartition && Recognised(m_device->GetFileSystemType());
    for (const MBootCandidate &c : m_boot) {
        if (m_mounted >= kMaxMounted || Cancelled())
            break;
        if (c.bytes.size() < 512)
            continue;
        QByteArray sector = c.bytes;
        BootGeometry g;
        if (!ReadGeometry(reinterpret_cast<const quint8 *>(sector.constData()), ss, &g))
            continue;
        quint64 start = g.start;
        if (partitionWithFs) {
            start = m_base;
        } else if (c.offset != g.start && (g.backup == 0 || c.offset != g.start + g.backup)) {
            // The start the sector names disagrees with where it lies: volumes
            // formatted without knowing their partition's place (or moved
            // since) keep a stale hidden-sectors field. The volume is where
            // its own structures are: behind this sector as the primary, or
            // in front of it as the copy. A look-alike with neither is dropped.
            const quint8 *b = reinterpret_cast<const quint8 *>(sector.constData());
            if (VolumeStructuresAt(c.offset, b, g.marker, g.clusterSize))
                start = c.offset;
            else if (g.backup && c.offset >= g.backup
                     && VolumeStructuresAt(c.offset - g.backup, b, g.marker, g.clusterSize))
                start = c.offset - g.backup;
            else
                continue;
            // The checks below and the mounted volume read the sector as
            // describing the place where the volume was found.
            SetStartField(&sector, g.marker, start, ss);
        }
        const quint8 *b = reinterpret_cast<const quint8 *>(sector.constData());
        qint32 type = 0;
        if (MNTFS::CheckBootSector(m_device, b, quint32(sector.size())))
            type = MFS_NTFS;
        else if (MFAT::CheckBootSector32(m_device, b))
            type = MFS_FAT32;
        else if (MEXFAT::CheckBootSector(m_device, b))
            type = MFS_ExFAT;
        else if (g.marker == MFS_FAT16 && VolumeStructuresAt(start, b, MFS_FAT16, g.clusterSize))
            type = MFS_FAT16;
        if (type == 0)
            continue;
        const quint64 end = start + g.length;
        if (SkipListed(start, g.length))
            continue;
        bool listed = false;
        for (IMDevice *v : m_found) {
            quint64 a = 0, e = 0;
            v->GetRange(&a, &e);
            listed = listed || a == start || a + v->GetStartOffset() == start + g.startOffset;
        }
        if (listed)
            continue;
        IMDevice *v = m_device->CreatePartition(start, end, quint32(g.clusterSize), g.startOffset, type);
        if (!v)
            continue;
        v->SetBootSectorOverride(b, qint32(ss), true);
        if (MFileManager *fm = Manager(v))
            fm->SetCallback(m_callback);
        ++m_mounted;
        m_found.append(v);
        fresh.append(v);
    }
    m_boot.clear();
    for (IMDevice *v : fresh) {
        if (Cancelled())
            break;
        ScanVolume(v);
    }
    if (!fresh.isEmpty() && m_callback)
        m_callback->SetScanFinished(false);
}

void MRawScan::AddVote(QList<MVolumeCandidate> *candidates, quint64 start, quint32 clusterSize, quint64 voter,
                       quint32 type)
{
    for (MVolumeCandidate &c : *candidates) {
        if (c.start == start) {
            ++c.votes;
            c.lastVote = voter;
            return;
        }
    }
    if (candidates->size() >= kMaxVolumeCandidates)
        return;
    MVolumeCandidate c;
    c.start = start;
    c.lastVote = voter;
    c.clusterSize = clusterSize;
    c.votes = 1;
    c.type = type;
    candidates->append(c);
}

void MRawScan::VoteGeometry(const QList<MDirCandidate> &dirs, QList<MVolumeCandidate> *candidates, quint32 type)
{
    if (dirs.size() < 2)
        return;
    const MDirCandidate &l = dirs.last();
    const MDirCandidate &p = dirs.at(dirs.size() - 2);
    if (l.cluster == p.cluster)
        return;
    const qint64 bytes = qint64(l.offset) - qint64(p.offset);
    const qint64 clusters = qint64(l.cluster) - qint64(p.cluster);
    // Cluster sizes are powers of two of at least a sector; a spacing that
    // is not one (or does not divide) belongs to two different volumes, and
    // a geometry made from it would read the wrong bytes.
    if (bytes % clusters != 0)
        return;
    const qint64 d = bytes / clusters;
    if (d < qint64(m_sectorSize) || d > 0x7FFFFFFF || !IsPowerOfTwo(quint64(d)))
        return;
    const quint64 before = quint64(l.cluster) * quint64(d);
    if (before > l.offset)
        return;
    AddVote(candidates, l.offset - before, quint32(d), l.offset, type);
}

QList<MFileRecord *> *MRawScan::RecordsOf(quint32 type)
{
    switch (type) {
    case MFS_NTFS: return &m_ntfsRecords;
    case MFS_FAT32: return &m_fatRecords;
    case MFS_ExFAT: return &m_exfatRecords;
    default: return nullptr;
    }
}

QList<MVolumeCandidate> *MRawScan::CandidatesOf(quint32 type)
{
    switch (type) {
    case MFS_NTFS: return &m_ntfsCandidates;
    case MFS_FAT32: return &m_fatCandidates;
    case MFS_ExFAT: return &m_exfatCandidates;
    default: return nullptr;
    }
}

const QList<MVolumeCandidate> &MRawScan::Candidates(quint32 type) const
{
    static const QList<MVolumeCandidate> none;
    const QList<MVolumeCandidate> *list = const_cast<MRawScan *>(this)->CandidatesOf(type);
    return list ? *list : none;
}

void MRawScan::CreateVolumes(quint32 type)
{
    QList<MVolumeCandidate> *candidates = CandidatesOf(type);
    if (!candidates)
        return;
    const quint64 rootId = type == MFS_NTFS ? 5 : 2;
    quint64 rangeStart = 0, rangeEnd = 0;
    m_device->GetRange(&rangeStart, &rangeEnd);
    for (MVolumeCandidate &c : *candidates) {
        if (c.done || c.votes < 5)
            continue;
        c.done = true;
        bool listed = false;
        for (IMDevice *v : m_found) {
            quint64 a = 0, e = 0;
            v->GetRange(&a, &e);
            listed = listed
                     || (v->GetClusterSize() == c.clusterSize && quint32(v->GetFileSystemType()) == type
                         && a + v->GetStartOffset() == c.start);
        }
        if (listed || c.start < rangeStart || c.start >= rangeEnd)
            continue;
        MakeFoundVolume(c.start, rangeEnd, c.clusterSize, type, rootId);
    }
}

IMDevice *MRawScan::MakeFoundVolume(quint64 zero, quint64 end, quint32 clusterSize, quint32 type, quint64 rootId)
{
    if (m_mounted >= kMaxMounted)
        return nullptr;
    IMDevice *v = m_device->CreatePartition(zero, end, clusterSize, 0, qint32(type));
    if (!v)
        return nullptr;
    if (MFileManager *fm = Manager(v)) {
        fm->SetCallback(m_callback);
        fm->SetRootId(rootId);
    }
    ++m_mounted;
    m_found.append(v);
    return v;
}

void MRawScan::SettleFolderCluster(IMDevice *volume, MFileRecord *record)
{
    const auto it = m_folderCandidates.find(record);
    if (it == m_folderCandidates.end())
        return;
    const QList<quint32> candidates = it.value();
    m_folderCandidates.erase(it);
    for (quint32 c : candidates) {
        if (OwnFatDirectoryOn(volume, c)) {
            record->id = c;
            m_fatFolderIds.insert(c);
            return;
        }
    }
}

void MRawScan::Take(IMDevice *volume, MFileRecord *record, quint32 type, quint64 directory)
{
    if (type == MFS_FAT32)
        SettleFolderCluster(volume, record);
    // The raw read meets the directories a volume's quick scan walked too;
    // an entry listed there already (by its long name, in its folder) would
    // come twice, or once more under its 8.3 name when its long-name parts
    // lay in the cluster before.
    if ((type == MFS_FAT32 || type == MFS_ExFAT) && ListedByOwnScan(volume, record)) {
        record->Release("MRawScan::Take", __LINE__);
        return;
    }
    SetParentFromCandidates(volume, record, type, directory);
    if ((type == MFS_FAT32 || type == MFS_ExFAT) && DataOverwritten(volume, record))
        ListWithoutData(record);
    if (type == MFS_NTFS && !FitNtfsRuns(volume, record))
        ListWithoutData(record);
    RemoveFolderRecord(record, type);
    if (type == MFS_FAT32 || type == MFS_ExFAT)
        SettleFatChain(volume, record);
    Post(volume, record);
}

void MRawScan::HandOverRecords(quint32 type, bool final)
{
    if (type == MFS_FAT32 || type == MFS_ExFAT) {
        HandOverRuns(type, final);
        return;
    }
    QList<MFileRecord *> *records = RecordsOf(type);
    if (!records || records->isEmpty())
        return;
    if (final) {
        IMDevice *last = nullptr;
        for (IMDevice *v : m_found)
            if (quint32(v->GetFileSystemType()) == type)
                last = v;
        if (!last)
            return;
        const QList<MFileRecord *> all = *records;
        records->clear();
        for (MFileRecord *r : all)
            Take(last, r, type);
        if (MFileManager *fm = Manager(last)) {
            fm->WakeTreeBuilder();
            fm->FinishTree();
        }
        return;
    }
    const QList<MVolumeCandidate> *candidates = CandidatesOf(type);
    while (!records->isEmpty()) {
        MFileRecord *r = records->first();
        const quint64 o = r->entryOffset;
        IMDevice *below = nullptr;
        bool stopped = false;
        for (IMDevice *v : m_found) {
            if (quint32(v->GetFileSystemType()) != type)
                continue;
            quint64 a = 0, e = 0;
            v->GetRange(&a, &e);
            if (a >= o) {
                stopped = true;
                break;
            }
            below = v;
        }
        if (!below)
            return;
        if (!stopped) {
            // Past the last volume of this type: the record may still belong
            // to a volume further on, unless a vote for this volume came from
            // at or after the record.
            quint64 a = 0, e = 0;
            below->GetRange(&a, &e);
            bool voted = false;
            for (const MVolumeCandidate &c : *candidates)
                voted = voted || (c.start == a && c.lastVote != 0 && c.lastVote >= o);
            if (!voted)
                return;
        }
        records->removeFirst();
        Take(below, r, type);
    }
}

void MRawScan::ParentFromDirCandidates(MFileRecord *record, quint32 type)
{
    // The directory a record lies in is the last directory run that began at
    // or before it. Each file system keeps its own runs: a FAT32 run's
    // cluster says nothing of an exFAT record on the same disk.
    const QList<MDirCandidate> &dirs = type == MFS_ExFAT ? m_exfatDirs : m_fatDirs;
    for (int i = 0; i < dirs.size(); ++i) {
        if (dirs.at(i).offset > record->entryOffset) {
            if (i > 0)
                record->parentId = dirs.at(i - 1).cluster;
            return;
        }
    }
}

void MRawScan::SetParentFromCandidates(IMDevice *volume, MFileRecord *record, quint32 type, quint64 directory)
{
    if (type != MFS_FAT32 && type != MFS_ExFAT)
        return;
    if (directory != 0)
        record->parentId = directory;
    else
        ParentFromDirCandidates(record, type);
    const quint32 cs = volume->GetClusterSize();
    if (record->extents && !record->extents->next && record->extents->type == MEXT_RUN && record->extents->payload
        && cs) {
        auto *run = static_cast<MRunPayload *>(record->extents->payload);
        run->count = (record->Size + cs - 1) / cs;
    }
    const QSet<quint64> &folders = type == MFS_FAT32 ? m_fatFolderIds : m_exfatFolderIds;
    if (!folders.contains(record->parentId)) {
        if (MFileManager *fm = Manager(volume))
            record->parentId = fm->GetRootId();
    }
}

void MRawScan::RemoveFolderRecord(MFileRecord *record, quint32 type)
{
    if (type == MFS_NTFS)
        m_ntfsFolders.removeAll(record);
}

bool MRawScan::AnalyzeFinish(bool)
{
    // The runs still being collected end with the read.
    ProcessFatRun();
    ProcessExfatRun();
    FinishFatGroup();
    if (!m_found.isEmpty())
        HandOverRecords(MFS_NTFS, true);
    // FAT32 and exFAT runs may make volumes of their own at the end.
    HandOverRecords(MFS_ExFAT, true);
    HandOverRecords(MFS_FAT32, true);
    ReleaseAll();
    return true;
}

void MRawScan::ReleaseAll()
{
    // Records no volume took are ours to free: nothing else holds them.
    for (QList<MFileRecord *> *list :
         {&m_ntfsRecords, &m_fatRecords, &m_fatGroup, &m_exfatRecords, &m_fatWaiting, &m_exfatWaiting}) {
        for (MFileRecord *r : *list)
            r->Release("MRawScan::ReleaseAll", __LINE__);
        list->clear();
    }
    for (MNtfsTriple &t : m_triples) {
        if (t.record0)
            t.record0->Release("MRawScan::ReleaseAll", __LINE__);
        if (t.record1)
            t.record1->Release("MRawScan::ReleaseAll", __LINE__);
    }
    m_triples.clear();
    m_ntfsFolders.clear();
    m_lastRecord0 = -1;
    m_indxOwners.clear();
    m_ntfsCandidates.clear();
    m_pendingFile.clear();
    m_fatDirs.clear();
    m_fatRoots.clear();
    m_fatFolderIds.clear();
    m_folderCandidates.clear();
    m_fatCollector.ClearEntryBuffers();
    m_fatCandidates.clear();
    m_exfatDirs.clear();
    m_exfatRoots.clear();
    m_exfatFolderIds.clear();
    m_exfatCollector.ClearEntryBuffers();
    m_exfatCandidates.clear();
    m_exfatRunOf.clear();
    m_exfatRunStarts.clear();
    m_exfatRootRuns.clear();
    m_boot.clear();
    m_fat32Starts.clear();
    m_listedFiles.clear();
    m_inferred.clear();
    // The maps loaded to judge records go; the volumes' own scans load
    // theirs when they need them.
    for (IMDevice *v : std::as_const(m_mapped))
        v->FreeClusterMap();
    m_mapped.clear();
    m_mapTried.clear();
}

// The raw search's FAT32 and exFAT side: directory runs met anywhere on the
// disk become records and directory candidates, the candidates vote on where
// a lost volume's cluster 0 lies, and a root directory with enough
// consistent directories after it gets a boot sector written for it.
#include "deepscan/format/MRawScan.h"

#include <cstring>

#include "device/MBytes.h"
#include "device/MDevice.h"
#include "device/fat/MByteView.h"
#include "device/fat/MFatDevice.h"
#include "device/fat/MFatStartCluster.h"

namespace {

using MBytes::IsPowerOfTwo;
using MBytes::Log2;
using MBytes::PutLe;

constexpr quint32 kEntry = 32;
constexpr quint64 kGiB = quint64(1) << 30;
// A written geometry needs this many pairs of candidates that agree.
constexpr int kMinGeometryVotes = 3;
constexpr int kMaxGeometryPairs = 10;
// The layout a written exFAT boot sector describes: the FAT at sector 2048
// of the volume, the cluster heap right after it.
constexpr quint64 kExfatFatSectors = 2048;
// The layout a written FAT32 boot sector describes: 4622 reserved sectors,
// then two FATs, then the data area.
constexpr quint64 kFat32Reserved = 4622;
constexpr quint32 kFat32MaxCluster = 0x10000;
constexpr quint32 kExfatMaxCluster = 0x2000000;






void PutText(QByteArray *b, int at, const char *text)
{
    for (int i = 0; text[i]; ++i)
        (*b)[at + i] = text[i];
}

// A written boot sector: 512 meaningful bytes, padded with zeros to a whole
// sector so the mounted volume can take it as its boot sector.
QByteArray EmptyBootSector(quint32 sectorSize)
{
    QByteArray b(int(qMax<quint32>(sectorSize, 512)), '\0');
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

bool NamedDot(const MByteView &entry, const char *name11)
{
    return entry.Has(0, kEntry) && std::memcmp(entry.data(), name11, 11) == 0 && (entry.U8(11) & 0x10) &&
           entry.U8(11) != 0x0F;
}

bool IsRootLabel(const MByteView &entry)
{
    const quint8 attr = entry.U8(11);
    return entry.Has(0, kEntry) && (attr == 0x08 || attr == 0x22) && entry.U16(20) == 0 && entry.U16(26) == 0;
}

} // namespace

// ---------------------------------------------------------------- FAT32 runs

bool MRawScan::CheckFatDirectory(quint64 o, const quint8 *sector, bool *found)
{
    const quint32 ss = m_sectorSize;
    if (ss % kEntry == 0) {
        // A directory's first cluster begins with "." and "..", a root with
        // its label: such a sector right after another directory's cluster
        // begins a directory of its own, and its entries must not be taken
        // for the one before.
        const MByteView view(sector, ss);
        const bool dots =
            NamedDot(view.Sub(0, kEntry), ".          ") && NamedDot(view.Sub(kEntry, kEntry), "..         ");
        if ((dots || IsRootLabel(view.Sub(0, kEntry))) && !m_fatCollector.ByteArrayDataOrNull().isEmpty() &&
            EndFatRun())
            *found = true;
        const bool wasEmpty = m_fatCollector.ByteArrayDataOrNull().isEmpty();
        // Entries of any volume on the disk, whatever its cluster size: a
        // cluster is never smaller than a sector.
        const quint64 diskSize = m_disk ? m_disk->GetSize() : m_deviceSize;
        if (m_fatCollector.Add(ss, diskSize, sector, int(ss))) {
            if (wasEmpty)
                m_fatPendingOffset = Absolute(o);
            return true;
        }
    }
    if (EndFatRun())
        *found = true;
    return false;
}

void MRawScan::ProcessFatRun() { EndFatRun(); }

bool MRawScan::EndFatRun()
{
    const QByteArray run = m_fatCollector.ByteArrayDataOrNull();
    // Long-name parts still held back belong to no run any more.
    m_fatCollector.ClearEntryBuffers();
    if (run.isEmpty())
        return false;
    const MByteView view(run.constData(), size_t(run.size()));
    const quint64 at = m_fatPendingOffset;
    const MByteView first = view.Sub(0, kEntry);
    const MByteView second = view.Sub(kEntry, kEntry);
    if (m_fatDirs.size() < kMaxDirCandidates) {
        if (IsRootLabel(first)) {
            if (m_fatRoots.size() < kMaxVolumeCandidates)
                m_fatRoots.append({quint32(m_fatDirs.size()), false});
            m_fatDirs.append({at, 2, 0, true});
            VoteFatGeometry();
        } else if (NamedDot(first, ".          ") && NamedDot(second, "..         ")) {
            const quint32 parent = MFAT::StartCluster(second);
            m_fatDirs.append({at, MFAT::StartCluster(first), parent ? parent : 2u, false});
            VoteFatGeometry();
        }
    }

    // A cluster is never smaller than a sector, so this is the loosest
    // bound a start cluster of a volume anywhere on the disk must meet; the
    // records' cluster counts are set again by the volume that takes them.
    MFAT::Volume volume;
    volume.clusterSize = m_sectorSize;
    volume.deviceSize = m_disk ? m_disk->GetSize() : m_deviceSize;
    const quint32 bytes = quint32(run.size());
    const quint8 *data = reinterpret_cast<const quint8 *>(run.constData());
    quint32 pos = 0;
    while (pos + kEntry <= bytes) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        const int r = MFAT::ParseDirEntries(volume, data + pos, bytes - pos, &consumed, &record, true);
        if (r != MFAT::ParseRecord || !record || consumed == 0) {
            if (record)
                record->Release("MRawScan::EndFatRun", __LINE__);
            break;
        }
        pos += consumed;
        record->entryOffset = at;
        m_fatGroup.append(record);
    }
    // Each run's records are finished at once. Kept back until a run that
    // adds nothing (rare: nearly every directory run holds entries), they
    // would all reach the hand-over only at the end of the read, which gives
    // them to the last FAT32 volume found: with two lost volumes on a disk
    // the first one's files would be listed on the second over its clusters.
    FinishFatGroup();
    return true;
}

bool MRawScan::OwnFatDirectoryOn(IMDevice *volume, quint32 cluster) const
{
    if (!volume || volume->GetFileSystemType() != MFS_FAT32 || volume->GetClusterSize() == 0)
        return false;
    quint64 a = 0, e = 0;
    volume->GetRange(&a, &e);
    const quint64 at = a + volume->GetStartOffset() + quint64(cluster) * volume->GetClusterSize();
    const quint32 ss = m_sectorSize;
    QByteArray sector(int(ss), '\0');
    return at < e && ReadDisk(at, sector.data(), ss)
           && MFAT::BeginsOwnDirectory(reinterpret_cast<const quint8 *>(sector.constData()), ss, cluster);
}

void MRawScan::FinishFatGroup()
{
    if (m_fatGroup.isEmpty())
        return;
    // Also drops the "." and ".." records. On a work device without a FAT
    // (a whole disk, an NTFS partition) nothing rules a borrowed high half
    // out.
    MFAT::StartClusterJudge judge;
    if (auto *device = dynamic_cast<MDevice *>(m_device))
        judge.ruledOut = MFAT::DeviceStartClusterJudge(device).ruledOut;
    // A deleted folder is judged by its "." entry through the FAT32 volumes
    // known so far; one that none of them settles is judged again by the
    // volume that takes it.
    judge.ownDirectory = [this](quint32 candidate) {
        for (IMDevice *v : m_found)
            if (OwnFatDirectoryOn(v, candidate))
                return true;
        return false;
    };
    judge.undecidedFolder = [this](MFileRecord *folder, const QList<quint32> &candidates) {
        m_folderCandidates.insert(folder, candidates);
    };
    MFAT::FixStartClusters(m_fatGroup, judge);
    const quint32 parent = m_fatDirs.isEmpty() ? 2u : m_fatDirs.last().cluster;
    for (MFileRecord *r : m_fatGroup) {
        if (IsFolderRecord(r))
            m_fatFolderIds.insert(r->id);
        r->parentId = parent;
        m_fatRecords.append(r);
    }
    m_fatGroup.clear();
}

// ---------------------------------------------------------------- exFAT runs

bool MRawScan::CheckExfatDirectory(quint64 o, const quint8 *sector, bool *found)
{
    const quint32 ss = m_sectorSize;
    if (ss % kEntry == 0) {
        const bool wasEmpty = m_exfatCollector.ByteArrayDataOrNull().isEmpty();
        if (m_exfatCollector.Add(sector, int(ss))) {
            if (wasEmpty)
                m_exfatPendingOffset = Absolute(o);
            return true;
        }
    }
    if (EndExfatRun())
        *found = true;
    return false;
}

void MRawScan::ProcessExfatRun() { EndExfatRun(); }

bool MRawScan::EndExfatRun()
{
    const QByteArray run = m_exfatCollector.ByteArrayDataOrNull();
    m_exfatCollector.ClearEntryBuffers();
    // Less than one whole entry set (file, stream, name) says nothing.
    if (run.size() < int(3 * kEntry))
        return false;
    const MByteView view(run.constData(), size_t(run.size()));
    const quint64 at = m_exfatPendingOffset;
    quint32 setsFrom = 0;
    if (MEXFAT::IsRootDirStart(view)) {
        // Label, bitmap and up-case entries come first; the first file's data
        // is taken to follow the root's own cluster.
        setsFrom = 3 * kEntry;
        const quint8 t = view.U8(4 * kEntry);
        if ((t == 0xC0 || t == 0x40) && m_exfatDirs.size() < kMaxDirCandidates) {
            if (m_exfatRoots.size() < kMaxVolumeCandidates)
                m_exfatRoots.append({quint32(m_exfatDirs.size()), false});
            m_exfatDirs.append({at, view.U32(4 * kEntry + 20) - 1, 0, true});
        }
    } else {
        if (!MEXFAT::IsEntrySet(view))
            return true;
        const quint8 t = view.U8(0);
        if ((t == 0x85 || t == 0x05) && m_exfatDirs.size() < kMaxDirCandidates) {
            m_exfatDirs.append({at, view.U32(kEntry + 20) - 1, 0, false});
            VoteExfatGeometry();
        }
    }

    const quint32 cs = m_sectorSize; // as for FAT32: set again at hand-over
    const quint32 bytes = quint32(run.size());
    const quint8 *data = reinterpret_cast<const quint8 *>(run.constData());
    QList<MFileRecord *> parsed;
    quint32 pos = setsFrom;
    while (pos + kEntry <= bytes) {
        quint32 consumed = 0;
        MFileRecord *record = nullptr;
        MEXFAT::FolderInfo folder;
        const int r = MEXFAT::ParseDirEntries(cs, data + pos, bytes - pos, &consumed, &record, &folder, true);
        if (r != MEXFAT::ParseRecord || !record || consumed == 0) {
            if (record)
                record->Release("MRawScan::EndExfatRun", __LINE__);
            break;
        }
        pos += consumed;
        record->entryOffset = at + pos;
        parsed.append(record);
    }
    // The directory is taken to lie in the cluster before its first file's
    // data; empty files (cluster 0) say nothing of it.
    quint64 parent = 0;
    for (const MFileRecord *r : parsed) {
        if (r->id >= 2) {
            parent = r->id - 1;
            break;
        }
    }
    if (!parsed.isEmpty() && m_exfatRunStarts.size() < kMaxDirCandidates) {
        m_exfatRunStarts.insert(at);
        if (setsFrom != 0)
            m_exfatRootRuns.insert(at);
    }
    for (MFileRecord *r : parsed) {
        r->parentId = parent;
        if (IsFolderRecord(r))
            m_exfatFolderIds.insert(r->id);
        m_exfatRunOf.insert(r, at);
        m_exfatRecords.append(r);
    }
    return true;
}

// ---------------------------------------------------------------- geometry

quint32 MRawScan::ClusterSpacing(const MDirCandidate &a, const MDirCandidate &b, quint32 maxCluster) const
{
    if (b.offset <= a.offset || b.cluster <= a.cluster)
        return 0;
    const quint64 bytes = b.offset - a.offset;
    const quint64 clusters = quint64(b.cluster) - a.cluster;
    if (bytes % clusters != 0)
        return 0;
    const quint64 d = bytes / clusters;
    if (d < m_sectorSize || d > maxCluster || !IsPowerOfTwo(d))
        return 0;
    return quint32(d);
}

bool MRawScan::GeometryAfterRoot(const QList<MDirCandidate> &dirs, int rootIndex, quint32 maxCluster,
                                 quint32 *clusterSize, quint64 *base) const
{
    int votes = 0;
    quint32 m = 0;
    quint64 zero = 0;
    int pairs = 0;
    for (int k = rootIndex + 1; k + 1 < dirs.size() && pairs < kMaxGeometryPairs; ++k, ++pairs) {
        const MDirCandidate &a = dirs.at(k);
        const MDirCandidate &b = dirs.at(k + 1);
        if (a.cluster == b.cluster)
            break;
        // A pair that cannot lie on one volume (another volume's directory,
        // a cluster guessed wrong) neither votes nor ends the walk.
        const quint32 d = ClusterSpacing(a, b, maxCluster);
        if (d == 0)
            continue;
        if (votes == 0) {
            if (quint64(a.cluster) * d > a.offset)
                continue;
            m = d;
            zero = a.offset - quint64(a.cluster) * d;
            votes = 1;
        } else if (d == m) {
            ++votes;
        }
    }
    if (votes < kMinGeometryVotes)
        return false;
    *clusterSize = m;
    *base = zero;
    return true;
}

// ---------------------------------------------------------------- boot sectors

void MRawScan::BuildExfatBootSectors()
{
    // Done entries leave the index on the pass after the one that wrote.
    for (int i = m_exfatRoots.size() - 1; i >= 0; --i)
        if (m_exfatRoots.at(i).done)
            m_exfatRoots.removeAt(i);
    const quint64 ss = m_sectorSize;
    for (MRootIndex &entry : m_exfatRoots) {
        if (m_boot.size() >= kMaxCandidates || Cancelled())
            return;
        if (entry.index >= quint32(m_exfatDirs.size()) || !m_exfatDirs.at(int(entry.index)).root)
            continue;
        const MDirCandidate root = m_exfatDirs.at(int(entry.index));
        quint32 m = 0;
        quint64 base = 0;
        if (!GeometryAfterRoot(m_exfatDirs, int(entry.index), kExfatMaxCluster, &m, &base))
            continue;
        // From here on nothing a later pass adds changes the outcome (the
        // first agreeing pair is fixed, the root sector is what it is): a
        // root that gets no boot sector now never will, and is not read again.
        entry.done = true;
        QByteArray sector(int(ss), '\0');
        if (!ReadDisk(root.offset, sector.data(), quint32(ss)))
            continue;
        const MByteView rootView(sector.constData(), size_t(sector.size()));
        if (rootView.U8(0) != 0x83 || rootView.U8(32) != 0x81 || rootView.U8(64) != 0x82)
            continue;
        const quint64 bitmapBytes = rootView.U32(56);
        const quint64 fatBytes = (bitmapBytes * 32 + ss - 1) / ss * ss;
        const quint64 heapSectors = kExfatFatSectors + fatBytes / ss;
        const quint64 clusterCount = bitmapBytes * 8;
        // The volume would begin before the disk, or the sizes do not fit
        // their fields: no volume can be described.
        if (bitmapBytes == 0 || base + 2 * quint64(m) < heapSectors * ss || clusterCount > 0xFFFFFFFFULL ||
            heapSectors > 0xFFFFFFFFULL)
            continue;
        const quint64 start = base + 2 * quint64(m) - heapSectors * ss;
        QByteArray boot = EmptyBootSector(quint32(ss));
        boot[0] = char(0xEB);
        boot[1] = char(0x76);
        boot[2] = char(0x90);
        PutText(&boot, 3, "EXFAT");
        PutLe(boot.data(), 64, start / ss, 8);
        PutLe(boot.data(), 72, (kExfatFatSectors * ss + clusterCount * m + fatBytes) / ss, 8);
        PutLe(boot.data(), 80, quint32(kExfatFatSectors), 4);
        PutLe(boot.data(), 84, quint32(fatBytes / ss), 4);
        PutLe(boot.data(), 88, quint32(heapSectors), 4);
        PutLe(boot.data(), 92, quint32(clusterCount), 4);
        PutLe(boot.data(), 96, root.cluster, 4);
        boot[108] = char(Log2(ss));
        boot[109] = char(Log2(m / ss));
        m_boot.append({ss * (start / ss), boot});
    }
}

void MRawScan::BuildFat32BootSectors()
{
    for (int i = m_fatRoots.size() - 1; i >= 0; --i)
        if (m_fatRoots.at(i).done)
            m_fatRoots.removeAt(i);
    const quint64 ss = m_sectorSize;
    for (MRootIndex &entry : m_fatRoots) {
        if (m_boot.size() >= kMaxCandidates || Cancelled())
            return;
        if (entry.index >= quint32(m_fatDirs.size()) || !m_fatDirs.at(int(entry.index)).root)
            continue;
        const MDirCandidate root = m_fatDirs.at(int(entry.index));
        quint32 m = 0;
        quint64 base = 0;
        if (!GeometryAfterRoot(m_fatDirs, int(entry.index), quint32(qMin<quint64>(kFat32MaxCluster, 128 * ss)), &m, &base))
            continue;
        // As for exFAT the outcome is final from here on: the FAT starts
        // before the root were all met before the root (the disk is read
        // front to back), so the distance below cannot change either.
        entry.done = true;
        // The second FAT ends where the root (cluster 2) begins: the distance
        // from the last FAT start before the root is one FAT's size.
        bool haveFat = false;
        quint64 fatStart = 0;
        for (int i = m_fat32Starts.size() - 1; i >= 0 && !haveFat; --i) {
            if (m_fat32Starts.at(i) <= root.offset) {
                fatStart = m_fat32Starts.at(i);
                haveFat = true;
            }
        }
        if (!haveFat)
            continue;
        const quint64 fatBytes = root.offset - fatStart;
        if (fatBytes < 1 || fatBytes > kGiB)
            continue;
        const quint64 dataStart = base + 2 * quint64(m);
        const quint64 ahead = 2 * fatBytes + kFat32Reserved * ss;
        // A volume that would begin before the disk, or whose start the
        // 32-bit hidden-sectors field cannot hold, cannot be described.
        if (dataStart < ahead || (dataStart - ahead) / ss > 0xFFFFFFFFULL)
            continue;
        const quint64 hidden = (dataStart - ahead) / ss;
        const quint64 total = (fatBytes / 4 * m + 2 * fatBytes) / ss + kFat32Reserved;
        QByteArray boot = EmptyBootSector(quint32(ss));
        PutText(&boot, 3, "MSDOS5.0");
        PutLe(boot.data(), 11, quint16(ss), 2);
        boot[13] = char(m / ss);
        PutLe(boot.data(), 14, quint16(kFat32Reserved), 2);
        boot[16] = char(2);
        boot[21] = char(0xF8);
        PutLe(boot.data(), 24, 63, 2);
        PutLe(boot.data(), 26, 255, 2);
        PutLe(boot.data(), 28, quint32(hidden), 4);
        PutLe(boot.data(), 32, quint32(qMin<quint64>(total, 0xFFFFFFFFULL)), 4);
        PutLe(boot.data(), 36, quint32(fatBytes / ss), 4);
        PutLe(boot.data(), 44, root.cluster, 4);
        PutLe(boot.data(), 48, 1, 2);
        PutLe(boot.data(), 50, 63, 2);
        PutText(&boot, 71, "NoName");
        PutText(&boot, 82, "FAT32");
        m_boot.append({hidden * ss, boot});
    }
}

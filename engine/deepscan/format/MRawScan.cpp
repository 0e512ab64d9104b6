#include "MRawScan.h"

#include <cstring>

#include "MDevice.h"
#include "MFileManager.h"
#include "MPartitionTable.h"
#include "MScanFactory.h"
#include "exfat/MExFat.h"
#include "fat/MFat.h"
#include "ntfs/MNTFS.h"

namespace {
quint64 Le(const quint8 *p, int at, int n)
{
    quint64 v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = v << 8 | p[at + i];
    return v;
}
bool Recognised(qint32 fs) { return fs != 0 && fs != MFS_ZERO && fs != MFS_FreeSpace; }
} // namespace

MRawScan::MRawScan(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MRawScan")
{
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
    scan->Run();
    if (m_callback)
        m_callback->SetScanFinished(true);
    scan->Release();
    if (MFileManager *fm = Manager(volume))
        fm->FinishTree();
}

void MRawScan::ScanExistingPartitions()
{
    m_tableRead = true;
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
        if (!Recognised(v->GetFileSystemType())) {
            continue; // a child of the work device; it lists nothing
        }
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
    if (!m_tableRead)
        ScanExistingPartitions();
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    for (quint32 i = 0; i < count && m_candidates.size() < kMaxCandidates; ++i) {
        if (Cancelled())
            return true;
        const quint8 *s = buffer->SectorAt(i);
        if (!s || s[510] != 0x55 || s[511] != 0xAA)
            continue;
        const bool ntfs = std::memcmp(s + 3, "NTFS", 4) == 0;
        const bool fat32 = std::memcmp(s + 82, "FAT3", 4) == 0;
        const bool exfat = std::memcmp(s + 3, "EXFAT", 5) == 0;
        if (ntfs || fat32 || exfat)
            m_candidates.append({offset + quint64(i) * ss, QByteArray(reinterpret_cast<const char *>(s), int(ss))});
    }
    if (!m_candidates.isEmpty())
        MountFoundVolumes();
    return true;
}

void MRawScan::MountFoundVolumes()
{
    QList<IMDevice *> fresh;
    const quint64 ss = m_sectorSize;
    const bool partitionWithFs = m_isPartition && Recognised(m_device->GetFileSystemType());
    for (const Candidate &c : m_candidates) {
        if (m_mounted >= kMaxMounted || Cancelled())
            break;
        const quint8 *b = reinterpret_cast<const quint8 *>(c.bytes.constData());
        qint32 type = 0;
        if (MNTFS::CheckBootSector(m_device, b, quint32(c.bytes.size())))
            type = MFS_NTFS;
        else if (MFAT::CheckBootSector32(m_device, b))
            type = MFS_FAT32;
        else if (MEXFAT::CheckBootSector(m_device, b))
            type = MFS_ExFAT;
        if (type == 0)
            continue;
        quint64 start = 0, end = 0, startOffset = 0, clusterSize = 0;
        if (std::memcmp(b + 3, "NTFS", 4) == 0) {
            start = ss * Le(b, 28, 4);
            end = start + ss * Le(b, 40, 8);
            clusterSize = ss * b[13];
        } else if (std::memcmp(b + 82, "FAT3", 4) == 0) {
            start = ss * Le(b, 28, 4);
            end = start + ss * Le(b, 32, 4);
            clusterSize = ss * b[13];
            startOffset = ss * (quint64(b[16]) * Le(b, 36, 4) + Le(b, 14, 2)) - 2 * clusterSize;
        } else if (std::memcmp(b + 3, "EXFA", 4) == 0) {
            if (b[108] > 12 || b[109] > 25)
                continue;
            start = ss * Le(b, 64, 8);
            end = start + ss * Le(b, 72, 8);
            clusterSize = (quint64(1) << b[109]) * (quint64(1) << b[108]);
            startOffset = ss * Le(b, 88, 4) - 2 * clusterSize;
        } else {
            continue;
        }
        if (partitionWithFs) {
            end -= start;
            start = 0;
        }
        // A boot sector at its volume's start only: a copy elsewhere (the
        // NTFS backup at the end, the FAT32 one six sectors in) names the
        // same volume and is mounted through the primary.
        if (clusterSize == 0 || clusterSize > 0xFFFFFFFFULL || end <= start || (!partitionWithFs && c.offset != start))
            continue;
        if (SkipListed(m_base + start, end - start))
            continue;
        bool listed = false;
        for (IMDevice *v : m_found) {
            quint64 a = 0, e = 0;
            v->GetRange(&a, &e);
            listed = listed || a == m_base + start || a + v->GetStartOffset() == m_base + start + startOffset;
        }
        if (listed)
            continue;
        IMDevice *v = m_device->CreatePartition(m_base + start, m_base + end, quint32(clusterSize), startOffset, type);
        if (!v)
            continue;
        v->SetBootSectorOverride(b, qint32(ss), true);
        if (MFileManager *fm = Manager(v))
            fm->SetCallback(m_callback);
        ++m_mounted;
        m_found.append(v);
        fresh.append(v);
    }
    m_candidates.clear();
    for (IMDevice *v : fresh) {
        if (Cancelled())
            break;
        ScanVolume(v);
    }
    if (!fresh.isEmpty() && m_callback)
        m_callback->SetScanFinished(false);
}

bool MRawScan::AnalyzeFinish(bool)
{
    m_candidates.clear();
    return true;
}

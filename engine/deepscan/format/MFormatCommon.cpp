/*
 * Holds the groundwork the format analyzers build on: a list of volumes and a list of records
 * still waiting for one. Offsets in both count from the scanned device's first byte, so MakeVolume
 * adds m_base on the way to the disk and RelativeGeometry takes it off on the way back. VolumeAt
 * picks the volume for an offset, and Post passes the record on to that volume's file manager.
 * What is never posted has to go through ReleasePending.
 */
#include "deepscan/format/MFormatCommon.h"

#include "device/MDevice.h"
#include "device/fat/MFatDevice.h"
#include "device/fat/MFatTable.h"
#include "filemodel/MFileManager.h"

MFormatBase::MFormatBase(IMDevice *device, IMCallback *callback, bool makeWorkVolume, const char *logTag)
    : m_device(device), m_scanned(device), m_callback(callback), m_makeWorkVolume(makeWorkVolume), m_logTag(logTag)
{
    if (!device)
        return;
    m_deviceSize = device->GetSize();
    // Only the low 16 bits count as the sector size; when they are zero, 512 stands in so that
    // later divisions have a usable value.
    const quint32 ss = device->GetSectorSize() & 0xFFFF;
    m_sectorSize = ss ? ss : 512;
    m_isPartition = device->IsPartition();
    quint64 end = 0;
    // Only the start is kept, as the base for converting coordinates; the end is dropped.
    device->GetRange(&m_base, &end);
}

MFormatBase::~MFormatBase() { DropVolumes(); }

MFileManager *MFormatBase::Manager(IMDevice *device)
{
    return device ? static_cast<MFileManager *>(device->GetFileManager()) : nullptr;
}

bool MFormatBase::Cancelled() const { return m_callback && m_callback->IsCancelled(); }

IMDevice *MFormatBase::MakeVolume(quint64 start, quint64 end, quint32 clusterSize, quint64 startOffset,
                                  qint32 fsType, quint64 rootId)
{
    if (!m_scanned || end <= start || clusterSize == 0)
        return nullptr;
    IMDevice *child = m_scanned->CreatePartition(m_base + start, m_base + end, clusterSize, startOffset, fsType);
    if (!child)
        return nullptr;
    if (MFileManager *fm = Manager(child)) {
        fm->SetCallback(m_callback);
        fm->SetRootId(rootId);
    }
    return child;
}

MDeviceGeometry MFormatBase::RelativeGeometry(IMDevice *device) const
{
    MDeviceGeometry g;
    device->GetGeometry(&g);
    g.device = device;
    quint64 start = 0, end = 0;
    device->GetRange(&start, &end);
    // Clamped because the offsets are unsigned: a start before m_base would wrap to a huge number.
    // With m_base 1000, a device over 1000 to 5000 becomes 0 to 4000, size 4000.
    g.rangeStart = start >= m_base ? start - m_base : 0;
    g.rangeEnd = end >= m_base ? end - m_base : 0;
    g.size = g.rangeEnd > g.rangeStart ? g.rangeEnd - g.rangeStart : 0;
    return g;
}

MDeviceGeometry *MFormatBase::VolumeAt(quint64 offset) const
{
    for (MDeviceGeometry *g : m_volumes) {
        // The end is exclusive, so an offset on the border of two adjoining volumes belongs to the
        // second.
        if (g->rangeStart <= offset && offset < g->rangeEnd)
            return g;
    }
    return nullptr;
}

bool MFormatBase::HasVolumeStart(quint64 start) const
{
    for (const MDeviceGeometry *g : m_volumes) {
        if (g->rangeStart == start)
            return true;
    }
    return false;
}

void MFormatBase::ReleasePending(const char *tag)
{
    for (MPendingRecord &p : m_pending) {
        if (p.record)
            p.record->Release(tag, __LINE__);
    }
    m_pending.clear();
}

void MFormatBase::DropVolumes()
{
    // The list owns these geometry objects, so a pointer obtained from VolumeAt must not be used
    // after this.
    qDeleteAll(m_volumes);
    m_volumes.clear();
}

void MFormatBase::WakeVolumes()
{
    for (MDeviceGeometry *g : m_volumes) {
        if (MFileManager *fm = Manager(g->device))
            fm->WakeTreeBuilder();
    }
}

void MFormatBase::Post(IMDevice *volume, MFileRecord *record, int kind)
{
    MFileManager *fm = Manager(volume);
    if (!fm) {
        // Post takes the record over in either case, so the caller must not touch it afterwards.
        record->Release("MFormatBase::Post", __LINE__);
        return;
    }
    fm->PostRecord(record, kind);
}

void MFormatBase::ListWithoutData(MFileRecord *record) { MarkNoData(record); }

void MFormatBase::MarkChainGuessed(MFileRecord *record, quint64 from)
{
    // exFAT says so of data that lies in one piece (no chain to guess); a
    // chain that could not be read already says that its tail is unknown.
    constexpr quint32 kKnownOtherwise = MATTR_CONTIGUOUS | MATTR_CHAIN_UNREAD | MATTR_CHAIN_GUESSED;
    if (!IsFileRecord(record) || (record->Attribute & kKnownOtherwise) || from == 0 || record->Size <= from
        || !record->extents || record->extents->type != MEXT_RUN)
        return;
    record->Attribute |= MATTR_CHAIN_GUESSED;
    AppendExtentNode(&record->extents, NewGuessedNode(from));
}

void MFormatBase::SettleFatChain(IMDevice *volume, MFileRecord *record)
{
    if (!volume || !IsFileRecord(record) || (record->Attribute & MATTR_CONTIGUOUS))
        return;
    const MExtentNode *head = record->extents;
    // Already split along a chain, or listed without data.
    if (!head || head->type != MEXT_RUN || !head->payload || head->next)
        return;
    const quint64 cs = volume->GetClusterSize();
    // A file within one cluster needs no chain, as its directory entry already gives that cluster.
    if (cs == 0 || record->Size <= cs)
        return;
    MFatChainWalk walk;
    if (auto *device = dynamic_cast<MDevice *>(volume))
        MFAT::FollowFatChain(device, record, &walk);
    // The first cluster is known even if the walk found none, hence the minimum of 1. With
    // 4096-byte clusters, 3 clusters found put the guess at byte 12288, and 0 found put it at
    // 4096.
    if (!walk.whole && !walk.unreadable)
        MarkChainGuessed(record, qMax<quint64>(walk.clusters, 1) * cs);
}

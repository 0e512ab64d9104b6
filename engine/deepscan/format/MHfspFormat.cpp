/*
 * Walks the read sector by sector, looking for volume headers, which add volumes, and for the last
 * sector of B-tree nodes, which leads back to the whole node. Records from leaf nodes wait in
 * m_pending, and each may add a vote for a block size. AssignPending moves them to volumes now and
 * then during the read and again in AnalyzeFinish, which releases the rest and applies the winning
 * size.
 */
#include "deepscan/format/MHfspFormat.h"

#include "filemodel/MFileManager.h"
#include "device/hfsp/MHFSP.h"
#include "device/hfsp/MHFSPFormat.h"

namespace {
constexpr quint64 kRootCnid = 2;
}

MHfspFormat::MHfspFormat(IMDevice *device, IMCallback *callback, bool makeWorkVolume)
    : MFormatBase(device, callback, makeWorkVolume, "MHfspFormat")
{
    // On a device of another type the volume list starts empty and m_found stays false, which
    // keeps CheckHeader running until a header yields a volume.
    if (!device || device->GetFileSystemType() != MFS_HFSP)
        return;
    MDeviceGeometry own = RelativeGeometry(device);
    if (own.clusterSize == 0 || own.size == 0)
        return;
    if (makeWorkVolume) {
        IMDevice *child = MakeVolume(own.rangeStart, own.rangeEnd, own.clusterSize, own.startOffset, MFS_HFSP,
                                     kRootCnid);
        if (!child)
            return;
        child->SetDisplayName(device->GetDisplayName());
        // Taken again from the child, so that records are later posted to the work volume and not
        // to the scanned device.
        own = RelativeGeometry(child);
    } else {
        own.device = device;
    }
    own.claimed = 1;
    own.fileSystemType = MFS_HFSP;
    m_volumes.prepend(new MDeviceGeometry(own));
    m_found = true;
}

void MHfspFormat::CheckHeader(quint64 o, const quint8 *sector, quint32 ss)
{
    // Cheap test first: the signature at the header's start.
    const bool sig = (sector[0] == 'H' && (sector[1] == '+' || sector[1] == 'X')) || (sector[0] == 'B' && sector[1] == 'D');
    if (!sig)
        return;
    MDeviceGeometry g;
    if (!MHFSP::ReadHfsVolumeHeader(m_device, o, sector, int(ss), &g) || g.clusterSize == 0 || g.size == 0)
        return;
    // Several headers can describe one volume. A start already listed is only marked as claimed,
    // so no second child is made for it.
    for (MDeviceGeometry *v : m_volumes) {
        if (v->rangeStart == g.rangeStart) {
            v->claimed = 1;
            return;
        }
    }
    IMDevice *child = MakeVolume(g.rangeStart, g.rangeEnd, g.clusterSize, g.startOffset, MFS_HFSP, kRootCnid);
    if (!child)
        return;
    MDeviceGeometry made = RelativeGeometry(child);
    // The range comes from the child as it was made, but the block size is the one the header
    // gave.
    made.clusterSize = g.clusterSize;
    made.fileSystemType = MFS_HFSP;
    made.claimed = 1;
    m_volumes.prepend(new MDeviceGeometry(made));
    m_found = true;
}

void MHfspFormat::TakeNode(const quint8 *node, quint32 nodeSize, quint64 nodeStart)
{
    const MHFSP::ByteSpan span(node, nodeSize);
    MHFSP::NodeDescriptor d;
    // Kind -1 marks a leaf node, the kind that holds the file and folder records; index, header
    // and map nodes are passed over.
    if (!MHFSP::ParseNodeDescriptor(span, &d) || d.kind != -1)
        return;
    // A node holds at most one record per 2 bytes of its offset table.
    const quint32 records = qMin<quint32>(d.numRecords, nodeSize / 2);
    for (quint32 k = 0; k < records; ++k) {
        quint32 vote = 0;
        MFileRecord *record = nullptr;
        if (!MHFSP::AnalyzeNode(span, k, &vote, &record, nullptr) || !record)
            continue;
        // A catalog node met in the read says nothing of whether its file
        // was deleted before the volume was lost: the reader's mark for
        // journal copies does not hold here.
        record->Attribute &= ~quint32(MATTR_DELETED);
        record->entryOffset = nodeStart;
        // From here m_pending holds the record until AssignPending posts it or ReleasePending lets
        // it go.
        m_pending.append({record, nodeStart, 0});
        // A block size must be a multiple of 512 and fit the map's int key: 4096 counts, 1000 does
        // not.
        if (vote != 0 && vote % 512 == 0 && vote <= 0x7FFFFFFF)
            ++m_votes[int(vote)];
    }
}

bool MHfspFormat::SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer)
{
    if (!buffer || !m_device || buffer->SectorSize() < 512)
        return true;
    const quint32 ss = buffer->SectorSize();
    const quint32 count = buffer->SectorCount();
    for (quint32 i = 0; i < count; ++i) {
        if (Cancelled()) {
            Clear();
            return true;
        }
        const quint64 o = offset + quint64(i) * ss;
        const quint8 *sector = buffer->SectorAt(i);
        if (!sector)
            break;
        if (buffer->IsUnreadable(i))
            continue;
        // Once a volume is known, headers are looked at only when SetMode has turned m_mode on.
        if (m_mode || !m_found)
            CheckHeader(o, sector, ss);
        // A node is recognised by its last sector, so its start has to be worked out backwards
        // from this sector's end.
        if (!MHFSP::HasNodeTrailer(MHFSP::ByteSpan(sector, ss)))
            continue;
        quint32 nodeSize = 0;
        if (MHFSP::FindHfsNodeSize(m_device, o + ss, &nodeSize) && nodeSize >= ss) {
            m_lastNodeSize = nodeSize;
        } else if (m_lastNodeSize) {
            // The size found for an earlier node serves one later node whose own size cannot be
            // found; after that a new size must be found first.
            nodeSize = m_lastNodeSize;
            m_lastNodeSize = 0; // used once
        } else {
            continue;
        }
        // The node would begin before the device's first byte, and the unsigned subtraction below
        // would wrap.
        if (o + ss < nodeSize)
            continue;
        // With 512-byte sectors, a trailer sector at 7680 and a node size of 4096, the node starts
        // at 7680 + 512 - 4096 = 4096.
        const quint64 nodeStart = o + ss - nodeSize;
        const quint8 *node = nullptr;
        quint32 firstSector = 0;
        if (nodeStart >= offset) {
            firstSector = quint32((nodeStart - offset) / ss);
            // A node that takes in a sector the disk could not read is not taken.
            if (buffer->ReadableSectorsFrom(firstSector) <= i - firstSector)
                continue;
            node = buffer->SectorAt(firstSector);
        } else {
            // The node began in an earlier buffer, so it is read whole from the device.
            // firstSector stays 0, and the mark below covers just the part inside this buffer.
            m_node.resize(int(nodeSize));
            if (!m_device->Read(nodeStart, m_node.data(), nodeSize, 0, false))
                continue;
            node = reinterpret_cast<const quint8 *>(m_node.constData());
        }
        if (!node)
            continue;
        TakeNode(node, nodeSize, nodeStart);
        // Both ends count: a node from sector 8 to sector 15 marks 15 - 8 + 1 = 8 sectors.
        buffer->Mark(firstSector, i - firstSector + 1, true);
    }
    // True when the buffer starts on a multiple of 1 GiB, offset 0 included, which keeps the
    // waiting list from being searched for every buffer.
    if ((offset & 0x3FFFFFFFULL) == 0)
        AssignPending(false);
    return true;
}

void MHfspFormat::AssignPending(bool byRange)
{
    if (m_pending.isEmpty() || m_volumes.isEmpty())
        return;
    // Records without a volume are gathered here and replace the list at the end. Posted ones thus
    // leave m_pending, and ReleasePending cannot release them a second time.
    QList<MPendingRecord> rest;
    for (const MPendingRecord &p : m_pending) {
        MDeviceGeometry *target = nullptr;
        for (MDeviceGeometry *g : m_volumes) {
            const bool match = byRange ? (g->rangeStart <= p.offset && p.offset < g->rangeEnd) : p.tag == g->rangeStart;
            if (match && g->device) {
                target = g;
                break;
            }
        }
        if (target)
            Post(target->device, p.record);
        else
            rest.append(p);
    }
    m_pending = rest;
}

void MHfspFormat::ChooseClusterSize()
{
    int best = 0, votes = 0;
    for (auto it = m_votes.constBegin(); it != m_votes.constEnd(); ++it) {
        if (it.value() > votes) { // ascending keys: ties keep the smaller size
            best = it.key();
            votes = it.value();
        }
    }
    // Without a valid vote the volumes keep the block sizes they were made with.
    if (best == 0)
        return;
    // Only HFS+ volumes take the voted size: the volumes other analyzers
    // made beside them have block sizes of their own.
    for (IMDevice *c = m_scanned->GetFirstChild(); c; c = c->GetNextSibling()) {
        if (c->GetDisplayName() != QLatin1String("Deep") && c->GetFileSystemType() == MFS_HFSP)
            c->SetClusterSize(quint32(best));
    }
}

bool MHfspFormat::AnalyzeFinish(bool)
{
    if (!Cancelled()) {
        // The range pass gets what the tag pass left over. Both must run before ReleasePending,
        // which drops every record still without a volume; after a cancel that is all of them.
        AssignPending(false);
        AssignPending(true);
    }
    ReleasePending("MHfspFormat::AnalyzeFinish");
    WakeVolumes();
    ChooseClusterSize();
    return true;
}

void MHfspFormat::Clear()
{
    // Both calls leave their lists empty, so the base destructor or a second Clear finds nothing
    // to free twice.
    DropVolumes();
    ReleasePending("MHfspFormat::Clear");
}

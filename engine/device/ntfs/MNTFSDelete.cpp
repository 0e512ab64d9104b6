#include "device/ntfs/MNTFSDelete.h"

#include <cstring>
#include <vector>

#include "filemodel/MFileManager.h"
#include "device/ntfs/MNTFS.h"
#include "device/ntfs/MNTFSVolume.h"
#include "device/MSalvagedRead.h"

using namespace ntfs;

MNTFSDelete::MNTFSDelete(IMDevice *device, IMCallback *callback)
    : m_device(device),
      m_callback(callback),
      m_manager(device ? static_cast<MFileManager *>(device->GetFileManager()) : nullptr)
{
}

bool MNTFSDelete::SaveState(QString *path)
{
    return m_device && m_device->SaveScanFile(path, m_callback);
}

bool MNTFSDelete::Cancelled()
{
    if (m_callback && m_callback->IsCancelled()) {
        m_stats.cancelled = true;
        return true;
    }
    return false;
}

bool MNTFSDelete::Run()
{
    m_stats = Stats();
    if (!m_manager || !m_device || !m_device->GetBootSectorOverride())
        return true;
    Volume volume;
    if (volume.Open(m_device) && volume.LoadMftRuns()) {
        m_manager->SetRootId(5);
        m_manager->SetCallback(m_callback);
        ScanMftRecords(volume);
    }
    m_manager->WakeTreeBuilder();
    return true;
}

void MNTFSDelete::ScanMftRecords(const Volume &volume)
{
    const quint32 cs = volume.clusterSize();
    const quint32 rs = volume.recordSize();
    quint64 total = 0;
    for (const ntfs::DataRun &r : volume.mftRuns())
        total += r.sparse ? 0 : r.length;
    quint64 sliceClusters = m_sliceBytes / cs;
    if (sliceClusters * cs < rs)
        sliceClusters = (rs + cs - 1) / cs;
    if (sliceClusters == 0)
        sliceClusters = 1;

    // The buffer holds an unfinished record carried over from the previous
    // slice (records may straddle clusters and runs when clusters are small),
    // then the new slice. A bad sector costs the records it holds: the slice
    // is read salvaging, and a record touching an unreadable byte is passed
    // over, the records around it kept.
    std::vector<quint8> buffer(size_t(rs) + size_t(sliceClusters) * cs);
    MUnreadable unreadable;    // of the buffer
    size_t carry = 0;          // bytes at the buffer head kept from the last slice
    quint64 carryOffset = 0;   // device offset of the buffer head
    quint64 streamPos = 0;     // MFT byte position of the buffer head
    MCallbackProgress progress;
    progress.total = total;
    progress.stage = MStage_ScanPasses;

    for (const ntfs::DataRun &run : volume.mftRuns()) {
        if (Cancelled())
            return;
        quint64 c = 0;
        while (c < run.length) {
            if (Cancelled())
                return;
            const quint64 n = qMin<quint64>(sliceClusters, run.length - c);
            quint8 *into = buffer.data() + carry;
            const quint64 sliceOffset = volume.ClusterOffset(run.lcn + c);
            bool read = true;
            if (run.sparse)
                memset(into, 0, size_t(n * cs));
            else
                read = ReadSalvaged(m_device, sliceOffset, into, quint32(n * cs), &unreadable, carry);
            if (!read) {
                // No read could be made (the device is gone, or the run lies
                // past its end): the rest of the run is given up.
                streamPos += carry + (run.length - c) * cs;
                carry = 0;
                unreadable.Clear();
                break;
            }
            if (carry == 0)
                carryOffset = sliceOffset;
            m_stats.clustersRead += run.sparse ? 0 : n;
            progress.done = m_stats.clustersRead;
            if (m_callback)
                m_callback->OnEvent(m_device, MEvent_ScanProgress, &progress);

            const size_t avail = carry + size_t(n * cs);
            size_t pos = size_t((rs - streamPos % rs) % rs); // first record boundary in the buffer
            while (pos + rs <= avail) {
                if (Cancelled())
                    return;
                const quint64 offset = pos < carry ? carryOffset + pos : sliceOffset + (pos - carry);
                ++m_stats.recordSlots;
                if (!unreadable.Readable(pos, rs)) {
                    ++m_stats.unreadableRecords;
                } else {
                    // A record wholly inside this slice lies in one piece on
                    // the device, so its resident data can be read there again later.
                    ProcessRecord(volume, buffer.data() + pos, (streamPos + pos) / rs, offset, pos >= carry);
                }
                pos += rs;
            }
            if (pos > avail)
                pos = avail;
            const quint64 headOffset = pos < carry ? carryOffset + pos : sliceOffset + (pos - carry);
            carry = avail - pos;
            memmove(buffer.data(), buffer.data() + pos, carry);
            unreadable.DropFront(pos);
            carryOffset = headOffset;
            streamPos += pos;
            c += n;
        }
    }
}

void MNTFSDelete::ProcessRecord(const Volume &volume, quint8 *record, quint64 number, quint64 offset,
                                bool wholeOnDevice)
{
    ParsedRecord parsed;
    switch (ReadRawRecord(record, volume.recordSize(), quint32(number), &parsed)) {
    case RecordStatus::Parsed:
        break;
    case RecordStatus::NotARecord:
        return; // never written, or overwritten by something else
    case RecordStatus::Damaged:
        ++m_stats.damagedRecords;
        return;
    }
    // Extension records carry no name of their own; their base record takes
    // their attributes through its attribute list.
    if ((parsed.header.baseReference & 0xFFFFFFFFFFFFULL) != 0)
        return;
    if (parsed.hasAttributeList && !volume.FollowAttributeList(&parsed)) {
        ++m_stats.damagedRecords;
        return;
    }
    const bool isFile = !(parsed.header.flags == 2 || parsed.header.flags == 3);
    const Stream &stream = isFile ? parsed.data : parsed.index;
    std::vector<ntfs::DataRun> runs;
    if (stream.present && !stream.resident && !AssembleRuns(stream, &runs)) {
        ++m_stats.damagedRecords;
        return;
    }
    QList<MFileRecord *> made;
    // Resident data stays in the FILE record (read again from there when
    // the file is read): small files would otherwise hold most of the
    // memory a scan takes.
    if (!MNTFS::MakeFileRecords(parsed, runs, true, volume.clusterSize(), &made, wholeOnDevice))
        return;
    for (MFileRecord *rec : made) {
        rec->entryOffset = offset;
        // A slot the volume does not use may hold a record an earlier
        // format with another cluster size left: its runs count that
        // volume's clusters. Where they cannot be told in this one's, its
        // name is listed without data.
        if (IsDeletedRecord(rec) && !MNTFS::FitRunsToClusterSize(rec, volume.clusterSize()))
            MarkNoData(rec);
        m_manager->PostRecord(rec, MPost_Scan);
        ++m_stats.recordsPosted;
    }
}

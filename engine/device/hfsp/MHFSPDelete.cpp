#include "device/hfsp/MHFSPDelete.h"

#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "device/hfsp/MHFSP.h"

using namespace MHFSP;

MHFSPDelete::MHFSPDelete(IMDevice *device, IMCallback *cb) : m_device(device), m_cb(cb)
{
    if (!device)
        return;
    m_blockSize = device->GetClusterSize();
    m_startOffset = device->GetStartOffset();
    m_volumeBytes = device->GetSize();
    m_sectorSize = device->GetSectorSize() ? device->GetSectorSize() : 512;
    m_fileManager = dynamic_cast<MFileManager *>(device->GetFileManager());
}

MHFSPDelete::~MHFSPDelete() = default;

void MHFSPDelete::Release() { delete this; }

bool MHFSPDelete::SaveState(QString *path)
{
    return m_device && m_device->SaveScanFile(path, m_cb);
}

bool MHFSPDelete::Cancelled() const { return m_cb && m_cb->IsCancelled(); }

void MHFSPDelete::ReportProgress(quint64 done, quint64 total)
{
    if (!m_cb)
        return;
    MCallbackProgress progress;
    progress.done = done;
    progress.total = total;
    progress.stage = MStage_ScanPasses;
    m_cb->OnEvent(m_device, MEvent_ScanProgress, &progress);
}

void MHFSPDelete::Post(MFileRecord *record)
{
    if (m_sink)
        m_sink(record);
    else if (m_fileManager)
        m_fileManager->PostRecord(record, MPost_Scan);
    else
        record->Release("MHFSPDelete::Post", __LINE__);
}

bool MHFSPDelete::Run()
{
    quint32 blockSize = 0;
    if (!m_device || !CheckVolumeHeader(m_device, &blockSize, &m_startOffset, &m_volumeBytes))
        return false;
    // The volume header is the authority on the block size; the device was
    // given the same value by its probe.
    m_blockSize = blockSize;
    m_buffer.assign(std::size_t(m_blockSize) * 2, 0);

    if (!ReadVolumeHeader(m_device, &m_header))
        return false;
    std::vector<std::uint8_t> headerNode(4096);
    const quint64 catalogAt = quint64(m_header.catalogFile.extents[0].startBlock) * m_blockSize;
    HeaderRecord hr;
    if (!m_device->ReadRelative(catalogAt, headerNode.data(), quint32(headerNode.size()), 0)
        || !ParseHeaderRecord(ByteSpan(headerNode.data(), headerNode.size()), &hr))
        return false;
    // Node sizes are powers of two from 512 to 32768; anything else is not a
    // catalog we can find copies of.
    m_nodeSize = hr.nodeSize;
    if (m_nodeSize < 512 || m_nodeSize > kMaxNodeSize || (m_nodeSize & (m_nodeSize - 1)) || !IsJournaled(m_header))
        return false;

    LoadBitmap();
    m_windowSize = (quint64(1) << 32) / m_blockSize;
    if (m_fileManager) {
        m_fileManager->SetRootId(2); // the root folder's catalog node id
        m_fileManager->SetCallback(m_cb);
    }
    WalkJournal();
    if (m_fileManager)
        m_fileManager->WakeTreeBuilder();
    ReportProgress(m_windowSize, m_windowSize);
    return false;
}

bool MHFSPDelete::LoadBitmap()
{
    constexpr quint32 kPieceBlocks = 10;
    std::vector<std::uint8_t> piece(std::size_t(m_blockSize) * kPieceBlocks);
    for (const Extent &e : m_header.allocationFile.extents) {
        quint32 done = 0;
        while (done < e.blockCount) {
            const quint32 blocks = std::min(kPieceBlocks, e.blockCount - done);
            const quint64 at = (quint64(e.startBlock) + done) * m_blockSize;
            const quint32 bytes = blocks * m_blockSize;
            // Blocks whose bits lie on a sector the disk could not read count
            // as free (zeros); the rest of the extent is read on. A piece that
            // cannot be read at all ends the extent.
            if (!ReadSalvaged(m_device, m_device->GetStartOffset() + at, piece.data(), bytes, nullptr))
                break;
            m_bitmap.Append(piece.data(), bytes);
            done += blocks;
        }
    }
    return m_bitmap.ByteCount() != 0;
}

void MHFSPDelete::WalkJournal()
{
    quint64 block = m_header.journalInfoBlock;
    quint64 end = block + m_windowSize;
    m_windowDone = 0;
    while (!Cancelled()) {
        const quint64 stepOffset = block * m_blockSize;
        // A bad sector costs the node copies it holds: the step is read
        // salvaging and the walk goes on past it.
        m_bufferUnreadable.Clear();
        if (!ReadSalvaged(m_device, m_device->GetStartOffset() + stepOffset, m_buffer.data(), quint32(m_buffer.size()),
                          &m_bufferUnreadable))
            break;
        ReportProgress(m_windowDone, m_windowSize);
        const quint32 accepted = ScanStep(stepOffset);
        block += 2;
        m_windowDone += 2;
        if (block >= end) {
            // Old nodes keep turning up: look one window further.
            if (accepted == 0)
                break;
            end += m_windowSize;
            m_windowDone = 0;
        }
    }
}

quint32 MHFSPDelete::ScanStep(quint64 stepOffset)
{
    quint32 accepted = 0;
    const std::size_t sectors = m_buffer.size() / m_sectorSize;
    for (std::size_t s = 0; s < sectors; ++s) {
        if (Cancelled())
            break;
        const std::size_t nodeEnd = (s + 1) * m_sectorSize;
        if (!HasNodeTrailer(ByteSpan(m_buffer.data(), nodeEnd)))
            continue;
        if (nodeEnd >= m_nodeSize) {
            if (m_bufferUnreadable.Readable(nodeEnd - m_nodeSize, m_nodeSize))
                accepted += AnalyzeWholeNode(ByteSpan(m_buffer.data() + nodeEnd - m_nodeSize, m_nodeSize));
            continue;
        }
        if (!m_bufferUnreadable.Readable(0, nodeEnd))
            continue;
        // The node began before this step's buffer: read it on its own.
        if (stepOffset + nodeEnd < m_nodeSize)
            continue;
        m_nodeBuffer.resize(m_nodeSize);
        if (!m_device->ReadRelative(stepOffset + nodeEnd - m_nodeSize, m_nodeBuffer.data(), m_nodeSize, 0))
            continue;
        accepted += AnalyzeWholeNode(ByteSpan(m_nodeBuffer.data(), m_nodeSize));
    }
    return accepted;
}

quint32 MHFSPDelete::AnalyzeWholeNode(ByteSpan node)
{
    quint32 accepted = 0;
    for (quint32 k = 0; k < m_nodeSize / 2; ++k) {
        MFileRecord *record = nullptr;
        if (AnalyzeNode(node, k, nullptr, &record, &m_bitmap) && record) {
            Post(record);
            ++accepted;
        }
    }
    return accepted;
}

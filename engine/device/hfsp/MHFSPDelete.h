// The HFS+ deleted-file scan. It does not walk the live catalog: it looks in
// the journal area for old copies of catalog leaf nodes and reports the files
// found there whose first block is free in the allocation bitmap.
#pragma once

#include <functional>
#include <vector>

#include "krinto/Krinto.h"
#include "device/hfsp/MHFSPFormat.h"
#include "device/MSalvagedRead.h"

class MFileManager;
struct MFileRecord;

class MHFSPDelete : public IMScan {
public:
    MHFSPDelete(IMDevice *device, IMCallback *cb);
    ~MHFSPDelete() override;

    // IMScan
    bool Run() override;
    void Release() override;
    bool SaveState(QString *path) override;

    // Where accepted records go; the file manager's tree builder unless a test
    // wants them itself.
    void SetRecordSink(std::function<void(MFileRecord *)> sink) { m_sink = std::move(sink); }
    const MHFSP::AllocationBitmap &Bitmap() const { return m_bitmap; }

private:
    bool LoadBitmap();
    void WalkJournal();
    quint32 ScanStep(quint64 stepOffset);
    quint32 AnalyzeWholeNode(MHFSP::ByteSpan node);
    void Post(MFileRecord *record);
    void ReportProgress(quint64 done, quint64 total);
    bool Cancelled() const;

    IMDevice *m_device = nullptr;
    IMCallback *m_cb = nullptr;
    MFileManager *m_fileManager = nullptr;
    quint32 m_blockSize = 0;
    quint64 m_startOffset = 0;
    quint64 m_volumeBytes = 0;
    quint32 m_sectorSize = 512;
    MHFSP::VolumeHeader m_header;
    quint32 m_nodeSize = 0;
    MHFSP::AllocationBitmap m_bitmap;
    std::vector<std::uint8_t> m_buffer; // two blocks
    MUnreadable m_bufferUnreadable;     // of m_buffer
    std::vector<std::uint8_t> m_nodeBuffer;
    quint64 m_windowDone = 0;
    quint64 m_windowSize = 0;
    std::function<void(MFileRecord *)> m_sink;
};

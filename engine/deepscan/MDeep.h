// The deep-scan driver: reads a device (whole, or only the free runs of its
// cluster map) in large sector-aligned buffers and hands each buffer to a list
// of analyzers (signature carving, format recovery, raw volume search).
#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <vector>

#include "krinto/Krinto.h"
#include "deepscan/MAnalyzeBuffer.h"
#include "filemodel/MScanFile.h"

class MDeep;
class MScanFile;
// The deep scan's node alone, into a saved-scan file being written.
bool WriteDeepStateNode(MDeep *deep, IMDevice *device, MScanFile *file);

// One analyzer of the deep scan. Slot order is fixed; no virtual destructor:
// an analyzer ends through Release.
class IAnalyze {
public:
    virtual bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) = 0; // 0
    virtual bool AnalyzeFinish(bool flag) = 0;                               // 1
    virtual void Release() = 0;                                              // 2
    virtual void Clear() = 0;                                                // 3
    virtual void SetMode(int mode) = 0;                                      // 4
    virtual bool IsKind(int id) = 0;                                         // 5

protected:
    ~IAnalyze() = default;
};

// Analyzer ids.
enum MAnalyzerId : int {
    MAnalyzer_Carve = 1,
    MAnalyzer_NtfsFormat = 2,
    MAnalyzer_FatFormat = 3,
    MAnalyzer_ExFatFormat = 5,
    MAnalyzer_HfspFormat = 6,
    MAnalyzer_RawSearch = 8,
};

// Makers of the analyzers that live outside the carving unit (format recovery
// 2, 3, 5, 6 and the raw search 8). An id without a registered maker creates
// nothing, exactly like ids 4 and 7.
using MAnalyzerMaker = IAnalyze *(*)(IMDevice *device, IMCallback *cb, bool makeWorkVolume);
void RegisterDeepAnalyzer(int id, MAnalyzerMaker maker);
// The maker registered for id, null when none.
MAnalyzerMaker RegisteredDeepAnalyzer(int id);

// The process-wide deep-scan id counter.
quint64 NextDeepId();
void SetDeepIdCounter(quint64 value);
quint64 DeepIdCounter();

quint64 RoundUpToMultiple(quint64 a, quint64 b);

// Sectors per read buffer: 1024 sectors, grown by whole clusters up to 4 MiB.
quint32 DeepBufferSectors(quint32 sectorSize, quint32 sectorsPerCluster);

// One read of a deep scan: where on the device, how many bytes, and whether
// it begins a range (the progress position moves to rangeOffset there).
struct MDeepPiece {
    quint64 pos = 0;
    quint32 bytes = 0;
    bool rangeStart = false;
    quint64 rangeOffset = 0;
};

class MDeep final : public IMScan, public MResumedScan {
public:
    MDeep(IMDevice *device, IMCallback *callback);
    ~MDeep() override;

    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override;
    // Writes the state node into a saved-scan file another save is writing,
    // so one save holds the loaded devices and the running scan together.
    bool SaveStateInto(MScanFile *file) override { return WriteDeepStateNode(this, m_device, file); }

    void SetAnalyzerIds(const QList<int> &ids);
    void SetMode(quint8 mode) { m_mode = mode; }
    void SetScanType(qint32 type) { m_scanType = type; }
    void SetSectorsDone(quint64 done) { m_sectorsDone = done; }

    QList<int> AnalyzerIds() const;
    quint8 Mode() const { return m_mode; }
    qint32 ScanType() const { return m_scanType; }
    quint64 SectorsDone() const { return m_sectorsDone; }
    IMAnalyzeBuffer *Buffer() { return m_buffer.get(); }
    IMDevice *RawSearchDevice() const { return m_rawSearchDevice; }
    const QList<IAnalyze *> &Analyzers() const { return m_analyzers; }

    // Saved-scan state: the 94 bytes written into a node of type 2.
    QByteArray StateBytes() const;

private:
    void AddAnalyzer(int id);
    void CreateAnalyzers();
    void HandBuffer(quint64 offset);
    void Progress(quint64 done);
    bool IsCancelled();
    void ClearAll();
    void FinishAll();
    bool ScanWholeDevice();
    bool ScanFreeRuns();
    void ScanPieces(const std::vector<MDeepPiece> &pieces);

    IMDevice *m_device = nullptr;
    IMCallback *m_callback = nullptr;
    IMFileManager *m_fileManager = nullptr;
    quint32 m_clusterSize = 0;
    quint64 m_reserved = 0;
    quint64 m_size = 0;
    quint16 m_sectorSize = 512;
    quint16 m_sectorsPerCluster = 0;
    quint64 m_totalSectors = 0;
    quint64 m_sectorsDone = 0;
    quint32 m_analyzerIds[12] = {};
    QList<IAnalyze *> m_analyzers;
    std::unique_ptr<MAnalyzeBuffer> m_buffer;
    quint8 m_mode = 0;
    qint32 m_scanType = 0;
    IMDevice *m_rawSearchDevice = nullptr;
    int m_tick = 0;
};

// Saved-scan support: rebuild a driver from the 94 saved bytes and its device.
// The id counter takes the saved value.
MDeep *MakeDeepFromState(const QByteArray &state, IMDevice *device, IMCallback *callback);
// Writes the driver's node (type 2, with the device's node inside) to the saved-scan file at path.
bool WriteDeepState(MDeep *deep, IMDevice *device, IMCallback *cb, QString *path);
// Restores only the id counter from the saved bytes; false when they are short.
bool RestoreDeepIdFromState(const QByteArray &state);

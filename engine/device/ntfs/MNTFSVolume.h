// Reads an NTFS volume through its device: clusters, the MFT's own runs, and
// FILE records by number (with the update sequence restored and, when the
// base record has an attribute list, the extension records folded in).
#pragma once

#include <QByteArray>
#include <vector>

#include "device/ntfs/MNTFSBootSector.h"
#include "device/ntfs/MNTFSRecordParser.h"

class IMDevice;

namespace ntfs {

class Volume {
public:
    // Takes the layout from the device's boot-sector override.
    bool Open(IMDevice *device);
    // Same, with a boot sector given by the caller.
    bool Open(IMDevice *device, ByteView bootSector);

    IMDevice *device() const { return m_device; }
    const BootSector &boot() const { return m_boot; }
    quint32 clusterSize() const { return m_clusterSize; }
    quint32 recordSize() const { return m_recordSize; }
    const std::vector<DataRun> &mftRuns() const { return m_mftRuns; }

    // Device-relative byte offset of a cluster.
    quint64 ClusterOffset(quint64 lcn) const;
    // Reads `length` bytes of a stream at byte `pos`, following its runs;
    // sparse clusters read as zeros. False when a read fails or the runs end.
    bool ReadStream(const std::vector<DataRun> &runs, quint64 pos, quint32 length, quint8 *buffer) const;

    // The MFT's runs, from record 0 (its attribute list followed).
    bool LoadMftRuns();
    // Record `number`, fixed up; *offset gets its device byte offset.
    bool ReadRecord(quint64 number, QByteArray *record, quint64 *offset = nullptr) const;
    // Record `number` parsed, with its extension records merged in. False when
    // the record is damaged, or its attribute list is damaged or inconsistent.
    bool LoadRecord(quint64 number, ParsedRecord *out) const;
    // Folds in the extension records a parsed base record's attribute list names.
    bool FollowAttributeList(ParsedRecord *base) const;

private:
    IMDevice *m_device = nullptr;
    BootSector m_boot;
    quint32 m_clusterSize = 0;
    quint32 m_recordSize = 1024;
    quint64 m_startOffset = 0;
    std::vector<DataRun> m_mftRuns;
    quint64 m_mftDataSize = 0;
};

enum class RecordStatus {
    Parsed,
    NotARecord, // no "FILE" header, or a record with too few attributes to mean anything
    Damaged,    // torn update sequence or attributes that do not fit
};
// Restores the update sequence, applies the shape test (unless told not to:
// extension records may hold a single attribute) and parses.
RecordStatus ReadRawRecord(quint8 *record, size_t size, quint32 position, ParsedRecord *out,
                           bool requireShape = true);
// The same, answering only whether the record parsed.
bool ParseRawRecord(quint8 *record, size_t size, quint32 position, ParsedRecord *out);

} // namespace ntfs

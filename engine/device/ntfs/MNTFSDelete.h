// The NTFS deleted-file scan: lists every FILE record of the MFT, in use or
// not, and hands the records it makes to the device's file manager.
#pragma once

#include "krinto/Krinto.h"

class MFileManager;
namespace ntfs {
class Volume;
}

class MNTFSDelete : public IMScan {
public:
    MNTFSDelete(IMDevice *device, IMCallback *callback);
    ~MNTFSDelete() override = default;

    bool Run() override;
    void Release() override { delete this; }
    bool SaveState(QString *path) override;

    // What the last run saw, for tests and logs.
    struct Stats {
        quint64 clustersRead = 0;
        quint64 recordSlots = 0;
        quint64 damagedRecords = 0;
        quint64 unreadableRecords = 0; // touching a sector the disk could not read
        quint64 recordsPosted = 0;
        bool cancelled = false;
    };
    const Stats &stats() const { return m_stats; }
    // Bytes of MFT read per device read (rounded to whole clusters, at least
    // one record); progress is reported and cancel asked once per slice.
    void SetSliceBytes(quint32 bytes) { m_sliceBytes = bytes; }

private:
    void ScanMftRecords(const ntfs::Volume &volume);
    void ProcessRecord(const ntfs::Volume &volume, quint8 *record, quint64 number, quint64 offset,
                       bool wholeOnDevice);
    bool Cancelled();

    IMDevice *m_device;
    IMCallback *m_callback;
    MFileManager *m_manager;
    Stats m_stats;
    quint32 m_sliceBytes = 256 * 1024;
};

// The raw search for lost volumes: scans the partitions the partition table
// still lists, then mounts every NTFS, FAT32 or exFAT boot sector met in the
// read (primary copies at a volume's start) as a child volume of the work
// device and runs the ordinary quick scan over it at once.
#pragma once

#include <QByteArray>
#include <QList>

#include "MFormatCommon.h"

class MRawScan final : public MFormatBase {
public:
    MRawScan(IMDevice *device, IMCallback *callback, bool makeWorkVolume);

    bool SaveFileInfor(quint64 offset, IMAnalyzeBuffer *buffer) override;
    bool AnalyzeFinish(bool flag) override;
    void Release() override { delete this; }
    void Clear() override {}
    bool IsKind(int id) override { return id == MAnalyzer_RawSearch; }

    void ScanExistingPartitions();
    void MountFoundVolumes();

    // Candidates kept per buffer and volumes mounted per search: a disk full
    // of boot-sector look-alikes must not grow the device tree without end.
    static constexpr int kMaxCandidates = 64;
    static constexpr int kMaxMounted = 64;

private:
    struct Candidate {
        quint64 offset;
        QByteArray bytes;
    };
    void ScanVolume(IMDevice *volume);
    bool SkipListed(quint64 start, quint64 size) const;

    bool m_tableRead = false;
    QList<IMDevice *> m_found;    // volumes (existing and mounted)
    QList<IMDevice *> m_skip;     // listed partitions whose boot sector fails
    QList<Candidate> m_candidates;
    int m_mounted = 0;
};

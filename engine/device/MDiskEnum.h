// Enumerator source for physical drives: each drive, then the partitions of
// its table that no volume source lists (hidden partitions) and the gaps of
// free space between them.
#pragma once

#include "device/MDeviceEnum.h"

class MDevice;
class MPartitionTable;

class MDiskEnum : public IMEnum {
public:
    // Drives 0 to 49; the storage layer moves an unheld disk numbered past
    // them below the limit once a number there is free.
    static constexpr int kMaxDrives = fmplat::kListedDriveLimit;
    static constexpr quint64 kHiddenMinBytes = fmplat::kHiddenPartitionBytes; // 1 GiB
    static constexpr quint64 kGapMinBytes = 8388608ull;       // a gap must exceed 8 MiB

    explicit MDiskEnum(qint32 kind) : m_kind(kind) {}
    bool Enumerate(IMCallback *cb, QList<IMDevice *> *devices) override;

private:
    // Lists a disk that did not answer as the listing knows it, with one
    // whole-disk unit "NotResponding" for the pages that offer partitions.
    void ListNotAnswering(MDevice *disk, const fmplat::DiskInfo &drive, const fmplat::DeviceListing &listing,
                          QList<IMDevice *> *devices, bool append = true);
    void AddPartitions(MDevice *disk, QList<IMDevice *> *devices, const fmplat::DeviceListing &listing);
    void AddWholeDiskDevice(MDevice *disk, const MPartitionTable &table,
                            QList<IMDevice *> *devices, const fmplat::DeviceListing &listing);
    void AddFreeSpace(MDevice *disk, quint64 start, quint64 end, QList<IMDevice *> *devices);
    qint32 PartitionKind() const;

    qint32 m_kind;
};

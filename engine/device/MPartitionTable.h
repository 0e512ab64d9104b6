// Reads the MBR or GPT at the start of a disk device and matches each
// partition to the machine's volume that occupies it.
#pragma once

#include <cstdint>
#include <vector>

#include <QList>
#include <QString>

#include "device/MPartitionTableParser.h"
#include "storage/Storage.h"

class IMDevice;

class MPartitionTable {
public:
    // Bytes read from the start of the disk before the table is looked at.
    static constexpr quint32 kHeadBytes = 0x4400;

    // The listing whose volumes the entries are matched with (an enumerator's
    // refresh); without one, the current listing.
    void SetListing(const fmplat::DeviceListing *listing) { m_listing = listing; }
    bool Open(IMDevice *device);
    // The entries in table order, each matched to its volume; nothing when not valid.
    void GetPartitions(QList<MPartitionInfo> *out);
    // The first volume on that disk starting at that sector (in the table's sector size).
    bool FindVolume(qint32 diskNumber, quint64 startSector, MPartitionInfo *out) const;
    static QString PartitionTypeName(int code) { return mpt::PartitionTypeName(code); }
    // A disk's own table is outside input: entries that are empty or start at
    // or past the disk's end are dropped (callers cut ends past it), so no
    // device is ever carved outside the disk.
    static QList<MPartitionInfo> EntriesOnDisk(const QList<MPartitionInfo> &entries, quint64 diskBytes);

    bool IsValid() const { return m_valid; }
    // The disk could not give the sectors that hold its table: what it holds
    // is not known (as opposed to a disk without a table).
    bool HeadUnreadable() const { return m_headUnreadable; }
    bool IsGpt() const { return m_gpt; }
    quint32 SectorSize() const { return m_sectorSize; }
    const QList<MPartitionInfo> &Volumes() const { return m_volumes; }

private:
    void ListVolumes();
    bool ReadDisk(quint64 offset, std::uint8_t *buffer, quint32 length);

    IMDevice *m_device = nullptr;
    const fmplat::DeviceListing *m_listing = nullptr;
    QString m_diskIdentity; // the medium the disk device is bound to; empty when unknown
    std::vector<std::uint8_t> m_head;
    qint32 m_diskNumber = -1;
    quint32 m_sectorSize = 512;
    bool m_gpt = false;
    bool m_valid = false;
    bool m_headUnreadable = false;
    QList<MPartitionInfo> m_volumes;
    // Volume start offsets in bytes, parallel to m_volumes, so that matching
    // does not depend on which sector size a volume was described in.
    QList<quint64> m_volumeStartBytes;
    QList<QString> m_volumeDiskIdentities;
};

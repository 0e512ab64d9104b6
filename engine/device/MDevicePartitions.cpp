// The partitions of a disk device as the device interface hands them out.
#include "device/MDevice.h"
#include "device/MPartitionTable.h"

void MDevice::EnumPartitions(QList<MPartitionEntry> *out)
{
    if (!out || !IsDisk())
        return;
    MPartitionTable table;
    if (!table.Open(this))
        return;
    QList<MPartitionInfo> entries;
    table.GetPartitions(&entries);
    for (const MPartitionInfo &p : entries) {
        MPartitionEntry e;
        e.type = quint8(p.type);
        e.start = p.StartByte();
        e.end = p.EndByte();
        out->append(e);
    }
}

// A FAT or exFAT device's tables, kept with the device (its cache slot) so
// every scan of the volume shares them: next-cluster lookups, chain expansion
// of records and the start-cluster repair of deleted FAT32 entries.
#pragma once

#include <QList>
#include <QtGlobal>

#include "device/fat/MFatStartCluster.h"

class MDevice;
class MFatTable;
struct MFatChainWalk;
struct MFileRecord;

namespace MFAT {
// Copy 0 (primary) or 1 (backup) of the device's table, opened from its boot
// sector on first use; null for another copy number.
MFatTable *DeviceFatTable(MDevice *device, int copy);
// The next cluster after `cluster`: the primary table's entry, else the
// backup's (where the primary does not open, or its sector holding that
// entry cannot be read); 0 when neither gives it or the device is no FAT
// volume.
quint32 LookupFatEntry(MDevice *device, quint32 cluster);
// The entry itself (unfiltered), from the same copy LookupFatEntry takes it
// from; false when neither copy can give it.
bool RawFatEntry(MDevice *device, quint32 cluster, quint32 *value);
// Splits a record's single run along its FAT chain, each link from the
// first copy of the table that can give it (SplitRunAlongChain); *walk
// (when given) says how far the chain went.
void FollowFatChain(MDevice *device, MFileRecord *record, MFatChainWalk *walk);
void ExpandFatChain(MDevice *device, MFileRecord *record);
// What the device's FAT and clusters tell of start-cluster candidates.
StartClusterJudge DeviceStartClusterJudge(MDevice *device);
// Repairs the start clusters of deleted FAT32 entries with the device's judge.
void FixFat32StartCluster(MDevice *device, QList<MFileRecord *> &records);
} // namespace MFAT

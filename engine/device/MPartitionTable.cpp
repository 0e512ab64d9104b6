// Placeholder until the partition-table reader lands.
#include "MDevice.h"
void MDevice::EnumPartitions(QList<MPartitionEntry> *) {}

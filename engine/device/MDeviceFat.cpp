// Placeholder until the FAT helpers land.
#include "MDevice.h"
MFatTable *MDevice::FatTable(int) { return nullptr; }
quint32 MDevice::LookupFatEntry(quint32) { return 0; }
void MDevice::ExpandFatChain(MFileRecord *) {}
void MDevice::FixFat32StartCluster(QList<MFileRecord *> &) {}

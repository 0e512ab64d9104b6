// Placeholder until cluster maps land.
#include "MDevice.h"
bool MDevice::LoadClusterMap() { return false; }
void MDevice::FreeClusterMap() { m_clusterMap.clear(); }
bool MDevice::IsClusterUsed(quint64) { return true; }

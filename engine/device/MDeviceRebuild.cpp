// FixFileSystem: a partition shown as RAW gets its file system back, first by
// probing again, then by the boot-sector rebuild. Only the device object
// changes (geometry, display name, boot-sector override); the disk is never
// written.
#include "device/MDevice.h"
#include "device/MDeviceHooks.h"

void MDevice::FixFileSystem()
{
    if (!IsPartition() || (m_fsType != 0 && m_fsType < 7))
        return;
    quint32 clusterSize = 0;
    quint64 startOffset = 0, size = 0;
    qint32 type = m_fsType;
    quint8 backup = 1;
    if (ProbeFileSystem(this, &clusterSize, &startOffset, &size, &type, &backup)) {
        m_clusterSize = clusterSize;
        m_startOffset = startOffset;
        m_size = size;
        m_fsType = type;
        m_backupFlag = backup;
        m_noFileSystem = false;
        m_overrideParseState = 0;
        return;
    }
    const auto rebuild = DeviceHooks().rebuildFileSystem;
    if (rebuild && rebuild(this, GetFileManager())) {
        // The readers parse the new override on their next use.
        m_noFileSystem = false;
        m_overrideParseState = 0;
    }
}

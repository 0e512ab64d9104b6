// What the device object needs of the areas above it. A device recognises the
// file system on it, reads its label and cluster map, owns its file manager,
// writes its node into saved-scan files and gets a lost boot sector rebuilt,
// but the file systems' readers, the record store, the saved-scan format and
// the rebuild live above the device area: the device reaches them through this interface and
// these hooks, which the engine's top (exports/MEngineWiring) installs. A
// device made before or without them has no file manager, writes no node and
// rebuilds nothing; a file system without its reader is not recognised.
#pragma once

#include <QString>

#include "krinto/Krinto.h"

class MClusterMapSink;
class MDevice;
class MScanFile;
struct MProbeResult;

// The calls of one file system's reader (device/MBootProbe.h names them); a
// missing call answers "not this file system", "no label", "no map".
struct MFileSystemReader {
    bool (*probe)(IMDevice *device, MProbeResult *out) = nullptr;
    bool (*probeBackup)(IMDevice *device, MProbeResult *out) = nullptr;
    QString (*readVolumeLabel)(IMDevice *device) = nullptr;
    bool (*applyBootOverride)(IMDevice *device) = nullptr;
    bool (*loadClusterMap)(IMDevice *device, MClusterMapSink *sink) = nullptr;
};

// What an area above keeps per device (MDevice::Cache), destroyed with it.
class MDeviceCache {
public:
    virtual ~MDeviceCache() = default;
};

// The device's file manager, as the device drives it.
class MDeviceFiles : public IMFileManager {
public:
    virtual void SetCallback(IMCallback *cb) = 0;
    virtual IMCallback *GetCallback() const = 0;
    // Lets the tree builder take what is queued, and waits until it has.
    virtual void WakeTreeBuilder() = 0;
    virtual void FinishTree() = 0;
    // Closes the descriptors of the clones the manager reads file data
    // through; a later read opens them again.
    virtual void CloseReaders() = 0;
};

struct MDeviceHooks {
    static constexpr qint32 kFileSystemSlots = 8;
    // The readers by file-system type (MFS_NTFS ... MFS_HFSP).
    MFileSystemReader fileSystems[kFileSystemSlots];
    // A new, empty file manager for the device.
    MDeviceFiles *(*createFiles)(IMDevice *device) = nullptr;
    // The device's node (its fields, records and child devices) into a
    // saved-scan file being written.
    bool (*writeDeviceNode)(MDevice *device, MScanFile *writer) = nullptr;
    // A whole saved-scan file of the device at `path`.
    bool (*saveScanFile)(MDevice *device, const QString &path, IMCallback *cb) = nullptr;
    // Rebuilds the boot sector of a partition shown as RAW into the device's
    // override (never onto the disk); true when one was made.
    bool (*rebuildFileSystem)(IMDevice *device, IMFileManager *files) = nullptr;
};

// Installed once, before any device is made (a later call replaces the set).
void SetDeviceHooks(const MDeviceHooks &hooks);
const MDeviceHooks &DeviceHooks();
// The reader of a file-system type; one with no calls for a type out of range.
const MFileSystemReader &FileSystemReader(qint32 type);

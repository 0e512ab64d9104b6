// Where a local folder lies on the machine's block devices: the mount that
// holds it, the block device behind that mount and the folder's path inside
// that file system. This is what turns "/media/u/NTFSVOL/Photos" into the
// volume the engine lists and the folder below its root ("/Photos").
//
// The device comes from what the kernel tells of the mount: its source node
// (kernel drivers, and FUSE drivers mounted as "fuseblk": ntfs-3g,
// exfat-fuse), else its own device number. A FUSE file system whose mount
// names no device (fusefat: the source is "fusefat") is served by a daemon
// process that holds the device open: the daemon is the one whose /dev/fuse
// descriptor belongs to the mount's connection (the kernel's fdinfo names
// it); on a kernel that does not say so, the one daemon in this mount
// namespace whose command line names the mount point. Either way its open
// block device is the answer only when it holds exactly one; anything less
// certain is no answer.
#pragma once

#include <QString>

namespace fmplat {

struct FolderVolume {
    enum class Outcome {
        OnBlockDevice, // `device` holds the folder's file system
        NoSuchFolder,  // no folder of that name
        NoBlockDevice, // a file system in memory or of the system (tmpfs, proc, overlay)
        Network,       // a network share (cifs, nfs, sshfs, ...)
        DeviceUnknown, // a FUSE file system whose device could not be told for certain
    };
    Outcome outcome = Outcome::NoSuchFolder;
    QString folder;       // the folder with every link resolved
    QString mountPoint;   // the mount that holds it
    QString fsType;       // the mount's type as the kernel names it ("fuseblk", "fuse.fusefat", "vfat")
    QString source;       // the mount's source ("/dev/sdb1", "fusefat", "//server/share")
    quint64 device = 0;   // the block device (dev_t), OnBlockDevice only
    QString pathInVolume; // "/Photos/2024" inside that file system; "/" for its root
};

FolderVolume LocateFolder(const QString &localPath);

// The block device (dev_t) a FUSE daemon serving the mount `mountDev` (the
// st_dev below its mount point) on `mountPoint` reads; 0 when it cannot be
// told for certain.
quint64 FuseDaemonDevice(quint64 mountDev, const QString &mountPoint);

} // namespace fmplat

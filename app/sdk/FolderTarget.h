// A folder the user chose to scan (from the command line, another program
// or a page), as the engine names it: the listed volume that holds it and
// the folder's path below that volume's root record ("D:/Photos/2024"). The
// engine's records are named from the volume's drive name down, never by
// where the volume is mounted, so a folder path is only comparable with
// them after this translation.
#pragma once

#include <QString>

#include "SdkWrapper.h"
#include "storage/FolderVolume.h"

class IMDevice;

struct FolderTarget {
    fmplat::FolderVolume where;
    // The listed volume on the folder's block device; null when none is
    // listed (the device is not among the listed disks, or the list is being read).
    SdkWrapper::PartitionInfo *partition = nullptr;
    QString enginePath; // "D:/Photos/2024"; "D:" for the volume's root
    // libblkid's name of the file system on the folder's block device
    // ("ntfs", "vfat", "ext4"), read from the device, whatever drives the mount.
    QString fileSystemType;
    bool volumeRoot() const { return where.pathInVolume == QLatin1String("/"); }
};

FolderTarget LocateFolderTarget(const QString &localFolder);

// The engine's path of a local folder on one listed volume unit; empty when
// the folder does not lie on that unit's device. A path already in the
// engine's form ("D:/Photos", "D:\Photos") is taken as it is when its drive
// is the unit's.
QString EnginePathOnUnit(IMDevice *unit, const QString &folder);

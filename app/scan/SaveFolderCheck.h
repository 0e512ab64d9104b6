// Whether a folder is a safe place to write recovered files: not on a device
// the files are read from, not on a read-only file system, with room for
// them. Devices are compared as real block devices (st_dev through
// /proc/self/mountinfo, then /sys/class/block to partition and disk, down
// through loop files and device-mapper), never by names or letters: a
// source is where its device list placed it (DevicePlace), not what its
// name denotes when the folder is picked.
#pragma once

#include <QSet>
#include <QString>

#include "DevicePlace.h"

class IMDevice;

struct SaveFolderVerdict {
    bool sameSource = false;    // the folder lies on a source disk or partition
    bool sourceUnknown = false; // it cannot be told whether it does: refused all the same
    bool readOnly = false;
    bool noSpace = false;
    bool spaceKnown = false;
    qint64 freeSpace = 0;    // bytes free to a user (statvfs f_bavail x f_frsize)
    bool ok() const { return !sameSource && !sourceUnknown && !readOnly && !noSpace; }
};

// `folder` is a local path that exists. An image source never conflicts
// with a folder: reading a file leaves the file system that holds it alone.
SaveFolderVerdict CheckSaveFolder(const QString &folder, const QSet<IMDevice *> &sources, qint64 neededBytes);

// Whether a write below the folder can reach the disk or partition the device reads.
FolderReach FolderOnDevice(const QString &folder, IMDevice *device);

// The number of disks the machine shows (the device list once loaded, else
// the platform's list of physical drives).
int MachineDiskCount();

// Where an engine device's bytes live on the machine's block devices. A
// device name ("\\.\PhysicalDrive2", "\\.\E:") denotes whatever disk the
// namespace gives it at the moment it is looked up, and disks come and go:
// a place is therefore taken when the device list that made the unit
// arrives, and kept with the unit for as long as it lives. Safety checks
// (never write onto the source) compare a folder with that place, never
// with a name looked up again. The engine frees the units that left a
// listing and makes the new ones in the same refresh, so a unit's address
// is no identity: a place kept from an earlier listing is used only for a
// unit bound to the same node and medium.
#pragma once

#include <QList>
#include <QString>

#include "storage/Storage.h"

class IMDevice;

struct DevicePlace {
    bool known = false;
    bool disk = false;          // the device is a whole disk: all of place.disk is its
    QString node;               // the node its name denoted when it was listed
    QString identity;           // the medium on that node (empty for a plain path)
    fmplat::BlockPlace place;   // that node on the machine's disks
    quint64 start = 0;          // the device's bytes on the node; end <= start: the whole node
    quint64 end = 0;
};

// Whether writing below a folder can reach a place.
enum class FolderReach {
    Elsewhere, // every block device a write below the folder reaches is another
    Source,    // a write below the folder can land on the place's bytes
    Unknown,   // either side cannot be told: the place is unknown, or the
               // folder lies on a FUSE file system that names no device
};
FolderReach FolderReachesPlace(const QString &folder, const DevicePlace &source);

namespace deviceplace {

// The place of a unit as its name denotes it now (a plain path, such as an
// image file or a node, denotes itself).
DevicePlace Capture(IMDevice *unit);

// Called with the units of every device list as it arrives: every unit is
// captured again; one that stands for the same node and medium as an entry
// of the previous listing keeps that entry's place. Units no longer listed
// are forgotten.
void Remember(const QList<IMDevice *> &listed);

// The place a device was listed with. A device the scan made on a listed
// one (a partition it found, a copy it reads through) shares its name and
// has the listed one's place. A device name that was never listed has no
// known place; a plain path is its own place.
DevicePlace Of(IMDevice *device);

} // namespace deviceplace

// Volume snapshots ("shadow copies"). A snapshot is named like its Windows
// counterpart, "\\?\GLOBALROOT\Device\HarddiskVolumeShadowCopyN", and is read
// as a folder tree: on this platform a snapshot is a read-only mounted older
// image of a volume.
//
// A test build's FM_SNAPSHOT_ROOTS lists the snapshots: entries "E=/mnt/snap" separated by
// ';' (drive letter of the source volume, then the snapshot's root folder),
// numbered from 1 in that order. FM_SNAPSHOT_LIVE ("E=/mnt/live;...") names
// the live root of a letter; without it the letter's mount point is used.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace fmplat {

inline const QString kSnapshotPrefix = QStringLiteral("\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy");

struct SnapshotInfo {
    qint32 number = 0;
    QString driveLetter;  // "E"
    QString sourceVolume; // the source volume's name ("\\.\E:")
    QString deviceName;   // kSnapshotPrefix + number
    QString root;         // the folder that holds the snapshot's files
    QDateTime created;
};

// Every snapshot of the machine, in the order configured (no count limit).
QList<SnapshotInfo> QuerySnapshots();

// The local file of a snapshot path ("\\?\GLOBALROOT\...ShadowCopyN\a\b"),
// empty when the snapshot is unknown or the path leaves its root.
QString SnapshotPathToLocal(const QString &snapshotPath);

// The folder where the live volume of a drive letter is mounted, or empty.
QString LiveRootOfDrive(const QString &letter);

} // namespace fmplat

// Lists what lies in the Windows Recycle Bins of the mounted volumes: each
// data entry ("$R" + suffix) paired with its record ("$I" + the same suffix),
// which holds the path the item had before it was deleted.
//
// The bins are walked through directory descriptors without following links
// and without leaving the volume, so a "$R" entry always lies inside its bin.
// The former path is outside input: it is only shown and recorded, never
// used to reach a file (Windows drive letters map to nothing here).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

struct MRecycleItem {
    QString infoFilePath;  // the "$I" record
    QString realFilePath;  // the "$R" data entry (a file, or a folder when a folder was deleted)
    QString filePath;      // the path before deletion, as the record holds it
};

class MRecycleBinScanner {
public:
    // Keyed by the lower-cased data entry path. An empty filter takes every
    // mounted volume; otherwise only volumes whose root begins with it
    // (ignoring case).
    static QHash<QString, MRecycleItem> getRecycleBinFiles(const QString &driveFilter);
    // Adds the pairs found below one bin folder.
    static void scanRecycleFolder(const QString &folder, QHash<QString, MRecycleItem> &table);
    // The former path a record holds; empty for a short, cut, unknown or
    // out-of-range record and for a path that is not a drive path ("X:\...").
    static QString formerPath(const QByteArray &record);
    // Roots of the mounted volumes ("/media/usb/"), in mount order. A test
    // build's FM_SHRED_VOLUMES (colon-separated mount points) narrows it.
    static QStringList volumeRoots();
};

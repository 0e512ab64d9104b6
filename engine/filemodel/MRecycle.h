// Recycle Bin pairs and the other records that need more than generic placing:
// "$I" index files read for the original path, ".CHK" fragments renamed after
// their content, JPEG dates from EXIF, shadow-copy paths made into folders.
#pragma once

#include <QString>
#include <cstddef>

#include "krinto/KrintoTypes.h"

struct MFileRecord;

// One Recycle Bin pair, keyed by the name after its "$I"/"$R" prefix.
struct MRecyclePair {
    MFileRecord *index = nullptr; // the "$I" record
    MFileRecord *data = nullptr;  // the "$R" record
    QString originalPath;         // empty until the index file was read
    QString key;
};

// Reads the original path out of a "$I" index file (bytes read, and the file's
// Size). Version 2: count at 24 (final 0 included, 2 to 259), path at 28.
// Version 1: a 544-byte file, path from 28 up to its first 0 character.
bool ParseRecycleIndex(const quint8 *bytes, size_t length, quint64 fileSize, QString *path);

// Finds the newer of the first two EXIF dates ("yyyy:mm:dd" or "yyyy/mm/dd")
// in the first cluster of a JPEG. False when there is no "Exif" header, no
// date, or the date is out of 1971-2099 / 1-12 / 1-31.
bool ParseExifDate(const quint8 *cluster, size_t length, int *year, int *month, int *day);

// The renamed form of a found fragment: dots removed, detected type appended.
QString FragmentNameForType(const QString &name, const QString &type);

// Engine-wide scan state that the root object sets and the file managers read
// while they add records: the current scan type (0 until the first scan, then
// 1, 8 or 9), the deleted-marks flag (off while the effective scan type is 9)
// and the file types a custom-format scan lists.
#pragma once

#include <QStringList>
#include <QtGlobal>

qint32 CurrentScanType();
void SetCurrentScanType(qint32 type);
bool DeletedMarksEnabled();
void SetDeletedMarksEnabled(bool enabled);

// A custom-format scan lists only the file types the user chose: while the
// list is not empty, a file record whose name's extension (after its last
// '.', any case) is not in it is not placed, whichever reader found it (the
// carver, a file system's deleted entries, a lost volume). Empty: every type.
void SetListedFileTypes(const QStringList &extensions);
bool FileTypeListed(const QString &name);

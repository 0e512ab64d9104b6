// Engine-wide scan state that the root object sets and the file managers read
// while they add records: the current scan type (0 until the first scan, then
// 1, 8 or 9) and the deleted-marks flag (off while the effective scan type is 9).
#pragma once

#include <QtGlobal>

qint32 CurrentScanType();
void SetCurrentScanType(qint32 type);
bool DeletedMarksEnabled();
void SetDeletedMarksEnabled(bool enabled);

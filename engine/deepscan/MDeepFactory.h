// Makes the deep-scan driver with its analyzers (ids: 1 carving, 2 NTFS format,
// 3 FAT format, 5 exFAT format, 6 HFS+ format, 8 raw search for lost volumes).
#pragma once

#include <QList>

#include "krinto/Krinto.h"

IMScan *CreateDeepScan(IMDevice *device, IMCallback *cb, int deepType, int analyzerMode,
                       const QList<int> &analyzerIds);

// The process-wide scan factory.
#pragma once

#include <QList>
#include <QString>

#include "krinto/Krinto.h"

IMScanFactory *GetScanFactoryInstance();

// The scan type of the last CreateScan that got past its argument checks (0 at
// start); every saved-scan file opened for writing records it.
quint32 LastScanType();
// The path of the last CreateLoad.
QString LastLoadPath();

// What CreateScan asks of the deep-scan driver for a scan type and a device's
// file system. `made` is false when the scan type makes no deep scan.
struct MDeepPlan {
    bool made = false;
    int deepType = 0;
    int analyzerMode = 0;
    QList<int> analyzers;
};
MDeepPlan PlanDeepScan(qint32 scanType, qint32 fileSystemType);

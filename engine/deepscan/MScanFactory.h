// The process-wide scan factory.
#pragma once

#include <QList>
#include <QString>

#include "krinto/Krinto.h"

IMScanFactory *GetScanFactoryInstance();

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

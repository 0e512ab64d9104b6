/*
 * Builds a deep scan with its type, mode and analyzer ids set, without running it; a null device
 * gives null.
 */
#include "deepscan/MDeepFactory.h"

#include "deepscan/MDeep.h"

IMScan *CreateDeepScan(IMDevice *device, IMCallback *cb, int deepType, int analyzerMode,
                       const QList<int> &analyzerIds)
{
    if (!device)
        return nullptr;
    auto *deep = new MDeep(device, cb);
    deep->SetScanType(deepType);
    deep->SetMode(quint8(analyzerMode));
    deep->SetAnalyzerIds(analyzerIds);
    return deep;
}

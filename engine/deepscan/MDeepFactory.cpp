// Placeholder until the deep scan lands.
#include "MDeepFactory.h"
IMScan *CreateDeepScan(IMDevice *, IMCallback *, int, int, const QList<int> &) { return nullptr; }

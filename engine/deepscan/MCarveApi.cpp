// Placeholder until the carving core lands.
#include "MCarveApi.h"
bool HasSignatureForExtension(IMDevice *, const QString &) { return false; }
QString DetectRealFileType(IMDevice *, quint64, const quint8 *, quint32, const QString &) { return {}; }

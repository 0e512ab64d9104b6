// Placeholder until the signature lists land.
#include "MSignatureApi.h"
bool SignaturesSetScanFileType(const QStringList &) { return true; }
void SignaturesGetAllExNameList(QList<QStringList> *) {}
void SignaturesGetDeepType(QList<QStringList> *, bool) {}
void SignaturesReload() {}
bool SignaturesMakeFeature(const QString &, const QStringList &, int) { return true; }
void SignaturesSaveFeature(const QString &) {}

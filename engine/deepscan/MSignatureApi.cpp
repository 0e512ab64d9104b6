/*
 * Passes each signature call straight on to its counterpart in MFeature.h and keeps no state of
 * its own.
 */
#include "deepscan/MSignatureApi.h"

#include "deepscan/MFeature.h"

bool SignaturesSetScanFileType(const QStringList &extensions) { return FeatureSetScanFileType(extensions); }
void SignaturesGetAllExNameList(QList<QStringList> *out) { FeatureGetAllExNameList(out); }
void SignaturesGetDeepType(QList<QStringList> *out, bool builtIn) { FeatureGetDeepType(out, builtIn); }
void SignaturesReload() { ClearFeatureLists(); }
bool SignaturesMakeFeature(const QString &sampleFolder, const QStringList &extensions, int recursive)
{
    // An empty folder is handed on as null, while the extension list is passed by address even
    // when empty.
    return FeatureMakeFeature(sampleFolder.isEmpty() ? nullptr : &sampleFolder, &extensions, recursive);
}
void SignaturesSaveFeature(const QString &path) { FeatureSaveFeature(path); }

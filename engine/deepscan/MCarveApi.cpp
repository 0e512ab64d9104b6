/*
 * Passes both queries on, arguments unchanged, to two functions it declares itself.
 */
#include "deepscan/MCarveApi.h"

// Declared here and not through an include, so these signatures must be kept matching the
// definitions.
bool SharedHasSignature(IMDevice *device, const QString &ext);
QString SharedDetect(IMDevice *device, quint64 start, const quint8 *head, quint32 length, const QString &hint);

bool HasSignatureForExtension(IMDevice *device, const QString &extension)
{
    return SharedHasSignature(device, extension);
}

QString DetectRealFileType(IMDevice *device, quint64 firstClusterOffset, const quint8 *head, quint32 length,
                           const QString &extensionHint)
{
    return SharedDetect(device, firstClusterOffset, head, length, extensionHint);
}

// What the file model's header check asks of the carving core.
#pragma once

#include <QString>

class IMDevice;

bool HasSignatureForExtension(IMDevice *device, const QString &extension);
// The detected extension of the content, empty when unknown.
QString DetectRealFileType(IMDevice *device, quint64 firstClusterOffset, const quint8 *head, quint32 length,
                           const QString &extensionHint);

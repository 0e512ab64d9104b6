// What the library's exports ask of the signature lists.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

bool SignaturesSetScanFileType(const QStringList &extensions);
void SignaturesGetAllExNameList(QList<QStringList> *out);
void SignaturesGetDeepType(QList<QStringList> *out, bool builtIn);
void SignaturesReload();
bool SignaturesMakeFeature(const QString &sampleFolder, const QStringList &extensions, int recursive);
void SignaturesSaveFeature(const QString &path);

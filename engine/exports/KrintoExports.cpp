// Placeholder exports until the root object lands.
#include "krinto/Krinto.h"

extern "C" {
IMKrinto *GetKrintoObj() { return nullptr; }
IMDeviceEnum *GetEnumObject() { return nullptr; }
IMScanFactory *GetScanFactory() { return nullptr; }
bool GetFileManagerFromFileID(MFileID, IMFileManager **out) { if (out) *out = nullptr; return false; }
bool SetScanFileType(QStringList *) { return true; }
void GetAllExNameList(QList<QStringList> *) {}
void GetDeepType(QList<QStringList> *, bool) {}
bool MakeFeature(QString *, QStringList *, qint32) { return true; }
void SaveFeature(QString *) {}
bool MouseKey(qint32, qint32, qint32, qint32) { return false; }
bool DeviceSeriverStop() { return false; }
}

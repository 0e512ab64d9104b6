// A stand-in engine library for the application's process tests: exports
// GetKrintoObj with a root that lists no devices, so Veskar can start without
// touching the machine's disks.
#include <QList>
#include <QString>

#include "krinto/Krinto.h"

namespace {

class FakeRoot : public IMKrinto {
public:
    bool GetDeviceList(IMCallback *, QList<IMDevice *> **out, bool) override
    {
        if (out)
            *out = &m_devices;
        return true;
    }
    void LoadScan(QString *, IMCallback *) override {}
    void Scan(IMDevice *, qint32, IMCallback *) override {}
    bool OpenImage(void *, QString *) override { return false; }
    bool CloseImage(QString *) override { return false; }
    bool SaveScanState(QString *, void *, void *) override { return false; }
    IMDevice *LoadDeviceFromScanFile(QString *, IMCallback *, IMCallback *) override { return nullptr; }
    IMFileManager *GetFileManagerFromFileID(MFileID) override { return nullptr; }
    bool MakeFeature(QString *, QStringList *, qint32) override { return false; }
    bool SetScanFileType(QStringList *) override { return true; }
    bool GetDeepTypeList(QList<QStringList> *, bool, bool) override { return false; }
    void Release(void *) override {}
    void SaveFeature(QString *) override {}
    void Reset() override {}
    qint32 GetCurrentScanType() override { return 0; }
    qint32 GetFileInfoOffset(QString *name) override
    {
        static const char *const names[] = {"FileManager", "Name", "Size", "FileCount",
                                            "DeletedFileCount", "Attribute", "CreateTime", "ChangeTime"};
        static const qint32 offsets[] = {0, 8, 16, 16, 40, 48, 56, 64};
        for (int i = 0; i < 8; ++i)
            if (name && name->compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
                return offsets[i];
        return -1;
    }
    void StopOffice() override {}

private:
    QList<IMDevice *> m_devices;
};

} // namespace

extern "C" __attribute__((visibility("default"))) IMKrinto *GetKrintoObj()
{
    static FakeRoot root;
    return &root;
}

// A stand-in engine library: exports GetKrintoObj with a root that lists no
// devices, so Veskar can start without touching the machine's disks (the
// process tests). Built twice more for the binding's failure cases:
// FM_FAKE_PARTIAL gives a root whose device list fails and that does not know
// the "ChangeTime" field; FM_FAKE_NO_ENTRY gives a library without the
// GetKrintoObj entry.
#include <QList>
#include <QString>

#include "krinto/Krinto.h"

#ifndef FM_FAKE_NO_ENTRY
namespace {

class FakeRoot : public IMKrinto {
public:
    bool GetDeviceList(IMCallback *, QList<IMDevice *> **out, bool) override
    {
        if (out)
            *out = &m_devices;
#ifdef FM_FAKE_PARTIAL
        return false;
#else
        return true;
#endif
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
                                            "DeletedFileCount", "Attribute", "CreateTime",
#ifndef FM_FAKE_PARTIAL
                                            "ChangeTime"
#endif
        };
        static const qint32 offsets[] = {0, 8, 16, 16, 40, 48, 56, 64};
        for (int i = 0; i < int(sizeof(names) / sizeof(names[0])); ++i)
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
#else
extern "C" __attribute__((visibility("default"))) int NotTheEntry() { return 1; }
#endif

// The engine's root object: the one place where a scan of a device is put
// together (image arguments, callback binding, shadow copies, unsaved Office
// documents, the scan passes, the folder trees afterwards), and the owner of
// the enumerator and scan-factory bindings and of the scan that ran last.
//
// The main application has a binding class of the same name; this one lives
// in the namespace krinto so that the two never meet in one link.
#pragma once

#include <QStringList>

#include "krinto/Krinto.h"

namespace krinto {

class MKrintoSDK final : public IMKrinto {
public:
    MKrintoSDK();
    ~MKrintoSDK() = default;
    MKrintoSDK(const MKrintoSDK &) = delete;
    MKrintoSDK &operator=(const MKrintoSDK &) = delete;

    // The process-wide root, made on first use (GetKrintoObj).
    static MKrintoSDK *Instance();
    // The root when it was made, else null.
    static MKrintoSDK *Existing();

    // IMKrinto
    bool GetDeviceList(IMCallback *cb, QList<IMDevice *> **out, bool refresh) override;
    void LoadScan(QString *path, IMCallback *cb) override;
    void Scan(IMDevice *device, qint32 scanType, IMCallback *cb) override;
    bool OpenImage(void *unused, QString *path) override;
    bool CloseImage(QString *path) override;
    bool SaveScanState(QString *path, void *arg2, void *arg3) override;
    IMDevice *LoadDeviceFromScanFile(QString *path, IMCallback *enumCb, IMCallback *recordCb) override;
    IMFileManager *GetFileManagerFromFileID(MFileID id) override;
    bool MakeFeature(QString *sampleFolder, QStringList *extensions, qint32 recursive) override;
    bool SetScanFileType(QStringList *extensions) override;
    bool GetDeepTypeList(QList<QStringList> *out, bool builtIn, bool reload) override;
    void Release(void *unused) override;
    void SaveFeature(QString *path) override;
    void Reset() override;
    qint32 GetCurrentScanType() override;
    qint32 GetFileInfoOffset(QString *fieldName) override;
    void StopOffice() override;

    // The process arguments the disk-image options are read from: the host
    // application's list when there is one, else the kernel's.
    static QStringList ProcessArguments();
    // Applies "-Volume<n>" and "-ScanType<n>" (or "/...") to a disk-image scan.
    // Returns the device to scan; *scanType may change.
    static IMDevice *ApplyImageArguments(IMDevice *device, qint32 *scanType, const QStringList &arguments);

private:
    void BindServices();
    void ReleaseCurrentScan();
    // Sets the scan finished and builds the trees of the listed devices and of
    // `more` (devices a load brought that the lists do not hold yet).
    void RefreshDevices(IMCallback *cb, const QList<IMDevice *> &more = {});
    static void SendScanTypeChosen(IMCallback *cb, IMDevice *device, quint32 type);

    // Shadow copies and unsaved Office documents are not in the engine yet:
    // these hooks mark where their listers start, stop and are reset.
    void StartShadowCopies(IMDevice *device, IMCallback *cb);
    void WaitShadowCopies();
    void StartOfficeListing(IMDevice *device, IMCallback *cb);
    void ResetOfficeListing();
    bool ShadowCopiesOnly() const;

    IMDeviceEnum *m_enum = nullptr;
    IMScanFactory *m_factory = nullptr;
    IMScan *m_currentScan = nullptr;
    bool m_officeStarted = false;
};

} // namespace krinto

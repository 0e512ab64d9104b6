#include "exports/MKrintoSDK.h"

#include <cstddef>
#include <limits>

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

#include "device/MDevice.h"
#include "device/MDeviceEnum.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileRecord.h"
#include "filemodel/MFilterConfig.h"
#include "filemodel/MLoad.h"
#include "deepscan/MScanFactory.h"
#include "filemodel/MScanFile.h"
#include "filemodel/MScanState.h"
#include "deepscan/MFeature.h"
#include "deepscan/MSignatureApi.h"
#include "device/service/MDeviceService.h"
#include "filemodel/MOffice.h"
#include "filemodel/MVSS.h"

// The one unsaved-Office lister of the process (there is one root object).
static MOffice &OfficeLister()
{
    static MOffice lister;
    return lister;
}
// The shadow-copy listers of the scan in progress (one per device scan).
static std::vector<std::unique_ptr<MVSS>> &ShadowCopyListers()
{
    static std::vector<std::unique_ptr<MVSS>> listers;
    return listers;
}

namespace krinto {

namespace {

MKrintoSDK *g_root = nullptr;

// Parses the decimal number at the start of text the way the C runtime does:
// leading digits (with an optional sign), 0 when there are none.
int leadingNumber(const QString &text)
{
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i].isDigit(); ++i) {
        value = value * 10 + text[i].digitValue();
        if (value > std::numeric_limits<int>::max())
            return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return int(negative ? -value : value);
}

void releaseScan(IMScan *scan)
{
    if (scan)
        scan->Release();
}

void freeClusterMaps(IMDevice *device)
{
    device->FreeClusterMap();
    for (IMDevice *child = device->GetFirstChild(); child; child = child->GetNextSibling())
        child->FreeClusterMap();
}

} // namespace

MKrintoSDK::MKrintoSDK() { g_root = this; }

MKrintoSDK *MKrintoSDK::Instance()
{
    // The client calls GetKrintoObj once, from one thread; no lock is needed,
    // and the root lives until the process ends.
    if (!g_root)
        new MKrintoSDK();
    return g_root;
}

MKrintoSDK *MKrintoSDK::Existing() { return g_root; }

void MKrintoSDK::BindServices()
{
    if (!m_enum)
        m_enum = GetDeviceEnumInstance();
    if (!m_factory)
        m_factory = GetScanFactoryInstance();
}

void MKrintoSDK::ReleaseCurrentScan()
{
    IMScan *scan = m_currentScan;
    m_currentScan = nullptr;
    releaseScan(scan);
}

bool MKrintoSDK::GetDeviceList(IMCallback *cb, QList<IMDevice *> **out, bool refresh)
{
    BindServices();
    if (!m_enum) {
        if (out)
            *out = nullptr;
        return false;
    }
    if (refresh)
        m_enum->Refresh(cb);
    QList<IMDevice *> *list = nullptr;
    m_enum->GetDevices(&list, refresh);
    if (out)
        *out = list;
    return list && !list->isEmpty();
}

void MKrintoSDK::LoadScan(QString *path, IMCallback *cb)
{
    ReleaseCurrentScan();
    BindServices();
    if (m_factory)
        m_currentScan = m_factory->CreateLoad(path, cb);
    if (m_currentScan)
        m_currentScan->Run();
    // The load brings devices of its own (images it opened again): their trees
    // are built too, not only those of the devices listed before the load.
    QList<IMDevice *> loaded;
    if (auto *load = dynamic_cast<MLoad *>(m_currentScan))
        loaded = load->LoadedDevices();
    RefreshDevices(cb, loaded);
}

void MKrintoSDK::RefreshDevices(IMCallback *cb, const QList<IMDevice *> &more)
{
    if (cb)
        cb->SetScanFinished(true);
    QList<IMDevice *> devices;
    if (m_enum) {
        QList<IMDevice *> *list = nullptr;
        m_enum->GetDevices(&list, false);
        if (list)
            devices = *list;
    }
    // A listed device builds the trees of every device below it.
    auto covered = [&devices](IMDevice *device) {
        for (IMDevice *d = device; d; d = d->GetParent())
            if (devices.contains(d))
                return true;
        return false;
    };
    for (IMDevice *device : more)
        if (device && !covered(device))
            devices.append(device);
    for (IMDevice *device : devices)
        if (device)
            device->BuildFileTrees();
}

void MKrintoSDK::SendScanTypeChosen(IMCallback *cb, IMDevice *device, quint32 type)
{
    if (cb)
        cb->OnEvent(device, MEvent_ScanTypeChosen, &type);
}

QStringList MKrintoSDK::ProcessArguments()
{
    if (QCoreApplication::instance())
        return QCoreApplication::arguments();
    QStringList arguments;
    QFile f(QStringLiteral("/proc/self/cmdline"));
    if (!f.open(QIODevice::ReadOnly))
        return arguments;
    QByteArray all = f.readAll();
    if (all.endsWith('\0'))
        all.chop(1);
    for (const QByteArray &part : all.split('\0'))
        arguments << QString::fromUtf8(part);
    return arguments;
}

IMDevice *MKrintoSDK::ApplyImageArguments(IMDevice *device, qint32 *scanType, const QStringList &arguments)
{
    if (!device || !device->IsDiskImage())
        return device;
    IMDevice *target = device;
    for (const QString &argument : arguments) {
        if (argument.size() >= 8 &&
            (argument.startsWith(QStringLiteral("-Volume")) || argument.startsWith(QStringLiteral("/Volume")))) {
            const int n = leadingNumber(argument.mid(7));
            QList<MPartitionEntry> entries;
            device->EnumPartitions(&entries);
            if (n >= 0 && n < entries.size()) {
                // The table gives byte offsets already (entry sectors × sector size).
                IMDevice *partition = device->GetOrCreatePartition(entries[n].start, entries[n].end);
                if (partition) {
                    // Linking it again moves it to the head of the image's children.
                    partition->SetParent(device);
                    target = partition;
                }
            } else {
                target = device;
            }
        } else if (argument.size() >= 10 && (argument.startsWith(QStringLiteral("-ScanType")) ||
                                             argument.startsWith(QStringLiteral("/ScanType")))) {
            if (scanType)
                *scanType = leadingNumber(argument.mid(9));
        }
    }
    return target;
}

void MKrintoSDK::Scan(IMDevice *device, qint32 scanType, IMCallback *cb)
{
    ReleaseCurrentScan();
    BindServices();
    if (!device)
        return;

    qint32 type = scanType;
    device = ApplyImageArguments(device, &type, ProcessArguments());
    qInfo().noquote() << "MKrintoSDK::Scan" << QStringLiteral("Scan Type: ") + QString::fromLatin1(ScanTypeName(type));

    if (auto *manager = dynamic_cast<MFileManager *>(device->GetFileManager()))
        manager->SetCallback(cb);

    // The first child is always the clone the last deep scan added.
    if (auto *mdevice = dynamic_cast<MDevice *>(device))
        mdevice->ReleaseFirstChild();

    const qint32 effective = (type == ScanType_Delete || type == ScanType_Delete_Deep) ? type : ScanType_Raw;
    SetDeletedMarksEnabled(effective != ScanType_Raw);
    // A custom-format scan lists the chosen types only: the volumes' own
    // entries of other types are left out as the carver leaves them out.
    SetListedFileTypes(type == ScanType_Feature ? FeatureCarveFilter() : QStringList());

    StartShadowCopies(device, cb);
    if (!ShadowCopiesOnly()) {
        StartOfficeListing(device, cb);
        auto logScan = [](qint32 t) {
            qInfo().noquote() << "MKrintoSDK::Scan" << QStringLiteral("Scan object: ") + QString::fromLatin1(ScanTypeName(t));
        };
        if (effective == ScanType_Delete_Deep) {
            SetCurrentScanType(ScanType_Delete_Deep);
            SendScanTypeChosen(cb, device, ScanType_Delete);
            IMScan *deleteScan = m_factory ? m_factory->CreateScan(device, cb, ScanType_Delete, 0) : nullptr;
            if (deleteScan) {
                logScan(ScanType_Delete);
                device->LoadClusterMap();
                deleteScan->Run();
                if (cb)
                    cb->SetScanFinished(true);
                RefreshDevices(cb);
                releaseScan(deleteScan);
            }
            SendScanTypeChosen(cb, device, ScanType_Delete_Deep);
            if (cb)
                cb->SetScanFinished(false);
            m_currentScan = m_factory ? m_factory->CreateScan(device, cb, ScanType_Delete_Deep, 0) : nullptr;
            if (m_currentScan) {
                logScan(ScanType_Delete_Deep);
                m_currentScan->Run();
                RefreshDevices(cb);
                freeClusterMaps(device);
            }
        } else if (effective == ScanType_Delete) {
            SetCurrentScanType(ScanType_Delete);
            SendScanTypeChosen(cb, device, ScanType_Delete);
            m_currentScan = m_factory ? m_factory->CreateScan(device, cb, ScanType_Delete, 0) : nullptr;
            if (m_currentScan) {
                logScan(ScanType_Delete);
                device->LoadClusterMap();
                m_currentScan->Run();
                RefreshDevices(cb);
                device->FreeClusterMap();
            }
        } else {
            SetCurrentScanType(ScanType_Raw);
            SendScanTypeChosen(cb, device, ScanType_Raw);
            m_currentScan = m_factory ? m_factory->CreateScan(device, cb, ScanType_Raw, 0) : nullptr;
            if (m_currentScan) {
                logScan(ScanType_Raw);
                m_currentScan->Run();
                RefreshDevices(cb);
            }
        }
    }
    WaitShadowCopies();
    SetListedFileTypes({});
}

bool MKrintoSDK::OpenImage(void *, QString *path)
{
    BindServices();
    if (m_enum && path)
        m_enum->OpenImage(nullptr, path, MDeviceKind_ImageOpening, false);
    return true;
}

bool MKrintoSDK::CloseImage(QString *path)
{
    BindServices();
    if (m_enum && path)
        m_enum->CloseImage(path);
    return true;
}

bool MKrintoSDK::SaveScanState(QString *path, void *, void *)
{
    if (!m_currentScan)
        return false;
    m_currentScan->SaveState(path);
    return true;
}

IMDevice *MKrintoSDK::LoadDeviceFromScanFile(QString *path, IMCallback *enumCb, IMCallback *recordCb)
{
    if (!path)
        return nullptr;
    BindServices();
    MScanFile reader(*path, recordCb);
    if (!reader.Open(false))
        return nullptr;
    return reader.ReadFirstDevice(enumCb, recordCb);
}

IMFileManager *MKrintoSDK::GetFileManagerFromFileID(MFileID id)
{
    IMFileManager *manager = nullptr;
    return ::GetFileManagerFromFileID(id, &manager) ? manager : nullptr;
}

bool MKrintoSDK::MakeFeature(QString *sampleFolder, QStringList *extensions, qint32 recursive)
{
    return ::MakeFeature(sampleFolder, extensions, recursive);
}

bool MKrintoSDK::SetScanFileType(QStringList *extensions) { return ::SetScanFileType(extensions); }

bool MKrintoSDK::GetDeepTypeList(QList<QStringList> *out, bool builtIn, bool reload)
{
    if (reload)
        SignaturesReload();
    ::GetDeepType(out, builtIn);
    return out && !out->isEmpty();
}

void MKrintoSDK::Release(void *)
{
    BindServices();
    // Every engine thread that reports to a client callback ends before this
    // returns: the unsaved-Office lister here, the tree builders with their
    // devices, the shadow-copy listers inside Scan.
    ResetOfficeListing();
    if (m_enum)
        m_enum->ReleaseAll();
    ReleaseCurrentScan();
}

void MKrintoSDK::SaveFeature(QString *path) { ::SaveFeature(path); }

void MKrintoSDK::Reset()
{
    BindServices();
    if (m_enum) {
        QList<IMDevice *> *list = nullptr;
        m_enum->GetDevices(&list, false);
        if (list) {
            const QList<IMDevice *> devices = *list;
            for (IMDevice *device : devices)
                if (device)
                    device->ClearFileManagers();
        }
    }
    ResetOfficeListing();
}

qint32 MKrintoSDK::GetCurrentScanType() { return CurrentScanType(); }

qint32 MKrintoSDK::GetFileInfoOffset(QString *fieldName)
{
    if (!fieldName)
        return -1;
    // One record made and freed again: the client reads these fields in place,
    // so the offsets are those of the engine's real record.
    MFileRecord *record = NewFileRecord();
    if (!record)
        return -1;
    struct Field {
        const char *name;
        qint32 offset;
    };
    static const Field fields[] = {
        {"FileManager", qint32(offsetof(MFileRecord, FileManager))},
        {"Name", qint32(offsetof(MFileRecord, Name))},
        {"Size", qint32(offsetof(MFileRecord, Size))},
        {"FileCount", qint32(offsetof(MFileRecord, Size))},
        {"DeletedFileCount", qint32(offsetof(MFileRecord, DeletedFileCount))},
        {"Attribute", qint32(offsetof(MFileRecord, Attribute))},
        {"CreateTime", qint32(offsetof(MFileRecord, CreateTime))},
        {"ChangeTime", qint32(offsetof(MFileRecord, ChangeTime))},
    };
    qint32 result = -1;
    for (const Field &field : fields) {
        if (fieldName->compare(QLatin1String(field.name), Qt::CaseInsensitive) == 0) {
            result = field.offset;
            break;
        }
    }
    record->Release(__func__, __LINE__);
    return result;
}

void MKrintoSDK::StopOffice()
{
    OfficeLister().Stop();
}

// ---------------------------------------------------------------- hooks

void MKrintoSDK::StartShadowCopies(IMDevice *device, IMCallback *cb)
{
    // Shadow copies are listed only for an NTFS volume with a drive letter that
    // is no image and not RAW; MVSS::Start checks that itself.
    auto vss = std::make_unique<MVSS>();
    vss->Start(device, cb);
    ShadowCopyListers().push_back(std::move(vss));
}

void MKrintoSDK::WaitShadowCopies()
{
    auto &listers = ShadowCopyListers();
    for (auto &vss : listers)
        vss->Finish();
    listers.clear();
}

void MKrintoSDK::StartOfficeListing(IMDevice *device, IMCallback *cb)
{
    // The unsaved-Office lister runs once per reset for the first device that
    // is no image and has a known file system.
    if (m_officeStarted)
        return;
    m_officeStarted = OfficeLister().Start(device, cb);
}

void MKrintoSDK::ResetOfficeListing()
{
    OfficeLister().Reset();
    m_officeStarted = false;
}

bool MKrintoSDK::ShadowCopiesOnly() const { return MFilterConfig::Instance().VssOnly(); }

} // namespace krinto

// ---------------------------------------------------------------- C exports

using krinto::MKrintoSDK;

extern "C" {

IMKrinto *GetKrintoObj() { return MKrintoSDK::Instance(); }

IMDeviceEnum *GetEnumObject() { return GetDeviceEnumInstance(); }

IMScanFactory *GetScanFactory() { return GetScanFactoryInstance(); }

bool GetFileManagerFromFileID(MFileID id, IMFileManager **out)
{
    if (id == 0) {
        if (out)
            *out = nullptr;
        return false;
    }
    MFileRecord *record = MFileRecord::FromId(id);
    // The registry is asked before the pointer is touched: a stale id is no record.
    if (!IsRegisteredRecord(record, false))
        return false;
    if (out)
        *out = record->FileManager;
    return true;
}

bool SetScanFileType(QStringList *extensions)
{
    SignaturesSetScanFileType(extensions ? *extensions : QStringList());
    return true;
}

void GetAllExNameList(QList<QStringList> *out)
{
    if (out)
        SignaturesGetAllExNameList(out);
}

void GetDeepType(QList<QStringList> *out, bool builtIn)
{
    if (out)
        SignaturesGetDeepType(out, builtIn);
}

bool MakeFeature(QString *sampleFolder, QStringList *extensions, qint32 recursive)
{
    // Without a folder the maker searches the drive roots for samples.
    SignaturesMakeFeature(sampleFolder ? *sampleFolder : QString(), extensions ? *extensions : QStringList(),
                          recursive);
    return true;
}

void SaveFeature(QString *path)
{
    if (path)
        SignaturesSaveFeature(*path);
}

// Forwarded to the local device-service client; without a client both fail.
bool MouseKey(qint32 a, qint32 b, qint32 c, qint32 d)
{
    MDeviceService *client = MDeviceService::Instance();
    return client && client->MouseKey(a, b, c, d);
}

// The enumerator's devices (the service's among them) are released before
// the service goes: none may read through it afterwards.
bool DeviceSeriverStop()
{
    MDeviceService *client = MDeviceService::Instance();
    if (!client)
        return false;
    GetDeviceEnumInstance()->ReleaseAll();
    return client->Stop();
}

} // extern "C"

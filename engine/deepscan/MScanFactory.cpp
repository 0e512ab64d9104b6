/*
 * Turns a scan request into a scan object and remembers which saved scan was loaded last. A delete
 * scan on NTFS, FAT32, exFAT or HFS+ goes to that file system's own scanner; other accepted
 * requests become a deep scan built from the plan that PlanDeepScan derives from scan type and
 * file system alone. CreateLoad keeps its path process-wide under a mutex, and GetSavedScanType
 * opens the file at that path, so a load has to come first.
 */
#include "deepscan/MScanFactory.h"

#include <atomic>
#include <QMutex>

#include "deepscan/MDeepFactory.h"
#include "filemodel/MDeleteScans.h"
#include "device/MDeviceEnum.h"
#include "filemodel/MLoad.h"
#include "filemodel/MScanFile.h"

namespace {
QMutex g_pathMutex;
QString g_lastLoadPath;

// Analyzer 1 is left out here: the plans that want it append it after these.
const QList<int> kAllFormats{7, 6, 2, 5, 3, 4};

int AnalyzerOfFileSystem(qint32 fs)
{
    switch (fs) {
    case MFS_APFS: return 7;
    case MFS_HFSP: return 6;
    case MFS_NTFS: return 2;
    case MFS_ExFAT: return 5;
    case MFS_FAT32: return 3;
    case MFS_FAT16: return 4;
    // 0 matches no id in kAllFormats, so a file system without a case excludes nothing from the
    // plan that uses this.
    default: return 0;
    }
}

class MScanFactory final : public IMScanFactory {
public:
    IMScan *CreateLoad(QString *path, IMCallback *cb) override
    {
        const QString p = path ? *path : QString();
        {
            // The lock covers just the assignment, so the MLoad constructor runs without holding
            // it.
            QMutexLocker lock(&g_pathMutex);
            g_lastLoadPath = p;
        }
        return new MLoad(p, cb);
    }

    IMScan *CreateScan(IMDevice *device, IMCallback *cb, qint32 scanType, qint32) override
    {
        if (!device || !cb || !GetDeviceEnumInstance())
            return nullptr;
        const qint32 fs = device->GetFileSystemType();
        RecordScanType(quint32(scanType));
        if (scanType == ScanType_Delete) {
            switch (fs) {
            case MFS_NTFS: return CreateNtfsDeleteScan(device, cb);
            case MFS_FAT32: return CreateFat32DeleteScan(device, cb);
            case MFS_ExFAT: return CreateExFatDeleteScan(device, cb);
            case MFS_HFSP: return CreateHfspDeleteScan(device, cb);
            // FAT16 has no delete scanner here and falls through to the plan, which gives deep
            // type 2 with analyzer 3.
            case MFS_FAT16: break;
            default: return nullptr;
            }
        }
        const MDeepPlan plan = PlanDeepScan(scanType, fs);
        if (!plan.made)
            return nullptr;
        return CreateDeepScan(device, cb, plan.deepType, plan.analyzerMode, plan.analyzers);
    }

    void Release(IMScan *scan) override
    {
        if (scan)
            scan->Release();
    }

    quint32 GetSavedScanType(QString *pathArgument, IMCallback *cb) override
    {
        // Only the file of the last load can be asked about.
        const QString path = pathArgument ? QString() : LastLoadPath();
        MScanFile file(path, cb);
        if (path.isEmpty() || !file.Open(false))
            return 0;
        return file.GetScanType();
    }
};

MScanFactory g_factory;
} // namespace

IMScanFactory *GetScanFactoryInstance() { return &g_factory; }


QString LastLoadPath()
{
    QMutexLocker lock(&g_pathMutex);
    return g_lastLoadPath;
}

MDeepPlan PlanDeepScan(qint32 scanType, qint32 fs)
{
    MDeepPlan plan;
    switch (scanType) {
    case ScanType_Delete:
        if (fs == MFS_FAT16) {
            plan.made = true;
            plan.deepType = 2;
            plan.analyzers = {3};
        }
        break;
    case ScanType_Deep:
    case ScanType_Format:
    case ScanType_Delete_Deep:
        plan.made = true;
        // The scan type's own value serves as the deep type for these three.
        plan.deepType = scanType;
        switch (fs) {
        case MFS_Unknown:
        case MFS_ZERO:
        case MFS_FreeSpace: plan.analyzers = kAllFormats; break;
        case MFS_NTFS: plan.analyzers = {2}; break;
        case MFS_FAT32:
        case MFS_FAT16: plan.analyzers = {3}; break;
        case MFS_ExFAT: plan.analyzers = {5}; break;
        case MFS_HFSP: plan.analyzers = {6}; break;
        case MFS_APFS: plan.analyzers = {7}; break;
        default: break;
        }
        // On NTFS a deep scan gets {2, 1} and a format scan just {2}; a file system without a case
        // above leaves {1} or an empty list.
        if (scanType == ScanType_Deep || scanType == ScanType_Delete_Deep)
            plan.analyzers.append(1);
        break;
    case ScanType_Feature:
        plan.made = true;
        plan.analyzers = {1};
        break;
    case ScanType_DelPartition:
        plan.made = true;
        plan.deepType = 5;
        plan.analyzerMode = 1;
        plan.analyzers = kAllFormats;
        plan.analyzers.append(1);
        break;
    case ScanType_FileSystemChange: {
        plan.made = true;
        plan.deepType = 6;
        const int own = AnalyzerOfFileSystem(fs);
        // The present file system's analyzer is skipped: on NTFS own is 2, and the plan becomes
        // {7, 6, 5, 3, 4, 1}.
        for (int id : kAllFormats)
            if (id != own)
                plan.analyzers.append(id);
        plan.analyzers.append(1);
        break;
    }
    case ScanType_ZeroPartition:
        plan.made = true;
        plan.deepType = 7;
        plan.analyzers = kAllFormats;
        plan.analyzers.append(1);
        break;
    case ScanType_Raw:
        plan.made = true;
        plan.analyzers = {1, 8};
        break;
    default:
        break;
    }
    return plan;
}

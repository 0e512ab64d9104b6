#include "exports/MEngineWiring.h"

#include "deepscan/MCarveApi.h"
#include "deepscan/MDeep.h"
#include "device/ntfs/MNTFS.h"
#include "filemodel/MFileModelHooks.h"
#include "filemodel/MScanFactory.h"

void InstallEngineHooks()
{
    MFileModelHooks files;
    files.hasSignatureForExtension = &HasSignatureForExtension;
    files.detectRealFileType = &DetectRealFileType;
    files.parseLogFileRecords = &MNTFS::ParseLogFileRecords;
    files.makeDeepFromState = [](const QByteArray &state, IMDevice *device, IMCallback *callback,
                                 qint32 scanType) -> MResumedScan * {
        MDeep *scan = MakeDeepFromState(state, device, callback);
        const MDeepPlan plan = PlanDeepScan(scanType, device->GetFileSystemType());
        if (scan && plan.made) {
            scan->SetScanType(plan.deepType);
            scan->SetMode(quint8(plan.analyzerMode));
        }
        return scan;
    };
    files.restoreDeepIdFromState = &RestoreDeepIdFromState;
    SetFileModelHooks(files);
}

#include "exports/MEngineWiring.h"

#include "deepscan/MCarveApi.h"
#include "deepscan/MDeep.h"
#include "device/ntfs/MNTFS.h"
#include "filemodel/MFileModelHooks.h"

void InstallEngineHooks()
{
    MFileModelHooks files;
    files.hasSignatureForExtension = &HasSignatureForExtension;
    files.detectRealFileType = &DetectRealFileType;
    files.parseLogFileRecords = &MNTFS::ParseLogFileRecords;
    files.makeDeepFromState = [](const QByteArray &state, IMDevice *device, IMCallback *callback) -> MResumedScan * {
        return MakeDeepFromState(state, device, callback);
    };
    files.restoreDeepIdFromState = &RestoreDeepIdFromState;
    SetFileModelHooks(files);
}

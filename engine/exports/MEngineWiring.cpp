/*
 * Connects the device and file-model layers to the concrete file-system, rebuild and deep-scan
 * code through two tables of function pointers, so those layers can call it through hooks. Each
 * table is filled completely before it is handed over, and the format analysers are registered
 * last. It has to run before anything that relies on these hooks.
 */
#include "exports/MEngineWiring.h"

#include "deepscan/MCarveApi.h"
#include "deepscan/MDeep.h"
#include "deepscan/format/MFormatCommon.h"
#include "device/ntfs/MNTFS.h"
#include "device/MBootProbe.h"
#include "device/MClusterMap.h"
#include "device/MDeviceHooks.h"
#include "device/rebuild/MFixFileSystem.h"
#include "filemodel/MDeleteScans.h"
#include "filemodel/MDeviceNode.h"
#include "filemodel/MFileManager.h"
#include "filemodel/MFileModelHooks.h"
#include "device/fat/MFatDevice.h"
#include "deepscan/MScanFactory.h"

void InstallEngineHooks()
{
    MDeviceHooks devices;
    devices.fileSystems[MFS_NTFS] = {&ProbeNtfsBoot, &ProbeNtfsBackupBoot, &ReadNtfsVolumeLabel,
                                     &ApplyNtfsBootOverride, &LoadNtfsClusterMap};
    devices.fileSystems[MFS_FAT32] = {&ProbeFat32Boot, &ProbeFat32BackupBoot, &ReadFat32VolumeLabel,
                                      &ApplyFat32BootOverride, &LoadFat32ClusterMap};
    devices.fileSystems[MFS_ExFAT] = {&ProbeExFatBoot, &ProbeExFatBackupBoot, &ReadExFatVolumeLabel,
                                      &ApplyExFatBootOverride, &LoadExFatClusterMap};
    // HFS+ and FAT16 get only a boot probe; their other entries keep the defaults of MDeviceHooks.
    devices.fileSystems[MFS_HFSP].probe = &ProbeHfspBoot;
    devices.fileSystems[MFS_FAT16].probe = &ProbeFat16Boot;
    devices.createFiles = [](IMDevice *device) -> MDeviceFiles * { return CreateFileManager(device); };
    devices.writeDeviceNode = &WriteDeviceNode;
    devices.saveScanFile = &SaveDeviceScanFile;
    // The rebuilder lives for one run only, so what it finds has to reach the device during Run;
    // the result is true when a volume was installed.
    devices.rebuildFileSystem = [](IMDevice *device, IMFileManager *files) {
        MFixFileSystem fix(device, files);
        return fix.Run();
    };
    SetDeviceHooks(devices);

    MFileModelHooks files;
    files.hasSignatureForExtension = &HasSignatureForExtension;
    files.detectRealFileType = &DetectRealFileType;
    files.parseLogFileRecords = &MNTFS::ParseLogFileRecords;
    files.makeDeepFromState = [](const QByteArray &state, IMDevice *device, IMCallback *callback,
                                 qint32 scanType) -> MResumedScan * {
        MDeep *scan = MakeDeepFromState(state, device, callback);
        // The plan depends on the device's current file system as well as the scan type, so device
        // must not be null, even when no scan could be made from the state.
        const MDeepPlan plan = PlanDeepScan(scanType, device->GetFileSystemType());
        // A null scan is passed on as null. When no plan was made, the scan keeps the type and
        // mode that MakeDeepFromState left it with.
        if (scan && plan.made) {
            scan->SetScanType(plan.deepType);
            scan->SetMode(quint8(plan.analyzerMode));
        }
        return scan;
    };
    files.restoreDeepIdFromState = &RestoreDeepIdFromState;
    files.createNtfsDeleteScan = &CreateNtfsDeleteScan;
    files.expandFatChain = &MFAT::ExpandFatChain;
    files.readInRecordData = &MNTFS::ReadInRecordData;
    SetFileModelHooks(files);

    // Format recovery and the raw search are deep-scan analysers of their own.
    RegisterFormatAnalyzers();
}

// The one object that makes a program a test build: it answers the settings
// of platform/system/TestSetting.h from the environment, each under the name
// below, read afresh at every call (tests change them while they run). Every
// test program, benchmark and test build of a shipped program links it and
// exports `fm_test_setting`, so the libraries such a program loads (the
// engine, the file-manager extension) find it too. The shipped programs do
// not contain it, nor any of these names (ShippedPrograms.NameNoTestSetting
// reads them).
//
// Plain C++, so the test hosts of the file-manager extension build it too.
#include "TestSettingNames.h"

#include <cstdlib>

namespace fmtest {

const char *TestSettingName(fmplat::TestSetting setting)
{
    using fmplat::TestSetting;
    switch (setting) {
    case TestSetting::PhysicalDrives: return "FM_PHYSICAL_DRIVES";
    case TestSetting::SysfsRoot: return "FM_SYSFS_ROOT";
    case TestSetting::ProbeTimeLimitMs: return "FM_PROBE_TIME_LIMIT_MS";
    case TestSetting::RegistryRoot: return "FM_REGISTRY_ROOT";
    case TestSetting::RegistryVolatileRoot: return "FM_REGISTRY_VOLATILE_ROOT";
    case TestSetting::Wow64: return "FM_WOW64";
    case TestSetting::NamedObjectDir: return "FM_NAMED_OBJECT_DIR";
    case TestSetting::WinUiBusDir: return "FM_WINUI_BUS_DIR";
    case TestSetting::InstanceDir: return "FM_INSTANCE_DIR";
    case TestSetting::WindowsVersion: return "FM_WINDOWS_VERSION";
    case TestSetting::PolkitActionsDir: return "FM_POLKIT_ACTIONS_DIR";
    case TestSetting::SystemdUnitDir: return "FM_SETUP_SYSTEMD_DIR";
    case TestSetting::PreviewAccount: return "FM_PREVIEW_ACCOUNT";
    case TestSetting::SnapshotRoots: return "FM_SNAPSHOT_ROOTS";
    case TestSetting::SnapshotLive: return "FM_SNAPSHOT_LIVE";
    case TestSetting::ResolvConf: return "FM_RESOLV_CONF";
    case TestSetting::ShellRecord: return "FM_SHELL_RECORD";
    case TestSetting::TrayRecord: return "FM_TRAY_RECORD";
    case TestSetting::UrlOpener: return "FM_URL_OPENER";
    case TestSetting::MessageBoxAnswer: return "FM_WINUI_MESSAGEBOX_ANSWER";
    case TestSetting::WinUiBackend: return "FM_WINUI_BACKEND";
    case TestSetting::WinUiDpi: return "FM_WINUI_DPI";
    // Qt's own variable: a test build lets it choose the platform of a root
    // Veskar as it does for every other program.
    case TestSetting::QtPlatform: return "QT_QPA_PLATFORM";
    case TestSetting::ShredVolumes: return "FM_SHRED_VOLUMES";
    case TestSetting::ApplicationsDir: return "FM_APPLICATIONS_DIR";
    case TestSetting::ShutdownRefreshWaitMs: return "FM_SHUTDOWN_REFRESH_WAIT_MS";
    case TestSetting::ScanReadLimitMs: return "FM_SCAN_READ_LIMIT_MS";
    case TestSetting::DumpAnnounceLimitMs: return "FM_DUMP_ANNOUNCE_LIMIT_MS";
    case TestSetting::FeaturePassphrase: return "FM_FEATURE_PASSPHRASE";
    case TestSetting::FeatureDir: return "FM_FEATURE_DIR";
    case TestSetting::LibreOffice: return "FM_DOVRANT_SOFFICE";
    case TestSetting::DovrantLimitMs: return "FM_DOVRANT_LIMIT_MS";
    case TestSetting::HelperWaitMs: return "FM_TESSIVO_HELPER_WAIT_MS";
    case TestSetting::TaskLimitMs: return "FM_TESSIVO_TASK_LIMIT_MS";
    case TestSetting::IdleMs: return "FM_TESSIVO_IDLE_MS";
    case TestSetting::RepairCaFile: return "FM_TESSIVO_REPAIR_CA";
    case TestSetting::RepairPollMs: return "FM_TESSIVO_REPAIR_POLL_MS";
    case TestSetting::PdfPlugin: return "FM_TESSIVO_PDF_PLUGIN";
    case TestSetting::ShellDataDir: return "FM_SHELL_DATA_DIR";
    case TestSetting::Pkexec: return "FM_PKEXEC";
    case TestSetting::UpwellProgramDir: return "FM_UPWELL_PROGRAM_DIR";
    case TestSetting::UpwellRebootRecord: return "FM_UPWELL_REBOOT_RECORD";
    case TestSetting::SetupCaFile: return "FM_SETUP_CA_FILE";
    case TestSetting::SetupHttpStallSeconds: return "FM_SETUP_HTTP_STALL_SECONDS";
    case TestSetting::DeviceHelper: return "FM_DEVICE_HELPER";
    case TestSetting::PreviewPort: return "FM_PREVIEW_PORT";
    case TestSetting::DeviceMemoryDir: return "FM_DEVICE_MEMORY_DIR";
    case TestSetting::Count: break;
    }
    return nullptr;
}

} // namespace fmtest

extern "C" __attribute__((visibility("default"))) const char *fm_test_setting(int setting)
{
    if (setting < 0 || setting >= static_cast<int>(fmplat::TestSetting::Count))
        return nullptr;
    const auto which = static_cast<fmplat::TestSetting>(setting);
    const char *name = fmtest::TestSettingName(which);
    const char *value = name ? std::getenv(name) : nullptr;
#ifdef FM_DEFAULT_DEVICE_HELPER
    // Test programs lie outside the program folder: the build's helper
    // serves them unless a test names another.
    if (!value && which == fmplat::TestSetting::DeviceHelper)
        return FM_DEFAULT_DEVICE_HELPER;
#endif
    return value;
}

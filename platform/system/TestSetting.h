// Settings that only a test build of a program hands in: the places a test
// points the programs at (device list, sysfs tree, registry, polkit and
// systemd folders, ...), recorders that stand in for a desktop, and time
// limits. The programs that ship read none of them, not even by name: a root
// program must not be steerable through an environment its caller controls.
//
// A program names a setting by this enum only. The value comes from
// `fm_test_setting`, a function that exists only in test builds (the object
// tests/support/TestSettings.cpp, which maps each entry to its environment
// variable and reads it when asked). It is looked up at run time in the
// process's global symbols, so every copy of this code finds the same one: the
// programs themselves, and the libraries they load (libKrinto.so, which
// carries its own copy of the platform layer, and libNembra64.so). In a
// shipped program nothing defines it and every setting reads as unset.
//
// Plain C++ (no Qt), so the file-manager extension can use it too.
#pragma once

#include <dlfcn.h>

namespace fmplat {

enum class TestSetting : int {
    // Storage: the disks listed (device nodes, ':'-separated), the sysfs tree
    // read instead of /sys, the time limit of a device probe (ms).
    PhysicalDrives,
    SysfsRoot,
    ProbeTimeLimitMs,
    // Registry: the folder of the hives and of the volatile keys; "0" turns
    // the 32-bit view off.
    RegistryRoot,
    RegistryVolatileRoot,
    Wow64,
    // Named locks and events, and the window bus.
    NamedObjectDir,
    WinUiBusDir,
    // The root-only folder of root Veskars' single-instance places.
    InstanceDir,
    // The Windows version the programs report ("major.minor.build").
    WindowsVersion,
    // Machine folders the installer and Veskar write to or look in.
    PolkitActionsDir,
    SystemdUnitDir,
    // The account previews run under where no desktop user can be found.
    PreviewAccount,
    // Snapshots: "E=/mnt/snap;..." mounted older images, and live roots.
    SnapshotRoots,
    SnapshotLive,
    // The resolver configuration read for the machine's DNS servers.
    ResolvConf,
    // Files that record what would have been started, shown in the tray or
    // answered, instead of doing it.
    ShellRecord,
    TrayRecord,
    UrlOpener,
    MessageBoxAnswer,
    // The drawn windows: "headless" keeps them off the screen; their DPI.
    WinUiBackend,
    WinUiDpi,
    // The Qt platform a root Veskar opens its windows on (offscreen in tests).
    QtPlatform,
    // Veskar: the volumes the Recycle Bin reader looks at, the folder of the
    // desktop entries it writes, the wait for a device refresh at shutdown.
    ShredVolumes,
    ApplicationsDir,
    ShutdownRefreshWaitMs,
    // Veskar: how long a scan's read may stay away before its disk counts as
    // having stopped answering (ms).
    ScanReadLimitMs,
    // Veskar: the time limit of a crash dump's upload announcement (ms).
    DumpAnnounceLimitMs,
    // Engine and Veskar: the signature list's passphrase and the folder of
    // the user's list.
    FeaturePassphrase,
    FeatureDir,
    // Tessivo and its helpers: LibreOffice, time limits, the repair service's
    // trust and polling, the PDF repair plug-in.
    LibreOffice,
    DovrantLimitMs,
    HelperWaitMs,
    TaskLimitMs,
    IdleMs,
    RepairCaFile,
    RepairPollMs,
    PdfPlugin,
    // The file-manager extension: its action folder and the pkexec it runs.
    ShellDataDir,
    Pkexec,
    // upwell: its program folder and a file that records reboots.
    UpwellProgramDir,
    UpwellRebootRecord,
    // setup: an extra trust bundle and the stall limit of its downloads.
    SetupCaFile,
    SetupHttpStallSeconds,
    // Storage: the device-call helper program (a test program does not lie
    // in the program folder the shipped programs find it in).
    DeviceHelper,
    // Veskar's file server for the preview worker, and the worker's client:
    // the port (a test program's own, apart from every other program's).
    PreviewPort,
    // Storage: where what listings learnt of devices is kept, when
    // NamedObjectDir names no folder (a test run keeps it apart from the
    // machine's run folder).
    DeviceMemoryDir,
    // Not a setting: the number of entries.
    Count
};

// The name of the function a test build defines (C linkage, exported from
// the program): it answers a setting's value, or null when it is unset.
inline constexpr const char kTestSettingFunction[] = "fm_test_setting";

// The value a test build gives a setting; null when unset and always in a
// shipped program.
inline const char *TestSettingValueOf(TestSetting setting)
{
    using Reader = const char *(*)(int);
    static const Reader reader = reinterpret_cast<Reader>(::dlsym(RTLD_DEFAULT, kTestSettingFunction));
    return reader ? reader(static_cast<int>(setting)) : nullptr;
}

} // namespace fmplat

// The context-menu handler of the file-manager extension and what the server
// module around it shares with it.
#pragma once

#include "com/Com.h"

#include <atomic>
#include <string>
#include <vector>

namespace nembra {

using namespace fmcom;

// {829D1366-1D31-47C6-A1BC-0354FB3DCF43}
constexpr GUID CLSID_KrintoShellExt{0x829D1366, 0x1D31, 0x47C6, {0xA1, 0xBC, 0x03, 0x54, 0xFB, 0x3D, 0xCF, 0x43}};
// {6DCDECB9-E67E-4D7D-9979-27645CA7555B}
constexpr GUID IID_IKrintoShellExt{0x6DCDECB9, 0xE67E, 0x4D7D, {0x99, 0x79, 0x27, 0x64, 0x5C, 0xA7, 0x55, 0x5B}};
// {A9B70C37-914A-400E-9A89-CE4C0FEA119E}
constexpr GUID LIBID_NembraLib{0xA9B70C37, 0x914A, 0x400E, {0x9A, 0x89, 0xCE, 0x4C, 0x0F, 0xEA, 0x11, 0x9E}};

// What the menu was opened on.
enum TargetKind : int32_t {
    KindFile = 0,
    KindFolder = 1,
    KindBackground = 2,
    KindDocuments = 3,
    KindRecycleBin = 4,
    KindDriveRoot = 5,
    KindWeChat = 6,
    KindQQ = 7,
};

// The module's lock count: live objects and server locks.
void ModuleLock();
void ModuleUnlock();

// Creates a handler (the outer object is accepted and not used for delegation:
// nothing aggregates the handler here).
HRESULT CreateShellExt(IUnknown *outer, const GUID &iid, void **out);

// Helpers of the handler, visible for the server module.
TargetKind ClassifyTarget(const std::string &path);
std::string SettingsIniPath();
int MenuLanguage();
const char *RecoverItemText(int kind, int language);
const char *ShredItemText(bool recycleBin, int language);

} // namespace nembra

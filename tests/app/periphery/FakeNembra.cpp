// A context-menu extension library built only for tests: DllRegisterServer
// writes a marker key into the file-backed registry and returns the value of
// FM_TEST_NEMBRA_RESULT (0 when unset).
#include <QString>

#include <cstdint>

#include "registry/Registry.h"

extern "C" __attribute__((visibility("default"))) int32_t DllRegisterServer()
{
    // Records whether the plain verb was still there when registration ran.
    const bool verbPresent = fmplat::reg::KeyExists(fmplat::reg::Hive::ClassesRoot, "Directory\\shell\\FMDR");
    fmplat::reg::SetString(fmplat::reg::Hive::ClassesRoot, "CLSID\\{FENNMARK-TEST-NEMBRA}", "verb_seen",
                           verbPresent ? "yes" : "no");
    fmplat::reg::SetString(fmplat::reg::Hive::ClassesRoot, "CLSID\\{FENNMARK-TEST-NEMBRA}", "", "registered");
    return qEnvironmentVariableIntValue("FM_TEST_NEMBRA_RESULT");
}

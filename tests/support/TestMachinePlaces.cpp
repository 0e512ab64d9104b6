// Linked into every test program: unless a test names places of its own, the
// test and every program it starts keep the machine-wide state of the product
// in the build tree ("test-machine/<test program>/..."): the registry
// (never the machine's in /var/lib/fennmark or a user's own hive), the polkit
// actions folder and the systemd unit folder setup writes to, and what
// device listings learn of the machine's devices (never in /run/fennmark,
// unless a test names its own run folder with FM_NAMED_OBJECT_DIR). The preview
// service account is one no machine has (tests that need one make their own
// with the test prefix), never the real "_fennmark-preview".
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

std::string programName()
{
    char path[4096];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "unknown";
    const std::string full(path, static_cast<size_t>(n));
    return full.substr(full.rfind('/') + 1);
}

const bool g_placesSet = [] {
    const std::string folder = std::string(FM_BINARY_DIR) + "/test-machine/" + programName();
    ::setenv("FM_REGISTRY_ROOT", (folder + "/registry").c_str(), 0);
    ::setenv("FM_REGISTRY_VOLATILE_ROOT", (folder + "/run").c_str(), 0);
    ::setenv("FM_POLKIT_ACTIONS_DIR", (folder + "/polkit-actions").c_str(), 0);
    ::setenv("FM_SETUP_SYSTEMD_DIR", (folder + "/systemd").c_str(), 0);
    ::setenv("FM_DEVICE_MEMORY_DIR", (folder + "/device-memory").c_str(), 0);
    ::setenv("FM_PREVIEW_ACCOUNT", "fmtest-no-preview-account", 0);
    return true;
}();

} // namespace

// Linked into every test program: unless a test names a registry of its own,
// the test and every program it starts use one in the build tree
// ("test-registry/<test program>"), never the machine's registry in
// /var/lib/fennmark or a user's own hive.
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

const bool g_registrySet = [] {
    const std::string folder = std::string(FM_BINARY_DIR) + "/test-registry/" + programName();
    ::setenv("FM_REGISTRY_ROOT", (folder + "/registry").c_str(), 0);
    ::setenv("FM_REGISTRY_VOLATILE_ROOT", (folder + "/run").c_str(), 0);
    return true;
}();

} // namespace

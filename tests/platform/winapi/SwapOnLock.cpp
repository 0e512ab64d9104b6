// Loaded with LD_PRELOAD into a program under test: at the first flock(2)
// of the process (the registry's writer takes its lock once it has checked
// and made the hive's folder, before it reads and replaces the hive), the
// folder FM_SWAP_FOLDER is moved aside and a link to FM_SWAP_TARGET, owned
// by the account FM_SWAP_OWNER, takes its place: what an account can do to
// its own folders between a check and a write.
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

extern "C" int flock(int fd, int operation)
{
    static bool swapped = false;
    const char *folder = std::getenv("FM_SWAP_FOLDER");
    const char *target = std::getenv("FM_SWAP_TARGET");
    const char *owner = std::getenv("FM_SWAP_OWNER");
    if (!swapped && folder && target && owner) {
        swapped = true;
        const std::string aside = std::string(folder) + ".aside";
        if (::rename(folder, aside.c_str()) == 0 && ::symlink(target, folder) == 0) {
            const auto id = static_cast<uid_t>(std::strtoul(owner, nullptr, 10));
            (void)::lchown(folder, id, static_cast<gid_t>(-1));
        }
    }
    using Flock = int (*)(int, int);
    static const auto real = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    return real ? real(fd, operation) : -1;
}

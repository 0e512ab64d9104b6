// Stands in for pkexec and for Veskar in the extension's tests: appends its
// role and arguments as one line to the file FM_ARGV_LOG (tab between fields,
// '\', tab and line breaks escaped), under an exclusive lock. As pkexec
// (any name but "Veskar") it then runs its first argument with the rest, as
// pkexec would after a granted prompt.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    const char *base = std::strrchr(argv[0], '/');
    base = base ? base + 1 : argv[0];
    const bool veskar = std::strcmp(base, "Veskar") == 0;
    std::string line = veskar ? "veskar" : "pkexec";
    for (int i = 1; i < argc; ++i) {
        line += '\t';
        for (const char *p = argv[i]; *p; ++p) {
            if (*p == '\\')
                line += "\\\\";
            else if (*p == '\t')
                line += "\\t";
            else if (*p == '\n')
                line += "\\n";
            else
                line += *p;
        }
    }
    line += '\n';
    if (const char *log = std::getenv("FM_ARGV_LOG")) {
        const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            if (::write(fd, line.data(), line.size()) < 0)
                std::perror("write");
            ::close(fd);
        }
    }
    if (!veskar && argc > 1) {
        ::execv(argv[1], argv + 1);
        return 127;
    }
    return 0;
}

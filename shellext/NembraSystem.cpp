/*
 * Gives the extension and its launcher plain POSIX and /proc access: where the running code lives,
 * values of an INI file, what kind of place a path names, and child processes started from an
 * argument vector. The functions keep no state between calls and report failure through their
 * return value. Small string helpers at the top serve the file parsers and the path comparison,
 * and both process starters build their C argument array the same way.
 */
#include "NembraSystem.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace nembra {
namespace {

std::string trim(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

bool equalNoCase(const std::string &a, const char *b)
{
    // The length test comes first because std::equal reads a.size() characters from b without
    // looking for its end.
    return a.size() == std::strlen(b) &&
           std::equal(a.begin(), a.end(), b, [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

std::string homeFolder()
{
    const char *home = std::getenv("HOME");
    // An empty HOME counts as unset; the password entry of the effective user is then used.
    if (home && *home)
        return home;
    if (const passwd *pw = ::getpwuid(::geteuid()))
        return pw->pw_dir ? pw->pw_dir : "";
    return {};
}

std::string stripSlash(std::string s)
{
    // The size test keeps "/" itself intact, while "/a//" becomes "/a".
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

// Mount points in /proc/self/mountinfo escape blanks and backslashes as \ooo.
std::string unescapeMount(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Three characters must follow the backslash: "\040" is read as octal 40, which is 32, a
        // blank. Anything else is copied unchanged.
        if (s[i] == '\\' && i + 3 < s.size() && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            out += static_cast<char>(std::strtol(s.substr(i + 1, 3).c_str(), nullptr, 8));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// The pointers borrow the strings' storage, so argv must outlive the result and stay unchanged.
// The closing null is the end mark posix_spawn needs.
std::vector<char *> pointers(const std::vector<std::string> &argv)
{
    std::vector<char *> p;
    for (const std::string &a : argv)
        p.push_back(const_cast<char *>(a.c_str()));
    p.push_back(nullptr);
    return p;
}

} // namespace

std::string ModulePath()
{
    Dl_info info{};
    // Looking up this function's own address yields the library that contains it, not the program
    // that loaded it.
    if (::dladdr(reinterpret_cast<void *>(&ModulePath), &info) == 0 || !info.dli_fname)
        return {};
    char *real = ::realpath(info.dli_fname, nullptr);
    if (!real)
        return info.dli_fname;
    std::string path = real;
    std::free(real);
    return path;
}

std::string ProgramPath()
{
    char *real = ::realpath("/proc/self/exe", nullptr);
    if (!real)
        return {};
    std::string path = real;
    std::free(real);
    return path;
}

std::string FolderOf(const std::string &path)
{
    // "/a/b" gives "/a", "/b" gives "/", and a name without a slash gives ".".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ReadProfileString(const std::string &file, const char *section, const char *key,
                              const std::string &fallback, size_t capacity)
{
    std::ifstream in(file);
    if (!in)
        return fallback;
    std::string line;
    bool inSection = false;
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t.front() == '[') {
            const size_t close = t.find(']');
            // Text after ']' is ignored, and a header without ']' ends the current section. For
            // "[General]" close is 8, so seven characters are compared.
            inSection = close != std::string::npos && equalNoCase(trim(t.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos || !equalNoCase(trim(t.substr(0, eq)), key))
            continue;
        std::string value = trim(t.substr(eq + 1));
        // Blanks were trimmed before the quotes come off, so blanks inside the quotes survive. The
        // size test keeps a lone quote from counting as a pair.
        if (value.size() >= 2 && ((value.front() == '"' && value.back() == '"') || (value.front() == '\'' && value.back() == '\'')))
            value = value.substr(1, value.size() - 2);
        // One place is reserved as for a terminating null: capacity 64 leaves at most 63
        // characters, and capacity 0 means no limit.
        if (capacity > 0 && value.size() > capacity - 1)
            value.resize(capacity - 1);
        return value;
    }
    return fallback;
}

std::string DocumentsFolderPath()
{
    const std::string home = homeFolder();
    if (home.empty())
        return {};
    const char *config = std::getenv("XDG_CONFIG_HOME");
    const std::string dirs = (config && *config ? std::string(config) : home + "/.config") + "/user-dirs.dirs";
    std::string value;
    {
        // A shell-style file without sections: NAME="value" lines.
        std::ifstream in(dirs);
        std::string line;
        while (std::getline(in, line)) {
            const std::string t = trim(line);
            if (t.rfind("XDG_DOCUMENTS_DIR=", 0) == 0) {
                // 18 is the length of "XDG_DOCUMENTS_DIR=". The loop runs on, so the last such
                // line wins, unlike ReadProfileString, which returns the first match.
                value = trim(t.substr(18));
                if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                    value = value.substr(1, value.size() - 2);
            }
        }
    }
    // With home "/home/u", "$HOME/Docs" becomes "/home/u/Docs". A value that is still not absolute
    // after this step is replaced by the default below.
    if (value.rfind("$HOME", 0) == 0)
        value = home + value.substr(5);
    if (value.empty() || value[0] != '/')
        return home + "/Documents";
    return stripSlash(value);
}

bool IsDirectory(const std::string &path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRegularFile(const std::string &path)
{
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsTrustedProgram(const std::string &path)
{
    // Mode 0755 passes for root or the effective user, while 0775 fails on the group write bit
    // whoever owns the file.
    auto safe = [](const struct stat &st) {
        return (st.st_uid == 0 || st.st_uid == ::geteuid()) && !(st.st_mode & (S_IWGRP | S_IWOTH));
    };
    struct stat file{}, folder{};
    return ::stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && safe(file) &&
           ::stat(FolderOf(path).c_str(), &folder) == 0 && safe(folder);
}

bool IsMountRoot(const std::string &path)
{
    // The mount table lists resolved paths, so links in the argument must be resolved before the
    // texts can match.
    char *real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return false;
    const std::string target = real;
    std::free(real);
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line)) {
        // id parent major:minor root mount-point ...
        size_t pos = 0;
        // Four passes stop at the blank before the fifth field. In "25 1 8:2 / /home rw" pos ends
        // at 10 and the next blank is at 16, which leaves the five characters "/home".
        for (int field = 0; field < 4 && pos != std::string::npos; ++field)
            pos = line.find(' ', pos + (field ? 1 : 0));
        if (pos == std::string::npos)
            continue;
        const size_t end = line.find(' ', pos + 1);
        if (unescapeMount(line.substr(pos + 1, end - pos - 1)) == target)
            return true;
    }
    return false;
}

bool SamePath(const std::string &a, const std::string &b)
{
    // Two empty paths are equal; an empty path never equals a non-empty one.
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    if (stripSlash(a) == stripSlash(b))
        return true;
    struct stat sa{}, sb{};
    // stat follows links, so a link to a folder and the folder itself compare equal here.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool StartDetached(const std::vector<std::string> &argv)
{
    if (argv.empty())
        return false;
    std::vector<char *> args = pointers(argv);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a usable path. It returns the error
    // number directly instead of setting errno.
    if (::posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return false;
    // The child may run for long (an elevation prompt, then the program): its
    // end is collected apart so the caller never waits and no zombie stays.
    try {
        // pid is captured by value because this frame is gone while the thread still waits. If no
        // thread can be created the result stays true, as the child is already running.
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (...) {
    }
    return true;
}

int RunAndWait(const std::vector<std::string> &argv, std::string *output)
{
    if (argv.empty())
        return -1;
    std::vector<char *> args = pointers(argv);
    int pipeFds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        if (::pipe2(pipeFds, O_CLOEXEC) != 0)
            return -1;
        // Only standard output is redirected. The copy made by dup2 loses the close-on-exec flag,
        // while the original pipe ends close in the child.
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    }
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see end of file.
    if (output)
        ::close(pipeFds[1]);
    if (rc != 0) {
        if (output)
            ::close(pipeFds[0]);
        return -1;
    }
    if (output) {
        char buffer[4096];
        ssize_t n;
        // The pipe is drained before waitpid, since a child blocked on a full pipe would never
        // exit. Output is appended to what the caller's string already holds.
        while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                output->append(buffer, static_cast<size_t>(n));
        ::close(pipeFds[0]);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    // A child ended by a signal has no exit code and yields -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace nembra

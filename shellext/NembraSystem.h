// The few system services the context-menu extension needs, written without Qt
// so the same source builds the 64-bit and the 32-bit library: its own module
// path, a private-profile read of the settings file, the user's documents
// folder, mount roots and starting a program with an argument vector.
#pragma once

#include <string>
#include <vector>

namespace nembra {

// The full path of the library (or program) holding this code.
std::string ModulePath();
// The full path of the running program.
std::string ProgramPath();
// The folder part of a path, without the trailing '/'.
std::string FolderOf(const std::string &path);

// [section] key of an INI file as a private-profile reader gives it: section
// and key compared without regard to case, blanks around the value removed,
// at most capacity-1 characters; fallback when the file or key is missing.
std::string ReadProfileString(const std::string &file, const char *section, const char *key,
                              const std::string &fallback, size_t capacity);

// The user's documents folder: XDG_DOCUMENTS_DIR of the user-dirs file, else
// "Documents" in the home folder; empty when no home folder is known.
std::string DocumentsFolderPath();
// True when path is a directory that is the root of a mount.
bool IsMountRoot(const std::string &path);
bool IsDirectory(const std::string &path);
bool IsRegularFile(const std::string &path);
// A regular file that only root or this user can change (owner root or us, no
// group or other write), in a folder of which the same holds: what may be run
// from the library's folder, also when the library runs inside a root process.
bool IsTrustedProgram(const std::string &path);
// Paths naming the same folder: equal texts once a trailing '/' is removed, or
// the same file by device and inode.
bool SamePath(const std::string &a, const std::string &b);

// Starts argv[0] with the arguments (no shell) and does not wait; false when it
// could not be started. The child's end is collected by a short waiter thread.
bool StartDetached(const std::vector<std::string> &argv);
// Starts argv[0] and waits; the exit code, or -1 when it did not run.
int RunAndWait(const std::vector<std::string> &argv, std::string *output = nullptr);

} // namespace nembra

// Processes as the Windows-style programs see them: the running processes
// with their image paths (from /proc), the ones that are an installation's
// own or have a given name, ending them, and starting programs with an argument
// list (never through a shell), detached or waited for.
//
// Also the small facts those programs ask of the system at start: the
// Windows version they should believe they run on (a setting) and the
// language id of the user's locale.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace fmplat {

struct ProcessEntry {
    int64_t pid = 0;
    QString image; // absolute path of the executable; empty when it cannot be read
};

// Every process this user may look at, with its image path.
QList<ProcessEntry> ListProcesses();
// The running programs of one installation, as its setup, uninstaller or
// updater may end them. Root ends nothing it reaches through a path another
// account controls, and never a process of another account: only processes
// whose every user id is the caller's own or the desktop user's count, and
// of those:
//  - when the folder and every component above it are root's alone
//    (IsRootOnlyPath), the processes whose program is one of the
//    installation's own files: a regular file below the folder that root
//    owns and only root can change, reached from the folder without
//    following a link (folders that others could change are not entered),
//    compared by device and inode;
//  - otherwise (a folder another account can change), the processes whose
//    program path, as /proc spells it, lies under the folder exactly as
//    spelled here, and only while no component of that spelling is a link
//    another account could change (LinkInPath: a link of root's alone is
//    followed, as /proc follows it): through such a link, none.
// `programs` narrows both to the files of those names directly in the folder
// (case and a trailing ".exe" do not matter); empty: every program.
class InstallationProcesses {
public:
    explicit InstallationProcesses(const QString &folder, const QStringList &programs = {});

    // The installation's running processes; never this one.
    QList<ProcessEntry> Running() const;
    // Processes whose program path lies under the folder as spelled (with
    // one of the names, when given) that are not the installation's to end
    // (another account's, or not one of its own files).
    QList<ProcessEntry> LeftRunning() const;
    // Why such a process is not the installation's to end.
    enum class LeftReason {
        OtherAccount,    // it runs as another account
        ReplacedProgram, // its program file was replaced (or removed) while it ran
        NotOwnFile,      // its program is no file of the installation's own
    };
    LeftReason WhyLeft(const ProcessEntry &process) const;
    // Ends pid at once (SIGKILL) while it still is one of the installation's
    // processes; through a pidfd, so a process id the system gave to another
    // process meanwhile is never hit. True when the signal was delivered.
    bool End(int64_t pid) const;
    // Why processes under the folder may not count (a link in its spelling,
    // no such folder); empty when the rule could be applied.
    QString limit() const { return m_limit; }
    // The link another account could change that set the limit; empty when
    // none did.
    QString link() const { return m_link; }
    // Whether the installation's own files were found by identity (a folder
    // of root's alone).
    bool byIdentity() const { return m_byIdentity; }

    const QString &folder() const { return m_folder; }

private:
    bool Matches(int64_t pid, const QString &image) const;
    // Whether a program path, as /proc spells it, lies under the folder as
    // spelled (directly, with one of the names, when names are given).
    bool IsNamed(const QString &image) const;

    QString m_folder;
    QString m_spelledByProc; // the folder with root's own links resolved
    QStringList m_names;
    QList<uint32_t> m_accounts;
    QList<QPair<uint64_t, uint64_t>> m_files; // device and inode
    bool m_byIdentity = false;
    bool m_usable = false;
    QString m_limit;
    QString m_link;
};

// The process's user ids (real, effective, saved, file system) from /proc;
// false when they cannot be read.
bool ProcessUserIds(int64_t pid, uint32_t ids[4]);
// True while pid is a running process (not a zombie).
bool ProcessRunning(int64_t pid);

// A started program. The handle reaps its child: on destruction a child that
// has not been waited for is left running and reaped in the background.
class ProcessHandle {
public:
    ProcessHandle() = default;
    ~ProcessHandle();
    ProcessHandle(const ProcessHandle &) = delete;
    ProcessHandle &operator=(const ProcessHandle &) = delete;

    int64_t pid() const { return m_pid; }
    // Waits up to timeoutMs (-1: no limit); true when the program ended. Its
    // exit code is then exitCode() (128 + signal for a killed program).
    bool Wait(int timeoutMs);
    int exitCode() const { return m_exitCode; }

private:
    friend bool StartProcess(const QString &, const QStringList &, const QString &, ProcessHandle *);
    int64_t m_pid = -1;
    int m_pidfd = -1;
    bool m_reaped = false;
    int m_exitCode = -1;
};

// Starts program with argv [program, arguments...] in workDir (empty: the
// current folder). False when it could not be started (missing, not
// executable).
bool StartProcess(const QString &program, const QStringList &arguments, const QString &workDir,
                  ProcessHandle *handle);
// Starts a program nobody waits for; true when it was started.
bool StartDetached(const QString &program, const QStringList &arguments, const QString &workDir = QString());
// The Windows-style start: program with a command-line text split by
// Windows' rules, waiting up to waitMs when waitMs is not 0. True when the
// program started; *exitCode gets its code when it ended within the wait,
// else 259 (still running).
bool RunApp(const QString &program, const QString &commandLine, int waitMs, int *exitCode = nullptr);
// Splits a Windows command line the way the C runtime does: blanks separate,
// double quotes group, backslashes escape only before a quote.
QStringList SplitCommandLine(const QString &commandLine);

struct WindowsVersion {
    uint32_t major = 10;
    uint32_t minor = 0;
    uint32_t build = 19045;
};
// The version the programs are told they run on: 10.0.19045 (a test build's
// FM_WINDOWS_VERSION, "major.minor.build", another).
WindowsVersion GetWindowsVersion();

// The Windows language id of the user's locale (LC_ALL, LC_MESSAGES, LANG in
// that order; "de_DE.UTF-8" gives 0x0407); English (0x0409) for "C", "POSIX"
// or anything unknown.
uint16_t LangIdFromLocale(const QString &locale);
uint16_t UserDefaultLangId();

} // namespace fmplat

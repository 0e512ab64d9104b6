// Processes as the Windows-style programs see them: the running processes
// with their image paths (from /proc), the ones whose image lies in a folder
// or has a given name, ending them, and starting programs with an argument
// list (never through a shell), detached or waited for.
//
// Also the small facts those programs ask of the system at start: the
// Windows version they should believe they run on (a setting) and the
// language id of the user's locale.
#pragma once

#include <QList>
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
// Processes whose image lies in folder or below it (the folder plus a
// separator: "<x>/fmdr2/a" is not under "<x>/fmdr"); never this process.
QList<int64_t> ProcessesUnderFolder(const QString &folder);
// Processes whose image file is called name, without regard to case; a
// trailing ".exe" of name is ignored ("Veskar.exe" finds "Veskar"). Never
// this process.
QList<int64_t> ProcessesByName(const QString &name);
// Ends the process at once (SIGKILL); true when the signal was delivered.
bool TerminateProcess(int64_t pid);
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

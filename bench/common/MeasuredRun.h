// Runs a program as a child and measures it from outside: wall time, lines of
// output, and the whole process's peak memory. The peak is the kernel's
// high-water mark of the child's own address space (VmHWM), read when the
// child is about to exit (a ptrace exit stop), so the benchmark's own memory
// never counts: a forked child's rusage peak (wait4) also counts the pages of
// the parent it was forked from. Without ptrace the rusage figure is given,
// marked as such.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>
#include <csignal>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fmbench {

struct Measured {
    bool ok = false;         // exited with status 0
    double seconds = 0;
    double cpuSeconds = 0;   // user and system time of the child
    long lines = 0;
    long peakKb = 0;
    bool peakExact = false;  // VmHWM at exit; false: rusage (inflated by the parent)
    QByteArray output;       // the last 64 KiB of standard output
};

inline long HighWaterKb(pid_t pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// `workDir` (when not empty) is the child's working folder.
inline Measured RunMeasured(const QStringList &command, const QString &workDir = QString())
{
    Measured m;
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return m;
    std::vector<QByteArray> args;
    for (const QString &a : command)
        args.push_back(QFile::encodeName(a));
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const QByteArray dir = QFile::encodeName(workDir);
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        close(pipefd[0]);
        close(pipefd[1]);
        if (!dir.isEmpty() && chdir(dir.constData()) != 0)
            _exit(126);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipefd[1]);
    // The first stop is the exec (SIGTRAP) when tracing works.
    int status = 0;
    bool traced = false;
    if (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        traced = ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void *>(PTRACE_O_TRACEEXIT)) == 0;
        ptrace(traced ? PTRACE_CONT : PTRACE_DETACH, pid, nullptr, nullptr);
    }
    // The output is read on its own thread: the child stops at its exit
    // before its end of the pipe is closed.
    std::thread reader([&m, fd = pipefd[0]] {
        char buffer[65536];
        ssize_t n;
        while ((n = read(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t i = 0; i < n; ++i)
                m.lines += buffer[i] == '\n';
            m.output.append(buffer, int(n));
            if (m.output.size() > 65536)
                m.output = m.output.right(65536);
        }
        close(fd);
    });
    rusage usage{};
    for (;;) {
        if (wait4(pid, &status, 0, &usage) != pid)
            break;
        if (WIFEXITED(status) || WIFSIGNALED(status))
            break;
        if (WIFSTOPPED(status)) {
            int signal = WSTOPSIG(status);
            if (traced && (status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
                m.peakKb = HighWaterKb(pid);
                m.peakExact = m.peakKb >= 0;
                signal = 0;
            } else if (signal == SIGTRAP) {
                signal = 0;
            }
            ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void *>(static_cast<long>(signal)));
        }
    }
    reader.join();
    m.seconds = double(timer.nsecsElapsed()) / 1e9;
    m.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (!m.peakExact)
        m.peakKb = usage.ru_maxrss;
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return m;
}

} // namespace fmbench

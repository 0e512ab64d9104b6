/*
 * Starts other programs in two ways: detached under a desktop user's account, with fork and
 * execve, or as a child that is waited for and whose output is collected, with QProcess. The
 * environment lists built here hold a fixed choice of variables, so the rest of this process's
 * environment does not reach a program started with them.
 */
#include "system/Process.h"
#include "system/ExecVector.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fmplat {

namespace {

// What a helper started for the desktop user may inherit from a root environment.
const char *const kKeptVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "LANG", "LANGUAGE", "LC_ALL",
                                      "PATH", "TZ", "QT_QPA_PLATFORM"};

std::vector<QByteArray> userEnvironment(const UserLogin &user)
{
    std::vector<QByteArray> env;
    for (const char *name : kKeptVariables)
        if (qEnvironmentVariableIsSet(name))
            env.push_back(QByteArray(name) + "=" + qgetenv(name));
    // These come from the account, not from our environment, which may still name root's home and
    // folders.
    env.push_back("HOME=" + QFile::encodeName(user.home));
    env.push_back("USER=" + user.name.toLocal8Bit());
    env.push_back("LOGNAME=" + user.name.toLocal8Bit());
    if (!user.runtimeDir.isEmpty() && QFileInfo(user.runtimeDir).isDir())
        env.push_back("XDG_RUNTIME_DIR=" + QFile::encodeName(user.runtimeDir));
    return env;
}

} // namespace

std::vector<QByteArray> ChildEnvironment(const UserLogin *user)
{
    if (user)
        return userEnvironment(*user);
    std::vector<QByteArray> env;
    for (const char *name : kKeptVariables)
        if (qEnvironmentVariableIsSet(name))
            env.push_back(QByteArray(name) + "=" + qgetenv(name));
    // Without a user the helper runs as we do, so our own identity variables are passed on; unset
    // ones are left out.
    for (const char *name : {"HOME", "USER", "LOGNAME", "XDG_RUNTIME_DIR"})
        if (qEnvironmentVariableIsSet(name))
            env.push_back(QByteArray(name) + "=" + qgetenv(name));
    return env;
}

bool StartDetachedAsUser(const QString &program, const QStringList &arguments, const UserLogin &user)
{
    const ExecVector argv = ExecVector::Command(program, arguments);
    const ExecVector envp(userEnvironment(user));
    const QByteArray home = QFile::encodeName(user.home);

    // Everything is prepared before fork: after it only async-signal-safe calls.
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // The first child leaves at once and the second carries on, so the program is no child of
        // ours to reap and the waitpid below returns without waiting for it to end.
        if (::fork() != 0)
            _exit(0);
        ::setsid();
        // The order matters: once setuid has given up root, the groups can no longer be changed.
        // If a step fails the child exits, so the program never runs with root's ids.
        if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
            _exit(127);
        if (::chdir(home.constData()) != 0 && ::chdir("/") != 0)
            _exit(127);
        ::execve(argv.first(), argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The time limit applies to the start and to the run separately, so a call with 15000 can take
// about 30 seconds. The result is -1 for a program that did not start, ran too long or crashed;
// after a start failure or a timeout *output is untouched.
int RunCommand(const QString &program, const QStringList &arguments, int timeoutMs, QByteArray *output)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    // A program that reads its input then sees the end of it instead of waiting until the timeout.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        // Gives the killed process a moment to be reaped before the QProcess is destroyed.
        process.waitForFinished(1000);
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString FindProgram(const QString &name) { return QStandardPaths::findExecutable(name); }

} // namespace fmplat

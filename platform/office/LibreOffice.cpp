/*
 * Runs soffice as a child process to convert one file, within a time limit. Convert copies the
 * input into the work folder, starts the program in its own process group, and waitGroup polls it
 * until it ends or the deadline passes, then kills what is left of the group. The group's number
 * sits in g_group meanwhile, where RunningConversionGroup reads it.
 */
#include "office/LibreOffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "system/ExecVector.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"

extern char **environ;

namespace fmplat::office {

namespace {

// Atomic because a signal handler may read it during a conversion. It holds one group, so it can
// describe only one conversion at a time.
std::atomic<int> g_group{0};

// The monotonic clock keeps deadlines right when the system time is changed.
qint64 nowMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

pid_t startInOwnGroup(const QString &program, const QStringList &arguments)
{
    const ExecVector argv = ExecVector::Command(program, arguments);
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    // Group 0 means a new group numbered like the child's pid, which is why waitGroup can signal
    // the whole group with -pid.
    posix_spawnattr_setpgroup(&attr, 0);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv.first(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

// Waits until the deadline, then kills the whole group either way: the
// launcher can leave a child behind when it ends or is killed.
bool waitGroup(pid_t pid, qint64 deadline)
{
    g_group = pid;
    bool ended = false;
    while (true) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running. Any normal exit counts as ended, whatever its exit
        // code; death by a signal does not.
        if (r == pid || (r < 0 && errno != EINTR)) {
            ended = r == pid && WIFEXITED(status);
            break;
        }
        if (nowMs() >= deadline)
            break;
        ::usleep(50 * 1000);
    }
    ::kill(-pid, SIGKILL);
    // Reaps a child that was just killed. If the loop above already reaped it, waitpid fails with
    // ECHILD and this ends at once.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    g_group = 0;
    return ended;
}

} // namespace

QString PlainFileSuffix(const QString &suffix)
{
    QString plain;
    for (QChar c : suffix) {
        // Explicit ASCII ranges, since isLetter() would let accented letters through: "tar.gz"
        // becomes "targz".
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9'))
            plain += c;
        if (plain.size() == 8)
            break;
    }
    return plain;
}

int RunningConversionGroup() { return g_group.load(); }

QString FindLibreOffice()
{
    QStringList places;
    // A chosen path replaces the usual places, so if it fails the check the answer is empty.
    const QString chosen = TestSettingPath(TestSetting::LibreOffice);
    if (!chosen.isEmpty())
        places << chosen;
    else
        places << "/usr/lib/libreoffice/program/soffice" << "/usr/bin/soffice";
    for (const QString &p : places) {
        QString real;
        if (IsTrustedProgram(p, &real))
            return real;
    }
    return {};
}

Conversion Convert(const QString &soffice, const QString &input, const QString &format, const QString &workFolder,
                   qint64 limitMs)
{
    // Taken before the copy, so copying a large input uses up part of the limit.
    const qint64 deadline = nowMs() + limitMs;
    Conversion result;
    const QString profile = workFolder + "/profile";
    const QString out = workFolder + "/out";
    const QString suffix = PlainFileSuffix(QFileInfo(input).suffix());
    const QString copy = workFolder + "/in." + (suffix.isEmpty() ? QStringLiteral("bin") : suffix);
    // mkpath also creates workFolder itself. QFile::copy does not overwrite, so a leftover copy
    // from an earlier run makes this fail.
    if (!QDir().mkpath(out) || !QFile::copy(input, copy))
        return result;
    const QStringList arguments = {
        "-env:UserInstallation=" + QUrl::fromLocalFile(profile).toString(QUrl::FullyEncoded),
        "--headless", "--norestore", "--nologo", "--nodefault", "--nolockcheck", "--nofirststartwizard",
        "--convert-to", format, "--outdir", out, copy};
    const pid_t pid = startInOwnGroup(soffice, arguments);
    if (pid < 0)
        return result;
    result.ended = waitGroup(pid, deadline);
    // soffice names its output after the input's base name, and format may carry a filter behind a
    // colon: "pdf:writer_pdf_Export" gives "in.pdf".
    const QString made = out + "/in." + format.section(':', 0, 0);
    // This is checked even after a kill, so produced can be set while ended is false; callers need
    // to look at both.
    if (QFileInfo(made).isFile() && QFileInfo(made).size() > 0)
        result.produced = made;
    return result;
}

} // namespace fmplat::office

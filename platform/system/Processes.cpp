/*
 * Reads /proc to find processes, decides which of them belong to one installation folder, and
 * starts, waits for and reaps child programs. InstallationProcesses settles its rule once, in the
 * constructor, as either a list of device and inode pairs or a path prefix; Running, LeftRunning
 * and End then put processes through Matches against that state. StartProcess fills a
 * ProcessHandle, which Wait polls and whose destructor gives an unreaped child to a background
 * thread; StartDetached and RunApp are built on the two. The rest turns text into values: command
 * lines into arguments, a setting into a version, locale names into language ids.
 */
#include "system/Processes.h"

#include "system/ChildProcess.h"
#include "system/ExecVector.h"
#include "system/TestSettings.h"
#include "system/TrustedFile.h"
#include "user/DesktopUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

extern char **environ;

namespace fmplat {
namespace {

// The kernel appends " (deleted)" (10 characters) to the link once the program file is unlinked.
// Cutting it lets a program replaced during an update still match by path: "/opt/app/tool
// (deleted)" gives "/opt/app/tool". The result is empty when the link cannot be read.
QString imageOf(const QString &pidDir)
{
    QString target = QFile::symLinkTarget(pidDir + "/exe");
    if (target.endsWith(" (deleted)"))
        target.chop(10);
    return target;
}

// Cuts at both kinds of slash, so "C:\Apps\Tool.EXE" gives "Tool". Without a slash lastIndexOf is
// -1, and mid(0) keeps the whole name.
QString baseNameNoExe(QString name)
{
    name = name.mid(name.lastIndexOf('/') + 1);
    name = name.mid(name.lastIndexOf('\\') + 1);
    if (name.endsWith(".exe", Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// A killed program gets the shell's form of code: SIGKILL (9) becomes 137.
int statusToCode(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

QList<ProcessEntry> ListProcesses()
{
    QList<ProcessEntry> out;
    const QStringList dirs = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &d : dirs) {
        bool ok = false;
        // /proc also holds folders such as "sys"; a name that is no number is no process.
        const qint64 pid = d.toLongLong(&ok);
        if (!ok)
            continue;
        out << ProcessEntry{pid, imageOf("/proc/" + d)};
    }
    return out;
}

namespace {

// Both sides lose their folder and ".exe", so "Tool" in names fits "tool.exe" and the other way
// round.
bool SameName(const QString &file, const QStringList &names)
{
    const QString base = baseNameNoExe(file);
    for (const QString &name : names)
        if (base.compare(baseNameNoExe(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Root's alone: owned by root, changeable by nobody else.
bool RootsAlone(const struct stat &st) { return st.st_uid == 0 && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0; }

// Every regular file of root's alone below the open folder dir, never
// through a link, never into a folder others could change or onto another
// file system. Takes dir.
void CollectRootFiles(int dir, dev_t device, int depth, const QStringList &names,
                      QList<QPair<uint64_t, uint64_t>> *files)
{
    // On success the stream owns dir and closedir closes it; on failure dir is still ours to
    // close.
    DIR *d = ::fdopendir(dir);
    if (!d) {
        ::close(dir);
        return;
    }
    while (const struct dirent *e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st {};
        // A link is looked at itself, not its target, so it is neither a regular file nor a folder
        // below and is passed over.
        if (::fstatat(::dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !RootsAlone(st))
            continue;
        if (S_ISREG(st.st_mode)) {
            if (names.isEmpty() || SameName(QFile::decodeName(e->d_name), names))
                files->append({uint64_t(st.st_dev), uint64_t(st.st_ino)});
        } else if (S_ISDIR(st.st_mode) && names.isEmpty() && st.st_dev == device && depth < 32) {
            // Opened relative to the folder being read, so the path above it is not walked again;
            // O_NOFOLLOW makes the open fail if the entry has become a link.
            const int sub = ::openat(::dirfd(d), e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                CollectRootFiles(sub, device, depth + 1, names, files);
        }
    }
    ::closedir(d);
}

} // namespace

// The line looks like "Uid:", then four numbers separated by tabs, which simplified() turns into
// single blanks for the split. On false, ids may be partly filled or untouched, so use them only
// after true.
bool ProcessUserIds(int64_t pid, uint32_t ids[4])
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (!line.startsWith("Uid:"))
            continue;
        const QList<QByteArray> fields = line.mid(4).simplified().split(' ');
        if (fields.size() != 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            bool ok = false;
            ids[i] = fields[i].toUInt(&ok);
            if (!ok)
                return false;
        }
        return true;
    }
    return false;
}

// Each early return leaves m_usable false, which makes Matches refuse every process, and puts the
// reason in m_limit. The desktop user's id is added only for a root caller; another caller has
// just its own effective id.
InstallationProcesses::InstallationProcesses(const QString &folder, const QStringList &programs)
    : m_folder(QDir::cleanPath(folder)), m_names(programs)
{
    m_accounts << uint32_t(::geteuid());
    DesktopUserInfo user;
    if (::geteuid() == 0 && FindDesktopUser(&user) && !m_accounts.contains(user.uid))
        m_accounts << user.uid;
    // cleanPath has removed a trailing slash, which IsNamed relies on when it appends its own. The
    // root folder is refused because every program on the system lies below it.
    if (folder.isEmpty() || !QDir::isAbsolutePath(m_folder) || m_folder == QLatin1String("/")) {
        m_limit = QStringLiteral("%1 is not an installation folder").arg(folder);
        return;
    }
    if (IsRootOnlyPath(m_folder)) {
        // The chain is root's alone, so the folder opened here is the one checked.
        const int dir = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat st {};
        if (dir < 0 || ::fstat(dir, &st) != 0 || !RootsAlone(st)) {
            if (dir >= 0)
                ::close(dir);
            m_limit = QStringLiteral("%1 cannot be read").arg(m_folder);
            return;
        }
        // The list is taken once, here. A file installed or replaced later has another inode and
        // is not in it, so make a new object after changing the installation.
        CollectRootFiles(dir, st.st_dev, 0, m_names, &m_files);
        m_byIdentity = true;
        m_usable = true;
        return;
    }
    // A link of root's alone in the spelling (an administrator's /home
    // leading elsewhere) is followed: /proc spells the programs under it by
    // where it leads. One another account could change stops everything.
    m_link = LinkInPath(m_folder, &m_spelledByProc);
    if (!m_link.isEmpty()) {
        m_limit = QStringLiteral("%1 is a link now").arg(m_link);
        return;
    }
    m_usable = true;
}

// The one test behind Running and End, and the one LeftRunning negates. All four user ids must be
// known accounts: for a caller with only 1000, a set-user-id program with the ids 1000, 0, 0, 0
// does not match.
bool InstallationProcesses::Matches(int64_t pid, const QString &image) const
{
    if (!m_usable || pid == ::getpid() || image.isEmpty())
        return false;
    uint32_t ids[4];
    if (!ProcessUserIds(pid, ids))
        return false;
    for (uint32_t id : ids)
        if (!m_accounts.contains(id))
            return false;
    // In this mode the image path decides nothing beyond not being empty; the names were already
    // applied when m_files was collected. stat on /proc/PID/exe reaches the running file even
    // after it was renamed or deleted.
    if (m_byIdentity) {
        struct stat st {}; // the program the process runs, wherever it lies now
        if (::stat(QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(pid)).constData(), &st) != 0)
            return false;
        return m_files.contains({uint64_t(st.st_dev), uint64_t(st.st_ino)});
    }
    return IsNamed(image);
}

bool InstallationProcesses::IsNamed(const QString &image) const
{
    const QString &folder = m_spelledByProc.isEmpty() ? m_folder : m_spelledByProc;
    // The added slash keeps "/opt/app2/tool" from counting as below "/opt/app".
    if (!image.startsWith(folder + QLatin1Char('/')))
        return false;
    // With names, the last slash must be the one right after the folder. For "/opt/app" (8
    // characters) "/opt/app/tool" has it at 8 and passes, while "/opt/app/bin/tool" has it at 12
    // and fails.
    return m_names.isEmpty() || (image.lastIndexOf(QLatin1Char('/')) == folder.size() && SameName(image, m_names));
}

QList<ProcessEntry> InstallationProcesses::Running() const
{
    QList<ProcessEntry> out;
    for (const ProcessEntry &p : ListProcesses())
        if (Matches(p.pid, p.image))
            out << p;
    return out;
}

// IsNamed does not look at m_usable, so when the constructor set a limit for a link, the processes
// under the folder turn up here instead of in Running.
QList<ProcessEntry> InstallationProcesses::LeftRunning() const
{
    QList<ProcessEntry> out;
    for (const ProcessEntry &p : ListProcesses())
        if (p.pid != ::getpid() && IsNamed(p.image) && !Matches(p.pid, p.image))
            out << p;
    return out;
}

// Meant for entries of LeftRunning: NotOwnFile is what remains when the other two do not apply, so
// a process that does match would get it too. The account is checked first and wins over a
// replaced file.
InstallationProcesses::LeftReason InstallationProcesses::WhyLeft(const ProcessEntry &process) const
{
    uint32_t ids[4];
    if (!ProcessUserIds(process.pid, ids))
        return LeftReason::OtherAccount; // it may not be looked at
    for (uint32_t id : ids)
        if (!m_accounts.contains(id))
            return LeftReason::OtherAccount;
    // The file it runs is no longer the one its path names: replaced by an
    // update or a new installation, or removed.
    struct stat running {}, named {};
    // The image path had " (deleted)" cut off, so after an update it names the new file. Its inode
    // then differs from that of the running one.
    if (::stat(QFile::encodeName(QStringLiteral("/proc/%1/exe").arg(process.pid)).constData(), &running) == 0 &&
        (::stat(QFile::encodeName(process.image).constData(), &named) != 0 || running.st_dev != named.st_dev ||
         running.st_ino != named.st_ino))
        return LeftReason::ReplacedProgram;
    return LeftReason::NotOwnFile;
}

bool InstallationProcesses::End(int64_t pid) const
{
    if (pid <= 0 || pid == ::getpid())
        return false;
    const int fd = OpenPidFd(pid);
    if (fd < 0)
        return false;
    // Checked after the pidfd is open and while that process still runs:
    // what /proc showed was that process.
    bool ended = false;
    struct pollfd p{fd, POLLIN, 0};
    // A pidfd becomes readable when its process ends, so 0 from a poll that does not wait means it
    // still runs and its id cannot have been reused. The poll must come after Matches; before it,
    // the id could change hands while /proc is read.
    if (Matches(pid, imageOf(QStringLiteral("/proc/%1").arg(pid))) && ::poll(&p, 1, 0) == 0)
        ended = ::syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) == 0;
    ::close(fd);
    return ended;
}

bool ProcessRunning(int64_t pid)
{
    QFile f(QString("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray stat = f.readAll();
    // The program name stands in parentheses and may itself contain ")" or blanks, so the last ")"
    // counts. In "42 (a) b) S 1" it is at 8 and the state letter at 10. Z is a zombie and X a dead
    // process.
    const int close = stat.lastIndexOf(')');
    return close > 0 && close + 2 < stat.size() && stat[close + 2] != 'Z' && stat[close + 2] != 'X';
}

ProcessHandle::~ProcessHandle()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
    // An ended child stays a zombie until its parent waits for it. The thread gets a copy of the
    // pid because the handle is gone by the time waitpid returns.
    if (m_pid > 0 && !m_reaped) {
        const pid_t pid = static_cast<pid_t>(m_pid);
        std::thread([pid] {
            int status = 0;
            ::waitpid(pid, &status, 0);
        }).detach();
    }
}

// A timeout of 0 checks once without sleeping. After the child is reaped, m_reaped answers further
// calls, since a second waitpid on that pid would fail.
bool ProcessHandle::Wait(int timeoutMs)
{
    if (m_reaped)
        return true;
    if (m_pid <= 0)
        return false;
    struct timespec start;
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        int status = 0;
        const pid_t r = ::waitpid(static_cast<pid_t>(m_pid), &status, WNOHANG);
        if (r == m_pid) {
            m_reaped = true;
            m_exitCode = statusToCode(status);
            return true;
        }
        // An error such as ECHILD, when something else has reaped the child, ends the wait at
        // once; the exit code then stays -1.
        if (r < 0 && errno != EINTR)
            return false;
        struct timespec now;
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        // The nanosecond part may be negative and still adds up: from 1.9 s to 2.1 s it is 1000 -
        // 800 = 200 ms.
        const long long elapsed = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (timeoutMs >= 0 && elapsed >= timeoutMs)
            return false;
        // Sleeps in pieces of at most a second: a timeout of 1500 gives 1000, then about 500. The
        // sleep only delays the next waitpid, which alone decides, so an interrupted poll does no
        // harm. Without a pidfd nothing wakes the sleep early, hence pieces of at most 20 ms.
        const int slice = timeoutMs < 0 ? 1000 : static_cast<int>(std::min<long long>(1000, timeoutMs - elapsed));
        if (m_pidfd >= 0) {
            struct pollfd p{m_pidfd, POLLIN, 0};
            ::poll(&p, 1, slice);
        } else {
            ::usleep(static_cast<useconds_t>(std::min(slice, 20)) * 1000);
        }
    }
}

bool StartProcess(const QString &program, const QStringList &arguments, const QString &workDir,
                  ProcessHandle *handle)
{
    // execve does not search PATH, so program has to be a path. Give an absolute one together with
    // workDir: this check runs in the current folder, but the child changes folder before execve.
    if (!QFileInfo(program).isExecutable() || QFileInfo(program).isDir())
        return false;
    const ExecVector argv = ExecVector::Command(program, arguments);
    // A one-way pipe tells the parent whether execve succeeded: it closes on
    // exec (success) or carries the error number.
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    // Converted before fork, like argv: the child of a process with several threads must not
    // allocate, as another thread may have held the heap's lock at the fork.
    const QByteArray dir = QFile::encodeName(workDir);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(pipeFds[0]);
        // A folder that cannot be entered is reported through the same pipe, so it counts as a
        // failed start.
        if (!dir.isEmpty() && ::chdir(dir.constData()) != 0) {
            const int e = errno;
            (void)!::write(pipeFds[1], &e, sizeof e);
            // _exit rather than exit, so the child does not run the parent's exit handlers or
            // write out its copied stdio buffers.
            _exit(127);
        }
        ::execve(argv.first(), argv.data(), environ);
        const int e = errno;
        (void)!::write(pipeFds[1], &e, sizeof e);
        _exit(127);
    }
    ::close(pipeFds[1]);
    int childErrno = 0;
    ssize_t n;
    // Blocks until execve closes the child's end (n is 0) or an error number arrives. The parent's
    // own writing end must be closed before this, or the end of file would never come.
    do {
        n = ::read(pipeFds[0], &childErrno, sizeof childErrno);
    } while (n < 0 && errno == EINTR);
    ::close(pipeFds[0]);
    // The child is already on its way to _exit, so this wait is short and leaves no zombie; the
    // handle stays untouched.
    if (n > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return false;
    }
    // Pass a handle that holds no child: an earlier pid and pidfd would be overwritten here, and
    // that child not reaped.
    handle->m_pid = pid;
    handle->m_pidfd = OpenPidFd(pid);
    handle->m_reaped = false;
    return true;
}

bool StartDetached(const QString &program, const QStringList &arguments, const QString &workDir)
{
    ProcessHandle handle;
    return StartProcess(program, arguments, workDir, &handle); // reaped in the background
}

// inArg is kept apart from current so that an empty quoted argument is not lost: a "b c" "" gives
// three arguments, the last one empty.
QStringList SplitCommandLine(const QString &commandLine)
{
    QStringList out;
    QString current;
    bool inArg = false;
    bool inQuotes = false;
    const QString &s = commandLine;
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        if (!inQuotes && (c == ' ' || c == '\t')) {
            if (inArg) {
                out << current;
                current.clear();
                inArg = false;
            }
            ++i;
            continue;
        }
        inArg = true;
        if (c == '\\') {
            int slashes = 0;
            while (i < s.size() && s[i] == '\\') {
                ++slashes;
                ++i;
            }
            // Before a quote, each pair of backslashes gives one, and an odd one left over makes
            // the quote literal: three and a quote give \". After an even number the quote is not
            // consumed, so the next round treats it as opening or closing. Elsewhere backslashes
            // stay as they are, as in C:\dir.
            if (i < s.size() && s[i] == '"') {
                current += QString(slashes / 2, '\\');
                if (slashes % 2) {
                    current += '"';
                    ++i;
                }
            } else {
                current += QString(slashes, '\\');
            }
            continue;
        }
        if (c == '"') {
            if (inQuotes && i + 1 < s.size() && s[i + 1] == '"') {
                current += '"'; // "" inside quotes is one quote
                i += 2;
                continue;
            }
            inQuotes = !inQuotes;
            ++i;
            continue;
        }
        current += c;
        ++i;
    }
    // A quote left open runs to the end of the text, and its argument is still kept.
    if (inArg)
        out << current;
    return out;
}

bool RunApp(const QString &program, const QString &commandLine, int waitMs, int *exitCode)
{
    ProcessHandle handle;
    if (!StartProcess(program, SplitCommandLine(commandLine), QString(), &handle))
        return false;
    if (exitCode)
        *exitCode = 259;
    // Wait stands before the test of exitCode, so a caller passing no exitCode still waits. When
    // the time runs out the program goes on, and the handle's destructor sees to its reaping.
    if (waitMs != 0 && handle.Wait(waitMs) && exitCode)
        *exitCode = handle.exitCode();
    return true;
}

WindowsVersion GetWindowsVersion()
{
    WindowsVersion v;
    const QStringList parts = QString::fromUtf8(TestSettingBytes(TestSetting::WindowsVersion)).split('.');
    // The defaults are replaced only as a whole: "10.0" or "10.0.x" changes nothing.
    if (parts.size() == 3) {
        bool a, b, c;
        const uint32_t major = parts[0].toUInt(&a), minor = parts[1].toUInt(&b), build = parts[2].toUInt(&c);
        if (a && b && c)
            v = WindowsVersion{major, minor, build};
    }
    return v;
}

uint16_t LangIdFromLocale(const QString &locale)
{
    // Drops the encoding and the modifier: "de_AT.UTF-8@euro" becomes "de_AT".
    QString name = locale.section('.', 0, 0).section('@', 0, 0);
    struct Entry {
        const char *locale;
        uint16_t id;
    };
    // Exact language_TERRITORY forms first, then each language's default.
    static const Entry exact[] = {
        {"zh_TW", 0x0404}, {"zh_HK", 0x0C04}, {"zh_MO", 0x1404}, {"zh_SG", 0x1004}, {"zh_CN", 0x0804},
        {"en_US", 0x0409}, {"en_GB", 0x0809}, {"en_AU", 0x0C09}, {"en_CA", 0x1009}, {"pt_BR", 0x0416},
        {"pt_PT", 0x0816}, {"de_AT", 0x0C07}, {"de_CH", 0x0807}, {"fr_CA", 0x0C0C}, {"fr_BE", 0x080C},
        {"es_MX", 0x080A}, {"nl_BE", 0x0813},
    };
    static const Entry language[] = {
        {"ar", 0x0401}, {"cs", 0x0405}, {"da", 0x0406}, {"de", 0x0407}, {"el", 0x0408}, {"en", 0x0409},
        {"es", 0x0C0A}, {"fi", 0x040B}, {"fr", 0x040C}, {"he", 0x040D}, {"hu", 0x040E}, {"it", 0x0410},
        {"ja", 0x0411}, {"ko", 0x0412}, {"nl", 0x0413}, {"nb", 0x0414}, {"pl", 0x0415}, {"pt", 0x0816},
        {"ro", 0x0418}, {"ru", 0x0419}, {"sv", 0x041D}, {"th", 0x041E}, {"tr", 0x041F}, {"id", 0x0421},
        {"uk", 0x0422}, {"vi", 0x042A}, {"zh", 0x0804},
    };
    for (const Entry &e : exact)
        if (name.compare(QLatin1String(e.locale), Qt::CaseInsensitive) == 0)
            return e.id;
    // A territory that is not in the first table falls back to its language: "de_LU" gives the id
    // of "de", 0x0407.
    const QString lang = name.section('_', 0, 0);
    for (const Entry &e : language)
        if (lang.compare(QLatin1String(e.locale), Qt::CaseInsensitive) == 0)
            return e.id;
    return 0x0409;
}

uint16_t UserDefaultLangId()
{
    // The first variable that is not empty decides, even when its locale is unknown: LC_ALL=C with
    // LANG=de_DE gives 0x0409.
    for (const char *var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray v = qgetenv(var);
        if (!v.isEmpty())
            return LangIdFromLocale(QString::fromUtf8(v));
    }
    return 0x0409;
}

} // namespace fmplat

// Processes by folder and name, named instance locks, command lines, language
// ids, and the shell: starts by verb, known folders, shortcuts, delayed deletes.
#include "FmTestSupport.h"

#include "registry/Registry.h"
#include "shell/Shell.h"
#include "system/NamedEvent.h"
#include "system/Processes.h"
#include "system/System.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fmplat;

namespace {

// Runs the library's process, lock, event and shell calls against real files and children, and
// checks what the system itself shows afterwards. The helpers copy one sleep binary to chosen
// paths, so processes differ by path and inode but all just wait, and they sort pid lists so that
// order does not matter. Several tests steer the library through environment variables, which are
// shared by the whole process: each is set before the call it is meant for, and forked children
// inherit it. A started program is ended and reaped in the same test unless it runs out by itself.
QString sleepProgram() { return QFileInfo("/bin/sleep").canonicalFilePath(); }

// QFile::copy makes no folders and never overwrites, so the folder is made first and an existing
// target gives false. The result is a file with an inode of its own, which the tests by identity
// depend on.
bool copyProgram(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QFile::copy(from, to) && QFile::setPermissions(to, QFile::permissions(from));
}

// Reads a record file with one JSON array of strings per line, each line one argv. A file that
// cannot be opened gives an empty list, so a caller should check the size before it indexes.
QList<QStringList> recorded(const QString &file)
{
    QList<QStringList> out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &line : f.readAll().split('\n')) {
        // The newline that ends the last record leaves an empty piece after the split; it is no
        // run.
        if (line.isEmpty())
            continue;
        QStringList argv;
        for (const QJsonValue &v : QJsonDocument::fromJson(line).array())
            argv << v.toString();
        out << argv;
    }
    return out;
}

} // namespace

namespace {

// A program started as another account (ids and groups dropped before it
// runs): the file is opened while the caller may, and run through that open
// file, so the account needs no way to the folder.
pid_t startAs(uid_t uid, const QString &program)
{
    // Close-on-exec is fine for a binary such as sleep. A script could not be started this way,
    // because its interpreter would have to open the descriptor again after it was closed.
    const int fd = ::open(QFile::encodeName(program).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // If fork fails, its -1 goes back to the caller like a failed open, so one check for a pid
    // above 0 covers both.
    const pid_t pid = ::fork();
    if (pid == 0) {
        char seconds[] = "60";
        // The same text serves as program name and as first argument, so sleep gets "60" and runs
        // for a minute at most.
        char *argv[] = {seconds, seconds, nullptr};
        char *env[] = {nullptr};
        // The order matters: once the user id is given up the process may no longer change its
        // groups, so the user goes last. If one step fails the program is not run at all, and the
        // child leaves with 127.
        if (::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0)
            ::fexecve(fd, argv, env);
        ::_exit(127);
    }
    ::close(fd);
    return pid;
}

// Ends and reaps a child started by startAs; its exit status.
int endChild(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // This is the raw wait status, not an exit code. For a child ended by a signal without a core
    // dump it equals the signal's number, so callers compare it with SIGKILL directly.
    return status;
}

QList<int64_t> pidsOf(const QList<ProcessEntry> &entries)
{
    QList<int64_t> out;
    for (const ProcessEntry &e : entries)
        out << e.pid;
    // Running() and LeftRunning() are compared as sets; sorting here and in sorted() takes the
    // listing order out of the comparison.
    std::sort(out.begin(), out.end());
    return out;
}

QList<int64_t> sorted(QList<int64_t> pids)
{
    std::sort(pids.begin(), pids.end());
    return pids;
}

// Waits until pid runs program as uid (a generous bound, for a busy machine).
bool runsAs(pid_t pid, uid_t uid, const QString &program)
{
    // 6000 tries with a pause of 10 ms each give at least 60 seconds before this counts as failed.
    for (int tries = 0; tries < 6000; ++tries) {
        uint32_t ids[4] = {};
        // Both halves are needed. Right after the fork the child still has the caller's ids and
        // the test's own program, and between the change of ids and the exec it has the new ids
        // but the old program.
        if (ProcessUserIds(pid, ids) && ids[0] == uid &&
            QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)) == program)
            return true;
        ::usleep(10000);
    }
    return false;
}

} // namespace

// A folder other accounts can change: the programs are those whose path, as
// /proc spells it, lies under the folder exactly as spelled; a sibling with
// a longer name is not inside, names narrow to the folder's own files, and a
// spelling with a link in it finds nothing, also where the link leads to
// the same programs.
TEST(InstallationProcessesTest, AFolderOthersCanChangeCountsProgramsUnderItsSpellingAndNoneThroughALink)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // /proc shows paths with links resolved. If the temporary folder were itself reached through a
    // link, the uncanonical spelling would match none of the programs started below.
    const QString base = QFileInfo(dir.path()).canonicalFilePath();
    ASSERT_EQ(::chmod(QFile::encodeName(base).constData(), 01777), 0); // open to every account, as /tmp
    const QString folder = base + "/fmdr";
    const QString inside = folder + QString::fromUtf8("/Programme ä/sleep copy");
    const QString main = folder + "/Veskar";
    // "fmdr2" begins with "fmdr", so a comparison of prefixes that ignored the separator would
    // wrongly count this program.
    const QString sibling = base + QString::fromUtf8("/fmdr2/Programme ä/sleep copy");
    for (const QString &path : {inside, main, sibling})
        ASSERT_TRUE(copyProgram(sleepProgram(), path));
    ASSERT_EQ(::symlink(QFile::encodeName(folder).constData(), QFile::encodeName(base + "/link").constData()), 0);

    ProcessHandle handles[4];
    // The first two handles run the same file, one with a working folder and one without: both
    // must be listed, since it is the program's path that counts.
    ASSERT_TRUE(StartProcess(inside, {"60"}, base, &handles[0]));
    ASSERT_TRUE(StartProcess(inside, {"60"}, QString(), &handles[1]));
    ASSERT_TRUE(StartProcess(main, {"60"}, QString(), &handles[2]));
    ASSERT_TRUE(StartProcess(sibling, {"60"}, QString(), &handles[3]));
    const QList<int64_t> ours = sorted({handles[0].pid(), handles[1].pid(), handles[2].pid()});

    const InstallationProcesses installation(folder);
    EXPECT_FALSE(installation.byIdentity());
    EXPECT_EQ(installation.limit(), QString());
    EXPECT_EQ(pidsOf(installation.Running()), ours);
    EXPECT_EQ(pidsOf(InstallationProcesses(folder + "/").Running()), ours); // a trailing separator changes nothing
    EXPECT_TRUE(installation.LeftRunning().isEmpty());
    // By name: the folder's own file, whatever the case, ".exe" or not.
    EXPECT_EQ(pidsOf(InstallationProcesses(folder, {"VESKAR.exe"}).Running()), QList<int64_t>{handles[2].pid()});

    // Through the link: nothing, and why.
    const InstallationProcesses linked(base + "/link");
    EXPECT_TRUE(linked.Running().isEmpty());
    // limit() says in words why nothing is found; for the plain folder above it is empty.
    EXPECT_EQ(linked.limit(), base + "/link is a link now");
    EXPECT_FALSE(linked.End(handles[0].pid()));
    // A refused End must also have no effect, so the process is checked and not just the return
    // value.
    EXPECT_TRUE(ProcessRunning(handles[0].pid()));

    // Ending checks the process again: the sibling and this process are never hit.
    EXPECT_FALSE(installation.End(handles[3].pid()));
    EXPECT_FALSE(installation.End(::getpid()));
    for (int64_t pid : ours)
        EXPECT_TRUE(installation.End(pid));
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(handles[i].Wait(60000));
        // Death by a signal is reported as the shell does it, 128 plus the signal: 128 + 9 = 137
        // for SIGKILL.
        EXPECT_EQ(handles[i].exitCode(), 128 + SIGKILL);
    }
    EXPECT_TRUE(installation.Running().isEmpty());
    // The sibling outlived the End calls for the other three. End refuses it, so it is killed
    // directly and then reaped through its handle.
    EXPECT_TRUE(ProcessRunning(handles[3].pid()));
    ::kill(pid_t(handles[3].pid()), SIGKILL);
    EXPECT_TRUE(handles[3].Wait(60000));
}

// A folder of root's alone: the installation's programs are its own files by
// device and inode. A program reached through a link in it, a file in a
// folder in it that others can change, the same program copied elsewhere
// and a process of another account are none of them; the desktop user's is.
TEST(InstallationProcessesTest, ARootOnlyFolderCountsItsOwnFilesByIdentityAndNeverAnotherAccount)
{
    FM_REQUIRE_ROOT();
    QTemporaryDir dir(fmtest::RootOnlyTemplate("ip"));
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString folder = dir.path() + "/fmdr";
    const QString main = folder + "/Veskar", helper = folder + "/lib/helper", open = folder + "/open/tool",
                  outside = dir.path() + "/outside/sleeper";
    for (const QString &path : {main, helper, open, outside})
        ASSERT_TRUE(copyProgram(sleepProgram(), path));
    // Set after the copies and with chmod, which the umask does not touch. Only this subfolder is
    // open to others; the folder above it stays closed, so the tool in it is the one program
    // affected.
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/open").constData(), 0777), 0);
    // The link's name lies in the folder but its file does not, which separates where a program
    // was started from what it is.
    ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(folder + "/linked").constData()), 0);
    // The desktop user is an account of the test's own; nobody's is another.
    const fmtest::TestAccount account("ipd", dir.path() + "/home");
    ASSERT_TRUE(account.ok());
    fmtest::RestoredEnv pkexec("PKEXEC_UID"), sudo("SUDO_UID");
    qunsetenv("SUDO_UID");
    // PKEXEC_UID names the test's account as the desktop user; SUDO_UID is removed first so that
    // no second variable names another.
    qputenv("PKEXEC_UID", QByteArray::number(account.uid()));
    const uid_t other = 65534;

    ProcessHandle mine[5];
    ASSERT_TRUE(StartProcess(main, {"60"}, QString(), &mine[0]));
    ASSERT_TRUE(StartProcess(helper, {"60"}, QString(), &mine[1]));
    ASSERT_TRUE(StartProcess(open, {"60"}, QString(), &mine[2]));
    // The kernel follows the link at exec, so this process runs outside/sleeper, the same file as
    // mine[4] below.
    ASSERT_TRUE(StartProcess(folder + "/linked", {"60"}, QString(), &mine[3]));
    ASSERT_TRUE(StartProcess(outside, {"60"}, QString(), &mine[4]));
    const pid_t others = startAs(other, main);
    const pid_t desktops = startAs(account.uid(), helper);
    ASSERT_GT(others, 0);
    ASSERT_GT(desktops, 0);
    // startAs returns right after the fork, when the child may still be a copy of this test with
    // root's ids. A list taken before both children have reached their program could miss them or
    // sort them wrongly.
    ASSERT_TRUE(runsAs(others, other, main));
    ASSERT_TRUE(runsAs(desktops, account.uid(), helper));

    const InstallationProcesses installation(folder);
    EXPECT_TRUE(installation.byIdentity());
    EXPECT_EQ(pidsOf(installation.Running()), sorted({mine[0].pid(), mine[1].pid(), desktops}));
    // LeftRunning() holds what runs from under the folder but is not counted as the
    // installation's: the tool in the open subfolder and the other account's process. mine[3] and
    // mine[4] are in neither list, as their file is outside.
    EXPECT_EQ(pidsOf(installation.LeftRunning()), sorted({mine[2].pid(), others}));
    // The other account runs the very same Veskar file, so the name alone would give two
    // processes; the account check leaves mine[0].
    EXPECT_EQ(pidsOf(InstallationProcesses(folder, {"veskar"}).Running()), QList<int64_t>{mine[0].pid()});
    EXPECT_FALSE(installation.End(others));
    EXPECT_FALSE(installation.End(mine[3].pid()));
    EXPECT_FALSE(installation.End(mine[4].pid()));
    EXPECT_TRUE(installation.End(desktops));
    // The ended child stays a zombie until it is reaped here, and the second SIGKILL that endChild
    // sends cannot change the status it already has.
    EXPECT_EQ(endChild(desktops), SIGKILL);
    EXPECT_TRUE(ProcessRunning(others));
    EXPECT_EQ(endChild(others), SIGKILL);
    for (ProcessHandle &h : mine) {
        // All five still run, among them mine[1], which shares its file with the desktop user's
        // process: End hit the one pid it was given and not the program.
        EXPECT_TRUE(ProcessRunning(h.pid()));
        ::kill(pid_t(h.pid()), SIGKILL);
        EXPECT_TRUE(h.Wait(60000));
    }
}

TEST(ProcessTest, NamedInstanceIsSeenByASecondProcessAndFreedByKill9)
{
    // The pid keeps test runs at the same time apart. It is read before the fork, so both
    // processes use the same name.
    const QString name = QString("Global\\fm-test-instance-%1").arg(::getpid());
    // The pipe makes the parent wait until the child has tried for the lock; without it the check
    // below could come too early.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const char ok = AcquireNamedLock(name) ? '1' : '0';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        // _exit keeps the child from running the test framework's and the parent's cleanup.
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    EXPECT_EQ(ok, '1');
    EXPECT_TRUE(IsNamedLockHeld(name)); // "exists" for this, the second process
    ::kill(holder, SIGKILL);
    // kill only sends the signal. After waitpid the holder is certainly dead and its open files
    // are closed, so the lock can be judged without a race.
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_FALSE(IsNamedLockHeld(name));
    EXPECT_TRUE(AcquireNamedLock(name));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(ProcessTest, NamedEventsReachAnotherProcess)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The events live in a private folder, and the waiter forked below inherits the variable and
    // so finds the same ones.
    qputenv("FM_NAMED_OBJECT_DIR", QFile::encodeName(dir.path()));
    NamedEvent missing;
    EXPECT_FALSE(missing.Open("Global\\none"));

    NamedEvent autoReset;
    // Starts as true so that the false expected below proves that Create wrote it.
    bool existed = true;
    // The second argument chooses manual reset, the third the state at the start: this event
    // begins unsignalled and lets one wait through per Set.
    ASSERT_TRUE(autoReset.Create("Global\\go", false, false, &existed));
    EXPECT_FALSE(existed);
    EXPECT_FALSE(autoReset.Wait(30));
    const pid_t waiter = ::fork();
    ASSERT_GE(waiter, 0);
    if (waiter == 0) {
        NamedEvent e;
        // Let exactly one wait through: the second finds the event reset.
        _exit(e.Open("Global\\go") && e.Wait(10000) && !e.Wait(50) ? 0 : 1);
    }
    ::usleep(100 * 1000);
    // The pause before this makes it likely that the waiter is already waiting. If it is late, the
    // event stays set until its first wait takes it, so the result is the same.
    ASSERT_TRUE(autoReset.Set());
    int status = 0;
    ASSERT_EQ(::waitpid(waiter, &status, 0), waiter);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    NamedEvent manual;
    ASSERT_TRUE(manual.Create("manual", true, true));
    EXPECT_TRUE(manual.Wait(0));
    EXPECT_TRUE(manual.Wait(0)); // stays signalled
    ASSERT_TRUE(manual.Reset());
    EXPECT_FALSE(manual.Wait(20));
    NamedEvent again;
    ASSERT_TRUE(again.Create("manual", false, true, &existed)); // an existing event keeps its mode and state
    EXPECT_TRUE(existed);
    // The state asked for was signalled, but the event had been reset before, and that state is
    // the one that counts.
    EXPECT_FALSE(again.Wait(0));
    qunsetenv("FM_NAMED_OBJECT_DIR");
}

TEST(ProcessTest, RunAppSplitsTheCommandLineAndWaits)
{
    // The Windows quoting rules: backslashes are plain unless a quote follows. In a\\"b c" the two
    // before the quote become one and the quote opens, giving a\b c; a single one makes the quote
    // literal. An empty pair of quotes is an argument of its own, and shell characters mean
    // nothing.
    const struct {
        const char *line;
        QStringList argv;
    } cases[] = {
        {"-std -continue -autorun", {"-std", "-continue", "-autorun"}},
        {"\"C:\\Program Files\\x\" /u  /s", {"C:\\Program Files\\x", "/u", "/s"}},
        {"a\\\\\"b c\" d", {"a\\b c", "d"}},
        {"say \\\"hi\\\" \"\"", {"say", "\"hi\"", ""}},
        {"; rm -rf / $(x) `y`", {";", "rm", "-rf", "/", "$(x)", "`y`"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SplitCommandLine(QString::fromUtf8(c.line)), c.argv) << c.line;

    QTemporaryDir dir;
    const QString marker = dir.path() + "/ran";
    const QString script = dir.path() + "/prog";
    QFile s(script);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    // Each argument is written with a bar after it, so the marker shows where one ends and the
    // next begins.
    s.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$FM_MARKER\"\nexit 3\n");
    // Closing flushes the text, and Linux refuses to execute a file that is still open for
    // writing.
    s.close();
    s.setPermissions(s.permissions() | QFile::ExeOwner);
    qputenv("FM_MARKER", QFile::encodeName(marker));
    int code = 0;
    // No shell sees the line: $(touch x) is merely cut at its blank into "$(touch" and "x)".
    ASSERT_TRUE(RunApp(script, "/fromupdate \"two words\" $(touch x)", 10000, &code));
    EXPECT_EQ(code, 3);
    QFile m(marker);
    ASSERT_TRUE(m.open(QIODevice::ReadOnly));
    EXPECT_EQ(m.readAll(), "/fromupdate|two words|$(touch|x)|");
    EXPECT_FALSE(RunApp(dir.path() + "/missing", "", 0));
    // The call succeeds because the program started, though one second of sleep outlasts the wait
    // of 100 ms. The code is then 259, the Windows STILL_ACTIVE value.
    ASSERT_TRUE(RunApp(sleepProgram(), "1", 100, &code));
    EXPECT_EQ(code, 259); // still running after the wait
}

TEST(ProcessTest, LanguageIdsFromTheLocale)
{
    // The low ten bits are the language and the rest the variant: 0x0404 and 0x0804 are both
    // Chinese (0x04), variants 1 and 2. C and POSIX count as US English, a modifier such as @euro
    // is ignored, and a language without a country still gets an id.
    const struct {
        const char *locale;
        uint16_t id;
    } cases[] = {{"de_DE.UTF-8", 0x0407}, {"zh_TW.UTF-8", 0x0404}, {"zh_CN.UTF-8", 0x0804}, {"C", 0x0409},
                 {"POSIX", 0x0409},       {"en_GB.UTF-8", 0x0809}, {"fr_FR@euro", 0x040C},  {"ja", 0x0411}};
    for (const auto &c : cases)
        EXPECT_EQ(LangIdFromLocale(c.locale), c.id) << c.locale;
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are cleared before LANG is tested.
    const QByteArray saved = qgetenv("LANG"), savedAll = qgetenv("LC_ALL"), savedMsg = qgetenv("LC_MESSAGES");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    qputenv("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(UserDefaultLangId(), 0x0404);
    qputenv("LANG", saved);
    qputenv("LC_ALL", savedAll);
    qputenv("LC_MESSAGES", savedMsg);

    qputenv("FM_WINDOWS_VERSION", "6.1.7601");
    EXPECT_EQ(GetWindowsVersion().build, 7601u);
    qunsetenv("FM_WINDOWS_VERSION");
    EXPECT_EQ(GetWindowsVersion().major, 10u);
}

TEST(ShellServicesTest, VerbsStartTheRightProgramWithOneArgumentEach)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString record = dir.path() + "/record";
    qputenv("FM_SHELL_RECORD", QFile::encodeName(record));
    // Blanks in both the folder and the file name would show up as extra arguments if the path
    // were ever split.
    const QString program = dir.path() + "/Program Files/reg svr";
    ASSERT_TRUE(copyProgram(sleepProgram(), program));

    shell::ShellError error;
    EXPECT_TRUE(shell::ShellExecute("open", "https://example.org/help?a=1&b=2", "", "", &error));
    EXPECT_TRUE(shell::ShellExecute("", "http://example.org/", "", "", &error));
    EXPECT_FALSE(shell::ShellExecute("open", "file:///etc/passwd", "", "", &error));
    EXPECT_EQ(error, shell::ShellError::AccessDenied);
    EXPECT_FALSE(shell::ShellExecute("open", "javascript:alert(1)", "", "", &error));
    EXPECT_FALSE(shell::ShellExecute("runas", "https://example.org/", "", "", &error));
    EXPECT_TRUE(shell::ShellExecute("runas", program, "/u /s \"" + dir.path() + "/Nembra 64.so\"", "", &error));
    EXPECT_TRUE(shell::ShellExecute("", program, "-x", dir.path(), &error));
    EXPECT_TRUE(shell::ShellExecute("open", dir.path(), "", "", &error));
    EXPECT_FALSE(shell::ShellExecute("print", program, "", "", &error));
    EXPECT_EQ(error, shell::ShellError::NoAssociation);
    EXPECT_FALSE(shell::ShellExecute("open", dir.path() + "/missing", "", "", &error));
    EXPECT_EQ(error, shell::ShellError::FileNotFound);
    qunsetenv("FM_SHELL_RECORD");

    const QList<QStringList> runs = recorded(record);
    // Ten calls were made and five refused; a refused one leaves no record, so the indexes below
    // follow the accepted calls in order.
    ASSERT_EQ(runs.size(), 5);
    EXPECT_EQ(runs[0], QStringList({"xdg-open", "https://example.org/help?a=1&b=2"}));
    EXPECT_EQ(runs[1], QStringList({"xdg-open", "http://example.org/"}));
    EXPECT_EQ(runs[2], QStringList({"pkexec", program, "/u", "/s", dir.path() + "/Nembra 64.so"}));
    EXPECT_EQ(runs[3], QStringList({program, "-x"}));
    EXPECT_EQ(runs[4], QStringList({"xdg-open", dir.path()}));
}

TEST(ShellServicesTest, CopyAndDelete)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString from = dir.path() + "/uninstall", to = dir.path() + "/copy of uninstall";
    ASSERT_TRUE(copyProgram(sleepProgram(), from));
    ASSERT_TRUE(shell::CopyFile(from, to, true));
    EXPECT_EQ(fmtest::Sha256OfFile(to), fmtest::Sha256OfFile(from));
    EXPECT_TRUE(QFileInfo(to).isExecutable());
    EXPECT_FALSE(shell::CopyFile(from, to, true)); // fail-if-exists keeps the old target
    QFile other(dir.path() + "/other");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("x");
    other.close();
    ASSERT_TRUE(shell::CopyFile(other.fileName(), to, false));
    // One byte instead of the whole program shows that the old content was replaced, not written
    // over at its start.
    EXPECT_EQ(QFileInfo(to).size(), 1);
    EXPECT_FALSE(shell::CopyFile(dir.path() + "/missing", to, false));
    EXPECT_EQ(QFileInfo(to).size(), 1); // a failed copy leaves the target as it was

    QFile::setPermissions(to, QFile::ReadOwner);
    EXPECT_TRUE(shell::DeleteFileAlways(to));
    EXPECT_FALSE(QFile::exists(to));
    EXPECT_TRUE(shell::DeleteFileAlways(to)); // already gone
    EXPECT_FALSE(shell::DeleteFileAlways(dir.path())); // never a folder
}

TEST(ShellServicesTest, FoldersShortcutsAndDelayedDeletesUnderAFakeHome)
{
    FM_REQUIRE_TOOL("desktop-file-validate");
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // With this set, the user-dirs.dirs file written below the fake home would not be the one that
    // applies.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("PKEXEC_UID");
    qunsetenv("SUDO_UID");
    QDir().mkpath(home.path() + "/.config");
    QFile dirs(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    dirs.close();

    EXPECT_EQ(shell::KnownFolderPath(shell::KnownFolder::Desktop), home.path() + "/Schreibtisch");
    EXPECT_EQ(shell::KnownFolderPath(shell::KnownFolder::Documents), home.path() + "/Dokumente");
    // The file names no download folder, so this is the default under the home.
    EXPECT_EQ(shell::KnownFolderPath(shell::KnownFolder::Downloads), home.path() + "/Downloads");
    EXPECT_EQ(shell::KnownFolderPath(shell::KnownFolder::Programs), home.path() + "/.local/share/applications");

    // A target whose path and arguments hold blanks, quotes, $ and %.
    const QString target = home.path() + "/Program Files/Fenn \"mark\"/run $HOME";
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/started\"\n");
    t.close();
    t.setPermissions(t.permissions() | QFile::ExeOwner);
    // The link is named the Windows way, with a backslash and .lnk; what appears is
    // Fennmark.desktop in the same folder.
    const QString link = shell::KnownFolderPath(shell::KnownFolder::Desktop) + "\\Fennmark.lnk";
    shell::Shortcut s;
    s.target = target;
    s.arguments = QStringList{"/fromlink", "100% sure", "back\\slash"};
    s.description = "Recover lost files";
    // Nothing in this test makes the Schreibtisch folder, so the shell calls have to.
    ASSERT_TRUE(shell::CreateShortcut(link, s));
    const QString entry = home.path() + "/Schreibtisch/Fennmark.desktop";
    ASSERT_TRUE(QFile::exists(entry));
    QByteArray out;
    EXPECT_EQ(fmtest::Run("desktop-file-validate", {entry}, &out), 0) << out.constData();

    // The desktop's own launcher reads the Exec line and starts the target.
    if (fmtest::HaveTool("gio")) {
        EXPECT_EQ(fmtest::Run("gio", {"launch", entry}), 0);
        const QString started = QFileInfo(target).absolutePath() + "/started";
        // The launcher can return before the target has run, and the script's redirection creates
        // the file while it is still empty, so the wait is for content and not for existence.
        EXPECT_TRUE(fmtest::WaitFor([&] { return QFileInfo(started).size() > 0; }, 10000));
        QFile st(started);
        ASSERT_TRUE(st.open(QIODevice::ReadOnly));
        // In an Exec line % starts a field code and backslashes escape, so both must have been
        // escaped to arrive unchanged.
        EXPECT_EQ(st.readAll(), "/fromlink|100% sure|back\\slash|");
    }

    // A deletion left for the next start.
    QTemporaryDir reg;
    const fmtest::RestoredEnv keepRegistry("FM_REGISTRY_ROOT");
    // A private registry keeps the pending list apart from the real one.
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(reg.path()));
    const QString doomed = home.path() + "/Nembra64.so_x.tmp";
    QFile d(doomed);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.close();
    QFile::setPermissions(doomed, QFile::ReadOwner);
    // An empty destination means delete; the call only queues it, so the file is still there
    // afterwards.
    ASSERT_TRUE(shell::MoveFileDelayed(doomed, QString()));
    EXPECT_TRUE(QFile::exists(doomed));
    EXPECT_EQ(shell::RunPendingFileOperations(), 0); // the programs' next start
    EXPECT_FALSE(QFile::exists(doomed));
    fmplat::reg::Value v;
    // The list must be gone once it has run, or the next start would work through it again.
    EXPECT_FALSE(fmplat::reg::GetValue(fmplat::reg::Hive::LocalMachine,
                                       "SYSTEM\\CurrentControlSet\\Control\\Session Manager",
                                       "PendingFileRenameOperations", &v, fmplat::reg::View::Reg64));
    qputenv("HOME", savedHome);
    if (!savedConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

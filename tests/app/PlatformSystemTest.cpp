// The process and user services the application core relies on.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "MFun.h"
#include "MMsgServer.h"
#include "StuckDisk.h"
#include "system/InstancePlace.h"
#include "system/Processes.h"
#include "system/System.h"
#include "system/TrustedFile.h"

TEST(PlatformSystem, NativeRunIsNotWine)
{
    EXPECT_FALSE(fmplat::IsRunningUnderWine());
}

TEST(PlatformSystem, PeerUserOfSocketPair)
{
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    uint32_t uid = 12345;
    ASSERT_TRUE(fmplat::PeerUserId(fds[0], &uid));
    EXPECT_EQ(uid, static_cast<uint32_t>(geteuid()));
    ::close(fds[0]);
    ::close(fds[1]);
    const int file = ::open("/dev/null", O_RDONLY);
    EXPECT_FALSE(fmplat::PeerUserId(file, &uid)); // no socket
    ::close(file);
    EXPECT_FALSE(fmplat::PeerUserId(-1, &uid));
}

TEST(PlatformSystem, TrustedUsers)
{
    EXPECT_TRUE(fmplat::IsTrustedPeerUser(0));
    EXPECT_TRUE(fmplat::IsTrustedPeerUser(fmplat::CurrentUserId()));
    const uint32_t other = fmplat::CurrentUserId() == 65534 ? 65533 : 65534;
    EXPECT_FALSE(fmplat::IsTrustedPeerUser(other));
}

TEST(PlatformSystem, DesktopUserFromElevation)
{
    const QByteArray savedPkexec = qgetenv("PKEXEC_UID");
    const QByteArray savedSudo = qgetenv("SUDO_UID");
    uint32_t uid = 0, gid = 0;
    qputenv("PKEXEC_UID", "65534");
    qputenv("SUDO_UID", "0");
    ASSERT_TRUE(fmplat::DesktopUser(&uid, &gid));
    EXPECT_EQ(uid, 65534u); // pkexec's user first
    qunsetenv("PKEXEC_UID");
    qunsetenv("SUDO_UID");
    if (geteuid() == 0)
        EXPECT_FALSE(fmplat::DesktopUser(&uid, &gid)) << "root without an elevation source names no desktop user";
    else
        EXPECT_TRUE(fmplat::DesktopUser(&uid, &gid));
    if (!savedPkexec.isNull())
        qputenv("PKEXEC_UID", savedPkexec);
    if (!savedSudo.isNull())
        qputenv("SUDO_UID", savedSudo);
}

// The updater's lock counts only where no other account can make or hold
// it: held by the updater in its place (here the test build's own folder)
// it is seen until its holder ends, even a killed one; held in the shared
// temporary folder, by anyone, it never counts.
TEST(PlatformSystem, TheUpdaterCountsAsRunningOnlyByALockNoOtherAccountCanHold)
{
    QTemporaryDir place, shared;
    ASSERT_TRUE(place.isValid() && shared.isValid());
    ::chmod(QFile::encodeName(shared.path()).constData(), 01777); // as /tmp
    const fmtest::RestoredEnv temp("TMPDIR"), named("FM_NAMED_OBJECT_DIR");
    qputenv("TMPDIR", QFile::encodeName(shared.path()));
    const QString updater = QStringLiteral("Global\\KUpdateInstance{7A0E034E-6270-4EB1-8552-7A586065F5BE}");
    // Another process holds a lock of that name; each holder keeps it until killed.
    const auto holdIn = [](const QString &folder, const QString &name) {
        int ready[2];
        if (::pipe(ready) != 0)
            return pid_t(-1);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const bool ok = folder.isEmpty() ? fmplat::AcquireNamedLock(name) : fmplat::AcquireNamedLockIn(folder, name);
            const char c = ok ? '1' : '0';
            (void)!::write(ready[1], &c, 1);
            ::pause();
            _exit(0);
        }
        char c = 0;
        const bool taken = ::read(ready[0], &c, 1) == 1 && c == '1';
        ::close(ready[0]);
        ::close(ready[1]);
        return taken ? pid : pid_t(-1);
    };
    const auto end = [](pid_t pid) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    };

    qputenv("FM_NAMED_OBJECT_DIR", QFile::encodeName(place.path()));
    EXPECT_FALSE(MFun::IsUpdaterRunning());
    pid_t holder = holdIn(place.path(), updater);
    ASSERT_GT(holder, 0);
    EXPECT_TRUE(MFun::IsUpdaterRunning());
    end(holder);
    EXPECT_FALSE(MFun::IsUpdaterRunning()) << "the lock goes with its holder, even a killed one";

    // In the shared temporary folder: not the updater's, whoever holds it.
    // (A name of this test's own: the machine's run folders are looked at
    // too, and a real updater may hold its lock there.)
    qunsetenv("FM_NAMED_OBJECT_DIR");
    const QString mine = QStringLiteral("Global\\fmtest-updater-%1").arg(::getpid());
    holder = holdIn(QString(), mine);
    ASSERT_GT(holder, 0);
    ASSERT_TRUE(fmplat::IsNamedLockHeld(mine)) << "held in " << shared.path().toStdString();
    EXPECT_FALSE(fmplat::IsPrivateNamedLockHeld(mine));
    qputenv("FM_NAMED_OBJECT_DIR", QFile::encodeName(place.path()));
    EXPECT_FALSE(fmplat::IsPrivateNamedLockHeld(mine));
    end(holder);
}

// Whatever lies where a lock's file goes, taking or probing the lock never
// waits on it: a FIFO there (another user may make one in /tmp) is no lock
// file, and a link is not followed.
TEST(PlatformSystem, ANamedLockTakesOnlyAPlainFile)
{
    QTemporaryDir dir;
    const fmtest::RestoredEnv restore("TMPDIR");
    qputenv("TMPDIR", dir.path().toUtf8());
    const QString name = QStringLiteral("Global\\fmtest-plain");
    const QByteArray file = QFile::encodeName(fmplat::NamedObjectFile("lock", name));
    const QByteArray elsewhere = QFile::encodeName(dir.filePath("elsewhere"));
    struct Case {
        const char *what;
        std::function<int()> make;
    } cases[] = {
        {"a FIFO", [&] { return ::mkfifo(file.constData(), 0644); }},
        {"a link", [&] { return ::symlink(elsewhere.constData(), file.constData()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(file.constData());
        ASSERT_EQ(c.make(), 0);
        // Taken, then held: both false, and neither waits.
        auto outcome = std::async(std::launch::async, [&] {
            return std::make_pair(fmplat::AcquireNamedLock(name), fmplat::IsNamedLockHeld(name));
        });
        while (outcome.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Let the opener go before failing.
            const int writer = ::open(file.constData(), O_WRONLY | O_NONBLOCK);
            ADD_FAILURE() << "the lock waits on what lies in its place";
            ::close(writer);
        }
        EXPECT_EQ(outcome.get(), std::make_pair(false, false));
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(elsewhere))) << "the link was followed";
    }
    ::unlink(file.constData());
    // The plain file that the first taker makes serves every later one.
    ASSERT_TRUE(fmplat::AcquireNamedLock(name));
    EXPECT_TRUE(fmplat::ReleaseNamedLock(name));
    ASSERT_TRUE(fmplat::AcquireNamedLock(name));
    EXPECT_TRUE(fmplat::ReleaseNamedLock(name));
}

// Points this process's instance place at a fresh folder of the test's: a
// root process keeps it below FM_INSTANCE_DIR, any other below its runtime
// folder.
struct PrivateInstancePlace {
    PrivateInstancePlace()
    {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        qputenv("FM_INSTANCE_DIR", dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
        qputenv("TMPDIR", dir.path().toUtf8());
    }
    fmtest::RestoredEnv instance{"FM_INSTANCE_DIR"}, runtime{"XDG_RUNTIME_DIR"}, temp{"TMPDIR"};
    fmtest::RestoredEnv pkexec{"PKEXEC_UID"}, sudo{"SUDO_UID"};
    QTemporaryDir dir;
};

// The single-instance block is a named lock in the instance place. A holder
// that is ending (its first thread gone, another still inside the kernel,
// so the lock stays) is named by the kernel's lock list, and the block is
// taken anew from it; a live holder keeps it, and so does one that answers
// nothing because it is stopped. One whose event loop stays inside the
// kernel (a read that never comes back) no longer serves: its place is taken.
TEST(PlatformSystem, TheSingleInstanceBlockIsTakenOnlyFromAHolderThatCannotServe)
{
    PrivateInstancePlace place;
    qunsetenv("PKEXEC_UID");
    qunsetenv("SUDO_UID");
    ASSERT_TRUE(place.dir.isValid());
    const QString folder = fmplat::InstanceFolder();
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_TRUE(folder.startsWith(place.dir.path() + "/")) << folder.toStdString();
    const QString key = QStringLiteral("RE_test{block}");

    // A disk that never answers a read, for a holder stuck in the kernel.
    QTemporaryDir mounts(fmtest::RootOnlyTemplate("stuckread"));
    std::unique_ptr<fmtest::StuckDisk> disk;
    if (::geteuid() == 0 && mounts.isValid())
        disk = std::make_unique<fmtest::StuckDisk>(mounts.path() + "/mnt", 1 << 20);
    const bool canStick = disk && disk->ok();
    const QByteArray stuckNode = canStick ? QFile::encodeName(disk->node()) : QByteArray();

    enum class Holder { Live, Stopped, Ending, StuckReading };
    struct Case {
        const char *name;
        Holder kind;
        bool taken;
    } cases[] = {
        {"live holder", Holder::Live, false},
        {"stopped holder", Holder::Stopped, false},
        {"ending holder", Holder::Ending, true},
        {"holder stuck in a read", Holder::StuckReading, true},
    };
    std::vector<pid_t> unreaped;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Holder::StuckReading && !canStick) {
            std::cout << "[  SKIPPED ] " << c.name << ": needs root, /dev/fuse and a loop device\n";
            continue;
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const char ok = fmplat::AcquireNamedLockIn(folder, key) ? '1' : '0';
            if (c.kind == Holder::Ending) {
                // The first thread ends; the other keeps the process, and its
                // open files, alive.
                std::thread([&] {
                    (void)!::write(ready[1], &ok, 1);
                    ::sleep(30);
                    _exit(0);
                }).detach();
                ::syscall(SYS_exit, 0);
            }
            (void)!::write(ready[1], &ok, 1);
            if (c.kind == Holder::StuckReading) {
                const int fd = ::open(stuckNode.constData(), O_RDONLY);
                char byte;
                (void)!::read(fd, &byte, 1); // never comes back
            }
            ::sleep(30);
            _exit(0);
        }
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ASSERT_EQ(ok, '1');
        if (c.kind == Holder::Ending) {
            ASSERT_TRUE(fmtest::WaitFor([&] { return !fmplat::ProcessRunning(pid); }, 5000));
        }
        if (c.kind == Holder::Stopped) {
            ASSERT_EQ(::kill(pid, SIGSTOP), 0);
            ASSERT_TRUE(fmtest::WaitFor(
                [&] { return fmplat::MainThreadState(pid) == fmplat::ThreadState::Stopped; }, 5000));
        }
        if (c.kind == Holder::StuckReading) {
            ASSERT_TRUE(fmtest::WaitFor(
                [&] { return fmplat::MainThreadState(pid) == fmplat::ThreadState::InKernelWait; }, 10000));
        }
        EXPECT_EQ(fmplat::NamedLockHolderIn(folder, key), pid);

        // A start first tries the block, then asks the holder and looks at it.
        bool taken = MFun::AcquireSingleInstanceBlock(key);
        EXPECT_EQ(taken, c.kind == Holder::Ending);
        if (!taken) {
            const MFun::RunningInstance running = MFun::ReachRunningInstance(key);
            EXPECT_NE(running, MFun::RunningInstance::Shown) << "nobody listens on the channel";
            taken = running == MFun::RunningInstance::Taken;
        }
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(fmplat::NamedLockHolderIn(folder, key), taken ? ::getpid() : pid);
        MFun::ReleaseSingleInstanceBlock();
        EXPECT_EQ(fmplat::NamedLockHolderIn(folder, key), taken ? 0 : pid);
        MMsgServer::instance().Close(); // the channel a takeover listens on
        ::kill(pid, SIGKILL);
        ::kill(pid, SIGCONT);
        ::close(ready[0]);
        ::close(ready[1]);
        // A read of the stuck disk keeps the holder until the disk goes.
        if (c.kind == Holder::StuckReading) {
            unreaped.push_back(pid);
            continue;
        }
        ::waitpid(pid, nullptr, 0);
        EXPECT_EQ(fmplat::NamedLockHolderIn(folder, key), 0);
    }
    disk.reset();
    for (const pid_t pid : unreaped)
        ::waitpid(pid, nullptr, 0);
}

// What root runs must lie where no other account can rename or replace any
// part of its path; the reason names the first part that fails.
TEST(PlatformSystem, RootOnlyPathsAreRootsAllTheWayDown)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make root's and another account's folders";
    QTemporaryDir dir(fmtest::RootOnlyTemplate("rootonly"));
    ASSERT_TRUE(dir.isValid());
    const QString base = dir.path();
    QString baseFault;
    ASSERT_TRUE(fmplat::IsRootOnlyPath(base, &baseFault)) << "a root run's folder for what root runs: " << baseFault.toStdString();
    auto make = [&](const QString &rel, mode_t mode, uid_t owner, bool folder) {
        const QByteArray p = QFile::encodeName(base + "/" + rel);
        const bool made = folder ? ::mkdir(p.constData(), mode) == 0 : ::close(::open(p.constData(), O_CREAT | O_WRONLY, mode)) == 0;
        return made && ::chmod(p.constData(), mode) == 0 && ::chown(p.constData(), owner, owner) == 0;
    };
    ASSERT_TRUE(make("safe", 0755, 0, true) && make("safe/prog", 0755, 0, false));
    ASSERT_TRUE(make("open", 0777, 0, true) && make("open/prog", 0755, 0, false));
    ASSERT_TRUE(make("group", 0775, 0, true) && make("group/prog", 0755, 0, false));
    ASSERT_TRUE(make("users", 0755, 65534, true) && make("users/prog", 0755, 0, false));
    ASSERT_TRUE(make("safe/theirs", 0755, 65534, false));
    ASSERT_TRUE(make("sticky", 01777, 0, true) && make("sticky/prog", 0755, 0, false));
    ASSERT_TRUE(make("sticky/root", 0755, 0, true) && make("sticky/root/prog", 0755, 0, false));
    ASSERT_EQ(::symlink(QFile::encodeName(base + "/users").constData(), QFile::encodeName(base + "/safe/link").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(base + "/sticky/root").constData(), QFile::encodeName(base + "/safe/tolink").constData()), 0);
    struct Case {
        const char *path;
        bool mayBeMissing;
        const char *fault; // empty: root's alone
    } cases[] = {
        {"safe/prog", false, ""},
        {"safe/missing/deeper", true, ""},
        {"safe/missing", false, "safe/missing cannot be examined"},
        {"open/prog", false, "open can be changed by every account"},
        {"group/prog", false, "group can be changed by the group with id 0"},
        {"users/prog", false, "users belongs to the account with id 65534, not to root"},
        {"users/missing", true, "users belongs to the account with id 65534"},
        {"safe/theirs", false, "safe/theirs belongs to the account with id 65534"},
        {"safe/link/prog", false, "users belongs to the account with id 65534"},
        // Sticky or not, a folder open to every account is not root's: once it
        // is emptied (/tmp at boot), any account can make the name again.
        {"sticky/prog", false, "sticky can be changed by every account"},
        {"sticky/root/missing", true, "sticky can be changed by every account"},
        {"safe/tolink/prog", false, "sticky can be changed by every account"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        QString why;
        const bool safe = fmplat::IsRootOnlyPath(base + "/" + c.path, &why, c.mayBeMissing);
        EXPECT_EQ(safe, *c.fault == '\0') << why.toStdString();
        if (*c.fault) {
            EXPECT_TRUE(why.contains(base + "/" + c.fault)) << why.toStdString();
        }
    }
    EXPECT_FALSE(fmplat::IsRootOnlyPath("relative/prog"));
    EXPECT_FALSE(fmplat::IsRootOnlyPath("/tmp/fmdr", nullptr, true)) << "the system's temporary folder";
}

// A FUSE file system says whatever its server wants about owners and modes:
// a folder on one that claims to be root's, 0755, is not root's alone.
TEST(PlatformSystem, NothingOnAFuseFileSystemIsRootOnly)
{
    if (::geteuid() != 0 || !QFile::exists(QStringLiteral("/dev/fuse")))
        GTEST_SKIP() << "needs root and /dev/fuse to mount a FUSE file system";
    QTemporaryDir dir(fmtest::RootOnlyTemplate("fuse"));
    ASSERT_TRUE(dir.isValid());
    const QString point = dir.path() + "/mnt";
    ASSERT_TRUE(QDir().mkpath(point));
    // fm_stuck_fuse answers every attribute question with root's 0755 folder
    // and root's 0444 "disk.img".
    fmtest::StuckFuseServer server(point, {point, "4096"});
    QString why;
    ASSERT_TRUE(server.ready(&why)) << why.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(point + "/disk.img").constData(), &st), 0);
    ASSERT_EQ(st.st_uid, 0u) << "the server claims root's";
    why.clear();
    EXPECT_FALSE(fmplat::IsRootOnlyPath(point + "/disk.img", &why));
    EXPECT_TRUE(why.contains(point + " lies on a FUSE file system")) << why.toStdString();
    why.clear();
    EXPECT_FALSE(fmplat::IsRootOnlyPath(point + "/fmdr/Veskar", &why, true)) << "nor a folder to be made there";
    EXPECT_TRUE(why.contains("FUSE")) << why.toStdString();
    QString fault;
    EXPECT_TRUE(fmplat::IsRootOnlyPath(dir.path(), &fault)) << "the folder above the mount is root's: " << fault.toStdString();
}

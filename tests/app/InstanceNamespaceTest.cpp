// One Veskar per desktop user, whoever started it, on the machine's own
// instance places: root's /run/fennmark and the users' /run/user, each
// hidden behind a private mount of the test's own (fmtest::
// RunWithPrivateMounts), so every case meets only its own instances
// whatever else runs on the machine. The accounts are test accounts, made
// on the host and removed on every path. The cases themselves are this
// program again, started inside the namespace with --in-private-mounts; it
// refuses to run anywhere else.
//  - A Veskar started with administrator rights for the desktop user (as
//    pkexec or sudo start it) and that user's own "-scan:" start (what the
//    file manager runs) are one Veskar: the target is handed over; files to
//    shred are not taken from the user's programs, and the start brings
//    that window forward and says why.
//  - Root's "-exit_ui" (how an update ends Veskar) ends the desktop user's
//    own instance too, in the runtime folder or in the user's home.
//  - The other order: the user's own Veskar first (it cannot read the
//    disks), then a start with administrator rights for that user (what
//    the file manager runs through pkexec): the user's own gives way and
//    the new one runs with its target; one that lists found files asks its
//    user first, and when kept comes forward while the new one ends.
//  - A folder the user hands over is searched only when that user may read
//    it.
//  - A user without a runtime folder gets one instance, even when another
//    account made that user's folder in the shared temporary folder first,
//    and when the home and the host name are long (the channel's path is
//    then longer than a socket address holds).
//  - All of it holds where the temporary folder's path is 100 characters long.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QImage>
#include <QScopeGuard>
#include <QThread>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "PrivateMounts.h"
#include "StuckDisk.h"
#include "VeskarProcess.h"

namespace {

const QStringList kHidden = {"/run/fennmark", "/run/user"};
const char kChannel[] = "RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}";

void terminate(QProcess *p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    p->waitForFinished(15000);
}

// A path of at least `length` characters below folder (a user's home).
QString pathOfAtLeast(const QString &folder, int length)
{
    const int pad = length - int(folder.size()) - 1;
    return folder + "/" + QString("home").leftJustified(qMax(4, pad), 'h');
}

// A loop disk of the case whose node the case gives an owner and rights: a
// disk lent to the desktop user (as membership of the disk group would), or
// one only root may read (a user's Veskar then runs without disk rights, as
// after a cancelled password prompt). The node has its own again when the
// case ends.
class CaseDisk {
public:
    CaseDisk(const QString &image, uid_t owner, gid_t group) : m_loop(image)
    {
        const QByteArray node = QFile::encodeName(m_loop.node());
        if (!m_loop.ok() || ::stat(node.constData(), &m_was) != 0)
            return;
        m_ok = ::chown(node.constData(), owner, group) == 0 && ::chmod(node.constData(), 0600) == 0;
    }
    ~CaseDisk()
    {
        const QByteArray node = QFile::encodeName(m_loop.node());
        if (m_loop.ok()) {
            ::chown(node.constData(), m_was.st_uid, m_was.st_gid);
            ::chmod(node.constData(), m_was.st_mode & 07777);
        }
    }
    CaseDisk(const CaseDisk &) = delete;
    CaseDisk &operator=(const CaseDisk &) = delete;
    bool ok() const { return m_ok; }
    QString node() const { return m_loop.node(); }

private:
    fmtest::LoopDevice m_loop;
    struct stat m_was {};
    bool m_ok = false;
};

// --- Inside the namespace --------------------------------------------------

class InPrivateMountsCase : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        ASSERT_TRUE(fmtest::InPrivateMounts(kHidden, qEnvironmentVariable("FM_NS_PARENT"), &why)) << why.toStdString();
        uid = qEnvironmentVariable("FM_NS_UID").toUInt();
        gid = qEnvironmentVariable("FM_NS_GID").toUInt();
        otherUid = qEnvironmentVariable("FM_NS_OTHER_UID").toUInt();
        home = qEnvironmentVariable("FM_NS_HOME");
        ASSERT_NE(uid, 0u);
        ASSERT_FALSE(home.isEmpty());
        // No user behind a root start unless the case names one (a run
        // started with sudo has one of its own).
        qunsetenv("PKEXEC_UID");
        qunsetenv("SUDO_UID");
        for (const QString &folder : kHidden)
            ASSERT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                << folder.toStdString() << " starts empty";
    }

    // The desktop user's session: a runtime folder as the login makes it.
    void MakeRuntimeFolder() const
    {
        const QString runtime = QStringLiteral("/run/user/%1").arg(uid);
        ASSERT_TRUE(QDir().mkpath(runtime));
        ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), uid, gid), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
    }

    // The folder is the user's (its log and settings are written by the
    // user's starts); its programs run on the machine's instance places.
    void GiveToUser(const VeskarFolder &folder) const
    {
        ASSERT_EQ(fmtest::Run("chown", {"-R", QStringLiteral("%1:%2").arg(uid).arg(gid), folder.path()}), 0);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    }

    // No test place for instances: the product's own (an empty value is unset).
    QStringList MachinePlaces(const VeskarFolder &folder) const
    {
        return {"FM_INSTANCE_DIR=", "XDG_RUNTIME_DIR=", "PATH=" + folder.path("bin")};
    }

    // A root Veskar started for the user, as sudo starts it (or pkexec: the
    // folder must then be one only root can change).
    QProcess *StartForUser(VeskarFolder &folder, const QStringList &args = {}, const char *how = "SUDO_UID",
                           QStringList env = {}) const
    {
        env << MachinePlaces(folder) << QStringLiteral("%1=%2").arg(QLatin1String(how)).arg(uid);
        return folder.start(args, env);
    }

    // The user's own start: no pkexec on its search path, so it cannot get
    // disk rights and goes on without them, as after a cancelled prompt.
    QProcess *StartAsUser(VeskarFolder &folder, const QStringList &args, QStringList env = {}) const
    {
        env << MachinePlaces(folder) << "HOME=" + home;
        return folder.startVia("setpriv",
                               {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                "--clear-groups"},
                               args, env);
    }

    uid_t uid = 0, otherUid = 0;
    gid_t gid = 0;
    QString home;
};

class UsersStartReachesTheRootInstance : public InPrivateMountsCase {
public:
    void TestBody() override
    {
        MakeRuntimeFolder();
        VeskarFolder folder;
        ASSERT_TRUE(folder.ok());
        ASSERT_TRUE(QDir().mkpath(folder.path("Photos 2024")));
        ASSERT_TRUE(QFile(folder.path("secret.txt")).open(QIODevice::WriteOnly));
        GiveToUser(folder);
        // Its boxes (a target it does not scan) are answered as a person would.
        QProcess *root = StartForUser(folder, {}, "SUDO_UID", {"FM_TEST_MESSAGE_ANSWER=ok"});
        ASSERT_TRUE(folder.waitForLog("Main window created")) << root->readAllStandardError().constData();
        ASSERT_TRUE(QFileInfo::exists(QStringLiteral("/run/fennmark/veskar-%1/").arg(uid) + kChannel));

        // The file manager's "scan this folder": handed over, no second
        // window. (The window turns targets away while it lists the disks
        // again; the start is then repeated, as a person would.)
        const QByteArray scanned = "Scan target: " + folder.path("Photos 2024").toUtf8();
        QByteArray err;
        for (int attempt = 0; attempt < 6 && !folder.log().contains(scanned); ++attempt) {
            QProcess *start = StartAsUser(folder, {"-scan:" + folder.path("Photos 2024")});
            const bool ended = start->waitForFinished(60000);
            err = start->readAllStandardError();
            ASSERT_TRUE(ended) << "the user's start became a second Veskar: " << err.constData() << folder.log().constData();
            // Turned away while the window reads its disks again: it says so.
            ASSERT_TRUE(start->exitCode() == 0 || (start->exitCode() == 5 && err.contains("Fennmark is busy")))
                << err.constData();
            folder.waitForLog(scanned, 1, 10000);
        }
        EXPECT_TRUE(folder.log().contains(scanned)) << err.constData();
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/run/user/%1/fennmark/").arg(uid) + kChannel))
            << "the user's start listened on a channel of its own";

        // What root's window does not scan for the user's programs is said:
        // the user's start prints why and ends with 5, the window shows a
        // short box. A folder the user may not read; every drive's Recycle
        // Bin or RAW drives; a drive's root whose device the user may not
        // read (an exFAT drive mounted as a desktop mounts it); a folder that
        // never answers, which keeps neither the window nor a thread of
        // root's waiting.
        struct Unreadable {
            const char *name;
            uid_t owner;
            gid_t group;
            mode_t mode;
        };
        const Unreadable unreadable[] = {
            {"root's own", 0, 0, 0700},
            // Root's group reads it: root's groups are never the user's.
            {"root's group's", 0, 0, 0750},
            // The user's own folder, but behind one the user may not enter.
            {"behind a closed folder", uid, gid, 0700},
        };
        const QString closed = folder.path("closed");
        ASSERT_TRUE(QDir().mkpath(closed));
        ::chmod(QFile::encodeName(closed).constData(), 0700);
        struct Refused {
            QString target;
            QByteArray logged; // the window's log
            QByteArray said;   // the start's words
        };
        QList<Refused> refusals;
        for (const Unreadable &u : unreadable) {
            const QString target = (u.owner == uid ? closed : folder.path()) + "/" + QLatin1String(u.name);
            ASSERT_TRUE(QDir().mkpath(target));
            ASSERT_EQ(::chown(QFile::encodeName(target).constData(), u.owner, u.group), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), u.mode), 0);
            refusals.append({target, QStringLiteral("scan target refused (not readable): user %1, %2").arg(uid).arg(target).toUtf8(),
                             "may not read that folder"});
        }
        for (const char *everyDrive : {"$raw", "$recyclebin"})
            refusals.append({everyDrive, QStringLiteral("scan target refused (whole drive): user %1, %2").arg(uid).arg(everyDrive).toUtf8(),
                             "stands for a whole drive"});
        const QString image = folder.path("drive.img");
        ASSERT_EQ(fmtest::Shell(QString("set -e; truncate -s 16M '%1'; mkfs.exfat '%1' >/dev/null").arg(image)), 0);
        fmtest::LoopDevice drive(image);
        ASSERT_TRUE(drive.ok());
        const QString drivePoint = folder.path("drive");
        ASSERT_TRUE(QDir().mkpath(drivePoint));
        ASSERT_EQ(fmtest::Run("mount.exfat-fuse", {"-o", "ro", drive.node(), drivePoint}), 0);
        const auto unmountDrive = qScopeGuard([&] { fmtest::Unmount(drivePoint); });
        refusals.append({drivePoint, QStringLiteral("scan target refused (whole drive): user %1, %2").arg(uid).arg(drivePoint).toUtf8(),
                         "stands for a whole drive"});
        for (const Refused &r : refusals) {
            SCOPED_TRACE(r.target.toStdString());
            const int refused = folder.log().count("scan target refused");
            const int boxes = folder.log().count("Scan target not scanned: ");
            QProcess *start = StartAsUser(folder, {"-scan:" + r.target});
            ASSERT_TRUE(start->waitForFinished(60000)) << "the user's start became a second Veskar";
            const QByteArray said = start->readAllStandardError();
            EXPECT_EQ(start->exitCode(), 5) << said.constData();
            EXPECT_TRUE(said.contains("The running Fennmark did not scan " + r.target.toUtf8())) << said.constData();
            EXPECT_TRUE(said.contains(r.said)) << said.constData();
            EXPECT_TRUE(folder.waitForLog(r.logged, 1)) << folder.log().constData();
            EXPECT_EQ(folder.log().count("scan target refused"), refused + 1);
            EXPECT_TRUE(folder.waitForLog("Scan target not scanned: ", boxes + 1)) << folder.log().constData();
            EXPECT_FALSE(folder.log().contains("Scan target: " + r.target.toUtf8())) << folder.log().constData();
        }
        EXPECT_EQ(root->state(), QProcess::Running) << "a message of the user's ended root's window";

        {
            const QString stuck = folder.path("stuck");
            fmtest::StuckFuseServer server(stuck, {"--stuck-folder", stuck});
            QString why;
            ASSERT_TRUE(server.ready(&why)) << why.toStdString();
            QProcess *start = StartAsUser(folder, {"-scan:" + stuck});
            // While the folder's check waits, the window answers at once.
            QThread::msleep(500);
            const int shown = folder.log().count("MMsgServer: message 2");
            QElapsedTimer answered;
            answered.start();
            QProcess *show = StartForUser(folder, {});
            ASSERT_TRUE(show->waitForFinished(60000));
            EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2", shown + 1));
            EXPECT_LT(answered.elapsed(), 4000) << "the window waited for the folder's check";
            ASSERT_TRUE(start->waitForFinished(60000));
            const QByteArray said = start->readAllStandardError();
            EXPECT_EQ(start->exitCode(), 5) << said.constData();
            EXPECT_TRUE(said.contains("did not answer in time")) << said.constData();
            EXPECT_TRUE(folder.waitForLog("scan target refused (no answer)")) << folder.log().constData();
            // What waits on the folder is the user's check process, no thread of root's Veskar.
            const QDir tasks(QStringLiteral("/proc/%1/task").arg(root->processId()));
            for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile wchan(tasks.filePath(task) + "/wchan");
                ASSERT_TRUE(wchan.open(QIODevice::ReadOnly));
                EXPECT_NE(wchan.readAll(), "do_wait") << "thread " << task.toStdString() << " waits for the check";
            }
        }

        // Files to shred are not taken from the user's programs: the window
        // comes forward and the start says why, in a box and on its output.
        const int shown = folder.log().count("MMsgServer: message 2");
        QProcess *shred = StartAsUser(folder, {"-shred:" + folder.path("secret.txt")}, {"FM_TEST_MESSAGE_ANSWER=ok"});
        ASSERT_TRUE(shred->waitForFinished(60000)) << "the user's start became a second Veskar";
        err = shred->readAllStandardError();
        EXPECT_EQ(shred->exitCode(), 0) << err.constData();
        EXPECT_TRUE(err.contains("takes no files to shred from this user's programs")) << err.constData();
        EXPECT_TRUE(err.contains("Message box: Fennmark")) << err.constData();
        EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2", shown + 1));
        EXPECT_FALSE(folder.log().contains("Shred target")) << folder.log().constData();
        EXPECT_TRUE(QFileInfo::exists(folder.path("secret.txt")));

        EXPECT_EQ(folder.log().count("Main window created"), 1) << folder.log().constData();
        EXPECT_EQ(root->state(), QProcess::Running);
        terminate(root);
    }
};

class RootExitEndsTheUsersOwnInstance : public InPrivateMountsCase {
public:
    void TestBody() override
    {
        // With a runtime folder (a desktop session), and without one (the
        // place in the user's home), beside a root instance of root's own
        // (started for nobody: the user's own does not give way to it, as
        // it does to one started for its user): the update's exit reaches
        // every one.
        for (const bool session : {true, false}) {
            SCOPED_TRACE(session ? "runtime folder" : "no runtime folder");
            if (session)
                MakeRuntimeFolder();
            else
                ASSERT_EQ(fmtest::Run("rm", {"-rf", QStringLiteral("/run/user/%1").arg(uid)}), 0);
            VeskarFolder users, roots;
            ASSERT_TRUE(users.ok() && roots.ok());
            GiveToUser(users);
            QProcess *own = StartAsUser(users, {});
            ASSERT_TRUE(users.waitForLog("Main window created")) << own->readAllStandardError().constData();
            const QString place = session ? QStringLiteral("/run/user/%1/fennmark").arg(uid)
                                          : home + "/.cache/fennmark-" + QSysInfo::machineHostName();
            ASSERT_TRUE(QFileInfo::exists(place + "/" + kChannel)) << place.toStdString();
            QProcess *elevated = nullptr;
            if (session) {
                elevated = roots.start({}, MachinePlaces(roots));
                ASSERT_TRUE(roots.waitForLog("Main window created")) << elevated->readAllStandardError().constData();
            }

            QProcess *exit = StartForUser(roots, {"-exit_ui"});
            ASSERT_TRUE(exit->waitForFinished(60000));
            EXPECT_EQ(exit->exitCode(), 0) << exit->readAllStandardError().constData();
            EXPECT_TRUE(own->waitForFinished(30000)) << "the user's own instance was not reached";
            EXPECT_TRUE(users.log().contains("MMsgServer: exit for the update")) << users.log().constData();
            if (elevated) {
                EXPECT_TRUE(elevated->waitForFinished(30000));
                EXPECT_TRUE(roots.log().contains("MMsgServer: exit for the update"));
            }
        }
    }
};

class OneInstanceWithoutARuntimeFolder : public InPrivateMountsCase {
public:
    void TestBody() override
    {
        // A host name of 60 characters beside the home of 60 or more: the
        // place in the home lies deeper than a socket address reaches.
        const QByteArray host = QByteArray("fmtest-host-").leftJustified(60, 'n');
        QString why;
        ASSERT_TRUE(fmtest::SetHostNameInPrivateNamespace(qEnvironmentVariable("FM_NS_PARENT_UTS"), host, &why))
            << why.toStdString();
        ASSERT_EQ(QSysInfo::machineHostName().toUtf8(), host);
        ASSERT_GE(home.size(), 60);
        // The shared temporary folder, where another account made the
        // user's folder first.
        QTemporaryDir shared;
        ASSERT_TRUE(shared.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
        const QString taken = shared.path() + QStringLiteral("/fennmark-%1").arg(uid);
        ASSERT_EQ(fmtest::Run("setpriv", {QStringLiteral("--reuid=%1").arg(otherUid),
                                          QStringLiteral("--regid=%1").arg(otherUid), "--clear-groups", "mkdir",
                                          "-m", "0777", taken}),
                  0);
        VeskarFolder folder;
        ASSERT_TRUE(folder.ok());
        ASSERT_TRUE(QDir().mkpath(folder.path("d")));
        GiveToUser(folder);
        const QStringList temp{"TMPDIR=" + shared.path()};
        QProcess *first = StartAsUser(folder, {}, temp);
        ASSERT_TRUE(folder.waitForLog("Main window created")) << first->readAllStandardError().constData();
        EXPECT_FALSE(folder.log().contains("started without one")) << folder.log().constData();
        // Its place is in the user's home, the user's alone.
        const QString place = home + "/.cache/fennmark-" + QSysInfo::machineHostName();
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(place).constData(), &st), 0) << place.toStdString();
        EXPECT_EQ(st.st_uid, uid);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        const QByteArray channel = QFile::encodeName(place + "/" + kChannel);
        EXPECT_GT(channel.size(), 107);
        ASSERT_EQ(::lstat(channel.constData(), &st), 0) << "no channel where it belongs: " << channel.constData();
        EXPECT_TRUE(S_ISSOCK(st.st_mode));

        // A second start brings the first forward; a third hands over its target.
        QProcess *second = StartAsUser(folder, {}, temp);
        ASSERT_TRUE(second->waitForFinished(60000)) << "a second Veskar runs";
        EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().constData();
        EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2"));
        const QByteArray scanned = "Scan target: " + folder.path("d").toUtf8();
        for (int attempt = 0; attempt < 6 && !folder.log().contains(scanned); ++attempt) {
            QProcess *third = StartAsUser(folder, {"-scan:" + folder.path("d")}, temp);
            ASSERT_TRUE(third->waitForFinished(60000)) << "a second Veskar runs";
            const QByteArray said = third->readAllStandardError();
            EXPECT_TRUE(third->exitCode() == 0 || (third->exitCode() == 5 && said.contains("Fennmark is busy")))
                << said.constData();
            folder.waitForLog(scanned, 1, 10000);
        }
        EXPECT_TRUE(folder.log().contains(scanned));
        EXPECT_EQ(folder.log().count("Main window created"), 1) << folder.log().constData();
        EXPECT_EQ(first->state(), QProcess::Running);
        terminate(first);
        QDir(taken).removeRecursively();
    }
};

// The user's own Veskar runs without disk rights (the disk is root's, and
// no pkexec is on its way, as after a cancelled password prompt); then the
// file manager's "scan this folder" starts Veskar through pkexec for that
// user. The user's own has nothing to lose and gives way at once: one Veskar
// runs afterwards, the new one, with the target.
//
// longRuntime: the user's session has its runtime folder elsewhere than
// /run/user/<uid> (a long XDG_RUNTIME_DIR in the user's home), which the
// start through pkexec, with none of the user's environment, cannot know:
// it finds the user's own instance by the place it holds.
class UsersOwnInstanceGivesWay : public InPrivateMountsCase {
public:
    explicit UsersOwnInstanceGivesWay(bool longRuntime = false) : m_longRuntime(longRuntime) {}
    void TestBody() override
    {
        QString runtime = QStringLiteral("/run/user/%1").arg(uid);
        if (m_longRuntime) {
            runtime = home + "/" + QString("session-runtime-folder-").leftJustified(90, 'r');
            ASSERT_TRUE(QDir().mkpath(runtime));
            ASSERT_EQ(::chown(QFile::encodeName(runtime).constData(), uid, gid), 0);
            ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
        } else {
            MakeRuntimeFolder();
        }
        VeskarFolder users, roots(true, "[General]\nlog=1\n", fmtest::RootOnlyTemplate("giveway"));
        ASSERT_TRUE(users.ok() && roots.ok());
        ::chmod(QFile::encodeName(roots.path()).constData(), 0755);
        const QString target = users.path("Photos 2024");
        ASSERT_TRUE(QDir().mkpath(target));
        CaseDisk disk(CaseImage(users, "1M"), 0, 0);
        ASSERT_TRUE(disk.ok());
        GiveToUser(users);
        const QString drives = "FM_PHYSICAL_DRIVES=" + disk.node();
        QProcess *own = m_longRuntime
                            ? users.startVia("setpriv",
                                             {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                              "--clear-groups"},
                                             {}, MachinePlaces(users) << "HOME=" + home << drives << "XDG_RUNTIME_DIR=" + runtime)
                            : StartAsUser(users, {}, {drives});
        ASSERT_TRUE(users.waitForLog("Main window created")) << own->readAllStandardError().constData();
        ASSERT_TRUE(users.log().contains("Disks cannot be read without administrator rights")) << users.log().constData();
        const QString ownChannel = runtime + "/fennmark/" + kChannel;
        ASSERT_TRUE(QFileInfo::exists(ownChannel)) << ownChannel.toStdString();

        QProcess *root = StartForUser(roots, {"-scan:" + target}, "PKEXEC_UID", {drives});
        EXPECT_TRUE(own->waitForFinished(60000)) << "the user's own Veskar runs on: " << users.log().constData();
        EXPECT_TRUE(users.log().contains("asked to give way (nothing is lost)")) << users.log().constData();
        EXPECT_TRUE(users.log().contains("giving way to the Veskar started with administrator rights"));
        EXPECT_FALSE(users.log().contains("Message box:")) << "the user was asked for nothing";
        ASSERT_TRUE(roots.waitForLog("Main window created")) << root->readAllStandardError().constData();
        EXPECT_TRUE(roots.waitForLog("Scan target: " + target.toUtf8())) << roots.log().constData();
        EXPECT_TRUE(roots.log().contains("the user's own Fennmark gave way to this one"));
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/run/fennmark/veskar-%1/").arg(uid) + kChannel));
        EXPECT_FALSE(QFileInfo::exists(ownChannel)) << "the user's own left its channel";
        EXPECT_EQ(root->state(), QProcess::Running);

        // The new one is the user's Veskar now: the user's next start reaches it.
        const int shown = roots.log().count("MMsgServer: message 2");
        QProcess *again = StartAsUser(users, {}, {drives});
        ASSERT_TRUE(again->waitForFinished(60000)) << "a second Veskar runs";
        EXPECT_EQ(again->exitCode(), 0) << again->readAllStandardError().constData();
        EXPECT_TRUE(roots.waitForLog("MMsgServer: message 2", shown + 1));
        EXPECT_EQ(users.log().count("Main window created"), 1) << users.log().constData();
        terminate(root);
    }

    // An image of the given size in the folder, for a loop disk.
    static QString CaseImage(const VeskarFolder &folder, const char *size)
    {
        const QString image = folder.path("disk.img");
        return fmtest::Run("truncate", {"-s", size, image}) == 0 ? image : QString();
    }

private:
    bool m_longRuntime;
};

// The user's own Veskar lists the files its scan found (a disk of the
// user's own, as a member of the disk group has one); the start with
// administrator rights asks it to give way, the user is asked and keeps it:
// its window comes forward, and the start ends without a window.
class UserKeepsAnInstanceThatListsFoundFiles : public InPrivateMountsCase {
public:
    void TestBody() override
    {
        MakeRuntimeFolder();
        fmtest::UseRootRunnableDeviceHelper();
        VeskarFolder users(false), roots;
        ASSERT_TRUE(users.ok() && roots.ok());
        ASSERT_TRUE(users.replaceEngine(QStringLiteral(FM_PROGRAM_DIR "/libKrinto.so")));
        // A FAT disk with a few photos, which the deep scan finds by their content.
        const QString image = users.path("found.img");
        QByteArray out;
        ASSERT_EQ(fmtest::Shell(QStringLiteral("set -e; truncate -s 16M '%1'; mkfs.vfat -n FOUND '%1' >/dev/null")
                                    .arg(image),
                                &out),
                  0)
            << out.constData();
        qputenv("MTOOLS_SKIP_CHECK", "1");
        for (int n = 1; n <= 3; ++n) {
            QImage photo(160 + 40 * n, 120, QImage::Format_RGB32);
            for (int y = 0; y < photo.height(); ++y)
                for (int x = 0; x < photo.width(); ++x)
                    photo.setPixel(x, y, qRgb((x * n) % 256, (y * 3) % 256, (x ^ y) % 256));
            const QString file = users.path(QStringLiteral("photo%1.jpg").arg(n));
            ASSERT_TRUE(photo.save(file, "JPEG", 90));
            ASSERT_EQ(fmtest::Run("mcopy", {"-i", image, file, "::/"}), 0);
        }
        CaseDisk disk(image, uid, gid);
        ASSERT_TRUE(disk.ok());
        GiveToUser(users);
        QProcess *own = StartAsUser(users, {},
                                    {"FM_PHYSICAL_DRIVES=" + disk.node(), "FM_TEST_SCAN_DISK=0",
                                     "FM_TEST_MESSAGE_ANSWER=cancel"});
        ASSERT_TRUE(users.waitForLog("Scan finished: ", 1, 120000)) << users.log().constData();
        ASSERT_FALSE(users.log().contains("Scan finished: 0 files")) << users.log().constData();

        QProcess *root = StartForUser(roots, {"-scan:" + users.path()});
        ASSERT_TRUE(root->waitForFinished(60000)) << "the start with administrator rights waits on";
        const QByteArray err = root->readAllStandardError();
        EXPECT_EQ(root->exitCode(), 0) << err.constData();
        EXPECT_TRUE(err.contains("was kept; its window was brought forward")) << err.constData();
        EXPECT_FALSE(roots.log().contains("Main window created")) << roots.log().constData();
        const QByteArray log = users.log();
        EXPECT_TRUE(log.contains("asked to give way (the user decides)")) << log.constData();
        EXPECT_TRUE(log.contains("Message box: Fennmark with administrator rights")) << log.constData();
        EXPECT_TRUE(log.contains("this instance was kept")) << log.constData();
        EXPECT_TRUE(users.waitForLog("Window brought forward: MScanDialog")) << users.log().constData();
        EXPECT_EQ(own->state(), QProcess::Running);
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("/run/user/%1/fennmark/").arg(uid) + kChannel));
        terminate(own);
    }
};

// --- On the host -----------------------------------------------------------

// Runs one inner case in a namespace of its own, with accounts of its own
// (the desktop user's home is at least 60 characters long). temp: the
// temporary folder the case and its programs use (the host's when empty).
void RunInPrivateMounts(const char *which, const QStringList &tools = {}, const QString &temp = QString())
{
    FM_REQUIRE_ROOT();
    for (const QString &tool : QStringList{"unshare", "findmnt", "mount", "setpriv", "useradd", "userdel"} + tools)
        ASSERT_TRUE(fmtest::HaveTool(tool)) << tool.toStdString();
    QTemporaryDir dir(QStringLiteral("%1/fmtest-inst-%2-XXXXXX").arg(temp.isEmpty() ? QDir::tempPath() : temp).arg(::getpid()));
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString home = pathOfAtLeast(dir.path(), 60);
    ASSERT_TRUE(QDir().mkpath(home));
    const fmtest::TestAccount desk("inst", home), other("insto", dir.path() + "/other");
    ASSERT_TRUE(desk.ok() && other.ok());
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), desk.uid(), desk.gid()), 0);
    ::chmod(QFile::encodeName(home).constData(), 0755);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!temp.isEmpty())
        env.insert("TMPDIR", temp);
    env.insert("FM_NS_PARENT", fmtest::MountNamespace());
    env.insert("FM_NS_PARENT_UTS", fmtest::UtsNamespace());
    env.insert("FM_NS_UID", QString::number(desk.uid()));
    env.insert("FM_NS_GID", QString::number(desk.gid()));
    env.insert("FM_NS_OTHER_UID", QString::number(other.uid()));
    env.insert("FM_NS_HOME", home);
    env.insert("FM_NS_CASE", which);
    QByteArray out;
    const int code = fmtest::RunWithPrivateMounts(kHidden, QCoreApplication::applicationFilePath(),
                                                  {"--in-private-mounts"}, env, &out, 600000);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST(OneVeskarPerDesktopUser, TheUsersScanStartIsHandedToTheRootInstanceStartedForThem)
{
    if (!QFile::exists("/dev/fuse"))
        GTEST_SKIP() << "needs FUSE (/dev/fuse): skipped";
    RunInPrivateMounts("UsersStart", {"losetup", "truncate", "mkfs.exfat", "mount.exfat-fuse"});
}

TEST(OneVeskarPerDesktopUser, TheRootStartFindsTheUsersOwnInstanceUnderALongRuntimeFolder)
{
    RunInPrivateMounts("GivesWayLongRuntime", {"losetup", "truncate"});
}

TEST(OneVeskarPerDesktopUser, RootsExitForAnUpdateEndsTheUsersOwnInstance)
{
    RunInPrivateMounts("RootExit");
}

TEST(OneVeskarPerDesktopUser, AUserWithoutARuntimeFolderGetsOneInstance)
{
    RunInPrivateMounts("NoRuntimeFolder");
}

TEST(OneVeskarPerDesktopUser, TheUsersOwnInstanceGivesWayToAStartWithAdministratorRights)
{
    RunInPrivateMounts("GivesWay", {"losetup", "truncate"});
}

TEST(OneVeskarPerDesktopUser, AUserKeepsTheirOwnInstanceThatListsFoundFiles)
{
    RunInPrivateMounts("Keeps", {"losetup", "truncate", "mkfs.vfat", "mcopy"});
}

// Where the temporary folder's path is 100 characters long (a CI runner's,
// a user's TMPDIR): the cases' places, homes and program folders lie below
// it, so every channel path there is longer than a socket address holds.
TEST(OneVeskarPerDesktopUser, EveryOrderHoldsWhereTheTemporaryFolderPathIsLong)
{
    FM_REQUIRE_ROOT();
    QTemporaryDir base(QDir::tempPath() + QStringLiteral("/fmtest-longtemp-%1-XXXXXX").arg(::getpid()));
    ASSERT_TRUE(base.isValid());
    ::chmod(QFile::encodeName(base.path()).constData(), 0755);
    const QString temp = base.path() + "/" + QString("t").repeated(qMax(1, 100 - int(base.path().size()) - 1));
    ASSERT_TRUE(QDir().mkpath(temp));
    ASSERT_GE(temp.size(), 100);
    ::chmod(QFile::encodeName(temp).constData(), 01777);
    for (const char *which : {"UsersStart", "RootExit", "NoRuntimeFolder", "GivesWay"}) {
        SCOPED_TRACE(which);
        RunInPrivateMounts(which, {"losetup", "truncate", "mkfs.exfat", "mount.exfat-fuse"}, temp);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return fmtest::PrivateMountsMain(argc, argv,
                                     {{"UsersStart", [] { return new UsersStartReachesTheRootInstance; }},
                                      {"RootExit", [] { return new RootExitEndsTheUsersOwnInstance; }},
                                      {"NoRuntimeFolder", [] { return new OneInstanceWithoutARuntimeFolder; }},
                                      {"GivesWay", [] { return new UsersOwnInstanceGivesWay; }},
                                      {"GivesWayLongRuntime", [] { return new UsersOwnInstanceGivesWay(true); }},
                                      {"Keeps", [] { return new UserKeepsAnInstanceThatListsFoundFiles; }}});
}

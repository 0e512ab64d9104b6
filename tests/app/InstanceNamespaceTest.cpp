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
//  - A user without a runtime folder gets one instance, even when another
//    account made that user's folder in the shared temporary folder first.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "PrivateMounts.h"
#include "VeskarProcess.h"

namespace {

const QStringList kHidden = {"/run/fennmark", "/run/user"};
const char kChannel[] = "RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}";

void terminate(QProcess *p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    p->waitForFinished(15000);
}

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

    // A root Veskar started for the user, as sudo starts it.
    QProcess *StartForUser(VeskarFolder &folder, const QStringList &args = {}) const
    {
        return folder.start(args, MachinePlaces(folder) << QStringLiteral("SUDO_UID=%1").arg(uid));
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
        QProcess *root = StartForUser(folder);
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
            ASSERT_EQ(start->exitCode(), 0) << err.constData();
            folder.waitForLog(scanned, 1, 10000);
        }
        EXPECT_TRUE(folder.log().contains(scanned)) << err.constData();
        EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/run/user/%1/fennmark/").arg(uid) + kChannel))
            << "the user's start listened on a channel of its own";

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
        // place in the user's home), where a root instance for the user may
        // run beside it: the update's exit reaches every one.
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
                elevated = StartForUser(roots);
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

        // A second start brings the first forward; a third hands over its target.
        QProcess *second = StartAsUser(folder, {}, temp);
        ASSERT_TRUE(second->waitForFinished(60000)) << "a second Veskar runs";
        EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().constData();
        EXPECT_TRUE(folder.waitForLog("MMsgServer: message 2"));
        const QByteArray scanned = "Scan target: " + folder.path("d").toUtf8();
        for (int attempt = 0; attempt < 6 && !folder.log().contains(scanned); ++attempt) {
            QProcess *third = StartAsUser(folder, {"-scan:" + folder.path("d")}, temp);
            ASSERT_TRUE(third->waitForFinished(60000)) << "a second Veskar runs";
            EXPECT_EQ(third->exitCode(), 0) << third->readAllStandardError().constData();
            folder.waitForLog(scanned, 1, 10000);
        }
        EXPECT_TRUE(folder.log().contains(scanned));
        EXPECT_EQ(folder.log().count("Main window created"), 1) << folder.log().constData();
        EXPECT_EQ(first->state(), QProcess::Running);
        terminate(first);
        QDir(taken).removeRecursively();
    }
};

// --- On the host -----------------------------------------------------------

void RunInPrivateMounts(const char *which)
{
    FM_REQUIRE_ROOT();
    for (const char *tool : {"unshare", "findmnt", "mount", "setpriv", "useradd", "userdel"})
        ASSERT_TRUE(fmtest::HaveTool(tool)) << tool;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString home = dir.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    const fmtest::TestAccount desk("inst", home), other("insto", dir.path() + "/other");
    ASSERT_TRUE(desk.ok() && other.ok());
    ASSERT_EQ(::chown(QFile::encodeName(home).constData(), desk.uid(), desk.gid()), 0);
    ::chmod(QFile::encodeName(home).constData(), 0755);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("FM_NS_PARENT", fmtest::MountNamespace());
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
    RunInPrivateMounts("UsersStart");
}

TEST(OneVeskarPerDesktopUser, RootsExitForAnUpdateEndsTheUsersOwnInstance)
{
    RunInPrivateMounts("RootExit");
}

TEST(OneVeskarPerDesktopUser, AUserWithoutARuntimeFolderGetsOneInstance)
{
    RunInPrivateMounts("NoRuntimeFolder");
}

} // namespace

int main(int argc, char **argv)
{
    return fmtest::PrivateMountsMain(argc, argv,
                                     {{"UsersStart", [] { return new UsersStartReachesTheRootInstance; }},
                                      {"RootExit", [] { return new RootExitEndsTheUsersOwnInstance; }},
                                      {"NoRuntimeFolder", [] { return new OneInstanceWithoutARuntimeFolder; }}});
}

// The installed product on the machine's own places, with no test setting
// for the registry, the polkit actions or the systemd units: setup installs
// from an offline installer, the uninstall entry lands in the machine hive
// (/var/lib/fennmark/registry), the polkit action names the installed
// Veskar, which passes its own check of it, a second setup started from
// another folder sees the installation, and the installed uninstaller leaves
// no file, entry, action, link or unit behind.
//
// All of it runs in a mount namespace of the test's own (fmtest::
// RunWithPrivateMounts): fresh tmpfs mounts hide the machine folders the
// product writes to, so the host is never touched; the test compares the
// host's folders before and after. The scenario itself is this program again,
// started inside the namespace with --in-private-mounts; it refuses to run
// anywhere else.
#include "FmTestSupport.h"
#include "PrivateMounts.h"
#include "SetupTestServer.h"
#include "system/Elevation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using setuptest::ReadFile;
using setuptest::WriteFile;

namespace {

// The machine folders setup, Veskar and the uninstaller write to, hidden in the namespace.
const QStringList kHidden = {"/var/lib/fennmark", "/run/fennmark", "/run/user", "/usr/share/polkit-1/actions",
                             "/etc/systemd/system"};
// The settings that would point the product at test places; none of them here.
const char *const kTestPlaces[] = {"FM_REGISTRY_ROOT", "FM_REGISTRY_VOLATILE_ROOT", "FM_POLKIT_ACTIONS_DIR",
                                   "FM_SETUP_SYSTEMD_DIR"};
const QString kEntry = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veskar");
const QString kLink = QStringLiteral("Fennmark Data Recovery");

// Runs a program; its exit code (-1 when it did not end), output merged.
int RunProgram(const QString &program, const QStringList &args, const QProcessEnvironment &env, QByteArray *out,
               int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        *out = p.readAll() + "\n(did not end)";
        return -1;
    }
    *out = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Whether an entry below one of the hidden folders is one that setup, acting
// for the account uid, could make there. Whatever else the machine runs
// meanwhile (other users' runtime folders, other packages' actions and units,
// the preview folders of other test programs' accounts) is not this test's.
bool MadeForTheCase(const QString &path, uint uid)
{
    if (path.startsWith("/run/user/"))
        return path == QStringLiteral("/run/user/%1").arg(uid) || path.startsWith(QStringLiteral("/run/user/%1/").arg(uid));
    if (path.startsWith("/usr/share/polkit-1/actions/") || path.startsWith("/etc/systemd/system/"))
        return path.contains("fennmark", Qt::CaseInsensitive) || path.contains("fmdr", Qt::CaseInsensitive);
    if (path.startsWith("/run/fennmark/preview-fmtest-"))
        return false;
    return true;
}

// A folder as the host has it: every entry the case could have made there
// (MadeForTheCase) with its kind, mode, owner, size and link target.
QStringList HostState(const QString &folder, uint uid)
{
    QStringList out;
    if (!QFileInfo::exists(folder))
        return {"(missing)"};
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!MadeForTheCase(path, uid))
            continue;
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        out << QStringLiteral("%1 %2 %3:%4 %5 %6")
                   .arg(path)
                   .arg(st.st_mode, 0, 8)
                   .arg(st.st_uid)
                   .arg(st.st_gid)
                   .arg(S_ISDIR(st.st_mode) ? 0 : qint64(st.st_size))
                   .arg(QFileInfo(path).symLinkTarget());
    }
    out.sort();
    return out;
}

// Every file and link below a folder (folders left empty do not count).
QStringList FilesBelow(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    return out;
}

uid_t OwnerOf(const QString &path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// --- Inside the namespace --------------------------------------------------

class InPrivateMountsScenario : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Before anything else: the machine folders must be this namespace's own.
        QString why;
        ASSERT_TRUE(fmtest::InPrivateMounts(kHidden, qEnvironmentVariable("FM_NS_PARENT"), &why)) << why.toStdString();
        work = qEnvironmentVariable("FM_NS_WORK");
        uid = qEnvironmentVariable("FM_NS_UID").toUInt();
        gid = qEnvironmentVariable("FM_NS_GID").toUInt();
        home = work + "/home";
        target = work + "/t/fmdr";
        ASSERT_FALSE(work.isEmpty());
        for (const QString &folder : kHidden)
            ASSERT_TRUE(FilesBelow(folder).isEmpty()) << folder.toStdString() << " starts empty";
    }

    // setup's environment: the desktop user asked for root through pkexec,
    // no display, program starts recorded instead of made.
    QProcessEnvironment SetupEnv() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SUDO_UID"})
            env.remove(name);
        env.insert("PKEXEC_UID", QString::number(uid));
        env.insert("FM_SHELL_RECORD", work + "/shell.jsonl");
        env.insert("FM_NAMED_OBJECT_DIR", work + "/named");
        env.insert("FM_WINUI_BUS_DIR", work + "/bus");
        env.insert("FM_SETUP_TEST_SERVER_GROUPS", "127.0.0.1,,127.0.0.1:9,sv");
        return env;
    }

    QString Dump() const
    {
        QByteArray out;
        RunProgram(FM_REGTOOL, {"dump", kEntry, "--reg32"}, QProcessEnvironment::systemEnvironment(), &out);
        return QString::fromUtf8(out);
    }

    QString work, home, target;
    uid_t uid = 0;
    gid_t gid = 0;
};

class ScenarioCase : public InPrivateMountsScenario {
public:
    void TestBody() override;
};

void ScenarioCase::TestBody()
{
    QByteArray out;
    const QString veskar = QFileInfo(target).absolutePath() + "/fmdr/Veskar";

    // 1. The shipped offline installer, silently.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, SetupEnv(), &out), 0)
        << out.toStdString();
    ASSERT_TRUE(QFileInfo(target + "/Veskar").isExecutable());
    EXPECT_TRUE(ReadFile(work + "/shell.jsonl").contains(QFile::encodeName(target + "/Veskar")));

    // 2. The uninstall entry in the machine hive, root's and readable by all.
    const QString hive = "/var/lib/fennmark/registry/HKLM.json";
    ASSERT_TRUE(QFileInfo::exists(hive));
    EXPECT_EQ(OwnerOf(hive), 0u);
    EXPECT_EQ(QFileInfo(hive).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup),
              QFile::ReadOther);
    const QString dump = Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"DisplayIcon\"=\"%1/Veskar\"").arg(target))) << dump.toStdString();

    // 3. The polkit action for the installed Veskar; the boot unit; the desktop user's links, theirs.
    const QString policy = "/usr/share/polkit-1/actions/org.fennmark.veskar.run.policy";
    ASSERT_TRUE(QFileInfo::exists(policy));
    EXPECT_EQ(OwnerOf(policy), 0u);
    EXPECT_EQ(fmplat::PolkitActionProgram(), QFileInfo(target).canonicalFilePath() + "/Veskar");
    EXPECT_TRUE(QFileInfo::exists("/etc/systemd/system/fennmark-pending.service"));
    EXPECT_TRUE(QFileInfo("/etc/systemd/system/multi-user.target.wants/fennmark-pending.service").isSymLink());
    const QString desktopLink = home + "/Desktop/" + kLink + ".desktop";
    const QString menuFolder = home + "/.local/share/applications/" + kLink;
    ASSERT_TRUE(QFileInfo::exists(desktopLink));
    EXPECT_EQ(OwnerOf(desktopLink), uid);
    EXPECT_EQ(OwnerOf(menuFolder), uid);

    // 4. A second setup from another folder sees the installation: it asks
    //    before installing over it. "Cancel" ends it with nothing changed...
    QProcessEnvironment second = SetupEnv();
    second.insert("QT_QPA_PLATFORM", "offscreen");
    second.insert("FM_TEST_MESSAGE_ANSWER", "ok");
    ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, second, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Fennmark Data Recovery is already installed")) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/fmdr")) << "nothing went to the default folder";
    // ... "Continue" installs over it, in its folder.
    ASSERT_TRUE(QFile::remove(target + "/readonly.txt"));
    ASSERT_TRUE(WriteFile(target + "/readonly.txt", "changed"));
    second.insert("FM_TEST_MESSAGE_ANSWER", "cancel");
    ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, second, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Fennmark Data Recovery is already installed")) << out.toStdString();
    EXPECT_EQ(ReadFile(target + "/readonly.txt"), QByteArray("read-only"));
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/fmdr"));
    EXPECT_TRUE(Dump().contains(QStringLiteral("\"DisplayIcon\"=\"%1/Veskar\"").arg(target)));

    // 5. The shipped installer again, so the uninstaller is the shipped program.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, SetupEnv(), &out), 0)
        << out.toStdString();

    // 6. The installed Veskar, started by the ordinary user who cannot read
    //    the disk, finds its action and asks pkexec (a stand-in) for itself.
    QProcessEnvironment user = QProcessEnvironment::systemEnvironment();
    user.remove("PKEXEC_UID");
    user.remove("SUDO_UID");
    user.insert("PATH", work + "/tools:/usr/bin:/bin");
    user.insert("HOME", home);
    user.insert("XDG_RUNTIME_DIR", work + "/user-run");
    user.insert("TMPDIR", work + "/user-tmp");
    user.insert("QT_QPA_PLATFORM", "offscreen");
    user.insert("FM_PHYSICAL_DRIVES", work + "/root-only.img");
    user.insert("FM_NAMED_OBJECT_DIR", work + "/user-tmp");
    const int code = RunProgram("setpriv",
                                {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                 "--clear-groups", target + "/Veskar", "/source:1"},
                                user, &out, 60000);
    EXPECT_EQ(code, 3) << "the elevated copy's result is Veskar's: " << out.toStdString();
    EXPECT_EQ(QString::fromUtf8(ReadFile(work + "/calls/pkexec")).split('\n', Qt::SkipEmptyParts),
              (QStringList{QFileInfo(target).canonicalFilePath() + "/Veskar", "/source:1"}));

    // 7. The installed uninstaller leaves nothing behind.
    ASSERT_EQ(RunProgram(target + "/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << setuptest::Listing(target).join(' ').toStdString();
    EXPECT_FALSE(Dump().contains("DisplayIcon"));
    EXPECT_FALSE(QFileInfo::exists(policy));
    EXPECT_FALSE(QFileInfo::exists(desktopLink));
    EXPECT_FALSE(QFileInfo::exists(menuFolder));
    EXPECT_TRUE(FilesBelow("/etc/systemd/system").isEmpty()) << FilesBelow("/etc/systemd/system").join(' ').toStdString();
    EXPECT_TRUE(FilesBelow("/usr/share/polkit-1/actions").isEmpty());
    // The machine hive keeps the machine's install id (as Windows keeps it);
    // nothing in it names the removed installation.
    EXPECT_FALSE(ReadFile(hive).contains(QFile::encodeName(target))) << ReadFile(hive).constData();
    EXPECT_EQ(fmplat::PolkitActionProgram(), QString());
}

// --- On the host -----------------------------------------------------------


bool WriteExecutable(const QString &path, const QByteArray &text)
{
    return WriteFile(path, text) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                    QFile::ReadOther | QFile::ExeOther |
                                                                    QFile::ReadGroup | QFile::ExeGroup);
}

TEST(SetupOnTheMachine, InstallsSeesTheInstallationAndUninstallsWithoutTouchingTheHost)
{
    FM_REQUIRE_ROOT();
    // Everything it needs comes with the project's packages: missing is a failure, not a skip.
    for (const char *tool : {"unshare", "findmnt", "mount", "setpriv", "useradd", "userdel", "7zz"})
        ASSERT_TRUE(fmtest::HaveTool(tool)) << tool;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString work = dir.path();
    ::chmod(QFile::encodeName(work).constData(), 0755);
    const fmtest::TestAccount account("ns", work + "/home");
    ASSERT_TRUE(account.ok());
    for (const char *folder : {"home/Desktop", "home/.local/share/applications", "home/.config", "user-run",
                               "user-tmp", "calls", "named", "bus", "t"})
        ASSERT_TRUE(QDir().mkpath(work + "/" + folder));
    ASSERT_EQ(fmtest::Run("chown", {"-R", QStringLiteral("%1:%2").arg(account.uid()).arg(account.gid()),
                                    work + "/home", work + "/user-run", work + "/user-tmp"}),
              0);
    ::chmod(QFile::encodeName(work + "/user-run").constData(), 0700);
    ::chmod(QFile::encodeName(work + "/calls").constData(), 0777);
    ::chmod(QFile::encodeName(work + "/t").constData(), 0755);

    // The payload: the real Veskar beside files of several kinds; the shipped
    // UI data with the usage records sent nowhere.
    const QString src = work + "/src";
    ASSERT_TRUE(setuptest::MakePayload(src, FM_VESKAR, work + "/pack/b64.7z"));
    ASSERT_TRUE(QFile::copy(work + "/pack/b64.7z", work + "/pack/a32.7z"));
    QByteArray ui = ReadFile(FM_SHIPPED_UIDATA);
    ASSERT_TRUE(ui.contains("<item name=\"Report_Url\">"));
    ui.replace(QByteArray("https://collect.fennmark.com/c"), "https://127.0.0.1:9/c");
    ASSERT_TRUE(WriteFile(work + "/pack/uidata.xml", ui));
    // The shipped setup's offline installer, and one of setup's test host in another folder.
    for (const auto &[program, folder] : {std::pair<const char *, const char *>{FM_SETUP_PROGRAM, "bin"},
                                          std::pair<const char *, const char *>{FM_SETUP_TEST_HOST, "other"}}) {
        ASSERT_TRUE(QDir().mkpath(work + "/" + folder));
        ASSERT_TRUE(QFile::copy(program, work + "/" + folder + "/setup"));
        QByteArray out;
        ASSERT_EQ(fmtest::Run(work + "/" + folder + "/setup",
                              {"-p", work + "/pack/a32.7z", work + "/pack/b64.7z", work + "/pack/uidata.xml"}, &out),
                  0)
            << out.toStdString();
    }
    // A pkexec that records its arguments and ends as the elevated copy would,
    // systemd kept out, and a disk only root may read.
    ASSERT_TRUE(WriteExecutable(work + "/tools/pkexec",
                                QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1/calls/pkexec'; done\nexit 3\n")
                                    .arg(work)
                                    .toUtf8()));
    ASSERT_TRUE(WriteExecutable(work + "/tools/systemctl", "#!/bin/sh\necho offline\nexit 1\n"));
    ASSERT_TRUE(WriteFile(work + "/root-only.img", QByteArray(4096, 0)));
    ::chmod(QFile::encodeName(work + "/root-only.img").constData(), 0600);

    QList<QStringList> before;
    for (const QString &folder : kHidden)
        before << HostState(folder, account.uid());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : kTestPlaces)
        env.remove(name);
    env.insert("FM_NS_PARENT", fmtest::MountNamespace());
    env.insert("FM_NS_WORK", work);
    env.insert("FM_NS_UID", QString::number(account.uid()));
    env.insert("FM_NS_GID", QString::number(account.gid()));
    QByteArray out;
    const int code = fmtest::RunWithPrivateMounts(kHidden, QCoreApplication::applicationFilePath(),
                                                  {"--in-private-mounts"}, env, &out, 600000);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();

    for (int i = 0; i < kHidden.size(); ++i)
        EXPECT_EQ(HostState(kHidden[i], account.uid()), before[i]) << kHidden[i].toStdString() << " on the host is unchanged";
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool inside = argc > 1 && std::strcmp(argv[1], "--in-private-mounts") == 0;
    ::testing::InitGoogleTest(&argc, argv);
    if (inside) {
        // The scenario sees the machine's own places, never a test setting.
        for (const char *name : kTestPlaces)
            qunsetenv(name);
        ::testing::RegisterTest("InPrivateMounts", "Scenario", nullptr, nullptr, __FILE__, __LINE__,
                                []() -> InPrivateMountsScenario * { return new ScenarioCase; });
        GTEST_FLAG_SET(filter, "InPrivateMounts.*");
    }
    return RUN_ALL_TESTS();
}

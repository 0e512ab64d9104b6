// The installed product on the machine's own places, with no test setting
// for the registry, the polkit actions or the systemd units, installed as
// pkexec starts setup for an ordinary desktop user (PKEXEC_UID):
//  - a folder in the user's home is refused: root would run what that
//    account can swap; so is one in /var/tmp, open to every account;
//  - with ~/Desktop and ~/.local/share/applications planted as links to a
//    folder of root's, an install leaves that folder untouched;
//  - the default folder /opt/fmdr: no component of the path of Veskar,
//    upwell, the uninstaller or the boot unit's program can be renamed or
//    replaced by the user's account; the boot unit's own check passes; with
//    no ~/.local beforehand, ~/.local and ~/.local/share are the user's;
//  - two installations side by side keep their own polkit actions and boot
//    units; the preview account is made by the first and removed by the
//    last uninstaller; the installed Veskar passes its own check of its
//    action; a second setup started from another folder sees the
//    installation; the uninstallers leave no file, entry, key, action, unit
//    or account behind;
//  - an earlier installation in the old default folder in the user's home,
//    made by hand, is moved, silently and with the windows: its action, unit
//    and entries go, its folder is emptied as the user (a folder of root's
//    inside it stays as it was) and the new one goes to /opt/fmdr.
//
// All of it runs in a mount namespace of the test's own (fmtest::
// RunWithPrivateMounts): fresh tmpfs mounts hide the machine folders the
// product writes to, so the host is never touched; the test compares the
// host's folders before and after. The accounts (the desktop user and the
// preview account, both with the tests' prefix) are the only change to the
// host and are removed on every path. The scenario itself is this program
// again, started inside the namespace with --in-private-mounts; it refuses
// to run anywhere else.
#include "FmTestSupport.h"
#include "PrivateMounts.h"
#include "SetupTestServer.h"
#include "system/Elevation.h"
#include "system/Processes.h"
#include "system/TrustedFile.h"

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
                             "/etc/systemd/system", "/opt", "/var/tmp"};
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
// for the account uid with the preview account preview, could make there.
// Whatever else the machine runs meanwhile (other users' runtime folders,
// other packages' actions and units, other preview accounts' folders) is not
// this test's.
bool MadeForTheCase(const QString &path, uint uid, const QString &preview)
{
    if (path.startsWith("/run/user/"))
        return path == QStringLiteral("/run/user/%1").arg(uid) || path.startsWith(QStringLiteral("/run/user/%1/").arg(uid));
    if (path.startsWith("/usr/share/polkit-1/actions/") || path.startsWith("/etc/systemd/system/"))
        return path.contains("fennmark", Qt::CaseInsensitive) || path.contains("fmdr", Qt::CaseInsensitive);
    if (path.startsWith("/run/fennmark/preview-"))
        return path.startsWith("/run/fennmark/preview-" + preview);
    if (path.startsWith("/var/tmp/"))
        return path.startsWith("/var/tmp/fmdr");
    return true;
}

// A folder as the host has it: every entry the case could have made there
// (MadeForTheCase; all of them without an account) with its kind, mode,
// owner, size and link target. Looked at for a case's own entries, a missing
// folder is an empty one: other programs' cases that hide the machine's
// folders make a missing one on the host, empty, for their while.
QStringList HostState(const QString &folder, uint uid = 0, const QString &preview = QString())
{
    QStringList out;
    if (!QFileInfo::exists(folder))
        return uid != 0 ? QStringList() : QStringList{"(missing)"};
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (uid != 0 && !MadeForTheCase(path, uid, preview))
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

// The hive files of the machine, as one text.
QByteArray MachineHive()
{
    QByteArray all;
    for (const QString &file : FilesBelow("/var/lib/fennmark/registry"))
        all += ReadFile(file);
    return all;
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
        // The namespace's /var/tmp is open to every account, as the machine's.
        ASSERT_EQ(::chmod("/var/tmp", 01777), 0);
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

    // What an earlier version left with its default folder in the user's
    // home, made by hand: the folder and its files are the user's, its
    // "AppData.ini" lists a file and a folder of root's outside it, a link
    // in it leads to that folder, and one folder in it is root's (the user
    // may not empty it; root could). Root's places hold its polkit action,
    // its boot unit and link, its uninstall entry and its line in the
    // preview account's list. The folder, as its entry names it: below
    // spelledHome, the home or a spelling of it through a link.
    QString PlantOldInstallation(const QString &preview, const QString &spelledHome = QString()) const
    {
        const QString old = (spelledHome.isEmpty() ? home : spelledHome) + "/.local/share/fmdr";
        EXPECT_TRUE(QDir().mkpath(old + "/root-only"));
        for (const char *program : {"/Veskar", "/upwell", "/uninstall"})
            EXPECT_TRUE(WriteFile(old + program, "#!/bin/sh\nexit 0\n"));
        EXPECT_TRUE(WriteFile(old + "/AppData.ini", "[AppFileList]\nF_0=" + QFile::encodeName(old) + "/Veskar\nF_1=" +
                                                        QFile::encodeName(work) + "/root-owned/keep.txt\nF_2=" +
                                                        QFile::encodeName(work) + "/root-owned\n\n[TmpFile]\nF_0=\\upwell.log\n"));
        EXPECT_TRUE(WriteFile(old + "/fm_user_data.ini", "[General]\nLanguageID=1\n"));
        EXPECT_EQ(::symlink(QFile::encodeName(work + "/root-owned").constData(), QFile::encodeName(old + "/settings").constData()), 0);
        EXPECT_EQ(fmtest::Run("chown", {"-hR", QStringLiteral("%1:%2").arg(uid).arg(gid), home + "/.local"}), 0);
        EXPECT_TRUE(WriteFile(old + "/root-only/kept.txt", "root's"));
        EXPECT_EQ(fmtest::Run("chown", {"-R", "0:0", old + "/root-only"}), 0);

        const QString program = old + "/Veskar";
        EXPECT_TRUE(WriteFile("/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(program) + ".policy",
                              fmplat::PolkitPolicyText(program).toUtf8()));
        const QString unit = "fennmark-pending-" + fmplat::PathTag(old) + ".service";
        EXPECT_TRUE(WriteFile("/etc/systemd/system/" + unit,
                              "[Service]\nType=oneshot\nExecStart=\"" + QFile::encodeName(old) + "/upwell\" -bootpending\n"));
        EXPECT_TRUE(QDir().mkpath("/etc/systemd/system/multi-user.target.wants"));
        EXPECT_EQ(::symlink(QFile::encodeName("../" + unit).constData(),
                            QFile::encodeName("/etc/systemd/system/multi-user.target.wants/" + unit).constData()),
                  0);
        const QString seed = work + "/old-entries.reg";
        EXPECT_TRUE(WriteFile(seed, QStringLiteral("Windows Registry Editor Version 5.00\n\n[%1]\n\"DisplayIcon\"=\"%2/Veskar\"\n"
                                                   "\"UninstallString\"=\"\\\"%2/uninstall\\\"\"\n\n"
                                                   "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Fennmark\\PreviewAccount]\n\"%2\"=\"%3\"\n")
                                        .arg(kEntry, old, preview)
                                        .toUtf8()));
        QByteArray out;
        EXPECT_EQ(RunProgram(FM_REGTOOL, {"seed", seed, "--reg32"}, QProcessEnvironment::systemEnvironment(), &out), 0)
            << out.toStdString();
        EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"" + old + "/Veskar\"")) << Dump().toStdString();
        return old;
    }

    // The earlier installation in old is gone from root's places, its folder
    // was emptied as its user (root's folder in it untouched, nothing of
    // root's outside it followed) and setup said what it left; the new
    // installation is in /opt/fmdr.
    void ExpectMoved(const QString &old, const QByteArray &out, const QStringList &rootOwnedBefore) const
    {
        EXPECT_TRUE(QFileInfo("/opt/fmdr/Veskar").isExecutable()) << out.toStdString();
        EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"/opt/fmdr/Veskar\"")) << Dump().toStdString();
        EXPECT_FALSE(MachineHive().contains(QFile::encodeName(old))) << "no entry names the old folder";
        const QString oldAction = "/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(old + "/Veskar") + ".policy";
        EXPECT_FALSE(QFileInfo::exists(oldAction));
        EXPECT_TRUE(QFileInfo::exists("/usr/share/polkit-1/actions/" + fmplat::PolkitActionId("/opt/fmdr/Veskar") + ".policy"));
        QStringList units = FilesBelow("/etc/systemd/system");
        units.sort();
        const QString unit = "fennmark-pending-" + fmplat::PathTag("/opt/fmdr") + ".service";
        EXPECT_EQ(units, QStringList({"/etc/systemd/system/" + unit, "/etc/systemd/system/multi-user.target.wants/" + unit}))
            << "only the new installation's unit";
        for (const char *gone : {"/Veskar", "/upwell", "/uninstall", "/AppData.ini", "/fm_user_data.ini", "/settings"})
            EXPECT_FALSE(QFileInfo(old + gone).exists() || QFileInfo(old + gone).isSymLink()) << gone << " was the user's to remove";
        EXPECT_EQ(ReadFile(old + "/root-only/kept.txt"), QByteArray("root's")) << "nothing deleted as root in the old folder";
        EXPECT_EQ(HostState(work + "/root-owned"), rootOwnedBefore) << "nothing listed or linked there was followed";
        EXPECT_TRUE(out.contains("the earlier installation in " + QFile::encodeName(old) + " was not removed")) << out.toStdString();
    }

    QString work, home, target;
    uid_t uid = 0;
    gid_t gid = 0;
};

class ScenarioCase : public InPrivateMountsScenario {
public:
    void TestBody() override;
};

bool AccountExists(const QString &name) { return ::getpwnam(name.toLocal8Bit().constData()) != nullptr; }

void ScenarioCase::TestBody()
{
    QByteArray out;
    const QString preview = qEnvironmentVariable("FM_PREVIEW_ACCOUNT");
    const QString rootOwned = work + "/root-owned";
    const QStringList rootOwnedBefore = HostState(rootOwned);
    ASSERT_FALSE(AccountExists(preview));

    // 1. A folder in the user's home: refused, nothing installed.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + home + "/apps"}, SetupEnv(), &out), 1)
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("belongs to the account with id %1").arg(uid).toUtf8())) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/apps/fmdr"));
    EXPECT_FALSE(Dump().contains("DisplayIcon"));
    for (const char *folder : {"/usr/share/polkit-1/actions", "/etc/systemd/system", "/opt"})
        EXPECT_TRUE(FilesBelow(folder).isEmpty()) << folder;

    // 1a. Nor a folder every account may add to, sticky or not: once emptied
    //     (or before root made its part), any account can put its own there.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=/var/tmp"}, SetupEnv(), &out), 1) << out.toStdString();
    EXPECT_TRUE(out.contains("/var/tmp can be changed by every account")) << out.toStdString();
    EXPECT_TRUE(FilesBelow("/var/tmp").isEmpty() && !QFileInfo::exists("/var/tmp/fmdr"));
    EXPECT_FALSE(Dump().contains("DisplayIcon"));
    for (const char *folder : {"/usr/share/polkit-1/actions", "/etc/systemd/system"})
        EXPECT_TRUE(FilesBelow(folder).isEmpty()) << folder;

    // 2. Installation A beside the default folder, with ~/Desktop and
    //    ~/.local/share/applications planted as links to a folder of root's.
    ASSERT_TRUE(QFileInfo(home + "/Desktop").isSymLink());
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, SetupEnv(), &out), 0)
        << out.toStdString();
    ASSERT_TRUE(QFileInfo(target + "/Veskar").isExecutable());
    EXPECT_EQ(HostState(rootOwned), rootOwnedBefore) << "nothing was written through the links";
    EXPECT_TRUE(QFileInfo(home + "/Desktop").isSymLink());
    const QString programA = QFileInfo(target).canonicalFilePath() + "/Veskar";
    const QString policyA = "/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(programA) + ".policy";
    EXPECT_EQ(fmplat::PolkitActionProgram(policyA), programA);
    EXPECT_TRUE(AccountExists(preview)) << "previews on a root desktop have their account";

    // 3. Installation B into the default folder, with no ~/.local beforehand.
    for (const char *link : {"/Desktop", "/.local/share/applications"})
        ASSERT_EQ(::unlink(QFile::encodeName(home + link).constData()), 0);
    ASSERT_EQ(fmtest::Run("rm", {"-r", home + "/.local"}), 0);
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    const QString b = "/opt/fmdr";
    ASSERT_TRUE(QFileInfo(b + "/Veskar").isExecutable());
    EXPECT_TRUE(ReadFile(work + "/shell.jsonl").contains(QFile::encodeName(b + "/Veskar")));
    for (const QString &made : {home + "/.local", home + "/.local/share", home + "/.local/share/applications",
                                home + "/.local/share/applications/" + kLink, home + "/Desktop",
                                home + "/Desktop/" + kLink + ".desktop"})
        EXPECT_EQ(OwnerOf(made), uid) << made.toStdString();

    // 3a. Nothing of B that root runs lies where the user's account could
    //     rename or replace it: the chain is root's, and the account's own
    //     attempts fail.
    const QStringList rootRun = {b + "/Veskar", b + "/upwell", b + "/uninstall"};
    for (const QString &program : rootRun) {
        QString why;
        EXPECT_TRUE(fmplat::IsRootOnlyPath(program, &why)) << program.toStdString() << ": " << why.toStdString();
    }
    QString attempts = "for p in /opt /opt/fmdr";
    for (const QString &program : rootRun)
        attempts += " '" + program + "'";
    attempts += "; do mv \"$p\" \"$p.moved\" 2>/dev/null && echo \"renamed $p\"; "
                "ln -s /tmp \"$(dirname \"$p\")/planted\" 2>/dev/null && echo \"planted beside $p\"; done; true";
    ASSERT_EQ(RunProgram("setpriv",
                         {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid), "--clear-groups",
                          "/bin/sh", "-c", attempts},
                         QProcessEnvironment::systemEnvironment(), &out),
              0);
    EXPECT_EQ(out, QByteArray()) << "the user's account changed the installation: " << out.toStdString();
    const QString unitB = "/etc/systemd/system/fennmark-pending-" + fmplat::PathTag(b) + ".service";
    ASSERT_TRUE(QFileInfo::exists(unitB));
    EXPECT_TRUE(ReadFile(unitB).contains("ExecStart=\"/opt/fmdr/upwell\" -bootpending"));
    EXPECT_EQ(fmtest::RunUnitCondition(QString::fromUtf8(ReadFile(unitB))), 0) << "the unit's own check passes for the default folder";
    EXPECT_TRUE(QFileInfo("/etc/systemd/system/multi-user.target.wants/" + QFileInfo(unitB).fileName()).isSymLink());

    // 3b. Side by side: each installation keeps its own action and unit.
    const QString programB = b + "/Veskar";
    const QString policyB = "/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(programB) + ".policy";
    ASSERT_NE(policyA, policyB);
    EXPECT_EQ(fmplat::PolkitActionProgram(policyA), programA);
    EXPECT_EQ(fmplat::PolkitActionProgram(policyB), programB);
    EXPECT_EQ(OwnerOf(policyB), 0u);
    EXPECT_EQ(QDir("/etc/systemd/system").entryList(QDir::Files).size(), 2);
    const QString hive = "/var/lib/fennmark/registry/HKLM.json";
    EXPECT_EQ(OwnerOf(hive), 0u);
    EXPECT_EQ(QFileInfo(hive).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::WriteGroup),
              QFile::ReadOther);
    EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"/opt/fmdr/Veskar\"")) << Dump().toStdString();

    // 4. A second setup from another folder sees the installation: it asks
    //    before installing over it. "Cancel" ends it with nothing changed...
    QProcessEnvironment second = SetupEnv();
    second.insert("QT_QPA_PLATFORM", "offscreen");
    second.insert("FM_TEST_MESSAGE_ANSWER", "ok");
    ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, second, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Fennmark Data Recovery is already installed")) << out.toStdString();
    // ... "Continue" installs over it, in its folder.
    ASSERT_TRUE(QFile::remove(b + "/readonly.txt"));
    ASSERT_TRUE(WriteFile(b + "/readonly.txt", "changed"));
    second.insert("FM_TEST_MESSAGE_ANSWER", "cancel");
    ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, second, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Fennmark Data Recovery is already installed")) << out.toStdString();
    EXPECT_EQ(ReadFile(b + "/readonly.txt"), QByteArray("read-only"));
    // The shipped installer again, so the uninstaller is the shipped program.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();

    // 5. The installed Veskar, started by the ordinary user who cannot read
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
                                 "--clear-groups", programB, "/source:1"},
                                user, &out, 60000);
    EXPECT_EQ(code, 3) << "the elevated copy's result is Veskar's: " << out.toStdString();
    EXPECT_EQ(QString::fromUtf8(ReadFile(work + "/calls/pkexec")).split('\n', Qt::SkipEmptyParts),
              (QStringList{programB, "/source:1"}));

    // 6. A's uninstaller takes A's action and unit and leaves B's; the
    //    preview account stays while B uses it.
    ASSERT_EQ(RunProgram(target + "/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(target)) << setuptest::Listing(target).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(policyA));
    EXPECT_EQ(fmplat::PolkitActionProgram(policyB), programB);
    QStringList units = FilesBelow("/etc/systemd/system");
    units.sort();
    EXPECT_EQ(units.join(' ').toStdString(),
              QStringList({unitB, "/etc/systemd/system/multi-user.target.wants/" + QFileInfo(unitB).fileName()})
                  .join(' ')
                  .toStdString());
    EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"/opt/fmdr/Veskar\"")) << "B's entry stays";
    EXPECT_TRUE(AccountExists(preview));
    EXPECT_EQ(HostState(rootOwned), rootOwnedBefore);

    // 7. B's uninstaller, the last: no file, entry, key, action, unit or account of ours is left.
    ASSERT_EQ(RunProgram(b + "/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(b)) << setuptest::Listing(b).join(' ').toStdString();
    EXPECT_FALSE(Dump().contains("DisplayIcon"));
    EXPECT_TRUE(FilesBelow("/etc/systemd/system").isEmpty()) << FilesBelow("/etc/systemd/system").join(' ').toStdString();
    EXPECT_TRUE(FilesBelow("/usr/share/polkit-1/actions").isEmpty());
    EXPECT_TRUE(FilesBelow("/opt").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(home + "/Desktop/" + kLink + ".desktop"));
    EXPECT_FALSE(QFileInfo::exists(home + "/.local/share/applications")) << "made by setup, empty again";
    EXPECT_FALSE(AccountExists(preview)) << "made by setup, no installation left";
    const QByteArray machine = MachineHive();
    EXPECT_FALSE(machine.contains("/opt/fmdr")) << machine.constData();
    EXPECT_FALSE(machine.contains(QFile::encodeName(target))) << machine.constData();
    EXPECT_FALSE(machine.contains("PreviewAccount")) << machine.constData();
    EXPECT_FALSE(machine.contains("C13DCA80")) << "the class registration key" << machine.constData();
    EXPECT_EQ(HostState(rootOwned), rootOwnedBefore);

    // 8. An earlier installation in the old default folder in the user's
    //    home: the silent setup checks the folders before it touches
    //    anything, moves that installation and installs into /opt/fmdr.
    QString old = PlantOldInstallation(preview);
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    ExpectMoved(old, out, rootOwnedBefore);
    ASSERT_EQ(RunProgram("/opt/fmdr/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    ASSERT_EQ(fmtest::Run("rm", {"-r", old}), 0);

    // 9. The same with the windows: the user is told the installation is
    //    moved ("Continue"), the first page offers /opt/fmdr ("Install
    //    Now"), and a box says what was left of the earlier copy.
    old = PlantOldInstallation(preview);
    QProcessEnvironment windows = SetupEnv();
    windows.insert("QT_QPA_PLATFORM", "offscreen");
    windows.insert("FM_TEST_MESSAGE_ANSWER", "cancel");
    windows.insert("FM_SETUP_TEST_FIRST_PAGE", "install");
    ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, windows, &out), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: An earlier copy of Fennmark Data Recovery is in a folder that other accounts "
                             "can change.")) << out.toStdString();
    EXPECT_TRUE(out.contains("first page: /opt/fmdr\n")) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Some files of the earlier copy could not be removed.")) << out.toStdString();
    ExpectMoved(old, out, rootOwnedBefore);
    ASSERT_EQ(RunProgram("/opt/fmdr/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    ASSERT_EQ(fmtest::Run("rm", {"-r", old}), 0);
    EXPECT_TRUE(FilesBelow("/etc/systemd/system").isEmpty()) << FilesBelow("/etc/systemd/system").join(' ').toStdString();
    EXPECT_TRUE(FilesBelow("/usr/share/polkit-1/actions").isEmpty());
    EXPECT_FALSE(Dump().contains("DisplayIcon"));
}

// Moving an earlier copy from a folder of the user's ends only its own
// programs and removes only what names that folder as its entry spells it.
//  - A plain folder: the desktop user's program and root's running from it
//    end, another account's stays (said); its entries go.
//  - The folder made a link to another, safe installation's folder, where a
//    program of root's, of another account and of the desktop user run:
//    they all keep running, and that installation's polkit action, boot
//    unit, uninstall entry and preview-account line all stay; setup says in
//    one line that nothing went through the link. The earlier copy's own
//    entries go, and the new installation is in /opt/fmdr.
// Each silently and with the windows.
class OldFoldersCase : public InPrivateMountsScenario {
public:
    void TestBody() override;

protected:
    // Starts program (argument 600) as the account, root as it is; true once
    // the process runs that very program.
    static bool StartAs(QProcess *p, const QString &program, uint uid, uint gid)
    {
        if (uid == 0)
            p->start(program, {"600"});
        else
            p->start("setpriv", {QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(gid),
                                 "--clear-groups", program, "600"});
        if (!p->waitForStarted())
            return false;
        const QString real = QFileInfo(program).canonicalFilePath();
        const QString exe = QStringLiteral("/proc/%1/exe").arg(p->processId());
        for (int tries = 0; tries < 6000 && p->state() == QProcess::Running; ++tries) {
            if (QFile::symLinkTarget(exe) == real)
                return true;
            ::usleep(10000);
        }
        return false;
    }

    QProcessEnvironment WindowsEnv() const
    {
        QProcessEnvironment env = SetupEnv();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("FM_TEST_MESSAGE_ANSWER", "cancel"); // "Continue" to the move
        env.insert("FM_SETUP_TEST_FIRST_PAGE", "install");
        return env;
    }

    int RunSetup(bool windows, QByteArray *out) const
    {
        return windows ? RunProgram(work + "/other/offline_setup", {"/Language:en"}, WindowsEnv(), out)
                       : RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), out);
    }
};

void OldFoldersCase::TestBody()
{
    QByteArray out;
    const QString preview = qEnvironmentVariable("FM_PREVIEW_ACCOUNT");
    const QStringList rootOwnedBefore = HostState(work + "/root-owned");
    const uint nobody = 65534;
    const QByteArray running = "message box: Fennmark Data Recovery is running. End it and continue?";

    // 1. A plain folder of the user's with three programs running from it.
    //    With the windows, setup asks first and "Termination" ends them; the
    //    box about the move is then answered with its other button, which
    //    ends setup, and a silent run moves the copy.
    for (const bool windows : {false, true}) {
        SCOPED_TRACE(windows ? "with the windows" : "silent");
        const QString old = PlantOldInstallation(preview);
        ASSERT_TRUE(QFile::copy("/bin/sleep", old + "/sleeper"));
        ASSERT_EQ(fmtest::Run("chown", {QStringLiteral("%1:%2").arg(uid).arg(gid), old + "/sleeper"}), 0);
        QProcess users, roots, others;
        ASSERT_TRUE(StartAs(&users, old + "/sleeper", uid, gid));
        ASSERT_TRUE(StartAs(&roots, old + "/sleeper", 0, 0));
        ASSERT_TRUE(StartAs(&others, old + "/sleeper", nobody, nobody));
        if (windows) {
            QProcessEnvironment env = WindowsEnv();
            env.insert("FM_TEST_MESSAGE_ANSWER", "ok");
            ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, env, &out), 0) << out.toStdString();
            EXPECT_TRUE(out.contains(running)) << out.toStdString();
        } else {
            ASSERT_EQ(RunSetup(false, &out), 0) << out.toStdString();
        }
        EXPECT_TRUE(users.waitForFinished(60000) && users.exitStatus() == QProcess::CrashExit) << out.toStdString();
        EXPECT_TRUE(roots.waitForFinished(60000) && roots.exitStatus() == QProcess::CrashExit) << out.toStdString();
        EXPECT_TRUE(fmplat::ProcessRunning(others.processId())) << "another account's program stays";
        EXPECT_TRUE(out.contains(QStringLiteral("(process %1) is left running").arg(others.processId()).toUtf8()))
            << out.toStdString();
        if (windows) {
            ASSERT_EQ(RunSetup(false, &out), 0) << out.toStdString();
        }
        ExpectMoved(old, out, rootOwnedBefore);
        ASSERT_EQ(RunProgram("/opt/fmdr/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
        ASSERT_EQ(fmtest::Run("rm", {"-r", old}), 0);
    }

    // 2. Another, safe installation beside the default folder. Its uninstall
    //    entry carries a name of its own (an earlier version's), as setup's
    //    own entry is going to name the user's folder.
    const QString safe = work + "/s/fmdr";
    ASSERT_TRUE(QDir().mkpath(work + "/s"));
    ASSERT_EQ(::chmod(QFile::encodeName(work + "/s").constData(), 0755), 0);
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/s"}, SetupEnv(), &out), 0)
        << out.toStdString();
    const QString realSafe = QFileInfo(safe).canonicalFilePath();
    const QString safeAction = "/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(realSafe + "/Veskar") + ".policy";
    const QString safeUnit = "fennmark-pending-" + fmplat::PathTag(safe) + ".service";
    const QString safeEntry = kEntry + " 2025";
    const QString seed = work + "/safe-entry.reg";
    ASSERT_TRUE(WriteFile(seed, QStringLiteral("Windows Registry Editor Version 5.00\n\n[%1]\n\"DisplayIcon\"=\"%2/Veskar\"\n")
                                    .arg(safeEntry, safe)
                                    .toUtf8()));
    ASSERT_EQ(RunProgram(FM_REGTOOL, {"seed", seed, "--reg32"}, QProcessEnvironment::systemEnvironment(), &out), 0)
        << out.toStdString();
    const auto safeKept = [&] {
        EXPECT_EQ(fmplat::PolkitActionProgram(safeAction), realSafe + "/Veskar");
        EXPECT_TRUE(QFileInfo::exists("/etc/systemd/system/" + safeUnit));
        EXPECT_TRUE(QFileInfo("/etc/systemd/system/multi-user.target.wants/" + safeUnit).isSymLink());
        QByteArray entry;
        RunProgram(FM_REGTOOL, {"dump", safeEntry, "--reg32"}, QProcessEnvironment::systemEnvironment(), &entry);
        EXPECT_TRUE(entry.contains("\"DisplayIcon\"=\"" + QFile::encodeName(safe) + "/Veskar\"")) << entry.toStdString();
        EXPECT_TRUE(MachineHive().contains("\"" + QFile::encodeName(realSafe) + "\"")) << "its preview-account line";
        EXPECT_TRUE(QFileInfo(safe + "/Veskar").isExecutable());
        EXPECT_TRUE(QFileInfo::exists(safe + "/AppData.ini"));
    };
    safeKept();
    ASSERT_TRUE(QFile::copy("/bin/sleep", safe + "/sleeper"));

    // 3. The user's folder, entries and all, is now a link to it.
    for (const bool windows : {false, true}) {
        SCOPED_TRACE(windows ? "with the windows" : "silent");
        const QString old = PlantOldInstallation(preview);
        // Named while the folder is a plain one (a link makes the names those of where it leads).
        const QString oldAction = "/usr/share/polkit-1/actions/" + fmplat::PolkitActionId(old + "/Veskar") + ".policy";
        const QString oldUnit = "/etc/systemd/system/fennmark-pending-" + fmplat::PathTag(old) + ".service";
        ASSERT_TRUE(QFileInfo::exists(oldAction) && QFileInfo::exists(oldUnit));
        ASSERT_EQ(fmtest::Run("rm", {"-r", old}), 0);
        ASSERT_EQ(::symlink(QFile::encodeName(safe).constData(), QFile::encodeName(old).constData()), 0);
        ASSERT_EQ(::lchown(QFile::encodeName(old).constData(), uid, gid), 0);
        QProcess roots, others, users;
        ASSERT_TRUE(StartAs(&roots, safe + "/sleeper", 0, 0));
        ASSERT_TRUE(StartAs(&others, safe + "/sleeper", nobody, nobody));
        ASSERT_TRUE(StartAs(&users, safe + "/sleeper", uid, gid));

        ASSERT_EQ(RunSetup(windows, &out), 0) << out.toStdString();
        for (QProcess *p : {&roots, &others, &users})
            EXPECT_TRUE(fmplat::ProcessRunning(p->processId())) << "nothing is ended through the link: " << out.toStdString();
        EXPECT_TRUE(out.contains(QFile::encodeName(old) + " is a link now")) << out.toStdString();
        EXPECT_FALSE(out.contains(running)) << out.toStdString();
        EXPECT_EQ(out.contains("message box: Some files of the earlier copy could not be removed."), windows)
            << out.toStdString();
        safeKept();
        EXPECT_TRUE(QFileInfo(old).isSymLink());
        // The earlier copy's own entries went; the new installation is in place.
        EXPECT_TRUE(QFileInfo("/opt/fmdr/Veskar").isExecutable()) << out.toStdString();
        EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"/opt/fmdr/Veskar\"")) << Dump().toStdString();
        EXPECT_FALSE(MachineHive().contains(QFile::encodeName(old))) << "no entry names the old folder";
        EXPECT_FALSE(QFileInfo::exists(oldAction));
        EXPECT_FALSE(QFileInfo::exists(oldUnit));
        ASSERT_EQ(RunProgram("/opt/fmdr/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
        ASSERT_EQ(::unlink(QFile::encodeName(old).constData()), 0);
    }

    // The safe installation's uninstaller, the last: the preview account goes.
    ASSERT_TRUE(QFile::remove(safe + "/sleeper"));
    ASSERT_EQ(RunProgram(safe + "/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(safe)) << setuptest::Listing(safe).join(' ').toStdString();
    EXPECT_FALSE(AccountExists(preview));
}

// One setup or uninstaller at a time, by a lock that only root can make:
//  - another account's folder at the name setup's lock had in the shared
//    temporary folder, or that account's lock on the file there, stops
//    neither a silent install nor the silent uninstaller;
//  - while a setup runs, a second one ends with a non-zero code and a line
//    on its output, changing nothing: silently, and with its windows (the
//    running one's window comes to the front, or, when it shows none, a box
//    says one runs); the installed uninstaller likewise.
class LocksCase : public OldFoldersCase {
public:
    void TestBody() override;

protected:
    // The machine's own places for the lock: no test folder for it, and the
    // temporary folder shared by every account, as /tmp is.
    QProcessEnvironment MachineLockEnv(const QProcessEnvironment &base) const
    {
        QProcessEnvironment env = base;
        env.remove("FM_NAMED_OBJECT_DIR");
        env.insert("TMPDIR", work + "/shared-tmp");
        return env;
    }
};

void LocksCase::TestBody()
{
    QByteArray out;
    const QString shared = work + "/shared-tmp";
    ASSERT_TRUE(QDir().mkpath(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString oldLock = shared + "/fm-lock-FM_DR_Setup_202411111542";
    const QStringList asOther{"--reuid=65534", "--regid=65534", "--clear-groups"};
    const QProcessEnvironment env = MachineLockEnv(SetupEnv());
    const QString installed = work + "/t/fmdr";

    // 1. What another account made or holds at the old name stops nothing.
    enum class Block { Folder, Lock };
    for (const Block block : {Block::Folder, Block::Lock}) {
        SCOPED_TRACE(block == Block::Folder ? "a folder at the old name" : "a lock on the old file");
        QProcess holder;
        if (block == Block::Folder) {
            ASSERT_EQ(fmtest::Run("setpriv", asOther + QStringList{"mkdir", oldLock}), 0);
        } else {
            // No fork: the holder is the process that is ended below.
            holder.start("setpriv", asOther + QStringList{"flock", "--no-fork", "-s", oldLock, "sleep", "600"});
            ASSERT_TRUE(holder.waitForStarted());
            ASSERT_TRUE(fmtest::WaitFor([&] { return fmtest::Run("flock", {"-n", oldLock, "true"}) != 0; }, 20000));
        }
        ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, env, &out), 0) << out.toStdString();
        EXPECT_TRUE(QFileInfo(installed + "/Veskar").isExecutable()) << "nothing was installed: " << out.toStdString();
        EXPECT_TRUE(Dump().contains("\"DisplayIcon\"=\"" + installed + "/Veskar\"")) << Dump().toStdString();
        ASSERT_EQ(RunProgram(installed + "/uninstall", {"/s"}, env, &out), 0) << out.toStdString();
        EXPECT_FALSE(QFileInfo::exists(installed)) << "nothing was uninstalled: " << out.toStdString();
        EXPECT_FALSE(Dump().contains("DisplayIcon"));
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished(10000);
        }
        fmtest::Run("rm", {"-rf", oldLock});
    }

    // 2. A setup runs (with its windows, waiting on its first page) while
    //    an installation is in place.
    ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, env, &out), 0) << out.toStdString();
    ASSERT_TRUE(QFileInfo(installed + "/Veskar").isExecutable()) << out.toStdString();
    QProcess first;
    QProcessEnvironment windows = env;
    windows.insert("QT_QPA_PLATFORM", "offscreen");
    first.setProcessEnvironment(windows);
    first.setProcessChannelMode(QProcess::MergedChannels);
    first.start(work + "/other/offline_setup", {"/Language:en"});
    ASSERT_TRUE(first.waitForStarted());
    const QString lock = "/run/fennmark/fm-lock-FM_DR_Setup_202411111542";
    const QString listening = work + QStringLiteral("/bus/%1.sock").arg(first.processId());
    ASSERT_TRUE(fmtest::WaitFor([&] { return QFileInfo::exists(listening) && fmtest::Run("flock", {"-n", lock, "true"}) != 0; },
                                60000))
        << first.readAll().toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const QByteArray said = "another setup or uninstaller runs";
    const QString before = ReadFile(installed + "/AppData.ini");
    EXPECT_EQ(RunProgram(work + "/bin/offline_setup", {"/s", "d=" + work + "/t"}, env, &out), 2) << out.toStdString();
    EXPECT_TRUE(out.contains(said)) << out.toStdString();
    EXPECT_EQ(RunProgram(installed + "/uninstall", {"/s"}, env, &out), 2) << out.toStdString();
    EXPECT_TRUE(out.contains(said)) << out.toStdString();
    EXPECT_TRUE(QFileInfo(installed + "/Veskar").isExecutable()) << "the uninstaller removed the installation";
    windows.insert("FM_TEST_MESSAGE_ANSWER", "ok");
    EXPECT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, windows, &out), 2) << out.toStdString();
    EXPECT_TRUE(out.contains(said)) << out.toStdString();
    EXPECT_FALSE(out.contains("message box:")) << "the running one shows its window: " << out.toStdString();
    EXPECT_EQ(ReadFile(installed + "/AppData.ini"), before);
    QByteArray firstOut;
    const bool raised = fmtest::WaitFor(
        [&] {
            first.waitForReadyRead(100);
            firstOut += first.readAll();
            return firstOut.contains("another setup was started; this one comes to the front");
        },
        20000);
    EXPECT_TRUE(raised) << firstOut.toStdString();
    first.kill();
    first.waitForFinished(10000);

    // 3. One that shows no window holds the lock (a silent run): a second
    //    one with windows says in a box that one runs.
    QProcess silentOne;
    silentOne.start("flock", {"--no-fork", lock, "sleep", "600"});
    ASSERT_TRUE(silentOne.waitForStarted());
    ASSERT_TRUE(fmtest::WaitFor([&] { return fmtest::Run("flock", {"-n", lock, "true"}) != 0; }, 20000));
    EXPECT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:en"}, windows, &out), 2) << out.toStdString();
    EXPECT_TRUE(out.contains("message box: Fennmark Data Recovery is already being installed or removed."))
        << out.toStdString();
    silentOne.kill();
    silentOne.waitForFinished(10000);

    // Nothing holds it now: the uninstaller runs.
    ASSERT_EQ(RunProgram(installed + "/uninstall", {"/s"}, env, &out), 0) << out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(installed)) << out.toStdString();
}

// The text of a UI data item in a language, as the shipped UI data has it.
QString ShippedText(const QString &item, const QString &language)
{
    const QString ui = QString::fromUtf8(ReadFile(FM_SHIPPED_UIDATA));
    const int at = ui.indexOf(QStringLiteral("<item name=\"%1\">").arg(item));
    const int end = ui.indexOf(QLatin1String("</item>"), at);
    const QString open = "<" + language + ">";
    const int from = ui.indexOf(open, at);
    if (at < 0 || from < 0 || from > end)
        return QStringLiteral("(no %1 text of %2)").arg(language, item);
    return ui.mid(from + open.size(), ui.indexOf("</" + language + ">", from) - from - open.size());
}

// The windowed setup shows, in the user's language, the programs it left
// running in the installation and why: one whose program file was replaced
// while it ran (root's, in a folder only root can change), and another
// account's; the desktop user's own is ended.
class LeftRunningCase : public OldFoldersCase {
public:
    void TestBody() override
    {
        QByteArray out;
        ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
        const QString folder = "/opt/fmdr";
        for (const char *name : {"/replaced", "/others"})
            ASSERT_TRUE(QFile::copy("/bin/sleep", folder + name));
        QProcess replaced, others, users;
        ASSERT_TRUE(StartAs(&replaced, folder + "/replaced", 0, 0));
        ASSERT_TRUE(StartAs(&others, folder + "/others", 65534, 65534));
        ASSERT_TRUE(StartAs(&users, folder + "/others", uid, gid));
        // An update puts a new file in its place while it runs.
        ASSERT_TRUE(QFile::copy("/bin/sleep", folder + "/replaced.new"));
        ASSERT_EQ(::rename(QFile::encodeName(folder + "/replaced.new").constData(),
                           QFile::encodeName(folder + "/replaced").constData()),
                  0);

        // "Termination" ends what it may; the overwrite question is then
        // answered with "Cancel", which ends setup.
        QProcessEnvironment windows = SetupEnv();
        windows.insert("QT_QPA_PLATFORM", "offscreen");
        windows.insert("FM_TEST_MESSAGE_ANSWER", "ok");
        ASSERT_EQ(RunProgram(work + "/other/offline_setup", {"/Language:de"}, windows, &out), 0) << out.toStdString();
        EXPECT_TRUE(users.waitForFinished(60000) && users.exitStatus() == QProcess::CrashExit) << out.toStdString();
        EXPECT_TRUE(fmplat::ProcessRunning(replaced.processId()));
        EXPECT_TRUE(fmplat::ProcessRunning(others.processId()));
        const QString shown = "message box: " + ShippedText("Programs_Left_Text", "de");
        const int box = out.indexOf(shown.toUtf8());
        ASSERT_GE(box, 0) << out.toStdString();
        const QByteArray listed = out.mid(box, out.indexOf("message box:", box + 1) - box);
        EXPECT_TRUE(listed.contains((QString::fromUtf8("\u2022 ") + folder + "/replaced: " + ShippedText("Left_Replaced_Text", "de")).toUtf8()))
            << listed.toStdString();
        EXPECT_TRUE(listed.contains((QString::fromUtf8("\u2022 ") + folder + "/others: " + ShippedText("Left_Other_Account_Text", "de")).toUtf8()))
            << listed.toStdString();
        EXPECT_EQ(listed.count(folder.toUtf8() + "/others: "), 1) << "the desktop user's was ended: " << listed.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("(process %1) is left running: its program file was replaced while it ran")
                                     .arg(replaced.processId())
                                     .toUtf8()))
            << out.toStdString();
        replaced.kill();
        others.kill();
        replaced.waitForFinished(10000);
        others.waitForFinished(10000);
        for (const char *name : {"/replaced", "/others"})
            ASSERT_TRUE(QFile::remove(folder + name));
        ASSERT_EQ(RunProgram(folder + "/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
    }
};

// An earlier copy in the user's home, named through a link in the folders
// above it: a link of root's in folders only root can change (an
// administrator's /home leading elsewhere) does not stop its move, its
// programs end and its folder goes; under a link in a folder of another
// account's, nothing is ended or removed through it.
class LinkedHomeCase : public OldFoldersCase {
public:
    void TestBody() override
    {
        QByteArray out;
        const QString preview = qEnvironmentVariable("FM_PREVIEW_ACCOUNT");
        const QStringList rootOwnedBefore = HostState(work + "/root-owned");
        // The folder that holds the home, reached through root's link in
        // root's folder, and through a link in a folder of another account's.
        const QString rootLink = work + "/homes";
        ASSERT_EQ(::symlink(QFile::encodeName(work).constData(), QFile::encodeName(rootLink).constData()), 0);
        const QString othersFolder = work + "/others";
        ASSERT_TRUE(QDir().mkpath(othersFolder));
        const QString othersLink = othersFolder + "/homes";
        ASSERT_EQ(::symlink(QFile::encodeName(work).constData(), QFile::encodeName(othersLink).constData()), 0);
        ASSERT_EQ(fmtest::Run("chown", {"-h", "65534:65534", othersFolder, othersLink}), 0);
        ASSERT_EQ(QFileInfo(home).fileName(), QStringLiteral("home"));

        for (const bool byRoot : {true, false}) {
            SCOPED_TRACE(byRoot ? "root's link" : "another account's link");
            const QString old = PlantOldInstallation(preview, (byRoot ? rootLink : othersLink) + "/home");
            ASSERT_TRUE(QFile::copy("/bin/sleep", old + "/sleeper"));
            ASSERT_EQ(fmtest::Run("chown", {QStringLiteral("%1:%2").arg(uid).arg(gid), old + "/sleeper"}), 0);
            QProcess users;
            ASSERT_TRUE(StartAs(&users, old + "/sleeper", uid, gid));
            ASSERT_EQ(RunProgram(work + "/bin/offline_setup", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
            if (byRoot) {
                EXPECT_TRUE(users.waitForFinished(60000) && users.exitStatus() == QProcess::CrashExit)
                    << out.toStdString();
                ExpectMoved(old, out, rootOwnedBefore);
                EXPECT_FALSE(out.contains("is a link now")) << out.toStdString();
            } else {
                EXPECT_TRUE(fmplat::ProcessRunning(users.processId())) << "ended through the link: " << out.toStdString();
                EXPECT_TRUE(out.contains(QFile::encodeName(othersLink) + " is a link now")) << out.toStdString();
                EXPECT_TRUE(QFileInfo(old + "/Veskar").exists()) << "removed through the link";
                EXPECT_TRUE(QFileInfo("/opt/fmdr/Veskar").isExecutable()) << out.toStdString();
                EXPECT_FALSE(MachineHive().contains(QFile::encodeName(old))) << "no entry names the old folder";
                users.kill();
                users.waitForFinished(10000);
            }
            ASSERT_EQ(RunProgram("/opt/fmdr/uninstall", {"/s"}, SetupEnv(), &out), 0) << out.toStdString();
            ASSERT_EQ(fmtest::Run("rm", {"-rf", home + "/.local/share/fmdr"}), 0);
        }
    }
};

// --- On the host -----------------------------------------------------------


bool WriteExecutable(const QString &path, const QByteArray &text)
{
    return WriteFile(path, text) && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                                    QFile::ReadOther | QFile::ExeOther |
                                                                    QFile::ReadGroup | QFile::ExeGroup);
}

// Prepares the host's part (the accounts, the work folder, the installers)
// and runs one scenario of this program in a private mount namespace.
void RunOnTheMachine(const char *scenario)
{
    FM_REQUIRE_ROOT();
    // Everything it needs comes with the project's packages: missing is a failure, not a skip.
    for (const char *tool : {"unshare", "findmnt", "mount", "setpriv", "useradd", "userdel", "7zz"})
        ASSERT_TRUE(fmtest::HaveTool(tool)) << tool;

    // Root's alone from "/" down (unlike the temporary folder, open to all),
    // so that what the case installs beside the default folder may be.
    QTemporaryDir dir(fmtest::RootOnlyTemplate("ns"));
    ASSERT_TRUE(dir.isValid());
    const QString work = dir.path();
    ::chmod(QFile::encodeName(work).constData(), 0755);
    const fmtest::TestAccount account("ns", work + "/home");
    ASSERT_TRUE(account.ok());
    // The preview account setup makes inside the scenario: named with the
    // test prefix and removed on every path (after a killed run, by the next).
    struct PreviewAccount {
        QString name = QStringLiteral("fmtest-nsp-%1").arg(::getpid());
        PreviewAccount() { fmtest::RunAccountTool("userdel", {name}); }
        ~PreviewAccount()
        {
            if (::getpwnam(name.toLocal8Bit().constData()))
                fmtest::RunAccountTool("userdel", {name});
        }
    } preview;
    for (const char *folder : {"home/.local/share", "home/.config", "user-run", "user-tmp", "calls", "named", "bus",
                               "t", "root-owned"})
        ASSERT_TRUE(QDir().mkpath(work + "/" + folder));
    // A folder of root's that the user's account points its desktop and menu
    // folders at: an install must leave it as it is.
    ASSERT_TRUE(WriteFile(work + "/root-owned/keep.txt", "root's"));
    for (const char *link : {"home/Desktop", "home/.local/share/applications"})
        ASSERT_EQ(::symlink(QFile::encodeName(work + "/root-owned").constData(),
                            QFile::encodeName(work + "/" + link).constData()),
                  0);
    ASSERT_EQ(fmtest::Run("chown", {"-hR", QStringLiteral("%1:%2").arg(account.uid()).arg(account.gid()),
                                    work + "/home", work + "/user-run", work + "/user-tmp"}),
              0);
    ::chmod(QFile::encodeName(work + "/user-run").constData(), 0700);
    ::chmod(QFile::encodeName(work + "/calls").constData(), 0777);
    ::chmod(QFile::encodeName(work + "/t").constData(), 0755);

    // The payload: the real Veskar beside files of several kinds; the shipped
    // UI data with the usage records sent nowhere.
    const QString src = work + "/src";
    ASSERT_TRUE(QDir().mkpath(src));
    ASSERT_TRUE(QFile::copy(FM_UPWELL, src + "/upwell")); // the boot unit's program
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
        before << HostState(folder, account.uid(), preview.name);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : kTestPlaces)
        env.remove(name);
    env.insert("FM_NS_PARENT", fmtest::MountNamespace());
    env.insert("FM_NS_WORK", work);
    env.insert("FM_NS_UID", QString::number(account.uid()));
    env.insert("FM_NS_GID", QString::number(account.gid()));
    env.insert("FM_PREVIEW_ACCOUNT", preview.name);
    env.insert("FM_NS_CASE", scenario);
    QByteArray out;
    const int code = fmtest::RunWithPrivateMounts(kHidden, QCoreApplication::applicationFilePath(),
                                                  {"--in-private-mounts"}, env, &out, 600000);
    EXPECT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();

    for (int i = 0; i < kHidden.size(); ++i)
        EXPECT_EQ(HostState(kHidden[i], account.uid(), preview.name), before[i])
            << kHidden[i].toStdString() << " on the host is unchanged";
    EXPECT_EQ(::getpwnam(preview.name.toLocal8Bit().constData()), nullptr) << "the uninstaller removed it";
}

TEST(SetupOnTheMachine, InstallsWhereOnlyRootCanChangeWhatRootRunsAndUninstallsWithoutTouchingTheHost)
{
    RunOnTheMachine("Scenario");
}

TEST(SetupOnTheMachine, MovingAnEarlierCopyEndsOnlyItsOwnProgramsAndRemovesNothingThroughALink)
{
    RunOnTheMachine("OldFolders");
}

TEST(SetupOnTheMachine, NothingAnotherAccountMakesStopsSetupAndASecondSetupSaysOneRuns)
{
    RunOnTheMachine("Locks");
}

TEST(SetupOnTheMachine, TheWindowsSayWhichProgramsWereLeftRunningAndWhyInTheUsersLanguage)
{
    RunOnTheMachine("LeftRunning");
}

TEST(SetupOnTheMachine, AnEarlierCopyBehindALinkOfRootsIsMovedOneBehindAnotherAccountsIsNot)
{
    RunOnTheMachine("LinkedHome");
}

} // namespace

int main(int argc, char **argv)
{
    // The scenario sees the machine's own places, never a test setting.
    const auto machinePlaces = [] {
        for (const char *name : kTestPlaces)
            qunsetenv(name);
    };
    return fmtest::PrivateMountsMain(argc, argv,
                                     {{"Scenario", [] { return new ScenarioCase; }},
                                      {"OldFolders", [] { return new OldFoldersCase; }},
                                      {"Locks", [] { return new LocksCase; }},
                                      {"LeftRunning", [] { return new LeftRunningCase; }},
                                      {"LinkedHome", [] { return new LinkedHomeCase; }}},
                                     "Scenario", machinePlaces);
}

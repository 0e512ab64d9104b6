// The registry's Win32-shaped keys, the 32-bit view, volatile keys and regtool.
#include "FmTestSupport.h"
#include "PrivateMounts.h"

#include "registry/RegKey.h"
#include "registry/RegText.h"
#include "registry/Registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace fmplat::reg;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        qputenv("FM_REGISTRY_ROOT", QFile::encodeName(m_dir.path() + "/registry"));
        qputenv("FM_REGISTRY_VOLATILE_ROOT", QFile::encodeName(m_dir.path() + "/run"));
        qunsetenv("FM_WOW64");
    }
    QString path(const QString &name) const { return m_dir.path() + "/" + name; }
    const fmtest::RestoredEnv m_keepRegistry{"FM_REGISTRY_ROOT"};
    const fmtest::RestoredEnv m_keepVolatile{"FM_REGISTRY_VOLATILE_ROOT"};
    QTemporaryDir m_dir;
};

const char kFixture[] = R"(Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Orvelle\Veskar]
@="default text"
"InstallDir"="C:\\Program Files\\Veskar"
"name with blanks"="Grüße \"quoted\""
"Count"=dword:0000002a
"Blob"=hex:00,01,fe,ff
"Paths"=hex(7):61,00,00,00,62,00,00,00,00,00
"Big"=hex(b):01,00,00,00,00,00,00,80

[HKEY_LOCAL_MACHINE\Software\Orvelle\Veskar\Update]
"lanpath"="D:\\share"

[HKEY_CURRENT_USER\Software\Classes\fmdr.file\shell\open\command]
@="\"/opt/fm/Veskar\" \"%1\""
)";

} // namespace

TEST_F(RegistryTest, RegtoolSeedsAFixtureAndDumpsItBack)
{
    QFile fixture(path("seed.reg"));
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write(kFixture);
    fixture.close();
    ASSERT_EQ(fmtest::Run(FM_REGTOOL, {"seed", path("seed.reg")}), 0);

    // What the programs read back through their keys.
    RegKey key;
    ASSERT_EQ(key.Open(Hive::LocalMachine, "SOFTWARE\\orvelle\\VESKAR", kKeyWow64_64Key), kErrorSuccess);
    QString text;
    EXPECT_EQ(key.QueryString("", &text), kErrorSuccess);
    EXPECT_EQ(text, "default text");
    EXPECT_EQ(key.QueryString("installdir", &text), kErrorSuccess);
    EXPECT_EQ(text, "C:\\Program Files\\Veskar");
    EXPECT_EQ(key.QueryString("name with blanks", &text), kErrorSuccess);
    EXPECT_EQ(text, QString::fromUtf8("Grüße \"quoted\""));
    uint32_t count = 0;
    EXPECT_EQ(key.QueryDword("Count", &count), kErrorSuccess);
    EXPECT_EQ(count, 42u);
    // A DWORD read of a string or a 64-bit value is refused.
    EXPECT_EQ(key.QueryDword("InstallDir", &count), kErrorFileNotFound);
    EXPECT_EQ(key.QueryDword("Big", &count), kErrorFileNotFound);
    Value blob;
    EXPECT_EQ(key.QueryValue("Blob", &blob), kErrorSuccess);
    EXPECT_EQ(blob.type, kRegBinary);
    EXPECT_EQ(blob.data, QByteArray("\x00\x01\xfe\xff", 4));
    QString open;
    EXPECT_TRUE(GetString(Hive::ClassesRoot, "fmdr.file\\shell\\open\\command", "", &open, View::Reg64));
    EXPECT_EQ(open, "\"/opt/fm/Veskar\" \"%1\"");

    // The dump holds every line of the fixture, and seeding the dump into a
    // fresh registry dumps the same text again.
    QByteArray dump;
    ASSERT_EQ(fmtest::Run(FM_REGTOOL, {"dump", "HKEY_LOCAL_MACHINE\\Software\\Orvelle"}, &dump), 0);
    for (const QByteArray &line : QByteArray(kFixture).split('\n')) {
        if (!line.isEmpty() && !line.contains("HKEY_CURRENT_USER") && !line.contains("%1")) {
            EXPECT_TRUE(dump.contains(line)) << line.constData() << "\n--- dump:\n" << dump.constData();
        }
    }
    QFile again(path("dump.reg"));
    ASSERT_TRUE(again.open(QIODevice::WriteOnly));
    again.write(dump);
    again.close();
    qputenv("FM_REGISTRY_ROOT", QFile::encodeName(path("registry2")));
    ASSERT_EQ(fmtest::Run(FM_REGTOOL, {"seed", path("dump.reg")}), 0);
    QByteArray dump2;
    ASSERT_EQ(fmtest::Run(FM_REGTOOL, {"dump", "HKLM\\Software\\Orvelle"}, &dump2), 0);
    EXPECT_EQ(dump2, dump);
}

TEST_F(RegistryTest, RegtoolRefusesABadLineAndNamesIt)
{
    QFile fixture(path("bad.reg"));
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write("[HKEY_LOCAL_MACHINE\\Software\\A]\n\"x\"=dword:12\n");
    fixture.close();
    QString error;
    QFile f(path("bad.reg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(ImportRegText(QString::fromUtf8(f.readAll()), View::Reg64, false, &error));
    EXPECT_TRUE(error.startsWith("line 2:")) << qPrintable(error);
    EXPECT_NE(fmtest::Run(FM_REGTOOL, {"seed", path("bad.reg")}), 0);
    EXPECT_NE(fmtest::Run(FM_REGTOOL, {"dump", "HKLM\\Software\\Missing"}), 0);
}

TEST_F(RegistryTest, ThirtyTwoBitViewWritesLandUnderWow6432Node)
{
    RegKey key;
    bool created = false;
    // The programs' own view: no flag means the 32-bit view (they are 32-bit programs).
    ASSERT_EQ(key.Create(Hive::LocalMachine, "SOFTWARE\\Orvelle\\Veskar\\Update", 0, 0, &created), kErrorSuccess);
    EXPECT_TRUE(created);
    EXPECT_EQ(key.SetString("lanpath", "/srv/updates"), kErrorSuccess);
    EXPECT_TRUE(KeyExists(Hive::LocalMachine, "Software\\WOW6432Node\\Orvelle\\Veskar\\Update", View::Reg64));
    EXPECT_FALSE(KeyExists(Hive::LocalMachine, "Software\\Orvelle\\Veskar\\Update", View::Reg64));
    QByteArray dump;
    ASSERT_EQ(fmtest::Run(FM_REGTOOL, {"dump", "HKLM\\Software"}, &dump), 0);
    EXPECT_TRUE(dump.contains("[HKEY_LOCAL_MACHINE\\Software\\WOW6432Node\\Orvelle\\Veskar\\Update]\n"
                              "\"lanpath\"=\"/srv/updates\"")) << dump.constData();

    // Both views of one removal, as the uninstaller does it.
    RegKey classes64, classes32;
    ASSERT_EQ(classes64.Create(Hive::ClassesRoot, "Directory\\shell\\FMDR", kKeyWow64_64Key), kErrorSuccess);
    ASSERT_EQ(classes32.Create(Hive::ClassesRoot, "Directory\\shell\\FMDR", kKeyWow64_32Key), kErrorSuccess);
    EXPECT_TRUE(KeyExists(Hive::ClassesRoot, "WOW6432Node\\Directory\\shell\\FMDR", View::Reg64));
    RegKey root;
    ASSERT_EQ(root.Open(Hive::ClassesRoot, "Directory\\shell", kKeyWow64_32Key), kErrorSuccess);
    EXPECT_EQ(root.DeleteTree("FMDR"), kErrorSuccess);
    EXPECT_FALSE(KeyExists(Hive::ClassesRoot, "Directory\\shell\\FMDR", View::Reg32));
    EXPECT_TRUE(KeyExists(Hive::ClassesRoot, "Directory\\shell\\FMDR", View::Reg64));

    // With FM_WOW64=0 the programs act as 64-bit programs.
    qputenv("FM_WOW64", "0");
    EXPECT_EQ(ViewOfAccess(0), View::Reg64);
    qunsetenv("FM_WOW64");
}

TEST_F(RegistryTest, KeyResultsFollowWin32)
{
    RegKey key;
    EXPECT_EQ(key.Open(Hive::LocalMachine, "Software\\Nothing"), kErrorFileNotFound);
    EXPECT_EQ(key.SetString("x", "y"), kErrorInvalidHandle);
    ASSERT_EQ(key.Create(Hive::LocalMachine, "Software\\Tree\\Leaf"), kErrorSuccess);
    ASSERT_EQ(key.SetDword("one", 1), kErrorSuccess);
    ASSERT_EQ(key.SetString("two", "2"), kErrorSuccess);
    QString name;
    EXPECT_EQ(key.EnumValue(0, &name), kErrorSuccess);
    EXPECT_EQ(key.EnumValue(2, &name), kErrorNoMoreItems);
    RegKey tree;
    ASSERT_EQ(tree.Open(Hive::LocalMachine, "Software\\Tree"), kErrorSuccess);
    EXPECT_EQ(tree.EnumKey(0, &name), kErrorSuccess);
    EXPECT_EQ(name, "Leaf");
    EXPECT_EQ(tree.EnumKey(1, &name), kErrorNoMoreItems);
    RegKey software;
    ASSERT_EQ(software.Open(Hive::LocalMachine, "Software"), kErrorSuccess);
    EXPECT_EQ(software.DeleteSubKey("Tree"), kErrorKeyHasChildren);
    EXPECT_EQ(tree.DeleteSubKey("Leaf"), kErrorSuccess);
    EXPECT_EQ(software.DeleteSubKey("Tree"), kErrorSuccess);
    EXPECT_EQ(software.DeleteSubKey("Tree"), kErrorFileNotFound);
}

TEST_F(RegistryTest, VolatileKeyIsGoneOnceItsRunFolderIsEmptied)
{
    RegKey stored, vol, child;
    ASSERT_EQ(stored.Create(Hive::LocalMachine, "Software\\Orvelle\\Stored"), kErrorSuccess);
    ASSERT_EQ(stored.SetString("keep", "yes"), kErrorSuccess);
    ASSERT_EQ(vol.Create(Hive::LocalMachine, "Software\\Orvelle\\Session", 0, kOptionVolatile), kErrorSuccess);
    ASSERT_EQ(vol.SetDword("pid", 1234), kErrorSuccess);
    // A key made below a volatile one is volatile too, whatever it asks for.
    ASSERT_EQ(child.Create(Hive::LocalMachine, "Software\\Orvelle\\Session\\Child"), kErrorSuccess);
    ASSERT_EQ(child.SetString("x", "y"), kErrorSuccess);
    uint32_t pid = 0;
    EXPECT_EQ(vol.QueryDword("pid", &pid), kErrorSuccess);
    EXPECT_EQ(pid, 1234u);
    EXPECT_TRUE(QFileInfo::exists(path("run")));

    // What a reboot does to /run.
    ASSERT_TRUE(QDir(path("run")).removeRecursively());
    EXPECT_FALSE(KeyExists(Hive::LocalMachine, "Software\\Orvelle\\Session", View::Reg32));
    EXPECT_FALSE(KeyExists(Hive::LocalMachine, "Software\\Orvelle\\Session\\Child", View::Reg32));
    RegKey again;
    EXPECT_EQ(again.Open(Hive::LocalMachine, "Software\\Orvelle\\Session"), kErrorFileNotFound);
    QString keep;
    EXPECT_TRUE(GetString(Hive::LocalMachine, "Software\\Orvelle\\Stored", "keep", &keep, View::Reg32));
    EXPECT_EQ(keep, "yes");
}

TEST_F(RegistryTest, SecretsStayInRootsOwnClosedFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the secret store is root's: run as root to test it";
    const QString key = "SOFTWARE\\Orvelle\\FMCommon\\Update";
    ASSERT_TRUE(SetSecret(key, "Update Proxy Password", "s3cret"));
    QString value;
    ASSERT_TRUE(GetSecret(key, "update proxy password", &value)); // names compare without case
    EXPECT_EQ(value, "s3cret");

    // Mode 0600 and root's own from the first write; nothing in the readable hives.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(SecretFile()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_uid, 0u);
    for (const QString &hive : QDir(path("registry")).entryList({"HK*.json"}, QDir::Files)) {
        if (path("registry/" + hive) == SecretFile())
            continue;
        QFile f(path("registry/" + hive));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_FALSE(f.readAll().contains("s3cret")) << hive.toStdString();
    }

    // Another user reads nothing, even where the file's folder lets it look.
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(path("registry")).constData(), 0755);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        QString seen;
        ::_exit(GetSecret(key, "Update Proxy Password", &seen) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    // A secret file someone opened to others is not trusted, and no new secret joins it.
    ASSERT_EQ(::chmod(QFile::encodeName(SecretFile()).constData(), 0644), 0);
    EXPECT_FALSE(GetSecret(key, "Update Proxy Password", &value));
    EXPECT_FALSE(SetSecret(key, "Other", "x"));
    ASSERT_EQ(::chmod(QFile::encodeName(SecretFile()).constData(), 0600), 0);

    // regtool stores from standard input and an empty line deletes.
    const QString secretInput = path("secret.txt");
    QFile in(secretInput);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("from stdin\n");
    in.close();
    ASSERT_EQ(fmtest::Shell(QString("%1 secret '%2' 'Update Proxy Password' < '%3'")
                                .arg(QString(FM_REGTOOL), key, secretInput)),
              0);
    ASSERT_TRUE(GetSecret(key, "Update Proxy Password", &value));
    EXPECT_EQ(value, "from stdin");
    ASSERT_EQ(fmtest::Shell(QString("echo | %1 secret '%2' 'Update Proxy Password'").arg(QString(FM_REGTOOL), key)), 0);
    EXPECT_FALSE(GetSecret(key, "Update Proxy Password", &value));
}

namespace {

// A desktop user of the test's own, its home in a temporary folder of
// root's, and shell scripts run as root for that user (PKEXEC_UID set per
// command) in a private mount namespace that hides the machine's registry
// folders from the host. A script starts with F (fmreg), K (a test key), U
// and G (the user's ids), H (its home) and D (the temporary folder) set.
struct RegistryUser {
    QTemporaryDir dir;
    QString home = dir.path() + "/home";
    std::unique_ptr<fmtest::TestAccount> account;
    uid_t uid = 0;
    gid_t gid = 0;

    explicit RegistryUser(const QString &what)
    {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        account = std::make_unique<fmtest::TestAccount>(what, home);
        uid = account->uid();
        gid = account->gid();
        QDir().mkpath(home);
        fmtest::Run("chown", {QStringLiteral("%1:%2").arg(uid).arg(gid), home});
    }
    bool ok() const { return account->ok(); }
    // The script's exit code and output (both streams).
    int run(const QString &body, QByteArray *out) const
    {
        // The account runs fmreg too: a copy it can reach (the checkout may
        // lie in a home of mode 0700).
        const QString program = fmtest::RootRunnable(QStringLiteral(FM_PROGRAM_DIR "/fmreg"));
        if (program.isEmpty())
            return -1;
        const QString script = QStringLiteral("F='%1'; K='Software\\Fennmark\\Test'; U=%2; G=%3; H='%4'; D='%5'\n")
                                   .arg(program)
                                   .arg(uid)
                                   .arg(gid)
                                   .arg(home, dir.path()) +
                               body;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *n : {"FM_REGISTRY_ROOT", "FM_REGISTRY_VOLATILE_ROOT", "PKEXEC_UID", "SUDO_UID"})
            env.remove(n);
        return fmtest::RunWithPrivateMounts({"/var/lib/fennmark", "/run/fennmark", "/run/user"}, "/bin/sh",
                                            {"-c", script}, env, out, 60000);
    }
};

#define REQUIRE_REGISTRY_USER_TOOLS()                                                                    \
    do {                                                                                                \
        FM_REQUIRE_ROOT();                                                                              \
        for (const char *tool : {"unshare", "findmnt", "setpriv", "useradd", "userdel", "stat"})        \
            ASSERT_TRUE(fmtest::HaveTool(tool)) << tool;                                                \
    } while (0)

} // namespace

// The registry without FM_REGISTRY_ROOT, on the machine's own places, hidden
// from the host behind private tmpfs mounts: the machine hive is root's in
// /var/lib/fennmark/registry and readable by everybody; a root program
// acting for the desktop user writes that user's hive in the user's
// configuration folder, owned by the user, and a write to the machine hive
// makes nothing there; the user reads both hives and a write of theirs to
// the machine hive is refused as access denied.
TEST(RegistryPlaces, MachineAndUserHivesWhereverTheProgramRuns)
{
    REQUIRE_REGISTRY_USER_TOOLS();
    RegistryUser user("reg");
    ASSERT_TRUE(user.ok());
    const uid_t uid = user.uid;
    QByteArray out;
    const int code = user.run(
        "PKEXEC_UID=$U \"$F\" --hive HKLM set \"$K\" where machine && echo machine-written\n"
        "[ -e \"$H/.config\" ] || echo user-folder-untouched\n"
        "stat -c 'machine-hive %u %a' /var/lib/fennmark/registry/HKLM.json\n"
        "stat -c 'machine-folder %u %a' /var/lib/fennmark/registry\n"
        "PKEXEC_UID=$U \"$F\" --hive HKCU set \"$K\" who user && echo user-written\n"
        "stat -c 'user-hive %u %a' \"$H/.config/fennmark/registry/HKCU.json\"\n"
        "stat -c 'user-folder %u' \"$H/.config\" \"$H/.config/fennmark\"\n"
        "as_user() { setpriv --reuid=$U --regid=$G --clear-groups env HOME=\"$H\" \"$F\" \"$@\"; }\n"
        "echo \"user-reads-machine $(as_user --hive HKLM get \"$K\" where)\"\n"
        "echo \"user-reads-own $(as_user --hive HKCU get \"$K\" who)\"\n"
        "as_user --hive HKLM set \"$K\" where user 2>&1; echo \"user-write-exit $?\"\n"
        "echo \"machine-after $(\"$F\" --hive HKLM get \"$K\" where)\"\n",
        &out);
    ASSERT_EQ(code, 0) << out.constData();
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    for (const QString &expected :
         {QStringLiteral("machine-written"), QStringLiteral("user-folder-untouched"), QStringLiteral("machine-hive 0 644"),
          QStringLiteral("machine-folder 0 755"), QStringLiteral("user-written"), QStringLiteral("user-hive %1 600").arg(uid),
          QStringLiteral("user-folder %1").arg(uid), QStringLiteral("user-reads-machine machine"),
          QStringLiteral("user-reads-own user"), QStringLiteral("user-write-exit 1"), QStringLiteral("machine-after machine")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << " in:\n" << out.constData();
    EXPECT_EQ(lines.filter(QStringLiteral("user-folder %1").arg(uid)).size(), 2) << out.constData();
    EXPECT_TRUE(out.contains("access denied")) << out.constData();
}

// A root program writes the desktop user's hive with that user's rights and
// never through a link, wherever the user's account puts one: a folder of
// the hive's path swapped for a link after the folder was checked (at the
// writer's lock), and the hive file itself a link to a file of root's,
// which is neither read nor written (its content never reaches the user).
TEST(RegistryPlaces, TheUserHiveIsWrittenWithTheUsersRightsAndNeverThroughALink)
{
    REQUIRE_REGISTRY_USER_TOOLS();
    RegistryUser user("reglink");
    ASSERT_TRUE(user.ok());
    QByteArray out;
    const int code = user.run(
        QStringLiteral(
            "S='%1'\n"
            "as_user() { setpriv --reuid=$U --regid=$G --clear-groups env HOME=\"$H\" \"$@\"; }\n"
            "R=\"$H/.config/fennmark/registry\"\n"
            "as_user mkdir -p \"$R\" \"$H/elsewhere/registry\"\n"
            "LD_PRELOAD=\"$S\" FM_SWAP_FOLDER=\"$H/.config/fennmark\" FM_SWAP_TARGET=\"$H/elsewhere\" FM_SWAP_OWNER=$U "
            "PKEXEC_UID=$U \"$F\" --hive HKCU set \"$K\" who swapped 2>&1; echo \"swapped-exit $?\"\n"
            "[ -L \"$H/.config/fennmark\" ] && echo swap-happened\n"
            "ls -A \"$H/elsewhere/registry\" | sed 's/^/through-link /'\n"
            "rm \"$H/.config/fennmark\" && mv \"$H/.config/fennmark.aside\" \"$H/.config/fennmark\"\n"
            "printf '{\"root-secret\":{}}' > \"$D/secret.json\"; chmod 600 \"$D/secret.json\"\n"
            "rm -f \"$R/HKCU.json\"; as_user ln -s \"$D/secret.json\" \"$R/HKCU.json\"\n"
            "PKEXEC_UID=$U \"$F\" --hive HKCU set \"$K\" who user 2>&1; echo \"linked-exit $?\"\n"
            "echo \"secret-after $(cat \"$D/secret.json\")\"\n"
            "stat -c 'hive-after %u %a %F' \"$R/HKCU.json\"\n"
            "grep -q root-secret \"$R/HKCU.json\" && echo hive-holds-secret\n"
            "echo \"user-reads $(as_user \"$F\" --hive HKCU get \"$K\" who)\"\n")
            .arg(QStringLiteral(FM_SWAP_ON_LOCK)),
        &out);
    ASSERT_EQ(code, 0) << out.constData();
    const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
    for (const QString &expected :
         {QStringLiteral("swap-happened"), QStringLiteral("swapped-exit 1"), QStringLiteral("linked-exit 0"),
          QStringLiteral("secret-after {\"root-secret\":{}}"), QStringLiteral("hive-after %1 600 regular file").arg(user.uid),
          QStringLiteral("user-reads user")})
        EXPECT_TRUE(lines.contains(expected)) << expected.toStdString() << " in:\n" << out.constData();
    EXPECT_TRUE(lines.filter("through-link").isEmpty()) << "written through the link:\n" << out.constData();
    EXPECT_FALSE(lines.contains("hive-holds-secret")) << out.constData();
    EXPECT_TRUE(out.contains("access denied")) << out.constData();
}

// Veskar without the right to read disks, run as an unprivileged user with a
// stand-in pkexec on PATH that records its arguments: it asks through our
// polkit action for its own path and ends with the elevated copy's result;
// refused, cancelled or unable to ask, it opens its window anyway and the log
// says why. As root it starts directly.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include "FmTestSupport.h"
#include "fm_version.h"
#include "VeskarProcess.h"

namespace {

constexpr uid_t kNobody = 65534;

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return f.setPermissions(permissions);
}

const QFile::Permissions kReadable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::ReadGroup;
const QFile::Permissions kRunnable = kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

// The action of a program path: the prefix and 16 hex digits of the path's SHA-256.
QByteArray actionId(const QByteArray &program)
{
    return "org.fennmark.veskar.run." + QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex().left(16);
}

// Tools of the test: a pkexec that writes each argument on a line and ends
// with the given code, and the polkit actions folder.
struct Tools {
    QTemporaryDir dir;
    QString bin() const { return dir.filePath("bin"); }
    QString calls() const { return dir.filePath("pkexec-calls"); }
    QString actions() const { return dir.filePath("actions"); }
    bool make(int pkexecExit, bool pkexecThere, bool withAction, const QString &veskar, const char *pkexecSays = "")
    {
        withPkexec = pkexecThere;
        ::chmod(QFile::encodeName(dir.path()).constData(), 0777);
        QDir().mkpath(bin());
        QDir().mkpath(actions());
        if (withPkexec &&
            !writeFile(bin() + "/pkexec",
                       QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\" >> '%1'; done\nprintf '%3' >&2\n"
                                      "exit %2\n")
                           .arg(calls())
                           .arg(pkexecExit)
                           .arg(QString::fromUtf8(pkexecSays))
                           .toUtf8(),
                       kRunnable))
            return false;
        // The machine's systemd stays out of it (the TRIM guard asks it at start).
        if (!writeFile(bin() + "/systemctl", "#!/bin/sh\necho offline\nexit 1\n", kRunnable))
            return false;
        if (!withAction)
            return true;
        // The policy the build made, pointed at this folder's copy of Veskar:
        // each program path has its own action.
        QByteArray policy = readFile(QStringLiteral(FM_PROGRAM_DIR "/org.fennmark.veskar.run.policy"));
        const QByteArray shipped = QFile::encodeName(QFileInfo(FM_PROGRAM_DIR "/Veskar").canonicalFilePath());
        if (!policy.contains("id=\"" + actionId(shipped) + "\"") || !policy.contains(shipped))
            return false;
        policy.replace(shipped, QFile::encodeName(veskar));
        policy.replace(actionId(shipped), actionId(QFile::encodeName(veskar)));
        return writeFile(actions() + "/" + QString::fromLatin1(actionId(QFile::encodeName(veskar))) + ".policy", policy,
                         kReadable);
    }
    // Without the stand-in the machine's own pkexec must not be found either:
    // the search path is the tools folder alone.
    QStringList env() const
    {
        return {"PATH=" + bin() + (withPkexec ? ":/usr/bin:/bin" : ""), "FM_POLKIT_ACTIONS_DIR=" + actions()};
    }
    bool withPkexec = true;
};

// A disk only root can read: a loop device (root:disk, 0660).
struct RootOnlyDisk {
    QTemporaryDir dir;
    std::unique_ptr<fmtest::LoopDevice> loop;
    bool make()
    {
        const QString image = dir.filePath("disk.img");
        if (fmtest::Run("truncate", {"-s", "4M", image}) != 0)
            return false;
        loop = std::make_unique<fmtest::LoopDevice>(image);
        return loop->ok();
    }
};

void stop(QProcess *p)
{
    ::kill(static_cast<pid_t>(p->processId()), SIGTERM);
    p->waitForFinished(15000);
}

} // namespace

TEST(Elevation, UnprivilegedStartAsksOnceThroughOurActionOrSaysWhyNot)
{
    FM_REQUIRE_ROOT();
    FM_REQUIRE_TOOL("setpriv");
    RootOnlyDisk disk;
    ASSERT_TRUE(disk.make());
    struct Case {
        const char *what;
        bool withPkexec;
        bool withAction;
        int pkexecExit;
        const char *pkexecSays; // on its error output, as pkexec words it
        const char *logged; // empty: the elevated copy ran and Veskar ended with its code
        bool userFolder = false; // Veskar's folder is the user's, not root's alone
    } cases[] = {
        {"cancelled", true, true, 126, "Error executing command as another user: Request dismissed\\n",
         "the request for administrator rights was cancelled"},
        {"refused", true, true, 127,
         "Error executing command as another user: Not authorized\\n\\nThis incident has been reported.\\n",
         "administrator rights were refused"},
        {"no agent", true, true, 127, "Error executing command as another user: No authentication agent found.\\n",
         "no polkit authentication agent is running to ask for the password"},
        {"no polkit service", true, true, 127,
         "Error getting authority: Error initializing authority: Could not connect: No such file or directory\\n",
         "the polkit service did not answer"},
        {"elevated copy ran", true, true, 3, "", ""},
        {"action not installed", true, false, 0, "", "the polkit action org.fennmark.veskar.run."},
        {"no pkexec", false, true, 0, "", "pkexec is not installed"},
        {"folder the user can change", true, true, 0, "", "is not asked to run as root", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeskarFolder folder(true, "[General]\nlog=1\n", fmtest::RootOnlyTemplate("elevation"));
        ASSERT_TRUE(folder.ok());
        const QString veskar = QFileInfo(folder.path("Veskar")).canonicalFilePath();
        Tools tools;
        ASSERT_TRUE(tools.make(c.pkexecExit, c.withPkexec, c.withAction, veskar, c.pkexecSays));
        // The user writes its log and settings, files of its own, in a folder
        // of root's, where only root may rename or replace Veskar; unless
        // the folder is the user's own.
        ASSERT_TRUE(writeFile(folder.path("dr.log"), QByteArray(), kReadable));
        ASSERT_TRUE(writeFile(folder.path("fm_user_data.ini"), "[General]\nlog=1\n", kReadable));
        for (const char *own : {"tmp", "registry", "data", "config"}) {
            ASSERT_TRUE(QDir().mkpath(folder.path(own)));
        }
        ASSERT_EQ(fmtest::Run("chown", {"-R", "65534:65534", folder.path()}), 0);
        if (!c.userFolder) {
            ASSERT_EQ(fmtest::Run("chown", {"0:0", folder.path(), veskar}), 0);
        }
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        QStringList env = tools.env();
        env << "FM_PHYSICAL_DRIVES=" + disk.loop->node() << "TMPDIR=" + folder.path("tmp");
        // A switch Veskar does not know and a stray word among its own: only
        // Veskar's are handed on.
        QProcess *p = folder.startVia("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups"},
                                      {"/source:1", "-unknown", "stray", "/fromupdate"}, env);
        const QString how = QString::fromLatin1(c.logged);
        if (how.isEmpty()) {
            ASSERT_TRUE(p->waitForFinished(30000));
            EXPECT_EQ(p->exitCode(), 3) << "the elevated copy's result is Veskar's";
            EXPECT_FALSE(folder.log().contains("Main window created"));
        } else {
            ASSERT_TRUE(folder.waitForLog("Main window created")) << p->readAllStandardError().constData();
            const QByteArray log = folder.log();
            EXPECT_TRUE(log.contains("Disks cannot be read without administrator rights: no disk can be opened"))
                << log.constData();
            EXPECT_TRUE(log.contains(how.toUtf8())) << log.constData();
            stop(p);
        }
        const QStringList asked = QString::fromUtf8(readFile(tools.calls())).split('\n', Qt::SkipEmptyParts);
        if (c.withPkexec && c.withAction && !c.userFolder)
            EXPECT_EQ(asked, (QStringList{veskar, "/source:1", "/fromupdate"})) << "its own path and arguments, once";
        else
            EXPECT_TRUE(asked.isEmpty()) << asked.join(' ').toStdString();
    }
}

TEST(Elevation, RootStartsDirectly)
{
    FM_REQUIRE_ROOT();
    RootOnlyDisk disk;
    ASSERT_TRUE(disk.make());
    VeskarFolder folder;
    ASSERT_TRUE(folder.ok());
    Tools tools;
    ASSERT_TRUE(tools.make(0, true, true, QFileInfo(folder.path("Veskar")).canonicalFilePath()));
    QStringList env = tools.env();
    env << "FM_PHYSICAL_DRIVES=" + disk.loop->node();
    QProcess *p = folder.start({}, env);
    ASSERT_TRUE(folder.waitForLog("Main window created"));
    EXPECT_FALSE(QFile::exists(tools.calls())) << "root never asks";
    EXPECT_FALSE(folder.log().contains("administrator rights"));
    // The log names the version the program's record carries: the project's.
    EXPECT_TRUE(folder.log().contains("Veskar version " FM_FILE_VERSION)) << folder.log().constData();
    stop(p);
    EXPECT_EQ(p->exitCode(), 0);
}

// Started by polkit (PKEXEC_UID set) from a folder another account could
// change, Veskar does not go on as root: that account could have put any
// program there. From a folder only root can change it starts.
TEST(Elevation, StartedThroughPkexecItRunsOnlyFromAPathOnlyRootCanChange)
{
    FM_REQUIRE_ROOT();
    RootOnlyDisk disk;
    ASSERT_TRUE(disk.make());
    for (const bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "a folder every account can change" : "root's folder");
        VeskarFolder folder(true, "[General]\nlog=1\n", fmtest::RootOnlyTemplate("pkexec"));
        ASSERT_TRUE(folder.ok());
        ::chmod(QFile::encodeName(folder.path()).constData(), shared ? 0777 : 0755);
        QProcess *p = folder.start({}, {"PKEXEC_UID=65534", "FM_PHYSICAL_DRIVES=" + disk.loop->node()});
        if (shared) {
            ASSERT_TRUE(p->waitForFinished(30000));
            EXPECT_EQ(p->exitCode(), 1);
            const QByteArray said = p->readAllStandardError() + folder.log();
            EXPECT_TRUE(said.contains("Refusing to run as root: " + QFile::encodeName(folder.path()) +
                                      " can be changed by every account"))
                << said.constData();
            EXPECT_FALSE(folder.log().contains("Main window created"));
        } else {
            ASSERT_TRUE(folder.waitForLog("Main window created")) << p->readAllStandardError().constData();
            stop(p);
        }
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

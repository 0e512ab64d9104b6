// setup as a user meets it: `setup -p` builds "offline_setup" from a payload
// made by the 7zz CLI, `offline_setup /s d=<folder>` installs it, and the
// installed "uninstall" removes it. Everything happens under a temporary HOME,
// registry root and named-object folder. The installers are built from
// setup's test host, whose server groups are the test's: the usage records go
// to a closed loopback port unless a test starts a collector.
#include "FmTestSupport.h"
#include "SetupTestServer.h"
#include "SetupEntry.h"
#include "profile/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <unistd.h>

using setuptest::AppFileList;
using setuptest::Listing;
using setuptest::ReadFile;
using setuptest::WriteFile;

namespace {

const QString kEntry = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veskar");
const QString kLink = QStringLiteral("Fennmark Data Recovery");

// Runs a program with the test's environment; its exit code, -1 when it did not end.
int RunProgram(const QString &program, const QStringList &args, QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted() || !p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// The UI data with one string item's text replaced.
void SetItem(QByteArray *ui, const QByteArray &name, const QString &text)
{
    const QByteArray open = "<item name=\"" + name + "\">";
    const int at = ui->indexOf(open);
    ASSERT_GE(at, 0) << name.constData();
    const int end = ui->indexOf("</item>", at);
    ui->replace(at + open.size(), end - at - open.size(), text.toUtf8());
}

class SetupEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_ROOT(); // setup installs only into a folder that is root's alone
        FM_REQUIRE_TOOL("7zz");
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        setuptest::UseTemporaryUser(root);
        // No desktop session: setup runs its silent install without one.
        qunsetenv("DISPLAY");
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("QT_QPA_PLATFORM");
        qputenv("FM_NAMED_OBJECT_DIR", QFile::encodeName(root + "/named"));
        QDir().mkpath(root + "/named");

        // The payload: the main program (a program with a version record that
        // ends at once when setup starts it), nested folders, blanks,
        // non-ASCII names, a read-only file.
        src = root + "/src";
        const QString pack = root + "/pack";
        ASSERT_TRUE(setuptest::MakePayload(src, FM_WORKER_CHILD, pack + "/b64.7z"));
        ASSERT_TRUE(QFile::copy(pack + "/b64.7z", pack + "/a32.7z"));
        // The shipped UI data, with the usage records sent to a closed port.
        ui = ReadFile(FM_SHIPPED_UIDATA);
        SetItem(&ui, "Report_Url", "https://127.0.0.1:9/c");
        ASSERT_TRUE(WriteFile(pack + "/uidata.xml", ui));

        // `setup -p` writes offline_setup beside itself: a copy of setup's test
        // host in the test's folder, with one server group on a closed local port.
        qputenv("FM_SETUP_TEST_SERVER_GROUPS", "127.0.0.1,,127.0.0.1:9,sv");
        const QString bin = root + "/bin";
        QDir().mkpath(bin);
        ASSERT_TRUE(QFile::copy(FM_SETUP_TEST_HOST, bin + "/setup"));
        setupCopy = bin + "/setup";
        QByteArray out;
        ASSERT_EQ(RunProgram(bin + "/setup", {"-p", pack + "/a32.7z", pack + "/b64.7z", pack + "/uidata.xml"}, &out), 0)
            << out.toStdString();
        offline = bin + "/offline_setup";
        ASSERT_TRUE(QFileInfo(offline).isExecutable());
        target = root + "/t/fmdr";
    }

    void Install()
    {
        QByteArray out;
        ASSERT_EQ(RunProgram(offline, {"/s", "d=" + root + "/t"}, &out), 0) << out.toStdString();
    }

    QByteArray Dump()
    {
        QByteArray out;
        RunProgram(FM_REGTOOL, {"dump", kEntry, "--reg32"}, &out);
        return out;
    }

    // Root runs what the installation holds: its folders are root's alone.
    QTemporaryDir dir{fmtest::RootOnlyTemplate("endtoend")};
    QString root, src, offline, target, setupCopy;
    QByteArray ui;
};

TEST_F(SetupEndToEnd, OfflineInstallerInstallsSilently)
{
    Install();
    // Contents equal, modes kept.
    setuptest::ExpectSameFiles(src, target);
    // "AppData.ini": every item, then the links and the menu folder; the TmpFile entries.
    const QString ini = target + "/AppData.ini";
    const QString desktop = root + "/home/Desktop/" + kLink + ".desktop";
    const QString menuFolder = root + "/home/.local/share/applications/" + kLink;
    const QString menu = menuFolder + "/" + kLink + ".desktop";
    const QStringList app = AppFileList(ini);
    const QStringList outside = setuptest::MadeOutside(root, kLink, target);
    ASSERT_GE(app.size(), outside.size());
    EXPECT_EQ(app.mid(app.size() - outside.size()), outside) << app.join('\n').toStdString();
    QStringList items = app.mid(0, app.size() - outside.size());
    for (QString &p : items)
        p = QDir(target).relativeFilePath(p);
    items.sort();
    EXPECT_EQ(items, Listing(src));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(fmplat::profile::GetString("TmpFile", QStringLiteral("F_%1").arg(i), QString(), ini).isEmpty()) << i;

    // The uninstall entry as the registry tool shows it.
    const QString dump = QString::fromUtf8(Dump());
    // "UninstallString" holds the quoted path (the dump escapes the quotes);
    // "DisplayVersion" is the main program's version record with dots.
    EXPECT_TRUE(dump.contains(QStringLiteral("\"UninstallString\"=\"\\\"%1/uninstall\\\"\"").arg(target)))
        << dump.toStdString();
    EXPECT_TRUE(QRegularExpression("\"DisplayVersion\"=\"\\d+(\\.\\d+)+\"").match(dump).hasMatch()) << dump.toStdString();
    EXPECT_TRUE(dump.contains(QStringLiteral("\"DisplayIcon\"=\"%1/Veskar\"").arg(target))) << dump.toStdString();
    EXPECT_TRUE(QFileInfo(target + "/uninstall").isExecutable());
    EXPECT_EQ(fmtest::Sha256OfFile(target + "/uninstall"), fmtest::Sha256OfFile(offline));
    for (const QString &link : {desktop, menu}) {
        ASSERT_TRUE(QFileInfo::exists(link)) << link.toStdString();
        if (fmtest::HaveTool("desktop-file-validate")) {
            QByteArray out;
            EXPECT_EQ(fmtest::Run("desktop-file-validate", {link}, &out), 0) << out.toStdString();
        }
    }
    // The install identifiers are kept in the folder.
    EXPECT_TRUE(QFileInfo::exists(target + "/fm_user_data.ini"));
}

TEST_F(SetupEndToEnd, InstalledUninstallerLeavesNothingAndTouchesNothingElse)
{
    Install();
    ASSERT_TRUE(QFileInfo::exists(target + "/uninstall"));
    // Beside the folder, a link to a folder outside it, and entries planted in the list.
    ASSERT_TRUE(WriteFile(root + "/t/beside.txt", "beside"));
    ASSERT_TRUE(WriteFile(root + "/outside/target.txt", "target"));
    ASSERT_EQ(::symlink(QFile::encodeName(root + "/outside").constData(),
                        QFile::encodeName(target + "/lib/link-to-outside").constData()), 0);
    const QString ini = target + "/AppData.ini";
    QStringList list = AppFileList(ini);
    list << target + "/lib/link-to-outside" << root + "/outside/target.txt" << "/" << root + "/t/beside.txt"
         << root + "/home/Desktop";
    // Rewritten with the planted entries, in the file's own format.
    QStringList lines{"[AppFileList]"};
    for (int i = 0; i < list.size(); ++i)
        lines << QStringLiteral("F_%1=%2").arg(i).arg(list[i]);
    ASSERT_TRUE(WriteFile(ini, lines.join('\n').toUtf8() + '\n'));
    ASSERT_EQ(AppFileList(ini), list);

    QByteArray out;
    EXPECT_EQ(RunProgram(target + "/uninstall", {"/s"}, &out), 0) << out.toStdString();

    EXPECT_FALSE(QFileInfo::exists(target)) << Listing(target).join(' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + "/home/Desktop/" + kLink + ".desktop"));
    EXPECT_FALSE(QFileInfo::exists(root + "/home/.local/share/applications/" + kLink));
    EXPECT_FALSE(QString::fromUtf8(Dump()).contains("UninstallString"));
    EXPECT_EQ(ReadFile(root + "/t/beside.txt"), QByteArray("beside"));
    EXPECT_EQ(ReadFile(root + "/outside/target.txt"), QByteArray("target"));
    EXPECT_TRUE(QFileInfo(root + "/home/Desktop").isDir());
    EXPECT_TRUE(QFileInfo(root + "/home/.local/share/applications").isDir());
    EXPECT_TRUE(QFileInfo::exists(offline)); // the installer that was run stays
}

// A live system's root is an overlay whose upper layer is another file
// system (a tmpfs over a read-only image): its folders report the overlay's
// device, its files that of the layer they come from. The installed
// uninstaller, run where the installation's folder lies on such an overlay
// (in a mount namespace of the test's own, the installation itself its
// lower layer), removes the folder whole; a file system really mounted
// below the folder stays as it is, with the folders that hold it.
TEST_F(SetupEndToEnd, OnAnOverlayTheUninstallerRemovesItsFolderButNoMountBelowIt)
{
    FM_REQUIRE_TOOL("unshare");
    if (!ReadFile("/proc/filesystems").contains("\toverlay\n"))
        GTEST_SKIP() << "the kernel has no overlay file system: skipped";
    Install();
    ASSERT_TRUE(QFileInfo::exists(target + "/uninstall"));
    const QString upper = root + "/upper";
    ASSERT_TRUE(QDir().mkpath(upper));
    ASSERT_TRUE(QDir().mkpath(target + "/mounted"));
    // Every mount below lives and dies with the namespace of this shell.
    const QString script = QStringLiteral(
        "set -e\n"
        "mount -t tmpfs fmtest-private \"$1\"\n"
        "mkdir \"$1/u\" \"$1/w\"\n"
        "mount -t overlay fmtest-private -o \"lowerdir=$2,upperdir=$1/u,workdir=$1/w\" \"$2\"\n"
        "mount -t tmpfs fmtest-private \"$3/mounted\"\n"
        "echo kept > \"$3/mounted/file\"\n"
        "set +e\n"
        "\"$3/uninstall\" /s\n"
        "echo \"uninstall=$?\"\n"
        "ls -A \"$3\" | sed 's/^/left=/'\n"
        "cat \"$3/mounted/file\"\n");
    QByteArray out;
    const int code = fmtest::Run("unshare", {"--mount", "--propagation", "private", "--", "sh", "-c", script, "sh",
                                             upper, root + "/t", target},
                                 &out);
    ASSERT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains("uninstall=0\n")) << out.toStdString();
    QStringList left;
    for (const QByteArray &line : out.split('\n'))
        if (line.startsWith("left="))
            left << QString::fromUtf8(line.mid(5));
    EXPECT_EQ(left, QStringList{"mounted"}) << "the uninstaller left more than the mount point: " << out.toStdString();
    EXPECT_TRUE(out.contains("kept\n")) << "the file system mounted below was touched: " << out.toStdString();
    EXPECT_FALSE(QString::fromUtf8(Dump()).contains("UninstallString"));
}

// Installing again silently over an installation whose program runs: nobody is
// asked, the running program is ended, the folder holds the new install.
TEST_F(SetupEndToEnd, SilentReinstallEndsTheProgramRunningFromTheFolder)
{
    Install();
    ASSERT_TRUE(QFile::copy("/bin/sleep", target + "/sleeper"));
    QProcess running;
    running.start(target + "/sleeper", {"60"});
    ASSERT_TRUE(running.waitForStarted());
    // Replaced, not written over: the main program setup started after the
    // first install may still be running, and a running program's file
    // cannot be opened for writing.
    ASSERT_TRUE(QFile::remove(target + "/Veskar"));
    ASSERT_TRUE(WriteFile(target + "/Veskar", "changed"));
    Install();
    EXPECT_TRUE(running.waitForFinished(10000));
    EXPECT_EQ(fmtest::Sha256OfFile(target + "/Veskar"), fmtest::Sha256OfFile(src + "/Veskar"));
    EXPECT_TRUE(QFileInfo::exists(target + "/uninstall"));
}

// An installer that carries only its UI data downloads the payload the UI data
// names, checks its size and SHA-256, reports to the collector and opens the
// configuration's address once the install succeeded; a wrong digest unpacks
// nothing and opens nothing.
TEST_F(SetupEndToEnd, DownloadInstallChecksThePayloadReportsAndOpensTheConfiguredAddress)
{
    FM_REQUIRE_TOOL("openssl");
    FM_REQUIRE_TOOL("python3");
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    const QString srv = root + "/srv";
    QDir().mkpath(srv);
    ASSERT_TRUE(QFile::copy(root + "/pack/b64.7z", srv + "/app.7z"));
    ASSERT_TRUE(WriteFile(srv + "/config.json",
                          R"({"resp_common":{"ret":0,"msg":"ok"},"data":{"display":{"silent_install":"",)"
                          R"("url_opened_after_installation":"https://example.org/welcome"}}})"));
    setuptest::HttpsServer server(srv);
    ASSERT_TRUE(server.ok());
    // The one server group collects on the test's server.
    qputenv("FM_SETUP_TEST_SERVER_GROUPS", QStringLiteral("127.0.0.1,,127.0.0.1:%1,sv").arg(server.port()).toUtf8());
    const QByteArray payload = ReadFile(srv + "/app.7z");
    const QString shellRecord = root + "/shell.jsonl";
    qputenv("FM_SHELL_RECORD", shellRecord.toUtf8());

    for (const bool goodDigest : {false, true}) {
        QFile::remove(shellRecord);
        QDir(root + "/t").removeRecursively();
        QByteArray data = ui;
        for (const char *bits : {"32", "64"}) {
            SetItem(&data, QByteArray("APP_URL_") + bits, server.url("/files/app.7z"));
            SetItem(&data, QByteArray("APP_SIZE_") + bits, QString::number(payload.size()));
            SetItem(&data, QByteArray("APP_SHA256_") + bits,
                    QString::fromLatin1(goodDigest ? fmtest::Sha256(payload) : fmtest::Sha256("other")));
        }
        SetItem(&data, "Report_Url", server.url("/c"));
        SetItem(&data, "Config_Url", server.url("/abtesting/config/get"));
        ASSERT_TRUE(WriteFile(root + "/pack/download_uidata.xml", data));
        QFile::remove(offline);
        QByteArray out;
        ASSERT_EQ(RunProgram(setupCopy, {"-p", root + "/pack/download_uidata.xml"}, &out), 0) << out.toStdString();

        const int code = RunProgram(offline, {"/s", "d=" + root + "/t"}, &out);
        const QString shell = QString::fromUtf8(ReadFile(shellRecord));
        if (!goodDigest) {
            EXPECT_EQ(code, 1) << out.toStdString();
            EXPECT_TRUE(out.contains("Download installation package failed")) << out.toStdString();
            EXPECT_FALSE(QFileInfo::exists(target + "/Veskar"));
            EXPECT_FALSE(QFileInfo::exists(target + "/uninstall"));
            EXPECT_FALSE(shell.contains("example.org")) << shell.toStdString();
            continue;
        }
        ASSERT_EQ(code, 0) << out.toStdString();
        EXPECT_EQ(fmtest::Sha256OfFile(target + "/lib/deep er/data.bin"),
                  fmtest::Sha256OfFile(src + "/lib/deep er/data.bin"));
        EXPECT_FALSE(QFileInfo::exists(target + "/app.7z")); // the download goes once unpacked
        EXPECT_TRUE(shell.contains("https://example.org/welcome")) << shell.toStdString();
        QStringList paths;
        for (const QJsonObject &r : server.requests())
            paths << r.value("path").toString();
        EXPECT_TRUE(paths.contains("/abtesting/config/get")) << paths.join(' ').toStdString();
        EXPECT_GE(paths.count("/c"), 1) << paths.join(' ').toStdString();
        EXPECT_TRUE(paths.filter(QRegularExpression("^/files/app\\.7z\\?t=\\d+$")).size() >= 1)
            << paths.join(' ').toStdString();
    }
    qunsetenv("FM_SHELL_RECORD");
}

// The server group of the usage records and the configuration request: with
// nothing remembered beside the installer, the group whose first host
// answers first wins the race (group 0's first host does not resolve), its
// collector host takes the place of the report address's host, and the
// installation remembers the group ("svridx") for the installed programs. A
// group remembered beside the installer is taken without a race.
TEST_F(SetupEndToEnd, ServerGroupRaceSendsTheReportsToTheWinnerAndTheInstallationKeepsIt)
{
    FM_REQUIRE_TOOL("openssl");
    FM_REQUIRE_TOOL("python3");
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    QDir().mkpath(root + "/srv");
    setuptest::HttpsServer server(root + "/srv");
    ASSERT_TRUE(server.ok());
    qputenv("FM_SETUP_TEST_SERVER_GROUPS",
            QStringLiteral("nohost.invalid,,nohost.invalid,sv;127.0.0.1,,127.0.0.1:%1,jb").arg(server.port()).toUtf8());
    // A collector address whose host is none of the groups'.
    QByteArray data = ui;
    SetItem(&data, "Report_Url", "https://collector.invalid/c");
    ASSERT_TRUE(WriteFile(root + "/pack/groups_uidata.xml", data));
    QFile::remove(offline);
    QByteArray out;
    ASSERT_EQ(RunProgram(setupCopy, {"-p", root + "/pack/a32.7z", root + "/pack/b64.7z", root + "/pack/groups_uidata.xml"},
                         &out),
              0)
        << out.toStdString();

    struct Case {
        const char *remembered; // "svridx" beside the installer; null: none
        const char *chosen;     // "svridx" of the installation
        bool reportsToServer;   // group 1's collector got the records
    } cases[] = {{nullptr, "1", true}, {"0", "0", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.remembered ? c.remembered : "nothing remembered");
        QFile::remove(root + "/bin/fm_user_data.ini");
        if (c.remembered) {
            ASSERT_TRUE(WriteFile(root + "/bin/fm_user_data.ini", QByteArray("[General]\nsvridx=") + c.remembered + "\n"));
        }
        const int before = int(server.requests().size());
        ASSERT_EQ(RunProgram(offline, {"/s", "d=" + root + "/t"}, &out), 0) << out.toStdString();
        EXPECT_EQ(setup::GetUserDataValue(target, "svridx"), QString::fromLatin1(c.chosen));
        QStringList paths;
        for (const QJsonObject &r : server.requests().mid(before))
            paths << r.value("path").toString();
        EXPECT_EQ(paths.contains("/c"), c.reportsToServer) << paths.join(' ').toStdString();
        // Nothing is stored beside the installer.
        EXPECT_EQ(ReadFile(root + "/bin/fm_user_data.ini"),
                  c.remembered ? QByteArray("[General]\nsvridx=") + c.remembered + "\n" : QByteArray());
    }
}

} // namespace

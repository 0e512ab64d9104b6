// The install worker and the removal in a temporary HOME (XDG folders), a
// temporary file-backed registry and a temporary install folder, with a
// payload made by 7zz and served by a loopback HTTPS server for downloads.
#include "BootUnit.h"
#include "CFileVersionInfo.h"
#include "FmTestSupport.h"
#include "InstallId.h"
#include "InstallWorker.h"
#include "PreviewAccount.h"
#include "SetupTestServer.h"
#include "profile/Profile.h"
#include "system/Elevation.h"
#include "system/TrustedFile.h"
#include "registry/RegKey.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <csignal>
#include <sys/stat.h>
#include <thread>

using namespace setup;
using setuptest::AppFileList;
using setuptest::Listing;
using setuptest::ReadFile;
using setuptest::WriteFile;
namespace reg = fmplat::reg;

namespace {

// Tests open this key to tell an installed state from an uninstalled one: kErrorSuccess means the
// entry exists, kErrorFileNotFound that it was never written or has been removed.
const QString kUninstallKey = QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Veskar");
// WorkerChild.cpp sets the same text as its application and link name. Keep the two equal, or the
// killed-install test looks for a desktop file the child would never have made and passes without
// checking anything.
const QString kLink = QStringLiteral("Fennmark Test");




// The "AppFileList" entries as a reader of the profile file sees them.
struct Step {
    // One call of the report callback. The tests read a failed download as step 4 with error 3 and
    // a non-empty message; step 4 also occurs in a successful run, so the step alone does not mean
    // failure.
    int step, error, sub;
    QString message;
};

// Gives each test its own root folder, payload archive and empty install folder. Tests change the
// options that Options() returns, run InstallWorker on them and then look at the disk, the
// registry and the recorded steps.
class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("7zz");
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        // This has to come before the worker or a removal runs: the tests expect the desktop, the
        // menu, the systemd units and the polkit actions below root, and this call sets that up.
        setuptest::UseTemporaryUser(root);
        // The payload: the main program (a real program with a version
        // record), nested folders, blanks, non-ASCII, a read-only file.
        payloadFile = root + "/srv/app.7z";
        // FM_WORKER_CHILD goes in as the main program, which is why later checks compare the
        // digest of the installed Veskar with that file.
        ASSERT_TRUE(setuptest::MakePayload(root + "/src", FM_WORKER_CHILD, payloadFile));
        // The archive is kept in memory as well: the embedded install hands out these bytes, and
        // the download tests take the expected size and SHA-256 from them.
        payload = ReadFile(payloadFile);
        target = root + "/t/fmdr";
        QDir().mkpath(target);
    }

    // Builds the options for an embedded or a download install. The report callback holds a
    // pointer to the fixture, so the options must not outlive the test. names.regKey is not set
    // and keeps its default.
    InstallOptions Options(bool embedded)
    {
        InstallOptions o;
        o.installPath = target;
        o.names.appName = o.names.linkName = kLink;
        o.names.companyName = QStringLiteral("Fennmark");
        // This program is what the installation gets as its uninstaller; the embedded install test
        // compares the digests of the two files.
        o.setupPath = FM_WORKER_CHILD;
        o.downloadFailText = QStringLiteral("Download installation package failed");
        o.unzipFailText = QStringLiteral("Unzip failed, error code:");
        o.unpackPauseMs = 0;
        o.minimumShowMs = 0;
        // The lock lets the callback append from whichever thread the worker reports on. Tests
        // look at steps once InstallWorker has returned.
        o.report = [this](int step, int error, int sub, const QString &message) {
            std::lock_guard<std::mutex> lock(stepsLock);
            steps.push_back({step, error, sub, message});
        };
        const QByteArray bytes = embedded ? payload : QByteArray();
        // Only one resource id yields the payload; another id clears the output and returns false.
        // With embedded false the bytes are empty, so the call fails for every id, and the
        // download tests then rely on payloadUrl.
        o.loadPayload = [bytes](uint32_t id, QByteArray *out) {
            *out = id == 143 ? bytes : QByteArray();
            return !out->isEmpty();
        };
        return o;
    }

    // Root runs what the installation holds: its folders are root's alone.
    QTemporaryDir dir{fmtest::RootOnlyTemplate("worker")};
    QString root, target, payloadFile;
    QByteArray payload;
    std::mutex stepsLock;
    std::vector<Step> steps;
};

TEST_F(WorkerTest, EmbeddedInstallPlacesRecordsAndRegistersEverything)
{
    FM_REQUIRE_ROOT(); // root-run entries only for a path that is root's alone
    WorkerProgress progress;
    EXPECT_EQ(InstallWorker(Options(true), &progress), 1);
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    EXPECT_EQ(progress.finished.load(), 1);
    EXPECT_EQ(progress.unpackPercent.load(), 100u);

    // Contents and modes equal the payload's source.
    const QString src = root + "/src";
    // Compares the unpacked tree with the folder the archive was made from. The further checks
    // cover what the worker adds around those files.
    setuptest::ExpectSameFiles(src, target);
    // The list: every item, then the links and the menu folder; the four TmpFile entries.
    const QString ini = target + "/AppData.ini";
    QStringList app = AppFileList(ini);
    const QString desktop = root + "/home/Desktop/" + kLink + ".desktop";
    const QString menuFolder = root + "/home/.local/share/applications/" + kLink;
    const QString menu = menuFolder + "/" + kLink + ".desktop";
    // The entries made outside the payload, in the order the record must list them. They are
    // expected as the tail of AppFileList, after the unpacked items.
    const QStringList outside = setuptest::MadeOutside(root, kLink, target);
    // Stops the test before the subtraction below could give a negative start position for mid().
    ASSERT_GE(app.size(), outside.size());
    EXPECT_EQ(app.mid(app.size() - outside.size()), outside) << app.join('\n').toStdString();
    QStringList items = app.mid(0, app.size() - outside.size());
    // The record holds absolute paths while Listing gives relative ones. Stripping the folder and
    // sorting makes the two comparable whatever order the items were unpacked in.
    for (QString &p : items)
        p = QDir(target).relativeFilePath(p);
    items.sort();
    EXPECT_EQ(items, Listing(src));
    EXPECT_EQ(fmplat::profile::GetString("TmpFile", "F_0", QString(), ini), "\\upwellupdatedfile.txt");
    EXPECT_EQ(fmplat::profile::GetString("TmpFile", "F_3", QString(), ini), "\\update");

    // The uninstall entry, the shortcuts and the uninstaller.
    reg::RegKey key;
    ASSERT_EQ(key.Open(reg::Hive::LocalMachine, kUninstallKey), reg::kErrorSuccess);
    QString value;
    key.QueryString("UninstallString", &value);
    EXPECT_EQ(value, "\"" + target + "/uninstall\"");
    key.QueryString("DisplayIcon", &value);
    EXPECT_EQ(value, target + "/Veskar");
    key.QueryString("DisplayVersion", &value);
    CFileVersionInfo own;
    ASSERT_TRUE(own.Create(QString(FM_WORKER_CHILD)));
    // The version resource separates its parts with commas, the registry value with dots, so
    // 1,2,3,4 would be stored as 1.2.3.4. The pattern on the next line also rejects an empty
    // value, which this comparison would accept if both sides were empty.
    EXPECT_EQ(value, own.GetFileVersion().replace(',', '.'));
    EXPECT_TRUE(QRegularExpression("^\\d+(\\.\\d+)+$").match(value).hasMatch()) << value.toStdString();
    EXPECT_EQ(FindInstalledDir("Veskar"), target);
    EXPECT_TRUE(QFileInfo(target + "/uninstall").isExecutable());
    EXPECT_EQ(fmtest::Sha256OfFile(target + "/uninstall"), fmtest::Sha256OfFile(FM_WORKER_CHILD));
    for (const QString &link : {desktop, menu}) {
        ASSERT_TRUE(QFileInfo::exists(link));
        if (fmtest::HaveTool("desktop-file-validate")) {
            QByteArray out;
            EXPECT_EQ(fmtest::Run("desktop-file-validate", {link}, &out), 0) << out.toStdString();
        }
    }
    std::vector<int> order;
    for (const Step &s : steps)
        order.push_back(s.step);
    // An embedded install reports each of these steps once and in this order, so a repeated or
    // missing step fails here too.
    EXPECT_EQ(order, (std::vector<int>{3, 4, 5, 6}));
}

// Adds hostile and odd entries to the install record, then checks that the removal takes away the
// whole installation but follows no entry or link out of it.
TEST_F(WorkerTest, RemovalLeavesNothingAndTouchesNothingElse)
{
    WorkerProgress progress;
    InstallWorker(Options(true), &progress);
    ASSERT_EQ(progress.succeeded.load(), 1);
    // Beside the folder, a link target outside it, and planted entries.
    ASSERT_TRUE(WriteFile(root + "/t/beside.txt", "beside"));
    ASSERT_TRUE(WriteFile(root + "/outside/target.txt", "target"));
    // The link lies inside the installation and must go, or its folder could not be emptied. The
    // folder it points to must keep its file, so the removal may delete the link but not walk
    // through it.
    ASSERT_EQ(::symlink(QFile::encodeName(root + "/outside").constData(),
                        QFile::encodeName(target + "/lib/link-to-outside").constData()), 0);
    const QString ini = target + "/AppData.ini";
    QStringList list = AppFileList(ini);
    // Only the first planted entry belongs to the installation. The entry with ".." begins with
    // the install folder's path, so a plain prefix comparison would accept it although it resolves
    // to t/beside.txt. The Desktop entry names a folder that holds the shortcut but is not part of
    // the installation.
    list << target + "/lib/link-to-outside" << root + "/outside/target.txt" << "/" << root + "/t/beside.txt"
         << target + "/../beside.txt" << root + "/home/Desktop";
    ASSERT_TRUE(WriteInstallRecord(ini, list));
    // This file is not in AppFileList, so the install folder can only disappear if the removal
    // handles the TmpFile section as well.
    ASSERT_TRUE(WriteFile(target + "/upwell.log", "log")); // a TmpFile entry

    QStringList skipped;
    // The callback refers to the local list, so it is taken out again below, before that list goes
    // out of scope.
    SetRemovalLog([&](const QString &line) { skipped << line; });
    RemovalProgress removal;
    RemoveInstallation(target, Options(true).names, &removal);
    EXPECT_EQ(removal.finished.load(), 1);
    // Refused entries count as processed too; otherwise the progress page would stop short of its
    // end whenever an entry is skipped.
    EXPECT_EQ(removal.processed.load(), removal.total.load());
    // The second half of an uninstall. The test expects the install folder to be gone only after
    // both calls, in this order.
    FinishSelfRemoval(target, Options(true).names);
    SetRemovalLog(nullptr);

    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(root + "/home/Desktop/" + kLink + ".desktop"));
    EXPECT_FALSE(QFileInfo::exists(root + "/home/.local/share/applications/" + kLink));
    reg::RegKey key;
    EXPECT_EQ(key.Open(reg::Hive::LocalMachine, kUninstallKey), reg::kErrorFileNotFound);
    EXPECT_EQ(ReadFile(root + "/t/beside.txt"), QByteArray("beside"));
    EXPECT_EQ(ReadFile(root + "/outside/target.txt"), QByteArray("target"));
    EXPECT_TRUE(QFileInfo(root + "/home/Desktop").isDir());
    EXPECT_GE(skipped.filter("outside the installation").size(), 4) << skipped.join('\n').toStdString();
}

TEST_F(WorkerTest, TheBootUnitComesWithTheInstallationAndGoesWithIt)
{
    FM_REQUIRE_ROOT(); // root-run entries only for a path that is root's alone
    // Units go to a folder of the test (UseTemporaryUser), never the machine's.
    WorkerProgress progress;
    InstallWorker(Options(true), &progress);
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    // The first path is the unit file itself, the second the symbolic link that goes with it.
    const QStringList unit = BootUnitPaths(target);
    ASSERT_EQ(unit.size(), 2);
    EXPECT_TRUE(ReadFile(unit[0]).contains("ExecStart=\"" + QFile::encodeName(target) + "/upwell\" -bootpending"));
    EXPECT_TRUE(QFileInfo(unit[1]).isSymLink());
    const QStringList recorded = AppFileList(target + "/AppData.ini");
    // Both paths must be in the install record, since they lie outside the install folder and
    // deleting that folder would leave them behind.
    EXPECT_TRUE(recorded.contains(unit[0]) && recorded.contains(unit[1])) << recorded.join('\n').toStdString();

    RemovalProgress removal;
    RemoveInstallation(target, Options(true).names, &removal);
    EXPECT_FALSE(QFileInfo::exists(unit[0]));
    // exists() follows links and would call a leftover link to the deleted unit missing.
    // isSymLink() looks at the link itself.
    EXPECT_FALSE(QFileInfo(unit[1]).isSymLink());
}

// The installed main program gets its own polkit action naming its exact
// path; the removal takes that one away again and never another
// installation's (a development build, another installation beside it).
TEST_F(WorkerTest, TheDiskRightsActionNamesTheInstalledProgramAndGoesWithIt)
{
    FM_REQUIRE_ROOT(); // root-run entries only for a path that is root's alone
    const QString other = fmplat::PolkitPolicyPath("/opt/other/Veskar");
    // Makes sure the policy path points into the test's folder before anything is written there,
    // so the machine's own polkit actions stay untouched.
    ASSERT_TRUE(other.startsWith(root + "/polkit-actions/")) << other.toStdString();
    ASSERT_TRUE(WriteFile(other, fmplat::PolkitPolicyText("/opt/other/Veskar").toUtf8()));
    WorkerProgress progress;
    InstallWorker(Options(true), &progress);
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    // The action carries the path with its links resolved. The expected name is built the same
    // way, so the test also holds when the temporary folder is reached through a link.
    const QString program = QFileInfo(target).canonicalFilePath() + "/Veskar";
    const QString policy = fmplat::PolkitPolicyPath(program);
    ASSERT_NE(policy, other);
    QString why;
    EXPECT_TRUE(fmplat::PolkitActionInstalled(target + "/Veskar", &why)) << why.toStdString();
    EXPECT_EQ(fmplat::PolkitActionProgram(policy), program);
    const QByteArray text = ReadFile(policy);
    EXPECT_TRUE(text.contains("<action id=\"" + fmplat::PolkitActionId(program).toUtf8() + "\">")) << text.constData();
    EXPECT_TRUE(fmplat::PolkitActionId(program).startsWith("org.fennmark.veskar.run."));
    EXPECT_TRUE(text.contains("org.freedesktop.policykit.exec.allow_gui")) << "keeps the display";
    // Neither the group nor other accounts may write the policy, because it decides which program
    // may be run as root.
    EXPECT_EQ(QFileInfo(policy).permissions() & (QFile::WriteGroup | QFile::WriteOther), 0);
    EXPECT_EQ(fmplat::PolkitActionProgram(other), "/opt/other/Veskar") << "the other action stays as it was";

    RemovalProgress removal;
    RemoveInstallation(target, Options(true).names, &removal);
    EXPECT_FALSE(QFileInfo::exists(policy));
    EXPECT_EQ(fmplat::PolkitActionProgram(other), "/opt/other/Veskar");
}

// A folder another account could change gets neither the polkit action nor
// the boot unit: root would run whatever that account put there.
TEST_F(WorkerTest, AFolderAnotherAccountCouldChangeGetsNoRootRunEntries)
{
    FM_REQUIRE_ROOT(); // root-run entries only for a path that is root's alone
    ASSERT_TRUE(QDir().mkpath(target));
    // The parent is opened up, not the install folder itself: whoever may write to the parent can
    // rename fmdr and put another folder in its place. The check therefore has to cover every
    // folder on the way to the program.
    ASSERT_EQ(::chmod(QFile::encodeName(root + "/t").constData(), 0777), 0);
    WorkerProgress progress;
    InstallWorker(Options(true), &progress);
    // The installation still succeeds; only the entries that root would run are left out.
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    QString why;
    EXPECT_FALSE(fmplat::IsRootOnlyPath(target + "/Veskar", &why));
    EXPECT_TRUE(why.contains(root + "/t can be changed by every account")) << why.toStdString();
    EXPECT_FALSE(QFileInfo::exists(fmplat::PolkitPolicyPath(target + "/Veskar")));
    EXPECT_TRUE(QDir(root + "/systemd").entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(fmplat::PolkitActionInstalled(target + "/Veskar", &why));
    ::chmod(QFile::encodeName(root + "/t").constData(), 0755);
}

// Whether the last installation is gone is judged from every uninstall entry
// of the machine, also one of an older version that never listed itself as
// a user of the preview account: uninstalling this installation beside it
// keeps the machine's install identifier (and the account).
TEST_F(WorkerTest, AnInstallationOnlyItsUninstallEntryNamesStillCounts)
{
    const QString older = root + "/older/fmdr";
    ASSERT_TRUE(QDir().mkpath(older));
    {
        reg::RegKey key;
        ASSERT_EQ(key.Create(reg::Hive::LocalMachine,
                             QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Fennmark Older")),
                  reg::kErrorSuccess);
        // The folder is derived from this quoted command by dropping the file name. No uninstaller
        // is created there, so the entry and an existing folder are enough to count as an
        // installation.
        ASSERT_EQ(key.SetString("UninstallString", "\"" + older + "/uninstall\""), reg::kErrorSuccess);
    }
    WorkerProgress progress;
    InstallWorker(Options(true), &progress);
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    QString id;
    // Reads the identifier while both installations exist, to compare it with the one read after
    // the removal.
    ASSERT_TRUE(GetInstallUuid(&id));
    QStringList folders = InstalledFolders();
    folders.sort();
    EXPECT_EQ(folders, (QStringList{older, target}));

    RemovalProgress removal;
    RemoveInstallation(target, Options(true).names, &removal);
    FinishSelfRemoval(target, Options(true).names);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(InstalledFolders(), QStringList{older});
    EXPECT_FALSE(NoInstallationLeft()) << "the older installation is still there";
    QString after;
    ASSERT_TRUE(GetInstallUuid(&after));
    EXPECT_EQ(after, id) << "the machine keeps its install identifier";

    // An entry whose folder is gone names no installation.
    ASSERT_TRUE(QDir(root + "/older").removeRecursively());
    // The older entry is still in the registry here; only its folder was deleted. The list must
    // therefore check the disk and not just the entries.
    EXPECT_TRUE(InstalledFolders().isEmpty());
}

// The uninstaller removes the uninstall entry only when it names this
// installation: as installed, or through a link only root could have made;
// not when the entry names a folder another account controls that a link
// of that account's leads here from.
TEST_F(WorkerTest, TheUninstallEntryGoesOnlyWhenItNamesThisInstallationWithoutTheUsersLinks)
{
    FM_REQUIRE_ROOT(); // a folder of root's alone
    const QString open = root + "/open";
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 01777), 0); // any account may put a link there
    // This link and the next lead to the same folder and differ only in who could have made them:
    // open is writable by every account, root is not.
    ASSERT_EQ(::symlink(QFile::encodeName(root + "/t").constData(), QFile::encodeName(open + "/t").constData()), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(root + "/t").constData(), QFile::encodeName(root + "/roots").constData()), 0);
    const struct {
        QString named; // the folder the entry names
        bool removed;
    } cases[] = {{target, true}, {root + "/roots/fmdr", true}, {open + "/t/fmdr", false}};
    // Each round installs afresh because the removal before it took the files away. The entry is
    // then rewritten to name the folder by another path: target and roots/fmdr lose their entry,
    // open/t/fmdr keeps it.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        WorkerProgress progress;
        InstallWorker(Options(true), &progress);
        ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
        ASSERT_TRUE(WriteUninstallEntry(Options(true).names, c.named));
        // Confirms that the folder is read back as written, with links unresolved, so the removal
        // really has to judge the link.
        ASSERT_EQ(FindInstalledDir(Options(true).names.regKey), c.named);
        RemovalProgress removal;
        RemoveInstallation(target, Options(true).names, &removal);
        EXPECT_EQ(FindInstalledDir(Options(true).names.regKey).isEmpty(), c.removed);
        // The entry survives the removal in the last case, so it is deleted here and no case
        // leaves one behind.
        DeleteUninstallEntry(Options(true).names.regKey);
    }
}

TEST_F(WorkerTest, DownloadInstallAppendsTimeAndChecksThePayload)
{
    FM_REQUIRE_TOOL("openssl");
    FM_REQUIRE_TOOL("python3");
    // The loopback server's certificate is checked against this CA file, so it must be set before
    // the worker opens its connection.
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    setuptest::HttpsServer server(root + "/srv");
    ASSERT_TRUE(server.ok());
    InstallOptions o = Options(false);
    o.payloadUrl = server.url("/files/app.7z");
    o.payloadSize = payload.size();
    o.payloadSha256 = fmtest::Sha256(payload);
    WorkerProgress progress;
    InstallWorker(o, &progress);
    ASSERT_EQ(progress.succeeded.load(), 1) << progress.Error().toStdString();
    EXPECT_EQ(fmtest::Sha256OfFile(target + "/Veskar"), fmtest::Sha256OfFile(FM_WORKER_CHILD));
    // The archive is only a means to the installation and must not remain among the installed
    // files.
    EXPECT_FALSE(QFileInfo::exists(target + "/app.7z"));
    const QString path = server.requests().last().value("path").toString();
    // Ten digits fit a Unix time in seconds, such as 1700000000. The worker appends it to the
    // address, which itself has no query.
    EXPECT_TRUE(QRegularExpression("^/files/app\\.7z\\?t=\\d{10}$").match(path).hasMatch()) << path.toStdString();
}

// A download whose size or SHA-256 is not known could not be checked: it is
// not even fetched, nothing is unpacked, and the page says why.
TEST_F(WorkerTest, DownloadWithoutSizeOrDigestIsRefusedBeforeAnythingIsFetched)
{
    FM_REQUIRE_TOOL("openssl");
    FM_REQUIRE_TOOL("python3");
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    setuptest::HttpsServer server(root + "/srv");
    ASSERT_TRUE(server.ok());
    struct Case {
        const char *name;
        bool url, size, digest;
    } cases[] = {{"no digest", true, true, false}, {"no size", true, false, true}, {"no address", false, true, true}};
    // Each case leaves out exactly one of the address, the size and the digest, so each is shown
    // to be required by itself.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        InstallOptions o = Options(false);
        o.payloadUrl = c.url ? server.url("/files/app.7z") : QString();
        o.payloadSize = c.size ? payload.size() : -1;
        o.payloadSha256 = c.digest ? fmtest::Sha256(payload) : QByteArray();
        // A text of its own tells this refusal apart from a failed download, which shows
        // downloadFailText.
        o.uncheckedText = QStringLiteral("This installer cannot check the download");
        WorkerProgress progress;
        InstallWorker(o, &progress);
        EXPECT_EQ(progress.succeeded.load(), 0);
        EXPECT_EQ(progress.Error(), o.uncheckedText);
        // The install record is already there when the download is refused, so it is the one file
        // expected in the folder.
        EXPECT_EQ(Listing(target), QStringList{"AppData.ini"});
        EXPECT_TRUE(server.requests().isEmpty()) << "nothing was fetched";
        std::lock_guard<std::mutex> lock(stepsLock);
        // The run must end with the failed step 4: reports of step 5 or 6 would mean that it went
        // on to unpack.
        ASSERT_EQ(steps.size(), 2u);
        EXPECT_EQ(steps[1].step, 4);
        EXPECT_EQ(steps[1].error, 3);
    }
}

TEST_F(WorkerTest, FailedDownloadsUnpackNothing)
{
    FM_REQUIRE_TOOL("openssl");
    FM_REQUIRE_TOOL("python3");
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    // Shortens the wait for the stalled server to two seconds. The variable belongs to the whole
    // process, so it is unset at the end of the test.
    qputenv("FM_SETUP_HTTP_STALL_SECONDS", "2");
    setuptest::HttpsServer server(root + "/srv");
    setuptest::HttpsServer stopped(root + "/srv");
    ASSERT_TRUE(server.ok() && stopped.ok());
    // The address is taken while the server still runs and used after Stop(), so it names a port
    // on which this server no longer answers.
    const QString stoppedUrl = stopped.url("/files/app.7z");
    stopped.Stop();
    // The target is percent-encoded to stay a single query value, with its own colons and slashes
    // kept out of the outer address.
    auto redirect = [&](const QString &to) {
        return server.url("/redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(to)));
    };
    struct Case {
        const char *name;
        QString url;
        QByteArray digest;
    };
    const QByteArray good = fmtest::Sha256(payload);
    // Each case breaks one thing and keeps the rest right. The wrong digest comes with the correct
    // size, so only the hash can reject it; the redirect leads to the same server and file under
    // another host name, so only the change of host can.
    const Case cases[] = {
        {"404", server.url("/files/none.7z"), good},
        {"wrong digest", server.url("/files/app.7z"), fmtest::Sha256("other")},
        {"http address", QStringLiteral("http://127.0.0.1:%1/files/app.7z").arg(server.port()), good},
        {"redirect to another host", redirect(server.url("/files/app.7z", "localhost")), good},
        {"stalled server", server.url("/stall/app.7z"), good},
        {"stopped server", stoppedUrl, good},
    };
    for (const Case &c : cases) {
        steps.clear();
        InstallOptions o = Options(false);
        o.payloadUrl = c.url;
        o.payloadSize = payload.size();
        o.payloadSha256 = c.digest;
        WorkerProgress progress;
        InstallWorker(o, &progress);
        EXPECT_EQ(progress.succeeded.load(), 0) << c.name;
        EXPECT_EQ(progress.Error(), "Download installation package failed") << c.name;
        EXPECT_EQ(Listing(target), QStringList{"AppData.ini"}) << c.name;
        reg::RegKey key;
        EXPECT_EQ(key.Open(reg::Hive::LocalMachine, kUninstallKey), reg::kErrorFileNotFound) << c.name;
        ASSERT_FALSE(steps.empty());
        // The failure is searched for by its step number, so the test does not depend on how many
        // reports come before it.
        const auto failure = std::find_if(steps.begin(), steps.end(), [](const Step &s) { return s.step == 4; });
        ASSERT_NE(failure, steps.end()) << c.name;
        EXPECT_EQ(failure->error, 3) << c.name;
        EXPECT_FALSE(failure->message.isEmpty()) << c.name;
    }
    qunsetenv("FM_SETUP_HTTP_STALL_SECONDS");
}

// Kills a real child process, because SIGKILL leaves it no chance to clean up. What remains must
// not look installed, and a new run over the leftovers must end in a complete installation.
TEST_F(WorkerTest, KilledInstallLooksUninstalledAndTheNextRunClearsIt)
{
    for (const int stage : {5, 6}) {
        QDir(root + "/t").removeRecursively();
        QDir().mkpath(target);
        QProcess child;
        // The child appends the step number to this name. Both files are deleted first, or a
        // marker from the round before would end the wait too early.
        const QString marker = root + "/marker";
        QFile::remove(marker + "5");
        QFile::remove(marker + "6");
        child.start(FM_WORKER_CHILD, {payloadFile, target, marker});
        ASSERT_TRUE(child.waitForStarted());
        // Stage 5: killed while unpacking (once an item is on disk); 6: just before the links.
        ASSERT_TRUE(fmtest::WaitFor(
            [&] { return stage == 5 ? QFileInfo::exists(target + "/lib") : QFileInfo::exists(marker + "6"); }, 30000));
        ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
        child.waitForFinished();

        reg::RegKey key;
        EXPECT_EQ(key.Open(reg::Hive::LocalMachine, kUninstallKey), reg::kErrorFileNotFound) << stage;
        EXPECT_FALSE(QFileInfo::exists(target + "/uninstall")) << stage;
        EXPECT_FALSE(QFileInfo::exists(root + "/home/Desktop/" + kLink + ".desktop")) << stage;
        EXPECT_TRUE(QFileInfo::exists(target + "/AppData.ini")) << stage;
        // Plants a damaged file under a payload item's name; the next run must overwrite it and
        // not keep it because it already exists.
        ASSERT_TRUE(WriteFile(target + "/lib/deep er/data.bin", "partial")); // a half-written item

        WorkerProgress progress;
        InstallWorker(Options(true), &progress);
        ASSERT_EQ(progress.succeeded.load(), 1) << stage;
        EXPECT_EQ(fmtest::Sha256OfFile(target + "/lib/deep er/data.bin"),
                  fmtest::Sha256OfFile(root + "/src/lib/deep er/data.bin"));
        EXPECT_EQ(key.Open(reg::Hive::LocalMachine, kUninstallKey), reg::kErrorSuccess) << stage;
        // Also clears the registry entry and the shortcuts. Emptying the folder at the top of the
        // loop does not, and the next stage expects to find neither. No progress object is needed
        // here.
        RemoveInstallation(target, Options(true).names, nullptr);
    }
}

TEST(WorkerProgressTest, DownloadPercentAndStop)
{
    WorkerProgress p;
    // With nothing expected yet, the divisor is 0 + 1, so the call neither divides by zero nor
    // asks to stop.
    EXPECT_EQ(p.OnDownloadProgress(0, 0), 0);
    EXPECT_EQ(p.downloadPercent.load(), 0u);
    p.OnDownloadProgress(100, 100);
    // 100 * 100 / 101 is 99.0, cut to 99, so a complete download shows 99 and not 100.
    EXPECT_EQ(p.downloadPercent.load(), 99u); // the division uses expected + 1
    p.OnDownloadProgress(500, 0);
    // 500 * 100 / (0 + 1) gives 50000: the percentage is not capped when the expected size is
    // unknown.
    EXPECT_EQ(p.downloadPercent.load(), 50000u);
    p.stopRequested = 1;
    EXPECT_NE(p.OnDownloadProgress(1, 2), 0);
    KEvent event;
    event.Create();
    // The wrapper works without an inner progress object. It returns 0 until the event is set and
    // -1 from then on, which stops the transfer.
    KStopHttpProgress wrap(&event, nullptr);
    EXPECT_EQ(wrap.OnProgress(1, 2), 0);
    event.Set();
    EXPECT_EQ(wrap.OnProgress(1, 2), -1);
}

} // namespace

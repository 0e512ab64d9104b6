// Who parses found data, over a FAT32 volume scanned by the real engine and
// Veskar's real file server on 127.0.0.1 (a port of the case's own), with the
// real worker Tessivo:
// - pictures are decoded by the worker only: a test image-format plug-in
//   (found through QT_PLUGIN_PATH) notes every process that guesses a
//   format from found bytes and crashes on a marker, so a crash costs a
//   worker, never this process, and this process never guesses at all;
// - TIFF, HEIF and Photoshop pictures made in the run come back as previews;
// - a worker killed by SIGSEGV leaves a dump that the next Veskar start takes;
// - without PKEXEC_UID or SUDO_UID the desktop user is the owner of the
//   graphical session (a stand-in logind on a bus of the test's own); a root
//   desktop runs the worker under an unprivileged account with a private
//   folder; and without any worker the tiles say why, the log says it once.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRandomGenerator>

#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSystemMgr.h"
#include "FmTestSupport.h"
#include "IoData.h"
#include "MIODevice.h"
#include "MIODeviceServer.h"
#include "MPreviewLoader.h"
#include "MProcess.h"
#include "PreviewChannel.h"
#include "PictureCompare.h"
#include "PreviewFailItem.h"
#include "PreviewItem.h"
#include "PreviewManager.h"
#include "PreviewScanFixture.h"
#include "PreviewTestSupport.h"
#include "QtHelper.h"
#include "ScanTestSupport.h"
#include "VeskarProcess.h"
#include "user/DesktopUser.h"
#include "user/GraphicalSession.h"

using namespace preview;
using previewtest::WaitFor;

namespace {

QHash<QString, MFileID> g_files;
QString g_skip;
QString g_busAddress;

QString referencePath() { return fmtest::FixtureDir() + "/preview_isolation_source.png"; }

// The pictures of the run: a PNG with the marker the test plug-in crashes on, a JPEG,
// a TIFF (ffmpeg), a HEIF picture (heif-enc) and a Photoshop file (GIMP)
// when those tools are there, all made from one source picture.
QString fixtureImage(QString *why)
{
    const QString image = fmtest::FixtureDir() + "/preview_isolation_fat32_v2.img";
    if (QFile::exists(image))
        return image;
    if (!fmtest::HaveTool("mkfs.vfat") || !fmtest::HaveTool("mcopy") || !fmtest::HaveTool("ffmpeg")) {
        *why = "needs mkfs.vfat, mtools and ffmpeg";
        return {};
    }
    const char *script = R"sh(set -eu
img=$1; ref=$2; w=$(mktemp -d); trap 'rm -rf "$w"' EXIT
ff="ffmpeg -hide_banner -loglevel error -y"
$ff -f lavfi -i testsrc=size=320x200:rate=1 -frames:v 1 "$w/source.png"
$ff -i "$w/source.png" "$w/scan.tif"
$ff -i "$w/source.png" "$w/photo.jpg"
cp "$w/source.png" "$ref"
# A good PNG with the marker in a text chunk right after its header.
$ff -f lavfi -i testsrc=size=64x48:rate=1 -frames:v 1 "$w/tiny.png"
python3 - "$w/tiny.png" "$w/crash.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
body = b'tEXt' + b'Comment\0FMCRASH-MARKER'
chunk = struct.pack('>I', len(body) - 4) + body + struct.pack('>I', zlib.crc32(body) & 0xffffffff)
open(sys.argv[2], 'wb').write(data[:33] + chunk + data[33:])
PY
files="crash.png photo.jpg scan.tif"
if command -v heif-enc >/dev/null; then heif-enc -q 90 -o "$w/snap.heic" "$w/source.png" >/dev/null && files="$files snap.heic"; fi
if command -v gimp-console >/dev/null; then
  (cd "$w" && timeout 180 gimp-console -i -b '(let* ((image (car (file-png-load RUN-NONINTERACTIVE "source.png" "source.png"))) (drawable (car (gimp-image-get-active-layer image)))) (file-psd-save RUN-NONINTERACTIVE image drawable "layers.psd" "layers.psd" 0 0) (gimp-quit 0))' >/dev/null 2>&1) || true
  [ -s "$w/layers.psd" ] && files="$files layers.psd"
fi
rm -f "$img.tmp"; mkfs.vfat -F 32 -C "$img.tmp" 65536 >/dev/null
export MTOOLS_SKIP_CHECK=1
for f in $files; do mcopy -i "$img.tmp" "$w/$f" "::/$f"; done
mv "$img.tmp" "$img"
)sh";
    QByteArray out;
    if (fmtest::Run("sh", {"-c", script, "sh", image, referencePath()}, &out) != 0) {
        *why = "fixture script failed: " + QString::fromUtf8(out);
        return {};
    }
    return image;
}

// The stand-in logind, owning its name on the test's bus while it lives.
class FakeLogind {
public:
    explicit FakeLogind(const QStringList &sessions)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FM_FAKE_LOGIND_BUS", g_busAddress);
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(FM_FAKE_LOGIND), sessions);
        m_ok = fmtest::ReadyLine(&m_process) == "ready";
        fmplat::ForgetGraphicalSession();
    }
    ~FakeLogind()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
        fmplat::ForgetGraphicalSession();
    }
    bool ok() const { return m_ok; }

private:
    QProcess m_process;
    bool m_ok = false;
};

class IsolationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!scantest::Engine::ok) {
            g_skip = "the engine did not load";
            return;
        }
        QString why;
        g_files = previewtest::ScanImageFileIds(fixtureImage(&why), &why, false, true);
        if (g_files.isEmpty())
            g_skip = why;
        else if (!g_files.contains("crash.png") || !g_files.contains("scan.tif"))
            g_skip = "the scan did not list the fixture's files";
    }

    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << qPrintable(g_skip);
        if (!fmtest::IsRoot())
            GTEST_SKIP() << "needs root: workers are started as other users";
        // A file-server port of the case's own, which the worker is told of too.
        ASSERT_TRUE(server.start(fmtest::UseOwnPreviewPort()));
        loader = MPreviewLoader::instance();
        loader->reset();
        loader->manager()->setWorkerProgram(previewtest::WorkerForDesktopUser(QStringLiteral(FM_TESSIVO)));
        // Supervision's clock stands still: its in-flight and start limits
        // (SupervisionTest checks them) never fire on a slow machine here.
        loader->manager()->setClock([] { return qint64(0); });
        MProcess::setExtraVariables({"QT_PLUGIN_PATH", "FM_TEST_IMAGE_PROBE_LOG", "FM_PREVIEW_PORT"});
        qunsetenv("FM_TEST_IMAGE_PROBE_LOG");
        qunsetenv("FM_PREVIEW_ACCOUNT");
        qunsetenv("DISPLAY");
    }

    void TearDown() override
    {
        endWorker();
        tiles.clear();
        if (loader)
            loader->reset();
        server.stop();
        MProcess::setExtraVariables({});
        qunsetenv("FM_PREVIEW_ACCOUNT");
        qunsetenv("DISPLAY");
    }

    // The worker of one case does not serve the next (its user may be gone).
    void endWorker()
    {
        if (!loader)
            return;
        const qint64 pid = loader->manager()->workerPid();
        loader->manager()->Quit();
        if (pid > 0 && !WaitFor([&] { return !previewtest::ProcessAlive(pid); }, 5000))
            ::kill(pid_t(pid), SIGKILL);
        WaitFor([&] { return loader->manager()->workerPid() == 0; }, 5000);
    }

    FileNodeFT *node(const QString &name)
    {
        const MFileID id = g_files.value(name);
        return mgr.containsId(id) ? mgr.nodeById(id) : mgr.addNode(0, id);
    }

    // A large tile (the preview window's) showing a found file.
    PreviewItem *show(const QString &name)
    {
        tiles.push_back(std::make_unique<PreviewItem>());
        PreviewItem *tile = tiles.back().get();
        tile->resize(600, 400);
        tile->setFileNode(&mgr, node(name), true, -1);
        return tile;
    }
    static bool settled(PreviewItem *tile)
    {
        return tile->state() == PreviewItem::Shown || tile->state() == PreviewItem::Failed;
    }

    fmtest::RestoredEnv previewPort{"FM_PREVIEW_PORT"};
    MIODeviceServer server;
    MPreviewLoader *loader = nullptr;
    FileSystemMgr mgr;
    std::vector<std::unique_ptr<PreviewItem>> tiles;
};

// The first 64 bytes of every found file, as the test plug-in notes them
// (enough to tell a found picture from any other of the same format).
QSet<QByteArray> foundHeads()
{
    QSet<QByteArray> heads;
    for (auto it = g_files.begin(); it != g_files.end(); ++it) {
        QByteArray head;
        if (QtHelper::ReadFileHead(it.value(), 64, &head) && head.size() == 64)
            heads.insert(head.toHex());
    }
    return heads;
}

} // namespace

TEST_F(IsolationTest, ACrashingDecoderCostsAWorkerAndThisProcessNeverGuessesAFormat)
{
    previewtest::DesktopUserScope user;
    ASSERT_TRUE(user.ok());
    const QString probes = user.sharedFolder() + "/probes.log";
    {
        QFile f(probes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ::chmod(QFile::encodeName(probes).constData(), 0666);
    qputenv("FM_TEST_IMAGE_PROBE_LOG", QFile::encodeName(probes));

    PreviewItem *crash = show("crash.png");
    ASSERT_TRUE(WaitFor([&] { return settled(crash); }, 60000)) << crash->state();
    // Tried once more by a second worker, which crashed as well: the tile shows the failure.
    EXPECT_EQ(crash->state(), PreviewItem::Failed);
    ASSERT_TRUE(crash->failItem());
    EXPECT_TRUE(crash->failItem()->isVisibleTo(crash));

    // Pictures still come, from a new worker; this process only drew them.
    PreviewItem *photo = show("photo.jpg");
    PreviewItem *tif = show("scan.tif");
    ASSERT_TRUE(WaitFor([&] { return settled(photo) && settled(tif); }, 40000));
    EXPECT_EQ(photo->state(), PreviewItem::Shown);
    EXPECT_EQ(tif->state(), PreviewItem::Shown);
    EXPECT_EQ(photo->previewImage().size(), QSize(588, 368));

    QFile log(probes);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = log.readAll().split('\n');
    const QSet<QByteArray> heads = foundHeads();
    QByteArray marker;
    ASSERT_TRUE(QtHelper::ReadFileHead(g_files.value("crash.png"), 64, &marker));
    marker = marker.toHex();
    int markerProbes = 0;
    for (const QByteArray &line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        const bool found = heads.contains(parts[1]);
        EXPECT_FALSE(found && parts[0].toLongLong() == qlonglong(::getpid()))
            << "this process guessed the format of a found file: " << line.constData();
        if (found && parts[1] == marker)
            ++markerProbes;
    }
    EXPECT_EQ(markerProbes, 2) << "two workers met the marker (the task is tried once more)";
}

TEST_F(IsolationTest, StillPicturesOfTheRawSetComeThroughQtInTheWorker)
{
    previewtest::DesktopUserScope user;
    ASSERT_TRUE(user.ok());
    const QImage source(referencePath());
    ASSERT_FALSE(source.isNull());
    // 320 x 200 fitted into the preview box: height 368.
    const QImage expected = source.scaled(588, 368, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    struct Case {
        const char *name;
        double within; // mean difference per channel
    } cases[] = {{"scan.tif", 3}, {"snap.heic", 12}, {"layers.psd", 3}};
    for (const Case &c : cases) {
        if (!g_files.contains(c.name)) {
            std::printf("%s was not made here (heif-enc or gimp-console missing): not checked\n", c.name);
            continue;
        }
        SCOPED_TRACE(c.name);
        PreviewItem *tile = show(c.name);
        ASSERT_TRUE(WaitFor([&] { return settled(tile); }, 40000));
        ASSERT_EQ(tile->state(), PreviewItem::Shown);
        const QImage got = tile->previewImage().toImage();
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_LT(previewtest::MeanDifference(got, expected), c.within);
    }
}

TEST_F(IsolationTest, ACrashedWorkerLeavesADumpTheNextStartTakes)
{
    previewtest::DesktopUserScope user;
    ASSERT_TRUE(user.ok());
    struct passwd *pw = ::getpwuid(user.uid());
    ASSERT_TRUE(pw);
    const QString dumps = QFile::decodeName(pw->pw_dir) + "/.local/state/fennmark";
    QDir(dumps).removeRecursively();

    PreviewItem *crash = show("crash.png");
    ASSERT_TRUE(WaitFor([&] { return settled(crash); }, 60000));
    const QStringList left = QDir(dumps).entryList({"5000_*.dmp"}, QDir::Files);
    ASSERT_FALSE(left.isEmpty()) << "no dump in " << dumps.toStdString();
    QFile dump(dumps + "/" + left.first());
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    const QByteArray text = dump.readAll();
    EXPECT_TRUE(text.startsWith("FMDUMP 1\nsignal 11\n")) << text.left(40).constData();
    EXPECT_TRUE(text.contains("Tessivo")) << "the maps name the worker";
    dump.close();

    // The next Veskar start (root, acting for this desktop user) takes the
    // dumps into its own folder and zips them for the upload.
    VeskarFolder folder(true);
    ASSERT_TRUE(folder.ok());
    QProcess *veskar = folder.start({}, {QStringLiteral("SUDO_UID=%1").arg(user.uid())});
    EXPECT_TRUE(folder.waitForLog("Preview worker dump taken: " + QFile::encodeName(left.first()), 1, 30000))
        << folder.log().right(2000).constData();
    EXPECT_TRUE(WaitFor([&] { return QFile::exists(folder.path(left.first() + ".zip")); }, 20000));
    EXPECT_TRUE(QDir(dumps).entryList({"5000_*.dmp"}, QDir::Files).isEmpty());
    ::kill(pid_t(veskar->processId()), SIGTERM);
    veskar->waitForFinished(10000);
}

TEST(GraphicalSession, TheSessionTheDisplayBelongsTo)
{
    using fmplat::LoginSession;
    auto s = [](const char *id, uint32_t uid, const char *type, const char *display, bool active,
                const char *cls = "user") {
        LoginSession l;
        l.id = id;
        l.uid = uid;
        l.type = type;
        l.display = display;
        l.active = active;
        l.sessionClass = cls;
        return l;
    };
    struct Case {
        const char *name;
        QList<LoginSession> sessions;
        const char *display;
        const char *chosen; // "" for none
    } cases[] = {
        {"the x11 session of the display", {s("1", 1000, "x11", ":0", true), s("2", 1001, "x11", ":1", true)}, ":1", "2"},
        {"a screen number is the same server", {s("1", 1000, "x11", ":0", false)}, ":0.0", "1"},
        {"Wayland names no display: the active one", {s("3", 0, "tty", "", true), s("4", 1002, "wayland", "", true)},
         ":0", "4"},
        {"a login screen is nobody's desktop", {s("5", 120, "x11", "", true, "greeter")}, "", ""},
        {"two seats, no display to tell", {s("6", 1000, "wayland", "", true), s("7", 1001, "wayland", "", true)}, "",
         ""},
        {"only text consoles", {s("8", 1000, "tty", "", true)}, ":0", ""},
    };
    for (const Case &c : cases) {
        LoginSession chosen;
        const bool found = fmplat::ChooseGraphicalSession(c.sessions, QString::fromLatin1(c.display), &chosen);
        EXPECT_EQ(found, *c.chosen != '\0') << c.name;
        if (found) {
            EXPECT_EQ(chosen.id, QString::fromLatin1(c.chosen)) << c.name;
        }
    }
}

TEST_F(IsolationTest, WithoutSudoTheWorkerRunsAsTheOwnerOfTheGraphicalSession)
{
    previewtest::DesktopUserScope user;
    ASSERT_TRUE(user.ok());
    qunsetenv("SUDO_UID"); // started with su or from a root shell
    FakeLogind logind({"c2,0,tty,,1,user", QStringLiteral("c7,%1,x11,:7,1,user").arg(user.uid())});
    ASSERT_TRUE(logind.ok());
    qputenv("DISPLAY", ":7.0");
    fmplat::DesktopUserInfo desktop;
    ASSERT_TRUE(fmplat::FindDesktopUser(&desktop));
    EXPECT_EQ(desktop.uid, user.uid());
    EXPECT_EQ(desktop.name, user.name());

    PreviewItem *photo = show("photo.jpg");
    ASSERT_TRUE(WaitFor([&] { return settled(photo); }, 40000));
    EXPECT_EQ(photo->state(), PreviewItem::Shown);
    const qint64 pid = loader->manager()->workerPid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(previewtest::ProcessUser(pid), user.name());
}

TEST_F(IsolationTest, ARootDesktopRunsTheWorkerUnderThePreviewAccount)
{
    auto serviceAccount = std::make_unique<fmtest::TestAccount>("pv", QString(), true);
    ASSERT_TRUE(serviceAccount->ok());
    const QString account = serviceAccount->name();
    qputenv("FM_PREVIEW_ACCOUNT", account.toLocal8Bit());
    FakeLogind logind({"c1,0,x11,:7,1,user"});
    ASSERT_TRUE(logind.ok());
    qputenv("DISPLAY", ":7");
    qunsetenv("SUDO_UID");
    qunsetenv("PKEXEC_UID");

    PreviewItem *photo = show("photo.jpg");
    const bool done = WaitFor([&] { return settled(photo); }, 40000);
    const qint64 pid = loader->manager()->workerPid();
    QByteArray environment;
    {
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (pid > 0 && env.open(QIODevice::ReadOnly))
            environment = env.readAll();
    }
    endWorker();
    const QString folder = fmplat::PreviewAccountFolder(account);
    struct stat st {};
    const bool folderThere = ::lstat(QFile::encodeName(folder).constData(), &st) == 0;
    serviceAccount.reset();
    QDir(folder).removeRecursively();

    ASSERT_TRUE(done);
    EXPECT_EQ(photo->state(), PreviewItem::Shown);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(folderThere);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_NE(st.st_uid, 0u);
    const QList<QByteArray> vars = environment.split('\0');
    EXPECT_TRUE(vars.contains("HOME=" + QFile::encodeName(folder))) << environment.constData();
    EXPECT_TRUE(vars.contains("XDG_RUNTIME_DIR=" + QFile::encodeName(folder)));
    EXPECT_TRUE(vars.contains("USER=" + account.toLocal8Bit()));
}

TEST_F(IsolationTest, WithoutAnyWorkerTheTilesSayWhyAndTheLogSaysItOnce)
{
    qputenv("FM_PREVIEW_ACCOUNT", "fmtest-no-such-account");
    FakeLogind logind({"c1,0,x11,:7,1,user"});
    ASSERT_TRUE(logind.ok());
    qputenv("DISPLAY", ":7");
    qunsetenv("SUDO_UID");
    static QStringList log;
    log.clear();
    const QtMessageHandler before = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { log << message; });

    PreviewItem *photo = show("photo.jpg");
    PreviewItem *tif = show("scan.tif");
    const bool done = WaitFor([&] { return settled(photo) && settled(tif); }, 10000);
    previewtest::Pump(1000); // several scheduler turns: nothing is tried again
    PreviewItem *again = show("layers.psd");
    WaitFor([&] { return settled(again); }, 5000);
    previewtest::Pump(500);
    qInstallMessageHandler(before);

    ASSERT_TRUE(done);
    const QString reason = loader->manager()->unavailableReason();
    EXPECT_FALSE(reason.isEmpty());
    for (PreviewItem *tile : {photo, tif}) {
        EXPECT_EQ(tile->state(), PreviewItem::Failed);
        ASSERT_TRUE(tile->failItem());
        EXPECT_EQ(tile->failItem()->findChild<QLabel *>("filePreviewFail")->text(), reason);
    }
    const int said = int(std::count_if(log.begin(), log.end(), [](const QString &line) {
        return line.contains("the preview worker does not start");
    }));
    EXPECT_EQ(said, 1) << log.join('\n').toStdString();
    EXPECT_EQ(loader->manager()->workerPid(), 0);
}

int main(int argc, char **argv)
{
    // Before the application object: the worker's plug-ins come from here too,
    // loaded as other accounts (a copy they can reach in a root run).
    qputenv("QT_PLUGIN_PATH", QFile::encodeName(fmtest::RootRunnable(QStringLiteral(FM_TEST_QT_PLUGINS))));
    // A message bus of the test's own stands for the system bus. Its socket
    // has a name in the abstract namespace, not a path: a path below a long
    // temporary folder would not fit a socket address (108 bytes), and the
    // name leaves nothing behind.
    QProcess bus;
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1",
                              QStringLiteral("--address=unix:abstract=fmtest-bus-%1-%2")
                                  .arg(::getpid())
                                  .arg(QRandomGenerator::system()->generate64(), 0, 16)});
    g_busAddress = QString::fromUtf8(fmtest::ReadyLine(&bus));
    if (!g_busAddress.isEmpty())
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", g_busAddress.toUtf8());
    const int result = scantest::RunScanTests(argc, argv);
    bus.kill();
    bus.waitForFinished(5000);
    return result;
}

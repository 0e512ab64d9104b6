// Tessivo in player mode, as Veskar starts it: a FAT32 volume with media made
// by ffmpeg is scanned by the real engine, Veskar's file server serves the
// found files on 127.0.0.1 (a port of the case's own), the player (as the
// desktop user) plays them on a private Xvfb display and reports over the
// real instance channel.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FmTestSupport.h"
#include "IoData.h"
#include "MCallBack.h"
#include "MIODevice.h"
#include "MIODeviceServer.h"
#include "MMsgServer.h"
#include "FileSystemMgr.h"
#include "MFun.h"
#include "MPlayerHost.h"
#include "PreviewDialog.h"
#include "PreviewItem.h"
#include "MPreviewLoader.h"
#include "MProcess.h"
#include "PlayerFixtures.h"
#include "PlayerWindowFinder.h"
#include "PreviewTestSupport.h"
#include "ScanTestSupport.h"

using previewtest::WaitFor;

namespace {

QHash<QString, MFileID> g_files;
QString g_skip;
playertest::XDisplay *g_display = nullptr;

// The player (the worker's test build) as the desktop user, as whom a root
// run starts it, can reach it.
QString Player() { return previewtest::WorkerForDesktopUser(QStringLiteral(FM_TESSIVO)); }

struct Notice {
    int code;
    qint64 at;
};

class PlayerModeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!scantest::Engine::ok) {
            g_skip = "the engine did not load";
            return;
        }
        if (!g_display || !g_display->ok()) {
            g_skip = "needs Xvfb (package xvfb)";
            return;
        }
        QString why;
        const QString image =
            playertest::MediaVolume({"clip12.mp4", "clip10.mp4", "broken.mp4", "tone.wav", "broken.m4a"}, &why);
        g_files = scantest::ScanFilesByName(image, &why);
        if (g_files.isEmpty()) {
            g_skip = why;
            return;
        }
        if (g_files.size() < 5)
            g_skip = "the scan listed too few files";
    }
    void SetUp() override
    {
        if (!g_skip.isEmpty())
            GTEST_SKIP() << qPrintable(g_skip);
        user = std::make_unique<previewtest::DesktopUserScope>();
        if (!user->ok())
            GTEST_SKIP() << "needs useradd to make an unprivileged desktop user: skipped";
        // A file-server port of the case's own, which the player is told of too.
        ASSERT_TRUE(server.start(fmtest::UseOwnPreviewPort()));
        // The channel lies in the test's own instance place, which the player
        // (the desktop user) is told of as well.
        ::chmod(QFile::encodeName(instances.path()).constData(), 0755);
        qputenv("FM_INSTANCE_DIR", QFile::encodeName(instances.path()));
        // The place is the case's own: nobody else holds its channel.
        ASSERT_TRUE(MMsgServer::instance().Init()) << "no instance channel in " << qPrintable(instances.path());
        MProcess::setExtraVariables({"ALSA_CONFIG_PATH", "FM_INSTANCE_DIR", "FM_PREVIEW_PORT"});
        MFun::LoadPreviewExtensions();
        clock.start();
        connection = QObject::connect(&MMsgServer::instance(), &MMsgServer::msgType,
                                      [this](int type) { notices.append({type, clock.elapsed()}); });
    }

    void TearDown() override
    {
        QObject::disconnect(connection);
        if (process) {
            process->terminate();
            process->waitForExit(10000);
        }
        process.reset();
        MMsgServer::instance().Close();
        server.stop();
        MProcess::setExtraVariables({});
    }

    bool startPlayer(const QStringList &arguments)
    {
        process = std::make_unique<MProcess>();
        return process->start(Player(), arguments, true, false);
    }
    QList<int> codes() const
    {
        QList<int> c;
        for (const Notice &n : notices)
            c << n.code;
        return c;
    }
    qint64 timeOf(int code) const
    {
        for (const Notice &n : notices)
            if (n.code == code)
                return n.at;
        return -1;
    }

    fmtest::RestoredEnv instanceDir{"FM_INSTANCE_DIR"}, previewPort{"FM_PREVIEW_PORT"};
    QTemporaryDir instances{fmtest::InstancePlaceTemplate("player")};
    MIODeviceServer server;
    std::unique_ptr<previewtest::DesktopUserScope> user;
    std::unique_ptr<MProcess> process;
    QList<Notice> notices;
    QElapsedTimer clock;
    QMetaObject::Connection connection;
};

} // namespace

TEST_F(PlayerModeTest, NoticesOfLongShortAndBrokenMedia)
{
    struct Case {
        const char *file;
        QList<int> codes;
        // Code 5 at least this long after 4: never at the start. A long
        // clip's notice can only come from its position passing 10 s (at
        // the stop only a short clip's is sent), so its codes alone show it
        // came while it played. Only a lower bound, with room: a busy
        // machine plays no faster, but a notice (the load's too) may reach
        // this side a second or two late.
        qint64 noticeAfterLoad;
    };
    const Case cases[] = {
        {"clip12.mp4", {4, 5, 6}, 6000},
        {"clip10.mp4", {4, 5, 6}, 6000},
        {"broken.mp4", {7, 5, 6}, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        notices.clear();
        const MFileID id = g_files.value(c.file);
        ASSERT_NE(id, 0u);
        ASSERT_TRUE(startPlayer(MPlayerHost::playerArguments(id, true)));
        const qint64 pid = process->processId();
        if (fmtest::IsRoot()) {
            EXPECT_EQ(previewtest::ProcessUser(pid), user->name());
        }
        bool titledAtLoad = false;
        QObject probe;
        QObject::connect(&MMsgServer::instance(), &MMsgServer::msgType, &probe, [&](int type) {
            if (type == 4)
                titledAtLoad = playerhost::FindWindowOfProcess("FM_VideoPlayer", pid) != 0;
        });
        ASSERT_TRUE(WaitFor([&] { return codes().contains(6); }, 30000)) << codes().size();
        previewtest::Pump(300);
        EXPECT_EQ(codes(), c.codes);
        if (c.codes.first() == 4) {
            EXPECT_TRUE(titledAtLoad);
            EXPECT_GE(timeOf(5) - timeOf(4), c.noticeAfterLoad);
        }
        EXPECT_GE(timeOf(6), timeOf(5));
        process->terminate();
        process->waitForExit(10000);
    }
}

TEST_F(PlayerModeTest, WithoutAUsableFileIdThePlayerStandsAlone)
{
    const QString real = QString::number(g_files.value("clip10.mp4"), 16);
    // Zero, not hexadecimal, an id the file server does not know, and a real id
    // without the fourth argument.
    const QStringList ids[] = {
        {"-player", "0", "video"}, {"-player", "zz", "video"}, {"/PLAYER", "7ffffffffff0", "audio"}, {"-player", real}};
    for (const QStringList &args : ids) {
        SCOPED_TRACE(args.join(' ').toStdString());
        notices.clear();
        ASSERT_TRUE(startPlayer(args));
        const qint64 pid = process->processId();
        // Looked for five times a second: each look is a fresh connection to the X server.
        bool shown = false;
        for (int i = 0; i < 75 && !shown; ++i) {
            previewtest::Pump(200);
            shown = playerhost::FindWindowOfProcess("MPlayer", pid) != 0;
        }
        QByteArray tree;
        if (!shown)
            fmtest::Run("xwininfo", {"-root", "-tree"}, &tree);
        ASSERT_TRUE(shown) << "alive " << previewtest::ProcessAlive(pid) << "\n" << tree.toStdString();
        previewtest::Pump(1000);
        EXPECT_TRUE(notices.isEmpty());
        EXPECT_EQ(playerhost::FindWindowOfProcess("FM_VideoPlayer", pid), 0u);
        process->terminate();
        process->waitForExit(10000);
    }
}

// The whole program draws on a private X server, so that the preview window
// can take the player's window in.
TEST_F(PlayerModeTest, ThePreviewWindowEmbedsOnlyItsOwnPlayer)
{
    // Another program's window with the player's title: started outside the
    // preview window, it must never be taken in.
    auto standIn = std::make_unique<MProcess>();
    ASSERT_TRUE(standIn->start(Player(), MPlayerHost::playerArguments(g_files.value("clip12.mp4"), true), true, false));
    const qint64 standInPid = standIn->processId();
    ASSERT_TRUE(WaitFor([&] { return playerhost::FindWindowOfProcess("FM_VideoPlayer", standInPid) != 0; }, 20000));
    const quint32 standInWindow = playerhost::FindWindowOfProcess("FM_VideoPlayer", standInPid);

    FileSystemMgr manager;
    QList<FileNodeFT *> nodes;
    for (const char *name : {"clip10.mp4", "tone.wav", "clip12.mp4"})
        nodes << manager.addNode(0, g_files.value(name));
    PreviewDialog dialog(0);
    dialog.setNodes(&manager, nodes);
    dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
    MPlayerHost *host = dialog.playerHost();
    host->setProgram(Player());
    dialog.show();
    ASSERT_TRUE(WaitFor([&] { return host->embeddedWindow() != 0; }, 30000));
    const qint64 firstPid = host->playerPid();
    EXPECT_NE(host->embeddedWindow(), standInWindow);
    if (fmtest::IsRoot()) {
        EXPECT_EQ(previewtest::ProcessUser(firstPid), user->name());
    }
    // The player's window now lies inside the preview window; the stand-in's does not.
    QByteArray tree;
    fmtest::Run("xwininfo", {"-tree", "-id", QString::number(dialog.winId())}, &tree);
    EXPECT_TRUE(tree.contains(QByteArray("0x") + QByteArray::number(host->embeddedWindow(), 16))) << tree.toStdString();
    EXPECT_FALSE(tree.contains(QByteArray("0x") + QByteArray::number(standInWindow, 16)));
    EXPECT_TRUE(dialog.playerFrame()->isVisible());

    // The next file: the first player is gone, the sound file gets its own.
    dialog.onNextItem();
    EXPECT_FALSE(previewtest::ProcessAlive(firstPid));
    EXPECT_EQ(host->fileId(), g_files.value("tone.wav"));
    const qint64 secondPid = host->playerPid();
    EXPECT_GT(secondPid, 0);
    EXPECT_NE(secondPid, firstPid);
    ASSERT_TRUE(WaitFor([&] { return host->embeddedWindow() != 0; }, 30000));
    // Back to the first file: a new player again.
    dialog.onLastItem();
    EXPECT_FALSE(previewtest::ProcessAlive(secondPid));
    const qint64 thirdPid = host->playerPid();
    EXPECT_GT(thirdPid, 0);
    EXPECT_NE(thirdPid, firstPid);
    // Closing the window leaves no player behind; the stand-in was never touched.
    dialog.on_closeBtn_clicked();
    EXPECT_FALSE(previewtest::ProcessAlive(thirdPid));
    EXPECT_EQ(host->playerPid(), 0);
    EXPECT_TRUE(previewtest::ProcessAlive(standInPid));
    standIn->terminate();
    standIn->waitForExit(10000);
}

// A sound file the player cannot play (its code 7) shows as failed in the
// large tile, not as previewed; one that plays stays shown. The player's
// notices alone decide here: the preview loader answers nothing.
TEST_F(PlayerModeTest, ASoundFileThePlayerCannotPlayShowsAsFailed)
{
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader::instance()->stop();
    FileSystemMgr manager;
    QList<FileNodeFT *> nodes;
    for (const char *name : {"broken.m4a", "tone.wav"})
        nodes << manager.addNode(0, g_files.value(name));
    PreviewDialog dialog(0);
    dialog.setNodes(&manager, nodes);
    dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
    dialog.playerHost()->setProgram(Player());
    dialog.show();
    PreviewItem *tile = dialog.largeTile();
    ASSERT_TRUE(tile);
    ASSERT_TRUE(WaitFor([&] { return codes().contains(7); }, 30000)) << codes().size();
    ASSERT_TRUE(WaitFor([&] { return tile->state() == PreviewItem::Failed; }, 5000)) << tile->state();
    EXPECT_EQ(dialog.playerHost()->playerPid(), 0) << "the failed player was stopped";
    // The next file plays: its player is embedded and the tile shows no failure.
    dialog.onNextItem();
    ASSERT_TRUE(WaitFor([&] { return dialog.playerHost()->embeddedWindow() != 0; }, 30000));
    EXPECT_NE(tile->state(), PreviewItem::Failed);
    dialog.on_closeBtn_clicked();
    MPreviewTile::setFactory({});
    MPreviewLoader::instance()->reset();
}

// Closing the preview window on a real scan, on a real display and with the
// loader at work, never crashes. The loader's header checks once started the
// scanned volume's tree builder on the loader's thread, which asked the
// scan's callback long after its owner had freed it; here that memory held
// the window's own flash timer, whose private part the builder's calls freed.
TEST_F(PlayerModeTest, ClosingThePreviewWindowOnARealScanWithTheLoaderAtWorkNeverCrashes)
{
    MPreviewTile::setFactory([](QWidget *parent) -> MPreviewTile * { return new PreviewItem(parent); });
    MPreviewLoader *loader = MPreviewLoader::instance();
    loader->reset();
    FileSystemMgr manager;
    QList<FileNodeFT *> nodes;
    QStringList names = g_files.keys();
    names.sort();
    for (const QString &name : names)
        nodes << manager.addNode(0, g_files.value(name));
    for (int start = 0; start < nodes.size(); ++start) {
        SCOPED_TRACE(names.at(start).toStdString());
        PreviewDialog dialog(start);
        dialog.setNodes(&manager, nodes);
        dialog.updateSelectionSummary(Qt::Unchecked, "0", "0 B");
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        PreviewItem *tile = dialog.largeTile();
        ASSERT_TRUE(tile);
        // The loader has checked the file and answered (no worker starts here).
        EXPECT_TRUE(WaitFor([&] { return tile->state() != PreviewItem::Loading && loader->queuedJobCount() == 0; },
                            30000)) << tile->state();
        dialog.on_closeBtn_clicked();
    }
    MPreviewTile::setFactory({});
    loader->reset();
}

int main(int argc, char **argv)
{
    playertest::UseNullAudio();
    playertest::XDisplay display;
    g_display = &display;
    if (display.ok()) {
        qputenv("DISPLAY", display.name().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-scan-drive");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new scantest::Engine);
    return RUN_ALL_TESTS();
}

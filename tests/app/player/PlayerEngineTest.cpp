// The media player on real files: signal order, sound-only and picture-only
// sources, pause and stop, the end of a source that keeps returning nothing,
// broken and refused inputs, picture pacing against an injected clock, the
// video view and the tool bar's texts and media kinds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSlider>
#include <QTest>
#include <QTemporaryDir>
#include <cmath>
#include <future>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "MAVPlayer.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "PlayerControls.h"
#include "PlayerFixtures.h"
#include "QVideoWidget.h"

extern "C" {
#include <libavformat/avio.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/mem.h>
}

namespace {

bool WaitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QTest::qWait(10);
    return done();
}

// What a playback reported, in the order the GUI thread saw it.
struct Recorder {
    QObject context;
    QStringList log;
    QList<qint64> positions;
    int pausedTrue = 0;
    int pausedFalse = 0;
    bool stopped = false;

    explicit Recorder(MAVPlayer &player)
    {
        QObject::connect(&player, &MAVPlayer::videoStreamExist, &context,
                         [this](bool v) { log << (v ? "video:yes" : "video:no"); });
        QObject::connect(&player, &MAVPlayer::loaded, &context, [this] { log << "loaded"; });
        QObject::connect(&player, &MAVPlayer::started, &context, [this] { log << "started"; });
        QObject::connect(&player, &MAVPlayer::error, &context, [this](int) { log << "error"; });
        QObject::connect(&player, &MAVPlayer::stopped, &context, [this] {
            log << "stopped";
            stopped = true;
        });
        QObject::connect(&player, &MAVPlayer::paused, &context,
                         [this](bool p) { (p ? pausedTrue : pausedFalse)++; });
        QObject::connect(&player, &MAVPlayer::positionChanged, &context, [this](qint64 ms) {
            if (!log.contains("positions"))
                log << "positions";
            positions << ms;
        });
    }
    // The log without the position marker (which may come before or after "started").
    QStringList events() const
    {
        QStringList e = log;
        e.removeAll("positions");
        return e;
    }
};

QString mediaOrSkip(const QString &name)
{
    return playertest::Media(name);
}

#define NEED_MEDIA(var, name)                                                                                  \
    const QString var = mediaOrSkip(name);                                                                     \
    if (var.isEmpty())                                                                                         \
    GTEST_SKIP() << "needs ffmpeg to make " name

} // namespace

TEST(PlayerEngine, AThreeSecondFilePlaysThroughInOrder)
{
    NEED_MEDIA(path, "clip3.mp4");
    MAVPlayer player;
    Recorder r(player);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    player.setDevice(&file);
    QElapsedTimer wall;
    wall.start();
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 20000)) << r.log.join(",").toStdString();
    const qint64 took = wall.elapsed();
    QTest::qWait(100);

    EXPECT_EQ(r.events(), (QStringList{"video:yes", "loaded", "started", "stopped"}));
    EXPECT_EQ(player.audioThreadStarts(), 1);
    EXPECT_EQ(player.videoThreadStarts(), 1);
    ASSERT_GE(r.positions.size(), 10);
    for (int i = 1; i < r.positions.size(); ++i)
        EXPECT_GE(r.positions[i], r.positions[i - 1]) << "position " << i;
    // The last report is the end of the file, and the file took its own time to play.
    EXPECT_GE(r.positions.last(), 2900);
    EXPECT_LE(r.positions.last(), qint64(player.duration()));
    EXPECT_GE(took, 2500);
    EXPECT_NEAR(player.duration(), 3000, 100);
    EXPECT_FALSE(player.isPlaying());
    // The view keeps the first picture of the playback.
    const QImage shown = player.videoWidget()->shownImage();
    EXPECT_EQ(shown.size(), QSize(160, 120));
}

TEST(PlayerEngine, SourcesWithOneKindOfStream)
{
    struct Case {
        const char *file;
        bool video;
        int audioThreads;
        int videoThreads;
        double seconds;
    };
    const Case cases[] = {
        {"tone.m4a", false, 1, 0, 2},
        {"tone.wav", false, 1, 0, 2},
        {"silent.mp4", true, 0, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = playertest::Media(c.file);
        if (path.isEmpty())
            GTEST_SKIP() << "needs ffmpeg";
        MAVPlayer player;
        Recorder r(player);
        player.setFile(path);
        QElapsedTimer wall;
        wall.start();
        player.play();
        ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 20000));
        QTest::qWait(50);
        EXPECT_EQ(r.events(), (QStringList{c.video ? "video:yes" : "video:no", "loaded", "started", "stopped"}));
        EXPECT_EQ(player.audioThreadStarts(), c.audioThreads);
        EXPECT_EQ(player.videoThreadStarts(), c.videoThreads);
        // Paced in real time: by the sound, or by the wall clock without it.
        EXPECT_GE(wall.elapsed(), qint64(c.seconds * 1000 * 0.8));
        ASSERT_FALSE(r.positions.isEmpty());
        EXPECT_GE(r.positions.last(), qint64(c.seconds * 1000 * 0.9));
    }
}

TEST(PlayerEngine, PauseTwiceReportsOnceAndFreezesThePosition)
{
    NEED_MEDIA(path, "clip3.mp4");
    MAVPlayer player;
    Recorder r(player);
    player.setFile(path);
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.log.contains("started"); }, 10000));
    QTest::qWait(300);
    player.pause(true);
    player.pause(true);
    EXPECT_TRUE(player.isPaused());
    const double frozen = player.position();
    QTest::qWait(300);
    EXPECT_EQ(player.position(), frozen);
    player.pause(false);
    QTest::qWait(50);
    EXPECT_EQ(r.pausedTrue, 1);
    EXPECT_EQ(r.pausedFalse, 0);
    EXPECT_TRUE(player.isPlaying());
    player.stop();
}

TEST(PlayerEngine, StopWhilePausedEndsBothThreads)
{
    NEED_MEDIA(path, "clip12.mp4");
    MAVPlayer player;
    Recorder r(player);
    player.setFile(path);
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.log.contains("started"); }, 10000));
    QTest::qWait(200);
    player.pause(true);
    QTest::qWait(300); // the queues fill to their bound while paused
    player.stop();
    // stop() returns once the play thread, and with it both decode threads, ended.
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FALSE(player.isPaused());
    ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 2000));
    EXPECT_LT(player.position(), 5000);
    // And a new playback of the same source starts from the beginning.
    r.stopped = false;
    r.log.clear();
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.log.contains("started"); }, 10000));
    player.stop();
    ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 2000));
}

TEST(PlayerEngine, PlayWithoutASourceDoesNothing)
{
    MAVPlayer player;
    Recorder r(player);
    player.play();
    QTest::qWait(100);
    EXPECT_TRUE(r.log.isEmpty());
    EXPECT_FALSE(player.isPlaying());
}

// A device that is open but never gives a byte.
class EmptyDevice : public QIODevice {
public:
    int reads = 0;
    qint64 size() const override { return 1 << 20; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char *, qint64) override
    {
        ++reads;
        return 0;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};

TEST(PlayerEngine, FiftyOneEmptyReadsInARowAreTheEnd)
{
    EmptyDevice device;
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    MAVIoSource source;
    source.device = &device;
    uint8_t *buffer = static_cast<uint8_t *>(av_malloc(4096));
    source.context = avio_alloc_context(buffer, 4096, 0, &source, &MAVIoSource::read, nullptr, &MAVIoSource::seek);
    uint8_t out[64];
    for (int i = 1; i <= 50; ++i) {
        EXPECT_EQ(MAVIoSource::read(&source, out, sizeof out), 0);
        EXPECT_EQ(source.context->eof_reached, 0) << "after read " << i;
    }
    EXPECT_EQ(MAVIoSource::read(&source, out, sizeof out), AVERROR_EOF);
    EXPECT_EQ(source.context->eof_reached, 1);

    // A read that returns bytes starts the count anew.
    QBuffer data;
    data.setData(QByteArray(100, 'x'));
    data.open(QIODevice::ReadOnly);
    source.context->eof_reached = 0;
    source.emptyReads = 50;
    source.device = &data;
    EXPECT_EQ(MAVIoSource::read(&source, out, sizeof out), 64);
    EXPECT_EQ(source.emptyReads, 0);
    // Seeking: absolute, relative, from the end, and the size query.
    EXPECT_EQ(MAVIoSource::seek(&source, 10, SEEK_SET), 10);
    EXPECT_EQ(MAVIoSource::seek(&source, 5, SEEK_CUR), 15);
    EXPECT_EQ(MAVIoSource::seek(&source, -20, SEEK_END), 80);
    EXPECT_EQ(MAVIoSource::seek(&source, 0, AVSEEK_SIZE), 100);
    EXPECT_EQ(MAVIoSource::seek(&source, 0, 7), -1);
    av_freep(&source.context->buffer);
    avio_context_free(&source.context);

    // The whole player on such a device ends with an error and a stop, never a hang.
    MAVPlayer player;
    Recorder r(player);
    EmptyDevice silent;
    silent.open(QIODevice::ReadOnly);
    player.setDevice(&silent);
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 10000));
    EXPECT_EQ(r.events(), (QStringList{"error", "stopped"}));
}

TEST(PlayerEngine, BrokenAndRefusedInputsEndWithAnErrorAndAStop)
{
    NEED_MEDIA(broken, "broken.mp4");
    // A playlist that names a local file: the player opens no protocol and no playlist.
    const QByteArray playlist = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\nfile:///etc/hostname\n#EXT-X-ENDLIST\n";
    const QByteArray text = "just some words, no media here\n";
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const Case cases[] = {{"truncated mp4", f.readAll()}, {"hls playlist", playlist}, {"text", text}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QBuffer device;
        device.setData(c.bytes);
        device.open(QIODevice::ReadOnly);
        MAVPlayer player;
        Recorder r(player);
        player.setDevice(&device);
        player.play();
        ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 10000));
        QTest::qWait(20);
        EXPECT_EQ(r.events(), (QStringList{"error", "stopped"}));
    }
    // A path that cannot be opened.
    MAVPlayer player;
    Recorder r(player);
    player.setFile("/nonexistent/file.mp4");
    player.play();
    ASSERT_TRUE(WaitFor([&] { return r.stopped; }, 5000));
    EXPECT_EQ(r.events(), (QStringList{"error", "stopped"}));
}

TEST(PlayerEngine, PicturesArePacedAgainstTheClock)
{
    qint64 counter = 0;
    MAVClock clock([&counter] { return counter; });
    auto at = [&](double seconds) { clock.set(seconds); };
    struct Case {
        const char *what;
        double picture;  // A
        double clockNow; // B
        double last;     // previous picture's time
        double elapsed;
        bool drop;
        double wait;
        double t; // frame duration afterwards
    };
    const Case cases[] = {
        {"1.2 s behind: dropped", 5.0, 6.2, 4.96, 0, true, 0, 0.04},
        {"1.0 s behind: shown at once", 5.0, 6.0, 4.96, 0, false, 0, 0.04},
        {"0.05 s ahead: waits one frame", 5.0, 4.95, 4.96, 0, false, 0.04, 0.04},
        {"0.3 s ahead: waits t + 0.3 s", 5.0, 4.7, 4.96, 0, false, 0.34, 0.04},
        {"0.3 s ahead, 0.1 s already spent", 5.0, 4.7, 4.96, 0.1, false, 0.24, 0.04},
        {"0.2 s behind: no wait", 5.0, 5.2, 4.96, 0, false, 0, 0.04},
        {"a gap over 1 s keeps t", 5.0, 4.95, 2.0, 0, false, 0.04, 0.04},
        {"a gap of 0.1 s becomes t", 5.0, 4.95, 4.9, 0, false, 0.1, 0.1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MAVPacing pacing;
        pacing.lastTimestamp = c.last;
        at(c.clockNow);
        const MAVPacing::Decision d = pacing.decide(c.picture, clock, c.elapsed);
        EXPECT_EQ(d.drop, c.drop);
        EXPECT_NEAR(d.waitSeconds, c.wait, 1e-9);
        EXPECT_NEAR(pacing.frameDuration, c.t, 1e-9);
    }
    // A picture without a time is shown at decoding speed.
    MAVPacing pacing;
    const MAVPacing::Decision d = pacing.decide(NAN, clock, 0);
    EXPECT_FALSE(d.drop);
    EXPECT_EQ(d.waitSeconds, 0);

    // The clock itself: frozen it stands, resumed it goes on from there.
    counter = 0;
    clock.restart();
    counter = 2'000'000'000;
    EXPECT_DOUBLE_EQ(clock.now(), 2.0);
    clock.freeze();
    counter = 5'000'000'000;
    EXPECT_DOUBLE_EQ(clock.now(), 2.0);
    clock.set(1.5);
    EXPECT_DOUBLE_EQ(clock.now(), 1.5);
    clock.resume();
    counter = 6'000'000'000;
    EXPECT_DOUBLE_EQ(clock.now(), 2.5);
}

namespace {

// A decoded-like picture of one colour in a planar YUV format.
AVFrame *solidFrame(int w, int h, int y, int u, int v)
{
    AVFrame *f = av_frame_alloc();
    f->format = AV_PIX_FMT_YUV420P;
    f->width = w;
    f->height = h;
    av_frame_get_buffer(f, 0);
    memset(f->data[0], y, size_t(f->linesize[0]) * h);
    memset(f->data[1], u, size_t(f->linesize[1]) * ((h + 1) / 2));
    memset(f->data[2], v, size_t(f->linesize[2]) * ((h + 1) / 2));
    return f;
}

} // namespace

TEST(PlayerVideoView, BackgroundCentringAndAResolutionChange)
{
    QVideoWidget view;
    view.resize(400, 300);
    QImage empty = view.grab().toImage();
    EXPECT_EQ(empty.pixelColor(0, 0), QColor(242, 251, 255));
    EXPECT_EQ(empty.pixelColor(200, 150), QColor(242, 251, 255));
    EXPECT_EQ(empty.pixelColor(399, 299), QColor(242, 251, 255));

    // Dark grey picture 160x120 in the middle of a larger widget, at its own size.
    view.onPlayStart();
    AVFrame *small = solidFrame(160, 120, 16, 128, 128);
    view.onFrameCome(small);
    av_frame_free(&small);
    ASSERT_TRUE(WaitFor([&] { return view.shownImage().size() == QSize(160, 120); }, 3000));
    QImage shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(0, 0, 0));
    EXPECT_EQ(shown.pixelColor(119, 150), QColor(242, 251, 255)); // left of the picture
    EXPECT_EQ(shown.pixelColor(121, 150), QColor(0, 0, 0));

    // The stream changes to 640x240 mid-way: a new image of the new size, scaled down.
    AVFrame *wide = solidFrame(640, 240, 235, 128, 128);
    view.onFrameCome(wide);
    av_frame_free(&wide);
    ASSERT_TRUE(WaitFor([&] { return view.shownImage().size() == QSize(640, 240); }, 3000));
    QTest::qWait(50);
    shown = view.grab().toImage();
    EXPECT_EQ(shown.pixelColor(200, 150), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(200, 70), QColor(242, 251, 255)); // above the 400x150 band
    EXPECT_EQ(shown.pixelColor(200, 80), QColor(255, 255, 255));

    // After the last frame the first picture of the playback stays.
    view.onPlayFinished();
    QTest::qWait(50);
    EXPECT_EQ(view.shownImage().size(), QSize(160, 120));
    view.reset();
    EXPECT_TRUE(view.shownImage().isNull());
    EXPECT_FALSE(view.setPosterImage("not an image"));
    EXPECT_TRUE(view.shownImage().isNull());

    struct Fit {
        QSize widget, image;
        QRect expected;
    };
    const Fit fits[] = {
        {{400, 300}, {160, 120}, {120, 90, 160, 120}},  // never enlarged
        {{400, 300}, {800, 600}, {0, 0, 400, 300}},     // same aspect
        {{400, 300}, {1600, 400}, {0, 100, 400, 100}},  // wide
        {{400, 300}, {300, 900}, {150, 0, 100, 300}},   // tall
        {{333, 101}, {640, 480}, {99, 0, 135, 101}},    // 640x249 first, then 135x101
        {{400, 300}, {0, 0}, {}},
    };
    for (const Fit &f : fits)
        EXPECT_EQ(QVideoWidget::targetRect(f.widget, f.image), f.expected)
            << f.widget.width() << "x" << f.widget.height() << " " << f.image.width() << "x" << f.image.height();
}

TEST(PlayerControls, TimeTextAndMediaKinds)
{
    struct TimeCase {
        double position, duration;
        const char *text;
    };
    const TimeCase times[] = {
        {61500, 180000, "00:01:01 / 00:03:00"},
        {0, 0, "00:00:00 / 00:00:00"},
        {5000, 999, "00:00:00 / 00:00:00"},
        {3725000, 4000000, "01:02:05 / 01:06:40"},
        {0, 360000000, "00:00:00 / 100:00:00"},
    };
    for (const TimeCase &c : times)
        EXPECT_EQ(MPlayerTool::timeText(c.position, c.duration), QString(c.text));

    struct KindCase {
        const char *path;
        bool media, video;
    };
    const KindCase kinds[] = {
        {"/x/holiday.MKV", true, true}, {"a.ogg", true, true},  {"b.flac", true, true},
        {"c.m4a", true, false},         {"d.Wav", true, false}, {"notes.txt", false, false},
        {".mp3", false, false},         {"noext", false, false}, {"dir.mp4/file", false, false},
    };
    for (const KindCase &k : kinds) {
        const MPlayerTool::MediaKind kind = MPlayerTool::isMediaFile(k.path);
        EXPECT_EQ(kind.media, k.media) << k.path;
        EXPECT_EQ(kind.video, k.video) << k.path;
    }
}

TEST(PlayerControls, MuteRestoresAndTheDiscTurns)
{
    QWidget window;
    window.resize(800, 600);
    MAVPlayer player;
    player.setVolume(1.0);
    MPlayerTool tool(&player, &window);
    MVolume *volume = tool.volumePopup();
    EXPECT_EQ(volume->value(), 100);
    volume->setMuted(true);
    EXPECT_EQ(volume->value(), 0);
    EXPECT_DOUBLE_EQ(player.volume(), 0.0);
    volume->setMuted(false);
    EXPECT_EQ(volume->value(), 100);
    // Dragged to 0, then un-muted without an earlier mute: a quiet 30.
    MVolume fresh(&player, &window);
    fresh.slider()->setValue(0);
    fresh.setMuted(false);
    EXPECT_EQ(fresh.value(), 30);
    EXPECT_NEAR(player.volume(), 0.3, 1e-6);

    MSoundFlash flash(&player, &window);
    flash.start();
    for (int i = 0; i < 35; ++i)
        flash.slotTimeout();
    EXPECT_EQ(flash.angle(), 350);
    flash.slotTimeout();
    EXPECT_EQ(flash.angle(), 0);
    flash.stop();
    EXPECT_FALSE(flash.isTurning());
}

TEST(PlayerControls, NotificationsOfAShortFileAndOfAFailure)
{
    struct Case {
        const char *file;
        QList<qint32> codes;
        QString title;
    };
    const QString clip = playertest::Media("clip3.mp4");
    const QString broken = playertest::Media("broken.mp4");
    if (clip.isEmpty() || broken.isEmpty())
        GTEST_SKIP() << "needs ffmpeg";
    const Case cases[] = {{"clip3.mp4", {4, 5, 6}, "FM_VideoPlayer"}, {"broken.mp4", {7, 5, 6}, "MPlayer"}};
    MPlayerTool::setMessageServer("fm-player-test-nobody-listens");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        QWidget window;
        window.setWindowTitle("MPlayer");
        MAVPlayer player;
        MPlayerTool tool(&player, &window);
        player.setFile(playertest::Media(c.file));
        tool.on_Play_clicked();
        ASSERT_TRUE(WaitFor([&] { return tool.sentCodes().contains(6); }, 20000));
        QTest::qWait(100);
        EXPECT_EQ(tool.sentCodes(), c.codes);
        EXPECT_EQ(window.windowTitle(), c.title);
    }
    MPlayerTool::setMessageServer({});
}

// A busy Veskar (a scan, a disk that answers slowly) takes the player's
// notices late. The player's window thread never waits for it: the first
// notice is answered only after the window's calls have returned, and is
// still taken, and the notices arrive in the order they were made.
TEST(PlayerControls, NoticesNeverWaitForABusyVeskar)
{
    // Notices of earlier cases (to a server nobody listens on) leave first.
    MMsgSender::WaitForPosted(120000);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path() + "/busy-veskar");
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(::listen(listener, 8), 0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::vector<qint32> received;
    std::vector<bool> answered; // the answer reached a sender that still waited for it
    std::thread veskar([&] {
        for (int i = 0; i < 3; ++i) {
            const int c = ::accept(listener, nullptr, nullptr);
            char frame[8];
            size_t got = 0;
            while (got < sizeof(frame)) {
                const ssize_t n = ::read(c, frame + got, sizeof(frame) - got);
                if (n <= 0)
                    break;
                got += size_t(n);
            }
            const qint32 type = got == sizeof(frame) ? mmsg::readInt32(frame + 4) : -1;
            received.push_back(type);
            if (i == 0)
                released.wait(); // busy until the window's calls have returned
            const QByteArray answer = MMsg(type).frame();
            answered.push_back(::send(c, answer.constData(), size_t(answer.size()), MSG_NOSIGNAL) == answer.size());
            ::close(c);
        }
    });
    MPlayerTool::setMessageServer(QFile::decodeName(path));
    {
        QWidget window;
        MAVPlayer player;
        MPlayerTool tool(&player, &window);
        tool.error(0);  // an open that failed: 7, then the stop's 5 and 6
        tool.stoped();
        EXPECT_EQ(tool.sentCodes(), (QList<qint32>{7, 5, 6}));
    }
    release.set_value();
    EXPECT_TRUE(MMsgSender::WaitForPosted(120000)) << "a notice was not taken";
    veskar.join();
    ::close(listener);
    MPlayerTool::setMessageServer({});
    EXPECT_EQ(received, (std::vector<qint32>{7, 5, 6}));
    EXPECT_EQ(answered, (std::vector<bool>{true, true, true})) << "a sender gave up before the busy Veskar answered";
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    playertest::UseNullAudio();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

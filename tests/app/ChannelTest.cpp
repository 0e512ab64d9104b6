// The instance channel in one process: frames from raw sockets, bounds on
// every length, peers of another user, and the sender's trust in the server.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FmTestSupport.h"
#include "MApplication.h"
#include "MMsg.h"
#include "MMsgSender.h"
#include "MMsgServer.h"
#include "system/ChannelPath.h"

namespace {

MApplication *app()
{
    static MApplication *instance = []() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_app_channel";
        static char *argv[] = {name, nullptr};
        return new MApplication(argc, argv);
    }();
    return instance;
}

bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return done();
}

// Records the values a signal carries.
struct TypeSpy {
    explicit TypeSpy(MMsgServer *server)
    {
        connection = QObject::connect(server, &MMsgServer::msgType, [this](int t) { types << t; });
    }
    ~TypeSpy() { QObject::disconnect(connection); }
    QList<int> types;
    QMetaObject::Connection connection;
};

class FakeProcessor : public QWidget, public MMsgServer::MessageProcessorWnd {
public:
    bool acceptsTarget() override { return true; }
    void handleScanTarget(const QString &text) override { scans << text; }
    void handleShredTarget(const QString &text) override { shreds << text; }
    bool canPromptUpdate() override { return false; }
    bool isScanning() override { return false; }
    void stopBeforeExit() override {}
    QWidget *window() override { return this; }
    QStringList scans;
    QStringList shreds;
};

QByteArray le32(qint32 v)
{
    QByteArray b;
    mmsg::appendInt32(b, v);
    return b;
}

QByteArray textBody(qint32 type, qint32 n, const QByteArray &text)
{
    return le32(type) + le32(n) + text;
}

QByteArray frameOf(const QByteArray &body) { return le32(body.size()) + body; }

QString socketPath() { return MMsgServer::serverName(); }

int connectRaw()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath());
    memcpy(addr.sun_path, path.constData(), qMin<size_t>(path.size(), sizeof(addr.sun_path) - 1));
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void writeAll(int fd, const QByteArray &bytes) { ASSERT_EQ(::write(fd, bytes.constData(), bytes.size()), bytes.size()); }

// True once the server closed the connection (end of file or reset).
bool closedByServer(int fd, int ms = 3000)
{
    return waitFor([fd]() {
        char c;
        const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }, ms);
}

class ChannelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(m_dir.isValid());
        ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
        qputenv("TMPDIR", m_dir.path().toUtf8());
        // The instance place: below FM_INSTANCE_DIR for root, below the
        // runtime folder for anyone else.
        qputenv("FM_INSTANCE_DIR", m_dir.path().toUtf8());
        qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
        qunsetenv("PKEXEC_UID");
        qunsetenv("SUDO_UID");
        ASSERT_TRUE(socketPath().startsWith(m_dir.path() + "/")) << socketPath().toStdString();
        ASSERT_TRUE(MMsgServer::instance().Init());
        m_holder = std::make_unique<FakeProcessor>();
        m_holder->show();
        MMsgServer::instance().AddProcessor(m_holder.get());
    }
    void TearDown() override
    {
        MMsgServer::instance().Close();
        m_holder.reset();
        QCoreApplication::processEvents();
    }
    // A good frame on a new connection is still served.
    void expectStillServing()
    {
        const int before = m_holder->scans.size();
        const int fd = connectRaw();
        ASSERT_GE(fd, 0);
        writeAll(fd, frameOf(textBody(3, 4, "/ok/")));
        EXPECT_TRUE(waitFor([&]() { return m_holder->scans.size() == before + 1; }));
        ::close(fd);
    }

    fmtest::RestoredEnv m_temp{"TMPDIR"}, m_instance{"FM_INSTANCE_DIR"}, m_runtime{"XDG_RUNTIME_DIR"};
    fmtest::RestoredEnv m_pkexec{"PKEXEC_UID"}, m_sudo{"SUDO_UID"};
    // Short whatever TMPDIR is: the raw sockets below bind and connect by the path itself.
    QTemporaryDir m_dir{fmtest::InstancePlaceTemplate("channel")};
    std::unique_ptr<FakeProcessor> m_holder;
};

} // namespace

TEST_F(ChannelTest, FramesReachTheProcessor)
{
    TypeSpy spy(&MMsgServer::instance());
    int fd = connectRaw();
    ASSERT_GE(fd, 0);
    const QByteArray utf8 = QString::fromUtf8("/data/Fotos/Grüße").toUtf8();
    const QByteArray frame = frameOf(textBody(3, utf8.size(), utf8));
    // Split over two arrivals: taken once the second part is there.
    writeAll(fd, frame.left(6));
    waitFor([]() { return false; }, 200);
    EXPECT_TRUE(m_holder->scans.isEmpty());
    writeAll(fd, frame.mid(6));
    ASSERT_TRUE(waitFor([&]() { return m_holder->scans.size() == 1; }));
    EXPECT_EQ(m_holder->scans[0], QString::fromUtf8("/data/Fotos/Grüße"));
    ::close(fd);

    // Shred targets (type 10), an empty text, report data (type 9, announced only).
    fd = connectRaw();
    writeAll(fd, frameOf(textBody(10, 11, "$recyclebin")));
    ASSERT_TRUE(waitFor([&]() { return m_holder->shreds.size() == 1; }));
    EXPECT_EQ(m_holder->shreds[0], "$recyclebin");
    ::close(fd);
    fd = connectRaw();
    writeAll(fd, frameOf(textBody(3, 0, "")));
    ASSERT_TRUE(waitFor([&]() { return m_holder->scans.size() == 2; }));
    EXPECT_EQ(m_holder->scans[1], "");
    ::close(fd);
    fd = connectRaw();
    writeAll(fd, frameOf(textBody(9, 3, "abc")));
    ASSERT_TRUE(waitFor([&]() { return spy.types.size() == 4; }));
    EXPECT_EQ(spy.types.last(), 9);
    EXPECT_EQ(m_holder->scans.size(), 2);
    ::close(fd);
}

// The sender waits for the server's answer: it runs on a thread of its own
// while this one serves the server's events.
TEST_F(ChannelTest, SenderDeliversOneFrameAndHearsItTaken)
{
    std::atomic<int> result{-1};
    std::thread sender([&] { result = MMsgSender::SendMsgTo(MMsgServer::serverName(), MMsgScanTarget(3, "/srv/share")); });
    ASSERT_TRUE(waitFor([&]() { return result.load() >= 0 && m_holder->scans.size() == 1; }, 15000));
    sender.join();
    EXPECT_EQ(result.load(), 1);
    EXPECT_EQ(m_holder->scans[0], "/srv/share");
}

// A server that takes connections but never reads them (a hung instance:
// the kernel queues the frame all the same) has not taken the message.
TEST_F(ChannelTest, ASendThatIsNeverAnsweredFails)
{
    const QString name = QStringLiteral("fm-hung-instance");
    const QByteArray path = QFile::encodeName(QDir::cleanPath(QDir::tempPath()) + "/" + name);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path, path.constData(), path.size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)), 0);
    ASSERT_EQ(::listen(fd, 8), 0);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(MMsgSender::SendMsgTo(name, MMsgShowWindow(), 3000));
    EXPECT_GE(timer.elapsed(), 2500) << "it waited for the answer";
    ::close(fd);
    ::unlink(path.constData());
}

TEST_F(ChannelTest, BadFramesAreDroppedAndTheConnectionClosed)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int typeAnnounced; // -1: no msgType at all
    };
    const Case cases[] = {
        {"negative length", le32(-1) + le32(3), -1},
        {"most negative length", le32(std::numeric_limits<qint32>::min()), -1},
        {"huge length", le32(0x7fffffff), -1},
        {"one past the bound", le32(mmsg::kMaxBodyLength + 1), -1},
        {"empty body", le32(0), 0},
        {"body shorter than its type", le32(2) + "ab", 0},
        {"negative text length", frameOf(textBody(3, -5, "abc")), 3},
        {"text length past the body", frameOf(textBody(3, 100, "abc")), 3},
        {"text length field cut off", frameOf(le32(10) + "ab"), 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TypeSpy spy(&MMsgServer::instance());
        const int scans = m_holder->scans.size();
        const int fd = connectRaw();
        ASSERT_GE(fd, 0);
        writeAll(fd, c.bytes);
        EXPECT_TRUE(closedByServer(fd));
        ::close(fd);
        EXPECT_EQ(m_holder->scans.size(), scans);
        if (c.typeAnnounced < 0) {
            EXPECT_EQ(spy.types.size(), 0);
        } else {
            ASSERT_EQ(spy.types.size(), 1);
            EXPECT_EQ(spy.types[0], c.typeAnnounced);
        }
        expectStillServing();
    }
}

TEST_F(ChannelTest, StreamBeyondAnyFrameIsDropped)
{
    const int fd = connectRaw();
    ASSERT_GE(fd, 0);
    // A frame that claims the largest body, followed by more data than that.
    QByteArray bytes = le32(mmsg::kMaxBodyLength) + le32(3) + le32(mmsg::kMaxBodyLength - 8);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    const QByteArray chunk(64 * 1024, 'x');
    qint64 sent = 0;
    ::send(fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
    bool closed = false;
    QElapsedTimer timer;
    timer.start();
    while (!closed && timer.elapsed() < 10000) {
        const ssize_t n = ::send(fd, chunk.constData(), chunk.size(), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (errno == EPIPE || errno == ECONNRESET)
            closed = true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ::close(fd);
    // The server stops reading once more arrived than any frame may hold, and says so by closing.
    EXPECT_TRUE(closed) << sent << " bytes sent, connection still open";
    EXPECT_GE(sent, qint64(mmsg::kMaxBodyLength) - 256 * 1024);
    EXPECT_LE(m_holder->scans.size(), 1);
    expectStillServing();
}

namespace {
constexpr uid_t kNobody = 65534;

void becomeNobody()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
        _exit(90);
}

// Runs fn in a child process as "nobody" while this process serves events.
int runAsNobody(const std::function<int()> &fn, int ms = 8000)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        becomeNobody();
        _exit(fn());
    }
    int status = -1;
    waitFor([&]() { return ::waitpid(pid, &status, WNOHANG) == pid; }, ms);
    if (!WIFEXITED(status)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
    }
    return WEXITSTATUS(status);
}
} // namespace

TEST_F(ChannelTest, PeerOfAnotherUserIsRefused)
{
    if (!fmtest::IsRoot())
        GTEST_SKIP() << "needs root to run a peer as another user (setuid to nobody): skipped";
    // Open the socket file itself, so only the credential check stands between the peer and the server.
    ASSERT_EQ(::chmod(QFile::encodeName(socketPath()).constData(), 0777), 0);
    const QByteArray path = QFile::encodeName(socketPath());
    const QByteArray frame = frameOf(textBody(3, 6, "/evil/"));
    const int result = runAsNobody([&]() {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        memcpy(addr.sun_path, path.constData(), path.size());
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0)
            return 2;
        if (::write(fd, frame.constData(), frame.size()) != frame.size())
            return 3;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            return 1; // not closed
        char c;
        return ::read(fd, &c, 1) <= 0 ? 0 : 4;
    });
    EXPECT_EQ(result, 0) << "0 closed by the server, 1 left open, 2 could not connect";
    waitFor([]() { return false; }, 200);
    EXPECT_TRUE(m_holder->scans.isEmpty());
    expectStillServing();
}

TEST_F(ChannelTest, ServerOfAnotherUserIsNotTrusted)
{
    if (!fmtest::IsRoot())
        GTEST_SKIP() << "needs root to run a server as another user (setuid to nobody): skipped";
    // A squatter in a folder another account can write: it counts the bytes
    // anyone hands it.
    const QString open = m_dir.path() + "/open";
    ASSERT_TRUE(QDir().mkpath(open));
    ::chmod(QFile::encodeName(open).constData(), 0777);
    const QString squatted = open + "/" + QLatin1String(MMsgServer::channelFileName());
    const QByteArray path = QFile::encodeName(squatted);
    const pid_t pid = ::fork();
    if (pid == 0) {
        becomeNobody();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        memcpy(addr.sun_path, path.constData(), path.size());
        if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0 || ::listen(fd, 8) != 0)
            _exit(2);
        ::chmod(path.constData(), 0777);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 3000) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int c = ::accept(fd, nullptr, nullptr);
            pollfd q{c, POLLIN, 0};
            char byte;
            if (::poll(&q, 1, 300) > 0 && ::read(c, &byte, 1) > 0)
                _exit(3);
            ::close(c);
        }
        _exit(0);
    }
    ASSERT_TRUE(waitFor([&]() { return QFile::exists(squatted); }));
    EXPECT_FALSE(MMsgSender::SendMsgTo(squatted, MMsgScanTarget(3, "/secret/path")));
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the squatter received bytes";

    // Such a folder is never an instance place: a root instance keeps its
    // channel only where no other account can put anything.
    MMsgServer::instance().Close();
    QCoreApplication::processEvents();
    qputenv("FM_INSTANCE_DIR", open.toUtf8());
    EXPECT_TRUE(MMsgServer::serverName().isEmpty()) << MMsgServer::serverName().toStdString();
    EXPECT_FALSE(MMsgServer::instance().Init());
    qputenv("FM_INSTANCE_DIR", m_dir.path().toUtf8());
    ASSERT_TRUE(MMsgServer::instance().Init());
    MMsgServer::instance().AddProcessor(m_holder.get());
    expectStillServing();
}

// An instance place may lie deeper than a socket's address reaches (a long
// home or host name, a long temporary folder): the channel is still made
// there, under its own name, served, reached, and removed when it closes.
TEST_F(ChannelTest, AChannelDeeperThanASocketAddressReachesIsServedThere)
{
    for (const int depth : {0, 120, 400, 3000}) {
        SCOPED_TRACE(depth);
        MMsgServer::instance().Close();
        QCoreApplication::processEvents();
        QString place = m_dir.path();
        while (place.size() < m_dir.path().size() + depth)
            place += "/" + QString("p").repeated(100);
        ASSERT_TRUE(QDir().mkpath(place));
        qputenv("FM_INSTANCE_DIR", QFile::encodeName(place));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(place));
        const QString channel = socketPath();
        ASSERT_TRUE(channel.startsWith(place + "/")) << channel.toStdString();
        EXPECT_EQ(QFileInfo(channel).fileName(), QLatin1String(MMsgServer::channelFileName()));
        ASSERT_TRUE(MMsgServer::instance().Init());
        EXPECT_TRUE(MMsgServer::instance().channelProblem().isEmpty());
        MMsgServer::instance().AddProcessor(m_holder.get());
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(channel).constData(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode));
        EXPECT_EQ(st.st_mode & 077, 0u) << "the channel is its user's alone";

        const int before = m_holder->scans.size();
        std::atomic<int> result{-1};
        std::thread sender([&] { result = MMsgSender::SendMsgTo(channel, MMsgScanTarget(3, "/deep/ok")); });
        EXPECT_TRUE(waitFor([&]() { return result.load() >= 0 && m_holder->scans.size() == before + 1; }, 15000));
        sender.join();
        EXPECT_EQ(result.load(), 1);

        MMsgServer::instance().Close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(QFileInfo::exists(channel)) << "the socket stays after the server closed";
    }
    qputenv("FM_INSTANCE_DIR", m_dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", m_dir.path().toUtf8());
    ASSERT_TRUE(MMsgServer::instance().Init());
    MMsgServer::instance().AddProcessor(m_holder.get());
    expectStillServing();
}

// The path the socket calls take: the channel's own when it fits, else a
// short one through a descriptor of its folder, which leads to the same
// folder; none (with the reason) when neither can be had.
TEST(ChannelPath, FitsASocketAddressWhereverTheChannelLies)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString deep = dir.path() + "/" + QString("d").repeated(120);
    ASSERT_TRUE(QDir().mkpath(deep));
    struct Case {
        const char *what;
        QString path;
        bool ok;
        bool direct;    // the address is the path itself
        const char *why; // part of the reason when there is none
    };
    const Case cases[] = {
        // A path that fits is taken as it is, without a look at the folder.
        {"a short path", "/run/fmtest-chan", true, true, ""},
        {"exactly 107 bytes", QString("/").leftJustified(107, 'x'), true, true, ""},
        {"a deep folder", deep + "/RE_2024_05_15{A1D8DCD1-3698-4CC8-98A7-E2D996F832C3}", true, false, ""},
        {"a folder that is missing", deep + "/missing/chan", false, false, "cannot be opened"},
        {"a name too long for any address", deep + "/" + QString("n").repeated(100), false, false,
         "its name alone is too long"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const fmplat::ChannelPath path(c.path);
        ASSERT_EQ(path.ok(), c.ok) << path.why().toStdString();
        if (!c.ok) {
            EXPECT_TRUE(path.address().isEmpty());
            EXPECT_TRUE(path.why().contains(QLatin1String(c.why))) << path.why().toStdString();
            continue;
        }
        EXPECT_TRUE(path.why().isEmpty());
        EXPECT_LE(QFile::encodeName(path.address()).size(), fmplat::ChannelPath::kMaxAddressBytes);
        if (c.direct) {
            EXPECT_EQ(path.address(), c.path);
            continue;
        }
        EXPECT_TRUE(path.address().startsWith("/proc/self/fd/")) << path.address().toStdString();
        EXPECT_EQ(QFileInfo(path.address()).fileName(), QFileInfo(c.path).fileName());
        struct stat viaAddress {}, folder {};
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(path.address()).path()).constData(), &viaAddress), 0);
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(c.path).path()).constData(), &folder), 0);
        EXPECT_EQ(viaAddress.st_ino, folder.st_ino);
        EXPECT_EQ(viaAddress.st_dev, folder.st_dev);
    }
}

TEST(MApplicationTest, ReturnNeverClicksAButton)
{
    app();
    QPushButton button("b");
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&]() { ++clicks; });
    QLineEdit edit;
    int returns = 0;
    QObject::connect(&edit, &QLineEdit::returnPressed, [&]() { ++returns; });
    int releases = 0;
    QObject::connect(app(), &MApplication::mouseButtonRelease, [&]() { ++releases; });
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &press);
        QKeyEvent press2(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &press2);
    }
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &space);
    QKeyEvent spaceUp(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &spaceUp);
    EXPECT_EQ(clicks, 1); // only the space bar clicked
    EXPECT_EQ(returns, 2);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &release);
    EXPECT_EQ(releases, 1);
}

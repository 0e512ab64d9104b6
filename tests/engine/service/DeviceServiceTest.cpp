// The device-service client against test servers on 127.0.0.1.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QFile>

#include "device/MDeviceEnum.h"
#include "krinto/Krinto.h"
#include "device/service/MDeviceService.h"

namespace {
// Each byte is widened to quint32 before its shift, so a top byte of 0x80 or more never lands in a
// signed int's sign bit. The bytes 01 02 00 00 give 0x0201, that is 513.
quint32 Le32(const quint8 *p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }
void Put32(std::vector<quint8> &v, quint32 x)
{
    // Lowest byte first, the inverse of Le32: 513 goes out as 01 02 00 00.
    for (int i = 0; i < 4; ++i)
        v.push_back(quint8(x >> (8 * i)));
}

// One request as read off the socket: a header of four little-endian words in this order, then the
// payload. len counts the whole packet, header included, so four values make it 32.
struct Packet {
    quint32 magic, seq, cmd, len;
    std::vector<qint32> values;
};

// How the server answers one request.
using Responder = std::function<std::vector<quint8>(const Packet &)>;

// len is the length the header claims, actual the number of bytes really sent; the two differ only
// to build broken replies. The final resize pads with zeros or cuts: actual 20 adds four zero
// bytes after the header, actual 10 ends inside the cmd word.
std::vector<quint8> Reply(quint32 magic, quint32 seq, quint32 cmd, quint32 len, size_t actual = 16)
{
    std::vector<quint8> v;
    Put32(v, magic);
    Put32(v, seq);
    Put32(v, cmd);
    Put32(v, len);
    v.resize(actual, 0);
    return v;
}

// A listener on 127.0.0.1 that answers each request on each connection.
class TestServer {
public:
    // Port 0 lets the system choose a free port. A failed bind or listen does not throw but shows
    // in Ok(), which a test has to check before relying on the server.
    explicit TestServer(Responder r, quint16 port = 0) : m_responder(std::move(r))
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        sa.sin_port = htons(port);
        m_ok = bind(m_fd, reinterpret_cast<sockaddr *>(&sa), sizeof sa) == 0 && listen(m_fd, 8) == 0;
        socklen_t len = sizeof sa;
        // With port 0 the number is known only after the bind, so it is read back from the socket.
        getsockname(m_fd, reinterpret_cast<sockaddr *>(&sa), &len);
        m_port = ntohs(sa.sin_port);
        // Started last, because Serve uses the descriptor set up above. If the bind failed, accept
        // fails at once and the thread ends, so the join in the destructor still returns.
        m_thread = std::thread([this] { Serve(); });
    }
    ~TestServer()
    {
        // The flag goes up before the sockets are shut down, so a Serve woken from recv does not
        // go back to accept. The shutdowns wake a blocked recv or accept; with no open connection
        // m_conn is -1 and the first one merely returns an error. The join comes before any member
        // is destroyed, since the thread uses them.
        m_stop = true;
        shutdown(m_conn.load(), SHUT_RDWR);
        shutdown(m_fd, SHUT_RDWR);
        close(m_fd);
        m_thread.join();
    }
    quint16 Port() const { return m_port; }
    bool Ok() const { return m_ok; }
    std::vector<Packet> Received()
    {
        // The serving thread may be appending at this moment, so the caller gets a copy taken
        // under the lock.
        std::lock_guard<std::mutex> l(m_mutex);
        return m_packets;
    }

private:
    // Serves one connection at a time: a second client waits in the listen queue until the first
    // connection ends.
    void Serve()
    {
        while (!m_stop) {
            int c = accept(m_fd, nullptr, nullptr);
            if (c < 0)
                return;
            m_conn = c;
            for (;;) {
                quint8 head[16];
                // MSG_WAITALL waits for the full header even if it arrives in pieces. Any other
                // result means the connection ended or failed, which ends this connection but not
                // the server.
                if (recv(c, head, 16, MSG_WAITALL) != 16)
                    break;
                Packet p{Le32(head), Le32(head + 4), Le32(head + 8), Le32(head + 12), {}};
                // i is the offset from the start of the packet, so len 32 reads at 16, 20, 24 and
                // 28, and len 16 reads nothing. The bound of 64 keeps a huge len from reading more
                // than 12 values.
                for (quint32 i = 16; i + 4 <= p.len && i < 64; i += 4) {
                    quint8 b[4];
                    if (recv(c, b, 4, MSG_WAITALL) != 4)
                        break;
                    p.values.push_back(qint32(Le32(b)));
                }
                {
                    // Recorded before the reply goes out, so a client that has its reply will find
                    // its request in Received().
                    std::lock_guard<std::mutex> l(m_mutex);
                    m_packets.push_back(p);
                }
                // Runs on the serving thread and outside the lock, so whatever a responder shares
                // with the test body needs its own synchronisation.
                std::vector<quint8> out = m_responder(p);
                if (out.empty())
                    break; // close without a reply
                // Without MSG_NOSIGNAL, writing to a client that has already closed could raise
                // SIGPIPE and end the whole test process.
                send(c, out.data(), out.size(), MSG_NOSIGNAL);
            }
            // Cleared before the close, so the destructor does not pick up a number the system may
            // have given to another descriptor.
            m_conn = -1;
            close(c);
        }
    }
    Responder m_responder;
    int m_fd = -1;
    quint16 m_port = 0;
    bool m_ok = false;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_conn{-1};
    std::mutex m_mutex;
    std::vector<Packet> m_packets;
    std::thread m_thread;
};

std::vector<quint8> Echo(const Packet &p) { return Reply(MDeviceService::kMagic, p.seq, p.cmd, 16); }

// A free port: bound once, then released.
quint16 FreePort()
{
    // The port is read before probe is destroyed; after the return nothing reserves it, so callers
    // use it right away.
    TestServer probe([](const Packet &) { return std::vector<quint8>(); });
    return probe.Port();
}
} // namespace

TEST(DeviceService, HelloConnectsAndMouseKeyPassesValuesThrough)
{
    MDeviceService::SetTimeouts(500, 1000);
    TestServer server(Echo);
    ASSERT_TRUE(server.Ok());
    ASSERT_TRUE(MDeviceService::ConnectService(QStringLiteral("127.0.0.1"), server.Port()));
    MDeviceService *c = MDeviceService::Instance();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->IsConnected());
    EXPECT_TRUE(c->MouseKey(1, -2, 3, 0x7fffffff));
    EXPECT_TRUE(c->Stop());
    auto got = server.Received();
    // One packet per call, in order: the hello sent by ConnectService, the mouse/key command and
    // the stop.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].cmd, 14u);
    EXPECT_EQ(got[0].len, 16u);
    EXPECT_EQ(got[0].magic, MDeviceService::kMagic);
    EXPECT_EQ(got[1].cmd, 18u);
    // The 16-byte header plus four values of 4 bytes each.
    EXPECT_EQ(got[1].len, 32u);
    EXPECT_EQ(got[1].values, (std::vector<qint32>{1, -2, 3, 0x7fffffff}));
    EXPECT_EQ(got[2].cmd, 16u);
    // The sequence counter goes up by one per packet.
    EXPECT_EQ(got[1].seq, got[0].seq + 1);
    EXPECT_EQ(got[2].seq, got[1].seq + 1);
}

TEST(DeviceService, RefusesHostsOutsideLoopback)
{
    struct Case {
        const char *host;
        bool local;
    } cases[] = {{"127.0.0.1", true}, {"127.1.2.3", true}, {"localhost", true}, {"10.0.0.1", false},
                 {"0.0.0.0", false},  {"192.168.1.5", false}, {"example.com", false}, {"", false}};
    for (const Case &k : cases)
        EXPECT_EQ(MDeviceServiceLoopbackAddress(QString::fromLatin1(k.host), nullptr), k.local) << k.host;
    EXPECT_FALSE(MDeviceService::ConnectService(QStringLiteral("0.0.0.0"), 1));
}

TEST(DeviceService, TriesTheListedPortsInOrder)
{
    MDeviceService::SetTimeouts(500, 1000);
    // Find a base whose +100..+104 are free, put the service on +104.
    quint16 base = 0;
    std::unique_ptr<TestServer> server;
    for (int attempt = 0; attempt < 20 && !server; ++attempt) {
        base = FreePort();
        // Keeps base + 104 inside 16 bits: 65500 + 104 would wrap round to port 68.
        if (base > 60000)
            continue;
        auto s = std::make_unique<TestServer>(Echo, quint16(base + 104));
        // If +104 is taken, s is destroyed at the end of this pass and the next one tries another
        // base.
        if (s->Ok())
            server = std::move(s);
    }
    ASSERT_TRUE(server);
    EXPECT_TRUE(MDeviceService::ConnectService(QStringLiteral("127.0.0.1"), base));
    EXPECT_EQ(server->Received().size(), 1u);
}

TEST(DeviceService, ShortOrWrongRepliesFail)
{
    MDeviceService::SetTimeouts(500, 1000);
    struct Case {
        const char *what;
        Responder responder;
    } cases[] = {
        {"closed without reply", [](const Packet &) { return std::vector<quint8>(); }},
        {"wrong magic", [](const Packet &p) { return Reply(0x12345678, p.seq, p.cmd, 16); }},
        {"wrong sequence", [](const Packet &p) { return Reply(MDeviceService::kMagic, p.seq + 7, p.cmd, 16); }},
        {"shorter than its length",
         [](const Packet &p) { return Reply(MDeviceService::kMagic, p.seq, p.cmd, 64, 20); }},
        {"half a header", [](const Packet &p) { return Reply(MDeviceService::kMagic, p.seq, p.cmd, 16, 10); }},
        {"zero length", [](const Packet &p) { return Reply(MDeviceService::kMagic, p.seq, p.cmd, 0); }},
    };
    for (auto &k : cases) {
        TestServer server(k.responder);
        ASSERT_TRUE(server.Ok());
        // The other five ports must be free for the outcome to depend on this server only.
        EXPECT_FALSE(MDeviceService::ConnectService(QStringLiteral("127.0.0.1"), server.Port())) << k.what;
        // A failed hello must leave the client disconnected, and a command sent afterwards has to
        // fail too.
        EXPECT_FALSE(MDeviceService::Instance()->IsConnected()) << k.what;
        EXPECT_FALSE(MDeviceService::Instance()->MouseKey(1, 2, 3, 4)) << k.what;
    }
}

TEST(DeviceService, NothingListeningFailsAndMouseKeySendsNothing)
{
    MDeviceService::SetTimeouts(200, 500);
    const quint16 port = FreePort();
    EXPECT_FALSE(MDeviceService::ConnectService(QStringLiteral("127.0.0.1"), port));
    ASSERT_NE(MDeviceService::Instance(), nullptr);
    EXPECT_FALSE(MDeviceService::Instance()->MouseKey(1, 2, 3, 4));
}

TEST(DeviceService, StartNeedsAMatchingReply)
{
    MDeviceService::SetTimeouts(500, 1000);
    {
        // Answers hello but closes on start: the start failed.
        TestServer server([](const Packet &p) {
            // The empty vector makes Serve close the connection, while the hello before it is
            // still echoed.
            return p.cmd == 15 ? std::vector<quint8>() : Echo(p);
        });
        EXPECT_FALSE(MDeviceService::StartService(QStringLiteral("127.0.0.1"), server.Port()));
        EXPECT_FALSE(MDeviceService::IsStarted());
    }
    // The successful start has to come after the failing one: once the service counts as started,
    // a start succeeds without asking any server.
    TestServer server(Echo);
    EXPECT_TRUE(MDeviceService::StartService(QStringLiteral("127.0.0.1"), server.Port()));
    EXPECT_TRUE(MDeviceService::IsStarted());
    auto got = server.Received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].cmd, 15u);
    // Once started, a later start succeeds without a connection.
    EXPECT_TRUE(MDeviceService::StartService(QStringLiteral("127.0.0.1"), 1));
}

// The device enumerator reaches the service through the same client: an
// unreachable service changes no device list, a reachable one adds the
// service sources, whose devices carry the service kinds.
TEST(DeviceService, EnumeratorConnectsOnlyToAReachableService)
{
    MDeviceService::SetTimeouts(200, 500);
    qputenv("FM_PHYSICAL_DRIVES", "/nonexistent-fm-service-drive");
    IMDeviceEnum *devices = GetDeviceEnumInstance();
    ASSERT_NE(devices, nullptr);
    devices->Refresh(nullptr);
    QList<IMDevice *> *list = nullptr;
    ASSERT_TRUE(devices->GetDevices(&list, true));
    // A copy, because list points to the enumerator's own list, which later calls may change.
    const QList<IMDevice *> before = *list;

    QString host = QStringLiteral("127.0.0.1");
    const quint16 port = FreePort();
    EXPECT_FALSE(devices->ConnectService(nullptr, &host, port));
    ASSERT_TRUE(devices->GetDevices(&list, true));
    // Compares the pointers, so the very same device objects must still be listed, not just as
    // many.
    EXPECT_EQ(*list, before);
    QString remote = QStringLiteral("10.0.0.1");
    EXPECT_FALSE(devices->ConnectService(nullptr, &remote, port));
    EXPECT_FALSE(devices->ConnectService(nullptr, nullptr, port));

    TestServer server(Echo);
    ASSERT_TRUE(server.Ok());
    EXPECT_TRUE(devices->ConnectService(nullptr, &host, server.Port()));
    ASSERT_TRUE(devices->GetDevices(&list, true));
    ASSERT_GE(list->size(), before.size());
    for (int i = 0; i < list->size(); ++i) {
        // The earlier devices keep their places at the front; whatever follows them must be of a
        // service kind.
        if (i < before.size())
            EXPECT_EQ(list->at(i), before.at(i));
        else
            EXPECT_TRUE(list->at(i)->GetType() == MDeviceKind_ServiceDisk
                        || list->at(i)->GetType() == MDeviceKind_ServicePartition)
                << list->at(i)->GetType();
    }
    // Asking the service to start goes through the client too.
    EXPECT_TRUE(devices->StartService(&host, server.Port()));
    qunsetenv("FM_PHYSICAL_DRIVES");
}

// Stopping the service releases every device of the enumerator first (the
// local drives and the service's own), then sends the stop command.
TEST(DeviceService, StopReleasesTheEnumeratorsDevicesFirst)
{
    MDeviceService::SetTimeouts(500, 1000);
    // The process id keeps test runs going on at the same time from sharing one image file.
    const QString drive = QDir::temp().filePath(QStringLiteral("fm-service-drive-%1.img").arg(getpid()));
    {
        QFile f(drive);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(4 << 20));
    }
    qputenv("FM_PHYSICAL_DRIVES", drive.toUtf8());
    IMDeviceEnum *devices = GetDeviceEnumInstance();
    devices->Refresh(nullptr);
    QList<IMDevice *> *list = nullptr;
    ASSERT_TRUE(devices->GetDevices(&list, true));
    ASSERT_FALSE(list->isEmpty()) << "the drive is listed";

    // The service answers the stop only once no device is left listed.
    std::atomic<int> listedAtStop{-1};
    // The lambda holds references to devices and listedAtStop. Both are declared before the
    // server, so they outlive its thread.
    TestServer server([&](const Packet &p) {
        if (p.cmd == 16) {
            QList<IMDevice *> *now = nullptr;
            devices->GetDevices(&now, true);
            listedAtStop = int(now->size());
        }
        return Echo(p);
    });
    ASSERT_TRUE(server.Ok());
    QString host = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(devices->ConnectService(nullptr, &host, server.Port()));
    EXPECT_TRUE(DeviceSeriverStop());
    auto got = server.Received();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().cmd, 16u);
    // The starting value of -1 would mean that no stop command arrived, so 0 shows both that it
    // came and that the list was empty by then.
    EXPECT_EQ(listedAtStop.load(), 0);
    ASSERT_TRUE(devices->GetDevices(&list, true));
    EXPECT_TRUE(list->isEmpty());
    // A refresh lists the drive again.
    devices->Refresh(nullptr);
    ASSERT_TRUE(devices->GetDevices(&list, true));
    EXPECT_FALSE(list->isEmpty());
    // The enumerator is shared with other tests, so its devices are released before the image
    // behind them is deleted.
    devices->ReleaseAll();
    qunsetenv("FM_PHYSICAL_DRIVES");
    QFile::remove(drive);
}

// Network adapters, DNS servers and echo; the tray icon's record, recorder and hosts.
#include "FmTestSupport.h"

#include "network/Network.h"
#include "tray/Tray.h"
#include "tray/TrayQt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace fmplat;

TEST(NetworkTest, AdaptersAgreeWithIp)
{
    FM_REQUIRE_TOOL("ip");
    QByteArray out;
    ASSERT_EQ(fmtest::Run("ip", {"-4", "-o", "addr"}, &out), 0);
    // "2: eth0    inet 10.0.0.5/24 brd ... scope global eth0\ ..."
    static const QRegularExpression re("^\\d+:\\s+(\\S+)\\s+inet\\s+([0-9.]+)/(\\d+)");
    QStringList expected;
    for (const QByteArray &line : out.split('\n')) {
        const QRegularExpressionMatch m = re.match(QString::fromUtf8(line));
        if (m.hasMatch())
            expected << m.captured(1) + " " + m.captured(2) + "/" + m.captured(3);
    }
    QStringList ours;
    for (const net::Adapter &a : net::Adapters()) {
        int bits = 0;
        for (const QString &octet : a.mask.split('.'))
            bits += __builtin_popcount(octet.toUInt());
        ours << a.name + " " + a.address + "/" + QString::number(bits);
        EXPECT_GT(a.index, 0);
    }
    expected.sort();
    ours.sort();
    EXPECT_EQ(ours, expected);
    EXPECT_FALSE(ours.isEmpty());
}

TEST(NetworkTest, DnsServersComeFromTheResolverFile)
{
    QTemporaryDir dir;
    const QString conf = dir.path() + "/resolv.conf";
    QFile f(conf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("# generated\nsearch lan\nnameserver 192.0.2.53\n  nameserver\t2001:db8::1 \nnameserver bogus\n"
            "options edns0\nnameserver 198.51.100.7\n");
    f.close();
    qputenv("FM_RESOLV_CONF", QFile::encodeName(conf));
    EXPECT_EQ(net::DnsServers(), QStringList({"192.0.2.53", "2001:db8::1", "198.51.100.7"}));
    qputenv("FM_RESOLV_CONF", QFile::encodeName(dir.path() + "/missing"));
    EXPECT_TRUE(net::DnsServers().isEmpty());
    qunsetenv("FM_RESOLV_CONF");
}

TEST(NetworkTest, EchoToLoopbackGivesATime)
{
    // A listener on a free port stands in for the host's web server when the
    // kernel does not allow ICMP sockets to this group.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t len = sizeof addr;
    ::getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len);

    // A time limit no busy machine reaches: the time reported is the echo's
    // own, so it is no longer than the call took as seen from here.
    constexpr int kLimitMs = 60000;
    QElapsedTimer call;
    call.start();
    const net::EchoResult r =
        net::Echo("127.0.0.1", QByteArray(32, static_cast<char>(0xAA)), kLimitMs, ntohs(addr.sin_port));
    const qint64 callMs = call.elapsed();
    ::close(listener);
    EXPECT_TRUE(r.ok) << qPrintable(r.detail);
    EXPECT_GE(r.milliseconds, 0);
    EXPECT_LE(r.milliseconds, callMs) << "milliseconds, measured over the echo itself";
    EXPECT_LT(r.milliseconds, kLimitMs);
    if (r.tcpFallback)
        std::printf("ICMP sockets not allowed here: %s\n", qPrintable(r.detail));
    EXPECT_LT(net::PingHost("127.0.0.1"), INT64_MAX);
    EXPECT_EQ(net::PingHost("no-such-host.invalid"), INT64_MAX);
}

TEST(TrayTest, RecorderLogsAddModifyDelete)
{
    QTemporaryDir dir;
    const QString log = dir.path() + "/tray.log";
    qputenv("FM_TRAY_RECORD", QFile::encodeName(log));
    tray::IconRecord r;
    r.window = 77;
    r.id = 1;
    r.flags = tray::kFlagMessage | tray::kFlagIcon | tray::kFlagTip;
    r.callbackMessage = 0x8000 + 5;
    r.tip = QString(200, 'x'); // longer than a tip may be
    EXPECT_TRUE(tray::NotifyIcon(tray::kAdd, r));
    r.flags = tray::kFlagInfo;
    r.balloonTitle = "Fennmark";
    r.balloonText = "Updating to latest version";
    EXPECT_TRUE(tray::NotifyIcon(tray::kModify, r));
    EXPECT_TRUE(tray::NotifyIcon(tray::kDelete, r));
    qunsetenv("FM_TRAY_RECORD");
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "add window=77 id=1 flags=0x7 message=32773 tip=" + QByteArray(127, 'x'));
    EXPECT_EQ(lines[1], "modify window=77 id=1 flags=0x10 message=32773 balloon=Fennmark|Updating to latest version");
    EXPECT_EQ(lines[2], "delete window=77 id=1");
}

TEST(TrayTest, NothingFailsWithoutATrayHost)
{
    qunsetenv("FM_TRAY_RECORD");
    tray::IconRecord r;
    r.id = 1;
    EXPECT_FALSE(tray::NotifyIcon(tray::kAdd, r)); // no host: answered, not thrown or hung
    QRect rect(1, 2, 3, 4);
    tray::Edge edge = tray::Edge::Top;
    EXPECT_FALSE(tray::IconPlace(0, 1, &rect, &edge));
    EXPECT_TRUE(rect.isNull());
    EXPECT_EQ(edge, tray::Edge::Bottom);

    // The Qt host on a desktop without a tray (the offscreen platform has none).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "test_winapi";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    tray::QtHost host;
    tray::SetHost(&host);
    uint32_t notices = 0;
    tray::SetCallback([&](uint64_t, uint32_t, uint32_t, uint32_t) { ++notices; });
    EXPECT_FALSE(tray::NotifyIcon(tray::kAdd, r));
    EXPECT_FALSE(tray::NotifyIcon(tray::kModify, r));
    EXPECT_FALSE(tray::NotifyIcon(tray::kDelete, r));
    EXPECT_FALSE(tray::IconPlace(0, 1, &rect, &edge));
    tray::Notify(0, 0x8005, 1, tray::kLButtonUp); // what a host reports reaches the callback
    EXPECT_EQ(notices, 1u);
    tray::SetHost(nullptr);
    tray::SetCallback(nullptr);
}

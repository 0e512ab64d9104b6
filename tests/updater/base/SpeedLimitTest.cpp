// The remote speed-limit settings: the hour tables, the size floor, and the
// fetch of "kupdate.ini" from a local HTTPS server with a test CA.
#include "Fetch.h"
#include "FmTestSupport.h"
#include "State.h"
#include "UpwellTestEnv.h"

#include <QFile>
#include <QProcess>

using namespace upwell;

namespace {

class UpwellSpeedLimit : public upwelltest::UpwellEnv {};

// Expands a short list of (start hour, value) pairs to a full day. {{0, 102400}, {12, 51200}}
// gives 102400 for hours 0 to 11 and 51200 for 12 to 23. The pairs must be in ascending order,
// because a later match overwrites an earlier one, and hours before the first start stay 0.
std::array<int32_t, 24> filled(std::initializer_list<std::pair<int, int32_t>> from)
{
    std::array<int32_t, 24> t{};
    for (int h = 0; h < 24; ++h)
        for (const auto &[start, value] : from)
            if (h >= start)
                t[h] = value;
    return t;
}

// Arguments are certificate, key, body file and request log. Binding to port 0 lets the system
// choose a free port, and the port is printed only once the TLS socket is in place, so whoever
// reads that line can connect at once.
const char *kServer = R"(import http.server, ssl, sys
body = open(sys.argv[3], 'rb').read()
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        open(sys.argv[4], 'a').write(self.path + '\n')
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *a):
        pass
srv = http.server.HTTPServer(('127.0.0.1', 0), H)
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(sys.argv[1], sys.argv[2])
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
print(srv.server_address[1], flush=True)
srv.serve_forever()
)";

// A CA, a server certificate it signed for 127.0.0.1, and a self-signed one.
bool makeCertificates(const QString &dir)
{
    // "set -e" makes the first failing command the script's result, which the return below turns
    // into false. The address must be in subjectAltName, since clients check an IP host there. The
    // self-signed certificate carries the same name and address as the signed one, so the signer
    // is what sets them apart.
    const QString script = QStringLiteral(
        "set -e; cd '%1';"
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj '/CN=upwell test CA' "
        "  -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null;"
        "openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1' 2>/dev/null;"
        "printf 'subjectAltName=IP:127.0.0.1\\n' > ext.cnf;"
        "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 "
        "  -extfile ext.cnf 2>/dev/null;"
        "openssl req -x509 -newkey rsa:2048 -nodes -keyout self.key -out self.pem -days 2 -subj '/CN=127.0.0.1' "
        "  -addext subjectAltName=IP:127.0.0.1 2>/dev/null")
                               .arg(dir);
    return fmtest::Shell(script) == 0;
}

class HttpsServer {
public:
    bool start(const QString &dir, const QString &cert, const QString &key, const QByteArray &body)
    {
        QFile s(dir + QStringLiteral("/server.py")), b(dir + QStringLiteral("/body.ini"));
        if (!s.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly))
            return false;
        // Both files are closed before the process starts, so that Python finds their full
        // contents on disk. A second server in the same folder overwrites them, which doesn't
        // disturb the first: it has already read its body into memory. The request log, however,
        // is shared.
        s.write(kServer);
        b.write(body);
        s.close();
        b.close();
        m_requests = dir + QStringLiteral("/requests.txt");
        m_p.start(QStringLiteral("python3"), {s.fileName(), cert, key, b.fileName(), m_requests});
        // An empty or non-numeric line turns into 0, so a server that failed to come up is
        // reported as false.
        port = fmtest::ReadyLine(&m_p).toInt();
        return port > 0;
    }
    ~HttpsServer()
    {
        // The script serves forever, so it has to be killed, and waited for before the QProcess
        // member is destroyed.
        m_p.kill();
        m_p.waitForFinished();
    }
    QByteArray requests() const
    {
        QFile f(m_requests);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int port = 0;

private:
    QProcess m_p;
    QString m_requests;
};

} // namespace

TEST_F(UpwellSpeedLimit, HourTablesFromSettingsText)
{
    // Settings are in units of 1024 bytes: 100 becomes 102400. A lone "5=7" fills the whole day,
    // including hours 0 to 4 before it, and an hour past 23 is ignored. Without its own section
    // the first-update table keeps its default of 51200.
    struct Row {
        const char *name;
        const char *text;
        std::array<int32_t, 24> speed, first;
    } rows[] = {
        {"two hours", "[updatespeedlimit]\n0=100\n12=50\n", filled({{0, 102400}, {12, 51200}}), filled({{0, 51200}})},
        {"one hour for all", "[UpdateSpeedLimit]\n5=7\n", filled({{0, 7168}}), filled({{0, 51200}})},
        {"hour 30 cut off", "[updatespeedlimit]\n1=3\n30=9\n", filled({{0, 3072}}), filled({{0, 51200}})},
        {"repeated hour keeps the last", "[updatespeedlimit]\n4=1\n4=2\n[firstupdatespeedlimit]\n0=8\n20=1\n",
         filled({{0, 2048}}), filled({{0, 8192}, {20, 1024}})},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        ResetState();
        ASSERT_TRUE(KUpdateLimit::Apply(r.text));
        EXPECT_EQ(State().speedTable, r.speed);
        EXPECT_EQ(State().firstSpeedTable, r.first);
    }
    ResetState();
    ASSERT_TRUE(KUpdateLimit::Apply("[common]\nnettimeoutlimit=30\ncalcsleepms=5\n"));
    EXPECT_EQ(State().netTimeoutLimit, 30);
    EXPECT_EQ(State().calcSleepMs, 5);
    ResetState();
    // The marker 1 differs from the default 51200, so the check below can tell untouched settings
    // from settings put back to defaults.
    State().speedTable.fill(1);
    EXPECT_FALSE(KUpdateLimit::Apply("no sections here"));
    EXPECT_EQ(State().speedTable[0], 1) << "a parse failure keeps the settings";
}

TEST_F(UpwellSpeedLimit, LargeFilesEarnAFloorWhateverTheHour)
{
    // Hours 0 to 5 get 1024 and hours 6 to 23 get 2048000. For 45 MiB the floor is 409600, so it
    // decides at hour 3 but the table decides at hour 12. A file of 1000 bytes has no floor and
    // gets the table value at both.
    ASSERT_TRUE(KUpdateLimit::Apply("[updatespeedlimit]\n0=1\n6=2000\n"));
    for (int hour = 0; hour < 24; ++hour) {
        machine().now = [hour] { return QDateTime(QDate(2024, 3, 2), QTime(hour, 30)); };
        EXPECT_GE(State().GetSpeedLimit(100LL << 20), 5 * 204800) << hour;
        EXPECT_EQ(State().GetSpeedLimit(45LL << 20), std::max<int64_t>(State().speedTable[hour], 2 * 204800)) << hour;
        EXPECT_EQ(State().GetSpeedLimit(1000), State().speedTable[hour]) << hour;
    }
}

TEST_F(UpwellSpeedLimit, FetchedOverHttpsFromTheConfiguredHostOnly)
{
    if (!fmtest::HaveTool(QStringLiteral("openssl")) || !fmtest::HaveTool(QStringLiteral("python3")))
        GTEST_SKIP() << "needs the openssl CLI and python3";
    ASSERT_TRUE(makeCertificates(root()));
    const QByteArray body = "[updatespeedlimit]\r\n0=300\r\n18=40\r\n[common]\r\nnettimeoutlimit=60\r\n";
    HttpsServer trusted;
    ASSERT_TRUE(trusted.start(root(), root() + "/srv.pem", root() + "/srv.key", body));
    KUpdateState &s = State();
    s.configHost = QStringLiteral("127.0.0.1:%1").arg(trusted.port);
    s.caFile = root() + QStringLiteral("/ca.pem");
    s.tryNo = 1335;
    s.useHttps = 0; // no longer drops to plain HTTP
    ASSERT_TRUE(KUpdateLimit::Load());
    EXPECT_EQ(s.speedTable, filled({{0, 300 * 1024}, {18, 40 * 1024}}));
    EXPECT_EQ(s.netTimeoutLimit, 60);
    EXPECT_TRUE(trusted.requests().startsWith("/pellup/1335/kupdate.ini?")) << trusted.requests().toStdString();

    // Another host than the configured one is never asked.
    QByteArray out;
    // The URL points at the running server, so the refusal comes from the host mismatch and not
    // from a failed connection. The next call has the right host and is refused for its plain http
    // scheme.
    EXPECT_FALSE(FetchConfigFile(QStringLiteral("https://127.0.0.1:%1/x").arg(trusted.port),
                                 QStringLiteral("example.invalid"), s.caFile, &out));
    EXPECT_FALSE(FetchConfigFile(QStringLiteral("http://127.0.0.1:%1/x").arg(trusted.port), s.configHost, s.caFile,
                                 &out));

    // A server whose certificate the CA did not sign gives no table.
    HttpsServer untrusted;
    ASSERT_TRUE(untrusted.start(root(), root() + "/self.pem", root() + "/self.key", body));
    // Drops the table and timeout loaded from the first server; otherwise the defaults expected
    // below, 51200 and 120, couldn't show that nothing was taken from this one.
    ResetState();
    State().configHost = QStringLiteral("127.0.0.1:%1").arg(untrusted.port);
    State().caFile = root() + QStringLiteral("/ca.pem");
    EXPECT_FALSE(KUpdateLimit::Load());
    EXPECT_EQ(State().speedTable, filled({{0, 51200}}));
    EXPECT_EQ(State().netTimeoutLimit, 120);
}

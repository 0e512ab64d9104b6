// Usage records: exact bytes of blocks and packets, the collector's reply,
// the reporter against a loopback collector, and the configuration request.
#include "FmTestSupport.h"
#include "SetupReports.h"
#include "SetupTestServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

using namespace setup;

namespace {

// Builds one record and returns its finished block. The schema is set before fill runs, because
// the Set calls are checked against its field order, and Finish comes before block() is read.
QByteArray RecordBlock(const char *schema, const std::function<void(kReportObject &)> &fill)
{
    kReportObject record(2);
    record.SetSchema(QString::fromLatin1(schema));
    fill(record);
    auto s = record.TakeSerializer();
    s->Finish();
    return s->block();
}

TEST(RecordFormat, InstallRecordBlockBytes)
{
    const QByteArray block = RecordBlock(kInstallSchema, [](kReportObject &r) {
        r.SetInt("step", 4);
        r.SetInt("err_code", 1);
        r.SetInt("sub_err_code", 0);
        r.SetString("err_msg", "");
        r.SetString("ocpc_code", "");
    });
    // Twelve bytes: the id 0x1fb0 low byte first (b0 1f), step 4 in one byte, five bytes for the
    // two error numbers, then a two-byte length of 0 for each of the two empty texts.
    EXPECT_EQ(block.toHex(' '), QByteArray("b0 1f 04 01 00 00 00 00 00 00 00 00"));
}

TEST(RecordFormat, BitsPackAndOrderMistakesDropTheRest)
{
    // 300 is 0x012c, so the block opens with 2c 01. Bits a and b share one byte: 5 counts as a set
    // bit and takes the lowest place, 0 leaves the next one clear, which gives 01. Then c follows
    // as 07.
    EXPECT_EQ(RecordBlock("t:300 a:bit b:bit c:byte",
                          [](kReportObject &r) {
                              r.SetInt("a", 5);
                              r.SetInt("b", 0);
                              r.SetInt("c", 7);
                          })
                  .toHex(' '),
              QByteArray("2c 01 01 07"));
    // "err_code" before "step": only "step" is kept; the record then waits
    // for "err_code", so the later fields are dropped.
    EXPECT_EQ(RecordBlock(kInstallSchema,
                          [](kReportObject &r) {
                              r.SetInt("err_code", 1);
                              r.SetInt("step", 4);
                              r.SetInt("sub_err_code", 0);
                              r.SetString("err_msg", "x");
                              r.SetString("ocpc_code", "y");
                          })
                  .toHex(' '),
              QByteArray("b0 1f 04"));
    // A schema without ":" in its first token has no fields: the block is id 0.
    EXPECT_EQ(RecordBlock("broken step:byte", [](kReportObject &r) { r.SetInt("step", 1); }).toHex(' '),
              QByteArray("00 00"));
    // The first bit goes to the lowest place of the first byte. The ninth no longer fits there and
    // opens a second byte, hence 01 01.
    EXPECT_EQ(KInstallSerialize::PackBits({1, 0, 0, 0, 0, 0, 0, 0, 1}).toHex(' '), QByteArray("01 01"));
}

TEST(RecordFormat, TextsAreMaskedUtf8WithTheirLength)
{
    // No id is set on this serializer, so its block starts with 00 00. The text é is two bytes in
    // UTF-8, C3 A9, so its length is stored as 02 00. Only the text bytes are XORed with the mask,
    // the length stays plain, and a null text leaves just a zero length.
    KInstallSerialize s;
    s.AppendString(QString::fromUtf8("é"));
    s.AppendString(QString());
    s.Finish();
    // The mask is asked for rather than written out here, so the expected bytes follow it if it
    // changes.
    const uint8_t m = RecordTextMask();
    const QByteArray expected = QByteArray::fromHex("0000") + QByteArray::fromHex("0200") +
                                QByteArray(1, static_cast<char>(0xC3 ^ m)) + QByteArray(1, static_cast<char>(0xA9 ^ m)) +
                                QByteArray::fromHex("0000");
    EXPECT_EQ(s.block().toHex(' '), expected.toHex(' '));
}

TEST(RecordFormat, PacketHeaderAndCrcOverBlocksOnly)
{
    // Two packets with the same blocks but different constructor values show which bytes depend on
    // the header: byte 3 differs (0x51 and 0x52), while the checksums must be equal.
    ReportPacket a(2), b(3);
    const QByteArray one = QByteArray::fromHex("5100aabbcc"), two = QByteArray::fromHex("b01f0401");
    for (ReportPacket *p : {&a, &b}) {
        p->AddBlock(one);
        p->AddBlock(two);
    }
    const QByteArray pa = a.Build(), pb = b.Build();
    // The header takes ten bytes, so the packet here is 10 + 5 + 4 = 19 bytes long. Byte 0 must
    // then hold 19 and byte 1 must hold 0.
    ASSERT_EQ(pa.size(), 10 + one.size() + two.size());
    EXPECT_EQ(static_cast<uint8_t>(pa[0]), pa.size());
    EXPECT_EQ(pa[1], 0);
    EXPECT_EQ(pa[2], 2);
    EXPECT_EQ(static_cast<uint8_t>(pa[3]), 0x51);
    EXPECT_EQ(static_cast<uint8_t>(pb[3]), 0x52);
    EXPECT_EQ(pa[4], 2);
    const QByteArray blocks = one + two;
    const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(blocks.constData()), blocks.size()));
    // The checksum is stored with its highest byte first, unlike the record ids, so its hex text
    // reads the same as the number's. The padding restores leading zeros that QByteArray::number
    // leaves out.
    EXPECT_EQ(pa.mid(6, 4).toHex(), QByteArray::number(crc, 16).rightJustified(8, '0'));
    EXPECT_EQ(pa.mid(6, 4), pb.mid(6, 4));
    EXPECT_EQ(pa.mid(10), blocks);
}

TEST(ReplyIniTest, CollectorRepliesAreJudged)
{
    // Success needs result=1 inside the common section. Letter case, blanks around "=" and text
    // before the section do not matter, but a line in the section that is no pair spoils the
    // reply, and so does a second common section with result=0.
    struct Case {
        const char *reply;
        bool ok;
    } cases[] = {
        {"[COMMON]\r\nRESULT = 1\r\n", true},
        {"junk before [common]\nresult=1", true},
        {"result=1\r\n", false},
        {"[common]\nresult=0\n", false},
        {"[common]\nnot a pair\nresult=1\n", false},
        {"<html>error</html>", false},
        {"", false},
        {"[common]\nresult=1\n[common]\nresult=0\n", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReplySaysSuccess(c.reply), c.ok) << c.reply;
}

TEST(ReporterObject, InterfaceIdAndInit)
{
    IReporter *r = nullptr;
    // Without a place to store the object the call fails, even for the known interface id.
    EXPECT_EQ(CreateReporterObject(nullptr, kTallixClientIid, nullptr), kEFail);
    ASSERT_EQ(CreateReporterObject(nullptr, kTallixClientIid, &r), kSOk);
    ASSERT_NE(r, nullptr);
    // The test owns the object from here on and deletes it through the interface, also when a
    // later check fails.
    std::unique_ptr<IReporter> owned(r);
    // Starts as a non-null value that must not be used, so the null check below proves that the
    // failing call cleared it.
    IReporter *other = reinterpret_cast<IReporter *>(0x1);
    const FmGuid foreign = {1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}};
    EXPECT_EQ(CreateReporterObject(nullptr, foreign, &other), kENotImpl);
    EXPECT_EQ(other, nullptr);
    EXPECT_TRUE(r->Init(2, "https://127.0.0.1:1/c"));
    // A second Init is refused while the first one is in force, even with another address.
    EXPECT_FALSE(r->Init(2, "https://127.0.0.1:2/c"));
    EXPECT_EQ(r->Uninit(), 0);
}

// The packet's record block, and the install id of its public block.
struct Seen {
    // Stays -1 when the packet holds no install record, so such a packet cannot pass for a real
    // step.
    int step = -1;
    QString installId;
    bool crcOk = false;
};

// Takes a packet apart the way a collector would: it recomputes the checksum over all that follows
// the ten header bytes, reads the install id from the public block, then looks for the install
// record behind it. A packet shorter than a header gives the default Seen, with crcOk false.
Seen Decode(const QByteArray &packet)
{
    Seen s;
    if (packet.size() < 10)
        return s;
    const QByteArray blocks = packet.mid(10);
    const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef *>(blocks.constData()), blocks.size()));
    s.crcOk = packet.mid(6, 4).toHex() == QByteArray::number(crc, 16).rightJustified(8, '0');
    // Public block: id, time (4), empty text (2), install id text.
    int at = 2 + 4 + 2;
    // The text length is two bytes, low byte first. The casts keep a byte of 0x80 or more from
    // turning negative.
    const int len = static_cast<uint8_t>(blocks[at]) | (static_cast<uint8_t>(blocks[at + 1]) << 8);
    QByteArray id = blocks.mid(at + 2, len);
    // XOR with the same mask undoes itself, so the call that masks the text also gives it back.
    for (char &c : id)
        c = static_cast<char>(c ^ RecordTextMask());
    s.installId = QString::fromUtf8(id);
    // b0 1f is the id that kInstallSchema's blocks start with. The search begins behind the
    // install id, so bytes of that text cannot be taken for a record.
    const int record = blocks.indexOf(QByteArray::fromHex("b01f"), at + 2 + len);
    if (record >= 0)
        s.step = static_cast<uint8_t>(blocks[record + 2]);
    return s;
}

// The wrapper is one instance for the whole process, so it is reset before and after each test.
// Otherwise the context and queue of one test would reach into the next.
class CollectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FM_REQUIRE_TOOL("openssl");
        FM_REQUIRE_TOOL("python3");
        ASSERT_TRUE(dir.isValid());
        // Must be set before the first upload, as the client has to accept a certificate signed by
        // the test CA. CaFile() also makes the certificates on first use.
        qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
        CFmTallixWrapper::Instance().ResetForTest();
    }
    void TearDown() override { CFmTallixWrapper::Instance().ResetForTest(); }
    // Fixed values that the tests look for again: the install id in the packets and in the
    // configuration request, and tid1 in the latter. The id is a function, so it is asked for when
    // needed.
    static ReportContext Context(const QString &url)
    {
        ReportContext c;
        c.reportUrl = url;
        c.installId = [] { return QStringLiteral("0123456789abcdef0123456789abcdef"); };
        c.version = QStringLiteral("2026.5.20.1");
        c.tid1 = 16;
        c.tid2 = 1;
        c.tryNo = 1026;
        return c;
    }
    // The server's root and the place of its request log. It is a new folder for each test and is
    // removed with the fixture.
    QTemporaryDir dir;
};

TEST_F(CollectorTest, StepsReachTheCollectorInOrder)
{
    setuptest::HttpsServer collector(dir.path());
    ASSERT_TRUE(collector.ok());
    SetReportContext(Context(collector.url("/c")));
    for (int step = 1; step <= 8; ++step)
        ReportInstallStep(step, 1, 0, QString());
    // Uninit comes before the requests are read: the reports are uploaded from a queue thread, and
    // only after it has been joined is the log complete.
    CFmTallixWrapper::Instance().Uninit();
    std::vector<int> steps;
    for (const QJsonObject &r : collector.requests()) {
        // The server logs each body as hex text, as a packet is binary and would not survive in
        // JSON.
        const Seen s = Decode(QByteArray::fromHex(r.value("body").toString().toLatin1()));
        EXPECT_TRUE(s.crcOk);
        EXPECT_EQ(s.installId, "0123456789abcdef0123456789abcdef");
        steps.push_back(s.step);
    }
    // Comparing the whole list checks order and number together: a lost, repeated or swapped step
    // makes it differ.
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(CollectorTest, RefusingCollectorGetsTwoUploadsAndNoCollectorEndsQuickly)
{
    // The backslashes are doubled so that the server gets the two characters \n and turns them
    // into line ends itself.
    setuptest::HttpsServer refusing(dir.path(), QStringLiteral("[common]\\nresult=0\\n"));
    ASSERT_TRUE(refusing.ok());
    SetReportContext(Context(refusing.url("/c")));
    ReportUninstallResult(3, 2);
    CFmTallixWrapper::Instance().Uninit();
    // A reply with result=0 counts as a failed upload, which is tried once more and then given up:
    // one record, two requests.
    EXPECT_EQ(refusing.requests().size(), 2);

    // A collector that is gone refuses the connection: each upload fails
    // there and then, and none of the sixteen waits out the time-out an
    // upload to a collector that does not answer would (the rule the time
    // below stands for; a refused connection takes milliseconds).
    CFmTallixWrapper::Instance().ResetForTest();
    const QString gone = refusing.url("/c");
    refusing.Stop();
    SetReportContext(Context(gone));
    QElapsedTimer t;
    t.start();
    // Eight records with two tries each make the sixteen uploads.
    for (int step = 1; step <= 8; ++step)
        ReportInstallStep(step, 1, 0, QString());
    CFmTallixWrapper::Instance().Uninit();
    // The limit is one single time-out for all sixteen uploads and Uninit together, so even one
    // upload that waits its time-out breaks it.
    EXPECT_LT(t.elapsed(), CurlClient::kPostTimeoutSeconds * 1000) << "an upload to a gone collector waited";
}

// A peer that takes every connection and never answers (the TLS handshake
// included): it counts the connections and notes when the client lets one go.
class SilentPeer {
public:
    // Binds to port 0, which lets the system pick a free port, and reads the number back with
    // getsockname. When a step fails, the port stays 0 and no thread starts, so a test has to
    // check port() first.
    SilentPeer()
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 ||
            ::listen(m_listen, 8) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        ::pipe2(m_stop, O_CLOEXEC);
        // Started last, since Serve uses the listening socket and the pipe without a lock and both
        // must be in place by then.
        m_thread = std::thread([this] { Serve(); });
    }
    // One byte in the pipe wakes Serve's poll, which has no time-out of its own. The descriptors
    // are closed only after the join, so the thread cannot poll a number that has been closed or
    // given to something else.
    ~SilentPeer()
    {
        if (m_thread.joinable()) {
            const char stop = 1;
            (void)::write(m_stop[1], &stop, 1);
            m_thread.join();
        }
        for (int fd : {m_listen, m_stop[0], m_stop[1]})
            if (fd >= 0)
                ::close(fd);
    }
    quint16 port() const { return m_port; }
    // Waits (ending as soon as it is so) until `accepted` connections came
    // and `closed` of them the client let go; false when that took longer
    // than `ms`.
    bool WaitFor(int accepted, int closed, int ms)
    {
        // The counts are totals since the start, so a connection that came before this call counts
        // too and the wait then ends at once.
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms),
                                  [&] { return m_accepted >= accepted && m_closed >= closed; });
    }
    int accepted()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_accepted;
    }

private:
    // Runs on the peer's own thread until the stop pipe is written to. The list of open
    // connections belongs to this thread alone; only the two counts are shared and need the lock.
    void Serve()
    {
        std::vector<int> open;
        for (;;) {
            // Rebuilt each round, as connections come and go: entry 0 is the stop pipe, entry 1
            // the listener, and the clients start at 2.
            std::vector<pollfd> watch{{m_stop[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
            for (int fd : open)
                watch.push_back({fd, POLLIN, 0});
            // A poll interrupted by a signal leaves the new entries without events, so the round
            // does nothing and the loop polls again.
            if (::poll(watch.data(), watch.size(), -1) < 0 && errno != EINTR)
                break;
            if (watch[0].revents)
                break;
            if (watch[1].revents & POLLIN) {
                const int fd = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    open.push_back(fd);
                    std::lock_guard<std::mutex> lock(m_mutex);
                    ++m_accepted;
                    m_changed.notify_all();
                }
            }
            for (size_t i = 2; i < watch.size(); ++i) {
                if (!watch[i].revents)
                    continue;
                char bytes[4096];
                // The bytes must be read although they are thrown away, or poll would report them
                // again at once and the loop would spin. A result of 0 or below means that the
                // client has ended the connection.
                if (::recv(watch[i].fd, bytes, sizeof bytes, 0) > 0)
                    continue; // the client's handshake: never answered
                ::close(watch[i].fd);
                // Removed by value. New connections are accepted before any are closed in a round,
                // so the number cannot already stand for another client.
                open.erase(std::find(open.begin(), open.end(), watch[i].fd));
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_closed;
                m_changed.notify_all();
            }
        }
        // Connections that are still open at the stop are closed without raising m_closed, which
        // counts only those the client let go.
        for (int fd : open)
            ::close(fd);
    }

    // Here and in m_stop, -1 means not opened, which the destructor skips.
    int m_listen = -1;
    int m_stop[2] = {-1, -1};
    quint16 m_port = 0;
    std::thread m_thread;
    // Guards m_accepted and m_closed; m_changed is notified after each change to them.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_accepted = 0;
    int m_closed = 0;
};

// Uninit stops an upload that hangs rather than waiting for it: after its
// grace the upload in flight is aborted, it is not tried again, and the
// queue thread is joined, sooner than the upload's own time-out would have
// ended it.
TEST_F(CollectorTest, UninitAbortsAHangingUploadAndJoins)
{
    SilentPeer peer;
    ASSERT_NE(peer.port(), 0);
    // A reporter of its own, not the one in the wrapper, so the test can time Uninit directly.
    KReporter reporter;
    ASSERT_TRUE(reporter.Init(2, QStringLiteral("https://127.0.0.1:%1/c").arg(peer.port())));
    IReportObject *record = nullptr;
    ASSERT_TRUE(reporter.CreateRecord(&record));
    record->SetSchema(kInstallSchema);
    EXPECT_TRUE(reporter.Submit(record));
    reporter.ReleaseRecord(record);
    // The upload is in flight: its connection waits for the handshake.
    ASSERT_TRUE(peer.WaitFor(1, 0, 120000)) << "the upload never connected";
    QElapsedTimer sinceConnected;
    sinceConnected.start();
    EXPECT_EQ(reporter.Uninit(), 0);
    // Taken before the wait below, so it covers Uninit and not the time the peer needs to notice
    // the closed connection.
    const qint64 took = sinceConnected.elapsed();
    EXPECT_TRUE(peer.WaitFor(1, 1, 120000)) << "the aborted upload's connection stayed open";
    // The queue thread has been joined by now, so no later try can still raise this count.
    EXPECT_EQ(peer.accepted(), 1) << "the stopped upload was tried again";
    EXPECT_LT(took, CurlClient::kPostTimeoutSeconds * 1000) << "Uninit waited for the upload's own time-out";
}

TEST(AbTest, SilentInstallPairs)
{
    using Pairs = QList<QPair<int32_t, int32_t>>;
    // A number without a partner gets -1, so "10" becomes {10, -1}. An item with a dash but
    // nothing behind it, as "8-" below, is dropped as a whole, and empty items are skipped.
    EXPECT_EQ(ParseSilentInstall("8-1,10"), (Pairs{{8, 1}, {10, -1}}));
    EXPECT_EQ(ParseSilentInstall("8-,7"), (Pairs{{7, -1}}));
    EXPECT_EQ(ParseSilentInstall(",,12"), (Pairs{{12, -1}}));
}

TEST_F(CollectorTest, ConfigurationRequestAndTheAddressOpenedAfterInstall)
{
    // Replaces the service's answer for the next fetch. The file is closed when the lambda
    // returns, so the whole text is on disk before the request is made. A failed ASSERT_TRUE
    // leaves only the lambda, not the test.
    auto writeConfig = [&](const QByteArray &json) {
        QFile f(dir.path() + "/config.json");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(json);
    };
    setuptest::HttpsServer service(dir.path());
    ASSERT_TRUE(service.ok());
    SetReportContext(Context(QString()));
    writeConfig(R"({"resp_common":{"ret":0,"msg":"ok"},"data":{"display":{"silent_install":"8-1,10",)"
                R"("url_opened_after_installation":"https://example.org/welcome"}}})");
    AbTestConfig config;
    ASSERT_TRUE(FetchAbTestConfig(&config, service.url("/abtesting/config/get")));
    EXPECT_EQ(config.openAfterInstallUrl, "https://example.org/welcome");
    EXPECT_EQ(config.silentPairs, (QList<QPair<int32_t, int32_t>>{{8, 1}, {10, -1}}));
    const QJsonObject request = service.requests().last();
    EXPECT_EQ(request.value("headers").toObject().value("x-fm-productid").toString(), "81");
    const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromHex(request.value("body").toString().toLatin1())).object();
    EXPECT_EQ(body.value("key").toString(), "display");
    EXPECT_EQ(body.value("common").toObject().value("uuid").toString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(body.value("common").toObject().value("tid1").toInt(), 16);

    // A ret other than 0 refuses the whole answer: the pairs in its data must not reach the
    // configuration.
    writeConfig(R"({"resp_common":{"ret":1},"data":{"display":{"silent_install":"8-1"}}})");
    AbTestConfig refused;
    EXPECT_FALSE(FetchAbTestConfig(&refused, service.url("/abtesting/config/get")));
    EXPECT_TRUE(refused.silentPairs.isEmpty());
    // An answer without resp_common is accepted. An address that is not a text is ignored and does
    // not make the fetch fail.
    writeConfig(R"({"data":{"display":{"url_opened_after_installation":5}}})");
    AbTestConfig number;
    EXPECT_TRUE(FetchAbTestConfig(&number, service.url("/abtesting/config/get")));
    EXPECT_TRUE(number.openAfterInstallUrl.isEmpty());

    // Only an https address reaches the shell.
    const QString record = dir.path() + "/shell.jsonl";
    // The shell's calls are read back from this file. The variable is unset again below so that it
    // does not reach later tests.
    qputenv("FM_SHELL_RECORD", record.toUtf8());
    EXPECT_TRUE(OpenUrlAfterInstall("https://example.org/welcome"));
    EXPECT_FALSE(OpenUrlAfterInstall("http://example.org/welcome"));
    EXPECT_FALSE(OpenUrlAfterInstall("file:///etc/passwd"));
    qunsetenv("FM_SHELL_RECORD");
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray lines = f.readAll();
    EXPECT_TRUE(lines.contains("https://example.org/welcome"));
    EXPECT_FALSE(lines.contains("http://example.org"));
    EXPECT_FALSE(lines.contains("file:"));
}

} // namespace

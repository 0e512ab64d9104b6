// setup's HTTPS client against a loopback python3 server with a test CA.
#include "CurlClient.h"
#include "FmTestSupport.h"
#include "SetupTestServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <thread>

using namespace setup;
using setuptest::ReadFile;

namespace {

// Gives a test its own temporary folder holding app.7z and an HTTPS server started on that folder,
// so tests share no files. Members are destroyed in reverse order: server goes before dir, so the
// server object is gone before its folder is removed.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tools are checked before anything is set up. The payload file has to be written and
        // closed before the server starts and a test asks for it.
        FM_REQUIRE_TOOL("openssl");
        FM_REQUIRE_TOOL("python3");
        ASSERT_TRUE(dir.isValid());
        qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
        payload = QByteArray(300000, 'p');
        // The i / 251 term breaks the 256-byte period that i * 7 alone would have: byte 0 is 0,
        // while byte 256 is 1792 + 1 = 1793, which is 1 modulo 256. A block written at the wrong
        // offset therefore shows up in the comparison.
        for (int i = 0; i < payload.size(); ++i)
            payload[i] = static_cast<char>(i * 7 + i / 251);
        QFile f(dir.path() + "/app.7z");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(payload);
        f.close();
        server = std::make_unique<setuptest::HttpsServer>(dir.path());
        ASSERT_TRUE(server->ok());
    }
    QString Redirect(const QString &to) const
    {
        // The target is percent-encoded so that a URL with its own ':', '/' or '?' stays one query
        // value.
        return server->url("/redirect?to=" + QString::fromLatin1(QUrl::toPercentEncoding(to)));
    }
    QTemporaryDir dir;
    QByteArray payload;
    std::unique_ptr<setuptest::HttpsServer> server;
};

TEST_F(HttpTest, DownloadWritesTheFileAndKeepsItsDigest)
{
    CurlClient client;
    const QString target = dir.path() + "/got.7z";
    ASSERT_EQ(client.DownloadFile(server->url("/files/app.7z"), target, nullptr, payload.size()), 0);
    EXPECT_EQ(client.status(), 200);
    EXPECT_EQ(ReadFile(target), payload);
    EXPECT_EQ(client.downloadedSize(), payload.size());
    EXPECT_EQ(client.downloadedSha256().toHex(), fmtest::Sha256(payload));
    // A redirect that stays on the host is followed; its own body is not kept.
    ASSERT_EQ(client.DownloadFile(Redirect(server->url("/files/app.7z")), target, nullptr), 0);
    // The target is the file of the first download, so equality also shows that the second one
    // replaced its content instead of appending to it.
    EXPECT_EQ(ReadFile(target), payload);
}

TEST_F(HttpTest, DownloadFailuresAreFailures)
{
    // A second server is started just to obtain a port nobody listens on afterwards. Its URL has
    // to be taken before Stop().
    setuptest::HttpsServer stopped(dir.path());
    ASSERT_TRUE(stopped.ok());
    const QString stoppedUrl = stopped.url("/files/app.7z");
    stopped.Stop();
    struct Case {
        const char *name;
        QString url;
        int code;
        int64_t expected = -1;
    };
    // The expected codes are libcurl's numbers. Where no size is given, expected stays -1, which
    // sets no limit; the "longer than announced" case announces 1000 bytes for a file of 300000
    // and must end with 63.
    const Case cases[] = {
        {"404", server->url("/status/404"), 22},
        {"500", server->url("/status/500"), 22},
        {"plain http", QStringLiteral("http://127.0.0.1:%1/files/app.7z").arg(server->port()), 1},
        {"redirect to another host", Redirect(server->url("/files/app.7z", "localhost")), 1},
        {"redirect to http", Redirect(QStringLiteral("http://127.0.0.1:%1/files/app.7z").arg(server->port())), 1},
        {"longer than announced", server->url("/files/app.7z"), 63, 1000},
        {"stopped server", stoppedUrl, 7},
        {"stalled server", server->url("/stall/app.7z"), 28},
    };
    for (const Case &c : cases) {
        CurlClient client;
        // Two seconds keep the stalled case short; without it the table would wait for the
        // client's own limit.
        client.SetStallSeconds(2);
        const QString target = dir.path() + "/fail.7z";
        EXPECT_EQ(client.DownloadFile(c.url, target, nullptr, c.expected), c.code) << c.name;
        // After a failure status() is 0, even when the server did answer with 404 or 500, so
        // callers have to tell failures apart by the returned code.
        EXPECT_EQ(client.status(), 0) << c.name;
        // The cases share one target name. A partial file may remain after a failure; what must
        // not be there is the complete payload.
        EXPECT_NE(ReadFile(target), payload) << c.name;
    }
    // Nothing was asked of another host or over plain http.
    for (const QJsonObject &r : server->requests())
        EXPECT_FALSE(r.value("headers").toObject().value("host").toString().startsWith("localhost"));
}

TEST_F(HttpTest, UnknownCertificateAndUnwritableTargetFail)
{
    CurlClient client;
    // A CMake script holds no certificate, so the server's certificate cannot be verified against
    // it.
    qputenv("FM_SETUP_CA_FILE", QByteArray(FM_SOURCE_DIR "/tests/setup/http/CMakeLists.txt"));
    EXPECT_NE(client.DownloadFile(server->url("/files/app.7z"), dir.path() + "/x", nullptr), 0);
    // The right CA has to be back before the second download: otherwise the certificate would fail
    // first and the write error 23 would never be reached. The same client object is used, so the
    // setting must take effect for a transfer that starts later.
    qputenv("FM_SETUP_CA_FILE", setuptest::CaFile().toUtf8());
    EXPECT_EQ(client.DownloadFile(server->url("/files/app.7z"), dir.path() + "/no/such/folder/x", nullptr), 23);
}

TEST_F(HttpTest, StopEventEndsAStalledTransfer)
{
    // A stall limit no busy machine's stop comes near, below the server's own
    // 120 s pause: a transfer the stop did not end would run until it.
    constexpr int kStallSeconds = 60;
    CurlClient client;
    client.SetStallSeconds(kStallSeconds);
    // The half second gives the transfer time to start and stall, so the event is set while
    // DownloadFile is blocked on this thread.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        client.stopEvent().Set();
    });
    QElapsedTimer timer;
    timer.start();
    const int code = client.DownloadFile(server->url("/stall/app.7z"), dir.path() + "/s", nullptr);
    // Joined before the checks because the thread uses client by reference, and destroying a
    // thread that is still joinable ends the program.
    stopper.join();
    EXPECT_NE(code, 0);
    EXPECT_NE(code, 28) << "ended by the stall limit, not by the stop";
    // Half of the limit is 30000 ms, far above the 500 ms of the stopper yet well short of the
    // stall limit.
    EXPECT_LT(timer.elapsed(), kStallSeconds * 1000 / 2);
}

class CountingProgress : public ICurlProgress {
public:
    int OnProgress(double received, double expected) override
    {
        last = received;
        total = expected;
        // A nonzero result ends the transfer. With abortAt at 0 it never aborts; with abortAt at 1
        // a call reporting 0 bytes goes on and the first one reporting data stops it, which the
        // download returns as 42.
        return abortAt > 0 && received >= abortAt ? 1 : 0;
    }
    double last = 0, total = 0, abortAt = 0;
};

TEST_F(HttpTest, ProgressSinkSeesTheBytesAndCanAbort)
{
    CurlClient client;
    CountingProgress progress;
    ASSERT_EQ(client.DownloadFile(server->url("/files/app.7z"), dir.path() + "/p", &progress), 0);
    EXPECT_EQ(progress.last, payload.size());
    EXPECT_EQ(progress.total, payload.size());
    CountingProgress aborting;
    aborting.abortAt = 1;
    EXPECT_EQ(client.DownloadFile(server->url("/files/app.7z"), dir.path() + "/p", &aborting), 42);
}

TEST_F(HttpTest, PostSendsBodyAndHeadersIntoMemory)
{
    CurlClient client;
    KMemWrite reply;
    std::vector<std::string> headers{"X-Fm-Productid: 81", "Content-Type: application/json"};
    const QByteArray body("{\"key\":\"display\"}");
    ASSERT_EQ(client.Post(server->url("/echo"), body.constData(), body.size(), &reply, headers, nullptr), 0);
    // Post empties the caller's vector, so a second request needs its headers filled in again.
    EXPECT_TRUE(headers.empty());
    EXPECT_EQ(client.status(), 200);
    EXPECT_EQ(QByteArray(reply.Data(), reply.Size()), body);
    const QJsonObject seen = server->requests().last();
    EXPECT_EQ(seen.value("method").toString(), "POST");
    // The server records header names in lower case, whatever case the client sent.
    EXPECT_EQ(seen.value("headers").toObject().value("x-fm-productid").toString(), "81");

    // A method written in capitals is a POST; without a sink the reply is dropped.
    CurlRequest request;
    request.method = "POST";
    request.body = body.constData();
    request.bodySize = body.size();
    EXPECT_EQ(request.Perform(server->url("/echo")), 0);
    EXPECT_EQ(request.status, 200);
    EXPECT_EQ(server->requests().last().value("method").toString(), "POST");
    EXPECT_EQ(request.serverAddress, "127.0.0.1");
}

// The first 1024 bytes fit exactly. One byte more raises the capacity to 2049: the 1024 held, the
// 1 added and another 1024, so further small appends need no new growth.
TEST(GrowBufferTest, GrowsOnlyPastItsCapacity)
{
    GrowBuffer b;
    const QByteArray block(1024, 'x');
    b.Append(block.constData(), block.size());
    EXPECT_EQ(b.capacity(), 1024);
    b.Append("y", 1);
    EXPECT_EQ(b.capacity(), 1024 + 1 + 1024);
    EXPECT_EQ(b.size(), 1025);
    EXPECT_EQ(QByteArray(b.data(), b.size()), block + "y");
}

TEST(StopWrapTest, SignalledEventRefusesBytes)
{
    KEvent event;
    KMemWrite inner;
    KStopHttpWriteWrap wrap(event, &inner);
    EXPECT_EQ(wrap.Write("ab", 2), 2); // no handle: never signalled
    KEvent live;
    live.Create();
    KStopHttpWriteWrap watched(live, &inner);
    live.Set();
    EXPECT_EQ(watched.Write("cd", 2), -1);
    // Both wraps write to the same inner sink. Its size is still the 2 bytes of "ab", so the
    // refused "cd" was stopped before reaching it.
    EXPECT_EQ(inner.Size(), 2);
}

} // namespace

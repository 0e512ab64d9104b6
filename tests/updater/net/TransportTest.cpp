// The download ladder, the resuming downloader and the refusals of both
// transports, against a local HTTPS server with a scripted access log.
#include "NetFixture.h"

#include "Downloader.h"
#include "Helpers.h"
#include "Http.h"
#include "TlsHttp.h"

#include <QDir>
#include <chrono>
#include <cstring>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <zlib.h>

using nettest::World;

namespace {

// S simple GET, R request object, T second transport, C simple GET with "?cid=",
// H a HEAD.
char Kind(const std::string &line)
{
    // The first match wins, so the order matters: the last simple GET of the ladder is told apart
    // by its query before the user agent is looked at.
    if (line.rfind("HEAD ", 0) == 0)
        return 'H';
    if (line.find("?cid=") != std::string::npos)
        return 'C';
    if (line.find("ua=Mozilla/4.0") != std::string::npos)
        return line.find("al=-") == std::string::npos ? 'S' : 'R';
    return 'T';
}

// One letter for each request, so a single comparison checks both the number of attempts and their
// order.
std::string Kinds(const std::vector<std::string> &lines)
{
    std::string out;
    for (const auto &line : lines)
        out += Kind(line);
    return out;
}

// Repeatable noise: the same size and seed give the same bytes, so a test can compare a download
// with what it served. The unsigned arithmetic wraps by definition, and each byte is taken from
// bits 16 to 23 because the low bits of such a generator repeat quickly.
QByteArray Pattern(int size, int seed)
{
    QByteArray bytes(size, '\0');
    uint32_t x = uint32_t(seed) * 2654435761u + 1;
    for (int i = 0; i < size; ++i) {
        x = x * 1103515245u + 12345u;
        bytes[i] = char(x >> 16);
    }
    return bytes;
}

QByteArray Deflate(const QByteArray &raw)
{
    // compressBound gives the worst case, so the buffer is large enough; compress2 then sets size
    // to the real length and the buffer is cut to it. The result is a zlib stream, not a gzip
    // file.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(int(size), '\0');
    compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(raw.data()),
              uLong(raw.size()), 6);
    out.resize(int(size));
    return out;
}

// Builds the path only. Tests that need the "out" folder beforehand make it themselves.
std::string Target(const char *name) { return (World::Get().Scratch() + "/out/" + name).toStdString(); }

class UpwellTransport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // When the world is missing, this macro returns from SetUp and marks the test as skipped,
        // so its body does not run against servers that are not there.
        NET_REQUIRE_WORLD();
        World::Get().Install();
        // Tests count log lines from zero, so the requests of the former test have to go first.
        World::Get().ClearLog();
    }
};

} // namespace

TEST_F(UpwellTransport, LadderAgainst404MakesSevenAttemptsInOrder)
{
    std::string body;
    const std::string url = World::Get().Base() + "/missing/index.dat";
    // The 7 is a result code for "every attempt failed", not the number of attempts: the literal
    // address below gives 7 after only five.
    EXPECT_EQ(upwell::KHelper::DownloadIndexAndDecompress(url, Target("index.txt"), ""), 7);
    auto log = World::Get().Log();
    // Three simple GETs, two request objects, one second transport, and at last the simple GET
    // with the tick count in its query.
    EXPECT_EQ(Kinds(log), "SSSRRTC");
    ASSERT_EQ(log.size(), 7u);
    EXPECT_NE(log[6].find("/missing/index.dat?cid=4242"), std::string::npos) << log[6];
    EXPECT_FALSE(nettest::Exists(Target("index.txt")));
}

TEST_F(UpwellTransport, CidIsAppendedToAnAddressThatHasAQueryAlready)
{
    const std::string url = World::Get().Base() + "/missing/a.datx?v=2";
    EXPECT_EQ(upwell::KHelper::DownloadAndDecryptDatx(url, Target("a.txt")), 7);
    auto log = World::Get().Log();
    ASSERT_EQ(log.size(), 7u);
    // "?cid=" is added as it is, even behind an existing query, so the server sees two question
    // marks.
    EXPECT_NE(log[6].find("/missing/a.datx?v=2?cid=4242"), std::string::npos) << log[6];
}

TEST_F(UpwellTransport, LiteralAddressSkipsTheSecondAndThirdSimpleGet)
{
    const std::string url = World::Get().LiteralBase() + "/missing/file.z";
    // No body arrives from a missing file, so the CRC "1" and the size 100 play no part in the
    // result.
    EXPECT_EQ(upwell::KHelper::DownloadFileAndDecompressCrc(url, Target("file.bin"), "1", 100), 7);
    EXPECT_EQ(Kinds(World::Get().Log()), "SRRTC");
}

TEST_F(UpwellTransport, ResumesACutTransferWithHeadAndRange)
{
    const QByteArray data = Pattern(5000, 1);
    World::Get().Put("five.bin", data);
    upwell::TDownloader<upwell::KCurlHttpImpl> downloader;
    // This switch chooses the path. Without it the downloader makes a single request, as
    // SingleAttemptPathMakesOneGet shows.
    downloader.SetUseProxy(1); // no proxy object: the retrying path
    downloader.SetTimeout(10);
    const std::string target = Target("five.bin");
    QDir().mkpath(World::Get().Scratch() + "/out");
    ASSERT_TRUE(downloader.Download(World::Get().Base() + "/cut/five.bin", target));
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), data);
    auto log = World::Get().Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(Kinds(log), "RHR");
    // The first answer ended after 1000 of 5000 bytes. The HEAD comes before the second GET, which
    // asks for offsets 1000 to 4999; the end of a byte range is inclusive, so it is the size less
    // one.
    EXPECT_NE(log[2].find("range=bytes=1000-4999"), std::string::npos) << log[2];
}

TEST_F(UpwellTransport, AServerThatIgnoresRangeRestartsFromZero)
{
    const QByteArray data = Pattern(5000, 2);
    World::Get().Put("five2.bin", data);
    upwell::TDownloader<upwell::KCurlHttpImpl> downloader;
    downloader.SetUseProxy(1);
    downloader.SetTimeout(10);
    QDir().mkpath(World::Get().Scratch() + "/out");
    const std::string target = Target("five2.bin");
    ASSERT_TRUE(downloader.Download(World::Get().Base() + "/cutnorange/five2.bin", target));
    // Adding a full answer to the 1000 bytes already there would give 6000. The size is checked on
    // its own first because it shows that mistake more plainly than a comparison of the contents.
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)).size(), 5000);
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), data);
    auto log = World::Get().Log();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[2].find("range=bytes=1000-4999"), std::string::npos);
    EXPECT_NE(log[3].find("range=-"), std::string::npos) << "the attempt after the overshoot starts over";
}

TEST_F(UpwellTransport, SingleAttemptPathMakesOneGet)
{
    upwell::TDownloader<upwell::KCurlHttpImpl> downloader;
    // A try count of 5 has no effect here: as SetUseProxy was not called, the log must show
    // exactly one request.
    downloader.SetTryCount(5);
    QDir().mkpath(World::Get().Scratch() + "/out");
    EXPECT_FALSE(downloader.Download(World::Get().Base() + "/missing/x", Target("x")));
    EXPECT_EQ(downloader.GetErrorCode(), 404);
    EXPECT_EQ(World::Get().Log().size(), 1u);
}

TEST_F(UpwellTransport, DownloadFileReplacesTheTargetOnlyWhenComplete)
{
    const QByteArray data = Pattern(70000, 5);
    World::Get().Put("whole.bin", data);
    const std::string target = Target("whole.bin");
    QDir().mkpath(World::Get().Scratch() + "/out");
    QFile old(QString::fromStdString(target));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Old contents are put there first, so the test covers replacing a file and not just creating
    // one.
    old.write("old contents");
    old.close();
    EXPECT_EQ(upwell::KHelper::DownloadFile(World::Get().Base() + "/files/whole.bin", target, data.size()), 0);
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), data);
    EXPECT_FALSE(nettest::Exists(target + ".part"));
}

// Every refusal: untrusted CA, wrong host name, plain http, redirects to http
// or to a host that is not an update host. Each transport refuses on its own.
TEST_F(UpwellTransport, RefusalsInEveryTransport)
{
    World::Get().Put("r.bin", Pattern(3000, 6));
    const std::string good = World::Get().Base() + "/files/r.bin";
    struct Case {
        const char *what;
        std::string url;
    };
    const std::string port = World::Get().Base().substr(World::Get().Base().rfind(':') + 1);
    // Each address is wrong in one respect only. For example, other.fennmark.test resolves and its
    // name is in the trusted certificate, so its refusal can come only from the host list.
    const std::vector<Case> cases = {
        {"untrusted CA", World::Get().RogueBase() + "/files/r.bin"},
        {"wrong host name", World::Get().WrongNameBase() + "/files/r.bin"},
        {"plain http", "http://updates.fennmark.test:" + port + "/files/r.bin"},
        {"redirect to http", World::Get().Base() + "/redirect?to=http://updates.fennmark.test:" + port + "/files/r.bin"},
        {"redirect to another host",
         World::Get().Base() + "/redirect?to=https://other.fennmark.test:" + port + "/files/r.bin"},
        {"host not allowed", "https://other.fennmark.test:" + port + "/files/r.bin"},
    };
    QDir().mkpath(World::Get().Scratch() + "/out");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that the check of the log at the end of the loop concerns this
        // address alone.
        World::Get().ClearLog();
        std::string body;
        upwell::KSimpleCurl simple;
        upwell::KMemWrite mem(&body);
        EXPECT_FALSE(simple.Get(c.url, &mem));
        // A refusal must not pass on anything received on the way, such as the body of a redirect.
        EXPECT_TRUE(body.empty());

        body.clear();
        upwell::KCurlHttpImpl request;
        upwell::KMemWrite mem2(&body);
        request.SetWriter(&mem2);
        EXPECT_FALSE(request.Request(c.url));
        EXPECT_TRUE(body.empty());

        body.clear();
        EXPECT_NE(upwell::KHelper::DownloadFileHttpMem(c.url, &body), 0);
        EXPECT_TRUE(body.empty());

        const std::string target = Target("refused.bin");
        // DownloadFile tries its whole ladder before it returns 7, so this covers the fallbacks
        // between transports as well.
        EXPECT_EQ(upwell::KHelper::DownloadFile(c.url, target, 3000), 7);
        EXPECT_FALSE(nettest::Exists(target));
        EXPECT_FALSE(nettest::Exists(target + ".part"));
        // The redirect cases do leave lines, and their query contains "/files/r.bin" too. The
        // leading space restricts the match to a request whose path starts with it, which would
        // mean that the file itself was served.
        for (const auto &line : World::Get().Log())
            EXPECT_EQ(line.find(" /files/r.bin"), std::string::npos) << "the file was served: " << line;
    }
    // The same file is fetched by every transport from the trusted server.
    std::string body;
    // The counterpart to the refusals: the file exists and can be fetched, so the failures above
    // come from the addresses.
    upwell::KSimpleCurl simple;
    upwell::KMemWrite mem(&body);
    EXPECT_TRUE(simple.Get(good, &mem));
    EXPECT_EQ(body.size(), 3000u);
    body.clear();
    EXPECT_EQ(upwell::KHelper::DownloadFileHttpMem(good, &body), 0);
    EXPECT_EQ(body.size(), 3000u);
}

TEST_F(UpwellTransport, RequestObjectFollowsARedirectToAnAllowedHostButSimpleGetDoesNot)
{
    World::Get().Put("red.bin", Pattern(1234, 7));
    // The mirror name leads to the same trusted server and is on the allowed list, so the second
    // hop passes the checks the first one did.
    const std::string to = World::Get().MirrorBase() + "/files/red.bin";
    const std::string url = World::Get().Base() + "/redirect?to=" + to;
    std::string body;
    upwell::KCurlHttpImpl request;
    upwell::KMemWrite mem(&body);
    request.SetWriter(&mem);
    EXPECT_TRUE(request.Request(url));
    EXPECT_EQ(body.size(), 1234u) << "the redirect's own body is not part of the file";
    std::string length;
    // GetHeader returns 0 when the header is found. The length must be that of the final answer,
    // not of the redirect.
    EXPECT_EQ(request.GetHeader("CONTENT-LENGTH", &length), 0);
    EXPECT_EQ(length, "1234");

    body.clear();
    upwell::KSimpleCurl simple;
    upwell::KMemWrite mem2(&body);
    EXPECT_FALSE(simple.Get(url, &mem2));
    // The simple GET reports the redirect's status and counts it as a failure instead of following
    // it.
    EXPECT_EQ(simple.Status(), 302);

    body.clear();
    EXPECT_EQ(upwell::KHelper::DownloadFileHttpMem(url, &body), 0);
    EXPECT_EQ(body.size(), 1234u);
}

TEST_F(UpwellTransport, TimeOutFollowsThePerMiBRule)
{
    World::Get().Install([](upwell::NetSettings &s) { s.netTimeoutLimit = 1; });
    std::string body;
    // A steady clock is used so that a change of the system time cannot distort the measured span.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(upwell::KHelper::DownloadSimpleCurlMem(World::Get().Base() + "/stall", &body, 0), -1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15)) << "the transfer was not cut";
    // The span alone proves little, since a request that fails at once is quick too. The logged
    // error code shows that the time-out ended it.
    bool timedOut = false;
    for (const auto &line : World::Get().NetLogLines())
        timedOut |= line.find("errorcode:28") != std::string::npos; // libcurl's time-out
    EXPECT_TRUE(timedOut);
}

TEST(UpwellSinks, MemoryWritersGrowAndStopAtTheirLimit)
{
    std::string target;
    upwell::KMemWrite grow(&target);
    const std::string mib(1024 * 1024, 'a');
    EXPECT_EQ(grow.Write(mib.data(), mib.size()), int(mib.size()));
    EXPECT_EQ(grow.GetSize(), int64_t(mib.size()));
    std::string capped;
    upwell::KMemWrite limited(&capped, 100);
    EXPECT_EQ(limited.Write(mib.data(), 60), 60);
    // 60 bytes are held and 60 more would pass the limit of 100, so the write is refused as a
    // whole: the size stays 60 and no part of the block is kept.
    EXPECT_LT(limited.Write(mib.data(), 60), 0);
    EXPECT_EQ(capped.size(), 60u);

    upwell::KHeaderParse headers;
    // A new status line starts a new set of headers. Names are matched without regard to case,
    // spaces around a value are trimmed, and only the first colon separates, so "X-Thing:a:b" has
    // the value "a:b".
    for (const char *line : {"HTTP/1.1 302 Found\r\n", "Location: /x\r\n", "HTTP/1.1 200 OK\r\n",
                             "Content-Length:  77 \r\n", "X-Thing:a:b\r\n", "\r\n"})
        headers.Write(line, strlen(line));
    std::string value;
    EXPECT_TRUE(headers.Find("CONTENT-LENGTH", &value));
    EXPECT_EQ(value, "77");
    EXPECT_TRUE(headers.Find("x-thing", &value));
    EXPECT_EQ(value, "a:b");
    EXPECT_FALSE(headers.Find("location", &value)) << "only the last response's headers count";
}

TEST_F(UpwellTransport, NotFoundGivesStatusAndBody)
{
    std::string body;
    upwell::KCurlHttpImpl request;
    upwell::KMemWrite mem(&body);
    request.SetWriter(&mem);
    request.SetMethod("POST");
    EXPECT_FALSE(request.Request(World::Get().Base() + "/missing/q"));
    EXPECT_EQ(request.GetStatusCode(), 404);
    // Request reports failure for a 404 but still hands the body to the writer, so callers have to
    // look at the result and not at whether data arrived.
    EXPECT_EQ(body, "not here\n");
    // at() throws when the log is empty, so a request that never arrived fails the test instead of
    // reading past the end.
    EXPECT_EQ(World::Get().Log().at(0).rfind("POST ", 0), 0u) << "\"POST\" in capitals is a POST";
}

// zlib objects: good (0), wrong CRC (9), damaged stream (4), a bomb stopped at
// its cap, a cut stream, and a cached file reused without a request.
TEST_F(UpwellTransport, InflateResultsAndCaps)
{
    const QByteArray raw = Pattern(200000, 8);
    const QByteArray z = Deflate(raw);
    // The CRC is passed as decimal text, computed over the unpacked bytes and not over the zlib
    // stream.
    const QString crc = QString::number(uint32_t(crc32(0, reinterpret_cast<const Bytef *>(raw.data()), uInt(raw.size()))));
    World::Get().Put("good.z", z);
    QByteArray damaged = z;
    // XOR with a value other than zero changes each of the 40 bytes for certain. The range starts
    // far behind the two-byte zlib header, so the damage is met while unpacking.
    for (int i = 100; i < 140; ++i)
        damaged[i] = char(damaged[i] ^ 0x5A);
    World::Get().Put("damaged.z", damaged);
    World::Get().Put("cut.z", z.left(z.size() / 2));
    // 64 MiB of zeros pack into a small file. Its case below allows 1 MiB, so unpacking has to
    // stop long before the end.
    World::Get().Put("bomb.z", Deflate(QByteArray(64 * 1024 * 1024, '\0')));
    QDir().mkpath(World::Get().Scratch() + "/out");

    struct Case {
        const char *object;
        QString crc;
        int64_t size;
        int expected;
    };
    // Flipping the lowest bit of the CRC leaves the stream itself intact, which separates a wrong
    // CRC (9) from a stream that cannot be unpacked (4).
    const Case cases[] = {
        {"good.z", crc, raw.size(), 0},
        {"good.z", QString::number(crc.toUInt() ^ 1), raw.size(), 9},
        {"damaged.z", crc, raw.size(), 4},
        {"cut.z", crc, raw.size(), 4},
        {"bomb.z", "", 1024 * 1024, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.object);
        // All cases share this path, so it is emptied each time: the file from the first case has
        // the right CRC and would be reused without a download.
        const std::string target = Target("inflated.bin");
        ::unlink(target.c_str());
        EXPECT_EQ(upwell::KHelper::DownloadFileAndDecompressCrc(World::Get().Base() + "/files/" + c.object, target,
                                                                c.crc.toStdString(), c.size),
                  c.expected);
        // A failed download must leave neither the target nor its ".part" file.
        EXPECT_EQ(nettest::Exists(target), c.expected == 0);
        EXPECT_FALSE(nettest::Exists(target + ".part"));
        if (c.expected == 0) {
            EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), raw);
        }
    }
    // A file that is already there with the right CRC is not fetched again.
    const std::string target = Target("cached.bin");
    // This call fills the cache. The log is cleared after it, so that the second call can be shown
    // to make no request.
    ASSERT_EQ(upwell::KHelper::DownloadFileAndDecompressCrc(World::Get().Base() + "/files/good.z", target,
                                                            crc.toStdString(), raw.size()), 0);
    World::Get().ClearLog();
    EXPECT_EQ(upwell::KHelper::DownloadFileAndDecompressCrc(World::Get().Base() + "/files/good.z", target,
                                                            crc.toStdString(), raw.size()), 0);
    EXPECT_TRUE(World::Get().Log().empty()) << "a cached file with the right CRC is reused";
}

TEST_F(UpwellTransport, IndexDigestIsCheckedAndCacheReused)
{
    const QByteArray raw = "[files]\ncount=1\n";
    World::Get().Put("idx.z", Deflate(raw));
    QDir().mkpath(World::Get().Scratch() + "/out");
    const std::string target = Target("index.txt");
    std::string digest;
    // The expected digest is the salted digest of the text under its name.
    QFile tmp(World::Get().Scratch() + "/out/index.txt");
    // The text is written to the target itself just to compute its digest. It is closed so that
    // the digest reads all of it, and removed so that the next call cannot find it as a cached
    // copy.
    ASSERT_TRUE(tmp.open(QIODevice::WriteOnly));
    tmp.write(raw);
    tmp.close();
    ASSERT_TRUE(upwell::GetFileMd5(target, "index.txt", &digest));
    ::unlink(target.c_str());
    // The download and the unpacking work here, but the digest differs, which gives 6 and leaves
    // no file.
    EXPECT_EQ(upwell::KHelper::DownloadIndexAndDecompress(World::Get().Base() + "/files/idx.z", target, "0123"), 6);
    EXPECT_FALSE(nettest::Exists(target));
    EXPECT_EQ(upwell::KHelper::DownloadIndexAndDecompress(World::Get().Base() + "/files/idx.z", target, digest), 0);
    EXPECT_EQ(nettest::ReadFile(QString::fromStdString(target)), raw);
    World::Get().ClearLog();
    // The file from the call above still matches the digest, so the empty log proves that the copy
    // on disk was used.
    EXPECT_EQ(upwell::KHelper::DownloadIndexAndDecompress(World::Get().Base() + "/files/idx.z", target, digest), 0);
    EXPECT_TRUE(World::Get().Log().empty());
}

TEST_F(UpwellTransport, EmptyDatxBodyGives18)
{
    // An empty body counts as a failed attempt, so all seven steps of the ladder run. The result
    // is 18 and not 7 because the server did answer.
    EXPECT_EQ(upwell::KHelper::DownloadAndDecryptDatx(World::Get().Base() + "/empty", Target("e.txt")), 18);
    EXPECT_EQ(World::Get().Log().size(), 7u);
    EXPECT_FALSE(nettest::Exists(Target("e.txt")));
}

// Proxies carry the downloads: HTTP proxies (asking for credentials, which go
// to the proxy only and never into the log) in all three transports, SOCKS5 in
// the libcurl ones.
TEST_F(UpwellTransport, ProxiesCarryTheDownloads)
{
    struct Case {
        const char *kind;
        int method;
        const char *auth;
        bool secondTransport;
    };
    const Case cases[] = {{"http", 1, "alice:s3cret", true}, {"socks5", 5, "", false}};
    World::Get().Put("p.bin", Pattern(4000, 9));
    const std::string url = World::Get().Base() + "/files/p.bin";
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        QString proxyLog;
        const int port = World::Get().StartProxy(c.kind, c.auth, &proxyLog);
        ASSERT_GT(port, 0);
        // The lambda refers to local variables, which is fine because Install calls it before
        // returning and does not keep it.
        World::Get().Install([&](upwell::NetSettings &s) {
            s.proxyInUse = true;
            s.proxy.method = c.method;
            s.proxy.host = "127.0.0.1";
            s.proxy.portText = std::to_string(port);
            s.proxy.credentials = *c.auth ? 1 : 0;
            s.proxy.user = "alice";
            s.proxy.password = "s3cret";
        });
        World::Get().ClearLog();
        std::string body;
        EXPECT_EQ(upwell::KHelper::DownloadSimpleCurlMem(url, &body, 0), 0);
        EXPECT_EQ(body.size(), 4000u);
        body.clear();
        EXPECT_EQ(upwell::KHelper::DownloadFileWithToolUpd(url, &body), 0);
        EXPECT_EQ(body.size(), 4000u);
        // Each transport succeeds at once and opens one tunnel: two for SOCKS5, three for HTTP,
        // where the second transport takes part too.
        size_t expected = 2;
        if (c.secondTransport) {
            body.clear();
            EXPECT_EQ(upwell::KHelper::DownloadFileHttpMem(url, &body), 0);
            EXPECT_EQ(body.size(), 4000u);
            ++expected;
        }
        const auto lines = nettest::ReadLines(proxyLog);
        EXPECT_EQ(lines.size(), expected);
        const std::string serverPort = url.substr(url.rfind(':'), url.find('/', 8) - url.rfind(':'));
        for (const auto &line : lines)
            EXPECT_NE(line.find(serverPort), std::string::npos) << "a tunnel to the update server: " << line;
        // The server must see as many requests as the proxy saw tunnels; a request that went
        // around the proxy would make the two counts differ.
        EXPECT_EQ(World::Get().Log().size(), expected);
        for (const auto &line : World::Get().NetLogLines())
            EXPECT_EQ(line.find("s3cret"), std::string::npos) << "the password reached the log: " << line;
    }
}

// A write to a peer that has gone must fail that request, not end the program
// (before the guard the write below killed the test program with SIGPIPE).
TEST(UpwellSecondTransport, AWriteToAClosedPeerFailsInsteadOfEndingTheProgram)
{
    // Loading the transport puts the SIGPIPE guard in place, so it must come before the write.
    ASSERT_TRUE(upwell::KWinHttpClient::Instance().EnsureLoaded());
    int fds[2];
    // A socket pair gives a peer that can be closed at a known moment, with no server or timing
    // involved.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ::close(fds[1]);
    errno = 0;
    EXPECT_EQ(::write(fds[0], "x", 1), -1);
    EXPECT_EQ(errno, EPIPE);
    ::close(fds[0]);
    struct sigaction current {};
    // With a null new action, sigaction only reads the current one.
    ASSERT_EQ(::sigaction(SIGPIPE, nullptr, &current), 0);
    // An ignored signal stays ignored across exec, while a handler is reset to the default there.
    // That is why a handler is expected and neither of the two standard settings.
    EXPECT_NE(current.sa_handler, SIG_IGN) << "an ignored signal would pass on to started programs";
    EXPECT_NE(current.sa_handler, SIG_DFL);
}

// A run changes its time-out and pause while the transport is set up (the
// remote settings of a background run arrive after the index check): later
// transfers and checks see the new values, everything else stays, and a
// time-out below one second (0 would mean none at all) is not taken.
TEST(UpwellRunLimits, TheRunningTransportTakesNewLimitsButNeverANoneTimeOut)
{
    // The other cases of this program keep their settings, failures included.
    struct Restore {
        // The settings are shared by the whole program. A destructor restores them on every way
        // out of the test, also when an ASSERT returns early.
        std::shared_ptr<const upwell::NetSettings> before = upwell::CurrentNetSettings();
        ~Restore()
        {
            // The observer refers to a vector local to this test, so it must not stay installed
            // afterwards.
            upwell::SetPauseObserver({});
            upwell::InstallNetSettings(*before);
        }
    } restore;
    upwell::NetSettings start = upwell::DefaultNetSettings();
    start.allowedHosts = {"updates.fennmark.test"};
    upwell::InstallNetSettings(start);
    std::vector<int> seen;
    upwell::SetPauseObserver([&seen](int ms) { seen.push_back(ms); });
    // The cases build on each other: 77 is taken, 0 and -5 leave it at 77, and 1 is the smallest
    // value that is accepted. The pause is taken as given each time, even -1. The last case leaves
    // a pause of 9 for the check below.
    const struct {
        int timeout, pause, expectedTimeout, expectedPause;
    } cases[] = {{77, 3, 77, 3}, {0, -1, 77, -1}, {-5, 0, 77, 0}, {1, 9, 1, 9}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeout << " " << c.pause);
        upwell::ApplyRunLimits(c.timeout, c.pause);
        // Fetched again for each case, as a snapshot taken earlier need not show the new limits.
        const auto now = upwell::CurrentNetSettings();
        EXPECT_EQ(now->netTimeoutLimit, c.expectedTimeout);
        EXPECT_EQ(now->pauseMs, c.expectedPause);
        EXPECT_EQ(now->allowedHosts, start.allowedHosts);
    }
    // The checks pause by the value in force: two blocks of a CRC, two pauses.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath("blocks").toStdString();
    {
        // The inner block closes the file, so all its bytes are written before the CRC reads it.
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One full block and 10 bytes more, so the CRC needs a second, short block.
        f.write(QByteArray(153600 + 10, 'x'));
    }
    uint32_t crc = 0;
    EXPECT_TRUE(upwell::GetFileCrc(file, &crc));
    // Exactly two entries of 9: one for each block, the short one included. It also shows that
    // ApplyRunLimits itself does not pause, as 3, -1 or 0 would be listed otherwise.
    EXPECT_EQ(seen, (std::vector<int>{9, 9}));
}

// Crash dumps end to end: a child dies of a real SIGSEGV and leaves its dump;
// the next start zips it and uploads it to a test HTTPS server that checks the
// signed announcement; without a server the start is not held up. Plus the
// announcement's refusal rules and the URL-safe Base64.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include "AppGlobals.h"
#include "FmTestSupport.h"
#include "InstallId.h"
#include "MFun.h"
#include "MSendFile.h"
#include "PeripheryTestEnv.h"
#include "TestHttpsServer.h"

namespace {

// Both sides share this key: the tests store it as "dump_sign_key" for the sender, and
// expectedSignature() uses it to recompute the signature.
const QString kKey = QStringLiteral("Fm7eSt2kEy9qW4zX");

// Passes the registry root on, so that the child and the test see the same installation id; the
// dump's name is checked against it.
QStringList childEnv()
{
    QStringList env = QProcess::systemEnvironment();
    env << "FM_REGISTRY_ROOT=" + periphery::RegistryRoot();
    return env;
}

// Runs the child to its end and blocks this thread meanwhile, so a test server has to answer
// without the test's event loop. The result holds standard output only.
QByteArray runChild(const QStringList &args, int *exitStatus, int *exitCode, int timeoutMs = 60000)
{
    QProcess p;
    p.setEnvironment(childEnv());
    p.start(FM_DUMP_CHILD, args);
    p.waitForFinished(timeoutMs);
    // A child that overruns its time is killed, which QProcess also reports as CrashExit. The
    // second wait lets it end, so that the exit values are final and no running process is
    // destroyed.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    *exitStatus = p.exitStatus();
    *exitCode = p.exitCode();
    return p.readAllStandardOutput();
}

// The service side of the announcement: the signature over exactly the bytes received.
QString expectedSignature(const TestRequest &r)
{
    // The parts are joined without separators, so their order is part of the contract: body,
    // platform, device, app id, time stamp, nonce, method, path. The headers are looked up in
    // lower case.
    const QByteArray message = r.body + "windows" + "pc" + r.headers.value("x-fm-appid") + r.headers.value("x-fm-ts") +
                               r.headers.value("x-fm-nonce") + "POST" + "/upload/check_upload/v2";
    const QByteArray mac = QMessageAuthenticationCode::hash(message, kKey.toUtf8(), QCryptographicHash::Md5);
    // Padding is kept: the 16 bytes of an MD5 code become 24 characters ending in "==".
    return QString::fromLatin1(mac.toBase64(QByteArray::Base64UrlEncoding));
}

// Names and contents of a ZIP archive's entries, read with minizip.
QMap<QString, QByteArray> unzipAll(const QByteArray &zipBytes, const QString &scratch)
{
    // The map stays empty if the scratch file can't be written or the archive can't be opened, so
    // callers check its size before reading from it.
    QMap<QString, QByteArray> entries;
    const QString path = scratch + "/received.zip";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return entries;
    f.write(zipBytes);
    // Closing flushes the bytes to disk; minizip opens the file again by its path.
    f.close();
    unzFile uz = unzOpen64(QFile::encodeName(path).constData());
    if (!uz)
        return entries;
    // The step past the last entry returns a code other than UNZ_OK, which ends the loop, as does
    // an error.
    for (int rc = unzGoToFirstFile(uz); rc == UNZ_OK; rc = unzGoToNextFile(uz)) {
        // The buffer starts as zeros and minizip is given one byte less, so even a name that fills
        // it stays terminated.
        char name[512] = {};
        unz_file_info64 info {};
        unzGetCurrentFileInfo64(uz, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0);
        // The buffer gets its full size from the entry's header before the read. If the entry
        // can't be opened or read, zeros remain, and a comparison with the real contents fails.
        QByteArray data(static_cast<int>(info.uncompressed_size), '\0');
        if (unzOpenCurrentFile(uz) == UNZ_OK) {
            unzReadCurrentFile(uz, data.data(), static_cast<unsigned>(data.size()));
            unzCloseCurrentFile(uz);
        }
        entries.insert(QString::fromUtf8(name), data);
    }
    unzClose(uz);
    return entries;
}

// Prepares a program folder with the values that the child needs for naming and signing a dump.
// The crash and the following start run as separate processes on the same folder, which is how the
// dump passes from one to the other.
class CrashDumpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // A program folder whose path holds non-ASCII characters.
        m_folder = m_dir.path() + QString::fromUtf8("/Pr\xC3\xB6gram");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        SetAppPaths(m_folder);
        MFun::SetConfigValue("Tid1", "7");
        MFun::SetConfigValue("dump_sign_key", kKey);
    }

    // Lets a child crash in the program folder and returns the dump path that it printed; the flag
    // is handed on as "1" or "0".
    QString crashChild(bool upload)
    {
        int status = 0, code = 0;
        const QByteArray out = runChild({"crash", m_folder, upload ? "1" : "0"}, &status, &code);
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_EQ(status, QProcess::CrashExit) << "the child must die of its signal";
        return QString::fromLocal8Bit(out.trimmed());
    }

    QTemporaryDir m_dir;
    QString m_folder;
};

} // namespace

// Checks the dump's name, its place and its text after a real crash, with the child's reported
// path as the reference.
TEST_F(CrashDumpTest, CrashingChildLeavesDumpNamedAfterArming)
{
    const QString reported = crashChild(false);
    QString uuid;
    // The id is read in this process and must match the one that the child put into the file name.
    ASSERT_TRUE(GetInstallUuid(&uuid));
    const QStringList dumps = QDir(m_folder).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    EXPECT_EQ(m_folder + "/" + dumps[0], reported);
    // "Tid2" is absent: two underscores meet.
    const QRegularExpression name("^5000_7__" + uuid + "_\\d{17}\\.dmp$");
    EXPECT_TRUE(name.match(dumps[0]).hasMatch()) << dumps[0].toStdString();
    EXPECT_TRUE(QDir(m_folder).entryList({"*.zip"}, QDir::Files).isEmpty()) << "nothing is zipped in the crash";

    QFile f(m_folder + "/" + dumps[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray dump = f.readAll();
    // Signal 11 is SIGSEGV on Linux. The checks match whole line starts, so the layout of the dump
    // is fixed here and not just its contents.
    EXPECT_TRUE(dump.startsWith("FMDUMP 1\nsignal 11\n"));
    EXPECT_TRUE(dump.contains("\naddress 0x0000000000000000\n")) << "the faulting address is the null pointer";
    EXPECT_TRUE(dump.contains("\nrip 0x"));
    EXPECT_TRUE(dump.contains("\nbacktrace\n0x"));
    EXPECT_TRUE(dump.contains(QFileInfo(FM_DUMP_CHILD).fileName().toUtf8())) << "module list names the program";
    // The closing line shows that the dump was written to its end before the process died.
    EXPECT_TRUE(dump.endsWith("end\n"));
}

// Follows one dump from the crash to the server: the child's next start zips it, announces it with
// a signed POST and sends the archive by PUT to the address in the answer.
TEST_F(CrashDumpTest, NextStartZipsAndUploadsWithValidSignature)
{
    crashChild(true);
    const QStringList dumps = QDir(m_folder).entryList({"*.dmp"}, QDir::Files);
    ASSERT_EQ(dumps.size(), 1);
    QFile dumpFile(m_folder + "/" + dumps[0]);
    ASSERT_TRUE(dumpFile.open(QIODevice::ReadOnly));
    // The contents are read now because the next start removes the .dmp file, and they are needed
    // later for the comparison with the unzipped entry.
    const QByteArray dumpBytes = dumpFile.readAll();
    dumpFile.close();

    // The answer must contain the server's own address, whose port is known only once the server
    // exists. The handler therefore goes through a pointer that is set right after construction,
    // before the child can connect.
    TestHttpsServer *self = nullptr;
    bool signatureOk = false;
    TestHttpsServer server([&](const TestRequest &r) -> TestResponse {
        if (r.method == "POST") {
            signatureOk = r.headers.value("x-fm-signature") == expectedSignature(r).toUtf8();
            // A refusal here ends the exchange: no PUT follows, and the count of two requests
            // below fails as well.
            if (!signatureOk)
                return {200, R"({"resp_common":{"ret":3,"msg":"bad signature"}})"};
            QJsonObject answer;
            answer.insert("resp_common", QJsonObject{{"ret", 0}, {"msg", "ok"}});
            answer.insert("upload_url", self->url("/store/abc"));
            // The sender has to repeat this header in its PUT, which is checked further down.
            answer.insert("upload_headers", QJsonObject{{"X-Upload-Token", "t0k"}});
            return {200, QJsonDocument(answer).toJson()};
        }
        return {200, QByteArray()};
    });
    self = &server;
    ASSERT_TRUE(server.ok()) << "openssl could not make the test certificates";
    MFun::SetConfigValue("dump", server.url("/upload/check_upload/v2"));

    int status = 0, code = 0;
    // The child is a separate process, so it gets the test CA as a file to be able to trust the
    // server's certificate.
    const QByteArray out = runChild({"start", m_folder, TestHttpsServer::caFile()}, &status, &code);
    ASSERT_EQ(status, QProcess::NormalExit) << out.toStdString();
    EXPECT_TRUE(out.contains("upload ended")) << out.toStdString();

    const QList<TestRequest> requests = server.requests();
    // Exactly two requests in this order, the announcement and then the upload; both are indexed
    // below.
    ASSERT_EQ(requests.size(), 2) << out.toStdString();
    const TestRequest &announce = requests[0];
    EXPECT_EQ(announce.method, "POST");
    EXPECT_EQ(announce.path, "/upload/check_upload/v2");
    EXPECT_TRUE(signatureOk);
    EXPECT_EQ(announce.headers.value("x-fm-appid"), "dr-dump");
    EXPECT_EQ(announce.headers.value("x-fm-platform"), "windows");
    EXPECT_EQ(announce.headers.value("x-fm-device-id"), "pc");
    EXPECT_TRUE(QRegularExpression("^[A-Za-z]{8}$").match(QString(announce.headers.value("x-fm-nonce"))).hasMatch());
    const QJsonObject body = QJsonDocument::fromJson(announce.body).object();
    const QJsonObject info = body.value("file_info").toObject();
    EXPECT_EQ(body.value("upload_method").toString(), "PUT");
    EXPECT_EQ(info.value("file_name").toString(), dumps[0] + ".zip");
    EXPECT_EQ(info.value("file_type").toInt(), 1);

    const TestRequest &put = requests[1];
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.path, "/store/abc");
    EXPECT_EQ(put.headers.value("x-upload-token"), "t0k");
    EXPECT_EQ(put.headers.value("content-type"), "application/ocet-stream");
    // Size and MD5 in the announcement describe the archive that is sent, not the dump inside it.
    EXPECT_EQ(info.value("file_size").toInt(), put.body.size());
    EXPECT_EQ(info.value("md5").toString(),
              QString::fromLatin1(QCryptographicHash::hash(put.body, QCryptographicHash::Md5).toHex()));
    const QMap<QString, QByteArray> entries = unzipAll(put.body, m_dir.path());
    // Must be fatal, because firstKey() and first() need a map that is not empty.
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.firstKey(), dumps[0]);
    EXPECT_EQ(entries.first(), dumpBytes);

    // The dump became its archive, which stays in the program folder.
    EXPECT_TRUE(QDir(m_folder).entryList({"*.dmp"}, QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(m_folder + "/" + dumps[0] + ".zip"));
}

// Checks two kinds of missing service: one that accepts connections but stays silent, which ends
// by the time limit, and a closed port, which ends at once.
TEST_F(CrashDumpTest, StartIsNotHeldUpWithoutServer)
{
    crashChild(true);
    // A server that accepts connections and never answers: arming must not wait for it.
    TestHttpsServer silent([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(silent.ok());
    MFun::SetConfigValue("dump", QString("https://127.0.0.1:%1/upload/check_upload/v2").arg(silent.port()));

    // runChild() would return only after the child has ended; here its first line must be read
    // while it is still running.
    QProcess p;
    p.setEnvironment(childEnv());
    p.start(FM_DUMP_CHILD, {"start", m_folder, TestHttpsServer::caFile()});
    const QList<QByteArray> first = fmtest::ReadyLine(&p).split(' ');
    bool ok = false;
    // value(1) gives an empty array when the line is too short, so ok becomes false instead of an
    // index going out of range. The accepted form is "armed", a number and the upload state.
    first.value(1).toInt(&ok);
    ASSERT_TRUE(first.size() == 3 && first[0] == "armed" && ok) << first.join(' ').toStdString();
    // The server never answers, so only the upload's time limit ends it: had
    // arming waited for the upload, it would be over by the time arming returned.
    EXPECT_EQ(first[2].toStdString(), "uploading") << "arming waited for the upload";
    // The upload itself gives up within its time limit.
    ASSERT_TRUE(p.waitForFinished(MSendFile::kAnnounceTimeoutMs + fmtest::kPatienceMs));
    EXPECT_TRUE(p.readAll().contains("upload ended"));
    // Shows that the child really tried the upload and did not just skip it.
    EXPECT_GE(silent.connections(), 1);

    // Nothing listening at all: over at once.
    crashChild(true);
    // A port without a listener refuses the connection, so the shorter patience limit is enough.
    // If the child overran it, runChild() would kill it and "upload ended" would be missing.
    MFun::SetConfigValue("dump", QString("https://127.0.0.1:%1/upload/check_upload/v2").arg(ClosedLocalPort()));
    int status = 0, code = 0;
    const QByteArray out = runChild({"start", m_folder, TestHttpsServer::caFile()}, &status, &code, fmtest::kPatienceMs);
    EXPECT_TRUE(out.contains("upload ended")) << out.toStdString();
}

// ---- the announcement's rules, in-process against the test server ----

namespace {

// The answer is a plain function pointer, so its lambdas can capture nothing; they get the server
// as an argument to build addresses with its port.
struct ReplyCase {
    const char *name;
    QByteArray (*answer)(const TestHttpsServer &server);
    bool accepted;
};

QByteArray answerWith(const QJsonObject &common, const QString &url, const QJsonObject &headers)
{
    QJsonObject o;
    o.insert("resp_common", common);
    o.insert("upload_url", url);
    o.insert("upload_headers", headers);
    return QJsonDocument(o).toJson();
}

} // namespace

// Each refused case that uses answerWith() changes one thing in the accepted answer, so the
// refusal can be traced to that one rule.
TEST(SendFile, AnnouncementRefusalsAndUploadAddressRules)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetAppPaths(dir.path());
    MFun::SetConfigValue("dump_sign_key", kKey);
    TestHttpsServer::trustTestCa();
    const QString file = dir.filePath("a.zip");
    {
        // The inner block closes the file, and so flushes it, before the first upload reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("zip bytes");
    }

    // "localhost" reaches the same machine and port as the announcement, yet is refused because
    // the host name differs. The line break case would otherwise smuggle in a second header,
    // "X-B".
    const ReplyCase cases[] = {
        {"accepted", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "ok"}}, s.url("/put"), {{"X-A", "1"}}); }, true},
        {"msg OK in other case", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "OK"}}, s.url("/put"), {{"X-A", "1"}}); }, false},
        {"ret not 0", [](const TestHttpsServer &s) { return answerWith({{"ret", 5}, {"msg", "ok"}}, s.url("/put"), {{"X-A", "1"}}); }, false},
        {"empty upload_headers", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "ok"}}, s.url("/put"), {}); }, false},
        {"plain http upload address", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "ok"}}, QString("http://127.0.0.1:%1/put").arg(s.port()), {{"X-A", "1"}}); }, false},
        {"upload address on another host", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "ok"}}, QString("https://localhost:%1/put").arg(s.port()), {{"X-A", "1"}}); }, false},
        {"header value with a line break", [](const TestHttpsServer &s) { return answerWith({{"ret", 0}, {"msg", "ok"}}, s.url("/put"), {{"X-A", "1\r\nX-B: 2"}}); }, false},
        {"not JSON", [](const TestHttpsServer &) { return QByteArray("<html>"); }, false},
    };
    for (const ReplyCase &c : cases) {
        const TestHttpsServer *self = nullptr;
        TestHttpsServer server([&](const TestRequest &r) -> TestResponse {
            if (r.method == "POST")
                return {200, c.answer(*self)};
            return {200, QByteArray()};
        });
        self = &server;
        ASSERT_TRUE(server.ok());
        MFun::SetConfigValue("dump", server.url("/upload/check_upload/v2"));
        MSendFile sender;
        EXPECT_EQ(sender.Upload(file), c.accepted) << c.name;
        const QList<TestRequest> requests = server.requests();
        // Only PUTs are counted, since the announcement is sent in every case. None after a
        // refusal means that the file's contents never left.
        const int puts = static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                                        [](const TestRequest &r) { return r.method == "PUT"; }));
        EXPECT_EQ(puts, c.accepted ? 1 : 0) << c.name;
    }
}

// Each attempt has one thing wrong while the other settings are valid, and each must fail before a
// connection is opened.
TEST(SendFile, RefusesBeforeSending)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SetAppPaths(dir.path());
    const QString empty = dir.filePath("empty.zip");
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement, leaving a size of 0.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString full = dir.filePath("full.zip");
    {
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    TestHttpsServer server([](const TestRequest &) { return TestResponse(); });
    ASSERT_TRUE(server.ok());

    MFun::SetConfigValue("dump_sign_key", kKey);
    MFun::SetConfigValue("dump", server.url("/upload/check_upload/v2"));
    EXPECT_FALSE(MSendFile().Upload(empty)) << "empty file";
    EXPECT_FALSE(MSendFile().Upload(dir.filePath("missing.zip"))) << "missing file";
    MFun::SetConfigValue("dump", QString("http://127.0.0.1:%1/upload/check_upload/v2").arg(server.port()));
    EXPECT_FALSE(MSendFile().Upload(full)) << "plain http announcement address";
    // The valid address is put back, so the missing key is the only reason left for the next
    // refusal.
    MFun::SetConfigValue("dump", server.url("/upload/check_upload/v2"));
    MFun::RemoveConfigValue("dump_sign_key");
    EXPECT_FALSE(MSendFile().Upload(full)) << "no signing key";
    // Counts connections and not requests, so even a TLS handshake without a request would be
    // noticed.
    EXPECT_EQ(server.connections(), 0);
}

TEST(SendFile, Base64UrlEncode)
{
    struct Case {
        QByteArray in;
        QByteArray out;
    };
    const Case cases[] = {
        {QByteArray(), QByteArray()},
        {"abc", "YWJj"},
        {"ab", "YWI="},
        {QByteArray::fromHex("fbff"), "-_8="},      // '+' and '/' of standard Base64
        {QByteArray::fromHex("fbefbe"), "----"},
        {QByteArray(16, '\xff'), "_____________________w=="},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Base64UrlEncode(reinterpret_cast<const unsigned char *>(c.in.constData()), c.in.size()), c.out)
            << c.in.toHex().constData();
}

TEST(SendFile, SignatureAndNonce)
{
    // RFC 2202 test case 2 for HMAC-MD5: key "Jefe", data "what do ya want for nothing?".
    const QString sig = MSendFile::SignRequest("Jefe", "what do ya want ", "for ", "nothing?", "", "", "", "", "");
    // The message was handed over in pieces, and the published digest comes out only if they are
    // joined in order with nothing between them. Decoding first compares the raw bytes,
    // independent of the text form.
    EXPECT_EQ(QByteArray::fromBase64(sig.toLatin1(), QByteArray::Base64UrlEncoding).toHex(),
              "750c783e6ab0b503eaa86e310a5db738");
    // 16 bytes give 24 characters, so the padding is kept.
    EXPECT_EQ(sig.size(), 24);
    // Without a key the result is empty instead of a signature made with an empty key.
    EXPECT_TRUE(MSendFile::SignRequest("", "body", "windows", "pc", "dr-dump", "1", "n", "POST", "/p").isEmpty());
    // The nonce is random, so several are drawn; each must have eight letters and no digits.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(QRegularExpression("^[A-Za-z]{8}$").match(MSendFile::MakeNonce(8)).hasMatch());
}

// Remote configuration (request, answer, applying it, the A/B buckets) and the
// server-group choice (stored choice, latency race on 127.0.0.1, names that do
// not resolve). Every server is one the test starts on 127.0.0.1; names are
// resolved through a table, never by a DNS query.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include "AppGlobals.h"
#include "CloudConfig.h"
#include "MFun.h"
#include "ServerHost.h"
#include "TestHttpsServer.h"

namespace {

// Waits for a signal of sender (true when it came within the time).
template <typename Signal>
bool waitFor(const typename QtPrivate::FunctionPointer<Signal>::Object *sender, Signal signal, int timeoutMs)
{
    // The local loop is the receiver of both the signal and the timer, so both connections vanish
    // with it when the function returns. Only a signal emitted after this point is seen, which is
    // why callers whose signal may already have come test the state first.
    QEventLoop loop;
    bool fired = false;
    QObject::connect(sender, signal, &loop, [&]() {
        // The flag tells the two ways out of the loop apart: the timer also calls quit() but
        // leaves it false.
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return fired;
}

bool tableResolver(const QString &name, quint32 *ipv4)
{
    if (name == "sv.test" || name == "jb.test") {
        *ipv4 = 0x7F000001; // 127.0.0.1
        return true;
    }
    return false; // "nowhere.test" and anything else does not resolve
}

// ServerHost, CloudConfig and AppGlobals are process-wide instances that outlive a single test.
// The fixture therefore gives each test a fresh folder and resets all three, so that a choice or a
// fetch made by one test can't decide the next.
class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with an
        // unusable folder.
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        AppGlobals::instance().testMode = false;
        ServerHost::setResolver(tableResolver);
        ServerHost::instance()->resetForTest();
        CloudConfig::instance()->resetForTest();
    }
    // One test switches testMode on; clearing it here as well covers tests that do not use this
    // fixture.
    void TearDown() override { AppGlobals::instance().testMode = false; }
    QTemporaryDir m_dir;
};

using CloudConfigTest = SettingsFolder;
using ServerHostTest = SettingsFolder;

// Builds the service's envelope: the status goes under "resp_common", the settings under "data"
// and "display". A non-zero ret also changes msg, so answerObject(x, 5) gives ret 5 with "denied"
// while still carrying x.
QJsonObject answerObject(const QJsonObject &display, int ret = 0)
{
    QJsonObject o;
    o.insert("resp_common", QJsonObject{{"ret", ret}, {"msg", ret ? "denied" : "ok"}, {"request_id", "r1"}});
    o.insert("data", QJsonObject{{"display", display}});
    return o;
}

} // namespace

// Runs the whole chain: the selection emits its signal, that starts the fetch, and the answer ends
// up both in the stored settings and in the values CloudConfig holds.
TEST_F(CloudConfigTest, FetchedOnceFromChosenGroupAndApplied)
{
    TestHttpsServer::trustTestCa();
    TestHttpsServer server([](const TestRequest &) -> TestResponse {
        // "preview_ext" is a string that itself contains JSON text, not a nested object.
        // Probability 100 makes the bucket draw certain, so the checks below can expect bucket 1.
        const QJsonObject display{{"file_show_mode", 2}, {"enable_file_shred", 1}, {"probability_of_ab_test", 100},
                                  {"preview_ext", "{\"doc\":[\"odt\"]}"}, {"days_limit_of_rescan", 12}};
        return {200, QJsonDocument(answerObject(display)).toJson()};
    });
    ASSERT_TRUE(server.ok());
    // The stored address names another host; the chosen group's service host replaces it.
    MFun::SetConfigValue("vip", QString("https://config.example:%1").arg(server.port()));
    ServerHost::setServerGroupsForTest({{"127.0.0.1", "", "127.0.0.1", "sv"}, {"jb.test", "", "jb.test", "jb"}});
    MFun::SetConfigValue("svridx", "0");
    MFun::SetConfigValue("Tid1", "12a");
    MFun::SetConfigValue("AppID", "77");

    CloudConfig *config = CloudConfig::instance();
    // The connection has to exist before startSelection(): with a stored choice the signal is
    // emitted inside that call, and a later connect would miss it.
    QObject::connect(ServerHost::instance(), &ServerHost::bestServerWasSelected, config, &CloudConfig::start);
    ServerHost::instance()->startSelection();
    const bool finished = config->isFetched() || waitFor(config, &CloudConfig::fetchFinished, 15000);
    // Both objects live on after this test, so a connection left in place would start a fetch on
    // every later selection. It is removed before the assertion, which returns from the test when
    // it fails.
    QObject::disconnect(ServerHost::instance(), &ServerHost::bestServerWasSelected, config, &CloudConfig::start);
    ASSERT_TRUE(finished);
    config->start(); // a second start in the same run fetches nothing
    // Lets pending events run, for at most 200 ms, before the requests are counted, so that a
    // request queued by the second start can show up.
    QEventLoop().processEvents(QEventLoop::AllEvents, 200);

    const QList<TestRequest> requests = server.requests();
    // Must be fatal, because the checks after it index the first request.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].path, "/abtesting/config/get");
    EXPECT_EQ(requests[0].headers.value("x-fm-productid"), "81");
    const QJsonObject body = QJsonDocument::fromJson(requests[0].body).object();
    EXPECT_EQ(body.value("key").toString(), "display");
    const QJsonObject common = body.value("common").toObject();
    // An exact count: a field added to or dropped from "common" has to be matched here.
    EXPECT_EQ(common.size(), 16);
    // The fallback of -1 separates a missing or non-numeric field, which would give -1, from a
    // real 0.
    EXPECT_EQ(common.value("tid1").toInt(-1), 0) << "\"12a\" is no number";
    EXPECT_EQ(common.value("app_id").toString(), "77");
    // 32 characters means the identifier is sent without dashes; with them it would have 36.
    EXPECT_EQ(common.value("uuid").toString().size(), 32);

    EXPECT_EQ(MFun::GetConfigValue("file_show_mode"), "2");
    EXPECT_EQ(MFun::GetConfigValue("enable_file_shred"), "1");
    EXPECT_EQ(MFun::GetConfigValue("auto_pdf_repair_size"), "20") << "absent keys get their defaults";
    EXPECT_EQ(MFun::GetConfigValue("show_corrupt_icon"), "-1");
    EXPECT_EQ(MFun::GetConfigValue("abtest_probability_of_ab_test_value"), "1");
    // Id 25 returns the answered 12 rather than the caller's 30. Id 26 was not in the answer, so
    // the caller's fallback of 30 comes back.
    EXPECT_EQ(config->intValue(25, 30), 12);
    EXPECT_EQ(config->intValue(26, 30), 30);
    EXPECT_EQ(config->abTestGroup(), 1);
}

// A failed fetch must still emit fetchFinished, mark itself as done and leave the settings alone.
// The group is selected once; each case then resets only CloudConfig and points "vip" at a
// different kind of broken server.
TEST_F(CloudConfigTest, FailuresStillFinishAndAreBounded)
{
    TestHttpsServer::trustTestCa();
    ServerHost::setServerGroupsForTest({{"127.0.0.1", "", "127.0.0.1", "sv"}});
    MFun::SetConfigValue("svridx", "0");
    ServerHost::instance()->startSelection();

    struct Case {
        const char *name;
        int mode; // 0 closed port, 1 "ret" 5, 2 never answers, 3 not JSON
    };
    const Case cases[] = {{"closed port", 0}, {"ret 5", 1}, {"silent server", 2}, {"not JSON", 3}};
    for (const Case &c : cases) {
        // Without the reset the second case would not fetch at all, since one run fetches only
        // once.
        CloudConfig::instance()->resetForTest();
        std::unique_ptr<TestHttpsServer> server;
        if (c.mode == 1)
            server = std::make_unique<TestHttpsServer>([](const TestRequest &) -> TestResponse {
                // The refused answer still carries a usable setting, so code that ignored "ret"
                // would overwrite the stored 7 with 1 and be caught.
                return {200, QJsonDocument(answerObject({{"enable_file_shred", 1}}, 5)).toJson()};
            });
        if (c.mode == 2)
            server = std::make_unique<TestHttpsServer>([](const TestRequest &) { return TestResponse(); }, false);
        if (c.mode == 3)
            server = std::make_unique<TestHttpsServer>([](const TestRequest &) -> TestResponse { return {200, "{"}; });
        // In mode 0 no server was made, so the pointer is null and a port with no listener is used
        // instead.
        const quint16 port = server ? server->port() : ClosedLocalPort();
        MFun::SetConfigValue("vip", QString("https://127.0.0.1:%1").arg(port));
        // 7 is neither the default (0) nor the value in the refused answer (1), so writing either
        // of them by mistake shows.
        MFun::SetConfigValue("enable_file_shred", "7");

        QElapsedTimer timer;
        timer.start();
        CloudConfig::instance()->start();
        // The wait allows three time limits although only one and a half are accepted: a fetch
        // that takes two limits still finishes here and is then reported by the tighter check. The
        // connection is made after start() has returned, so a signal emitted inside start() would
        // be missed.
        ASSERT_TRUE(waitFor(CloudConfig::instance(), &CloudConfig::fetchFinished,
                            3 * CloudConfigFetcher::kTimeoutMs)) << c.name;
        // Bounded by one time limit: a fetch that waited the silent server out
        // a second time (or without a limit) would take twice as long or more.
        EXPECT_LT(timer.elapsed(), CloudConfigFetcher::kTimeoutMs * 3 / 2) << c.name;
        // "Fetched" means that the attempt is over, not that it succeeded.
        EXPECT_TRUE(CloudConfig::instance()->isFetched()) << c.name;
        EXPECT_EQ(CloudConfig::instance()->intValue(27, 0), 0) << c.name;
        EXPECT_EQ(MFun::GetConfigValue("enable_file_shred"), "7") << c.name << ": a failure changes no setting";
        QEventLoop().processEvents(QEventLoop::AllEvents, 50);
    }
    CloudConfig::instance()->stop();
}

// Feeds configurations straight into onConfigDownloaded(), without a server or a selection, and
// reads back the settings after each one.
TEST_F(CloudConfigTest, AnswersAppliedToSettings)
{
    CloudConfig *config = CloudConfig::instance();
    // An empty configuration writes every default and draws both buckets with p = 0.
    config->onConfigDownloaded(new QJsonObject());
    EXPECT_EQ(MFun::GetConfigValue("auto_pdf_repair"), "0");
    EXPECT_EQ(MFun::GetConfigValue("auto_pdf_repair_size"), "20");
    EXPECT_EQ(MFun::GetConfigValue("regist_shell_ext"), "0");
    EXPECT_EQ(MFun::GetConfigValue("preview_ext"), "");
    EXPECT_EQ(MFun::GetConfigValue("preview_close_office_dialog"), "-1");
    EXPECT_EQ(MFun::GetConfigValue("file_show_mode"), "-1");
    EXPECT_EQ(MFun::GetConfigValue("show_corrupt_icon"), "-1");
    EXPECT_EQ(MFun::GetConfigValue("enable_file_shred"), "0");
    EXPECT_EQ(MFun::GetConfigValue("abtest_probability_of_delete_deep_scan_value"), "0");
    EXPECT_EQ(MFun::GetConfigValue("abtest_probability_of_ab_test"), "0");
    // The group number is not the bucket: bucket 1 is group 1 and bucket 0 is group 2.
    EXPECT_EQ(config->abTestGroup(), 2);
    EXPECT_TRUE(config->isFetched());

    // Values of the wrong type count as absent.
    config->resetForTest();
    // The number given as text and the text given as a number fall back to their defaults, while
    // the well-typed third value is still applied: one bad value does not spoil the rest.
    config->onConfigDownloaded(new QJsonObject{{"file_show_mode", "3"}, {"preview_ext", 5}, {"regist_shell_ext", 1}});
    EXPECT_EQ(MFun::GetConfigValue("file_show_mode"), "-1");
    EXPECT_EQ(MFun::GetConfigValue("preview_ext"), "");
    EXPECT_EQ(MFun::GetConfigValue("regist_shell_ext"), "1");

    // Only positive numbers become preview size limits.
    config->resetForTest();
    config->onConfigDownloaded(
        new QJsonObject{{"preview_size_limit", QJsonObject{{"pdf", 50}, {"doc", 0}, {"x", "7"}, {"y", -2}}}});
    // Of the four entries only "pdf" with 50 stays: 0 and -2 are not positive, and "7" is text.
    EXPECT_EQ(config->previewSizeLimits.size(), 1);
    EXPECT_EQ(config->previewSizeLimits.value("pdf"), 50);

    // Under "Test" only the bucket values are written.
    config->resetForTest();
    AppGlobals::instance().testMode = true;
    // The earlier steps wrote this key, so it has to go first; otherwise the check below could not
    // show that nothing was written.
    MFun::RemoveConfigValue("file_show_mode");
    config->onConfigDownloaded(new QJsonObject{{"file_show_mode", 4}, {"probability_of_ab_test", 100}});
    EXPECT_FALSE(MFun::HasConfigValue("file_show_mode"));
    EXPECT_EQ(MFun::GetConfigValue("abtest_probability_of_ab_test"), "100");
    // Test mode holds back only the writing: the answered 4 can still be read by its id, and an
    // unknown id gives a null value.
    EXPECT_EQ(config->value(13).toInt(), 4);
    EXPECT_TRUE(config->value(99).isNull());
}

// Checks when a stored bucket is kept and when a new one is drawn. It is kept only if the stored
// probability equals the new one and both stored values are usable. The redraw cases use p at or
// beyond 0 and 100, where the result does not depend on chance.
TEST_F(CloudConfigTest, BucketRuleEdges)
{
    struct Case {
        const char *name;
        const char *storedBucket; // nullptr: nothing stored
        const char *storedP;
        QJsonValue p;
        int expectBucket;      // -1: either
        bool expectRedraw;
    };
    // Traced for "changed p": bucket 1 was stored at p 30, the answer says 0, so a new draw gives
    // bucket 0, "0" is stored for both keys and the group becomes 2.
    const Case cases[] = {
        {"p 0, nothing stored", nullptr, nullptr, 0, 0, true},
        {"p 100, nothing stored", nullptr, nullptr, 100, 1, true},
        {"p below 0", nullptr, nullptr, -5, 0, true},
        {"p above 100", nullptr, nullptr, 250, 1, true},
        {"p absent counts as 0", nullptr, nullptr, QJsonValue(QJsonValue::Undefined), 0, true},
        {"same p keeps the stored bucket, even one p could not draw", "1", "0", 0, 1, false},
        {"same p 100 keeps stored 0", "0", "100", 100, 0, false},
        {"changed p draws again", "1", "30", 0, 0, true},
        {"stored bucket empty draws again", "", "100", 100, 1, true},
        {"stored probability no number draws again", "0", "x", 100, 1, true},
    };
    for (const Case &c : cases) {
        CloudConfig::instance()->resetForTest();
        const QString bucketKey = "abtest_probability_of_ab_test_value";
        const QString pKey = "abtest_probability_of_ab_test";
        // The case before this one wrote both keys, and a nullptr case needs them absent.
        MFun::RemoveConfigValue(bucketKey);
        MFun::RemoveConfigValue(pKey);
        if (c.storedBucket) {
            MFun::SetConfigValue(bucketKey, c.storedBucket);
            MFun::SetConfigValue(pKey, c.storedP);
        }
        QJsonObject display;
        // An undefined value stands for a missing key, so nothing is inserted for it.
        if (!c.p.isUndefined())
            display.insert("probability_of_ab_test", c.p);
        CloudConfig::instance()->onConfigDownloaded(new QJsonObject(display));
        EXPECT_EQ(CloudConfig::instance()->abTestGroup(), c.expectBucket == 1 ? 1 : 2) << c.name;
        // The probability is stored as it was received and not clamped: -5 is kept as "-5" and 250
        // as "250", though they draw like 0 and 100.
        const int p = c.p.isDouble() ? c.p.toInt() : 0;
        if (c.expectRedraw) {
            EXPECT_EQ(MFun::GetConfigValue(pKey), QString::number(p)) << c.name;
            EXPECT_EQ(MFun::GetConfigValue(bucketKey), QString::number(c.expectBucket)) << c.name;
        } else {
            EXPECT_EQ(MFun::GetConfigValue(pKey), c.storedP) << c.name << ": nothing written";
        }
    }
}

// A usable stored index ends the selection inside startSelection() itself, without any connection
// being made.
TEST_F(ServerHostTest, StoredChoiceIsUsedAtOnce)
{
    TestHttpsServer listener([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(listener.ok());
    MFun::SetConfigValue("vip", QString("https://x:%1").arg(listener.port()));
    ServerHost::setServerGroupsForTest({{"sv.test", "", "c-sv", "sv"}, {"jb.test", "", "c-jb", "jb"}});
    MFun::SetConfigValue("svridx", "1");
    bool emitted = false;
    QMetaObject::Connection c = QObject::connect(ServerHost::instance(), &ServerHost::bestServerWasSelected,
                                                 [&]() { emitted = true; });
    ServerHost::instance()->startSelection();
    // The lambda refers to a local variable, so the connection must not outlive it.
    QObject::disconnect(c);
    EXPECT_TRUE(emitted) << "emitted before startSelection returns";
    EXPECT_TRUE(ServerHost::instance()->isSelected());
    EXPECT_EQ(ServerHost::instance()->currentGroup().tag, "jb");
    QEventLoop().processEvents(QEventLoop::AllEvents, 300);
    EXPECT_EQ(listener.connections(), 0) << "no latency test runs";
}

// Each stored value is unusable as a choice, for example 2 with only two groups or "x", so the
// latency race has to decide.
TEST_F(ServerHostTest, LatencyRaceOnLoopback)
{
    TestHttpsServer listener([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(listener.ok());
    MFun::SetConfigValue("vip", QString("https://x:%1").arg(listener.port()));

    struct Case {
        const char *stored;
        QString host0, host1;
        int expectIndex; // -1: none stored
        const char *expectTag;
    };
    // At most one host in a case resolves, so the winner does not depend on timing. If neither
    // does, no index is selected, yet currentGroup() still gives the first group, "sv".
    const Case cases[] = {
        {"2", "nowhere.test", "sv.test", 1, "jb"},
        {"-1", "sv.test", "nowhere.test", 0, "sv"},
        {"x", "nowhere.test", "jb.test", 1, "jb"},
        {"", "127.0.0.1", "nowhere.test", 0, "sv"},
        {"", "nowhere.test", "nowhere.test", -1, "sv"},
    };
    for (const Case &c : cases) {
        ServerHost::instance()->resetForTest();
        ServerHost::setServerGroupsForTest({{c.host0, "", "", "sv"}, {c.host1, "", "", "jb"}});
        MFun::SetConfigValue("svridx", c.stored);
        ServerHost::instance()->startSelection();
        // The selection may be complete before waitFor() connects, so the state is asked first.
        ASSERT_TRUE(ServerHost::instance()->isSelected() ||
                    waitFor(ServerHost::instance(), &ServerHost::bestServerWasSelected, 15000))
            << c.host0.toStdString() << " " << c.host1.toStdString();
        EXPECT_EQ(ServerHost::instance()->selectedGroupIndex(), c.expectIndex);
        EXPECT_EQ(ServerHost::instance()->currentGroup().tag, c.expectTag);
        if (c.expectIndex >= 0)
            EXPECT_EQ(MFun::GetConfigValue("svridx"), QString::number(c.expectIndex));
        else
            EXPECT_EQ(MFun::GetConfigValue("svridx"), c.stored) << "nothing stored when all fail";
    }
    // The race ends as soon as the kernel completes a handshake; the listener's
    // own thread may count that connection a moment later.
    QElapsedTimer waited;
    waited.start();
    // Four of the five cases have one reachable host, hence four connections. The loop gives up
    // after 5 seconds and leaves the verdict to the check below.
    while (listener.connections() < 4 && waited.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_GE(listener.connections(), 4);
}

// Passes made-up latencies to handleTestResult(), so the hosts "a" and "b" are never contacted.
TEST_F(ServerHostTest, BestOfMeasuredLatencies)
{
    ServerHost::setServerGroupsForTest({{"a", "", "", "sv"}, {"b", "", "", "jb"}});
    const qint64 U = ServerHost::kUnreachable;
    struct Case {
        qint64 l0, l1;
        int expect;
    };
    // Equal latencies go to the lower index, 0 counts as a real measurement, and two unreachable
    // groups select nothing.
    const Case cases[] = {{40, 40, 0}, {U, 120, 1}, {120, 30, 1}, {0, U, 0}, {U, U, -1}};
    for (const Case &c : cases) {
        ServerHost::instance()->resetForTest();
        MFun::RemoveConfigValue("svridx");
        int emitted = 0;
        auto conn = QObject::connect(ServerHost::instance(), &ServerHost::bestServerWasSelected, [&]() { ++emitted; });
        // Group 1 reports first, so the 40/40 case also shows that a tie goes by index and not by
        // order of arrival.
        ServerHost::instance()->handleTestResult(1, c.l1);
        EXPECT_EQ(emitted, 0) << "waits for every group";
        ServerHost::instance()->handleTestResult(0, c.l0);
        QObject::disconnect(conn);
        EXPECT_EQ(emitted, 1);
        EXPECT_EQ(ServerHost::instance()->selectedGroupIndex(), c.expect);
        EXPECT_EQ(MFun::HasConfigValue("svridx"), c.expect >= 0);
    }
}

TEST_F(ServerHostTest, EchoRetriesAndUnreachable)
{
    const quint16 closed = ClosedLocalPort();
    HostTester tester(0, "127.0.0.1", closed);
    QElapsedTimer timer;
    timer.start();
    // A closed loopback port refuses at once, so nearly all the time comes from the pauses. Four
    // tries have three gaps: 100 + 200 + 300 = 600 ms.
    EXPECT_EQ(tester.IcmpPing("127.0.0.1", 1000, 4), ServerHost::kUnreachable);
    EXPECT_GE(timer.elapsed(), 600) << "pauses of 100, 200 and 300 ms between tries";
    EXPECT_EQ(tester.IcmpPing("nowhere.test", 1000, 4), ServerHost::kUnreachable);
    // A TCP connection to the broadcast address cannot be made; a single try has no pause after
    // it.
    EXPECT_EQ(tester.IcmpPing("255.255.255.255", 1000, 1), ServerHost::kUnreachable);

    // The listener never replies, so a completed connect alone has to count as reachable.
    TestHttpsServer listener([](const TestRequest &) { return TestResponse(); }, false);
    HostTester live(0, "sv.test", listener.port());
    // A time limit no busy machine reaches: the latency is the connect's own,
    // so it is no longer than the whole call took as seen from here.
    constexpr int kLimitMs = 60000;
    QElapsedTimer call;
    call.start();
    const qint64 ms = live.IcmpPing("sv.test", kLimitMs, 4);
    const qint64 callMs = call.elapsed();
    EXPECT_GE(ms, 0);
    EXPECT_LE(ms, callMs) << "milliseconds, measured over the connect itself";
}

TEST(ServerHost, ReplaceHost)
{
    struct Case {
        const char *address, *host, *expect;
    };
    const Case cases[] = {
        {"https://a.example:8443/x/abtesting/config/get", "127.0.0.1", "https://127.0.0.1:8443/x/abtesting/config/get"},
        {"https://a.example", "cfg-sv.fennmark.com", "https://cfg-sv.fennmark.com"},
        {"https://user@a.example/p?q=1", "b.example", "https://user@b.example/p?q=1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ServerHost::replaceHost(c.address, c.host), c.expect) << c.address;
}

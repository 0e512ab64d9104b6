// The remote-configuration fetch stopped while its thread is busy: the stop
// ends the wait at once, the thread and the fetcher go away cleanly, and what
// the stopped fetch still had in flight is never taken for a later answer.
#include <QElapsedTimer>
#include <QEventLoop>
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

void spin(int ms) { QEventLoop().processEvents(QEventLoop::AllEvents, ms); }

bool waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        spin(10);
        QThread::msleep(5);
    }
    return true;
}

bool waitForFetch(int timeoutMs)
{
    CloudConfig *config = CloudConfig::instance();
    if (config->isFetched())
        return true;
    QEventLoop loop;
    bool fired = false;
    QObject::connect(config, &CloudConfig::fetchFinished, &loop, [&]() {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return fired;
}

QByteArray answer(int shred)
{
    QJsonObject o;
    o.insert("resp_common", QJsonObject{{"ret", 0}, {"msg", "ok"}, {"request_id", "r1"}});
    o.insert("data", QJsonObject{{"display", QJsonObject{{"enable_file_shred", shred}}}});
    return QJsonDocument(o).toJson();
}

// When the stop comes: before the worker thread has taken up the request, or
// while the request waits for a server that accepted and never answers.
enum class StopMoment { RightAfterStart, WhileWaitingForServer };

class CloudConfigStop : public ::testing::TestWithParam<StopMoment> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        SetAppPaths(m_dir.path());
        AppGlobals::instance().testMode = false;
        TestHttpsServer::trustTestCa();
        ServerHost::setServerGroupsForTest({{"127.0.0.1", "", "127.0.0.1", "sv"}});
        ServerHost::instance()->resetForTest();
        MFun::SetConfigValue("svridx", "0");
        ServerHost::instance()->startSelection();
        CloudConfig::instance()->resetForTest();
    }
    void TearDown() override { CloudConfig::instance()->resetForTest(); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_P(CloudConfigStop, StopMidFetchIsPromptAndFinal)
{
    TestHttpsServer silent([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(silent.ok());
    MFun::SetConfigValue("vip", QString("https://127.0.0.1:%1").arg(silent.port()));
    CloudConfig *config = CloudConfig::instance();

    config->start();
    if (GetParam() == StopMoment::WhileWaitingForServer) {
        ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }, 5000));
    }
    QElapsedTimer timer;
    timer.start();
    config->stop();
    // The silent server would hold the fetch for its whole time limit.
    EXPECT_LT(timer.elapsed(), CloudConfigFetcher::kTimeoutMs / 2);

    // A stopped fetch reports nothing afterwards: no answer, no finish
    // notice (which would also send the A/B usage record during shutdown).
    bool finishedAfterStop = false;
    const QMetaObject::Connection watch =
        QObject::connect(config, &CloudConfig::fetchFinished, config, [&] { finishedAfterStop = true; });
    spin(300);
    QObject::disconnect(watch);
    EXPECT_FALSE(finishedAfterStop);
    EXPECT_FALSE(config->isFetched());
}

TEST_P(CloudConfigStop, StaleResultQueuedBeforeRestartIsDropped)
{
    // The stopped fetch's result is still queued (no event processed between
    // the stop and the next start): it must neither count as the new answer
    // nor end the new fetch's thread.
    TestHttpsServer silent([](const TestRequest &) { return TestResponse(); }, false);
    ASSERT_TRUE(silent.ok());
    MFun::SetConfigValue("vip", QString("https://127.0.0.1:%1").arg(silent.port()));
    CloudConfig *config = CloudConfig::instance();
    config->start();
    if (GetParam() == StopMoment::WhileWaitingForServer) {
        ASSERT_TRUE(waitUntil([&] { return silent.connections() > 0; }, 5000));
    }
    config->resetForTest(); // stops the fetch

    TestHttpsServer slowGood([](const TestRequest &) -> TestResponse {
        QThread::msleep(300); // the answer comes after the stale result would have been handled
        return {200, answer(1)};
    });
    ASSERT_TRUE(slowGood.ok());
    MFun::SetConfigValue("vip", QString("https://127.0.0.1:%1").arg(slowGood.port()));
    MFun::SetConfigValue("enable_file_shred", "7");
    config->start();
    ASSERT_TRUE(waitForFetch(CloudConfigFetcher::kTimeoutMs + 5000));
    EXPECT_EQ(config->intValue(27, 0), 1) << "the first fetchFinished must carry the new answer";
    EXPECT_EQ(MFun::GetConfigValue("enable_file_shred"), "1");
}

INSTANTIATE_TEST_SUITE_P(Moments, CloudConfigStop,
                         ::testing::Values(StopMoment::RightAfterStart, StopMoment::WhileWaitingForServer),
                         [](const ::testing::TestParamInfo<StopMoment> &info) {
                             return std::string(info.param == StopMoment::RightAfterStart ? "RightAfterStart"
                                                                                          : "WhileWaiting");
                         });

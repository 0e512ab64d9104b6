// Server-group choice: the remembered "svridx" in its scrambled and plain form,
// the latency race and the address rewrite.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "CheckTestSupport.h"
#include "ServerSelect.h"
#include "profile/Profile.h"

using namespace upwell::check;
using checktest::WriteFile;

namespace {

class ServerSelectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        settings = dir.path() + "/fm_user_data.ini";
    }
    QString stored() const { return fmplat::profile::GetString("General", "svridx", "", settings); }
    ServerSelector selector(ServerSelector::Pinger pinger)
    {
        return ServerSelector(settings, {{"p0.test", "u0.test", "c0.test", "sv"}, {"p1.test", "u1.test", "c1.test", "jb"}},
                              std::move(pinger));
    }

    QTemporaryDir dir;
    QString settings;
};

TEST_F(ServerSelectTest, ValueCodec)
{
    EXPECT_EQ(EncodeIniValue("1"), "37EDSTRING"); // the token the other programs compare against
    EXPECT_EQ(DecodeIniValue("37EDSTRING"), "1");
    EXPECT_EQ(DecodeIniValue("1"), "1");
    EXPECT_EQ(DecodeIniValue("37edstring"), "37edstring"); // the suffix is compared with case
    EXPECT_EQ(DecodeIniValue(EncodeIniValue("-1 ü")), "-1 ü");
}

TEST_F(ServerSelectTest, RememberedIndex)
{
    struct Case {
        QString value;
        bool raced;
    };
    const Case cases[] = {{EncodeIniValue("1"), false}, {"1", false},  {" 1 ", false},       {EncodeIniValue("2"), true},
                          {EncodeIniValue("-1"), true}, {"abc", true}, {"EDSTRING", true},   {"", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        WriteFile(settings, "[General]\nsvridx=" + c.value.toUtf8() + "\n");
        std::atomic<int> pings {0};
        ServerSelector s = selector([&](const QString &host) {
            ++pings;
            return host == "p0.test" ? int64_t(5) : int64_t(50);
        });
        s.select();
        EXPECT_EQ(pings.load(), c.raced ? 2 : 0);
        EXPECT_EQ(s.selectedIndex(), c.raced ? 0 : 1);
        EXPECT_EQ(s.selectedGroup().updateHost, c.raced ? "u0.test" : "u1.test");
        EXPECT_EQ(stored(), c.raced ? EncodeIniValue("0") : c.value.trimmed());
    }
}

TEST_F(ServerSelectTest, RaceRules)
{
    struct Case {
        int64_t l0, l1;
        int selected;
    };
    const Case cases[] = {{35, 35, 0}, {kNoAnswer, 20, 1}, {20, kNoAnswer, 0}, {kNoAnswer, kNoAnswer, 0}, {90, 3, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.l1);
        QFile::remove(settings);
        ServerSelector s = selector([&](const QString &host) { return host == "p0.test" ? c.l0 : c.l1; });
        s.select();
        EXPECT_EQ(s.selectedIndex(), c.selected);
        EXPECT_EQ(stored(), EncodeIniValue(QString::number(c.selected))); // written even when nobody answered
    }
}

// The groups' probes race side by side: each probe here answers only once
// it has seen the other start (a race of one probe after the other would
// keep the first waiting until its bound, far above need, and then fail),
// so the race takes as long as its slowest probe, not their sum.
TEST_F(ServerSelectTest, TheProbesRaceSideBySide)
{
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool sawTheOther[2] = {false, false};
    ServerSelector s = selector([&](const QString &host) {
        const int me = host == "p0.test" ? 0 : 1;
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        changed.notify_all();
        sawTheOther[me] = changed.wait_for(lock, std::chrono::seconds(120), [&] { return started == 2; });
        return me == 0 ? int64_t(40) : int64_t(9);
    });
    s.select();
    EXPECT_TRUE(sawTheOther[0] && sawTheOther[1]) << "a probe ran alone";
    EXPECT_EQ(s.selectedIndex(), 1);
}

TEST_F(ServerSelectTest, RealEchoPicksTheReachableHost)
{
    // Group 0's host answers nothing, at once, and without asking any server
    // (the broadcast address: no echo may be sent to it, no connection made);
    // group 1 is this machine. The platform probe uses an ICMP datagram
    // socket where allowed, else a timed connect.
    ServerSelector s(settings, {{"255.255.255.255", "u0.test", "", "sv"}, {"127.0.0.1", "u1.test", "", "jb"}});
    s.select();
    EXPECT_EQ(s.selectedIndex(), 1);
    EXPECT_EQ(stored(), "37EDSTRING");

    // The next run takes the saved choice without racing.
    ServerSelector again(settings, {{"255.255.255.255", "", "", "sv"}, {"127.0.0.1", "", "", "jb"}},
                         [](const QString &) -> int64_t { ADD_FAILURE() << "raced again"; return 1; });
    again.select();
    EXPECT_EQ(again.selectedIndex(), 1);
}

TEST(SubstituteUrlHostTest, Table)
{
    struct Case {
        const char *address, *host, *expected;
    };
    const Case cases[] = {
        {"https://old.host:8080/a?b=1", "new.host", "https://new.host/a?b=1"},
        {"https://old.host", "new.host", "https://new.host"},
        {"https://new.host/q", "new.host", "https://new.host/q"},
        {"no-scheme/path", "new.host", "no-scheme/path"},
        {"", "new.host", ""},
        {"https://old.host/q", "", "https://old.host/q"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SubstituteUrlHost(c.address, c.host), c.expected) << c.address;
}

TEST(ServerGroupsTest, TwoGroupsWithTags)
{
    const QList<ServerGroup> groups = DefaultServerGroups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].tag, "sv");
    EXPECT_EQ(groups[1].tag, "jb");
    EXPECT_FALSE(groups[0].updateHost.isEmpty());
}

} // namespace

// upwell's registry values in the 32-bit view, the volatile force-reboot key,
// the reboot tip, the boot-time check and the run environment.
#include "Registry.h"
#include "State.h"
#include "UpwellTestEnv.h"
#include "registry/Registry.h"

#include <QDir>
#include <functional>

using namespace upwell;
namespace reg = fmplat::reg;

namespace {

// Where the 32-bit view keeps machine software keys.
QString stored(const QString &key) { return QString(key).replace(QLatin1String("SOFTWARE\\"), QLatin1String("SOFTWARE\\WOW6432Node\\")); }

// Goes through reg::GetValue in the 64-bit view at the WOW6432Node path, so a row is checked
// without the KRegKey and KHelper code that wrote it. The result of the read is dropped: a missing
// value comes back as a default-constructed Value, and the caller's comparison of type and data
// has to notice.
reg::Value rawValue(const QString &key, const QString &name)
{
    reg::Value v;
    reg::GetValue(reg::Hive::LocalMachine, stored(key), name, &v, reg::View::Reg64);
    return v;
}

// Expected bytes come from the registry library's own encoders, so the tables below hold plain
// numbers and strings and don't depend on the stored byte layout.
QByteArray dword(uint32_t n) { return reg::DwordValue(n).data; }
QByteArray text(const QString &s) { return reg::StringValue(s).data; }

class UpwellRegistry : public upwelltest::UpwellEnv {
protected:
    // An ASSERT in a helper returns from the helper alone. If the open or the write fails here,
    // the test is marked failed but carries on with the old value.
    void seedString(const QString &name, const QString &value)
    {
        KRegKey key;
        ASSERT_TRUE(key.OpenLocalMachine(kUpdateKey, false));
        ASSERT_TRUE(key.SetStringValue(name, value));
    }
    QString readString(const QString &name)
    {
        QString out;
        KHelper::ReadUpdateString(name, &out);
        return out;
    }
};

} // namespace

TEST_F(UpwellRegistry, ValuesOfTheUpdateKeysLandInThe32BitView)
{
    struct Row {
        const char *what;
        std::function<void()> act;
        QString key;
        const char *name;
        uint32_t type;
        QByteArray data;
    };
    // The expected stamp uses the same LocalFileTime helper as the code under test, so this row
    // pins how the number is stored, not how the time is converted. The loop lays it out lowest
    // byte first: 0x0102 would become 02 01 followed by six zero bytes.
    const uint64_t ft = KHelper::LocalFileTime(upwelltest::kNow);
    QByteArray filetime(8, '\0');
    for (int i = 0; i < 8; ++i)
        filetime[i] = char((ft >> (8 * i)) & 0xFF);
    const Row rows[] = {
        {"run date", [] { KHelper::SetRunDate(); }, kUpdateKey, "upwell_run_date", reg::kRegSz, text("20240302")},
        {"update time", [] { KHelper::SetUpdateTime(); }, kUpdateKey, "UpwellUpdateTime", reg::kRegSz,
         text("2024:03:02 09:05:03")},
        {"first start stamp", [] { KHelper::InitUpdateTimeStamp(); }, kUpdateKey, "updatetime", reg::kRegBinary, filetime},
        {"first update unset", [] { KRegKey k; k.OpenLocalMachine(kUpdateKey, false); KHelper::InitFirstUpdate(); },
         kUpdateKey, "FirstUpdate", reg::kRegDword, dword(0)},
        {"first update done", [] { KHelper::SetFirstRunFlag(); }, kUpdateKey, "FirstUpdate", reg::kRegDword, dword(1)},
        {"damaged check", [] { KHelper::SetNeedCheckDamaged(3); }, kUpdateKey, "upwell_need_check_damaged",
         reg::kRegDword, dword(3)},
        {"version service failures", [] { KHelper::SetCs3FailTimes(4); }, kUpdateKey, "cs3failtimes", reg::kRegDword,
         dword(4)},
        {"failed starts", [] { KHelper::IncFailTime(); KHelper::IncFailTime(); }, kUpdateKey, "pellupFailTime",
         reg::kRegDword, dword(2)},
        {"failed window runs", [] { KHelper::IncManualFailTime(); }, kUpdateKey, "pellupManualFailTime",
         reg::kRegDword, dword(1)},
        {"reboot tip", [] { KHelper::SetLastRebootTipTime(); }, kUpdateKey, "cs3oddtime", reg::kRegSz,
         text("20240302090503")},
        {"other process check", [] { KHelper::SetOtherProcessCheckDate(); }, kUpdateKey,
         "quarn_update_check_other_process", reg::kRegSz, text("2024-03-02")},
        {"version service failed at",
         [] { KRegKey k; k.OpenLocalMachine(kUpdateKey, false); SetRegTimeNow(QStringLiteral("cs3requestfailed")); },
         kUpdateKey, "cs3requestfailed", reg::kRegSz, text("2024-03-02 09:05:03")},
        {"force reboot (volatile)", [] { KHelper::SetRegForceReboot(); }, kForceRebootKey, "value", reg::kRegDword,
         dword(1)},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts without what earlier rows wrote. The two increments of "failed starts"
        // must therefore count from nothing to reach 2, and FirstUpdate can't be left over from
        // the row before.
        reg::DeleteTree(reg::Hive::LocalMachine, QStringLiteral("SOFTWARE\\WOW6432Node\\Orvelle"), reg::View::Reg64);
        r.act();
        const reg::Value v = rawValue(r.key, QLatin1String(r.name));
        EXPECT_EQ(v.type, r.type);
        EXPECT_EQ(v.data, r.data);
        // The same key path without WOW6432Node must stay empty, which shows that the write was
        // redirected and not made in both places.
        reg::Value native;
        EXPECT_FALSE(reg::GetValue(reg::Hive::LocalMachine, r.key, QLatin1String(r.name), &native, reg::View::Reg64))
            << "nothing in the 64-bit view";
    }
    EXPECT_EQ(KHelper::GetFailTime(), 0u) << "the last row started from an empty key";
    // The two counters are separate values: one increment of each gives 1 and 1, not 2, and
    // DeleteFailTimes clears both together.
    KHelper::IncFailTime();
    KHelper::IncManualFailTime();
    EXPECT_EQ(KHelper::GetFailTime(), 1u);
    EXPECT_EQ(KHelper::GetManualFailTime(), 1u);
    KHelper::DeleteFailTimes();
    EXPECT_EQ(KHelper::GetFailTime(), 0u);
    EXPECT_EQ(KHelper::GetManualFailTime(), 0u);
    // The check is due once per calendar day. A stamp of 2024-03-02 equals the fixed clock's date
    // and isn't due, while one of 2024-03-01 is.
    KHelper::SetOtherProcessCheckDate();
    EXPECT_FALSE(KHelper::IsOtherProcessCheckDue());
    seedString(QStringLiteral("quarn_update_check_other_process"), QStringLiteral("2024-03-01"));
    EXPECT_TRUE(KHelper::IsOtherProcessCheckDue());
}

TEST_F(UpwellRegistry, VolatileForceRebootKeyIsGoneAfterARestart)
{
    ASSERT_TRUE(KHelper::SetRegForceReboot());
    State().LoadRunEnvironment();
    EXPECT_EQ(State().forceReboot, 1);
    // The hive file may not exist if nothing lasting has been stored, so a failed open is accepted
    // and just skips the check.
    QFile hive(path("reg") + QStringLiteral("/HKLM.json"));
    if (hive.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(hive.readAll().contains("ReupdateForceReboot")) << "volatile keys stay out of the stored hive";
    }
    // A restart empties /run.
    QDir(path("vol")).removeRecursively();
    // The registry still points at this folder through FM_REGISTRY_VOLATILE_ROOT, so it is put
    // back empty after the removal.
    QDir().mkpath(path("vol"));
    // Without this reset the 1 from the first load could survive in memory and hide what the
    // registry now says.
    ResetState();
    State().LoadRunEnvironment();
    EXPECT_EQ(State().forceReboot, 0);
}

TEST_F(UpwellRegistry, CleanFlagComesFromTheVeskarKeyAndTheKeyIsCreated)
{
    // With no value stored, clean defaults to 1 and the load leaves the key behind. That is why
    // the key can be opened further down to store a 0, which the second load must pick up.
    State().LoadRunEnvironment();
    EXPECT_EQ(State().options.clean, 1);
    EXPECT_TRUE(reg::KeyExists(reg::Hive::LocalMachine, stored(kVeskarUpdateKey), reg::View::Reg64));
    KRegKey key;
    ASSERT_TRUE(key.OpenLocalMachine(kVeskarUpdateKey, true));
    ASSERT_TRUE(key.SetDWORDValue(QStringLiteral("Clean Temp Dir1"), 0));
    ResetState();
    State().LoadRunEnvironment();
    EXPECT_EQ(State().options.clean, 0);
    EXPECT_EQ(State().GetAppDir(), prog());
    EXPECT_EQ(State().GetDataDir(), prog() + QStringLiteral("update/fmdata/"));
}

TEST_F(UpwellRegistry, RebootTipHoldsNineteenDaysAndIsDueAtTwentyAFutureDayIsReset)
{
    EXPECT_FALSE(KHelper::IsRebootTipDue()) << "no tip shown yet";
    struct Row {
        int daysBack;
        bool due;
    } rows[] = {{0, false}, {19, false}, {20, true}, {45, true}};
    for (const Row &r : rows) {
        // Ten hours are added so that the time of day is later than the clock's: 20 days back
        // becomes 2024-02-11 19:05:03, only 19 days and 14 hours ago, yet it is due. The span is
        // thus counted in calendar days, and a tip later today (row 0) isn't due either.
        const QDateTime tip = upwelltest::kNow.addDays(-r.daysBack).addSecs(3600 * 10);
        seedString(QStringLiteral("cs3oddtime"), tip.toString(QStringLiteral("yyyyMMddHHmmss")));
        EXPECT_EQ(KHelper::IsRebootTipDue(), r.due) << r.daysBack << " days back";
    }
    // Eight days ahead of the clock. Such a stamp would put off the tip for longer than twenty
    // days, so it is replaced by the current time and the wait begins again from there.
    seedString(QStringLiteral("cs3oddtime"), QStringLiteral("20240310120000"));
    EXPECT_FALSE(KHelper::IsRebootTipDue());
    EXPECT_EQ(readString(QStringLiteral("cs3oddtime")), QStringLiteral("20240302090503")) << "rewritten to now";

    seedString(QStringLiteral("cs3oddtime"), QStringLiteral("20241231235959"));
    QDateTime split;
    ASSERT_TRUE(KHelper::GetLastTipTime(&split));
    EXPECT_EQ(split, QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59)));
}

TEST_F(UpwellRegistry, BootTimeAgainstTheLastStartAndFailureSpans)
{
    EXPECT_TRUE(KHelper::IsNoRebootSinceUpdate()) << "no start recorded";
    // This value has colons in its date part, unlike the other stamps. A boot at 09:00 lies before
    // the start at 10:00, so there was no restart since; a boot at 11:00 lies after it.
    seedString(QStringLiteral("UpwellUpdateTime"), QStringLiteral("2024:03:02 10:00:00"));
    machine().bootTime = [] { return QDateTime(QDate(2024, 3, 2), QTime(9, 0)); };
    EXPECT_TRUE(KHelper::IsNoRebootSinceUpdate());
    machine().bootTime = [] { return QDateTime(QDate(2024, 3, 2), QTime(11, 0)); };
    EXPECT_FALSE(KHelper::IsNoRebootSinceUpdate());

    seedString(QStringLiteral("cs3requestfailed"), QStringLiteral("2024-03-02 10:05:03"));
    EXPECT_EQ(GetCs3FailedSpan(), 0) << "a future time";
    EXPECT_FALSE(IsCs3FailOld());
    // Two hours before the clock of 09:05:03 gives 7200 seconds, which counts as old. Future and
    // unreadable times both give a span of 0 instead of a negative number or an error.
    seedString(QStringLiteral("cs3requestfailed"), QStringLiteral("2024-03-02 07:05:03"));
    EXPECT_EQ(GetCs3FailedSpan(), 7200);
    EXPECT_TRUE(IsCs3FailOld());
    seedString(QStringLiteral("cs3requestfailed"), QStringLiteral("garbage"));
    EXPECT_EQ(GetCs3FailedSpan(), 0);
    // One second short of 30 days, so 29: this span counts full days elapsed, unlike the reboot
    // tip, which compares dates.
    seedString(QStringLiteral("updatefailed"), QStringLiteral("2024-02-01 09:05:04"));
    EXPECT_EQ(GetDaysSinceUpdateFailed(), 29);
}

TEST_F(UpwellRegistry, StateAccessors)
{
    KUpdateState &s = State();
    // Setting 1 turns groupUpdate on, and the 0 after it must not turn it off again.
    s.SetForceRebootUpdate(1);
    s.SetForceRebootUpdate(0);
    EXPECT_EQ(s.groupUpdate, 1);
    EXPECT_EQ(s.IsGroupUpdate(QStringLiteral("INDEXDATA")), 0);
    EXPECT_EQ(s.IsGroupUpdate(QStringLiteral("other")), 1);
    // "Index" equals neither entry but still passes, so the match accepts part of an entry and
    // ignores case; "indexc" occurs nowhere in the filter.
    s.options.channelNameFilter = QStringLiteral("indexa,indexb");
    EXPECT_TRUE(s.MatchChannelNameFilter(QStringLiteral("Index")));
    EXPECT_FALSE(s.MatchChannelNameFilter(QStringLiteral("indexc")));
    // The address is remembered by host: scheme and path differ in the lookup and it is still
    // found, while another host gives an empty string.
    s.SetServerAddress(QStringLiteral("https://h.example/a/b"), QStringLiteral("10.0.0.1"));
    EXPECT_EQ(s.GetServerAddressText(QStringLiteral("http://h.example/c")), QStringLiteral("[10.0.0.1]"));
    EXPECT_EQ(s.GetServerAddressText(QStringLiteral("http://other/c")), QString());
    s.SetLocalDataDir(QStringLiteral("/srv/lan"));
    EXPECT_EQ(s.GetDataDir(), QStringLiteral("/srv/lan/fmdata/"));
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "filemodel/MTime.h"

namespace {

class ZoneGuard {
public:
    explicit ZoneGuard(const char *zone)
    {
        if (const char *old = getenv("TZ"))
            m_old = old, m_had = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_old;
    bool m_had = false;
};

quint64 Now() { return quint64(time(nullptr)); }

} // namespace

TEST(FileTimeToUnix, KnownValues)
{
    struct Case { quint64 fileTime; bool ok; quint64 unix; };
    const Case cases[] = {
        {116444736000000000ULL, false, 0},            // exactly 1970-01-01: refused
        {116444736010000000ULL, true, 1},             // one second later
        {0, false, 0},
        {132539328000000000ULL, true, 1609459200},    // 2021-01-01 00:00:00 UTC
        {132539328009999999ULL, true, 1609459200},    // sub-second part truncated
        {128166372000000000ULL, true, 1172163600},    // 2007-02-22 17:00:00 UTC
    };
    for (const char *zone : {"UTC", "America/New_York"}) {
        ZoneGuard guard(zone);
        for (const Case &c : cases) {
            quint64 out = 777;
            EXPECT_EQ(FileTimeToUnix(c.fileTime, &out), c.ok) << c.fileTime;
            EXPECT_EQ(out, c.ok ? c.unix : 777ULL) << c.fileTime << " in " << zone; // no zone applied
        }
    }
}

TEST(FatDateToTime, LocalMidnight)
{
    struct Case { const char *zone; int y, m, d; qint64 expected; };
    const Case cases[] = {
        {"UTC", 0, 1, 1, 315532800},                 // 1980-01-01
        {"UTC", 44, 2, 29, 1709164800},              // 2024-02-29
        {"Asia/Tokyo", 0, 1, 1, 315532800 - 9 * 3600},
        {"Asia/Tokyo", 44, 2, 29, 1709164800 - 9 * 3600},
    };
    for (const Case &c : cases) {
        ZoneGuard guard(c.zone);
        EXPECT_EQ(FatDateToTime(c.y, c.m, c.d), c.expected) << c.zone << " " << c.y;
    }
}

TEST(DateTimeFields, ToTimeUsesTheLocalZone)
{
    {
        ZoneGuard guard("UTC");
        DateTimeFields f{30, 15, 10, 31, 5, 2024};
        quint64 out = 0;
        EXPECT_TRUE(f.ToTime(&out));
        EXPECT_EQ(out, 1717150530ULL); // 2024-05-31 10:15:30 UTC
    }
    {
        ZoneGuard guard("Asia/Tokyo"); // no daylight saving: a plain +9 h shift
        DateTimeFields f{30, 15, 10, 31, 5, 2024};
        quint64 out = 0;
        EXPECT_TRUE(f.ToTime(&out));
        EXPECT_EQ(out, 1717150530ULL - 9 * 3600);
        quint64 midnight = 0;
        EXPECT_TRUE(DateToTime(2024, 5, 31, &midnight));
        EXPECT_EQ(midnight, 1717113600ULL - 9 * 3600);
    }
}

// A wall time (FAT keeps the one the writer saw) takes the summer-time rule
// its zone had on that date, north and south, so it shows as it was written:
// 23:30 on a summer evening stays 23:30 of that day.
TEST(DateTimeFields, AWallTimeTakesTheSummerRuleOfItsOwnDate)
{
    const struct {
        const char *zone;
        DateTimeFields wall;
        quint64 utc;
    } cases[] = {
        {"Europe/Berlin", {0, 30, 23, 15, 7, 2024}, 1721079000ULL},    // summer: 21:30 UTC
        {"Europe/Berlin", {0, 0, 10, 15, 1, 2024}, 1705309200ULL},     // winter: 09:00 UTC
        {"Australia/Sydney", {0, 30, 23, 16, 12, 2024}, 1734352200ULL}, // summer: 12:30 UTC
        {"Australia/Sydney", {0, 0, 10, 16, 6, 2024}, 1718496000ULL},   // winter: 00:00 UTC
        {"America/New_York", {0, 0, 12, 4, 7, 2024}, 1720108800ULL},    // summer: 16:00 UTC
    };
    for (const auto &c : cases) {
        ZoneGuard guard(c.zone);
        quint64 out = 0;
        EXPECT_TRUE(c.wall.ToTime(&out));
        EXPECT_EQ(out, c.utc) << c.zone << " " << c.wall.month;
        // Shown again in the same zone, the stamp reads as written.
        const QString shown = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", c.wall.year, c.wall.month,
                                                c.wall.day, c.wall.hour, c.wall.minute, c.wall.second);
        EXPECT_EQ(FormatDateTime(out, true).toStdString(), shown.toStdString()) << c.zone;
    }
}

// A stamp that carries its zone's offset needs no local zone.
TEST(DateTimeFields, AStampWithItsOffsetIgnoresTheLocalZone)
{
    for (const char *zone : {"UTC", "Australia/Sydney", "America/New_York"}) {
        ZoneGuard guard(zone);
        const DateTimeFields wall{0, 30, 23, 15, 7, 2024};
        quint64 out = 0;
        EXPECT_TRUE(wall.ToTimeWithOffset(2 * 3600, &out));
        EXPECT_EQ(out, 1721079000ULL) << zone; // 23:30 at UTC+2 is 21:30 UTC
        EXPECT_TRUE(wall.ToTimeWithOffset(-(5 * 3600 + 30 * 60), &out));
        EXPECT_EQ(out, 1721079000ULL + 2 * 3600 + 5 * 3600 + 30 * 60) << zone;
    }
}

TEST(IsPlausibleDate, Bounds)
{
    ZoneGuard guard("UTC");
    quint64 t = 0;
    DateToTime(1949, 9, 30, &t);
    EXPECT_FALSE(IsPlausibleDate(t));
    DateToTime(1949, 10, 1, &t);
    EXPECT_TRUE(IsPlausibleDate(t));
    EXPECT_TRUE(IsPlausibleDate(0));
    EXPECT_TRUE(IsPlausibleDate(Now()));
    EXPECT_FALSE(IsPlausibleDate(Now() + 2 * 86400));
}

// A change time up to the end of tomorrow passes (a card written in a zone
// ahead of this one); from the day after on, it is garbage. In zones on
// summer time and one without any.
TEST(IsPlausibleDate, TomorrowPassesTheDayAfterDoesNot)
{
    for (const char *zone : {"UTC", "Australia/Sydney", "Europe/Berlin"}) {
        ZoneGuard guard(zone);
        struct tm day {};
        const time_t now = time(nullptr);
        localtime_r(&now, &day);
        auto at = [&](int daysAhead, int hour, int minute, int second) {
            struct tm t = day;
            t.tm_mday += daysAhead;
            t.tm_hour = hour;
            t.tm_min = minute;
            t.tm_sec = second;
            t.tm_isdst = -1;
            return quint64(mktime(&t));
        };
        EXPECT_TRUE(IsPlausibleDate(at(0, 23, 59, 59))) << zone;
        EXPECT_TRUE(IsPlausibleDate(at(1, 0, 0, 0))) << zone;
        EXPECT_TRUE(IsPlausibleDate(at(1, 23, 59, 59))) << zone;
        EXPECT_FALSE(IsPlausibleDate(at(2, 0, 0, 0))) << zone;
        EXPECT_FALSE(IsPlausibleDate(at(40, 12, 0, 0))) << zone; // across a month's end
    }
}

TEST(FormatDate, Forms)
{
    ZoneGuard guard("UTC");
    const quint64 t = 1717150530ULL; // 2024-05-31 10:15:30
    EXPECT_EQ(FormatDate(t, false).toStdString(), "05-31-2024");
    EXPECT_EQ(FormatDate(t, true).toStdString(), "2024-05-31");
    EXPECT_EQ(FormatDateTime(t, true).toStdString(), "2024-05-31 10:15:30");
    EXPECT_EQ(FormatDateTime(t, false).toStdString(), "05-31-2024 10:15:30");
    EXPECT_TRUE(FormatDate(0, true).isEmpty());
}

TEST(FormatDate, FutureStamps)
{
    ZoneGuard guard("UTC");
    const quint64 now = Now();
    EXPECT_FALSE(FormatDate(now + 86400, true).isEmpty()); // tomorrow still shows
    // Two days ahead is hidden, unless that day is the first of a month.
    const quint64 twoAhead = now + 2 * 86400;
    time_t tt = time_t(twoAhead);
    struct tm parts {};
    gmtime_r(&tt, &parts);
    EXPECT_EQ(FormatDate(twoAhead, true).isEmpty(), parts.tm_mday != 1);
    // A stamp on the first of a far-future month always shows.
    quint64 first = 0;
    DateToTime(2999, 3, 1, &first);
    EXPECT_FALSE(FormatDate(first, true).isEmpty());
    quint64 second = 0;
    DateToTime(2999, 3, 2, &second);
    EXPECT_TRUE(FormatDate(second, true).isEmpty());
}

// The dates of a volume's own entries show as stored, however far ahead (a
// camera whose clock ran decades fast); other stamps keep the day of slack.
TEST(FormatDate, StampsShownAsStored)
{
    ZoneGuard guard("UTC");
    const struct {
        quint64 seconds;
        const char *asStored;
        const char *otherwise;
    } cases[] = {
        {3960864245ULL, "2095-07-07 08:04:05", ""},                    // decades ahead
        {1717150530ULL, "2024-05-31 10:15:30", "2024-05-31 10:15:30"}, // in the past
        {0, "", ""},                                                   // unknown
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(FormatDateTime(c.seconds, true, true).toStdString(), c.asStored);
        EXPECT_EQ(FormatDate(c.seconds, true, true).toStdString(), std::string(c.asStored).substr(0, 10));
        EXPECT_EQ(FormatDateTime(c.seconds, true).toStdString(), c.otherwise);
    }
}

// Stamps read from damaged or hostile saved scans can lie far outside real
// dates. Their breakdown holds years beyond what a yyyymmdd key or a year sum
// in int can carry; such a stamp lies ahead of today and is never shown.
TEST(FormatDate, StampsFarOutsideRealDates)
{
    ZoneGuard guard("UTC");
    struct Case {
        quint64 seconds;
        bool shown;
        bool plausible;
    };
    const Case cases[] = {
        {9400000000000ULL, false, false},     // 22 February of the year 299844
        {67768036188220799ULL, false, false}, // 21 November of the last year a struct tm holds
        {67768036191676799ULL, false, false}, // its last second
        {67768036191676800ULL, false, true},  // one more: no breakdown, so no date to refuse
        {0x7FFFFFFFFFFFFFFFULL, false, true},
        {0x8000000000000000ULL, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(!FormatDate(c.seconds, true).isEmpty(), c.shown) << c.seconds;
        EXPECT_EQ(!FormatDateTime(c.seconds, false).isEmpty(), c.shown) << c.seconds;
        EXPECT_EQ(IsPlausibleDate(c.seconds), c.plausible) << c.seconds;
    }
}

namespace {

qint64 DirectLocalTime(const DateTimeFields &f)
{
    struct tm t {};
    t.tm_year = f.year - 1900;
    t.tm_mon = f.month - 1;
    t.tm_mday = f.day;
    t.tm_hour = f.hour;
    t.tm_min = f.minute;
    t.tm_sec = f.second;
    t.tm_isdst = -1;
    return qint64(mktime(&t));
}

// A date's midnight counted on the calendar alone (no zone).
qint64 CalendarMidnight(int year, int month, int day)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    return qint64(timegm(&t));
}

// The fields of a wall time counted on the calendar alone.
DateTimeFields FieldsOf(qint64 calendarSeconds)
{
    const time_t t = time_t(calendarSeconds);
    struct tm b {};
    gmtime_r(&t, &b);
    DateTimeFields f;
    f.year = b.tm_year + 1900;
    f.month = b.tm_mon + 1;
    f.day = b.tm_mday;
    f.hour = b.tm_hour;
    f.minute = b.tm_min;
    f.second = b.tm_sec;
    return f;
}

} // namespace

// Local wall times are converted without asking mktime for every one (it
// looks at the zone file each call); the moment must stay the one mktime
// gives, also in the hours the clock jumps (a skipped hour, an hour gone
// through twice, half-hour and two-hour changes, a change at midnight, a new
// standard offset, a leap second), for every second of those days.
TEST(DateTimeFields, ConvertedAsMktimeConvertsAcrossOffsetChanges)
{
    struct Change { const char *zone; int year, month, day; };
    std::vector<Change> changes = {
        {"Europe/Berlin", 2024, 3, 31},       {"Europe/Berlin", 2024, 10, 27},   {"Europe/Berlin", 1980, 4, 6},
        {"America/New_York", 2007, 3, 11},    {"America/New_York", 2007, 11, 4}, {"Australia/Sydney", 2024, 4, 7},
        {"Australia/Sydney", 2024, 10, 6},    {"Australia/Lord_Howe", 2024, 4, 7}, // 30 minutes back
        {"Australia/Lord_Howe", 2024, 10, 6}, {"America/Sao_Paulo", 2018, 11, 4}, // midnight skipped
        {"America/Sao_Paulo", 2019, 2, 17},   {"Asia/Kathmandu", 1986, 1, 1},     // +05:30 to +05:45
        {"Europe/Moscow", 2011, 3, 27},       {"Europe/Moscow", 2014, 10, 26},    // new standard offsets
        {"Antarctica/Troll", 2024, 3, 31},    {"Antarctica/Troll", 2024, 10, 27}, // two hours
        {"UTC", 2024, 3, 31},
    };
    // A zone that counts leap seconds, where the tzdata package has it.
    if (access("/usr/share/zoneinfo/right/Europe/Berlin", R_OK) == 0)
        changes.push_back({"right/Europe/Berlin", 2017, 1, 1});
    // mktime picks the moment of a wall time the clock went through twice by
    // its previous call: the direct conversion runs right after, from the
    // same state.
    const auto expectMoment = [](const char *zone, const DateTimeFields &f, qint64 converted) {
        EXPECT_EQ(converted, DirectLocalTime(f)) << zone << " " << f.year << "-" << f.month << "-" << f.day << " "
                                                 << f.hour << ":" << f.minute << ":" << f.second;
    };
    for (const Change &change : changes) {
        ZoneGuard guard(change.zone);
        const qint64 midnight = CalendarMidnight(change.year, change.month, change.day);
        // The day before to the day after, every 7 min 13 s (each second of a
        // minute is met), and every minute's first second.
        for (qint64 at = midnight - 86400; at < midnight + 2 * 86400; at += 433) {
            for (const qint64 wall : {at, at - at % 60}) {
                const DateTimeFields f = FieldsOf(wall);
                quint64 converted = 0;
                ASSERT_TRUE(f.ToTime(&converted));
                expectMoment(change.zone, f, qint64(converted));
            }
        }
        for (int d = -1; d <= 1; ++d) {
            DateTimeFields f = FieldsOf(midnight + d * 86400);
            f.hour = f.minute = f.second = 0;
            quint64 byDate = 0;
            ASSERT_TRUE(DateToTime(f.year, f.month, f.day, &byDate));
            expectMoment(change.zone, f, qint64(byDate));
            expectMoment(change.zone, f, FatDateToTime(f.year - 1980, f.month, f.day));
        }
    }
}

// Fields out of their ranges (a damaged FAT entry: month 13, day 0, hour 31,
// minute 63, the two-second field 31) and years far out carry over as
// mktime carries them.
TEST(DateTimeFields, FieldsOutOfRangeConvertAsMktimeConverts)
{
    const DateTimeFields cases[] = {
        {62, 63, 31, 0, 13, 2107}, {0, 0, 0, 0, 0, 1980},    {58, 59, 23, 31, 15, 1980}, {0, 0, 24, 31, 12, 2024},
        {0, 60, 1, 29, 2, 2023},   {-1, 0, 0, 1, 1, 2024},   {0, 0, 0, 1, -11, 2024},     {30, 15, 10, 31, 5, 1899},
        {0, 0, 0, 1, 1, 2401},     {0, 0, 0, 1, 1, 100000},  {0, 0, 2, 31, 3, 2024},      {0, 30, 2, 27, 10, 2024},
    };
    for (const char *zone : {"Europe/Berlin", "America/Sao_Paulo", "Australia/Lord_Howe"}) {
        ZoneGuard guard(zone);
        for (const DateTimeFields &f : cases) {
            quint64 converted = 0;
            ASSERT_TRUE(f.ToTime(&converted));
            EXPECT_EQ(qint64(converted), DirectLocalTime(f))
                << zone << " " << f.year << "-" << f.month << "-" << f.day << " " << f.hour << ":" << f.minute << ":"
                << f.second;
        }
    }
}

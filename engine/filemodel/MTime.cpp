#include "filemodel/MTime.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

constexpr quint64 kFileTimeOfUnixEpochPlusOne = 116444736010000000ULL;
constexpr quint64 kSecondsFrom1601To1970 = 11644473600ULL;

enum class Zone { Local, Utc };

qint64 DirectMkTime(Zone zone, int year, int month, int day, int hour, int minute, int second)
{
    // A year from a damaged record can lie anywhere in int; one that the
    // breakdown cannot hold fails as mktime itself fails.
    const qint64 tmYear = qint64(year) - 1900;
    if (tmYear < std::numeric_limits<int>::min() || tmYear > std::numeric_limits<int>::max())
        return -1;
    struct tm t {};
    t.tm_year = int(tmYear);
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    if (zone == Zone::Utc)
        return qint64(timegm(&t));
    // FAT, exFAT without an offset, and the dates of photos and documents
    // keep the wall time the writer saw: summer time applies when the zone
    // had it on that date, so the stamp shows as it was written.
    t.tm_isdst = -1;
    return qint64(mktime(&t));
}

// A local wall time as seconds counted on the calendar alone (as if the zone
// were UTC). Fields outside their ranges carry over as mktime carries them
// (month 13 is January of the next year, day 0 the last of the month before).
struct LocalWallTime {
    qint64 seconds = 0;
    bool valid = false;

    static qint64 DaysFromCivil(qint64 y, qint64 m, qint64 d)
    {
        // Howard Hinnant's days_from_civil: days since 1970-01-01 of a
        // proleptic Gregorian date, month 1-12.
        y -= m <= 2;
        const qint64 era = (y >= 0 ? y : y - 399) / 400;
        const qint64 yoe = y - era * 400;
        const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
        const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + doe - 719468;
    }

    static LocalWallTime FromFields(qint64 year, qint64 month, qint64 day, qint64 hour, qint64 minute, qint64 second)
    {
        LocalWallTime wall;
        qint64 m0 = month - 1;
        qint64 y = year + (m0 >= 0 ? m0 / 12 : -((11 - m0) / 12));
        m0 -= (y - year) * 12;
        // Years the cache serves; others (damaged records far out) go to
        // mktime each time, as before.
        if (y < 1900 || y > 2400 || day < -400 || day > 400 || hour < -1000 || hour > 1000 || minute < -100000 ||
            minute > 100000 || second < -10000000 || second > 10000000)
            return wall;
        wall.seconds = (DaysFromCivil(y, m0 + 1, 1) + day - 1) * 86400 + hour * 3600 + minute * 60 + second;
        wall.valid = true;
        return wall;
    }

    static LocalWallTime FromBreakdown(const struct tm &t)
    {
        return FromFields(qint64(t.tm_year) + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    }
};

// mktime looks at the zone file again on every call (one stat of
// /etc/localtime each: a FAT listing converts two dates per entry), while
// the local-time breakdown does not. Within one hour of local wall time the
// zone's offset is the same for every second, except in the hours around a
// change of the offset (summer time, a new standard offset, a leap second
// of a "right/" zone). So each hour's offset is found once, by mktime
// itself, and kept only when the breakdown shows that same offset from three
// hours before the hour's first moment to three hours after its last: no
// change of the offset comes near the hour, so each of its wall times was
// on the clock once, at the one moment mktime gives for it. An hour near a
// change (wall times the clock skipped or went through twice, whose moment
// mktime picks by its previous call) is marked, and its times go to mktime
// each time, as before. What was kept is dropped when TZ changes, and once
// a second, so that a new zone file of the machine is taken as mktime
// takes it.
class LocalZoneHours {
public:
    static LocalZoneHours &Instance()
    {
        static LocalZoneHours hours;
        return hours;
    }

    // False when the hour of `wall` is near a change of the offset (or
    // mktime refused it): the caller converts that time itself.
    bool Convert(qint64 wall, qint64 *out)
    {
        const qint64 hour = wall >= 0 ? wall / 3600 : -((3599 - wall) / 3600);
        qint32 offset = kNearChange;
        if (!Lookup(hour, &offset)) {
            offset = Measure(hour * 3600);
            Store(hour, offset);
        }
        if (offset == kNearChange)
            return false;
        *out = wall - offset;
        return true;
    }

private:
    static constexpr qint32 kNearChange = std::numeric_limits<qint32>::min();
    static constexpr size_t kMostHours = 4096; // a few hundred KiB at most
    static constexpr qint64 kMargin = 3 * 3600;

    bool Lookup(qint64 hour, qint32 *offset)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        RefreshLocked();
        const auto it = m_hours.find(hour);
        if (it == m_hours.end())
            return false;
        *offset = it->second;
        return true;
    }

    void Store(qint64 hour, qint32 offset)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_hours.size() >= kMostHours)
            m_hours.clear();
        m_hours.emplace(hour, offset);
    }

    // Empties the table when TZ is not what it was, or a second has passed.
    void RefreshLocked()
    {
        const char *tz = getenv("TZ");
        const bool hasTz = tz != nullptr;
        struct timespec now {};
        clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        const bool stale = now.tv_sec != m_second;
        if (stale || hasTz != m_hasTz || (hasTz && m_tz != tz)) {
            m_hours.clear();
            m_second = now.tv_sec;
            m_hasTz = hasTz;
            m_tz = hasTz ? tz : "";
        }
    }

    // The offset (wall minus UTC) of the hour beginning at `start`, or
    // kNearChange.
    static qint32 Measure(qint64 start)
    {
        struct tm t {};
        const time_t startTime = time_t(start);
        gmtime_r(&startTime, &t);
        t.tm_isdst = -1;
        const time_t first = mktime(&t);
        if (first == time_t(-1))
            return kNearChange;
        const qint64 offset = start - qint64(first);
        if (offset < -86400 || offset > 86400)
            return kNearChange;
        for (const qint64 probe : {qint64(first) - kMargin, qint64(first), qint64(first) + 3599,
                                   qint64(first) + 3599 + kMargin}) {
            const time_t at = time_t(probe);
            struct tm local {};
            if (!localtime_r(&at, &local))
                return kNearChange;
            const LocalWallTime shown = LocalWallTime::FromBreakdown(local);
            if (!shown.valid || shown.seconds - probe != offset)
                return kNearChange;
        }
        return qint32(offset);
    }

    std::mutex m_mutex;
    std::unordered_map<qint64, qint32> m_hours;
    qint64 m_second = -1;
    bool m_hasTz = false;
    std::string m_tz;
};

qint64 LocalMkTime(int year, int month, int day, int hour, int minute, int second)
{
    const LocalWallTime wall = LocalWallTime::FromFields(year, month, day, hour, minute, second);
    if (wall.valid) {
        qint64 result = 0;
        if (LocalZoneHours::Instance().Convert(wall.seconds, &result))
            return result;
    }
    return DirectMkTime(Zone::Local, year, month, day, hour, minute, second);
}

bool LocalBreakdown(quint64 seconds, struct tm *out)
{
    // Times before 1970 arrive as the two's complement of a negative count.
    const time_t t = time_t(qint64(seconds));
    return localtime_r(&t, out) != nullptr;
}

// A local date as a comparable number yyyymmdd. The breakdown of a stamp far
// outside real dates can hold a year near the int limit, so the sum is 64-bit.
qint64 DateKey(const struct tm &t, int dayOffset = 0)
{
    return (qint64(t.tm_year) + 1900) * 10000 + (qint64(t.tm_mon) + 1) * 100 + (qint64(t.tm_mday) + dayOffset);
}

// Today's local date as a comparable number yyyymmdd.
qint64 TodayKey()
{
    struct tm now {};
    const time_t t = time(nullptr);
    localtime_r(&t, &now);
    return DateKey(now);
}

// Tomorrow's local date as a comparable number yyyymmdd. Counted on the
// calendar (month and year ends carried over) rather than through mktime,
// which reads the zone again on every call: this runs once per record.
qint64 TomorrowKey()
{
    struct tm now {};
    const time_t t = time(nullptr);
    localtime_r(&t, &now);
    qint64 year = qint64(now.tm_year) + 1900;
    int month = now.tm_mon + 1;
    int day = now.tm_mday + 1;
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > kDays[month - 1] + (month == 2 && leap ? 1 : 0)) {
        day = 1;
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return year * 10000 + month * 100 + day;
}

// Empty when the stamp is unknown or, unless it is shown as stored, lies more
// than a day ahead of today.
bool BreakdownForDisplay(quint64 seconds, bool asStored, struct tm *out)
{
    if (seconds == 0 || !LocalBreakdown(seconds, out))
        return false;
    if (asStored)
        return true;
    // The day before the stamp must not lie after today. On the first of a
    // month that day (day 0) does not exist, and the stamp is always shown.
    if (out->tm_mday == 1)
        return true;
    return DateKey(*out, -1) <= TodayKey();
}

} // namespace

bool FileTimeToUnix(quint64 fileTime, quint64 *out)
{
    if (fileTime < kFileTimeOfUnixEpochPlusOne)
        return false;
    *out = fileTime / 10000000ULL - kSecondsFrom1601To1970;
    return true;
}

qint64 FatDateToTime(int yearsSince1980, int month, int day)
{
    return LocalMkTime(1980 + yearsSince1980, month, day, 0, 0, 0);
}

bool DateTimeFields::ToTime(quint64 *out) const
{
    *out = quint64(LocalMkTime(year, month, day, hour, minute, second));
    return true;
}

bool DateTimeFields::ToTimeWithOffset(int offsetSeconds, quint64 *out) const
{
    *out = quint64(DirectMkTime(Zone::Utc, year, month, day, hour, minute, second) - offsetSeconds);
    return true;
}

bool DateToTime(int year, int month, int day, quint64 *out)
{
    *out = quint64(LocalMkTime(year, month, day, 0, 0, 0));
    return true;
}

// Up to the end of tomorrow, the day of slack the display also gives: FAT and
// exFAT keep the wall time of the writer's zone, so a card written in a zone
// ahead of this one (or by a camera a few hours fast) carries tomorrow's date.
// Only dates further out are taken for garbage. Records read from a
// recognised volume's own tree are not held to this (the tree builder).
bool IsPlausibleDate(quint64 seconds)
{
    struct tm t {};
    if (seconds == 0 || !LocalBreakdown(seconds, &t))
        return true;
    const qint64 key = DateKey(t);
    return key >= 19491001 && key <= TomorrowKey();
}

QString FormatDate(quint64 seconds, bool yearFirst, bool asStored)
{
    struct tm t {};
    if (!BreakdownForDisplay(seconds, asStored, &t))
        return QString();
    const qint64 y = qint64(t.tm_year) + 1900;
    const int m = t.tm_mon + 1, d = t.tm_mday;
    return yearFirst ? QString::asprintf("%04lld-%02d-%02d", y, m, d)
                     : QString::asprintf("%02d-%02d-%04lld", m, d, y);
}

QString FormatDateTime(quint64 seconds, bool yearFirst, bool asStored)
{
    struct tm t {};
    if (!BreakdownForDisplay(seconds, asStored, &t))
        return QString();
    const qint64 y = qint64(t.tm_year) + 1900;
    const int m = t.tm_mon + 1, d = t.tm_mday;
    return yearFirst
        ? QString::asprintf("%04lld-%02d-%02d %02d:%02d:%02d", y, m, d, t.tm_hour, t.tm_min, t.tm_sec)
        : QString::asprintf("%02d-%02d-%04lld %02d:%02d:%02d", m, d, y, t.tm_hour, t.tm_min, t.tm_sec);
}

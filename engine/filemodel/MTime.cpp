#include "filemodel/MTime.h"

#include <ctime>
#include <limits>

namespace {

constexpr quint64 kFileTimeOfUnixEpochPlusOne = 116444736010000000ULL;
constexpr quint64 kSecondsFrom1601To1970 = 11644473600ULL;

enum class Zone { Local, Utc };

qint64 MkTime(Zone zone, int year, int month, int day, int hour, int minute, int second)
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

qint64 LocalMkTime(int year, int month, int day, int hour, int minute, int second)
{
    return MkTime(Zone::Local, year, month, day, hour, minute, second);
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
    *out = quint64(MkTime(Zone::Utc, year, month, day, hour, minute, second) - offsetSeconds);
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

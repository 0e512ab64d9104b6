#include "MTime.h"

#include <ctime>

namespace {

constexpr quint64 kFileTimeOfUnixEpochPlusOne = 116444736010000000ULL;
constexpr quint64 kSecondsFrom1601To1970 = 11644473600ULL;

qint64 LocalMkTime(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = 0;
    return qint64(mktime(&t));
}

bool LocalBreakdown(quint64 seconds, struct tm *out)
{
    // Times before 1970 arrive as the two's complement of a negative count.
    const time_t t = time_t(qint64(seconds));
    return localtime_r(&t, out) != nullptr;
}

// Today's local date as a comparable number yyyymmdd.
int TodayKey()
{
    struct tm now {};
    const time_t t = time(nullptr);
    localtime_r(&t, &now);
    return (now.tm_year + 1900) * 10000 + (now.tm_mon + 1) * 100 + now.tm_mday;
}

// Empty when the stamp is unknown or lies more than a day ahead of today.
bool BreakdownForDisplay(quint64 seconds, struct tm *out)
{
    if (seconds == 0 || !LocalBreakdown(seconds, out))
        return false;
    // The day before the stamp must not lie after today. On the first of a
    // month that day (day 0) does not exist, and the stamp is always shown.
    if (out->tm_mday == 1)
        return true;
    const int dayBefore = (out->tm_year + 1900) * 10000 + (out->tm_mon + 1) * 100 + (out->tm_mday - 1);
    return dayBefore <= TodayKey();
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

bool DateToTime(int year, int month, int day, quint64 *out)
{
    *out = quint64(LocalMkTime(year, month, day, 0, 0, 0));
    return true;
}

bool IsPlausibleDate(quint64 seconds)
{
    struct tm t {};
    if (seconds == 0 || !LocalBreakdown(seconds, &t))
        return true;
    const int key = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
    return key >= 19491001 && key <= TodayKey();
}

QString FormatDate(quint64 seconds, bool yearFirst)
{
    struct tm t {};
    if (!BreakdownForDisplay(seconds, &t))
        return QString();
    const int y = t.tm_year + 1900, m = t.tm_mon + 1, d = t.tm_mday;
    return yearFirst ? QString::asprintf("%04d-%02d-%02d", y, m, d)
                     : QString::asprintf("%02d-%02d-%04d", m, d, y);
}

QString FormatDateTime(quint64 seconds, bool yearFirst)
{
    struct tm t {};
    if (!BreakdownForDisplay(seconds, &t))
        return QString();
    const int y = t.tm_year + 1900, m = t.tm_mon + 1, d = t.tm_mday;
    return yearFirst
        ? QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", y, m, d, t.tm_hour, t.tm_min, t.tm_sec)
        : QString::asprintf("%02d-%02d-%04d %02d:%02d:%02d", m, d, y, t.tm_hour, t.tm_min, t.tm_sec);
}

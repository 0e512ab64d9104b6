// Record times: seconds since 1970-01-01, converted from each file system's
// own form through the machine's local time zone (a local wall time takes the
// zone's summer-time rule of its own date), and their display texts.
#pragma once

#include <QString>

bool FileTimeToUnix(quint64 fileTime, quint64 *out);
qint64 FatDateToTime(int yearsSince1980, int month, int day);

struct DateTimeFields {
    int second = 0;
    int minute = 0;
    int hour = 0;
    int day = 1;
    int month = 1;
    int year = 1970;
    bool ToTime(quint64 *out) const;
    // The fields as a wall time east of UTC by the given seconds (a stamp that
    // carries its zone's offset): no local zone takes part.
    bool ToTimeWithOffset(int offsetSeconds, quint64 *out) const;
};

bool DateToTime(int year, int month, int day, quint64 *out);
bool IsPlausibleDate(quint64 seconds);
QString FormatDate(quint64 seconds, bool yearFirst);
QString FormatDateTime(quint64 seconds, bool yearFirst);

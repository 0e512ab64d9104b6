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
// Empty for an unknown stamp. A stamp more than a day ahead of today is taken
// for garbage and left empty too, unless asStored: the dates of a recognised
// volume's own entries show as they were written (a camera's clock may run
// years fast).
QString FormatDate(quint64 seconds, bool yearFirst, bool asStored = false);
QString FormatDateTime(quint64 seconds, bool yearFirst, bool asStored = false);

// Small self-contained helpers of upwell: the time value and its text
// parser, the strict decimal parser, the wildcard matcher and path splitting.
#pragma once

#include <QString>

#include <cstdint>

namespace upwell {

struct CalendarTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Local standard time (no daylight-saving shift) to seconds since 1970, after
// clamping out-of-range fields: second/minute >= 60 and hour >= 24 become 0, a
// day of 0 or >= 32 becomes 1, a month outside 1..12 January, a year outside
// 1900..2999 the year 2000.
int64_t SystemTimeToTime64(CalendarTime t);

class KTime {
public:
    KTime(); // now
    explicit KTime(int64_t seconds) { SetTime(seconds); }
    virtual ~KTime() = default;
    // Values outside 0..32535244798 store 2000-01-01 00:00:00.
    void SetTime(int64_t seconds);
    // "2021-03-04 05:06:07" or "2021年3月4日5时6分7秒"; any other text leaves the
    // time unchanged; a zero year, month or day gives 2000-01-01 00:00:00.
    void Parse(const QString &text);
    bool IsLater(const KTime &other) const { return m_seconds > other.m_seconds; }
    int64_t seconds() const { return m_seconds; }

private:
    int64_t m_seconds = 0;
};

// Whole decimal text only: leading blanks make it false (value still given),
// overflow saturates with false, an empty digit run is false.
bool StrToIntStrict(const QString &text, int32_t *out);

// '?' one character but a separator; '*' a run inside one path element; '**'
// any run; '\' and '/' match either separator; other characters without case.
bool WildcardMatch(const QString &pattern, const QString &text);

// Path parts; both separators count.
QString GetFileNamePart(const QString &path);
QString GetDirectoryPart(const QString &path);
QString GetFileExtension(const QString &path);
// Appends a separator unless the path is empty or ends in one.
QString AppendSeparator(const QString &path);
// The host of a URL: after the first "//" up to the next '/'; the whole text
// when no '/' follows.
QString GetUrlHost(const QString &url);

} // namespace upwell

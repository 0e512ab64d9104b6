/*
 * Turns text into times and numbers, matches wildcard patterns and cuts paths and URLs apart.
 * KTime::Parse splits a text into six fields, SystemTimeToTime64 clamps them and converts them as
 * local time, and SetTime checks the range before storing the result. The other functions keep no
 * state and work on their arguments alone.
 */
#include "Helpers.h"

#include <QDateTime>

#include <ctime>
#include <limits>

namespace upwell {
namespace {

constexpr int64_t kMaxTime = 32535244798; // 3000-12-31 23:59:59 UTC

// Unreadable text counts as 0, which Parse takes for a missing field.
int toNumber(const QString &text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

bool isSep(QChar c) { return c == QChar('\\') || c == QChar('/'); }

// Walks pattern and text side by side and calls itself for what follows a run of stars. "*.dll"
// fails on "x\y.dll" because one star stops at the separator, while "**.dll" matches it.
bool matchFrom(const QString &p, int pi, const QString &t, int ti)
{
    while (pi < p.size()) {
        const QChar pc = p[pi];
        if (pc == QChar('*')) {
            int stars = 0;
            while (pi < p.size() && p[pi] == QChar('*'))
                ++pi, ++stars;
            const bool crosses = stars >= 2;
            // Try every possible run length, shortest first.
            for (int k = ti;; ++k) {
                // pi already stands behind the stars. k may reach t.size(), so a star can also
                // stand for nothing: "a*" matches "a".
                if (matchFrom(p, pi, t, k))
                    return true;
                if (k >= t.size() || (!crosses && isSep(t[k])))
                    return false;
            }
        }
        if (ti >= t.size())
            return false;
        const QChar tc = t[ti];
        if (pc == QChar('?')) {
            if (isSep(tc))
                return false;
        } else if (isSep(pc)) {
            if (!isSep(tc))
                return false;
        } else if (pc.toCaseFolded() != tc.toCaseFolded()) {
            return false;
        }
        ++pi, ++ti;
    }
    // The pattern is used up here, so text left over means no match.
    return ti == t.size();
}

} // namespace

// A day that passes the clamp but not the month is carried over by mktime: February 31, 2021
// becomes March 3. Years before 1970 give a negative result, which SetTime replaces.
int64_t SystemTimeToTime64(CalendarTime t)
{
    if (t.second >= 60)
        t.second = 0;
    if (t.minute >= 60)
        t.minute = 0;
    if (t.hour >= 24)
        t.hour = 0;
    if (t.day == 0 || t.day >= 32)
        t.day = 1;
    if (t.month < 1 || t.month > 12)
        t.month = 1;
    if (t.year < 1900 || t.year > 2999)
        t.year = 2000;
    struct tm tm {};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = 0; // standard time: no daylight-saving adjustment
    return int64_t(::mktime(&tm));
}

KTime::KTime() { SetTime(QDateTime::currentSecsSinceEpoch()); }

void KTime::SetTime(int64_t seconds)
{
    // The fallback also runs through mktime, so its stored number depends on the machine's time
    // zone.
    m_seconds = (seconds >= 0 && seconds <= kMaxTime) ? seconds : SystemTimeToTime64(CalendarTime{});
}

void KTime::Parse(const QString &text)
{
    int f[6] = {0, 0, 0, 0, 0, 0};
    // The year sign is tried before the dash, and both need at least one character in front of
    // them.
    const int yearMark = text.indexOf(QStringLiteral("年"));
    const int dash = text.indexOf(QChar('-'));
    if (yearMark >= 1) {
        static const char16_t marks[] = u"年月日时分秒";
        int prev = -1;
        for (int i = 0; i < 6; ++i) {
            const int at = text.indexOf(QChar(marks[i]));
            if (at < 0) {
                if (i < 5)
                    break; // a missing marker leaves it and the later fields 0
                break;
            }
            // Markers must come in order. In "2021年3月4日" they stand at 4, 6 and 8, which cuts out
            // 2021, 3 and 4; the hour marker is missing, so the time stays 0.
            if (at <= prev)
                break;
            f[i] = toNumber(text.mid(prev + 1, at - prev - 1));
            prev = at;
        }
    } else if (dash >= 1) {
        const int blank = text.indexOf(QChar(' '));
        const QString date = blank < 0 ? text : text.left(blank);
        const QString time = blank < 0 ? QString() : text.mid(blank + 1);
        const QStringList d = date.split(QChar('-'));
        const QStringList h = time.split(QChar(':'));
        for (int i = 0; i < 3 && i < d.size(); ++i)
            f[i] = toNumber(d[i]);
        for (int i = 0; i < 3 && i < h.size() && !time.isEmpty(); ++i)
            f[3 + i] = toNumber(h[i]);
    } else {
        return;
    }
    CalendarTime t;
    // With a zero in the date the time of day is dropped too, and t keeps its defaults.
    if (f[0] != 0 && f[1] != 0 && f[2] != 0)
        t = CalendarTime{f[0], f[1], f[2], f[3], f[4], f[5]};
    SetTime(SystemTimeToTime64(t));
}

// Writes *out on every path, so a false result still carries a number: " 42" gives 42, "12x" gives
// 12 and "-" gives 0.
bool StrToIntStrict(const QString &text, int32_t *out)
{
    int i = 0;
    bool ok = true;
    while (i < text.size() && text[i].isSpace())
        ++i, ok = false;
    bool negative = false;
    if (i < text.size() && text[i] == QChar('-'))
        negative = true, ++i;
    else if (i < text.size() && text[i] == QChar('+'))
        ++i;
    if (i >= text.size())
        ok = false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QChar('0') || c > QChar('9')) {
            ok = false;
            break;
        }
        // The limits are tested after each digit, so value stays far inside 64 bits. -2147483648
        // is accepted, as the lower test fires only beyond it.
        value = value * 10 + (c.unicode() - '0');
        if (!negative && value > std::numeric_limits<int32_t>::max()) {
            *out = std::numeric_limits<int32_t>::max();
            return false;
        }
        if (negative && -value < std::numeric_limits<int32_t>::min()) {
            *out = std::numeric_limits<int32_t>::min();
            return false;
        }
    }
    *out = int32_t(negative ? -value : value);
    return ok;
}

bool WildcardMatch(const QString &pattern, const QString &text) { return matchFrom(pattern, 0, text, 0); }

QString GetFileNamePart(const QString &path)
{
    QString p = path;
    // Swapping one character for another keeps the length, so the position found in p also fits
    // path.
    p.replace(QChar('/'), QChar('\\'));
    const int at = p.lastIndexOf(QChar('\\'));
    return at < 0 ? path : path.mid(at + 1);
}

QString GetDirectoryPart(const QString &path)
{
    int at = path.lastIndexOf(QChar('\\'));
    if (at < 0)
        at = path.lastIndexOf(QChar('/'));
    // The separator stays on the result: "C:\a\b.txt" gives "C:\a\".
    return at < 0 ? QString() : path.left(at + 1);
}

// Only the last path element is searched, so a dot in a folder name does not count. A name without
// a dot comes back whole: "v1.2/readme" gives "readme".
QString GetFileExtension(const QString &path)
{
    const QString name = GetFileNamePart(path);
    const int dot = name.lastIndexOf(QChar('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

QString AppendSeparator(const QString &path)
{
    if (path.isEmpty() || isSep(path.back()))
        return path;
    return path + QLatin1Char('/');
}

QString GetUrlHost(const QString &url)
{
    const int slashes = url.indexOf(QStringLiteral("//"));
    const int start = slashes < 0 ? 0 : slashes + 2;
    const int end = url.indexOf(QChar('/'), start);
    return end < 0 ? url : url.mid(start, end - start);
}

} // namespace upwell

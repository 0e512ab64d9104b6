// The time parser, the strict integer parser and the wildcard match.
#include "Helpers.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace upwell;

namespace {

// Checks the small text helpers against tables, one row per input, with the row's text in the
// failure message. Expected times are built from calendar fields through SystemTimeToTime64 rather
// than written as raw seconds, so the time table rests on that conversion agreeing with the
// parser. The helpers keep no state between calls here, so rows can be added or moved freely.
int64_t localStandard(int y, int mo, int d, int h, int mi, int s)
{
    return SystemTimeToTime64(CalendarTime{y, mo, d, h, mi, s});
}

} // namespace

TEST(UpwellHelpers, TimeParserTable)
{
    // The time held before parsing. Text with no usable date, such as 2021/03/04, must leave it
    // untouched, while a date that is recognised but unusable gives dflt instead, so the two
    // outcomes can be told apart.
    const int64_t before = 1234567890;
    const int64_t dflt = localStandard(2000, 1, 1, 0, 0, 0);
    // A zero year or month discards the whole date, but a field that is too large falls back
    // alone: in 2021-13-04 25:61:61 the month becomes 1 and the clock 0:00:00, while year and day
    // stay. Likewise the year 3100 becomes 2000 and keeps 4 March.
    struct Row {
        const char *text;
        int64_t expected;
    } rows[] = {
        {"2021-03-04 05:06:07", localStandard(2021, 3, 4, 5, 6, 7)},
        {"2021年3月4日5时6分7秒", localStandard(2021, 3, 4, 5, 6, 7)},
        {"2021-3-4 5:6:7", localStandard(2021, 3, 4, 5, 6, 7)},
        {" 2021-03-04", dflt}, // the first blank ends an empty date
        {"2021-03-04", localStandard(2021, 3, 4, 0, 0, 0)},
        {"2021年3月4日", localStandard(2021, 3, 4, 0, 0, 0)},
        {"2021年3月4日5时6分", localStandard(2021, 3, 4, 5, 6, 0)},
        {"2021-00-04 05:06:07", dflt},
        {"0-3-4", dflt},
        {"2021-13-04 25:61:61", localStandard(2021, 1, 4, 0, 0, 0)},
        {"3100-03-04", localStandard(2000, 3, 4, 0, 0, 0)},
        {"2021/03/04", before},
        {"-2021", before},
        {"", before},
    };
    for (const Row &r : rows) {
        KTime t(before);
        t.Parse(QString::fromUtf8(r.text));
        EXPECT_EQ(t.seconds(), r.expected) << r.text;
    }
    // Standard time: the same clock reading in summer and winter is one hour
    // apart only by the calendar, never by a daylight-saving shift.
    EXPECT_EQ(localStandard(2021, 7, 1, 12, 0, 0) - localStandard(2021, 1, 1, 12, 0, 0), int64_t(181) * 86400);
    // The constructor has limits too: a negative count and 32535244799 give the default, and one
    // second less is still accepted.
    EXPECT_EQ(KTime(-1).seconds(), dflt);
    EXPECT_EQ(KTime(32535244799).seconds(), dflt);
    EXPECT_EQ(KTime(32535244798).seconds(), 32535244798);
    EXPECT_TRUE(KTime(10).IsLater(KTime(9)));
    // Equal times are not later, so the comparison is strict.
    EXPECT_FALSE(KTime(9).IsLater(KTime(9)));
}

TEST(UpwellHelpers, StrictIntegerTable)
{
    // A refused text still yields a number: overflow stops at the nearest limit, 1a gives the
    // digits before the letter, and text without digits gives 0. Blanks on either side cause
    // refusal although the 12 is read.
    struct Row {
        const char *text;
        bool ok;
        int32_t value;
    } rows[] = {
        {"0", true, 0},          {"-0", true, 0},
        {"+42", true, 42},       {"2147483647", true, 2147483647},
        {"2147483648", false, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"-2147483649", false, INT32_MIN}, {"99999999999999", false, 2147483647},
        {" 12", false, 12},      {"12 ", false, 12},
        {"1a", false, 1},        {"", false, 0},
        {"-", false, 0},         {"+", false, 0},
    };
    for (const Row &r : rows) {
        // No row expects -7, so a call that leaves the output unwritten is caught.
        int32_t v = -7;
        EXPECT_EQ(StrToIntStrict(QString::fromUtf8(r.text), &v), r.ok) << '"' << r.text << '"';
        EXPECT_EQ(v, r.value) << '"' << r.text << '"';
    }
}

TEST(UpwellHelpers, WildcardTable)
{
    // One star stops at a separator and two cross it; a question mark needs exactly one character
    // that is not a separator. Slash and backslash are equal, and so are upper and lower case.
    struct Row {
        const char *pattern, *text;
        bool match;
    } rows[] = {
        {"*.dll", "a.dll", true},
        {"*.dll", "sub\\a.dll", false},
        {"**.dll", "sub\\a.dll", true},
        {"**.dll", "sub/deeper/a.DLL", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "\\.txt", false},
        {"?.txt", ".txt", false},
        {"sub\\*.ini", "sub/x.ini", true},
        {"sub/*.ini", "SUB\\X.INI", true},
        {"sub\\*", "sub\\x\\y", false},
        {"sub\\**", "sub\\x\\y", true},
        {"a*b*c", "aXbYc", true},
        {"a*b*c", "aXbY", false},
        {"*", "", true},
        {"", "", true},
        {"", "a", false},
        {"abc", "ab", false},
    };
    for (const Row &r : rows)
        EXPECT_EQ(WildcardMatch(QString::fromUtf8(r.pattern), QString::fromUtf8(r.text)), r.match)
            << r.pattern << " vs " << r.text;
}

TEST(UpwellHelpers, PathParts)
{
    // Without a dot in the last part the whole name comes back; the dot in the folder a.b must not
    // count.
    EXPECT_EQ(GetFileExtension(QStringLiteral("C:\\a.b\\readme")), QStringLiteral("readme"));
    EXPECT_EQ(GetFileExtension(QStringLiteral("C:/x/y.tar.gz")), QStringLiteral("gz"));
    EXPECT_EQ(GetDirectoryPart(QStringLiteral("/opt/fm/upwell")), QStringLiteral("/opt/fm/"));
    EXPECT_EQ(GetUrlHost(QStringLiteral("https://h.example:8443/pellup/1")), QStringLiteral("h.example:8443"));
    // With no slash after the host the text is returned whole, scheme included.
    EXPECT_EQ(GetUrlHost(QStringLiteral("https://h.example")), QStringLiteral("https://h.example"));
    EXPECT_EQ(AppendSeparator(QStringLiteral("/x")), QStringLiteral("/x/"));
    // An empty path stays empty; a separator added here would turn it into the root folder.
    EXPECT_EQ(AppendSeparator(QString()), QString());
}

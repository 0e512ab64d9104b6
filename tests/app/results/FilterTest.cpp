// The result filter: the pass test as one table of cases, isEmpty, clear and
// reset.
#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "MFilter.h"
#include "krinto/KrintoTypes.h"

namespace {
// Turns a local date and time into the seconds that a file's change time is given in, so the month
// boundaries below fall at local midnight.
qint64 local(int y, int m, int d, int hh, int mm, int ss)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss), Qt::LocalTime).toSecsSinceEpoch();
}
} // namespace

TEST(ResultFilter, PassTestTable)
{
    const quint64 MB = 1048576;
    const qint64 march1 = local(2024, 3, 1, 0, 0, 0), march31 = local(2024, 3, 31, 23, 59, 59);
    struct File {
        const char *name;
        quint32 attribute;
        qint64 changed;
        quint64 size;
    };
    // One row holds a filter, a file and the expected answer; the text in what names the row when
    // it fails.
    struct Case {
        const char *what;
        MFilterCriteria c;
        File file;
        bool passes;
    };
    // Starts from default criteria and lets the row's lambda set only the fields it cares about,
    // so everything else stays inactive.
    auto crit = [](auto set) {
        MFilterCriteria c;
        set(c);
        return c;
    };
    const File plain{"a.txt", 0, march1 + 100, 10};
    // Both ends of a range count as inside: a file of exactly 1 MiB passes [0, 1MiB] and also
    // [1MiB, 100MiB], while one byte more fails the first. Dates behave alike: 31 March 23:59:59
    // passes and the next second does not. A range whose upper end is 0 or below its lower end
    // filters nothing. For the state, MATTR_DELETED alone decides, even when MATTR_FILE is set as
    // well.
    const Case cases[] = {
        {"nothing set", {}, plain, true},
        {"1 MiB in [0, 1MiB]", crit([&](auto &c) { c.sizeTo = MB; }), {"x", 0, 0, MB}, true},
        {"1 MiB in [1MiB, 100MiB]", crit([&](auto &c) { c.sizeFrom = MB, c.sizeTo = 100 * MB; }), {"x", 0, 0, MB}, true},
        {"1 MiB + 1 above [0, 1MiB]", crit([&](auto &c) { c.sizeTo = MB; }), {"x", 0, 0, MB + 1}, false},
        {"exact size 5120", crit([&](auto &c) { c.sizeFrom = c.sizeTo = 5120; }), {"x", 0, 0, 5121}, false},
        {"upper below lower: inactive", crit([&](auto &c) { c.sizeFrom = 2 * 1024 * MB, c.sizeTo = 1024 * MB; }),
         {"x", 0, 0, 7}, true},
        {"31 March 23:59:59", crit([&](auto &c) { c.dateFrom = march1, c.dateTo = march31; }),
         {"x", 0, march31, 1}, true},
        {"1 April 00:00:00", crit([&](auto &c) { c.dateFrom = march1, c.dateTo = march31; }),
         {"x", 0, local(2024, 4, 1, 0, 0, 0), 1}, false},
        {"dateTo 0: inactive", crit([&](auto &c) { c.dateFrom = march1; }), {"x", 0, 5, 1}, true},
        {"state 1 keeps deleted", crit([](auto &c) { c.state = 1; }), {"x", MATTR_DELETED, 0, 1}, true},
        {"state 1 drops existing", crit([](auto &c) { c.state = 1; }), {"x", 0, 0, 1}, false},
        {"state 2 keeps existing", crit([](auto &c) { c.state = 2; }), {"x", MATTR_FILE, 0, 1}, true},
        {"state 2 drops deleted", crit([](auto &c) { c.state = 2; }), {"x", MATTR_DELETED | MATTR_FILE, 0, 1}, false},
        {"NoSuffix first: README", crit([](auto &c) { c.suffixList = QStringList{"NoSuffix", "jpg"}; }), {"README", 0, 0, 1}, true},
        {"NoSuffix first: a.JPG", crit([](auto &c) { c.suffixList = QStringList{"NoSuffix", "jpg"}; }), {"a.JPG", 0, 0, 1}, true},
        {"NoSuffix first: b.png", crit([](auto &c) { c.suffixList = QStringList{"NoSuffix", "jpg"}; }), {"b.png", 0, 0, 1}, false},
        {"only jpg: README", crit([](auto &c) { c.suffixList = QStringList{"jpg"}; }), {"README", 0, 0, 1}, false},
        {"NoSuffix not first: README", crit([](auto &c) { c.suffixList = QStringList{"jpg", "NoSuffix"}; }), {"README", 0, 0, 1},
         false},
        {"suffix after the last dot", crit([](auto &c) { c.suffixList = QStringList{"gz"}; }), {"a.tar.gz", 0, 0, 1}, true},
        {"exact size with state 1, deleted",
         crit([](auto &c) { c.sizeFrom = c.sizeTo = 5120, c.state = 1; }), {"x", MATTR_DELETED, 0, 5120}, true},
        {"exact size with state 1, existing",
         crit([](auto &c) { c.sizeFrom = c.sizeTo = 5120, c.state = 1; }), {"x", 0, 0, 5120}, false},
    };
    for (const Case &k : cases)
        EXPECT_EQ(k.c.passes(QString::fromLatin1(k.file.name), k.file.attribute, k.file.changed, k.file.size), k.passes)
            << k.what;
}

TEST(ResultFilter, IsEmptyClearAndReset)
{
    MFilter f;
    QSignalSpy changes(&f, &MFilter::dataChange);
    EXPECT_TRUE(f.isEmpty());
    // passes() treats equal bounds as an exact size, as the 5120 row above shows, yet isEmpty()
    // does not count them as a filter.
    f.sizeFrom = f.sizeTo = 5120;
    EXPECT_TRUE(f.isEmpty()) << "equal bounds look empty to the window";
    f.state = 1;
    EXPECT_FALSE(f.isEmpty());
    f.clear(3);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(f.state, 1) << "clear(3) changes nothing";
    f.keyword = "x";
    // clear(1) resets the criteria and signals once but leaves the keyword, which clear(0) below
    // empties.
    f.clear(1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.state, 0);
    EXPECT_EQ(f.sizeTo, 0u);
    EXPECT_EQ(f.keyword, QString("x"));
    f.clear(0);
    EXPECT_TRUE(f.keyword.isEmpty());
    EXPECT_EQ(changes.count(), 2);
    f.clear(0);
    EXPECT_EQ(changes.count(), 3) << "clearing an empty keyword still signals";
    // A start date alone is enough for isEmpty() to say no, although the pass test ignores a date
    // range whose end is 0.
    f.dateFrom = 10;
    EXPECT_FALSE(f.isEmpty());
    f.suffixList = QStringList{"jpg"};
    // Taken before reset() so that the last check can show the copy shares no later change with
    // the filter.
    const MFilterCriteria copy = f.criteria();
    f.reset();
    // Still 3: reset() empties the filter without a signal, unlike clear().
    EXPECT_EQ(changes.count(), 3);
    EXPECT_TRUE(f.isEmpty());
    EXPECT_EQ(copy.suffixList, QStringList({"jpg"})) << "a worker's copy stays as it was";
}

// The shred history file: batches merged newest first, kept to 500, written
// whole (CR LF lines) and never undone by an older save.
#include "FmTestSupport.h"
#include "RecordDataStorage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Qt allows one application object per process, so later tests reuse the first. QCoreApplication
// keeps references to argc and argv, which must outlive it; hence the statics.
void ensureApp()
{
    static int argc = 1;
    static char name[] = "test";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

// The minute wraps at 60 while path and count carry the whole number, so records stay distinct:
// record(1000) gets 10:40, /data/f1000 and count 1000.
RecordData record(int i) { return RecordData{QString("2026-12-14 10:%1").arg(i % 60, 2, 10, QChar('0')), QString("/data/f%1").arg(i), i}; }

// Opens without QIODevice::Text so that CR LF pairs arrive unchanged. A file that can't be opened
// yields an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(ShredHistory, NewBatchGoesFirstAndTheOldestFallOffAt500)
{
    ensureApp();
    // Declared before the store so that it is destroyed after it: the store may still write into
    // this folder as it goes.
    QTemporaryDir dir;
    const QString path = dir.path() + "/shredhistory.dat";
    RecordDataStorage store(path);
    QList<RecordData> old;
    for (int i = 0; i < 499; ++i)
        old << record(1000 + i);
    ASSERT_TRUE(store.saveToFile(old));
    for (int i : {1, 2, 3})
        store.addRecord(record(i)); // 3 is the newest
    QList<RecordData> all;
    store.allRecords(all);
    // The limit of 500 applies to what is saved, not to this view: 499 records from the file plus
    // 3 waiting give 502.
    EXPECT_EQ(all.size(), 502);
    store.saveInWorkerThread();
    store.waitForSave();
    QList<RecordData> saved;
    ASSERT_TRUE(store.loadFromFile(saved));
    ASSERT_EQ(saved.size(), 500);
    EXPECT_EQ(saved[0], record(3));
    EXPECT_EQ(saved[1], record(2));
    EXPECT_EQ(saved[2], record(1));
    EXPECT_EQ(saved[3], old[0]);
    // Three new records leave room for 497 old ones, indexes 0 to 496, so old[497] and old[498]
    // are dropped.
    EXPECT_EQ(saved[499], old[496]);
    const QByteArray text = readAll(path);
    // Equal counts mean that no LF stands without its CR.
    EXPECT_EQ(text.count("\r\n"), text.count("\n"));
    const int count = text.indexOf("\"count\""), time = text.indexOf("\"optTime\""), p = text.indexOf("\"path\"");
    EXPECT_TRUE(count < time && time < p);
}

TEST(ShredHistory, SavesInBatchesAndKeepsWhatAFailedWriteHeld)
{
    ensureApp();
    QTemporaryDir dir;
    {   // The 101st waiting record starts a save at once.
        const QString path = dir.path() + "/batch.dat";
        RecordDataStorage store(path);
        store.onFlushTimeout(); // nothing waits: nothing written
        EXPECT_FALSE(QFile::exists(path));
        // One hundred waiting records must not start a save; it takes one more to pass the
        // threshold.
        for (int i = 0; i < 100; ++i)
            store.addRecord(record(i));
        EXPECT_EQ(store.pendingCount(), 100);
        store.addRecord(record(100));
        store.waitForSave();
        EXPECT_EQ(store.pendingCount(), 0);
        QList<RecordData> saved;
        ASSERT_TRUE(store.loadFromFile(saved));
        EXPECT_EQ(saved.size(), 101);
    }
    {   // A write that fails keeps its records for the next save.
        // The temporary folder exists but its subfolder doesn't, so the write fails. The store
        // must not create the folder itself, or this case would no longer test a failure.
        RecordDataStorage store(dir.path() + "/missing-folder/history.dat");
        store.addRecord(record(1));
        store.addRecord(record(2));
        store.saveInWorkerThread();
        store.waitForSave();
        EXPECT_EQ(store.pendingCount(), 2);
    }
    {   // What waits at the end is written before the store goes.
        const QString path = dir.path() + "/exit.dat";
        {
            // The inner scope ends the store's life before the reader opens the same path; no save
            // is asked for explicitly.
            RecordDataStorage store(path);
            store.addRecord(record(7));
        }
        RecordDataStorage reader(path);
        QList<RecordData> saved;
        ASSERT_TRUE(reader.loadFromFile(saved));
        EXPECT_EQ(saved, QList<RecordData>{record(7)});
    }
}

// A target that was not shredded keeps what happened to it; a shredded one
// is written as before, without the key.
TEST(ShredHistory, KeepsTheNoteOfATargetThatWasNotShredded)
{
    ensureApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/h.dat";
    RecordDataStorage store(path);
    // The second record leaves out the last member, so its note is empty. Both must load back
    // equal, though only one note key is written.
    const QList<RecordData> records = {
        {"2026-12-15 11:20", "/data/held.ods", 0, "Not shredded, still in place: busy (a running program is using it)"},
        {"2026-12-15 11:19", "/data/gone.txt", 1},
    };
    ASSERT_TRUE(store.saveToFile(records));
    QList<RecordData> back;
    ASSERT_TRUE(store.loadFromFile(back));
    EXPECT_EQ(back, records);
    EXPECT_EQ(readAll(path).count("\"note\""), 1);
}

TEST(ShredHistory, ReadsLeniently)
{
    ensureApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/h.dat";
    RecordDataStorage store(path);
    struct Case {
        QByteArray text;
        bool ok;
        QList<qint32> counts;
    };
    // In the first case 2.5 and the string "3" are not whole numbers and load as 0, 4 loads as 4,
    // and the bare 5 is no object and is skipped: four elements, three records. An empty array is
    // a valid history, while an object or broken text makes the load fail.
    const QList<Case> cases = {
        {R"([{"count":2.5,"optTime":"t","path":"p"},{"count":"3"},{"count":4},5])", true, {0, 0, 4}},
        {R"({"count":1})", false, {}},
        {"not json", false, {}},
        {"[]", true, {}},
    };
    for (const Case &c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        QList<RecordData> out;
        EXPECT_EQ(store.loadFromFile(out), c.ok) << c.text.constData();
        QList<qint32> counts;
        for (const RecordData &r : out)
            counts << r.count;
        // After a failed load only the return value is checked, not what the list holds.
        if (c.ok) {
            EXPECT_EQ(counts, c.counts) << c.text.constData();
        }
    }
    // A file that is not an array is replaced by the next save.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(R"({"count":1})");
    f.close();
    store.addRecord(record(9));
    store.saveInWorkerThread();
    store.waitForSave();
    QList<RecordData> out;
    ASSERT_TRUE(store.loadFromFile(out));
    EXPECT_EQ(out, QList<RecordData>{record(9)});
}

TEST(ShredHistory, ClearIsNotUndoneByASaveAlreadyUnderWay)
{
    ensureApp();
    QTemporaryDir dir;
    const QString path = dir.path() + "/h.dat";
    RecordDataStorage store(path);
    // How far the worker has got when the clear arrives varies from run to run, so the race is
    // repeated. Each round needs an empty history, which the round before has to leave behind.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 5; ++i)
            store.addRecord(record(i));
        store.saveInWorkerThread();
        // Must come before waitForSave(); after it, the save would be finished and there would be
        // nothing to race with.
        EXPECT_TRUE(store.clearRecords());
        store.waitForSave();
        QList<RecordData> all;
        store.allRecords(all);
        EXPECT_TRUE(all.isEmpty()) << "round " << round;
    }
    // Clearing leaves a file with an empty array, still with CR LF inside. Trimming removes only
    // the whitespace around the brackets.
    EXPECT_EQ(readAll(path).trimmed(), "[\r\n]");
}

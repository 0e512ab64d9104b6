// The shred page driven as a user drives it: add, tick, confirm, watch the
// progress dialog, read the summary; the list's groups and its guard over
// records a running shred still reads; the history window.
#include "AppGlobals.h"
#include "FileDestroyRecordDialog.h"
#include "FileListAdapter.h"
#include "FmTestSupport.h"
#include "FmVirtualizedListView.h"
#include "MShredFile.h"
#include "MessageDialog.h"
#include "RecordDataStorage.h"
#include "ShredFixtures.h"
#include "TabPageDestroyFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

namespace {

using Item = FileDestroyListItem::Item;
using namespace shredtest;

// The members rely on their order: dir is built first, so history can use its path, and history is
// destroyed before the folder is deleted. SetUp runs after both, and clears the process-wide
// record store so that no test sees another's records.
class ShredPage : public ::testing::Test {
protected:
    void SetUp() override { RecordDataStorage::instance()->clearRecords(); }
    QTemporaryDir dir;
    HistoryFile history{dir.path() + "/shredhistory.dat"};
};

} // namespace

TEST_F(ShredPage, ShredsTheTickedTargetsAndSumsUp)
{
    const QStringList files = {dir.path() + "/a.txt", dir.path() + "/b.txt", dir.path() + "/c/inner.txt"};
    for (const QString &f : files)
        writeFile(f, "secret");
    TabPageDestroyFile page;
    page.show();
    page.addPaths({files[0], files[1], dir.path() + "/c"});
    // Pending layout and show events must run first, or the visibility checks below would read the
    // state before the list replaced the drop area.
    QCoreApplication::processEvents();
    ASSERT_EQ(page.listAdapter()->entryCount(), 3);
    auto *start = page.findChild<QPushButton *>("startBtn");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_TRUE(page.findChild<QWidget *>("listContainer")->isVisible());
    EXPECT_FALSE(page.findChild<QWidget *>("dropArea")->isVisible());

    // The driver must exist before the click, because it answers the boxes the click opens. It
    // also records them in order: index 0 is the confirmation, index 1 the summary.
    BoxDriver driver;
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(fmtest::WaitFor([&] { return driver.titles.size() >= 2 && !page.isBusy(); }, 20000));
    ASSERT_TRUE(fmtest::WaitFor([&] { return driver.texts.size() == 2; }, 5000));
    EXPECT_EQ(driver.progressDialogs, 1);
    EXPECT_EQ(driver.texts[1].toStdString(), "3 shred targets selected, 3 successfully shredded");
    EXPECT_EQ(driver.details[1], QString()); // nothing to explain
    for (const QString &f : files)
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/c"));
    EXPECT_EQ(page.listAdapter()->itemCount(), 0);
    EXPECT_TRUE(fmtest::WaitFor([&] { return page.findChild<QWidget *>("dropArea")->isVisible(); }, 5000));

    // The history holds the three targets with their counts.
    RecordDataStorage::instance()->waitForSave();
    QList<RecordData> records;
    RecordDataStorage::instance()->allRecords(records);
    QMap<QString, int> counts;
    for (const RecordData &r : records)
        counts.insert(r.path, r.count);
    // A chosen file counts 1. The folder c counts 2, one for inner.txt and one for the folder
    // itself. The map makes the comparison independent of the record order.
    EXPECT_EQ(counts, (QMap<QString, int>{{files[0], 1}, {files[1], 1}, {dir.path() + "/c", 2}}));
}

TEST_F(ShredPage, AFailedTargetStaysListedAndTheSummarySaysSo)
{
    FM_REQUIRE_ROOT(); // a read-only bind mount makes the failing target
    writeFile(dir.path() + "/ok1.txt", "1");
    writeFile(dir.path() + "/ok2.txt", "2");
    writeFile(dir.path() + "/src/held.txt", "held");
    QDir().mkpath(dir.path() + "/ro");
    ASSERT_EQ(fmtest::Run("mount", {"--bind", dir.path() + "/src", dir.path() + "/ro"}), 0);
    // A bind mount takes its read-only flag in a second step, by remounting. After that even root
    // can neither write nor delete through ro, while src stays writable.
    ASSERT_EQ(fmtest::Run("mount", {"-o", "remount,ro,bind", dir.path() + "/ro"}), 0);
    // The destructor also runs when an ASSERT leaves the test early, and it runs before the
    // fixture deletes dir, so the folder is never removed with the mount still in it.
    struct Unmounter {
        QString p;
        ~Unmounter() { fmtest::Unmount(p); }
    } unmount{dir.path() + "/ro"};

    TabPageDestroyFile page;
    page.show();
    // The failing target stands between two good ones, which shows that a failure does not stop
    // the targets after it.
    page.addPaths({dir.path() + "/ok1.txt", dir.path() + "/ro/held.txt", dir.path() + "/ok2.txt"});
    BoxDriver driver;
    QTest::mouseClick(page.findChild<QPushButton *>("startBtn"), Qt::LeftButton);
    ASSERT_TRUE(fmtest::WaitFor([&] { return driver.texts.size() == 2; }, 20000));
    EXPECT_EQ(driver.texts[1].toStdString(),
              "3 shred targets selected, 2 successfully shredded, 1 failed. Please exit the occupied program or "
              "restart your computer and try again.");
    EXPECT_EQ(driver.details[1].toStdString(), (dir.path() + "/ro/held.txt\n    Not shredded, still in place: the volume is "
                                                "read-only").toStdString());
    ASSERT_EQ(page.listAdapter()->entryCount(), 1);
    const QList<Item *> left = page.listAdapter()->checkedItems();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]->filePath, dir.path() + "/ro/held.txt");
    // The file is read through src, the writable side of the same bind mount, to show that the
    // data itself is unchanged.
    QFile held(dir.path() + "/src/held.txt");
    ASSERT_TRUE(held.open(QIODevice::ReadOnly));
    EXPECT_EQ(held.readAll(), "held");
}

TEST_F(ShredPage, RefusedPathsGiveOneReminderAndTheRestIsAdded)
{
    writeFile(dir.path() + "/normal.txt", "n");
    TabPageDestroyFile page;
    BoxDriver driver;
    // Two of the four paths are refused and one is a duplicate within the same call, so one entry
    // remains and both refusals share one box.
    page.addPaths({"/etc", dir.path() + "/normal.txt", "/usr/bin", dir.path() + "/normal.txt"});
    EXPECT_EQ(driver.titles, QStringList{"Friendly Reminder"});
    EXPECT_EQ(page.listAdapter()->entryCount(), 1);
    // Already listed: skipped silently.
    page.addPaths({dir.path() + "/normal.txt"});
    EXPECT_EQ(page.listAdapter()->entryCount(), 1);
    EXPECT_EQ(driver.titles.size(), 1);
}

TEST_F(ShredPage, CancelledConfirmationStartsNothing)
{
    writeFile(dir.path() + "/keep.txt", "k");
    TabPageDestroyFile page;
    page.addPaths({dir.path() + "/keep.txt"});
    BoxDriver driver;
    // Set before the slot runs, since the confirmation is answered while on_startBtn_clicked is
    // still on the stack.
    driver.answerCancel = true;
    page.on_startBtn_clicked();
    EXPECT_EQ(driver.titles, QStringList{"File Shredding"});
    EXPECT_EQ(driver.progressDialogs, 0);
    EXPECT_FALSE(page.isBusy());
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/keep.txt"));
}

TEST(ShredList, GroupsHeadersAndTicks)
{
    FileListAdapter list;
    // Collects the tick states as they are signalled: 0 when nothing is ticked, 1 when some
    // entries are, 2 when all are.
    QList<int> states;
    int emptyChanges = 0;
    QObject::connect(&list, &FileListAdapter::checkStateUpdate, [&](int s) { states << s; });
    QObject::connect(&list, &FileListAdapter::onListEmptyStatusChanged, [&] { ++emptyChanges; });

    list.onFindRecycleBinFiles({"C:\\a.doc", "D:\\b.doc"}, {"/m/$RECYCLE.BIN/S/$Ra.doc", "/m/$RECYCLE.BIN/S/$Rb.doc"});
    EXPECT_EQ(emptyChanges, 1);
    EXPECT_EQ(list.recycleHeaderIndex(), 0);
    EXPECT_EQ(states.last(), 0); // bin entries come unticked
    list.addItem("/data/One.txt");
    EXPECT_EQ(list.addedHeaderIndex(), 0);
    EXPECT_EQ(list.recycleHeaderIndex(), 2);
    list.addItem("/data/two.txt");
    // The rows are now the added header, One.txt, two.txt, the bin header at 3, then the two bin
    // entries. An added target goes in above the bin group and pushes it down by one.
    EXPECT_EQ(list.recycleHeaderIndex(), 3);
    EXPECT_EQ(list.rows()[3]->kind, 0);
    EXPECT_TRUE(list.contains("/data/One.txt"));
    EXPECT_FALSE(list.contains("/data/one.txt")); // names keep their case here
    EXPECT_FALSE(list.contains("/m/$RECYCLE.BIN/S/$Ra.doc"));
    list.updateCheckState();
    // Added targets come ticked and the two bin entries do not, so the state is mixed.
    EXPECT_EQ(states.last(), 1);
    list.setAllChecked(true);
    list.updateCheckState();
    EXPECT_EQ(states.last(), 2);

    // Removing both added targets drops their header; the bin moves to the top.
    list.removeItem(list.rows()[1]);
    // Row 1 again: the first removal moved two.txt up into the place of One.txt.
    list.removeItem(list.rows()[1]);
    EXPECT_EQ(list.addedHeaderIndex(), -1);
    EXPECT_EQ(list.recycleHeaderIndex(), 0);
    EXPECT_EQ(list.entryCount(), 2);
    list.clearRecycleBinItems();
    EXPECT_EQ(list.itemCount(), 0);
    // The signal marks a change between empty and filled. Emptying the added group alone did not
    // raise it, because the bin entries were still there.
    EXPECT_EQ(emptyChanges, 2);
}

TEST(ShredList, RecordsARunningShredReadsAreNotDeletedUnderIt)
{
    QTemporaryDir dir;
    HistoryFile history(dir.path() + "/h.dat");
    FileListAdapter list;
    list.addItem("/data/a");
    list.onFindRecycleBinFiles({"C:\\bin.doc"}, {"/m/$RECYCLE.BIN/S/$Rx.doc"});
    Item *added = list.rows()[1];
    Item *binned = list.rows()[3];
    // From here the list must keep both records alive, since a running shred holds plain pointers
    // to them. Removals asked for meanwhile are put off until onShred reports the record.
    list.hold({added, binned});
    list.removeItem(added);       // a Remove click while the shred runs
    list.clearRecycleBinItems();  // the page hid meanwhile
    EXPECT_EQ(list.entryCount(), 2);
    EXPECT_EQ(list.rows()[1], added);
    // The results arrive: a failed one is removed now as the user asked, a
    // shredded one leaves and goes into the history.
    list.onShred(added, 0, 1);
    // The arguments after the item are the succeeded and failed counts. The history then names the
    // file by its original path, not by its name inside the bin.
    list.onShred(binned, 1, 0);
    EXPECT_EQ(list.itemCount(), 0);
    QList<RecordData> records;
    RecordDataStorage::instance()->allRecords(records);
    ASSERT_FALSE(records.isEmpty());
    EXPECT_EQ(records[0].path, "C:\\bin.doc");
    // The store outlives this test, so its record is cleared here for the tests that follow.
    RecordDataStorage::instance()->clearRecords();
}

TEST(ShredList, RowClickTogglesAndRemoveRemoves)
{
    FmVirtualizedListView view;
    FileListAdapter list;
    view.resize(800, 400);
    view.setAdapter(&list);
    list.addItem("/data/a.txt");
    view.show();
    view.notifyDataSetChanged();
    QCoreApplication::processEvents();
    FileDestroyListItem *row = nullptr;
    // The visible widgets include the group header too. The cast gives null for it, so the loop
    // stops at the first real entry, and row stays null if there is none.
    for (QWidget *w : view.visibleWidgets())
        if ((row = qobject_cast<FileDestroyListItem *>(w)))
            break;
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->item()->checked);
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() / 2, row->height() / 2));
    EXPECT_FALSE(row->item()->checked);
    QTest::mouseClick(row->findChild<QPushButton *>("removeBtn"), Qt::LeftButton);
    // The last entry takes its group header with it, so the count drops to 0 and not to 1.
    EXPECT_EQ(list.itemCount(), 0);
}

TEST(ShredHistoryWindow, ShowsNewestFirstAndClears)
{
    QTemporaryDir dir;
    HistoryFile history(dir.path() + "/h.dat");
    RecordDataStorage::instance()->clearRecords();
    RecordDataStorage::instance()->addRecord({"2026-12-01 10:00", "/old/file", 1});
    RecordDataStorage::instance()->addRecord({"2026-12-02 11:00", "/newer/folder", 7});
    RecordDataStorage::instance()->addRecord({"2026-12-03 12:00", "/held.ods", 0, "Not shredded, still in place: busy"});
    FileDestroyRecordDialog dialog;
    ASSERT_EQ(dialog.adapter()->records().size(), 3);
    EXPECT_EQ(dialog.adapter()->records()[1]->path, "/newer/folder");
    // A target that was not shredded says so under its path.
    dialog.show();
    QCoreApplication::processEvents();
    QStringList notes;
    // isVisibleTo asks whether the label is shown within its row, so the answer does not depend on
    // whether the row itself is on screen.
    for (RecordListItem *row : dialog.findChildren<RecordListItem *>())
        if (row->noteLabel()->isVisibleTo(row))
            notes << row->noteLabel()->toolTip();
    EXPECT_EQ(notes, QStringList{"Not shredded, still in place: busy"});
    QTest::mouseClick(dialog.findChild<QPushButton *>("clearBtn"), Qt::LeftButton);
    EXPECT_TRUE(dialog.adapter()->records().isEmpty());
    // Saving runs apart from the click, so the file may be read only after the wait.
    RecordDataStorage::instance()->waitForSave();
    QFile f(dir.path() + "/h.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the carriage return inside the empty array is kept;
    // trimmed() strips only the outer white space.
    EXPECT_EQ(f.readAll().trimmed(), "[\r\n]");
}

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while the QApplication is constructed, so this must be set
    // before it. With offscreen the widgets need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FM_SHRED_VOLUMES", "/nonexistent-fm-shred-volume");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The filter bar's popups driven through QTest on the offscreen platform:
// date presets with a fixed clock, a custom day range that applies only on
// "Ok", custom sizes with units and the ranges "Ok" refuses, the type tree
// with "NoSuffix" first and "Reset", the state radios and the clear button.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "FileTypeMgr.h"
#include "IconButton.h"
#include "MFilter.h"
#include "MFilterPopups.h"
#include "MFilterWidget.h"
#include "MKrintoSDK.h"
#include "MMenu.h"

namespace {

// A bar button with its popup in its menu, opened as the user opens it.
template <typename Popup>
struct Bar {
    MFilter filter;
    MFilterWidget bar;
    Popup *popup = nullptr;
    // Members are built in declaration order, so the spy has to come after filter, which it
    // connects to while being constructed.
    QSignalSpy changes{&filter, &MFilter::dataChange};

    template <typename... Extra>
    explicit Bar(Extra... extra)
    {
        // Extra arguments go in front of the two fixed ones, so Bar<MFilterType> b(&types) builds
        // the popup from &types, &bar and &filter.
        popup = new Popup(extra..., &bar, &filter);
        bar.setPopup(popup);
        bar.resize(120, 51);
        bar.show();
    }
    void open()
    {
        QTest::mouseClick(bar.button(), Qt::LeftButton);
        // The popup fills itself after its update delay; a loaded machine runs timers late.
        QTest::qWait(MFilterPopupBase::kUpdateDelayMs + 300);
    }
    // The default type suits the radios, so child("AllFiles") needs no template argument. A wrong
    // name is recorded as a failure, yet null is still returned and the test goes on.
    template <typename W = QRadioButton>
    W *child(const char *name)
    {
        W *w = popup->template findChild<W *>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Looking up QAbstractButton lets one helper press both radio buttons and push buttons.
    void click(const char *name) { QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton); }
};

// Local time is used here as in the fixed clocks, so the expected seconds agree whatever zone the
// machine runs in.
qint64 midnight(const QDate &d) { return QDateTime(d, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch(); }

} // namespace

// Each preset starts at midnight the given number of days back and ends at the moment of the
// click. With the clock at 10 June 14:00, Past7Days gives 3 June 00:00 to 10 June 14:00. Yesterday
// ends at the click too, not at its own midnight.
TEST(FilterPopups, DatePresetsRunFromLocalMidnightToTheClick)
{
    const QDateTime now(QDate(2025, 6, 10), QTime(14, 0), Qt::LocalTime);
    struct Case {
        const char *radio;
        int days;
    };
    for (const Case c : {Case{"Today", 0}, Case{"Yesterday", -1}, Case{"Past7Days", -7}, Case{"Past30Days", -30}}) {
        // A new bar for each preset starts with an empty filter and a signal count of 0, which the
        // count of 1 below relies on.
        Bar<MFilterDate> b;
        // The clock has to be replaced before the preset is clicked, since the range is expected
        // to end at exactly this time.
        b.popup->setClock([now] { return now; });
        b.open();
        b.click(c.radio);
        EXPECT_EQ(b.filter.dateFrom, midnight(now.date().addDays(c.days))) << c.radio;
        EXPECT_EQ(b.filter.dateTo, now.toSecsSinceEpoch()) << c.radio;
        EXPECT_EQ(b.bar.active(), 1);
        EXPECT_EQ(b.changes.count(), 1);
        EXPECT_TRUE(b.popup->isVisible()) << "presets leave the popup open";
        // A file changed at 14:05 is outside until the preset is chosen again.
        EXPECT_FALSE(b.filter.passes("x.txt", 0, now.toSecsSinceEpoch() + 300, 1));
        b.click("AllFiles");
        EXPECT_EQ(b.filter.dateFrom, 0);
        EXPECT_EQ(b.bar.active(), 0);
    }
}

TEST(FilterPopups, CustomDaysApplyOnlyOnOkAndCoverWholeDays)
{
    Bar<MFilterDate> b;
    b.open();
    b.click("Customize");
    EXPECT_TRUE(b.child<QFrame>("CustomizeFrame")->isVisible());
    const QDate day(2024, 2, 29);
    // Emitting the calendar's own signal stands in for a mouse click on a day cell, whose position
    // depends on the month shown and the style.
    emit b.popup->startCalendar()->clicked(day);
    emit b.popup->endCalendar()->clicked(day);
    EXPECT_EQ(b.child<QPushButton>("datePickBtnStart")->text(), QString("2024.02.29"));
    EXPECT_EQ(b.changes.count(), 0) << "a calendar click applies nothing";
    EXPECT_EQ(b.filter.dateFrom, 0);
    b.click("CustomizeOK");
    // One day picked as both start and end covers all of it: 29 February from 00:00:00 to
    // 23:59:59.
    EXPECT_EQ(b.filter.dateFrom, midnight(day));
    EXPECT_EQ(b.filter.dateTo, QDateTime(day, QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(b.changes.count(), 1);
    EXPECT_EQ(b.bar.active(), 1);
    EXPECT_FALSE(b.bar.popupMenu()->isVisible()) << "Ok closes the popup";
    // An end before the start applies nothing and says why.
    b.open();
    b.click("Customize");
    // Only the start moves, to 3 March. The end is expected to still be 29 February from the range
    // applied before, which puts it ahead of the start.
    emit b.popup->startCalendar()->clicked(day.addDays(3));
    b.click("CustomizeOK");
    EXPECT_EQ(b.filter.dateFrom, midnight(day));
    // The count stays at the 1 from the first Ok, so the refused range neither changed the filter
    // nor signalled.
    EXPECT_EQ(b.changes.count(), 1);
    EXPECT_FALSE(b.child<QLabel>("DateError")->text().isEmpty());
    EXPECT_TRUE(b.child<QLabel>("DateError")->isVisible());
}

TEST(FilterPopups, CustomSizesWithUnitsAndTheRangesOkRefuses)
{
    // Unit indexes count in steps of 1024: 0 is KB, 1 is MB and 2 is GB, so "5" with 0 is 5120 and
    // "3" with 2 is 3221225472. The fields from and to are compared only when stored is true;
    // refused rows just fill them with 0.
    struct Case {
        const char *begin;
        int beginUnit;
        const char *end;
        int endUnit;
        bool stored;
        quint64 from, to;
    };
    const Case cases[] = {
        {"0", 0, "1", 1, true, 0, 1048576},
        {"", 0, "1", 1, true, 0, 1048576},       // an empty lower bound is 0
        {"5", 0, "5", 0, true, 5120, 5120},      // an exact size
        {" 2 ", 1, "3", 2, true, 2097152, 3221225472ULL},
        {"0", 0, "", 1, false, 0, 0},            // no upper bound
        {"0", 0, "lots", 1, false, 0, 0},        // not a number
        {"1", 0, "0", 2, false, 0, 0},           // upper bound 0
        {"2", 1, "1", 1, false, 0, 0},           // upper below lower
        {"-1", 0, "3", 1, false, 0, 0},          // minus sign
        {"1", 0, "-3", 1, false, 0, 0},
        {"1", 0, "99999999999", 2, false, 0, 0}, // beyond 64 bits
    };
    for (const Case &c : cases) {
        Bar<MFilterSize> b;
        b.open();
        // Less1MB puts 0 to 1048576 in force, the values a refused row must leave untouched.
        b.click("Less1MB"); // a range in force before
        // Dropping the preset's own signal makes the counts below measure Ok alone. The first two
        // rows store the same range as the preset and still expect one signal.
        b.changes.clear();
        b.click("SizeCustomize");
        // setText puts the text in without key events or a validator check, so even "lots" and
        // "-1" reach the test that Ok makes.
        b.popup->beginEdit()->setText(QString::fromLatin1(c.begin));
        b.popup->beginUnit()->setCurrentIndex(c.beginUnit);
        b.popup->endEdit()->setText(QString::fromLatin1(c.end));
        b.popup->endUnit()->setCurrentIndex(c.endUnit);
        b.click("CustomizeOK");
        if (c.stored) {
            EXPECT_EQ(b.filter.sizeFrom, c.from) << c.begin << " " << c.end;
            EXPECT_EQ(b.filter.sizeTo, c.to) << c.begin << " " << c.end;
            EXPECT_EQ(b.changes.count(), 1);
            EXPECT_FALSE(b.bar.popupMenu()->isVisible());
        } else {
            EXPECT_EQ(b.filter.sizeFrom, 0u) << c.begin << " " << c.end << ": the former range stays";
            EXPECT_EQ(b.filter.sizeTo, 1048576u) << c.begin << " " << c.end;
            EXPECT_EQ(b.changes.count(), 0) << c.begin << " " << c.end;
            EXPECT_TRUE(b.popup->errorLabel()->isVisible()) << c.begin << " " << c.end;
            EXPECT_FALSE(b.popup->errorLabel()->text().isEmpty());
        }
    }
}

TEST(FilterPopups, CustomizePrefillsFromThePresetInForce)
{
    struct Case {
        const char *preset;
        const char *unit;
        const char *begin;
    };
    // The upper field is expected to read 1024 for all four presets, so the table has no column
    // for it; both unit boxes share the one unit.
    for (const Case c : {Case{"AllFiles", "KB", "0"}, Case{"Less1MB", "KB", "0"}, Case{"Size100MB_1GB", "MB", "1"},
                         Case{"Greater1GB", "GB", "1"}}) {
        Bar<MFilterSize> b;
        b.open();
        b.click(c.preset);
        b.click("SizeCustomize");
        EXPECT_EQ(b.popup->beginUnit()->currentText(), QString(c.unit)) << c.preset;
        EXPECT_EQ(b.popup->endUnit()->currentText(), QString(c.unit)) << c.preset;
        EXPECT_EQ(b.popup->beginEdit()->text(), QString(c.begin)) << c.preset;
        EXPECT_EQ(b.popup->endEdit()->text(), QString("1024")) << c.preset;
    }
}

TEST(FilterPopups, TypeTreePutsNoSuffixFirstAndResetClears)
{
    // Declared before the bar so that it outlives the popup, which is given its address.
    FileTypeMgr types;
    QStringList names{"a.jpg", "b.jpg", "c.png", "README", "Makefile", "d.docx"};
    MFileID id = 1;
    // MFileInfo takes a pointer to the name, so the loop runs over the list's own strings by
    // reference instead of over copies that end with each pass.
    for (QString &n : names) {
        MFileInfo info;
        info.name = &n;
        types.addFile(info, id++);
    }
    Bar<MFilterType> b(&types);
    b.open();
    QTreeWidget *tree = b.popup->tree();
    QTreeWidgetItem *image = nullptr, *noSuffix = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        // This row is recognised by its stored key, because its visible text ends in a count.
        // Image is matched by the start of its text for the same reason.
        if (top->data(0, Qt::UserRole).toString() == "NoSuffix")
            noSuffix = top;
        if (top->text(0).startsWith(types.categoryText(types.categoryNode(FileExtIconMgr::Image))))
            image = top;
    }
    ASSERT_NE(image, nullptr);
    ASSERT_NE(noSuffix, nullptr);
    // The "first" in the test's name concerns the suffix list that Ok writes; in the tree the No
    // Suffix row comes after Image.
    EXPECT_LT(tree->indexOfTopLevelItem(image), tree->indexOfTopLevelItem(noSuffix));
    // The two files are README and Makefile, the names without a dot.
    EXPECT_EQ(noSuffix->text(0), types.categoryText(types.categoryNode(FileExtIconMgr::NoSuffix)) + " (2)");
    // The children are suffixes, not files: jpg with two files and png with one.
    ASSERT_EQ(image->childCount(), 2);
    QTreeWidgetItem *jpg = image->child(0);
    EXPECT_EQ(jpg->text(0), QString("jpg (2)"));
    // Open Image, tick jpg, then the No Suffix category, each with a click on its row.
    tree->expandItem(image);
    // The state is set on the item and the row is then clicked, so the popup meets the new state
    // through a mouse event. The row has a rectangle to click only while Image is expanded.
    jpg->setCheckState(0, Qt::Checked);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(jpg).center());
    EXPECT_EQ(image->checkState(0), Qt::PartiallyChecked);
    noSuffix->setCheckState(0, Qt::Checked);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(noSuffix).center());
    b.click("Ok");
    // NoSuffix leads although jpg was ticked earlier. The order matters, because the pass test
    // honours NoSuffix only as the first entry.
    EXPECT_EQ(b.filter.suffixList, QStringList({"NoSuffix", "jpg"}));
    EXPECT_EQ(b.bar.active(), 1);
    EXPECT_EQ(b.changes.count(), 1);
    EXPECT_FALSE(b.bar.popupMenu()->isVisible());
    EXPECT_TRUE(b.filter.passes("README", 0, 0, 1));
    EXPECT_FALSE(b.filter.passes("c.png", 0, 0, 1));
    // Opening again shows the choice (the tree is built anew); "Reset"
    // clears it and stays open.
    b.open();
    const QString imageText = types.categoryText(types.categoryNode(FileExtIconMgr::Image));
    // The items found earlier went away with the old tree, so the rows have to be looked up again
    // before their states are read.
    QTreeWidgetItem *image2 = nullptr, *noSuffix2 = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = tree->topLevelItem(i);
        if (top->data(0, Qt::UserRole).toString() == imageText)
            image2 = top;
        if (top->data(0, Qt::UserRole).toString() == "NoSuffix")
            noSuffix2 = top;
    }
    ASSERT_NE(image2, nullptr);
    ASSERT_NE(noSuffix2, nullptr);
    EXPECT_EQ(image2->checkState(0), Qt::PartiallyChecked);
    EXPECT_EQ(noSuffix2->checkState(0), Qt::Checked);
    // The button that resets has the object name "Cancel". It clears the suffix list, signals once
    // more and leaves the menu open, unlike Ok.
    b.click("Cancel");
    EXPECT_TRUE(b.filter.suffixList.isEmpty());
    EXPECT_EQ(b.bar.active(), 0);
    EXPECT_EQ(b.changes.count(), 2);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        EXPECT_EQ(tree->topLevelItem(i)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(b.bar.popupMenu()->isVisible());
}

TEST(FilterPopups, StateRadiosAndTheClearButton)
{
    Bar<MFilterState> b;
    b.open();
    EXPECT_TRUE(b.bar.button()->isChecked()) << "the open popup shows its button checked";
    b.click("DeleteRadio");
    // State 1 keeps deleted files and 2 keeps existing ones; 0 means no choice.
    EXPECT_EQ(b.filter.state, 1);
    EXPECT_EQ(b.bar.active(), 1);
    EXPECT_TRUE(b.bar.clearButtonContainer()->isVisible());
    b.click("ExistRadio");
    EXPECT_EQ(b.filter.state, 2);
    // The radios leave the popup open, so the menu is hidden by hand, which must also uncheck the
    // bar button.
    b.bar.popupMenu()->hide();
    EXPECT_FALSE(b.bar.button()->isChecked());
    QTest::mouseClick(b.bar.clearButton(), Qt::LeftButton);
    EXPECT_EQ(b.filter.state, 0);
    EXPECT_EQ(b.bar.active(), 0);
    EXPECT_FALSE(b.bar.clearButtonContainer()->isVisible());
    // One signal for each radio and one for the clear button.
    EXPECT_EQ(b.changes.count(), 3);
    b.open();
    EXPECT_TRUE(b.bar.button()->isChecked());
    EXPECT_TRUE(b.child("AllFiles")->isChecked()) << "the cleared state shows at the next opening";
}

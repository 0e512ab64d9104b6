// The file list adapter over a real engine scan: the Size header's three
// clicks, names ignoring case, cells of folders and files, and a tick on a
// partly checked box reported after its two queued hops.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "FmRecyclerMultiColumnListView.h"
#include "FmTestSupport.h"
#include "FoundRecords.h"
#include "MElidedLabel.h"
#include "MFileListAdapter.h"
#include "MScanResultPane.h"
#include "QtHelper.h"
#include "ResultFixture.h"

using namespace resulttest;

namespace {

struct List {
    FileSystemMgr all;
    FmRecyclerMultiColumnListView view;
    MFileListAdapter *adapter = nullptr;

    explicit List(const Scanned &s)
    {
        for (MFileID id : s.ids)
            AddWithAncestors(&all, s.fm, id);
        view.setHeader(new FileListHeader(&view));
        adapter = new MFileListAdapter(&view);
        view.resize(1000, 600);
        view.setAdapter(adapter);
        for (int c = 0; c < 5; ++c)
            view.header()->setColumnWidth(c, 180, false);
        view.show();
        adapter->setManager(&all);
    }
    QStringList shownNames()
    {
        QStringList names;
        for (int r = 0; r < adapter->rowCount(); ++r)
            names << all.nodeName(adapter->nodeAt(r));
        return names;
    }
    // A click on a column title, as the user makes it.
    void clickHeader(int column)
    {
        MultiColumnListHeader *h = view.header();
        const QPoint at(h->columnLeft(column) + 20, h->height() / 2);
        QTest::mouseClick(h, Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
};

} // namespace

TEST(FileList, SizeHeaderCyclesFoldersFirstThenDescendingThenTheFolderOrder)
{
    REQUIRE_SCAN(s);
    List l(s);
    FileNodeFT *sizes = l.all.nodeById(s.ids.value("/sizes"));
    ASSERT_NE(sizes, nullptr);
    l.adapter->setFolder(sizes);
    const QStringList own = l.shownNames();
    ASSERT_EQ(own.size(), 5);
    struct Step {
        int clicks;
        QStringList folders; // in either order at the given place
        QStringList files;
        bool foldersFirst;
    };
    const Step steps[] = {{1, {"alpha", "inner"}, {"tiny.bin", "mid.bin", "big.bin"}, true},
                          {2, {"alpha", "inner"}, {"big.bin", "mid.bin", "tiny.bin"}, false}};
    for (const Step &st : steps) {
        l.clickHeader(1);
        EXPECT_EQ(l.adapter->sortColumn(), 1);
        EXPECT_EQ(l.adapter->sortOrder(), st.clicks);
        const QStringList shown = l.shownNames();
        const QStringList head = shown.mid(0, 2), tail = shown.mid(3);
        if (st.foldersFirst) {
            EXPECT_EQ(QSet<QString>(head.begin(), head.end()), QSet<QString>(st.folders.begin(), st.folders.end()));
            EXPECT_EQ(shown.mid(2), st.files) << shown.join(' ').toStdString();
        } else {
            EXPECT_EQ(shown.mid(0, 3), st.files) << shown.join(' ').toStdString();
            const QStringList last = shown.mid(3);
            EXPECT_EQ(QSet<QString>(last.begin(), last.end()), QSet<QString>(st.folders.begin(), st.folders.end()));
        }
    }
    l.clickHeader(1);
    EXPECT_EQ(l.adapter->sortColumn(), -1);
    EXPECT_EQ(l.shownNames(), own) << "the third click restores the folder's own order";
    // Cells: a folder's size is "-", a file's size and times are shown.
    l.view.relayout();
    for (const RowHolder &h : l.view.rowHolders()) {
        FileNodeFT *n = l.adapter->nodeAt(h.row);
        const QString size = qobject_cast<QLabel *>(h.cells[1])->text();
        if (n->isFolder)
            EXPECT_EQ(size, QString("-"));
        else
            EXPECT_NE(size, QString("-"));
        EXPECT_TRUE(qobject_cast<QLabel *>(h.cells[3])->text().contains(QRegExp("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")));
        EXPECT_TRUE(qobject_cast<QLabel *>(h.cells[4])->text().endsWith("/sizes/" + l.all.nodeName(n)));
    }
}

TEST(FileList, NamesSortIgnoringCaseAndSortingTwiceDoesNothing)
{
    REQUIRE_SCAN(s);
    List l(s);
    l.adapter->setFolder(l.all.nodeById(s.ids.value("/names")));
    ASSERT_EQ(l.adapter->rowCount(), 3);
    l.adapter->sortByColumn(0, 1);
    const QStringList shown = l.shownNames();
    EXPECT_EQ(QSet<QString>({shown[0], shown[1]}), QSet<QString>({"A", "a"}));
    EXPECT_EQ(shown[2], QString("b"));
    l.adapter->sortByColumn(0, 2);
    EXPECT_EQ(l.shownNames().first(), QString("b"));
    // A new row of a sorted folder appears after the sorted rows.
    FileNodeFT *names = l.all.nodeById(s.ids.value("/names"));
    FileNodeFT *extra = l.all.addNode(s.ids.value("/names"), s.ids.value("/sizes/tiny.bin"));
    l.adapter->refresh();
    ASSERT_EQ(l.adapter->rowCount(), 4);
    EXPECT_EQ(l.adapter->nodeAt(3), extra);
    names->children->removeAll(extra);
}

TEST(FileList, TickingAPartlyCheckedBoxReportsCheckedAfterTwoHops)
{
    REQUIRE_SCAN(s);
    List l(s);
    FileNodeFT *sizes = l.all.nodeById(s.ids.value("/sizes"));
    l.adapter->setFolder(sizes);
    QTest::qWait(50); // the view's deferred update settles
    ASSERT_FALSE(l.adapter->rowRecords().isEmpty());
    const MFileListAdapter::RowRecord rec = l.adapter->rowRecords().first();
    ASSERT_TRUE(rec.node->isFolder);
    rec.node->checkState = Qt::PartiallyChecked;
    l.adapter->refreshCheckStates();
    ASSERT_EQ(rec.firstCell->checkBox()->checkState(), Qt::PartiallyChecked);
    QSignalSpy spy(l.adapter, &MFileListAdapter::checkStateChanged);
    QTest::mouseClick(rec.firstCell->checkBox(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0) << "nothing inside the box's own signal";
    // The cell's hop, then the adapter's (a loaded machine may take longer than one turn).
    fmtest::WaitFor([&] { return spy.count() > 0; }, 5000);
    QTest::qWait(20);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].value<FileNodeFT *>(), rec.node);
    EXPECT_EQ(spy[0][1].value<Qt::CheckState>(), Qt::Checked);
    EXPECT_EQ(rec.node->checkState, Qt::PartiallyChecked) << "the adapter never changes a node";
    // The highlighted row counts among the rows on screen only while it is bound.
    l.adapter->setCurrentNode(rec.node);
    l.view.relayout();
    EXPECT_EQ(l.adapter->currentRow(), 0);
    FileNodeFT stranger;
    l.adapter->setCurrentNode(&stranger);
    EXPECT_EQ(l.adapter->currentRow(), -1);
}

namespace {

// Names and the name-only mark of a tiny folder, read through the adapter's key reader.
QHash<MFileID, QPair<QString, bool>> &nameOnlyRecords()
{
    static QHash<MFileID, QPair<QString, bool>> r;
    return r;
}

void nameOnlyKeys(const FileNodeFT *node, MRowKeys *out)
{
    const auto it = nameOnlyRecords().constFind(node->fileId);
    if (it == nameOnlyRecords().constEnd())
        return;
    out->name = &it->first;
    out->size = 4096;
    out->nameOnly = it->second;
}

class NameOnlyTree : public FileSystemMgr {
public:
    const QString &nodeName(FileNodeFT *node) override
    {
        static const QString none;
        const auto it = node ? nameOnlyRecords().constFind(node->fileId) : nameOnlyRecords().constEnd();
        return it == nameOnlyRecords().constEnd() ? none : it->first;
    }
};

} // namespace

// A file the engine lists by name only (its data was not found) does not look
// like an ordinary file: its row has a faded icon, a grey name and a tooltip
// that says why; the cells, reused for another folder, lose the mark again.
TEST(FileList, AFileListedByNameOnlyIsMarkedAndSaysWhy)
{
    nameOnlyRecords() = {{0x8101, {"folder", false}}, {0x8102, {"ghost.docx", true}}, {0x8103, {"whole.docx", false}}};
    NameOnlyTree tree;
    FileNodeFT *folder = tree.addNode(0, 0x8101);
    folder->isFolder = true;
    tree.addNode(0x8101, 0x8102);
    tree.addNode(0x8101, 0x8103);
    FmRecyclerMultiColumnListView view;
    view.setHeader(new FileListHeader(&view));
    auto *adapter = new MFileListAdapter(&view);
    adapter->setRowKeyReader(&nameOnlyKeys);
    view.resize(1000, 600);
    view.setAdapter(adapter);
    for (int c = 0; c < 5; ++c)
        view.header()->setColumnWidth(c, 180, false);
    view.show();
    adapter->setManager(&tree);
    adapter->setFolder(folder);
    QTest::qWait(50);
    QHash<QString, ItemFirstColumn *> cells;
    for (const MFileListAdapter::RowRecord &r : adapter->rowRecords())
        cells.insert(tree.nodeName(r.node), r.firstCell);
    ASSERT_TRUE(cells.value("ghost.docx") && cells.value("whole.docx"));
    EXPECT_TRUE(cells.value("ghost.docx")->toolTip().contains("Only the name of this file was found"))
        << cells.value("ghost.docx")->toolTip().toStdString();
    EXPECT_TRUE(cells.value("ghost.docx")->nameLabel()->styleSheet().contains("#AAAAAA"));
    EXPECT_TRUE(cells.value("whole.docx")->toolTip().isEmpty());
    EXPECT_TRUE(cells.value("whole.docx")->nameLabel()->styleSheet().isEmpty());
    // Every row of the folder made whole: the reused cells carry no mark.
    nameOnlyRecords()[0x8102].second = false;
    adapter->setFolder(nullptr);
    adapter->setFolder(folder);
    QTest::qWait(50);
    ASSERT_EQ(adapter->rowRecords().size(), 2);
    for (const MFileListAdapter::RowRecord &r : adapter->rowRecords())
        EXPECT_TRUE(r.firstCell->toolTip().isEmpty()) << tree.nodeName(r.node).toStdString();
}


namespace {
struct LookAlike {
    const char *first, *second;
};
} // namespace

// Beside the open preview pane the name column is at its minimum: names that
// differ only at their start, only at their end, or at both are still told
// apart, since a name is cut in its middle and keeps both ends.
TEST(FileList, LookAlikeNamesStayApartInTheNarrowestNameColumn)
{
    const LookAlike pairs[] = {
        {"IMG-20240101-WA0001 holiday at the lake.jpg", "IMG_20240101-WA0001 holiday at the lake.JPG"},
        {"a-team quarterly report for the board, final.pdf", "b-team quarterly report for the board, final.pdf"},
        {"Scanned tax statement of the year 2024 page 1.pdf", "Scanned tax statement of the year 2024 page 2.pdf"},
    };
    resulttest::FoundRecordTree tree;
    FileNodeFT *folder = tree.add(0, 0x8201, {"folder", "D:/folder"}, true);
    MFileID id = 0x8210;
    for (const LookAlike &p : pairs)
        for (const char *name : {p.first, p.second})
            tree.add(0x8201, ++id, {QString::fromUtf8(name), "D:/folder/" + QString::fromUtf8(name), 4096});
    FmRecyclerMultiColumnListView view;
    view.setStyleSheet(QtHelper::LoadStyleSheets({QStringLiteral("://qss/base.qss")}));
    view.setHeader(new FileListHeader(&view));
    auto *adapter = new MFileListAdapter(&view);
    adapter->setRowKeyReader(&resulttest::FoundRecordKeys);
    view.setAdapter(adapter);
    view.setColumnsFitWidth(true);
    view.setFirstColumnMinimum(MScanResultPane::kNameColumnMinimum);
    const int wanted[] = {200, 80, 140, 140, 520};
    for (int c = 0; c < 5; ++c)
        view.header()->setColumnWidth(c, wanted[c], true);
    // The list between the trees and the open pane of a window at its normal size.
    view.resize(520, 600);
    view.show();
    adapter->setManager(&tree);
    adapter->setFolder(folder);
    view.relayout();
    QTest::qWait(50);
    ASSERT_EQ(view.header()->columnWidth(0), MScanResultPane::kNameColumnMinimum) << "not the narrowest column";
    QHash<QString, MElidedLabel *> labels;
    for (const MFileListAdapter::RowRecord &r : adapter->rowRecords())
        labels.insert(tree.nodeName(r.node), r.firstCell->nameLabel());
    for (const LookAlike &p : pairs) {
        const QString first = QString::fromUtf8(p.first), second = QString::fromUtf8(p.second);
        SCOPED_TRACE(first.toStdString());
        ASSERT_TRUE(labels.value(first) && labels.value(second));
        const QString a = labels.value(first)->shownText(), b = labels.value(second)->shownText();
        EXPECT_NE(a, first) << "too wide a column to show the case";
        EXPECT_NE(a, b);
        for (const auto &[shown, whole] : {std::pair{a, first}, std::pair{b, second}}) {
            EXPECT_EQ(shown.left(4), whole.left(4)) << shown.toStdString();
            EXPECT_EQ(shown.right(5), whole.right(5)) << shown.toStdString();
        }
    }
}

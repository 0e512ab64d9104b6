// The recycling views driven on the offscreen platform: widgets exist only for
// what is on screen however long the list, scrolling reuses them, the header
// sorts, resizes and cuts a title it has no room for, and each view calls its
// adapter in the documented order.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QHelpEvent>
#include <QtMath>

#include <gtest/gtest.h>

#include "FmIconViewLayout.h"
#include "FmRecyclerIconView.h"
#include "FmRecyclerListView.h"
#include "FmRecyclerMultiColumnListView.h"
#include "FmRecyclerTreeView.h"
#include "FmResources.h"
#include "ViewTestAdapters.h"

using namespace viewtest;

// Readable failure messages for texts and call logs.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
// Both overloads stand in the global namespace, next to the Qt types they print, because gtest
// finds PrintTo by argument-dependent lookup; inside the anonymous namespace below they would not
// be picked up.
void PrintTo(const QStringList &l, std::ostream *os) { *os << l.join(" | ").toStdString(); }

namespace {

// The explicit pass for DeferredDelete is needed because processEvents(), called outside a running
// event loop, leaves deleteLater() requests pending. Without it, widgets already given up would
// still be found as children and counted. The last pass handles whatever those deletions posted.
void Settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Delivers the event synchronously, so a test can check its effect on the next line. A move has no
// button of its own and carries the held ones in buttons; for a release the callers pass NoButton
// there, since the left button is already up.
void SendMouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent ev(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// Counts the real child widgets instead of trusting rowHolders(), so a container dropped from the
// view's list but still alive shows up as a difference.
int LiveContainers(FmRecyclerMultiColumnListView *view)
{
    return view->contentWidget()->findChildren<ListViewItemContainer *>(QString(), Qt::FindDirectChildrenOnly).size();
}

// A file-list-like table: 1,000,000 rows of 32 pixels, five columns, in a
// view 600 pixels high.
struct Table {
    // The row count comes from each test. The widths add up to 200 + 80 + 140 + 140 + 520 = 1080,
    // so all five columns fit into the 1200 pixels of the view.
    Table(int rows, bool fileHeader = false) : adapter(rows)
    {
        view.resize(1200, 600);
        if (fileHeader)
            view.setHeader(new FileListHeader(&view));
        view.setAdapter(&adapter);
        const int widths[] = {200, 80, 140, 140, 520};
        // With false as the last argument the header does not announce the change, so the
        // relayout() below is what brings the rows in line with these widths.
        for (int c = 0; c < 5; ++c)
            view.header()->setColumnWidth(c, widths[c], false);
        view.show();
        view.relayout();
        Settle();
    }
    QScrollBar *bar() { return view.scrollArea()->verticalScrollBar(); }
    FmRecyclerMultiColumnListView view;
    TableAdapter adapter;
};

TEST(MultiColumnListView, AMillionRowsKeepAtMostTwentyContainersAnywhere)
{
    Table t(1000000);
    // Whole rows that fit, plus one row cut at the top and one at the bottom. Even if the scroll
    // area took all 600 pixels, this gives 600 / 32 + 2 = 18 + 2 = 20.
    const int budget = t.view.scrollArea()->height() / 32 + 2;
    ASSERT_LE(budget, 20);
    struct Place {
        const char *name;
        double fraction;
    };
    for (const Place &p : {Place{"top", 0.0}, Place{"middle", 0.5}, Place{"end", 1.0}}) {
        t.bar()->setValue(int(t.bar()->maximum() * p.fraction));
        Settle();
        const QList<RowHolder> &rows = t.view.rowHolders();
        EXPECT_LE(rows.size(), 20) << p.name;
        // The lower bound keeps a view that holds hardly any rows from passing. It is loose
        // because the content ends with 40 pixels below the last row, which cost about a row at
        // the end position.
        EXPECT_GE(rows.size(), budget - 3) << p.name;
        EXPECT_EQ(LiveContainers(&t.view), rows.size()) << p.name;
        // Cells are counted by the adapter as it creates and destroys them, so this also catches
        // cells that outlive their container or are made twice.
        EXPECT_EQ(t.adapter.liveCells, rows.size() * 5) << p.name;
        // The scroll bar works in pixels of the whole list, 32 for each row. The content is
        // 1000000 * 32 + 40 = 32000040 pixels high, far more than Qt lets a widget be (16777215),
        // so positions cannot simply come from one full-height child.
        EXPECT_EQ(rows.first().row, t.bar()->value() / 32) << p.name;
        for (int i = 1; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].row, rows[i - 1].row + 1) << p.name;
    }
    // The last row is reachable, shown inside the viewport with its own text.
    const RowHolder &last = t.view.rowHolders().last();
    // The loop ended with the bar at its maximum, and that position is what these checks look at.
    EXPECT_EQ(last.row, 999999);
    EXPECT_LE(last.container->geometry().bottom(), t.view.scrollArea()->viewport()->height());
    // Correct geometry alone is not enough: a container lying outside its parent's rectangle would
    // still report it but have an empty visible region.
    EXPECT_FALSE(last.container->visibleRegion().isEmpty()) << "painted, not clipped away";
    EXPECT_EQ(static_cast<QLabel *>(last.cells[1])->text(), QString("r999999 c1"));
}

TEST(MultiColumnListView, ScrollingOneRowRebindsExactlyOneRow)
{
    Table t(1000000);
    const int before = t.view.rowHolders().size();
    // Kept as a pointer so the check below can compare identity: the same widget must turn up at
    // the other end of the list.
    ListViewItemContainer *top = t.view.rowHolders().first().container;
    // Drops the calls made while the table was built, so the next take() holds just those caused
    // by the scroll.
    t.adapter.log.take();
    t.bar()->setValue(32);
    Settle();
    const QStringList calls = t.adapter.log.take();
    const int last = t.view.rowHolders().last().row;
    // The full list is compared, so a createRowCells or destroyCell would fail it too. One row
    // leaves at the top and one enters at the bottom, hence a single bind.
    EXPECT_EQ(calls, (QStringList{"rowCount", "startRebuildList", QString("bindRowCells %1").arg(last), "onLayoutEnd"}));
    EXPECT_EQ(t.view.rowHolders().size(), before);
    EXPECT_EQ(t.view.rowHolders().last().container, top) << "the topmost container is taken over";
    EXPECT_EQ(static_cast<QLabel *>(t.view.rowHolders().last().cells[0])->text(), QString("r%1 c0").arg(last));
}

TEST(MultiColumnListView, FewRowsMakeExactlyThatManyContainers)
{
    for (int rows : {0, 1, 5}) {
        Table t(rows);
        EXPECT_EQ(t.view.rowHolders().size(), rows);
        EXPECT_EQ(LiveContainers(&t.view), rows);
        // The log runs from the construction of the adapter, through setAdapter(), the first show
        // and an explicit relayout(), so this also proves that none of these steps built a row
        // twice.
        EXPECT_EQ(t.adapter.log.count("createRowCells"), rows);
        // Five rows give 5 * 32 + 40 = 200 pixels and one row gives 72, but an empty list has no
        // height at all: the extra 40 go away with the rows.
        EXPECT_EQ(t.view.contentHeight(), rows ? rows * 32 + 40 : 0);
        EXPECT_TRUE(t.view.header()->isVisible()) << "the header shows its columns even without rows";
    }
}

TEST(MultiColumnListView, DeferredUpdatesCoalesceIntoOneRelayout)
{
    Table t(50);
    t.adapter.log.take();
    t.view.notifyUpdate();
    t.view.notifyUpdate();
    EXPECT_TRUE(t.adapter.log.lines.isEmpty()) << "nothing before the event loop runs";
    Settle();
    EXPECT_EQ(t.adapter.log.count("startRebuildList"), 1);
    // A shrinking list drops its rows through destroyCell.
    t.adapter.setRows(0);
    // Taken after setRows() so that the counts below belong to the relayout alone.
    t.adapter.log.take();
    t.view.relayout();
    Settle();
    // With no rows the view skips the rebuild callback altogether, yet it still has to give back
    // the cells it holds.
    EXPECT_EQ(t.adapter.log.count("startRebuildList"), 0);
    EXPECT_GT(t.adapter.log.count("destroyCell"), 0);
    EXPECT_EQ(t.adapter.liveCells, 0);
    EXPECT_EQ(LiveContainers(&t.view), 0);
}

// Loads a resource and scales it to 16 by 16 so it can be compared pixel by pixel with what the
// header returns from sortIconFor(). A path that cannot be loaded yields a null image.
QImage Picture(const char *path)
{
    FmInitResources();
    return QPixmap(path).scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
}

TEST(MultiColumnListView, HeaderClicksCycleTheSortOrder)
{
    Table t(1000, true);
    auto *header = static_cast<FileListHeader *>(t.view.header());
    const QImage neutral = Picture(":/images/list_header_sort.png");
    const QImage down = Picture(":/images/list_header_sort_desc_ord.png");
    const QImage up = Picture(":/images/list_header_sort_asce_ord.png");
    ASSERT_FALSE(neutral.isNull());
    // Also fails when both pictures are missing, since two null images compare equal; otherwise
    // the checks below could pass with nothing drawn.
    ASSERT_NE(down, up);
    // Clicks the middle of the column, away from the boundaries where a press would start a
    // resize. The move comes first so the header knows what lies under the pointer, and Settle()
    // runs the update that the adapter's sortByColumn() merely requests.
    auto click = [&](int column) {
        const QPoint at(header->columnLeft(column) + header->columnWidth(column) / 2, 20);
        SendMouse(header, QEvent::MouseMove, at, Qt::NoButton);
        SendMouse(header, QEvent::MouseButtonPress, at, Qt::LeftButton);
        SendMouse(header, QEvent::MouseButtonRelease, at, Qt::NoButton);
        Settle();
    };
    struct Step {
        int column;
        int order;          // the clicked column's order afterwards
        const QImage *icon; // the picture next to its title
    };
    // Repeated clicks on one column go 0, 1, 2 and back to 0. The fifth step leaves column 0 at
    // order 1 and goes to column 2, which starts at 1 itself and does not continue from the other
    // column's state.
    const Step steps[] = {{0, 1, &down}, {0, 2, &up}, {0, 0, &neutral}, {0, 1, &down}, {2, 1, &down}};
    for (const Step &s : steps) {
        click(s.column);
        EXPECT_EQ(header->sortOrder(s.column), s.order);
        EXPECT_EQ(header->sortIconFor(s.column).toImage(), *s.icon) << s.column << " " << s.order;
        EXPECT_EQ(t.adapter.sorts.last(), qMakePair(s.column, s.order));
    }
    EXPECT_EQ(header->sortIconFor(0).toImage(), neutral) << "the previously sorted column shows the neutral picture";
    // The last column never reacts.
    const int sorts = t.adapter.sorts.size();
    click(4);
    EXPECT_EQ(t.adapter.sorts.size(), sorts);
    EXPECT_EQ(header->sortColumn(), 2);
    // Sorting descending re-binds the rows: the first row now shows the last record.
    EXPECT_EQ(static_cast<QLabel *>(t.view.rowHolders().first().cells[1])->text(), QString("r0 c1"));
    click(2);
    EXPECT_EQ(static_cast<QLabel *>(t.view.rowHolders().first().cells[1])->text(), QString("r999 c1"));
}

// Fitted into a narrow view (the scan window's list beside the preview
// pane), the columns shrink in proportion; the first one, which holds the
// names, keeps its minimum, so names are still told apart.
TEST(MultiColumnListView, FittedIntoLittleRoomTheFirstColumnKeepsItsMinimum)
{
    Table t(20);
    MultiColumnListHeader *header = t.view.header();
    // Set by the owner (a change it notifies): the widths the fit starts from.
    const int wanted[] = {210, 80, 140, 140, 520};
    for (int c = 0; c < 5; ++c)
        header->setColumnWidth(c, wanted[c], true);
    t.view.setColumnsFitWidth(true);
    t.view.resize(420, 600);
    t.view.relayout();
    Settle();
    // The wanted widths add up to 1090, so plain proportion leaves the first column about 210 *
    // 420 / 1090 = 80 pixels. If it were 150 or more, the minimum of 180 set next would prove
    // little.
    ASSERT_LT(header->columnWidth(0), 150) << "the view is not narrow enough to show the case";
    t.view.setFirstColumnMinimum(180);
    Settle();
    EXPECT_EQ(header->columnWidth(0), 180);
    int total = 0;
    for (int c = 0; c < 5; ++c) {
        // Shrinking stops at a floor of 48 pixels for the middle columns and 80 for the last one;
        // the first column is already checked above.
        EXPECT_GE(header->columnWidth(c), c == 4 ? 80 : 48) << c;
        total += header->columnWidth(c);
    }
    // The bound allows 144 pixels beyond the view, so it is no test of an exact fit. It catches
    // columns that stayed at their wanted widths: 180 + 80 + 140 + 140 + 520 = 1060 would be far
    // too much.
    EXPECT_LE(total, t.view.scrollArea()->width() + 48 * 3) << "the other columns gave the first its room";
    // A minimum above the wanted width is no reason to widen the column.
    t.view.setFirstColumnMinimum(400);
    Settle();
    // The minimum in force is the smaller of the one asked for and the wanted width, here 210 and
    // not 400.
    EXPECT_EQ(header->columnWidth(0), 210);
    // With room for all, every column has what it wants.
    t.view.setFirstColumnMinimum(180);
    t.view.resize(1400, 600);
    t.view.relayout();
    Settle();
    // This also proves that fitting works from the wanted widths and not from the shrunken ones,
    // which would otherwise be lost after the first narrow layout. The loop leaves the last column
    // out.
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(header->columnWidth(c), wanted[c]) << c;
}

TEST(MultiColumnListView, DraggingABoundaryResizesDownToEighty)
{
    Table t(100);
    MultiColumnListHeader *header = t.view.header();
    // With the fixture's widths this is 200 + 80 = 280.
    const int boundary = header->columnLeft(1) + header->columnWidth(1); // right edge of column 1
    struct Probe {
        int dx;
        bool over;
    };
    // The grip is four pixels wide and not symmetric: offsets -2 to 1 count as over the boundary,
    // -3 and 2 do not. The two values on each side pin down both edges.
    for (const Probe &p : {Probe{-3, false}, Probe{-2, true}, Probe{1, true}, Probe{2, false}}) {
        SendMouse(header, QEvent::MouseMove, QPoint(boundary + p.dx, 20), Qt::NoButton);
        EXPECT_EQ(header->isOverBoundary(), p.over) << p.dx;
    }
    // The pointer has to rest on the boundary before the press, because the last probe above left
    // it just outside.
    SendMouse(header, QEvent::MouseMove, QPoint(boundary, 20), Qt::NoButton);
    SendMouse(header, QEvent::MouseButtonPress, QPoint(boundary, 20), Qt::LeftButton);
    SendMouse(header, QEvent::MouseMove, QPoint(boundary + 50, 20), Qt::LeftButton);
    // The drag adds its distance to the width at the press: 80 + 50 = 130.
    EXPECT_EQ(header->columnWidth(1), 130);
    // Thirty pixels left of the column's own left edge would mean a width of -30, so this shows
    // the clamp to 80 and not an ordinary small width.
    SendMouse(header, QEvent::MouseMove, QPoint(header->columnLeft(1) - 30, 20), Qt::LeftButton);
    SendMouse(header, QEvent::MouseButtonRelease, QPoint(header->columnLeft(1) - 30, 20), Qt::NoButton);
    EXPECT_EQ(header->columnWidth(1), 80);
    Settle();
    // The cells follow the new width.
    const RowHolder &row = t.view.rowHolders().first();
    // Two column widths plus an inset of 12 put the third cell at 292, so column 1 must have
    // reached the rows with its clamped 80.
    EXPECT_EQ(row.cells[2]->x(), 200 + 80 + 12);
}

// A column narrower than its title and sort indicator: the title first gives
// up part of its indent, then is cut with "…" and says itself whole where the
// user points; the indicator's drawn part never leaves the column.
TEST(MultiColumnListView, ANarrowColumnCutsItsTitleAndKeepsItsSortIndicator)
{
    Table t(10, true);
    auto *header = static_cast<FileListHeader *>(t.view.header());
    const QString title = QString::fromUtf8("Erstellungsdatum");
    header->setColumnTitles({"Name", "Größe", title, "Change Date", "Path"});
    // Measured with the header's own font, because text widths differ between machines; the case
    // widths below are all derived from it. Rounded up so that a fraction of a pixel does not
    // count as room.
    const int text = qCeil(QFontMetricsF(MultiColumnListHeader::listFont()).horizontalAdvance(title));
    const int mark = header->sortMarkRect(2).width();
    ASSERT_GT(mark, 0);
    ASSERT_LE(mark, 16);
    const int need = text + 4 + mark + 1; // title, gap, indicator, right margin
    const struct {
        const char *what;
        int width;
        bool whole;
    } cases[] = {{"room to spare", need + 40, true},
                 {"a cramped column", need + 6, true},
                 {"a narrow one", need - 10, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        header->setColumnWidth(2, c.width, true);
        Settle();
        const QRect column(header->columnLeft(2), 0, header->columnWidth(2), header->height());
        EXPECT_TRUE(column.contains(header->sortMarkRect(2)));
        // The tooltip is shared by the whole application, so one left from before would be taken
        // for this column's answer.
        QToolTip::hideText();
        QHelpEvent hover(QEvent::ToolTip, column.center(), header->mapToGlobal(column.center()));
        QApplication::sendEvent(header, &hover);
        const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        if (c.whole) {
            EXPECT_EQ(header->shownTitle(2), title);
            EXPECT_TRUE(tip.isEmpty()) << qPrintable(tip);
        } else {
            const QString shown = header->shownTitle(2);
            // Checks the form of the cut text and not its length, which depends on the font: a
            // beginning of the title followed by the one-character ellipsis that chopped(1)
            // removes.
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…")) && title.startsWith(shown.chopped(1))) << qPrintable(shown);
            EXPECT_EQ(tip, title);
        }
    }
}

TEST(MultiColumnListView, PressingARowMovesTheHighlight)
{
    Table t(100);
    const QList<RowHolder> &rows = t.view.rowHolders();
    SendMouse(rows[3].container, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(t.adapter.current, 3);
    // current is a row of the list, while currentRow() is a position among the held rows. They
    // agree here because the list is not scrolled and its first held row is row 0.
    EXPECT_EQ(t.adapter.currentRow(), 3);
    SendMouse(rows[5].container, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton);
    EXPECT_EQ(t.adapter.log.count("clicked"), 2);
    EXPECT_EQ(t.adapter.currentRow(), 5);
}

// ---------------------------------------------------------------- icon grid

struct Grid {
    // Tiles of 160 with gaps of 10 repeat every 170 pixels. In a width of 600 three of them take 3
    // * 160 + 2 * 10 = 500, and a fourth would need 670.
    explicit Grid(int count, QSize viewSize = QSize(600, 700)) : adapter(count, QSize(160, 160))
    {
        view.resize(viewSize);
        view.setSpacing(10, QMargins(0, 0, 0, 0));
        view.show();
        view.setAdapter(&adapter);
        Settle();
    }
    FmRecyclerIconView view;
    GridAdapter adapter;
};

TEST(IconView, AMillionItemsHoldOnlyTheVisibleRowsPlusOne)
{
    Grid g(1000000);
    ASSERT_EQ(g.view.columns(), 3);
    // A division rounded up: (700 + 169) / 170 = 5 rows. With one more row for a cut one the limit
    // below is 3 * 6 = 18 widgets.
    const int visibleRows = (700 + 169) / 170;
    for (double f : {0.0, 0.37, 0.5, 1.0}) {
        g.view.verticalScrollBar()->setValue(int(g.view.verticalScrollBar()->maximum() * f));
        Settle();
        EXPECT_LE(g.view.itemWidgetCount(), 3 * (visibleRows + 1)) << f;
        EXPECT_EQ(g.adapter.liveWidgets, g.view.itemWidgetCount()) << f;
    }
    // At the end the last item is held.
    QTest::qWait(150);
    bool lastShown = false;
    for (QWidget *w : g.view.findChildren<QWidget *>("tile"))
        lastShown |= w->property("index").toInt() == 999999;
    EXPECT_TRUE(lastShown);
}

TEST(IconView, TwoFullRebindRequestsWithinTheDelayBindOnce)
{
    Grid g(1000000);
    // Lets the binding that follows the first layout happen now, so that it is not counted with
    // the requested ones.
    QTest::qWait(150);
    g.adapter.log.take();
    // The waits may last longer on a busy machine, so what may have happened
    // by each check is judged by the time that really passed.
    QElapsedTimer sinceFirst;
    sinceFirst.start();
    g.view.notifyAllItemsChanged();
    QTest::qWait(50);
    const int boundBeforeSecond = g.adapter.log.count("bind");
    // The second half excuses a slow machine: a binding is accepted at this point if 100 ms have
    // really gone by.
    EXPECT_TRUE(boundBeforeSecond == 0 || sinceFirst.elapsed() >= 100) << "bound before 100 ms";
    QElapsedTimer sinceLast;
    sinceLast.start();
    g.view.notifyAllItemsChanged();
    QTest::qWait(60);
    // On an idle machine this is about 110 ms after the first request but 60 ms after the second.
    // A delay that was not restarted would already have bound at 100 ms; a restarted one binds at
    // about 150.
    EXPECT_TRUE(g.adapter.log.count("bind") == boundBeforeSecond || sinceLast.elapsed() >= 100)
        << "100 ms after the last request, not the first";
    QTest::qWait(100);
    // Each held widget is bound once. Two separate rounds after the second request would give
    // twice the number.
    EXPECT_EQ(g.adapter.log.count("bind") - boundBeforeSecond, g.view.itemWidgetCount())
        << "one binding for the requests within the delay";
    // Bound from the last index to the first.
    const QStringList binds = g.adapter.log.take();
    // The view is still at the top, so the held indexes start at 0 and end at the widget count
    // minus one.
    EXPECT_EQ(binds.first(), QString("bind %1").arg(g.view.itemWidgetCount() - 1));
    EXPECT_EQ(binds.last(), QString("bind 0"));
}

TEST(IconView, ATopEdgeInTheGapSkipsTheRowAbove)
{
    Grid g(100);
    // Row 0 covers pixels 0 to 159 and row 1 starts at 170, so at 165 nothing of row 0 is left to
    // see. Dividing by the pitch alone gives 165 / 170 = 0 and would keep it.
    g.view.verticalScrollBar()->setValue(165); // inside the 10-pixel gap below row 0
    Settle();
    QTest::qWait(150);
    int lowest = INT_MAX;
    for (QWidget *w : g.view.findChildren<QWidget *>("tile"))
        lowest = qMin(lowest, w->property("index").toInt());
    // The first item of row 1, with three columns.
    EXPECT_EQ(lowest, 3);
    // notifyItemChanged outside the held range calls nothing; inside binds at once.
    g.adapter.log.take();
    g.view.notifyItemChanged(0);
    g.view.notifyItemChanged(99);
    EXPECT_TRUE(g.adapter.log.lines.isEmpty());
    g.view.notifyItemChanged(4);
    // There is no wait before this check: a single item is bound inside the call, unlike the
    // delayed binding of all items.
    EXPECT_EQ(g.adapter.log.take(), QStringList{"bind 4"});
}

TEST(IconView, FewerItemsThanARowLeaveNoScrollBar)
{
    Grid g(2);
    EXPECT_EQ(g.view.rows(), 1);
    // One row is just the tile height; the gap of 10 belongs between rows and is not added after
    // the last.
    EXPECT_EQ(g.view.contentSize().height(), 160);
    EXPECT_FALSE(g.view.verticalScrollBar()->isVisible());
    EXPECT_EQ(g.view.itemWidgetCount(), 2);
}

// ---------------------------------------------------------------- tree

TEST(TreeView, AHundredThousandRowsMakeWidgetsForVisibleRowsOnly)
{
    TreeAdapter adapter;
    // The fields are caption, picture, count, expanded and children, as the adapter's fill() reads
    // them. A count of -1 leaves the number out of the caption.
    auto *top = new TreeAdapter::Node{"Volume", {}, 99999, true, {}};
    adapter.root.children << top;
    for (int i = 0; i < 99999; ++i)
        top->children << new TreeAdapter::Node{QString("Folder %1").arg(i), {}, -1, false, {}};
    FmRecyclerTreeView view;
    view.resize(300, 600);
    view.show();
    view.setAdapter(&adapter);
    Settle();
    ASSERT_EQ(view.visibleRowCount(), 100000);
    // The adapter's row height of 34 plus its spacing of 2. The limit below becomes 594 / 36 + 2 =
    // 16 + 2 = 18 widgets.
    const int pitch = 36;
    const int most = (600 - 6) / pitch + 2;
    for (double f : {0.0, 0.5, 1.0}) {
        view.verticalScrollBar()->setValue(int(view.verticalScrollBar()->maximum() * f));
        Settle();
        EXPECT_LE(view.rowWidgetCount(), most) << f;
        EXPECT_EQ(adapter.liveWidgets, view.rowWidgetCount()) << f;
    }
    // Collapsing the top row through its handle leaves one row.
    view.verticalScrollBar()->setValue(0);
    Settle();
    QAbstractButton *collapse = nullptr;
    // Each row has a collapse and an expand handle, and the visible one matches its state. Row 0
    // is expanded, so the visible button with index 0 is the collapse handle.
    for (QAbstractButton *b : view.contentWidget()->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->property("item_index").toInt() == 0)
            collapse = b;
    ASSERT_NE(collapse, nullptr);
    adapter.log.take();
    collapse->click();
    Settle();
    // The row is 0, and the 1 is true for the collapse handle. The rest of the log comes from the
    // relayout that follows.
    EXPECT_EQ(adapter.log.lines.first(), QString("toggle 0 1"));
    EXPECT_EQ(view.visibleRowCount(), 1);
    EXPECT_EQ(view.rowWidgetCount(), 1);
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
}

TEST(TreeView, ATreeTallerThanAnyWidgetReachesItsLastRow)
{
    // 500,000 rows of 36 pixels: 18,000,000 pixels of content, above the largest
    // size a widget may be given as its fixed size.
    TreeAdapter adapter;
    for (int i = 0; i < 500000; ++i)
        adapter.root.children << new TreeAdapter::Node{QString("Folder %1").arg(i), {}, -1, false, {}};
    FmRecyclerTreeView view;
    view.resize(300, 600);
    view.show();
    view.setAdapter(&adapter);
    Settle();
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    Settle();
    QWidget *last = nullptr;
    int lastRow = -1;
    // Finds the row widgets through their caption labels and asks the view which row each one
    // shows, keeping the highest. If none is found lastRow stays -1, and the ASSERT below stops
    // before last is used.
    for (QLabel *caption : view.contentWidget()->findChildren<QLabel *>("caption")) {
        const int row = view.rowOfWidget(caption->parentWidget());
        if (row > lastRow) {
            lastRow = row;
            last = caption->parentWidget();
        }
    }
    ASSERT_EQ(lastRow, 499999);
    EXPECT_EQ(last->findChild<QLabel *>("caption")->text(), QString("Folder 499999"));
    // At this depth a position counted from the top of the tree would be near 18000000, so the
    // view has to place rows relative to a smaller parent; a row outside that parent would be
    // clipped.
    EXPECT_TRUE(view.contentWidget()->rect().contains(last->geometry())) << "inside its parent, so it is painted";
    EXPECT_FALSE(last->visibleRegion().isEmpty());
    EXPECT_LE(view.rowWidgetCount(), (600 - 6) / 36 + 2);
}

// ---------------------------------------------------------------- call order

TEST(CallOrder, EachViewCallsItsAdapterInTheDocumentedOrder)
{
    {   // icon grid: 7 items in a 600 x 400 grid of 3 columns
        FmRecyclerIconView view;
        view.resize(600, 400);
        view.setSpacing(10, QMargins());
        view.show();
        GridAdapter a(7, QSize(160, 160)), b(3, QSize(160, 160));
        view.setAdapter(&a);
        // The exact sequence matters, repeated questions included. No bind appears yet because it
        // waits for the delay, and the items come last to first once that has passed.
        QStringList expected{"itemSize", "itemCount", "itemSize", "itemCount"};
        for (int i = 0; i < 7; ++i)
            expected << QString("create %1").arg(i);
        expected << "itemSize";
        EXPECT_EQ(a.log.take(), expected);
        QTest::qWait(150);
        QStringList binds;
        for (int i = 6; i >= 0; --i)
            binds << QString("bind %1").arg(i);
        EXPECT_EQ(a.log.take(), binds);
        // The first adapter stays for the life of the view: another one, nullptr or the same one
        // again is ignored without a single call to either adapter.
        view.setAdapter(&b);
        view.setAdapter(nullptr);
        view.setAdapter(&a);
        EXPECT_TRUE(b.log.lines.isEmpty());
        EXPECT_TRUE(a.log.lines.isEmpty());
        EXPECT_EQ(view.adapter(), &a);
    }
    {   // strip: 120-pixel items, 10 apart, in 400 pixels: 4 visible
        FmRecyclerListView view;
        view.resize(400, 120);
        view.setLayoutParams(10, 1);
        GridAdapter a(20, QSize(120, 120)), b(3, QSize(120, 120));
        // Without this the strip's items would stay blank, as the logs below contain no bind
        // calls: its contents have to be set on creation.
        a.fillOnCreate = true;
        view.setAdapter(&a);
        // Items start at 0, 130, 260 and 390, so the fourth still shows 10 of its pixels within
        // the 400.
        EXPECT_EQ(a.log.take(), (QStringList{"itemCount", "itemSize", "itemCount", "create 0", "create 1", "create 2",
                                             "create 3", "itemSize"}));
        view.setAdapter(&b);
        EXPECT_TRUE(b.log.lines.isEmpty());
        // Scrolling to item 5 aligns its far end: items 2..5 visible, 4 and 5 new.
        view.scrollToItem(5);
        // Item 5 ends at 130 * 6 - 10 = 770, and taking off the viewport's 400 gives 370. Item 2
        // spans 260 to 379 and is therefore still partly visible.
        EXPECT_EQ(view.scrollOffset(), 130 * 6 - 10 - 400);
        EXPECT_EQ(a.log.take(), (QStringList{"itemCount", "create 4", "create 5", "itemSize"}));
    }
    {   // multi-column: 3 rows
        FmRecyclerMultiColumnListView view;
        view.resize(1200, 600);
        TableAdapter a(3), b(3);
        view.setAdapter(&a);
        QStringList expected{"columnTitles", "headerHeight", "rowCount",      "rowHeight",
                             "columnCount",  "headerHeight", "bottomPadding", "cellMargins",
                             "headerTextMargins", "rowCount", "startRebuildList"};
        for (int r = 0; r < 3; ++r) {
            // The column count is asked before each cell and once more to end the loop, so a row
            // of five cells logs it six times.
            expected << QString("createRowCells %1").arg(r) << "columnCount";
            for (int c = 0; c < 5; ++c)
                expected << QString("createCell %1 %2").arg(r).arg(c) << "columnCount";
        }
        expected << "onLayoutEnd";
        EXPECT_EQ(a.log.take(), expected);
        view.setAdapter(&b);
        EXPECT_TRUE(b.log.lines.isEmpty());
        EXPECT_EQ(view.adapter(), &a);
    }
    {   // tree: two top-level rows, the first expanded with one child
        TreeAdapter a, b;
        auto *one = new TreeAdapter::Node{"One", {}, -1, true, {}};
        one->children << new TreeAdapter::Node{"Child", {}, -1, false, {}};
        a.root.children << one << new TreeAdapter::Node{"Two", {}, -1, false, {}};
        FmRecyclerTreeView view;
        view.resize(300, 400);
        view.show();
        view.setAdapter(&a);
        QStringList expected{"requestUpdate", "handleSize", "handleSpacing", "rowSpacing", "rowHeight",
                             "contentMargins", "forEachVisibleRow"};
        // Rows are numbered from the top down through the expanded nodes: One, Child, Two. All
        // widgets and handles are created first, then depth and state are asked in a second pass.
        for (int r = 0; r < 3; ++r)
            expected << QString("create %1").arg(r) << "createHandle collapse" << "createHandle expand";
        for (int r = 0; r < 3; ++r)
            expected << QString("depth %1").arg(r) << QString("expandState %1").arg(r);
        EXPECT_EQ(a.log.take(), expected);
        view.setAdapter(&b);
        EXPECT_TRUE(b.log.lines.isEmpty());
        EXPECT_EQ(view.adapter(), &a);
    }
}

TEST(IconViewLayout, WrapsWidgetsIntoRowsByWidth)
{
    QWidget host;
    auto *layout = new FmIconViewLayout(&host);
    for (int i = 0; i < 3; ++i) {
        auto *w = new QWidget(&host);
        w->resize(100, 50);
        layout->addWidget(w);
    }
    struct Case {
        int width;
        int height;
    };
    // A widget joins a row only while some width remains beyond it: 301 holds three of 100, but
    // exactly 300 wraps the third. At 99, less than one widget, each still gets its own row,
    // giving 3 * 50 = 150.
    for (const Case c : {Case{250, 100}, Case{301, 50}, Case{300, 100}, Case{99, 150}})
        EXPECT_EQ(layout->heightForWidth(c.width), c.height) << c.width;
    layout->setGeometry(QRect(0, 0, 250, 100));
    EXPECT_EQ(layout->itemAt(2)->widget()->pos(), QPoint(0, 50));
    // Qt walks a layout by calling itemAt() with rising indexes until it gets nullptr, so an index
    // past the end must return that.
    EXPECT_EQ(layout->itemAt(5), nullptr);
}

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication is constructed, which is when Qt picks its platform
    // plugin. The application object in turn must exist before a test creates a widget or pixmap.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

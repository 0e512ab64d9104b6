// The virtualized list, the nine-piece pixmap and hover shadow, the flow
// layout with the questions panel and its help link, and the tab page base,
// as real widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <unistd.h>

#include "AppGlobals.h"
#include "FlowLayout.h"
#include "FmRecyclerViewBase.h"
#include "FmTestSupport.h"
#include "FmVirtualizedListView.h"
#include "HelpLink.h"
#include "MFun.h"
#include "MLanguage.h"
#include "NinePatchPixmap.h"
#include "QuestAndAnswer.h"
#include "TabPageBase.h"
#include "WidgetShadow.h"

namespace {

// ---------------------------------------------------------------- virtualized list

struct Item {
    // Identifies the item across changes of the list, when its index may shift.
    qint64 key;
    int height;
    int spacing;
};

// Serves items from a plain list that the tests edit directly, and records what the view asks for.
// Editing `items` does not tell the view; the test has to call one of its notify methods
// afterwards.
class ItemAdapter : public QObject, public FmVirtualizedListViewAdapter {
public:
    QList<Item> items;
    QMargins margins;
    int countCalls = 0;
    int created = 0;
    int refreshed = 0;
    QElapsedTimer clock;
    QList<qint64> relayoutTimes; // ms on the clock at each itemCount()
    QHash<QWidget *, int> boundIndex;

    int itemCount() override
    {
        // The times stand for relayouts, on the footing that one relayout asks for the count once.
        // The clock is invalid until a test starts it, so earlier calls are counted but leave no
        // time.
        ++countCalls;
        if (clock.isValid())
            relayoutTimes.append(clock.elapsed());
        return items.size();
    }
    int itemHeight(int i) override { return items[i].height; }
    int spacingAfter(int i) override { return items[i].spacing; }
    qint64 itemKey(int i) override { return items[i].key; }
    QWidget *createItemWidget(int i, QWidget *parent) override
    {
        // The index is recorded here as well as in bindItemWidget, so a widget has an entry
        // whether or not the view binds it after creating it.
        ++created;
        auto *w = new QWidget(parent);
        w->setProperty("key", items[i].key);
        boundIndex.insert(w, i);
        return w;
    }
    QMargins contentMargins() override { return margins; }
    void bindItemWidget(QWidget *w, int i) override
    {
        w->setProperty("key", items[i].key);
        boundIndex.insert(w, i);
    }
    void refreshItemWidget(QWidget *, int) override { ++refreshed; }
};

// The keys run on from firstKey, so 60 items get 1 to 60 and a test can add keys such as 1000
// without a clash.
QList<Item> Uniform(int n, int height, int spacing, qint64 firstKey = 1)
{
    QList<Item> items;
    for (int i = 0; i < n; ++i)
        items.append({firstKey + i, height, spacing});
    return items;
}

void ShowList(FmVirtualizedListView &view, int viewportHeight)
{
    // Without a frame the viewport is as high as the widget, which lets the tests give pixel
    // positions; the last check here confirms it.
    view.setFrameShape(QFrame::NoFrame);
    view.resize(300, viewportHeight);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.viewport()->height(), viewportHeight);
}

TEST(VirtualizedList, VisibleWidgetsStayWithTheirKeysWhenItemsAreInsertedAbove)
{
    ItemAdapter adapter;
    adapter.items = Uniform(60, 30, 5);
    FmVirtualizedListView view;
    ShowList(view, 300);
    view.setAdapter(&adapter);
    // Items start 35 pixels apart, so 700 is the top of index 20, which has key 21. The viewport
    // ends at 1000, and index 28, starting at 980, is the last one on screen.
    view.verticalScrollBar()->setValue(700);
    QApplication::processEvents();
    QHash<qint64, QWidget *> before;
    const QList<qint64> keysBefore = view.visibleKeys();
    for (int i = 0; i < keysBefore.size(); ++i)
        before.insert(keysBefore[i], view.visibleWidgets()[i]);
    ASSERT_FALSE(before.isEmpty());

    // Two items of 40 + 5 pixels go in above: the visible ones move down 90 pixels.
    adapter.items.insert(0, {1000, 40, 5});
    adapter.items.insert(0, {1001, 40, 5});
    // Taken just before the relayout, so that the difference at the end holds the widgets of this
    // one change.
    const int createdBefore = adapter.created;
    view.notifyDataSetChanged();

    const QList<qint64> keysAfter = view.visibleKeys();
    const QList<QWidget *> widgetsAfter = view.visibleWidgets();
    int fresh = 0;
    // Each visible widget must agree with the list in key, bound index and place. A key that was
    // visible before must also still have the very same widget, although its index has grown by
    // two.
    for (int j = 0; j < keysAfter.size(); ++j) {
        const int index = view.firstVisibleIndex() + j;
        EXPECT_EQ(adapter.items[index].key, keysAfter[j]);
        EXPECT_EQ(widgetsAfter[j]->property("key").toLongLong(), keysAfter[j]);
        EXPECT_EQ(adapter.boundIndex.value(widgetsAfter[j]), index) << "rebound with its new index";
        if (before.contains(keysAfter[j]))
            EXPECT_EQ(widgetsAfter[j], before.value(keysAfter[j])) << "key " << keysAfter[j];
        else
            ++fresh;
        // Placed at its item's span.
        int y = 0;
        // The expected top is the sum of heights and gaps of the items above; the margins are zero
        // in this test.
        for (int i = 0; i < index; ++i)
            y += adapter.items[i].height + adapter.items[i].spacing;
        EXPECT_EQ(widgetsAfter[j]->geometry(), QRect(0, y, view.viewport()->width(), adapter.items[index].height));
    }
    // With the bar still at 700, the content that used to lie from 610 on is on screen, so items
    // from above the old view come in. Without such items the next check would compare zero with
    // zero.
    EXPECT_GT(fresh, 0);
    EXPECT_EQ(adapter.created - createdBefore, fresh) << "only keys new on screen get widgets";
}

TEST(VirtualizedList, VisibilityAtTheViewportEdges)
{
    // Viewport 100 pixels high.
    const struct {
        const char *what;
        QList<Item> items;
        int scroll;
        QList<qint64> visible;
    } cases[] = {
        {"top at the viewport bottom", {{1, 100, 0}, {2, 50, 0}, {3, 50, 0}}, 0, {1}},
        {"bottom at the viewport top", {{1, 50, 0}, {2, 50, 0}, {3, 100, 0}, {4, 100, 0}}, 100, {3}},
        {"item covering the viewport", {{1, 40, 0}, {2, 300, 0}, {3, 40, 0}}, 100, {2}},
        {"gaps count", {{1, 45, 10}, {2, 45, 10}, {3, 45, 0}}, 0, {1, 2}},
        {"margins count", {{1, 50, 0}, {2, 50, 0}, {3, 50, 0}}, 0, {1}},
    };
    // An item that only touches an edge is not visible. In the first case item 2 starts at 100,
    // just where the viewport ends; in the second, item 2 ends at 100, just where it begins. With
    // gaps the third item starts at 110, while without them it would start at 90 and show. The top
    // margin of 60 moves the second item from 50 to 110, out of view.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ItemAdapter adapter;
        adapter.items = c.items;
        // The margin is chosen by the case's title, so the two strings have to stay the same.
        if (QString(c.what) == "margins count")
            adapter.margins = QMargins(0, 60, 0, 0);
        FmVirtualizedListView view;
        ShowList(view, 100);
        view.setAdapter(&adapter);
        view.verticalScrollBar()->setValue(c.scroll);
        QApplication::processEvents();
        EXPECT_EQ(view.visibleKeys(), c.visible);
    }
}

TEST(VirtualizedList, EmptyListHasMarginsOnlyAndNoWidgets)
{
    ItemAdapter adapter;
    adapter.margins = QMargins(4, 7, 4, 9);
    FmVirtualizedListView view;
    ShowList(view, 200);
    view.setAdapter(&adapter);
    // The top and bottom margins alone, 7 + 9; three items of 20 pixels add 60 to that further
    // down.
    EXPECT_EQ(view.contentWidget()->height(), 16);
    EXPECT_TRUE(view.visibleWidgets().isEmpty());
    EXPECT_EQ(view.firstVisibleIndex(), -1);
    view.refreshVisibleItems();
    EXPECT_EQ(adapter.refreshed, 0);

    // Items that go away take their widgets with them.
    adapter.items = Uniform(3, 20, 0);
    view.notifyDataSetChanged();
    EXPECT_EQ(view.visibleWidgets().size(), 3);
    EXPECT_EQ(view.contentWidget()->height(), 16 + 60);
    view.refreshVisibleItems();
    EXPECT_EQ(adapter.refreshed, 3);
    QPointer<QWidget> gone = view.visibleWidgets().first();
    adapter.items.clear();
    view.notifyDataSetChanged();
    EXPECT_TRUE(view.visibleWidgets().isEmpty());
    // The view drops the widget from its list at once, but the object itself goes with a deferred
    // delete. No event loop runs here to carry that out, so it is sent by hand before the QPointer
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST(VirtualizedList, DeferredChangesCoalesceIntoOneRelayout)
{
    ItemAdapter adapter;
    adapter.items = Uniform(5, 20, 0);
    FmVirtualizedListView view;
    ShowList(view, 200);
    view.setAdapter(&adapter);
    adapter.relayoutTimes.clear();
    // Started right before the first notice and after setAdapter, so the times count from that
    // notice and the first layout is not among them.
    adapter.clock.start();
    view.notifyDataSetChangedLater();
    QTest::qWait(50);
    view.notifyDataSetChangedLater();
    QTest::qWait(30);
    // The waits may last longer on a busy machine; a relayout that came
    // meanwhile still has to have come 100 ms after the first change or later.
    for (const qint64 at : adapter.relayoutTimes)
        EXPECT_GE(at, 100) << "relayout before 100 ms";
    // Long enough for a delay that begins at the second notice too: the test asks for one
    // relayout, not before 100 ms, and leaves open which notice the delay counts from.
    QTest::qWait(300);
    ASSERT_EQ(adapter.relayoutTimes.size(), 1);
    EXPECT_GE(adapter.relayoutTimes.first(), 100);
}

// ---------------------------------------------------------------- nine-piece pixmap

// A 60 x 60 picture whose nine pieces (corners 20 x 20) each have a colour of their own.
QPixmap NinePieces()
{
    // Integer division gives each pixel its column and row of 0, 1 or 2. The column sets red and
    // the row sets green, to 40, 120 or 200, so a colour read back names its piece. PieceColour
    // must use the same formula.
    QImage image(60, 60, QImage::Format_ARGB32);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixel(x, y, qRgb(40 + 80 * (x / 20), 40 + 80 * (y / 20), 200));
    return QPixmap::fromImage(image);
}

QRgb PieceColour(int column, int row) { return qRgb(40 + 80 * column, 40 + 80 * row, 200); }

TEST(NinePatch, CornersKeepTheirSizeAndSmallTargetsSkipEdges)
{
    NinePatchPixmap nine;
    ASSERT_TRUE(nine.setPixmap(NinePieces(), 20, 20));
    const struct {
        QSize target;
        // Each piece has a single colour, so stretching cannot change it and exact comparison
        // works. In the 30 x 30 target the corners cover 0 to 19 and 10 to 29 on both axes; all
        // four meet at (15, 15), where the bottom right one must win, which fixes the order of
        // drawing.
        QList<QPair<QPoint, QPoint>> expected; // target pixel, piece (column, row)
        QList<QPoint> absentPieces;
    } cases[] = {
        // 30 x 30: the four corners overlap; no edge or centre piece.
        {{30, 30},
         {{{5, 5}, {0, 0}}, {{25, 5}, {2, 0}}, {{5, 25}, {0, 2}}, {{25, 25}, {2, 2}}, {{15, 15}, {2, 2}}},
         {{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}},
        // 100 x 80: edges stretch along one axis, the centre in both.
        {{100, 80},
         {{{0, 0}, {0, 0}}, {{19, 19}, {0, 0}}, {{50, 5}, {1, 0}}, {{99, 0}, {2, 0}}, {{5, 40}, {0, 1}},
          {{50, 40}, {1, 1}}, {{95, 40}, {2, 1}}, {{5, 75}, {0, 2}}, {{50, 75}, {1, 2}}, {{80, 60}, {2, 2}}},
         {}},
        // 40 x 100: no room between the corners across, the sides still stretch down.
        {{40, 100}, {{{5, 50}, {0, 1}}, {{35, 50}, {2, 1}}, {{5, 95}, {0, 2}}}, {{1, 0}, {1, 1}, {1, 2}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("%1x%2").arg(c.target.width()).arg(c.target.height()).toStdString());
        // Leaves a transparent rim of 10 pixels around the target, in which the pixel at (5, 5)
        // shows whether drawing went past the edge.
        QImage canvas(c.target.width() + 20, c.target.height() + 20, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            // The painter has its own block so that it has finished with the canvas before pixels
            // are read.
            QPainter p(&canvas);
            ASSERT_TRUE(nine.draw(&p, QRect(QPoint(10, 10), c.target)));
        }
        for (const auto &e : c.expected)
            EXPECT_EQ(canvas.pixel(e.first + QPoint(10, 10)), PieceColour(e.second.x(), e.second.y()))
                << e.first.x() << "," << e.first.y();
        EXPECT_EQ(canvas.pixel(5, 5), qRgba(0, 0, 0, 0)) << "painted outside the target";
        for (const QPoint &piece : c.absentPieces)
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x)
                    ASSERT_NE(canvas.pixel(x, y), PieceColour(piece.x(), piece.y())) << x << "," << y;
    }
}

TEST(NinePatch, RefusesCornersLargerThanTheImageAndEmptyTargets)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("pieces.png");
    ASSERT_TRUE(NinePieces().save(file));
    NinePatchPixmap nine;
    // The canvas is not filled, because only the return values matter here.
    QImage canvas(50, 50, QImage::Format_ARGB32);
    QPainter p(&canvas);
    EXPECT_FALSE(nine.draw(&p, QRect(0, 0, 40, 40))) << "nothing loaded";
    EXPECT_TRUE(nine.load(file, 20, 20));
    EXPECT_TRUE(nine.draw(&p, QRect(0, 0, 40, 40)));
    EXPECT_FALSE(nine.draw(nullptr, QRect(0, 0, 40, 40)));
    EXPECT_FALSE(nine.draw(&p, QRect(0, 0, 0, 40)));
    // 61 is one more than the picture's 60 pixels. A refused load also discards the picture loaded
    // before, so the draw call that worked above now fails.
    EXPECT_FALSE(nine.load(file, 61, 20));
    EXPECT_TRUE(nine.pixmap().isNull());
    EXPECT_FALSE(nine.draw(&p, QRect(0, 0, 40, 40)));
    // Corners of 1 x 1 would suit a picture of almost any size, so the missing file is what makes
    // this fail.
    EXPECT_FALSE(nine.load(dir.filePath("missing.png"), 1, 1));
    EXPECT_FALSE(nine.setPixmap(QPixmap(), 0, 0));
    EXPECT_FALSE(nine.setPixmap(NinePieces(), 20, 70));
}

TEST(WidgetShadowTest, SelectedKeepsTheHoverShadowAfterThePointerLeaves)
{
    QWidget host;
    host.resize(200, 140);
    auto *shadow = new WidgetShadow(&host);
    shadow->setGeometry(10, 10, 180, 120);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QImage normal = shadow->grab().toImage();
    // The events are sent straight to the widget, so the result does not depend on where a real
    // pointer is.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(shadow, &enter);
    EXPECT_TRUE(shadow->showsHoverShadow());
    const QImage hovered = shadow->grab().toImage();
    // Fatal, because the picture comparisons below would prove nothing if both shadows looked the
    // same.
    ASSERT_NE(hovered, normal) << "the two shadows look alike";
    QApplication::sendEvent(shadow, &leave);
    EXPECT_FALSE(shadow->showsHoverShadow());
    EXPECT_EQ(shadow->grab().toImage(), normal);

    shadow->setSelected(true);
    QApplication::sendEvent(shadow, &enter);
    QApplication::sendEvent(shadow, &leave);
    EXPECT_TRUE(shadow->showsHoverShadow());
    EXPECT_EQ(shadow->grab().toImage(), hovered);
    // The pointer has left by now, so nothing but the selection was holding the hover shadow.
    shadow->setSelected(false);
    EXPECT_EQ(shadow->grab().toImage(), normal);
}

// ---------------------------------------------------------------- flow layout and questions

class SizedButton : public QPushButton {
public:
    // The fixed size hint makes the layout's arithmetic independent of font, style and caption.
    SizedButton(int width, QWidget *parent) : QPushButton(parent), m_width(width) {}
    QSize sizeHint() const override { return QSize(m_width, 30); }

private:
    int m_width;
};

TEST(FlowLayoutTest, PlacesTwoRowsAndKeepsMoreAfterTheLastThatFits)
{
    const QRect hidden;
    const struct {
        const char *what;
        QSize panel;
        QList<int> widths;
        QList<QRect> expected; // null rectangle: hidden
        // The trailing button follows the last one shown at a distance of 9 pixels, while
        // questions are 10 apart: 150 + 9 = 159 beside a question, 30 + 9 = 39 at the start of a
        // second row. It is 60 wide, so after two questions it would end at 319 + 60 = 379, which
        // fits 400 but not 330.
        QRect more;
    } cases[] = {
        {"wraps to a second row", {330, 80}, {150, 150, 150},
         {{0, 0, 150, 30}, {160, 0, 150, 30}, {0, 40, 150, 30}}, {159, 40, 60, 30}},
        {"one row at 69 pixels", {330, 69}, {150, 150, 150},
         {{0, 0, 150, 30}, hidden, hidden}, {159, 0, 60, 30}},
        {"more beside the last question that fits", {400, 69}, {150, 150, 150},
         {{0, 0, 150, 30}, {160, 0, 150, 30}, hidden}, {319, 0, 60, 30}},
        {"a button wider than the panel", {330, 80}, {400, 100},
         {hidden, hidden}, {0, 0, 60, 30}},
        {"more takes the place of the last button", {330, 80}, {150, 150, 150, 150},
         {{0, 0, 150, 30}, {160, 0, 150, 30}, {0, 40, 150, 30}, hidden}, {159, 40, 60, 30}},
        {"more starts the row of a dropped button", {330, 80}, {150, 150, 400},
         {{0, 0, 150, 30}, {160, 0, 150, 30}, hidden}, {0, 39, 60, 30}},
        {"more starts a free second row", {330, 80}, {150, 150},
         {{0, 0, 150, 30}, {160, 0, 150, 30}}, {0, 39, 60, 30}},
        {"too low for anything", {330, 20}, {100}, {hidden}, hidden},
    };
    // A second row needs 40 + 30 = 70 pixels, so 69 leaves one. With four buttons in 330 x 80 the
    // fourth would fit at x 160, but "more" would not fit behind it, so the fourth is hidden and
    // "more" goes beside the third. A question too wide for the panel also hides those after it:
    // in the case of 400 and 100 neither shows.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget panel;
        auto *layout = new FlowLayout(&panel);
        layout->setContentsMargins(0, 0, 0, 0);
        QList<QWidget *> buttons;
        for (int w : c.widths) {
            buttons.append(new SizedButton(w, &panel));
            layout->addWidget(buttons.last());
        }
        auto *more = new SizedButton(60, &panel);
        layout->setTrailingWidget(more);
        // The trailing widget is not counted among the layout's items.
        EXPECT_EQ(layout->count(), c.widths.size());
        panel.resize(c.panel);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        QApplication::processEvents();
        for (int i = 0; i < buttons.size(); ++i) {
            // A hidden button can keep an old geometry, so visibility is checked first. Where a
            // place is expected, a hidden button counts as a null rectangle and fails the
            // comparison.
            if (c.expected[i].isNull())
                EXPECT_FALSE(buttons[i]->isVisible()) << i;
            else
                EXPECT_EQ(buttons[i]->isVisible() ? buttons[i]->geometry() : QRect(), c.expected[i]) << i;
        }
        if (c.more.isNull())
            EXPECT_FALSE(more->isVisible());
        else
            EXPECT_EQ(more->isVisible() ? more->geometry() : QRect(), c.more);
    }
}

QList<QuestAndAnswer::Entry> Parse(const QString &text)
{
    // QTextStream works on a pointer to a modifiable string, which must outlive it; hence a copy
    // declared before the stream.
    QString copy = text;
    QTextStream stream(&copy);
    return QuestAndAnswer::parseQuestions(stream);
}

TEST(QuestionsText, ParsesEntriesPartsAndContinuations)
{
    using E = QuestAndAnswer::Entry;
    const struct {
        const char *what;
        QString text;
        // An entry is complete when both parts have text, at a ---- line or at the end. An
        // unfinished part is carried past ----: in the leftover case "kept" has no question at the
        // first ----, waits, and is stored when "later?" has arrived. Lines without a prefix join
        // the part being read, trimmed and with a line break between, though a bare Q: takes its
        // continuation without one. Prefixes are case-sensitive, so "q: z" is just more answer
        // text.
        QList<E> entries;
    } cases[] = {
        {"closed entries, CR LF", "----\r\nQ:one?\r\nA:yes\r\n----\r\nQ:two?\r\nA:no\r\n----\r\n",
         {{"one?", "yes"}, {"two?", "no"}}},
        {"no trailing ----", "----\r\nQ:one?\r\nA:yes", {{"one?", "yes"}}},
        {"parts trimmed", "Q:  one?\t\r\nA:\t yes  \r\n", {{"one?", "yes"}}},
        {"continuation lines", "----\nQ:first\n  second \nA:a1\n\na2\n----\n", {{"first\nsecond", "a1\n\na2"}}},
        {"a bare Q: completed by a continuation", "----\nQ:\nwhy?\nA:because\n----\n", {{"why?", "because"}}},
        {"a bare Q: alone is no entry", "----\nQ:\nA:lost\n----\n", {}},
        {"a leftover answer completes a later entry", "----\nQ:\nA:kept\n----\nQ:later?\n----\n", {{"later?", "kept"}}},
        {"lower-case q: continues the answer", "Q:x\nA:y\nq: z\n", {{"x", "y\nq: z"}}},
        {"a later Q: replaces a pending question", "Q:old\nQ:new\nA:ans\n", {{"new", "ans"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Parse(c.text), c.entries) << c.what;
}

TEST(QuestionsPanel, ShipsThreeQuestionsAndEachButtonSendsItsOwnAnswer)
{
    QuestAndAnswer panel;
    panel.loadQuestions();
    ASSERT_EQ(panel.questionButtons().size(), 3);
    EXPECT_EQ(panel.questionButtons()[0]->text(), QString::fromUtf8("为何恢复的文件打开乱码？"));
    EXPECT_EQ(panel.questionButtons()[1]->text(), QString::fromUtf8("无法保存到原磁盘分区是什么意思？"));
    EXPECT_EQ(panel.questionButtons()[2]->text(), QString::fromUtf8("如何判断文件能否恢复？"));

    QTemporaryDir dir;
    QFile file(dir.filePath("qa.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two questions share one text, so an answer looked up by caption would be the same for both.
    // The third entry has two empty parts and must not get a button.
    file.write("----\r\nQ:same\r\nA:first answer\r\n----\r\nQ:same\r\nA:second answer\r\n----\r\nQ:\r\nA:\r\n");
    file.close();
    QuestAndAnswer twins;
    twins.setQuestionsResource(file.fileName());
    twins.loadQuestions();
    ASSERT_EQ(twins.questionButtons().size(), 2);
    QSignalSpy spy(&twins, &QuestAndAnswer::showMsg);
    // Clicked in reverse order, so that answers handed out simply in file order would be noticed.
    twins.questionButtons()[1]->click();
    twins.questionButtons()[0]->click();
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy[0][0].toString(), QString("second answer"));
    EXPECT_EQ(spy[1][0].toString(), QString("first answer"));

    QuestAndAnswer missing;
    missing.setQuestionsResource(dir.filePath("absent.txt"));
    missing.loadQuestions();
    EXPECT_TRUE(missing.questionButtons().isEmpty());
    // A file that cannot be read costs the questions but not the "More" button.
    EXPECT_EQ(missing.moreButton()->text(), QString("More"));
}

// "More" runs a stub opener that writes its user id and argument to a file.
class MoreLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // QTemporaryDir makes its directory for the owner alone. When the tests run as root the
        // opener runs as another user, who has to enter the directory and create the record there.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                              QFile::WriteOther | QFile::ExeOther | QFile::ReadGroup |
                                              QFile::WriteGroup | QFile::ExeGroup);
        record = dir.filePath("opened.txt");
        const QString stub = dir.filePath("opener.sh");
        QFile f(stub);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The record is written under another name and then moved, so waitForRecord never sees
        // half a line. QString's arg() replaces %1 only and leaves the shell's $1 alone.
        f.write(QString("#!/bin/sh\necho \"$(id -u) $1\" > '%1.tmp' && mv '%1.tmp' '%1'\n").arg(record).toUtf8());
        f.close();
        QFile::setPermissions(stub, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        qputenv("FM_URL_OPENER", QFile::encodeName(stub));
        // As root the opener runs as the desktop user: here the unprivileged "nobody".
        expectedUid = fmtest::IsRoot() ? 65534u : uint(::getuid());
        if (fmtest::IsRoot())
            qputenv("PKEXEC_UID", "65534");
        SetAppPaths(dir.path());
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so both variables are removed before other
        // tests run.
        qunsetenv("FM_URL_OPENER");
        qunsetenv("PKEXEC_UID");
    }
    // Returns as soon as the record exists, or an empty array when the time is up. qWait rather
    // than a plain sleep lets the application handle its events meanwhile. An old record would be
    // returned at once, so the caller removes it before each click.
    QByteArray waitForRecord(int ms)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            QFile f(record);
            if (f.open(QIODevice::ReadOnly))
                return f.readAll().trimmed();
            QTest::qWait(20);
        }
        return {};
    }
    QTemporaryDir dir;
    QString record;
    uint expectedUid = 0;
};

TEST_F(MoreLink, OpensOnlyHttpsOnTheHelpHostAsTheDesktopUser)
{
    const QString article = "https://" + HelpLink::helpHost() + "/article-details/93";
    const struct {
        const char *what;
        QString setting;
        // The full link is expected, query included. In the user-name case the help host stands
        // before an @, so the real host is example.org; in the next one it is merely the beginning
        // of a longer host name. A check of the link's first characters would let both through.
        QString opened; // empty: nothing may open
    } cases[] = {
        {"no setting: the built-in article", QString(), article},
        {"the article", article, article},
        {"another article on the help host", "https://" + HelpLink::helpHost() + "/article-details/7?x=1",
         "https://" + HelpLink::helpHost() + "/article-details/7?x=1"},
        {"plain http", "http://" + HelpLink::helpHost() + "/article-details/93", QString()},
        {"a foreign host", "https://downloads.example.org/article-details/93", QString()},
        {"the help host as a user name", "https://" + HelpLink::helpHost() + "@example.org/x", QString()},
        {"a host that only starts like it", "https://" + HelpLink::helpHost() + ".example.org/x", QString()},
        {"another port", "https://" + HelpLink::helpHost() + ":8443/x", QString()},
        {"a local file", "file:///etc/passwd", QString()},
        {"a script", "javascript:alert(1)", QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(record);
        // A null string means that the key is absent, which is different from a stored empty
        // value, so the key is removed.
        if (c.setting.isNull())
            MFun::RemoveConfigValue(HelpLink::moreArticleKey());
        else
            MFun::SetConfigValue(HelpLink::moreArticleKey(), c.setting);
        QuestAndAnswer panel;
        panel.moreButton()->click();
        // When nothing may open the whole wait is spent, so it is kept to 400 ms. Otherwise 5
        // seconds is just an upper limit, since the wait ends with the record.
        const QByteArray got = waitForRecord(c.opened.isEmpty() ? 400 : 5000);
        if (c.opened.isEmpty())
            EXPECT_TRUE(got.isEmpty()) << got.toStdString();
        else
            EXPECT_EQ(QString::fromUtf8(got), QString("%1 %2").arg(expectedUid).arg(c.opened));
    }
}

// ---------------------------------------------------------------- tab page base

class SamplePage : public TabPageBase {
public:
    // Counters show how often the base class calls the overrides; `title` starts out null, as for
    // a page without a title of its own.
    int refreshed = 0;
    int retranslated = 0;
    QString title;
    QString contentTitle() override { return title; }
    void refreshContent() override { ++refreshed; }
    void retranslate() override { ++retranslated; }
};

TEST(TabPage, ShowTitlesAndRefreshes)
{
    SamplePage page;
    page.setTabID(TabBtn_UsbScan);
    // The signal's first argument is the tab's id and the second its title.
    QSignalSpy titles(&page, &TabPageBase::updateContentTitle);
    page.onShow();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0][0].value<TabButton>(), TabBtn_UsbScan);
    EXPECT_EQ(titles[0][1].toString(), QString()) << "a page without its own title";
    EXPECT_EQ(page.refreshed, 1);
    page.title = "Quick scan";
    page.onShow();
    EXPECT_EQ(titles.last()[1].toString(), QString("Quick scan"));
    EXPECT_TRUE(page.usesDiskList());
}

TEST(TabPage, OverlayCoversThePageAndGoesWithItsTitle)
{
    SamplePage page;
    page.title = "Deep recovery";
    page.setTabID(TabBtn_DeepRecovery);
    auto *child = new QPushButton("a child added later", &page);
    page.resize(500, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QSignalSpy titles(&page, &TabPageBase::updateContentTitle);
    page.showOverlay();
    // Asking for an overlay that has not been created must not clear the title shown for the page.
    EXPECT_EQ(titles.size(), 0) << "no overlay, no title";

    page.showEmptyPage(0, "No lost partitions were identified");
    ASSERT_TRUE(page.hasEmptyPage());
    page.showOverlay();
    ASSERT_EQ(titles.size(), 1);
    EXPECT_EQ(titles[0][1].toString(), QString());
    QWidget *overlay = page.emptyPage();
    // Puts the child above the overlay on purpose; the resize that follows has to bring the
    // overlay back to the top as well as fit it to the page.
    child->raise();
    for (QSize size : {QSize(640, 480), QSize(333, 211), QSize(800, 120)}) {
        page.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(overlay->geometry(), QRect(QPoint(0, 0), size));
        // childAt returns the innermost widget at the point, which may be a label inside the
        // overlay, so a descendant counts as well.
        QWidget *top = page.childAt(size.width() / 2, size.height() / 2);
        EXPECT_TRUE(top == overlay || overlay->isAncestorOf(top)) << "the overlay is not on top";
    }

    QPointer<QWidget> gone = overlay;
    // With false the overlay goes without a title signal, so the count stays at 1; with true,
    // further down, the page's own title is sent again.
    page.hideEmptyPage(false);
    EXPECT_EQ(titles.size(), 1);
    EXPECT_FALSE(page.hasEmptyPage());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());

    page.showEmptyPageWith(0, new QLabel("hosted"));
    page.showOverlay();
    page.hideEmptyPage(true);
    EXPECT_EQ(titles.last()[1].toString(), QString("Deep recovery"));

    page.showEmptyPage(1, "no usb device found.");
    gone = page.emptyPage();
    // Leaving the page removes the overlay too. It is deleted later, as above, so the deferred
    // delete is sent by hand again.
    page.onHide();
    EXPECT_FALSE(page.hasEmptyPage());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST(TabPage, OnlyTheMessageOverlayForwardsItsRefreshRequest)
{
    SamplePage page;
    QSignalSpy refresh(&page, &TabPageBase::onClickRefreshDisk);
    page.showEmptyPage(0, "nothing here");
    // Invoked by name, because emptyPage() gives a plain QWidget pointer that does not offer the
    // method at compile time.
    QMetaObject::invokeMethod(page.emptyPage(), "onClickRefresh");
    EXPECT_EQ(refresh.size(), 1);
    page.showEmptyPageWith(0, new QLabel("hosted"));
    QMetaObject::invokeMethod(page.emptyPage(), "onClickRefresh");
    // Still 1: an overlay that hosts a given widget does not pass its request on to the page.
    EXPECT_EQ(refresh.size(), 1);
    // Any widget may serve as the overlay.
    auto *plain = new QLabel("plain");
    page.setEmptyPage(plain);
    EXPECT_EQ(page.emptyPage(), plain);
    // The page has become the label's parent and so deletes it; the test must not.
    EXPECT_EQ(plain->parentWidget(), &page);
}

TEST(TabPage, LanguageChangeRetranslatesShownAndHiddenPages)
{
    SamplePage shown, hidden;
    shown.show();
    hidden.hide();
    // The signal is emitted directly on the shared language object, so no language has to be
    // loaded. The hidden page must react as well, or it would show the old texts when it is
    // opened.
    emit MLanguage::instance()->languageChange();
    EXPECT_EQ(shown.retranslated, 1);
    EXPECT_EQ(hidden.retranslated, 1);
    shown.slotRetranslateUi();
    EXPECT_EQ(shown.retranslated, 2);
}

} // namespace

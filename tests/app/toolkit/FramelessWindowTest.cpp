// Mouse scripts, keys and darkening on the frameless window base.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "MWin.h"

namespace {

// A window as Veskar's windows build one: layout, a 50-pixel title frame,
// the default shadow background.
class TestWin : public MWin {
public:
    explicit TestWin(bool resizable = true)
    {
        // The layout and the title are children of the window, so Qt deletes them with it.
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        title = new QFrame(this);
        title->setFixedHeight(50);
        layout->addWidget(title);
        // The stretch takes the remaining height, which keeps the 50-pixel title at the top of the
        // body however tall the window grows.
        layout->addStretch();
        useDefaultBackground();
        setTitleWidget(title);
        if (!resizable)
            disableResize();
        setMinimumSize(200, 150);
        // The geometry includes the shadow band. With 37 pixels of it on each side, the visible
        // body of this 400 x 300 window is 326 x 226 and starts at (137, 137) on the screen.
        setGeometry(100, 100, 400, 300);
    }
    using MWin::tileRects;
    QFrame *title;
};

// Sends a mouse event with the pointer at global point `g`.
void mouse(QWidget *w, QEvent::Type type, const QPoint &g, Qt::MouseButtons buttons)
{
    // For a move, Qt reports no causing button. The buttons still held travel separately in
    // `buttons`, so a drag is a move with NoButton here and LeftButton there.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    // The local position is worked out anew for each event from where the window is now. A window
    // that moved or grew during the script thus still gets a local point that matches `g`.
    QMouseEvent e(type, w->mapFromGlobal(g), g, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
}

void pressMoveRelease(QWidget *w, const QPoint &from, const QPoint &to)
{
    mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    // The release passes no held buttons, since Qt leaves the button just let go out of that set.
    mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

void showWin(QWidget *w)
{
    w->show();
    // A failing ASSERT returns from this helper only. The test that called it goes on, with the
    // failure recorded.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
}

TEST(FramelessWindow, TopStripResizesAndOnePixelLowerDrags)
{
    TestWin win;
    showWin(&win);
    const QMargins m = win.shadowMargins();
    // The other tests read the margins from the window, and this one also pins their value, so a
    // changed shadow picture shows up here first.
    ASSERT_EQ(m, QMargins(37, 37, 37, 37));
    const QRect start = win.geometry();
    // The top strip is the first rows of the body; the pointer moves 20 up.
    const QPoint onStrip = win.mapToGlobal(QPoint(200, m.top()));
    pressMoveRelease(&win, onStrip, onStrip - QPoint(0, 20));
    // With the window at y 100 the strip is at 137. The pointer ends at 117, so the window's top
    // must be at 117 - 37 = 80 for the body to begin under the pointer.
    EXPECT_EQ(win.geometry().top(), onStrip.y() - 20 - m.top()) << "the top edge followed the pointer";
    // An unchanged bottom together with the new top shows that the window grew by 20 pixels and
    // did not move.
    EXPECT_EQ(win.geometry().bottom(), start.bottom());
    EXPECT_EQ(win.width(), start.width());

}

// The top strip is half the resize border deep (3 rows for a border of 6);
// the row below it belongs to the title and drags.
TEST(FramelessWindow, LastStripRowResizesTheRowBelowDrags)
{
    // `row` counts from the first row of the body, below the shadow band, not from the top of the
    // window.
    const struct {
        int row;
        bool resizes;
    } cases[] = {{0, true}, {2, true}, {3, false}, {20, false}};
    for (const auto &c : cases) {
        // Each case needs its own window, because the script before it has moved or resized the
        // last one.
        TestWin win;
        win.setResizeBorder(6);
        showWin(&win);
        const QRect before = win.geometry();
        const QPoint p = win.mapToGlobal(QPoint(200, win.shadowMargins().top() + c.row));
        pressMoveRelease(&win, p, p + QPoint(30, -20));
        QRect resized = before;
        // setTop moves this one edge and leaves the bottom where it was. The edge jumps to the
        // pointer and does not keep the grab offset: from row 2 the press is at y 139, and the top
        // goes to 139 - 20 - 37 = 82, which is 18 pixels up and not 20. The 30 pixels sideways
        // have no effect on a top-edge resize.
        resized.setTop(p.y() - 20 - win.shadowMargins().top()); // the body's top edge is at the pointer
        if (c.resizes)
            EXPECT_EQ(win.geometry(), resized) << "row " << c.row;
        else
            EXPECT_EQ(win.geometry(), before.translated(30, -20)) << "row " << c.row;
    }
}

TEST(FramelessWindow, BottomRightCornerKeepsShadowBandOutsidePointer)
{
    TestWin win;
    showWin(&win);
    const QMargins m = win.shadowMargins();
    // This is one pixel inside the body's last column and row: 400 - 37 - 2 = 361, where the last
    // body column is 362.
    const QPoint corner = win.mapToGlobal(QPoint(win.width() - m.right() - 2, win.height() - m.bottom() - 2));
    const QPoint pointer = corner + QPoint(53, 41);
    pressMoveRelease(&win, corner, pointer);
    // The body's last pixel lands on the pointer and the shadow lies beyond it. The press at (461,
    // 361) ends at (514, 402), so the window's last pixel is (551, 439).
    EXPECT_EQ(win.geometry().bottomRight(), pointer + QPoint(m.right(), m.bottom()));
    EXPECT_EQ(win.geometry().topLeft(), QPoint(100, 100));
}

TEST(FramelessWindow, LeftEdgeStopsAtMinimumWidth)
{
    TestWin win;
    showWin(&win);
    const QMargins m = win.shadowMargins();
    const QPoint edge = win.mapToGlobal(QPoint(m.left() + 1, 200));
    // The press is at x 138 and the pointer ends at 488, which asks for a left edge of 451. The
    // right edge at 499 would leave a width of 49, below the minimum of 200.
    const QPoint pointer = edge + QPoint(350, 0); // far past the minimum
    pressMoveRelease(&win, edge, pointer);
    // The left edge is not held back by the minimum width. The window keeps the edge the pointer
    // asked for and reaches past its old right side instead.
    EXPECT_EQ(win.geometry().left(), pointer.x() - m.left()) << "the new left edge is kept";
    EXPECT_EQ(win.width(), win.minimumWidth());
}

TEST(FramelessWindow, DisabledResizeNeitherResizesNorDragsFromAnEdge)
{
    TestWin win(false);
    showWin(&win);
    const QRect before = win.geometry();
    const QMargins m = win.shadowMargins();
    // The point is in the right border, at a height of 200, well below the title, which ends at 37
    // + 50. Neither resizing nor title dragging may claim the press.
    const QPoint edge = win.mapToGlobal(QPoint(win.width() - m.right() - 2, 200));
    pressMoveRelease(&win, edge, edge + QPoint(40, 10));
    EXPECT_EQ(win.geometry(), before);
}

TEST(FramelessWindow, MaximisedFillsAvailableAreaAndTitleDoubleClickRestores)
{
    TestWin win;
    showWin(&win);
    const QRect normal = win.geometry();
    const QPoint inTitle = win.mapToGlobal(QPoint(200, win.shadowMargins().top() + 20));
    mouse(&win, QEvent::MouseButtonDblClick, inTitle, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return win.isMaximized(); }));
    EXPECT_EQ(win.geometry(), win.screen()->availableGeometry());
    EXPECT_EQ(win.contentRect(), win.rect()) << "no shadow band while maximised";

    // No edges and no dragging while maximised.
    const QRect max = win.geometry();
    // Without a shadow band the body starts at (0, 0), so (1, 1) would be a corner to resize by
    // and (200, 20) lies in the title.
    pressMoveRelease(&win, win.mapToGlobal(QPoint(1, 1)), win.mapToGlobal(QPoint(41, 31)));
    pressMoveRelease(&win, win.mapToGlobal(QPoint(200, 20)), win.mapToGlobal(QPoint(240, 60)));
    EXPECT_EQ(win.geometry(), max);

    mouse(&win, QEvent::MouseButtonDblClick, win.mapToGlobal(QPoint(200, 20)), Qt::LeftButton);
    // Leaving the maximised state and getting the old geometry back may come at different moments,
    // so each is waited for on its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !win.isMaximized(); }));
    (void)QTest::qWaitFor([&] { return win.geometry() == normal; });
    EXPECT_EQ(win.geometry(), normal);
}

TEST(FramelessWindow, EscapeSignalsAndLeavesTheWindowOpen)
{
    TestWin win;
    showWin(&win);
    QSignalSpy down(&win, &MWin::escKeyDown);
    QSignalSpy up(&win, &MWin::escKeyUp);
    QTest::keyPress(&win, Qt::Key_Escape);
    EXPECT_EQ(down.count(), 1);
    EXPECT_EQ(up.count(), 0);
    QTest::keyRelease(&win, Qt::Key_Escape);
    EXPECT_EQ(up.count(), 1);
    // This lets a close that was only queued by the key take effect before the visibility is
    // checked.
    QApplication::processEvents();
    EXPECT_TRUE(win.isVisible());
    EXPECT_EQ(win.result(), int(QDialog::Rejected)) << "not rejected either";
}

TEST(FramelessWindow, ResizeBorderZeroFixesTheSizeWhenShown)
{
    for (int border : {0, 5}) {
        TestWin win;
        win.setResizeBorder(border);
        showWin(&win);
        // Qt fixes a window's size by equal minimum and maximum sizes, so the two must agree for a
        // border of 0 and differ for 5.
        EXPECT_EQ(win.minimumSize() == win.maximumSize(), border == 0) << "border " << border;
    }
}

// The overlay is counted per requester, for a frameless window (over its
// body) and for any plain window (over its whole rectangle).
TEST(FramelessWindow, OverlayStaysUntilTheLastRequesterWithdraws)
{
    TestWin win;
    QWidget plain;
    plain.resize(300, 200);
    struct Target {
        QWidget *window;
        QRect cover;
    };
    for (const Target &t : {Target{&win, win.contentRect()}, Target{&plain, plain.rect()}}) {
        // The window must be shown first: isVisible() of a child is false as long as its parent is
        // hidden.
        t.window->show();
        QObject first, second, stranger;
        auto overlayShown = [&] {
            auto *o = t.window->findChild<QWidget *>(QStringLiteral("DarkenOverlay"));
            return o && o->isVisible() && o->geometry() == t.cover;
        };
        // The set of requesters goes from {first, second} to {second}, so one withdrawal must not
        // take the overlay away. Only the pair of window and requester counts, which is why each
        // request passes its own object.
        MWinFrameBase::darkenWidget(t.window, &first, true);
        MWinFrameBase::darkenWidget(t.window, &second, true);
        MWinFrameBase::darkenWidget(t.window, &first, false);
        EXPECT_TRUE(overlayShown());
        MWinFrameBase::darkenWidget(t.window, &stranger, false);
        EXPECT_TRUE(overlayShown()) << "a withdraw by a stranger leaves the overlay";
        EXPECT_TRUE(MWinFrameBase::isWidgetDarkened(t.window));
        MWinFrameBase::darkenWidget(t.window, &second, false);
        EXPECT_FALSE(overlayShown());
        EXPECT_FALSE(MWinFrameBase::isWidgetDarkened(t.window));
    }
}

TEST(FramelessWindow, DarkenOwnerIsWithdrawnWhenTheChildDies)
{
    TestWin owner;
    owner.show();
    {
        TestWin child;
        // The child is never shown. Asking is enough to darken the owner, and the end of the scope
        // alone has to undo it.
        child.darkenOwner(&owner);
        EXPECT_TRUE(owner.isDarkened());
    }
    EXPECT_FALSE(owner.isDarkened());
}

TEST(FramelessWindow, UnstretchedEdgeIsTiledWithAShortLastTile)
{
    struct Case {
        int piece, edge;
        QList<int> widths;
    };
    // 150 gives two whole tiles and a rest of 30, 120 divides evenly and must not add an empty
    // tile, 40 is shorter than one tile, and an edge of 0 gives no tiles.
    const Case cases[] = {{60, 150, {60, 60, 30}}, {60, 120, {60, 60}}, {60, 40, {40}}, {60, 0, {}}};
    for (const Case &c : cases) {
        const QVector<QRect> tiles = TestWin::tileRects(QSize(c.piece, 20), QRect(20, 0, c.edge, 20));
        QList<int> widths;
        // The edge starts at x 20 and not at 0, so tiles placed without the offset of the
        // rectangle would fail.
        int x = 20;
        for (const QRect &t : tiles) {
            EXPECT_EQ(t.x(), x) << "tiles are back to back";
            x += t.width();
            widths << t.width();
        }
        EXPECT_EQ(widths, c.widths) << "edge " << c.edge;
    }
}

TEST(FramelessWindow, CentresOnAReferenceWidget)
{
    QWidget reference;
    reference.setGeometry(300, 200, 600, 500);
    reference.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&reference));
    TestWin win;
    win.resize(260, 180);
    win.centreOn(&reference, 0);
    QTest::qWait(20);
    const QRect r(reference.mapToGlobal(QPoint(0, 0)), reference.size());
    // The offsets are (600 - 260) / 2 = 170 and (500 - 180) / 2 = 160 from the reference's top
    // left corner, taken in screen coordinates.
    EXPECT_EQ(win.pos(), QPoint(r.left() + (r.width() - 260) / 2, r.top() + (r.height() - 180) / 2));
}

} // namespace

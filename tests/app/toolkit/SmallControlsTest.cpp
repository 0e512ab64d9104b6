// The round progress's easing and creeping, the check box's click cycle, and
// the drop guard with files made on disk, the icon button's pictures and the
// tree row's deferred box signal.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "FmResources.h"
#include "IconButton.h"
#include "MAdminDrag.h"
#include "MCheckBox.h"
#include "MElidedLabel.h"
#include "MRoundProgress.h"
#include "TreeItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolTip>

namespace {

// Exercises small widgets one at a time by calling their slots, sending them hand-made events and
// reading back their state or rendered pixels. The progress tests call the tick slot themselves,
// so each step can be checked without waiting for real time. The drag tests share one route:
// MakeFiles writes files, UriList packs addresses into a list, Drag sends it to a DropArea, and
// the area's log shows what MAdminDrag let through. Where a signal is deferred, the test looks
// once before the event loop runs and again afterwards.
TEST(RoundProgress, EasesHalfTheGapAndSnapsWhenClose)
{
    MRoundProgress p;
    p.start();
    p.slotSetProgress(0.5f);
    double expected = 0;
    int ticks = 0;
    while (p.shown() < 0.5 && ticks < 100) {
        const double gap = 0.5 - expected;
        // Each tick covers half of what is left: 0, 0.25, 0.375, 0.4375 and so on. Once the gap is
        // no larger than kCreepStep the value lands on the report. The limit of 100 ticks ends the
        // loop if that never happens.
        expected = gap <= MRoundProgress::kCreepStep ? 0.5 : expected + gap / 2;
        p.slotWaiteProgress();
        ++ticks;
        EXPECT_DOUBLE_EQ(p.shown(), expected) << "tick " << ticks;
        if (ticks == 1) {
            EXPECT_DOUBLE_EQ(p.shown(), 0.25);
        } else if (ticks == 2) {
            EXPECT_DOUBLE_EQ(p.shown(), 0.375);
        }
    }
    EXPECT_EQ(p.shown(), 0.5) << "snapped exactly onto the report";
    EXPECT_LT(ticks, 100);
}

TEST(RoundProgress, ALowerReportRestartsAtOnce)
{
    MRoundProgress p;
    p.start();
    p.slotSetProgress(0.3f);
    p.slotWaiteProgress();
    p.slotSetProgress(0.2f);
    EXPECT_DOUBLE_EQ(p.shown(), double(0.2f));
    EXPECT_DOUBLE_EQ(p.target(), double(0.2f));
}

TEST(RoundProgress, CreepsWithoutReportsAndStopsAtTheLimit)
{
    struct Case {
        float report;
        int ticks;
    };
    // From nothing, from just below the limit, and from far ahead of a report.
    for (const Case &c : {Case{0.0f, 10}, Case{0.949f, 200}, Case{0.5f, 30000}}) {
        MRoundProgress p;
        p.start();
        p.slotSetProgress(c.report);
        double last = p.shown();
        for (int i = 0; i < c.ticks; ++i) {
            p.slotWaiteProgress();
            // Uses the value from before this tick. A tick that starts below the report may cover
            // half the gap, so the creep bound applies only once the report has been reached.
            const bool eased = last >= double(c.report); // easing onto the report first
            if (eased) {
                // The tiny allowance absorbs rounding in the subtraction of two doubles.
                EXPECT_LE(p.shown() - last, MRoundProgress::kCreepStep + 1e-15) << "creeping is slow";
            }
            // Strict growth is required only below the limit and within 0.3 of the report. Further
            // ahead a tick may leave the value where it is, which the 30000-tick case has room to
            // reach.
            if (eased && last < MRoundProgress::kCreepLimit && p.shown() - c.report < 0.3) {
                EXPECT_GT(p.shown(), last) << "still creeping below the limit";
            }
            EXPECT_LE(p.shown(), MRoundProgress::kCreepLimit) << "report " << c.report << " tick " << i;
            last = p.shown();
        }
    }
}

TEST(RoundProgress, PausedTicksChangeNothing)
{
    MRoundProgress p;
    p.start();
    p.slotSetProgress(0.4f);
    p.pause();
    p.slotWaiteProgress();
    // The report made before the pause is kept as the target, so the first tick after resuming
    // moves towards 0.4 without a new report.
    EXPECT_EQ(p.shown(), 0.0);
    p.resume();
    p.slotWaiteProgress();
    EXPECT_GT(p.shown(), 0.0);
}

TEST(RoundProgress, FinishedReadsJustBelowAHundred)
{
    MRoundProgress p;
    p.start();
    p.finish();
    const auto text = MRoundProgress::percentText(p.shown());
    // The text comes in two parts. Only the joined result is checked, so the place of the split is
    // not fixed here.
    EXPECT_EQ(text.first + text.second, QStringLiteral("99.99%"));
    const struct {
        double shown;
        const char *text;
    } cases[] = {{0.0, "0.00%"}, {0.5, "49.99%"}, {0.25, "25.00%"}};
    // A half reads 49.99% while a quarter reads 25.00%, so the text is not simply the value times
    // 100 rounded to two places.
    for (const auto &c : cases) {
        const auto t = MRoundProgress::percentText(c.shown);
        EXPECT_EQ(t.first + t.second, QLatin1String(c.text)) << c.shown;
    }
}

TEST(CheckBox, ClicksAlternateAndPartialBecomesChecked)
{
    const struct {
        Qt::CheckState before, after;
    } cases[] = {{Qt::PartiallyChecked, Qt::Checked}, {Qt::Unchecked, Qt::Checked}, {Qt::Checked, Qt::Unchecked}};
    for (const auto &c : cases) {
        MCheckBox box(QStringLiteral("Select all"));
        // A plain tristate QCheckBox goes from unchecked to partial on a click. Here the click
        // must go straight to checked, so the partial state is set by code and not reached by
        // clicking.
        box.setTristate(true);
        box.setCheckState(c.before);
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
        EXPECT_EQ(box.checkState(), c.after) << "from " << c.before;
    }
}

// A drop area that records what reaches it, as the shredding page's does.
class DropArea : public QWidget {
public:
    QList<QEvent::Type> events;
    // One entry per drop, so the size counts drops and not files.
    QList<QList<QUrl>> drops;

protected:
    void dragEnterEvent(QDragEnterEvent *e) override { record(e); }
    void dragMoveEvent(QDragMoveEvent *e) override { record(e); }
    void dropEvent(QDropEvent *e) override
    {
        record(e);
        drops << e->mimeData()->urls();
    }

private:
    // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so one function serves all
    // three handlers. Accepting matters: in Qt a widget that refuses the enter is not offered the
    // drop.
    void record(QDropEvent *e)
    {
        events << e->type();
        e->acceptProposedAction();
    }
};

// Three files made on disk, the last one deep enough that its path passes
// 1,100 characters (a fixed 1,024-character buffer would cut it).
QStringList MakeFiles(const QTemporaryDir &dir)
{
    QString deep = dir.path();
    // Each pass adds a slash and a name padded to 60 characters, which keeps every single folder
    // name short while the whole path grows by 61. A 20-character start needs 18 passes and ends
    // at 1118.
    while (deep.size() < 1100)
        deep += "/" + QString("folder with a long name %1").arg(deep.size()).leftJustified(60, 'x');
    QDir().mkpath(deep);
    // The second name has spaces, brackets and a '#', which would begin a URL fragment if it were
    // not percent-encoded.
    const QStringList paths{dir.path() + "/notes.txt", dir.path() + "/Photo 2024 #1 (copy).jpg", deep + "/kept.doc"};
    for (const QString &p : paths) {
        QFile f(p);
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
    return paths;
}

// What a file manager hands over: a text/uri-list, percent-encoded, CRLF lines.
QMimeData *UriList(const QList<QByteArray> &uris)
{
    // The caller owns the result. The tests hold it in a unique_ptr until Drag has returned,
    // because the drag events only point to it.
    auto *data = new QMimeData;
    QByteArray list;
    for (const QByteArray &u : uris)
        list += u + "\r\n";
    data->setData("text/uri-list", list);
    return data;
}

// Sends enter, move and drop in the order of a real drag, without involving the platform's drag
// handling. sendEvent returns after delivery, so callers can check the area straight away.
void Drag(QWidget *target, QMimeData *data)
{
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

TEST(AdminDrag, ThreeLocalFilesArriveAsOneDropWholeAndInOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList paths = MakeFiles(dir);
    // Checks the setup itself: without a long path that really exists, the comparison below would
    // say nothing about long names.
    ASSERT_GT(paths.last().size(), 1100);
    ASSERT_TRUE(QFile::exists(paths.last()));
    DropArea area;
    MAdminDrag guard;
    guard.attach(&area);
    guard.setDropEnabled(true);
    EXPECT_TRUE(area.acceptDrops());
    QList<QByteArray> uris;
    for (const QString &p : paths)
        uris << QUrl::fromLocalFile(p).toEncoded();
    std::unique_ptr<QMimeData> data(UriList(uris));
    Drag(&area, data.get());
    EXPECT_EQ(area.events, (QList<QEvent::Type>{QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}));
    ASSERT_EQ(area.drops.size(), 1);
    QStringList dropped;
    for (const QUrl &u : area.drops.first())
        dropped << u.toLocalFile();
    // Comparing whole lists covers the order, the full length of the deep path and the decoding of
    // the '#' name at once.
    EXPECT_EQ(dropped, paths);
    for (const QString &p : dropped)
        EXPECT_TRUE(QFile::exists(p)) << p.toStdString();
}

TEST(AdminDrag, DragsThatAreNotAllLocalFilesNeverReachTheArea)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray local = QUrl::fromLocalFile(MakeFiles(dir).first()).toEncoded();
    struct Case {
        const char *what;
        QList<QByteArray> uris;
        bool enabled;
    };
    // The mixed case shows that one foreign address turns away the whole drag, not just that
    // entry. The last case uses a local file with dropping off, so the switch alone explains the
    // refusal.
    const Case cases[] = {
        {"a web link", {"https://example.org/file.txt"}, true},
        {"a file on another machine", {"sftp://host/home/ann/file.txt"}, true},
        {"a local file and a web link", {local, "https://example.org/x"}, true},
        {"an empty list", {}, true},
        {"local files while dropping is off", {local}, false},
    };
    for (const Case &c : cases) {
        // A new area and guard for each case keep the event log empty at the start and leave no
        // binding from the case before.
        DropArea area;
        MAdminDrag guard;
        guard.attach(&area);
        guard.setDropEnabled(c.enabled);
        std::unique_ptr<QMimeData> data(UriList(c.uris));
        if (c.uris.isEmpty())
            data->setText("plain words, no files");
        Drag(&area, data.get());
        EXPECT_TRUE(area.events.isEmpty()) << c.what;
        EXPECT_TRUE(area.drops.isEmpty()) << c.what;
    }
}

TEST(AdminDrag, TheReplayRunsFromTheEventLoopAndAttachBindsOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList paths = MakeFiles(dir);
    DropArea area, other;
    MAdminDrag guard;
    guard.attach(&area);
    // The second attach is ignored: the target stays the first area, and the other widget does not
    // even start to accept drops.
    guard.attach(&other);
    EXPECT_EQ(guard.target(), &area);
    EXPECT_FALSE(other.acceptDrops());
    guard.setDropEnabled(true);
    QList<QUrl> urls;
    for (const QString &p : paths)
        urls << QUrl::fromLocalFile(p);
    // Emitting the signal directly skips the drag events and tests the replay alone. Nothing has
    // arrived when emit returns; the wait below runs the event loop that delivers it.
    emit guard.sendDragEvent(QPoint(5, 5), urls);
    EXPECT_TRUE(area.events.isEmpty()) << "queued, not inside the emit";
    QTest::qWait(50);
    EXPECT_EQ(area.events, (QList<QEvent::Type>{QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}));
    ASSERT_EQ(area.drops.size(), 1);
    EXPECT_EQ(area.drops.first(), urls);
    EXPECT_TRUE(other.events.isEmpty());
}

// Pictures told apart by their colour: the pixel in the middle of each.
QRgb Middle(const QPixmap &p) { return p.toImage().pixel(p.width() / 2, p.height() / 2); }

TEST(IconButton, StatesWithoutAPictureShowTheNormalOneAndAMissingNormalKeepsThePrevious)
{
    FmInitResources();
    const QString normal = ":/images/chevron_down_normal.png";
    const QString hover = ":/images/chevron_down_hover.png";
    const QString pressed = ":/images/chevron_up_pressed.png";
    IconButton b;
    b.resize(120, 30);
    b.setIconPlacement(IconButton::Right, 4, QSize(16, 16));
    // Right placement: x is 120 - 4 - 16 = 100, and y centres the picture at (30 - 16) / 2 = 7.
    EXPECT_EQ(b.iconRect(), QRect(100, 7, 16, 16));
    b.setIcons(normal, QString(), QString(), QString());
    const QRgb n = Middle(b.currentPixmap());
    b.setCheckable(true);
    b.setChecked(true);
    EXPECT_EQ(Middle(b.currentPixmap()), n) << "pressed falls back to normal";
    b.setEnabled(false);
    EXPECT_EQ(Middle(b.currentPixmap()), n) << "disabled falls back to normal";
    b.setEnabled(true);

    b.setIcons(normal, hover, pressed, QString());
    EXPECT_EQ(Middle(b.currentPixmap()), Middle(QPixmap(pressed))) << "checked shows the pressed picture";
    b.setChecked(false);
    EXPECT_EQ(Middle(b.currentPixmap()), Middle(QPixmap(normal)));
    // The other three pictures are all the pressed one, so if the missing normal picture were
    // replaced by a fallback, the unchecked button would show the wrong colour.
    b.setIcons(":/images/no_such_picture.png", pressed, pressed, pressed);
    EXPECT_EQ(Middle(b.currentPixmap()), Middle(QPixmap(normal))) << "kept";
    b.setChecked(true);
    EXPECT_EQ(Middle(b.currentPixmap()), Middle(QPixmap(pressed))) << "kept";

    b.setIconPlacement(IconButton::Left, 6, QSize(20, 20));
    // Left placement: x is the gap of 6, and y is (30 - 20) / 2 = 5.
    EXPECT_EQ(b.iconRect(), QRect(6, 5, 20, 20));
    // A placement of 7 is treated as neither side: left would give x = 6 and right 120 - 6 - 16 =
    // 98, but the result is 0.
    b.setIconPlacement(7, 6, QSize(16, 16));
    EXPECT_EQ(b.iconRect().x(), 0);
}

TEST(TreeItem, TheBoxSignalArrivesFromTheEventLoopAndClicksAreReported)
{
    TreeItem item;
    EXPECT_EQ(item.nameLabel()->property("type").toString(), QString("treeview_filename"));
    EXPECT_EQ(item.countLabel()->property("type").toString(), QString("treeview_filecount"));
    // Mouse events over the icon pass through to the row, so a click there is not swallowed by the
    // label.
    EXPECT_TRUE(item.iconLabel()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QSignalSpy changed(&item, &TreeItem::onCheckBoxStateChanged);
    QSignalSpy clicked(&item, &TreeItem::onItemClicked);
    // The box emits its own signal inside this call. The row's signal is still missing afterwards,
    // so it must come through the event loop.
    item.checkBox()->setCheckState(Qt::Checked);
    EXPECT_EQ(changed.size(), 0) << "not inside the box's own signal";
    QTest::qWait(20);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toInt(), int(Qt::Checked));
    QTest::mouseClick(&item, Qt::RightButton, {}, QPoint(100, 5));
    EXPECT_EQ(clicked.size(), 1) << "any button";
}

TEST(TreeItem, HoverOrSelectionPaintsTheRoundedHighlight)
{
    TreeItem item;
    item.resize(200, 30);
    // Removes the name so that no text can cover the sampled pixel.
    item.nameLabel()->clear();
    const auto colourAt = [&item] {
        QImage shot(item.size(), QImage::Format_ARGB32);
        shot.fill(Qt::white);
        // Drawing without the window background leaves unpainted pixels white. The sample at (150,
        // 15) is halfway down the row and far from its rounded corners.
        item.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        return shot.pixel(150, 15);
    };
    EXPECT_EQ(colourAt(), qRgb(255, 255, 255));
    item.setSelected(true);
    EXPECT_EQ(colourAt(), qRgb(210, 241, 254));
    // Selection is cleared first, so the colour found below can come only from hovering. The enter
    // event is sent by hand because no real pointer is involved.
    item.setSelected(false);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&item, &enter);
    EXPECT_TRUE(item.isHovered());
    EXPECT_EQ(colourAt(), qRgb(210, 241, 254));
}

TEST(TreeItem, ANameWiderThanTheRowIsCutWithAnEllipsisAndTheRowTellsItWhole)
{
    const QString caption = QStringLiteral("PartitionImg(FAT32) - Abbild einer Speicherkarte.img");
    TreeItem item;
    item.nameLabel()->setText(caption);
    item.countLabel()->setText(QStringLiteral("16"));
    item.resize(200, 30);
    item.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&item));

    const QString shown = item.nameLabel()->shownText();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
    // Dropping the one ellipsis character must leave an unchanged beginning of the caption.
    EXPECT_TRUE(caption.startsWith(shown.chopped(1)));
    EXPECT_LE(item.nameLabel()->geometry().right(), item.countLabel()->geometry().left())
        << "the count keeps its own room";
    EXPECT_LE(item.countLabel()->geometry().right(), item.width());

    // The help event goes to the row and not to the label, so the row itself has to supply the
    // full name.
    QHelpEvent help(QEvent::ToolTip, QPoint(60, 15), item.mapToGlobal(QPoint(60, 15)));
    QApplication::sendEvent(&item, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), caption);

    item.resize(600, 30);
    // Lets pending layout work run before the label's text is read at the new width.
    QApplication::processEvents();
    EXPECT_EQ(item.nameLabel()->shownText(), caption) << "room enough: nothing cut";
    QHelpEvent again(QEvent::ToolTip, QPoint(60, 15), item.mapToGlobal(QPoint(60, 15)));
    QApplication::sendEvent(&item, &again);
    EXPECT_FALSE(again.isAccepted()) << "no tip for a whole name";
    // A tool tip may take a moment to disappear, so this waits up to 100 times 10 ms and stops as
    // soon as it is gone.
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i)
        QTest::qWait(10);
    EXPECT_FALSE(QToolTip::isVisible()) << "the tip of the cut name goes";
}

} // namespace

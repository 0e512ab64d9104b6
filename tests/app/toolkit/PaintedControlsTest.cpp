// The menu, the frame button, the image label, the push button that places
// its own text, the scan animation and the turning ring, driven as real
// widgets on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "FmResources.h"
#include "LoadAnim.h"
#include "MCallBack.h"
#include "MFrameButton.h"
#include "MImageLabel.h"
#include "MMenu.h"
#include "MPushButton.h"
#include "MScanAnimation.h"

namespace {

// The leftmost column holding a pixel darker than `limit` in any channel.
int FirstDarkColumn(const QImage &image, int limit = 140)
{
    // The outer loop runs over columns, so the first hit is the leftmost one whatever its row.
    // Darkness is judged by qGray, a single weighted grey value per pixel.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) < limit)
                return x;
    // -1 means that no pixel is dark enough, which some tests expect as the right answer.
    return -1;
}

TEST(Menu, IsFramelessTranslucentAndStyledByItsSheet)
{
    MMenu menu;
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(menu.windowFlags() & Qt::NoDropShadowWindowHint);
    EXPECT_TRUE(menu.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_NE(menu.graphicsEffect(), nullptr);
    EXPECT_TRUE(menu.styleSheet().contains("#F2FBFF")) << "the sheet of :/qss/menu.qss";
}

TEST(Menu, TwoContentWidgetsStackAndResizesAreReported)
{
    MMenu menu;
    auto *first = new QLabel("first");
    auto *second = new QLabel("second");
    first->setFixedSize(120, 40);
    second->setFixedSize(120, 40);
    menu.setContentWidget(first);
    // The second call adds to the menu and does not replace the first widget, though
    // contentWidget() then names the newest one.
    menu.setContentWidget(second);
    EXPECT_EQ(menu.contentWidget(), second);
    // The labels were made without a parent. Being children of the menu is what gets them deleted.
    EXPECT_EQ(first->parentWidget(), &menu);
    EXPECT_EQ(second->parentWidget(), &menu);
    QSignalSpy resized(&menu, &MMenu::resize);
    // popup() returns at once, where exec() would block the test until the menu closes.
    menu.popup(QPoint(100, 100));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    EXPECT_LT(first->geometry().bottom(), second->geometry().top()) << "stacked, the first above";
    EXPECT_GE(resized.size(), 1);
    menu.hide();
}

// Sheets whose background colour names the state, so the test reads it back.
const QString kNormal = "MFrameButton{background:#010101;}";
const QString kHover = "MFrameButton{background:#020202;}";
const QString kPressed = "MFrameButton{background:#030303;}";
const QString kChecked = "MFrameButton{background:#050505;}";

TEST(FrameButton, StatesFollowThePointerAndClicksToggleOnlyWithACheckedSheet)
{
    struct Case {
        bool toggle;
    };
    for (const Case &c : {Case{false}, Case{true}}) {
        MFrameButton b;
        b.resize(100, 30);
        // The sheets are for normal, hover, pressed, a fourth state these checks do not reach, and
        // checked. An empty checked sheet is what makes this a plain button: there is no separate
        // switch for toggling.
        b.setStateStyleSheets(kNormal, kHover, kPressed, "unused", c.toggle ? kChecked : QString());
        EXPECT_EQ(b.styleSheet(), kNormal);
        QSignalSpy clicks(&b, &MFrameButton::click);
        QSignalSpy selects(&b, qOverload<bool>(&MFrameButton::select));
        // Both select signals share one name, so qOverload picks which one the spy listens to.
        QSignalSpy selectsOf(&b, qOverload<MFrameButton *>(&MFrameButton::select));
        // The enter event is sent by hand, because the test's mouse calls go straight to the
        // button and no real pointer crosses its border.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&b, &enter);
        EXPECT_EQ(b.styleSheet(), kHover);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        EXPECT_EQ(b.styleSheet(), kPressed);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(50, 15));
        EXPECT_EQ(clicks.size(), 1);
        EXPECT_EQ(selects.size(), c.toggle ? 1 : 0);
        EXPECT_EQ(selectsOf.size(), c.toggle ? 1 : 0);
        EXPECT_EQ(b.isSelected(), c.toggle);
        // After a click the plain button goes to its normal sheet and not to the hover one,
        // although no leave event has come yet.
        EXPECT_EQ(b.styleSheet(), c.toggle ? kChecked : kNormal);
        if (!c.toggle)
            continue;
        EXPECT_TRUE(selects[0][0].toBool());
        EXPECT_EQ(selectsOf[0][0].value<MFrameButton *>(), &b);
        // A press released outside keeps the checked look; a second click inside unselects.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(50, 15));
        // The button is 100 pixels wide, so x 150 is outside. Such a release counts as no click
        // and must not change the selection.
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(150, 15));
        EXPECT_TRUE(b.isSelected());
        EXPECT_EQ(clicks.size(), 1);
        EXPECT_EQ(b.styleSheet(), kPressed) << "the pressed look until the pointer leaves";
        QEvent leave(QEvent::Leave);
        // Only the leave event brings the sheet back in line with the selection that was kept all
        // along.
        QApplication::sendEvent(&b, &leave);
        EXPECT_EQ(b.styleSheet(), kChecked);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_FALSE(b.isSelected());
        // Entry 1 is the second signal overall, which also shows that the release outside sent
        // none.
        EXPECT_FALSE(selects[1][0].toBool());
        EXPECT_EQ(b.styleSheet(), kNormal);
    }
}

TEST(FrameButton, AnEmptyHoverSheetKeepsTheLookButStillReportsEnter)
{
    MFrameButton b;
    b.setStateStyleSheets(kNormal, QString(), kPressed, QString(), QString());
    QSignalSpy entered(&b, &MFrameButton::enter);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&b, &enter);
    // An empty sheet means "no change" here. Applying it would strip the button of its look.
    EXPECT_EQ(b.styleSheet(), kNormal);
    EXPECT_EQ(entered.size(), 1);
}

TEST(ImageLabel, SizeHintKeepsThePictureProportionsAtTheMinimumHeight)
{
    struct Case {
        QSize picture;
        int minHeight;
        QSize hint;
    };
    // The width follows from the height: 200 * 40 / 100 = 80 and 100 * 60 / 300 = 20. A label
    // without a picture answers with an invalid size, which also avoids dividing by a height of 0.
    for (const Case &c : {Case{{200, 100}, 40, {80, 40}}, Case{{100, 300}, 60, {20, 60}}, Case{{0, 0}, 40, {}}}) {
        MImageLabel label;
        label.setMinimumHeight(c.minHeight);
        QPixmap picture(c.picture);
        if (!picture.isNull())
            picture.fill(Qt::black);
        label.setPixmap(picture);
        EXPECT_EQ(label.sizeHint(), c.hint) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST(ImageLabel, PaintsThePictureScaledAndCentred)
{
    MImageLabel label;
    QPixmap picture(200, 100);
    picture.fill(Qt::black);
    label.setPixmap(picture);
    label.resize(100, 100); // scaled to 100 x 50, centred: rows 25..74
    QImage shot(label.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    label.render(&shot, QPoint(), QRegion(), QWidget::DrawChildren); // no window background
    // Rows 20 and 80 lie just outside the band of 25 to 74 and rows 30 and 70 just inside, so a
    // picture that is stretched or not centred fails at least one check.
    EXPECT_EQ(qGray(shot.pixel(50, 20)), 255);
    EXPECT_EQ(qGray(shot.pixel(50, 30)), 0);
    EXPECT_EQ(qGray(shot.pixel(50, 70)), 0);
    EXPECT_EQ(qGray(shot.pixel(50, 80)), 255);
}

TEST(PushButton, TextAndIconStartWhereThePropertiesSay)
{
    struct Case {
        bool icon;
        int leftMargin;
        int space;
        int iconLeft;  // expected first dark column with only the icon
        int textLeft;
    };
    // Without an icon only the space counts, so the text starts at 12. With one it starts at
    // margin + icon width + space: 6 + 16 + 8 = 30, and 20 + 16 + 0 = 36.
    for (const Case &c : {Case{false, 0, 12, -1, 12}, Case{true, 6, 8, 6, 6 + 16 + 8}, Case{true, 20, 0, 20, 36}}) {
        MPushButton b;
        b.setStyleSheet("MPushButton{background:#FFFFFF;border:none;color:#000000;}");
        b.resize(200, 32);
        b.setIconSize(QSize(16, 16));
        // Style sheets set the two distances through the property system.
        b.setProperty("iconLeftMargin", c.leftMargin);
        b.setProperty("iconTextSpace", c.space);
        if (c.icon) {
            QPixmap square(16, 16);
            square.fill(Qt::black);
            b.setIcon(QIcon(square));
            // The icon is drawn while the button has no text yet, so the first dark column can
            // only be the icon's.
            QImage onlyIcon(b.size(), QImage::Format_ARGB32);
            onlyIcon.fill(Qt::white);
            b.render(&onlyIcon);
            EXPECT_EQ(FirstDarkColumn(onlyIcon), c.iconLeft);
        }
        EXPECT_EQ(b.textLeft(), c.textLeft);
        b.setText("Home");
        QImage shot(b.size(), QImage::Format_ARGB32);
        shot.fill(Qt::white);
        b.render(&shot);
        // The text's first ink lies a pixel or two right of where its box begins.
        const QImage textPart = shot.copy(c.textLeft, 0, shot.width() - c.textLeft, shot.height());
        // The column is relative to the cut-out, so 0 stands for the expected start of the text.
        // The upper bound of 3 allows for the blank space a font leaves before its first letter.
        const int ink = FirstDarkColumn(textPart);
        EXPECT_GE(ink, 0);
        EXPECT_LE(ink, 3);
        if (!c.icon) {
            // This is checked only without an icon, since an icon's own ink would lie in that
            // part.
            EXPECT_EQ(FirstDarkColumn(shot.copy(0, 0, c.textLeft, shot.height())), -1) << "nothing left of the text";
        }
    }
}

class NoSink : public MScanEventSink {
    void AddFileToTempList(MFileID) override {}
    // The progress object is handed over to the sink, so this one has to delete it even though it
    // ignores the contents.
    void OnScanProgress(MCallbackProgress *progress) override { delete progress; }
    void SetScanType(qint32) override {}
    void OnIoError(IMDevice *, quint32) override {}
    void OnUnreadableArea(IMDevice *, const MUnreadableArea &) override {}
};

TEST(ScanAnimation, ScanTypesNameTheScanAndUnknownTypesKeepTheCaption)
{
    MScanAnimation a;
    struct Case {
        int type;
        const char *caption;
    };
    // One widget goes through all types in turn, so a type that left the caption alone would show
    // the one before it. Several numbers share a caption, and 0 gets a caption of its own.
    for (const Case &c : {Case{8, "Deep scanning"}, Case{9, "Deep scanning"}, Case{1, "Delete scanning"},
                          Case{10, "Delete scanning"}, Case{-1, "Delete scanning"}, Case{7, "Lost Partition scanning"},
                          Case{0, "Unknow scanning"}}) {
        a.setScanType(c.type);
        EXPECT_EQ(a.caption(), QString(c.caption)) << "type " << c.type;
    }
    // A text set directly replaces the caption that came from the scan type.
    a.setText("Preparing");
    EXPECT_EQ(a.caption(), QString("Preparing"));
}

TEST(ScanAnimation, TurnsOnlyWhileShownAndKeepsItsCaptionWithoutNewPaths)
{
    NoSink sink;
    MCallBack cb(&sink);
    MScanAnimation a;
    a.setCallBack(&cb);
    a.setScanType(2);
    a.resize(600, 300);
    // The slot is called directly, so the angle staying at 0 shows that the slot itself checks for
    // visibility, and not merely that the timer is stopped.
    for (int i = 0; i < 20; ++i)
        a.slotTimeOut();
    EXPECT_EQ(a.angle(), 0) << "hidden: no step";
    a.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&a));
    // From here on the widget's own timer has to do the turning, as the test makes no ticks during
    // the wait.
    QTest::qWait(300);
    const int shownAngle = a.angle();
    EXPECT_GT(shownAngle, 0);
    a.hide();
    // The angle is read after hide(), so a tick that came just before hiding is already included.
    const int hiddenAt = a.angle();
    QTest::qWait(1000);
    EXPECT_EQ(a.angle(), hiddenAt) << "a hidden animation stands still";
    for (int i = 0; i < 72; ++i) { // one whole turn of manual ticks after showing again
        a.show();
        a.slotTimeOut();
    }
    // The callback is attached but has delivered no path, so even many ticks must not blank or
    // replace the caption of the scan type.
    EXPECT_EQ(a.caption(), QString("Deep scanning")) << "no path arrived";
}

TEST(ScanAnimation, ALongCaptionLosesItsMiddle)
{
    MScanAnimation a;
    a.resize(500, 300);
    const QString path = "/media/ann/USB STICK/" + QString("Very long folder name ").repeated(12) + "final.jpg";
    a.setText(path);
    const QString shown = a.shownCaption();
    EXPECT_LT(shown.size(), path.size());
    // U+2026 is the single ellipsis character that marks the cut. What stands before and after it
    // must be an untouched start and end of the path, so that the file name stays readable.
    const int cut = shown.indexOf(QChar(0x2026));
    ASSERT_GT(cut, 0) << shown.toStdString();
    EXPECT_TRUE(path.startsWith(shown.left(cut)));
    EXPECT_TRUE(path.endsWith(shown.mid(cut + 1)));
    EXPECT_TRUE(shown.endsWith("final.jpg"));
    // The shortened text is measured with the widget's own font, because the limit is a width in
    // pixels and not a number of characters.
    EXPECT_LE(QFontMetrics(a.font()).horizontalAdvance(shown), a.captionRect().width());
}

TEST(LoadAnim, TurnsOnceEveryTwoSecondsForeverWithItsPicture)
{
    LoadAnim spinner;
    spinner.resize(32, 32);
    ASSERT_FALSE(spinner.image().isNull());
    // The picture keeps its own size whatever the widget's size, which is 32 x 32 here.
    EXPECT_EQ(spinner.image().size(), QSize(64, 65));
    // The animation is reached as a child object of the spinner, so it must keep the spinner as
    // its parent.
    auto *turn = spinner.findChild<QVariantAnimation *>();
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->state(), QAbstractAnimation::Running);
    EXPECT_EQ(turn->duration(), 2000);
    // In Qt a loop count of -1 repeats until the animation is stopped.
    EXPECT_EQ(turn->loopCount(), -1);
    EXPECT_EQ(turn->startValue().toInt(), 0);
    EXPECT_EQ(turn->endValue().toInt(), 360);
    // 300 of 2000 milliseconds is well inside the first turn, so the angle has left 0 and has not
    // wrapped round to it again.
    QTest::qWait(300);
    // No events run between the two reads, so the angle and the animation's value belong to the
    // same step.
    EXPECT_EQ(spinner.angle(), turn->currentValue().toInt());
    EXPECT_GT(spinner.angle(), 0);
    QImage shot(spinner.size(), QImage::Format_ARGB32);
    shot.fill(Qt::white);
    spinner.render(&shot);
    EXPECT_NE(FirstDarkColumn(shot, 250), -1) << "the ring is drawn";
}

} // namespace

// The return-home wait: it closes once every watched thread has ended and
// keeps asking the scan to cancel while one still runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "MCallBack.h"
#include "MWaitDialogs.h"

namespace {

// A thread that runs until released.
class HeldThread : public QThread {
public:
    QSemaphore release;
    void run() override { release.acquire(); }
};

TEST(ReturnHomeWait, EndedAndNullThreadsCloseAtTheFirstTick)
{
    QThread finished;
    finished.start();
    finished.quit();
    ASSERT_TRUE(finished.wait(5000));
    QThread *threads[] = {&finished, nullptr};
    MReturnHomepageDlg dlg(threads, 2, nullptr, false, nullptr);
    bool forced = false;
    QTimer::singleShot(10 * MReturnHomepageDlg::kCheckMs, &dlg, [&] {
        forced = true;
        dlg.close();
    });
    QElapsedTimer clock;
    clock.start();
    dlg.exec();
    EXPECT_FALSE(forced) << "closed by its own check";
    EXPECT_GE(clock.elapsed(), MReturnHomepageDlg::kCheckMs - 50) << "not before the first tick";
}

TEST(ReturnHomeWait, RunningThreadKeepsItOpenAndCancelsAgain)
{
    HeldThread held;
    held.start();
    MCallBack callback(nullptr);
    QThread *threads[] = {nullptr, &held};
    MReturnHomepageDlg dlg(threads, 2, &callback, false, nullptr);
    dlg.show();
    dlg.slotCheckThread();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(callback.IsCancelled()) << "the scan is asked to cancel";
    held.release.release();
    ASSERT_TRUE(held.wait(5000));
    dlg.slotCheckThread();
    EXPECT_FALSE(dlg.isVisible());
}

// A scan that takes long to end: the box says it is finishing once the
// first seconds have passed, and nothing closes it while the thread runs.
// Only a read that has been away offers the way out (and takes it back when
// the read returns); one away for the longer limit leaves at once.
TEST(ReturnHomeWait, OnlyAReadThatStaysAwayOffersToLeaveTheScan)
{
    HeldThread held;
    held.start();
    const auto release = qScopeGuard([&] {
        held.release.release();
        held.wait();
    });
    std::chrono::milliseconds away(0); // how long the read watch says a read has been away
    QThread *threads[] = {&held};
    MReturnHomepageDlg dlg(threads, 1, nullptr, false, nullptr);
    dlg.watchDeviceCalls(QStringLiteral("Leave the scan and go home"), 5000, 30000,
                   [&away](std::chrono::milliseconds limit) { return away >= limit; });
    dlg.show();
    auto *note = dlg.findChild<QLabel *>(QStringLiteral("Note"));
    auto *leave = dlg.findChild<QPushButton *>(QStringLiteral("LeaveButton"));
    ASSERT_TRUE(note && leave);
    const auto check = [&](int times) {
        for (int i = 0; i < times; ++i)
            dlg.slotCheckThread();
    };
    check(1);
    EXPECT_FALSE(note->isVisible());
    check(MReturnHomepageDlg::kFinishingAfterMs / MReturnHomepageDlg::kCheckMs);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains("finishing")) << note->text().toStdString();
    EXPECT_FALSE(leave->isVisible()) << "a scan whose reads come back is offered to be left";
    dlg.close();
    EXPECT_TRUE(dlg.isVisible()) << "closed while the scan still runs";

    const struct {
        int awayMs;
        bool offered, visible;
    } stages[] = {{5000, true, true}, {1000, false, true}, {29999, true, true}, {30000, false, false}};
    for (const auto &stage : stages) {
        SCOPED_TRACE(stage.awayMs);
        away = std::chrono::milliseconds(stage.awayMs);
        check(1);
        EXPECT_EQ(leave->isVisible(), stage.offered);
        EXPECT_EQ(dlg.isVisible(), stage.visible);
    }
    EXPECT_TRUE(dlg.leftBehind()) << "the read limit left the scan behind";
    EXPECT_FALSE(dlg.threadsEnded());
}

// The offered button leaves at once.
TEST(ReturnHomeWait, TheOfferedButtonLeavesTheScanBehind)
{
    HeldThread held;
    held.start();
    const auto release = qScopeGuard([&] {
        held.release.release();
        held.wait();
    });
    QThread *threads[] = {&held};
    MReturnHomepageDlg dlg(threads, 1, nullptr, false, nullptr);
    dlg.watchDeviceCalls(QStringLiteral("Leave the scan and exit"), 5000, 30000,
                   [](std::chrono::milliseconds limit) { return limit.count() <= 5000; });
    QTimer::singleShot(3 * MReturnHomepageDlg::kCheckMs, &dlg, [&] {
        auto *leave = dlg.findChild<QPushButton *>(QStringLiteral("LeaveButton"));
        ASSERT_TRUE(leave && leave->isVisible());
        EXPECT_EQ(leave->text(), QStringLiteral("Leave the scan and exit"));
        leave->click();
    });
    QTimer::singleShot(20 * MReturnHomepageDlg::kCheckMs, &dlg, [&] {
        held.release.release(); // the box would otherwise wait for ever
    });
    dlg.exec();
    EXPECT_TRUE(dlg.leftBehind());
    EXPECT_TRUE(held.isRunning()) << "the box waited for the thread instead";
}

TEST(ReturnHomeWait, SetTextsKeepsThePictureWhenTheFileIsMissing)
{
    MReturnHomepageDlg dlg(nullptr, 0, nullptr, false, nullptr);
    auto *image = dlg.findChild<QLabel *>(QStringLiteral("Image"));
    const QImage before = image->pixmap(Qt::ReturnByValue).toImage();
    ASSERT_FALSE(before.isNull());
    dlg.setTexts(QStringLiteral("Exiting, please wait..."), QStringLiteral(":/images/no_such_picture.png"));
    EXPECT_EQ(image->pixmap(Qt::ReturnByValue).toImage(), before);
    EXPECT_EQ(dlg.findChild<QLabel *>(QStringLiteral("Text"))->text(), QStringLiteral("Exiting, please wait..."));
    dlg.setTexts(QStringLiteral("Exiting, please wait..."), QStringLiteral(":/images/exit_app.png"));
    EXPECT_NE(image->pixmap(Qt::ReturnByValue).toImage(), before);
}

} // namespace

// The return-home wait: it closes once every watched thread has ended and
// keeps asking the scan to cancel while one still runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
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

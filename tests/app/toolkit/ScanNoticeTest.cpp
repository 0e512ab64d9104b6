// The scan-end notice's auto-hide and the not-selected prompt's counter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MScanNotices.h"

namespace {

// Drives the real widgets through the Qt event loop and checks when the notice goes away and how
// often the prompt was shown. The first two tests show a notice on a parent window and end it by
// countdown or by a click. The last one answers a modal prompt from a timer that is started before
// the prompt is opened.
TEST(ScanEndNotice, AutoHideCountsFromTheFirstReleaseOnly)
{
    QWidget window;
    MDelScanFinishDlg notice(&window);
    notice.setNote1(QStringLiteral("Quick scan finished"));
    notice.showNotice();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_FALSE(notice.autoHidePending());
    const int delay = 3000;
    notice.startAutoHide(delay);
    QTest::qWait(120);
    const int before = notice.autoHideRemainingMs();
    notice.startAutoHide(delay); // a second release
    EXPECT_LE(notice.autoHideRemainingMs(), before) << "the countdown was not restarted";
    // After the 120 ms wait about 2880 ms remain, 20 under this bound of 2900. A restarted
    // countdown would read close to 3000 and fail.
    EXPECT_LE(notice.autoHideRemainingMs(), delay - 100);

    notice.showNotice(); // shown again: the old countdown is gone
    EXPECT_FALSE(notice.autoHidePending());
    notice.startAutoHide(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !notice.isVisible(); }, 2000));
    EXPECT_FALSE(notice.autoHidePending());
}

TEST(ScanEndNotice, CloseButtonHides)
{
    QWidget window;
    MDelScanFinishDlg notice(&window);
    notice.showNotice();
    QTest::mouseClick(notice.findChild<QPushButton *>(QStringLiteral("CloseButton")), Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
}

TEST(NotSelectedPrompt, CountsShowingsUntilReset)
{
    QWidget window;
    window.show();
    resetNotSelectedPromptCount();
    for (const char *button : {"iKnowBtn", "closeBtn"}) {
        QTimer poll;
        // The prompt is found as the active modal widget, so ticks before it appears do nothing.
        // Polling stops before the click, so one showing gets one click.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto *prompt = qobject_cast<MNotSelectRecovDlg *>(QApplication::activeModalWidget())) {
                poll.stop();
                QTest::mouseClick(prompt->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
            }
        });
        poll.start(20);
        // The expectation is relative: after the reset the first pass goes from 0 to 1 and the
        // second from 1 to 2.
        const int before = notSelectedPromptCount();
        showNotSelectedPrompt(&window);
        EXPECT_EQ(notSelectedPromptCount(), before + 1) << button;
    }
    resetNotSelectedPromptCount();
    EXPECT_EQ(notSelectedPromptCount(), 0);
}

} // namespace

// The round progress's easing and creeping, and the check box's click cycle.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MCheckBox.h"
#include "MRoundProgress.h"

namespace {

TEST(RoundProgress, EasesHalfTheGapAndSnapsWhenClose)
{
    MRoundProgress p;
    p.start();
    p.slotSetProgress(0.5f);
    double expected = 0;
    int ticks = 0;
    while (p.shown() < 0.5 && ticks < 100) {
        const double gap = 0.5 - expected;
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
            const bool eased = last >= double(c.report); // easing onto the report first
            if (eased) {
                EXPECT_LE(p.shown() - last, MRoundProgress::kCreepStep + 1e-15) << "creeping is slow";
            }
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
    EXPECT_EQ(text.first + text.second, QStringLiteral("99.99%"));
    const struct {
        double shown;
        const char *text;
    } cases[] = {{0.0, "0.00%"}, {0.5, "49.99%"}, {0.25, "25.00%"}};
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
        box.setTristate(true);
        box.setCheckState(c.before);
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());
        EXPECT_EQ(box.checkState(), c.after) << "from " << c.before;
    }
}

} // namespace

// The exit question and the network repair box, driven through real clicks
// inside their modal loops (headless window backend).
#include "BoxTestSupport.h"
#include "MsgBox.h"
#include "VxControls.h"
#include "FakeDns.h"

#include "registry/Registry.h"

using namespace upwell;
using namespace boxtest;

namespace {

class UpwellMsgBox : public ::testing::Test {
protected:
    // An assertion that fails in here is fatal for SetUp, and gtest then leaves out the test's
    // body.
    void SetUp() override { UseWindowData(60011); }
};

// The machine hive's values, without the adapters' common key prefix.
QStringList NameServerValues(const RegistryScope &registry)
{
    QStringList out;
    // The loop takes a copy because remove changes the string. A value below the adapters' key
    // shrinks to "eth0|NameServer=...", while a value written elsewhere keeps its full path and so
    // spoils the comparison.
    for (QString value : registry.Values())
        out << value.remove(kInterfacesKey);
    return out;
}

} // namespace

TEST_F(UpwellMsgBox, FirstButtonAnswersSixCloseAndSecondTwoOtherEndsZero)
{
    struct Case {
        int click; // 0: closed by WM_CLOSE
        int result;
    } cases[] = {{KMsgBoxDlg::kIdFirst, 6}, {KMsgBoxDlg::kIdClose, 2}, {KMsgBoxDlg::kIdSecond, 2}, {0, 0}};
    // A fresh box for each case, as DoModal ends with the box's window gone. The action is set
    // before DoModal because that call blocks: the timer fires inside the modal loop, reads the
    // texts while the controls are there, and then closes the box in the way of the case.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.click);
        KMsgBoxDlg box;
        box.SetTexts("Exit updater?", "OK", "Cancel");
        std::u16string shownText, shownFirst, shownSecond;
        Later(50, [&] {
            shownText = box.FindItem(KMsgBoxDlg::kIdText)->InnerText();
            shownFirst = box.FindItem(KMsgBoxDlg::kIdFirst)->InnerText();
            shownSecond = box.FindItem(KMsgBoxDlg::kIdSecond)->InnerText();
            if (c.click)
                Click(box, c.click);
            else
                fmwin::PostMessageW(box.Window(), fmwin::WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(box.DoModal(nullptr), c.result);
        EXPECT_EQ(shownText, u"Exit updater?");
        EXPECT_EQ(shownFirst, u"OK");
        EXPECT_EQ(shownSecond, u"Cancel");
        EXPECT_EQ(box.Window(), nullptr);
    }
}

TEST_F(UpwellMsgBox, WithoutTextsTheLayoutsOwnStringsStay)
{
    KMsgBoxDlg box;
    std::u16string shown;
    Later(50, [&] {
        shown = box.FindItem(KMsgBoxDlg::kIdText)->InnerText();
        Click(box, KMsgBoxDlg::kIdSecond);
    });
    EXPECT_EQ(box.DoModal(nullptr), 2);
    // Should the table lack entry 353, the comparison with "?" fails as an ordinary check instead
    // of throwing on an empty optional.
    EXPECT_EQ(shown, vx::VxString::Instance().Lookup(353, true).value_or(u"?"));
}

TEST_F(UpwellMsgBox, TheMainWindowKeepsRunningWhileTheBoxIsOpen)
{
    // A timer of another window of the thread fires inside the box's loop.
    static int ticks = 0;
    // The counter has to be static since a timer procedure takes no captures, so it is set back
    // for a repeated run.
    ticks = 0;
    fmwin::SetTimer(nullptr, 0x7A12, 20, [](vx::HWND, vx::UINT, fmwin::UINT_PTR, vx::DWORD) { ++ticks; });
    KMsgBoxDlg box;
    // With a period of 20 ms about five ticks fit into the 100 ms before this action, all served
    // by the box's own loop. The pump inside only makes up for late ones.
    Later(100, [&] {
        // Under load the timer may be late: wait for its ticks, not a fixed time.
        Pump(5000, [&] { return ticks >= 3; });
        Click(box, KMsgBoxDlg::kIdFirst);
    });
    EXPECT_EQ(box.DoModal(nullptr), 6);
    // The timer belongs to no window, so the end of the box does not take it along; left alone it
    // would tick in the loops of later tests.
    fmwin::KillTimer(nullptr, 0x7A12);
    EXPECT_GE(ticks, 3);
}

TEST_F(UpwellMsgBox, RepairWritesEachFixtureAdapterThenRetryAnswersOne)
{
    // Declared first, so the temporary registry is in place before the job writes and goes away
    // only after the box has been destroyed.
    RegistryScope registry;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    KMsgBoxDlgRepair box;
    // Fixed names replace the machine's own adapters, which makes the written values predictable.
    box.Job().SetAdapterSource([] { return QStringList({"eth0", "wlan0", "enp3s0"}); });
    box.Job().SetDnsServer(dns.Server());
    box.Job().SetCheckHosts({"updates.fennmark.test"});
    // The wait keeps the working page up for a second, long enough for the look at 60 ms to find
    // it still showing.
    box.Job().SetWaitMs(1000);
    bool workingShown = false, doneShown = false, retryHidden = false;
    // Stays -1 if the control is missing or is no CVxProgress, which tells that case apart from a
    // wrong value.
    int progress = -1;
    Later(60, [&] {
        workingShown = box.IsItemVisible(KMsgBoxDlgRepair::kPageWorking);
        retryHidden = !box.FindItem(KMsgBoxDlgRepair::kIdRetry)->IsVisible(true);
        if (auto *bar = dynamic_cast<vx::CVxProgress *>(box.FindItem(KMsgBoxDlgRepair::kIdProgress)))
            progress = bar->Value();
        // The page turns after the work and the wait.
        Pump(5000, [&] { return box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) != 0; });
        doneShown = box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) && !box.IsItemVisible(KMsgBoxDlgRepair::kPageWorking);
        Click(box, KMsgBoxDlgRepair::kIdRetry);
    });
    EXPECT_EQ(box.DoModal(nullptr), 1);
    EXPECT_TRUE(workingShown);
    EXPECT_TRUE(retryHidden);
    EXPECT_EQ(progress, 80);
    EXPECT_TRUE(doneShown);
    const QString server = dns.Server();
    // Values() sorts, so enp3s0 comes first here although the source named it last.
    EXPECT_EQ(NameServerValues(registry),
              QStringList({"enp3s0|NameServer=" + server, "eth0|NameServer=" + server, "wlan0|NameServer=" + server}));
    EXPECT_EQ(box.Records().size(), 3);
    EXPECT_TRUE(dns.Queries().contains("updates.fennmark.test 1")) << "the repair asked the resolver it set";
}

TEST_F(UpwellMsgBox, ARepairWhoseResolverDoesNotAnswerSaysSoTakesItBackAndOnlyCloses)
{
    // Never a failure reported as a repair: the done page advises checking
    // the network, its button closes (2), and nothing stays written.
    struct Case {
        const char *what;
        QStringList adapters;
    } cases[] = {{"a resolver that does not answer", {"eth0", "wlan0"}}, {"no adapter to set", {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RegistryScope registry;
        KMsgBoxDlgRepair box;
        // The source keeps its own copy of the list and does not depend on the loop's case.
        const QStringList adapters = c.adapters;
        box.Job().SetAdapterSource([adapters] { return adapters; });
        box.Job().SetDnsServer(upwelltest::SilentDnsServer());
        box.Job().SetCheckHosts({"updates.fennmark.test"});
        box.Job().SetWaitMs(100);
        std::u16string text, button;
        Later(30, [&] {
            // The limit is far above the 100 ms wait, as the job first has to give up on a
            // resolver that stays silent.
            Pump(8000, [&] { return box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) != 0; });
            text = box.FindItem(KMsgBoxDlgRepair::kIdDoneText)->InnerText();
            button = box.FindItem(KMsgBoxDlgRepair::kIdDoneButton)->InnerText();
            // The same click answers 1 after a repair that worked; here it answers 2.
            Click(box, KMsgBoxDlgRepair::kIdRetry);
        });
        EXPECT_EQ(box.DoModal(nullptr), 2);
        EXPECT_EQ(text, u"Please check your network and try again.");
        EXPECT_EQ(button, u"Close");
        EXPECT_FALSE(box.Job().Repaired());
        // In the first case this shows the values were removed again, in the second that nothing
        // was set at all.
        EXPECT_TRUE(NameServerValues(registry).isEmpty());
    }
}

TEST_F(UpwellMsgBox, ClosingTheRepairBoxDuringTheWaitAnswersTwoAtOnce)
{
    RegistryScope registry;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    constexpr int kWaitMs = 60000;
    std::chrono::steady_clock::time_point closed;
    {
        KMsgBoxDlgRepair box;
        // A wait no busy machine's repair outlasts: a box whose end did not
        // cut it would be held that long.
        box.Job().SetWaitMs(kWaitMs);
        box.Job().SetAdapterSource([] { return QStringList({"eth0", "eth1", "eth2"}); });
        box.Job().SetDnsServer(dns.Server());
        box.Job().SetCheckHosts({"updates.fennmark.test"});
        Later(10, [&] {
            // Closed once the repair is set and checked: during the wait.
            Pump(8000, [&] { return !box.Job().Records().isEmpty(); });
            // Taken just before the click, so the time spent polling for the records does not
            // count.
            closed = std::chrono::steady_clock::now();
            Click(box, KMsgBoxDlgRepair::kIdClose);
        });
        EXPECT_EQ(box.DoModal(nullptr), 2);
        EXPECT_TRUE(box.RepairDone()) << "the window's end cut the worker's wait short";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - closed, std::chrono::milliseconds(kWaitMs / 2)) << "not the whole wait";
    // Closing during the wait is no undo: the resolver had already answered, and the three values
    // stay.
    EXPECT_EQ(NameServerValues(registry).size(), 3);
}

// The same tag name is put to both creators, so the difference lies in the creator each box brings
// along, not in the layout.
TEST_F(UpwellMsgBox, OnlyTheRepairBoxsChainMakesProgressWidgets)
{
    KMsgBoxDlg question;
    KMsgBoxDlgRepair repair;
    EXPECT_EQ(question.Creator().CreateControl("vxcolorprogress"), nullptr);
    EXPECT_NE(repair.Creator().CreateControl("vxcolorprogress"), nullptr);
    // Both know the toolkit's extended tags through their own creator.
    EXPECT_NE(question.Creator().CreateControl("rundrect"), nullptr);
    EXPECT_EQ(question.Creator().CreateControl("LISTWND"), nullptr);
}

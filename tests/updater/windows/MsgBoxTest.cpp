// The exit question and the network repair box, driven through real clicks
// inside their modal loops (headless window backend).
#include "BoxTestSupport.h"
#include "MsgBox.h"
#include "VxControls.h"

#include "registry/Registry.h"

using namespace upwell;
using namespace boxtest;

namespace {

class UpwellMsgBox : public ::testing::Test {
protected:
    void SetUp() override { UseWindowData(60011); }
};

// The machine hive's values, without the adapters' common key prefix.
QStringList NameServerValues(const RegistryScope &registry)
{
    QStringList out;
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
    EXPECT_EQ(shown, vx::VxString::Instance().Lookup(353, true).value_or(u"?"));
}

TEST_F(UpwellMsgBox, TheMainWindowKeepsRunningWhileTheBoxIsOpen)
{
    // A timer of another window of the thread fires inside the box's loop.
    static int ticks = 0;
    ticks = 0;
    fmwin::SetTimer(nullptr, 0x7A12, 20, [](vx::HWND, vx::UINT, fmwin::UINT_PTR, vx::DWORD) { ++ticks; });
    KMsgBoxDlg box;
    Later(100, [&] {
        // Under load the timer may be late: wait for its ticks, not a fixed time.
        Pump(5000, [&] { return ticks >= 3; });
        Click(box, KMsgBoxDlg::kIdFirst);
    });
    EXPECT_EQ(box.DoModal(nullptr), 6);
    fmwin::KillTimer(nullptr, 0x7A12);
    EXPECT_GE(ticks, 3);
}

TEST_F(UpwellMsgBox, RepairWritesEachFixtureAdapterThenRetryAnswersOne)
{
    RegistryScope registry;
    KMsgBoxDlgRepair box;
    box.Job().SetAdapterSource([] { return QStringList({"eth0", "wlan0", "enp3s0"}); });
    box.Job().SetWaitMs(1000);
    bool workingShown = false, doneShown = false, retryHidden = false;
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
    const QString dns = CheckResolvers().first();
    EXPECT_EQ(NameServerValues(registry),
              QStringList({"enp3s0|NameServer=" + dns, "eth0|NameServer=" + dns, "wlan0|NameServer=" + dns}));
    EXPECT_EQ(box.Records().size(), 3);
}

TEST_F(UpwellMsgBox, ClosingTheRepairBoxDuringTheWaitAnswersTwoAtOnce)
{
    RegistryScope registry;
    const auto start = std::chrono::steady_clock::now();
    {
        KMsgBoxDlgRepair box; // the real 5 s wait
        box.Job().SetAdapterSource([] { return QStringList({"eth0", "eth1", "eth2"}); });
        Later(150, [&] { Click(box, KMsgBoxDlgRepair::kIdClose); });
        EXPECT_EQ(box.DoModal(nullptr), 2);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
        EXPECT_TRUE(box.RepairDone()) << "the window's end cut the worker's wait short";
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    EXPECT_EQ(NameServerValues(registry).size(), 3);
}

TEST_F(UpwellMsgBox, NoAdaptersWritesNothingAndStillOffersRetry)
{
    RegistryScope registry;
    KMsgBoxDlgRepair box;
    box.Job().SetAdapterSource([] { return QStringList(); });
    box.Job().SetWaitMs(100);
    bool doneShown = false;
    Later(30, [&] {
        doneShown = Pump(5000, [&] { return box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) != 0; });
        Click(box, KMsgBoxDlgRepair::kIdRetry);
    });
    EXPECT_EQ(box.DoModal(nullptr), 1);
    EXPECT_TRUE(doneShown);
    EXPECT_TRUE(NameServerValues(registry).isEmpty());
}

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

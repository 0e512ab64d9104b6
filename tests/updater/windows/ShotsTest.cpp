// build/screenshots/upwell_msgbox_exit, upwell_msgbox_repair_working,
// upwell_msgbox_repair_done and upwell_traypop (.png in English, _zh_CN.png
// in Simplified Chinese), each the window's own picture with its drop shadow
// over a plain desktop colour. Every text control of the window must carry text.
#include "BoxTestSupport.h"
#include "FakeDns.h"
#include "MsgBox.h"
#include "Tray.h"
#include "WindowShot.h"

#include <QPainter>

using namespace upwell;
using namespace boxtest;

namespace {

// One run of the whole suite: the string table the windows read, and the suffix that keeps the
// pictures of the two languages from overwriting each other.
struct Language {
    std::uint32_t table;
    const char *suffix;
};

// Every test below runs once per Language. SetUp picks the string table before the test body
// builds its window, so texts looked up there are in the right language.
class UpwellBoxShots : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override { UseWindowData(GetParam().table); }

    // The window's picture with its drop shadow over the desktop colour,
    // saved as name + suffix.
    void Save(vx::HWND hwnd, const char *name, vx::HWND shadow = nullptr)
    {
        // A failed ASSERT leaves Save but not its caller, so a modal box still gets the click that
        // ends it.
        const QImage out = fmtest::WindowWithShadow(hwnd, shadow);
        ASSERT_FALSE(out.isNull()) << name;
        const QString dir = QStringLiteral(FM_BINARY_DIR "/screenshots/");
        QDir().mkpath(dir);
        // For the exit question in Chinese this gives upwell_msgbox_exit_zh_CN.png.
        const QString path = dir + QLatin1String(name) + QLatin1String(GetParam().suffix) + QStringLiteral(".png");
        ASSERT_TRUE(out.save(path)) << path.toStdString();
    }

    // Every visible text control of the window has a text.
    static void ExpectTexts(vx::VxDialogWindow &box, std::initializer_list<int> ids)
    {
        for (int id : ids) {
            vx::CVxWindow *c = box.FindItem(id);
            ASSERT_NE(c, nullptr) << id;
            EXPECT_FALSE(c->InnerText().empty()) << "control " << id << " has no text";
        }
    }
};

} // namespace

TEST_P(UpwellBoxShots, ExitQuestion)
{
    const auto text = [](int id) { return vx::ToQString(vx::VxString::Instance().Lookup(id, true).value_or(u"")); };
    KMsgBoxDlg box;
    box.SetTexts(text(360), text(318), text(319));
    // Lookup falls back to an empty string, so a missing question text has to stop the test here,
    // before a box without words is opened.
    ASSERT_FALSE(text(360).isEmpty());
    // Queued before DoModal, which does not return until the box is closed; the click at the end
    // of the callback closes it with the second button's result, 2.
    Later(400, [&] {
        ExpectTexts(box, {KMsgBoxDlg::kIdText, KMsgBoxDlg::kIdFirst, KMsgBoxDlg::kIdSecond});
        Save(box.Window(), "upwell_msgbox_exit", box.Shadow().Window());
        Click(box, KMsgBoxDlg::kIdSecond);
    });
    EXPECT_EQ(box.DoModal(nullptr), 2);
}

TEST_P(UpwellBoxShots, RepairWorkingAndDone)
{
    RegistryScope registry;
    upwelltest::FakeDns dns({"updates.fennmark.test=127.0.0.1"});
    ASSERT_TRUE(dns.Ok());
    KMsgBoxDlgRepair box;
    box.Job().SetAdapterSource([] { return QStringList({"eth0"}); });
    box.Job().SetDnsServer(dns.Server());
    box.Job().SetCheckHosts({"updates.fennmark.test"});
    // The wait is much longer than the 400 ms after which the first picture is taken, so the
    // working page is still up then.
    box.Job().SetWaitMs(1500);
    Later(400, [&] {
        EXPECT_TRUE(box.IsItemVisible(KMsgBoxDlgRepair::kPageWorking));
        Save(box.Window(), "upwell_msgbox_repair_working", box.Shadow().Window());
        // Pumping inside the callback keeps events moving while the modal call is still open, for
        // at most 5 s.
        ASSERT_TRUE(Pump(5000, [&] { return box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) != 0; }));
        Pump(300);
        Save(box.Window(), "upwell_msgbox_repair_done", box.Shadow().Window());
        Click(box, KMsgBoxDlgRepair::kIdRetry);
    });
    // The same retry button ends both repair tests: 1 here, where the host was found, and 2 in the
    // test below, where it was not.
    EXPECT_EQ(box.DoModal(nullptr), 1);
}

TEST_P(UpwellBoxShots, RepairThatDidNotHelp)
{
    RegistryScope registry;
    KMsgBoxDlgRepair box;
    box.Job().SetAdapterSource([] { return QStringList({"eth0"}); });
    // No name gets an answer here, so the job reaches its done page without success; the short
    // wait is enough because no working page is pictured.
    box.Job().SetDnsServer(upwelltest::SilentDnsServer());
    box.Job().SetCheckHosts({"updates.fennmark.test"});
    box.Job().SetWaitMs(100);
    Later(400, [&] {
        ASSERT_TRUE(Pump(5000, [&] { return box.IsItemVisible(KMsgBoxDlgRepair::kPageDone) != 0; }));
        Pump(300);
        ExpectTexts(box, {KMsgBoxDlgRepair::kIdDoneText, KMsgBoxDlgRepair::kIdDoneButton});
        Save(box.Window(), "upwell_msgbox_repair_failed", box.Shadow().Window());
        Click(box, KMsgBoxDlgRepair::kIdRetry);
    });
    EXPECT_EQ(box.DoModal(nullptr), 2);
}

TEST_P(UpwellBoxShots, TrayPopUp)
{
    KUpdateTrayPop pop;
    ASSERT_NE(pop.Create(), nullptr);
    // A 40 px taskbar along the bottom of the 1920x1080 screen, with the 16 px icon inside it.
    const vx::RECT taskbar{0, 1040, 1920, 1080};
    pop.ShowAt(vx::RECT{1500, 1050, 1516, 1066}, &taskbar);
    fmwin::ShowWindow(pop.Window(), fmwin::SW_SHOWNOACTIVATE);
    // The pop-up has no modal loop of its own, so the test pumps the events itself before it takes
    // the picture.
    Pump(400);
    ExpectTexts(pop, {KUpdateTrayPop::kIdText});
    Save(pop.Window(), "upwell_traypop");
    pop.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Languages, UpwellBoxShots,
                         ::testing::Values(Language{60011, ""}, Language{60010, "_zh_CN"}),
                         [](const ::testing::TestParamInfo<Language> &info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and wants them unique.
                             return std::string(info.param.table == 60010 ? "Chinese" : "English");
                         });

// The tray pop-up as a window: placed beside the icon with the background of
// the taskbar's side, hidden by its close button at once or by its timer.
#include "BoxTestSupport.h"
#include "Tray.h"

using namespace upwell;
using namespace boxtest;
namespace tray = fmplat::tray;

namespace {

class UpwellTrayPopWindow : public ::testing::Test {
protected:
    void SetUp() override { UseWindowData(60011); }
};

struct FakePopHost : tray::Host {
    bool Apply(uint32_t, const tray::IconRecord &) override { return true; }
    bool Place(uint64_t, uint32_t, QRect *rect, tray::Edge *edge) override
    {
        *rect = QRect(1830, 900, 16, 16);
        *edge = tray::Edge::Right;
        return true;
    }
};

} // namespace

TEST_F(UpwellTrayPopWindow, ShowAtMovesBesideTheIconWithTheSidesBackground)
{
    KUpdateTrayPop pop;
    ASSERT_NE(pop.Create(), nullptr);
    EXPECT_FALSE(pop.IsShown()) << "created hidden";
    vx::RECT r;
    fmwin::GetWindowRect(pop.Window(), &r);
    const vx::SIZE size{r.right - r.left, r.bottom - r.top};
    EXPECT_EQ(size.cx, 285);
    EXPECT_EQ(size.cy, 150);
    struct Case {
        vx::RECT taskbar;
        vx::RECT icon;
        const char *skin;
    } cases[] = {
        {{1800, 0, 1920, 1080}, {1830, 900, 1846, 916}, kTrayPopSkinRight},
        {{0, 0, 1920, 40}, {1500, 8, 1516, 24}, kTrayPopSkinTop},
        {{0, 1040, 1920, 1080}, {1500, 1050, 1516, 1066}, kTrayPopSkinBottom},
    };
    for (const Case &c : cases) {
        pop.ShowAt(c.icon, &c.taskbar);
        EXPECT_STREQ(pop.BackgroundSkin(), c.skin);
        const KTrayPopPlace want = PlaceTrayPop(c.icon, size, ScreenSize(), &c.taskbar, ScreenWorkArea());
        fmwin::GetWindowRect(pop.Window(), &r);
        EXPECT_EQ(r.left, want.x);
        EXPECT_EQ(r.top, want.y);
        EXPECT_EQ(r.right - r.left, 285);
    }
}

TEST_F(UpwellTrayPopWindow, HidesAfterItsTimerOrAtOnceOnItsCloseButton)
{
    FakePopHost host;
    qunsetenv("FM_TRAY_RECORD");
    tray::SetHost(&host);
    KSystemTray icon;
    icon.id = 2;
    icon.tip = "Updating";
    ASSERT_TRUE(icon.Add());
    KUpdateTrayPop pop;
    ASSERT_NE(pop.Create(), nullptr);

    // The real timer, shortened.
    constexpr int kShowMs = 1000;
    const auto shown = std::chrono::steady_clock::now();
    pop.Popup(icon, kShowMs);
    EXPECT_TRUE(pop.IsShown());
    EXPECT_STREQ(pop.BackgroundSkin(), kTrayPopSkinRight);
    Pump(100);
    // The pump may last longer on a busy machine: hidden only once its time passed.
    EXPECT_TRUE(pop.IsShown() || std::chrono::steady_clock::now() - shown >= std::chrono::milliseconds(kShowMs))
        << "not before its time";
    EXPECT_TRUE(Pump(5000, [&] { return !pop.IsShown(); }));

    // The hide timer's message itself, as the main window's 10 s timer sends it.
    pop.Popup(icon);
    EXPECT_TRUE(pop.IsShown());
    fmwin::SendMessageW(pop.Window(), fmwin::WM_TIMER, KUpdateTrayPop::kTimerHide, 0);
    EXPECT_FALSE(pop.IsShown());

    // The close button hides it at once.
    pop.Popup(icon);
    Pump(30);
    Click(pop, KUpdateTrayPop::kIdClose);
    Pump(30);
    EXPECT_FALSE(pop.IsShown());

    // A click on the text hides it and restores nothing (the flag is never set).
    pop.Popup(icon);
    Pump(30);
    Click(pop, KUpdateTrayPop::kIdBody);
    Pump(30);
    EXPECT_FALSE(pop.IsShown());
    icon.Remove();
    tray::SetHost(nullptr);
}

// The tray icon record, the locator over the platform's tray host, and where
// the pop-up goes beside the icon for each taskbar side.
#include "Tray.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace upwell;
namespace tray = fmplat::tray;

// The expected places follow from the icon. On a right taskbar the pop-up ends where the icon
// starts, 1830 - 285 = 1545; on a left one it starts at the icon's right edge, 36; on a top one it
// hangs from the icon's bottom edge, 24. On a bottom one it ends at the screen's lower edge, 930 +
// 150 = 1080.
TEST(UpwellTrayPop, PlacementBesideTheIconForEachTaskbarSide)
{
    const vx::SIZE screen{1920, 1080};
    const vx::SIZE pop{285, 150};
    struct Case {
        const char *name;
        vx::RECT taskbar;
        vx::RECT workArea;
        vx::RECT icon;
        int x, y;
        const char *skin;
    } cases[] = {
        {"right", {1800, 0, 1920, 1080}, {0, 0, 1800, 1080}, {1830, 900, 1846, 916}, 1545, 816, kTrayPopSkinRight},
        {"top", {0, 0, 1920, 40}, {0, 40, 1920, 1080}, {1500, 8, 1516, 24}, 1276, 24, kTrayPopSkinTop},
        {"bottom", {0, 1040, 1920, 1080}, {0, 0, 1920, 1040}, {1500, 1050, 1516, 1066}, 1276, 930,
         kTrayPopSkinBottom},
        {"left", {0, 0, 60, 1080}, {60, 0, 1920, 1080}, {20, 900, 36, 916}, 36, 816, kTrayPopSkinLeft},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const KTrayPopPlace p = PlaceTrayPop(c.icon, pop, screen, &c.taskbar, c.workArea);
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_STREQ(p.skin, c.skin);
    }
}

// Feeds the rectangle made by TaskbarFromEdge into PlaceTrayPop and checks the skin alone, so the
// two functions must agree on which side a taskbar lies. In the last two cases the work area is
// the whole screen: there is no taskbar size to read from it, and the side has to come from the
// edge.
TEST(UpwellTrayPop, TheTaskbarFromThePanelEdgeGivesTheSameSides)
{
    // The platform tells the panel's edge; the work area tells its size.
    const vx::SIZE screen{1920, 1080};
    const vx::SIZE pop{285, 150};
    struct Case {
        tray::Edge edge;
        vx::RECT workArea;
        vx::RECT icon;
        const char *skin;
    } cases[] = {
        {tray::Edge::Right, {0, 0, 1800, 1080}, {1830, 900, 1846, 916}, kTrayPopSkinRight},
        {tray::Edge::Left, {60, 0, 1920, 1080}, {20, 900, 36, 916}, kTrayPopSkinLeft},
        {tray::Edge::Top, {0, 40, 1920, 1080}, {1500, 8, 1516, 24}, kTrayPopSkinTop},
        {tray::Edge::Bottom, {0, 0, 1920, 1040}, {1500, 1050, 1516, 1066}, kTrayPopSkinBottom},
        // A panel that reserves no space still has its side.
        {tray::Edge::Top, {0, 0, 1920, 1080}, {1500, 0, 1516, 16}, kTrayPopSkinTop},
        {tray::Edge::Right, {0, 0, 1920, 1080}, {1900, 900, 1916, 916}, kTrayPopSkinRight},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.edge));
        const vx::RECT taskbar = TaskbarFromEdge(c.edge, screen, c.workArea);
        EXPECT_STREQ(PlaceTrayPop(c.icon, pop, screen, &taskbar, c.workArea).skin, c.skin);
    }
}

TEST(UpwellTrayPop, AnUnknownIconPlaceOrAnIconAtTheScreenEdgeKeepsThePopUpOnScreen)
{
    const vx::SIZE screen{1920, 1080};
    const vx::SIZE pop{285, 150};
    const vx::RECT workArea{0, 0, 1920, 1040};
    // Unknown place: the work area's bottom-right corner.
    KTrayPopPlace p = PlaceTrayPop(vx::RECT{0, 0, 0, 0}, pop, screen, nullptr, workArea);
    // An all-zero icon rectangle with no taskbar stands for an unknown place; the pop-up then sits
    // flush in the work area's corner, at 1635, 890.
    EXPECT_EQ(p.x, 1920 - 285);
    EXPECT_EQ(p.y, 1040 - 150);
    // An icon in the far left corner of a bottom taskbar: x would be -204.
    const vx::RECT taskbar{0, 1040, 1920, 1080};
    // In the placement test the pop-up starts 224 px left of the icon, 1500 - 224 = 1276. Here
    // that is 20 - 224 = -204, which has to be held at 0, while y stays the same as for the other
    // bottom icon.
    p = PlaceTrayPop(vx::RECT{20, 1050, 36, 1066}, pop, screen, &taskbar, workArea);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 930);
}

namespace {

// A tray host that knows one icon's place.
struct FakeHost : tray::Host {
    // Copies of the records in call order, so a test can check them after the icon has changed or
    // gone.
    QList<QPair<uint32_t, tray::IconRecord>> calls;
    bool Apply(uint32_t operation, const tray::IconRecord &record) override
    {
        calls.append({operation, record});
        return true;
    }
    bool Place(uint64_t, uint32_t id, QRect *rect, tray::Edge *edge) override
    {
        // Any other id is refused with the out parameters untouched, which lets a test tell a
        // known icon from an unknown one.
        if (id != 2)
            return false;
        *rect = QRect(1830, 900, 16, 16);
        *edge = tray::Edge::Right;
        return true;
    }
};

// Installs the fake host for one test. The destructor body clears the platform's pointer before
// the host member dies, so no later test reaches a dead host. Declare it before the icons: locals
// go in reverse order, so the host then outlives them.
struct HostScope {
    FakeHost host;
    HostScope()
    {
        qunsetenv("FM_TRAY_RECORD");
        tray::SetHost(&host);
    }
    ~HostScope() { tray::SetHost(nullptr); }
};

} // namespace

// Removing what was never added counts as success, and the host must not hear of it.
TEST(UpwellSystemTray, RemoveOfAnIconNeverAddedReportsTrueAndCallsNothing)
{
    HostScope scope;
    KSystemTray icon;
    icon.id = 2;
    EXPECT_TRUE(icon.Remove());
    EXPECT_TRUE(scope.host.calls.isEmpty());
}

// Refresh depends on the icon's state: it modifies an added icon and adds one that is not there.
// The four calls therefore reach the host as add, modify, delete, add.
TEST(UpwellSystemTray, AddRemoveAndRefreshGoThroughTheHostWithTheRecord)
{
    HostScope scope;
    KSystemTray icon;
    // A made-up handle; the test compares it as a number in the record.
    icon.window = reinterpret_cast<fmwin::HWND>(uintptr_t(0x1234));
    icon.id = 2;
    icon.flags = tray::kFlagMessage | tray::kFlagTip;
    icon.callbackMessage = fmwin::WM_APP + 4;
    icon.tip = QString(200, QLatin1Char('t'));
    ASSERT_TRUE(icon.Add());
    EXPECT_TRUE(icon.IsAdded());
    EXPECT_TRUE(icon.Refresh());
    EXPECT_TRUE(icon.Remove());
    EXPECT_FALSE(icon.IsAdded());
    EXPECT_TRUE(icon.Refresh()) << "not added: refresh adds";
    ASSERT_EQ(scope.host.calls.size(), 4);
    EXPECT_EQ(scope.host.calls[0].first, tray::kAdd);
    EXPECT_EQ(scope.host.calls[1].first, tray::kModify);
    EXPECT_EQ(scope.host.calls[2].first, tray::kDelete);
    EXPECT_EQ(scope.host.calls[3].first, tray::kAdd);
    const tray::IconRecord &r = scope.host.calls[0].second;
    EXPECT_EQ(r.window, 0x1234u);
    EXPECT_EQ(r.callbackMessage, fmwin::WM_APP + 4);
    // The 200 characters are cut to 127, which with the closing null fill the 128-character tip
    // field of the Windows icon record.
    EXPECT_EQ(r.tip.size(), 127);
    EXPECT_TRUE(r.balloonTitle.isEmpty());
}

// With no host there is nobody to take the icon, so Add reports failure. The icon then counts as
// not added, and Remove has nothing to do and still returns true.
TEST(UpwellSystemTray, WithoutAHostAddFailsAndRemoveStaysTrue)
{
    qunsetenv("FM_TRAY_RECORD");
    tray::SetHost(nullptr);
    KSystemTray icon;
    icon.id = 2;
    EXPECT_FALSE(icon.Add());
    EXPECT_TRUE(icon.Remove());
}

TEST(UpwellTrayLocator, FindsTheIconByItsTipThroughTheHost)
{
    HostScope scope;
    KSystemTray icon;
    icon.id = 2;
    icon.tip = QStringLiteral("Updating");
    KTrayIconLocator locator;
    vx::RECT rect{};
    tray::Edge edge = tray::Edge::Bottom;
    EXPECT_FALSE(locator.Locate(icon, &rect, &edge)) << "not added yet";
    ASSERT_TRUE(icon.Add());
    EXPECT_EQ(locator.ButtonCount(icon), 1);
    // The icon is there, but its button is matched by tip text, so a different tip finds nothing.
    EXPECT_FALSE(locator.FindButton(icon, 0, QStringLiteral("Another tip"), &rect));
    ASSERT_TRUE(locator.Locate(icon, &rect, &edge));
    EXPECT_EQ(rect.left, 1830);
    EXPECT_EQ(rect.top, 900);
    // The host's QRect holds a width of 16, so the exclusive right edge is 1830 + 16 = 1846;
    // QRect::right() would give 1845.
    EXPECT_EQ(rect.right, 1846);
    EXPECT_EQ(rect.bottom, 916);
    EXPECT_EQ(edge, tray::Edge::Right);
    KSystemTray other;
    other.id = 3;
    // The same tip as the first icon but another id: the matching text must not lend this icon the
    // place of the first.
    other.tip = icon.tip;
    ASSERT_TRUE(other.Add());
    EXPECT_FALSE(locator.Locate(other, &rect, &edge)) << "the host does not know that icon's place";
}

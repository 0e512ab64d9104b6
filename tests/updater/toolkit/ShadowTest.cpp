// The drop shadow follows its owner window: placed "size" pixels out on every
// side, moved and resized with it, hidden while it is minimised and back after
// the next WM_SIZE. Runs on the headless backend and, in the xcb test program,
// on an X display.
#include "ToolkitTestSupport.h"
#include "VxShadow.h"
#include "VxSkin.h"

#include <QGuiApplication>

using namespace vx;

// The xcb test program names its suite apart so that both runs are listed.
#ifndef TOOLKIT_SHADOW_SUITE
#define TOOLKIT_SHADOW_SUITE ToolkitShadow
#endif

namespace {

// OwnerProc is a plain function without an object of its own, so it finds the shadow through this
// pointer. It is null while no shadow is under test.
CShadowWnd *g_shadow = nullptr;

LRESULT OwnerProc(HWND h, UINT m, WPARAM w, LPARAM l)
{
    // The shadow sees the message first, and the default handling follows whatever the shadow did
    // with it.
    if (g_shadow)
        g_shadow->ProcessOwnerMessage(h, m, w, l);
    return fmwin::DefWindowProcW(h, m, w, l);
}

void Pump()
{
    // Handling a message or a Qt event can queue further ones, so both queues are emptied several
    // times. The fixed count keeps the wait bounded.
    for (int i = 0; i < 5; ++i) {
        fmwin::MSG msg;
        while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE)) {
            fmwin::TranslateMessage(&msg);
            fmwin::DispatchMessageW(&msg);
        }
        QGuiApplication::processEvents();
    }
}

RECT WindowRect(HWND h)
{
    RECT r;
    fmwin::GetWindowRect(h, &r);
    return r;
}

// Vectors compare with == and are printed by gtest when a check fails, which shows all four edges
// at once.
std::vector<LONG> Edges(const RECT &r) { return {r.left, r.top, r.right, r.bottom}; }

} // namespace

TEST(TOOLKIT_SHADOW_SUITE, FollowsItsOwnerAndHidesWhileMinimised)
{
    const QString dir = tktest::UseProgramFolder("shadow");
    QImage shadow(10, 10, QImage::Format_ARGB32);
    // Black at alpha 0x60, so a painted pixel can be told from an untouched one by its alpha
    // alone.
    shadow.fill(0x60000000u);
    tktest::SaveImage(shadow, dir + "/7501.png", "PNG");
    VxSkinRegistry::Instance().Clear();
    // The skin is registered under the name "dlg_shadow", and its source 7501 refers to the
    // picture saved above.
    ASSERT_TRUE(VxSkinRegistry::Instance().AddSkinsFromText(R"(<skins><png name="dlg_shadow" src="7501"/></skins>)"));

    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = u"VxShadowOwnerTest";
    fmwin::RegisterClassExW(&wc);
    CShadowWnd shadowWnd;
    shadowWnd.SetSize(8);
    // Set before the owner is created, because window creation already sends messages to
    // OwnerProc.
    g_shadow = &shadowWnd;
    HWND owner = fmwin::CreateWindowExW(0, u"VxShadowOwnerTest", u"owner", fmwin::WS_POPUP, 100, 120, 200, 100, nullptr,
                                        nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    shadowWnd.Create(owner);
    ASSERT_NE(shadowWnd.Window(), nullptr);
    fmwin::ShowWindow(owner, fmwin::SW_SHOW);
    shadowWnd.Refresh(owner);
    Pump();
    HWND sh = shadowWnd.Window();
    EXPECT_TRUE(fmwin::IsWindowVisible(sh));
    // The owner covers 100,120 to 300,220. Eight pixels out on each side gives 92, 112, 308 and
    // 228.
    EXPECT_EQ(Edges(WindowRect(sh)), (std::vector<LONG>{92, 112, 308, 228}));
    const QImage painted = fmwin::headless::surface(sh);
    // A null image means this backend offers no surface to read, so the pixel checks are skipped
    // there and the geometry checks still run.
    if (!painted.isNull()) {
        EXPECT_GT(qAlpha(painted.pixel(1, 1)), 0) << "the corner of the shadow is painted";
        EXPECT_EQ(qAlpha(painted.pixel(100, 50)), 0) << "the middle stays transparent";
    }

    // SWP_NOSIZE makes the zero width and height ignored. The owner now covers 300,200 to 500,300.
    fmwin::SetWindowPos(owner, nullptr, 300, 200, 0, 0, fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER);
    Pump();
    EXPECT_EQ(Edges(WindowRect(sh)), (std::vector<LONG>{292, 192, 508, 308})) << "moves with the owner";
    fmwin::SetWindowPos(owner, nullptr, 0, 0, 260, 140, fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER);
    Pump();
    // The origin stays at 300,200, so the right edge is 300 + 260 + 8 = 568 and the bottom 200 +
    // 140 + 8 = 348.
    EXPECT_EQ(Edges(WindowRect(sh)), (std::vector<LONG>{292, 192, 568, 348})) << "takes the owner's new size";

    // Only the message is sent and the owner is not really minimised. That is enough, since the
    // shadow goes by what OwnerProc hands it.
    fmwin::SendMessageW(owner, fmwin::WM_SIZE, kSizeMinimized, 0);
    Pump();
    EXPECT_FALSE(fmwin::IsWindowVisible(sh)) << "hidden while the owner is minimised";
    fmwin::SendMessageW(owner, fmwin::WM_SIZE, 0, fmwin::MAKELPARAM(260, 140));
    Pump();
    EXPECT_TRUE(fmwin::IsWindowVisible(sh)) << "back after the next WM_SIZE";
    EXPECT_EQ(Edges(WindowRect(sh)), (std::vector<LONG>{292, 192, 568, 348}));

    // The pointer must still be set here: the shadow learns of the owner's end through the
    // messages that destruction sends.
    fmwin::DestroyWindow(owner);
    Pump();
    EXPECT_FALSE(fmwin::IsWindow(sh)) << "the shadow goes with its owner";
    // Cleared before shadowWnd goes out of scope, so that OwnerProc cannot reach a destroyed
    // object.
    g_shadow = nullptr;
    VxSkinRegistry::Instance().Clear();
}

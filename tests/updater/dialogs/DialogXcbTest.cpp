// The dialogs on a real X display (the program runs itself inside a private
// X server): a layered dialog runs modally, shows its picture on the display
// and ends with the code of the button clicked; the view's frame shows the
// view's picture and passes a click to it.
#include "GdiTestSupport.h"
#include "VxDialogView.h"

#include "FmTestSupport.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace vx;
using fmwin::headless::Mouse;

namespace {

// Stands in for the user's side of the test: it keeps the grabbed picture and turns a click on
// button 11 into the modal result 6.
class OkDialog : public CVxDialogViewImplEx<OkDialog> {
public:
    QImage seen;
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        // A control's click arrives as WM_NOTIFY with lParam pointing to a VXNMCOMMAND. Returning
        // 1 marks the message as handled, even for another button's id; everything else returns 0.
        if (message == fmwin::WM_NOTIFY && wParam == kVxSelfNotifyId) {
            const auto *n = reinterpret_cast<const VXNMCOMMAND *>(lParam);
            if (n->hdr.code == VXNM_COMMAND && n->uCmdID == 11)
                EndDialog(6);
            result = 0;
            return 1;
        }
        return 0;
    }
    // Item rectangles are relative to the window, so the window's screen origin is added.
    // Unscaled, pos 20,70,100,100 gives the offset 60,85. The window and the item must already
    // exist.
    POINT ScreenCentreOf(int id)
    {
        RECT wr;
        fmwin::GetWindowRect(Window(), &wr);
        const RECT r = FindItem(id)->Rect();
        return POINT{wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
    }
};

// The timer callback captures nothing, so it reaches the test's local dialog through this pointer.
OkDialog *g_dialog = nullptr;

} // namespace

TEST(VxDialogXcb, LayeredDialogRunsModallyOnTheDisplay)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    OkDialog d;
    g_dialog = &d;
    ASSERT_TRUE(d.LoadLayout(R"(<layer width="240" height="120" layered="1" noborder="1"><body crbg="2f91d7">
        <skinbtn id="11" pos="20,70,100,100">OK</skinbtn></body></layer>)"));
    // Set before DoModal, which blocks until EndDialog; the callback runs from inside the modal
    // loop and kills its timer so that it fires once.
    fmwin::SetTimer(nullptr, 7101, 300, [](HWND, UINT, fmwin::UINT_PTR id, DWORD) {
        fmwin::KillTimer(nullptr, id);
        // What the display shows at the dialog's place.
        RECT wr;
        fmwin::GetWindowRect(g_dialog->Window(), &wr);
        // The grab comes before the click, because the click ends the dialog.
        g_dialog->seen = QGuiApplication::primaryScreen()->grabWindow(0, wr.left, wr.top, wr.width(), wr.height()).toImage();
        const POINT p = g_dialog->ScreenCentreOf(11);
        fmwin::headless::injectMouse(Mouse::Move, p.x, p.y);
        fmwin::headless::injectMouse(Mouse::LeftDown, p.x, p.y);
        fmwin::headless::injectMouse(Mouse::LeftUp, p.x, p.y);
    });
    EXPECT_EQ(d.DoModal(nullptr), 6);
    ASSERT_EQ(d.seen.size(), QSize(240, 120));
    // Pixel 200,30 lies outside the button, so it shows plain body colour; the mask drops alpha.
    EXPECT_EQ(d.seen.pixel(200, 30) & 0xFFFFFFu, 0x2F91D7u) << "the body colour is on the screen";
    g_dialog = nullptr;
}

TEST(VxDialogXcb, FrameShowsTheViewsPicture)
{
    VxDialogHost frame;
    frame.SetShadowEnabled(false);
    ASSERT_TRUE(frame.View().LoadLayout(R"(<layer width="300" height="200"><header height="40" crbg="226ac0"/>
        <body crbg="ffffff"/></layer>)"));
    ASSERT_NE(frame.Create(nullptr), nullptr);
    // SWP_NOSIZE makes the two zeros ignored, so only the position changes, to the 100,100 that
    // the grab uses.
    fmwin::SetWindowPos(frame.Window(), nullptr, 100, 100, 0, 0, fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER);
    fmwin::ShowWindow(frame.Window(), fmwin::SW_SHOW);
    QImage seen;
    // Each try dispatches pending messages first, since the frame cannot paint without them.
    const bool shown = fmtest::WaitFor(
        [&] {
            fmwin::MSG msg;
            while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE))
                fmwin::DispatchMessageW(&msg);
            seen = QGuiApplication::primaryScreen()->grabWindow(0, 100, 100, 300, 200).toImage();
            // Row 20 falls in the 40-high header, row 120 in the body.
            return (seen.pixel(150, 20) & 0xFFFFFFu) == 0x226AC0u && (seen.pixel(150, 120) & 0xFFFFFFu) == 0xFFFFFFu;
        },
        5000);
    EXPECT_TRUE(shown) << "header blue over a white body on the display";
    frame.Destroy();
}

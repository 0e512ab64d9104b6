// The skinned dialogs on the headless window backend: layout parsing and
// window attributes, the modal run, mouse and keyboard routing with the
// VXNMCOMMAND notices, the rim of a resizable window, the view inside its
// frame, and the creator chain.
#include "ToolkitTestSupport.h"
#include "VxDialogView.h"
#include "VxDpi.h"
#include "VxLayout.h"
#include "VxProgressWidgets.h"
#include "VxShapes.h"

#include "FmTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <tinyxml.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace fmgdi {
// Lives in the namespace of RECT so that argument-dependent lookup finds it when EXPECT_EQ
// compares two rectangles inside the test library's templates. An overload in this file's unnamed
// namespace would not be seen from there.
inline bool operator==(const RECT &a, const RECT &b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// Found by the same lookup. With it a failed rectangle check prints the four edges as
// "(0,30,200,110)"; without it the test library would fall back to dumping raw bytes.
inline std::ostream &operator<<(std::ostream &o, const RECT &r)
{
    return o << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
} // namespace fmgdi

using namespace vx;
using fmwin::headless::Mouse;

namespace {

// Empties the thread's message queue and returns as soon as nothing is waiting, so it never blocks
// for later input. The null window filter takes messages for every window of the thread. A WM_QUIT
// would be removed here as well without ending anything.
void Pump()
{
    fmwin::MSG msg;
    while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE)) {
        fmwin::TranslateMessage(&msg);
        fmwin::DispatchMessageW(&msg);
    }
}

// A notice copied out of the VXNMCOMMAND that came with the message. The class name goes into a
// std::string, so a record stays usable after the sender's structure is gone.
struct Seen {
    UINT code = 0;
    std::uint32_t id = 0;
    std::string cls;
};

// A dialog whose notices are recorded; commands listed in endCodes end it.
class TestDialog : public CVxDialogViewImplEx<TestDialog> {
public:
    // Kept in order of arrival, so back() on a filtered list is the latest notice. Tests clear it
    // between two gestures to count just the second one.
    std::vector<Seen> notices;
    // Maps a command id to the result handed to EndDialog. An id missing here is recorded and the
    // dialog keeps running.
    std::map<std::uint32_t, int> endCodes;
    // The hit codes carried by WM_NCLBUTTONDOWN, one entry for each press that landed on the
    // non-client rim.
    std::vector<WPARAM> ncPresses;
    // Grows by one for each WM_INITDIALOG, which tells a first modal run from a second one on the
    // same object.
    int initDialogs = 0;

    // Answers 1 for the dialog's own notices, with result set, and 0 for the rest. Rim presses and
    // WM_INITDIALOG are just noted and still answer 0, so the normal handling goes on; the rim
    // test depends on that, because the sizing drag has to follow the recorded press.
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        if (message == fmwin::WM_NOTIFY && wParam == kVxSelfNotifyId) {
            const auto *n = reinterpret_cast<const VXNMCOMMAND *>(lParam);
            // The class name may be null, and building a std::string from a null pointer is
            // undefined, hence the fallback to an empty string.
            notices.push_back(Seen{n->hdr.code, n->uCmdID, n->szItemClass ? n->szItemClass : ""});
            // The count() check must come before the subscript: operator[] on a missing id would
            // insert a 0 entry, and each unlisted command would then end the dialog with 0.
            if (n->hdr.code == VXNM_COMMAND && endCodes.count(n->uCmdID))
                EndDialog(endCodes[n->uCmdID]);
            result = 0;
            return 1;
        }
        if (message == WM_NCLBUTTONDOWN)
            ncPresses.push_back(wParam);
        if (message == WM_INITDIALOG)
            ++initDialogs;
        return 0;
    }
    // Returns a filtered copy in order of arrival, so indexes into it count notices of this one
    // code and not positions in the full list.
    std::vector<Seen> Of(UINT code) const
    {
        std::vector<Seen> out;
        for (const Seen &s : notices)
            if (s.code == code)
                out.push_back(s);
        return out;
    }
    // The screen point at the centre of a control.
    POINT At(int id)
    {
        CVxWindow *c = FindItem(id);
        // A failed EXPECT does not leave the function, so the null case is still handled below: an
        // unknown id yields an empty rectangle and the point falls on the window's top left corner
        // instead of crashing.
        EXPECT_NE(c, nullptr) << id;
        RECT wr;
        fmwin::GetWindowRect(Window(), &wr);
        const RECT r = c ? c->Rect() : RECT{};
        // The control's rectangle is relative to the window, so the window's screen origin is
        // added. A rectangle of (10,40,90,70) in a window at (100,100) gives 100 + 100/2 = 150 and
        // 100 + 110/2 = 155.
        return POINT{wr.left + (r.left + r.right) / 2, wr.top + (r.top + r.bottom) / 2};
    }
    // Created, shown at (100, 100) and painted.
    void Open(const char *layout)
    {
        // An ASSERT leaves just this helper and not the test that called it. After a failure here
        // the caller runs on without a usable window, so the first reported failure is the one to
        // read.
        ASSERT_TRUE(LoadLayout(layout));
        ASSERT_NE(CreateFromLayout(nullptr), nullptr);
        // The fixed origin lets tests write screen points as 100 plus a window coordinate.
        // SWP_NOSIZE keeps the size that came from the layout.
        fmwin::SetWindowPos(Window(), nullptr, 100, 100, 0, 0, fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER);
        fmwin::ShowWindow(Window(), fmwin::SW_SHOW);
        Pump();
    }
};

// Pumps right after the injection, so hover changes and the notices they cause are complete before
// the caller checks them.
void Move(POINT p)
{
    fmwin::headless::injectMouse(Mouse::Move, p.x, p.y);
    Pump();
}
// Down and up are separate calls with the queue drained after each, so a test can look at the
// pressed state or move the pointer in between.
void Mouse1(Mouse what, POINT p)
{
    fmwin::headless::injectMouse(what, p.x, p.y);
    Pump();
}

// Shared by the input tests. Buttons 11 and 12 lie side by side for drags and hover changes, links
// 3 and 4 carry a web and a file address, button 5 is the one that gets disabled, and 50 sits in
// the header for the search order check.
const char kInputLayout[] = R"(<layer width="300" height="220">
  <header height="30"><button id="50" pos="200,5,240,25"/></header>
  <body>
    <button id="11" pos="10,10,90,40"/>
    <button id="12" pos="100,10,180,40"/>
    <link id="3" pos="10,60,90,80" href="https://example.com/help">help</link>
    <link id="4" pos="100,60,180,80" href="file:///etc/passwd">file</link>
    <button id="5" pos="10,100,90,130"/>
    <button id="6" pos="100,100,180,130"/>
  </body>
</layer>)";

// Hears what a control itself receives, as opposed to the notices its dialog sends. The difference
// between the two is what the disabled control test measures.
class RecordingListener : public IVxMessageListener {
public:
    std::vector<UINT> messages;
    void OnControlMessage(UINT message, CVxWindow *, const RECT &, POINT) override { messages.push_back(message); }
};

} // namespace

TEST(VxDialogLayout, RootOtherThanLayerMakesNoWindowAndDoModalAnswersZero)
{
    TestDialog d;
    // Well-formed text with a wrong root is refused just like the broken XML further down, and
    // neither leaves a layout behind for DoModal to use.
    EXPECT_FALSE(d.LoadLayout(R"(<window width="300" height="200"><body/></window>)"));
    EXPECT_FALSE(d.LayoutLoaded());
    EXPECT_FALSE(d.LoadLayout("<layer width="));
    // No layout resource either (id 0): nothing is created, the owner is enabled again.
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = &fmwin::DefWindowProcW;
    wc.lpszClassName = u"VxDialogTestOwner";
    fmwin::RegisterClassExW(&wc);
    HWND owner = fmwin::CreateWindowExW(0, u"VxDialogTestOwner", u"owner", fmwin::WS_POPUP | fmwin::WS_VISIBLE, 0, 0,
                                        50, 50, nullptr, nullptr, nullptr, nullptr);
    // A modal run disables its owner, so the path that gives up before a window exists must undo
    // that too. If it did not, the owner would stay blocked with no dialog left to close.
    EXPECT_EQ(d.DoModal(owner), 0);
    EXPECT_EQ(d.Window(), nullptr);
    EXPECT_EQ(d.initDialogs, 0);
    EXPECT_EQ(fmwin::GetWindowLongPtrW(owner, fmwin::GWL_STYLE) & fmwin::WS_DISABLED, 0) << "owner enabled again";
    fmwin::DestroyWindow(owner);
}

TEST(VxDialogLayout, DpiAwareSizeScalesWhileMinimumStays)
{
    const QString dir = tktest::UseProgramFolder(QStringLiteral("dialog_dpi"));
    tktest::WriteFile(dir + "/ressrc/chs/dpisetting.ini", "[basesetting]\nswitch=1\nsupportprocess=upwelltest\n");
    // 144 against the standard 96 dots per inch is a factor of 1.5, so 400 by 300 becomes 600 by
    // 450, while min_width stays at 300. The variable has to be in place before Reset and before
    // the layouts are loaded.
    qputenv("FM_WINUI_DPI", "144");
    VxDpi::Reset();
    {
        TestDialog d;
        ASSERT_TRUE(d.LoadLayout(R"(<layer width="400" height="300" min_width="300" min_height="100" dpiaware="1"/>)"));
        EXPECT_EQ(d.LayoutWidth(), 600);
        EXPECT_EQ(d.LayoutHeight(), 450);
        EXPECT_EQ(d.MinWidth(), 300);
        ASSERT_NE(d.CreateFromLayout(nullptr), nullptr);
        RECT r;
        fmwin::GetClientRect(d.Window(), &r);
        EXPECT_EQ(r.width(), 600);
        EXPECT_EQ(r.height(), 450);
        // Without "dpiaware" the same numbers stay.
        TestDialog plain;
        ASSERT_TRUE(plain.LoadLayout(R"(<layer width="400" height="300" min_width="300"/>)"));
        EXPECT_EQ(plain.LayoutWidth(), 400);
        // A minimum larger than the layout wins for the window.
        TestDialog small;
        // Each dimension is compared separately: 100 is below 300 and 80 is below 120, so both
        // minimums replace the layout's numbers in the window that is made.
        ASSERT_TRUE(small.LoadLayout(R"(<layer width="100" height="80" min_width="300" min_height="120"/>)"));
        ASSERT_NE(small.CreateFromLayout(nullptr), nullptr);
        fmwin::GetClientRect(small.Window(), &r);
        EXPECT_EQ(r.width(), 300);
        EXPECT_EQ(r.height(), 120);
    }
    // Both steps undo the setup for later tests in this process. The block above has closed by
    // now, so no dialog made at 144 is still alive when the scale goes back.
    qunsetenv("FM_WINUI_DPI");
    VxDpi::Reset();
}

TEST(VxDialogLayout, StyleBitsFollowTheFlags)
{
    // The expected values are written as sums of bits. For resize, 0x70000 already lies within
    // 0x800F0000, so the result stays 0x800F0000. With noborder and appwin the extended style is
    // 0x50088 and lacks the 0x300 bits. For child, 0x80090000 masked with 0x7FF7FFFF leaves
    // 0x00010000, and adding 0x46000000 gives 0x46010000.
    struct Case {
        const char *attrs;
        DWORD style, exStyle;
        bool resizable, movable, holdsize;
    } cases[] = {
        {"", 0x800A0000u, 0x10300u, false, true, false},
        {R"(resize="1")", 0x800F0000u | 0x70000u, 0x10300u, true, true, false},
        {R"(noborder="1" appwin="1")", 0x800A0000u, 0x10000u | 0x88u | 0x40000u, false, true, false},
        {R"(layered="1" nomove="1" holdsize="1")", 0x800A0000u, 0x10300u | 0x80000u, false, false, true},
        // "child" drops the layered bit and makes a child; the flags after it are not read.
        {R"(layered="1" child="1" resize="1" noborder="1" holdsize="1" nomove="1")", (0x80090000u & 0x7FF7FFFFu) | 0x46000000u,
         0x10000u, false, true, false},
        // Non-numeric values leave the default.
        {R"(resize="yes")", 0x800A0000u, 0x10300u, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attrs);
        TestDialog d;
        const std::string text = std::string("<layer width=\"100\" height=\"50\" ") + c.attrs + "/>";
        ASSERT_TRUE(d.LoadLayout(text.c_str()));
        EXPECT_EQ(d.GetStyle(), c.style);
        EXPECT_EQ(d.GetExStyle(), c.exStyle);
        EXPECT_EQ(d.Resizable(), c.resizable);
        EXPECT_EQ(d.Movable(), c.movable);
        EXPECT_EQ(d.HoldSize(), c.holdsize);
    }
    TestDialog child;
    ASSERT_TRUE(child.LoadLayout(R"(<layer width="100" height="50" layered="1" child="1"/>)"));
    // Names the bits that the table above checks as whole numbers: a child layout has to trade the
    // popup bit for the child bit, since the two exclude each other in a window style.
    EXPECT_TRUE(child.GetStyle() & kWsChild);
    EXPECT_FALSE(child.GetStyle() & kWsPopup);
    EXPECT_FALSE(child.GetExStyle() & kWsExLayered);
    // The view never paints layered.
    CVxDialogView view;
    ASSERT_TRUE(view.LoadLayout(R"(<layer width="100" height="50" layered="1"/>)"));
    EXPECT_FALSE(view.LayoutExStyle() & kWsExLayered);
}

TEST(VxDialogLayout, FullHeaderFillsOnlyWithoutBodyAndFooter)
{
    {
        TestDialog d;
        // With neither body nor footer present, "full" gives the header the whole client area of
        // 200 by 150 instead of a height in pixels.
        d.Open(R"(<layer width="200" height="150"><header height="full"><button id="1" pos="0,0,10,10"/></header></layer>)");
        EXPECT_TRUE(d.FullHeader());
        EXPECT_EQ(d.Header().Rect(), (RECT{0, 0, 200, 150}));
    }
    {
        TestDialog d;
        d.Open(R"(<layer width="200" height="150"><header height="FULL"/><body/></layer>)");
        EXPECT_FALSE(d.FullHeader());
        EXPECT_EQ(d.Header().Rect().height(), 0) << "\"full\" reads as the number 0";
        EXPECT_EQ(d.Body().Rect(), (RECT{0, 0, 200, 150}));
    }
    {
        // Numeric heights: header on top, footer at the bottom, body between.
        TestDialog d;
        // The footer's top is 150 - 40 = 110, and the body takes what is left between 30 and 110,
        // so it is 80 high without stating any height of its own.
        d.Open(R"(<layer width="200" height="150"><header height="30"/><body/><footer height="40"/></layer>)");
        EXPECT_EQ(d.Header().Rect(), (RECT{0, 0, 200, 30}));
        EXPECT_EQ(d.Footer().Rect(), (RECT{0, 110, 200, 150}));
        EXPECT_EQ(d.Body().Rect(), (RECT{0, 30, 200, 110}));
    }
    {
        // The view has no "full" rule.
        CVxDialogView v;
        ASSERT_TRUE(v.LoadLayout(R"(<layer width="200" height="150"><header height="full"/></layer>)"));
        EXPECT_FALSE(v.FullHeader());
    }
}

TEST(VxDialogModal, ClickOnOkEndsWithItsCodeOtherClosingWithZero)
{
    // These are static because the timer callbacks below are lambdas converted to plain function
    // pointers, which cannot capture. Being static they also outlive the test body, so current is
    // set back to null at the end.
    static TestDialog *current = nullptr;
    static bool ownerDisabledDuringRun = false;
    static HWND owner = nullptr;
    static RECT placed{};
    fmwin::WNDCLASSEXW wc;
    wc.lpfnWndProc = &fmwin::DefWindowProcW;
    wc.lpszClassName = u"VxDialogTestOwner";
    fmwin::RegisterClassExW(&wc);
    owner = fmwin::CreateWindowExW(0, u"VxDialogTestOwner", u"owner", fmwin::WS_POPUP | fmwin::WS_VISIBLE, 0, 0, 640,
                                   480, nullptr, nullptr, nullptr, nullptr);
    TestDialog d;
    current = &d;
    ASSERT_TRUE(d.LoadLayout(R"(<layer width="240" height="120"><body>
        <skinbtn id="11" pos="20,70,100,100">OK</skinbtn><skinbtn id="12" pos="120,70,200,100">Cancel</skinbtn></body></layer>)"));
    // The click on control 11 sends VXNM_COMMAND, the dialog looks up 6 here and passes it to
    // EndDialog, and DoModal returns it.
    d.endCodes[11] = 6;
    // DoModal blocks until the dialog ends, so the clicks have to come from a timer that fires
    // inside its loop. Anything that must be seen while the dialog is up is also measured in the
    // callback, because the window is gone once DoModal returns.
    fmwin::SetTimer(nullptr, 7001, 30, [](HWND, UINT, fmwin::UINT_PTR id, DWORD) {
        // Makes the timer fire once. Left running, it would click again or touch a window that no
        // longer exists.
        fmwin::KillTimer(nullptr, id);
        ownerDisabledDuringRun = (fmwin::GetWindowLongPtrW(owner, fmwin::GWL_STYLE) & fmwin::WS_DISABLED) != 0;
        fmwin::GetWindowRect(current->Window(), &placed);
        const POINT p = current->At(11);
        // The three events are just queued here. There is no Pump, since the modal loop around
        // this callback dispatches them after it returns.
        fmwin::headless::injectMouse(Mouse::Move, p.x, p.y);
        fmwin::headless::injectMouse(Mouse::LeftDown, p.x, p.y);
        fmwin::headless::injectMouse(Mouse::LeftUp, p.x, p.y);
    });
    EXPECT_EQ(d.DoModal(owner), 6);
    EXPECT_EQ(d.Window(), nullptr) << "destroyed after the run";
    EXPECT_TRUE(ownerDisabledDuringRun);
    EXPECT_EQ(fmwin::GetWindowLongPtrW(owner, fmwin::GWL_STYLE) & fmwin::WS_DISABLED, 0) << "the owner is enabled again";
    // The owner covers (0,0) to (640,480) and the dialog is 240 by 120, so the left edge is (640 -
    // 240) / 2 = 200 and the top is (480 - 120) / 2 = 180.
    EXPECT_EQ(placed, (RECT{200, 180, 440, 300})) << "centred on its owner";
    ASSERT_EQ(d.Of(VXNM_COMMAND).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_COMMAND)[0].cls, "skinbtn");

    // Closed by other means: 0. The same object runs again with its parsed layout.
    d.notices.clear();
    fmwin::SetTimer(nullptr, 7002, 30, [](HWND, UINT, fmwin::UINT_PTR id, DWORD) {
        fmwin::KillTimer(nullptr, id);
        // Posted and not sent, so the close is handled by the modal loop after this callback has
        // returned.
        fmwin::PostMessageW(current->Window(), fmwin::WM_CLOSE, 0, 0);
    });
    // The 6 from the first run must not survive into this one: a run that ends without EndDialog
    // being given a code answers 0.
    EXPECT_EQ(d.DoModal(nullptr), 0);
    EXPECT_EQ(d.initDialogs, 2);
    current = nullptr;
    fmwin::DestroyWindow(owner);
}

TEST(VxDialogModal, ReturnAndEscapeBecomeCommandsOneAndTwo)
{
    static TestDialog *current = nullptr;
    TestDialog d;
    current = &d;
    ASSERT_TRUE(d.LoadLayout(R"(<layer width="240" height="120"><body/></layer>)"));
    // Id 1 is left out on purpose of the check: Return must be recorded while the dialog keeps
    // running, or Escape would never arrive. Escape then ends the run with 2.
    d.endCodes[2] = 2;
    fmwin::SetTimer(nullptr, 7003, 30, [](HWND, UINT, fmwin::UINT_PTR id, DWORD) {
        fmwin::KillTimer(nullptr, id);
        // Injected keys go to the window that has the focus, so the dialog must own it before they
        // are queued.
        fmwin::SetFocus(current->Window());
        fmwin::headless::injectKey(VK_RETURN);
        fmwin::headless::injectKey(VK_ESCAPE);
    });
    EXPECT_EQ(d.DoModal(nullptr), 2);
    const std::vector<Seen> commands = d.Of(VXNM_COMMAND);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].id, 1u);
    EXPECT_EQ(commands[1].id, 2u);
    current = nullptr;
}

TEST(VxDialogModal, EndDialogFromInitDialogAndAQuitEndTheLoop)
{
    class EndsAtOnce : public CVxDialogViewImplEx<EndsAtOnce> {
    public:
        int shown = 0;
        BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM, LRESULT &) override
        {
            // Ends the dialog while it is still being set up. DoModal has to notice that before
            // showing the window, and still return 42.
            if (message == WM_INITDIALOG)
                EndDialog(42);
            // WM_SHOWWINDOW also arrives when a window is hidden; a nonzero wParam marks the
            // showing case.
            if (message == fmwin::WM_SHOWWINDOW && wParam)
                ++shown;
            return 0;
        }
    } d;
    ASSERT_TRUE(d.LoadLayout(R"(<layer width="100" height="60"/>)"));
    EXPECT_EQ(d.DoModal(nullptr), 42);
    EXPECT_EQ(d.shown, 0) << "never shown";

    // A WM_QUIT ends the modal loop and stays for the loop outside.
    TestDialog q;
    ASSERT_TRUE(q.LoadLayout(R"(<layer width="100" height="60"/>)"));
    fmwin::SetTimer(nullptr, 7004, 20, [](HWND, UINT, fmwin::UINT_PTR id, DWORD) {
        fmwin::KillTimer(nullptr, id);
        // The quit code 3 belongs to the outer loop. The modal run does not return it but answers
        // 0.
        fmwin::PostQuitMessage(3);
    });
    EXPECT_EQ(q.DoModal(nullptr), 0);
    fmwin::MSG msg;
    // The peek proves that the quit message is still queued, and by removing it keeps later tests
    // in this process from running into it.
    ASSERT_TRUE(fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE));
    EXPECT_EQ(msg.message, fmwin::WM_QUIT);
}

TEST(VxDialogInput, PressDragOffAndReleaseIsALeaveNeverACommand)
{
    TestDialog d;
    d.Open(kInputLayout);
    Move(d.At(11));
    Mouse1(Mouse::LeftDown, d.At(11));
    // Pressed and hovered controls are tracked by handle, and 0 stands for none, as the checks
    // after the release show.
    EXPECT_EQ(d.PressedControl(), d.FindItem(11)->Handle());
    EXPECT_TRUE(d.FindItem(11)->State() & kStatePushed);
    Move(d.At(12));
    Mouse1(Mouse::LeftUp, d.At(12));
    EXPECT_TRUE(d.Of(VXNM_COMMAND).empty());
    ASSERT_FALSE(d.Of(VXNM_MOUSELEAVE).empty());
    EXPECT_EQ(d.Of(VXNM_MOUSELEAVE).back().id, 11u);
    EXPECT_EQ(d.PressedControl(), 0u);
    // The release must clear both bits even though the pointer is over another control by then;
    // otherwise the button would keep its pressed look.
    EXPECT_FALSE(d.FindItem(11)->State() & (kStatePushed | kStateHover));
    // The press itself was reported once, so the missing command comes from the release elsewhere
    // and not from a press that was lost.
    ASSERT_EQ(d.Of(VXNM_LBUTTONDOWN).size(), 1u);

    // A real click: down and up on the same control.
    d.notices.clear();
    Move(d.At(12));
    Mouse1(Mouse::LeftDown, d.At(12));
    Mouse1(Mouse::LeftUp, d.At(12));
    ASSERT_EQ(d.Of(VXNM_COMMAND).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_COMMAND)[0].id, 12u);
    EXPECT_EQ(d.Of(VXNM_COMMAND)[0].cls, "button");
    // Hover moves with the pointer and is reported.
    d.notices.clear();
    Move(d.At(11));
    EXPECT_EQ(d.HoverControl(), d.FindItem(11)->Handle());
    ASSERT_FALSE(d.Of(VXNM_MOUSEMOVE).empty());
    EXPECT_EQ(d.Of(VXNM_MOUSEMOVE).back().id, 11u);
    // Passing from 12 to 11 gives exactly one leave, for the control left behind, next to the move
    // notices for the new one.
    ASSERT_EQ(d.Of(VXNM_MOUSELEAVE).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_MOUSELEAVE)[0].id, 12u);
    // Leaving the window: a leave notice and no hover.
    Move(POINT{10, 10});
    // The window starts at (100,100), so the point (10,10) lies outside it. Losing the pointer
    // altogether must clear the hover just as moving to another control does.
    EXPECT_EQ(d.HoverControl(), 0u);
    EXPECT_EQ(d.Of(VXNM_MOUSELEAVE).back().id, 11u);
}

TEST(VxDialogInput, HrefOpensOnlyWebAddressesAndNeverNotifies)
{
    const QString record = QStringLiteral(FM_FIXTURE_DIR "/upwell_dialogs_shell.txt");
    // Removes the record of an earlier run. Otherwise the line count below could include old
    // entries, or the file could exist without any address having been opened.
    QFile::remove(record);
    qputenv("FM_SHELL_RECORD", QFile::encodeName(record));
    TestDialog d;
    d.Open(kInputLayout);
    for (int id : {3, 4}) {
        Move(d.At(id));
        Mouse1(Mouse::LeftDown, d.At(id));
        Mouse1(Mouse::LeftUp, d.At(id));
    }
    qunsetenv("FM_SHELL_RECORD");
    EXPECT_TRUE(d.Of(VXNM_COMMAND).empty()) << "a control with an href never sends a command";
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the web address was opened";
    // Trimming first matters: a final line break would make split return an extra empty entry, and
    // the count of one would fail.
    const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << "only the web address";
    EXPECT_TRUE(lines[0].contains("https://example.com/help")) << lines[0].constData();
    EXPECT_FALSE(lines[0].contains("passwd"));
}

TEST(VxDialogInput, DisabledControlGetsNoMessagesButIsReported)
{
    TestDialog d;
    d.Open(kInputLayout);
    RecordingListener listener;
    d.FindItem(5)->SetMessageListener(&listener);
    // The second argument is the new state, 0 for disabled. The pointer then still yields a
    // VXNM_MOUSEMOVE naming control 5, while its listener hears nothing and it takes neither hover
    // nor press.
    ASSERT_TRUE(d.EnableItem(5, 0));
    EXPECT_TRUE(d.FindItem(5)->State() & kStateDisabled);
    Move(d.At(5));
    Mouse1(Mouse::LeftDown, d.At(5));
    Mouse1(Mouse::LeftUp, d.At(5));
    EXPECT_TRUE(listener.messages.empty());
    EXPECT_EQ(d.PressedControl(), 0u);
    EXPECT_FALSE(d.FindItem(5)->State() & (kStateHover | kStatePushed));
    ASSERT_FALSE(d.Of(VXNM_MOUSEMOVE).empty());
    EXPECT_EQ(d.Of(VXNM_MOUSEMOVE).back().id, 5u);
    EXPECT_TRUE(d.Of(VXNM_LBUTTONDOWN).empty());
    EXPECT_TRUE(d.Of(VXNM_COMMAND).empty());
    // Enabled again it takes the press.
    ASSERT_TRUE(d.EnableItem(5, 1));
    // No new Move is needed: the pointer already rests on the control from the disabled part, and
    // the press carries its own coordinates.
    Mouse1(Mouse::LeftDown, d.At(5));
    Mouse1(Mouse::LeftUp, d.At(5));
    EXPECT_FALSE(listener.messages.empty());
    ASSERT_EQ(d.Of(VXNM_COMMAND).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_COMMAND)[0].id, 5u);
    // The listener is declared after the dialog and so is destroyed before it. Detaching it keeps
    // the control from holding a pointer to a dead object while the dialog is torn down.
    d.FindItem(5)->SetMessageListener(nullptr);
}

TEST(VxDialogInput, RightPressAndReleaseElsewhereSendsOnlyTheDown)
{
    TestDialog d;
    d.Open(kInputLayout);
    Move(d.At(11));
    Mouse1(Mouse::RightDown, d.At(11));
    Move(d.At(12));
    Mouse1(Mouse::RightUp, d.At(12));
    ASSERT_EQ(d.Of(VXNM_RBUTTONDOWN).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_RBUTTONDOWN)[0].id, 11u);
    // The release is reported for neither control: 11 did not get it and 12 had no press. The
    // pressed state is dropped all the same, so the next right click starts afresh.
    EXPECT_TRUE(d.Of(VXNM_RBUTTONUP).empty());
    EXPECT_EQ(d.RightPressedControl(), 0u);
    // Down and up on the same control: both.
    Mouse1(Mouse::RightDown, d.At(12));
    Mouse1(Mouse::RightUp, d.At(12));
    ASSERT_EQ(d.Of(VXNM_RBUTTONUP).size(), 1u);
    EXPECT_EQ(d.Of(VXNM_RBUTTONUP)[0].id, 12u);
}

TEST(VxDialogInput, ResizableRimSizesNonResizableRimIsClient)
{
    // The button fills the whole body, so a press at the edge would hit it if that strip were
    // client area. The placeholder takes the resize attribute for the first window and nothing for
    // the second.
    const char layout[] = R"(<layer width="200" height="120" %s><body><button id="1" pos="0,0,-0,-0"/></body></layer>)";
    char text[256];
    std::snprintf(text, sizeof text, layout, R"(resize="1")");
    TestDialog d;
    d.Open(text);
    // Coordinates are relative to the window of 200 by 120, so 198 and 118 lie two pixels in from
    // the far edges. A corner must win over the two edges that meet there, with its own code and
    // cursor.
    struct Case {
        int x, y;
        LRESULT code;
        int cursor;
    } cases[] = {
        {1, 60, HTLEFT, fmwin::IDC_SIZEWE},          {198, 60, HTRIGHT, fmwin::IDC_SIZEWE},
        {100, 1, HTTOP, fmwin::IDC_SIZENS},          {100, 118, HTBOTTOM, fmwin::IDC_SIZENS},
        {1, 1, HTTOPLEFT, fmwin::IDC_SIZENWSE},      {198, 118, HTBOTTOMRIGHT, fmwin::IDC_SIZENWSE},
        {198, 1, HTTOPRIGHT, fmwin::IDC_SIZENESW},   {1, 118, HTBOTTOMLEFT, fmwin::IDC_SIZENESW},
        {100, 60, fmwin::HTCLIENT, fmwin::IDC_ARROW},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        Move(POINT{100 + c.x, 100 + c.y});
        EXPECT_EQ(d.HitCode(), c.code);
        EXPECT_EQ(fmwin::headless::cursorId(), c.cursor);
    }
    // A press on the rim starts system sizing and presses nothing.
    Move(POINT{101, 160});
    Mouse1(Mouse::LeftDown, POINT{101, 160});
    ASSERT_EQ(d.ncPresses.size(), 1u);
    EXPECT_EQ(d.ncPresses[0], WPARAM(HTLEFT));
    EXPECT_TRUE(d.Of(VXNM_LBUTTONDOWN).empty());
    // Dragging the left edge 30 px to the left widens the window.
    Move(POINT{71, 160});
    Mouse1(Mouse::LeftUp, POINT{71, 160});
    RECT r;
    fmwin::GetWindowRect(d.Window(), &r);
    // The pointer went from 101 to 71, so the left edge moves by 30 from 100 to 70 while the right
    // edge stays at 300, which makes the width 230.
    EXPECT_EQ(r.left, 70);
    EXPECT_EQ(r.width(), 230);

    std::snprintf(text, sizeof text, layout, "");
    TestDialog fixed;
    fixed.Open(text);
    Move(POINT{101, 160});
    EXPECT_EQ(fixed.HitCode(), fmwin::HTCLIENT);
    EXPECT_EQ(fmwin::headless::cursorId(), fmwin::IDC_ARROW);
    Mouse1(Mouse::LeftDown, POINT{101, 160});
    Mouse1(Mouse::LeftUp, POINT{101, 160});
    EXPECT_TRUE(fixed.ncPresses.empty());
    // The same point that sized the first window now reaches the button, which also shows that no
    // strip is reserved when resize is absent.
    ASSERT_EQ(fixed.Of(VXNM_COMMAND).size(), 1u) << "the rim is client area: the button takes the click";
}

TEST(VxDialogInput, EmptyHeaderPressMovesTheWindowUnlessNomove)
{
    for (const bool nomove : {false, true}) {
        SCOPED_TRACE(nomove ? "nomove" : "movable");
        TestDialog d;
        d.Open(nomove ? R"(<layer width="200" height="120" nomove="1"><header height="30"/><body/></layer>)"
                      : R"(<layer width="200" height="120"><header height="30"/><body/></layer>)");
        Move(POINT{150, 110});
        Mouse1(Mouse::LeftDown, POINT{150, 110});
        Move(POINT{170, 140});
        Mouse1(Mouse::LeftUp, POINT{170, 140});
        RECT r;
        fmwin::GetWindowRect(d.Window(), &r);
        // The press at (150,110) is 10 pixels down in a header 30 high with no control under it.
        // The pointer then travels by (20,30), so the window goes from (100,100) to (120,130);
        // with nomove it stays put.
        EXPECT_EQ(r.left, nomove ? 100 : 120);
        EXPECT_EQ(r.top, nomove ? 100 : 130);
        // The press gives the window the focus in both cases, whether or not a drag may follow.
        EXPECT_EQ(fmwin::GetFocus(), d.Window());
        EXPECT_TRUE(d.Of(VXNM_LBUTTONDOWN).empty());
    }
}

TEST(VxDialogSizing, HeaderDoubleClickMaximisesOnlyResizableWindows)
{
    // The values set here remain in use if the call below does not fill the rectangle, so the
    // comparisons have a defined work area either way.
    RECT wa{0, 0, 1920, 1040};
    fmwin::SystemParametersInfoW(fmwin::SPI_GETWORKAREA, 0, &wa, 0);
    TestDialog d;
    d.Open(R"(<layer width="200" height="120" resize="1"><header height="30"/><body/></layer>)");
    // Client coordinates 10 pixels down, within the header's 30. The messages are sent and not
    // queued, so the new size can be read without pumping.
    const LPARAM inHeader = fmwin::MAKELPARAM(50, 10);
    fmwin::SendMessageW(d.Window(), fmwin::WM_LBUTTONDBLCLK, 0, inHeader);
    RECT r;
    fmwin::GetWindowRect(d.Window(), &r);
    EXPECT_EQ(r, wa);
    EXPECT_EQ(d.Body().Rect().bottom, wa.height()) << "laid out again at the new size";
    // The same gesture on a maximised window goes back to the position and size it had before, not
    // to a freshly centred one.
    fmwin::SendMessageW(d.Window(), fmwin::WM_LBUTTONDBLCLK, 0, inHeader);
    fmwin::GetWindowRect(d.Window(), &r);
    EXPECT_EQ(r, (RECT{100, 100, 300, 220})) << "restored";

    // Without "resize" a maximise request only centres the window.
    TestDialog fixed;
    fixed.Open(R"(<layer width="200" height="120"><header height="30"/><body/></layer>)");
    fmwin::SendMessageW(fixed.Window(), fmwin::WM_LBUTTONDBLCLK, 0, inHeader);
    fmwin::GetWindowRect(fixed.Window(), &r);
    EXPECT_EQ(r, (RECT{100, 100, 300, 220})) << "a double click does nothing";
    fmwin::SendMessageW(fixed.Window(), fmwin::WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    fmwin::GetWindowRect(fixed.Window(), &r);
    EXPECT_EQ(r.width(), 200);
    // On a work area of 1920 by 1040 starting at the origin this gives (1920 - 200) / 2 = 860, and
    // the top is (1040 - 120) / 2 = 460.
    EXPECT_EQ(r.left, wa.left + (wa.width() - 200) / 2);
    EXPECT_EQ(r.top, wa.top + (wa.height() - 120) / 2);

    // "holdsize" keeps the layout size.
    TestDialog held;
    held.Open(R"(<layer width="200" height="120" holdsize="1"><body/></layer>)");
    // Asks for 400 by 300 from outside. The dialog must put its own 200 by 120 back, which the
    // client size below confirms.
    fmwin::SetWindowPos(held.Window(), nullptr, 0, 0, 400, 300, fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER);
    Pump();
    fmwin::GetClientRect(held.Window(), &r);
    EXPECT_EQ(r.width(), 200);
    EXPECT_EQ(r.height(), 120);
}

TEST(VxDialogPaint, LayeredWindowShowsItsPictureWithTheCutCornerBorder)
{
    TestDialog d;
    // The flag noborder changes style bits of the window; the line drawn along the edge is a
    // separate matter, still present here until SetPaintBorder turns it off.
    d.Open(R"(<layer width="120" height="80" layered="1" noborder="1"><body crbg="3366cc"/></layer>)");
    ASSERT_TRUE(d.PaintsLayered());
    Pump();
    const QImage shot = fmwin::headless::surface(d.Window());
    ASSERT_EQ(shot.size(), QSize(120, 80));
    // The layout's crbg is read as red, green and blue, so "3366cc" becomes 0xFF3366CC with full
    // alpha. A pixel in the middle of the window is clear of the border.
    EXPECT_EQ(shot.pixel(60, 40), 0xFF3366CCu) << "the body colour, opaque";
    // The border line runs along the edges and leaves the cut corners alone.
    EXPECT_NE(shot.pixel(60, 0), shot.pixel(60, 40));
    EXPECT_EQ(shot.pixel(0, 0), 0xFF3366CCu) << "the corner is not on the line";
    QDir().mkpath(QStringLiteral(FM_BINARY_DIR "/screenshots"));
    shot.save(QStringLiteral(FM_BINARY_DIR "/screenshots/upwell_dialog_layered.png"));
    // Without the border flag the edge keeps the body colour.
    d.SetPaintBorder(false);
    const CVxBitmap &canvas = d.PaintNow();
    EXPECT_EQ(canvas.GetPixel(60, 0), 0xFF3366CCu);
}

TEST(VxDialogInput, HoverShowsTheControlsTip)
{
    TestDialog d;
    d.Open(R"(<layer width="300" height="120"><body>
        <button id="1" pos="10,10,90,40" tip="Check for updates again"/><button id="2" pos="100,10,180,40"/></body></layer>)");
    HWND tip = nullptr;
    // Tool tips are top-level windows, so they are searched by class across the desktop, each step
    // starting after the previous hit. For such a popup GetParent gives the owner, which singles
    // out this dialog's tip from those of other windows.
    for (HWND w = fmwin::FindWindowExW(nullptr, nullptr, fmwin::TOOLTIPS_CLASSW, nullptr); w;
         w = fmwin::FindWindowExW(nullptr, w, fmwin::TOOLTIPS_CLASSW, nullptr))
        if (fmwin::GetParent(w) == d.Window())
            tip = w;
    ASSERT_NE(tip, nullptr) << "the dialog made its tool tip";
    Move(d.At(1));
    // The tip appears on a timer, so the condition pumps messages on each try. Waiting without
    // pumping would never let that timer run.
    EXPECT_TRUE(fmtest::WaitFor(
        [&] {
            Pump();
            return fmwin::IsWindowVisible(tip) != 0;
        },
        3000))
        << "the tip shows after the initial delay";
    // Onto a control without a tip: the tip goes.
    Move(d.At(2));
    EXPECT_TRUE(fmtest::WaitFor(
        [&] {
            Pump();
            return fmwin::IsWindowVisible(tip) == 0;
        },
        3000));
}

TEST(VxDialogInput, ToolTipFollowsTheChildrenOfAnOwnerEventDialog)
{
    // The owner-event dialog routes the mouse to its children itself, so the
    // dialog hears the hovered child's tip from it, not from its own hover.
    TestDialog d;
    d.Open(R"(<layer width="300" height="120"><body>
        <ownereventdlg id="1" pos="10,10,210,40"><text id="2" pos="0,0,100,30" tip="Open the log">a</text>
          <text id="3" pos="100,0,200,30" tip="Reinstall">b</text></ownereventdlg></body></layer>)");
    // Control 2 is nested inside the ownereventdlg, yet FindItem reaches it and its rectangle is
    // still relative to the window, so At works for it unchanged.
    Move(d.At(2));
    Pump();
    EXPECT_EQ(d.ToolTipText(), u"Open the log");
    Move(d.At(3));
    Pump();
    EXPECT_EQ(d.ToolTipText(), u"Reinstall");
}

TEST(VxDialogItems, HelpersFindShowEnableAndChangeControls)
{
    TestDialog d;
    d.Open(kInputLayout);
    EXPECT_EQ(d.FindItem(50), d.Header().FindChildByCmdID(50)) << "the header is searched first";
    EXPECT_EQ(d.FindItem(999), nullptr);
    // An id that matches nothing makes each of these helpers answer false rather than fail, so
    // callers can address controls that a given layout leaves out.
    EXPECT_FALSE(d.ShowItem(999, 1));
    EXPECT_FALSE(d.EnableItem(999, 0));
    EXPECT_FALSE(d.SetItemText(999, u"x"));
    EXPECT_FALSE(d.SetItemAttribute(999, "tip", "x"));
    EXPECT_FALSE(d.IsItemVisible(999));
    EXPECT_FALSE(d.RedrawItem(999));
    EXPECT_TRUE(d.IsItemVisible(11));
    EXPECT_TRUE(d.ShowItem(11, 0));
    EXPECT_FALSE(d.IsItemVisible(11));
    EXPECT_TRUE(d.ShowItem(11, 1));
    EXPECT_TRUE(d.SetItemText(12, u"Retry"));
    EXPECT_EQ(d.FindItem(12)->InnerText(), u"Retry");
    EXPECT_TRUE(d.SetItemAttribute(12, "tip", WString(u"重试")));
    EXPECT_EQ(d.FindItem(12)->GetToolTip(), u"重试");
    // Changes the identity of control 12: from here on it is found as 77, and the redraw below has
    // to use the new id.
    EXPECT_TRUE(d.SetItemIntAttribute(12, "id", 77));
    EXPECT_NE(d.FindItem(77), nullptr);
    EXPECT_TRUE(d.RedrawItem(77));
    // The hovered control loses hover when disabled.
    Move(d.At(11));
    EXPECT_TRUE(d.FindItem(11)->State() & kStateHover);
    // The hover bit must go at once, without waiting for a mouse move; the pointer has not left
    // the control.
    d.EnableItem(11, 0);
    EXPECT_FALSE(d.FindItem(11)->State() & kStateHover);
}

namespace {

// Counts finished layout passes. The tests compare against lower bounds or an earlier count,
// because opening a window may lay it out more than once.
class CountingListener : public IVxLayoutListener {
public:
    int passes = 0;
    void OnLayoutDone() override { ++passes; }
};

} // namespace

TEST(VxDialogItems, LayoutListenersHearEachPassAndPrivateMessagesAnswer)
{
    TestDialog d;
    CountingListener a, b;
    d.AddLayoutListener(&a);
    d.AddLayoutListener(&b);
    d.Open(R"(<layer width="200" height="100" layered="1"><body/></layer>)");
    EXPECT_GE(a.passes, 1);
    d.RemoveLayoutListener(&b);
    // Taken after the removal, so any later growth would mean the dialog still calls a listener
    // that was taken off its list.
    const int before = b.passes;
    fmwin::SetWindowPos(d.Window(), nullptr, 0, 0, 260, 120, fmwin::SWP_NOMOVE | fmwin::SWP_NOZORDER);
    Pump();
    EXPECT_GT(a.passes, 1);
    EXPECT_EQ(b.passes, before);
    EXPECT_EQ(fmwin::SendMessageW(d.Window(), WM_VX_ISLAYERED, 0, 0), 1);
    HWND out = nullptr;
    // The window handle comes back through the pointer in lParam; the return value of 1 just says
    // that the message was answered.
    EXPECT_EQ(fmwin::SendMessageW(d.Window(), WM_VX_GETWINDOW, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(out, d.Window());
    // Both listeners are destroyed before the dialog, since they are declared after it. The second
    // was removed earlier, and this takes off the first before its lifetime ends.
    d.RemoveLayoutListener(&a);
}

namespace {

// A pointer-tracking client: the tracked control hears track, release and end.
class TrackedControl : public CVxWindow {
public:
    VX_DECLARE_CLASS("tracked")
    std::vector<std::pair<UINT, WPARAM>> heard;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override
    {
        // The message numbers are registered at run time, so they cannot be case labels and are
        // compared one by one.
        const VxTrackMessages &tm = VxTrackMessages::Get();
        if (message == tm.track || message == tm.release || message == tm.end) {
            heard.emplace_back(message, wParam);
            return 1;
        }
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    }
};

} // namespace

TEST(VxDialogInput, TrackingMessagesGoToTheControlUnderThePoint)
{
    const VxTrackMessages &tm = VxTrackMessages::Get();
    ASSERT_NE(tm.track, 0u);
    // Registering the same string yields the same number, so this pins the exact name under which
    // the tracking message is known. Changing the string would break agreement with any other user
    // of it.
    EXPECT_EQ(tm.track, fmwin::RegisterWindowMessageW(u"{879e1625-cdd7-4b72-8508-9a7439119531}"));
    TestDialog d;
    d.Open(R"(<layer width="200" height="100"><body/></layer>)");
    // The body takes ownership through the unique_ptr and hands back a plain pointer, which stays
    // good as long as the dialog keeps the child. The pointer must not be deleted here.
    auto *a = static_cast<TrackedControl *>(d.Body().AddChild(std::make_unique<TrackedControl>()));
    auto *b = static_cast<TrackedControl *>(d.Body().AddChild(std::make_unique<TrackedControl>()));
    a->SetRect(RECT{0, 0, 100, 100});
    b->SetRect(RECT{100, 0, 200, 100});
    // The point is packed into wParam. At x = 10 it falls in the first control, at x = 150 in the
    // second; that change makes the dialog send a release to the first. The end message carries no
    // useful point and goes to whichever control is being tracked.
    fmwin::SendMessageW(d.Window(), tm.track, WPARAM(fmwin::MAKELPARAM(10, 10)), 0);
    fmwin::SendMessageW(d.Window(), tm.track, WPARAM(fmwin::MAKELPARAM(150, 10)), 0);
    fmwin::SendMessageW(d.Window(), tm.end, 5, 6);
    ASSERT_EQ(a->heard.size(), 2u);
    EXPECT_EQ(a->heard[0].first, tm.track);
    EXPECT_EQ(a->heard[1].first, tm.release) << "the previous control is released";
    ASSERT_EQ(b->heard.size(), 2u);
    EXPECT_EQ(b->heard[0].first, tm.track);
    EXPECT_EQ(b->heard[1], std::make_pair(tm.end, WPARAM(5)));
    EXPECT_EQ(d.TrackedControl(), 0u);
}

// --- The view in its frame ----------------------------------------------------------

namespace {

// A frame window that hosts the view as a child and receives the view's notices, so the tests see
// what crosses from one window to the other.
class TestFrame : public CVxDialogImpl<TestFrame, CVxDialogView> {
public:
    std::vector<Seen> notices;
    BOOL ProcessWindowMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) override
    {
        // The view's notices arrive under its own control id, unlike the self-notify id of a
        // single-window dialog. Three codes are kept; hover moves are answered but left out, so
        // the exact counts in the tests do not depend on pointer travel.
        if (message == fmwin::WM_NOTIFY && wParam == WPARAM(kVxDialogViewId)) {
            const auto *n = reinterpret_cast<const VXNMCOMMAND *>(lParam);
            if (n->hdr.code == VXNM_COMMAND || n->hdr.code == VXNM_MOUSELEAVE || n->hdr.code == VXNM_LBUTTONDOWN)
                notices.push_back(Seen{n->hdr.code, n->uCmdID, n->szItemClass ? n->szItemClass : ""});
            result = 0;
            return 1;
        }
        return 0;
    }
};

} // namespace

TEST(VxDialogHostView, ViewFillsTheFrameRoutesClicksAndKeys)
{
    TestFrame f;
    f.SetShadowEnabled(false);
    // The layout is loaded into the view, and it has to happen before Create: the frame takes its
    // client size of 320 by 200 from it.
    ASSERT_TRUE(f.View().LoadLayout(R"(<layer width="320" height="200"><header height="30"/><body crbg="ffffff">
        <skinbtn id="21" pos="20,20,120,60">Go</skinbtn></body></layer>)"));
    ASSERT_NE(f.Create(nullptr), nullptr);
    fmwin::SetWindowPos(f.Window(), nullptr, 300, 200, 0, 0, fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER);
    fmwin::ShowWindow(f.Window(), fmwin::SW_SHOW);
    Pump();
    RECT cr, vr;
    fmwin::GetClientRect(f.Window(), &cr);
    EXPECT_EQ(cr.width(), 320);
    EXPECT_EQ(cr.height(), 200);
    fmwin::GetClientRect(f.View().Window(), &vr);
    EXPECT_EQ(vr, cr);
    EXPECT_EQ(fmwin::GetParent(f.View().Window()), f.Window());

    const RECT b = f.View().FindItem(21)->Rect();
    // The control's rectangle is relative to the view. Adding the frame's origin (300,200) is
    // enough because the checks above have shown that the view fills the frame exactly.
    const POINT p{300 + (b.left + b.right) / 2, 200 + (b.top + b.bottom) / 2};
    Move(p);
    Mouse1(Mouse::LeftDown, p);
    Mouse1(Mouse::LeftUp, p);
    ASSERT_FALSE(f.notices.empty());
    EXPECT_EQ(f.notices.back().code, VXNM_COMMAND);
    EXPECT_EQ(f.notices.back().id, 21u);

    // Drag off: leave, no command.
    f.notices.clear();
    Move(p);
    Mouse1(Mouse::LeftDown, p);
    // The button is 100 wide, so 150 to the right of its centre is well off it but still inside
    // the window of 320.
    Move(POINT{p.x + 150, p.y});
    Mouse1(Mouse::LeftUp, POINT{p.x + 150, p.y});
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(f.notices.empty());
    for (const Seen &s : f.notices)
        EXPECT_NE(s.code, VXNM_COMMAND);

    // Return and Escape: commands 1 and 2 through the frame.
    f.notices.clear();
    // The focus is put on the frame and not on the view, so the keys must find their way to the
    // view and come back as its notices.
    fmwin::SetFocus(f.Window());
    fmwin::headless::injectKey(VK_RETURN);
    fmwin::headless::injectKey(VK_ESCAPE);
    Pump();
    ASSERT_EQ(f.notices.size(), 2u);
    EXPECT_EQ(f.notices[0].id, 1u);
    EXPECT_EQ(f.notices[1].id, 2u);

    // The view's picture is on the frame's surface: the body is white.
    const QImage shot = fmwin::headless::surface(f.Window());
    ASSERT_FALSE(shot.isNull());
    // The point lies below the header and to the right of the button, so plain body colour is
    // expected. The mask drops the alpha byte.
    EXPECT_EQ(shot.pixel(160, 150) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(VxDialogHostView, HeaderDragMovesTheFrameAndDoubleClickMaximisesIt)
{
    TestFrame f;
    f.SetShadowEnabled(false);
    ASSERT_TRUE(f.View().LoadLayout(R"(<layer width="320" height="200" resize="1"><header height="30"><text pos="10,5,200,25">Title</text></header>
        <body/></layer>)"));
    ASSERT_NE(f.Create(nullptr), nullptr);
    fmwin::SetWindowPos(f.Window(), nullptr, 300, 200, 0, 0, fmwin::SWP_NOSIZE | fmwin::SWP_NOZORDER);
    fmwin::ShowWindow(f.Window(), fmwin::SW_SHOW);
    Pump();
    // A press on the header's text (not an interactive control) drags the frame.
    Move(POINT{350, 215});
    // The point is (50,15) within the frame, inside the header's text. The drag by (20,30) must
    // move the outer frame from (300,200) to (320,230), although it is the view that receives the
    // press.
    Mouse1(Mouse::LeftDown, POINT{350, 215});
    Move(POINT{370, 245});
    Mouse1(Mouse::LeftUp, POINT{370, 245});
    RECT r;
    fmwin::GetWindowRect(f.Window(), &r);
    EXPECT_EQ(r.left, 320);
    EXPECT_EQ(r.top, 230);
    EXPECT_TRUE(f.notices.empty()) << "no notices for a move";
    // A double click there maximises the resizable frame; the view follows.
    RECT wa{0, 0, 1920, 1040};
    fmwin::SystemParametersInfoW(fmwin::SPI_GETWORKAREA, 0, &wa, 0);
    // Sent to the child view, while it is the frame that changes size; the view's own client width
    // is then checked to follow.
    fmwin::SendMessageW(f.View().Window(), fmwin::WM_LBUTTONDBLCLK, 0, fmwin::MAKELPARAM(50, 10));
    fmwin::GetWindowRect(f.Window(), &r);
    EXPECT_EQ(r, wa);
    RECT vr;
    fmwin::GetClientRect(f.View().Window(), &vr);
    EXPECT_EQ(vr.width(), wa.width());
    fmwin::SendMessageW(f.View().Window(), fmwin::WM_LBUTTONDBLCLK, 0, fmwin::MAKELPARAM(50, 10));
    fmwin::GetWindowRect(f.Window(), &r);
    // The restored place is the one reached by the drag, (320,230), with the layout's 320 by 200
    // added, and not the place where the frame was first put.
    EXPECT_EQ(r, (RECT{320, 230, 640, 430}));
}

// --- Creators ----------------------------------------------------------------------------

namespace {

// Sits at the end of a chain and declines each tag with null, so what it has been asked for is
// exactly what the creators before it did not make.
class RecordingCreator : public IVxControlCreator {
public:
    std::vector<std::string> asked;
    std::unique_ptr<CVxWindow> CreateControl(const char *tag) override
    {
        asked.emplace_back(tag);
        return nullptr;
    }
};

} // namespace

TEST(VxCreators, ChainOrderFallThroughAndTheProgressCreator)
{
    RecordingCreator next;
    CVxControlCreator creator(&next);
    EXPECT_EQ(creator.CreateControl("LISTWND"), nullptr);
    EXPECT_EQ(creator.CreateControl("RundRect"), nullptr);
    // Tags are matched with case: both spellings differ from table entries in case alone, get no
    // control, and are handed on unchanged.
    ASSERT_EQ(next.asked.size(), 2u);
    EXPECT_EQ(next.asked[0], "LISTWND") << "upper case falls through to the next creator";
    EXPECT_EQ(next.asked.size(), 2u) << "no row of the table falls through";

    // Every tag of the table makes its own class.
    int count = 0;
    const char *const *tags = CVxControlCreator::Tags(&count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(tags[i]);
        std::unique_ptr<CVxWindow> c = creator.CreateControl(tags[i]);
        ASSERT_NE(c, nullptr);
        // Ties the table to the classes: a row whose tag creates some other control would still
        // give a non-null pointer, but fails on the class name.
        EXPECT_STREQ(c->GetObjectClass(), tags[i]);
    }

    KCreateVxControl progress;
    EXPECT_EQ(progress.CreateControl("listwnd"), nullptr) << "the main window's chain makes no list";
    EXPECT_EQ(progress.CreateControl("rundrect"), nullptr);
    // The control is owned by a temporary that dies at the end of the statement. That is enough
    // here, since just its type is tested.
    EXPECT_NE(dynamic_cast<KVxProgress *>(progress.CreateControl("vxprogress").get()), nullptr);
    EXPECT_NE(dynamic_cast<KOptimizedLightProgress *>(progress.CreateControl("vxoptimizedlightprogress").get()),
              nullptr);
    EXPECT_NE(dynamic_cast<KColorProgress *>(progress.CreateControl("vxcolorprogress").get()), nullptr);

    // The repair box's chain reaches the progress widgets, the plain box's does not.
    CVxControlCreator repair(&progress), plain;
    EXPECT_NE(dynamic_cast<KColorProgress *>(repair.CreateControl("vxcolorprogress").get()), nullptr);
    EXPECT_EQ(plain.CreateControl("vxcolorprogress"), nullptr);
}

TEST(VxCreators, LinearLayoutChildrenReachTheSameChain)
{
    TestDialog d;
    RecordingCreator next;
    // Must come before Open, because the controls are created while the layout is being loaded.
    d.Creator().SetNext(&next);
    d.Open(R"(<layer width="200" height="100"><body>
        <linearlayout id="9" pos="0,0,-0,-0"><rundrect id="7" layout_width="40" layout_height="20"/><mystery id="8"/></linearlayout>
        </body></layer>)");
    EXPECT_NE(dynamic_cast<VxWin::VxLinearLayout *>(d.FindItem(9)), nullptr);
    EXPECT_NE(dynamic_cast<CVxRoundRect *>(d.FindItem(7)), nullptr) << "a rundrect inside the linear layout";
    EXPECT_EQ(d.FindItem(8), nullptr);
    // Exactly one request means that rundrect was made by the dialog's own creator even inside the
    // linear layout. The unknown tag leaves no control behind, and the rest of the layout still
    // loads.
    ASSERT_EQ(next.asked.size(), 1u);
    EXPECT_EQ(next.asked[0], "mystery") << "unknown tags inside reach the dialog's next creator";
}

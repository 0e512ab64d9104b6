// The drawn-window kit driven through injected mouse input: the press-state
// machine, the check box, disabled controls, nested modal loops, dragging,
// the action table, visibility changes and font fallback.
#include "SetupUiTestSupport.h"

#include <gtest/gtest.h>

using namespace mui;
using namespace setuptest;
using fmwin::headless::Mouse;

namespace {
// A window that logs each fired handler's name and passes actions and messages on to the test's
// own callbacks. Either callback may stay empty.
struct Recorder : MUIWin {
    std::vector<std::string> got;
    std::function<void(const MUIAction &)> react;
    std::function<void(fmwin::UINT, fmwin::WPARAM)> onMessage;
    void OnAction(const MUIAction &a) override
    {
        // Logged before react runs, so a callback that looks at got already finds its own entry
        // there.
        got.push_back(a.handler);
        if (react)
            react(a);
    }
    bool OnMessage(fmwin::HWND, fmwin::UINT m, fmwin::WPARAM w, fmwin::LPARAM) override
    {
        if (onMessage)
            onMessage(m, w);
        // The callback only observes: whatever it does, the return value stays false.
        return false;
    }
};

// Returns the window still hidden, so a test can add its controls before ShowOnly or ShowModal.
// The caller owns it and must keep it alive while controls and actions use the raw pointer.
std::unique_ptr<Recorder> window()
{
    ensureApp();
    auto w = std::make_unique<Recorder>();
    EXPECT_TRUE(w->Create("test"));
    w->SetSize(300, 200);
    w->SetBackground(129, 16, 16, 16, 16);
    return w;
}

// Spans 50 to 130 across and 50 to 80 down, so a point such as (200, 140) is clear of it. Two
// buttons made this way on one window lie on top of each other; such a test has to fire them
// directly, not by mouse.
MUIButton *button(Recorder &w, const char *handler)
{
    auto *b = new MUIButton(&w);
    b->SetRect(50, 50, 80, 30);
    AddAction(b, &w, handler);
    return b;
}
} // namespace

TEST(MuiKit, PressDragOffAndReleaseFiresNothingComingBackShowsHover)
{
    auto w = window();
    MUIButton *b = button(*w, "OnOk");
    w->ShowOnly();
    pump(50);
    const QPoint inside = centreOf(*b), outside = screenPoint(*w, 200, 140);
    mouse(Mouse::Move, inside);
    // The states seen here are 0 for idle, 1 for hover and 2 for pressed.
    EXPECT_EQ(b->state, 1);
    mouse(Mouse::LeftDown, inside);
    EXPECT_EQ(b->state, 2);
    mouse(Mouse::Move, outside);
    EXPECT_EQ(b->state, 0);
    mouse(Mouse::LeftUp, outside);
    EXPECT_TRUE(w->got.empty());
    EXPECT_EQ(b->state, 0);

    // Second round: the pointer leaves and returns with the mouse button held all the while.
    mouse(Mouse::Move, inside);
    mouse(Mouse::LeftDown, inside);
    mouse(Mouse::Move, outside);
    mouse(Mouse::Move, inside);
    EXPECT_EQ(b->state, 1); // hover, not pressed
    mouse(Mouse::LeftUp, inside);
    // The release fires although the state was 1, not 2, so firing does not hang on the pressed
    // look. One entry in total also confirms that the first round added none.
    EXPECT_EQ(w->got, std::vector<std::string>{"OnOk"});
}

TEST(MuiKit, CheckBoxTogglesBeforeItsActionRuns)
{
    auto w = window();
    auto *box = new MUICheckBox(w.get());
    box->SetDefaultImages();
    box->SetRect(40, 40, 120, 24);
    AddAction(box, w.get(), "OnCheck");
    std::vector<int> seen;
    // Reads the box from inside the action. Were the toggle to come after it, the two clicks would
    // record 0, 1 instead of 1, 0.
    w->react = [&](const MUIAction &) { seen.push_back(box->checked); };
    w->ShowOnly();
    pump(50);
    click(*box);
    click(*box);
    EXPECT_EQ(seen, (std::vector<int>{1, 0}));
}

TEST(MuiKit, DisabledButtonIgnoresInputUntilEnabled)
{
    auto w = window();
    MUIButton *b = button(*w, "OnOk");
    // State 3 is the disabled state. A click must neither fire nor change it; only the assignment
    // below brings the button back.
    b->state = 3;
    w->ShowOnly();
    pump(50);
    click(*b);
    EXPECT_TRUE(w->got.empty());
    EXPECT_EQ(b->state, 3);
    b->state = 0;
    click(*b);
    EXPECT_EQ(w->got.size(), 1u);
}

TEST(MuiKit, ModalInsideAnotherLoopReturnsAtOnceAndTheLoopEndsWhenNoneIsVisible)
{
    auto outer = window();
    // Declared outside the callback because the inner window has to outlive the timer tick that
    // creates it.
    std::unique_ptr<Recorder> inner;
    bool innerReturnedInLoop = false, outerClosedWhileInnerShown = false;
    int step = 0;
    // Tick 2 opens the inner window and tick 4 closes the outer one. The inner window's own timer
    // then sees outer->closing and closes it too, which lets the outer ShowModal return.
    outer->onMessage = [&](fmwin::UINT m, fmwin::WPARAM) {
        if (m != fmwin::WM_TIMER)
            return;
        ++step;
        if (step == 2) {
            inner = window();
            // The callback that closes the inner window is set only after this call, so a call
            // that blocked here would have nothing to end it.
            inner->ShowModal(); // returns at once: the running loop serves it
            innerReturnedInLoop = ModalLoopRunning();
            inner->onMessage = [&](fmwin::UINT im, fmwin::WPARAM) {
                if (im == fmwin::WM_TIMER && outer->closing && !inner->closing)
                    inner->Close();
            };
        } else if (step == 4) {
            outer->Close();
            // Read straight after Close, before the inner window's next tick can close it as well.
            outerClosedWhileInnerShown = fmwin::IsWindowVisible(inner->hwnd);
        }
    };
    outer->ShowModal();
    EXPECT_TRUE(innerReturnedInLoop);
    EXPECT_TRUE(outerClosedWhileInnerShown);
    EXPECT_FALSE(ModalLoopRunning());
    // Stops the test before the dereference below if the second tick never came.
    ASSERT_TRUE(inner);
    EXPECT_TRUE(inner->closing);
    EXPECT_FALSE(fmwin::IsWindow(outer->hwnd) && fmwin::IsWindowVisible(outer->hwnd));
}

TEST(MuiKit, DraggingAFreeSpotMovesTheWindowAButtonDoesNot)
{
    auto w = window();
    MUIButton *b = button(*w, "OnOk");
    w->ShowOnly();
    pump(50);
    fmwin::RECT before{}, after{};
    fmwin::GetWindowRect(w->hwnd, &before);
    const QPoint press = centreOf(*b);
    mouse(Mouse::LeftDown, press);
    mouse(Mouse::Move, press + QPoint(30, 20));
    // Half the button's height is 15, so moving 20 down ends outside it, and still the window must
    // stay put.
    mouse(Mouse::LeftUp, press + QPoint(30, 20));
    fmwin::GetWindowRect(w->hwnd, &after);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);

    const QPoint free = screenPoint(*w, 200, 140);
    mouse(Mouse::LeftDown, free);
    // These are screen points, so the window moving under the pointer does not alter the distance:
    // 25 left and 15 down.
    mouse(Mouse::Move, free + QPoint(-25, 15));
    mouse(Mouse::LeftUp, free + QPoint(-25, 15));
    fmwin::GetWindowRect(w->hwnd, &after);
    EXPECT_EQ(after.left, before.left - 25);
    EXPECT_EQ(after.top, before.top + 15);
}

TEST(MuiKit, TwoHandlersFireInOrderAndGoWithTheControl)
{
    auto w = window();
    MUIButton *b = button(*w, "First");
    AddAction(b, w.get(), "Second");
    MUIButton *other = button(*w, "Other");
    b->FireAction();
    EXPECT_EQ(w->got, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(ActionCount(b), 2u);
    // Deleting the control takes its two actions along. The pointer is dead from here on, so the
    // checks go through the other button, whose single action must survive.
    delete b;
    EXPECT_EQ(ActionCount(other), 1u);
    other->FireAction();
    EXPECT_EQ(w->got.back(), "Other");
}

TEST(MuiKit, HiddenControlShowsWithinATimerTick)
{
    auto w = window();
    auto *img = new MUIImage(w.get());
    img->SetRect(10, 10, 40, 40);
    img->Hide();
    w->ShowOnly();
    pump(150);
    EXPECT_FALSE(img->visible);
    img->Show();
    // Show only queues the change; the flag turns true on a later timer tick, which is why the
    // next check pumps first.
    EXPECT_FALSE(img->visible); // queued with the window
    pump(150);
    EXPECT_TRUE(img->visible);
}

TEST(MuiKit, MissingFontMeasuresAsSansSerif)
{
    ensureApp();
    const TextSize missing = MeasureTextSize("Recover your files", "No Such Font 4711", 18, false, false, false);
    const TextSize sans = MeasureTextSize("Recover your files", "sans-serif", 18, false, false, false);
    // Without this, two widths of zero would pass as equal.
    EXPECT_GT(missing.width, 0);
    EXPECT_EQ(missing.width, sans.width);
    EXPECT_EQ(missing.height, sans.height);
}

TEST(MuiKit, NineSliceKeepsCornersAndStretchesTheMiddle)
{
    ensureApp();
    auto src = std::make_unique<gp::Bitmap>(48, 48);
    src->image().fill(Qt::white);
    src->image().setPixelColor(0, 0, Qt::red);      // corner
    src->image().setPixelColor(24, 24, Qt::blue);   // middle
    // The 48 pixels split into 16, 16 and 16. At 200 by 100 the corners keep their size and the
    // middle grows to 168 by 68.
    auto out = StretchNineSlice(std::move(src), 200, 100, 16, 16, 16, 16);
    ASSERT_EQ(out->GetWidth(), 200u);
    EXPECT_EQ(out->image().pixelColor(0, 0), QColor(Qt::red));
    // The red corner pixel must stay one pixel wide; scaling the whole picture by about four would
    // spread it to here.
    EXPECT_EQ(out->image().pixelColor(1, 0), QColor(Qt::white));
}

TEST(MessageBox, EmptyCancelTextGivesOneRightHandButton)
{
    ensureApp();
    setup::CMessageBox box;
    // The third text belongs to the cancel button and the fourth to OK; an empty one hides its
    // button.
    box.Prepare("Title", "Message", QString(), "Ok", 0);
    EXPECT_FALSE(box.cancelButton->visible);
    EXPECT_TRUE(box.okButton->visible);
    // OK ends 20 short of the right edge, whatever width its text gives it.
    EXPECT_EQ(box.okButton->x, box.GetContentRect().Width - box.okButton->width - 20);
    EXPECT_GE(box.okButton->width, 100);
    // Only a cancel text: the OK place stays where it is and the cancel button left of it.
    setup::CMessageBox second;
    second.Prepare("Title", "Message", "Cancel", QString(), 0);
    EXPECT_FALSE(second.okButton->visible);
    EXPECT_EQ(second.cancelButton->x + second.cancelButton->width + 10, second.okButton->x);
}

namespace {
// A box that clicks one of its buttons once its loop runs.
struct ClickingBox : setup::CMessageBox {
    // Called at click time, when the box has been laid out and the button's centre is final.
    std::function<mui::IMUIChild *()> target;
    bool clicked = false;
    bool OnMessage(fmwin::HWND, fmwin::UINT m, fmwin::WPARAM, fmwin::LPARAM) override
    {
        if (m == fmwin::WM_TIMER && !clicked) {
            // Set before the clicks are injected, so later ticks do not click again.
            clicked = true;
            const QPoint p = setuptest::centreOf(*target());
            fmwin::headless::injectMouse(Mouse::Move, p.x(), p.y());
            fmwin::headless::injectMouse(Mouse::LeftDown, p.x(), p.y());
            fmwin::headless::injectMouse(Mouse::LeftUp, p.x(), p.y());
        }
        return false;
    }
};
} // namespace

TEST(MessageBox, ResultsOfTheThreeWaysOut)
{
    ensureApp();
    struct Case {
        int which; // 0 close, 1 cancel, 2 ok
        int ok, closed;
    };
    for (const Case c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{2, 1, 0}}) {
        ClickingBox box;
        box.target = [&]() -> mui::IMUIChild * {
            return c.which == 0 ? box.closeButton : c.which == 1 ? box.cancelButton : box.okButton;
        };
        // The cancel button carries "Continue" here and OK carries "Cancel", so continuing returns
        // 0. Closing returns 0 as well, and only closedResult tells the two apart.
        EXPECT_EQ(box.Show("Tips:", "Installed already. Continue?", "Continue", "Cancel", 2), c.ok) << c.which;
        EXPECT_EQ(box.closedResult, c.closed) << c.which;
    }
}

TEST(MessageBox, IconKindTwoCentresOneLineOnTheIcon)
{
    ensureApp();
    setup::CMessageBox box;
    box.Prepare("Tips:", "One short line.", "No", "Yes", 2);
    EXPECT_TRUE(box.icon->visible);
    EXPECT_EQ(box.icon->imageId, 165u);
    const int h = box.message->MakeTextImage();
    ASSERT_GT(h, 0);
    ASSERT_LT(h, 32);
    // Centres the line in a band 32 high that starts at 80: a text 18 high would get 7 + 80 = 87.
    // The bounds above keep the offset from going negative.
    EXPECT_EQ(box.message->y, (32 - h) / 2 + 80);
    EXPECT_EQ(box.message->x, 90);
    // Without an icon the message starts at the left margin.
    setup::CMessageBox plain;
    plain.Prepare("Tips:", "One short line.", "No", "Yes", 0);
    EXPECT_FALSE(plain.icon->visible);
    EXPECT_EQ(plain.message->x, 20);
    EXPECT_EQ(plain.message->y, 70);
}

TEST(MuiKit, AWindowAfterAClosedOneOwnsItsHandleWhileTheOldObjectLives)
{
    // A page closed and kept until its flow ends; the next page may get the
    // same handle. Messages and the visible-window list must reach the new one.
    auto closed = window();
    closed->ShowOnly();
    closed->Close();
    // Waits until the old handle is really gone, since only then can a new window be given it.
    pump(50, [&] { return !fmwin::IsWindow(closed->hwnd); });
    std::vector<std::unique_ptr<Recorder>> next;
    // Several windows, to give the freed handle more chances to come back.
    for (int i = 0; i < 4; ++i) {
        next.push_back(window());
        next.back()->ShowOnly();
        EXPECT_EQ(FindMUIWin(next.back()->hwnd), next.back().get()) << i;
    }
    for (auto &w : next)
        EXPECT_NE(closed->hwnd, w->hwnd); // released when it came back
    const std::vector<MUIWin *> visible = VisibleMUIWindows();
    EXPECT_EQ(std::count(visible.begin(), visible.end(), closed.get()), 0);
    for (auto &w : next)
        w->Close();
    // Lets the closing finish while the window objects still exist.
    pump(50);
}

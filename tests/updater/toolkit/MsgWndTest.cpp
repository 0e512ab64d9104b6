// The hidden message window and the layout listener list.
#include "VxMsgWnd.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vx;

namespace {

struct Callback : IProcessMsgBack {
    std::vector<UINT> seen;
    UINT passOn = 0; // a message the callback leaves to the default processing
    LRESULT ProcessMsg(UINT message, WPARAM, LPARAM, BOOL *handled) override
    {
        seen.push_back(message);
        if (message == passOn)
            *handled = 0;
        return 42;
    }
};

struct Listener : IVxLayoutListener {
    std::function<void()> onDone;
    int calls = 0;
    void OnLayoutDone() override
    {
        ++calls;
        if (onDone)
            onDone();
    }
};

} // namespace

TEST(ToolkitMsgWnd, CallbackConsumesWhatItDoesNotPassOn)
{
    CVxMsgWnd wnd;
    HWND h = wnd.Create();
    ASSERT_NE(h, nullptr);
    LRESULT r = 0;
    EXPECT_FALSE(wnd.ProcessWindowMessage(h, fmwin::WM_USER + 1, 0, 0, &r, 0)) << "no callback: default processing";
    Callback cb;
    cb.passOn = fmwin::WM_USER + 2;
    wnd.SetCallback(&cb);
    EXPECT_EQ(fmwin::SendMessageW(h, fmwin::WM_USER + 1, 0, 0), 42);
    EXPECT_FALSE(wnd.ProcessWindowMessage(h, fmwin::WM_USER + 2, 0, 0, &r, 0));
    EXPECT_EQ(r, 42);
    r = 7;
    EXPECT_FALSE(wnd.ProcessWindowMessage(h, fmwin::WM_USER + 1, 0, 0, &r, 1)) << "another map id is not handled";
    EXPECT_EQ(r, 7);
    fmwin::DestroyWindow(h);
    EXPECT_EQ(wnd.Window(), nullptr);
}

TEST(ToolkitMsgWnd, ListenerListSurvivesChangesDuringAPass)
{
    VxLayoutListenerList list;
    Listener a, b, late;
    list.Add(&a);
    list.Add(&b);
    bool first = true;
    a.onDone = [&] {
        if (!first)
            return;
        first = false;
        list.Remove(&b); // removed during the pass: skipped, then dropped
        list.Add(&late); // added during the pass: not visited by it
        list.NotifyAll(); // nested pass: compacts only when the outer one ends
    };
    list.NotifyAll();
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 0);
    EXPECT_EQ(late.calls, 1) << "the nested pass saw the new entry";
    EXPECT_EQ(list.Size(), 2u) << "the null entry is gone after the outer pass";
}

// The controls that stand for something outside the drawn controls: the
// placeholders of real child windows ("realwnd", "realwnd2", "realwndex"),
// the icon control, and the GDI+ rich text with inline pictures.
#include "ControlTestSupport.h"
#include "VxCreators.h"
#include "VxDialogView.h"
#include "VxRealWnd.h"
#include "VxRichText.h"

namespace {

using namespace tktest;

// A real child window of a host: it counts the paints it is asked for.
struct RealChild {
    static inline std::map<HWND, int> paints;
    HWND hwnd = nullptr;
    static fmwin::LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        if (m == fmwin::WM_PAINT) {
            ++paints[h];
            return 0;
        }
        return fmwin::DefWindowProcW(h, m, w, l);
    }
    RealChild(HWND parent, int id)
    {
        fmwin::WNDCLASSEXW wc;
        wc.lpfnWndProc = &RealChild::Proc;
        wc.lpszClassName = u"VxRealChildTest";
        fmwin::RegisterClassExW(&wc);
        hwnd = fmwin::CreateWindowExW(0, u"VxRealChildTest", u"", fmwin::WS_CHILD | fmwin::WS_VISIBLE, 0, 0, 5, 5, parent,
                                      reinterpret_cast<void *>(std::uintptr_t(id)), nullptr, nullptr);
    }
    ~RealChild() { fmwin::DestroyWindow(hwnd); }
    RECT Rect() const
    {
        RECT r;
        fmwin::GetWindowRect(hwnd, &r);
        return r;
    }
};

bool SameRect(const RECT &a, const RECT &b) { return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom; }

const char kPlaceholders[] = R"(<dlg>
  <dlg id="9" pos="0,0,-0,-0">
    <realwnd id="31" pos="10,20,110,70"/>
    <realwnd2 id="32" pos="10,80,110,130"/>
  </dlg>
</dlg>)";

TEST(ToolkitRealWnd, APlaceholderMovesShowsAndHidesItsRealWindow)
{
    TestHost host("<dlg/>", 200, 160);
    RealChild first(host.hwnd, 31), second(host.hwnd, 32);
    host.layout.Load(kPlaceholders, 200, 160, host.hwnd);
    EXPECT_TRUE(SameRect(first.Rect(), RECT{10, 20, 110, 70}));
    EXPECT_TRUE(SameRect(second.Rect(), RECT{10, 80, 110, 130}));
    // VXNM_REALWND_MOVED for each, with the command id and the new rectangle.
    const std::vector<Notice> moved = host.Take(VXNM_REALWND_MOVED);
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].fields, (std::vector<std::int32_t>{31, 10, 20, 110}));
    EXPECT_EQ(moved[1].fields, (std::vector<std::int32_t>{32, 10, 80, 110}));
    // Placed again at the same place: nothing moves, nothing is said.
    host.notices.clear();
    host.layout.Place(200, 160);
    EXPECT_TRUE(host.Take(VXNM_REALWND_MOVED).empty());

    // Hiding the placeholder hides the real window; showing it again shows it.
    CVxWindow *placeholder = host.layout.ById(31);
    placeholder->SendMessage(fmwin::WM_SHOWWINDOW, 0, 0);
    EXPECT_FALSE(fmwin::IsWindowVisible(first.hwnd));
    placeholder->SendMessage(fmwin::WM_SHOWWINDOW, 1, 0);
    EXPECT_TRUE(fmwin::IsWindowVisible(first.hwnd));
    // A hidden page hides the real windows on it, and only a page shown
    // again shows them.
    CVxWindow *page = host.layout.ById(9);
    page->SendMessage(fmwin::WM_SHOWWINDOW, 0, 0);
    EXPECT_FALSE(fmwin::IsWindowVisible(first.hwnd));
    EXPECT_FALSE(fmwin::IsWindowVisible(second.hwnd));
    placeholder->SendMessage(fmwin::WM_SHOWWINDOW, 1, 0);
    EXPECT_FALSE(fmwin::IsWindowVisible(first.hwnd)) << "its page is still hidden";
    page->SendMessage(fmwin::WM_SHOWWINDOW, 1, 0);
    EXPECT_TRUE(fmwin::IsWindowVisible(first.hwnd));
    EXPECT_TRUE(fmwin::IsWindowVisible(second.hwnd));

    // "realwnd2" asks its real window to paint; "realwnd" leaves it alone.
    RealChild::paints.clear();
    Surface surface(200, 160);
    host.layout.Paint(surface.dc);
    EXPECT_EQ(RealChild::paints[second.hwnd], 1);
    EXPECT_EQ(RealChild::paints[first.hwnd], 0);
    EXPECT_FALSE(placeholder->NeedRedrawOnStateChange());

    // The placeholders go: their real windows are hidden.
    host.layout.root->SendMessage(fmwin::WM_DESTROY, 0, 0);
    EXPECT_FALSE(fmwin::IsWindowVisible(first.hwnd));
    EXPECT_FALSE(fmwin::IsWindowVisible(second.hwnd));
}

// A host that paints layered: it answers WM_APP+504 and fills WM_APP+503.
struct LayeredHost {
    struct Heard {
        UINT code;
        WPARAM wParam;
        std::uintptr_t idFrom;
        std::int32_t cmdId;
    };
    static inline std::vector<Heard> heard;
    static inline bool layered = true;
    HWND hwnd = nullptr;
    static fmwin::LRESULT Proc(HWND h, UINT m, WPARAM w, LPARAM l)
    {
        switch (m) {
        case WM_VX_ISLAYERED: return layered ? 1 : 0;
        case WM_VX_GETWINDOW:
            *reinterpret_cast<HWND *>(l) = h;
            return 1;
        case fmwin::WM_NOTIFY: {
            const auto *r = reinterpret_cast<const VxNmRealWndMoved *>(l);
            heard.push_back({r->hdr.code, w, r->hdr.idFrom, r->cmdId});
            return 0;
        }
        default: return fmwin::DefWindowProcW(h, m, w, l);
        }
    }
    LayeredHost()
    {
        fmwin::WNDCLASSEXW wc;
        wc.lpfnWndProc = &LayeredHost::Proc;
        wc.lpszClassName = u"VxLayeredHostTest";
        fmwin::RegisterClassExW(&wc);
        hwnd = fmwin::CreateWindowExW(0, u"VxLayeredHostTest", u"", fmwin::WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                      nullptr, nullptr);
        heard.clear();
    }
    ~LayeredHost() { fmwin::DestroyWindow(hwnd); }
};

TEST(ToolkitRealWnd, APlaceholderThatAsksItsHostTellsALayeredHostOfTheMoveAsWell)
{
    CVxControlCreator creator;
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered);
        LayeredHost host;
        LayeredHost::layered = layered;
        RealChild real(host.hwnd, 41);
        {
            Layout layout(R"(<dlg><realwndex id="41" pos="5,5,65,45"/></dlg>)", 200, 100, host.hwnd, &creator);
            EXPECT_TRUE(SameRect(real.Rect(), RECT{5, 5, 65, 45})) << "the real window follows in both kinds";
            ASSERT_EQ(LayeredHost::heard.size(), layered ? 2u : 1u);
            EXPECT_EQ(LayeredHost::heard[0].cmdId, 41);
            EXPECT_EQ(LayeredHost::heard[0].code, VXNM_REALWND_MOVED);
            if (layered) {
                EXPECT_EQ(LayeredHost::heard[1].wParam, WPARAM(-1));
                EXPECT_EQ(LayeredHost::heard[1].idFrom, kVxSelfNotifyId);
                EXPECT_EQ(LayeredHost::heard[1].cmdId, 41);
            }
            CVxWindow *placeholder = layout.ById(41);
            EXPECT_STREQ(placeholder->GetObjectClass(), "realwndex");
            placeholder->SendMessage(fmwin::WM_SHOWWINDOW, 0, 0);
            // A layered host draws the real window itself: only the
            // placeholder's own visibility changes there.
            EXPECT_EQ(bool(fmwin::IsWindowVisible(real.hwnd)), layered);
            placeholder->SendMessage(fmwin::WM_SHOWWINDOW, 1, 0);
            EXPECT_TRUE(fmwin::IsWindowVisible(real.hwnd));
        }
        // Destroyed with a host that is not layered, the real window is hidden.
        EXPECT_EQ(bool(fmwin::IsWindowVisible(real.hwnd)), layered);
    }
}

TEST(ToolkitIcon, AnIconIsDrawnFromTheProgramsPicturesAtItsSize)
{
    const QString dir = UseProgramFolder("icons");
    SaveImage(Strip(32, 32, {0xFF2060C0u}), dir + "/9100.png", "PNG");
    TestHost host(R"(<dlg>
      <icon id="1" pos="4,4" src="9100" size="24"/>
      <icon id="2" pos="40,4" src="9199"/>
      <icon id="3" pos="70,4,90,14" src="9100" size="24"/>
    </dlg>)",
                  120, 60);
    auto *icon = host.layout.ById<CVxIconWnd>(1);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->HasIcon());
    EXPECT_EQ(icon->Rect().width(), 24) << "natural size: size x size";
    EXPECT_EQ(icon->Rect().height(), 24);
    EXPECT_FALSE(host.layout.ById<CVxIconWnd>(2)->HasIcon()) << "an icon that does not load draws nothing";
    EXPECT_EQ(host.layout.ById(2)->Rect().width(), 16) << "the default size";
    EXPECT_EQ(host.layout.ById(3)->Rect().width(), 20) << "a position with four edges gives the size";
    Surface surface(120, 60);
    host.layout.Paint(surface.dc);
    EXPECT_EQ(surface.rgb(16, 16), 0x2060C0u);
    EXPECT_EQ(surface.rgb(48, 12), 0xFFFFFFu);
    EXPECT_EQ(surface.rgb(80, 9), 0x2060C0u) << "stretched into its rectangle";
    // A new "src" is loaded at the next paint.
    SaveImage(Strip(32, 32, {0xFFC02020u}), dir + "/9101.png", "PNG");
    icon->SetAttribute("src", "9101", 0);
    host.layout.Paint(surface.dc);
    EXPECT_EQ(surface.rgb(16, 16), 0xC02020u);
}

TEST(ToolkitRichTextEx, TextLinksAndPicturesLineUpAndALinkClickGoesToTheContainer)
{
    const QString dir = UseProgramFolder("richtextex");
    // A picture twice as tall as the line: drawn at the line's height, half as wide.
    SaveImage(Strip(40, 40, {0xFF30A050u}), dir + "/tall.png", "PNG");
    VxStylePool::Instance().Clear();
    ASSERT_TRUE(VxStylePool::Instance().AddStylesFromText(
        R"(<style><class name="rt" linespacing="20" crtext="202020"/><class name="lk" crtext="0000FF" crhover="FF0000"/></style>)"));
    const QByteArray xml = "<dlg><richtextex id=\"5\" pos=\"0,0,300,100\" class=\"rt\" linkclass=\"lk\">Hello "
                           "<img src=\"" + (dir + "/tall.png").toUtf8() + "\"/> <s size=\"10\">kept</s><br/>"
                           "<a id=\"77\">Open</a><img src=\"" + (dir + "/missing.png").toUtf8() + "\"/></richtextex></dlg>";
    CVxControlCreator creator;
    TestHost host(xml.constData(), 320, 120, &creator);
    auto *rich = host.layout.ById<CVxRichTextEx>(5);
    ASSERT_NE(rich, nullptr);
    Surface surface(320, 120);
    host.layout.Paint(surface.dc);
    ASSERT_EQ(rich->Pictures().size(), 1u) << "a picture that does not load is skipped";
    const FloatRect at = rich->Pictures()[0].rect;
    EXPECT_FLOAT_EQ(at.bottom - at.top, 20.0f);
    EXPECT_FLOAT_EQ(at.width(), 20.0f);
    EXPECT_GT(at.left, 0.0f) << "after the text before it";
    EXPECT_EQ(surface.rgb(int(at.left) + 10, int(at.top) + 10), 0x30A050u);
    ASSERT_EQ(rich->LinksEx().size(), 1u);
    const FloatRect link = rich->LinksEx()[0].rect;
    EXPECT_FLOAT_EQ(link.left, 0.0f) << "the break starts a new line";
    EXPECT_GE(link.top, 20.0f);
    // A click on the link: VXNM_COMMAND with its id to the container itself.
    host.Click(int(link.left + 3), int(link.top + 3));
    const std::vector<Notice> clicks = host.Take(kNotifyRichClick);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].fields[0], 77);
}

} // namespace

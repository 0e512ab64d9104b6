// Positions ("pos"), size rules and layout parameters of the control base.
#include "ToolkitTestSupport.h"
#include "VxWindow.h"

#include <tinyxml.h>

#include <memory>

using namespace vx;

namespace {

// Adds only a class name to the base, so what the tests see through it is the behaviour of
// CVxWindow itself.
class TestControl : public CVxWindow {
public:
    VX_DECLARE_CLASS("ctl")
};

// A container that places its children in its content box and counts the
// requests to do so.
class TestBox : public CVxWindow {
public:
    VX_DECLARE_CLASS("box")
    BOOL IsContainer() const override { return 1; }
    void RepositionChild(CVxWindow *child) override
    {
        // Counts requests, not moves: a call that leaves the child where it was is counted too.
        // The base class still does the placing.
        ++repositions;
        CVxWindow::RepositionChild(child);
    }
    int repositions = 0;
};

// The member order matters. Members are destroyed in reverse, so the child goes first, while the
// box it names as its parent still exists.
struct Loaded {
    TestBox box;
    std::unique_ptr<TestControl> child;
};

// A box at (10, 20) of 200 x 100 with one child loaded from xml, then placed.
std::unique_ptr<Loaded> LoadChild(const char *xml, bool place = true)
{
    auto l = std::make_unique<Loaded>();
    // Every expected rectangle in this file derives from this box: left 10, top 20, right 210,
    // bottom 120.
    l->box.SetRect(RECT{10, 20, 210, 120});
    l->child = std::make_unique<TestControl>();
    // The parent is set before loading and is given as a handle, not as a pointer.
    l->child->SetParent(l->box.Handle());
    TiXmlDocument doc;
    doc.Parse(xml);
    // A parse error marks the test as failed but does not stop it. The xml is printed to show
    // which case was malformed.
    EXPECT_FALSE(doc.Error()) << xml;
    l->child->Load(doc.RootElement());
    if (place)
        l->box.RepositionChild(l->child.get());
    return l;
}

struct PosCase {
    const char *xml;
    RECT expected;
};

TEST(ToolkitPosition, PositionTextsResolveInTheContentBox)
{
    // Plain numbers count from the left or top edge and negative ones from the right or bottom, so
    // "-0" is the far edge itself and differs from "0". A leading "|" counts from the centre: the
    // box's centre is x = 110, so "|-50" gives 60 and "|50" gives 160. "w" and "h" give a size
    // instead of a second corner. In the fourth case the right edge is 210 - 27 = 183 and the
    // bottom is 120 - 17 = 103.
    const PosCase cases[] = {
        {"<ctl pos=\"0,0,-0,-0\"/>", {10, 20, 210, 120}},       // the whole content box
        {"<ctl pos=\"|-50,0,|50,-0\"/>", {60, 20, 160, 120}},   // 100 wide, centred
        {"<ctl pos=\"10,10,w80,h20\"/>", {20, 30, 100, 50}},    // x2 = 90, y2 = 30
        {"<ctl pos=\"27,30,-27,-17\"/>", {37, 50, 183, 103}},   // inset from both edges
        {"<ctl pos=\"40,30,-40,32\"/>", {50, 50, 170, 52}},     // fixed bottom
        {"<ctl pos=\"-55,25,-5,-5\"/>", {155, 45, 205, 115}},   // from the right edge
    };
    for (const PosCase &c : cases) {
        // Each case gets a fresh box and control, so no position carries over from the case
        // before.
        auto l = LoadChild(c.xml);
        const RECT r = l->child->Rect();
        EXPECT_EQ(r.left, c.expected.left) << c.xml;
        EXPECT_EQ(r.top, c.expected.top) << c.xml;
        EXPECT_EQ(r.right, c.expected.right) << c.xml;
        EXPECT_EQ(r.bottom, c.expected.bottom) << c.xml;
    }
}

TEST(ToolkitPosition, TwoComponentsPlaceTheCornerAndTheTextSizesTheControl)
{
    // Only the corner is given, and the negative x still counts from the right edge: 210 - 55 =
    // 155. The far corner has to come from the measured text.
    auto l = LoadChild("<ctl pos=\"-55,25\">Update</ctl>");
    const RECT r = l->child->Rect();
    EXPECT_EQ(r.left, 210 - 55);
    EXPECT_EQ(r.top, 20 + 25);
    // The exact size depends on the font in use, so the test asks only for a size above zero.
    EXPECT_GT(r.width(), 0) << "the text gives the width";
    EXPECT_GT(r.height(), 0);
}

TEST(ToolkitPosition, OneOrThreeComponentsLeaveNoPosition)
{
    for (const char *xml : {"<ctl pos=\"5\"/>", "<ctl pos=\"1,2,3\"/>", "<ctl pos=\"1,2,3,4,5\"/>"}) {
        // Not placed: these checks concern only how many components the parser kept.
        auto l = LoadChild(xml, false);
        // Picks out the five-component text, the one case in the list that yields a usable
        // position. One or three components are dropped as a whole, giving a count of 0 and not 1
        // or 3.
        if (std::string(xml).find("4,5") != std::string::npos)
            EXPECT_EQ(l->child->PositionCount(), 4) << "reading stops after four components";
        else
            EXPECT_EQ(l->child->PositionCount(), 0) << xml;
    }
    // Without a position the control sits at the content origin.
    auto l = LoadChild("<ctl pos=\"1,2,3\" width=\"30\" height=\"12\"/>");
    // With the position dropped, the width and height attributes take effect again, which the next
    // test shows they do not do beside a valid "pos".
    EXPECT_EQ(l->child->Rect().left, 10);
    EXPECT_EQ(l->child->Rect().top, 20);
    EXPECT_EQ(l->child->Rect().width(), 30);
    EXPECT_EQ(l->child->Rect().height(), 12);
}

TEST(ToolkitPosition, PosOverridesWidthHeightAndFloat)
{
    auto l = LoadChild("<ctl pos=\"0,0,10,10\" width=\"50\" height=\"60\" float=\"1\"/>");
    // Compared for equality and not by single bits: neither the fixed sizes nor the floating flag
    // may remain, even though those attributes come after "pos" in the text.
    EXPECT_EQ(l->child->SizeFlags(), kSizeAutoWidth | kSizeAutoHeight);
    EXPECT_EQ(l->child->Rect().width(), 10);
    EXPECT_EQ(l->child->Rect().height(), 10);
}

TEST(ToolkitPosition, WidthRules)
{
    auto full = LoadChild("<ctl width=\"full\" height=\"10\"/>");
    EXPECT_TRUE(full->child->SizeFlags() & kSizeFullWidth);
    // The control starts at the content origin, x = 10, so the right edge at 210 means it spans
    // all 200 pixels.
    EXPECT_EQ(full->child->Rect().right, 210) << "full width reaches the content box's right edge";

    auto fixed = LoadChild("<ctl width=\"40\" height=\"10\" float=\"1\"/>");
    EXPECT_EQ(fixed->child->Rect().width(), 40);
    EXPECT_TRUE(fixed->child->SizeFlags() & kSizeFloating);

    // "0" and no width both measure the text.
    auto zero = LoadChild("<ctl width=\"0\" height=\"10\">Restart Now</ctl>");
    auto absent = LoadChild("<ctl height=\"10\">Restart Now</ctl>");
    EXPECT_TRUE(zero->child->SizeFlags() & kSizeAutoWidth);
    EXPECT_TRUE(absent->child->SizeFlags() & kSizeAutoWidth);
    // A lower limit guards the comparison that follows, which would also hold if both widths were
    // zero.
    EXPECT_GT(zero->child->Rect().width(), 20);
    EXPECT_EQ(zero->child->Rect().width(), absent->child->Rect().width());
    EXPECT_FALSE(zero->child->SizeFlags() & kSizeFloating);
}

TEST(ToolkitPosition, LayoutWidthRules)
{
    auto offered = LoadChild("<ctl layout_width=\"-2\" layout_height=\"-2\">abc</ctl>");
    // The text "abc" plays no part here: the control takes the full 200 by 100 of the box.
    EXPECT_EQ(offered->child->Rect().width(), 200) << "-2 takes the width the parent offers";
    EXPECT_EQ(offered->child->Rect().height(), 100);

    auto measured = LoadChild("<ctl layout_width=\"-1\" height=\"10\">abc</ctl>");
    // Pixel widths vary with the font, so two texts are compared with each other. A width that
    // ignored the content would give the same result for both.
    auto longer = LoadChild("<ctl layout_width=\"-1\" height=\"10\">abcabcabc</ctl>");
    EXPECT_GT(measured->child->Rect().width(), 0);
    EXPECT_GT(longer->child->Rect().width(), measured->child->Rect().width()) << "-1 measures the content";

    // Below -2 no special meaning is left, and the value is stored as 0. The stored parameter is
    // read directly, so no placing is needed.
    auto negative = LoadChild("<ctl layout_width=\"-5\"/>", false);
    EXPECT_EQ(negative->child->LayoutParam().width, 0);

    // The limits apply after the width is found: the offered 200 is cut to 70, and below a single
    // letter's width is raised to 150.
    auto limited = LoadChild("<ctl layout_width=\"-2\" layout_max_width=\"70\" height=\"10\">abc</ctl>");
    EXPECT_EQ(limited->child->Rect().width(), 70) << "the maximum lowers the offered width";
    auto raised = LoadChild("<ctl layout_min_width=\"150\" height=\"10\">a</ctl>");
    EXPECT_EQ(raised->child->Rect().width(), 150) << "the minimum raises a measured width";
}

TEST(ToolkitPosition, LaterLayoutChangeRepositionsButLoadingDoesNot)
{
    auto l = LoadChild("<ctl pos=\"0,0\" layout_width=\"-1\" layout_height=\"20\"/>");
    // Loading and the explicit placement have already added to the counter, so the checks compare
    // with this value and not with zero.
    const int before = l->box.repositions;
    // The third argument says whether the control is still loading: 1 stores the value quietly, 0
    // also asks the parent to place the control again.
    EXPECT_EQ(l->child->SetAttribute("layout_width", "100", 1), 0);
    EXPECT_EQ(l->box.repositions, before) << "while loading nothing is re-positioned";
    // Goes back to -1 so that the next call is a real change. Setting 100 over 100 would ask for
    // nothing, as the later check shows.
    EXPECT_EQ(l->child->SetAttribute("layout_width", "-1", 1), 0);
    EXPECT_EQ(l->child->SetAttribute("layout_width", "100", 0), 0);
    EXPECT_EQ(l->box.repositions, before + 1);
    // The new width shows only because the request reached the box and the base class placed the
    // child.
    EXPECT_EQ(l->child->Rect().width(), 100);
    // The same value again changes nothing and asks for nothing.
    l->child->SetAttribute("layout_width", "100", 0);
    EXPECT_EQ(l->box.repositions, before + 1);
    // A later "pos" re-positions too.
    l->child->SetAttribute("pos", "5,5,-5,-5", 0);
    EXPECT_EQ(l->box.repositions, before + 2);
    // Insets of 5 on both sides of the 200-pixel content box leave 190.
    EXPECT_EQ(l->child->Rect().width(), 190);
}

TEST(ToolkitPosition, AttributesAnswerAsTheirTableSays)
{
    TestControl c;
    // The results differ by attribute: here "id" and "font" answer 1, the other accepted ones
    // answer 0, and an unknown name or an unknown alignment answers E_FAIL.
    EXPECT_EQ(c.SetAttribute("id", "42", 1), 1);
    EXPECT_EQ(c.CommandId(), 42);
    EXPECT_EQ(c.SetAttribute("class", "title", 1), 0);
    EXPECT_EQ(c.SetAttribute("valign", "middle", 1), 0);
    EXPECT_EQ(c.VAlign(), kVAlignMiddle);
    EXPECT_EQ(c.SetAttribute("valign", "centre", 1), E_FAIL);
    EXPECT_EQ(c.VAlign(), kVAlignMiddle) << "an unknown value keeps the old one";
    EXPECT_EQ(c.SetAttribute("align", "right", 1), 0);
    EXPECT_EQ(c.Align(), kAlignRight);
    // The code is read as hexadecimal, so "0c00" becomes 0x0C00.
    EXPECT_EQ(c.SetAttribute("font", "0c00", 1), 1);
    EXPECT_EQ(c.FontCode(), 0x0C00);
    // Text that is not hexadecimal still answers 1 and resets the code to 0, unlike "valign",
    // which reports a failure and keeps its old value.
    EXPECT_EQ(c.SetAttribute("font", "zz", 1), 1);
    EXPECT_EQ(c.FontCode(), 0);
    EXPECT_EQ(c.SetAttribute("layout_place_holder", "1", 1), 0);
    // The "layout_" prefix alone is not enough: the full name has to be known.
    EXPECT_EQ(c.SetAttribute("layout_unknown", "1", 1), E_FAIL);
    EXPECT_EQ(c.SetAttribute("nonsense", "1", 1), E_FAIL);
    EXPECT_TRUE(c.IsClass("ctl"));
    EXPECT_FALSE(c.IsClass("Ctl"));
    EXPECT_FALSE(c.IsClass(nullptr));
}

TEST(ToolkitPosition, StateVisibilityAndAncestors)
{
    TestBox outer;
    TestControl inner;
    inner.SetParent(outer.Handle());
    // Controls refer to each other by handle, and the registry turns a handle back into the
    // object.
    EXPECT_EQ(VxWindowRegistry::Instance().GetWindow(inner.Handle()), &inner);
    // With true the answer takes the ancestors into account, with false it covers the control's
    // own state only.
    EXPECT_TRUE(inner.IsVisible(true));
    outer.SetVisible(false);
    EXPECT_TRUE(inner.IsVisible(false));
    EXPECT_FALSE(inner.IsVisible(true));
    // The first argument holds the bits to set and the second the bits to clear, so this disables
    // the box and shows it again in one call.
    outer.ModifyState(kStateDisabled, kStateHidden);
    EXPECT_TRUE(inner.IsDisabled(true));
    EXPECT_FALSE(inner.IsDisabled(false));
    EXPECT_EQ(inner.ModifyState(kStatePushed | kStateHover, 0), 0u);
    // Pushed and hover are both set and pushed wins. Disabled, added next, wins over both and
    // gives 3.
    EXPECT_EQ(inner.SkinState(), 2);
    inner.ModifyState(kStateDisabled, 0);
    EXPECT_EQ(inner.SkinState(), 3);
    // The control is destroyed when the lambda returns, and only its number survives. Looking that
    // number up must give null and not a dangling pointer.
    const std::uint32_t gone = [] {
        TestControl temporary;
        return temporary.Handle();
    }();
    EXPECT_EQ(VxWindowRegistry::Instance().GetWindow(gone), nullptr);
    TestControl next;
    EXPECT_GT(next.Handle(), gone) << "handles are never reused";
}

TEST(ToolkitPosition, CheckInGroupClearsTheOthers)
{
    TestControl a, b, c;
    VxWindowRegistry &reg = VxWindowRegistry::Instance();
    for (CVxWindow *w : {static_cast<CVxWindow *>(&a), static_cast<CVxWindow *>(&b), static_cast<CVxWindow *>(&c)})
        reg.AddToGroup(w, "lang");
    // Joining a group checks nothing by itself.
    EXPECT_FALSE(reg.IsGroupChecked("lang"));
    reg.CheckInGroup(&a, "lang");
    // Checking b has to clear a, so at most one of the two stays checked.
    reg.CheckInGroup(&b, "lang");
    EXPECT_FALSE(a.State() & kStateChecked);
    EXPECT_TRUE(b.State() & kStateChecked);
    EXPECT_TRUE(reg.IsGroupChecked("lang"));
    // The registry is shared by the whole process, while these controls end with the test, so they
    // are taken out of the group first.
    for (CVxWindow *w : {static_cast<CVxWindow *>(&a), static_cast<CVxWindow *>(&b), static_cast<CVxWindow *>(&c)})
        reg.RemoveFromGroup(w, "lang");
    // A group without members counts as not checked.
    EXPECT_FALSE(reg.IsGroupChecked("lang"));
}

} // namespace

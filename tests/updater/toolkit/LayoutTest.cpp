// The linear layout: rows from either edge, place holders, floating children
// and re-layout on attribute changes.
#include "ControlTestSupport.h"
#include "VxLayout.h"

using namespace vx;
using tktest::Layout;

namespace {

// A layout whose root creator knows the extended tags.
struct ExtLayout : Layout {
    // Tags are resolved through the shared VxToolkitCreator, which this test relies on for the
    // linearlayout element and its typed lookup by id.
    ExtLayout(const char *xml, int w, int h) : Layout(xml, w, h, nullptr, &VxToolkitCreator::Instance()) {}
};

LONG Left(Layout &l, int id) { return l.ById(id)->Rect().left; }

} // namespace

TEST(ToolkitLinearLayout, RowsFromEitherEdge)
{
    ExtLayout l(R"(<dlg>
      <linearlayout id="1" pos="0,0,300,20" layout_space="5">
        <text id="11" layout_width="40" layout_height="20">a</text>
        <text id="12" layout_width="50" layout_height="20" layout_margin_left="3">b</text>
        <text id="13" layout_width="60" layout_height="20">c</text></linearlayout>
      <linearlayout id="2" pos="0,30,300,50" layout_reverse="1">
        <text id="21" layout_width="40" layout_height="20">a</text>
        <text id="22" layout_width="50" layout_height="20">b</text></linearlayout></dlg>)",
                300, 60);
    EXPECT_EQ(Left(l, 11), 0);
    // The second child starts after the first one's 40 pixels, the row's spacing of 5 and its own
    // left margin of 3: 40 + 5 + 3 = 48.
    EXPECT_EQ(Left(l, 12), 48);
    // The margin is not repeated after the child: 48 + 50 + 5 = 103.
    EXPECT_EQ(Left(l, 13), 103);
    EXPECT_EQ(l.ById(13)->Rect().width(), 60);
    EXPECT_EQ(l.ById(22)->Rect().right, 300) << "reversed: the last child sits at the right edge";
    // Reversed rows fill from the right but keep the document order: the last child takes
    // 250..300, so the first one starts at 300 - 50 - 40 = 210.
    EXPECT_EQ(Left(l, 21), 210);
    EXPECT_EQ(l.ById(21)->Rect().top, 30);
}

TEST(ToolkitLinearLayout, PlaceHolderFloatAndRelayout)
{
    ExtLayout l(R"(<dlg><linearlayout id="1" pos="0,0,300,20">
        <text id="11" layout_width="40" layout_height="20">a</text>
        <text id="12" layout_width="50" layout_height="20" show="0" layout_place_holder="1">kept</text>
        <text id="13" layout_width="60" layout_height="20" show="0">gone</text>
        <text id="14" layout_width="20" layout_height="20">d</text>
        <text id="15" layout_float="1" pos="200,0,230,20">f</text>
        <text id="16" layout_width="10" layout_height="20">e</text></linearlayout></dlg>)",
                300, 30);
    auto *layout = l.ById<VxWin::VxLinearLayout>(1);
    EXPECT_EQ(Left(l, 14), 90) << "the hidden place holder keeps its 50 pixels, the hidden one none";
    EXPECT_EQ(Left(l, 15), 200) << "the floating child is placed by its position";
    EXPECT_EQ(Left(l, 16), 110) << "and does not move its neighbours";
    // Building the layout may already have run passes, so the check below compares against the
    // count taken here and not against a fixed number.
    const int passes = layout->PassCount();
    layout->SetAttribute("layout_space", "10", 0);
    EXPECT_EQ(layout->PassCount(), passes + 1) << "one pass for the whole row";
    // The place holder gets a gap like a shown child, while the hidden child without one gets
    // neither width nor gap: 40 + 10 + 50 + 10 = 110.
    EXPECT_EQ(Left(l, 14), 110);
    // The floating child adds no gap either: 110 + 20 + 10 = 140.
    EXPECT_EQ(Left(l, 16), 140);
    l.ById(13)->SetVisible(true);
    // The shown child now brings its 60 pixels and one more gap of 10, so 110 becomes 180.
    EXPECT_EQ(Left(l, 14), 180) << "showing a child re-lays out the row";
}

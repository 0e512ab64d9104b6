// The animated progress widgets: one step per "progresspos" setting.
#include "ControlTestSupport.h"
#include "VxLayout.h"
#include "VxProgressWidgets.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;

// The two settings made to check the clamping count as steps too: -5, 250 and nine times 100 make
// eleven. The bar grows only in the ten whose target is 100, so it stands at 10 pixels while the
// stripes have come round to 0.
TEST(ToolkitProgressWidgets, TargetIsClampedAndTheBarGrowsByItsStep)
{
    Layout l(R"(<dlg><vxprogress id="1" pos="0,0,200,10" fgadd="1"/>
                     <vxcolorprogress id="2" pos="0,20,200,30" add="3" startcolor="FF2060C0" endcolor="FF2060C0"
                                      bgcolor="FFFFFFFF"/>
                     <vxcolorprogress id="3" pos="0,40,200,50" add="10"/></dlg>)",
             200, 60, nullptr, &VxToolkitCreator::Instance());
    auto *bar = l.ById<KVxProgress>(1);
    ASSERT_NE(bar, nullptr);
    bar->SetAttribute("progresspos", "-5", 0);
    EXPECT_EQ(bar->Target(), 0);
    bar->SetAttribute("progresspos", "250", 0);
    EXPECT_EQ(bar->Target(), 100);
    for (int i = 0; i < 9; ++i)
        bar->SetAttribute("progresspos", "100", 0);
    EXPECT_EQ(bar->Bar().width(), 10) << "ten settings of one pixel each";
    EXPECT_EQ(bar->StripeOffset(), 0) << "eleven steps close the stripe cycle 0, -1 .. -10";
    bar->SetAttribute("progresspos", "100", 0);
    EXPECT_EQ(bar->StripeOffset(), -1);
    bar->SetAttribute("progresspos", "0", 0);
    EXPECT_EQ(bar->Bar().width(), 0) << "a smaller target empties the bar at once";

    // The full bar ignores add="3". Start and end colour are equal, so a gradient between them has
    // the same value at the probed last column.
    auto *colour = l.ById<KColorProgress>(2);
    colour->SetAttribute("progresspos", "100", 0);
    EXPECT_EQ(colour->Bar().width(), 200) << "100 is drawn full at once";
    Surface s(200, 60);
    l.Paint(s.dc);
    EXPECT_EQ(s.rgb(199, 25), 0x2060C0u);

    // Overshoot: a goal 5 pixels ahead with a step of 10 passes it for one step.
    auto *over = l.ById<KColorProgress>(3);
    // Repeating a value is what moves the bar. 10 percent of 200 pixels is a goal of 20, reached
    // in two settings of 10 pixels.
    over->SetAttribute("progresspos", "10", 0); // goal 20: 10
    over->SetAttribute("progresspos", "10", 0); // 20
    over->SetAttribute("progresspos", "12", 0); // goal 24 (truncated), 4 ahead: 30
    EXPECT_EQ(over->Bar().right, 30);
    over->SetAttribute("progresspos", "12", 0);
    EXPECT_EQ(over->Bar().right, 24) << "then it falls back to the goal";
}

TEST(ToolkitProgressWidgets, SixDigitColoursAreTransparent)
{
    // The colour with eight digits carries its alpha first, FF for the track; the bar's six digits
    // leave alpha 0.
    Layout l(R"(<dlg><vxoptimizedlightprogress id="1" pos="0,0,100,10" startcolor="FF0000" endcolor="FF0000"
                     bgcolor="FF000000" add="100"/></dlg>)",
             100, 10, nullptr, &VxToolkitCreator::Instance());
    auto *light = l.ById<KOptimizedLightProgress>(1);
    light->SetAttribute("progresspos", "50", 0);
    // One setting with a step of 100 stops at the goal of 50 pixels, where KColorProgress above
    // runs past its goal.
    EXPECT_EQ(light->Bar().right, 50);
    Surface s(100, 10);
    l.Paint(s.dc);
    EXPECT_EQ(s.rgb(80, 5), 0x000000u) << "the track line in its opaque colour";
    EXPECT_EQ(s.rgb(20, 5), 0x000000u) << "alpha 0 leaves the track visible under the bar";
    // Row 3 still shows the surface's white: the track line does not reach it, and the bar leaves
    // no colour there either.
    EXPECT_EQ(s.rgb(20, 3), 0xFFFFFFu);
}

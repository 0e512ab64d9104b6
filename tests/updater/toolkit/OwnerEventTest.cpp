// The owner-event dialog, the slider built on it, the GDI+ line and the
// gradient, driven by injected input through a host window.
#include "ControlTestSupport.h"
#include "VxLayout.h"
#include "VxOwnerEvent.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;
using tktest::TestHost;

namespace {

// Keeps the notifications in order as (value, reason) pairs, so a test can check both where the
// slider ended up and what moved it.
struct Values : CVxSliderViewEx::IValueListener {
    std::vector<std::pair<int, int>> changes; // value, reason
    void OnValueChanged(CVxSliderViewEx *, int value, int reason) override { changes.push_back({value, reason}); }
};

// The test below treats part 3 as the track, part 4 as the fill and part 5 as the thumb. The track
// runs from x = 10 to 210, so half of the 10-pixel thumb still fits inside the control at either
// end. The maximum of 0 is deliberate: the first check needs it.
const char kSlider[] = R"(<sliderviewex id="1" pos="0,0,220,20" max_value="0">
    <text id="3" pos="10,0,210,20" crbg="D0D8E0"/>
    <text id="4" pos="10,8,210,12" crbg="2060C0"/>
    <text id="5" pos="0,0,10,20" crbg="405070"/></sliderviewex>)";

} // namespace

TEST(ToolkitOwnerEvent, SliderValuesAndATrackClick)
{
    // The host's own dialog stays empty. It supplies the window that the separately built layout
    // is attached to.
    TestHost host("<dlg/>", 240, 40);
    Layout l((std::string("<dlg>") + kSlider + "</dlg>").c_str(), 240, 40, host.hwnd, &VxToolkitCreator::Instance());
    auto *slider = l.ById<CVxSliderViewEx>(1);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->Maximum(), 1) << "max_value 0 acts as 1";
    // With a maximum of 100 on a 200-pixel track, one value step is 2 pixels, which keeps the
    // expected positions below whole numbers.
    slider->SetAttribute("max_value", "100", 0);
    Values values;
    slider->SetValueListener(&values);
    // Values outside the range are clamped and not rejected: 150 becomes 100, and -3 becomes 0 in
    // the next step.
    slider->SetAttribute("current_value", "150", 0);
    EXPECT_EQ(slider->Value(), 100);
    slider->SetAttribute("current_value", "-3", 0);
    EXPECT_EQ(slider->Value(), 0);
    // A press in the middle of the 200-pixel track.
    slider->SendMessage(fmwin::WM_MOUSEMOVE, 0, fmwin::MAKELPARAM(110, 10));
    // The press is at x = 110, which is 100 pixels into the track: 100 / 200 * 100 gives the value
    // 50.
    slider->SendMessage(fmwin::WM_LBUTTONDOWN, 0, fmwin::MAKELPARAM(110, 10));
    slider->SendMessage(fmwin::WM_LBUTTONUP, 0, fmwin::MAKELPARAM(110, 10));
    EXPECT_EQ(slider->Value(), 50);
    // This has to be an ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(values.changes.empty());
    EXPECT_EQ(values.changes.back(), (std::pair<int, int>{50, CVxSliderViewEx::kReasonTrack}));
    // Value 50 lies at x = 110. The thumb is 10 wide, so its left edge is 110 - 5 = 105, while the
    // fill's right edge is 110 itself.
    EXPECT_EQ(l.ById(5)->Rect().left, 105) << "the thumb is centred on the value";
    EXPECT_EQ(l.ById(4)->Rect().right, 110) << "the fill ends at the value";
    EXPECT_EQ(l.root->HitTest(POINT{100, 10}), slider->Handle()) << "the container answers for its parts";
    // The wheel moves by one step.
    slider->SendMessage(fmwin::WM_MOUSEWHEEL, WPARAM(std::uint32_t(-120) << 16), fmwin::MAKELPARAM(110, 10));
    // The high word of wParam holds the wheel delta. A delta of -120 is one notch towards the
    // user, and here it raises the value from 50 to 51.
    EXPECT_EQ(slider->Value(), 51);
}

TEST(ToolkitOwnerEvent, DisabledChildIsHoveredWithoutItsLook)
{
    // No host window is needed, since the mouse messages go straight to the container, which
    // passes the hover on to the child under the point.
    Layout l(R"(<dlg><ownereventdlg id="1" pos="0,0,100,20"><text id="2" pos="0,0,50,20">a</text>
                 <text id="3" pos="50,0,100,20">b</text></ownereventdlg></dlg>)",
             100, 20, nullptr, &VxToolkitCreator::Instance());
    auto *dlg = l.ById<CVxOwnerEventDlg>(1);
    l.ById(3)->ModifyState(kStateDisabled, 0);
    dlg->SendMessage(fmwin::WM_MOUSEMOVE, 0, fmwin::MAKELPARAM(10, 10));
    EXPECT_TRUE(l.ById(2)->State() & kStateHover);
    // x = 70 falls in the second child, which spans 50 to 100, so this one move must both end the
    // old hover and choose the new child.
    dlg->SendMessage(fmwin::WM_MOUSEMOVE, 0, fmwin::MAKELPARAM(70, 10));
    EXPECT_FALSE(l.ById(2)->State() & kStateHover) << "the old child lost its hover";
    EXPECT_FALSE(l.ById(3)->State() & kStateHover) << "a disabled child gets no hover bit";
    EXPECT_EQ(dlg->HoveredChild(), l.ById(3)) << "but it is the hovered child";
    // The container still tracks the disabled child as hovered, so a press does reach the point
    // where the pushed bit could be set. It must stay clear.
    dlg->SendMessage(fmwin::WM_LBUTTONDOWN, 0, fmwin::MAKELPARAM(70, 10));
    EXPECT_FALSE(l.ById(3)->State() & kStatePushed);
}

TEST(ToolkitOwnerEvent, LineColoursAndGradient)
{
    // Six digits are an opaque colour and get alpha FF. Eight digits carry their own alpha, so a
    // leading 00 is kept and not replaced by FF.
    EXPECT_EQ(ParseArgbOrRgb("C04020"), 0xFFC04020u);
    EXPECT_EQ(ParseArgbOrRgb("00C04020"), 0x00C04020u);
    Layout l(R"(<dlg><lineviewex id="1" pos="0,0,100,4" linecolor="C04020" hover_linecolor="2060C0"/>
                     <lineviewex id="2" pos="0,10,100,14" linecolor="00C04020"/>
                     <lineargradient id="3" pos="0,20,100,40" startcolor="FF0000" stopcolor="0000FF"/></dlg>)",
             100, 40, nullptr, &VxToolkitCreator::Instance());
    Surface s(100, 40);
    l.Paint(s.dc);
    // The sample is taken well inside the line, away from its ends. The next one reads white
    // because the fully transparent line leaves the background as it was.
    EXPECT_EQ(s.rgb(50, 2), 0xC04020u);
    EXPECT_EQ(s.rgb(50, 12), 0xFFFFFFu) << "alpha 00 is invisible";
    // The samples sit two pixels from either end, where a little of the other colour is already
    // mixed in, so they are compared with a threshold and not with the pure colour.
    EXPECT_GT(qRed(s.rgb(2, 30)), 0xE0);
    EXPECT_GT(qBlue(s.rgb(97, 30)), 0xE0);
    auto *line = l.ById<CVxLineViewEx>(1);
    // The hover colour differs from the normal one, so a state change must ask for a redraw or the
    // old colour would stay on screen.
    EXPECT_TRUE(line->NeedRedrawOnStateChange());
    line->ModifyState(kStateHover, 0);
    EXPECT_EQ(line->CurrentColour(), 0xFF2060C0u);
}

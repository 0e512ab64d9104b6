// Buttons and choice controls driven by injected mouse input through a host
// window: radio groups, image-button groups, check boxes and the slider.
#include "ControlTestSupport.h"
#include "VxButtons.h"
#include "VxDpi.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;
using tktest::TestHost;

namespace {

// Checks how choice controls change state when a host window feeds them mouse input. Each test
// loads a small XML layout, sends clicks, moves or drags at fixed pixels, then reads the checked
// bits, slider positions, notices or painted pixels. The host records the notices and can answer
// them, which is how a slider move is refused. The suite setup writes the pictures and registers
// the skins once, and the layouts rely on their exact sizes.
class ToolkitChoice : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The icon test spells out the path of this folder for black.png, so the name "choice" has
        // to agree in both places.
        const QString dir = tktest::UseProgramFolder("choice");
        // A 10 x 20 thumb and a 3-frame button strip.
        tktest::SaveImage(tktest::Strip(10, 20, {0xFF202020u}), dir + "/7301.png", "PNG");
        // Frame 0 is grey, frame 1 light blue and frame 2 dark blue, so one pixel tells which
        // frame a button has drawn.
        tktest::SaveImage(tktest::Strip(30, 20, {0xFFC0C0C0u, 0xFF80A0FFu, 0xFF2040A0u}), dir + "/7302.png", "PNG");
        // Fully opaque; any transparency seen later comes from the control's alpha attribute.
        QImage half(20, 10, QImage::Format_ARGB32);
        half.fill(0xFF000000u);
        tktest::SaveImage(half, dir + "/black.png", "PNG");
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        tktest::UseSkins(R"(<skins><png name="thumb" src="7301"/><png name="btn" src="7302" subwidth="30"/></skins>)");
    }
};

// Gives the checked bit of each id in the order asked for, so that a whole group can be compared
// in one line.
std::vector<bool> Checked(Layout &l, std::initializer_list<int> ids)
{
    std::vector<bool> out;
    for (int id : ids)
        out.push_back((l.ById(id)->State() & kStateChecked) != 0);
    return out;
}

} // namespace

TEST_F(ToolkitChoice, RadioGroupKeepsOneChecked)
{
    TestHost host(R"(<dlg><radio id="1" group="g" pos="0,0,100,20">one</radio>
                          <radio id="2" group="g" pos="0,30,100,50">two</radio>
                          <radio id="3" group="other" pos="0,60,100,80">three</radio></dlg>)",
                  120, 90);
    // One click in each group: both stay checked, because a radio button clears only members of
    // its own group.
    host.Click(50, 10);
    host.Click(50, 70);
    EXPECT_EQ(Checked(host.layout, {1, 2, 3}), (std::vector<bool>{true, false, true}));
    // Choosing the second clears the first and leaves the other group alone.
    host.Click(50, 40);
    EXPECT_EQ(Checked(host.layout, {1, 2, 3}), (std::vector<bool>{false, true, true}));
    host.Click(50, 40);
    EXPECT_EQ(Checked(host.layout, {1, 2, 3}), (std::vector<bool>{false, true, true})) << "a second click keeps it";
}

TEST_F(ToolkitChoice, RadioLabelKeepsItsGapFromTheCircle)
{
    // The natural width is the label's plus circle and gap; "text_spacing" overrides the gap.
    Layout l(R"(<dlg><text id="1" layout_width="-1" layout_height="-1">Update from Internet</text>
                     <radio id="2" layout_width="-1" layout_height="-1">Update from Internet</radio>
                     <customradio id="3" layout_width="-1" layout_height="-1">Update from Internet</customradio>
                     <radio id="4" layout_width="-1" layout_height="-1" text_spacing="3">Update from Internet</radio></dlg>)",
             300, 100);
    // The SIZE goes in as the room available and comes back as the room wanted. Here the message
    // carries a SIZE, not the rectangle that Windows itself sends with it.
    auto natural = [&](int id) {
        SIZE size{300, 100};
        l.ById(id)->SendMessage(fmwin::WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&size));
        return size.cx;
    };
    // The same words are measured as plain text, so the expected widths hold for whatever font is
    // present.
    const LONG label = natural(1);
    // 12 is the width of the circle.
    EXPECT_EQ(natural(2), label + 12 + kRadioTextSpacing);
    EXPECT_EQ(natural(3), label + 12 + kRadioTextSpacing);
    EXPECT_EQ(natural(4), label + 12 + 3);
    EXPECT_GE(kRadioTextSpacing, 6) << "a visible gap between circle and label";
}

TEST_F(ToolkitChoice, ImageButtonGroupCanBeLeftEmpty)
{
    TestHost host(R"(<dlg><imgbtn id="1" group="tools" skin="btn" pos="0,0"/>
                          <imgbtn id="2" group="tools" skin="btn" pos="40,0"/></dlg>)",
                  100, 30);
    // The pos gives only a corner, so the width is the 30 px of one frame. The second button
    // therefore covers x 40 to 70, and the clicks at 50 land on it.
    EXPECT_EQ(host.layout.ById(1)->Rect().width(), 30) << "an image button takes its skin's frame size";
    host.Click(10, 10);
    EXPECT_EQ(Checked(host.layout, {1, 2}), (std::vector<bool>{true, false}));
    host.Click(50, 10);
    EXPECT_EQ(Checked(host.layout, {1, 2}), (std::vector<bool>{false, true}));
    // Unlike a radio button, a checked image button is released by a second click, so the group
    // can end up with none.
    host.Click(50, 10);
    EXPECT_EQ(Checked(host.layout, {1, 2}), (std::vector<bool>{false, false}));
    // With no member checked the usual look returns: hovered shows frame 1.
    host.Move(10, 10);
    Surface s(100, 30);
    host.layout.Paint(s.dc);
    // Both probes are 15 px into their button: the hovered one shows frame 1, the other frame 0.
    EXPECT_EQ(s.rgb(15, 10), 0x80A0FFu);
    EXPECT_EQ(s.rgb(55, 10), 0xC0C0C0u);
}

TEST_F(ToolkitChoice, CheckBoxTogglesOnlyInside)
{
    TestHost host(R"(<dlg><check id="1" check="1" pos="0,0,100,20">remember</check></dlg>)", 120, 40);
    auto *box = host.layout.ById<CVxCheckBox>(1);
    EXPECT_FALSE(box->Checked()) << "check=1 is stored; the owner sets the checked bit";
    host.Click(50, 10);
    EXPECT_TRUE(box->Checked());
    // The press is inside the box and the release at (110, 30) is outside its 100 x 20 area but
    // still within the host.
    host.Drag(50, 10, 110, 30);
    EXPECT_TRUE(box->Checked()) << "released outside: nothing changes";
    host.Click(50, 10);
    EXPECT_FALSE(box->Checked());
}

TEST_F(ToolkitChoice, SliderClampsJumpsAndObeysAVeto)
{
    TestHost host(R"(<dlg><slider id="1" skin="thumb" pos="0,0,210,20" sliderpos="150"/>
                          <slider id="2" skin="thumb" pos="0,30,210,50" sliderpos="-5"/>
                          <slider id="3" skin="thumb" pos="0,60,10,80" sliderpos="60"/></dlg>)",
                  220, 90);
    auto *a = host.layout.ById<VxSlider>(1);
    auto *b = host.layout.ById<VxSlider>(2);
    auto *c = host.layout.ById<VxSlider>(3);
    // 150 is clamped to 100. The thumb can travel 210 - 10 = 200 px, so each step is 2 px and
    // position 100 puts its left edge at 200.
    EXPECT_EQ(a->Position(), 100);
    EXPECT_EQ(a->Thumb().left, 200);
    EXPECT_EQ(b->Position(), 0);
    // Here the travel is 10 - 10 = 0, so there is no distance to divide by.
    EXPECT_EQ(c->PercentAt(c->Thumb().left), 0) << "a slider as wide as its thumb reports 0";
    // A click in the middle of the track centres the thumb there: 50.
    host.Click(105, 40);
    // The thumb is 10 px wide, so its left edge goes to 105 - 5 = 100, and 100 / 200 is 50.
    EXPECT_EQ(b->Position(), 50);
    EXPECT_EQ(b->Thumb().left, 100);
    // Take can be called repeatedly for one code; it leaves the recorded notices in place.
    ASSERT_FALSE(host.Take(kNotifySliderMoving).empty());
    // The fields are the id, the old position, the new position and the result.
    EXPECT_EQ(host.Take(kNotifySliderMoving).back().fields, (std::vector<std::int32_t>{2, 0, 50, 0}));
    ASSERT_EQ(host.Take(kNotifySliderReleased).size(), 1u);
    // By the time of release the move has been made, so old and new are both 50.
    EXPECT_EQ(host.Take(kNotifySliderReleased)[0].fields, (std::vector<std::int32_t>{2, 50, 50, 0}));
    // A vetoed move leaves the thumb.
    host.answer = [](UINT code, LPARAM record) {
        // The handler writes into the sender's own record; a non-zero result refuses the move.
        if (code == kNotifySliderMoving)
            reinterpret_cast<VxNmSlider *>(record)->result = 1;
    };
    host.Click(20, 40);
    EXPECT_EQ(b->Position(), 50);
    EXPECT_EQ(b->Thumb().left, 100);
    // Dragging the thumb by its grab point.
    host.answer = nullptr;
    // The thumb covers 100 to 110 and is held 3 px in. That offset is kept, so 203 - 3 = 200 is
    // its new left edge, which is position 100.
    host.Drag(103, 40, 203, 40);
    EXPECT_EQ(b->Position(), 100);
}

TEST_F(ToolkitChoice, IconIdsAndFileAlpha)
{
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(0xFFFF0000u);
    // The table owns 41 but only borrows 42, so both cases of autodel can be compared.
    VxImageTable::Instance().Adopt(41, std::make_unique<plus::Bitmap>(red));
    const plus::Bitmap lent(red);
    VxImageTable::Instance().Lend(42, &lent);
    const std::string black = QStringLiteral(FM_FIXTURE_DIR "/upwell_toolkit/choice/black.png").toStdString();
    {
        // The layout has a block of its own because autodel takes effect when the control goes
        // away, and the table is looked at after that.
        Layout l((R"(<dlg><hicon id="1" autodel="1" handle="41" pos="0,0,10,10"/>
                     <hicon id="2" autodel="1" handle="42" pos="20,0,30,10"/>
                     <hicon id="3" handle="99999" pos="40,0,50,10"/>
                     <storageimageex id="4" alpha="50" pos="60,0,80,10" filepath=")" +
                  black + R"("/></dlg>)")
                     .c_str(),
                 100, 20);
        Surface s(100, 20);
        l.Paint(s.dc);
        EXPECT_EQ(s.rgb(5, 5), 0xFF0000u);
        EXPECT_EQ(s.rgb(25, 5), 0xFF0000u);
        EXPECT_EQ(s.rgb(45, 5), 0xFFFFFFu) << "an unknown id draws nothing";
        // Black at 50 percent over white gives about 127; the tolerance allows for rounding.
        EXPECT_NEAR(qRed(s.rgb(70, 5)), 0x80, 3) << "half opacity over white";
    }
    EXPECT_EQ(VxImageTable::Instance().Find(41), nullptr) << "autodel freed the table's own icon";
    EXPECT_EQ(VxImageTable::Instance().Find(42), &lent) << "a borrowed icon is never freed";
    // Drops the pointer to the local bitmap before that bitmap ends with the function.
    VxImageTable::Instance().Clear();
}

// Shape and extended controls painted into probed surfaces.
#include "ControlTestSupport.h"
#include "VxDpi.h"
#include "VxLayout.h"
#include "VxShapes.h"

using namespace vx;
using tktest::Layout;
using tktest::Surface;

namespace {

class ToolkitShapes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QString dir = tktest::UseProgramFolder("shapes");
        // 12 x 12: a red 3-pixel border, green inside, blue top-left cell of the middle.
        QImage nine(12, 12, QImage::Format_ARGB32);
        nine.fill(0xFFE03030u);
        for (int y = 3; y < 9; ++y)
            for (int x = 3; x < 9; ++x)
                nine.setPixel(x, y, (x < 5 && y < 5) ? 0xFF3050E0u : 0xFF30B040u);
        tktest::SaveImage(nine, dir + "/7601.png", "PNG");
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        tktest::UseSkins(R"(<skins><png name="nine" src="7601"/></skins>)");
    }
};

bool IsRgb(const Surface &s, int x, int y, QRgb c) { return s.rgb(x, y) == (c & 0xFFFFFFu); }

} // namespace

TEST_F(ToolkitShapes, OutlinesNinePatchesAndCroppedFrames)
{
    Layout l(R"(<dlg>
        <rundrectpath id="1" pos="0,0,40,20" crline="000000" bdrawbg="1"/>
        <rundrect id="2" pos="50,0,90,20" rndwidht="4" rndheight="4" crbg="2060C0"/>
        <expendimg id="3" pos="0,30,40,70" skin="nine"/>
        <expendimg id="4" pos="50,30,58,38" skin="nine" margin_left="3" margin_right="3" margin_top="3" margin_bottom="3"/>
        <imgex2 id="5" pos="70,30,100,60" skin="nine"/>
        <hrex id="6" pos="0,80,100,80" size="1" crbg="000000"/></dlg>)",
             110, 90, nullptr, &VxToolkitCreator::Instance());
    Surface s(110, 90);
    l.Paint(s.dc);
    EXPECT_LT(qRed(s.rgb(20, 0)), 0xC0) << "a plain rectangle outline";
    EXPECT_TRUE(IsRgb(s, 20, 10, 0xFFFFFFFFu)) << "bdrawbg without a background colour draws only the outline";
    EXPECT_TRUE(IsRgb(s, 70, 10, 0xFF2060C0u)) << std::hex << s.rgb(70, 10);
    EXPECT_TRUE(IsRgb(s, 50, 0, 0xFFFFFFFFu)) << "the rounded corner leaves the corner pixel";
    // Margins 0: the centre alone, stretched over the whole control (red border included).
    EXPECT_TRUE(IsRgb(s, 1, 31, 0xFFE03030u));
    EXPECT_TRUE(IsRgb(s, 20, 50, 0xFF30B040u));
    // Smaller than its skin without stretch: the middle shows the top-left of the skin's middle.
    EXPECT_TRUE(IsRgb(s, 53, 33, 0xFF3050E0u));
    EXPECT_TRUE(IsRgb(s, 50, 30, 0xFFE03030u));
    // A frame drawn 1:1 at the top-left; the rest stays empty.
    EXPECT_TRUE(IsRgb(s, 71, 31, 0xFFE03030u));
    EXPECT_TRUE(IsRgb(s, 90, 50, 0xFFFFFFFFu));
}

// The toolkit needs a GUI application for fonts and pictures; the offscreen
// platform and a pinned font keep text measures the same on every machine.
#include "GdiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    gditest::pinFonts();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

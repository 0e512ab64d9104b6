// The toolkit's window tests on a real X display: without one the program
// runs itself again inside a private X server.
#include "GdiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (const int rc = gditest::rerunUnderXvfb(argc, argv, "1024x768x24"); rc >= 0)
        return rc;
    gditest::pinFonts();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The pictures of upwell's boxes and tray pop-up, drawn by real windows on
// an X display: without one the program runs itself again under xvfb-run.
#include "GdiTestSupport.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (const int rc = gditest::rerunUnderXvfb(argc, argv, "1920x1080x24"); rc >= 0)
        return rc;
    gditest::pinFonts();
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

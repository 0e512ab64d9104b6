// The main window's layout (100) hosted in the real view and frame, rendered
// at 144 DPI into build/screenshots/upwell_layout100_144dpi.png (600 x 720)
// with a dump of every control's rectangle beside it
// (upwell_layout100_144dpi_rects.txt). The same layout at 96 DPI, scaled by
// 1.5, must give the same rectangles.
#include "VxDialogView.h"
#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"
#include "VxStyle.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace vx;

namespace {

// One line of the comparison: class name and command id tell which control it is, the rectangle is
// what gets compared.
struct ControlRect {
    std::string tag;
    int id = 0;
    RECT rect;
};

// Every control of the view's roots, depth first, in document order.
std::vector<ControlRect> Dump(CVxDialogView &view)
{
    std::vector<ControlRect> out;
    // A std::function lets the lambda call itself. A control is recorded before its children, and
    // only a CVxDialog is descended into, so two dumps of the same layout can be paired by index.
    std::function<void(CVxWindow *)> walk = [&](CVxWindow *c) {
        out.push_back(ControlRect{c->GetObjectClass(), c->CommandId(), c->Rect()});
        if (auto *d = dynamic_cast<CVxDialog *>(c))
            for (const auto &child : d->Children())
                walk(child.get());
    };
    if (view.HeaderLoaded())
        walk(&view.Header());
    if (view.BodyLoaded())
        walk(&view.Body());
    if (view.FooterLoaded())
        walk(&view.Footer());
    return out;
}

// Gives "tag id left,top,right,bottom", used both for the dump file and for the failure trace.
std::string Line(const ControlRect &c)
{
    return c.tag + " " + std::to_string(c.id) + " " + std::to_string(c.rect.left) + "," + std::to_string(c.rect.top) +
           "," + std::to_string(c.rect.right) + "," + std::to_string(c.rect.bottom);
}

class UpwellLayoutRender : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxResourceSettings &s = VxResourceSettings::Instance();
        // The settings are a shared singleton, so they go back to defaults before this test's
        // values are filled in.
        s = VxResourceSettings();
        s.programFolder = QStringLiteral(FM_FIXTURE_DIR "/upwell_layout_render");
        // Leftovers of an earlier run must go first: QFile::link fails when the link name already
        // exists.
        QDir(s.programFolder).removeRecursively();
        QDir().mkpath(s.programFolder + "/ressrc/chs");
        // The pre-scaled pictures the build wrote, and scaling switched on for this program.
        ASSERT_TRUE(QFile::link(QStringLiteral(FM_PROGRAM_DIR "/ressrc/chs/dpiimg"),
                                s.programFolder + "/ressrc/chs/dpiimg"));
        QFile ini(s.programFolder + "/ressrc/chs/dpisetting.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[basesetting]\nswitch=1\nsupportprocess=upwelltest\n");
        ini.close();
        // The same name as the supportprocess entry in the ini written above.
        s.programName = QStringLiteral("upwelltest");
        s.moduleName = QStringLiteral("upwell");
    }
    void TearDown() override
    {
        // The DPI variable and both caches outlive a test, so they are cleared to keep later tests
        // from inheriting them.
        qunsetenv("FM_WINUI_DPI");
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
    }

    // Creates the frame with layout 100 at the DPI, paints it and answers its rectangles.
    std::vector<ControlRect> Render(const char *dpi, const QString &png)
    {
        // The variable is set before VxDpi is reset, so the scale is worked out anew from it. The
        // picture pool is emptied too, so pictures loaded for the previous DPI are not reused.
        qputenv("FM_WINUI_DPI", dpi);
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        LoadToolkitData();
        VxDialogHost frame;
        frame.SetShadowEnabled(false);
        frame.SetLayoutResourceId(100);
        KCreateVxControl progress; // the main window's chain
        frame.View().SetControlCreator(&progress);
        // ASSERT_NE cannot be used in a function that returns a value, hence EXPECT_NE followed by
        // an explicit check that returns an empty list.
        EXPECT_NE(frame.Create(nullptr), nullptr);
        if (!frame.Window())
            return {};
        frame.View().SetPaintBorder(false);
        fmwin::ShowWindow(frame.Window(), fmwin::SW_SHOW);
        fmwin::UpdateWindow(frame.View().Window());
        fmwin::MSG msg;
        // Drains what showing the window queued, so the saved picture and the rectangles reflect a
        // settled window.
        while (fmwin::PeekMessageW(&msg, nullptr, 0, 0, fmwin::PM_REMOVE))
            fmwin::DispatchMessageW(&msg);
        RECT client;
        fmwin::GetClientRect(frame.Window(), &client);
        out.width = client.width();
        out.height = client.height();
        if (!png.isEmpty()) {
            QDir().mkpath(QStringLiteral(FM_BINARY_DIR "/screenshots"));
            EXPECT_TRUE(fmwin::headless::saveSurface(frame.Window(), png));
        }
        // The rectangles are copied out while the controls still exist, before Destroy.
        std::vector<ControlRect> rects = Dump(frame.View());
        frame.Destroy();
        return rects;
    }
    // Client size of the latest Render; each call overwrites it, so the test checks it before
    // rendering again.
    struct {
        int width = 0, height = 0;
    } out;
};

} // namespace

TEST_F(UpwellLayoutRender, Layout100At144DpiIsTheLayoutScaledByOneAndAHalf)
{
    const QString png = QStringLiteral(FM_BINARY_DIR "/screenshots/upwell_layout100_144dpi.png");
    // Without this, a picture from an earlier run could satisfy the checks below.
    QFile::remove(png);
    const std::vector<ControlRect> at144 = Render("144", png);
    // 144 / 96 = 1.5. Checked here because the second Render switches the scale.
    ASSERT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.5f);
    EXPECT_EQ(out.width, 600);
    EXPECT_EQ(out.height, 720);
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(600, 720));

    QFile dump(QStringLiteral(FM_BINARY_DIR "/screenshots/upwell_layout100_144dpi_rects.txt"));
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written before the comparison, so the dump is there to read even when edges differ.
    for (const ControlRect &c : at144)
        dump.write((Line(c) + "\n").c_str());
    dump.close();

    // The empty path skips saving a picture.
    const std::vector<ControlRect> at96 = Render("96", QString());
    EXPECT_EQ(out.width, 400);
    EXPECT_EQ(out.height, 480);
    // An assertion, since the loop indexes both lists with one counter.
    ASSERT_EQ(at144.size(), at96.size());
    ASSERT_GT(at144.size(), 50u) << "every control of the layout";
    // Each edge is exactly the 96-DPI edge times 1.5 (rounded down).
    for (std::size_t i = 0; i < at144.size(); ++i) {
        const ControlRect &a = at144[i], &b = at96[i];
        SCOPED_TRACE(Line(b) + " -> " + Line(a));
        ASSERT_EQ(a.tag, b.tag);
        ASSERT_EQ(a.id, b.id);
        const int got[4] = {a.rect.left, a.rect.top, a.rect.right, a.rect.bottom};
        const int base[4] = {b.rect.left, b.rect.top, b.rect.right, b.rect.bottom};
        // An edge at 15 gives 22.5 and must be 22. Floor differs from a plain cast below zero: -5
        // gives -7.5, so -8 rather than -7.
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(got[k], int(std::floor(base[k] * 1.5))) << "edge " << k;
    }
}

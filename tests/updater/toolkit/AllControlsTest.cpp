// One layout with every drawn control, rendered headless for a person to look
// at (build/screenshots/controls_all.png) and held to a reviewed dump of every
// control's rectangle, at scale 1.0 and 1.5.
#include "ControlTestSupport.h"
#include "VxButtons.h"
#include "VxDpi.h"
#include "VxLayout.h"
#include "VxListWnd.h"
#include "VxProgressWidgets.h"
#include "VxRealWnd.h"

#include <QTextStream>

using namespace vx;
using tktest::Surface;

namespace {

// Builds one window from XML that holds a wide range of toolkit controls, using pictures, skins
// and styles made on the spot. The suite setup fills the process-wide pools once. Each test then
// settles the scale, has Build load and lay out the tree, paints it into an off-screen surface and
// passes the dumped rectangles to Compare. The scale has to be set before Build, because the
// rectangles are worked out from it. The saved pictures are for viewing only; a layout change is
// caught by the text dump.
const char kAllSkins[] = R"(<skins>
  <png name="all_btn" src="7401" subwidth="60"/>
  <png name="all_thumb" src="7402"/>
  <png name="all_tile" src="7403"/>
  <png name="all_photo" src="7404"/>
  <png name="all_check" src="7405"/>
  <png name="all_checked" src="7406"/>
  <gradation name="all_track" from="D8DEE8" to="F4F6FA" size="12" direction="vert"/>
</skins>)";

// The class and linkclass attributes in kLayout refer to these names, so the style pool has to
// hold them before Build loads the layout.
const char kStyles[] = R"(<style>
  <class name="all_title" crtext="203050"/>
  <class name="all_rich" spacing="4" linespacing="18"/>
  <class name="all_note" crtext="505860" textmode="10"/>
  <class name="all_link" crtext="2060C0" crhover="C04020" cursor="hand"/>
  <class name="all_run" crtext="2060C0" crhover="C04020" linespacing="18"/>
</style>)";

// The ids 52, 53, 54, 90 and 110 are looked up again in Build, and mempointer="1" and handle="2"
// are keys that the suite setup puts in the image table. Adding, moving or renumbering a control
// changes both dumps, so both golden files have to be reviewed with it. %FRAMES% and %PHOTO% are
// markers that Build replaces with real paths before parsing.
const char kLayout[] = R"(<dlg crbg="FAFBFD">
  <text id="1" pos="10,8" class="all_title">Every drawn control</text>
  <link id="2" pos="-120,8" class="all_link">Open the log</link>
  <dlg id="10" pos="10,36,300,240" crbg="EEF2F8" border="1">
    <img id="11" pos="8,8" skin="all_photo"/>
    <img id="12" pos="80,8,140,68" skin="all_photo" cliptype="1" clipparam="0,0,60,60,0,270"/>
    <imgbg id="13" pos="150,8" skin="all_tile" fill="1" cx="120" cy="20"/>
    <scrollimg id="14" pos="150,34" skin="all_photo" vscroll="1" vpos="10" cx="60" cy="30"/>
    <memimage id="15" pos="220,34,270,64" mempointer="1" adaptwindow="1"/>
    <storageimage id="16" pos="8,76,68,96" filepath="%FRAMES%" subwidth="60" sub="1"/>
    <storageimageex id="17" pos="76,76,136,96" filepath="%FRAMES%" alpha="50"/>
    <imgex id="18" pos="144,76" skin="all_btn" sub="2" alpha="128"/>
    <imgrotale id="19" pos="210,72,270,96" skin="all_btn" angle="10"/>
    <imggray id="20" pos="8,104" skin="all_photo" gray="1"/>
    <hicon id="21" pos="80,104,112,136" handle="2"/>
    <hr id="22" pos="120,104,280,105" crbg="8098C0"/>
    <progress id="23" pos="120,112,280,128" value="45" max="100" showpercent="1"/>
    <progressex id="24" pos="120,134,280,150" value="70" max="100" showpercent="1" extendtext=" of 12 MB"/>
    <slider id="25" pos="8,160,130,176" skinbg="all_track" skin="all_thumb" sliderpos="30"/>
    <imgbtnsized id="26" pos="140,156" skin="all_btn" skinmid="all_btn" left="10"/>
  </dlg>
  <dlg id="30" pos="310,36,600,240" crbg="F4F6FA">
    <button id="31" pos="8,8,100,30" crbg="DDE4EE">Button</button>
    <skinbtn id="32" pos="110,8" skin="all_btn">Skin</skinbtn>
    <imgbtn id="33" pos="180,8" skin="all_btn" group="all_tools" caption="Tools" caption_top="2"/>
    <check id="34" pos="8,40,140,60" skin="all_check" skin_check="all_checked">Keep backups</check>
    <radio id="35" pos="8,64,140,84" group="all_mode" skin="all_check" skin_check="all_checked">Fast</radio>
    <customradio id="36" pos="150,64,280,84" group="all_mode" skin="all_check" skin_check="all_checked">Thorough</customradio>
    <dlgbtn id="37" pos="8,92,140,120" crbg="2060C0"><text id="38" pos="|-20,6" crtext="FFFFFF">Start</text></dlgbtn>
    <richtext id="39" pos="150,92,285,150" class="all_rich" linkclass="all_link">Read the <b>notes</b><br/>or <a id="5">ask us</a></richtext>
    <tabctrl id="40" pos="8,154,280,200" tabwidth="60" tabheight="18" tabspacing="2" tabskin="all_btn" cursel="1">
      <tab title="One" hide="1"><text id="41">first</text></tab>
      <tab title="Two"><text id="42" pos="4,4">second page</text></tab>
      <tab title="Three"><text id="43" pos="4,4">third page</text></tab>
    </tabctrl>
  </dlg>
  <linearlayout id="50" pos="10,250,600,280" layout_space="6">
    <text id="51" layout_width="80" layout_height="20">in a row</text>
    <vxprogress id="52" layout_width="120" layout_height="12" layout_margin_top="4" vxskin="all_track" skin="all_tile" progresspos="40"/>
    <vxoptimizedlightprogress id="53" layout_width="100" layout_height="12" startcolor="FF2060C0" endcolor="FF60A0E0" bgcolor="FFC0C8D0" add="100" progresspos="60"/>
    <vxcolorprogress id="54" layout_width="100" layout_height="12" startcolor="FF30A050" endcolor="FF80D090" bgcolor="FFE0E4E8" progresspos="100"/>
    <drawableview id="55" layout_width="20" layout_height="20"/>
    <text id="56" layout_reverse="0" layout_width="60" layout_height="20">end</text>
  </linearlayout>
  <dlg id="70" pos="10,336,600,420" crbg="F4F6FA">
    <rundrect id="71" pos="8,8,68,38" rndwidht="6" rndheight="6" crbg="C8D8F0"/>
    <rundrectpath id="72" pos="76,8,136,38" rndwidht="6" rndheight="6" crline="2060C0" linesize="2"/>
    <expendimg id="73" pos="144,8,224,38" skin="all_btn" margin_left="4" margin_right="4" margin_top="4" margin_bottom="4"/>
    <shadowtext id="74" pos="232,8">Glowing</shadowtext>
    <imgex2 id="75" pos="300,8,340,38" skin="all_btn" sub="1"/>
    <hrex id="76" pos="350,10,450,10" size="2" crbg="C04020"/>
    <lineviewex id="77" pos="350,20,450,22" linecolor="2060C0"/>
    <lineargradient id="78" pos="460,8,580,38" startcolor="2060C0" stopcolor="F0F4FA" angle="30"/>
    <dlgbtnEx2 id="79" pos="8,46,100,76" crbg="DDE4EE"><text id="80" pos="8,6">State skin</text></dlgbtnEx2>
    <syncstatusbtn id="81" pos="110,46,200,76" crbg="DDE4EE"><text id="82" pos="8,6">Sync</text></syncstatusbtn>
    <ownereventdlg id="83" pos="210,46,300,76" crbg="E8EEF6"><text id="84" pos="8,6">Owner</text></ownereventdlg>
    <sliderviewex id="85" pos="310,50,580,70" max_value="100" current_value="35">
      <text id="3" pos="10,8,260,12" crbg="C0C8D0"/>
      <text id="4" pos="10,8,260,12" crbg="2060C0"/>
      <text id="5" pos="0,0,10,20" crbg="405070"/>
    </sliderviewex>
  </dlg>
  <listwnd id="90" pos="10,426,300,516" crbg="FFFFFF">
    <listitem id="91" height="30" crbg="EEF2F8"><text id="92" pos="8,7" class="all_title">report.docx</text></listitem>
    <listitem id="93" height="30" crbg="FAFBFD"><text id="94" pos="8,7" class="all_title">holiday.jpg</text></listitem>
    <listitem id="95" height="30" crbg="EEF2F8"><text id="96" pos="8,7" class="all_title">budget.xlsx</text></listitem>
    <listitem id="97" height="30" crbg="FAFBFD"><text id="98" pos="8,7" class="all_title">notes.txt</text></listitem>
    <listitem id="99" height="30" crbg="EEF2F8"><text id="100" pos="8,7" class="all_title">song.mp3</text></listitem>
    <listscrollbar color_bar="802060C0"/>
  </listwnd>
  <listwnd id="110" pos="310,426,600,516" layout="1" crbg="F4F6FA">
    <listitem id="111" width="120" crbg="DDE4EE"><text id="112" pos="|-30,|-8" crtext="203050">Left</text></listitem>
    <listitem id="113" width="120" crbg="C8D8F0"><text id="114" pos="|-30,|-8" crtext="203050">Middle</text></listitem>
    <listitem id="115" width="120" crbg="DDE4EE"><text id="116" pos="|-30,|-8" crtext="203050">Right</text></listitem>
  </listwnd>
  <dlg id="120" pos="10,522,600,560" crbg="F4F6FA">
    <icon id="121" pos="8,7" src="7404" size="24"/>
    <realwnd id="122" pos="40,4,60,34"/>
    <richtextex id="123" pos="70,4,580,34" class="all_rich" linkclass="all_link">A picture <img src="%PHOTO%"/> in the text, <b>bold</b> words and <a id="7">a link</a></richtextex>
  </dlg>
  <richtext2 id="60" pos="10,286,600,330">
    <text class="all_run" id="61" notifymsg="1">A run of rich text that wraps between characters when the line is full, </text>
    <offset length="20"/><text>after a gap,</text><break/><text>and after a forced break.</text>
  </richtext2>
</dlg>)";

// The tests share the pictures, styles and table entries but build a tree each, so the scroll
// positions and progress values of one never reach the other.
class ToolkitAllControls : public ::testing::Test {
protected:
    // The pictures are written before the skins that name them are registered, and the image table
    // is filled before any layout refers to its ids.
    static void SetUpTestSuite()
    {
        // The src numbers in kAllSkins are file names in this folder: src="7401" is the 7401.png
        // saved below.
        dir = tktest::UseProgramFolder("allcontrols");
        QImage btn(180, 24, QImage::Format_ARGB32);
        const QRgb looks[3] = {0xFFDCE6F4u, 0xFFB8CCEAu, 0xFF8CA8D8u};
        // Three 60 x 24 frames stand side by side, matching subwidth="60" on a 180 px picture.
        // Each has its own one-pixel border, so a wrong frame offset shows as a line inside the
        // button.
        for (int f = 0; f < 3; ++f)
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 60; ++x)
                    btn.setPixel(f * 60 + x, y, (x == 0 || y == 0 || x == 59 || y == 23) ? 0xFF6080B0u : looks[f]);
        tktest::SaveImage(btn, dir + "/7401.png", "PNG");
        tktest::SaveImage(tktest::Strip(10, 16, {0xFF405070u}), dir + "/7402.png", "PNG");
        tktest::SaveImage(tktest::Strip(12, 12, {0xFF90C0E8u}), dir + "/7403.png", "PNG");
        QImage photo(60, 60, QImage::Format_ARGB32);
        // A colour ramp makes cropping, scrolling and clipping visible, which a flat picture would
        // hide. The channels stay in range: at x = 59, y = 59 they are 217, 179 and 112.
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                photo.setPixel(x, y, qRgb(40 + x * 3, 120 + y, 200 - x - y / 2));
        tktest::SaveImage(photo, dir + "/7404.png", "PNG");
        QImage box(13, 13, QImage::Format_ARGB32);
        box.fill(0xFFFFFFFFu);
        // Each pass sets one pixel on all four sides: p is 0 or 12, used once as the row and once
        // as the column.
        for (int i = 0; i < 13; ++i)
            for (int p : {0, 12}) {
                box.setPixel(i, p, 0xFF607080u);
                box.setPixel(p, i, 0xFF607080u);
            }
        // The empty box has to be saved before the loop below, because the same image is then
        // turned into the checked one.
        tktest::SaveImage(box, dir + "/7405.png", "PNG");
        // Pixels 3 to 9 are filled, which leaves two white pixels between the mark and the outline
        // on every side.
        for (int y = 3; y < 10; ++y)
            for (int x = 3; x < 10; ++x)
                box.setPixel(x, y, 0xFF2060C0u);
        tktest::SaveImage(box, dir + "/7406.png", "PNG");
        // Two 60 px frames, so sub="1" with subwidth="60" in the layout picks the second, green
        // one.
        tktest::SaveImage(tktest::Strip(60, 20, {0xFFE07030u, 0xFF30A060u}), dir + "/frames.png", "PNG");
        // The pools are shared by the whole process, so entries left by an earlier suite are
        // dropped before this suite's names go in.
        VxPngPool::Instance().Clear();
        tktest::UseSkins(kAllSkins);
        VxStylePool::Instance().Clear();
        ASSERT_TRUE(VxStylePool::Instance().AddStylesFromText(QByteArray(kStyles)));
        QImage mem(40, 20, QImage::Format_ARGB32);
        mem.fill(0xFF7050A0u);
        // The table takes ownership of the bitmap; id 1 is the mempointer of control 15.
        VxImageTable::Instance().Adopt(1, std::make_unique<plus::Bitmap>(mem));
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(0xFFE0A020u);
        // Id 2 is the handle of control 21.
        VxImageTable::Instance().Adopt(2, std::make_unique<plus::Bitmap>(icon));
    }
    static void TearDownTestSuite()
    {
        // The singletons outlive the suite, so they are emptied here. The variable is removed
        // before the reset, because the scale is read afresh after it; this also covers a scaled
        // test that returned early.
        VxImageTable::Instance().Clear();
        VxStylePool::Instance().Clear();
        qunsetenv("FM_WINUI_DPI");
        VxDpi::Reset();
    }

    // The layout at a scale; the root is DPI-aware so that every child is.
    static std::unique_ptr<CVxDialog> Build(int w, int h)
    {
        // A copy is edited, so the second Build starts again from the markers.
        std::string xml = kLayout;
        const std::string frames = (dir + "/frames.png").toStdString();
        // The path marker occurs twice, hence the loop; 8 is its length. The loop ends because the
        // inserted path does not contain the marker.
        for (std::size_t at; (at = xml.find("%FRAMES%")) != std::string::npos;)
            xml.replace(at, 8, frames);
        const std::string photo = (dir + "/7404.png").toStdString();
        // The same replacement for the picture inside the rich text; this marker is 7 characters
        // long.
        for (std::size_t at; (at = xml.find("%PHOTO%")) != std::string::npos;)
            xml.replace(at, 7, photo);
        TiXmlDocument doc;
        doc.Parse(xml.c_str());
        // ASSERT cannot be used here, as it returns without a value and Build returns a pointer.
        EXPECT_FALSE(doc.Error()) << doc.ErrorDesc();
        auto root = std::make_unique<CVxDialog>();
        root->SetDpiAware(true);
        // The creator is set before Load, which makes the children from the XML elements.
        root->SetCreator(&VxToolkitCreator::Instance());
        root->Load(doc.RootElement());
        // No real window exists, so the size arrives in a hand-made position message. It is sent
        // before the scroll calls below, so that the lists already have their rectangles.
        fmwin::WINDOWPOS pos;
        pos.cx = w;
        pos.cy = h;
        pos.flags = kPlaceDirect;
        root->SendMessage(fmwin::WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
        // The host drives the animated bars by setting their target repeatedly.
        for (int i = 0; i < 30; ++i)
            for (int id : {52, 53, 54})
                root->FindChildByCmdID(id)->SetAttribute("progresspos", id == 52 ? "40" : "60", 0);
        // The lists scrolled part of the way, so that a thumb shows in each.
        static_cast<CVxListWnd *>(root->FindChildByCmdID(90))->SetScrollPos(root->ScaleValue(25), true);
        // At scale 1.0 the upright list shows 90 px of five 30 px items, so 60 px are out of view
        // and 25 is part of the way. This one shows 290 px of three 120 px items, so 70 px are out
        // of view and 40 is part of the way. ScaleValue keeps those proportions at 1.5.
        static_cast<CVxListWnd *>(root->FindChildByCmdID(110))->SetScrollPos(root->ScaleValue(40), true);
        return root;
    }

    // Writes one line per control, parent before children, indented two spaces per level: class,
    // id, then left, top, right, bottom. The order follows the tree, so reordering controls in the
    // XML changes the dump even if no rectangle moves.
    static void Dump(const CVxWindow &w, int depth, QTextStream &out)
    {
        const RECT &r = w.Rect();
        out << QString(depth * 2, ' ') << w.GetObjectClass() << ' ' << w.CommandId() << ' ' << r.left << ','
            << r.top << ',' << r.right << ',' << r.bottom << '\n';
        // Tab pages are reached through GetTab, so this case is tried before the general
        // container. Hidden pages are listed too, which puts their rectangles under test as well.
        if (const auto *tabs = dynamic_cast<const CVxTabCtrl *>(&w)) {
            for (int i = 0; i < tabs->TabCount(); ++i)
                Dump(*tabs->GetTab(i), depth + 1, out);
        } else if (const auto *d = dynamic_cast<const CVxDialog *>(&w)) {
            // A control that is neither a tab control nor a dialog ends the recursion with its own
            // line.
            for (const auto &c : d->Children())
                Dump(*c, depth + 1, out);
        }
    }

    // The stream appends straight to the string, so the text is complete when it is returned.
    static QString DumpAll(const CVxDialog &root)
    {
        QString text;
        QTextStream out(&text);
        Dump(root, 0, out);
        return text;
    }

    // The golden argument is a bare file name, used for the reviewed copy in the source tree and
    // for this run's dump in the build tree.
    static void Compare(const QString &dump, const char *golden)
    {
        const QString path = QStringLiteral(FM_SOURCE_DIR "/tests/updater/toolkit/golden/") + golden;
        const QString actual = QStringLiteral(FM_BINARY_DIR "/screenshots/") + golden;
        // Written before the golden file is opened, so that a missing or differing golden still
        // leaves a dump to look at and adopt.
        tktest::WriteFile(actual, dump.toUtf8());
        QFile f(path);
        // A failed ASSERT leaves only Compare; the calling test goes on to destroy its tree.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString() << " (this run's dump: "
                                                 << actual.toStdString() << ")";
        // The file is read without newline translation while the dump uses a bare line feed, so
        // the golden files need line feeds too. Both sides become std::string so that a failure
        // prints readable text.
        EXPECT_EQ(QString::fromUtf8(f.readAll()).toStdString(), dump.toStdString())
            << "rectangles differ from the reviewed " << golden;
    }

    // Set once by the suite setup, then used by Build for the picture paths and by the scaled test
    // for its settings file.
    static inline QString dir;
};

} // namespace

TEST_F(ToolkitAllControls, RendersAndMatchesTheReviewedRectangles)
{
    // A variable inherited from the shell would scale the layout and break the comparison, so it
    // goes before the reset.
    qunsetenv("FM_WINUI_DPI");
    VxDpi::Reset();
    // The controls end at 600 x 560, so this size leaves a narrow margin on the right and at the
    // bottom.
    auto root = Build(610, 566);
    QImage sheet(610, 566, QImage::Format_ARGB32_Premultiplied);
    {
        Surface s(610, 566);
        root->RedrawRegion(s.dc, nullptr);
        // A deep copy, because the surface and its bitmap end with this block.
        sheet = s.bmp->image.copy();
    }
    const QString out = QStringLiteral(FM_BINARY_DIR "/screenshots/controls_all.png");
    // QImage::save does not create folders.
    QDir().mkpath(QFileInfo(out).absolutePath());
    ASSERT_TRUE(sheet.save(out));
    Compare(DumpAll(*root), "controls_all_rects.txt");
    // Sent while the tree is still whole; the pointer frees it afterwards.
    root->SendMessage(fmwin::WM_DESTROY, 0, 0);
}

TEST_F(ToolkitAllControls, ScaledRectanglesAtOneAndAHalf)
{
    // The settings file and the variable must both be in place before the reset, as the next use
    // of VxDpi works out the scale from them.
    tktest::WriteFile(dir + "/ressrc/chs/dpisetting.ini", "[basesetting]\nswitch=1\nsupportprocess=upwelltest\n");
    qputenv("FM_WINUI_DPI", "144");
    VxDpi::Reset();
    // 144 / 96 = 1.5. Stopping here avoids a long list of differing rectangles when the scale
    // itself was not picked up.
    ASSERT_FLOAT_EQ(VxDpi::Instance().GetScale(), 1.5f);
    // 610 x 1.5 = 915 and 566 x 1.5 = 849, so the window grows with its contents.
    auto root = Build(915, 849);
    {
        Surface s(915, 849);
        root->RedrawRegion(s.dc, nullptr);
        ASSERT_TRUE(s.bmp->image.save(QStringLiteral(FM_BINARY_DIR "/screenshots/controls_all_150.png")));
    }
    Compare(DumpAll(*root), "controls_all_rects_150.txt");
    root->SendMessage(fmwin::WM_DESTROY, 0, 0);
    // File, variable and cached scale are all undone, so a test that runs later starts at 1.0
    // again.
    QFile::remove(dir + "/ressrc/chs/dpisetting.ini");
    qunsetenv("FM_WINUI_DPI");
    VxDpi::Reset();
}

// A preview of every page of upwell's windows in English and Simplified
// Chinese, made from the layouts with the toolkit's position rules, skins,
// styles, fonts and string tables (build/screenshots/upwell_pages_<lang>.png).
// The drawn controls paint the real windows; this preview paints each
// control's skin and text plainly, which is enough to see whether the texts
// fit and the pages read well. Single-line texts are measured: each must fit
// its rectangle in both languages.
#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"
#include "VxStyle.h"
#include "VxWindow.h"

#include <tinyxml.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vx;

namespace {

// A leaf control that takes position, style class and text from the layout and paints nothing
// itself; Painter reads them back and does the drawing.
class PreviewControl : public CVxWindow {
public:
    VX_DECLARE_CLASS("preview")
};

// Stands for the elements that hold others, and for the window itself, so that children can be
// positioned inside it.
class PreviewBox : public CVxWindow {
public:
    VX_DECLARE_CLASS("previewbox")
    BOOL IsContainer() const override { return 1; }
};

// One cell of the sheet: a layout together with the page switches the program would make at run
// time, given as exceptions to what the layout shows.
struct Variant {
    const char *name;
    std::uint32_t layout;
    std::set<int> show; // ids shown besides those shown by the layout
    std::set<int> hide; // ids hidden although the layout shows them
};

// Draws one variant into the shared sheet. Children walks the layout and builds a control for each
// shown element, then Skin and Text draw it; rectangles stay in window coordinates until Offset
// moves them to the variant's cell by dx, dy.
struct Painter {
    Dc *dc = nullptr;
    int dx = 0, dy = 0;
    const Variant *variant = nullptr;
    // Owns the controls until the whole variant is drawn, because children are tied to their
    // parent's handle.
    std::vector<std::unique_ptr<CVxWindow>> keep;
    // Gathered instead of failing at once, so the sheet can be saved for a look before the test
    // reports them.
    std::vector<std::string> overflows;

    // The variant's show list wins over its hide list, and both win over the layout's own
    // attribute. An element without an id can't be overridden. Children skips a hidden element
    // before descending, so hiding a page hides everything in it.
    bool Shown(const TiXmlElement *e) const
    {
        int id = 0;
        e->QueryIntAttribute("id", &id);
        if (id && variant->show.count(id))
            return true;
        if (id && variant->hide.count(id))
            return false;
        const char *show = e->Attribute("show");
        // A missing attribute means shown; only the exact value "0" hides.
        return !show || std::string(show) != "0";
    }

    RECT Offset(RECT r) const { return RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

    // Draws the skin; a control sized after its skin takes the skin's size.
    void Skin(const std::string &name, RECT &r, int state, bool natural)
    {
        CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin(name);
        ASSERT_NE(skin, nullptr) << name;
        // The rectangle is passed by reference: the size set here is also the one the caller later
        // hands to Text.
        if (natural) {
            SIZE size{0, 0};
            skin->GetSkinSize(&size);
            r.right = r.left + size.cx;
            r.bottom = r.top + size.cy;
        }
        skin->DrawEx(dc, Offset(r), state, false, 255);
    }

    void Text(const CVxWindow &c, const VxStyle &style, RECT r, const std::string &where)
    {
        const WString &text = c.InnerText();
        if (text.empty())
            return;
        HGDIOBJ old = SelectObject(dc, VxFontPool::Instance().GetFont(style.font, false));
        // CLR_INVALID marks a style without a text colour of its own; a dark default is used for
        // it.
        SetTextColor(dc, style.crtext == CLR_INVALID ? RGB(0x22, 0x31, 0x3f) : style.crtext);
        // The margin comes off both sides before measuring, so a text has to fit between the
        // margins, not just inside the control.
        r.left += style.xMargin;
        r.right -= style.xMargin;
        if (style.textmode & DT_SINGLELINE) {
            // DT_CALCRECT draws nothing and writes the needed size into the rectangle, so it gets
            // a copy.
            RECT need = r;
            DrawTextW(dc, text.c_str(), int(text.size()), &need, DT_SINGLELINE | DT_CALCRECT);
            // Styles that end in an ellipsis are meant to be cut, so being too wide is no failure
            // for them.
            if (need.right - need.left > r.right - r.left && !(style.textmode & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS)))
                overflows.push_back(where + ": \"" + QString::fromStdU16String(text).toStdString() + "\" needs " +
                                    std::to_string(need.right - need.left) + " of " + std::to_string(r.right - r.left));
        } else {
            // Wrapped text keeps the width it is given and grows downwards, so here the height is
            // compared.
            RECT need = r;
            DrawTextW(dc, text.c_str(), int(text.size()), &need, (style.textmode & ~DT_VCENTER) | DT_CALCRECT);
            if (need.bottom - need.top > r.bottom - r.top)
                overflows.push_back(where + ": \"" + QString::fromStdU16String(text).toStdString() + "\" needs " +
                                    std::to_string(need.bottom - need.top) + " px high of " +
                                    std::to_string(r.bottom - r.top));
        }
        const RECT at = Offset(r);
        RECT draw = at;
        DrawTextW(dc, text.c_str(), int(text.size()), &draw, style.textmode);
        SelectObject(dc, old);
    }

    // Draws a container before its children and siblings in document order, so later elements land
    // on top. The parent must already have its final rectangle, since the children are positioned
    // against it.
    void Children(const TiXmlElement *first, CVxWindow &parent, const std::string &where)
    {
        for (const TiXmlElement *e = first; e; e = e->NextSiblingElement()) {
            if (!Shown(e))
                continue;
            const std::string tag = e->Value();
            const bool box = tag == "dlg" || tag == "dlgbtn";
            std::unique_ptr<CVxWindow> c(box ? static_cast<CVxWindow *>(new PreviewBox) : new PreviewControl);
            // The parent is set and the attributes are loaded first; RepositionChild needs both to
            // work out the rectangle.
            c->SetParent(parent.Handle());
            c->Load(e);
            parent.RepositionChild(c.get());
            // Already in window coordinates, not the parent's: Offset adds nothing but the cell's
            // origin.
            RECT r = c->Rect();
            const VxStyle &style = *VxStylePool::Instance().FindStyle(e->Attribute("class") ? e->Attribute("class") : "");
            // The trail of tags and ids down to this control, so that an overflow message tells
            // which element to change.
            const std::string here = where + "/" + tag + (e->Attribute("id") ? std::string(" ") + e->Attribute("id") : "");
            // Two position values give a corner but no size, so the size is taken from the skin.
            const bool natural = c->PositionCount() == 2;
            if (tag == "progress") {
                Skin(e->Attribute("bgskin"), r, 0, false);
                RECT part = r;
                // The bar is drawn 3/5 full, for example 120 px of a 200 px track.
                part.right = r.left + (r.right - r.left) * 3 / 5;
                Skin(e->Attribute("posskin"), part, 0, false);
            } else if (tag == "radio") {
                // The 12 px box is centred on the row: with top 10 and bottom 30 the middle is 20
                // and the box runs from 14 to 26. The text then starts 18 px in, leaving a 6 px
                // gap.
                const int mid = (r.top + r.bottom) / 2;
                const bool checked = e->Attribute("id") && std::string(e->Attribute("id")) == "4301";
                RECT box{r.left, mid - 6, r.left + 12, mid + 6};
                Skin(checked ? "cmn_radio_check" : "cmn_radio", box, 0, false);
                r.left += 18;
            } else if (e->Attribute("skin")) {
                // The "sub" attribute picks the frame of the skin's picture; frame 0 is drawn
                // without it.
                const char *sub = e->Attribute("sub");
                Skin(e->Attribute("skin"), r, sub ? std::atoi(sub) : 0, natural && !e->Attribute("use_pos_size"));
            } else if (!style.skin.empty()) {
                Skin(style.skin, r, 0, natural);
            }
            Text(*c, style, r, here);
            if (box)
                Children(e->FirstChildElement(), *c, here);
            // Moving the pointer leaves the control where it is in memory.
            keep.push_back(std::move(c));
        }
    }
};

// The order here is the order of the cells, left to right and then down. Ids in the first set are
// shown and those in the second hidden, so a page other than the first usually has to hide 1000.
const std::vector<Variant> &Variants()
{
    static const std::vector<Variant> v = {
        {"welcome", 100, {1000, 1002}, {}},
        {"checking", 100, {2000, 2105}, {1000}},
        {"downloading", 100, {2000, 2200, 2206}, {1000, 2100}},
        {"updated, restart PC", 100, {3000, 3102, 3107, 3108}, {1000}},
        {"updated, restart app", 100, {3000, 3102, 3110, 3109}, {1000}},
        {"already newest", 100, {3000, 3102, 3106}, {1000}},
        {"failed", 100, {3000, 3200}, {1000, 3100}},
        {"custom", 100, {4000}, {1000}},
        {"re-update", 100, {5000}, {1000}},
        {"DNS", 100, {6000}, {1000}},
        {"file system", 100, {7000}, {1000}},
        {"repeated failure", 100, {8000}, {1000}},
        {"exit question", 101, {}, {}},
        {"repair running", 102, {}, {}},
        {"repair done", 102, {2000}, {1000}},
        {"tray pop-up", 103, {}, {}},
    };
    return v;
}

class UpwellPagePreview : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(UpwellPagePreview, EveryPageReadsAndItsTextsFit)
{
    const std::uint32_t table = GetParam();
    VxResourceSettings &s = VxResourceSettings::Instance();
    // These settings and pools are shared by the whole process, so they are put back to defaults
    // before anything loads; otherwise pictures or a scale from an earlier run could slip in.
    s = VxResourceSettings();
    s.programFolder = QStringLiteral(FM_FIXTURE_DIR "/upwell_windows_data_preview");
    QDir().mkpath(s.programFolder);
    VxDpi::Reset();
    VxPngPool::Instance().Clear();
    ASSERT_TRUE(VxSkinRegistry::Instance().LoadSkinResources());
    ASSERT_TRUE(VxStylePool::Instance().LoadStyleResources());
    ASSERT_TRUE(VxString::Instance().LoadTable(table));

    const int cellW = 440, cellH = 530, columns = 4;
    // Rounded up so that a part-filled row still gets its place: 16 variants in 4 columns make (16
    // + 3) / 4 = 4 rows.
    const int rows = int((Variants().size() + columns - 1) / columns);
    QImage sheet(cellW * columns, cellH * rows, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFE9EDF2u);
    Dc dc(&sheet);
    SetBkMode(&dc, TRANSPARENT);
    std::vector<std::string> overflows;
    for (std::size_t i = 0; i < Variants().size(); ++i) {
        const Variant &v = Variants()[i];
        QByteArray text;
        ASSERT_TRUE(GetResourceData(v.layout, &text, kTypeXml));
        TiXmlDocument doc;
        doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
        const TiXmlElement *layer = doc.RootElement();
        ASSERT_NE(layer, nullptr);
        int w = 0, h = 0;
        layer->QueryIntAttribute("width", &w);
        layer->QueryIntAttribute("height", &h);
        Painter p;
        p.dc = &dc;
        p.variant = &v;
        // Cell 5 is column 1, row 1, so its window starts at 440 + 20 = 460 and 530 + 36 = 566.
        // The 36 px above the window hold the label.
        p.dx = int(i % columns) * cellW + 20;
        p.dy = int(i / columns) * cellH + 36;
        const WString label = QString::fromLatin1(v.name).toStdU16String();
        RECT lr{p.dx, p.dy - 26, p.dx + 400, p.dy - 6};
        SelectObject(&dc, VxFontPool::Instance().GetFont(0, false));
        SetTextColor(&dc, RGB(0x60, 0x6c, 0x78));
        DrawTextW(&dc, label.c_str(), int(label.size()), &lr, DT_SINGLELINE | DT_LEFT);
        // The window's own white ground and a hairline frame.
        const TiXmlElement *header = layer->FirstChildElement("header");
        ASSERT_NE(header, nullptr);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                sheet.setPixel(p.dx + x, p.dy + y, (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0xFFC7D3E0u : 0xFFFFFFFFu);
        PreviewBox root;
        // The root covers the window's full size from 0, 0, and the header's children are
        // positioned against it.
        root.SetRect(RECT{0, 0, w, h});
        p.Children(header->FirstChildElement(), root, std::string(v.name));
        // Taken over before the Painter ends with this pass of the loop.
        overflows.insert(overflows.end(), p.overflows.begin(), p.overflows.end());
    }
    // The file name carries the table's number, as in upwell_pages_60011.png.
    const QString out = QStringLiteral(FM_BINARY_DIR "/screenshots/upwell_pages_%1.png").arg(table);
    QDir().mkpath(QFileInfo(out).absolutePath());
    ASSERT_TRUE(sheet.save(out));
    // Reported after saving and one by one, so a single run lists every text that does not fit,
    // with the picture at hand.
    for (const std::string &o : overflows)
        ADD_FAILURE() << "table " << table << ": " << o;
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, UpwellPagePreview, ::testing::Values(60011u, 60010u));

} // namespace

// upwell's window data as the program carries it: the layouts name only
// skins, styles and strings that exist and load through the toolkit, every
// string table has the same ids, every picture exists at 1.0 and in the
// pre-scaled folders, and a sheet of the skins each window uses is drawn for
// a look (build/screenshots/upwell_skins.png).
#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"
#include "VxStyle.h"

#include <tinyxml.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace vx;

namespace {

// The order matters to the sheet test at the end, whose titles are matched to these ids by index.
const std::uint32_t kLayouts[] = {100, 101, 102, 103};
// These also name the picture folders and files, printed with one decimal.
constexpr double kDpiRates[] = {1.2, 1.5};

// What one layout names.
struct LayoutNames {
    // Sets, so a name used many times in a layout is checked once.
    std::set<std::string> skins, styles;
    std::set<int> strings;
};

// Adds the number of each marker in a text: "%str60000% %str5%" gives 60000 and 5. Text without a
// marker adds nothing.
void CollectStrings(const std::string &text, std::set<int> *out)
{
    static const QRegularExpression marker(QStringLiteral("%str(\\d+)%"));
    auto it = marker.globalMatch(QString::fromStdString(text));
    while (it.hasNext())
        out->insert(it.next().captured(1).toInt());
}

// Goes along the siblings in a loop and down into children by recursion, adding to the same names
// throughout. A null element ends it, so a childless element needs no check.
void Walk(const TiXmlElement *e, LayoutNames *names)
{
    for (; e; e = e->NextSiblingElement()) {
        const std::string tag = e->Value();
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            const std::string name = a->Name();
            if (name == "skin" || name == "bgskin" || name == "posskin" || name == "skin_check")
                names->skins.insert(a->Value());
            else if (name == "class")
                names->styles.insert(a->Value());
            // Every attribute is searched, not just those known to hold text, so a marker in any
            // of them is found.
            CollectStrings(a->Value(), &names->strings);
        }
        // Radio boxes draw their default skins when the layout names none.
        if (tag == "radio") {
            if (!e->Attribute("skin"))
                names->skins.insert("cmn_radio");
            if (!e->Attribute("skin_check"))
                names->skins.insert("cmn_radio_check");
        }
        // GetText is null when the element does not begin with text.
        if (e->GetText())
            CollectStrings(e->GetText(), &names->strings);
        Walk(e->FirstChildElement(), names);
    }
}

// Gathers what a layout names directly and what it draws through its style classes. The style
// resources must be loaded first, which the fixture does. It uses EXPECT because GoogleTest's
// ASSERT macros can't be used in a function that returns a value.
LayoutNames NamesOf(std::uint32_t id)
{
    LayoutNames names;
    QByteArray text;
    EXPECT_TRUE(GetResourceData(id, &text, kTypeXml)) << "layout " << id;
    TiXmlDocument doc;
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_FALSE(doc.Error()) << "layout " << id << ": " << doc.ErrorDesc();
    const TiXmlElement *root = doc.RootElement();
    EXPECT_TRUE(root && std::string(root->Value()) == "layer") << "layout " << id;
    // The walk starts below the root, so the layer element's own attributes are not collected.
    if (root)
        Walk(root->FirstChildElement(), &names);
    // A class's own skin is drawn by the controls of that class.
    for (const std::string &style : names.styles) {
        if (!VxStylePool::Instance().FindStyle(style)->skin.empty())
            names.skins.insert(VxStylePool::Instance().FindStyle(style)->skin);
    }
    // The main window and both boxes paint their drop shadow with this skin;
    // the tray pop-up's background takes the card of the taskbar's side.
    if (id != 103)
        names.skins.insert("cnm_showdow");
    else
        names.skins.insert({"skin_update_tray_pop_bg_top", "skin_update_tray_pop_bg_left", "skin_update_tray_pop_bg_right"});
    return names;
}

// The ids of one string table, read from its resource.
std::map<int, std::string> TableEntries(std::uint32_t table)
{
    std::map<int, std::string> entries;
    QByteArray text;
    EXPECT_TRUE(GetResourceData(table, &text, kTypeXml)) << "table " << table;
    TiXmlDocument doc;
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    EXPECT_FALSE(doc.Error()) << "table " << table;
    const TiXmlElement *root = doc.RootElement();
    // Without a root the failure is already recorded, and the empty map makes the comparisons in
    // the tests fail too.
    if (!root)
        return entries;
    for (const TiXmlElement *s = root->FirstChildElement("s"); s; s = s->NextSiblingElement("s")) {
        int id = 0;
        EXPECT_EQ(s->QueryIntAttribute("id", &id), TIXML_SUCCESS) << "table " << table;
        // An id given twice in a table fails here, because emplace refuses the second; the first
        // text is kept. An entry without text is stored as an empty string.
        EXPECT_TRUE(entries.emplace(id, s->GetText() ? s->GetText() : "").second) << "table " << table << " id " << id;
    }
    return entries;
}

std::vector<std::uint32_t> AllTables()
{
    // 26 tables in all: the single-language one and the 25 from 60010 to 60034.
    std::vector<std::uint32_t> tables{60002};
    for (std::uint32_t t = 60010; t <= 60034; ++t)
        tables.push_back(t);
    return tables;
}

// The "png" skins of the skins document: name, picture id, frame width.
struct PngSkin {
    std::string name;
    // A frame width of 0 means that the picture is a single frame.
    int src = 0, subwidth = 0;
};

std::vector<PngSkin> PngSkins()
{
    std::vector<PngSkin> out;
    QByteArray text;
    EXPECT_TRUE(GetResourceData(60000, &text, kTypeXml));
    TiXmlDocument doc;
    doc.Parse(text.constData(), nullptr, TIXML_ENCODING_UTF8);
    // A document without a root gives an empty list, which the picture test rejects.
    for (const TiXmlElement *e = doc.RootElement() ? doc.RootElement()->FirstChildElement() : nullptr; e;
         e = e->NextSiblingElement()) {
        EXPECT_STREQ(e->Value(), "png") << "every skin of upwell is a drawn picture";
        PngSkin s;
        s.name = e->Attribute("name") ? e->Attribute("name") : "";
        e->QueryIntAttribute("src", &s.src);
        e->QueryIntAttribute("subwidth", &s.subwidth);
        out.push_back(s);
    }
    return out;
}

// Gives each test a clean start, since the settings, the DPI value, the picture pool and the skin
// and style registries are all process-wide.
class UpwellWindowsData : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the compiled-in resources: no skin folder, no program folder files.
        VxResourceSettings &s = VxResourceSettings::Instance();
        s = VxResourceSettings();
        s.programFolder = QStringLiteral(FM_FIXTURE_DIR "/upwell_windows_data");
        // The folder is emptied because the pre-scaled picture test leaves a link and a DPI
        // settings file in it. Left over, they could switch scaling on for the other tests and
        // make creating the link fail on the next run.
        QDir(s.programFolder).removeRecursively();
        QDir().mkpath(s.programFolder);
        // Must be the same name that the pre-scaled picture test writes after supportprocess.
        s.programName = QStringLiteral("upwelltest");
        s.moduleName = QStringLiteral("upwell");
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        ASSERT_TRUE(VxSkinRegistry::Instance().LoadSkinResources());
        ASSERT_TRUE(VxStylePool::Instance().LoadStyleResources());
    }
};

TEST_F(UpwellWindowsData, LayoutsNameOnlySkinsStylesAndStringsThatLoad)
{
    VxStylePool &styles = VxStylePool::Instance();
    // An empty name yields the style that unknown classes also get, so comparing pointers with it
    // shows whether a class is declared.
    const VxStyle *fallback = styles.FindStyle(std::string());
    for (const std::uint32_t layout : kLayouts) {
        SCOPED_TRACE("layout " + std::to_string(layout));
        const LayoutNames names = NamesOf(layout);
        EXPECT_FALSE(names.skins.empty());
        EXPECT_FALSE(names.strings.empty());
        for (const std::string &skin : names.skins) {
            CVxSkinBase *s = VxSkinRegistry::Instance().FindSkin(skin);
            ASSERT_NE(s, nullptr) << "skin " << skin;
            EXPECT_TRUE(s->Prepare()) << "skin " << skin << " has no picture";
            SIZE size{0, 0};
            s->GetSkinSize(&size);
            EXPECT_GT(size.cx, 0) << skin;
            EXPECT_GT(size.cy, 0) << skin;
        }
        for (const std::string &style : names.styles)
            EXPECT_NE(styles.FindStyle(style), fallback) << "class " << style << " is not declared";
        // Each table is loaded in turn and asked for the strings of this layout, so a string
        // missing in one language is found even if the others have it.
        for (const std::uint32_t table : AllTables()) {
            ASSERT_TRUE(VxString::Instance().LoadTable(table)) << table;
            for (const int id : names.strings) {
                const std::optional<WString> text = VxString::Instance().Lookup(id, true);
                ASSERT_TRUE(text.has_value()) << "table " << table << " lacks string " << id;
                EXPECT_FALSE(text->empty()) << "table " << table << " string " << id;
                // A string can carry a marker of its own, such as %str60000%; none may be left in
                // the text that Lookup returns.
                EXPECT_EQ(text->find(u"%str"), WString::npos) << "table " << table << " string " << id;
            }
        }
    }
}

TEST_F(UpwellWindowsData, EveryStringTableCarriesTheSameIds)
{
    // Ids 318 to 373 are 56, less 351 makes 55, and the four listed here bring it to 59. A string
    // added to the tables has to be added here too, along with the count.
    std::set<int> expected{60000, 4, 5, 6};
    for (int id = 318; id <= 373; ++id)
        if (id != 351)
            expected.insert(id);
    ASSERT_EQ(expected.size(), 59u);
    for (const std::uint32_t table : AllTables()) {
        std::set<int> ids;
        for (const auto &entry : TableEntries(table))
            ids.insert(entry.first);
        EXPECT_EQ(ids, expected) << "table " << table;
    }
    // The Simplified Chinese table is translated throughout (the product's
    // own name included), and the single-language table is the same one.
    const auto chinese = TableEntries(60010);
    for (const auto &[id, text] : chinese) {
        const QString t = QString::fromUtf8(text.c_str());
        // One character from U+4E00 to U+9FFF is enough, so Latin names and formats may stand
        // beside the Chinese text.
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("[\\x{4e00}-\\x{9fff}]")))) << id << " " << text;
    }
    // Compares the texts as well as the ids, so a change to one of the two tables must be made in
    // the other.
    EXPECT_EQ(TableEntries(60002), chinese);
    // Line breaks of the two advice texts are the rich text's break tag.
    const auto english = TableEntries(60011);
    for (const int id : {320, 321})
        EXPECT_NE(english.at(id).find("<break/>"), std::string::npos) << id;
    // String 373 has to keep this placeholder, brackets included.
    EXPECT_EQ(english.at(373).find("[%s]") != std::string::npos, true);
}

TEST_F(UpwellWindowsData, EveryLanguageTableIsTranslated)
{
    // A table that falls back to English (or copies it) shows English to a
    // user who chose another language. A word such as "OK" or "Version:" may
    // read the same in a language; a text of two or more words may not, and
    // neither may the advice lines' break tags or formats go missing.
    const auto english = TableEntries(60011);
    // Matches runs of letters, with digits and underscores ending a run. In "%str60000%" only
    // "str" counts, so a string that is just the product name is one word and may equal the
    // English.
    static const QRegularExpression word(QStringLiteral("[^\\W\\d_]+"));
    for (const std::uint32_t table : AllTables()) {
        if (table == 60011)
            continue;
        const auto entries = TableEntries(table);
        EXPECT_NE(entries, english) << "table " << table << " is the English table";
        for (const auto &[id, text] : entries) {
            // Throws when the English table lacks the id, which fails the test.
            const std::string &en = english.at(id);
            int words = 0;
            for (auto it = word.globalMatch(QString::fromStdString(en)); it.hasNext(); it.next())
                ++words;
            if (text == en && words >= 2)
                ADD_FAILURE() << "table " << table << " string " << id << " is English: " << text;
            // Presence must match in both directions: a marker added in translation is as wrong as
            // one dropped. How often it occurs is not compared.
            for (const char *kept : {"<break/>", "%str60000%", "[%s]"})
                EXPECT_EQ(text.find(kept) != std::string::npos, en.find(kept) != std::string::npos)
                    << "table " << table << " string " << id << " lost or gained " << kept;
        }
    }
}

TEST_F(UpwellWindowsData, EveryPictureExistsAtEachScale)
{
    const QString folder = QStringLiteral(FM_PROGRAM_DIR "/ressrc/chs/dpiimg");
    const std::vector<PngSkin> skins = PngSkins();
    ASSERT_FALSE(skins.empty());
    for (const PngSkin &skin : skins) {
        SCOPED_TRACE(skin.name);
        QByteArray bytes;
        ASSERT_TRUE(GetResourceData(std::uint32_t(skin.src), &bytes, kTypePng)) << skin.src;
        const QImage base = QImage::fromData(bytes, "PNG");
        ASSERT_FALSE(base.isNull());
        EXPECT_TRUE(base.hasAlphaChannel());
        // A picture of several frames must divide evenly, or the last frame would be cut short.
        if (skin.subwidth > 0) {
            EXPECT_EQ(base.width() % skin.subwidth, 0) << "frames of " << skin.subwidth;
        }
        for (const double rate : kDpiRates) {
            // Picture 7 at 1.5 is looked for as 1.5/upwell/7_1.5.png.
            const QString path = QString::asprintf("%s/%.1f/upwell/%d_%.1f.png", folder.toUtf8().constData(), rate,
                                                   skin.src, rate);
            const QImage scaled(path);
            ASSERT_FALSE(scaled.isNull()) << path.toStdString();
            // One pixel of slack allows for rounding: 25 px at 1.5 is 37.5, so 37 and 38 both
            // pass.
            EXPECT_NEAR(scaled.height(), base.height() * rate, 1.0) << path.toStdString();
            // The frame count comes from the base picture and must hold for the scaled one. A 90
            // px strip of 30 px frames has 3; at 1.2 each should be about 36 px wide and the strip
            // still divisible by 3.
            const int frames = skin.subwidth > 0 ? base.width() / skin.subwidth : 1;
            EXPECT_EQ(scaled.width() % frames, 0) << path.toStdString();
            EXPECT_NEAR(scaled.width() / frames, base.width() / frames * rate, 1.0) << path.toStdString();
        }
    }
}

// The pre-scaled pictures are what the toolkit's image pool picks at 150 %:
// a program folder whose DPI settings switch scaling on for this program and
// whose picture folder is the one the build wrote.
TEST_F(UpwellWindowsData, ToolkitFindsThePrescaledPictures)
{
    const QString folder = VxResourceSettings::Instance().programFolder;
    QDir().mkpath(folder + "/ressrc/chs");
    // Creating a link fails if the name is taken, so this relies on SetUp having emptied the
    // folder; the parent folders must exist first.
    ASSERT_TRUE(QFile::link(QStringLiteral(FM_PROGRAM_DIR "/ressrc/chs/dpiimg"), folder + "/ressrc/chs/dpiimg"));
    QFile ini(folder + "/ressrc/chs/dpisetting.ini");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Scaling needs both the switch and this program's name in the list, the name being the one
    // set in SetUp.
    ini.write("[basesetting]\nswitch=1\nsupportprocess=upwelltest\n");
    // Closed before the DPI state is reset below, so the settings are on disk when the toolkit
    // reads them.
    ini.close();
    for (const char *dpi : {"144", "120"}) {
        // The order counts: the new DPI is set first, then the old scale and the pictures cached
        // for it are dropped, so that the next use picks up the new value.
        qputenv("FM_WINUI_DPI", dpi);
        VxDpi::Reset();
        VxPngPool::Instance().Clear();
        // 144 is 1.5 times the normal 96. 120 would be 1.25, but the toolkit is expected to settle
        // on 1.2, the step for which pictures exist.
        const double want = std::string(dpi) == "144" ? 1.5 : 1.2;
        ASSERT_FLOAT_EQ(VxDpi::Instance().GetScale(), float(want));
        for (const PngSkin &skin : PngSkins()) {
            double scale = 0;
            EXPECT_NE(VxPngPool::Instance().GetDpiPng(skin.src, &scale), nullptr) << skin.name << " at " << dpi;
            EXPECT_FLOAT_EQ(float(scale), float(want)) << skin.name;
        }
    }
    // The environment and the pools outlive this test, so the override and the scaled pictures are
    // cleared for whatever runs next.
    qunsetenv("FM_WINUI_DPI");
    VxDpi::Reset();
    VxPngPool::Instance().Clear();
}

// Works in two passes: the first places every skin and label and so finds the height, the second
// creates the picture and draws them. The image can't be made earlier because its height is the
// final y.
TEST_F(UpwellWindowsData, SheetOfTheSkinsEachWindowUses)
{
    const char *titles[] = {"100 main window", "101 exit question", "102 network repair", "103 tray pop-up"};
    // Frames per skin from the skins document.
    std::map<std::string, int> frames;
    for (const PngSkin &s : PngSkins()) {
        QByteArray bytes;
        GetResourceData(std::uint32_t(s.src), &bytes, kTypePng);
        const QImage img = QImage::fromData(bytes, "PNG");
        frames[s.name] = s.subwidth > 0 ? img.width() / s.subwidth : 1;
    }
    const int width = 1700, sectionGap = 36;
    // Lay the sections out first to know the height.
    struct Item {
        std::string skin;
        // The frame is -1 for a skin with a single frame, which is drawn as frame 0.
        int x, y, w, h, frame;
    };
    std::vector<Item> items;
    // The number holds the place in one of two forms: a value of 0 or more is the y of a section
    // title, a negative one packs the x and y of a skin's name.
    std::vector<std::pair<std::string, int>> labels;
    int y = 12;
    for (std::size_t k = 0; k < std::size(kLayouts); ++k) {
        labels.emplace_back(titles[k], y);
        y += 22;
        int x = 12, rowHeight = 0;
        for (const std::string &name : NamesOf(kLayouts[k]).skins) {
            CVxSkinBase *skin = VxSkinRegistry::Instance().FindSkin(name);
            ASSERT_NE(skin, nullptr) << name;
            SIZE size{0, 0};
            skin->GetSkinSize(&size);
            const int n = frames.count(name) ? frames[name] : 1;
            // Wide enough for all frames with 6 px between them, or for the name at about 8 px a
            // letter. Three 30 px frames need 102 px, but a name of 15 letters makes the cell 120.
            const int cellW = std::max(int(size.cx) * n + (n - 1) * 6, 8 * int(name.size()));
            // Starts a new row when the cell would cross the right margin; the row moves down by
            // the tallest cell of the one just ended.
            if (x + cellW > width - 12) {
                x = 12;
                y += rowHeight + 30;
                rowHeight = 0;
            }
            // Packed as -(x + 100000 * (y + 1)): x 12, y 34 becomes -3500012. The + 1 keeps the
            // value clearly apart from a title's, and x has to stay below 100000, which the
            // sheet's width of 1700 ensures.
            labels.emplace_back(name, -(x + 100000 * (y + 1)));
            // The frames stand side by side 16 px below the cell's top, leaving that strip for the
            // name.
            for (int f = 0; f < n; ++f)
                items.push_back({name, x + f * (int(size.cx) + 6), y + 16, int(size.cx), int(size.cy), n > 1 ? f : -1});
            x += cellW + 24;
            rowHeight = std::max(rowHeight, int(size.cy) + 16);
        }
        y += rowHeight + sectionGap;
    }
    QImage sheet(width, y, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(0xFFF3F5F8u);
    Dc dc(&sheet);
    SetBkMode(&dc, TRANSPARENT);
    for (const auto &[text, at] : labels) {
        const WString w = QString::fromStdString(text).toStdU16String();
        RECT r{};
        // Undoes the packing: for -3500012 the remainder 12 is x, and 35 - 1 = 34 is y.
        if (at >= 0)
            r = RECT{12, at, width, at + 18};
        else
            r = RECT{(-at) % 100000, (-at) / 100000 - 1, width, (-at) / 100000 + 15};
        DrawTextW(&dc, w.c_str(), int(w.size()), &r, DT_SINGLELINE | DT_LEFT);
    }
    for (const Item &i : items) {
        const RECT rc{i.x, i.y, i.x + i.w, i.y + i.h};
        VxSkinRegistry::Instance().FindSkin(i.skin)->DrawEx(&dc, rc, i.frame < 0 ? 0 : i.frame, false, 255);
    }
    const QString out = QStringLiteral(FM_BINARY_DIR "/screenshots/upwell_skins.png");
    QDir().mkpath(QFileInfo(out).absolutePath());
    ASSERT_TRUE(sheet.save(out));
}

} // namespace

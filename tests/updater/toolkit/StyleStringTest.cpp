// Style classes, the string table with its "%strN%" references, and the
// choice of the table by language.
#include "IniValueCodec.h"
#include "ToolkitTestSupport.h"
#include "VxStyle.h"
#include "VxWindow.h"

#include <tinyxml.h>

using namespace vx;

namespace {

TEST(ToolkitStyle, UndeclaredClassGivesTheDefaultStyle)
{
    // The pool is a process-wide instance, so the test clears it on entry and again on exit.
    VxStylePool &pool = VxStylePool::Instance();
    pool.Clear();
    ASSERT_TRUE(pool.AddStylesFromText(R"(<style>
        <class name="title" textmode="10025" font="0c00" crtext="FF8000" margin="4" x-margin="7" cursor="hand"/>
        <class name="title" textmode="11"/>
        <class name="bad" font="zz" cursor="wait" textmode="A214"/>
        <class textmode="11"/>
      </style>)"));
    // Unlike a skin lookup, a style lookup does not give null for an unknown name. Both the empty
    // and an undeclared name yield the default style with all its values set.
    for (const std::string name : {"", "nothing"}) {
        const VxStyle *d = pool.FindStyle(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->crtext, CLR_INVALID);
        EXPECT_EQ(d->crdisabled, RGB(0xCC, 0xCC, 0xCC));
        EXPECT_EQ(d->textmode, 0x28u);
        EXPECT_EQ(d->linespacing, 20);
        EXPECT_EQ(d->cursor, kCursorArrow);
        EXPECT_EQ(d->alphatxt, 254);
        EXPECT_EQ(d->alphabg, 255);
        EXPECT_EQ(d->crshadow, RGB(1, 1, 1));
    }
    const VxStyle *title = pool.FindStyle("title");
    // The value is hexadecimal: 0x10025 without the 0x10000 bit leaves 0x25. The second "title"
    // would have given 0x11.
    EXPECT_EQ(title->textmode, 0x25u) << "DT_MODIFYSTRING is removed; the first class of a name wins";
    EXPECT_EQ(title->font, 0x0C00);
    EXPECT_EQ(title->crtext, RGB(0xFF, 0x80, 0x00));
    EXPECT_EQ(title->yMargin, 4);
    // "margin" sets both directions to 4, then "x-margin" replaces only the horizontal one.
    // Attributes take effect in the order they are written.
    EXPECT_EQ(title->xMargin, 7) << "a later x-margin overrides margin";
    EXPECT_EQ(title->cursor, kCursorHand);
    const VxStyle *bad = pool.FindStyle("bad");
    EXPECT_EQ(bad->font, 0);
    EXPECT_EQ(bad->cursor, kCursorArrow) << "an unknown cursor is rejected";
    // textmode stands after the rejected cursor in the document, so one bad attribute does not
    // stop the rest from being read.
    EXPECT_EQ(bad->textmode, 0xA214u);
    VxStyle s;
    EXPECT_EQ(s.SetAttribute("cursor", "wait", 1), E_FAIL);
    EXPECT_EQ(s.SetAttribute("nonsense", "1", 1), E_FAIL);
    EXPECT_FALSE(pool.AddStylesFromText("<style><class"));
    pool.Clear();
}

class ToolkitStringTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        VxString &t = VxString::Instance();
        t.Clear();
        // Besides plain texts the table holds the awkward cases: a duplicate id 5, an unknown
        // reference in 6, markers without a usable number in 7 and 8, an unclosed one in 9, a
        // cycle between 10 and 11, a CDATA text and an empty entry.
        ASSERT_TRUE(t.AddTableFromText(R"(<?xml version="1.0" encoding="utf-8"?>
            <string>
              <s id="60000">P</s>
              <s id="350">Restarting %str60000%, please wait...</s>
              <s id="5">five</s>
              <s id="6">[%str999%]</s>
              <s id="7">%str0% and %str5%</s>
              <s id="8">%strabc% %str5%</s>
              <s id="9">open %str5</s>
              <s id="10">a %str11%</s>
              <s id="11">b %str10%</s>
              <s id="12">%str350% / %str5%</s>
              <s id="13"><![CDATA[<br/>line]]></s>
              <s id="14"/>
              <s id="5">second five</s>
            </string>)"));
    }
    void TearDown() override { VxString::Instance().Clear(); }
};

TEST_F(ToolkitStringTable, LookupExpandsReferencesOnlyWhenAsked)
{
    VxString &t = VxString::Instance();
    EXPECT_EQ(t.Lookup(350, true).value(), u"Restarting P, please wait...");
    EXPECT_EQ(t.Lookup(350, false).value(), u"Restarting %str60000%, please wait...");
    EXPECT_EQ(t.Lookup(5, false).value(), u"five") << "the first entry of an id wins";
    EXPECT_EQ(t.Lookup(6, true).value(), u"[]") << "a missing id expands to nothing";
    // Expansion ends at the first bad marker and does not skip it, so the valid %str5% behind it
    // stays as written too.
    EXPECT_EQ(t.Lookup(7, true).value(), u"%str0% and %str5%") << "a number of 0 stops the expansion";
    EXPECT_EQ(t.Lookup(8, true).value(), u"%strabc% %str5%");
    EXPECT_EQ(t.Lookup(9, true).value(), u"open %str5") << "no closing %";
    EXPECT_EQ(t.Lookup(12, true).value(), u"Restarting P, please wait... / five") << "nested references";
    EXPECT_EQ(t.Lookup(13, false).value(), u"<br/>line");
    // An entry that exists but is empty returns an empty text, while an unknown id returns no
    // value at all.
    EXPECT_EQ(t.Lookup(14, false).value(), u"");
    EXPECT_FALSE(t.Lookup(4242, true).has_value());
    // The form with one argument returns a pointer, and null stands for a missing id.
    EXPECT_EQ(t.Lookup(4242), nullptr);
}

TEST_F(ToolkitStringTable, ReferencesToEachOtherEnd)
{
    const std::optional<WString> text = VxString::Instance().Lookup(10, true);
    ASSERT_TRUE(text.has_value());
    // Entry 10 gives "a " plus entry 11, which gives "b " plus entry 10 again. The text must
    // repeat at least twice and then end; the test bounds its length but does not fix the exact
    // depth.
    EXPECT_EQ(text->rfind(u"a b a b", 0), 0u);
    EXPECT_LT(text->size(), 1000u);
    const WString marked = ExpandStringMarkers(u"x %str10% y");
    EXPECT_EQ(marked.rfind(u"x a b", 0), 0u);
    EXPECT_LT(marked.size(), 100000u);
}

TEST_F(ToolkitStringTable, ControlTextsExpandMarkers)
{
    struct Ctl : CVxWindow {
        VX_DECLARE_CLASS("ctl")
    };
    // Markers without a usable number and unclosed ones stay as literal text. In the last case the
    // text follows a child element and is not taken as the control's text.
    const struct {
        const char *xml;
        const char16_t *text;
    } cases[] = {{"<ctl>%str350%</ctl>", u"Restarting P, please wait..."},
                 {"<ctl>[%str5%]</ctl>", u"[five]"},
                 {"<ctl>%str0%</ctl>", u"%str0%"},
                 {"<ctl>%str%</ctl>", u"%str%"},
                 {"<ctl>%str5</ctl>", u"%str5"},
                 {"<ctl><b/>text</ctl>", u""}};
    for (const auto &c : cases) {
        TiXmlDocument doc;
        doc.Parse(c.xml);
        // Each case gets a new control, so no text is left over from the one before.
        Ctl ctl;
        ASSERT_TRUE(ctl.Load(doc.RootElement()));
        EXPECT_EQ(ctl.InnerText(), WString(c.text)) << c.xml;
    }
    Ctl ctl;
    EXPECT_FALSE(ctl.Load(nullptr));
}

// The table chosen for the settings in a program folder.
std::uint32_t TableFor(const char *tryNo, const char *languageId, std::uint16_t systemLanguage)
{
    // A null argument writes no file, which stands for a setting that is absent. This needs a
    // folder without the files of the previous call.
    const QString dir = tktest::UseProgramFolder("language");
    if (tryNo)
        tktest::WriteFile(dir + "/ressrc/chs/sarnic.svr", QByteArray("[Common]\nTryNo=") + tryNo + "\n");
    if (languageId)
        tktest::WriteFile(dir + "/fm_user_data.ini", QByteArray("[General]\nLanguageID=") + languageId + "\n");
    return ChooseStringTable(systemLanguage);
}

TEST(ToolkitStrings, TableFollowsTheLanguageSettings)
{
    constexpr std::uint16_t kGerman = 0x0407, kHindi = 0x0439, kJapanese = 0x0411;
    EXPECT_EQ(TableFor(nullptr, nullptr, kGerman), 60002u) << "single-language build";
    EXPECT_EQ(TableFor("1", "3", kGerman), 60002u);
    // With TryNo 1026 the table is 60010 plus the LanguageID, so 1 gives 60011 and 3 gives 60013.
    // With TryNo 1 or none, the LanguageID is ignored and 60002 is used.
    EXPECT_EQ(TableFor("1026", "1", kGerman), 60011u);
    EXPECT_EQ(TableFor("1026", "3", kGerman), 60013u) << "Traditional Chinese only through LanguageID";
    EXPECT_EQ(TableFor("1026", "-1", kGerman), 60016u) << "-1 follows the system language";
    // 25 is not added to 60010. The result here is 60012, with Japanese as the system language.
    EXPECT_EQ(TableFor("1026", "25", kJapanese), 60012u);
    EXPECT_EQ(TableFor("1026", "abc", kGerman), 60010u) << "non-numeric text reads as 0";
    EXPECT_EQ(TableFor("1026", nullptr, kHindi), 60011u) << "Hindi without LanguageID: English";
    const std::string encoded = fmcodec::EncodeIniValue("11");
    // The stored text decodes to 11, and 60010 + 11 = 60021.
    EXPECT_EQ(TableFor("1026", encoded.c_str(), kGerman), 60021u) << "an encoded value is decoded";
}

TEST(ToolkitStrings, LoadUiStringsSetsTheProductName)
{
    const QString dir = tktest::UseProgramFolder("uistrings");
    tktest::WriteFile(dir + "/60002.xml", R"(<string><s id="60000">X</s><s id="318">OK</s></string>)");
    ASSERT_TRUE(LoadUiStrings());
    EXPECT_EQ(VxString::Instance().LoadedTable(), 60002u);
    // Entry 60000 is "X" in the file but reads as the product name after loading, while the other
    // entries keep their text.
    EXPECT_EQ(VxString::Instance().Lookup(60000, false).value(), WString(kProductNameSingle));
    EXPECT_EQ(VxString::Instance().Lookup(318, false).value(), u"OK");
    tktest::WriteFile(dir + "/60002.xml", "<other/>");
    // Well-formed XML with the wrong root element is refused as well.
    EXPECT_FALSE(LoadUiStrings());
    VxString::Instance().Clear();
}

TEST(ToolkitStrings, SettingsValueCodec)
{
    EXPECT_EQ(fmcodec::EncodeIniValue("1"), "37EDSTRING");
    EXPECT_EQ(fmcodec::DecodeIfEncoded("37EDSTRING"), "1");
    EXPECT_EQ(fmcodec::DecodeIfEncoded("plain"), "plain");
    // An empty value encodes to the bare suffix. That suffix is how an encoded value is
    // recognised; a text without it is returned unchanged.
    EXPECT_EQ(fmcodec::EncodeIniValue(""), "EDSTRING");
    EXPECT_EQ(fmcodec::DecodeIfEncoded(fmcodec::EncodeIniValue("Grüße")), "Grüße");
    EXPECT_EQ(fmcodec::DecodeIfEncoded("3 7EDSTRING"), "1") << "characters that are no digits are skipped";
    // "37" is taken first, from the end, and gives "1"; the single 6 left in front gives a zero
    // byte. The expected string needs its explicit length because of that zero, and its literal is
    // split so that the "1" is not read as part of the hex escape.
    EXPECT_EQ(fmcodec::DecodeIfEncoded("637EDSTRING"), std::string("\x00" "1", 2)) << "digits pair from the end";
}

} // namespace

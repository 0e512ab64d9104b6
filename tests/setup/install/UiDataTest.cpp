// "uidata.xml": lookups, language fallbacks, defaults and the shipped document.
#include "SetupEntry.h"
#include "UiData.h"

#include "CFileVersionInfo.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

using namespace setup;

namespace {
QByteArray shipped()
{
    size_t size = 0;
    const char *data = ShippedUiData(&size);
    return QByteArray(data, int(size));
}

UiData load(const QByteArray &doc, const QString &language, StartupState *state = nullptr,
            const QString &version = QString())
{
    UiData ui = BuiltinUiData();
    LoadUiData(ui, language, doc, state, version);
    return ui;
}

const QByteArray kSmall = R"(<?xml version="1.0" encoding="UTF-8"?>
<UIDATA>
  <Color>
    <item name="Soft_Name_Font_Color" r="17" g="34" b="51"/>
    <item name="Cancel_Font_Color" a="255" r="0" g="169" b="113"/>
    <item name="Cancel_Font_Color" a="255" r="1" g="1" b="1"/>
  </Color>
  <STRING>
    <item name="Install_Dir">plain</item>
    <item name="install_text"><en>wrong case</en></item>
    <item name="Install_Text"><en>Install Now</en><zh-TW>立即安裝</zh-TW></item>
    <item name="Install_Text"><en>second</en></item>
    <item name="Cancel"><en>Cancel</en></item>
    <item name="Law_Declares_4"><en></en><zh>》</zh></item>
    <item>no name</item>
    <item name="Kind_Tips"><en>Tips:</en></item>
  </STRING>
  <int>
    <item name="Font_Size_24" v="30"/>
    <item name="Tid1" v="16"/>
    <item name="Tid2" v="1"/>
    <item name="Silent_Install" v="1"/>
  </int>
</UIDATA>)";
} // namespace

TEST(UiData, LookupRules)
{
    TiXmlDocument doc;
    doc.Parse(kSmall.constData(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement *root = doc.FirstChildElement();
    const TiXmlElement *strings = root->FirstChildElement("STRING");
    const TiXmlElement *colors = root->FirstChildElement("Color");
    bool found = false;
    // Language codes without regard to case, item names exactly, the first of a name wins.
    EXPECT_EQ(FindUiString(strings, "Install_Text", "ZH-tw", &found), QString::fromUtf8("立即安裝"));
    EXPECT_EQ(FindUiString(strings, "Install_Text", "en"), "Install Now");
    EXPECT_EQ(FindUiString(strings, "INSTALL_TEXT", "en", &found), "");
    EXPECT_FALSE(found);
    // An item without a name ends the walk: later items are not found.
    EXPECT_EQ(FindUiString(strings, "Kind_Tips", "en", &found), "");
    EXPECT_FALSE(found);
    // A colour without "a" is transparent; a missing one opaque black.
    EXPECT_EQ(FindUiColor(colors, "Soft_Name_Font_Color"), 0x00112233u);
    EXPECT_EQ(FindUiColor(colors, "Cancel_Font_Color"), 0xFF00A971u);
    EXPECT_EQ(FindUiColor(colors, "Nothing"), 0xFF000000u);
    EXPECT_EQ(FindUiInt(root->FirstChildElement("int"), "Font_Size_24"), 30);
    EXPECT_EQ(FindUiInt(root->FirstChildElement("int"), "Nothing"), 0);
}

TEST(UiData, LoadFillsEveryValueAndFallsBackForMissingTexts)
{
    StartupState state;
    const UiData ui = load(kSmall, "zh-TW", &state, "2026,5,20,7");
    ASSERT_TRUE(ui.loaded);
    EXPECT_EQ(ui.language, "zh-TW");
    EXPECT_EQ(ui.Str("Install_Text"), QString::fromUtf8("立即安裝"));
    // Missing in this language: the English text.
    EXPECT_EQ(ui.Str("Cancel"), "Cancel");
    // Missing everywhere (hidden behind the nameless item): the built-in text.
    EXPECT_EQ(ui.Str("Kind_Tips"), BuiltinUiString("Kind_Tips"));
    EXPECT_FALSE(ui.Str("Kind_Tips").isEmpty());
    // An empty English text is a text: it stays empty rather than taking another.
    EXPECT_EQ(load(kSmall, "en").Str("Law_Declares_4"), "");
    // Plain items are the same in every language; a missing one becomes empty.
    EXPECT_EQ(ui.Str("Install_Dir"), "plain");
    EXPECT_EQ(ui.Str("Start_App"), "");
    EXPECT_EQ(ui.Color("Soft_Name_Font_Color"), 0x00112233u);
    EXPECT_EQ(ui.Color("Install_Text_Font_Color"), 0xFF000000u);
    EXPECT_EQ(ui.Int("Font_Size_24"), 30);
    EXPECT_EQ(ui.Int("Font_Size_12"), 0);
    EXPECT_EQ(ui.Str("App_Version"), "2026.5.20.7");
    // The document's identifiers and silent flag apply when nothing set them.
    EXPECT_EQ(state.tid1, 16);
    EXPECT_EQ(state.tid2, 1);
    EXPECT_EQ(state.silent, 1);
    StartupState given;
    given.tid1 = 2;
    given.tid2 = 2;
    load(kSmall, "en", &given);
    EXPECT_EQ(given.tid1, 2);
    EXPECT_EQ(given.tid2, 2);
}

TEST(UiData, WithoutAUsableDocumentTheBuiltinDefaultsStay)
{
    // Besides empty, cut and foreign documents: ones that are not UTF-8 all
    // through, ending inside a sequence (TinyXML would read past the end) or
    // with a stray continuation byte.
    const QByteArray items = "<uidata><string><item name=\"Install_Dir\">x</item></string></uidata>";
    for (const QByteArray &doc : {QByteArray(), QByteArray("<uidata><string>"), QByteArray("<other/>"),
                                  items + "\xE4\xB8", items.left(40) + "\x80" + items.mid(40)}) {
        UiData ui = BuiltinUiData();
        EXPECT_FALSE(LoadUiData(ui, "en", doc, nullptr, "9.9.9.9"));
        EXPECT_EQ(ui.Str("Overwrite_YES"), QString::fromUtf8("退出安装"));
        EXPECT_EQ(ui.Str("Install_Dir"), "fmdr");
        EXPECT_EQ(ui.Str("App_Version"), "1.1");
        EXPECT_TRUE(ui.Str("APP_URL_64").startsWith("https://"));
        EXPECT_EQ(ui.Int("Font_Size_14"), 14);
    }
}

TEST(UiData, ShippedDocumentSpeaksEnglishAndSimplifiedChinese)
{
    const UiData en = load(shipped(), "en");
    const UiData zh = load(shipped(), "zh-CN");
    ASSERT_TRUE(en.loaded);
    EXPECT_EQ(en.Str("Install_Text"), "Install Now");
    EXPECT_EQ(zh.Str("Install_Text"), QString::fromUtf8("立即安装"));
    EXPECT_EQ(en.Str("Install_Dir"), "fmdr");
    EXPECT_EQ(en.Str("Uninst_App"), "/uninstall");
    for (const char *url : {"User_Agreement_Url", "Privacy_Url", "Report_Url"})
        EXPECT_TRUE(en.Str(url).startsWith("https://")) << url;
    // No download: the shipped installers carry their payload (setup -p).
    for (const char *item : {"APP_URL_32", "APP_URL_64", "APP_SIZE_64", "APP_SHA256_64"})
        EXPECT_TRUE(en.Str(item).isEmpty()) << item;
    EXPECT_EQ(en.Int("Tid1"), 16);
    EXPECT_EQ(en.Int("TryNo"), 1026);
    EXPECT_EQ(en.Color("Install_Note_Font_Color"), 0xFFF64848u);
    // Every translated item has a text in both languages but the line's empty end piece.
    for (const QString &item : UiTranslatedItems()) {
        if (item == "Law_Declares_4")
            continue;
        EXPECT_FALSE(en.Str(item).isEmpty()) << qPrintable(item);
        EXPECT_FALSE(zh.Str(item).isEmpty()) << qPrintable(item);
    }
    // Every language code of the document answers; an unknown code falls back to English.
    for (const QString &code : UiLanguageCodes())
        EXPECT_FALSE(load(shipped(), code).Str("Install_Finish_Text").isEmpty()) << qPrintable(code);
    const UiData unknown = load(shipped(), "xx");
    EXPECT_EQ(unknown.Str("Install_Text"), "Install Now");
    EXPECT_EQ(unknown.Str("Start_App"), "/Veskar");
}

// Every language of the document has its own texts: no language's table is
// the English one, and every sentence (three words or more in English, the
// warning about the partition with the lost data among them) reads
// differently from English in every other language. Only the product and
// company names stay the same everywhere.
TEST(UiData, ShippedTextsAreTranslatedIntoEveryLanguage)
{
    const UiData en = load(shipped(), "en");
    QStringList sentences;
    for (const QString &item : UiTranslatedItems())
        if (en.Str(item).simplified().split(' ').size() >= 3)
            sentences << item;
    ASSERT_TRUE(sentences.contains("Install_Note"));
    for (const QString &code : UiLanguageCodes()) {
        if (code == "en")
            continue;
        SCOPED_TRACE(code.toStdString());
        const UiData ui = load(shipped(), code);
        bool tableDiffers = false;
        for (const QString &item : UiTranslatedItems())
            tableDiffers |= ui.Str(item) != en.Str(item);
        EXPECT_TRUE(tableDiffers) << "the whole table is English";
        for (const QString &item : sentences) {
            if (item == "App_Name" || item == "Company_Name")
                continue;
            EXPECT_NE(ui.Str(item), en.Str(item)) << qPrintable(item);
            // A piece of the agreement line may be empty where the language
            // puts its verb at the end; every other text is there.
            if (!item.startsWith("Law_Declares_")) {
                EXPECT_FALSE(ui.Str(item).isEmpty()) << qPrintable(item);
            }
        }
    }
}

TEST(UiData, AppVersionIsSetupsOwnFileVersion)
{
    CFileVersionInfo info;
    ASSERT_TRUE(info.Create(QStringLiteral(FM_PROGRAM_DIR "/setup")));
    const QString version = info.GetFileVersion();
    ASSERT_FALSE(version.isEmpty());
    EXPECT_EQ(load(shipped(), "en", nullptr, version).Str("App_Version"), QString(version).replace(',', '.'));
    EXPECT_NE(version, "1.1");
}

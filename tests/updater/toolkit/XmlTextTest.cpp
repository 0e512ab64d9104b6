// Every XML text of the toolkit is checked to be whole UTF-8 before TinyXML
// sees it: a text that ends inside a UTF-8 sequence (a damaged skin file)
// is refused, never read past its end. The texts sit right before an
// unreadable page, so a reader that goes past them faults.
#include "GuardedText.h"
#include "ToolkitTestSupport.h"
#include "VxDialogView.h"
#include "VxSkin.h"
#include "VxStyle.h"
#include "VxXml.h"

#include <tinyxml.h>

using namespace vx;

namespace {

TEST(ToolkitXml, Utf8IsCheckedWithinTheTextsLength)
{
    struct Case {
        QByteArray bytes;
        bool whole;
    } cases[] = {
        {"plain <a/>", true},
        {"\xC3\xA9t\xC3\xA9 \xE6\x95\xB0 \xF0\x9F\x98\x80", true},
        {"<a>\xDE", false},             // a two-byte lead at the end
        {"<a>\xE2\x82", false},         // a three-byte sequence cut short
        {"<a>\xF0\x9F\x98", false},     // a four-byte sequence cut short
        {"<a>\x80</a>", false},         // a continuation byte on its own
        {"<a>\xC0\xAF</a>", false},     // an overlong lead
        {"<a>\xC3x</a>", false},        // a lead without its continuation
        {QByteArray("<a/>\0\xDE", 6), true}, // a NUL ends the text, as it ends it for TinyXML
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.toHex().toStdString());
        EXPECT_EQ(IsWellFormedUtf8(c.bytes.constData(), size_t(c.bytes.size())), c.whole);
    }
}

// Texts that end in the middle of a UTF-8 sequence, each followed by the NUL
// a byte array puts after its bytes, right before the unreadable page.
const QByteArray kCutTexts[] = {
    QByteArray("<a>\xDE\0", 5),
    QByteArray("<layer width=\"1\">\xE2\x82\0", 20),
    QByteArray("<string><s id=\"1\">\xF0\x9F\x98\0", 25),
    QByteArray("<style><class name=\"x\" crtext=\"\xC3\0", 33),
};

TEST(ToolkitXml, ATextThatEndsInsideAUtf8SequenceIsRefusedByEveryLoader)
{
    for (const QByteArray &bytes : kCutTexts) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const toolkittest::GuardedText text(bytes);
        ASSERT_NE(text.data(), nullptr);
        const QByteArray raw = text.raw(text.size() - 1); // the NUL follows, as in a QByteArray
        TiXmlDocument doc;
        EXPECT_FALSE(ParseXmlText(&doc, raw));
        EXPECT_TRUE(doc.Error());
        EXPECT_FALSE(VxStylePool::Instance().AddStylesFromText(raw));
        EXPECT_FALSE(VxString::Instance().AddTableFromText(raw));
        EXPECT_FALSE(VxSkinRegistry::Instance().AddSkinsFromText(raw));
        CVxDialogViewEx dialog;
        EXPECT_FALSE(dialog.LoadLayout(text.data()));
    }
}

TEST(ToolkitXml, WholeUtf8TextsStillLoadRightUpToTheirEnd)
{
    const QByteArray table = "<string><s id=\"7\">Gr\xC3\xB6\xC3\x9F" "e \xE6\x95\xB0</s></string>";
    const toolkittest::GuardedText text(table + QByteArray(1, '\0'));
    VxString::Instance().Clear();
    ASSERT_TRUE(VxString::Instance().AddTableFromText(text.raw(text.size() - 1)));
    const std::optional<WString> entry = VxString::Instance().Lookup(7, false);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(*entry, u"Größe 数");
    // A text whose last byte is the last one before the page, with no NUL.
    const toolkittest::GuardedText bare("<string><s id=\"8\">x</s></string>");
    TiXmlDocument doc;
    EXPECT_TRUE(ParseXmlText(&doc, bare.data(), bare.size()));
}

} // namespace

// Reading "uidata.xml" with TinyXML into setup's UI values.
#include "UiData.h"

#include "XmlText.h"

#include "resource/Resources.h"
#include "SetupEntry.h"

#include <tinyxml.h>

namespace setup {

namespace {
bool sameNoCase(const char *a, const QString &b)
{
    // A null name never matches, not even an empty b.
    return a && QString::fromUtf8(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The first child element whose name equals name without regard to case.
const TiXmlElement *childNoCase(const TiXmlNode *node, const QString &name)
{
    // A null node is accepted, so callers can pass on the result of a failed lookup unchecked.
    if (!node)
        return nullptr;
    for (const TiXmlElement *e = node->FirstChildElement(); e; e = e->NextSiblingElement())
        if (sameNoCase(e->Value(), name))
            return e;
    return nullptr;
}

// The walk of Algorithms: the first item of the name, or null; an item
// without a (non-empty) name ends the walk.
const TiXmlElement *findItem(const TiXmlElement *section, const QString &name)
{
    // A section missing from the document arrives as null and behaves like an empty one, which
    // gives the lookups their default results.
    if (!section)
        return nullptr;
    // Converted once and compared as UTF-8 bytes, so case matters here, unlike in childNoCase.
    const QByteArray wanted = name.toUtf8();
    for (const TiXmlElement *item = section->FirstChildElement(); item; item = item->NextSiblingElement()) {
        const char *n = item->Attribute("name");
        if (!n || !*n)
            return nullptr;
        if (wanted == n)
            return item;
    }
    return nullptr;
}

int attributeInt(const TiXmlElement *e, const char *name)
{
    const char *v = e->Attribute(name);
    // Decimal only: " 12 " gives 12, while "0x1F", other text or an absent attribute gives 0.
    return v ? QByteArray(v).trimmed().toInt() : 0;
}

QString ownText(const TiXmlElement *e)
{
    // GetText returns text only when it is the element's first child, so an item that begins with
    // a language element has no text of its own.
    const char *t = e->GetText();
    return t ? QString::fromUtf8(t) : QString();
}

// The text of the item's child for the language, if it has one.
bool translation(const TiXmlElement *item, const QString &language, QString *out)
{
    // On false, out is left untouched; both callers rely on this to keep the text they had put
    // there before.
    for (const TiXmlElement *c = item->FirstChildElement(); c; c = c->NextSiblingElement())
        if (sameNoCase(c->Value(), language)) {
            *out = ownText(c);
            return true;
        }
    return false;
}
} // namespace

QString FindUiString(const TiXmlElement *section, const QString &name, const QString &language, bool *found)
{
    const TiXmlElement *item = findItem(section, name);
    if (found)
        *found = item != nullptr;
    if (!item)
        return {};
    // The item's own text is the fallback, overwritten if a child for the language exists.
    QString text = ownText(item);
    translation(item, language, &text);
    return text;
}

uint32_t FindUiColor(const TiXmlElement *section, const QString &name)
{
    const TiXmlElement *item = findItem(section, name);
    if (!item)
        return 0xFF000000u;
    // Each channel is cut to 8 bits, and an absent attribute counts as 0, so an item without "a"
    // is fully transparent. a=255, r=16, g=32, b=48 gives 0xFF102030.
    auto channel = [&](const char *a) { return uint32_t(attributeInt(item, a)) & 0xFFu; };
    return channel("a") << 24 | channel("r") << 16 | channel("g") << 8 | channel("b");
}

int FindUiInt(const TiXmlElement *section, const QString &name)
{
    const TiXmlElement *item = findItem(section, name);
    // A missing item and a stored 0 look the same to the caller.
    return item ? attributeInt(item, "v") : 0;
}

bool LoadUiData(UiData &ui, const QString &language, const QByteArray &document, StartupState *state,
                const QString &appVersion)
{
    // Set before any check, so the language is in effect even when the document is refused.
    ui.language = language;
    if (document.isEmpty())
        return false;
    TiXmlDocument doc;
    // Checked as UTF-8 first, as the updater's XML is: TinyXML would read past
    // the end of a document cut inside a sequence.
    if (!fmxml::ParseXmlText(&doc, document))
        return false;
    const TiXmlElement *root = doc.FirstChildElement();
    if (!root || !sameNoCase(root->Value(), QStringLiteral("uidata")))
        return false;
    const TiXmlElement *colors = childNoCase(root, QStringLiteral("color"));
    const TiXmlElement *strings = childNoCase(root, QStringLiteral("string"));
    const TiXmlElement *ints = childNoCase(root, QStringLiteral("int"));

    // From here on values are replaced even if their item is absent: a colour becomes 0xFF000000,
    // a plain string empty, a number 0. Only the translated items below return to their built-in
    // text.
    for (const QString &name : UiColorItems())
        ui.colors.insert(name, FindUiColor(colors, name));
    for (const QString &name : UiConfigItems())
        ui.strings.insert(name, FindUiString(strings, name, language));
    for (const QString &name : UiTranslatedItems()) {
        // No text in this language: the English text, then the built-in one.
        const TiXmlElement *item = findItem(strings, name);
        // The sources are tried in this order: the child for the language, the item's own text,
        // the "en" child, the built-in text. The && chain stops at the first that applies, so its
        // order is the priority.
        QString text = item ? ownText(item) : QString();
        if (!item || (!translation(item, language, &text) && text.isEmpty() &&
                      !translation(item, QStringLiteral("en"), &text)))
            text = BuiltinUiString(name);
        ui.strings.insert(name, text);
    }
    for (const char *name : {"Font_Size_24", "Font_Size_16", "Font_Size_14", "Font_Size_12", "TryNo"})
        ui.ints.insert(QString::fromLatin1(name), FindUiInt(ints, QString::fromLatin1(name)));
    const int tid1 = FindUiInt(ints, QStringLiteral("Tid1")), tid2 = FindUiInt(ints, QStringLiteral("Tid2"));
    ui.ints.insert(QStringLiteral("Tid1"), tid1);
    ui.ints.insert(QStringLiteral("Tid2"), tid2);
    const int silent = FindUiInt(ints, QStringLiteral("Silent_Install"));
    ui.ints.insert(QStringLiteral("Silent_Install"), silent);
    if (state) {
        // Identifiers from the switches or the file name win, and the pair is taken over as a
        // whole.
        if (state->tid1 == 0 && state->tid2 == 0) {
            state->tid1 = tid1;
            state->tid2 = tid2;
        }
        // The document can switch silent mode on but never off; any non-zero value is stored as 1.
        if (!state->silent)
            state->silent = silent ? 1 : 0;
    }
    if (!appVersion.isEmpty())
        ui.strings.insert(QStringLiteral("App_Version"), QString(appVersion).replace(',', '.'));
    ui.loaded = true;
    return true;
}

void RegisterShippedUiData()
{
    size_t size = 0;
    // LoadUiData does not fetch this resource itself; its caller hands it the bytes.
    const char *data = ShippedUiData(&size);
    fmplat::res::RegisterBuiltin(QStringLiteral("XML"), 141, 2052, data, size);
}

} // namespace setup

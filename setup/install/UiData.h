// setup's UI data: every value that makes one setup file install one product
// in one look (names, folders, addresses, colours, font sizes, default install
// identifiers and the texts of every window). Each value starts with its
// built-in default (SetupDefaults.cpp) and is replaced once at start-up from
// the "uidata.xml" document, carried in setup as resource "XML" 141.
//
// Document: root "uidata" with sections "color" (items with "a", "r", "g",
// "b"), "string" (plain text, or one child per language code) and "int"
// (items with "v"). Section, root and language names compare without regard
// to case, item names exactly; the walk over a section ends at an item
// without a name, and the first item of a name wins.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>

class TiXmlElement;

namespace setup {

struct StartupState;

// The language codes of the shipped document, in its order.
const QStringList &UiLanguageCodes();

struct UiData {
    QString language;             // the current UI language (a code of UiLanguageCodes or any other)
    QHash<QString, QString> strings;
    QHash<QString, uint32_t> colors; // ARGB
    QHash<QString, int> ints;
    bool loaded = false;          // the document was read

    QString Str(const QString &name) const { return strings.value(name); }
    uint32_t Color(const QString &name) const { return colors.value(name, 0); }
    int Int(const QString &name) const { return ints.value(name, 0); }
};

// Names of the items, by kind.
const QStringList &UiConfigItems();     // plain strings (folders, files, addresses, digests)
const QStringList &UiTranslatedItems(); // translated texts and names
const QStringList &UiColorItems();
const QStringList &UiIntItems();

// The built-in default of a string item (empty when it has none).
QString BuiltinUiString(const QString &name);
// A UiData holding only the built-in defaults.
UiData BuiltinUiData();

// The process-wide values every window and flow reads.
UiData &Ui();

// The lookups of one section (empty results: "", 0xFF000000, 0). found says
// whether an item of that name was reached.
QString FindUiString(const TiXmlElement *section, const QString &name, const QString &language, bool *found = nullptr);
uint32_t FindUiColor(const TiXmlElement *section, const QString &name);
int FindUiInt(const TiXmlElement *section, const QString &name);

// Loads the document into ui in the language. Without a document, with one
// that does not parse or whose root is not "uidata", every value keeps its
// built-in default and false is returned. A translated item that has no text
// in the language takes its English text, then its built-in default, so no
// window shows an empty text. state (may be null): Tid1/Tid2 are taken from
// the document only when both are 0, Silent_Install only when not silent.
// appVersion (when not empty) replaces App_Version: setup's own file version.
bool LoadUiData(UiData &ui, const QString &language, const QByteArray &document, StartupState *state,
                const QString &appVersion);

// The document compiled into setup (setup/install/uidata.xml).
const char *ShippedUiData(size_t *size);
// Registers it as setup's compiled-in resource "XML" 141 (language 2052).
void RegisterShippedUiData();

} // namespace setup

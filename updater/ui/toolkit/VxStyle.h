// Style classes (the "style" document, resource 60001) and the string table of
// the user's language (resources 60002 and 60010 to 60034).
#pragma once

#include "VxObject.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>

namespace vx {

// Cursor ids of the "cursor" attribute.
constexpr int kCursorArrow = 32512;
constexpr int kCursorHand = 32649;

class VxStyle : public CVxObject {
public:
    VX_DECLARE_CLASS("style")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

    COLORREF crbg = CLR_INVALID;
    COLORREF crbghover = CLR_INVALID;
    COLORREF crtext = CLR_INVALID;
    COLORREF crhover = CLR_INVALID;
    COLORREF crdisabled = RGB(0xCC, 0xCC, 0xCC);
    COLORREF crpush = CLR_INVALID;
    UINT textmode = DT_SINGLELINE | DT_BOTTOM;
    std::uint16_t font = 0;
    std::uint16_t hoverfont = 0;
    std::uint16_t pushfont = 0;
    int xMargin = 0;
    int yMargin = 0;
    int spacing = 0;
    int linespacing = 20;
    int cursor = kCursorArrow;
    std::string skin;
    int shadow = 0;
    int gdiplus = 0;
    int gdipluscalctxt = 0;
    int yhresizedisable = 0;
    int gditxtrndhit = 0;
    COLORREF crshadow = RGB(1, 1, 1);
    int alphabg = 255;
    int alphatxt = 254;
    int bggdiplus = 0;
    UINT textmodeex = 0;
    std::string name;
};

class VxStylePool {
public:
    static VxStylePool &Instance();
    bool LoadStyleResources();
    // Adds the classes of one text (the first of a name wins); false when it
    // does not parse.
    bool AddStylesFromText(const QByteArray &text);
    // The style of that name, or the default style. Never null.
    const VxStyle *FindStyle(const std::string &name);
    void Clear();

private:
    std::unordered_map<std::string, VxStyle> m_styles;
};

class VxString {
public:
    static VxString &Instance();
    bool LoadTable(std::uint32_t resourceId);
    // Adds the entries of one text (the first of an id wins); false when its
    // root is not "string".
    bool AddTableFromText(const QByteArray &text);
    // Null when the id is not in the table; with expand, "%strN%" references
    // are replaced by their entries.
    const WString *Lookup(int id) const;
    std::optional<WString> Lookup(int id, bool expand) const;
    void Set(int id, const WString &text) { m_table[id] = text; }
    void Clear() { m_table.clear(); }
    std::uint32_t LoadedTable() const { return m_loaded; }

private:
    std::unordered_map<int, WString> m_table;
    std::uint32_t m_loaded = 0;
};

// Replaces every "%strN%" marker (N > 0, closed by '%') of text by the
// expanded entry N (empty when missing). A marker without a number above 0 or
// without its closing '%' stops the expansion and stays. The expansion ends
// after a bounded number of replacements, so entries that refer to each other
// give a finite text.
WString ExpandStringMarkers(const WString &text);
constexpr int kMaxMarkerExpansions = 64;

// The product names built into the program: the one that replaces entry 60000
// of the Simplified Chinese table and the one of the single-language build.
inline const char16_t kProductNameChinese[] = u"Fennmark 数据恢复";
inline const char16_t kProductNameSingle[] = u"Fennmark Data Recovery";

// Which table the user's language asks for: "TryNo" of "ressrc/chs/sarnic.svr"
// [Common]; with 1026, "LanguageID" of "fm_user_data.ini" [General] (decoded),
// else the system language.
std::uint32_t ChooseStringTable(std::uint16_t systemLangId);
std::uint32_t StringTableForLanguage(std::uint16_t langId);
// Loads the table of the user's language and sets entry 60000.
bool LoadUiStrings();

// Start-up of the toolkit's data: PNG pool reset, skins, styles, strings.
void LoadToolkitData();

} // namespace vx

/*
 * Fills the tables that controls read while they load and paint: skins, style classes and the
 * strings of the user's language. LoadToolkitData runs the whole sequence at start-up. The style
 * pool and the string table work alike: each empties itself, parses every text of its resource and
 * keeps the first entry of a name or id, so the order of the texts decides between duplicates.
 * String markers are expanded on request and not at load, which lets an entry refer to one that
 * comes later in the table.
 */
#include "VxStyle.h"
#include "VxXml.h"

#include "VxDpi.h"
#include "VxResources.h"
#include "VxSkin.h"

#include "IniValueCodec.h"
#include "profile/Profile.h"
#include "system/Processes.h"

#include <tinyxml.h>

#include <cstring>
#include <functional>

namespace vx {

namespace {

// Null on either side is no match, so a missing attribute or root name can be passed straight in.
bool isStyleName(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

} // namespace

// --- VxStyle ---

HRESULT VxStyle::SetAttribute(const char *attr, const char *value, BOOL loading)
{
    // The base class gets the first chance; the tables below see only the names it refuses.
    if (CVxObject::SetAttribute(attr, value, loading) >= 0)
        return S_OK;
    const struct {
        const char *name;
        COLORREF *field;
    } colours[] = {{"crbg", &crbg},         {"crbghover", &crbghover}, {"crtext", &crtext},     {"crhover", &crhover},
                   {"crdisabled", &crdisabled}, {"crpush", &crpush},   {"crshadow", &crshadow}};
    for (const auto &c : colours) {
        if (isStyleName(attr, c.name)) {
            *c.field = ParseColor(value);
            return S_OK;
        }
    }
    const struct {
        const char *name;
        std::uint16_t *field;
    } fonts[] = {{"font", &font}, {"hoverfont", &hoverfont}, {"pushfont", &pushfont}};
    for (const auto &f : fonts) {
        if (isStyleName(attr, f.name)) {
            *f.field = std::uint16_t(ParseHex(value, -1));
            return S_OK;
        }
    }
    const struct {
        const char *name;
        int *field;
    } numbers[] = {{"x-margin", &xMargin},
                   {"y-margin", &yMargin},
                   {"spacing", &spacing},
                   {"linespacing", &linespacing},
                   {"shadow", &shadow},
                   {"gdiplus", &gdiplus},
                   {"gdipluscalctxt", &gdipluscalctxt},
                   {"yhresizedisable", &yhresizedisable},
                   {"gditxtrndhit", &gditxtrndhit},
                   {"alphabg", &alphabg},
                   {"alphatxt", &alphatxt},
                   {"bggdiplus", &bggdiplus}};
    for (const auto &n : numbers) {
        if (isStyleName(attr, n.name)) {
            *n.field = DecimalValue(value);
            return S_OK;
        }
    }
    if (isStyleName(attr, "textmode")) {
        // DT_MODIFYSTRING is masked out because it would let DrawText write into the buffer it is
        // given, and controls pass their stored text as constant.
        textmode = ParseHex(value, -1) & ~DT_MODIFYSTRING;
    } else if (isStyleName(attr, "textmodeex")) {
        textmodeex = ParseHex(value, -1) & ~DT_MODIFYSTRING;
    } else if (isStyleName(attr, "margin")) {
        // Sets both margins at once; between this, "x-margin" and "y-margin" the last one set
        // wins.
        xMargin = yMargin = DecimalValue(value);
    } else if (isStyleName(attr, "cursor")) {
        // An unknown cursor name fails and leaves the previous cursor in place.
        if (isStyleName(value, "hand"))
            cursor = kCursorHand;
        else if (isStyleName(value, "arrow"))
            cursor = kCursorArrow;
        else
            return E_FAIL;
    } else if (isStyleName(attr, "skin")) {
        skin = value ? value : "";
    } else if (isStyleName(attr, "name")) {
        name = value ? value : "";
    } else {
        return E_FAIL;
    }
    return S_OK;
}

// --- VxStylePool ---

VxStylePool &VxStylePool::Instance()
{
    static VxStylePool pool;
    return pool;
}

// Leaves the pool with one entry, the default style under the empty name, which FindStyle falls
// back on. Pointers handed out earlier by FindStyle end here.
void VxStylePool::Clear()
{
    m_styles.clear();
    m_styles.emplace(std::string(), VxStyle());
}

bool VxStylePool::AddStylesFromText(const QByteArray &text)
{
    TiXmlDocument doc;
    ParseXmlText(&doc, text);
    if (doc.Error())
        return false;
    const TiXmlElement *root = doc.RootElement();
    // A text that parses but has another root adds nothing and still counts as success.
    if (!root || !isStyleName(root->Value(), "style"))
        return true;
    for (const TiXmlElement *e = root->FirstChildElement("class"); e; e = e->NextSiblingElement("class")) {
        const char *name = e->Attribute("name");
        // After Clear the empty name is taken, so a class with name="" is skipped and cannot
        // replace the default style.
        if (!name || m_styles.count(name))
            continue;
        VxStyle &style = m_styles[name];
        style.Load(e);
    }
    return true;
}

bool VxStylePool::LoadStyleResources()
{
    Clear();
    std::vector<QByteArray> texts;
    GetXmlResources(60001, &texts);
    bool any = false;
    // The call stands left of the || so that each text is read even after one has succeeded.
    for (const QByteArray &text : texts)
        any = AddStylesFromText(text) || any;
    return any;
}

// The pointer refers into the map, whose elements keep their address when others are added; it
// holds until Clear.
const VxStyle *VxStylePool::FindStyle(const std::string &name)
{
    auto it = m_styles.find(name);
    if (it != m_styles.end())
        return &it->second;
    // The index operator creates the default style if the pool has not been filled yet, so the
    // result is not null even then.
    return &m_styles[std::string()];
}

// --- VxString ---

VxString &VxString::Instance()
{
    static VxString table;
    return table;
}

bool VxString::AddTableFromText(const QByteArray &text)
{
    TiXmlDocument doc;
    ParseXmlText(&doc, text);
    if (doc.Error())
        return false;
    const TiXmlElement *root = doc.RootElement();
    if (!root || !isStyleName(root->Value(), "string"))
        return false;
    for (const TiXmlElement *e = root->FirstChildElement("s"); e; e = e->NextSiblingElement("s")) {
        const char *id = e->Attribute("id");
        if (!id)
            continue;
        const int n = StrToInt(id);
        if (m_table.count(n))
            continue;
        const char *t = e->GetText();
        // An element without text is stored as an empty string, which Lookup can tell from a
        // missing id.
        m_table[n] = t ? Utf8ToWide(t) : WString();
    }
    return true;
}

bool VxString::LoadTable(std::uint32_t resourceId)
{
    m_table.clear();
    // Recorded before reading, so LoadedTable names the requested table even when no text could be
    // used.
    m_loaded = resourceId;
    std::vector<QByteArray> texts;
    GetXmlResources(resourceId, &texts);
    bool any = false;
    for (const QByteArray &text : texts)
        any = AddTableFromText(text) || any;
    return any;
}

const WString *VxString::Lookup(int id) const
{
    auto it = m_table.find(id);
    return it == m_table.end() ? nullptr : &it->second;
}

namespace {

// The "%strN%" loop shared by the table and the controls: each round replaces
// the first marker and starts again from the beginning, so replaced text that
// holds markers is expanded in turn, up to a fixed number of rounds.
WString expandMarkers(WString text, const std::function<WString(int)> &entry)
{
    static const WString marker = u"%str";
    for (int round = 0; round < kMaxMarkerExpansions; ++round) {
        const std::size_t at = text.find(marker);
        if (at == WString::npos)
            break;
        // For "%str12%" at 0 the number is read from position 4 and gives 12, the closing '%' is
        // found at 6, and seven characters are replaced.
        const int n = StrToIntW(text.c_str() + at + marker.size());
        if (n <= 0)
            break;
        // The search starts behind the marker, or it would find the marker's own opening '%'.
        const std::size_t close = text.find(u'%', at + marker.size());
        if (close == WString::npos)
            break;
        text.replace(at, close - at + 1, entry(n));
    }
    return text;
}

} // namespace

// Entries are inserted raw and the loop expands them in place, so the nesting needs no recursion.
// An id that is missing gives nullopt, while a missing entry inside the text becomes empty.
std::optional<WString> VxString::Lookup(int id, bool expand) const
{
    const WString *stored = Lookup(id);
    if (!stored)
        return std::nullopt;
    if (!expand)
        return *stored;
    return expandMarkers(*stored, [this](int n) {
        const WString *t = Lookup(n);
        return t ? *t : WString();
    });
}

// Each entry arrives already expanded, with its own round limit, and is then scanned again as part
// of the text.
WString ExpandStringMarkers(const WString &text)
{
    return expandMarkers(text, [](int n) { return VxString::Instance().Lookup(n, true).value_or(WString()); });
}

// --- Table choice ---

std::uint32_t StringTableForLanguage(std::uint16_t langId)
{
    // The low ten bits are the primary language; the rest is the regional variant. 0x0407 and
    // 0x0807 both give 0x07 and so table 60016.
    switch (langId & 0x3FF) {
    case 0x04: return 60010; // Chinese
    case 0x05: return 60014; // Czech
    case 0x06: return 60015; // Danish
    case 0x07: return 60016; // German
    case 0x08: return 60017; // Greek
    case 0x0A: return 60018; // Spanish
    case 0x0B: return 60019; // Finnish
    case 0x0C: return 60020; // French
    case 0x0E: return 60022; // Hungarian
    case 0x10: return 60023; // Italian
    case 0x11: return 60012; // Japanese
    case 0x12: return 60024; // Korean
    case 0x13: return 60025; // Dutch
    case 0x14: return 60026; // Norwegian
    case 0x15: return 60027; // Polish
    case 0x16: return 60028; // Portuguese
    case 0x18: return 60029; // Romanian
    case 0x19: return 60030; // Russian
    case 0x1D: return 60031; // Swedish
    case 0x1E: return 60032; // Thai
    case 0x1F: return 60033; // Turkish
    case 0x2A: return 60034; // Vietnamese
    default: return 60011;   // English
    }
}

// Any "TryNo" but 1026 ends the choice at the single-language table 60002, before a language is
// looked at.
std::uint32_t ChooseStringTable(std::uint16_t systemLangId)
{
    const QString folder = VxResourceSettings::Instance().ProgramFolder();
    const int tryNo = fmplat::profile::GetInt(QStringLiteral("Common"), QStringLiteral("TryNo"), 0,
                                              folder + QStringLiteral("/ressrc/chs/sarnic.svr"));
    if (tryNo != 1026)
        return 60002;
    QString value;
    fmplat::profile::GetString(QStringLiteral("General"), QStringLiteral("LanguageID"), QStringLiteral("-1"), &value,
                               128, folder + QStringLiteral("/fm_user_data.ini"));
    const std::string decoded = fmcodec::DecodeIfEncoded(value.toStdString());
    const int n = StrToInt(decoded);
    // 0 to 24 cover tables 60010 to 60034, for example 3 gives 60013. The default "-1" falls
    // outside and leads to the system language.
    if (n >= 0 && n <= 24)
        return 60010 + std::uint32_t(n);
    return StringTableForLanguage(systemLangId);
}

bool LoadUiStrings()
{
    const std::uint32_t table = ChooseStringTable(fmplat::UserDefaultLangId());
    VxString &strings = VxString::Instance();
    const bool ok = strings.LoadTable(table);
    // Set must follow LoadTable, which empties the table, and it overwrites an entry 60000 from
    // the resource. Other tables keep their own.
    if (table == 60010)
        strings.Set(60000, kProductNameChinese);
    else if (table == 60002)
        strings.Set(60000, kProductNameSingle);
    return ok;
}

// Has to run before controls are loaded, because CVxWindow::Load expands the string markers once
// and stores the result.
void LoadToolkitData()
{
    VxPngPool::Instance().Clear();
    VxSkinRegistry::Instance().LoadSkinResources();
    VxStylePool::Instance().LoadStyleResources();
    LoadUiStrings();
}

} // namespace vx

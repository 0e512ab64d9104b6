/*
 * Turns XML skin descriptions into drawing objects and keeps them by name. LoadSkinResources feeds
 * each text through AddSkinsFromText to AddSkinsFromXml, where the element's tag picks the class
 * in CreateSkin and Load reads the element. FindSkin later hands out a pointer and calls Prepare,
 * which is when an image list fetches its bitmap, so drawing has to come after it. The skins
 * themselves draw with GDI, as bitmaps, stretched frames or gradients, and choose their look from
 * the state bits they are passed.
 */
#include "VxSkin.h"
#include "VxXml.h"

#include "VxImageSkin.h"
#include "VxResources.h"

#include <tinyxml.h>

#include <cstring>

namespace vx {

namespace {

// A null on either side never matches, so missing attribute values can be passed in directly.
bool is(const char *a, const char *b) { return a && b && std::strcmp(a, b) == 0; }

} // namespace

int StateToFrame(int state)
{
    // -1 has every bit set and would pass the 0x10 test below, so it must be caught first. Callers
    // read it as no frame at all.
    if (state == -1)
        return -1;
    // The order sets the priority when several bits are on: 0x03 gives frame 2, and 0x12 gives
    // frame 3.
    if (state & 0x10)
        return 3;
    if (state & 0x02)
        return 2;
    if (state & 0x01)
        return 1;
    return 0;
}

// --- imglst ---

HRESULT CVxImageSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (is(name, "src")) {
        source = value ? value : "";
    } else if (is(name, "mode")) {
        // An unknown mode is refused, and the earlier draw mode stays.
        if (is(value, "none"))
            image.drawMode = 0;
        else if (is(value, "mask"))
            image.drawMode = 1;
        else if (is(value, "alpha"))
            image.drawMode = 2;
        else
            return E_FAIL;
    } else if (is(name, "maskcolor")) {
        image.maskColour = ParseColor(value);
    } else if (is(name, "subwidth")) {
        image.frameWidth = DecimalValue(value);
    } else if (is(name, "stretch-x")) {
        stretchWidth = DecimalValue(value);
    } else if (is(name, "stretch-y")) {
        stretchHeight = DecimalValue(value);
    } else {
        return E_FAIL;
    }
    return S_OK;
}

bool CVxImageSkin::Prepare()
{
    // The lookup runs once, even if it finds no bitmap. The source text must hold the resource
    // number by then, because a later change to it isn't picked up.
    if (!prepared) {
        image.bitmap = VxBmpPool::Instance().Get(StrToInt(source));
        prepared = true;
    }
    return true;
}

void CVxImageSkin::Draw(HDC dc, const RECT &rect, int state)
{
    if (!prepared)
        return;
    // Both stretch values must be set for the fixed target size to apply; one alone falls through
    // to the plain draw.
    if (stretchWidth != 0 && stretchHeight != 0) {
        // Without a frame width there is no way to cut out a single frame, so only state -1, which
        // takes the whole bitmap, can still be stretched.
        if (!image.bitmap || (image.frameWidth == 0 && state != -1))
            return;
        int bw = 0, bh = 0;
        image.GetSize(&bw, &bh);
        SetStretchBltMode(dc, COLORONCOLOR);
        const int sw = state == -1 ? bw : image.frameWidth;
        image.StretchPart(dc, rect.left, rect.top, stretchWidth, stretchHeight, 0, 0, sw, bh, state);
    } else {
        image.Draw(dc, rect.left, rect.top, state);
    }
}

SIZE CVxImageSkin::GetSkinSize(SIZE *out)
{
    SIZE s;
    // A fixed stretch size wins over the bitmap. Otherwise the size is that of one frame: a bitmap
    // of 80 x 20 with subwidth 20 reports 20 x 20.
    if (stretchWidth != 0 && stretchHeight != 0) {
        s.cx = stretchWidth;
        s.cy = stretchHeight;
    } else {
        int bw = 0, bh = 0;
        if (image.GetSize(&bw, &bh)) {
            s.cx = image.frameWidth ? image.frameWidth : bw;
            s.cy = bh;
        }
    }
    if (out)
        *out = s;
    return s;
}

// --- imgframe ---

namespace {

// "part": which borders are drawn (top, bottom, left, right).
struct PartBorders {
    const char *name;
    bool top, bottom, left, right;
};
// m_part holds an index into this table, so its order matters to stored values. The open sides let
// pieces join: "top", "middle" and "bottom" stacked up make one closed frame, as do "left",
// "center" and "right" in a row.
constexpr PartBorders kParts[] = {{"all", true, true, true, true},      {"top", true, false, true, true},
                                  {"middle", false, false, true, true}, {"bottom", false, true, true, true},
                                  {"left", true, true, true, false},    {"center", true, true, false, false},
                                  {"right", true, true, false, true}};

} // namespace

HRESULT CVxImageBasedSkin::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // Names are offered to the common base, then to the inner image, then matched against "left";
    // a derived skin sees only what is left over. It therefore can't take over a name such as
    // "src".
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (m_image.SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (is(name, "left")) {
        m_left = DecimalValue(value);
        return S_OK;
    }
    return SetOwnAttribute(name, value);
}

HRESULT CVxSkinImgFrame::SetOwnAttribute(const char *name, const char *value)
{
    if (is(name, "top")) {
        m_top = DecimalValue(value);
    } else if (is(name, "crbg")) {
        m_background = ParseColor(value);
    } else if (is(name, "part")) {
        // The position of the matching row is what gets stored. An unknown name is refused and
        // leaves m_part alone.
        for (int i = 0; i < int(std::size(kParts)); ++i) {
            if (is(value, kParts[i].name)) {
                m_part = i;
                return S_OK;
            }
        }
        return E_FAIL;
    } else {
        return E_FAIL;
    }
    return S_OK;
}

void CVxSkinImgFrame::Draw(HDC dc, const RECT &rect, int)
{
    const CVxImage &img = m_image.image;
    int W = 0, H = 0;
    if (!m_prepared || !img.GetSize(&W, &H))
        return;
    // The image is split as L + 1 + R across and T + 1 + B down, with the single pixel between the
    // borders serving as the stretchable strip. An image 21 wide with L = 10 gives R = 10.
    const int L = m_left, T = m_top, R = W - L - 1, B = H - T - 1;
    const PartBorders &p = kParts[m_part];
    // This becomes the area inside the borders. On a side without a border it keeps the outer
    // edge, so the neighbouring strips run right up to it.
    RECT in = rect;
    if (p.left)
        in.left += L;
    if (p.top)
        in.top += T;
    if (p.right)
        in.right -= R;
    if (p.bottom)
        in.bottom -= B;
    // Corners are copied at their own size, and only where both adjoining borders are drawn.
    if (p.top && p.left)
        img.DrawPart(dc, rect.left, rect.top, L, T, 0, 0, -1);
    if (p.top && p.right)
        img.DrawPart(dc, in.right, rect.top, R, T, L + 1, 0, -1);
    if (p.bottom && p.left)
        img.DrawPart(dc, rect.left, in.bottom, L, B, 0, T + 1, -1);
    if (p.bottom && p.right)
        img.DrawPart(dc, in.right, in.bottom, R, B, L + 1, T + 1, -1);
    // Each edge is stretched from a strip one pixel thick, taken at L or T in the image.
    if (p.top)
        img.StretchPart(dc, in.left, rect.top, in.right - in.left, T, L, 0, 1, T, -1);
    if (p.left)
        img.StretchPart(dc, rect.left, in.top, L, in.bottom - in.top, 0, T, L, 1, -1);
    if (p.bottom)
        img.StretchPart(dc, in.left, rect.bottom - B, in.right - in.left, B, L, T + 1, 1, B, -1);
    if (p.right)
        img.StretchPart(dc, in.right, in.top, R, in.bottom - in.top, L + 1, T, R, 1, -1);
    // The centre never comes from the image. Without a background colour it keeps what was already
    // in the DC.
    if (m_background != CLR_INVALID) {
        HBRUSH brush = CreateSolidBrush(m_background);
        FillRect(dc, &in, brush);
        DeleteObject(brush);
    }
}

// --- imghorzex ---

HRESULT CVxSkinImgHorzExtend::SetOwnAttribute(const char *, const char *) { return E_FAIL; }

SIZE CVxSkinImgHorzExtend::GetSkinSize(SIZE *out)
{
    SIZE s;
    int bw = 0, bh = 0;
    if (m_image.image.GetSize(&bw, &bh))
        s.cy = bh;
    if (out)
        *out = s;
    return s;
}

void CVxSkinImgHorzExtend::Draw(HDC dc, const RECT &rect, int state)
{
    const CVxImage &img = m_image.image;
    int W = 0, H = 0;
    if (!m_prepared || !img.GetSize(&W, &H))
        return;
    // With no frame width the whole bitmap counts as one frame.
    const int F = img.frameWidth > 0 ? img.frameWidth : W;
    // Draws a left cap, a stretched column and a right cap. With frames 30 wide and m_left 10,
    // state 0x01 starts at 30: the left cap is 30 to 40, column 40 is stretched and the right cap
    // is 41 to 60. On a target 200 wide that makes 10 + 171 + 19.
    const int L = m_left;
    const int frame = StateToFrame(state);
    const int origin = frame == -1 ? 0 : frame * F;
    RECT r = rect;
    // A target narrower than the whole bitmap is widened to the right, so the drawing can pass the
    // rect's edge: a 60 wide rect and a 90 wide bitmap draw 90 wide.
    if (r.right - r.left < W)
        r.right = r.left + W;
    // Sources are given within the frame; the frame's origin is added here so
    // a bitmap without frames (subwidth 0) is still drawn.
    img.DrawPart(dc, r.left, r.top, L, H, origin, 0, -1);
    img.DrawPart(dc, r.right - (F - L - 1), r.top, F - L - 1, H, origin + L + 1, 0, -1);
    img.StretchPart(dc, r.left + L, r.top, (r.right - r.left) - F + 1, H, origin + L, 0, 1, H, -1);
}

// --- button ---

HRESULT CVxSkinButton::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    struct Entry {
        const char *name;
        COLORREF *field;
    };
    // Each row ties an attribute name to the field it fills, so a further colour needs just a row
    // here.
    const Entry colours[] = {{"bg", &m_bg},         {"border", &m_border},        {"bgup", &m_up},
                             {"bgdown", &m_down},   {"bguphover", &m_upHover},    {"bgdownhover", &m_downHover},
                             {"bguppush", &m_upPush}, {"bgdownpush", &m_downPush}};
    for (const Entry &e : colours) {
        if (is(name, e.name)) {
            *e.field = ParseColor(value);
            return S_OK;
        }
    }
    if (is(name, "useborder")) {
        m_useBorder = DecimalValue(value);
        return S_OK;
    }
    return E_FAIL;
}

void FillGradient(HDC dc, const RECT &rect, COLORREF first, COLORREF second, bool vertical)
{
    // The two vertices are opposite corners, with the first colour at the top or left. GDI wants
    // 16-bit channels, so each byte moves up by 8 bits and 0x80 becomes 0x8000.
    TRIVERTEX v[2];
    v[0].x = rect.left;
    v[0].y = rect.top;
    v[0].Red = COLOR16(GetRValue(first) << 8);
    v[0].Green = COLOR16(GetGValue(first) << 8);
    v[0].Blue = COLOR16(GetBValue(first) << 8);
    v[1].x = rect.right;
    v[1].y = rect.bottom;
    v[1].Red = COLOR16(GetRValue(second) << 8);
    v[1].Green = COLOR16(GetGValue(second) << 8);
    v[1].Blue = COLOR16(GetBValue(second) << 8);
    // Opaque: a gradient drawn into a layered window's buffer must show.
    v[0].Alpha = v[1].Alpha = 0xFF00;
    // These are indexes into the vertex array, not coordinates.
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, v, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void CVxSkinButton::Draw(HDC dc, const RECT &rect, int state)
{
    HBRUSH bg = CreateSolidBrush(m_bg);
    FillRect(dc, &rect, bg);
    DeleteObject(bg);
    RECT g = rect;
    // The border is one pixel wide and the gradient is set in by two, which leaves a one-pixel
    // ring of m_bg between them.
    if (m_useBorder) {
        g.left += 2;
        g.top += 2;
        g.right -= 2;
        g.bottom -= 2;
    }
    // With bit 0x10 set only the plain background shows, and state -1 has that bit too. Below,
    // 0x02 wins over 0x01, the same priority as in StateToFrame.
    if (!(state & 0x10)) {
        if (state & 0x02)
            FillGradient(dc, g, m_upPush, m_downPush, true);
        else if (state & 0x01)
            FillGradient(dc, g, m_upHover, m_downHover, true);
        else
            FillGradient(dc, g, m_up, m_down, true);
    }
    if (m_useBorder) {
        HPEN pen = CreatePen(PS_SOLID, 1, m_border);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        // Rectangle also fills its inside with the current brush; the null brush keeps the
        // gradient visible.
        HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
        SelectObject(dc, oldBrush);
        SelectObject(dc, oldPen);
        DeleteObject(pen);
    }
}

// --- gradation ---

HRESULT CVxSkinGradation::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxSkinBase::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (is(name, "from")) {
        m_from = ParseColor(value);
    } else if (is(name, "to")) {
        m_to = ParseColor(value);
    } else if (is(name, "size")) {
        m_size = DecimalValue(value);
    } else if (is(name, "direction")) {
        // An unknown direction is refused and the earlier one stays.
        if (is(value, "horz"))
            m_vertical = false;
        else if (is(value, "vert"))
            m_vertical = true;
        else
            return E_FAIL;
    } else {
        return E_FAIL;
    }
    return S_OK;
}

void CVxSkinGradation::Draw(HDC dc, const RECT &rect, int)
{
    // m_size may be larger than the rect, and the clip keeps the gradient from running outside it.
    // RestoreDC takes the clip away again.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    // The end colour is laid down first, so a short gradient runs on without a seam: in a rect 100
    // high with m_size 30, the fade takes 30 rows and the other 70 are solid m_to.
    HBRUSH brush = CreateSolidBrush(m_to);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    RECT g = rect;
    // A size of zero or less spreads the gradient over the whole rect.
    if (m_size > 0) {
        if (m_vertical)
            g.bottom = g.top + m_size;
        else
            g.right = g.left + m_size;
    }
    FillGradient(dc, g, m_from, m_to, m_vertical);
    RestoreDC(dc, saved);
}

// --- registry ---

VxSkinRegistry &VxSkinRegistry::Instance()
{
    static VxSkinRegistry registry;
    return registry;
}

namespace {

// Gives every skin class a maker with the same signature, so that a table can hold them as plain
// function pointers.
template <typename Kind> std::unique_ptr<CVxSkinBase> makeSkin() { return std::make_unique<Kind>(); }

} // namespace

std::unique_ptr<CVxSkinBase> VxSkinRegistry::CreateSkin(const char *tag)
{
    static const struct {
        const char *tag;
        std::unique_ptr<CVxSkinBase> (*make)();
    } kinds[] = {{"imglst", makeSkin<CVxImageSkin>},       {"imgframe", makeSkin<CVxSkinImgFrame>},
                 {"button", makeSkin<CVxSkinButton>},      {"imghorzex", makeSkin<CVxSkinImgHorzExtend>},
                 {"gradation", makeSkin<CVxSkinGradation>}, {"png", makeSkin<CVxPngSkin>},
                 {"jpg", makeSkin<CVxJpgSkin>},            {"skinpng", makeSkin<CVxNormalPngSkin>},
                 {"skinjpg", makeSkin<CVxNormalJPGSkin>}};
    // Tags are compared exactly, including case. An unknown tag gives null, which the XML reader
    // skips.
    for (const auto &kind : kinds)
        if (is(tag, kind.tag))
            return kind.make();
    return nullptr;
}

void VxSkinRegistry::AddSkinsFromXml(const TiXmlElement *root)
{
    if (!root || !is(root->Value(), "skins"))
        return;
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char *name = e->Attribute("name");
        // The first skin with a name wins, so the order in which texts are added matters. Elements
        // without a name are passed over.
        if (!name || m_skins.count(name))
            continue;
        std::unique_ptr<CVxSkinBase> skin = CreateSkin(e->Value());
        if (!skin)
            continue;
        skin->Load(e);
        m_skins.emplace(name, std::move(skin));
    }
}

bool VxSkinRegistry::AddSkinsFromText(const QByteArray &text)
{
    TiXmlDocument doc;
    ParseXmlText(&doc, text);
    // True means that the text could be parsed, not that it held a skin: a root other than "skins"
    // adds nothing and still counts as success.
    if (doc.Error())
        return false;
    AddSkinsFromXml(doc.RootElement());
    return true;
}

bool VxSkinRegistry::LoadSkinResources()
{
    // The map owns the skins, so this destroys them and ends the life of pointers that FindSkin
    // gave out earlier.
    m_skins.clear();
    std::vector<QByteArray> texts;
    GetXmlResources(60000, &texts);
    // The result is true if at least one text parsed. The call stands left of the || so that it
    // still runs for later texts once the flag is set.
    bool any = false;
    for (const QByteArray &text : texts)
        any = AddSkinsFromText(text) || any;
    return any;
}

CVxSkinBase *VxSkinRegistry::FindSkin(const std::string &name)
{
    auto it = m_skins.find(name);
    if (it == m_skins.end())
        return nullptr;
    // Called on each lookup, but an image list does its loading only the first time. The pointer
    // returned stays owned by the registry, so callers must not delete it.
    it->second->Prepare();
    return it->second.get();
}

} // namespace vx

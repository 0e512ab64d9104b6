/*
 * Gives the picture and progress controls their attributes, their measured size and their
 * painting. An attribute goes to the base class first and to the control's own fields only when
 * the base refuses it. ProcessMessage then works from those fields: WM_PAINT brings the HDC in
 * wParam, WM_NCCALCSIZE, where a control handles it, brings a SIZE pointer in lParam, and other
 * messages go to the base class. Skins are kept by name and looked up at each use, while pictures
 * in memory are reached by number through one process-wide table that owned and borrowed images
 * share.
 */
#include "VxControls.h"

#include "VxDpi.h"
#include "VxSkin.h"

#include <algorithm>
#include <cstring>

namespace vx {

namespace attr {

// Stops at the first entry whose name matches. False means that no field was touched, so a caller
// can go on to other names or return E_FAIL.
bool SetInt(std::initializer_list<Int> table, const char *name, const char *value)
{
    for (const Int &a : table)
        if (Is(name, a.name)) {
            *a.field = StrToInt(Text(value));
            return true;
        }
    return false;
}

// Callers keep the name and not the pointer, and test the result for null before each use; an
// empty name never reaches the registry.
CVxSkinBase *Skin(const std::string &name) { return name.empty() ? nullptr : VxSkinRegistry::Instance().FindSkin(name); }

} // namespace attr

using attr::Is;
using attr::Text;
using attr::SetInt;
using attr::Skin;

// Empty fields are dropped, not read as zero, so later values move up: "10,,20" gives {10, 20}.
// Reading stops as soon as max values are stored, and the rest of the text is ignored.
std::vector<int> ParseIntList(const char *value, std::size_t max)
{
    std::vector<int> out;
    const std::string all = Text(value);
    std::size_t start = 0;
    // start may equal the length, after a trailing comma or for an empty text; that pass finds an
    // empty field, adds nothing and ends the loop.
    while (start <= all.size() && out.size() < max) {
        std::size_t comma = all.find(',', start);
        if (comma == std::string::npos)
            comma = all.size();
        if (comma > start)
            out.push_back(StrToInt(all.substr(start, comma - start)));
        start = comma + 1;
    }
    return out;
}

// --- Image table ---

VxImageTable &VxImageTable::Instance()
{
    static VxImageTable *table = new VxImageTable; // lives as long as the process
    return *table;
}

void VxImageTable::Adopt(int id, std::unique_ptr<plus::Bitmap> image)
{
    // The raw pointer is taken before the move, which leaves image empty. An image the entry owned
    // until now is destroyed by the assignment, so pointers that Find gave out for this id end
    // there.
    Entry &e = m_entries[id];
    e.image = image.get();
    e.owned = std::move(image);
}

// The table only borrows this image: the lender must keep it alive for as long as Find can return
// it. An image owned under the same id is destroyed first.
void VxImageTable::Lend(int id, const plus::Bitmap *image)
{
    Entry &e = m_entries[id];
    e.owned.reset();
    e.image = image;
}

const plus::Bitmap *VxImageTable::Find(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : it->second.image;
}

// False for an unknown id, for a lent image and for an adopted null pointer, since only a non-null
// owned pointer counts.
bool VxImageTable::Owns(int id) const
{
    auto it = m_entries.find(id);
    return it != m_entries.end() && it->second.owned;
}

bool VxImageTable::Release(int id)
{
    // Only owned images can be released here. A lent entry stays in the table and the result is
    // false.
    if (!Owns(id))
        return false;
    m_entries.erase(id);
    return true;
}

// --- img ---

CVxImageWnd::~CVxImageWnd()
{
    // The registry was given this object's pointer, so it has to be taken out before the object
    // goes.
    if (m_inGroup)
        VxWindowRegistry::Instance().RemoveFromGroup(this, m_group);
}

BOOL CVxImageWnd::Load(const TiXmlElement *element)
{
    const BOOL ok = CVxWindow::Load(element);
    // Joins after the base class has loaded the element, whether or not that succeeded. m_inGroup
    // prevents a second entry when Load runs again and tells the destructor that there is
    // something to remove.
    if (!m_group.empty() && !m_inGroup) {
        VxWindowRegistry::Instance().AddToGroup(this, m_group);
        m_inGroup = true;
    }
    return ok;
}

HRESULT CVxImageWnd::SetAttribute(const char *name, const char *value, BOOL loading)
{
    // A name the base class accepts ends here, so a field below is reached only by names the base
    // refuses with a negative result.
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (SetInt({{"ico_top", &m_icoTop},     {"caption_top", &m_captionTop}, {"sub", &m_sub},
                            {"cliptype", &m_clipType},  {"alpha", &m_alpha},            {"use_pos_size", &m_usePosSize}}, name, value))
        return S_OK;
    const struct {
        const char *name;
        std::string *field;
    } strings[] = {{"skin", &m_skin}, {"ico", &m_ico}, {"group", &m_group}, {"mask", &m_mask}};
    for (const auto &s : strings)
        if (Is(name, s.name)) {
            *s.field = Text(value);
            return S_OK;
        }
    if (Is(name, "caption")) {
        m_caption = Utf8ToWide(Text(value));
        return S_OK;
    }
    if (Is(name, "clipparam")) {
        m_clipParam = ParseIntList(value, 20);
        return S_OK;
    }
    return E_FAIL;
}

// m_clipType picks the way to draw: below 1 the whole skin with its sub-image, 3 the skin on three
// given points, 1 a pie-shaped clip and 2 a rectangular one. The alpha value has an effect only on
// the clipped path through Graphics.
void CVxImageWnd::PaintImage(HDC dc)
{
    CVxSkinBase *skin = Skin(m_skin);
    if (!skin)
        return;
    const RECT &r = m_rect;
    // Numbers missing from clipparam count as 0, so a short list never reads past the end of the
    // vector.
    auto p = [&](std::size_t i) { return i < m_clipParam.size() ? m_clipParam[i] : 0; };
    const RECT source{0, 0, r.width(), r.height()};
    if (m_clipType < 1) {
        skin->DrawEx(dc, r, m_sub, DpiAware(), 255);
    } else if (m_clipType == 3) {
        // The pairs are offsets from the control's upper left corner. With m_rect at (100, 50) and
        // "5,0,60,10,0,40" the points are (105, 50), (160, 60) and (100, 90).
        const POINT points[3] = {{r.left + p(0), r.top + p(1)}, {r.left + p(2), r.top + p(3)}, {r.left + p(4), r.top + p(5)}};
        skin->DrawPoints(dc, points, source);
    } else {
        plus::GraphicsPath path;
        if (m_clipType == 1) {
            // The first four numbers are the offset and the size of the ellipse's box, the last
            // two the start and sweep angles.
            path.AddPie(plus::RectF{qreal(r.left + p(0)), qreal(r.top + p(1)), qreal(p(2)), qreal(p(3))}, p(4), p(5));
            path.CloseFigure();
        } else if (m_clipType == 2) {
            path.AddRectangle(plus::RectF{qreal(r.left + p(0)), qreal(r.top + p(1)), qreal(p(2)), qreal(p(3))});
            path.CloseFigure();
        }
        plus::Graphics g(dc);
        g.SetSmoothingMode(plus::SmoothingModeHighQuality);
        g.SetClip(path);
        plus::ImageAttributes attributes;
        // m_alpha is a percentage: 50 puts 0.5 in the alpha cell of the matrix and 0 makes the
        // image vanish. A negative value means no matrix at all.
        if (m_alpha >= 0) {
            plus::ColorMatrix m;
            m.m[3][3] = float(m_alpha) / 100.0f;
            attributes.SetColorMatrix(&m);
        }
        skin->DrawGdiplus(&g, r, source, m_alpha >= 0 ? &attributes : nullptr);
    }
}

// The base class's size stands unless the skin supplies a better one. Each non-zero skin dimension
// replaces its own side, scaled: a skin of 16 by 0 changes only the width. The result is 0 when
// the skin was not consulted, which includes use_pos_size.
LRESULT CVxImageWnd::CalcImageSize(WPARAM wParam, SIZE *size)
{
    OnCalcSize(wParam, size);
    CVxSkinBase *skin = Skin(m_skin);
    if (!skin || m_usePosSize || !size)
        return 0;
    SIZE s;
    skin->GetSkinSize(&s);
    if (s.cx)
        size->cx = ScaleValue(s.cx);
    if (s.cy)
        size->cy = ScaleValue(s.cy);
    return 1;
}

BOOL CVxImageWnd::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        PaintImage(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        m_handled = 1;
        const LRESULT r = CalcImageSize(wParam, reinterpret_cast<SIZE *>(lParam));
        if (result)
            *result = r;
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

// --- imgbg and scrollimg: an exact "cx" x "cy" size ---

namespace {

// Writes cx and cy as they were given, without ScaleValue, over whatever the base class worked
// out. The result is true even for a null size, because callers return it as "message handled".
bool ExactSize(LPARAM lParam, int cx, int cy)
{
    SIZE *size = reinterpret_cast<SIZE *>(lParam);
    if (size) {
        size->cx = cx;
        size->cy = cy;
    }
    return true;
}

} // namespace

HRESULT CVxImageBg::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin")) {
        m_skin = Text(value);
        return S_OK;
    }
    return SetInt({{"fill", &m_fill}, {"cx", &m_cx}, {"cy", &m_cy}}, name, value) ? S_OK : E_FAIL;
}

BOOL CVxImageBg::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        // Without the fill attribute, or without a skin, nothing is drawn, but the message still
        // counts as handled.
        if (m_fill)
            if (CVxSkinBase *skin = Skin(m_skin))
                skin->Tile(reinterpret_cast<HDC>(wParam), m_rect);
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        return ExactSize(lParam, m_cx, m_cy);
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

HRESULT CVxImageScroll::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "skin")) {
        m_skin = Text(value);
        return S_OK;
    }
    return SetInt({{"hscroll", &m_hscroll}, {"vscroll", &m_vscroll}, {"cx", &m_cx},
                            {"cy", &m_cy},           {"hpos", &m_hpos},       {"vpos", &m_vpos}}, name, value) ? S_OK : E_FAIL;
}

// Paints a window of the control's size cut out of a larger skin. hscroll wins when both
// directions are set; with neither, the source stays empty and nothing is drawn.
BOOL CVxImageScroll::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        CVxSkinBase *skin = Skin(m_skin);
        if (!skin)
            return 1;
        SIZE s;
        skin->GetSkinSize(&s);
        const int w = m_rect.width(), h = m_rect.height();
        RECT source{0, 0, 0, 0};
        if (m_hscroll)
            source = RECT{m_hpos, 0, m_hpos + w, h};
        else if (m_vscroll)
            source = RECT{0, s.cy - m_vpos - h, w, s.cy - m_vpos};
        if (source.width() > 0 && source.height() > 0)
            skin->DrawPart(reinterpret_cast<HDC>(wParam), m_rect, source);
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        return ExactSize(lParam, m_cx, m_cy);
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

// --- memimage ---

HRESULT CVxMemoryImage::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    return SetInt({{"mempointer", &m_imageId}, {"adaptwindow", &m_adaptWindow}}, name, value) ? S_OK : E_FAIL;
}

// Fits the scaled image into the control, centred and with its proportions kept, but never
// enlarges it. In a 100 by 100 control at scale 1, an image of 400 by 200 becomes 100 by 50 with
// 25 free above and below, while one of 40 by 20 keeps its size.
RECT CVxMemoryImage::FittedRect(int iw, int ih)
{
    const int w = ScaleValue(iw), h = ScaleValue(ih);
    const int cw = m_rect.width(), ch = m_rect.height();
    // Keeps zero heights out of the divisions below; the empty rectangle lies at the control's
    // corner.
    if (w <= 0 || h <= 0 || cw <= 0 || ch <= 0)
        return RECT{m_rect.left, m_rect.top, m_rect.left, m_rect.top};
    const double ratio = double(w) / double(h);
    int fw, fh;
    // An image wider in proportion than the control is limited by the width, any other by the
    // height; the second side follows from the ratio.
    if (ratio > double(cw) / double(ch)) {
        fw = std::min(cw, w);
        fh = int(fw / ratio);
    } else {
        fh = std::min(ch, h);
        fw = int(fh * ratio);
    }
    const int x = m_rect.left + (cw - fw) / 2, y = m_rect.top + (ch - fh) / 2;
    return RECT{x, y, x + fw, y + fh};
}

BOOL CVxMemoryImage::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    // Looked up at every paint, so an image replaced or released under this id takes effect at the
    // next one. Id 0 stands for no image.
    const plus::Bitmap *image = m_imageId ? VxImageTable::Instance().Find(m_imageId) : nullptr;
    if (!image)
        return 1;
    const int iw = int(image->GetWidth()), ih = int(image->GetHeight());
    const RECT target = m_adaptWindow ? FittedRect(iw, ih) : m_rect;
    plus::Graphics g(reinterpret_cast<HDC>(wParam));
    g.DrawImage(image, plus::RectF{qreal(target.left), qreal(target.top), qreal(target.width()), qreal(target.height())},
                0, 0, iw, ih);
    return 1;
}

// --- storageimage ---

HRESULT CVxStorageImage::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "filepath")) {
        m_path = Utf8ToWide(Text(value));
        return S_OK;
    }
    return SetInt({{"subwidth", &m_subWidth}, {"sub", &m_sub}}, name, value) ? S_OK : E_FAIL;
}

// Reads the file anew at each paint, so nothing is kept between paints and a changed file shows at
// the next one. A missing or unreadable file draws nothing.
void CVxStorageImage::PaintFile(HDC dc, const plus::ImageAttributes *attributes)
{
    if (m_path.empty())
        return;
    std::unique_ptr<plus::Bitmap> image = plus::Bitmap::FromFile(ToQString(m_path));
    if (!image || image->GetWidth() == 0)
        return;
    const int iw = int(image->GetWidth()), ih = int(image->GetHeight());
    // Only whole frames count: a picture 100 wide with subwidth 30 has 3, and the last 10 columns
    // are never shown. With fewer than two frames the full picture is drawn and m_sub is ignored.
    const int frames = m_subWidth > 0 ? iw / m_subWidth : 0;
    const plus::RectF dest{qreal(m_rect.left), qreal(m_rect.top), qreal(m_rect.width()), qreal(m_rect.height())};
    plus::Graphics g(dc);
    if (frames < 2) {
        g.DrawImage(image.get(), dest, 0, 0, iw, ih, attributes);
    } else {
        // Wraps in both directions, since the C++ remainder keeps the sign: of 3 frames, sub 4
        // selects frame 1 and sub -1 selects frame 2.
        const int frame = ((m_sub % frames) + frames) % frames;
        g.DrawImage(image.get(), dest, qreal(frame * m_subWidth), 0, m_subWidth, ih, attributes);
    }
}

BOOL CVxStorageImage::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message != fmwin::WM_PAINT)
        return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
    m_handled = 1;
    PaintFile(reinterpret_cast<HDC>(wParam), nullptr);
    return 1;
}

// --- progress ---

namespace {
constexpr COLORREF kTrackPen = RGB(0x70, 0x70, 0x70);
constexpr COLORREF kFill = RGB(0x42, 0x61, 0x90);

// The outline is drawn with the pen currently selected in the DC, which PaintBar sets up. The fill
// brush is passed to FillRect and never selected, so it can be deleted at once.
void RoundBar(HDC dc, const RECT &r, bool fill)
{
    RoundRect(dc, r.left, r.top, r.right, r.bottom, 2, 2);
    if (fill && r.width() > 0 && r.height() > 0) {
        HBRUSH brush = CreateSolidBrush(kFill);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
}
} // namespace

HRESULT CVxProgress::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxWindow::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "bgskin") || Is(name, "posskin")) {
        (Is(name, "bgskin") ? m_bgSkin : m_posSkin) = Text(value);
        return S_OK;
    }
    return SetInt({{"skinposx", &m_skinPosX}, {"min", &m_min},           {"max", &m_max},
                            {"value", &m_value},       {"showpercent", &m_showPercent}, {"progressbar", &m_progressBar}}, name, value) ? S_OK : E_FAIL;
}

WString CVxProgress::PercentText(int percent) const { return Utf8ToWide(std::to_string(percent) + "%"); }

WString CVxProgressEx::PercentText(int percent) const { return CVxProgress::PercentText(percent) + m_extendText; }

// Centres a band of height ph: in a control 20 high, ph 8 leaves 6 above and below. The inset is
// capped at half the width so that the left edge cannot pass the right one.
RECT CVxProgress::SkinBand(int ph) const
{
    const int inset = std::min(m_rect.width() / 2, m_skinPosX);
    const int v = (m_rect.height() - ph) / 2;
    return RECT{m_rect.left + inset, m_rect.top + v, m_rect.right - inset, m_rect.bottom - v};
}

RECT CVxProgress::DefaultFill() const
{
    return RECT{m_rect.left + 2, m_rect.top + 2, m_rect.right - 2, m_rect.bottom - 2};
}

// The inset is not capped here; beyond half the width the band's width turns negative, and
// PaintBar draws no fill for it.
RECT CVxProgressEx::SkinBand(int ph) const
{
    const int v = (m_rect.height() - ph) / 2;
    return RECT{m_rect.left + m_posImgLeft, m_rect.top + v, m_rect.right - m_posImgLeft, m_rect.bottom - v};
}

RECT CVxProgressEx::DefaultFill() const
{
    return RECT{m_rect.left + m_posImgLeft, m_rect.top + 2, m_rect.right - m_posImgLeft, m_rect.bottom - 2};
}

HRESULT CVxProgressEx::SetAttribute(const char *name, const char *value, BOOL loading)
{
    if (CVxProgress::SetAttribute(name, value, loading) >= 0)
        return S_OK;
    if (Is(name, "extendtext")) {
        m_extendText = Utf8ToWide(Text(value));
        return S_OK;
    }
    if (Is(name, "posimg_left")) {
        m_posImgLeft = StrToInt(Text(value));
        return S_OK;
    }
    return E_FAIL;
}

// Draws in layers: background, percent text, bar, then the text again in the background colour but
// clipped to the filled part. The text thus stays readable where the bar has covered its first
// copy.
void CVxProgress::PaintBar(HDC dc)
{
    VxTextPaintContext ctx;
    BeginTextPaint(dc, &ctx);
    HPEN pen = CreatePen(0, 1, kTrackPen);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    if (CVxSkinBase *bg = Skin(m_bgSkin))
        bg->Draw(dc, m_rect, 0);
    else
        RoundBar(dc, m_rect, false);
    double ratio = 0;
    // Equal bounds leave the ratio at 0 and avoid a division by zero. Reversed bounds are swapped
    // first because std::clamp needs them in order; the swap and the clamped value are stored in
    // the control. With 0, 200 and value 50 the ratio is 0.25.
    if (m_max != m_min) {
        if (m_max < m_min)
            std::swap(m_max, m_min);
        m_value = std::clamp(m_value, m_min, m_max);
        ratio = double(m_value - m_min) / double(m_max - m_min);
    }
    const WString percent = PercentText(int(ratio * 100));
    RECT textRect = m_rect;
    const UINT textFormat = DT_SINGLELINE | DT_VCENTER | DT_CENTER;
    if (m_showPercent)
        DrawTextW(dc, percent.c_str(), int(percent.size()), &textRect, textFormat);
    RECT filled = m_rect;
    // The running block moves one step per paint, so its speed depends on how often the control is
    // repainted. With m_rect from 0 to 100 it starts at 2, grows to 2..42 in four paints and then
    // moves on by 10. Once the right end has reached 100 it is held there while the left end
    // catches up, and then the block starts over.
    if (m_progressBar) {
        if (m_restart || m_block.left >= m_rect.right) {
            m_block = RECT{m_rect.left + 2, m_rect.top + 2, m_rect.left + 2, m_rect.bottom - 2};
            m_blockStart = m_block.left;
            m_restart = false;
        }
        if (m_block.right <= m_blockStart + 30) {
            m_block.right += 10;
        } else if (m_block.right > 30 && m_block.right < m_rect.right) {
            m_block.left += 10;
            m_block.right += 10;
        } else {
            m_block.right = m_rect.right;
            m_block.left += 10;
        }
        RoundBar(dc, m_block, true);
    } else if (CVxSkinBase *pos = Skin(m_posSkin)) {
        SIZE s;
        pos->GetSkinSize(&s);
        filled = SkinBand(s.cy);
        filled.right = filled.left + LONG(filled.width() * ratio);
        // An empty band draws nothing: a skin asked for zero width would
        // still paint its edge pieces as a mark at the left end.
        if (filled.width() > 0)
            pos->Draw(dc, filled, 0);
    } else {
        filled = DefaultFill();
        filled.right = filled.left + LONG(filled.width() * ratio);
        if (filled.width() > 0)
            RoundBar(dc, filled, true);
    }
    // The old pen goes back first, because a GDI object must not be deleted while a DC has it
    // selected.
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    // Uses the same rectangle and format as the first text, so the glyphs fall exactly on each
    // other. SaveDC and RestoreDC confine the clip to this step.
    if (m_showPercent && filled.width() > 0) {
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, filled.left, filled.top, filled.right, filled.bottom);
        // The control's own background colour comes first, then that of its style, then white when
        // neither is set.
        COLORREF bg = m_crbg != CLR_INVALID ? m_crbg : Style()->crbg;
        if (bg == CLR_INVALID)
            bg = RGB(0xFF, 0xFF, 0xFF);
        const COLORREF old = SetTextColor(dc, bg);
        textRect = m_rect;
        DrawTextW(dc, percent.c_str(), int(percent.size()), &textRect, textFormat);
        SetTextColor(dc, old);
        RestoreDC(dc, saved);
    }
    EndTextPaint(dc, &ctx);
}

BOOL CVxProgress::ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result)
{
    if (message == fmwin::WM_PAINT) {
        m_handled = 1;
        PaintBar(reinterpret_cast<HDC>(wParam));
        return 1;
    }
    if (message == fmwin::WM_NCCALCSIZE) {
        CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
        SIZE *size = reinterpret_cast<SIZE *>(lParam);
        // Only the height follows the background skin; the width, and without a skin the height
        // too, stay as the base class set them.
        if (CVxSkinBase *bg = Skin(m_bgSkin); bg && size) {
            SIZE s;
            bg->GetSkinSize(&s);
            size->cy = ScaleValue(s.cy); // the skin's frame at the control's scale, as every skin-sized control
        }
        return 1;
    }
    return CVxWindow::ProcessMessage(host, message, wParam, lParam, result);
}

} // namespace vx

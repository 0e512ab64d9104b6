/*
 * Draws GDI-style calls in software onto QImage pixels. A call takes a device context, finds its
 * surface (an external image or the selected bitmap), moves logical coordinates by the viewport
 * origin and touches just the pixels that Dc::drawable() leaves after clipping. Fills, blits,
 * blends and gradients work pixel by pixel through readPixel() and writePixel(), while outlined
 * shapes and lines go through a QPainter set up by detail::DcPainter. Objects count the states
 * that hold them, saved ones included: SelectObject(), SaveDC(), RestoreDC() and ~Dc() keep that
 * count, and DeleteObject() refuses while it is above zero, so an object has to be deselected
 * before it is deleted.
 */
#include "Gdi.h"
#include "GdiPrivate.h"
#include "Text.h"
#include "system/TestSettings.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>

namespace fmgdi {

using detail::argbOf;

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Rounded a * b / 255 for bytes, the way the system's blenders compute it.
inline uint32_t mul255(uint32_t a, uint32_t b)
{
    // Adding 128 rounds to nearest, and adding t >> 8 corrects a division by 256 into one by 255.
    // For 255 * 255, t is 65153, plus 254 is 65407, and the result is 255, so full times full
    // stays full.
    uint32_t t = a * b + 128;
    return (t + (t >> 8)) >> 8;
}

bool isMono(const QImage &img) { return img.format() == QImage::Format_Mono; }

// Pixels travel as 0xAARRGGBB; 1-bit pixels as all zeros or all ones.
uint32_t readPixel(const QImage &img, int x, int y)
{
    // Nothing here checks x and y: callers clip to the surface first. On 1 bit the leftmost pixel
    // is the highest bit of its byte, so x = 10 is byte 1, shifted down by 5.
    switch (img.format()) {
    case QImage::Format_Mono: {
        const uchar *line = img.constScanLine(y);
        return ((line[x >> 3] >> (7 - (x & 7))) & 1) ? 0xFFFFFFFFu : 0u;
    }
    case QImage::Format_BGR888: {
        const uchar *p = img.constScanLine(y) + 3 * x;
        return kOpaque | (uint32_t(p[2]) << 16) | (uint32_t(p[1]) << 8) | p[0];
    }
    case QImage::Format_RGB32:
        // The top byte of Format_RGB32 carries no alpha, so it is forced to opaque before blending
        // or raster code can see it.
        return kOpaque | reinterpret_cast<const uint32_t *>(img.constScanLine(y))[x];
    default:
        return reinterpret_cast<const uint32_t *>(img.constScanLine(y))[x];
    }
}

void writePixel(QImage &img, int x, int y, uint32_t v)
{
    // scanLine() detaches an image whose pixels are shared, so a write never reaches another
    // QImage that was copied from this one. As in readPixel(), the caller has to keep x and y
    // inside the image.
    switch (img.format()) {
    case QImage::Format_Mono: {
        uchar *line = img.scanLine(y);
        const uchar bit = uchar(0x80 >> (x & 7));
        // The lowest bit alone decides, which suits the all-zeros and all-ones values. An ARGB
        // colour has to go through colorFor() first: opaque black, 0xFF000000, happens to give 0,
        // but the low bit of other colours says nothing of their brightness.
        if (v & 1)
            line[x >> 3] |= bit;
        else
            line[x >> 3] &= uchar(~bit);
        break;
    }
    case QImage::Format_BGR888: {
        uchar *p = img.scanLine(y) + 3 * x;
        p[0] = uchar(v);
        p[1] = uchar(v >> 8);
        p[2] = uchar(v >> 16);
        break;
    }
    case QImage::Format_RGB32:
        reinterpret_cast<uint32_t *>(img.scanLine(y))[x] = v | kOpaque;
        break;
    default:
        reinterpret_cast<uint32_t *>(img.scanLine(y))[x] = v;
    }
}

// A colour as the destination sees it: on 1 bit, white-ish colours are 1.
uint32_t colorFor(const QImage &dst, COLORREF c)
{
    // The weights add up to 100, so 12750 is a brightness of 127.5: grey 128 gives 12800 and
    // becomes 1, grey 127 gives 12700 and becomes 0.
    if (isMono(dst))
        return (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) >= 12750 ? 0xFFFFFFFFu : 0u;
    return argbOf(c);
}

// Source pixel converted to the destination's kind: 1 bit to colour takes the
// destination's text (0) and background (1) colours; colour to 1 bit gives 1
// where the source equals the source context's background colour.
uint32_t sourceFor(HDC dst, HDC src, const QImage &simg, int x, int y)
{
    const uint32_t v = readPixel(simg, x, y);
    const bool dmono = isMono(*dst->surface());
    if (isMono(simg) && !dmono)
        return argbOf(v ? dst->state.bkColor : dst->state.textColor);
    // The alpha byte is masked off on both sides, since a 32-bit source may hold any alpha while
    // argbOf() gives an opaque one.
    if (!isMono(simg) && dmono)
        return (v & 0xFFFFFF) == (argbOf(src->state.bkColor) & 0xFFFFFF) ? 0xFFFFFFFFu : 0u;
    return v;
}

inline uint32_t rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d)
{
    // Shortcuts for common codes; the loop below would give the same results, only slower.
    switch (code) {
    case 0xCC: return s;
    case 0x88: return s & d;
    case 0xEE: return s | d;
    case 0x66: return s ^ d;
    case 0xF0: return p;
    default: break;
    }
    // Bit i of the code is the result for one combination of inputs, with pattern, source and
    // destination as bits 2, 1 and 0 of i. Each set bit adds the positions where all three match.
    // Code 0x5A has bits 1, 3, 4 and 6 set, the cases where pattern and destination differ, so it
    // works out as p ^ d.
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i) {
        if ((code >> i) & 1)
            r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r;
}

// Compares the half of the truth table where the source is 1 (bits 2, 3, 6, 7) with the half where
// it is 0 (bits 0, 1, 4, 5); if they are equal, the source has no influence. 0xF0 gives 0x30 on
// both sides and needs none, 0xCC gives 0x33 against 0 and does.
bool ropUsesSource(uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }

// Turns a possibly negative extent into a start and a positive length.
void normalize(int &pos, int &len, bool &flipped)
{
    // Position 10 with length -4 becomes position 6 with length 4. The flag is toggled, not set,
    // so a negative source and a negative destination extent cancel out.
    if (len < 0) {
        pos += len;
        len = -len;
        flipped = !flipped;
    }
}

// Owns the stock objects, indexed by their stock number; numbers without an object hold null.
// GetStockObject() fills it under its lock, so go through that function.
std::vector<std::unique_ptr<GdiObject>> &stockObjects()
{
    static std::vector<std::unique_ptr<GdiObject>> objects;
    return objects;
}

// A checked downcast: null for a null handle and for an object of another kind, so callers can try
// one kind after another.
template <typename T> T *asKind(HGDIOBJ obj, GdiObject::Kind kind)
{
    return obj && obj->kind() == kind ? static_cast<T *>(obj) : nullptr;
}

int regionType(const QRegion &r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HBITMAP monoStockBitmap()
{
    // Created once and shared by the contexts that have no bitmap of their own yet. The stock mark
    // is what lets several contexts hold it at a time and keeps DeleteObject() from freeing it.
    static GdiBitmap *bmp = [] {
        auto *b = new GdiBitmap(QImage(1, 1, QImage::Format_Mono));
        b->image.setColorTable({0xFF000000u, 0xFFFFFFFFu});
        b->image.fill(0);
        b->stock = true;
        return b;
    }();
    return bmp;
}

// Moves one hold from the old object to the new one. Selecting the object that is already there
// takes one off and adds one, so its count stays as it was.
void selectInto(HGDIOBJ &slot, HGDIOBJ obj)
{
    if (slot)
        --slot->selections;
    slot = obj;
    if (obj)
        ++obj->selections;
}

template <typename T> void selectTyped(T *&slot, T *obj)
{
    // A reference to a typed handle cannot bind to HGDIOBJ &, so the counting runs on a base-class
    // copy and the typed slot is set afterwards.
    HGDIOBJ s = slot;
    selectInto(s, obj);
    slot = obj;
}

// Adds or drops one hold on each object a state refers to. Any copy of a state that is kept needs
// its own +1, and a -1 when it goes; otherwise an object could be deleted while a saved state
// still points to it.
void holdState(const DcState &s, int delta)
{
    for (HGDIOBJ o : {HGDIOBJ(s.bitmap), HGDIOBJ(s.brush), HGDIOBJ(s.pen), HGDIOBJ(s.font)})
        if (o)
            o->selections += delta;
}

QImage monoImage(int w, int h)
{
    QImage img(w, h, QImage::Format_Mono);
    img.setColorTable({0xFF000000u, 0xFFFFFFFFu});
    // A new QImage has undefined contents, so the bits are cleared.
    img.fill(0);
    return img;
}

// Runs fn(deviceX, deviceY) over every pixel of rect that may be drawn.
template <typename Fn> void forEachPixel(HDC dc, const QRect &rect, Fn fn)
{
    // The rectangle is in device coordinates. The rectangles of a QRegion do not overlap, so fn
    // runs once per pixel; an XOR run twice on one pixel would undo itself.
    const QRegion area = dc->drawable().intersected(rect);
    for (const QRect &r : area)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                fn(x, y);
}

} // namespace

namespace detail {

// A COLORREF has red in its lowest byte and an ARGB pixel has blue there, so the two are swapped:
// RGB(1, 2, 3) becomes 0xFF010203.
uint32_t argbOf(COLORREF c) { return kOpaque | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c); }

DcPainter::DcPainter(HDC dc)
{
    QImage *img = dc ? dc->surface() : nullptr;
    // Leaves the painter inactive when there is nothing to paint on or the surface has 1 bit;
    // users have to test active() before they draw.
    if (!img || img->isNull() || isMono(*img))
        return;
    if (!m_painter.begin(img))
        return;
    // The clip is set before the translation because drawable() is in device coordinates; set
    // after it, the region would be shifted by the viewport origin.
    m_painter.setClipRegion(dc->drawable());
    m_painter.translate(dc->state.viewportOrg.x, dc->state.viewportOrg.y);
}

HFONT currentFont(HDC dc)
{
    // The Dc constructor selects no font, so until one is selected the default GUI font stands in.
    if (dc && dc->state.font)
        return dc->state.font;
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

} // namespace detail

int GdiBitmap::bitsPerPixel() const
{
    switch (image.format()) {
    case QImage::Format_Mono: return 1;
    case QImage::Format_BGR888: return 24;
    default: return 32;
    }
}

QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
// QRect takes a width and a height, so the exclusive right and bottom of a RECT need no correction
// here.
QRect toQRect(const RECT &r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// A new context starts with a 1x1 mono bitmap, a white brush and a black pen. They are selected
// through the counting helper so that the destructor can take the same holds off again.
Dc::Dc()
{
    selectTyped(state.bitmap, monoStockBitmap());
    selectTyped(state.brush, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    selectTyped(state.pen, static_cast<HPEN>(GetStockObject(BLACK_PEN)));
}

// The image is not owned: the destructor leaves it alone, and it has to outlive the context. It
// takes precedence over a selected bitmap in surface().
Dc::Dc(QImage *surface) : Dc() { m_external = surface; }

Dc::~Dc()
{
    // Saved states hold their objects separately from the current one. Without the loop, objects
    // of a context deleted before its last RestoreDC() could never be deleted.
    holdState(state, -1);
    for (const DcState &s : saved)
        holdState(s, -1);
}

QImage *Dc::surface() const { return m_external ? m_external : (state.bitmap ? &state.bitmap->image : nullptr); }

QRegion Dc::drawable() const
{
    // The result is in device coordinates and lies within the image even when the clip region
    // reaches beyond it. The pixel loops depend on that, as readPixel() and writePixel() do no
    // bounds checks. Without a surface it is empty.
    const QImage *img = surface();
    if (!img)
        return {};
    QRegion r(img->rect());
    return state.clip ? r.intersected(*state.clip) : r;
}

HDC CreateCompatibleDC(HDC) { return new Dc(); }
BOOL DeleteDC(HDC dc)
{
    delete dc;
    return dc != nullptr;
}

int SaveDC(HDC dc)
{
    if (!dc)
        return 0;
    // The copy gets its own holds right after. The result is the new depth, counted from 1, and is
    // the level that RestoreDC() takes to come back to this state.
    dc->saved.push_back(dc->state);
    holdState(dc->state, +1);
    return int(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int level)
{
    if (!dc)
        return 0;
    const int n = int(dc->saved.size());
    // A negative level counts back from the newest save: with three saved, -1 means level 3 and -3
    // means level 1. Level 0 stays 0 and is refused below.
    const int target = level < 0 ? n + level + 1 : level;
    if (target < 1 || target > n)
        return 0;
    // The current state gives up its holds, and the restored one brings along those it had as a
    // saved copy, so they are not counted again. States saved later are dropped with their holds.
    // With three saved and target 2, saved[1] becomes current, saved[2] is released and one saved
    // state remains.
    holdState(dc->state, -1);
    dc->state = dc->saved[size_t(target - 1)];
    for (int i = target; i < n; ++i)
        holdState(dc->saved[size_t(i)], -1);
    dc->saved.resize(size_t(target - 1));
    return 1;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    // The context is not consulted: the bitmap is 32-bit colour whatever is selected there, and
    // starts out opaque black.
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())
        return nullptr;
    img.fill(0xFF000000u);
    return new GdiBitmap(std::move(img));
}

HBITMAP CreateDIBSection(int width, int height, int bitsPerPixel, void **bits)
{
    // The sign of the height is dropped, so both signs give an image whose row 0 is the top one.
    height = std::abs(height);
    if (width <= 0 || height == 0)
        return nullptr;
    // Stays null for a depth other than 32, 24 or 1, so the check below covers both an unsupported
    // depth and a failed allocation. The 32-bit format is premultiplied, which is what
    // AlphaBlend() expects of a source with per-pixel alpha.
    QImage img;
    if (bitsPerPixel == 32)
        img = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    else if (bitsPerPixel == 24)
        img = QImage(width, height, QImage::Format_BGR888);
    else if (bitsPerPixel == 1)
        img = monoImage(width, height);
    if (img.isNull())
        return nullptr;
    img.fill(0);
    auto *b = new GdiBitmap(std::move(img));
    // Taken from the image inside the object, after the move, so the caller writes straight into
    // the pixels that drawing uses. The pointer is good only while the bitmap exists.
    if (bits)
        *bits = b->image.bits();
    return b;
}

HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void *bits)
{
    HBITMAP b = CreateDIBSection(width, height, int(bitsPerPixel), nullptr);
    if (b && bits) {
        // Rows of a device-dependent bitmap are padded to 16 bits.
        const int srcStride = ((width * int(bitsPerPixel) + 15) / 16) * 2;
        // QImage pads rows to 32 bits, so the strides can differ. A 1-bit row of 9 pixels takes 2
        // bytes in the source and 4 in the image: 2 are copied and the rest stay zero. Taking the
        // smaller one keeps the copy inside both rows.
        const int copy = std::min(srcStride, int(b->image.bytesPerLine()));
        for (int y = 0; y < b->image.height(); ++y)
            std::memcpy(b->image.scanLine(y), static_cast<const uchar *>(bits) + y * srcStride, size_t(copy));
    }
    return b;
}

HBITMAP BitmapFromImage(const QImage &image)
{
    if (image.isNull())
        return nullptr;
    // Premultiplied, so the result can be the source of an AlphaBlend() with AC_SRC_ALPHA.
    return new GdiBitmap(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

HBRUSH CreateSolidBrush(COLORREF color) { return new GdiBrush(color); }
HPEN CreatePen(int style, int width, COLORREF color) { return new GdiPen(style, width, color); }

HGDIOBJ GetStockObject(int which)
{
    static std::mutex lock;
    // Covers the first fill and the late creation of fonts. The mutex is not recursive, so nothing
    // called below may come back to GetStockObject().
    std::lock_guard guard(lock);
    auto &objs = stockObjects();
    if (objs.empty()) {
        // The stock numbers are used as indices, so DEFAULT_GUI_FONT has to remain the highest
        // number stored here.
        objs.resize(DEFAULT_GUI_FONT + 1);
        auto brush = [&](int i, COLORREF c, bool null = false) { objs[size_t(i)] = std::make_unique<GdiBrush>(c, null); };
        brush(WHITE_BRUSH, RGB(255, 255, 255));
        brush(LTGRAY_BRUSH, RGB(192, 192, 192));
        brush(GRAY_BRUSH, RGB(128, 128, 128));
        brush(DKGRAY_BRUSH, RGB(64, 64, 64));
        brush(BLACK_BRUSH, RGB(0, 0, 0));
        brush(NULL_BRUSH, 0, true);
        objs[WHITE_PEN] = std::make_unique<GdiPen>(PS_SOLID, 1, RGB(255, 255, 255));
        objs[BLACK_PEN] = std::make_unique<GdiPen>(PS_SOLID, 1, RGB(0, 0, 0));
        objs[NULL_PEN] = std::make_unique<GdiPen>(PS_NULL, 1, RGB(0, 0, 0));
        // The mark keeps DeleteObject() away from objects the table owns. The fonts do not exist
        // yet and get theirs when they are made.
        for (auto &o : objs)
            if (o)
                o->stock = true;
    }
    if (which < 0 || which >= int(objs.size()))
        return nullptr;
    // Fonts are made on first request. If that fails the slot stays empty, the caller gets null,
    // and the next request tries again.
    if ((which == DEFAULT_GUI_FONT || which == SYSTEM_FONT) && !objs[size_t(which)]) {
        LOGFONTW lf;
        lf.lfHeight = -12;
        lf.lfWeight = FW_NORMAL;
        std::u16string face = u"宋体";
        std::copy(face.begin(), face.end(), lf.lfFaceName);
        HFONT f = CreateFontIndirectW(&lf);
        if (f)
            f->stock = true;
        objs[size_t(which)].reset(f);
    }
    return objs[size_t(which)].get();
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj)
{
    if (!dc || !obj)
        return nullptr;
    DcState &s = dc->state;
    // The object that was selected before is returned, so that the caller can put it back when
    // done; null means that nothing was selected.
    HGDIOBJ old = nullptr;
    switch (obj->kind()) {
    case GdiObject::Kind::Bitmap:
        // A bitmap lives in one memory context at a time.
        if (obj->selections > 0 && obj != s.bitmap && !obj->stock)
            return nullptr;
        old = s.bitmap;
        selectTyped(s.bitmap, static_cast<HBITMAP>(obj));
        return old;
    case GdiObject::Kind::Brush:
        old = s.brush;
        selectTyped(s.brush, static_cast<HBRUSH>(obj));
        return old;
    case GdiObject::Kind::Pen:
        old = s.pen;
        selectTyped(s.pen, static_cast<HPEN>(obj));
        return old;
    case GdiObject::Kind::Font:
        // With no font selected yet, the default one is returned, as it was the font in use; the
        // caller can select it back like any other.
        old = s.font ? s.font : GetStockObject(DEFAULT_GUI_FONT);
        selectTyped(s.font, static_cast<HFONT>(obj));
        return old;
    case GdiObject::Kind::Region:
        // Windows answers the region type here, not an object.
        SelectClipRgn(dc, static_cast<HRGN>(obj));
        return nullptr;
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, GdiObject::Kind kind)
{
    if (!dc)
        return nullptr;
    switch (kind) {
    case GdiObject::Kind::Bitmap: return dc->state.bitmap;
    case GdiObject::Kind::Brush: return dc->state.brush;
    case GdiObject::Kind::Pen: return dc->state.pen;
    case GdiObject::Kind::Font: return detail::currentFont(dc);
    case GdiObject::Kind::Region: return nullptr;
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ obj)
{
    // Stock objects belong to the table, and an object still held by a current or saved state
    // would leave a dangling pointer there. The refusal leaves the object alive, and it stays the
    // caller's to delete later.
    if (!obj || obj->stock || obj->selections > 0)
        return 0;
    delete obj;
    return 1;
}

int GetObjectW(HGDIOBJ obj, int size, void *out)
{
    // A null buffer asks for the size needed; one that is too small gets 0 and is not written to.
    if (auto *b = asKind<GdiBitmap>(obj, GdiObject::Kind::Bitmap)) {
        if (!out)
            return int(sizeof(BITMAP));
        if (size < int(sizeof(BITMAP)))
            return 0;
        BITMAP bm;
        bm.bmWidth = b->image.width();
        bm.bmHeight = b->image.height();
        bm.bmWidthBytes = LONG(b->image.bytesPerLine());
        bm.bmBitsPixel = WORD(b->bitsPerPixel());
        // The non-const bits() detaches shared pixels first, so the pointer refers to this
        // bitmap's own buffer.
        bm.bmBits = b->image.bits();
        std::memcpy(out, &bm, sizeof bm);
        return int(sizeof bm);
    }
    if (auto *f = asKind<GdiFont>(obj, GdiObject::Kind::Font)) {
        if (!out)
            return int(sizeof(LOGFONTW));
        if (size < int(sizeof(LOGFONTW)))
            return 0;
        std::memcpy(out, &f->logFont, sizeof(LOGFONTW));
        return int(sizeof(LOGFONTW));
    }
    return 0;
}

COLORREF SetTextColor(HDC dc, COLORREF c)
{
    if (!dc)
        return CLR_INVALID;
    // Dropping the top byte means that a stored colour can never equal CLR_INVALID, so the old
    // colour returned is distinct from the failure value.
    return std::exchange(dc->state.textColor, c & 0xFFFFFF);
}
COLORREF GetTextColor(HDC dc) { return dc ? dc->state.textColor : CLR_INVALID; }
COLORREF SetBkColor(HDC dc, COLORREF c)
{
    if (!dc)
        return CLR_INVALID;
    return std::exchange(dc->state.bkColor, c & 0xFFFFFF);
}
COLORREF GetBkColor(HDC dc) { return dc ? dc->state.bkColor : CLR_INVALID; }
int SetBkMode(HDC dc, int mode)
{
    // Neither valid mode is 0, so 0 can report the failure.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->state.bkMode, mode);
}
int GetBkMode(HDC dc) { return dc ? dc->state.bkMode : 0; }
int SetStretchBltMode(HDC dc, int mode) { return dc ? std::exchange(dc->state.stretchMode, mode) : 0; }
// 0 is a valid alignment (left and top), so failure is reported with all bits set instead.
UINT SetTextAlign(HDC dc, UINT align) { return dc ? std::exchange(dc->state.textAlign, align) : 0xFFFFFFFFu; }

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT *old)
{
    if (!dc)
        return 0;
    if (old)
        *old = dc->state.viewportOrg;
    // Only later calls are affected: the clip region is kept in device coordinates and does not
    // move along with the origin.
    dc->state.viewportOrg = {x, y};
    return 1;
}
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT *old)
{
    if (!dc)
        return 0;
    return SetViewportOrgEx(dc, dc->state.viewportOrg.x + dx, dc->state.viewportOrg.y + dy, old);
}
BOOL GetViewportOrgEx(HDC dc, POINT *org)
{
    if (!dc || !org)
        return 0;
    *org = dc->state.viewportOrg;
    return 1;
}

int dpiSetting()
{
    bool ok = false;
    const int dpi = fmplat::TestSettingInt(fmplat::TestSetting::WinUiDpi, &ok);
    // A setting that is missing, not a number or outside 48 to 480 counts as 96; 144 is taken, 20
    // is not.
    return ok && dpi >= 48 && dpi <= 480 ? dpi : 96;
}

int GetDeviceCaps(HDC dc, int index)
{
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return dpiSetting();
    // The size reported is that of the surface currently drawn on, so it changes when another
    // bitmap is selected.
    case HORZRES: return dc && dc->surface() ? dc->surface()->width() : 0;
    case VERTRES: return dc && dc->surface() ? dc->surface()->height() : 0;
    case BITSPIXEL: return dc && dc->state.bitmap ? dc->state.bitmap->bitsPerPixel() : 32;
    default: return 0;
    }
}

// --- Regions -------------------------------------------------------------

HRGN CreateRectRgn(int l, int t, int r, int b)
{
    // The corners may come in any order. QRect built from two points includes the second one,
    // hence the -1: 10 to 20 covers pixels 10 to 19. Equal edges give an empty region.
    return new GdiRegion(QRegion(QRect(QPoint(std::min(l, r), std::min(t, b)), QPoint(std::max(l, r) - 1, std::max(t, b) - 1))));
}
HRGN CreateRectRgnIndirect(const RECT *r) { return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr; }
HRGN CreateEllipticRgn(int l, int t, int r, int b)
{
    return new GdiRegion(QRegion(QRect(l, t, r - l, b - t), QRegion::Ellipse));
}
HRGN CreateRoundRectRgn(int l, int t, int r, int b, int w, int h)
{
    QPainterPath path;
    // The caller passes the full width and height of the corner ellipse and Qt wants radii, so
    // both are halved.
    path.addRoundedRect(QRectF(l, t, r - l, b - t), w / 2.0, h / 2.0);
    return new GdiRegion(QRegion(path.toFillPolygon().toPolygon()));
}
HRGN CreatePolygonRgn(const POINT *pts, int count, int fillMode)
{
    // Fewer than three points enclose no area. The outline need not be closed by the caller, as
    // QRegion joins the last point to the first.
    if (!pts || count < 3)
        return nullptr;
    QPolygon poly;
    for (int i = 0; i < count; ++i)
        poly << QPoint(pts[i].x, pts[i].y);
    return new GdiRegion(QRegion(poly, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode)
{
    if (!dest || !a || (mode != RGN_COPY && !b))
        return RGN_ERROR;
    // Each result is complete before it is assigned, so dest may be the same region as a or b. An
    // unknown mode leaves dest as it was.
    switch (mode) {
    case RGN_AND: dest->region = a->region.intersected(b->region); break;
    case RGN_OR: dest->region = a->region.united(b->region); break;
    case RGN_XOR: dest->region = a->region.xored(b->region); break;
    case RGN_DIFF: dest->region = a->region.subtracted(b->region); break;
    case RGN_COPY: dest->region = a->region; break;
    default: return RGN_ERROR;
    }
    return regionType(dest->region);
}

int OffsetRgn(HRGN rgn, int dx, int dy)
{
    if (!rgn)
        return RGN_ERROR;
    rgn->region.translate(dx, dy);
    return regionType(rgn->region);
}
BOOL PtInRegion(HRGN rgn, int x, int y) { return rgn && rgn->region.contains(QPoint(x, y)); }
BOOL RectInRegion(HRGN rgn, const RECT *r) { return rgn && r && rgn->region.intersects(toQRect(*r)); }
BOOL EqualRgn(HRGN a, HRGN b) { return a && b && a->region == b->region; }
int GetRgnBox(HRGN rgn, RECT *box)
{
    if (!rgn || !box)
        return RGN_ERROR;
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get the exclusive
    // edges of a RECT.
    const QRect r = rgn->region.boundingRect();
    *box = r.isEmpty() ? RECT{} : RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
    return regionType(rgn->region);
}
BOOL SetRectRgn(HRGN rgn, int l, int t, int r, int b)
{
    if (!rgn)
        return 0;
    rgn->region = QRegion(QRect(l, t, r - l, b - t));
    return 1;
}

// --- Clipping ------------------------------------------------------------

static int clipType(HDC dc) { return regionType(dc->drawable()); }

int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode)
{
    if (!dc)
        return RGN_ERROR;
    // A null region with RGN_COPY removes the clip, so the whole surface can be drawn on again;
    // the other modes have nothing to combine with.
    if (!rgn) {
        if (mode != RGN_COPY)
            return RGN_ERROR;
        dc->state.clip.reset();
        return clipType(dc);
    }
    // Without a clip, the whole surface is the starting point, so that excluding a part leaves the
    // rest. The region passed in is taken as device coordinates, and its value is copied, so the
    // caller may delete it afterwards.
    const QRegion current = dc->state.clip ? *dc->state.clip : QRegion(dc->surface() ? dc->surface()->rect() : QRect());
    switch (mode) {
    case RGN_COPY: dc->state.clip = rgn->region; break;
    case RGN_AND: dc->state.clip = current.intersected(rgn->region); break;
    case RGN_OR: dc->state.clip = current.united(rgn->region); break;
    case RGN_XOR: dc->state.clip = current.xored(rgn->region); break;
    case RGN_DIFF: dc->state.clip = current.subtracted(rgn->region); break;
    default: return RGN_ERROR;
    }
    return clipType(dc);
}

static QRect deviceRect(HDC dc, int l, int t, int r, int b)
{
    // The corners may come in any order. Just the origin is converted; the size carries over
    // unchanged, as nothing here scales.
    const QPoint tl = dc->toDevice(std::min(l, r), std::min(t, b));
    return QRect(tl, QSize(std::abs(r - l), std::abs(b - t)));
}

int IntersectClipRect(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return RGN_ERROR;
    // A temporary on the stack is enough, since ExtSelectClipRgn() copies the region. The
    // rectangle is logical and is converted first, because that function works in device
    // coordinates.
    GdiRegion rgn(QRegion(deviceRect(dc, l, t, r, b)));
    return ExtSelectClipRgn(dc, &rgn, RGN_AND);
}

int ExcludeClipRect(HDC dc, int l, int t, int r, int b)
{
    if (!dc)
        return RGN_ERROR;
    GdiRegion rgn(QRegion(deviceRect(dc, l, t, r, b)));
    return ExtSelectClipRgn(dc, &rgn, RGN_DIFF);
}

int GetClipBox(HDC dc, RECT *box)
{
    if (!dc || !box)
        return RGN_ERROR;
    // The box goes back to logical coordinates, the reverse of deviceRect(): with the origin at x
    // = 10, device pixels 10 to 19 are reported as 0 to 10.
    const QRect r = dc->drawable().boundingRect();
    if (r.isEmpty())
        *box = RECT{};
    else
        *box = RECT{r.left() - dc->state.viewportOrg.x, r.top() - dc->state.viewportOrg.y,
                    r.right() + 1 - dc->state.viewportOrg.x, r.bottom() + 1 - dc->state.viewportOrg.y};
    return clipType(dc);
}

int GetClipRgn(HDC dc, HRGN out)
{
    if (!dc || !out)
        return -1;
    // 0 means that no clip is set and out is unchanged, 1 that it was copied, -1 a bad argument.
    if (!dc->state.clip)
        return 0;
    out->region = *dc->state.clip;
    return 1;
}

// --- Drawing -------------------------------------------------------------

static void fillDevice(HDC dc, const QRegion &area, COLORREF color)
{
    // Callers have checked that there is a surface and pass the area in device coordinates. The
    // colour is converted once for all pixels; on 1 bit it becomes plain 0 or 1.
    QImage *img = dc->surface();
    const uint32_t v = colorFor(*img, color);
    for (const QRect &r : area.intersected(dc->drawable()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                writePixel(*img, x, y, v);
}

int FillRect(HDC dc, const RECT *rect, HBRUSH brush)
{
    if (!dc || !rect || !brush || !dc->surface())
        return 0;
    // A null brush paints nothing, but the call still counts as done.
    if (!brush->isNull)
        fillDevice(dc, QRegion(deviceRect(dc, rect->left, rect->top, rect->right, rect->bottom)), brush->color);
    return 1;
}

int FrameRect(HDC dc, const RECT *rect, HBRUSH brush)
{
    if (!dc || !rect || !brush || !dc->surface())
        return 0;
    const QRect outer = deviceRect(dc, rect->left, rect->top, rect->right, rect->bottom);
    // The frame is the rectangle less the same one shrunk by a pixel on each side: 4x4 leaves 12
    // pixels. At a width or height of 2 or less the inner part is empty and the whole rectangle is
    // filled.
    if (!brush->isNull && !outer.isEmpty())
        fillDevice(dc, QRegion(outer).subtracted(outer.adjusted(1, 1, -1, -1)), brush->color);
    return 1;
}

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush)
{
    if (!dc || !rgn || !brush || !dc->surface())
        return 0;
    // Unlike a clip region, this one is logical, so it is moved by the viewport origin.
    if (!brush->isNull)
        fillDevice(dc, rgn->region.translated(dc->state.viewportOrg.x, dc->state.viewportOrg.y), brush->color);
    return 1;
}

static void setupShapePainter(QPainter &p, HDC dc)
{
    const HPEN pen = dc->state.pen;
    if (!pen || pen->style == PS_NULL) {
        p.setPen(Qt::NoPen);
    } else {
        QPen qp(toQColor(pen->color));
        // Width 0 asks for the thinnest line, which is one pixel here. Styles other than dash and
        // dot come out solid.
        qp.setWidth(std::max(1, pen->width));
        qp.setStyle(pen->style == PS_DASH ? Qt::DashLine : pen->style == PS_DOT ? Qt::DotLine : Qt::SolidLine);
        p.setPen(qp);
    }
    const HBRUSH br = dc->state.brush;
    // An empty QBrush has no fill, so a null brush leaves just the outline.
    p.setBrush(!br || br->isNull ? QBrush() : QBrush(toQColor(br->color)));
}

template <typename Fn> static BOOL drawShape(HDC dc, Fn fn)
{
    // The painter is already clipped and translated, so fn draws in logical coordinates. It is
    // inactive for a null context and for a 1-bit surface, and the shape calls then return 0.
    detail::DcPainter p(dc);
    if (!p.active())
        return 0;
    setupShapePainter(*p, dc);
    fn(*p);
    return 1;
}

BOOL Rectangle(HDC dc, int l, int t, int r, int b)
{
    // Qt draws a one-pixel outline one pixel past the width it is given, and the right and bottom
    // edges are to stay outside. From 0 to 10 the width is 9 and the outline runs from pixel 0 to
    // 9.
    return drawShape(dc, [&](QPainter &p) { p.drawRect(QRect(l, t, r - l - 1, b - t - 1)); });
}
BOOL Ellipse(HDC dc, int l, int t, int r, int b)
{
    return drawShape(dc, [&](QPainter &p) { p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1)); });
}
BOOL RoundRect(HDC dc, int l, int t, int r, int b, int w, int h)
{
    return drawShape(dc, [&](QPainter &p) { p.drawRoundedRect(QRect(l, t, r - l - 1, b - t - 1), w / 2.0, h / 2.0); });
}
BOOL MoveToEx(HDC dc, int x, int y, POINT *old)
{
    if (!dc)
        return 0;
    if (old)
        *old = dc->state.position;
    dc->state.position = {x, y};
    return 1;
}
BOOL LineTo(HDC dc, int x, int y)
{
    const POINT from = dc ? dc->state.position : POINT{};
    const BOOL ok = drawShape(dc, [&](QPainter &p) {
        // The end point is not drawn: shorten the line by one step.
        const int dx = x - from.x, dy = y - from.y;
        // The number of pixels along the longer axis. From (0, 0) to (10, 5) that is 10, so the
        // line stops at (9, 4.5). One step leaves a single point to draw, and none draws nothing.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        if (steps > 1)
            p.drawLine(QPointF(from.x, from.y), QPointF(x - double(dx) / steps, y - double(dy) / steps));
        else if (steps == 1)
            p.drawPoint(from.x, from.y);
    });
    // The position moves even if nothing could be drawn, so a chain of LineTo() calls keeps its
    // path.
    if (dc)
        dc->state.position = {x, y};
    return ok;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF c)
{
    if (!dc || !dc->surface())
        return CLR_INVALID;
    const QPoint d = dc->toDevice(x, y);
    if (!dc->drawable().contains(d))
        return CLR_INVALID;
    writePixel(*dc->surface(), d.x(), d.y(), colorFor(*dc->surface(), c));
    // Read back because the surface may not keep the exact colour: on 1 bit the answer is black or
    // white.
    return GetPixel(dc, x, y);
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    if (!dc || !dc->surface())
        return CLR_INVALID;
    const QPoint d = dc->toDevice(x, y);
    // A pixel outside the clip region cannot be read either, even if it lies on the surface.
    if (!dc->drawable().contains(d))
        return CLR_INVALID;
    const uint32_t v = readPixel(*dc->surface(), d.x(), d.y());
    return RGB(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF));
}

// One loop for BitBlt, PatBlt and StretchBlt: nearest source pixel.
static BOOL stretchRop(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop)
{
    if (!dst || !dst->surface())
        return 0;
    // The truth table of the operation sits in bits 16 to 23: SRCCOPY, 0x00CC0020, gives 0xCC.
    const uint8_t code = uint8_t(rop >> 16);
    const bool needSrc = ropUsesSource(code);
    if (needSrc && (!src || !src->surface()))
        return 0;
    // Each axis has one flag for both rectangles: a negative extent on one side mirrors the image,
    // on both sides it does not.
    bool flipX = false, flipY = false;
    normalize(x, w, flipX);
    normalize(y, h, flipY);
    normalize(sx, sw, flipX);
    normalize(sy, sh, flipY);
    // Nothing to draw is a success. Returning here also keeps zero out of the divisions by w and h
    // below.
    if (w == 0 || h == 0 || (needSrc && (sw == 0 || sh == 0)))
        return 1;
    QImage &dimg = *dst->surface();
    const QPoint d0 = dst->toDevice(x, y);
    const QPoint s0 = needSrc ? src->toDevice(sx, sy) : QPoint();
    const QImage *simg = needSrc ? src->surface() : nullptr;
    const HBRUSH br = dst->state.brush;
    // A null brush counts as a pattern of all zeros.
    const uint32_t pat = br && !br->isNull ? colorFor(dimg, br->color) : 0u;
    forEachPixel(dst, QRect(d0, QSize(w, h)), [&](int dx, int dy) {
        uint32_t s = 0;
        if (needSrc) {
            // The offset is taken from the unclipped corner, so a clip hides pixels without
            // shifting the picture.
            int i = dx - d0.x(), j = dy - d0.y();
            if (flipX)
                i = w - 1 - i;
            if (flipY)
                j = h - 1 - j;
            // With 2 source pixels over 4 destination pixels, i = 0, 1, 2, 3 picks 0, 0, 1, 1. The
            // 64-bit product keeps large extents from overflowing.
            const int px = s0.x() + int((int64_t(i) * sw) / w);
            const int py = s0.y() + int((int64_t(j) * sh) / h);
            // Where the source rectangle reaches beyond its surface, the destination pixels are
            // left as they are.
            if (px < 0 || py < 0 || px >= simg->width() || py >= simg->height())
                return;
            s = sourceFor(dst, src, *simg, px, py);
        }
        writePixel(dimg, dx, dy, rop3(code, pat, s, readPixel(dimg, dx, dy)));
    });
    return 1;
}

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop)
{
    // Both rectangles get the same extents, so a negative width or height moves both alike and
    // nothing is mirrored.
    return stretchRop(dst, x, y, w, h, src, sx, sy, w, h, rop);
}
BOOL PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop)
{
    // Codes that need a source are refused here, as the call below passes none.
    if (ropUsesSource(uint8_t(rop >> 16)))
        return 0;
    return stretchRop(dst, x, y, w, h, nullptr, 0, 0, w, h, rop);
}
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop)
{
    return stretchRop(dst, x, y, w, h, src, sx, sy, sw, sh, rop);
}

BOOL AlphaBlend(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, BLENDFUNCTION bf)
{
    if (!dst || !src || !dst->surface() || !src->surface() || bf.BlendOp != AC_SRC_OVER)
        return 0;
    // Negative extents are refused, so unlike stretchRop() this call never mirrors.
    if (w < 0 || h < 0 || sw < 0 || sh < 0)
        return 0;
    const QImage &simg = *src->surface();
    QImage &dimg = *dst->surface();
    if (isMono(simg) || isMono(dimg))
        return 0;
    const QPoint s0 = src->toDevice(sx, sy);
    // The source rectangle must lie within the source surface.
    if (!simg.rect().contains(QRect(s0, QSize(sw, sh))) && sw > 0 && sh > 0)
        return 0;
    if (w == 0 || h == 0 || sw == 0 || sh == 0)
        return 1;
    const uint32_t sca = bf.SourceConstantAlpha;
    const bool perPixel = (bf.AlphaFormat & AC_SRC_ALPHA) != 0;
    const QPoint d0 = dst->toDevice(x, y);
    forEachPixel(dst, QRect(d0, QSize(w, h)), [&](int dx, int dy) {
        // No bounds check is needed per pixel: the offset is below w, so the result stays below
        // sw, and the source rectangle was checked to lie within its surface.
        const int px = s0.x() + int((int64_t(dx - d0.x()) * sw) / w);
        const int py = s0.y() + int((int64_t(dy - d0.y()) * sh) / h);
        const uint32_t s = readPixel(simg, px, py);
        const uint32_t d = readPixel(dimg, dx, dy);
        uint32_t out = 0;
        if (perPixel) {
            // The source channels already carry their own alpha, so they are scaled by the
            // constant alone and the destination by what is left. Half red, 0x80800000, over
            // opaque white with constant 255: sa is 128, the destination keeps 127 per channel,
            // and the result is 0xFFFF7F7F.
            const uint32_t sa = mul255(s >> 24, sca);
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t sc = shift == 24 ? sa : mul255((s >> shift) & 0xFF, sca);
                // A source channel larger than its alpha could take the sum past 255 and carry
                // into the next channel, so it is capped.
                out |= std::min<uint32_t>(255, sc + mul255((d >> shift) & 0xFF, 255 - sa)) << shift;
            }
        } else {
            // The two weights add up to 255, so the sum cannot exceed 255 and needs no cap.
            for (int shift = 0; shift < 32; shift += 8)
                out |= (mul255((s >> shift) & 0xFF, sca) + mul255((d >> shift) & 0xFF, 255 - sca)) << shift;
        }
        writePixel(dimg, dx, dy, out);
    });
    return 1;
}

// Colour at step i of n between two vertices, in 16-bit channels, so the
// first and the last pixel carry the end colours exactly.
static uint32_t lerpVertex(const TRIVERTEX &a, const TRIVERTEX &b, int i, int n)
{
    auto ch = [&](COLOR16 ca, COLOR16 cb) {
        // Dividing by n - 1 makes the last step land on the second colour. From 0 to 0xFF00 in 5
        // steps, i = 2 gives 0x7F80, which is 0x7F after the shift, and i = 4 gives 0xFF. A single
        // step takes the first colour and avoids dividing by zero.
        const int64_t v = n <= 1 ? ca : ca + (int64_t(cb) - ca) * i / (n - 1);
        return uint32_t(v >> 8) & 0xFF;
    };
    return (ch(a.Alpha, b.Alpha) << 24) | (ch(a.Red, b.Red) << 16) | (ch(a.Green, b.Green) << 8) | ch(a.Blue, b.Blue);
}

static void gradientRect(HDC dc, const TRIVERTEX &ul, const TRIVERTEX &lr, bool vertical)
{
    QImage &img = *dc->surface();
    const int l = std::min(ul.x, lr.x), r = std::max(ul.x, lr.x);
    const int t = std::min(ul.y, lr.y), b = std::max(ul.y, lr.y);
    // The vertices may be any two opposite corners, so the colours are ordered along the
    // gradient's axis; the other axis does not matter. last is found by address: it is whichever
    // vertex first is not.
    const TRIVERTEX &first = vertical ? (ul.y <= lr.y ? ul : lr) : (ul.x <= lr.x ? ul : lr);
    const TRIVERTEX &last = &first == &ul ? lr : ul;
    const QPoint d0 = dc->toDevice(l, t);
    const int n = vertical ? b - t : r - l;
    forEachPixel(dc, QRect(d0, QSize(r - l, b - t)), [&](int x, int y) {
        // Counted from the unclipped edge, so clipping does not change the colour a pixel gets.
        const int i = vertical ? y - d0.y() : x - d0.x();
        writePixel(img, x, y, lerpVertex(first, last, i, n));
    });
}

static void gradientTriangle(HDC dc, const TRIVERTEX &a, const TRIVERTEX &b, const TRIVERTEX &c)
{
    QImage &img = *dc->surface();
    // Twice the signed area of the triangle; zero means the corners lie on one line, with nothing
    // to fill and no valid divisor.
    const double det = double(b.y - c.y) * (a.x - c.x) + double(c.x - b.x) * (a.y - c.y);
    if (det == 0)
        return;
    const int l = std::min({a.x, b.x, c.x}), r = std::max({a.x, b.x, c.x});
    const int t = std::min({a.y, b.y, c.y}), btm = std::max({a.y, b.y, c.y});
    const QPoint org = dc->toDevice(0, 0);
    // The bounding box includes its last row and column, unlike that of gradientRect(), because
    // pixels on the edges belong to the triangle.
    forEachPixel(dc, QRect(dc->toDevice(l, t), QSize(r - l + 1, btm - t + 1)), [&](int x, int y) {
        const double px = x - org.x(), py = y - org.y();
        // The weights tell how close the pixel is to each corner and add up to 1. With corners (0,
        // 0), (10, 0) and (0, 10), det is 100 and pixel (5, 0) gets 0.5, 0.5 and 0, an even mix of
        // the first two colours. Dividing by the signed det makes this work for either winding
        // order.
        const double w1 = ((b.y - c.y) * (px - c.x) + (c.x - b.x) * (py - c.y)) / det;
        const double w2 = ((c.y - a.y) * (px - c.x) + (a.x - c.x) * (py - c.y)) / det;
        const double w3 = 1 - w1 - w2;
        // A negative weight means the pixel is outside. The small tolerance keeps edge pixels
        // whose weight comes out just below zero through rounding.
        if (w1 < -1e-9 || w2 < -1e-9 || w3 < -1e-9)
            return;
        auto ch = [&](COLOR16 ca, COLOR16 cb, COLOR16 cc) {
            return uint32_t(std::lround(w1 * ca + w2 * cb + w3 * cc)) >> 8 & 0xFF;
        };
        writePixel(img, x, y,
                   (ch(a.Alpha, b.Alpha, c.Alpha) << 24) | (ch(a.Red, b.Red, c.Red) << 16) |
                       (ch(a.Green, b.Green, c.Green) << 8) | ch(a.Blue, b.Blue, c.Blue));
    });
}

BOOL GradientFill(HDC dc, const TRIVERTEX *v, UINT nv, const void *mesh, UINT nm, UINT mode)
{
    if (!dc || !dc->surface() || !v || !mesh || isMono(*dc->surface()))
        return 0;
    if (mode == GRADIENT_FILL_RECT_H || mode == GRADIENT_FILL_RECT_V) {
        const auto *rects = static_cast<const GRADIENT_RECT *>(mesh);
        for (UINT i = 0; i < nm; ++i) {
            // Indices are checked element by element, so a bad one ends the call with 0 while the
            // elements before it stay drawn.
            if (rects[i].UpperLeft >= nv || rects[i].LowerRight >= nv)
                return 0;
            gradientRect(dc, v[rects[i].UpperLeft], v[rects[i].LowerRight], mode == GRADIENT_FILL_RECT_V);
        }
        return 1;
    }
    // The mode also decides how mesh is read: three vertex indices per element here, two for the
    // rectangles above. A mode that does not match the caller's array would misread it.
    if (mode == GRADIENT_FILL_TRIANGLE) {
        const auto *tris = static_cast<const GRADIENT_TRIANGLE *>(mesh);
        for (UINT i = 0; i < nm; ++i) {
            if (tris[i].Vertex1 >= nv || tris[i].Vertex2 >= nv || tris[i].Vertex3 >= nv)
                return 0;
            gradientTriangle(dc, v[tris[i].Vertex1], v[tris[i].Vertex2], v[tris[i].Vertex3]);
        }
        return 1;
    }
    return 0;
}

} // namespace fmgdi

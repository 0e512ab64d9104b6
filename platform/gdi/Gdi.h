// Device contexts and GDI objects over QImage, for the programs that draw
// their own controls (updater, installer).
//
// A handle is a pointer to one of the object types below. Bitmaps are QImage
// surfaces: 32 bits per pixel (premultiplied ARGB, the byte order of a 32-bit
// DIB: blue, green, red, alpha), 24 bits (blue, green, red) and 1 bit (bit 1 =
// white). Unlike a bottom-up DIB, the rows of a bitmap's bits always run from
// the top of the picture down.
//
// Blits, alpha blending and gradient fill are pixel loops with Windows'
// arithmetic; shapes and text go through QPainter. Where Windows' GDI would
// leave the alpha byte of a 32-bit surface at zero (fills, lines, text, a copy
// from a 24-bit source), this layer writes 255: what is drawn is opaque, so a
// layered window shows what was painted instead of losing it.
#pragma once

#include "GdiTypes.h"

#include <QFont>
#include <QImage>
#include <QRegion>

#include <optional>
#include <vector>

namespace fmgdi {

class GdiObject {
public:
    enum class Kind { Bitmap, Brush, Pen, Font, Region };
    explicit GdiObject(Kind kind) : m_kind(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject &) = delete;
    GdiObject &operator=(const GdiObject &) = delete;
    Kind kind() const { return m_kind; }
    bool stock = false;
    int selections = 0; // device contexts (and saved states) that hold it

private:
    Kind m_kind;
};

class GdiBitmap : public GdiObject {
public:
    explicit GdiBitmap(QImage img) : GdiObject(Kind::Bitmap), image(std::move(img)) {}
    int bitsPerPixel() const;
    QImage image;
};

class GdiBrush : public GdiObject {
public:
    explicit GdiBrush(COLORREF c, bool null = false) : GdiObject(Kind::Brush), color(c), isNull(null) {}
    COLORREF color;
    bool isNull;
};

class GdiPen : public GdiObject {
public:
    GdiPen(int s, int w, COLORREF c) : GdiObject(Kind::Pen), style(s), width(w), color(c) {}
    int style, width;
    COLORREF color;
};

class GdiFont : public GdiObject {
public:
    GdiFont(const LOGFONTW &lf, QFont f) : GdiObject(Kind::Font), logFont(lf), font(std::move(f)) {}
    LOGFONTW logFont;
    QFont font;
};

class GdiRegion : public GdiObject {
public:
    explicit GdiRegion(QRegion r = {}) : GdiObject(Kind::Region), region(std::move(r)) {}
    QRegion region;
};

using HGDIOBJ = GdiObject *;
using HBITMAP = GdiBitmap *;
using HBRUSH = GdiBrush *;
using HPEN = GdiPen *;
using HFONT = GdiFont *;
using HRGN = GdiRegion *;

// What SaveDC keeps and RestoreDC brings back.
struct DcState {
    HBITMAP bitmap = nullptr;
    HBRUSH brush = nullptr;
    HPEN pen = nullptr;
    HFONT font = nullptr;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
    UINT textAlign = TA_LEFT | TA_TOP;
    POINT viewportOrg;
    POINT position;
    std::optional<QRegion> clip; // device coordinates; none: the whole surface
};

class Dc {
public:
    Dc();
    // A context that draws on a surface it does not own (a window's back buffer).
    explicit Dc(QImage *surface);
    ~Dc();
    Dc(const Dc &) = delete;
    Dc &operator=(const Dc &) = delete;

    QImage *surface() const;
    // Device area that drawing may touch: the surface within the clip region.
    QRegion drawable() const;
    QPoint toDevice(int x, int y) const { return {x + state.viewportOrg.x, y + state.viewportOrg.y}; }

    DcState state;
    std::vector<DcState> saved;

private:
    QImage *m_external = nullptr;
};
using HDC = Dc *;

// Contexts.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int saved); // negative: relative to the newest

// Objects.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// bitsPerPixel 32, 24 or 1; *bits receives the top-down pixel rows.
HBITMAP CreateDIBSection(int width, int height, int bitsPerPixel, void **bits);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void *bits);
HBITMAP BitmapFromImage(const QImage &image); // 32-bit copy of a decoded picture
HBRUSH CreateSolidBrush(COLORREF color);
HPEN CreatePen(int style, int width, COLORREF color);
HGDIOBJ GetStockObject(int which);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);
HGDIOBJ GetCurrentObject(HDC dc, GdiObject::Kind kind);
// False for stock objects and for objects still selected into a context.
BOOL DeleteObject(HGDIOBJ obj);
int GetObjectW(HGDIOBJ obj, int size, void *out); // BITMAP or LOGFONTW

// State.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
UINT SetTextAlign(HDC dc, UINT align);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT *old);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT *old);
BOOL GetViewportOrgEx(HDC dc, POINT *org);

// Regions (device coordinates).
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT *rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseW, int ellipseH);
HRGN CreatePolygonRgn(const POINT *points, int count, int fillMode);
int CombineRgn(HRGN dest, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT *rect);
BOOL EqualRgn(HRGN a, HRGN b);
int GetRgnBox(HRGN rgn, RECT *box);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);

// Clipping. The region of SelectClipRgn is in device units (not moved by the
// viewport origin); rectangles of the *ClipRect calls are logical.
int SelectClipRgn(HDC dc, HRGN rgn);
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int GetClipBox(HDC dc, RECT *box); // logical
int GetClipRgn(HDC dc, HRGN out);  // 1 with a clip region, 0 without, -1 on error

// Drawing.
int FillRect(HDC dc, const RECT *rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT *rect, HBRUSH brush);
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int w, int h);
BOOL MoveToEx(HDC dc, int x, int y, POINT *old);
BOOL LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);
COLORREF GetPixel(HDC dc, int x, int y);

BOOL BitBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, DWORD rop);
BOOL PatBlt(HDC dst, int x, int y, int w, int h, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh, DWORD rop);
BOOL AlphaBlend(HDC dst, int x, int y, int w, int h, HDC src, int sx, int sy, int sw, int sh,
                BLENDFUNCTION blend);
BOOL GradientFill(HDC dc, const TRIVERTEX *vertices, UINT nVertices, const void *mesh, UINT nMesh,
                  UINT mode);

// Device capabilities: LOGPIXELSX/LOGPIXELSY answer 96 (a test build's
// FM_WINUI_DPI within 48..480), HORZRES/VERTRES the surface
// size, BITSPIXEL its depth.
constexpr int HORZRES = 8, VERTRES = 10, BITSPIXEL = 12, LOGPIXELSX = 88, LOGPIXELSY = 90;
int GetDeviceCaps(HDC dc, int index);
int dpiSetting();

// Helpers for the layers above.
QColor toQColor(COLORREF c);
QRect toQRect(const RECT &r);

} // namespace fmgdi

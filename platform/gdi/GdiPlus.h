// The GDI+ part of the drawing layer: images (PNG, JPEG, BMP), RotateFlip,
// LockBits, DrawImage with a source rectangle, a colour matrix or three
// points, paths, brushes, pens, transforms and strings, on QImage/QPainter.
#pragma once

#include "Gdi.h"
#include "TextLayout.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <array>
#include <memory>

namespace fmgdi::plus {

// The numbers are those of GDI+, gaps included, so they can be compared with GDI+ status values.
// Ok is 0, which makes a plain non-zero test a test for failure.
enum Status { Ok = 0, GenericError = 1, InvalidParameter = 2, OutOfMemory = 3, WrongState = 8, FileNotFound = 10,
              UnknownImageFormat = 13 };

using ARGB = std::uint32_t;
// One number laid out as 0xAARRGGBB, opaque black by default: Color(255, 0x12, 0x34, 0x56) gives
// 0xFF123456. A COLORREF has red in its lowest byte and no alpha, so its number must be converted
// before it is used here.
struct Color {
    ARGB argb = 0xFF000000u;
    Color() = default;
    // The casts come before the shifts because a BYTE is promoted to int, and 0xFF << 24 does not
    // fit a signed 32-bit int.
    Color(BYTE a, BYTE r, BYTE g, BYTE b) : argb((ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | b) {}
    explicit Color(ARGB v) : argb(v) {}
    // fromRgba keeps the alpha byte. The QColor constructor that takes a QRgb ignores it and would
    // make translucent colours opaque.
    QColor toQColor() const { return QColor::fromRgba(argb); }
};
struct Point { int X = 0, Y = 0; };
struct PointF { qreal X = 0, Y = 0; };
struct Rect { int X = 0, Y = 0, Width = 0, Height = 0; };
// Origin plus size, unlike RECT, which stores four edges: {10, 10, 20, 5} ends at x = 30 and y =
// 15.
struct RectF { qreal X = 0, Y = 0, Width = 0, Height = 0; };

// GDI+ values. The second-lowest byte is the number of bits per pixel: 0x18 is 24 and 0x20 is 32.
// PARGB means that the colour channels are already multiplied by alpha, so its pixels can't be
// mixed with ARGB ones without conversion.
enum PixelFormat { PixelFormat24bppRGB = 0x00021808, PixelFormat32bppRGB = 0x00022009,
                   PixelFormat32bppARGB = 0x0026200A, PixelFormat32bppPARGB = 0x000E200B };
// The values are bits, and reading and writing together is 3. That sum is no enumerator, which is
// why LockBits takes its flags as UINT.
enum ImageLockMode { ImageLockModeRead = 1, ImageLockModeWrite = 2 };
// The low two bits count clockwise quarter turns, and 4 adds a left-right mirror after the turn:
// Rotate270FlipX is 4 + 3 = 7. A top-bottom mirror needs no value of its own, since it equals
// Rotate180FlipX.
enum RotateFlipType { RotateNoneFlipNone = 0, Rotate90FlipNone = 1, Rotate180FlipNone = 2, Rotate270FlipNone = 3,
                      RotateNoneFlipX = 4, Rotate90FlipX = 5, Rotate180FlipX = 6, Rotate270FlipX = 7 };
enum InterpolationMode { InterpolationModeDefault = 0, InterpolationModeLowQuality = 1,
                         InterpolationModeHighQuality = 2, InterpolationModeNearestNeighbor = 5 };
enum SmoothingMode { SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2,
                     SmoothingModeAntiAlias = 4 };
enum StringAlignment { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };
enum StringTrimming { StringTrimmingNone = 0, StringTrimmingCharacter = 1, StringTrimmingWord = 2,
                      StringTrimmingEllipsisCharacter = 3, StringTrimmingEllipsisWord = 4,
                      StringTrimmingEllipsisPath = 5 };
// Bits to be combined with |, so a single flag has to be tested with & and not with ==.
enum StringFormatFlags { StringFormatFlagsNoWrap = 0x1000, StringFormatFlagsLineLimit = 0x2000,
                         StringFormatFlagsNoClip = 0x4000 };
// Bits as well: bold italic is 1 | 2 = 3. The Font constructor therefore takes an int and not this
// enum.
enum FontStyle { FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleUnderline = 4,
                 FontStyleStrikeout = 8 };
enum LinearGradientMode { LinearGradientModeHorizontal = 0, LinearGradientModeVertical = 1 };

// Describes a block of locked pixels. Rows must be stepped by Stride, which counts bytes and can
// exceed the width times the pixel size because of padding: five 24-bit pixels take 15 bytes, but
// a row aligned to 4 bytes takes 16.
struct BitmapData {
    UINT Width = 0, Height = 0;
    int Stride = 0;
    // The member hides the enum of the same name inside this struct, so the type has to be written
    // with the enum keyword.
    enum PixelFormat PixelFormat = PixelFormat32bppARGB;
    void *Scan0 = nullptr;
};

// Row vectors (r, g, b, a, 1) times the matrix, channels from 0 to 1.
struct ColorMatrix {
    // The first index is the input channel and the second the output channel; the last row is
    // added as a constant. Starting from this identity, m[3][3] = 0.5 halves alpha and m[4][0] =
    // 0.2 adds 0.2 to red.
    float m[5][5] = {{1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 0, 0, 1}};
};

class ImageAttributes {
public:
    Status SetColorMatrix(const ColorMatrix *matrix);
    Status ClearColorMatrix();
    // Null means that no matrix is set, so a caller can skip the colour step. Otherwise the
    // pointer leads into this object and must not outlive it.
    const ColorMatrix *matrix() const { return m_has ? &m_matrix : nullptr; }

private:
    ColorMatrix m_matrix;
    // Kept apart from the matrix because m_matrix starts as the identity, which can't be told from
    // an identity that a caller has set.
    bool m_has = false;
};

// Images are bitmaps (no metafiles).
class Bitmap {
public:
    Bitmap(int width, int height, PixelFormat format = PixelFormat32bppARGB);
    explicit Bitmap(QImage image);
    // The caller owns the returned bitmap, here and in FromBytes and Clone.
    static std::unique_ptr<Bitmap> FromFile(const QString &path);
    static std::unique_ptr<Bitmap> FromBytes(const QByteArray &bytes);

    Status GetLastStatus() const { return m_status; }
    UINT GetWidth() const { return UINT(m_image.width()); }
    UINT GetHeight() const { return UINT(m_image.height()); }
    PixelFormat GetPixelFormat() const { return m_format; }
    Status GetPixel(int x, int y, Color *color) const;
    Status SetPixel(int x, int y, const Color &color);
    Status RotateFlip(RotateFlipType type);
    std::unique_ptr<Bitmap> Clone(const Rect &rect, PixelFormat format) const;
    // The lock's state sits in m_locked, m_lockRect and m_lockFlags, which have room for one lock.
    // UnlockBits closes it and belongs after each successful LockBits.
    Status LockBits(const Rect *rect, UINT flags, PixelFormat format, BitmapData *data);
    Status UnlockBits(BitmapData *data);

    // Replacing or converting the image through this reference leaves m_format and m_status as
    // they were.
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
    // The GDI+ format, held beside the QImage's own. It has no default value, so every constructor
    // has to set it.
    PixelFormat m_format;
    Status m_status = Ok;
    QImage m_locked;
    Rect m_lockRect;
    UINT m_lockFlags = 0;
};
using Image = Bitmap;

// Holds plain values and builds the QBrush when asked, returning it by value, so the result
// doesn't depend on the brush's lifetime. The virtual destructor allows deletion through a Brush
// pointer.
class Brush {
public:
    virtual ~Brush() = default;
    virtual QBrush qbrush() const = 0;
};
class SolidBrush : public Brush {
public:
    explicit SolidBrush(const Color &c) : m_color(c) {}
    QBrush qbrush() const override { return QBrush(m_color.toQColor()); }

private:
    Color m_color;
};
// Both constructors must end up with two points and two colours, the only state there is. The
// rectangle and mode of the first one are not stored.
class LinearGradientBrush : public Brush {
public:
    LinearGradientBrush(const RectF &rect, const Color &c1, const Color &c2, LinearGradientMode mode);
    LinearGradientBrush(const PointF &p1, const PointF &p2, const Color &c1, const Color &c2);
    QBrush qbrush() const override;

private:
    PointF m_p1, m_p2;
    Color m_c1, m_c2;
};

class Pen {
public:
    explicit Pen(const Color &c, qreal width = 1) : m_color(c), m_width(width) {}
    QPen qpen() const;

private:
    Color m_color;
    qreal m_width;
};

class GraphicsPath {
public:
    Status AddLine(qreal x1, qreal y1, qreal x2, qreal y2);
    Status AddRectangle(const RectF &r);
    Status AddEllipse(const RectF &r);
    // GDI+ counts angles in degrees clockwise, QPainterPath counter-clockwise. A GDI+ sweep of 90
    // therefore corresponds to -90 in arcTo.
    Status AddArc(const RectF &r, qreal startAngle, qreal sweepAngle);
    Status AddPie(const RectF &r, qreal startAngle, qreal sweepAngle);
    Status CloseFigure();
    const QPainterPath &path() const { return m_path; }

private:
    void startSegment(const QPointF &from);
    QPainterPath m_path;
    bool m_figureOpen = false;
};

class Font {
public:
    Font(const QString &family, qreal pixelSize, int style = FontStyleRegular);
    Font(HDC dc, HFONT font); // the GDI font, or the context's when font is null
    const QFont &qfont() const { return m_font; }
    qreal GetHeight() const;

private:
    QFont m_font;
};

// The setters just store the value and return Ok. Without further calls, text starts at the top
// left, may wrap, and is trimmed at a character.
class StringFormat {
public:
    Status SetAlignment(StringAlignment a) { alignment = a; return Ok; }
    Status SetLineAlignment(StringAlignment a) { lineAlignment = a; return Ok; }
    // Replaces the whole set of flags. To add one, pass the old flags combined with the new one.
    Status SetFormatFlags(int f) { flags = f; return Ok; }
    Status SetTrimming(StringTrimming t) { trimming = t; return Ok; }
    StringAlignment alignment = StringAlignmentNear;
    StringAlignment lineAlignment = StringAlignmentNear;
    int flags = 0;
    StringTrimming trimming = StringTrimmingCharacter;
};

// Wraps one QPainter for its whole life. QPainter needs its paint device until it ends, so the
// context or bitmap given to the constructor must outlive this object. QPainter can't be copied,
// hence the deleted copy operations.
class Graphics {
public:
    explicit Graphics(HDC dc);
    explicit Graphics(Bitmap *image);
    ~Graphics();
    Graphics(const Graphics &) = delete;
    Graphics &operator=(const Graphics &) = delete;
    // Tells whether the painter is running on its target, not how the latest drawing call went;
    // for that, check the Status which the call itself returns.
    Status GetLastStatus() const { return m_painter.isActive() ? Ok : InvalidParameter; }

    Status Clear(const Color &c);
    Status SetSmoothingMode(SmoothingMode mode);
    Status SetInterpolationMode(InterpolationMode mode);
    Status SetTextRenderingHint(int hint);
    Status TranslateTransform(qreal dx, qreal dy);
    Status ScaleTransform(qreal sx, qreal sy);
    Status RotateTransform(qreal degrees);
    Status ResetTransform();
    Status SetClip(const GraphicsPath &path);
    Status SetClip(const RectF &rect);
    Status ResetClip();

    Status FillRectangle(const Brush &b, const RectF &r);
    Status DrawRectangle(const Pen &p, const RectF &r);
    Status FillEllipse(const Brush &b, const RectF &r);
    Status DrawLine(const Pen &p, qreal x1, qreal y1, qreal x2, qreal y2);
    Status FillPath(const Brush &b, const GraphicsPath &path);
    Status DrawPath(const Pen &p, const GraphicsPath &path);

    Status DrawImage(const Bitmap *img, qreal x, qreal y);
    Status DrawImage(const Bitmap *img, const RectF &dest);
    // Source rectangle in pixels; attributes may carry a colour matrix.
    Status DrawImage(const Bitmap *img, const RectF &dest, qreal sx, qreal sy, qreal sw, qreal sh,
                     const ImageAttributes *attributes = nullptr);
    // Three points: where the source's upper-left, upper-right and lower-left corners go.
    Status DrawImage(const Bitmap *img, const PointF *points, int count, qreal sx, qreal sy, qreal sw, qreal sh,
                     const ImageAttributes *attributes = nullptr);

    Status DrawString(const QString &text, const Font &font, const RectF &layout, const StringFormat *format,
                      const Brush &brush);
    Status MeasureString(const QString &text, const Font &font, const RectF &layout, const StringFormat *format,
                         RectF *bounds, int *linesFilled = nullptr);

private:
    // Result of one layout pass: the broken lines, their common height and the box around them.
    struct Laid {
        std::vector<text::Line> lines;
        qreal lineHeight = 0;
        RectF bounds;
    };
    Laid layoutString(const QString &text, const Font &font, const RectF &layout, const StringFormat *format) const;
    // A target rectangle and three corner points can both be written as an affine map, the form
    // taken here. A 10 by 20 source drawn into 30 by 20, for instance, is a scale of 3 by 1 plus a
    // shift.
    Status drawImageMapped(const Bitmap *img, const QRectF &src, const QTransform &map, const ImageAttributes *attr);

    QPainter m_painter;
};

} // namespace fmgdi::plus

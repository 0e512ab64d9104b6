/*
 * Maps a set of bitmap, brush, path, font and drawing calls onto Qt. Pixels live in a QImage held
 * by Bitmap; Graphics opens one QPainter on such an image or on the surface of a device context,
 * and its drawing methods go through that painter. Brushes, pens and paths are turned into their
 * Qt counterparts when a draw call uses them. The image overloads reduce to one mapped draw, and
 * text is broken, cut and aligned by a single layout step that both drawing and measuring use.
 * Failures come back as Status values, and a painter that could not start makes the drawing calls
 * fail.
 */
#include "GdiPlus.h"
#include "GdiPrivate.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace fmgdi::plus {

namespace {

// Format_BGR888 keeps the bytes as blue, green, red, the order the 24-bit surfaces use. The
// default branch stands for straight ARGB, so callers taking a format from outside run knownFormat
// first.
QImage::Format qtFormat(PixelFormat f)
{
    switch (f) {
    case PixelFormat24bppRGB: return QImage::Format_BGR888;
    case PixelFormat32bppRGB: return QImage::Format_RGB32;
    case PixelFormat32bppPARGB: return QImage::Format_ARGB32_Premultiplied;
    default: return QImage::Format_ARGB32;
    }
}

bool knownFormat(PixelFormat f)
{
    return f == PixelFormat24bppRGB || f == PixelFormat32bppRGB || f == PixelFormat32bppPARGB ||
           f == PixelFormat32bppARGB;
}

QRect toQRect(const Rect &r) { return QRect(r.X, r.Y, r.Width, r.Height); }
QRectF toQRectF(const RectF &r) { return QRectF(r.X, r.Y, r.Width, r.Height); }

// Applies the matrix to straight (not premultiplied) ARGB pixels.
QImage applyMatrix(const QImage &src, const ColorMatrix &cm)
{
    // The arithmetic needs straight colour values, so premultiplied input is converted. When the
    // format already matches, the pixels are shared until the non-const scanLine call detaches
    // them, which keeps the source unchanged.
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // The pixel is a row vector scaled to 0..1. Its fifth element is a constant 1, so row
            // 4 of the matrix acts as an offset: m[4][0] = 0.2 adds 51 to red.
            const float in[5] = {qRed(row[x]) / 255.f, qGreen(row[x]) / 255.f, qBlue(row[x]) / 255.f,
                                 qAlpha(row[x]) / 255.f, 1.f};
            int out[4];
            for (int c = 0; c < 4; ++c) {
                float v = 0;
                for (int i = 0; i < 5; ++i)
                    v += in[i] * cm.m[i][c];
                // Results outside a byte are clamped rather than wrapped. With an otherwise
                // identity matrix and m[3][3] = 0.5, alpha 200 becomes 100.
                out[c] = std::clamp(int(std::lround(v * 255.f)), 0, 255);
            }
            row[x] = qRgba(out[0], out[1], out[2], out[3]);
        }
    }
    return img;
}

} // namespace

// The matrix is copied into the object. A null pointer is refused and leaves the previous matrix
// in force.
Status ImageAttributes::SetColorMatrix(const ColorMatrix *matrix)
{
    if (!matrix)
        return InvalidParameter;
    m_matrix = *matrix;
    m_has = true;
    return Ok;
}

Status ImageAttributes::ClearColorMatrix()
{
    m_has = false;
    return Ok;
}

Bitmap::Bitmap(int width, int height, PixelFormat format) : m_format(format)
{
    // Rejected arguments leave the image null, and the other methods test for that instead of
    // relying on the status alone.
    if (width <= 0 || height <= 0 || !knownFormat(format)) {
        m_status = InvalidParameter;
        return;
    }
    m_image = QImage(width, height, qtFormat(format));
    if (m_image.isNull()) {
        m_status = OutOfMemory;
        return;
    }
    // QImage does not initialise its memory. Zero gives transparent pixels in the alpha formats
    // and black in the others.
    m_image.fill(0);
}

Bitmap::Bitmap(QImage image) : m_format(PixelFormat32bppARGB)
{
    if (image.isNull()) {
        m_status = InvalidParameter;
        return;
    }
    // Decoded pictures can have many layouts; they are reduced to two 32-bit ones here, with
    // straight alpha if the source has an alpha channel.
    m_format = image.hasAlphaChannel() ? PixelFormat32bppARGB : PixelFormat32bppRGB;
    m_image = image.convertToFormat(qtFormat(m_format));
}

// The result is never a null pointer: a failure gives an empty Bitmap whose status tells why.
std::unique_ptr<Bitmap> Bitmap::FromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        auto b = std::make_unique<Bitmap>(QImage());
        // The constructor has set InvalidParameter for the null image; this replaces it with the
        // more exact reason.
        b->m_status = FileNotFound;
        return b;
    }
    return FromBytes(file.readAll());
}

std::unique_ptr<Bitmap> Bitmap::FromBytes(const QByteArray &bytes)
{
    QImage img;
    img.loadFromData(bytes);
    auto b = std::make_unique<Bitmap>(img);
    // Data that cannot be decoded leaves img null, so the constructor's InvalidParameter is
    // replaced here too.
    if (img.isNull())
        b->m_status = UnknownImageFormat;
    return b;
}

Status Bitmap::GetPixel(int x, int y, Color *color) const
{
    if (!color || !m_image.valid(x, y))
        return InvalidParameter;
    color->argb = m_image.pixel(x, y);
    return Ok;
}

Status Bitmap::SetPixel(int x, int y, const Color &color)
{
    if (!m_image.valid(x, y))
        return InvalidParameter;
    // setPixel stores the 32-bit value unchanged in both ARGB formats, so a premultiplied image
    // needs the multiplication done first: 0x80FF0000 is stored as 0x80800000.
    m_image.setPixel(x, y, m_image.format() == QImage::Format_ARGB32_Premultiplied ? qPremultiply(color.argb) : color.argb);
    return Ok;
}

Status Bitmap::RotateFlip(RotateFlipType type)
{
    if (m_image.isNull() || type < 0 || type > 7)
        return InvalidParameter;
    // The low two bits count clockwise quarter turns and bit 2 asks for a horizontal flip after
    // the turn. Type 5 is therefore a 90 degree turn followed by a mirror; odd types swap width
    // and height.
    const int quarter = type & 3;
    if (quarter)
        m_image = m_image.transformed(QTransform().rotate(90.0 * quarter));
    if (type & 4)
        m_image = m_image.mirrored(true, false);
    return Ok;
}

// Returns null, not a Bitmap with an error status, if the format is unknown or the rectangle is
// empty or reaches outside the image.
std::unique_ptr<Bitmap> Bitmap::Clone(const Rect &rect, PixelFormat format) const
{
    const QRect r = toQRect(rect);
    if (!knownFormat(format) || r.isEmpty() || !m_image.rect().contains(r))
        return nullptr;
    auto b = std::make_unique<Bitmap>(m_image.copy(r).convertToFormat(qtFormat(format)));
    b->m_format = format;
    return b;
}

// Hands out a converted copy of the rectangle, so the caller's edits reach the image only through
// UnlockBits. One lock can be held at a time; a second request gets WrongState.
Status Bitmap::LockBits(const Rect *rect, UINT flags, PixelFormat format, BitmapData *data)
{
    if (!data || !knownFormat(format) || m_image.isNull())
        return InvalidParameter;
    if (!m_locked.isNull())
        return WrongState;
    const QRect r = rect ? toQRect(*rect) : m_image.rect();
    if (r.isEmpty() || !m_image.rect().contains(r))
        return InvalidParameter;
    m_locked = m_image.copy(r).convertToFormat(qtFormat(format));
    m_lockRect = {r.x(), r.y(), r.width(), r.height()};
    m_lockFlags = flags;
    data->Width = UINT(r.width());
    data->Height = UINT(r.height());
    // Qt pads rows to four bytes, so callers must step by Stride: a 24-bit lock 5 pixels wide has
    // 15 bytes of pixels in a 16-byte row.
    data->Stride = int(m_locked.bytesPerLine());
    data->PixelFormat = format;
    data->Scan0 = m_locked.bits();
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData *data)
{
    // Scan0 identifies the lock, so the caller must hand back the pointer it received from
    // LockBits.
    if (!data || m_locked.isNull() || data->Scan0 != m_locked.bits())
        return InvalidParameter;
    // Without the write flag the copy is dropped and the image keeps its old pixels.
    if (m_lockFlags & ImageLockModeWrite) {
        const QImage back = m_locked.convertToFormat(m_image.format());
        const int bpp = m_image.depth() / 8;
        // Rows are copied one by one because the two images can differ in row length. In a 32-bit
        // image a lock at X = 10 starts 40 bytes into the row, and pixels on either side stay
        // untouched.
        for (int y = 0; y < back.height(); ++y)
            std::memcpy(m_image.scanLine(m_lockRect.Y + y) + m_lockRect.X * bpp, back.constScanLine(y),
                        size_t(back.width() * bpp));
    }
    // A null m_locked is what marks the bitmap as unlocked, so the next LockBits can succeed.
    m_locked = QImage();
    data->Scan0 = nullptr;
    return Ok;
}

// The colour line starts at the top left corner. For a rectangle at 10,20 sized 100 x 50 it ends
// at 10,70 in vertical mode and at 110,20 otherwise.
LinearGradientBrush::LinearGradientBrush(const RectF &r, const Color &c1, const Color &c2, LinearGradientMode mode)
    : m_p1{r.X, r.Y}, m_p2{mode == LinearGradientModeVertical ? r.X : r.X + r.Width,
                           mode == LinearGradientModeVertical ? r.Y + r.Height : r.Y},
      m_c1(c1), m_c2(c2)
{
}

LinearGradientBrush::LinearGradientBrush(const PointF &p1, const PointF &p2, const Color &c1, const Color &c2)
    : m_p1(p1), m_p2(p2), m_c1(c1), m_c2(c2)
{
}

QBrush LinearGradientBrush::qbrush() const
{
    QLinearGradient g(m_p1.X, m_p1.Y, m_p2.X, m_p2.Y);
    g.setColorAt(0, m_c1.toQColor());
    g.setColorAt(1, m_c2.toQColor());
    // Past the end of the line the colours start over: with a line from x = 0 to 100, x = 150
    // looks like x = 50.
    g.setSpread(QGradient::RepeatSpread);
    return QBrush(g);
}

QPen Pen::qpen() const
{
    QPen p(m_color.toQColor());
    // Qt treats width 0 as a cosmetic pen, one pixel wide whatever the transform.
    p.setWidthF(m_width);
    return p;
}

Status GraphicsPath::AddLine(qreal x1, qreal y1, qreal x2, qreal y2)
{
    // A line that begins where the path stands continues the figure; otherwise a new subpath
    // starts, so no stray connecting line appears.
    if (m_path.elementCount() == 0 || m_path.currentPosition() != QPointF(x1, y1))
        m_path.moveTo(x1, y1);
    m_path.lineTo(x2, y2);
    m_open = true;
    return Ok;
}
Status GraphicsPath::AddRectangle(const RectF &r)
{
    m_path.addRect(toQRectF(r));
    return Ok;
}
Status GraphicsPath::AddEllipse(const RectF &r)
{
    m_path.addEllipse(toQRectF(r));
    return Ok;
}
// Angles run clockwise from the x axis, as on a y-down surface. Inside an
// open figure the arc is joined to the previous point by a line, so four
// corner arcs make one rounded outline.
Status GraphicsPath::AddArc(const RectF &r, qreal start, qreal sweep)
{
    // arcTo draws a line from the current point to the start of the arc. With no open figure, the
    // path is first moved there to avoid that line.
    if (!m_open)
        m_path.arcMoveTo(toQRectF(r), -start);
    // Qt measures angles counter-clockwise, hence both signs are turned. Start 180 with sweep 90
    // runs from the left end of the ellipse to its top.
    m_path.arcTo(toQRectF(r), -start, -sweep);
    m_open = true;
    return Ok;
}
Status GraphicsPath::AddPie(const RectF &r, qreal start, qreal sweep)
{
    const QRectF q = toQRectF(r);
    // Starting at the centre makes arcTo add the first straight edge of the slice, and closing the
    // subpath adds the second.
    m_path.moveTo(q.center());
    m_path.arcTo(q, -start, -sweep);
    m_path.closeSubpath();
    return Ok;
}
Status GraphicsPath::CloseFigure()
{
    m_path.closeSubpath();
    // Lets the next AddArc start a separate figure instead of joining on to this one.
    m_open = false;
    return Ok;
}

Font::Font(const QString &family, qreal pixelSize, int style) : m_font(family)
{
    // Qt accepts only whole pixel sizes above zero: 12.5 becomes 13, and 0.3 is raised to 1.
    m_font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    m_font.setBold(style & FontStyleBold);
    m_font.setItalic(style & FontStyleItalic);
    m_font.setUnderline(style & FontStyleUnderline);
    m_font.setStrikeOut(style & FontStyleStrikeout);
}

// An explicit font wins over the one selected into the context; if neither exists, Qt's default
// font remains.
Font::Font(HDC dc, HFONT font)
{
    const HFONT f = font ? font : detail::currentFont(dc);
    if (f)
        m_font = f->font;
}

qreal Font::GetHeight() const { return QFontMetricsF(m_font).lineSpacing(); }

Graphics::Graphics(HDC dc)
{
    QImage *img = dc ? dc->surface() : nullptr;
    // On a null context, a missing surface or a 1-bit surface the painter stays inactive, which
    // later calls detect through FM_NEED_PAINTER.
    if (!img || img->format() == QImage::Format_Mono || !m_painter.begin(img))
        return;
    // The drawable region is in device coordinates, so it has to be set before the viewport origin
    // moves the painter. Clip and origin are read once; later changes to the context do not reach
    // this object.
    m_painter.setClipRegion(dc->drawable());
    m_painter.translate(dc->state.viewportOrg.x, dc->state.viewportOrg.y);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

Graphics::Graphics(Bitmap *image)
{
    if (image && !image->image().isNull() && m_painter.begin(&image->image()))
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Destroying the painter ends painting, so the surface or Bitmap must outlive this object.
Graphics::~Graphics() = default;

// Returns from the calling method, so it fits only methods that return Status.
#define FM_NEED_PAINTER                                                                                                \
    if (!m_painter.isActive())                                                                                         \
        return InvalidParameter

Status Graphics::Clear(const Color &c)
{
    FM_NEED_PAINTER;
    m_painter.save();
    // The fill is measured in device pixels, so a scaled or moved transform must not apply. Source
    // mode then replaces the pixels, alpha included, where normal blending would leave a
    // transparent colour without effect. The clip still limits the area.
    m_painter.resetTransform();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.fillRect(QRect(0, 0, m_painter.device()->width(), m_painter.device()->height()), c.toQColor());
    m_painter.restore();
    return Ok;
}

Status Graphics::SetSmoothingMode(SmoothingMode mode)
{
    FM_NEED_PAINTER;
    m_painter.setRenderHint(QPainter::Antialiasing, mode == SmoothingModeHighQuality || mode == SmoothingModeAntiAlias);
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode)
{
    FM_NEED_PAINTER;
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, mode != InterpolationModeNearestNeighbor);
    return Ok;
}

Status Graphics::SetTextRenderingHint(int hint)
{
    FM_NEED_PAINTER;
    // 0 system default, 1-2 aliased single-bit, 3-5 antialiased.
    m_painter.setRenderHint(QPainter::TextAntialiasing, hint == 0 || hint >= 3);
    return Ok;
}

// Transforms apply in local coordinates, so the latest call acts on a point first. After a
// translation by 10,0 and a scale by 2, the point 5,5 lands on 20,10.
Status Graphics::TranslateTransform(qreal dx, qreal dy)
{
    FM_NEED_PAINTER;
    m_painter.translate(dx, dy);
    return Ok;
}
Status Graphics::ScaleTransform(qreal sx, qreal sy)
{
    FM_NEED_PAINTER;
    m_painter.scale(sx, sy);
    return Ok;
}
Status Graphics::RotateTransform(qreal degrees)
{
    FM_NEED_PAINTER;
    m_painter.rotate(degrees);
    return Ok;
}
Status Graphics::ResetTransform()
{
    FM_NEED_PAINTER;
    m_painter.resetTransform();
    return Ok;
}
// The new shape is intersected with the clip in force, so repeated calls can only narrow the area.
// The path is read under the current transform.
Status Graphics::SetClip(const GraphicsPath &path)
{
    FM_NEED_PAINTER;
    m_painter.setClipPath(path.path(), Qt::IntersectClip);
    return Ok;
}
Status Graphics::SetClip(const RectF &rect)
{
    FM_NEED_PAINTER;
    m_painter.setClipRect(toQRectF(rect), Qt::IntersectClip);
    return Ok;
}
Status Graphics::ResetClip()
{
    FM_NEED_PAINTER;
    m_painter.setClipping(false);
    return Ok;
}

Status Graphics::FillRectangle(const Brush &b, const RectF &r)
{
    FM_NEED_PAINTER;
    m_painter.fillRect(toQRectF(r), b.qbrush());
    return Ok;
}
Status Graphics::DrawRectangle(const Pen &p, const RectF &r)
{
    FM_NEED_PAINTER;
    m_painter.save();
    m_painter.setPen(p.qpen());
    // Keeps the inside of the rectangle untouched, since drawRect also fills with the painter's
    // brush.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(toQRectF(r));
    m_painter.restore();
    return Ok;
}
Status Graphics::FillEllipse(const Brush &b, const RectF &r)
{
    FM_NEED_PAINTER;
    // Filling a path paints no outline, whereas drawEllipse would also stroke with the painter's
    // current pen.
    QPainterPath path;
    path.addEllipse(toQRectF(r));
    m_painter.fillPath(path, b.qbrush());
    return Ok;
}
Status Graphics::DrawLine(const Pen &p, qreal x1, qreal y1, qreal x2, qreal y2)
{
    FM_NEED_PAINTER;
    m_painter.save();
    m_painter.setPen(p.qpen());
    m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    m_painter.restore();
    return Ok;
}
Status Graphics::FillPath(const Brush &b, const GraphicsPath &path)
{
    FM_NEED_PAINTER;
    m_painter.fillPath(path.path(), b.qbrush());
    return Ok;
}
Status Graphics::DrawPath(const Pen &p, const GraphicsPath &path)
{
    FM_NEED_PAINTER;
    m_painter.strokePath(path.path(), p.qpen());
    return Ok;
}

// Draws the source part into a rectangle at the origin of its own size and lets map carry that to
// the destination, so scaling and skewing share one route.
Status Graphics::drawImageMapped(const Bitmap *img, const QRectF &src, const QTransform &map, const ImageAttributes *attr)
{
    FM_NEED_PAINTER;
    if (!img || img->image().isNull() || src.width() <= 0 || src.height() <= 0)
        return InvalidParameter;
    const QImage pixels = attr && attr->matrix() ? applyMatrix(img->image(), *attr->matrix()) : img->image();
    m_painter.save();
    // The true argument combines map with the existing transform: map acts first, then whatever
    // the caller has set on the Graphics.
    m_painter.setTransform(map, true);
    m_painter.drawImage(QRectF(0, 0, src.width(), src.height()), pixels, src);
    m_painter.restore();
    return Ok;
}

Status Graphics::DrawImage(const Bitmap *img, qreal x, qreal y)
{
    if (!img)
        return InvalidParameter;
    return DrawImage(img, RectF{x, y, qreal(img->GetWidth()), qreal(img->GetHeight())});
}

Status Graphics::DrawImage(const Bitmap *img, const RectF &dest)
{
    if (!img)
        return InvalidParameter;
    return DrawImage(img, dest, 0, 0, img->GetWidth(), img->GetHeight(), nullptr);
}

Status Graphics::DrawImage(const Bitmap *img, const RectF &dest, qreal sx, qreal sy, qreal sw, qreal sh,
                           const ImageAttributes *attr)
{
    // The sizes are divisors below, so zero must be caught before the map is built.
    if (sw <= 0 || sh <= 0)
        return InvalidParameter;
    QTransform map;
    map.translate(dest.X, dest.Y);
    // The scale acts before the translation. A 50 x 25 source drawn to 10,20 at 100 x 50 doubles,
    // and the point 25,10 lands on 60,40.
    map.scale(dest.Width / sw, dest.Height / sh);
    return drawImageMapped(img, QRectF(sx, sy, sw, sh), map, attr);
}

Status Graphics::DrawImage(const Bitmap *img, const PointF *pts, int count, qreal sx, qreal sy, qreal sw, qreal sh,
                           const ImageAttributes *attr)
{
    if (!pts || count != 3 || sw <= 0 || sh <= 0)
        return InvalidParameter;
    // The points are the destinations of the top left, top right and bottom left corners; the
    // fourth follows as a parallelogram. A 50 x 100 source with points 100,0, 100,50 and 0,0 comes
    // out turned 90 degrees clockwise.
    const QTransform map((pts[1].X - pts[0].X) / sw, (pts[1].Y - pts[0].Y) / sw, (pts[2].X - pts[0].X) / sh,
                         (pts[2].Y - pts[0].Y) / sh, pts[0].X, pts[0].Y);
    return drawImageMapped(img, QRectF(sx, sy, sw, sh), map, attr);
}

// Breaks the text into lines, drops those below the box, shortens those too wide, then places the
// block. A zero width or height means no limit in that direction.
Graphics::Laid Graphics::layoutString(const QString &s, const Font &font, const RectF &box, const StringFormat *format) const
{
    static const StringFormat plain;
    const StringFormat &f = format ? *format : plain;
    const text::Measure m(font.qfont(), false);
    Laid laid;
    laid.lineHeight = QFontMetricsF(font.qfont()).lineSpacing();
    text::BreakOptions opt;
    opt.width = box.Width;
    opt.wrap = box.Width > 0 && !(f.flags & StringFormatFlagsNoWrap);
    opt.breakLongWords = true;
    laid.lines = text::breakLines(s, m, opt);

    text::Ellipsis mode = text::Ellipsis::None;
    if (f.trimming == StringTrimmingEllipsisCharacter) mode = text::Ellipsis::End;
    if (f.trimming == StringTrimmingEllipsisWord) mode = text::Ellipsis::Word;
    if (f.trimming == StringTrimmingEllipsisPath) mode = text::Ellipsis::Path;
    if (box.Height > 0) {
        const qreal fit = box.Height / laid.lineHeight;
        // LineLimit keeps whole lines only; otherwise a partly visible last line counts. Height 50
        // with lines of 20 gives 2 or 3. The small tolerance stops rounding noise from losing or
        // adding a line when the height is an exact multiple.
        const size_t visible = size_t(f.flags & StringFormatFlagsLineLimit ? std::floor(fit + 1e-6) : std::ceil(fit - 1e-6));
        if (laid.lines.size() > visible) {
            if (visible > 0 && mode != text::Ellipsis::None) {
                // The hidden text is appended to the last visible line, so that the loop below
                // finds it too wide and puts the ellipsis there.
                QString rest = laid.lines[visible - 1].text;
                for (size_t i = visible; i < laid.lines.size(); ++i)
                    rest += QLatin1Char(' ') + laid.lines[i].text;
                laid.lines[visible - 1] = {rest, m.width(rest)};
            }
            laid.lines.resize(visible);
        }
    }
    qreal widest = 0;
    for (text::Line &l : laid.lines) {
        if (box.Width > 0 && l.width > box.Width && mode != text::Ellipsis::None) {
            l.text = text::elide(l.text, m, box.Width, mode);
            l.width = m.width(l.text);
        }
        widest = std::max(widest, l.width);
    }
    // Uses the lines left after the cut, so hidden ones do not shift centred or bottom-aligned
    // text.
    const qreal total = laid.lineHeight * qreal(laid.lines.size());
    qreal y = box.Y;
    if (f.lineAlignment == StringAlignmentCenter)
        y += (box.Height - total) / 2;
    else if (f.lineAlignment == StringAlignmentFar)
        y += box.Height - total;
    // A zero-width box acts as a point: a centred block 40 wide at X = 100 starts at 80.
    qreal x = box.X;
    if (f.alignment == StringAlignmentCenter)
        x += (box.Width - widest) / 2;
    else if (f.alignment == StringAlignmentFar)
        x += box.Width - widest;
    laid.bounds = RectF{x, y, widest, total};
    return laid;
}

Status Graphics::DrawString(const QString &s, const Font &font, const RectF &box, const StringFormat *format,
                            const Brush &brush)
{
    FM_NEED_PAINTER;
    static const StringFormat plain;
    const StringFormat &f = format ? *format : plain;
    const Laid laid = layoutString(s, font, box, format);
    m_painter.save();
    if (box.Width > 0 && box.Height > 0 && !(f.flags & StringFormatFlagsNoClip))
        m_painter.setClipRect(toQRectF(box), Qt::IntersectClip);
    m_painter.setFont(font.qfont());
    // Qt paints glyphs with the pen, so the brush is wrapped in one, which lets gradients colour
    // text.
    m_painter.setPen(QPen(brush.qbrush(), 0));
    const qreal ascent = QFontMetricsF(font.qfont()).ascent();
    for (size_t i = 0; i < laid.lines.size(); ++i) {
        const text::Line &l = laid.lines[i];
        // Each line is aligned by its own width; the layout's bounds place only the block as a
        // whole.
        qreal x = box.X;
        if (f.alignment == StringAlignmentCenter)
            x += (box.Width - l.width) / 2;
        else if (f.alignment == StringAlignmentFar)
            x += box.Width - l.width;
        // drawText takes the baseline, not the top. With the block at Y = 10, line height 20 and
        // ascent 15, the second line's baseline is at 45.
        m_painter.drawText(QPointF(x, laid.bounds.Y + qreal(i) * laid.lineHeight + ascent), l.text);
    }
    m_painter.restore();
    return Ok;
}

// Works without an active painter, as it needs only font metrics. It shares the layout with
// DrawString, so linesFilled counts the lines that would be drawn, and the transform is not
// applied to the result.
Status Graphics::MeasureString(const QString &s, const Font &font, const RectF &box, const StringFormat *format,
                               RectF *bounds, int *linesFilled)
{
    if (!bounds)
        return InvalidParameter;
    const Laid laid = layoutString(s, font, box, format);
    *bounds = laid.bounds;
    if (linesFilled)
        *linesFilled = int(laid.lines.size());
    return Ok;
}

} // namespace fmgdi::plus

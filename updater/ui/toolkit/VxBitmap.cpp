/*
 * Draws bitmaps onto device contexts as an opaque copy, with a mask colour or with per-pixel
 * alpha, and caches decoded pictures by resource id. Each drawing path selects its bitmap into a
 * short-lived CanvasDc and then blits, stretches or blends from there. CVxImage borrows a handle,
 * while CVxBitmap owns its handle and frees it on Create and Destroy. The pools are filled on
 * first request and drop nothing afterwards; the skin pool hands out copies of its canvases, the
 * other two hand out their own handle or pointer.
 */
#include "VxBitmap.h"

#include "VxResources.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vx {

// A null bitmap is allowed: the context then keeps its default bitmap, m_old stays null and the
// destructor has nothing to put back.
CanvasDc::CanvasDc(HBITMAP bitmap) : m_dc(CreateCompatibleDC(nullptr))
{
    if (m_dc && bitmap)
        m_old = SelectObject(m_dc, bitmap);
}

CanvasDc::~CanvasDc()
{
    // The earlier bitmap goes back in first, because GDI does not want a context deleted while a
    // caller's bitmap is still selected into it.
    if (m_old)
        SelectObject(m_dc, m_old);
    DeleteDC(m_dc);
}

namespace {

// Copies (or stretches) a part of a bitmap onto dc, leaving the pixels of the
// mask colour untouched: a one-bit mask is made from a colour copy, the masked
// pixels of the copy are blacked out, the mask is ANDed onto the destination
// and the copy ORed over it.
bool transparentPart(HDC dst, int x, int y, int w, int h, HBITMAP bitmap, int sx, int sy, int sw, int sh,
                     COLORREF mask, bool stretch)
{
    if (w <= 0 || h <= 0)
        return false;
    CanvasDc source(bitmap);
    HBITMAP colour = CreateCompatibleBitmap(dst, w, h);
    HBITMAP mono = CreateBitmap(w, h, 1, 1, nullptr);
    if (!colour || !mono) {
        DeleteObject(colour);
        DeleteObject(mono);
        return false;
    }
    bool ok = false;
    {
        // The inner block ends both contexts before the bitmaps are deleted below; GDI refuses to
        // delete a bitmap that is still selected.
        CanvasDc colourDc(colour);
        CanvasDc monoDc(mono);
        if (stretch) {
            SetStretchBltMode(colourDc.dc(), COLORONCOLOR);
            ok = StretchBlt(colourDc.dc(), 0, 0, w, h, source.dc(), sx, sy, sw, sh, SRCCOPY);
        } else {
            ok = BitBlt(colourDc.dc(), 0, 0, w, h, source.dc(), sx, sy, SRCCOPY);
        }
        if (ok) {
            // In a colour to one-bit blit, source pixels equal to the background colour become 1
            // and the others 0, so mono ends up with 1 where the picture has the mask colour.
            SetBkColor(colourDc.dc(), mask);
            BitBlt(monoDc.dc(), 0, 0, w, h, colourDc.dc(), 0, 0, SRCCOPY);
            // In the other direction 1 bits expand to the background colour and 0 bits to the text
            // colour. ANDing black over the masked pixels and white over the rest blacks out the
            // former and keeps the latter.
            SetTextColor(colourDc.dc(), RGB(255, 255, 255));
            SetBkColor(colourDc.dc(), RGB(0, 0, 0));
            BitBlt(colourDc.dc(), 0, 0, w, h, monoDc.dc(), 0, 0, SRCAND);
            // With the colours swapped, the AND keeps the destination under masked pixels and
            // clears it to black under the picture, so the OR that follows can add the picture's
            // colours unchanged. The caller's text and background colours are restored afterwards.
            const COLORREF oldText = SetTextColor(dst, RGB(0, 0, 0));
            const COLORREF oldBk = SetBkColor(dst, RGB(255, 255, 255));
            BitBlt(dst, x, y, w, h, monoDc.dc(), 0, 0, SRCAND);
            BitBlt(dst, x, y, w, h, colourDc.dc(), 0, 0, SRCPAINT);
            SetTextColor(dst, oldText);
            SetBkColor(dst, oldBk);
        }
    }
    DeleteObject(colour);
    DeleteObject(mono);
    return ok;
}

// Per-pixel alpha of a 32-bit bitmap: the destination area is copied into a
// 24-bit bitmap, each source pixel blended into it with its own alpha and the
// result copied back.
bool alphaPart(HDC dst, int x, int y, int w, int h, HBITMAP bitmap, int sx)
{
    if (!bitmap || bitmap->bitsPerPixel() != 32 || w <= 0 || h <= 0)
        return false;
    // The blend below multiplies each channel by alpha itself, so it needs straight colour; ARGB32
    // is Qt's format that is not premultiplied.
    const QImage straight = bitmap->image.convertToFormat(QImage::Format_ARGB32);
    HBITMAP work = CreateDIBSection(w, h, 24, nullptr);
    if (!work)
        return false;
    {
        CanvasDc workDc(work);
        BitBlt(workDc.dc(), 0, 0, w, h, dst, x, y, SRCCOPY);
        QImage &img = work->image;
        const int rows = std::min(h, straight.height());
        // Columns past the right edge of the source are left as they were in the destination: with
        // a picture 64 wide, sx 48 and w 32, just 16 columns are blended. A negative count simply
        // skips the loop.
        const int cols = std::min(w, straight.width() - sx);
        for (int row = 0; row < rows; ++row) {
            const auto *src = reinterpret_cast<const std::uint32_t *>(straight.constScanLine(row));
            uchar *out = img.scanLine(row);
            for (int col = 0; col < cols; ++col) {
                if (sx + col < 0)
                    continue;
                const std::uint32_t s = src[sx + col];
                const std::uint32_t a = s >> 24;
                // Bytes of a 24-bit row: blue, green, red.
                const std::uint32_t channels[3] = {s & 0xFF, (s >> 8) & 0xFF, (s >> 16) & 0xFF};
                // For example, alpha 128 with 100 in the destination and 200 in the source gives
                // (100 * 127 + 200 * 128) / 255 = 150.
                for (int c = 0; c < 3; ++c)
                    out[3 * col + c] = uchar((out[3 * col + c] * (255 - a) + channels[c] * a) / 255);
            }
        }
        BitBlt(dst, x, y, w, h, workDc.dc(), 0, 0, SRCCOPY);
    }
    DeleteObject(work);
    return true;
}

} // namespace

bool CVxImage::GetSize(int *width, int *height) const
{
    BITMAP bm;
    if (!bitmap || !GetObjectW(bitmap, sizeof bm, &bm))
        return false;
    if (width)
        *width = bm.bmWidth;
    if (height)
        *height = bm.bmHeight;
    return true;
}

void CVxImage::CreateBlank(int width, int height) { bitmap = CreateDIBSection(width, height, 32, nullptr); }

bool CVxImage::Draw(HDC dc, int x, int y, int frame) const
{
    // Without a frame width there is no frame to pick, so just the request for the whole bitmap
    // (-1) can be drawn.
    if (!bitmap || (frameWidth == 0 && frame != -1))
        return false;
    int bw = 0, bh = 0;
    if (!GetSize(&bw, &bh))
        return false;
    const int width = frame == -1 ? bw : frameWidth;
    // Frames lie side by side from the left: with frameWidth 16, frame 2 starts at column 32. The
    // range of frame is not checked here.
    const int sx = frame == -1 ? 0 : frame * frameWidth;
    switch (drawMode) {
    case 2:
        return alphaPart(dc, x, y, width, bh, bitmap, sx);
    case 0: {
        CanvasDc source(bitmap);
        return BitBlt(dc, x, y, width, bh, source.dc(), sx, 0, SRCCOPY);
    }
    case 1:
        return transparentPart(dc, x, y, width, bh, bitmap, sx, 0, width, bh, maskColour, false);
    default:
        return false;
    }
}

bool CVxImage::copyPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int frame,
                        bool stretch) const
{
    if (!bitmap)
        return false;
    // sx is relative to the chosen frame and is moved into bitmap coordinates here. Unlike Draw, a
    // zero frameWidth is accepted and the frame number is then ignored.
    if (frame != -1 && frameWidth != 0)
        sx += frame * frameWidth;
    if (drawMode == 0) {
        CanvasDc source(bitmap);
        return stretch ? StretchBlt(dc, x, y, width, height, source.dc(), sx, sy, sw, sh, SRCCOPY)
                       : BitBlt(dc, x, y, width, height, source.dc(), sx, sy, SRCCOPY);
    }
    if (drawMode == 1)
        return transparentPart(dc, x, y, width, height, bitmap, sx, sy, sw, sh, maskColour, stretch);
    // Per-pixel alpha (mode 2) is drawn by Draw alone; DrawPart and StretchPart answer false for
    // it.
    return false;
}

bool CVxImage::DrawPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int frame) const
{
    return copyPart(dc, x, y, width, height, sx, sy, width, height, frame, false);
}

bool CVxImage::StretchPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int frame) const
{
    return copyPart(dc, x, y, width, height, sx, sy, sw, sh, frame, true);
}

// --- CVxBitmap ---

CVxBitmap::~CVxBitmap() { Destroy(); }

bool CVxBitmap::Create(int w, int h)
{
    // The old bitmap goes first, even when the new size turns out to be invalid, so after a
    // failure the canvas is empty with a null handle and zero size. Pointers taken from bits
    // earlier are no longer valid.
    Destroy();
    if (w <= 0 || h <= 0)
        return false;
    void *pixels = nullptr;
    handle = CreateDIBSection(w, h, 32, &pixels);
    if (!handle)
        return false;
    width = w;
    height = h;
    bits = static_cast<std::uint32_t *>(pixels);
    return true;
}

void CVxBitmap::Destroy()
{
    if (handle)
        DeleteObject(handle);
    handle = nullptr;
    width = height = 0;
    bits = nullptr;
}

void CVxBitmap::Clear()
{
    if (handle)
        handle->image.fill(0);
}

std::uint32_t CVxBitmap::GetPixel(int x, int y) const
{
    // Outside the canvas the answer is 0, the same as for a fully transparent pixel, so callers
    // may probe neighbours without checking the edges.
    if (!handle || x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    return reinterpret_cast<const std::uint32_t *>(handle->image.constScanLine(y))[x];
}

void CVxBitmap::SetPixel(int x, int y, std::uint32_t pixel)
{
    if (!handle || x < 0 || y < 0 || x >= width || y >= height)
        return;
    reinterpret_cast<std::uint32_t *>(handle->image.scanLine(y))[x] = pixel;
}

bool CVxBitmap::CreateFromImage(plus::Image *image)
{
    if (!image || !Create(int(image->GetWidth()), int(image->GetHeight())))
        return false;
    CanvasDc canvas(handle);
    plus::Graphics g(canvas.dc());
    g.DrawImage(image, 0, 0);
    return true;
}

bool CVxBitmap::CreateScaled(double factor, plus::Image *image, int frameWidth)
{
    // A null image leaves the canvas as it is; the result only says whether it already holds a
    // bitmap.
    if (!image)
        return handle != nullptr;
    const int w = int(image->GetWidth());
    const int h = int(image->GetHeight());
    int targetWidth = int(w * factor);
    const int targetHeight = int(h * factor);
    int frames = 1;
    if (frameWidth != 0 && w != 0 && w >= frameWidth) {
        frames = w / frameWidth;
        // The width is rounded up to a multiple of the frame count so that each target frame has
        // the same whole width. Three frames of 30 at factor 1.25 give 112, which becomes 114, or
        // 38 per frame.
        if (frames > 1 && targetWidth % frames)
            targetWidth += frames - targetWidth % frames;
    }
    if (!Create(targetWidth, targetHeight))
        return false;
    Clear();
    CanvasDc canvas(handle);
    plus::Graphics g(canvas.dc());
    g.SetInterpolationMode(plus::InterpolationModeHighQuality);
    // One frame has no neighbour to bleed from, and at factor 1 nothing is resampled, so a single
    // draw is enough.
    if (factor == 1.0 || frames == 1) {
        g.DrawImage(image, plus::RectF{0, 0, qreal(targetWidth), qreal(targetHeight)});
        return handle != nullptr;
    }
    plus::Bitmap scratch(w, h, image->GetPixelFormat());
    {
        plus::Graphics sg(&scratch);
        sg.Clear(plus::Color(0, 255, 255, 255));
        sg.DrawImage(image, 0, 0);
    }
    const int sourceFrame = w / frames;
    const int targetFrame = targetWidth / frames;
    for (int i = 0; i < frames; ++i) {
        // Each frame is cut out as a bitmap of its own, so the interpolation has no pixels of the
        // next frame to mix in at the edge.
        std::unique_ptr<plus::Bitmap> part = scratch.Clone(plus::Rect{i * sourceFrame, 0, sourceFrame, h},
                                                           scratch.GetPixelFormat());
        if (!part)
            break;
        g.DrawImage(part.get(), plus::RectF{qreal(i * targetFrame), 0, qreal(targetFrame), qreal(targetHeight)});
    }
    return handle != nullptr;
}

void CVxBitmap::ClearRegion(HRGN region)
{
    if (!region || !handle)
        return;
    // Cutting the region to the canvas keeps the direct row writes inside the pixel memory.
    // QRect's bottom() is the last row inside the rectangle, hence the <= in the loop.
    for (const QRect &r : region->region.intersected(QRect(0, 0, width, height)))
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(reinterpret_cast<std::uint32_t *>(handle->image.scanLine(y)) + r.left(), r.width(), 0u);
}

void CVxBitmap::BlitTo(HDC dc) const { BlitBitmap(0, 0, dc, width, height, *this); }

BOOL BlitBitmap(int x, int y, HDC dc, int width, int height, const CVxBitmap &canvas)
{
    if (!canvas.handle)
        return 0;
    CanvasDc source(canvas.handle);
    return BitBlt(dc, x, y, width, height, source.dc(), 0, 0, SRCCOPY);
}

BOOL CopyFromDC(CVxBitmap &canvas, int width, int height, HDC dc, int x, int y)
{
    if (!canvas.handle)
        return 0;
    CanvasDc target(canvas.handle);
    return BitBlt(target.dc(), 0, 0, width, height, dc, x, y, SRCCOPY);
}

BOOL CopyBitmap(CVxBitmap &target, int width, int height, const CVxBitmap &source, int sourceWidth, int sourceHeight)
{
    if (!target.handle)
        return 0;
    CanvasDc dc(target.handle);
    // This blends rather than copies: whatever the target already holds shows through source
    // pixels that are not opaque.
    return AlphaBlendBitmap(dc.dc(), 0, 0, width, height, source, 0, 0, sourceWidth, sourceHeight, 255);
}

BOOL AlphaBlendBitmap(HDC dc, int x, int y, int width, int height, const CVxBitmap &canvas, int sx, int sy, int sw,
                      int sh, int alpha)
{
    if (!canvas.handle)
        return 0;
    // On a canvas 100 wide, sx 80 with sw 40 is cut to 20, and those 20 columns are stretched over
    // the full destination width.
    sw = std::min(sw, canvas.width - sx);
    if (sw <= 0)
        return 1;
    sh = std::min(sh, canvas.height - sy);
    if (sh <= 0)
        return 1;
    CanvasDc source(canvas.handle);
    BLENDFUNCTION blend;
    blend.BlendOp = AC_SRC_OVER;
    // Without the clamp a value such as 300 would wrap to 44 in the byte.
    blend.SourceConstantAlpha = BYTE(std::clamp(alpha, 0, 255));
    blend.AlphaFormat = AC_SRC_ALPHA;
    return AlphaBlend(dc, x, y, width, height, source.dc(), sx, sy, sw, sh, blend);
}

void DrawNineGridAlpha(HDC dc, const RECT &d, const CVxBitmap &canvas, const RECT &s, int left, int top, int right,
                       int bottom, int alpha)
{
    // Four cut positions per axis give three columns and three rows. A destination from 0 to 100
    // with margins of 10 is cut at 0, 10, 90 and 100, a source from 0 to 30 at 0, 10, 20 and 30:
    // the corners keep their size and the middle 10 columns stretch to 80.
    const int dx[4] = {d.left, d.left + left, d.right - right, d.right};
    const int dy[4] = {d.top, d.top + top, d.bottom - bottom, d.bottom};
    const int sx[4] = {s.left, s.left + left, s.right - right, s.right};
    const int sy[4] = {s.top, s.top + top, s.bottom - bottom, s.bottom};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int dw = dx[col + 1] - dx[col], dh = dy[row + 1] - dy[row];
            const int sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            // Cells without area are skipped, so zero margins work, and so does a destination too
            // small for its margins, where the middle drops out.
            if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
                continue;
            AlphaBlendBitmap(dc, dx[col], dy[row], dw, dh, canvas, sx[col], sy[row], sw, sh, alpha);
        }
    }
}

BOOL UpdateLayeredFromBitmap(const CVxBitmap &canvas, HWND window, HDC dc, int alpha)
{
    if (!fmwin::IsWindow(window) || !canvas.handle)
        return 0;
    RECT rect;
    fmwin::GetWindowRect(window, &rect);
    // The window's current rectangle is passed back as position and size, so the call changes its
    // picture without moving or resizing it.
    POINT position{rect.left, rect.top};
    SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    POINT origin;
    CanvasDc source(canvas.handle);
    BLENDFUNCTION blend;
    blend.BlendOp = AC_SRC_OVER;
    blend.SourceConstantAlpha = BYTE(std::clamp(alpha, 0, 255));
    blend.AlphaFormat = AC_SRC_ALPHA;
    return fmwin::UpdateLayeredWindow(window, dc, &position, &size, source.dc(), &origin, 0, &blend,
                                      fmwin::ULW_ALPHA);
}

// --- Pools ---

VxBmpPool &VxBmpPool::Instance()
{
    static VxBmpPool pool;
    return pool;
}

HBITMAP VxBmpPool::Get(int id)
{
    auto it = m_bitmaps.find(id);
    if (it != m_bitmaps.end())
        return it->second;
    HBITMAP bitmap = nullptr;
    // A failed load is not remembered, so the next request for the id tries again.
    if (!LoadBitmapResource(std::uint32_t(id), &bitmap) || !bitmap)
        return nullptr;
    m_bitmaps[id] = bitmap;
    return bitmap;
}

VxJpgPool &VxJpgPool::Instance()
{
    static VxJpgPool pool;
    return pool;
}

std::unique_ptr<plus::Image> VxJpgPool::LoadImage(int id)
{
    // The result belongs to the caller and is not cached; Get is the caching way in.
    QByteArray bytes;
    if (!GetResourceData(std::uint32_t(id), &bytes, kTypeJpg, true))
        return nullptr;
    std::unique_ptr<plus::Image> image = plus::Bitmap::FromBytes(bytes);
    if (!image || image->GetLastStatus() != plus::Ok)
        return nullptr;
    return image;
}

plus::Image *VxJpgPool::Get(int id)
{
    auto it = m_images.find(id);
    if (it != m_images.end())
        return it->second.get();
    std::unique_ptr<plus::Image> image = LoadImage(id);
    if (!image)
        return nullptr;
    // The pointer stays valid while the pool lives: a growing map moves the unique_ptr, not the
    // image it owns, and no entry is removed.
    return (m_images[id] = std::move(image)).get();
}

VxSkinPool &VxSkinPool::Instance()
{
    static VxSkinPool pool;
    return pool;
}

QString VxSkinPool::ProgramFolder() const { return VxResourceSettings::Instance().ProgramFolder() + QLatin1Char('/'); }

bool VxSkinPool::LoadImage(int id, const std::string &fileName, CVxBitmap &target, const char *type)
{
    auto it = m_canvases.find(id);
    if (it != m_canvases.end()) {
        // The target receives its own copy, so a caller may change or destroy it without touching
        // the cached canvas. On a hit, fileName and type play no part.
        const CVxBitmap &cached = *it->second;
        if (target.Create(cached.width, cached.height))
            CopyBitmap(target, cached.width, cached.height, cached, cached.width, cached.height);
        return target.handle != nullptr;
    }
    std::unique_ptr<plus::Image> image;
    if (!fileName.empty()) {
        // The name is relative to the program folder; a backslash is a separator.
        const QString name = QString::fromStdString(fileName).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString path = ProgramFolder() + name;
        if (QFileInfo(path).isFile()) {
            image = plus::Bitmap::FromFile(path);
            if (image && image->GetLastStatus() != plus::Ok)
                image.reset();
        }
    }
    // The resource serves when no file name was given, when the file does not exist and when it
    // cannot be decoded.
    if (!image) {
        QByteArray bytes;
        if (GetResourceData(std::uint32_t(id), &bytes, type, true)) {
            image = plus::Bitmap::FromBytes(bytes);
            if (image && image->GetLastStatus() != plus::Ok)
                image.reset();
        }
    }
    if (!image)
        return false;
    auto canvas = std::make_unique<CVxBitmap>();
    if (!canvas->CreateFromImage(image.get()))
        return false;
    if (target.Create(canvas->width, canvas->height))
        CopyBitmap(target, canvas->width, canvas->height, *canvas, canvas->width, canvas->height);
    // The canvas is moved into the pool after the copy, since the local pointer is null from then
    // on. It is kept even if creating the target failed, so a later call can still use it.
    m_canvases[id] = std::move(canvas);
    return target.handle != nullptr;
}

} // namespace vx

// Bitmaps with state frames, the 32-bit alpha canvas, the blending helpers and
// the bitmap, JPEG and file-skin image pools.
#pragma once

#include "VxBase.h"

#include <QString>

#include <memory>
#include <unordered_map>

namespace vx {

// A bitmap handle (owned by VxBmpPool) that knows its frame width and how to
// draw: 0 opaque copy, 1 transparent mask colour, 2 per-pixel alpha.
class CVxImage {
public:
    HBITMAP bitmap = nullptr;
    int frameWidth = 0;
    int drawMode = 0;
    COLORREF maskColour = RGB(255, 0, 255);

    bool GetSize(int *width, int *height) const;
    // Replaces the handle with a new 32-bit bitmap cleared to 0 (the caller owns it).
    void CreateBlank(int width, int height);
    // One frame (or, for frame -1, the whole bitmap) at natural size.
    bool Draw(HDC dc, int x, int y, int frame) const;
    bool DrawPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int frame) const;
    bool StretchPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int frame) const;

private:
    bool copyPart(HDC dc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, int frame,
                  bool stretch) const;
};

// A 32-bit canvas with per-pixel alpha (premultiplied once GDI+ has drawn into
// it); the alpha skins' blending source and the views' back buffer.
class CVxBitmap {
public:
    CVxBitmap() = default;
    virtual ~CVxBitmap();
    CVxBitmap(const CVxBitmap &) = delete;
    CVxBitmap &operator=(const CVxBitmap &) = delete;

    HBITMAP handle = nullptr;
    int width = 0;
    int height = 0;
    std::uint32_t *bits = nullptr; // rows from the top of the picture down

    bool Create(int w, int h);
    bool CreateFromImage(plus::Image *image);
    // The image scaled by factor; with a frame width each frame is scaled on its
    // own so neighbouring frames do not bleed into each other.
    bool CreateScaled(double factor, plus::Image *image, int frameWidth);
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t pixel);
    void Clear();
    void Destroy();
    void ClearRegion(HRGN region);
    void BlitTo(HDC dc) const;
};

BOOL BlitBitmap(int x, int y, HDC dc, int width, int height, const CVxBitmap &canvas);
BOOL CopyFromDC(CVxBitmap &canvas, int width, int height, HDC dc, int x, int y);
BOOL CopyBitmap(CVxBitmap &target, int width, int height, const CVxBitmap &source, int sourceWidth, int sourceHeight);
// Blends canvas (sx, sy, sw, sh) over the destination rectangle; a source that
// reaches past the canvas is clipped and the rest stretched over the whole
// destination; a source entirely outside draws nothing and answers true.
BOOL AlphaBlendBitmap(HDC dc, int x, int y, int width, int height, const CVxBitmap &canvas, int sx, int sy, int sw,
                      int sh, int alpha);
void DrawNineGridAlpha(HDC dc, const RECT &dest, const CVxBitmap &canvas, const RECT &source, int left, int top,
                       int right, int bottom, int alpha);
BOOL UpdateLayeredFromBitmap(const CVxBitmap &canvas, HWND window, HDC dc, int alpha);

// Bitmap handles by resource id.
class VxBmpPool {
public:
    static VxBmpPool &Instance();
    HBITMAP Get(int id);

private:
    std::unordered_map<int, HBITMAP> m_bitmaps;
};

// GDI+ images of "jpg" resources by id.
class VxJpgPool {
public:
    static VxJpgPool &Instance();
    plus::Image *Get(int id);
    static std::unique_ptr<plus::Image> LoadImage(int id);

private:
    std::unordered_map<int, std::unique_ptr<plus::Image>> m_images;
};

// Canvases of the "skinpng"/"skinjpg" skins: a file beside the program, else
// the resource. The id alone is the key: the first picture loaded for an id
// serves every later request for it.
class VxSkinPool {
public:
    static VxSkinPool &Instance();
    bool LoadImage(int id, const std::string &fileName, CVxBitmap &target, const char *type);
    QString ProgramFolder() const;

private:
    std::unordered_map<int, std::unique_ptr<CVxBitmap>> m_canvases;
};

// A 32-bit canvas selected into a memory context for the duration of a draw.
class CanvasDc {
public:
    explicit CanvasDc(HBITMAP bitmap);
    ~CanvasDc();
    CanvasDc(const CanvasDc &) = delete;
    CanvasDc &operator=(const CanvasDc &) = delete;
    HDC dc() const { return m_dc; }

private:
    HDC m_dc = nullptr;
    HGDIOBJ m_old = nullptr;
};

} // namespace vx

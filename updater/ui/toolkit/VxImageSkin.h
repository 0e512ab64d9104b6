// The image skins: "png" (a PNG drawn with per-pixel alpha, pieces cut by
// margins or state frames), "jpg" (a JPEG drawn with GDI+), and "skinpng" /
// "skinjpg" (a picture that a file beside the program may replace, drawn with
// a fixed alpha).
#pragma once

#include "VxSkin.h"

namespace vx {

// The attributes "png", "skinpng" and "skinjpg" share: source id, state frame
// width, origin, the four margins, middle tiling and mirroring.
struct VxImageGeometry {
    int source = 0, frameWidth = 0, left = 0, top = 0;
    int marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    int middleTile = 0, flip = 0;
    // True when name is one of them (the value read as a decimal number).
    bool Set(const char *name, const char *value);
};

class CVxPngSkin : public CVxSkinBase {
public:
    VX_DECLARE_CLASS("png")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void DrawFit(HDC dc, const RECT &rect, int state, int fitMode) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    void DrawGdiplus(plus::Graphics *g, const RECT &dest, const RECT &source, const plus::ImageAttributes *a) override;
    void DrawPoints(HDC dc, const POINT *points, const RECT &source) override;
    void DrawAlpha(HDC dc, const RECT &dest, const RECT &source, int alpha) override;
    void DrawPart(HDC dc, const RECT &dest, const RECT &source) override;
    void Tile(HDC dc, const RECT &rect) override;
    void DrawGray(HDC dc, const RECT &dest, const RECT &source) override;
    void DrawMirrored(HDC dc, const RECT &rect) override;
    SIZE GetSkinSize(SIZE *out) override;
    bool IgnoreState() override { return m_g.frameWidth == 0; }
    bool Prepare() override;
    void DrawEx(HDC dc, const RECT &rect, int state, bool scaleByDpi, int alpha) override;
    void DrawNineGrid(HDC dc, int state, const RECT &rect, int left, int top, int right, int bottom,
                      int alpha) override;
    virtual void DrawOnGraphics(plus::Graphics *g, const RECT &dest, const RECT &source);

private:
    void flipBefore(bool fullType);
    void flipAfter(bool fullType);
    // Applies the rotate-flip and makes the canvas scaled to "wantimgwidth"
    // (DrawFit, DrawNineGrid); answers the factor.
    double fitCanvas();
    // The source part of the image drawn into a new canvas of the destination's size.
    bool renderPart(CVxBitmap &target, const RECT &dest, const RECT &source);
    void drawFrom(plus::Graphics &g, const RECT &dest, const RECT &source, const plus::ImageAttributes *a);

    bool m_prepared = false;
    plus::Image *m_image = nullptr;
    plus::Image *m_dpiImage = nullptr;
    double m_dpiScale = 1.0;
    VxImageGeometry m_g;
    int m_flipType = 0;
    CVxBitmap m_gray;
    bool m_grayValid = false;
    CVxBitmap m_canvas;
    int m_wantWidth = 0;
    int m_appliedType = 0;
};

class CVxJpgSkin : public CVxSkinBase {
public:
    VX_DECLARE_CLASS("jpg")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    void DrawEx(HDC dc, const RECT &rect, int state, bool, int) override { Draw(dc, rect, state); }
    void DrawPart(HDC dc, const RECT &dest, const RECT &source) override;
    void DrawGray(HDC dc, const RECT &dest, const RECT &source) override;
    SIZE GetSkinSize(SIZE *out) override;
    bool IgnoreState() override { return m_frameWidth == 0; }
    bool Prepare() override;

private:
    bool m_prepared = false;
    plus::Image *m_image = nullptr;
    int m_source = 0, m_frameWidth = 0, m_left = 0, m_top = 0, m_marginLeft = 0, m_marginRight = 0;
};

class CVxNormalSkin : public CVxSkinBase {
public:
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    void DrawAlpha(HDC dc, const RECT &dest, const RECT &source, int alpha) override;
    void DrawPart(HDC dc, const RECT &dest, const RECT &source) override { DrawAlpha(dc, dest, source, m_alpha); }
    void Tile(HDC dc, const RECT &rect) override;
    void DrawGray(HDC dc, const RECT &dest, const RECT &source) override;
    SIZE GetSkinSize(SIZE *out) override;
    bool IgnoreState() override { return m_g.frameWidth == 0; }
    virtual void DrawOnGraphics(plus::Graphics *, const RECT &, const RECT &) {}
    int Alpha() const { return m_alpha; }

protected:
    bool PrepareFrom(const char *type, bool useAlphaKey);

    bool m_prepared = false;
    VxImageGeometry m_g;
    int m_alpha = 255;
    CVxBitmap m_gray;
    bool m_grayValid = false;
    CVxBitmap m_canvas;
    std::string m_file;
    std::string m_alphaKey;
};

class CVxNormalPngSkin : public CVxNormalSkin {
public:
    VX_DECLARE_CLASS("skinpng")
    bool Prepare() override { return PrepareFrom(kTypePngName, true); }

private:
    static constexpr const char *kTypePngName = "png";
};

class CVxNormalJPGSkin : public CVxNormalSkin {
public:
    VX_DECLARE_CLASS("skinjpg")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    bool Prepare() override { return PrepareFrom(kTypeJpgName, false); }

private:
    static constexpr const char *kTypeJpgName = "jpg";
};

} // namespace vx

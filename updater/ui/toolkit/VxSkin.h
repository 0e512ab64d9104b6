// Skins: named drawing recipes for a rectangle, declared in the "skins" XML
// document (resource 60000) and handed out by name by the skin registry. This
// header holds the common interface, the five kinds that draw with GDI
// ("imglst", "imgframe", "imghorzex", "button", "gradation") and the registry;
// the image kinds are in VxImageSkin.h.
//
// A skin receives a frame index or -1 (the whole picture); "imghorzex" and
// "button" read the control's state bits (0x01 hover, 0x02 pushed, 0x10
// disabled) themselves.
#pragma once

#include "VxBitmap.h"
#include "VxObject.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace vx {

class CVxSkinBase : public CVxObject {
public:
    virtual void DrawFit(HDC, const RECT &, int /*state*/, int /*fitMode*/) {}
    virtual void Draw(HDC dc, const RECT &rect, int state) = 0;
    virtual void DrawGdiplus(plus::Graphics *, const RECT & /*dest*/, const RECT & /*source*/,
                             const plus::ImageAttributes *)
    {
    }
    virtual void DrawPoints(HDC, const POINT * /*three points*/, const RECT & /*source*/) {}
    virtual void DrawAlpha(HDC, const RECT & /*dest*/, const RECT & /*source*/, int /*alpha*/) {}
    virtual void DrawPart(HDC, const RECT & /*dest*/, const RECT & /*source*/) {}
    virtual void Tile(HDC, const RECT &) {}
    virtual void DrawGray(HDC, const RECT & /*dest*/, const RECT & /*source*/) {}
    virtual void DrawMirrored(HDC, const RECT &) {}
    virtual SIZE GetSkinSize(SIZE *out)
    {
        SIZE s;
        if (out)
            *out = s;
        return s;
    }
    virtual bool IgnoreState() = 0;
    virtual bool Prepare() { return false; }
    virtual void DrawEx(HDC, const RECT &, int /*state*/, bool /*scaleByDpi*/, int /*alpha*/) {}
    virtual void DrawNineGrid(HDC, int /*state*/, const RECT &, int, int, int, int, int /*alpha*/) {}
};

// The state bits to a frame: -1 stays -1; 3 disabled, 2 pushed, 1 hovered, 0.
int StateToFrame(int state);

class CVxImageSkin : public CVxSkinBase {
public:
    VX_DECLARE_CLASS("imglst")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    SIZE GetSkinSize(SIZE *out) override;
    bool IgnoreState() override { return image.frameWidth == 0; }
    bool Prepare() override;

    bool prepared = false;
    CVxImage image;
    int stretchWidth = 0;
    int stretchHeight = 0;
    std::string source;
};

// A GDI skin that cuts the bitmap of an embedded "imglst" image; every
// attribute is offered to the image first, so "src", "mode", "maskcolor",
// "subwidth" and the stretch sizes apply.
class CVxImageBasedSkin : public CVxSkinBase {
public:
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void DrawEx(HDC dc, const RECT &rect, int state, bool, int) override { Draw(dc, rect, state); }
    bool IgnoreState() override { return m_image.IgnoreState(); }
    bool Prepare() override { return m_prepared = m_image.Prepare(); }

protected:
    // The kind's own attributes; E_FAIL for a name it does not know.
    virtual HRESULT SetOwnAttribute(const char *name, const char *value) = 0;
    bool m_prepared = false;
    CVxImageSkin m_image;
    int m_left = 0;
};

class CVxSkinImgFrame : public CVxImageBasedSkin {
public:
    VX_DECLARE_CLASS("imgframe")
    void Draw(HDC dc, const RECT &rect, int state) override;

private:
    HRESULT SetOwnAttribute(const char *name, const char *value) override;
    int m_top = 0;
    COLORREF m_background = CLR_INVALID;
    int m_part = 0; // index into the part table
};

class CVxSkinImgHorzExtend : public CVxImageBasedSkin {
public:
    VX_DECLARE_CLASS("imghorzex")
    void Draw(HDC dc, const RECT &rect, int state) override;
    SIZE GetSkinSize(SIZE *out) override;

private:
    HRESULT SetOwnAttribute(const char *name, const char *value) override;
};

class CVxSkinButton : public CVxSkinBase {
public:
    VX_DECLARE_CLASS("button")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    bool IgnoreState() override { return false; }

private:
    COLORREF m_bg = RGB(0xEE, 0xEE, 0xEE), m_border = RGB(0x70, 0x70, 0x70);
    COLORREF m_up = RGB(0xEE, 0xEE, 0xEE), m_down = RGB(0xD6, 0xD6, 0xD6);
    COLORREF m_upHover = RGB(0xEE, 0xEE, 0xEE), m_downHover = RGB(0xE0, 0xE0, 0xE0);
    COLORREF m_upPush = RGB(0xCE, 0xCE, 0xCE), m_downPush = RGB(0xC0, 0xC0, 0xC0);
    int m_useBorder = 1;
};

class CVxSkinGradation : public CVxSkinBase {
public:
    VX_DECLARE_CLASS("gradation")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    void Draw(HDC dc, const RECT &rect, int state) override;
    void DrawEx(HDC dc, const RECT &rect, int state, bool, int) override { Draw(dc, rect, state); }
    bool IgnoreState() override { return true; }

private:
    COLORREF m_from = CLR_INVALID, m_to = CLR_INVALID;
    int m_size = 0;
    bool m_vertical = false;
};

// A two-colour rectangle gradient through GradientFill.
void FillGradient(HDC dc, const RECT &rect, COLORREF first, COLORREF second, bool vertical);

class VxSkinRegistry {
public:
    static VxSkinRegistry &Instance();
    // Empties the registry and reads every "skins" document of resource 60000.
    bool LoadSkinResources();
    // Registers the skins of one parsed document (the first of a name wins).
    void AddSkinsFromXml(const TiXmlElement *root);
    // Parses a text and registers its skins; false when it does not parse.
    bool AddSkinsFromText(const QByteArray &text);
    static std::unique_ptr<CVxSkinBase> CreateSkin(const char *tag);
    // The skin, prepared; null for a name nobody declared.
    CVxSkinBase *FindSkin(const std::string &name);
    void Clear() { m_skins.clear(); }

private:
    std::unordered_map<std::string, std::unique_ptr<CVxSkinBase>> m_skins;
};

} // namespace vx

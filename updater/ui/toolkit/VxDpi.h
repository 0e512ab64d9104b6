// DPI scaling, the PNG pool and the font pool.
//
// Scaling is set in "ressrc/chs/dpisetting.ini" under the program folder,
// section "basesetting": "switch", "mode", "debug", "debugdpi",
// "supportrate" ("1.0|1.2|1.5") and "supportprocess" (the programs that
// scale). Each value is read once per process. The screen's DPI is the
// drawing layer's DPI (96; a test build's FM_WINUI_DPI).
#pragma once

#include "VxBase.h"

#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vx {

class VxDpi {
public:
    static VxDpi &Instance();
    // Forgets every cached value so the next call reads the settings again
    // (for tools and tests that change the settings file).
    static void Reset();

    bool IsEnabled();
    float GetScale();
    int Scale(int n);
    int ScaleIfAware(bool aware, int n);
    int Mode();
    bool IsSupportedProcess();
    const std::vector<float> &Rates();
    // The settings file's path.
    QString SettingsPath() const;

private:
    VxDpi();
    int intValue(const char *key, int def, int *cache);
    QString textValue(const char *key, const char *def, int capacity);

    int m_switch = -1, m_mode = -1, m_debug = -1, m_debugDpi = -1;
    int m_supported = -1;
    int m_enabled = -1;
    int m_measuredDpi = 0;
    bool m_ratesRead = false;
    std::vector<float> m_rates;
};

// Thread DPI awareness around window creation. The window layer has one DPI
// for every window, so the scope only records what it would change.
class DpiAwarenessScope {
public:
    explicit DpiAwarenessScope(bool enter);
    ~DpiAwarenessScope();
    bool Entered() const { return m_entered; }
    static int CurrentContext();

private:
    bool m_entered = false;
    int m_previous = 0;
};

class VxPngPool {
public:
    static VxPngPool &Instance();
    plus::Image *GetPng(int id);
    // The pre-scaled image for the current scale and the scale it was made for.
    plus::Image *GetDpiPng(int id, double *scale);
    void Clear();

private:
    VxPngPool() = default;
    std::unordered_map<int, std::unique_ptr<plus::Image>> m_images;
    std::unordered_map<int, std::unique_ptr<plus::Image>> m_dpiImages;
    std::unordered_map<int, double> m_dpiScales;
};

class VxFontPool {
public:
    static VxFontPool &Instance();
    void SetDefaultFont(const WString &face, int height);
    // The font of a "font" code (bit 0 italic, bit 1 underline, bit 2 bold,
    // bits 8-15 a signed size step); with dpiAware the height is scaled.
    HFONT GetFont(std::uint16_t code, bool dpiAware);
    HFONT DefaultFont() const { return m_defaultFont; }
    bool IsYaHeiFace() const;
    const WString &Face() const { return m_face; }
    int DefaultHeight() const { return m_defaultHeight; }
    int GetHeightDifference(HFONT font, bool dpiAware);
    int DrawTextCentered(HDC dc, const char16_t *text, int count, const RECT &rect);
    // A GDI+ font made from a GDI font's LOGFONT (the DC's font when null).
    std::unique_ptr<plus::Font> CreateGdiplusFont(HDC dc, HFONT font);

private:
    VxFontPool();
    LOGFONTW m_logFont;
    std::unordered_map<std::uint32_t, HFONT> m_fonts;
    WString m_face = u"宋体";
    int m_defaultHeight = -12;
    HFONT m_defaultFont = nullptr;
};

// The DrawText format's alignments and ellipses as a GDI+ string format.
plus::StringFormat StringFormatFromDrawText(UINT format);
// DT_END_ELLIPSIS, DT_WORD_ELLIPSIS, DT_PATH_ELLIPSIS as trimming (the later wins).
void SetTrimmingFromDrawText(plus::StringFormat &sf, UINT format);

// Text with a dark halo (the shadow-text control): four black layers rendered
// at reduced size and stretched back over the text, then the text itself in
// the DC's text colour, blended onto dc. 0 when no canvas could be made.
int DrawGlowText(HDC dc, const WString &text, RECT rect, UINT format, int renderingHint);

// The desktop window manager's functions. This platform has no DWM: the holder
// loads nothing and answers false, and the views draw without glass or blur.
bool LoadDwmFunctions();
void UnloadDwmFunctions();

} // namespace vx

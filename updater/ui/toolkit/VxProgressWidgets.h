// Three animated progress bars. None owns a timer: each setting of
// "progresspos" moves the drawn bar a few pixels toward the target and the
// light one step, and the next paint shows it. The host repaints.
#pragma once

#include "VxContainer.h"

namespace vx {

// The state the three bars share: the target and the bar (relative to the
// control's top-left corner, its right edge animated).
class CVxProgressWidget : public CVxDialog {
public:
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
    int Target() const { return m_target; }
    const RECT &Bar() const { return m_bar; }

protected:
    // Own attributes after the dialog's; negative when unknown.
    virtual HRESULT SetWidgetAttribute(const char *name, const char *value) = 0;
    virtual void Step() = 0;
    virtual void Paint(HDC dc) = 0;
    // The full bar at the target: between (0, 0, 0, h) and (0, 0, W, h).
    RECT FullBar(int height) const;
    // The bar moved to window coordinates.
    RECT BarOnWindow(int dx, int dy) const;
    void FillGradient(plus::Graphics &g, const RECT &bar, std::uint32_t start, std::uint32_t end) const;

    int m_target = 0;
    RECT m_bar;
};

class KVxProgress : public CVxProgressWidget {
public:
    VX_DECLARE_CLASS("vxprogress")
    int StripeOffset() const { return m_stripe; }

protected:
    HRESULT SetWidgetAttribute(const char *name, const char *value) override;
    void Step() override;
    void Paint(HDC dc) override;

private:
    std::string m_bgSkin, m_stripeSkin;
    int m_add = 1;
    int m_stripe = 0;
};

// The two gradient bars: colours, track, step and the light image.
class CVxGradientProgress : public CVxProgressWidget {
public:
    const RECT &Light() const { return m_light; }

protected:
    // "startcolor", "endcolor", "bgcolor", "add", "lightskin"; negative when unknown.
    HRESULT SetGradientAttribute(const char *name, const char *value);

    std::uint32_t m_start = 0, m_end = 0, m_bg = 0;
    int m_add = 1;
    std::string m_lightSkin;
    RECT m_light;
};

class KOptimizedLightProgress : public CVxGradientProgress {
public:
    VX_DECLARE_CLASS("vxoptimizedlightprogress")

protected:
    HRESULT SetWidgetAttribute(const char *name, const char *value) override;
    void Step() override;
    void Paint(HDC dc) override;

private:
    int m_lightAdjust = 0;
};

class KColorProgress : public CVxGradientProgress {
public:
    VX_DECLARE_CLASS("vxcolorprogress")
    const RECT &Head() const { return m_head; }

protected:
    HRESULT SetWidgetAttribute(const char *name, const char *value) override;
    void Step() override;
    void Paint(HDC dc) override;

private:
    int m_lightAdd = 1, m_colorHeight = 0;
    std::string m_headSkin;
    RECT m_head;
};

} // namespace vx

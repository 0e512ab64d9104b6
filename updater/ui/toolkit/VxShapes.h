// Shape and extended controls: rounded rectangles (filled or outlined), a
// nine-patch image, glowing text, a frame image that crops or stretches, a
// GDI+ line, and a dialog button that draws its style skin by state.
#pragma once

#include "VxButtons.h"
#include "VxContainer.h"

namespace vx {

class CVxRoundRect : public CVxWindow {
public:
    VX_DECLARE_CLASS("rundrect")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL RedrawRegion(HDC dc, HRGN region) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

protected:
    // The closed outline of four quarter arcs with boxes of 2w x 2h.
    void RoundPath(plus::GraphicsPath *path, int w, int h) const;
    int m_rndWidth = 0, m_rndHeight = 0;
};

class CVxRoundRectPath : public CVxRoundRect {
public:
    VX_DECLARE_CLASS("rundrectpath")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    int m_drawBg = 0, m_lineAlpha = 255, m_lineSize = 1;
    COLORREF m_line = 0;
};

class CVxExpendImg : public CVxWindow {
public:
    VX_DECLARE_CLASS("expendimg")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    void Paint(HDC dc);
    std::string m_skin;
    int m_skinAlpha = 255, m_left = 0, m_right = 0, m_top = 0, m_bottom = 0, m_stretch = 0;
};

class CVXShadowText : public CVxWindow {
public:
    VX_DECLARE_CLASS("shadowtext")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;
    BOOL NeedRedrawOnStateChange() override { return m_hoverShadow ? 1 : CVxWindow::NeedRedrawOnStateChange(); }
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;

private:
    int m_hoverShadow = 1;
};

class CVxImageEx2 : public CVxImageEx {
public:
    VX_DECLARE_CLASS("imgex2")
    HRESULT SetAttribute(const char *name, const char *value, BOOL loading) override;

protected:
    void Paint(HDC dc) override;
    bool ScaledSize() const override { return false; }

private:
    int m_stretch = 0, m_topDraw = 0;
};

class CVxLineEx : public CVxLine {
public:
    VX_DECLARE_CLASS("hrex")
    BOOL ProcessMessage(HWND host, UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) override;
};

class CVxDlgBtnEx2 : public CVxDialogButton {
public:
    VX_DECLARE_CLASS("dlgbtnEx2")
    void OnPaint(HDC dc) override;
};

} // namespace vx

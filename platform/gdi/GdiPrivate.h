// Shared pieces of the drawing layer's implementation.
#pragma once

#include "Gdi.h"

#include <QPainter>

namespace fmgdi::detail {

// A QPainter on a context's surface with its clip and viewport origin;
// active() is false for surfaces QPainter cannot draw on (1 bit).
class DcPainter {
public:
    explicit DcPainter(HDC dc);
    bool active() const { return m_painter.isActive(); }
    QPainter &operator*() { return m_painter; }
    QPainter *operator->() { return &m_painter; }

private:
    QPainter m_painter;
};

HFONT currentFont(HDC dc); // the selected font, else the stock GUI font
uint32_t argbOf(COLORREF c);

} // namespace fmgdi::detail

// Small drawing helpers shared by the windows this layer draws itself (the
// message box, the tool tip, the popup menu).
#pragma once

#include "WinUi.h"

namespace fmwin::detail {

// The user-interface face at a pixel size, kept for the life of the process.
fmgdi::HFONT uiFont(int pixels);
void fillRect(HDC dc, const QRect &r, fmgdi::COLORREF c);
void frameRect(HDC dc, const QRect &r, fmgdi::COLORREF c);
void drawText(HDC dc, const QString &s, const QRect &r, UINT format, fmgdi::COLORREF c);
// The rectangle DrawTextW gives the text with DT_CALCRECT (origin 0, 0).
QSize measureText(const QString &s, int pixels, int maxWidth, UINT format);

} // namespace fmwin::detail
